// The edges of the one way files are saved: what stands at the name (only a regular file is ever
// replaced), names at the file system's limit, a folder that is missing, a cut file kept beside the
// older one, and temporary files that never outlive the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/TextFile.h"
#include "support/FileFolder.h"

namespace fs = std::filesystem;

namespace {

class RtlReplace : public FileFolderTest {
 protected:
  RtlReplace() : FileFolderTest("replace_") {}
  // What stands at a name and is no regular file: a pipe, a socket, a copy of the null device
  // (where the system lets us make one: false when not), a folder, and links to each. The device
  // is made here so that a failing save can never touch the system's own.
  bool MakeNoFiles() {
    EXPECT_EQ(::mkfifo(Path("pipe").c_str(), 0666), 0);
    EXPECT_TRUE(MakeSocket(Path("sock")));
    const bool device = ::mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    fs::create_symlink("pipe", Path("to_pipe"));
    fs::create_symlink(Path("sock"), Path("to_sock"));
    fs::create_symlink("to_pipe", Path("to_link_to_pipe"));
    if (device) fs::create_symlink(Path("null"), Path("to_null"));
    fs::create_directory(Path("folder"));
    fs::create_symlink("folder", Path("to_folder"));
    return device;
  }
};

// Every way the program saves a file.
struct Writer {
  const char* name;
  std::function<void(const std::string& path)> save;
};

const Writer kWriters[] = {
    {"line list",
     [](const std::string& p) {
       TStringList l;
       l.Add("new");
       l.SaveToFile(p);
     }},
    {"line list, links refused",
     [](const std::string& p) {
       TStringList l;
       l.Add("new");
       l.SaveToFile(p, 0600, TStringList::Links::Refuse);
     }},
    {"text file",
     [](const std::string& p) {
       TextFile f;
       f.Assign(p);
       f.Rewrite();
       f.WriteLn("new");
       f.Close();
     }},
    {"text file kept beside",
     [](const std::string& p) {
       TextFile f;
       f.Assign(p);
       f.Rewrite();
       f.WriteLn("new");
       f.CloseBeside();
     }},
};

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EInOutError& e) {
    return e.Message();
  }
  return "";
}

}  // namespace

// A device, a pipe or a socket at the name, or behind a link, is never replaced, by any save and
// whoever runs it; the refusal leaves nothing beside it.
TEST_F(RtlReplace, OnlyARegularFileIsReplaced) {
  const bool device = MakeNoFiles();
  const std::set<std::string> before = Names();

  struct Case {
    const char* name;
    bool needsDevice;
    std::function<bool(const struct stat&)> stillIs;
  };
  const auto fifo = [](const struct stat& st) { return S_ISFIFO(st.st_mode); };
  const auto sock = [](const struct stat& st) { return S_ISSOCK(st.st_mode); };
  const auto chr = [](const struct stat& st) { return S_ISCHR(st.st_mode); };
  const auto dir = [](const struct stat& st) { return S_ISDIR(st.st_mode); };
  // clang-format off
  const Case cases[] = {
      {"pipe", false, fifo},    {"sock", false, sock},    {"null", true, chr},
      {"to_pipe", false, fifo}, {"to_sock", false, sock}, {"to_null", true, chr},
      {"to_link_to_pipe", false, fifo}, {"folder", false, dir}, {"to_folder", false, dir},
  };
  // clang-format on
  for (const Case& c : cases) {
    if (c.needsDevice && !device) continue;
    for (const Writer& w : kWriters) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      EXPECT_NE(MessageOf([&] { w.save(Path(c.name)); }), "");
      struct stat st {};
      ASSERT_EQ(::stat(Path(c.name).c_str(), &st), 0);
      EXPECT_TRUE(c.stillIs(st));
      EXPECT_EQ(Names(), before);
    }
  }
  EXPECT_EQ(MessageOf([&] { kWriters[0].save(Path("pipe")); }),
            "File access denied: " + PathText(Path("pipe")) + " is a named pipe, not a regular file");
}

// Neither way of reading a file opens what is no regular file: each refuses it first, naming the
// path and what stands there; a name that is not there is named too.
TEST_F(RtlReplace, OnlyARegularFileIsOpenedToRead) {
  const bool device = MakeNoFiles();
  const std::function<void(const std::string&)> readers[] = {
      [](const std::string& p) { TStringList().LoadFromFile(p); },
      [](const std::string& p) {
        TextFile f;
        f.Assign(p);
        f.Reset();
      },
  };
  struct Case {
    const char* name;
    const char* is;
  };
  // clang-format off
  const Case cases[] = {
      {"pipe", "a named pipe"}, {"sock", "a socket"}, {"null", "a device"},
      {"to_link_to_pipe", "a named pipe"}, {"to_sock", "a socket"}, {"to_null", "a device"},
      {"folder", "a folder"}, {"to_folder", "a folder"},
  };
  // clang-format on
  for (const auto& read : readers) {
    for (const Case& c : cases) {
      if (!device && std::string(c.name).find("null") != std::string::npos) continue;
      SCOPED_TRACE(c.name);
      EXPECT_EQ(MessageOf([&] { read(Path(c.name)); }),
                "File access denied: " + PathText(Path(c.name)) + " is " + c.is +
                    ", not a regular file");
    }
    EXPECT_EQ(MessageOf([&] { read(Path("gone.set")); }), "File not found: " + PathText(Path("gone.set")));
    EXPECT_EQ(MessageOf([&] { read("/dev/zero"); }),
              "File access denied: /dev/zero is a device, not a regular file");
  }
}

