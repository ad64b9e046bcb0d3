// The exchanges of a bench_live_trace recording, kept with a relay on a pseudo-terminal: the least
// a link can do that keeps the program's cadence. The requests the program wrote while the trace
// was recorded go on the 10 ms grid, each once the answer before it has come; the answer is looked
// for on the first tick at which it can be whole (again on each tick after until it is, up to the
// 200 ms time-out) and taken by its length, unparsed, with a plain read that does not ask first
// whether there is something to read. Plain system calls only: the caller's timer (the program's
// scheduler for the floor, a plain Qt timer for the plain reference) calls Tick when it says.
#pragma once

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace tracelink {

struct Request {
  int64_t atUs = 0;
  size_t answer = 0;
  std::string bytes;
};

// A trace's "#\twrite\tAT_US\tANSWER_LENGTH\tHEX" line; false for any other.
inline bool ParseWrite(const std::string& line, Request& r) {
  if (line.rfind("#\twrite\t", 0) != 0) return false;
  std::istringstream f(line.substr(8));
  std::string hex;
  r = Request{};
  f >> r.atUs >> r.answer >> hex;
  for (size_t k = 0; k + 1 < hex.size(); k += 2)
    r.bytes += char(std::stoi(hex.substr(k, 2), nullptr, 16));
  return true;
}

// At 19200 baud, ten bits a character.
inline int64_t WireUs(size_t bytes) { return int64_t(bytes) * 10 * 1'000'000 / 19200; }

class Link {
 public:
  static constexpr int64_t kTickUs = 10'000;

  std::vector<Request> requests;
  // A tick that comes late (the machine busy) puts every later exchange that much later, as it
  // does the program's; a replay shows what the answers change that much later too.
  int64_t lagUs = 0;
  int written = 0, answered = 0, lateLooks = 0, timedOut = 0, ticks = 0;  // printed at the end

  bool Open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return false;
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return false;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, B19200);
    ::cfsetospeed(&tio, B19200);
    return ::tcsetattr(fd_, TCSANOW, &tio) == 0;
  }

  // Request times count from startUs, on the grid; those already due at nowUs are passed over.
  // Returns when to look first, or -1 when nothing is left.
  int64_t Start(int64_t startUs, int64_t nowUs) {
    startUs_ = startUs;
    for (Request& r : requests) r.atUs = r.atUs / kTickUs * kTickUs;
    while (next_ < requests.size() && startUs_ + requests[next_].atUs <= nowUs) ++next_;
    return next_ < requests.size() ? startUs_ + requests[next_].atUs : -1;
  }

  // One look at nowUs: the awaited answer read, the next request written if it is due and the
  // link free. Returns when to look next (the caller puts it on its grid), or -1 when done.
  int64_t Tick(int64_t nowUs) {
    ++ticks;
    if (awaiting_) {
      char buf[512];
      for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) have_ += size_t(n);
        if (n < ssize_t(sizeof buf)) break;
      }
      if (have_ >= expect_) {
        awaiting_ = false;
        ++answered;
      } else if (nowUs - writtenUs_ >= 200'000) {
        awaiting_ = false;
        ++timedOut;
      } else {
        ++lateLooks;
      }
    }
    if (!awaiting_ && next_ < requests.size() && startUs_ + requests[next_].atUs + lagUs <= nowUs) {
      const Request& r = requests[next_++];
      if (::write(fd_, r.bytes.data(), r.bytes.size()) < 0) return -1;
      lagUs = std::max<int64_t>(0, (nowUs - startUs_) / kTickUs * kTickUs - r.atUs);
      writtenUs_ = nowUs;
      ++written;
      have_ = 0;
      expect_ = r.answer;
      awaiting_ = expect_ > 0;
      dueUs_ = nowUs + WireUs(expect_);
    }
    if (awaiting_) return std::max(dueUs_, nowUs + 1);
    if (next_ < requests.size()) return std::max(startUs_ + requests[next_].atUs + lagUs, nowUs + 1);
    return -1;
  }

 private:
  size_t next_ = 0;
  int fd_ = -1;
  int64_t startUs_ = 0, writtenUs_ = 0, dueUs_ = 0;
  size_t have_ = 0, expect_ = 0;
  bool awaiting_ = false;
};

}  // namespace tracelink
