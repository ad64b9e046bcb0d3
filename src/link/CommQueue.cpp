// The request queue and the 10 ms link timer.
#include "link/RelayLink.h"
#include "wire/Requests.h"
#include "model/RequestFlags.h"
#include "platform/ui/Scheduler.h"

#include <algorithm>

using namespace wire;

// Moves the earliest time the awaited answer can be whole up to now, so the next tick looks for
// it (QuietTicksAwaiting) and the line does not wake the program meanwhile (LooksOnTick): for a
// few ticks past those the answer needs after its request has left. A quiet tick run late looked
// for nothing.
void RelayLink::LookAgainOnNextTick() {
  constexpr int64_t kLookAgainTicks = 3;
  const int64_t now = Scheduler::Instance().NowUs();
  if (Scheduler::Instance().CatchingUp() || !AwaitingReply || ReplyTimeOutLeft == 0 ||
      now < ReplyDueUs || ComDataPacket1.Holding())
    return;
  const int64_t tick = TickUs();
  const int64_t needed = (WireTimeUs(static_cast<size_t>(AwaitedAnswerLength())) + tick - 1) / tick;
  if (kReplyTimeOutTicks - ReplyTimeOutLeft <= needed + kLookAgainTicks) ReplyDueUs = now;
}

uint8_t RelayLink::HeadRequest() const {
  return CommsQueSpaceLeft < kQueueSlots ? CommsQue[CommsQueHead] : 0;
}

int RelayLink::QueueRequest(uint8_t CommsMessageType) {
  if (CommsQueSpaceLeft == 0) return -1;
  if (CommsMessageType == 0 || CommsMessageType > kRequestCount) return -2;
  for (uint8_t code : CommsQue)
    if (code == CommsMessageType) return -3;
  CommsQue[CommsQueTail] = CommsMessageType;
  CommsQueTail = static_cast<uint8_t>((CommsQueTail + 1) % kQueueSlots);
  --CommsQueSpaceLeft;
  return CommsQueSpaceLeft;
}

int RelayLink::RemFromCommsQue() {
  if (CommsQueSpaceLeft >= kQueueSlots) return -1;
  CommsQue[CommsQueHead] = 0;
  CommsQueHead = static_cast<uint8_t>((CommsQueHead + 1) % kQueueSlots);
  ++CommsQueSpaceLeft;
  return 0;
}

void RelayLink::ResetCommsQue() {
  if (AwaitingReply) LateAnswerPossible = true;
  TXBuffer.clear();
  AwaitingReply = false;
  CommsQue.fill(0);
  CommsQueSpaceLeft = kQueueSlots;
  CommsQueHead = 0;
  CommsQueTail = 0;
}

void RelayLink::DropTransferRequests() {
  std::array<uint8_t, kQueueSlots> kept{};
  int count = 0;
  for (int i = 0; i < kQueueSlots - CommsQueSpaceLeft; ++i) {
    const uint8_t code = CommsQue[(CommsQueHead + i) % kQueueSlots];
    if (!transfers::FlagsOf(code)) kept[count++] = code;
  }
  // A reply still awaited for a dropped head is passed over as any stray answer is.
  CommsQue.fill(0);
  for (int i = 0; i < count; ++i) CommsQue[i] = kept[i];
  CommsQueHead = 0;
  CommsQueTail = static_cast<uint8_t>(count % kQueueSlots);
  CommsQueSpaceLeft = static_cast<uint8_t>(kQueueSlots - count);
}

void RelayLink::StartAfresh() {
  TXBuffer.clear();
  AwaitingReply = false;
  ResetCommsQue();
  QueueRequest(ReqUploadActual);
}

void RelayLink::SendSimulationOff() {
  // It goes out before the port closes, whatever is out: the answer awaited is no longer waited
  // for (it would come to a closed port), and the message out is this one, which expects none.
  AwaitingReply = false;
  WrittenRequest = ReqSimulation;
  ComPort1.WriteStr(kSimulationOffMessage);
}

void RelayLink::GiveUpAnswer() {
  AwaitingReply = false;
  LateAnswerPossible = true;
  if (WrittenRequest < GivenUp.size()) GivenUp.set(WrittenRequest);
}

void RelayLink::AwaitAnswer(uint8_t request) {
  ReplyTimeOutLeft = kReplyTimeOutTicks;
  AwaitingReply = true;
  WrittenRequest = request;
}

void RelayLink::WatchForFirstAnswer() {
  RewindWatchdog(kFirstAnswerTicks);
  AnswerAccepted = false;
  UnacceptedAtUs = -1;
  LateAtUs = -1;
  GivenUp.reset();
}