// A name as long as the file system takes is saved, by every writer, new or over an older file;
// a save into a folder that is missing says so.
TEST_F(RtlReplace, LongNamesAndMissingFolders) {
  for (size_t length : {243u, 250u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".set";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const Writer& w : kWriters) {
      SCOPED_TRACE(std::to_string(length) + ", " + w.name);
      fs::remove(Path(name));
      EXPECT_EQ(MessageOf([&] { w.save(Path(name)); }), "");
      EXPECT_EQ(Read(Path(name)), "new\r\n");
      if (std::string(w.name) != "text file kept beside") {
        WriteRaw(Path(name), "old\r\n");
        EXPECT_EQ(MessageOf([&] { w.save(Path(name)); }), "");
        EXPECT_EQ(Read(Path(name)), "new\r\n");
      }
      EXPECT_EQ(Names(), std::set<std::string>{name});
    }
  }
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const std::string missing = Path("gone");
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    EXPECT_EQ(MessageOf([&] { w.save(missing + "/x.set"); }),
              "The folder " + PathText(missing) + " does not exist");
  }
  EXPECT_TRUE(Names().empty());
  // A file where the folder is named is no folder, nor a missing one; so says the check of a name
  // before anything is written (a print dialog's), for every writer.
  const std::string file = Path("plain");
  WriteRaw(file, "kept\r\n");
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    EXPECT_EQ(MessageOf([&] { w.save(file + "/x.set"); }), PathText(file) + " is not a folder");
  }
  EXPECT_EQ(MessageOf([&] { ReplaceTarget(file + "/x.pdf"); }), PathText(file) + " is not a folder");
  EXPECT_EQ(MessageOf([&] { ReplaceTarget(file + "/a/b/x.pdf"); }),
            PathText(file) + " is not a folder");
  EXPECT_EQ(Read(file), "kept\r\n");
  EXPECT_EQ(Names(), std::set<std::string>{"plain"});
}

// A text file closed beside its target takes the target's name when nothing has it, else the
// next free name beside the older file, which stays whole; at the length limit too.
TEST_F(RtlReplace, CloseBesideKeepsTheOlderFile) {
  auto write = [](const std::string& path, const std::string& text) {
    TextFile f;
    f.Assign(path);
    f.Rewrite();
    f.WriteLn(text);
    return f.CloseBeside();
  };
  EXPECT_EQ(write(Path("events.xls"), "first"), Path("events.xls"));
  EXPECT_EQ(write(Path("events.xls"), "second"), Path("events (incomplete).xls"));
  EXPECT_EQ(write(Path("events.xls"), "third"), Path("events (incomplete 2).xls"));
  EXPECT_EQ(write(Path("noext"), "a"), Path("noext"));
  EXPECT_EQ(write(Path("noext"), "b"), Path("noext (incomplete)"));
  EXPECT_EQ(Read(Path("events.xls")), "first\r\n");
  EXPECT_EQ(Read(Path("events (incomplete).xls")), "second\r\n");
  EXPECT_EQ(Read(Path("events (incomplete 2).xls")), "third\r\n");

  const std::string longName = std::string(251, 'e') + ".xls";
  write(Path(longName), "old");
  const std::string kept = write(Path(longName), "cut");
  EXPECT_EQ(fs::path(kept).filename().string(), std::string(255 - 17, 'e') + " (incomplete).xls");
  EXPECT_EQ(Read(kept), "cut\r\n");
  EXPECT_EQ(Read(Path(longName)), "old\r\n");
  EXPECT_EQ(Names().size(), 7u);
}

// A rewrite that is never closed (the program ends first, however it ends) leaves the older file
// whole and no temporary file beside it.
TEST_F(RtlReplace, TemporaryFilesDoNotOutliveTheProgram) {
  // Earlier saves left threads syncing to disk; a child forked beside them can inherit a lock one
  // of them held and hang. The thread-safe style starts the child afresh.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string target = Path("events.xls");
  const auto start = [&] {
    // Never closed, as a download the program's end cuts short; a static holds it, so that no
    // destructor runs and the leak checker does not count it as lost.
    static TextFile* f = nullptr;
    f = new TextFile;
    f->Assign(target);
    f->Rewrite();
    f->WriteLn("partial");
    f->Flush();
  };
  struct Case {
    const char* name;
    std::function<void()> end;
    std::function<bool(int)> expected;
  };
  const Case cases[] = {
      {"normal exit", [] { std::exit(0); }, ::testing::ExitedWithCode(0)},
      {"termination", [] { ::raise(SIGTERM); }, ::testing::KilledBySignal(SIGTERM)},
      {"interrupt", [] { ::raise(SIGINT); }, ::testing::KilledBySignal(SIGINT)},
      {"hang-up", [] { ::raise(SIGHUP); }, ::testing::KilledBySignal(SIGHUP)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(target, "old\r\n");
    EXPECT_EXIT(
        {
          start();
          c.end();
        },
        c.expected, "");
    EXPECT_EQ(Read(target), "old\r\n");
    EXPECT_EQ(Names(), std::set<std::string>{"events.xls"});
  }

  // Dropped unclosed inside the program: the same.
  {
    TextFile f;
    f.Assign(target);
    f.Rewrite();
    f.WriteLn("partial");
  }
  EXPECT_EQ(Read(target), "old\r\n");
  EXPECT_EQ(Names(), std::set<std::string>{"events.xls"});
}
