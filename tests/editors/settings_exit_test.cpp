// The exit checks of the Settings page: typed text -> text after leaving, the send-column cell,
// the message shown and whether the focus came back; the key filters; and no check for values set
// in code.
#include <gtest/gtest.h>

#include <functional>

#include "pages/SettingsPage.h"
#include "support/EditorWorld.h"
#include "support/RangeEdges.h"

using wire::RecordId;

namespace {

// Expected text of the error box for fields whose exit check fails the digits test, shared by the
// table rows below.
constexpr const char* kDigits = "Please enter only digits !";

// One row of the exit table: the editor to type into, what is typed, the text expected after
// leaving, the record grid and row whose send cell (column 2) is checked, the expected cell text,
// the expected error-box text and whether the focus must come back to the editor.
struct ExitCase {
  // A plain function pointer, so each case can pick its editor from the fresh form built for that
  // case; the captureless lambdas made by ED convert to it.
  TCustomEdit& (*editor)(TForm1&);
  const char* typed;
  const char* after;  // text once left
  RecordId grid;
  int row;
  const char* cell;
  // The test reads its first character to decide whether a box is expected, so every row gives a
  // string, using "" when no box may appear.
  const char* message;  // "" for none
  // True means the refused editor must be the form's active control after leaving; false means no
  // control is active.
  bool focusBack;
};

// Builds a captureless lambda that returns the named member path of the form; it is undefined
// right after the table so the short name stays local to it.
#define ED(n) [](TForm1& f) -> TCustomEdit& { return f.n; }
// Short aliases that keep the table's grid column narrow; S rows check the settings grid, C rows
// the calibration grid.
constexpr auto S = RecordId::Settings;
constexpr auto C = RecordId::Calibration;

// clang-format off
const ExitCase kCases[] = {
  // 1: an emptied box gets its default; a value out of range is limited by the box afterwards
  {ED(SettingsPage().seUnbalTripLev),      "",     "15",  S, 5,  "015", "", false},
  {ED(SettingsPage().seUnbalTripDelay),    "",     "10",  S, 6,  "010", "", false},
  {ED(SettingsPage().seV_SymTripLev),      "",     "85",  S, 4,  "085", "", false},
  {ED(SettingsPage().seV_SymTripLev),      "120",  "100", S, 4,  "100", "", false},
  {ED(SettingsPage().seStartsPerHrLim),    "",     "6",   S, 14, "006", "", false},
  {ED(SettingsPage().seConsecStartsLim),   "",     "1",   S, 18, "001", "", false},
  {ED(SettingsPage().seConsecStartsLim),   "2",    "2",   S, 18, "002", "", false},
  {ED(SettingsPage().seMLC),               "",     "10",  S, 22, "010", "", false},
  {ED(SettingsPage().seThrmlCurveSel),     "",     "15",  S, 2,  "015", "", false},
  {ED(SettingsPage().seMLC_sec),           "",     "10",  S, 35, "010", "", false},
  {ED(SettingsPage().seThrmlCurveSel_sec), "",     "15",  S, 36, "015", "", false},
  {ED(SettingsPage().seML_CurrentTripLev), "",     "40",  S, 7,  "040", "", false},
  {ED(SettingsPage().seML_PwrFacTripLev),  "",     "40",  S, 21, "040", "", false},
  {ED(SettingsPage().seV_LimHi),           "",     "10",  S, 34, "010", "", false},
  {ED(SettingsPage().seV_LimLo),           "",     "10",  S, 33, "010", "", false},
  {ED(SettingsPage().seRTD1Hi_TripLev),    "",     "120", S, 37, "120", "", false},
  {ED(SettingsPage().seRTD3Lo_TripLev),    "",     "15",  S, 43, "015", "", false},
  {ED(SettingsPage().seRTD2Hi_TripLev),    "-40",  "-30", S, 38, "-030", "", false},
  {ED(SettingsPage().seCT_Sec),            "",     "1",   S, 51, "001", "", false},
  // 2: default, then the nearest multiple of 50 (a remainder of 25 goes down), then the range
  {ED(SettingsPage().seDF_DelTime_2),      "125",  "100", S, 25, "00100", "", false},
  {ED(SettingsPage().seDF_DelTime_2),      "126",  "150", S, 25, "00150", "", false},
  {ED(SettingsPage().seDF_DelTime_2),      "1990", "2000", S, 25, "02000", "", false},
  {ED(SettingsPage().seDF_DelTime_2),      "2030", "2000", S, 25, "02000", "", false},
  {ED(SettingsPage().seDF_DelTime_7),      "",     "100", S, 30, "00100", "", false},
  {ED(SettingsPage().seDF_DelTime_1),      "-30",  "0",   S, 24, "00000", "", false},
  {ED(SettingsPage().seEL_TripDelay),      "",     "100", S, 12, "00100", "", false},
  {ED(SettingsPage().seEL_TripDelay),      "275",  "250", S, 12, "00250", "", false},
  {ED(SettingsPage().seEL_TripDelay),      "276",  "300", S, 12, "00300", "", false},
  {ED(SettingsPage().seEL_TripDelay),      "80",   "100", S, 12, "00100", "", false},
  {ED(SettingsPage().seEL_TripDelay),      "1990", "1000", S, 12, "01000", "", false},
  // 3: digits, the focus back on failure
  {ED(SettingsPage().seSetHighFreqLimit),  "",     "",    C, 8,  "000", kDigits, true},
  {ED(SettingsPage().seSetLowFreqLimit),   "30",   "40",  C, 9,  "040", "", false},
  // 4: an empty box gives the message, then the default
  {ED(SettingsPage().seML_TripDelay),      "",     "10",  S, 8,  "010", kDigits, true},
  {ED(SettingsPage().seML_TripDelay),      "7",    "7",   S, 8,  "007", "", false},
  {ED(SettingsPage().seML_SuTripDelay),    "",     "0",   S, 15, "000", kDigits, true},
  // 5: range messages; nothing is corrected
  {ED(SettingsPage().ebThermalCap),        "150",  "150", S, 1,  "150", "Value is out of range !\rRange = 0 to 100", true},
  {ED(SettingsPage().ebThermalCap),        "100",  "100", S, 1,  "100", "", false},
  {ED(SettingsPage().ebThermalCap),        "101",  "101", S, 1,  "101", "Value is out of range !\rRange = 0 to 100", true},
  {ED(SettingsPage().ebThermalCap),        "0",    "0",   S, 1,  "000", "", false},
  {ED(SettingsPage().ebThermalCap),        "-1",   "-1",  S, 1,  "000", "Value is out of range !\rRange = 0 to 100", true},
  {ED(SettingsPage().ebThermalCap),        "",     "",    S, 1,  "000", kDigits, true},
  {ED(SettingsPage().ebThermalCap),        "1a",   "1a",  S, 1,  "001", kDigits, true},
  {ED(SettingsPage().ebTC_ResetThreshold), "19",   "19",  S, 16, "019", "Value is out of range !\rRange = 20% to 80%", true},
  {ED(SettingsPage().ebTC_ResetThreshold), "81",   "81",  S, 16, "081", "Value is out of range !\rRange = 20% to 80%", true},
  {ED(SettingsPage().ebTC_ResetThreshold), "20",   "20",  S, 16, "020", "", false},
  {ED(SettingsPage().ebTC_ResetThreshold), "80",   "80",  S, 16, "080", "", false},
  {ED(SettingsPage().ebRS_HoldOffDelay),   "201",  "201", S, 23, "201", "Range = 0 to 200 sec", true},
  {ED(SettingsPage().ebRS_HoldOffDelay),   "200",  "200", S, 23, "200", "", false},
  {ED(SettingsPage().ebRS_HoldOffDelay),   "0",    "0",   S, 23, "000", "", false},
  // 6: silent limits
  {ED(SettingsPage().ebEL_TripLev),        "1500", "1000", S, 11, "01000", "", false},
  {ED(SettingsPage().ebEL_TripLev),        "",     "0",   S, 11, "00000", "", false},
  {ED(SettingsPage().ebEL_TripLev),        "999",  "999", S, 11, "00999", "", false},
  {ED(SettingsPage().ebEL_TripLev),        "1000", "1000", S, 11, "01000", "", false},
  {ED(SettingsPage().ebEL_TripLev),        "1001", "1000", S, 11, "01000", "", false},
  {ED(SettingsPage().ebEL_TripLev),        "0",    "0",   S, 11, "00000", "", false},
  // no check
  {ED(SettingsPage().seRunStallTripLev),   "",     "",    S, 19, "00000", "", false},
  {ED(SettingsPage().seCT_Prim),           "",     "1",   S, 50, "00001", "", false},
};
// clang-format on
#undef ED

}  // namespace

