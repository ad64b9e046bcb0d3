// The check of the editors against a settings file of the older form: the editors are filled from
// a file written by hand, the port is opened, and the check runs over variants of that file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editors/LegacyLines.h"
#include "link/CommSetup.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/Codepage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "platform/ui/Application.h"
#include "reader/ReaderWorld.h"
#include "support/LegacyFiles.h"
#include "wire/VoltageLists.h"

namespace {

using Lines = std::vector<std::string>;

// The hand-written file with control byte A within a byte and C free of bit 7, which no switch
// holds: so the editors it is read into hold every value of it.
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

struct CheckWorld : ReaderWorld {
  CheckWorld() {
    Read(CheckFile());
    Connect();
  }
  std::string CheckPath() const { return DriveCRoot() + "/check.set"; }
  // Runs the menu command on the lines as a file; returns the boxes it showed.
  std::vector<RecordedBox> Check(const Lines& lines) {
    std::ofstream(CheckPath(), std::ios::binary) << Join(lines);
    return CheckFileAt(CheckPath());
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

std::string Differ(int count, const std::string& name) {
  return "Relay settings differ from File settings !\n\rAmount of errors detected: " +
         std::to_string(count) + "\n\rSetting error: " + name;
}

TEST(SettingsCheck, VerdictOverEqualAndDifferingFiles) {
  struct Case {
    const char* name;
    Lines file;
    std::function<void(TForm1&)> editors;  // what the user changed after the read
    BoxKind kind;
    std::string text;
  };
  const std::string equal = "Relay settings are equal to File settings.";
  // clang-format off
  const Case cases[] = {
      {"same values", CheckFile(), nullptr, BoxKind::Information, equal},
      {"two differ, the last named", With(CheckFile(), {{9, "26"}, {146, "101"}}), nullptr, BoxKind::Error,
       Differ(2, "Comms addr")},
      {"reset threshold edit", With(CheckFile(), {{4, "56"}}), nullptr, BoxKind::Error, Differ(1, "Reset threshold")},
      // The older form's free text where an edit box stands is a value no relay holds.
      {"free text in an edit box's line", With(CheckFile(), {{21, "abc"}}), nullptr, BoxKind::Error, Differ(1, "EL trip lev")},
      {"timer B start", With(CheckFile(), {{64, "0"}}), nullptr, BoxKind::Error, Differ(1, "Tmr B start")},
      {"logic table", With(CheckFile(), {{56, "127"}}), nullptr, BoxKind::Error, Differ(1, "LF6 table")},
      {"voltage", With(CheckFile(), {{5, "4"}}), nullptr, BoxKind::Error, Differ(1, "Voltage selection")},
      {"control byte in the file", With(CheckFile(), {{16, "4"}, {19, "9"}}), nullptr, BoxKind::Error,
       Differ(2, "Control byte D")},
      // The file equals the last one read, but the relay's control byte no longer does.
      {"switch changed since the read", CheckFile(), [](TForm1& f) { f.SettingsPage().cbOV_Sel.SetChecked(false); },
       BoxKind::Error, Differ(1, "Control byte A")},
      {"bit without a switch", CheckFile(), [](TForm1& f) { f.Relay.ActControl_C |= 0x80; }, BoxKind::Error,
       Differ(1, "Control byte C")},
      {"comms editor", CheckFile(), [](TForm1& f) { f.StatisticsPage().seCommsActualBaseAddr.SetValue(7); }, BoxKind::Error,
       Differ(1, "Comms Act base addr")},
      // Lines after the 153rd are not looked at.
      {"longer file", [] { Lines l = CheckFile(); l.push_back("junk"); return l; }(), nullptr,
       BoxKind::Information, equal},
      // The most a file of the older form can be: 16384 bytes.
      {"file of 16384 bytes", FilledTo(CheckFile(), 16384), nullptr, BoxKind::Information, equal},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckWorld w;
    if (c.editors) c.editors(w.f1());
    const std::vector<RecordedBox> boxes = w.Check(c.file);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, c.kind);
    EXPECT_EQ(boxes[0].text, c.text);
  }
}

// The check changes nothing it compares; the switches stay those of the file read (byte A 5).
TEST(SettingsCheck, LeavesEditorsAndSwitchesAlone) {
  CheckWorld w;
  const std::string before =
      w.vt().Grid(wire::RecordId::Settings).Cell(2, 9) + w.f1().SettingsPage().seMLC.Text();
  w.Check(With(CheckFile(), {{0, "99"}, {16, "255"}}));
  EXPECT_EQ(w.vt().Grid(wire::RecordId::Settings).Cell(2, 9) + w.f1().SettingsPage().seMLC.Text(),
            before);
  EXPECT_TRUE(w.f1().SettingsPage().cbMinLoad_Sel.Checked());
  EXPECT_FALSE(w.f1().SettingsPage().cbUV_Sel.Checked());
}

// The older list's item is compared by voltage with the list the box holds.
TEST(SettingsCheck, VoltageComparedByVoltageInTheExtendedList) {
  CheckWorld w;
  TForm1& f = w.f1();
  wire::FillVoltageList(f.SettingsPage().cbVSelector, true);
  f.Relay.ExtendedVoltSelEn = true;
  f.SettingsPage().cbVSelector.SetItemIndex(16);  // 525V in the longer list
  EXPECT_EQ(w.Check(CheckFile())[0].text, "Relay settings are equal to File settings.");
  f.SettingsPage().cbVSelector.SetItemIndex(3);  // 190V: a voltage the older list lacks
  EXPECT_EQ(w.Check(CheckFile())[0].text, Differ(1, "Voltage selection"));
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
         w.f2().Port().Close();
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
      {"an edit that holds no number",
       [](CheckWorld& w) {
         w.f1().SettingsPage().ebRS_HoldOffDelay.SetText("1a");
         return w.Check(CheckFile());
       },
       {"'1a' is not a valid integer value."}},
      // A file larger than the form can be is refused unread; a long line is quoted by 60
      // characters only.
      {"one line larger than the form",
       [](CheckWorld& w) { return w.Check({std::string(editors::legacy::kMaxFileBytes, '9')}); },
       {PathText(DriveCRoot() + "/check.set") + " is too large for an old VUMA settings file !"}},
      {"file of 16385 bytes", [](CheckWorld& w) { return w.Check(FilledTo(CheckFile(), 16385)); },
       {PathText(DriveCRoot() + "/check.set") + " is too large for an old VUMA settings file !"}},
      // A file of the current form is no file for the check, whole or cut short.
      {"a file of the current form",
       [](CheckWorld& w) { return w.Check(w.Baseline()); },
       {kNeedsOlderForm}},
      {"the head of a file of the current form",
       [](CheckWorld& w) {
         const Lines whole = w.Baseline();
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
