// The program's serial line on a pseudo-terminal whose far end, the relay, has stopped reading:
// when the port is closed, what the line still held is dropped, so the relay, reading again,
// finds nothing but what it had already taken in (no head of a message whose end never came).
#include <gtest/gtest.h>

#include <string>

#include "qt/RelayLine.h"

TEST(QtSerialClose, WhatTheLineStillHeldNeverReachesTheRelay) {
  RelayLine relay;
  ASSERT_TRUE(relay.Ready()) << "no pseudo-terminal";
  auto device = relay.OpenProgramEnd();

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
