// Every record parser, each record's answer written out by hand and sent on the line for its
// request: which field of the answer goes where in the variable table or the model, the copy after
// a read, the echo check after a write, what the link says came, and refusal of a disturbed answer
// (the request is asked again).
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/Answers.h"
#include "link_alone/LinkAlone.h"
#include "wire/Requests.h"

using namespace wire;
using S = model::RelayState;

namespace {

struct ConfigCase {
  RecordId id;
  uint8_t read;  // the request that reads it
  bool S::*readFlag;
  const char* load;  // the listener's call
  const std::string* answer;
  int lastRow;
  const char* first;  // received column, first row
  const char* last;   // received column, last row
};

// clang-format off
const ConfigCase kConfigCases[] = {
    {RecordId::Identity, ReqUploadDevID, &S::UploadDevID, "LoadRelayIDEditors", &kIdentity, 3, "001", "3b"},
    {RecordId::Settings, ReqUploadSettings, &S::UploadSettings, "LoadSettingsEditors", &kSettingsDistinct, int(kSettingsDistinctCells.size()), kSettingsDistinctCells.front(), kSettingsDistinctCells.back()},
    {RecordId::Calibration, ReqUploadCalibration, &S::UploadCalibration, "LoadCalibrationEditors", &kCalibration, 18, "001", "018"},
    {RecordId::ExtMod, ReqUploadExtModSet, &S::UploadExtModSet, "LoadExtModEditors", &kExtMod, 8, "00050", "00400"},
    {RecordId::Desc, ReqUploadDesc, &S::UploadDesc, "LoadDescEditors", &kDesc, 2, "PUMP STATION NORTH 7", "DRIVE_07"},
    {RecordId::Bluetooth, ReqUploadBluetooth, &S::UploadBluetooth, "LoadBluetoothEditors", &kBluetooth, 1, "0001", "0001"},
    {RecordId::Logic, ReqUploadLogic, &S::UploadLogic, "LoadLogicEditors", &kLogic, 66, "170", "066"},
    {RecordId::StartConf, ReqUploadStartConf, &S::UploadStartConf, "LoadStartConfEditors", &kStartConf, 30, "001", "030"},
    {RecordId::Comms, ReqUploadComms, &S::UploadComms, "LoadCommsEditors", &kComms, 10, "001", "010"},
};
// clang-format on

}  // namespace

// A read: the fields land in the received column by position, the editors are told once, and the
// received column is copied over the send column. Without the read flag only the identity's
// editors follow the answer, and nothing is copied.
TEST_F(LinkAlone, ConfigurationRecordsRead) {
  for (const ConfigCase& c : kConfigCases) {
    SCOPED_TRACE(Layout(c.id).GridName);
    heard->heard.clear();
    ASSERT_EQ(Exchange(c.read, *c.answer), 1);
    EXPECT_EQ(Received(c.id, 1), c.first);
    EXPECT_EQ(Received(c.id, c.lastRow), c.last);
    EXPECT_EQ(heard->Count(c.load), c.id == RecordId::Identity ? 1 : 0);

    m.*c.readFlag = true;
    ASSERT_EQ(Exchange(c.read, *c.answer), 1);
    EXPECT_EQ(ToSend(c.id, 1), c.first);
    EXPECT_EQ(ToSend(c.id, c.lastRow), c.last);
    EXPECT_EQ(heard->Count(c.load), c.id == RecordId::Identity ? 2 : 1);
    m.*c.readFlag = false;

    // One character that breaks the record's rule: refused, nothing stored, asked again.
    std::string bad = *c.answer;
    bad[2] = Layout(c.id).Check == CharRule::Digits ? 'x' : '*';
    EXPECT_EQ(Exchange(c.read, bad), 0);
    Answer(*c.answer);
    EXPECT_FALSE(drive.AsksAgain());
  }
}

