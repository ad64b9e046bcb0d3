// What the relay holds is what the page shows: a value beyond its editor's range (one step past
// either end, and far past) is shown as it is and marked, one exactly at an end unmarked, and the
// settings file, the printout and the next write carry the same value. After a write the relay did not take, the values it does
// not hold stay marked until a read or a write it takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editors/SettingsEditors.h"
#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "reader/SettingsReader.h"
#include "report/SettingsReport.h"
#include "support/ShellWorld.h"
#include "wire/Numeric.h"

using wire::RecordId;
using editors::settings::kBeyondRangeColor;
using editors::settings::kNotOnRelayColor;

namespace {

std::string Shown(TControl& c) {
  if (auto* cb = dynamic_cast<TComboBox*>(&c)) return cb->Text();
  return static_cast<TCustomEdit&>(c).Text();
}

// The line of a report that holds the label, or "" when none does.
std::string ReportLine(const ReportVariant& variant, const std::string& label) {
  TStringList out;
  ComposeSettingsReport(out, variant);
  for (const std::string& line : out.Lines())
    if (line.find(label) != std::string::npos) return line;
  return "";
}

void Click(const char* button) { dynamic_cast<TButton*>(Form1->FindControl(button))->UserClick(); }

struct Case {
  const char* name;
  ControlOf editor;
  RecordId record;
  int row;
  const char* wire;   // what the relay holds, as it sends it
  const char* shown;  // the editor's text
  const char* label;  // the report's line of the value
  const char* value;  // what that line shows of it
  const char* write;  // the button that writes the record
  const char* protocol = nullptr;  // the comms record's protocol byte the relay holds first
  const char* within = nullptr;    // a value within the range; none: the test relay's own
};

void CheckShownAsHeld(const Case& c, const char* revision = "3b") {
  SCOPED_TRACE(std::string(c.name) + " " + c.wire);
  ShellWorld w(true, revision);
  if (c.protocol) w.model().SetField(RecordId::Comms, 2, c.protocol);
  const std::string within = c.within ? c.within : w.model().Field(c.record, c.row);
  w.model().SetField(c.record, c.row, c.wire);
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  TControl& box = c.editor(w.f1());
  EXPECT_EQ(Shown(box), c.shown);
  EXPECT_EQ(box.Color(), kBeyondRangeColor);
  EXPECT_TRUE(box.Hint().starts_with("Beyond the range ")) << box.Hint();
  if (c.label) {
    const std::string file = ReportLine(SettingsFileVariant(), c.label);
    EXPECT_NE(file.find(c.value), std::string::npos) << file;
    const std::string printed = ReportLine(PrintoutVariant(), c.label);
    EXPECT_NE(printed.find(c.value), std::string::npos) << printed;
  }
  // The next write: the relay is given another value first, so that what it holds afterwards
  // is what the write carried.
  w.model().SetField(c.record, c.row, "007");
  Click(c.write);
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  EXPECT_EQ(w.model().Field(c.record, c.row), c.wire);
  EXPECT_EQ(Shown(box), c.shown);
  EXPECT_TRUE(w.hb.boxes.empty());
  // A value within the range read later ends the mark.
  w.model().SetField(c.record, c.row, within);
  w.f1().SButReadSetFrmRelay.UserClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  EXPECT_NE(Shown(box), c.shown);
  EXPECT_EQ(box.Color(), clDefault);
  EXPECT_FALSE(box.Hint().starts_with("Beyond the range ")) << box.Hint();
  // A list that showed the number as text is a list again.
  if (auto* list = dynamic_cast<TComboBox*>(&box)) {
    EXPECT_EQ(list->Style, TComboBoxStyle::csDropDownList);
  }
}

}  // namespace

