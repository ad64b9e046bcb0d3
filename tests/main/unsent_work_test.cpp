// The editors' work on neither the relay nor a file: what marks it (an edit, a settings file
// opened), what clears it (a read, a write the relay confirmed, a save), record by record, and the
// questions asked before a read replaces it or the program ends, with each answer's outcome.
// Nothing asks when there is no such work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pages/CalibrationPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "support/ShellWorld.h"

namespace fs = std::filesystem;
using wire::RecordId;
using Records = model::UnsentWork::Records;

namespace {

constexpr const char* kTitle = "VUMA Frontend Rev 3B - 03";
constexpr const char* kModified = "VUMA Frontend Rev 3B - 03 (modified)";

Records Of(std::initializer_list<RecordId> ids) { return model::UnsentWork::Of(ids); }

// A program of its own on the headless backend, with the test relay on its line.
struct Program {
  ShellWorld w;
  TForm1& f = w.f1();
  fs::path dir = fs::path(DriveCRoot()) / "unsent_work_test";
  Program() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The relay's own unbalance trip level, which no file of these tests holds.
    w.model().Record(RecordId::Settings).replace(14, 3, "012");
  }
  ~Program() { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  TSpinEdit& Unbalance() { return f.SettingsPage().seUnbalTripLev; }
  void TypeUnbalance(const std::string& v) {
    f.PageControl1.UserSelectTab(&f.tsSettings);
    Unbalance().UserType(v);
  }
  // A settings file holding 25 as the unbalance trip level, saved while not connected, and then
  // the editors changed from it, so that opening it brings 25 back.
  std::string FileWith25() {
    TypeUnbalance("25");
    w.hb.dialogAnswers.push_back(Path("motor.set"));
    f.ExportNCSettings1.UserClick();
    TypeUnbalance("30");
    return Path("motor.set");
  }
  void Open(const std::string& path) {
    w.hb.dialogAnswers.push_back(path);
    f.ImportMMIFile1.UserClick();
  }
  // Every question asked so far.
  std::vector<RecordedBox> Questions() const {
    std::vector<RecordedBox> q;
    for (const RecordedBox& b : w.hb.boxes)
      if (!b.buttons.empty()) q.push_back(b);
    return q;
  }
};

}  // namespace

// A program started, connected with its full read and shown every page holds no work, older
// relay or extended.
TEST(UnsentWork, NoneAfterStartConnectAndEveryPage) {
  for (const char* revision : {"3b", "4e"}) {
    SCOPED_TRACE(revision);
    ShellWorld w(true, revision);
    TForm1& f = w.f1();
    auto everyPage = [&] {
      for (int i = 0; i < f.PageControl1.PageCount(); ++i)
        if (f.PageControl1.Page(i)->TabVisible())
          f.PageControl1.UserSelectTab(f.PageControl1.Page(i));
      w.hb.RunFor(5000);
    };
    everyPage();
    EXPECT_EQ(f.Relay.Unsent.Held(), Records());
    f.Connect1.UserClick();
    ASSERT_TRUE(w.f2().ComPort1.Connected());
    everyPage();
    EXPECT_EQ(f.Relay.Unsent.Held(), Records());
    EXPECT_EQ(f.Caption(), kTitle);
  }
}

// What marks and what clears, command by command, against the test relay.
TEST(UnsentWork, EditsMarkTheirRecordAndOnlyWhatCoversThatRecordClearsIt) {
  Program p;
  ShellWorld& w = p.w;
  TForm1& f = p.f;
  f.Connect1Click();
  ASSERT_FALSE(f.Relay.Unsent.Any());

  // Typed values mark their own records, and the title says so.
  p.TypeUnbalance("25");
  f.PageControl1.UserSelectTab(&f.tsLogic);
  f.LogicPage().seTmrA_TimeLim.UserType("40");
  EXPECT_EQ(f.Relay.Unsent.Held(), Of({RecordId::Settings, RecordId::Logic}));
  EXPECT_EQ(f.Caption(), kModified);

  // The logic page's transmit writes the logic alone: the settings stay the user's.
  f.LogicPage().bTxLogicControl.UserClick();
  EXPECT_EQ(f.Relay.Unsent.Held(), Of({RecordId::Settings}));
  EXPECT_EQ(f.Caption(), kModified);

  // A write the relay does not take (it echoes its old record) clears nothing.
  w.model().Misbehave.KeepsRecords = true;
  w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
  f.SettingsPage().bTxSettings.UserClick();
  EXPECT_EQ(f.Relay.Unsent.Held(), Of({RecordId::Settings}));
  w.model().Misbehave.KeepsRecords = false;

  // The settings write the relay confirms clears the settings: nothing is held.
  f.SettingsPage().bTxSettings.UserClick();
  EXPECT_EQ(w.model().Record(RecordId::Settings).substr(14, 3), "025");
  EXPECT_FALSE(f.Relay.Unsent.Any());
  EXPECT_EQ(f.Caption(), kTitle);

  // A page's read clears its record; a cancelled save clears nothing, a save everything.
  p.TypeUnbalance("26");
  f.PageControl1.UserSelectTab(&f.tsLogic);
  f.LogicPage().seTmrA_TimeLim.UserType("41");
  w.hb.boxAnswers.push_back(mrNo);  // read over the logic
  f.LogicPage().bRxControlLogic.UserClick();
  EXPECT_EQ(f.Relay.Unsent.Held(), Of({RecordId::Settings}));
  f.ExportNCSettings1.UserClick();  // the dialog cancelled
  EXPECT_EQ(f.Relay.Unsent.Held(), Of({RecordId::Settings}));
  w.hb.dialogAnswers.push_back(p.Path("saved.set"));
  f.ExportNCSettings1.UserClick();
  EXPECT_FALSE(f.Relay.Unsent.Any());
  EXPECT_EQ(f.Caption(), kTitle);
}

