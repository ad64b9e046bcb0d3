// The link against the test relay over the in-memory line, on the virtual clock: reads landing in
// the variable table, writes repeated until their echo matches, refused answers repeated, a
// silent relay, and answers that arrive late, split or among garbage.
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/EventPage.h"
#include "pages/FaultPage.h"
#include "wire/Requests.h"
#include "support/LinkWorld.h"
#include "support/RecordingListener.h"

using namespace wire;

namespace {

struct EndToEnd : ::testing::Test {
  LinkWorld w;
  TForm1& f1 = w.f1();
  RelayLink& f2 = w.f2();
  RelayModel& relay = w.relay->Model;

  void SetUp() override { w.Connect(); }
  int CountSent(const std::string& prefix) const {
    return static_cast<int>(std::count_if(
        w.Written().begin(), w.Written().end(),
        [&](const std::string& m) { return m.compare(0, prefix.size(), prefix) == 0; }));
  }
  bool Until(const std::function<bool()>& pred, int64_t ms = 10000) {
    return w.hb.RunUntil(pred, ms);
  }
};

}  // namespace

TEST_F(EndToEnd, FullReadLandsInTheVariableTable) {
  struct Step {
    uint8_t code;
    bool model::RelayState::*request;
    bool model::RelayState::*done;
    RecordId id;
  };
  // clang-format off
  const Step steps[] = {
      {ReqUploadDevID, &model::RelayState::UploadDevID, &model::RelayState::DevIDUploaded, RecordId::Identity},
      {ReqUploadSettings, &model::RelayState::UploadSettings, &model::RelayState::SettingsUploaded, RecordId::Settings},
      {ReqUploadCalibration, &model::RelayState::UploadCalibration, &model::RelayState::CalibrationUploaded, RecordId::Calibration},
      {ReqUploadExtModSet, &model::RelayState::UploadExtModSet, &model::RelayState::ExtModSetUploaded, RecordId::ExtMod},
      {ReqUploadDesc, &model::RelayState::UploadDesc, &model::RelayState::DescUploaded, RecordId::Desc},
      {ReqUploadBluetooth, &model::RelayState::UploadBluetooth, &model::RelayState::BluetoothUploaded, RecordId::Bluetooth},
      {ReqUploadLogic, &model::RelayState::UploadLogic, &model::RelayState::LogicUploaded, RecordId::Logic},
      {ReqUploadStartConf, &model::RelayState::UploadStartConf, &model::RelayState::StartConfUploaded, RecordId::StartConf},
      {ReqUploadComms, &model::RelayState::UploadComms, &model::RelayState::CommsUploaded, RecordId::Comms},
  };
  // clang-format on
  relay.Revision = "4f";
  for (const Step& s : steps) {
    f1.Relay.*s.request = true;
    f2.QueueRequest(s.code);
  }
  f2.QueueRequest(ReqUploadStat);  // a poll: no flag
  ASSERT_TRUE(w.drive.Quiet());
  for (const Step& s : steps) {
    SCOPED_TRACE(Layout(s.id).GridName);
    EXPECT_TRUE(f1.Relay.*s.done);
    const RecordLayout& rec = Layout(s.id);
    TStringGrid& g = w.vt().Grid(s.id);
    std::string answer = relay.Record(s.id);
    if (s.id == RecordId::Identity) answer.replace(13, 2, relay.Revision);
    for (int k = 0; k < rec.FieldCount; ++k) {
      EXPECT_EQ(g.Cell(1, k + 1), ReceiveField(rec.Fields[k], answer)) << "row " << k + 1;
      EXPECT_EQ(g.Cell(2, k + 1), g.Cell(1, k + 1));
    }
  }
  EXPECT_EQ(w.vt().StrGridRelayID.Cell(1, 3), "4f");
  // One message per request: no answer was lost or repeated.
  EXPECT_EQ(w.Written().size(), 10u);
}

TEST_F(EndToEnd, WriteRepeatedUntilItsEchoMatches) {
  w.vt().StrGridRelSetRX.SetCell(2, 6, "007");  // goes out as 140
  relay.Misbehave.WrongEchoes = 2;
  f1.Relay.DownloadSetting = true;
  f2.QueueRequest(ReqDownloadSetting);
  ASSERT_TRUE(Until([&] { return f1.Relay.SettingDownloaded; }));
  EXPECT_EQ(CountSent("*S"), 3);
  EXPECT_EQ(relay.Field(RecordId::Settings, 6), "140");
  EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(1, 6), "007");
  EXPECT_TRUE(w.drive.Quiet());
  EXPECT_EQ(CountSent("*S"), 3);
}

