// A grid's cell typed or pasted in the real in-place editor takes no more characters than the grid
// allows, so that a table saved to a file never holds a cell its reader refuses.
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
