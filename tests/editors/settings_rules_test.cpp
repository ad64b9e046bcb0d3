// The Settings page's special rules beyond the cell they write: visibility and enabling by the
// earth-leakage mode and the RTD types, the starter type's motor groups, the CT ratio repair and
// the frequency editors mirrored with the Calibration page.
#include <gtest/gtest.h>

#include "editors/SettingsEditors.h"
#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/SettingsPage.h"
#include "support/EditorWorld.h"

namespace {

// Shared fixture: a world and its form for each test, and SendCal, which reads the send column
// (column 2) of a calibration grid row.
struct SettingsRules : ::testing::Test {
  EditorWorld w{false};
  TForm1& f = w.f1();
  std::string SendCal(int row) { return w.vt().StringGridRelCalibrationRX.Cell(2, row); }
};

}  // namespace

// Item 1 of the earth-leakage selector hides the trip delay and its labels, and item 0 shows them
// again.
TEST_F(SettingsRules, EarthLeakageModeShowsTheTripDelayOnlyForDefiniteTime) {
  f.SettingsPage().cbEL_Selector.UserPick(1);
  EXPECT_FALSE(f.SettingsPage().seEL_TripDelay.Visible());
  EXPECT_FALSE(f.SettingsPage().Label104.Visible());
  EXPECT_FALSE(f.SettingsPage().Label106.Visible());
  f.SettingsPage().cbEL_Selector.UserPick(0);
  EXPECT_TRUE(f.SettingsPage().seEL_TripDelay.Visible());
  EXPECT_TRUE(f.SettingsPage().Label106.Visible());
  // No selection hides them and stores nothing.
  w.vt().StrGridRelSetRX.SetCell(2, 13, "xyz");
  // The index is set in code, so the change handler is called by hand to run it with no item
  // selected.
  f.SettingsPage().cbEL_Selector.SetItemIndex(-1);
  f.SettingsPage().cbEL_Selector.OnChange();
  EXPECT_FALSE(f.SettingsPage().Label104.Visible());
  // The "xyz" planted in row 13 is still there, so the handler wrote nothing to the send column.
  EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, 13), "xyz");
}

TEST_F(SettingsRules, PtcDisablesTheChannelsTripLevels) {
  // This editor on the Actual page shows the channel's live temperature and follows the RTD type.
  TEdit& mbRTD3_Lev =
      f.ActualPage().mbRTD3_Lev;  // the channel's live temperature on the Actual page
  // Item 2 disables both trip levels of channel 3 only; channel 2 stays enabled.
  f.SettingsPage().cbRTD3_Type.UserPick(2);
  EXPECT_FALSE(f.SettingsPage().seRTD3Hi_TripLev.Enabled());
  EXPECT_FALSE(f.SettingsPage().seRTD3Lo_TripLev.Enabled());
  EXPECT_TRUE(f.SettingsPage().seRTD2Hi_TripLev.Enabled());
  // The Actual-page editor changes only when the Settings page is shown, by selecting its tab or
  // by calling tsSettingsShow.
  EXPECT_TRUE(mbRTD3_Lev.Enabled());  // only when the page is next shown
  f.PageControl1.UserSelectTab(&f.tsSettings);
  EXPECT_FALSE(mbRTD3_Lev.Enabled());
  // Item 3 enables the trip levels at once, but the Actual-page editor stays disabled until the
  // page is shown again.
  f.SettingsPage().cbRTD3_Type.UserPick(3);
  EXPECT_TRUE(f.SettingsPage().seRTD3Hi_TripLev.Enabled());
  EXPECT_FALSE(mbRTD3_Lev.Enabled());
  f.tsSettingsShow();
  EXPECT_TRUE(mbRTD3_Lev.Enabled());
  // A type set in code without the handler is applied when the page is shown.
  f.SettingsPage().cbRTD1_Type.SetItemIndex(2);
  EXPECT_TRUE(f.SettingsPage().seRTD1Lo_TripLev.Enabled());
  f.tsSettingsShow();
  EXPECT_FALSE(f.SettingsPage().seRTD1Lo_TripLev.Enabled());
}

TEST_F(SettingsRules, StarterTypeSetsTheMotorGroups) {
  EXPECT_EQ(f.SettingsPage().gbHighSpeed.Caption(), " High Speed Motor Setting");
  EXPECT_TRUE(f.SettingsPage().gbLowSpeed.Visible());
  const struct {
    int type;
    bool lowSpeed;
    const char* caption;
  } cases[] = {{4, false, " Motor Full Load Setting "}, {6, true, " High Speed Motor Setting "},
               {5, true, " High Speed Motor Setting "}, {8, true, " High Speed Motor Setting "},
               {9, false, " Motor Full Load Setting "}, {0, false, " Motor Full Load Setting "}};
  // Each pick runs the handler, and each case's result depends only on its own type, whatever the
  // case before it left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    f.SettingsPage().cbStarterType.UserPick(c.type);
    EXPECT_EQ(f.SettingsPage().gbLowSpeed.Visible(), c.lowSpeed);
    EXPECT_EQ(f.SettingsPage().gbHighSpeed.Caption(), c.caption);
  }
  // No selection leaves the groups as they are.
  f.SettingsPage().cbStarterType.SetItemIndex(-1);
  // With no item selected the display routine changes nothing, so the caption left by the last
  // case, type 0, stays.
  editors::settings::StarterTypeDisplay(f);
  EXPECT_EQ(f.SettingsPage().gbHighSpeed.Caption(), " Motor Full Load Setting ");
}

