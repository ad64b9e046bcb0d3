#include "report/SettingsSection.h"

#include <algorithm>

#include "report/ReportLine.h"
#include "report/ReportSections.h"
#include "report/SettingsReport.h"
#include "settings/Interlock.h"
#include "settings/SettingRows.h"

namespace {

// The report's lines from the settings' own rows: each line shows the setting placed at its left
// and the one at its right (none there: the right half stays blank).
constexpr auto kLines = [] {
  std::array<SettingsRow, settings::kReportLines> out{};
  for (int line = 1; line <= settings::kReportLines; ++line) {
    SettingsRow& row = out[static_cast<size_t>(line - 1)];
    if (const int i = settings::ShownIndexAt(line, settings::Side::Left); i >= 0) {
      row.left = settings::kSettings[i].report.label;
      row.leftValue = settings::kSettings[i].report.value;
    }
    if (const int i = settings::ShownIndexAt(line, settings::Side::Right); i >= 0) {
      row.right = settings::kSettings[i].report.label;
      row.rightValue = settings::kSettings[i].report.value;
    }
  }
  return out;
}();
static_assert(std::ranges::none_of(kLines, [](const SettingsRow& r) { return r.left.empty(); }),
              "every line of the Settings section shows a setting at its left");

}  // namespace

constexpr std::span<const SettingsRow> kSettingsRows = kLines;

namespace {

// The value's text for a row, then its unit, inserted at the value's column.
void InsertValue(ReportLine& line, int column, const SettingValue& v,
                 const std::function<std::string(int)>& cell, bool extendedRevision) {
  std::string text;
  switch (v.show) {
    case SettingShow::Nothing:
      return;
    case SettingShow::Slice:
      text = v.count == 0 ? cell(v.row) : CellSlice(cell(v.row), v.from, v.count);
      break;
    case SettingShow::Table:
      text = v.table->Text(CellNumber(cell(v.row)));
      break;
    case SettingShow::Voltage:
      text =
          (extendedRevision ? kVoltageTableExtended : kVoltageTable).Text(CellNumber(cell(v.row)));
      break;
    case SettingShow::CtRatio:
      text = std::to_string(CellNumber(cell(v.row))) + ":" +
             std::to_string(CellNumber(cell(v.row + 1)));
      break;
    case SettingShow::Bit:
      text = ((CellNumber(cell(v.row)) & 0xFF) >> v.bit) & 1 ? v.words->set : v.words->clear;
      break;
  }
  line.Insert(column, text);
  if (v.unit.empty()) return;
  const int unitColumn =
      v.unitColumn != kUnitAfterValue ? v.unitColumn : column + (text.size() > 3 ? 5 : 4);
  line.Insert(UnitColumnAfter(column, text, unitColumn), v.unit);
}

}  // namespace

std::string ComposeSettingsRow(const SettingsRow& row, const std::function<std::string(int)>& cell,
                               bool extendedRevision) {
  ReportLine line;
  line.Insert(kSettingsLeftLabelColumn, row.left);
  InsertValue(line, kSettingsLeftValueColumn, row.leftValue, cell, extendedRevision);
  if (!row.right.empty()) line.Insert(kSettingsRightLabelColumn, row.right);
  InsertValue(line, kSettingsRightValueColumn, row.rightValue, cell, extendedRevision);
  return line.Text();
}

// The rows under the title, from the variable table's send column; where the fail-safe
// interlock alone turned the relay's fail-safe off, that bit as the relay holds it (the next
// write's rule is no setting: the file read back gives what a read of the relay gives).
void ComposeSettingsRows(TStringList& out) {
  const auto cell = [](int row) {
    return settings::ReportedControlByte(row, SendCell(wire::RecordId::Settings, row));
  };
  for (const SettingsRow& row : kSettingsRows) {
    // The revision decides the voltage texts when that row is composed.
    const bool extended = row.leftValue.show == SettingShow::Voltage && ReportRevisionExtended();
    out.Add(ComposeSettingsRow(row, cell, extended));
  }
}
