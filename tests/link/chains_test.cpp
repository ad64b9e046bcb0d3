// The fault and event read chains the dispatcher keeps going.
#include <gtest/gtest.h>

#include <stdexcept>

#include "pages/EventPage.h"
#include "pages/FaultPage.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"
#include "support/LinkWorld.h"

using namespace wire;

namespace {

struct ChainFixture : ::testing::Test {
  LinkWorld w{false};
  RelayModel relay;
  TForm1& f1 = w.f1();
  RelayLink& f2 = w.f2();

  ChainFixture() { w.Connect(); }
  // The message out answered with `packet` on the line.
  void Answer(const std::string& packet) { w.drive.Reply(packet); }
  // The request the link asks next, at once (0: none within a reply time-out).
  int AsksNext() { return w.drive.NextRequest(1); }
  bool AsksNothing() { return w.drive.Next().empty(); }
};

}  // namespace

TEST_F(ChainFixture, FaultChainReadsDownToRecordOne) {
  f2.QueueRequest(ReqFirstFault);
  Answer(relay.FaultRecord(20));
  EXPECT_EQ(f1.FaultPage().pbFaultUpdate.Position(), 36);
  EXPECT_EQ(AsksNext(), ReqNextFault);
  for (int n = 19; n >= 11; --n) Answer(relay.FaultRecord(n));
  // Record 1 after only a few records in this pass: start over from the first record.
  Answer(relay.FaultRecord(1));
  EXPECT_EQ(AsksNext(), ReqFirstFault);
}

TEST_F(ChainFixture, FaultChainEndsAfterAFullPass) {
  f2.QueueRequest(ReqFirstFault);
  for (int n = 35; n >= 1; --n) Answer(relay.FaultRecord(n));
  EXPECT_TRUE(AsksNothing());
  EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(0, 35), "  35");
  EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(0, 1), "  1");
}

// A record read in an earlier pass is kept when a later pass passes over it (its answer refused
// there, the relay sending the one below); a record no pass has read says it was not received.
TEST_F(ChainFixture, LaterPassKeepsARecordAnEarlierPassRead) {
  f2.QueueRequest(ReqFirstFault);
  for (int n = 20; n >= 18; --n) Answer(relay.FaultRecord(n));
  Answer(relay.FaultRecord(1));  // a short pass: 17 to 2 passed over, the chain starts over
  ASSERT_EQ(AsksNext(), ReqFirstFault);
  EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(4, 17), "Record not received");
  EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(4, 2), "Record not received");
  std::vector<std::string> read18;
  for (int col = 0; col < 9; ++col) read18.push_back(f1.FaultPage().sgFaultHist.Cell(col, 18));
  ASSERT_NE(read18[4], "Record not received");

  Answer(relay.FaultRecord(20));
  Answer(relay.FaultRecord(19));
  Answer(relay.FaultRecord(17));  // 18 passed over in this pass
  for (int col = 0; col < 9; ++col)
    EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(col, 18), read18[static_cast<size_t>(col)]) << col;
  // The records on either side of the gap are this pass's own.
  EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(0, 19), "  19");
  EXPECT_NE(f1.FaultPage().sgFaultHist.Cell(4, 17), "Record not received");
  Answer(relay.FaultRecord(15));  // 16 passed over: no pass read it
  EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(0, 16), "  16");
  EXPECT_EQ(f1.FaultPage().sgFaultHist.Cell(4, 16), "Record not received");
  EXPECT_NE(f1.FaultPage().sgFaultHist.Cell(4, 15), "Record not received");
}

TEST_F(ChainFixture, RefusedFaultRecordStillMovesTheChain) {
  f2.QueueRequest(ReqNextFault);
  f1.FaultPage().pbFaultUpdate.SetPosition(40);
  std::string bad = relay.FaultRecord(10);
  bad[4] = 'x';
  Answer(bad);
  // Not accepted, so 16 stays at the head; queuing it again is refused as a duplicate.
  EXPECT_EQ(AsksNext(), ReqNextFault);
  EXPECT_EQ(f1.FaultPage().pbFaultUpdate.Position(), 40);
}

TEST_F(ChainFixture, EventDownloadRunsToEventOne) {
  std::vector<std::string> lines;
  int closes = 0;
  f1.EventFileWriteLn = [&](const std::string& l) { lines.push_back(l); };
  f1.EventFileClose = [&](bool) {
    ++closes;
    return std::string();
  };
  f1.Relay.EventMassUploadAct = true;
  f1.EventPage().iLedEventMessage.SetActive(true);
  f1.Relay.EventCntr = 1397;  // three events asked for: 3, 2, 1
  f1.Relay.EventsAsked = 3;
  f2.QueueRequest(ReqEvent);
  Answer(relay.EventRecord(3));
  EXPECT_EQ(f1.Relay.EventCntr, 1398);
  EXPECT_EQ(f1.EventPage().mb_Events_Progress.Lines.Get(0), "33");  // one of three
  EXPECT_EQ(f1.EventPage().pbEventDownload.Position(), 33);
  EXPECT_EQ(AsksNext(), ReqEvent);
  Answer(relay.EventRecord(2));
  EXPECT_EQ(f1.Relay.EventCntr, 1399);
  Answer(relay.EventRecord(1));
  EXPECT_EQ(f1.Relay.EventCntr, 1399);
  EXPECT_TRUE(AsksNothing());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(f1.EventPage().iLedEventMessage.Active());
  EXPECT_TRUE(f1.EventPage().labEventMess.Visible());
  EXPECT_EQ(f1.EventPage().pbEventDownload.Position(), 100);
  EXPECT_EQ(f1.EventPage().mb_Events_Progress.Lines.Get(0), "100");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 5), "1397\t");
  EXPECT_EQ(lines[2].substr(0, 5), "1399\t");
}

