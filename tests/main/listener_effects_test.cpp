// What the window shows after each thing the link tells it: answers written out by hand, each taken
// by the dispatcher as the answer to its request, then what the boxes, editors, lamps and grids
// show, by value. A display fed from the wrong field, or an editor loaded from another row, shows
// another text here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/Answers.h"
#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/EventPage.h"
#include "pages/ExtModulePage.h"
#include "pages/FaultPage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "model/Records.h"
#include "support/ShellWorld.h"
#include "wire/Requests.h"

using namespace wire;

namespace {

// The first cast that matches decides the text: an edit gives its text, a combo box "item" and its
// index, a check box ticked or clear, an LED rectangle lit or dark; any other control falls back
// to its caption, so the expected strings in the table must use these words.
std::string Shown(const TControl& c) {
  if (auto* e = dynamic_cast<const TCustomEdit*>(&c)) return e->Text();
  if (auto* cb = dynamic_cast<const TComboBox*>(&c)) return "item " + std::to_string(cb->ItemIndex());
  if (auto* ch = dynamic_cast<const TCheckBox*>(&c)) return ch->Checked() ? "ticked" : "clear";
  if (auto* led = dynamic_cast<const TiLedRectangle*>(&c)) return led->Active() ? "lit" : "dark";
  return c.Caption();
}

using Expected = std::vector<std::pair<ControlOf, std::string>>;

// One row of the table: the request the answer is taken for, a setup run on the form before it is
// sent, the answer itself, and the pairs of control and text that must be shown afterwards.
struct Told {
  const char* what;  // the listener's method
  uint8_t head;      // the request the answer is taken for
  // Runs before the answer is sent; rows that load editors raise the matching Upload flag on the
  // relay here, and None is used where nothing is needed.
  std::function<void(TForm1&)> setup;
  std::string answer;
  Expected shown;
};

// The answer sent on the line as the answer to `head`, which the link takes.
struct Window : ShellWorld {
  Window() : ShellWorld(false) {}
  // Wraps the world's Answer and expects it to report exactly one answer taken; the check is an
  // EXPECT, so a refused answer is reported while the row's display checks still run.
  void Answer(uint8_t head, const std::string& answer) {
    EXPECT_EQ(ShellWorld::Answer(head, answer), 1) << "the answer was not taken";
  }
};

// An actual values answer of a relay of the extended revision.
std::string ExtendedActual() {
  // Copies kActual and overwrites the two characters that start three from its end, leaving the
  // last one, so the first row shows "Rev 3b" and the second shows "Rev 4e".
  std::string a = kActual;
  return a.replace(a.size() - 3, 2, "4e");
}

using F = TForm1;
// The setup for answers that need neither a flag nor any editor state.
void None(F&) {}

// In this order, in one window: the relay of the extended revision from the second row on.
// clang-format off
const std::vector<Told>& Cases() {
  // Built once on first call. The rows run in this order in one window, and some rely on earlier
  // ones: the extended revision set by the second row stays in force for the block editors, and
  // the description rows fill and then clear the same editors.
  static const std::vector<Told> cases = {
    {"LoadActualData", ReqUploadActual, None, kActual,
     {{Field<&TActualPage::mbSW_Rev>, "Rev 3b"}, {Field<&TActualPage::mbThermalCap>, "45"}, {Field<&TActualPage::mbThermalCurve>, "10"},
      {Field<&TActualPage::mbImaxLevel>, "150"}, {Field<&TActualPage::mbIR_Level>, "80"}, {Field<&TActualPage::mbIW_Level>, "81"},
      {Field<&TActualPage::mbIB_Level>, "82"}, {Field<&TActualPage::mbUnbalance>, "3"}, {Field<&TActualPage::mbVSelect>, "400V"},
      {Field<&TActualPage::mbVmaxLevel>, "231"}, {Field<&TActualPage::mbVR_Level>, "230"}, {Field<&TActualPage::mbVW_Level>, "231"},
      {Field<&TActualPage::mbVB_Level>, "229"}, {Field<&TActualPage::mbVSym>, "2"}, {Field<&TActualPage::mbPowerFactor>, "85"},
      {Field<&TActualPage::mbFrequency>, "50"}, {Field<&TActualPage::mbEarthLeakage>, "40"}, {Field<&TActualPage::mbIsolationResistance>, "77"},
      {Field<&TActualPage::mbMotorRunHrCntr>, "12345"}, {Field<&TActualPage::mbRelModel>, "010"}, {Field<&TCalibrationPage::ebActVw>, "231"},
      {Field<&TCalibrationPage::ebIB_Level>, "82"}, {Field<&TCalibrationPage::ebActEL>, "40"}}},
    {"LoadActualData, extended revision", ReqUploadActual, None, ExtendedActual(),
     {{Field<&TActualPage::mbSW_Rev>, "Rev 4e"}}},
    {"LoadActualStatusData", ReqUploadActualStatus, None, kStatus,
     {{Field<&TActualPage::ledInService>, "lit"}, {Field<&TActualPage::ledOV_af>, "lit"}, {Field<&TActualPage::iLedRTD1_af>, "lit"},
      {Field<&TActualPage::ledSinglePhase_tf>, "lit"}, {Field<&TActualPage::iLedRel_1>, "lit"}, {Field<&TActualPage::iLedDF_Inp8>, "lit"},
      {Field<&TActualPage::iLedDF_Inp10>, "dark"}, {Field<&TLogicPage::mbActCntA>, "12"}, {Field<&TLogicPage::mbActCntB>, "44"},
      {Field<&TStarterPage::iLedStarterOP_2>, "lit"}, {Field<&TStarterPage::iLedStarterOP_3>, "dark"}}},
    {"LoadCommsExtStatData", ReqUploadCommsExtStat, [](F& f) { f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(1); }, kCommsExtStat,
     {{Field<&TCommsModulePage::mbExtProfiDPCyclicTime>, "59959"}, {Field<&TCommsModulePage::mbExtProfiDPCycTimePosDev>, "122"},
      {Field<&TCommsModulePage::mbExtProfiDPCycTimeNegDev>, "123"}, {Field<&TCommsModulePage::mbExtProfiDPCommsModStat_1>, "Rev C"},
      {Field<&TCommsModulePage::mbExtProfiDPCommsModStat_2>, "Configuration needed"}}},
    {"LoadCommsExtBlockEditors", ReqUploadCommsExtBlock1,
     [](F& f) {
       f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(2);  // Modbus RTU: address, baud rate, time-out
       // Both halves of the block are marked as wanted; the test loop sends half 0 before this
       // row's half 1.
       f.Relay.UploadCommsExtBlock0 = true;
       f.Relay.UploadCommsExtBlock1 = true;
     },
     kBlockHalf1,
     {{Field<&TCommsModulePage::speditExtComms_ModbusRTU_Address>, "2"}, {Field<&TCommsModulePage::cbExtComms_ModbusRTU_BaudRate>, "item 3"},
      {Field<&TCommsModulePage::speditExtComms_ModbusRTU_TimeOut>, "1029"}}},
    {"DescWriteConfirmed", ReqDownloadDesc,
     [](F& f) {
       // These editor texts are what the actual page's labels must show afterwards, so this row
       // checks that a confirmed description write copies the editors there.
       f.StatisticsPage().ebUserName.SetText("PUMP STATION NORTH 7");
       f.StatisticsPage().ebDriveID.SetText("DRIVE_07");
       f.Relay.DownloadDesc = true;
     },
     kDesc, {{Field<&TActualPage::mbUserName>, "PUMP STATION NORTH 7"}, {Field<&TActualPage::mbDriveID>, "DRIVE_07"}}},
    {"LoadRelayIDEditors", ReqUploadDevID, None, kIdentity,
     {{Field<&TCalibrationPage::cbRelayModel>, "item 1"}, {Field<&TCalibrationPage::ebSerialNumber>, "00000002"}, {Field<&TActualPage::mbSerialNum>, "00000002"}}},
    {"LoadSettingsEditors", ReqUploadSettings, [](F& f) { f.Relay.UploadSettings = true; }, kSettings,
     {{Field<&TSettingsPage::ebThermalCap>, "1"}, {Field<&TSettingsPage::seMLC>, "22"}, {Field<&TSettingsPage::seMLC_sec>, "35"},
      {Field<&TSettingsPage::seUnbalTripLev>, "5"}, {Field<&TSettingsPage::seML_PwrFacTripLev>, "21"}, {Field<&TSettingsPage::ebEL_TripLev>, "11"},
      {Field<&TSettingsPage::seEL_TripDelay>, "600"}, {Field<&TSettingsPage::seStartsPerHrLim>, "14"}, {Field<&TSettingsPage::ebRS_HoldOffDelay>, "23"},
      {Field<&TSettingsPage::seDF_DelTime_1>, "1200"}, {Field<&TSettingsPage::seDF_DelTime_7>, "1500"}, {Field<&TSettingsPage::seRTD1Hi_TripLev>, "7"},
      {Field<&TSettingsPage::seRTD4Lo_TripLev>, "14"}, {Field<&TSettingsPage::seCT_Prim>, "50"}, {Field<&TActualPage::mbCT_Ratio>, "50 : 51"},
      {Field<&TSettingsPage::cbMinLoad_Sel>, "ticked"}, {Field<&TSettingsPage::cbUV_Sel>, "clear"}, {Field<&TSettingsPage::cbSCirc_Sel>, "ticked"},
      {Field<&TSettingsPage::cbRunStall_Sel>, "ticked"}, {Field<&TSettingsPage::cbFLED_Connect>, "ticked"}, {Field<&TSettingsPage::cbRTD2_Sel>, "clear"},
      {Field<&TSettingsPage::cbRTD3_Sel>, "ticked"}}},
    {"LoadCalibrationEditors", ReqUploadCalibration, [](F& f) { f.Relay.UploadCalibration = true; }, kCalibration,
     {{Field<&TCalibrationPage::seRTD1_PT100_Offset>, "11"}, {Field<&TCalibrationPage::seRTD2_PT1000_Offset>, "14"},
      {Field<&TCalibrationPage::seRTD4_PT1000_Offset>, "18"}, {Field<&TCalibrationPage::seHighFreqLimit>, "8"}, {Field<&TSettingsPage::seSetHighFreqLimit>, "8"}}},
    {"LoadStatisticsEditors", ReqUploadStat, None, kStatistics,
     {{Field<&TStatisticsPage::ebStartUpCntr>, "1"}, {Field<&TStatisticsPage::ebTripCntr>, "2"}, {Field<&TStatisticsPage::ebMotorRunHrCntr>, "3"},
      {Field<&TStatisticsPage::ebRelayRunHrCntr>, "4"}, {Field<&TStatisticsPage::ebPwrConsume>, "15"}, {Field<&TStatisticsPage::ebRealPwrConsume>, "16"},
      {Field<&TStatisticsPage::ebFL_RunHrCntr>, "17"}, {Field<&TStatisticsPage::mbRunHrCntr>, "23"}, {Field<&TStatisticsPage::mbStartUpTime>, "2018/19/20    21:22"}}},
    {"LoadExtModEditors", ReqUploadExtModSet, [](F& f) { f.Relay.UploadExtModSet = true; }, kExtMod,
     {{Field<&TExtModulePage::seDF_DelTime_8>, "50"}, {Field<&TExtModulePage::seDF_DelTime_11>, "200"}, {Field<&TExtModulePage::seDF_DelTime_15>, "400"}}},
    {"LoadDescEditors", ReqUploadDesc,
     [](F& f) {
       // Emptied first, so the names expected below can only come from the kDesc answer and not
       // from the text left by the description write row.
       f.StatisticsPage().ebUserName.SetText("");
       f.StatisticsPage().ebDriveID.SetText("");
       f.Relay.UploadDesc = true;
     },
     kDesc,
     {{Field<&TStatisticsPage::ebUserName>, "PUMP STATION NORTH 7"}, {Field<&TStatisticsPage::ebDriveID>, "DRIVE_07"},
      {Field<&TActualPage::mbUserName>, "PUMP STATION NORTH 7"}, {Field<&TActualPage::mbDriveID>, "DRIVE_07"}}},
    {"LoadBluetoothEditors", ReqUploadBluetooth, [](F& f) { f.Relay.UploadBluetooth = true; }, kBluetooth,
     {{Field<&TStatisticsPage::ebPinCode>, "0001"}}},
    {"LoadLogicEditors", ReqUploadLogic, [](F& f) { f.Relay.UploadLogic = true; }, kLogic,
     {{Field<&TLogicPage::ebLF1_Table>, "170"}, {Field<&TLogicPage::cbLF1_InputA>, "item 2"}, {Field<&TLogicPage::cbLF2_InputC>, "item 8"},
      {Field<&TLogicPage::ebLF5_Table>, "174"}, {Field<&TLogicPage::cbExtReset>, "item 52"}, {Field<&TLogicPage::seRTD4_WarnLoLev>, "35"}}},
    {"LoadStartConfEditors", ReqUploadStartConf, [](F& f) { f.Relay.UploadStartConf = true; }, kStartConf,
     {{Field<&TStarterPage::cbControlSelectorLsb>, "item 1"}, {Field<&TStarterPage::cbControlSelectorMsb>, "item 2"},
      {Field<&TStarterPage::cbLocStop>, "item 8"}, {Field<&TStarterPage::cbRemStart_Ff>, "item 9"}, {Field<&TStarterPage::cbAutoStop>, "item 20"},
      {Field<&TStarterPage::sePreWarnTime>, "21"}, {Field<&TStarterPage::seFeedbackTime>, "1150"}, {Field<&TStarterPage::seStarMaxTime>, "27"},
      {Field<&TStarterPage::cbFeedback>, "item 30"}}},
    {"ClockRead", ReqUploadRTC, None, kClock,
     {{Field<&TActualPage::mbDate>, "2023/05/09"}, {Field<&TActualPage::mbTime>, "07h30m45s"}, {Field<&TClockPage::seYear>, "2023"},
      {Field<&TClockPage::seMonth>, "5"}, {Field<&TClockPage::seDate>, "9"}, {Field<&TClockPage::seHour>, "7"}, {Field<&TClockPage::seMinute>, "30"}}},
  };
  return cases;
}
// clang-format on

TEST(ListenerEffects, EachAnswerShowsItsValues) {
  // A single window for every row, so state such as the relay's revision carries from one row to
  // the next.
  Window w;
  TForm1& f = w.f1();
  for (const Told& t : Cases()) {
    SCOPED_TRACE(t.what);
    // The setup runs before any answer, including the first half sent just below for the block
    // row.
    t.setup(f);
    // The block's second half comes after its first.
    if (t.head == ReqUploadCommsExtBlock1) w.Answer(ReqUploadCommsExtBlock0, kBlockHalf0);
    w.Answer(t.head, t.answer);
    // Each ControlOf finds its control in the form; the failure message names the control, since
    // one row checks many.
    for (const auto& [control, text] : t.shown) {
      EXPECT_EQ(Shown(control(f)), text) << control(f).Name();
    }
  }
}

}  // namespace

