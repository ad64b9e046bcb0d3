// The program's heap over a long connected run, on the virtual clock: the program as start-up
// creates it on the headless backend, connected to the test relay, every channel group of the
// Recorder ticked, then the next page of the main window (as Ctrl+Tab chooses it) every PAGE_S
// seconds. Once a virtual minute it prints the bytes malloc has handed out and not had back
// (mallinfo2's uordblks: what the program holds, apart from how malloc keeps its free blocks),
// what malloc holds from the system, and the points held by the recorder's ring and the Actual
// page's trend, and how many requests the link wrote in the minute. No Qt: what grows here grows in the program's own code.
//
//   bench_memory_headless [MINUTES] [PAGE_S]      (defaults: 120 30)
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "../lib/ConnectedShell.h"
#include "LiveTrace.h"
#include "pages/ActualPage.h"
#include "pages/RecorderPage.h"

namespace {

size_t PointsHeld(const TiPlot& plot) {
  size_t n = 0;
  for (int i = 0; i < plot.ChannelCount(); ++i) n += plot.GetChannel(i).Points.size();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const int minutes = argc > 1 ? std::atoi(argv[1]) : 120;
  const int pageS = argc > 2 ? std::atoi(argv[2]) : 30;
  if (minutes <= 0 || pageS <= 0) {
    std::fprintf(stderr, "usage: bench_memory_headless [MINUTES] [PAGE_S]\n");
    return 2;
  }
  ConnectedShell shell;
  ShellWorld& w = shell.w;
  TForm1& f = w.f1();
  f.PageControl1.UserSelectTab(&f.tsRecorder);
  for (const std::string& g : livetrace::RecorderGroups())
    if (auto* box = dynamic_cast<TCheckBox*>(livetrace::Find(f, "cb_Rec" + g + "Vis")))
      box->UserClick();

  std::printf("Virtual clock, test relay at 19200 baud; the next page every %d s\n", pageS);
  std::printf("%6s %12s %12s %10s %8s %8s %s\n", "min", "held KiB", "arena KiB", "ring pts",
              "trend", "requests", "page");
  size_t requests = 0;
  auto report = [&](int minute) {
    const struct mallinfo2 m = mallinfo2();
    std::printf("%6d %12.1f %12.1f %10zu %8zu %8zu %s\n", minute, m.uordblks / 1024.0,
                (m.arena + m.hblkhd) / 1024.0, PointsHeld(f.RecorderPage().iPlot1),
                PointsHeld(f.ActualPage().iPlot2), requests,
                f.PageControl1.ActivePage()->Name().c_str());
    std::fflush(stdout);
    requests = 0;
  };
  report(0);
  for (int s = 1; s <= minutes * 60; ++s) {
    w.hb.RunFor(1000);
    w.relay->Model.Tick(1);  // the relay's clock, as relay-sim's
    // The test line and relay log every message for the tests; that is not the program's memory.
    requests += w.line.written.size();
    w.line.written.clear();
    w.relay->Model.Messages.clear();
    if (s % pageS == 0) f.PageControl1.UserSelectNextPage(true);
    if (s % 60 == 0) report(s / 60);
  }
  return 0;
}