TEST(RelayValuesShown, SettingsBeyondTheirRangeShowAsHeldAndMarked) {
  // clang-format off
  const Case cases[] = {
      {"unbalance 0..50", &Field<&TSettingsPage::seUnbalTripLev>, RecordId::Settings, 5, "051", "51", "Unbalance trip level. :", "51 %", "bTxSettings"},
      {"unbalance 0..50", &Field<&TSettingsPage::seUnbalTripLev>, RecordId::Settings, 5, "060", "60", "Unbalance trip level. :", "60 %", "bTxSettings"},
      {"TC curve 3..40", &Field<&TSettingsPage::seThrmlCurveSel>, RecordId::Settings, 2, "002", "2", "TC curve 01.......... :", "02 Sec", "bTxSettings"},
      {"TC curve 3..40", &Field<&TSettingsPage::seThrmlCurveSel>, RecordId::Settings, 2, "041", "41", "TC curve 01.......... :", "41 Sec", "bTxSettings"},
      {"max load 10..100", &Field<&TSettingsPage::seMLC>, RecordId::Settings, 22, "009", "9", "Max. load setting 01. :", ": 009 %", "bTxSettings"},
      {"max load 10..100", &Field<&TSettingsPage::seMLC>, RecordId::Settings, 22, "999", "999", "Max. load setting 01. :", "999 %", "bTxSettings"},
      {"field delay 0..2000", &Field<&TSettingsPage::seDF_DelTime_1>, RecordId::Settings, 24, "041", "2050", "Field input 1 delay.. :", "2050 mSec", "bTxSettings"},
      {"T1 low -30..220", &Field<&TSettingsPage::seRTD1Lo_TripLev>, RecordId::Settings, 41, "251", "221", "T1 low trip level.... :", "221", "bTxSettings"},
      {"CT secondary 1..5", &Field<&TSettingsPage::seCT_Sec>, RecordId::Settings, 51, "000", "0", "CT ratio............. :", ":0", "bTxSettings"},
      {"earth leakage level 0..1000", &Field<&TSettingsPage::ebEL_TripLev>, RecordId::Settings, 11, "01001", "1001", "Earth leak. T. level. :", "1001 mA", "bTxSettings"},
  };
  // clang-format on
  for (const Case& c : cases) CheckShownAsHeld(c);
}

// The older module's comms record: the spin edits as the relay holds their bytes, and a protocol
// or baud byte the lists do not name shown as that byte, not as another item. (A protocol byte
// with bit 7 set shows its protocol: bound_controls_test.cpp.)
TEST(RelayValuesShown, CommsBytesBeyondTheirRangeShowAsHeldAndMarked) {
  // clang-format off
  const Case cases[] = {
      {"CANbus address 0..126", &Field<&TStatisticsPage::seCommsAddr>, RecordId::Comms, 1, "127", "127", "| Address", "127", "bCommSettings", "003"},
      {"Profibus address 1..126", &Field<&TStatisticsPage::seCommsAddr>, RecordId::Comms, 1, "127", "127", "| Address", "127", "bCommSettings", "001"},
      {"Modbus time-out 0..200", &Field<&TStatisticsPage::seModbusTimeOut>, RecordId::Comms, 4, "201", "201", "| Time Out", "201", "bCommSettings", "002"},
      {"Modbus time-out 0..200", &Field<&TStatisticsPage::seModbusTimeOut>, RecordId::Comms, 4, "255", "255", "| Time Out", "255", "bCommSettings", "002"},
      {"Modbus baud byte", &Field<&TStatisticsPage::cbModbusBaudRate>, RecordId::Comms, 3, "006", "6", "| Baud Rate", "006", "bCommSettings", "002"},
      {"CANbus baud byte", &Field<&TStatisticsPage::cbBaudRate>, RecordId::Comms, 3, "009", "9", "| Baud Rate", "009", "bCommSettings", "003", "002"},
      {"protocol byte beyond", &Field<&TStatisticsPage::cbCommsProtocol>, RecordId::Comms, 2, "004", "4", "| Comms Type", "004", "bCommSettings"},
  };
  // clang-format on
  for (const Case& c : cases) CheckShownAsHeld(c);
  // The extended relay's CANbus editors stand for the same record.
  CheckShownAsHeld(
      {"extended CANbus baud byte", &Field<&TCommsModulePage::cbExtComms_CANbus_BaudRate>,
       RecordId::Comms, 3, "009", "9", "| Baud Rate", "009", "Button1", "003", "002"},
      "4e");
  CheckShownAsHeld({"extended CANbus address 0..126", &Field<&TCommsModulePage::speditExtComms_CANbus_Address>, RecordId::Comms, 1,
                    "127", "127", "| Address", "127", "Button1", "003"},
                   "4e");
}

