// The firing rules of the control model: which action fires which event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Instruments.h"

namespace {

// Member order matters: `hb` is declared first, so it is built before `app` takes its address and
// is destroyed after it.
struct Fixture {
  HeadlessBackend hb;
  TApplication app{&hb};
};

// One control of each kind, all owned by the form. The spin edit has range 10..20 and starts at
// 15. `fixed` has min = max = 0, which turns clamping off. `item` sits under the `file` menu with
// the shortcut F6 that the shortcut cases press.
class FormUnderTest : public TForm {
 public:
  FormUnderTest() : TForm("FormUnderTest", "Test") {}
  TEdit edit{this, "edit"};
  TEdit other{this, "other"};
  TSpinEdit spin{this, "spin", 10, 20, 15};
  TSpinEdit fixed{this, "fixed", 0, 0, 5};
  TComboBox combo{this, "combo"};
  TCheckBox check{this, "check"};
  TRadioGroup radio{this, "radio"};
  TStringGrid grid{this, "grid", 3, 3};
  TMemo memo{this, "memo"};
  TProgressBar bar{this, "bar"};
  TPageControl pages{this, "pages"};
  TTabSheet page1{&pages, "page1"};
  TTabSheet page2{&pages, "page2"};
  TiLedRectangle led{this, "led"};
  TiSwitchLed swled{this, "swled"};
  TiSlider slider{this, "slider"};
  TButton button{this, "button"};
  TToolBar toolbar{this, "toolbar"};
  TToolButton tool{&toolbar, "tool"};
  TMainMenu menu{this, "menu"};
  TMenuItem file{&menu, "file", "&File"};
  TMenuItem item{&file, "item", "Item", "F6"};
  TiToggleSwitch toggle{this, "toggle"};
};

// Records every event of the form as "control.Event".
struct Log {
  // Events in the order they fired, compared whole against a case's expected list.
  std::vector<std::string> events;
  // The closure captures this Log by pointer, so the Log must outlive every handler it is wired to
  // for as long as those handlers can fire.
  std::function<void()> Note(const std::string& s) {
    return [this, s] { events.push_back(s); };
  }
};

// Hooks a note onto every event the cases expect. It runs after a case's setup, so events the
// setup fires are never recorded. `led`, `bar`, `fixed` and `grid`'s cell writes get no handler at
// all.
void Wire(FormUnderTest& f, Log& log) {
  f.edit.OnChange = log.Note("edit.OnChange");
  f.edit.OnExit = log.Note("edit.OnExit");
  f.other.OnExit = log.Note("other.OnExit");
  f.spin.OnChange = log.Note("spin.OnChange");
  f.spin.OnExit = log.Note("spin.OnExit");
  f.combo.OnChange = log.Note("combo.OnChange");
  f.check.OnClick = log.Note("check.OnClick");
  f.radio.OnClick = log.Note("radio.OnClick");
  // OnSelectCell takes column, row and a bool reference. This handler ignores all three and leaves
  // the bool as it is, so the selection is not vetoed.
  f.grid.OnSelectCell = [&log](int c, int r, bool&) { log.events.push_back("grid.OnSelectCell"); };
  f.memo.OnChange = log.Note("memo.OnChange");
  f.page1.OnShow = log.Note("page1.OnShow");
  f.page2.OnShow = log.Note("page2.OnShow");
  f.pages.OnChange = log.Note("pages.OnChange");
  f.swled.OnClick = log.Note("swled.OnClick");
  f.slider.OnPositionChange = log.Note("slider.OnPositionChange");
  f.slider.OnPositionChangeFinished = log.Note("slider.OnPositionChangeFinished");
  f.button.OnClick = log.Note("button.OnClick");
  f.tool.OnClick = log.Note("tool.OnClick");
  f.item.OnClick = log.Note("item.OnClick");
  f.toggle.OnChange = log.Note("toggle.OnChange");
}

// `setup` may be null. `fired` is the exact ordered list: an extra, missing or reordered event
// fails the case.
struct Case {
  const char* name;
  std::function<void(FormUnderTest&)> setup;
  std::function<void(FormUnderTest&)> action;
  std::vector<std::string> fired;
};

// Found by gtest through argument-dependent lookup, so a failing parameter prints its name rather
// than the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FiringRules : public ::testing::TestWithParam<Case> {};

// The order is fixed: create the form, fill the combo and radio lists, run the setup, wire the
// log, then act. Only the action's events reach the log.
TEST_P(FiringRules, FiresExactly) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  // CreateForm fills `f` with the form it creates. The application owns it, so the test never
  // deletes it.
  fx.app.CreateForm(f);
  f->combo.SetItems({"a", "b", "c"});
  f->radio.Items.Add("x");
  f->radio.Items.Add("y");
  if (GetParam().setup) GetParam().setup(*f);
  Log log;
  Wire(*f, log);
  GetParam().action(*f);
  EXPECT_EQ(log.events, GetParam().fired) << GetParam().name;
}

