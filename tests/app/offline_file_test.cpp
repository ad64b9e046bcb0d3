// A settings file saved before any relay was read: the program as start-up leaves it, with no relay
// ever on the line, saves what its editors show, and opening that file again changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/StatisticsPage.h"
#include "pages/UnitFileDialog.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "support/ShellWorld.h"

namespace {

using Lines = std::vector<std::string>;

struct OfflineProgram : ShellWorld {
  bool logShown = false;
  OfflineProgram() : ShellWorld(/*withRelay=*/false) {
    SetNowProvider([] { return EncodeDate(2024, 5, 17) + EncodeTime(14, 5, 30, 0); });
    hb.RunFor(1);  // the loop's first turn, as the program's own
    FrmFileDialog->OnShow = [this] {
      logShown = true;
      hb.After(10, [] { FrmFileDialog->Close(); });
    };
  }
  ~OfflineProgram() { SetNowProvider(nullptr); }

  Lines Save(const std::string& name) {
    const std::string path = DriveCRoot() + "/" + name;
    hb.dialogAnswers.push_back(path);
    f1().ExportNCSettings1Click();
    TStringList saved;
    saved.LoadFromFile(path);
    return saved.Lines();
  }
  Lines Open(const std::string& name) {
    hb.dialogAnswers.push_back(DriveCRoot() + "/" + name);
    f1().ImportMMIFile1Click();
    return FrmFileDialog->memFileErrors.Lines.Lines();
  }
};

// The file's lines that hold the text, trailing blanks cut.
Lines LinesWith(const Lines& file, const std::string& text) {
  Lines out;
  for (std::string l : file)
    if (l.find(text) != std::string::npos) {
      l.erase(l.find_last_not_of(' ') + 1);
      out.push_back(l);
    }
  return out;
}

TEST(OfflineSettingsFile, HoldsWhatTheEditorsShowAndReadsBackWithAnEmptyLog) {
  OfflineProgram p;
  const Lines first = p.Save("offline_first.set");
  ASSERT_GT(first.size(), 600u);

  // What the pages show at start, as the file writes it; the identity keeps its start values.
  struct Expected {
    const char* text;
    Lines lines;
  };
  // clang-format off
  const Expected expected[] = {
      {"Max. load setting 01.", {" Max. load setting 01. : 100 %                IO expander connected : Disconnected"}},
      {"TC curve 01..", {" TC curve 01.......... : 03 Sec               FLED connected....... : Disconnected"}},
      {"TC reset threshold", {" TC reset threshold... : 70 %                 Under voltage........ : Disabled"}},
      {"CT ratio..", {" CT ratio............. : 1:1                  Earth leakage........ : Disabled"}},
      {"Run-Stall trip delay", {" Run-Stall trip delay. : 1000 mSec            Fail safe............ : Disabled"}},
      {"T1 high trip level", {" T1 high trip level... : 000 DegC             T1 low trip level.... : 000 DegC"}},
      {"| Voltage red ", {" | Voltage red           | 100                |"}},
      {"| Frequency high limit", {" | Frequency high limit  | 55 Hz              |"}},
      {"| Frequency low limit", {" | Frequency low limit   | 45 Hz              |"}},
      {"| Pin Code ", {" | Pin Code             |                     |"}},
      {"Serial Number :", {" Date : 2024/05/17 Time : 14h05     Serial Number : 00000000        Revision : 0a"}},
      {" Drive ID :", {" Drive ID :                                   Drive Description :"}},
  };
  // clang-format on
  for (const Expected& e : expected) EXPECT_EQ(LinesWith(first, e.text), e.lines) << e.text;

  // Opened in site mode too, where the calibration factors and the identity are read as well.
  for (bool siteMode : {false, true}) {
    SCOPED_TRACE(siteMode);
    p.f1().SiteModeActive = siteMode;
    EXPECT_EQ(p.Open("offline_first.set"), Lines{});
    EXPECT_FALSE(p.logShown);
    EXPECT_EQ(p.Save("offline_second.set"), first);
  }
}

// Every drop-down and radio group of the editor tables shows, before any read, the item a save
// writes: none is blank, and opening the saved file leaves each as it was.
TEST(OfflineSettingsFile, EveryChoiceShowsWhatTheSaveWrites) {
  OfflineProgram p;
  TForm1& f = p.f1();
  f.SiteModeActive = true;  // the identity's model is read back too
  using Shown = std::vector<std::pair<std::string, std::string>>;
  auto shown = [&f] {
    Shown out;
    namespace s = editors::settings;
    for (std::span<const s::EditorSpec> table :
         {s::Editors(), s::StarterEditors(), s::ExtModuleEditors()})
      for (const s::EditorSpec& e : table) {
        if (e.Type == s::Kind::Combo)
          out.emplace_back(e.Name, static_cast<const TComboBox&>(e.Control(f)).Text());
        if (e.Type != s::Kind::Radio) continue;
        const auto& rg = static_cast<const TRadioGroup&>(e.Control(f));
        out.emplace_back(e.Name, rg.ItemIndex() >= 0 ? rg.Items[rg.ItemIndex()] : "");
      }
    for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors())
      if (e.Type == editors::logic::Kind::Signal)
        out.emplace_back(e.Name, static_cast<const TComboBox&>(e.Control(f)).Text());
    return out;
  };
  const Shown before = shown();
  for (const auto& [name, text] : before) EXPECT_NE(text, "") << name;
  p.Save("offline_choices.set");
  EXPECT_EQ(p.Open("offline_choices.set"), Lines{});
  EXPECT_EQ(shown(), before);
}

