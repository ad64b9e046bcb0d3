// The Event History page: the download of events into the export file (its head, the line per
// event and their numbering), its stop and its end when the link drops, the quick view's rows,
// and the file kept apart from the fault export.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "pages/EventPage.h"
#include "pages/FaultPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "support/CrLfLines.h"
#include "support/FileSizeLimit.h"
#include "support/ShellWorld.h"

namespace {

// clang-format off
const std::vector<std::string> kHead = {
    "Drive ID .... : ", "Drive Name .. : ", "Serial Number : ", " ",
    "  Rec Nr  \t     Status     \t    Date     \t Time \t  ALARM CONDITION   \t  TRIP CONDITION    \t RUN HRS \t"
    " Imax (%) \t Vmin  \tBreaker Clr (ms)"};

// Events written out by hand; the last one is an empty slot of the log (type 0).
struct EventCase {
  const char* record;
  const char* line;                // in the export
  std::vector<std::string> row;    // in the quick viewer
};
// clang-format on
// clang-format off
const EventCase kEvents[] = {
    {"*E" "00003" "004" "024" "002" "029" "013" "005" "000" "000" "000" "000" "002" "000" "001" "65535" "250" "00400" "#",
     "1397\tTrip\t2024/02/29\t13h05\t\tRTD1 High/Low Temper\t65535\t1000\t400",
     {"200", "Trip", "2024/02/29", "13h05", "", "RTD1 High/Low Temper", "65535", "1000", "400"}},
    {"*E" "00002" "131" "023" "011" "030" "009" "059" "255" "000" "000" "000" "000" "000" "000" "00007" "001" "00380" "#",
     "1398\tSim Alarm\t2023/11/30\t09h59\tEL OC RS Unbal SP ML SCir \t\t7\t4\t380",
     {"199", "Sim Alarm", "2023/11/30", "09h59", "EL OC RS Unbal SP ML SCir ", "", "7", "4", "380"}},
    {"*E" "00001" "000" "023" "011" "030" "009" "059" "000" "000" "000" "000" "000" "000" "000" "00007" "001" "00380" "#",
     nullptr, {"", "", "", "", "", "", "", "", ""}},
};
// clang-format on

struct EventPageTest : ::testing::Test {
  ShellWorld w{false};
  TForm1& f = w.f1();
  std::string path = MapPath("c:\\events.xls");
  EventPageTest() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    w.OpenIdle();
    w.f2().ResetCommsQue();
  }
};

struct EventRelayTest : ::testing::Test {
  ShellWorld w;
  TForm1& f = w.f1();
  // A blank and letters beyond ASCII in the name, so every message naming the file is seen to
  // show its letters, not the bytes that spell them on the disk.
  std::string path = MapPath("c:\\relay \xC3\xA9v\xC3\xA9nements.xls");
  EventRelayTest() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    w.OpenIdle();
    w.hb.RunFor(200);  // the sequencer enables the page's buttons
  }
  void Start(int quantity) {
    f.EventPage().seEventNumber.SetValue(quantity);
    w.hb.dialogAnswers.push_back(path);
    f.EventPage().bEventRecDownLoad.UserClick();
  }
  int EventRequests() const {
    int n = 0;
    for (const std::string& m : w.line.written) n += m.compare(0, 7, "*?>#*?E") == 0;
    return n;
  }
};

}  // namespace

