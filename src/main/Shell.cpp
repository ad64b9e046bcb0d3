// The frame of the main window: menu, tool bar, status bar, what creating, showing and closing the
// window set up, and the work done when the user selects another page.
#include <algorithm>

#include "editors/LegacyLines.h"
#include "editors/SettingsEditors.h"
#include "link/CommSetup.h"
#include "link/RelayLink.h"
#include "main/Access.h"
#include "main/LiveRecords.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/EventPage.h"
#include "pages/ExtModulePage.h"
#include "pages/FaultPage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Canvas.h"
#include "reader/SettingsReader.h"
#include "report/SettingsReport.h"
#include "vartable/UnitVarTable.h"
#include "wire/Selections.h"

namespace {

using Handler = void (TForm1::*)();

// The commands of the pages' buttons: the transfers, the record reads and exports, each the
// handler of its page (the Communication Module page's Button1 and Button2 run the statistics
// page's comms write and read). They are bound once every area of the window has set up its page;
// a button already bound by its page keeps its own handler. A write takes the editors' values (see
// Guarded below).
struct CommandButton {
  FieldOf<TButton> button;
  HandlerOf handler;
  bool takesEditorValues;
};
// clang-format off
constexpr CommandButton kCommandButtons[] = {
    {&ControlAt<&TSettingsPage::bReadSetFromRelay>, &Run<&TSettingsPage::bReadSetFromRelayClick>, false},
    {&ControlAt<&TCalibrationPage::bRxCalibration>, &Run<&TCalibrationPage::bRxCalibrationClick>, false},
    {&ControlAt<&TCalibrationPage::bRxRelayID>, &Run<&TCalibrationPage::bRxRelayIDClick>, false},
    {&ControlAt<&TStatisticsPage::btRxUserName>, &Run<&TStatisticsPage::btRxUserNameClick>, false},
    {&ControlAt<&TStatisticsPage::btRxCommsData>, &Run<&TStatisticsPage::btRxCommsDataClick>, false},
    {&ControlAt<&TCommsModulePage::Button2>, &Run<&TStatisticsPage::btRxCommsDataClick>, false},
    {&ControlAt<&TStatisticsPage::btRxBluetooth>, &Run<&TStatisticsPage::btRxBluetoothClick>, false},
    {&ControlAt<&TExtModulePage::Button6>, &Run<&TExtModulePage::Button6Click>, false},
    {&ControlAt<&TLogicPage::bRxControlLogic>, &Run<&TLogicPage::bRxControlLogicClick>, false},
    {&ControlAt<&TStarterPage::bRxStarterConfigFromRL>, &Run<&TStarterPage::bRxStarterConfigFromRLClick>, false},
    {&ControlAt<&TCalibrationPage::bTxCalibration>, &Run<&TCalibrationPage::bTxCalibrationClick>, true},
    {&ControlAt<&TCalibrationPage::bRelayID>, &Run<&TCalibrationPage::bRelayIDClick>, true},
    {&ControlAt<&TStatisticsPage::pbUserName>, &Run<&TStatisticsPage::pbUserNameClick>, true},
    {&ControlAt<&TStatisticsPage::bCommSettings>, &Run<&TStatisticsPage::bCommSettingsClick>, true},
    {&ControlAt<&TCommsModulePage::Button1>, &Run<&TStatisticsPage::bCommSettingsClick>, true},
    {&ControlAt<&TStatisticsPage::btTxBluetooth>, &Run<&TStatisticsPage::btTxBluetoothClick>, true},
    {&ControlAt<&TExtModulePage::Button5>, &Run<&TExtModulePage::Button5Click>, true},
    {&ControlAt<&TLogicPage::bTxLogicControl>, &Run<&TLogicPage::bTxLogicControlClick>, true},
    {&ControlAt<&TStarterPage::bTxStarterConfigToRL>, &Run<&TStarterPage::bTxStarterConfigToRLClick>, true},
    {&ControlAt<&TClockPage::bRTC_Setting>, &Run<&TClockPage::TxRTC_Click>, true},
    {&ControlAt<&TStatisticsPage::bTxStatistics>, &Run<&TStatisticsPage::bTxStatisticsClick>, true},
    {&ControlAt<&TFaultPage::bFaultHistClr>, &Run<&TFaultPage::ClrFaultHistClick>, false},
    {&ControlAt<&TCalibrationPage::bClrEventRecs>, &Run<&TCalibrationPage::bClrEventRecsClick>, false},
    {&ControlAt<&TActualPage::bRelayResetAct>, &Run<&TActualPage::bRelayResetActClick>, false},
    {&ControlAt<&TActualPage::bTC_ResetAct>, &Run<&TActualPage::bTC_ResetActClick>, false},
    {&ControlAt<&TCalibrationPage::BtVarTable>, &Run<&TCalibrationPage::BtVarTableClick>, false},
    {&ControlAt<&TSettingsPage::bTxSettings>, &Run<&TSettingsPage::bTxSettingsClick>, true},
    {&ControlAt<&TFaultPage::bFaultUpDate>, &Run<&TFaultPage::FaultUpdateReq>, false},
    {&ControlAt<&TFaultPage::bSaveFaultRecs>, &Run<&TFaultPage::bSaveFaultRecsClick>, false},
    {&ControlAt<&TEventPage::bEventRecDownLoad>, &Run<&TEventPage::bEventRecDownLoadClick>, false},
    {&ControlAt<&TEventPage::bQuickEventUpload>, &Run<&TEventPage::bQuickEventUploadClick>, false},
};
// clang-format on

// The pages' reads and the records each brings into the editors (the settings read brings the
// calibration with it): a read over work on neither the relay nor a file asks first.
constexpr uint64_t Rec(wire::RecordId id) { return uint64_t{1} << static_cast<int>(id); }
struct PageRead {
  HandlerOf handler;
  uint64_t records;
};
// clang-format off
constexpr PageRead kPageReads[] = {
    {&Run<&TSettingsPage::bReadSetFromRelayClick>, Rec(wire::RecordId::Settings) | Rec(wire::RecordId::Calibration)},
    {&Run<&TCalibrationPage::bRxCalibrationClick>, Rec(wire::RecordId::Calibration)},
    {&Run<&TCalibrationPage::bRxRelayIDClick>, Rec(wire::RecordId::Identity)},
    {&Run<&TStatisticsPage::btRxUserNameClick>, Rec(wire::RecordId::Desc)},
    {&Run<&TStatisticsPage::btRxCommsDataClick>, Rec(wire::RecordId::Comms)},
    {&Run<&TStatisticsPage::btRxBluetoothClick>, Rec(wire::RecordId::Bluetooth)},
    {&Run<&TExtModulePage::Button6Click>, Rec(wire::RecordId::ExtMod)},
    {&Run<&TLogicPage::bRxControlLogicClick>, Rec(wire::RecordId::Logic)},
    {&Run<&TStarterPage::bRxStarterConfigFromRLClick>, Rec(wire::RecordId::StartConf)},
};
// clang-format on

model::UnsentWork::Records RecordsReadBy(HandlerOf handler) {
  for (const PageRead& r : kPageReads)
    if (r.handler == handler) return model::UnsentWork::Records(r.records);
  return {};
}

// Menu items and tool buttons with their handlers.
struct MenuCommand {
  TMenuItem TForm1::*item;
  Handler handler;
};
// clang-format off
constexpr MenuCommand kMenuCommands[] = {
    {&TForm1::ImportMMIFile1, &TForm1::ImportMMIFile1Click},
    {&TForm1::ExportNCSettings1, &TForm1::ExportNCSettings1Click},
    {&TForm1::VerifySettings, &TForm1::VerifySettingsClick},
    {&TForm1::UserpasswordSetup, &TForm1::UserpasswordSetupClick},
    {&TForm1::Frm1MMenUnlockFrontend, &TForm1::Frm1MMenUnlockFrontendClick},
    {&TForm1::MMenSiteModePsw, &TForm1::MMenSiteModePswClick},
    {&TForm1::miPrinterSetup, &TForm1::miPrintSetUpClick},
    {&TForm1::miPrintCalSet, &TForm1::miPrintCalSetClick},
    {&TForm1::Exit1, &TForm1::Exit1Click},
    {&TForm1::Communication1, &TForm1::Communication1Click},
    {&TForm1::Connect1, &TForm1::Connect1Click},
    {&TForm1::miReadSetFrmRelay, &TForm1::SButReadSetFrmRelayClick},
    {&TForm1::miWriteSetToRelay, &TForm1::SButWriteSetToRelayClick},
};
// clang-format on

// Every tool button's command is a menu item too, enabled exactly as the button (one state); the
// connect and disconnect buttons share the one item whose caption says which it does.
// A tool button shows a picture only: its hint (its tool tip, and what a screen reader calls it)
// says what it does, in the words of the menu command it stands for.
struct ToolCommand {
  TToolButton TForm1::*button;
  Handler handler;
  bool enabledAtStart;
  const char* hint;          // the tool tip and what a screen reader calls the button
  TMenuItem TForm1::*item;  // nullptr: the item does not follow this button
};
// clang-format off
constexpr ToolCommand kToolCommands[] = {
    {&TForm1::SButOpenFile, &TForm1::ImportMMIFile1Click, true, "Open disc file to read settings", &TForm1::ImportMMIFile1},
    {&TForm1::SButSaveToFile, &TForm1::ExportNCSettings1Click, true, "Save settings in disc file", &TForm1::ExportNCSettings1},
    {&TForm1::SButPrintSet, &TForm1::miPrintCalSetClick, true, "Print calibration and settings", &TForm1::miPrintCalSet},
    {&TForm1::SButComSetup, &TForm1::Communication1Click, true, "Communication", &TForm1::Communication1},
    {&TForm1::SBOpenComPort, &TForm1::Connect1Click, true, "Connect", nullptr},
    {&TForm1::SButClosePort, &TForm1::Connect1Click, false, "Disconnect", nullptr},
    {&TForm1::SButReadSetFrmRelay, &TForm1::SButReadSetFrmRelayClick, false, "Read settings from relay", &TForm1::miReadSetFrmRelay},
    {&TForm1::SButWriteSetToRelay, &TForm1::SButWriteSetToRelayClick, false, "Download Selection", &TForm1::miWriteSetToRelay},
};
// clang-format on

// Harmonic labels of the spectrum table, rows 1 to 10, for 50 Hz and for 60 Hz.
// clang-format off
constexpr const char* kHarmonicLabels[10][2] = {
    {" f0   (0Hz)", " f0   (0Hz)"}, {" f1  (50Hz)", " f1  (60Hz)"}, {" f2 (100Hz)", " f2 (120Hz)"},
    {" f3 (150Hz)", " f3 (180Hz)"}, {" f4 (200Hz)", " f4 (240Hz)"}, {" f5 (250Hz)", " f5 (300Hz)"},
    {" f6 (300Hz)", " f6 (360Hz)"}, {" f7 (350Hz)", " f7 (420Hz)"}, {" f8 (400Hz)", " f8 (480Hz)"},
    {" f9 (450Hz)", " f9 (540Hz)"},
};
// clang-format on

constexpr const char* kFaultHistHeadings[] = {
    " Grp",     " Status", " Date", " Time",    " Fault Description",
    " Run Hrs", " Imax %", " Vmin", " Brkr Clr"};

// The window's commands that take the editors' values into a file, a printout, a comparison or the
// relay. Whether from the menu, a function key, the tool bar or a button, each first lets the
// focused editor run its exit check, so that a value typed and not yet left is checked as on Tab;
// a refused value stops the command.
// clang-format off
constexpr Handler kTakeEditorValues[] = {
    &TForm1::ExportNCSettings1Click, &TForm1::miPrintCalSetClick, &TForm1::VerifySettingsClick,
    &TForm1::SButWriteSetToRelayClick,
};
// clang-format on

// The one way a command is bound: the command, behind the focused editor's check when it takes
// the editors' values. A command that starts takes the last command's news off the status bar.
TNotifyEvent Guarded(TForm1& f, std::function<void()> run, bool takesEditorValues) {
  return [&f, run = std::move(run), takesEditorValues] {
    if (takesEditorValues && !f.CommitActiveControl()) return;
    f.TellDone({});
    run();
  };
}

TNotifyEvent Command(TForm1& f, Handler h) {
  const bool takes = std::ranges::find(kTakeEditorValues, h) != std::end(kTakeEditorValues);
  return Guarded(
      f, [&f, h] { (f.*h)(); }, takes);
}

constexpr int kActivityStep = 10;
constexpr int kActivityImageWidth = 16;

}  // namespace

