// The sections of the logic record in the settings report: each section's lines for a few values
// checked by hand against the report's column rules, and the report's line numbers of the
// sections' titles.
#include <gtest/gtest.h>

#include <functional>

#include "report/LogicSections.h"
#include "report/ReportLine.h"
#include "report/SettingsReport.h"
#include "support/ReportWorld.h"

using wire::RecordId;

namespace {

using Lines = std::vector<std::string>;

// Each report line is compared at a width of 91 characters. resize fills a shorter string with
// spaces on the right and cuts a longer one to 91, so expected lines can be written without their
// trailing blanks.
std::string Pad(std::string s) {
  s.resize(91, ' ');
  return s;
}

// Pads each expected line in order, so it matches the list that a compose function fills line for
// line.
Lines Padded(const Lines& lines) {
  Lines out;
  for (const auto& l : lines) out.push_back(Pad(l));
  return out;
}

// One hand-checked section. The name tags failures, compose appends the section's lines to a list,
// cells are sent into the logic record before composing, and lines holds the expected text before
// padding.
struct SectionCase {
  const char* name;
  // A plain function pointer, so every Compose* function that takes only the target list fits
  // without a wrapper.
  void (*compose)(TStringList&);
  std::vector<std::pair<int, std::string>> cells;  // logic grid row, send-column text
  Lines lines;
};

}  // namespace

