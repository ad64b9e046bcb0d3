#pragma once
// What the script runner's parts share: how a step fails, what a user can see, the run's time
// caps, and the windows that are modal now.
#include <QString>
#include <functional>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtScriptStep.h"

class QWidget;
class TControl;

namespace qtb {

// Thrown by a part of the runner that finds the step itself at fault: the step fails at once
// with the reason, whatever time it had left.
struct StepFails {
  QString reason;
};

// What a user can see: menu items through their menus, tab pages through their tabs, the rest
// through Showing().
bool SeenByUser(const TControl* c);

// Every control under `root` (the root too), depth first.
void ForEachControl(TControl* root, const std::function<void(TControl*)>& f);

// How long a step that measures a layout waits for its window to settle where the run has no
// deadline. Generous: on a loaded machine the window manager's answer to a resize can take
// seconds. With a deadline it waits until kMeasureMs before it, then measures.
inline constexpr qint64 kSettleMs = 20'000;
inline constexpr qint64 kMeasureMs = 5'000;
// A command a step runs is handed a deadline this long before the run's, so that the step still
// has the time to say why the command failed.
inline constexpr qint64 kCommandEndsMs = 2'000;

// The time caps of a run (until steps, settling, the wheel's arrival) times $VUMA_E2E_SLOW, a
// whole number a slow machine or a sanitizer build raises; 1 when unset.
qint64 Slow(qint64 ms);

// Whether a window shows what its widgets will paint (see the definition).
bool Settled(QWidget* top);

// Every scroll area around the widget scrolled so that it shows the widget.
void BringIntoView(QWidget* w);

// The innermost modal window, message box or dialog; null when none is open.
const QtBackend::Modal* ModalTop(const QtBackend& backend);

// A step's target is the message box ("box") or the dialog ("dialog") rather than a form.
bool TargetsBox(const ScriptStep& s);
bool TargetsDialog(const ScriptStep& s);

// A widget's name for a message: its object name, else its class.
QString WidgetName(const QWidget* w);

}  // namespace qtb
