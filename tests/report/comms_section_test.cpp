// The "Communication Module" section, line by line as the saved file holds it: the extended
// layout from the Communication Module page for every module type, the short layout from the
// comms record's send column for older relays.
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/CommsModulePage.h"
#include "report/CommsSection.h"
#include "report/SettingsReport.h"
#include "support/CommsWorld.h"

namespace {

using Lines = std::vector<std::string>;

// Every report line is 91 characters. resize pads with blanks and also cuts anything longer.
std::string Padded(std::string s) {
  s.resize(91, ' ');
  return s;
}
// A row of the extended table: label, one blank, value (and unit), "|" in column 72.
std::string Ext(std::string_view label, std::string_view value) {
  // The leading blank plus a 20-character label such as "| Comms Type       |" puts the value at
  // index 22. Resizing to 71 puts "|" at index 71, so at most 49 value characters fit. Trailing
  // blanks disappear into the padding, so "None" and "None        " give the same line.
  std::string s = " " + std::string(label) + " " + std::string(value);
  s.resize(71, ' ');
  return Padded(s + "|");
}
// A row of the short table: "|" in column 47.
std::string Short(std::string_view label, std::string_view value) {
  // Built like Ext, but the bar goes at index 46, which leaves 24 characters for the value.
  std::string s = " " + std::string(label) + " " + std::string(value);
  s.resize(46, ' ');
  return Padded(s + "|");
}

const std::string kTitle = Padded(" Communication Module");
const std::string kUnderline = Padded(" ====================");
// The leading blank and 71 dashes make 72 characters, reaching the bar column of the extended
// rows.
const std::string kRuler = Padded(" " + std::string(71, '-'));
const std::string kHead =
    Padded(" | Comms Parameter  |                                                  |");
const std::string kSep =
    Padded(" |------------------|--------------------------------------------------|");
const std::string kStatistic =
    Padded(" | Comms Statistic  |                                                  |");
// Stops at the short table's bar, index 46.
const std::string kShortRuler = Padded(" " + std::string(46, '-'));
const std::string kShortHead = Padded(" | Comms Parameter  |                         |");
const std::string kShortSep = Padded(" |------------------|-------------------------|");
// The blank line that closes a section and that Section searches for.
const std::string kBlank = Padded("");

// The section's lines, from its title to the blank line after its closing ruler.
Lines Section() {
  // Composes the whole report as the saved-file variant and takes the first line equal to the
  // padded title. It returns from there through the first blank line found from the header onward,
  // three lines below the title, with that blank included.
  TStringList out;
  ComposeSettingsReport(out, SettingsFileVariant());
  const Lines lines = out.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != kTitle) continue;
    size_t end = i + 3;
    while (end < lines.size() && lines[end] != kBlank) ++end;
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(i),
                 lines.begin() + static_cast<std::ptrdiff_t>(end + 1));
  }
  // ADD_FAILURE is non-fatal; the empty result then also fails the caller's comparisons.
  ADD_FAILURE() << "no communication module section";
  return {};
}

// Rows with one separator between consecutive rows, framed as the extended table.
Lines ExtendedTable(const Lines& rows) {
  // The line count is 2 × rows + 6: five opening lines, a separator before every row but the
  // first, then the ruler and the blank. Twelve rows give 30 lines, as the Profibus test expects.
  Lines out = {kTitle, kUnderline, kRuler, kHead, kSep};
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out.push_back(kSep);
    out.push_back(rows[i]);
  }
  out.push_back(kRuler);
  out.push_back(kBlank);
  return out;
}
// Frames rows the same way with the short ruler, header and separator. One row gives 8 lines and
// four rows give 14.
Lines ShortTable(const Lines& rows) {
  Lines out = {kTitle, kUnderline, kShortRuler, kShortHead, kShortSep};
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out.push_back(kShortSep);
    out.push_back(rows[i]);
  }
  out.push_back(kShortRuler);
  out.push_back(kBlank);
  return out;
}

// Sets the spin edit through its text, as typing would, rather than through its value.
void SetSpin(TSpinEdit& s, int v) { s.SetText(std::to_string(v)); }

// Status boxes and their texts, as the relay's status record or a file left them.
void SetTexts(std::initializer_list<std::pair<TCustomEdit*, const char*>> boxes) {
  // Takes control pointers so boxes of different kinds can share one list.
  for (auto [box, text] : boxes) box->SetText(text);
}

}  // namespace

