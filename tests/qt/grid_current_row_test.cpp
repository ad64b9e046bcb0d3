// A grid that selects whole rows and that nobody edits or picks from (the sequence player's table
// while a sequence runs) marks its current row, the running step, across every column; stopped
// and editable again, it marks no row, only its current cell. A grid that only shows values frames
// its current cell while it has the keyboard, and only then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/qt/QtGrid.h"
#include "platform/ui/Controls.h"
#include "qt/TestApplication.h"

TEST(GridCurrentRow, TheRunningRowIsMarkedAndNoRowOnceStopped) {
  TestApplication();
  TStringGrid grid(nullptr, "grid", 5, 6);
  grid.ScrollBars = TScrollStyle::ssNone;
  qtb::GridWidget widget(&grid, nullptr);
  widget.resize(widget.sizeHint());
  const QColor mark = widget.palette().color(QPalette::Inactive, QPalette::Highlight);
  // Which cells of the table's columns 1..4 in `row` are drawn marked, as "1"s and "0"s.
  auto marked = [&](int row) {
    const QImage image = widget.viewport()->grab().toImage();
    std::string cells;
    for (int col = 1; col < grid.ColCount(); ++col) {
      const QRect r = widget.CellRect(col, row);
      // The cell's right part, clear of its text and its lines.
      cells += image.pixelColor(r.right() - 3, r.center().y()) == mark ? '1' : '0';
    }
    return cells;
  };

  // Running: whole rows, no editing, nothing listening; the player moves to step 3.
  grid.Editing = false;
  grid.RowSelect = true;
  grid.SetCol(2);
  grid.SetRow(3);
  widget.Refresh();
  EXPECT_EQ(marked(3), "1111");
  EXPECT_EQ(marked(2), "0000");
  EXPECT_EQ(marked(4), "0000");
  grid.SetRow(4);
  widget.Refresh();
  EXPECT_EQ(marked(3), "0000");
  EXPECT_EQ(marked(4), "1111");

  // Stopped: editable again, the current cell alone.
  grid.Editing = true;
  grid.RowSelect = false;
  widget.Refresh();
  EXPECT_EQ(marked(4), "0100");
  EXPECT_EQ(marked(3), "0000");
  widget.Detach();
}

// A grid that only shows values (a record grid) never paints a cell in the selection colour, which
// would read as a value of its own: it frames its current cell while it has the keyboard, and marks
// nothing while the keyboard is elsewhere.
TEST(GridCurrentRow, AGridThatOnlyShowsValuesFramesItsCurrentCellOnlyWhileItHasTheKeyboard) {
  TestApplication();
  TStringGrid grid(nullptr, "grid", 5, 6);
  grid.ScrollBars = TScrollStyle::ssNone;
  for (int row = 1; row < grid.RowCount(); ++row)
    for (int col = 1; col < grid.ColCount(); ++col) grid.SetCell(col, row, "7");
  grid.SetCol(2);
  grid.SetRow(3);
  qtb::GridWidget widget(&grid, nullptr);
  widget.resize(widget.sizeHint());
  widget.show();
  QApplication::setActiveWindow(&widget);
  auto look = [&](int col, int row) {
    const QImage image = widget.viewport()->grab().toImage();
    return image.copy(widget.CellRect(col, row));
  };
  const QColor marks[] = {widget.palette().color(QPalette::Active, QPalette::Highlight),
                          widget.palette().color(QPalette::Inactive, QPalette::Highlight)};
  auto filled = [&](int col, int row) {
    const QImage image = widget.viewport()->grab().toImage();
    const QRect r = widget.CellRect(col, row);
    const QColor c = image.pixelColor(r.right() - 3, r.center().y());
    return c == marks[0] || c == marks[1];
  };
  for (bool keyboard : {false, true, false}) {
    SCOPED_TRACE(keyboard ? "with the keyboard" : "without the keyboard");
    if (keyboard)
      widget.setFocus(Qt::TabFocusReason);
    else
      widget.clearFocus();
    ASSERT_EQ(widget.hasFocus(), keyboard);
    EXPECT_EQ(look(2, 3) != look(3, 3), keyboard);
    EXPECT_FALSE(filled(2, 3));
  }
  widget.Detach();
}
