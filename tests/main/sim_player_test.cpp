// The simulation sequence player over sequences covering each command, the refused steps, the
// stop; the editing buttons; the sequence file saved, loaded and loaded short or missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "pages/TestPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "support/ShellWorld.h"

using namespace wire;

namespace {

constexpr const char* kInvalid = "Invalid command or parameters !";

// A row: the time (or command) cell, then optionally the thirteen values as one blank-separated
// text.
struct Row {
  int number;
  std::string time;
  std::string values = "";
};
const char* kSomeValues = "230 231 232 150 151 152 50 85 300 20 21 22 23";

struct PlayerWorld {
  ShellWorld w;
  TForm1& f = w.f1();
  std::vector<int> visited;  // the rows the player highlighted, one entry per change
  PlayerWorld() {
    w.model().LiveMoving = false;
    w.ConnectAndRead();
    f.PageControl1.UserSelectTab(&f.tsTest);
    f.TestPage().bSimMode.UserClick();
    auto tick = f.Timer4.OnTimer;
    f.Timer4.OnTimer = [this, tick] {
      tick();
      if (visited.empty() || visited.back() != f.TestPage().sgSimAuto.Row())
        visited.push_back(f.TestPage().sgSimAuto.Row());
    };
  }
  void Fill(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      f.TestPage().sgSimAuto.SetCell(1, r.number, r.time);
      std::istringstream in(r.values);
      std::string v;
      for (int col = 2; col <= 14 && in >> v; ++col)
        f.TestPage().sgSimAuto.SetCell(col, r.number, v);
    }
  }
  // The simulation first, so the relay reports the simulated inputs before the player starts.
  void Start() {
    f.TestPage().bSimTestStart.UserClick();
    w.hb.RunFor(600);
    f.TestPage().bSimQue.UserClick();
  }
  // The messages shown; questions are not among them.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& b : w.hb.boxes)
      if (b.buttons.empty()) out.push_back(b.text);
    return out;
  }
  std::string LastSimulation() const {
    for (size_t i = w.line.written.size(); i-- > 0;)
      if (w.line.written[i].compare(0, 2, "*Z") == 0) return w.line.written[i];
    return "";
  }
};

struct Sequence {
  const char* name;
  std::vector<Row> rows;
  std::function<void(RelayModel&, TForm1&)> relay;  // relay state before the start
  int runMs;
  std::vector<int> visited;  // highlighted rows in order (the first few when it runs on)
  bool running;              // still playing at the end
  std::vector<std::string> boxes;
};

void RunSequences(const std::vector<Sequence>& cases) {
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerWorld p;
    p.Fill(c.rows);
    if (c.relay) c.relay(p.w.model(), p.f);
    p.w.hb.RunFor(300);
    p.Start();
    p.w.hb.RunFor(c.runMs);
    std::vector<int> seen(p.visited.begin(),
                          p.visited.begin() + std::min(p.visited.size(), c.visited.size()));
    EXPECT_EQ(seen, c.visited);
    if (!c.running) {
      EXPECT_EQ(p.visited.size(), c.visited.size());
    }
    EXPECT_EQ(p.f.TestPage().bSimQue.Caption(), c.running ? "Stop queing" : "Start queing");
    EXPECT_EQ(p.f.Timer4.Enabled(), c.running);
    EXPECT_EQ(p.f.TestPage().sgSimAuto.Editing, !c.running);
    EXPECT_EQ(p.Boxes(), c.boxes);
    EXPECT_TRUE(p.f.SimFlag);  // the player never ends the simulation itself
  }
}

const std::vector<std::string> kNone;
const std::vector<std::string> kRefused{kInvalid};

auto StarterOutputs(int d, int h) {
  return [d, h](RelayModel& m, TForm1&) { m.Status[10] = d, m.Status[14] = h; };
}
auto SimulatedInput(int input) {
  return [input](RelayModel&, TForm1& f) {
    f.SimFieldInputs = static_cast<uint8_t>(1 << (input - 1));
  };
}

