// The External Modules page: the input delays of the expansion module's field inputs 8 to 15
// (rows 1 to 8 of the external module grid) as one editor table, their set-up, their load on a read
// and the page's transfer commands. The write sends each delay in units of 50 ms; the boxes step by
// 50 and take no typing, so their values stay multiples of 50.
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"

namespace editors::settings {
namespace {

constexpr EditorSpec Delay(const char* name, ControlOf c, int row) {
  // clang-format off
  return {name, c, Kind::Spin, wire::RecordId::ExtMod, row, 5, 0, 2000, 50, 4, true, 100, nullptr,
          Items::None, -1, -1, Special::None, nullptr, Load::Value, Exit::None, 0, 0, 0, nullptr, false};
  // clang-format on
}

// clang-format off
const EditorSpec kExtModuleEditors[] = {
    Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_8), 1),  Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_9), 2),  Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_10), 3),
    Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_11), 4), Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_12), 5), Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_13), 6),
    Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_14), 7), Delay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_15), 8),
};
// clang-format on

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
