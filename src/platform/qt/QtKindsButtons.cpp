// Labels and the buttons: push, tool, check and radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/qt/QtKinds.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Controls.h"

namespace qtb {
namespace {

using Peer = KindHost::Peer;

// ---- Label ----

QWidget* BuildLabel(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* l = new ClickLabel(parent);
  // The click reaches the model through UserInput; OnClick runs only while the label itself is
  // enabled, and a label without a handler does nothing.
  QObject::connect(l, &ClickLabel::clicked, h.Owner(), [h, cp] {
    h.UserInput(cp, [cp] {
      auto* lab = static_cast<TLabel*>(cp);
      if (lab->Enabled() && lab->OnClick) lab->OnClick();
    });
  });
  h.Register(c, l);
  return l;
}

void SyncLabel(KindHost h, Peer& p) {
  TControl& c = *p.ctl;
  auto* l = static_cast<QLabel*>(p.w.data());
  const QString t = StripAccel(ToQMessage(c.Caption()));
  // An unchanged text returns early, so neither the placing beside nor the spoken name is touched.
  if (l->text() == t) return;
  l->setText(t);
  // A label placed beside another control takes the size of its new text there.
  if (c.Beside()) h.PlaceBeside(p);
  // The control whose spoken name this label supplies, if it has a peer, takes the new text as its
  // name.
  if (Peer* named = h.Find(p.names)) h.SyncSpokenName(*named);
}

UserStep LabelStep(const ScriptStep& s, TControl& c) {
  if (s.verb != Verb::Click) return {};
  return Do([&c] {
    // A script's click runs OnClick without the enabled test the widget's click makes.
    if (auto& handler = static_cast<TLabel&>(c).OnClick) handler();
  });
}

// ---- Button ----

QWidget* BuildButton(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* b = new QPushButton(parent);
  // Without this a focused button would take Enter in a dialog as the default button does.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, h.Owner(), [h, cp] {
    // A click the model already refused is dropped here, so it reaches the model only once.
    if (h.TakeRefused(cp)) return;
    h.UserInput(cp, [cp] { static_cast<TButton*>(cp)->UserClick(); });
  });
  // The button is also its focus widget: it takes the keyboard.
  h.Register(c, b, b);
  return b;
}

void SyncButton(KindHost, Peer& p) {
  auto* b = static_cast<QPushButton*>(p.w.data());
  const QString caption = ToQ(p.ctl->Caption());
  if (b->text() != caption) b->setText(caption);
}

// Enter or Space on a focused button clicks it.
UserStep ButtonKey(TControl& c, int key, char) {
  // Any other key, or a disabled control or parent, returns no action, and the key passes on.
  if ((key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) || !EnabledChain(&c))
    return {};
  return Do([&c] { static_cast<TButton&>(c).UserClick(); });
}

// ---- CheckBox, RadioButton ----

// A click the model refused (see TakeRefused) leaves the box showing the model's state.
template <class W, auto Click>
QWidget* BuildTickBox(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* b = new W(parent);
  // With Qt's own exclusivity a sibling would uncheck before the model decides.
  b->setAutoExclusive(false);  // the model unchecks a radio button's siblings
  QObject::connect(b, &W::clicked, h.Owner(), [h, cp] {
    // The widget has already toggled on the click, so the resync puts back the model's state.
    if (h.TakeRefused(cp)) {
      h.Resync(cp);
      return;
    }
    using T = typename MemberOf<decltype(Click)>::type;
    h.UserInput(cp, [cp] { (static_cast<T*>(cp)->*Click)(); });
  });
  h.Register(c, b, b);
  return b;
}

void SyncCheckBox(KindHost, Peer& p) {
  auto& m = static_cast<TCheckBox&>(*p.ctl);
  auto* b = static_cast<QCheckBox*>(p.w.data());
  const QString caption = ToQ(m.Caption());
  if (b->text() != caption) b->setText(caption);
  // Tristate is on only while grayed: otherwise a user's click cycles through two states, never
  // back into the partial one.
  const bool grayed = m.State() == TCheckBoxState::cbGrayed;
  b->setTristate(grayed);
  const Qt::CheckState s = grayed        ? Qt::PartiallyChecked
                           : m.Checked() ? Qt::Checked
                                         : Qt::Unchecked;
  if (b->checkState() != s) b->setCheckState(s);
}