using F = FormUnderTest;
// clang-format off
const Case kCases[] = {
    {"edit text set in code fires OnChange", nullptr, [](F& f) { f.edit.SetText("12"); }, {"edit.OnChange"}},
    {"edit same text fires nothing", [](F& f) { f.edit.SetText("12"); }, [](F& f) { f.edit.SetText("12"); }, {}},
    {"spin value set shows clamped text", nullptr, [](F& f) { f.spin.SetValue(99); }, {"spin.OnChange"}},
    {"spin value equal to shown fires nothing", nullptr, [](F& f) { f.spin.SetValue(15); }, {}},
    {"spin limits change fires nothing", nullptr, [](F& f) { f.spin.SetMaxValue(12); f.spin.SetMinValue(11); }, {}},
    {"combo index in code fires nothing", nullptr, [](F& f) { f.combo.SetItemIndex(1); }, {}},
    {"combo items cleared fires nothing", nullptr, [](F& f) { f.combo.Items.Clear(); }, {}},
    {"combo user pick fires OnChange", nullptr, [](F& f) { f.combo.UserPick(2); }, {"combo.OnChange"}},
    {"check set in code fires OnClick", nullptr, [](F& f) { f.check.SetChecked(true); }, {"check.OnClick"}},
    {"check unchanged fires nothing", nullptr, [](F& f) { f.check.SetChecked(false); }, {}},
    {"check user click fires OnClick", nullptr, [](F& f) { f.check.UserClick(); }, {"check.OnClick"}},
    {"radio changed fires OnClick", nullptr, [](F& f) { f.radio.SetItemIndex(1); }, {"radio.OnClick"}},
    {"radio same item fires nothing", [](F& f) { f.radio.SetItemIndex(1); }, [](F& f) { f.radio.SetItemIndex(1); }, {}},
    {"grid write fires nothing", nullptr, [](F& f) { f.grid.SetCell(1, 1, "x"); }, {}},
    {"grid user select fires OnSelectCell", nullptr, [](F& f) { f.grid.UserSelectCell(2, 2); }, {"grid.OnSelectCell"}},
    {"memo line write fires OnChange", nullptr, [](F& f) { f.memo.Lines.Add("x"); }, {"memo.OnChange"}},
    {"active page in code fires OnShow only", nullptr, [](F& f) { f.pages.SetActivePage(&f.page2); }, {"page2.OnShow"}},
    {"user tab fires OnShow then OnChange", nullptr, [](F& f) { f.pages.UserSelectTab(&f.page2); }, {"page2.OnShow", "pages.OnChange"}},
    {"lamp set in code fires nothing", nullptr, [](F& f) { f.led.SetActive(true); f.swled.SetActive(true); }, {}},
    {"switch lamp user click", nullptr, [](F& f) { f.swled.UserClick(); }, {"swled.OnClick"}},
    {"slider in code fires change only", nullptr, [](F& f) { f.slider.SetPosition(5); }, {"slider.OnPositionChange"}},
    {"slider user move fires both", nullptr, [](F& f) { f.slider.UserMove(7); }, {"slider.OnPositionChange", "slider.OnPositionChangeFinished"}},
    {"user focus move fires OnExit of the control left", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.other.UserType("1"); }, {"edit.OnExit"}},
    {"focus set in code fires no OnExit", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.other.SetFocus(); }, {}},
    {"button takes focus: OnExit then OnClick", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.button.UserClick(); }, {"edit.OnExit", "button.OnClick"}},
    {"switch lamp takes focus: OnExit then OnClick", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.swled.UserClick(); }, {"edit.OnExit", "swled.OnClick"}},
    {"switch takes focus: OnExit then OnChange", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.toggle.UserFlip(); }, {"edit.OnExit", "toggle.OnChange"}},
    {"tool button takes no focus", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.tool.UserClick(); }, {"tool.OnClick"}},
    {"menu shortcut takes no focus", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.menu.UserShortCut("F6"); }, {"item.OnClick"}},
    {"disabled menu item ignores its shortcut", [](F& f) { f.item.SetEnabled(false); }, [](F& f) { f.menu.UserShortCut("F6"); }, {}},
    {"spin leave: OnExit, then typed text clamped", [](F& f) { f.spin.UserType("25"); }, [](F& f) { f.edit.UserType(""); }, {"spin.OnExit", "spin.OnChange"}},
    {"spin leave: text set in code stays", [](F& f) { f.spin.SetFocus(); f.spin.SetText("25"); }, [](F& f) { f.edit.UserType(""); }, {"spin.OnExit"}},
    {"commit runs the focused control's exit check", [](F& f) { f.edit.SetFocus(); }, [](F& f) { f.CommitActiveControl(); }, {"edit.OnExit"}},
    {"commit of a spin: OnExit, then typed text clamped", [](F& f) { f.spin.UserType("25"); }, [](F& f) { f.CommitActiveControl(); }, {"spin.OnExit", "spin.OnChange"}},
    {"commit of a spin: text set in code stays", [](F& f) { f.spin.SetFocus(); f.spin.SetText("25"); }, [](F& f) { f.CommitActiveControl(); }, {"spin.OnExit"}},
    {"spin leave emptied stays empty", [](F& f) { f.spin.UserType(""); }, [](F& f) { f.edit.UserType(""); }, {"spin.OnExit"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Controls, FiringRules, ::testing::ValuesIn(kCases), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so every other byte becomes '_'. For
  // example, "button takes focus: OnExit then OnClick" becomes
  // "button_takes_focus__OnExit_then_OnClick". The names must stay unique after this mapping.
  std::string n = info.param.name;
  for (auto& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

// A command commits the focused control before it takes the values: the focus stays where it was,
// and an exit check that sends the focus back refuses the command.
TEST(ControlFocus, CommitKeepsTheFocusAndTellsARefusal) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  // With no control focused there is no exit check to run, so the commit succeeds.
  EXPECT_TRUE(f->CommitActiveControl());  // nothing focused
  int exits = 0;
  bool refuse = false;
  // Counts every run of the exit check. When `refuse` is set, it sends the focus back to the edit,
  // which is what the commit reports as a refusal.
  f->edit.OnExit = [&] {
    ++exits;
    if (refuse) f->edit.SetFocus();
  };
  f->edit.SetFocus();
  EXPECT_TRUE(f->CommitActiveControl());
  EXPECT_EQ(f->ActiveControl(), &f->edit);
  refuse = true;
  // The refusing check makes the commit return false, and the focus stays on the edit just as
  // after the accepted commit.
  EXPECT_FALSE(f->CommitActiveControl());
  EXPECT_EQ(f->ActiveControl(), &f->edit);
  // One check ran for each of the two commits, whether it was accepted or refused.
  EXPECT_EQ(exits, 2);
  // Leaving the field afterwards runs the check again.
  refuse = false;
  // Typing into `other` moves the focus away from the edit, which runs the check a third time.
  // With `refuse` cleared, the move succeeds.
  f->other.UserType("1");
  EXPECT_EQ(exits, 3);
  EXPECT_EQ(f->ActiveControl(), &f->other);
}

// A press of a switch lamp or a switch is refused, as a button's is, when the field left sends the
// focus back: the value typed there passes its check before anything acts.
TEST(ControlFocus, ARefusedExitCheckStopsASwitchPress) {
  // `press` is the user action; `on` reads the state that the press would have switched.
  struct Press {
    const char* name;
    std::function<void(FormUnderTest&)> press;
    std::function<bool(FormUnderTest&)> on;
  };
  const Press presses[] = {
      {"switch lamp", [](FormUnderTest& f) { f.swled.UserClick(); }, [](FormUnderTest& f) { return f.swled.Active(); }},
      {"switch", [](FormUnderTest& f) { f.toggle.UserFlip(); }, [](FormUnderTest& f) { return f.toggle.Active(); }},
  };
  // A fresh Fixture for each press, so the first press leaves no focus or state behind for the
  // second.
  for (const Press& p : presses) {
    SCOPED_TRACE(p.name);
    Fixture fx;
    FormUnderTest* f = nullptr;
    fx.app.CreateForm(f);
    int fired = 0;
    f->swled.OnClick = [&] { ++fired; };
    f->toggle.OnChange = [&] { ++fired; };
    // Captures the form pointer by value. The check always sends the focus back to `edit`, so it
    // refuses every move away.
    f->edit.OnExit = [f] { f->edit.SetFocus(); };
    f->edit.SetFocus();
    p.press(*f);
    // Neither the lamp's OnClick nor the switch's OnChange ran. The state is still off and the
    // focus never left the edit.
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(p.on(*f));
    EXPECT_EQ(f->ActiveControl(), &f->edit);
  }
}

TEST(ControlValues, SpinValueReadsTextOrMinimumAndNeverClamps) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  struct {
    const char* text;
    int value;
  } cases[] = {{"17", 17}, {"99", 99}, {"", 10}, {"abc", 10}, {"-5", -5}, {"1x", 10}};
  for (auto& c : cases) {
    f->spin.SetText(c.text);
    EXPECT_EQ(f->spin.Value(), c.value) << c.text;
  }
  // Min = Max: no clamping at all.
  f->fixed.SetValue(-40);
  EXPECT_EQ(f->fixed.Text(), "-40");
}

TEST(ControlValues, LeavingSpinRewritesOnlyATypedValueTheRangeChanges) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  // Range 10..20: a text that is no number reads as 10, which the range keeps, so it stays. Only
  // what the user typed is brought into range: a text code set (a relay's value) stays as it is
  // however the focus passes, until the user edits it.
  struct {
    const char* text;
    bool typed;
    const char* left;
  } cases[] = {{"-", true, "-"},    {"+", true, "+"},    {"", true, ""},
               {"5", true, "10"},   {"25", true, "20"},  {"-3", true, "10"},
               {"012", true, "012"}, {"5", false, "5"},  {"25", false, "25"}};
  // Worked cases for range 10..20. Typed "5" and "-3" become "10", and typed "25" becomes "20".
  // Typed "012" reads as 12, which is in range, so it stays. "-", "+" and "" read as 10, which is
  // also in range. Text set in code stays even at "25".
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.typed ? " typed" : " set in code"));
    if (c.typed) {
      f->spin.UserType(c.text);
    } else {
      f->spin.SetText(c.text);
      // Clicking gives the spin the focus without editing it, so Modified stays false for text set
      // in code.
      f->spin.UserClick();
    }
    EXPECT_EQ(f->spin.Modified(), c.typed);
    // Leaving the spin by typing into another field is what runs the range check.
    f->other.UserType("1");
    EXPECT_EQ(f->spin.Text(), c.left);
    // Back and out again, as Shift+Tab and Tab would pass it.
    f->spin.UserClick();
    f->other.UserClick();
    EXPECT_EQ(f->spin.Text(), c.left);
  }
}

