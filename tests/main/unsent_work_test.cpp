// The user's work as two facts: not on the relay (an edit, a settings file opened; cleared by a
// read, a write the relay confirmed, a save), record by record, and in no file (an edit; a file
// opened or saved holds it), with the questions asked before a read replaces the one or the
// program ends without the other, each saying where the work came from, and each answer's
// outcome. Nothing asks when there is no such work.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "pages/TestPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/SysUtils.h"
#include "vartable/UnitVarTable.h"
#include "support/OpenOver.h"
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
  // Opened over whatever the editors hold, the question over their work answered to go on.
  void Open(const std::string& path) {
    AnswerOpenOver(w.hb, f.Relay.Unsent);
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
    ASSERT_TRUE(w.f2().IsOpen());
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

  // The file the editors were saved to: the same values, and still what the relay would lose,
  // but in a file: no marker in the title.
  p.Open(p.Path("again.set"));
  // All it brings: outside site mode the relay's serial number and model stay as they were.
  EXPECT_EQ(f.Relay.Unsent.Held(), model::UnsentWork::WholeRead() & ~Of({RecordId::Identity}));
  EXPECT_EQ(f.Relay.Unsent.Unsaved(), Records());
  EXPECT_EQ(f.Caption(), kTitle);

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

// The connect's question, answer by answer, over a settings file opened while not connected:
// left as the file holds it (the file keeps it: only the read is asked), and changed after.
TEST(UnsentWork, ConnectAsksBeforeItsReadReplacesAFileOpened) {
  struct Case {
    const char* name;
    bool typedAfter;  // 27 typed after the file was opened
    int answer;
    std::optional<std::string> saveTo;  // the save dialog's answer, when Save first is chosen
    bool connected;
    int unbalance;  // what the editor shows afterwards
    bool held;
  };
  const Case cases[] = {
      {"as opened, cancel", false, mrCancel, std::nullopt, false, 25, true},
      {"as opened, read over it", false, mrYes, std::nullopt, true, 12, false},
      {"changed, cancel", true, mrCancel, std::nullopt, false, 27, true},
      {"changed, read over it", true, mrNo, std::nullopt, true, 12, false},
      {"changed, save first, the save cancelled", true, mrYes, std::nullopt, false, 27, true},
      {"changed, save first", true, mrYes, "kept.set", true, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program t;  // a program of its own for each answer
    const std::string file = t.FileWith25();
    t.Open(file);
    ASSERT_EQ(t.Unbalance().Value(), 25);
    if (c.typedAfter) t.TypeUnbalance("27");
    t.w.hb.boxes.clear();
    t.w.hb.boxAnswers.push_back(c.answer);
    if (c.saveTo) t.w.hb.dialogAnswers.push_back(t.Path(*c.saveTo));
    t.f.Connect1.UserClick();

    const auto q = t.Questions();
    ASSERT_EQ(q.size(), 1u);
    // Outside site mode a file brings no device ID.
    const std::string others =
        "calibration, external module, description, Bluetooth settings, control logic, starter "
        "configuration and communication settings";
    if (c.typedAfter) {
      EXPECT_EQ(q[0].text, "Changes to settings made since the settings file \"" + PathText(file) +
                               "\" was opened are neither on the relay nor in a file.\n"
                               "The editors hold " + others + " from the settings file \"" +
                               PathText(file) + "\", which the relay does not hold.\n"
                               "Connecting reads the relay's values over them.\n"
                               "Save first writes every editor to a settings file, then reads; "
                               "Read over it loses the changes.");
      EXPECT_EQ(q[0].buttons,
                (std::vector<std::string>{"&Save first", "&Read over it", "&Cancel"}));
    } else {
      EXPECT_EQ(q[0].text,
                "The editors hold settings, calibration, external module, "
                "description, Bluetooth settings, control logic, starter configuration "
                "and communication settings from the settings file \"" +
                    PathText(file) +
                    "\", which the relay does not hold.\n"
                    "Connecting reads the relay's values over them.\n"
                    "The file keeps its values.");
      EXPECT_EQ(q[0].buttons, (std::vector<std::string>{"&Read over it", "&Cancel"}));
    }
    EXPECT_EQ(t.w.f2().IsOpen(), c.connected);
    EXPECT_EQ(t.Unbalance().Value(), c.unbalance);
    EXPECT_EQ(t.f.Relay.Unsent.Any(), c.held);
    EXPECT_EQ(t.f.Caption(), c.held && c.typedAfter ? kModified : kTitle);
    if (c.saveTo) {
      // The file holds the work that the read then replaced in the editors. Saved before the
      // relay's module type was known, it opens with the log naming the two types.
      t.w.hb.After(10, [] { FrmFileDialog->Close(); });
      t.Open(t.Path(*c.saveTo));
      EXPECT_EQ(t.Unbalance().Value(), 27);
    }
  }
}

// Exit after a settings file opened asks nothing while the editors hold what the file holds; a
// value typed then is asked about, naming the file it changed, and after a save, the file saved.
TEST(UnsentWork, ExitAfterAFileOpenedAsksOnlyOverWhatWasTypedSince) {
  {
    Program p;
    p.Open(p.FileWith25());
    EXPECT_EQ(p.f.Caption(), kTitle);
    p.w.hb.boxes.clear();
    p.f.Exit1.UserClick();
    EXPECT_TRUE(p.Questions().empty());
    EXPECT_TRUE(p.w.app.Terminated());
  }
  Program p;
  const std::string file = p.FileWith25();
  p.Open(file);
  p.TypeUnbalance("27");
  EXPECT_EQ(p.f.Caption(), kModified);
  p.w.hb.boxes.clear();
  p.w.hb.boxAnswers.push_back(mrCancel);
  p.f.Exit1.UserClick();
  ASSERT_EQ(p.Questions().size(), 1u);
  EXPECT_EQ(p.Questions()[0].text,
            "Changes to settings made since the settings file \"" + PathText(file) +
                "\" was opened are in no file and not on the relay.\nSave writes every editor to "
                "a settings file before the program ends; Discard ends it without the changes.");
  EXPECT_EQ(p.Questions()[0].buttons,
            (std::vector<std::string>{"&Save", "&Discard", "&Cancel"}));
  EXPECT_FALSE(p.w.app.Terminated());

  // Saved under another name: that file holds it now, and the words follow it.
  p.w.hb.dialogAnswers.push_back(p.Path("other.set"));
  p.f.ExportNCSettings1.UserClick();
  EXPECT_EQ(p.f.Caption(), kTitle);
  p.TypeUnbalance("28");
  p.w.hb.boxAnswers.push_back(mrNo);
  p.f.Exit1.UserClick();
  ASSERT_EQ(p.Questions().size(), 2u);
  EXPECT_TRUE(p.Questions()[1].text.starts_with("Changes to settings made since the settings file \"" +
                                                PathText(p.Path("other.set")) + "\" was saved are"))
      << p.Questions()[1].text;
  EXPECT_TRUE(p.w.app.Terminated());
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
            "Changes to control logic typed here are neither on the relay nor in a file.\n"
            "Reading from the relay replaces them with the relay's values.\n"
            "Save first writes every editor to a settings file, then reads; Read over it loses "
            "the changes.");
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
    FieldOf<TButton> button;
    Records replaced;
    const char* named;
  };
  using R = RecordId;
  using T = TMainFrame;
  // clang-format off
  const Case cases[] = {
      {"settings", "3b", &T::tsSettings, &ControlAt<&TSettingsPage::bReadSetFromRelay>, Of({R::Settings, R::Calibration}), "settings and calibration"},
      {"calibration", "3b", &T::tsCalibration, &ControlAt<&TCalibrationPage::bRxCalibration>, Of({R::Calibration}), "calibration"},
      {"device ID", "3b", &T::tsCalibration, &ControlAt<&TCalibrationPage::bRxRelayID>, Of({R::Identity}), "device ID"},
      {"description", "3b", &T::tsStatistics, &ControlAt<&TStatisticsPage::btRxUserName>, Of({R::Desc}), "description"},
      {"comms", "4d", &T::tsStatistics, &ControlAt<&TStatisticsPage::btRxCommsData>, Of({R::Comms}), "communication settings"},
      {"comms, Communication Module page", "4e", &T::tabsExtendedCommsSet, &ControlAt<&TCommsModulePage::Button2>, Of({R::Comms}), "communication settings"},
      {"Bluetooth", "3b", &T::tsStatistics, &ControlAt<&TStatisticsPage::btRxBluetooth>, Of({R::Bluetooth}), "Bluetooth settings"},
      {"external module", "3b", &T::tsExtIO, &ControlAt<&TExtModulePage::Button6>, Of({R::ExtMod}), "external module"},
      {"logic", "3b", &T::tsLogic, &ControlAt<&TLogicPage::bRxControlLogic>, Of({R::Logic}), "control logic"},
      {"starter", "3b", &T::tsStarters, &ControlAt<&TStarterPage::bRxStarterConfigFromRL>, Of({R::StartConf}), "starter configuration"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, c.revision);
    TForm1& f = w.f1();
    f.Connect1Click();
    ASSERT_TRUE(w.f2().IsOpen());
    f.PageControl1.UserSelectTab(&(f.*c.tab));
    f.Relay.Unsent.Mark(model::UnsentWork::WholeRead());
    w.hb.boxes.clear();
    w.hb.boxAnswers.push_back(mrNo);  // read over it
    c.button(f).UserClick();
    std::vector<std::string> asked;
    for (const RecordedBox& b : w.hb.boxes)
      if (!b.buttons.empty()) asked.push_back(b.text);
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "Changes to " + std::string(c.named) +
                         " typed here are neither on the relay nor in a file.\nReading from the "
                         "relay replaces them with the relay's values.\nSave first writes every "
                         "editor to a settings file, then reads; Read over it loses the changes."}));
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
                  "Changes to settings typed here are in no file and not on the relay.\nSave "
                  "writes every editor to a settings file before the program ends; Discard ends "
                  "it without the changes.");
        EXPECT_EQ(q[0].buttons, (std::vector<std::string>{"&Save", "&Discard", "&Cancel"}));
      }
      EXPECT_EQ(t.w.app.Terminated(), c.ends);
      EXPECT_EQ(t.f.Visible(), !c.ends);
      if (c.saveTo) {
        EXPECT_TRUE(fs::exists(t.Path(*c.saveTo)));
      }
    }
  }
}