// A write the relay does not take, cancelled while a repeat awaits its echo: the value typed stays
// marked as perhaps not on the relay, the values it holds are not marked, until a read (or a write
// it takes) brings page and relay together.
TEST(RelayValuesShown, ACancelledWriteLeavesItsValuesMarkedUntilAReadOrAWriteTaken) {
  for (const bool thenRead : {true, false}) {
    SCOPED_TRACE(thenRead ? "then a read" : "then a write taken");
    ShellWorld w;
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TSettingsPage& page = w.f1().SettingsPage();
    const std::string held = page.seUnbalTripLev.Text();
    ASSERT_NE(held, "25");
    w.model().Misbehave.KeepsRecords = true;
    w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
    page.seUnbalTripLev.UserType("25");
    Click("bTxSettings");
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    EXPECT_EQ(page.seUnbalTripLev.Text(), "25");
    EXPECT_EQ(page.seUnbalTripLev.Color(), kNotOnRelayColor);
    EXPECT_EQ(page.seUnbalTripLev.Hint(),
              "Perhaps not on the relay: its record's last write went out unconfirmed; read the "
              "relay to see what it holds");
    EXPECT_EQ(page.seUnbalTripDelay.Color(), clDefault);
    EXPECT_EQ(page.seUnbalTripDelay.Hint(), "");
    // Another edit of the record is not on the relay either; the mark stays through time.
    page.seMLC.UserType("73");
    w.hb.RunFor(5000);
    EXPECT_EQ(page.seMLC.Color(), kNotOnRelayColor);
    EXPECT_EQ(page.seUnbalTripLev.Color(), kNotOnRelayColor);
    w.model().Misbehave.KeepsRecords = false;
    // The values the relay did not take are work of the user's: the read asks, and reads over it.
    if (thenRead) w.hb.boxAnswers.push_back(mrNo);
    Click(thenRead ? "bReadSetFromRelay" : "bTxSettings");
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    EXPECT_EQ(page.seUnbalTripLev.Text(), thenRead ? held : "25");
    EXPECT_EQ(page.seUnbalTripLev.Color(), clDefault);
    EXPECT_EQ(page.seUnbalTripLev.Hint(), "");
    EXPECT_EQ(page.seMLC.Color(), clDefault);
  }
}

// The mark's edges: a value the relay holds exactly at an end of its editor's range is shown
// unmarked, one step beyond it is marked (the spin edits and number boxes of the settings record,
// the spin edits of the comms record, a list's last item and the byte after it).
TEST(RelayValuesShown, AValueAtItsRangesEndIsUnmarkedOneBeyondIsMarked) {
  struct Edge {
    const char* name;
    ControlOf editor;
    RecordId record;
    int row;
    const char* wire;
    bool marked;
    const char* protocol = nullptr;
  };
  // clang-format off
  const Edge cases[] = {
      {"unbalance 50 of 0..50", &Field<&TSettingsPage::seUnbalTripLev>, RecordId::Settings, 5, "050", false},
      {"unbalance 0 of 0..50", &Field<&TSettingsPage::seUnbalTripLev>, RecordId::Settings, 5, "000", false},
      {"TC curve 3 of 3..40", &Field<&TSettingsPage::seThrmlCurveSel>, RecordId::Settings, 2, "003", false},
      {"TC curve 2 of 3..40", &Field<&TSettingsPage::seThrmlCurveSel>, RecordId::Settings, 2, "002", true},
      {"TC curve 40 of 3..40", &Field<&TSettingsPage::seThrmlCurveSel>, RecordId::Settings, 2, "040", false},
      {"T1 low -30 of -30..220", &Field<&TSettingsPage::seRTD1Lo_TripLev>, RecordId::Settings, 41, "000", false},
      {"T1 low 220 of -30..220", &Field<&TSettingsPage::seRTD1Lo_TripLev>, RecordId::Settings, 41, "250", false},
      {"earth leakage 1000 of 0..1000", &Field<&TSettingsPage::ebEL_TripLev>, RecordId::Settings, 11, "01000", false},
      {"Modbus time-out 200 of 0..200", &Field<&TStatisticsPage::seModbusTimeOut>, RecordId::Comms, 4, "200", false, "002"},
      {"CANbus address 126 of 0..126", &Field<&TStatisticsPage::seCommsAddr>, RecordId::Comms, 1, "126", false, "003"},
      {"Profibus address 1 of 1..126", &Field<&TStatisticsPage::seCommsAddr>, RecordId::Comms, 1, "001", false, "001"},
      {"Profibus address 0 of 1..126", &Field<&TStatisticsPage::seCommsAddr>, RecordId::Comms, 1, "000", true, "001"},
      {"Modbus baud byte 5, the last item", &Field<&TStatisticsPage::cbModbusBaudRate>, RecordId::Comms, 3, "005", false, "002"},
  };
  // clang-format on
  for (const Edge& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w;
    if (c.protocol) w.model().SetField(RecordId::Comms, 2, c.protocol);
    w.model().SetField(c.record, c.row, c.wire);
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TControl& box = c.editor(w.f1());
    EXPECT_EQ(box.Color(), c.marked ? kBeyondRangeColor : clDefault) << Shown(box);
    EXPECT_EQ(box.Hint().starts_with("Beyond the range "), c.marked) << box.Hint();
  }
}

