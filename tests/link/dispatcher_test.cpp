// The receive dispatcher: which packets it takes for which head request, the done flags, the
// bookkeeping on accepted and refused answers, and errors kept inside.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "wire/Numeric.h"
#include "model/RequestFlags.h"
#include "wire/Requests.h"
#include "support/Answers.h"
#include "support/LinkWorld.h"
#include "support/RecordingListener.h"

using namespace wire;

namespace {

// The link with nothing waiting but `head`, whose message is out (a request that expects no
// answer has left the queue as it went). It starts afresh and its live values poll is answered
// first; with `low`, the watchdog is then left to run down to about 30 ticks, so that an answer
// that rewinds it shows.
void Await(LinkWorld& w, uint8_t head, bool low = false) {
  w.f2().StartAfresh();
  w.drive.Next();
  w.drive.Send(kActual);
  if (low) w.drive.Tick(470);
  w.f2().QueueRequest(head);
  w.drive.Next(1);
}

// The request the link asks next: at once when it took the answer and kept or chained a request,
// at the reply time-out when it took nothing (0: none within it).
int AsksNext(LinkWorld& w) { return w.drive.NextRequest(); }
// The answer was taken: the link is free, and asks the next tick for what it still needs; a packet
// not taken leaves it waiting until the reply time-out.
bool TakenAndAsked(LinkWorld& w, uint8_t request) { return w.drive.NextRequest(1) == request; }
// Whether the answer rewound the watchdog (Await with `low`): five seconds again.
bool Rewound(LinkWorld& w) { return w.drive.TicksUntilSilent() > 400; }

// A valid answer of every shape, as the test relay sends it.
std::string AnswerFor(ParserId p) {
  RelayModel m;
  switch (p) {
    case ParserId::ActualData:
      return m.ActualRecord();
    case ParserId::ActualStatusData:
      return m.ActualStatusRecord();
    case ParserId::RelayIDData:
      return m.Record(RecordId::Identity);
    case ParserId::SettingData:
      return m.Record(RecordId::Settings);
    case ParserId::RTCData:
      return m.ClockRecord();
    case ParserId::CalibrationData:
      return m.Record(RecordId::Calibration);
    case ParserId::StatisticalData:
      return m.Record(RecordId::Statistics);
    case ParserId::ExtModSetData:
      return m.Record(RecordId::ExtMod);
    case ParserId::DescData:
      return m.Record(RecordId::Desc);
    case ParserId::BluetoothData:
      return m.Record(RecordId::Bluetooth);
    case ParserId::LogicData:
      return m.Record(RecordId::Logic);
    case ParserId::StartConfData:
      return m.Record(RecordId::StartConf);
    case ParserId::CommsData:
      return m.Record(RecordId::Comms);
    case ParserId::CommsExtBlock0:
      return m.BlockRecord(0);
    case ParserId::CommsExtBlock1:
      return m.BlockRecord(1);
    case ParserId::CommsStatData:
      return m.CommsStatusRecord();
    case ParserId::CommsExtStatData:
      return m.CommsExtStatusRecord();
    case ParserId::FaultData:
      return m.FaultRecord(12);
    case ParserId::EventData:
      return m.EventRecord(700);
    case ParserId::SpectrumData:
      return m.SpectrumRecord('r');
    case ParserId::None:
      break;
  }
  return "";
}

}  // namespace

