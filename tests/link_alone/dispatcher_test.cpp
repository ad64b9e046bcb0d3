// The receive dispatcher on its own: which packet it takes for the head request, the done flag of
// an accepted answer, the bookkeeping of every answer taken, errors kept inside, and the fault and
// event read chains with what the link says at each step.
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Answers.h"
#include "link_alone/LinkAlone.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"

using namespace wire;

namespace {

// clang-format off
// Fault record `n` with flag A bit 0 set; every other field as written.
std::string Fault(int n) {
  return "*F" + PadNum(n, 3) + "000" "023" "005" "009" "007" "030" "001" "000" "000" "000" "01234" "030" "00380" "012" "#";
}
// Event `number`, a stop on 2023/05/09 07h30.
std::string Event(int number) {
  return "*E" + PadNum(number, 5) + "002" "023" "005" "009" "007" "030" "000" "000" "000" "000" "000" "000" "000" "00321" "025" "00390" "#";
}
// clang-format on

struct Dispatcher : LinkAlone {
  const std::vector<EventStep>& steps = heard->steps;
};

}  // namespace

// A packet that is not the answer leaves the link waiting for it: nothing is asked until the reply
// time-out asks again.
TEST_F(Dispatcher, TakesOnlyTheAnswerToTheHeadRequest) {
  Await(ReqUploadRTC);
  Answer(kIdentity);  // well formed, but not what the head request asked for
  EXPECT_EQ(drive.Next(18), "");
  EXPECT_EQ(drive.NextRequest(3), ReqUploadRTC);
  Answer(kClock);
  EXPECT_EQ(m.Clock.Second, 45);
  EXPECT_EQ(heard->heard, std::vector<std::string>{"ClockRead"});
  EXPECT_FALSE(drive.AsksAgain());
}

// An accepted answer to a transfer's request sets its done flag and retires the request; a
// refused one stays at the head to be asked for again, and still frees the link; only the
// accepted one rewinds the watchdog.
TEST_F(Dispatcher, DoneFlagOnlyForAnAcceptedAnswer) {
  m.UploadDevID = true;
  Await(ReqUploadDevID);
  std::string bad = kIdentity;
  bad[5] = 'x';
  Answer(bad);
  EXPECT_EQ(drive.Next(1), "*?I#");  // taken, and asked again at once
  EXPECT_FALSE(m.DevIDUploaded);
  Answer(kIdentity);
  EXPECT_TRUE(m.DevIDUploaded);
  EXPECT_FALSE(drive.AsksAgain());

  // The write's echo matches what the read left in the send column.
  m.DownloadRelayID = true;
  Await(ReqDownloadRelayID);
  Answer(kIdentity);
  EXPECT_TRUE(m.RelayIDDownloaded);
  EXPECT_FALSE(drive.AsksAgain());
}

// The watchdog runs on from the connect's two seconds while only refused answers come; the answer
// accepted gives it five seconds more.
TEST_F(Dispatcher, OnlyAnAcceptedAnswerRewindsTheWatchdog) {
  Await(ReqUploadDevID);
  std::string bad = kIdentity;
  bad[5] = 'x';
  Answer(bad);
  Answer(kIdentity);
  EXPECT_EQ(drive.TicksUntilSilent(), 500);
}

TEST_F(Dispatcher, ErrorsStayInsideAndAreReportedAfterwards) {
  heard->during = [](const std::string& call) {
    if (call == "LoadCommsStatData") throw std::runtime_error("display failed");
  };
  Await(ReqUploadCommsStat);
  EXPECT_NO_THROW(Answer(kCommsStat));
  EXPECT_TRUE(hb.boxes.empty());  // reported once the dispatcher has returned
  EXPECT_EQ(drive.Next(1), "*?N#");  // not accepted: asked again
  ASSERT_EQ(hb.boxes.size(), 1u);
  EXPECT_EQ(hb.boxes[0].text, "display failed.");
}

