// The simulation sequence player: Timer4 walks the state sequence table of the Test page's
// automatic view, row by row, feeding each row of values into the simulated inputs or carrying
// out its command; the table is kept in simulation sequence files (*.sim).
#include <iterator>
#include <string>
#include <vector>

#include "main/Main.h"
#include "pages/ControlOf.h"
#include "pages/TestPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"

namespace {

constexpr int kSteps = 20;
constexpr int kValueColumns = 14;  // columns 1..14 of a row: the time (or command) and 13 values
constexpr int kFileLines = kSteps * kValueColumns;
// The most a cell of the table holds, typed or read from a file: far more than any step or value
// needs, far less than would make its column run off the page.
constexpr int kMaxCellLength = 200;
// A sequence file is refused unread above this size: its 280 lines of even the longest cells stay
// below it.
constexpr uintmax_t kMaxFileBytes = 64 * 1024;
static_assert(kFileLines * (kMaxCellLength + 2) < kMaxFileBytes);
constexpr uint32_t kCommandTickMs = 50;
constexpr const char* kIdle = "Start queing";
constexpr const char* kRunning = "Stop queing";

constexpr const char* kHeadings[] = {"State",   " Time (ms)", "   Vr",  "   Vw",  "   Vb",
                                     "   Ir%",  "   Iw%",     "   Ib%", "  Freq", "  PF%",
                                     " EL(mA)", "RTD 1",      "RTD 2",  "RTD 3",  "RTD 4"};
constexpr int kColumnWidths[] = {30, 57, 41, 42, 42, 42, 41, 43, 39, 41, 46, 40, 40, 40, 38};

// clang-format off
constexpr const char* kHelpLines[] = {
    "Commands",
    "[ loop  x ]  : Loop to state x (1..20) ",
    "[ end ]  : Terminate state sequence operation",
    "[ wait z ]  : z = starter output (1..9) ",
    "[ if y go x ]  :  y = Dig Input (1..7) ,  x = state (1..20)",
    "[ wait !z ]  : !z = not z starter output (1..9)",
    "(to be used in the time coulomb) ",
};
// clang-format on

// The control each value column of a row sets.
struct ValueColumn {
  FieldOf<TiSlider> Slider;
  FieldOf<TSpinEdit> Spin;
};
// clang-format off
constexpr ValueColumn kValueColumnControls[] = {
    {&ControlAt<&TTestPage::isSimVred>, nullptr},      {&ControlAt<&TTestPage::isSimVwhite>, nullptr},      {&ControlAt<&TTestPage::isSimVblue>, nullptr},
    {&ControlAt<&TTestPage::isSimIred>, nullptr},      {&ControlAt<&TTestPage::isSimIwhite>, nullptr},      {&ControlAt<&TTestPage::isSimIblue>, nullptr},
    {&ControlAt<&TTestPage::isSimFrequency>, nullptr}, {&ControlAt<&TTestPage::isSimPowerFactor>, nullptr}, {&ControlAt<&TTestPage::isSimEL>, nullptr},
    {nullptr, &ControlAt<&TTestPage::seSimRTD1>},      {nullptr, &ControlAt<&TTestPage::seSimRTD2>},        {nullptr, &ControlAt<&TTestPage::seSimRTD3>},
    {nullptr, &ControlAt<&TTestPage::seSimRTD4>},
};
// clang-format on
static_assert(std::size(kValueColumnControls) == kValueColumns - 1);

// A step the player cannot carry out; it ends the sequence with a message.
struct InvalidStep {};

// A whole number where the step needs one; anything else is an invalid step.
int Number(const std::string& text) {
  int v = 0;
  if (text.empty() || !TryStrToInt(text, v)) throw InvalidStep{};
  return v;
}

// One character read as a digit 0..9.
int Digit(const std::string& text, size_t index) {
  if (index >= text.size() || text[index] < '0' || text[index] > '9') throw InvalidStep{};
  return text[index] - '0';
}

// A jump target: a row of the table, nothing else.
int Target(const std::string& text) {
  const int x = Number(text);
  if (x < 1 || x > kSteps) throw InvalidStep{};
  return x;
}

// Why a line of a sequence file cannot be a cell of the table, or "" when it can: a byte that is
// no text (a control character: random bytes hold them at once) or more than a cell holds.
std::string LineProblem(const std::string& line) {
  for (const char c : line)
    if ((static_cast<unsigned char>(c) < ' ' && c != '\t') || c == '\x7f')
      return "holds a byte that is no text";
  if (line.size() > static_cast<size_t>(kMaxCellLength))
    return "is longer than a cell holds (" + IntToStr(kMaxCellLength) + " characters)";
  return "";
}

// A step of the time column as the player reads it.
struct Step {
  enum class Kind : uint8_t { End, Loop, Wait, WaitNot, If, Hold } kind;
  int n = 0;  // Loop: the row; Wait, WaitNot: the starter output; If: the input; Hold: the time
};

// The step a time cell (trimmed) holds; InvalidStep where the player can carry out none.
Step StepOf(const std::string& cell) {
  using K = Step::Kind;
  if (cell == "end") return {K::End};
  // However many blanks stand between the word and the row.
  if (cell.compare(0, 4, "loop") == 0) return {K::Loop, Target(Trim(cell.substr(4)))};
  if (cell.compare(0, 6, "wait !") == 0) return {K::WaitNot, Digit(cell, 6)};
  if (cell.compare(0, 4, "wait") == 0) return {K::Wait, Digit(cell, 5)};
  if (cell.compare(0, 2, "if") == 0) return {K::If, Digit(cell, 3)};
  // A row of values, held for its time. A time of zero or less would stop the player for good
  // (or for weeks), so it is no valid step.
  const int hold = Number(cell);
  if (hold <= 0) throw InvalidStep{};
  return {K::Hold, hold};
}

// Whether an "if" step's input is one of the digital inputs, which can come on.
bool InputCanComeOn(int y) { return y >= 1 && y <= 7; }

// The row an "if" step goes to once its input is on: the last character of a nine-character step,
// else the two from the ninth.
int IfTarget(const std::string& cell) {
  return Target(Trim(cell.size() == 9  ? cell.substr(8)
                     : cell.size() > 8 ? cell.substr(8, 2)
                                       : ""));
}

// Why a line read for the time column cannot be a sequence's, or "" when it can: nothing, or a
// step the player can carry out, read as the player reads it (an "if" with the row it would go
// to, whether its input comes on or not). A file whose rows are other text (a spreadsheet, a
// records export), or a time of none or a negative one, is refused before it reaches the table;
// the value cells stay free, as the player reads them only when it gets to them.
std::string StepProblem(const std::string& line) {
  const std::string cell = Trim(line);
  if (cell.empty()) return "";
  try {
    if (const Step step = StepOf(cell); step.kind == Step::Kind::If && InputCanComeOn(step.n))
      IfTarget(cell);
    return "";
  } catch (const InvalidStep&) {
  }
  constexpr size_t kShown = 40;
  std::string shown = cell.substr(0, kShown) + (cell.size() > kShown ? "..." : "");
  for (char& c : shown)
    if (c == '\t') c = ' ';
  return "holds \"" + shown + "\" where a time or a command belongs";
}

// The name the sequence dialogs propose before any sequence file was opened or saved.
constexpr const char* kFirstSequenceName = "sequence.sim";

// Starter outputs 1..5 are bits 0..4 of function status D, outputs 6..9 bits 0..3 of H.
bool StarterOutputOn(const TForm1& f, int z) {
  if (z >= 1 && z <= 5) return (f.Relay.ActFuncStatF_D >> (z - 1)) & 1;
  if (z >= 6 && z <= 9) return (f.Relay.ActFuncStatF_H >> (z - 6)) & 1;
  return false;
}

// The sequence player's commands, under its table, and its help panel's close.
// clang-format off
constexpr ButtonClick kPlayerButtons[] = {
    {&ControlAt<&TTestPage::bSimQue>, &Run<&TTestPage::bSimQueClick>},
    {&ControlAt<&TTestPage::bLoadSimSeq>, &Run<&TTestPage::bLoadSimSeqClick>},
    {&ControlAt<&TTestPage::bSaveSimSeq>, &Run<&TTestPage::bSaveSimSeqClick>},
    {&ControlAt<&TTestPage::BitBtnSimHelp>, &Run<&TTestPage::BitBtnSimHelpClick>},
    {&ControlAt<&TTestPage::bHelpClose>, &Run<&TTestPage::bHelpCloseClick>},
    {&ControlAt<&TTestPage::bCopyCell>, &Run<&TTestPage::bCopyCellClick>},
    {&ControlAt<&TTestPage::bCutCell>, &Run<&TTestPage::bCutCellClick>},
    {&ControlAt<&TTestPage::bPasteCell>, &Run<&TTestPage::bPasteCellClick>},
    {&ControlAt<&TTestPage::bInsertLine>, &Run<&TTestPage::bInsertLineClick>},
    {&ControlAt<&TTestPage::bDeleteLine>, &Run<&TTestPage::bDeleteLineClick>},
};
// clang-format on

}  // namespace

