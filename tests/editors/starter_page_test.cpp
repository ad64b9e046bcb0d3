// The Starter Configuration and External Modules pages: their editor tables against the window
// and the record layouts, what each editor writes into the send column, the timers' exit checks,
// the starter display for every starter type, and the load of a read from hand-written answers.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "editors/SettingsEditors.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "wire/RecordLayouts.h"
#include "support/EditorWorld.h"
#include "support/RangeEdges.h"

using namespace editors::settings;
using wire::RecordId;

namespace {

// Reads column 2 of a record's grid, the send column the editors fill. Rows are the record's field
// numbers counted from 1, as the Fields[e.Row - 1] lookup in the table test shows, so
// SendOf(StartConf, 23) is the feedback time.
std::string SendOf(RecordId grid, int row) { return FormVariableTable->Grid(grid).Cell(2, row); }

}  // namespace

// Each editor spec must name a control the window has and be found back from that control. It must
// sit in its table's record and carry as Digits the received width of its field. Across a table,
// every row from 1 to 30 (starter) or 1 to 8 (external) must be claimed by exactly one spec.
TEST(StarterPages, TablesCoverEveryRowOnceWithTheReceivedWidth) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  const struct {
    std::span<const EditorSpec> table;
    RecordId grid;
    int rows;
  } tables[] = {{StarterEditors(), RecordId::StartConf, 30},
                {ExtModuleEditors(), RecordId::ExtMod, 8}};
  for (const auto& t : tables) {
    std::map<int, int> perRow;
    for (const EditorSpec& e : t.table) {
      SCOPED_TRACE(e.Name);
      TControl& c = e.Control(f);
      EXPECT_EQ(c.Name(), e.Name);
      EXPECT_EQ(FindEditor(f, c), &e);
      EXPECT_EQ(e.Grid, t.grid);
      // Asserted rather than expected, so a row past the layout stops the test before Fields[e.Row
      // - 1] is read out of range.
      ASSERT_LE(e.Row, wire::Layout(t.grid).FieldCount);
      // Digits follows the answer's width, not the send cell's. The read test's answer gives the
      // feedback time three digits (005, counted in 50 ms), while its send cell holds 00250.
      EXPECT_EQ(e.Digits, wire::Layout(t.grid).Fields[e.Row - 1].RecvWidth);
      ++perRow[e.Row];
    }
    // The map's operator[] yields 0 for a row no spec claimed. A missing row (0) and a duplicate
    // (2) both fail here, reported with the row number.
    for (int row = 1; row <= t.rows; ++row) EXPECT_EQ(perRow[row], 1) << "row " << row;
  }
  // The signal selectors list the signal-name tables, names unpadded; nothing is chosen yet.
  EXPECT_EQ(f.StarterPage().cbControlSelectorMsb.Items.Count(), 33);
  // cbLocStop lists 60 names, indices 0 to 59, while the MSB selector's 33 names make 32 its last
  // index, the one the action test picks.
  EXPECT_EQ(f.StarterPage().cbLocStop.Items.Count(), 60);
  EXPECT_EQ(f.StarterPage().cbFeedback.Items[0], "Zero ('0')");
  EXPECT_EQ(f.StarterPage().cbLocStop.ItemIndex(), -1);
  // With csDropDownList the box holds an index into Items rather than typed text, so reads and
  // picks work through ItemIndex.
  EXPECT_EQ(f.StarterPage().cbLocStop.Style, TComboBoxStyle::csDropDownList);
  // This is the built value before any read. Pre-warning shows 600, though its range ends at 999
  // and an emptied box falls back to 30 in the exit checks.
  EXPECT_EQ(f.StarterPage().sePreWarnTime.Text(), "600");
  // With EditorEnabled false, the frozen contact time and the external delays change only by step,
  // so the action table moves them with UserStep. The transition time, also stepped by 50, accepts
  // typing, which the exit checks use.
  EXPECT_FALSE(f.StarterPage().seFrozenContactTime.EditorEnabled);
  EXPECT_TRUE(f.StarterPage().seTransitionTime.EditorEnabled);
  EXPECT_FALSE(f.ExtModulePage().seDF_DelTime_15.EditorEnabled);
  // External delays start at 100 ms, the value the refused-answer test still expects to find. One
  // step of 50 either way gives 150 or 50.
  EXPECT_EQ(f.ExtModulePage().seDF_DelTime_15.Text(), "100");
}

