// The transfer sequencer: the 100 ms system timer. Every tick it watches the link, checks the
// product, gates the relay buttons, queues the polls and moves every transfer chain on. The chains
// are tables of steps (below); one engine walks them.
#include "link/RelayLink.h"
#include "pages/ControlOf.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"
#include "link/UnitProgress.h"
#include "main/Access.h"
#include "main/EventProgress.h"
#include "main/Main.h"
#include "model/RequestFlags.h"
#include "main/TransferChains.h"
#include "main/UnitMassDwnSel.h"
#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/EventPage.h"
#include "pages/ExtModulePage.h"
#include "pages/FaultPage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "pages/TestPage.h"
#include "platform/rtl/SysUtils.h"

using namespace wire;

namespace transfers {
namespace {

// Arms the step at index next of the same chain, shows text and sets the bar. A next of -1 arms
// nothing, so only the text and bar change, as in the single writes' extended comms steps.
constexpr Continuation Arm(int8_t next, const char* text, int8_t bar) {
  return {Then::Arm, next, text, bar};
}
// Ends a chain: Continue shows the text, sets the bar and puts "Ok" on the progress button without
// enabling it.
constexpr Continuation Finish(const char* text, int8_t bar) {
  return {Then::Finish, -1, text, bar};
}
// Used with ReadCalibration, WriteCalibration and MassEnd, none of which reads the text or bar in
// Continue.
constexpr Continuation Do(Then then) { return {then, -1, nullptr, kKeepBar}; }
// A next of 0 or more arms that step with its text; -1 lets MassNext pick the next ticked choice.
// The bar field is left at kKeepBar because MassNext advances the bar by one itself.
constexpr Continuation MassTo(int8_t next, const char* text) {
  return {Then::MassNext, next, text, kKeepBar};
}

// The same continuation serves plain and extended revisions. The gate defaults to None, so only
// steps given Gate::Bluetooth can be skipped by Queue.
constexpr Step S(Flag request, Flag done, uint8_t code, Continuation c, Gate gate = Gate::None) {
  return {request, done, code, gate, c, c};
}
// Run picks plain or extended at each completion, by the revision read at that moment; SX steps
// are never gated.
constexpr Step SX(Flag request, Flag done, uint8_t code, Continuation plain,
                  Continuation extended) {
  return {request, done, code, Gate::None, plain, extended};
}

using F = model::RelayState;

// ---- Full read: every record, one after the other, bar 0 to 9 ----
enum : int8_t {
  // Indices into kFullRead, in the table's order. kFullReadOrder tests steps by ascending index
  // and each step arms a higher one, so an armed step is queued later in the same Run. For
  // example, on a plain revision rStart completes, arms rComms and sets the bar to 7; rComms then
  // completes and arms rBluetooth, skipping both blocks.
  rDevID,
  rSettings,
  rCal,
  rExtMod,
  rDesc,
  rLogic,
  rStart,
  rComms,
  rBlock0,
  rBlock1,
  rBluetooth
};
// clang-format off
constexpr Step kFullRead[] = {
    S(&F::UploadDevID, &F::DevIDUploaded, ReqUploadDevID, Arm(rSettings, "Uploading settings", 1)),
    S(&F::UploadSettings, &F::SettingsUploaded, ReqUploadSettings, Arm(rCal, "Uploading calibration", 2)),
    S(&F::UploadCalibration, &F::CalibrationUploaded, ReqUploadCalibration,
      Arm(rExtMod, "Uploading external module", 3)),
    S(&F::UploadExtModSet, &F::ExtModSetUploaded, ReqUploadExtModSet, Arm(rDesc, "Uploading description", 4)),
    S(&F::UploadDesc, &F::DescUploaded, ReqUploadDesc, Arm(rLogic, "Uploading logic", 5)),
    S(&F::UploadLogic, &F::LogicUploaded, ReqUploadLogic, Arm(rStart, "Uploading starter configuration", 6)),
    SX(&F::UploadStartConf, &F::StartConfUploaded, ReqUploadStartConf, Arm(rComms, "Uploading communication", 7),
       Arm(rComms, "Uploading communication block 0", 7)),
    SX(&F::UploadComms, &F::CommsUploaded, ReqUploadComms, Arm(rBluetooth, "Uploading Bluetooth", 8),
       Arm(rBlock0, "Uploading communication block 1", kKeepBar)),
    S(&F::UploadCommsExtBlock0, &F::CommsExtBlock0Uploaded, ReqUploadCommsExtBlock0,
      Arm(rBlock1, "Uploading communication block 2", kKeepBar)),
    S(&F::UploadCommsExtBlock1, &F::CommsExtBlock1Uploaded, ReqUploadCommsExtBlock1,
      Arm(rBluetooth, "Uploading Bluetooth", 8)),
    S(&F::UploadBluetooth, &F::BluetoothUploaded, ReqUploadBluetooth,
      {Then::FinishFullRead, -1, "Uploading complete", 9}, Gate::Bluetooth),
};
// clang-format on
constexpr TickTest kFullReadOrder[] = {{rDevID, kBoth},  {rSettings, kBoth}, {rCal, kBoth},
                                       {rExtMod, kBoth}, {rDesc, kBoth},     {rLogic, kBoth},
                                       {rStart, kBoth},  {rComms, kBoth},    {rBlock0, kBoth},
                                       {rBlock1, kBoth}, {rBluetooth, kBoth}};

// ---- Single reads: one record each; the settings read brings the calibration read after it ----
enum : int8_t {
  // Indices into kSingleReads, whose order differs from the full read's; the r and s indices are
  // not interchangeable.
  sSettings,
  sLogic,
  sStart,
  sCal,
  sDevID,
  sDesc,
  sComms,
  sBlock0,
  sBlock1,
  sExtMod,
  sBluetooth
};
constexpr const char* kUpDone = "Uploading complete";
// clang-format off
constexpr Step kSingleReads[] = {
    S(&F::UploadSettings, &F::SettingsUploaded, ReqUploadSettings, Do(Then::ReadCalibration)),
    S(&F::UploadLogic, &F::LogicUploaded, ReqUploadLogic, Finish(kUpDone, 1)),
    S(&F::UploadStartConf, &F::StartConfUploaded, ReqUploadStartConf, Finish(kUpDone, 1)),
    S(&F::UploadCalibration, &F::CalibrationUploaded, ReqUploadCalibration, Finish(kUpDone, 1)),
    S(&F::UploadDevID, &F::DevIDUploaded, ReqUploadDevID, Finish(kUpDone, 1)),
    S(&F::UploadDesc, &F::DescUploaded, ReqUploadDesc, Finish(kUpDone, 1)),
    SX(&F::UploadComms, &F::CommsUploaded, ReqUploadComms, Finish(kUpDone, 1),
       Arm(sBlock0, "Uploading communication block 1", 1)),
    S(&F::UploadCommsExtBlock0, &F::CommsExtBlock0Uploaded, ReqUploadCommsExtBlock0,
      Arm(sBlock1, "Uploading communication block 2", 2)),
    S(&F::UploadCommsExtBlock1, &F::CommsExtBlock1Uploaded, ReqUploadCommsExtBlock1, Finish(kUpDone, 3)),
    S(&F::UploadExtModSet, &F::ExtModSetUploaded, ReqUploadExtModSet, Finish(kUpDone, 1)),
    S(&F::UploadBluetooth, &F::BluetoothUploaded, ReqUploadBluetooth, Finish(kUpDone, 1)),
};
// clang-format on
constexpr TickTest kSingleReadsOrder[] = {{sSettings, kBoth}, {sLogic, kBoth},    {sStart, kBoth},
                                          {sCal, kBoth},      {sDevID, kBoth},    {sDesc, kBoth},
                                          {sComms, kBoth},    {sBlock0, kBoth},   {sBlock1, kBoth},
                                          {sExtMod, kBoth},   {sBluetooth, kBoth}};

// ---- Mass download: the steps chosen in the download selection, in this order ----
enum : int8_t {
  // Indices into kMassDownload. MassNext picks the next ticked choice with a higher index, so
  // choices run in ascending index order. mCal is no choice and is reached only from mDevID's
  // completion.
  mSettings,
  mLogic,
  mStart,
  mDesc,
  mComm,
  mBlock0,
  mBlock1,
  mExtMod,
  mBluetooth,
  mDevID,
  mCal
};
// The plain mass continuation: with no next step and no text, MassNext chooses what follows from
// the selection.
constexpr Continuation kMassNext = MassTo(-1, nullptr);
// clang-format off
constexpr Step kMassDownload[] = {
    S(&F::DownloadSetting, &F::SettingDownloaded, ReqDownloadSetting, kMassNext),
    S(&F::DownloadLogic, &F::LogicDownloaded, ReqDownloadLogic, kMassNext),
    S(&F::DownloadStartConf, &F::StartConfDownloaded, ReqDownloadStartConf, kMassNext),
    S(&F::DownloadDesc, &F::DescDownloaded, ReqDownloadDesc, kMassNext),
    SX(&F::DownloadComm, &F::CommDownloaded, ReqDownloadComm, kMassNext,
       MassTo(mBlock0, "Downloading communication block 1")),
    S(&F::DownloadCommExtBlock0, &F::CommDownloadedExtBlock0, ReqDownloadCommExtBlock0,
      Arm(mBlock1, "Downloading communication block 2", kNextBar)),
    S(&F::DownloadCommExtBlock1, &F::CommDownloadedExtBlock1, ReqDownloadCommExtBlock1, kMassNext),
    S(&F::DownloadExtMod, &F::ExtModDownloaded, ReqDownloadExtMod, kMassNext),
    S(&F::DownloadBluetooth, &F::BluetoothDownloaded, ReqDownloadBluetooth, kMassNext, Gate::Bluetooth),
    S(&F::DownloadRelayID, &F::RelayIDDownloaded, ReqDownloadRelayID,
      Arm(mCal, "Downloading calibration", kNextBar)),
    S(&F::DownloadCal, &F::CalDownloaded, ReqDownloadCal, Do(Then::MassEnd)),
};
// clang-format on
// The calibration step is tested before the device ID step, so the calibration write armed by the
// device ID's completion goes out on the next tick; the three communication steps are first all
// queued, then all completed.
// clang-format off
constexpr TickTest kMassDownloadOrder[] = {
    {mSettings, kBoth}, {mLogic, kBoth},      {mStart, kBoth},      {mCal, kBoth},      {mDevID, kBoth},
    {mDesc, kBoth},     {mComm, kQueue},      {mBlock0, kQueue},    {mBlock1, kQueue},  {mComm, kComplete},
    {mBlock0, kComplete}, {mBlock1, kComplete}, {mExtMod, kBoth},   {mBluetooth, kBoth}};

// ---- Single writes: one record each; the settings write brings the calibration write after it.
// The extended comms write arms all three of its steps at once. ----
enum : int8_t { wSettings, wLogic, wStart, wCal, wDevID, wDesc, wBluetooth, wComm, wBlock0, wBlock1, wExtMod };
// Also shown by the page writes and at both ends of a mass download.
constexpr const char* kDownDone = "Downloading complete";
constexpr Step kSingleWrites[] = {
    S(&F::DownloadSetting, &F::SettingDownloaded, ReqDownloadSetting, Do(Then::WriteCalibration)),
    S(&F::DownloadLogic, &F::LogicDownloaded, ReqDownloadLogic, Finish(kDownDone, 1)),
    S(&F::DownloadStartConf, &F::StartConfDownloaded, ReqDownloadStartConf, Finish(kDownDone, 1)),
    S(&F::DownloadCal, &F::CalDownloaded, ReqDownloadCal, Finish(kDownDone, 1)),
    S(&F::DownloadRelayID, &F::RelayIDDownloaded, ReqDownloadRelayID, Finish(kDownDone, 1)),
    S(&F::DownloadDesc, &F::DescDownloaded, ReqDownloadDesc, Finish(kDownDone, 1)),
    S(&F::DownloadBluetooth, &F::BluetoothDownloaded, ReqDownloadBluetooth, Finish(kDownDone, 1)),
    SX(&F::DownloadComm, &F::CommDownloaded, ReqDownloadComm, Finish(kDownDone, 1),
       Arm(-1, "Downloading communication - Block 1", 1)),
    S(&F::DownloadCommExtBlock0, &F::CommDownloadedExtBlock0, ReqDownloadCommExtBlock0,
      Arm(-1, "Downloading communication - Block 2", 2)),
    S(&F::DownloadCommExtBlock1, &F::CommDownloadedExtBlock1, ReqDownloadCommExtBlock1, Finish(kDownDone, 3)),
    S(&F::DownloadExtMod, &F::ExtModDownloaded, ReqDownloadExtMod, Finish(kDownDone, 1)),
};
// clang-format on
constexpr TickTest kSingleWritesOrder[] = {{wSettings, kBoth},  {wLogic, kBoth}, {wStart, kBoth},
                                           {wCal, kBoth},       {wDevID, kBoth}, {wDesc, kBoth},
                                           {wBluetooth, kBoth}, {wComm, kBoth},  {wBlock0, kBoth},
                                           {wBlock1, kBoth},    {wExtMod, kBoth}};

// ---- Statistics and clock writes, in every mode ----
constexpr Step kPageWrites[] = {
    S(&F::DownloadStat, &F::StatDownloaded, ReqDownloadStat, {Then::StatsDone, -1, kDownDone, 1}),
    S(&F::DownloadRTC, &F::RTC_Downloaded, ReqDownloadRTC, {Then::ClockDone, -1, kDownDone, 1}),
};
// kPageWrites has no index enum: 0 is the statistics write, 1 the clock write.
constexpr TickTest kPageWritesOrder[] = {{0, kBoth}, {1, kBoth}};

// A step table and the order in which one Run tests it. tests counts order entries, not steps, and
// each entry's index has to name a step of the same table.
struct Chain {
  const Step* steps;
  const TickTest* order;
  size_t tests;
};
template <size_t N, size_t M>
constexpr Chain MakeChain(const Step (&steps)[N], const TickTest (&order)[M]) {
  // Only the order table's length M is kept; the step table's length N is not.
  return {steps, order, M};
}
constexpr Chain kFullReadChain = MakeChain(kFullRead, kFullReadOrder);
constexpr Chain kSingleReadsChain = MakeChain(kSingleReads, kSingleReadsOrder);
constexpr Chain kMassDownloadChain = MakeChain(kMassDownload, kMassDownloadOrder);
constexpr Chain kSingleWritesChain = MakeChain(kSingleWrites, kSingleWritesOrder);
constexpr Chain kPageWritesChain = MakeChain(kPageWrites, kPageWritesOrder);

// The mass download's choices point into its chain.
constexpr bool ChoicesMatchChain() {
  // Each choice must point inside kMassDownload, and the first eight must name these steps in
  // ascending index, which MassNext's search relies on.
  for (const MassChoice& c : kMassChoices)
    if (c.step < 0 || c.step >= static_cast<int>(std::size(kMassDownload))) return false;
  return kMassChoices[0].step == mSettings && kMassChoices[1].step == mLogic &&
         kMassChoices[2].step == mStart && kMassChoices[3].step == mDesc &&
         kMassChoices[4].step == mComm && kMassChoices[5].step == mExtMod &&
         kMassChoices[6].step == mBluetooth && kMassChoices[7].step == mDevID;
}
static_assert(ChoicesMatchChain());

// Every step's request matches its flags in the request table.
template <size_t N>
constexpr bool StepsMatchRequests(const Step (&steps)[N]) {
  for (const Step& s : steps) {
    // FlagsIndex finds the request table's entry for the step's code. A missing entry or a
    // mismatched flag fails the static_assert below, so no step can send one request while
    // watching another's flags.
    const int i = FlagsIndex(s.code);
    if (i < 0 || kRequestFlags[i].Request != s.request || kRequestFlags[i].Done != s.done)
      return false;
  }
  return true;
}
static_assert(StepsMatchRequests(kFullRead) && StepsMatchRequests(kSingleReads) &&
              StepsMatchRequests(kMassDownload) && StepsMatchRequests(kSingleWrites) &&
              StepsMatchRequests(kPageWrites));

// ---- Gating of the relay buttons ----
enum class Rule : uint8_t { FrontendUnlocked, CalibUnlocked, Always, EventIdle, EventRunning };
// A relay button and the rule that narrows its enabled state beyond the port being open.
struct Gated {
  ControlOf control;
  Rule rule;
};
// clang-format off
constexpr Gated kGating[] = {
    {Field<&TForm1::SButWriteSetToRelay>, Rule::FrontendUnlocked},
    {Field<&TActualPage::bTC_ResetAct>, Rule::FrontendUnlocked},
    {Field<&TSettingsPage::bTxSettings>, Rule::FrontendUnlocked},
    {Field<&TLogicPage::bTxLogicControl>, Rule::FrontendUnlocked},
    {Field<&TStarterPage::bTxStarterConfigToRL>, Rule::FrontendUnlocked},
    {Field<&TStatisticsPage::pbUserName>, Rule::FrontendUnlocked},
    {Field<&TStatisticsPage::bTxStatistics>, Rule::FrontendUnlocked},
    {Field<&TStatisticsPage::bCommSettings>, Rule::FrontendUnlocked},
    {Field<&TCommsModulePage::Button1>, Rule::FrontendUnlocked},
    {Field<&TExtModulePage::Button5>, Rule::FrontendUnlocked},
    {Field<&TFaultPage::bFaultHistClr>, Rule::FrontendUnlocked},
    {Field<&TStatisticsPage::btTxBluetooth>, Rule::FrontendUnlocked},
    {Field<&TTestPage::bThermalCapReset>, Rule::FrontendUnlocked},
    {Field<&TCalibrationPage::bTxCalibration>, Rule::CalibUnlocked},
    {Field<&TCalibrationPage::bRelayID>, Rule::CalibUnlocked},
    {Field<&TCalibrationPage::bClrEventRecs>, Rule::CalibUnlocked},
    {Field<&TActualPage::bRelayResetAct>, Rule::Always},
    {Field<&TTestPage::bResetRelay>, Rule::Always},
    {Field<&TSettingsPage::bReadSetFromRelay>, Rule::Always},
    {Field<&TLogicPage::bRxControlLogic>, Rule::Always},
    {Field<&TStarterPage::bRxStarterConfigFromRL>, Rule::Always},
    {Field<&TClockPage::bRTC_Setting>, Rule::Always},
    {Field<&TFaultPage::bFaultUpDate>, Rule::Always},
    {Field<&TTestPage::bSimTestStart>, Rule::Always},
    {Field<&TExtModulePage::Button6>, Rule::Always},
    {Field<&TCalibrationPage::bRxCalibration>, Rule::Always},
    {Field<&TCalibrationPage::bCalbLock>, Rule::Always},
    {Field<&TCalibrationPage::bRxRelayID>, Rule::Always},
    {Field<&TEventPage::bEventRecDownLoad>, Rule::EventIdle},
    {Field<&TEventPage::bQuickEventUpload>, Rule::EventIdle},
    {Field<&TEventPage::bStopEventDownLoad>, Rule::EventRunning},
};
// clang-format on

// ---- The engine ----
class Engine {
 public:
  // TmrSystemTimer builds a new Engine for each Run; extended_ starts from the live record and is
  // refreshed at every completion.
  explicit Engine(TForm1& f) : f_(f), extended_(f.Relay.Live.ExtendedRevision()) {}

