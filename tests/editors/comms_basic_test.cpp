// The basic comms settings: every editor's change writes its bytes of the comms record's send
// column, by protocol and by the relay's revision; the protocol choice shows its groups, which show
// what the record carries.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/SysUtils.h"
#include "report/CommsSection.h"
#include "support/CommsWorld.h"
#include "support/RangeEdges.h"

namespace {

// One row of the editor table: the relay revision to build the world for, the action on the form,
// and the send-column bytes expected afterwards.
struct EditorCase {
  const char* name;
  // Passed to CommsWorld as it stands; the "Rev 4e" cases show the Communication Module page's
  // CANbus editors as the source of the bytes, while "Rev 3b" and "Rev 00" use the Statistics page
  // editors.
  const char* revision;
  // Set calls only prepare state, and the expected map leaves out anything they might write; User
  // calls (UserPick, UserType, UserSetText) are the change whose bytes the map lists.
  std::function<void(TForm1&)> act;
  std::map<int, std::string> bytes;  // every byte that changes; the others keep "777"
};

}  // namespace

// Each case runs in its own world, so one editor's writes never leak into the next case's
// expectations.
TEST(CommsBasicEditors, EachEditorWritesItsBytes) {
  using M = std::map<int, std::string>;
  // Choosing Profibus resets bytes 2 to 9 to zero, and so does a Profibus address or GSD change,
  // so those cases start from this map and overlay byte 0 (and byte 1 for the pick).
  const M zeros2to9 = {{2, "000"}, {3, "000"}, {4, "000"}, {5, "000"},
                       {6, "000"}, {7, "000"}, {8, "000"}, {9, "000"}};
  // Takes both maps by value and lets `more` win on shared keys; with(zeros2to9, {{0, "126"}, {1,
  // "001"}}) gives byte 0 "126", byte 1 "001" and bytes 2 to 9 "000".
  auto with = [](M m, M more) {
    for (auto& [k, v] : more) m[k] = v;
    return m;
  };
  // Modbus writes zero bytes 4 to 9 but leave byte 1 and whichever of bytes 0, 2 and 3 they do not
  // own at "777". The baud case, for instance, expects only byte 2 written among the first four.
  const M zeros4to9 = {{4, "000"}, {5, "000"}, {6, "000"}, {7, "000"}, {8, "000"}, {9, "000"}};
  // clang-format off
  const EditorCase cases[] = {
      // A protocol the relay does not hold starts at its defaults, never at another's bytes.
      {"choosing Profibus", "Rev 3b", [](TForm1& f) { f.StatisticsPage().cbCommsProtocol.UserPick(1); },
       with(zeros2to9, {{0, "126"}, {1, "001"}})},
      {"Profibus address with ZYVOF877", "Rev 3b",
       [](TForm1& f) { f.StatisticsPage().cbCommsProtocol.SetItemIndex(1); f.StatisticsPage().cbProfiDPGSD.SetItemIndex(1); f.StatisticsPage().seCommsAddr.UserType("5"); },
       with(zeros2to9, {{0, "133"}})},
      {"GSD ZYVOF880 whatever the protocol", "Rev 3b",
       [](TForm1& f) { f.StatisticsPage().seCommsAddr.SetText("5"); f.StatisticsPage().cbProfiDPGSD.UserPick(0); }, with(zeros2to9, {{0, "005"}})},
      {"Modbus address 200", "Rev 3b",
       [](TForm1& f) { f.StatisticsPage().cbCommsProtocol.SetItemIndex(2); f.StatisticsPage().seCommsAddr.SetMaxValue(255); f.StatisticsPage().seCommsAddr.UserType("200"); },
       with(zeros4to9, {{0, "200"}})},
      {"Modbus baud 19,2", "Rev 3b", [](TForm1& f) { f.StatisticsPage().cbModbusBaudRate.UserPick(3); }, with(zeros4to9, {{2, "003"}})},
      {"Modbus time-out", "Rev 3b", [](TForm1& f) { f.StatisticsPage().seModbusTimeOut.UserType("150"); }, with(zeros4to9, {{3, "150"}})},
      {"CANbus address with KORVEL", "Rev 3b",
       [](TForm1& f) { f.StatisticsPage().cbCommsProtocol.SetItemIndex(3); f.StatisticsPage().cbCommsStrucSel.SetItemIndex(1); f.StatisticsPage().seCommsAddr.UserType("9"); },
       {{0, "137"}}},
      {"CANbus structure", "Rev 3b", [](TForm1& f) { f.StatisticsPage().seCommsAddr.SetText("9"); f.StatisticsPage().cbCommsStrucSel.UserPick(1); },
       {{0, "137"}}},
      {"CANbus baud", "Rev 3b", [](TForm1& f) { f.StatisticsPage().cbBaudRate.UserPick(2); }, {{2, "002"}}},
      {"CANbus identifier type", "Rev 3b", [](TForm1& f) { f.StatisticsPage().cbCommsIdentifierType.UserPick(1); }, {{3, "001"}}},
      {"command base address", "Rev 3b", [](TForm1& f) { f.StatisticsPage().seCommsCommandBaseAddr.UserType("4660"); },
       {{4, "052"}, {5, "018"}}},
      {"actual base address", "Rev 3b", [](TForm1& f) { f.StatisticsPage().seCommsActualBaseAddr.UserType("513"); },
       {{6, "001"}, {7, "002"}}},
      {"setting base address", "Rev 3b", [](TForm1& f) { f.StatisticsPage().seCommsSettingBaseAddr.UserType("65535"); },
       {{8, "255"}, {9, "255"}}},
      {"no protocol: the address writes nothing", "Rev 3b", [](TForm1& f) { f.StatisticsPage().seCommsAddr.UserType("5"); }, {}},
      {"emptied address comes back as 126", "Rev 3b",
       [](TForm1& f) { f.StatisticsPage().cbCommsProtocol.SetItemIndex(3); f.StatisticsPage().seCommsAddr.SetText("5"); f.StatisticsPage().seCommsAddr.TakeUserFocus(); f.StatisticsPage().seCommsAddr.UserSetText(""); f.UserLeave(); },
       {{0, "126"}}},
      {"Rev 00 uses the old editors", "Rev 00", [](TForm1& f) { f.StatisticsPage().seCommsCommandBaseAddr.UserType("258"); },
       {{4, "002"}, {5, "001"}}},
      // Extended revision: the CANbus editors of the Communication Module page are the source.
      {"extended: the Modbus-RTU address writes the CANbus address", "Rev 4e",
       [](TForm1& f) {
         // Sets the CANbus address and structure without events, so only the Modbus-RTU typing
         // below produces a write. Its 17 never appears: byte 0 is 137 = 9 + 128, the CANbus
         // address with the bit of structure index 1.
         f.CommsModulePage().speditExtComms_CANbus_Address.SetText("9");
         f.CommsModulePage().cbExtComms_CANbus_StructTypeSel.SetItemIndex(1);
         f.CommsModulePage().speditExtComms_ModbusRTU_Address.UserType("17");
       },
       {{0, "137"}}},
      {"extended: CANbus baud and identifier type", "Rev 4e",
       [](TForm1& f) { f.CommsModulePage().cbExtComms_CANbus_BaudRate.UserPick(1); f.CommsModulePage().cbExtComms_CANbus_IdentType.UserPick(1); },
       {{2, "001"}, {3, "001"}}},
      {"extended: the old editors write nothing of theirs", "Rev 4e",
       [](TForm1& f) { f.StatisticsPage().seCommsCommandBaseAddr.UserType("4660"); }, {{4, "000"}, {5, "000"}}},
      {"extended: the Modbus-RTU time-out writes the CANbus command base", "Rev 4e",
       [](TForm1& f) { f.CommsModulePage().speditExtComms_CANbus_CmdBaseAddr.SetText("300"); f.CommsModulePage().speditExtComms_ModbusRTU_TimeOut.UserType("5"); },
       {{4, "044"}, {5, "001"}}},
      {"extended: actual and setting base", "Rev 4e",
       [](TForm1& f) { f.CommsModulePage().speditExtComms_CANbus_ActBaseAddr.UserType("256"); f.CommsModulePage().speditExtComms_CANbus_SetBaseAddr.UserType("1"); },
       {{6, "000"}, {7, "001"}, {8, "001"}, {9, "000"}}},
  };
  // clang-format on
  for (const EditorCase& c : cases) {
    // Tags every failure in this iteration with the case name, since all cases share one test
    // body.
    SCOPED_TRACE(c.name);
    CommsWorld w(c.revision);
    // "777" is more than any byte can hold, so a byte still reading it after the action was not
    // written; this separates "left alone" from "written as 000".
    for (int b = 0; b < 10; ++b) w.SetSent(b, "777");
    // Runs the case's action on the form; every expected write comes from the User call inside it.
    c.act(w.f1());
    // All ten bytes are checked, not only the listed ones, so an editor that writes a neighbour's
    // byte fails here. Multi-byte values go low byte first: 4660 = 18*256 + 52 gives bytes 4 and 5
    // "052" and "018", and 513 gives "001" and "002".
    for (int b = 0; b < 10; ++b) {
      auto it = c.bytes.find(b);
      // A byte missing from the map must still read "777"; a listed byte must match its
      // three-digit string exactly.
      EXPECT_EQ(w.Sent(b), it == c.bytes.end() ? "777" : it->second) << "Byte " << b;
    }
  }
}