// Each row is typed into its editor and the editor is left, then the editor text, the send cell,
// the error boxes and the focus are checked in turn.
TEST(SettingsExitChecks, TypedThenLeft) {
  for (const ExitCase& c : kCases) {
    // A new world for each row, so no box, focus or cell left by an earlier row can leak into this
    // one.
    EditorWorld w(false);
    TCustomEdit& ed = c.editor(w.f1());
    // Names the editor and the typed text, so a failure inside the loop points at its table row.
    SCOPED_TRACE(ed.Name() + " typed \"" + c.typed + "\"");
    // The checks under test run on leaving, not on typing, so both steps are needed; typing alone
    // leaves out-of-range text such as "120" in place.
    ed.UserType(c.typed);
    w.f1().UserLeave();
    EXPECT_EQ(ed.Text(), c.after);
    // The send cell is zero-padded to the editor's width: three places for most editors (15 gives
    // "015", -30 gives "-030") and five for the step-50 and wide editors (100 gives "00100").
    EXPECT_EQ(w.vt().Grid(c.grid).Cell(2, c.row), c.cell);
    if (*c.message) {
      // ASSERT rather than EXPECT, so boxes[0] is never read when no box or more than one was
      // shown.
      ASSERT_EQ(w.hb.boxes.size(), 1u);
      EXPECT_EQ(w.hb.boxes[0].kind, BoxKind::Error);
      EXPECT_EQ(w.hb.boxes[0].text, c.message);
    } else {
      EXPECT_TRUE(w.hb.boxes.empty());
    }
    // After a clean exit no control stays active; after a refusal the focus must be back on the
    // editor that was typed into.
    EXPECT_EQ(w.f1().ActiveControl(), c.focusBack ? &ed : nullptr);
  }
}

