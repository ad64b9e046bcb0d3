// The Bluetooth and calibration rows and the header's identity rows: the log line each file edit
// gives, the editor it leaves, in and out of site mode; and the values' round trip through a
// saved file.
#include <gtest/gtest.h>

#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/SettingsPage.h"
#include "pages/StatisticsPage.h"
#include "reader/ReaderRowCases.h"
#include "reader/ReaderWorld.h"

using Lines = std::vector<std::string>;

namespace {

// Replaces `width` characters after the label on its first line.
void Put(Lines& lines, const std::string& label, const std::string& value, size_t width = 20) {
  // Only the first line that holds the label is changed, and then the function returns, so later
  // lines with the same label stay as saved. For example, Put(lines, "| Pin Code             |", "
  // abcd") writes "  abcd" and fourteen blanks into the twenty characters after the label.
  for (std::string& l : lines) {
    const size_t p = l.find(label);
    if (p == std::string::npos) continue;
    // The value is padded with blanks or cut to exactly width characters. A short value therefore
    // also blanks out whatever the saved value had in that field, and a value longer than width
    // loses its tail.
    std::string v = value;
    v.resize(width, ' ');
    // The count of replaced characters is capped at what the line holds after the label. A line
    // shorter than the field then grows to take the whole padded value, and nothing is replaced
    // past its end.
    l.replace(p + label.size(), std::min(width, l.size() - p - label.size()), v);
    return;
  }
  // A label that is on no line is a nonfatal failure. The case goes on and reads the file
  // unedited, so its later expectations report as well.
  ADD_FAILURE() << "no line with " << label;
}

// Every occurrence of the label is overwritten with the same number of '#' characters, so each
// line keeps its length and layout and only the label text is hidden. The cases that use this
// expect a "not found" line in the log.
void Drop(Lines& lines, const std::string& label) {
  for (std::string& l : lines)
    if (const size_t p = l.find(label); p != std::string::npos)
      l.replace(p, label.size(), std::string(label.size(), '#'));
}

// One case of the table test: a single edit of the baseline file, whether site mode is on while it
// is read, the log lines expected after the missing-section lines, and a reading of the editors
// compared with an expected string.
struct RowCase {
  const char* name;
  // Copied into the form's SiteModeActive before the read. The factor cases show a calibration row
  // being taken only when this is true.
  bool siteMode;
  std::function<void(Lines&)> edit;
  // Empty when the edit should log nothing beyond the missing-section lines.
  Lines log;
  // Several cases join more than one editor or grid cell with '/', so one string checks every copy
  // of a value across pages and records.
  std::function<std::string(TForm1&)> editor;
  std::string expected;
};

// Spin edits are compared by their text, so a case sees the value as it is shown, such as "48" for
// a file's "048" or "-7" for "-007".
std::string SpinText(const TSpinEdit& s) { return s.Text(); }

}  // namespace

