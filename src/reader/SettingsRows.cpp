// The Settings section's rows: the left column's values (numbers, multiples of 50, choices, the
// CT ratio and the voltage selection) and the right column's switches, sensor types and low trip
// levels. Every label is the writer's own (kSettingsRows, by row number), and so are the words:
// its value tables and switch words. The section's loader is in the reader's section table.
#include <array>

#include "link/RelayLink.h"
#include "pages/ControlOf.h"
#include "reader/ReaderSections.h"
#include "wire/VoltageLists.h"
#include "pages/MainFrame.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/SysUtils.h"
#include "reader/SettingsReader.h"
#include "report/SettingsSection.h"

namespace reader {

namespace {


// Words compared first (cleared box, item 0) and second (ticked box, item 1).
constexpr std::array<std::string_view, 2> Pair(const SwitchWords& w) { return {w.clear, w.set}; }
constexpr auto kConnected = Pair(kConnectedWords);
constexpr auto kRelay1 = Pair(kRelay1Words);
constexpr auto kEnabled = Pair(kEnabledWords);
constexpr auto kRotation = Pair(kRotationWords);
constexpr auto kThermalReset = Pair(kThermalResetWords);
constexpr auto kMinLoadSource = Pair(kMinLoadSourceWords);

constexpr std::span<const std::string_view> kNoWords{};

// The writer's labels of row n (1-based) of the section: the reader finds what was written.
std::string_view Left(int n) { return kSettingsRows[static_cast<size_t>(n - 1)].left; }
std::string_view Right(int n) { return kSettingsRows[static_cast<size_t>(n - 1)].right; }

// The cell the writer's row n shows: the reader's row of that label sets the cell's editor.
editors::settings::SettingCell CellOf(const SettingValue& v) {
  return {wire::RecordId::Settings, v.row, v.show == SettingShow::Bit ? v.bit : -1};
}
editors::settings::SettingCell LeftCell(int n) {
  return CellOf(kSettingsRows[static_cast<size_t>(n - 1)].leftValue);
}
editors::settings::SettingCell RightCell(int n) {
  return CellOf(kSettingsRows[static_cast<size_t>(n - 1)].rightValue);
}

// Row builders, so that the tables read like the report. A left-column row n is cut up to the
// right label of its line.
// clang-format off
RowSpec Num(int n, int length, int def, const char* out,
            const char* notFound, int number = 0) {
  return {Left(n), Right(n), 0, RowKind::Number, length, false, 0, 0, kNoWords, LeftCell(n), def, number, out, notFound, nullptr};
}
RowSpec NumConst(int n, int length, int lo, int hi, int def,
                 const char* out, const char* notFound) {
  return {Left(n), Right(n), 0, RowKind::Number, length, true, lo, hi, kNoWords, LeftCell(n), def, 0, out, notFound, nullptr};
}
// As NumConst, for an edit that shows the value as the file writes it (leading zeros kept).
RowSpec TextConst(int n, int length, int lo, int hi, int def,
                  const char* out, const char* notFound) {
  RowSpec row = NumConst(n, length, lo, hi, def, out, notFound);
  row.keepsText = true;
  return row;
}
RowSpec Step(int n, int def, const char* out, const char* notFound,
             const char* step, int number = 0) {
  return {Left(n), Right(n), 0, RowKind::Step50, 4, false, 0, 0, kNoWords, LeftCell(n), def, number, out, notFound, step};
}
RowSpec Choice(int n, int length, std::span<const std::string_view> words, const char* out, const char* notFound) {
  return {Left(n), Right(n), 0, RowKind::Word, length, false, 0, 0, words, LeftCell(n), 0, 0, out, notFound, nullptr};
}
// The rows of temperature input n (1 to 4): its switch and type on rows 24 + n and 28 + n, its
// trip levels on row 33 + n. The trip levels take 10 characters, whatever follows them.
constexpr int kSensorRow = 24, kSensorTypeRow = 28, kTripLevelRow = 33;

RowSpec HighTrip(int n) {
  return {Left(kTripLevelRow + n), {}, 10, RowKind::Signed, 4, false, 0, 0, kNoWords, LeftCell(kTripLevelRow + n), 60, n,
          "Temperature %2:0.1d high trip level out of range %0:s setting value changed to %1:0.1d.",
          "Temperature %1:0.1d high trip level not found. Setting value changed to %0:0.1d.", nullptr};
}
// The right column's rows take 20 characters after the right label of row n.
RowSpec Switch(int row, int length, std::span<const std::string_view> words, int def, const char* out, const char* notFound, int number = 0) {
  return {Right(row), {}, 20, RowKind::Word, length, false, 0, 0, words, RightCell(row), def, number, out, notFound, nullptr};
}
RowSpec Enabled(int row, const char* out, const char* notFound) {
  return Switch(row, 8, kEnabled, 0, out, notFound);
}
RowSpec Sensor(int n) {
  return Switch(kSensorRow + n, 8, kEnabled, 0,
                "Temperature %1:0.1d out of range %0:s setting value changed to Disabled.",
                "Temperature %0:0.1d not found. Setting value changed to Disabled.", n);
}
RowSpec SensorType(int n) {
  return Switch(kSensorTypeRow + n, 6, kTemperatureTypeTexts, 0,
                "Temperature %1:0.1d type out of range %0:s setting value changed to PT100.",
                "Temperature %0:0.1d type not found. Setting value changed to PT100.", n);
}
RowSpec LowTrip(int n) {
  return {Right(kTripLevelRow + n), {}, 10, RowKind::Signed, 4, false, 0, 0, kNoWords, RightCell(kTripLevelRow + n), -10, n,
          "Temperature %2:0.1d low trip level out of range %0:s setting value changed to %1:0.1d.",
          "Temperature %1:0.1d low trip level not found. Setting value changed to %0:0.1d.", nullptr};
}
// clang-format on

constexpr const char* kFieldOut =
    "Field input %2:0.1d delay out of range %0:s setting value changed to %1:0.1d.";
constexpr const char* kFieldNotFound =
    "Field input %1:0.1d delay not found. Setting value changed to %0:0.1d.";
constexpr const char* kFieldStep =
    "Field input %2:0.1d delay %0:s not a increment of 50 setting value changed to %1:0.4d.";

// The delay of field input n (1 to 7), on row 26 + n.
RowSpec FieldDelay(int n) {
  return Step(26 + n, 100, kFieldOut, kFieldNotFound, kFieldStep, n);
}

// Left column, rows 1 to 8 (before the CT ratio).
// clang-format off
const RowSpec kValueRowsBeforeCt[] = {
    Num(1, 3, 30,
        "MLC 01 out of range %0:s setting value changed to %1:0.3d.",
        "MLC 01 not found. Setting value changed to %0:0.3d."),
    Num(2, 2, 15,
        "TC curve 01 out of range %0:s setting value changed to %1:0.2d.",
        "TC curve 01 not found. Setting value changed to %0:0.2d."),
    Num(3, 3, 30,
        "MLC 02 out of range %0:s setting value changed to %1:0.3d.",
        "MLC 02 not found. Setting value changed to %0:0.3d."),
    Num(4, 2, 15,
        "TC curve 02 out of range %0:s setting value changed to %1:0.2d.",
        "TC curve 02 not found. Setting value changed to %0:0.2d."),
    NumConst(5, 2, 20, 80, 70,
             "TC reset threshold out of range %0:s setting value changed to %1:0.2d.",
             "TC reset threshold not found. Setting value changed to %0:0.2d."),
    Choice(6, 4, kEarthLeakTypeTexts,
           "Earth leakage type selection of range %0:s setting value changed to INST.",
           "Earth leakage type selection not found. Setting value changed to INST."),
    // 0 to 1000, the editor's own range, so that every level the program saves reads back.
    NumConst(7, 4, 0, 1000, 150,
             "Earth leakage trip level of range %0:s setting value changed to 150.",
             "Earth leakage trip level not found. Setting value changed to 150."),
    Step(8, 150,
         "Earth leakage trip time out of range %0:s setting value changed to %1:0.4d.",
         "Earth leakage trip time not found. Setting value changed to %0:0.4d.",
         "Earth leakage trip time %0:s not a increment of 50 setting value changed to %1:0.4d."),
};
// clang-format on

constexpr int kCtRow = 9;  // see ReadCtRatio

// Left column, rows 10 to 19.
// clang-format off
const RowSpec kValueRowsAfterCt[] = {
    Choice(10, 1000, kMinLoadResetTexts,
           "Minimum load reset time out of range %0:s setting value changed to Manual.",
           "Minimum load reset time not found. Setting value changed to Manual."),
    Num(11, 3, 50,
        "Minimum load, load trip level out of range %0:s setting value changed to %1:0.3d.",
        "Minimum load, load trip level not found. Setting value changed to %0:0.3d."),
    Num(12, 3, 50,
        "Minimum load power trip level out of range %0:s setting value changed to %1:0.3d.",
        "Minimum load power trip level not found. Setting value changed to %0:0.3d."),
    Num(13, 3, 1,
        "Minimum load startup delay out of range %0:s setting value changed to %1:0.3d.",
        "Minimum load startup delay not found. Setting value changed to %0:0.3d."),
    Num(14, 2, 5,
        "Minimum load run time trip delay out of range %0:s setting value changed to %1:0.2d.",
        "Minimum load run time trip delay not found. Setting value changed to %0:0.2d."),
    Num(15, 3, 300,
        "Running stall trip level out of range %0:s setting value changed to %1:0.3d.",
        "Running stall trip level not found. Setting value changed to %0:0.3d."),
    Step(16, 100,
         "Running stall trip delay out of range %0:s setting value changed to %1:0.4d.",
         "Running stall trip delay not found. Setting value changed to %0:0.4d.",
         "Running stall trip delay %0:s not a increment of 50 setting value changed to %1:0.4d."),
    TextConst(17, 3, 0, 200, 0,
             "Running stall hold off delay out of range %0:s setting value changed to %1:0.3d.",
             "Running stall hold off delay not found. Setting value changed to %0:0.3d."),
    Num(18, 2, 20,
        "Unbalance load trip level out of range %0:s setting value changed to %1:0.2d.",
        "Unbalance load trip level not found. Setting value changed to %0:0.2d."),
    Num(19, 2, 10,
        "Unbalance load trip time out of range %0:s setting value changed to %1:0.2d.",
        "Unbalance load trip time not found. Setting value changed to %0:0.2d."),
};
// clang-format on

// Row 20: matched by voltage name; see ReadVoltageRow.
const RowSpec kVoltageRow =
    Choice(20, 1000, kNoWords,
           "Voltage selection out of range %0:s setting value changed to 110Vac.",
           "Voltage selection not found. Setting value changed to 110Vac.");

// Left column, rows 21 to 37.
// clang-format off
const RowSpec kValueRowsAfterVoltage[] = {
    Num(21, 2, 15,
        "Voltage high limit out of range %0:s setting value changed to %1:0.2d.",
        "Voltage high limit not found. Setting value changed to %0:0.2d."),
    Num(22, 2, 15,
        "Voltage low limit out of range %0:s setting value changed to %1:0.2d.",
        "Voltage low limit not found. Setting value changed to %0:0.2d."),
    Num(23, 3, 98,
        "Voltage symmetry trip level out of range %0:s setting value changed to %1:0.3d.",
        "Voltage symmetry trip level not found. Setting value changed to %0:0.3d."),
    Num(24, 2, 6,
        "Starts per hour limit out of range %0:s setting value changed to %1:0.2d.",
        "Starts per hour limit not found. Setting value changed to %0:0.2d."),
    Num(25, 1, 3,
        "Consecutive starts out of range %0:s setting value changed to %1:0.1d.",
        "Consecutive starts not found. Setting value changed to %0:0.1d."),
    Choice(26, 1000, kStarterTypeTexts,
           "Starter type out of range %0:s setting value changed to Protection.",
           "Starter type not found. Setting value changed to Protection."),
    FieldDelay(1),
    FieldDelay(2),
    FieldDelay(3),
    FieldDelay(4),
    FieldDelay(5),
    FieldDelay(6),
    FieldDelay(7),
    HighTrip(1),
    HighTrip(2),
    HighTrip(3),
    HighTrip(4),
};
// clang-format on

// Right column: switches, sensor types, low trip levels, in the order they are read.
// clang-format off
const RowSpec kSwitchRows[] = {
    Switch(1, 12, kConnected, 0,
           "IO expander connected out of range %0:s setting value changed to Disconnected.",
           "IO expander connected not found. Setting value changed to Disconnected."),
    Switch(2, 12, kConnected, 0,
           "FLED connected out of range %0:s setting value changed to Disconnected.",
           "FLED connected not found. Setting value changed to Disconnected."),
    Switch(3, 8, kRelay1, 1,
           "Relay 1 configuration out of range %0:s setting value changed to Config.",
           "Relay 1 configuration not found. Setting value changed to Config."),
    Enabled(4,
            "Over voltage out of range %0:s setting value changed to Disabled.",
            "Over voltage not found. Setting value changed to Disabled."),
    Enabled(5,
            "Under voltage out of range %0:s setting value changed to Disabled.",
            "Under voltage not found. Setting value changed to Disabled."),
    Enabled(6,
            "Voltage symmetry out of range %0:s setting value changed to Disabled.",
            "Voltage symmetry not found. Setting value changed to Disabled."),
    Enabled(7,
            "Voltage phase rotation out of range %0:s setting value changed to Disabled.",
            "Voltage phase rotation not found. Setting value changed to Disabled."),
    Switch(8, 3, kRotation, 0,
           "Voltage rotation sequence of range %0:s setting value changed to RWB.",
           "Voltage rotation sequence not found. Setting value changed to RWB."),
    Enabled(9,
            "Earth leakage out of range %0:s setting value changed to Disabled.",
            "Earth leakage not found. Setting value changed to Disabled."),
    Enabled(10,
            "Insulation lockout out of range %0:s setting value changed to Disabled.",
            "Insulation lockout not found. Setting value changed to Disabled."),
    Enabled(11,
            "Current unbalance out of range %0:s setting value changed to Disabled.",
            "Current unbalance not found. Setting value changed to Disabled."),
    Enabled(12,
            "Short circuit out of range %0:s setting value changed to Disabled.",
            "Short circuit not found. Setting value changed to Disabled."),
    Enabled(13,
            "Single phase out of range %0:s setting value changed to Disabled.",
            "Single phase not found. Setting value changed to Disabled."),
    Enabled(14,
            "Running stall out of range %0:s setting value changed to Disabled.",
            "Running stall not found. Setting value changed to Disabled."),
    Enabled(15,
            "Vectorial stall out of range %0:s setting value changed to Disabled.",
            "Vectorial stall not found. Setting value changed to Disabled."),
    Enabled(16,
            "Fail safe out of range %0:s setting value changed to Disabled.",
            "Fail safe not found. Setting value changed to Disabled."),
    Switch(17, 6, kThermalReset, 0,
           "Thermal reset out of range %0:s setting value changed to Manual.",
           "Thermal reset not found. Setting value changed to Manual."),
    Enabled(18,
            "Moving avarage filter out of range %0:s setting value changed to Disabled.",
            "Moving avarage filter not found. Setting value changed to Disabled."),
    Enabled(19,
            "Dynamic thermal calculation out of range %0:s setting value changed to Disabled.",
            "Dynamic thermal calculation not found. Setting value changed to Disabled."),
    Enabled(20,
            "Starts per hour selected out of range %0:s setting value changed to Disabled.",
            "Starts per hour selected not found. Setting value changed to Disabled."),
    Enabled(21,
            "Frequency monitor out of range %0:s setting value changed to Disabled.",
            "Frequency monitor not found. Setting value changed to Disabled."),
    Enabled(22,
            "Class F curve out of range %0:s setting value changed to Disabled.",
            "Class F curve not found. Setting value changed to Disabled."),
    Enabled(23,
            "Minimum load of range %0:s setting value changed to Disabled.",
            "Minimum load not found. Setting value changed to Disabled."),
    Switch(24, 5, kMinLoadSource, 0,
           "Minimum load source out of range %0:s setting value changed to Load.",
           "Minimum load source not found. Setting value changed to Load."),
    Sensor(1),
    Sensor(2),
    Sensor(3),
    Sensor(4),
    SensorType(1),
    SensorType(2),
    SensorType(3),
    SensorType(4),
    LowTrip(1),
    LowTrip(2),
    LowTrip(3),
    LowTrip(4),
};
// clang-format on

// The CT ratio: primary and secondary joined by ":", each checked against its spin edit.
void ReadCtRatio(ReadContext& ctx) {
  TMainFrame& f = ctx.form;
  // The writer's row shows the primary's cell and the secondary's after it.
  const int primaryRow = kSettingsRows[kCtRow - 1].leftValue.row;
  const editors::settings::SettingCell primaryCell{wire::RecordId::Settings, primaryRow};
  const editors::settings::SettingCell secondaryCell{wire::RecordId::Settings, primaryRow + 1};
  auto& primaryBox = static_cast<TSpinEdit&>(editors::settings::CellEditor(f, primaryCell));
  auto& secondaryBox = static_cast<TSpinEdit&>(editors::settings::CellEditor(f, secondaryCell));
  auto setPrimary = [&](int v) {
    primaryBox.SetValue(v);
    editors::settings::CellChanged(f, primaryCell);
  };
  auto setSecondary = [&](int v) {
    secondaryBox.SetValue(v);
    editors::settings::CellChanged(f, secondaryCell);
  };
  RowSpec row{};
  row.label = Left(kCtRow);
  row.rightLabel = Right(kCtRow);
  const std::optional<RowLine> line = FindRow(ctx, row);
  if (!line) {
    ctx.Log("CT ratio not found. Setting value changed to 1:1.");
    setPrimary(1);
    setSecondary(1);
    return;
  }
  std::string ratio = CutValue(*line, row);
  for (char& c : ratio)
    if (!(c >= '0' && c <= '9') && c != ':') c = ' ';
  ratio = Trim(ratio);
  const size_t colon = ratio.find(':');
  bool valid = colon != std::string::npos && ratio.find(' ') == std::string::npos;

  const std::string primary =
      Trim(colon == std::string::npos ? std::string() : ratio.substr(0, colon));
  valid = valid && NumberTextValid(primary, 4, false) && primary.find(':') == std::string::npos;
  const int p = valid ? StrToInt(primary) : 0;
  valid = valid && p >= primaryBox.MinValue() && p <= primaryBox.MaxValue();
  if (valid) {
    setPrimary(p);
  } else {
    ctx.Log(Format("CT primary ratio out of range %0:s setting value changed to %1:0.1d.",
                   {primary, 1}));
    setPrimary(1);
  }

  const std::string secondary = Trim(colon == std::string::npos ? ratio : ratio.substr(colon + 1));
  valid = valid && NumberTextValid(secondary, 1, false);
  const int s = valid ? StrToInt(secondary) : 0;
  valid = valid && s >= secondaryBox.MinValue() && s <= secondaryBox.MaxValue();
  if (valid) {
    setSecondary(s);
  } else {
    ctx.Log(Format("CT secondary ratio out of range %0:s setting value changed to %1:0.1d.",
                   {secondary, 1}));
    setSecondary(1);
  }
}

// The voltage a report name stands for, under either generation's name ("3k3V" and
// "3k3 / 110V" are one voltage); -1 for a name of no voltage.
int VoltageCodeOfName(const std::string& text) {
  for (int code = 0; code < wire::kVoltageCodeCount; ++code) {
    const wire::VoltageSelection& v = wire::kVoltageSelections[code];
    if ((v.ReportName && TrimUpper(v.ReportName) == text) ||
        TrimUpper(v.ReportNameExtended) == text)
      return code;
  }
  return -1;
}

// The voltage selection. With the port closed the list follows the file's revision; the name is
// then looked for in the list the combo box holds, so that the item found is the voltage named
// whatever the port state and whichever generation's name the file uses.
void ReadVoltageRow(ReadContext& ctx) {
  const RowSpec& row = kVoltageRow;
  const std::optional<RowLine> line = FindRow(ctx, row);
  if (!line) {
    LogNotFound(ctx, row);
    SetTarget(ctx, row, 0);
    return;
  }
  const std::string text = TrimUpper(CutValue(*line, row));
  if (text.empty()) {
    LogOutOfRange(ctx, row, text);
    SetTarget(ctx, row, 0);
    return;
  }
  bool listExtended = ctx.extended;
  if (Link) {
    if (!PortOpen() && Link->ExtendedVoltSelEn != ctx.extended) {
      wire::FillVoltageList(ctx.form.SettingsPage().cbVSelector, ctx.extended);
      Link->ExtendedVoltSelEn = ctx.extended;
    }
    listExtended = Link->ExtendedVoltSelEn;
  }
  // The voltage is looked for in the list the box holds: only one it lacks is refused.
  const int code = VoltageCodeOfName(text);
  const std::span<const wire::VoltageEntry> list = wire::List(listExtended);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].Code == code) {
      SetTarget(ctx, row, static_cast<int>(i));
      return;
    }
  }
  LogOutOfRange(ctx, row, text);
  SetTarget(ctx, row, 0);
}

}  // namespace

void ReadSettingsSection(ReadContext& ctx) {
  ReadRows(ctx, kValueRowsBeforeCt);
  ReadCtRatio(ctx);
  ReadRows(ctx, kValueRowsAfterCt);
  ReadVoltageRow(ctx);
  ReadRows(ctx, kValueRowsAfterVoltage);
  ReadRows(ctx, kSwitchRows);
}

void VisitSettingsRows(const RowVisitor& visit) {
  for (std::span<const RowSpec> rows :
       {std::span<const RowSpec>(kValueRowsBeforeCt), std::span<const RowSpec>(kValueRowsAfterCt),
        std::span<const RowSpec>(kValueRowsAfterVoltage), std::span<const RowSpec>(kSwitchRows)})
    for (const RowSpec& row : rows) visit(row);
  visit(kVoltageRow);
}

}  // namespace reader
