#pragma once
// The link's windows, the port open, and a relay model standing still, for tests that feed whole
// live answers on the line and look at the main window.
#include <string>

#include "support/LinkWorld.h"

struct LiveWorld {
  LinkWorld w{false};
  TForm1& f1 = w.f1();
  RelayLink& f2 = w.f2();
  RelayModel relay;  // source of well-formed answers

  LiveWorld() {
    relay.LiveMoving = false;
    w.Connect();
  }

  // The relay's answers as they stand now, on the line, each to its poll: 1 taken, 0 refused.
  int FeedActual() { return w.drive.Exchange(wire::ReqUploadActual, relay.ActualRecord()); }
  int FeedStatus() { return w.drive.Exchange(wire::ReqUploadActualStatus, relay.ActualStatusRecord()); }
  // A status answer carrying only these values (the rest zero).
  int FeedStatusValues(std::initializer_list<std::pair<int, int>> values) {
    relay.Status.fill(0);
    for (const auto& [index, value] : values) relay.Status[static_cast<size_t>(index)] = value;
    return FeedStatus();
  }
};
