#include "platform/qt/QtLayouts.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace qtb {

// ---- AbsoluteLayout ----

AbsoluteLayout::~AbsoluteLayout() {
  for (auto& e : items_) delete e.item;
}

void AbsoluteLayout::AddAt(QWidget* w, const QRect& r) {
  addChildWidget(w);
  items_.push_back(Entry{new QWidgetItem(w), r});
  invalidate();
}

void AbsoluteLayout::SetRect(QWidget* w, const QRect& r) {
  for (auto& e : items_)
    if (e.item->widget() == w && e.rect != r) {
      e.rect = r;
      invalidate();
    }
}

void AbsoluteLayout::addItem(QLayoutItem* item) { items_.push_back(Entry{item, QRect()}); }

QLayoutItem* AbsoluteLayout::itemAt(int i) const {
  return i >= 0 && i < count() ? items_[size_t(i)].item : nullptr;
}

QLayoutItem* AbsoluteLayout::takeAt(int i) {
  if (i < 0 || i >= count()) return nullptr;
  QLayoutItem* it = items_[size_t(i)].item;
  items_.erase(items_.begin() + i);
  return it;
}

QSize AbsoluteLayout::sizeHint() const {
  int w = 0, h = 0;
  for (const auto& e : items_) {
    if (e.item->isEmpty()) continue;
    w = std::max(w, e.rect.right() + 1);
    h = std::max(h, e.rect.bottom() + 1);
  }
  return QSize(w + 4, h + 4);
}

void AbsoluteLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  for (auto& e : items_) e.item->setGeometry(e.rect);
}

// ---- ColumnFlowLayout ----

namespace {

// The item Qt's own layouts make for a widget: it keeps the widget's size hint and minimum size
// until the widget updates its geometry. A flow asks for them in every measure, and fitting a page
// measures it many times.
QLayoutItem* ItemFor(QWidget* w) { return new QWidgetItemV2(w); }

}  // namespace

ColumnFlowLayout::ColumnFlowLayout(QWidget* parent, int columnHeight)
    : QLayout(parent), columnHeight_(columnHeight) {
  setContentsMargins(3, 3, 3, 3);
  setSpacing(4);
}

ColumnFlowLayout::~ColumnFlowLayout() {
  for (auto& e : entries_)
    for (QLayoutItem* it : e.item) delete it;
}

void ColumnFlowLayout::AddRow(QWidget* label, QWidget* editor, QWidget* unit, bool loose) {
  Entry e;
  e.row = true;
  e.loose = loose;
  QWidget* parts[kSlots] = {label, editor, unit};
  for (int i = 0; i < kSlots; ++i)
    if (parts[i]) {
      addChildWidget(parts[i]);
      e.item[i] = ItemFor(parts[i]);
    }
  entries_.push_back(e);
  invalidate();
}

void ColumnFlowLayout::AddCaptioned(QWidget* caption, QWidget* widget) {
  Entry e;
  e.above = true;
  addChildWidget(caption);
  addChildWidget(widget);
  e.item[0] = ItemFor(caption);
  e.item[1] = ItemFor(widget);
  entries_.push_back(e);
  invalidate();
}

void ColumnFlowLayout::KeepLastWithNext() {
  if (!entries_.empty()) entries_.back().withNext = true;
}

void ColumnFlowLayout::SetColumnHeight(int h) {
  if (h == columnHeight_ && chosen_) return;
  columnHeight_ = h;
  chosen_ = true;
  invalidate();
}

int ColumnFlowLayout::ColumnHeightToFit(QSize view, int barWidth) const {
  const auto width = [this](int h) { return Flow(QRect(), h, kLeast, false).width(); };
  if (width(view.height()) <= view.width()) return view.height();
  // Columns a little shorter may share the entries out so that they fit the width: nothing
  // scrolls then.
  for (int h = view.height() - 4; h >= view.height() * 3 / 4; h -= 4)
    if (width(h) <= view.width()) return h;
  // Else taller columns are fewer: the least height that fits, between the view's and one
  // column's.
  const int room = view.width() - barWidth;
  int lo = view.height(), hi = Flow(QRect(), 1 << 20, kLeast, false).height();
  if (hi <= lo || width(hi) > room) return view.height();
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    (width(mid) <= room ? hi : lo) = mid;
  }
  return hi;
}

