// The Tab chain of every window on the Qt backend (offscreen), walked by real key events through
// Qt's own key path: every page of the main window for an older relay and for an extended one
// (with its "Communication Module" page), every module type on the page that shows one group per
// type, each panel a page opens on demand, and every other window of the program. Shift+Tab
// walks each chain exactly backwards, and Tab walks it in reading order: from one stop to the
// next it never goes back up without going on to the right (a further column), nor back left
// without going on down (a further line), measured on the two stops' places in the container they
// share (a group box read as one). A radio group is one stop, its chosen button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "editors/CommsLayout.h"
#include "link/RelayLink.h"
#include "main/Main.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "qt/TestApplication.h"
#include "support/FormGlobals.h"
#include "qt_window/MainWindowOnQt.h"

namespace {

// The child of `common` that holds `w` (or `w` itself).
QWidget* UnitIn(QWidget* common, QWidget* w) {
  while (w->parentWidget() && w->parentWidget() != common) w = w->parentWidget();
  return w;
}

QWidget* CommonAncestor(QWidget* a, QWidget* b) {
  for (QWidget* up = a->parentWidget(); up; up = up->parentWidget())
    if (up->isAncestorOf(b)) return up;
  return nullptr;
}

class TabChain : public MainWindowOnQt {
 protected:

  // The control whose widget `w` is (or takes the keyboard for).
  TControl* ControlOf(TForm& form, const QWidget* w) {
    TControl* found = nullptr;
    ForEach(form, [&](TControl& c) {
      QWidget* x = backend.WidgetOf(c);
      if (x && !found && (x == w || x->focusProxy() == w)) found = &c;
    });
    return found;
  }

  // The control a widget that holds the keyboard belongs to, by name.
  std::string NameOf(TForm& form, QWidget* w) {
    std::string name;
    ForEach(form, [&](TControl& c) {
      QWidget* x = backend.WidgetOf(c);
      if (x && name.empty() && (x == w || x->focusProxy() == w)) name = c.Name();
    });
    // A radio group's button, a grid's cell editor: the control whose widget holds it, nearest.
    for (QWidget* up = w; name.empty() && up; up = up->parentWidget())
      ForEach(form, [&](TControl& c) {
        if (name.empty() && backend.WidgetOf(c) == up->parentWidget())
          name = c.Name() + "/" + w->metaObject()->className();
      });
    return name.empty() ? w->metaObject()->className() : name;
  }

  // The widgets holding the keyboard as `key` is pressed again and again from where the focus
  // is, until it comes back there.
  std::vector<QWidget*> Walk(QWidget* window, Qt::Key key) {
    std::vector<QWidget*> seen{window->focusWidget()};
    for (int i = 0; i < 2000; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key,
                      key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      backend.FlushPending();
      QWidget* now = window->focusWidget();
      if (now == seen.front()) return seen;
      seen.push_back(now);
    }
    return seen;
  }

