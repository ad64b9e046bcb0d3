// The main window's frame: the pages it holds, the status bar's message panel and the transfer
// commands the pages' buttons start.
#include "pages/MainFrame.h"

#include <string>
#include <vector>

#include "link/RelayLink.h"
#include "link/UnitProgress.h"
#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/CalculatorPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/EventPage.h"
#include "pages/ExtModulePage.h"
#include "pages/FaultPage.h"
#include "pages/LogicPage.h"
#include "pages/RecorderPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "pages/TestPage.h"
#include "platform/ui/Dialogs.h"

namespace {

using transfers::kDown;
using transfers::kUp;

// What a command does beyond arming one flag pair.
enum class Extra : uint8_t {
  None,
  RxComms,  // both comms data block read pairs are cleared
  TxComms,  // an extended relay revision packs and writes both blocks with the comms record
};

using Cmd = TMainFrame::TransferCommand;
using Flag = bool model::RelayState::*;  // the transfer flags live in the relay model

struct CommandDef {
  Cmd cmd;
  const char* news;  // the status bar's word once it has run to its end
  const char* caption;
  const char* text;
  const char* textExtended;
  int max;
  int maxExtended;
  Flag request;
  Flag done;              // nullptr for the clearing commands
  bool reuseShownDialog;  // called by the sequencer inside a running transfer
  Extra extra;
  model::UnsentWork::Records writes{};  // a write: the records it writes
};
constexpr auto Writes = model::UnsentWork::Of;

using F = model::RelayState;
// clang-format off
constexpr CommandDef kCommands[] = {
    {Cmd::RxSettings, "Settings read from the relay", kUp, "Uploading settings", nullptr, 1, 1, &F::UploadSettings, &F::SettingsUploaded, false, Extra::None},
    {Cmd::RxCalibration, "Calibration read from the relay", kUp, "Uploading calibration", nullptr, 1, 1, &F::UploadCalibration, &F::CalibrationUploaded, true, Extra::None},
    {Cmd::RxRelayID, "Device ID read from the relay", kUp, "Uploading device ID", nullptr, 1, 1, &F::UploadDevID, &F::DevIDUploaded, false, Extra::None},
    {Cmd::RxDesc, "Description read from the relay", kUp, "Uploading description", nullptr, 1, 1, &F::UploadDesc, &F::DescUploaded, false, Extra::None},
    {Cmd::RxComms, "Communication settings read from the relay", kUp, "Uploading communication", "Uploading communication block 0", 1, 3, &F::UploadComms, &F::CommsUploaded, false, Extra::RxComms},
    {Cmd::RxBluetooth, "Bluetooth settings read from the relay", kUp, "Uploading Bluetooth Settings", nullptr, 1, 1, &F::UploadBluetooth, &F::BluetoothUploaded, false, Extra::None},
    {Cmd::RxExtMod, "External module settings read from the relay", kUp, "Uploading external module", nullptr, 1, 1, &F::UploadExtModSet, &F::ExtModSetUploaded, false, Extra::None},
    {Cmd::RxLogic, "Control logic read from the relay", kUp, "Uploading logic", nullptr, 1, 1, &F::UploadLogic, &F::LogicUploaded, false, Extra::None},
    {Cmd::RxStartConf, "Starter configuration read from the relay", kUp, "Uploading starter configuration", nullptr, 1, 1, &F::UploadStartConf, &F::StartConfUploaded, false, Extra::None},
    {Cmd::TxSettings, "Settings written to the relay", kDown, "Downloading settings", nullptr, 1, 1, &F::DownloadSetting, &F::SettingDownloaded, false, Extra::None, Writes({wire::RecordId::Settings, wire::RecordId::Calibration})},
    {Cmd::TxCalibration, "Calibration written to the relay", kDown, "Downloading calibration", nullptr, 1, 1, &F::DownloadCal, &F::CalDownloaded, true, Extra::None, Writes({wire::RecordId::Calibration})},
    {Cmd::TxRelayID, "Device ID written to the relay", kDown, "Downloading device ID", nullptr, 1, 1, &F::DownloadRelayID, &F::RelayIDDownloaded, false, Extra::None, Writes({wire::RecordId::Identity})},
    {Cmd::TxDesc, "Description written to the relay", kDown, "Downloading description", nullptr, 1, 1, &F::DownloadDesc, &F::DescDownloaded, false, Extra::None, Writes({wire::RecordId::Desc})},
    {Cmd::TxComms, "Communication settings written to the relay", kDown, "Downloading communication", "Downloading communication - Block 0", 1, 3, &F::DownloadComm, &F::CommDownloaded, false, Extra::TxComms, Writes({wire::RecordId::Comms})},
    {Cmd::TxBluetooth, "Bluetooth settings written to the relay", kDown, "Downloading Bluetooth", nullptr, 1, 1, &F::DownloadBluetooth, &F::BluetoothDownloaded, false, Extra::None, Writes({wire::RecordId::Bluetooth})},
    {Cmd::TxExtMod, "External module settings written to the relay", kDown, "Downloading external module", nullptr, 1, 1, &F::DownloadExtMod, &F::ExtModDownloaded, false, Extra::None, Writes({wire::RecordId::ExtMod})},
    {Cmd::TxLogic, "Control logic written to the relay", kDown, "Downloading logic", nullptr, 1, 1, &F::DownloadLogic, &F::LogicDownloaded, false, Extra::None, Writes({wire::RecordId::Logic})},
    {Cmd::TxStartConf, "Starter configuration written to the relay", kDown, "Downloading starter configuration", nullptr, 1, 1, &F::DownloadStartConf, &F::StartConfDownloaded, false, Extra::None, Writes({wire::RecordId::StartConf})},
    {Cmd::TxRTC, "Clock written to the relay", kDown, "Downloading RTC", nullptr, 1, 1, &F::DownloadRTC, &F::RTC_Downloaded, false, Extra::None},
    {Cmd::TxStatistics, "Statistics written to the relay", kDown, "Downloading statistical data", nullptr, 1, 1, &F::DownloadStat, &F::StatDownloaded, false, Extra::None, Writes({wire::RecordId::Statistics})},
    {Cmd::ClearFaults, "Fault records cleared in the relay", "Progress Clearing Faults", "Clearing faults", nullptr, 1, 1, &F::ClearFaultRec, nullptr, false, Extra::None},
    {Cmd::ClearEvents, "Event records cleared in the relay", "Progress Clearing Events", "Clearing events", nullptr, 1, 1, &F::ClearEventRec, nullptr, false, Extra::None},
};
// clang-format on

constexpr bool CommandsInEnumOrder() {
  for (size_t i = 0; i < std::size(kCommands); ++i)
    if (static_cast<size_t>(kCommands[i].cmd) != i) return false;
  return true;
}
static_assert(CommandsInEnumOrder());

TMainFrame* g_current = nullptr;

}  // namespace