RelayLink::Silence RelayLink::WhySilent() const {
  // A relay that still talks answers every write: within a second, however slow it is.
  constexpr int64_t kStillTalkingUs = 1'000'000;
  const int64_t now = Scheduler::Instance().NowUs();
  // Answers well formed and too late for their request: it was asked again meanwhile, and the
  // relay's answers no longer meet the requests they belong to.
  if (LateAtUs >= 0 && now - LateAtUs < kStillTalkingUs) return Silence::Late;
  if (UnacceptedAtUs >= 0 && !AnswerAccepted) return Silence::NotUnderstood;
  if (UnacceptedAtUs >= 0 && now - UnacceptedAtUs < kStillTalkingUs)
    return Silence::NoLongerUnderstood;
  return AnswerAccepted ? Silence::Lost : Silence::NoAnswer;
}

int64_t RelayLink::TickUs() const { return int64_t(TmrCommsSystem.Interval()) * 1000; }

int RelayLink::AwaitedAnswerLength() const {
  const RequestInfo* info = Request(WrittenRequest);
  return info && !LateAnswerPossible ? info->AnswerLength() : 0;
}

unsigned RelayLink::QuietTicksAwaiting(int64_t firstUs) const {
  // An answer is coming in: every tick takes in what has come.
  if (ComDataPacket1.Holding()) return 0;
  // Ticks before the answer can be whole cannot find it.
  if (firstUs < ReplyDueUs)
    return std::min<unsigned>(ReplyTimeOutLeft,
                              unsigned((ReplyDueUs - firstUs + TickUs() - 1) / TickUs()));
  // The first tick that can find it looks (or the next, should it be due at that very moment).
  if (firstUs - TickUs() <= ReplyDueUs) return 0;
  // It looked in vain: the line wakes the program when the answer comes.
  return ReplyTimeOutLeft;
}

void RelayLink::TmrCommsSystemTimer() {
  // 1. Reply time-out.
  if (AwaitingReply && ReplyTimeOutLeft == 0) GiveUpAnswer();

  // 2. The link is free: build and send the head request's message.
  if (ComPort1.Connected() && !AwaitingReply) {
    uint8_t built = HeadRequest();
    PackTXBuffer();
    // Only the request whose message was just built is looked at.
    if (IsFireAndForget(built) && HeadRequest() == built) {
      RemFromCommsQue();
      if (built == ReqClearFaults || built == ReqClearEvents) {
        if (Model) (built == ReqClearFaults ? Model->ClearFaultRec : Model->ClearEventRec) = false;
        Note(TransferNote::Cleared, built == ReqClearFaults ? "Faults cleared" : "Events cleared");
      }
    }
    if (!TXBuffer.empty()) {
      AwaitAnswer(built);
      // No answer to it can be whole before its own characters have crossed the line; one to an
      // earlier request that timed out may come at any moment.
      const int answerLength = AwaitedAnswerLength();
      const int64_t writtenAtUs = Scheduler::Instance().NowUs();
      ReplyDueUs = writtenAtUs + WireTimeUs(static_cast<size_t>(answerLength));
      try {
        ComPort1.WriteStr(TXBuffer);
        // From here a write may reach the relay whatever becomes of its answer.
        if (const RequestInfo* sent = Request(built); sent && Model) Model->WentOut(*sent);
        // The message has left once its characters have crossed the line. A port that waited for
        // them, or tells what it still holds (Sending), says when; one whose buffer hides the line
        // (a pseudo-terminal, an adapter that buffers) took them at once, and they still take
        // their wire time. The reply time-out counts from then: the ticks the port does not
        // account for are added to it.
        const int64_t now = Scheduler::Instance().NowUs();
        const int64_t reportedUs = now + ComPort1.WireTimeLeftUs();
        const int64_t hiddenUs =
            std::max<int64_t>(0, writtenAtUs + WireTimeUs(TXBuffer.size()) - reportedUs);
        const int64_t tick = std::max<int64_t>(1, TickUs());
        ReplyTimeOutLeft = static_cast<uint16_t>(kReplyTimeOutTicks + (hiddenUs + tick - 1) / tick);
        // Nor can the answer be whole before the request itself has crossed it: the relay answers
        // what it has read.
        if (answerLength > 0)
          ReplyDueUs = reportedUs + hiddenUs + WireTimeUs(static_cast<size_t>(answerLength));
      } catch (const std::exception&) {
        // The main window closes the port the one way every closing goes, and tells the user.
        if (Listener) {
          Listener->PortFailed();
        } else {
          CommsTimeOutCntr = 0;
          try {
            ComPort1.Close();
          } catch (const std::exception&) {
            if (OnError) OnError("Communication port failed. Select and reconnect port");
          }
        }
      }
    }
  }

  // 3. Count down.
  if (CommsTimeOutCntr > 0) --CommsTimeOutCntr;
  // The reply time-out starts once the message has left the line.
  if (ReplyTimeOutLeft > 0 && !ComPort1.Sending()) --ReplyTimeOutLeft;

  // 4. This tick could have found the answer and did not: the next few ticks look again, which
  // costs less than letting the line wake the program when it comes; an answer later than that
  // wakes it.
  LookAgainOnNextTick();
}