// Turns a member path of the form into a lambda that returns that editor as a TCustomEdit, the
// shape each NumberEdges row's editor takes. The macro is undefined right after the table.
#define SE(n) [](TForm1& f) -> TCustomEdit& { return f.n; }
// clang-format off
const NumberEdges kCalibrationEdges[] = {
    {"| Current red           |", "Calibration I red out of range %s setting value changed to 100.", 80, 120, true, SE(CalibrationPage().seIr_CorrectFact), 100, 0, 0},
    {"| Current white         |", "Calibration I white out of range %s setting value changed to 100.", 80, 120, true, SE(CalibrationPage().seIw_CorrectFact), 100, 0, 0},
    {"| Current blue          |", "Calibration I blue out of range %s setting value changed to 100.", 80, 120, true, SE(CalibrationPage().seIb_CorrectFact), 100, 0, 0},
    {"| Voltage red           |", "Calibration V red out of range %s setting value changed to 100.", 90, 110, true, SE(CalibrationPage().seVredCorrectFact), 100, 0, 0},
    {"| Voltage white         |", "Calibration V white out of range %s setting value changed to 100.", 90, 110, true, SE(CalibrationPage().seVwhiteCorrectFact), 100, 0, 0},
    {"| Voltage blue          |", "Calibration V blue out of range %s setting value changed to 100.", 90, 110, true, SE(CalibrationPage().seVblueCorrectFact), 100, 0, 0},
    {"| Earth leakage         |", "Calibration earth leakage out of range %s setting value changed to 100.", 90, 120, true, SE(CalibrationPage().seEarthLeakCorrectFact), 100, 0, 0},
    {"| Frequency high limit  |", "Calibration frequency high limit out of range %s setting value changed to 65.", 40, 70, true, SE(CalibrationPage().seHighFreqLimit), 65, 0, 0},
    {"| Frequency low limit   |", "Calibration frequency low limit out of range %s setting value changed to 45.", 40, 70, true, SE(CalibrationPage().seLowFreqLimit), 45, 0, 0},
    {"| Temp 1 PT100          |", "Calibration temperature 1 PT100 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD1_PT100_Offset), 0, 0, 0},
    {"| Temp 1 PT1000         |", "Calibration temperature 1 PT1000 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD1_PT1000_Offset), 0, 0, 0},
    {"| Temp 2 PT100          |", "Calibration temperature 2 PT100 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD2_PT100_Offset), 0, 0, 0},
    {"| Temp 2 PT1000         |", "Calibration temperature 2 PT1000 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD2_PT1000_Offset), 0, 0, 0},
    {"| Temp 3 PT100          |", "Calibration temperature 3 PT100 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD3_PT100_Offset), 0, 0, 0},
    {"| Temp 3 PT1000         |", "Calibration temperature 3 PT1000 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD3_PT1000_Offset), 0, 0, 0},
    {"| Temp 4 PT100          |", "Calibration temperature 4 PT100 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD4_PT100_Offset), 0, 0, 0},
    {"| Temp 4 PT1000         |", "Calibration temperature 4 PT1000 out of range %s setting value changed to 0.", -20, 20, true, SE(CalibrationPage().seRTD4_PT1000_Offset), 0, 0, 0},
};
// clang-format on
#undef SE

// Each case, whether fixed or generated from a number row's edges, runs in a fresh world: one edit
// of the baseline file, one read, then the whole log and one editor reading are compared.
TEST(CalibrationRows, EachRowByItsRules) {
  // clang-format off
  const RowCase cases[] = {
      {"PIN of four letters", false, [](Lines& l) { Put(l, "| Pin Code             |", "  abcd"); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebPinCode.Text(); }, "abcd"},
      {"PIN of five characters", false, [](Lines& l) { Put(l, "| Pin Code             |", "  12345"); },
       {"Bluetooth Pin Code out of range 12345 setting value changed to 5860."},
       [](TForm1& f) { return f.StatisticsPage().ebPinCode.Text(); }, "5860"},
      {"PIN with a framing character", false, [](Lines& l) { Put(l, "| Pin Code             |", "  1#2"); },
       {"Bluetooth Pin Code out of range 1#2 setting value changed to 5860."},
       [](TForm1& f) { return f.StatisticsPage().ebPinCode.Text(); }, "5860"},
      {"PIN row missing", false, [](Lines& l) { Drop(l, "| Pin Code             |"); },
       {"Bluetooth Pin Code not found. Setting value changed to 5860."},
       [](TForm1& f) { return f.StatisticsPage().ebPinCode.Text(); }, "5860"},
      {"Bluetooth section missing", false, [](Lines& l) { Drop(l, "Bluetooth Settings"); },
       {"Bluetooth Settings not found."}, [](TForm1& f) { return f.StatisticsPage().ebPinCode.Text(); }, "5860"},
      {"factor outside site mode is passed over", false,
       [](Lines& l) { Put(l, "| Voltage red           |", "  108"); }, {},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seVredCorrectFact); }, "100"},
      {"factor in site mode", true, [](Lines& l) { Put(l, "| Voltage red           |", "  108"); }, {},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seVredCorrectFact); }, "108"},
      {"factor beyond its spin edit", true, [](Lines& l) { Put(l, "| Current blue          |", "  121"); },
       {"Calibration I blue out of range 121 setting value changed to 100."},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seIb_CorrectFact); }, "100"},
      {"factor missing in site mode", true, [](Lines& l) { Drop(l, "| Earth leakage         |"); },
       {"Calibration earth leakage not found. Setting value changed to 100."},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seEarthLeakCorrectFact); }, "100"},
      {"supply 60", false, [](Lines& l) { Put(l, "| Supply frequency      |", "  60 Hz"); }, {},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbFreqSelector.ItemIndex()) + "/" +
                              std::to_string(f.SettingsPage().cbSetFreqSelector.ItemIndex()); }, "1/1"},
      {"supply 55", false, [](Lines& l) { Put(l, "| Supply frequency      |", "  55 Hz"); },
       {"Calibration frequency selection out of range 55 setting value changed to 50."},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbFreqSelector.ItemIndex()); }, "0"},
      {"supply with a sign", false, [](Lines& l) { Put(l, "| Supply frequency      |", "  -60 Hz"); },
       {"Calibration frequency selection out of range -60 Hz setting value changed to 50."},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbFreqSelector.ItemIndex()); }, "0"},
      {"high limit", false, [](Lines& l) { Put(l, "| Frequency high limit  |", "  62 Hz"); }, {},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seHighFreqLimit) + "/" + SpinText(f.SettingsPage().seSetHighFreqLimit); }, "62/62"},
      {"low limit of three digits", false, [](Lines& l) { Put(l, "| Frequency low limit   |", "  145 Hz"); },
       {"Calibration frequency low limit out of range 145 setting value changed to 45."},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seLowFreqLimit); }, "45"},
      {"low limit with a leading zero", false, [](Lines& l) { Put(l, "| Frequency low limit   |", "  048 Hz"); }, {},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seLowFreqLimit); }, "48"},
      {"negative offset", true, [](Lines& l) { Put(l, "| Temp 2 PT1000         |", "  -007"); }, {},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seRTD2_PT1000_Offset); }, "-7"},
      {"offset with minus inside", true, [](Lines& l) { Put(l, "| Temp 3 PT100          |", "  1-2"); },
       {"Calibration temperature 3 PT100 out of range 1-2 setting value changed to 0."},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seRTD3_PT100_Offset); }, "0"},
      {"offset missing", true, [](Lines& l) { Drop(l, "| Temp 4 PT1000         |"); },
       {"Calibration temperature 4 PT1000 not found. Setting value changed to 0."},
       [](TForm1& f) { return SpinText(f.CalibrationPage().seRTD4_PT1000_Offset); }, "0"},
      {"serial number outside site mode", false, [](Lines& l) { Put(l, " Serial Number : ", "00099999", 15); }, {},
       [](TForm1& f) { return f.CalibrationPage().ebSerialNumber.Text(); }, "00000000"},
      {"serial number in site mode", true, [](Lines& l) { Put(l, " Serial Number : ", "00099999", 15); }, {},
       [](TForm1& f) { return f.CalibrationPage().ebSerialNumber.Text() + "/" + f.ActualPage().mbSerialNum.Text(); }, "00099999/00099999"},
      {"serial number with a sign", true, [](Lines& l) { Put(l, " Serial Number : ", "-0099999", 15); },
       {"Serial number out of range -0099999 setting value changed to 00000000."},
       [](TForm1& f) { return f.CalibrationPage().ebSerialNumber.Text(); }, "00000000"},
      {"serial number missing", true, [](Lines& l) { Drop(l, " Serial Number : "); },
       {"Serial number not found. Setting value changed to 00000000."},
       [](TForm1& f) { return f.CalibrationPage().ebSerialNumber.Text(); }, "00000000"},
      {"model 100", true, [](Lines& l) { Put(l, " Model : ", "100", 10); }, {},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbRelayModel.ItemIndex()) + "/" + f.ActualPage().mbRelModel.Text(); }, "3/100"},
      {"model 20", true, [](Lines& l) { Put(l, " Model : ", "20", 10); },
       {"Relay model out of range 20 setting value changed to 5."},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbRelayModel.ItemIndex()); }, "0"},
      {"drive ID of nine characters", false, [](Lines& l) { Put(l, " Drive ID : ", "ABCDEFGHI", 15); },
       {"Drive ID has illegal length > 8 ABCDEFGHI setting value changed to DRIVE_ID."},
       [](TForm1& f) { return f.StatisticsPage().ebDriveID.Text() + "/" + f.ActualPage().mbDriveID.Text(); }, "DRIVE_ID/DRIVE_ID"},
      {"drive ID with a framing character", false, [](Lines& l) { Put(l, " Drive ID : ", "P*7", 15); },
       {"Drive ID has illegal character (! # * ?) P*7 setting value changed to DRIVE_ID."},
       [](TForm1& f) { return f.StatisticsPage().ebDriveID.Text(); }, "DRIVE_ID"},
      {"description", false, [](Lines& l) { Put(l, " Drive Description : ", "Fan 3", 25); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebUserName.Text(); }, "Fan 3"},
      {"description of 15 characters holding #", false,
       [](Lines& l) { Put(l, " Drive Description : ", "Pump #3 station", 25); },
       {"Drive description has illegal character (! # * ?) Pump #3 station setting value changed to DRIVE_DESC."},
       [](TForm1& f) { return f.StatisticsPage().ebUserName.Text() + "/" + f.ActualPage().mbUserName.Text(); }, "DRIVE_DESC/DRIVE_DESC"},
      // Empty, as the boxes start and as a file saved from them holds it.
      {"empty drive ID", false, [](Lines& l) { Put(l, " Drive ID : ", "", 15); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebDriveID.Text() + "/" + f.ActualPage().mbDriveID.Text() + "/" +
                              FormVariableTable->Grid(wire::RecordId::Desc).Cell(2, 2) + "/"; }, "//        /"},
      {"empty description", false, [](Lines& l) { Put(l, " Drive Description : ", "", 25); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebUserName.Text() + "/" + FormVariableTable->Grid(wire::RecordId::Desc).Cell(2, 1); },
       "/                    "},
      {"empty PIN", false, [](Lines& l) { Put(l, "| Pin Code             |", ""); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebPinCode.Text() + "/" + FormVariableTable->Grid(wire::RecordId::Bluetooth).Cell(2, 1); },
       "/    "},
      // The edges of the lengths and lists.
      {"PIN of one character", false, [](Lines& l) { Put(l, "| Pin Code             |", "  7"); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebPinCode.Text(); }, "7"},
      {"supply 50", false, [](Lines& l) { Put(l, "| Supply frequency      |", "  50 Hz"); }, {},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbFreqSelector.ItemIndex()); }, "0"},
      {"supply 49", false, [](Lines& l) { Put(l, "| Supply frequency      |", "  49 Hz"); },
       {"Calibration frequency selection out of range 49 setting value changed to 50."},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbFreqSelector.ItemIndex()); }, "0"},
      {"supply 61", false, [](Lines& l) { Put(l, "| Supply frequency      |", "  61 Hz"); },
       {"Calibration frequency selection out of range 61 setting value changed to 50."},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbFreqSelector.ItemIndex()); }, "0"},
      {"serial number of one digit", true, [](Lines& l) { Put(l, " Serial Number : ", "7", 15); }, {},
       [](TForm1& f) { return f.CalibrationPage().ebSerialNumber.Text(); }, "7"},
      {"serial number of eight digits", true, [](Lines& l) { Put(l, " Serial Number : ", "12345678", 15); }, {},
       [](TForm1& f) { return f.CalibrationPage().ebSerialNumber.Text(); }, "12345678"},
      {"serial number of nine digits", true, [](Lines& l) { Put(l, " Serial Number : ", "123456789", 15); },
       {"Serial number out of range 123456789 setting value changed to 00000000."},
       [](TForm1& f) { return f.CalibrationPage().ebSerialNumber.Text(); }, "00000000"},
      {"model 5, the first", true, [](Lines& l) { Put(l, " Model : ", "5", 10); }, {},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbRelayModel.ItemIndex()) + "/" + f.ActualPage().mbRelModel.Text(); }, "0/005"},
      {"model 300, the last", true, [](Lines& l) { Put(l, " Model : ", "300", 10); }, {},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbRelayModel.ItemIndex()) + "/" + f.ActualPage().mbRelModel.Text(); }, "4/300"},
      {"model 4", true, [](Lines& l) { Put(l, " Model : ", "4", 10); },
       {"Relay model out of range 4 setting value changed to 5."},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbRelayModel.ItemIndex()); }, "0"},
      {"model 301", true, [](Lines& l) { Put(l, " Model : ", "301", 10); },
       {"Relay model out of range 301 setting value changed to 5."},
       [](TForm1& f) { return std::to_string(f.CalibrationPage().cbRelayModel.ItemIndex()); }, "0"},
      {"drive ID of one character", false, [](Lines& l) { Put(l, " Drive ID : ", "P", 15); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebDriveID.Text() + "/" + f.ActualPage().mbDriveID.Text(); }, "P/P"},
      {"drive ID of eight characters", false, [](Lines& l) { Put(l, " Drive ID : ", "ABCDEFGH", 15); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebDriveID.Text() + "/" + f.ActualPage().mbDriveID.Text(); }, "ABCDEFGH/ABCDEFGH"},
      {"description of twenty characters", false,
       [](Lines& l) { Put(l, " Drive Description : ", "ABCDEFGHIJ KLMNOPQRS", 25); }, {},
       [](TForm1& f) { return f.StatisticsPage().ebUserName.Text() + "/" + f.ActualPage().mbUserName.Text(); },
       "ABCDEFGHIJ KLMNOPQRS/ABCDEFGHIJ KLMNOPQRS"},
      {"description of twenty-one characters", false,
       [](Lines& l) { Put(l, " Drive Description : ", "ABCDEFGHIJ KLMNOPQRST", 25); },
       {"Drive description has illegal length > 20 ABCDEFGHIJ KLMNOPQRST setting value changed to DRIVE_DESC."},
       [](TForm1& f) { return f.StatisticsPage().ebUserName.Text(); }, "DRIVE_DESC"},
  };
  // clang-format on
  // The number rows' edges, in site mode where a row is read only there.
  std::vector<RowCase> all(std::begin(cases), std::end(cases));
  // The row index that the edge generator passes is ignored. Each edge value is written after the
  // row's label with two leading blanks and Put's default width of twenty, the same shape as the
  // fixed cases' "  108".
  const EdgeWriter write = [](const char* label, int, const std::string& text) {
    return [label = std::string(label), text](Lines& l) { Put(l, label, "  " + text); };
  };
  // Every generated case is read in site mode, because outside it a calibration factor is passed
  // over and its edges would show nothing. The generator's name, edit, log, editor and expected
  // string are copied unchanged.
  for (const NumberEdges& e : kCalibrationEdges)
    for (ReaderRowCase& c : EdgeCases(e, write))
      all.push_back({c.name, true, c.edit, c.log, c.editor, c.expected});
  for (const RowCase& c : all) {
    // The case name labels every failure reported inside this iteration.
    SCOPED_TRACE(c.name);
    // A new ReaderWorld per case, so no editor value or log line carries over from the case
    // before.
    ReaderWorld w;
    // Set before the baseline is taken, so both the saving and the read run in the case's mode.
    w.f1().SiteModeActive = c.siteMode;
    Lines file = w.Baseline();
    // The edit changes one row or hides one label; the rest of the baseline stays as the world
    // saved it.
    c.edit(file);
    // The log is compared whole: first the lines reported for sections this baseline lacks, then
    // the case's own lines in order. An extra, missing or reordered line fails the case.
    Lines expected = MissingSectionLines();  // the sections before these come first
    expected.insert(expected.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(w.Read(file), expected);
    EXPECT_EQ(c.editor(w.f1()), c.expected);
  }
}

