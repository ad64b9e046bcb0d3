// Keeping the peer widgets in step with the model: every change, deferred for the heavy ones.
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QComboBox>
#include <QGraphicsColorizeEffect>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtAccessible.h"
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

// ---- Model to widgets ----

void QtBackend::ControlChanged(TControl& c) {
  if (shuttingDown_) return;
  Peer* p = Find(&c);
  if (!p) return;
  // Live values keep arriving for pages the user has left: their widgets catch up in one go
  // when the page comes back on show rather than re-laying their texts several times a second.
  if (OnHiddenPage(c)) {
    stale_.insert(&c);
    return;
  }
  if (Is(c.Kind(), kDeferred))
    MarkDirty(c);
  else
    Sync(*p);
}

void QtBackend::MarkDirty(TControl& c) {
  if (!pendingSet_.insert(&c).second) return;
  pending_.push_back(&c);
  if (flushPosted_) return;
  flushPosted_ = true;
  QTimer::singleShot(0, this, [this] {
    flushPosted_ = false;
    FlushPending();
  });
}

void QtBackend::DropPending(TControl* c) {
  if (pendingSet_.erase(c))
    pending_.erase(std::remove(pending_.begin(), pending_.end(), c), pending_.end());
}

bool QtBackend::OnHiddenPage(const TControl& c) const {
  if (Is(c.Kind(), kNeverWaits)) return false;
  for (const TControl* a = c.Parent(); a; a = a->Parent()) {
    if (a->Kind() != ControlKind::TabSheet) continue;
    const TPageControl* pc = static_cast<const TTabSheet*>(a)->PageControl();
    if (pc && pc->ActivePage() != a) return true;
  }
  return false;
}

void QtBackend::SyncStale() {
  std::vector<TControl*> now;
  for (TControl* c : stale_)
    if (!OnHiddenPage(*c)) now.push_back(c);
  for (TControl* c : now) {
    stale_.erase(c);
    if (Peer* p = Find(c)) Sync(*p);
  }
}

void QtBackend::FlushPending() {
  if (!pending_.empty()) {
    std::vector<TControl*> list;
    list.swap(pending_);
    pendingSet_.clear();
    for (TControl* c : list)
      if (Peer* p = Find(c)) Sync(*p);
  }
  if (apartPosted_) TellApart();
}

void QtBackend::ControlDestroyed(TControl& c) {
  auto it = peers_.find(&c);
  if (it == peers_.end()) return;
  Peer p = it->second;
  peers_.erase(it);
  c.Peer = nullptr;
  DropPending(&c);
  stale_.erase(&c);
  unbuiltPages_.erase(&c);
  if (refused_ == &c) refused_ = nullptr;
  if (!p.spokenName.isEmpty()) TellApartLater();
  if (!runOver_)
    for (auto i = ctlOf_.begin(); i != ctlOf_.end();)
      i = i->second == &c ? ctlOf_.erase(i) : std::next(i);
  if (shuttingDown_) return;
  if (auto* mv = dynamic_cast<ModelView*>(p.w.data())) mv->Detach();
  // After the run a widget goes with its window, which is hidden already.
  if (runOver_ && c.Kind() != ControlKind::Form) return;
  if (p.action && !p.menu) p.action->deleteLater();
  if (!p.w || c.Kind() == ControlKind::MainMenu) return;
  p.w->hide();
  // Outside every loop (the run is over) a window goes at once; inside one, a handler may still
  // be running on one of its widgets.
  if (c.Kind() == ControlKind::Form && Scheduler::Instance().LoopDepth() == 0)
    delete p.w.data();
  else
    p.w->deleteLater();
}

struct SyncScope {
  explicit SyncScope(int& n) : n_(n) { ++n_; }
  ~SyncScope() { --n_; }
  int& n_;
};

void QtBackend::SyncTree(TControl& c) {
  if (Peer* p = Find(&c)) Sync(*p);
  for (TControl* child : c.Children()) SyncTree(*child);
}

void QtBackend::BuildPage(TControl& page) {
  if (!unbuiltPages_.erase(&page)) return;
  Peer* p = Find(&page);
  if (!p || !p->area) return;
  BuildChildren(page, p->area, false);
  for (TControl* child : page.Children()) SyncTree(*child);
  // Its names told apart now, while the page comes on show quietly, not one by one later.
  if (apartPosted_) TellApart();
}

