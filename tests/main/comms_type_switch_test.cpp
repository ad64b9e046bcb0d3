// A module type chosen and chosen back gives the typed values again, and a type the relay does not
// hold shows that type's defaults, never another type's bytes read as its values: on the
// Communication Module page of an extended relay and in the older module's protocol list, on the
// page and on the wire.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "editors/uConfigBitSel.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "support/CommsWorld.h"
#include "support/ShellWorld.h"

using namespace editors::comms;
using wire::RecordId;

namespace {

constexpr int kFieldbusTypes[] = {kProfibusDP, kModbusRTU, kPROFINET, kModbusTCP, kEtherNetIP};
constexpr const char* kTypeNames[kProtocolCount] = {"None",     "Profibus-DP", "Modbus-RTU", "CANbus",
                                                    "PROFINET", "Modbus/TCP",  "EtherNet/IP"};

using Block = std::array<uint8_t, kBlockBytes>;

// A relay of the extended revision, connected and read once it holds a type and its block.
struct ExtendedRelay {
  ShellWorld w{true, "4e"};
  TCommsModulePage& page = w.f1().CommsModulePage();

  void Connect(int type, const Block& block) {
    w.model().SetField(RecordId::Comms, 2, wire::PadNum(type, 3));
    w.model().CommsBlock = block;
    w.ConnectAndRead();
    EXPECT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    w.hb.boxes.clear();
  }
  void Pick(int type) { page.cbExtCommsSelProt.UserPick(type); }
  // The messages written since `from` that start so.
  std::vector<std::string> Written(size_t from, const std::string& head) const {
    std::vector<std::string> out;
    for (size_t i = from; i < w.line.written.size(); ++i)
      if (w.line.written[i].starts_with(head)) out.push_back(w.line.written[i]);
    return out;
  }
  // The page's comms write, run to its end; `yes` answers a question about the module type.
  void Transmit(bool yes = false) {
    if (yes) w.hb.yesNoAnswers.push_back(true);
    page.Button1.UserClick();
    EXPECT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  }
};

std::string TextOf(TControl& c) {
  if (auto* cb = dynamic_cast<TComboBox*>(&c)) return cb->Text();
  return static_cast<TCustomEdit&>(c).Text();
}

// A value of its own for an editor of the block, other than the one it shows, as a user gives it.
void TypeOther(TControl& c, char name) {
  if (auto* cb = dynamic_cast<TComboBox*>(&c))
    return cb->UserPick((cb->ItemIndex() + 1) % cb->Items.Count());
  if (auto* se = dynamic_cast<TSpinEdit*>(&c)) {
    const int v = se->Value();
    return se->UserType(std::to_string(v < se->MaxValue() ? v + 1 : v - 1));
  }
  static_cast<TEdit&>(c).UserType(std::string("typed-") + name);
}

// A register of the bit grid chosen through its dialog: the cell's name becomes `name`.
void ChooseRegister(ShellWorld& w, int col, int row, const std::string& name) {
  TStringGrid& bits = w.f1().CommsModulePage().strgridExtCommsConfigBits;
  bits.UserSelectCell(col, row);
  w.hb.After(10, [name] {
    TComboBox& combo = frmCommsBitsSel->comboxCommsConfBitSel;
    combo.UserPick(combo.Items.IndexOf(name));
    frmCommsBitsSel->Button1.UserClick();
  });
  w.f1().CommsModulePage().strgridExtCommsConfigBitsDblClick();
}

}  // namespace

// Every editor of every type the relay can hold takes a value of its own (and one register through
// its dialog); each other type is chosen and the first chosen back: every typed value is there
// again, and nothing asked.
TEST(CommsTypeSwitch, ChosenBackGivesEveryTypedValueAgain) {
  for (int type : kFieldbusTypes) {
    SCOPED_TRACE(kTypeNames[type]);
    ExtendedRelay r;
    TForm1& f = r.w.f1();
    r.Connect(type, ValidBlock(f, type));
    std::vector<std::pair<TControl*, std::string>> typed;
    for (const BlockCell& c : BlockLayout()) {
      if (c.Protocol != type || !c.Control) continue;
      TypeOther(c.Control(f), static_cast<char>('a' + typed.size()));
      f.UserLeave();
      typed.emplace_back(&c.Control(f), TextOf(c.Control(f)));
      ASSERT_NE(typed.back().second, "") << c.Control(f).Name();
    }
    const bool registers = GroupsOf(type).Registers;
    if (registers) ChooseRegister(r.w, 1, 4, "Bit code 200");
    r.w.hb.boxes.clear();

    for (int other = 0; other < kProtocolCount; ++other) {
      if (other == type) continue;
      r.Pick(other);
      r.Pick(type);
    }
    for (const auto& [control, text] : typed) EXPECT_EQ(TextOf(*control), text) << control->Name();
    if (registers) {
      EXPECT_EQ(r.page.strgridExtCommsConfigBits.Cell(1, 4), "Bit code 200");
    }
    EXPECT_TRUE(r.w.hb.boxes.empty());
  }
}