void TForm1::InitSimPlayer() {
  // A row takes its height and a grid line.
  constexpr int kRowHeight = 18, kGridTop = 22, kGridHeight = 21 * (kRowHeight + 1) + 4;
  constexpr int kButtonTop = kGridTop + kGridHeight + 4;
  TestPage().labSimAuto.SetBounds(4, 2, 480, 18);
  TestPage().sgSimAuto.SetBounds(4, kGridTop, 636, kGridHeight);
  TestPage().sgSimAuto.DefaultRowHeight = kRowHeight;
  TestPage().sgSimAuto.ColWidths.assign(std::begin(kColumnWidths), std::end(kColumnWidths));
  TestPage().sgSimAuto.ScrollBars = TScrollStyle::ssNone;
  TestPage().sgSimAuto.Editing = true;
  TestPage().sgSimAuto.MaxCellLength = kMaxCellLength;
  TButton* buttons[] = {
      &TestPage().bSimQue,       &TestPage().bLoadSimSeq, &TestPage().bSaveSimSeq,
      &TestPage().BitBtnSimHelp, &TestPage().bCopyCell,   &TestPage().bCutCell,
      &TestPage().bPasteCell,    &TestPage().bInsertLine, &TestPage().bDeleteLine};
  int x = 4;
  for (TButton* b : buttons) {
    const int w =
        b == &TestPage().BitBtnSimHelp ? 40
        : b == &TestPage().bSimQue || b == &TestPage().bLoadSimSeq || b == &TestPage().bSaveSimSeq
            ? 84
            : 62;
    b->SetBounds(x, kButtonTop, w, 26);
    x += w + 4;
  }
  TestPage().pSimHelp.SetBounds(120, 60, 420, 190);
  std::string help;
  for (const char* line : kHelpLines) help += std::string(help.empty() ? "" : "\n") + line;
  TestPage().labSimHelp.SetCaption(help);
  TestPage().labSimHelp.SetBounds(8, 8, 404, 140);
  TestPage().bHelpClose.SetBounds(170, 154, 80, 26);
  TestPage().pSimHelp.SetColor(clCream);  // stands over the table
  TestPage().pSimHelp.SetVisible(false);

  SaveDialogSimSeq.SetUp("SaveDialogSimSeq", "Save simulation sequences in disc file",
                         "Simulation|*.sim", "sim");
  OpenDialogSimSeq.SetUp("OpenDialogSimSeq", "Open simulation state sequence in disc file",
                         "Simulation|*.sim", "sim");
  // Both propose a sequence file of their own, never a name another command's dialog last held.
  SaveDialogSimSeq.FileName = OpenDialogSimSeq.FileName = kFirstSequenceName;
  // A cell the user changes is a sequence that no file holds; a file opened sets every cell and
  // then says the table is that file's.
  TestPage().sgSimAuto.OnCellChanged = [this](int col, int row) {
    if (col >= 1 && row >= 1) Relay.Unsent.SequenceChanged();
  };

  BindClicks(*this, kPlayerButtons);
}

