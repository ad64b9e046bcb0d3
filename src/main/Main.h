#pragma once
// The main window TForm1: its timers, dialogs and window state, and the handlers named after
// control and event that reach beyond one page. It derives from the frame (page control, menus,
// tool bar, status bar: src/main/pages/MainFrame.h) and holds its pages, one class per page in
// src/main/pages, built in tab order in its constructor and given out by accessor
// (Form1->SettingsPage().seUnbalTripLev). Only the pages' declarations are here, so that a page's
// header is compiled only where the page is used. The relay's state (transfer flags, chain
// counters, live bytes, clock, spectrum samples, fault and event records) is not kept here either:
// it lives in model::RelayState, a base of the frame, so that its fields keep their own names
// (UploadSettings, ActControl_A, Faults) while the link fills them without knowing the window.
//
// The declarations come in blocks, one per page or subsystem, each opened by a "// ====" line.
// A page's own named handlers belong to its page class (the editors' are defined in src/editors);
// the displays' and records' handlers are here (defined in src/main, the records pages' in
// src/main/pages beside their classes).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "main/pages/MainFrame.h"
#include "platform/rtl/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Scheduler.h"

class TActualPage;
class TSettingsPage;
class TLogicPage;
class TStarterPage;
class TClockPage;
class TCalibrationPage;
class TFaultPage;
class TStatisticsPage;
class TRecorderPage;
class TTestPage;
class TEventPage;
class TCalculatorPage;
class TAnalyserPage;
class TExtModulePage;
class TCommsModulePage;

class TForm1 : public TMainFrame {
 public:
  TForm1();
  ~TForm1() override;

  // ==== Pages, in tab order: each built in the constructor on its tab sheet ====
  using Pages = std::tuple<
      std::unique_ptr<TActualPage>,
      std::unique_ptr<TSettingsPage>,
      std::unique_ptr<TLogicPage>,
      std::unique_ptr<TStarterPage>,
      std::unique_ptr<TClockPage>,
      std::unique_ptr<TCalibrationPage>,
      std::unique_ptr<TFaultPage>,
      std::unique_ptr<TStatisticsPage>,
      std::unique_ptr<TRecorderPage>,
      std::unique_ptr<TTestPage>,
      std::unique_ptr<TEventPage>,
      std::unique_ptr<TCalculatorPage>,
      std::unique_ptr<TAnalyserPage>,
      std::unique_ptr<TExtModulePage>,
      std::unique_ptr<TCommsModulePage>>;
  // Whether the window holds a page of the class, and that page: a table that names a page's
  // control by member pointer reaches it through here (ControlOf.h).
  template <class Page>
  static constexpr bool kHoldsPage = []<class... P>(const std::tuple<std::unique_ptr<P>...>*) {
    return (std::is_same_v<Page, P> || ...);
  }(static_cast<const Pages*>(nullptr));
  template <class Page>
  Page& PageOf() const {
    return *std::get<std::unique_ptr<Page>>(pages_);
  }
  TActualPage& ActualPage() const { return PageOf<TActualPage>(); }
  TSettingsPage& SettingsPage() const { return PageOf<TSettingsPage>(); }
  TLogicPage& LogicPage() const { return PageOf<TLogicPage>(); }
  TStarterPage& StarterPage() const { return PageOf<TStarterPage>(); }
  TClockPage& ClockPage() const { return PageOf<TClockPage>(); }
  TCalibrationPage& CalibrationPage() const { return PageOf<TCalibrationPage>(); }
  TFaultPage& FaultPage() const { return PageOf<TFaultPage>(); }
  TStatisticsPage& StatisticsPage() const { return PageOf<TStatisticsPage>(); }
  TRecorderPage& RecorderPage() const { return PageOf<TRecorderPage>(); }
  TTestPage& TestPage() const { return PageOf<TTestPage>(); }
  TEventPage& EventPage() const { return PageOf<TEventPage>(); }
  TCalculatorPage& CalculatorPage() const { return PageOf<TCalculatorPage>(); }
  TAnalyserPage& AnalyserPage() const { return PageOf<TAnalyserPage>(); }
  TExtModulePage& ExtModulePage() const { return PageOf<TExtModulePage>(); }
  TCommsModulePage& CommsModulePage() const { return PageOf<TCommsModulePage>(); }

