// The status bar's news on the real widgets: a panel marked as news tells its new words as a
// notification in the bar, which a screen reader says wherever the user is; two panels written in
// one go tell one notification; a panel not marked, or emptied, tells nothing new; and news that
// comes while another window has the keyboard waits until the user is back in the bar's window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "qt/ShownForm.h"

namespace {

struct Window : TForm {
  Window() : TForm("Window", "Window") {
    bar.Panels = {{"", 100, false}, {"", 100, true}, {"", 50, false}};
    bar.Panels[0].Announced = true;
    bar.Panels[2].Announced = true;
  }
  TEdit field{this, "field"};
  TStatusBar bar{this, "StatusBar1"};
};

}  // namespace

class StatusNews : public ShownForm<Window> {
 protected:
  // The news a reader was last told: the bar's notification, as it and its label say it.
  std::string News() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(backend.WidgetOf(form.bar));
    QAccessibleInterface* news = bar ? bar->child(0) : nullptr;
    if (!news || news->role() != QAccessible::Notification) return "(no notification)";
    QAccessibleInterface* label = news->child(0);
    if (!label || label->text(QAccessible::Name) != news->text(QAccessible::Name))
      return "(its label says otherwise)";
    return news->text(QAccessible::Name).toStdString();
  }
  void BackInWindow() {
    QWidget* window = backend.WindowOf(form);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    backend.WidgetOf(form.field)->setFocus(Qt::OtherFocusReason);
  }
  bool NewsBecomes(const std::string& words) {
    return QTest::qWaitFor([&] { return News() == words; }, 10000);
  }
};

TEST_F(StatusNews, APanelMarkedAsNewsIsToldWhereTheUserIs) {
  BackInWindow();
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* told;  // the news a reader has been told after it
  };
  const Step steps[] = {
      {"a command's outcome", [&] { form.bar.SetPanelText(2, "Settings saved to c:\\a.set"); },
       "Settings saved to c:\\a.set"},
      {"two panels in one go",
       [&] {
         form.bar.SetPanelText(0, "COM1 Connected.");
         form.bar.SetPanelText(2, "");
         form.bar.SetPanelText(2, "Read from the relay");
       },
       "COM1 Connected. Read from the relay"},
      {"a command's outcome again, after the command emptied it",
       [&] {
         form.bar.SetPanelText(2, "");
         form.bar.SetPanelText(2, "Read from the relay");
       },
       "Read from the relay"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    backend.FlushPending();
    EXPECT_TRUE(NewsBecomes(s.told)) << "told: " << News();
  }
  // A panel not marked as news, and a panel emptied: a fixed wait, since nothing is to come.
  form.bar.SetPanelText(1, "Activity");
  form.bar.SetPanelText(2, "");
  backend.FlushPending();
  QTest::qWait(600);
  EXPECT_EQ(News(), "Read from the relay");
}

TEST_F(StatusNews, NewsWaitsWhileAnotherWindowHasTheKeyboard) {
  BackInWindow();
  TForm other("Other", "Other");
  TEdit otherField(&other, "otherField");
  other.Show();
  backend.FlushPending();
  QWidget* otherWindow = backend.WindowOf(other);
  otherWindow->activateWindow();
  QApplication::setActiveWindow(otherWindow);
  backend.WidgetOf(otherField)->setFocus(Qt::OtherFocusReason);
  form.bar.SetPanelText(2, "Settings written to the relay");
  backend.FlushPending();
  // A fixed wait: the news must not come while the other window has the keyboard.
  QTest::qWait(600);
  EXPECT_EQ(News(), "");
  other.Hide();
  BackInWindow();
  EXPECT_TRUE(NewsBecomes("Settings written to the relay")) << "told: " << News();
}
