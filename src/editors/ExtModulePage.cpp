// The External Modules page: the input delays of the expansion module's field inputs 8 to 15
// (rows 1 to 8 of the external module grid) as one editor table, their set-up, their load on a read
// and the page's transfer commands. The write sends each delay in units of 50 ms; the boxes step by
// 50 and take no typing, so their values stay multiples of 50.
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"
#include "settings/ExtModuleRows.h"

namespace editors::settings {
namespace {

// The settings' own rows of the external module record (settings/ExtModuleRows.h).
constexpr auto kExtModuleEditors = ::settings::EditorsOf(::settings::kExtModuleSettings);

}  // namespace

std::span<const EditorSpec> ExtModuleEditors() { return kExtModuleEditors; }

}  // namespace editors::settings

void TExtModulePage::SetUp() {
  for (const editors::settings::EditorSpec& e : editors::settings::ExtModuleEditors())
    editors::settings::SetUpEditor(Window(), e);
}

void editors::settings::LoadExtModuleRecordEditors(TMainFrame& f) {
  LoadEditors(f, ExtModuleEditors());
}

// ---- Transfer commands ----

void TExtModulePage::Button6Click() { Window().ArmTransfer(TMainFrame::TransferCommand::RxExtMod); }
void TExtModulePage::Button5Click() { Window().ArmTransfer(TMainFrame::TransferCommand::TxExtMod); }
