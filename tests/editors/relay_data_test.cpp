// The clock, statistics, description, Bluetooth, identity and calibration editors: what each
// user action leaves in the send column, what each record's answer (written out by hand) loads,
// the clock's day bounds, and the calibration file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editors/SettingsEditors.h"
#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "support/EditorWorld.h"
#include "support/RangeEdges.h"

using wire::RecordId;

namespace {

// One user action on an editor and the text it must leave in column 2, the send column, at the
// given row of the given record's grid.
struct ChangeCase {
  const char* what;
  std::function<void(TForm1&)> act;
  RecordId grid;
  int row;
  const char* cell;
};

// Reads a cell from the grid in the global FormVariableTable. Column 1 is the received column and
// column 2 the send column.
std::string Cell(RecordId grid, int col, int row) {
  return FormVariableTable->Grid(grid).Cell(col, row);
}

}  // namespace

// Worked cases from the table: typing 7 in a counter stores "00007", five digits, and typing "1x2"
// keeps the 1 and the 2 as "00012". A serial number of 40751 is stored as "00040751", and an
// offset of -5 as "-005", a sign and three digits. Text fields are padded with blanks to their
// width (drive ID 8, description 20, PIN 4) and lose '#', '?', '*' and '!'.
TEST(RelayDataEditors, ActionsWriteTheirCell) {
  // Single-letter aliases for the five records keep each case on its own line.
  const auto T = RecordId::Statistics, U = RecordId::Desc, J = RecordId::Bluetooth,
             C = RecordId::Calibration, I = RecordId::Identity;
  // clang-format off
  const ChangeCase cases[] = {
      {"counter", [](TForm1& f) { f.StatisticsPage().ebTripCntr.UserType("7"); }, T, 2, "00007"},
      {"counter at its top", [](TForm1& f) { f.StatisticsPage().ebPwrConsume.UserType("65535"); }, T, 15, "65535"},
      {"counter keeps digits only", [](TForm1& f) { f.StatisticsPage().ebFL_RunHrCntr.UserType("1x2"); }, T, 17, "00012"},
      {"pasted non-digit stores nothing", [](TForm1& f) { f.StatisticsPage().ebStartUpCntr.SetText("12a"); }, T, 1, "00000"},
      {"drive ID padded", [](TForm1& f) { f.StatisticsPage().ebDriveID.UserType("PUMP1"); }, U, 2, "PUMP1   "},
      // Each text typed to its field's whole width on the wire: the box takes every character.
      {"drive ID typed to its width", [](TForm1& f) { f.StatisticsPage().ebDriveID.UserType("PUMP_007"); }, U, 2, "PUMP_007"},
      {"description typed to its width", [](TForm1& f) { f.StatisticsPage().ebUserName.UserType("PUMP STATION NORTH 7"); }, U, 1,
       "PUMP STATION NORTH 7"},
      {"PIN typed to its width", [](TForm1& f) { f.StatisticsPage().ebPinCode.UserType("9876"); }, J, 1, "9876"},
      {"serial number typed to its width", [](TForm1& f) { f.CalibrationPage().ebSerialNumber.UserType("40751234"); }, I, 2,
       "40751234"},
      {"drive ID emptied", [](TForm1& f) { f.StatisticsPage().ebDriveID.UserType("P"), f.StatisticsPage().ebDriveID.UserType(""); }, U, 2, "        "},
      {"description typed framing chars dropped", [](TForm1& f) { f.StatisticsPage().ebUserName.UserType("A#B?C"); }, U, 1,
       "ABC                 "},
      {"description set in code cut to 20", [](TForm1& f) { f.StatisticsPage().ebUserName.SetText("123456789012345678901234"); },
       U, 1, "12345678901234567890"},
      {"pasted framing chars taken out", [](TForm1& f) { f.StatisticsPage().ebDriveID.SetText("*P!7"); }, U, 2, "P7      "},
      {"PIN padded", [](TForm1& f) { f.StatisticsPage().ebPinCode.UserType("12"); }, J, 1, "12  "},
      {"PIN framing char dropped", [](TForm1& f) { f.StatisticsPage().ebPinCode.UserType("1#2"); }, J, 1, "12  "},
      {"serial number eight digits", [](TForm1& f) { f.CalibrationPage().ebSerialNumber.UserType("40751"); }, I, 2, "00040751"},
      {"serial number with a letter stores nothing", [](TForm1& f) { f.CalibrationPage().ebSerialNumber.SetText("4a"); }, I, 2,
       "00000000"},
      {"model", [](TForm1& f) { f.CalibrationPage().cbRelayModel.UserPick(3); }, I, 1, "003"},
      {"voltage factor", [](TForm1& f) { f.CalibrationPage().seVredCorrectFact.UserType("105"); }, C, 1, "105"},
      {"current factor", [](TForm1& f) { f.CalibrationPage().seIb_CorrectFact.UserType("85"); }, C, 6, "085"},
      {"negative offset", [](TForm1& f) { f.CalibrationPage().seRTD3_PT1000_Offset.UserType("-5"); }, C, 16, "-005"},
  };
  // clang-format on
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world per case means each action starts from the same cells; the cases that store
    // nothing expect those starting zeros to stay.
    EditorWorld world(false);
    c.act(*Form1);
    EXPECT_EQ(Cell(c.grid, 2, c.row), c.cell);
  }
}

// Typing the calibration page's high frequency limit stores "058" in calibration row 8 and shows
// the value, unpadded, in the Settings page's box.
TEST(RelayDataEditors, FrequencyLimitMirrorsToTheSettingsPage) {
  EditorWorld world(false);
  TForm1& f = *Form1;
  f.CalibrationPage().seHighFreqLimit.UserType("58");
  EXPECT_EQ(Cell(RecordId::Calibration, 2, 8), "058");
  EXPECT_EQ(f.SettingsPage().seSetHighFreqLimit.Text(), "58");
}

