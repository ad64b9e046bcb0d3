// The program as started, connected to the test relay over the in-memory line and polled for the
// two live records: the Actual page follows the running motor.
#include <gtest/gtest.h>

#include <set>

#include "app/Startup.h"
#include "link/RelayLink.h"
#include "support/FormGlobals.h"
#include "editors/uConfigBitSel.h"
#include "editors/uConfigWordSel.h"
#include "link/CommSetup.h"
#include "wire/Requests.h"
#include "link/UnitProgress.h"
#include "main/Main.h"
#include "main/PasswordEdit.h"
#include "pages/UnitFileDialog.h"
#include "main/UnitMassDwnSel.h"
#include "main/UserPassword.h"
#include "pages/ActualPage.h"
#include "pages/SettingsPage.h"
#include "pages/TestPage.h"
#include "main/uPassword.h"
#include "support/TestRelay.h"
#include "vartable/UnitVarTable.h"

namespace {

struct LiveProgram : ::testing::Test {
  HeadlessBackend hb;
  InMemorySerialLine line{hb.clock};
  TestRelay relay{line};
  std::optional<RelayLink> link;
  TApplication app{&hb};

  void SetUp() override {
    SetPortLister(
        [] { return std::optional<std::vector<std::string>>(std::vector<std::string>{"COM1"}); });
    SetSerialDeviceFactory(line.Factory({"COM1"}));
    StartUp(app, link);
    // The test makes the polls itself, as the system timer would.
    Form1->TmrSystem.SetEnabled(false);
    Form1->Timer1.SetEnabled(false);
    link->Open();
    link->WatchForFirstAnswer();
  }
  void TearDown() override {
    SetPortLister(nullptr);
    SetSerialDeviceFactory(nullptr);
    ForgetForms();
  }
  // One poll as the system timer makes it: both live requests, then 100 ms.
  void Poll() {
    link->QueueRequest(wire::ReqUploadActual);
    link->QueueRequest(wire::ReqUploadActualStatus);
    hb.RunFor(100);
  }
};

}  // namespace

TEST_F(LiveProgram, ActualPageFollowsTheRunningMotor) {
  relay.Model.Revision = "4f";
  std::set<std::string> red, earthLeakage;
  for (int i = 0; i < 20; ++i) {
    Poll();
    red.insert(Form1->ActualPage().mbIR_Level.Text());
    earthLeakage.insert(Form1->ActualPage().mbEarthLeakage.Text());
  }
  TForm1& f = *Form1;
  EXPECT_GT(red.size(), 3u);  // the values move from record to record
  EXPECT_GT(earthLeakage.size(), 3u);
  EXPECT_FALSE(red.count(""));
  EXPECT_EQ(f.ActualPage().mbSW_Rev.Text(), "Rev 4f");
  EXPECT_TRUE(Form1->Relay.ExtendedVoltSelEn);
  EXPECT_EQ(f.SettingsPage().cbVSelector.Items.Count(), 26);
  EXPECT_EQ(f.ActualPage().mbVSelect.Text(), "400V");
  EXPECT_EQ(f.ActualPage().LabelProdID.Caption(), "4");
  EXPECT_TRUE(f.ActualPage().ledInService.Active());
  EXPECT_TRUE(f.ActualPage().ledVoltPresent.Active());
  EXPECT_TRUE(f.TestPage().iLedRL1.Active());
  EXPECT_FALSE(f.ActualPage().mbIsolationResistance.Visible());  // not measured while running
  EXPECT_EQ(f.ActualPage().mbTimeToTrip.Text(), "Infinite");
  EXPECT_GE(f.ActualPage().iPlot2.GetChannel(0).Points.size(), 15u);
  // Without a settings read the current transformer ratio is 0: no true current, no power.
  EXPECT_EQ(f.ActualPage().mbApPower.Text(), "0");
  // A relay of the older class on the same port switches the list back.
  relay.Model.Revision = "3b";
  Poll();
  EXPECT_FALSE(Form1->Relay.ExtendedVoltSelEn);
  EXPECT_EQ(f.SettingsPage().cbVSelector.Items.Count(), 11);
}
