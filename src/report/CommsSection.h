#pragma once
// The "Communication Module" section of the settings report. Its layout follows the relay
// revision: extended relays get a 71-column table read from the controls of the Communication
// Module page, older ones a 46-column table read from the comms record's send column. Each module
// type is a list of rows here; the writer composes them and the reader (reader/CommsRows.cpp)
// walks the same lists, so labels, editors, defaults and messages are written once.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "pages/ControlOf.h"
#include "platform/rtl/StringList.h"
#include "wire/CommsBlock.h"
#include "wire/RecordLayouts.h"

class TControl;
class TMainFrame;

namespace report {

inline constexpr int kValueColumn = 23;
inline constexpr int kExtendedBar = 72;  // "|" closing an extended row
inline constexpr int kShortBar = 47;     // "|" closing a short row
inline constexpr int kByteDigits = 3, kWordDigits = 5;

inline constexpr std::string_view kTypeLabel = "| Comms Type       |";

// The module types, by item of the page's type box; the short layout knows the first four.
// clang-format off
inline constexpr std::array<std::string_view, 7> kTypeTexts = {
    "None        ", "Profibus-DP ", "Modbus-RTU  ", "CANbus      ", "PROFINET    ", "Modbus/TCP  ", "EtherNet/IP "};
inline constexpr int kShortTypeCount = 4;

// The sub-header lines of the extended table: the name, 50 blanks, "|".
inline constexpr std::string_view kStatisticHeader =
    "| Comms Statistic  |                                                  |";
inline constexpr std::string_view kBits0Header =
    "| Config Bits 0    |                                                  |";
inline constexpr std::string_view kBits1Header =
    "| Config Bits 1    |                                                  |";
inline constexpr std::string_view kWordsHeader =
    "| Config Words     |                                                  |";

// How an extended row shows its control.
enum class Show : uint8_t {
  Type,       // the type row: the type's text
  Heading,    // a whole sub-header line (the label)
  Spin,       // a spin edit's value in `digits` digits (byte or word)
  Text,       // the control's text as it stands
  Trimmed,    // the control's text without surrounding blanks
  Number,     // a status box as a number in `digits` digits; 0 when it holds none
  ItemText,   // the selected item's text, trimmed; empty with none selected
  Choice,     // the row's word for the combo's item; the first word for any other
  Name,       // a device or host name edit
  Address,    // four spin edits as a dotted address, leftmost first
  Registers,  // the three configurable register tables
};
// clang-format on

// A row names the editor that keeps its value; what follows a read into it (a CANbus editor's
// twin in the older module's group, the change handler) is the comms editors' own
// (editors::comms::EditorSetFromFile). A value of the extended module's data block names its byte
// there too: the editors pack and unpack the block from these rows (editors::comms::BlockLayout).
struct CommsRow {
  std::string_view label;
  Show show;
  ControlOf control = nullptr;  // Address: the leftmost of the four
  // The data block's byte the value is kept in (its first; an address one byte each, leftmost
  // first); -1: the value is not in the block.
  int byte = -1;
  int digits = 0;              // Spin, Number: 3 or 5; the reader's digits and kept characters
  std::string_view unit = {};  // one blank after the value
  std::span<const std::string_view> words = {};
  // The reader's side: what a bad or missing value gives and logs.
  int defaultValue = 0;
  const char* bad = nullptr;
  const char* missing = nullptr;
  bool narrow = false;  // a CANbus parameter row: 25 characters read, lines of 46 or more
  std::array<ControlOf, 3> rest = {};  // Address: the other three spin edits, left to right
};

// The rows of a module type in the extended layout, its type row first; empty for no type.
std::span<const CommsRow> ExtendedRows(int type);

// The kind of the data block's cell a row's value is kept in (a row with a byte): a spin edit of
// 3 digits a byte, of 5 a word, a list its item, a name its characters; an address is a byte each.
constexpr wire::BlockKind BlockKindOf(const CommsRow& r) {
  switch (r.show) {
    case Show::Spin:
      return r.digits == kWordDigits ? wire::BlockKind::Word : wire::BlockKind::Spin;
    case Show::ItemText:
    case Show::Choice:
      return wire::BlockKind::Item;
    case Show::Name:
      return wire::BlockKind::Name;
    default:
      return wire::BlockKind::Spin;
  }
}

// A cell of the data block: the byte a module type (its item of the type box) keeps a value at,
// the cell's kind, and the editor that keeps it (none for a register table's cell).
struct BlockCell {
  int Protocol;
  int FirstByte;
  wire::BlockKind Kind;
  ControlOf Control;
};

// Every cell of the data block, by module type, from the rows: each value's byte, kind and editor
// are written there once. With the type's byte 0 and its spare bytes they cover the block's bytes
// once each, or the section does not compile.
std::span<const BlockCell> BlockCells();

// The register tables: their sub-header, the label of row NN, their cells of the data block (one
// code a row) and of the grids.
struct RegisterTable {
  std::string_view header;
  const char* rowLabel;  // a format with the row number: "| Bit %0:0.2d           |"
  wire::BlockKind kind;  // Bits0, Bits1 or Words: its rows, and the grid it is shown in
  int byte;              // the data block's byte of row 00
  int column, firstRow;  // grid cells: column, row of row 00
  const char* missing;   // the table's sub-header is not there
  const char* rowMissing;

  constexpr int Rows() const { return wire::BlockCellWidth(kind); }
  constexpr bool Words() const { return kind == wire::BlockKind::Words; }  // else the bit grid
};
std::span<const RegisterTable> RegisterTables();

// How a short row shows the record's bytes B0 to B9.
enum class ShortShow : uint8_t {
  Low7,    // B[byte] AND 127 in 3 digits
  Byte,    // B[byte] in 3 digits
  Bit7,    // the second word when bit 7 of B[byte] is set, else the first
  Choice,  // the word B[byte] names; the first for any other
  Pair,    // B[byte] + 256 B[byte + 1] in 5 digits
};

struct ShortRow {
  std::string_view label;
  ShortShow show;
  int byte;
  std::span<const std::string_view> words = {};
  // The reader's side, through the row rules; the editor's own change handler follows.
  ControlOf control = nullptr;
  int defaultValue = 0;
  const char* bad = nullptr;
  const char* missing = nullptr;
};

// The rows of a protocol of the older module (1 to 3) after its type row; empty for any other.
std::span<const ShortRow> ShortRows(int protocol);

// The number a short row takes from the comms record's send column: the value it writes, or the
// index of the word it writes (a byte that names none: that byte, written as a number). Of the
// received column: what the relay last said it holds.
int ShortNumber(const ShortRow& r, int column = wire::kSendColumn);

// The value of a status box as the section writes it: its number cut to the low 8 bits (3 digits)
// or 16 bits (5 digits), zero-padded; a text that is no whole number counts as 0, so that a box
// the relay or a file left odd never stops a save or a print.
std::string StatusNumber(const std::string& text, int digits);

}  // namespace report

void ComposeCommsModuleRows(TStringList& out);
