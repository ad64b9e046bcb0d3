/*
 * Assembles the editor table of the settings, calibration, identity, statistics, description and
 * Bluetooth records, and supplies the item lists their selectors show. Join copies the settings
 * rows, the Settings page's frequency editors, the control-byte bits, the calibration rows and the
 * other pages' editors, in that order, into one constexpr array, so a read walks Editors() in load
 * order. FindEditor maps a control back to its row across this table and the starter and
 * extension-module tables. ItemTexts turns an Items value into a selector's texts, and
 * ControlBytes pairs each relay control byte with its record row.
 */
#include "editors/SettingsEditors.h"

#include <algorithm>
#include <array>

#include "pages/ControlOf.h"
#include "wire/VoltageLists.h"
#include "pages/MainFrame.h"
#include "pages/CalibrationPage.h"
#include "pages/SettingsPage.h"
#include "pages/StatisticsPage.h"
#include "settings/CalibrationSettingRows.h"
#include "settings/SettingRows.h"
#include "wire/SignalNames.h"
#include "wire/Selections.h"

namespace editors::settings {
namespace {

using wire::RecordId;

using namespace build;

// The counters type up to five digits, so 99999 can reach the box; the RangeMessage check against
// 0..65535 shows this text.
constexpr const char* kCounterRange = "Value is out of range !\rRange = 0 to 65535";

using enum Load;
using enum Exit;

// clang-format off
// The settings record's editors are the settings' own rows (settings/SettingRows.h); these are the
// rest: the Settings page's frequency editors, which edit the calibration record, and the editors
// of the identity, statistics, description and Bluetooth records; the calibration record's are
// its own rows too (settings/CalibrationSettingRows.h).
constexpr EditorSpec kFrequencyEditors[] = {
  // The calibration record's frequency rows, edited here too.
  Calibration(Rule(Spin(NAMED_PAGE_FIELD(TSettingsPage, seSetHighFreqLimit), {.field = 8, .digits = 3, .min = 40, .max = 70, .step = 1, .maxLength = 3, .initial = 55, .load = Skip, .check = Digits}),
                   Special::FreqLimit, Field<&TCalibrationPage::seHighFreqLimit>)),
  Calibration(Rule(Spin(NAMED_PAGE_FIELD(TSettingsPage, seSetLowFreqLimit), {.field = 9, .digits = 3, .min = 40, .max = 70, .step = 1, .maxLength = 3, .initial = 45, .load = Skip, .check = Digits}),
                   Special::FreqLimit, Field<&TCalibrationPage::seLowFreqLimit>)),
  Calibration(Rule(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbSetFreqSelector), {.field = 10, .list = Items::Freq, .initial = 0, .load = Skip}),
                   Special::FreqSelect, Field<&TCalibrationPage::cbFreqSelector>)),
};
// Each editor here names its record: On(...) for the numeric and selector editors, the spec's
// .grid field for the text fields.
constexpr EditorSpec kOtherEditors[] = {
  // The relay's identity: model item and serial number (leading zeros as the relay sends them).
  On(RecordId::Identity, ComboEditor(NAMED_PAGE_FIELD(TCalibrationPage, cbRelayModel), {.field = 1, .list = Items::Model, .initial = 0, .load = Item})),
  ShowsText(On(RecordId::Identity, Loaded(NumEdit(NAMED_PAGE_FIELD(TCalibrationPage, ebSerialNumber), {.field = 2, .digits = 8, .maxLength = 8, .check = RangeMessage, .checkMin = 0, .checkMax = 99999999, .message = kDigitsMessage, .digitKeys = true}), Raw)), "00000000"),
  // The adjustable statistics counters.
  On(RecordId::Statistics, NumEdit(NAMED_PAGE_FIELD(TStatisticsPage, ebStartUpCntr), {.field = 1, .digits = 5, .maxLength = 5, .check = RangeMessage, .checkMin = 0, .checkMax = 65535, .message = kCounterRange, .digitKeys = true})),
  On(RecordId::Statistics, NumEdit(NAMED_PAGE_FIELD(TStatisticsPage, ebTripCntr), {.field = 2, .digits = 5, .maxLength = 5, .check = RangeMessage, .checkMin = 0, .checkMax = 65535, .message = kCounterRange, .digitKeys = true})),
  On(RecordId::Statistics, NumEdit(NAMED_PAGE_FIELD(TStatisticsPage, ebMotorRunHrCntr), {.field = 3, .digits = 5, .maxLength = 5, .check = RangeMessage, .checkMin = 0, .checkMax = 65535, .message = kCounterRange, .digitKeys = true})),
  On(RecordId::Statistics, NumEdit(NAMED_PAGE_FIELD(TStatisticsPage, ebRelayRunHrCntr), {.field = 4, .digits = 5, .maxLength = 5, .check = RangeMessage, .checkMin = 0, .checkMax = 65535, .message = kCounterRange, .digitKeys = true})),
  On(RecordId::Statistics, NumEdit(NAMED_PAGE_FIELD(TStatisticsPage, ebPwrConsume), {.field = 15, .digits = 5, .maxLength = 5, .check = RangeMessage, .checkMin = 0, .checkMax = 65535, .message = kCounterRange, .digitKeys = true})),
  On(RecordId::Statistics, NumEdit(NAMED_PAGE_FIELD(TStatisticsPage, ebRealPwrConsume), {.field = 16, .digits = 5, .maxLength = 5, .check = RangeMessage, .checkMin = 0, .checkMax = 65535, .message = kCounterRange, .digitKeys = true})),
  On(RecordId::Statistics, NumEdit(NAMED_PAGE_FIELD(TStatisticsPage, ebFL_RunHrCntr), {.field = 17, .digits = 5, .maxLength = 5, .check = RangeMessage, .checkMin = 0, .checkMax = 65535, .message = kCounterRange, .digitKeys = true})),
  // The drive description and the Bluetooth PIN.
  TextField(NAMED_PAGE_FIELD(TStatisticsPage, ebUserName), {.grid = RecordId::Desc, .field = 1, .width = 20}),
  TextField(NAMED_PAGE_FIELD(TStatisticsPage, ebDriveID), {.grid = RecordId::Desc, .field = 2, .width = 8}),
  TextField(NAMED_PAGE_FIELD(TStatisticsPage, ebPinCode), {.grid = RecordId::Bluetooth, .field = 1, .width = 4}),
};
// clang-format on