TEST(CommsSection, FrameLinesWrittenOutInFull) {
  // The helpers above against lines counted by hand.
  EXPECT_EQ(Ext("| Comms Type       |", "Profibus-DP "),
            Padded(" | Comms Type       | Profibus-DP                                      |"));
  EXPECT_EQ(Ext("| Cycle Time       |", "04464 mSec"),
            Padded(" | Cycle Time       | 04464 mSec                                       |"));
  EXPECT_EQ(Short("| Address          |", "126"),
            Padded(" | Address          | 126                     |"));
  // Checks the header's first 72 characters: a blank, the 20-character label cell, 50 blanks and
  // the bar at index 71.
  EXPECT_EQ(kHead.substr(0, 72), " | Comms Parameter  |" + std::string(50, ' ') + "|");
}

TEST(CommsSection, LayoutByRevision) {
  struct Case {
    const char* revision;
    bool extended;
  } cases[] = {{"Rev 4e", true},  {"Rev 5a", true},  {"Rev 4E", false},
               {"Rev 00", false}, {"Rev 4d", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.revision);
    CommsWorld w(c.revision, false);
    const Lines got = Section();
    // A fresh world shows type None as its single row, so either layout has 8 lines. Index 2 holds
    // the ruler and index 5 the first row.
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[2], c.extended ? kRuler : kShortRuler);
    EXPECT_EQ(got[5], c.extended ? Ext("| Comms Type       |", "None")
                                 : Short("| Comms Type       |", "None"));
  }
}

// The printout composes the same section through the same table.
TEST(CommsSection, PrintoutHoldsTheSameLines) {
  for (const char* revision : {"Rev 4e", "Rev 4d"}) {
    CommsWorld w(revision, false);
    // Type 3 is chosen on the page for the extended layout, and byte B1 = 3 is sent for the short
    // one. Both revisions therefore show CANbus rows rather than only None.
    w.f1().CommsModulePage().cbExtCommsSelProt.SetItemIndex(3);
    w.SetSent(1, "003");
    const Lines saved = Section();
    TStringList printed;
    ComposeSettingsReport(printed, PrintoutVariant());
    const Lines lines = printed.Lines();
    const auto at = std::find(lines.begin(), lines.end(), kTitle);
    ASSERT_NE(at, lines.end()) << revision;
    // The printout may hold other lines around the section, so only the stretch starting at its
    // title, as long as the saved section, is compared.
    EXPECT_EQ(Lines(at, at + static_cast<std::ptrdiff_t>(saved.size())), saved) << revision;
  }
}

TEST(CommsSection, ExtendedNoneAndNoTypeSelected) {
  CommsWorld w("Rev 4e", false);
  // Item -1 (nothing chosen) and item 0 both give the single None row, 8 lines.
  for (int item : {-1, 0}) {
    w.f1().CommsModulePage().cbExtCommsSelProt.SetItemIndex(item);
    EXPECT_EQ(Section(), ExtendedTable({Ext("| Comms Type       |", "None        ")})) << item;
  }
}

TEST(CommsSection, ExtendedProfibus) {
  CommsWorld w("Rev 4e", false);
  TForm1& f = w.f1();
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(1);
  // Address 17 is written with three digits, as "017".
  SetSpin(f.CommsModulePage().speditCommsExt_ProfiDP_Address, 17);
  // Worked numbers: 70000 keeps its low 16 bits, 70000 - 65536 = 4464, giving "04464 mSec". 300
  // keeps its low 8 bits, 300 - 256 = 44, giving "044 %", and -1 becomes 255. " 1.5M " loses its
  // blanks, while " V1.5" keeps its leading one.
  SetTexts({{&f.CommsModulePage().mbExtProfiDPCommsModStat_7, "01A-02"},
            {&f.CommsModulePage().mbExtProfiDPCommsModStat_6, " V1.5"},
            {&f.CommsModulePage().mbExtProfiDPCyclicTime, "70000"},   // low 16 bits
            {&f.CommsModulePage().mbExtProfiDPCycTimePosDev, "300"},  // low 8 bits
            {&f.CommsModulePage().mbExtProfiDPCycTimeNegDev, "-1"},
            {&f.CommsModulePage().mbExtProfiDPCommsModStat_0, " 1.5M "},
            {&f.CommsModulePage().mbExtProfiDPCommsModStat_1, "VPC3+C"},
            {&f.CommsModulePage().mbExtProfiDPCommsModStat_2, "DATA_EX"},
            {&f.CommsModulePage().mbExtProfiDPCommsModStat_3, "WD_ON"}});
  const Lines got = Section();
  EXPECT_EQ(got.size(), 30u);
  EXPECT_EQ(got, ExtendedTable({
                     Ext("| Comms Type       |", "Profibus-DP "),
                     Ext("| Address          |", "017"),
                     kStatistic,
                     Ext("| Comms Revision   |", "01A-02"),
                     Ext("| VPC Stack Rev.   |", " V1.5"),
                     Ext("| Cycle Time       |", "04464 mSec"),
                     Ext("| Pos. Dev. Time   |", "044 %"),
                     Ext("| Neg. Dev. Time   |", "255 %"),
                     Ext("| Baud Rate        |", "1.5M"),
                     Ext("| VPC Chip Rev.    |", "VPC3+C"),
                     Ext("| DP State         |", "DATA_EX"),
                     Ext("| Watchdog State   |", "WD_ON"),
                 }));
}

