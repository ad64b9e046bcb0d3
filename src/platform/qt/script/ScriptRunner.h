#pragma once
// End-to-end driving: when $VUMA_E2E_SCRIPT names a file, its lines run as a user's steps, one
// after the other, from the first loop of the run on (the application's, or a box or window shown
// modally during start-up). Every action goes through the model's User* methods, so through the
// firing rules, and through the same dispatch point as the widgets' input. Steps go on running
// inside nested loops (modal windows, message boxes, dialogs).
//
// The language, one step a line (blank lines and lines starting with '#' are skipped):
//   wait <ms>
//   key <key>                       a key as a shortcut text: F6, Ctrl+P, Enter, Escape, Up, a.
//                                   With a message box open: Enter, Escape or Space closes it
//                                   (Escape with Cancel, else No, where the box has one).
//                                   With a dialog open: Enter accepts it, Escape cancels it.
//                                   Otherwise it goes to the menu of the innermost modal window
//                                   (else the main window) through TMainMenu::UserShortCut; a key
//                                   no enabled item takes goes to that window's focused control:
//                                   a character, Enter, Escape or Backspace to an edit (its
//                                   OnKeyPress first), Up or Down to a spin edit, Enter or Space
//                                   to a button (a click), Space to a check box.
//   click <target>                  buttons, tool buttons, check boxes, radio buttons, menu items,
//                                   switch lamps, slide and toggle switches, labels (OnClick);
//                                   "click box OK" is "box ok"
//   dblclick <target>               grids, edits
//   type <target> <text>            edits and spin edits (select all, then each key), editable
//                                   combo boxes, memos, the current cell of an editing grid
//   leave <target>                  the focus leaves the control for none (its OnExit)
//   pick <target> <index>           combo boxes, radio groups
//   select <target> <col> <row>     a grid cell (OnSelectCell)
//   slide <target> <value>          a slider dragged to the value and released
//   tab <Form>.<TabSheet>           a user's click on the page's tab
//   box ok|yes|no|cancel            closes the innermost message box with that button (ok also
//                                   presses Yes on a Yes/No box; yes and no are a question's
//                                   first and second answers)
//   file <path>|cancel              answers the innermost file dialog ("c:\..." paths mapped)
//   dialog ok|cancel                answers the innermost print or printer setup dialog
//   until <target> <property> <op> <text> <timeout-ms>   (the timeout times $VUMA_E2E_SLOW, a
//                                   whole number a slow machine sets; so are the other caps)
//   until <window> active = true|false    a wait for the window manager: as long as the run's
//                                   time allows, so it takes no timeout
//   expect <target> <property> <op> <text>      (until with a timeout of 0)
//   snapshot <Form>|box|dialog <file.png>    the window, the innermost message box or dialog
//   quit
// A target is <Form> or <Form>.<Control> (TForm::Name, TForm::FindControl), or "box" (the
// innermost message box) for until, expect and snapshot. <op> is "=", "contains", or ">=" / "<="
// comparing numbers (a property that is no number fails them). A text in
// double quotes keeps its blanks ("" is empty); other texts are the rest of the line, trimmed.
// Properties (booleans read "true" or "false"):
//   caption     Caption (any control or form)
//   text        edits, spin edits, combo boxes, memos (lines each ending in CR LF), the current
//               cell of a grid, a status bar's simple text, an analogue display as shown; the
//               caption of any other control
//   visible     a form: shown; a tab page: its tab is there; a control: its form is shown and
//               the control and its parents are visible, on the active page (a form no one has
//               created reads false)
//   enabled     Enabled
//   stale       Stale: a display whose value is no longer current (it looks disabled)
//   active      lamps, switch lamps, switches: Active; check boxes, radio buttons, menu items:
//               Checked; a tab page: it is the active page
//   itemindex   combo boxes, radio groups; a page control: the active page's index
//   value       spin edits (Value), progress bars, sliders, gauges, analogue displays, combo boxes
//               (ItemIndex)
//   cell:<c>:<r>  a grid's cell;  panel:<i>  a status bar panel's text
//   scrolled    how far down the control (a page, a memo, a grid), else the scroll area showing
//               it, is scrolled (its scroll bar's value)
//   tabshown    a tab page: its tab shows whole inside every view it lies in ("true", else where)
// The box has caption, text (line breaks as "\n"), buttons (their words, access letters and all,
// "|" between them), visible (a message box is open) and active (the window manager gave it the
// keyboard); a window's own "active" is the same for the window.
// "dialog" (the innermost file, print or printer setup dialog) has visible, active (the window
// manager gave it the keyboard) and, a file dialog, folder (the folder it is in).
//
// A step on a control fails when its form is not shown, when a modal window other than its own
// is open, or when the control cannot be seen; a step on a disabled control is logged and does
// nothing, as for a user. Each step is logged to stderr ("E2E <line>: <step>"), so is every
// message box ("BOX <caption>: <text>", line breaks as "\n") and dialog ("DIALOG <title>"). The
// first failure writes "E2E FAIL: <line>: <step>: <reason>" (and, with $VUMA_SNAPSHOT_DIR, a
// picture of every shown window) and ends the program with exit code 3; quit writes "E2E OK" and
// ends the run normally. A script that ends without quit fails; so does a program that ends
// before its script, unless the next step is quit.
// $VUMA_E2E_DEADLINE (seconds since the epoch), where set, is when the run's time is up: the step
// running then fails, saying so and how to raise the time ($VUMA_E2E_RAISE). The waits for the
// window manager (an untimed until, a layout check's settling, a command run) last until then, and
// a command is handed a deadline of its own a little earlier.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/QtScriptStep.h"