// Each page's transfer clears what it carries, once the relay has confirmed or sent it, and
// nothing else: the settings write and read carry the calibration too, an extended relay's comms
// write its data block.
TEST(UnsentWork, EachTransferClearsWhatItCarries) {
  struct Case {
    const char* name;
    const char* revision;
    HandlerOf command;
    Records cleared;
  };
  // clang-format off
  const Case cases[] = {
      {"write settings", "3b", &::Run<&TSettingsPage::bTxSettingsClick>, Of({RecordId::Settings, RecordId::Calibration})},
      {"write calibration", "3b", &::Run<&TCalibrationPage::bTxCalibrationClick>, Of({RecordId::Calibration})},
      {"write device ID", "3b", &::Run<&TCalibrationPage::bRelayIDClick>, Of({RecordId::Identity})},
      {"write description", "3b", &::Run<&TStatisticsPage::pbUserNameClick>, Of({RecordId::Desc})},
      {"write Bluetooth", "3b", &::Run<&TStatisticsPage::btTxBluetoothClick>, Of({RecordId::Bluetooth})},
      {"write external module", "3b", &::Run<&TExtModulePage::Button5Click>, Of({RecordId::ExtMod})},
      {"write logic", "3b", &::Run<&TLogicPage::bTxLogicControlClick>, Of({RecordId::Logic})},
      {"write starter", "3b", &::Run<&TStarterPage::bTxStarterConfigToRLClick>, Of({RecordId::StartConf})},
      {"write comms", "4d", &::Run<&TStatisticsPage::bCommSettingsClick>, Of({RecordId::Comms})},
      {"write comms, extended", "4e", &::Run<&TStatisticsPage::bCommSettingsClick>, Of({RecordId::Comms})},
      {"read settings", "3b", &::Run<&TSettingsPage::bReadSetFromRelayClick>, Of({RecordId::Settings, RecordId::Calibration})},
      {"read device ID", "3b", &::Run<&TCalibrationPage::bRxRelayIDClick>, Of({RecordId::Identity})},
      {"read comms, extended", "4e", &::Run<&TStatisticsPage::btRxCommsDataClick>, Of({RecordId::Comms})},
      {"read starter", "3b", &::Run<&TStarterPage::bRxStarterConfigFromRLClick>, Of({RecordId::StartConf})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, c.revision);
    w.f1().Connect1Click();
    w.f1().Relay.Unsent.Mark(model::UnsentWork::WholeRead());
    c.command(w.f1());
    EXPECT_FALSE(w.prog().Visible());
    EXPECT_EQ(w.f1().Relay.Unsent.Held(), model::UnsentWork::WholeRead() & ~c.cleared);
  }
}

TEST(UnsentWork, AFileOpenedIsWorkWhetherItsValuesDifferOrNot) {
  Program p;
  ShellWorld& w = p.w;
  TForm1& f = p.f;
  p.FileWith25();
  w.hb.dialogAnswers.push_back(p.Path("again.set"));
  f.ExportNCSettings1.UserClick();
  EXPECT_FALSE(f.Relay.Unsent.Any());

  // The file the editors were saved to: the same values, and still what the relay would lose.
  p.Open(p.Path("again.set"));
  EXPECT_EQ(f.Relay.Unsent.Held(), model::UnsentWork::WholeRead());
  EXPECT_EQ(f.Caption(), kModified);

  // A file refused before it reaches the editors marks nothing.
  w.hb.dialogAnswers.push_back(p.Path("x.set"));
  f.ExportNCSettings1.UserClick();
  {
    std::ofstream(p.Path("short.set")) << "not a settings file\r\n";
  }
  w.hb.After(10, [] { FrmFileDialog->Close(); });  // the file error log it comes up with
  p.Open(p.Path("short.set"));
  EXPECT_FALSE(f.Relay.Unsent.Any());
}