// The Calibration page's spin edits at both ends of their ranges and one step past each. An
// offset takes two typed characters, so -20 is reached by the arrows.
// clang-format off
const RangeCase kCalibrationRanges[] = {
  {&ControlAt<&TCalibrationPage::seVredCorrectFact>,      90, 110, 1, RecordId::Calibration, 1,  3},
  {&ControlAt<&TCalibrationPage::seVwhiteCorrectFact>,    90, 110, 1, RecordId::Calibration, 2,  3},
  {&ControlAt<&TCalibrationPage::seVblueCorrectFact>,     90, 110, 1, RecordId::Calibration, 3,  3},
  {&ControlAt<&TCalibrationPage::seIr_CorrectFact>,       80, 120, 1, RecordId::Calibration, 4,  3},
  {&ControlAt<&TCalibrationPage::seIw_CorrectFact>,       80, 120, 1, RecordId::Calibration, 5,  3},
  {&ControlAt<&TCalibrationPage::seIb_CorrectFact>,       80, 120, 1, RecordId::Calibration, 6,  3},
  {&ControlAt<&TCalibrationPage::seEarthLeakCorrectFact>, 90, 120, 1, RecordId::Calibration, 7,  3},
  {&ControlAt<&TCalibrationPage::seHighFreqLimit>,        40,  70, 1, RecordId::Calibration, 8,  3},
  {&ControlAt<&TCalibrationPage::seLowFreqLimit>,         40,  70, 1, RecordId::Calibration, 9,  3},
  {&ControlAt<&TCalibrationPage::seRTD1_PT100_Offset>,   -20,  20, 1, RecordId::Calibration, 11, 3, 0, true},
  {&ControlAt<&TCalibrationPage::seRTD1_PT1000_Offset>,  -20,  20, 1, RecordId::Calibration, 12, 3, 0, true},
  {&ControlAt<&TCalibrationPage::seRTD2_PT100_Offset>,   -20,  20, 1, RecordId::Calibration, 13, 3, 0, true},
  {&ControlAt<&TCalibrationPage::seRTD2_PT1000_Offset>,  -20,  20, 1, RecordId::Calibration, 14, 3, 0, true},
  {&ControlAt<&TCalibrationPage::seRTD3_PT100_Offset>,   -20,  20, 1, RecordId::Calibration, 15, 3, 0, true},
  {&ControlAt<&TCalibrationPage::seRTD3_PT1000_Offset>,  -20,  20, 1, RecordId::Calibration, 16, 3, 0, true},
  {&ControlAt<&TCalibrationPage::seRTD4_PT100_Offset>,   -20,  20, 1, RecordId::Calibration, 17, 3, 0, true},
  {&ControlAt<&TCalibrationPage::seRTD4_PT1000_Offset>,  -20,  20, 1, RecordId::Calibration, 18, 3, 0, true},
};
// clang-format on

TEST(RelayDataEditors, CalibrationRangesHoldAtTheirEnds) { CheckRanges(kCalibrationRanges); }

// A counter box is checked as it is left. 70000 lies above 0..65535 and empty text is no number,
// so each gives one message box; 65535, the top of the range, gives none.
TEST(RelayDataEditors, CounterExitChecks) {
  struct Case {
    const char* text;
    const char* box;  // "" for none
  } cases[] = {{"70000", "Value is out of range !\rRange = 0 to 65535"},
               {"", "Please enter only digits !"},
               {"65535", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EditorWorld world(false);
    TForm1& f = *Form1;
    f.StatisticsPage().ebPwrConsume.UserType(c.text);
    // Calls the exit check for that box directly, after the typed text has been taken in.
    editors::settings::SettingExit(f, f.StatisticsPage().ebPwrConsume);
    // An empty expected text, tested by its first character, means no box may appear.
    if (*c.box) {
      ASSERT_EQ(world.hb.boxes.size(), 1u);
      EXPECT_EQ(world.hb.boxes[0].text, c.box);
    } else {
      EXPECT_TRUE(world.hb.boxes.empty());
    }
  }
}

// ---- Record answers, written by hand ----

struct RecordLoad : ::testing::Test {
  // Members initialise in declaration order, so the world is built before f and f2 take references
  // to its form and its link.
  EditorWorld w{false};
  TForm1& f = w.f1();
  RelayLink& f2 = w.f2();
};

// The answer holds model 002, serial 00001234 and revision 3b. The model selects item 2, and the
// serial keeps its leading zeros in both the editor and the Actual page. The revision lands in row
// 3 of the received column.
TEST_F(RecordLoad, IdentityReadLoadsModelAndSerialWithLeadingZeros) {
  f.Relay.UploadDevID = true;
  ASSERT_EQ(f2.PackRelayIDData("*I002000012343b#"), 1);
  EXPECT_EQ(f.CalibrationPage().cbRelayModel.ItemIndex(), 2);
  EXPECT_EQ(f.CalibrationPage().ebSerialNumber.Text(), "00001234");
  EXPECT_EQ(f.ActualPage().mbSerialNum.Text(), "00001234");
  EXPECT_EQ(Cell(RecordId::Identity, 1, 3), "3b");
  EXPECT_EQ(Cell(RecordId::Identity, 2, 2), "00001234");
  // The same answer with the revision's two characters swapped is refused with 0.
  EXPECT_EQ(f2.PackRelayIDData("*I00200001234b3#"), 0);  // position 14 must be a digit
}

// A garbled serial number in the echo of an identity write is refused and reaches neither the
// editor nor the send column, so the repeated write sends the number the user gave.
TEST_F(RecordLoad, IdentityWriteRefusesAGarbledEchoBeforeLoading) {
  // The user's model and serial come first, so the send column holds "002" and "01234567" before
  // the echo arrives.
  f.CalibrationPage().cbRelayModel.UserPick(2);
  f.CalibrationPage().ebSerialNumber.UserType("1234567");
  // With DownloadRelayID raised, the next answer is taken as a write's echo and compared with what
  // was sent.
  f.Relay.DownloadRelayID = true;
  // This echo carries model 003 and serial 01294567, and neither matches the send column.
  EXPECT_EQ(f2.PackRelayIDData("*I003012945673b#"), 0);
  EXPECT_EQ(f.CalibrationPage().ebSerialNumber.Text(), "1234567");
  EXPECT_EQ(f.CalibrationPage().cbRelayModel.ItemIndex(), 2);
  EXPECT_EQ(Cell(RecordId::Identity, 2, 2), "01234567");
  EXPECT_EQ(Cell(RecordId::Identity, 2, 1), "002");
  EXPECT_EQ(f2.PackRelayIDData("*I002012345674c#"), 1);  // the revision is not compared
  // After the matching echo, the editor shows the eight-digit form of the serial rather than the
  // seven digits typed.
  EXPECT_EQ(f.CalibrationPage().ebSerialNumber.Text(), "01234567");
}

TEST_F(RecordLoad, ClockLoadsItsEditorsOnlyWhileItsPageIsHidden) {
  // Both passes share one fixture, so seYear is reset to 2010 each time to show whether the answer
  // reached it.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    f.PageControl1.SetActivePage(shown ? &f.tsRealTimeClock : &f.tsActual);
    f.ClockPage().seYear.SetValue(2010);
    // Year 024, month 001, day 031, hour 023, minute 059 and second 058, three digits each after
    // "*R".
    ASSERT_EQ(f2.PackRTCData("*R024001031023059058#"), 1);
    // While the clock page is shown, its editors keep what they hold; the Actual page's date and
    // time boxes follow the answer either way.
    EXPECT_EQ(f.ClockPage().seYear.Value(), shown ? 2010 : 2024);
    if (!shown) {
      EXPECT_EQ(f.ClockPage().seMonth.Value(), 1);
      EXPECT_EQ(f.ClockPage().seDate.Value(), 31);
      EXPECT_EQ(f.ClockPage().seHour.Value(), 23);
      EXPECT_EQ(f.ClockPage().seMinute.Value(), 59);
    }
    EXPECT_EQ(f.ActualPage().mbDate.Text(), "2024/01/31");
    EXPECT_EQ(f.ActualPage().mbTime.Text(), "23h59m58s");
  }
  // An 'x' as the last digit of the seconds refuses the whole answer.
  EXPECT_EQ(f2.PackRTCData("*R02400103102305905x#"), 0);
}