QSize ColumnFlowLayout::SizeForWidth(int width, int maxHeight) const {
  for (double scale : {1.0, kLeast}) {
    const auto fits = [&](int h) { return Flow(QRect(), h, scale, false).width() <= width; };
    int lo = columnHeight_, hi = maxHeight;
    if (fits(lo)) return Flow(QRect(), lo, scale, false);
    if (hi <= lo || !fits(hi)) continue;
    while (hi - lo > 1) {
      const int mid = lo + (hi - lo) / 2;
      (fits(mid) ? hi : lo) = mid;
    }
    return Flow(QRect(), hi, scale, false);
  }
  return Flow(QRect(), maxHeight, kLeast, false);
}

void ColumnFlowLayout::addItem(QLayoutItem* item) {
  Entry e;
  e.item[0] = item;
  entries_.push_back(e);
}

int ColumnFlowLayout::count() const {
  int n = 0;
  for (const auto& e : entries_)
    for (const QLayoutItem* it : e.item) n += it != nullptr;
  return n;
}

QLayoutItem* ColumnFlowLayout::itemAt(int i) const {
  for (const auto& e : entries_)
    for (QLayoutItem* it : e.item)
      if (it && i-- == 0) return it;
  return nullptr;
}

QLayoutItem* ColumnFlowLayout::takeAt(int i) {
  for (size_t k = 0; k < entries_.size(); ++k)
    for (QLayoutItem*& it : entries_[k].item)
      if (it && i-- == 0) {
        QLayoutItem* taken = it;
        it = nullptr;
        bool any = false;
        for (const QLayoutItem* rest : entries_[k].item) any |= rest != nullptr;
        if (!any) {
          entries_.erase(entries_.begin() + long(k));
          placed_.clear();
        }
        invalidate();
        return taken;
      }
  return nullptr;
}

namespace {

// An item's size when room is short, at `scale` (kLeast the shortest): a container between as
// small as its own layout allows (at kLeast) and its preferred size; a large widget (a gauge, a
// chart, a grid) that part of its preferred size; a small one (a lamp, a button) keeps its width
// and is no taller than its text needs. Never below the item's minimum. The compact flow also
// halves the spacing.
QSize Compact(QLayoutItem* it, double scale, double leastScale, int limit) {
  const QSize hint = it->sizeHint();
  QWidget* w = it->widget();
  // A container of a flow takes the flow's size at the same scale, so that a group of grids
  // grows with the room as the grids would; never below its minimum.
  const QSize least = it->minimumSize();
  if (auto* flow = w ? dynamic_cast<const ColumnFlowLayout*>(w->layout()) : nullptr) {
    const QSize chrome = least - flow->minimumSize();
    const QSize grown = flow->SizeAt(scale, limit - chrome.height()) + chrome;
    if (scale > leastScale) return grown.expandedTo(least);
  }
  if (it->layout() || (w && w->layout())) {
    const QSize min = least.boundedTo(hint);
    const double t = std::clamp((scale - leastScale) / (1 - leastScale), 0.0, 1.0);
    return min + (hint - min) * t;
  }
  QSize s = hint;
  if (hint.height() > 40) {
    s = hint * scale;
  } else if (w) {
    s.setHeight(std::min(hint.height(), w->fontMetrics().height() + 5));
  }
  return s.expandedTo(it->minimumSize()).boundedTo(hint);
}

}  // namespace

void ColumnFlowLayout::invalidate() {
  measured_.clear();
  QLayout::invalidate();
}

QSize ColumnFlowLayout::Flow(const QRect& area, int limit, double scale, bool apply,
                             int* columnCount) const {
  // A measure depends only on the limit and the scale while the layout stands, not on where the
  // area lies.
  if (apply) return FlowOnce(area, limit, scale, apply, columnCount);
  for (const Measured& m : measured_)
    if (m.limit == limit && m.scale == scale) {
      if (columnCount) *columnCount = m.columns;
      return m.size;
    }
  int columns = 0;
  const QSize size = FlowOnce(area, limit, scale, false, &columns);
  measured_.push_back({limit, scale, size, columns});
  if (columnCount) *columnCount = columns;
  return size;
}