TEST_F(EventPageTest, RecordsBecomeExportLinesAndQuickViewRows) {
  f.EventPage().seEventNumber.SetValue(3);
  w.hb.dialogAnswers.push_back(path);
  f.EventPage().bEventRecDownLoadClick();
  ASSERT_EQ(w.Queue(), std::vector<int>{wire::ReqEvent});
  w.f2().PackTXBuffer();
  EXPECT_EQ(w.f2().Message(), "*?>#*?E00003#*?<#");
  for (const EventCase& e : kEvents) w.f2().ComDataPacket1Packet(e.record);
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload successful completed, saved as events.xls");
  EXPECT_TRUE(f.EventPage().labEventMess.Visible());
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());

  std::vector<std::string> expected = kHead;
  for (const EventCase& e : kEvents)
    if (e.line) expected.push_back(e.line);
  EXPECT_EQ(ReadCrLfLines(path), expected);

  f.PageControl1.SetActivePage(&f.tsEvents);
  f.EventPage().bQuickEventUploadClick();
  for (const EventCase& e : kEvents) w.f2().ComDataPacket1Packet(e.record);
  for (size_t i = 0; i < std::size(kEvents); ++i)
    for (int col = 0; col < 9; ++col)
      EXPECT_EQ(f.EventPage().sgQuickEventViewer.Cell(col, 200 - static_cast<int>(i)),
                kEvents[i].row[static_cast<size_t>(col)])
          << "row " << 200 - i << " col " << col;
  EXPECT_EQ(f.EventPage().sgQuickEventViewer.Cell(4, 0), " Alarm Condition");

  f.EventPage().bClrQuickViewer.UserClick();
  EXPECT_EQ(f.EventPage().sgQuickEventViewer.Cell(0, 200), "");
  EXPECT_EQ(f.EventPage().sgQuickEventViewer.Cell(5, 199), "");
  EXPECT_EQ(f.EventPage().sgQuickEventViewer.Cell(0, 0), " Rec Nr");
}

