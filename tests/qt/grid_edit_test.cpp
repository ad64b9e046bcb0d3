// A grid's cell typed or pasted in the real in-place editor takes no more characters than the grid
// allows, so that a table saved to a file never holds a cell its reader refuses; Return keeps what
// was typed and Escape leaves the cell as it was; the editor is named for a screen reader by the
// cell's column and row. A grid whose cells are chosen in a window opens it by Return and Space on
// a cell, never on a heading.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <string>

#include "platform/qt/QtGrid.h"
#include "platform/ui/Controls.h"
#include "qt/TestApplication.h"

namespace {

void Key(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(GridEdit, ACellTakesNoMoreThanTheGridAllows) {
  TestApplication();
  struct Case {
    int max;  // 0: no limit
    const char* typed;
    const char* cell;
  };
  const Case cases[] = {{5, "abcdefgh", "abcde"}, {5, "abc", "abc"}, {0, "abcdefgh", "abcdefgh"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TStringGrid grid(nullptr, "grid", 3, 3);
    grid.Editing = true;
    grid.MaxCellLength = c.max;
    qtb::GridWidget widget(&grid, nullptr);
    QString edited = "(not edited)";
    widget.OnEdited = [&](int, int, const QString& text) { edited = text; };
    Key(&widget, Qt::Key_F2);  // edits the current cell
    QLineEdit* editor = widget.findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->insert(QString::fromLatin1(c.typed));  // as typing or a paste puts it in
    Key(editor, Qt::Key_Return, "\r");
    EXPECT_EQ(edited.toStdString(), c.cell);
    widget.Detach();
  }
}

// The field typing opens in a cell is named, as the cell is, by its column and its row: their
// headings where the grid has them, else their numbers.
TEST(GridEdit, TheEditorIsNamedByItsColumnAndRow) {
  TestApplication();
  struct Case {
    int fixedCols, fixedRows;
    const char* name;
  };
  const Case cases[] = {{1, 1, "Vr, row 2"}, {0, 1, "Vr, row 2"}, {1, 0, "column 1, row 2"},
                        {0, 0, "column 2, row 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TStringGrid grid(nullptr, "grid", 3, 4);
    grid.Editing = true;
    grid.FixedCols = c.fixedCols;
    grid.FixedRows = c.fixedRows;
    grid.SetCell(1, 0, " Vr ");
    grid.SetCell(0, 2, "2");
    grid.SetCol(1);
    grid.SetRow(2);
    qtb::GridWidget widget(&grid, nullptr);
    Key(&widget, Qt::Key_F2);
    QLineEdit* editor = widget.findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->accessibleName().toStdString(), c.name);
    widget.Detach();
  }
}

TEST(GridEdit, ReturnKeepsWhatWasTypedAndEscapeLeavesTheCellAsItWas) {
  TestApplication();
  struct Case {
    int key;
    const char* edited;
  };
  const Case cases[] = {{Qt::Key_Return, "12"}, {Qt::Key_Enter, "12"}, {Qt::Key_Escape, "(not edited)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TStringGrid grid(nullptr, "grid", 3, 3);
    grid.Editing = true;
    grid.SetCell(1, 1, "7");
    qtb::GridWidget widget(&grid, nullptr);
    QString edited = "(not edited)";
    widget.OnEdited = [&](int, int, const QString& text) { edited = text; };
    Key(&widget, Qt::Key_F2);
    QLineEdit* editor = widget.findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    editor->insert("12");
    Key(editor, c.key);
    EXPECT_EQ(edited.toStdString(), c.edited);
    EXPECT_TRUE(editor->isHidden());
    widget.Detach();
  }
}

TEST(GridEdit, ReturnAndSpaceOpenTheChoiceOnACellNotOnAHeading) {
  TestApplication();
  struct Case {
    int col, row;  // the current cell; the headings are row 0 and column 0
    int key;
    int opens;
  };
  const Case cases[] = {{1, 1, Qt::Key_Return, 1}, {1, 1, Qt::Key_Space, 1}, {1, 1, Qt::Key_A, 0},
                        {0, 1, Qt::Key_Return, 0}, {1, 0, Qt::Key_Return, 0}, {1, 0, Qt::Key_Space, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row) + " " + std::to_string(c.key));
    TStringGrid grid(nullptr, "grid", 3, 3);
    grid.SetCol(c.col);
    grid.SetRow(c.row);
    qtb::GridWidget widget(&grid, nullptr);
    grid.OnDblClick = [] {};
    int opened = 0;
    widget.OnDblClick = [&] { ++opened; };
    Key(&widget, c.key, c.key == Qt::Key_Space ? " " : c.key == Qt::Key_A ? "a" : "");
    EXPECT_EQ(opened, c.opens);
    widget.Detach();
  }
}