// One user action and the send-column cell it leaves, each on a freshly built window.
TEST(StarterPages, EditorActionsWriteTheirCell) {
  // Short names for the two records, matching the letters Q and O that open their answers (*Q...,
  // *O...).
  const auto Q = RecordId::StartConf;
  const auto O = RecordId::ExtMod;
  const struct {
    const char* what;
    std::function<void(TForm1&)> act;
    RecordId grid;
    int row;
    const char* cell;
    // clang-format off
  } cases[] = {
      {"location lsb", [](TForm1& f) { f.StarterPage().cbControlSelectorLsb.UserPick(5); }, Q, 1, "005"},
      {"location msb, last name", [](TForm1& f) { f.StarterPage().cbControlSelectorMsb.UserPick(32); }, Q, 2, "032"},
      {"local slow reverse", [](TForm1& f) { f.StarterPage().cbLocStart_Rs.UserPick(2); }, Q, 6, "002"},
      {"remote interlock", [](TForm1& f) { f.StarterPage().cbRemInterlock.UserPick(17); }, Q, 13, "017"},
      {"auto stop", [](TForm1& f) { f.StarterPage().cbAutoStop.UserPick(59); }, Q, 20, "059"},
      {"feedback signal", [](TForm1& f) { f.StarterPage().cbFeedback.UserPick(44); }, Q, 30, "044"},
      {"pre-warning, five digits", [](TForm1& f) { f.StarterPage().sePreWarnTime.UserType("45"); }, Q, 21, "00045"},
      {"execution, three digits", [](TForm1& f) { f.StarterPage().seExecTime.UserType("10"); }, Q, 22, "010"},
      {"feedback steps by 50", [](TForm1& f) { f.StarterPage().seFeedbackTime.UserStep(1); }, Q, 23, "00250"},
      {"DC braking above 2000", [](TForm1& f) { f.StarterPage().seDC_BreakTime.UserType("3000"); }, Q, 25, "03000"},
      {"restart typed past 3 digits", [](TForm1& f) { f.StarterPage().seRestartTime.UserType("600"); }, Q, 26, "00600"},
      {"star maximum", [](TForm1& f) { f.StarterPage().seStarMaxTime.UserType("1"); }, Q, 27, "001"},
      {"unauthorised current by buttons", [](TForm1& f) { f.StarterPage().seFrozenContactTime.UserStep(-1); }, Q, 29, "01950"},
      {"external input 12 up", [](TForm1& f) { f.ExtModulePage().seDF_DelTime_12.UserStep(1); }, O, 5, "00150"},
      {"external input 15 down", [](TForm1& f) { f.ExtModulePage().seDF_DelTime_15.UserStep(-1); }, O, 8, "00050"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new EditorWorld for each case, so a pick or step made in one case cannot show in the next
    // case's cell.
    EditorWorld world(false);
    c.act(*Form1);
    // The cell is the value zero-padded to its row's width. The feedback time steps from 200 to
    // 250, written 00250; the frozen contact time steps from 2000 down to 1950; a restart time of
    // 600 keeps five digits, 00600.
    EXPECT_EQ(SendOf(c.grid, c.row), c.cell);
  }
}

// Typing then leaving the window. An emptied box falls back to a fixed value per timer (1000, 200,
// 30, 2 or 20), and a value off the step of 50 is moved onto it: 1020 to 1000, 1030 to 1050, 1975
// to 1950, 2990 to 3000. In every case the send cell holds the shown value, padded.
TEST(StarterPages, TimerExitChecks) {
  const struct {
    // Picks one spin edit out of a window; the ControlAt instances for the page members fill it.
    FieldOf<TSpinEdit> editor;
    const char* typed;
    const char* shown;
    int row;
    const char* cell;
    // clang-format off
  } cases[] = {
      {&ControlAt<&TStarterPage::seTransitionTime>, "", "1000", 28, "01000"},
      {&ControlAt<&TStarterPage::seTransitionTime>, "1020", "1000", 28, "01000"},
      {&ControlAt<&TStarterPage::seTransitionTime>, "1030", "1050", 28, "01050"},
      {&ControlAt<&TStarterPage::seFeedbackTime>, "", "200", 23, "00200"},
      {&ControlAt<&TStarterPage::seFeedbackTime>, "1975", "1950", 23, "01950"},
      {&ControlAt<&TStarterPage::seDC_BreakTime>, "2990", "3000", 25, "03000"},
      {&ControlAt<&TStarterPage::seRestartTime>, "", "30", 26, "00030"},
      {&ControlAt<&TStarterPage::sePreWarnTime>, "", "30", 21, "00030"},
      {&ControlAt<&TStarterPage::seExecTime>, "", "2", 22, "002"},
      {&ControlAt<&TStarterPage::seBackSpinTime>, "", "30", 24, "00030"},
      {&ControlAt<&TStarterPage::seStarMaxTime>, "", "20", 27, "020"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EditorWorld w(false);
    TSpinEdit& se = c.editor(w.f1());
    SCOPED_TRACE(se.Name() + " typed \"" + c.typed + "\"");
    se.UserType(c.typed);
    // The checks are compared only after UserLeave, so the shown text and the cell are read as
    // they stand once the window has been left.
    w.f1().UserLeave();
    EXPECT_EQ(se.Text(), c.shown);
    EXPECT_EQ(SendOf(RecordId::StartConf, c.row), c.cell);
  }
}

// Every timer's and delay's range as the pages give it: each end kept, one step past either end
// held at that end (1000 typed into a box of three characters stops at 100).
// clang-format off
const RangeCase kStarterRanges[] = {
  {&ControlAt<&TStarterPage::sePreWarnTime>,        0,  999,  1, RecordId::StartConf, 21, 5, 3},
  {&ControlAt<&TStarterPage::seExecTime>,           0,   10,  1, RecordId::StartConf, 22, 3},
  {&ControlAt<&TStarterPage::seFeedbackTime>,       0, 2000, 50, RecordId::StartConf, 23, 5},
  {&ControlAt<&TStarterPage::seBackSpinTime>,       0,  999,  1, RecordId::StartConf, 24, 5, 3},
  {&ControlAt<&TStarterPage::seDC_BreakTime>,       0, 3000, 50, RecordId::StartConf, 25, 5},
  {&ControlAt<&TStarterPage::seRestartTime>,        0,  600,  1, RecordId::StartConf, 26, 5},
  {&ControlAt<&TStarterPage::seStarMaxTime>,        1,   60,  1, RecordId::StartConf, 27, 3},
  {&ControlAt<&TStarterPage::seTransitionTime>,     0, 2000, 50, RecordId::StartConf, 28, 5},
  {&ControlAt<&TStarterPage::seFrozenContactTime>,  0, 2000, 50, RecordId::StartConf, 29, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_8>,       0, 2000, 50, RecordId::ExtMod, 1, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_9>,       0, 2000, 50, RecordId::ExtMod, 2, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_10>,      0, 2000, 50, RecordId::ExtMod, 3, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_11>,      0, 2000, 50, RecordId::ExtMod, 4, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_12>,      0, 2000, 50, RecordId::ExtMod, 5, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_13>,      0, 2000, 50, RecordId::ExtMod, 6, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_14>,      0, 2000, 50, RecordId::ExtMod, 7, 5},
  {&ControlAt<&TExtModulePage::seDF_DelTime_15>,      0, 2000, 50, RecordId::ExtMod, 8, 5},
};
// clang-format on

TEST(StarterPages, EveryRangeHoldsAtItsEnds) { CheckRanges(kStarterRanges); }

// Every starter type: the five output meanings, the four start texts, the low-speed group and
// the high-speed group's caption, as the relay's documentation of the types gives them.
TEST(StarterPages, StarterDisplayForEveryType) {
  // N is the caption of an output with no meaning for the type, and B is the blank start text.
  // Both are compared exactly, spaces included.
  constexpr const char* N = "( )";
  constexpr const char* B = "   ";
  // The high-speed group's two captions, kept with their leading and trailing spaces as the page
  // sets them.
  constexpr const char* kFull = " Motor Full Load Setting ";
  constexpr const char* kHigh = " High Speed Motor Setting ";
  const struct {
    int type;
    std::array<const char*, 5> op;
    std::array<const char*, 4> start;
    bool lowSpeed;
    const char* caption;
    // clang-format off
  } cases[] = {
      {0, {N, N, N, N, N}, {B, B, B, B}, false, kFull},
      {1, {"( Main )", N, N, N, N}, {"Start", B, B, B}, false, kFull},
      {2, {"( Main )", "( Forward )", "( Reverse )", N, N}, {"Start (Forward)", B, "Start (Reverse)", B}, false, kFull},
      {3, {"( Main )", "( Star )", "( Delta )", N, N}, {"Start", B, B, B}, false, kFull},
      {4, {"( Forward )", "( Reverse )", "( Star )", "( Delta )", N}, {"Start (Forward)", B, "Start (Reverse)", B},
       false, kFull},
      {5, {"( High Speed )", "( Low Speed )", "( High Speed (Star) )", N, N},
       {"Start (High speed)", "Start (Low speed)", B, B}, true, kHigh},
      {6,
       {"( Forward High Speed )", "( Forward Low Speed )", "( Fwd / Rev High Speed (Star) )", "( Reverse Low Speed )",
        "( Reverse High Speed )"},
       {"Start (High speed - Forard)", "Start (Low speed - Forward)", "Start (High speed - Reverse)",
        "Start (Low speed - Reverse)"},
       true, kHigh},
      {7, {"( High Speed )", "( Low Speed )", N, N, N}, {"Start (High speed)", "Start (Low speed)", B, B}, true, kHigh},
      {8, {"( Forward High Speed)", "( Forward Low Speed )", "( Reverse High Speed )", "( Reverse Low Speed )", N},
       {"Start (High speed - Forward) ", "Start (Low speed - Forwar)", "Start (High speed - Reverse)",
        "Start (Low speed - Reverse)"},
       true, kHigh},
      {9, {"( Main )", N, "( Reset Pulse )", "( OP_4 )", N}, {"Start ", B, B, B}, false, kFull},
      {10, {"( Main - Forward )", "( Main - Reverse )", "( Reset Pulse )", "( OP_4 )", N},
       {"Start (Forward)", B, "Start (Reverse)", B}, false, kFull},
      {11, {"( Start Pulse )", "( Stop Pulse )", N, N, N}, {"Start", B, B, B}, false, kFull},
  };
  // clang-format on
  EditorWorld w(false);
  TForm1& f = w.f1();
  // Output labels in OP_1 to OP_5 order, matching the five entries of each case's op array by
  // index; the start labels below match the start array the same way.
  const std::array<TLabel*, 5> op = {
      &f.StarterPage().LabStarterOP_1, &f.StarterPage().LabStarterOP_2,
      &f.StarterPage().LabStarterOP_3, &f.StarterPage().labStarterOP_4,
      &f.StarterPage().labStarterOP_5};
  const std::array<TLabel*, 4> start = {&f.StarterPage().stS1, &f.StarterPage().stS2,
                                        &f.StarterPage().stS3, &f.StarterPage().stS4};
  // From the fullest type to each other one, so that every text left behind would show.
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // Type 6 fills all five outputs and all four start texts. Picking it first and then the tested
    // type leaves type 6's text in any label the tested type fails to set, so the comparison
    // catches it.
    f.SettingsPage().cbStarterType.UserPick(6);
    f.SettingsPage().cbStarterType.UserPick(c.type);
    for (size_t i = 0; i < op.size(); ++i) EXPECT_EQ(op[i]->Caption(), c.op[i]) << "OP_" << i + 1;
    for (size_t i = 0; i < start.size(); ++i)
      EXPECT_EQ(start[i]->Caption(), c.start[i]) << "stS" << i + 1;
    // The low-speed group shows for types 5 to 8 only, the same types whose group caption switches
    // to the high-speed text.
    EXPECT_EQ(f.SettingsPage().gbLowSpeed.Visible(), c.lowSpeed);
    EXPECT_EQ(f.SettingsPage().gbHighSpeed.Caption(), c.caption);
    // The trip and activity flag groups are hidden only for type 0.
    EXPECT_EQ(f.StarterPage().gbStarterTripFlags.Visible(), c.type != 0);
    EXPECT_EQ(f.StarterPage().gbActivityFlags.Visible(), c.type != 0);
    // The starter page's box repeats the Settings page's item text for the picked type.
    EXPECT_EQ(f.StarterPage().mbStarterType.Text(), f.SettingsPage().cbStarterType.Items[c.type]);
  }
  // No selection: reset texts and both flag groups shown; the Settings page groups keep their
  // state.
  f.SettingsPage().cbStarterType.UserPick(0);
  // Type 7 puts the Settings groups in their two-speed state (low speed shown, high-speed caption)
  // before the selection is cleared. The checks below then show that clearing keeps that state.
  f.SettingsPage().cbStarterType.UserPick(7);
  // SetItemIndex(-1) leaves no type selected; the display is then run directly rather than through
  // a user pick.
  f.SettingsPage().cbStarterType.SetItemIndex(-1);
  editors::settings::StarterTypeDisplay(f);
  // With no type, the labels reset to N and B, yet both flag groups show, unlike type 0, which
  // hides them.
  EXPECT_EQ(f.StarterPage().LabStarterOP_1.Caption(), N);
  EXPECT_EQ(f.StarterPage().stS1.Caption(), B);
  EXPECT_TRUE(f.StarterPage().gbStarterTripFlags.Visible());
  EXPECT_TRUE(f.StarterPage().gbActivityFlags.Visible());
  EXPECT_TRUE(f.SettingsPage().gbLowSpeed.Visible());
  EXPECT_EQ(f.SettingsPage().gbHighSpeed.Caption(), kHigh);
}

// Hand-written answers: each field at its place, so a wrong read position shows.
TEST(StarterPages, ReadsLoadTheEditorsFromTheAnswers) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  // Rows 1..20 are the codes 1..20; then 45 s, 7 s, 5 x 50 ms, 120 s, 60 x 50 ms, 600 s, 12 s,
  // 40 x 50 ms, 3 x 50 ms; feedback signal 59.
  const std::string q =
      "*Q001002003004005006007008009010011012013014015016017018019020"
      "000450070050012006000600012040003059#";
  // After *Q and the twenty three-digit codes (62 characters), rows 21 to 30 follow at widths 5,
  // 3, 3, 5, 3, 5, 3, 3, 3, 3, 36 characters in all. The closing # makes 99.
  ASSERT_EQ(q.size(), 99u);
  f.Relay.UploadStartConf = true;
  // Answer gives 1 when the answer is taken and 0 when it is refused, as the refused-answer test
  // relies on.
  EXPECT_EQ(w.Answer(wire::ReqUploadStartConf, q), 1);
  // Codes go straight to item indices: 001 picks index 1, 014 index 14, 020 index 20.
  EXPECT_EQ(f.StarterPage().cbControlSelectorLsb.ItemIndex(), 1);
  EXPECT_EQ(f.StarterPage().cbControlSelectorMsb.ItemIndex(), 2);
  EXPECT_EQ(f.StarterPage().cbLocStart_Ff.ItemIndex(), 3);
  EXPECT_EQ(f.StarterPage().cbRemStop.ItemIndex(), 14);
  EXPECT_EQ(f.StarterPage().cbAutoStop.ItemIndex(), 20);
  EXPECT_EQ(f.StarterPage().sePreWarnTime.Value(), 45);
  EXPECT_EQ(f.StarterPage().seExecTime.Value(), 7);
  // Times sent in units of 50 ms are scaled on load: 005 becomes 250, 060 becomes 3000, 040
  // becomes 2000 and 003 becomes 150. Times in seconds load as they stand.
  EXPECT_EQ(f.StarterPage().seFeedbackTime.Value(), 250);
  EXPECT_EQ(f.StarterPage().seBackSpinTime.Value(), 120);
  EXPECT_EQ(f.StarterPage().seDC_BreakTime.Value(), 3000);
  EXPECT_EQ(f.StarterPage().seRestartTime.Value(), 600);
  EXPECT_EQ(f.StarterPage().seStarMaxTime.Value(), 12);
  EXPECT_EQ(f.StarterPage().seTransitionTime.Value(), 2000);
  EXPECT_EQ(f.StarterPage().seFrozenContactTime.Value(), 150);
  EXPECT_EQ(f.StarterPage().cbFeedback.ItemIndex(), 59);
  EXPECT_EQ(SendOf(RecordId::StartConf, 23), "00250");
  EXPECT_EQ(SendOf(RecordId::StartConf, 30), "059");

  const std::string o = "*O001002003004005006007040#";
  // *O, eight three-digit delays and #: 2 + 24 + 1 = 27 characters.
  ASSERT_EQ(o.size(), 27u);
  f.Relay.UploadExtModSet = true;
  EXPECT_EQ(w.Answer(wire::ReqUploadExtModSet, o), 1);
  const TSpinEdit* delays[] = {
      &f.ExtModulePage().seDF_DelTime_8,  &f.ExtModulePage().seDF_DelTime_9,
      &f.ExtModulePage().seDF_DelTime_10, &f.ExtModulePage().seDF_DelTime_11,
      &f.ExtModulePage().seDF_DelTime_12, &f.ExtModulePage().seDF_DelTime_13,
      &f.ExtModulePage().seDF_DelTime_14, &f.ExtModulePage().seDF_DelTime_15};
  // Each code is multiplied by 50: 001 gives 50 ms for input 8, up to 040 giving 2000 ms for input
  // 15.
  const int expected[] = {50, 100, 150, 200, 250, 300, 350, 2000};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(delays[i]->Value(), expected[i]) << "input " << i + 8;
  EXPECT_EQ(SendOf(RecordId::ExtMod, 8), "02000");
}