TEST_F(EventPageTest, StartSetsTheCounterAndThePercentage) {
  struct Case {
    int quantity;
    uint16_t counter;
    const char* percent;
    const char* message;
  };
  // The percentage counts against the quantity asked: nothing is read yet.
  const Case cases[] = {{200, 1200, "0", "*?>#*?E00200#*?<#"},
                        {1400, 0, "0", "*?>#*?E01400#*?<#"},
                        {1, 1399, "0", "*?>#*?E00001#*?<#"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    f.EventPage().iLedEventMessage.SetActive(false);
    w.f2().ResetCommsQue();
    f.Relay.QuickEventViewFlag = true;
    f.EventPage().seEventNumber.SetValue(c.quantity);
    w.hb.dialogAnswers.push_back(path);
    f.EventPage().bEventRecDownLoadClick();
    EXPECT_EQ(f.Relay.EventCntr, c.counter);
    EXPECT_EQ(f.EventPage().mb_Events_Progress.Lines.Get(0), c.percent);
    EXPECT_FALSE(f.Relay.QuickEventViewFlag);
    EXPECT_TRUE(f.Relay.EventMassUploadAct);
    EXPECT_TRUE(f.EventPage().iLedEventMessage.Active());
    w.f2().PackTXBuffer();
    EXPECT_EQ(w.f2().Message(), c.message);
  }
  // While one runs, a second start does nothing with the name chosen.
  const std::string other = MapPath("c:\\second.xls");
  w.hb.dialogAnswers.push_back(other);
  f.EventPage().bEventRecDownLoadClick();
  EXPECT_FALSE(std::filesystem::exists(other));
}

// The bar and the number count the events taken against the quantity asked, for a download of
// four and for the quick view's 200.
TEST_F(EventPageTest, ProgressCountsAgainstTheQuantityAsked) {
  f.EventPage().seEventNumber.SetValue(4);
  w.hb.dialogAnswers.push_back(path);
  f.EventPage().bEventRecDownLoadClick();
  std::vector<std::string> shown;
  const auto note = [&] {
    shown.push_back(f.EventPage().mb_Events_Progress.Lines.Get(0) + "/" +
                    std::to_string(f.EventPage().pbEventDownload.Position()));
  };
  note();
  for (int k = 0; k < 4; ++k) {
    w.f2().ComDataPacket1Packet(kEvents[1].record);
    note();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0/0", "25/25", "50/50", "75/75", "100/100"}));
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload successful completed, saved as events.xls");

  f.EventPage().bQuickEventUploadClick();
  std::vector<int> quick{f.EventPage().pbQuickEventView.Position()};
  for (int k = 0; k < 3; ++k) {
    w.f2().ComDataPacket1Packet(kEvents[1].record);
    quick.push_back(f.EventPage().pbQuickEventView.Position());
  }
  EXPECT_EQ(quick, (std::vector<int>{0, 0, 1, 2}));  // halves to even: 0.5 -> 0, 1.5 -> 2
  // The view counts what came, keeps its last row filled current (so in sight) and does not
  // stand beside the download's end message.
  EXPECT_EQ(f.EventPage().labQuickEventCount.Caption(), "3 of 200 events received");
  EXPECT_EQ(f.EventPage().sgQuickEventViewer.Row(), 198);
  EXPECT_FALSE(f.EventPage().labEventMess.Visible());
}

// The quick view's news comes with the last event asked for and not one event before it.
TEST_F(EventPageTest, QuickViewNewsComesWithTheLastEventAsked) {
  f.EventPage().bQuickEventUploadClick();
  f.TellDone("");
  for (int k = 1; k <= 200; ++k) {
    w.f2().ComDataPacket1Packet(kEvents[1].record);
    if (k < 199) continue;
    SCOPED_TRACE(k);
    EXPECT_EQ(f.EventPage().labQuickEventCount.Caption(), std::to_string(k) + " of 200 events received");
    EXPECT_EQ(f.StatusBar1.PanelText(2), k == 200 ? "Events read from the relay" : "");
  }
}

TEST_F(EventPageTest, FileThatCannotBeCreated) {
  const std::string blocked = MapPath("c:\\not_a_folder");
  { std::ofstream(blocked) << "a file"; }
  w.hb.dialogAnswers.push_back(blocked + "/events.xls");
  f.Relay.EventCntr = 5;
  f.EventPage().bEventRecDownLoadClick();
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, PathText(blocked) + " is not a folder.");
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  EXPECT_FALSE(f.EventPage().labEventMess.Visible());
  EXPECT_EQ(f.Relay.EventCntr, 1400);
  EXPECT_TRUE(w.Queue().empty());
  std::filesystem::remove(blocked);

  w.hb.dialogAnswers.push_back(std::nullopt);  // cancelled: nothing at all
  f.EventPage().bEventRecDownLoadClick();
  EXPECT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_TRUE(w.Queue().empty());
}

TEST_F(EventPageTest, EmptyQuantityBecomesOne) {
  f.PageControl1.SetActivePage(&f.tsEvents);
  ASSERT_TRUE(f.EventPage().seEventNumber.TakeUserFocus());
  f.EventPage().seEventNumber.UserSetText("");
  f.EventPage().bClrQuickViewer.UserClick();
  EXPECT_EQ(f.EventPage().seEventNumber.Text(), "1");
}

TEST_F(EventRelayTest, DownloadOf50EventsRunsToTheEnd) {
  Start(50);
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.EventPage().labEventMess.Visible(); }, 30000));
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload successful completed, saved as relay \xE9v\xE9nements.xls");
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  EXPECT_EQ(f.EventPage().pbEventDownload.Position(), 100);
  const std::vector<std::string> lines = ReadCrLfLines(path);
  ASSERT_EQ(lines.size(), 5u + 50u);
  // Events 50 down to 1, each numbered 1400 minus its own number.
  EXPECT_EQ(lines[5].substr(0, 5), "1350\t");
  EXPECT_EQ(lines[54].substr(0, 5), "1399\t");
  w.hb.RunFor(1000);
  EXPECT_EQ(EventRequests(), 50);
  EXPECT_TRUE(f.EventPage().bEventRecDownLoad.Enabled());
  EXPECT_FALSE(f.EventPage().bStopEventDownLoad.Enabled());
}

TEST_F(EventRelayTest, StoppedDownloadSaysSo) {
  Start(1400);
  ASSERT_TRUE(w.hb.RunUntil([&] { return EventRequests() >= 10; }, 30000));
  EXPECT_TRUE(f.EventPage().bStopEventDownLoad.Enabled());
  f.EventPage().bStopEventDownLoad.UserClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.EventPage().labEventMess.Visible(); }, 5000));
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload stopped, file incomplete, saved as relay \xE9v\xE9nements.xls");
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  const int asked = EventRequests();
  w.hb.RunFor(2000);
  EXPECT_EQ(EventRequests(), asked);  // nothing asked for after the stop
  EXPECT_EQ(ReadCrLfLines(path).size(), 5u + static_cast<size_t>(asked));

  // The next download that completes says so again.
  Start(2);
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.EventPage().labEventMess.Visible(); }, 5000));
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload successful completed, saved as relay \xE9v\xE9nements.xls");
}