void TForm1::tsTestShow() {
  for (int row = 1; row <= kSteps; ++row) TestPage().sgSimAuto.SetCell(0, row, IntToStr(row));
  for (int col = 0; col < static_cast<int>(std::size(kHeadings)); ++col)
    TestPage().sgSimAuto.SetCell(col, 0, kHeadings[col]);
}

// The table: editable while idle, whole rows selected while the player runs.
static void AllowEditing(TStringGrid& grid, bool on) { grid.SetModes(on, !on); }

void TForm1::StopSimPlayer() {
  Timer4.SetEnabled(false);
  AllowEditing(TestPage().sgSimAuto, true);
  ZeroSimParam();
  TxSimData();
  TestPage().bSimQue.SetCaption(kIdle);
}

void TTestPage::bSimQueClick() {
  TForm1& f = Window();
  if (bSimQue.Caption() != kIdle) {
    f.StopSimPlayer();
    return;
  }
  if (!f.SimFlag) {
    f.Timer4.SetEnabled(false);
    AllowEditing(sgSimAuto, true);
    f.Refuse("Start simulation first !");
    return;
  }
  bSimQue.SetCaption(kRunning);
  AllowEditing(sgSimAuto, false);
  f.SimSeqStep = 1;
  sgSimAuto.SetRow(1);
  iSLedVoltage.SetActive(false);
  iSLedCurrent.SetActive(false);
  f.Timer4.SetInterval(kCommandTickMs);
  f.Timer4.SetEnabled(true);
}

