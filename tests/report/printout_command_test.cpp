// The print command: the print dialog, the printout's variant of the report, and the pages printed.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/StatisticsPage.h"
#include "platform/print/Printer.h"
#include "report/PrintPages.h"
#include "report/ReportSections.h"
#include "report/SettingsReport.h"
#include "support/ReportWorld.h"
#include "support/RelayRevision.h"

namespace {

using wire::RecordId;

class PrintCommand : public ::testing::Test {
 protected:
  ReportWorld w;
  std::shared_ptr<RecordingPrintDevice> device = std::make_shared<RecordingPrintDevice>();

  void SetUp() override { Printer().SetDevice(device); }
  void TearDown() override { Printer().SetDevice(nullptr); }

  // Answers the print dialog (accept or cancel) and runs the command as a click does.
  void Print(bool accept) {
    w.hb.dialogAnswers.push_back(accept ? std::optional<std::string>("printer") : std::nullopt);
    TApplication::Dispatch([this] { w.f1().miPrintCalSetClick(); });
  }
  std::vector<std::string> WriterLines() {
    TStringList l;
    ComposeSettingsReport(l, SettingsFileVariant());
    return l.Lines();
  }
};

TEST_F(PrintCommand, CancelLeavesTheLineListEmptyAndPrintsNothing) {
  w.LineList().Add("a line of a settings file read before");
  Print(false);
  EXPECT_EQ(w.LineList().Count(), 0);
  EXPECT_TRUE(device->pages.empty());
  EXPECT_TRUE(w.hb.boxes.empty());
  ASSERT_EQ(w.hb.dialogs.size(), 1u);
  EXPECT_EQ(w.hb.dialogs[0].kind, DialogKind::Print);
}

// The job is named after the report and the drive, as the drive ID stands when the command runs.
TEST_F(PrintCommand, JobIsNamedAfterTheDrive) {
  const std::pair<const char*, const char*> cases[] = {
      {"PUMP 7  ", "VUMA settings PUMP 7"}, {"", "VUMA settings"}, {"FAN-02", "VUMA settings FAN-02"}};
  for (const auto& [drive, title] : cases) {
    SCOPED_TRACE(drive);
    w.f1().StatisticsPage().ebDriveID.SetText(drive);
    Print(true);
    EXPECT_EQ(device->title, title);
    EXPECT_EQ(Printer().Title, title);  // what the print dialog proposes its file after
  }
}

// The printout differs from the saved report only by the revision source, the page-filling blank
// lines and the missing legends.
TEST_F(PrintCommand, VariantDiffersFromTheWriterOnlyWhereItShould) {
  SetRelayRevision(w.f1(), "Rev 4e");
  w.Send(RecordId::Identity, 3, "3b");
  Print(true);
  std::vector<std::string> printed = w.Lines();
  std::vector<std::string> saved = WriterLines();

  // Header line 4: the identity record's revision at column 80, whatever the port state says.
  ASSERT_GE(printed.size(), 9u);
  EXPECT_EQ(printed[3].substr(79, 2), "3b");
  EXPECT_EQ(saved[3].substr(79, 2), "4e");
  EXPECT_EQ(printed[3].substr(0, 79), saved[3].substr(0, 79));

  // The Settings section's single closing blank becomes 22 blank lines.
  const std::string blank(91, ' ');
  size_t settingsEnd = 8 + 39;  // header, then "Settings" up to its last line
  for (size_t i = 0; i < settingsEnd; ++i)
    if (i != 3) {
      EXPECT_EQ(printed[i], saved[i]) << "line " << i + 1;
    }
  for (size_t i = settingsEnd; i < settingsEnd + 22 && i < printed.size(); ++i)
    EXPECT_EQ(printed[i], blank) << "line " << i + 1;
  // Every section's closing blank becomes its run of blank lines.
  size_t extra = 0;
  for (const ReportSectionEntry& section : kReportSections)
    if (section.compose) extra += static_cast<size_t>(section.printoutBlanks - 1);
  EXPECT_GE(extra, 21u + 8u + 5u);
  EXPECT_EQ(printed.size() + 304, saved.size() + extra);  // the saved file's legend lines
  for (const auto& line : printed) EXPECT_EQ(line.size(), 91u);
}

TEST_F(PrintCommand, PrintsTheLineListWithFooters) {
  Print(true);
  const auto lines = w.Lines();
  ASSERT_FALSE(device->pages.empty());
  EXPECT_TRUE(device->ended);
  // Every list line is printed once, in order, in the fixed-pitch face.
  std::vector<std::string> texts;
  for (const auto& page : device->pages)
    for (const auto& t : page.texts) {
      EXPECT_EQ(t.font.Name, "Courier New");
      const bool footer = t.text.find("Page ") != std::string::npos;
      const bool emptyRow = t.text == std::string(kPrintEmptyRowBlanks, ' ');
      if (!footer && !emptyRow) texts.push_back(t.text);
    }
  EXPECT_EQ(texts, lines);
  const int pages = PrintedPageCount(static_cast<int>(lines.size()));
  ASSERT_EQ(device->pages.size(), static_cast<size_t>(pages));
  EXPECT_EQ(device->pages.back().texts.back().text, PrintFooter(pages, pages));
}

TEST_F(PrintCommand, PrinterErrorReachesTheErrorBoxAndTheNextPrintWorks) {
  device->failOnTextOut = 3;
  Print(true);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].kind, BoxKind::Error);
  EXPECT_TRUE(device->aborted);
  EXPECT_FALSE(Printer().Printing());
  device->failOnTextOut = -1;
  Print(true);
  EXPECT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_TRUE(device->ended);
}

