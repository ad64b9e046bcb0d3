// What the link tells its one listener, with no window: each relay answer, taken by the dispatcher
// as the answer to the request at the head of the queue, makes exactly the calls of its row, in
// order; the messages that need the window's values ask for them; a failed write is told once, and
// closing the port is left to the listener. Together they reach every call the listener has.
#include <set>
#include <string>
#include <vector>

#include "support/Answers.h"
#include "link_alone/LinkAlone.h"
#include "wire/Requests.h"

using namespace wire;
using S = model::RelayState;

namespace {

// clang-format off
const std::string kSpectrum =
    "*H" "00001" "00002" "00003" "00004" "00005" "00006" "00007" "00008" "00009" "00010"
    "00011" "00012" "00013" "00014" "00015" "00016" "00017" "00018" "00019" "00020" "#";
// clang-format on
const std::string kBadClock = "*R023005009007030x45#";

struct Told {
  const char* what;
  uint8_t head;              // the request the answer is taken for
  void (*setup)(S&);         // the transfer state it meets
  const std::string* answer;
  std::vector<std::string> calls;
};

void None(S&) {}

// clang-format off
const Told kTold[] = {
    {"actual values", ReqUploadActual, None, &kActual, {"LoadActualData"}},
    {"actual status", ReqUploadActualStatus, None, &kStatus, {"LoadActualStatusData"}},
    {"identity, every answer", ReqUploadDevID, None, &kIdentity, {"LoadRelayIDEditors"}},
    {"settings read", ReqUploadSettings, [](S& m) { m.UploadSettings = true; }, &kSettings, {"LoadSettingsEditors"}},
    {"settings, no read", ReqUploadSettings, None, &kSettings, {}},
    {"clock", ReqUploadRTC, None, &kClock, {"ClockRead"}},
    {"disturbed clock", ReqUploadRTC, None, &kBadClock, {}},
    {"calibration read", ReqUploadCalibration, [](S& m) { m.UploadCalibration = true; }, &kCalibration, {"LoadCalibrationEditors"}},
    {"statistics poll", ReqUploadStat, None, &kStatistics, {"StatisticsPageShown", "LoadStatisticsEditors"}},
    {"expansion module read", ReqUploadExtModSet, [](S& m) { m.UploadExtModSet = true; }, &kExtMod, {"LoadExtModEditors"}},
    {"description read", ReqUploadDesc, [](S& m) { m.UploadDesc = true; }, &kDesc, {"LoadDescEditors"}},
    {"description write echo", ReqDownloadDesc,
     [](S& m) {
       m.DownloadDesc = true;
       FormVariableTable->Grid(RecordId::Desc).SetCell(2, 1, "PUMP STATION NORTH 7");
       FormVariableTable->Grid(RecordId::Desc).SetCell(2, 2, "DRIVE_07");
     },
     &kDesc, {"DescWriteConfirmed"}},
    {"Bluetooth read", ReqUploadBluetooth, [](S& m) { m.UploadBluetooth = true; }, &kBluetooth, {"LoadBluetoothEditors"}},
    {"logic read", ReqUploadLogic, [](S& m) { m.UploadLogic = true; }, &kLogic, {"LoadLogicEditors"}},
    {"starter read", ReqUploadStartConf, [](S& m) { m.UploadStartConf = true; }, &kStartConf, {"LoadStartConfEditors"}},
    // Asked twice: whether the block reads follow, and whether the read is whole without them.
    {"comms read", ReqUploadComms, [](S& m) { m.UploadComms = true; }, &kComms, {"ExtendedRelay", "LoadCommsEditors", "ExtendedRelay"}},
    {"fieldbus status", ReqUploadCommsStat, None, &kCommsStat, {"LoadCommsStatData"}},
    {"extended fieldbus status", ReqUploadCommsExtStat, None, &kCommsExtStat, {"LoadCommsExtStatData"}},
    {"comms block, first half", ReqUploadCommsExtBlock0, None, &kBlockHalf0, {}},
    {"comms block, second half", ReqUploadCommsExtBlock1, None, &kBlockHalf1, {"LoadCommsExtBlockEditors"}},
    {"first fault", ReqFirstFault, None, &kFault7, {"FaultRead"}},
    // Records 9 and 8 were passed over: each is told, marked as not received.
    {"next fault after a gap", ReqNextFault, [](S& m) { m.FaultLastNumber = 10; }, &kFault7, {"FaultRead", "FaultRead", "FaultRead"}},
    {"event download", ReqEvent, [](S& m) { m.EventMassUploadAct = true; m.EventCntr = 1000; }, &kAlarmEvent, {"EventRead", "EventChainMoved"}},
    {"spectrum", ReqSpectrumRed, None, &kSpectrum, {}},
};
// clang-format on

// Every call of the listener.
const std::set<std::string> kEveryCall = {
    "LoadRelayIDEditors", "LoadSettingsEditors", "LoadCalibrationEditors", "LoadStatisticsEditors",
    "LoadExtModEditors", "LoadDescEditors", "DescWriteConfirmed", "LoadBluetoothEditors",
    "LoadLogicEditors", "LoadStartConfEditors", "LoadCommsEditors", "LoadCommsExtBlockEditors",
    "LoadActualData", "LoadActualStatusData", "LoadCommsStatData", "LoadCommsExtStatData",
    "ClockRead", "FaultRead", "EventRead", "EventChainMoved", "PortFailed",
    "StatisticsPageShown", "ExtendedRelay", "ClockToWrite", "SimulationToWrite"};

struct Listener : LinkAlone {
  std::set<std::string> reached;
  void Note() { reached.insert(heard->heard.begin(), heard->heard.end()); }
};

}  // namespace

