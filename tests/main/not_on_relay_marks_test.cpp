// The not-on-the-relay mark over every record that has editors: after a write the relay refuses
// (the user cancels it while a repeat awaits its echo, so that the relay may have taken that one),
// the editors whose value the relay did not hold show yellow with the hint saying so, every other
// control of the window stays as it was, and a read ends the marks.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "editors/CommsLayout.h"
#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/CalibrationPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "support/ShellWorld.h"

using editors::settings::kNotOnRelayColor;
using wire::RecordId;

namespace {

constexpr const char* kHint =
    "Perhaps not on the relay: its record's last write went out unconfirmed; read the relay to see "
    "what it holds";

void Walk(TControl& c, std::vector<TControl*>& out) {
  out.push_back(&c);
  for (TControl* child : c.Children()) Walk(*child, out);
}

// The names of the window's controls marked yellow.
std::set<std::string> Yellow(TForm1& f) {
  std::vector<TControl*> all;
  Walk(f, all);
  std::set<std::string> names;
  for (TControl* c : all)
    if (c->Color() == kNotOnRelayColor) names.insert(c->Name());
  return names;
}

// A spin edit one step away from what it shows, as a user's click of its arrow.
TControl& Step(TSpinEdit& se) {
  se.UserStep(se.Value() < se.MaxValue() ? +1 : -1);
  return se;
}
TControl& Type(TCustomEdit& e, const std::string& text) {
  e.UserType(text);
  return e;
}

const editors::logic::LogicEditor& FirstSignal() {
  for (const auto& e : editors::logic::LogicEditors())
    if (e.Type == editors::logic::Kind::Signal) return e;
  throw std::logic_error("no signal selector");
}

struct RecordCase {
  const char* name;
  RecordId record;
  const char* revision;
  const char* protocol;  // the comms record's protocol byte the relay holds, or none
  TTabSheet TMainFrame::*tab;
  // The user's edit; the editors it leaves differing from the relay, by name.
  std::function<void(ShellWorld&)> edit;
  std::set<std::string> marked;
  HandlerOf write;
};

// clang-format off
const RecordCase kCases[] = {
    {"settings", RecordId::Settings, "3b", nullptr, &TMainFrame::tsSettings,
     [](ShellWorld& w) { Step(w.f1().SettingsPage().seUnbalTripLev); }, {"seUnbalTripLev"},
     &::Run<&TSettingsPage::bTxSettingsClick>},
    // The Settings page's frequency editors keep the calibration record: their twins on the
    // Calibration page show the same mark.
    {"calibration, from the Settings page", RecordId::Calibration, "3b", nullptr, &TMainFrame::tsSettings,
     [](ShellWorld& w) { Step(w.f1().SettingsPage().seSetHighFreqLimit); }, {"seSetHighFreqLimit", "seHighFreqLimit"},
     &::Run<&TSettingsPage::bTxSettingsClick>},
    {"calibration", RecordId::Calibration, "3b", nullptr, &TMainFrame::tsCalibration,
     [](ShellWorld& w) { Step(w.f1().CalibrationPage().seVredCorrectFact); }, {"seVredCorrectFact"},
     &::Run<&TCalibrationPage::bTxCalibrationClick>},
    {"device ID", RecordId::Identity, "3b", nullptr, &TMainFrame::tsCalibration,
     [](ShellWorld& w) { Type(w.f1().CalibrationPage().ebSerialNumber, "12345678"); }, {"ebSerialNumber"},
     &::Run<&TCalibrationPage::bRelayIDClick>},
    {"description", RecordId::Desc, "3b", nullptr, &TMainFrame::tsStatistics,
     [](ShellWorld& w) { Type(w.f1().StatisticsPage().ebDriveID, "PUMP7"); }, {"ebDriveID"},
     &::Run<&TStatisticsPage::pbUserNameClick>},
    {"Bluetooth", RecordId::Bluetooth, "3b", nullptr, &TMainFrame::tsStatistics,
     [](ShellWorld& w) { Type(w.f1().StatisticsPage().ebPinCode, "4321"); }, {"ebPinCode"},
     &::Run<&TStatisticsPage::btTxBluetoothClick>},
    // The counters are written from the button's edit mode: its first press opens it.
    {"statistics", RecordId::Statistics, "3b", nullptr, &TMainFrame::tsStatistics,
     [](ShellWorld& w) {
       w.f1().StatisticsPage().bTxStatistics.UserClick();
       Type(w.f1().StatisticsPage().ebTripCntr, "4711");
     }, {"ebTripCntr"},
     &::Run<&TStatisticsPage::bTxStatisticsClick>},
    {"starter configuration", RecordId::StartConf, "3b", nullptr, &TMainFrame::tsStarters,
     [](ShellWorld& w) { Step(w.f1().StarterPage().seExecTime); }, {"seExecTime"},
     &::Run<&TStarterPage::bTxStarterConfigToRLClick>},
    {"external module", RecordId::ExtMod, "3b", nullptr, &TMainFrame::tsExtIO,
     [](ShellWorld& w) { Step(w.f1().ExtModulePage().seDF_DelTime_8); }, {"seDF_DelTime_8"},
     &::Run<&TExtModulePage::Button5Click>},
    {"Control Logic, a timer and a signal", RecordId::Logic, "3b", nullptr, &TMainFrame::tsLogic,
     [](ShellWorld& w) {
       TLogicPage& page = w.f1().LogicPage();
       Type(page.seTmrA_TimeLim, page.seTmrA_TimeLim.Text() == "40" ? "41" : "40");
       TComboBox& signal = static_cast<TComboBox&>(FirstSignal().Control(w.f1()));
       signal.UserPick(signal.ItemIndex() == 2 ? 3 : 2);
     }, {"seTmrA_TimeLim", FirstSignal().Name},
     &::Run<&TLogicPage::bTxLogicControlClick>},
    {"older comms record, Modbus", RecordId::Comms, "3b", "002", &TMainFrame::tsStatistics,
     [](ShellWorld& w) { Step(w.f1().StatisticsPage().seModbusTimeOut); }, {"seModbusTimeOut"},
     &::Run<&TStatisticsPage::bCommSettingsClick>},
    {"older comms record, its protocol", RecordId::Comms, "3b", "002", &TMainFrame::tsStatistics,
     [](ShellWorld& w) { w.f1().StatisticsPage().cbCommsProtocol.UserPick(3); },
     // The relay holds Modbus: none of the CANbus values is on it.
     {"cbCommsProtocol", "seCommsAddr", "cbBaudRate", "cbCommsStrucSel", "cbCommsIdentifierType",
      "seCommsCommandBaseAddr", "seCommsActualBaseAddr", "seCommsSettingBaseAddr"},
     &::Run<&TStatisticsPage::bCommSettingsClick>},
    {"extended comms record, its CANbus editors", RecordId::Comms, "4e", "003", &TMainFrame::tabsExtendedCommsSet,
     [](ShellWorld& w) { w.f1().CommsModulePage().cbExtComms_CANbus_BaudRate.UserPick(
                             w.f1().CommsModulePage().cbExtComms_CANbus_BaudRate.ItemIndex() == 1 ? 2 : 1); },
     {"cbExtComms_CANbus_BaudRate"},
     &::Run<&TStatisticsPage::bCommSettingsClick>},
    {"extended comms data block", RecordId::Comms, "4e", "002", &TMainFrame::tabsExtendedCommsSet,
     [](ShellWorld& w) {
       Step(w.f1().CommsModulePage().speditExtComms_ModbusRTU_Address);
       TComboBox& baud = w.f1().CommsModulePage().cbExtComms_ModbusRTU_BaudRate;
       baud.UserPick(baud.ItemIndex() == 1 ? 2 : 1);
     }, {"speditExtComms_ModbusRTU_Address", "cbExtComms_ModbusRTU_BaudRate"},
     &::Run<&TStatisticsPage::bCommSettingsClick>},
    {"extended comms register grid, through its dialog", RecordId::Comms, "4e", "002", &TMainFrame::tabsExtendedCommsSet,
     [](ShellWorld& w) {
       TStringGrid& bits = w.f1().CommsModulePage().strgridExtCommsConfigBits;
       bits.UserSelectCell(2, 3);
       const std::string other = bits.Cell(2, 3) == "Bit code 123" ? "Bit code 124" : "Bit code 123";
       w.hb.After(10, [other] {
         TComboBox& combo = frmCommsBitsSel->comboxCommsConfBitSel;
         combo.UserPick(combo.Items.IndexOf(other));
         frmCommsBitsSel->Button1.UserClick();
       });
       w.f1().CommsModulePage().strgridExtCommsConfigBitsDblClick();
     }, {"strgridExtCommsConfigBits"},
     &::Run<&TStatisticsPage::bCommSettingsClick>},
};
// clang-format on

bool Done(ShellWorld& w) {
  return w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000);
}

}  // namespace

