// Records what the connected program shows on one page of the main window: the program as start-up
// creates it, connected to the test relay on the virtual clock (the full read first), then the page
// on show for SECONDS. Prints a trace (LiveTrace.h): first every control of the main window as the
// full read left it, then each change, at the virtual time it was made.
//
//   bench_live_trace PAGE SECONDS      (PAGE: actual, settings, spectrum, recorder, ...)
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "../lib/ConnectedShell.h"
#include "LiveTrace.h"
#include "platform/rtl/SysUtils.h"
#include "support/ShellWorld.h"
#include "platform/ui/Scheduler.h"
#include "wire/Requests.h"

namespace {

// Notes every control that told the backend it changed.
struct Changes : ControlObserver {
  std::set<TControl*> changed;
  void ControlChanged(TControl& c) override { changed.insert(&c); }
  void ControlDestroyed(TControl& c) override { changed.erase(&c); }
};

void Print(int64_t atUs, TControl& c) {
  livetrace::Entry e{atUs, c.Form() ? c.Form()->Name() : c.Name(), c.Name(), livetrace::State(c)};
  std::puts(livetrace::Line(e).c_str());
}

void All(TControl& c) {
  for (TControl* child : c.Children()) {
    if (!child) continue;
    if (child->Kind() != ControlKind::TabSheet && child->Kind() != ControlKind::PageControl)
      Print(0, *child);
    All(*child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_live_trace PAGE SECONDS\n");
    return 2;
  }
  std::string page = argv[1];
  const int seconds = std::atoi(argv[2]);
  // The program's clock runs on the virtual clock, so the trace's points lie as far apart as the
  // program's do; the replay moves them onto its own clock.
  ConnectedShell shell;
  ShellWorld& w = shell.w;
  TForm1& f = w.f1();
  page[0] = char(std::toupper(static_cast<unsigned char>(page[0])));
  auto* tab = dynamic_cast<TTabSheet*>(livetrace::Find(f, "ts" + page));
  if (!tab || !tab->PageControl() || !tab->TabVisible()) {
    std::fprintf(stderr, "no page ts%s on show in this build\n", page.c_str());
    return 1;
  }
  Changes changes;
  TControl::SetObserver(&changes);
  tab->PageControl()->UserSelectTab(tab);
  if (page == "Recorder")
    for (const std::string& g : livetrace::RecorderGroups())
      if (auto* box = dynamic_cast<TCheckBox*>(livetrace::Find(f, "cb_Rec" + g + "Vis")))
        box->UserClick();
  // Times count from the first tick of the grid after the page came on show; the replay starts
  // on a tick of its own grid.
  // A write that waits for the wire moves the virtual clock on, so each step runs up to its own
  // time rather than for a span.
  auto runTo = [&w](int64_t us) {
    const int64_t ms = (us - w.hb.clock.NowUs() + 999) / 1000;
    if (ms > 0) w.hb.RunFor(ms);
  };
  const int64_t shownUs = Scheduler::Instance().AlignTick(w.hb.clock.NowUs());
  runTo(shownUs);
  std::printf("#\tpage\t%s\n", tab->Name().c_str());
  std::printf("#\tnow\t%s\n", livetrace::Num(Now()).c_str());
  All(f);
  changes.changed.clear();
  // The relay's clock runs on, a second at a time, as relay-sim's does. Every request the link
  // writes is noted with its tick (the millisecond it was written in) and the length of its
  // answer, for the floor link (bench_idle_reference --link).
  constexpr int64_t kStepMs = 10;
  size_t written = w.line.written.size();
  for (int64_t t = kStepMs; t <= seconds * 1000LL; t += kStepMs) {
    for (int64_t ms = t - kStepMs + 1; ms <= t; ++ms) {
      runTo(shownUs + ms * 1000);
      for (; written < w.line.written.size(); ++written) {
        const wire::RequestInfo* r = wire::Request(RequestOfMessage(w.line.written[written]));
        std::printf("#\twrite\t%lld\t%d\t", static_cast<long long>(ms * 1000),
                    r ? r->AnswerLength() : 0);
        for (unsigned char b : w.line.written[written]) std::printf("%02x", b);
        std::printf("\n");
      }
    }
    if (t % 1000 == 0) w.relay->Model.Tick(1);
    for (TControl* c : changes.changed)
      if (c->Form() == &f) Print(t * 1000, *c);
    changes.changed.clear();
  }
  TControl::SetObserver(nullptr);
  return 0;
}