// The connect's question, answer by answer, over a settings file opened while not connected.
TEST(UnsentWork, ConnectAsksBeforeItsReadReplacesAFileOpened) {
  struct Case {
    const char* name;
    int answer;
    std::optional<std::string> saveTo;  // the save dialog's answer, when Save first is chosen
    bool connected;
    int unbalance;  // what the editor shows afterwards
    bool held;
  };
  const Case cases[] = {
      {"cancel", mrCancel, std::nullopt, false, 25, true},
      {"read over it", mrNo, std::nullopt, true, 12, false},
      {"save first, the save cancelled", mrYes, std::nullopt, false, 25, true},
      {"save first", mrYes, "kept.set", true, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program t;  // a program of its own for each answer
    t.Open(t.FileWith25());
    ASSERT_EQ(t.Unbalance().Value(), 25);
    t.w.hb.boxes.clear();
    t.w.hb.boxAnswers.push_back(c.answer);
    if (c.saveTo) t.w.hb.dialogAnswers.push_back(t.Path(*c.saveTo));
    t.f.Connect1.UserClick();

    const auto q = t.Questions();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].text,
              "The editors hold work that is neither on the relay nor saved in a file: device ID, "
              "settings, calibration, external module, description, Bluetooth settings, control "
              "logic, starter configuration and communication settings.\n"
              "Connecting reads the relay's values over it.");
    EXPECT_EQ(q[0].buttons, (std::vector<std::string>{"Save first", "Read over it", "Cancel"}));
    EXPECT_EQ(t.w.f2().ComPort1.Connected(), c.connected);
    EXPECT_EQ(t.Unbalance().Value(), c.unbalance);
    EXPECT_EQ(t.f.Relay.Unsent.Any(), c.held);
    EXPECT_EQ(t.f.Caption(), c.held ? kModified : kTitle);
    if (c.saveTo) {
      // The file holds the work that the read then replaced in the editors. Saved before the
      // relay's module type was known, it opens with the log naming the two types.
      t.w.hb.After(10, [] { FrmFileDialog->Close(); });
      t.Open(t.Path(*c.saveTo));
      EXPECT_EQ(t.Unbalance().Value(), 25);
    }
  }
}

// A page's read and the tool bar's full read ask only over work of what they read.
TEST(UnsentWork, ReadsAskOnlyOverTheRecordsTheyReplace) {
  Program p;
  ShellWorld& w = p.w;
  TForm1& f = p.f;
  f.Connect1Click();
  f.PageControl1.UserSelectTab(&f.tsLogic);
  f.LogicPage().seTmrA_TimeLim.UserType("40");
  const size_t written = w.line.written.size();

  // The settings read covers no logic: it runs without a question.
  f.SettingsPage().bReadSetFromRelay.UserClick();
  EXPECT_TRUE(p.Questions().empty());
  EXPECT_GT(w.line.written.size(), written);

  // The logic read and the full read ask; Cancel reads nothing and keeps the typed value.
  const std::function<void()> reads[] = {[&] { f.LogicPage().bRxControlLogic.UserClick(); },
                                          [&] { f.SButReadSetFrmRelay.UserClick(); }};
  for (const auto& read : reads) {
    w.hb.boxAnswers.push_back(mrCancel);
    const size_t from = w.line.written.size();
    read();
    EXPECT_TRUE(w.ChainRequests(from).empty());
  }
  ASSERT_EQ(p.Questions().size(), 2u);
  EXPECT_EQ(p.Questions()[0].text,
            "The editors hold work that is neither on the relay nor saved in a file: control "
            "logic.\nReading from the relay replaces it with the relay's values.");
  EXPECT_EQ(f.LogicPage().seTmrA_TimeLim.Text(), "40");
  EXPECT_EQ(f.Relay.Unsent.Held(), Of({RecordId::Logic}));

  // Read over it: the relay's values, and nothing held.
  w.hb.boxAnswers.push_back(mrNo);
  f.SButReadSetFrmRelay.UserClick();
  EXPECT_FALSE(f.Relay.Unsent.Any());
  EXPECT_NE(f.LogicPage().seTmrA_TimeLim.Text(), "40");
}

