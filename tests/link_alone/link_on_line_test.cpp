// The link on a serial line with no window at all: its own timer writes the head request's message,
// a scripted peer on the in-memory line answers it with an answer written out by hand, and what
// the answer held reaches the listener and the model. What the link has to say to the user goes to
// the two hooks its owner sets, never to a window of its own.
#include <string>
#include <utility>
#include <vector>

#include "support/Answers.h"
#include "link_alone/LinkAlone.h"
#include "wire/Requests.h"

using namespace wire;

namespace {

// Answers each message it knows with its scripted answer; records every message it got.
struct ScriptedPeer : SerialPeer {
  explicit ScriptedPeer(InMemorySerialLine& line) : line(line) { line.SetPeer(this); }
  ~ScriptedPeer() override { line.SetPeer(nullptr); }
  void Receive(const std::string& bytes) override {
    got.push_back(bytes);
    for (const auto& [asked, answer] : script)
      if (bytes == asked) line.Send(answer);
  }
  InMemorySerialLine& line;
  std::vector<std::pair<std::string, std::string>> script;
  std::vector<std::string> got;
};

struct LinkOnLine : LinkAlone {
  ScriptedPeer peer{line};
  std::vector<std::pair<RelayLink::TransferNote, std::string>> notes;
  std::vector<std::string> errors;

  LinkOnLine() {
    link().TellTransferNotesTo([this](RelayLink::TransferNote n, const std::string& text) {
      notes.emplace_back(n, text);
    });
    link().TellErrorsTo([this](const std::string& text) { errors.push_back(text); });
  }
};

}  // namespace

// Each request goes out as its literal message, and the relay's answer to it is told to the
// listener once the model holds it.
TEST_F(LinkOnLine, RequestOutAnswerToTheListener) {
  struct Case {
    const char* what;
    uint8_t request;
    std::string message;  // as the relay must receive it
    const std::string* answer;
    std::vector<std::string> told;
  };
  // clang-format off
  const Case cases[] = {
      {"actual values poll", ReqUploadActual, "*?A#", &kActual, {"LoadActualData"}},
      {"clock read", ReqUploadRTC, "*?R#", &kClock, {"ClockRead"}},
      {"clock write", ReqDownloadRTC, "*R024001031023059#", &kClock, {"ClockToWrite", "ClockRead"}},
  };
  // clang-format on
  heard->clock = {2024, 1, 31, 23, 59};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m = model::RelayState{};
    heard->heard.clear();
    peer.got.clear();
    peer.script = {{c.message, *c.answer}};
    link().QueueRequest(c.request);
    hb.RunFor(300);
    EXPECT_EQ(peer.got, std::vector<std::string>{c.message});
    EXPECT_EQ(heard->heard, c.told);
    // Taken: neither it nor anything else is asked again, and the relay counts as understood.
    EXPECT_EQ(drive.Next(), "");
    EXPECT_EQ(link().WhySilent(), RelayLink::Silence::Lost);
  }
  // What the last answers carried is in the model.
  EXPECT_EQ(m.Clock.Year, 23);
  EXPECT_EQ(m.Clock.Second, 45);
  EXPECT_TRUE(m.RTC_Downloaded);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(hb.boxes.empty());
}

// A transfer's steps are told to the owner's hooks: a clear request sent, a write whose value
// does not fit (never sent: the next request goes out instead), and an echo of other values.
TEST_F(LinkOnLine, TransferStepsGoToTheHooks) {
  using N = RelayLink::TransferNote;
  m.ClearFaultRec = true;
  link().QueueRequest(ReqClearFaults);
  hb.RunFor(10);
  EXPECT_EQ(peer.got, std::vector<std::string>{"*?X#"});
  EXPECT_FALSE(m.ClearFaultRec);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], std::make_pair(N::Cleared, std::string("Faults cleared")));

  notes.clear();
  peer.got.clear();
  m.DownloadRelayID = true;
  FormVariableTable->Grid(RecordId::Identity).SetCell(2, 1, "x01");  // no number
  link().QueueRequest(ReqDownloadRelayID);
  link().QueueRequest(ReqUploadActual);
  hb.RunFor(250);  // the clear request's message holds the link until its reply time-out
  EXPECT_EQ(peer.got, std::vector<std::string>{"*?A#"});
  EXPECT_FALSE(m.DownloadRelayID);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], std::make_pair(N::WriteRefused, std::string("Downloading failed")));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"x01\""), std::string::npos);
  EXPECT_NE(errors[0].find("Nothing was sent."), std::string::npos);

  Settle();  // the live values poll answered
  notes.clear();
  m.DownloadDesc = true;
  FormVariableTable->Grid(RecordId::Desc).SetCell(2, 1, "PUMP STATION SOUTH 7");
  FormVariableTable->Grid(RecordId::Desc).SetCell(2, 2, "DRIVE_07");
  Await(ReqDownloadDesc);
  Answer(kDesc);
  EXPECT_TRUE(drive.AsksAgain());  // sent again
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].first, N::EchoDiffers);
  EXPECT_EQ(
      notes[0].second.rfind("The relay answers with other values than were sent\n(description", 0),
      0u);
  EXPECT_TRUE(hb.boxes.empty());
}