constexpr const char* kTitle = "VUMA Frontend Rev 3B - 03";

TMainFrame::TMainFrame() : TForm("Form1", kTitle) {
  g_current = this;
  // The title tells whether the user holds work in no file that the program's end would lose.
  Relay.Unsent.OnChanged = [this] {
    SetCaption(Relay.Unsent.AnyToLose() ? std::string(kTitle) + " (modified)"
                                        : std::string(kTitle));
  };
}

// Out of line, where every page is complete.
TMainFrame::~TMainFrame() {
  if (g_current == this) g_current = nullptr;
}

TMainFrame* TMainFrame::Instance() { return g_current; }

void TMainFrame::TellDone(const std::string& what) { StatusBar1.SetPanelText(2, what); }

void TMainFrame::TellTransferEnd(const char* whole, bool read) {
  // A write of no record (the clock, the clearing commands) ends as a write does.
  if (!read) return TellWriteEnd(whole, {});
  const bool ended = FrmProgress && FrmProgress->EndedWhole();
  TellDone(ended ? whole : "Reading from the relay stopped");
  if (TransferEnded) TransferEnded(true, ended);
}

namespace {

// The commands that erase what the relay keeps: asked before they run.
struct EraseQuestion {
  Cmd cmd;
  const char* text;
  const char* answer;
};
constexpr EraseQuestion kEraseQuestions[] = {
    {Cmd::ClearFaults,
     "Clearing the fault history erases every fault record the relay holds; they cannot be read "
     "again afterwards.\nTo keep them, cancel, read them first (Update faults from relay) and "
     "save them on disk.",
     "C&lear fault history"},
    {Cmd::ClearEvents,
     "Erasing the event records erases every event record the relay holds; they cannot be read "
     "again afterwards.\nTo keep them, cancel and upload them to a disc file first (Event "
     "History page).",
     "&Erase event records"},
};

}  // namespace