// Every shape is taken exactly while one of its head codes waits, and dropped for every other
// head: a request that expects an answer is then asked again at its reply time-out, one that
// expects none has left the queue as it went.
TEST(Dispatcher, ShapesByHeadRequest) {
  LinkWorld w(false);
  w.Connect();
  for (const AnswerShape& shape : kAnswerShapes) {
    std::string packet = AnswerFor(shape.Parser);
    ASSERT_EQ(static_cast<int>(packet.size()), shape.Length) << shape.Letters;
    for (int head = 1; head <= kRequestCount; ++head) {
      SCOPED_TRACE(std::string(shape.Letters) + " with head " + std::to_string(head));
      bool expected = false;
      for (uint8_t h : shape.Heads) expected = expected || h == head;
      // The write echoes are accepted without a write flag (nothing to compare).
      Await(w, static_cast<uint8_t>(head));
      w.drive.Send(packet);
      // An accepted fault record queues the next one of its chain.
      const int after = !expected              ? (IsFireAndForget(head) ? 0 : head)
                        : shape.Parser == ParserId::FaultData ? ReqNextFault
                                                               : 0;
      if (!expected) {
        EXPECT_EQ(w.drive.Next(1), "");  // still waiting
      } else if (after) {
        EXPECT_TRUE(TakenAndAsked(w, static_cast<uint8_t>(after)));
        continue;
      }
      EXPECT_EQ(AsksNext(w), after);
    }
  }
}

TEST(Dispatcher, MalformedPacketsAreDropped) {
  LinkWorld w(false);
  w.Connect();
  std::string good = RelayModel().Record(RecordId::Desc);
  // clang-format off
  const std::string bad[] = {
      good.substr(0, 29) + "#",           // one short
      good.substr(0, 30) + "x#",          // one long
      "#" + good.substr(1),               // no "*"
      good.substr(0, 30) + "*",           // no final "#"
      "*u" + good.substr(2),              // letters compared case-sensitively
      "",
      "*#",
  };
  // clang-format on
  for (const std::string& p : bad) {
    SCOPED_TRACE(p);
    Await(w, ReqUploadDesc);
    w.drive.Send(p);
    EXPECT_EQ(w.drive.Next(1), "");  // still waiting
    EXPECT_EQ(AsksNext(w), ReqUploadDesc);
    w.drive.Send("!!#");  // ends what the framer may hold of it, as no answer
  }
  // An empty queue takes nothing.
  Await(w, ReqUploadActual);
  w.drive.Send(kActual);
  const std::string held = w.vt().Grid(RecordId::Desc).Cell(1, 2);
  w.drive.Send(good);
  EXPECT_EQ(w.vt().Grid(RecordId::Desc).Cell(1, 2), held);
  EXPECT_NE(held, "DRIVE 07");
  // 60 characters with "a" while 17 waits, and with "E" while 2 waits.
  Await(w, ReqEvent);
  w.drive.Send(AnswerFor(ParserId::ActualStatusData));
  EXPECT_EQ(w.drive.Next(1), "");
  Await(w, ReqUploadActualStatus);
  w.drive.Send(AnswerFor(ParserId::EventData));
  EXPECT_EQ(w.drive.Next(1), "");
}

TEST(Dispatcher, DoneFlagOfTheHeadRequest) {
  LinkWorld w(false);
  w.Connect();
  w.f1().EventFileWriteLn = [](const std::string&) {};  // an event is accepted once written
  for (const AnswerShape& shape : kAnswerShapes) {
    for (uint8_t head : shape.Heads) {
      if (!head) continue;
      SCOPED_TRACE(std::to_string(head));
      const transfers::RequestFlags* r = transfers::FlagsOf(head);
      if (r && r->Done) w.f1().Relay.*(r->Done) = false;
      Await(w, head, true);
      w.drive.Send(AnswerFor(shape.Parser));
      if (r && r->Done) {
        EXPECT_TRUE(w.f1().Relay.*(r->Done));
      }
      EXPECT_EQ(AsksNext(w), shape.Parser == ParserId::FaultData ? ReqNextFault : 0);
      EXPECT_TRUE(Rewound(w));
    }
  }
  // The polls of the clock and statistics have no done flag; their writes do.
  EXPECT_TRUE(w.f1().Relay.RTC_Downloaded);
  EXPECT_TRUE(w.f1().Relay.StatDownloaded);
}