TEST(SimPlayer, JumpsAndTheEnd) {
  RunSequences({
      {"values held, then end",
       {{1, "300", kSomeValues}, {2, "end"}},
       nullptr,
       1000,
       {1, 2},
       false,
       kNone},
      {"after step 20 comes step 1",
       {{1, "loop 20"}, {20, "100", kSomeValues}},
       nullptr,
       1000,
       {1, 20, 1, 20, 1},
       true,
       kNone},
      {"loop 5", {{1, "loop 5"}, {5, "end"}}, nullptr, 500, {1, 5}, false, kNone},
      {"loop 12", {{1, "loop 12"}, {12, "end"}}, nullptr, 500, {1, 12}, false, kNone},
      {"loop with two blanks reads the whole number",
       {{1, "loop  12"}, {12, "end"}},
       nullptr,
       500,
       {1, 12},
       false,
       kNone},
      {"loop12 without a blank", {{1, "loop12"}, {12, "end"}}, nullptr, 500, {1, 12}, false, kNone},
      {"blanks around a command", {{1, "  end  "}}, nullptr, 500, {1}, false, kNone},
      {"if: input on jumps",
       {{1, "if 3 go 7"}, {2, "end"}, {7, "end"}},
       SimulatedInput(3),
       500,
       {1, 7},
       false,
       kNone},
      {"if: input off goes on",
       {{1, "if 3 go 7"}, {2, "end"}, {7, "end"}},
       nullptr,
       500,
       {1, 2},
       false,
       kNone},
      {"if: two-digit target",
       {{1, "if 1 go 15"}, {15, "end"}},
       SimulatedInput(1),
       500,
       {1, 15},
       false,
       kNone},
      {"if: no target while the input is off goes on",
       {{1, "if 3 go"}, {2, "end"}},
       nullptr,
       500,
       {1, 2},
       false,
       kNone},
      {"if: input 8 is no input",
       {{1, "if 8 go 5"}, {2, "end"}},
       nullptr,
       500,
       {1, 2},
       false,
       kNone},
  });
}

TEST(SimPlayer, WaitingForStarterOutputs) {
  RunSequences({
      {"wait 2: output on goes on",
       {{1, "wait 2"}, {2, "end"}},
       StarterOutputs(0x02, 0),
       500,
       {1, 2},
       false,
       kNone},
      {"wait 2: output off waits",
       {{1, "wait 2"}, {2, "end"}},
       StarterOutputs(0x01, 0),
       1000,
       {1},
       true,
       kNone},
      {"wait 7: output 7 is bit 1 of the second byte",
       {{1, "wait 7"}, {2, "end"}},
       StarterOutputs(0, 0x02),
       500,
       {1, 2},
       false,
       kNone},
      {"wait 0 never goes on",
       {{1, "wait 0"}, {2, "end"}},
       StarterOutputs(0xFF, 0xFF),
       1000,
       {1},
       true,
       kNone},
      {"wait !0 goes on at once", {{1, "wait !0"}, {2, "end"}}, nullptr, 500, {1, 2}, false, kNone},
      {"wait !2: output on waits",
       {{1, "wait !2"}, {2, "end"}},
       StarterOutputs(0x02, 0),
       1000,
       {1},
       true,
       kNone},
      {"wait !2: output off goes on",
       {{1, "wait !2"}, {2, "end"}},
       StarterOutputs(0x05, 0),
       500,
       {1, 2},
       false,
       kNone},
  });
}

TEST(SimPlayer, StepsItCannotCarryOutEndTheSequenceWithAMessage) {
  RunSequences({
      {"End with a capital", {{1, "End"}}, nullptr, 500, {1}, false, kRefused},
      {"empty time cell", {{1, ""}}, nullptr, 500, {1}, false, kRefused},
      {"a value cell empty",
       {{1, "100", "1 2 3 4 5 6 7 8 9 10 11 12"}},
       nullptr,
       500,
       {1},
       false,
       kRefused},
      {"a value not a number",
       {{1, "100", "1 2 3 4 x 6 7 8 9 10 11 12 13"}},
       nullptr,
       500,
       {1},
       false,
       kRefused},
      {"hold time 0", {{1, "0", kSomeValues}}, nullptr, 500, {1}, false, kRefused},
      {"hold time negative", {{1, "-5", kSomeValues}}, nullptr, 500, {1}, false, kRefused},
      {"loop 21 is outside the table", {{1, "loop 21"}}, nullptr, 500, {1}, false, kRefused},
      {"loop 0 is outside the table", {{1, "loop 0"}}, nullptr, 500, {1}, false, kRefused},
      {"loop -3 is outside the table", {{1, "loop -3"}}, nullptr, 500, {1}, false, kRefused},
      {"loop without a target", {{1, "loop"}}, nullptr, 500, {1}, false, kRefused},
      {"if with an input on and no target",
       {{1, "if 3 go"}},
       SimulatedInput(3),
       500,
       {1},
       false,
       kRefused},
      {"if to row 25", {{1, "if 3 go 25"}}, SimulatedInput(3), 500, {1}, false, kRefused},
      {"if without its input digit", {{1, "if x go 5"}}, nullptr, 500, {1}, false, kRefused},
      {"wait without its output digit", {{1, "wait"}}, nullptr, 500, {1}, false, kRefused},
      {"a word", {{1, "hold"}}, nullptr, 500, {1}, false, kRefused},
  });
}