  void Run(const Chain& chain) {
    // For an entry testing both, Queue runs before the completion check. So a gated step that
    // Queue marks done completes in the same entry.
    for (size_t i = 0; i < chain.tests; ++i) {
      const TickTest& t = chain.order[i];
      const Step& s = chain.steps[t.step];
      if (t.test & kQueue) Queue(s);
      // A step completes only with both its request and done flags set. Both are cleared before
      // the continuation, which may arm the next step.
      if ((t.test & kComplete) && f_.Relay.*s.request && f_.Relay.*s.done) {
        f_.Relay.*s.request = false;
        f_.Relay.*s.done = false;
        // Each full-read completion is stamped. TmrSystemTimer enables the progress button once no
        // step has completed for kConnectReadPatienceMs.
        if (&chain == &kFullReadChain) f_.FullReadStepAtMs = Scheduler::Instance().NowMs();
        // The revision is read afresh: a completion may follow a new live record.
        extended_ = f_.Relay.Live.ExtendedRevision();
        Continue(chain, t.step, extended_ ? s.extended : s.plain);
      }
    }
  }

 private:
  void Queue(const Step& s) {
    // Nothing is sent for a step not requested, or for one whose reply has arrived and awaits its
    // completion test. A pending step is offered to the link's queue on each tick until its done
    // flag is set.
    if (!(f_.Relay.*s.request) || f_.Relay.*s.done) return;
    if (s.gate == Gate::Bluetooth && !BluetoothAvailable(f_.Relay.Live.RevisionName())) {
      f_.Relay.*s.done = true;  // nothing to transfer: the step completes at once
      return;
    }
    // Without a link the step stays pending and nothing is sent.
    if (f_.Link()) f_.Link()->AddToCommsQue(s.code);
  }