// The communication editors at both ends of their ranges and one step past each: the older
// module's time-out and base addresses (their cells hold two bytes each, checked elsewhere) and
// every editor of the extended module, which is packed into the block only when sent.
// clang-format off
const RangeCase kCommsRanges[] = {
  {&ControlAt<&TStatisticsPage::seModbusTimeOut>, 0, 200, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TStatisticsPage::seCommsCommandBaseAddr>, 0, 65535, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TStatisticsPage::seCommsActualBaseAddr>, 0, 65535, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TStatisticsPage::seCommsSettingBaseAddr>, 0, 65535, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditCommsExt_ProfiDP_Address>, 1, 126, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtComms_ModbusRTU_Address>, 1, 247, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtComms_ModbusRTU_TimeOut>, 0, 65000, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtComms_CANbus_Address>, 0, 126, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtComms_CANbus_CmdBaseAddr>, 0, 65535, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtComms_CANbus_ActBaseAddr>, 0, 65535, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtComms_CANbus_SetBaseAddr>, 0, 65535, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_Timeout>, 0, 65000, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_IP_AddrV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_IP_AddrV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_IP_AddrV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_IP_AddrV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_MaskAddrV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_MaskAddrV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_MaskAddrV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_MaskAddrV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_GatewayV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_GatewayV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_GatewayV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsPROFINET_GatewayV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_IP_AddrV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_IP_AddrV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_IP_AddrV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_IP_AddrV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_MaskAddrV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_MaskAddrV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_MaskAddrV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_MaskAddrV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_GatewayV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_GatewayV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_GatewayV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsModbusTCP_GatewayV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_IP_AddrV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_IP_AddrV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_IP_AddrV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_IP_AddrV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_MaskAddrV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_MaskAddrV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_MaskAddrV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_MaskAddrV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_GatewayV4>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_GatewayV3>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_GatewayV2>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
  {&ControlAt<&TCommsModulePage::speditExtCommsEtherNetIP_GatewayV1>, 0, 255, 1, wire::RecordId::Comms, 0, 0},
};
// clang-format on

TEST(CommsBasicEditors, EveryRangeHoldsAtItsEnds) { CheckRanges(kCommsRanges); }

// Picks each protocol in turn on one form, so the last row (item 0) also checks that choosing no
// protocol hides the groups the earlier picks showed.
TEST(CommsBasicEditors, TheProtocolShowsItsGroupsAndAddressRange) {
  // One expected view per protocol item: the visibility of its two group boxes, whether the
  // address editor shows, the address editor's range, and the CANbus baud box's text.
  struct View {
    int item;
    bool profibus, modbus, canbus, address;
    int min, max;
    const char* firstBaud;
  };
  // clang-format off
  const View views[] = {
      {1, true, false, false, true, 1, 126, " Auto "},
      {2, false, true, false, true, 0, 255, " 1,2 "},
      {3, false, false, true, true, 0, 126, " 125 "},
      {0, false, false, false, false, 0, 255, " None "},
  };
  // clang-format on
  CommsWorld w("Rev 3b");
  // The same form is reused across rows, so the order of `views` matters: each pick starts from
  // the state the previous pick left.
  TForm1& f = w.f1();
  for (const View& v : views) {
    SCOPED_TRACE(v.item);
    // A user pick, so the page reacts as it would to a real selection, unlike SetItemIndex in the
    // editor table.
    f.StatisticsPage().cbCommsProtocol.UserPick(v.item);
    // Each protocol has a settings group and a statistics group; both must follow the pick
    // together.
    EXPECT_EQ(f.StatisticsPage().gbProfibus.Visible(), v.profibus);
    EXPECT_EQ(f.StatisticsPage().gbProfibusDPStat.Visible(), v.profibus);
    EXPECT_EQ(f.StatisticsPage().gbModbus.Visible(), v.modbus);
    EXPECT_EQ(f.StatisticsPage().gbModbusStat.Visible(), v.modbus);
    EXPECT_EQ(f.StatisticsPage().gbCANbus.Visible(), v.canbus);
    EXPECT_EQ(f.StatisticsPage().gbCanbusStat.Visible(), v.canbus);
    EXPECT_EQ(f.StatisticsPage().seCommsAddr.Visible(), v.address);
    // The address range changes with the protocol: 1 to 126 for item 1, 0 to 255 for item 2, 0 to
    // 126 for item 3, and 0 to 255 with no protocol.
    EXPECT_EQ(f.StatisticsPage().seCommsAddr.MinValue(), v.min);
    EXPECT_EQ(f.StatisticsPage().seCommsAddr.MaxValue(), v.max);
    // The CANbus baud box's text, padding included, differs by protocol: " Auto " for item 1, "
    // 1,2 " for 2, " 125 " for 3, and " None " for 0.
    EXPECT_EQ(f.StatisticsPage().cbBaudRate.Text(), v.firstBaud);
  }
}

namespace {

// The value a save writes on the comms section's line of `label`: between the label and the
// closing bar, trimmed; "(no line)" when the section has none.
std::string Saved(std::string_view label) {
  // Composes the comms section fresh on every call, so the result reflects the form's state at the
  // moment of the check.
  TStringList out;
  ComposeCommsModuleRows(out);
  // Returns at the first line holding the label. The two baud labels differ only after "Baud
  // Rate", and their full padded text keeps them apart.
  for (const std::string& line : out.Lines()) {
    const size_t at = line.find(label);
    if (at == std::string::npos) continue;
    // The value runs from just after the label to the last '|'. For a line "| Address          |
    // 005 |" that is " 005 ", trimmed to "005".
    const size_t from = at + label.size(), bar = line.rfind('|');
    // If the last bar is not past the label's end, the length is 0 and the value is empty rather
    // than an out-of-range substring.
    return Trim(line.substr(from, bar > from ? bar - from : 0));
  }
  // A distinct marker, so a missing line fails the comparison visibly instead of matching an empty
  // expectation.
  return "(no line)";
}

}  // namespace

// A group that a protocol choice shows holds what the comms record carries: what a save writes
// and a write sends. The protocols share the record's bytes, each reading them as its own values:
// a protocol the relay holds shows the relay's bytes, one it does not hold its defaults (never the
// bytes another protocol left there), one chosen again what it was left with.
TEST(CommsBasicEditors, AShownGroupShowsWhatTheRecordCarries) {
  // One box to check after the action: how to reach it on the form, the text it must show, and the
  // label and value of its line in a saved file.
  struct Box {
    ControlOf box;
    const char* shown;
    std::string_view label;  // of its line in a saved file
    const char* saved;
  };
  // The send column is what the form would send; `relay` is what the relay last sent, whose byte 1
  // decides which protocol it holds.
  struct Case {
    const char* name;
    const char* revision;
    std::array<int, 10> bytes;  // the send column to start from
    std::array<int, 10> relay;  // what the relay last sent
    // Optional setup run before `show`; a null entry is skipped.
    std::function<void(CommsWorld&)> before;
    std::function<void(TForm1&)> show;
    std::vector<Box> boxes;
  };
  using S = TStatisticsPage;
  using M = TCommsModulePage;
  // A relay column of all zeros has byte 1 = 0, so the relay holds no protocol and every pick
  // falls to its defaults.
  const std::array<int, 10> zeros{};
  // Odd bytes: address 5 with bit 7, baud 1, identifier or time-out 1, base addresses 4660, 513,
  // 65535; of no protocol, then of each as the relay holds it.
  const std::array<int, 10> left = {133, 0, 1, 1, 52, 18, 1, 2, 255, 255};
  // Byte 1 of the record carries the protocol, so held(p) makes the relay hold protocol p with
  // left's other bytes. held(3) shows address 5 from 133, 250 baud from byte 2 = 1, and bases
  // 4660, 513, 65535.
  auto held = [&left](int p) {
    std::array<int, 10> b = left;
    b[1] = p;
    return b;
  };
  // Builds the `show` action for a Statistics page protocol pick; the cases pass it the protocol
  // item number.
  auto pickOld = [](int p) {
    return [p](TForm1& f) { f.StatisticsPage().cbCommsProtocol.UserPick(p); };
  };
  constexpr std::string_view kAddress = "| Address          |", kGsd = "| GSD File         |",
                             kModbusBaud = "| Baud Rate (bps)  |",
                             kTimeOut = "| Time Out         |", kCanBaud = "| Baud Rate        |",
                             kStructure = "| Structure Select |", kIdent = "| Ident. Type      |",
                             kCommand = "| Command Address  |", kActual = "| Actual Address   |",
                             kSetting = "| Setting Address  |";
  // clang-format off
  const Case cases[] = {
      {"not held: Profibus", "Rev 3b", left, zeros, nullptr, pickOld(1),
       {{Field<&S::seCommsAddr>, "126", kAddress, "126"}, {Field<&S::cbProfiDPGSD>, "ZYVOF880", kGsd, "ZYVOF880"}}},
      {"not held: Modbus", "Rev 3b", left, zeros, nullptr, pickOld(2),
       {{Field<&S::seCommsAddr>, "1", kAddress, "001"}, {Field<&S::cbModbusBaudRate>, "19,2", kModbusBaud, "19200"},
        {Field<&S::seModbusTimeOut>, "0", kTimeOut, "000"}}},
      {"not held: CANbus", "Rev 3b", left, held(1), nullptr, pickOld(3),
       {{Field<&S::seCommsAddr>, "0", kAddress, "000"}, {Field<&S::cbBaudRate>, " 125 ", kCanBaud, "125 kbps"},
        {Field<&S::cbCommsStrucSel>, "VUMA", kStructure, "VUMA"}, {Field<&S::cbCommsIdentifierType>, "Standard", kIdent, "Standard"},
        {Field<&S::seCommsCommandBaseAddr>, "0", kCommand, "00000"}, {Field<&S::seCommsActualBaseAddr>, "0", kActual, "00000"},
        {Field<&S::seCommsSettingBaseAddr>, "0", kSetting, "00000"}}},
      {"held: Profibus", "Rev 3b", zeros, held(1), nullptr, pickOld(1),
       {{Field<&S::seCommsAddr>, "5", kAddress, "005"}, {Field<&S::cbProfiDPGSD>, "ZYVOF877", kGsd, "ZYVOF877"}}},
      {"held: Modbus", "Rev 3b", zeros, held(2), nullptr, pickOld(2),
       {{Field<&S::seCommsAddr>, "133", kAddress, "133"}, {Field<&S::cbModbusBaudRate>, "4,8", kModbusBaud, "04800"},
        {Field<&S::seModbusTimeOut>, "1", kTimeOut, "001"}}},
      {"held: CANbus", "Rev 3b", zeros, held(3), nullptr, pickOld(3),
       {{Field<&S::seCommsAddr>, "5", kAddress, "005"}, {Field<&S::cbBaudRate>, " 250 ", kCanBaud, "250 kbps"},
        {Field<&S::cbCommsStrucSel>, "KORVEL", kStructure, "KORVEL"}, {Field<&S::cbCommsIdentifierType>, "Extended", kIdent, "Extended"},
        {Field<&S::seCommsCommandBaseAddr>, "4660", kCommand, "04660"}, {Field<&S::seCommsActualBaseAddr>, "513", kActual, "00513"},
        {Field<&S::seCommsSettingBaseAddr>, "65535", kSetting, "65535"}}},
      // A baud byte beyond the protocol's list shows and is saved as the byte it is, which is what
      // a write sends.
      {"a baud beyond the Modbus list", "Rev 3b", zeros, {0, 2, 7, 0, 0, 0, 0, 0, 0, 0}, nullptr, pickOld(2),
       {{Field<&S::cbModbusBaudRate>, "7", kModbusBaud, "007"}}},
      {"a baud beyond the CANbus list", "Rev 3b", zeros, {0, 3, 5, 0, 0, 0, 0, 0, 0, 0}, nullptr, pickOld(3),
       {{Field<&S::cbBaudRate>, "5", kCanBaud, "005"}}},
      // A choice made earlier, then another protocol's: Modbus 19,2, then CANbus 250.
      {"back to an earlier choice", "Rev 3b", zeros, held(2),
       [](CommsWorld& w) {
         // Picks Modbus and 19,2 baud, then CANbus and its baud item 1, both as user picks. The
         // `show` action then picks Modbus again and must bring back 19,2 rather than the relay's
         // 4,8 or CANbus's byte.
         TStatisticsPage& s = w.f1().StatisticsPage();
         s.cbCommsProtocol.UserPick(2);
         s.cbModbusBaudRate.UserPick(3);
         s.cbCommsProtocol.UserPick(3);
         s.cbBaudRate.UserPick(1);
       },
       pickOld(2), {{Field<&S::cbModbusBaudRate>, "19,2", kModbusBaud, "19200"}}},
      // The page shown again while the port is open: the CANbus baud list is filled anew.
      {"the page shown again", "Rev 3b", {5, 0, 2, 0, 0, 0, 0, 0, 0, 0}, {5, 3, 2, 0, 0, 0, 0, 0, 0, 0},
       [](CommsWorld& w) {
         // The CANbus pick happens before Connect, and the tab change away and back happens after.
         // The baud list is refilled while the port is open, yet byte 2 = 2 still selects its
         // third item, " 500 ".
         w.f1().StatisticsPage().cbCommsProtocol.UserPick(3);
         w.Connect();
         // Leaving the Statistics tab here lets `show` select it again, which is the step the case
         // tests.
         w.f1().PageControl1.UserSelectTab(&w.f1().tsActual);
       },
       [](TForm1& f) { f.PageControl1.UserSelectTab(&f.tsStatistics); },
       {{Field<&S::cbBaudRate>, " 500 ", kCanBaud, "500 kbps"}}},
      // An extended relay: the CANbus editors of the Communication Module page, which a save
      // writes, stand for the record's bytes, which a write sends; the record carries them
      // whatever the module type.
      {"extended: CANbus", "Rev 4e", left, zeros, nullptr,
       [](TForm1& f) { f.CommsModulePage().cbExtCommsSelProt.UserPick(editors::comms::kCANbus); },
       {{Field<&M::speditExtComms_CANbus_Address>, "5", kAddress, "005"},
        {Field<&M::cbExtComms_CANbus_BaudRate>, "250", kCanBaud, "250 kbps"},
        {Field<&M::cbExtComms_CANbus_StructTypeSel>, "KORVEL", kStructure, "KORVEL"},
        {Field<&M::cbExtComms_CANbus_IdentType>, "Extended", kIdent, "Extended"},
        {Field<&M::speditExtComms_CANbus_CmdBaseAddr>, "4660", kCommand, "04660"},
        {Field<&M::speditExtComms_CANbus_ActBaseAddr>, "513", kActual, "00513"},
        {Field<&M::speditExtComms_CANbus_SetBaseAddr>, "65535", kSetting, "65535"}}},
  };
  // clang-format on
  auto text = [](TControl& c) {
    // Combo boxes report their current text; every other box in these cases is read as an edit.
    if (auto* cb = dynamic_cast<TComboBox*>(&c)) return cb->Text();
    return static_cast<TCustomEdit&>(c).Text();
  };
  // Each case builds a new world, so the picks of one case never become another's "earlier
  // choice".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommsWorld w(c.revision, false);
    for (int b = 0; b < 10; ++b) {
      // The send cells hold three-digit strings: PadNum(52, 3) gives "052", matching the strings
      // the editor test expects.
      w.SetSent(b, wire::PadNum(c.bytes[b], 3));
      // The relay's column is set as plain numbers, and byte 1 selects which protocol the relay
      // counts as holding.
      w.SetReceived(b, c.relay[b]);
    }
    // Setup runs first, so its picks become the form's remembered choices before `show` acts.
    if (c.before) c.before(w);
    c.show(w.f1());
    for (const Box& b : c.boxes) {
      TControl& box = b.box(w.f1());
      SCOPED_TRACE(box.Name());
      // The box's parent group must be visible, since the case asserts what the shown group holds.
      EXPECT_TRUE(box.Parent()->Visible());
      // The text on screen, such as " 250 " for a CANbus baud with its padding or "7" for a baud
      // byte past the list.
      EXPECT_EQ(text(box), b.shown);
      // The saved file must carry the same value as the screen, in its own format: " 250 " is
      // saved as "250 kbps" and address 5 as "005".
      EXPECT_EQ(Saved(b.label), b.saved);
    }
  }
}
