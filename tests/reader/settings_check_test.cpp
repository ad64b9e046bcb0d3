// The check of the relay's settings against a settings file of the older form: a relay that has
// taken the values of a file written by hand (opened, then written with Download Selection), and
// the check run over variants of that file, with the editors changed or not since.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editors/LegacyLines.h"
#include "editors/SettingsEditors.h"
#include "link/CommSetup.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/Codepage.h"
#include "pages/LogicPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "platform/ui/Application.h"
#include "report/SettingsReport.h"
#include "support/LegacyFiles.h"
#include "support/OpenOver.h"
#include "support/ShellWorld.h"
#include "wire/Numeric.h"
#include "wire/VoltageLists.h"

namespace {

using Lines = std::vector<std::string>;

// The hand-written file with control byte A within a byte and C free of bit 7, which no switch
// holds: so the relay it is written to holds every value of it.
Lines CheckFile() {
  Lines l = kLegacyFile;
  l[16] = "5";
  l[18] = "18";
  return l;
}

// The lines with a last line that fills the file (CR LF after each line) up to `bytes`.
Lines FilledTo(Lines lines, size_t bytes) {
  size_t size = 0;
  for (const std::string& l : lines) size += l.size() + 2;
  lines.push_back(std::string(bytes - size - 2, 'x'));
  return lines;
}

Lines With(Lines lines, std::initializer_list<std::pair<int, const char*>> edits) {
  for (const auto& [index, text] : edits) lines[static_cast<size_t>(index)] = text;
  return lines;
}

std::string Join(const Lines& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// A field of the relay's settings record, as its wire digits.
void RelayHolds(RelayModel& relay, const char* caption, int value) {
  const int row = editors::settings::build::FieldRow(caption);
  relay.SetField(
      wire::RecordId::Settings, row,
      wire::PadNum(value, wire::Layout(wire::RecordId::Settings).Fields[row - 1].AnswerWidth));
}

// A connected program whose relay holds the check file: read on connecting, the file opened over
// what was read, then written with Download Selection (settings, control logic, starter
// configuration and communication), so that what the relay last sent is the file's values.
struct CheckWorld : ShellWorld {
  CheckWorld() {
    FrmFileDialog->OnShow = [this] { hb.After(10, [] { FrmFileDialog->Close(); }); };
    // The relay's CANbus module, as the file's, and bit 4 of control byte D, which the file does
    // not set (an older file sets bits 0 to 3 alone).
    model().SetField(wire::RecordId::Comms, 2, "003");
    RelayHolds(model(), "Cntrl D", 16);
    ConnectAndRead();
    Open(CheckFile());
    WriteToRelay();
  }
  std::string Path(const char* name) const { return DriveCRoot() + "/" + name; }
  // "Open disc file" on the lines, over what the editors hold.
  void Open(const Lines& lines) {
    std::ofstream(Path("open.set"), std::ios::binary) << Join(lines);
    AnswerOpenOver(hb, f1().Relay.Unsent);
    hb.dialogAnswers.push_back(Path("open.set"));
    f1().ImportMMIFile1Click();
  }
  void WriteToRelay() {
    using D = TFrmMassDwnSel;
    hb.After(10, [this] {
      for (auto box : {&D::CBoxMassDwnSelSettings, &D::CBoxMassDwnSelLogic,
                       &D::CBoxMassDwnSelStarter, &D::CBoxMassDwnSelComm})
        if (!(sel().*box).Checked()) (sel().*box).UserClick();
      sel().ButDwnSelOk.UserClick();
    });
    f1().SButWriteSetToRelayClick();
  }
  // The lines of a settings file of the current form, as the writer composes them.
  static Lines CurrentForm() {
    TStringList out;
    ComposeSettingsReport(out, SettingsFileVariant());
    return out.Lines();
  }
  // Runs the menu command on the lines as a file; returns the boxes it showed.
  std::vector<RecordedBox> Check(const Lines& lines) {
    std::ofstream(Path("check.set"), std::ios::binary) << Join(lines);
    return CheckFileAt(Path("check.set"));
  }
  std::vector<RecordedBox> CheckFileAt(std::optional<std::string> path) {
    hb.boxes.clear();
    hb.dialogAnswers.push_back(path);
    TApplication::Dispatch([&] { f1().VerifySettings.OnClick(); });
    return hb.boxes;
  }
};

const std::string kNeedsOlderForm =
    "This check needs an old VUMA settings file (153 lines of numbers); this file is of the "
    "current form.";

long OpenFiles() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                       std::filesystem::directory_iterator());
}

