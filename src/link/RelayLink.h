#pragma once
// The relay link: the serial port and its packet framer, the request queue, the 10 ms link timer,
// the message builder, the receive dispatcher and the record parsers. It has no window: start-up
// owns it and hands it to the windows that use it; the comms setup window (CommSetup.h) picks its
// port and sets what it shows the user.
//
// The implementation is split by concern:
//   RelayLink.cpp        construction: the timer's and the port's hooks
//   CommQueue.cpp        request queue and link timer
//   MessageBuilder.cpp   PackTXBuffer
//   Dispatcher.cpp       ComDataPacket1Packet and the fault and event read chains
//   ConfigParsers.cpp    the configuration record parsers
//   RecordParsers.cpp    fault, event and spectrum records; the live records
//
// The parsers fill the relay model (Model) and then tell the listener (Listener) which record
// came; the main window listens. The configuration records go into the variable table
// (FormVariableTable), which the link finds as it is.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/RelayListener.h"
#include "model/RelayState.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/Scheduler.h"
#include "wire/Requests.h"

class RelayLink {
 public:
  RelayLink();
  RelayLink(const RelayLink&) = delete;
  RelayLink& operator=(const RelayLink&) = delete;

  // ---- Set once at start-up ----
  // The relay model the parsers fill and the request flags live in. Without one every answer is
  // refused.
  void SetModel(model::RelayState* model) { Model = model; }
  model::RelayState* RelayModel() const { return Model; }
  // The window above: what came, and what the link asks. Without one nothing is told, every
  // question is answered no, and a clock write or simulation message is not built. Returns the
  // listener it had.
  std::unique_ptr<RelayListener> SetListener(std::unique_ptr<RelayListener> listener) {
    std::swap(Listener, listener);
    return listener;
  }

  // ---- What the user is shown: set by the comms setup window ----
  // A step of the transfer the progress dialog shows, with the dialog's text: a clear request
  // sent (the transfer is done), a write refused before it went out (the transfer ends), a write
  // whose echo differs sent again (the transfer goes on).
  enum class TransferNote : uint8_t { Cleared, WriteRefused, EchoDiffers };
  using TransferNotes = std::function<void(TransferNote, const std::string& text)>;
  void TellTransferNotesTo(TransferNotes fn) { OnTransferNote = std::move(fn); }
  // An error for the user, to be shown once the handler running now has returned: no box may
  // open (and no nested loop run) inside the link timer or the receive dispatcher.
  using Errors = std::function<void(const std::string& text)>;
  void TellErrorsTo(Errors fn) { OnError = std::move(fn); }

  // ---- The serial port: the link is the only one that opens, writes and closes it ----
  // The port's name: "COM1", or a device path.
  std::string PortName() const { return ComPort1.Port(); }
  // Renaming an open port closes it and opens it under the new name.
  void SetPortName(const std::string& name);
  bool IsOpen() const { return ComPort1.Connected(); }
  // Throws EComPort when the port cannot be opened.
  void Open();
  // Tells the relay to leave a running simulation ("*z#") right before the port closes: the link's
  // own message, which expects no answer, and the only one out from then on (an answer still
  // awaited is no longer waited for). Throws EComPort when the write fails.
  void SendSimulationOff();
  // Throws EComPort when the device fails to close; the port is closed regardless.
  void Close();

  // ---- Requests ----
  // Queues a request: the free slots left, or -1 when full, -2 for a code outside 1..41, -3 when
  // already waiting.
  int QueueRequest(uint8_t request);
  // Takes every request of a transfer (those with transfer flags) out of the queue, keeping
  // the order of the rest: a cancelled transfer must not be asked for again.
  void DropTransferRequests();
  // Empties the queue, awaits no answer, and queues the live values' poll (request 1), which waits
  // while the port is closed.
  void StartAfresh();

  // ---- The watchdog: the relay counts as gone when it runs out ----
  // Connecting: the watchdog gets the first answer's budget, and nothing is heard yet (nothing of
  // an earlier connect counts).
  void WatchForFirstAnswer();
  // The link is dropped: the watchdog stops, run out.
  void StopWatchdog() { CommsTimeOutCntr = 0; }
  bool WatchdogRanOut() const { return CommsTimeOutCntr == 0; }
  // Why the watchdog runs out: nothing came since connecting; what came was never understood; the
  // relay was understood for a while and still talks but no longer is; it fell silent after
  // answers that were understood; or its answers, well formed, came after their time-out.
  enum class Silence : uint8_t { NoAnswer, NotUnderstood, NoLongerUnderstood, Lost, Late };
  Silence WhySilent() const;

 private:
  static constexpr int kQueueSlots = 30;
  static constexpr uint16_t kReplyTimeOutTicks = 20;  // an awaited answer is given up after 200 ms
  static constexpr uint16_t kFirstAnswerTicks = 200;  // the watchdog on connecting: 2 s
  static constexpr uint16_t kWatchdogTicks = 500;     // reloaded by every answer accepted: 5 s

  template <class... Params, class... Args>
  void Tell(void (RelayListener::*event)(Params...), Args&&... args) {
    if (Listener) (Listener.get()->*event)(std::forward<Args>(args)...);
  }
  bool Ask(bool (RelayListener::*question)()) { return Listener && (Listener.get()->*question)(); }

