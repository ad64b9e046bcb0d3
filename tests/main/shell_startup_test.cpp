// The main window's frame: what creating and showing it set up (before any other window exists),
// its menu and tool bar, the page change preparation and the activity bar.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>

#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/FaultPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "platform/ui/Canvas.h"
#include "support/ShellWorld.h"

namespace {

// Only the main window, as at the moment start-up shows it.
struct MainWindowAlone {
  // The backend is declared before the application so that it is already built when `app` is given
  // its address; members are initialized in declaration order.
  HeadlessBackend hb;
  TApplication app{&hb};
  // The password file is set before the form is created, because creation decides the front-end
  // lock from it: in the cases below only a non-empty first line locks.
  explicit MainWindowAlone(const std::optional<std::vector<std::string>>& passwords) {
    SetPasswordFile(passwords);
    app.CreateForm(Form1);
  }
  // Clears the global window pointer so that a later case or test does not reach this window
  // through it.
  ~MainWindowAlone() { Form1 = nullptr; }
};

// Four password files are tried: none, an empty first line, an empty file and one password. Only
// "secret" locks. In every case the second window, the variable table and the progress window must
// still be null, so that creating and showing the main window depends on none of them.
TEST(ShellStartUp, CreateAndShowRunBeforeTheOtherWindowsExist) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::string>> file;
    bool locked;
  };
  // clang-format off
  const Case cases[] = {
      {"no password file", std::nullopt, false},
      {"empty first line", std::vector<std::string>{"", "later"}, false},
      {"empty file", std::vector<std::string>{}, false},
      {"a password", std::vector<std::string>{"secret"}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own backend, application and window, and they end with the loop body;
    // no case sees another's form.
    MainWindowAlone w(c.file);
    ASSERT_EQ(Form2, nullptr);
    ASSERT_EQ(FormVariableTable, nullptr);
    ASSERT_EQ(FrmProgress, nullptr);
    TForm1& f = *Form1;
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.FrontendLocked, c.locked);
    EXPECT_FALSE(f.SiteModeActive);
    // Start-up leaves the actual values page in front and the relay model on its first entry,
    // which reads "005".
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.tsActual);
    EXPECT_EQ(f.CalibrationPage().cbRelayModel.ItemIndex(), 0);
    EXPECT_EQ(f.CalibrationPage().cbRelayModel.Text(), "005");
    EXPECT_EQ(f.CalibrationPage().cbFreqSelector.Text(), "50Hz");
    // Grid captions of creation and of showing.
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigBits.Cell(0, 0), "Bit");
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigBits.Cell(2, 0), "Config Bits 1");
    // Row captions run "00" to "15" in rows 1 to 16, so row 16 is the last of the sixteen bits.
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigBits.Cell(0, 1), "00");
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigBits.Cell(0, 16), "15");
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigBits.Cell(1, 16), "Zero('0')");
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigBits.ColWidths,
              (std::vector<int>{25, 215, 215}));
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigWords.Cell(0, 0), "Word 00");
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigWords.Cell(0, 19), "Word 19");
    EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigWords.Cell(1, 7), "Status word");
    EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(0, 0), " Grp");
    EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(4, 0), " Fault Description");
    EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(8, 0), " Brkr Clr");
    EXPECT_EQ(f.AnalyserPage().sgCurrentLevels.Cell(0, 0), "      Fx");
    EXPECT_EQ(f.AnalyserPage().sgCurrentLevels.Cell(1, 0), "    Ix %");
    EXPECT_EQ(f.StarterPage().sgStartup_TC_Req.Cell(0, 0), "0");
    EXPECT_EQ(f.StarterPage().sgStartup_TC_Req.Cell(0, 9), "9");
    // Nothing has ticked.
    EXPECT_EQ(w.hb.NowMs(), 0);
    EXPECT_TRUE(w.hb.boxes.empty());
  }
}