TEST_F(EventRelayTest, LinkDropEndsTheDownloadAndClosesTheFile) {
  Start(1400);
  ASSERT_TRUE(w.hb.RunUntil([&] { return EventRequests() >= 10; }, 30000));
  f.Connect1Click();  // disconnect
  w.hb.RunFor(300);
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  EXPECT_FALSE(f.Relay.EventMassUploadAct);
  EXPECT_TRUE(f.EventPage().labEventMess.Visible());
  EXPECT_EQ(
      f.EventPage().labEventMess.Caption(),
      "Upload ended, communication lost: file incomplete, saved as relay \xE9v\xE9nements.xls");
  EXPECT_FALSE(f.EventExportFile.IsOpen());
  const std::vector<std::string> lines = ReadCrLfLines(path);
  EXPECT_GE(lines.size(), 5u + 9u);
  EXPECT_EQ(lines[5].substr(0, 2), "0\t");  // event 1400 first
}

// A relay whose answers can no longer be read after many good ones (59 events here) ends the
// download as a lost link does, and the message says the answers were understood for a while.
TEST_F(EventRelayTest, AnswersUnreadableMidDownloadEndItSayingWhatHappened) {
  Start(1400);
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.Relay.EventsTaken == 59; }, 30000));
  w.model().Misbehave.RefusedFrom = w.model().AnswersSent + 1;
  w.hb.RunFor(6000);
  EXPECT_FALSE(w.f2().Port().Connected());
  EXPECT_FALSE(f.Relay.EventMassUploadAct);
  EXPECT_EQ(
      f.EventPage().labEventMess.Caption(),
      "Upload ended, communication lost: file incomplete, saved as relay \xE9v\xE9nements.xls");
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, kNoLongerUnderstood);
  EXPECT_EQ(ReadCrLfLines(path).size(), 5u + 59u);
}

// The fault export has a file of its own: saving it in the middle of a download neither closes
// nor redirects the download's file.
TEST_F(EventRelayTest, FaultExportLeavesTheDownloadAlone) {
  Start(40);
  ASSERT_TRUE(w.hb.RunUntil([&] { return EventRequests() >= 5; }, 30000));
  const std::string faults = MapPath("c:\\faults_meanwhile.xls");
  w.hb.dialogAnswers.push_back(faults);
  f.FaultPage().bSaveFaultRecs.UserClick();
  EXPECT_EQ(ReadCrLfLines(faults).size(), 104u);
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.EventPage().labEventMess.Visible(); }, 30000));
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload successful completed, saved as relay \xE9v\xE9nements.xls");
  EXPECT_EQ(ReadCrLfLines(path).size(), 5u + 40u);
  EXPECT_EQ(ReadCrLfLines(faults).size(), 104u);
}

// The file of a download takes the chosen name only when it is closed: an older file of that name
// stays whole when the disk fills up, and a write-protected one is not replaced at all.
namespace {

size_t FilesBeside(const std::string& path) {
  const std::filesystem::path dir = std::filesystem::path(path).parent_path();
  const std::string stem = std::filesystem::path(path).filename().string();
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    n += e.path().filename().string().rfind(stem, 0) == 0;
  return n;
}

}  // namespace

TEST_F(EventRelayTest, FullDiskKeepsTheOlderFileWhole) {
  { std::ofstream(path, std::ios::binary) << "old\r\n"; }
  FileSizeLimit full(4096);  // about 60 events
  ASSERT_TRUE(full.Set());
  Start(1400);
  ASSERT_TRUE(w.hb.RunUntil([&] { return !f.EventPage().iLedEventMessage.Active(); }, 60000));
  w.hb.RunFor(300);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "Disk full: " + PathText(path) + ".");
  EXPECT_EQ(ReadCrLfLines(path), std::vector<std::string>{"old"});
  EXPECT_EQ(FilesBeside(path), 1u);  // no half-written file left beside it
}