  // ==== Settings files and printout: save, open and print commands ====
  void InitSettingsFiles();
  // Saves the settings report of the editors' values as a settings file.
  void ExportNCSettings1Click();
  TSaveDialog SaveDialogSettings;
  // Prints the settings report on the printer chosen in the print dialog or the printer setup.
  void miPrintCalSetClick();
  void miPrintSetUpClick();
  TPrintDialog PrintDialog;
  TPrinterSetupDialog PrinterSetupDialog;
  // Signal-name lookups: the 16-character name of a code (one byte), and the code of a name or -1.
  static std::string GetTable01Str(int code);
  static std::string GetTable02Str(int code);
  static std::string GetTable03Str(int code);
  static int GetTable01Num(const std::string& name);
  static int GetTable02Num(const std::string& name);
  static int GetTable03Num(const std::string& name);
  // Reads a settings file into the setting editors; problems go to the file error log.
  void ImportMMIFile1Click();
  struct TOpenSettingsDialog : TOpenDialog {
    TOpenSettingsDialog();
  };
  TOpenSettingsDialog OpenDialogSettings;
  // Compares the editors with a settings file of the older 153-line form and tells the verdict.
  void VerifySettingsClick();

  // The transfer flags, chain counters, live bytes, clock, spectrum samples and fault records
  // are the relay model's (model/RelayState.h), reached here by their own names.

  // ---- Access state ----
  bool SiteModeActive = false;
  bool FrontendLocked = false;
  // The shared text file F as the event export uses it: one line appended per event record, and
  // closed at the end of a download: a whole download takes the chosen name, a cut one replaces
  // no older file. The close returns the name the file took. Either may throw on an I/O error.
  std::function<void(const std::string& line)> EventFileWriteLn;
  std::function<std::string(bool whole)> EventFileClose;

  // ==== Shell: menus, tool bar, status bar, timers, connection, sequencer, transfer commands ====
  void InitShell();
  int32_t ActivityWidth = 0;  // 0..100 in steps of 10
  static constexpr int kActivityPanel = 1;  // the status bar's owner-drawn panel that shows it
  // Actual values came while the Actual page was not on show: its own displays are behind.
  bool ActualDisplaysBehind = false;

  // ---- Timers ----
  TTimer TmrSystem{100, true};  // the transfer sequencer
  TTimer Timer1{100, true};     // the activity bar

  // ---- Window ----
  void FormCreate();
  void FormShow();
  void FormClose();
  void Exit1Click();
  void Communication1Click();
  void BtVarTableClick();
  void PageControl1Change();
  void Timer1Timer();
  void StatusBar1DrawPanel(TCanvas& canvas, int panel, const TRect& rect);
  // What a command has just done, and to which file, in the status bar's message panel; every
  // command empties it as it starts, so that it never tells older news than the last command's.
  void TellDone(const std::string& what);
  // The end of a transfer shown in the progress dialog: `whole` once it ran to its end, else that
  // the read or the write stopped.
  void TellTransferEnd(const char* whole, bool read);
  static constexpr const char* kReadWhole = "Read from the relay";
  // Binds the transfer commands to their buttons, wherever on the window they were placed.
  void BindCommands();

  // ---- Connection ----
  // Connects, or disconnects while the port is open; the port's state alone decides.
  void Connect1Click();
  // Why the link is dropped; each reason tells the user in its own way.
  enum class LinkDrop { Command, Watchdog, ProductCheck, PortFailed, Closing };
  // The one way the port is closed: leaves the disconnected state behind whatever the reason
  // (menu and status texts, simulation off, transfer flags clear, progress dialog closed, queue
  // emptied with request 1 waiting, activity bar empty, live displays marked as no longer current)
  // and then tells the user. A call while a drop is already in progress does nothing; a port that
  // fails while closing is reported, never thrown.
  void DropLink(LinkDrop why);
  bool DroppingLink = false;