// The bytes the model keeps from a read: the settings' control bytes (rows 9, 10, 17 and 45, before
// the editors load) and the logic table masks (rows 1, 5, 9, 13, 17 and 21, after them).
TEST_F(LinkAlone, ReadsKeepTheirBytesInTheModel) {
  uint8_t controlAWhenLoaded = 0;
  uint8_t tableWhenLoaded = 1;
  heard->during = [&](const std::string& call) {
    if (call == "LoadSettingsEditors") controlAWhenLoaded = m.ActControl_A;
    if (call == "LoadLogicEditors") tableWhenLoaded = m.ActLF1_Table;
  };
  ASSERT_EQ(Exchange(ReqUploadSettings, kSettings), 1);
  EXPECT_EQ(m.ActControl_A, 0);  // not a read
  m.UploadSettings = true;
  ASSERT_EQ(Exchange(ReqUploadSettings, kSettings), 1);
  EXPECT_EQ(controlAWhenLoaded, 129);
  EXPECT_EQ(m.ActControl_B, 66);
  EXPECT_EQ(m.ActControl_C, 200);
  EXPECT_EQ(m.ActControl_D, 77);

  m.UploadLogic = true;
  ASSERT_EQ(Exchange(ReqUploadLogic, kLogic), 1);
  EXPECT_EQ(tableWhenLoaded, 0);
  const uint8_t tables[] = {m.ActLF1_Table, m.ActLF2_Table, m.ActLF3_Table,
                            m.ActLF4_Table, m.ActLF5_Table, m.ActLF6_Table};
  EXPECT_EQ(std::vector<uint8_t>(std::begin(tables), std::end(tables)),
            (std::vector<uint8_t>{170, 171, 172, 173, 174, 44}));  // 300 kept as a byte
}

// A statistics poll answer is a read while the main window says its page is not shown.
TEST_F(LinkAlone, StatisticsAnswerIsAReadWhileItsPageIsHidden) {
  heard->pageShown = true;
  ASSERT_EQ(Exchange(ReqUploadStat, kStatistics), 1);
  EXPECT_EQ(Received(RecordId::Statistics, 1), "00001");
  EXPECT_EQ(Received(RecordId::Statistics, 23), "00023");
  EXPECT_EQ(ToSend(RecordId::Statistics, 23), "00000");
  EXPECT_EQ(heard->Count("LoadStatisticsEditors"), 0);
  heard->pageShown = false;
  ASSERT_EQ(Exchange(ReqUploadStat, kStatistics), 1);
  EXPECT_EQ(ToSend(RecordId::Statistics, 23), "00023");
  EXPECT_EQ(heard->Count("LoadStatisticsEditors"), 1);
  EXPECT_EQ(heard->Count("StatisticsPageShown"), 2);
  link().SetListener(nullptr);  // nobody to ask: the page counts as hidden
  std::string later = kStatistics;
  later.replace(later.size() - 6, 5, "00024");
  ASSERT_EQ(Exchange(ReqUploadStat, later), 1);
  EXPECT_EQ(ToSend(RecordId::Statistics, 23), "00024");
}

// The comms read clears the two block reads before the editors load, unless the main window says
// the relay has the extended revision.
TEST_F(LinkAlone, CommsReadAsksForTheRevision) {
  for (bool extended : {false, true}) {
    SCOPED_TRACE(extended);
    heard->extended = extended;
    m.UploadComms = m.UploadCommsExtBlock0 = m.UploadCommsExtBlock1 = true;
    bool blockReadsWhenLoaded = !extended;
    heard->during = [&](const std::string& call) {
      if (call == "LoadCommsEditors")
        blockReadsWhenLoaded = m.UploadCommsExtBlock0 || m.UploadCommsExtBlock1;
    };
    ASSERT_EQ(Exchange(ReqUploadComms, kComms), 1);
    EXPECT_EQ(blockReadsWhenLoaded, extended);
    EXPECT_EQ(m.UploadCommsExtBlock1, extended);
  }
}