// The sequence table is work that no relay holds: typed, it marks the title and is asked about
// before "Open disc file" replaces it and before the program ends; saved or opened, it is in a
// file, until a cell changes again, and the question then names that file.
TEST(UnsentWork, TheSequenceTableIsAskedAboutBeforeAnOpenAndAtExit) {
  Program p;
  p.w.ConnectAndRead();  // the player's file commands need the link
  TStringGrid& g = p.f.TestPage().sgSimAuto;
  p.f.PageControl1.UserSelectTab(&p.f.tsTest);
  EXPECT_EQ(p.f.Caption(), kTitle);
  g.SetCell(1, 1, "1000");  // as the cell's editor leaves it
  EXPECT_EQ(p.f.Caption(), kModified);
  const std::string typed =
      "The simulation sequence typed in the Test page's table is in no file.\nSave writes it to a "
      "sequence file before ";
  const size_t dialogs = p.w.hb.dialogs.size();

  // Open, cancelled: no dialog, the table as it was.
  p.w.hb.boxAnswers.push_back(mrCancel);
  p.f.TestPage().bLoadSimSeq.UserClick();
  ASSERT_EQ(p.Questions().size(), 1u);
  EXPECT_EQ(p.Questions()[0].text, typed + "a file is opened; Open over it replaces the table "
                                           "with the file.");
  EXPECT_EQ(p.Questions()[0].buttons,
            (std::vector<std::string>{"&Save", "&Open over it", "&Cancel"}));
  EXPECT_EQ(p.w.hb.dialogs.size(), dialogs);

  // Exit, cancelled: the program goes on.
  p.w.hb.boxAnswers.push_back(mrCancel);
  p.f.Exit1.UserClick();
  ASSERT_EQ(p.Questions().size(), 2u);
  EXPECT_EQ(p.Questions()[1].text, typed + "the program ends; Discard ends it without the "
                                           "sequence.");
  EXPECT_EQ(p.Questions()[1].buttons, (std::vector<std::string>{"&Save", "&Discard", "&Cancel"}));
  EXPECT_FALSE(p.w.app.Terminated());

  // Open, with Save first: the sequence is saved, then the file chosen opened over it.
  {
    std::ofstream(p.Path("other.sim"), std::ios::binary) << "2000\r\n";
  }
  p.w.hb.boxAnswers.push_back(mrYes);
  p.w.hb.dialogAnswers.push_back(p.Path("typed.sim"));
  p.w.hb.dialogAnswers.push_back(p.Path("other.sim"));
  p.f.TestPage().bLoadSimSeq.UserClick();
  EXPECT_EQ(p.Questions().size(), 3u);
  std::ifstream saved(p.Path("typed.sim"), std::ios::binary);
  std::string first;
  std::getline(saved, first);
  EXPECT_EQ(first, "1000\r");
  EXPECT_EQ(g.Cell(1, 1), "2000");
  EXPECT_EQ(p.f.Caption(), kTitle);

  // A cell changed after: Exit names the file it came from; Discard ends the program.
  g.SetCell(2, 1, "230");
  EXPECT_EQ(p.f.Caption(), kModified);
  p.w.hb.boxAnswers.push_back(mrNo);
  p.f.Exit1.UserClick();
  ASSERT_EQ(p.Questions().size(), 4u);
  EXPECT_EQ(p.Questions()[3].text,
            "The simulation sequence changed since the sequence file \"" +
                PathText(p.Path("other.sim")) +
                "\" was opened is in no file.\nSave writes it to a sequence file before the "
                "program ends; Discard ends it without the sequence.");
  EXPECT_TRUE(p.w.app.Terminated());
}

