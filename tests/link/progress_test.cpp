// The progress dialog: closing 2 to 2.5 s after its bar is seen full, the button clearing exactly
// the transfer flags it owns, and an automatic close never reaching a later transfer.
#include <gtest/gtest.h>

#include "pages/ClockPage.h"
#include "pages/StatisticsPage.h"
#include "wire/Requests.h"
#include "support/Answers.h"
#include "support/LinkWorld.h"

using namespace wire;

// The full moments sit on both sides of 500 ms, where a later test says the close is armed, so the
// 2 to 2.5 s bound must hold whatever the phase of the moment the bar fills.
TEST(ProgressDialog, ClosesTwoToTwoAndAHalfSecondsAfterFull) {
  for (int64_t fullAt : {1, 120, 250, 499, 500, 501, 999}) {
    // A fresh world for each moment keeps the virtual clock and any armed close from leaking into
    // the next case.
    LinkWorld w(false);
    TFrmProgress& p = w.prog();
    p.ProgBarDisProg.SetMax(3);
    p.ProgBarDisProg.SetPosition(0);
    w.hb.After(fullAt, [&] { p.ProgBarDisProg.SetPosition(3); });
    // ShowModal runs the virtual clock until the dialog closes, so NowMs read right after it is
    // the moment of closing.
    int result = p.ShowModal();
    int64_t closedAfter = w.hb.NowMs() - fullAt;
    SCOPED_TRACE("full at " + std::to_string(fullAt));
    EXPECT_EQ(result, mrOk);
    EXPECT_GE(closedAfter, 2000);
    EXPECT_LE(closedAfter, 2500);
    EXPECT_FALSE(p.Visible());
    // A close resets the bar to a maximum of 100 and position 0 and disables its timer, so the
    // next showing starts from an empty bar.
    EXPECT_EQ(p.ProgBarDisProg.Max(), 100);
    EXPECT_EQ(p.ProgBarDisProg.Position(), 0);
    EXPECT_FALSE(p.ProgTmrCloseAuto.Enabled());
  }
}

// One step means the bar fills with a single clear, so the dialog must close on its own with no
// click.
TEST(ProgressDialog, ClearWithOneStepClosesByItself) {
  LinkWorld w(false);
  w.Connect();
  w.f1().Relay.ClearFaultRec = true;
  w.f2().QueueRequest(ReqClearFaults);
  TFrmProgress& p = w.prog();
  p.SetCaption("Progress Clearing Faults");
  p.ProgBarDisProg.SetMax(1);
  p.ProgBarDisProg.SetPosition(0);
  EXPECT_EQ(p.ShowModal(), mrOk);
  // The clear request goes out on the link timer's first 10 ms tick, which also fills the bar; the
  // close then comes at most 2.5 s later.
  EXPECT_LE(w.hb.NowMs(), 10 + 2500);
  EXPECT_EQ(p.ProgLabProgDesc.Caption(), "Faults cleared");
}

// A full bar arms the close even when the dialog was never shown; it must only reset the bar, not
// show anything.
TEST(ProgressDialog, AutoCloseWhileHiddenOnlyResetsTheBar) {
  LinkWorld w(false);
  TFrmProgress& p = w.prog();
  p.ProgBarDisProg.SetMax(4);
  p.ProgBarDisProg.SetPosition(4);
  // 2600 ms runs past the 2.5 s bound, so the close has surely fired.
  w.hb.RunFor(2600);
  EXPECT_FALSE(p.Visible());
  EXPECT_EQ(p.ProgBarDisProg.Max(), 100);
  EXPECT_EQ(p.ProgBarDisProg.Position(), 0);
  EXPECT_TRUE(w.hb.boxes.empty());
}