// Counters 1..4, thermal capacity bands 5..14, counters 15..17, start-up time 18..22, hours 23.
const std::string kStats = std::string("*T") + "00012" + "00003" + "01000" + "02000" +
                           "001002003004005006007008009010" + "00100" + "00200" + "00300" +
                           "023012031009005" + "04321" + "#";

TEST_F(RecordLoad, StatisticsLoadWhileTheirPageIsHidden) {
  // 88 = 2 for "*T", plus 4 counters × 5, 10 bands × 3, 3 counters × 5, 5 start-up parts × 3, 5
  // hour digits and 1 for '#'.
  ASSERT_EQ(kStats.size(), 88u);
  ASSERT_EQ(f2.PackStatisticalData(kStats), 1);
  // Leading zeros are dropped in the editors: "00012" shows as 12.
  EXPECT_EQ(f.StatisticsPage().ebStartUpCntr.Text(), "12");
  EXPECT_EQ(f.StatisticsPage().ebTripCntr.Text(), "3");
  EXPECT_EQ(f.StatisticsPage().ebMotorRunHrCntr.Text(), "1000");
  EXPECT_EQ(f.StatisticsPage().ebRelayRunHrCntr.Text(), "2000");
  EXPECT_EQ(f.StatisticsPage().ebPwrConsume.Text(), "100");
  EXPECT_EQ(f.StatisticsPage().ebRealPwrConsume.Text(), "200");
  EXPECT_EQ(f.StatisticsPage().ebFL_RunHrCntr.Text(), "300");
  // The bands fill the starter page's grid in reverse order: band 1 (001) lands in row 9 and band
  // 10 (010) in row 0.
  EXPECT_EQ(f.StarterPage().sgStartup_TC_Req.Cell(1, 9), "1");
  EXPECT_EQ(f.StarterPage().sgStartup_TC_Req.Cell(1, 0), "10");
  // "023012031009005" reads as 2023/12/31 at 09:05, with four blanks between the date and the
  // time.
  EXPECT_EQ(f.StatisticsPage().mbStartUpTime.Text(), "2023/12/31    09:05");
  EXPECT_EQ(f.StatisticsPage().mbRunHrCntr.Text(), "4321");
  // The send column takes the answer's text as it stands, leading zeros included.
  EXPECT_EQ(Cell(RecordId::Statistics, 2, 17), "00300");
}

TEST_F(RecordLoad, StatisticsPollLeavesTheShownPageAlone) {
  // With the statistics page shown, the poll fills the received column but leaves the editors and
  // the send column alone.
  f.PageControl1.SetActivePage(&f.tsStatistics);
  f.StatisticsPage().ebTripCntr.UserType("9");
  ASSERT_EQ(f2.PackStatisticalData(kStats), 1);
  EXPECT_EQ(f.StatisticsPage().ebTripCntr.Text(), "9");
  // The user's 9 stays in the send column as "00009", while the received column takes the answer's
  // "00003".
  EXPECT_EQ(Cell(RecordId::Statistics, 2, 2), "00009");
  EXPECT_EQ(Cell(RecordId::Statistics, 1, 2), "00003");
}

