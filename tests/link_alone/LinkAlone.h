#pragma once
// The link on its own: the relay link and the variable table on the headless backend, filling a
// relay model of the test's own and telling a recording listener what came. No window of the link
// (comms setup, progress) and no main window exists; this test program links the link library and
// what lies below it, nothing else. The port is open on an in-memory line, and the test answers
// as the relay would, through the line (LinkLine).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/RelayLink.h"
#include "model/RelayState.h"
#include "platform/headless/Headless.h"
#include "platform/headless/MemorySerial.h"
#include "platform/serial/Serial.h"
#include "platform/ui/Application.h"
#include "support/Answers.h"
#include "support/LinkLine.h"
#include "support/RecordingListener.h"
#include "vartable/UnitVarTable.h"

struct LinkAlone : ::testing::Test {
  HeadlessBackend hb;
  std::optional<TApplication> app;
  InMemorySerialLine line{hb.clock};
  model::RelayState m;
  std::optional<RelayLink> relay;
  LinkLine drive{hb, line, relay};
  RecordingListener* heard = nullptr;

  LinkAlone() {
    SetPortLister(
        []() -> std::optional<std::vector<std::string>> { return std::vector<std::string>{}; });
    SetSerialDeviceFactory(line.Factory({"COM1"}));
    app.emplace(&hb);
    app->CreateForm(FormVariableTable);
    relay.emplace();
    relay->SetModel(&m);
    heard = &Overhear(*relay);
    relay->Open();
    relay->WatchForFirstAnswer();
  }
  ~LinkAlone() override {
    relay.reset();
    app.reset();
    FormVariableTable = nullptr;
    SetPortLister(nullptr);
    SetSerialDeviceFactory(nullptr);
  }

  RelayLink& link() { return *relay; }

  // `request` queued and its message out: the link waits for the answer.
  void Await(uint8_t request) {
    link().QueueRequest(request);
    EXPECT_EQ(drive.NextRequest(), request);
  }
  // The message out answered with `packet`.
  void Answer(const std::string& packet) { drive.Reply(packet); }
  // `request` asked and answered with `packet`: 1 when the link took the answer, 0 when it asks
  // again.
  int Exchange(uint8_t request, const std::string& packet) {
    return drive.Exchange(request, packet);
  }
  // Nothing queued and nothing awaited: the link starts afresh, as after a connect's full read,
  // and the live values poll that queues is answered.
  void Settle() { drive.Settle(); }
  // Column 1 (received) and column 2 (to send) of a record's row.
  static std::string Received(wire::RecordId id, int row) {
    return FormVariableTable->Grid(id).Cell(1, row);
  }
  static std::string ToSend(wire::RecordId id, int row) {
    return FormVariableTable->Grid(id).Cell(2, row);
  }
};