// Every spin edit's range as the page gives it: each end typed is kept, one step past either end
// is brought back to that end when the user leaves; a box that takes only its buttons stops at
// its ends. The cell follows the box.
// clang-format off
const RangeCase kRanges[] = {
  {&ControlAt<&TSettingsPage::seThrmlCurveSel>,      3,   40,  1, S, 2,  3},
  {&ControlAt<&TSettingsPage::seV_SymTripLev>,      60,  100,  1, S, 4,  3},
  {&ControlAt<&TSettingsPage::seUnbalTripLev>,       0,   50,  1, S, 5,  3},
  {&ControlAt<&TSettingsPage::seUnbalTripDelay>,     1,   10,  1, S, 6,  3},
  {&ControlAt<&TSettingsPage::seML_CurrentTripLev>, 10,  100,  1, S, 7,  3},
  {&ControlAt<&TSettingsPage::seML_TripDelay>,       1,   10,  1, S, 8,  3},
  {&ControlAt<&TSettingsPage::seEL_TripDelay>,     100, 1000, 50, S, 12, 5},
  {&ControlAt<&TSettingsPage::seStartsPerHrLim>,     1,   60,  1, S, 14, 3},
  {&ControlAt<&TSettingsPage::seML_SuTripDelay>,     0,  200,  1, S, 15, 3},
  {&ControlAt<&TSettingsPage::seConsecStartsLim>,    1,    3,  1, S, 18, 3},
  {&ControlAt<&TSettingsPage::seRunStallTripLev>,  110,  600,  1, S, 19, 5},
  {&ControlAt<&TSettingsPage::seML_PwrFacTripLev>,  10,  100,  1, S, 21, 3},
  {&ControlAt<&TSettingsPage::seMLC>,               10,  100,  1, S, 22, 3},
  {&ControlAt<&TSettingsPage::seDF_DelTime_1>,       0, 2000, 50, S, 24, 5},
  {&ControlAt<&TSettingsPage::seDF_DelTime_2>,       0, 2000, 50, S, 25, 5},
  {&ControlAt<&TSettingsPage::seDF_DelTime_3>,       0, 2000, 50, S, 26, 5},
  {&ControlAt<&TSettingsPage::seDF_DelTime_4>,       0, 2000, 50, S, 27, 5},
  {&ControlAt<&TSettingsPage::seDF_DelTime_5>,       0, 2000, 50, S, 28, 5},
  {&ControlAt<&TSettingsPage::seDF_DelTime_6>,       0, 2000, 50, S, 29, 5},
  {&ControlAt<&TSettingsPage::seDF_DelTime_7>,       0, 2000, 50, S, 30, 5},
  {&ControlAt<&TSettingsPage::seSR_DelayTime>,     100, 4000, 50, S, 31, 5},
  {&ControlAt<&TSettingsPage::seV_LimLo>,            0,   25,  1, S, 33, 3},
  {&ControlAt<&TSettingsPage::seV_LimHi>,            0,   25,  1, S, 34, 3},
  {&ControlAt<&TSettingsPage::seMLC_sec>,           10,  100,  1, S, 35, 3},
  {&ControlAt<&TSettingsPage::seThrmlCurveSel_sec>,  3,   40,  1, S, 36, 3},
  {&ControlAt<&TSettingsPage::seRTD1Hi_TripLev>,   -30,  220,  1, S, 37, 3},
  {&ControlAt<&TSettingsPage::seRTD2Hi_TripLev>,   -30,  220,  1, S, 38, 3},
  {&ControlAt<&TSettingsPage::seRTD3Hi_TripLev>,   -30,  220,  1, S, 39, 3},
  {&ControlAt<&TSettingsPage::seRTD4Hi_TripLev>,   -30,  220,  1, S, 40, 3},
  {&ControlAt<&TSettingsPage::seRTD1Lo_TripLev>,   -30,  220,  1, S, 41, 3},
  {&ControlAt<&TSettingsPage::seRTD2Lo_TripLev>,   -30,  220,  1, S, 42, 3},
  {&ControlAt<&TSettingsPage::seRTD3Lo_TripLev>,   -30,  220,  1, S, 43, 3},
  {&ControlAt<&TSettingsPage::seRTD4Lo_TripLev>,   -30,  220,  1, S, 44, 3},
  {&ControlAt<&TSettingsPage::seCT_Prim>,            1, 1000,  1, S, 50, 5},
  {&ControlAt<&TSettingsPage::seCT_Sec>,             1,    5,  1, S, 51, 3},
  {&ControlAt<&TSettingsPage::seSetHighFreqLimit>,  40,   70,  1, C, 8,  3},
  {&ControlAt<&TSettingsPage::seSetLowFreqLimit>,   40,   70,  1, C, 9,  3},
};
// clang-format on