  // ---- Request queue and link timer (CommQueue.cpp) ----
  // Retires the head: 0, or -1 when the queue is empty.
  int RemFromCommsQue();
  void ResetCommsQue();
  // The code at the head of the queue, 0 when it is empty.
  uint8_t HeadRequest() const;
  void TmrCommsSystemTimer();
  // The link timer's period in microseconds.
  int64_t TickUs() const;
  // The relay counts as there for `ticks` more ticks of the link timer.
  void RewindWatchdog(uint16_t ticks) { CommsTimeOutCntr = ticks; }
  // An answer the link understood: the relay is there, and the watchdog starts again.
  void Understood();
  // The message of `request` is out: its answer is awaited, the reply time-out starts anew.
  void AwaitAnswer(uint8_t request);
  // The awaited answer is no longer waited for; it may still come, late.
  void GiveUpAnswer();
  // The length of the answer to the request written last; 0 while an answer to an earlier one,
  // given up, may still come instead.
  int AwaitedAnswerLength() const;
  // How many of the coming ticks, the first due at `firstUs`, only count the reply time-out down.
  unsigned QuietTicksAwaiting(int64_t firstUs) const;
  // This tick could have found the answer and did not: the next few ticks look again.
  void LookAgainOnNextTick();

  // ---- Message builder (MessageBuilder.cpp) ----
  // Builds the head request's message and returns its length (0: nothing to send).
  int PackTXBuffer();
  bool BuildRecordWrite(const wire::RequestInfo& r);
  void BuildClockWrite();
  bool BuildSimulation();
  void BuildBlockWrite(int block);
  void RefuseWrite(const wire::RequestInfo& r, const std::string& caption,
                   const std::string& value);
  void Note(TransferNote note, const std::string& text) {
    if (OnTransferNote) OnTransferNote(note, text);
  }

  // ---- Receive dispatcher (Dispatcher.cpp) ----
  void ComDataPacket1Packet(const std::string& Str);
  // The packet has the shape of an answer to a request whose await timed out.
  bool LateAnswerTo(const std::string& packet) const;
  void ContinueFaultChain();
  // Marks the records between the one read before (last) and the one just read as not received.
  void MarkSkippedFaults(int last);
  void ContinueEventChain();
  void EndEventDownloadAfterFileError();

  // ---- Record parsers: 1 accepts the answer, 0 refuses it ----
  // The one configuration record parser the named ones call (ConfigParsers.cpp).
  int PackConfigRecord(wire::RecordId id, const std::string& Buffer);
  int PackRelayIDData(const std::string& Buffer);
  int PackSettingData(const std::string& Buffer);
  int PackRTCData(const std::string& Buffer);
  int PackCalibrationData(const std::string& Buffer);
  int PackStatisticalData(const std::string& Buffer);
  int PackExtModSetData(const std::string& Buffer);
  int PackDescData(const std::string& Buffer);
  int PackBluetoothData(const std::string& Buffer);
  int PackLogicData(const std::string& Buffer);
  int PackStartConfData(const std::string& Buffer);
  int PackCommsData(const std::string& Buffer);
  int PackCommsExtBlockData(const std::string& Buffer, uint8_t BlockToPack);
  // RecordParsers.cpp
  int PackFaultData(const std::string& Buffer);
  int PackEventData(const std::string& Buffer);
  int PackSpectruimData(const std::string& Buffer);
  int PackActualData(const std::string& Buffer);
  int PackActualStatusData(const std::string& Buffer);
  int PackCommsStatData(const std::string& Buffer);
  int PackCommsExtStatData(const std::string& Buffer);

  // What the last answer to a write said where its echo differs from what was sent (the
  // dispatcher forgets it before each answer).
  struct EchoDifference {
    std::string Record;  // as the user knows it: "settings"
    std::string Field;   // the first that differs: its row caption
  };

  model::RelayState* Model = nullptr;
  std::unique_ptr<RelayListener> Listener;
  TransferNotes OnTransferNote;
  Errors OnError;

  TTimer TmrCommsSystem;  // the 10 ms link timer
  TComDataPacket ComDataPacket1;
  TComPort ComPort1;

  uint8_t CommsQueSpaceLeft = kQueueSlots;
  uint16_t CommsTimeOutCntr = 0;  // link watchdog, counted down every tick
  uint16_t ReplyTimeOutLeft = 0;  // ticks left before the awaited answer is given up
  // What the relay said while the watchdog ran: whether an answer was understood since connecting
  // (accepted, or a write's echo of other values), and when the last packet came that was not,
  // since the last one that was (-1: none).
  bool AnswerAccepted = false;
  int64_t UnacceptedAtUs = -1;
  // When the last packet came, since the last answer understood, that was a well-formed answer to
  // a request whose await had timed out (-1: none); and the requests that timed out since
  // connecting, by code: answers to their repeats may still come after the first was taken.
  int64_t LateAtUs = -1;
  std::bitset<64> GivenUp;
  // Left by the parser that refused a write's echo (the dispatcher clears it before each answer):
  // the answer was understood, only its values differ from what was sent.
  std::optional<EchoDifference> EchoDiffers;
  // The ring of waiting request codes (0 marks a free slot), its head and tail.
  std::array<uint8_t, kQueueSlots> CommsQue{};
  uint8_t CommsQueHead = 0;
  uint8_t CommsQueTail = 0;
  std::string TXBuffer;        // the message built for the head request
  bool AwaitingReply = false;  // written, and neither answered nor timed out since
  uint8_t WrittenRequest = 0;  // the request whose message was written last
  // The earliest moment the awaited answer can be whole: its length in line time after the request
  // has crossed the line. A tick that looked for it in vain moves it up to that tick, so that the
  // next few ticks look again.
  int64_t ReplyDueUs = 0;
  // An await ended without its answer, which may still come: until an answer is taken, the next
  // one is looked for from the first tick on.
  bool LateAnswerPossible = false;
  uint8_t FaultReadCount = 0;  // records read in the current pass of the fault chain
};