// A device that finishes its documents after EndDoc, as one writing a PDF on a thread does.
class LateDevice : public RecordingPrintDevice {
 public:
  std::string Destination() const override { return "/drive/printout.pdf"; }
  void WhenOut(std::function<void()> done) override { whenOut = std::move(done); }
  std::function<void()> whenOut;
};

// The status bar tells of a printout once it is whole: at once where the printer has it when the
// command ends, else only when the device says so (never, if the document fails there).
TEST_F(PrintCommand, StatusBarTellsOfThePrintoutOnceItIsOut) {
  Print(true);
  EXPECT_EQ(w.f1().StatusBar1.PanelText(2), "Settings printed");

  w.f1().StatusBar1.SetPanelText(2, "");
  auto late = std::make_shared<LateDevice>();
  Printer().SetDevice(late);
  Print(true);
  EXPECT_TRUE(late->ended);
  EXPECT_EQ(w.f1().StatusBar1.PanelText(2), "");
  ASSERT_TRUE(late->whenOut);
  late->whenOut();
  EXPECT_EQ(w.f1().StatusBar1.PanelText(2), "Settings printed to /drive/printout.pdf");
}

TEST_F(PrintCommand, PrinterSetupRunsItsDialog) {
  w.hb.dialogAnswers.push_back(std::nullopt);
  w.f1().miPrintSetUpClick();
  ASSERT_EQ(w.hb.dialogs.size(), 1u);
  EXPECT_EQ(w.hb.dialogs[0].kind, DialogKind::PrinterSetup);
}