  // Clearing done as well means a done flag left from before cannot complete the step before its
  // request goes out.
  void ArmStep(const Step& s) {
    f_.Relay.*s.request = true;
    f_.Relay.*s.done = false;
  }

  // index is the step just completed, which MassNext needs for its search.
  void Continue(const Chain& chain, int8_t index, const Continuation& c) {
    switch (c.then) {
      case Then::Arm:
        if (c.next >= 0) ArmStep(chain.steps[c.next]);
        if (c.text) ProgressText(c.text);
        ProgressBar(c.bar);
        break;
      case Then::Finish:
        ProgressText(c.text);
        ProgressBar(c.bar);
        // The button is relabelled "Ok" but its enabled state is left as it is.
        ProgressOk(false);
        break;
      case Then::FinishFullRead:
        // UploadAll is cleared, so from the next tick TmrSystemTimer runs the single-reads chain
        // instead.
        f_.Relay.UploadAll = false;
        ProgressText(c.text);
        ProgressBar(c.bar);
        // This is the only continuation that enables the progress button, which stayed disabled
        // while the full read ran.
        ProgressOk(true);
        break;
      case Then::ReadCalibration:
        // Only the page's handler runs here; this engine does not itself arm the calibration step.
        f_.CalibrationPage().bRxCalibrationClick();
        break;
      case Then::WriteCalibration:
        BringAlongAsHeld(f_, {wire::RecordId::Calibration});
        f_.CalibrationPage().bTxCalibrationClick();
        break;
      case Then::MassNext:
        MassNext(chain, index, c);
        break;
      case Then::MassEnd:
        f_.Relay.MassDownload = false;
        if (FrmProgress) FrmProgress->ProgBarDisProg.SetPosition(FrmProgress->ProgBarDisProg.Max());
        ProgressText(kDownDone);
        ProgressOk(false);
        // Outside site mode, the calibration choice is unticked after each mass download that
        // reaches MassEnd.
        if (!f_.SiteModeActive && FrmMassDwnSel) FrmMassDwnSel->CBoxMassDwnSelCal.SetChecked(false);
        break;
      case Then::StatsDone:
        // Each page write ends its page's edit mode, clearing the change flag, so QueuePolls polls
        // that record again from the next tick.
        Continue(chain, index, Finish(c.text, c.bar));
        f_.EndStatsEditMode();
        break;
      case Then::ClockDone:
        f_.EndClockEditMode();
        Continue(chain, index, Finish(c.text, c.bar));
        break;
    }
  }