// A register chosen in a comms register grid through its selection dialog is work of the comms
// record, asked about at Exit; the dialog cancelled, or the same register chosen again, is none.
TEST(UnsentWork, ARegisterChosenThroughItsDialogIsAskedAboutAtExit) {
  ShellWorld w(true, "4e");
  TForm1& f = w.f1();
  w.ConnectAndRead();
  TStringGrid& bits = f.CommsModulePage().strgridExtCommsConfigBits;
  bits.UserSelectCell(2, 3);
  const std::string was = bits.Cell(2, 3);
  // The dialog answered: cancelled, the register the cell holds, another one.
  auto choose = [&](const std::string& name) {
    w.hb.After(10, [name] {
      TComboBox& combo = frmCommsBitsSel->comboxCommsConfBitSel;
      if (name.empty()) return frmCommsBitsSel->Button2.UserClick();
      combo.UserPick(combo.Items.IndexOf(name));
      frmCommsBitsSel->Button1.UserClick();
    });
    f.CommsModulePage().strgridExtCommsConfigBitsDblClick();
  };
  choose("");
  choose(was);
  EXPECT_EQ(f.Relay.Unsent.Unsaved(), Records());
  EXPECT_EQ(f.Caption(), kTitle);
  const std::string other = was == "Bit code 123" ? "Bit code 124" : "Bit code 123";
  choose(other);
  EXPECT_EQ(bits.Cell(2, 3), other);
  EXPECT_EQ(f.Relay.Unsent.Unsaved(), Of({RecordId::Comms}));
  EXPECT_EQ(f.Caption(), kModified);

  w.hb.boxes.clear();
  w.hb.boxAnswers.push_back(mrCancel);
  f.Exit1.UserClick();
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_TRUE(w.hb.boxes[0].text.starts_with(
      "Changes to communication settings typed here are in no file"))
      << w.hb.boxes[0].text;
  EXPECT_FALSE(w.app.Terminated());

  // "Load Defaults" changes the grids as a user's choice does: over grids holding them already it
  // changes nothing and marks nothing.
  TCommsModulePage& page = f.CommsModulePage();
  w.hb.boxAnswers.push_back(mrNo);  // asked over the register chosen: load them over it
  page.butComsLoadDefaultBitAndWordsClick();
  f.Relay.Unsent.Saved("held.set");  // as a save leaves it
  page.butComsLoadDefaultBitAndWordsClick();
  EXPECT_EQ(f.Relay.Unsent.Unsaved(), Records());
  for (TStringGrid* g : {&bits, &page.strgridExtCommsConfigWords})
    for (int r = 0; r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, r, "");
  page.butComsLoadDefaultBitAndWordsClick();
  EXPECT_EQ(f.Relay.Unsent.Unsaved(), Of({RecordId::Comms}));
}

