#pragma once
// The rows of the four starter and external module sections of the settings report: "Location
// Selection And Feedback", "Starter Inputs", "Starter Timers" and "External Module Setting", each
// a view of the records' own rows (settings/StarterSettingRows.h, settings/ExtModuleRows.h). The
// writer composes its lines from these rows and the reader finds its values by the same labels.
// Every label is 17 characters: a bar, a blank, the name, blanks and a closing bar.
#include <array>
#include <span>
#include <string_view>

#include "settings/ReportValues.h"

// A signal name looked up in signal-name table 02 or 03 from a starter grid row.
struct LocationRow {
  std::string_view label;
  int row;    // starter grid row
  int table;  // signal-name table 2 or 3
};
extern const std::span<const LocationRow> kLocationRows;

// One command's inputs at the three control locations, all from table 03, on one line.
struct StarterInputRow {
  std::string_view label;
  std::array<int, 3> rows;  // starter grid rows of Local, Remote, Auto
};
extern const std::span<const StarterInputRow> kStarterInputRows;
// The columns of the starter input lines: the names of Local, Remote and Auto follow the label
// at these offsets, each 16 characters between two bars.
inline constexpr std::array<int, 3> kLocationColumnOffsets = {0, 17, 34};

// A starter timer: characters from..to of its cell (leading zeros its range never needs are
// dropped), then its unit at its column.
struct StarterTimerRow {
  std::string_view label;
  int row;
  int from, to;
  std::string_view unit;
  int unitColumn;
};
extern const std::span<const StarterTimerRow> kStarterTimerRows;

// Two external inputs a line: inputs 8 to 11 on the left, 12 to 15 on the right; each value a
// slice of its external module grid row's cell with its unit.
struct ExtModuleRow {
  std::string_view left;
  SettingValue leftValue;
  std::string_view right;
  SettingValue rightValue;
};
// A view of the external module record's own rows (settings/ExtModuleRows.h).
extern const std::span<const ExtModuleRow> kExtModuleRows;