// The table covers every record the program's editor tables name.
TEST(NotOnRelayMarks, TheTableCoversEveryRecordWithEditors) {
  ShellWorld w;
  std::set<RecordId> withEditors;
  for (auto table : {editors::settings::Editors(), editors::settings::StarterEditors(),
                     editors::settings::ExtModuleEditors()})
    for (const auto& e : table) withEditors.insert(e.Grid);
  if (!editors::logic::LogicEditors().empty()) withEditors.insert(RecordId::Logic);
  editors::comms::EachCommsEditor(w.f1(), [&](TControl&, bool) { withEditors.insert(RecordId::Comms); });
  std::set<RecordId> covered;
  for (const RecordCase& c : kCases) covered.insert(c.record);
  EXPECT_EQ(covered, withEditors);
}

TEST(NotOnRelayMarks, AWriteNotTakenMarksWhatDiffersUntilARead) {
  for (const RecordCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, c.revision);
    if (c.protocol) {
      w.model().SetField(RecordId::Comms, 2, c.protocol);
      w.model().CommsBlock[0] = static_cast<uint8_t>(std::stoi(c.protocol));
      // The older module's Modbus time-out within its range.
      if (std::string(c.revision) == "3b") w.model().SetField(RecordId::Comms, 4, "100");
    }
    w.ConnectAndRead();
    ASSERT_TRUE(Done(w));
    TForm1& f = w.f1();
    f.PageControl1.UserSelectTab(&(f.*c.tab));
    ASSERT_EQ(Yellow(f), std::set<std::string>{});
    c.edit(w);
    f.UserLeave();
    // Edited, not yet written: nothing is marked.
    EXPECT_EQ(Yellow(f), std::set<std::string>{});

    w.model().Misbehave.KeepsRecords = true;
    w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
    w.hb.yesNoAnswers.push_back(true);  // a comms write that changes the protocol asks first
    c.write(f);
    ASSERT_TRUE(Done(w));
    EXPECT_EQ(Yellow(f), c.marked);
    for (const std::string& name : c.marked) {
      TControl* box = f.FindControl(name.c_str());
      ASSERT_NE(box, nullptr) << name;
      if (!box->Hint().ends_with(kHint)) ADD_FAILURE() << name << ": " << box->Hint();
    }

    // A read of everything brings page and relay together.
    w.model().Misbehave.KeepsRecords = false;
    w.hb.yesNoAnswers.clear();
    w.hb.boxAnswers.push_back(mrNo);  // read over the work
    f.SButReadSetFrmRelay.UserClick();
    ASSERT_TRUE(Done(w));
    // The counters come with the polls, once the write's edit mode has ended, while their page is
    // not in front.
    f.PageControl1.UserSelectTab(&f.tsSettings);
    w.hb.RunFor(3000);
    EXPECT_EQ(Yellow(f), std::set<std::string>{});
    for (const std::string& name : c.marked)
      if (TControl* box = f.FindControl(name.c_str())) {
        EXPECT_NE(box->Hint(), kHint) << name;
      }
  }
}

