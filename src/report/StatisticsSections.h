#pragma once
// The "Statistical Data", "Bluetooth Settings" and "Calibrations" sections of the settings report.
// The rows are data here; the reader takes its labels from the same rows.
#include <array>
#include <span>
#include <string_view>

#include "platform/rtl/StringList.h"
#include "settings/ReportValues.h"

// A line of the calibrations section: its label and how it shows its calibration grid row's cell
// (the cell as it stands, characters of it with their unit, or a value table's words). A view of
// the calibration record's own rows (settings/CalibrationSettingRows.h), in report order.
struct CalibrationRow {
  std::string_view label;  // 25 characters at column 2
  SettingValue value;
};
extern const std::span<const CalibrationRow> kCalibrationRows;

inline constexpr std::string_view kPinCodeLabel = "| Pin Code             |";
// Column of the values of both sections.
inline constexpr int kCalibrationValueColumn = 28;

void ComposeStatisticalData(TStringList& out);
void ComposeBluetoothSettings(TStringList& out);
void ComposeCalibrations(TStringList& out);