// Space on a focused check box ticks it.
UserStep CheckBoxKey(TControl& c, int key, char) {
  if (key != Qt::Key_Space || !EnabledChain(&c)) return {};
  return Do([&c] { static_cast<TCheckBox&>(c).UserClick(); });
}

void SyncRadioButton(KindHost, Peer& p) {
  auto* b = static_cast<QRadioButton*>(p.w.data());
  const QString caption = ToQ(p.ctl->Caption());
  if (b->text() != caption) b->setText(caption);
  const bool on = static_cast<TRadioButton&>(*p.ctl).Checked();
  if (b->isChecked() != on) b->setChecked(on);
}

// ---- ToolButton ----

QWidget* BuildToolButton(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* b = new QToolButton(parent);
  b->setAutoRaise(true);
  const QIcon glyph = ToolGlyph(c.Name(), c.Hint());
  b->setIcon(glyph);
  // No glyph for the name and hint: the button shows text, set in the sync.
  b->setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  b->setMinimumSize(23, 22);
  QObject::connect(b, &QToolButton::clicked, h.Owner(), [h, cp] {
    h.UserInput(cp, [cp] { static_cast<TToolButton*>(cp)->UserClick(); });
  });
  h.Register(c, b);  // takes no focus
  return b;
}

void SyncToolButton(KindHost, Peer& p) {
  TControl& c = *p.ctl;
  auto* b = static_cast<QToolButton*>(p.w.data());
  // Without a glyph the button shows its caption, else its hint, else its name.
  QString t = StripAccel(ToQ(c.Caption()));
  if (t.isEmpty()) t = ToQ(c.Hint());
  if (t.isEmpty()) t = ToQ(c.Name());
  // A 20-character text shows as its first 16 characters and an ellipsis; 18 characters or fewer
  // stay whole.
  if (t.size() > 18) t = t.left(16) + QChar(0x2026);
  if (b->text() != t) b->setText(t);
  // A glyph is only ever added, never taken away: once the button has one, a later hint leaves it.
  if (b->icon().isNull()) {
    // The hint may have come after the button was built.
    const QIcon glyph = ToolGlyph(c.Name(), c.Hint());
    if (!glyph.isNull()) {
      b->setIcon(glyph);
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
  }
}

// Columns: kind, traits, build, sync, step, key, read, reader; the cut left out is null. Label,
// radio and tool buttons take no key of their own.
constexpr QtKind kRows[] = {
    {ControlKind::Label, kFilled, BuildLabel, SyncLabel, LabelStep, nullptr, nullptr, &kQtNamesIt},
    {ControlKind::Button, kPressed, BuildButton, SyncButton, ClickStep<&TButton::UserClick>,
     ButtonKey, nullptr, &kQtWidgetSpeaks},
    {ControlKind::CheckBox, kHoldsValue | kFilled | kPressed,
     BuildTickBox<QCheckBox, &TCheckBox::UserClick>, SyncCheckBox, ClickStep<&TCheckBox::UserClick>,
     CheckBoxKey, ReadActive<&TCheckBox::Checked>, &kQtWidgetSpeaks},
    {ControlKind::RadioButton, kHoldsValue | kFilled | kPressed,
     BuildTickBox<QRadioButton, &TRadioButton::UserClick>, SyncRadioButton,
     ClickStep<&TRadioButton::UserClick>, nullptr, ReadActive<&TRadioButton::Checked>,
     &kQtWidgetSpeaks},
    {ControlKind::ToolButton, kPlacedByFrame, BuildToolButton, SyncToolButton,
     ClickStep<&TToolButton::UserClick>, nullptr, nullptr, &kQtWidgetSpeaks},
};

}  // namespace

// The span views the static array, which lives as long as the program.
std::span<const QtKind> ButtonKinds() { return kRows; }

}  // namespace qtb