void TForm1::Timer4Timer() {
  if (SimSeqStep > kSteps) {
    SimSeqStep = 1;
    Timer4.SetInterval(kCommandTickMs);
    return;
  }
  TestPage().sgSimAuto.SetRow(SimSeqStep);
  const std::string cell = Trim(TestPage().sgSimAuto.Cell(1, SimSeqStep));
  try {
    const Step step = StepOf(cell);
    switch (step.kind) {
      case Step::Kind::End:
        StopSimPlayer();  // the simulation itself goes on
        return;
      case Step::Kind::Loop:
        SimSeqStep = step.n;
        break;
      case Step::Kind::WaitNot:
        if (step.n == 0 || !StarterOutputOn(*this, step.n)) ++SimSeqStep;
        break;
      case Step::Kind::Wait:
        if (step.n != 0 && StarterOutputOn(*this, step.n)) ++SimSeqStep;
        break;
      case Step::Kind::If:
        if (InputCanComeOn(step.n) && ((Relay.ActFuncStatF_C >> (step.n - 1)) & 1))
          SimSeqStep = IfTarget(cell);
        else
          ++SimSeqStep;
        break;
      case Step::Kind::Hold:
        Timer4.SetInterval(static_cast<uint32_t>(step.n));
        LoadSimVarsToTx();
        TxSimData();
        ++SimSeqStep;
        return;
    }
    Timer4.SetInterval(kCommandTickMs);
  } catch (const InvalidStep&) {
    TerminateQue();
  }
}

void TForm1::LoadSimVarsToTx() {
  // Each setting runs the control's change handlers; a bad value leaves the earlier ones set.
  for (int col = 2; col <= kValueColumns; ++col) {
    const int v = Number(Trim(TestPage().sgSimAuto.Cell(col, SimSeqStep)));
    const ValueColumn& c = kValueColumnControls[col - 2];
    if (c.Slider)
      c.Slider(*this).SetPosition(v);
    else
      c.Spin(*this).SetValue(v);
  }
}

void TForm1::TerminateQue() {
  Timer4.SetEnabled(false);
  // The relay keeps the last values while the message is open; the system timer still sends them.
  MessageDlg("Invalid command or parameters !", TMsgDlgType::mtError);
  AllowEditing(TestPage().sgSimAuto, true);
  ZeroSimParam();
  TxSimData();
  TestPage().bSimQue.SetCaption(kIdle);
}

namespace {

// Both sequence dialogs propose the file last opened or saved, in its folder.
void RememberSequenceFile(TForm1& f, const std::string& path) {
  for (TOpenDialog* d : {static_cast<TOpenDialog*>(&f.SaveDialogSimSeq), &f.OpenDialogSimSeq}) {
    d->FileName = path;
    d->InitialDir = ExtractFilePath(path);
  }
}

}  // namespace

bool TForm1::SaveSimSequence() {
  if (!SaveDialogSimSeq.Execute()) return false;
  TStringList lines;
  for (int row = 1; row <= kSteps; ++row)
    for (int col = 1; col <= kValueColumns; ++col)
      lines.Add(TestPage().sgSimAuto.Cell(col, row));
  // Written whole or not at all; a failure reaches the standard error box with no file left open.
  lines.SaveToFile(SaveDialogSimSeq.FileName);
  const std::string path = SaveDialogSimSeq.FileName;
  RememberSequenceFile(*this, path);
  Relay.Unsent.SequenceInFile(PathText(path), true);
  TellDone("Simulation sequence saved to " + PathText(path));
  return true;
}

void TTestPage::bSaveSimSeqClick() {
  if (!Window().PortOpenOrSay()) return;
  Window().SaveSimSequence();
}

