// Building a form's peer widgets from its control tree and laying them out.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFocusChain.h"
#include "platform/qt/QtLayouts.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtGrid.h"
#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "platform/ui/Scheduler.h"

using namespace qtb;
using namespace qtb::peers;

QtBackend::Peer* QtBackend::Find(const TControl* c) {
  auto it = peers_.find(c);
  return it == peers_.end() ? nullptr : &it->second;
}

QtBackend::Peer& QtBackend::Register(TControl& c, QWidget* w, QWidget* focus) {
  Peer& p = peers_[&c];
  p.ctl = &c;
  p.w = w;
  p.focus = focus;
  c.Peer = w;
  for (QWidget* x : {w, focus}) {
    if (!x || ctlOf_.count(x)) continue;
    ctlOf_[x] = &c;
    connect(x, &QObject::destroyed, this, [this, x] { ctlOf_.erase(x); });
  }
  if (w && w != focus && !focus) w->setFocusPolicy(Qt::NoFocus);
  // A wheel gives no focus (Qt's drop-downs ask for that): the focus comes from a click or a key,
  // and only then does the wheel reach the control (see WheelPassesOn).
  for (QWidget* x : {w, focus}) {
    if (!x) continue;
    QList<QWidget*> parts = x->findChildren<QWidget*>();
    parts.append(x);
    for (QWidget* part : parts)
      if (part->focusPolicy() == Qt::WheelFocus) part->setFocusPolicy(Qt::StrongFocus);
  }
  return p;
}

// ---- Building ----

void QtBackend::BuildForm(TForm& form) {
  const bool isMain = Application && Application->MainForm() == &form;
  QWidget* owner = nullptr;
  if (!isMain) owner = MainWindow();
  auto* win = new FormWindow(owner, owner ? Qt::Dialog : Qt::Window);
  // Every window but the main one is a dialog of the main window: its title and a close box, no
  // minimize or maximize button, and never minimized on its own.
  if (owner) {
    if (form.BorderIconsVisible)
      win->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    KeepShown::Watch(win, [this] { return MainWindow(); });
  }
  win->setObjectName(ToQ(form.Name()));
  TForm* fp = &form;
  win->OnCloseRequest = [this, fp]() -> bool {
    if (quitAll_ || shuttingDown_ || !Find(fp)) return true;
    // A window without title-bar buttons takes the window manager's request (Alt+F4, a task bar's
    // close) as Escape: its cancel button, if it has one; else the request is refused.
    if (!fp->BorderIconsVisible)
      UserInput(
          fp, [fp] { fp->UserDialogKey(27); }, false);
    else
      UserInput(
          fp, [fp] { fp->Close(); }, false);
    return false;
  };
  win->OnKey = [this, fp](QKeyEvent* e) { return DialogKey(*fp, e); };
  // One chain, in reading order, both ways; a cancel button closes its container's part of it.
  win->OnTab = [this, win](bool next) {
    return TabOn(win, next, [this](const QWidget* w) {
      const TControl* c = ControlOf(const_cast<QWidget*>(w));
      return c && c->Kind() == ControlKind::Button && static_cast<const TButton*>(c)->Cancel &&
             WidgetOf(*c) == w;
    });
  };
  // The keys that turn a tabbed window's pages, as in every tabbed program, whichever of its
  // widgets has the keyboard (a grid would take Ctrl+Tab as a Tab of its own).
  if (form.PageKeyTarget()) {
    const struct {
      QKeyCombination key;
      bool forward;
    } kPageKeys[] = {{Qt::CTRL | Qt::Key_Tab, true},
                     {Qt::CTRL | Qt::Key_PageDown, true},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false},
                     {Qt::CTRL | Qt::Key_PageUp, false}};
    for (const auto& k : kPageKeys) {
      auto* shortcut = new QShortcut(QKeySequence(k.key), win);
      shortcut->setContext(Qt::WindowShortcut);
      connect(shortcut, &QShortcut::activated, this, [this, fp, forward = k.forward] {
        if (!Find(fp)) return;
        UserAction(*fp, [fp, forward] { fp->UserPageKey(forward); });
        // The user turns the pages by their tabs: the chosen one comes into sight, wherever the
        // keyboard is.
        if (Peer* pc = Find(fp->PageKeyTarget())) {
          tabToShow_ = pc->focus;
          ShowFocusLater();
        }
      });
    }
  }
  Register(form, win);

  TControl* menu = form.Menu;
  if (!menu)
    for (TControl* c : form.Children())
      if (c->Kind() == ControlKind::MainMenu) {
        menu = c;
        break;
      }
  if (menu) {
    BuildMenu(*menu, win);
  } else if (!form.BorderIconsVisible) {
    // Window managers keep close and minimize buttons on any title bar they draw (openbox does,
    // whatever the hints ask), so a window without them gets no title bar from the window manager:
    // its caption shows in a strip of its own, which also keeps the window wide enough for it.
    win->setWindowFlags(win->windowFlags() | Qt::FramelessWindowHint);
    auto* strip = new QLabel(win);
    strip->setObjectName("caption");
    QFont bold = strip->font();
    bold.setBold(true);
    strip->setFont(bold);
    strip->setMargin(4);
    strip->setAutoFillBackground(true);
    strip->setBackgroundRole(QPalette::Highlight);
    strip->setForegroundRole(QPalette::HighlightedText);
    win->setContentsMargins(1, 1, 1, 1);
    win->setMenuWidget(strip);
    win->captionStrip = strip;
    strip->installEventFilter(win);
  }

  auto* client = new QWidget(win);
  BuildChildren(form, client, true);
  win->setCentralWidget(client);
}