// Every record whose editors the marks walk, row by row: a value stepped on its page and a write of
// its record that the relay did not take leave that editor marked, until a read.
TEST(RelayValuesShown, EachRecordsEditorsAreMarkedAfterItsWriteNotTaken) {
  struct RecordCase {
    const char* name;
    TTabSheet TMainFrame::*tab;
    FieldOf<TSpinEdit> editor;
    const char* write;
  };
  // clang-format off
  const RecordCase cases[] = {
      {"settings", &TMainFrame::tsSettings, &ControlAt<&TSettingsPage::seUnbalTripLev>, "bTxSettings"},
      {"calibration, its twin on the Settings page", &TMainFrame::tsSettings, &ControlAt<&TSettingsPage::seSetHighFreqLimit>, "bTxSettings"},
      {"starter configuration", &TMainFrame::tsStarters, &ControlAt<&TStarterPage::seExecTime>, "bTxStarterConfigToRL"},
      {"external module", &TMainFrame::tsExtIO, &ControlAt<&TExtModulePage::seDF_DelTime_8>, "Button5"},
  };
  // clang-format on
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w;
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TForm1& f = w.f1();
    f.PageControl1.UserSelectTab(&(f.*c.tab));
    TSpinEdit& editor = c.editor(f);
    const std::string held = editor.Text();
    editor.UserStep(editor.Value() < editor.MaxValue() ? +1 : -1);
    f.UserLeave();
    ASSERT_NE(editor.Text(), held);
    w.model().Misbehave.KeepsRecords = true;
    w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
    Click(c.write);
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    EXPECT_EQ(editor.Color(), kNotOnRelayColor);
    w.model().Misbehave.KeepsRecords = false;
    w.hb.boxAnswers.push_back(mrNo);  // read over the work
    f.SButReadSetFrmRelay.UserClick();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    EXPECT_EQ(editor.Text(), held);
    EXPECT_EQ(editor.Color(), clDefault);
  }
}

// A control byte's bit is its own editor: after a write the relay did not take, a box whose bit
// was changed is marked, and the boxes of the same byte whose bits were not stay unmarked though
// their byte differs from the relay's.
TEST(RelayValuesShown, ABitsMarkComparesItsOwnBitOnly) {
  struct BitCase {
    const char* name;
    TCheckBox TSettingsPage::*changed;
    std::vector<TCheckBox TSettingsPage::*> sameByte;
  };
  using P = TSettingsPage;
  const BitCase cases[] = {
      {"bit 1 of byte 0", &P::cbUV_Sel, {&P::cbMinLoad_Sel, &P::cbOV_Sel, &P::cbSCirc_Sel}},
      {"bit 7 of byte 0", &P::cbSCirc_Sel, {&P::cbMinLoad_Sel, &P::cbPhaseRot_Sel}},
      {"bit 0 of byte 1", &P::cbSP_Sel, {&P::cbRunStall_Sel, &P::cbDynTC_ResetTH_Adj_Sel}},
  };
  for (const BitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w;
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TSettingsPage& page = w.f1().SettingsPage();
    w.f1().PageControl1.UserSelectTab(&w.f1().tsSettings);
    w.model().Misbehave.KeepsRecords = true;
    w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
    (page.*c.changed).UserClick();
    Click("bTxSettings");
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    EXPECT_EQ((page.*c.changed).Color(), kNotOnRelayColor);
    for (TCheckBox TSettingsPage::*other : c.sameByte)
      EXPECT_EQ((page.*other).Color(), clDefault) << (page.*other).Name();
  }
}

