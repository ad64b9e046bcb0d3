// The checks of a window's layout, each failing the step with what does not fit.
#include "platform/qt/script/ScriptLayout.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <cstdlib>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/qt/script/ScriptHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace qtb {

namespace {

QString SizeText(QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

// The main window's client area is as designed.
QString ClientAreaWrong(QWidget* top, const TForm& form) {
  if (!Application || Application->MainForm() != &form || form.ClientWidth < 0) return QString();
  auto* mw = qobject_cast<QMainWindow*>(top);
  if (!mw || !mw->centralWidget()) return QString();
  const QSize want(form.ClientWidth, form.ClientHeight);
  if (mw->centralWidget()->size() == want) return QString();
  return QStringLiteral("the client area is %1, not %2")
      .arg(SizeText(mw->centralWidget()->size()), SizeText(want));
}

QString WindowTooSmall(QWidget* top) {
  if (top->size().width() >= top->minimumSizeHint().width() &&
      top->size().height() >= top->minimumSizeHint().height())
    return QString();
  return QStringLiteral("the window is %1, its contents ask %2")
      .arg(SizeText(top->size()), SizeText(top->minimumSizeHint()));
}

// A caption the window shows itself is not cut.
QString CaptionCut(QWidget* top) {
  auto* fw = qobject_cast<FormWindow*>(top);
  if (!fw || !fw->captionStrip) return QString();
  const QLabel* strip = fw->captionStrip;
  const int wide = strip->fontMetrics().horizontalAdvance(top->windowTitle()) + 2 * strip->margin();
  if (wide <= strip->contentsRect().width() && strip->width() <= top->width()) return QString();
  return QStringLiteral("the caption \"%1\" needs %2 pixels, the window is %3 wide")
      .arg(top->windowTitle())
      .arg(wide)
      .arg(top->width());
}

// A layout container around the target or inside it that scrolls.
QString ContainerScrolls(QWidget* w, QWidget* top, QWidget*& culprit) {
  QList<QAbstractScrollArea*> areas = w->findChildren<QAbstractScrollArea*>();
  for (QWidget* up = w; up; up = up->parentWidget())
    if (auto* a = qobject_cast<QAbstractScrollArea*>(up)) areas.append(a);
  for (QAbstractScrollArea* a : areas) {
    if (!a->isVisibleTo(top)) continue;
    // Lists, grids and text boxes scroll their own lines; only layout containers must not.
    if (!a->inherits("QScrollArea")) continue;
    for (QScrollBar* bar : {a->horizontalScrollBar(), a->verticalScrollBar()})
      if (bar->isVisibleTo(top) && bar->maximum() > 0 &&
          (culprit = static_cast<QScrollArea*>(a)->widget()))
        return QStringLiteral("%1 scrolls: its contents are %2 in a view of %3")
            .arg(WidgetName(a), SizeText(static_cast<QScrollArea*>(a)->widget()->minimumSizeHint()),
                 SizeText(a->viewport()->size()));
  }
  return QString();
}

// A widget reaching past its window or past the part of a scroll area that is shown.
QString ReachesPast(QWidget* w, QWidget* top) {
  const QList<QWidget*> all = w->findChildren<QWidget*>();
  for (QWidget* x : all) {
    if (!x->isVisibleTo(top) || x->isWindow()) continue;
    for (QWidget* up = x->parentWidget(); up; up = up->parentWidget()) {
      const bool frame =
          up == top ||
          (up->parentWidget() && qobject_cast<QAbstractScrollArea*>(up->parentWidget()) &&
           static_cast<QAbstractScrollArea*>(up->parentWidget())->viewport() == up);
      if (!frame) continue;
      const QRect r(x->mapTo(up, QPoint(0, 0)), x->size());
      if (!up->rect().contains(r))
        return QStringLiteral("%1 at %2,%3 (%4) reaches past %5 (%6)")
            .arg(WidgetName(x))
            .arg(r.x())
            .arg(r.y())
            .arg(SizeText(r.size()), WidgetName(up), SizeText(up->size()));
      if (up == top) break;
    }
  }
  return QString();
}

// Why a window or a page does not show all of its contents, or empty when it does: a scroll bar
// showing, a widget reaching past its window or past the part of a scroll area that is shown, a
// window smaller than its contents ask; the main window's client area must be as designed.
QString Overflow(QWidget* w, const TForm& form, QWidget*& culprit) {
  QWidget* top = w->window();
  for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (const QString& why : {ClientAreaWrong(top, form), WindowTooSmall(top), CaptionCut(top)})
    if (!why.isEmpty()) return why;
  if (QString why = ContainerScrolls(w, top, culprit); !why.isEmpty()) return why;
  return ReachesPast(w, top);
}

// The first numeric field inside `root` that cut its widest value, or empty when none does.
QString CutNumber(QtBackend& backend, TControl* root) {
  QString why;
  ForEachControl(root, [&](TControl* c) {
    if (!why.isEmpty() || !Is(c->Kind(), kTextField) || !SeenByUser(c)) return;
    const QString widest = peers::WidestNumber(*static_cast<TCustomEdit*>(c));
    QWidget* w = backend.WidgetOf(*c);
    auto* le = w ? qobject_cast<QLineEdit*>(w->focusProxy() ? w->focusProxy() : w) : nullptr;
    if (!widest.isEmpty() && le) why = LineEditCut(*c, *le, "value", widest);
  });
  return why;
}

// The first control inside `root` whose kind finds its text cut (a drop-down list its widest
// item, a grid its cells, a read-only field its text), or empty when none does.
QString CutName(QtBackend& backend, TControl* root) {
  QString why;
  ForEachControl(root, [&](TControl* c) {
    const auto cut = KindOf(c->Kind()).cut;
    if (!why.isEmpty() || !cut || !SeenByUser(c)) return;
    if (QWidget* w = backend.WidgetOf(*c)) why = cut(*c, w);
  });
  return why;
}

// The first button, check box or radio button inside `root` that cannot be brought into view on
// the screen (every scroll area around it scrolled to it; the window, its frame included, inside
// the screen), or empty when each can.
QString Unreachable(QtBackend& backend, TControl* root) {
  QString why;
  ForEachControl(root, [&](TControl* c) {
    if (!why.isEmpty() || !Is(c->Kind(), kPressed) || !SeenByUser(c)) return;
    QWidget* w = backend.WidgetOf(*c);
    if (!w || !w->isVisible()) return;
    QWidget* top = w->window();
    BringIntoView(w);
    // Inside every container up to the window, and the window on the screen.
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
      const QRect r(w->mapTo(up, QPoint(0, 0)), w->size());
      if (!up->rect().contains(r)) {
        why = QStringLiteral("%1 is cut off by %2").arg(ToQ(c->Name()), WidgetName(up));
        return;
      }
      if (up == top) break;
    }
    const QScreen* screen = top->screen();
    const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (screen && (!screen->geometry().contains(top->frameGeometry()) ||
                   !screen->geometry().contains(onScreen)))
      why = QStringLiteral("%1 lies off the screen (the window's frame at %2,%3 %4 x %5)")
                .arg(ToQ(c->Name()))
                .arg(top->frameGeometry().x())
                .arg(top->frameGeometry().y())
                .arg(top->frameGeometry().width())
                .arg(top->frameGeometry().height());
  });
  return why;
}

// The first scroll area at or inside `w` that shows a scroll bar, or empty when none does.
QString Scrolling(QWidget* w) {
  for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QWidget* top = w->window();
  QList<QAbstractScrollArea*> areas = w->findChildren<QAbstractScrollArea*>();
  if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) areas.prepend(a);
  for (QAbstractScrollArea* a : areas) {
    if (!a->isVisibleTo(top)) continue;
    for (QScrollBar* bar : {a->horizontalScrollBar(), a->verticalScrollBar()})
      if (bar->isVisibleTo(top))
        return QStringLiteral("%1 shows a %2 scroll bar (%3 x %4 shown, %5 more)")
            .arg(WidgetName(a), bar->orientation() == Qt::Vertical ? QStringLiteral("vertical")
                                                                   : QStringLiteral("horizontal"))
            .arg(a->viewport()->width())
            .arg(a->viewport()->height())
            .arg(bar->maximum());
  }
  return QString();
}

