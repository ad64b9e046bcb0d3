// Return and Escape pressed in a window's field on the real widgets reach its default and cancel
// buttons; with Ctrl, Alt or the logo key held they are a shortcut's, and press neither.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "qt/ShownForm.h"

namespace {

struct Dialog : TForm {
  Dialog() : TForm("Dialog", "Dialog") {
    ok.Default = true;
    cancel.Cancel = true;
    ok.OnClick = [this] { pressed += "ok"; };
    cancel.OnClick = [this] { pressed += "cancel"; };
  }
  TEdit entry{this, "entry"};
  TButton ok{this, "ok", "OK"};
  TButton cancel{this, "cancel", "Cancel"};
  std::string pressed;
};

using DialogKeys = ShownForm<Dialog>;

TEST_F(DialogKeys, ReturnAndEscapeWithoutAModifierPressTheDefaultAndCancelButtons) {
  QWidget* window = backend.WindowOf(form);
  window->activateWindow();
  QApplication::setActiveWindow(window);
  QWidget* entry = backend.WidgetOf(form.entry);
  if (entry->focusProxy()) entry = entry->focusProxy();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers held;
    const char* pressed;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, "ok"},      {Qt::Key_Enter, Qt::KeypadModifier, "ok"},
      {Qt::Key_Escape, Qt::NoModifier, "cancel"},  {Qt::Key_Return, Qt::ControlModifier, ""},
      {Qt::Key_Return, Qt::AltModifier, ""},       {Qt::Key_Return, Qt::MetaModifier, ""},
      {Qt::Key_Escape, Qt::ControlModifier, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.held).toString().toStdString());
    entry->setFocus(Qt::TabFocusReason);
    form.pressed.clear();
    QTest::keyClick(entry, c.key, c.held);
    backend.FlushPending();
    EXPECT_EQ(form.pressed, c.pressed);
  }
}

}  // namespace
