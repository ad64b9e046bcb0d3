// The whole main window on the Qt backend, walked from the program's own control tree, every
// page on show in turn and every module type chosen on the pages that show one group per type
// (the Communication Module page, the older module on Comms + Statistics):
// - every switch, switch lamp, button, check box and radio button a user can press takes the
//   keyboard from Tab (a field input simulated by Space, not only by a mouse);
// - every control the keyboard reaches has a name a screen reader says, and no two controls on
//   show at once share one, in one group or in two ("Trip Level" of two groups says each group,
//   or a list of the controls could not tell them apart); every progress bar says whose
//   progress it shows;
// - every grid, the keyboard on it, marks its current cell, and the mark follows the keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "link/RelayLink.h"
#include "main/Main.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "pages/TestPage.h"
#include "platform/qt/QtGrid.h"
#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "qt/TestApplication.h"
#include "support/FormGlobals.h"
#include "qt_window/MainWindowOnQt.h"

namespace {

constexpr ControlKind kPressed[] = {ControlKind::Button,      ControlKind::CheckBox,
                                    ControlKind::RadioButton, ControlKind::SwitchLed,
                                    ControlKind::SlideSwitch, ControlKind::ToggleSwitch};

bool Pressed(ControlKind k) {
  for (ControlKind p : kPressed)
    if (p == k) return true;
  return false;
}

class MainWindowKeys : public MainWindowOnQt {
 protected:

  // What the walk found wrong on the page on show, one line each.
  std::string Walk(const std::string& where) {
    backend.FlushPending();
    std::string faults;
    std::map<std::string, std::string> named;
    ForEach(*Form1, [&](TControl& c) {
      QWidget* w = backend.WidgetOf(c);
      if (!w || !c.Showing() || !w->isVisible() || c.Kind() == ControlKind::Form) return;
      QWidget* keys = w->focusProxy() ? w->focusProxy() : w;
      const bool tabbed = (keys->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
      if (Pressed(c.Kind()) && !tabbed)
        faults += where + ": " + c.Name() + " is pressed by a mouse alone\n";
      // A progress bar says whose progress it shows.
      if (c.Kind() == ControlKind::ProgressBar) {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w);
        if (!bar || bar->text(QAccessible::Name).trimmed().isEmpty())
          faults += where + ": " + c.Name() + " has no name\n";
      }
      if (!tabbed || !c.CanFocus()) return;
      ++reached;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(keys);
      const std::string name = a ? a->text(QAccessible::Name).trimmed().toStdString() : "";
      if (name.empty()) {
        faults += where + ": " + c.Name() + " has no name\n";
        return;
      }
      auto [at, fresh] = named.emplace(name, c.Name());
      if (!fresh)
        faults += where + ": " + c.Name() + " and " + at->second + " are both \"" + name + "\"\n";
    });
    return faults;
  }

  int reached = 0;  // controls the keyboard reaches, over every walk
};

TEST_F(MainWindowKeys, EveryPressableControlTakesTabAndEveryReachedControlHasItsOwnName) {
  TPageControl& pages = Form1->PageControl1;
  std::string faults;
  for (int i = 0; i < pages.PageCount(); ++i) {
    TTabSheet& page = *pages.Page(i);
    page.SetTabVisible(true);
    pages.SetActivePage(&page);
    faults += Walk(page.Name());
  }
  // Each module type shows its own groups.
  struct TypeChoice {
    TTabSheet& page;
    TComboBox& types;
  };
  const TypeChoice choices[] = {
      {Form1->tabsExtendedCommsSet, Form1->CommsModulePage().cbExtCommsSelProt},
      {Form1->tsStatistics, Form1->StatisticsPage().cbCommsProtocol},
  };
  for (const TypeChoice& t : choices) {
    pages.SetActivePage(&t.page);
    ASSERT_GT(t.types.Items.Count(), 1) << t.types.Name();
    for (int type = 0; type < t.types.Items.Count(); ++type) {
      t.types.UserPick(type);
      faults += Walk(t.page.Name() + " " + t.types.Items[type]);
    }
  }
  EXPECT_EQ(faults, "");
  // The walk reached the window's fields (over six hundred), not some of them.
  EXPECT_GT(reached, 500);
}

TEST_F(MainWindowKeys, EveryGridMarksItsCurrentCellWhileTheKeyboardIsOnIt) {
  TPageControl& pages = Form1->PageControl1;
  // The Test page's sequence table shows in its automatic view.
  Form1->TestPage().bSimMode.UserClick();
  QWidget* window = backend.WidgetOf(*Form1);
  ASSERT_TRUE(window);
  window->activateWindow();
  QApplication::setActiveWindow(window);
  // What shows of a cell as drawn now.
  auto look = [](qtb::GridWidget& g, int col, int row) {
    const QImage image = g.viewport()->grab().toImage();
    return image.copy(g.CellRect(col, row).intersected(image.rect()));
  };
  std::vector<std::string> grids;
  std::string faults;
  for (int i = 0; i < pages.PageCount(); ++i) {
    TTabSheet& page = *pages.Page(i);
    page.SetTabVisible(true);
    pages.SetActivePage(&page);
    backend.FlushPending();
    ForEach(page, [&](TControl& c) {
      auto* g = qobject_cast<qtb::GridWidget*>(backend.WidgetOf(c));
      if (c.Kind() != ControlKind::StringGrid || !g || !c.Showing() || !g->isVisible()) return;
      auto& grid = static_cast<TStringGrid&>(c);
      if (grid.RowSelect) return;  // a running sequence's step: its own test
      grids.push_back(c.Name());
      g->setFocus(Qt::TabFocusReason);
      backend.FlushPending();
      ASSERT_TRUE(g->hasFocus()) << c.Name();
      // The keys move the current cell to the next one: each cell looks other as current than
      // not (its text stays).
      const int col = grid.Col(), row = grid.Row();
      const bool down = row + 1 < grid.RowCount();
      const int col2 = down ? col : col + 1, row2 = down ? row + 1 : row;
      const QImage before = look(*g, col, row), nextBefore = look(*g, col2, row2);
      QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Right, Qt::NoModifier);
      QApplication::sendEvent(g, &key);
      backend.FlushPending();
      if (grid.Col() != col2 || grid.Row() != row2)
        faults += c.Name() + ": the keys did not move its current cell\n";
      else if (look(*g, col, row) == before || look(*g, col2, row2) == nextBefore)
        faults += c.Name() + ": its current cell looks as the others\n";
    });
  }
  EXPECT_EQ(faults, "");
  // The record grids and the sequence table are among those walked.
  for (const char* name : {"sgFaultHist", "sgQuickEventViewer", "sgSimAuto"})
    EXPECT_NE(std::find(grids.begin(), grids.end(), name), grids.end()) << name;
}

}  // namespace