TEST(ProgressDialog, ButtonClearsExactlyItsFlags) {
  LinkWorld w(false);
  TForm1& f = w.f1();
  // Pairs a pointer to a relay flag with whether the button is expected to clear it; a false entry
  // must survive the click.
  struct Flag {
    bool model::RelayState::*flag;
    bool cleared;
  };
  // clang-format off
  const Flag flags[] = {
      {&model::RelayState::UploadAll, true},           {&model::RelayState::UploadDevID, true},
      {&model::RelayState::UploadSettings, true},      {&model::RelayState::UploadCalibration, true},
      {&model::RelayState::UploadExtModSet, true},     {&model::RelayState::UploadDesc, true},
      {&model::RelayState::UploadLogic, true},         {&model::RelayState::UploadStartConf, true},
      {&model::RelayState::UploadComms, true},         {&model::RelayState::UploadCommsExtBlock0, true},
      {&model::RelayState::UploadCommsExtBlock1, true}, {&model::RelayState::UploadBluetooth, true},
      {&model::RelayState::DevIDUploaded, true},       {&model::RelayState::SettingsUploaded, true},
      {&model::RelayState::CalibrationUploaded, true}, {&model::RelayState::ExtModSetUploaded, true},
      {&model::RelayState::DescUploaded, true},        {&model::RelayState::LogicUploaded, true},
      {&model::RelayState::StartConfUploaded, true},   {&model::RelayState::CommsUploaded, true},
      {&model::RelayState::BluetoothUploaded, true},   {&model::RelayState::CommsExtBlock0Uploaded, false},
      {&model::RelayState::CommsExtBlock1Uploaded, false}, {&model::RelayState::MassDownload, true},
      {&model::RelayState::DownloadSetting, true},     {&model::RelayState::DownloadLogic, true},
      {&model::RelayState::DownloadStartConf, true},   {&model::RelayState::DownloadRTC, true},
      {&model::RelayState::DownloadCal, true},         {&model::RelayState::DownloadRelayID, true},
      {&model::RelayState::DownloadDesc, true},        {&model::RelayState::DownloadComm, true},
      {&model::RelayState::DownloadCommExtBlock0, true}, {&model::RelayState::DownloadCommExtBlock1, true},
      {&model::RelayState::DownloadStat, true},        {&model::RelayState::DownloadExtMod, true},
      {&model::RelayState::DownloadBluetooth, true},   {&model::RelayState::SettingDownloaded, true},
      {&model::RelayState::LogicDownloaded, true},     {&model::RelayState::StartConfDownloaded, true},
      {&model::RelayState::RTC_Downloaded, true},      {&model::RelayState::CalDownloaded, true},
      {&model::RelayState::RelayIDDownloaded, true},   {&model::RelayState::DescDownloaded, true},
      {&model::RelayState::CommDownloaded, true},      {&model::RelayState::CommDownloadedExtBlock0, true},
      {&model::RelayState::CommDownloadedExtBlock1, true}, {&model::RelayState::StatDownloaded, true},
      {&model::RelayState::ExtModDownloaded, true},    {&model::RelayState::BluetoothDownloaded, true},
      {&model::RelayState::ClearFaultRec, true},       {&model::RelayState::ClearEventRec, true},
      {&model::RelayState::ClockChangeFlag, true},     {&model::RelayState::StatsChangeFlag, true},
      {&model::RelayState::QuickEventViewFlag, false}, {&model::RelayState::EventMassUploadAct, false},
  };
  // clang-format on
  // The window's own flags, which the button leaves as they are.
  bool TForm1::*const windowFlags[] = {&TForm1::SiteModeActive, &TForm1::FrontendLocked,
                                       &TForm1::SimFlag};
  // Setting every flag first makes a cleared one read false and a kept one read true.
  for (const Flag& fl : flags) f.Relay.*fl.flag = true;
  for (bool TForm1::*fl : windowFlags) f.*fl = true;
  // The clock and statistics pages start in an offline look, so the button's restoring of them
  // shows up.
  f.ClockPage().iLedClockStatus.SetActiveColor(clRed);
  f.ClockPage().iLedClockStatus.SetCaption("Off Line");
  f.ClockPage().bRTC_Setting.SetCaption("Transmit setting to relay");
  f.StatisticsPage().iLedStatsStatus.SetActiveColor(clRed);
  f.StatisticsPage().bTxStatistics.SetCaption("Transmit setting to relay");
  // Two transfer requests and the live values poll are queued; the button must drop only the
  // transfer's two.
  w.f2().QueueRequest(ReqDownloadSetting);
  w.f2().QueueRequest(ReqUploadActual);
  w.f2().QueueRequest(ReqUploadLogic);

  TFrmProgress& p = w.prog();
  // The click comes long before any automatic close could, and ShowModal must return at exactly
  // 100 ms, so the button closes at once.
  w.hb.After(100, [&] { p.ProgButButton.UserClick(); });
  EXPECT_EQ(p.ShowModal(), mrOk);
  EXPECT_EQ(w.hb.NowMs(), 100);
  for (const Flag& fl : flags) {
    // The pointer difference gives the entry's index, which names the failing flag in the message.
    size_t i = &fl - flags;
    EXPECT_EQ(f.Relay.*fl.flag, !fl.cleared) << "flag " << i;
  }
  for (bool TForm1::*fl : windowFlags) EXPECT_TRUE(f.*fl);
  EXPECT_EQ(f.ClockPage().iLedClockStatus.ActiveColor(), clLime);
  EXPECT_EQ(f.ClockPage().iLedClockStatus.Caption(), "On Line");
  EXPECT_EQ(f.ClockPage().bRTC_Setting.Caption(), "Set the real time clock");
  EXPECT_EQ(f.StatisticsPage().iLedStatsStatus.ActiveColor(), clLime);
  EXPECT_EQ(f.StatisticsPage().iLedStatsStatus.Caption(), "On Line");
  EXPECT_EQ(f.StatisticsPage().bTxStatistics.Caption(), "Change relay settings");
  // The transfer's requests leave the queue; the poll stays, alone.
  w.Connect();
  // Only the poll is asked, and nothing follows its answer: the settings download and the logic
  // upload were dropped.
  EXPECT_EQ(w.drive.NextRequest(), ReqUploadActual);
  w.drive.Reply(kActual);
  EXPECT_EQ(w.drive.Next(), "");
}