// The extended module's data block: a Modbus-RTU address and time-out beyond their editors' ranges.
TEST(RelayValuesShown, CommsBlockBeyondItsRangeShowsAsHeldAndMarked) {
  struct BlockCase {
    const char* name;
    int byte;
    std::vector<uint8_t> held;  // from that byte on
    ControlOf editor;
    const char* shown;
    const char* label;
    const char* value;
  };
  // clang-format off
  const BlockCase cases[] = {
      {"address 1..247 at 0", 1, {0}, &Field<&TCommsModulePage::speditExtComms_ModbusRTU_Address>, "0", "| Address", "000"},
      {"address 1..247 at 248", 1, {248}, &Field<&TCommsModulePage::speditExtComms_ModbusRTU_Address>, "248", "| Address", "248"},
      {"time-out 0..65000 at 65001", 3, {0xFD, 0xE9}, &Field<&TCommsModulePage::speditExtComms_ModbusRTU_TimeOut>, "65001", "| Time Out", "65001"},
      {"time-out far beyond", 3, {0xFF, 0xFF}, &Field<&TCommsModulePage::speditExtComms_ModbusRTU_TimeOut>, "65535", "| Time Out", "65535"},
  };
  // clang-format on
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, "4e");
    w.model().SetField(RecordId::Comms, 2, "002");  // Modbus-RTU
    w.model().CommsBlock[0] = 2;
    for (size_t i = 0; i < c.held.size(); ++i) w.model().CommsBlock[static_cast<size_t>(c.byte) + i] = c.held[i];
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TControl& box = c.editor(w.f1());
    EXPECT_EQ(Shown(box), c.shown);
    EXPECT_EQ(box.Color(), kBeyondRangeColor);
    const std::string file = ReportLine(SettingsFileVariant(), c.label);
    EXPECT_NE(file.find(c.value), std::string::npos) << file;
    for (size_t i = 0; i < c.held.size(); ++i) w.model().CommsBlock[static_cast<size_t>(c.byte) + i] = 7;
    Click("bCommSettings");
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    for (size_t i = 0; i < c.held.size(); ++i)
      EXPECT_EQ(w.model().CommsBlock[static_cast<size_t>(c.byte) + i], c.held[i]);
    EXPECT_EQ(Shown(box), c.shown);
  }
}

// A value the relay holds beyond its editor's range is marked until the editor holds another: a
// settings file that gives a comms editor a value within its range ends the mark as a pick or a
// step by hand does (a list shows an item again), and the write the relay takes keeps it plain.
// Every kind of comms editor a file sets: the older module's lists and spin edits, the extended
// relay's CANbus editors, the data block's lists and spin edits, the module type itself.
TEST(RelayValuesShown, AFileValueWithinTheRangeEndsTheMark) {
  struct FileCase {
    const char* name;
    const char* revision;
    int protocol;
    ControlOf editor;
    int row;   // the comms record's row of the value, or -1
    int byte;  // the data block's byte of the value, or -1
    int within, beyond;
    const char* write;
  };
  using S = TStatisticsPage;
  using C = TCommsModulePage;
  // clang-format off
  const FileCase cases[] = {
      {"Modbus baud list", "3b", 2, &Field<&S::cbModbusBaudRate>, 3, -1, 3, 6, "bCommSettings"},
      {"CANbus baud list", "3b", 3, &Field<&S::cbBaudRate>, 3, -1, 2, 9, "bCommSettings"},
      {"CANbus identifier list", "3b", 3, &Field<&S::cbCommsIdentifierType>, 4, -1, 1, 9, "bCommSettings"},
      {"CANbus address spin edit", "3b", 3, &Field<&S::seCommsAddr>, 1, -1, 5, 127, "bCommSettings"},
      {"protocol list", "3b", 2, &Field<&S::cbCommsProtocol>, 2, -1, 2, 4, "bCommSettings"},
      {"extended CANbus baud list", "4e", 3, &Field<&C::cbExtComms_CANbus_BaudRate>, 3, -1, 2, 9, "Button1"},
      {"extended CANbus address spin edit", "4e", 3, &Field<&C::speditExtComms_CANbus_Address>, 1, -1, 5, 127, "Button1"},
      {"Modbus-RTU baud list of the block", "4e", 2, &Field<&C::cbExtComms_ModbusRTU_BaudRate>, -1, 2, 3, 9, "Button1"},
      {"Modbus-RTU address of the block", "4e", 2, &Field<&C::speditExtComms_ModbusRTU_Address>, -1, 1, 3, 0, "Button1"},
      {"PROFINET IP type list of the block", "4e", 4, &Field<&C::comboxExtCommsPROFINET_IP_Type>, -1, 1, 0, 9, "Button1"},
      {"module type list", "4e", 2, &Field<&C::cbExtCommsSelProt>, 2, -1, 2, 9, "Button1"},
  };
  // clang-format on
  for (const FileCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on " + c.revision);
    ShellWorld w(true, c.revision);
    RelayModel& relay = w.model();
    relay.SetField(RecordId::Comms, 2, wire::PadNum(c.protocol, 3));
    relay.CommsBlock[0] = static_cast<uint8_t>(c.protocol);
    auto hold = [&](int v) {
      if (c.row >= 0) relay.SetField(RecordId::Comms, c.row, wire::PadNum(v, 3));
      else relay.CommsBlock[static_cast<size_t>(c.byte)] = static_cast<uint8_t>(v);
    };
    auto held = [&] {
      return c.row >= 0 ? std::stoi(relay.Field(RecordId::Comms, c.row))
                        : static_cast<int>(relay.CommsBlock[static_cast<size_t>(c.byte)]);
    };
    hold(c.within);
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TStringList file, log;
    ComposeSettingsReport(file, SettingsFileVariant());
    // The relay comes to hold a value beyond the range: the next read shows and marks it.
    hold(c.beyond);
    w.f1().SButReadSetFrmRelay.UserClick();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TControl& box = c.editor(w.f1());
    ASSERT_EQ(box.Color(), kBeyondRangeColor);
    auto plain = [&](const char* when) {
      SCOPED_TRACE(when);
      EXPECT_EQ(box.Color(), clDefault) << Shown(box);
      EXPECT_FALSE(box.Hint().starts_with("Beyond the range ")) << box.Hint();
      if (auto* list = dynamic_cast<TComboBox*>(&box)) {
        EXPECT_EQ(list->Style, TComboBoxStyle::csDropDownList);
        EXPECT_GE(list->ItemIndex(), 0);
      }
    };
    reader::ReadSettingsLines(w.f1(), file, log);
    plain("after the file");
    w.hb.yesNoAnswers = {true};  // a module type of the file's, where the relay holds another
    Click(c.write);
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    EXPECT_EQ(held(), c.within);
    plain("after the write");
  }
}

