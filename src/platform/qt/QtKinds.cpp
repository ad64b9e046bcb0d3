// The rows of every kind of control, found by kind.
#include "platform/qt/QtKinds.h"

#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtText.h"

namespace qtb {

namespace {

// By kind; every kind of the model has one row, and only one, which builds its widget and says
// what a reader learns of it.
const std::vector<const QtKind*>& Rows() {
  // Built on the first call from the five families' rows, and aborting on any fault there, so each
  // later lookup finds a row at every index without checking for null.
  static const std::vector<const QtKind*> rows = [] {
    // One slot per kind, indexed by the kind's number: slot i holds the row whose kind casts to i.
    std::vector<const QtKind*> t(static_cast<size_t>(ControlKind::Count));
    for (auto family : {ButtonKinds(), EditKinds(), ListKinds(), FrameKinds(), InstrumentKinds()})
      for (const QtKind& row : family) {
        const auto i = static_cast<size_t>(row.kind);
        // A kind numbered past Count widens the table instead of writing beyond it; any slot that
        // growth leaves empty then fails the check below.
        if (i >= t.size()) t.resize(i + 1);
        // A second row for a kind, or a row missing build or reader, stops the program: the
        // backend builds through build and the accessibility code reads reader without testing
        // them.
        if (t[i] || !row.build || !row.reader) {
          std::fprintf(stderr,
                       "kind %zu has a second row, or one that builds nothing or tells a reader "
                       "nothing\n",
                       i);
          std::abort();
        }
        t[i] = &row;
      }
    // Every kind, up to the last, must have come from some family.
    for (size_t i = 0; i < t.size(); ++i)
      if (!t[i]) {
        std::fprintf(stderr, "kind %zu has no row\n", i);
        std::abort();
      }
    return t;
  }();
  return rows;
}

}  // namespace

std::span<const QtKind* const> AllKinds() { return Rows(); }

const QtKind& KindOf(ControlKind k) {
  const auto rows = AllKinds();
  const auto i = static_cast<size_t>(k);
  // A kind outside the table aborts rather than reading past the end.
  if (i >= rows.size()) {
    std::fprintf(stderr, "kind %zu has no row\n", i);
    std::abort();
  }
  return *rows[i];
}

void RepaintView(KindHost, KindHost::Peer& p) {
  p.w->update();
  TellShownChange(p.w);
}

QString CutText(const TControl& c, int room, const char* what, const QString& widest, int need) {
  return QStringLiteral("%1 shows %2 pixels of its widest %3 \"%4\", which needs %5")
      .arg(ToQ(c.Name()))
      .arg(room)
      .arg(QLatin1String(what))
      .arg(widest)
      .arg(need);
}

QString LineEditCut(const TControl& c, const QLineEdit& le, const char* what, const QString& text) {
  QStyleOptionFrame frame;
  frame.initFrom(&le);
  frame.rect = le.rect();
  frame.lineWidth = le.hasFrame() ? le.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  // For example, a contents rect 100 wide with no text margins leaves room 96; a text advancing 96
  // needs 97 and is reported as cut, while one advancing 95 fits.
  const int room = le.style()
                       ->subElementRect(QStyle::SE_LineEditContents, &frame, &le)
                       .marginsRemoved(le.textMargins())
                       .width() -
                   2 * 2;
  const int need = le.fontMetrics().horizontalAdvance(text) + 1;
  return need > room ? CutText(c, room, what, text, need) : QString();
}

std::string Real(double v) {
  // Whole values below 1e15 print without a fraction (3.0 gives "3"); others, such as 2.5 or 1e20,
  // go through 15 significant digits, so the cast to long long never overflows.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  return FromQ(QString::number(v, 'g', 15));
}

}  // namespace qtb