// A close armed for a finished transfer never closes the next one: the button and a new showing
// both put it away.
TEST(ProgressDialog, PendingAutoCloseDoesNotReachALaterTransfer) {
  // The two ways the first dialog can end before the close armed for it has fired.
  enum class Ending { Button, ClosedFromOutside };
  for (Ending ending : {Ending::Button, Ending::ClosedFromOutside}) {
    LinkWorld w(false);
    TFrmProgress& p = w.prog();
    p.ProgBarDisProg.SetMax(1);
    // A full bar at the first showing arms the close at once.
    p.ProgBarDisProg.SetPosition(1);  // the first transfer is complete
    w.hb.After(600, [&] {             // the close is armed at 500; the first dialog ends at 600
      if (ending == Ending::Button)
        p.ProgButButton.UserClick();
      else
        p.Close();
    });
    p.ShowModal();
    EXPECT_EQ(w.hb.NowMs(), 600);
    // The next transfer starts at once and runs for 5 s.
    p.ProgBarDisProg.SetMax(5);
    p.ProgBarDisProg.SetPosition(0);
    bool openAt3s = false;
    // 2400 ms after the second showing starts at 600 is 3000 ms, past the moment a leftover close
    // from the first transfer could still fire.
    w.hb.After(2400, [&] { openAt3s = p.Visible(); });  // past the old deadline of 2500
    w.hb.After(5000, [&] { p.ProgBarDisProg.SetPosition(5); });
    int64_t start = w.hb.NowMs();
    EXPECT_EQ(p.ShowModal(), mrOk);
    EXPECT_TRUE(openAt3s);
    // The close is timed from this transfer's bar filling at 5000 ms, so it cannot come less than
    // 2000 ms after that.
    EXPECT_GE(w.hb.NowMs() - start, 5000 + 2000);
  }
}
