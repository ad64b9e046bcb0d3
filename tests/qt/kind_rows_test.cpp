// The kind rows hold all a kind needs: a kind added as one row is built, scripted and spoken of
// without a word elsewhere, so a row that leaves out what its traits promise fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/Headless.h"
#include "platform/qt/QtKinds.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"

namespace {

using namespace qtb;

std::string NameOf(const QtKind& row) { return std::to_string(static_cast<int>(row.kind)); }

TEST(KindRows, EveryKindHasOneRowThatBuildsItAndTellsAReaderOfIt) {
  const auto rows = AllKinds();
  // Every kind of the model has its row, the last one added too.
  ASSERT_EQ(rows.size(), static_cast<size_t>(ControlKind::Count));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(rows[i]);
    EXPECT_EQ(static_cast<size_t>(rows[i]->kind), i);
    EXPECT_TRUE(rows[i]->build);
    EXPECT_TRUE(rows[i]->reader);
    EXPECT_EQ(&KindOf(rows[i]->kind), rows[i]);
  }
}

// What each trait and each reader entry promises, row by row.
TEST(KindRows, EachRowHoldsWhatItsTraitsPromiseScriptsAndReaders) {
  for (const QtKind* row : AllKinds()) {
    SCOPED_TRACE(NameOf(*row));
    const KindReader& r = *row->reader;
    // A line of text: scripts type into it, send it keys and read it; its label names it.
    if (row->traits & kTextField) {
      EXPECT_TRUE(row->step);
      EXPECT_TRUE(row->key);
      EXPECT_TRUE(row->read);
      EXPECT_EQ(r.naming, Naming::kByLabel);
      EXPECT_TRUE(row->traits & kEditor);
    }
    // What a user presses, a script clicks.
    if (row->traits & kPressed) {
      EXPECT_TRUE(row->step);
    }
    if (row->traits & kReadByWheel) {
      EXPECT_TRUE(row->traits & kScrollsLines);
    }
    // A widget that paints the model speaks for it: it says its value, or is a picture.
    if (r.role != QAccessible::NoRole) {
      EXPECT_TRUE(r.value || r.role == QAccessible::Graphic);
    } else {
      // Qt's own widget speaks for itself: nothing of the model's to say.
      EXPECT_FALSE(r.value || r.on || r.number || r.namedByValue || r.readOnly);
    }
    // A state on or off is a check box's, and said as words too; a number has both bounds or
    // neither, and is said too.
    if (r.on) {
      EXPECT_EQ(r.role, QAccessible::CheckBox);
      EXPECT_TRUE(r.value);
    }
    if (r.readOnly) {
      EXPECT_TRUE(r.on);
    }
    if (r.number) {
      EXPECT_TRUE(r.value);
    }
    EXPECT_EQ(!r.lowest, !r.highest);
    if (r.lowest) {
      EXPECT_TRUE(r.number);
    }
    if (r.namedByValue) {
      EXPECT_TRUE(r.value);
    }
  }
}

// A key a script sends to the focused control presses what a user's key would press, and nothing
// that is disabled, itself or through the panel that holds it (the model's state, before its
// widget has shown it), nor by a key that presses nothing.
TEST(KindRows, AKeyPressesNoDisabledControl) {
  HeadlessBackend hb;
  TApplication app{&hb};
  struct Window : TForm {
    Window() : TForm("Window", "Window") {}
    TPanel panel{this, "panel"};
    TButton button{&panel, "button", "Go"};
    TCheckBox box{&panel, "box", "On"};
    TiSwitchLed lamp{&panel, "lamp", "Input"};
    TiToggleSwitch toggle{&panel, "toggle"};
    TStringGrid grid{&panel, "grid", 2, 2};
  } w;
  w.grid.OnDblClick = [] {};
  struct Case {
    TControl& control;
    int pressedBy;  // the key that presses it; Key_A presses none of them
  } cases[] = {{w.button, Qt::Key_Return}, {w.button, Qt::Key_Space}, {w.box, Qt::Key_Space},
               {w.lamp, Qt::Key_Space},    {w.toggle, Qt::Key_Space}, {w.grid, Qt::Key_Return},
               {w.grid, Qt::Key_Space}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.Name() + " " + std::to_string(c.pressedBy));
    const auto key = KindOf(c.control.Kind()).key;
    ASSERT_TRUE(key);
    const char ch = c.pressedBy == Qt::Key_Space ? ' ' : '\r';
    EXPECT_TRUE(key(c.control, c.pressedBy, ch).action);
    EXPECT_FALSE(key(c.control, Qt::Key_A, 'a').action);
    for (TControl* off : {&c.control, static_cast<TControl*>(&w.panel)}) {
      off->SetEnabled(false);
      EXPECT_FALSE(key(c.control, c.pressedBy, ch).action) << off->Name() << " disabled";
      off->SetEnabled(true);
    }
  }
}

}  // namespace
