#pragma once
// Each kind of control as one row: how its widget is built, how the widget shows the model's
// state, what a script's steps do to it, the traits the shared code asks about and what a screen
// reader learns of it. The rows stand in the file of their family (QtKinds*.cpp), each beside the
// functions it names; the backend, the script runner and the accessibility code only walk them. A
// new kind is one row and its functions there.
#include <QAccessible>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtScriptStep.h"
#include "platform/ui/Controls.h"

namespace qtb {

// What the per-kind code may use of the backend: the plumbing every kind shares (peers, input
// through the dispatch point, the pages built as they come on show).
class KindHost {
 public:
  using Peer = QtBackend::Peer;
  explicit KindHost(QtBackend& b) : b_(b) {}

  // The context of the widgets' connections: they end with the backend.
  QObject* Owner() const { return &b_; }
  Peer& Register(TControl& c, QWidget* w, QWidget* focus = nullptr) const {
    return b_.Register(c, w, focus);
  }
  Peer* Find(const TControl* c) const { return b_.Find(c); }
  template <class F>
  void UserInput(TControl* c, F&& fn, bool resync = true) const {
    b_.UserInput(c, std::forward<F>(fn), resync);
  }
  // A click the model refused before it reached the widget (see QtBackend::TakeRefused).
  bool TakeRefused(TControl* c) const { return b_.TakeRefused(c); }
  // The control's widget shows the model's state again (it may show what the model refused).
  void Resync(TControl* c) const {
    if (Peer* p = Find(c)) b_.Sync(*p);
  }
  // True while the backend writes the model's state into widgets: their signals are no input.
  bool InSync() const { return b_.inSync_ > 0; }
  QWidget* BuildControl(TControl& c, QWidget* parent) const { return b_.BuildControl(c, parent); }
  void BuildChildren(TControl& container, QWidget* area) const {
    b_.BuildChildren(container, area, false);
  }
  // A page whose widgets wait for its first showing; built, with the changes it missed, now.
  void LeaveUnbuilt(const TControl& page) const { b_.unbuiltPages_.insert(&page); }
  void BuildPage(TControl& page) const {
    b_.BuildPage(page);
    if (!b_.stale_.empty()) b_.SyncStale();
  }
  void SyncFocus(TForm& form) const { b_.SyncFocus(form); }
  // What has the keyboard is scrolled into sight once the layouts have settled.
  void ShowFocusLater() const { b_.ShowFocusLater(); }
  void PlaceBeside(Peer& p) const { b_.PlaceBeside(p); }
  void SyncSpokenName(Peer& p) const { b_.SyncSpokenName(p); }
  // A widget (a radio group's button) that stands for the control, or stands for it no more.
  void Adopt(QObject* w, TControl* c) const { b_.ctlOf_[w] = c; }
  void Disown(QObject* w) const { b_.ctlOf_.erase(w); }

