/*
 * Runs the program in virtual time: the constructor hands the scheduler this backend's clock and
 * the destructor takes it back, each resetting the scheduler. Every loop repeatedly takes the
 * earliest due event, moves the clock to it and runs it, stopping at a virtual deadline, a
 * predicate, termination or a modal result. Message boxes and file dialogs are recorded and
 * answered from queues instead of a user.
 */
#include "platform/headless/Headless.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

HeadlessBackend::HeadlessBackend() {
  Scheduler::Instance().Reset();
  Scheduler::Instance().SetClock(&clock);
}

HeadlessBackend::~HeadlessBackend() {
  Scheduler::Instance().Reset();
  Scheduler::Instance().SetClock(nullptr);
}

void HeadlessBackend::Step(int64_t dueUs) {
  // Set only moves the clock forward, so an event due in the past runs without rewinding time.
  clock.Set(dueUs);
  Scheduler::Instance().RunOne(dueUs);
}

void HeadlessBackend::RunFor(int64_t ms) {
  Scheduler::LoopGuard loop;
  // For example, RunFor(5) at 1000 µs runs events due up to 6000 µs, then leaves the clock at 6000
  // even when nothing was due.
  int64_t end = clock.NowUs() + ms * 1000;
  int64_t due;
  while (Scheduler::Instance().NextDue(due) && due <= end) Step(due);
  clock.Set(end);
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& pred, int64_t limitMs) {
  Scheduler::LoopGuard loop;
  int64_t end = clock.NowUs() + limitMs * 1000;
  // Checked before any event, so a condition that already holds returns without advancing time.
  if (pred()) return true;
  int64_t due;
  while (Scheduler::Instance().NextDue(due) && due <= end) {
    Step(due);
    if (pred()) return true;
  }
  clock.Set(end);
  return pred();
}

void HeadlessBackend::After(int64_t ms, std::function<void()> step) {
  Scheduler::Instance().Post(clock.NowUs() + ms * 1000, std::move(step));
}

void HeadlessBackend::RunMainLoop() {
  Scheduler::LoopGuard loop;
  int64_t due;
  while (!Application->Terminated() && Scheduler::Instance().NextDue(due)) Step(due);
}

void HeadlessBackend::RunModalLoop(TForm& form) {
  Scheduler::LoopGuard loop;
  int64_t end = clock.NowUs() + ModalLimitMs * 1000;
  while (form.Visible() && form.ModalResult() == mrNone) {
    int64_t due;
    // With nothing scheduled, nothing could close the window, so this throws rather than spinning
    // forever.
    if (!Scheduler::Instance().NextDue(due))
      throw HeadlessStall{"modal window '" + form.Name() + "' waits with nothing scheduled"};
    if (due > end)
      throw HeadlessStall{"modal window '" + form.Name() + "' still open at the time limit"};
    Step(due);
  }
}

void HeadlessBackend::Record(RecordedBox box) {
  boxes.push_back(std::move(box));
  // OnBox gets a copy, so it can show further boxes, which may reallocate `boxes`, without
  // invalidating what it reads.
  RecordedBox copy = boxes.back();
  if (OnBox) OnBox(copy);
  // Events due during the dwell run while the box counts as open.
  if (BoxDwellMs > 0) {
    Scheduler::LoopGuard loop;
    int64_t end = clock.NowUs() + BoxDwellMs * 1000;
    int64_t due;
    while (Scheduler::Instance().NextDue(due) && due <= end) Step(due);
    clock.Set(end);
  }
}

int HeadlessBackend::ShowBox(BoxKind kind, const std::string& caption, const std::string& text) {
  Record(RecordedBox{kind, caption, text, NowMs(), {}});
  return mrOk;
}

bool HeadlessBackend::AskYesNo(const std::string& caption, const std::string& text) {
  Record(RecordedBox{BoxKind::Confirmation, caption, text, NowMs(), {kYesButton, kNoButton}});
  if (yesNoAnswers.empty()) return false;
  const bool yes = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return yes;
}

int HeadlessBackend::AskBox(const std::string& caption, const std::string& text,
                            const std::string& first, const std::string& second) {
  std::vector<std::string> buttons{first};
  // An empty second answer is left out; Cancel always comes last.
  if (!second.empty()) buttons.push_back(second);
  buttons.push_back(kCancelButton);
  Record(RecordedBox{BoxKind::Confirmation, caption, text, NowMs(), std::move(buttons)});
  if (boxAnswers.empty()) throw HeadlessStall{"question with no answer: " + text};
  const int answer = boxAnswers.front();
  boxAnswers.pop_front();
  return answer;
}

bool HeadlessBackend::ExecuteDialog(TCommonDialog& dialog) {
  RecordedDialog rec;
  rec.kind = dialog.Kind();
  auto* file = dynamic_cast<TOpenDialog*>(&dialog);
  if (file) {
    rec.title = file->Title;
    rec.filter = file->Filter;
    rec.defaultExt = file->DefaultExt;
    rec.initialDir = file->InitialDir;
    rec.overwritePrompt = file->OverwritePrompt;
    rec.fileName = file->FileName;
  }
  dialogs.push_back(rec);
  // An empty queue or a nullopt answer cancels; only a file dialog has its FileName replaced.
  if (dialogAnswers.empty()) return false;
  auto answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  if (!answer) return false;
  if (file) file->FileName = *answer;
  return true;
}