namespace {
using R = wire::RecordId;
using Work = model::UnsentWork;
using Rp = TMainFrame::Replacer;
// clang-format off
constexpr TMainFrame::ReplacerRow kReplacers[] = {
    {Rp::Connect, Work::All(),
     "Connecting reads the relay's values over them.", "&Read over it", "reads", true},
    {Rp::FullRead, Work::WholeRead(),
     "Reading from the relay replaces them with the relay's values.", "&Read over it", "reads", true},
    {Rp::PageRead, Work::WholeRead(),
     "Reading from the relay replaces them with the relay's values.", "&Read over it", "reads", true},
    // A settings file holds the statistics for the printed record only; the device ID's serial
    // number and model are read from it in site mode alone.
    {Rp::SettingsFile, Work::WholeRead(),
     "Opening the settings file \"%0:s\" replaces them with the file's values.", "&Open over it", "opens the file", false},
    {Rp::CalibrationFile, Work::Of({R::Identity, R::Calibration}),
     "Reading the calibration file \"%0:s\" replaces them with the file's values.", "&Open over it", "opens the file", false},
    {Rp::LoadDefaults, Work::Of({R::Comms}),
     "Load Defaults replaces the register grids with their defaults.", "&Load Defaults", "loads them", false},
};
// clang-format on
constexpr bool ReplacersInOrder() {
  for (size_t i = 0; i < std::size(kReplacers); ++i)
    if (static_cast<size_t>(kReplacers[i].id) != i) return false;
  return true;
}
static_assert(ReplacersInOrder());
}  // namespace

std::span<const TMainFrame::ReplacerRow> TMainFrame::Replacers() { return kReplacers; }

bool TMainFrame::MayErase(TransferCommand cmd) {
  if (!PortOpen()) return true;
  for (const EraseQuestion& q : kEraseQuestions)
    if (q.cmd == cmd) return AskDlg(q.text, q.answer) == mrYes;
  return true;
}

namespace {

using Part = model::RelayState::CommsPart;

// Parts from..to of an extended relay's comms write, in the words a write's end names them with
// (the first half of the data block holds the module's address).
std::string CommsPartsWords(Part from, Part to) {
  struct Words {
    Part from, to;
    const char* words;
  };
  constexpr Words kWords[] = {
      {Part::Record, Part::Record, "the communication record"},
      {Part::Record, Part::FirstHalf,
       "the communication record and the first half of the communication module's data block "
       "(with its address)"},
      {Part::FirstHalf, Part::FirstHalf,
       "the first half of the communication module's data block (with its address)"},
      {Part::FirstHalf, Part::SecondHalf, "the communication module's data block"},
      {Part::SecondHalf, Part::SecondHalf, "the second half of that data block"},
  };
  for (const Words& w : kWords)
    if (w.from == from && w.to == to) return w.words;
  return model::UnsentWork::Word(wire::RecordId::Comms);  // the whole of it
}

}  // namespace

