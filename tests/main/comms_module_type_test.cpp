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
