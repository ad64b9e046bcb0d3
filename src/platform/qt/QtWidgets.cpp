/*
 * Qt widgets that stand in for the model's controls, each drawing and measuring from the control
 * it holds rather than from its own copies. Widgets holding a model control read it through
 * `ctl_`, which can be null, and recompute their geometry from it whenever asked. The status bar
 * builds its cells the same way for painting, for change detection and for tooltips. The tab strip
 * rebuilds its tab rectangles on every query, with a scroll offset (`first_`) kept between calls.
 * Caption and panel widths come from `TextWidths` caches, and the tool-bar pictures are drawn in
 * code from words found in a button's name or hint.
 */
#include "platform/qt/QtWidgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cctype>

#include "platform/qt/QtLayouts.h"
#include "platform/qt/QtText.h"

namespace qtb {
namespace {

// `ToQColor` gives an invalid colour for clDefault and clNone, so this picks the widget's own
// palette colour in those cases.
QColor Or(const QColor& c, const QColor& fallback) { return c.isValid() ? c : fallback; }

}  // namespace

// ---- QtCanvas ----

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  // The model's y is the top of the text, while `drawText` at a point takes the baseline: with an
  // ascent of 12, y = 5 draws on baseline 17.
  QFont f = ToQFont(Font);
  p_.setFont(f);
  p_.setPen(Or(ToQColor(Font.Color, pal_), pal_.color(QPalette::WindowText)));
  p_.drawText(QPoint(x, y + QFontMetrics(f).ascent()), ToQ(text));
}

void QtCanvas::FillRect(const TRect& r) {
  // An unset brush colour fills nothing. TRect's right and bottom are exclusive, so {2, 3, 10, 8}
  // fills QRect(2, 3, 8, 5).
  QColor c = ToQColor(BrushColor, pal_);
  if (c.isValid()) p_.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), c);
}

// The text is ignored: every string gets the font's full line height.
int QtCanvas::TextHeight(const std::string&) { return QFontMetrics(ToQFont(Font)).height(); }
int QtCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(ToQ(text));
}

// ---- FormWindow, labels, panels ----

