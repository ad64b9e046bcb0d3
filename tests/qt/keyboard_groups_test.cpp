// Two habits of the desktop, kept on the real widgets: a radio group is one Tab stop, the arrow
// keys going round its buttons (its chosen button the stop, else its first a user can reach),
// while check boxes side by side stay a stop each; and a name that two controls a user reaches on
// one page share carries each one's group ("Trip Level, Unbalance"), while a name the page does
// not repeat, here or on another page, stays as it is.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "qt/ShownForm.h"

namespace {

// Groups one below the other, read top to bottom.
struct Groups : TForm {
  Groups() : TForm("Groups", "Groups") {
    first.SetBounds(8, 8, 120, 24);
    int top = 40;
    for (TGroupBox* g : {&mode, &range, &off, &options}) {
      g->SetBounds(8, top, 240, 100);
      top += 110;
    }
    lone.SetBounds(8, top, 240, 40);
    last.SetBounds(8, top + 50, 120, 24);
    int y = 20;
    for (TControl* c : {&local, &remote, &test}) c->SetBounds(8, (y += 24) - 24, 150, 20);
    y = 20;
    for (TControl* c : {&low, &middle, &high}) c->SetBounds(8, (y += 24) - 24, 150, 20);
    y = 20;
    for (TControl* c : {&on, &offButton}) c->SetBounds(8, (y += 24) - 24, 150, 20);
    y = 20;
    for (TControl* c : {&alarm, &trip}) c->SetBounds(8, (y += 24) - 24, 150, 20);
    only.SetBounds(8, 8, 150, 20);
    remote.SetChecked(true);
    // The chosen button cannot take the keyboard: the group's stop is the first that can.
    low.SetChecked(true);
    low.SetEnabled(false);
    on.SetEnabled(false);
    offButton.SetEnabled(false);
  }
  TEdit first{this, "first"};
  TGroupBox mode{this, "gbMode", "Mode"};
  TRadioButton local{&mode, "rbLocal", "Local"};
  TRadioButton remote{&mode, "rbRemote", "Remote"};
  TRadioButton test{&mode, "rbTest", "Test"};
  TGroupBox range{this, "gbRange", "Range"};
  TRadioButton low{&range, "rbLow", "Low"};
  TRadioButton middle{&range, "rbMiddle", "Middle"};
  TRadioButton high{&range, "rbHigh", "High"};
  TGroupBox off{this, "gbOff", "Unavailable"};
  TRadioButton on{&off, "rbOn", "On"};
  TRadioButton offButton{&off, "rbOff", "Off"};
  TGroupBox options{this, "gbOptions", "Options"};
  TCheckBox alarm{&options, "cbAlarm", "Alarm"};
  TCheckBox trip{&options, "cbTrip", "Trip"};
  TPanel lone{this, "pnLone"};
  TRadioButton only{&lone, "rbOnly", "Only"};
  TEdit last{this, "last"};
};

// Two pages: on the first, three groups each with a "Trip Level" (one of them titled so) and a
// name of its own; on the second, the first page's "Thermal Curve" once more.
struct Pages : TForm {
  Pages() : TForm("Pages", "Pages") {
    pages.SetBounds(0, 0, 500, 400);
    pages.SetActivePage(&settings);
  }
  TPageControl pages{this, "pages"};
  TTabSheet settings{&pages, "tsSettings", "Settings"};
  TGroupBox unbalance{&settings, "gbUnbalance", " Unbalance "};
  TLabel unbalanceLabel{&unbalance, "labUnbalance", "Trip Level"};
  TSpinEdit unbalanceLevel{&unbalance, "seUnbalance", 5, 40, 10};
  TGroupBox earth{&settings, "gbEarth", " Earth Leakage "};
  TLabel earthLabel{&earth, "labEarth", "Trip Level :"};
  TSpinEdit earthLevel{&earth, "seEarth", 5, 40, 10};
  // A group its name holds already: named alike, it says nothing more.
  TGroupBox trip{&settings, "gbTrip", " Trip Level "};
  TLabel tripLabel{&trip, "labTrip", "Trip Level"};
  TSpinEdit tripLevel{&trip, "seTrip", 5, 40, 10};
  TGroupBox thermal{&settings, "gbThermal", " Thermal "};
  TLabel curveLabel{&thermal, "labCurve", "Thermal Curve"};
  TSpinEdit curve{&thermal, "seCurve", 5, 40, 10};
  TTabSheet other{&pages, "tsOther", "Other"};
  TGroupBox starter{&other, "gbStarter", " Starter "};
  TLabel otherCurveLabel{&starter, "labOtherCurve", "Thermal Curve"};
  TSpinEdit otherCurve{&starter, "seOtherCurve", 5, 40, 10};
};

}  // namespace

