// The program's serial line on a pseudo-terminal whose far end, the relay, has stopped reading:
// when the port is closed, what the line still held is dropped, so the relay, reading again,
// finds nothing but what it had already taken in (no head of a message whose end never came).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/qt/QtSerial.h"
#include "qt/TestApplication.h"

namespace {

// The relay's end of a pseudo-terminal, raw; the program opens the other end by its path.
struct RelayEnd {
  int fd = -1;
  std::string path;
  RelayEnd() {
    fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0) return;
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    path = ptsname(fd);
  }
  ~RelayEnd() {
    if (fd >= 0) close(fd);
  }
  // Bytes waiting in the relay's own receive buffer.
  int Taken() const {
    int n = 0;
    ioctl(fd, FIONREAD, &n);
    return n;
  }
  // Everything it reads from now on, until the line is empty or gone.
  std::string ReadAll() const {
    std::string got;
    char buf[4096];
    for (;;) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) return got;
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) return got;  // EIO: the program's end is closed and nothing is left
      got.append(buf, static_cast<size_t>(n));
    }
  }
};

}  // namespace

TEST(QtSerialClose, WhatTheLineStillHeldNeverReachesTheRelay) {
  TestApplication();

  RelayEnd relay;
  ASSERT_GE(relay.fd, 0) << "no pseudo-terminal";
  auto device = qtb::QtSerialFactory()(relay.path);
  ASSERT_TRUE(device);

  // Messages of 164 characters while the relay reads nothing, until the line takes no more: the
  // relay's receive buffer is full, the line's own too, and the rest of the last message waits
  // in the program. (The line moves bytes on to the relay's buffer in its own time, so it is
  // full only once a pause has given it no more room.)
  const std::string message = "*W" + std::string(161, '5') + "#";
  int written = 0, takenBefore = -1;
  while (written < 1000) {
    while (!device->Sending() && written < 1000) {
      device->Write(message);
      ++written;
    }
    usleep(100'000);
    if (relay.Taken() == takenBefore && device->Sending()) break;
    takenBefore = relay.Taken();
    device->Write(message);
    ++written;
  }
  ASSERT_TRUE(device->Sending()) << "the line took " << written << " messages";

  device->Close();
  const int taken = relay.Taken();
  const std::string later = relay.ReadAll();
  EXPECT_EQ(later.size(), static_cast<size_t>(taken))
      << "of " << written << " messages written, " << later.size() / message.size()
      << " and " << later.size() % message.size() << " characters of another reached the relay";
}
