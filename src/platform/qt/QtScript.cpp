#include "platform/qt/QtScript.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtGrid.h"
#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"

namespace qtb {

namespace {

// How each step is written after its verb: t = target, i = whole number, r = real number,
// w = one word, s = the rest of the line (a text), u = until's "property op text timeout",
// e = expect's "property op text".
struct VerbEntry {
  const char* name;
  Verb verb;
  const char* args;
};
// clang-format off
constexpr VerbEntry kVerbs[] = {
    {"wait", Verb::Wait, "i"},          {"key", Verb::Key, "s"},         {"click", Verb::Click, "t"},
    {"dblclick", Verb::DblClick, "t"},  {"type", Verb::Type, "ts"},      {"leave", Verb::Leave, "t"},
    {"pick", Verb::Pick, "ti"},         {"select", Verb::Select, "tii"}, {"slide", Verb::Slide, "tr"},
    {"tab", Verb::Tab, "t"},            {"box", Verb::Box, "w"},         {"file", Verb::File, "s"},
    {"dialog", Verb::Dialog, "w"},      {"until", Verb::Until, "tu"},    {"expect", Verb::Expect, "te"},
    // A snapshot of a form, of the message box or dialog shown ("box", "dialog"), or of the whole
    // screen with the window manager's frames ("screen").
    {"snapshot", Verb::Snapshot, "ts"}, {"quit", Verb::Quit, ""},        {"fits", Verb::Fits, "t"},
    // Through Qt's own event path, as a user's mouse and keyboard: a click on the control's widget,
    // text typed into the focused widget (an open dialog's own), one key (with modifiers) pressed
    // there.
    {"mouse", Verb::Mouse, "t"},        {"keys", Verb::Keys, "s"},       {"press", Verb::Press, "s"},
    // An outside program (a window manager's tool), run to its end; the clipboard's text.
    {"run", Verb::Run, "s"},            {"clipboard", Verb::Clipboard, "s"},
    // Text entering a control's widget without a key ("\n" in it a line break): the selection
    // pasted with the middle button at the widget's middle (X11), a drop of the text there.
    {"middle", Verb::Middle, "ts"},     {"drop", Verb::Drop, "ts"},
    // Every numeric field shown inside the target shows its widest value whole; every button,
    // check box and radio button shown inside it can be scrolled into view on the screen.
    {"numbers", Verb::Numbers, "t"},    {"reach", Verb::Reach, "t"},
    // No scroll bar shows on the target or anything inside it (the window's client area, a page,
    // a grid): what is shown fits. Every tab of a page control shows its caption whole.
    {"still", Verb::Still, "t"},        {"tabs", Verb::Tabs, "t"},
    // The target stands just right of the named control of the same window, on its line (a unit
    // beside its field).
    {"beside", Verb::Beside, "ts"},
    // The target stands just under the named control of the same window, their left edges
    // together (a grid under its caption, a command under the one before it).
    {"under", Verb::Under, "ts"},
    // Every drop-down list shown inside the target shows its widest item whole, every grid
    // without scroll bars all of its cells, every other grid all of its columns and the text of
    // each cell whole, and every read-only text box its text whole.
    {"names", Verb::Names, "t"},
    // A real mouse wheel (xdotool on an X display) turned over every control inside the target
    // that holds a value (the target too), one after the other, each first scrolled into view:
    // the pointer is moved to its middle and the wheel turned that many notches, down (towards
    // the user) for a positive number, up for a negative one. What the wheel then moves (a page,
    // nothing, the control) is for later steps to check.
    {"wheel", Verb::Wheel, "ti"},
    // What a screen reader finds inside the target (a window, a page) through Qt's accessibility
    // tree: every control on show that a user can focus or press has a name that is no internal
    // identifier, every lamp, gauge and display a name and a value. What it would say of each is
    // added to spoken.txt in the snapshot folder.
    {"spoken", Verb::Spoken, "t"},
};
// clang-format on

QString Unquote(QString t) {
  t = t.trimmed();
  if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"')) return t.mid(1, t.size() - 2);
  return t;
}

// Splits off the first word of `rest`.
QString TakeWord(QString& rest) {
  rest = rest.trimmed();
  const qsizetype sp = rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
  QString word = sp < 0 ? rest : rest.left(sp);
  rest = sp < 0 ? QString() : rest.mid(sp + 1);
  return word;
}

// What a user can see: menu items through their menus, the rest through Showing().
bool SeenByUser(const TControl* c) {
  if (c->Kind() == ControlKind::MenuItem) {
    for (; c && c->Kind() == ControlKind::MenuItem; c = c->Parent())
      if (!c->Visible()) return false;
    return true;
  }
  if (c->Kind() == ControlKind::TabSheet) {
    auto* page = static_cast<const TTabSheet*>(c);
    return page->TabVisible() && page->Visible() &&
           (!page->PageControl() || page->PageControl()->Showing());
  }
  return c->Showing();
}

TMainMenu* MenuOf(const TForm* f) {
  if (!f) return nullptr;
  if (f->Menu) return f->Menu;
  for (TControl* c : f->Children())
    if (c->Kind() == ControlKind::MainMenu) return static_cast<TMainMenu*>(c);
  return nullptr;
}

// The item's own spelling of a key ("ctrl+p" finds "Ctrl+P").
std::string ShortCutSpelling(const TControl* root, const QKeySequence& key) {
  for (TControl* c : root->Children()) {
    if (c->Kind() != ControlKind::MenuItem) continue;
    const std::string& sc = static_cast<TMenuItem*>(c)->ShortCut;
    if (!sc.empty() && QKeySequence::fromString(ToQ(sc), QKeySequence::PortableText) == key)
      return sc;
    const std::string inner = ShortCutSpelling(c, key);
    if (!inner.empty()) return inner;
  }
  return std::string();
}

// A property of a control (or a form) as text; nullopt (with the reason) when it has none.
std::optional<std::string> ReadProperty(const TControl& c, const QString& property, QString& why) {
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
    if (std::optional<std::string> v = read(c, property)) return v;
  if (property == "text") return c.Caption();
  why = QStringLiteral("%1 has no property %2").arg(ToQ(c.Name()), property);
  return std::nullopt;
}

// How long a step that measures a layout waits for its window to settle. Generous: on a loaded
// machine the window manager's answer to a resize can take seconds.
constexpr qint64 kSettleMs = 20'000;

// The time caps of a run (until steps, settling, the wheel's arrival) times $VUMA_E2E_SLOW, a
// whole number a slow machine or a sanitizer build raises; 1 when unset.
qint64 Slow(qint64 ms) {
  bool ok = false;
  const int factor = qEnvironmentVariableIntValue("VUMA_E2E_SLOW", &ok);
  return ok && factor > 1 ? ms * factor : ms;
}

// Whether a window shows what its widgets will paint: updates still queued have run (a scroll area
// shows or hides its bars in a queued call once their ranges change, so until then it can show a
// bar with nothing to scroll), and a window that follows its contents' size has been given that
// size by the window system (a resize of a shown window is asked of the window manager, which
// answers when it gets to it; until then the window has its old size).
bool Settled(QWidget* top) {
  QCoreApplication::sendPostedEvents();
  const QSize fixed = top->minimumSize();
  return fixed != top->maximumSize() || top->size() == fixed;
}

// Why a window or a page does not show all of its contents, or empty when it does: a scroll bar
// showing, a widget reaching past its window or past the part of a scroll area that is shown, a
// window smaller than its contents ask; the main window's client area must be as designed.
QString Overflow(QWidget* w, const TForm& form, QWidget*& culprit) {
  QWidget* top = w->window();
  for (int i = 0; i < 4; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  auto name = [](const QWidget* x) {
    return x->objectName().isEmpty() ? QString::fromLatin1(x->metaObject()->className())
                                     : x->objectName();
  };
  auto size = [](QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); };
  if (Application && Application->MainForm() == &form && form.ClientWidth >= 0)
    if (auto* mw = qobject_cast<QMainWindow*>(top); mw && mw->centralWidget()) {
      const QSize want(form.ClientWidth, form.ClientHeight);
      if (mw->centralWidget()->size() != want)
        return QStringLiteral("the client area is %1, not %2")
            .arg(size(mw->centralWidget()->size()), size(want));
    }
  if (top->size().width() < top->minimumSizeHint().width() ||
      top->size().height() < top->minimumSizeHint().height())
    return QStringLiteral("the window is %1, its contents ask %2")
        .arg(size(top->size()), size(top->minimumSizeHint()));
  // A caption the window shows itself is not cut.
  if (auto* fw = qobject_cast<FormWindow*>(top); fw && fw->captionStrip) {
    const QLabel* strip = fw->captionStrip;
    const int wide =
        strip->fontMetrics().horizontalAdvance(top->windowTitle()) + 2 * strip->margin();
    if (wide > strip->contentsRect().width() || strip->width() > top->width())
      return QStringLiteral("the caption \"%1\" needs %2 pixels, the window is %3 wide")
          .arg(top->windowTitle())
          .arg(wide)
          .arg(top->width());
  }
  // The scroll areas around the target and inside it.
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
            .arg(name(a), size(static_cast<QScrollArea*>(a)->widget()->minimumSizeHint()),
                 size(a->viewport()->size()));
  }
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
            .arg(name(x))
            .arg(r.x())
            .arg(r.y())
            .arg(size(r.size()), name(up), size(up->size()));
      if (up == top) break;
    }
  }
  return QString();
}