void TTestPage::bLoadSimSeqClick() {
  TForm1& f = Window();
  if (!f.PortOpenOrSay()) return;
  if (!f.MayReplaceSequence("a file is opened", "Open over it replaces the table with the file.",
                            "&Open over it"))
    return;
  if (!f.OpenDialogSimSeq.Execute()) return;
  // What is no regular file is refused before it is opened, in the standard error box that says
  // what it is.
  RequireRegularFile(f.OpenDialogSimSeq.FileName);
  // The file of this command alone; it closes on every way out of here.
  TextFile file;
  file.Assign(f.OpenDialogSimSeq.FileName);
  try {
    file.Reset(kMaxFileBytes);
  } catch (const EFileTooLarge&) {
    MessageDlg(
        PathText(MapPath(f.OpenDialogSimSeq.FileName)) + " is too large for a simulation sequence.",
        TMsgDlgType::mtError);
    return;
  } catch (const EInOutError& e) {
    MessageDlg(e.Message() + ".", TMsgDlgType::mtError);  // it names the file and the reason
    return;
  }
  // Read and checked whole before the table changes, so a read error or a file that is no
  // sequence leaves the table as it was.
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < kFileLines && !file.Eof()) lines.push_back(file.ReadLn());
  file.Close();
  const std::string path = PathText(file.Path());
  for (size_t i = 0; i < lines.size(); ++i)
    if (std::string problem = LineProblem(lines[i]);
        !problem.empty() || (i % kValueColumns == 0 && !(problem = StepProblem(lines[i])).empty())) {
      MessageDlg(path + " is not a simulation sequence: line " +
                     IntToStr(static_cast<long long>(i) + 1) + " " + problem + ".",
                 TMsgDlgType::mtError);
      return;
    }
  const int read = static_cast<int>(lines.size());
  lines.resize(kFileLines);
  for (int i = 0; i < kFileLines; ++i)
    sgSimAuto.SetCell(1 + i % kValueColumns, 1 + i / kValueColumns, lines[static_cast<size_t>(i)]);
  RememberSequenceFile(f, f.OpenDialogSimSeq.FileName);
  f.Relay.Unsent.SequenceInFile(path, false);
  if (read < kFileLines)
    MessageDlg("Read " + (read == 0 ? std::string("none") : IntToStr(read)) + " of the " +
                   IntToStr(kFileLines) + " lines of a sequence from " + path + ": " +
                   (read == 0 ? std::string("every cell is")
                              : "the cells after line " + IntToStr(read) + " are") +
                   " left empty.",
               TMsgDlgType::mtWarning);
}

void TTestPage::BitBtnSimHelpClick() { pSimHelp.SetVisible(true); }
void TTestPage::bHelpCloseClick() { pSimHelp.SetVisible(false); }

// The editing buttons work on the selected cell, and only while the player is idle.
void TTestPage::bCopyCellClick() {
  TForm1& f = Window();
  if (bSimQue.Caption() != kIdle) return;
  f.SimCellClipboard = sgSimAuto.Cell(sgSimAuto.Col(), sgSimAuto.Row());
}

void TTestPage::bCutCellClick() {
  TForm1& f = Window();
  if (bSimQue.Caption() != kIdle) return;
  f.SimCellClipboard = sgSimAuto.Cell(sgSimAuto.Col(), sgSimAuto.Row());
  sgSimAuto.SetCell(sgSimAuto.Col(), sgSimAuto.Row(), "");
}

void TTestPage::bPasteCellClick() {
  TForm1& f = Window();
  if (bSimQue.Caption() != kIdle) return;
  sgSimAuto.SetCell(sgSimAuto.Col(), sgSimAuto.Row(), f.SimCellClipboard);
}

void TTestPage::bInsertLineClick() {
  if (bSimQue.Caption() != kIdle) return;
  const int r = sgSimAuto.Row();
  if (r < 1 || r > kSteps) return;
  for (int row = kSteps - 1; row >= r; --row)
    for (int col = 1; col <= kValueColumns; ++col)
      sgSimAuto.SetCell(col, row + 1, sgSimAuto.Cell(col, row));
  for (int col = 1; col <= kValueColumns; ++col) sgSimAuto.SetCell(col, r, "");
}

void TTestPage::bDeleteLineClick() {
  if (bSimQue.Caption() != kIdle) return;
  const int r = sgSimAuto.Row();
  if (r < 1 || r > kSteps) return;
  for (int row = r; row < kSteps; ++row)
    for (int col = 1; col <= kValueColumns; ++col)
      sgSimAuto.SetCell(col, row, sgSimAuto.Cell(col, row + 1));
  for (int col = 1; col <= kValueColumns; ++col) sgSimAuto.SetCell(col, kSteps, "");
}