class QtBackend;
class TControl;
class TForm;
class QWidget;
class QProcess;

namespace qtb {

class ScriptRunner : public QObject, public Driver {
  Q_OBJECT
 public:
  // Null when $VUMA_E2E_SCRIPT is not set; a script that cannot be read or parsed fails at once.
  static std::unique_ptr<ScriptRunner> FromEnvironment(QtBackend& backend);
  ScriptRunner(QtBackend& backend, const QString& path);
  ~ScriptRunner() override;

  // The first loop has started (later calls do nothing).
  void Start() override;
  // Records of what opens.
  void BoxShown(const QString& caption, const QString& text) override;
  void DialogShown(const QString& title) override;
  // The run is ending: right after a quit step, or before the script got there (a failure,
  // unless the next step is quit).
  void ProgramEnded() override;

  using Step = ScriptStep;
  // The widgets a wheel step turns the wheel over, with their controls' names.
  using WheelTargets = std::vector<std::pair<QPointer<QWidget>, QString>>;

 private:
  void Parse(const QString& path);
  void Schedule(int ms);
  // Runs the next step: its verb's case names what it does.
  void RunNext();
  // An until or expect step: reads its property again until it holds or the deadline passes.
  void Poll(size_t index, qint64 deadline);
  // Acts on a step once its target's window has settled (see Settled), or the deadline passed.
  void ActSettled(size_t index, qint64 deadline, const std::function<void(const Step&)>& act);
  // How long a step that waits for its window to settle waits: the run's time allows.
  qint64 SettleDeadline(qint64 now) const;
  using LayoutCheck = QString (*)(QtBackend& backend, const ScriptStep& s, TControl& c);
  void Measure(size_t index, qint64 now, LayoutCheck check);
  // The steps on the innermost modal window, the focus or the machine,
  void PressBoxButton(const Step& s);
  void AnswerDialogStep(const Step& s);
  void Snapshot(const Step& s);
  void PressKeys(const Step& s);
  void SetClipboard(const Step& s);
  void RunCommand(const Step& s);
  void KeyToWindow(const Step& s);
  void KeyToBox(const Step& s, QWidget* box, bool isEnter);
  void KeyToForm(const Step& s, TForm& f);
  // and on a control (the target, found and shown).
  void EnterText(const Step& s, TControl* c);
  void StartWheel(const Step& s, TControl* c);
  void ListSpoken(const Step& s, TControl* c);
  void ClickWidget(const Step& s, TControl* c);
  void LeaveControl(const Step& s, TControl* c);
  // What a click, typing, pick, selection, slide or tab does stands in the control's kind's row.
  void KindStepOn(const Step& s, TControl* c);
  // The user's action goes through `on`, unless the control is disabled.
  void ActOn(const Step& s, TControl& on, const std::function<void()>& action);
  // The control a step names, checked as the step needs it; empty reason when it is fine.
  TControl* Target(const Step& s, QString& reason, bool mustShow) const;
  // The target as a step on a control needs it; the step fails without it.
  TControl* ShownTarget(const Step& s);
  [[noreturn]] void Fail(const Step* s, const QString& reason);
  // The step goes no further (logged, as for a user): the next one runs.
  void Skip(const Step& s, const QString& why);
  void Log(const QString& line) const;
  // The run's time is up: the step running fails, saying how to raise the time.
  [[noreturn]] void OutOfTime();
  // The wheel step: over the i-th widget, then the next once the program has the turns.
  void WheelOver(const Step& s, std::shared_ptr<WheelTargets> widgets, size_t i);
  void WheelDone(const Step& s);
  void WheelArrived(const Step& s, std::shared_ptr<WheelTargets> widgets, size_t i, int want,
                    qint64 deadline);
  bool eventFilter(QObject* o, QEvent* e) override;

  QtBackend& backend_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool started_ = false, finished_ = false;
  int wheelsSeen_ = 0;
  std::unique_ptr<QProcess> pointer_;  // the wheel step's xdotool
  qint64 runDeadline_ = 0;             // when the run's time is up (ms since the epoch); 0: never
};

}  // namespace qtb