// Modbus-RTU with its register tables: 16 + 16 bit rows and 20 word rows under their headers.
TEST(CommsSection, ExtendedModbusRtuWithRegisterTables) {
  CommsWorld w("Rev 4e", false);
  TForm1& f = w.f1();
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(2);
  SetSpin(f.CommsModulePage().speditExtComms_ModbusRTU_Address, 247);
  f.CommsModulePage().cbExtComms_ModbusRTU_BaudRate.SetItemIndex(4);
  SetSpin(f.CommsModulePage().speditExtComms_ModbusRTU_TimeOut, 30);
  // Clearing all 17 × 3 bit cells and the 20 word cells first means only the cells set below show
  // values.
  for (int r = 0; r < 17; ++r)
    for (int c = 0; c < 3; ++c) f.CommsModulePage().strgridExtCommsConfigBits.SetCell(c, r, "");
  for (int r = 0; r < 20; ++r) f.CommsModulePage().strgridExtCommsConfigWords.SetCell(1, r, "");
  // Cell (1, 1) appears as Bit 00 under Config Bits 0, and cell (2, 16) as Bit 15 under Config
  // Bits 1. Rows 1 to 16 of columns 1 and 2 thus become the two 16-bit lists.
  f.CommsModulePage().strgridExtCommsConfigBits.SetCell(1, 1, "Bit code 005");
  f.CommsModulePage().strgridExtCommsConfigBits.SetCell(2, 16, " One('1') ");
  // Word grid row r of column 1 becomes Word r, so rows 0 and 19 are Word 00 and Word 19.
  f.CommsModulePage().strgridExtCommsConfigWords.SetCell(1, 0, "Word code 047");
  f.CommsModulePage().strgridExtCommsConfigWords.SetCell(1, 19, "Word code 255");
  // "12" becomes "00012 mSec" and "70000" becomes "04464 mSec". "-1" in a five-digit field keeps
  // 16 bits and reads 65535, and " On " is trimmed to "On".
  SetTexts({{&f.CommsModulePage().memExtCommsStatModbusRTU_SoftRev, "01A-00"},
            {&f.CommsModulePage().memExtCommsStatModbusRTU_CycleTime, "12"},
            {&f.CommsModulePage().memExtCommsStatModbusRTU_LongCycleTime, "70000"},
            {&f.CommsModulePage().memExtCommsStatModbusRTU_ListenMode, " On "},
            {&f.CommsModulePage().memExtCommsStatModbusRTU_MsgCntr, "65535"},
            {&f.CommsModulePage().memExtCommsStatModbusRTU_CRC_Cntr, "-1"}});

  // Baud item 4 is written as 38400 and the timeout of 30 as "00030 Sec".
  Lines rows = {Ext("| Comms Type       |", "Modbus-RTU  "), Ext("| Address          |", "247"),
                Ext("| Baud Rate (bps)  |", "38400"), Ext("| Time Out         |", "00030 Sec"),
                Padded(" | Config Bits 0    |                                                  |")};
  // The 20 two-digit labels serve both the bit rows, which use the first 16, and the word rows.
  const char* bit[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09",
                       "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"};
  for (int n = 0; n < 16; ++n)
    rows.push_back(
        Ext("| Bit " + std::string(bit[n]) + "           |", n == 0 ? "Bit code 005" : ""));
  rows.push_back(
      Padded(" | Config Bits 1    |                                                  |"));
  for (int n = 0; n < 16; ++n)
    rows.push_back(Ext("| Bit " + std::string(bit[n]) + "           |", n == 15 ? "One('1')" : ""));
  rows.push_back(
      Padded(" | Config Words     |                                                  |"));
  for (int n = 0; n < 20; ++n)
    rows.push_back(Ext("| Word " + std::string(bit[n]) + "          |", n == 0    ? "Word code 047"
                                                                        : n == 19 ? "Word code 255"
                                                                                  : ""));
  for (const std::string& r :
       {kStatistic, Ext("| Comms Revision   |", "01A-00"),
        Ext("| Cycle Time       |", "00012 mSec"), Ext("| Long. Cycle Time |", "04464 mSec"),
        Ext("| Listen Mode      |", "On"), Ext("| Message Counter  |", "65535"),
        Ext("| CRC Counter      |", "65535")})
    rows.push_back(r);
  const Lines got = Section();
  // Count: 5 setting rows, 54 table rows and 7 status rows make 66 rows, and 2 × 66 + 6 = 138
  // lines.
  EXPECT_EQ(got.size(), 138u);
  EXPECT_EQ(got, ExtendedTable(rows));
}