void QtBackend::BuildMenu(TControl& menu, QWidget* win) {
  QMenuBar* bar = static_cast<FormWindow*>(win)->menuBar();
  bar->installEventFilter(this);
  Register(menu, bar);
  for (TControl* c : menu.Children())
    if (c->Kind() == ControlKind::MenuItem) BuildMenuItem(*c, bar);
}

void QtBackend::BuildMenuItem(TControl& item, QWidget* into) {
  bool hasChildren = false;
  for (TControl* c : item.Children()) hasChildren |= c->Kind() == ControlKind::MenuItem;
  Peer* p;
  if (item.Caption() == "-") {
    auto* sep = new QAction(into);
    sep->setSeparator(true);
    into->addAction(sep);
    p = &Register(item, nullptr);
    p->action = sep;
  } else if (hasChildren) {
    auto* m = new QMenu(into);
    into->addAction(m->menuAction());
    p = &Register(item, m);
    p->menu = m;
    p->action = m->menuAction();
    for (TControl* c : item.Children())
      if (c->Kind() == ControlKind::MenuItem) BuildMenuItem(*c, m);
  } else {
    auto* a = new QAction(into);
    into->addAction(a);
    p = &Register(item, nullptr);
    p->action = a;
    TControl* cp = &item;
    connect(a, &QAction::triggered, this,
            [this, cp] { UserInput(cp, [cp] { static_cast<TMenuItem*>(cp)->UserClick(); }); });
  }
  const auto& sc = static_cast<TMenuItem&>(item).ShortCut;
  if (!sc.empty() && p->action && !p->action->isSeparator()) {
    p->action->setShortcut(QKeySequence::fromString(ToQ(sc), QKeySequence::PortableText));
    p->action->setShortcutContext(Qt::WindowShortcut);
  }
}