  // ---- Transfer sequencer ----
  void TmrSystemTimer();
  bool TmrSystemIdle();  // the closed-port tick would change nothing
  // Clears every request and done flag of both directions, UploadAll, MassDownload and the two
  // clearing flags.
  void ClearTransferFlags();
  void EndClockEditMode();
  void EndStatsEditMode();
  // When the last step of the full read completed; the connect read's dialog offers its button
  // once no step has completed for this long while the relay keeps answering.
  int64_t FullReadStepAtMs = 0;
  static constexpr int64_t kConnectReadPatienceMs = 10000;

  // ---- Transfer commands ----
  // Commands that arm one transfer by the common pattern; each button handler names one.
  enum class TransferCommand {
    RxSettings,
    RxCalibration,
    RxRelayID,
    RxDesc,
    RxComms,
    RxBluetooth,
    RxExtMod,
    RxLogic,
    RxStartConf,
    TxSettings,
    TxCalibration,
    TxRelayID,
    TxDesc,
    TxComms,
    TxBluetooth,
    TxExtMod,
    TxLogic,
    TxStartConf,
    TxRTC,
    TxStatistics,
    ClearFaults,
    ClearEvents
  };
  // Fills the progress dialog, sets the step's flags and shows the dialog modally until the
  // transfer ends (the calibration commands only re-arm a dialog already shown).
  void ArmTransfer(TransferCommand cmd);
  void bReadSetFromRelayClick();
  void bRxCalibrationClick();
  void bRxRelayIDClick();
  void btRxUserNameClick();
  void btRxCommsDataClick();
  void btRxBluetoothClick();
  void Button6Click();
  void bRxControlLogicClick();
  void bRxStarterConfigFromRLClick();
  void SButReadSetFrmRelayClick();
  void bTxCalibrationClick();
  void bRelayIDClick();
  void pbUserNameClick();
  void bCommSettingsClick();
  void btTxBluetoothClick();
  void Button5Click();
  void bTxLogicControlClick();
  void bTxStarterConfigToRLClick();
  void TxRTC_Click();
  void bTxStatisticsClick();
  void ClrFaultHistClick();
  void bClrEventRecsClick();
  void SButWriteSetToRelayClick();
  void bRelayResetActClick();
  void bTC_ResetActClick();

  // ---- Access level menu commands ----
  void UserpasswordSetupClick();       // user password editor
  void Frm1MMenUnlockFrontendClick();  // user password dialog, unlocking the front end
  void MMenSiteModePswClick();         // user password dialog, entering site mode

  // ==== Live displays: the controls the live values and live status records write ====
  void InitLiveDisplays();
  // From a lost or closed link until the next connection's first live answer, every live display
  // of every page shows that its value is no longer current (the last values stay readable).
  // Does nothing when the displays already are as asked.
  void MarkLiveDisplays(bool current);
  bool LiveDisplaysStale = false;

  // Bit tests of the status record: every bit of Mask set in the byte.
  bool LED_Cntrl(uint8_t DataByte, uint8_t Mask);
  std::string BinConv(uint8_t Val, uint8_t Mask);

  // ==== Records pages: fault history, event history, spectrum analyser ====
  void InitRecordPages();

  // The relay's identity as both exports head it: drive ID, description and serial number are
  // mbDriveID, mbUserName and mbSerialNum in the Actual page's identity group, filled when the
  // identity and description records are loaded.
  // Both exports are named after the drive ID: the dialog proposes it (in the folder of the last
  // export), and the user may change it.
  void ProposeDriveIdName(TSaveDialog& dialog);

  // -- Fault History page (the grid and its progress bar are declared with the link's fields) --
  void FaultUpdateReq();
  // How many records the fault read has brought, on the page; the status bar says when all have.
  void ShowFaultCount();
  void bSaveFaultRecsClick();
  TSaveDialog SaveDialogFaults;
  // The lines of the fault records export as the page stands now.
  std::vector<std::string> FaultExportLines();