class TabStops : public ShownForm<Groups> {
 protected:
  // The controls holding the keyboard as `key` is pressed from where it is, `count` times.
  std::vector<std::string> Keys(Qt::Key key, int count) {
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) {
      QWidget* from = QApplication::focusWidget();
      if (!from) break;
      QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      backend.FlushPending();
      seen.push_back(NameOf(QApplication::focusWidget()));
    }
    return seen;
  }
  std::string NameOf(QWidget* w) {
    for (TControl* c :
         std::vector<TControl*>{&form.first, &form.local, &form.remote, &form.test, &form.low,
                                &form.middle, &form.high, &form.on, &form.offButton, &form.alarm,
                                &form.trip, &form.only, &form.last})
      if (QWidget* x = backend.WidgetOf(*c); x && (x == w || x->focusProxy() == w))
        return c->Name();
    return w ? w->metaObject()->className() : "nothing";
  }
  void Focus(TControl& c) {
    QWidget* window = backend.WindowOf(form);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    backend.WidgetOf(c)->setFocus(Qt::TabFocusReason);
    backend.FlushPending();
    ASSERT_EQ(NameOf(QApplication::focusWidget()), c.Name());
  }
};

TEST_F(TabStops, ARadioGroupIsOneStopAndTheArrowsGoRoundIt) {
  Focus(form.first);
  // A group's chosen button; the first a user can reach where the chosen one cannot take the
  // keyboard; none of a group that has none; each check box; a lone radio button.
  const std::vector<std::string> chain = {"rbRemote", "rbMiddle", "cbAlarm", "cbTrip",
                                          "rbOnly",   "last",     "first"};
  EXPECT_EQ(Keys(Qt::Key_Tab, 7), chain);
  const std::vector<std::string> back = {"last",     "rbOnly",   "cbTrip", "cbAlarm",
                                         "rbMiddle", "rbRemote", "first"};
  EXPECT_EQ(Keys(Qt::Key_Backtab, 7), back);
  // Within the group the arrows choose; Tab leaves it from the button chosen, and comes back
  // to it.
  Focus(form.remote);
  EXPECT_EQ(Keys(Qt::Key_Down, 1), std::vector<std::string>{"rbTest"});
  EXPECT_TRUE(form.test.Checked());
  EXPECT_EQ(Keys(Qt::Key_Tab, 1), std::vector<std::string>{"rbMiddle"});
  EXPECT_EQ(Keys(Qt::Key_Backtab, 1), std::vector<std::string>{"rbTest"});
}

class SpokenNames : public ShownForm<Pages> {
 protected:
  QString NameOf(TControl& c) {
    backend.FlushPending();
    QWidget* w = backend.WidgetOf(c);
    if (!w) return QStringLiteral("(not built)");
    if (w->focusProxy()) w = w->focusProxy();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
  }
};

TEST_F(SpokenNames, ANameAPageRepeatsSaysItsGroup) {
  form.pages.SetActivePage(&form.other);  // its widgets are built as it shows
  backend.FlushPending();
  form.pages.SetActivePage(&form.settings);
  struct Case {
    TControl* control;
    const char* name;
  };
  const Case cases[] = {
      {&form.unbalanceLevel, "Trip Level, Unbalance"},
      {&form.earthLevel, "Trip Level, Earth Leakage"},
      {&form.tripLevel, "Trip Level"},
      // Alone on its page, whatever another page holds.
      {&form.curve, "Thermal Curve"},
      {&form.otherCurve, "Thermal Curve"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(*c.control), c.name) << c.control->Name();
  // Named apart, they say no group.
  form.earthLabel.SetCaption("Trip Delay :");
  form.tripLabel.SetCaption("Pickup Level");
  EXPECT_EQ(NameOf(form.unbalanceLevel), "Trip Level");
  EXPECT_EQ(NameOf(form.earthLevel), "Trip Delay");
  EXPECT_EQ(NameOf(form.tripLevel), "Pickup Level");
}