// A write is confirmed only by the echo of its own message. Before that message is out (the
// queue has just moved on to it, or the link still waits out a message that expects no answer),
// a record of its kind is dropped and the write stays to be sent; a read takes any record of its
// kind.
TEST(Dispatcher, WriteTakesAnAnswerOnlyOnceItsMessageIsOut) {
  LinkWorld w(false);
  w.Connect();
  RelayLink& f = w.f2();
  enum class Before { Answered, NoAnswerDue, Written };
  struct Case {
    const char* name;
    Before before;
    bool writeTakes;
  };
  const Case cases[] = {
      {"not written yet: the answer before it came with the record", Before::Answered, false},
      {"a message that expects no answer waited out", Before::NoAnswerDue, false},
      {"its own message awaited", Before::Written, true},
  };
  RelayModel relay;
  const std::string record = relay.Record(RecordId::Calibration);
  for (const Case& c : cases) {
    for (uint8_t head : {ReqUploadCalibration, ReqDownloadCal}) {
      SCOPED_TRACE(std::string(c.name) + ", head " + std::to_string(head));
      const bool takes = head == ReqUploadCalibration || c.writeTakes;
      w.f1().Relay.CalibrationUploaded = w.f1().Relay.CalDownloaded = false;
      switch (c.before) {
        case Before::Answered:
          // The statistics poll's answer and the record in one arrival: the record comes before
          // the next tick has written the head's message.
          Await(w, ReqUploadStat, true);
          f.QueueRequest(head);
          w.drive.Send(relay.Record(RecordId::Statistics) + record);
          break;
        case Before::NoAnswerDue:
          Await(w, ReqSimulation, true);
          f.QueueRequest(head);
          w.drive.Send(record);
          break;
        case Before::Written:
          Await(w, head, true);
          w.drive.Send(record);
          break;
      }
      EXPECT_EQ(w.f1().Relay.CalibrationUploaded || w.f1().Relay.CalDownloaded, takes);
      EXPECT_EQ(AsksNext(w), takes ? 0 : head);
      EXPECT_EQ(Rewound(w), takes || c.before == Before::Answered);
    }
  }
}

TEST(Dispatcher, RefusedAnswerFreesTheLinkButKeepsTheRequest) {
  LinkWorld w(false);
  w.Connect();
  struct Case {
    uint8_t head;
    std::string packet;
  };
  std::string settings = RelayModel().Record(RecordId::Settings);
  settings[100] = 'x';
  std::string desc = RelayModel().Record(RecordId::Desc);
  desc[10] = '?';
  std::string block = RelayModel().BlockRecord(1);
  block[131] = ' ';
  std::string actual = RelayModel().ActualRecord();
  actual[99] = 'z';  // position 100: the first revision character must be a digit
  const Case cases[] = {{ReqUploadSettings, settings},
                        {ReqUploadDesc, desc},
                        {ReqUploadCommsExtBlock1, block},
                        {ReqUploadActual, actual}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.head));
    w.f1().Relay.SettingsUploaded = w.f1().Relay.DescUploaded =
        w.f1().Relay.CommsExtBlock1Uploaded = false;
    Await(w, c.head, true);
    w.drive.Send(c.packet);
    EXPECT_TRUE(TakenAndAsked(w, c.head));
    EXPECT_FALSE(w.f1().Relay.SettingsUploaded || w.f1().Relay.DescUploaded ||
                 w.f1().Relay.CommsExtBlock1Uploaded);
    // A relay that answers only what is refused is not heard as there: the watchdog runs on.
    EXPECT_FALSE(Rewound(w));
  }
  // The second revision character is not checked.
  actual = RelayModel().ActualRecord();
  actual[100] = '?';
  Await(w, ReqUploadActual);
  w.drive.Send(actual);
  EXPECT_EQ(AsksNext(w), 0);
}