  // What is wrong with the window's chain as shown now, one line each.
  std::string Faults(TForm& form, const std::string& where) {
    backend.FlushPending();
    QWidget* window = backend.WindowOf(form);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!window->focusWidget()) QTest::keyClick(window, Qt::Key_Tab);
    if (!window->focusWidget()) return "";  // nothing there takes the keyboard
    const std::vector<QWidget*> forth = Walk(window, Qt::Key_Tab);
    const std::vector<QWidget*> back = Walk(window, Qt::Key_Backtab);
    std::string faults;
    auto names = [&](const std::vector<QWidget*>& chain) {
      std::string s;
      for (QWidget* w : chain) s += " " + NameOf(form, w);
      return s;
    };
    std::vector<QWidget*> reversed{forth.front()};
    reversed.insert(reversed.end(), forth.rbegin(), forth.rend() - 1);
    if (back != reversed)
      faults += where + ": Shift+Tab walks" + names(back) + "\n  Tab walks" + names(forth) + "\n";
    stops += int(forth.size());
    // A radio group (the radio buttons of one container) is one stop: its chosen button where a
    // user can reach that one.
    std::map<QWidget*, std::vector<QRadioButton*>> groups;
    for (QWidget* w : forth)
      if (auto* b = qobject_cast<QRadioButton*>(w)) groups[b->parentWidget()].push_back(b);
    for (const auto& [box, buttons] : groups) {
      if (buttons.size() > 1)
        faults += where + ": the radio group of " + NameOf(form, buttons.front()) + " is " +
                  std::to_string(buttons.size()) + " stops\n";
      for (QObject* o : box->children())
        if (auto* b = qobject_cast<QRadioButton*>(o);
            b && b->isChecked() && b->isEnabled() && b->isVisibleTo(window) &&
            std::find(buttons.begin(), buttons.end(), b) == buttons.end())
          faults += where + ": Tab passes over " + NameOf(form, b) + ", its group's choice\n";
    }
    // Reading order, from each stop to the next (the last one to the first wraps round).
    for (size_t i = 0; i + 1 < forth.size(); ++i) {
      QWidget* common = CommonAncestor(forth[i], forth[i + 1]);
      if (!common) continue;
      // A cancel button closes its container's part of the chain wherever it stands (the "X" in
      // a calculator's top corner), as a dialog's Cancel does; a panel that stands beside what it
      // serves, over the rest of the page, is read right after it.
      const TControl* to = ControlOf(form, forth[i + 1]);
      if (to && to->Kind() == ControlKind::Button && static_cast<const TButton*>(to)->Cancel)
        continue;
      const TControl* unitA = ControlOf(form, UnitIn(common, forth[i]));
      const TControl* unitB = ControlOf(form, UnitIn(common, forth[i + 1]));
      if (unitB && unitB->Beside() && unitA != unitB) {
        QWidget* anchor = backend.WidgetOf(*unitB->Beside());
        if (anchor != forth[i] && !anchor->isAncestorOf(forth[i]))
          faults += where + ": Tab reaches " + unitB->Name() + " from " + NameOf(form, forth[i]) +
                    ", not from " + unitB->Beside()->Name() + " beside it\n";
      }
      if ((unitA && unitA->Beside()) || (unitB && unitB->Beside())) continue;
      const QRect a = UnitIn(common, forth[i])->geometry();
      const QRect b = UnitIn(common, forth[i + 1])->geometry();
      const bool up = b.bottom() < a.top(), down = b.top() > a.bottom();
      const bool left = b.right() < a.left(), right = b.left() > a.right();
      if ((up && !right) || (left && !down))
        faults += where + ": Tab goes " + (up ? "up" : "left") + " from " +
                  NameOf(form, forth[i]) + " to " + NameOf(form, forth[i + 1]) + "\n";
    }
    return faults;
  }

  std::string PageFaults(TTabSheet& page, const std::string& where) {
    TPageControl& pages = Form1->PageControl1;
    pages.SetActivePage(&page);
    backend.FlushPending();
    // From the page tabs, as a user who chose the page.
    backend.WidgetOf(pages)->findChild<qtb::TabStrip*>()->setFocus(Qt::TabFocusReason);
    return Faults(*Form1, where);
  }

  int stops = 0;  // stops walked, over every window
};

TEST_F(TabChain, EveryWindowReadsInOrderAndShiftTabWalksItBack) {
  std::string faults;
  struct Generation {
    const char* name;
    const char* revision;
    bool extended;
  };
  for (const Generation& g : {Generation{"older relay", "3b", false},
                              Generation{"extended relay", "4e", true}}) {
    Form1->Relay.Live.Revision = g.revision;
    editors::comms::ShowCommsLayout(*Form1, g.extended);
    TPageControl& pages = Form1->PageControl1;
    for (int i = 0; i < pages.PageCount(); ++i) {
      TTabSheet& page = *pages.Page(i);
      if (!page.TabVisible()) continue;
      const std::string where = std::string(g.name) + " " + page.Name();
      faults += PageFaults(page, where);
      // Each panel the page shows on demand (a calculator, a table generator, the Test page's
      // automatic view), open.
      ForEach(page, [&](TControl& c) {
        if (c.Kind() != ControlKind::Panel || c.Visible() || !c.Parent()->Showing()) return;
        c.SetVisible(true);
        faults += PageFaults(page, where + " " + c.Name());
        c.SetVisible(false);
      });
    }
    // Each module type shows its own groups.
    TTabSheet& page = g.extended ? Form1->tabsExtendedCommsSet : Form1->tsStatistics;
    TComboBox& types = g.extended ? Form1->CommsModulePage().cbExtCommsSelProt
                                  : Form1->StatisticsPage().cbCommsProtocol;
    ASSERT_TRUE(page.TabVisible()) << page.Name();
    ASSERT_GT(types.Items.Count(), 1) << types.Name();
    for (int type = 0; type < types.Items.Count(); ++type) {
      pages.SetActivePage(&page);
      types.UserPick(type);
      faults += PageFaults(page, std::string(g.name) + " " + page.Name() + " " + types.Items[type]);
    }
  }
  // The other windows, each shown on its own.
  for (const auto& form : app.Forms()) {
    if (form.get() == Form1) continue;
    form->Show();
    faults += Faults(*form, form->Name());
    form->Hide();
  }
  EXPECT_EQ(faults, "");
  // The walks went through the window's fields (several hundred stops), not some of them.
  EXPECT_GT(stops, 500);
}

}  // namespace