TEST(SimPlayer, HoldsEachRowForItsTimeThenZeroesAtTheEnd) {
  PlayerWorld p;
  p.Fill({{1, "1000", "230 231 232 150 151 152 50 85 300 20 21 22 23"}, {2, "end"}});
  p.Start();
  p.w.hb.RunFor(900);
  // clang-format off
  EXPECT_EQ(p.LastSimulation(),
            "*Z" "00150" "00151" "00152" "00230" "00231" "00232" "050" "085" "00300" "000" "000" "050" "051" "052" "053" "#");
  // clang-format on
  EXPECT_EQ(p.f.TestPage().mbSimIred.Text(), "150");
  EXPECT_EQ(p.f.TestPage().bSimQue.Caption(), "Stop queing");
  p.w.hb.RunFor(400);
  EXPECT_EQ(p.f.TestPage().bSimQue.Caption(), "Start queing");
  // clang-format off
  EXPECT_EQ(p.LastSimulation(),
            "*Z" "00000" "00000" "00000" "00000" "00000" "00000" "000" "000" "00000" "000" "000" "030" "030" "030" "030" "#");
  // clang-format on
}

// The voltage sliders end where the relay's voltage selection puts them (300 V here).
TEST(SimPlayer, ValuesAreClampedToEachInputsRange) {
  PlayerWorld p;
  p.Fill({{1, "1000", "500 0 0 2000 0 0 120 0 5000 -40 300 0 0"}, {2, "end"}});
  p.Start();
  p.w.hb.RunFor(500);
  // clang-format off
  EXPECT_EQ(p.LastSimulation(),
            "*Z" "01000" "00000" "00000" "00300" "00000" "00000" "100" "000" "03000" "000" "000" "000" "250" "030" "030" "#");
  // clang-format on
}

TEST(SimPlayer, StopButtonEndsQuietlyAndStartNeedsASimulation) {
  PlayerWorld p;
  p.f.TestPage().bSimQue.UserClick();
  EXPECT_EQ(p.Boxes(), std::vector<std::string>{"Start simulation first !"});
  EXPECT_EQ(p.f.StatusBar1.PanelText(2), "Start simulation first !");
  EXPECT_EQ(p.f.TestPage().bSimQue.Caption(), "Start queing");
  EXPECT_FALSE(p.f.Timer4.Enabled());

  p.Fill({{1, "5000", kSomeValues}});
  p.f.TestPage().iSLedVoltage.UserClick();
  p.Start();
  EXPECT_FALSE(p.f.TestPage().iSLedVoltage.Active());  // the player unlinks the sliders
  EXPECT_TRUE(p.f.TestPage().sgSimAuto.RowSelect);
  p.w.hb.RunFor(500);
  EXPECT_EQ(p.f.TestPage().mbSimVred.Text(), "230");
  p.f.TestPage().bSimQue.UserClick();
  EXPECT_EQ(p.f.TestPage().bSimQue.Caption(), "Start queing");
  EXPECT_FALSE(p.f.Timer4.Enabled());
  EXPECT_TRUE(p.f.TestPage().sgSimAuto.Editing);
  EXPECT_EQ(p.f.TestPage().mbSimVred.Text(), "0");
  EXPECT_EQ(p.Boxes().size(), 1u);
  // Stopping the simulation leaves the player running; its values then go out as "*z#".
  p.f.TestPage().bSimQue.UserClick();
  p.f.TestPage().bSimTestStart.UserClick();
  EXPECT_EQ(p.f.TestPage().bSimQue.Caption(), "Stop queing");
}