void QtBackend::SyncCommon(Peer& p) {
  TControl& c = *p.ctl;
  QWidget* w = p.w;
  if (!w) return;
  // A stale display looks disabled. An instrument paints that look itself and keeps taking
  // clicks (a switch lamp is a command as well as a display); any other widget is disabled.
  const bool instrument = qobject_cast<InstrumentWidget*>(w) != nullptr;
  const bool enabled = instrument ? c.Enabled() : c.LooksEnabled();
  if (w->isEnabled() != enabled) w->setEnabled(enabled);
  // A stale instrument is shown in greys as well: a lit lamp or a gauge's coloured bands only
  // veiled still passed for a live reading. Lit and dark stay apart by their brightness.
  if (instrument && c.Stale() != (w->graphicsEffect() != nullptr)) {
    QGraphicsColorizeEffect* grey = nullptr;
    if (c.Stale()) {
      grey = new QGraphicsColorizeEffect;
      grey->setColor(QColor(128, 128, 128));
      grey->setStrength(1.0);
    }
    w->setGraphicsEffect(grey);  // the widget owns it, and deletes the one it replaces
  }
  if (p.action) {
    if (p.action->isVisible() != c.Visible()) p.action->setVisible(c.Visible());
  } else {
    SetVisibleIfChanged(w, c.Visible());
  }
  const QString tip = ToQ(c.Hint());
  if (w->toolTip() != tip) w->setToolTip(tip);
  SyncSpokenName(p);
  // An edit's line paints all of its rectangle, so a new text repaints the line alone, not the
  // group box behind it.
  QWidget* field = Is(c.Kind(), kTextField) ? p.focus.data() : nullptr;
  // Colours: the background for Color, the text for the font colour; default ones restore Qt's.
  const bool back = IsSet(c.Color()), fore = IsSet(c.FontColor());
  if (back || fore) {
    QPalette pal = QApplication::palette(w);
    if (back) {
      const QColor col = ToQColor(c.Color(), pal);
      const bool filled = Is(c.Kind(), kFilled);
      // A filled control paints only its own background: its edits and buttons inherit the
      // palette and keep their own colours.
      if (filled) {
        pal.setColor(QPalette::Window, col);
      } else {
        // Disabled (or showing a value no longer current), the colour gives way to the window's:
        // a lime or yellow box faded only part of the way still passed for a live reading. Its
        // text keeps the style's disabled grey, as every other stale box's does: a darker grey
        // made the once-coloured boxes read as live beside them.
        const QColor faded = pal.color(QPalette::Disabled, QPalette::Window);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
          pal.setColor(role, col);
          pal.setColor(QPalette::Disabled, role, faded);
        }
      }
      // A coloured edit still fills its own rectangle (below): switching the fill off and on
      // again at every change would repaint what lies behind it.
      const bool fill = filled || w == field;
      if (w->autoFillBackground() != fill) w->setAutoFillBackground(fill);
    }
    if (fore) {
      const QColor col = ToQColor(c.FontColor(), pal);
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, col);
    }
    if (w->palette() != pal) w->setPalette(pal);
  } else if (w->testAttribute(Qt::WA_SetPalette)) {
    w->setPalette(QPalette());
    if (w != field) w->setAutoFillBackground(false);
  }
  if (field && !field->autoFillBackground()) field->setAutoFillBackground(true);
  if (w->font().bold() != c.FontBold()) {
    QFont f = w->font();
    f.setBold(c.FontBold());
    w->setFont(f);
  }
  ApplyBounds(p);
  if (c.Beside()) PlaceBeside(p);
}

