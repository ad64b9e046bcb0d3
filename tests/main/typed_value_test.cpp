// A value typed and not yet left is checked before any command takes the editors' values: from the
// menu, a function key, the tool bar or a button, the focused editor runs its exit check first; a
// refused value gets the box Tab gives and the command does nothing, a value the check corrects
// is taken as corrected.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pages/SettingsPage.h"
#include "platform/rtl/StringList.h"
#include "support/ShellWorld.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kResetRange = "Value is out of range !\rRange = 20% to 80%";

struct Command {
  const char* name;
  std::function<void(TForm1&)> run;
};

// clang-format off
const Command kCommands[] = {
    {"F2", [](TForm1& f) { f.MainMenu.UserShortCut("F2"); }},
    {"save from the menu", [](TForm1& f) { f.ExportNCSettings1.UserClick(); }},
    {"save from the tool bar", [](TForm1& f) { f.SButSaveToFile.UserClick(); }},
    {"print from the menu", [](TForm1& f) { f.miPrintCalSet.UserClick(); }},
    {"print from the tool bar", [](TForm1& f) { f.SButPrintSet.UserClick(); }},
    {"verify", [](TForm1& f) { f.VerifySettings.UserClick(); }},
    {"mass download", [](TForm1& f) { f.SButWriteSetToRelay.SetEnabled(true); f.SButWriteSetToRelay.UserClick(); }},
    {"F8", [](TForm1& f) { f.SButWriteSetToRelay.SetEnabled(true); f.ShowToolStateInMenu(true); f.MainMenu.UserShortCut("F8"); }},
    {"settings write", [](TForm1& f) { f.SettingsPage().bTxSettings.UserClick(); }},
};
// clang-format on

struct TypedValueTest : ::testing::Test {
  ShellWorld w{false};
  TForm1& f = w.f1();
  std::string path = (fs::path(DriveCRoot()) / "typed_value_test.set").string();
  TypedValueTest() { fs::remove(path); }
  ~TypedValueTest() override { fs::remove(path); }

  void Run(const std::function<void(TForm1&)>& command) {
    w.hb.boxes.clear();
    w.hb.dialogs.clear();
    TApplication::Dispatch([&] { command(f); });  // as the user's action is dispatched
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const RecordedBox& b : w.hb.boxes) texts.push_back(b.text);
    return texts;
  }
  // The saved file's line that holds the text.
  std::string SavedLine(const std::string& text) const {
    TStringList saved;
    saved.LoadFromFile(path);
    for (const std::string& l : saved.Lines())
      if (l.find(text) != std::string::npos) return l.substr(0, l.find_last_not_of(' ') + 1);
    return "";
  }
};

TEST_F(TypedValueTest, ARefusedValueStopsEveryCommandThatTakesTheEditors) {
  for (const Command& c : kCommands) {
    SCOPED_TRACE(c.name);
    f.SettingsPage().ebTC_ResetThreshold.UserType("99");
    w.hb.dialogAnswers.push_back(path);
    Run(c.run);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kResetRange});
    EXPECT_TRUE(w.hb.dialogs.empty());  // no file, print or selection dialog opened
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(FrmProgress->Visible());
    EXPECT_EQ(f.ActiveControl(), &f.SettingsPage().ebTC_ResetThreshold);
    w.hb.dialogAnswers.clear();
  }
}

TEST_F(TypedValueTest, ACheckedValueIsSavedAsTheCheckLeavesIt) {
  struct Case {
    const char* label;
    TCustomEdit& (*editor)(TForm1&);
    const char* typed;
    const char* line;
  };
  // clang-format off
  const Case cases[] = {
      {"TC reset threshold", [](TForm1& f) -> TCustomEdit& { return f.SettingsPage().ebTC_ResetThreshold; }, "55",
       " TC reset threshold... : 55 %                 Under voltage........ : Disabled"},
      // brought to the nearest multiple of 50, as on Tab
      {"Field input 2 delay", [](TForm1& f) -> TCustomEdit& { return f.SettingsPage().seDF_DelTime_2; }, "125",
       " Field input 2 delay.. : 0100 mSec            Temperature 4........ : Disabled"},
      // limited to the box's range
      {"Volt. sym. trip level", [](TForm1& f) -> TCustomEdit& { return f.SettingsPage().seV_SymTripLev; }, "120",
       " Volt. sym. trip level : 100 %                Minimum load......... : Disabled"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.editor(f).UserType(c.typed);
    w.hb.dialogAnswers.push_back(path);
    Run([](TForm1& g) { g.MainMenu.UserShortCut("F2"); });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(SavedLine(c.label), c.line);
    EXPECT_EQ(f.ActiveControl(), &c.editor(f));  // the focus stays where it was
  }
}

}  // namespace