// The running row is marked as the grid's whole-row selection; stopped by its button or by an
// "end" step, the grid selects no row, and its peer is told so (it would show the old mark).
TEST(SimPlayer, TheRunningRowsMarkEndsWhenTheSequenceStopsOrEnds) {
  struct Watch : ControlObserver {
    const TStringGrid* grid = nullptr;
    std::vector<bool> rowSelect;  // the grid's mode each time its peer was told of a change
    void ControlChanged(TControl& c) override {
      if (&c == grid) rowSelect.push_back(grid->RowSelect);
    }
  };
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "Stop queing" : "an end step");
    PlayerWorld p;
    TStringGrid& g = p.f.TestPage().sgSimAuto;
    if (byButton)
      p.Fill({{1, "5000", kSomeValues}});
    else
      p.Fill({{1, "200", kSomeValues}, {2, "end"}});
    Watch watch;
    watch.grid = &g;
    ControlObserver* const before = TControl::Observer();
    TControl::SetObserver(&watch);
    p.Start();
    p.w.hb.RunFor(1000);
    if (byButton) {
      EXPECT_TRUE(g.RowSelect);
      p.f.TestPage().bSimQue.UserClick();
    }
    TControl::SetObserver(before);
    EXPECT_EQ(p.f.TestPage().bSimQue.Caption(), "Start queing");
    EXPECT_FALSE(g.RowSelect);
    EXPECT_TRUE(g.Editing);
    ASSERT_FALSE(watch.rowSelect.empty());
    EXPECT_TRUE(std::find(watch.rowSelect.begin(), watch.rowSelect.end(), true) !=
                watch.rowSelect.end());
    EXPECT_FALSE(watch.rowSelect.back());
  }
}

TEST(SimPlayer, EditingButtonsWorkOnTheSelectedCellWhileIdle) {
  ShellWorld w;
  TForm1& f = w.f1();
  TStringGrid& g = f.TestPage().sgSimAuto;
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 14; ++c) g.SetCell(c, r, std::to_string(r * 100 + c));
  auto select = [&](int c, int r) { g.SetCol(c), g.SetRow(r); };

  select(3, 4);
  f.TestPage().bCopyCell.UserClick();
  select(5, 6);
  f.TestPage().bPasteCell.UserClick();
  EXPECT_EQ(g.Cell(5, 6), "403");
  select(2, 2);
  f.TestPage().bCutCell.UserClick();
  EXPECT_EQ(g.Cell(2, 2), "");
  select(7, 9);
  f.TestPage().bPasteCell.UserClick();
  EXPECT_EQ(g.Cell(7, 9), "202");

  select(1, 5);
  f.TestPage().bDeleteLine.UserClick();
  EXPECT_EQ(g.Cell(1, 4), "401");
  EXPECT_EQ(g.Cell(1, 5), "601");
  EXPECT_EQ(g.Cell(14, 19), "2014");
  EXPECT_EQ(g.Cell(1, 20), "");
  EXPECT_EQ(g.Cell(14, 20), "");

  select(1, 3);
  f.TestPage().bInsertLine.UserClick();
  EXPECT_EQ(g.Cell(1, 3), "");
  EXPECT_EQ(g.Cell(1, 4), "301");
  EXPECT_EQ(g.Cell(14, 20), "2014");  // the old row 19 (former row 20) moved down
  select(1, 20);
  f.TestPage().bInsertLine.UserClick();
  EXPECT_EQ(g.Cell(1, 20), "");
  EXPECT_EQ(g.Cell(1, 19), "1901");

  f.TestPage().bSimQue.SetCaption(
      "Stop queing");  // the player's running state as the buttons see it
  select(1, 4);
  f.TestPage().bCutCell.UserClick();
  f.TestPage().bDeleteLine.UserClick();
  EXPECT_EQ(g.Cell(1, 4), "301");
}

