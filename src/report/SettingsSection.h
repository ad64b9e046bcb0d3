#pragma once
// The "Settings" section of the settings report: the protection settings of the settings record
// in two columns. The left column shows numbers (the cell whole or a slice of it, with a unit)
// and enumerated choices through value tables; the right column shows the switches, bits of the
// control bytes "Cntrl A" to "Cntrl D", as words, the temperature sensor types and the low trip
// levels. Every value comes from the send column of the settings grid.
//
// The rows are data (kSettingsRows, laid out from the settings' own rows); one walker composes them
// (ComposeSettingsRows, the section's composer in the section table). The reader finds its rows by
// these rows' labels, and the value tables and switch words are also the texts it compares with and
// the value legends list.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/rtl/StringList.h"
#include "settings/ReportValues.h"

struct SettingsRow {
  std::string_view left;  // 23 characters
  SettingValue leftValue;
  std::string_view right;  // 23 characters, or empty
  SettingValue rightValue;
};

inline constexpr int kSettingsLeftLabelColumn = 2;
inline constexpr int kSettingsLeftValueColumn = 26;
inline constexpr int kSettingsRightLabelColumn = 47;
inline constexpr int kSettingsRightValueColumn = 71;

// The rows under the title, in report order: a view of the settings' own rows
// (settings/SettingRows.h), which place each setting on its line.
extern const std::span<const SettingsRow> kSettingsRows;

// The line of one row, reading the settings grid's send column through `cell` (row -> text) and
// choosing the voltage table by `extendedRevision`.
std::string ComposeSettingsRow(const SettingsRow& row, const std::function<std::string(int)>& cell,
                               bool extendedRevision);