TEST(CommsSection, ExtendedCanbus) {
  CommsWorld w("Rev 4e", false);
  TForm1& f = w.f1();
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(3);
  SetSpin(f.CommsModulePage().speditExtComms_CANbus_Address, 100);
  // Baud item 1 is written as "250 kbps", structure item 1 as "KORVEL" and identifier item 0 as
  // "Standard".
  f.CommsModulePage().cbExtComms_CANbus_BaudRate.SetItemIndex(1);
  f.CommsModulePage().cbExtComms_CANbus_StructTypeSel.SetItemIndex(1);
  f.CommsModulePage().cbExtComms_CANbus_IdentType.SetItemIndex(0);
  SetSpin(f.CommsModulePage().speditExtComms_CANbus_CmdBaseAddr, 1000);
  SetSpin(f.CommsModulePage().speditExtComms_CANbus_ActBaseAddr, 2000);
  // Base addresses take five digits; 65535 fills the field.
  SetSpin(f.CommsModulePage().speditExtComms_CANbus_SetBaseAddr, 65535);
  SetTexts({{&f.CommsModulePage().mbExtCommsRev, "02B-01"},
            {&f.CommsModulePage().mbExtCyclicTime, "00123"},
            {&f.CommsModulePage().mbExtCycTimePosDev, "7"},
            {&f.CommsModulePage().mbExtCycTimeNegDev,
             "12a"},  // not a number: written as 0, the save goes on
            {&f.CommsModulePage().mbExtDummy0, "Running"}});
  const Lines got = Section();
  // Fourteen rows give 34 lines.
  EXPECT_EQ(got.size(), 34u);
  EXPECT_EQ(got, ExtendedTable({
                     Ext("| Comms Type       |", "CANbus      "),
                     Ext("| Address          |", "100"),
                     Ext("| Baud Rate        |", "250 kbps"),
                     Ext("| Structure Select |", "KORVEL"),
                     Ext("| Ident. Type      |", "Standard"),
                     Ext("| Command Address  |", "01000"),
                     Ext("| Actual Address   |", "02000"),
                     Ext("| Setting Address  |", "65535"),
                     kStatistic,
                     Ext("| Comms Revision   |", "02B-01"),
                     Ext("| Cyclic Time      |", "00123 mSec"),
                     Ext("| Pos. Dev. Time   |", "007 %"),
                     Ext("| Neg. Dev. Time   |", "000 %"),
                     Ext("| Comms Status     |", "Running"),
                 }));
  // No baud rate, structure or identifier chosen: their first words.
  for (TComboBox* cb : {&f.CommsModulePage().cbExtComms_CANbus_BaudRate,
                        &f.CommsModulePage().cbExtComms_CANbus_StructTypeSel})
    cb->SetItemIndex(-1);
  // Row k of a section sits at index 5 + 2k. The baud rate, the third row, is therefore at index 9
  // and the structure at 11.
  const Lines none = Section();
  EXPECT_EQ(none.at(9), Ext("| Baud Rate        |", "125 kbps"));
  EXPECT_EQ(none.at(11), Ext("| Structure Select |", "VUMA"));
}