TEST(ControlValues, ComboIndexOutsideListAndGridOutsideCells) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  f->combo.SetItems({"a", "b"});
  // An index past the two items is not kept: the combo reports -1, meaning no selection.
  f->combo.SetItemIndex(5);
  EXPECT_EQ(f->combo.ItemIndex(), -1);
  f->combo.SetItemIndex(1);
  f->combo.Items.Clear();
  EXPECT_EQ(f->combo.ItemIndex(), -1);
  // A write outside the 3x3 grid is dropped, and reads outside it, including negative indices,
  // give "".
  f->grid.SetCell(7, 7, "lost");
  EXPECT_EQ(f->grid.Cell(7, 7), "");
  EXPECT_EQ(f->grid.Cell(-1, 0), "");
  f->bar.SetMax(10);
  // The position is held within 0..Max: 15 becomes 10, and -3 becomes 0.
  f->bar.SetPosition(15);
  EXPECT_EQ(f->bar.Position(), 10);
  f->bar.SetPosition(-3);
  EXPECT_EQ(f->bar.Position(), 0);
}

TEST(ControlValues, TypingHonoursKeyFilterAndMaxLength) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  f->edit.MaxLength = 3;
  // Setting the key to 0 swallows it. So "1x2345" types as "12345", and MaxLength 3 keeps "123".
  f->edit.OnKeyPress = [](char& c) {
    if (c == 'x') c = 0;
  };
  f->edit.UserType("1x2345");
  EXPECT_EQ(f->edit.Text(), "123");
  f->edit.SetText("too long for typing");  // code may exceed MaxLength
  EXPECT_EQ(f->edit.Text(), "too long for typing");
  // With the editor disabled, typed keys are ignored and the text stays "15", but the step buttons
  // still work: 15 steps to 16.
  f->spin.EditorEnabled = false;
  f->spin.UserType("12");
  EXPECT_EQ(f->spin.Text(), "15");
  f->spin.UserStep(+1);
  EXPECT_EQ(f->spin.Text(), "16");
}