TEST_F(EndToEnd, CancelledWriteTakesTheNextEchoAsItComes) {
  relay.Misbehave.WrongEchoes = 1000;
  f1.Relay.DownloadLogic = true;
  f2.QueueRequest(ReqDownloadLogic);
  w.hb.RunFor(2000);
  int sentBefore = CountSent("*W");
  EXPECT_GT(sentBefore, 5);  // repeated on every answer
  // Each echo, understood though its values differ, shows the relay is there: the connect's two
  // seconds are over and the watchdog still runs.
  EXPECT_FALSE(f2.WatchdogRanOut());
  w.prog().ProgButButton.Click();
  ASSERT_TRUE(w.drive.Quiet(1000));
}

// A relay that keeps refusing the answer: the cancel takes the transfer's request out of the
// queue and the poll waiting behind it runs, for a read and for a write alike.
TEST_F(EndToEnd, CancelEndsATransferWhoseAnswerIsAlwaysRefused) {
  struct Case {
    uint8_t code;
    bool model::RelayState::*request;
    const char* message;
  };
  const Case cases[] = {
      {ReqUploadDesc, &model::RelayState::UploadDesc, "*?U#"},
      {ReqDownloadSetting, &model::RelayState::DownloadSetting, "*S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    relay.Misbehave.RefusedCharAnswers = 1000000;
    f1.Relay.*c.request = true;
    f2.QueueRequest(c.code);
    f2.QueueRequest(ReqUploadRTC);
    w.hb.RunFor(1000);
    ASSERT_GT(CountSent(c.message), 3);
    ASSERT_EQ(CountSent("*?R#"), 0);
    w.prog().ProgButButton.Click();
    const int sentAtCancel = CountSent(c.message);
    relay.Misbehave.RefusedCharAnswers = 0;
    ASSERT_TRUE(w.drive.Quiet(1000));
    w.hb.RunFor(500);
    EXPECT_EQ(CountSent(c.message), sentAtCancel);
    EXPECT_GE(CountSent("*?R#"), 1);
    EXPECT_FALSE(f2.WatchdogRanOut());
    w.line.written.clear();
  }
}

TEST_F(EndToEnd, RefusedAnswersAreAskedForAgain) {
  relay.Misbehave.RefusedCharAnswers = 3;
  f1.Relay.UploadDesc = true;
  f2.QueueRequest(ReqUploadDesc);
  ASSERT_TRUE(Until([&] { return f1.Relay.DescUploaded; }));
  EXPECT_EQ(CountSent("*?U#"), 4);
  EXPECT_EQ(w.vt().StringGridRelDescRx.Cell(2, 1), "Test motor 7        ");
}

TEST_F(EndToEnd, SilentRelayGetsTheHeadEvery200ms) {
  relay.Misbehave.Silent = true;
  f2.QueueRequest(ReqUploadActual);
  f2.QueueRequest(ReqUploadRTC);
  w.hb.RunFor(1000);
  EXPECT_EQ(CountSent("*?A#"), 5);
  EXPECT_EQ(CountSent("*?R#"), 0);  // the queue behind it waits
  w.hb.RunFor(1000);
  EXPECT_EQ(CountSent("*?A#"), 10);
  EXPECT_TRUE(f2.WatchdogRanOut());  // 2 s after connecting without an answer
  relay.Misbehave.Silent = false;
  ASSERT_TRUE(w.drive.Quiet(1000));
  EXPECT_GT(w.drive.TicksUntilSilent(), 400);  // rewound by the answers
}

TEST_F(EndToEnd, LateSplitAndGarbledDeliveries) {
  struct Case {
    const char* what;
    std::function<void(Misbehaviour&)> set;
  };
  // clang-format off
  const Case cases[] = {
      {"split", [](Misbehaviour& m) { m.Split = true; }},
      {"garbage", [](Misbehaviour& m) { m.Garbage = "\r\n#?!x#"; }},
      {"late", [](Misbehaviour& m) { m.LateUs = 150000; }},
      {"later than the time-out", [](Misbehaviour& m) { m.LateUs = 250000; }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(relay.Misbehave);
    f1.Relay.LogicUploaded = f1.Relay.SettingsUploaded = false;
    f1.Relay.UploadLogic = f1.Relay.UploadSettings = true;
    f2.QueueRequest(ReqUploadLogic);
    f2.QueueRequest(ReqUploadSettings);
    ASSERT_TRUE(Until([&] { return f1.Relay.LogicUploaded && f1.Relay.SettingsUploaded; }));
    relay.Misbehave = Misbehaviour{};
    w.hb.RunFor(1000);  // let stragglers arrive
    EXPECT_TRUE(w.drive.Quiet());
  }
}

TEST_F(EndToEnd, RevisionAndProductReachTheLiveParser) {
  relay.Revision = "5a";
  relay.ProductId = 5;
  const RecordingListener& heard = Overhear(f2);
  f2.QueueRequest(ReqUploadActual);
  ASSERT_TRUE(Until([&] { return heard.Count("LoadActualData") > 0; }));
  EXPECT_EQ(f1.Relay.Live.ProductId, 5);
  EXPECT_EQ(f1.Relay.Live.Revision, "5a");
}

TEST_F(EndToEnd, FaultChainReadsTheWholeHistory) {
  f2.QueueRequest(ReqFirstFault);
  ASSERT_TRUE(w.drive.Quiet());
  EXPECT_EQ(CountSent("*?>#*?F#*?<#"), 1);
  EXPECT_EQ(CountSent("*?>#*?<#"), 34);
  for (int n = 1; n <= 35; ++n)
    EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(0, n), "  " + std::to_string(n));
  EXPECT_EQ(f1.FaultPage().pbFaultUpdate.Position(), 55);
}

TEST_F(EndToEnd, EventDownloadToTheFile) {
  std::vector<std::string> lines;
  bool closed = false;
  f1.EventFileWriteLn = [&](const std::string& l) { lines.push_back(l); };
  f1.EventFileClose = [&](bool) {
    closed = true;
    return std::string();
  };
  f1.Relay.EventMassUploadAct = true;
  f1.EventPage().iLedEventMessage.SetActive(true);
  f1.Relay.EventCntr = 1400 - 12;
  relay.Misbehave.RefusedCharAnswers = 1;  // the first event is disturbed and read again
  f2.QueueRequest(ReqEvent);
  ASSERT_TRUE(Until([&] { return closed; }));
  ASSERT_EQ(lines.size(), 12u);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(lines[i].substr(0, lines[i].find('\t')), std::to_string(1388 + i));
  EXPECT_TRUE(f1.EventPage().labEventMess.Visible());
}

// On a real port a write returns at once and the message then takes its wire time to leave: the
// reply time-out starts only once the line is empty. The logic write and its echo each take more
// than half the time-out at 19200 baud, so a time-out counted while sending runs out before the
// echo is whole and the write goes out a second time.
TEST_F(EndToEnd, ReplyTimeOutStartsWhenTheLongWriteHasLeftTheLine) {
  w.line.QueuedWrites = true;
  f1.Relay.DownloadLogic = true;
  f2.QueueRequest(ReqDownloadLogic);
  ASSERT_TRUE(Until([&] { return f1.Relay.LogicDownloaded; }, 3000));
  w.hb.RunFor(500);  // a second write, sent on a time-out counted too soon, would be out by now
  ASSERT_EQ(CountSent("*W"), 1);
  const std::string& message = w.Written().front();
  // The port holds it for five ticks and more, and it is long enough that counting its wire time
  // against the 200 ms time-out leaves too little for the echo.
  EXPECT_GE(WireTimeUs(message.size()), 50'000);
  EXPECT_GT(WireTimeUs(message.size()) + WireTimeUs(size_t(Request(ReqDownloadLogic)->AnswerLength())),
            200'000);
}

// Whatever the port tells of the line, the logic write goes out once and the relay takes it once:
// a port that waits for the wire, one that says what it still holds, and one whose buffer hides
// the line (a pseudo-terminal, an adapter that buffers) and takes the message at once, which then
// still takes its wire time to reach the relay. The time-out counts from when it has left.
TEST_F(EndToEnd, ALongWriteGoesOutOncePerAttemptWhateverThePortTellsOfTheLine) {
  struct Case {
    const char* name;
    bool InMemorySerialLine::*mode;
  };
  const Case cases[] = {{"waits for the wire", &InMemorySerialLine::ApplyWireTime},
                        {"tells what it holds", &InMemorySerialLine::QueuedWrites},
                        {"hides the line", &InMemorySerialLine::HiddenWireTime}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.line.ApplyWireTime = w.line.QueuedWrites = w.line.HiddenWireTime = false;
    w.line.*c.mode = true;
    w.line.written.clear();
    relay.Messages.clear();
    f1.Relay.LogicDownloaded = false;
    f1.Relay.DownloadLogic = true;
    f2.QueueRequest(ReqDownloadLogic);
    ASSERT_TRUE(Until([&] { return f1.Relay.LogicDownloaded; }, 3000));
    // The echo of a write sent twice would still be on its way: the line is given time for it.
    w.hb.RunFor(500);
    EXPECT_EQ(CountSent("*W"), 1);
    EXPECT_EQ(std::count_if(relay.Messages.begin(), relay.Messages.end(),
                            [](const std::string& m) { return m.compare(0, 2, "*W") == 0; }),
              1);
    EXPECT_EQ(w.Written().front().size(), 207u);
  }
}
