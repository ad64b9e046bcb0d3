/*
 * Writes the comms module section of the settings report in one of two layouts and exposes the row
 * tables behind it. When the report revision is extended, the module type selected on the comms
 * module page picks one CommsRow table, and each row's value is read from its editor on that page.
 * Otherwise the short layout decodes bytes of the comms record from the variable table through the
 * ShortRow tables. A Table object writes each row and heading, with a separator line between them.
 * The same row tables list the data-block cells of every module type, and a compile-time check
 * requires each type's type byte, cells and spare bytes to cover the block exactly once.
 */
#include "report/CommsSection.h"

#include <cstdio>
#include <vector>

#include "pages/MainFrame.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/SysUtils.h"
#include "report/ReportLine.h"
#include "report/SettingsReport.h"
#include "vartable/UnitVarTable.h"

namespace report {

namespace {

// Indexed by the combo box's item index when the extended layout writes a choice, and by the
// decoded record byte in the short layout. Word falls back to the first word for an index outside
// the list.
constexpr std::array<std::string_view, 3> kCanBaudWords = {"125 kbps", "250 kbps", "500 kbps"};
// The words written for the CANbus structure selection; in the short layout bit 7 of the record
// byte picks one of these two.
constexpr std::array<std::string_view, 2> kStructureWords = {"VUMA", "KORVEL"};
// Used by both layouts: the extended layout indexes them by item, the short layout by the whole
// record byte.
constexpr std::array<std::string_view, 2> kIdentWords = {"Standard", "Extended"};
// Chosen by bit 7 of the Profibus address byte in the short layout, so that one record byte holds
// both the address and the GSD choice.
constexpr std::array<std::string_view, 2> kGsdWords = {"ZYVOF880", "ZYVOF877"};
// Each word is five characters, zero-padded. Both Modbus baud rows use default index 3, which is
// "19200", the value their messages name.
constexpr std::array<std::string_view, 6> kModbusBaudWords = {"02400", "04800", "09600",
                                                              "19200", "38400", "57600"};

// Messages the extended and the short layout share.
constexpr const char* kProfibusAddressBad =
    "Profibus address out of range %0:s setting value changed to 126.";
// Each "Bad" message takes the text found through its %0:s placeholder. Each "Missing" message has
// no placeholder; it only names the value the setting falls back to.
constexpr const char* kProfibusAddressMissing =
    "Profibus address not found. Setting value changed to 126.";
// Both the Modbus RTU address spin and the short Modbus address row use this message and its
// default of 1.
constexpr const char* kModbusAddressBad =
    "Modbus address out of range %0:s setting value changed to 1.";
constexpr const char* kModbusAddressMissing =
    "Modbus address not found. Setting value changed to 1.";
// Shared by the extended baud combo row and the short Choice row, whose default item 3 is the
// 19200 the message names.
constexpr const char* kModbusBaudBad =
    "Modbus baud rate out of range %0:s setting value changed to 19200.";
constexpr const char* kModbusBaudMissing =
    "Modbus baud rate not found. Setting value changed to 19200.";
// Modbus RTU and Modbus/TCP both use this pair for their time out rows, each with default 0.
constexpr const char* kTimeOutBad =
    "Modbus time out out of range %0:s setting value changed to 000.";
constexpr const char* kTimeOutMissing = "Modbus time out not found. Setting value changed to 000.";
// The extended layout uses it on a CanSpin row, the short layout on a Low7 row taken from the
// record's first byte.
constexpr const char* kCanAddressBad =
    "CANbus address out of range %0:s setting value changed to 000.";
constexpr const char* kCanAddressMissing =
    "CANbus address not found. Setting value changed to 000.";
// The message says 125 because item 0 of kCanBaudWords is "125 kbps", and 0 is the short row's
// default.
constexpr const char* kCanBaudBad =
    "CANbus baudrate out of range %0:s setting value changed to 125.";
constexpr const char* kCanBaudMissing = "CANbus baudrate not found. Setting value changed to 125.";
// Its default VUMA is word 0 of kStructureWords.
constexpr const char* kStructureBad =
    "CANbus structure type out of range %0:s setting value changed to VUMA.";
constexpr const char* kStructureMissing =
    "CANbus structure type not found. Setting value changed to VUMA.";
// Its default Standard is word 0 of kIdentWords.
constexpr const char* kIdentBad =
    "CANbus identifier type out of range %0:s setting value changed to Standard.";
constexpr const char* kIdentMissing =
    "CANbus identifier type not found. Setting value changed to Standard.";
// In the short layout this row is a Pair, so its value is a 16-bit number written as five digits,
// which is why the message shows 00000.
constexpr const char* kCommandBad =
    "CANbus command base address out of range %0:s setting value changed to 00000.";
constexpr const char* kCommandMissing =
    "CANbus command base address not found. Setting value changed to 00000.";
// The same Pair form as the command address, starting two bytes later in the record.
constexpr const char* kActualBad =
    "CANbus actual base address out of range %0:s setting value changed to 00000.";
constexpr const char* kActualMissing =
    "CANbus actual base address not found. Setting value changed to 00000.";
// The last Pair row; together with the command and actual addresses it covers record bytes 4 to 9.
constexpr const char* kSettingBad =
    "CANbus setting base address out of range %0:s setting value changed to 00000.";
constexpr const char* kSettingMissing =
    "CANbus setting base address not found. Setting value changed to 00000.";

// ---- Row builders ----

constexpr CommsRow Type() { return {kTypeLabel, Show::Type}; }
// The heading text becomes the whole line between separators; Table::Heading writes it with no
// value and no closing bar.
constexpr CommsRow Heading(std::string_view line) { return {line, Show::Heading}; }
// Written as the control's raw text, untrimmed, through TextOf.
constexpr CommsRow Status(std::string_view label, ControlOf c) { return {label, Show::Text, c}; }
// Like Status, but leading and trailing blanks are removed before the text is placed in the value
// column.
constexpr CommsRow TrimmedStatus(std::string_view label, ControlOf c) {
  return {label, Show::Trimmed, c};
}
// A status box the section writes as a number; the reader takes digits only, logging `bad`.
constexpr CommsRow Number(std::string_view label, ControlOf c, int digits, std::string_view unit,
                          const char* bad) {
  // Leaves byte at CommsRow's default. EachCellOfType skips a row whose byte is negative, so
  // whether a Number row claims a block cell depends on that default.
  return {.label = label,
          .show = Show::Number,
          .control = c,
          .digits = digits,
          .unit = unit,
          .bad = bad};
}
// A spin edit the row sets without a handler, its value at `byte` of the data block: a byte (3
// digits) or a word (5).
constexpr CommsRow Spin(std::string_view label, int byte, ControlOf c, int digits,
                        std::string_view unit, int def, const char* bad, const char* missing) {
  // The digits also decide where the unit goes: Table::Row places it one blank after a value of
  // that width.
  return {.label = label,
          .show = Show::Spin,
          .control = c,
          .byte = byte,
          .digits = digits,
          .unit = unit,
          .defaultValue = def,
          .bad = bad,
          .missing = missing};
}
// A CANbus parameter: the page's editor, which an extended relay's comms record is written from.
constexpr CommsRow CanSpin(std::string_view label, ControlOf c, int digits, const char* bad,
                           const char* missing) {
  // Sets no byte, so this row adds no cell of its own to the data block; the CANbus entry of
  // kSpareBytes accordingly names bytes 1 to 85 as spare.
  return {.label = label,
          .show = Show::Spin,
          .control = c,
          .digits = digits,
          .bad = bad,
          .missing = missing,
          .narrow = true};
}
// Written as the word at the combo box's item index, unless the box shows a number it has no item
// for. In that case the number is written with three digits.
constexpr CommsRow CanChoice(std::string_view label, ControlOf c,
                             std::span<const std::string_view> words, const char* bad,
                             const char* missing) {
  // Like CanSpin, this row takes no byte in the block.
  return {.label = label,
          .show = Show::Choice,
          .control = c,
          .words = words,
          .bad = bad,
          .missing = missing,
          .narrow = true};
}
// Written as the trimmed text of the selected item. The result is empty when nothing is selected
// and the box text is not a number.
constexpr CommsRow IpType(int byte, ControlOf c) {
  // Each Ethernet type places this row at byte 1 of its block.
  return {.label = "| IP Assignment    |",
          .show = Show::ItemText,
          .control = c,
          .byte = byte,
          .bad = "IP assignment not in selection table.",
          .missing = "Could not find IP assignment."};
}
// Has only a missing message, since any text is a valid name; the value written is the edit's text
// as it stands.
constexpr CommsRow Name(std::string_view label, int byte, ControlOf c) {
  // The name starts at byte 14, after the three four-byte addresses at bytes 2, 6 and 10.
  return {.label = label,
          .show = Show::Name,
          .control = c,
          .byte = byte,
          .missing = "Could not find device name."};
}
// The four editors hold the address's four parts in written order: v4 at byte, then v3, v2 and v1
// at the next three bytes, as EachCellOfType lists them.
constexpr CommsRow Address(std::string_view label, int byte, ControlOf v4, ControlOf v3,
                           ControlOf v2, ControlOf v1, const char* bad, const char* missing) {
  // The first editor goes in control and the other three in rest, so that Dotted and
  // EachCellOfType walk them in the same order.
  return {.label = label,
          .show = Show::Address,
          .control = v4,
          .byte = byte,
          .bad = bad,
          .missing = missing,
          .rest = {v3, v2, v1}};
}
// A marker row with no label. When writing it expands into the three register tables, and when
// listing cells into their block cells.
constexpr CommsRow Registers() { return {{}, Show::Registers}; }

// Joined to a name by literal concatenation: "CANbus cycle time" NOT_A_NUMBER gives "CANbus cycle
// time %0:s not a number, status value not changed."
#define NOT_A_NUMBER " %0:s not a number, status value not changed."

// The cycle time and its two deviations, as the fieldbus types with a cycle report them.
#define CYCLE_ROWS(CYCLE_LABEL, CYCLE, POS, NEG, NAME)                                \
  Number(CYCLE_LABEL, Field<&TCommsModulePage::CYCLE>, kWordDigits, "mSec",           \
         NAME " cycle time" NOT_A_NUMBER),                                            \
      Number("| Pos. Dev. Time   |", Field<&TCommsModulePage::POS>, kByteDigits, "%", \
             NAME " positive deviation time" NOT_A_NUMBER),                           \
      Number("| Neg. Dev. Time   |", Field<&TCommsModulePage::NEG>, kByteDigits, "%", \
             NAME " negative deviation time" NOT_A_NUMBER)

// The IP settings every Ethernet type starts with, after its type row.
#define IP_ROWS(X, NAME_LABEL)                                                                  \
  IpType(1, Field<&TCommsModulePage::comboxExtComms##X##_IP_Type>),                                \
      Name(NAME_LABEL, 14, Field<&TCommsModulePage::editExtComms##X##_DeviceName>),                 \
      Address("| IP Address       |", 2, Field<&TCommsModulePage::speditExtComms##X##_IP_AddrV4>,  \
              Field<&TCommsModulePage::speditExtComms##X##_IP_AddrV3>,                          \
              Field<&TCommsModulePage::speditExtComms##X##_IP_AddrV2>,                          \
              Field<&TCommsModulePage::speditExtComms##X##_IP_AddrV1>,                          \
              "IP address could not be retrieved.", "Could not find IP address."),              \
      Address("| IP Mask          |", 6, Field<&TCommsModulePage::speditExtComms##X##_MaskAddrV4>, \
              Field<&TCommsModulePage::speditExtComms##X##_MaskAddrV3>,                         \
              Field<&TCommsModulePage::speditExtComms##X##_MaskAddrV2>,                         \
              Field<&TCommsModulePage::speditExtComms##X##_MaskAddrV1>,                         \
              "Mask address could not be retrieved.", "Could not find mask address."),          \
      Address("| Default Gateway  |", 10, Field<&TCommsModulePage::speditExtComms##X##_GatewayV4>,  \
              Field<&TCommsModulePage::speditExtComms##X##_GatewayV3>,                          \
              Field<&TCommsModulePage::speditExtComms##X##_GatewayV2>,                          \
              Field<&TCommsModulePage::speditExtComms##X##_GatewayV1>,                          \
              "Gateway address could not be retrieved.", "Could not find gateway address.")

// Type 0 writes only its type row, and kSpareBytes names all its bytes from 1 to 85 as spare.
constexpr CommsRow kNoneRows[] = {Type()};

// clang-format off
constexpr CommsRow kProfibusRows[] = {
    Type(),
    Spin("| Address          |", 1, Field<&TCommsModulePage::speditCommsExt_ProfiDP_Address>, kByteDigits, {}, 126, kProfibusAddressBad,
         kProfibusAddressMissing),
    Heading(kStatisticHeader),
    Status("| Comms Revision   |", Field<&TCommsModulePage::mbExtProfiDPCommsModStat_7>),
    Status("| VPC Stack Rev.   |", Field<&TCommsModulePage::mbExtProfiDPCommsModStat_6>),
    CYCLE_ROWS("| Cycle Time       |", mbExtProfiDPCyclicTime, mbExtProfiDPCycTimePosDev, mbExtProfiDPCycTimeNegDev,
               "Profibus"),
    TrimmedStatus("| Baud Rate        |", Field<&TCommsModulePage::mbExtProfiDPCommsModStat_0>),
    TrimmedStatus("| VPC Chip Rev.    |", Field<&TCommsModulePage::mbExtProfiDPCommsModStat_1>),
    TrimmedStatus("| DP State         |", Field<&TCommsModulePage::mbExtProfiDPCommsModStat_2>),
    TrimmedStatus("| Watchdog State   |", Field<&TCommsModulePage::mbExtProfiDPCommsModStat_3>),
};
// clang-format on

// clang-format off
constexpr CommsRow kModbusRtuRows[] = {
    Type(),
    Spin("| Address          |", 1, Field<&TCommsModulePage::speditExtComms_ModbusRTU_Address>, kByteDigits, {}, 1, kModbusAddressBad,
         kModbusAddressMissing),
    {.label = "| Baud Rate (bps)  |", .show = Show::ItemText, .control = Field<&TCommsModulePage::cbExtComms_ModbusRTU_BaudRate>,
     .byte = 2, .defaultValue = 3, .bad = kModbusBaudBad, .missing = kModbusBaudMissing},
    Spin("| Time Out         |", 3, Field<&TCommsModulePage::speditExtComms_ModbusRTU_TimeOut>, kWordDigits, "Sec", 0, kTimeOutBad,
         kTimeOutMissing),
    Registers(),
    Heading(kStatisticHeader),
    Status("| Comms Revision   |", Field<&TCommsModulePage::memExtCommsStatModbusRTU_SoftRev>),
    Number("| Cycle Time       |", Field<&TCommsModulePage::memExtCommsStatModbusRTU_CycleTime>, kWordDigits, "mSec",
           "Modbus cycle time" NOT_A_NUMBER),
    Number("| Long. Cycle Time |", Field<&TCommsModulePage::memExtCommsStatModbusRTU_LongCycleTime>, kWordDigits, "mSec",
           "Modbus longest cycle time" NOT_A_NUMBER),
    TrimmedStatus("| Listen Mode      |", Field<&TCommsModulePage::memExtCommsStatModbusRTU_ListenMode>),
    Number("| Message Counter  |", Field<&TCommsModulePage::memExtCommsStatModbusRTU_MsgCntr>, kWordDigits, {},
           "Modbus message counter" NOT_A_NUMBER),
    Number("| CRC Counter      |", Field<&TCommsModulePage::memExtCommsStatModbusRTU_CRC_Cntr>, kWordDigits, {},
           "Modbus CRC counter" NOT_A_NUMBER),
};
// clang-format on

// clang-format off
constexpr CommsRow kCanbusRows[] = {
    Type(),
    CanSpin("| Address          |", Field<&TCommsModulePage::speditExtComms_CANbus_Address>, kByteDigits, kCanAddressBad, kCanAddressMissing),
    CanChoice("| Baud Rate        |", Field<&TCommsModulePage::cbExtComms_CANbus_BaudRate>, kCanBaudWords, kCanBaudBad, kCanBaudMissing),
    CanChoice("| Structure Select |", Field<&TCommsModulePage::cbExtComms_CANbus_StructTypeSel>, kStructureWords, kStructureBad,
              kStructureMissing),
    CanChoice("| Ident. Type      |", Field<&TCommsModulePage::cbExtComms_CANbus_IdentType>, kIdentWords, kIdentBad, kIdentMissing),
    CanSpin("| Command Address  |", Field<&TCommsModulePage::speditExtComms_CANbus_CmdBaseAddr>, kWordDigits, kCommandBad, kCommandMissing),
    CanSpin("| Actual Address   |", Field<&TCommsModulePage::speditExtComms_CANbus_ActBaseAddr>, kWordDigits, kActualBad, kActualMissing),
    CanSpin("| Setting Address  |", Field<&TCommsModulePage::speditExtComms_CANbus_SetBaseAddr>, kWordDigits, kSettingBad, kSettingMissing),
    Heading(kStatisticHeader),
    Status("| Comms Revision   |", Field<&TCommsModulePage::mbExtCommsRev>),
    CYCLE_ROWS("| Cyclic Time      |", mbExtCyclicTime, mbExtCycTimePosDev, mbExtCycTimeNegDev, "CANbus"),
    Status("| Comms Status     |", Field<&TCommsModulePage::mbExtDummy0>),
};
// clang-format on

// clang-format off
constexpr CommsRow kProfinetRows[] = {
    Type(),
    IP_ROWS(PROFINET, "| Device Name      |"),
    Heading(kStatisticHeader),
    Status("| MAC Address      |", Field<&TCommsModulePage::memExtCommsStatPROFINET_MAC>),
    Status("| Comms Revision   |", Field<&TCommsModulePage::memExtCommsStatPROFINET_CommsRev>),
    Status("| PN Stack Rev.    |", Field<&TCommsModulePage::memExtCommsStatPROFINET_StackRev>),
    CYCLE_ROWS("| Cycle Time       |", memExtCommsStatPROFINET_CycleTime, memExtCommsStatPROFINET_CyclePosTimeDev,
               memExtCommsStatPROFINET_CycleNegTimeDev, "PROFINET"),
    Status("| PROFINET State   |", Field<&TCommsModulePage::memExtCommsStatPROFINET_State>),
};
// clang-format on

// clang-format off
constexpr CommsRow kModbusTcpRows[] = {
    Type(),
    IP_ROWS(ModbusTCP, "| Device Name      |"),
    Spin("| Time Out         |", 30, Field<&TCommsModulePage::speditExtCommsModbusTCP_Timeout>, kWordDigits, "Sec", 0, kTimeOutBad,
         kTimeOutMissing),
    Registers(),
    Heading(kStatisticHeader),
    Status("| MAC Address      |", Field<&TCommsModulePage::memExtCommsStatModbusTCP_MAC>),
    Status("| Comms Revision   |", Field<&TCommsModulePage::memExtCommsStatModbusTCP_SoftRev>),
    Number("| Cycle Time       |", Field<&TCommsModulePage::memExtCommsStatModbusTCP_CycleTime>, kWordDigits, "mSec",
           "Modbus/TCP cycle time" NOT_A_NUMBER),
    Number("| Long. Cycle Time |", Field<&TCommsModulePage::memExtCommsStatModbusTCP_LongCycleTime>, kWordDigits, "mSec",
           "Modbus/TCP longest cycle time" NOT_A_NUMBER),
    Number("| Message Counter  |", Field<&TCommsModulePage::memExtCommsStatModbusTCP_MsgCntr>, kWordDigits, {},
           "Modbus/TCP message counter" NOT_A_NUMBER),
};
// clang-format on

// clang-format off
constexpr CommsRow kEtherNetIpRows[] = {
    Type(),
    IP_ROWS(EtherNetIP, "| Host Name        |"),
    Registers(),
    Heading(kStatisticHeader),
    Status("| MAC Address      |", Field<&TCommsModulePage::memExtCommsStatsEtherNetIP_MAC>),
    Status("| Comms Revision   |", Field<&TCommsModulePage::memExtCommsStatsEtherNetIP_SoftRev>),
    Status("| EthIP Stack Rev. |", Field<&TCommsModulePage::memExtCommsStatsEtherNetIP_StackRev>),
    Status("| EtherNet/IP Stat |", Field<&TCommsModulePage::memExtCommsStatsEtherNetIP_State>),
};
// clang-format on

constexpr std::span<const CommsRow> kExtendedRows[] = {
    kNoneRows, kProfibusRows, kModbusRtuRows, kCanbusRows, kProfinetRows, kModbusTcpRows, kEtherNetIpRows};
// The module type number indexes both arrays: the type text and its row table must stay in the
// same order as the selector's items.
static_assert(std::size(kExtendedRows) == kTypeTexts.size());

// clang-format off
constexpr RegisterTable kRegisterTables[] = {
    {kBits0Header, "| Bit %0:0.2d           |", wire::BlockKind::Bits0, 34, 1, 1, "Could not find configuration bits 0.",
     "Could not find configuration bits 0, bit %0:0.2d."},
    {kBits1Header, "| Bit %0:0.2d           |", wire::BlockKind::Bits1, 50, 2, 1, "Could not find configuration bits 1.",
     "Could not find configuration bits 1, bit %0:0.2d."},
    {kWordsHeader, "| Word %0:0.2d          |", wire::BlockKind::Words, 66, 1, 0, "Could not find configuration words.",
     "Could not find configuration words, word %0:0.2d."},
};
// clang-format on

// The bytes of the data block a module type keeps no value in (byte 0, the type, is every
// type's): a write sends the relay's own back as they came. The CANbus parameters are in the
// comms record, not the block.
struct SpareBytes {
  // Matched to a type by comparing span data pointers in TilesBlock, not by position in this
  // array.
  std::span<const CommsRow> rows;  // the module type's
  // Both bounds are inclusive: TilesBlock covers last - first + 1 bytes.
  int first, last;
};
// For example, Modbus RTU's address is at byte 1, its baud at 2 and its time out from 3; its first
// register table starts at 34. For the tiling check to hold, the time out takes bytes 3 and 4 and
// the spare run is 5 to 33.
constexpr SpareBytes kSpareBytes[] = {
    {kNoneRows, 1, 85},      {kProfibusRows, 2, 85},    {kModbusRtuRows, 5, 33},
    {kCanbusRows, 1, 85},    {kProfinetRows, 30, 85},   {kModbusTcpRows, 32, 33},
    {kEtherNetIpRows, 30, 33},
};

// Each cell a module type's rows keep a value in, in the order of its rows: a value's byte, kind
// and editor, an address a byte for each of its four editors, the register tables their own.
template <class Take>
constexpr void EachCellOfType(int type, Take&& take) {
  // The order of emitted cells follows the order of rows, so BlockCells lists each type's cells as
  // its rows read.
  for (const CommsRow& r : kExtendedRows[type]) {
    // Registers rows are checked before the byte test, so their tables are listed even though the
    // row itself names no byte.
    if (r.show == Show::Registers)
      for (const RegisterTable& t : kRegisterTables) take(BlockCell{type, t.byte, t.kind, nullptr});
    // Rows without a place in the block, such as headings and statistics, stop here.
    if (r.byte < 0) continue;
    // Only the first editor of an Address row is emitted here; the loop below adds the other
    // three.
    take(BlockCell{type, r.byte, BlockKindOf(r), r.control});
    // The other parts take the following bytes: an address at byte 2 fills bytes 2, 3, 4 and 5,
    // each as a Spin cell.
    if (r.show == Show::Address)
      for (int i = 0; i < static_cast<int>(r.rest.size()); ++i)
        take(BlockCell{type, r.byte + 1 + i, wire::BlockKind::Spin, r.rest[i]});
  }
}

// The type's byte, its cells and its spare bytes cover each byte of the block once.
constexpr bool TilesBlock(int type) {
  // Counts how often each block byte is claimed; a count other than one means an overlap or a gap.
  std::array<int, wire::kBlockBytes> uses{};
  // Cleared when any cell or spare run reaches outside the block. Such a byte cannot be counted,
  // so it would otherwise go unnoticed.
  bool inside = true;
  // Marks count bytes starting at first, checking each against the block's size.
  auto cover = [&](int first, int count) {
    for (int b = first; b < first + count; ++b)
      if (b >= 0 && b < wire::kBlockBytes)
        ++uses[static_cast<size_t>(b)];
      else
        inside = false;
  };
  // Byte 0 holds the module type for every type, so it is claimed before any cell.
  cover(0, 1);
  // A cell's width comes from its kind, so a word cell claims two bytes while a byte cell claims
  // one.
  EachCellOfType(type, [&](const BlockCell& c) { cover(c.FirstByte, wire::BlockCellWidth(c.Kind)); });
  // Only the spare run whose rows span is this type's own table is added.
  for (const SpareBytes& spare : kSpareBytes)
    if (spare.rows.data() == kExtendedRows[type].data()) cover(spare.first, spare.last - spare.first + 1);
  // Every byte must be used exactly once; unused and double-used bytes both fail.
  for (int n : uses)
    if (n != 1) return false;
  // Passing requires both the counts and every byte staying within the block.
  return inside;
}

// Runs TilesBlock over each type at compile time, so an edit to a row table or to kSpareBytes that
// breaks the tiling stops the build.
constexpr bool EveryTypeTilesBlock() {
  for (int type = 0; type < static_cast<int>(std::size(kExtendedRows)); ++type)
    if (!TilesBlock(type)) return false;
  return true;
}
static_assert(EveryTypeTilesBlock(),
              "a module type's cells overlap, or leave a byte of the data block no spare names");

// clang-format off
const ShortRow kShortProfibus[] = {
    {"| Address          |", ShortShow::Low7, 0, {}, Field<&TStatisticsPage::seCommsAddr>, 126,
     kProfibusAddressBad, kProfibusAddressMissing},
    {"| GSD File         |", ShortShow::Bit7, 0, kGsdWords, Field<&TStatisticsPage::cbProfiDPGSD>, 0,
     "Profibus GSD out of range %0:s setting value changed to ZYVOF880.",
     "Profibus GSD not found. Setting value changed to ZYVOF880."},
};
// clang-format on
// clang-format off
const ShortRow kShortModbus[] = {
    {"| Address          |", ShortShow::Byte, 0, {}, Field<&TStatisticsPage::seCommsAddr>, 1,
     kModbusAddressBad, kModbusAddressMissing},
    {"| Baud Rate (bps)  |", ShortShow::Choice, 2, kModbusBaudWords, Field<&TStatisticsPage::cbModbusBaudRate>, 3, kModbusBaudBad, kModbusBaudMissing},
    {"| Time Out         |", ShortShow::Byte, 3, {}, Field<&TStatisticsPage::seModbusTimeOut>, 0,
     kTimeOutBad, kTimeOutMissing},
};
// clang-format on
// clang-format off
const ShortRow kShortCanbus[] = {
    {"| Address          |", ShortShow::Low7, 0, {}, Field<&TStatisticsPage::seCommsAddr>, 0,
     kCanAddressBad, kCanAddressMissing},
    {"| Baud Rate        |", ShortShow::Choice, 2, kCanBaudWords, Field<&TStatisticsPage::cbBaudRate>, 0,
     kCanBaudBad, kCanBaudMissing},
    {"| Structure Select |", ShortShow::Bit7, 0, kStructureWords, Field<&TStatisticsPage::cbCommsStrucSel>, 0, kStructureBad, kStructureMissing},
    {"| Ident. Type      |", ShortShow::Choice, 3, kIdentWords, Field<&TStatisticsPage::cbCommsIdentifierType>, 0, kIdentBad, kIdentMissing},
    {"| Command Address  |", ShortShow::Pair, 4, {}, Field<&TStatisticsPage::seCommsCommandBaseAddr>, 0, kCommandBad, kCommandMissing},
    {"| Actual Address   |", ShortShow::Pair, 6, {}, Field<&TStatisticsPage::seCommsActualBaseAddr>, 0, kActualBad, kActualMissing},
    {"| Setting Address  |", ShortShow::Pair, 8, {}, Field<&TStatisticsPage::seCommsSettingBaseAddr>, 0, kSettingBad, kSettingMissing},
};
// clang-format on

#undef IP_ROWS
#undef CYCLE_ROWS
#undef NOT_A_NUMBER

// ---- Writing ----

constexpr int kExtendedWidth = 71, kShortWidth = 46;
// Its length matches kExtendedWidth, so the dashed frame lines are as wide as the head.
constexpr std::string_view kExtendedHead =
    "| Comms Parameter  |                                                  |";
constexpr std::string_view kExtendedSeparator =
    "|------------------|--------------------------------------------------|";
// The short layout's head, as wide as kShortWidth; its value column is narrower than the extended
// one.
constexpr std::string_view kShortHead = "| Comms Parameter  |                         |";
constexpr std::string_view kShortSeparator = "|------------------|-------------------------|";

// The low 8 bits (3 digits) or 16 bits (5 digits) of a number, zero-padded.
std::string Digits(long long v, int digits) {
  // Large enough for any masked value, which has at most five digits plus the terminator.
  char buf[32];
  // The mask keeps a negative or oversized value within the width: 300 with three digits becomes
  // 300 & 0xFF = 44, giving "044", and -1 with five digits gives "65535".
  std::snprintf(buf, sizeof buf, "%0*lld", digits, v & (digits == kByteDigits ? 0xFF : 0xFFFF));
  return buf;
}

// Edits are tried before combo boxes, and any other control yields an empty string.
std::string TextOf(TControl& c) {
  if (auto* e = dynamic_cast<TCustomEdit*>(&c)) return e->Text();
  if (auto* cb = dynamic_cast<TComboBox*>(&c)) return cb->Text();
  return {};
}

// The cast assumes c is a combo box; only rows whose control is a combo box may call it.
int Item(TControl& c) { return static_cast<TComboBox&>(c).ItemIndex(); }
// The same assumption applies: the control must be a spin edit.
int SpinOf(TControl& c) { return static_cast<TSpinEdit&>(c).Value(); }

// The words list must not be empty, because an out-of-range index such as -1 writes words[0].
std::string Word(std::span<const std::string_view> words, int index) {
  return std::string(index >= 0 && index < static_cast<int>(words.size()) ? words[index]
                                                                          : words[0]);
}

// The rows of one table between its separators: the first without, every later one after one.
class Table {
 public:
  // bar is the column where each row's closing "|" is placed.
  Table(TStringList& out, std::string_view separator, int bar)
      : out_(out), separator_(separator), bar_(bar) {}
  // The unit stands one blank after a value of `digits` digits.
  void Row(std::string_view label, const std::string& value, std::string_view unit = {},
           int digits = 0) {
    // Each row is preceded by a separator unless it is the table's first.
    Separate();
    ReportLine line;
    // The label goes at column 2 and the value at kValueColumn, so labels of the padded form "|
    // Address          |" line up the value column.
    line.Insert(2, label).Insert(kValueColumn, value);
    // A five-digit value "00020" with unit "mSec" puts the unit at kValueColumn + 6, one blank
    // after the digits.
    if (!unit.empty()) line.Insert(kValueColumn + digits + 1, unit);
    // The closing bar is inserted last, at the column given at construction.
    out_.Add(line.Insert(bar_, "|").Text());
  }
  // A heading counts as a row for separators: one comes before it and one after it, as before the
  // next row.
  void Heading(std::string_view line) {
    Separate();
    out_.Add(ReportLineAt(2, line));
  }

 private:
  // The head's own separator is written by the caller, so the first row of a table is written
  // without one.
  void Separate() {
    if (!first_) out_.Add(ReportLineAt(2, separator_));
    first_ = false;
  }
  // Holds a reference: the list must outlive the Table.
  TStringList& out_;
  std::string_view separator_;
  int bar_;
  bool first_ = true;
};

std::string Dotted(TMainFrame& f, const CommsRow& r) {
  std::string s = Format("%0:0.3d", {SpinOf(r.control(f))});
  for (ControlOf c : r.rest) s += Format(".%0:0.3d", {SpinOf(c(f))});
  return s;
}

// A list showing a byte it names no item for (the relay's, as the page shows it): that number.
bool ShownNumber(const TComboBox* cb, int& n) {
  // Also reports false for a null box. Otherwise it is true only when no item is selected and the
  // text parses as a whole number, which it then stores in n.
  return cb && cb->ItemIndex() < 0 && TryStrToInt(cb->Text(), n);
}

// Returns the text written in the value column for one row, chosen by the row's show kind.
std::string ExtendedValue(TMainFrame& f, const CommsRow& r) {
  if (!r.control) return {};  // the type row, sub-headers and register tables have no control
  TControl& c = r.control(f);
  switch (r.show) {
    case Show::Spin:
      // The spin's value is masked to the row's width, so a value over 255 in a three-digit row
      // wraps.
      return Digits(SpinOf(c), r.digits);
    case Show::Text:
    case Show::Name:
      return TextOf(c);
    case Show::Trimmed:
      return Trim(TextOf(c));
    case Show::Number:
      // Status boxes may hold free text; StatusNumber turns anything that is not a whole number
      // into zeros.
      return StatusNumber(TextOf(c), r.digits);
    case Show::ItemText:
    case Show::Choice: {
      // A list showing a byte it names no item for writes that number, as a write sends it.
      const auto* cb = dynamic_cast<const TComboBox*>(&c);
      int n = 0;
      // Checked before the word or item look-up, so a number the box has no item for is written as
      // that number.
      if (ShownNumber(cb, n)) return Digits(n, kByteDigits);
      if (r.show == Show::Choice) return Word(r.words, Item(c));
      // An ItemText row with nothing selected and no number shown writes an empty value.
      return cb && cb->ItemIndex() >= 0 ? Trim(cb->Items[cb->ItemIndex()]) : std::string();
    }
    case Show::Address:
      return Dotted(f, r);
    case Show::Type:
    case Show::Heading:
    case Show::Registers:
      break;
  }
  return {};
}

// Writes each register table under its own header heading; one row per register, taken from the
// grid cell at the table's column and rows.
void ComposeRegisters(TMainFrame& f, Table& table) {
  for (const RegisterTable& t : kRegisterTables) {
    table.Heading(t.header);
    // Word tables read the configuration words grid; both bit tables read the configuration bits
    // grid, each from its own column.
    TStringGrid& grid = t.Words() ? f.CommsModulePage().strgridExtCommsConfigWords
                                : f.CommsModulePage().strgridExtCommsConfigBits;
    // Labels are formatted from the register number: n = 3 gives "| Bit 03 ..." with two digits.
    for (int n = 0; n < t.Rows(); ++n)
      table.Row(Format(t.rowLabel, {n}), Trim(grid.Cell(t.column, t.firstRow + n)));
  }
}

// Row kinds that are not plain values are written here; every other row goes through
// ExtendedValue.
void ComposeExtendedRows(TMainFrame& f, Table& table, int type) {
  for (const CommsRow& r : ExtendedRows(type)) {
    if (r.show == Show::Type)
      table.Row(r.label, std::string(kTypeTexts[static_cast<size_t>(type)]));
    else if (r.show == Show::Heading)
      table.Heading(r.label);
    else if (r.show == Show::Registers)
      ComposeRegisters(f, table);
    else
      table.Row(r.label, ExtendedValue(f, r), r.unit, r.digits);
  }
}

// The frame lines and head come first; the Table then adds its separators only between rows.
void ComposeExtended(TStringList& out, TMainFrame& f) {
  out.Add(ReportLineAt(2, std::string(kExtendedWidth, '-')));
  out.Add(ReportLineAt(2, kExtendedHead));
  out.Add(ReportLineAt(2, kExtendedSeparator));
  // The protocol selector's item index is the module type that picks the row table.
  const TComboBox& box = f.CommsModulePage().cbExtCommsSelProt;
  Table table(out, kExtendedSeparator, kExtendedBar);
  // A module type the page shows as its number (one the program has no item for) is written as
  // that number, with no rows: a write sends it back so.
  if (int held = 0; ShownNumber(&box, held))
    table.Row(kTypeLabel, Digits(held, kByteDigits));
  else
    ComposeExtendedRows(f, table, std::max(box.ItemIndex(), 0));
  // Closes the frame with the same dashed line that opened it.
  out.Add(ReportLineAt(2, std::string(kExtendedWidth, '-')));
}

// Byte n (0..9) of a column of the comms record as a number: what a write sends (the send column),
// or what the relay last sent.
int RecordByte(int n, int column = wire::kSendColumn) {
  // Without the variable table every byte reads as 0. Byte n is taken from grid row n + 1 of the
  // comms record.
  return FormVariableTable
             ? CellNumber(FormVariableTable->Grid(wire::RecordId::Comms).Cell(column, n + 1))
             : 0;
}

// Turns a short row's decoded number into the text written: a word when the row has words and the
// number indexes one, otherwise zero-padded digits.
std::string ShortValue(const ShortRow& r) {
  const int n = ShortNumber(r);
  // A byte beyond the words is written as the number it is: the file carries what a write sends.
  if (!r.words.empty() && n < static_cast<int>(r.words.size()))
    return std::string(r.words[static_cast<size_t>(n)]);
  // For example, a CANbus baud byte of 7 with three words is written as "007".
  if (!r.words.empty()) return Digits(n, kByteDigits);
  // Only Pair rows carry 16 bits and need five digits; every other numeric row writes three.
  return Digits(n, r.show == ShortShow::Pair ? kWordDigits : kByteDigits);
}

// The layout comes from the comms record's bytes only; no page editor is read.
void ComposeShort(TStringList& out) {
  out.Add(ReportLineAt(2, std::string(kShortWidth, '-')));
  out.Add(ReportLineAt(2, kShortHead));
  out.Add(ReportLineAt(2, kShortSeparator));
  // Bit 7 is the relay's flag that it could not load these settings from its memory: the
  // protocol is the other seven bits, as the page shows it.
  const int protocol = RecordByte(1) & 0x7F;
  // For example, record byte 0x83 gives protocol 3 and so the CANbus rows. A protocol of 0, or one
  // of kShortTypeCount or more, falls to type 0.
  const int type = protocol >= 1 && protocol < kShortTypeCount ? protocol : 0;
  Table table(out, kShortSeparator, kShortBar);
  // A protocol beyond the list is written as the number it is, with no rows: the page shows it
  // so, and a write sends it unchanged.
  table.Row(kTypeLabel, protocol == type ? std::string(kTypeTexts[static_cast<size_t>(type)])
                                         : Digits(protocol, kByteDigits));
  // ShortRows(0) is empty, so type 0 and unknown protocols write only the type row.
  for (const ShortRow& r : ShortRows(type)) table.Row(r.label, ShortValue(r));
  out.Add(ReportLineAt(2, std::string(kShortWidth, '-')));
}

}  // namespace

// A type outside the table gives an empty span rather than indexing past the array.
std::span<const CommsRow> ExtendedRows(int type) {
  return type >= 0 && type < static_cast<int>(std::size(kExtendedRows))
             ? kExtendedRows[type]
             : std::span<const CommsRow>();
}

// Built on first call and kept for the life of the program; each cell carries its type number, so
// cells of different types can share byte offsets.
std::span<const BlockCell> BlockCells() {
  static const std::vector<BlockCell> cells = [] {
    std::vector<BlockCell> all;
    for (int type = 0; type < static_cast<int>(std::size(kExtendedRows)); ++type)
      EachCellOfType(type, [&all](const BlockCell& c) { all.push_back(c); });
    return all;
  }();
  return cells;
}

// The three register tables, in the order both the writer and EachCellOfType use.
std::span<const RegisterTable> RegisterTables() { return kRegisterTables; }

// The short layout's protocol numbers: 1 is Profibus, 2 Modbus and 3 CANbus; any other number has
// no rows.
std::span<const ShortRow> ShortRows(int protocol) {
  switch (protocol) {
    case 1:
      return kShortProfibus;
    case 2:
      return kShortModbus;
    case 3:
      return kShortCanbus;
    default:
      return {};
  }
}

// Decodes a row's number from the record column given; ShortValue uses the send column, the
// default.
int ShortNumber(const ShortRow& r, int column) {
  const int b = RecordByte(r.byte, column) & 0xFF;
  switch (r.show) {
    case ShortShow::Low7:
      // Bit 7 is dropped: a byte of 0xFE gives address 126.
      return b & 0x7F;
    case ShortShow::Byte:
      return b;
    case ShortShow::Bit7:
      // Only the flag bit counts, giving word 0 or 1: 0x80 and above select the second word.
      return (b & 0x80) ? 1 : 0;
    case ShortShow::Choice:
      return b;  // beyond the words too: shown and written as the number
    case ShortShow::Pair:
      // Little-endian: byte 4 = 0x34 and byte 5 = 0x12 give 0x1234, that is 4660.
      return static_cast<int>((RecordByte(r.byte, column) + 256LL * RecordByte(r.byte + 1, column)) &
                              0xFFFF);
  }
  return 0;
}

// Normalises a status box's text to a zero-padded number of the given width. "  -12 " with five
// digits becomes -12 & 0xFFFF, giving "65524".
std::string StatusNumber(const std::string& text, int digits) {
  const std::string t = Trim(text);
  // One leading sign is allowed; i starts past it so that the digits are counted from there.
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  const size_t first = i;
  long long v = 0;
  // At most 18 digits are read, which keeps v within long long. A longer run stops the loop before
  // the end of the text and is written as zeros.
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && i - first < 18; ++i)
    v = v * 10 + (t[i] - '0');
  // Whole only when the loop reached the end and read at least one digit: "12a", "+" and "" all
  // give zero.
  const bool whole = i == t.size() && i > first;
  return Digits(whole ? (t[0] == '-' ? -v : v) : 0, digits);
}

}  // namespace report

// Writes nothing when there is no main frame instance; otherwise the report revision chooses
// between the extended and the short layout.
void ComposeCommsModuleRows(TStringList& out) {
  TMainFrame* f = TMainFrame::Instance();
  if (!f) return;
  if (ReportRevisionExtended())
    report::ComposeExtended(out, *f);
  else
    report::ComposeShort(out);
}