// The send column is set to kStats' values in the seven written rows, counters 1..4 and 15..17, so
// only those rows can make an echo differ.
TEST_F(RecordLoad, StatisticsEchoComparesTheWrittenRowsOnly) {
  f.PageControl1.SetActivePage(&f.tsStatistics);
  const char* counters[] = {"00012", "00003", "01000", "02000"};
  for (int i = 0; i < 4; ++i)
    FormVariableTable->Grid(RecordId::Statistics).SetCell(2, i + 1, counters[i]);
  // row − 14 gives 1, 2 and 3, so rows 15..17 hold "00100", "00200" and "00300", as kStats carries
  // them.
  for (int row : {15, 16, 17})
    FormVariableTable->Grid(RecordId::Statistics)
        .SetCell(2, row, "00" + std::to_string(row - 14) + "00");
  // DownloadStat makes the following answers count as a statistics write's echo.
  f.Relay.DownloadStat = true;
  std::string other = kStats;
  // Offset 22 = 2 + 4 × 5 is the first thermal band, and offset 67 = 22 + 30 + 15 is the start-up
  // year. Neither row is written, so this echo still matches.
  other.replace(22, 3, "099");  // a band and the start-up time differ
  other.replace(67, 3, "024");
  EXPECT_EQ(f2.PackStatisticalData(other), 1);
  std::string wrong = kStats;
  // Offset 7 = 2 + 5 is the second counter, a written row, so this echo is refused.
  wrong.replace(7, 5, "00004");  // the trip counter differs
  EXPECT_EQ(f2.PackStatisticalData(wrong), 0);
}

TEST_F(RecordLoad, CalibrationReadLoadsEveryEditorAndMirrorsTheFrequency) {
  f.Relay.UploadCalibration = true;
  const std::string answer = std::string("*C") + "120" + "095" + "100" + "081" + "100" + "119" +
                             "100" + "058" + "042" + "001" + "251" + "005" + "000" + "000" + "000" +
                             "000" + "236" + "020" + "#";
  // 57 = 2 for "*C", plus 18 fields × 3 digits and 1 for '#'.
  ASSERT_EQ(answer.size(), 57u);
  ASSERT_EQ(f2.PackCalibrationData(answer), 1);
  // Beyond its 90..110, as the relay holds it: the send column keeps it and the box is marked.
  EXPECT_EQ(f.CalibrationPage().seVredCorrectFact.Value(), 120);
  EXPECT_EQ(f.CalibrationPage().seVredCorrectFact.Color(), editors::settings::kBeyondRangeColor);
  EXPECT_EQ(f.CalibrationPage().seVwhiteCorrectFact.Color(), clDefault);
  EXPECT_EQ(f.CalibrationPage().seVwhiteCorrectFact.Value(), 95);
  EXPECT_EQ(f.CalibrationPage().seIr_CorrectFact.Value(), 81);
  EXPECT_EQ(f.CalibrationPage().seIb_CorrectFact.Value(), 119);
  // Rows 11..18 are offsets carried as a byte: 251 reads as −5 (251 − 256) and 236 as −20. Row
  // 10's "001" is the frequency code, which selects item 1 on the Settings page and "60Hz" on the
  // Actual page.
  EXPECT_EQ(f.CalibrationPage().seRTD1_PT100_Offset.Value(), -5);
  EXPECT_EQ(f.CalibrationPage().seRTD1_PT1000_Offset.Value(), 5);
  EXPECT_EQ(f.CalibrationPage().seRTD4_PT100_Offset.Value(), -20);
  // Row 8's "058" is mirrored into the Settings page's high frequency limit.
  EXPECT_EQ(f.SettingsPage().seSetHighFreqLimit.Value(), 58);
  EXPECT_EQ(f.SettingsPage().cbSetFreqSelector.ItemIndex(), 1);
  EXPECT_EQ(f.ActualPage().mbFreqSelector.Text(), "60Hz");
  EXPECT_EQ(Cell(RecordId::Calibration, 2, 1), "120");  // the relay's text, not the limit
  EXPECT_EQ(Cell(RecordId::Calibration, 2, 11), "-005");
}