// Before the relay's status record or a file has filled them, the status boxes hold "0", "00A-00"
// ("01A-00" for Modbus/TCP's software revision) and a MAC address of zeros, and are saved so.
TEST(CommsSection, StatusRowsBeforeAnyReport) {
  const std::string mac = "00:00:00:00:00:00";
  // Indexed by type item. Entry 0 is an empty placeholder, so rows[type] lines up with items 1
  // (Profibus-DP) to 6 (EtherNet/IP). Each listed row only has to appear somewhere in the section;
  // order is not checked.
  const std::vector<std::pair<std::string_view, std::string>> rows[] = {
      {},
      {{"| Comms Revision   |", "00A-00"}, {"| VPC Stack Rev.   |", "00A-00"},
       {"| Cycle Time       |", "00000 mSec"}, {"| Pos. Dev. Time   |", "000 %"},
       {"| Neg. Dev. Time   |", "000 %"}, {"| Baud Rate        |", "0"},
       {"| VPC Chip Rev.    |", "0"}, {"| DP State         |", "0"}, {"| Watchdog State   |", "0"}},
      {{"| Comms Revision   |", "00A-00"}, {"| Cycle Time       |", "00000 mSec"},
       {"| Long. Cycle Time |", "00000 mSec"}, {"| Listen Mode      |", "0"},
       {"| Message Counter  |", "00000"}, {"| CRC Counter      |", "00000"}},
      {{"| Comms Revision   |", "0"}, {"| Cyclic Time      |", "00000 mSec"},
       {"| Pos. Dev. Time   |", "000 %"}, {"| Comms Status     |", "0"}},
      {{"| MAC Address      |", mac}, {"| Comms Revision   |", "00A-00"},
       {"| PN Stack Rev.    |", "00A-00"}, {"| Cycle Time       |", "00000 mSec"},
       {"| PROFINET State   |", "0"}},
      {{"| MAC Address      |", mac}, {"| Comms Revision   |", "01A-00"},
       {"| Long. Cycle Time |", "00000 mSec"}, {"| Message Counter  |", "00000"}},
      {{"| MAC Address      |", mac}, {"| Comms Revision   |", "00A-00"},
       {"| EthIP Stack Rev. |", "00A-00"}, {"| EtherNet/IP Stat |", "0"}},
  };
  // A fresh world per type leaves the status boxes with their initial texts, and a "0" in a
  // numeric field is written zero-padded, as "00000 mSec".
  for (int type = 1; type < static_cast<int>(std::size(rows)); ++type) {
    SCOPED_TRACE(type);
    CommsWorld w("Rev 4e", false);
    w.f1().CommsModulePage().cbExtCommsSelProt.SetItemIndex(type);
    const Lines got = Section();
    for (const auto& [label, value] : rows[type])
      EXPECT_NE(std::find(got.begin(), got.end(), Ext(label, value)), got.end())
          << label << " " << value;
  }
}

