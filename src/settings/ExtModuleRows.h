#pragma once
// One row per setting of the external module record: the delays of the expansion module's field
// inputs 8 to 15, each with its editor on the External Modules page, its place in the report's
// "External Module Setting" section (two inputs a line: 8 to 11 on the left, 12 to 15 on the
// right) and its file line. The rules of a row are those of the settings record's table
// (settings/SettingRows.h); the editor table (editors::settings::ExtModuleEditors), the report's
// lines (kExtModuleRows) and the reader's rows are views of this one.
#include <array>

#include "pages/ExtModulePage.h"
#include "settings/RowBuilders.h"

namespace settings {

namespace rows {

// An input's delay: 0 to 2000 ms by 50, from the buttons only, so that its value stays a multiple
// of 50 (the write sends it in units of 50 ms); it starts at 100 and has no exit check.
constexpr editors::settings::EditorSpec ExtInputDelay(const char* name, ControlOf c, const char* field) {
  // clang-format off
  return {name, c, Kind::Spin, wire::RecordId::ExtMod, FieldRow(field, wire::RecordId::ExtMod), 5, 0, 2000, 50, 4,
          true, 100, nullptr, Items::None, -1, -1, Special::None, nullptr, Value, None, 0, 0, 0, nullptr, false};
  // clang-format on
}

// Its file line: the 14 characters after the label, a multiple of 50; a missing or refused delay
// opens at the editor's default, 0.
constexpr FileLine InputDelay(int n) {
  FileLine f = Step50(
      "External input %0:0.1d delay timer out of range %1:s setting value changed to 0000.",
      "External input %0:0.1d delay timer not found. Setting value changed to 0000.",
      "External input %0:0.1d delay timer %1:s not a increment of 50 setting value changed to "
      "%2:0.4d.",
      n);
  f.cutWidth = 14;
  return f;
}

// The delay as the report shows it: characters 2 to 5 of the cell, in milliseconds.
constexpr SettingValue DelayShown() { return Chars(2, 5, "mSec"); }

// In the order of the inputs, which is the order a read loads them and the reader reads them.
// clang-format off
inline constexpr Setting kExtModuleSettings[] = {
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_8),  "DF Inp 8 Delay"),  Left(1,  "| Input 8       |", DelayShown()), InputDelay(8)),
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_9),  "DF Inp 9 Delay"),  Left(2,  "| Input 9       |", DelayShown()), InputDelay(9)),
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_10), "DF Inp 10 Delay"), Left(3,  "| Input 10      |", DelayShown()), InputDelay(10)),
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_11), "DF Inp 11 Delay"), Left(4,  "| Input 11      |", DelayShown()), InputDelay(11)),
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_12), "DF Inp 12 Delay"), Right(1, "| Input 12      |", DelayShown()), InputDelay(12)),
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_13), "DF Inp 13 Delay"), Right(2, "| Input 13      |", DelayShown()), InputDelay(13)),
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_14), "DF Inp 14 Delay"), Right(3, "| Input 14      |", DelayShown()), InputDelay(14)),
  Row(ExtInputDelay(NAMED_PAGE_FIELD(TExtModulePage, seDF_DelTime_15), "DF Inp 15 Delay"), Right(4, "| Input 15      |", DelayShown()), InputDelay(15)),
};
// clang-format on

}  // namespace rows

using rows::kExtModuleSettings;

}  // namespace settings