// The file the check is given, as its messages name it.
std::string Checked() { return PathText(DriveCRoot() + "/check.set"); }

const std::string kEqual =
    "The relay's settings, as it last sent them, are equal to the file's settings.";

// The verdict naming each line that differs, "<name>: the relay <value>, the file <value>".
std::string Differ(const Lines& lines) {
  std::string s =
      "The relay's settings, as it last sent them, differ from the file's settings !\n\rValues "
      "that differ: " +
      std::to_string(lines.size());
  for (const std::string& l : lines) s += "\n\r" + l;
  return s;
}

// What the box adds where the editors hold changes the relay has not got.
std::string Unsent(const std::string& names) {
  return "\n\rThe editors hold changes not written to the relay, which this check does not "
         "compare: " +
         names + ".";
}

// The relay's value of each line against the file's: equal, or each line that differs named with
// both values; where the editors hold what the relay has not got, the box says that too.
TEST(SettingsCheck, VerdictOverEqualAndDifferingFiles) {
  struct Case {
    const char* name;
    Lines file;
    std::function<void(CheckWorld&)> since;  // what happened after the relay took the file
    BoxKind kind;
    std::string text;
  };
  auto readSettings = [](CheckWorld& w) { ::Run<&TSettingsPage::bReadSetFromRelayClick>(w.f1()); };
  // clang-format off
  const Case cases[] = {
      {"same values", CheckFile(), nullptr, BoxKind::Information, kEqual},
      {"two differ", With(CheckFile(), {{9, "26"}, {146, "101"}}), nullptr, BoxKind::Error,
       Differ({"Unbal trip lev: the relay 25, the file 26", "Comms addr: the relay 100, the file 101"})},
      {"reset threshold edit", With(CheckFile(), {{4, "56"}}), nullptr, BoxKind::Error,
       Differ({"Reset threshold: the relay 55, the file 56"})},
      // The older form's free text where an edit box stands is a value no relay holds.
      {"free text in an edit box's line", With(CheckFile(), {{21, "abc"}}), nullptr, BoxKind::Error,
       Differ({"EL trip lev: the relay 250, the file \"abc\""})},
      {"timer B start", With(CheckFile(), {{64, "0"}}), nullptr, BoxKind::Error, Differ({"Tmr B start: the relay 21, the file 0"})},
      {"logic table", With(CheckFile(), {{56, "127"}}), nullptr, BoxKind::Error, Differ({"LF6 table: the relay 128, the file 127"})},
      {"starter timer", With(CheckFile(), {{113, "121"}}), nullptr, BoxKind::Error,
       Differ({"Pre warn time: the relay 120, the file 121"})},
      {"voltage", With(CheckFile(), {{5, "4"}}), nullptr, BoxKind::Error, Differ({"Voltage selection: the relay 3, the file 4"})},
      {"control byte in the file", With(CheckFile(), {{16, "4"}, {19, "9"}}), nullptr, BoxKind::Error,
       Differ({"Control byte A: the relay 5, the file 4", "Control byte D: the relay 25, the file 9"})},
      // A bit no switch holds is the relay's too.
      {"bit without a switch", CheckFile(),
       [&](CheckWorld& w) { RelayHolds(w.model(), "Cntrl C", 18 | 0x80); readSettings(w); }, BoxKind::Error,
       Differ({"Control byte C: the relay 146, the file 18"})},
      // The relay still holds the file; the editors have changed since, which the box names.
      {"switch changed since the write", CheckFile(), [](CheckWorld& w) { w.f1().SettingsPage().cbOV_Sel.SetChecked(false); },
       BoxKind::Warning, kEqual + Unsent("Control byte A")},
      {"comms editor", CheckFile(), [](CheckWorld& w) { w.f1().StatisticsPage().seCommsActualBaseAddr.SetValue(7); },
       BoxKind::Warning, kEqual + Unsent("Comms Act base addr")},
      // Text that is no number is nothing a write would send.
      {"an edit that holds no number", CheckFile(), [](CheckWorld& w) { w.f1().SettingsPage().ebRS_HoldOffDelay.SetText("1a"); },
       BoxKind::Information, kEqual},
      // Lines after the 153rd are not looked at.
      {"longer file", [] { Lines l = CheckFile(); l.push_back("junk"); return l; }(), nullptr,
       BoxKind::Information, kEqual},
      // The most a file of the older form can be: 16384 bytes.
      {"file of 16384 bytes", FilledTo(CheckFile(), 16384), nullptr, BoxKind::Information, kEqual},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckWorld w;
    if (c.since) c.since(w);
    const std::vector<RecordedBox> boxes = w.Check(c.file);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, c.kind);
    EXPECT_EQ(boxes[0].text, c.text);
  }
}

