// The system timer's own work: the polls it queues by page and mode, and the gating of the relay
// buttons by the link and access state.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "pages/AnalyserPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/EventPage.h"
#include "pages/StatisticsPage.h"
#include "support/ShellWorld.h"
#include "support/RelayRevision.h"

extern bool CalibLocked;

using namespace wire;

namespace {

TEST(Sequencer, PollsByPageAndMode) {
  struct Case {
    const char* name;
    const char* revision;
    bool clockEdit = false;
    bool statsEdit = false;
    int protocol = 0;
    bool spectrum = false;
    int phase = 0;
    bool simulating = false;
    std::vector<int> polls;
  };
  // clang-format off
  const Case cases[] = {
      {.name = "plain", .revision = "Rev 3b", .polls = {1, 2, 5, 7, 14}},
      {.name = "clock page editing", .revision = "Rev 3b", .clockEdit = true, .polls = {1, 2, 7, 14}},
      {.name = "statistics editing", .revision = "Rev 3b", .statsEdit = true, .polls = {1, 2, 5, 14}},
      {.name = "extended", .revision = "Rev 4e", .polls = {1, 2, 5, 7, 41}},
      {.name = "extended, CANbus", .revision = "Rev 4e", .protocol = 3, .polls = {1, 2, 5, 7, 14}},
      {.name = "Rev 00 is not extended", .revision = "Rev 00", .polls = {1, 2, 5, 7, 14}},
      {.name = "spectrum, white phase", .revision = "Rev 3b", .spectrum = true, .phase = 1, .polls = {1, 2, 5, 7, 14, 19}},
      {.name = "spectrum, blue phase", .revision = "Rev 3b", .spectrum = true, .phase = 2, .polls = {1, 2, 5, 7, 14, 20}},
      {.name = "spectrum, no phase", .revision = "Rev 3b", .spectrum = true, .phase = -1, .polls = {1, 2, 5, 7, 14}},
      {.name = "simulating", .revision = "Rev 3b", .simulating = true, .polls = {1, 2, 5, 7, 14, 32}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test relay answers each poll, of the case's revision, so that every request queued is
    // asked in turn: the polls of the first tick, in order, then the first again, queued anew.
    ShellWorld w(true, std::string(c.revision).substr(4));
    TForm1& f = w.f1();
    SetRelayRevision(f, c.revision);
    f.Relay.ClockChangeFlag = c.clockEdit;
    f.Relay.StatsChangeFlag = c.statsEdit;
    f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(c.protocol);
    if (c.spectrum) f.PageControl1.SetActivePage(&f.tsSpectrum);
    f.AnalyserPage().cbI_Selector.SetItemIndex(c.phase);
    f.SimFlag = c.simulating;
    w.OpenIdle();
    const size_t asked = c.polls.size() + 1;
    ASSERT_TRUE(w.hb.RunUntil([&] { return w.line.written.size() >= asked; }, 5000));
    std::vector<int> polls = c.polls;
    polls.push_back(c.polls.front());
    std::vector<int> written;
    for (size_t i = 0; i < asked; ++i) written.push_back(RequestOfMessage(w.line.written[i]));
    EXPECT_EQ(written, polls);
  }
}

TEST(Sequencer, GatesTheRelayButtons) {
  // clang-format off
  const std::vector<std::string> unlocked = {
      "SButWriteSetToRelay", "bTC_ResetAct", "bTxSettings", "bTxLogicControl", "bTxStarterConfigToRL", "pbUserName",
      "bTxStatistics", "bCommSettings", "Button1", "Button5", "bFaultHistClr", "bThermalCapReset",
      "btTxBluetooth"};
  const std::vector<std::string> calibration = {"bTxCalibration", "bRelayID", "bClrEventRecs"};
  const std::vector<std::string> always = {
      "bRelayResetAct", "bResetRelay", "bReadSetFromRelay", "bRxControlLogic", "bRxStarterConfigFromRL", "bRTC_Setting",
      "bFaultUpDate", "bSimTestStart", "Button6", "bRxCalibration", "bCalbLock", "bRxRelayID"};
  const std::vector<std::string> eventIdle = {"bEventRecDownLoad", "bQuickEventUpload"};
  const std::vector<std::string> eventRunning = {"bStopEventDownLoad"};
  const std::vector<std::string> neverTouched = {"Button2", "btRxBluetooth",
                                                 "btRxUserName", "btRxCommsData", "SButOpenFile", "SButSaveToFile",
                                                 "SButPrintSet"};
  struct Case {
    const char* name;
    bool open, frontendLocked, calibLocked, eventRunning;
  };
  // clang-format on
  // clang-format off
  const Case cases[] = {
      {"closed", false, false, false, false},
      {"open, all unlocked", true, false, false, false},
      {"open, front end locked", true, true, false, true},
      {"open, calibration locked", true, false, true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(false);
    TForm1& f = w.f1();
    f.FrontendLocked = c.frontendLocked;
    CalibLocked = c.calibLocked;
    f.EventPage().iLedEventMessage.SetActive(c.eventRunning);
    f.EventFileClose = [](bool) { return std::string(); };
    if (c.open) w.OpenIdle();
    w.hb.RunFor(100);
    auto check = [&](const std::vector<std::string>& names, bool on) {
      for (const std::string& n : names) {
        TControl* ctl = f.FindControl(n);
        ASSERT_NE(ctl, nullptr) << n;
        EXPECT_EQ(ctl->Enabled(), on) << n;
      }
    };
    check(unlocked, c.open && !c.frontendLocked);
    check(calibration, c.open && !c.calibLocked);
    check(always, c.open);
    check(eventIdle, c.open && !c.eventRunning);
    check(eventRunning, c.open && c.eventRunning);
    check(neverTouched, true);
    EXPECT_EQ(f.SButComSetup.Enabled(), !c.open);
    EXPECT_EQ(f.SBOpenComPort.Enabled(), !c.open);
    EXPECT_EQ(f.SButClosePort.Enabled(), c.open);
    EXPECT_EQ(f.SButReadSetFrmRelay.Enabled(), c.open);
    EXPECT_EQ(f.Communication1.Enabled(), !c.open);
    // A tool button's command in the menu is enabled as the button is, its shortcut with it.
    const std::pair<const char*, const char*> twins[] = {
        {"SButOpenFile", "ImportMMIFile1"},          {"SButSaveToFile", "ExportNCSettings1"},
        {"SButPrintSet", "miPrintCalSet"},           {"SButComSetup", "Communication1"},
        {"SButReadSetFrmRelay", "miReadSetFrmRelay"}, {"SButWriteSetToRelay", "miWriteSetToRelay"}};
    for (const auto& [button, item] : twins)
      EXPECT_EQ(f.FindControl(item)->Enabled(), f.FindControl(button)->Enabled()) << item;
    if (!c.open || c.frontendLocked) {
      EXPECT_FALSE(f.MainMenu.UserShortCut("F8"));
    }
    if (!c.open) {
      EXPECT_FALSE(f.MainMenu.UserShortCut("F7"));
    }
  }
  CalibLocked = true;
}

TEST(Sequencer, LinkLostDuringAnEventDownloadClosesItsFile) {
  ShellWorld w(false);
  TForm1& f = w.f1();
  const std::string path = MapPath("c:\\sequencer_events.xls");
  f.EventExportFile.Assign(path);
  f.EventExportFile.Rewrite();
  f.EventPage().iLedEventMessage.SetActive(true);
  w.hb.RunFor(200);
  EXPECT_FALSE(f.EventExportFile.IsOpen());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  EXPECT_TRUE(w.hb.boxes.empty());
  std::filesystem::remove(path);
}

}  // namespace

// The two-step clock and statistics writes: the first press only enters edit mode, the second
// writes; the relay then holds the clock and the typed counter, and both pages are on line again.
TEST(SequencerPageWrites, ClockThenStatisticsReachTheRelay) {
  ShellWorld w(true);
  TForm1& f = w.f1();
  w.OpenIdle();
  w.hb.RunFor(1000);
  f.PageControl1.SetActivePage(&f.tsRealTimeClock);
  f.ClockPage().bRTC_Setting.UserClick();
  const size_t sent = w.relay->Model.Messages.size();
  w.hb.RunFor(500);
  f.ClockPage().seYear.SetValue(2031);
  f.ClockPage().seMonth.SetValue(7);
  f.ClockPage().seDate.SetValue(4);
  w.hb.After(8000, [] {
    if (FrmProgress->Visible()) FrmProgress->ProgButButton.UserClick();
  });
  f.ClockPage().bRTC_Setting.UserClick();
  EXPECT_EQ(f.ClockPage().bRTC_Setting.Caption(), "Set the real time clock");
  EXPECT_EQ((std::array<int, 3>{w.relay->Model.Clock[0], w.relay->Model.Clock[1],
                                w.relay->Model.Clock[2]}),
            (std::array<int, 3>{31, 7, 4}));

  f.PageControl1.SetActivePage(&f.tsStatistics);
  f.StatisticsPage().bTxStatistics.UserClick();
  w.hb.RunFor(500);
  f.StatisticsPage().ebTripCntr.UserType("0");
  w.hb.After(8000, [] {
    if (FrmProgress->Visible()) FrmProgress->ProgButButton.UserClick();
  });
  f.StatisticsPage().bTxStatistics.UserClick();
  EXPECT_EQ(w.relay->Model.Field(wire::RecordId::Statistics, 2), "00000");
  EXPECT_EQ(f.StatisticsPage().bTxStatistics.Caption(), "Change relay settings");
  // Each write went out once.
  size_t writes = 0;
  for (size_t i = sent; i < w.relay->Model.Messages.size(); ++i) {
    const std::string& m = w.relay->Model.Messages[i];
    if (m[1] != '?') ++writes;
  }
  EXPECT_EQ(writes, 2u);
}

// A statistics poll queued before the first press may still wait when the second press arms the
// write. Its answer is the relay's record as it still is, not the write's echo: taken as a
// refused echo it would be asked for again and again, with the write stuck behind it.
TEST(SequencerPageWrites, StatisticsWriteBehindAWaitingPoll) {
  ShellWorld w(true);
  TForm1& f = w.f1();
  w.model().SetField(wire::RecordId::Statistics, 2, "00042");
  w.OpenIdle();
  w.hb.RunFor(1000);
  f.PageControl1.SetActivePage(&f.tsStatistics);
  // The poll is out, its answer on its way: both presses and the typing come before it.
  ASSERT_TRUE(w.hb.RunUntil([&] { return w.line.written.back() == "*?T#"; }, 1000));
  f.StatisticsPage().bTxStatistics.UserClick();
  f.StatisticsPage().ebTripCntr.UserType("0");
  w.hb.After(8000, [] {
    if (FrmProgress->Visible()) FrmProgress->ProgButButton.UserClick();
  });
  f.StatisticsPage().bTxStatistics.UserClick();
  EXPECT_EQ(w.model().Field(wire::RecordId::Statistics, 2), "00000");
  EXPECT_EQ(f.StatisticsPage().bTxStatistics.Caption(), "Change relay settings");
  EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(), "Downloading complete");
}