// Each case sends only the cells it names and leaves every other logic row at its fresh value;
// that is why Temperature 3 and 4 show 000. The clock takes the last two digits of each
// three-digit cell: "008" and "030" give 08h30. In the logic grid, bit n of a table's mask is the
// row whose A, B, C read n in binary. For example, T1 105 has bit 3 set, so row 0|1|1 shows 1.
TEST(LogicSections, EachSectionsLinesForHandCheckedValues) {
  using namespace report;
  // clang-format off
  const std::vector<SectionCase> cases = {
      {"timers: limit without its first digit, code 300 as 44, 131 past the table as its number", ComposeTimers,
       {{25, "03000"}, {26, "045"}, {27, "000"}, {28, "00001"}, {29, "300"}, {30, "131"}},
       {" -------------------------------------------------------------",
        " |Timer   | Start          | Reset          | Limit (Sec)    |",
        " |--------|----------------|----------------|----------------|",
        " |Timer A |Timer_A         |Zero ('0')      | 3000           |",
        " |--------|----------------|----------------|----------------|",
        " |Timer B |SystemFail_tf   |131             | 0001           |",
        " -------------------------------------------------------------"}},
      {"counters: limit as its cell", ComposeCounters,
       {{39, "250"}, {40, "001"}, {41, "045"}, {42, "300"}, {43, "001"}},
       {" -----------------------------------------------------------------------",
        " |Counter   | Count Up       | Count Down     | Reset          | Limit |",
        " |----------|----------------|----------------|----------------|-------|",
        " |Counter A |One ('1')       |Timer_A         |SystemFail_tf   | 250   |",
        " |----------|----------------|----------------|----------------|-------|",
        " |Counter B |Zero ('0')      |Zero ('0')      |Zero ('0')      | 001   |",
        " -----------------------------------------------------------------------"}},
      {"latch", ComposeLatch, {{50, "118"}, {51, "119"}},
       {" ----------------------------------------------",
        " |          | Set            | Reset          |",
        " |----------|----------------|----------------|",
        " |Latch     |StatusReporter  |Latch           |",
        " ----------------------------------------------"}},
      {"pulse generator: numbers one column right of their titles", ComposePulseGenerator,
       {{47, "116"}, {48, "00250"}, {49, "050"}},
       {" ---------------------------------------------------------------",
        " |          | Input Signal   | Period (Min)   | Duty Cycle (%) |",
        " |----------|----------------|----------------|----------------|",
        " |Pulse Gen |Pulse_Gen       | 00250          | 050            |",
        " ---------------------------------------------------------------"}},
      {"clock window 08:30 to 23:59", ComposeRealTimeClock,
       {{31, "008"}, {32, "030"}, {33, "023"}, {34, "059"}},
       {" ----------------------",
        " |            | Time  |",
        " |------------|-------|",
        " | Start Time | 08h30 |",
        " |------------|-------|",
        " | Stop Time  | 23h59 |",
        " ----------------------"}},
      {"thermal capacity warning of 100", ComposeTCHighWarning, {{53, "100"}},
       {" ------------------", " |          | (%) |", " |----------|-----|", " | TC Level | 100 |",
        " ------------------"}},
      {"external reset by table 03", ComposeExternalReset, {{52, "059"}},
       {" --------------------------------", " |             | Input Signal   |",
        " |-------------|----------------|", " | Ext Rst Inp |PLC_Input_16    |",
        " --------------------------------"}},
      {"emergency stop by table 03", ComposeEmergencyStop, {{66, "003"}},
       {" --------------------------------", " |             | Input Signal   |",
        " |-------------|----------------|", " | ESTOP Input |Timer_A         |",
        " --------------------------------"}},
      {"relays 5 to 8 beside 1 to 4", ComposeRelays,
       {{35, "001"}, {38, "130"}, {54, "129"}, {57, "300"}},
       {" ---------------------------------------------------------------",
        " | Relay       | Input Signal   | Relay       | Input Signal   |",
        " |-------------|----------------|-------------|----------------|",
        " | Relay 1     |One ('1')       | Relay 5     |MainTrip        |",
        " |-------------|----------------|-------------|----------------|",
        " | Relay 2     |Zero ('0')      | Relay 6     |Zero ('0')      |",
        " |-------------|----------------|-------------|----------------|",
        " | Relay 3     |Zero ('0')      | Relay 7     |Zero ('0')      |",
        " |-------------|----------------|-------------|----------------|",
        " | Relay 4     |!MainTrip       | Relay 8     |SystemFail_tf   |",
        " ---------------------------------------------------------------"}},
      {"temperature levels, negative ones with their sign", ComposeTemperatureWarnings,
       {{58, "040"}, {59, "-008"}, {60, "220"}, {61, "-030"}},
       {" ---------------------------------------------",
        " |               | High (DegC) | Low (DegC)  |",
        " |---------------|-------------|-------------|",
        " | Temperature 1 | 040         | -008        |",
        " |---------------|-------------|-------------|",
        " | Temperature 2 | 220         | -030        |",
        " |---------------|-------------|-------------|",
        " | Temperature 3 | 000         | 000         |",
        " |---------------|-------------|-------------|",
        " | Temperature 4 | 000         | 000         |",
        " ---------------------------------------------"}},
      // T1 105 (bits 0, 3, 5, 6), T2 255, T3 0, T4 300 (44: bits 2, 3, 5), T5 1, T6 128.
      {"logic tables", ComposeLogicTables,
       {{1, "105"}, {5, "255"}, {13, "300"}, {17, "001"}, {21, "128"},
        {6, "045"}, {7, "046"}, {8, "300"}, {22, "001"}, {23, "130"}, {24, "131"}},
       {" ------- ------------------- ----------------------------------------------------------",
        " |A|B|C| |T1|T2|T3|T4|T5|T6| |TABLE|Input A         |Input B         |Input C         |",
        " |-|-|-| |--|--|--|--|--|--| |-----|----------------|----------------|----------------|",
        " |0|0|0| |1 |1 |0 |0 |1 |0 | | T1  |Zero ('0')      |Zero ('0')      |Zero ('0')      |",
        " |-|-|-| |--|--|--|--|--|--| |-----|----------------|----------------|----------------|",
        " |0|0|1| |0 |1 |0 |0 |0 |0 | | T2  |Timer_A         |! Timer_A       |SystemFail_tf   |",
        " |-|-|-| |--|--|--|--|--|--| |-----|----------------|----------------|----------------|",
        " |0|1|0| |0 |1 |0 |1 |0 |0 | | T3  |Zero ('0')      |Zero ('0')      |Zero ('0')      |",
        " |-|-|-| |--|--|--|--|--|--| |-----|----------------|----------------|----------------|",
        " |0|1|1| |1 |1 |0 |1 |0 |0 | | T4  |Zero ('0')      |Zero ('0')      |Zero ('0')      |",
        " |-|-|-| |--|--|--|--|--|--| |-----|----------------|----------------|----------------|",
        " |1|0|0| |0 |1 |0 |0 |0 |0 | | T5  |Zero ('0')      |Zero ('0')      |Zero ('0')      |",
        " |-|-|-| |--|--|--|--|--|--| |-----|----------------|----------------|----------------|",
        " |1|0|1| |1 |1 |0 |1 |0 |0 | | T6  |One ('1')       |!MainTrip       |131             |",
        " |-|-|-| |--|--|--|--|--|--| ----------------------------------------------------------",
        " |1|1|0| |1 |1 |0 |0 |0 |0 |",
        " |-|-|-| |--|--|--|--|--|--|",
        " |1|1|1| |0 |1 |0 |0 |0 |1 |",
        " ------- -------------------"}},
  };
  // clang-format on
  for (const SectionCase& c : cases) {
    // Adds the case's name to any failure below, so a mismatch shows which section broke.
    SCOPED_TRACE(c.name);
    // A new world for each case, so cells sent for one section never reach the next one's compose.
    ReportWorld w;
    // The row is the logic grid's row number, and the text is what the send column carries, digits
    // and sign included.
    for (const auto& [row, text] : c.cells) w.Send(RecordId::Logic, row, text);
    TStringList out;
    // Composes the one section alone, so the expected lines start at its top border with no title
    // or underline.
    c.compose(out);
    // The whole list must match, so an extra or missing line fails as surely as a changed one.
    EXPECT_EQ(out.Lines(), Padded(c.lines));
  }
}

