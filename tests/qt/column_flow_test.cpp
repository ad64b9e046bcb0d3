// A column flow keeps what it measured, and its items keep their size hints, until something
// changes: every change that moves an item's size, or shows or hides one, must reach the next
// measure, which then equals what a flow built afresh in the new state measures.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <ostream>

#include "platform/qt/QtLayouts.h"
#include "qt/TestApplication.h"

static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

struct State {
  QString rowCaption = "Speed";
  QString gridCaption = "Counts";
  QString groupRowCaption = "Delay";
  bool rowShown = true;
};

// A page as the backend lays one out: a caption-editor row, a caption above a large widget, and a
// group box with a flow of its own.
struct Page {
  explicit Page(const State& s) {
    auto* flow = new qtb::ColumnFlowLayout(&root, 300);
    row = new QLabel(s.rowCaption);
    rowEdit = new QLineEdit;
    flow->AddRow(row, rowEdit);
    grid = new QLabel(s.gridCaption);
    auto* large = new QWidget;
    large->setMinimumSize(120, 90);
    flow->AddCaptioned(grid, large);
    auto* group = new QGroupBox("Group");
    auto* inner = new qtb::ColumnFlowLayout(group, 300);
    groupRow = new QLabel(s.groupRowCaption);
    inner->AddRow(groupRow, new QLineEdit);
    flow->addWidget(group);
    root.show();
    if (!s.rowShown) {
      row->hide();
      rowEdit->hide();
    }
    Settle();
  }
  static void Settle() { QCoreApplication::sendPostedEvents(); }
  QSize Hint() const { return root.layout()->sizeHint(); }
  QSize Least() const { return root.layout()->minimumSize(); }

  QWidget root;
  QLabel* row;
  QLineEdit* rowEdit;
  QLabel* grid;
  QLabel* groupRow;
};

}  // namespace

TEST(QtColumnFlow, AMeasureFollowsEveryChangeOfItsItems) {
  TestApplication();
  const QString longer = "A caption a good deal longer than any other on the page";
  struct Case {
    const char* what;
    std::function<void(State&)> state;
    std::function<void(Page&)> change;
  };
  const Case cases[] = {
      {"a row's caption", [&](State& s) { s.rowCaption = longer; },
       [&](Page& p) { p.row->setText(longer); }},
      {"a caption above its widget", [&](State& s) { s.gridCaption = longer; },
       [&](Page& p) { p.grid->setText(longer); }},
      {"a caption in a group's own flow", [&](State& s) { s.groupRowCaption = longer; },
       [&](Page& p) { p.groupRow->setText(longer); }},
      {"a row hidden", [](State& s) { s.rowShown = false; },
       [](Page& p) {
         p.row->hide();
         p.rowEdit->hide();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    State before;
    Page live(before);
    const QSize hint = live.Hint(), least = live.Least();
    c.change(live);
    Page::Settle();
    State after;
    c.state(after);
    const Page fresh(after);
    ASSERT_NE(fresh.Hint(), hint);  // the change moves the measure at all
    EXPECT_EQ(live.Hint(), fresh.Hint());
    EXPECT_EQ(live.Least(), fresh.Least());
    EXPECT_NE(live.Least(), least);
  }
}