QString NoWindow(const ScriptStep& s) { return QStringLiteral("%1 has no window").arg(s.control); }

}  // namespace

namespace layout {

QString Fits(QtBackend& backend, const ScriptStep& s, TControl& c) {
  QWidget* w = backend.WidgetOf(c);
  if (!w || !c.Form()) return NoWindow(s);
  QWidget* culprit = nullptr;
  const QString why = Overflow(w, *c.Form(), culprit);
  // The whole of what scrolls, for a look at what does not fit.
  const QString dir = qEnvironmentVariable("VUMA_SNAPSHOT_DIR");
  if (!why.isEmpty() && culprit && !dir.isEmpty())
    culprit->grab().save(dir + "/E2E-FAIL-contents.png");
  return why;
}

QString Still(QtBackend& backend, const ScriptStep& s, TControl& c) {
  QWidget* w = backend.WidgetOf(c);
  return w ? Scrolling(w) : NoWindow(s);
}

QString Tabs(QtBackend& backend, const ScriptStep& s, TControl& c) {
  QWidget* w = backend.WidgetOf(c);
  if (!w) return NoWindow(s);
  auto* pages = qobject_cast<PagesWidget*>(w);
  if (!pages) return QStringLiteral("%1 is not a page control").arg(s.control);
  const QString cut = pages->Strip()->CutCaption();
  return cut.isEmpty() ? QString() : QStringLiteral("the tab \"%1\" is cut").arg(cut);
}

QString Placed(QtBackend& backend, const ScriptStep& s, TControl& c) {
  TControl* other = c.Form() ? c.Form()->FindControl(FromQ(s.value)) : nullptr;
  QWidget* w = backend.WidgetOf(c);
  QWidget* o = other ? backend.WidgetOf(*other) : nullptr;
  if (!w || !o) return QStringLiteral("%1 or %2 has no window").arg(s.control, s.value);
  const QRect mine(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  const QRect its(o->mapTo(o->window(), QPoint(0, 0)), o->size());
  const bool beside = s.verb == Verb::Beside;
  const int gap = beside ? mine.left() - its.right() - 1 : mine.top() - its.bottom() - 1;
  const int drift =
      beside ? std::abs(mine.center().y() - its.center().y()) : std::abs(mine.left() - its.left());
  const int allowed = beside ? std::min(mine.height(), its.height()) : 8;
  if (w->isVisible() && o->isVisible() && gap >= 0 && gap <= 16 && 2 * drift <= allowed)
    return QString();
  return QStringLiteral("%1 is at %2,%3, %4 at %5,%6 (%7 x %8)")
      .arg(s.control)
      .arg(mine.x())
      .arg(mine.y())
      .arg(s.value)
      .arg(its.x())
      .arg(its.y())
      .arg(its.width())
      .arg(its.height());
}

QString Numbers(QtBackend& backend, const ScriptStep&, TControl& c) {
  return CutNumber(backend, &c);
}
QString Names(QtBackend& backend, const ScriptStep&, TControl& c) { return CutName(backend, &c); }
QString Reach(QtBackend& backend, const ScriptStep&, TControl& c) {
  return Unreachable(backend, &c);
}

}  // namespace layout

}  // namespace qtb
