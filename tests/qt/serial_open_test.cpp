// Opening the program's serial line on a pseudo-terminal: the port is the program's alone while it
// is open, and what the line held from before is not read as the new relay's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "qt/RelayLine.h"

namespace {

// What opening the port says when it cannot be opened ("" when it opens).
std::string OpenError(const RelayLine& line) {
  try {
    line.OpenProgramEnd();
  } catch (const EComPort& e) {
    return e.Message();
  }
  return "";
}

// Sends bytes from the relay and waits until the program's end of the line holds them.
void SendToHeldLine(const RelayLine& line, const std::string& bytes, int before) {
  ASSERT_EQ(write(line.fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  const int after = before + static_cast<int>(bytes.size());
  for (int i = 0; i < 100 && line.Waiting() < after; ++i) usleep(10'000);
  ASSERT_EQ(line.Waiting(), after);
}

}  // namespace

// A second opener of a port the program holds, whoever runs it (the test runs as root in CI, which
// a terminal's exclusive mode does not stop), is refused and says so; the first keeps its link.
// Once the first has closed it, the port opens again.
TEST(QtSerialOpen, ASecondOpenerIsRefusedWhileThePortIsHeld) {
  RelayLine line(RelayLine::HoldOtherEnd);
  ASSERT_TRUE(line.Ready()) << "no pseudo-terminal";
  auto first = line.OpenProgramEnd();

  EXPECT_EQ(OpenError(line), "Unable to open com port " + line.path + " (in use)");
  // The refused opener left the first one's line as it was: still raw, still carrying its writes.
  first->Write("*?A#");
  EXPECT_EQ(line.ReadAll(500), "*?A#");

  first->Close();
  first.reset();
  EXPECT_EQ(OpenError(line), "");
}

// Bytes the line took in while the program's port was closed (the last of an answer that came
// after the link was dropped) are gone once the port is open again; what comes after stays.
TEST(QtSerialOpen, WhatTheLineHeldBeforeOpeningIsDiscarded) {
  RelayLine line(RelayLine::HoldOtherEnd);
  ASSERT_TRUE(line.Ready()) << "no pseudo-terminal";
  line.OpenProgramEnd()->Close();
  SendToHeldLine(line, "*A?%&/#*A?%&/#", 0);

  auto device = line.OpenProgramEnd();
  EXPECT_EQ(line.Waiting(), 0);
  SendToHeldLine(line, "*a#", line.Waiting());
  device->Close();
}
