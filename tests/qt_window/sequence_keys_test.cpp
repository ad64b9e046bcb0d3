// The Test page's sequence table on the Qt backend (offscreen), typed into by real key events: a
// value typed and Return keep the value and make the cell below the current one, with no editor
// open, so that typing on fills that cell, as in a spreadsheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>

#include "app/Startup.h"
#include "link/RelayLink.h"
#include "main/Main.h"
#include "pages/TestPage.h"
#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "qt/TestApplication.h"
#include "support/FormGlobals.h"
#include "qt_window/MainWindowOnQt.h"

namespace {

// Each key to whatever has the keyboard then, as a user's keys go (the first one opens the editor).
void Type(const char* text) {
  for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
}

class SequenceKeys : public MainWindowOnQt {};

TEST_F(SequenceKeys, ReturnKeepsTheValueAndMovesDown) {
  TTestPage& page = Form1->TestPage();
  Form1->PageControl1.SetActivePage(&Form1->tsTest);
  page.bSimMode.UserClick();  // the automatic view, with the table
  backend.FlushPending();
  QWidget* window = backend.WindowOf(*Form1);
  window->activateWindow();
  QApplication::setActiveWindow(window);
  TStringGrid& table = page.sgSimAuto;
  ASSERT_TRUE(table.Showing());
  QWidget* grid = backend.WidgetOf(table);
  grid->setFocus(Qt::TabFocusReason);
  table.UserSelectCell(1, 1);
  backend.FlushPending();
  const int lastRow = table.RowCount() - 1;
  struct Step {
    const char* typed;
    int row;  // the cell it goes into
  };
  // The last row keeps the current cell where it is.
  const Step steps[] = {{"10", 1}, {"20", 2}, {"30", 3}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    Type(s.typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    backend.FlushPending();
    EXPECT_EQ(table.Cell(1, s.row), s.typed);
    EXPECT_EQ(table.Row(), s.row + 1);
    EXPECT_EQ(table.Col(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grid) << "an editor is open";
  }
  // The last row: the value is kept, the current cell stays, no editor opens.
  table.UserSelectCell(2, lastRow);
  backend.FlushPending();
  Type("40");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  backend.FlushPending();
  EXPECT_EQ(table.Cell(2, lastRow), "40");
  EXPECT_EQ(table.Row(), lastRow);
  EXPECT_EQ(QApplication::focusWidget(), grid) << "an editor is open";
}

}  // namespace
