// The rows of the logic record's sections: the six logic functions' inputs and output tables, the
// timers, counters, latch, pulse generator, the clock window, the thermal capacity warning, the
// external reset and emergency stop inputs, the relay inputs and the temperature warning levels.
// Every label is the writer's own (report/LogicSections.h). The sections' loaders are in the
// reader's section table.
#include <array>

#include "editors/LogicEditors.h"
#include "pages/ControlOf.h"
#include "reader/ReaderSections.h"
#include "pages/MainFrame.h"
#include "platform/rtl/SysUtils.h"
#include "reader/RowRules.h"
#include "report/LogicSections.h"
#include "wire/SignalNames.h"

using namespace report;

namespace reader {
namespace {


constexpr std::span<const std::string_view> kNoWords{};
constexpr int kNameWidth = 16;

// The editor of a row of the logic grid.
constexpr editors::settings::SettingCell Grid(int row) { return {wire::RecordId::Logic, row}; }

// Row builders. A name is the 16 characters `offset` after the label; a number the `width`
// characters there. Letters and numbers name the row in its messages; `row` is the logic grid's.
RowSpec Name(std::string_view label, int offset, int table, int row, int def,
             const char* out, const char* notFound, int minTrimmed, int number = 0,
             std::string_view letter = {}) {
  return {label,
          {},
          kNameWidth,
          RowKind::Signal,
          kNameWidth,
          false,
          0,
          0,
          SignalNameTable(table),
          Grid(row),
          def,
          number,
          out,
          notFound,
          nullptr,
          false,
          minTrimmed,
          offset,
          letter,
          nullptr};
}
RowSpec Number(std::string_view label, int offset, int width, int length, RowKind kind, int row,
               int def, const char* out, const char* notFound, int minTrimmed,
               int number = 0, std::string_view letter = {}) {
  return {label,    {},      width, kind,       length, false,  0,      0,      kNoWords, Grid(row),
          def,      number,  out,   notFound,   nullptr, false, minTrimmed, offset, letter, nullptr};
}

// ---- Logic tables ----

constexpr int kLogicWidth = 86;
constexpr std::array<std::string_view, 3> kInputLetters = {"A", "B", "C"};

// Input i (0..2 = A..C) of function n: the name 17·i characters after the function part's label.
// The inputs of function n are rows 4n - 2 to 4n of the logic grid, after its mask.
RowSpec LogicInput(int n, int i) {
  return Name(
      kFunctionLabels[static_cast<size_t>(n - 1)], kLogicInputStep * i, 1, 4 * n - 2 + i, 0,
      "Logic function table %1:0.1d input %2:s out of range %0:s setting value changed to Zero.",
      "Logic function table %0:0.1d input %1:s not found. Setting value changed to Zero.",
      kLogicWidth, n, kInputLetters[static_cast<size_t>(i)]);
}

#define LF_INPUTS(n) {LogicInput(n, 0), LogicInput(n, 1), LogicInput(n, 2)}
// clang-format off
const std::array<std::array<RowSpec, 3>, 6> kLogicInputs = {{
    LF_INPUTS(1), LF_INPUTS(2), LF_INPUTS(3), LF_INPUTS(4), LF_INPUTS(5), LF_INPUTS(6)}};
#undef LF_INPUTS

// The first line of the range that holds the text, or -1.
int FindInRange(const ReadContext& ctx, std::string_view text) {
  const int to = std::min(ctx.to, ctx.Count());
  for (int i = std::max(ctx.from, 0); i < to; ++i)
    if (ctx.lines[i].find(text) != std::string::npos) return i;
  return -1;
}

// The line of combination 0, when every marker of function n's table is in the range; else -1.
// The first marker shows that the table's last line is there: the combination 7 line for T1 to
// T3, the rule for T4 to T6.
int MaskStart(const ReadContext& ctx, int n) {
  const std::string_view markers[] = {n <= 3 ? kCombinationLabels[7] : kLogicRule,
                                      kCombinationLabels[6], kCombinationLabels[5], kCombinationLabels[4],
                                      kCombinationLabels[3], kCombinationLabels[2], kCombinationLabels[1],
                                      kLogicSeparatorStart,  kCombinationLabels[0]};
  int at = -1;
  for (std::string_view marker : markers)
    if ((at = FindInRange(ctx, marker)) < 0) return -1;
  return at;
}

// Function n's cell of combination k: 2 characters 9 + 3(n - 1) after the combination's label
// (1-based position 0 when the line lacks it), trimmed; "0", "1" or nothing.
std::optional<bool> MaskBit(const ReadContext& ctx, int line, int n, int k) {
  const std::string text = ctx.Line(line);
  const int q = Pos(std::string(kCombinationLabels[static_cast<size_t>(k)]), text);
  const std::string cell = Trim(Copy(text, q + 9 + 3 * (n - 1), 2));
  if (cell == "0") return false;
  if (cell == "1") return true;
  return std::nullopt;
}

void SetMask(ReadContext& ctx, int n, int mask) {
  TMainFrame& f = ctx.form;
  const editors::logic::LogicEditor& e = editors::logic::MaskEditor(n);
  auto& box = static_cast<TEdit&>(e.Control(f));
  box.SetText(IntToStr(mask));
  editors::logic::LogicChange(f, box);
  editors::logic::TableByte(f, n) = static_cast<uint8_t>(StrToInt(box.Text()));
}

void ReadMask(ReadContext& ctx, int n) {
  const int start = MaskStart(ctx, n);
  if (start < 0) {
    ctx.Log(Format("Logic function table %0:0.1d mask incomplete or not found. Setting value changed to 0.", {n}));
    return SetMask(ctx, n, 0);
  }
  int mask = 0;
  bool valid = true;
  for (int k = 0; k < 8; ++k) {  // every bit is read, even after one has failed
    const std::optional<bool> bit = MaskBit(ctx, start + 2 * k, n, k);
    if (!bit) valid = false;
    else if (*bit) mask |= 1 << k;
  }
  if (!valid) {
    ctx.Log(Format("Logic function table %0:0.1d mask incorrect setting value changed to 0.", {n}));
    mask = 0;
  }
  SetMask(ctx, n, mask);
}

// ---- Timers, counters, latch, pulse generator ----

constexpr int kTimerWidth = 54, kCounterWidth = 70, kLatchWidth = 46, kPulseGenWidth = 63;

#define TIMER_ROWS(T, i)                                                                                    \
  Name(kTimerLabels[i], 0, 1, 26 + 3 * (i), 0,                             \
       "Timer %2:s start input out of range %0:s setting value changed to Zero.",                          \
       "Timer %1:s start input not found. Setting value changed to Zero.", kTimerWidth, 0, #T),            \
  Name(kTimerLabels[i], 17, 1, 27 + 3 * (i), 0,                            \
       "Timer %2:s reset input out of range %0:s setting value changed to Zero.",                          \
       "Timer %1:s reset input not found. Setting value changed to Zero.", kTimerWidth, 0, #T),            \
  Number(kTimerLabels[i], 34, 16, 4, RowKind::Number, 25 + 3 * (i), 1, \
         "Timer %3:s time out, out of range %0:s setting value changed to %1:0.4d.",                       \
         "Timer %2:s time out not found. Setting value changed to %0:0.4d.", kTimerWidth, 0, #T)
const RowSpec kTimerRows[] = {TIMER_ROWS(A, 0), TIMER_ROWS(B, 1)};
#undef TIMER_ROWS

#define COUNTER_ROWS(T, i)                                                                                    \
  Name(kCounterLabels[i], 0, 1, 40 + 4 * (i), 0,                       \
       "Counter %2:s count up input out of range %0:s setting value changed to Zero.",                       \
       "Counter %1:s count up input not found. Setting value changed to Zero.", kCounterWidth, 0, #T),       \
  Name(kCounterLabels[i], 17, 1, 41 + 4 * (i), 0,                      \
       "Counter %2:s count down input out of range %0:s setting value changed to Zero.",                     \
       "Counter %1:s count down input not found. Setting value changed to Zero.", kCounterWidth, 0, #T),     \
  Name(kCounterLabels[i], 34, 1, 42 + 4 * (i), 0,                          \
       "Counter %2:s count reset input out of range %0:s setting value changed to Zero.",                    \
       "Counter %1:s count reset input not found. Setting value changed to Zero.", kCounterWidth, 0, #T),    \
  Number(kCounterLabels[i], 51, 7, 3, RowKind::Number, 39 + 4 * (i), \
         1, "Counter %3:s count limit out of range %0:s setting value changed to %1:0.3d.",                  \
         "Counter %2:s count limit not found. Setting value changed to %0:0.3d.", kCounterWidth, 0, #T)
const RowSpec kCounterRows[] = {COUNTER_ROWS(A, 0), COUNTER_ROWS(B, 1)};
#undef COUNTER_ROWS

const RowSpec kLatchRows[] = {
    Name(kLatchLabel, 0, 1, 50, 0,
         "Latch set input out of range %0:s setting value changed to Zero.",
         "Latch set input not found. Setting value changed to Zero.", kLatchWidth),
    Name(kLatchLabel, 17, 1, 51, 0,
         "Latch reset input out of range %0:s setting value changed to Zero.",
         "Latch reset input not found. Setting value changed to Zero.", kLatchWidth),
};
// clang-format on

// clang-format off
const RowSpec kPulseGenRows[] = {
    Name(kPulseGenLabel, 0, 1, 47, 0,
         "Pulse generator input out of range %0:s setting value changed to Zero.",
         "Pulse generator input not found. Setting value changed to Zero.", kPulseGenWidth),
    Number(kPulseGenLabel, 17, 16, 5, RowKind::Number, 48, 1,
           "Pulse generator period out of range %0:s setting value changed to %1:0.5d.",
           "Pulse generator period not found. Setting value changed to %0:0.5d.", kPulseGenWidth),
    Number(kPulseGenLabel, 34, 16, 3, RowKind::Number, 49, 1,
           "Pulse generator duty cycle out of range %0:s setting value changed to %1:0.3d.",
           "Pulse generator duty cucle not found. Setting value changed to %0:0.3d.", kPulseGenWidth),
};
// clang-format on

// ---- Clock window, warnings, inputs, relays ----

// The hour mark: the first "h", else the first "H"; npos for none.
size_t HourMark(const std::string& cut) {
  const size_t h = cut.find('h');
  return h != std::string::npos ? h : cut.find('H');
}
// The hours: up to and including the mark; without one the whole cut (refused unless a number).
std::string HoursOf(const std::string& cut) {
  const size_t h = HourMark(cut);
  return h == std::string::npos ? cut : cut.substr(0, h + 1);
}
std::string MinutesOf(const std::string& cut) {
  const size_t h = HourMark(cut);
  return h == std::string::npos ? cut : cut.substr(h, 4);
}

constexpr int kClockWidth = 22;
RowSpec Clock(std::string_view label, std::string (*part)(const std::string&), int row, int def,
              const char* out, const char* notFound) {
  RowSpec r = Number(label, 0, 7, 2, RowKind::Number, row, def, out, notFound, kClockWidth);
  r.shape = part;
  return r;
}

// clang-format off
const RowSpec kClockRows[] = {
    Clock(kStartTimeLabel, HoursOf, 31, 1,
          "Real time clock start hour out of range %0:s setting value changed to %1:0.2d.",
          "Real time clock start hour not found. Setting value changed to %0:0.2d."),
    Clock(kStartTimeLabel, MinutesOf, 32, 0,
          "Real time clock start minute out of range %0:s setting value changed to %1:0.2d.",
          "Real time clock start minute not found. Setting value changed to %0:0.2d."),
    Clock(kStopTimeLabel, HoursOf, 33, 1,
          "Real time clock stop hour out of range %0:s setting value changed to %1:0.2d.",
          "Real time clock stop hour not found. Setting value changed to %0:0.2d."),
    Clock(kStopTimeLabel, MinutesOf, 34, 1,
          "Real time clock stop minute out of range %0:s setting value changed to %1:0.2d.",
          "Real time clock stop minute not found. Setting value changed to %0:0.2d."),
};
// clang-format on

// clang-format off
const RowSpec kTCRows[] = {
    Number(kTCLevelLabel, 0, 5, 3, RowKind::Number, 53, 70,
           "Thermal capacity warning level out of range %0:s setting value changed to %1:0.3d.",
           "Thermal capacity warning level not found. Setting value changed to %0:0.3d.", 18),
};
// clang-format on

// clang-format off
const RowSpec kExtResetRows[] = {
    Name(kExtResetLabel, 0, 3, 52, 0,
         "External reset input out of range %0:s setting value changed to Zero.",
         "External reset input not found. Setting value changed to Zero.", 32),
};
// clang-format on

// clang-format off
const RowSpec kEStopRows[] = {
    Name(kEStopLabel, 0, 3, 66, 1,
         "Emergency stop input out of range %0:s setting value changed to One.",
         "Emergency stop input not found. Setting value changed to One.", 32),
};
// clang-format on

// Relay n: relays 5 to 8 stand in the right half of the lines of relays 1 to 4. Relays 1 to 4 are
// rows 35 to 38 of the logic grid, 5 to 8 rows 54 to 57.
RowSpec Relay(int n) {
  return Name(kRelayLabels[static_cast<size_t>(n - 1)], 0, 1, n <= 4 ? 34 + n : 49 + n, 0,
              "Relay %1:0.1d input out of range %0:s setting value changed to Zero.",
              "Relay %0:0.1d input not found. Setting value changed to Zero.", 62, n);
}
// clang-format off
const RowSpec kRelayRows[] = {
    Relay(1),
    Relay(2),
    Relay(3),
    Relay(4),
    Relay(5),
    Relay(6),
    Relay(7),
    Relay(8),
};
// clang-format on

// Input n: the high level right behind the label, the low level 15 characters further on (the bar
// that closes the high cell falls inside the 13 characters and becomes a blank).
constexpr int kTemperatureWidth = 45;
// Its levels are rows 56 + 2n (high) and 57 + 2n (low) of the logic grid.
RowSpec HighWarning(int n) {
  return Number(
      kTemperatureLabels[static_cast<size_t>(n - 1)], 0, 13, 4, RowKind::Signed, 56 + 2 * n, 40,
      "Temperature %2:0.1d high warning level out of range %0:s setting value changed to 040.",
      "Temperature %1:0.1d high warning level not found. Setting value changed to 040.",
      kTemperatureWidth, n);
}
RowSpec LowWarning(int n) {
  return Number(
      kTemperatureLabels[static_cast<size_t>(n - 1)], 15, 13, 4, RowKind::Signed, 57 + 2 * n, -8,
      "Temperature %2:0.1d low warning level out of range %0:s setting value changed to -008.",
      "Temperature %1:0.1d low warning level not found. Setting value changed to -008.",
      kTemperatureWidth, n);
}
#define TEMPERATURE_ROWS(n) HighWarning(n), LowWarning(n)
const RowSpec kTemperatureRows[] = {TEMPERATURE_ROWS(1), TEMPERATURE_ROWS(2), TEMPERATURE_ROWS(3),
                                    TEMPERATURE_ROWS(4)};
#undef TEMPERATURE_ROWS

}  // namespace

void ReadLogicTables(ReadContext& ctx) {
  for (int n = 1; n <= 6; ++n) {
    ReadRows(ctx, kLogicInputs[static_cast<size_t>(n - 1)]);
    ReadMask(ctx, n);
  }
}

void ReadTimers(ReadContext& ctx) { ReadRows(ctx, kTimerRows); }
void ReadCounters(ReadContext& ctx) { ReadRows(ctx, kCounterRows); }
void ReadLatch(ReadContext& ctx) { ReadRows(ctx, kLatchRows); }
void ReadPulseGenerator(ReadContext& ctx) { ReadRows(ctx, kPulseGenRows); }
void ReadRealTimeClock(ReadContext& ctx) { ReadRows(ctx, kClockRows); }
void ReadTCHighWarning(ReadContext& ctx) { ReadRows(ctx, kTCRows); }
void ReadExternalReset(ReadContext& ctx) { ReadRows(ctx, kExtResetRows); }
void ReadEmergencyStop(ReadContext& ctx) { ReadRows(ctx, kEStopRows); }
void ReadRelays(ReadContext& ctx) { ReadRows(ctx, kRelayRows); }
void ReadTemperatureWarnings(ReadContext& ctx) { ReadRows(ctx, kTemperatureRows); }

void VisitLogicRows(const RowVisitor& visit) {
  for (const auto& function : kLogicInputs)
    for (const RowSpec& row : function) visit(row);
  for (std::span<const RowSpec> rows :
       {std::span<const RowSpec>(kTimerRows), std::span<const RowSpec>(kCounterRows),
        std::span<const RowSpec>(kLatchRows), std::span<const RowSpec>(kPulseGenRows),
        std::span<const RowSpec>(kClockRows), std::span<const RowSpec>(kTCRows),
        std::span<const RowSpec>(kExtResetRows), std::span<const RowSpec>(kEStopRows),
        std::span<const RowSpec>(kRelayRows), std::span<const RowSpec>(kTemperatureRows)})
    for (const RowSpec& row : rows) visit(row);
}

}  // namespace reader