// What the editors hold is not what the relay holds: a value typed and not sent, or a file opened
// over what the relay sent, is named as the relay's difference from a file that equals the
// editors; once written and echoed, it is the relay's.
TEST(SettingsCheck, ComparesWhatTheRelayLastSentNotTheEditors) {
  struct Case {
    const char* name;
    std::function<void(CheckWorld&)> since;
    Lines file;
    BoxKind kind;
    std::string text;
  };
  auto type77 = [](CheckWorld& w) {
    w.f1().PageControl1.UserSelectTab(&w.f1().tsSettings);
    w.f1().SettingsPage().seMLC.UserType("77");
  };
  const Lines opened = With(CheckFile(), {{9, "30"}, {70, "2"}});
  // clang-format off
  const Case cases[] = {
      {"typed, not sent", type77, With(CheckFile(), {{0, "77"}}), BoxKind::Error,
       Differ({"MLC: the relay 72, the file 77"}) + Unsent("MLC")},
      {"typed, not sent, against the relay's own value", type77, CheckFile(), BoxKind::Warning,
       kEqual + Unsent("MLC")},
      {"a file opened over what the relay sent", [&](CheckWorld& w) { w.Open(opened); }, opened, BoxKind::Error,
       Differ({"Unbal trip lev: the relay 25, the file 30", "Relay 1 input: the relay 23, the file 2"}) +
           Unsent("Unbal trip lev, Relay 1 input")},
      {"typed, then written", [&](CheckWorld& w) { type77(w); w.WriteToRelay(); }, With(CheckFile(), {{0, "77"}}),
       BoxKind::Information, kEqual},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckWorld w;
    c.since(w);
    const std::vector<RecordedBox> boxes = w.Check(c.file);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, c.kind);
    EXPECT_EQ(boxes[0].text, c.text);
  }
}

// Connected, with records the relay has not sent since: nothing is compared and no file asked for.
TEST(SettingsCheck, AsksForTheReadOfWhatTheRelayHasNotSent) {
  ShellWorld w;
  w.OpenIdle();
  auto check = [&w] {
    w.hb.boxes.clear();
    w.hb.dialogAnswers.push_back(DriveCRoot() + "/check.set");
    TApplication::Dispatch([&] { w.f1().VerifySettings.OnClick(); });
    EXPECT_EQ(w.hb.dialogAnswers.size(), 1u);  // no dialog was shown
    w.hb.dialogAnswers.clear();
    return w.hb.boxes.size() == 1 ? w.hb.boxes[0].text : "";
  };
  EXPECT_EQ(check(),
            "The relay's settings, control logic, starter configuration and communication settings "
            "have not "
            "been read since connecting: read them from the relay, then check again.");
  ::Run<&TSettingsPage::bReadSetFromRelayClick>(w.f1());
  EXPECT_EQ(check(),
            "The relay's control logic, starter configuration and communication settings have not "
            "been read "
            "since connecting: read them from the relay, then check again.");
}

// The check changes nothing it compares; the switches stay those of the file (byte A 5).
TEST(SettingsCheck, LeavesEditorsAndSwitchesAlone) {
  CheckWorld w;
  const std::string before = FormVariableTable->Grid(wire::RecordId::Settings).Cell(2, 9) +
                             w.f1().SettingsPage().seMLC.Text();
  w.Check(With(CheckFile(), {{0, "99"}, {16, "255"}}));
  EXPECT_EQ(FormVariableTable->Grid(wire::RecordId::Settings).Cell(2, 9) +
                w.f1().SettingsPage().seMLC.Text(),
            before);
  EXPECT_TRUE(w.f1().SettingsPage().cbMinLoad_Sel.Checked());
  EXPECT_FALSE(w.f1().SettingsPage().cbUV_Sel.Checked());
}

// The relay's voltage code is compared by voltage with the older list's item: a code of the
// extended list that the older list lacks equals no line.
TEST(SettingsCheck, VoltageComparedByVoltage) {
  CheckWorld w;
  const editors::settings::EditorSpec* voltage =
      editors::settings::FindEditor(w.f1(), w.f1().SettingsPage().cbVSelector);
  ASSERT_NE(voltage, nullptr);
  auto relayHolds = [&](int code) {
    w.model().SetField(wire::RecordId::Settings, voltage->Row, wire::PadNum(code, 3));
    ::Run<&TSettingsPage::bReadSetFromRelayClick>(w.f1());
  };
  relayHolds(13);  // 190V
  EXPECT_EQ(w.Check(CheckFile())[0].text,
            Differ({"Voltage selection: the relay a voltage the older list lacks, the file 3"}));
  relayHolds(3);  // 525V
  EXPECT_EQ(w.Check(CheckFile())[0].text, kEqual);
}