TEST(CommsSection, ExtendedProfinet) {
  CommsWorld w("Rev 4e", false);
  TForm1& f = w.f1();
  // Item 4 is PROFINET. IP type item 1 is written as "Automatic (DHCP)".
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(4);
  f.CommsModulePage().comboxExtCommsPROFINET_IP_Type.SetItemIndex(1);
  f.CommsModulePage().editExtCommsPROFINET_DeviceName.SetText("plc-07.line");
  const int ip[] = {192, 168, 1, 10}, mask[] = {255, 255, 255, 0}, gw[] = {0, 0, 0, 0};
  TSpinEdit* ipEd[] = {&f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV4,
                       &f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV3,
                       &f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV2,
                       &f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV1};
  TSpinEdit* maskEd[] = {&f.CommsModulePage().speditExtCommsPROFINET_MaskAddrV4,
                         &f.CommsModulePage().speditExtCommsPROFINET_MaskAddrV3,
                         &f.CommsModulePage().speditExtCommsPROFINET_MaskAddrV2,
                         &f.CommsModulePage().speditExtCommsPROFINET_MaskAddrV1};
  TSpinEdit* gwEd[] = {&f.CommsModulePage().speditExtCommsPROFINET_GatewayV4,
                       &f.CommsModulePage().speditExtCommsPROFINET_GatewayV3,
                       &f.CommsModulePage().speditExtCommsPROFINET_GatewayV2,
                       &f.CommsModulePage().speditExtCommsPROFINET_GatewayV1};
  for (int i = 0; i < 4; ++i) {
    SetSpin(*ipEd[i], ip[i]);
    SetSpin(*maskEd[i], mask[i]);
    SetSpin(*gwEd[i], gw[i]);
  }
  // "300" in a three-digit field keeps its low 8 bits and reads "044 %", and "7" reads "007 %".
  SetTexts({{&f.CommsModulePage().memExtCommsStatPROFINET_MAC, "00:11:22:33:44:55"},
            {&f.CommsModulePage().memExtCommsStatPROFINET_CommsRev, "00A-00"},
            {&f.CommsModulePage().memExtCommsStatPROFINET_StackRev, "V3.1"},
            {&f.CommsModulePage().memExtCommsStatPROFINET_CycleTime, "00123"},
            {&f.CommsModulePage().memExtCommsStatPROFINET_CyclePosTimeDev, "7"},
            {&f.CommsModulePage().memExtCommsStatPROFINET_CycleNegTimeDev, "300"},
            {&f.CommsModulePage().memExtCommsStatPROFINET_State, "Online"}});
  const Lines got = Section();
  EXPECT_EQ(got.size(), 34u);
  EXPECT_EQ(got, ExtendedTable({
                     Ext("| Comms Type       |", "PROFINET    "),
                     Ext("| IP Assignment    |", "Automatic (DHCP)"),
                     Ext("| Device Name      |", "plc-07.line"),
                     Ext("| IP Address       |", "192.168.001.010"),
                     Ext("| IP Mask          |", "255.255.255.000"),
                     Ext("| Default Gateway  |", "000.000.000.000"),
                     kStatistic,
                     Ext("| MAC Address      |", "00:11:22:33:44:55"),
                     Ext("| Comms Revision   |", "00A-00"),
                     Ext("| PN Stack Rev.    |", "V3.1"),
                     Ext("| Cycle Time       |", "00123 mSec"),
                     Ext("| Pos. Dev. Time   |", "007 %"),
                     Ext("| Neg. Dev. Time   |", "044 %"),
                     Ext("| PROFINET State   |", "Online"),
                 }));
  // With no IP type chosen and the name emptied, rows 1 and 2 (indices 7 and 9) carry empty
  // values.
  f.CommsModulePage().comboxExtCommsPROFINET_IP_Type.SetItemIndex(-1);
  f.CommsModulePage().editExtCommsPROFINET_DeviceName.SetText("");
  const Lines none = Section();
  EXPECT_EQ(none.at(7), Ext("| IP Assignment    |", ""));
  EXPECT_EQ(none.at(9), Ext("| Device Name      |", ""));
}

