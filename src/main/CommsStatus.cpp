// The fieldbus status displays: the comms status record "*N" (basic comms settings and the
// CANbus statistics of the Communication Module page) and the extended comms status record nA,
// shown by the protocol the page currently shows. The link has decoded both into the model.
#include <cstdio>
#include <optional>

#include "main/Main.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "model/LiveData.h"
#include "platform/rtl/SysUtils.h"
#include "wire/Numeric.h"

namespace {

// One row of a lookup table: a code the relay reports and the text shown for it. The codes need
// not run on without gaps: the baud tables jump from 8 to 15, and the module revision table jumps
// from 0 to 11.
struct CodeText {
  int Code;
  const char* Text;
};

// clang-format off
constexpr CodeText kCanStates[] = {{0, "No comms"}, {1, "Rx only"}, {2, "Tx only"}, {3, "Tx & Rx"}};
// The short and long baud tables list the same codes. The comms status record shows the short
// texts and the extended record the long ones. The trailing spaces are part of the displayed text.
constexpr CodeText kBaudShort[] = {{0, "12 mb "}, {1, "6 mb "}, {2, "3 mb "}, {3, "1,5 mb "}, {4, "500 kb "},
                                   {5, "187,5 kb "}, {6, "93,75 kb "}, {7, "45,45 kb "}, {8, "19,2 kb "},
                                   {15, "Not detected"}};
constexpr CodeText kBaudLong[] = {{0, "12 Mbits "}, {1, "6 Mbits "}, {2, "3 Mbits "}, {3, "1,5 Mbits "},
                                  {4, "500 kbits "}, {5, "187,5 kbits "}, {6, "93,75 kbits "},
                                  {7, "45,45 kbits "}, {8, "19,2 kbits "}, {15, "Not detected"}};
constexpr CodeText kModuleRevs[] = {{0, "Rev A"}, {11, "Rev B"}, {12, "Rev C"}, {13, "Rev D"}};
constexpr CodeText kDpStates[] = {{0, " Parameters needed"}, {1, "Configuration needed"}, {2, "   Data exchange"}};
constexpr CodeText kWatchdogStates[] = {{0, "Baud search"}, {1, "Baud control"}, {2, " DP control"}};
constexpr CodeText kProfinetStates[] = {{0, "Setup"}, {1, "Init"}, {2, "Wait"}, {3, "Idle"}, {4, "Data exchange"},
                                        {5, "Error"}, {7, "Exception"}};
constexpr CodeText kEtherNetIPStates[] = {{0, "Self testing"}, {1, "Updating"}, {2, "Communication fault"},
                                          {3, "Not connected"}, {4, "Bad configuration"}, {5, "Fault condition"},
                                          {6, "Connection running"}, {7, "Connection idle"}};
// clang-format on

template <size_t N>
std::optional<std::string> Lookup(const CodeText (&table)[N], int code) {
  // A linear search where the first matching row wins. An unlisted code gives nullopt rather than
  // a default text, so ShowCode and ShowState can each choose their own fallback.
  for (const CodeText& t : table)
    if (t.Code == code) return std::string(t.Text);
  return std::nullopt;
}

// A listed code shows its text; an unlisted one leaves the display as it was.
template <size_t N>
void ShowCode(TEdit& e, const CodeText (&table)[N], int code) {
  if (auto text = Lookup(table, code)) e.SetText(*text);
}

// A state code: its text, or the number for a code the table does not list.
template <size_t N>
void ShowState(TEdit& e, const CodeText (&table)[N], int code) {
  // For example, PROFINET state 6 is absent from its table, so the box shows the number 6 instead
  // of keeping its old text.
  e.SetText(Lookup(table, code).value_or(wire::DecStr(code)));
}

std::string TwoDigits(int v) { return wire::PadNum(v, 2); }

// The high nibble becomes a digit character and the low nibble a lower-case letter counted from
// 'a'. For example, 0x23 gives "2c".
std::string NibbleRevision(int b) {
  return std::string(1, static_cast<char>('0' + (b >> 4))) + static_cast<char>('a' + (b & 15));
}
// Both nibbles go through TwoDigits and are joined by a dot. For example, 0x23 becomes
// TwoDigits(2), then ".", then TwoDigits(3).
std::string DottedRevision(int b) { return TwoDigits(b >> 4) + "." + TwoDigits(b & 15); }
// The value arrives in tenths and is shown with one decimal. For example, 125 gives "12.5".
std::string Tenths(int v) { return Format("%0.1f", {v / 10.0}); }

// The revision letter of a Modbus module: "A" to "Z" for 0 to 25, the number beyond.
std::string RevisionLetter(int code) {
  // For example, 1 gives "B", 25 gives "Z" and 26 gives "26".
  return code <= 25 ? std::string(1, static_cast<char>('A' + code)) : wire::DecStr(code);
}

// Two bytes x, y: the high 4 bits of x with at least two digits, the letter "A" + its low 4 bits,
// "-" and y with at least two digits.
std::string BlockRevisionText(const model::BlockRevision& r) {
  // For example, First 0x1B and Second 7: the high nibble 1 is padded, the low nibble 11 gives 'A'
  // + 11 = 'L', and Second 7 is padded after the dash.
  return TwoDigits(r.First >> 4) + static_cast<char>('A' + (r.First & 15)) + "-" +
         TwoDigits(r.Second);
}

std::string MacText(const model::MacAddress& mac) {
  // Each byte becomes two lower-case hex digits, joined by colons, so bytes 0x00 and 0x1a read
  // "00:1a". The buffer holds exactly two digits and the terminator. An empty address yields an
  // empty string.
  std::string m;
  for (size_t k = 0; k < mac.size(); ++k) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", mac[k]);
    m += (k ? ":" : "") + std::string(hex);
  }
  return m;
}

}  // namespace