void TMainFrame::TellWriteEnd(const std::string& whole, model::UnsentWork::Records records) {
  const bool ended = FrmProgress && FrmProgress->EndedWhole();
  // What went out and was not confirmed may be on the relay: the questions after say so.
  Relay.Unsent.SentUnconfirmed(Relay.Unconfirmed(records));
  if (ended) {
    TellDone(whole);
  } else {
    using model::UnsentWork;
    // Each record is told as what became of its write: confirmed by its echo, sent without a
    // confirmation (the relay may hold it or not), or never sent. An extended relay's comms write
    // is told part by part.
    enum Outcome { kReached, kUnconfirmed, kMissed };
    std::vector<std::string> told[3];
    auto outcome = [this](int part) {
      const auto p = static_cast<Part>(part);
      return p <= Relay.CommsWritten ? kReached : p <= Relay.CommsSent ? kUnconfirmed : kMissed;
    };
    for (size_t i = 0; i < wire::kRecordCount; ++i) {
      if (!records.test(i)) continue;
      const auto id = static_cast<wire::RecordId>(i);
      if (id == wire::RecordId::Comms && !Relay.Written.test(i) && Relay.Live.ExtendedRevision()) {
        // Runs of parts with one outcome, in order: record, first half, second half.
        constexpr int kFirst = static_cast<int>(Part::Record),
                      kLast = static_cast<int>(Part::SecondHalf);
        for (int from = kFirst, p = kFirst; p <= kLast; ++p)
          if (p == kLast || outcome(p + 1) != outcome(p)) {
            told[outcome(p)].push_back(
                CommsPartsWords(static_cast<Part>(from), static_cast<Part>(p)));
            from = p + 1;
          }
        continue;
      }
      const Outcome o = Relay.Written.test(i) ? kReached
                        : Relay.Sent.test(i)  ? kUnconfirmed
                                              : kMissed;
      told[o].push_back(UnsentWork::Word(id));
    }
    std::vector<std::string> clauses;
    if (!told[kReached].empty())
      clauses.push_back(UnsentWork::Join(told[kReached]) + " reached the relay");
    if (!told[kUnconfirmed].empty())
      clauses.push_back(UnsentWork::Join(told[kUnconfirmed]) + " sent, not confirmed");
    // Right after what reached the relay, "did not" says the rest.
    if (!told[kMissed].empty())
      clauses.push_back(UnsentWork::Join(told[kMissed]) +
                        (clauses.size() == 1 && told[kUnconfirmed].empty()
                             ? " did not"
                             : " did not reach the relay"));
    std::string news = "Writing to the relay stopped";
    for (size_t k = 0; k < clauses.size(); ++k) news += (k ? "; " : ": ") + clauses[k];
    if (!told[kUnconfirmed].empty()) news += ". Read the relay to see what it holds";
    TellDone(news);
  }
  if (TransferEnded) TransferEnded(false, ended);
}

bool TMainFrame::PortOpen() const { return link_ && link_->IsOpen(); }

bool TMainFrame::PortOpenOrSay() {
  if (PortOpen()) return true;
  Refuse("Please connect first !");
  return false;
}

void TMainFrame::Refuse(const std::string& why) {
  TellDone(why);
  MessageDlg(why, TMsgDlgType::mtError);
}

void PlaceControls(TMainFrame& f, std::span<const ControlPlace> places) {
  for (const ControlPlace& p : places) p.Control(f).SetBounds(p.Left, p.Top, p.Width, p.Height);
}

void BindClicks(TMainFrame& f, std::span<const ButtonClick> clicks) {
  for (const ButtonClick& c : clicks) c.Button(f).OnClick = [&f, h = c.Handler] { h(f); };
}

void transfers::PrepareProgress(const char* caption, const char* text, int max) {
  TFrmProgress& p = *FrmProgress;
  p.SetCaption(caption);
  p.ProgLabProgDesc.SetCaption(text);
  p.ProgBarDisProg.SetPosition(0);
  p.ProgBarDisProg.SetMax(max);
  p.ProgButButton.SetCaption("Cancel");
  p.ProgButButton.SetEnabled(true);
}

bool transfers::EnterEditMode(bool& flag, TiLedRectangle& lamp, TButton& button) {
  if (flag) return false;
  flag = true;
  lamp.SetActiveColor(clYellow);
  lamp.SetCaption("Off Line");
  button.SetCaption("Transmit setting to relay");
  return true;
}

void TMainFrame::ArmTransfer(TransferCommand cmd) {
  if (!FrmProgress) return;
  const CommandDef& c = kCommands[static_cast<size_t>(cmd)];
  const bool extended = Relay.Live.ExtendedRevision();
  transfers::PrepareProgress(c.caption, extended && c.textExtended ? c.textExtended : c.text,
                             extended ? c.maxExtended : c.max);
  switch (c.extra) {
    case Extra::None:
      break;
    case Extra::RxComms:
      Relay.UploadCommsExtBlock0 = Relay.CommsExtBlock0Uploaded = false;
      Relay.UploadCommsExtBlock1 = Relay.CommsExtBlock1Uploaded = false;
      break;
    case Extra::TxComms:
      Relay.DownloadCommExtBlock0 = Relay.DownloadCommExtBlock1 = extended;
      Relay.CommDownloadedExtBlock0 = Relay.CommDownloadedExtBlock1 = false;
      break;
  }
  Relay.*c.request = true;
  if (c.done) Relay.*c.done = false;
  if (c.reuseShownDialog && FrmProgress->Visible()) return;
  Relay.WriteBegins();
  FrmProgress->ShowModal();
  if (c.writes.any())
    TellWriteEnd(c.news, c.writes);
  else
    TellTransferEnd(c.news, c.caption == kUp);
}