TEST(SimPlayer, TableHeadingsAndStepNumbersWhenThePageShows) {
  ShellWorld w;
  TForm1& f = w.f1();
  f.PageControl1.UserSelectTab(&f.tsTest);
  EXPECT_EQ(f.TestPage().sgSimAuto.Cell(0, 0), "State");
  EXPECT_EQ(f.TestPage().sgSimAuto.Cell(1, 0), " Time (ms)");
  EXPECT_EQ(f.TestPage().sgSimAuto.Cell(10, 0), " EL(mA)");
  EXPECT_EQ(f.TestPage().sgSimAuto.Cell(14, 0), "RTD 4");
  EXPECT_EQ(f.TestPage().sgSimAuto.Cell(0, 1), "1");
  EXPECT_EQ(f.TestPage().sgSimAuto.Cell(0, 20), "20");
}

// ---- The sequence file ----

std::string Slurp(const std::string& path) {
  std::ifstream in(MapPath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FileWorld : PlayerWorld {
  std::string Path(const std::string& name) {
    std::filesystem::create_directories(DriveCRoot());
    return (std::filesystem::path(DriveCRoot()) / name).string();
  }
  // "Open disc file", over whatever the table holds: a table that no file holds asks first, and
  // is opened over.
  void Open() {
    if (f.Relay.Unsent.SequenceUnsaved()) w.hb.boxAnswers.push_back(mrNo);
    f.TestPage().bLoadSimSeq.UserClick();
  }
};

// Line `i` (from 1) of a test's sequence file: a time on the lines of the time column, "v<i>" on
// the others.
std::string Line(int i) { return (i % 14 == 1 ? "" : "v") + std::to_string(i); }

TEST(SimFile, SaveWrites280LinesAndLoadBringsThemBack) {
  FileWorld p;
  TStringGrid& g = p.f.TestPage().sgSimAuto;
  // Every cell a value of its own, so a cell saved to or loaded from its neighbour's line shows.
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 14; ++c) g.SetCell(c, r, std::to_string(r * 100 + c));
  g.SetCell(1, 1, "1000");
  g.SetCell(14, 1, "-30");
  g.SetCell(1, 2, "  loop  5 ");
  g.SetCell(7, 13, "x y");
  g.SetCell(1, 20, "end");
  g.SetCell(14, 20, "220");
  const std::string path = p.Path("round.sim");
  p.w.hb.dialogAnswers.push_back(path);
  p.f.TestPage().bSaveSimSeq.UserClick();
  ASSERT_EQ(p.w.hb.dialogs.size(), 1u);
  EXPECT_EQ(p.w.hb.dialogs[0].title, "Save simulation sequences in disc file");
  EXPECT_EQ(p.w.hb.dialogs[0].filter, "Simulation|*.sim");
  EXPECT_EQ(p.w.hb.dialogs[0].defaultExt, "sim");
  EXPECT_TRUE(p.w.hb.dialogs[0].overwritePrompt);

  // Line 14 (r - 1) + c holds column c of row r, each line ending CR LF.
  std::string expected;
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 14; ++c) expected += g.Cell(c, r) + "\r\n";
  const std::string text = Slurp(path);
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.substr(0, 6), "1000\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 280);

  std::map<std::pair<int, int>, std::string> saved;
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 14; ++c) saved[{c, r}] = g.Cell(c, r), g.SetCell(c, r, "?");
  p.w.hb.dialogAnswers.push_back(path);
  p.Open();
  EXPECT_EQ(p.w.hb.dialogs.back().title, "Open simulation state sequence in disc file");
  for (int r = 1; r <= 20; ++r)
    for (int c = 1; c <= 14; ++c) EXPECT_EQ(g.Cell(c, r), (saved[{c, r}])) << c << "," << r;
  EXPECT_TRUE(p.Boxes().empty());
}

