#pragma once
// The test relay on the in-memory serial line: the relay model answering at 19200 baud in virtual
// time, with the delivery faults of its misbehaviour applied (silence, late answers, answers split
// across two arrivals, garbage before an answer, a line cut).
#include "platform/headless/MemorySerial.h"
#include "support/RelayModel.h"

class TestRelay : public SerialPeer {
 public:
  explicit TestRelay(InMemorySerialLine& line);
  ~TestRelay() override;

  void Receive(const std::string& bytes) override {
    Model.Feed(bytes);
    // A cut line: what the program writes from now on fails, as on a port whose cable is gone.
    if (Model.LineCut) line_.FailWrites = true;
  }

  RelayModel Model;
  Misbehaviour& Misbehave() { return Model.Misbehave; }

  // Time the relay takes before it starts an answer.
  int64_t TurnaroundUs = 1000;
  // Pause between the two pieces of a split answer.
  int64_t SplitGapUs = 3000;

 private:
  void Deliver(const std::string& answer);
  InMemorySerialLine& line_;
};