void QtBackend::BuildChildren(TControl& container, QWidget* area, bool formLevel) {
  std::vector<TControl*> top, body, bottom, floating;
  for (TControl* c : container.Children()) {
    const ControlKind k = c->Kind();
    if (k == ControlKind::MainMenu || k == ControlKind::MenuItem || k == ControlKind::Form)
      continue;
    if (c->Beside())
      floating.push_back(c);
    else if (formLevel && k == ControlKind::ToolBar)
      top.push_back(c);
    else if (formLevel && k == ControlKind::StatusBar)
      bottom.push_back(c);
    else
      body.push_back(c);
  }
  QWidget* bodyArea = area;
  if (formLevel) {
    // Tool bars on top, status bars at the bottom, the rest in a scrolling client area.
    auto* col = new QVBoxLayout(area);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (TControl* c : top) col->addWidget(BuildControl(*c, area));
    auto* scroll = new ScrollArea(area);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    connect(scroll, &ScrollArea::resized, this, &QtBackend::ShowFocusLater);
    bodyArea = new ScrollContent(scroll);
    scroll->setWidget(bodyArea);
    col->addWidget(scroll, 1);
    for (TControl* c : bottom) col->addWidget(BuildControl(*c, area));
  }
  if (!body.empty()) LayOut(body, bodyArea);
  // Over the others, once these are built: placed beside their own controls, in no layout.
  for (TControl* c : floating) {
    BuildControl(*c, bodyArea);
    if (Peer* p = Find(c)) PlaceBeside(*p);
  }
}

void QtBackend::LayOut(const std::vector<TControl*>& body, QWidget* bodyArea) {
  std::vector<QWidget*> widgets;
  bool allPlaced = true;
  for (TControl* c : body) {
    widgets.push_back(BuildControl(*c, bodyArea));
    allPlaced &= HasPlace(*c);
  }
  if (allPlaced) {
    auto* layout = new AbsoluteLayout(bodyArea);
    for (size_t i = 0; i < body.size(); ++i) {
      const TControl& c = *body[i];
      layout->AddAt(widgets[i], QRect(c.Left, c.Top, c.Width, c.Height));
      Find(&c)->absolute = layout;
      // Placed by the model, a label stands before the field it names, as in a flowing layout.
      if (c.Kind() == ControlKind::Label && i + 1 < body.size() &&
          Is(body[i + 1]->Kind(), kEditor))
        NameBy(*body[i], *body[i + 1]);
    }
    return;
  }
  if (body.size() == 1 && !HasAnyBounds(*body[0]) && Is(body[0]->Kind(), kFills)) {
    auto* one = new QVBoxLayout(bodyArea);
    one->setContentsMargins(2, 2, 2, 2);
    one->addWidget(widgets[0]);
    return;
  }
  auto* flow = new ColumnFlowLayout(bodyArea, kColumnHeight);
  constexpr size_t kUnitChars = 8;  // "sec", "%", "Times", " mA": a unit, not a caption
  auto kindAt = [&body](size_t i) { return i < body.size() ? body[i]->Kind() : ControlKind::Form; };
  // The control a label names, when it comes next.
  auto named = [&body](size_t i) -> TControl* {
    if (i + 1 >= body.size() || body[i]->Kind() != ControlKind::Label) return nullptr;
    TControl* c = static_cast<TLabel*>(body[i])->FocusControl;
    return c == body[i + 1] ? c : nullptr;
  };
  // A label that names a control wherever it stands.
  for (TControl* c : body)
    if (c->Kind() == ControlKind::Label)
      if (TControl* field = static_cast<TLabel*>(c)->FocusControl) NameBy(*c, *field);
  for (size_t i = 0; i < body.size(); ++i) {
    if (TControl* c = named(i); c && !Is(c->Kind(), kEditor)) {
      // A grid (or anything large) under its caption; a text beside its name.
      if (c->Kind() == ControlKind::Label)
        flow->AddRow(widgets[i], widgets[i + 1]);
      else
        flow->AddCaptioned(widgets[i], widgets[i + 1]);
      ++i;
    } else if (c) {
      // An editor its label names: the two as one piece, wherever there is room.
      flow->AddRow(widgets[i], widgets[i + 1], nullptr, true);
      ++i;
    } else if (kindAt(i) == ControlKind::Label && Is(kindAt(i + 1), kEditor)) {
      // A label after the editor that captions no editor of its own is the editor's unit.
      const bool unit = kindAt(i + 2) == ControlKind::Label && !Is(kindAt(i + 3), kEditor);
      flow->AddRow(widgets[i], widgets[i + 1], unit ? widgets[i + 2] : nullptr);
      NameBy(*body[i], *body[i + 1]);
      i += unit ? 2 : 1;
    } else if (Is(kindAt(i), kEditor) && kindAt(i + 1) == ControlKind::Label &&
               !Is(kindAt(i + 2), kEditor) && body[i + 1]->Caption().size() <= kUnitChars) {
      // A field without a caption (a calculator's result) and the short label after it, which
      // captions no editor of its own: the field's unit, beside it.
      flow->AddRow(nullptr, widgets[i], widgets[i + 1]);
      ++i;
    } else {
      flow->addWidget(widgets[i]);
      if (body[i]->KeepWithNext) flow->KeepLastWithNext();
    }
  }
}