TEST(ControlValues, ExitHandlerSendingFocusBackWins) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  f->edit.OnExit = [f] { f->edit.SetFocus(); };
  f->edit.SetFocus();
  // The exit check returns the focus before the keys land, so `other` receives none of them.
  f->other.UserType("9");
  EXPECT_EQ(f->ActiveControl(), &f->edit);
  EXPECT_EQ(f->other.Text(), "");
}

}  // namespace

namespace {

TEST(ControlValues, SortedComboKeepsItsOrderAndSelection) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  f->combo.Sorted = true;
  // Sorting ignores case: baud, CANbus, Modbus, Profibus.
  f->combo.SetItems({"Modbus", "CANbus", "baud", "Profibus"});
  EXPECT_EQ(f->combo.Items.Lines(),
            (std::vector<std::string>{"baud", "CANbus", "Modbus", "Profibus"}));
  // Index 2 selects "Modbus".
  f->combo.SetItemIndex(2);
  // "DeviceNet" sorts into index 2, pushing "Modbus" to index 3. The selection moves with it, so
  // the text is still "Modbus".
  f->combo.Items.Add("DeviceNet");  // lands before the selection, which follows its item
  EXPECT_EQ(f->combo.Items[2], "DeviceNet");
  EXPECT_EQ(f->combo.Text(), "Modbus");
}

