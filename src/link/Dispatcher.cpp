// The receive dispatcher: takes a packet only when it is the answer the head request expects,
// hands it to its parser, reports an accepted step through the done flag, and keeps the fault
// and event read chains going.
#include <exception>

#include "link/RelayLink.h"
#include "model/RequestFlags.h"
#include "platform/ui/Scheduler.h"
#include "wire/Requests.h"

using namespace wire;

namespace {

// The platform's standard error box for an unexpected error, shown once the dispatcher has
// returned: a box opened here would run a nested loop inside the serial component's delivery.
void ReportLater(std::exception_ptr error) {
  auto& s = Scheduler::Instance();
  s.Post(s.NowUs(), [error] { std::rethrow_exception(error); });
}

bool IsWrite(uint8_t code) {
  const RequestInfo* r = Request(code);
  return r && (r->Kind == MessageKind::RecordWrite || r->Kind == MessageKind::Clock ||
               r->Kind == MessageKind::BlockWrite);
}

}  // namespace

void RelayLink::ComDataPacket1Packet(const std::string& Str) {
  // No error may escape into the serial component: it would stop reception.
  try {
    const int64_t now = Scheduler::Instance().NowUs();
    const uint8_t head = HeadRequest();
    const AnswerShape* shape = MatchShape(Str, head);
    // A write is confirmed only by the echo of its own message. A record of its kind that comes
    // before the message is out (unsolicited, or a late answer to a read) would retire it unsent.
    if (shape && IsWrite(head) && !(AwaitingReply && WrittenRequest == head)) shape = nullptr;
    if (!shape) {
      // Not an answer to the head request: dropped. One that answers a request given up on its
      // time-out came late; anything else was heard and not understood.
      if (LateAnswerTo(Str))
        LateAtUs = now;
      else
        UnacceptedAtUs = now;
      return;
    }
    // Until this packet is accepted, the relay was heard and not understood.
    UnacceptedAtUs = now;

    if (shape->Parser == ParserId::FaultData && head == ReqFirstFault) FaultReadCount = 1;
    // The record read before this one in the chain's pass (none before a pass's first).
    const int lastFault = head == ReqNextFault && Model ? Model->FaultLastNumber : 0;

    int result = 0;
    bool eventFileFailed = false;
    EchoDiffers.reset();
    try {
      switch (shape->Parser) {
        case ParserId::ActualData:
          result = PackActualData(Str);
          break;
        case ParserId::ActualStatusData:
          result = PackActualStatusData(Str);
          break;
        case ParserId::RelayIDData:
          result = PackRelayIDData(Str);
          break;
        case ParserId::SettingData:
          result = PackSettingData(Str);
          break;
        case ParserId::RTCData:
          result = PackRTCData(Str);
          break;
        case ParserId::CalibrationData:
          result = PackCalibrationData(Str);
          break;
        case ParserId::StatisticalData:
          result = PackStatisticalData(Str);
          break;
        case ParserId::ExtModSetData:
          result = PackExtModSetData(Str);
          break;
        case ParserId::DescData:
          result = PackDescData(Str);
          break;
        case ParserId::BluetoothData:
          result = PackBluetoothData(Str);
          break;
        case ParserId::LogicData:
          result = PackLogicData(Str);
          break;
        case ParserId::StartConfData:
          result = PackStartConfData(Str);
          break;
        case ParserId::CommsData:
          result = PackCommsData(Str);
          break;
        case ParserId::CommsExtBlock0:
          result = PackCommsExtBlockData(Str, 0);
          break;
        case ParserId::CommsExtBlock1:
          result = PackCommsExtBlockData(Str, 1);
          break;
        case ParserId::CommsStatData:
          result = PackCommsStatData(Str);
          break;
        case ParserId::CommsExtStatData:
          result = PackCommsExtStatData(Str);
          break;
        case ParserId::FaultData:
          result = PackFaultData(Str);
          break;
        case ParserId::EventData:
          result = PackEventData(Str);
          break;
        case ParserId::SpectrumData:
          result = PackSpectruimData(Str);
          break;
        case ParserId::None:
          break;  // no shape has it
      }
    } catch (const std::exception&) {
      result = 0;
      // The event parser's only failure is the export file refusing a line.
      if (shape->Parser == ParserId::EventData)
        eventFileFailed = true;
      else
        ReportLater(std::current_exception());
    }

    if (result == 1) {
      const transfers::RequestFlags* flags = transfers::FlagsOf(head);
      if (flags && flags->Done && Model) Model->*(flags->Done) = true;
      RemFromCommsQue();
      Understood();
    } else if (EchoDiffers) {
      // A well-formed echo of other values than were sent (a relay that keeps its record): the
      // relay is there and understood. The write goes out again until its echo matches or the
      // user cancels it, and the dialog says why it does not end.
      Understood();
      Note(TransferNote::EchoDiffers, "The relay answers with other values than were sent\n(" +
                                          EchoDiffers->Record + ", first \"" + EchoDiffers->Field +
                                          "\"). Sending again; Cancel stops.");
    }

    try {
      if (shape->Parser == ParserId::FaultData) {
        if (result == 1) MarkSkippedFaults(lastFault);
        ContinueFaultChain();
      }
      if (shape->Parser == ParserId::EventData) {
        if (eventFileFailed)
          EndEventDownloadAfterFileError();
        else if (result == 1)
          // A refused event stays at the head and is asked for again with the same number.
          ContinueEventChain();
      }
    } catch (const std::exception&) {
      ReportLater(std::current_exception());
    }

    // Every answer taken frees the link, accepted or not.
    AwaitingReply = false;
    LateAnswerPossible = false;
  } catch (...) {
  }
}