// The red mark of a value beyond its range comes first: a timer the relay holds beyond its
// range shows red; typed within it and written, not taken, it shows yellow; typed beyond it again
// (differing from the relay too) red, with its range in the hint; within it yellow again.
TEST(NotOnRelayMarks, BeyondItsRangeIsRedBeforeItIsYellow) {
  ShellWorld w;
  w.model().SetField(RecordId::Logic, 25, "60020");  // 3001 s, twenty to the second
  w.ConnectAndRead();
  ASSERT_TRUE(Done(w));
  TForm1& f = w.f1();
  f.PageControl1.UserSelectTab(&f.tsLogic);
  TSpinEdit& timer = f.LogicPage().seTmrA_TimeLim;
  const std::string beyond = "Beyond the range 1 to 3000";
  EXPECT_EQ(timer.Text(), "3001");
  EXPECT_EQ(timer.Color(), editors::settings::kBeyondRangeColor);
  timer.UserType("40");
  w.model().Misbehave.KeepsRecords = true;
  w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
  f.LogicPage().bTxLogicControl.UserClick();
  ASSERT_TRUE(Done(w));
  EXPECT_EQ(timer.Color(), kNotOnRelayColor);
  EXPECT_EQ(timer.Hint(), kHint);
  timer.UserType("3002");
  EXPECT_EQ(timer.Color(), editors::settings::kBeyondRangeColor);
  EXPECT_EQ(timer.Hint(), beyond);
  timer.UserType("41");
  EXPECT_EQ(timer.Color(), kNotOnRelayColor);
  EXPECT_EQ(timer.Hint(), kHint);
  // Typed back to what the relay holds: red alone.
  timer.UserType("3001");
  EXPECT_EQ(timer.Color(), editors::settings::kBeyondRangeColor);
  EXPECT_EQ(timer.Hint(), beyond);
}