  // -- Event History page --
  void tsEventsShow();
  void bEventRecDownLoadClick();
  void bStopEventDownLoadClick();
  void seEventNumberExit();
  void bQuickEventUploadClick();
  void bClrQuickViewerClick();
  // How a download to the export file ended (FileFailed: a line could not be written); each says
  // so on the page and in the status bar, with the name the file was kept under, or why it was
  // not written.
  enum class EventDownloadEnd { Complete, Stopped, LinkLost, FileFailed };
  void ShowEventDownloadEnd(EventDownloadEnd how, const std::string& keptAs,
                            const std::string& failure);
  TSaveDialog SaveDialogEvents;
  // The running download's own file: no other command writes through it.
  TextFile EventExportFile;

  // -- Spectrum Analyser page --
  // The page refresh's step while the page is shown and the port open.
  void SpectrumAnalyserStep();
  void isLedSimSpectrumClick();

  // ==== Page refresh: the 500 ms tick that keeps the shown page's combined values current ====
  void InitPageRefresh();

  TTimer Timer2{500, true};  // never stopped
  void Timer2Timer();

  // ==== Control Logic page: editors of the logic record and the output table generator ====
  void InitLogicPage();
  // Its editors, named handlers and the generator are the page's own (main/pages/LogicPage.h);
  // the generic code walks the logic editor table (editors/LogicEditors.h).
  void LoadLogicRecordEditors();

  // ==== Test page: simulated inputs, the sequence player; the Recorder page ====
  void InitTestPage();
  void InitRecorder();

  // -- Simulation state: the values go out with request 32 while SimFlag is set --
  bool SimFlag = false;
  uint8_t SimFieldInputs =
      0;  // inputs 1..7 in bits 0..6; bit 7 the input mode, set before each send
  uint8_t SimExtFldInputs = 0;  // inputs 8..15 in bits 0..7
  int AlarmToTripTicks = 0;     // tenths of a second from alarm to trip
  TTimer Timer3{100, true};
  TTimer Timer4{50, false};
  TSaveDialog SaveDialogSimSeq;
  TOpenDialog OpenDialogSimSeq;
  int SimSeqStep = 0;            // the step the player works on
  std::string SimCellClipboard;  // the editing buttons' one-cell clipboard

  // Handlers of the Test page.
  void SimTestStartClick();
  void SimParamTx();
  void TxSimData();
  void ZeroSimParam();
  void SimSliderChange(TiSlider& slider);
  void SimSliderChangeFinished(TiSlider& slider);
  void FieldInputClick(int input);
  void bResetFieldInputsClick();
  void isDF_InputModeClick();
  void SimRTDChange();
  void bSimModeClick();
  void Timer3Timer();
  void bAT_ResetClick();
  void bThermalCapResetClick();
  void bResetRelayClick();
  // The sequence player and its table.
  void InitSimPlayer();
  void tsTestShow();
  void bSimQueClick();
  void Timer4Timer();
  void LoadSimVarsToTx();
  void TerminateQue();
  void bSaveSimSeqClick();
  void bLoadSimSeqClick();
  void BitBtnSimHelpClick();
  void bHelpCloseClick();
  void bCopyCellClick();
  void bCutCellClick();
  void bPasteCellClick();
  void bInsertLineClick();
  void bDeleteLineClick();
  // Ends a running sequence quietly: the player stops, the inputs go to zero and are sent.
  void StopSimPlayer();
  bool RecorderArmed = false;
  // One sample of every channel; step 10 of the page refresh.
  void RecorderStep();
  void bClearScrnSwitchClick();

  // ==== Settings page: editors, exit checks, access levels, page refresh ====
  void InitSettingsPage();