  // The bar advances by one first. Example: on a plain revision with only settings and device ID
  // ticked, settings completes at index 0 and the search passes logic through Bluetooth to arm
  // mDevID. mDevID's completion then arms mCal, and mCal ends the download.
  void MassNext(const Chain& chain, int8_t index, const Continuation& c) {
    ProgressBar(kNextBar);
    // With no progress dialog, or the bar at its maximum after the advance, the download ends
    // without arming anything.
    if (!FrmProgress ||
        FrmProgress->ProgBarDisProg.Position() == FrmProgress->ProgBarDisProg.Max()) {
      EndMassDownload();
      return;
    }
    // The extended comms step uses this to arm block 0 ahead of any ticked choice.
    if (c.next >= 0) {
      ArmStep(chain.steps[c.next]);
      ProgressText(c.text);
      return;
    }
    // The first ticked choice above the finished step is the next one down the chain, since the
    // choices run in ascending step order. Without a selection window no choice is found.
    for (const MassChoice& choice : kMassChoices) {
      if (choice.step > index && FrmMassDwnSel && (FrmMassDwnSel->*choice.box).Checked()) {
        ArmMassChoice(f_, choice, extended_);
        return;
      }
    }
    // Nothing chosen is left although the bar is short of its end: the download is over all the
    // same, rather than waiting for a step that will never be armed.
    EndMassDownload();
  }

