// The properties an until or expect step reads: of the message box, of the dialog, and of a
// form or control (those the script reads as drawn, each one function in the table below, else
// the kind's own, else the model's).
#include "platform/qt/script/ScriptProperties.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtGrid.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/qt/script/ScriptHelpers.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"

namespace qtb {

Shown::Shown(const std::string& cp1252) : text(ToQ(cp1252)) {}

namespace {

// A property of a control (or a form) as text; nullopt (with the reason) when it has none.
std::optional<Shown> ReadProperty(const TControl& c, const QString& property, QString& why) {
  const ControlKind k = c.Kind();
  if (property == "caption") return c.Caption();
  if (property == "enabled") return Bool(c.Enabled());
  if (property == "stale") return Bool(c.Stale());
  if (property == "visible") {
    if (k == ControlKind::Form) return Bool(c.Visible());
    return Bool(SeenByUser(&c) && c.Form() && c.Form()->Visible());
  }
  // The kind's own, else a text is the caption.
  if (const auto read = KindOf(k).read)
    if (std::optional<std::string> v = read(c, property)) return Shown(*v);
  if (property == "text") return c.Caption();
  why = QStringLiteral("%1 has no property %2").arg(ToQ(c.Name()), property);
  return std::nullopt;
}
QString BoxText(const QMessageBox* box) {
  QString t = box->text();
  t.replace(u'\n', QStringLiteral("\\n"));
  return t;
}
// Where `part` of `w` (in w's own coordinates) lies in the view of a scroll area around it that
// does not show it as `shows` asks, the outermost such: "<what> at x,y of wxh in a view of wxh";
// empty when every view shows it.
QString OutOfView(const QWidget* w, const QRect& part, const QString& what,
                  bool (*shows)(const QRect& at, const QRect& view)) {
  QString where;
  for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(up);
    if (!area || !area->viewport()->isAncestorOf(w)) continue;
    const QRect view = area->viewport()->rect();
    const QRect at(w->mapTo(area->viewport(), part.topLeft()), part.size());
    if (!shows(at, view))
      where = QStringLiteral("%1 at %2,%3 of %4x%5 in a view of %6x%7")
                  .arg(what)
                  .arg(at.x())
                  .arg(at.y())
                  .arg(at.width())
                  .arg(at.height())
                  .arg(view.width())
                  .arg(view.height());
  }
  return where;
}
// The box's buttons' words, access letters and all, "|" between them: the first answer, the
// second, Cancel (or OK alone).
QString BoxButtons(const QMessageBox* box) {
  QStringList words;
  for (const auto which : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
    if (const QAbstractButton* b = box->button(which)) words << b->text();
  return words.join(u'|');
}

// The message box's properties.
std::optional<Shown> ReadBox(const QtBackend& backend, const QString& property,
                                   QString& why) {
  const QMessageBox* box = nullptr;
  for (const auto& m : backend.ModalStack())
    if (m.kind == QtBackend::Modal::Box && m.widget)
      box = static_cast<const QMessageBox*>(m.widget.data());
  if (property == "visible") return Bool(box != nullptr);
  if (!box)
    why = "no message box is open";
  else if (property == "caption")
    return box->windowTitle();
  else if (property == "text")
    return BoxText(box);
  else if (property == "buttons")
    return BoxButtons(box);
  else if (property == "active")
    return Bool(box->isActiveWindow());
  else
    why = "a box has caption, text, buttons, visible and active";
  return std::nullopt;
}

// The innermost file, print or printer setup dialog: open, given the keyboard by the window
// manager, and a file dialog's folder, as the user has moved through them.
std::optional<Shown> ReadDialog(const QtBackend& backend, const QString& property,
                                      QString& why) {
  const QWidget* dialog = nullptr;
  for (const auto& m : backend.ModalStack())
    if (m.kind == QtBackend::Modal::Dialog && m.widget) dialog = m.widget.data();
  const auto* files = qobject_cast<const QFileDialog*>(dialog);
  if (property == "visible") return Bool(dialog != nullptr);
  if (!dialog)
    why = "no dialog is open";
  else if (property == "active")
    return Bool(dialog->isActiveWindow());
  else if (property == "folder" && files)
    return files->directory().absolutePath();
  else
    why = "a dialog has visible, active and (a file dialog) folder";
  return std::nullopt;
}

// A control (or form) as a property reads it.
struct Probe {
  QtBackend& backend;
  const ScriptStep& s;
  TForm& form;
  TControl& c;
  QWidget* Widget() const { return backend.WidgetOf(c); }
};

// The properties read as drawn. Each returns nullopt where it is not this control's (the kind's
// own reading then takes the name).
using Reading = std::optional<Shown>;

// The window has the keyboard: the window manager made it the active window.
Reading WindowActive(const Probe& p) {
  if (&p.c != &p.form) return std::nullopt;
  const QWidget* win = p.backend.WindowOf(p.form);
  return Bool(win && win->isActiveWindow());
}

// What the edit's widget shows (a masked text shows its mask), or the colour its field is
// painted in ("#rrggbb").
Reading EditShows(const Probe& p) {
  const bool shown = p.s.property == "shown";
  QWidget* w = p.Widget();
  auto* le = w ? qobject_cast<QLineEdit*>(w->focusProxy() ? w->focusProxy() : w) : nullptr;
  // A drop-down shows its item's text, or an editable box's own text.
  if (auto* cb = w ? qobject_cast<QComboBox*>(w) : nullptr; cb && !le)
    return shown ? cb->currentText() : cb->palette().color(QPalette::Base).name();
  if (!le) throw StepFails{QStringLiteral("%1 is not an edit").arg(p.s.control)};
  return shown ? le->text() : le->palette().color(QPalette::Base).name();
}

// How far down the control (a page, a memo, a grid) or the scroll area showing it is scrolled,
// in its scroll bar's units.
Reading ScrolledBy(const Probe& p) {
  const QAbstractScrollArea* area = nullptr;
  for (QWidget* up = p.Widget(); up && !area; up = up->parentWidget())
    area = qobject_cast<QAbstractScrollArea*>(up);
  return std::to_string(area ? area->verticalScrollBar()->value() : 0);
}

// A grid as drawn: whether any of its pixels has the selection colour (a cell marked current),
// the first scrolled row shown, how many rows show whole.
Reading GridHighlight(const Probe& p) {
  auto* grid = qobject_cast<GridWidget*>(p.Widget());
  if (!grid) return std::nullopt;
  const QImage image = grid->viewport()->grab().toImage();
  bool marked = false;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    const QRgb mark = grid->palette().color(g, QPalette::Highlight).rgb();
    for (int y = 0; y < image.height() && !marked; ++y)
      for (int x = 0; x < image.width() && !marked; ++x) marked = image.pixel(x, y) == mark;
  }
  return Bool(marked);
}

Reading GridTopRow(const Probe& p) {
  auto* grid = qobject_cast<GridWidget*>(p.Widget());
  if (!grid) return std::nullopt;
  return std::to_string(grid->TopRow());
}

Reading GridRowsShown(const Probe& p) {
  auto* grid = qobject_cast<GridWidget*>(p.Widget());
  if (!grid) return std::nullopt;
  return std::to_string(grid->RowsShown());
}

// Whether a channel's line, as drawn, comes into its newest point from the left, in the
// channel's colour.
bool LineReaches(const PlotWidget& view, const QImage& image, const TiPlot::Channel& ch) {
  const std::optional<QPoint> at = view.PixelOf(ch.Points.back().first, ch.Points.back().second);
  const QRgb colour = ToQColor(ch.Color, view.palette()).rgb();
  // A few pixels left of the point, where its line comes in.
  bool drawn = false;
  for (int dx = 2; at && dx <= 6 && !drawn; ++dx)
    for (int dy = -1; dy <= 1 && !drawn; ++dy) {
      const QPoint pt = *at + QPoint(-dx, dy);
      drawn = image.valid(pt) && image.pixel(pt) == colour;
    }
  return drawn;
}

// "shows:<channel>", as drawn: whether the named channel's line reaches its newest point inside
// the plot's frame (not on it, not past it), in the channel's colour.
Reading PlotShows(const Probe& p) {
  auto* plotView = qobject_cast<PlotWidget*>(p.Widget());
  if (!plotView) return std::nullopt;
  const auto& plot = static_cast<const TiPlot&>(p.c);
  const QString title = p.s.property.mid(6);
  const QImage image = plotView->grab().toImage();
  Reading actual = Bool(false);
  for (int i = 0; i < plot.ChannelCount(); ++i) {
    const TiPlot::Channel& ch = plot.GetChannel(i);
    if (ToQ(ch.Title).compare(title, Qt::CaseInsensitive) != 0 || ch.Points.empty()) continue;
    actual = Bool(LineReaches(*plotView, image, ch));
  }
  return actual;
}

// The sibling the control stands next to, as drawn: of the shown ones whose side is at most a few
// pixels from the control's, the one sharing most of its height; "none" when none is.
Reading Beside(const Probe& p) {
  Reading actual = "none";
  const QWidget* w = p.Widget();
  auto rect = [](const QWidget* x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
  int most = 0;
  const TControl* parent = p.c.Parent();
  for (const TControl* other : parent ? parent->Children() : std::vector<TControl*>{}) {
    const QWidget* o = other == &p.c ? nullptr : p.backend.WidgetOf(*other);
    if (!w || !o || !o->isVisible()) continue;
    const QRect a = rect(w), b = rect(o);
    const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    const int gap = std::max(a.left() - b.right() - 1, b.left() - a.right() - 1);
    if (gap >= 0 && gap <= 12 && shared > most) {
      most = shared;
      actual = other->Name();
    }
  }
  return actual;
}

// Whether the control shows whole within what its screen leaves to windows: "true", else where it
// lies and what the screen leaves.
Reading OnScreen(const Probe& p) {
  const QWidget* w = p.Widget();
  const QScreen* screen = w ? w->screen() : nullptr;
  if (!w || !w->isVisible() || !screen) return "not shown";
  const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
  const QRect avail = screen->availableGeometry();
  if (avail.contains(at)) return "true";
  return QStringLiteral("at %1,%2 %3x%4, the screen leaves %5,%6 %7x%8")
      .arg(at.x())
      .arg(at.y())
      .arg(at.width())
      .arg(at.height())
      .arg(avail.x())
      .arg(avail.y())
      .arg(avail.width())
      .arg(avail.height());
}

// Whether a menu of the program is open (one the keyboard opened, Alt+F): keys pressed after it
// go to the menu.
Reading MenuOpen(const Probe&) {
  return Bool(qobject_cast<const QMenu*>(QApplication::activePopupWidget()) != nullptr);
}

Reading Maximised(const Probe& p) {
  const QWidget* w = p.Widget();
  return Bool(w && w->window()->isMaximized());
}

// Whether what has the keyboard in the target's window shows whole (as much of it as fits) in the
// view of every scroll area it lies in: "true", else where it is and what shows.
Reading FocusShown(const Probe& p) {
  const QWidget* now = QApplication::focusWidget();
  const QWidget* w = p.Widget();
  if (!now || !w || now->window() != w->window()) return "nothing there has the keyboard";
  const QString where = OutOfView(
      now, now->rect(), QStringLiteral("a ") + QString::fromLatin1(now->metaObject()->className()),
      [](const QRect& at, const QRect& view) {
        return at.intersected(view).size() == at.size().boundedTo(view.size());
      });
  return where.isEmpty() ? QStringLiteral("true") : where;
}

// Whether a page's tab, as drawn, shows whole in the window: inside the view of every scroll area
// it lies in (not under the menu or tool bar the view scrolls beneath): "true", else where it is
// and what shows.
Reading TabShown(const Probe& p) {
  auto* sheet = p.c.Kind() == ControlKind::TabSheet ? static_cast<TTabSheet*>(&p.c) : nullptr;
  TPageControl* pc = sheet ? sheet->PageControl() : nullptr;
  auto* pages = pc ? qobject_cast<PagesWidget*>(p.backend.WidgetOf(*pc)) : nullptr;
  if (!pages) throw StepFails{QStringLiteral("%1 is not a tab page").arg(p.s.control)};
  TabStrip* strip = pages->Strip();
  int index = -1;
  for (int i = 0; i < pc->PageCount(); ++i)
    if (pc->Page(i) == sheet) index = i;
  const QRect tab = strip->TabRect(index);
  if (tab.isEmpty()) return "its tab is not drawn";
  const QString where =
      OutOfView(strip, tab, QStringLiteral("its tab"),
                [](const QRect& at, const QRect& view) { return view.contains(at); });
  if (!where.isEmpty()) return where;
  return strip->isVisible() ? "true" : "its tab is not drawn";
}

// Where the keyboard's typing goes: the control's widget or a part of it (a spin edit's or an
// editable selector's line).
Reading Focused(const Probe& p) {
  QWidget* w = p.Widget();
  const QWidget* now = QApplication::focusWidget();
  return Bool(w && now && (now == w || w->isAncestorOf(now)));
}

struct DrawnProperty {
  const char* name;  // ending in ':', a prefix the rest of the property's name follows
  Reading (*read)(const Probe& p);
};
// clang-format off
constexpr DrawnProperty kDrawnProperties[] = {
    {"active", WindowActive},   {"shown", EditShows},         {"base", EditShows},
    {"scrolled", ScrolledBy},   {"highlight", GridHighlight}, {"toprow", GridTopRow},
    {"rowsshown", GridRowsShown}, {"shows:", PlotShows},      {"beside", Beside},
    {"onscreen", OnScreen},     {"menuopen", MenuOpen},       {"maximised", Maximised},
    {"focusshown", FocusShown}, {"tabshown", TabShown},       {"focused", Focused},
};
// clang-format on

bool Names(const DrawnProperty& row, const QString& property) {
  const QString name = QString::fromLatin1(row.name);
  return name.endsWith(u':') ? property.startsWith(name) : property == name;
}

Reading ReadControl(const Probe& p) {
  for (const DrawnProperty& row : kDrawnProperties)
    if (Names(row, p.s.property))
      if (Reading v = row.read(p)) return v;
  QString why;
  Reading actual = ReadProperty(p.c, p.s.property, why);
  if (!actual) throw StepFails{why};
  return actual;
}

}  // namespace

std::optional<Shown> ReadTarget(QtBackend& backend, const ScriptStep& s, QString& why) {
  if (TargetsBox(s)) return ReadBox(backend, s.property, why);
  if (TargetsDialog(s)) return ReadDialog(backend, s.property, why);
  TForm* f = backend.FormNamed(FromQ(s.form));
  if (!f) {
    if (s.property == "visible" && s.control.isEmpty()) return Bool(false);
    why = "no form " + s.form;
    return std::nullopt;
  }
  TControl* c = s.control.isEmpty() ? f : f->FindControl(FromQ(s.control));
  if (!c) {
    why = QStringLiteral("no control %1 in %2").arg(s.control, s.form);
    return std::nullopt;
  }
  return ReadControl(Probe{backend, s, *f, *c});
}

bool Holds(const ScriptStep& s, const QString& have) {
  const QString& want = s.value;
  switch (s.compare) {
    case ScriptStep::Compare::Contains:
      return have.contains(want);
    case ScriptStep::Compare::AtLeast:
    case ScriptStep::Compare::AtMost: {
      // Numbers compared as numbers; a text that is none never holds.
      bool okHave = false, okWant = false;
      const double h = have.toDouble(&okHave);
      const double w = want.toDouble(&okWant);
      return okHave && okWant && (s.compare == ScriptStep::Compare::AtLeast ? h >= w : h <= w);
    }
    case ScriptStep::Compare::Equal:
      break;
  }
  return have == want;
}

}  // namespace qtb