  // ==== Clock, statistics, description, Bluetooth and calibration pages ====
  void InitRelayDataPages();
  void InitClockPage();
  void InitCalibrationFile();
  // The loaders of the identity, statistics, description and Bluetooth records (the link's
  // listener runs them).
  void LoadRelayIDRecordEditors();
  void LoadStatisticsRecordEditors();
  void LoadDescRecordEditors();
  void LoadBluetoothRecordEditors();
  // -- Real Time Clock page --
  // The day's upper bound follows the month and the year, and the day is kept within it.
  void seDateChange();
  TSaveDialog SaveDialogCalb;
  TOpenDialog OpenDialogCalb;
  // The calibration file: 16 lines, written whole; a file is read and checked whole before any
  // editor changes, and a bad one changes nothing.
  void bWriteCalbDiskClick();
  void bReadCalbDataClick();

  // ---- Settings editors (named handlers: main/pages/SettingsPage.h; generic code over the table:
  // editors/SettingsEditors.h) ----
  // What the settings read (and the frequency rows of the calibration read) run, by the link's
  // listener: the received column into the editors.
  void LoadSettingsRecordEditors();
  void LoadFrequencyEditors();
  void tsSettingsShow();
  void bCalbLockClick();

  // ==== Starter Configuration and External Modules pages: editors and the starter display ====
  // Every editor is a row of its page's editor table (editors/SettingsEditors.h); the named
  // handlers, declared with the page's controls, are one-liners into the generic editor code.
  void InitStarterPages();
  // The received column of the starter record (external module record) into the page's editors.
  void LoadStarterRecordEditors();
  void LoadExtModuleRecordEditors();
  // Fills the starter display (and the Settings page's motor groups) from cbStarterType.
  void StarterTypeDisplay();

  // ---- Named handlers ----

  // The protocol the page last switched to; a typed text that names none keeps it.
  int ExtCommsProtocol = 0;

  // ---- Basic comms settings: handlers (CommsBasic.cpp) ----
  void InitCommsPages();
  void CommsSelection();
  void cbCommsProtocolChange();
  void seCommsAddrChange();
  void cbProfiDPGSDChange();
  void cbCommsStrucSelChange();
  void cbBaudRateChange();
  void cbCommsIdentifierTypeChange();
  void seCommsCommandBaseAddrChange();
  void seCommsActualBaseAddrChange();
  void seCommsSettingBaseAddrChange();
  void cbModbusBaudRateChange();
  void seModbusTimeOutChange();
  void seCommsAddrExit();
  void seCommsCommandBaseAddrExit();
  void seCommsActualBaseAddrExit();
  void seCommsSettingBaseAddrExit();
  void speditExtComms_CANbus_CmdBaseAddrExit();
  void speditExtComms_CANbus_ActBaseAddrExit();
  void speditExtComms_CANbus_SetBaseAddrExit();
  void seModbusTimeOutExit();
  // The comms read: the layout by the relay's revision, then the protocol's editors.
  void LoadCommsRecordEditors();
  // The Communication Module page (extended) or the older module's group on the statistics page.
  void ShowCommsLayout(bool extended);
  // ---- The comms data block (CommsBlock.cpp) ----
  void UpdateExtCommsSettingInTxBuff();
  void UpdateExtCommsSettingTabFromSettings();
  void PackCustomPLC_RegMapInTxBuffTypeA();
  void PackCustomPLC_RegMapInStrGridTypeA();
  void cbExtCommsSelProtChange();
  void butComsLoadDefaultBitAndWordsClick();
  void strgridExtCommsConfigBitsDblClick();
  void strgridExtCommsConfigWordsDblClick();
  void editExtCommsPROFINET_DeviceNameKeyPress(TEdit& edit, char& Key);
  // Says once, after start-up, that a selection file is missing or not 256 lines long.
  void ReportSelectionFiles();
  // ---- Fieldbus status (main/CommsStatus.cpp) ----
  void ShowCommsStatus(const std::string& answer);
  void ShowCommsExtStatus(const std::string& answer);
  // ==== End of the communication module ====

  // ==== Calculators: the Calculator page and the Settings page's load and curve panels ====
  // Their handlers are the pages' own (main/pages/CalculatorPage.h, SettingsPage.h).
  void InitCalculators();

 private:
  Pages pages_;
};

extern TForm1* Form1;

// True while the port is open; otherwise tells the user to connect first and gives false. The
// commands that need the relay start with it.
bool PortOpenOrSay();