// The not-on-the-relay mark too ends when a file gives a comms list the value the relay holds.
TEST(RelayValuesShown, AFileValueTheRelayHoldsEndsTheNotOnRelayMark) {
  ShellWorld w;
  w.model().SetField(RecordId::Comms, 2, "003");  // CANbus
  w.model().SetField(RecordId::Comms, 3, "001");  // 250 kbit/s
  w.model().SetField(RecordId::Comms, 4, "001");  // extended identifiers
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  TStringList file, log;
  ComposeSettingsReport(file, SettingsFileVariant());
  TComboBox& baud = w.f1().StatisticsPage().cbBaudRate;
  baud.UserPick(2);
  w.model().Misbehave.KeepsRecords = true;
  w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
  Click("bCommSettings");
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  ASSERT_EQ(baud.Color(), kNotOnRelayColor);
  reader::ReadSettingsLines(w.f1(), file, log);
  EXPECT_EQ(baud.Color(), clDefault);
  EXPECT_EQ(baud.Hint(), "");
}

// The Actual page's CT ratio and supply (and the ratio the live primary current is reckoned with)
// are the relay's: a write it confirmed changes them, one it did not take leaves them as it last
// sent them.
TEST(RelayValuesShown, TheActualPagesRatingsFollowTheRelaysLastAnswer) {
  for (const bool taken : {true, false}) {
    SCOPED_TRACE(taken ? "write confirmed" : "write not taken");
    ShellWorld w;
    w.ConnectAndRead();
    TForm1& f = w.f1();
    const std::string ratio = f.ActualPage().mbCT_Ratio.Text(),
                      supply = f.ActualPage().mbFreqSelector.Text();
    ASSERT_EQ(ratio, "150 : 1");
    ASSERT_EQ(supply, "50Hz");
    f.PageControl1.UserSelectTab(&f.tsSettings);
    f.SettingsPage().seCT_Prim.UserStep(+1);
    f.SettingsPage().cbSetFreqSelector.UserPick(1);
    if (!taken) {
      w.model().Misbehave.KeepsRecords = true;
      w.hb.After(3000, [&] { w.prog().ProgButButton.UserClick(); });
    }
    Click("bTxSettings");
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    EXPECT_EQ(f.ActualPage().mbCT_Ratio.Text(), taken ? "151 : 1" : ratio);
    EXPECT_DOUBLE_EQ(f.Relay.ActCT_Ratio, taken ? 151.0 : 150.0);
    EXPECT_EQ(f.ActualPage().mbFreqSelector.Text(), taken ? "60Hz" : supply);
  }
}
