// A grid's cell typed or pasted in the real in-place editor takes no more characters than the grid
// allows, so that a table saved to a file never holds a cell its reader refuses; the editor is
// named for a screen reader by the cell's column and row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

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
