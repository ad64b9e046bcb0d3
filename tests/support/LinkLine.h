#pragma once
// The link driven as the relay drives it: answers framed on the in-memory serial line and the ticks
// of the link's 10 ms timer, nothing else. What a test learns of the link it learns from what the
// link writes on the line and what it fills and tells (the model, the variable table, the
// listener, the windows). What goes otherwise than a test meant (the link writes nothing to answer,
// or another request than the one answered) throws, and fails the test.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "link/RelayLink.h"
#include "platform/headless/Headless.h"
#include "platform/headless/MemorySerial.h"
#include "support/Answers.h"
#include "support/WrittenRequests.h"

class LinkLine {
 public:
  // The link is made later than the line, as start-up makes it.
  LinkLine(HeadlessBackend& hb, InMemorySerialLine& line, std::optional<RelayLink>& link)
      : hb_(hb), line_(line), link_(link) {}

  // Runs the link's timer `ticks` times: the clock goes on 10 ms for each.
  void Tick(int ticks = 1) { hb_.RunFor(10 * int64_t(ticks)); }

  // Runs the clock a tick at a time until the link writes a message, for at most `ticks` ticks
  // (a reply time-out and a tick); returns it ("" when none came). It is then out, for Reply.
  std::string Next(int ticks = 21) {
    const size_t before = line_.written.size();
    for (int i = 0; i < ticks && line_.written.size() == before; ++i) Tick();
    return line_.written.size() > before ? line_.written[before] : std::string();
  }
  // The request of the next message the link writes (0: none).
  int NextRequest(int ticks = 21) { return RequestOfMessage(Next(ticks)); }

  // The packet on the line: the clock runs until it has arrived whole, and the link has taken it
  // in, with no tick after it.
  void Send(const std::string& packet) {
    const int arrivals = line_.arrivals;
    line_.Send(packet);
    if (!hb_.RunUntil([&] { return line_.arrivals > arrivals; }, 1000))
      throw std::logic_error("the port closed before the answer arrived");
  }

  // Answers with `packet` the message the link wrote last, written since the last answer (the
  // head request's is waited for when there is none). Returns the message answered.
  std::string Reply(const std::string& packet) {
    if (line_.written.size() <= answered_ && Next().empty())
      throw std::logic_error("the link wrote nothing to answer with " + packet);
    answered_ = line_.written.size();
    asked_ = line_.written.back();
    Send(packet);
    return asked_;
  }

  // Whether the link asks the message answered last again, at the next tick (an answer it took
  // and refused) or at its reply time-out (a packet it did not take for an answer), rather than
  // another or none. (A fault chain asking for its next record looks the same.)
  bool AsksAgain() {
    for (int i = 0; i < 21 && line_.written.size() <= answered_; ++i) Tick();
    return line_.written.size() > answered_ && line_.written[answered_] == asked_;
  }

  // `request` queued and its message (the one out, or the next the link writes) answered with
  // `packet`: 1 when the link retired it (see AsksAgain), 0 when it asks again, as a parser
  // accepts or refuses an answer.
  int Exchange(uint8_t request, const std::string& packet) {
    link_->QueueRequest(request);
    const bool out =
        line_.written.size() > answered_ && RequestOfMessage(line_.written.back()) == request;
    if (!out) {
      const std::string asked = Next();
      if (RequestOfMessage(asked) != request)
        throw std::logic_error("the link asked \"" + asked + "\", not request " +
                               std::to_string(request));
    }
    Reply(packet);
    return AsksAgain() ? 0 : 1;
  }

  // Nothing queued and nothing awaited: the link starts afresh (as after a connect's full read),
  // and the live values poll that queues is answered and taken.
  void Settle() {
    link_->StartAfresh();
    if (Next() != "*?A#") throw std::logic_error("the link did not start afresh");
    Reply(kActual);
    if (AsksAgain()) throw std::logic_error("the live values answer was refused");
  }

  // Runs until the link has written nothing for 300 ms, longer than a reply time-out, so that
  // nothing waits in its queue (a request waiting is asked at least every 200 ms while the port is
  // open); false when that did not come within `limitMs`.
  bool Quiet(int64_t limitMs = 10000) {
    size_t count = line_.written.size();
    int64_t since = hb_.clock.NowUs();
    return hb_.RunUntil(
        [&] {
          if (line_.written.size() != count) {
            count = line_.written.size();
            since = hb_.clock.NowUs();
          }
          return hb_.clock.NowUs() - since >= 300'000;
        },
        limitMs);
  }

  // The ticks the watchdog has left, found by running them.
  int TicksUntilSilent(int limit = 1000) {
    int ticks = 0;
    while (!link_->WatchdogRanOut() && ticks < limit) {
      Tick();
      ++ticks;
    }
    return ticks;
  }

 private:
  HeadlessBackend& hb_;
  InMemorySerialLine& line_;
  std::optional<RelayLink>& link_;
  size_t answered_ = 0;  // the messages before this one were answered, or passed over
  std::string asked_;    // the message answered last
};
