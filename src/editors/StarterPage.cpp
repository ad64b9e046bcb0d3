// The Starter Configuration page: the editors of the starter record (rows 1 to 30 of its grid) as
// one table walked by the Settings page's generic editor code, the load of a starter record read,
// and the page's transfer commands.
#include <utility>

#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/ControlOf.h"
#include "pages/StarterPage.h"
#include "settings/StarterSettingRows.h"

namespace editors::settings {
namespace {

// The settings' own rows of the starter record (settings/StarterSettingRows.h).
constexpr auto kStarterEditors = ::settings::EditorsOf(::settings::kStarterSettings);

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
