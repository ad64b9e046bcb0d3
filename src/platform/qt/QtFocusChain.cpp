// The chain is the window's widgets in reading order: a container's children in bands from top
// to bottom, each band's from left to right, a band or a column split again the same way, and a
// column-flowing container's children as its columns place them; what takes the keyboard from Tab
// is a stop, and a stop is one unit (a grid with its cell editor, a spin edit with its buttons, a
// drop-down with its text, a container's radio buttons), while a container (a group box, a panel,
// a page) is read through.
// Qt's own chain follows the order in which widgets were made, so what is made later (a radio
// group's buttons, a drop-down's text box) lands at its end, and its way back takes a widget that
// proxies for another (that text box, for its drop-down) which its way forward passes over.
#include "platform/qt/QtFocusChain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QRadioButton>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/qt/QtLayouts.h"

namespace qtb {

namespace {

// The widget that takes the keyboard for `w`: the end of its focus proxies.
QWidget* KeysOf(QWidget* w) {
  while (w->focusProxy()) w = w->focusProxy();
  return w;
}

bool IsStop(QWidget* w, QWidget* window) {
  QWidget* keys = KeysOf(w);
  return w->isEnabled() && keys->isEnabled() && keys->isVisibleTo(window) &&
         (keys->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Groups of widgets that a line across the whole set separates: bands one above the other
// (`rows`), or columns side by side.
std::vector<std::vector<QWidget*>> Split(std::vector<QWidget*> set, bool rows) {
  const auto from = [rows](const QWidget* w) {
    return rows ? w->geometry().top() : w->geometry().left();
  };
  const auto to = [rows](const QWidget* w) {
    return rows ? w->geometry().bottom() : w->geometry().right();
  };
  std::stable_sort(set.begin(), set.end(),
                   [&](const QWidget* a, const QWidget* b) { return from(a) < from(b); });
  std::vector<std::vector<QWidget*>> groups;
  int edge = INT_MIN;
  for (QWidget* w : set) {
    if (groups.empty() || from(w) > edge) groups.emplace_back();
    groups.back().push_back(w);
    edge = std::max(edge, to(w));
  }
  return groups;
}

void ByGeometry(const std::vector<QWidget*>& set, std::vector<QWidget*>& out) {
  if (set.size() > 1)
    for (bool rows : {true, false})
      if (auto groups = Split(set, rows); groups.size() > 1) {
        for (const auto& g : groups) ByGeometry(g, out);
        return;
      }
  // One widget, or widgets that overlap whichever way they are cut: top to bottom, left to right.
  std::vector<QWidget*> rest = set;
  std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) {
    const QRect ra = a->geometry(), rb = b->geometry();
    return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
  });
  out.insert(out.end(), rest.begin(), rest.end());
}

// A floating widget's place: right after the sibling it stands beside.
QWidget* AnchorOf(const QWidget* w) {
  for (const QObject* o : w->children())
    if (const auto* placer = dynamic_cast<const BesidePlacer*>(o)) return placer->Anchor();
  return nullptr;
}

using Last = std::function<bool(const QWidget*)>;

std::vector<QWidget*> InReadingOrder(QWidget* parent, QWidget* window, const Last& last) {
  std::vector<QWidget*> shown;
  for (QObject* o : parent->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(window))
      shown.push_back(w);
  std::vector<QWidget*> out;
  const auto* flow = dynamic_cast<const ColumnFlowLayout*>(parent->layout());
  if (!flow) ByGeometry(shown, out);
  if (flow)
    for (QWidget* w : flow->ReadingOrder())
      if (std::find(shown.begin(), shown.end(), w) != shown.end()) out.push_back(w);
  for (QWidget* w : shown) {
    if (std::find(out.begin(), out.end(), w) != out.end()) continue;
    const QWidget* anchor = AnchorOf(w);
    auto at = std::find_if(out.begin(), out.end(), [anchor](const QWidget* s) {
      return anchor && (s == anchor || s->isAncestorOf(anchor));
    });
    out.insert(at == out.end() ? at : at + 1, w);
  }
  std::stable_partition(out.begin(), out.end(), [&last](const QWidget* w) { return !last(w); });
  return out;
}

struct Chain {
  std::vector<QWidget*> stops;
  int at = -1;      // the stop that holds the focus
  int before = -1;  // else the stop the focus stands before (it is on no stop of its own)
};

// The radio buttons of one container are one group and one stop, as on every desktop (the arrow
// keys go round the group): the button with the keyboard, else the one chosen, else the first.
QWidget* RadioStop(const std::vector<QWidget*>& order, QWidget* window, const QWidget* focus) {
  QWidget* first = nullptr;
  QWidget* chosen = nullptr;
  for (QWidget* w : order) {
    auto* b = qobject_cast<QRadioButton*>(w);
    if (!b || !IsStop(b, window)) continue;
    if (b == focus) return b;
    if (!first) first = b;
    if (!chosen && b->isChecked()) chosen = b;
  }
  return chosen ? chosen : first;
}

void Walk(QWidget* parent, QWidget* window, QWidget* focus, const Last& last, Chain& chain) {
  const std::vector<QWidget*> order = InReadingOrder(parent, window, last);
  const QWidget* radio = RadioStop(order, window, focus);
  for (QWidget* w : order) {
    const int index = int(chain.stops.size());
    if (IsStop(w, window)) {
      if (w != radio && qobject_cast<QRadioButton*>(w)) continue;
      if (focus && (w == focus || w->isAncestorOf(focus) || KeysOf(w) == focus)) chain.at = index;
      chain.stops.push_back(w);
      continue;
    }
    if (w == focus) chain.before = index;
    Walk(w, window, focus, last, chain);
  }
}

}  // namespace

bool TabOn(QWidget* window, bool next, const Last& last) {
  // What came on show since the layouts last ran (a calculator just opened) takes its place first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  Chain chain;
  Walk(window, window, window->focusWidget(), last, chain);
  const int n = int(chain.stops.size());
  if (n == 0) return false;
  int to;
  if (chain.at >= 0)
    to = (chain.at + (next ? 1 : n - 1)) % n;
  else if (chain.before >= 0)
    to = (chain.before + (next ? 0 : n - 1)) % n;
  else
    to = next ? 0 : n - 1;
  KeysOf(chain.stops[size_t(to)])->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace qtb
