// The Tab chain's rules on a small window of plain widgets (qtb::TabOn), each beside the widgets it
// must pass over: a disabled field, a hidden one, one that takes no keyboard from Tab (a lamp, a
// label a click may focus) are no stops; a container's cancel button comes last in it wherever it
// stands; from a widget that holds the keyboard but is no stop, Tab goes on to the stop after it
// and Shift+Tab to the one before; a window where nothing takes Tab keeps its focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/QtFocusChain.h"
#include "qt/TestApplication.h"

namespace {

class FocusChain : public ::testing::Test {
 protected:
  FocusChain() {
    window.resize(400, 300);
    // Three lines, read from left to right; the group box on the third line is read through, its
    // "X" (top left) last in it.
    Field("a", 10, 10);
    Button("disabled", 120, 10)->setEnabled(false);
    Field("c", 230, 10);
    auto* clickOnly = Put(new QWidget(&window), "clickOnly", 10, 50);
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    Field("hidden", 120, 50)->hide();
    Field("f", 230, 50);
    Button("noFocus", 10, 90)->setFocusPolicy(Qt::NoFocus);
    auto* group = Put(new QGroupBox(&window), "group", 120, 90);
    group->resize(200, 100);
    Put(new QPushButton("X", group), "x", 5, 5);
    Put(new QLineEdit(group), "i", 5, 40);
    Field("j", 10, 220);
    window.show();
    QApplication::setActiveWindow(&window);
  }

  QWidget* Put(QWidget* w, const char* name, int x, int y) {
    w->setObjectName(name);
    w->setGeometry(x, y, 100, 30);
    named[name] = w;
    return w;
  }
  QWidget* Field(const char* name, int x, int y) { return Put(new QLineEdit(&window), name, x, y); }
  QWidget* Button(const char* name, int x, int y) { return Put(new QPushButton(&window), name, x, y); }

  // Where the keyboard goes from `from` by each key pressed: Tab (true) or Shift+Tab.
  std::vector<std::string> Walk(const char* from, std::vector<bool> keys) {
    named.at(from)->setFocus();
    std::vector<std::string> seen;
    for (bool next : keys) {
      EXPECT_TRUE(qtb::TabOn(&window, next, [this](const QWidget* w) { return w == named.at("x"); }));
      seen.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                 : "none");
    }
    return seen;
  }

  QApplication& qt = TestApplication();
  QWidget window;
  std::map<std::string, QWidget*> named;
};

TEST_F(FocusChain, StopsAreWhatTakesTheKeyboardFromTabAndShiftTabIsTheWayBack) {
  using Names = std::vector<std::string>;
  const std::vector<bool> tabs(6, true), backs(6, false);
  EXPECT_EQ(Walk("a", tabs), (Names{"c", "f", "i", "x", "j", "a"}));
  EXPECT_EQ(Walk("a", backs), (Names{"j", "x", "i", "f", "c", "a"}));
}

TEST_F(FocusChain, FromAWidgetThatIsNoStopTabGoesOnFromWhereItStands) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Walk("clickOnly", {true}), (Names{"f"}));
  EXPECT_EQ(Walk("clickOnly", {false}), (Names{"c"}));
}

TEST_F(FocusChain, AWindowWhereNothingTakesTabKeepsItsFocus) {
  QWidget bare;
  auto* only = new QWidget(&bare);
  only->setFocusPolicy(Qt::ClickFocus);
  auto* off = new QLineEdit(&bare);
  off->setEnabled(false);
  bare.show();
  QApplication::setActiveWindow(&bare);
  only->setFocus();
  for (bool next : {true, false}) {
    EXPECT_FALSE(qtb::TabOn(&bare, next, [](const QWidget*) { return false; }));
    EXPECT_EQ(QApplication::focusWidget(), only);
  }
}

}  // namespace
