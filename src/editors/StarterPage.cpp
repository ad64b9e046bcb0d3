// The Starter Configuration page: the editors of the starter record (rows 1 to 30 of its grid) as
// one table walked by the Settings page's generic editor code, the load of a starter record read,
// and the page's transfer commands.
#include <utility>

#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/ControlOf.h"
#include "pages/StarterPage.h"

namespace editors::settings {
namespace {

using wire::RecordId;

// A signal selector: the item index of signal-name table 02 or 03, three digits.
constexpr EditorSpec Signal(const char* name, ControlOf c, int row, Items table) {
  // clang-format off
  return {name, c, Kind::Combo, RecordId::StartConf, row, 3, 0, 0, 0, 0, false, -1, nullptr, table, -1, -1,
          Special::None, nullptr, Load::Item, Exit::None, 0, 0, 0, nullptr, false};
  // clang-format on
}

// A starter timer: loaded by value, with its exit check (family 1 or 2) and default.
constexpr EditorSpec Timer(const char* name, ControlOf c, int row, int digits, int min, int max,
                           int step, int maxLength, int initial, Exit check, int def,
                           bool buttonsOnly = false) {
  // clang-format off
  return {name, c, Kind::Spin, RecordId::StartConf, row, digits, min, max, step, maxLength, buttonsOnly,
          initial, nullptr, Items::None, -1, -1, Special::None, nullptr, Load::Value, check, def, 0, 0,
          nullptr, false};
  // clang-format on
}

constexpr Items T02 = Items::Signal02, T03 = Items::Signal03;
using enum Exit;

// clang-format off
const EditorSpec kStarterEditors[] = {
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbControlSelectorLsb),  1, T02),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbControlSelectorMsb),  2, T02),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Ff),         3, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Fs),         4, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Rf),         5, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Rs),         6, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbLocInterlock),        7, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbLocStop),             8, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Ff),         9, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Fs),        10, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Rf),        11, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Rs),        12, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbRemInterlock),       13, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbRemStop),            14, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Ff),       15, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Fs),       16, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Rf),       17, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Rs),       18, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbAutoInterlock),      19, T03),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbAutoStop),           20, T03),
  //             editor                    row dig  min   max step len  init  exit          default
  Timer(NAMED_PAGE_FIELD(TStarterPage, sePreWarnTime),         21, 5,   0,  999,   1,  3,  600, EmptyDefault,   30),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seExecTime),            22, 3,   0,   10,   1,  2,    2, EmptyDefault,    2),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seFeedbackTime),        23, 5,   0, 2000,  50,  4,  200, Multiple50,    200),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seBackSpinTime),        24, 5,   0,  999,   1,  3,   60, EmptyDefault,   30),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seDC_BreakTime),        25, 5,   0, 3000,  50,  0, 2000, Multiple50,   2000),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seRestartTime),         26, 5,   0,  600,   1,  0,    0, EmptyDefault,   30),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seStarMaxTime),         27, 3,   1,   60,   1,  3,   20, EmptyDefault,   20),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seTransitionTime),      28, 5,   0, 2000,  50,  4, 2000, Multiple50,   1000),
  Timer(NAMED_PAGE_FIELD(TStarterPage, seFrozenContactTime),   29, 5,   0, 2000,  50,  4, 2000, Multiple50,   2000, true),
  Signal(NAMED_PAGE_FIELD(TStarterPage, cbFeedback),           30, T03),
};
// clang-format on

}  // namespace

std::span<const EditorSpec> StarterEditors() { return kStarterEditors; }

}  // namespace editors::settings

void TStarterPage::SetUp() {
  for (const editors::settings::EditorSpec& e : editors::settings::StarterEditors())
    editors::settings::SetUpEditor(Window(), e);
  labRestartTime.SetHint("* 0 sec setting = Diable");
  stS1.SetHint("Fast forward");
  stS2.SetHint("Slow forward");
  stS3.SetHint("Fast reverse");
  stS4.SetHint("Slow reverse");
  // Each output's and start signal's meaning stands beside its name.
  const std::pair<TLabel*, TLabel*> beside[] = {{&labStarterOP_1Title, &LabStarterOP_1},
                                                {&labStarterOP_2Title, &LabStarterOP_2},
                                                {&labStarterOP_3Title, &LabStarterOP_3},
                                                {&labStarterOP_4Title, &labStarterOP_4},
                                                {&labStarterOP_5Title, &labStarterOP_5},
                                                {&labS1, &stS1},
                                                {&labS2, &stS2},
                                                {&labS3, &stS3},
                                                {&labS4, &stS4}};
  for (auto [name, text] : beside) name->FocusControl = text;
  mbStarterType.ReadOnly = true;
  mbStarterType.MaxLength = 32;
}

void editors::settings::LoadStarterRecordEditors(TMainFrame& f) {
  LoadEditors(f, StarterEditors());
}

// ---- Transfer commands ----

void TStarterPage::bRxStarterConfigFromRLClick() {
  Window().ArmTransfer(TMainFrame::TransferCommand::RxStartConf);
}
void TStarterPage::bTxStarterConfigToRLClick() {
  Window().ArmTransfer(TMainFrame::TransferCommand::TxStartConf);
}