void TForm1::InitShell() {
  Menu = &MainMenu;
  for (const MenuCommand& m : kMenuCommands) {
    (this->*m.item).OnClick = Command(*this, m.handler);
  }
  Frm1MMenUnlockFrontend.SetEnabled(false);
  PageControl1.MultiLine = true;
  PageControl1.TabWidth = 120;
  // The tool bar groups: files, then the link, then the relay transfers.
  SButComSetup.SeparatorBefore = true;
  SButReadSetFrmRelay.SeparatorBefore = true;

  for (const ToolCommand& t : kToolCommands) {
    TToolButton& b = this->*t.button;
    b.OnClick = Command(*this, t.handler);
    b.SetEnabled(t.enabledAtStart);
    b.SetHint(t.hint);
    b.SetBounds(-1, -1, 23, 22);
  }
  ShowToolStateInMenu(true);

  StatusBar1.Panels.resize(3);
  StatusBar1.Panels[0].Width = 100;
  StatusBar1.Panels[1].Width = 100;
  StatusBar1.Panels[kActivityPanel].OwnerDraw = true;
  StatusBar1.Panels[2].Width = 50;
  // The link's state and the last command's outcome are news a screen reader tells as they come.
  StatusBar1.Panels[0].Announced = true;
  StatusBar1.Panels[2].Announced = true;
  StatusBar1.OnDrawPanel = [this](TCanvas& c, int panel, const TRect& r) {
    StatusBar1DrawPanel(c, panel, r);
  };

  TmrSystem.Name = "TmrSystem";
  Timer1.Name = "Timer1";
  TmrSystem.OnTimer = [this] { TmrSystemTimer(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  // Ticks that would find nothing to do are passed over; they come back on their own phase.
  TmrSystem.Idle = [this] { return TmrSystemIdle(); };
  Timer1.Idle = [this] {
    return !PortOpen() || Link()->WatchdogRanOut();
  };

  PageControl1.OnChange = [this] { PageControl1Change(); };
  tsActual.OnShow = [this] { CatchUpActualPage(*this); };
  tsSettings.OnShow = [this] { tsSettingsShow(); };
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnCloseQuery = [this] { return MayEnd(); };
  OnClose = [this] { FormClose(); };

  // Controls of pages that other parts of the program fill in later.
  ActualPage().bTC_ResetAct.SetHint("Reset Thermal Capacity used to 0%");
  FaultPage().bFaultHistClr.SetHint("Clear last fault records in relay");
  CalibrationPage().cbRelayModel.SetItems(wire::ItemList(wire::kRelayModelItems));
  AnalyserPage().cbI_Selector.Style = TComboBoxStyle::csDropDown;
  AnalyserPage().cbI_Selector.SetItems(
      {"Red phase current", "White phase current", "Blue phase current"});
  AnalyserPage().cbI_Selector.SetItemIndex(0);
  CommsModulePage().cbExtCommsSelProt.Style = TComboBoxStyle::csDropDown;
  CommsModulePage().cbExtCommsSelProt.SetItems({" None ", " Profibus-DP", " Modbus-RTU", " CANbus",
                                                " PROFINET", " Modbus/TCP", " EtherNet/IP "});
  CommsModulePage().cbExtCommsSelProt.SetItemIndex(0);
  CommsModulePage().strgridExtCommsConfigWords.FixedRows = 0;
}

bool TForm1::ShowToolStateInMenu(bool apply) {
  bool shown = true;
  for (const ToolCommand& t : kToolCommands) {
    if (!t.item) continue;
    TMenuItem& item = this->*t.item;
    const bool on = (this->*t.button).Enabled();
    if (item.Enabled() == on) continue;
    shown = false;
    if (apply) item.SetEnabled(on);
  }
  return shown;
}

void TForm1::BindCommands() {
  for (const CommandButton& c : kCommandButtons) {
    TButton& b = c.button(*this);
    if (!b.OnClick)
      b.OnClick = Guarded(
          *this,
          [this, h = c.handler, write = c.takesEditorValues] {
            const model::UnsentWork::Records reads = RecordsReadBy(h);
            // A read or write with the port closed would end at once with nothing sent: it is
            // refused as every command that needs the relay is.
            if ((write || reads.any()) && !PortOpenOrSay()) return;
            if (PortOpen() && !MayReplace(Replacer::PageRead, reads)) return;
            h(*this);
          },
          c.takesEditorValues);
  }
}

// Neither the comms setup window, the request queue, the variable table nor the progress dialog
// exists yet when this runs.
void TForm1::FormCreate() {
  // Every area has placed its controls by now.
  BindCommands();

  SiteModeActive = false;
  FrontendLocked = true;
  CalibrationPage().cbRelayModel.SetItemIndex(0);
  CalibrationPage().cbFreqSelector.SetItemIndex(0);

  TStringGrid& bits = CommsModulePage().strgridExtCommsConfigBits;
  bits.SetCell(0, 0, "Bit");
  bits.SetCell(1, 0, "Config Bits 0");
  bits.SetCell(2, 0, "Config Bits 1");
  for (int row = 1; row <= 16; ++row) {
    bits.SetCell(0, row, Format("%0:0.2d", {row - 1}));
    bits.SetCell(1, row, "Zero('0')");
    bits.SetCell(2, row, "Zero('0')");
  }
  bits.ColWidths = {25, 215, 215};

  TStringGrid& words = CommsModulePage().strgridExtCommsConfigWords;
  for (int row = 0; row <= 19; ++row) {
    words.SetCell(0, row, Format("Word %0:0.2d", {row}));
    words.SetCell(1, row, "Status word");
  }
  words.ColWidths = {60, 400};
}

// Runs at the end of the window's creation, before the other windows exist.
void TForm1::FormShow() {
  // A password file that cannot be opened (a missing one, or no regular file) leaves the front
  // end unlocked; one that opens but cannot be read or closed is an I/O error.
  FrontendLocked = ClientPasswordLocks();

  PageControl1.SetActivePage(&tsActual);

  for (int col = 0; col < static_cast<int>(std::size(kFaultHistHeadings)); ++col)
    FaultPage().sgFaultHist.SetCell(col, 0, kFaultHistHeadings[col]);
  AnalyserPage().sgCurrentLevels.SetCell(1, 0, "    Ix %");
  AnalyserPage().sgCurrentLevels.SetCell(0, 0, "      Fx");
  for (int row = 0; row <= 9; ++row) StarterPage().sgStartup_TC_Req.SetCell(0, row, IntToStr(row));
  for (int i = 0; i <= 15; ++i) LogicPage().sgPLC_inputs.SetCell(15 - i, 0, IntToStr(i + 1));
  for (int row = 0; row <= 7; ++row) ActualPage().sgPLC_lsb.SetCell(0, row, IntToStr(row + 1));
  for (int row = 0; row <= 7; ++row) ActualPage().sgPLC_msb.SetCell(0, row, IntToStr(row + 9));
}

void TForm1::FormClose() {
  if (PortOpen()) DropLink(LinkDrop::Closing);
}

void TForm1::Exit1Click() { Close(); }

void TForm1::Communication1Click() {
  if (Form2) Form2->ShowModal();
}

// ---- The File menu's settings commands: the report, the reader and the settings check do the
// work with the window's dialogs ----

void TForm1::InitSettingsFiles() {
  SaveDialogSettings.SetUp("SaveDialogSettings", "Save settings in disc file", "Settings|*.set",
                           "set", "c:\\");
  PrintDialog.Name = "PrintDialog";
  PrinterSetupDialog.Name = "PrinterSetupDialog";
}

TForm1::TOpenSettingsDialog::TOpenSettingsDialog() {
  SetUp("OpenDialogSettings", "Open disc file to read settings", "Setting|*.set", "set", "c:\\");
}

void TForm1::ImportMMIFile1Click() { reader::ReadSettingsFile(*this, OpenDialogSettings); }
void TForm1::ExportNCSettings1Click() { report::SaveSettingsFile(*this, SaveDialogSettings); }
void TForm1::VerifySettingsClick() { editors::legacy::VerifySettings(*this, OpenDialogSettings); }
void TForm1::miPrintCalSetClick() { report::PrintSettings(*this, PrintDialog); }
void TForm1::miPrintSetUpClick() { PrinterSetupDialog.Execute(); }

void TForm1::PageControl1Change() {
  if (!PortOpen()) return;
  TTabSheet* page = PageControl1.ActivePage();
  // The page opens in the shape the live values give it, not half a second later under the
  // user's pointer.
  ShowPartsThatComeAndGo();
  // The CANbus baud list filled anew, on the item the comms record holds, without rewriting it.
  if (page == &tsStatistics || page == &tsExtIO || page == &tsActual)
    StatisticsPage().CommsSelection();
  if (page == &tsSettings) {
    // The earth-leakage delay belongs to the instantaneous definite-time characteristic only.
    bool show = SettingsPage().cbEL_Selector.ItemIndex() == 0;
    for (TControl* c : std::initializer_list<TControl*>{
             &SettingsPage().seEL_TripDelay, &SettingsPage().Label104, &SettingsPage().Label106})
      c->SetVisible(show);
    editors::settings::StarterTypeDisplay(*this);
  } else if (page == &tsStarters) {
    editors::settings::StarterTypeDisplay(*this);
  } else if (page == &tsSpectrum) {
    int column = CalibrationPage().cbFreqSelector.ItemIndex() == 0 ? 0 : 1;
    for (int row = 1; row <= 10; ++row)
      AnalyserPage().sgCurrentLevels.SetCell(0, row, kHarmonicLabels[row - 1][column]);
    AnalyserPage().cbI_Selector.SetItemIndex(0);
  } else if (page == &tsRealTimeClock) {
    ClockPage().mcCalendar.SetDate(Date());
    EndClockEditMode();
  } else if (page == &tsStatistics) {
    StatisticsPage().iLedStatsStatus.SetActive(true);
  }
}

void TForm1::tsSettingsShow() {
  const TComboBox* types[] = {&SettingsPage().cbRTD1_Type, &SettingsPage().cbRTD2_Type,
                              &SettingsPage().cbRTD3_Type, &SettingsPage().cbRTD4_Type};
  TEdit* displays[] = {&ActualPage().mbRTD1_Lev, &ActualPage().mbRTD2_Lev, &ActualPage().mbRTD3_Lev,
                       &ActualPage().mbRTD4_Lev};
  for (int ch = 1; ch <= 4; ++ch) {
    bool ptc = types[ch - 1]->ItemIndex() == 2;
    for (TSpinEdit* box : editors::settings::RtdLevelBoxes(*this, ch)) box->SetEnabled(!ptc);
    displays[ch - 1]->SetEnabled(!ptc);
  }
}

void TForm1::Timer1Timer() {
  if (!PortOpen() || Link()->WatchdogRanOut()) return;
  ActivityWidth = ActivityWidth < 100 ? ActivityWidth + kActivityStep : 0;
  StatusBar1.InvalidatePanel(kActivityPanel);
}

void TForm1::StatusBar1DrawPanel(TCanvas& canvas, int panel, const TRect& rect) {
  if (panel != kActivityPanel) return;
  // One copy of the activity image for every step of the bar's width.
  canvas.BrushColor = clLime;
  for (int x = 0; x < ActivityWidth; x += kActivityStep)
    canvas.FillRect({rect.Left + x, rect.Top, rect.Left + x + kActivityImageWidth, rect.Bottom});
}