// Where the model gives no name of its own, the label beside the control, its caption or its hint
// (an icon-only button says what it does), or for a display the group it stands in.
void QtBackend::SyncSpokenName(Peer& p) {
  const TControl& c = *p.ctl;
  const KindReader& reader = *KindOf(c.Kind()).reader;
  if (reader.naming == Naming::kByQt) return;
  QString name = SpokenCaption(c.AccessibleName());
  if (name.isEmpty() && p.namedBy) name = SpokenCaption(p.namedBy->Caption());
  // A field's caption is no name of it (an edit has none): its label names it.
  if (name.isEmpty() && reader.naming != Naming::kByLabel) name = SpokenCaption(c.Caption());
  // A control with no name of its own standing in a group box is named by the group's title (its
  // setting's name), as Qt names it: a hint it shows (a value's mark) is its description.
  if (name.isEmpty())
    if (auto* group = qobject_cast<QGroupBox*>(p.w->parentWidget()))
      name = SpokenCaption(FromQ(group->title()));
  if (name.isEmpty()) name = SpokenCaption(c.Hint());
  if (name.isEmpty() && reader.name) name = reader.name(c);
  if (name.isEmpty() && qobject_cast<InstrumentWidget*>(p.w.data()))
    for (const TControl* up = c.Parent(); up && name.isEmpty(); up = up->Parent())
      if (KindOf(up->Kind()).reader->namesDisplays) name = SpokenCaption(up->Caption());
  const QString hint = ToQ(c.Hint());
  const QString description = hint == name ? QString() : hint;
  if (p.spokenName != name) {
    p.spokenName = name;
    TellApartLater();
  }
  if (!p.apart.isEmpty()) name += QStringLiteral(", ") + p.apart;
  // An editable drop-down's text field is the drop-down to a screen reader, and a kind's part
  // that stands for it (a calendar's table of days) too.
  auto* box = qobject_cast<QComboBox*>(p.w.data());
  QWidget* editor = nullptr;
  if (box)
    editor = box->lineEdit();
  else if (reader.part)
    editor = reader.part(p.w);
  for (QWidget* x : {p.w.data(), p.focus.data(), editor}) {
    if (!x) continue;
    if (x->accessibleName() != name) x->setAccessibleName(name);
    if (x->accessibleDescription() != description) x->setAccessibleDescription(description);
  }
}

void QtBackend::TellApartLater() {
  if (apartPosted_ || shuttingDown_) return;
  apartPosted_ = true;
  QTimer::singleShot(0, this, [this] {
    if (apartPosted_) TellApart();
  });
}

namespace {

// The page a control stands on, else its window: what shows together.
const TControl* NamingScope(const TControl& c) {
  for (const TControl* up = c.Parent(); up; up = up->Parent())
    if (up->Kind() == ControlKind::TabSheet) return up;
  return c.Form();
}

// The title of the nearest group around a control (a group box, a radio group, a panel with a
// caption) that its name does not hold already: what a sighted user reads it under.
QString GroupTitle(const TControl& c, const QString& name) {
  for (const TControl* up = c.Parent(); up; up = up->Parent()) {
    const ControlKind k = up->Kind();
    if (k == ControlKind::TabSheet || k == ControlKind::Form) break;
    if (k != ControlKind::GroupBox && k != ControlKind::RadioGroup && k != ControlKind::Panel)
      continue;
    if (const QString title = SpokenCaption(up->Caption());
        !title.isEmpty() && !name.contains(title, Qt::CaseInsensitive))
      return title;
  }
  return QString();
}

}  // namespace

void QtBackend::TellApart() {
  apartPosted_ = false;
  if (shuttingDown_) return;
  // The controls a user reaches by Tab, by the name the model gives them, within what shows
  // together.
  std::map<std::pair<const TControl*, QString>, int> named;
  auto reached = [](const Peer& p) {
    const QWidget* keys = p.focus ? p.focus.data() : p.w.data();
    return keys && !p.spokenName.isEmpty() && (keys->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  };
  for (const auto& [c, p] : peers_)
    if (reached(p)) ++named[{NamingScope(*c), p.spokenName}];
  for (auto& [c, p] : peers_) {
    const bool alike = reached(p) && named[{NamingScope(*c), p.spokenName}] > 1;
    const QString apart = alike ? GroupTitle(*c, p.spokenName) : QString();
    if (apart == p.apart) continue;
    p.apart = apart;
    SyncSpokenName(p);
  }
}

// What each kind shows of its own stands in its row (QtKinds*.cpp), after the shared look.
void QtBackend::Sync(Peer& p) {
  SyncScope scope(inSync_);
  QWidget* w = p.w;
  QSignalBlocker block(w);
  const QtKind& kind = KindOf(p.ctl->Kind());
  if (!(kind.traits & kFramePart)) SyncCommon(p);
  if (kind.sync) kind.sync(KindHost(*this), p);
}
