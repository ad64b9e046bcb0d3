// The writer's side of the starter and external module sections: each a framed table of
// fixed-width lines from the send column of the starter and external module grids. Nothing here
// depends on the starter type, the revision or the connection: the four sections always take the
// same lines.
#include "report/StarterSections.h"

#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "report/ReportLine.h"
#include "report/ReportSections.h"
#include "report/SettingsReport.h"
#include "settings/ExtModuleRows.h"
#include "settings/StarterSettingRows.h"
#include "wire/SignalNames.h"

namespace {

using wire::RecordId;

std::string StarterCell(int row) { return SendCell(RecordId::StartConf, row); }

// A name cell holds a number: anything else stops the save with the conversion error.
std::string SignalName(int table, int row) {
  // Only the low byte picks the name, so 258 reads as 2. Table 2 names come from GetTable02Str,
  // and any other table number from GetTable03Str.
  const int code = static_cast<int>(StrToInt(StarterCell(row)) & 0xFF);
  return table == 2 ? GetTable02Str(code) : GetTable03Str(code);
}

using settings::StarterSection;

constexpr auto kLocationLines = [] {
  // Built at compile time with one entry per line of the location section. The name table is 2
  // where the setting's editor lists Signal02 items, and 3 otherwise.
  std::array<LocationRow, settings::StarterLines(StarterSection::Location)> out{};
  for (size_t k = 0; k < out.size(); ++k) {
    const settings::Setting& s = *settings::StarterAt(StarterSection::Location, int(k) + 1);
    out[k] = {s.report.label, s.editor.Row,
              s.editor.List == editors::settings::Items::Signal02 ? 2 : 3};
  }
  return out;
}();

constexpr auto kInputLines = [] {
  std::array<StarterInputRow, settings::StarterLines(StarterSection::Inputs)> out{};
  for (size_t k = 0; k < out.size(); ++k) {
    out[k].label = settings::StarterAt(StarterSection::Inputs, int(k) + 1)->report.label;
    // Columns 0 to 2 give the rows of the Local, Remote and Auto cells, in the order the table's
    // header shows them.
    for (int column = 0; column < 3; ++column)
      out[k].rows[static_cast<size_t>(column)] =
          settings::StarterAt(StarterSection::Inputs, int(k) + 1, column)->editor.Row;
  }
  return out;
}();

constexpr auto kTimerLines = [] {
  std::array<StarterTimerRow, settings::StarterLines(StarterSection::Timers)> out{};
  for (size_t k = 0; k < out.size(); ++k) {
    const settings::Setting& s = *settings::StarterAt(StarterSection::Timers, int(k) + 1);
    const SettingValue& v = s.report.value;
    // The slice is stored as its first and last character, so from 3 count 4 becomes 3 to 6.
    // ComposeStarterTimerRows turns it back into a count.
    out[k] = {s.report.label, s.editor.Row, v.from, v.from + v.count - 1, v.unit, v.unitColumn};
  }
  return out;
}();

// The section's lines from the record's own rows: the input at each line's left and right.
constexpr auto kExtModuleLines = [] {
  // The array is sized for two settings per line. Each setting's report line (1-based) picks the
  // row, and its side picks the half it fills.
  std::array<ExtModuleRow, std::size(settings::kExtModuleSettings) / 2> out{};
  for (const settings::Setting& s : settings::kExtModuleSettings) {
    ExtModuleRow& row = out[static_cast<size_t>(s.report.line - 1)];
    (s.report.side == settings::Side::Left ? row.left : row.right) = s.report.label;
    (s.report.side == settings::Side::Left ? row.leftValue : row.rightValue) = s.report.value;
  }
  return out;
}();

}  // namespace

constexpr std::span<const LocationRow> kLocationRows = kLocationLines;
constexpr std::span<const StarterInputRow> kStarterInputRows = kInputLines;
constexpr std::span<const StarterTimerRow> kStarterTimerRows = kTimerLines;
constexpr std::span<const ExtModuleRow> kExtModuleRows = kExtModuleLines;

void ComposeLocationRows(TStringList& out) {
  std::vector<std::string> rows;
  for (const LocationRow& r : kLocationRows)
    rows.push_back(ComposeReportLine({{2, r.label}, {19, SignalName(r.table, r.row)}, {35, "|"}}));
  // The header is 34 characters at column 2, so it spans 2 to 35, and each row's closing bar at 35
  // lines up with its last "|". The signal name at 19 starts one column after the header's bar at
  // 18.
  AppendFramedTable(out, "|               | Input Signal   |", "|---------------|----------------|",
                    rows);
}

void ComposeStarterInputRows(TStringList& out) {
  std::vector<std::string> rows;
  for (const StarterInputRow& r : kStarterInputRows)
    rows.push_back(ComposeReportLine({{2, r.label},
                                      {19, SignalName(3, r.rows[0])},
                                      {35, "|"},
                                      {36, SignalName(3, r.rows[1])},
                                      {52, "|"},
                                      {53, SignalName(3, r.rows[2])},
                                      {69, "|"}}));
  // The 68-character header spans columns 2 to 69. The bars at 35, 52 and 69 close its Local,
  // Remote and Auto cells, and each signal name starts one column after the bar before it.
  AppendFramedTable(out, "| Signal        | Local          | Remote         | Auto           |",
                    "|---------------|----------------|----------------|----------------|", rows);
}

void ComposeStarterTimerRows(TStringList& out) {
  std::vector<std::string> rows;
  for (const StarterTimerRow& r : kStarterTimerRows) {
    // A value wider than its slot pushes the unit to one blank after it. For example, "12750" at
    // column 20 moves a unit meant for 25 to 26.
    const std::string value = CellSlice(StarterCell(r.row), r.from, r.to - r.from + 1);
    rows.push_back(ComposeReportLine({{2, r.label},
                                      {20, value},
                                      {UnitColumnAfter(20, value, r.unitColumn), r.unit},
                                      {30, "|"}}));
  }
  // The 29-character header spans columns 2 to 30, matching the rows' bar at 30.
  AppendFramedTable(out, "| Start Timer   | Time      |", "|---------------|-----------|", rows);
}

void ComposeExtModuleRows(TStringList& out) {
  const auto value = [](const SettingValue& v) {
    // Both halves of a line take their slice of the ExtMod record's send column, so a long number
    // shows whole.
    return CellSlice(SendCell(RecordId::ExtMod, v.row), v.from, v.count);
  };
  std::vector<std::string> rows;
  for (const ExtModuleRow& r : kExtModuleRows) {
    // The left value sits at 20 with its unit at 25, and the right value at 51 with its unit at
    // 56, unless a wide value pushes the unit on. The bar at 64 closes the 63-character header,
    // which spans 2 to 64.
    const std::string left = value(r.leftValue), right = value(r.rightValue);
    rows.push_back(ComposeReportLine({{2, r.left},
                                      {20, left},
                                      {UnitColumnAfter(20, left, 25), r.leftValue.unit},
                                      {33, r.right},
                                      {51, right},
                                      {UnitColumnAfter(51, right, 56), r.rightValue.unit},
                                      {64, "|"}}));
  }
  AppendFramedTable(out, "| Input         | Delay        | Input         | Delay        |",
                    "|---------------|--------------|---------------|--------------|", rows);
}