TEST(ShellStartUp, MenuToolBarAndStatusBar) {
  ShellWorld w(false);
  TForm1& f = w.f1();
  EXPECT_EQ(f.Menu, &f.MainMenu);
  struct Item {
    TMenuItem* item;
    const char* caption;
    const char* shortcut;
    // Every item listed keeps the default, so each is expected to have a click handler and none is
    // checked for being greyed.
    bool built = true;  // a command not built yet is greyed and runs nothing
  };
  // clang-format off
  const Item items[] = {
      {&f.ImportMMIFile1, "&Open disc file to read settings", "F1"},
      {&f.ExportNCSettings1, "&Save settings in disc file", "F2"},
      {&f.VerifySettings, "&Verify relay setting with file setting", ""},
      {&f.UserpasswordSetup, "&User password setup", ""},
      {&f.Frm1MMenUnlockFrontend, "U&nlock Frontend", ""},
      {&f.MMenSiteModePsw, "Site &Mode", ""},
      {&f.miPrinterSetup, "Printer se&tup", "Ctrl+P"},
      {&f.miPrintCalSet, "&Print calibration and settings", ""},
      {&f.Exit1, "E&xit", "F12"},
      {&f.Communication1, "Communica&tion", "F5"},
      {&f.Connect1, "&Connect", "F6"},
      {&f.miReadSetFrmRelay, "&Read settings from relay", "F7"},
      {&f.miWriteSetToRelay, "&Download Selection", "F8"},
  };
  // clang-format on
  for (const Item& i : items) {
    SCOPED_TRACE(i.item->Name());
    EXPECT_EQ(i.item->Caption(), i.caption);
    EXPECT_EQ(i.item->ShortCut, i.shortcut);
    // Converting `OnClick` to bool tests only whether a handler is set, not what it does.
    EXPECT_EQ(static_cast<bool>(i.item->OnClick), i.built);
    if (!i.built) {
      EXPECT_FALSE(i.item->Enabled());
    }
  }
  EXPECT_EQ(f.File1.Caption(), "&File");
  EXPECT_EQ(f.Options1.Caption(), "&Options");
  // The menu bar keeps its first three in place; the relay transfers follow them.
  std::vector<std::string> bar;
  // Only top-level captions are collected here; the sub-items are checked menu by menu below.
  for (TControl* c : f.MainMenu.Children()) bar.push_back(c->Caption());
  EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Options", "&Connect", "&Relay"}));
  // The file menu in order, with its separators.
  std::vector<std::string> file;
  for (TControl* c : f.File1.Children()) file.push_back(c->Caption());
  EXPECT_EQ(file, (std::vector<std::string>{
                      "&Open disc file to read settings", "&Save settings in disc file",
                      "&Verify relay setting with file setting", "-", "&User password setup",
                      "U&nlock Frontend", "Site &Mode", "-", "Printer se&tup",
                      "&Print calibration and settings", "-", "E&xit"}));
  // A keyboard reaches every menu and item by its access letter (Alt+F, then "S" saves): each
  // has one, unique in its menu.
  for (const TControl* menu : {static_cast<const TControl*>(&f.MainMenu),
                               static_cast<const TControl*>(&f.File1),
                               static_cast<const TControl*>(&f.Options1),
                               static_cast<const TControl*>(&f.Relay1)}) {
    // The letter set is fresh for each menu, so the same access letter may appear in two different
    // menus but not twice in one.
    std::set<char> letters;
    for (const TControl* c : menu->Children()) {
      const std::string& caption = c->Caption();
      if (caption == "-") continue;
      // Only the first '&' counts. For "Printer se&tup" the letter is 't', and the assert requires
      // a character after it.
      const size_t amp = caption.find('&');
      ASSERT_TRUE(amp != std::string::npos && amp + 1 < caption.size()) << c->Name();
      // Letters are lowered before they are compared, so "&Save" and "&settings" would clash on
      // 's'.
      EXPECT_TRUE(letters.insert(static_cast<char>(std::tolower(caption[amp + 1]))).second)
          << c->Name() << " shares its letter " << caption[amp + 1];
    }
  }

  // No two items share a shortcut.
  std::set<std::string> keys;
  // The lambda is held in a std::function so that it can call itself. It walks the whole menu tree
  // depth-first, and every child is treated as a menu item.
  std::function<void(const TControl&)> collect = [&](const TControl& menu) {
    for (const TControl* c : menu.Children()) {
      const auto* item = static_cast<const TMenuItem*>(c);
      if (!item->ShortCut.empty()) {
        // One set serves the whole tree, so a shortcut repeated in two different menus also fails
        // here.
        EXPECT_TRUE(keys.insert(item->ShortCut).second) << c->Name();
      }
      collect(*c);
    }
  };
  collect(f.MainMenu);

  std::vector<std::string> tools;
  // Each tool button is recorded as its name plus '+' or '-' for its enabled state. With no link
  // yet, closing, reading and writing are off and the rest are on.
  for (TControl* c : f.ToolBar1.Children()) tools.push_back(c->Name() + (c->Enabled() ? "+" : "-"));
  EXPECT_EQ(tools, (std::vector<std::string>{"SButOpenFile+", "SButSaveToFile+", "SButPrintSet+",
                                             "SButComSetup+", "SBOpenComPort+", "SButClosePort-",
                                             "SButReadSetFrmRelay-", "SButWriteSetToRelay-"}));
  EXPECT_FALSE(f.Frm1MMenUnlockFrontend.Enabled());

  // Panel 1 is drawn by the form itself (the activity bar below); panels 0 and 2 have fixed
  // widths.
  ASSERT_EQ(f.StatusBar1.Panels.size(), 3u);
  EXPECT_EQ(f.StatusBar1.Panels[0].Width, 100);
  EXPECT_TRUE(f.StatusBar1.Panels[1].OwnerDraw);
  EXPECT_EQ(f.StatusBar1.Panels[2].Width, 50);
  EXPECT_EQ(f.StatusBar1.PanelText(0), "");
}

