// The request queue and the 10 ms link timer: queue results, wrap-around, fire-and-forget
// requests, the reply time-out and repetition, the watchdog count, and write failures.
#include <gtest/gtest.h>

#include "wire/Requests.h"
#include "support/Answers.h"
#include "support/LinkWorld.h"

using namespace wire;

namespace {

// Records when each message started on the line (the tick that wrote it), in virtual ms.
struct RecordingPeer : SerialPeer {
  explicit RecordingPeer(LinkWorld& w) : w(w) { w.line.SetPeer(this); }
  ~RecordingPeer() override { w.line.SetPeer(nullptr); }
  void Receive(const std::string& bytes) override {
    sent.push_back({bytes, (w.hb.clock.NowUs() - WireTimeUs(bytes.size())) / 1000});
  }
  struct Sent {
    std::string msg;
    int64_t atMs;
  };
  LinkWorld& w;
  std::vector<Sent> sent;
};

}  // namespace

TEST(CommsQueue, QueueResults) {
  LinkWorld w(false);
  RelayLink& f = w.f2();
  struct Step {
    int code;
    int result;
  };
  // clang-format off
  const Step steps[] = {
      {1, 29}, {1, -3}, {0, -2}, {42, -2}, {255, -2}, {41, 28},
  };
  // clang-format on
  for (const Step& s : steps) EXPECT_EQ(f.QueueRequest(static_cast<uint8_t>(s.code)), s.result) << s.code;
  // 1 answered leaves the queue, so it may come again.
  w.Connect();
  w.drive.Reply(kActual);
  EXPECT_EQ(w.drive.NextRequest(1), 41);
  EXPECT_EQ(f.QueueRequest(1), 28);
  EXPECT_EQ(f.QueueRequest(41), -3);

  // Filling up: 30 distinct codes, then the queue is full whatever the code.
  LinkWorld full(false);
  for (int code = 1; code <= 30; ++code)
    EXPECT_EQ(full.f2().QueueRequest(static_cast<uint8_t>(code)), 30 - code);
  EXPECT_EQ(full.f2().QueueRequest(31), -1);
  EXPECT_EQ(full.f2().QueueRequest(0), -1);
  EXPECT_EQ(full.f2().QueueRequest(1), -1);
}

