#pragma once
// What an editor row of the configuration editors says: the kinds of editor, their rules, load
// ways and exit checks, and the row itself (EditorSpec), with the builders the tables are written
// with. It stands below the report so that the settings' own rows (settings/SettingRows.h) can
// hold an editor row beside the report's and the reader's facts of the same setting; the tables
// and the generic code that walks them are in editors/SettingsEditors.h.
#include <cstdint>
#include <string_view>

#include "pages/ControlOf.h"
#include "wire/RecordLayouts.h"

namespace editors::settings {

// An editor's change (or click) handler is its row of the table, which SettingChange runs: the
// row of seUnbalTripLev is seUnbalTripLevChange, the row of ebThermalCap ebThermalCapChange, and
// the rows of the check boxes cbMinLoad_Sel (bit 0 of control byte A) and cbIsoLockOut_Dis (bit 5
// of B) are cbMinLoad_SelClick and cbIsoLockOut_DisClick. A handler that does more than keep its
// cell is named at its rule (Special).
enum class Kind : uint8_t {
  Spin,     // TSpinEdit: its value in the row's text form, nothing while its text is empty
  Combo,    // TComboBox: its item index, nothing while no item is selected
  Check,    // TCheckBox: owns one bit of a control byte; the whole byte is written
  Radio,    // TRadioGroup of two items: item 1 sets its bit
  NumEdit,  // TEdit: its text as a number, nothing while empty or holding a non-digit
  Text      // TEdit: its text cut or filled with blanks to the field's width (Digits); the
            // characters that frame the protocol ("!", "#", "*", "?") never stay in the box
};

// Rules on top of the kind's own.
enum class Special : uint8_t {
  None,
  // cbVSelectorChange: item -> voltage selection code by the relay's revision
  Voltage,
  // cbEL_SelectorChange: shows the trip delay box only for the definite time mode
  ELSelector,
  // cbRTD1_TypeChange to cbRTD4_TypeChange: PTC disables the channel's trip level boxes
  RTDType,
  // seCT_PrimChange, seCT_SecChange: an emptied box comes back as 1 at once
  CTRatio,
  // seSetHighFreqLimitChange, seSetLowFreqLimitChange and their Calibration page twins: writes
  // the calibration row and makes its twin follow the text
  FreqLimit,
  // cbSetFreqSelectorChange and its twin: writes the calibration row and selects the same item in
  // its twin
  FreqSelect,
  // cbStarterTypeChange: refreshes the starter display
  StarterType
};

// How a read of the record loads the editor.
enum class Load : uint8_t {
  Skip,     // not loaded from its row (bits: from the control byte; Settings page twins: mirrored)
  Value,    // spin edit value (limited to its range)
  Text,     // decimal text, no limit
  Item,     // combo item index (outside the list: no selection)
  Voltage,  // combo item from the voltage code by the relay's revision
  Raw,      // edit text: the received text unchanged (leading zeros kept)
  Trimmed   // edit text: the received text without blanks and control characters at its ends
};

// Exit checks, run only when the user leaves the editor.
enum class Exit : uint8_t {
  None,
  EmptyDefault,   // 1: an empty box gets the default
  Multiple50,     // 2: empty -> default, then the nearest multiple of 50 (25 goes down)
  Digits,         // 3: "Please enter only digits !" when not a number; a twin gets the value
  EmptyMessage,   // 4: empty -> "Please enter only digits !", the default, focus back
  RangeMessage,   // 5: not a number or outside CheckMin..CheckMax -> message, focus back
  SilentLimits,   // 6: empty -> "0", else limited to CheckMin..CheckMax, no message
  BothFreqDigits  // the Calibration page limits: both limits must be numbers; then the twin
};

// Item lists of the combo boxes and radio groups.
// Signal02 and Signal03: the names of signal-name tables 02 and 03 (wire/SignalNames.h).
enum class Items : uint8_t {
  None,
  Voltage,
  ELMode,
  MLRestart,
  Starter,
  RTDType,
  Freq,
  FreqHz,
  UcPf,
  Relay1,
  Signal02,
  Signal03,
  Model
};

struct EditorSpec {
  const char* Name;
  ControlOf Control;
  Kind Type;
  wire::RecordId Grid;  // Settings, or Calibration for the frequency editors
  int Row;              // field row of the grid (a bit editor: the control byte's row)
  int Digits;           // text form: at least this many digits, zero-padded
  int Min, Max;         // spin edit range
  int Step;             // spin edit increment
  int MaxLength;        // characters the user may type; 0: no limit
  bool ButtonsOnly;     // spin edit text not typeable
  int Initial;          // value (spin), number (edit) or item (-1: none) shown when built
  const char*
      InitialText;  // combo text shown without a selection; edit text when built; or nullptr
  Items List;
  int Byte, Bit;  // control byte 0..3 (A..D) and bit owned; -1 when none
  Special Rule;
  ControlOf Twin;  // the other page's editor of the same cell, or nullptr
  Load LoadWay;
  Exit Check;
  int Default;               // families 1, 2 and 4
  int CheckMin, CheckMax;    // families 5 and 6
  const char* RangeMessage;  // family 5
  bool DigitKeys;            // key filter: digits and Backspace only
};

// Row builders, one per kind, so that each row of a table reads as the editor's own line. A row
// names what it sets (C++20 designated initialisers of the kind's facts), so that nobody counts
// arguments: Spin(NAMED_PAGE_FIELD(page, control), {.field = FieldRow("..."), .digits = 3, ...}).
// A fact without a default of its own is one every row names: leaving it out draws a warning.
// `field` is a row of the settings record unless the row is put On another record.
namespace build {

// The settings record's row of a field, by its caption in the wire layout.
constexpr int FieldRow(const char* caption, wire::RecordId record = wire::RecordId::Settings) {
  const wire::RecordLayout& rec = wire::Layout(record);
  for (int k = 0; k < rec.FieldCount; ++k)
    if (std::string_view(rec.Fields[k].Caption) == caption) return k + 1;
  throw "no such field";  // a caption no layout holds does not compile
}

// The control bytes A..D of the settings record, by their fields.
inline constexpr const char* kControlByteFields[4] = {"Cntrl A", "Cntrl B", "Cntrl C", "Cntrl D"};
constexpr int ControlByteRow(int byte) { return FieldRow(kControlByteFields[byte]); }

// A spin edit.
struct SpinFacts {
  int field;
  int digits;
  int min, max;
  int step;
  int maxLength;
  int initial;
  Load load;
  Exit check = Exit::None;
  int def = 0;
};
constexpr EditorSpec Spin(const char* name, ControlOf c, SpinFacts s) {
  // clang-format off
  return {name, c, Kind::Spin, wire::RecordId::Settings, s.field, s.digits, s.min, s.max, s.step, s.maxLength, false,
          s.initial, nullptr, Items::None, -1, -1, Special::None, nullptr, s.load, s.check, s.def, 0, 0, nullptr,
          false};
  // clang-format on
}

// A number edit: its text as a number, with its exit check's limits and message.
struct NumEditFacts {
  int field;
  int digits;
  int maxLength;
  Exit check;
  int checkMin, checkMax;
  const char* message = nullptr;
  bool digitKeys = false;
};
constexpr EditorSpec NumEdit(const char* name, ControlOf c, NumEditFacts n) {
  // clang-format off
  return {name, c, Kind::NumEdit, wire::RecordId::Settings, n.field, n.digits, 0, 0, 0, n.maxLength, false, 0,
          nullptr, Items::None, -1, -1, Special::None, nullptr, Load::Text, n.check, 0, n.checkMin, n.checkMax,
          n.message, n.digitKeys};
  // clang-format on
}

// A combo box: its item list, the item shown when built (-1: none) and its load way.
struct ComboFacts {
  int field;
  Items list;
  int initial;
  Load load;
  Special rule = Special::None;
};
constexpr EditorSpec ComboEditor(const char* name, ControlOf c, ComboFacts f) {
  // clang-format off
  return {name, c, Kind::Combo, wire::RecordId::Settings, f.field, 3, 0, 0, 0, 0, false, f.initial, nullptr, f.list,
          -1, -1, f.rule, nullptr, f.load, Exit::None, 0, 0, 0, nullptr, false};
  // clang-format on
}

// A switch: bit `bit` of control byte `byte` (0..3 = A..D).
struct BitFacts {
  Kind kind;
  int byte;
  int bit;
};
constexpr EditorSpec Bit(const char* name, ControlOf c, BitFacts b) {
  // clang-format off
  return {name, c, b.kind, wire::RecordId::Settings, ControlByteRow(b.byte), 3, 0, 0, 0, 0, false, -1, nullptr,
          b.kind == Kind::Radio ? (b.byte == 1 ? Items::UcPf : Items::Relay1) : Items::None, b.byte, b.bit,
          Special::None, nullptr, Load::Skip, Exit::None, 0, 0, 0, nullptr, false};
  // clang-format on
}

// Modifiers for the rows that need more than their kind.
constexpr EditorSpec Rule(EditorSpec e, Special rule, ControlOf twin = nullptr) {
  e.Rule = rule;
  e.Twin = twin;
  return e;
}
constexpr EditorSpec On(wire::RecordId grid, EditorSpec e) {
  e.Grid = grid;
  return e;
}
constexpr EditorSpec Calibration(EditorSpec e) { return On(wire::RecordId::Calibration, e); }
constexpr EditorSpec Loaded(EditorSpec e, Load way) {
  e.LoadWay = way;
  return e;
}
// A fixed-width text field of a record: `width` characters at field row `field` of `grid`.
struct TextFacts {
  wire::RecordId grid;
  int field;
  int width;
};
constexpr EditorSpec TextField(const char* name, ControlOf c, TextFacts t) {
  // clang-format off
  return {name, c, Kind::Text, t.grid, t.field, t.width, 0, 0, 0, t.width, false, 0, "", Items::None, -1, -1,
          Special::None, nullptr, Load::Trimmed, Exit::None, 0, 0, 0, nullptr, false};
  // clang-format on
}
constexpr EditorSpec ButtonsOnly(EditorSpec e) {
  e.ButtonsOnly = true;
  return e;
}
constexpr EditorSpec ShowsText(EditorSpec e, const char* text) {
  e.InitialText = text;
  return e;
}

}  // namespace build

}  // namespace editors::settings