// The state shown comes from the timer, not from creation: the check for the unlock item is
// repeated after another 100 ms tick, once the lock flag has been flipped by hand.
TEST(ShellStartUp, FirstTicksShowTheDisconnectedState) {
  ShellWorld w(false);
  TForm1& f = w.f1();
  w.hb.RunFor(100);
  EXPECT_EQ(f.StatisticsPage().bTxStatistics.Caption(), "Change relay settings");
  EXPECT_TRUE(f.Communication1.Enabled());
  EXPECT_FALSE(f.SButClosePort.Enabled());
  EXPECT_FALSE(f.ActualPage().bRelayResetAct.Enabled());
  // The front end starts unlocked (no password file), so the menu item to unlock it is off.
  EXPECT_FALSE(f.Frm1MMenUnlockFrontend.Enabled());
  f.FrontendLocked = true;
  w.hb.RunFor(100);
  EXPECT_TRUE(f.Frm1MMenUnlockFrontend.Enabled());
}

// A canvas that records the rectangles filled.
struct RecordingCanvas : TCanvas {
  // The text metrics are fixed at 10 so that the drawn rectangles do not depend on any font.
  std::vector<TRect> fills;
  void TextOut(int, int, const std::string&) override {}
  void FillRect(const TRect& r) override { fills.push_back(r); }
  int TextHeight(const std::string&) override { return 10; }
  int TextWidth(const std::string&) override { return 10; }
};

// The width grows 10 for each 100 ms tick up to 100, then wraps to 0: eleven states, 0 to 100.
// Thirteen ticks therefore end at 20.
TEST(ShellActivityBar, GrowsInElevenStatesAndStandsStillWithoutTheLink) {
  ShellWorld w(false);
  TForm1& f = w.f1();
  w.OpenIdle();
  std::vector<int> widths;
  for (int i = 0; i < 13; ++i) {
    w.hb.RunFor(100);
    widths.push_back(f.ActivityWidth);
  }
  EXPECT_EQ(widths, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10, 20}));

  RecordingCanvas canvas;
  // Drawing panel 1 gives two fills, and the second starts 10 to the right of the panel's left
  // edge at the same top. Panel 0 is not drawn at all, as checked next.
  f.StatusBar1DrawPanel(canvas, 1, TRect{100, 2, 200, 20});
  ASSERT_EQ(canvas.fills.size(), 2u);
  EXPECT_EQ(canvas.fills[1].Left, 110);
  EXPECT_EQ(canvas.fills[1].Top, 2);
  canvas.fills.clear();
  f.StatusBar1DrawPanel(canvas, 0, TRect{0, 2, 100, 20});
  EXPECT_TRUE(canvas.fills.empty());

  // Stopping the second window's watchdog and closing it drops the link. Five more ticks leave the
  // width at 20, its value before, so the bar only moves while connected.
  w.f2().StopWatchdog();
  w.f2().Close();
  w.hb.RunFor(500);
  EXPECT_EQ(f.ActivityWidth, 20);
}

