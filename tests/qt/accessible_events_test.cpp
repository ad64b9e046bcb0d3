// What a screen reader is told as the program runs, through the filter every accessibility event
// passes on its way to the bus (qtb::InstallEventFilter), each rule beside the case it must leave
// alone: a field the program fills says nothing of its new text, a field a user types into does;
// while a page is switched its widgets say nothing one by one, but the focus, the page itself and
// what lies outside it still do; the tab strip taking the keyboard is told as its chosen tab, and
// nothing else is retold. Qt hands events to the filter only while a reader listens, which no
// reader does here: each event is handed to the filter as Qt would.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QStackedWidget>
#include <vector>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "qt/ShownForm.h"

namespace {

struct Told {
  QObject* object;
  QAccessible::Event type;
  int child;
  bool operator==(const Told&) const = default;
};
std::vector<Told>* gTold = nullptr;

// Stands for the bus: installed before any backend, so that the program's filter hands it what it
// lets through.
// An event told of an interface with no object of its own (a tab of the strip) is written down
// as its parent's child, as Qt would send it of the parent.
void Bus(QAccessibleEvent* e) {
  if (!gTold) return;
  if (!e->object())
    if (QAccessibleInterface* a = e->accessibleInterface(); a && a->parent()) {
      gTold->push_back({a->parent()->object(), e->type(), a->parent()->indexOfChild(a)});
      return;
    }
  gTold->push_back({e->object(), e->type(), e->child()});
}
[[maybe_unused]] const QAccessible::UpdateHandler kBusBefore = QAccessible::installUpdateHandler(&Bus);

struct Window : TForm {
  Window() : TForm("Window", "Window") {
    clock.ReadOnly = true;
  }
  TEdit clock{this, "clock", "10:00:00"};
  TEdit typed{this, "typed", "12"};
  TPageControl pages{this, "pages"};
  TTabSheet first{&pages, "first", "First"};
  TTabSheet second{&pages, "second", "Second"};
  TEdit onFirst{&first, "onFirst"};
  TEdit onSecond{&second, "onSecond"};
};

class AccessibleEvents : public ShownForm<Window> {
 protected:
  AccessibleEvents() {
    form.pages.SetActivePage(&form.first);
    backend.FlushPending();
    gTold = &told;
    // The program's filter, which the backend installed over the bus.
    filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(filter);
  }
  ~AccessibleEvents() override { gTold = nullptr; }

  QWidget* Field(TControl& c) {
    QWidget* w = backend.WidgetOf(c);
    return w && w->focusProxy() ? w->focusProxy() : w;
  }
  // What reaches the bus of one event sent.
  std::vector<Told> Send(QAccessibleEvent&& e) {
    told.clear();
    filter(&e);
    return told;
  }
  std::vector<Told> Send(QWidget* w, QAccessible::Event type, int child = -1) {
    // A change of state has an event class of its own (Qt refuses the plain one for it).
    if (type == QAccessible::StateChanged) return Send(QAccessibleStateChangeEvent(w, {}));
    QAccessibleEvent e(w, type);
    if (child >= 0) e.setChild(child);
    return Send(std::move(e));
  }

  QAccessible::UpdateHandler filter = nullptr;
  std::vector<Told> told;
};

TEST_F(AccessibleEvents, AFieldTheProgramFillsSaysNothingOfItsTextAFieldTypedIntoDoes) {
  QWidget* clock = Field(form.clock);
  QWidget* typed = Field(form.typed);
  ASSERT_TRUE(qobject_cast<QLineEdit*>(clock) && qobject_cast<QLineEdit*>(typed));
  ASSERT_TRUE(qobject_cast<QLineEdit*>(clock)->isReadOnly());
  ASSERT_FALSE(qobject_cast<QLineEdit*>(typed)->isReadOnly());
  for (QWidget* w : {clock, typed}) {
    SCOPED_TRACE(w == clock ? "read-only field" : "field typed into");
    const bool heard = w == typed;
    EXPECT_EQ(Send(QAccessibleTextInsertEvent(w, 0, "1")).size(), heard ? 1u : 0u);
    EXPECT_EQ(Send(QAccessibleTextRemoveEvent(w, 0, "1")).size(), heard ? 1u : 0u);
    EXPECT_EQ(Send(QAccessibleTextUpdateEvent(w, 0, "1", "2")).size(), heard ? 1u : 0u);
    EXPECT_EQ(Send(QAccessibleTextCursorEvent(w, 1)).size(), heard ? 1u : 0u);
    // Its focus is told either way.
    EXPECT_EQ(Send(w, QAccessible::Focus), (std::vector<Told>{{w, QAccessible::Focus, -1}}));
  }
}

TEST_F(AccessibleEvents, APageSwitchSilencesItsWidgetsButNotTheFocusThePageOrWhatLiesOutside) {
  auto* pages = qobject_cast<qtb::PagesWidget*>(backend.WidgetOf(form.pages));
  ASSERT_TRUE(pages);
  QWidget* stack = pages->Stack();
  QWidget* page = backend.WidgetOf(form.first);
  QWidget* inside = Field(form.onFirst);
  QWidget* outside = Field(form.typed);
  ASSERT_TRUE(page && stack->isAncestorOf(page) && stack->isAncestorOf(inside));
  while (page->parentWidget() != stack) page = page->parentWidget();  // the stack's own child
  struct Case {
    const char* what;
    QWidget* w;
    QAccessible::Event type;
    bool whileSwitching;  // told while the pages are switched
  } cases[] = {
      {"a widget on the page: its name", inside, QAccessible::NameChanged, false},
      {"a widget on the page: its state", inside, QAccessible::StateChanged, false},
      {"a widget on the page: shown", inside, QAccessible::ObjectShow, false},
      {"a widget on the page: the focus", inside, QAccessible::Focus, true},
      {"a widget on the page: made", inside, QAccessible::ObjectCreated, true},
      {"a widget on the page: gone", inside, QAccessible::ObjectDestroyed, true},
      {"the page itself: shown", page, QAccessible::ObjectShow, true},
      {"the stack: its name", stack, QAccessible::NameChanged, true},
      {"a widget outside the pages: its name", outside, QAccessible::NameChanged, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Told> heard{{c.w, c.type, -1}};
    {
      qtb::QuietPageSwitch quiet(stack);
      EXPECT_EQ(Send(c.w, c.type), c.whileSwitching ? heard : std::vector<Told>{});
    }
    // Once the switch is over, everything is told again.
    EXPECT_EQ(Send(c.w, c.type), heard);
  }
}

TEST_F(AccessibleEvents, TheTabStripTakingTheKeyboardIsToldAsItsChosenTab) {
  auto* pages = qobject_cast<qtb::PagesWidget*>(backend.WidgetOf(form.pages));
  ASSERT_TRUE(pages);
  QWidget* strip = pages->Strip();
  for (TTabSheet* chosen : {&form.first, &form.second}) {
    form.pages.SetActivePage(chosen);
    backend.FlushPending();
    const int index = chosen == &form.first ? 0 : 1;
    SCOPED_TRACE(index);
    EXPECT_EQ(Send(strip, QAccessible::Focus),
              (std::vector<Told>{{strip, QAccessible::Focus, index}}));
    // A tab's own focus, and the strip's other news, go as they are.
    EXPECT_EQ(Send(strip, QAccessible::Focus, 1 - index),
              (std::vector<Told>{{strip, QAccessible::Focus, 1 - index}}));
    EXPECT_EQ(Send(strip, QAccessible::NameChanged),
              (std::vector<Told>{{strip, QAccessible::NameChanged, -1}}));
  }
}

}  // namespace