// The sequence dialogs propose a sequence file of their own, whatever another command's dialog
// last held (the events export names its file after the drive), and then the file last opened or
// saved, in its folder.
TEST(SimFile, TheDialogsProposeASequenceFile) {
  FileWorld p;
  p.f.SaveDialogEvents.FileName = "C:\\DRV00001 events.xls";
  p.w.hb.dialogAnswers.push_back(std::nullopt);
  p.Open();
  ASSERT_EQ(p.w.hb.dialogs.size(), 1u);
  EXPECT_EQ(p.w.hb.dialogs[0].fileName, "sequence.sim");
  EXPECT_EQ(p.w.hb.dialogs[0].initialDir, "");

  const std::string path = p.Path("seq/first.sim");
  std::filesystem::create_directories(p.Path("seq"));
  p.w.hb.dialogAnswers.push_back(path);
  p.f.TestPage().bSaveSimSeq.UserClick();
  EXPECT_EQ(p.w.hb.dialogs[1].fileName, "sequence.sim");
  p.w.hb.dialogAnswers.push_back(std::nullopt);
  p.Open();
  EXPECT_EQ(p.w.hb.dialogs[2].fileName, path);
  EXPECT_EQ(p.w.hb.dialogs[2].initialDir, ExtractFilePath(path));
  p.w.hb.dialogAnswers.push_back(std::nullopt);
  p.f.TestPage().bSaveSimSeq.UserClick();
  EXPECT_EQ(p.w.hb.dialogs[3].fileName, path);
}

TEST(SimFile, ShortLongMissingAndUnconnectedFiles) {
  FileWorld p;
  TStringGrid& g = p.f.TestPage().sgSimAuto;
  auto fillAll = [&] {
    for (int r = 1; r <= 20; ++r)
      for (int c = 1; c <= 14; ++c) g.SetCell(c, r, "old");
  };

  // Fourteen lines fill row 1 and empty the rest, and the user is told; so does an empty file.
  std::string shortFile;
  for (int c = 1; c <= 14; ++c) shortFile += Line(c) + "\r\n";
  std::ofstream(p.Path("short.sim"), std::ios::binary) << shortFile;
  fillAll();
  p.w.hb.dialogAnswers.push_back(p.Path("short.sim"));
  p.Open();
  EXPECT_EQ(g.Cell(1, 1), "1");
  EXPECT_EQ(g.Cell(14, 1), "v14");
  EXPECT_EQ(g.Cell(1, 2), "");
  EXPECT_EQ(g.Cell(14, 20), "");
  EXPECT_EQ(p.Boxes(), std::vector<std::string>{"Read 14 of the 280 lines of a sequence from " +
                                                PathText(p.Path("short.sim")) +
                                                ": the cells after line 14 are left empty."});
  std::ofstream(p.Path("empty.sim"), std::ios::binary).flush();
  fillAll();
  p.w.hb.boxes.clear();
  p.w.hb.dialogAnswers.push_back(p.Path("empty.sim"));
  p.Open();
  EXPECT_EQ(g.Cell(1, 1), "");
  EXPECT_EQ(p.Boxes(), std::vector<std::string>{"Read none of the 280 lines of a sequence from " +
                                                PathText(p.Path("empty.sim")) +
                                                ": every cell is left empty."});
  p.w.hb.boxes.clear();

  // Lines past the 280th are not read; bare LF line ends are lines too.
  std::string longFile;
  for (int i = 1; i <= 300; ++i) longFile += std::to_string(i) + "\n";
  std::ofstream(p.Path("long.sim"), std::ios::binary) << longFile;
  p.w.hb.dialogAnswers.push_back(p.Path("long.sim"));
  p.Open();
  EXPECT_EQ(g.Cell(1, 1), "1");
  EXPECT_EQ(g.Cell(14, 20), "280");
  EXPECT_TRUE(p.Boxes().empty());

  // A missing file: the message, the table as it was.
  p.w.hb.dialogAnswers.push_back(p.Path("missing.sim"));
  p.Open();
  EXPECT_EQ(p.Boxes(), std::vector<std::string>{"File not found: " + PathText(p.Path("missing.sim")) + "."});
  EXPECT_EQ(g.Cell(14, 20), "280");

  // A file larger than a sequence can be (one line of 1 MB): refused unread, the table as it was.
  std::ofstream(p.Path("huge.sim"), std::ios::binary) << std::string(1 << 20, '7');
  p.w.hb.dialogAnswers.push_back(p.Path("huge.sim"));
  p.Open();
  EXPECT_EQ(p.Boxes(), (std::vector<std::string>{"File not found: " + PathText(p.Path("missing.sim")) + ".",
                                                 PathText(p.Path("huge.sim")) + " is too large for a simulation sequence."}));
  EXPECT_EQ(g.Cell(1, 1), "1");
  std::filesystem::remove(p.Path("huge.sim"));

  // The limit is 65536 bytes: 280 lines and a line after them (not read) that fills the file up to
  // it are read, one byte more is refused unread.
  std::string fullFile;
  for (int i = 1; i <= 280; ++i) fullFile += Line(i) + "\r\n";
  for (const size_t bytes : {size_t{65536}, size_t{65537}}) {
    SCOPED_TRACE(bytes);
    p.w.hb.boxes.clear();
    std::string text = fullFile;
    text += std::string(bytes - text.size(), '9');
    std::ofstream(p.Path("limit.sim"), std::ios::binary) << text;
    fillAll();
    p.w.hb.dialogAnswers.push_back(p.Path("limit.sim"));
    p.Open();
    if (bytes == 65536) {
      EXPECT_TRUE(p.Boxes().empty());
      EXPECT_EQ(g.Cell(14, 1), "v14");
    } else {
      EXPECT_EQ(p.Boxes(), std::vector<std::string>{PathText(p.Path("limit.sim")) + " is too large for a simulation sequence."});
      EXPECT_EQ(g.Cell(14, 1), "old");
    }
  }
  std::filesystem::remove(p.Path("limit.sim"));
  p.w.hb.dialogAnswers.push_back(p.Path("long.sim"));
  p.Open();

  // A folder that is not there: the save fails and leaves no file behind.
  const std::string nowhere = p.Path("no_such_folder/seq.sim");
  p.w.hb.dialogAnswers.push_back(nowhere);
  EXPECT_THROW(p.f.TestPage().bSaveSimSeqClick(), EInOutError);
  EXPECT_FALSE(std::filesystem::exists(nowhere));

  // Cancelled dialogs change nothing.
  p.w.hb.dialogAnswers.push_back(std::nullopt);
  p.Open();
  EXPECT_EQ(g.Cell(1, 1), "1");

  p.f.Connect1Click();
  p.w.hb.RunFor(100);
  p.w.hb.boxes.clear();
  const size_t dialogs = p.w.hb.dialogs.size();
  p.f.TestPage().bLoadSimSeq.UserClick();
  p.f.TestPage().bSaveSimSeq.UserClick();
  EXPECT_EQ(p.Boxes(),
            (std::vector<std::string>{"Please connect first !", "Please connect first !"}));
  EXPECT_EQ(p.w.hb.dialogs.size(), dialogs);
}

