#include "platform/headless/MemorySerial.h"

#include <algorithm>
#include <memory>

#include "platform/ui/Application.h"

class InMemoryDevice : public SerialDevice {
 public:
  explicit InMemoryDevice(InMemorySerialLine& line) : line_(line) {
    line_.device_ = this;
    if (line_.TakenInOnTicks)
      drainId_ = Scheduler::Instance().AddInputDrain([this](int64_t dueUs) { Look(dueUs); });
  }
  ~InMemoryDevice() override {
    *alive_ = false;
    Scheduler::Instance().RemoveInputDrain(drainId_);
    if (line_.device_ == this) line_.device_ = nullptr;
  }
  void Write(const std::string& bytes) override {
    if (line_.FailWrites) throw EComPort("Error writing to the com port");
    line_.written.push_back(bytes);
    if (line_.QueuedWrites || line_.HiddenWireTime) return Queue(bytes);
    if (line_.ApplyWireTime) line_.clock_.Skip(WireTimeUs(bytes.size()));
    if (line_.peer_) line_.peer_->Receive(bytes);
  }
  bool Sending() const override { return WireTimeLeftUs() > 0; }
  int64_t WireTimeLeftUs() const override {
    return line_.QueuedWrites ? std::max<int64_t>(0, line_.outFreeUs_ - line_.clock_.NowUs()) : 0;
  }
  void Close() override {
    if (line_.device_ == this) line_.device_ = nullptr;
    if (line_.FailClose) throw EComPort("Error closing the com port");
  }
  // An arrival, in a handler of its own.
  void Deliver(const std::string& bytes) {
    held_ += bytes;
    if (line_.TakenInOnTicks && LooksOnTick && LooksOnTick()) return;
    if (line_.TakenInOnTicks) ++line_.wakes;
    std::string all;
    all.swap(held_);
    if (OnBytes) OnBytes(all);
  }

 private:
  // The drain: what was held is handed on through the dispatch point, unless the tick comes
  // before anything on the line can be of use.
  void Look(int64_t dueUs) {
    if (InputDueUs && dueUs < InputDueUs()) return;
    if (line_.OnLook) line_.OnLook(dueUs, !held_.empty());
    if (held_.empty()) return;
    std::string bytes;
    bytes.swap(held_);
    TApplication::Dispatch([this, bytes] {
      if (OnBytes) OnBytes(bytes);
    });
  }

  // The port's output queue: the message leaves after what is queued before it.
  void Queue(const std::string& bytes) {
    const int64_t start = std::max(line_.clock_.NowUs(), line_.outFreeUs_);
    line_.outFreeUs_ = start + WireTimeUs(bytes.size());
    Scheduler::Instance().Post(line_.outFreeUs_, [this, alive = alive_, bytes] {
      if (*alive && line_.peer_) line_.peer_->Receive(bytes);
    });
  }

  InMemorySerialLine& line_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::string held_;
  uint64_t drainId_ = 0;
};

SerialDeviceFactory InMemorySerialLine::Factory(std::vector<std::string> ports) {
  return [this, ports](const std::string& port) -> std::unique_ptr<SerialDevice> {
    if (std::find(ports.begin(), ports.end(), port) == ports.end())
      throw EComPort("Unable to open com port");
    ++opens;
    return std::make_unique<InMemoryDevice>(*this);
  };
}

void InMemorySerialLine::Send(const std::string& bytes, int64_t delayUs) {
  int64_t start = std::max(clock_.NowUs() + delayUs, lineFreeUs_);
  int64_t arrive = start + WireTimeUs(bytes.size());
  lineFreeUs_ = arrive;
  InMemoryDevice* target = device_;
  Scheduler::Instance().Post(arrive, [this, target, bytes] {
    // Bytes for a device that has since been closed are lost, as on a real line.
    if (!target || device_ != target) return;
    ++arrivals;
    target->Deliver(bytes);
    if (OnArrived) OnArrived();
  });
}