// The older module's protocol drop-down shows, before any read, the type a save writes (the
// start value of the comms record: none), and keeps it through the saved file.
TEST(OfflineSettingsFile, TheCommsProtocolShowsTheTypeTheSaveWrites) {
  OfflineProgram p;
  const TComboBox& protocol = p.f1().StatisticsPage().cbCommsProtocol;
  EXPECT_EQ(Trim(protocol.Text()), "None");
  EXPECT_EQ(LinesWith(p.Save("offline_comms.set"), "| Comms Type       |"),
            Lines{" | Comms Type       | None                    |"});
  EXPECT_EQ(p.Open("offline_comms.set"), Lines{});
  EXPECT_EQ(Trim(protocol.Text()), "None");
}

// The send column follows the editors from the start: a write before the first read would carry
// what the pages show; the identity rows keep the variable table's start values.
TEST(OfflineSettingsFile, SendColumnFollowsTheEditorsFromTheStart) {
  OfflineProgram p;
  struct Cell {
    wire::RecordId grid;
    int row;
    const char* text;
  };
  using enum wire::RecordId;
  // clang-format off
  const Cell cells[] = {
      {Settings, 2, "003"}, {Settings, 4, "100"}, {Settings, 22, "100"}, {Settings, 31, "01000"},
      {Settings, 16, "070"}, {Settings, 50, "00001"}, {Settings, 51, "001"}, {Settings, 37, "000"},
      {Calibration, 1, "100"}, {Calibration, 8, "055"}, {Calibration, 9, "045"},
      {Logic, 25, "00001"}, {StartConf, 27, "020"}, {ExtMod, 1, "00100"},
      {Statistics, 1, "00000"}, {Desc, 2, "        "}, {Bluetooth, 1, "    "},
      {Identity, 1, "000"}, {Identity, 2, "00000000"}, {Identity, 3, "0a"},
  };
  // clang-format on
  for (const Cell& c : cells)
    EXPECT_EQ(FormVariableTable->Grid(c.grid).Cell(2, c.row), c.text)
        << FormVariableTable->Grid(c.grid).Cell(0, c.row);
}

}  // namespace