namespace {

// What every editor would send, record by record, and the register grids: what a command that
// replaces editors changes.
std::vector<std::string> SendColumns(TForm1& f) {
  std::vector<std::string> out;
  for (size_t i = 0; i < wire::kRecordCount; ++i) {
    TStringGrid& g = FormVariableTable->Grid(static_cast<RecordId>(i));
    for (int r = 1; r < g.RowCount(); ++r) out.push_back(g.Cell(wire::kSendColumn, r));
  }
  for (TStringGrid* g : {&f.CommsModulePage().strgridExtCommsConfigBits,
                         &f.CommsModulePage().strgridExtCommsConfigWords})
    for (int r = 0; r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c) out.push_back(g->Cell(c, r));
  return out;
}

}  // namespace

// Every command that replaces what the editors show (a page's read through the Settings page's
// button), against every kind of work (each record, the statistics included): over a record it
// replaces it asks, naming that record alone, and Cancel replaces nothing and sends nothing; over a
// record it leaves alone it asks nothing. What each replaces and how it asks is written out here,
// apart from the program's table of these commands, so that a wrong row of that table fails; the
// pages' read buttons are walked button by button above.
TEST(UnsentWork, EveryCommandThatReplacesEditorsAsksOverEachKindOfWork) {
  using Rp = TMainFrame::Replacer;
  using R = RecordId;
  // Each record as the questions name it.
  const std::pair<R, const char*> kinds[] = {
      {R::Identity, "device ID"},
      {R::Settings, "settings"},
      {R::Calibration, "calibration"},
      {R::Statistics, "statistics"},
      {R::ExtMod, "external module"},
      {R::Desc, "description"},
      {R::Bluetooth, "Bluetooth settings"},
      {R::Logic, "control logic"},
      {R::StartConf, "starter configuration"},
      {R::Comms, "communication settings"},
  };
  const Records allButStatistics = Of({R::Identity, R::Settings, R::Calibration, R::ExtMod, R::Desc,
                                       R::Bluetooth, R::Logic, R::StartConf, R::Comms});
  struct Command {
    Rp id;
    Records asksOver;
    const char* does;  // %s: the file's path
    const char* goOn;
    const char* then;
  };
  // clang-format off
  const Command commands[] = {
      {Rp::Connect, allButStatistics | Of({R::Statistics}), "Connecting reads the relay's values over them.", "&Read over it", "reads"},
      {Rp::FullRead, allButStatistics, "Reading from the relay replaces them with the relay's values.", "&Read over it", "reads"},
      {Rp::PageRead, Of({R::Settings, R::Calibration}), "Reading from the relay replaces them with the relay's values.", "&Read over it", "reads"},
      {Rp::SettingsFile, allButStatistics, "Opening the settings file \"%s\" replaces them with the file's values.", "&Open over it", "opens the file"},
      {Rp::CalibrationFile, Of({R::Identity, R::Calibration}), "Reading the calibration file \"%s\" replaces them with the file's values.", "&Open over it", "opens the file"},
      {Rp::LoadDefaults, Of({R::Comms}), "Load Defaults replaces the register grids with their defaults.", "&Load Defaults", "loads them"},
  };
  // clang-format on
  // Every command of the program's table is here, each once.
  for (const TMainFrame::ReplacerRow& row : TMainFrame::Replacers())
    EXPECT_EQ(std::count_if(std::begin(commands), std::end(commands),
                            [&row](const Command& c) { return c.id == row.id; }),
              1)
        << row.does;
  for (const Command& c : commands) {
    for (const auto& [kind, named] : kinds) {
      const Records work = Of({kind});
      SCOPED_TRACE(std::string(c.does) + " over " + named);
      Program p;
      ShellWorld& w = p.w;
      TForm1& f = p.f;
      f.SiteModeActive = true;  // a settings file then brings the device ID too
      w.ConnectAndRead();
      ASSERT_TRUE(w.f2().IsOpen());
      // The files the opens read, written first: a save holds what it writes.
      w.hb.dialogAnswers.push_back(p.Path("open.set"));
      f.ExportNCSettings1.UserClick();
      w.hb.dialogAnswers.push_back(p.Path("open.cal"));
      f.CalibrationPage().bWriteCalbDiskClick();
      std::function<void()> run;
      std::string file;
      switch (c.id) {
        case Rp::Connect:
          f.Connect1.UserClick();  // disconnects
          run = [&] { f.Connect1.UserClick(); };
          break;
        case Rp::FullRead:
          run = [&] { f.SButReadSetFrmRelay.UserClick(); };
          break;
        case Rp::PageRead:
          f.PageControl1.UserSelectTab(&f.tsSettings);
          run = [&] { f.SettingsPage().bReadSetFromRelay.UserClick(); };
          break;
        case Rp::SettingsFile:
          file = PathText(p.Path("open.set"));
          run = [&] { p.Open(p.Path("open.set")); };
          break;
        case Rp::CalibrationFile:
          file = PathText(p.Path("open.cal"));
          run = [&] {
            w.hb.dialogAnswers.push_back(p.Path("open.cal"));
            f.CalibrationPage().bReadCalbData.UserClick();
          };
          break;
        case Rp::LoadDefaults:
          f.CommsModulePage().strgridExtCommsConfigBits.SetCell(1, 1, "");  // not the default
          run = [&] { f.CommsModulePage().butComsLoadDefaultBitAndWords.UserClick(); };
          break;
      }
      f.Relay.Unsent.Mark(kind);  // as an edit of the record marks it
      w.hb.boxes.clear();
      const std::vector<std::string> before = SendColumns(f);
      const size_t sent = w.line.written.size();
      w.hb.boxAnswers.push_back(mrCancel);
      run();
      if (!(c.asksOver & work).any()) {
        EXPECT_TRUE(p.Questions().empty());
        continue;
      }
      const auto q = p.Questions();
      ASSERT_EQ(q.size(), 1u);
      // Made since the last file saved that holds the record.
      const bool calibrationFile = kind == R::Identity || kind == R::Calibration;
      const std::string since = calibrationFile ? "the calibration file \"" + PathText(p.Path("open.cal"))
                                                : "the settings file \"" + PathText(p.Path("open.set"));
      std::string does = c.does;
      if (const size_t at = does.find("%s"); at != std::string::npos) does.replace(at, 2, file);
      const std::string goOn = std::string(c.goOn).substr(1);
      EXPECT_EQ(q[0].text, "Changes to " + std::string(named) + " made since " + since +
                               "\" was saved are neither on the relay nor in a file.\n" + does +
                               "\nSave first writes every editor to a settings file, then " +
                               c.then + "; " + goOn + " loses the changes.");
      EXPECT_EQ(q[0].buttons, (std::vector<std::string>{"&Save first", c.goOn, "&Cancel"}));
      EXPECT_EQ(f.Relay.Unsent.Held(), work);
      EXPECT_EQ(f.Relay.Unsent.Unsaved(), work);
      EXPECT_EQ(SendColumns(f), before);
      EXPECT_TRUE(w.ChainRequests(sent).empty());
      if (c.id == Rp::Connect) {
        EXPECT_FALSE(w.f2().IsOpen());
      }
    }
  }
}