TEST(ShellPageChange, PreparesPagesOnlyWhileConnected) {
  ShellWorld w(false);
  TForm1& f = w.f1();
  // Before any link, a tab change leaves the spectrum grid empty and the phase selector at -1,
  // even though the frequency selector is set.
  f.CalibrationPage().cbFreqSelector.SetItemIndex(1);
  f.AnalyserPage().cbI_Selector.SetItemIndex(-1);
  f.PageControl1.UserSelectTab(&f.tsSpectrum);
  EXPECT_EQ(f.AnalyserPage().sgCurrentLevels.Cell(0, 2), "");
  EXPECT_EQ(f.AnalyserPage().cbI_Selector.ItemIndex(), -1);

  w.OpenIdle();
  // The actual page is selected first so that choosing the spectrum page again is a real change.
  // Once connected, that change fills the rows: frequency index 1 gives 60 Hz steps (f9 is 540 Hz)
  // and sets the phase to 0.
  f.PageControl1.UserSelectTab(&f.tsActual);
  f.PageControl1.UserSelectTab(&f.tsSpectrum);
  EXPECT_EQ(f.AnalyserPage().sgCurrentLevels.Cell(0, 1), " f0   (0Hz)");
  EXPECT_EQ(f.AnalyserPage().sgCurrentLevels.Cell(0, 2), " f1  (60Hz)");
  EXPECT_EQ(f.AnalyserPage().sgCurrentLevels.Cell(0, 10), " f9 (540Hz)");
  EXPECT_EQ(f.AnalyserPage().cbI_Selector.ItemIndex(), 0);
  // Frequency index 0 switches the rows to 50 Hz steps, so f2 reads 100 Hz after the next change
  // to the page.
  f.CalibrationPage().cbFreqSelector.SetItemIndex(0);
  f.PageControl1.UserSelectTab(&f.tsActual);
  f.PageControl1.UserSelectTab(&f.tsSpectrum);
  EXPECT_EQ(f.AnalyserPage().sgCurrentLevels.Cell(0, 3), " f2 (100Hz)");

  // The clock page ends its edit mode; the statistics page lights its lamp and keeps its mode.
  f.ClockPage().TxRTC_Click();
  // Both clicks enter edit mode directly. Entering the clock page then clears the clock flag and
  // shows the page on line, while the statistics flag survives its own page's entry.
  f.StatisticsPage().bTxStatisticsClick();
  ASSERT_TRUE(f.Relay.ClockChangeFlag);
  f.PageControl1.UserSelectTab(&f.tsRealTimeClock);
  EXPECT_FALSE(f.Relay.ClockChangeFlag);
  EXPECT_EQ(f.ClockPage().iLedClockStatus.Caption(), "On Line");
  EXPECT_EQ(f.ClockPage().iLedClockStatus.ActiveColor(), clLime);
  EXPECT_EQ(f.ClockPage().bRTC_Setting.Caption(), "Set the real time clock");
  EXPECT_GT(f.ClockPage().mcCalendar.Date(), 40000);
  f.PageControl1.UserSelectTab(&f.tsStatistics);
  EXPECT_TRUE(f.StatisticsPage().iLedStatsStatus.Active());
  EXPECT_TRUE(f.Relay.StatsChangeFlag);

  // The earth-leakage delay shows for the instantaneous definite-time characteristic only.
  auto* selector = dynamic_cast<TComboBox*>(f.FindControl("cbEL_Selector"));
  TControl* delay = f.FindControl("seEL_TripDelay");
  ASSERT_TRUE(selector && delay);
  selector->SetItems({"Inst", "IDMT"});
  selector->SetItemIndex(1);
  f.PageControl1.UserSelectTab(&f.tsSettings);
  EXPECT_FALSE(delay->Visible());
  EXPECT_FALSE(f.FindControl("Label104")->Visible());
  selector->SetItemIndex(0);
  f.PageControl1.UserSelectTab(&f.tsActual);
  f.PageControl1.UserSelectTab(&f.tsSettings);
  EXPECT_TRUE(delay->Visible());
  EXPECT_TRUE(f.FindControl("Label106")->Visible());
}