// Four answers with one bad character each. Index 40 is the last digit of the thirteenth code
// (codes start at 2, three wide), and 97 the last digit of the feedback signal just before #. In
// the external answer, 3 is the middle digit of input 8's delay and 25 the last digit of input
// 15's.
TEST(StarterPages, RefusedAnswersLeaveEditorsAlone) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  f.Relay.UploadStartConf = f.Relay.UploadExtModSet = true;
  const std::string q =
      "*Q001002003004005006007008009010011012013014015016017018019020"
      "000450070050012006000600012040003059#";
  const std::string o = "*O001002003004005006007040#";
  const struct {
    const char* what;
    std::string answer;
    bool starter;
    // clang-format off
  } cases[] = {
      {"letter among the starter fields", std::string(q).replace(40, 1, "A"), true},
      {"blank in the last starter field", std::string(q).replace(97, 1, " "), true},
      {"minus in an external delay", std::string(o).replace(3, 1, "-"), false},
      {"letter in an external delay", std::string(o).replace(25, 1, "x"), false},
  };
  // clang-format on
  w.Connect();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w.drive.Settle();  // the last case's request, asked again, leaves the queue
    // Every bad answer is refused with 0, whichever record it belongs to.
    EXPECT_EQ(w.Answer(c.starter ? wire::ReqUploadStartConf : wire::ReqUploadExtModSet, c.answer), 0);
  }
  // After all four refusals, the editors still hold the window's built values. No local start is
  // chosen, pre-warning is 600, input 8's delay is 100, and column 1 of row 1 is still 000.
  EXPECT_EQ(f.StarterPage().cbLocStart_Ff.ItemIndex(), -1);
  EXPECT_EQ(f.StarterPage().sePreWarnTime.Value(), 600);
  EXPECT_EQ(f.ExtModulePage().seDF_DelTime_8.Value(), 100);
  EXPECT_EQ(FormVariableTable->Grid(RecordId::StartConf).Cell(1, 1), "000");
}