void RelayLink::Understood() {
  // Only an answer understood shows the relay is still there: one that keeps answering what
  // cannot be read leaves the watchdog running out.
  AnswerAccepted = true;
  UnacceptedAtUs = -1;
  LateAtUs = -1;
  RewindWatchdog(kWatchdogTicks);
}

bool RelayLink::LateAnswerTo(const std::string& packet) const {
  for (size_t code = 1; code < GivenUp.size(); ++code)
    if (GivenUp.test(code) && MatchShape(packet, static_cast<uint8_t>(code))) return true;
  return false;
}

void RelayLink::ContinueFaultChain() {
  if (!Model) return;
  const int position = Model->FaultReadPosition;
  if (position < model::RelayState::kFaultReadEnd) {
    ++FaultReadCount;
    QueueRequest(ReqNextFault);
  } else if (position == model::RelayState::kFaultReadEnd &&
             FaultReadCount < model::kFaultRecords) {
    // Fewer records than the relay keeps were read in this pass: start over.
    FaultReadCount = 0;
    QueueRequest(ReqFirstFault);
  }
}

void RelayLink::ContinueEventChain() {
  if (!Model) return;
  model::RelayState& m = *Model;
  ++m.EventsTaken;
  EventStep step = EventStep::Advanced;
  if (m.EventCntr < model::kEventRecords - 1) {
    if (m.QuickEventViewFlag || m.EventMassUploadAct) {
      ++m.EventCntr;
      QueueRequest(ReqEvent);
    } else {
      // The user stopped the download; this was its last record.
      m.EventMassUploadAct = false;
      step = EventStep::Stopped;
    }
  } else if (!m.QuickEventViewFlag) {
    step = EventStep::Complete;
  }
  Tell(&RelayListener::EventChainMoved, step);
}

// The export file refused a line: the download cannot go on. It ends as a download that fails
// at its start does, and the request leaves the queue so the record is not asked for again.
void RelayLink::EndEventDownloadAfterFileError() {
  if (HeadRequest() == ReqEvent) RemFromCommsQue();
  if (!Model) return;
  Model->EventMassUploadAct = false;
  Tell(&RelayListener::EventChainMoved, EventStep::FileFailed);
}