// A refused event is asked for again with the same number instead of being skipped.
TEST_F(ChainFixture, RefusedEventIsAskedForAgain) {
  f1.EventFileWriteLn = [](const std::string&) {};
  f1.Relay.EventMassUploadAct = true;
  f1.Relay.EventCntr = 1000;
  f2.QueueRequest(ReqEvent);
  std::string bad = relay.EventRecord(400);
  bad[30] = 'x';
  Answer(bad);
  EXPECT_EQ(f1.Relay.EventCntr, 1000);
  EXPECT_EQ(w.drive.Next(1), "*?>#*?E00400#*?<#");
  Answer(relay.EventRecord(400));
  EXPECT_EQ(f1.Relay.EventCntr, 1001);
}

TEST_F(ChainFixture, StoppedDownloadEndsWithTheNextEvent) {
  std::vector<std::string> lines;
  int closes = 0;
  f1.EventFileWriteLn = [&](const std::string& l) { lines.push_back(l); };
  f1.EventFileClose = [&](bool) {
    ++closes;
    return std::string();
  };
  f1.Relay.EventMassUploadAct = false;  // the user pressed stop
  f1.EventPage().iLedEventMessage.SetActive(true);
  f1.Relay.EventCntr = 700;  // 699 of 1400 taken, the 700th under way
  f1.Relay.EventsAsked = 1400;
  f1.Relay.EventsTaken = 699;
  f2.QueueRequest(ReqEvent);
  Answer(relay.EventRecord(700));
  EXPECT_EQ(lines.size(), 1u);  // the event under way is still written
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(AsksNothing());
  EXPECT_FALSE(f1.EventPage().iLedEventMessage.Active());
  EXPECT_TRUE(f1.EventPage().labEventMess.Visible());
  EXPECT_EQ(f1.Relay.EventCntr, 700);
  EXPECT_EQ(f1.EventPage().pbEventDownload.Position(),
            50);  // the progress line runs after the stop
  EXPECT_EQ(f1.EventPage().mb_Events_Progress.Lines.Get(0), "50");  // and the number agrees with it
}

TEST_F(ChainFixture, QuickViewFillsTheLast200) {
  f1.Relay.QuickEventViewFlag = true;
  f1.Relay.EventCntr = 1200;
  f1.Relay.EventsAsked = 200;
  f2.QueueRequest(ReqEvent);
  for (int number = 200; number >= 1; --number) {
    ASSERT_EQ(w.drive.Next().substr(7, 5), PadNum(number, 5));
    Answer(relay.EventRecord(number));
  }
  EXPECT_TRUE(AsksNothing());
  EXPECT_EQ(f1.Relay.EventCntr, 1399);
  EXPECT_EQ(f1.EventPage().pbQuickEventView.Position(), 100);
  EXPECT_EQ(f1.EventPage().sgQuickEventViewer.Cell(0, 200), "200");
  EXPECT_EQ(f1.EventPage().sgQuickEventViewer.Cell(0, 1), "1");
  EXPECT_EQ(f1.EventPage().sgQuickEventViewer.Cell(0, 0), "");
  EXPECT_FALSE(f1.EventPage().labEventMess.Visible());  // the quick view simply ends
}

TEST_F(ChainFixture, EventFileFailureEndsTheDownload) {
  int closes = 0;
  f1.EventFileWriteLn = [](const std::string&) { throw std::runtime_error("disk full"); };
  f1.EventFileClose = [&](bool) {
    ++closes;
    return std::string();
  };
  f1.Relay.EventMassUploadAct = true;
  f1.EventPage().iLedEventMessage.SetActive(true);
  f1.Relay.EventCntr = 100;
  f2.QueueRequest(ReqEvent);
  Answer(relay.EventRecord(1300));
  EXPECT_TRUE(AsksNothing());  // not asked for again
  EXPECT_FALSE(f1.Relay.EventMassUploadAct);
  EXPECT_FALSE(f1.EventPage().iLedEventMessage.Active());
  EXPECT_EQ(f1.EventPage().labEventMess.Caption(),
            "Upload ended: file not written (File I/O error), the events read are lost");
  EXPECT_EQ(closes, 1);
  w.hb.RunFor(1);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "File I/O error.");
}

TEST_F(ChainFixture, EventFileCloseFailureIsReported) {
  f1.EventFileWriteLn = [](const std::string&) {};
  f1.EventFileClose = [](bool) -> std::string { throw std::runtime_error("medium gone"); };
  f1.Relay.EventMassUploadAct = true;
  f1.Relay.EventCntr = 1399;
  f2.QueueRequest(ReqEvent);
  Answer(relay.EventRecord(1));
  EXPECT_TRUE(f1.EventPage().labEventMess.Visible());
  // Never a success beside the error: the page says the file was not written, and why.
  EXPECT_EQ(f1.EventPage().labEventMess.Caption(),
            "Upload ended: file not written (medium gone), the events read are lost");
  w.hb.RunFor(1);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "medium gone.");  // the reason, as the page gives it
  // Reception goes on.
  f2.QueueRequest(ReqUploadRTC);
  Answer(relay.ClockRecord());
  EXPECT_TRUE(AsksNothing());
}