// The fault chain reads from the first record down to record 1; a pass that reached record 1
// with fewer than 35 records read starts over.
TEST_F(Dispatcher, FaultChain) {
  Await(ReqFirstFault);
  Answer(Fault(20));
  EXPECT_EQ(m.FaultReadPosition, 36);
  EXPECT_EQ(drive.NextRequest(1), ReqNextFault);
  for (int n = 19; n >= 11; --n) Answer(Fault(n));
  // Record 1 after eleven records of this pass: the pass starts over.
  Answer(Fault(1));
  EXPECT_EQ(drive.NextRequest(1), ReqFirstFault);

  // A whole pass: 35 records, the chain ends.
  for (int n = 35; n >= 1; --n) Answer(Fault(n));
  EXPECT_EQ(drive.Next(), "");
  EXPECT_EQ(m.FaultReadPosition, 55);
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(m.Faults[static_cast<size_t>(n - 1)]->Number, n);
}

// What ends the chain is the count of the pass: a pass that reached record 1 after 34 records
// starts over, one after 35 ends.
TEST_F(Dispatcher, FaultChainEndsAfterThirtyFiveRecordsOfItsPass) {
  for (int read : {34, 35}) {
    SCOPED_TRACE(read);
    Settle();
    Await(ReqFirstFault);
    for (int n = read; n >= 2; --n) Answer(Fault(n + 35 - read));
    Answer(Fault(1));
    EXPECT_EQ(drive.NextRequest(), read == 35 ? 0 : ReqFirstFault);
  }
}

// The download: each event asks for the next until the oldest, then the chain reports the end.
TEST_F(Dispatcher, EventDownloadRunsToTheOldestEvent) {
  m.EventMassUploadAct = true;
  m.EventCntr = 1397;
  Await(ReqEvent);
  Answer(Event(3));
  EXPECT_EQ(m.EventCntr, 1398);
  EXPECT_EQ(drive.Next(1), "*?>#*?E00002#*?<#");
  Answer(Event(2));
  Answer(Event(1));
  EXPECT_EQ(m.EventCntr, 1399);
  EXPECT_EQ(drive.Next(), "");
  EXPECT_EQ(steps, (std::vector<EventStep>{EventStep::Advanced, EventStep::Advanced,
                                           EventStep::Complete}));
  std::vector<std::string> lines;
  for (const model::EventRecord& r : heard->events) lines.push_back(model::EventFileLine(r));
  EXPECT_EQ(lines, (std::vector<std::string>{"1397\tStop\t2023/05/09\t07h30\t\t\t321\t100\t390",
                                             "1398\tStop\t2023/05/09\t07h30\t\t\t321\t100\t390",
                                             "1399\tStop\t2023/05/09\t07h30\t\t\t321\t100\t390"}));
}

TEST_F(Dispatcher, StoppedDownloadEndsWithTheEventUnderWay) {
  m.EventMassUploadAct = false;  // the user pressed stop
  m.EventCntr = 700;
  Await(ReqEvent);
  Answer(Event(700));
  EXPECT_EQ(m.EventCntr, 700);
  EXPECT_EQ(drive.Next(), "");
  EXPECT_EQ(steps, std::vector<EventStep>{EventStep::Stopped});
}

TEST_F(Dispatcher, QuickViewEndsQuietlyAtTheOldestEvent) {
  m.QuickEventViewFlag = true;
  m.EventCntr = 1398;
  Await(ReqEvent);
  Answer(Event(2));
  Answer(Event(1));
  EXPECT_EQ(m.EventCntr, 1399);
  EXPECT_EQ(drive.Next(), "");
  EXPECT_EQ(steps, (std::vector<EventStep>{EventStep::Advanced, EventStep::Advanced}));
}

// A refused event is asked for again with the same number; an export file that refuses a line
// ends the download, and the request is not asked for again.
TEST_F(Dispatcher, RefusedEventAndFailingFile) {
  m.EventMassUploadAct = true;
  m.EventCntr = 1000;
  Await(ReqEvent);
  std::string bad = Event(400);
  bad[30] = 'x';
  Answer(bad);
  EXPECT_EQ(m.EventCntr, 1000);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(drive.Next(1), "*?>#*?E00400#*?<#");

  heard->during = [](const std::string& call) {
    if (call == "EventRead") throw std::runtime_error("disk full");
  };
  Answer(Event(400));
  EXPECT_EQ(drive.Next(), "");
  EXPECT_FALSE(m.EventMassUploadAct);
  EXPECT_EQ(m.EventCntr, 1000);
  EXPECT_EQ(steps, std::vector<EventStep>{EventStep::FileFailed});
  hb.RunFor(1);
  EXPECT_TRUE(hb.boxes.empty());  // the main window tells the user, not the dispatcher
}
