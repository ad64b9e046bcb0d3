#pragma once
// The two layouts the backend uses for a container's children.
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <vector>

namespace qtb {

// Children at the model's bounds, relative to the container's top-left corner (a group box's
// caption lies inside those coordinates, as on the original platform). The container asks for
// the bounding box of its children.
class AbsoluteLayout : public QLayout {
 public:
  explicit AbsoluteLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
  ~AbsoluteLayout() override;
  void AddAt(QWidget* w, const QRect& r);
  // Moves a widget already in the layout.
  void SetRect(QWidget* w, const QRect& r);
  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override;
  QLayoutItem* takeAt(int i) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override { return sizeHint(); }
  void setGeometry(const QRect& r) override;
  Qt::Orientations expandingDirections() const override { return {}; }

 private:
  struct Entry {
    QLayoutItem* item;
    QRect rect;
  };
  std::vector<Entry> items_;
};

// Items top to bottom in columns no taller than the column height (or the container, when it is
// taller and the height was not set); a label, its editor and the editor's unit share a row, the
// editors of a column aligned.
// Nothing overlaps: the layout asks for the whole flow as its minimum size, so a scroll area shows
// what does not fit. A scroll area sets the column height of its content's flow from its own size,
// so a page fills its height before it takes another column.
class ColumnFlowLayout : public QLayout {
 public:
  explicit ColumnFlowLayout(QWidget* parent, int columnHeight);
  ~ColumnFlowLayout() override;
  // A row of a caption, its editor and (if not null) the editor's unit. A loose row goes, as a
  // lone item does, into the first column with room; the others go on in the last column.
  void AddRow(QWidget* label, QWidget* editor, QWidget* unit = nullptr, bool loose = false);
  // A caption above its widget (a grid): the two go into a column together.
  void AddCaptioned(QWidget* caption, QWidget* widget);
  // The entry added last goes into one column with the next.
  void KeepLastWithNext();
  // The height its columns take from now on, whatever the container's (a scroll area's choice).
  void SetColumnHeight(int h);
  // The column height for a view of this size: its own height where the columns then fit its
  // width, else the least height at which they fit the width left beside a vertical scroll bar
  // of `barWidth` (the view's height when they never do).
  int ColumnHeightToFit(QSize view, int barWidth) const;
  // The size of the flow in the least column height, between today's and `maxHeight`, at which
  // the items at their preferred sizes fit `width` (else at their compact sizes; else at
  // `maxHeight`): a window too wide for the screen takes longer columns instead.
  QSize SizeForWidth(int width, int maxHeight) const;
  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int i) const override;
  QLayoutItem* takeAt(int i) override;
  QSize sizeHint() const override;
  void invalidate() override;
  // The flow with its items made compact (large widgets smaller, small ones no taller than their
  // text): the least the container is laid out with when the preferred sizes do not fit. Where
  // it has more room, large widgets give up only as much of their size as the room needs.
  QSize minimumSize() const override;
  // The flow's size with its items at `scale` (kLeast to 1), its columns up to `limit` high (or
  // its own column height, when that is more).
  QSize SizeAt(double scale, int limit) const;
  void setGeometry(const QRect& r) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  // Its widgets in the order it last placed them, which is the order they read in: column by
  // column, each from top to bottom, a row's caption, editor and unit from left to right (a loose
  // entry where it went, in an earlier column's gap); those it has not placed yet after them.
  std::vector<QWidget*> ReadingOrder() const;

 private:
  static constexpr int kSlots = 3;  // caption, editor, unit
  struct Entry {
    QLayoutItem* item[kSlots] = {};  // a lone item sits in the first slot
    bool row = false;                // a caption-editor row (the columns align its editor)
    bool above = false;              // a caption (first slot) above its widget (second slot)
    bool loose = false;              // a row placed as a lone item is
    bool withNext = false;           // in one column with the next entry
  };
  // `scale` 1 lays the items out at their preferred sizes; below it, compact, large widgets at
  // that part of their preferred size (never below kLeast, which is the minimum size's).
  static constexpr double kLeast = 0.55;
  QSize Flow(const QRect& area, int limit, double scale, bool apply, int* columnCount = nullptr) const;
  QSize FlowOnce(const QRect& area, int limit, double scale, bool apply, int* columnCount) const;
  int FixedLimit() const;
  // The column height a container of fixed height lays out with: its items in as many columns
  // as its height needs, the columns as even as that number allows.
  int BalancedLimit(int fixed, double scale) const;
  std::vector<Entry> entries_;
  // What a flow measured without placing anything, until the layout is invalidated (an entry,
  // an item's size or visibility, a margin changed): fitting a page flows it some forty times,
  // and every flow asks each group's own flow for its size again.
  struct Measured {
    int limit;
    double scale;
    QSize size;
    int columns;
  };
  mutable std::vector<Measured> measured_;
  mutable std::vector<size_t> placed_;  // entries_'s indices, in the order last placed
  int columnHeight_;
  bool chosen_ = false;  // columnHeight_ set from outside: the container's height does not count
};

// Holds a widget that floats over its parent's other children beside another widget of the same
// window (its anchor): on the anchor's right, or its left where the right has no room, top edges
// level, inside the parent. Follows the anchor as the layout moves it.
class BesidePlacer : public QObject {
 public:
  explicit BesidePlacer(QWidget* floater);
  void SetAnchor(QWidget* anchor);
  QWidget* Anchor() const { return anchor_; }
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* floater_;
  QPointer<QWidget> anchor_;
};

}  // namespace qtb
