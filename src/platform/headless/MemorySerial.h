#pragma once
// An in-memory serial line between the program and a test peer, with wire time at 19200 baud
// (10 bits a byte) applied in virtual time.
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "platform/serial/Serial.h"

class SerialPeer {
 public:
  virtual ~SerialPeer() = default;
  // What the program wrote, received once its last byte is on the line.
  virtual void Receive(const std::string& bytes) = 0;
};

// seam: the tests connect the program to their relay through it.
class InMemorySerialLine {
 public:
  explicit InMemorySerialLine(VirtualClock& clock) : clock_(clock) {}
  // The program's side: opening one of `ports` connects to this line; others fail to open.
  SerialDeviceFactory Factory(std::vector<std::string> ports = {"COM1"});
  void SetPeer(SerialPeer* peer) { peer_ = peer; }
  bool IsOpen() const { return device_ != nullptr; }
  // Bytes from the peer: they start `delayUs` from now (or when the line is free) and arrive whole
  // after their wire time. Call several times to split an answer across arrivals.
  void Send(const std::string& bytes, int64_t delayUs = 0);

  bool FailWrites = false;
  bool FailClose = false;
  // A draining write advances the virtual clock by its wire time.
  bool ApplyWireTime = true;
  // Writes return at once, as on a real port: the bytes queue in the port and leave at 19200
  // baud one message after the other; the device reports them as still on the line (Sending,
  // WireTimeLeftUs) until the last has left, and the peer receives each message then. Takes the
  // place of ApplyWireTime.
  bool QueuedWrites = false;
  // Writes return at once and the device tells nothing of the line, as a pseudo-terminal or an
  // adapter that buffers: the peer still receives each message after its wire time, one after
  // the other. Takes the place of ApplyWireTime.
  bool HiddenWireTime = false;
  // Arrivals are taken in as the program's own line takes them: right before a timer tick (the
  // scheduler's input drain), and as they come only while the device's LooksOnTick is false.
  // Set before the port opens.
  bool TakenInOnTicks = false;
  // With TakenInOnTicks: arrivals handed on as they came, each a wake-up of the program by its
  // line on Qt.
  int wakes = 0;
  // With TakenInOnTicks: each look at the line before a tick (the tick's due time), and whether it
  // found bytes.
  std::function<void(int64_t dueUs, bool found)> OnLook;
  std::vector<std::string> written;
  int opens = 0;
  // Arrivals from the peer that reached an open device (each Send, or piece of one, once whole),
  // and what is told after each has been handed to the device.
  int arrivals = 0;
  std::function<void()> OnArrived;

 private:
  friend class InMemoryDevice;
  VirtualClock& clock_;
  SerialPeer* peer_ = nullptr;
  class InMemoryDevice* device_ = nullptr;
  int64_t lineFreeUs_ = 0;
  int64_t outFreeUs_ = 0;  // when the last queued byte has left (QueuedWrites)
};