  // Unlike MassEnd, this neither moves the bar to its maximum nor unticks calibration.
  void EndMassDownload() {
    f_.Relay.MassDownload = false;
    ProgressText(kDownDone);
    ProgressOk(false);
  }

  static void ProgressOk(bool enable) {
    if (!FrmProgress) return;
    FrmProgress->ProgButButton.SetCaption("Ok");
    if (enable) FrmProgress->ProgButButton.SetEnabled(true);
  }

  TForm1& f_;
  bool extended_;
};

}  // namespace

// A null text, as Do continuations carry, leaves the label as it is.
void ProgressText(const char* text) {
  if (FrmProgress && text) FrmProgress->ProgLabProgDesc.SetCaption(text);
}

// kNextBar advances by one up to the maximum: position 8 of 9 becomes 9, and a further advance
// stays at 9, which MassNext tests to end. Any other value below zero changes nothing.
void ProgressBar(int8_t bar) {
  if (!FrmProgress) return;
  TProgressBar& b = FrmProgress->ProgBarDisProg;
  if (bar == kNextBar) {
    if (b.Position() < b.Max()) b.SetPosition(b.Position() + 1);
  } else if (bar >= 0) {
    b.SetPosition(bar);
  }
}

// kFullRead holds the same eleven read steps as kSingleReads, so this clears every read of either
// chain.
void ClearReadFlags(TForm1& f) {
  // The full read holds every read step.
  for (const Step& s : kFullRead) f.Relay.*s.request = f.Relay.*s.done = false;
}

// Arms a chosen step directly, without a completion. For the communication choice both block steps
// are reset, so neither is pending from an earlier transfer while the main comms step runs. They
// are armed again only by that step's extended completion.
void ArmMassChoice(TForm1& f, const MassChoice& choice, bool extended) {
  const Step& s = kMassDownload[choice.step];
  f.Relay.*s.request = true;
  f.Relay.*s.done = false;
  if (choice.communication) {
    f.Relay.DownloadCommExtBlock0 = f.Relay.CommDownloadedExtBlock0 = false;
    f.Relay.DownloadCommExtBlock1 = f.Relay.CommDownloadedExtBlock1 = false;
  }
  // The choice carries its own text for extended revisions.
  ProgressText(extended ? choice.textExtended : choice.text);
}

}  // namespace transfers

