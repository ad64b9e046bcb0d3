#pragma once
// How the settings report shows a setting's value: the value tables of enumerated choices, the
// switch words of the control bytes' bits, and the value itself (SettingValue: which characters of
// its send-column cell, through which table, with which unit). The settings' own rows
// (settings/SettingRows.h) hold one per setting; the report's section composes them and the
// reader compares with the same words.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "wire/Selections.h"
#include "wire/VoltageLists.h"

// ---- Value tables ----

// Words for a code. A code outside the texts (the relay's, from newer firmware) is shown as its
// number of three digits, so that a file holds what the relay holds and reading it back logs it
// rather than taking a word the relay never held; with lowByte only the low 8 bits of the code
// count, otherwise a negative code is outside.
struct ValueTable {
  std::span<const std::string_view> texts;
  bool lowByte;

  std::string Text(long long code) const;
};

inline constexpr std::array<std::string_view, 2> kEarthLeakTypeTexts = {"INST", "IDMT"};
// clang-format off
inline constexpr std::array<std::string_view, 10> kMinLoadResetTexts = {
    "Manual", "10 Sec", "05 Min", "10 Min", "20 Min", "30 Min", "45 Min", "01 Hr ", "03 Hr ",
    "06 Hr "};
// The voltage selections by code, for a relay before the extended revision and for one of it.
inline constexpr const auto& kVoltageTexts = wire::kVoltageReportNames;
inline constexpr const auto& kVoltageTextsExtended = wire::kVoltageReportNamesExtended;
// 18 characters each; two are cut short.
inline constexpr std::array<std::string_view, 12> kStarterTypeTexts = {
    "Protection relay  ", "Direct online     ", "DOL reverse       ", "Star Delta        ",
    "Star Delta reverse", "Dahlander         ", "Dahlander reverse ", "Pole change       ",
    "Pole change revers", "Soft starter      ", "Soft starter rever", "OCBD starter      "};
inline constexpr const auto& kTemperatureTypeTexts = wire::kSensorTypeReportNames;

inline constexpr ValueTable kEarthLeakTypeTable{kEarthLeakTypeTexts, true};
inline constexpr ValueTable kMinLoadResetTable{kMinLoadResetTexts, false};
inline constexpr ValueTable kVoltageTable{kVoltageTexts, false};
inline constexpr ValueTable kVoltageTableExtended{kVoltageTextsExtended, false};
inline constexpr ValueTable kStarterTypeTable{kStarterTypeTexts, false};
inline constexpr ValueTable kTemperatureTypeTable{kTemperatureTypeTexts, true};

// ---- Switch words: the first for a set bit, the second for a clear one ----

struct SwitchWords {
  std::string_view set, clear;
  // As the reader compares them: the cleared box's (item 0) first, then the ticked box's.
  std::array<std::string_view, 2> byState = {clear, set};
};
// clang-format on

inline constexpr SwitchWords kConnectedWords{"Connected", "Disconnected"};
inline constexpr SwitchWords kRelay1Words{"Config", "Maintrip"};
inline constexpr SwitchWords kEnabledWords{"Enabled", "Disabled"};
inline constexpr SwitchWords kRotationWords{"BWR", "RWB"};
inline constexpr SwitchWords kThermalResetWords{"Auto  ", "Manual"};
inline constexpr SwitchWords kMinLoadSourceWords{"Power", "Load "};

// ---- Rows ----

// How a value is shown.
enum class SettingShow : uint8_t {
  Nothing,
  Slice,    // characters from..from+count-1 of the cell; count 0 for the whole cell
  Table,    // the cell as a code through a value table
  Voltage,  // the code through the voltage table of the revision box's revision
  CtRatio,  // the CT primary and secondary cells as plain numbers joined by ":"
  Bit,      // a bit of the control byte in the cell, as switch words
};

// A unit placed right after a value of up to 3 characters (one blank between) and one column
// further for a longer value.
inline constexpr int kUnitAfterValue = 0;

struct SettingValue {
  SettingShow show = SettingShow::Nothing;
  int row = 0;  // send-column row of the settings grid
  int from = 1, count = 0;
  const ValueTable* table = nullptr;
  int bit = 0;
  const SwitchWords* words = nullptr;
  std::string_view unit;
  int unitColumn = 0;  // or kUnitAfterValue
};

// How a setting's value is shown, without its row: the setting's own row gives that (the builders
// of the settings' rows).
namespace settings::shown {

constexpr SettingValue Whole(std::string_view unit = {}, int unitColumn = 0) {
  return {SettingShow::Slice, 0, 1, 0, nullptr, 0, nullptr, unit, unitColumn};
}
constexpr SettingValue Chars(int from, int to, std::string_view unit = {}, int unitColumn = 0) {
  return {SettingShow::Slice, 0, from, to - from + 1, nullptr, 0, nullptr, unit, unitColumn};
}
constexpr SettingValue Coded(const ValueTable& table) {
  return {SettingShow::Table, 0, 1, 0, &table, 0, nullptr, {}, 0};
}
constexpr SettingValue VoltageName() {
  return {SettingShow::Voltage, 0, 1, 0, nullptr, 0, nullptr, {}, 0};
}
// The CT primary's cell and the secondary's after it.
constexpr SettingValue CtRatio() {
  return {SettingShow::CtRatio, 0, 1, 0, nullptr, 0, nullptr, {}, 0};
}
// The switch's bit of its control byte.
constexpr SettingValue Words(const SwitchWords& words) {
  return {SettingShow::Bit, 0, 1, 0, nullptr, 0, &words, {}, 0};
}
constexpr SettingValue Temperature() { return Whole("DegC", kUnitAfterValue); }

}  // namespace settings::shown
