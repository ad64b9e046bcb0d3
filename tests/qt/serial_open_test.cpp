// Opening the program's serial line on a pseudo-terminal: the port is the program's alone while it
// is open, and what the line held from before is not read as the new relay's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/qt/QtSerial.h"
#include "qt/TestApplication.h"

namespace {

// The relay's end of a pseudo-terminal, raw, with the other end held open as the relay simulator
// holds it, so that the line (and what it has taken in) lasts between the program's users.
struct HeldLine {
  int relay = -1, held = -1;
  std::string path;
  HeldLine() {
    relay = posix_openpt(O_RDWR | O_NOCTTY);
    if (relay < 0 || grantpt(relay) != 0 || unlockpt(relay) != 0) return;
    path = ptsname(relay);
    held = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    for (int fd : {relay, held}) {
      termios t{};
      tcgetattr(fd, &t);
      cfmakeraw(&t);
      tcsetattr(fd, TCSANOW, &t);
    }
  }
  ~HeldLine() {
    for (int fd : {held, relay})
      if (fd >= 0) close(fd);
  }
  // Bytes the program's end has taken in and nobody has read yet.
  int Waiting() const {
    int n = 0;
    ioctl(held, FIONREAD, &n);
    return n;
  }
  // Sends bytes from the relay and waits until the line holds them (or a second has passed).
  void Send(const std::string& bytes) {
    ASSERT_EQ(write(relay, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    for (int i = 0; i < 100 && Waiting() < static_cast<int>(bytes.size()); ++i) usleep(10'000);
    ASSERT_EQ(Waiting(), static_cast<int>(bytes.size()));
  }
  // What the relay reads within half a second.
  std::string Read() const {
    std::string got;
    char buf[256];
    pollfd p{relay, POLLIN, 0};
    while (poll(&p, 1, 500) > 0) {
      const ssize_t n = read(relay, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }
};

std::string OpenError(const std::string& port) {
  try {
    qtb::QtSerialFactory()(port);
  } catch (const EComPort& e) {
    return e.Message();
  }
  return "";
}

}  // namespace

// A second opener of a port the program holds, whoever runs it (the test runs as root in CI, which
// a terminal's exclusive mode does not stop), is refused and says so; the first keeps its link.
// Once the first has closed it, the port opens again.
TEST(QtSerialOpen, ASecondOpenerIsRefusedWhileThePortIsHeld) {
  TestApplication();
  HeldLine line;
  ASSERT_GE(line.held, 0) << "no pseudo-terminal";
  auto first = qtb::QtSerialFactory()(line.path);
  ASSERT_TRUE(first);

  EXPECT_EQ(OpenError(line.path), "Unable to open com port " + line.path + " (in use)");
  // The refused opener left the first one's line as it was: still raw, still carrying its writes.
  first->Write("*?A#");
  EXPECT_EQ(line.Read(), "*?A#");

  first->Close();
  first.reset();
  EXPECT_EQ(OpenError(line.path), "");
}

// Bytes the line took in while the program's port was closed (the last of an answer that came
// after the link was dropped) are gone once the port is open again.
TEST(QtSerialOpen, WhatTheLineHeldBeforeOpeningIsDiscarded) {
  TestApplication();
  HeldLine line;
  ASSERT_GE(line.held, 0) << "no pseudo-terminal";
  auto device = qtb::QtSerialFactory()(line.path);
  device->Close();
  device.reset();
  line.Send("*A?%&/#*A?%&/#");

  device = qtb::QtSerialFactory()(line.path);
  EXPECT_EQ(line.Waiting(), 0);
  // What comes once it is open is the new relay's and stays.
  line.Send("*a#");
  device->Close();
}