// A write is verified against the echo: any starter row that comes back different refuses it.
TEST(StarterPages, WriteEchoMustMatchEveryRow) {
  EditorWorld w(false);
  TForm1& f = w.f1();
  RelayLink& f2 = w.f2();
  f.StarterPage().sePreWarnTime.UserType("45");
  f.StarterPage().cbFeedback.UserPick(3);
  // All 30 starter send cells hold text before the write is asked for; the message checked below
  // must come out at the full 99 characters.
  for (int row = 1; row <= 30; ++row)
    if (FormVariableTable->Grid(RecordId::StartConf).Cell(2, row).empty()) FAIL() << row;
  w.Connect();
  f.Relay.DownloadStartConf = true;
  f2.QueueRequest(wire::ReqDownloadStartConf);
  // The write message has the read's layout, so the read's positions and widths locate each field
  // in it.
  std::string message = w.drive.Next();
  ASSERT_EQ(message.size(), 99u);
  // Pre-warning 45 goes out at index 62, right after the twenty codes, as five digits. The
  // feedback signal picked as index 3 goes out at 95 as 003.
  EXPECT_EQ(message.substr(62, 5), "00045");
  EXPECT_EQ(message.substr(95, 3), "003");
  // An echo equal to the message is taken. Changing only the last digit of the feedback signal
  // (003 to 004) is refused.
  EXPECT_EQ(w.Answer(wire::ReqDownloadStartConf, message), 1);
  std::string changed = message;
  changed[97] = '4';  // the feedback signal comes back as 004
  EXPECT_EQ(w.Answer(wire::ReqDownloadStartConf, changed), 0);
  // The starter download is cleared and the queue settled before the external module write is
  // asked for.
  f.Relay.DownloadStartConf = false;
  w.drive.Settle();

  // Input 12's delay goes from 100 to 150 ms and travels as 003 in row 5.
  f.ExtModulePage().seDF_DelTime_12.UserStep(1);
  f.Relay.DownloadExtMod = true;
  f2.QueueRequest(wire::ReqDownloadExtMod);
  message = w.drive.Next();
  // Delays go in units of 50 ms, followed by the read request; the rows not edited since the
  // window was built still hold the variable table's zeros.
  EXPECT_EQ(message, "*O000000000000003000000000#*?O#");
  // Only the first 27 characters, the write itself, are echoed. An echo with row 5 as 002 instead
  // of 003 is refused.
  EXPECT_EQ(w.Answer(wire::ReqDownloadExtMod, message.substr(0, 27)), 1);
  EXPECT_EQ(w.Answer(wire::ReqDownloadExtMod, "*O000000000000002000000000#"), 0);
}
