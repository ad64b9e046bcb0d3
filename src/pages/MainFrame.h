#pragma once
// The main window's frame: the page control and its tab sheets, the main menu, the tool bar and
// the status bar, and the pages it holds. The window derives from it and builds its pages on the
// tab sheets, in tab order; each page's controls are built in that page's own source file. Only
// the pages' declarations are here, so that a page's header is compiled only where the page is
// used.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>

#include "model/RelayState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"

class RelayLink;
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

class TMainFrame : public TForm {
 public:
  TMainFrame();
  ~TMainFrame() override;
  // The main window while it exists (null before it is built and once it is gone), for the code
  // below the window that a command runs without one: the report's composers, a deferred report.
  static TMainFrame* Instance();

  // ---- Pages, in tab order: the window builds each on its tab sheet ----
  using Pages = std::tuple<
      std::unique_ptr<TActualPage>, std::unique_ptr<TSettingsPage>, std::unique_ptr<TLogicPage>,
      std::unique_ptr<TStarterPage>, std::unique_ptr<TClockPage>, std::unique_ptr<TCalibrationPage>,
      std::unique_ptr<TFaultPage>, std::unique_ptr<TStatisticsPage>, std::unique_ptr<TRecorderPage>,
      std::unique_ptr<TTestPage>, std::unique_ptr<TEventPage>, std::unique_ptr<TCalculatorPage>,
      std::unique_ptr<TAnalyserPage>, std::unique_ptr<TExtModulePage>,
      std::unique_ptr<TCommsModulePage>>;
  // Whether the frame holds a page of the class, and that page: a table that names a page's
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

  // ---- The relay's state: what the link fills and the transfers run on ----
  model::RelayState Relay;

  // ---- The relay link: start-up owns it and hands it over once it has made it (the window's
  // timers are older than the link's); null before that ----
  RelayLink* Link() const { return link_; }
  void UseLink(RelayLink& link) { link_ = &link; }
  // Whether the link's port is open; without a link it is not.
  bool PortOpen() const;
  // True while the port is open; otherwise refuses the command, telling the user to connect
  // first, and gives false. The commands that need the relay start with it.
  bool PortOpenOrSay();

  // ---- Access state ----
  bool SiteModeActive = false;
  bool FrontendLocked = false;

  // What a command has just done, and to which file, in the status bar's message panel; every
  // command empties it as it starts, so that it never tells older news than the last command's.
  void TellDone(const std::string& what);
  // A command refused (the port closed, ...): `why` is its outcome in the status bar's message
  // panel, as any command's is, and in an error box.
  void Refuse(const std::string& why);
  // The end of a transfer shown in the progress dialog: `whole` once it ran to its end, else that
  // the read or the write stopped.
  void TellTransferEnd(const char* whole, bool read);
  static constexpr const char* kReadWhole = "Read from the relay";
  // The end of a write of `records`: `whole` once it ran to its end, else which of them reached
  // the relay (Relay.Written) and which did not.
  void TellWriteEnd(const std::string& whole, model::UnsentWork::Records records);
  // Told at the end of every transfer, after the status bar: whether it was a read and whether it
  // ran to its end. The editors' marks of values the relay does not hold follow it.
  std::function<void(bool read, bool whole)> TransferEnded;
  // The records (a bit for each wire::RecordId) whose write stopped before the relay took it:
  // their editors that differ from what the relay holds stay marked until it holds them.
  uint32_t NotOnRelay = 0;

  // ---- Transfer commands: what the pages' read, write and clear buttons start ----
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
  // transfer ends (the calibration commands only re-arm a dialog already shown). The comms write
  // of an extended relay sends the comms data block as its caller packed it.
  void ArmTransfer(TransferCommand cmd);
  // A command that cannot be undone (the clearing commands) asks first, naming what it erases,
  // Cancel the default: true when the user chose to go on, or when `cmd` erases nothing or no
  // relay is connected to take it.
  bool MayErase(TransferCommand cmd);

  // ---- Commands that replace what the editors show: each asks first over work the relay does
  // not hold (main/UnsentQuestions.cpp) ----
  enum class Replacer : uint8_t {
    Connect,          // its full read, then the statistics poll
    FullRead,         // the tool bar's read
    PageRead,         // a page's read button: the records its row of the buttons' table names
    SettingsFile,     // "Open disc file": the records the file's sections bring
    CalibrationFile,  // "Read calibration data from disk"
    LoadDefaults,     // the register grids' "Load Defaults"
  };
  struct ReplacerRow {
    Replacer id;
    model::UnsentWork::Records records;  // the most it replaces
    const char* does;                    // what it does to the editors; %0:s the file's name
    const char* goOn;                    // the answer that replaces them
    const char* then;                    // what "Save first" goes on with
    // Whether it asks over work a file holds too: a read does (the relay lacks what it
    // replaces); an open or Load Defaults loses nothing a file keeps, and asks over typed work
    // alone.
    bool overFileWork;
  };
  static std::span<const ReplacerRow> Replacers();
  static const ReplacerRow& RowOf(Replacer id) { return Replacers()[static_cast<size_t>(id)]; }
  // Before `id` replaces the editors of `records` (no more than its row names): true when none of
  // them holds work the relay does not hold, or when the user has saved it or chosen to go on.
  // `file` is the file an open reads.
  virtual bool MayReplace(Replacer id, model::UnsentWork::Records records,
                          const std::string& file = {}) = 0;