// The link has decoded the record into the model; `answer` is the record it took.
void TForm1::ShowCommsStatus(const std::string&) {
  const model::CommsStatus& r = Relay.CommsStat;
  // The statistics page's protocol selector alone picks the boxes to fill. Index 0 and any index
  // without a case leave every display as it was.
  switch (StatisticsPage().cbCommsProtocol.ItemIndex()) {
    case 3: {
      // Index 3 writes the same five values into the statistics page and into their Communication
      // Module page twins. The loop addresses both arrays by position, so both must keep the same
      // slot order.
      TEdit* basic[] = {&StatisticsPage().mbCyclicTime, &StatisticsPage().mbCycTimePosDev,
                        &StatisticsPage().mbCycTimeNegDev, &StatisticsPage().mbDummy0,
                        &StatisticsPage().mbCommsRev};
      TEdit* page[] = {&CommsModulePage().mbExtCyclicTime, &CommsModulePage().mbExtCycTimePosDev,
                       &CommsModulePage().mbExtCycTimeNegDev, &CommsModulePage().mbExtDummy0,
                       &CommsModulePage().mbExtCommsRev};
      for (TEdit** set : {basic, page}) {
        set[0]->SetText(r.CyclicTime);
        set[1]->SetText(r.CycTimePosDev);
        set[2]->SetText(r.CycTimeNegDev);
        // Slot 3 holds the CAN state. A state missing from kCanStates keeps the box's previous
        // text.
        ShowCode(*set[3], kCanStates, r.CanState);
        set[4]->SetText(NibbleRevision(r.CommsRevision));
      }
      break;
    }
    case 1:
      StatisticsPage().mbProfiDPCyclicTime.SetText(r.CyclicTime);
      StatisticsPage().mbProfiDPCycTimePosDev.SetText(r.CycTimePosDev);
      StatisticsPage().mbProfiDPCycTimeNegDev.SetText(r.CycTimeNegDev);
      // Here both revisions are shown in the dotted form. Under index 3, CommsRevision is shown as
      // a digit and a letter instead.
      StatisticsPage().mbProfiDPCommsModStat_6.SetText(DottedRevision(r.StackRevision));
      StatisticsPage().mbProfiDPCommsModStat_7.SetText(DottedRevision(r.CommsRevision));
      ShowCode(StatisticsPage().mbProfiDPCommsModStat_0, kBaudShort, r.BaudCode);
      ShowCode(StatisticsPage().mbProfiDPCommsModStat_1, kModuleRevs, r.ModuleRevision);
      ShowCode(StatisticsPage().mbProfiDPCommsModStat_2, kDpStates, r.DpState);
      ShowCode(StatisticsPage().mbProfiDPCommsModStat_3, kWatchdogStates, r.WatchdogState);
      break;
    case 2:
      // The boxes receive values that differ from what their names say. The cycle and the longest
      // cycle, both in tenths, go to edModCycTmr and edHartBeatCntr. The revision number and
      // letter go to edErrorCntr, so 3 and 1 give TwoDigits(3) followed by "B".
      StatisticsPage().edModCycTmr.SetText(Tenths(r.CycleTenths));
      StatisticsPage().edHartBeatCntr.SetText(Tenths(r.LongestCycleTenths));
      StatisticsPage().edMessCntr.SetText(wire::DecStr(r.Messages));
      StatisticsPage().edErrorCntr.SetText(TwoDigits(r.RevisionNumber) +
                                           RevisionLetter(r.RevisionLetter));
      StatisticsPage().edCRCCntr.SetText(wire::DecStr(r.CrcErrors));
      StatisticsPage().edListenMode.SetText(r.ListenMode ? "Enabled" : "Disabled");
      break;
    default:
      break;
  }
}