// The word of a short file comes with the first line missing and not with a whole file.
TEST(SimFile, AShortFileIsToldFromOneLineShort) {
  FileWorld p;
  TStringGrid& g = p.f.TestPage().sgSimAuto;
  for (const int lines : {279, 280}) {
    SCOPED_TRACE(lines);
    p.w.hb.boxes.clear();
    std::string text;
    for (int i = 1; i <= lines; ++i) text += Line(i) + "\r\n";
    std::ofstream(p.Path("edge.sim"), std::ios::binary) << text;
    g.SetCell(14, 20, "old");
    p.w.hb.dialogAnswers.push_back(p.Path("edge.sim"));
    p.Open();
    EXPECT_EQ(g.Cell(13, 20), "v279");
    if (lines == 279) {
      EXPECT_EQ(g.Cell(14, 20), "");
      EXPECT_EQ(p.Boxes(), std::vector<std::string>{"Read 279 of the 280 lines of a sequence from " +
                                                    PathText(p.Path("edge.sim")) +
                                                    ": the cells after line 279 are left empty."});
    } else {
      EXPECT_EQ(g.Cell(14, 20), "v280");
      EXPECT_EQ(p.Boxes(), std::vector<std::string>{});
    }
  }
}

// A file that is no sequence is refused whole, naming its first bad line: bytes that are no text
// (a picture, a NUL within a line), a line longer than a cell holds, and a line of the time column
// that the player could not carry out as a time or a command (a spreadsheet's or a records
// export's row, a time of none or less, a command without its output or row). The table
// stays as it was. Text in the code page, a tab and a line as long as a cell holds are a value
// cell's; blanks around a time or command are the time column's.
TEST(SimFile, AFileThatIsNoSequenceIsRefusedAtItsFirstBadLine) {
  FileWorld p;
  TStringGrid& g = p.f.TestPage().sgSimAuto;
  std::string rest;  // lines 4 to 280: values, their rows' times empty
  for (int i = 4; i <= 280; ++i) rest += i % 14 == 1 ? "\r\n" : "0\r\n";
  std::string values;  // the 13 values of a row
  for (int i = 0; i < 13; ++i) values += "0\r\n";
  const std::string cell200(200, '7');
  struct Case {
    const char* what;
    std::string text;
    const char* problem;  // nullptr: loaded
  };
  // clang-format off
  const Case cases[] = {
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "line 1 holds \"\x89PNG\" where a time or a command belongs"},
      {"a NUL within a line", std::string("1000\r\n22\0" "5\r\n", 10) + "0\r\n" + rest, "line 2 holds a byte that is no text"},
      {"an escape", "1000\r\n\x1b[0m\r\n0\r\n" + rest, "line 2 holds a byte that is no text"},
      // The ends of each class the rule names: the last control character, and delete.
      {"a unit separator", "1000\r\n1\x1f" "2\r\n0\r\n" + rest, "line 2 holds a byte that is no text"},
      {"a delete", "1000\r\n0\r\n12\x7f\r\n" + rest, "line 3 holds a byte that is no text"},
      {"60000 digits", "1000\r\n0\r\n" + std::string(60000, '7') + "\r\n" + rest, "line 3 is longer than a cell holds (200 characters)"},
      {"201 characters", "1000\r\n0\r\n" + cell200 + "7\r\n" + rest, "line 3 is longer than a cell holds (200 characters)"},
      {"an events export", "No.\tDate\tTime\tEvent\r\n1\t2026/12/13\t10:00\tStart\r\n", "line 1 holds \"No. Date Time Event\" where a time or a command belongs"},
      {"a word in row 2's time", "1000\r\n" + values + "later on\r\n" + rest, "line 15 holds \"later on\" where a time or a command belongs"},
      // The time column read as the player reads it: a time of 1 ms or more, or a command it
      // can carry out.
      {"a negative time in row 2", "1000\r\n" + values + "-5\r\n" + rest, "line 15 holds \"-5\" where a time or a command belongs"},
      {"a time of none in row 2", "1000\r\n" + values + " 0 \r\n" + rest, "line 15 holds \"0\" where a time or a command belongs"},
      {"a word that begins as a command", "ending\r\n" + values + rest, "line 1 holds \"ending\" where a time or a command belongs"},
      {"a loop past the table", "loop 21\r\n", "line 1 holds \"loop 21\" where a time or a command belongs"},
      {"a wait without its output", "1000\r\n" + values + "wait\r\n", "line 15 holds \"wait\" where a time or a command belongs"},
      {"an if without its row", "if 3 go\r\n", "line 1 holds \"if 3 go\" where a time or a command belongs"},
      {"200 characters, code page text, a tab", "1000\r\n25\xb0 \t\r\n" + cell200 + "\r\n" + rest, nullptr},
      {"blanks around the commands", " 1000 \r\n" + values + "  loop 1 \r\n" + values + "wait !2\r\n" + values + "if 3 go 1\r\n" + values + "end\r\n", nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int r = 1; r <= 20; ++r)
      for (int col = 1; col <= 14; ++col) g.SetCell(col, r, "old");
    p.w.hb.boxes.clear();
    std::ofstream(p.Path("bad.sim"), std::ios::binary) << c.text;
    p.w.hb.dialogAnswers.push_back(p.Path("bad.sim"));
    p.Open();
    if (c.problem) {
      EXPECT_EQ(p.Boxes(), std::vector<std::string>{PathText(p.Path("bad.sim")) +
                                                    " is not a simulation sequence: " +
                                                    c.problem + "."});
      EXPECT_EQ(g.Cell(1, 1), "old");
      EXPECT_EQ(g.Cell(14, 20), "old");
    } else if (c.text.starts_with("1000")) {
      EXPECT_EQ(p.Boxes(), std::vector<std::string>{});
      EXPECT_EQ(g.Cell(2, 1), "25\xb0 \t");
      EXPECT_EQ(g.Cell(3, 1), cell200);
      EXPECT_EQ(g.Cell(14, 20), "0");
    } else {
      EXPECT_EQ(g.Cell(1, 2), "  loop 1 ");
      EXPECT_EQ(g.Cell(1, 5), "end");
    }
  }
}

}  // namespace
