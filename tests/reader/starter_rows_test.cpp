// The starter and external module rows of the settings file reader: a saved page reads back to
// the same send column, and each row rule with the log lines it gives.
#include <gtest/gtest.h>

#include <functional>

#include "editors/SettingsEditors.h"
#include "pages/ExtModulePage.h"
#include "pages/StarterPage.h"
#include "reader/ReaderRowCases.h"
#include "reader/ReaderWorld.h"

using Lines = std::vector<std::string>;
using wire::RecordId;

namespace {

// Overwrites the characters `offset` places after the label's end on the label's first line.
void Put(Lines& lines, const std::string& label, int offset, const std::string& text) {
  // Only the first line holding the label is changed. Writing starts at the label's end plus the
  // offset, so a negative offset reaches back into the label. With "| Feedback      |" (17
  // characters) and offset -17, the "#" of the last row-rule case lands on the label's opening
  // bar.
  for (std::string& l : lines) {
    const size_t p = l.find(label);
    if (p == std::string::npos) continue;
    // replace swaps text.size() characters for the text, so the line keeps its length unless the
    // write runs past its end. A start position beyond the end throws std::out_of_range.
    l.replace(static_cast<size_t>(static_cast<int>(p + label.size()) + offset), text.size(), text);
    return;
  }
  // FAIL() returns from this helper only. The calling test goes on with the lines unchanged,
  // already marked as failed.
  FAIL() << "no line with " << label;
}

// Collects column 2 of the starter record's rows 1 to 30, then of the external module record's
// rows 1 to 8. Entries 0 to 29 are therefore starter rows and 30 to 37 external rows, the split
// the read-back test reports by.
Lines SendColumns(ReaderWorld& w) {
  Lines out;
  for (int row = 1; row <= 30; ++row) out.push_back(w.vt().Grid(RecordId::StartConf).Cell(2, row));
  for (int row = 1; row <= 8; ++row) out.push_back(w.vt().Grid(RecordId::ExtMod).Cell(2, row));
  return out;
}

// Every starter and external module editor away from the baseline: first item, lowest value.
void ResetPages(TForm1& f) {
  // Each control from both editor tables is set to item 0 or to its spin minimum, then handed to
  // SettingChange. A control that is neither a combo box nor a spin edit still goes through
  // SettingChange with its value unchanged.
  for (std::span<const editors::settings::EditorSpec> table :
       {editors::settings::StarterEditors(), editors::settings::ExtModuleEditors()})
    for (const editors::settings::EditorSpec& e : table) {
      TControl& c = e.Control(f);
      if (auto* cb = dynamic_cast<TComboBox*>(&c)) cb->SetItemIndex(0);
      if (auto* se = dynamic_cast<TSpinEdit*>(&c)) se->SetValue(se->MinValue());
      editors::settings::SettingChange(f, c);
    }
}

// The log without the missing-section lines of the sections the writer does not compose.
Lines RowLines(const Lines& log) {
  // Drops every log line equal to any missing-section line and keeps the rest in order, so a row
  // case compares only the lines its own edit causes.
  const Lines missing = MissingSectionLines();
  Lines out;
  for (const std::string& l : log)
    if (std::find(missing.begin(), missing.end(), l) == missing.end()) out.push_back(l);
  return out;
}

}  // namespace

// The writer's lines padded to a full report's length (the fixture of the row tests): the
// reader takes a shorter file for no report while the writer composes only some sections.
TEST(StarterRows, SavedPagesReadBackToTheSameSendColumns) {
  ReaderWorld w;
  const Lines file = w.Baseline();
  // Captured before ResetPages, so the read is checked against the send columns the baseline file
  // was written from.
  const Lines before = SendColumns(w);
  ResetPages(w.f1());
  // If resetting had changed no send cell, the comparison below would pass without the read doing
  // anything.
  ASSERT_NE(SendColumns(w), before);
  // A file that reads back cleanly logs only the sections the writer leaves out.
  EXPECT_EQ(w.Read(file), MissingSectionLines());
  const Lines after = SendColumns(w);
  // The failure message turns an index back into a row number: index 5 is starter row 6, and index
  // 30 is external row 1 (30 - 29).
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i], before[i])
        << (i < 30 ? "starter row " : "external row ") << (i < 30 ? i + 1 : i - 29);
}