TEST_F(SettingsRules, EmptiedCtRatioShowsOneAtOnce) {
  // Three backspaces from "250" give "25", then "2", then an empty box, which at once shows "1".
  f.SettingsPage().seCT_Prim.SetText("250");
  f.SettingsPage().seCT_Prim.UserKey(8);
  f.SettingsPage().seCT_Prim.UserKey(8);
  EXPECT_EQ(f.SettingsPage().seCT_Prim.Text(), "2");
  f.SettingsPage().seCT_Prim.UserKey(8);
  EXPECT_EQ(f.SettingsPage().seCT_Prim.Text(), "1");
  // Row 50 follows the box at once, written five wide.
  EXPECT_EQ(w.vt().StrGridRelSetRX.Cell(2, 50), "00001");
}

TEST_F(SettingsRules, FrequencyLimitsTypedDigitByDigitFollowTheTwin) {
  // 5 is below 40, but it is neither corrected nor refused while typing.
  f.SettingsPage().seSetHighFreqLimit.UserType("5");
  EXPECT_EQ(f.SettingsPage().seSetHighFreqLimit.Text(), "5");  // not pulled to 40 while typing
  EXPECT_EQ(f.CalibrationPage().seHighFreqLimit.Text(), "5");
  f.SettingsPage().seSetHighFreqLimit.UserKey('8');
  EXPECT_EQ(f.SettingsPage().seSetHighFreqLimit.Text(), "58");
  EXPECT_EQ(f.CalibrationPage().seHighFreqLimit.Text(), "58");
  // The send cell is written on each key, from the text as typed.
  EXPECT_EQ(SendCal(8), "058");
  // Leaving it checks both.
  f.SettingsPage().seSetHighFreqLimit.UserType("80");
  EXPECT_EQ(f.CalibrationPage().seHighFreqLimit.Text(), "80");
  EXPECT_EQ(SendCal(8), "080");
  // Leaving brings 80 down to 70 on both editors and in the cell, with no box.
  f.UserLeave();
  EXPECT_EQ(f.SettingsPage().seSetHighFreqLimit.Text(), "70");
  EXPECT_EQ(f.CalibrationPage().seHighFreqLimit.Text(), "70");
  EXPECT_EQ(SendCal(8), "070");
  EXPECT_TRUE(w.hb.boxes.empty());
}

TEST_F(SettingsRules, CalibrationTwinTypedAndLeft) {
  // Typing on the Calibration page mirrors the digit into the Settings twin.
  f.CalibrationPage().seLowFreqLimit.UserType("3");
  EXPECT_EQ(f.SettingsPage().seSetLowFreqLimit.Text(), "3");
  // '2' makes 32, which leaving raises to 40 on both pages and in the cell.
  f.CalibrationPage().seLowFreqLimit.UserKey('2');
  f.UserLeave();
  EXPECT_EQ(f.CalibrationPage().seLowFreqLimit.Text(), "40");
  EXPECT_EQ(f.SettingsPage().seSetLowFreqLimit.Text(), "40");
  EXPECT_EQ(SendCal(9), "040");
  // The twin's check wants both limits to be numbers.
  f.CalibrationPage().seHighFreqLimit.SetText("");
  // 44 is inside the range, yet the exit fails because the empty high limit is not a number; the
  // focus returns to the low limit, and the cell keeps the 44 written while typing.
  f.CalibrationPage().seLowFreqLimit.UserType("44");
  f.UserLeave();
  ASSERT_EQ(w.BoxTexts(), std::vector<std::string>{"Please enter only digits !"});
  EXPECT_EQ(f.ActiveControl(), &f.CalibrationPage().seLowFreqLimit);
  EXPECT_EQ(SendCal(9), "044");
}

TEST_F(SettingsRules, FrequencySelectorSelectsItsTwinWithoutItsHandler) {
  // The planted "---" shows that each pick below writes row 10 itself.
  w.vt().StringGridRelCalibrationRX.SetCell(2, 10, "---");
  // Picking on the Settings page sets the Calibration selector and the cell to "001"; picking on
  // the Calibration page sets them back to item 0 and "000".
  f.SettingsPage().cbSetFreqSelector.UserPick(1);
  EXPECT_EQ(f.CalibrationPage().cbFreqSelector.ItemIndex(), 1);
  EXPECT_EQ(SendCal(10), "001");
  f.CalibrationPage().cbFreqSelector.UserPick(0);
  EXPECT_EQ(f.SettingsPage().cbSetFreqSelector.ItemIndex(), 0);
  EXPECT_EQ(SendCal(10), "000");
}