// The link has decoded the record into the model; `answer` is the record it took.
void TForm1::ShowCommsExtStatus(const std::string&) {
  const model::CommsExtStatus& r = Relay.CommsExtStat;
  // The extended record follows the Communication Module page's own protocol selector, not the
  // statistics page's. Indices 0 and 3, and any unlisted one, fill nothing.
  switch (CommsModulePage().cbExtCommsSelProt.ItemIndex()) {
    case 1:
      // Every protocol case here shows the software block revision. The cases that also carry a
      // stack revision show it in the same BlockRevisionText form.
      CommsModulePage().mbExtProfiDPCommsModStat_7.SetText(BlockRevisionText(r.Software));
      CommsModulePage().mbExtProfiDPCommsModStat_6.SetText(BlockRevisionText(r.DpStack));
      CommsModulePage().mbExtProfiDPCyclicTime.SetText(wire::DecStr(r.DpCyclicTime));
      CommsModulePage().mbExtProfiDPCycTimePosDev.SetText(wire::DecStr(r.DpPosDev));
      CommsModulePage().mbExtProfiDPCycTimeNegDev.SetText(wire::DecStr(r.DpNegDev));
      // The long baud texts are used here. An unlisted baud code keeps the previous text, just as
      // it does in the comms status record.
      ShowCode(CommsModulePage().mbExtProfiDPCommsModStat_0, kBaudLong, r.DpBaudCode);
      ShowCode(CommsModulePage().mbExtProfiDPCommsModStat_1, kModuleRevs, r.DpModuleRevision);
      ShowCode(CommsModulePage().mbExtProfiDPCommsModStat_2, kDpStates, r.DpState);
      ShowCode(CommsModulePage().mbExtProfiDPCommsModStat_3, kWatchdogStates, r.DpWatchdogState);
      break;
    case 2:
      CommsModulePage().memExtCommsStatModbusRTU_SoftRev.SetText(BlockRevisionText(r.Software));
      CommsModulePage().memExtCommsStatModbusRTU_CycleTime.SetText(wire::DecStr(r.RtuCycleTime));
      CommsModulePage().memExtCommsStatModbusRTU_LongCycleTime.SetText(
          wire::DecStr(r.RtuLongestCycle));
      CommsModulePage().memExtCommsStatModbusRTU_ListenMode.SetText(r.RtuListenMode ? "Enabled"
                                                                                    : "Disabled");
      CommsModulePage().memExtCommsStatModbusRTU_MsgCntr.SetText(wire::DecStr(r.RtuMessages));
      CommsModulePage().memExtCommsStatModbusRTU_CRC_Cntr.SetText(wire::DecStr(r.RtuCrcErrors));
      break;
    case 4:
      CommsModulePage().memExtCommsStatPROFINET_CommsRev.SetText(BlockRevisionText(r.Software));
      // Cases 4, 5 and 6 show the module's MAC address, built by MacText.
      CommsModulePage().memExtCommsStatPROFINET_MAC.SetText(MacText(r.Mac));
      CommsModulePage().memExtCommsStatPROFINET_StackRev.SetText(BlockRevisionText(r.Stack));
      CommsModulePage().memExtCommsStatPROFINET_CycleTime.SetText(wire::DecStr(r.PnCycleTime));
      CommsModulePage().memExtCommsStatPROFINET_CyclePosTimeDev.SetText(wire::DecStr(r.PnPosDev));
      CommsModulePage().memExtCommsStatPROFINET_CycleNegTimeDev.SetText(wire::DecStr(r.PnNegDev));
      // ShowState is used instead of ShowCode, so an unlisted state appears as its number rather
      // than leaving stale text in the box.
      ShowState(CommsModulePage().memExtCommsStatPROFINET_State, kProfinetStates, r.PnState);
      break;
    case 5:
      CommsModulePage().memExtCommsStatModbusTCP_SoftRev.SetText(BlockRevisionText(r.Software));
      CommsModulePage().memExtCommsStatModbusTCP_MAC.SetText(MacText(r.Mac));
      CommsModulePage().memExtCommsStatModbusTCP_CycleTime.SetText(wire::DecStr(r.TcpCycleTime));
      CommsModulePage().memExtCommsStatModbusTCP_LongCycleTime.SetText(
          wire::DecStr(r.TcpLongestCycle));
      CommsModulePage().memExtCommsStatModbusTCP_MsgCntr.SetText(wire::DecStr(r.TcpMessages));
      break;
    case 6:
      CommsModulePage().memExtCommsStatsEtherNetIP_SoftRev.SetText(BlockRevisionText(r.Software));
      CommsModulePage().memExtCommsStatsEtherNetIP_MAC.SetText(MacText(r.Mac));
      CommsModulePage().memExtCommsStatsEtherNetIP_StackRev.SetText(BlockRevisionText(r.Stack));
      ShowState(CommsModulePage().memExtCommsStatsEtherNetIP_State, kEtherNetIPStates, r.EipState);
      break;
    default:
      break;
  }
}
