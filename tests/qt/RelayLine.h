#pragma once
// The relay's end of a pseudo-terminal, raw, for the tests of the program's serial line: the
// program opens the other end by its path.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/qt/QtSerial.h"
#include "qt/TestApplication.h"

struct RelayLine {
  int fd = -1;
  int held = -1;  // the program's end, held open as the relay simulator holds it (HoldOtherEnd)
  std::string path;

  enum Hold { LeaveOtherEnd, HoldOtherEnd };
  // Held, the line (and what the program's end has taken in) lasts between the program's users.
  explicit RelayLine(Hold hold = LeaveOtherEnd) {
    fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0) return;
    path = ptsname(fd);
    if (hold == HoldOtherEnd) held = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    for (int end : {fd, held}) {
      termios t{};
      if (end < 0 || tcgetattr(end, &t) != 0) continue;
      cfmakeraw(&t);
      tcsetattr(end, TCSANOW, &t);
    }
  }
  ~RelayLine() {
    for (int end : {held, fd})
      if (end >= 0) close(end);
  }
  bool Ready() const { return !path.empty(); }

  // The program's serial line on the other end, as the program opens it.
  std::unique_ptr<SerialDevice> OpenProgramEnd() const {
    TestApplication();
    return qtb::QtSerialFactory()(path);
  }

  // Bytes waiting in the relay's own receive buffer.
  int Taken() const { return Count(fd); }
  // Bytes the program's end has taken in and nobody has read yet (HoldOtherEnd).
  int Waiting() const { return Count(held); }

  // Everything the relay reads from now on, until the line is quiet for `quietMs` or gone.
  std::string ReadAll(int quietMs = 200) const {
    std::string got;
    char buf[4096];
    for (;;) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, quietMs) <= 0) return got;
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) return got;  // EIO: the program's end is closed and nothing is left
      got.append(buf, static_cast<size_t>(n));
    }
  }

 private:
  static int Count(int end) {
    int n = 0;
    ioctl(end, FIONREAD, &n);
    return n;
  }
};
