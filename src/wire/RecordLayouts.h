#pragma once
// Wire layout of every configuration record, one table per record: where each field sits in the
// relay's answer and in the write message, how it is converted on the way in (into the received
// column of the variable table) and on the way out (from the send column). The variable table's
// captions and defaults come from the same rows, so each field is written down exactly once.
// The record parsers, the message builder, the variable table and the test relay all walk these.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "wire/AnswerShapes.h"
#include "wire/RecordFields.h"

class TStringGrid;

namespace wire {

// The variable table's grid of a record: column 1 holds what the relay last sent, column 2 what a
// write sends (the editors keep it), column 3 the field's characters as they came on the wire,
// column 4 "1" where the user (or a file the user opened) set the field since the relay's record
// was last read into the editors, recorded as it happened; row 0 heads them, row k + 1 holds
// field k.
inline constexpr int kReceivedColumn = 1;
inline constexpr int kSendColumn = 2;
inline constexpr int kWireColumn = 3;
inline constexpr int kSetColumn = 4;
inline constexpr int kGridColumns = 5;

enum class RecordId : uint8_t {
  Identity,
  Settings,
  Calibration,
  Statistics,
  ExtMod,
  Desc,
  Bluetooth,
  Logic,
  StartConf,
  Comms
};
inline constexpr int kRecordCount = 10;

// What the characters between the type letter and "#" must be.
enum class CharRule : uint8_t {
  Digits,     // "0" to "9"
  NoReserved  // anything but "!", "#", "*" and "?"
};

struct RecordLayout {
  RecordId Id;
  const char* GridName;
  const char* GridLabel;
  int GridRows;     // heading row included: a row a field, then the spare ones
  ParserId Answer;  // the answer's shape: its type letter and length
  CharRule Check;
  int CheckFrom, CheckTo;  // 1-based positions checked by Check
  const char* WriteHead;
  const char* WriteTail;
  int WriteLength;
  const FieldLayout* Fields;  // field k is grid row k + 1
  int FieldCount;
  bool AddressLow7;  // the echo of row 1 is compared on its low 7 bits only