TEST_F(Listener, EachAnswerToldOnceThroughTheDispatcher) {
  for (const Told& t : kTold) {
    SCOPED_TRACE(t.what);
    Settle();
    m = S{};
    t.setup(m);
    heard->heard.clear();
    Await(t.head);
    Answer(*t.answer);
    EXPECT_EQ(heard->heard, t.calls);
    Note();
  }
  // What came with the calls is what the answers held (the actual values come in the model).
  EXPECT_EQ(heard->answers, (std::vector<std::string>{kStatus, kCommsStat, kCommsExtStat}));
  ASSERT_EQ(heard->faults.size(), 4u);
  EXPECT_EQ(heard->faults[1].Number, 7);  // the record itself, then those passed over
  EXPECT_EQ(heard->faults[2].Number, 9);
  EXPECT_FALSE(heard->faults[2].Received);
  EXPECT_EQ(heard->faults[3].Number, 8);
  ASSERT_EQ(heard->events.size(), 1u);
  EXPECT_EQ(heard->events[0].Number, 1000);
  EXPECT_EQ(heard->steps, std::vector<EventStep>{EventStep::Advanced});

  // The messages that carry the window's values ask for them when they are built.
  Settle();
  heard->heard.clear();
  heard->clock = {2024, 1, 31, 23, 59};
  link().QueueRequest(ReqDownloadRTC);
  EXPECT_EQ(drive.Next(), "*R024001031023059#");
  EXPECT_EQ(heard->heard, std::vector<std::string>{"ClockToWrite"});
  Note();
  Settle();  // the clock write is left unanswered
  heard->heard.clear();
  link().QueueRequest(ReqSimulation);
  EXPECT_EQ(drive.Next(), "*z#");
  EXPECT_EQ(heard->heard, std::vector<std::string>{"SimulationToWrite"});
  Note();

  // A write the port refuses: the listener closes the port; the link does nothing else.
  Settle();
  heard->heard.clear();
  line.FailWrites = true;
  link().QueueRequest(ReqUploadActual);
  drive.Tick();
  EXPECT_EQ(heard->heard, std::vector<std::string>{"PortFailed"});
  EXPECT_TRUE(hb.boxes.empty());
  EXPECT_TRUE(link().IsOpen());
  Note();
  link().Close();
  EXPECT_FALSE(link().IsOpen());

  EXPECT_EQ(reached, kEveryCall);
}
