// The location, starter input, starter timer and external module sections of the settings report:
// lines written out by hand from chosen cells, the report lines they take, and the one failure a
// cell can cause.
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "report/ReportSections.h"
#include "report/SettingsReport.h"
#include "support/ReportWorld.h"

using wire::RecordId;

namespace {

// Pads a hand-written line out to the report's 91 columns.
std::string Padded(const std::string& s) { return s + std::string(91 - s.size(), ' '); }

// Each test gets a fresh ReportWorld. Starter writes a StartConf record cell by row, and Delay
// writes an ExtMod record cell by row.
struct StarterSectionsTest : ::testing::Test {
  ReportWorld w;
  void Starter(int row, const std::string& cell) { w.Send(RecordId::StartConf, row, cell); }
  void Delay(int row, const std::string& cell) { w.Send(RecordId::ExtMod, row, cell); }
  // Runs one section composer into an empty list, so each section is checked apart from the rest
  // of the report.
  std::vector<std::string> Lines(void (*compose)(TStringList&)) {
    TStringList out;
    compose(out);
    return out.Lines();
  }
};

}  // namespace

// The name in row 2 shows on the MSB line, the one in row 1 on the LSB line, and row 30 gives the
// feedback signal.
TEST_F(StarterSectionsTest, LocationRowsMsbFirst) {
  Starter(1, "003");  // DigFldInput_2
  Starter(2, "032");  // PLC_Input_16, the last name of table 02
  Starter(30, "000");
  // clang-format off
  const std::vector<std::string> expected = {
      Padded(" ----------------------------------"),
      Padded(" |               | Input Signal   |"),
      Padded(" |---------------|----------------|"),
      Padded(" | MSB           |PLC_Input_16    |"),
      Padded(" |---------------|----------------|"),
      Padded(" | LSB           |DigFldInput_2   |"),
      Padded(" |---------------|----------------|"),
      Padded(" | Feedback Sig  |Zero ('0')      |"),
      Padded(" ----------------------------------"),
  };
  // clang-format on
  EXPECT_EQ(Lines(ComposeLocationRows), expected);
}

TEST_F(StarterSectionsTest, StarterInputsThreeLocationsALine) {
  // Every input cell starts at "000", so any location not set below shows Zero ('0').
  for (int row = 3; row <= 20; ++row) Starter(row, "000");
  Starter(3, "029");   // Local start >>: DigFldInput_1
  Starter(9, "044");   // Remote start >>: PLC_Input_1
  Starter(15, "001");  // Auto start >>: One ('1')
  Starter(14, "028");  // Remote stop: ! LogicFunc_6
  Starter(20, "200");  // beyond table 03: its number
  const auto lines = Lines(ComposeStarterInputRows);
  // The layout is a rule, the header, a separator, then six signal lines each followed by a
  // separator, with the last signal line followed by the closing rule: 15 lines.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], Padded(" " + std::string(68, '-')));
  EXPECT_EQ(lines[1],
            Padded(" | Signal        | Local          | Remote         | Auto           |"));
  EXPECT_EQ(lines[3],
            Padded(" | Start >>      |DigFldInput_1   |PLC_Input_1     |One ('1')       |"));
  EXPECT_EQ(lines[4],
            Padded(" |---------------|----------------|----------------|----------------|"));
  EXPECT_EQ(lines[5],
            Padded(" | Start >       |Zero ('0')      |Zero ('0')      |Zero ('0')      |"));
  // Each column takes six consecutive cells, so signal line k holds cells 3+k, 9+k and 15+k; the
  // sixth line (k=5) shows cells 8, 14 and 20.
  EXPECT_EQ(lines[13],
            Padded(" | Stop          |Zero ('0')      |! LogicFunc_6   |200             |"));
  // The table closes with the same rule it opens with.
  EXPECT_EQ(lines[14], lines[0]);
}

TEST_F(StarterSectionsTest, StarterTimersDropTheLeadingZerosTheirRangeNeverNeeds) {
  // Each timer row shows a fixed slice of its cell's digits: "00600" gives "600 Sec" and "010"
  // gives "10 Sec", while the mSec rows keep four digits, so "00050" gives "0050 mSec".
  const char* cells[] = {"00600", "010", "00050", "00999", "03000",
                         "00030", "001", "02000", "01950"};
  // Cell i goes to row 21+i, in the order the timer lines print.
  for (int i = 0; i < 9; ++i) Starter(21 + i, cells[i]);
  // clang-format off
  const std::vector<std::string> expected = {
      Padded(" -----------------------------"),
      Padded(" | Start Timer   | Time      |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Pre Warning   | 600 Sec   |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Execution     | 10 Sec    |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Feedback      | 0050 mSec |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Back spin     | 999 Sec   |"),
      Padded(" |---------------|-----------|"),
      Padded(" | DC Braking    | 3000 mSec |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Restart       | 030 Sec   |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Star Maximum  | 01 Sec    |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Transition    | 2000 mSec |"),
      Padded(" |---------------|-----------|"),
      Padded(" | Unauthorized  | 1950 mSec |"),
      Padded(" -----------------------------"),
  };
  // clang-format on
  EXPECT_EQ(Lines(ComposeStarterTimerRows), expected);
}