TEST_F(EventRelayTest, WriteProtectedFileIsRefused) {
  { std::ofstream(path, std::ios::binary) << "old\r\n"; }
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  Start(5);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "File access denied: " + PathText(path) + ".");
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  w.hb.RunFor(500);
  EXPECT_EQ(EventRequests(), 0);
  EXPECT_EQ(ReadCrLfLines(path), std::vector<std::string>{"old"});
  EXPECT_EQ(FilesBeside(path), 1u);
  std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

// Stopped early, a download replaces no older file either: the older file stays whole, what was
// fetched is kept beside it under the name the end message gives, with the older file's
// permissions.
TEST_F(EventRelayTest, StoppedDownloadKeepsTheOlderFileAndTheCutOneBeside) {
  const std::string kept = MapPath("c:\\relay \xC3\xA9v\xC3\xA9nements (incomplete).xls");
  std::filesystem::remove(kept);
  { std::ofstream(path, std::ios::binary) << "old\r\n"; }
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write);
  Start(1400);
  ASSERT_TRUE(w.hb.RunUntil([&] { return EventRequests() >= 10; }, 30000));
  f.EventPage().bStopEventDownLoad.UserClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.EventPage().labEventMess.Visible(); }, 5000));
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload stopped, file incomplete, saved as relay \xE9v\xE9nements (incomplete).xls");
  EXPECT_EQ(ReadCrLfLines(path), std::vector<std::string>{"old"});
  EXPECT_GE(ReadCrLfLines(kept).size(), 5u + 9u);
  EXPECT_EQ(std::filesystem::status(kept).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(FilesBeside(path), 1u);
  std::filesystem::remove(kept);
}

// A download whose file fails at its end says that the file was not written, why, and that the
// events read are lost; the older file stays whole and nothing is left beside it. The disk fills
// at the last write (every line still waits in the file's buffer then), or a pipe takes the
// chosen name while the download runs.
TEST_F(EventRelayTest, AFileThatFailsAtTheEndIsNeverASuccess) {
  enum class End { Whole, Stop, LinkLost };
  struct Case {
    const char* name;
    End end;
    bool diskFull;
    const char* caption;
    size_t boxes;
    const char* news;  // the status bar's words before and after the file's path
  };
  // clang-format off
  const Case cases[] = {
      {"disk full at the last write", End::Whole, true,
       "Upload ended: file not written (Disk full), the events read are lost", 1,
       "Event records: Upload ended: | not written (Disk full), the events read are lost"},
      {"a pipe in the target's place", End::Whole, false,
       "Upload ended: file not written (File access denied: relay \xE9v\xE9nements.xls is a named pipe, not a "
       "regular file), the events read are lost", 1,
       "Event records: Upload ended: | not written (File access denied: relay \xE9v\xE9nements.xls is a named "
       "pipe, not a regular file), the events read are lost"},
      {"stopped on a full disk", End::Stop, true,
       "Upload stopped: file not written (Disk full), the events read are lost", 1,
       "Event records: Upload stopped: | not written (Disk full), the events read are lost"},
      {"link lost on a full disk", End::LinkLost, true,
       "Upload ended, communication lost: file not written (Disk full), the events read are lost",
       0,
       "Event records: Upload ended, communication lost: | not written (Disk full), the events "
       "read are lost"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!w.f2().Port().Connected()) {
      w.OpenIdle();
      w.hb.RunFor(200);
    }
    std::filesystem::remove(path);
    { std::ofstream(path, std::ios::binary) << "old\r\n"; }
    w.hb.boxes.clear();
    f.EventPage().labEventMess.SetVisible(false);
    std::optional<FileSizeLimit> full;
    if (c.diskFull) {
      full.emplace(100);
      ASSERT_TRUE(full->Set());
    }
    const int before = EventRequests();
    Start(c.end == End::Whole ? 20 : 1400);
    ASSERT_TRUE(w.hb.RunUntil([&] { return EventRequests() >= before + 10; }, 30000));
    if (!c.diskFull) {
      std::filesystem::remove(path);
      ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    }
    if (c.end == End::Stop) f.EventPage().bStopEventDownLoad.UserClick();
    if (c.end == End::LinkLost) f.Connect1Click();  // disconnect
    ASSERT_TRUE(w.hb.RunUntil([&] { return f.EventPage().labEventMess.Visible(); }, 30000));
    w.hb.RunFor(300);
    full.reset();
    EXPECT_EQ(f.EventPage().labEventMess.Caption(), c.caption);
    // The status bar names the file that was not written, never as one saved.
    std::string news = c.news;
    news.replace(news.find('|'), 1, PathText(path));
    EXPECT_EQ(f.StatusBar1.PanelText(2), news);
    EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
    ASSERT_EQ(w.hb.boxes.size(), c.boxes);
    // The box says why, naming the file.
    if (c.boxes) {
      EXPECT_EQ(w.hb.boxes[0].text, c.diskFull ? "Disk full: " + PathText(path) + "."
                                               : "File access denied: " + PathText(path) +
                                                     " is a named pipe, not a regular file.");
    }
    if (c.diskFull) {
      EXPECT_EQ(ReadCrLfLines(path), std::vector<std::string>{"old"});
    } else {
      EXPECT_TRUE(std::filesystem::is_fifo(path));
    }
    EXPECT_EQ(FilesBeside(path), 1u);
  }
  std::filesystem::remove(path);
}