TEST(SettingsExitChecks, EveryRangeHoldsAtItsEnds) { CheckRanges(kRanges); }

// A refused exit keeps the user on the bad field, and the next editor's typing is lost until the
// value is corrected.
TEST(SettingsExitChecks, RefusedFieldKeepsTheUserUntilCorrected) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  // 90 is above the 20%..80% range of the reset threshold, so leaving this field must fail.
  f.SettingsPage().ebTC_ResetThreshold.UserType("90");
  // Moving to seMLC runs the threshold's exit check first; it refuses, so the keys meant for seMLC
  // never arrive.
  f.SettingsPage().seMLC.UserType("50");  // refused: the focus stays, the typing is dropped
  EXPECT_EQ(f.ActiveControl(), &f.SettingsPage().ebTC_ResetThreshold);
  // "100" is the text seMLC held before the dropped typing.
  EXPECT_EQ(f.SettingsPage().seMLC.Text(), "100");
  // 50 lies inside 20..80, so the next move away is allowed.
  f.SettingsPage().ebTC_ResetThreshold.UserType("50");
  f.SettingsPage().seMLC.UserType("50");
  EXPECT_EQ(f.ActiveControl(), &f.SettingsPage().seMLC);
  // Row 22 is seMLC's send cell; "050" shows that the second typing reached it.
  EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, 22), "050");
  // Only the first, refused exit showed a box, so the count stays at one.
  EXPECT_EQ(w.hb.boxes.size(), 1u);
}