 private:
  QtBackend& b_;
};

// Traits of a kind, asked by the shared code.
enum KindTrait : unsigned {
  kFills = 1u << 0,          // takes the whole of a container when it is its only child
  kEditor = 1u << 1,         // a caption label sits beside it
  kPlacedByFrame = 1u << 2,  // bounds mean nothing for it: its parent's frame places it
  kDeferred = 1u << 3,       // heavy to show: its changes are shown together, once events are done
  kHoldsValue = 1u << 4,     // holds a value a user sets, which a passing wheel leaves alone
  kFramePart = 1u << 5,      // a window, its menu or a page: none of the shared look applies
  kFilled = 1u << 6,         // its Color fills its own background only, not its children's
  kNeverWaits = 1u << 7,     // its changes are shown even while its page is not on show
  kTextField = 1u << 8,      // a TCustomEdit's line: keys, drops and clicks go to the model
  kPressed = 1u << 9,        // a button a user presses: it must be within reach on the screen
  kScrollsLines = 1u << 10,  // the wheel scrolls its own lines and hands on at their end
  kReadByWheel = 1u << 11,   // ... whether it has the focus or not (a log is read so)
};

// How a screen reader comes by a kind's name (KindReader::naming).
enum class Naming {
  kByQt,      // Qt names it itself: a label by its text, a window by its title, a menu by its item
  kByLabel,   // a field: its caption is no name of it, the label beside it (or its hint) is
  kOwnWords,  // its model's name, the label beside it, its caption, its hint, the name below
};

// What a kind is to a screen reader. A kind shown by one of Qt's own widgets leaves role at
// NoRole: that widget speaks for itself. A kind whose widget paints the model (a ModelView) gives
// its role and what it says of the model's state.
struct KindReader {
  Naming naming;
  QAccessible::Role role = QAccessible::NoRole;
  // Its value or state as words (without the word that it is not current); null: none.
  QString (*value)(const TControl& c) = nullptr;
  // Checkable: its state is its value, on or off; null: it has no such state.
  bool (*on)(const TControl& c) = nullptr;
  // Offers its value as a number, within the bounds given (an invalid one: none); null: not.
  double (*number)(const TControl& c) = nullptr;
  QVariant (*lowest)(const TControl& c) = nullptr;
  QVariant (*highest)(const TControl& c) = nullptr;
  // A name of its own where nothing else names it (a trend's title); null: none.
  QString (*name)(const TControl& c) = nullptr;
  // The widget inside it a reader meets as the control itself (a calendar's table of days).
  QWidget* (*part)(QWidget* w) = nullptr;
  bool readOnly = false;       // its state is shown, never set (a lamp)
  bool namedByValue = false;   // unnamed otherwise, it is named by what it says (a status bar)
  bool saysStale = true;       // its value adds that it is not current, as it looks so
  bool namesDisplays = false;  // its caption names the unnamed displays it holds (a group box)
};

// The readers most kinds share.
inline constexpr KindReader kQtNamesIt{Naming::kByQt};
inline constexpr KindReader kQtWidgetSpeaks{Naming::kOwnWords};
inline constexpr KindReader kQtField{Naming::kByLabel};

// A script's step on a control: the user's action, or why there is none.
struct UserStep {
  std::function<void()> action;  // none (and no reasons): the kind does not take the step
  TControl* on = nullptr;        // the control the action goes through, when not the target
  QString fails;                 // the step fails with this
  QString idle;                  // nothing happens, as for a user: logged
};
inline UserStep Do(std::function<void()> fn) {
  UserStep u;
  u.action = std::move(fn);
  return u;
}
inline UserStep Refuse(const QString& why) {
  UserStep u;
  u.fails = why;
  return u;
}

struct QtKind {
  ControlKind kind;
  unsigned traits;
  // Builds the control's widgets (its children's too, for a container) and registers its peer.
  QWidget* (*build)(KindHost h, TControl& c, QWidget* parent);
  // Shows the model's state in the peer's widgets (after the shared look); null: nothing more.
  void (*sync)(KindHost h, KindHost::Peer& p);
  // A script's click, dblclick, type, pick, select, slide or tab on the control; null: none.
  UserStep (*step)(const ScriptStep& s, TControl& c);
  // A key a script sends to the window, reaching the control with the focus (as a shortcut
  // text's key, and its character: 0 for none); an empty action when the control lets it pass.
  UserStep (*key)(TControl& c, int key, char ch);
  // A script's property of its own (text, active, itemindex, value and the like); nullopt where
  // it has none ("text" then reads the caption).
  std::optional<std::string> (*read)(const TControl& c, const QString& property);
  // What a screen reader learns of it; never null (KindOf refuses a row without one).
  const KindReader* reader;
  // Why its widget `w` cuts the text it shows (a script's look at the names on a page); empty
  // when it cuts none. Null: it shows no text a look judges.
  QString (*cut)(const TControl& c, QWidget* w) = nullptr;
};

// Every kind's row, in the order of the kinds.
std::span<const QtKind* const> AllKinds();

const QtKind& KindOf(ControlKind k);
inline bool Is(ControlKind k, unsigned trait) { return (KindOf(k).traits & trait) != 0; }

// The families' rows.
std::span<const QtKind> ButtonKinds();
std::span<const QtKind> EditKinds();
std::span<const QtKind> ListKinds();
std::span<const QtKind> FrameKinds();
std::span<const QtKind> InstrumentKinds();

// Helpers of the rows.
// The control and every one of its parents enabled.
inline bool EnabledChain(const TControl* c) {
  for (; c; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}
inline std::string Bool(bool b) { return b ? "true" : "false"; }
// A number as a script reads it: a whole one without a fraction.
std::string Real(double v);

// Why a control cuts the widest of its texts: the room it gives against what the text needs.
QString CutText(const TControl& c, int room, const char* what, const QString& widest, int need);
// Why a line edit cuts `text`, or empty when it fits. The room is what the line edit paints its
// text into: inside the style's frame and its text margins, less its own two pixels on each
// side, with a pixel left for the caret.
QString LineEditCut(const TControl& c, const QLineEdit& le, const char* what, const QString& text);

// The model class that declares a member function.
template <class M>
struct MemberOf;
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...)> {
  using type = T;
};
template <class T, class R, class... A>
struct MemberOf<R (T::*)(A...) const> {
  using type = T;
};

// The step of a kind a script clicks: a click is the user's method of the model (UserClick).
template <auto Click>
UserStep ClickStep(const ScriptStep& s, TControl& c) {
  if (s.verb != Verb::Click) return {};
  using T = typename MemberOf<decltype(Click)>::type;
  return Do([&c] { (static_cast<T&>(c).*Click)(); });
}
// A kind whose "active" is one state of the model (Checked, Active).
template <auto State>
std::optional<std::string> ReadActive(const TControl& c, const QString& property) {
  if (property != "active") return std::nullopt;
  using T = typename MemberOf<decltype(State)>::type;
  return Bool((static_cast<const T&>(c).*State)());
}
// A kind whose "value" is one number of the model (Position).
template <auto Number>
std::optional<std::string> ReadValue(const TControl& c, const QString& property) {
  if (property != "value") return std::nullopt;
  using T = typename MemberOf<decltype(Number)>::type;
  const auto v = (static_cast<const T&>(c).*Number)();
  if constexpr (std::is_floating_point_v<decltype(v)>)
    return Real(v);
  else
    return std::to_string(v);
}

// The build of a widget that paints the model and takes no input.
template <class W>
QWidget* BuildView(KindHost h, TControl& c, QWidget* parent) {
  QWidget* w = new W(&c, parent);
  h.Register(c, w);
  return w;
}
// The sync of a widget that paints the model itself: painted again, and a screen reader told.
void RepaintView(KindHost h, KindHost::Peer& p);

}  // namespace qtb