// The relay holds one type, every byte of its block 17: each other type shows its own defaults,
// none of them marked beyond its range, and its registers are those "Load Defaults" gives (it then
// finds nothing to change and asks nothing).
TEST(CommsTypeSwitch, ATypeTheRelayDoesNotHoldShowsItsDefaults) {
  using M = TCommsModulePage;
  struct Shown {
    ControlOf control;
    const char* text;
  };
  const std::vector<Shown> profinet = {
      {Field<&M::comboxExtCommsPROFINET_IP_Type>, "Static IP"},
      {Field<&M::editExtCommsPROFINET_DeviceName>, ""},
      {Field<&M::speditExtCommsPROFINET_IP_AddrV4>, "0"},
      {Field<&M::speditExtCommsPROFINET_IP_AddrV1>, "0"},
      {Field<&M::speditExtCommsPROFINET_MaskAddrV4>, "0"},
      {Field<&M::speditExtCommsPROFINET_GatewayV1>, "0"}};
  struct Case {
    int relay;
    int chosen;
    std::vector<Shown> shown;
  };
  // clang-format off
  const Case cases[] = {
      {kModbusRTU, kProfibusDP, {{Field<&M::speditCommsExt_ProfiDP_Address>, "126"}}},
      {kModbusRTU, kPROFINET, profinet},
      {kModbusRTU, kModbusTCP,
       {{Field<&M::comboxExtCommsModbusTCP_IP_Type>, "Static IP"}, {Field<&M::editExtCommsModbusTCP_DeviceName>, ""},
        {Field<&M::speditExtCommsModbusTCP_IP_AddrV4>, "0"}, {Field<&M::speditExtCommsModbusTCP_GatewayV1>, "0"},
        {Field<&M::speditExtCommsModbusTCP_Timeout>, "0"}}},
      {kModbusRTU, kEtherNetIP,
       {{Field<&M::comboxExtCommsEtherNetIP_IP_Type>, "Static IP"}, {Field<&M::editExtCommsEtherNetIP_DeviceName>, ""},
        {Field<&M::speditExtCommsEtherNetIP_MaskAddrV2>, "0"}}},
      {kPROFINET, kModbusRTU,
       {{Field<&M::speditExtComms_ModbusRTU_Address>, "1"}, {Field<&M::cbExtComms_ModbusRTU_BaudRate>, "19200"},
        {Field<&M::speditExtComms_ModbusRTU_TimeOut>, "0"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kTypeNames[c.relay]) + " held, " + kTypeNames[c.chosen] + " chosen");
    Block block;
    block.fill(17);
    block[0] = static_cast<uint8_t>(c.relay);
    ExtendedRelay r;
    r.Connect(c.relay, block);
    r.Pick(c.chosen);
    TForm1& f = r.w.f1();
    for (const Shown& s : c.shown) EXPECT_EQ(TextOf(s.control(f)), s.text) << s.control(f).Name();
    for (const BlockCell& cell : BlockLayout()) {
      if (cell.Protocol == c.chosen && cell.Control) {
        EXPECT_NE(cell.Control(f).Color(), editors::settings::kBeyondRangeColor)
            << cell.Control(f).Name();
      }
    }
    if (!GroupsOf(c.chosen).Registers) continue;
    ASSERT_TRUE(r.page.grpboxExtCommsConfigBitsAndWords.Visible());
    const std::vector<std::string> before = {r.page.strgridExtCommsConfigBits.Cell(1, 1),
                                             r.page.strgridExtCommsConfigWords.Cell(1, 19)};
    r.page.butComsLoadDefaultBitAndWordsClick();
    EXPECT_TRUE(r.w.hb.boxes.empty());
    EXPECT_EQ(before, (std::vector<std::string>{r.page.strgridExtCommsConfigBits.Cell(1, 1),
                                                r.page.strgridExtCommsConfigWords.Cell(1, 19)}));
  }
}

// A Modbus-RTU relay on the wire: Modbus-RTU at address 17, 19200 baud, time-out 10 s, register
// code 5 in the first bit. Address typed to 20, PROFINET chosen and Modbus-RTU again: the write
// carries 20 and the rest as the relay holds it. PROFINET chosen and written: its defaults go out,
// no Modbus byte read as a PROFINET value; the bytes PROFINET has no value in go back as they were.
TEST(CommsTypeSwitch, TheWriteCarriesTheTypedValuesAndAnotherTypesDefaults) {
  Block block{};
  block[0] = kModbusRTU;
  block[1] = 17;
  block[2] = 3;
  block[4] = 10;
  block[34] = 5;
  ExtendedRelay r;
  r.Connect(kModbusRTU, block);
  r.page.speditExtComms_ModbusRTU_Address.UserType("20");
  r.w.f1().UserLeave();
  r.Pick(kPROFINET);
  EXPECT_EQ(r.page.comboxExtCommsPROFINET_IP_Type.Text(), "Static IP");
  EXPECT_EQ(r.page.speditExtCommsPROFINET_IP_AddrV4.Text(), "0");
  r.Pick(kModbusRTU);
  EXPECT_EQ(r.page.speditExtComms_ModbusRTU_Address.Text(), "20");

  size_t from = r.w.line.written.size();
  r.Transmit();
  const std::string zeros29(29 * 3, '0');
  EXPECT_EQ(r.Written(from, "*MA"),
            std::vector<std::string>{"*MA002020003000010" + zeros29 + "005" +
                                     "000000000000000000000000" + "#"});
  EXPECT_EQ(r.w.model().CommsBlock[1], 20);

  r.Pick(kPROFINET);
  from = r.w.line.written.size();
  r.Transmit(true);
  // Byte 0 the type, 1 to 29 PROFINET's (static IP, three addresses 0.0.0.0, no name), then the
  // relay's own: register code 5 at byte 34.
  EXPECT_EQ(r.Written(from, "*MA"),
            std::vector<std::string>{"*MA004" + zeros29 + "000000000000005" +
                                     "000000000000000000000000" + "#"});
  EXPECT_EQ(r.w.model().Field(RecordId::Comms, 2), "004");
}

// The older module: the relay holds Modbus at address 17, 19,2 kbps, time-out 30 s. Address typed
// to 20, CANbus chosen: its defaults show, not the Modbus bytes; its address typed to 9; Modbus
// chosen again shows 20 and the write carries it; CANbus chosen again shows 9.
TEST(CommsTypeSwitch, TheOlderProtocolListKeepsEachProtocolsWork) {
  ShellWorld w(true, "3b");
  const char* relay[10] = {"017", "002", "003", "030", "000", "000", "000", "000", "000", "000"};
  for (int b = 0; b < 10; ++b) w.model().SetField(RecordId::Comms, b + 1, relay[b]);
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  TStatisticsPage& s = w.f1().StatisticsPage();
  ASSERT_EQ(s.cbCommsProtocol.ItemIndex(), 2);
  s.seCommsAddr.UserType("20");
  w.f1().UserLeave();

  s.cbCommsProtocol.UserPick(3);
  EXPECT_EQ(s.seCommsAddr.Text(), "0");
  EXPECT_EQ(s.cbBaudRate.Text(), " 125 ");
  EXPECT_EQ(s.cbCommsIdentifierType.Text(), "Standard");
  EXPECT_EQ(s.seCommsCommandBaseAddr.Text(), "0");
  s.seCommsAddr.UserType("9");
  w.f1().UserLeave();

  s.cbCommsProtocol.UserPick(2);
  EXPECT_EQ(s.seCommsAddr.Text(), "20");
  EXPECT_EQ(s.cbModbusBaudRate.Text(), "19,2");
  EXPECT_EQ(s.seModbusTimeOut.Text(), "30");
  const size_t from = w.line.written.size();
  s.bCommSettingsClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  std::vector<std::string> writes;
  for (size_t i = from; i < w.line.written.size(); ++i)
    if (w.line.written[i].starts_with("*M")) writes.push_back(w.line.written[i]);
  EXPECT_EQ(writes, std::vector<std::string>{"*M020002003030000000000000000000#"});

  s.cbCommsProtocol.UserPick(3);
  EXPECT_EQ(s.seCommsAddr.Text(), "9");
}
