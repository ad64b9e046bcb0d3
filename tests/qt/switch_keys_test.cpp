// Switch lamps and switches on the real widgets take the keyboard as buttons do: Tab reaches them
// in their window's order, Space presses the one that has the keyboard once per press (a key held
// down repeats, which presses nothing more), other keys press nothing, and a disabled one ignores
// Space. A field a click or a double click opens something from opens it by Return too, and by
// Space where nothing is typed into it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "qt/ShownForm.h"

namespace {

struct Switches : TForm {
  Switches() : TForm("Switches", "Switches") {}
  TButton first{this, "first", "First"};
  TiSwitchLed lamp{this, "lamp", "Input 1"};
  TiToggleSwitch toggle{this, "toggle"};
  TiSlideSwitch slide{this, "slide"};
  // Fields a click opens something from: one only so set, one typed into as well.
  TEdit chosen{this, "chosen"};
  TEdit typed{this, "typed"};
  // A field a double click opens something from (a setting's calculator).
  TSpinEdit setting{this, "setting"};
};

class SwitchKeys : public ShownForm<Switches> {
 protected:
  SwitchKeys() {
    QWidget* window = backend.WindowOf(form);
    window->activateWindow();
    QApplication::setActiveWindow(window);
  }
  QWidget* Widget(TControl& c) { return backend.WidgetOf(c); }
};

TEST_F(SwitchKeys, TabReachesEachAndSpacePressesItOnce) {
  struct Case {
    TControl& control;
    std::function<bool()> on;
  };
  const Case cases[] = {
      {form.lamp, [this] { return form.lamp.Active(); }},
      {form.toggle, [this] { return form.toggle.Active(); }},
      {form.slide, [this] { return form.slide.Active(); }},
  };
  int presses = 0;
  form.lamp.OnClick = [&] { ++presses; };
  form.toggle.OnChange = [&] { ++presses; };
  form.slide.OnChange = [&] { ++presses; };
  QWidget* before = Widget(form.first);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.Name());
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Widget(c.control));
    EXPECT_EQ(form.ActiveControl(), &c.control);
    presses = 0;
    QTest::keyClick(Widget(c.control), Qt::Key_Space);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(c.on());
    QTest::keyPress(Widget(c.control), Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(Widget(c.control), &repeat);
    QTest::keyRelease(Widget(c.control), Qt::Key_Space);
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(c.on());
    QTest::keyClick(Widget(c.control), Qt::Key_Return);
    QTest::keyClick(Widget(c.control), Qt::Key_A);
    EXPECT_EQ(presses, 2);
    c.control.SetEnabled(false);
    backend.FlushPending();
    QTest::keyClick(Widget(c.control), Qt::Key_Space);
    EXPECT_EQ(presses, 2);
    c.control.SetEnabled(true);
    backend.FlushPending();
    before = Widget(c.control);
  }
}

TEST_F(SwitchKeys, AFieldAClickOpensFromOpensByKeys) {
  form.chosen.ReadOnly = true;
  form.Show();
  backend.FlushPending();
  int opened = 0;
  form.chosen.OnClick = [&] { ++opened; };
  form.typed.OnClick = [&] { ++opened; };
  form.setting.OnDblClick = [&] { ++opened; };
  struct Case {
    TCustomEdit& field;
    Qt::Key key;
    int opens;
    const char* text;  // the field's text afterwards
  };
  const Case cases[] = {
      {form.chosen, Qt::Key_Return, 1, ""}, {form.chosen, Qt::Key_Space, 1, ""},
      {form.chosen, Qt::Key_A, 0, ""},      {form.typed, Qt::Key_Return, 1, ""},
      {form.typed, Qt::Key_Space, 0, " "},  {form.setting, Qt::Key_Return, 1, ""},
      {form.setting, Qt::Key_Enter, 1, ""}, {form.setting, Qt::Key_Escape, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.Name() + " " + QKeySequence(c.key).toString().toStdString());
    c.field.SetText("");
    backend.FlushPending();
    QWidget* w = Widget(c.field);
    QWidget* keys = w->focusProxy() ? w->focusProxy() : w;
    keys->setFocus(Qt::TabFocusReason);
    opened = 0;
    QTest::keyClick(keys, c.key);
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(c.field.Text(), c.text);
  }
}

}  // namespace
