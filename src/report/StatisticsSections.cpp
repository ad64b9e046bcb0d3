/*
 * Writes the statistics, Bluetooth and calibration boxes of the settings report into a string
 * list, each framed by dash lines around a heading and separator. Each value is a record's sent
 * cell from SendCell, placed at a fixed column by ComposeReportLine. The calibration lines are
 * built at compile time from the calibration record's setting rows, ordered by report line, and
 * exported as kCalibrationRows for the reader.
 */
#include "report/StatisticsSections.h"

#include "report/ReportLine.h"
#include "report/SettingsReport.h"
#include "settings/CalibrationSettingRows.h"

namespace {

using wire::RecordId;

// The heading and separator are 71 characters, so a dash line starting at column 2 ends at column
// 72, where each value line's closing bar sits.
constexpr int kStatsWidth = 71;
constexpr std::string_view kStatsHeading =
    "| Counter          |               | Counter          |               |";
constexpr std::string_view kStatsSeparator =
    "|------------------|---------------|------------------|---------------|";

// A line of two counters: label and statistics row on the left and on the right.
struct StatsLine {
  std::string_view left;
  int leftRow;
  std::string_view right;
  int rightRow;
};
// clang-format off
constexpr StatsLine kStatsLines[] = {
    {"| Startup          |", 1, "| Relay On Hour    |", 4},
    {"| Trip             |", 2, "| App Pow Consmp   |", 15},
    {"| Motor Run Hour   |", 3, "| Real Pow Consmp  |", 16},
};
// clang-format on
constexpr std::string_view kFullLoadLabel = "| Motor Run @ Load |";
constexpr int kFullLoadRow = 17;

constexpr int kBoxWidth = 46;
constexpr std::string_view kBluetoothHeading = "| Bluetooth Parameter  |                     |";
constexpr std::string_view kBluetoothSeparator = "|----------------------|---------------------|";
constexpr std::string_view kCalibrationHeading = "| Calibration Parameter |                    |";
constexpr std::string_view kCalibrationSeparator = "|-----------------------|--------------------|";
// The boxes are 46 characters starting at column 2, so their right bar falls at column 47.
constexpr int kBoxRightBar = 47;

std::string Dashes(int n) { return std::string(static_cast<size_t>(n), '-'); }

// Shows one of three forms: a value table's words for the cell's number (supply frequency item 1
// gives "60 Hz"), the whole cell when the count is 0, or a slice of the cell followed by a blank
// and its unit.
std::string CalibrationValue(const CalibrationRow& r) {
  const SettingValue& v = r.value;
  const std::string cell = SendCell(RecordId::Calibration, v.row);
  if (v.table) return std::string(v.table->Text(CellNumber(cell)));
  if (v.count == 0) return cell;
  return CellSlice(cell, v.from, v.count) + " " + std::string(v.unit);
}

constexpr auto kCalibrationLines = [] {
  std::array<CalibrationRow, std::size(settings::kCalibrationSettings)> out{};
  for (size_t k = 0; k < out.size(); ++k) {
    const settings::Setting& s = *settings::CalibrationAt(static_cast<int>(k) + 1);
    out[k] = {s.report.label, s.report.value};
  }
  return out;
}();

}  // namespace

constexpr std::span<const CalibrationRow> kCalibrationRows = kCalibrationLines;

void ComposeStatisticalData(TStringList& out) {
  out.Add(ReportLineAt(2, Dashes(kStatsWidth)));
  out.Add(ReportLineAt(2, kStatsHeading));
  out.Add(ReportLineAt(2, kStatsSeparator));
  for (const StatsLine& l : kStatsLines) {
    const std::string left = SendCell(RecordId::Statistics, l.leftRow);
    const std::string right = SendCell(RecordId::Statistics, l.rightRow);
    out.Add(ComposeReportLine({{2, l.left}, {23, left}, {37, l.right}, {58, right}, {72, "|"}}));
    out.Add(ReportLineAt(2, kStatsSeparator));
  }
  const std::string fullLoad = SendCell(RecordId::Statistics, kFullLoadRow);
  // This line has no right counter, so bars at columns 37 and 56 draw an empty right label cell
  // that lines up with the lines above.
  out.Add(
      ComposeReportLine({{2, kFullLoadLabel}, {23, fullLoad}, {37, "|"}, {56, "|"}, {72, "|"}}));
  out.Add(ReportLineAt(2, Dashes(kStatsWidth)));
}

void ComposeBluetoothSettings(TStringList& out) {
  out.Add(ReportLineAt(2, Dashes(kBoxWidth)));
  out.Add(ReportLineAt(2, kBluetoothHeading));
  out.Add(ReportLineAt(2, kBluetoothSeparator));
  const std::string pin = SendCell(RecordId::Bluetooth, 1);
  out.Add(
      ComposeReportLine({{2, kPinCodeLabel}, {kCalibrationValueColumn, pin}, {kBoxRightBar, "|"}}));
  out.Add(ReportLineAt(2, Dashes(kBoxWidth)));
}

void ComposeCalibrations(TStringList& out) {
  out.Add(ReportLineAt(2, Dashes(kBoxWidth)));
  out.Add(ReportLineAt(2, kCalibrationHeading));
  out.Add(ReportLineAt(2, kCalibrationSeparator));
  for (size_t i = 0; i < kCalibrationRows.size(); ++i) {
    // Separators go only between rows; the closing dash line follows the last one.
    if (i > 0) out.Add(ReportLineAt(2, kCalibrationSeparator));
    const CalibrationRow& r = kCalibrationRows[i];
    const std::string value = CalibrationValue(r);
    out.Add(
        ComposeReportLine({{2, r.label}, {kCalibrationValueColumn, value}, {kBoxRightBar, "|"}}));
  }
  out.Add(ReportLineAt(2, Dashes(kBoxWidth)));
}
