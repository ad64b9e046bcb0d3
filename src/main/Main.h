#pragma once
// The main window TForm1: its menus, tool bar and status bar, its timers and dialogs, the
// connection and the transfer sequencer, the live displays and the page refresh, and the set-up
// its creation runs. It derives from the frame (pages/MainFrame.h: page control, menus, tool
// bar, status bar, the relay's state and the pages it holds), builds the pages in tab order in
// its constructor and gives them out by accessor (Form1->SettingsPage().seUnbalTripLev). A page's
// handlers are its own, declared with its controls; what is here is the window's own.
//
// The declarations come in blocks, one per area of the window, each opened by a "// ====" line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pages/MainFrame.h"
#include "platform/rtl/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Scheduler.h"

class TForm1 : public TMainFrame {
 public:
  TForm1();
  ~TForm1() override;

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
  // Reads a settings file into the setting editors; problems go to the file error log.
  void ImportMMIFile1Click();
  struct TOpenSettingsDialog : TOpenDialog {
    TOpenSettingsDialog();
  };
  TOpenSettingsDialog OpenDialogSettings;
  // Compares the editors with a settings file of the older 153-line form and tells the verdict.
  void VerifySettingsClick();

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
  void PageControl1Change();
  void Timer1Timer();
  void StatusBar1DrawPanel(TCanvas& canvas, int panel, const TRect& rect);
  // Binds the transfer commands to their buttons, wherever on the window they were placed.
  void BindCommands();
  // Gives each menu item of a tool button's command its button's state (with `apply` false it
  // changes nothing); true when every item showed it already.
  bool ShowToolStateInMenu(bool apply);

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

  // ---- The editors' work on neither the relay nor a file (Unsent; main/UnsentQuestions.cpp) ----
  bool MayReplace(Replacer id, model::UnsentWork::Records records,
                  const std::string& file = {}) override;
  // Before the program ends (File > Exit, F12, the window closed): true when no work would be
  // lost, or when the user has saved it or chosen to discard it.
  bool MayEnd();
  // Before the sequence table is replaced: true when no file lacks it, or when the user has saved
  // it or chosen `goOn` ("&Open over it"); `when` and `without` say what the replacing does.
  bool MayReplaceSequence(const char* when, const char* without, const char* goOn);

  // ---- Transfer commands of the tool bar (the pages' buttons start theirs by ArmTransfer) ----
  void SButReadSetFrmRelayClick();
  void SButWriteSetToRelayClick();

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

  // The relay's identity as both exports head it: drive ID, description and serial number as the
  // relay told them (Relay.Named; the fault export the relay its records came from), never a
  // settings file's opened since.
  // Both exports are named after that drive ID: the dialog proposes it (in the folder of the last
  // export), and the user may change it.
  void ProposeDriveIdName(TSaveDialog& dialog, const std::string& driveId);
  // The exports' error box for a file that could not be written: the reason the file layer gave,
  // which names the file as the file system spells it ("Disk full: /home/ann/PUMP 7 faults.xls.").
  static std::string FileError(const std::string& reason);

  // -- Fault History page --
  // How many records the fault read has brought, on the page; the status bar says when all have.
  void ShowFaultCount();
  TSaveDialog SaveDialogFaults;
  // The lines of the fault records export as the page stands now.
  std::vector<std::string> FaultExportLines();
  // The relay the fault records were read from; with none read, the relay as it last told.
  const model::RelayName& FaultsRelay() const;

  // -- Event History page --
  void tsEventsShow();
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

  // ==== Page refresh: the 500 ms tick that keeps the shown page's combined values current ====
  void InitPageRefresh();

  TTimer Timer2{500, true};  // never stopped
  void Timer2Timer();
  // The parts of the page on show that come and go with the relay: the expansion module's coils
  // and inputs (as the live values last told), the relay 1 input (unless it is the main trip relay).
  void ShowPartsThatComeAndGo();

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

  // The simulated inputs go out (the Test page's handlers are the page's own).
  void SimParamTx();
  void TxSimData();
  void ZeroSimParam();
  void Timer3Timer();  // the alarm-to-trip time
  // The sequence player and its table.
  void InitSimPlayer();
  void tsTestShow();
  void Timer4Timer();
  void LoadSimVarsToTx();
  void TerminateQue();
  // Ends a running sequence quietly: the player stops, the inputs go to zero and are sent.
  void StopSimPlayer();
  // The sequence table saved to the file its dialog names: true once it is written.
  bool SaveSimSequence();
  bool RecorderArmed = false;
  // One sample of every channel; step 10 of the page refresh.
  void RecorderStep();

  // ==== Set-ups of the window's own areas that its creation runs (the list: Main.cpp) ====
  void InitActualPage();
  void InitCalibrationLock();
  void InitClockPage();
  // The Settings page's tab shows the temperature channels as their types allow.
  void tsSettingsShow();

  // ==== Fieldbus status (main/CommsStatus.cpp) ====
  void ShowCommsStatus(const std::string& answer);
  void ShowCommsExtStatus(const std::string& answer);
};

extern TForm1* Form1;

// Queues a relay trip reset or a thermal capacity reset (wire::ReqRelayReset,
// wire::ReqThermalCapReset) and says on the status bar that it goes to the relay.
void SendReset(uint8_t request);