  // ---- Pages, in tab order ----
  TPageControl PageControl1{this, "PageControl1"};
  TTabSheet tsActual{&PageControl1, "tsActual", "Actual"};
  TTabSheet tsSettings{&PageControl1, "tsSettings", "Settings"};
  TTabSheet tsLogic{&PageControl1, "tsLogic", "Control Logic"};
  TTabSheet tsStarters{&PageControl1, "tsStarters", "Starter Configuration"};
  TTabSheet tsRealTimeClock{&PageControl1, "tsRealTimeClock", "Real Time Clock"};
  TTabSheet tsCalibration{&PageControl1, "tsCalibration", "Calibration"};
  TTabSheet tsFaults{&PageControl1, "tsFaults", "Fault History"};
  TTabSheet tsStatistics{&PageControl1, "tsStatistics", "Comms + Statistics"};
  TTabSheet tsRecorder{&PageControl1, "tsRecorder", "Recorder"};
  TTabSheet tsTest{&PageControl1, "tsTest", "Test"};
  TTabSheet tsEvents{&PageControl1, "tsEvents", "Event History"};
  TTabSheet tsCalculator{&PageControl1, "tsCalculator", "Calculator"};
  TTabSheet tsSpectrum{&PageControl1, "tsSpectrum", "Spectrum Analyser"};
  TTabSheet tsExtIO{&PageControl1, "tsExtIO", "External Modules"};
  TTabSheet tsInformation{&PageControl1, "tsInformation", ""};
  TTabSheet tabsExtendedCommsSet{&PageControl1, "tabsExtendedCommsSet", "Communication Module"};

  // ---- Main menu: every menu and item has an access letter, unique in its menu ----
  TMainMenu MainMenu{this, "MainMenu"};
  TMenuItem File1{&MainMenu, "File1", "&File"};
  TMenuItem ImportMMIFile1{&File1, "ImportMMIFile1", "&Open disc file to read settings", "F1"};
  TMenuItem ExportNCSettings1{&File1, "ExportNCSettings1", "&Save settings in disc file", "F2"};
  TMenuItem VerifySettings{&File1, "VerifySettings", "&Verify relay setting with file setting"};
  TMenuItem N1{&File1, "N1", "-"};
  TMenuItem UserpasswordSetup{&File1, "UserpasswordSetup", "&User password setup"};
  TMenuItem Frm1MMenUnlockFrontend{&File1, "Frm1MMenUnlockFrontend", "U&nlock Frontend"};
  TMenuItem MMenSiteModePsw{&File1, "MMenSiteModePsw", "Site &Mode"};
  TMenuItem N2{&File1, "N2", "-"};
  TMenuItem miPrinterSetup{&File1, "miPrinterSetup", "Printer se&tup", "Ctrl+P"};
  TMenuItem miPrintCalSet{&File1, "miPrintCalSet", "&Print calibration and settings"};
  TMenuItem N3{&File1, "N3", "-"};
  TMenuItem Exit1{&File1, "Exit1", "E&xit", "F12"};
  TMenuItem Options1{&MainMenu, "Options1", "&Options"};
  TMenuItem Communication1{&Options1, "Communication1", "Communica&tion", "F5"};
  TMenuItem Connect1{&MainMenu, "Connect1", "&Connect", "F6"};
  // The tool bar's relay transfers, so that a keyboard reaches them too.
  TMenuItem Relay1{&MainMenu, "Relay1", "&Relay"};
  TMenuItem miReadSetFrmRelay{&Relay1, "miReadSetFrmRelay", "&Read settings from relay", "F7"};
  TMenuItem miWriteSetToRelay{&Relay1, "miWriteSetToRelay", "&Download Selection", "F8"};

  // ---- Tool bar: separators stand after the third and the sixth button ----
  TToolBar ToolBar1{this, "ToolBar1"};
  TToolButton SButOpenFile{&ToolBar1, "SButOpenFile"};
  TToolButton SButSaveToFile{&ToolBar1, "SButSaveToFile"};
  TToolButton SButPrintSet{&ToolBar1, "SButPrintSet"};
  TToolButton SButComSetup{&ToolBar1, "SButComSetup"};
  TToolButton SBOpenComPort{&ToolBar1, "SBOpenComPort"};
  TToolButton SButClosePort{&ToolBar1, "SButClosePort"};
  TToolButton SButReadSetFrmRelay{&ToolBar1, "SButReadSetFrmRelay"};
  TToolButton SButWriteSetToRelay{&ToolBar1, "SButWriteSetToRelay"};

  // ---- Status bar: connection text, activity bar, an empty panel ----
  TStatusBar StatusBar1{this, "StatusBar1"};

 protected:
  // Built by the window in its constructor, in tab order, and gone before the window's own
  // members.
  Pages pages_;

 private:
  RelayLink* link_ = nullptr;
};

namespace transfers {

inline constexpr const char* kUp = "Progress Uploading";
inline constexpr const char* kDown = "Progress Downloading";

// The progress dialog as a command prepares it.
void PrepareProgress(const char* caption, const char* text, int max);

// A page's two-step write button: the first press only enters the page's edit mode (true).
bool EnterEditMode(bool& flag, TiLedRectangle& lamp, TButton& button);

}  // namespace transfers
