// The yardstick for the connected program's idle cost: the program's own windows on the Qt
// backend, with no serial link, showing what the connected program shows at the moments it shows
// it. It replays a trace recorded by bench_live_trace: when the trace's page comes on show (the
// script selects it, as it does for the program), every recorded state is put on its control at
// its recorded time, through the same scheduler and the same peer widgets, with the controls'
// handlers held back. So it paints the same widgets at the same rates, and does nothing else.
//
// With --link PTY it also runs the floor link (FloorLink below) against the test relay on PTY: the
// least the connected program could cost, painting included.
//
//   bench_idle_reference TRACE [--link PTY]   (VUMA_E2E_SCRIPT selects the page, as for the program)

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../lib/TraceLink.h"
#include "LiveTrace.h"
#include "app/Startup.h"
#include "link/RelayLink.h"
#include "platform/qt/script/QtProgram.h"
#include "platform/ui/Application.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Scheduler.h"

namespace {

struct Replay {
  std::vector<livetrace::Entry> entries;
  std::vector<std::pair<int64_t, livetrace::Prepared>> ready;
  size_t next = 0;
  int64_t startUs = 0;
  double recordedNow = 0, shiftDays = 0;  // the recording's clock when the page came on show
  const int64_t* lagUs = nullptr;         // how far the floor link's writes are behind theirs
  TApplication* app = nullptr;

  // Every control found and every state read once, as the page comes on show; a state equal to
  // the one before it on the same control (or to what the control shows then) only asks for a
  // repaint, as the program's own repeated requests do.
  void Prepare() {
    std::map<std::pair<std::string, std::string>, TControl*> found;
    std::map<TControl*, const livetrace::Fields*> shown;
    ready.reserve(entries.size());  // `shown` points into it
    for (const livetrace::Entry& e : entries) {
      auto [it, fresh] = found.try_emplace({e.form, e.control}, nullptr);
      if (fresh)
        if (TForm* form = livetrace::FormNamed(*app, e.form))
          it->second = livetrace::Find(*form, e.control);
      TControl* c = it->second;
      if (!c) continue;
      auto [last, first] = shown.try_emplace(c, nullptr);
      const bool unchanged = first ? livetrace::State(*c) == e.state : *last->second == e.state;
      ready.emplace_back(e.atUs, livetrace::Prepare(*c, e.state, unchanged, shiftDays));
      last->second = &ready.back().second.state;
    }
    entries.clear();
  }

  // Every entry of one moment in one wake-up, then the next moment is posted.
  void Run() {
    if (next >= ready.size()) return;
    const int64_t at = ready[next].first;
    for (; next < ready.size() && ready[next].first == at; ++next) livetrace::Apply(ready[next].second);
    if (next < ready.size())
      Scheduler::Instance().Post(startUs + ready[next].first + (lagUs ? *lagUs : 0),
                                 [this] { Run(); });
  }
};

// The least a link can cost that keeps the program's cadence (tracelink::Link), on the program's
// scheduler: it wakes only on the 10 ms ticks where it has something to do.
struct FloorLink : tracelink::Link {
  void Start(int64_t replayStartUs) { Look(Link::Start(replayStartUs, Scheduler::Instance().NowUs())); }

  void Look(int64_t atUs) {
    if (atUs < 0) return;
    auto& s = Scheduler::Instance();
    s.Post(s.AlignTick(atUs), [this] { Look(Tick(Scheduler::Instance().NowUs())); });
  }
};

}  // namespace

int main(int argc, char** argv) {
  // As the program runs: its event loop, and the script that selects the page.
  qtb::QtProgram program(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_idle_reference TRACE\n");
    return 2;
  }
  Replay replay;
  FloorLink link;
  std::string page, linkPath;
  for (int k = 2; k + 1 < argc; ++k)
    if (std::string(argv[k]) == "--link") linkPath = argv[k + 1];
  {
    std::ifstream in(argv[1]);
    std::string line;
    livetrace::Entry e;
    while (std::getline(in, line)) {
      if (line.rfind("#\tpage\t", 0) == 0)
        page = line.substr(7);
      else if (tracelink::Request r; tracelink::ParseWrite(line, r)) {
        link.requests.push_back(std::move(r));
      } else if (line.rfind("#\tnow\t", 0) == 0)
        replay.recordedNow = std::strtod(line.c_str() + 6, nullptr);
      else if (!line.empty() && line[0] != '#' && livetrace::Parse(line, e))
        replay.entries.push_back(e);
    }
  }
  if (page.empty() || replay.entries.empty()) {
    std::fprintf(stderr, "bench_idle_reference: no trace in %s\n", argv[1]);
    return 2;
  }
  std::optional<RelayLink> relayLink;
  TApplication app(&program.Backend());
  StartUp(app, relayLink);
  replay.app = &app;
  if (!linkPath.empty()) replay.lagUs = &link.lagUs;
  if (!linkPath.empty() && !link.Open(linkPath)) {
    std::fprintf(stderr, "bench_idle_reference: cannot open %s\n", linkPath.c_str());
    return 2;
  }
  TForm* main = app.MainForm();
  auto* tab = main ? dynamic_cast<TTabSheet*>(livetrace::Find(*main, page)) : nullptr;
  if (!tab) {
    std::fprintf(stderr, "bench_idle_reference: no page %s\n", page.c_str());
    return 2;
  }
  // The replay begins when the page comes on show, as the recording did (at once for the page
  // on show from the start).
  auto begin = [&replay, &link, withLink = !linkPath.empty()] {
    if (replay.startUs) return;
    if (replay.recordedNow) replay.shiftDays = Now() - replay.recordedNow;
    replay.Prepare();
    // On the tick grid, where the program's link ticks and shows what they took in.
    auto& s = Scheduler::Instance();
    replay.startUs = s.AlignTick(s.NowUs());
    s.Post(replay.startUs, [&replay, &link, withLink] {
      replay.Run();
      if (withLink) link.Start(replay.startUs);
    });
  };
  tab->OnShow = [shown = tab->OnShow, begin] {
    if (shown) shown();
    begin();
  };
  if (tab->PageControl() && tab->PageControl()->ActivePage() == tab)
    Scheduler::Instance().Post(Scheduler::Instance().NowUs(), begin);
  app.Run();
  if (!linkPath.empty())
    std::fprintf(stderr,
                 "floor link: %d ticks, %d written, %d answered, %d looks too early, %d timed out\n",
                 link.ticks, link.written, link.answered, link.lateLooks, link.timedOut);
  return 0;
}