TEST(ControlValues, SortedComboIgnoresCaseAndOrdersNamesEqualButForCaseByTheirBytes) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  f->combo.Sorted = true;
  // Names equal apart from case are ordered by their bytes, uppercase first: "Baud" before "baud",
  // and "Modbus" before "modbus". "mod bus" comes before "Modbus" because a space sorts before
  // 'b'.
  f->combo.SetItems({"modbus", "Profibus", "Mod", "baud", "CANbus", "Modbus", "Baud", "mod bus"});
  EXPECT_EQ(f->combo.Items.Lines(),
            (std::vector<std::string>{"Baud", "baud", "CANbus", "Mod", "mod bus", "Modbus",
                                      "modbus", "Profibus"}));
}

TEST(ControlValues, TypingIntoAnEditableComboFiresOnChangeOnlyForANewText) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  int changes = 0;
  f->combo.OnChange = [&changes] { ++changes; };
  f->combo.SetItems({"one", "two"});
  // The default style is list-only, so typed text is refused and nothing fires.
  f->combo.UserSetText("two");  // a list-only box takes no typed text
  EXPECT_EQ(changes, 0);
  f->combo.Style = TComboBoxStyle::csDropDown;
  f->combo.UserSetText("two");
  // The repeat is the same text as before, so only the first "two" counts as a change.
  f->combo.UserSetText("two");
  EXPECT_EQ(changes, 1);
  // "two" matches an item exactly, so the selection follows it to index 1. "twelve" matches no
  // item, so the index becomes -1.
  EXPECT_EQ(f->combo.ItemIndex(), 1);
  f->combo.UserSetText("twelve");
  EXPECT_EQ(f->combo.ItemIndex(), -1);
  // Typing into the combo gives it the focus.
  EXPECT_EQ(f->ActiveControl(), &f->combo);
}

TEST(ControlValues, PlotRingsDropTheOldestPointOfEveryChannel) {
  Fixture fx;
  FormUnderTest* f = nullptr;
  fx.app.CreateForm(f);
  TiPlot plot(f, "plot");
  // Each channel keeps at most three points, and the oldest is dropped first.
  plot.RingSize = 3;
  for (int i = 0; i < 3; ++i) plot.AddChannel();
  // Each array has two values for three channels. Channel 0 gets (t, t) and channel 1 gets (t,
  // 2t); channel 2 gets nothing. After t = 0..4 only t = 2, 3, 4 remain, so channel 0 starts at
  // (2, 2) and channel 1 ends at (4, 8).
  for (int t = 0; t < 5; ++t) plot.AddDataArray(t, {1.0 * t, 2.0 * t});  // one value short
  EXPECT_EQ(plot.GetChannel(0).Points.size(), 3u);
  EXPECT_EQ(plot.GetChannel(0).Points.front(), (std::pair<double, double>(2, 2)));
  EXPECT_EQ(plot.GetChannel(1).Points.back(), (std::pair<double, double>(4, 8)));
  EXPECT_TRUE(plot.GetChannel(2).Points.empty());
  plot.ClearAllData();
  EXPECT_TRUE(plot.GetChannel(0).Points.empty());
}