// The supply frequency code of a calibration answer as the two read-only boxes show it.
TEST_F(RecordLoad, FrequencyCodeShowsItsSupplyOrUnknown) {
  f.Relay.UploadCalibration = true;
  const struct {
    const char* code;
    const char* shown;
  } cases[] = {{"000", "50Hz"}, {"001", "60Hz"}, {"002", "Unknown"}, {"255", "Unknown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Seven factors of 100, limits 055 and 045, the code under test in row 10 and eight zero
    // offsets come to 57 characters.
    const std::string answer = std::string("*C") + "100100100100100100100" + "055" + "045" +
                               c.code + "000000000000000000000000" + "#";
    ASSERT_EQ(answer.size(), 57u);
    ASSERT_EQ(f2.PackCalibrationData(answer), 1);
    // Only 000 and 001 name a supply; 002 and 255 both show "Unknown" in the two boxes.
    EXPECT_EQ(f.ActualPage().mbFreqSelector.Text(), c.shown);
    EXPECT_EQ(f.CalibrationPage().ebFreqSelector.Text(), c.shown);
  }
}

TEST_F(RecordLoad, DescriptionAndPin) {
  f.Relay.UploadDesc = true;
  // The name field is 20 characters and the drive ID 8, both padded with blanks.
  ASSERT_EQ(f2.PackDescData("*UPump 7              P7      #"), 1);
  // The editors show the name without its trailing blanks, while the send column keeps all 20
  // characters.
  EXPECT_EQ(f.StatisticsPage().ebUserName.Text(), "Pump 7");
  EXPECT_EQ(f.ActualPage().mbUserName.Text(), "Pump 7");
  EXPECT_EQ(f.StatisticsPage().ebDriveID.Text(), "P7");
  EXPECT_EQ(Cell(RecordId::Desc, 2, 1), "Pump 7              ");
  // A '?' in the name refuses the whole answer.
  EXPECT_EQ(f2.PackDescData("*UPump ?              P7      #"), 0);
  // Lowering UploadDesc lets the following answers be taken as write echoes once DownloadDesc is
  // raised.
  f.Relay.UploadDesc = false;

  // A write's display boxes follow only a matching echo.
  f.StatisticsPage().ebUserName.UserType("Fan 2");
  f.Relay.DownloadDesc = true;
  // The echo says "Fan 3" where "Fan 2" was typed, so it is refused and the Actual page keeps the
  // name read earlier.
  EXPECT_EQ(f2.PackDescData("*UFan 3               P7      #"), 0);
  EXPECT_EQ(f.ActualPage().mbUserName.Text(), "Pump 7");
  EXPECT_EQ(f2.PackDescData("*UFan 2               P7      #"), 1);
  EXPECT_EQ(f.ActualPage().mbUserName.Text(), "Fan 2");

  f.Relay.UploadBluetooth = true;
  // The PIN field is four characters: "12" plus two blanks, shown trimmed in the editor.
  ASSERT_EQ(f2.PackBluetoothData("*J12  #"), 1);
  EXPECT_EQ(f.StatisticsPage().ebPinCode.Text(), "12");
  // A '*' inside the PIN refuses the answer.
  EXPECT_EQ(f2.PackBluetoothData("*J1*2 #"), 0);
}

// ---- The clock page ----

// The clock's boxes take only their arrows; each stops at the ends of its range (the day's upper
// end as January gives it). The clock is no record of the variable table: no cell to follow.
// clang-format off
const RangeCase kClockRanges[] = {
  {&ControlAt<&TClockPage::seYear>,   2000, 2099, 1, RecordId::Identity, 0, 0},
  {&ControlAt<&TClockPage::seMonth>,     1,   12, 1, RecordId::Identity, 0, 0},
  {&ControlAt<&TClockPage::seDate>,      1,   31, 1, RecordId::Identity, 0, 0},
  {&ControlAt<&TClockPage::seHour>,      0,   23, 1, RecordId::Identity, 0, 0},
  {&ControlAt<&TClockPage::seMinute>,    0,   59, 1, RecordId::Identity, 0, 0},
};
// clang-format on

// In the clock's edit mode, where its boxes take keys.
TEST(ClockPage, EveryRangeHoldsAtItsEnds) {
  CheckRanges(kClockRanges, [](TForm1& f) { f.ClockPage().TxRTC_Click(); });
}

// The day's upper bound follows the month and year set so far. 29 February 2024 keeps 29, but
// turning the year to 2023 cuts both bound and day to 28. 15 April turned to May gets bound 31 and
// keeps day 15.
TEST(ClockPage, DayStaysWithinTheMonth) {
  struct Case {
    int year, month, day;  // set in this order
    int thenMonth, thenYear;
    int bound, dayAfter;
    // clang-format off
  } cases[] = {
      {2024, 2, 29, 2, 2024, 29, 29},  // leap year
      {2023, 1, 31, 2, 2023, 28, 28},  // 31 January turned to February
      {2024, 1, 31, 2, 2024, 29, 29},
      {2024, 2, 29, 2, 2023, 28, 28},  // the year turned away from a leap year
      {2024, 1, 31, 4, 2024, 30, 30},
      {2024, 4, 15, 5, 2024, 31, 15},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month) + "/" +
                 std::to_string(c.day));
    EditorWorld world(false);
    TForm1& f = *Form1;
    f.ClockPage().seYear.SetValue(c.year);
    f.ClockPage().seMonth.SetValue(c.month);
    f.ClockPage().seDate.SetValue(c.day);
    // Month and then year change after the day is set, so each change must pull the day back
    // within its new bound.
    f.ClockPage().seMonth.SetValue(c.thenMonth);
    f.ClockPage().seYear.SetValue(c.thenYear);
    EXPECT_EQ(f.ClockPage().seDate.MaxValue(), c.bound);
    EXPECT_EQ(f.ClockPage().seDate.Value(), c.dayAfter);
  }
}

// ---- The calibration file ----

struct CalibrationFile : ::testing::Test {
  EditorWorld w{true};
  TForm1& f = w.f1();
  // The file sits under DriveCRoot; SetUp removes any copy left there by an earlier test.
  std::string path = DriveCRoot() + "/cal_test.cal";