using namespace transfers;

// Clears both chain modes as well, leaving the engine nothing to queue or complete.
void TForm1::ClearTransferFlags() {
  // Every flag pair of the request table, the clearing flags among them.
  for (const RequestFlags& r : kRequestFlags) {
    Relay.*r.Request = false;
    // An entry with a null Done has only its request cleared.
    if (r.Done) Relay.*r.Done = false;
  }
  Relay.UploadAll = false;
  Relay.MassDownload = false;
}

namespace {
// The edit-mode ends write these captions and TmrSystemIdle compares against them, so both stay in
// step.
constexpr const char* kOnLine = "On Line";
constexpr const char* kSetClock = "Set the real time clock";
constexpr const char* kChangeStats = "Change relay settings";
}  // namespace

// Restores the resting state TmrSystemIdle checks. Clearing ClockChangeFlag lets QueuePolls poll
// the clock again.
void TForm1::EndClockEditMode() {
  Relay.ClockChangeFlag = false;
  ClockPage().iLedClockStatus.SetActiveColor(clLime);
  ClockPage().iLedClockStatus.SetCaption(kOnLine);
  ClockPage().bRTC_Setting.SetCaption(kSetClock);
  ClockPage().ShowEditMode(false);
}

// Does the same for the statistics page, with StatsChangeFlag and the statistics poll.
void TForm1::EndStatsEditMode() {
  Relay.StatsChangeFlag = false;
  StatisticsPage().iLedStatsStatus.SetActiveColor(clLime);
  StatisticsPage().iLedStatsStatus.SetCaption(kOnLine);
  StatisticsPage().bTxStatistics.SetCaption(kChangeStats);
  StatisticsPage().ShowEditMode(false);
}