// Saved and opened in site mode: the calibration, Bluetooth and identity values come back.
TEST(CalibrationRows, SiteModeRoundTrip) {
  // Site mode is switched on before the edits and the save. This matches the reading world below,
  // where calibration rows are read only in site mode.
  ReaderWorld w;
  TForm1& f = w.f1();
  f.SiteModeActive = true;
  f.CalibrationPage().seVredCorrectFact.UserType("107");
  f.CalibrationPage().seIw_CorrectFact.UserType("84");
  f.CalibrationPage().seRTD2_PT100_Offset.SetValue(
      -12);  // two characters can be typed; the arrows reach -12
  // Item 1 of the supply-frequency list. The table cases show item 1 being read from "60 Hz" and
  // copied to the settings page's selector.
  f.CalibrationPage().cbFreqSelector.UserPick(1);
  f.CalibrationPage().seLowFreqLimit.UserType("41");
  // Three characters, one of them a letter. The Bluetooth record checked below holds it padded
  // with a blank to four characters.
  f.StatisticsPage().ebPinCode.UserType("9A1");
  // Five digits are typed. The editor reads back as eight digits, "00040751", with leading zeros,
  // and the identity record holds the same.
  f.CalibrationPage().ebSerialNumber.UserType("40751");
  f.CalibrationPage().cbRelayModel.UserPick(4);
  // SaveFile writes the settings file and gives back its path. The second world reads the file's
  // lines, not this world's state.
  const std::string path = w.SaveFile();

  // The saved file is loaded back as a list of lines, the form that Read takes.
  TStringList saved;
  saved.LoadFromFile(path);
  const Lines file = saved.Lines();

  // A separate world with its own form, so every value checked below can only have come from the
  // saved file.
  ReaderWorld other;
  TForm1& g = other.f1();
  g.SiteModeActive = true;
  const Lines log = other.Read(file);
  // Only the missing-section lines are logged: no saved value is refused or replaced on the way
  // back.
  EXPECT_EQ(log, MissingSectionLines());
  EXPECT_EQ(g.CalibrationPage().seVredCorrectFact.Value(), 107);
  EXPECT_EQ(g.CalibrationPage().seIw_CorrectFact.Value(), 84);
  EXPECT_EQ(g.CalibrationPage().seRTD2_PT100_Offset.Value(), -12);
  EXPECT_EQ(g.CalibrationPage().cbFreqSelector.ItemIndex(), 1);
  EXPECT_EQ(g.CalibrationPage().seLowFreqLimit.Value(), 41);
  EXPECT_EQ(g.StatisticsPage().ebPinCode.Text(), "9A1");
  EXPECT_EQ(g.CalibrationPage().ebSerialNumber.Text(), "00040751");
  EXPECT_EQ(g.CalibrationPage().cbRelayModel.ItemIndex(), 4);
  // The calibration record's send column holds the offset -12 at row 13 as a sign and three
  // digits.
  EXPECT_EQ(FormVariableTable->Grid(wire::RecordId::Calibration).Cell(2, 13), "-012");
  // The three-character PIN is padded with a blank to the record's four characters.
  EXPECT_EQ(FormVariableTable->Grid(wire::RecordId::Bluetooth).Cell(2, 1), "9A1 ");
  EXPECT_EQ(FormVariableTable->Grid(wire::RecordId::Identity).Cell(2, 2), "00040751");
}
