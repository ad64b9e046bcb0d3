// Every save of the main window aimed where no file may go: a pipe, a socket or a link to one is
// refused, naming the file and saying why, and stays what it was; a save into a missing folder
// says that the folder is missing, into a file where a folder is named that it is not a folder,
// onto a write-protected file or a full disk says so. Every read
// of the main window refuses what is no regular file before opening it, saying what stands there,
// and changes nothing; a missing file and one too large are named.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "pages/CalibrationPage.h"
#include "pages/EventPage.h"
#include "pages/FaultPage.h"
#include "pages/TestPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "support/CrLfLines.h"
#include "support/FileFolder.h"
#include "support/FileSizeLimit.h"
#include "support/ShellWorld.h"

namespace fs = std::filesystem;

namespace {

struct Save {
  const char* name;
  std::function<void(TForm1&)> run;
  bool failsLater;  // a full disk fails it only once the relay's records come
};

// Every command that writes a file; each box names the file and the reason.
// clang-format off
const Save kSaves[] = {
    {"settings file", [](TForm1& f) { f.ExportNCSettings1.UserClick(); }, false},
    {"sequence", [](TForm1& f) { f.TestPage().bSaveSimSeq.UserClick(); }, false},
    {"calibration", [](TForm1& f) { f.CalibrationPage().bWriteCalbDisk.UserClick(); }, false},
    {"fault export", [](TForm1& f) { f.FaultPage().bSaveFaultRecs.UserClick(); }, false},
    {"event download", [](TForm1& f) { f.EventPage().bEventRecDownLoadClick(); }, true},
};
// clang-format on

struct SavesTest : ::testing::Test {
  ShellWorld w;  // the test relay answers, so that whatever a save queues is asked
  TForm1& f = w.f1();
  fs::path dir = fs::path(DriveCRoot()) / "saves_test";
  SavesTest() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    w.OpenIdle();
    // As after the connect's read: the settings check compares what the relay sent.
    f.Relay.Told.set();
    f.EventPage().iLedEventMessage.SetActive(false);
  }
  ~SavesTest() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // The text of the one box the command showed, given `path` by its file dialog.
  std::string Box(const std::function<void(TForm1&)>& command, const std::string& path) {
    w.hb.boxes.clear();
    w.hb.dialogAnswers.push_back(path);
    TApplication::Dispatch([&] { command(f); });  // as a click is dispatched
    const size_t n = w.hb.boxes.size();
    return n == 1 ? w.hb.boxes[0].text : "boxes: " + std::to_string(n);
  }
};

}  // namespace

TEST_F(SavesTest, OnlyARegularFileIsReplaced) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0666), 0);
  fs::create_symlink("pipe", Path("link_to_pipe"));
  for (const Save& s : kSaves) {
    for (const char* target : {"pipe", "link_to_pipe"}) {
      SCOPED_TRACE(std::string(s.name) + " onto " + target);
      EXPECT_EQ(Box(s.run, Path(target)),
                "File access denied: " + PathText(Path("pipe")) + " is a named pipe, not a regular file.");
      EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Path("pipe"))));
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path("link_to_pipe"))));
      EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
    }
  }
  EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
}

TEST_F(SavesTest, AMissingFolderIsNamed) {
  const std::string missing = Path("gone");
  for (const Save& s : kSaves) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(Box(s.run, missing + "/x.set"), "The folder " + PathText(missing) + " does not exist.");
  }
  EXPECT_TRUE(fs::is_empty(dir));
}

// A name the folder cannot hold (one byte over its limit) and a loop of links are refused before
// anything is written, each save saying why (the event download before its first request).
TEST_F(SavesTest, NamesNoFileCanHaveAreRefusedAtOnce) {
  fs::create_symlink("loop_b", Path("loop_a"));
  fs::create_symlink("loop_a", Path("loop_b"));
  const long max = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  ASSERT_GT(max, 4);
  struct Target {
    std::string path;
    const char* reason;
  };
  const Target targets[] = {
      {Path(std::string(static_cast<size_t>(max) - 3, 'n') + ".xls"), "Invalid filename"},
      {Path("loop_a"), "Invalid filename: a loop of symbolic links"},
  };
  for (const Save& s : kSaves) {
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(s.name) + " onto " + t.path.substr(t.path.rfind('/') + 1, 12));
      const size_t mark = w.line.written.size();
      EXPECT_EQ(Box(s.run, t.path), std::string(t.reason) + ": " + PathText(t.path) + ".");
      w.hb.RunFor(1000);
      EXPECT_TRUE(w.ChainRequests(mark).empty());  // nothing but the polls was asked
      EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
      EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
    }
  }
}

