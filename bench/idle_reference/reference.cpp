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
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LiveTrace.h"
#include "app/Startup.h"
#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/rtl/SysUtils.h"
#include "platform/serial/Serial.h"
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

// The least a link can cost that keeps the program's cadence: the requests the program wrote
// while the trace was recorded, each put in the queue at its recorded time, written on the first
// 10 ms tick that finds the link free, the answer looked for on the first tick at which it can be
// whole (again on each tick after until it is, up to the 200 ms time-out) and taken by its length,
// unparsed. It wakes only on the ticks where it has something to do, and reads without asking
// first whether there is something to read.
struct FloorLink {
  struct Request {
    int64_t atUs = 0;
    size_t answer = 0;
    std::string bytes;
  };
  std::vector<Request> requests;
  size_t next = 0;
  int fd = -1;
  int64_t startUs = 0, writtenUs = 0, dueUs = 0;
  // A tick that comes late (the machine busy) puts every later exchange that much later, as it
  // does the program's; what the answers change is shown that much later too (Replay::lagUs).
  int64_t lagUs = 0;
  size_t have = 0, expect = 0;
  bool awaiting = false;
  int written = 0, answered = 0, lateLooks = 0, timedOut = 0, ticks = 0;  // printed at the end

  bool Open(const std::string& path) {
    fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return false;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, B19200);
    ::cfsetospeed(&tio, B19200);
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
  }

  // Requests go on the ticks they were written on, counted from the replay's start, so the floor
  // writes on the tick where the replay shows what the answer before it changed, as the program
  // does. The link is busy from one answer to the next request, so a write that comes late
  // would leave every later one late: it begins with the first request still ahead once the
  // replay has put the page's first state on show (which takes a few ticks).
  static constexpr int64_t kTickUs = 10'000;
  void Start(int64_t replayStartUs) {
    constexpr int64_t kStepUs = kTickUs;
    startUs = replayStartUs;
    const int64_t now = Scheduler::Instance().NowUs();
    for (Request& r : requests) r.atUs = r.atUs / kStepUs * kStepUs;
    while (next < requests.size() && startUs + requests[next].atUs <= now) ++next;
    if (next < requests.size()) Look(startUs + requests[next].atUs);
  }

  void Look(int64_t atUs) {
    auto& s = Scheduler::Instance();
    s.Post(s.AlignTick(atUs), [this] { Tick(); });
  }

  void Tick() {
    const int64_t now = Scheduler::Instance().NowUs();
    ++ticks;
    if (awaiting) {
      char buf[512];
      for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) have += size_t(n);
        if (n < ssize_t(sizeof buf)) break;
      }
      if (have >= expect) {
        awaiting = false;
        ++answered;
      } else if (now - writtenUs >= 200'000) {
        awaiting = false;
        ++timedOut;
      } else {
        ++lateLooks;
      }
    }
    if (!awaiting && next < requests.size() && startUs + requests[next].atUs + lagUs <= now) {
      const Request& r = requests[next++];
      if (::write(fd, r.bytes.data(), r.bytes.size()) < 0) return;
      lagUs = std::max<int64_t>(0, now / kTickUs * kTickUs - startUs - r.atUs);
      writtenUs = now;
      ++written;
      have = 0;
      expect = r.answer;
      awaiting = expect > 0;
      dueUs = now + WireTimeUs(expect);
    }
    if (awaiting)
      Look(std::max(dueUs, now + 1));
    else if (next < requests.size())
      Look(std::max(startUs + requests[next].atUs + lagUs, now + 1));
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  QApplication qapp(argc, argv);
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
      else if (line.rfind("#\twrite\t", 0) == 0) {
        // "#\twrite\tAT_US\tANSWER_LENGTH\tHEX"
        std::istringstream f(line.substr(8));
        FloorLink::Request r;
        std::string hex;
        f >> r.atUs >> r.answer >> hex;
        for (size_t k = 0; k + 1 < hex.size(); k += 2)
          r.bytes += char(std::stoi(hex.substr(k, 2), nullptr, 16));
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
  QtBackend backend;
  TApplication app(&backend);
  StartUp(app);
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
