// The settings file reader over a file the writer composed: the header, the section finder and
// every kind of row of the Settings section, by single-line edits of that file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "wire/VoltageLists.h"

#include "pages/ActualPage.h"
#include "pages/ExtModulePage.h"
#include "pages/SettingsPage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "reader/SettingsReader.h"
#include "reader/ReaderRowCases.h"
#include "reader/ReaderWorld.h"
#include "support/RelayRevision.h"

namespace {

using Lines = std::vector<std::string>;

// Replaces the 22 characters after the label (the value's whole column) on its first line.
void EditValue(Lines& lines, const std::string& label, const std::string& value) {
  // Scans the lines in order and edits only the first one that holds the label; the early return
  // ends the scan there, so a label that occurs twice keeps its second copy as written.
  for (std::string& l : lines) {
    const size_t p = l.find(label);
    if (p == std::string::npos) continue;
    // The value is padded with spaces to the column's 22 characters so that no tail of the old
    // value is left behind. For example, " 70 %" gets 17 spaces, and an empty value becomes 22
    // spaces, which is how the "switch empty" case blanks a row.
    std::string v = value;
    if (v.size() < 22) v.resize(22, ' ');
    // The count replaced is the smaller of 22 and what follows the label, so a line that ends
    // sooner has its whole tail replaced and grows to the column's width. A value longer than 22
    // characters is written whole and pushes any later text to the right.
    l.replace(p + label.size(), std::min<size_t>(22, l.size() - p - label.size()), v);
    return;
  }
  // This fires only when no line held the label. FAIL returns from this helper alone, so the
  // calling test goes on with the lines unchanged and fails again on its own expectations.
  FAIL() << "no line with " << label;
}

// Overwrites the label with '#' characters of the same length in every line that holds it, one
// occurrence per line. Column positions and line count stay as they were, so only the label
// disappears and the reader reports the row as not found.
void RemoveLabel(Lines& lines, const std::string& label) {
  for (std::string& l : lines) {
    const size_t p = l.find(label);
    if (p != std::string::npos) l.replace(p, label.size(), std::string(label.size(), '#'));
  }
}

// Appends `then` after `first`. The tests use it to put one expected log line ahead of
// MissingSectionLines().
Lines With(Lines first, const Lines& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Every editor of the settings record as text, and the send column of that record.
Lines EditorValues(ReaderWorld& w) {
  // Builds one "name=value" line per editor of the settings record. Spin edits and edits give
  // their text, combo boxes and radio groups their item index, and check boxes "1" or "0". A
  // control of none of these five kinds adds no line, so a change to it would pass these
  // comparisons unnoticed.
  Lines out;
  for (const editors::settings::EditorSpec& e : editors::settings::Editors()) {
    TControl& c = e.Control(w.f1());
    if (auto* s = dynamic_cast<TSpinEdit*>(&c))
      out.push_back(e.Name + std::string("=") + s->Text());
    else if (auto* t = dynamic_cast<TEdit*>(&c))
      out.push_back(e.Name + std::string("=") + t->Text());
    else if (auto* b = dynamic_cast<TComboBox*>(&c))
      out.push_back(e.Name + std::string("=") + std::to_string(b->ItemIndex()));
    else if (auto* g = dynamic_cast<TRadioGroup*>(&c))
      out.push_back(e.Name + std::string("=") + std::to_string(g->ItemIndex()));
    else if (auto* k = dynamic_cast<TCheckBox*>(&c))
      out.push_back(e.Name + std::string("=") + (k->Checked() ? "1" : "0"));
  }
  return out;
}
// Collects rows 0 to 59 of the send column through SendCell. These include the rows the cases
// below check, such as 3 for the voltage code and 22, 37, 50 and 51.
Lines SendColumn(ReaderWorld& w) {
  Lines out;
  for (int r = 0; r < 60; ++r) out.push_back(w.SendCell(r));
  return out;
}

// The file exactly as the save command wrote it, legends and all (612 lines), opened by the open
// command: it reads back with an empty log, which stays shut, and leaves every editor and the send
// column as they were.
TEST(SettingsReaderRoundTrip, SavedFileReadsBackUnchanged) {
  // Both snapshots are taken before saving, so the comparisons at the end cover the save and the
  // read together.
  ReaderWorld w;
  const Lines editorsBefore = EditorValues(w);
  const Lines sendBefore = SendColumn(w);

  // SaveFile returns the saved file's path. The file is loaded into a separate list only to count
  // its lines; ReadFile then reads it through the open command and returns the log.
  const std::string path = w.SaveFile();
  TStringList saved;
  saved.LoadFromFile(path);
  const Lines log = w.ReadFile(path);

  EXPECT_EQ(saved.Count(), 612);
  // The file dialog's line counter shows the number of lines the read took in, the same 612.
  EXPECT_EQ(FrmFileDialog->LblFileDiagMemoLineCounter.Caption(), "612");
  EXPECT_EQ(log, Lines{});
  EXPECT_FALSE(w.logShown);
  EXPECT_EQ(EditorValues(w), editorsBefore);
  EXPECT_EQ(SendColumn(w), sendBefore);
}

// The label and the value are captured by copy, so the closure does not depend on the caller's
// temporaries. The case tables store these closures and run them later on a fresh copy of the
// file.
std::function<void(Lines&)> Value(std::string label, std::string v) {
  return [=](Lines& l) { EditValue(l, label, v); };
}
// As Value, a closure that runs RemoveLabel on the lines it is given.
std::function<void(Lines&)> Gone(std::string label) {
  return [=](Lines& l) { RemoveLabel(l, label); };
}
// Compares a spin edit by its text, so what the reader put into the editor is checked as written,
// for example "70" rather than "070".
std::string SpinOf(const TSpinEdit& s) { return s.Text(); }

// Turns a member path of the form into a captureless lambda that returns that editor as a
// TCustomEdit&. Spin edits and plain edits can then share one table column. The row numbers in the
// table match those the row cases below check, such as 22 for MLC 01 and 37 for T1 high trip
// level.
#define ED(n) [](TForm1& f) -> TCustomEdit& { return f.n; }
// clang-format off
const NumberEdges kSettingsEdges[] = {
    {"Max. load setting 01. :", "MLC 01 out of range %s setting value changed to 030.", 10, 100, true, ED(SettingsPage().seMLC), 30, 22, 3},
    {"TC curve 01.......... :", "TC curve 01 out of range %s setting value changed to 15.", 3, 40, true, ED(SettingsPage().seThrmlCurveSel), 15, 2, 3},
    {"Max. load setting 02. :", "MLC 02 out of range %s setting value changed to 030.", 10, 100, true, ED(SettingsPage().seMLC_sec), 30, 35, 3},
    {"TC curve 02.......... :", "TC curve 02 out of range %s setting value changed to 15.", 3, 40, true, ED(SettingsPage().seThrmlCurveSel_sec), 15, 36, 3},
    {"TC reset threshold... :", "TC reset threshold out of range %s setting value changed to 70.", 20, 80, true, ED(SettingsPage().ebTC_ResetThreshold), 70, 16, 3},
    // 0 to 1000, the editor's own limits: every level the program saves reads back.
    {"Earth leak. T. level. :", "Earth leakage trip level of range %s setting value changed to 150.", 0, 1000, false, ED(SettingsPage().ebEL_TripLev), 150, 11, 5},
    {"Earth leak. T. delay. :", "Earth leakage trip time out of range %s setting value changed to 0150.", 100, 1000, true, ED(SettingsPage().seEL_TripDelay), 150, 12, 5},
    {"Min. load I T. level. :", "Minimum load, load trip level out of range %s setting value changed to 050.", 10, 100, true, ED(SettingsPage().seML_CurrentTripLev), 50, 7, 3},
    {"Min. load P T. level. :", "Minimum load power trip level out of range %s setting value changed to 050.", 10, 100, true, ED(SettingsPage().seML_PwrFacTripLev), 50, 21, 3},
    {"Min. load startup del :", "Minimum load startup delay out of range %s setting value changed to 001.", 0, 200, false, ED(SettingsPage().seML_SuTripDelay), 1, 15, 3},
    {"Min. load trip delay. :", "Minimum load run time trip delay out of range %s setting value changed to 05.", 1, 10, true, ED(SettingsPage().seML_TripDelay), 5, 8, 3},
    {"Run-Stall trip level. :", "Running stall trip level out of range %s setting value changed to 300.", 110, 600, true, ED(SettingsPage().seRunStallTripLev), 300, 19, 5},
    {"Run-Stall trip delay. :", "Running stall trip delay out of range %s setting value changed to 0100.", 100, 4000, true, ED(SettingsPage().seSR_DelayTime), 100, 31, 5},
    {"Run-Stall hold delay. :", "Running stall hold off delay out of range %s setting value changed to 000.", 0, 200, false, ED(SettingsPage().ebRS_HoldOffDelay), 0, 23, 3},
    {"Unbalance trip level. :", "Unbalance load trip level out of range %s setting value changed to 20.", 0, 50, false, ED(SettingsPage().seUnbalTripLev), 20, 5, 3},
    {"Unbalance trip delay. :", "Unbalance load trip time out of range %s setting value changed to 10.", 1, 10, true, ED(SettingsPage().seUnbalTripDelay), 10, 6, 3},
    {"Voltage high limit... :", "Voltage high limit out of range %s setting value changed to 15.", 0, 25, false, ED(SettingsPage().seV_LimHi), 15, 34, 3},
    {"Voltage low limit.... :", "Voltage low limit out of range %s setting value changed to 15.", 0, 25, false, ED(SettingsPage().seV_LimLo), 15, 33, 3},
    {"Volt. sym. trip level :", "Voltage symmetry trip level out of range %s setting value changed to 098.", 60, 100, true, ED(SettingsPage().seV_SymTripLev), 98, 4, 3},
    {"Starts per hour...... :", "Starts per hour limit out of range %s setting value changed to 06.", 1, 60, true, ED(SettingsPage().seStartsPerHrLim), 6, 14, 3},
    {"Consecutive starts... :", "Consecutive starts out of range %s setting value changed to 3.", 1, 3, true, ED(SettingsPage().seConsecStartsLim), 3, 18, 3},
    {"Field input 1 delay.. :", "Field input 1 delay out of range %s setting value changed to 100.", 0, 2000, false, ED(SettingsPage().seDF_DelTime_1), 100, 24, 5},
    {"Field input 2 delay.. :", "Field input 2 delay out of range %s setting value changed to 100.", 0, 2000, false, ED(SettingsPage().seDF_DelTime_2), 100, 25, 5},
    {"Field input 3 delay.. :", "Field input 3 delay out of range %s setting value changed to 100.", 0, 2000, false, ED(SettingsPage().seDF_DelTime_3), 100, 26, 5},
    {"Field input 4 delay.. :", "Field input 4 delay out of range %s setting value changed to 100.", 0, 2000, false, ED(SettingsPage().seDF_DelTime_4), 100, 27, 5},
    {"Field input 5 delay.. :", "Field input 5 delay out of range %s setting value changed to 100.", 0, 2000, false, ED(SettingsPage().seDF_DelTime_5), 100, 28, 5},
    {"Field input 6 delay.. :", "Field input 6 delay out of range %s setting value changed to 100.", 0, 2000, false, ED(SettingsPage().seDF_DelTime_6), 100, 29, 5},
    {"Field input 7 delay.. :", "Field input 7 delay out of range %s setting value changed to 100.", 0, 2000, false, ED(SettingsPage().seDF_DelTime_7), 100, 30, 5},
    {"T1 high trip level... :", "Temperature 1 high trip level out of range %s setting value changed to 60.", -30, 220, true, ED(SettingsPage().seRTD1Hi_TripLev), 60, 37, 3},
    {"T2 high trip level... :", "Temperature 2 high trip level out of range %s setting value changed to 60.", -30, 220, true, ED(SettingsPage().seRTD2Hi_TripLev), 60, 38, 3},
    {"T3 high trip level... :", "Temperature 3 high trip level out of range %s setting value changed to 60.", -30, 220, true, ED(SettingsPage().seRTD3Hi_TripLev), 60, 39, 3},
    {"T4 high trip level... :", "Temperature 4 high trip level out of range %s setting value changed to 60.", -30, 220, true, ED(SettingsPage().seRTD4Hi_TripLev), 60, 40, 3},
    {"T1 low trip level.... :", "Temperature 1 low trip level out of range %s setting value changed to -10.", -30, 220, true, ED(SettingsPage().seRTD1Lo_TripLev), -10, 41, 3},
    {"T2 low trip level.... :", "Temperature 2 low trip level out of range %s setting value changed to -10.", -30, 220, true, ED(SettingsPage().seRTD2Lo_TripLev), -10, 42, 3},
    {"T3 low trip level.... :", "Temperature 3 low trip level out of range %s setting value changed to -10.", -30, 220, true, ED(SettingsPage().seRTD3Lo_TripLev), -10, 43, 3},
    {"T4 low trip level.... :", "Temperature 4 low trip level out of range %s setting value changed to -10.", -30, 220, true, ED(SettingsPage().seRTD4Lo_TripLev), -10, 44, 3},
};
// clang-format on
#undef ED

// ITEM reads a combo box's or radio group's item index. TICK turns a check box into 0 or 1, so
// both kinds of list row are compared as item numbers: the first word (for example "Disabled") is
// 0 and the second is 1.
#define ITEM(n) [](TForm1& f) { return f.n.ItemIndex(); }
#define TICK(n) [](TForm1& f) { return f.n.Checked() ? 1 : 0; }
// clang-format off
const ListEdges kSettingsListEdges[] = {
    {"Earth leakage T.Type. :", "INST", "IDMT", 1, ITEM(SettingsPage().cbEL_Selector), 13},
    {"Min. load reset delay :", "Manual", "06 Hr", 9, ITEM(SettingsPage().cbML_TimeSelector), 20},
    {"Starter type......... :", "Protection relay", "OCBD starter", 11, ITEM(SettingsPage().cbStarterType), 32},
    {"Temperature 1 type... :", "PT100", "NTC", 3, ITEM(SettingsPage().cbRTD1_Type), 46},
    {"Temperature 2 type... :", "PT100", "NTC", 3, ITEM(SettingsPage().cbRTD2_Type), 47},
    {"Temperature 3 type... :", "PT100", "NTC", 3, ITEM(SettingsPage().cbRTD3_Type), 48},
    {"Temperature 4 type... :", "PT100", "NTC", 3, ITEM(SettingsPage().cbRTD4_Type), 49},
    {"IO expander connected :", "Disconnected", "Connected", 1, TICK(SettingsPage().cbExpModConnect), 0},
    {"FLED connected....... :", "Disconnected", "Connected", 1, TICK(SettingsPage().cbFLED_Connect), 0},
    {"Relay 1 configuration :", "Maintrip", "Config", 1, ITEM(SettingsPage().rgMTR_Select), 0},
    {"Over voltage......... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbOV_Sel), 0},
    {"Under voltage........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbUV_Sel), 0},
    {"Voltage symmetry..... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbVSym_Sel), 0},
    {"Voltage phase rot.... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbPhaseRot_Sel), 0},
    {"Voltage rot sequence. :", "RWB", "BWR", 1, TICK(SettingsPage().cbV_PhaseRotReverse), 0},
    {"Earth leakage........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbEarthLeak_dis), 0},
    {"Insulation lockout... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbIsoLockOut_Dis), 0},
    {"Current unbalance.... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbUnbal_Sel), 0},
    {"Short circuit........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbSCirc_Sel), 0},
    {"Single phase......... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbSP_Sel), 0},
    {"Running stall........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbRunStall_Sel), 0},
    {"Vectorial stall...... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbVectorialStall_Sel), 0},
    {"Fail safe............ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbFailSave_Sel), 0},
    {"Thermal reset........ :", "Manual", "Auto", 1, TICK(SettingsPage().cbAutoThermalReset), 0},
    {"Moving avarage filter :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbLowPassFilter_Sel), 0},
    {"Dynamic thermal calc. :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbDynTC_ResetTH_Adj_Sel), 0},
    {"Starts per hour sel.. :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbStartsPerHr_Sel), 0},
    {"Frequency monitoring. :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbFrequency_Sel), 0},
    {"Class F curve........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbInsClass), 0},
    {"Minimum load......... :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbMinLoad_Sel), 0},
    {"Minimum load source.. :", "Load", "Power", 1, ITEM(SettingsPage().rgUC_PF_Select), 0},
    {"Temperature 1........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbRTD1_Sel), 0},
    {"Temperature 2........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbRTD2_Sel), 0},
    {"Temperature 3........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbRTD3_Sel), 0},
    {"Temperature 4........ :", "Disabled", "Enabled", 1, TICK(SettingsPage().cbRTD4_Sel), 0},
};
// clang-format on
#undef ITEM
#undef TICK

// Each case edits one line of the writer's file, reads it, and checks three things: the log, the
// editor's text and the send cell of the given row. For example, " 5" is below MLC's lowest value
// of 10, so it is logged and gives 30 and "030". In "3x0" the letter shows as a space in the log.
// An earth leakage delay of 120 is off the step of 50 and comes out as 100. " 5" with no colon
// leaves the CT primary empty, and both parts go to 1.
TEST(SettingsReaderRows, EachEditGivesItsValueCellAndLog) {
  // clang-format off
  std::vector<ReaderRowCase> cases = {
      {"number", Value("Max. load setting 01. :", " 70 %"), {}, [](TForm1& f) { return SpinOf(f.SettingsPage().seMLC); }, "70", 22, "070"},
      {"number below limit", Value("Max. load setting 01. :", " 5"),
       {"MLC 01 out of range 5 setting value changed to 030."}, [](TForm1& f) { return SpinOf(f.SettingsPage().seMLC); }, "30", 22, "030"},
      {"number too long", Value("Max. load setting 01. :", " 1030"),
       {"MLC 01 out of range 1030 setting value changed to 030."}, [](TForm1& f) { return SpinOf(f.SettingsPage().seMLC); }, "30", 0, ""},
      // Leading zeros are read by the value they give; the log shows the number as written.
      {"leading zeros", Value("Max. load setting 01. :", " 0100 %"), {},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seMLC); }, "100", 22, "100"},
      {"leading zeros before a value out of range", Value("Field input 3 delay.. :", " 0065535 mSec"),
       {"Field input 3 delay out of range 0065535 setting value changed to 100."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seDF_DelTime_3); }, "100", 26, "00100"},
      {"letter between digits", Value("Max. load setting 01. :", " 3x0 %"),
       {"MLC 01 out of range 3 0 setting value changed to 030."}, [](TForm1& f) { return SpinOf(f.SettingsPage().seMLC); }, "30", 0, ""},
      {"not found", Gone("Max. load setting 01. :"),
       {"MLC 01 not found. Setting value changed to 030."}, [](TForm1& f) { return SpinOf(f.SettingsPage().seMLC); }, "30", 22, "030"},
      {"step 50 rounds down", Value("Earth leak. T. delay. :", " 0120 mSec"),
       {"Earth leakage trip time 0120 not a increment of 50 setting value changed to 0100."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seEL_TripDelay); }, "100", 12, "00100"},
      {"step 50 field input", Value("Field input 3 delay.. :", " 0075 mSec"),
       {"Field input 3 delay 0075 not a increment of 50 setting value changed to 0050."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seDF_DelTime_3); }, "50", 26, "00050"},
      {"field input not found", Gone("Field input 3 delay.. :"),
       {"Field input 3 delay not found. Setting value changed to 100."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seDF_DelTime_3); }, "100", 26, "00100"},
      {"field input above limit", Value("Field input 3 delay.. :", " 2500"),
       {"Field input 3 delay out of range 2500 setting value changed to 100."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seDF_DelTime_3); }, "100", 0, ""},
      {"earth leakage level 1000", Value("Earth leak. T. level. :", " 1000 mA"), {},
       [](TForm1& f) { return f.SettingsPage().ebEL_TripLev.Text(); }, "1000", 11, "01000"},
      {"earth leakage level 1001", Value("Earth leak. T. level. :", " 1001 mA"),
       {"Earth leakage trip level of range 1001 setting value changed to 150."},
       [](TForm1& f) { return f.SettingsPage().ebEL_TripLev.Text(); }, "150", 11, "00150"},
      {"earth leakage level negative", Value("Earth leak. T. level. :", " -150 mA"),
       {"Earth leakage trip level of range -150 setting value changed to 150."},
       [](TForm1& f) { return f.SettingsPage().ebEL_TripLev.Text(); }, "150", 11, "00150"},
      {"hold-off delay keeps its leading zeros", Value("Run-Stall hold delay. :", " 010 Sec"), {},
       [](TForm1& f) { return f.SettingsPage().ebRS_HoldOffDelay.Text(); }, "010", 0, ""},
      {"hold-off delay with surplus zeros", Value("Run-Stall hold delay. :", " 00010 Sec"), {},
       [](TForm1& f) { return f.SettingsPage().ebRS_HoldOffDelay.Text(); }, "010", 0, ""},
      {"hold-off delay not found", Gone("Run-Stall hold delay. :"),
       {"Running stall hold off delay not found. Setting value changed to 000."},
       [](TForm1& f) { return f.SettingsPage().ebRS_HoldOffDelay.Text(); }, "0", 0, ""},
      {"ct ratio", Value("CT ratio............. :", " 1000:5"), {},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "1000:5", 50, "01000"},
      {"ct ratio without colon", Value("CT ratio............. :", " 5"),
       {"CT primary ratio out of range  setting value changed to 1.",
        "CT secondary ratio out of range 5 setting value changed to 1."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "1:1", 51, "001"},
      {"ct primary 0 refuses both", Value("CT ratio............. :", " 0:1"),
       {"CT primary ratio out of range 0 setting value changed to 1.",
        "CT secondary ratio out of range 1 setting value changed to 1."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "1:1", 0, ""},
      {"ct secondary too long", Value("CT ratio............. :", " 5:12"),
       {"CT secondary ratio out of range 12 setting value changed to 1."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "5:1", 0, ""},
      {"ct not found", Gone("CT ratio............. :"), {"CT ratio not found. Setting value changed to 1:1."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "1:1", 0, ""},
      {"word lower case", Value("Earth leakage T.Type. :", "  idmt "), {},
       [](TForm1& f) { return std::to_string(f.SettingsPage().cbEL_Selector.ItemIndex()); }, "1", 13, "001"},
      {"word too long", Value("Earth leakage T.Type. :", " IDMT X"),
       {"Earth leakage type selection of range IDMT X setting value changed to INST."},
       [](TForm1& f) { return std::to_string(f.SettingsPage().cbEL_Selector.ItemIndex()); }, "0", 13, "000"},
      {"reset time 1 Hr", Value("Min. load reset delay :", " 1 Hr"),
       {"Minimum load reset time out of range 1 HR setting value changed to Manual."},
       [](TForm1& f) { return std::to_string(f.SettingsPage().cbML_TimeSelector.ItemIndex()); }, "0", 0, ""},
      {"starter type", Value("Starter type......... :", " pole change revers "), {},
       [](TForm1& f) { return std::to_string(f.SettingsPage().cbStarterType.ItemIndex()); }, "8", 0, ""},
      {"high trip signed", Value("T1 high trip level... :", " -030 DegC"), {},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seRTD1Hi_TripLev); }, "-30", 37, "-030"},
      {"high trip below limit", Value("T1 high trip level... :", " -031"),
       {"Temperature 1 high trip level out of range -031 setting value changed to 60."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seRTD1Hi_TripLev); }, "60", 0, ""},
      {"high trip minus after digit", Value("T1 high trip level... :", " 1-0"),
       {"Temperature 1 high trip level out of range 1-0 setting value changed to 60."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seRTD1Hi_TripLev); }, "60", 0, ""},
      {"low trip letter O", Value("T2 low trip level.... :", " 1O0"),
       {"Temperature 2 low trip level out of range 1 0 setting value changed to -10."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seRTD2Lo_TripLev); }, "-10", 42, "-010"},
      {"low trip not found", Gone("T2 low trip level.... :"),
       {"Temperature 2 low trip level not found. Setting value changed to -10."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seRTD2Lo_TripLev); }, "-10", 0, ""},
      {"switch any case", Value("Under voltage........ :", "  eNaBlEd"), {},
       [](TForm1& f) { return std::string(f.SettingsPage().cbUV_Sel.Checked() ? "1" : "0"); }, "1", 0, ""},
      {"switch shortened", Value("Over voltage......... :", " Enable"),
       {"Over voltage out of range ENABLE setting value changed to Disabled."},
       [](TForm1& f) { return std::string(f.SettingsPage().cbOV_Sel.Checked() ? "1" : "0"); }, "0", 0, ""},
      {"switch empty", Value("Over voltage......... :", ""),
       {"Over voltage out of range  setting value changed to Disabled."},
       [](TForm1& f) { return std::string(f.SettingsPage().cbOV_Sel.Checked() ? "1" : "0"); }, "0", 0, ""},
      {"switch not found", Gone("Relay 1 configuration :"),
       {"Relay 1 configuration not found. Setting value changed to Config."},
       [](TForm1& f) { return std::to_string(f.SettingsPage().rgMTR_Select.ItemIndex()); }, "1", 0, ""},
      {"thermal reset auto", Value("Thermal reset........ :", " auto"), {},
       [](TForm1& f) { return std::string(f.SettingsPage().cbAutoThermalReset.Checked() ? "1" : "0"); }, "1", 0, ""},
      {"sensor switch", Value("Temperature 2........ :", " Enabled X"),
       {"Temperature 2 out of range ENABLED X setting value changed to Disabled."},
       [](TForm1& f) { return std::string(f.SettingsPage().cbRTD2_Sel.Checked() ? "1" : "0"); }, "0", 0, ""},
      {"sensor type ptc", Value("Temperature 1 type... :", " ptc"), {},
       [](TForm1& f) { return std::to_string(f.SettingsPage().cbRTD1_Type.ItemIndex()) + (f.SettingsPage().seRTD1Lo_TripLev.Enabled() ? "e" : "d"); },
       "2d", 46, "002"},
      {"sensor type refused", Value("Temperature 3 type... :", " PT10"),
       {"Temperature 3 type out of range PT10 setting value changed to PT100."},
       [](TForm1& f) { return std::to_string(f.SettingsPage().cbRTD3_Type.ItemIndex()); }, "0", 48, "000"},
      // The CT ratio's edges: primary 1 to 1000, secondary 1 to 5.
      {"ct lowest primary, highest secondary", Value("CT ratio............. :", " 1:5"), {},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "1:5", 51, "005"},
      {"ct highest primary, lowest secondary", Value("CT ratio............. :", " 1000:1"), {},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "1000:1", 50, "01000"},
      {"ct primary above 1000", Value("CT ratio............. :", " 1001:1"),
       {"CT primary ratio out of range 1001 setting value changed to 1.",
        "CT secondary ratio out of range 1 setting value changed to 1."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "1:1", 50, "00001"},
      {"ct secondary 0", Value("CT ratio............. :", " 5:0"),
       {"CT secondary ratio out of range 0 setting value changed to 1."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "5:1", 51, "001"},
      {"ct secondary above 5", Value("CT ratio............. :", " 5:6"),
       {"CT secondary ratio out of range 6 setting value changed to 1."},
       [](TForm1& f) { return SpinOf(f.SettingsPage().seCT_Prim) + ":" + SpinOf(f.SettingsPage().seCT_Sec); }, "5:1", 51, "001"},
  };
  // clang-format on
  const EdgeWriter write = [](const char* label, int, const std::string& text) {
    // The writer leaves one space between the colon and the value, so generated edge values get
    // that space too. Value then pads them to the column. The int argument is not used.
    return Value(label, " " + text);
  };
  // The cases generated from each number row's limits are appended after the hand-written ones, so
  // one CheckRowCases call runs them all.
  for (const NumberEdges& e : kSettingsEdges)
    for (ReaderRowCase& c : EdgeCases(e, write)) cases.push_back(std::move(c));
  // The same is done for list and switch rows, from their first and last words.
  for (const ListEdges& e : kSettingsListEdges)
    for (ReaderRowCase& c : EdgeCases(e, write)) cases.push_back(std::move(c));
  // All cases are checked against the send column of the Settings record.
  CheckRowCases(cases, wire::RecordId::Settings);
}

// The number rules on every kind of number row, case by case as a file may hold them: a sign
// where the row takes one and where it does not, zeros beyond the row's length before the digits
// (also after a sign), and each row's limits reached through such zeros. Rows: an unsigned spin
// edit (MLC 01: 3 digits, 10 to 100), a signed one (T1 high trip level: 4 characters with the
// sign, -30 to 220), an edit that keeps the text as written (hold-off delay: 3 digits, 0 to 200)
// and a row of multiples of 50 (earth leakage trip delay: 4 digits, 100 to 1000).
TEST(SettingsReaderRows, NumberRulesOnEveryKindOfRow) {
  // The labels of the four kinds of row the cases below edit.
  const char* kMlc = "Max. load setting 01. :";
  const char* kHigh = "T1 high trip level... :";
  const char* kHold = "Run-Stall hold delay. :";
  const char* kDelay = "Earth leak. T. delay. :";
  // MLC, T1 high and the trip delay are read by their spin edit's text, so 45 shows as "45". The
  // hold-off delay is a plain edit whose text keeps the row's three digits, so " 00010" shows as
  // "010". A sign fails an unsigned row even when the digits are in range: "-0045" is out of range
  // though 45 is not.
  const auto mlc = [](TForm1& f) { return SpinOf(f.SettingsPage().seMLC); };
  const auto high = [](TForm1& f) { return SpinOf(f.SettingsPage().seRTD1Hi_TripLev); };
  const auto hold = [](TForm1& f) { return f.SettingsPage().ebRS_HoldOffDelay.Text(); };
  // On the step row a sign is reported as out of range, not as off the step, and the value changes
  // to the row's default of 150 ("00150" in the send column). A value only off the step, such as
  // 00120, is rounded down to 100.
  const auto delay = [](TForm1& f) { return SpinOf(f.SettingsPage().seEL_TripDelay); };
  // clang-format off
  const std::vector<ReaderRowCase> cases = {
      {"unsigned: a plus sign is no digit", Value(kMlc, " +45 %"), {}, mlc, "45", 22, "045"},
      {"unsigned: surplus zeros", Value(kMlc, " 00045 %"), {}, mlc, "45", 22, "045"},
      {"unsigned: surplus zeros up to the highest", Value(kMlc, " 000100 %"), {}, mlc, "100", 22, "100"},
      {"unsigned: surplus zeros above the highest", Value(kMlc, " 0101 %"),
       {"MLC 01 out of range 0101 setting value changed to 030."}, mlc, "30", 22, "030"},
      {"unsigned: four digits", Value(kMlc, " 1000 %"),
       {"MLC 01 out of range 1000 setting value changed to 030."}, mlc, "30", 22, "030"},
      {"unsigned: a sign", Value(kMlc, " -45 %"),
       {"MLC 01 out of range -45 setting value changed to 030."}, mlc, "30", 22, "030"},
      {"unsigned: a sign and surplus zeros", Value(kMlc, " -0045 %"),
       {"MLC 01 out of range -0045 setting value changed to 030."}, mlc, "30", 22, "030"},
      {"signed: the lowest with a surplus zero", Value(kHigh, " -0030 DegC"), {}, high, "-30", 37, "-030"},
      {"signed: two surplus zeros after the sign", Value(kHigh, " -00030 DegC"), {}, high, "-30", 37, "-030"},
      {"signed: surplus zeros below the lowest", Value(kHigh, " -0031 DegC"),
       {"Temperature 1 high trip level out of range -0031 setting value changed to 60."}, high, "60", 37, "060"},
      {"signed: surplus zeros up to the highest", Value(kHigh, " 00220 DegC"), {}, high, "220", 37, "220"},
      {"signed: surplus zeros above the highest", Value(kHigh, " 00221 DegC"),
       {"Temperature 1 high trip level out of range 00221 setting value changed to 60."}, high, "60", 37, "060"},
      {"signed: five characters with the sign", Value(kHigh, " -1000 DegC"),
       {"Temperature 1 high trip level out of range -1000 setting value changed to 60."}, high, "60", 37, "060"},
      {"signed: a plus sign is no digit", Value(kHigh, " +30 DegC"), {}, high, "30", 37, "030"},
      {"signed: two signs", Value(kHigh, " --30 DegC"),
       {"Temperature 1 high trip level out of range --30 setting value changed to 60."}, high, "60", 37, "060"},
      {"signed: a sign parted from its digits", Value(kHigh, " - 30 DegC"),
       {"Temperature 1 high trip level out of range - 30 setting value changed to 60."}, high, "60", 37, "060"},
      {"signed: a sign alone", Value(kHigh, " - DegC"),
       {"Temperature 1 high trip level out of range - setting value changed to 60."}, high, "60", 37, "060"},
      {"text: surplus zeros, the row's length kept", Value(kHold, " 00010 Sec"), {}, hold, "010", 23, "010"},
      {"text: surplus zeros up to the highest", Value(kHold, " 00200 Sec"), {}, hold, "200", 23, "200"},
      {"text: surplus zeros above the highest", Value(kHold, " 0201 Sec"),
       {"Running stall hold off delay out of range 0201 setting value changed to 000."}, hold, "0", 23, "000"},
      {"text: a sign", Value(kHold, " -010 Sec"),
       {"Running stall hold off delay out of range -010 setting value changed to 000."}, hold, "0", 23, "000"},
      {"text: a sign and surplus zeros", Value(kHold, " -0010 Sec"),
       {"Running stall hold off delay out of range -0010 setting value changed to 000."}, hold, "0", 23, "000"},
      {"step: surplus zeros", Value(kDelay, " 00150 mSec"), {}, delay, "150", 12, "00150"},
      {"step: surplus zeros off the step", Value(kDelay, " 00120 mSec"),
       {"Earth leakage trip time 00120 not a increment of 50 setting value changed to 0100."}, delay, "100", 12, "00100"},
      {"step: a sign and surplus zeros", Value(kDelay, " -0150 mSec"),
       {"Earth leakage trip time out of range -0150 setting value changed to 0150."}, delay, "150", 12, "00150"},
  };
  // clang-format on
  CheckRowCases(cases, wire::RecordId::Settings);
}

// Header edits: the log lines they give and whether the Settings rows were read (a read changes
// seMLC from the file's 70).
struct HeaderCase {
  // The case's name, used for SCOPED_TRACE.
  const char* name;
  // Run on the writer's file after MLC is set to 70.
  std::function<void(Lines&)> edit;
  // The whole log the read must give, in order.
  Lines log;
};

// Replaces the first occurrence of `from` on the first line that holds it. No padding is added, so
// the line changes length by the difference; the header cases keep the lengths equal, as in "VUMA
// Settings" to "VUMA Setting ". As in EditValue, FAIL returns only from this helper.
void ReplaceIn(Lines& l, const std::string& from, const std::string& to) {
  for (std::string& line : l) {
    const size_t p = line.find(from);
    if (p != std::string::npos) {
      line.replace(p, from.size(), to);
      return;
    }
  }
  FAIL() << "no line with " << from;
}

// A refused header stops the read before any row. Revision faults can log more than one line:
// "X2A" logs "missing" twice before the closing line. Cutting the file to 153 lines takes the
// older-form path, whose first line is the report's dashed ruler, quoted by 60 characters and
// "...". Empty files, 600 lines and 10001 lines are all refused as no settings file.
TEST(SettingsReaderHeader, RefusedHeadersLogTheirLinesAndReadNothing) {
  // clang-format off
  const std::vector<HeaderCase> cases = {
      {"no title", [](Lines& l) { ReplaceIn(l, "VUMA Settings", "VUMA Setting "); }, {"Not a VUMA settings file"}},
      {"no file revision", [](Lines& l) { ReplaceIn(l, "File Rev :", "File Rev  "); },
       {"VUMA file revision missing", "Could not find VUMA revision used to save file."}},
      {"file revision not digits", [](Lines& l) { ReplaceIn(l, "File Rev : 02A", "File Rev : X2A"); },
       {"VUMA file revision missing", "VUMA file revision missing",
        "Could not find VUMA revision used to save file."}},
      {"file revision without letter", [](Lines& l) { ReplaceIn(l, "File Rev : 02A", "File Rev : 021"); },
       {"VUMA file revision incorrect", "VUMA file revision missing",
        "Could not find VUMA revision used to save file."}},
      {"relay revision two digits", [](Lines& l) { ReplaceIn(l, " Revision : 4d", " Revision : 42"); },
       {"VUMA file revision incorrect", "Could not find VUMA revision used to save file."}},
      {"no relay revision", [](Lines& l) { ReplaceIn(l, " Revision : ", " Revisions: "); },
       {"Could not find VUMA revision used to save file."}},
      {"600 lines", [](Lines& l) { l.resize(600); }, {"Not a VUMA settings file"}},
      // 153 lines are the older form, of numbers only: the report's ruler is none (and is quoted
      // by its first 60 characters).
      {"153 lines", [](Lines& l) { l.resize(153); },
       {"Old VUMA file not read: line 1 \"" + std::string(60, '-') + "...\" is not a number."}},
      {"empty", [](Lines& l) { l.clear(); }, {"Not a VUMA settings file"}},
      {"over the line limit", [](Lines& l) { l.resize(10001, ""); }, {"Not a VUMA settings file"}},
  };
  // clang-format on
  for (const HeaderCase& c : cases) {
    // Each case gets a fresh world, so no editor value carries over from an earlier case.
    SCOPED_TRACE(c.name);
    // The world's text is the revision the writer puts into the file, here "Rev 4d", which the
    // relay revision cases edit.
    ReaderWorld w("Rev 4d");
    Lines file = w.Baseline();
    // MLC is set to 70 in the file, so any read of the Settings rows would show in the editor.
    EditValue(file, "Max. load setting 01. :", " 70 %");
    c.edit(file);
    EXPECT_EQ(w.Read(file), c.log);
    // Every refusal shows the log window.
    EXPECT_TRUE(w.logShown);
    // 55 is the editor's value before the read, so it shows that no Settings row was read.
    EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 55);
  }
}

// With "02a" the header passes. The log holds only the lines the writer's file always gives for
// the sections it lacks, as it does with "02A".
TEST(SettingsReaderHeader, LowerCaseFileRevisionLetterIsAccepted) {
  ReaderWorld w;
  Lines file = w.Baseline();
  ReplaceIn(file, "File Rev : 02A", "File Rev : 02a");
  EXPECT_EQ(w.Read(file), MissingSectionLines());
}

// A line is put into the error memo first to show that the command clears it even when the dialog
// is cancelled.
TEST(SettingsReaderCommand, CancelledDialogReadsAndShowsNothing) {
  ReaderWorld w;
  FrmFileDialog->memFileErrors.Lines.Add("old");
  // With no dialog answer queued, the open dialog comes back cancelled.
  w.f1().ImportMMIFile1Click();  // no answer queued: cancelled
  EXPECT_EQ(FrmFileDialog->memFileErrors.Lines.Count(), 0);
  EXPECT_FALSE(w.logShown);
  // The dialog's title, filter, default extension and start folder are checked as the command sets
  // them.
  const TOpenDialog& d = w.f1().OpenDialogSettings;
  EXPECT_EQ(d.Title, "Open disc file to read settings");
  EXPECT_EQ(d.Filter, "Setting|*.set");
  EXPECT_EQ(d.DefaultExt, "set");
  EXPECT_EQ(d.InitialDir, "c:\\");
}

// What is no regular file, or is larger than a settings file can be, is refused before it is
// read: a named pipe would block the program, /dev/zero would fill the memory. What is no regular
// file is refused before it is opened, in the standard error box that says what it is; a file
// too large is no settings file, in the log.
TEST(SettingsReaderCommand, NoRegularFileAndOversizedFilesAreRefusedUnread) {
  // Four paths are set up that the read must refuse: a named pipe, a file one byte over the limit,
  // a folder and a file of newlines. A character device, /dev/zero, is added to the loop as a
  // fifth.
  ReaderWorld w("Rev 4d");
  const std::string root = DriveCRoot();
  const std::string pipe = root + "/reader_pipe.set";
  // A leftover from an earlier run would make mkfifo fail, so the path is removed first.
  std::filesystem::remove(pipe);
  // mkfifo returns 0 on success; 0600 lets only the owner read and write the pipe.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = root + "/reader_huge.set";
  std::filesystem::remove(huge);
  { std::ofstream(huge, std::ios::binary) << "VUMA Settings\r\n"; }
  std::filesystem::resize_file(huge, reader::kMaxFileBytes + 1);  // sparse: costs no disk
  const std::string folder = root + "/reader_folder.set";
  // A folder with a settings file's name, which the open dialog could return.
  std::filesystem::create_directories(folder);
  // Within the size, but millions of lines: their list alone would take hundreds of megabytes.
  const std::string empty = root + "/reader_empty_lines.set";
  { std::ofstream(empty, std::ios::binary) << std::string(reader::kMaxFileBytes, '\n'); }
  // The temporary memo's lines are saved, to show that no refused file was loaded into it.
  const Lines linesBefore = FrmFileDialog->MemFileTempFile.Lines.Lines();
  for (const std::string& path : {pipe, std::string("/dev/zero"), huge, folder, empty}) {
    SCOPED_TRACE(path);
    // The flag is reset for each path, so the check below applies to this path alone.
    w.logShown = false;
    // Which branch is correct depends on the path. The two regular files must return the log line,
    // and the pipe, the device and the folder must throw. A regular file that throws fails
    // EXPECT_FALSE, and any other path that returns fails EXPECT_TRUE.
    const bool regular = std::filesystem::is_regular_file(path);
    try {
      EXPECT_EQ(w.ReadFile(path), Lines{"Not a VUMA settings file"});
      EXPECT_TRUE(regular);
    } catch (const EInOutError& e) {
      EXPECT_FALSE(regular);
      // The error's message must name the path and go on with " is a ", which says what kind of
      // object it is.
      EXPECT_NE(e.Message().find(PathText(path) + " is a "), std::string::npos) << e.Message();
    }
    // The log is shown only for the regular files; the others end in the error box.
    EXPECT_EQ(w.logShown, regular);
    EXPECT_EQ(FrmFileDialog->MemFileTempFile.Lines.Lines(), linesBefore);
    // No path reaches the Settings rows, so MLC keeps its 55.
    EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 55);
  }
  // Clean-up; std::filesystem::remove also removes the folder, since it is empty.
  std::filesystem::remove(pipe);
  std::filesystem::remove(huge);
  std::filesystem::remove(folder);
  std::filesystem::remove(empty);
}

// The size limit of a settings file is 4 MiB: a file of 4194304 bytes (the writer's file with a
// last line that fills it up) is read, one of 4194305 bytes is refused unread.
TEST(SettingsReaderCommand, SizeLimitIsFourMebibytes) {
  // One size at the limit (4 × 1024 × 1024 bytes) and one a single byte over it.
  for (const size_t bytes : {size_t{4194304}, size_t{4194305}}) {
    SCOPED_TRACE(bytes);
    ReaderWorld w;
    Lines file = w.Baseline();
    EditValue(file, "Max. load setting 01. :", " 70 %");
    // The file is joined as the writer joins it and then filled with 'x' up to the exact size.
    // This needs the writer's file to be shorter than 4194304 bytes for the subtraction.
    std::string text = ReaderWorld::Join(file);
    text += std::string(bytes - text.size(), 'x');
    std::ofstream(w.FilePath(), std::ios::binary) << text;
    // The size is asserted on disk, so the case tests the limit and not the joining.
    ASSERT_EQ(std::filesystem::file_size(w.FilePath()), bytes);
    const Lines log = w.ReadFile(w.FilePath());
    // At the limit the file is read: the usual log and MLC at the file's 70. One byte more is
    // refused unread, and MLC keeps its 55.
    if (bytes == 4194304) {
      EXPECT_EQ(log, MissingSectionLines());
      EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 70);
    } else {
      EXPECT_EQ(log, Lines{"Not a VUMA settings file"});
      EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 55);
    }
  }
}

// The titles after the Settings section in report order, each with the length of its underline.
using Titles = std::vector<std::pair<std::string, int>>;
// clang-format off
const Titles kOtherTitles = {
    {"Logic Tables", 12}, {"Timers", 6}, {"Counters", 8}, {"Latch", 5}, {"Pulse Generator", 15},
    {"Real Time Clock", 15}, {"TC High Warning", 15}, {"External Reset", 14},
    {"Emergency Stop", 14}, {"Relays", 6}, {"Temperature Warning Levels", 26},
    {"Location Selection And Feedback", 31}, {"Starter Inputs", 14}, {"Starter Timers", 14},
    {"External Module Setting", 23}, {"Statistical Data", 16}, {"Communication Module", 20},
    {"Bluetooth Settings", 20}, {"Calibrations", 12}};

// The line of a title with its underline right below it, or -1.
int TitleLine(const Lines& file, const std::string& title) {
  // The loop stops one line short of the end, since a title needs a line below it; a title on the
  // last line is not found. Both lines are compared trimmed. The underline must begin with as many
  // '=' as the title has characters, so a longer underline also matches.
  for (size_t i = 0; i + 1 < file.size(); ++i) {
    const std::string t = Trim(file[i]);
    if (t == title && Trim(file[i + 1]).compare(0, title.size(), std::string(title.size(), '=')) == 0)
      return static_cast<int>(i);
  }
  // Callers ASSERT on this, so a title that is not found ends the test.
  return -1;
}

// The titles, each underlined, in the places of kOtherTitles. The sections the writer composes
// keep their places; every other title is put in, with its underline and a blank line, just
// before the next composed section's title (or three lines after the last written line), so that
// the titles stand in report order. A reordered list puts its titles into those same places in
// its own order.
Lines WithTitles(Lines file, const Titles& titles) {
  // Finds the first line whose trimmed text is the title, underlined or not.
  auto lineOf = [&](const std::string& title) {
    return std::find_if(file.begin(), file.end(), [&](const std::string& l) { return Trim(l) == title; });
  };
  // Titles are taken in report order. One that the writer composed is left where it is; any other
  // is inserted before the next title in the list that is already in the file. Titles inserted
  // earlier in this loop are found by later lookups, so report order holds.
  for (size_t i = 0; i < kOtherTitles.size(); ++i) {
    const auto& [title, underline] = kOtherTitles[i];
    if (lineOf(title) != file.end()) continue;
    auto before = file.end();
    // The lookup is repeated on each pass because an insert moves the lines and invalidates the
    // earlier iterators. `before` is used only once, before the next insert.
    for (size_t k = i + 1; k < kOtherTitles.size() && before == file.end(); ++k) before = lineOf(kOtherTitles[k].first);
    // With no later title in the file, the title goes three lines after the last non-blank line.
    // For example, a last non-blank line at index 600 puts it at index 603.
    if (before == file.end()) {
      size_t next = 0;
      for (size_t n = 0; n < file.size(); ++n)
        if (!Trim(file[n]).empty()) next = n + 3;
      before = file.begin() + static_cast<std::ptrdiff_t>(next);
    }
    // The title, its underline and a blank line go in as three lines, each indented by one space.
    file.insert(before, {" " + title, " " + std::string(static_cast<size_t>(underline), '='), ""});
  }
  // Once every title is present, the line of each is recorded in kOtherTitles order.
  std::vector<size_t> places;
  for (const auto& entry : kOtherTitles) places.push_back(static_cast<size_t>(lineOf(entry.first) - file.begin()));
  // Each given title, with its own underline length, is written over the title and underline at
  // the place of the same index. With kOtherTitles itself this rewrites the same text. `titles`
  // may not hold more entries than kOtherTitles.
  for (size_t i = 0; i < titles.size(); ++i) {
    file[places[i]] = " " + titles[i].first;
    file[places[i] + 1] = " " + std::string(static_cast<size_t>(titles[i].second), '=');
  }
  return file;
}

// Two titles trade places, each with its underline.
void SwapTitles(Lines& file, const std::string& a, const std::string& b) {
  // Only the title and underline lines trade places. The rows under each title stay, so each
  // section's rows now lie under the other's title. An ASSERT failure returns from this helper
  // alone.
  const int i = TitleLine(file, a), j = TitleLine(file, b);
  ASSERT_GE(i, 0) << a;
  ASSERT_GE(j, 0) << b;
  std::swap(file[static_cast<size_t>(i)], file[static_cast<size_t>(j)]);
  std::swap(file[static_cast<size_t>(i) + 1], file[static_cast<size_t>(j) + 1]);
}

// The writer's Settings section with every other title after it: no log line, and every editor
// and the send column as they were when the section was written.
TEST(SettingsReaderCommand, FileWithAllSectionsReadsBackWithoutLog) {
  // With every title present, the lines the writer's file otherwise gives for missing sections are
  // gone, so the log is empty.
  ReaderWorld w;
  const Lines editorsBefore = EditorValues(w);
  const Lines sendBefore = SendColumn(w);
  EXPECT_EQ(w.Read(WithTitles(w.Baseline(), kOtherTitles)), Lines{});
  // An empty log does not open the log window.
  EXPECT_FALSE(w.logShown);
  // The file holds the values the editors held when it was written, so reading it back changes
  // nothing.
  EXPECT_EQ(EditorValues(w), editorsBefore);
  EXPECT_EQ(SendColumn(w), sendBefore);
}

// A section's range ends at the title of the section that bounds it: with the two titles
// swapped, the section is missing. The communication module's range runs up to "Calibrations",
// so the Bluetooth title before it does not make it missing; its rows then stand above its
// title, out of its range, and only its type row is reported.
TEST(SettingsReaderSections, EachSectionEndsAtItsBound) {
  // The section to swap, the title that bounds it, and the one log line its absence gives. An
  // empty message marks the Bluetooth case, which is checked against the type row line instead.
  struct Case {
    std::string section, bound, missing;
  };
  const std::vector<Case> cases = {
      {"Logic Tables", "Timers", "Logic table block not found."},
      {"Timers", "Counters", "Timer block not found."},
      {"Counters", "Latch", "Counter block not found."},
      {"Latch", "Pulse Generator", "Latch block not found."},
      {"Pulse Generator", "Real Time Clock", "Pulse generator block not found."},
      {"Real Time Clock", "TC High Warning", "Real time clock block not found."},
      {"TC High Warning", "External Reset", "Thermal capacity warning level block not found."},
      {"External Reset", "Emergency Stop", "External reset block not found."},
      {"Emergency Stop", "Relays", "Emergency stop block not found."},
      {"Relays", "Temperature Warning Levels", "Relay block not found."},
      {"Temperature Warning Levels", "Location Selection And Feedback", "Temperature warning levels not found."},
      {"Location Selection And Feedback", "Starter Inputs", "Location selection and feedback not found."},
      {"Starter Inputs", "Starter Timers", "Starter input signals not found."},
      {"Starter Timers", "External Module Setting", "Starter timers not found."},
      {"External Module Setting", "Statistical Data", "External module settings not found."},
      {"Communication Module", "Calibrations", "Communication module settings not found."},
      {"Communication Module", "Bluetooth Settings", ""},
  };
  const Lines typeRowOnly = {"Communication module type not found. Setting value changed to None."};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + " / " + c.bound);
    ReaderWorld w;
    Lines file = WithTitles(w.Baseline(), kOtherTitles);
    // Swapping a section with its bound puts the bound's title first, so the section's range is
    // empty and it is missing. The two sections' rows then lie under the other title, and the
    // bound's section still reads them without a log line.
    SwapTitles(file, c.section, c.bound);
    const Lines got = w.Read(file);
    if (c.missing.empty()) {
      // The communication module's title now comes after Bluetooth's, with its rows above it, out
      // of its range. Only the type row is reported, changed to None.
      EXPECT_EQ(got, typeRowOnly);
    } else {
      // The message must occur exactly once and be the whole log, so neither the swapped bound nor
      // any later section logs anything.
      EXPECT_EQ(std::count(got.begin(), got.end(), c.missing), 1);
      EXPECT_EQ(got.size(), 1u) << "only the section before its bound is missing";
    }
  }
}

// A lone CR and a lone LF are each taken as the end of a line. The file starts with the UTF-8 byte
// order mark, EF BB BF, which must not hide the title line.
TEST(SettingsReaderCommand, LineEndsAndByteOrderMarks) {
  for (const std::string& sep : {std::string("\r"), std::string("\n")}) {
    ReaderWorld w;
    Lines file = w.Baseline();
    EditValue(file, "Max. load setting 01. :", " 70 %");
    std::string text = "\xEF\xBB\xBF";
    for (const auto& l : file) text += l + sep;
    std::ofstream(w.FilePath(), std::ios::binary) << text;
    // The read gives the same log as a file with CR LF endings.
    EXPECT_EQ(w.ReadFile(w.FilePath()), MissingSectionLines());
    // MLC is 70, so the Settings rows were read.
    EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 70);
    // The counter equals the number of lines written, so the separator after the last line adds no
    // empty line.
    EXPECT_EQ(FrmFileDialog->LblFileDiagMemoLineCounter.Caption(), std::to_string(file.size()));
  }
}

// A path that does not exist makes the read throw before anything is read.
TEST(SettingsReaderCommand, UnreadableFileEndsWithoutTouchingTheEditors) {
  ReaderWorld w;
  EXPECT_ANY_THROW(w.ReadFile(w.FilePath() + ".missing"));
  // The editors and the log window stay as they were.
  EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 55);
  EXPECT_FALSE(w.logShown);
}

// "Latch" is also an item of the logic function table legend, where no underline follows it: in
// a file without the Latch section's title the legend line is not taken for it.
TEST(SettingsReaderSections, LegendItemIsNoTitle) {
  // The Latch title is found by TitleLine, which needs an underline, so the legend's "Latch" is
  // not taken.
  ReaderWorld w;
  Lines file = w.Baseline();
  const int latch = TitleLine(file, "Latch");
  ASSERT_GE(latch, 0);
  // The title and its underline are overwritten with 91 spaces rather than removed, so the line
  // count and the positions of later lines stay the same.
  file[static_cast<size_t>(latch)] = file[static_cast<size_t>(latch) + 1] = std::string(91, ' ');
  // Besides the usual lines, the log reports only the Latch section as missing; the legend line
  // did not stand in for its title.
  EXPECT_EQ(w.Read(file), With({"Latch block not found."}, MissingSectionLines()));
}

// After the swap, "Timers" stands above "Logic Tables", so the logic tables' range, which ends at
// "Timers", is empty.
TEST(SettingsReaderSections, OutOfOrderAndMissingTitles) {
  ReaderWorld w;
  Lines file = w.Baseline();
  // "Timers" before "Logic Tables": the logic tables' range is empty, so they are missing; a
  // title whose underline starts elsewhere is not a title.
  SwapTitles(file, "Logic Tables", "Timers");
  const int counters = TitleLine(file, "Counters");
  ASSERT_GE(counters, 0);
  // The Counters underline now has two leading spaces before its eight '='. The expectations below
  // show the reader no longer takes it for a title, so the Counters section is reported missing
  // once and the Timers section is not.
  file[static_cast<size_t>(counters) + 1] = "  ========";
  const Lines got = w.Read(file);
  ASSERT_FALSE(got.empty());
  // The logic tables' line comes first in the log.
  EXPECT_EQ(got.front(), "Logic table block not found.");
  EXPECT_EQ(std::count(got.begin(), got.end(), "Timer block not found."), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Counter block not found."), 1);
}

// A section written twice is read from its first copy, and the log names both copies' lines.
TEST(SettingsReaderSections, ASectionTwiceIsReadFromItsFirstCopy) {
  // The Settings section is copied and added again near the end of the file, with MLC 70 in the
  // copy only.
  ReaderWorld w;
  Lines file = w.Baseline();
  // The title line names the right-hand column too.
  const auto at = std::find_if(file.begin(), file.end(), [](const std::string& l) {
    // The title line holds both "Settings" and "Features Selected". Matching both picks this line
    // and no other line that holds "Settings".
    return l.find("Settings") != std::string::npos && l.find("Features Selected") != std::string::npos;
  });
  ASSERT_NE(at, file.end());
  const int title = static_cast<int>(at - file.begin());
  // 12 lines from the title: the title, its underline and the first rows, MLC's among them.
  Lines copy(file.begin() + title, file.begin() + title + 12);  // title, underline, first rows
  EditValue(copy, "Max. load setting 01. :", " 70 %");
  // The copy goes in before the last two lines.
  file.insert(file.end() - 2, copy.begin(), copy.end());
  // The copy's first line is found from the new size. For example, a 600-line file grows to 612,
  // and 612 - 2 - 12 = 598, the index where the copy was inserted. The log counts lines from 1,
  // hence the + 1.
  const int again = static_cast<int>(file.size()) - 2 - static_cast<int>(copy.size());
  EXPECT_EQ(w.Read(file),
            With({"Section \"Settings\" found more than once: the copy at line " +
                  std::to_string(title + 1) + " was read, the one at line " +
                  std::to_string(again + 1) + " was not."},
                 MissingSectionLines()));
  // MLC keeps its 55 from the first copy; the copy's 70 was not read.
  EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 55);
}

// Changing the last '=' to '-' on the first line that holds eight '=' breaks the Settings title's
// underline, so the Settings section is not found.
TEST(SettingsReaderSections, NoSettingsTitleLeavesTheEditors) {
  ReaderWorld w;
  Lines file = w.Baseline();
  EditValue(file, "Max. load setting 01. :", " 70 %");
  // ReplaceIn edits only the first such line, so the other underlines stay as they were.
  ReplaceIn(file, "========", "=======-");
  EXPECT_EQ(w.Read(file), With({"Settings block not found."}, MissingSectionLines()));
  // The edited 70 is not read, so MLC keeps its 55.
  EXPECT_EQ(w.f1().SettingsPage().seMLC.Value(), 55);
}

// Voltage selection: by the file's revision with the port closed, by the list the combo box holds
// with the port open.
struct VoltageCase {
  // The case's name, used for SCOPED_TRACE.
  const char* name;
  std::string fileRevision;  // the box's text when the file is written
  bool startExtended;        // the list the combo box holds before the read
  // When true, the world connects before the read.
  bool portOpen;
  // Written over the voltage row's value column; an empty value blanks it.
  std::string voltage;
  // The first lines of the log the case expects.
  Lines log;
  // The combo box's item index after the read.
  int item;
  // The number of items in the list after the read: 11 for the short list, 26 for the long one.
  int items;
  // The send column's row 3 after the read. In the long list the code can differ from the item
  // index, as the 3k3 case shows with item 23 and code "008".
  std::string code;
};
// clang-format on

TEST(SettingsReaderVoltage, ListAndItemByRevisionAndPortState) {
  // clang-format off
  const std::vector<VoltageCase> cases = {
      {"4e closed switches to 26", "Rev 4e", false, false, " 120V", {}, 1, 26, "011"},
      {"5a closed", "Rev 5a", false, false, " 1050V", {}, 21, 26, "025"},
      {"4d closed switches to 11", "Rev 4d", true, false, " 1k1V", {}, 7, 11, "007"},
      {"4d closed unknown name", "Rev 4d", false, false, " 120V",
       {"Voltage selection out of range 120V setting value changed to 110Vac."}, 0, 11, "000"},
      {"4E is not extended", "Rev 4E", false, false, " 120V",
       {"Voltage selection out of range 120V setting value changed to 110Vac."}, 0, 11, "000"},
      {"empty value keeps the list", "Rev 4e", false, false, "",
       {"Voltage selection out of range  setting value changed to 110Vac."}, 0, 11, "000"},
      {"open, 4e file, short list", "Rev 4e", false, true, " 380V", {}, 1, 11, "001"},
      {"4e closed, the older name of 3k3", "Rev 4e", false, false, " 3k3V", {}, 23, 26, "008"},
      {"4d closed, the newer name of 3k3", "Rev 4d", true, false, " 3k3 / 110V", {}, 8, 11, "008"},
      {"open, short list, the newer name of 1k1", "Rev 4e", false, true, " 1100V", {}, 7, 11, "007"},
      {"open, long list, the older name of 1k1", "Rev 4d", true, true, " 1k1V", {}, 22, 26, "007"},
      // The ends of both lists.
      {"4d closed, first of the list", "Rev 4d", false, false, " 110V", {}, 0, 11, "000"},
      {"4d closed, last of the list", "Rev 4d", false, false, " 11kV", {}, 10, 11, "010"},
      {"4e closed, first of the list", "Rev 4e", false, false, " 110V", {}, 0, 26, "000"},
      {"4e closed, last of the list", "Rev 4e", false, false, " 11k / 110V", {}, 25, 26, "010"},
      {"open, 4e file, name not in short list", "Rev 4e", false, true, " 120V",
       {"Voltage selection out of range 120V setting value changed to 110Vac."}, 0, 11, "000"},
  };
  // clang-format on
  for (const VoltageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is written with the case's revision. With the port closed, "Rev 4e" or "Rev 5a"
    // gives the 26-item list; "Rev 4E", with its upper-case letter, and "Rev 4d" give the 11-item
    // list.
    ReaderWorld w(c.fileRevision);
    Lines file = w.Baseline();
    EditValue(file, "Voltage selection.... :", c.voltage);
    // The relay's state before the read: the extended flag, the combo box's list and the relay
    // revision text all follow startExtended.
    w.f1().Relay.ExtendedVoltSelEn = c.startExtended;
    wire::FillVoltageList(w.f1().SettingsPage().cbVSelector, c.startExtended);
    SetRelayRevision(w.f1(), c.startExtended ? "Rev 4e" : "Rev 4d");
    // With the port open, the read keeps the combo box's list. For example, " 380V" from a 4e file
    // gives item 1 of 11 and code "001".
    if (c.portOpen) w.Connect();
    Lines log = w.Read(file);
    // With the port closed, the log ends with the usual lines for the missing sections. Cutting
    // them off leaves the voltage lines, which are empty when the value is found.
    if (!c.portOpen)
      log.resize(log.size() - MissingSectionLines().size());
    else
      log.resize(std::min(log.size(), c.log.size()));
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(w.f1().SettingsPage().cbVSelector.ItemIndex(), c.item);
    EXPECT_EQ(w.f1().SettingsPage().cbVSelector.Items.Count(), c.items);
    EXPECT_EQ(w.SendCell(3), c.code);
    if (!c.portOpen) {
      // With the port closed, the revision box takes the revision read from the file.
      EXPECT_EQ(w.f1().ActualPage().mbSW_Rev.Text(), c.fileRevision);
    }
  }
}

}  // namespace

// Every value a log line quotes from a file is quoted by its beginning: a file whose every line
// runs on for thousands of digits or letters leaves a log of short lines, in site mode too.
TEST(SettingsReaderLog, LongValuesAreQuotedByTheirBeginning) {
  // Both with and without site mode, since some rows are read only in site mode. The three fillers
  // are digits, letters and spaces.
  for (bool siteMode : {false, true})
    for (char filler : {'5', 'x', ' '}) {
      SCOPED_TRACE(std::string(siteMode ? "site mode, " : "") + "filler '" + filler + "'");
      ReaderWorld w("Rev 4d");
      w.f1().SiteModeActive = siteMode;
      Lines lines = w.Baseline();
      // 5000 filler characters are appended to every line of the writer's file.
      for (std::string& l : lines) l += std::string(5000, filler);
      // Each log line must be at most 300 characters. A failing line is printed by its first 120
      // characters to keep the test output short.
      for (const std::string& l : w.Read(lines)) EXPECT_LE(l.size(), 300u) << l.substr(0, 120);
    }
}

// A line given twice within its section (an engineer appending a corrected line): the log names
// both lines and which one was read, and the editor keeps the first copy's value, as a section
// given twice is read from its first copy.
TEST(SettingsReaderSections, ALineTwiceIsLoggedAndReadFromItsFirstCopy) {
  // The label of the line to copy, the value written into the copy, and how to read its editor.
  struct Case {
    std::string label, copyValue;
    std::function<std::string(TForm1&)> value;
  };
  // Three kinds of row: a Settings row, an external module input and a statistics text field.
  const std::vector<Case> cases = {
      {"Max. load setting 01. :", " 70 %", [](TForm1& f) { return f.SettingsPage().seMLC.Text(); }},
      {"| Input 8       |", " 1500 mSec", [](TForm1& f) { return f.ExtModulePage().seDF_DelTime_8.Text(); }},
      {" Drive ID : ", "FAN_02", [](TForm1& f) { return f.StatisticsPage().ebDriveID.Text(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ReaderWorld w;
    const Lines file = w.Baseline();
    // A first read of the plain file sets the log length and the editor value that the doubled
    // file is compared against.
    const Lines plainLog = w.Read(file);
    const std::string before = c.value(w.f1());
    // The first line that holds the label is copied, with the copy's value changed.
    const auto at = std::find_if(file.begin(), file.end(),
                                 [&](const std::string& l) { return l.find(c.label) != std::string::npos; });
    ASSERT_NE(at, file.end());
    const int line = static_cast<int>(at - file.begin());
    Lines copy = {*at};
    EditValue(copy, c.label, c.copyValue);
    Lines doubled = file;
    // The copy goes in right after the original, so it is reported at line + 2 and the original at
    // line + 1, counting from 1.
    doubled.insert(doubled.begin() + line + 1, copy.front());
    const Lines log = w.Read(doubled);
    // The log names the label trimmed; for example, " Drive ID : " is named without its outer
    // spaces.
    const std::string told = "Line \"" + Trim(c.label) + "\" found more than once: the copy at line " +
                             std::to_string(line + 1) + " was read, the one at line " +
                             std::to_string(line + 2) + " was not.";
    // The line must occur exactly once and be the only line the copy adds.
    EXPECT_EQ(std::count(log.begin(), log.end(), told), 1);
    EXPECT_EQ(log.size(), plainLog.size() + 1);
    // The editor keeps the value the first read gave, so the copy was not read.
    EXPECT_EQ(c.value(w.f1()), before);
  }
}