// A write's echo of the right shape whose values differ from what was sent is an answer the link
// understood: it rewinds the watchdog, the write stays to be sent again, and the progress dialog
// names the record and the first field that differs. An echo with a character no reader takes is
// not understood, and one that differs only where the comparison looks past is accepted.
TEST(Dispatcher, AnEchoOfOtherValuesIsUnderstood) {
  LinkWorld w(false);
  w.Connect();
  TForm1& f1 = w.f1();
  RelayModel relay;
  // The send column holds what the relay has, but for `changes` (row, value in the column's form).
  auto sending = [&](RecordId id, std::vector<std::pair<int, std::string>> changes) {
    TStringGrid& g = w.vt().Grid(id);
    std::string held = relay.Record(id);
    if (id == RecordId::Identity) held.replace(13, 2, relay.Revision);
    StoreAnswer(Layout(id), held, g);
    CopyReceivedToSend(g);
    for (const auto& [row, value] : changes) g.SetCell(2, row, value);
    return held;
  };
  struct Case {
    const char* name;
    uint8_t head;
    bool model::RelayState::*writing;
    std::function<std::string()> echo;  // sets up what is sent, returns the relay's echo
    bool understood;
    const char* record;  // nullptr: accepted, or not understood
    const char* field;
  };
  // clang-format off
  const Case cases[] = {
      {"settings, two rows changed", ReqDownloadSetting, &model::RelayState::DownloadSetting,
       [&] { return sending(RecordId::Settings, {{7, "099"}, {5, "025"}}); }, true, "settings", "Unbal Trip Lev"},
      {"device ID, another model", ReqDownloadRelayID, &model::RelayState::DownloadRelayID,
       [&] { return sending(RecordId::Identity, {{1, "001"}}); }, true, "device ID", "Relay Model"},
      {"block half 2, one byte", ReqDownloadCommExtBlock1, &model::RelayState::DownloadCommExtBlock1,
       [&] {
         w.vt().CommsDataBlockTx = relay.CommsBlock;
         w.vt().CommsDataBlockTx[50] = 200;  // byte 43 + 7
         return relay.BlockRecord(1);
       }, true, "communication block 2", "byte 50"},
      {"comms, address bit 7 only", ReqDownloadComm, &model::RelayState::DownloadComm,
       [&] {
         const std::string held = sending(RecordId::Comms, {});
         const long long address = std::stoll(w.vt().Grid(RecordId::Comms).Cell(2, 1));
         w.vt().Grid(RecordId::Comms).SetCell(2, 1, std::to_string(address ^ 0x80));
         return held;
       }, true, nullptr, nullptr},
      {"settings, a character no reader takes", ReqDownloadSetting, &model::RelayState::DownloadSetting,
       [&] {
         std::string echo = sending(RecordId::Settings, {{5, "025"}});
         echo[20] = 'x';
         return echo;
       }, false, nullptr, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.prog().ProgLabProgDesc.SetCaption("Downloading");
    const std::string echo = c.echo();
    f1.Relay.*c.writing = true;
    Await(w, c.head, true);
    w.drive.Send(echo);
    f1.Relay.*c.writing = false;
    if (c.understood && !c.record) {
      EXPECT_EQ(AsksNext(w), 0);
    } else {
      EXPECT_TRUE(TakenAndAsked(w, c.head));
    }
    EXPECT_EQ(Rewound(w), c.understood);
    if (!c.record) {
      EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(), "Downloading");
      continue;
    }
    EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(),
              std::string("The relay answers with other values than were sent\n(") + c.record +
                  ", first \"" + c.field + "\"). Sending again; Cancel stops.");
  }
}

TEST(Dispatcher, ErrorsStayInside) {
  LinkWorld w(false);
  w.Connect();
  Await(w, ReqUploadActual, true);
  Overhear(w.f2()).during = [](const std::string& call) {
    if (call == "LoadActualData") throw std::runtime_error("display failed");
  };
  EXPECT_NO_THROW(w.drive.Send(AnswerFor(ParserId::ActualData)));
  EXPECT_TRUE(w.hb.boxes.empty());  // reported once the dispatcher has returned
  w.hb.RunFor(1);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "display failed.");
  EXPECT_TRUE(TakenAndAsked(w, ReqUploadActual));  // not accepted
  EXPECT_FALSE(Rewound(w));
}
