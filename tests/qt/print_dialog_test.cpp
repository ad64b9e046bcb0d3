// The print dialog given a name no file can take: a pipe, a socket, a folder, a link to one of
// them or a loop of links is refused with its reason, without opening it (a pipe would block the
// program until something read its other end), and the dialog stays open; a new file's name is
// taken, and so is a link to a file not there yet, as the file it leads to (the dialog's own check
// would take the link away and leave an empty file behind it); a relative name is the home
// folder's. The dialog offers the printer's PDF file first whatever printer queues the machine
// has. Run in a child process that an alarm ends, so that a dialog that blocks fails the test
// instead of hanging it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/QtPrinter.h"
#include "support/BoundSocket.h"

namespace fs = std::filesystem;

namespace {

struct Target {
  const char* name;     // in the test's folder, which is the home folder as well
  bool typedRelative;   // typed without its folder
  const char* refusal;  // the reason given ("@" the test's folder); nullptr: the name is taken,
  const char* taken;    // as this file of the test's folder
};

// clang-format off
constexpr Target kTargets[] = {
    {"pipe",           false, "File access denied: @/pipe is a named pipe, not a regular file", nullptr},
    {"link_to_pipe",   false, "File access denied: @/pipe is a named pipe, not a regular file", nullptr},
    {"sock",           false, "File access denied: @/sock is a socket, not a regular file", nullptr},
    {"folder",         false, "File access denied: @/folder is a folder, not a regular file", nullptr},
    {"link_to_folder", false, "File access denied: @/folder is a folder, not a regular file", nullptr},
    {"loop_a",         false, "Invalid filename: a loop of symbolic links", nullptr},
    {"pipe",           true,  "File access denied: @/pipe is a named pipe, not a regular file", nullptr},
    {"new.pdf",        false, nullptr, "new.pdf"},
    {"dangling.pdf",   false, nullptr, "elsewhere/target.pdf"},
};
// clang-format on

// Every target in turn through one dialog each; the number of wrong outcomes, each told on
// stderr.
int TryEveryTarget(const fs::path& dir) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("HOME", dir.c_str());
  static int argc = 1;
  static char name[] = "print_dialog_test";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  int wrong = 0;
  for (const Target& t : kTargets) {
    const std::string path = (dir / t.name).string();
    const std::string typed = t.typedRelative ? t.name : path;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(typed));
    std::string told;
    qtb::PrintDialog dialog(&printer, nullptr, [&](const std::string& why) { told = why; });
    dialog.show();  // the dialog fills its fields from the printer as it is shown
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!field || !field->isEnabled() || field->text().toStdString() != typed) {
      std::fprintf(stderr, "%s: the dialog does not offer the name\n", t.name);
      ++wrong;
      continue;
    }
    // Print, as the user presses it.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QAbstractButton* print = nullptr;
    for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>())
      if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) print = b;
    if (!print) {
      std::fprintf(stderr, "no Print button\n");
      return wrong + 1;
    }
    print->click();
    std::string refusal = t.refusal ? t.refusal : "";
    if (const size_t at = refusal.find('@'); at != std::string::npos) refusal.replace(at, 1, dir.string());
    const std::string expected =
        t.refusal ? "Cannot write the PDF file " + path + ": " + refusal : std::string();
    const int result = t.refusal ? QDialog::Rejected : QDialog::Accepted;
    if (told != expected || dialog.result() != result) {
      std::fprintf(stderr, "%s: told \"%s\", result %d\n", t.name, told.c_str(), dialog.result());
      ++wrong;
    }
    if (t.taken && (printer.outputFormat() != QPrinter::PdfFormat ||
                    printer.outputFileName().toStdString() != (dir / t.taken).string())) {
      std::fprintf(stderr, "%s: the printer writes to \"%s\"\n", t.name,
                   printer.outputFileName().toStdString().c_str());
      ++wrong;
    }
  }
  return wrong;
}

}  // namespace

TEST(PrintDialog, ANameIsTakenAsTheFileWrittenOrRefusedWithoutOpeningIt) {
  // The death test's child runs this test again from its start: it works in the parent's folder,
  // which the parent set up and looks at afterwards.
  const char* given = std::getenv("PRINT_DIALOG_TEST_DIR");
  const fs::path dir = given ? fs::path(given)
                             : fs::canonical(fs::temp_directory_path()) /
                                   ("print_dialog_test_" + std::to_string(getpid()));
  int sock = -1;
  if (!given) {
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink("elsewhere/target.pdf", dir / "dangling.pdf");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
    fs::create_symlink("pipe", dir / "link_to_pipe");
    fs::create_symlink("folder", dir / "link_to_folder");
    fs::create_symlink("loop_b", dir / "loop_a");
    fs::create_symlink("loop_a", dir / "loop_b");
    sock = BindSocket((dir / "sock").string());
    ASSERT_GE(sock, 0);
    ::setenv("PRINT_DIALOG_TEST_DIR", dir.c_str(), 1);
  }

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::alarm(60);  // a dialog blocked on the pipe ends here, failing the test
        std::_Exit(TryEveryTarget(dir));
      },
      ::testing::ExitedWithCode(0), "");
  ::unsetenv("PRINT_DIALOG_TEST_DIR");
  // The pipe is still a pipe, the link still a link, and nothing was left beside the names.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe")));
  EXPECT_FALSE(fs::exists(dir / "new.pdf"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.pdf"));
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  ::close(sock);
  fs::remove_all(dir);
}