template <size_t... N>
constexpr auto Join(const std::array<EditorSpec, N>&... parts) {
  // The size is the sum of the parts' sizes, fixed at compile time, so no part can be cut off or
  // leave a gap.
  std::array<EditorSpec, (N + ...)> out{};
  // k is the offset where the next part starts: with parts of 51 and 3 editors, the second is
  // copied to index 51 and k ends at 54.
  size_t k = 0;
  ((std::ranges::copy(parts, out.begin() + k), k += N), ...);
  // The fold runs left to right, so the parts keep the order they are passed in, and that order is
  // the read's load order.
  return out;
}

// In the order a read loads the editors: settings rows 1..51 by row, the three frequency editors,
// the control-byte bits (A0..D4), the calibration record's (its frequency editors first), then
// the other pages' editors.
constexpr auto kEditors =
    Join(::settings::SettingEditors<false>(), std::to_array(kFrequencyEditors),
         ::settings::SettingEditors<true>(),
         ::settings::EditorsOf(::settings::kCalibrationSettings), std::to_array(kOtherEditors));

// A selector's item index is its position in the list, so the order of these texts is the order of
// the codes they stand for.
constexpr const char* kELModeItems[] = {"   Instantanious Definite Time",
                                        " Inverse Definite Minimum Time"};
// ItemTexts copies the texts as they stand, spaces included.
constexpr const char* kMLRestartItems[] = {"Manual", "10 sec", "5 min",  "10 min",  "20 min",
                                           "30 min", "45 min", "1 hour", "3 hours", "6 hours"};