void FormWindow::closeEvent(QCloseEvent* e) {
  // An unset `OnCloseRequest` lets the window close; one that returns false keeps it open.
  if (OnCloseRequest && !OnCloseRequest()) {
    e->ignore();
    return;
  }
  QMainWindow::closeEvent(e);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  // A key that `OnKey` handles is consumed; any other goes on to QMainWindow's own handling.
  if (OnKey && OnKey(e)) {
    e->accept();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

bool FormWindow::focusNextPrevChild(bool next) {
  // When `OnTab` is set it replaces Qt's focus chain entirely, and its result is reported as
  // whether focus moved.
  return OnTab ? OnTab(next) : QMainWindow::focusNextPrevChild(next);
}

// Without the window manager's frame the window draws its own edge.
void FormWindow::paintEvent(QPaintEvent* e) {
  QMainWindow::paintEvent(e);
  // The edge is drawn only for a window that has its own caption strip.
  if (!captionStrip) return;
  QPainter p(this);
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The caption strip moves the window as a title bar would.
bool FormWindow::eventFilter(QObject* o, QEvent* e) {
  // Only a left press on the strip of a window that already has a native handle starts the system
  // move; returning true keeps the strip from also handling the press.
  if (o == captionStrip && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && windowHandle()) {
    windowHandle()->startSystemMove();
    return true;
  }
  return QMainWindow::eventFilter(o, e);
}

// The filter is a child of the dialog, so it is destroyed with it; the object name is how `Watch`
// finds it again.
KeepShown::KeepShown(QWidget* dialog, std::function<QWidget*()> mainWindow)
    : QObject(dialog), dialog_(dialog), main_(std::move(mainWindow)) {
  setObjectName(QStringLiteral("keepShown"));
  dialog->installEventFilter(this);
}

void KeepShown::Watch(QWidget* dialog, std::function<QWidget*()> mainWindow) {
  // At most one filter per dialog: a later call finds the first one and does nothing, and the
  // window function it was given is dropped.
  if (!dialog->findChild<QObject*>(QStringLiteral("keepShown"), Qt::FindDirectChildrenOnly))
    new KeepShown(dialog, std::move(mainWindow));
}

bool KeepShown::eventFilter(QObject* o, QEvent* e) {
  // Returning false lets the state change go on to the dialog as usual.
  if (o == dialog_ && e->type() == QEvent::WindowStateChange && dialog_->isMinimized())
    // Once the window manager is done minimizing the rest.
    QTimer::singleShot(0, this, [this] { Restore(); });
  return false;
}

// The main window comes back first, then the dialog, so the dialog ends up raised above it. A
// dialog hidden by the time this runs is left alone.
void KeepShown::Restore() {
  // Null, hidden and unminimized windows are skipped, and only the minimized flag is cleared, so a
  // maximized window comes back maximized.
  auto unminimize = [](QWidget* w) {
    if (w && w->isVisible() && w->isMinimized())
      w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  };
  unminimize(main_ ? main_() : nullptr);
  if (!dialog_->isVisible()) return;
  unminimize(dialog_);
  dialog_->raise();
  dialog_->activateWindow();
}

// As with a button, a release outside the label cancels the click.
void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

// The caption is centred over the frame in the enabled or disabled text colour, matching the
// panel's state.
void PanelWidget::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (caption.isEmpty()) return;
  QPainter p(this);
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(rect(), Qt::AlignCenter, caption);
}

// Taking the left press is what lets the widget receive the release; other buttons go on to the
// parent.
void ModelWidget::mousePressEvent(QMouseEvent* e) { e->setAccepted(e->button() == Qt::LeftButton); }

void ModelWidget::mouseReleaseEvent(QMouseEvent* e) {
  // A press that ends outside the widget, or on a disabled one, emits nothing.
  if (e->button() != Qt::LeftButton) return e->ignore();
  if (rect().contains(e->position().toPoint()) && isEnabled()) emit clicked();
}

// ---- Status bar ----

QSize StatusBarWidget::sizeHint() const { return QSize(200, QFontMetrics(font()).height() + 8); }

// The cells come from the model on every call. `paintEvent`, `ModelChanged` and the tooltip all
// use this, so they always agree on where each panel stands.
void StatusBarWidget::Cells(std::vector<Cell>& cells) const {
  cells.clear();
  if (!ctl_) return;
  auto* sb = static_cast<TStatusBar*>(ctl_);
  const int h = height() - 2;
  // With no panels the bar is a single cell spanning the whole width, showing `SimpleText`.
  if (sb->Panels.empty()) {
    cells.push_back(Cell{QRect(0, 1, width() - 1, h - 1), sb->SimpleText, false, 0});
    return;
  }
  int x = 0;
  const int n = static_cast<int>(sb->Panels.size());
  // Panels that start past the right edge get no cell. For a 300-pixel bar with panel 0 of Width
  // 100 whose text measures 120 (130 with margin), and a last panel 1: cell 0 is 130 wide and cell
  // 1 takes the other 170.
  for (int i = 0; i < n && x < width(); ++i) {
    const TStatusPanel& panel = sb->Panels[size_t(i)];
    // This system's faces are a little wider than the classic ones: a text panel grows to show
    // its whole text, taking the room from the last panel.
    const int textW =
        panel.OwnerDraw
            ? 0
            : textWidths_.Of(size_t(i), panel.Text, font(), TextWidths::Accel::Kept) + 10;
    // The last panel always takes whatever width remains, so the cells always reach the right
    // edge.
    const int w = i == n - 1 ? width() - x : std::max({0, panel.Width, textW});
    // Each cell is 2 pixels narrower than its slot, leaving a gap between frames, but never
    // narrower than 1.
    cells.push_back(Cell{QRect(x, 1, std::max(1, w - 2), h - 1),
                         panel.OwnerDraw ? std::string() : panel.Text, panel.OwnerDraw,
                         panel.Drawn});
    x += w;
  }
}

void StatusBarWidget::changeEvent(QEvent* e) {
  // Emptying `shown_` makes the next `ModelChanged` repaint everything, since text widths and cell
  // rectangles change with the font.
  if (e->type() == QEvent::FontChange) shown_.clear();
  ModelWidget::changeEvent(e);
}

void StatusBarWidget::ModelChanged() {
  // Before the first paint there is nothing to compare with: the first paint draws it all.
  if (shown_.empty()) return update();
  // `scratch_` is reused between calls to avoid reallocating the cell list.
  Cells(scratch_);
  bool moved = scratch_.size() != shown_.size();
  for (size_t i = 0; !moved && i < scratch_.size(); ++i) moved = scratch_[i].rect != shown_[i].rect;
  // If the cell count or any rectangle has changed, the whole bar repaints. Otherwise only cells
  // that differ repaint, each grown by a pixel right and down, the same margin `paintEvent` tests
  // against.
  if (moved) {
    update();
  } else {
    for (size_t i = 0; i < scratch_.size(); ++i)
      if (scratch_[i] != shown_[i]) update(scratch_[i].rect.adjusted(0, 0, 1, 1));
  }
  // After the swap `shown_` holds what the pending paint will draw, and the old list becomes next
  // time's scratch.
  shown_.swap(scratch_);
}

void StatusBarWidget::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Only the exposed part is cleared, so a one-cell update leaves the other cells' pixels as they
  // are.
  p.fillRect(e->rect(), palette().color(QPalette::Window));
  if (!ctl_) return;
  auto* sb = static_cast<TStatusBar*>(ctl_);
  auto sunken = [&](const QRect& r) {
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  };
  // Painting refreshes `shown_`, so the next `ModelChanged` compares against what was actually
  // drawn.
  Cells(shown_);
  for (size_t i = 0; i < shown_.size(); ++i) {
    const Cell& cell = shown_[i];
    if (!e->rect().intersects(cell.rect.adjusted(0, 0, 1, 1))) continue;
    const QRect& r = cell.rect;
    sunken(r);
    if (!cell.ownerDraw || sb->Panels.empty()) {
      // A text longer than its cell ends in an ellipsis, so that no one takes the cut for all of
      // it; the tooltip shows it whole.
      const QRect t = TextRect(r, sb->Panels.empty());
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(t, Qt::AlignVCenter | Qt::AlignLeft,
                 fontMetrics().elidedText(ToQ(cell.text), Qt::ElideRight, t.width()));
      continue;
    }
    // With no handler, an owner-drawn cell shows only its sunken frame.
    if (!sb->OnDrawPanel) continue;
    // The handler draws inside the frame lines and is clipped there. It gets a TRect with
    // exclusive right and bottom, so an inner right of 50 is passed as Right 51.
    const QRect inner = r.adjusted(1, 1, -1, -1);
    p.save();
    p.setClipRect(inner);
    QtCanvas canvas(p, palette());
    // An exception from the handler goes to `OnPaintError` instead of escaping the paint event,
    // and the painter state is restored either way.
    try {
      sb->OnDrawPanel(canvas, static_cast<int>(i),
                      TRect{inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1});
    } catch (const std::exception& e) {
      if (OnPaintError) OnPaintError(e.what());
    }
    p.restore();
  }
}

// The same inset is used for drawing and for the tooltip test, so a tooltip appears exactly when
// the drawn text was elided.
QRect StatusBarWidget::TextRect(const QRect& cell, bool simple) {
  return simple ? cell.adjusted(4, 0, -2, 0) : cell.adjusted(4, 1, -3, -1);
}

bool StatusBarWidget::event(QEvent* e) {
  // The tooltip is set before the event is passed on, so the base handling shows the text just
  // chosen; an empty one shows nothing.
  if (e->type() == QEvent::ToolTip && ctl_) {
    // The widget's tooltip is the text under the pointer where it is cut short, else none.
    const QPoint at = static_cast<QHelpEvent*>(e)->pos();
    const bool simple = static_cast<TStatusBar*>(ctl_)->Panels.empty();
    QString tip;
    Cells(scratch_);
    for (const Cell& cell : scratch_)
      if (!cell.ownerDraw && cell.rect.contains(at) &&
          fontMetrics().horizontalAdvance(ToQ(cell.text)) > TextRect(cell.rect, simple).width())
        tip = ToQ(cell.text);
    setToolTip(tip);
  }
  return ModelWidget::event(e);
}

// ---- Spin edit ----

SpinWidget::SpinWidget(QWidget* parent) : QWidget(parent) {
  // The edit stretches and the two buttons share a fixed 16-pixel column. The widget keeps no
  // value itself: it only emits `stepped(+1)` or `stepped(-1)` for its owner to apply.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  edit_ = new QLineEdit(this);
  row->addWidget(edit_, 1);
  auto* col = new QVBoxLayout();
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  for (QToolButton* b : {up_, down_}) {
    // The buttons never take focus, so typing stays in the edit, and auto-repeat keeps stepping
    // while a button is held.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setFixedWidth(16);
    // The Ignored vertical policy lets the two buttons split the edit's height between them.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    col->addWidget(b, 1);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  // Arrows only: their words are for the tool tip and a screen reader.
  for (auto [b, words] : {std::pair{up_, "Increase"}, std::pair{down_, "Decrease"}}) {
    b->setToolTip(QString::fromLatin1(words));
    b->setAccessibleName(QString::fromLatin1(words));
  }
  row->addLayout(col);
  // Focusing the spin widget puts the focus in its edit.
  setFocusProxy(edit_);
  connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
  connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

// The whole notches a wheel turn completes, up positive; `rest` keeps what a fine-stepping wheel
// has turned short of a notch.
static int WheelNotches(const QWheelEvent& e, int& rest) {
  constexpr int kNotch = 120;  // eighths of a degree
  // A horizontal delta counts only when there is no vertical one. When the deltas are reported
  // inverted, the sign is flipped back so up stays positive.
  int delta = e.angleDelta().y() != 0 ? e.angleDelta().y() : e.angleDelta().x();
  if (e.inverted()) delta = -delta;
  // A new direction starts afresh.
  if ((rest > 0 && delta < 0) || (rest < 0 && delta > 0)) rest = 0;
  rest += delta;
  const int notches = rest / kNotch;
  rest -= notches * kNotch;
  return notches;
}

// One notch of the wheel is one step, up for a turn away from the user, as its arrow buttons and
// the arrow keys step it.
void SpinWidget::wheelEvent(QWheelEvent* e) {
  const int notches = WheelNotches(*e, wheelRest_);
  // Both buttons are always enabled together by `SetButtonsEnabled`, so the up button stands for
  // both. While they are disabled the turn is swallowed without stepping.
  if (up_->isEnabled())
    for (int i = 0; i < std::abs(notches); ++i) emit stepped(notches > 0 ? 1 : -1);
  e->accept();
}

void SpinWidget::SetButtonsEnabled(bool on) {
  up_->setEnabled(on);
  down_->setEnabled(on);
}

QSize SpinWidget::sizeHint() const {
  QSize s = edit_->sizeHint();
  // The edit's width is capped at 90 before the 16-pixel button column is added.
  return QSize(std::min(s.width(), 90) + 16, s.height());
}

// ---- Slider ----

void StepSlider::wheelEvent(QWheelEvent* e) {
  // Each whole notch is one single step through `triggerAction`, so the slider's usual step
  // handling and signals apply.
  const int notches = WheelNotches(*e, wheelRest_);
  const int before = value();
  for (int i = 0; i < std::abs(notches); ++i)
    triggerAction(notches > 0 ? SliderSingleStepAdd : SliderSingleStepSub);
  // At its end the slider leaves the turn to others, as Qt's does (the backend keeps it from the
  // page while the slider has the user's focus).
  e->setAccepted(value() != before || notches == 0);
}

void StepSlider::SetScale(double lo, double hi) {
  // Setting the same scale again is a no-op, which avoids repeated relayouts and repaints.
  if (scaled_ && lo == lo_ && hi == hi_) return;
  scaled_ = true;
  lo_ = lo;
  hi_ = hi;
  updateGeometry();
  update();
}

// The map is linear from steps onto lo..hi: with a range of 0..10 and a scale of 0..50, step 4
// gives 20. An empty range gives lo.
double StepSlider::ValueAt(int step) const {
  const int span = maximum() - minimum();
  return span > 0 ? lo_ + (hi_ - lo_) * (step - minimum()) / span : lo_;
}

// No ticks unless a scale is set, tick marks are on and the range is non-empty. The interval is
// the tick interval, else the page step, and at least 1.
std::vector<int> StepSlider::Ticks() const {
  std::vector<int> ticks;
  if (!scaled_ || tickPosition() == NoTicks || maximum() <= minimum()) return ticks;
  const int interval = std::max(1, tickInterval() > 0 ? tickInterval() : pageStep());
  // The counter is 64-bit so adding the interval near the int maximum cannot overflow. Range 0..10
  // with interval 4 gives 0, 4, 8, then the maximum 10.
  for (long long v = minimum(); v < maximum(); v += interval) ticks.push_back(int(v));
  ticks.push_back(maximum());
  return ticks;
}

// Returns the room the value strip needs across the slider: one line for a horizontal slider, the
// widest value plus 4 for a vertical one, and 0 without ticks, so the slider lays out as a plain
// QSlider.
int StepSlider::StripDepth() const {
  const std::vector<int> ticks = Ticks();
  if (ticks.empty()) return 0;
  const QFontMetrics fm(ScaleFontOf(font()));
  if (orientation() == Qt::Horizontal) return fm.height() + 1;
  int widest = 0;
  for (int t : ticks) widest = std::max(widest, fm.horizontalAdvance(ScaleNumber(ValueAt(t))));
  return widest + 4;
}

void StepSlider::initStyleOption(QStyleOptionSlider* option) const {
  QSlider::initStyleOption(option);
  const int depth = StripDepth();
  if (depth == 0) return;
  // Qt's hit tests and the style's drawing both go by this rectangle, so the strip stays outside
  // it. The slider keeps its own thickness (its groove and Qt's room for ticks) where the widget
  // has room, the strip lies against it and the two stand in the middle across the widget.
  const bool vertical = orientation() == Qt::Vertical;
  QRect& r = option->rect;
  const int across = vertical ? r.width() : r.height();
  constexpr int kTickRoom = 5;  // Qt's own, on each side with ticks
  const int natural = style()->pixelMetric(QStyle::PM_SliderThickness, option, this) +
                      kTickRoom * (tickPosition() == TicksBothSides ? 2 : 1);
  // Example: across 50, strip depth 14, natural 24: own stays 24 and the pair is centred from (50
  // − 24 − 14) / 2 = 6, or 20 when the strip leads and sits before the groove.
  const int own = std::max(1, std::min(natural, across - depth));
  const int from = std::max(0, (across - own - depth) / 2) + (StripLeading() ? depth : 0);
  if (vertical) {
    r.setLeft(r.left() + from);
    r.setWidth(own);
  } else {
    r.setTop(r.top() + from);
    r.setHeight(own);
  }
}

QSize StepSlider::sizeHint() const {
  const QSize s = QSlider::sizeHint();
  // The strip's depth is added across the slider, never along it.
  return orientation() == Qt::Vertical ? s + QSize(StripDepth(), 0) : s + QSize(0, StripDepth());
}

// The labels are placed from the same shrunk option rectangle the style draws with, so each value
// lines up with its tick.
std::vector<StepSlider::ScaleLabel> StepSlider::ScaleLabels() const {
  std::vector<ScaleLabel> labels;
  const std::vector<int> ticks = Ticks();
  if (ticks.empty()) return labels;
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const bool vertical = orientation() == Qt::Vertical;
  const int length = vertical ? opt.rect.height() : opt.rect.width();
  const int handle = style()->pixelMetric(QStyle::PM_SliderLength, &opt, this);
  // Where a step's tick stands along the slider, as the style draws it.
  auto at = [&](int step) {
    return (vertical ? opt.rect.top() : opt.rect.left()) +
           QStyle::sliderPositionFromValue(minimum(), maximum(), step, length - handle,
                                           opt.upsideDown) +
           handle / 2;
  };
  const QFontMetrics fm(ScaleFontOf(font()));
  int widest = 0;
  for (int t : ticks) widest = std::max(widest, fm.horizontalAdvance(ScaleNumber(ValueAt(t))));
  // Values stand this far apart at least, so that none runs into the next.
  const int apart = vertical ? fm.height() + 2 : widest + 6;
  auto near = [&](int a, int b) { return std::abs(at(a) - at(b)) < apart; };
  std::vector<int> valued;
  // Walking the ticks before the last, each is kept only if it stands at least `apart` from the
  // last kept one. With ticks at pixels 0, 20, 40, 60, 70 and apart 25, this keeps 0 and 40.
  for (size_t i = 0; i + 1 < ticks.size(); ++i)
    if (valued.empty() || !near(ticks[i], valued.back())) valued.push_back(ticks[i]);
  // Both ends always have their values; a tick too near the far end gives way.
  while (valued.size() > 1 && near(ticks.back(), valued.back())) valued.pop_back();
  valued.push_back(ticks.back());
  const int depth = StripDepth();
  for (int t : valued) {
    const QString text = ScaleNumber(ValueAt(t));
    QRect r;
    if (vertical) {
      // The box lies in the strip on the leading or trailing side of the groove, and is clamped
      // inside the widget so the end values are not cut off.
      const int x = StripLeading() ? opt.rect.left() - depth : opt.rect.right() + 1;
      r = QRect(x, at(t) - fm.height() / 2, depth, fm.height());
      r.moveTop(std::clamp(r.top(), 0, std::max(0, height() - r.height())));
    } else {
      const int y = StripLeading() ? opt.rect.top() - depth : opt.rect.bottom() + 1;
      // The box is the widest value plus 4, centred on the tick and clamped horizontally inside
      // the widget.
      r = QRect(at(t) - widest / 2 - 2, y, widest + 4, depth);
      r.moveLeft(std::clamp(r.left(), 0, std::max(0, width() - r.width())));
    }
    labels.push_back({r, text});
  }
  return labels;
}

void StepSlider::paintEvent(QPaintEvent* e) {
  // QSlider paints the groove, ticks and handle inside the shrunk rectangle, then the values are
  // drawn over the strip beside it.
  QSlider::paintEvent(e);
  const std::vector<ScaleLabel> labels = ScaleLabels();
  if (labels.empty()) return;
  QPainter p(this);
  p.setFont(ScaleFontOf(font()));
  // Upright, the values stand against their ticks, two pixels off.
  const bool vertical = orientation() == Qt::Vertical;
  const Qt::Alignment align =
      vertical ? (StripLeading() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter
               : Qt::AlignCenter;
  for (const ScaleLabel& l : labels)
    style()->drawItemText(&p, vertical ? l.at.adjusted(2, 0, -2, 0) : l.at, int(align), palette(),
                          isEnabled(), l.text, QPalette::WindowText);
}

// ---- Page tabs ----

TabStrip::TabStrip(TControl* pageControl, QWidget* parent) : ModelWidget(pageControl, parent) {
  // Strong focus is needed for the arrow keys to reach `keyPressEvent`.
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Returns tab rectangles before any scroll shift, in visible page order, each carrying its page
// index. The optional `height` receives the height the strip needs at this width.
std::vector<TabStrip::Tab> TabStrip::Layout(int width, int* height) const {
  std::vector<Tab> tabs;
  const QFontMetrics fm(font());
  const int h = fm.height() + 10;
  // Without a control the strip still reports one row's height.
  if (height) *height = h + 2;
  if (!ctl_) return tabs;
  auto* pc = static_cast<TPageControl*>(ctl_);
  const bool rows = pc->MultiLine;
  // A tab is as wide as its caption in the chosen tab's bold face needs, so that no caption is
  // cut whichever tab is chosen; a fixed width is the least a tab takes.
  int x = 2, y = 2;
  for (int i = 0; i < pc->PageCount(); ++i) {
    const TTabSheet* page = pc->Page(i);
    if (!page->TabVisible() || !page->Visible()) continue;
    const int w = std::max(pc->TabWidth, captionWidths_.Of(size_t(i), page->Caption(),
                                                           CaptionFont(true),
                                                           TextWidths::Accel::Stripped) +
                                             20);
    // A tab wraps only when it is not first in its row, so a tab wider than the strip still gets a
    // row of its own. At width 300 with three 120-pixel tabs, the third starts a second row at y =
    // 2 + h.
    if (rows && x > 2 && x + w > width - 2) {
      x = 2;
      y += h;
    }
    tabs.push_back(Tab{i, QRect(x, y, w, h)});
    x += w;
  }
  // The height is the bottom of the last row plus 2.
  if (height) *height = y + h + 2;
  return tabs;
}

QFont TabStrip::CaptionFont(bool active) const {
  QFont f = font();
  f.setBold(active);
  return f;
}

// Returns the first caption too wide for its tab even in bold, or empty. The −1 matches the border
// `paintEvent` takes off and the −6 its inner margins.
QString TabStrip::CutCaption() const {
  if (!ctl_) return QString();
  auto* pc = static_cast<TPageControl*>(ctl_);
  const QFontMetrics bold(CaptionFont(true));
  for (const Tab& t : Layout(width())) {
    const QString text = StripAccel(ToQ(pc->Page(t.page)->Caption()));
    // The room paintEvent leaves the caption inside the tab's border.
    if (bold.horizontalAdvance(text) > t.rect.width() - 1 - 6) return text;
  }
  return QString();
}

// Only a single row can overflow: it does so when the last tab ends past the 2-pixel right margin.
bool TabStrip::Overflows() const {
  if (!ctl_ || static_cast<TPageControl*>(ctl_)->MultiLine) return false;
  const auto tabs = Layout(width());
  return !tabs.empty() && tabs.back().rect.right() > width() - 2;
}

// The two scroll buttons are squares of side height − 6 at the right edge. With height 30 and
// width 400, direction −1 gives x = 348 and +1 gives x = 374, both at y = 3.
QRect TabStrip::ArrowRect(int direction) const {
  const int s = height() - 6;
  return QRect(width() - (direction < 0 ? 2 : 1) * (s + 2), 3, s, s);
}

// The shift puts tab `first_` at x = 2. It is 0 when the row fits or `first_` is past the end.
int TabStrip::Shift(const std::vector<Tab>& tabs) const {
  return Overflows() && first_ < int(tabs.size()) ? tabs[size_t(first_)].rect.left() - 2 : 0;
}

// Returns the shown rectangle only for a tab entirely in view, left of the scroll buttons when
// they show; a hidden or scrolled-out tab gives a null QRect.
QRect TabStrip::TabRect(int page) const {
  const auto tabs = Layout(width());
  const int limit = Overflows() ? ArrowRect(-1).left() - 2 : width();
  for (const Tab& t : tabs) {
    const QRect r = t.rect.translated(-Shift(tabs), 0);
    if (t.page == page && r.left() >= 0 && r.right() < limit) return r;
  }
  return QRect();
}

int TabStrip::heightForWidth(int w) const {
  int h = 0;
  Layout(w, &h);
  return h;
}

// One row reports the last tab's right edge plus 4, which can be below 100. Rows report the widest
// tab plus 4, at least 100, with the height wrapping at that width needs.
QSize TabStrip::sizeHint() const {
  // One row of tabs asks for its whole width; rows of tabs follow whatever width they get.
  int h = 0;
  const auto tabs = Layout(QWIDGETSIZE_MAX, &h);
  const bool rows = ctl_ && static_cast<TPageControl*>(ctl_)->MultiLine;
  int w = 100;
  for (const Tab& t : tabs) w = rows ? std::max(w, t.rect.width() + 4) : t.rect.right() + 4;
  return QSize(w, rows ? heightForWidth(w) : h);
}

QSize TabStrip::minimumSizeHint() const {
  // Before the strip has a width, the height is taken for a 400-pixel width.
  return QSize(80, heightForWidth(width() > 0 ? width() : 400));
}

void TabStrip::Refresh() {
  if (!ctl_) return;
  auto* pc = static_cast<TPageControl*>(ctl_);
  const int active = pc->ActivePageIndex();
  // Only when the chosen page has changed and the row scrolls does `first_` move: back to the
  // active tab if it lies before, or forward until the active tab's right edge, shifted, fits
  // before the left scroll button.
  if (active != lastActive_ && Overflows()) {
    // Bring the chosen tab into the scrolling row.
    const auto tabs = Layout(QWIDGETSIZE_MAX);
    for (size_t k = 0; k < tabs.size(); ++k) {
      if (tabs[k].page != active) continue;
      const int limit = ArrowRect(-1).left() - 2;
      if (int(k) < first_) first_ = int(k);
      while (first_ < int(k) && tabs[k].rect.right() - tabs[size_t(first_)].rect.left() + 2 > limit)
        ++first_;
    }
  }
  lastActive_ = active;
  // Once the row fits, for example after a widening, the scroll offset is dropped.
  if (!Overflows()) first_ = 0;
  // The caption widths, and with rows the height, may have changed with the model.
  updateGeometry();
  update();
}

void TabStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  if (!ctl_) return;
  auto* pc = static_cast<TPageControl*>(ctl_);
  auto tabs = Layout(width());
  const bool scrolls = Overflows();
  const int shift = Shift(tabs);
  const int limit = scrolls ? ArrowRect(-1).left() - 2 : width();
  p.setPen(pal.color(QPalette::Dark));
  p.drawLine(0, height() - 1, width(), height() - 1);
  for (const Tab& t : tabs) {
    const QRect r = t.rect.translated(-shift, 0).adjusted(0, 0, -1, -1);
    // Tabs wholly outside the visible span are skipped. A tab partly behind the scroll buttons is
    // cut by the clip below.
    if (r.right() < 0 || r.left() >= limit) continue;
    const TTabSheet* page = pc->Page(t.page);
    const bool active = t.page == pc->ActivePageIndex();
    const bool enabled = isEnabled() && page->Enabled();
    p.save();
    p.setClipRect(QRect(0, 0, limit, height()));
    // The chosen tab stands out with the Base fill and a 3-pixel highlight bar along its top.
    p.fillRect(r, active ? pal.color(QPalette::Base) : pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(r);
    if (active)
      p.fillRect(QRect(r.left(), r.top(), r.width() + 1, 3), pal.color(QPalette::Highlight));
    const QFont f = CaptionFont(active);
    p.setFont(f);
    p.setPen(pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QString text =
        QFontMetrics(f).elidedText(StripAccel(ToQ(page->Caption())), Qt::ElideRight, r.width() - 6);
    p.drawText(r.adjusted(3, 2, -3, 0), Qt::AlignCenter, text);
    // A dotted focus rectangle inside the chosen tab shows keyboard focus, since the arrow keys
    // work on that tab.
    if (active && hasFocus()) {
      p.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
      p.drawRect(r.adjusted(3, 5, -3, -3));
    }
    p.restore();
  }
  // The scroll buttons are drawn after the tabs, in the area the tab clip kept clear. Each
  // triangle's tip points in its direction, and antialiasing is on only while it is drawn.
  if (scrolls) {
    for (int dir : {-1, 1}) {
      const QRect a = ArrowRect(dir);
      p.fillRect(a, pal.color(QPalette::Button));
      p.setPen(pal.color(QPalette::Mid));
      p.drawRect(a.adjusted(0, 0, -1, -1));
      const QPointF c = QRectF(a).center();
      const double s = a.height() / 5.0;
      QPolygonF tri;
      tri << QPointF(c.x() + dir * s, c.y()) << QPointF(c.x() - dir * s, c.y() - s * 1.4)
          << QPointF(c.x() - dir * s, c.y() + s * 1.4);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(pal.color(QPalette::ButtonText));
      p.setPen(Qt::NoPen);
      p.drawPolygon(tri);
      p.setRenderHint(QPainter::Antialiasing, false);
    }
  }
}

void TabStrip::mousePressEvent(QMouseEvent* e) {
  if (!ctl_ || e->button() != Qt::LeftButton) return;
  const QPoint pos = e->position().toPoint();
  const auto tabs = Layout(width());
  if (Overflows()) {
    for (int dir : {-1, 1}) {
      if (!ArrowRect(dir).contains(pos)) continue;
      // A scroll button moves `first_` by one tab, kept between 0 and the last tab's index.
      first_ = std::clamp(first_ + dir, 0, std::max(0, int(tabs.size()) - 1));
      update();
      return;
    }
    // Presses on the gap or buttons area right of the left scroll button never pick a tab.
    if (pos.x() >= ArrowRect(-1).left()) return;
  }
  const int shift = Shift(tabs);
  auto* pc = static_cast<TPageControl*>(ctl_);
  // Disabled pages are never picked; the signal leaves the actual page change to its receiver.
  for (const Tab& t : tabs)
    if (t.rect.translated(-shift, 0).contains(pos) && pc->Page(t.page)->Enabled())
      emit tabPicked(t.page);
}

// Left and Right move to the nearest enabled tab in that direction; other keys go to the base
// handling. With no such tab the key does nothing.
void TabStrip::keyPressEvent(QKeyEvent* e) {
  if (!ctl_ || (e->key() != Qt::Key_Left && e->key() != Qt::Key_Right))
    return ModelWidget::keyPressEvent(e);
  auto* pc = static_cast<TPageControl*>(ctl_);
  const auto tabs = Layout(width());
  const int dir = e->key() == Qt::Key_Left ? -1 : 1;
  int k = -1;
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].page == pc->ActivePageIndex()) k = int(i);
  // If the active page has no tab (k = −1), Right reaches the first enabled tab and Left finds
  // none.
  for (int i = k + dir; i >= 0 && i < int(tabs.size()); i += dir)
    if (pc->Page(tabs[size_t(i)].page)->Enabled()) {
      emit tabPicked(tabs[size_t(i)].page);
      return;
    }
}

// The strip stands above a framed stack that takes all the extra height; the page control is held
// by the strip alone.
PagesWidget::PagesWidget(TControl* pageControl, QWidget* parent) : QWidget(parent) {
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);
  strip_ = new TabStrip(pageControl, this);
  stack_ = new QStackedWidget(this);
  stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  col->addWidget(strip_);
  col->addWidget(stack_, 1);
}

// The page control lives in the strip, so detaching and reading the control both go through it.
void PagesWidget::Detach() { strip_->Detach(); }

TControl* PagesWidget::Control() const { return strip_->Control(); }

// ---- Tool-bar glyphs ----

namespace {

enum class Glyph { Folder, Disk, Printer, Port, Plug, Unplug, Read, Write, Exit };

// The first rule whose word is in the button's name (or else its hint) chooses the picture.
struct GlyphRule {
  const char* word;
  Glyph glyph;
};
// clang-format off
constexpr GlyphRule kGlyphRules[] = {
    {"closeport", Glyph::Unplug}, {"disconnect", Glyph::Unplug}, {"opencomport", Glyph::Plug},
    {"connect", Glyph::Plug},     {"comsetup", Glyph::Port},     {"communication", Glyph::Port},
    {"print", Glyph::Printer},    {"save", Glyph::Disk},         {"export", Glyph::Disk},
    {"open", Glyph::Folder},      {"import", Glyph::Folder},     {"read", Glyph::Read},
    {"upload", Glyph::Read},      {"write", Glyph::Write},       {"download", Glyph::Write},
    {"exit", Glyph::Exit},
};
// clang-format on

// Drawn on a 16 x 16 grid.
void DrawGlyph(QPainter& p, Glyph g) {
  // Coordinates are in 16-unit grid space, and the caller's device pixel ratio scales them.
  // Half-pixel positions put 1-pixel lines on whole pixels at scale 1.
  const QColor ink(40, 40, 40);
  p.setPen(QPen(ink, 1));
  // The `x` argument is the body's outer end, with its pins pointing inward. Halves at 1 and 15
  // put the pin tips at 9 and 7, overlapping; halves at −1 and 17 put them at 7 and 9, two units
  // apart.
  auto plugHalf = [&p, &ink](double x, bool left, const QColor& body) {
    // A plug body with two pins pointing to the middle.
    p.setBrush(body);
    p.drawRoundedRect(QRectF(left ? x : x - 5, 5, 5, 6), 1, 1);
    p.setPen(QPen(ink, 1.2));
    const double tip = left ? x + 8 : x - 8, base = left ? x + 5 : x - 5;
    p.drawLine(QPointF(base, 6.5), QPointF(tip, 6.5));
    p.drawLine(QPointF(base, 9.5), QPointF(tip, 9.5));
    p.drawLine(QPointF(x, 8), QPointF(left ? x - 3 : x + 3, 8));  // the cable
    p.setPen(QPen(ink, 1));
  };
  // The shaft is 3 units wide, ending 3.5 before `y1`, where an 8-unit head comes to a point at
  // `y1`. The direction follows from which end is larger, so Read points up and Write points down.
  auto arrow = [&p](double x, double y0, double y1, const QColor& c) {
    // A thick arrow from y0 to y1.
    const double dir = y1 > y0 ? 1 : -1;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF a;
    a << QPointF(x - 1.5, y0) << QPointF(x + 1.5, y0) << QPointF(x + 1.5, y1 - dir * 3.5)
      << QPointF(x + 4, y1 - dir * 3.5) << QPointF(x, y1) << QPointF(x - 4, y1 - dir * 3.5)
      << QPointF(x - 1.5, y1 - dir * 3.5);
    p.drawPolygon(a);
  };
  switch (g) {
    case Glyph::Folder: {
      QPolygonF back;
      back << QPointF(1.5, 3.5) << QPointF(6, 3.5) << QPointF(7.5, 5) << QPointF(13.5, 5)
           << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
      p.setBrush(QColor(224, 176, 48));
      p.drawPolygon(back);
      QPolygonF front;
      front << QPointF(3.5, 7.5) << QPointF(15, 7.5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
      p.setBrush(QColor(250, 214, 96));
      p.drawPolygon(front);
      break;
    }
    case Glyph::Disk:
      p.setBrush(QColor(40, 80, 170));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 1.5, 8, 5.5));
      p.setBrush(QColor(190, 190, 190));
      p.drawRect(QRectF(4.5, 9.5, 7, 5));
      break;
    case Glyph::Printer:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(150, 150, 150));
      p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      p.setPen(QColor(0, 170, 0));
      p.drawPoint(QPointF(12.5, 8.5));
      break;
    case Glyph::Port: {
      // A serial connector: a trapezoid shell with two rows of pins, and its cable.
      p.setBrush(QColor(60, 60, 60));
      p.drawRect(QRectF(7, 0.5, 2, 3.5));
      QPolygonF shell;
      shell << QPointF(0.5, 4.5) << QPointF(15.5, 4.5) << QPointF(13, 13.5) << QPointF(3, 13.5);
      p.setBrush(QColor(80, 90, 120));
      p.drawPolygon(shell);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(235, 235, 235));
      for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(3.6 + i * 2.2, 7.5), 0.9, 0.9);
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(4.7 + i * 2.2, 10.5), 0.9, 0.9);
      break;
    }
    case Glyph::Plug:
      plugHalf(1, true, QColor(0, 150, 0));
      plugHalf(15, false, QColor(0, 150, 0));
      break;
    case Glyph::Unplug:
      plugHalf(-1, true, QColor(200, 40, 40));
      plugHalf(17, false, QColor(200, 40, 40));
      p.setPen(QPen(QColor(200, 40, 40), 1.4));
      p.drawLine(QPointF(6.5, 3), QPointF(9.5, 13));
      break;
    case Glyph::Read:
    case Glyph::Write: {
      // A device (the box) and the direction of the transfer.
      p.setBrush(QColor(210, 210, 210));
      p.drawRect(QRectF(1.5, 10.5, 13, 4));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 170, 0));
      p.drawRect(QRectF(3, 12, 2, 1.5));
      if (g == Glyph::Read)
        arrow(8, 10, 1, QColor(0, 120, 200));
      else
        arrow(8, 1, 10, QColor(210, 100, 0));
      break;
    }
    case Glyph::Exit:
      p.setBrush(QColor(150, 100, 50));
      p.drawRect(QRectF(2.5, 1.5, 7, 13));
      arrow(12.5, 3, 13, QColor(200, 40, 40));
      break;
  }
}

