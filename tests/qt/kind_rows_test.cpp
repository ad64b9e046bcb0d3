// The kind rows hold all a kind needs: a kind added as one row is built, scripted and spoken of
// without a word elsewhere, so a row that leaves out what its traits promise fails here.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/QtKinds.h"

namespace {

using namespace qtb;

std::string NameOf(const QtKind& row) { return std::to_string(static_cast<int>(row.kind)); }

TEST(KindRows, EveryKindHasOneRowThatBuildsItAndTellsAReaderOfIt) {
  const auto rows = AllKinds();
  // Every kind of the model has its row, the last one added too.
  ASSERT_EQ(rows.size(), static_cast<size_t>(ControlKind::Count));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(rows[i]);
    EXPECT_EQ(static_cast<size_t>(rows[i]->kind), i);
    EXPECT_TRUE(rows[i]->build);
    EXPECT_TRUE(rows[i]->reader);
    EXPECT_EQ(&KindOf(rows[i]->kind), rows[i]);
  }
}

// What each trait and each reader entry promises, row by row.
TEST(KindRows, EachRowHoldsWhatItsTraitsPromiseScriptsAndReaders) {
  for (const QtKind* row : AllKinds()) {
    SCOPED_TRACE(NameOf(*row));
    const KindReader& r = *row->reader;
    // A line of text: scripts type into it, send it keys and read it; its label names it.
    if (row->traits & kTextField) {
      EXPECT_TRUE(row->step);
      EXPECT_TRUE(row->key);
      EXPECT_TRUE(row->read);
      EXPECT_EQ(r.naming, Naming::kByLabel);
      EXPECT_TRUE(row->traits & kEditor);
    }
    // What a user presses, a script clicks.
    if (row->traits & kPressed) {
      EXPECT_TRUE(row->step);
    }
    if (row->traits & kReadByWheel) {
      EXPECT_TRUE(row->traits & kScrollsLines);
    }
    // A widget that paints the model speaks for it: it says its value, or is a picture.
    if (r.role != QAccessible::NoRole) {
      EXPECT_TRUE(r.value || r.role == QAccessible::Graphic);
    } else {
      // Qt's own widget speaks for itself: nothing of the model's to say.
      EXPECT_FALSE(r.value || r.on || r.number || r.namedByValue || r.readOnly);
    }
    // A state on or off is a check box's, and said as words too; a number has both bounds or
    // neither, and is said too.
    if (r.on) {
      EXPECT_EQ(r.role, QAccessible::CheckBox);
      EXPECT_TRUE(r.value);
    }
    if (r.readOnly) {
      EXPECT_TRUE(r.on);
    }
    if (r.number) {
      EXPECT_TRUE(r.value);
    }
    EXPECT_EQ(!r.lowest, !r.highest);
    if (r.lowest) {
      EXPECT_TRUE(r.number);
    }
    if (r.namedByValue) {
      EXPECT_TRUE(r.value);
    }
  }
}

}  // namespace
