// The transfer commands against the test relay on the virtual clock: single reads and writes with
// their echo checks, the mass download for several selections, the clearing commands, cancelling,
// the two-step clock and statistics writes, and the reset buttons.
#include <gtest/gtest.h>

#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"
#include "pages/FaultPage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "support/CommsWorld.h"
#include "support/ShellWorld.h"

using namespace wire;

namespace {

using State = ProgressTrace::State;
using Command = HandlerOf;  // a page's handler, &::Run<&TLogicPage::bRxControlLogicClick>
using Box = TCheckBox TFrmMassDwnSel::*;

void ArmSettingsWrite() { dynamic_cast<TButton*>(Form1->FindControl("bTxSettings"))->UserClick(); }

// A connected program whose full read has run, so that every send column holds what the relay has.
struct Connected {
  ShellWorld w;
  std::unique_ptr<ProgressTrace> trace;
  size_t mark = 0;
  explicit Connected(const char* revision = "3b") : w(true, revision) {
    w.f1().Connect1Click();
    trace = std::make_unique<ProgressTrace>(w.f1());
    mark = w.line.written.size();
  }
  std::vector<int> Requests() const { return w.ChainRequests(mark); }
};

TEST(TransferCommands, SingleReadsAndWrites) {
  struct Case {
    const char* name;
    const char* revision;
    Command command;  // nullptr: the Settings page's write button
    const char* caption;
    std::vector<int> requests;
    std::vector<State> states;
  };
  const char* up = "Progress Uploading";
  const char* down = "Progress Downloading";
  const State upDone{"Uploading complete", 1, 1};
  const State downDone{"Downloading complete", 1, 1};
  // clang-format off
  const Case cases[] = {
      {"read settings, then calibration", "3b", &::Run<&TSettingsPage::bReadSetFromRelayClick>, up, {4, 6},
       {{"Uploading settings", 0, 1}, {"Uploading calibration", 0, 1}, upDone}},
      {"read calibration", "3b", &::Run<&TCalibrationPage::bRxCalibrationClick>, up, {6}, {{"Uploading calibration", 0, 1}, upDone}},
      {"read device ID", "3b", &::Run<&TCalibrationPage::bRxRelayIDClick>, up, {3}, {{"Uploading device ID", 0, 1}, upDone}},
      {"read description", "3b", &::Run<&TStatisticsPage::btRxUserNameClick>, up, {9}, {{"Uploading description", 0, 1}, upDone}},
      {"read external module", "3b", &::Run<&TExtModulePage::Button6Click>, up, {8}, {{"Uploading external module", 0, 1}, upDone}},
      {"read logic", "3b", &::Run<&TLogicPage::bRxControlLogicClick>, up, {11}, {{"Uploading logic", 0, 1}, upDone}},
      {"read starter", "3b", &::Run<&TStarterPage::bRxStarterConfigFromRLClick>, up, {12},
       {{"Uploading starter configuration", 0, 1}, upDone}},
      // The single Bluetooth read asks whatever the revision.
      {"read Bluetooth below 3a", "2f", &::Run<&TStatisticsPage::btRxBluetoothClick>, up, {10},
       {{"Uploading Bluetooth Settings", 0, 1}, upDone}},
      {"read comms", "3b", &::Run<&TStatisticsPage::btRxCommsDataClick>, up, {13}, {{"Uploading communication", 0, 1}, upDone}},
      {"read comms, extended", "4e", &::Run<&TStatisticsPage::btRxCommsDataClick>, up, {13, 39, 40},
       {{"Uploading communication block 0", 0, 3}, {"Uploading communication block 1", 1, 3},
        {"Uploading communication block 2", 2, 3}, {"Uploading complete", 3, 3}}},
      {"write settings, then calibration", "3b", nullptr, down, {21, 25},
       {{"Downloading settings", 0, 1}, {"Downloading calibration", 0, 1}, downDone}},
      {"write calibration", "3b", &::Run<&TCalibrationPage::bTxCalibrationClick>, down, {25},
       {{"Downloading calibration", 0, 1}, downDone}},
      {"write device ID", "3b", &::Run<&TCalibrationPage::bRelayIDClick>, down, {26}, {{"Downloading device ID", 0, 1}, downDone}},
      {"write description", "3b", &::Run<&TStatisticsPage::pbUserNameClick>, down, {28}, {{"Downloading description", 0, 1}, downDone}},
      {"write Bluetooth", "3b", &::Run<&TStatisticsPage::btTxBluetoothClick>, down, {29}, {{"Downloading Bluetooth", 0, 1}, downDone}},
      {"write external module", "3b", &::Run<&TExtModulePage::Button5Click>, down, {33},
       {{"Downloading external module", 0, 1}, downDone}},
      {"write logic", "3b", &::Run<&TLogicPage::bTxLogicControlClick>, down, {22}, {{"Downloading logic", 0, 1}, downDone}},
      {"write starter", "3b", &::Run<&TStarterPage::bTxStarterConfigToRLClick>, down, {23},
       {{"Downloading starter configuration", 0, 1}, downDone}},
      {"write comms below 4e", "4d", &::Run<&TStatisticsPage::bCommSettingsClick>, down, {30},
       {{"Downloading communication", 0, 1}, downDone}},
      // The three steps are armed together.
      {"write comms, extended", "4e", &::Run<&TStatisticsPage::bCommSettingsClick>, down, {30, 37, 38},
       {{"Downloading communication - Block 0", 0, 3}, {"Downloading communication - Block 1", 1, 3},
        {"Downloading communication - Block 2", 2, 3}, {"Downloading complete", 3, 3}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connected k(c.revision);
    k.w.hb.After(1, [&] { EXPECT_EQ(k.w.prog().Caption(), c.caption); });
    if (c.command)
      c.command(k.w.f1());
    else
      ArmSettingsWrite();
    EXPECT_EQ(k.Requests(), c.requests);
    EXPECT_EQ(k.trace->states, c.states);
    EXPECT_EQ(k.w.prog().ProgButButton.Caption(), "Ok");
    EXPECT_FALSE(k.w.prog().Visible());
    EXPECT_TRUE(k.w.hb.boxes.empty());
  }
}

TEST(TransferCommands, WritesRepeatUntilTheEchoMatches) {
  struct Case {
    const char* name;
    Command command;
    int request;
  };
  // clang-format off
  const Case cases[] = {
      {"logic", &::Run<&TLogicPage::bTxLogicControlClick>, ReqDownloadLogic},
      {"description", &::Run<&TStatisticsPage::pbUserNameClick>, ReqDownloadDesc},
      {"device ID", &::Run<&TCalibrationPage::bRelayIDClick>, ReqDownloadRelayID},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connected k;
    k.w.model().Misbehave.WrongEchoes = 2;
    c.command(k.w.f1());
    EXPECT_EQ(k.Requests(), std::vector<int>(3, c.request));
    EXPECT_EQ(k.trace->states.back(), (State{"Downloading complete", 1, 1}));
  }
}

// A relay that takes no write answers each with the record it still holds: a well-formed answer,
// so the link stays up however long the write is sent again, and the dialog says which record and
// which field came back otherwise than sent, until the user cancels.
TEST(TransferCommands, ARelayThatKeepsItsRecordHoldsTheWriteUntilCancelled) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> write;
    RecordId record;
    const char* message;  // the write's message starts so
    const char* dialog;
  };
  // clang-format off
  const Case cases[] = {
      {"settings", [](TForm1& f) { f.SettingsPage().seUnbalTripLev.UserType("25"); ArmSettingsWrite(); }, RecordId::Settings, "*S",
       "The relay answers with other values than were sent\n(settings, first \"Unbal Trip Lev\"). "
       "Sending again; Cancel stops."},
      {"device ID", [](TForm1& f) { f.CalibrationPage().cbRelayModel.UserPick(0); f.CalibrationPage().bRelayIDClick(); }, RecordId::Identity, "*I",
       "The relay answers with other values than were sent\n(device ID, first \"Relay Model\"). "
       "Sending again; Cancel stops."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connected k;
    ShellWorld& w = k.w;
    w.model().Misbehave.KeepsRecords = true;
    const std::string before = w.model().Record(c.record);
    auto writes = [&] {
      int n = 0;
      for (size_t i = k.mark; i < w.line.written.size(); ++i)
        n += w.line.written[i].compare(0, 2, c.message) == 0;
      return n;
    };
    int atCancel = 0;
    // Well past the watchdog's five seconds.
    w.hb.After(8000, [&] {
      EXPECT_TRUE(w.f2().IsOpen());
      EXPECT_TRUE(w.prog().Visible());
      EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(), c.dialog);
      EXPECT_GT(writes(), 20);
      atCancel = writes();
      w.prog().ProgButButton.UserClick();
    });
    c.write(w.f1());
    EXPECT_TRUE(w.hb.boxes.empty());
    w.hb.RunFor(1000);
    EXPECT_TRUE(w.f2().IsOpen());
    EXPECT_EQ(writes(), atCancel);
    EXPECT_EQ(w.model().Record(c.record), before);
  }
}

// A relay that sends one of its records, unasked, after every answer, in the same piece (as an
// adapter that buffers the line hands them over together). A record of the kind the next write
// expects then arrives before that write's message has gone out. Each write of the settings
// chain must still go out, carrying what the editors show, and the relay must hold it.
TEST(TransferCommands, SettingsWriteGoesOutWholeUnderAFloodOfUnsolicitedRecords) {
  struct Case {
    const char* name;
    RecordId flood;
    void (*edit)(TForm1&);
    RecordId edited;
    int row;
    const char* held;  // what the relay holds in that row afterwards
  };
  // clang-format off
  const Case cases[] = {
      {"calibration records", RecordId::Calibration, [](TForm1& f) { f.SettingsPage().seUnbalTripLev.UserType("25"); },
       RecordId::Settings, 5, "025"},
      {"settings records", RecordId::Settings, [](TForm1& f) { f.SettingsPage().cbSetFreqSelector.UserPick(1); },
       RecordId::Calibration, 10, "001"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connected k;
    TestRelay& relay = *k.w.relay;
    relay.Model.OnAnswer = [&k, &relay, &c](const std::string& answer) {
      k.w.line.Send(answer + relay.Model.Record(c.flood), relay.TurnaroundUs);
    };
    c.edit(k.w.f1());
    ArmSettingsWrite();

    EXPECT_EQ(k.w.model().Field(c.edited, c.row), c.held);
    EXPECT_EQ(k.trace->states.back(), (State{"Downloading complete", 1, 1}));
    EXPECT_TRUE(k.w.hb.boxes.empty());
    // Each write went out, and every time with the send column as it stands.
    for (RecordId id : {RecordId::Settings, RecordId::Calibration}) {
      const RecordLayout& rec = Layout(id);
      std::string expected;
      SendRefusal why;
      ASSERT_TRUE(BuildWrite(rec, FormVariableTable->Grid(id), expected, why));
      std::vector<std::string> sent;
      for (size_t i = k.mark; i < k.w.line.written.size(); ++i)
        if (k.w.line.written[i].compare(0, 2, rec.WriteHead) == 0)
          sent.push_back(k.w.line.written[i]);
      EXPECT_FALSE(sent.empty()) << rec.WriteHead << " never went out";
      for (const std::string& m : sent) EXPECT_EQ(m, expected);
    }
  }
}

// Clicks the chosen boxes of the download selection and answers it.
void Choose(ShellWorld& w, std::vector<Box> boxes, bool ok = true) {
  w.hb.After(10, [&w, boxes, ok] {
    for (auto box : boxes) (w.sel().*box).UserClick();
    (ok ? w.sel().ButDwnSelOk : w.sel().ButDwnSelCancel).UserClick();
  });
}

TEST(MassDownload, ChosenStepsRunInChainOrder) {
  using D = TFrmMassDwnSel;
  struct Case {
    const char* name;
    const char* revision;
    bool site;
    std::vector<Box> boxes;
    int max;
    std::vector<int> requests;
    std::vector<std::string> texts;
    bool calibrationAfter;
  };
  // clang-format off
  const Case cases[] = {
      {"settings outside site mode bring device ID and calibration", "3b", false, {&D::CBoxMassDwnSelSettings}, 3,
       {21, 26, 25}, {"Downloading settings", "Downloading device ID", "Downloading calibration", "Downloading complete"},
       false},
      {"settings and logic outside site mode", "3b", false, {&D::CBoxMassDwnSelLogic, &D::CBoxMassDwnSelSettings}, 4,
       {21, 22, 26, 25},
       {"Downloading settings", "Downloading logic", "Downloading device ID", "Downloading calibration",
        "Downloading complete"},
       false},
      {"calibration alone in site mode", "3b", true, {&D::CBoxMassDwnSelCal}, 2, {26, 25},
       {"Downloading device ID", "Downloading calibration", "Downloading complete"}, true},
      // The box the settings tick for the download is left as the user left it.
      {"settings in site mode leave the calibration box unticked", "3b", true, {&D::CBoxMassDwnSelSettings}, 3, {21, 26, 25},
       {"Downloading settings", "Downloading device ID", "Downloading calibration", "Downloading complete"}, false},
      {"communication, extended", "4e", false, {&D::CBoxMassDwnSelComm}, 3, {30, 37, 38},
       {"Downloading communication block 0", "Downloading communication block 1", "Downloading communication block 2",
        "Downloading complete"},
       false},
      {"starter and communication", "4d", false, {&D::CBoxMassDwnSelComm, &D::CBoxMassDwnSelStarter}, 2, {23, 30},
       {"Downloading starter configuration", "Downloading communication", "Downloading complete"}, false},
      {"description, external module and Bluetooth", "3b", false,
       {&D::CBoxMassDwnSelBluetooth, &D::CBoxMassDwnSelExtMod, &D::CBoxMassDwnSelDesc}, 3, {28, 33, 29},
       {"Downloading description", "Downloading external module", "Downloading Bluetooth", "Downloading complete"},
       false},
      // Every choice, ticked in reverse: the chain's own order decides what goes out when.
      {"everything, extended, in site mode", "4e", true,
       {&D::CBoxMassDwnSelCal, &D::CBoxMassDwnSelBluetooth, &D::CBoxMassDwnSelExtMod, &D::CBoxMassDwnSelComm,
        &D::CBoxMassDwnSelDesc, &D::CBoxMassDwnSelStarter, &D::CBoxMassDwnSelLogic, &D::CBoxMassDwnSelSettings},
       11, {21, 22, 23, 28, 30, 37, 38, 33, 29, 26, 25},
       {"Downloading settings", "Downloading logic", "Downloading starter configuration", "Downloading description",
        "Downloading communication block 0", "Downloading communication block 1", "Downloading communication block 2",
        "Downloading external module", "Downloading Bluetooth", "Downloading device ID",
        "Downloading calibration", "Downloading complete"},
       true},
      // Below "Rev 3a" the Bluetooth step completes without a request.
      {"logic and Bluetooth below 3a", "2f", false, {&D::CBoxMassDwnSelLogic, &D::CBoxMassDwnSelBluetooth}, 2, {22},
       {"Downloading logic", "Downloading complete"}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connected k(c.revision);
    ShellWorld& w = k.w;
    w.f1().SiteModeActive = c.site;
    int maxSeen = 0;
    w.hb.After(20, [&] { maxSeen = w.prog().ProgBarDisProg.Max(); });
    Choose(w, c.boxes);
    w.f1().SButWriteSetToRelayClick();
    EXPECT_EQ(w.sel().CBoxMassDwnSelCal.Visible(), c.site);
    // Bluetooth follows the box shown above it: no empty row where Calibration is hidden.
    EXPECT_EQ(w.sel().CBoxMassDwnSelBluetooth.Top,
              (c.site ? w.sel().CBoxMassDwnSelCal : w.sel().CBoxMassDwnSelExtMod).Top + 24);
    EXPECT_EQ(maxSeen, c.max);
    EXPECT_EQ(k.Requests(), c.requests);
    std::vector<std::string> texts;
    for (const State& s : k.trace->states)
      if (texts.empty() || texts.back() != s.text) texts.push_back(s.text);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(k.trace->states.back(), (State{"Downloading complete", c.max, c.max}));
    EXPECT_FALSE(w.f1().Relay.MassDownload);
    EXPECT_EQ(w.sel().CBoxMassDwnSelCal.Checked(), c.calibrationAfter);
    EXPECT_TRUE(w.hb.boxes.empty());
  }
}

TEST(MassDownload, NothingChosenOrCancelledSendsNothing) {
  using D = TFrmMassDwnSel;
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "nothing chosen" : "cancelled");
    Connected k;
    ShellWorld& w = k.w;
    std::vector<Box> boxes;
    if (!ok) boxes = {&D::CBoxMassDwnSelLogic, &D::CBoxMassDwnSelSettings};
    Choose(w, boxes, ok);
    w.f1().SButWriteSetToRelayClick();
    w.hb.RunFor(500);
    EXPECT_TRUE(k.Requests().empty());
    EXPECT_TRUE(k.trace->states.empty());
    EXPECT_FALSE(w.f1().Relay.MassDownload);
    // The boxes keep what the user clicked.
    EXPECT_EQ(w.sel().CBoxMassDwnSelLogic.Checked(), !ok);
    EXPECT_EQ(w.sel().CBoxMassDwnSelSettings.Checked(), !ok);
    EXPECT_FALSE(w.sel().CBoxMassDwnSelCal.Checked());
  }
}

// The tool bar's transfer commands with the port closed (before the command, or while Download
// Selection's dialog is open) are refused as every command that needs the relay is: the box says
// so, and nothing is armed, sent or told as written.
TEST(MassDownload, APortClosedIsRefused) {
  using D = TFrmMassDwnSel;
  struct Case {
    const char* name;
    bool download;      // Download Selection, else the full read
    bool closesInDialog;
  };
  const Case cases[] = {
      {"download, port closed", true, false},
      {"download, port closed while choosing", true, true},
      {"full read, port closed", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connected k;
    ShellWorld& w = k.w;
    w.hb.RunFor(500);
    w.f1().TellDone("");
    const size_t written = w.line.written.size();
    if (c.closesInDialog) {
      w.hb.After(10, [&w] {
        (w.sel().CBoxMassDwnSelLogic).UserClick();
        w.f2().Close();
        w.sel().ButDwnSelOk.UserClick();
      });
    } else {
      w.f2().Close();
      Choose(w, {&D::CBoxMassDwnSelLogic});
    }
    if (c.download)
      w.f1().SButWriteSetToRelayClick();
    else
      w.f1().SButReadSetFrmRelayClick();
    w.hb.RunFor(500);
    std::vector<std::string> boxes;
    for (const auto& b : w.hb.boxes) boxes.push_back(b.text);
    EXPECT_EQ(boxes, std::vector<std::string>{"Please connect first !"});
    EXPECT_EQ(w.line.written.size(), written);
    EXPECT_TRUE(k.trace->states.empty());
    EXPECT_FALSE(w.f1().Relay.MassDownload);
    EXPECT_FALSE(w.f1().Relay.UploadAll);
    // The refusal is the command's outcome, in the status bar as in its box.
    EXPECT_EQ(w.f1().StatusBar1.PanelText(2), "Please connect first !");
  }
}

TEST(MassDownload, CancelStopsTheChainAndEmptiesItsQueuedWrites) {
  using D = TFrmMassDwnSel;
  Connected k;
  ShellWorld& w = k.w;
  Choose(w, {&D::CBoxMassDwnSelSettings, &D::CBoxMassDwnSelLogic, &D::CBoxMassDwnSelStarter});
  // Cancel as soon as the logic write is under way.
  bool cancelled = false;
  auto tick = w.f1().TmrSystem.OnTimer;
  w.f1().TmrSystem.OnTimer = [&, tick] {
    tick();
    if (!cancelled && w.f1().Relay.DownloadLogic) {
      cancelled = true;
      w.hb.After(0, [&] { w.prog().ProgButButton.UserClick(); });
    }
  };
  w.f1().SButWriteSetToRelayClick();
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(w.prog().Visible());
  EXPECT_FALSE(w.f1().Relay.MassDownload);
  EXPECT_FALSE(w.f1().Relay.DownloadLogic);
  w.hb.RunFor(3000);
  // The logic write queued but not yet sent when the cancel came left the queue unsent; nothing
  // after it went out either.
  EXPECT_EQ(k.Requests(), (std::vector<int>{ReqDownloadSetting}));
  EXPECT_FALSE(w.f1().Relay.DownloadStartConf);
}

// The clearing commands cannot be undone: each asks first, naming what it erases, and Cancel
// (the default) sends nothing; going on sends the one request.
TEST(TransferCommands, ClearingCommands) {
  struct Case {
    Command command;
    const char* caption;
    const char* text;
    int request;
    const char* done;
    bool model::RelayState::*flag;
    int RelayModel::*count;
    const char* question;
    const char* answer;
  };
  // clang-format off
  const Case cases[] = {
      {&::Run<&TFaultPage::ClrFaultHistClick>, "Progress Clearing Faults", "Clearing faults", ReqClearFaults, "Faults cleared",
       &model::RelayState::ClearFaultRec, &RelayModel::ClearFaultCount,
       "Clearing the fault history erases every fault record the relay holds; they cannot be read again afterwards.\n"
       "To keep them, cancel, read them first (Update faults from relay) and save them on disk.",
       "C&lear fault history"},
      {&::Run<&TCalibrationPage::bClrEventRecsClick>, "Progress Clearing Events", "Clearing events", ReqClearEvents, "Events cleared",
       &model::RelayState::ClearEventRec, &RelayModel::ClearEventCount,
       "Erasing the event records erases every event record the relay holds; they cannot be read again afterwards.\n"
       "To keep them, cancel and upload them to a disc file first (Event History page).",
       "&Erase event records"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Connected k;
    k.w.hb.boxes.clear();
    k.w.hb.boxAnswers.push_back(mrCancel);
    c.command(k.w.f1());
    k.w.hb.RunFor(3000);
    ASSERT_EQ(k.w.hb.boxes.size(), 1u);
    EXPECT_EQ(k.w.hb.boxes[0].text, c.question);
    EXPECT_EQ(k.w.hb.boxes[0].buttons, (std::vector<std::string>{c.answer, "&Cancel"}));
    EXPECT_EQ(k.Requests(), std::vector<int>{});
    EXPECT_FALSE(k.w.f1().Relay.*c.flag);
    EXPECT_EQ(k.w.model().*c.count, 0);

    k.w.hb.boxAnswers.push_back(mrYes);
    int64_t start = k.w.hb.NowMs();
    k.w.hb.After(1, [&] {
      EXPECT_EQ(k.w.prog().Caption(), c.caption);
      EXPECT_EQ(k.w.prog().ProgLabProgDesc.Caption(), c.text);
    });
    c.command(k.w.f1());
    EXPECT_EQ(k.Requests(), std::vector<int>{c.request});
    EXPECT_EQ(k.trace->states.back(), (State{c.done, 1, 1}));
    EXPECT_FALSE(k.w.f1().Relay.*c.flag);
    EXPECT_EQ(k.w.model().*c.count, 1);
    // Closed by itself, 2 to 2.5 s after its bar filled.
    EXPECT_LT(k.w.hb.NowMs() - start, 3500);
  }
}

// Every transfer command of the frame's table and the tool bar's two, run to its end, cancelled
// once under way, and failed by a relay that falls silent: the status bar says the command's own
// news, or that the transfer stopped in the command's direction. The clearing commands write to
// the relay.
TEST(TransferCommands, StatusBarTellsEachCommandsEndCancelAndFailure) {
  using T = TMainFrame::TransferCommand;
  struct Case {
    const char* news;
    bool read;
    std::function<void(ShellWorld&)> start;
    int cancelAtMs = 1;
    const char* stopped = nullptr;  // a write: what it says when nothing reached the relay
  };
  auto arm = [](T cmd) { return [cmd](ShellWorld& w) { w.f1().ArmTransfer(cmd); }; };
  constexpr const char* kNone = "Writing to the relay stopped";
  // clang-format off
  const std::vector<Case> commands = {
      {"Settings read from the relay", true, arm(T::RxSettings)},
      {"Calibration read from the relay", true, arm(T::RxCalibration)},
      {"Device ID read from the relay", true, arm(T::RxRelayID)},
      {"Description read from the relay", true, arm(T::RxDesc)},
      {"Communication settings read from the relay", true, arm(T::RxComms)},
      {"Bluetooth settings read from the relay", true, arm(T::RxBluetooth)},
      {"External module settings read from the relay", true, arm(T::RxExtMod)},
      {"Control logic read from the relay", true, arm(T::RxLogic)},
      {"Starter configuration read from the relay", true, arm(T::RxStartConf)},
      {"Settings written to the relay", false, arm(T::TxSettings), 1, "Writing to the relay stopped: settings and calibration did not reach the relay"},
      {"Calibration written to the relay", false, arm(T::TxCalibration), 1, "Writing to the relay stopped: calibration did not reach the relay"},
      {"Device ID written to the relay", false, arm(T::TxRelayID), 1, "Writing to the relay stopped: device ID did not reach the relay"},
      {"Description written to the relay", false, arm(T::TxDesc), 1, "Writing to the relay stopped: description did not reach the relay"},
      {"Communication settings written to the relay", false, arm(T::TxComms), 1, "Writing to the relay stopped: communication settings did not reach the relay"},
      {"Bluetooth settings written to the relay", false, arm(T::TxBluetooth), 1, "Writing to the relay stopped: Bluetooth settings did not reach the relay"},
      {"External module settings written to the relay", false, arm(T::TxExtMod), 1, "Writing to the relay stopped: external module did not reach the relay"},
      {"Control logic written to the relay", false, arm(T::TxLogic), 1, "Writing to the relay stopped: control logic did not reach the relay"},
      {"Starter configuration written to the relay", false, arm(T::TxStartConf), 1, "Writing to the relay stopped: starter configuration did not reach the relay"},
      {"Clock written to the relay", false, arm(T::TxRTC), 1, kNone},
      {"Statistics written to the relay", false, arm(T::TxStatistics), 1, "Writing to the relay stopped: statistics did not reach the relay"},
      {"Fault records cleared in the relay", false, arm(T::ClearFaults), 1, kNone},
      {"Event records cleared in the relay", false, arm(T::ClearEvents), 1, kNone},
  };
  ASSERT_EQ(commands.size(), static_cast<size_t>(T::ClearEvents) + 1);
  const std::vector<Case> toolBar = {
      {"Read from the relay", true, [](ShellWorld& w) { w.f1().SButReadSetFrmRelay.UserClick(); }},
      // The download's own dialog answered first.
      {"Control logic written to the relay", false,
       [](ShellWorld& w) { Choose(w, {&TFrmMassDwnSel::CBoxMassDwnSelLogic}); w.f1().SButWriteSetToRelayClick(); }, 40,
       "Writing to the relay stopped: control logic did not reach the relay"},
  };
  // clang-format on
  enum class End { Whole, Cancelled, Silent };
  for (const std::vector<Case>* table : {&commands, &toolBar})
    for (const Case& c : *table)
      for (End end : {End::Whole, End::Cancelled, End::Silent}) {
        SCOPED_TRACE(std::string(c.news) +
                     (end == End::Whole ? "" : end == End::Cancelled ? ", cancelled" : ", relay silent"));
        Connected k;
        ShellWorld& w = k.w;
        TForm1& f = w.f1();
        f.TellDone("older news");
        if (end == End::Cancelled) w.hb.After(c.cancelAtMs, [&] { w.prog().ProgButButton.UserClick(); });
        if (end == End::Silent) w.model().Misbehave.Silent = true;
        c.start(w);
        EXPECT_FALSE(w.prog().Visible());
        const char* stopped = c.read ? "Reading from the relay stopped" : c.stopped;
        EXPECT_EQ(f.StatusBar1.PanelText(2), end == End::Whole ? c.news : stopped);
        EXPECT_EQ(w.f2().IsOpen(), end != End::Silent);
      }
}

TEST(TransferCommands, ResetButtonsQueueTheirRequestDirectly) {
  Connected k;
  k.w.f1().ActualPage().bRelayResetAct.UserClick();
  k.w.f1().ActualPage().bTC_ResetAct.UserClick();
  k.w.hb.RunFor(1000);
  EXPECT_EQ(k.Requests(), (std::vector<int>{ReqRelayReset, ReqThermalCapReset}));
  EXPECT_EQ(k.w.model().RelayResets, 1);
  EXPECT_EQ(k.w.model().ThermalResets, 1);
  EXPECT_TRUE(k.trace->states.empty());
}

// From the tool bar and from the menu's key alike.
TEST(TransferCommands, FullReadCanBeCancelled) {
  const std::pair<const char*, void (*)(TForm1&)> ways[] = {
      {"tool bar", [](TForm1& f) { f.SButReadSetFrmRelay.UserClick(); }},
      {"F7", [](TForm1& f) { EXPECT_TRUE(f.MainMenu.UserShortCut("F7")); }},
  };
  for (const auto& [name, start] : ways) {
    SCOPED_TRACE(name);
    Connected k;
    ShellWorld& w = k.w;
    w.hb.After(400, [&] {
      EXPECT_TRUE(w.prog().ProgButButton.Enabled());
      w.prog().ProgButButton.UserClick();
    });
    start(w.f1());
    EXPECT_FALSE(w.f1().Relay.UploadAll);
    ASSERT_FALSE(k.trace->states.empty());
    EXPECT_EQ(k.trace->states.front(), (State{"Uploading device ID", 0, 9}));
    EXPECT_LT(k.trace->states.back().position, 9);
    w.hb.RunFor(2000);
    EXPECT_TRUE(w.f2().IsOpen());
  }
}

// The reads and writes no lock gates, used while the port is closed: each says "Please connect
// first !" as the other commands that need the relay do; no transfer starts and nothing is sent.
TEST(TransferCommands, UngatedCommandWhileDisconnectedAsksToConnect) {
  // clang-format off
  const std::pair<const char*, FieldOf<TButton>> buttons[] = {
      {"Button1", &ControlAt<&TCommsModulePage::Button1>}, {"Button2", &ControlAt<&TCommsModulePage::Button2>},
      {"btTxBluetooth", &ControlAt<&TStatisticsPage::btTxBluetooth>}, {"btRxBluetooth", &ControlAt<&TStatisticsPage::btRxBluetooth>},
      {"btRxUserName", &ControlAt<&TStatisticsPage::btRxUserName>}, {"btRxCommsData", &ControlAt<&TStatisticsPage::btRxCommsData>},
  };
  // clang-format on
  for (const auto& [name, button] : buttons) {
    SCOPED_TRACE(name);
    ShellWorld w(true);
    w.hb.RunFor(50);
    w.f1().TellDone("older news");
    button(w.f1()).UserClick();
    ASSERT_EQ(w.hb.boxes.size(), 1u);
    EXPECT_EQ(w.hb.boxes[0].text, "Please connect first !");
    EXPECT_TRUE(w.line.written.empty());
    EXPECT_FALSE(w.f1().Relay.UploadComms || w.f1().Relay.DownloadComm || w.f1().Relay.UploadBluetooth ||
                 w.f1().Relay.DownloadBluetooth || w.f1().Relay.UploadDesc);
    EXPECT_FALSE(w.prog().Visible());
  }
}

// The clock and statistics pages write on the second press only; the first suspends their poll.
TEST(EditModes, TwoStepWrites) {
  struct Case {
    const char* name;
    Command press;
    bool model::RelayState::*mode;
    FieldOf<TiLedRectangle> lamp;
    FieldOf<TButton> button;
    const char* caption;
    int poll;
    int request;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {"clock", &::Run<&TClockPage::TxRTC_Click>, &model::RelayState::ClockChangeFlag, &ControlAt<&TClockPage::iLedClockStatus>, &ControlAt<&TClockPage::bRTC_Setting>,
       "Set the real time clock", ReqUploadRTC, ReqDownloadRTC, "Downloading RTC"},
      {"statistics", &::Run<&TStatisticsPage::bTxStatisticsClick>, &model::RelayState::StatsChangeFlag, &ControlAt<&TStatisticsPage::iLedStatsStatus>,
       &ControlAt<&TStatisticsPage::bTxStatistics>, "Change relay settings", ReqUploadStat, ReqDownloadStat, "Downloading statistical data"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connected k;
    ShellWorld& w = k.w;
    TForm1& f = w.f1();
    c.press(f);
    EXPECT_TRUE(f.Relay.*c.mode);
    EXPECT_EQ(c.lamp(f).ActiveColor(), clYellow);
    EXPECT_EQ(c.lamp(f).Caption(), "Off Line");
    EXPECT_EQ(c.button(f).Caption(), "Transmit setting to relay");
    EXPECT_FALSE(w.prog().Visible());
    size_t before = w.line.written.size();
    w.hb.RunFor(1000);
    for (size_t i = before; i < w.line.written.size(); ++i)
      EXPECT_NE(RequestOfMessage(w.line.written[i]), c.poll);
    EXPECT_TRUE(k.Requests().empty());

    c.press(f);
    EXPECT_EQ(k.Requests(), std::vector<int>{c.request});
    EXPECT_EQ(k.trace->states.front(), (State{c.text, 0, 1}));
    EXPECT_EQ(k.trace->states.back(), (State{"Downloading complete", 1, 1}));
    EXPECT_FALSE(f.Relay.*c.mode);
    EXPECT_EQ(c.lamp(f).ActiveColor(), clLime);
    EXPECT_EQ(c.lamp(f).Caption(), "On Line");
    EXPECT_EQ(c.button(f).Caption(), c.caption);

    // An edit mode left open ends when the port closes.
    c.press(f);
    f.Connect1Click();
    w.hb.RunFor(100);
    EXPECT_FALSE(f.Relay.*c.mode);
    EXPECT_EQ(c.lamp(f).Caption(), "On Line");
    EXPECT_EQ(c.button(f).Caption(), c.caption);
  }
}

}  // namespace

// A Download Selection stopped midway says which of its records reached the relay and which did
// not; run to its end it says what it wrote.
TEST(MassDownload, EndSaysWhatReachedTheRelay) {
  using D = TFrmMassDwnSel;
  const std::vector<Box> boxes = {&D::CBoxMassDwnSelSettings, &D::CBoxMassDwnSelLogic, &D::CBoxMassDwnSelStarter};
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped once the settings are written" : "whole");
    Connected k;
    ShellWorld& w = k.w;
    TForm1& f = w.f1();
    // Cancelled as soon as the relay has taken the settings, before the next write is answered.
    std::function<void()> watch = [&] {
      if (f.Relay.Written.test(static_cast<size_t>(wire::RecordId::Settings)))
        w.prog().ProgButButton.UserClick();
      else
        w.hb.After(1, watch);
    };
    if (stop) w.hb.After(20, watch);
    Choose(w, boxes);
    f.SButWriteSetToRelayClick();
    // The device ID the settings bring goes as the relay holds it: nothing of it is written.
    EXPECT_EQ(f.StatusBar1.PanelText(2),
              stop ? "Writing to the relay stopped: settings reached the relay; calibration, control "
                     "logic and starter configuration did not"
                   : "Settings, calibration, control logic and starter configuration written to the "
                     "relay");
  }
}

// An extended relay's comms write stopped while the relay refuses one half of its data block with
// answers no parser takes: the end says what reached the relay down to the half (the first holds
// the module's address) and that the refused half went out unconfirmed, from the Download
// Selection and from the page's transmit alike.
TEST(MassDownload, StoppedCommsWriteSaysWhichHalfReachedTheRelay) {
  const std::pair<const char*, std::function<void(ShellWorld&)>> starts[] = {
      {"Download Selection",
       [](ShellWorld& w) {
         Choose(w, {&TFrmMassDwnSel::CBoxMassDwnSelComm});
         w.f1().SButWriteSetToRelayClick();
       }},
      {"transmit", [](ShellWorld& w) { w.f1().StatisticsPage().bCommSettingsClick(); }},
  };
  struct Case {
    int refusedHalf;
    const char* news;
    int addressHeld;  // the Modbus address the relay holds afterwards
  };
  // clang-format off
  const Case cases[] = {
      {1, "Writing to the relay stopped: the communication record and the first half of the communication module's "
          "data block (with its address) reached the relay; the second half of that data block sent, not confirmed. "
          "Read the relay to see what it holds", 17},
      {0, "Writing to the relay stopped: the communication record reached the relay; the first half of the "
          "communication module's data block (with its address) sent, not confirmed; the second half of that data "
          "block did not reach the relay. Read the relay to see what it holds", 33},
  };
  // clang-format on
  for (const auto& [way, start] : starts)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way) + ", half " + std::to_string(c.refusedHalf) + " refused");
      ShellWorld w(true, "4e");
      TForm1& f = w.f1();
      HoldModbusRtuModule(w.model(), f, 33);
      f.Connect1Click();
      ASSERT_EQ(f.CommsModulePage().speditExtComms_ModbusRTU_Address.Value(), 33);
      f.CommsModulePage().speditExtComms_ModbusRTU_Address.SetValue(17);
      w.model().Misbehave.RefusedBlockHalf = c.refusedHalf;
      w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
      start(w);
      EXPECT_FALSE(w.prog().Visible());
      EXPECT_EQ(f.StatusBar1.PanelText(2), c.news);
      EXPECT_EQ(w.model().CommsBlock[1], c.addressHeld);
    }
}