TEST(ShellCommands, ExitAndCommsSetupAndPrinterSetup) {
  ShellWorld w(false);
  TForm1& f = w.f1();
  // Comms setup: shown modally; its "Ok" ends it.
  w.hb.After(50, [&] { w.commsSetup().bCommSettingOk.UserClick(); });
  w.hb.After(10, [&] { EXPECT_TRUE(w.commsSetup().IsModal()); });
  f.MainMenu.UserShortCut("F5");
  EXPECT_FALSE(w.commsSetup().Visible());
  // The printer setup is recorded by the backend as a single dialog of its kind, with nothing
  // shown by the form.
  f.miPrinterSetup.UserClick();
  ASSERT_EQ(w.hb.dialogs.size(), 1u);
  EXPECT_EQ(w.hb.dialogs[0].kind, DialogKind::PrinterSetup);
  f.CalibrationPage().BtVarTable.UserClick();
  EXPECT_TRUE(FormVariableTable->Visible());
  EXPECT_FALSE(FormVariableTable->IsModal());
  // Exit both hides the window and marks the application terminated.
  f.Exit1.UserClick();
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(w.app.Terminated());
}

}  // namespace

// Each file dialog as its command asks for it: title, filter, extension, starting folder and
// whether a save asks before it overwrites. Set up in four layers by one call each, where a title
// and a filter passed in each other's place would still build.
TEST(ShellStartUp, EveryFileDialogIsSetUpForItsCommand) {
  // Built with no password file and no other windows, so only what the main form's creation set up
  // is checked.
  MainWindowAlone w(std::nullopt);
  const TForm1& f = *Form1;
  struct Case {
    // Held by reference, so each of the form's own dialogs is read in place.
    const TOpenDialog& d;
    const char* name;
    const char* title;
    const char* filter;
    const char* ext;
    const char* dir;
    bool asksBeforeOverwrite;
  };
  // clang-format off
  const Case cases[] = {
      {f.SaveDialogSettings, "SaveDialogSettings", "Save settings in disc file", "Settings|*.set", "set", "c:\\", true},
      {f.OpenDialogSettings, "OpenDialogSettings", "Open disc file to read settings", "Setting|*.set", "set", "c:\\", false},
      {f.SaveDialogFaults, "SaveDialogFaults", "Save fault records to disk", "Faults|*.xls", "xls", "c:\\", true},
      {f.SaveDialogEvents, "SaveDialogEvents", "Save event records to disk", "Events|*.xls", "xls", "c:\\", true},
      {f.SaveDialogSimSeq, "SaveDialogSimSeq", "Save simulation sequences in disc file", "Simulation|*.sim", "sim", "", true},
      {f.OpenDialogSimSeq, "OpenDialogSimSeq", "Open simulation state sequence in disc file", "Simulation|*.sim", "sim", "", false},
      {f.CalibrationPage().SaveDialogCalb, "SaveDialogCalb", "Save calibration data on disk", "Calibration|*.cal", "cal", "c:\\", true},
      {f.CalibrationPage().OpenDialogCalb, "OpenDialogCalb", "Open disc file to read calibration data", "Calibration|*.cal", "cal", "c:\\", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TOpenDialog& d = c.d;
    EXPECT_EQ(d.Name, c.name);
    EXPECT_EQ(d.Title, c.title);
    EXPECT_EQ(d.Filter, c.filter);
    EXPECT_EQ(d.DefaultExt, c.ext);
    EXPECT_EQ(d.InitialDir, c.dir);
    EXPECT_EQ(d.OverwritePrompt, c.asksBeforeOverwrite);
  }
}