namespace {

// Reads every column of one grid row, left to right, so a record can be compared with a single
// vector.
std::vector<std::string> Row(const TStringGrid& g, int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < g.ColCount(); ++c) cells.push_back(g.Cell(c, row));
  return cells;
}

// The older module's records, the fault and event records and the chain, the failed port, and what
// the window answers when the link asks.
TEST(ListenerEffects, RecordsChainsPortAndQuestions) {
  Window w;
  TForm1& f = w.f1();
  RelayLink& link = w.f2();
  {
    SCOPED_TRACE("LoadCommsEditors, ExtendedRelay");
    // The chained assignment raises all three flags at once; the answer below must then clear both
    // block flags, as this relay has no block.
    f.Relay.UploadComms = f.Relay.UploadCommsExtBlock0 = f.Relay.UploadCommsExtBlock1 = true;
    // The next test shows that whether the block flags stay raised follows the revision held in
    // the model, not any box's text.
    w.Answer(ReqUploadComms, kComms);
    EXPECT_FALSE(f.Relay.UploadCommsExtBlock0 || f.Relay.UploadCommsExtBlock1);  // no block on this relay
    EXPECT_EQ(Shown(f.StatisticsPage().cbCommsProtocol), "item 2");
    EXPECT_EQ(Shown(f.StatisticsPage().seCommsAddr), "1");
    EXPECT_EQ(Shown(f.StatisticsPage().cbModbusBaudRate), "item 3");
    EXPECT_EQ(Shown(f.StatisticsPage().seModbusTimeOut), "4");
  }
  {
    SCOPED_TRACE("LoadCommsStatData");
    w.Answer(ReqUploadCommsStat, kCommsStat);
    EXPECT_EQ(f.StatisticsPage().edModCycTmr.Text(), "1234.5");
    EXPECT_EQ(f.StatisticsPage().edHartBeatCntr.Text(), "67.8");
    EXPECT_EQ(f.StatisticsPage().edMessCntr.Text(), "59959");
    EXPECT_EQ(f.StatisticsPage().edErrorCntr.Text(), "456V");  // the module's revision
    EXPECT_EQ(f.StatisticsPage().edCRCCntr.Text(), "3161");
    EXPECT_EQ(f.StatisticsPage().edListenMode.Text(), "Enabled");
  }
  {
    SCOPED_TRACE("FaultRead");
    // Fault record 7 lands in grid row 7; the row holds every column, from the padded number to
    // the delay with its unit.
    w.Answer(ReqFirstFault, kFault7);
    EXPECT_EQ(Row(f.FaultPage().sgFaultHist, 7),
              (std::vector<std::string>{"  7", "Actual", "2023/05/09", "07h30", " Voltage Symmetry",
                                        "1234", "120", "380", "120ms"}));
    w.drive.Settle();  // the chain's next request is dropped
  }
  {
    SCOPED_TRACE("EventRead, EventChainMoved");
    // Quick view in a mass upload: with four events asked and none taken, this one answer moves
    // the progress bar to 25, one of four.
    f.Relay.QuickEventViewFlag = true;
    f.Relay.EventMassUploadAct = true;
    // The counter sits three short of the record count, and the answer is shown in row 3 of the
    // quick viewer.
    f.Relay.EventCntr = model::kEventRecords - 3;
    f.Relay.EventsAsked = 4;
    f.Relay.EventsTaken = 0;
    w.Answer(ReqEvent, kAlarmEvent);
    EXPECT_EQ(Row(f.EventPage().sgQuickEventViewer, 3),
              (std::vector<std::string>{"3", "Alarm", "2023/05/09", "07h30", "EL OC VStal ", "",
                                        "321", "100", "390"}));
    EXPECT_EQ(f.EventPage().pbQuickEventView.Position(), 25);  // one of the four asked
    w.drive.Settle();  // the chain's next request is dropped
  }
  {
    SCOPED_TRACE("StatisticsPageShown");
    f.PageControl1.UserSelectTab(&f.tsStatistics);
    // The text is set after the tab is shown, and the statistics answer that follows must leave it
    // as it is.
    f.StatisticsPage().ebStartUpCntr.SetText("77");
    w.Answer(ReqUploadStat, kStatistics);
    EXPECT_EQ(f.StatisticsPage().ebStartUpCntr.Text(),
              "77");  // the page's editors belong to the user
  }
  {
    SCOPED_TRACE("ClockToWrite, SimulationToWrite");
    // With the PC clock update off, the spin editors' values are what the clock write sends.
    f.ClockPage().cbRTC_UpdatePC.SetChecked(false);
    f.ClockPage().seYear.SetValue(2024);
    f.ClockPage().seMonth.SetValue(1);
    f.ClockPage().seDate.SetValue(31);
    f.ClockPage().seHour.SetValue(23);
    f.ClockPage().seMinute.SetValue(59);
    // Polls are held and the drive settled, so that the next write checked is the queued request.
    w.HoldPolls();
    w.drive.Settle();
    link.QueueRequest(ReqDownloadRTC);
    // Each field is three digits: 2024 as 024, then month 001, date 031, hour 023 and minute 059.
    EXPECT_EQ(w.drive.Next(), "*R024001031023059#");
    // With SimFlag false the simulation request is written as "*z#".
    f.SimFlag = false;
    w.drive.Settle();
    link.QueueRequest(ReqSimulation);
    EXPECT_EQ(w.drive.Next(), "*z#");
  }
  {
    SCOPED_TRACE("PortFailed");
    ASSERT_TRUE(link.IsOpen());
    // Every write fails from now on; after a fresh start the link writes its live values poll, and
    // within a second it must be closed.
    w.line.FailWrites = true;
    link.StartAfresh();  // the live values poll is written next
    w.hb.RunFor(1000);
    EXPECT_FALSE(link.IsOpen());
    // Closing puts the menu caption back to "&Connect" and shows exactly one box with the port
    // message.
    EXPECT_EQ(f.Connect1.Caption(), "&Connect");
    ASSERT_EQ(w.hb.boxes.size(), 1u);
    EXPECT_EQ(w.hb.boxes[0].text, "Communication port failed. Select and reconnect port");
  }
}

}  // namespace