// With a fresh variable table the sections still have all their lines: masks all "0 |", names
// entry 0 and clock pairs 00h00. In the report they are lines 49 to 168, each title underlined.
TEST(LogicSections, FreshTableGivesEverySectionAtItsReportLines) {
  // Built before composing, so the report reads the fresh variable table this test describes.
  ReportWorld w;
  TStringList out;
  // The saved-file variant; the printout variant adds blank runs after sections, which would move
  // these line numbers.
  ComposeSettingsReport(out, SettingsFileVariant());
  // One-based report line numbers. Each section takes its title, an underline, its own lines and
  // one closing blank. For example, Timers at 71 uses 71 and 72, then seven lines from 73 to 79,
  // then a blank at 80, which puts Counters at 81.
  const std::vector<std::pair<int, std::string>> titles = {{49, "Logic Tables"},
                                                           {71, "Timers"},
                                                           {81, "Counters"},
                                                           {91, "Latch"},
                                                           {99, "Pulse Generator"},
                                                           {107, "Real Time Clock"},
                                                           {117, "TC High Warning"},
                                                           {125, "External Reset"},
                                                           {133, "Emergency Stop"},
                                                           {141, "Relays"},
                                                           {155, "Temperature Warning Levels"}};
  // Checks every title together with its underline.
  for (const auto& [line, title] : titles) {
    SCOPED_TRACE(title);
    // The underline sits at zero-based index line, so the list needs at least line + 1 entries
    // before either index is read.
    ASSERT_GE(out.Count(), line + 1);
    // Zero-based index line − 1 is report line `line`. Each title is indented by one blank.
    EXPECT_EQ(out[line - 1], Pad(" " + title));
    // The underline has as many '=' as the title has characters; "Timers" gets six.
    EXPECT_EQ(out[line], Pad(" " + std::string(title.size(), '=')));
  }
  ASSERT_GE(out.Count(), 168);
  // The closing blank is a full line of 91 spaces, not an empty string.
  EXPECT_EQ(out[168 - 1], std::string(91, ' '));
  EXPECT_EQ(out[53], Pad(" |0|0|0| |0 |0 |0 |0 |0 |0 | | T1  |Zero ('0')      |Zero ('0')      "
                         "|Zero ('0')      |"));
  EXPECT_EQ(out[111], Pad(" | Start Time | 00h00 |"));
  for (int i = 48; i < 168; ++i) EXPECT_EQ(out[i].size(), 91u) << i;
}
