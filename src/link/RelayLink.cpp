#include "link/RelayLink.h"

#include "wire/Framing.h"

RelayLink::RelayLink() : TmrCommsSystem(10, true) {
  TmrCommsSystem.Name = "TmrCommsSystem";
  ComPort1.AttachPacket(&ComDataPacket1);
  ComDataPacket1.StartString = wire::kPacketStart;
  ComDataPacket1.StopString = wire::kPacketStop;

  TmrCommsSystem.OnTimer = [this] { TmrCommsSystemTimer(); };
  // With the port closed and both countdowns run out a tick changes nothing.
  TmrCommsSystem.Idle = [this] {
    return !ComPort1.Connected() && !AwaitingReply && ReplyTimeOutLeft == 0 &&
           CommsTimeOutCntr == 0;
  };
  // Ticks that only count down: while an answer is awaited, those before it can be whole and,
  // once one tick has looked for it in vain, the rest until its time-out runs out (the tick after
  // that writes again); with nothing to send; or with the port closed. Other handlers look at the
  // countdowns only after such ticks have caught up.
  TmrCommsSystem.QuietTicks = [this](int64_t firstUs) -> unsigned {
    if (TmrCommsSystem.Idle() || ComPort1.Sending()) return 0;
    if (!ComPort1.Connected()) return TTimer::kAllQuiet;
    if (AwaitingReply) return QuietTicksAwaiting(firstUs);
    return HeadRequest() == 0 && TXBuffer.empty() ? TTimer::kAllQuiet : 0;
  };
  // The line is read right before every tick; it need not wake the program while the tick that
  // first can find the answer is still to come, nor while an answer is coming in.
  ComPort1.LooksOnTick = [this] {
    const int64_t wake = TmrCommsSystem.NextWakeUs();
    return AwaitingReply && wake >= 0 &&
           (wake - TickUs() <= ReplyDueUs || ComDataPacket1.Holding());
  };
  // Before the awaited answer can be whole the line holds at most its head; an answer that may
  // come late, or a packet already begun, is looked for on every tick.
  ComPort1.InputDueUs = [this]() -> int64_t {
    return AwaitingReply && !LateAnswerPossible && !ComDataPacket1.Holding() ? ReplyDueUs : 0;
  };
  ComDataPacket1.OnPacket = [this](const std::string& packet) { ComDataPacket1Packet(packet); };
}

// Out of line, so that the port is opened, renamed and closed by the link's own code alone.
void RelayLink::SetPortName(const std::string& name) { ComPort1.SetPort(name); }
void RelayLink::Open() { ComPort1.Open(); }
void RelayLink::Close() { ComPort1.Close(); }