// A save onto a write-protected file, or onto a full disk, says so and names the file; the older
// file stays whole. (The event download's disk fills only once events come: its own tests.)
TEST_F(SavesTest, AProtectedFileOrAFullDiskIsSaidAndNamed) {
  const std::string target = Path("kept.out");
  for (const Save& s : kSaves) {
    SCOPED_TRACE(s.name);
    { std::ofstream(target, std::ios::binary) << "old\r\n"; }
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Box(s.run, target), "File access denied: " + PathText(target) + ".");
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    if (!s.failsLater) {
      std::string box;
      {
        FileSizeLimit full(0);
        ASSERT_TRUE(full.Set());
        box = Box(s.run, target);
      }
      EXPECT_EQ(box, "Disk full: " + PathText(target) + ".");
    }
    EXPECT_EQ(ReadCrLfLines(target), std::vector<std::string>{"old"});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
    EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  }
}

namespace {

struct Read {
  const char* name;
  std::function<void(TForm1&)> run;
  const char* tooLarge;  // the box for a file too large, "|" for its path; nullptr: the file error log says
};

// Every command that reads a file.
// clang-format off
const Read kReads[] = {
    {"settings file", [](TForm1& f) { f.ImportMMIFile1.UserClick(); }, nullptr},
    {"settings check", [](TForm1& f) { f.VerifySettings.UserClick(); }, "| is too large for an old VUMA settings file !"},
    {"sequence", [](TForm1& f) { f.TestPage().bLoadSimSeq.UserClick(); }, "| is too large for a simulation sequence."},
    {"calibration", [](TForm1& f) { f.CalibrationPage().bReadCalbData.UserClick(); }, "Calibration file not loaded: | is too large."},
};
// clang-format on

// What the reads could change: the settings reader's lines, a cell of the sequence, a
// calibration factor.
std::string ReadState(TForm1& f) {
  return std::to_string(FrmFileDialog->MemFileTempFile.Lines.Count()) + "|" +
         f.TestPage().sgSimAuto.Cell(1, 1) + "|" +
         std::to_string(f.CalibrationPage().seVredCorrectFact.Value());
}

}  // namespace

TEST_F(SavesTest, ReadsRefuseWhatIsNoRegularFileNamingIt) {
  ASSERT_EQ(::mkfifo(Path("pipe.set").c_str(), 0666), 0);
  ASSERT_TRUE(MakeSocket(Path("sock.set")));
  fs::create_symlink("/dev/zero", Path("zero.set"));
  fs::create_directory(Path("folder.set"));
  struct Target {
    const char* name;
    const char* is;
  };
  const Target targets[] = {
      {"pipe.set", "a named pipe"}, {"sock.set", "a socket"},
      {"zero.set", "a device"},     {"folder.set", "a folder"},
  };
  f.TestPage().sgSimAuto.SetCell(1, 1, "1000");
  // As a file holds it, so that the sequence's read asks nothing before its dialog.
  f.Relay.Unsent.SequenceInFile("kept.sim", true);
  const std::string before = ReadState(f);
  for (const Read& r : kReads) {
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(r.name) + " of " + t.name);
      EXPECT_EQ(Box(r.run, Path(t.name)),
                "File access denied: " + PathText(Path(t.name)) + " is " + t.is +
                    ", not a regular file.");
      EXPECT_EQ(ReadState(f), before);
    }
    SCOPED_TRACE(std::string(r.name) + " of a name not there");
    const std::string gone = Path("gone.set");
    EXPECT_EQ(Box(r.run, gone), "File not found: " + PathText(gone) + ".");
    EXPECT_EQ(ReadState(f), before);
    if (!r.tooLarge) continue;
    SCOPED_TRACE(std::string(r.name) + " of a file too large");
    const std::string large = Path("large.set");
    { std::ofstream(large) << "1\n"; }
    fs::resize_file(large, 1u << 20);
    std::string box = r.tooLarge;
    box.replace(box.find('|'), 1, PathText(large));
    EXPECT_EQ(Box(r.run, large), box);
    EXPECT_EQ(ReadState(f), before);
    fs::remove(large);
  }
  EXPECT_TRUE(fs::is_fifo(Path("pipe.set")));
}

// A read whose file dialog is cancelled reads nothing, asks nothing and says nothing, whatever the
// editors hold; the one the dialog names beside it reads.
TEST_F(SavesTest, AReadWhoseDialogIsCancelledReadsAndSaysNothing) {
  f.TestPage().sgSimAuto.SetCell(1, 1, "1000");
  f.Relay.Unsent.SequenceInFile("kept.sim", true);
  f.Relay.Unsent.Mark(model::UnsentWork::WholeRead());  // work a read would replace, typed here
  const std::string before = ReadState(f);
  for (const Read& r : kReads) {
    SCOPED_TRACE(r.name);
    w.hb.boxes.clear();
    TApplication::Dispatch([&] { r.run(f); });  // no answer for the dialog: cancelled
    EXPECT_EQ(w.hb.boxes.size(), 0u) << w.hb.boxes.front().text;
    EXPECT_EQ(ReadState(f), before);
    EXPECT_EQ(f.Relay.Unsent.Unsaved(), model::UnsentWork::WholeRead());
    // Given a file, the same command speaks (here: the file is not there).
    EXPECT_EQ(Box(r.run, Path("gone.set")), "File not found: " + PathText(Path("gone.set")) + ".");
  }
}

