#pragma once
// The link on its own: the relay link and the variable table on the headless backend, filling a
// relay model of the test's own and telling a recording listener what came. No window of the link
// (comms setup, progress) and no main window exists; this test program links the link library and
// what lies below it, nothing else.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/RelayLink.h"
#include "model/RelayState.h"
#include "platform/headless/Headless.h"
#include "platform/serial/Serial.h"
#include "platform/ui/Application.h"
#include "support/RecordingListener.h"
#include "vartable/UnitVarTable.h"

struct LinkAlone : ::testing::Test {
  HeadlessBackend hb;
  std::optional<TApplication> app;
  model::RelayState m;
  std::optional<RelayLink> relay;
  RecordingListener* heard = nullptr;

  LinkAlone() {
    SetPortLister(
        []() -> std::optional<std::vector<std::string>> { return std::vector<std::string>{}; });
    app.emplace(&hb);
    app->CreateForm(FormVariableTable);
    relay.emplace();
    relay->SetModel(&m);
    heard = &Overhear(*relay);
  }
  ~LinkAlone() override {
    relay.reset();
    app.reset();
    FormVariableTable = nullptr;
    SetPortLister(nullptr);
  }

  RelayLink& link() { return *relay; }

  // The link waiting for the answer to `head`, alone in the queue.
  void Await(uint8_t head) {
    link().ResetCommsQue();
    link().AddToCommsQue(head);
    link().AwaitAnswer(head);
    link().RewindWatchdog(7);
  }
  void Answer(const std::string& packet) { link().ComDataPacket1Packet(packet); }
  // The answer was taken: the link is free for the next write.
  bool Taken() { return !link().AwaitingAnswer(); }
  // It was accepted as well: only that rewinds the watchdog.
  bool Rewound() { return link().WatchdogTicksLeft() == RelayLink::kWatchdogTicks; }
  std::vector<uint8_t> Queue() { return link().QueuedRequests(); }
  // Column 1 (received) and column 2 (to send) of a record's row.
  static std::string Received(wire::RecordId id, int row) {
    return FormVariableTable->Grid(id).Cell(1, row);
  }
  static std::string ToSend(wire::RecordId id, int row) {
    return FormVariableTable->Grid(id).Cell(2, row);
  }
};