QSize ColumnFlowLayout::FlowOnce(const QRect& area, int limit, double scale, bool apply,
                                 int* columnCount) const {
  const bool compact = scale < 1;
  const QMargins m = contentsMargins();
  const int gap = compact ? std::max(1, spacing() / 2) : spacing();
  const int colGap = 8;
  const int top = area.top() + m.top();
  const int bottomLimit = area.top() + limit - m.bottom();

  // Split the visible entries into columns.
  struct Row {
    const Entry* e;
    QSize size[kSlots];
    int h;
  };
  // A lone entry (a group, a button) goes into the first column with room left below its last
  // entry, so a short group fills the gap under an earlier one, but never into an earlier column
  // much narrower than itself (that would leave a wide gap beside the column's other entries);
  // rows of fields keep their order and go on in the last column. What does not fit starts a new
  // column. Buttons that follow one another are commands that belong together: they go as one, as
  // do entries kept with the next.
  std::vector<Row> rows;
  std::vector<bool> button;
  for (const auto& e : entries_) {
    Row r{&e, {}, 0};
    bool shown = false;
    for (int i = 0; i < kSlots; ++i)
      if (e.item[i] && !e.item[i]->isEmpty()) {
        r.size[i] =
            compact ? Compact(e.item[i], scale, kLeast, limit) : e.item[i]->sizeHint();
        r.h = e.above && r.h > 0 ? r.h + gap + r.size[i].height()
                                 : std::max(r.h, r.size[i].height());
        shown = true;
      }
    if (!shown) continue;
    rows.push_back(r);
    button.push_back(!e.row && !e.above && qobject_cast<QPushButton*>(e.item[0]->widget()));
  }
  // A row's parts stand side by side; a caption stands above its widget.
  auto widthOf = [gap](const Row& r) {
    int w = 0;
    for (const QSize& s : r.size)
      if (s.width() > 0) w = r.e->row ? w + (w > 0 ? gap : 0) + s.width() : std::max(w, s.width());
    return w;
  };
  constexpr int kWidenLimit = 60;
  std::vector<std::vector<Row>> columns;
  std::vector<int> bottoms;  // where each column's next entry would start
  std::vector<int> widths;   // the widest entry of each column
  for (size_t i = 0; i < rows.size();) {
    size_t end = i + 1;
    if (button[i])
      while (end < rows.size() && button[end]) ++end;
    while (end < rows.size() && rows[end - 1].e->withNext) ++end;
    int h = 0, w = 0;
    for (size_t k = i; k < end; ++k) {
      h += (k > i ? gap : 0) + rows[k].h;
      w = std::max(w, widthOf(rows[k]));
    }
    const Entry& e = *rows[i].e;
    size_t c = e.row && !e.loose && !columns.empty() ? columns.size() - 1 : 0;
    while (c < columns.size() && (bottoms[c] + h > bottomLimit ||
                                  (c + 1 < columns.size() && w > widths[c] + kWidenLimit)))
      ++c;
    if (c == columns.size()) {
      columns.emplace_back();
      bottoms.push_back(top);
      widths.push_back(0);
    }
    for (size_t k = i; k < end; ++k) {
      columns[c].push_back(rows[k]);
      bottoms[c] += rows[k].h + gap;
      widths[c] = std::max(widths[c], widthOf(rows[k]));
    }
    i = end;
  }
  if (columnCount) *columnCount = static_cast<int>(columns.size());

  if (apply) placed_.clear();
  int x = area.left() + m.left();
  int maxBottom = top;
  for (const auto& col : columns) {
    if (col.empty()) continue;
    if (apply)
      for (const auto& r : col) placed_.push_back(size_t(r.e - entries_.data()));
    // The widest caption, editor and unit of the column's rows; lone items span the column.
    int slotW[kSlots] = {};
    int singleW = 0;
    for (const auto& r : col) {
      if (r.e->row)
        for (int i = 0; i < kSlots; ++i) slotW[i] = std::max(slotW[i], r.size[i].width());
      else
        for (const QSize& part : r.size) singleW = std::max(singleW, part.width());
    }
    int rowW = 0;
    for (int w : slotW)
      if (w > 0) rowW += (rowW > 0 ? gap : 0) + w;
    const int colW = std::max(singleW, rowW);
    int cy = top;
    for (const auto& r : col) {
      if (apply) {
        if (r.e->row) {
          int cx = x;
          for (int i = 0; i < kSlots; ++i) {
            if (slotW[i] == 0) continue;
            QLayoutItem* it = r.e->item[i];
            if (it && !it->isEmpty())
              it->setGeometry(QRect(cx, cy + (r.h - r.size[i].height()) / 2,
                                    i == 0 ? slotW[i] : r.size[i].width(), r.size[i].height()));
            cx += slotW[i] + gap;
          }
        } else {
          int y = cy;
          for (int i = 0; i < kSlots; ++i) {
            QLayoutItem* it = r.e->item[i];
            if (!it || it->isEmpty()) continue;
            it->setGeometry(QRect(x, y, r.size[i].width(), r.size[i].height()));
            y += r.size[i].height() + gap;
          }
        }
      }
      cy += r.h + gap;
    }
    maxBottom = std::max(maxBottom, cy - gap);
    x += colW + colGap;
  }
  const int width = x - colGap - area.left() + m.right();
  const int height = maxBottom - area.top() + m.bottom();
  return QSize(std::max(width, m.left() + m.right()), std::max(height, m.top() + m.bottom()));
}

