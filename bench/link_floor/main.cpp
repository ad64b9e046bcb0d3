// What the serial link cannot help costing on this machine, measured apart from the program: the
// CPU time its thread spends in the system calls of one exchange with a relay on a
// pseudo-terminal (the request written, the line asked whether the answer is there, the answer
// read), in the question that finds nothing, and in one more wake-up of a Qt event loop like the
// program's (a precise 10 ms timer). The idle benchmark's program differs from its yardstick by
// these, times the rates it runs at, plus its own handling of each answer.
//
//   bench_link_floor [EXCHANGES]      (default 500; each exchange takes two 10 ms ticks)
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

double ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

void SleepUntil(timespec& at, long stepNs) {
  at.tv_nsec += stepNs;
  while (at.tv_nsec >= 1'000'000'000) {
    at.tv_nsec -= 1'000'000'000;
    ++at.tv_sec;
  }
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

struct Figures {
  std::vector<double> v;
  void Add(double x) { v.push_back(x); }
  void Print(const char* what) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    std::printf("%-40s median %6.1f us   mean %6.1f us   (%zu)\n", what, v[v.size() / 2],
                sum / double(v.size()), v.size());
  }
};

void Raw(int fd) {
  termios t{};
  tcgetattr(fd, &t);
  cfmakeraw(&t);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
}

}  // namespace

int main(int argc, char** argv) {
  const int exchanges = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
  int relay = -1, line = -1;
  if (openpty(&relay, &line, nullptr, nullptr, nullptr) != 0) {
    std::perror("openpty");
    return 1;
  }
  Raw(relay);
  Raw(line);
  // The relay: answers every request at once with 40 bytes, as the test relay does with whole answers.
  const pid_t peer = fork();
  if (peer == 0) {
    close(line);
    const std::string answer(40, 'A');
    char buf[256];
    for (;;) {
      const ssize_t n = read(relay, buf, sizeof buf);
      if (n < 0) _exit(0);
      if (n > 0 && write(relay, answer.data(), answer.size()) < 0) _exit(0);
    }
  }
  close(relay);
  fcntl(line, F_SETFL, fcntl(line, F_GETFL) | O_NONBLOCK);

  Figures write_, poll_, read_, empty;
  const std::string request(10, 'R');
  timespec at{};
  clock_gettime(CLOCK_MONOTONIC, &at);
  for (int i = 0; i < exchanges; ++i) {
    SleepUntil(at, 10'000'000);
    double t0 = ThreadCpuUs();
    if (write(line, request.data(), request.size()) != ssize_t(request.size())) return 1;
    write_.Add(ThreadCpuUs() - t0);
    SleepUntil(at, 10'000'000);
    pollfd p{line, POLLIN, 0};
    t0 = ThreadCpuUs();
    const int ready = poll(&p, 1, 0);
    poll_.Add(ThreadCpuUs() - t0);
    if (ready <= 0) continue;
    char buf[4096];
    t0 = ThreadCpuUs();
    while (read(line, buf, sizeof buf) == ssize_t(sizeof buf)) {
    }
    read_.Add(ThreadCpuUs() - t0);
    p = {line, POLLIN, 0};
    t0 = ThreadCpuUs();
    poll(&p, 1, 0);
    empty.Add(ThreadCpuUs() - t0);
  }
  kill(peer, SIGKILL);
  waitpid(peer, nullptr, 0);
  close(line);

  // A wake-up of the program's kind of loop: a shown window, a precise 10 ms timer that does
  // nothing; the thread's CPU time per firing, going to sleep and waking included.
  QApplication app(argc, argv);
  QWidget window;
  window.resize(200, 100);
  window.show();
  Figures wake;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  int fired = -50;  // the first firings, while the window maps, are left out
  double last = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const double now = ThreadCpuUs();
    if (fired++ > 0) wake.Add(now - last);
    last = now;
    if (fired > exchanges) app.quit();
  });
  timer.start(10);
  app.exec();

  std::printf("relay on a pseudo-terminal answering 40 bytes to 10; CPU time of the calling thread\n");
  write_.Print("write a request");
  poll_.Print("poll finding the answer");
  read_.Print("read the answer");
  empty.Print("poll finding nothing");
  wake.Print("one wake-up of a Qt loop (10 ms timer)");
  return 0;
}
