// A settings file from a relay with another communication module: the open logs both module
// types, and a write of the Communication Module record, alone or in the mass download, asks
// first; "No" writes nothing of that record and the rest of the download goes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/UnitMassDwnSel.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/StatisticsPage.h"
#include "reader/SettingsReader.h"
#include "report/SettingsReport.h"
#include "support/ShellWorld.h"

using wire::RecordId;

namespace {

constexpr int kCommsWrite = 30, kBlock0Write = 37, kBlock1Write = 38, kDescWrite = 28;
constexpr const char* kQuestion =
    "The relay's communication module is PROFINET, the settings to be written are for "
    "Modbus-RTU.\nWrite them and change the relay's module type?";

struct ModuleType : ::testing::Test {
  ShellWorld w{true, "4e"};
  size_t mark = 0;

  ModuleType() {
    w.model().SetField(RecordId::Comms, 2, "004");  // PROFINET
    w.ConnectAndRead();
    EXPECT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  }
  // The page takes a file saved from a Modbus-RTU relay; the open's log.
  std::vector<std::string> OpenModbusFile() {
    TCommsModulePage& page = w.f1().CommsModulePage();
    const int relayType = page.cbExtCommsSelProt.ItemIndex();
    page.cbExtCommsSelProt.UserPick(2);
    TStringList file, log;
    ComposeSettingsReport(file, SettingsFileVariant());
    page.cbExtCommsSelProt.UserPick(relayType);
    reader::ReadSettingsLines(w.f1(), file, log);
    mark = w.line.written.size();
    return log.Lines();
  }
  std::vector<int> Sent() const { return w.ChainRequests(mark); }
  bool Asked() const {
    return std::any_of(w.hb.boxes.begin(), w.hb.boxes.end(),
                       [](const auto& b) { return b.text == kQuestion; });
  }
};

}  // namespace

TEST_F(ModuleType, TheOpenLogsBothTypes) {
  const std::vector<std::string> log = OpenModbusFile();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "Communication module type Modbus-RTU differs from the relay's module type "
                      "PROFINET."),
            log.end());
  EXPECT_EQ(w.f1().CommsModulePage().cbExtCommsSelProt.ItemIndex(), 2);
}

TEST_F(ModuleType, TheCommsWriteAsksAndNoWritesNothing) {
  OpenModbusFile();
  w.hb.yesNoAnswers = {false};
  w.f1().StatisticsPage().bCommSettings.UserClick();
  w.hb.RunFor(2000);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Sent(), std::vector<int>{});
  EXPECT_EQ(w.model().Field(RecordId::Comms, 2), "004");

  w.hb.boxes.clear();
  w.hb.yesNoAnswers = {true};
  w.f1().StatisticsPage().bCommSettings.UserClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Sent(), (std::vector<int>{kCommsWrite, kBlock0Write, kBlock1Write}));
  EXPECT_EQ(w.model().Field(RecordId::Comms, 2), "002");
}

TEST_F(ModuleType, TheMassDownloadAsksAndNoLeavesTheRecordOut) {
  OpenModbusFile();
  w.hb.yesNoAnswers = {false};
  TFrmMassDwnSel& sel = w.sel();
  w.hb.After(10, [&] {
    sel.CBoxMassDwnSelComm.UserClick();
    sel.CBoxMassDwnSelDesc.UserClick();
    sel.ButDwnSelOk.UserClick();
  });
  w.f1().SButWriteSetToRelayClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Sent(), std::vector<int>{kDescWrite});  // the description alone
  EXPECT_EQ(w.model().Field(RecordId::Comms, 2), "004");
  EXPECT_TRUE(sel.CBoxMassDwnSelComm.Checked());  // still the user's choice for the next one
}

// The relay's module type is named from its own record's list: an older relay's record knows four
// types, so a code past them is named by its number (as the file writes it), never by a module of
// the extended relays; an extended relay's code past every type is its number too. The open's log
// and the write's question alike.
TEST(ModuleTypeNames, TheRelaysTypeIsNamedFromItsOwnRecordsList) {
  struct Case {
    const char* revision;
    const char* held;    // the protocol byte the relay holds
    const char* logged;  // the relay's type in the open's log
    const char* asked;   // and in the write's question
  };
  // clang-format off
  const Case cases[] = {
      {"3b", "005", "5", "of type 5"},
      {"3b", "004", "4", "of type 4"},
      {"3b", "003", "CANbus", "CANbus"},
      {"4e", "005", "Modbus/TCP", "Modbus/TCP"},
      {"4e", "009", "9", "of type 9"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.revision) + " holding " + c.held);
    ShellWorld w{true, c.revision};
    w.model().SetField(RecordId::Comms, 2, c.held);
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    // A file of a Modbus-RTU module.
    if (std::string(c.revision) == "3b")
      w.f1().StatisticsPage().cbCommsProtocol.UserPick(2);
    else
      w.f1().CommsModulePage().cbExtCommsSelProt.UserPick(2);
    TStringList file, log;
    ComposeSettingsReport(file, SettingsFileVariant());
    reader::ReadSettingsLines(w.f1(), file, log);
    const std::string logged =
        std::string("Communication module type Modbus-RTU differs from the relay's module type ") +
        c.logged + ".";
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), logged), log.Lines().end())
        << (log.Lines().empty() ? "" : log.Lines()[0]);
    w.hb.boxes.clear();
    w.hb.yesNoAnswers = {false};
    w.f1().StatisticsPage().bCommSettings.UserClick();
    w.hb.RunFor(2000);
    ASSERT_FALSE(w.hb.boxes.empty());
    EXPECT_EQ(w.hb.boxes[0].text, std::string("The relay's communication module is ") + c.asked +
                                      ", the settings to be written are for Modbus-RTU.\nWrite "
                                      "them and change the relay's module type?");
  }
}

// Connected, with the relay's comms record not read since: its module type is not known, so the
// open logs no difference from it and the write asks without naming one.
TEST(ModuleTypeNotKnown, UntilTheRelaysCommsRecordHasCome) {
  ShellWorld w{true, "4e"};
  w.model().SetField(RecordId::Comms, 2, "004");  // PROFINET
  w.OpenIdle();
  w.hb.RunFor(500);  // the live values name the extended relay
  TCommsModulePage& page = w.f1().CommsModulePage();
  page.cbExtCommsSelProt.UserPick(2);
  TStringList file, log;
  ComposeSettingsReport(file, SettingsFileVariant());
  reader::ReadSettingsLines(w.f1(), file, log);
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find("the relay's module type"), std::string::npos) << line;
  w.hb.boxes.clear();
  w.hb.yesNoAnswers = {false};
  w.f1().StatisticsPage().bCommSettings.UserClick();
  w.hb.RunFor(2000);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text,
            "The relay's communication module is not known: its communication settings have not "
            "been read since connecting. The settings to be written are for Modbus-RTU.\nWrite "
            "them, whatever module the relay has?");
  EXPECT_EQ(w.model().Field(RecordId::Comms, 2), "004");
}