TEST_F(StarterSectionsTest, ExternalInputsTwoALine) {
  const char* cells[] = {"00100", "00000", "02000", "00050", "00150", "01000", "00250", "01950"};
  // Rows 1 to 4 fill the left pair (Input 8 to 11) and rows 5 to 8 the right pair (Input 12 to
  // 15), so line k pairs cell 1+k with cell 5+k.
  for (int i = 0; i < 8; ++i) Delay(1 + i, cells[i]);
  // clang-format off
  const std::vector<std::string> expected = {
      Padded(" " + std::string(63, '-')),
      Padded(" | Input         | Delay        | Input         | Delay        |"),
      Padded(" |---------------|--------------|---------------|--------------|"),
      Padded(" | Input 8       | 0100 mSec    | Input 12      | 0150 mSec    |"),
      Padded(" |---------------|--------------|---------------|--------------|"),
      Padded(" | Input 9       | 0000 mSec    | Input 13      | 1000 mSec    |"),
      Padded(" |---------------|--------------|---------------|--------------|"),
      Padded(" | Input 10      | 2000 mSec    | Input 14      | 0250 mSec    |"),
      Padded(" |---------------|--------------|---------------|--------------|"),
      Padded(" | Input 11      | 0050 mSec    | Input 15      | 1950 mSec    |"),
      Padded(" " + std::string(63, '-')),
  };
  // clang-format on
  EXPECT_EQ(Lines(ComposeExtModuleRows), expected);
}

// Cells of another length: a short number shows whole where its slice starts, an empty cell as
// nothing; the bars stay in their columns.
TEST_F(StarterSectionsTest, OddCellsKeepTheColumns) {
  // "7" is shorter than the three-digit slice, so it shows whole at the slice start, and "Sec"
  // stays at its column.
  Starter(21, "7");
  Delay(1, "");
  const auto timers = Lines(ComposeStarterTimerRows);
  EXPECT_EQ(timers[3], Padded(" | Pre Warning   | 7   Sec   |"));
  const auto ext = Lines(ComposeExtModuleRows);
  // An empty delay cell leaves the number blank, while "mSec" and the bars keep their columns.
  EXPECT_EQ(ext[3].substr(0, 35), " | Input 8       |      mSec    | I");
}

// A name cell that holds no number ends the save with the conversion error.
TEST_F(StarterSectionsTest, NameCellWithoutANumberStopsTheSave) {
  // Row 30 holds the feedback name code. A non-number there makes the composer throw EConvertError
  // rather than print a fallback.
  Starter(30, "abc");
  EXPECT_THROW(Lines(ComposeLocationRows), EConvertError);
}

// The four sections follow one another with one blank line each, whatever the starter type.
TEST_F(StarterSectionsTest, SectionsTakeTheirLinesInOrder) {
  // Two starter types are written to settings row 32, and the section offsets checked below must
  // be the same for both.
  for (const char* type : {"000", "003"}) {
    SCOPED_TRACE(type);
    w.Setting(32, type);
    TStringList out;
    ComposeSettingsReport(out, SettingsFileVariant());
    const auto lines = out.Lines();
    // The first title is found by its text, so the test does not depend on how many lines come
    // before it.
    const auto at =
        std::find(lines.begin(), lines.end(), Padded(" Location Selection And Feedback"));
    ASSERT_NE(at, lines.end());
    const size_t first = static_cast<size_t>(at - lines.begin());
    // The 68 lines break down as follows: title and underline, 9 location lines, a blank (+11);
    // title, underline, 15 input lines, a blank (+29); title, underline, 21 timer lines, a blank
    // (+53); title, underline, 11 module lines, and the closing blank at +67.
    ASSERT_GE(lines.size(), first + 68);
    EXPECT_EQ(lines[first + 1], Padded(" ==============================="));
    EXPECT_EQ(lines[first + 12], Padded(" Starter Inputs"));
    EXPECT_EQ(lines[first + 30], Padded(" Starter Timers"));
    EXPECT_EQ(lines[first + 54], Padded(" External Module Setting"));
    EXPECT_EQ(lines[first + 67], std::string(91, ' '));
    // Every line across the four sections is padded to the full 91 columns.
    for (size_t i = first; i < first + 68; ++i) EXPECT_EQ(lines[i].size(), 91u);
  }
}