  void SetUp() override {
    // Without a connection the file commands only ask to connect first, as the closed-port test
    // shows, so each test here connects.
    w.Connect();
    std::filesystem::remove(path);
  }
  void Save() {
    // The queued answer is what the file dialog returns, so the click uses path without a user.
    w.hb.dialogAnswers.push_back(path);
    f.CalibrationPage().bWriteCalbDiskClick();
  }
  void Load() {
    w.hb.dialogAnswers.push_back(path);
    f.CalibrationPage().bReadCalbDataClick();
  }
  // Every line ends in "\r\n", the last one included, as in the files the page saves.
  static std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
  }
  // Binary mode keeps "\r\n" exactly as written, so Read compares the bytes as saved.
  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string Read() {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(CalibrationFile, SavesSixteenLinesAndLoadsThemBack) {
  f.CalibrationPage().seVredCorrectFact.UserType("105");
  f.CalibrationPage().seEarthLeakCorrectFact.UserType("92");
  f.CalibrationPage().seHighFreqLimit.UserType("61");
  f.CalibrationPage().ebSerialNumber.UserType("40751");
  f.CalibrationPage().cbRelayModel.UserPick(3);
  f.CalibrationPage().seRTD1_PT100_Offset.UserType("-5");
  f.CalibrationPage().seRTD4_PT1000_Offset.UserType("20");
  // The sixteen lines are the three voltage factors, earth leakage, the high and low frequency
  // limits, serial, model and the eight offsets; the current factors are not in the file.
  // Untouched editors save their starting values (100, 45 and 0), and the serial is saved without
  // its padding zeros.
  Save();
  EXPECT_EQ(Read(), Lines({"105", "100", "100", "92", "61", "45", "40751", "3", "-5", "0", "0", "0",
                           "0", "0", "0", "20"}));
  // The save dialog keeps the path chosen for it.
  EXPECT_EQ(f.CalibrationPage().SaveDialogCalb.FileName, path);

  // Back onto a fresh page: the editors, the send column (the model included) and the twin.
  EditorWorld other{true};
  // A second, connected world loads the file; an empty box list means every line was taken.
  other.Connect();
  TForm1& g = other.f1();
  other.hb.dialogAnswers.push_back(path);
  g.CalibrationPage().bReadCalbDataClick();
  EXPECT_TRUE(other.hb.boxes.empty());
  EXPECT_EQ(g.CalibrationPage().seVredCorrectFact.Value(), 105);
  EXPECT_EQ(g.CalibrationPage().seRTD1_PT100_Offset.Value(), -5);
  EXPECT_EQ(g.CalibrationPage().ebSerialNumber.Text(), "40751");
  EXPECT_EQ(g.CalibrationPage().cbRelayModel.ItemIndex(), 3);
  EXPECT_EQ(g.SettingsPage().seSetHighFreqLimit.Value(), 61);
  // The loaded −5 reaches calibration row 11 as "-005", and the model and serial reach identity
  // rows 1 and 2 padded to three and eight digits.
  EXPECT_EQ(Cell(RecordId::Calibration, 2, 11), "-005");
  EXPECT_EQ(Cell(RecordId::Identity, 2, 1), "003");
  EXPECT_EQ(Cell(RecordId::Identity, 2, 2), "00040751");
}

// Every line of the file holds a value of its own, so a line written from or read into its
// neighbour's editor shows: each editor back on a fresh page, and each send-column cell. (An
// offset's box takes two characters as typed.)
TEST_F(CalibrationFile, EveryLineKeepsItsOwnEditor) {
  using P = TCalibrationPage;
  // One file line: the editor it belongs to, its text, and the send-column row and cell it must
  // fill.
  struct Line {
    FieldOf<TSpinEdit> editor;  // nullptr: the serial number and the model lines
    const char* text;
    int row;  // of the calibration record's send column
    const char* cell;
  };
  // clang-format off
  const Line lines[] = {
      {&ControlAt<&P::seVredCorrectFact>, "91", 1, "091"},
      {&ControlAt<&P::seVwhiteCorrectFact>, "92", 2, "092"},
      {&ControlAt<&P::seVblueCorrectFact>, "93", 3, "093"},
      {&ControlAt<&P::seEarthLeakCorrectFact>, "114", 7, "114"},
      {&ControlAt<&P::seHighFreqLimit>, "66", 8, "066"},
      {&ControlAt<&P::seLowFreqLimit>, "43", 9, "043"},
      {nullptr, "40751", 0, nullptr},
      {nullptr, "2", 0, nullptr},
      {&ControlAt<&P::seRTD1_PT100_Offset>, "-7", 11, "-007"},
      {&ControlAt<&P::seRTD1_PT1000_Offset>, "12", 12, "012"},
      {&ControlAt<&P::seRTD2_PT100_Offset>, "-3", 13, "-003"},
      {&ControlAt<&P::seRTD2_PT1000_Offset>, "14", 14, "014"},
      {&ControlAt<&P::seRTD3_PT100_Offset>, "-5", 15, "-005"},
      {&ControlAt<&P::seRTD3_PT1000_Offset>, "16", 16, "016"},
      {&ControlAt<&P::seRTD4_PT100_Offset>, "-9", 17, "-009"},
      {&ControlAt<&P::seRTD4_PT1000_Offset>, "18", 18, "018"},
  };
  // clang-format on
  std::string file;
  // The expected file is built in the table's order, so the table's order is the file's line
  // order.
  for (const Line& l : lines) {
    if (l.editor) l.editor(f).UserType(l.text);
    file += std::string(l.text) + "\r\n";
  }
  // The serial and the model have no spin edit; their texts match the table's lines "40751" and
  // "2".
  f.CalibrationPage().ebSerialNumber.UserType("40751");
  f.CalibrationPage().cbRelayModel.UserPick(2);
  Save();
  EXPECT_EQ(Read(), file);

  EditorWorld other{true};
  other.Connect();
  TForm1& g = other.f1();
  other.hb.dialogAnswers.push_back(path);
  g.CalibrationPage().bReadCalbDataClick();
  EXPECT_TRUE(other.hb.boxes.empty());
  for (const Line& l : lines) {
    if (!l.editor) continue;
    SCOPED_TRACE(l.text);
    // to_string of the value equals the text only because no text here has leading zeros or a plus
    // sign.
    EXPECT_EQ(std::to_string(l.editor(g).Value()), l.text);
    EXPECT_EQ(Cell(RecordId::Calibration, 2, l.row), l.cell);
  }
  EXPECT_EQ(g.CalibrationPage().ebSerialNumber.Text(), "40751");
  EXPECT_EQ(g.CalibrationPage().cbRelayModel.ItemIndex(), 2);
  EXPECT_EQ(Cell(RecordId::Identity, 2, 1), "002");
  EXPECT_EQ(Cell(RecordId::Identity, 2, 2), "00040751");
}

TEST_F(CalibrationFile, ProposesTheSerialNumberAsName) {
  f.CalibrationPage().ebSerialNumber.UserType("40751");
  // The dialog is cancelled, yet its FileName already holds "TQ_" + serial + ".cal".
  f.CalibrationPage().bWriteCalbDiskClick();  // no answer queued: cancelled
  EXPECT_EQ(f.CalibrationPage().SaveDialogCalb.FileName, "TQ_40751.cal");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The most a calibration file can be is 16384 bytes: sixteen lines and blanks after them up to
// that size are read, one byte more is refused unread.
TEST_F(CalibrationFile, SizeLimitIsSixteenKibibytes) {
  // Both sizes run in one fixture, so the second pass finds V_red at 104, as the first load left
  // it.
  for (const size_t bytes : {size_t{16384}, size_t{16385}}) {
    SCOPED_TRACE(bytes);
    w.hb.boxes.clear();
    std::string text = Lines(
        {"104", "100", "100", "100", "55", "45", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    // Blanks pad the sixteen lines out to exactly the size under test.
    text += std::string(bytes - text.size(), ' ');
    Write(text);
    ASSERT_EQ(std::filesystem::file_size(path), bytes);
    Load();
    if (bytes == 16384) {
      EXPECT_TRUE(w.hb.boxes.empty());
      EXPECT_EQ(f.CalibrationPage().seVredCorrectFact.Value(), 104);
    } else {
      ASSERT_EQ(w.hb.boxes.size(), 1u);
      EXPECT_EQ(w.hb.boxes[0].text, "Calibration file not loaded: " + PathText(path) + " is too large.");
      EXPECT_EQ(f.CalibrationPage().seVredCorrectFact.Value(), 104);  // as the file before left it
    }
  }
}

// Every value at the ends of its editor's range is taken as it stands, in plain decimal with an
// optional sign and leading zeros.
TEST_F(CalibrationFile, ValuesAtTheEndsOfTheirRangesAreTaken) {
  // "+110" shows that a sign is taken and "070" that leading zeros are. "-1" selects no model
  // (ItemIndex −1), and "12345678" is a serial at the eight-digit limit.
  Write(Lines({"90", "+110", "100", "120", "070", "40", "12345678", "-1", "-20", "20", "0", "0",
               "0", "0", "0", "-05"}));
  Load();
  EXPECT_TRUE(w.hb.boxes.empty());
  const TCalibrationPage& c = f.CalibrationPage();
  EXPECT_EQ(c.seVredCorrectFact.Value(), 90);
  EXPECT_EQ(c.seVwhiteCorrectFact.Value(), 110);
  EXPECT_EQ(c.seEarthLeakCorrectFact.Value(), 120);
  EXPECT_EQ(c.seHighFreqLimit.Value(), 70);
  EXPECT_EQ(c.seLowFreqLimit.Value(), 40);
  EXPECT_EQ(c.cbRelayModel.ItemIndex(), -1);
  EXPECT_EQ(c.seRTD1_PT100_Offset.Value(), -20);
  EXPECT_EQ(c.seRTD1_PT1000_Offset.Value(), 20);
  EXPECT_EQ(c.seRTD4_PT1000_Offset.Value(), -5);
  EXPECT_EQ(Cell(RecordId::Calibration, 2, 1), "090");
  // The cells are three digits with a sign when negative: 90 becomes "090" and −20 becomes "-020".
  EXPECT_EQ(Cell(RecordId::Calibration, 2, 11), "-020");
}

// A bad file changes nothing and names each bad line, its field and what is wrong with it: a value
// its editor would have to change to keep within its range is never taken, nor one that is not
// plain decimal digits.
TEST_F(CalibrationFile, BadFilesChangeNothing) {
  // Each bad line is listed after this head, one per line, in file order. A file over the size
  // limit gets a single sentence instead.
  const std::string head = "Calibration file not loaded: " + PathText(path) + "\n";
  struct Case {
    const char* what;
    // The file's whole text, and the one message box it must bring.
    std::string text;
    std::string box;
    // clang-format off
  } cases[] = {
      {"letter in line 3",
       Lines({"101", "100", "1x0", "100", "55", "45", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
       head + "Line 3 (V_blue Correction Factor): \"1x0\" is not a decimal number."},
      {"fifteen lines",
       Lines({"101", "100", "100", "100", "55", "45", "1", "0", "0", "0", "0", "0", "0", "0", "0"}),
       head + "Line 16 (RTD 4 (PT1000) Offset): no value."},
      {"serial with a letter",
       Lines({"101", "100", "100", "100", "55", "45", "12a", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
       head + "Line 7 (Relay Serial Number): \"12a\" is not a serial number of 1 to 8 digits."},
      {"model beyond the list",
       Lines({"101", "100", "100", "100", "55", "45", "1", "5", "0", "0", "0", "0", "0", "0", "0", "0"}),
       head + "Line 8 (Relay Model Number): 5 is outside -1 to 4."},
      {"correction factor above its range",
       Lines({"250", "100", "100", "100", "55", "45", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
       head + "Line 1 (V_red Correction Factor): 250 is outside 90 to 110."},
      // Within range by magnitude: only the sign puts these outside.
      {"negatives of values in range",
       Lines({"-100", "100", "100", "100", "55", "45", "1", "-4", "0", "0", "0", "0", "0", "0", "0", "0"}),
       head + "Line 1 (V_red Correction Factor): -100 is outside 90 to 110.\n"
              "Line 8 (Relay Model Number): -4 is outside -1 to 4."},
      // One past either end of each range, and a serial number of nine digits.
      {"one past the ends",
       Lines({"89", "111", "100", "100", "55", "45", "123456789", "0", "21", "-21", "0", "0", "0", "0", "0", "0"}),
       head + "Line 1 (V_red Correction Factor): 89 is outside 90 to 110.\n"
              "Line 2 (V_white Correction Factor): 111 is outside 90 to 110.\n"
              "Line 7 (Relay Serial Number): \"123456789\" is not a serial number of 1 to 8 digits.\n"
              "Line 9 (RTD 1 (PT100) Offset): 21 is outside -20 to 20.\n"
              "Line 10 (RTD 1 (PT1000) Offset): -21 is outside -20 to 20."},
      {"offsets beyond their range, either way",
       Lines({"101", "100", "100", "100", "55", "45", "1", "0", "25", "0", "0", "0", "0", "0", "0", "-999"}),
       head + "Line 9 (RTD 1 (PT100) Offset): 25 is outside -20 to 20.\n"
              "Line 16 (RTD 4 (PT1000) Offset): -999 is outside -20 to 20."},
      {"hexadecimal, and digits beyond any number",
       Lines({"0x69", "$69", "100", "100", "55", "45", "1", "0", "0", "0", "0", "0", "0", "0", "0",
              "99999999999999999999999"}),
       head + "Line 1 (V_red Correction Factor): \"0x69\" is not a decimal number.\n"
              "Line 2 (V_white Correction Factor): \"$69\" is not a decimal number.\n"
              "Line 16 (RTD 4 (PT1000) Offset): 99999999999999999999999 is outside -20 to 20."},
      {"blank within a number, a sign alone",
       Lines({"101", "1 00", "100", "100", "55", "-", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
       head + "Line 2 (V_white Correction Factor): \"1 00\" is not a decimal number.\n"
              "Line 6 (Supply Frequency Low Limit): \"-\" is not a decimal number."},
      // Refused by its size, unread: valid lines followed by 20 KB of blanks.
      {"larger than a calibration file can be",
       Lines({"101", "100", "100", "100", "55", "45", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) +
           std::string(20000, ' '),
       "Calibration file not loaded: " + PathText(path) + " is too large."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.hb.boxes.clear();
    Write(c.text);
    Load();
    ASSERT_EQ(w.hb.boxes.size(), 1u);
    // A run of digits too long for any number is still decimal, so it is reported as outside its
    // range rather than as no number.
    EXPECT_EQ(w.hb.boxes[0].text, c.box);
    // After each refused file the page is as the fresh fixture left it: V_red at 100, the first
    // offset at 0, and row 1 of the send column at "000".
    EXPECT_EQ(f.CalibrationPage().seVredCorrectFact.Value(), 100);
    EXPECT_EQ(f.CalibrationPage().seRTD1_PT100_Offset.Value(), 0);
    EXPECT_EQ(Cell(RecordId::Calibration, 2, 1), "000");
  }
  w.hb.boxes.clear();
  std::filesystem::remove(path);
  // With the file removed, the load reports it missing instead of parsing anything.
  Load();
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "File not found: " + PathText(path) + ".");
}

TEST(CalibrationFileClosedPort, AsksToConnectFirst) {
  EditorWorld w{true};
  // Save and then load, each called through a member pointer on the calibration page.
  for (auto cmd : {&TCalibrationPage::bWriteCalbDiskClick, &TCalibrationPage::bReadCalbDataClick})
    (w.f1().CalibrationPage().*cmd)();
  ASSERT_EQ(w.hb.boxes.size(), 2u);
  // boxes[1] is the load's message, and no file dialog was opened for either command.
  EXPECT_EQ(w.hb.boxes[1].text, "Please connect first !");
  EXPECT_TRUE(w.hb.dialogs.empty());
}

// The statistics write carries the seven adjustable counters, written out here by hand.
TEST(RelayDataWrites, StatisticsWriteCarriesTheCounters) {
  EditorWorld w{false};
  TForm1& f = w.f1();
  const std::pair<TEdit*, const char*> typed[] = {{&f.StatisticsPage().ebStartUpCntr, "12"},
                                                  {&f.StatisticsPage().ebTripCntr, "0"},
                                                  {&f.StatisticsPage().ebMotorRunHrCntr, "1000"},
                                                  {&f.StatisticsPage().ebRelayRunHrCntr, "2000"},
                                                  {&f.StatisticsPage().ebPwrConsume, "100"},
                                                  {&f.StatisticsPage().ebRealPwrConsume, "200"},
                                                  {&f.StatisticsPage().ebFL_RunHrCntr, "300"}};
  // The seven counter boxes are typed in the order their fields go out on the wire.
  for (auto [box, text] : typed) box->UserType(text);
  std::string message;
  wire::SendRefusal why;
  // BuildWrite lays the send column out by the record's layout. The statistics write holds seven
  // five-digit fields: 2 + 7 × 5 + 1 = 38 characters.
  ASSERT_TRUE(wire::BuildWrite(wire::Layout(RecordId::Statistics),
                               FormVariableTable->Grid(RecordId::Statistics), message, why));
  EXPECT_EQ(message, "*T00012000000100002000001000020000300#");
  RelayModel relay;
  // The relay model numbers fields by the read record's rows, so the seventh written field lands
  // at row 17 and the second at row 2.
  relay.Feed(message);
  EXPECT_EQ(relay.Field(RecordId::Statistics, 2), "00000");
  EXPECT_EQ(relay.Field(RecordId::Statistics, 17), "00300");
}

// A paste is held to what typing allows: over a selected counter, a paste whose first character
// the digit filter refuses still replaces it; a line break pasted into the description never
// reaches the relay's write.
TEST(RelayDataWrites, PastedTextReachesTheWritesAsTypingWould) {
  EditorWorld w{false};
  TForm1& f = w.f1();
  f.StatisticsPage().ebMotorRunHrCntr.UserType("1873");
  // Pasting "#5" over the whole "1873": the '#' is dropped and "5" replaces the selection.
  f.StatisticsPage().ebMotorRunHrCntr.UserPasteAt("#5", 0, 4);
  EXPECT_EQ(f.StatisticsPage().ebMotorRunHrCntr.Text(), "5");
  f.StatisticsPage().ebUserName.UserType("");
  // The line feed, carriage return and tab are dropped, leaving "Pumphouse3".
  f.StatisticsPage().ebUserName.UserPasteAt("Pump\nhouse\r\t3", 0, 0);
  EXPECT_EQ(f.StatisticsPage().ebUserName.Text(), "Pumphouse3");
  for (RecordId id : {RecordId::Statistics, RecordId::Desc}) {
    std::string message;
    wire::SendRefusal why;
    ASSERT_TRUE(wire::BuildWrite(wire::Layout(id), FormVariableTable->Grid(id), message, why));
    // No character below 32 may reach either message.
    EXPECT_EQ(std::count_if(message.begin(), message.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 32; }),
              0)
        << message;
    if (id == RecordId::Statistics) {
      // Offset 12 = 2 + 2 × 5 is the third counter, where ebMotorRunHrCntr's "5" goes out as
      // "00005".
      EXPECT_EQ(message.substr(12, 5), "00005") << message;
    }
  }
}