  constexpr char Letter() const { return Shape(Answer).Letters[0]; }
  constexpr int AnswerLength() const { return Shape(Answer).Length; }
};

// What a record's row says beyond its fields; everything counted follows from them.
struct RecordExtras {
  int SpareRows = 0;  // grid rows after the fields' rows
  int CheckTo = 0;    // the last position Check covers; 0: the last before the closing "#"
  bool AddressLow7 = false;
};

// Named in the compiler's refusal of a record whose fields overlap or leave a position unnamed;
// never defined, never called.
void FieldsOverlapOrLeaveAPositionUnnamed();

// A record's layout: its grid rows, the positions its check covers and its write's length, from
// its fields and answer shape. The fields must tile the answer between its type letters and "#",
// and the write between its head and tail: a table that does not, does not compile.
template <size_t N>
constexpr RecordLayout Record(RecordId id, const char* gridName, const char* gridLabel,
                              ParserId answer, CharRule check, const char* writeHead,
                              const char* writeTail, const FieldLayout (&fields)[N],
                              RecordExtras extras = {}) {
  const int count = static_cast<int>(N);
  const int writeFirst = static_cast<int>(std::char_traits<char>::length(writeHead)) + 1;
  if (!FieldsTile(fields, FirstFieldPos(answer), LastFieldPos(answer), false) ||
      !FieldsTile(fields, writeFirst, WriteEndOf(fields), true))
    FieldsOverlapOrLeaveAPositionUnnamed();
  return {id,
          gridName,
          gridLabel,
          count + 1 + extras.SpareRows,
          answer,
          check,
          FirstFieldPos(answer),
          extras.CheckTo > 0 ? extras.CheckTo : LastFieldPos(answer),
          writeHead,
          writeTail,
          WriteEndOf(fields) + static_cast<int>(std::char_traits<char>::length(writeTail)),
          fields,
          count,
          extras.AddressLow7};
}

// In the order the variable table builds its grids.
// clang-format off
inline constexpr RecordLayout kRecords[kRecordCount] = {
    // The revision's last character (position 15) is a letter: the digits end before it.
    Record(RecordId::Identity, "StrGridRelayID", "Relay ID Rx", ParserId::RelayIDData, CharRule::Digits, "*I", "#",
           kIdentityFields, {.CheckTo = 14}),
    Record(RecordId::Settings, "StrGridRelSetRX", "Relay Settings Rx", ParserId::SettingData, CharRule::Digits, "*S", "#",
           kSettingsFields),
    Record(RecordId::Calibration, "StringGridRelCalibrationRX", "Relay Calibration Rx", ParserId::CalibrationData,
           CharRule::Digits, "*C", "#", kCalibrationFields),
    Record(RecordId::Statistics, "StringGridRelStatRX", "Relay Statistics Rx", ParserId::StatisticalData,
           CharRule::Digits, "*T", "#", kStatisticsFields),
    Record(RecordId::ExtMod, "StringGridRelExtModSetRx", "Relay Ext Mod Settings Rx", ParserId::ExtModSetData,
           CharRule::Digits, "*O", "#*?O#", kExtModFields),
    Record(RecordId::Desc, "StringGridRelDescRx", "Relay Description Rx", ParserId::DescData, CharRule::NoReserved,
           "*U", "#", kDescFields),
    // The grid keeps a second row the record has no field for.
    Record(RecordId::Bluetooth, "StringGridBluetoothRx", "Bluetooth Rx", ParserId::BluetoothData,
           CharRule::NoReserved, "*J", "#", kBluetoothFields, {.SpareRows = 1}),
    Record(RecordId::Logic, "StringGridRelLogRx", "Relay Logic Rx", ParserId::LogicData, CharRule::Digits, "*W", "#",
           kLogicFields),
    Record(RecordId::StartConf, "StringGridRelStartConfRx", "Relay Starter Configuration Rx", ParserId::StartConfData,
           CharRule::Digits, "*Q", "#", kStartConfFields),
    Record(RecordId::Comms, "StringGridRelCommsRx", "Relay Communication Rx", ParserId::CommsData, CharRule::Digits,
           "*M", "#", kCommsFields, {.AddressLow7 = true}),
};
// clang-format on

inline constexpr const RecordLayout& Layout(RecordId id) { return kRecords[static_cast<int>(id)]; }

// ---- Walking a record ----

// The characters of an answer of the record's length pass the record's check.
bool AnswerCharsOk(const RecordLayout& rec, const std::string& answer);

// One field of an answer converted for the received column.
std::string ReceiveField(const FieldLayout& f, const std::string& answer);

// Every field of the answer into column 1 of the record's grid, and as it came into column 3
// (nothing else changes).
void StoreAnswer(const RecordLayout& rec, const std::string& answer, TStringGrid& grid);

// The relay's own number of a field its received column keeps coarser than the relay does (a
// delay in 50 ms steps kept as whole seconds), where it lies between the received column's steps
// (215, 10.75 s, kept as 10); nothing otherwise. A write of the field the user has not set since
// sends this number back, so that an untouched value never moves on the relay.
std::optional<long long> FinerHeld(const RecordLayout& rec, const TStringGrid& grid, int row);

// The text of such a number in the received column's unit ("10.75").
std::string FinerText(const FieldLayout& f, long long held);

// A send-column value that cannot go on the wire as it stands.
struct SendRefusal {
  std::string Caption;  // the field's row caption
  std::string Value;    // the send-column text
};

// One field converted for the write; false when the value does not fit the field (too many
// digits, negative, not a number, or text of the wrong width or with a framing character).
bool SendField(const RecordLayout& rec, const FieldLayout& f, const std::string& sendText,
               std::string& out);

// Rows a write carries as the relay held them when the write was armed, not as column 2 holds
// them: each row's text of column 1 then.
using HeldRows = std::map<int, std::string>;

// The write message from column 2 of the grid (a held row: its text there), fields in write
// order; false (message empty) with the first refused field when one does not fit.
bool BuildWrite(const RecordLayout& rec, const TStringGrid& grid, std::string& message,
                SendRefusal& why, const HeldRows& asHeld = {});

// Column 1 over column 2 for every row from 1 to the last row of the grid: no field is set by
// the user any longer.
void CopyReceivedToSend(TStringGrid& grid);

// The echo check after a write: every row the write carries (and rows without a field) must be
// equal in both columns (a held row: column 1 equal to its text there). The first row that is not,
// 0 when the echo matches.
int FirstEchoDifference(const RecordLayout& rec, const TStringGrid& grid,
                        const HeldRows& asHeld = {});

// Captions into column 0 and defaults into columns 1 and 2.
void FillGrid(const RecordLayout& rec, TStringGrid& grid);

}  // namespace wire
