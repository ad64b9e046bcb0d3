/*
 * Builds the report's logic sections from cells of the Logic record: timers, counters, latch,
 * pulse generator, real-time clock, TC warning, external reset, emergency stop, relays,
 * temperature warnings, and the truth table of the six logic functions. Each table line is a
 * constant list of pieces. A piece places, at its column, a literal, a cell's code as a signal
 * name from table 01 or 03, or some or all of a cell's characters. AppendPieceTable renders the
 * lines through ReportLine and frames them with AppendFramedTable. The constants hold only columns
 * and grid rows; cell values are read when a Compose function runs.
 */
#include "report/LogicSections.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "report/ReportLine.h"
#include "report/ReportSections.h"
#include "report/SettingsReport.h"
#include "wire/SignalNames.h"

namespace report {
namespace {

// What a piece of a line shows.
enum class Show : uint8_t {
  Text,    // the literal
  Name01,  // the cell's code as a name of signal-name table 01
  Name03,  // the same in table 03
  Chars,   // characters first..first+count-1 of the cell; count 0: the whole cell
};

// column is where the piece's text is inserted. row is ignored for Text pieces. first is 1-based,
// and with the default count of 0 the whole cell is shown.
struct Piece {
  int column;
  Show show;
  std::string_view text;
  int row = 0;  // row of the logic grid
  int first = 1, count = 0;
};

// Short makers that keep the tables readable. For example, N1(12, 26) is the row-26 code shown as
// a table-01 name at column 12, and Chars(47, 25, 2, 4) is characters 2 to 5 of row 25.
constexpr Piece T(int column, std::string_view text) { return {column, Show::Text, text}; }
constexpr Piece N1(int column, int row) { return {column, Show::Name01, {}, row}; }
constexpr Piece N3(int column, int row) { return {column, Show::Name03, {}, row}; }
constexpr Piece Cell(int column, int row) { return {column, Show::Chars, {}, row}; }
constexpr Piece Chars(int column, int row, int first, int count) {
  return {column, Show::Chars, {}, row, first, count};
}

using Line = std::span<const Piece>;

// Every non-literal piece reads through this: the Logic record's cell at the given grid row, taken
// with SendCell.
std::string LogicCell(int row) { return SendCell(wire::RecordId::Logic, row); }

// Name pieces turn the cell into a number with CellNumber before the name lookup. Chars pieces
// with count 0 skip CellSlice and return the cell unchanged.
std::string PieceText(const Piece& p) {
  switch (p.show) {
    case Show::Text:
      return std::string(p.text);
    case Show::Name01:
      return GetTable01Str(CellNumber(LogicCell(p.row)));
    case Show::Name03:
      return GetTable03Str(CellNumber(LogicCell(p.row)));
    case Show::Chars: {
      const std::string cell = LogicCell(p.row);
      return p.count == 0 ? cell : CellSlice(cell, p.first, p.count);
    }
  }
  // Reached only for a Show value outside the four cases, which then adds no text.
  return {};
}

// A section table whose rows are lines of pieces.
struct PieceTable {
  std::string_view header, separator;
  std::span<const Line> rows;
};

// Each Line becomes one report row, with its pieces inserted in order at their columns. The rows
// are then framed together under the table's header and separator.
void AppendPieceTable(TStringList& out, const PieceTable& table) {
  std::vector<std::string> rows;
  for (const Line& pieces : table.rows) {
    ReportLine line;
    for (const Piece& p : pieces) line.Insert(p.column, PieceText(p));
    rows.push_back(line.Text());
  }
  AppendFramedTable(out, table.header, table.separator, rows);
}

// ---- Timers, counters, latch, pulse generator ----

// Timer n: start, reset and time rows 26, 27, 25 (A) and 29, 30, 28 (B); the limit without the
// cell's first character.
constexpr Piece kTimerA[] = {T(2, kTimerLabels[0]), N1(12, 26), T(28, "|"), N1(29, 27), T(45, "|"),
                             Chars(47, 25, 2, 4),   T(62, "|")};
constexpr Piece kTimerB[] = {T(2, kTimerLabels[1]), N1(12, 29), T(28, "|"), N1(29, 30), T(45, "|"),
                             Chars(47, 28, 2, 4),   T(62, "|")};
constexpr Line kTimerRows[] = {kTimerA, kTimerB};

// Counter A takes its count up, count down and reset signals from rows 40, 41 and 42, and its
// limit from the whole cell of row 39. Counter B uses rows 44, 45, 46 and 43 the same way.
constexpr Piece kCounterA[] = {T(2, kCounterLabels[0]),
                               N1(14, 40),
                               T(30, "|"),
                               N1(31, 41),
                               T(47, "|"),
                               N1(48, 42),
                               T(64, "|"),
                               Cell(66, 39),
                               T(72, "|")};
constexpr Piece kCounterB[] = {T(2, kCounterLabels[1]),
                               N1(14, 44),
                               T(30, "|"),
                               N1(31, 45),
                               T(47, "|"),
                               N1(48, 46),
                               T(64, "|"),
                               Cell(66, 43),
                               T(72, "|")};
constexpr Line kCounterRows[] = {kCounterA, kCounterB};

// Latch set and reset signals come from rows 50 and 51.
constexpr Piece kLatchRow[] = {T(2, kLatchLabel), N1(14, 50), T(30, "|"), N1(31, 51), T(47, "|")};
constexpr Line kLatchRows[] = {kLatchRow};

// Pulse generator: the input signal name from row 47, then the period and duty cycle as the whole
// cells of rows 48 and 49.
constexpr Piece kPulseGenRow[] = {T(2, kPulseGenLabel), N1(14, 47),   T(30, "|"), Cell(32, 48),
                                  T(47, "|"),           Cell(49, 49), T(64, "|")};
constexpr Line kPulseGenRows[] = {kPulseGenRow};

// ---- Clock, warning, reset, emergency stop, relays, temperature warnings ----

// Hours and minutes as the last two digits of their cells, around an "h".
constexpr Piece kClockStart[] = {T(2, kStartTimeLabel), Chars(17, 31, 2, 2), T(19, "h"),
                                 Chars(20, 32, 2, 2), T(23, "|")};
constexpr Piece kClockStop[] = {T(2, kStopTimeLabel), Chars(17, 33, 2, 2), T(19, "h"),
                                Chars(20, 34, 2, 2), T(23, "|")};
constexpr Line kClockRows[] = {kClockStart, kClockStop};

// The TC level is the whole cell of row 53.
constexpr Piece kTCRow[] = {T(2, kTCLevelLabel), Cell(15, 53), T(19, "|")};
constexpr Line kTCRows[] = {kTCRow};

// External reset (row 52) and emergency stop (row 66) name their signals from table 03 rather than
// 01.
constexpr Piece kExtResetRow[] = {T(2, kExtResetLabel), N3(17, 52), T(33, "|")};
constexpr Line kExtResetRows[] = {kExtResetRow};
constexpr Piece kEStopRow[] = {T(2, kEStopLabel), N3(17, 66), T(33, "|")};
constexpr Line kEStopRows[] = {kEStopRow};

// Four lines of five pieces, piece i of line n (1..4) made by a function.
using FourLines = std::array<std::array<Piece, 5>, 4>;
// Evaluated at compile time when used for a constexpr table. Because n runs 1..4 and is passed as
// is, the piece functions index their label arrays with n - 1.
constexpr FourLines FourLinesOf(Piece (*piece)(int n, int i)) {
  FourLines lines{};
  for (int n = 1; n <= 4; ++n)
    for (int i = 0; i < 5; ++i)
      lines[static_cast<size_t>(n - 1)][static_cast<size_t>(i)] = piece(n, i);
  return lines;
}

// Relay n (1..4) on the left, rows 35..38; relay n + 4 on the right, rows 54..57.
constexpr Piece RelayPiece(int n, int i) {
  // Pieces 0 to 4 are: left label, left signal, right label, right signal, closing bar. For n = 1
  // that is relay 1 from row 35 and relay 5 from row 54; for n = 4 it is rows 38 and 57.
  return i == 0   ? T(2, kRelayLabels[n - 1])
         : i == 1 ? N1(17, 34 + n)
         : i == 2 ? T(33, kRelayLabels[n + 3])
         : i == 3 ? N1(48, 53 + n)
                  : T(64, "|");
}
// The four generated arrays must outlive the spans in kRelayRows, so they are namespace-scope
// constants.
constexpr FourLines kRelayPieces = FourLinesOf(RelayPiece);
constexpr Line kRelayRows[] = {kRelayPieces[0], kRelayPieces[1], kRelayPieces[2], kRelayPieces[3]};

// Input n: high level row 56 + 2n, low level row 57 + 2n.
constexpr Piece TemperaturePiece(int n, int i) {
  // For n = 1 the high and low levels come from rows 58 and 59; for n = 4 from rows 64 and 65,
  // just below the emergency stop's row 66.
  return i == 0   ? T(2, kTemperatureLabels[n - 1])
         : i == 1 ? Cell(20, 56 + 2 * n)
         : i == 2 ? T(32, "|")
         : i == 3 ? Cell(34, 57 + 2 * n)
                  : T(46, "|");
}
constexpr FourLines kTemperaturePieces = FourLinesOf(TemperaturePiece);
constexpr Line kTemperatureRows[] = {kTemperaturePieces[0], kTemperaturePieces[1],
                                     kTemperaturePieces[2], kTemperaturePieces[3]};

// Shared by the external reset and emergency stop tables, which differ only in their single row.
constexpr std::string_view kInputHeader = "|             | Input Signal   |";
constexpr std::string_view kInputSeparator = "|-------------|----------------|";

// The tables of the sections, header and separator as the report shows them.
constexpr PieceTable kTimers{"|Timer   | Start          | Reset          | Limit (Sec)    |",
                             "|--------|----------------|----------------|----------------|",
                             kTimerRows};
constexpr PieceTable kCounters{
    "|Counter   | Count Up       | Count Down     | Reset          | Limit |",
    "|----------|----------------|----------------|----------------|-------|", kCounterRows};
constexpr PieceTable kLatch{"|          | Set            | Reset          |",
                            "|----------|----------------|----------------|", kLatchRows};
constexpr PieceTable kPulseGenerator{
    "|          | Input Signal   | Period (Min)   | Duty Cycle (%) |",
    "|----------|----------------|----------------|----------------|", kPulseGenRows};
constexpr PieceTable kRealTimeClock{"|            | Time  |", "|------------|-------|", kClockRows};
constexpr PieceTable kTCHighWarning{"|          | (%) |", "|----------|-----|", kTCRows};
constexpr PieceTable kExternalReset{kInputHeader, kInputSeparator, kExtResetRows};
constexpr PieceTable kEmergencyStop{kInputHeader, kInputSeparator, kEStopRows};
constexpr PieceTable kRelays{"| Relay       | Input Signal   | Relay       | Input Signal   |",
                             "|-------------|----------------|-------------|----------------|",
                             kRelayRows};
constexpr PieceTable kTemperatureWarnings{"|               | High (DegC) | Low (DegC)  |",
                                          "|---------------|-------------|-------------|",
                                          kTemperatureRows};

// ---- Logic tables ----

constexpr std::string_view kLogicTopRule =
    "------- ------------------- ----------------------------------------------------------";
// The left block is the truth table, three input bits and the six functions' outputs. The right
// block gives each function's table label and its inputs A, B and C.
constexpr std::string_view kLogicHeader =
    "|A|B|C| |T1|T2|T3|T4|T5|T6| |TABLE|Input A         |Input B         |Input C         |";
constexpr std::string_view kLogicSeparator =
    "|-|-|-| |--|--|--|--|--|--| |-----|----------------|----------------|----------------|";
// After the last function part the right box closes, and the last two lines have none.
constexpr std::string_view kLogicSeparatorClosing =
    "|-|-|-| |--|--|--|--|--|--| ----------------------------------------------------------";

// Row of the logic grid holding function n's mask (1, 5, .. 21) and its input i (0..2 = A..C).
constexpr int MaskRow(int n) { return 4 * n - 3; }
// With n from 1 to 6 the functions fill grid rows 1 to 24, four rows each: the mask, then inputs
// A, B and C. For example, function 3 has its mask at row 9 and its inputs at rows 10 to 12.
constexpr int InputRow(int n, int i) { return 4 * n - 2 + i; }

// Line k (0..7) is one input combination. Its output under function n is bit k of that function's
// mask.
std::string TruthLine(int k) {
  ReportLine line;
  line.Insert(kLogicLabelColumn, kCombinationLabels[static_cast<size_t>(k)]);
  for (int n = 1; n <= 6; ++n) {
    const int mask = CellNumber(LogicCell(MaskRow(n))) & 0xFF;
    line.Insert(kLogicFirstMaskColumn + 3 * (n - 1), (mask >> k) & 1 ? "1 |" : "0 |");
  }
  if (k < 6) {
    const int n = k + 1;
    line.Insert(kLogicFunctionColumn, kFunctionLabels[static_cast<size_t>(k)]);
    for (int i = 0; i < 3; ++i) {
      // Each input name takes a 16-character field, closed by the bar inserted 16 columns on.
      const int column = kLogicFunctionColumn + 7 + kLogicInputStep * i;
      line.Insert(column, GetTable01Str(CellNumber(LogicCell(InputRow(n, i)))));
      line.Insert(column + 16, "|");
    }
  }
  return line.Text();
}

}  // namespace

// Writes the top rule, header and separator, then the eight truth lines, each followed by its own
// rule.
void ComposeLogicTables(TStringList& out) {
  out.Add(ReportLineAt(2, kLogicTopRule));
  out.Add(ReportLineAt(2, kLogicHeader));
  out.Add(ReportLineAt(2, kLogicSeparator));
  for (int k = 0; k < 8; ++k) {
    out.Add(TruthLine(k));
    if (k < 5)
      out.Add(ReportLineAt(2, kLogicSeparator));
    else if (k == 5)
      out.Add(ReportLineAt(2, kLogicSeparatorClosing));
    else if (k == 6)
      out.Add(ReportLineAt(2, kLogicSeparatorClosing.substr(0, 27)));
    else
      out.Add(ReportLineAt(2, kLogicRule));
  }
}

// Each section writer renders its constant table against the record's current cells, so the output
// follows whatever the record held at that moment.
void ComposeTimers(TStringList& out) { AppendPieceTable(out, kTimers); }
void ComposeCounters(TStringList& out) { AppendPieceTable(out, kCounters); }
void ComposeLatch(TStringList& out) { AppendPieceTable(out, kLatch); }
void ComposePulseGenerator(TStringList& out) { AppendPieceTable(out, kPulseGenerator); }
void ComposeRealTimeClock(TStringList& out) { AppendPieceTable(out, kRealTimeClock); }
void ComposeTCHighWarning(TStringList& out) { AppendPieceTable(out, kTCHighWarning); }
void ComposeExternalReset(TStringList& out) { AppendPieceTable(out, kExternalReset); }
void ComposeEmergencyStop(TStringList& out) { AppendPieceTable(out, kEmergencyStop); }
void ComposeRelays(TStringList& out) { AppendPieceTable(out, kRelays); }
void ComposeTemperatureWarnings(TStringList& out) { AppendPieceTable(out, kTemperatureWarnings); }

}  // namespace report