// A write's answer is its echo: accepted only when it matches the send column, and then the
// description's confirmation follows.
TEST_F(LinkAlone, WriteEchoMustMatchWhatWasSent) {
  auto confirmed = [&] { return heard->Count("DescWriteConfirmed"); };
  m.UploadDesc = true;
  ASSERT_EQ(Exchange(ReqUploadDesc, kDesc), 1);  // the send column now holds the same values
  m.UploadDesc = false;
  m.DownloadDesc = true;
  std::string other = kDesc;
  other[23] = 'X';  // "XRIVE_07"
  EXPECT_EQ(Exchange(ReqDownloadDesc, other), 0);
  EXPECT_EQ(confirmed(), 0);
  Answer(kDesc);
  EXPECT_FALSE(drive.AsksAgain());
  EXPECT_EQ(confirmed(), 1);
  // A poll queued before the write brings the record as it still is: no echo, so no refusal.
  EXPECT_EQ(Exchange(ReqUploadDesc, other), 1);
  EXPECT_EQ(confirmed(), 1);
}

// A copy of `answer` with the characters from `pos` (from 1) replaced.
std::string With(std::string answer, int pos, const std::string& text) {
  return answer.replace(static_cast<size_t>(pos - 1), text.size(), text);
}

TEST_F(LinkAlone, ClockRecord) {
  ASSERT_EQ(Exchange(ReqUploadRTC, kClock), 1);
  EXPECT_EQ(heard->Count("ClockRead"), 1);
  EXPECT_EQ(m.Clock.Year, 23);
  EXPECT_EQ(m.Clock.Month, 5);
  EXPECT_EQ(m.Clock.Day, 9);
  EXPECT_EQ(m.Clock.Hour, 7);
  EXPECT_EQ(m.Clock.Minute, 30);
  EXPECT_EQ(m.Clock.Second, 45);
  EXPECT_EQ(Exchange(ReqUploadRTC, With(kClock, 16, "0x0")), 0);
  EXPECT_EQ(Exchange(ReqUploadRTC, kClock.substr(0, 17) + "#"), 0);
  EXPECT_EQ(heard->Count("ClockRead"), 1);
  EXPECT_EQ(m.Clock.Minute, 30);
}

