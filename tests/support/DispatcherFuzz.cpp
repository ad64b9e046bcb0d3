#include "support/DispatcherFuzz.h"

#include <stdexcept>
#include <string>

#include "model/RequestFlags.h"
#include "support/Answers.h"
#include "support/LinkWorld.h"
#include "support/RelayRevision.h"
#include "wire/Requests.h"

void FuzzDispatcherOnce(const uint8_t* data, size_t size) {
  if (size < 2) return;
  const uint8_t mode = data[0];
  const size_t split = data[1];
  std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  LinkWorld w(false);
  TForm1& f1 = w.f1();
  RelayLink& f2 = w.f2();
  f1.EventFileWriteLn = [mode](const std::string&) {
    if (mode & 0x80) throw std::runtime_error("disk full");
  };
  f1.EventFileClose = [](bool) { return std::string(); };
  w.Connect();

  for (int head = 0; head <= wire::kRequestCount; ++head) {
    // Read flags, write flags or both, so that copying and echo checks run too.
    for (const transfers::RequestFlags& m : transfers::kRequestFlags) {
      bool isWrite = wire::Request(m.Code)->Kind != wire::MessageKind::Fixed;
      f1.Relay.*(m.Request) = isWrite ? (mode & 0x02) : (mode & 0x01);
    }
    f1.Relay.QuickEventViewFlag = mode & 0x04;
    f1.Relay.EventMassUploadAct = mode & 0x08;
    f1.Relay.EventCntr = static_cast<uint16_t>(1200 + (mode & 0x0F) * 13);
    SetRelayRevision(f1, mode & 0x10 ? "Rev 4e" : "Rev 3b");
    f1.PageControl1.SetActivePage(mode & 0x20   ? &f1.tsStatistics
                                  : mode & 0x40 ? &f1.tsRealTimeClock
                                                : &f1.tsActual);

    // Nothing waits but the head, whose message is out, so that a write's echo is looked at too:
    // the link starts afresh, and the live values poll that queues is answered.
    f2.StartAfresh();
    w.drive.Next();
    w.drive.Send(kActual);
    if (head) f2.QueueRequest(static_cast<uint8_t>(head));
    w.drive.Next();
    // The bytes from the line in two arrivals; then the next tick builds what the parsers left in
    // the send columns, which must build or be refused, never crash.
    size_t cut = split < bytes.size() ? split : bytes.size();
    w.drive.Send(bytes.substr(0, cut));
    w.drive.Send(bytes.substr(cut));
    w.drive.Tick();
  }
  w.hb.RunFor(1);  // boxes the dispatcher posted
}