namespace {

// Tool bar and menu by the port's state, and every gated control by its rule. With `apply` false
// nothing changes; either way the answer is whether everything showed that state already.
bool ShowPortState(TForm1& f, bool open, bool apply = true) {
  // shown stays true only if no control differed; want marks the first difference and changes a
  // control only when apply is set.
  bool shown = true;
  auto want = [&](auto& c, bool on) {
    if (c.Enabled() == on) return;
    shown = false;
    if (apply) c.SetEnabled(on);
  };
  want(f.SButComSetup, !open);
  want(f.SBOpenComPort, !open);
  want(f.SButClosePort, open);
  want(f.SButReadSetFrmRelay, open);

  // on starts from the port state, so with the port closed every gated control is disabled
  // whatever its rule; the rules only narrow the open case.
  for (const Gated& g : kGating) {
    bool on = open;
    switch (g.rule) {
      case Rule::FrontendUnlocked:
        on = on && !f.FrontendLocked;
        break;
      case Rule::CalibUnlocked:
        on = on && !CalibLocked;
        break;
      case Rule::Always:
        break;
      case Rule::EventIdle:
        on = on && !f.EventPage().iLedEventMessage.Active();
        break;
      case Rule::EventRunning:
        on = on && f.EventPage().iLedEventMessage.Active();
        break;
    }
    want(g.control(f), on);
  }
  // The menu items of the tool bar's commands follow their buttons.
  if (!f.ShowToolStateInMenu(apply)) shown = false;

  // A closed port with the event light on means the tick has work. A dry run reports it without
  // touching anything, so TmrSystemIdle lets the tick through.
  if (!open && f.EventPage().iLedEventMessage.Active()) {
    shown = false;
    if (!apply) return shown;
    // An event download was writing its export file when the link went.
    f.EventPage().iLedEventMessage.SetActive(false);
    f.Relay.EventMassUploadAct = false;
    EndEventDownload(f, TForm1::EventDownloadEnd::LinkLost);
  }
  return shown;
}

// TmrSystemTimer drops the link when the live record's product differs from this one.
bool ProductSupported(const TForm1& f) {
  return f.Relay.Live.ProductId == model::kSupportedProduct;
}

// Runs on each open tick. The clock and statistics polls are held back while their change flag is
// set. The extended comms status needs an extended revision and a protocol other than item 3, the
// CANbus entry.
void QueuePolls(TForm1& f, RelayLink& link) {
  link.AddToCommsQue(ReqUploadActual);
  link.AddToCommsQue(ReqUploadActualStatus);
  if (!f.Relay.ClockChangeFlag) link.AddToCommsQue(ReqUploadRTC);
  if (!f.Relay.StatsChangeFlag) link.AddToCommsQue(ReqUploadStat);
  constexpr int kCanBus = 3;
  bool extendedStatus = f.Relay.Live.ExtendedRevision() &&
                        f.CommsModulePage().cbExtCommsSelProt.ItemIndex() != kCanBus;
  link.AddToCommsQue(extendedStatus ? ReqUploadCommsExtStat : ReqUploadCommsStat);
  if (f.PageControl1.ActivePage() == &f.tsSpectrum) {
    int phase = f.AnalyserPage().cbI_Selector.ItemIndex();
    // The spectrum requests are taken as consecutive codes from ReqSpectrumRed, so item 1 sends
    // ReqSpectrumRed + 1. No selection (-1) sends nothing.
    if (phase >= 0 && phase <= 2) link.AddToCommsQue(static_cast<uint8_t>(ReqSpectrumRed + phase));
  }
  if (f.SimFlag) f.SimParamTx();
}

}  // namespace