// The requests go out in the order they were queued, every round of the ring, the relay answering
// each (a fault chain it starts runs on after them).
TEST(CommsQueue, WrapsAroundAndStaysFirstInFirstOut) {
  LinkWorld w;
  RelayLink& f = w.f2();
  w.Connect();
  w.f1().EventFileWriteLn = [](const std::string&) {};
  auto asked = [&](size_t from, size_t count) {
    std::vector<int> codes;
    for (size_t i = from; i < w.Written().size() && codes.size() < count; ++i)
      codes.push_back(RequestOfMessage(w.Written()[i]));
    return codes;
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const size_t from = w.Written().size();
    std::vector<int> queued;
    for (int i = 0; i < 30; ++i) {
      queued.push_back(1 + (i + round) % 41);
      ASSERT_GE(f.QueueRequest(static_cast<uint8_t>(queued.back())), 0);
    }
    ASSERT_TRUE(w.hb.RunUntil([&] { return w.Written().size() >= from + 30; }, 60000));
    EXPECT_EQ(asked(from, 30), queued);
    // The clearing requests emptied the relay's records; a fault chain reads until it finds some.
    w.relay->Model.FaultCount = 35;
    ASSERT_TRUE(w.drive.Quiet(60000));
  }
  // Part-way round: head and tail past slot 29 wrap to the start.
  for (int i = 0; i < 25; ++i) f.QueueRequest(static_cast<uint8_t>(i + 1));
  ASSERT_TRUE(w.drive.Quiet(60000));  // 27 is not among them: the fault chain ends
  const size_t from = w.Written().size();
  for (int i = 0; i < 10; ++i) f.QueueRequest(static_cast<uint8_t>(i + 1));
  EXPECT_EQ(f.QueueRequest(10), -3);
  ASSERT_TRUE(w.drive.Quiet(60000));
  EXPECT_EQ(asked(from, 10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Starting afresh (after a connect's read, or a drop) empties the queue and ends the await, so
// that the live values poll goes out at the next tick; the watchdog is not the queue's business.
TEST(CommsQueue, StartingAfreshEmptiesTheLink) {
  LinkWorld w(false);
  RelayLink& f = w.f2();
  w.Connect();
  f.QueueRequest(5);
  f.QueueRequest(7);
  EXPECT_EQ(w.drive.Next(), "*?R#");
  w.drive.Tick(50);
  f.StartAfresh();
  EXPECT_EQ(w.drive.Next(1), "*?A#");
  EXPECT_EQ(w.drive.TicksUntilSilent(), 200 - 52);  // the connect's two seconds run on
  w.drive.Reply(kActual);
  EXPECT_EQ(w.drive.Next(), "");  // 5 and 7 are gone
}

TEST(LinkTimer, UnansweredRequestRepeatsEvery20Ticks) {
  LinkWorld w(false);
  RecordingPeer peer(w);
  w.Connect();
  w.f2().QueueRequest(ReqUploadSettings);
  w.hb.RunFor(10);  // the first tick writes
  ASSERT_EQ(peer.sent.size(), 1u);
  w.hb.RunFor(1000);
  ASSERT_EQ(peer.sent.size(), 6u);
  for (size_t i = 0; i < peer.sent.size(); ++i) {
    EXPECT_EQ(peer.sent[i].msg, "*?S#");
    EXPECT_EQ(peer.sent[i].atMs, 10 + 200 * static_cast<int64_t>(i));
  }
  EXPECT_EQ(w.drive.NextRequest(), ReqUploadSettings);  // it never leaves unanswered
}

// The watchdog counts a tick at a time: the connect's two seconds, then five seconds from each
// answer accepted.
TEST(LinkTimer, WatchdogCountsDownOncePerTick) {
  LinkWorld w(false);
  w.Connect();  // 200 ticks: 2 s
  w.hb.RunFor(1990);
  EXPECT_FALSE(w.f2().WatchdogRanOut());
  w.hb.RunFor(10);
  EXPECT_TRUE(w.f2().WatchdogRanOut());
  w.f2().QueueRequest(ReqUploadRTC);
  w.drive.Reply(kClock);
  EXPECT_EQ(w.drive.TicksUntilSilent(), 500);
}

TEST(LinkTimer, AnswerFreesTheLinkForTheNextTick) {
  LinkWorld w(false);
  RecordingPeer peer(w);
  w.Connect();
  w.f2().QueueRequest(ReqUploadRTC);
  w.f2().QueueRequest(ReqUploadDevID);
  w.hb.RunFor(10);
  ASSERT_EQ(peer.sent.size(), 1u);
  w.drive.Send("*R024001031023059058#");
  const int64_t arrivedMs = w.hb.NowMs();
  w.hb.RunFor(10);
  ASSERT_EQ(peer.sent.size(), 2u);
  EXPECT_EQ(peer.sent[1].msg, "*?I#");
  EXPECT_EQ(peer.sent[1].atMs, arrivedMs / 10 * 10 + 10);  // the first tick after the answer
  EXPECT_EQ(w.drive.TicksUntilSilent(), 499);  // rewound by the answer, one tick ago
}

TEST(LinkTimer, FireAndForgetLeaveTheQueueAndStill20TicksApart) {
  struct Case {
    std::vector<uint8_t> codes;
    std::vector<std::string> messages;
  };
  // clang-format off
  const Case cases[] = {
      {{ReqSimulation, ReqThermalCapReset}, {"*z#", "*?-#"}},
      {{ReqClearFaults, ReqClearEvents}, {"*?X#", "*?V#"}},
      {{ReqRelayReset, ReqUploadActual}, {"*?+#", "*?A#"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    LinkWorld w(false);
    RecordingPeer peer(w);
    w.Connect();
    for (uint8_t code : c.codes) w.f2().QueueRequest(code);
    w.hb.RunFor(10);
    ASSERT_EQ(peer.sent.size(), 1u);
    w.hb.RunFor(200);
    ASSERT_EQ(peer.sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(peer.sent[i].msg, c.messages[i]);
      EXPECT_EQ(peer.sent[i].atMs, 10 + 200 * static_cast<int64_t>(i));
    }
  }
}

TEST(LinkTimer, ClearRequestsReportInTheProgressDialog) {
  LinkWorld w(false);
  RecordingPeer peer(w);
  w.Connect();
  w.f1().Relay.ClearFaultRec = true;
  w.f1().Relay.ClearEventRec = true;
  w.prog().ProgBarDisProg.SetMax(1);
  w.prog().ProgLabProgDesc.SetCaption("Clearing");
  w.f2().QueueRequest(ReqClearFaults);
  w.f2().QueueRequest(ReqClearEvents);
  w.hb.RunFor(10);
  EXPECT_FALSE(w.f1().Relay.ClearFaultRec);
  EXPECT_TRUE(w.f1().Relay.ClearEventRec);
  EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(), "Faults cleared");
  w.prog().ProgLabProgDesc.SetCaption("Clearing");
  w.hb.RunFor(190);
  EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(), "Clearing");  // not before "*?V#" is built
  w.hb.RunFor(10);
  EXPECT_FALSE(w.f1().Relay.ClearEventRec);
  EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(), "Events cleared");
  EXPECT_EQ(w.prog().ProgBarDisProg.Position(), 1);
  EXPECT_EQ(w.prog().ProgButButton.Caption(), "Ok");
}

TEST(LinkTimer, ClosedPortWritesNothingAndKeepsTheQueue) {
  LinkWorld w(false);
  w.f2().QueueRequest(ReqUploadActual);
  w.f2().QueueRequest(ReqClearFaults);
  w.hb.RunFor(500);
  EXPECT_TRUE(w.Written().empty());
  // Opened, the link asks what was queued, in order, and nothing else.
  w.Connect();
  w.drive.Reply(kActual);
  EXPECT_EQ(w.drive.Next(1), "*?X#");
  EXPECT_EQ(w.drive.Next(), "");
}

TEST(LinkTimer, FailedWriteClosesThePort) {
  // The main window drops the link: port closed, watchdog 0, the queue emptied with request 1
  // waiting, and the user told once, also when closing fails as well.
  for (bool closeFails : {false, true}) {
    LinkWorld w(false);
    w.Connect();
    w.line.FailWrites = true;
    w.line.FailClose = closeFails;
    w.f2().QueueRequest(ReqUploadActual);
    w.f2().QueueRequest(ReqUploadRTC);
    w.hb.RunFor(10);
    EXPECT_FALSE(w.f2().IsOpen());
    EXPECT_TRUE(w.f2().WatchdogRanOut());
    ASSERT_EQ(w.hb.boxes.size(), 1u);
    EXPECT_EQ(w.hb.boxes[0].caption, "Error");
    EXPECT_EQ(w.hb.boxes[0].text, "Communication port failed. Select and reconnect port");
    // Only the live values poll waits.
    w.line.FailWrites = w.line.FailClose = false;
    w.Connect();
    w.drive.Reply(kActual);
    EXPECT_EQ(w.drive.Next(), "");
  }
}