// Every control under `root` (the root too), depth first.
void ForEachControl(TControl* root, const std::function<void(TControl*)>& f) {
  f(root);
  for (TControl* c : root->Children()) ForEachControl(c, f);
}

// The first numeric field inside `root` that cut its widest value, or empty when none does.
QString CutNumber(QtBackend& backend, TControl* root) {
  QString why;
  ForEachControl(root, [&](TControl* c) {
    if (!why.isEmpty() || !Is(c->Kind(), kTextField) || !SeenByUser(c))
      return;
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

// Every scroll area around the widget scrolled so that it shows the widget.
void BringIntoView(QWidget* w) {
  QWidget* top = w->window();
  for (QWidget* up = w->parentWidget(); up && up != top; up = up->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(w, 0, 0);
  QCoreApplication::processEvents();
}

// The first button, check box or radio button inside `root` that cannot be brought into view on
// the screen (every scroll area around it scrolled to it; the window, its frame included, inside
// the screen), or empty when each can.
QString Unreachable(QtBackend& backend, TControl* root) {
  QString why;
  ForEachControl(root, [&](TControl* c) {
    if (!why.isEmpty() || !Is(c->Kind(), kPressed) || !SeenByUser(c))
      return;
    QWidget* w = backend.WidgetOf(*c);
    if (!w || !w->isVisible()) return;
    QWidget* top = w->window();
    BringIntoView(w);
    // Inside every container up to the window, and the window on the screen.
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
      const QRect r(w->mapTo(up, QPoint(0, 0)), w->size());
      if (!up->rect().contains(r)) {
        why = QStringLiteral("%1 is cut off by %2").arg(ToQ(c->Name()), up->objectName().isEmpty()
                                                                            ? up->metaObject()->className()
                                                                            : up->objectName());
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
            .arg(a->objectName().isEmpty() ? QString::fromLatin1(a->metaObject()->className())
                                           : a->objectName(),
                 bar->orientation() == Qt::Vertical ? QStringLiteral("vertical")
                                                    : QStringLiteral("horizontal"))
            .arg(a->viewport()->width())
            .arg(a->viewport()->height())
            .arg(bar->maximum());
  }
  return QString();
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

// The innermost modal window, message box or dialog; null when none is open.
const QtBackend::Modal* ModalTop(const QtBackend& backend) {
  const auto& m = backend.ModalStack();
  return m.empty() ? nullptr : &m.back();
}

}  // namespace

std::unique_ptr<ScriptRunner> ScriptRunner::FromEnvironment(QtBackend& backend) {
  const QString path = qEnvironmentVariable("VUMA_E2E_SCRIPT");
  if (path.isEmpty()) return nullptr;
  return std::make_unique<ScriptRunner>(backend, path);
}

ScriptRunner::ScriptRunner(QtBackend& backend, const QString& path) : backend_(backend) {
  Parse(path);
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Log(const QString& line) const {
  const QByteArray bytes = line.toUtf8();
  std::fprintf(stderr, "%s\n", bytes.constData());
  std::fflush(stderr);
}

void ScriptRunner::Fail(const Step* s, const QString& reason) {
  finished_ = true;
  const QString where =
      s ? QStringLiteral("%1: %2").arg(s->line).arg(s->text) : QStringLiteral("end");
  Log(QStringLiteral("E2E FAIL: %1: %2").arg(where, reason));
  const QString dir = qEnvironmentVariable("VUMA_SNAPSHOT_DIR");
  if (!dir.isEmpty() && Application) {
    QDir().mkpath(dir);
    for (const auto& f : Application->Forms())
      if (f->Visible()) backend_.SaveSnapshot(*f, dir + "/E2E-FAIL-" + ToQ(f->Name()) + ".png");
    for (const auto& m : backend_.ModalStack())
      if (m.kind != QtBackend::Modal::Form && m.widget)
        m.widget->grab().save(dir + "/E2E-FAIL-modal.png");
  }
  std::fflush(stdout);
  std::_Exit(3);
}

void ScriptRunner::Parse(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(nullptr, "cannot read the script " + path);
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (qsizetype n = 0; n < lines.size(); ++n) {
    Step s;
    s.line = int(n + 1);
    s.text = lines[n].trimmed();
    if (s.text.isEmpty() || s.text.startsWith(u'#')) continue;
    QString rest = s.text;
    const QString verb = TakeWord(rest);
    const VerbEntry* found = nullptr;
    for (const VerbEntry& v : kVerbs)
      if (verb == v.name) found = &v;
    if (!found) Fail(&s, "unknown step " + verb);
    s.verb = found->verb;
    auto number = [this, &s](const QString& w, bool real) {
      bool ok = false;
      const double v = real ? w.toDouble(&ok) : w.toInt(&ok);
      if (!ok) Fail(&s, "not a number: " + w);
      return v;
    };
    int whole = 0;
    for (const char* a = found->args; *a; ++a) {
      switch (*a) {
        case 't': {
          const QString t = TakeWord(rest);
          if (t.isEmpty()) Fail(&s, "a target is missing");
          const qsizetype dot = t.indexOf(u'.');
          s.form = dot < 0 ? t : t.left(dot);
          s.control = dot < 0 ? QString() : t.mid(dot + 1);
          break;
        }
        case 'i':
          (whole++ == 0 ? s.a : s.b) = int(number(TakeWord(rest), false));
          break;
        case 'r':
          s.real = number(TakeWord(rest), true);
          break;
        case 'w':
          s.value = TakeWord(rest).toLower();
          break;
        case 's':
          s.value = Unquote(rest);
          rest.clear();
          break;
        case 'u':
        case 'e': {
          s.property = TakeWord(rest).toLower();
          const QString op = TakeWord(rest);
          if (op == "contains")
            s.compare = Step::Compare::Contains;
          else if (op == ">=")
            s.compare = Step::Compare::AtLeast;
          else if (op == "<=")
            s.compare = Step::Compare::AtMost;
          else if (op != "=")
            Fail(&s, "the comparison is \"=\", \"contains\", \">=\" or \"<=\", not " + op);
          rest = rest.trimmed();
          if (*a == 'u') {
            const qsizetype sp = rest.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
            s.ms = int(number(sp < 0 ? rest : rest.mid(sp + 1), false));
            rest = sp < 0 ? QString() : rest.left(sp);
          }
          s.value = Unquote(rest);
          rest.clear();
          break;
        }
      }
    }
    if (s.verb == Verb::Wait) s.ms = s.a;
    if (!rest.trimmed().isEmpty()) Fail(&s, "unexpected " + rest.trimmed());
    // "click box OK" closes the box.
    if (s.verb == Verb::Click && s.form.compare("box", Qt::CaseInsensitive) == 0) {
      s.verb = Verb::Box;
      s.value = "ok";
    }
    if (s.verb == Verb::Box && s.value != "ok" && s.value != "yes" && s.value != "no" &&
        s.value != "cancel")
      Fail(&s, "box ok, yes, no or cancel");
    if (s.verb == Verb::Dialog && s.value != "ok" && s.value != "cancel")
      Fail(&s, "dialog ok or cancel");
    if ((s.verb == Verb::Key || s.verb == Verb::File || s.verb == Verb::Keys ||
         s.verb == Verb::Press || s.verb == Verb::Run) &&
        s.value.isEmpty())
      Fail(&s, "what is missing");
    steps_.push_back(s);
  }
}

void ScriptRunner::Start() {
  if (started_ || finished_) return;
  started_ = true;
  Log(QStringLiteral("E2E start: %1 steps").arg(steps_.size()));
  Schedule(0);
}

void ScriptRunner::Schedule(int ms) {
  QTimer::singleShot(ms, this, [this] { RunNext(); });
}

bool ScriptRunner::eventFilter(QObject* o, QEvent* e) {
  // The wheel's turns as the program receives them (a widget's first, spontaneous, one).
  if (e->type() == QEvent::Wheel && e->spontaneous() && o->isWidgetType()) ++wheelsSeen_;
  return false;
}

void ScriptRunner::WheelOver(const Step& s, std::shared_ptr<WheelTargets> widgets, size_t i) {
  if (finished_) return;
  for (; i < widgets->size(); ++i)
    if (QWidget* w = (*widgets)[i].first; w && w->isVisible()) break;
  if (i >= widgets->size()) {
    qApp->removeEventFilter(this);
    pointer_->closeWriteChannel();
    if (!pointer_->waitForFinished(int(Slow(5000))) || pointer_->exitStatus() != QProcess::NormalExit ||
        pointer_->exitCode() != 0)
      Fail(&s, "xdotool failed: " + QString::fromLocal8Bit(pointer_->readAllStandardError()));
    pointer_.reset();
    Schedule(0);
    return;
  }
  QWidget* w = (*widgets)[i].first;
  BringIntoView(w);
  const QPoint at = w->mapToGlobal(w->rect().center());
  const int notches = std::abs(s.a);
  const int want = wheelsSeen_ + notches;
  // Buttons 4 and 5 are the wheel's turns up and down.
  pointer_->write(QStringLiteral("mousemove %1 %2 click --repeat %3 --delay 0 %4\n")
                      .arg(at.x())
                      .arg(at.y())
                      .arg(notches)
                      .arg(s.a > 0 ? 5 : 4)
                      .toLatin1());
  // The next control once the program has received the turns: they must not land on it.
  WheelArrived(s, widgets, i, want, QDateTime::currentMSecsSinceEpoch() + Slow(10000));
}

void ScriptRunner::WheelArrived(const Step& s, std::shared_ptr<WheelTargets> widgets, size_t i,
                                int want, qint64 deadline) {
  if (finished_) return;
  if (wheelsSeen_ >= want) return WheelOver(s, std::move(widgets), i + 1);
  if (QDateTime::currentMSecsSinceEpoch() > deadline)
    Fail(&s, QStringLiteral("the wheel turned over %1 did not reach the program")
                 .arg((*widgets)[i].second));
  QTimer::singleShot(10, this, [this, &s, widgets, i, want, deadline] {
    WheelArrived(s, widgets, i, want, deadline);
  });
}

void ScriptRunner::BoxShown(const QString& caption, const QString& text) {
  QString t = text;
  t.replace(u'\n', QStringLiteral("\\n"));
  Log(QStringLiteral("BOX %1: %2").arg(caption, t));
}

void ScriptRunner::DialogShown(const QString& title) { Log("DIALOG " + title); }

void ScriptRunner::ProgramEnded() {
  if (finished_ || !started_) return;
  finished_ = true;
  size_t at = next_;
  // The program's end closes every window: a wait for a window to go (a key that ends the
  // program, "until Form1 visible = false") is met by it.
  if (at < steps_.size() && steps_[at].verb == Verb::Until && steps_[at].control.isEmpty() &&
      steps_[at].property == "visible" && steps_[at].value == "false")
    ++at;
  if (at < steps_.size() && steps_[at].verb == Verb::Quit) {
    Log(QStringLiteral("E2E OK"));
    return;
  }
  Fail(next_ < steps_.size() ? &steps_[next_] : nullptr, "the program ended before the script did");
}

void ScriptRunner::RunNext() {
  if (finished_) return;
  if (next_ >= steps_.size()) Fail(nullptr, "the script ended without quit");
  const size_t index = next_++;
  const Step& s = steps_[index];
  Log(QStringLiteral("E2E %1: %2").arg(s.line).arg(s.text));
  switch (s.verb) {
    case Verb::Wait:
      Schedule(std::max(0, s.ms));
      return;
    case Verb::Until:
    case Verb::Expect:
      Poll(index,
           QDateTime::currentMSecsSinceEpoch() + (s.verb == Verb::Until ? Slow(std::max(0, s.ms)) : 0));
      return;
    case Verb::Quit:
      finished_ = true;
      Log(QStringLiteral("E2E OK"));
      backend_.QuitAll();
      return;
    case Verb::Fits:
    case Verb::Still:
    case Verb::Tabs:
    case Verb::Names:
    case Verb::Spoken:
    case Verb::Beside:
    case Verb::Under:
    case Verb::Numbers:
    case Verb::Reach:
      ActSettled(index, QDateTime::currentMSecsSinceEpoch() + Slow(kSettleMs));
      return;
    default:
      Act(s);
  }
}

void ScriptRunner::ActSettled(size_t index, qint64 deadline) {
  if (finished_) return;
  const Step& s = steps_[index];
  QString reason;
  TControl* c = Target(s, reason, false);
  QWidget* w = c ? backend_.WidgetOf(*c) : nullptr;
  // Past the deadline the step measures the window as it is, and says what does not fit.
  if (w && !Settled(w->window()) && QDateTime::currentMSecsSinceEpoch() < deadline) {
    QTimer::singleShot(25, this, [this, index, deadline] { ActSettled(index, deadline); });
    return;
  }
  Act(s);
}

namespace {
// A property's text as shown: the model's (in its code page) turned to Unicode, a widget's kept.
struct Shown {
  Shown(QString t) : text(std::move(t)) {}
  Shown(const std::string& cp1252) : text(ToQ(cp1252)) {}
  Shown(const char* ascii) : text(QString::fromLatin1(ascii)) {}
  QString text;
};
}  // namespace

void ScriptRunner::Poll(size_t index, qint64 deadline) {
  if (finished_) return;
  const Step& s = steps_[index];
  // The property as the user reads it: a widget's text as it is, the model's turned to Unicode,
  // so that text the program garbled on its way to the screen never matches what is expected.
  std::optional<Shown> actual;
  QString why;
  if (s.form.compare("box", Qt::CaseInsensitive) == 0 && s.control.isEmpty()) {
    const QMessageBox* box = nullptr;
    for (const auto& m : backend_.ModalStack())
      if (m.kind == QtBackend::Modal::Box && m.widget)
        box = static_cast<const QMessageBox*>(m.widget.data());
    if (s.property == "visible")
      actual = Bool(box != nullptr);
    else if (!box)
      why = "no message box is open";
    else if (s.property == "caption")
      actual = box->windowTitle();
    else if (s.property == "text")
      actual = BoxText(box);
    else if (s.property == "buttons")
      actual = BoxButtons(box);
    else if (s.property == "active")
      actual = Bool(box->isActiveWindow());
    else
      why = "a box has caption, text, buttons, visible and active";
  } else if (s.form.compare("dialog", Qt::CaseInsensitive) == 0 && s.control.isEmpty()) {
    // The innermost file, print or printer setup dialog: open, given the keyboard by the window
    // manager, and a file dialog's folder, as the user has moved through them.
    const QWidget* dialog = nullptr;
    for (const auto& m : backend_.ModalStack())
      if (m.kind == QtBackend::Modal::Dialog && m.widget) dialog = m.widget.data();
    const auto* files = qobject_cast<const QFileDialog*>(dialog);
    if (s.property == "visible")
      actual = Bool(dialog != nullptr);
    else if (!dialog)
      why = "no dialog is open";
    else if (s.property == "active")
      actual = Bool(dialog->isActiveWindow());
    else if (s.property == "folder" && files)
      actual = files->directory().absolutePath();
    else
      why = "a dialog has visible, active and (a file dialog) folder";
  } else if (TForm* f = backend_.FormNamed(FromQ(s.form)); !f) {
    if (s.property == "visible" && s.control.isEmpty())
      actual = Bool(false);
    else
      why = "no form " + s.form;
  } else if (TControl* c = s.control.isEmpty() ? f : f->FindControl(FromQ(s.control)); !c) {
    why = QStringLiteral("no control %1 in %2").arg(s.control, s.form);
  } else if (s.property == "active" && c == f) {
    // The window has the keyboard: the window manager made it the active window.
    const QWidget* win = backend_.WindowOf(*f);
    actual = Bool(win && win->isActiveWindow());
  } else if (s.property == "shown" || s.property == "base") {
    // What the edit's widget shows (a masked text shows its mask), or the colour its field is
    // painted in ("#rrggbb").
    QWidget* w = backend_.WidgetOf(*c);
    auto* le = w ? qobject_cast<QLineEdit*>(w->focusProxy() ? w->focusProxy() : w) : nullptr;
    // A drop-down shows its item's text, or an editable box's own text.
    if (auto* cb = w ? qobject_cast<QComboBox*>(w) : nullptr; cb && !le) {
      actual = s.property == "shown" ? cb->currentText() : cb->palette().color(QPalette::Base).name();
    } else {
      if (!le) Fail(&s, QStringLiteral("%1 is not an edit").arg(s.control));
      actual = s.property == "shown" ? le->text() : le->palette().color(QPalette::Base).name();
    }
  } else if (s.property == "scrolled") {
    // How far down the control (a page, a memo, a grid) or the scroll area showing it is
    // scrolled, in its scroll bar's units.
    const QAbstractScrollArea* area = nullptr;
    for (QWidget* up = backend_.WidgetOf(*c); up && !area; up = up->parentWidget())
      area = qobject_cast<QAbstractScrollArea*>(up);
    actual = std::to_string(area ? area->verticalScrollBar()->value() : 0);
  } else if (auto* grid = qobject_cast<GridWidget*>(backend_.WidgetOf(*c));
             grid && (s.property == "highlight" || s.property == "toprow" ||
                      s.property == "rowsshown")) {
    // As drawn: whether any of the grid's pixels has the selection colour (a cell marked
    // current), the first scrolled row shown, how many rows show whole.
    if (s.property == "toprow") {
      actual = std::to_string(grid->TopRow());
    } else if (s.property == "rowsshown") {
      actual = std::to_string(grid->RowsShown());
    } else {
      const QImage image = grid->viewport()->grab().toImage();
      bool marked = false;
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const QRgb mark = grid->palette().color(g, QPalette::Highlight).rgb();
        for (int y = 0; y < image.height() && !marked; ++y)
          for (int x = 0; x < image.width() && !marked; ++x) marked = image.pixel(x, y) == mark;
      }
      actual = Bool(marked);
    }
  } else if (auto* plotView = qobject_cast<PlotWidget*>(backend_.WidgetOf(*c));
             plotView && s.property.startsWith(QStringLiteral("shows:"))) {
    // As drawn: whether the named channel's line reaches its newest point inside the plot's frame
    // (not on it, not past it), in the channel's colour.
    const auto& plot = static_cast<const TiPlot&>(*c);
    const QString title = s.property.mid(6);
    const QImage image = plotView->grab().toImage();
    actual = Bool(false);
    for (int i = 0; i < plot.ChannelCount(); ++i) {
      const TiPlot::Channel& ch = plot.GetChannel(i);
      if (ToQ(ch.Title).compare(title, Qt::CaseInsensitive) != 0 || ch.Points.empty()) continue;
      const std::optional<QPoint> at =
          plotView->PixelOf(ch.Points.back().first, ch.Points.back().second);
      const QRgb colour = ToQColor(ch.Color, plotView->palette()).rgb();
      // A few pixels left of the point, where its line comes in.
      bool drawn = false;
      for (int dx = 2; at && dx <= 6 && !drawn; ++dx)
        for (int dy = -1; dy <= 1 && !drawn; ++dy) {
          const QPoint p = *at + QPoint(-dx, dy);
          drawn = image.valid(p) && image.pixel(p) == colour;
        }
      actual = Bool(drawn);
    }
  } else if (s.property == "beside") {
    // The sibling the control stands next to, as drawn: of the shown ones whose side is at most
    // a few pixels from the control's, the one sharing most of its height; "none" when none is.
    actual = "none";
    const QWidget* w = backend_.WidgetOf(*c);
    auto rect = [](const QWidget* x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
    int most = 0;
    for (const TControl* other : c->Parent() ? c->Parent()->Children() : std::vector<TControl*>{}) {
      const QWidget* o = other == c ? nullptr : backend_.WidgetOf(*other);
      if (!w || !o || !o->isVisible()) continue;
      const QRect a = rect(w), b = rect(o);
      const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
      const int gap = std::max(a.left() - b.right() - 1, b.left() - a.right() - 1);
      if (gap >= 0 && gap <= 12 && shared > most) {
        most = shared;
        actual = other->Name();
      }
    }
  } else if (s.property == "onscreen") {
    // Whether the control shows whole within what its screen leaves to windows: "true", else
    // where it lies and what the screen leaves.
    const QWidget* w = backend_.WidgetOf(*c);
    const QScreen* screen = w ? w->screen() : nullptr;
    if (!w || !w->isVisible() || !screen) {
      actual = "not shown";
    } else {
      const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
      const QRect avail = screen->availableGeometry();
      actual = avail.contains(at) ? QStringLiteral("true")
                                  : QStringLiteral("at %1,%2 %3x%4, the screen leaves %5,%6 %7x%8")
                                              .arg(at.x())
                                              .arg(at.y())
                                              .arg(at.width())
                                              .arg(at.height())
                                              .arg(avail.x())
                                              .arg(avail.y())
                                              .arg(avail.width())
                                              .arg(avail.height());
    }
  } else if (s.property == "menuopen") {
    // Whether a menu of the program is open (one the keyboard opened, Alt+F): keys pressed
    // after it go to the menu.
    actual = Bool(qobject_cast<const QMenu*>(QApplication::activePopupWidget()) != nullptr);
  } else if (s.property == "maximised") {
    const QWidget* w = backend_.WidgetOf(*c);
    actual = Bool(w && w->window()->isMaximized());
  } else if (s.property == "focusshown") {
    // Whether what has the keyboard in the target's window shows whole (as much of it as fits)
    // in the view of every scroll area it lies in: "true", else where it is and what shows.
    const QWidget* now = QApplication::focusWidget();
    const QWidget* w = backend_.WidgetOf(*c);
    if (!now || !w || now->window() != w->window()) {
      actual = "nothing there has the keyboard";
    } else {
      const QString where =
          OutOfView(now, now->rect(),
                    QStringLiteral("a ") + QString::fromLatin1(now->metaObject()->className()),
                    [](const QRect& at, const QRect& view) {
                      return at.intersected(view).size() == at.size().boundedTo(view.size());
                    });
      actual = where.isEmpty() ? QStringLiteral("true") : where;
    }
  } else if (s.property == "tabshown") {
    // Whether a page's tab, as drawn, shows whole in the window: inside the view of every scroll
    // area it lies in (not under the menu or tool bar the view scrolls beneath): "true", else
    // where it is and what shows.
    auto* sheet = c->Kind() == ControlKind::TabSheet ? static_cast<TTabSheet*>(c) : nullptr;
    TPageControl* pc = sheet ? sheet->PageControl() : nullptr;
    auto* pages = pc ? qobject_cast<PagesWidget*>(backend_.WidgetOf(*pc)) : nullptr;
    if (!pages) Fail(&s, QStringLiteral("%1 is not a tab page").arg(s.control));
    TabStrip* strip = pages->Strip();
    int index = -1;
    for (int i = 0; i < pc->PageCount(); ++i)
      if (pc->Page(i) == sheet) index = i;
    const QRect tab = strip->TabRect(index);
    actual = tab.isEmpty() || !strip->isVisible() ? "its tab is not drawn" : "true";
    const QString where =
        tab.isEmpty()
            ? QString()
            : OutOfView(strip, tab, QStringLiteral("its tab"),
                        [](const QRect& at, const QRect& view) { return view.contains(at); });
    if (!where.isEmpty()) actual = where;
  } else if (s.property == "focused") {
    // Where the keyboard's typing goes: the control's widget or a part of it (a spin edit's or an
    // editable selector's line).
    QWidget* w = backend_.WidgetOf(*c);
    const QWidget* now = QApplication::focusWidget();
    actual = Bool(w && now && (now == w || w->isAncestorOf(now)));
  } else {
    actual = ReadProperty(*c, s.property, why);
    if (!actual) Fail(&s, why);
  }
  const QString& want = s.value;
  auto holds = [&s, &want](const QString& have) {
    switch (s.compare) {
      case Step::Compare::Contains:
        return have.contains(want);
      case Step::Compare::AtLeast:
      case Step::Compare::AtMost: {
        // Numbers compared as numbers; a text that is none never holds.
        bool okHave = false, okWant = false;
        const double h = have.toDouble(&okHave);
        const double w = want.toDouble(&okWant);
        return okHave && okWant && (s.compare == Step::Compare::AtLeast ? h >= w : h <= w);
      }
      case Step::Compare::Equal:
        break;
    }
    return have == want;
  };
  if (actual && holds(actual->text)) {
    Schedule(0);
    return;
  }
  if (QDateTime::currentMSecsSinceEpoch() >= deadline) {
    if (actual) why = QStringLiteral("%1 is \"%2\"").arg(s.property, actual->text);
    Fail(&s, s.verb == Verb::Until ? QStringLiteral("timed out: %1").arg(why) : why);
  }
  QTimer::singleShot(25, this, [this, index, deadline] { Poll(index, deadline); });
}

TControl* ScriptRunner::Target(const Step& s, QString& reason, bool mustShow) const {
  TForm* f = backend_.FormNamed(FromQ(s.form));
  if (!f) {
    reason = "no form " + s.form;
    return nullptr;
  }
  if (!f->Visible() || !backend_.WindowOf(*f)) {
    reason = QStringLiteral("the form %1 is not shown").arg(s.form);
    return nullptr;
  }
  const auto& modal = backend_.ModalStack();
  if (!modal.empty() && !(modal.back().kind == QtBackend::Modal::Form && modal.back().form == f)) {
    const auto& m = modal.back();
    const QString what = m.kind == QtBackend::Modal::Form
                             ? "the modal window " + ToQ(m.form->Name())
                         : m.kind == QtBackend::Modal::Box ? QStringLiteral("a message box")
                                                           : QStringLiteral("a dialog");
    reason = QStringLiteral("the form %1 is behind %2").arg(s.form, what);
    return nullptr;
  }
  TControl* c = s.control.isEmpty() ? f : f->FindControl(FromQ(s.control));
  if (!c) {
    reason = QStringLiteral("no control %1 in %2").arg(s.control, s.form);
    return nullptr;
  }
  if (mustShow && c != f && !SeenByUser(c)) {
    reason = QStringLiteral("%1 is not shown").arg(s.control);
    return nullptr;
  }
  return c;
}

void ScriptRunner::Act(const Step& s) {
  switch (s.verb) {
    case Verb::Box:
      return PressBoxButton(s);
    case Verb::File:
    case Verb::Dialog:
      return AnswerDialogStep(s);
    case Verb::Snapshot:
      return Snapshot(s);
    case Verb::Keys:
    case Verb::Press:
      return PressKeys(s);
    case Verb::Clipboard:
      QGuiApplication::clipboard()->setText(s.value);
      Schedule(0);
      return;
    case Verb::Run:
      return RunCommand(s);
    case Verb::Key:
      return KeyToWindow(s);
    default:
      break;
  }
  // Steps on a control.
  QString reason;
  TControl* c = Target(s, reason, true);
  if (!c) Fail(&s, reason);
  switch (s.verb) {
    case Verb::Middle:
    case Verb::Drop:
      return EnterText(s, c);
    case Verb::Still:
    case Verb::Tabs:
    case Verb::Beside:
    case Verb::Under:
    case Verb::Numbers:
    case Verb::Reach:
    case Verb::Names:
    case Verb::Fits:
      return CheckLayout(s, c);
    case Verb::Wheel:
      return StartWheel(s, c);
    case Verb::Spoken:
      return ListSpoken(s, c);
    case Verb::Mouse:
      return ClickWidget(s, c);
    default:
      return UserStepOn(s, c);
  }
}

void ScriptRunner::PressBoxButton(const Step& s) {
  const QtBackend::Modal* m = ModalTop(backend_);
  if (!m || m->kind != QtBackend::Modal::Box || !m->widget) Fail(&s, "no message box is open");
  auto* box = static_cast<QMessageBox*>(m->widget.data());
  QAbstractButton* b = nullptr;
  if (s.value == "ok")
    b = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
  if (s.value == "yes") b = box->button(QMessageBox::Yes);
  if (s.value == "no")
    b = box->button(QMessageBox::No) ? box->button(QMessageBox::No)
                                     : box->button(QMessageBox::Cancel);
  if (s.value == "cancel") b = box->button(QMessageBox::Cancel);
  if (!b) Fail(&s, "the box has no such button");
  Schedule(0);
  b->click();
}

// A file dialog answered with a file or cancelled; a print or printer setup dialog ok or cancel.
void ScriptRunner::AnswerDialogStep(const Step& s) {
  const QtBackend::Modal* m = ModalTop(backend_);
  const bool fileDialog =
      m && m->kind == QtBackend::Modal::Dialog && m->dialog &&
      (m->dialog->Kind() == DialogKind::Open || m->dialog->Kind() == DialogKind::Save);
  if (!m || m->kind != QtBackend::Modal::Dialog || fileDialog != (s.verb == Verb::File))
    Fail(&s, s.verb == Verb::File ? "no file dialog is open"
                                  : "no print or printer setup dialog is open");
  const bool cancel = s.value == "cancel";
  QString path;
  if (s.verb == Verb::File && !cancel) {
    // The path as the file system spells it: its letters beyond ASCII are no code page's.
    path = QFile::decodeName(MapPath(QFile::encodeName(s.value).toStdString()).c_str());
    if (QFileInfo(path).isRelative()) path = QDir::current().absoluteFilePath(path);
    const auto* open = static_cast<const TOpenDialog*>(m->dialog);
    if (open->Kind() == DialogKind::Open && open->FileMustExist && !QFileInfo::exists(path))
      Fail(&s, "no such file " + path);
  }
  Schedule(0);
  backend_.AnswerDialog(!cancel, path);
}

void ScriptRunner::Snapshot(const Step& s) {
  QString path = s.value;
  bool saved = false;
  const bool box = s.form.compare("box", Qt::CaseInsensitive) == 0;
  if (s.form.compare("screen", Qt::CaseInsensitive) == 0) {
    // The whole screen as the window system shows it, the window manager's frames too.
    QScreen* screen = QGuiApplication::primaryScreen();
    saved = screen && screen->grabWindow(0).save(path);
  } else if (box || s.form.compare("dialog", Qt::CaseInsensitive) == 0) {
    const QtBackend::Modal* m = ModalTop(backend_);
    if (!m || m->kind != (box ? QtBackend::Modal::Box : QtBackend::Modal::Dialog) || !m->widget)
      Fail(&s, box ? "no message box is open" : "no dialog is open");
    saved = m->widget->grab().save(path);
  } else {
    TForm* f = backend_.FormNamed(FromQ(s.form));
    if (!f || !f->Visible() || !backend_.WindowOf(*f))
      Fail(&s, QStringLiteral("the form %1 is not shown").arg(s.form));
    saved = backend_.SaveSnapshot(*f, path);
  }
  if (!saved) Fail(&s, "cannot write " + path);
  Schedule(0);
}

void ScriptRunner::PressKeys(const Step& s) {
  // An open menu takes the keys, as it grabs the keyboard; an open dialog takes them, modal,
  // even before the window system has made it the active window.
  QWidget* into = QApplication::activePopupWidget();
  if (const QtBackend::Modal* m = ModalTop(backend_);
      !into && m && m->kind == QtBackend::Modal::Dialog && m->widget)
    into = m->widget->focusWidget() ? m->widget->focusWidget() : m->widget.data();
  if (!into) into = QApplication::focusWidget();
  if (!into) {
    // No window is active (one closed and none took over): the top window's focus child.
    const QtBackend::Modal* m = ModalTop(backend_);
    TForm* f = m && m->kind == QtBackend::Modal::Form
                   ? m->form
                   : (Application ? Application->MainForm() : nullptr);
    if (QWidget* win = f ? backend_.WindowOf(*f) : nullptr)
      into = win->focusWidget() ? win->focusWidget() : win;
  }
  if (!into) Fail(&s, "no window has the keyboard");
  Schedule(0);
  if (s.verb == Verb::Keys) {
    QTest::keyClicks(into, s.value);
    return;
  }
  // Alt alone (which puts the menu bar in keyboard mode) is no key sequence.
  if (s.value.compare("alt", Qt::CaseInsensitive) == 0) {
    QTest::keyClick(into, Qt::Key_Alt, Qt::AltModifier);
    return;
  }
  const QKeySequence seq = QKeySequence::fromString(s.value, QKeySequence::PortableText);
  if (seq.isEmpty()) Fail(&s, "not a key: " + s.value);
  QTest::keyClick(into, seq[0].key(), seq[0].keyboardModifiers());
}

void ScriptRunner::RunCommand(const Step& s) {
  // The program goes on while the command runs (a check that waits for the window manager
  // sees the program answer it); the next step comes once the command has ended.
  const QStringList words = QProcess::splitCommand(s.value);
  if (words.isEmpty()) Fail(&s, "no command");
  auto* command = new QProcess(this);
  command->setProcessChannelMode(QProcess::ForwardedChannels);
  connect(command, &QProcess::errorOccurred, this, [this, &s](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) Fail(&s, "the command does not start");
  });
  connect(command, &QProcess::finished, this,
          [this, &s, command](int rc, QProcess::ExitStatus how) {
            command->deleteLater();
            if (finished_) return;
            if (how != QProcess::NormalExit) Fail(&s, "the command crashed");
            if (rc != 0) Fail(&s, QStringLiteral("the command ended with %1").arg(rc));
            Schedule(0);
          });
  // A command that waits for the window manager for ever ends the script with its reason, not
  // in the test's time-out without a word.
  const int limit = int(Slow(30000));
  QTimer::singleShot(limit, command, [this, &s, command, limit] {
    if (finished_ || command->state() == QProcess::NotRunning) return;
    command->kill();
    Fail(&s, QStringLiteral("the command had not ended after %1 s").arg(limit / 1000));
  });
  command->start(words.first(), words.mid(1));
}

// A key to the innermost modal window: a box, a dialog, else the menu and then the focused
// control of a window.
void ScriptRunner::KeyToWindow(const Step& s) {
  const QKeySequence seq = QKeySequence::fromString(s.value, QKeySequence::PortableText);
  if (seq.isEmpty()) Fail(&s, "not a key: " + s.value);
  const QKeyCombination kc = seq[0];
  const Qt::Key key = kc.key();
  const QtBackend::Modal* m = ModalTop(backend_);
  if (m && m->kind == QtBackend::Modal::Box) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape &&
        key != Qt::Key_Space)
      Fail(&s, "a message box is open");
    auto* box = static_cast<QMessageBox*>(m->widget.data());
    Step close = s;
    close.verb = Verb::Box;
    // Escape answers Cancel where there is one, else No; a box with OK alone closes with it.
    const bool no = box && (box->button(QMessageBox::No) || box->button(QMessageBox::Cancel));
    const bool cancel = box && box->button(QMessageBox::Cancel);
    // A question (No and Cancel both) takes Enter and Space as Cancel, its default button.
    const bool question = cancel && box->button(QMessageBox::No);
    if (key != Qt::Key_Escape)
      close.value = question ? "cancel" : "ok";
    else
      close.value = cancel ? "cancel" : no ? "no" : "ok";
    return Act(close);
  }
  if (m && m->kind == QtBackend::Modal::Dialog) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
      Fail(&s, "a dialog is open");
    Schedule(0);
    backend_.AnswerDialog(key != Qt::Key_Escape);
    return;
  }
  TForm* f = m ? m->form : (Application ? Application->MainForm() : nullptr);
  if (!f) Fail(&s, "no window takes keys");
  Schedule(0);
  // The window's menu first: an enabled item with this shortcut runs.
  if (TMainMenu* menu = MenuOf(f)) {
    std::string spelling = ShortCutSpelling(menu, seq);
    bool taken = false;
    if (!spelling.empty())
      backend_.UserAction(*menu,
                          [menu, spelling, &taken] { taken = menu->UserShortCut(spelling); });
    if (taken) return;
  }
  // Else the focused control.
  TControl* focused = f->ActiveControl();
  char ch = 0;
  if (key == Qt::Key_Return || key == Qt::Key_Enter)
    ch = '\r';
  else if (key == Qt::Key_Escape)
    ch = 27;
  // Enter and Escape belong to the window's default and cancel buttons first.
  if (ch == '\r' || ch == 27) {
    bool taken = false;
    backend_.UserAction(*f, [f, ch, &taken] { taken = f->UserDialogKey(ch); });
    if (taken) return;
  } else if (key == Qt::Key_Backspace)
    ch = 8;
  else if (s.value.size() == 1)
    ch = FromQChar(s.value[0]);
  else if (key == Qt::Key_Space)
    ch = ' ';
  // The focused control's kind: an edit takes a character, a button Enter or Space.
  if (focused)
    if (const auto key_of = KindOf(focused->Kind()).key)
      if (UserStep u = key_of(*focused, key, ch); u.action) {
        backend_.UserAction(*focused, u.action);
        return;
      }
  Log(QStringLiteral("E2E %1: no menu item or control of %2 takes the key")
          .arg(s.line)
          .arg(ToQ(f->Name())));
}

void ScriptRunner::EnterText(const Step& s, TControl* c) {
  QWidget* w = backend_.WidgetOf(*c);
  if (!w) Fail(&s, QStringLiteral("%1 has no window").arg(s.control));
  QWidget* into = w->focusProxy() ? w->focusProxy() : w;
  QString text = s.value;
  text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
  Schedule(0);
  if (s.verb == Verb::Middle) {
    QClipboard* clip = QGuiApplication::clipboard();
    if (!clip->supportsSelection()) Fail(&s, "this platform has no selection to paste");
    clip->setText(text, QClipboard::Selection);
    QTest::mouseClick(into, Qt::MiddleButton, Qt::NoModifier, into->rect().center());
    return;
  }
  // The events a drag brings, in order, through the application as a drag's would go.
  QMimeData mime;
  mime.setText(text);
  const QPointF at = into->rect().center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(into, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(into, &move);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(into, &drop);
}

// The checks of a window's layout, each failing the step with what does not fit.
void ScriptRunner::CheckLayout(const Step& s, TControl* c) {
  if (s.verb == Verb::Still || s.verb == Verb::Tabs) {
    QWidget* w = backend_.WidgetOf(*c);
    if (!w) Fail(&s, QStringLiteral("%1 has no window").arg(s.control));
    QString why;
    if (s.verb == Verb::Still) {
      why = Scrolling(w);
    } else if (auto* pages = qobject_cast<PagesWidget*>(w)) {
      const QString cut = pages->Strip()->CutCaption();
      if (!cut.isEmpty()) why = QStringLiteral("the tab \"%1\" is cut").arg(cut);
    } else {
      why = QStringLiteral("%1 is not a page control").arg(s.control);
    }
    if (!why.isEmpty()) Fail(&s, why);
    Schedule(0);
    return;
  }
  if (s.verb == Verb::Beside || s.verb == Verb::Under) {
    TControl* other = c->Form() ? c->Form()->FindControl(FromQ(s.value)) : nullptr;
    QWidget* w = backend_.WidgetOf(*c);
    QWidget* o = other ? backend_.WidgetOf(*other) : nullptr;
    if (!w || !o) Fail(&s, QStringLiteral("%1 or %2 has no window").arg(s.control, s.value));
    const QRect mine(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QRect its(o->mapTo(o->window(), QPoint(0, 0)), o->size());
    const bool beside = s.verb == Verb::Beside;
    const int gap = beside ? mine.left() - its.right() - 1 : mine.top() - its.bottom() - 1;
    const int drift = beside ? std::abs(mine.center().y() - its.center().y())
                             : std::abs(mine.left() - its.left());
    const int allowed = beside ? std::min(mine.height(), its.height()) : 8;
    if (!w->isVisible() || !o->isVisible() || gap < 0 || gap > 16 || 2 * drift > allowed)
      Fail(&s, QStringLiteral("%1 is at %2,%3, %4 at %5,%6 (%7 x %8)")
                   .arg(s.control)
                   .arg(mine.x())
                   .arg(mine.y())
                   .arg(s.value)
                   .arg(its.x())
                   .arg(its.y())
                   .arg(its.width())
                   .arg(its.height()));
    Schedule(0);
    return;
  }
  if (s.verb == Verb::Numbers || s.verb == Verb::Reach || s.verb == Verb::Names) {
    const QString why = s.verb == Verb::Numbers ? CutNumber(backend_, c)
                        : s.verb == Verb::Names ? CutName(backend_, c)
                                                : Unreachable(backend_, c);
    if (!why.isEmpty()) Fail(&s, why);
    Schedule(0);
    return;
  }
  QWidget* w = backend_.WidgetOf(*c);
  if (!w || !c->Form()) Fail(&s, QStringLiteral("%1 has no window").arg(s.control));
  QWidget* culprit = nullptr;
  const QString why = Overflow(w, *c->Form(), culprit);
  // The whole of what scrolls, for a look at what does not fit.
  const QString dir = qEnvironmentVariable("VUMA_SNAPSHOT_DIR");
  if (!why.isEmpty() && culprit && !dir.isEmpty())
    culprit->grab().save(dir + "/E2E-FAIL-contents.png");
  if (!why.isEmpty()) Fail(&s, why);
  Schedule(0);
}

void ScriptRunner::StartWheel(const Step& s, TControl* c) {
  if (s.a == 0) Fail(&s, "no notches to turn");
  auto widgets = std::make_shared<WheelTargets>();
  ForEachControl(c, [&](TControl* x) {
    if (Is(x->Kind(), kHoldsValue) && SeenByUser(x))
      if (QWidget* w = backend_.WidgetOf(*x)) widgets->emplace_back(w, ToQ(x->Name()));
  });
  if (widgets->empty())
    Fail(&s, QStringLiteral("%1 holds no control a wheel could change").arg(s.control));
  // One xdotool for the whole step, reading its commands as they come: starting one for
  // every control would cost more than the rest of the step.
  pointer_ = std::make_unique<QProcess>();
  pointer_->start(QStringLiteral("xdotool"), {QStringLiteral("-")});
  if (!pointer_->waitForStarted()) Fail(&s, "xdotool does not start");
  qApp->installEventFilter(this);
  WheelOver(s, widgets, 0);
}

void ScriptRunner::ListSpoken(const Step& s, TControl* c) {
  QWidget* w = backend_.WidgetOf(*c);
  if (!w) Fail(&s, QStringLiteral("%1 has no widget").arg(s.control));
  QHash<const QObject*, QString> controls;
  ForEachControl(c->Form() ? static_cast<TControl*>(c->Form()) : c, [&](TControl* x) {
    if (QWidget* xw = backend_.WidgetOf(*x))
      for (QWidget* part : {xw, xw->focusProxy()})
        if (part) controls.insert(part, ToQ(x->Name()));
  });
  QString listing;
  const QString why = Unspoken(w, controls, listing);
  const QString dir = qEnvironmentVariable("VUMA_SNAPSHOT_DIR");
  QFile out(dir + QStringLiteral("/spoken.txt"));
  if (!dir.isEmpty() && out.open(QIODevice::Append | QIODevice::Text))
    out.write((QStringLiteral("== ") + s.text + u'\n' + listing).toUtf8());
  out.close();
  if (!why.isEmpty()) Fail(&s, why);
  Schedule(0);
}

void ScriptRunner::ClickWidget(const Step& s, TControl* c) {
  QWidget* w = backend_.WidgetOf(*c);
  if (!w || !c->Form()) Fail(&s, QStringLiteral("%1 has no window").arg(s.control));
  // The widget that takes the keyboard is the one clicked (a spin edit's line edit).
  QWidget* focus = w->focusProxy() ? w->focusProxy() : w;
  Schedule(0);
  QTest::mouseClick(focus, Qt::LeftButton, Qt::NoModifier, focus->rect().center());
}

// A user's step on a control: what it does stands in the control's kind's row.
void ScriptRunner::UserStepOn(const Step& s, TControl* c) {
  std::function<void()> action;  // a user's action on `on`
  TControl* on = c;
  switch (s.verb) {
    case Verb::Leave: {
      TForm* f = c->Form();
      if (!f || f->ActiveControl() != c) {
        Log(QStringLiteral("E2E %1: %2 has not the focus").arg(s.line).arg(s.control));
        Schedule(0);
        return;
      }
      action = [f] { f->UserLeave(); };
      break;
    }
    case Verb::Click:
    case Verb::DblClick:
    case Verb::Type:
    case Verb::Pick:
    case Verb::Select:
    case Verb::Slide:
    case Verb::Tab: {
      // What the step does to a control stands in its kind's row.
      const auto step = KindOf(c->Kind()).step;
      UserStep u = step ? step(s, *c) : UserStep{};
      if (!u.fails.isEmpty()) Fail(&s, u.fails);
      if (!u.idle.isEmpty()) {
        Log(QStringLiteral("E2E %1: %2").arg(s.line).arg(u.idle));
        Schedule(0);
        return;
      }
      if (!u.action)
        Fail(&s, s.verb == Verb::Type  ? QStringLiteral("%1 takes no typing").arg(s.control)
                 : s.verb == Verb::Tab ? QStringLiteral("%1 is not a tab page").arg(s.control)
                                       : QStringLiteral("%1 does not take %2")
                                             .arg(ToQ(c->Name()), s.text.section(u' ', 0, 0)));
      if (u.on) on = u.on;
      action = std::move(u.action);
      break;
    }
    default:
      Fail(&s, "not a step on a control");
  }
  if (!EnabledChain(on)) {
    Log(QStringLiteral("E2E %1: %2 is disabled: nothing happens").arg(s.line).arg(ToQ(on->Name())));
    Schedule(0);
    return;
  }
  // The next step is armed first: the action may open a nested loop (a modal window, a box) that
  // returns only once later steps have closed it.
  Schedule(0);
  backend_.UserAction(*on, action);
}

}  // namespace qtb