int qtb::peers::TextFieldWidth(const QWidget* w, const QString& text, int extra) {
  QStyleOptionFrame frame;
  frame.initFrom(w);
  frame.rect = QRect(0, 0, 1000, 30);
  frame.lineWidth = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, w);
  const int chrome = 1000 - w->style()->subElementRect(QStyle::SE_LineEditContents, &frame, w).width();
  const int margins = 2 * 2 + 1;  // the line edit's own margin on each side, and the caret
  return QFontMetrics(w->font()).horizontalAdvance(text) + margins + chrome + extra;
}

int qtb::peers::NumberWidth(const TCustomEdit& e, const QWidget* w) {
  const QString widest = WidestNumber(e);
  if (widest.isEmpty()) return 0;
  return TextFieldWidth(w, widest, e.Kind() == ControlKind::SpinEdit ? 16 : 0);
}

// What builds each kind stands in its row (QtKinds*.cpp).
QWidget* QtBackend::BuildControl(TControl& c, QWidget* parent) {
  QWidget* w = KindOf(c.Kind()).build(KindHost(*this), c, parent);
  if (Peer* p = Find(&c)) ApplyBounds(*p);
  return w;
}

void QtBackend::PlaceBeside(Peer& p) {
  TControl* anchor = p.ctl->Beside();
  if (!anchor || !p.w) return;
  if (!p.beside) {
    // Made to float after it was laid out: out of its parent's layout first.
    if (QWidget* area = p.w->parentWidget(); area && area->layout())
      area->layout()->removeWidget(p.w);
    p.beside = new qtb::BesidePlacer(p.w);
  }
  p.beside->SetAnchor(WidgetOf(*anchor));
  p.beside->Place();
}

void QtBackend::NameBy(TControl& label, TControl& field) {
  Peer* lp = Find(&label);
  Peer* fp = Find(&field);
  if (!lp || !fp || field.Kind() == ControlKind::Label) return;
  lp->names = &field;
  fp->namedBy = &label;
  if (auto* l = qobject_cast<QLabel*>(lp->w.data()))
    l->setBuddy(fp->focus ? fp->focus.data() : fp->w.data());
  SyncSpokenName(*fp);
}

void QtBackend::ApplyBounds(Peer& p) {
  TControl& c = *p.ctl;
  if (!p.w || Is(c.Kind(), kPlacedByFrame)) return;
  const QRect b(c.Left, c.Top, c.Width, c.Height);
  if (b == p.bounds) return;
  const QRect before = p.bounds;
  p.bounds = b;
  QWidget* w = p.w;
  // A size the model gives is fixed; one it takes back frees the widget again (and only then:
  // a widget's own minimum stays).
  if (c.Width >= 0) {
    // A numeric field never shows less than its largest value, whatever width it was given.
    const bool numeric = Is(c.Kind(), kTextField);
    w->setFixedWidth(numeric ? std::max(c.Width, NumberWidth(static_cast<TCustomEdit&>(c), w))
                             : c.Width);
  } else if (before.width() >= 0) {
    w->setMinimumWidth(0);
    w->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  if (c.Height >= 0) {
    w->setFixedHeight(c.Height);
  } else if (before.height() >= 0) {
    w->setMinimumHeight(0);
    w->setMaximumHeight(QWIDGETSIZE_MAX);
  }
  if (p.absolute) p.absolute->SetRect(w, b);
}