// Text set past the key filter reaches the silent-limit check, which clamps a negative number and
// shows the conversion error for a non-number.
TEST(SettingsExitChecks, PastedNonNumberInSilentLimitsEndsInTheErrorBox) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  f.SettingsPage().ebEL_TripLev.UserType("5");
  // The filter would drop '-', so only setting the text directly can put "-5" in the box.
  f.SettingsPage().ebEL_TripLev.UserSetText("-5");  // a paste passes the key filter
  f.UserLeave();
  // -5 is brought silently to the lower end 0, and its send cell reads "00000".
  EXPECT_EQ(f.SettingsPage().ebEL_TripLev.Text(), "0");
  EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, 11), "00000");
  // Empties the box before the next pasted text.
  f.SettingsPage().ebEL_TripLev.UserType("");
  // "12a" cannot be read as an integer, so the exit ends in an error box whose text contains "not
  // a valid integer".
  f.SettingsPage().ebEL_TripLev.UserSetText("12a");
  f.UserLeave();
  // ASSERT first, so the text of boxes[0] is read only when exactly one box exists.
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_NE(w.hb.boxes[0].text.find("not a valid integer"), std::string::npos);
  // The failed conversion leaves the send cell at the value written by the previous exit.
  EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, 11), "00000");
}

// The edit boxes with key filters keep only digits and backspace; ebThermalCap has no filter.
TEST(SettingsExitChecks, KeyFiltersPassDigitsAndBackspaceOnly) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  // 'a', '-' and the tab are dropped and the digits 1, 2, 3 pass, so the box reads "123".
  f.SettingsPage().ebEL_TripLev.UserType("1a-2\t3");
  EXPECT_EQ(f.SettingsPage().ebEL_TripLev.Text(), "123");
  // Key 8 is backspace, which passes the filter and removes the last character: "123" becomes
  // "12".
  f.SettingsPage().ebEL_TripLev.UserKey(8);
  EXPECT_EQ(f.SettingsPage().ebEL_TripLev.Text(), "12");
  // 'x' and the space are dropped, leaving "9".
  f.SettingsPage().ebRS_HoldOffDelay.UserType("x9 ");
  EXPECT_EQ(f.SettingsPage().ebRS_HoldOffDelay.Text(), "9");
  // Text like this is caught only on exit, as the "1a" row of the table shows.
  f.SettingsPage().ebThermalCap.UserType("7x");  // no filter there
  EXPECT_EQ(f.SettingsPage().ebThermalCap.Text(), "7x");
}

// Text set and focus moved by code never run the exit checks, so no default, limit or box follows.
TEST(SettingsExitChecks, NeverForValuesSetInCode) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  // A user who emptied this box would get the default 15 on leaving; emptied in code, it stays "".
  f.SettingsPage().seUnbalTripLev.SetText("");
  f.SettingsPage().seML_TripDelay.SetText("");
  // The focus is moved in code onto an editor that, emptied by a user, would show the digits box,
  // and it is then moved away in code as well.
  f.SettingsPage().seSetHighFreqLimit.SetFocus();  // code moving the focus
  f.SettingsPage().seSetHighFreqLimit.SetText("");
  f.SettingsPage().seMLC.SetFocus();
  // A user action elsewhere afterwards still runs none of the checks for the editors changed in
  // code.
  f.SettingsPage().seDF_DelTime_1.UserType("500");
  EXPECT_EQ(f.SettingsPage().seUnbalTripLev.Text(), "");
  EXPECT_EQ(f.SettingsPage().seML_TripDelay.Text(), "");
  // No box at all, including the digits box that seSetHighFreqLimit and seML_TripDelay would show
  // when a user leaves them empty.
  EXPECT_TRUE(w.hb.boxes.empty());
}