namespace {

// What the window knows of the relay it reads from the model, whatever a box or the hidden product
// label shows: their text is for the eye.
TEST(ListenerEffects, RevisionAndProductAreTheModels) {
  // Runs once for the older and once for the extended revision, each in a fresh window.
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "older");
    Window w;
    TForm1& f = w.f1();
    w.OpenIdle();
    f.Relay.Live.Revision = extended ? "4e" : "3b";
    // The box is given the opposite revision to the model's, so only the model can explain which
    // flags survive.
    f.ActualPage().mbSW_Rev.SetText(extended ? "Rev 3b" : "Rev 4e");
    f.Relay.UploadComms = f.Relay.UploadCommsExtBlock0 = f.Relay.UploadCommsExtBlock1 = true;
    w.Answer(ReqUploadComms, kComms);
    // Only a relay of the extended revision has the block to read.
    EXPECT_EQ(f.Relay.UploadCommsExtBlock0, extended);
    EXPECT_EQ(f.Relay.UploadCommsExtBlock1, extended);
  }
  Window w;
  TForm1& f = w.f1();
  w.OpenIdle();  // the watchdog gives it two seconds
  ASSERT_TRUE(w.f2().IsOpen());
  // The model names product 5 while the hidden label shows 4; the link must act on the model's
  // value.
  f.Relay.Live.ProductId = 5;
  f.ActualPage().LabelProdID.SetCaption("4");
  // Within 300 ms the link is closed and a single box reports that the product is not supported.
  w.hb.RunFor(300);
  EXPECT_FALSE(w.f2().IsOpen());
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "Product not supported.");
  // The next link's relay passes until its first answer names its product.
  EXPECT_EQ(f.Relay.Live.ProductId, model::kSupportedProduct);
}

}  // namespace