// A file where a folder is named, right above the file's name or further up the way, is called
// not a folder by every save and every read, naming it (and the path, where the file stands
// further up); it stays as it was.
TEST_F(SavesTest, AFileWhereAFolderIsNamedIsCalledNotAFolder) {
  const std::string file = Path("plain.txt");
  { std::ofstream(file, std::ios::binary) << "kept\r\n"; }
  const std::string shown = PathText(file);
  f.TestPage().sgSimAuto.SetCell(1, 1, "1000");
  f.Relay.Unsent.SequenceInFile("kept.sim", true);  // the sequence's read asks nothing first
  struct Command {
    const char* name;
    std::function<void(TForm1&)> run;
    bool reads;
  };
  std::vector<Command> commands;
  for (const Save& s : kSaves) commands.push_back({s.name, s.run, false});
  for (const Read& r : kReads) commands.push_back({r.name, r.run, true});
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    const std::string before = ReadState(f);
    const size_t mark = w.line.written.size();
    EXPECT_EQ(Box(c.run, file + "/x.set"), shown + " is not a folder.");
    EXPECT_EQ(Box(c.run, file + "/deeper/x.set"),
              shown + " is not a folder: " + shown + "/deeper/x.set.");
    if (c.reads) {
      EXPECT_EQ(ReadState(f), before);
    }
    w.hb.RunFor(1000);
    EXPECT_TRUE(w.ChainRequests(mark).empty());  // nothing but the polls was asked
    EXPECT_FALSE(f.EventPage().iLedEventMessage.Active());
  }
  EXPECT_EQ(ReadCrLfLines(file), std::vector<std::string>{"kept"});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}

// A path is quoted as the file system names it, whatever letters it holds: the file gets the name
// chosen, and every message naming it (the status bar after a save or a read, the box of a missing
// folder or file, of what is no regular file) shows those letters, not the bytes that spell them.
// A letter the program's text lacks shows as "?", never as bytes of other letters.
TEST_F(SavesTest, APathIsQuotedAsTheFileSystemNamesIt) {
  struct Folder {
    const char* name;   // as the file system has it (UTF-8)
    const char* shown;  // as a message shows it (Windows-1252)
  };
  const Folder folders[] = {
      {"Drive \xC3\xA9t\xC3\xA9", "Drive \xE9t\xE9"},
      {"Gr\xC3\xBC\xC3\x9F" "e", "Gr\xFC\xDF" "e"},
      {"\xE8\xB3\x87\xE6\x96\x99", "??"},
  };
  struct Done {
    const char* name;
    std::function<void(TForm1&)> run;
    const char* file;
    const char* news;
  };
  // clang-format off
  const Done saves[] = {
      {"settings file", [](TForm1& g) { g.ExportNCSettings1.UserClick(); }, "x.set", "Settings saved to "},
      {"sequence", [](TForm1& g) { g.TestPage().bSaveSimSeq.UserClick(); }, "x.sim", "Simulation sequence saved to "},
      {"calibration", [](TForm1& g) { g.CalibrationPage().bWriteCalbDisk.UserClick(); }, "x.cal", "Calibration saved to "},
      {"settings read", [](TForm1& g) { g.ImportMMIFile1.UserClick(); }, "x.set", "Settings read from "},
  };
  // clang-format on
  for (const Folder& folder : folders) {
    const std::string real = Path(folder.name), shown = PathText(dir.string()) + "/" + folder.shown;
    fs::create_directory(real);
    for (const Done& d : saves) {
      SCOPED_TRACE(std::string(d.name) + " in " + folder.shown);
      EXPECT_EQ(Box(d.run, real + "/" + d.file), "boxes: 0");
      EXPECT_TRUE(fs::is_regular_file(real + "/" + d.file));
      EXPECT_EQ(f.StatusBar1.PanelText(2), d.news + shown + "/" + d.file);
    }
    SCOPED_TRACE(folder.shown);
    EXPECT_EQ(Box(kSaves[0].run, real + "/gone/x.set"),
              "The folder " + shown + "/gone does not exist.");
    EXPECT_EQ(Box(kReads[0].run, real + "/gone.set"), "File not found: " + shown + "/gone.set.");
    EXPECT_EQ(Box(kReads[0].run, real),
              "File access denied: " + shown + " is a folder, not a regular file.");
  }
}