// clang-format off
constexpr const char* kStarterItems[] = {
    "            Protection Relay            ", "       Direct On Line Starter         ",
    "Direct On Line Reversal Starter ",         "        Star > Delta Starter            ",
    "  Star > Delta Reversal Starter   ",       "          Dahlander Starter            ",
    "   Dahlander Reversal Starter    ",        "        Pole-Changing Starter        ",
    "Pole-Changing Reversal Starter ",          "               Soft Starter                 ",
    "        Reversal Soft Starter         ",   " Oil Circuit Breaker DOL Starter  ",
};
// clang-format on
constexpr const char* kModelItems[] = {"005", "010", "050", "100", "300"};
constexpr const char* kUcPfItems[] = {"Undercurrent Select", "Power Factor Select"};
constexpr const char* kRelay1Items[] = {"Dedicated Main Trip Relay Select",
                                        "Configurable Relay (+100ms) Select"};

// Built once from wire::kShortList, so item i of a voltage selector always names kShortList[i].
const std::array<const char*, wire::kShortCount> kVoltageItems = [] {
  std::array<const char*, wire::kShortCount> a{};
  for (int i = 0; i < wire::kShortCount; ++i) a[i] = wire::kShortList[i].Name;
  return a;
}();

// clang-format off
const ControlByte kControlBytes[] = {
    {&model::RelayState::ActControl_A, ControlByteRow(0), kControlByteFields[0]},
    {&model::RelayState::ActControl_B, ControlByteRow(1), kControlByteFields[1]},
    {&model::RelayState::ActControl_C, ControlByteRow(2), kControlByteFields[2]},
    {&model::RelayState::ActControl_D, ControlByteRow(3), kControlByteFields[3]},
};
// clang-format on

}  // namespace

// A read loads the editors in this span's order.
std::span<const EditorSpec> Editors() { return kEditors; }

// A linear search by control address: the first row whose Control resolves to this control wins,
// and nullptr means no row in any of the three tables.
const EditorSpec* FindEditor(TMainFrame& form, const TControl& control) {
  // The main table is searched before the starter and extension-module tables, so a control listed
  // in more than one resolves to its main-table row.
  for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()})
    for (const EditorSpec& e : table)
      if (&e.Control(form) == &control) return &e;
  return nullptr;
}

// Exactly four characters count: '!', '#', '*' and '?'.
bool IsFramingChar(char c) { return c == '!' || c == '#' || c == '*' || c == '?'; }

// Sets Key to 0 when it is one of those four characters, so the caller receives no such character;
// every other key passes unchanged.
void FramingKeyFilter(char& Key) {
  if (IsFramingChar(Key)) Key = 0;
}

// Returns a fresh vector of strings on each call, so callers may keep or change it without
// touching the tables.
std::vector<std::string> ItemTexts(Items list) {
  auto texts = [](std::span<const char* const> items) {
    return std::vector<std::string>(items.begin(), items.end());
  };
  switch (list) {
    case Items::Voltage:
      return texts(kVoltageItems);
    case Items::ELMode:
      return texts(kELModeItems);
    case Items::MLRestart:
      return texts(kMLRestartItems);
    case Items::Starter:
      return texts(kStarterItems);
    case Items::RTDType:
      return texts(wire::kSensorTypeItems);
    case Items::Freq:
      return texts(wire::kFrequencyPlainItems);
    case Items::FreqHz:
      return texts(wire::kFrequencyItems);
    case Items::UcPf:
      return texts(kUcPfItems);
    case Items::Relay1:
      return texts(kRelay1Items);
    // The two signal lists come from SignalComboItems with the signal-name table number, as the
    // logic page's selectors do.
    case Items::Signal02:
      return SignalComboItems(2);
    case Items::Signal03:
      return SignalComboItems(3);
    case Items::Model:
      return texts(kModelItems);
    // None has no list: it falls through to the empty vector below.
    case Items::None:
      break;
  }
  return {};
}

// Four entries, A to D at indexes 0 to 3, each pairing a RelayState member with its settings row;
// VerifySettings indexes this by a line's Byte and keeps the low eight bits of that row's cell.
std::span<const ControlByte> ControlBytes() { return kControlBytes; }

}  // namespace editors::settings
