// The whole main window on the Qt backend (offscreen): a control that opens a dialog by a key has
// the keyboard again once the dialog is closed, whichever way it is answered, and a screen reader
// is told so on the part of it the user was on: a grid's current cell (every grid the control tree
// holds that opens a window from a cell, each register code's selection dialog), a button itself
// (the sequence's file dialog), never a grid as a whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/Startup.h"
#include "editors/CommsLayout.h"
#include "link/RelayLink.h"
#include "main/Main.h"
#include "pages/CommsModulePage.h"
#include "pages/TestPage.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "qt/TestApplication.h"
#include "support/FormGlobals.h"
#include "qt_window/MainWindowOnQt.h"

namespace {

TTabSheet* PageOf(TControl& c) {
  for (TControl* up = c.Parent(); up; up = up->Parent())
    if (up->Kind() == ControlKind::TabSheet) return static_cast<TTabSheet*>(up);
  return nullptr;
}

class DialogFocus : public MainWindowOnQt {
 protected:
  DialogFocus() {
    // The extended relay: the Communication Module page and its register grids.
    Form1->Relay.Live.Revision = "4e";
    editors::comms::ShowCommsLayout(*Form1, true);
  }
  ~DialogFocus() override {
    // Nothing holds the keyboard as the windows go: a focused control going would hand it on to
    // the next, through a window half gone.
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
  }

  // Presses `key` on `w` and answers the window it opens by `answer` as soon as it is up. The
  // window's title, empty when none opened.
  QString OpenAndAnswer(QWidget* w, Qt::Key key, Qt::Key answer) {
    QString opened;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible() || !opened.isEmpty()) return;
      opened = modal->windowTitle();
      QApplication::setActiveWindow(modal);
      QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, answer);
    });
    poll.start();
    QTest::keyClick(w, key);
    poll.stop();
    backend.FlushPending();
    return opened;
  }

  // What is wrong once `control`'s dialog, opened by `key`, is answered each way.
  std::string Faults(TControl& control, Qt::Key key, QAccessible::Role told,
                     std::initializer_list<Qt::Key> answers) {
    std::string faults;
    QWidget* w = backend.WidgetOf(control);
    QWidget* window = backend.WindowOf(*Form1);
    for (Qt::Key answer : answers) {
      const std::string how = control.Name() + (answer == Qt::Key_Escape ? ", Escape" : ", Return");
      window->activateWindow();
      QApplication::setActiveWindow(window);
      w->setFocus(Qt::TabFocusReason);
      backend.FlushPending();
      if (QApplication::focusWidget() != w) return faults + how + ": takes no keyboard\n";
      if (OpenAndAnswer(w, key, answer).isEmpty()) return faults + how + ": opened no window\n";
      QApplication::setActiveWindow(window);
      backend.FlushPending();
      QWidget* now = QApplication::focusWidget();
      if (now != w) {
        faults += how + ": the keyboard went to " +
                  (now ? now->metaObject()->className() : std::string("nothing")) + "\n";
        continue;
      }
      QAccessibleInterface* a = qtb::ToldFocus(now);
      if (!a || a->role() != told) {
        faults += how + ": a reader is told of role " + std::to_string(a ? a->role() : -1) + "\n";
        continue;
      }
      if (told != QAccessible::Cell) continue;
      auto& grid = static_cast<TStringGrid&>(control);
      QAccessibleTableCellInterface* cell = a->tableCellInterface();
      if (!cell || cell->rowIndex() != grid.Row() - grid.FixedRows ||
          cell->columnIndex() != grid.Col() - grid.FixedCols)
        faults += how + ": a reader is told of another cell than the current one\n";
    }
    return faults;
  }

};

TEST_F(DialogFocus, TheKeyboardComesBackToTheCellOrButtonThatOpenedTheDialog) {
  TPageControl& pages = Form1->PageControl1;
  std::string faults;
  int grids = 0;
  ForEach(*Form1, [&](TControl& c) {
    if (c.Kind() != ControlKind::StringGrid || !static_cast<TStringGrid&>(c).OnDblClick) return;
    ++grids;
    TTabSheet* page = PageOf(c);
    ASSERT_TRUE(page) << c.Name();
    page->SetTabVisible(true);
    pages.SetActivePage(page);
    // A grid some module type shows.
    TComboBox& types = Form1->CommsModulePage().cbExtCommsSelProt;
    for (int type = 0;
         !c.Showing() && page == &Form1->tabsExtendedCommsSet && type < types.Items.Count(); ++type)
      types.UserPick(type);
    backend.FlushPending();
    if (!c.Showing()) {
      faults += c.Name() + ": never on show\n";
      return;
    }
    auto& grid = static_cast<TStringGrid&>(c);
    grid.UserSelectCell(grid.FixedCols, grid.FixedRows + 1);
    faults += Faults(c, Qt::Key_Return, QAccessible::Cell, {Qt::Key_Escape, Qt::Key_Return});
  });
  // A button's dialog (the sequence's file dialog): the button itself.
  TTestPage& test = Form1->TestPage();
  pages.SetActivePage(&Form1->tsTest);
  test.bSimMode.UserClick();  // the automatic view, with the sequence's commands
  faults += Faults(test.bLoadSimSeq, Qt::Key_Space, QAccessible::Button, {Qt::Key_Escape});
  EXPECT_EQ(faults, "");
  // Both register grids were among them.
  EXPECT_GE(grids, 2);
}

}  // namespace