TEST(SettingsCheck, StarterPageFollowsTheStarterType) {
  CheckWorld w;
  TForm1& f = w.f1();
  f.SettingsPage().cbStarterType.SetItemIndex(5);
  f.SettingsPage().gbLowSpeed.SetVisible(false);
  f.StarterPage().mbStarterType.SetText("");
  w.Check(CheckFile());
  EXPECT_TRUE(f.SettingsPage().gbLowSpeed.Visible());
  EXPECT_EQ(f.SettingsPage().gbHighSpeed.Caption(), " High Speed Motor Setting ");
  EXPECT_EQ(f.StarterPage().mbStarterType.Text(), f.SettingsPage().cbStarterType.Text());
}

TEST(SettingsCheck, RefusalsAndBrokenFiles) {
  struct Case {
    const char* name;
    std::function<std::vector<RecordedBox>(CheckWorld&)> run;
    std::vector<std::string> texts;
  };
  // clang-format off
  const Case cases[] = {
      {"port closed",
       [](CheckWorld& w) {
         w.f2().Close();
         auto boxes = w.Check(CheckFile());
         EXPECT_EQ(w.hb.dialogAnswers.size(), 1u);  // no dialog was shown
         w.hb.dialogAnswers.clear();
         return boxes;
       },
       {"Please connect first !"}},
      {"dialog cancelled", [](CheckWorld& w) { return w.CheckFileAt(std::nullopt); }, {}},
      {"no such file", [](CheckWorld& w) { return w.CheckFileAt(DriveCRoot() + "/none.set"); },
       {"File not found: " + PathText(DriveCRoot() + "/none.set") + "."}},
      // A file error names the file, the line and what it holds; a file cut short or empty is
      // called so.
      {"a line that is no number",
       [](CheckWorld& w) { return w.Check(With(CheckFile(), {{100, "x"}})); },
       {Checked() + ": line 101 (Loc Stop) holds \"x\", which is not a number."}},
      {"an empty line",
       [](CheckWorld& w) { return w.Check(With(CheckFile(), {{0, " "}})); },
       {Checked() + ": line 1 (MLC) is empty where a number belongs."}},
      {"152 lines",
       [](CheckWorld& w) {
         Lines l = CheckFile();
         l.pop_back();
         return w.Check(l);
       },
       {Checked() + " is cut short: it ends after line 152 of the 153 lines of an old VUMA settings file."}},
      {"one line", [](CheckWorld& w) { return w.Check({"72"}); },
       {Checked() + " is cut short: it ends after line 1 of the 153 lines of an old VUMA settings file."}},
      {"an empty file", [](CheckWorld& w) { return w.Check({}); },
       {Checked() + " is empty: it holds none of the 153 lines of an old VUMA settings file."}},
      // A file larger than the form can be is refused unread; a long line is quoted by 60
      // characters only.
      {"one line larger than the form",
       [](CheckWorld& w) { return w.Check({std::string(editors::legacy::kMaxFileBytes, '9')}); },
       {PathText(DriveCRoot() + "/check.set") + " is too large for an old VUMA settings file !"}},
      {"file of 16385 bytes", [](CheckWorld& w) { return w.Check(FilledTo(CheckFile(), 16385)); },
       {PathText(DriveCRoot() + "/check.set") + " is too large for an old VUMA settings file !"}},
      // A file of the current form is no file for the check, whole or cut short.
      {"a file of the current form",
       [](CheckWorld& w) { return w.Check(w.CurrentForm()); },
       {kNeedsOlderForm}},
      {"the head of a file of the current form",
       [](CheckWorld& w) {
         const Lines whole = w.CurrentForm();
         return w.Check(Lines(whole.begin(), whole.begin() + 20));
       },
       {kNeedsOlderForm}},
      {"a long line that is no number",
       [](CheckWorld& w) { return w.Check(With(CheckFile(), {{7, std::string(4000, 'x').c_str()}})); },
       {Checked() + ": line 8 (V high limit) holds \"" + std::string(60, 'x') + "...\", which is not a number."}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckWorld w;
    const long openBefore = OpenFiles();
    std::vector<std::string> texts;
    for (const RecordedBox& b : c.run(w)) texts.push_back(b.text);
    EXPECT_EQ(texts, c.texts);
    // Whatever the way out, the file is closed again.
    EXPECT_EQ(OpenFiles(), openBefore);
  }
}

}  // namespace