// Each byte is lowered through unsigned char, so bytes above 127 never reach `tolower` as negative
// values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// The name is tried first, then the hint, each against the rules in table order, so longer words
// come first. "btndisconnect" matches "disconnect", giving Unplug, before "connect" is ever
// tested.
QIcon ToolGlyph(const std::string& name, const std::string& hint) {
  const std::string texts[] = {Lower(name), Lower(hint)};
  for (const std::string& text : texts) {
    for (const GlyphRule& rule : kGlyphRules) {
      if (text.find(rule.word) == std::string::npos) continue;
      QIcon icon;
      // The icon gets a 16-pixel and a 32-pixel pixmap with matching ratios, both drawn from the
      // same 16-unit picture, so high-density screens get the sharp one. With no match the icon is
      // null.
      for (int scale : {1, 2}) {
        QPixmap pm(16 * scale, 16 * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        DrawGlyph(p, rule.glyph);
        p.end();
        icon.addPixmap(pm);
      }
      return icon;
    }
  }
  return QIcon();
}

// Applies only when the contents use a column-flow layout. The column height is fitted to the
// viewport without scroll bars, with room for the bar's extent reserved unless the vertical bar is
// always off.
void ScrollArea::FitColumns() {
  if (!widget()) return;
  if (auto* flow = dynamic_cast<ColumnFlowLayout*>(widget()->layout())) {
    // Measured without scroll bars; a column height beyond the view brings the vertical one.
    const QSize view = maximumViewportSize();
    flow->SetColumnHeight(flow->ColumnHeightToFit(
        view, verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                  ? 0
                  : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)));
  }
}