// Cut short by the link, a download replaces no older file: the older file stays whole and what
// was fetched is kept beside it, under the name the end message gives.
TEST_F(EventRelayTest, LinkDropKeepsTheOlderFileAndTheCutOneBeside) {
  const std::string kept = MapPath("c:\\relay \xC3\xA9v\xC3\xA9nements (incomplete).xls");
  std::filesystem::remove(kept);
  { std::ofstream(path, std::ios::binary) << "old\r\n"; }
  Start(1400);
  ASSERT_TRUE(w.hb.RunUntil([&] { return EventRequests() >= 10; }, 30000));
  f.Connect1Click();  // disconnect
  w.hb.RunFor(300);
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  EXPECT_EQ(f.EventPage().labEventMess.Caption(),
            "Upload ended, communication lost: file incomplete, saved as "
            "relay \xE9v\xE9nements (incomplete).xls");
  EXPECT_EQ(ReadCrLfLines(path), std::vector<std::string>{"old"});
  const std::vector<std::string> lines = ReadCrLfLines(kept);
  EXPECT_GE(lines.size(), 5u + 9u);
  EXPECT_EQ(lines.at(5).substr(0, 2), "0\t");
  EXPECT_EQ(FilesBeside(path), 1u);
  std::filesystem::remove(kept);
}

// The program ending in the middle of a download (the user leaves) keeps the older file whole and
// leaves no temporary file behind.
TEST(EventDownloadLeaving, ProgramEndKeepsTheOlderFileAndLeavesNoTemporaryFile) {
  std::string path;
  {
    ShellWorld w;
    TForm1& f = w.f1();
    path = MapPath("c:\\leaving_events.xls");
    { std::ofstream(path, std::ios::binary) << "old\r\n"; }
    w.OpenIdle();
    w.hb.RunFor(200);
    f.EventPage().seEventNumber.SetValue(1400);
    w.hb.dialogAnswers.push_back(path);
    f.EventPage().bEventRecDownLoad.UserClick();
    ASSERT_TRUE(w.hb.RunUntil(
        [&] {
          return std::count_if(w.line.written.begin(), w.line.written.end(),
                               [](const std::string& m) { return m.rfind("*?>#*?E", 0) == 0; }) >=
                 10;
        },
        30000));
    f.Exit1Click();
  }
  EXPECT_EQ(ReadCrLfLines(path), std::vector<std::string>{"old"});
  size_t beside = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    beside += e.path().filename().string().rfind("leaving_events", 0) == 0;
  EXPECT_EQ(beside, 1u);
  std::filesystem::remove(path);
}