std::vector<QWidget*> ColumnFlowLayout::ReadingOrder() const {
  std::vector<QWidget*> order;
  std::vector<bool> done(entries_.size());
  const auto add = [&](size_t i) {
    if (i >= entries_.size() || done[i]) return;
    done[i] = true;
    for (const QLayoutItem* it : entries_[i].item)
      if (it && it->widget()) order.push_back(it->widget());
  };
  for (size_t i : placed_) add(i);
  for (size_t i = 0; i < entries_.size(); ++i) add(i);
  return order;
}

// A container of fixed height (one the model gives a height) breaks its columns at its own inner
// height, so that its items go on in a further column rather than below its bottom edge.
int ColumnFlowLayout::FixedLimit() const {
  const QWidget* p = parentWidget();
  if (!p || p->minimumHeight() != p->maximumHeight() || p->maximumHeight() >= QWIDGETSIZE_MAX)
    return 0;
  const QMargins cm = p->contentsMargins();
  return std::max(1, p->maximumHeight() - cm.top() - cm.bottom());
}

int ColumnFlowLayout::BalancedLimit(int fixed, double scale) const {
  int want = 0;
  Flow(QRect(0, 0, 0, 0), fixed, scale, false, &want);
  int lo = 1, hi = fixed;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    int columns = 0;
    Flow(QRect(0, 0, 0, 0), mid, scale, false, &columns);
    if (columns <= want)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

QSize ColumnFlowLayout::sizeHint() const {
  const int fixed = FixedLimit();
  return Flow(QRect(0, 0, 0, 0), fixed ? BalancedLimit(fixed, 1) : columnHeight_, 1, false);
}

QSize ColumnFlowLayout::minimumSize() const {
  const int fixed = FixedLimit();
  return Flow(QRect(0, 0, 0, 0), fixed ? BalancedLimit(fixed, kLeast) : columnHeight_, kLeast,
              false);
}

QSize ColumnFlowLayout::SizeAt(double scale, int limit) const {
  const int fixed = FixedLimit();
  const double at = std::clamp(scale, kLeast, 1.0);
  return Flow(QRect(0, 0, 0, 0), fixed ? BalancedLimit(fixed, at) : std::max(columnHeight_, limit),
              at, false);
}

void ColumnFlowLayout::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  // A taller container takes fewer, longer columns; never more than the minimum size allows. The
  // items keep their preferred sizes where those fit, else they are made compact.
  const int fixed = FixedLimit();
  const auto limit = [&](double scale) {
    return fixed     ? BalancedLimit(fixed, scale)
           : chosen_ ? columnHeight_
                     : std::max(columnHeight_, r.height());
  };
  const auto fits = [&](double scale) {
    const QSize s = Flow(r, limit(scale), scale, false);
    return s.width() <= r.width() && s.height() <= r.height();
  };
  double scale = 1;
  if (!fits(scale)) {
    // The largest scale that fits, to a pixel or two of the large widgets' sizes.
    double lo = kLeast, hi = 1;
    for (int step = 0; step < 9; ++step) {
      const double mid = (lo + hi) / 2;
      (fits(mid) ? lo : hi) = mid;
    }
    scale = lo;
  }
  Flow(r, limit(scale), scale, true);
}

BesidePlacer::BesidePlacer(QWidget* floater) : QObject(floater), floater_(floater) {
  // Over other controls: what lies under it must not show through.
  floater->setAutoFillBackground(true);
  if (floater->parentWidget()) floater->parentWidget()->installEventFilter(this);
}

void BesidePlacer::SetAnchor(QWidget* anchor) {
  if (anchor_ == anchor) return;
  if (anchor_) anchor_->removeEventFilter(this);
  anchor_ = anchor;
  if (anchor_) anchor_->installEventFilter(this);
  Place();
}

void BesidePlacer::Place() {
  QWidget* area = floater_->parentWidget();
  if (!anchor_ || !area) return;
  floater_->adjustSize();
  const QSize size = floater_->size();
  const QRect a(area->mapFromGlobal(anchor_->mapToGlobal(QPoint(0, 0))), anchor_->size());
  constexpr int kGap = 4;
  int x = a.right() + 1 + kGap;
  if (x + size.width() > area->width()) x = a.left() - kGap - size.width();
  x = std::clamp(x, 0, std::max(0, area->width() - size.width()));
  const int y = std::clamp(a.top(), 0, std::max(0, area->height() - size.height()));
  floater_->move(x, y);
  floater_->raise();
}

bool BesidePlacer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t == QEvent::Move || t == QEvent::Resize) Place();
  return QObject::eventFilter(watched, event);
}

}  // namespace qtb