void ScrollArea::resizeEvent(QResizeEvent* e) {
  // The columns are refitted before QScrollArea lays out the contents, so they take their new
  // height at once; `resized` follows the base handling.
  FitColumns();
  QScrollArea::resizeEvent(e);
  emit resized();
}

bool ScrollArea::eventFilter(QObject* o, QEvent* e) {
  // Contents that ask for another size change this area's size hint (a window sized to its
  // contents then follows them); contents built or changed after the area took its size take
  // their columns from it.
  if (o == widget() && e->type() == QEvent::LayoutRequest) {
    FitColumns();
    updateGeometry();
  }
  // The base filter always runs, and its answer is returned.
  const bool taken = QScrollArea::eventFilter(o, e);
  if (o == widget() && e->type() == QEvent::Resize) emit resized();
  return taken;
}

// The layout's total minimum height includes its margins, so contents wrapped at width `w` report
// the height they need there.
int ScrollContent::heightForWidth(int w) const {
  return layout() ? layout()->totalMinimumHeightForWidth(w) : QWidget::heightForWidth(w);
}

QSize ScrollArea::sizeHint() const {
  const int f = 2 * frameWidth();
  // The contents' hint is raised to at least their minimum, plus the frame on each side: contents
  // of 300×200 with a 1-pixel frame give 302×202. No room is added for scroll bars.
  QSize s = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize(0, 0);
  return s + QSize(f, f);
}

}  // namespace qtb
