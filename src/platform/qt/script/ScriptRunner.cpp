// The script runner's course: reading the script, running its steps one after the other from the
// first loop on, polling the checks, failing with the step's line. What each step does is in
// ScriptSteps.cpp, what a check reads in ScriptProperties.cpp, the layout's checks in
// ScriptLayout.cpp, the script's words in ScriptParse.cpp.
#include "platform/qt/script/ScriptRunner.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtText.h"
#include "platform/qt/script/ScriptHelpers.h"
#include "platform/qt/script/ScriptLayout.h"
#include "platform/qt/script/ScriptProperties.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace qtb {

std::unique_ptr<ScriptRunner> ScriptRunner::FromEnvironment(QtBackend& backend) {
  const QString path = qEnvironmentVariable("VUMA_E2E_SCRIPT");
  if (path.isEmpty()) return nullptr;
  return std::make_unique<ScriptRunner>(backend, path);
}

ScriptRunner::ScriptRunner(QtBackend& backend, const QString& path) : backend_(backend) {
  bool ok = false;
  const qint64 deadline = qEnvironmentVariable("VUMA_E2E_DEADLINE").toLongLong(&ok);
  if (ok && deadline > 0) runDeadline_ = deadline * 1000;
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

void ScriptRunner::OutOfTime() {
  const QString raise = qEnvironmentVariable("VUMA_E2E_RAISE");
  Fail(next_ > 0 && next_ <= steps_.size() ? &steps_[next_ - 1] : nullptr,
       "the run's time ran out at this step" + (raise.isEmpty() ? QString() : ": " + raise));
}

void ScriptRunner::Skip(const Step& s, const QString& why) {
  Log(QStringLiteral("E2E %1: %2").arg(s.line).arg(why));
  Schedule(0);
}

void ScriptRunner::Start() {
  if (started_ || finished_) return;
  started_ = true;
  Log(QStringLiteral("E2E start: %1 steps").arg(steps_.size()));
  if (runDeadline_) {
    const qint64 left = runDeadline_ - QDateTime::currentMSecsSinceEpoch();
    QTimer::singleShot(int(std::clamp<qint64>(left, 0, INT_MAX)), this, [this] {
      if (!finished_) OutOfTime();
    });
  }
  Schedule(0);
}

void ScriptRunner::Schedule(int ms) {
  QTimer::singleShot(ms, this, [this] { RunNext(); });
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
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // Every verb has its case here and the switch no default: this library is compiled with
  // -Werror=switch, so a verb without a case does not build.
  switch (s.verb) {
    case Verb::Wait:
      return Schedule(std::max(0, s.ms));
    case Verb::Until:
      // Untimed (a wait for the window manager): the run's time, whose end fails it.
      return Poll(index, s.ms < 0 ? std::numeric_limits<qint64>::max() : now + Slow(s.ms));
    case Verb::Expect:
      return Poll(index, now);
    case Verb::Quit:
      finished_ = true;
      Log(QStringLiteral("E2E OK"));
      return backend_.QuitAll();
    // On the innermost modal window, the keyboard's focus, the machine.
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
      return SetClipboard(s);
    case Verb::Run:
      return RunCommand(s);
    case Verb::Key:
      return KeyToWindow(s);
    // On the target control, found and shown.
    case Verb::Middle:
    case Verb::Drop:
      return EnterText(s, ShownTarget(s));
    case Verb::Wheel:
      return StartWheel(s, ShownTarget(s));
    case Verb::Mouse:
      return ClickWidget(s, ShownTarget(s));
    case Verb::Leave:
      return LeaveControl(s, ShownTarget(s));
    case Verb::Click:
    case Verb::DblClick:
    case Verb::Type:
    case Verb::Pick:
    case Verb::Select:
    case Verb::Slide:
    case Verb::Tab:
      return KindStepOn(s, ShownTarget(s));
    // On the target once its window has settled.
    case Verb::Spoken:
      return ActSettled(index, SettleDeadline(now),
                        [this](const Step& step) { ListSpoken(step, ShownTarget(step)); });
    case Verb::Fits:
      return Measure(index, now, layout::Fits);
    case Verb::Still:
      return Measure(index, now, layout::Still);
    case Verb::Tabs:
      return Measure(index, now, layout::Tabs);
    case Verb::Beside:
    case Verb::Under:
      return Measure(index, now, layout::Placed);
    case Verb::Numbers:
      return Measure(index, now, layout::Numbers);
    case Verb::Names:
      return Measure(index, now, layout::Names);
    case Verb::Reach:
      return Measure(index, now, layout::Reach);
  }
}

// The window manager's answer to a resize is waited for as long as the run's time allows, leaving
// the step the time to measure and say what does not fit.
qint64 ScriptRunner::SettleDeadline(qint64 now) const {
  return runDeadline_ ? std::max(now, runDeadline_ - kMeasureMs) : now + Slow(kSettleMs);
}

// A layout check once the target's window has settled.
void ScriptRunner::Measure(size_t index, qint64 now, LayoutCheck check) {
  ActSettled(index, SettleDeadline(now), [this, check](const Step& s) {
    const QString why = check(backend_, s, *ShownTarget(s));
    if (!why.isEmpty()) Fail(&s, why);
    Schedule(0);
  });
}

void ScriptRunner::ActSettled(size_t index, qint64 deadline,
                              const std::function<void(const Step&)>& act) {
  if (finished_) return;
  const Step& s = steps_[index];
  QString reason;
  TControl* c = Target(s, reason, false);
  QWidget* w = c ? backend_.WidgetOf(*c) : nullptr;
  // Past the deadline the step measures the window as it is, and says what does not fit.
  if (w && !Settled(w->window()) && QDateTime::currentMSecsSinceEpoch() < deadline) {
    QTimer::singleShot(25, this, [this, index, deadline, act] { ActSettled(index, deadline, act); });
    return;
  }
  act(s);
}

void ScriptRunner::Poll(size_t index, qint64 deadline) {
  if (finished_) return;
  const Step& s = steps_[index];
  std::optional<Shown> actual;
  QString why;
  try {
    actual = ReadTarget(backend_, s, why);
  } catch (const StepFails& e) {
    Fail(&s, e.reason);
  }
  if (actual && Holds(s, actual->text)) {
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

TControl* ScriptRunner::ShownTarget(const Step& s) {
  QString reason;
  TControl* c = Target(s, reason, true);
  if (!c) Fail(&s, reason);
  return c;
}

}  // namespace qtb