// The keys that turn pages: the nearest page whose tab is shown and enabled, round past the ends,
// chosen as a tab click chooses it; in the page control that holds the focus, else the first.
class TabbedForm : public TForm {
 public:
  // Four outer pages. `field` sits on p0, and p3 holds a nested page control with two pages, for
  // the focus-driven key test.
  TabbedForm() : TForm("TabbedForm", "Pages") {}
  TPageControl pages{this, "pages"};
  TTabSheet p0{&pages, "p0"}, p1{&pages, "p1"}, p2{&pages, "p2"}, p3{&pages, "p3"};
  TEdit field{&p0, "field"};
  TPageControl inner{&p3, "inner"};
  TTabSheet i0{&inner, "i0"}, i1{&inner, "i1"};
};

TEST(PageKeys, TurnToTheNextPageThatCanBeChosenRoundPastTheEnds) {
  struct PageCase {
    const char* name;
    int from;
    bool forward;
    int to;
    std::function<void(TabbedForm&)> setup;
  };
  // In the last case p1 is the only enabled page, so the key turns nowhere, no events fire, and
  // UserPageKey still returns true.
  const PageCase cases[] = {
      {"forward", 0, true, 1, nullptr},
      {"back", 2, false, 1, nullptr},
      {"forward past the last", 3, true, 0, nullptr},
      {"back past the first", 0, false, 3, nullptr},
      {"a hidden tab is passed", 0, true, 2, [](TabbedForm& f) { f.p1.SetTabVisible(false); }},
      {"a disabled page is passed", 3, false, 1, [](TabbedForm& f) { f.p2.SetEnabled(false); }},
      {"the only page left stays", 1, true, 1, [](TabbedForm& f) {
         for (TTabSheet* p : {&f.p0, &f.p2, &f.p3}) p->SetEnabled(false);
       }},
  };
  for (const PageCase& c : cases) {
    Fixture fx;
    TabbedForm* f = nullptr;
    fx.app.CreateForm(f);
    if (c.setup) c.setup(*f);
    // The start page is set before any handler is wired, so its own OnShow is not logged.
    f->pages.SetActivePage(f->pages.Page(c.from));
    std::vector<std::string> fired;
    f->pages.OnChange = [&fired] { fired.push_back("OnChange"); };
    for (int i = 0; i < f->pages.PageCount(); ++i)
      f->pages.Page(i)->OnShow = [&fired, i] { fired.push_back("OnShow " + std::to_string(i)); };
    EXPECT_TRUE(f->UserPageKey(c.forward)) << c.name;
    EXPECT_EQ(f->pages.ActivePageIndex(), c.to) << c.name;
    // A real turn fires the new page's OnShow, then the control's OnChange, in that order, as a
    // tab click does.
    const std::vector<std::string> want =
        c.to == c.from ? std::vector<std::string>{}
                       : std::vector<std::string>{"OnShow " + std::to_string(c.to), "OnChange"};
    EXPECT_EQ(fired, want) << c.name;
  }
}

TEST(PageKeys, TurnThePagesThatHoldTheFocusAfterTheFieldsExitCheck) {
  Fixture fx;
  TabbedForm* f = nullptr;
  fx.app.CreateForm(f);
  f->pages.SetActivePage(&f->p0);
  // An exit check that keeps the focus keeps the page.
  f->field.OnExit = [f] { f->field.SetFocus(); };
  f->field.SetFocus();
  f->UserPageKey(true);
  EXPECT_EQ(f->pages.ActivePage(), &f->p0);
  f->field.OnExit = nullptr;
  // Without the check, going back from p0 wraps round to p3, and the focus passes to the outer
  // page control.
  f->UserPageKey(false);
  EXPECT_EQ(f->pages.ActivePage(), &f->p3);
  EXPECT_EQ(f->ActiveControl(), &f->pages);
  // The inner pages once they hold the focus.
  f->inner.SetActivePage(&f->i0);
  // Once the inner control holds the focus, the key turns its pages (i0 to i1) and leaves the
  // outer page at p3.
  f->inner.SetFocus();
  f->UserPageKey(true);
  EXPECT_EQ(f->inner.ActivePage(), &f->i1);
  EXPECT_EQ(f->pages.ActivePage(), &f->p3);
}

}  // namespace