// Each record answers the chain's first request, so that no record before it counts as passed over.
TEST_F(LinkAlone, FaultRecord) {
  const std::vector<model::FaultRecord>& told = heard->faults;
  ASSERT_EQ(Exchange(ReqFirstFault, kFault7), 1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(m.FaultReadPosition, 49);
  ASSERT_TRUE(m.Faults[6]);
  const std::array<std::string, 9> cells = {
      "  7", "Actual", "2023/05/09", "07h30", " Voltage Symmetry", "1234", "120", "380", "120ms"};
  EXPECT_EQ(model::FaultCells(*m.Faults[6]), cells);
  EXPECT_EQ(model::FaultCells(told[0]), cells);
  // Run hours and voltage are 16 bits; record 0 and numbers past 35 keep no record and set the
  // position within 0..55.
  Settle();
  ASSERT_EQ(Exchange(ReqFirstFault, kFault99), 1);
  EXPECT_EQ(m.FaultReadPosition, 0);
  EXPECT_EQ(told[1].RunHours, 4464);
  EXPECT_EQ(told[1].ImaxPercent, 3996);
  EXPECT_EQ(told[1].Vmin, 1);
  EXPECT_EQ(told[1].TripMs, 1000);
  // Record 0 is taken (it is told), and a pass that reached position 55 so soon starts over.
  Settle();
  Await(ReqFirstFault);
  Answer(kFault0);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(m.FaultReadPosition, 55);
  int kept = 0;
  for (const auto& f : m.Faults) kept += f ? 1 : 0;
  EXPECT_EQ(kept, 1);
  Settle();
  EXPECT_EQ(Exchange(ReqFirstFault, With(kFault7, 51, "x")), 0);
  EXPECT_EQ(told.size(), 3u);
}

TEST_F(LinkAlone, EventRecord) {
  const std::vector<model::EventRecord>& told = heard->events;
  ASSERT_EQ(Exchange(ReqEvent, kAlarmEvent), 1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(model::EventFileLine(told[0]),
            "400\tAlarm\t2023/05/09\t07h30\tEL OC VStal \t\t321\t100\t390");
  // A trip: the trip bytes' text that comes last; alarm bytes are not shown.
  ASSERT_EQ(Exchange(ReqEvent, kTripEvent), 1);
  EXPECT_EQ(model::EventFileLine(told[1]),
            "1395\tSim Trip\t2023/05/09\t07h30\t\tRTD1 High/Low Temper\t321\t100\t390");
  // An empty slot (type 0) is accepted and not passed on.
  ASSERT_EQ(Exchange(ReqEvent, With(kTripEvent, 8, "000")), 1);
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(Exchange(ReqEvent, With(kTripEvent, 59, "x")), 0);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(LinkAlone, SpectrumRecord) {
  // clang-format off
  ASSERT_EQ(Exchange(ReqSpectrumRed,
                "*H" "00001" "00002" "00003" "00004" "00005" "00006" "00007" "00008" "00009" "00010"
                "00011" "00012" "00013" "00014" "00015" "00016" "00017" "00018" "00019" "99999" "#"),
            1);
  // clang-format on
  EXPECT_EQ(m.Current[0], 1);
  EXPECT_EQ(m.Current[18], 19);
  EXPECT_EQ(m.Current[19], 99999);
  EXPECT_EQ(Exchange(ReqSpectrumRed, "*H00001#"), 0);
}

// The actual values' live bytes: thermal curve, highest current and voltage (16 bits), power
// factor, insulation resistance, relay rating by model code, MLC, and the true current worked out
// with the CT ratio the settings gave.
TEST_F(LinkAlone, ActualValuesRecord) {
  m.ActCT_Ratio = 2;
  ASSERT_EQ(Exchange(ReqUploadActual, kActual), 1);
  EXPECT_EQ(heard->heard, std::vector<std::string>{"LoadActualData"});
  EXPECT_EQ(m.ActThermalCurve, 10);
  EXPECT_EQ(m.ActI_Load, 150);
  EXPECT_EQ(m.ActMaxVolt, 231);
  EXPECT_EQ(m.ActPowerFactor, 85);
  EXPECT_NEAR(m.ActIsolation, 76.72, 1e-9);  // 199.48 - 0.4092 * 300
  EXPECT_EQ(m.ActRelayModalNum, 10);
  EXPECT_EQ(m.ActMLC, 90);
  EXPECT_DOUBLE_EQ(m.ActTrueCurrent, 27.0);  // 150 * 2 * 10 * 90 / 10000
  // The second revision character may be anything; the first may not.
  std::string any = kActual;
  any[100] = '?';
  EXPECT_EQ(Exchange(ReqUploadActual, any), 1);
  std::string bad = kActual;
  bad[8] = ' ';
  EXPECT_EQ(Exchange(ReqUploadActual, bad), 0);
  EXPECT_EQ(Exchange(ReqUploadActual, kActual.substr(0, 101)), 0);
  EXPECT_EQ(heard->Count("LoadActualData"), 2);
}

// The actual status record's nineteen bytes in order, and the location selector (bits 6 and 7
// of function status byte D).
TEST_F(LinkAlone, ActualStatusRecord) {
  ASSERT_EQ(Exchange(ReqUploadActualStatus, kStatus), 1);
  EXPECT_EQ(heard->heard, std::vector<std::string>{"LoadActualStatusData"});
  EXPECT_EQ(heard->answers, std::vector<std::string>{kStatus});
  const uint8_t bytes[] = {
      m.ActAlarmF_A,    m.ActAlarmF_B,    m.ActAlarmF_C,      m.ActTripF_A,      m.ActTripF_B,
      m.ActTripF_C,     m.ActTripF_D,     m.ActFuncStatF_A,   m.ActFuncStatF_B,  m.ActFuncStatF_C,
      m.ActFuncStatF_D, m.ActFuncStatF_E, m.ActFuncStatF_F,   m.ActFuncStatF_G,  m.ActFuncStatF_H,
      m.ActFuncStatF_I, m.ActFuncStatF_J, m.ActCounterACount, m.ActCounterBCount};
  EXPECT_EQ(
      std::vector<uint8_t>(std::begin(bytes), std::end(bytes)),
      (std::vector<uint8_t>{1, 2, 4, 8, 16, 32, 64, 128, 255, 3, 194, 5, 6, 7, 9, 10, 11, 12, 44}));
  EXPECT_EQ(m.ActLocSelector, 3);
  std::string bad = kStatus;
  bad[58] = 'x';
  EXPECT_EQ(Exchange(ReqUploadActualStatus, bad), 0);
  EXPECT_EQ(m.ActCounterBCount, 44);
  EXPECT_EQ(heard->answers.size(), 1u);
}

// The fieldbus status records are checked and handed on whole; the main window reads them.
TEST_F(LinkAlone, FieldbusStatusRecords) {
  EXPECT_EQ(Exchange(ReqUploadCommsStat, kCommsStat), 1);
  EXPECT_EQ(Exchange(ReqUploadCommsExtStat, kCommsExtStat), 1);
  EXPECT_EQ(heard->heard, (std::vector<std::string>{"LoadCommsStatData", "LoadCommsExtStatData"}));
  EXPECT_EQ(heard->answers, (std::vector<std::string>{kCommsStat, kCommsExtStat}));
  std::string bad = kCommsStat;
  bad[36] = '-';
  EXPECT_EQ(Exchange(ReqUploadCommsStat, bad), 0);
  Settle();
  bad = kCommsExtStat;
  bad[3] = '-';
  EXPECT_EQ(Exchange(ReqUploadCommsExtStat, bad), 0);
  EXPECT_EQ(heard->answers.size(), 2u);
}

// The comms data block: two halves of 43 bytes into the received buffer, the editors told after
// the second; while a half is being written its answer is the echo of the message sent.
TEST_F(LinkAlone, CommsDataBlockHalves) {
  ASSERT_EQ(Exchange(ReqUploadCommsExtBlock0, kBlockHalf0), 1);
  EXPECT_EQ(heard->Count("LoadCommsExtBlockEditors"), 0);
  ASSERT_EQ(Exchange(ReqUploadCommsExtBlock1, kBlockHalf1), 1);
  EXPECT_EQ(heard->Count("LoadCommsExtBlockEditors"), 1);
  const auto& rx = FormVariableTable->CommsDataBlockRx1;
  EXPECT_EQ(rx[0], 7);
  EXPECT_EQ(rx[42], 255);
  EXPECT_EQ(rx[43], 100);
  EXPECT_EQ(rx[85], 142);

  // The block written is what was read, so its echo is the half as read.
  m.DownloadCommExtBlock0 = true;
  FormVariableTable->CommsDataBlockTx = rx;
  EXPECT_EQ(Exchange(ReqDownloadCommExtBlock0, kBlockHalf0), 1);
  EXPECT_EQ(FormVariableTable->CommsDataBlockRx2, "*MA" + kBlockHalf0.substr(3));
  std::string other = kBlockHalf0;
  other[5] = '8';
  FormVariableTable->CommsDataBlockRx1.fill(0);
  EXPECT_EQ(Exchange(ReqDownloadCommExtBlock0, other), 0);
  EXPECT_EQ(rx[0], 0);  // an echo stores nothing
}

// An extended relay's comms record travels with its data block, two halves after the record: the
// work on the comms editors is the relay's only once the second half has been taken (a read) or
// its echo confirmed (a write). A second half refused leaves the work held; an older relay's comms
// record is whole on its own.
TEST_F(LinkAlone, CommsWorkIsDoneOnlyWithTheSecondHalfOfItsBlock) {
  std::string otherHalf1 = kBlockHalf1;
  otherHalf1[5] = '9';  // byte 43 echoed as 109
  std::string badHalf1 = kBlockHalf1;
  badHalf1[5] = 'x';
  // The record, or a half of the block, answered for `request`.
  auto answer = [&](uint8_t request, const std::string& packet) {
    return [&, request] { return Exchange(request, packet); };
  };
  // The flags of the step: the record's read or write, or a block half's write.
  auto writing = [&](bool S::*flag) {
    m.DownloadComm = m.DownloadCommExtBlock0 = m.DownloadCommExtBlock1 = false;
    if (flag) m.*flag = true;
  };
  struct Step {
    const char* what;
    std::function<void()> before;
    std::function<int()> answer;
    int taken;
    bool held;  // the comms work afterwards
  };
  struct Case {
    const char* name;
    bool extended;
    bool reading;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"write, extended", true, false,
       {{"record echoed", [&] { writing(&S::DownloadComm); }, answer(ReqDownloadComm, kComms), 1, true},
        {"half 1 echoed", [&] { writing(&S::DownloadCommExtBlock0); },
         answer(ReqDownloadCommExtBlock0, kBlockHalf0), 1, true},
        {"half 2 echoed otherwise", [&] { writing(&S::DownloadCommExtBlock1); },
         answer(ReqDownloadCommExtBlock1, otherHalf1), 0, true},
        {"half 2 echoed", [] {}, answer(ReqDownloadCommExtBlock1, kBlockHalf1), 1, false}}},
      {"read, extended", true, true,
       {{"record read", [] {}, answer(ReqUploadComms, kComms), 1, true},
        {"half 1 read", [] {}, answer(ReqUploadCommsExtBlock0, kBlockHalf0), 1, true},
        {"half 2 refused", [] {}, answer(ReqUploadCommsExtBlock1, badHalf1), 0, true},
        {"half 2 read", [] {}, answer(ReqUploadCommsExtBlock1, kBlockHalf1), 1, false}}},
      {"write, older relay", false, false,
       {{"record echoed", [&] { writing(&S::DownloadComm); }, answer(ReqDownloadComm, kComms), 1, false}}},
      {"read, older relay", false, true, {{"record read", [] {}, answer(ReqUploadComms, kComms), 1, false}}},
  };
  // The block the writes send is the block the relay holds (kBlockHalf0 and kBlockHalf1).
  ASSERT_EQ(Exchange(ReqUploadCommsExtBlock0, kBlockHalf0), 1);
  ASSERT_EQ(Exchange(ReqUploadCommsExtBlock1, kBlockHalf1), 1);
  FormVariableTable->CommsDataBlockTx = FormVariableTable->CommsDataBlockRx1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The send column holds what the relay holds, so that its echo matches.
    writing(nullptr);
    m.UploadComms = true;
    ASSERT_EQ(Exchange(ReqUploadComms, kComms), 1);
    m.UploadComms = c.reading;
    heard->extended = c.extended;
    m.Unsent.Mark(RecordId::Comms);
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.what);
      s.before();
      EXPECT_EQ(s.answer(), s.taken);
      EXPECT_EQ(m.Unsent.Any(model::UnsentWork::Of({RecordId::Comms})), s.held);
    }
    writing(nullptr);
    m.UploadComms = false;
  }
}

// Without a model there is nowhere to put an answer: every parser refuses.
TEST_F(LinkAlone, WithoutAModelEveryAnswerIsRefused) {
  const std::pair<uint8_t, std::string> asked[] = {
      {ReqUploadDevID, kIdentity}, {ReqUploadActual, kActual}, {ReqUploadRTC, kClock}};
  for (const auto& [request, answer] : asked) {
    relay.emplace();  // with no model, nor listener
    link().Open();
    link().WatchForFirstAnswer();
    EXPECT_EQ(Exchange(request, answer), 0) << int(request);
  }
}