TEST(StarterRows, RowRulesAndTheirLogLines) {
  // Each entry is one row rule. edit changes the baseline file, and log is the expected output
  // once the missing-section lines are dropped. value reads the editor back, grid and row pick the
  // send cell in column 2, and cell is that cell's expected text.
  const struct {
    const char* name;
    // The Local-column case writes a bar at offset 16 followed by 60 blanks on the first "Start
    // <<" line. This empties its Remote and Auto columns, so both log an empty name and fall back
    // to Zero; the Auto editor ends at item 0 with send row 17 reading "000".
    std::function<void(Lines&)> edit;
    // Worked numbers: feedback 0230 is no multiple of 50 and drops to 0200, and input 12's 0125
    // drops to 0100. Feedback 2100 lies above its range and falls back to 0500.
    Lines log;
    // The lower-case "digfldinput_3" still selects item 31 and logs nothing, so names are matched
    // without regard to case.
    std::function<int(TForm1&)> value;
    int expected;
    RecordId grid;
    int row;
    // Timer send cells are five digits ("00200") while star maximum, execution and the combo rows
    // are three ("001"). An execution value of 100 is out of range and becomes 01 in the editor
    // and "001" in the cell.
    const char* cell;
    // clang-format off
  } cases[] = {
      {"feedback 0230 rounds down", [](Lines& l) { Put(l, "| Feedback      |", 0, " 0230 mSec "); },
       {"Feedback timer 0230 not a increment of 50 setting value changed to 0200."},
       [](TForm1& f) { return f.StarterPage().seFeedbackTime.Value(); }, 200, RecordId::StartConf, 23, "00200"},
      {"input 12 delay 0125", [](Lines& l) { Put(l, "| Input 12      |", 0, " 0125 mSec    "); },
       {"External input 12 delay timer 0125 not a increment of 50 setting value changed to 0100."},
       [](TForm1& f) { return f.ExtModulePage().seDF_DelTime_12.Value(); }, 100, RecordId::ExtMod, 5, "00100"},
      {"feedback above its limit", [](Lines& l) { Put(l, "| Feedback      |", 0, " 2100 mSec "); },
       {"Feedback timer out of range 2100 setting value changed to 0500."},
       [](TForm1& f) { return f.StarterPage().seFeedbackTime.Value(); }, 500, RecordId::StartConf, 23, "00500"},
      {"star maximum below its limit", [](Lines& l) { Put(l, "| Star Maximum  |", 0, " 00 Sec    "); },
       {"Star maximum timer out of range 00 setting value changed to 01."},
       [](TForm1& f) { return f.StarterPage().seStarMaxTime.Value(); }, 1, RecordId::StartConf, 27, "001"},
      {"execution with three digits", [](Lines& l) { Put(l, "| Execution     |", 0, " 100 Sec   "); },
       {"Execution timer out of range 100 setting value changed to 01."},
       [](TForm1& f) { return f.StarterPage().seExecTime.Value(); }, 1, RecordId::StartConf, 22, "001"},
      {"pre-warning with an inner blank", [](Lines& l) { Put(l, "| Pre Warning   |", 0, " 6 0 Sec   "); },
       {"Pre start warning timer out of range 6 0 setting value changed to 00."},
       [](TForm1& f) { return f.StarterPage().sePreWarnTime.Value(); }, 0, RecordId::StartConf, 21, "00000"},
      {"external input 8 not a number", [](Lines& l) { Put(l, "| Input 8       |", 0, " abcd mSec    "); },
       {"External input 8 delay timer out of range  setting value changed to 0000."},
       [](TForm1& f) { return f.ExtModulePage().seDF_DelTime_8.Value(); }, 0, RecordId::ExtMod, 1, "00000"},
      {"names match whatever their case", [](Lines& l) { Put(l, "| Start >>      |", 0, "digfldinput_3   "); },
       {}, [](TForm1& f) { return f.StarterPage().cbLocStart_Ff.ItemIndex(); }, 31, RecordId::StartConf, 3, "031"},
      {"unknown name in the Auto stop", [](Lines& l) { Put(l, "| Stop          |", 34, "Bogus           "); },
       {"Auto stop input out of range Bogus setting value changed to One."},
       [](TForm1& f) { return f.StarterPage().cbAutoStop.ItemIndex(); }, 1, RecordId::StartConf, 20, "001"},
      {"only the Local column left",
       [](Lines& l) { Put(l, "| Start <<      |", 16, "|" + std::string(60, ' ')); },
       {"Remote start fast reverse input out of range  setting value changed to Zero.",
        "Auto start fast reverse input out of range  setting value changed to Zero."},
       [](TForm1& f) { return f.StarterPage().cbAutoStart_Rf.ItemIndex(); }, 0, RecordId::StartConf, 17, "000"},
      {"MSB line without its closing bar", [](Lines& l) { Put(l, "| MSB           |", 16, " "); },
       {"MSB input not found. Setting value changed to Zero."},
       [](TForm1& f) { return f.StarterPage().cbControlSelectorMsb.ItemIndex(); }, 0, RecordId::StartConf, 2, "000"},
      {"the feedback timer's label does not find the feedback signal",
       [](Lines& l) { Put(l, "| Feedback      |", -17, "#"); },
       {"Feedback timer not found. Setting value changed to 0500."},
       [](TForm1& f) { return f.StarterPage().seFeedbackTime.Value(); }, 500, RecordId::StartConf, 23, "00500"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Every case starts from a fresh world and baseline, so no edit or editor state carries over
    // between cases.
    SCOPED_TRACE(c.name);
    ReaderWorld w;
    Lines file = w.Baseline();
    c.edit(file);
    EXPECT_EQ(RowLines(w.Read(file)), c.log);
    EXPECT_EQ(c.value(w.f1()), c.expected);
    // The send cell is checked as well as the editor, so a rule must leave both agreeing.
    EXPECT_EQ(w.vt().Grid(c.grid).Cell(2, c.row), c.cell);
  }
}

// SE turns a member path into a lambda returning that editor as TCustomEdit&, so table entries can
// reach controls on whatever form a test builds. The feedback entry's 0 to 2000 range and its 500
// agree with the row case where 2100 falls back to 0500.
#define SE(n) [](TForm1& f) -> TCustomEdit& { return f.n; }
// The timers' edges, each value written as the writer does, with its leading zeros.
// clang-format off
const NumberEdges kStarterEdges[] = {
    {"| Pre Warning   |", "Pre start warning timer out of range %s setting value changed to 00.", 0, 999, false, SE(StarterPage().sePreWarnTime), 0, 21, 5, 0, 3},
    {"| Execution     |", "Execution timer out of range %s setting value changed to 01.", 0, 10, false, SE(StarterPage().seExecTime), 1, 22, 3, 0, 2},
    {"| Feedback      |", "Feedback timer out of range %s setting value changed to 0500.", 0, 2000, false, SE(StarterPage().seFeedbackTime), 500, 23, 5, 0, 4},
    {"| Back spin     |", "Back spin timer out of range %s setting value changed to 001.", 0, 999, false, SE(StarterPage().seBackSpinTime), 1, 24, 5, 0, 3},
    {"| DC Braking    |", "DC braking timer out of range %s setting value changed to 0000.", 0, 3000, false, SE(StarterPage().seDC_BreakTime), 0, 25, 5, 0, 4},
    {"| Restart       |", "Restart timer out of range %s setting value changed to 000.", 0, 600, false, SE(StarterPage().seRestartTime), 0, 26, 5, 0, 3},
    {"| Star Maximum  |", "Star maximum timer out of range %s setting value changed to 01.", 1, 60, true, SE(StarterPage().seStarMaxTime), 1, 27, 3, 0, 2},
    {"| Transition    |", "Transition timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(StarterPage().seTransitionTime), 0, 28, 5, 0, 4},
    {"| Unauthorized  |", "Unauthorized current timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(StarterPage().seFrozenContactTime), 0, 29, 5, 0, 4},
};
// External inputs 8 to 15 use rows 1 to 8 of the external module record, the same rows SendColumns
// collects. Input 12 sits on row 5, as in the row-rule case.
const NumberEdges kExtModuleEdges[] = {
    {"| Input 8       |", "External input 8 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_8), 0, 1, 5, 0, 4},
    {"| Input 9       |", "External input 9 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_9), 0, 2, 5, 0, 4},
    {"| Input 10      |", "External input 10 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_10), 0, 3, 5, 0, 4},
    {"| Input 11      |", "External input 11 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_11), 0, 4, 5, 0, 4},
    {"| Input 12      |", "External input 12 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_12), 0, 5, 5, 0, 4},
    {"| Input 13      |", "External input 13 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_13), 0, 6, 5, 0, 4},
    {"| Input 14      |", "External input 14 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_14), 0, 7, 5, 0, 4},
    {"| Input 15      |", "External input 15 delay timer out of range %s setting value changed to 0000.", 0, 2000, false, SE(ExtModulePage().seDF_DelTime_15), 0, 8, 5, 0, 4},
};
// clang-format on
#undef SE

// ITEM reads a combo box's item index. The MSB and LSB entries end at code 32, the others at 59.
// Only the Remote and Auto entries carry an extra 17 or 34, and 34 is the offset the Auto stop
// case above passes to Put.
#define ITEM(n) [](TForm1& f) { return f.n.ItemIndex(); }
// The signal tables' ends: table 02's last name is "PLC_Input_16" (code 32), table 03's
// "PLC_Input_16" (code 59).
// clang-format off
const ListEdges kStarterListEdges[] = {
    {"| MSB           |", "Zero ('0')", "PLC_Input_16", 32, ITEM(StarterPage().cbControlSelectorMsb), 2},
    {"| LSB           |", "Zero ('0')", "PLC_Input_16", 32, ITEM(StarterPage().cbControlSelectorLsb), 1},
    {"| Feedback Sig  |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbFeedback), 30},
    {"| Start >>      |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbLocStart_Ff), 3},
    {"| Start >>      |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbRemStart_Ff), 9, 17},
    {"| Start >>      |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbAutoStart_Ff), 15, 34},
    {"| Start >       |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbLocStart_Fs), 4},
    {"| Start >       |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbRemStart_Fs), 10, 17},
    {"| Start >       |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbAutoStart_Fs), 16, 34},
    {"| Start <<      |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbLocStart_Rf), 5},
    {"| Start <<      |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbRemStart_Rf), 11, 17},
    {"| Start <<      |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbAutoStart_Rf), 17, 34},
    {"| Start <       |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbLocStart_Rs), 6},
    {"| Start <       |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbRemStart_Rs), 12, 17},
    {"| Start <       |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbAutoStart_Rs), 18, 34},
    {"| Interlock     |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbLocInterlock), 7},
    {"| Interlock     |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbRemInterlock), 13, 17},
    {"| Interlock     |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbAutoInterlock), 19, 34},
    {"| Stop          |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbLocStop), 8},
    {"| Stop          |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbRemStop), 14, 17},
    {"| Stop          |", "Zero ('0')", "PLC_Input_16", 59, ITEM(StarterPage().cbAutoStop), 20, 34},
};
// clang-format on
#undef ITEM

TEST(StarterRows, EdgesOfEveryTimerAndTable) {
  // Adapts Put into an EdgeWriter. The [=] capture copies the label pointer, offset and text, so
  // the returned edit can run after this call returns. The label points into the tables' string
  // literals, which live for the whole program.
  const EdgeWriter put = [](const char* label, int offset, const std::string& text) {
    return [=](Lines& l) { Put(l, label, offset, text); };
  };
  // The starter record is checked against both its timer edges and its signal table ends.
  CheckRowCases(TableEdgeCases(kStarterEdges, kStarterListEdges, put), RecordId::StartConf);
  // The external module record has timer edges only, so its list table is passed empty.
  CheckRowCases(TableEdgeCases(kExtModuleEdges, {}, put), RecordId::ExtMod);
}

// Within the order of the rows of the other sections: a missing title leaves its editors as
// they were and logs the section once; the sections around it are read.
TEST(StarterRows, MissingSectionLeavesItsEditors) {
  ReaderWorld w;
  Lines file = w.Baseline();
  for (std::string& l : file)
    if (Trim(l) == "Starter Timers") l = " Starter Tim#rs";
  // Both editors are moved off the baseline and their OnChange is fired, as a user edit would. The
  // transition timer belongs to the section that is lost, while the feedback signal belongs to the
  // location section, which is still read.
  w.f1().StarterPage().seTransitionTime.SetValue(50);
  w.f1().StarterPage().seTransitionTime.OnChange();
  w.f1().StarterPage().cbFeedback.SetItemIndex(3);
  w.f1().StarterPage().cbFeedback.OnChange();
  const Lines log = w.Read(file);
  // The lost section is logged exactly once, although it holds several timers.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Starter timers not found."), 1);
  // Apart from that one line, the log holds only the lines for the sections the writer does not
  // compose.
  EXPECT_EQ(log.size(), MissingSectionLines().size() + 1);
  EXPECT_EQ(w.f1().StarterPage().seTransitionTime.Value(), 50);
  // Row 28 keeps the value set before the read, written with five digits as "00050".
  EXPECT_EQ(w.vt().Grid(RecordId::StartConf).Cell(2, 28), "00050");
  EXPECT_NE(w.f1().StarterPage().cbFeedback.ItemIndex(), 3);  // the location section was read
}