// One whole printout, its pages written out from the printout's rules rather than from the
// report's table: a relay before the extended revision without a communication module gives 346
// lines (its comms section holds the type row alone); the first page holds 68 of them, every later
// one 67, and the runs of blank lines that close "Settings" (22), "Pulse Generator" (9),
// "Temperature Warning Levels" (6) and "External Module Setting" (5) bring "Real Time Clock" and
// "Location Selection And Feedback" to the top of pages 3 and 4.
TEST_F(PrintCommand, AWholeReportBreaksIntoItsPages) {
  SetRelayRevision(w.f1(), "Rev 3b");
  Print(true);
  ASSERT_EQ(w.Lines().size(), 346u);
  const std::vector<int> linesOnPage = {68, 67, 67, 67, 67, 10};
  ASSERT_EQ(device->pages.size(), linesOnPage.size());
  for (size_t k = 0; k < linesOnPage.size(); ++k) {
    SCOPED_TRACE("page " + std::to_string(k + 1));
    const auto& texts = device->pages[k].texts;
    ASSERT_EQ(static_cast<int>(texts.size()), linesOnPage[k] + 2);
    EXPECT_EQ(texts[texts.size() - 2].text, std::string(74, ' '));
    EXPECT_EQ(texts.back().text, std::string(37, ' ') + "Page " + std::to_string(k + 1) + " of 6");
  }
  // The text of a page's row (1-based) of the list's lines.
  auto row = [&](int page, int r) { return device->pages[page - 1].texts[r - 1].text; };

  struct Title {
    int page, row;
    std::string text;
  };
  // clang-format off
  const Title titles[] = {
      {1, 9, "Settings"},
      {2, 2, "Logic Tables"}, {2, 24, "Timers"}, {2, 34, "Counters"}, {2, 44, "Latch"},
      {2, 52, "Pulse Generator"},
      {3, 1, "Real Time Clock"}, {3, 11, "TC High Warning"}, {3, 19, "External Reset"},
      {3, 27, "Emergency Stop"}, {3, 35, "Relays"}, {3, 49, "Temperature Warning Levels"},
      {4, 1, "Location Selection And Feedback"}, {4, 13, "Starter Inputs"}, {4, 31, "Starter Timers"},
      {4, 55, "External Module Setting"},
      {5, 6, "Statistical Data"}, {5, 20, "Communication Module"}, {5, 28, "Bluetooth Settings"},
      {5, 36, "Calibrations"},
  };
  // clang-format on
  for (const Title& t : titles)
    EXPECT_EQ(row(t.page, t.row).substr(0, t.text.size() + 1), " " + t.text)
        << "page " << t.page << ", row " << t.row;

  struct BlankRun {
    int page, first, last;
  };
  // The page-filling runs (the first crossing onto page 2) and the blank line that closes the
  // report.
  const BlankRun blanks[] = {{1, 48, 68}, {2, 1, 1}, {2, 59, 67},
                             {3, 62, 67}, {5, 1, 5}, {6, 10, 10}};
  const std::string blank(91, ' ');
  for (const BlankRun& b : blanks)
    for (int r = b.first; r <= b.last; ++r)
      EXPECT_EQ(row(b.page, r), blank) << "page " << b.page << ", row " << r;
  // Each run ends where its section's last line was.
  for (const auto& [page, r] :
       std::initializer_list<std::pair<int, int>>{{1, 47}, {2, 58}, {3, 61}, {4, 67}})
    EXPECT_NE(row(page, r), blank) << "page " << page << ", row " << r;
}

}  // namespace

// A delay the relay holds beyond what its column was made for prints whole on paper, its unit one
// blank after it, and the bars stay where they stand.
TEST_F(PrintCommand, FiveDigitDelayPrintsWhole) {
  w.Send(RecordId::ExtMod, 1, "12750");  // input 8
  w.Send(RecordId::ExtMod, 5, "10000");  // input 12
  w.Send(RecordId::ExtMod, 2, "00100");  // input 9
  w.Send(RecordId::ExtMod, 6, "02000");  // input 13
  Print(true);
  std::vector<std::string> printed;
  for (const auto& page : device->pages)
    for (const auto& t : page.texts)
      if (t.text.find("| Input 8 ") != std::string::npos || t.text.find("| Input 9 ") != std::string::npos)
        printed.push_back(t.text.substr(0, 64));
  const std::vector<std::string> expected = {
      " | Input 8       | 12750 mSec   | Input 12      | 10000 mSec   |",
      " | Input 9       | 0100 mSec    | Input 13      | 2000 mSec    |",
  };
  EXPECT_EQ(printed, expected);
}