// With the port closed a tick only keeps things at rest; while they are, it would change nothing.
bool TForm1::TmrSystemIdle() {
  // With no link TmrSystemTimer returns at once, so the tick is idle.
  if (!Link()) return true;
  const RelayLink& link = *Link();
  // An open port always has polls to queue.
  if (PortOpen()) return false;
  // TmrSystemTimer would close the progress dialog still shown.
  if (link.WatchdogRanOut() && FrmProgress && FrmProgress->Visible()) return false;
  // TmrSystemTimer enables this item exactly when the front end is locked.
  if (Frm1MMenUnlockFrontend.Enabled() != FrontendLocked) return false;
  // A dry run for a closed port: any control that would change means the tick has work.
  if (!ShowPortState(*this, false, false)) return false;
  // ClearTransferFlags would clear any chain mode or flag still set.
  if (Relay.UploadAll || Relay.MassDownload) return false;
  for (const RequestFlags& r : kRequestFlags)
    if (Relay.*r.Request || (r.Done && Relay.*r.Done)) return false;
  // Compares against the state that EndClockEditMode and EndStatsEditMode leave, which a
  // closed-port tick reapplies.
  return !Relay.ClockChangeFlag && ClockPage().iLedClockStatus.ActiveColor() == clLime &&
         ClockPage().iLedClockStatus.Caption() == kOnLine &&
         ClockPage().bRTC_Setting.Caption() == kSetClock && !Relay.StatsChangeFlag &&
         StatisticsPage().iLedStatsStatus.ActiveColor() == clLime &&
         StatisticsPage().iLedStatsStatus.Caption() == kOnLine &&
         StatisticsPage().bTxStatistics.Caption() == kChangeStats;
}

// The watchdog and product checks may drop the link before the port state is read, so the
// controls, the clearing and the transfers all see the state after any drop.
void TForm1::TmrSystemTimer() {
  if (!Link()) return;
  RelayLink& link = *Link();

  // 1. Link watchdog.
  if (PortOpen() && link.WatchdogRanOut()) DropLink(LinkDrop::Watchdog);

  // 2. No link, no transfer: a dialog still shown is closed.
  if (link.WatchdogRanOut() && FrmProgress && FrmProgress->Visible()) FrmProgress->Close();

  // 3.
  Frm1MMenUnlockFrontend.SetEnabled(FrontendLocked);

  // 4. Product check, then the controls by the port's state as it is now.
  if (PortOpen() && !ProductSupported(*this)) DropLink(LinkDrop::ProductCheck);
  // Read after both possible drops, so a link dropped this tick is already treated as closed.
  const bool open = PortOpen();
  ShowPortState(*this, open);

  // 5. Port closed: nothing is running.
  if (!open) {
    // Everything returns to rest on each closed tick; TmrSystemIdle skips ticks once nothing here
    // would change.
    ClearTransferFlags();
    EndClockEditMode();
    EndStatsEditMode();
    return;
  }

  // 6. Polls, which fill the counters: outside their edit mode they take no key.
  StatisticsPage().ShowEditMode(Relay.StatsChangeFlag);
  // Polls are queued on every open tick before any chain step is offered.
  QueuePolls(*this, link);

  // The full read after connecting keeps its button disabled; if it stops getting anywhere while
  // the link still holds, the user may leave it.
  if (Relay.UploadAll && FrmProgress && FrmProgress->Visible() &&
      !FrmProgress->ProgButButton.Enabled() &&
      Scheduler::Instance().NowMs() - FullReadStepAtMs >= kConnectReadPatienceMs)
    FrmProgress->ProgButButton.SetEnabled(true);

  // 7. Reads, 8. writes, 9. statistics and clock writes.
  Engine(*this).Run(Relay.UploadAll ? kFullReadChain : kSingleReadsChain);
  // A mass download replaces the single writes while MassDownload is set, as UploadAll replaces
  // the single reads above.
  Engine(*this).Run(Relay.MassDownload ? kMassDownloadChain : kSingleWritesChain);
  // The statistics and clock writes run on every open tick, in either mode.
  Engine(*this).Run(kPageWritesChain);

  // 10. Clearing of the relay's records; the link clears the flag once the message is built.
  if (Relay.ClearFaultRec) link.AddToCommsQue(ReqClearFaults);
  if (Relay.ClearEventRec) link.AddToCommsQue(ReqClearEvents);
}