// Each question says where each record's work came from: records a file brought name that file
// (the one that brought them, not a later one that did not), work typed names none, and a value
// no file holds is never said to be kept by one. The statistics, which the connect's poll
// replaces, are work of their own.
TEST(UnsentWork, QuestionsNameWhereEachRecordsWorkCameFrom) {
  Program p;
  ShellWorld& w = p.w;
  TForm1& f = p.f;
  const std::string first = p.FileWith25();
  // A second file without the communication module section: it brings no communication settings.
  std::vector<std::string> lines;
  {
    std::ifstream in(first, std::ios::binary);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  const std::string second = p.Path("no_comms.set");
  {
    std::ofstream out(second, std::ios::binary);
    bool gone = false;  // the section's title line alone
    for (const std::string& l : lines) {
      const bool title = !gone && l.find("Communication Module") != std::string::npos;
      gone = gone || title;
      out << (title ? std::string(l.size(), 'x') : l) << "\n";
    }
  }
  p.Open(first);
  w.hb.After(10, [] { FrmFileDialog->Close(); });  // the log names the missing section
  p.Open(second);
  // The Trip Counter typed on the statistics page, after the files.
  f.PageControl1.UserSelectTab(&f.tsStatistics);
  f.StatisticsPage().ebTripCntr.UserType("5");
  ASSERT_EQ(f.Relay.Unsent.Unsaved(), Of({RecordId::Statistics}));
  w.hb.boxes.clear();
  w.hb.boxAnswers.push_back(mrCancel);
  f.Connect1.UserClick();
  ASSERT_EQ(p.Questions().size(), 1u);
  EXPECT_EQ(p.Questions()[0].text,
            "Changes to statistics made since the settings file \"" + PathText(first) +
                "\" was saved are neither on the relay nor in a file.\n"
                "The editors hold settings, calibration, external module, description, Bluetooth "
                "settings, control logic and starter configuration from the settings file \"" +
                PathText(second) + "\" and communication settings from the settings file \"" +
                PathText(first) +
                "\", which the relay does not hold.\nConnecting reads the relay's values over "
                "them.\nSave first writes every editor to a settings file, then reads; Read over "
                "it loses the changes.");
  EXPECT_FALSE(w.f2().IsOpen());

  // A value typed after the second file and the statistics after the first file's save, which the
  // second file did not bring: each its source.
  p.TypeUnbalance("27");
  w.hb.boxAnswers.push_back(mrCancel);
  f.Exit1.UserClick();
  ASSERT_EQ(p.Questions().size(), 2u);
  EXPECT_EQ(p.Questions()[1].text,
            "Changes to settings made since the settings file \"" + PathText(second) +
                "\" was opened, and to statistics made since the settings file \"" +
                PathText(first) +
                "\" was saved, are in no file and not on the relay.\nSave writes every editor to a "
                "settings file before the program ends; "
                "Discard ends it without the changes.");
}

// "Write calibration data to disk" holds what it wrote: the program's end has nothing to ask
// about it, and a change after it names that file; "Read calibration data from disk" asks first
// and brings work a file holds, named by that file.
TEST(UnsentWork, TheCalibrationFileHoldsWhatItWroteAndBrings) {
  Program p;
  ShellWorld& w = p.w;
  TForm1& f = p.f;
  w.ConnectAndRead();
  f.SiteModeActive = true;
  TCalibrationPage& cal = f.CalibrationPage();
  cal.seVredCorrectFact.UserType("105");
  ASSERT_EQ(f.Relay.Unsent.Unsaved(), Of({RecordId::Calibration}));
  const std::string file = p.Path("relay.cal");
  w.hb.dialogAnswers.push_back(file);
  cal.bWriteCalbDisk.UserClick();
  EXPECT_EQ(f.Relay.Unsent.Unsaved(), Records());
  EXPECT_EQ(f.Caption(), kTitle);

  cal.seVredCorrectFact.UserType("106");
  w.hb.boxes.clear();
  w.hb.boxAnswers.push_back(mrCancel);
  f.Exit1.UserClick();
  ASSERT_EQ(p.Questions().size(), 1u);
  EXPECT_EQ(p.Questions()[0].text,
            "Changes to calibration made since the calibration file \"" + PathText(file) +
                "\" was saved are in no file and not on the relay.\nSave writes every editor to "
                "a settings file before the program ends; Discard ends it without the changes.");

  // Read back over the change: asked, Cancel keeps it; read over it, the file holds what it
  // brought, which the relay does not.
  w.hb.boxAnswers.push_back(mrCancel);
  w.hb.dialogAnswers.push_back(file);
  cal.bReadCalbData.UserClick();
  ASSERT_EQ(p.Questions().size(), 2u);
  EXPECT_EQ(cal.seVredCorrectFact.Value(), 106);
  w.hb.boxAnswers.push_back(mrNo);
  w.hb.dialogAnswers.push_back(file);
  cal.bReadCalbData.UserClick();
  EXPECT_EQ(cal.seVredCorrectFact.Value(), 105);
  EXPECT_EQ(f.Relay.Unsent.Unsaved(), Records());
  EXPECT_EQ(f.Relay.Unsent.Held(), Of({RecordId::Identity, RecordId::Calibration}));
  w.hb.boxAnswers.push_back(mrCancel);
  f.SButReadSetFrmRelay.UserClick();
  ASSERT_EQ(p.Questions().size(), 4u);
  EXPECT_EQ(p.Questions()[3].text,
            "The editors hold device ID and calibration from the calibration file \"" +
                PathText(file) +
                "\", which the relay does not hold.\nReading from the relay replaces them with "
                "the relay's values.\nThe file keeps its values.");
}