// The two Ethernet types with register tables: their own rows around the same 110 table lines.
TEST(CommsSection, ExtendedModbusTcpAndEtherNetIp) {
  struct Case {
    int type;
    // Worked counts: Modbus/TCP has 7 + 55 + 6 = 68 rows, giving 142 lines, and EtherNet/IP has 6
    // + 55 + 5 = 66 rows, giving 138.
    size_t lines;
    Lines head, tail;
  };
  const Lines ip = {Ext("| IP Address       |", "010.000.000.001"),
                    Ext("| IP Mask          |", "000.000.000.000"),
                    Ext("| Default Gateway  |", "000.000.000.000")};
  // clang-format off
  const std::vector<Case> cases = {
      {5, 142,
       {Ext("| Comms Type       |", "Modbus/TCP  "), Ext("| IP Assignment    |", "Static IP"),
        Ext("| Device Name      |", "tcp"), ip[0], ip[1], ip[2], Ext("| Time Out         |", "65000 Sec")},
       {kStatistic, Ext("| MAC Address      |", "aa"), Ext("| Comms Revision   |", "01A-00"),
        Ext("| Cycle Time       |", "00009 mSec"), Ext("| Long. Cycle Time |", "00000 mSec"),
        Ext("| Message Counter  |", "00042")}},
      {6, 138,
       {Ext("| Comms Type       |", "EtherNet/IP "), Ext("| IP Assignment    |", "Static IP"),
        Ext("| Host Name        |", "eip"), ip[0], ip[1], ip[2]},
       {kStatistic, Ext("| MAC Address      |", "bb"), Ext("| Comms Revision   |", "02A-00"),
        Ext("| EthIP Stack Rev. |", "S1"), Ext("| EtherNet/IP Stat |", "Idle")}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CommsWorld w("Rev 4e", false);
    TForm1& f = w.f1();
    f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(c.type);
    // Columns 1 and 2 of rows 0 to 16 and all 20 word rows hold a letter, so each of the 52 table
    // rows shows "b" or "w".
    for (int r = 0; r < 17; ++r)
      for (int col = 1; col < 3; ++col)
        f.CommsModulePage().strgridExtCommsConfigBits.SetCell(col, r, "b");
    for (int r = 0; r < 20; ++r) f.CommsModulePage().strgridExtCommsConfigWords.SetCell(1, r, "w");
    if (c.type == 5) {
      // IP type item 0 is written as "Static IP" for both Ethernet types.
      f.CommsModulePage().comboxExtCommsModbusTCP_IP_Type.SetItemIndex(0);
      f.CommsModulePage().editExtCommsModbusTCP_DeviceName.SetText("tcp");
      SetSpin(f.CommsModulePage().speditExtCommsModbusTCP_IP_AddrV4, 10);
      SetSpin(f.CommsModulePage().speditExtCommsModbusTCP_IP_AddrV1, 1);
      // A timeout of 65000 is written as "65000 Sec".
      SetSpin(f.CommsModulePage().speditExtCommsModbusTCP_Timeout, 65000);
      // The MAC text "aa" is written as it stands. Cycle "9" becomes "00009 mSec", the emptied
      // long cycle becomes "00000 mSec", and 42 becomes "00042".
      SetTexts({{&f.CommsModulePage().memExtCommsStatModbusTCP_MAC, "aa"},
                {&f.CommsModulePage().memExtCommsStatModbusTCP_SoftRev, "01A-00"},
                {&f.CommsModulePage().memExtCommsStatModbusTCP_CycleTime, "9"},
                {&f.CommsModulePage().memExtCommsStatModbusTCP_LongCycleTime,
                 ""},  // emptied: written as 0
                {&f.CommsModulePage().memExtCommsStatModbusTCP_MsgCntr, "42"}});
    } else {
      f.CommsModulePage().comboxExtCommsEtherNetIP_IP_Type.SetItemIndex(0);
      f.CommsModulePage().editExtCommsEtherNetIP_DeviceName.SetText("eip");
      SetSpin(f.CommsModulePage().speditExtCommsEtherNetIP_IP_AddrV4, 10);
      SetSpin(f.CommsModulePage().speditExtCommsEtherNetIP_IP_AddrV1, 1);
      SetTexts({{&f.CommsModulePage().memExtCommsStatsEtherNetIP_MAC, "bb"},
                {&f.CommsModulePage().memExtCommsStatsEtherNetIP_SoftRev, "02A-00"},
                {&f.CommsModulePage().memExtCommsStatsEtherNetIP_StackRev, "S1"},
                {&f.CommsModulePage().memExtCommsStatsEtherNetIP_State, "Idle"}});
    }
    Lines rows = c.head;
    rows.push_back(
        Padded(" | Config Bits 0    |                                                  |"));
    // Labels below 10 get a leading zero, as in "Bit 05" and "Word 09".
    for (int n = 0; n < 16; ++n)
      rows.push_back(Ext(n < 10 ? "| Bit 0" + std::to_string(n) + "           |"
                                : "| Bit " + std::to_string(n) + "           |",
                         "b"));
    rows.push_back(
        Padded(" | Config Bits 1    |                                                  |"));
    for (int n = 0; n < 16; ++n)
      rows.push_back(Ext(n < 10 ? "| Bit 0" + std::to_string(n) + "           |"
                                : "| Bit " + std::to_string(n) + "           |",
                         "b"));
    rows.push_back(
        Padded(" | Config Words     |                                                  |"));
    for (int n = 0; n < 20; ++n)
      rows.push_back(Ext(n < 10 ? "| Word 0" + std::to_string(n) + "          |"
                                : "| Word " + std::to_string(n) + "          |",
                         "w"));
    rows.insert(rows.end(), c.tail.begin(), c.tail.end());
    const Lines got = Section();
    EXPECT_EQ(got.size(), c.lines);
    EXPECT_EQ(got, ExtendedTable(rows));
  }
}

// The short layout from the comms record's bytes B0 to B9 (rows 1 to 10 of the send column).
TEST(CommsSection, ShortLayoutFromTheRecordBytes) {
  struct Case {
    const char* name;
    // SetSent(b) sends byte Bb. B0 is the address and B1 the protocol: 0 None, 1 Profibus-DP, 2
    // Modbus-RTU, 3 CANbus.
    std::vector<int> bytes;  // B0 ..
    // Worked numbers: B1 = 130 = 128 + 2 reads as Modbus-RTU. The addresses 254 and 200 show as
    // 126 and 072, their low seven bits. CANbus addresses are two bytes with the low byte first:
    // B6 = 1 and B7 = 2 give 1 + 2 × 256 = 513. A Modbus baud byte of 0 reads 02400 and 4 reads
    // 38400, while an unnamed 7 stays "007".
    Lines rows;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"none", {0, 0}, {Short("| Comms Type       |", "None        ")}},
      // A byte no word names is written as the number it is: the file carries what a write sends.
      {"protocol 4, written as its number", {5, 4}, {Short("| Comms Type       |", "004")}},
      // Bit 7 is the relay's flag that it could not load its comms settings: the protocol and its
      // rows are the other seven bits'.
      {"protocol byte with bit 7", {5, 130},
       {Short("| Comms Type       |", "Modbus-RTU  "), Short("| Address          |", "005"),
        Short("| Baud Rate (bps)  |", "02400"), Short("| Time Out         |", "000")}},
      {"profibus", {254, 1},
       {Short("| Comms Type       |", "Profibus-DP "), Short("| Address          |", "126"),
        Short("| GSD File         |", "ZYVOF877")}},
      {"profibus, bit 7 clear", {17, 1},
       {Short("| Comms Type       |", "Profibus-DP "), Short("| Address          |", "017"),
        Short("| GSD File         |", "ZYVOF880")}},
      {"modbus", {247, 2, 7, 200},
       {Short("| Comms Type       |", "Modbus-RTU  "), Short("| Address          |", "247"),
        Short("| Baud Rate (bps)  |", "007"), Short("| Time Out         |", "200")}},
      {"modbus 38400", {1, 2, 4, 0},
       {Short("| Comms Type       |", "Modbus-RTU  "), Short("| Address          |", "001"),
        Short("| Baud Rate (bps)  |", "38400"), Short("| Time Out         |", "000")}},
      {"canbus", {200, 3, 0, 1, 255, 255, 1, 2, 0, 0},
       {Short("| Comms Type       |", "CANbus      "), Short("| Address          |", "072"),
        Short("| Baud Rate        |", "125 kbps"), Short("| Structure Select |", "KORVEL"),
        Short("| Ident. Type      |", "Extended"), Short("| Command Address  |", "65535"),
        Short("| Actual Address   |", "00513"), Short("| Setting Address  |", "00000")}},
      {"canbus 500, ident 2", {5, 3, 2, 2, 0, 0, 0, 0, 0, 1},
       {Short("| Comms Type       |", "CANbus      "), Short("| Address          |", "005"),
        Short("| Baud Rate        |", "500 kbps"), Short("| Structure Select |", "VUMA"),
        Short("| Ident. Type      |", "002"), Short("| Command Address  |", "00000"),
        Short("| Actual Address   |", "00000"), Short("| Setting Address  |", "00256")}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommsWorld w("Rev 4d", false);
    // Bytes beyond a case's list are sent as 0, and every byte goes out as a three-digit number.
    for (int b = 0; b < 10; ++b)
      w.SetSent(b,
                wire::PadNum(
                    b < static_cast<int>(c.bytes.size()) ? c.bytes[static_cast<size_t>(b)] : 0, 3));
    EXPECT_EQ(Section(), ShortTable(c.rows));
  }
  // The section's lengths: 8, 12, 14 and 22 lines.
  CommsWorld w("Rev 4d", false);
  // Only B1 changes here, and the other bytes keep this fresh world's initial values. The counts
  // follow 2 × rows + 6 for 1, 3, 4 and 8 rows.
  const std::pair<int, size_t> lengths[] = {{0, 8}, {1, 12}, {2, 14}, {3, 22}};
  for (auto [protocol, count] : lengths) {
    w.SetSent(1, wire::PadNum(protocol, 3));
    EXPECT_EQ(Section().size(), count) << protocol;
  }
}

// A status box holding no whole number is written as 0 in its field's width.
TEST(CommsSection, StatusNumbers) {
  using report::StatusNumber;
  // A field of three digits keeps the low 8 bits and one of five keeps the low 16: 70000 gives
  // 04464, 300 gives 044 and -1 gives 255. Surrounding blanks and a leading plus are accepted.
  // Inner blanks, letters, a lone minus or empty text give zeros.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"123", 5, "00123"}, {"70000", 5, "04464"}, {"-1", 3, "255"},    {"300", 3, "044"},
      {"", 5, "00000"},    {"12a", 3, "000"},     {"1 2", 5, "00000"}, {"-", 3, "000"},
      {" 7 ", 3, "007"},   {"+5", 5, "00005"},
  };
  for (auto [text, digits, expected] : cases)
    EXPECT_EQ(StatusNumber(text, digits), expected) << text;
}