// The join of each page's read button to the records it replaces, row by row, against the read
// itself: over work in every record, the question names exactly the records written here, and once
// read over exactly those are no longer held.
TEST(UnsentWork, EachPageReadAsksOverAndReplacesExactlyItsRecords) {
  struct Case {
    const char* name;
    const char* revision;
    TTabSheet TMainFrame::*tab;
    std::function<TButton&(TForm1&)> button;
    Records replaced;
    const char* named;
  };
  using R = RecordId;
  using T = TMainFrame;
  // clang-format off
  const Case cases[] = {
      {"settings", "3b", &T::tsSettings, [](TForm1& f) -> TButton& { return f.SettingsPage().bReadSetFromRelay; },
       Of({R::Settings, R::Calibration}), "settings and calibration"},
      {"calibration", "3b", &T::tsCalibration, [](TForm1& f) -> TButton& { return f.CalibrationPage().bRxCalibration; },
       Of({R::Calibration}), "calibration"},
      {"device ID", "3b", &T::tsCalibration, [](TForm1& f) -> TButton& { return f.CalibrationPage().bRxRelayID; },
       Of({R::Identity}), "device ID"},
      {"description", "3b", &T::tsStatistics, [](TForm1& f) -> TButton& { return f.StatisticsPage().btRxUserName; },
       Of({R::Desc}), "description"},
      {"comms", "4d", &T::tsStatistics, [](TForm1& f) -> TButton& { return f.StatisticsPage().btRxCommsData; },
       Of({R::Comms}), "communication settings"},
      {"comms, Communication Module page", "4e", &T::tabsExtendedCommsSet,
       [](TForm1& f) -> TButton& { return f.CommsModulePage().Button2; }, Of({R::Comms}), "communication settings"},
      {"Bluetooth", "3b", &T::tsStatistics, [](TForm1& f) -> TButton& { return f.StatisticsPage().btRxBluetooth; },
       Of({R::Bluetooth}), "Bluetooth settings"},
      {"external module", "3b", &T::tsExtIO, [](TForm1& f) -> TButton& { return f.ExtModulePage().Button6; },
       Of({R::ExtMod}), "external module"},
      {"logic", "3b", &T::tsLogic, [](TForm1& f) -> TButton& { return f.LogicPage().bRxControlLogic; },
       Of({R::Logic}), "control logic"},
      {"starter", "3b", &T::tsStarters, [](TForm1& f) -> TButton& { return f.StarterPage().bRxStarterConfigFromRL; },
       Of({R::StartConf}), "starter configuration"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, c.revision);
    TForm1& f = w.f1();
    f.Connect1Click();
    ASSERT_TRUE(w.f2().ComPort1.Connected());
    f.PageControl1.UserSelectTab(&(f.*c.tab));
    f.Relay.Unsent.Mark(model::UnsentWork::WholeRead());
    w.hb.boxes.clear();
    w.hb.boxAnswers.push_back(mrNo);  // read over it
    c.button(f).UserClick();
    std::vector<std::string> asked;
    for (const RecordedBox& b : w.hb.boxes)
      if (!b.buttons.empty()) asked.push_back(b.text);
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "The editors hold work that is neither on the relay nor saved in a file: " +
                         std::string(c.named) +
                         ".\nReading from the relay replaces it with the relay's values."}));
    EXPECT_FALSE(w.prog().Visible());
    EXPECT_EQ(f.Relay.Unsent.Held(), model::UnsentWork::WholeRead() & ~c.replaced);
  }
}

// Exit and the window closed ask Save / Discard / Cancel, and only when there is work.
TEST(UnsentWork, EndingAsksOnlyOverWork) {
  struct Case {
    const char* name;
    bool typed;
    int answer;
    std::optional<std::string> saveTo;
    bool ends;
  };
  const Case cases[] = {
      {"no work", false, mrCancel, std::nullopt, true},
      {"cancel", true, mrCancel, std::nullopt, false},
      {"discard", true, mrNo, std::nullopt, true},
      {"save, the save cancelled", true, mrYes, std::nullopt, false},
      {"save", true, mrYes, "end.set", true},
  };
  for (const Case& c : cases) {
    for (bool byExit : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byExit ? ", File > Exit" : ", the window closed"));
      Program t;
      if (c.typed) t.TypeUnbalance("25");
      t.w.hb.boxes.clear();
      if (c.typed) t.w.hb.boxAnswers.push_back(c.answer);
      if (c.saveTo) t.w.hb.dialogAnswers.push_back(t.Path(*c.saveTo));
      if (byExit)
        t.f.Exit1.UserClick();
      else
        TApplication::Dispatch([&] { t.f.Close(); });  // as the window manager's close is
      const auto q = t.Questions();
      ASSERT_EQ(q.size(), c.typed ? 1u : 0u);
      if (c.typed) {
        EXPECT_EQ(q[0].text,
                  "The editors hold work that is neither on the relay nor saved in a file: "
                  "settings.\nSave it before the program ends?");
        EXPECT_EQ(q[0].buttons, (std::vector<std::string>{"Save", "Discard", "Cancel"}));
      }
      EXPECT_EQ(t.w.app.Terminated(), c.ends);
      EXPECT_EQ(t.f.Visible(), !c.ends);
      if (c.saveTo) {
        EXPECT_TRUE(fs::exists(t.Path(*c.saveTo)));
      }
    }
  }
}
