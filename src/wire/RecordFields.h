#pragma once
// The fields of every configuration record, one table per record: where each field sits in the
// relay's answer and in the write message, and how it is converted on the way in and out. A
// record's answer length, write length and grid rows follow from its table (AnswerLengthOf,
// WriteEndOf, RecordLayouts.h), so a field added to a table is all a record needs.
#include <cstddef>
#include <cstdint>

namespace wire {

// Received-column conversion of a field.
enum class Rx : uint8_t {
  Num,         // the field's number, whole, at least RecvWidth digits
  Div20,       // number div 20
  Times50,     // number times 50
  Minus30,     // number minus 30, may be negative ("-030")
  SignedByte,  // low 8 bits as a signed value (-128..127)
  Text         // characters as they stand
};

// Send-column conversion of a field.
enum class Tx : uint8_t {
  AsIs,          // the send-column text unchanged
  HundredMinus,  // 100 minus the value
  Times20,
  Div50,  // rounding down
  Plus30,
  Mod256,  // low 8 bits, 0..255
  NotSent  // the write does not carry the field
};

struct FieldLayout {
  const char* Caption;  // column 0 of the field's grid row
  const char* Default;  // both value columns after creation
  int AnswerPos;        // 1-based position in the answer ("*" is 1)
  int AnswerWidth;
  Rx Recv;
  int RecvWidth;  // minimum digits stored (text: the field's width)
  int WritePos;   // 1-based position in the write message; 0 when not sent
  Tx Send;
  int SendWidth;  // digits (or characters) the field holds on the wire
};

// clang-format off
inline constexpr FieldLayout kIdentityFields[] = {
    {"Relay Model", "000", 3, 3, Rx::Text, 3, 3, Tx::AsIs, 3},  // row 1
    {"Seriaal Number", "00000000", 6, 8, Rx::Text, 8, 6, Tx::AsIs, 8},  // row 2
    {"Revision", "0a", 14, 2, Rx::Text, 2, 0, Tx::NotSent, 0},  // row 3
};
// clang-format on
// clang-format off
inline constexpr FieldLayout kSettingsFields[] = {
    {"TC Cap", "000", 3, 3, Rx::Num, 3, 3, Tx::HundredMinus, 3},  // row 1
    {"TC 0 Curve", "000", 6, 3, Rx::Num, 3, 6, Tx::AsIs, 3},  // row 2
    {"Volt Sel", "000", 9, 3, Rx::Num, 3, 9, Tx::AsIs, 3},  // row 3
    {"Volt Sym Trip Lev", "000", 12, 3, Rx::Num, 3, 12, Tx::AsIs, 3},  // row 4
    {"Unbal Trip Lev", "000", 15, 3, Rx::Num, 3, 15, Tx::AsIs, 3},  // row 5
    {"Unbal Trip Del", "000", 18, 3, Rx::Div20, 3, 18, Tx::Times20, 3},  // row 6
    {"ML I Trip Lev", "000", 21, 3, Rx::Num, 3, 66, Tx::AsIs, 3},  // row 7
    {"ML Trip Del", "000", 24, 3, Rx::Div20, 3, 21, Tx::Times20, 3},  // row 8
    {"Cntrl A", "000", 27, 3, Rx::Num, 3, 24, Tx::AsIs, 3},  // row 9
    {"Cntrl B", "000", 30, 3, Rx::Num, 3, 27, Tx::AsIs, 3},  // row 10
    {"EL Trip Lev", "00000", 33, 5, Rx::Num, 5, 30, Tx::AsIs, 5},  // row 11
    {"EL Trip Del", "00000", 38, 3, Rx::Times50, 5, 35, Tx::Div50, 3},  // row 12
    {"EL Trip Sel", "000", 41, 3, Rx::Num, 3, 38, Tx::AsIs, 3},  // row 13
    {"Starts Per Hour", "000", 44, 3, Rx::Num, 3, 41, Tx::AsIs, 3},  // row 14
    {"ML Startup Trip Del", "000", 47, 5, Rx::Div20, 3, 44, Tx::Times20, 5},  // row 15
    {"TC Reset Lev", "000", 52, 3, Rx::Num, 3, 49, Tx::AsIs, 3},  // row 16
    {"Cntrl C", "000", 55, 3, Rx::Num, 3, 52, Tx::AsIs, 3},  // row 17
    {"Consec Starts", "000", 58, 3, Rx::Num, 3, 55, Tx::AsIs, 3},  // row 18
    {"RS Trip Lev", "00000", 61, 5, Rx::Num, 5, 58, Tx::AsIs, 5},  // row 19
    {"ML Rst Sel", "000", 66, 3, Rx::Num, 3, 63, Tx::AsIs, 3},  // row 20
    {"ML P Trip Lev", "000", 69, 3, Rx::Num, 3, 69, Tx::AsIs, 3},  // row 21
    {"MLC 0", "000", 72, 3, Rx::Num, 3, 72, Tx::AsIs, 3},  // row 22
    {"RS Hold Del", "000", 75, 3, Rx::Num, 3, 75, Tx::AsIs, 3},  // row 23
    {"DF Inp 1 Del", "00000", 78, 3, Rx::Times50, 5, 78, Tx::Div50, 3},  // row 24
    {"DF Inp 2 Del", "00000", 81, 3, Rx::Times50, 5, 81, Tx::Div50, 3},  // row 25
    {"DF Inp 3 Del", "00000", 84, 3, Rx::Times50, 5, 84, Tx::Div50, 3},  // row 26
    {"DF Inp 4 Del", "00000", 87, 3, Rx::Times50, 5, 87, Tx::Div50, 3},  // row 27
    {"DF Inp 5 Del", "00000", 90, 3, Rx::Times50, 5, 90, Tx::Div50, 3},  // row 28
    {"DF Inp 6 Del", "00000", 93, 3, Rx::Times50, 5, 93, Tx::Div50, 3},  // row 29
    {"DF Inp 7 Del", "00000", 96, 3, Rx::Times50, 5, 96, Tx::Div50, 3},  // row 30
    {"RS Trip Del", "00000", 99, 3, Rx::Times50, 5, 99, Tx::Div50, 3},  // row 31
    {"Starter Type", "000", 102, 3, Rx::Num, 3, 102, Tx::AsIs, 3},  // row 32
    {"Volt Lim Lo", "000", 105, 3, Rx::Num, 3, 105, Tx::AsIs, 3},  // row 33
    {"Volt Lim Hi", "000", 108, 3, Rx::Num, 3, 108, Tx::AsIs, 3},  // row 34
    {"MLC 1", "000", 111, 3, Rx::Num, 3, 111, Tx::AsIs, 3},  // row 35
    {"TC 1 Curve", "000", 114, 3, Rx::Num, 3, 114, Tx::AsIs, 3},  // row 36
    {"RTD 1 Hi Trip Lev", "000", 117, 3, Rx::Minus30, 3, 117, Tx::Plus30, 3},  // row 37
    {"RTD 2 Hi Trip Lev", "000", 120, 3, Rx::Minus30, 3, 120, Tx::Plus30, 3},  // row 38
    {"RTD 3 Hi Trip Lev", "000", 123, 3, Rx::Minus30, 3, 123, Tx::Plus30, 3},  // row 39
    {"RTD 4 Hi Trip Lev", "000", 126, 3, Rx::Minus30, 3, 126, Tx::Plus30, 3},  // row 40
    {"RTD 1 Lo Trip Lev", "000", 129, 3, Rx::Minus30, 3, 129, Tx::Plus30, 3},  // row 41
    {"RTD 2 Lo Trip Lev", "000", 132, 3, Rx::Minus30, 3, 132, Tx::Plus30, 3},  // row 42
    {"RTD 3 Lo Trip Lev", "000", 135, 3, Rx::Minus30, 3, 135, Tx::Plus30, 3},  // row 43
    {"RTD 4 Lo Trip Lev", "000", 138, 3, Rx::Minus30, 3, 138, Tx::Plus30, 3},  // row 44
    {"Cntrl D", "000", 141, 3, Rx::Num, 3, 141, Tx::AsIs, 3},  // row 45
    {"RTD 1 Type", "000", 144, 3, Rx::Num, 3, 144, Tx::AsIs, 3},  // row 46
    {"RTD 2 Type", "000", 147, 3, Rx::Num, 3, 147, Tx::AsIs, 3},  // row 47
    {"RTD 3 Type", "000", 150, 3, Rx::Num, 3, 150, Tx::AsIs, 3},  // row 48
    {"RTD 4 Type", "000", 153, 3, Rx::Num, 3, 153, Tx::AsIs, 3},  // row 49
    {"CT Prim", "00000", 156, 5, Rx::Num, 5, 156, Tx::AsIs, 5},  // row 50
    {"CT Sec", "000", 161, 3, Rx::Num, 3, 161, Tx::AsIs, 3},  // row 51
};
// clang-format on
// clang-format off
inline constexpr FieldLayout kCalibrationFields[] = {
    {"Vr Fact", "000", 3, 3, Rx::Num, 3, 3, Tx::AsIs, 3},  // row 1
    {"Vw Fact", "000", 6, 3, Rx::Num, 3, 6, Tx::AsIs, 3},  // row 2
    {"Vb Fact", "000", 9, 3, Rx::Num, 3, 9, Tx::AsIs, 3},  // row 3
    {"Ir Fact", "000", 12, 3, Rx::Num, 3, 12, Tx::AsIs, 3},  // row 4
    {"Iw Fact", "000", 15, 3, Rx::Num, 3, 15, Tx::AsIs, 3},  // row 5
    {"Ib Fact", "000", 18, 3, Rx::Num, 3, 18, Tx::AsIs, 3},  // row 6
    {"EL Fact", "000", 21, 3, Rx::Num, 3, 21, Tx::AsIs, 3},  // row 7
    {"Hi Freq Lim", "000", 24, 3, Rx::Num, 3, 24, Tx::AsIs, 3},  // row 8
    {"Lo Freq Lim", "000", 27, 3, Rx::Num, 3, 27, Tx::AsIs, 3},  // row 9
    {"Freq Sel", "000", 30, 3, Rx::Num, 3, 30, Tx::AsIs, 3},  // row 10
    {"RTD 1 PT100", "000", 33, 3, Rx::SignedByte, 3, 33, Tx::Mod256, 3},  // row 11
    {"RTD 1 PT1000", "000", 36, 3, Rx::SignedByte, 3, 36, Tx::Mod256, 3},  // row 12
    {"RTD 2 PT100", "000", 39, 3, Rx::SignedByte, 3, 39, Tx::Mod256, 3},  // row 13
    {"RTD 2 PT1000", "000", 42, 3, Rx::SignedByte, 3, 42, Tx::Mod256, 3},  // row 14
    {"RTD 3 PT100", "000", 45, 3, Rx::SignedByte, 3, 45, Tx::Mod256, 3},  // row 15
    {"RTD 3 PT1000", "000", 48, 3, Rx::SignedByte, 3, 48, Tx::Mod256, 3},  // row 16
    {"RTD 4 PT100", "000", 51, 3, Rx::SignedByte, 3, 51, Tx::Mod256, 3},  // row 17
    {"RTD 4 PT1000", "000", 54, 3, Rx::SignedByte, 3, 54, Tx::Mod256, 3},  // row 18
};
// clang-format on
// clang-format off
inline constexpr FieldLayout kStatisticsFields[] = {
    {"Start Up Cntr", "00000", 3, 5, Rx::Num, 5, 3, Tx::AsIs, 5},  // row 1
    {"Trip Cntr", "00000", 8, 5, Rx::Num, 5, 8, Tx::AsIs, 5},  // row 2
    {"Motor Run Hr", "00000", 13, 5, Rx::Num, 5, 13, Tx::AsIs, 5},  // row 3
    {"Relay Run Hr", "00000", 18, 5, Rx::Num, 5, 18, Tx::AsIs, 5},  // row 4
    {"TC 0", "000", 23, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 5
    {"TC 1", "000", 26, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 6
    {"TC 2", "000", 29, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 7
    {"TC 3", "000", 32, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 8
    {"TC 4", "000", 35, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 9
    {"TC 5", "000", 38, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 10
    {"TC 6", "000", 41, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 11
    {"TC 7", "000", 44, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 12
    {"TC 8", "000", 47, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 13
    {"TC 9", "000", 50, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 14
    {"App Pow Used", "00000", 53, 5, Rx::Num, 5, 23, Tx::AsIs, 5},  // row 15
    {"Real Pow Used", "00000", 58, 5, Rx::Num, 5, 28, Tx::AsIs, 5},  // row 16
    {"Run Hr At FLoad", "00000", 63, 5, Rx::Num, 5, 33, Tx::AsIs, 5},  // row 17
    {"SU Year", "000", 68, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 18
    {"SU Month", "000", 71, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 19
    {"SU Date", "000", 74, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 20
    {"SU Hr", "000", 77, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 21
    {"SU Min", "000", 80, 3, Rx::Num, 3, 0, Tx::NotSent, 0},  // row 22
    {"Run Hr", "00000", 83, 5, Rx::Num, 5, 0, Tx::NotSent, 0},  // row 23
};
// clang-format on
// clang-format off
inline constexpr FieldLayout kExtModFields[] = {
    {"DF Inp 8 Delay", "00000", 3, 3, Rx::Times50, 5, 3, Tx::Div50, 3},  // row 1
    {"DF Inp 9 Delay", "00000", 6, 3, Rx::Times50, 5, 6, Tx::Div50, 3},  // row 2
    {"DF Inp 10 Delay", "00000", 9, 3, Rx::Times50, 5, 9, Tx::Div50, 3},  // row 3
    {"DF Inp 11 Delay", "00000", 12, 3, Rx::Times50, 5, 12, Tx::Div50, 3},  // row 4
    {"DF Inp 12 Delay", "00000", 15, 3, Rx::Times50, 5, 15, Tx::Div50, 3},  // row 5
    {"DF Inp 13 Delay", "00000", 18, 3, Rx::Times50, 5, 18, Tx::Div50, 3},  // row 6
    {"DF Inp 14 Delay", "00000", 21, 3, Rx::Times50, 5, 21, Tx::Div50, 3},  // row 7
    {"DF Inp 15 Delay", "00000", 24, 3, Rx::Times50, 5, 24, Tx::Div50, 3},  // row 8
};
// clang-format on
inline constexpr FieldLayout kDescFields[] = {
    {"Description", "                    ", 3, 20, Rx::Text, 20, 3, Tx::AsIs, 20},  // row 1
    {"Drive ID", "        ", 23, 8, Rx::Text, 8, 23, Tx::AsIs, 8},                  // row 2
};
inline constexpr FieldLayout kBluetoothFields[] = {
    {"Pin Code", "    ", 3, 4, Rx::Text, 4, 3, Tx::AsIs, 4},  // row 1
};
// clang-format off
inline constexpr FieldLayout kLogicFields[] = {
    {"LF1 Table Mask", "000", 3, 3, Rx::Num, 3, 3, Tx::AsIs, 3},  // row 1
    {"LF1 Input A", "000", 6, 3, Rx::Num, 3, 6, Tx::AsIs, 3},  // row 2
    {"LF1 Input B", "000", 9, 3, Rx::Num, 3, 9, Tx::AsIs, 3},  // row 3
    {"LF1 Input C", "000", 12, 3, Rx::Num, 3, 12, Tx::AsIs, 3},  // row 4
    {"LF2 Table Mask", "000", 15, 3, Rx::Num, 3, 15, Tx::AsIs, 3},  // row 5
    {"LF2 Input A", "000", 18, 3, Rx::Num, 3, 18, Tx::AsIs, 3},  // row 6
    {"LF2 Input B", "000", 21, 3, Rx::Num, 3, 21, Tx::AsIs, 3},  // row 7
    {"LF2 Input C", "000", 24, 3, Rx::Num, 3, 24, Tx::AsIs, 3},  // row 8
    {"LF3 Table Mask", "000", 27, 3, Rx::Num, 3, 27, Tx::AsIs, 3},  // row 9
    {"LF3 Input A", "000", 30, 3, Rx::Num, 3, 30, Tx::AsIs, 3},  // row 10
    {"LF3 Input B", "000", 33, 3, Rx::Num, 3, 33, Tx::AsIs, 3},  // row 11
    {"LF3 Input C", "000", 36, 3, Rx::Num, 3, 36, Tx::AsIs, 3},  // row 12
    {"LF4 Table Mask", "000", 39, 3, Rx::Num, 3, 39, Tx::AsIs, 3},  // row 13
    {"LF4 Input A", "000", 42, 3, Rx::Num, 3, 42, Tx::AsIs, 3},  // row 14
    {"LF4 Input B", "000", 45, 3, Rx::Num, 3, 45, Tx::AsIs, 3},  // row 15
    {"LF4 Input C", "000", 48, 3, Rx::Num, 3, 48, Tx::AsIs, 3},  // row 16
    {"LF5 Table Mask", "000", 51, 3, Rx::Num, 3, 51, Tx::AsIs, 3},  // row 17
    {"LF5 Input A", "000", 54, 3, Rx::Num, 3, 54, Tx::AsIs, 3},  // row 18
    {"LF5 Input B", "000", 57, 3, Rx::Num, 3, 57, Tx::AsIs, 3},  // row 19
    {"LF5 Input C", "000", 60, 3, Rx::Num, 3, 60, Tx::AsIs, 3},  // row 20
    {"LF6 Table Mask", "000", 63, 3, Rx::Num, 3, 63, Tx::AsIs, 3},  // row 21
    {"LF6 Input A", "000", 66, 3, Rx::Num, 3, 66, Tx::AsIs, 3},  // row 22
    {"LF6 Input B", "000", 69, 3, Rx::Num, 3, 69, Tx::AsIs, 3},  // row 23
    {"LF6 Input C", "000", 72, 3, Rx::Num, 3, 72, Tx::AsIs, 3},  // row 24
    {"Tmr A Time", "00000", 75, 5, Rx::Div20, 5, 75, Tx::Times20, 5},  // row 25
    {"Tmr A Start", "000", 80, 3, Rx::Num, 3, 80, Tx::AsIs, 3},  // row 26
    {"Tmr A Reset", "000", 83, 3, Rx::Num, 3, 83, Tx::AsIs, 3},  // row 27
    {"Tmr B Time", "00000", 86, 5, Rx::Div20, 5, 86, Tx::Times20, 5},  // row 28
    {"Tmr B Start", "000", 91, 3, Rx::Num, 3, 91, Tx::AsIs, 3},  // row 29
    {"Tmr B Reset", "000", 94, 3, Rx::Num, 3, 94, Tx::AsIs, 3},  // row 30
    {"RTC Hr Start", "000", 97, 3, Rx::Num, 3, 97, Tx::AsIs, 3},  // row 31
    {"RTC Min Start", "000", 100, 3, Rx::Num, 3, 100, Tx::AsIs, 3},  // row 32
    {"RTC Hr Stop", "000", 103, 3, Rx::Num, 3, 103, Tx::AsIs, 3},  // row 33
    {"RTC Min Stop", "000", 106, 3, Rx::Num, 3, 106, Tx::AsIs, 3},  // row 34
    {"Relay 1 Input", "000", 109, 3, Rx::Num, 3, 109, Tx::AsIs, 3},  // row 35
    {"Relay 2 Input", "000", 112, 3, Rx::Num, 3, 112, Tx::AsIs, 3},  // row 36
    {"Relay 3 Input", "000", 115, 3, Rx::Num, 3, 115, Tx::AsIs, 3},  // row 37
    {"Relay 4 Input", "000", 118, 3, Rx::Num, 3, 118, Tx::AsIs, 3},  // row 38
    {"Cntr A Limit", "000", 121, 3, Rx::Num, 3, 121, Tx::AsIs, 3},  // row 39
    {"Cntr A Input Up", "000", 124, 3, Rx::Num, 3, 124, Tx::AsIs, 3},  // row 40
    {"Cntr A Input Dn", "000", 127, 3, Rx::Num, 3, 127, Tx::AsIs, 3},  // row 41
    {"Cntr A Input Rst", "000", 130, 3, Rx::Num, 3, 130, Tx::AsIs, 3},  // row 42
    {"Cntr B Limit", "000", 133, 3, Rx::Num, 3, 133, Tx::AsIs, 3},  // row 43
    {"Cntr B Input Up", "000", 136, 3, Rx::Num, 3, 136, Tx::AsIs, 3},  // row 44
    {"Cntr B Input Dn", "000", 139, 3, Rx::Num, 3, 139, Tx::AsIs, 3},  // row 45
    {"Cntr B Input Rst", "000", 142, 3, Rx::Num, 3, 142, Tx::AsIs, 3},  // row 46
    {"PG Input", "000", 145, 3, Rx::Num, 3, 145, Tx::AsIs, 3},  // row 47
    {"PG Period", "00000", 148, 5, Rx::Num, 5, 148, Tx::AsIs, 5},  // row 48
    {"PG DutyCycle", "000", 153, 3, Rx::Num, 3, 153, Tx::AsIs, 3},  // row 49
    {"Latch Set", "000", 156, 3, Rx::Num, 3, 156, Tx::AsIs, 3},  // row 50
    {"Latch Reset", "000", 159, 3, Rx::Num, 3, 159, Tx::AsIs, 3},  // row 51
    {"Relay Reset Inp", "000", 162, 3, Rx::Num, 3, 162, Tx::AsIs, 3},  // row 52
    {"TC Warning Lev", "000", 165, 3, Rx::Num, 3, 165, Tx::AsIs, 3},  // row 53
    {"Ext Relay 5 Input", "000", 168, 3, Rx::Num, 3, 168, Tx::AsIs, 3},  // row 54
    {"Ext Relay 6 Input", "000", 171, 3, Rx::Num, 3, 171, Tx::AsIs, 3},  // row 55
    {"Ext Relay 7 Input", "000", 174, 3, Rx::Num, 3, 174, Tx::AsIs, 3},  // row 56
    {"Ext Relay 8 Input", "000", 177, 3, Rx::Num, 3, 177, Tx::AsIs, 3},  // row 57
    {"T1 Warn Hi", "000", 180, 3, Rx::Minus30, 3, 180, Tx::Plus30, 3},  // row 58
    {"T1 Warn Lo", "000", 183, 3, Rx::Minus30, 3, 183, Tx::Plus30, 3},  // row 59
    {"T2 Warn Hi", "000", 186, 3, Rx::Minus30, 3, 186, Tx::Plus30, 3},  // row 60
    {"T2 Warn Lo", "000", 189, 3, Rx::Minus30, 3, 189, Tx::Plus30, 3},  // row 61
    {"T3 Warn Hi", "000", 192, 3, Rx::Minus30, 3, 192, Tx::Plus30, 3},  // row 62
    {"T3 Warn Lo", "000", 195, 3, Rx::Minus30, 3, 195, Tx::Plus30, 3},  // row 63
    {"T4 Warn Hi", "000", 198, 3, Rx::Minus30, 3, 198, Tx::Plus30, 3},  // row 64
    {"T4 Warn Lo", "000", 201, 3, Rx::Minus30, 3, 201, Tx::Plus30, 3},  // row 65
    {"ESTOP", "000", 204, 3, Rx::Num, 3, 204, Tx::AsIs, 3},  // row 66
};
// clang-format on
// clang-format off
inline constexpr FieldLayout kStartConfFields[] = {
    {"Loc Select lsb", "000", 3, 3, Rx::Num, 3, 3, Tx::AsIs, 3},  // row 1
    {"Loc Select msb", "000", 6, 3, Rx::Num, 3, 6, Tx::AsIs, 3},  // row 2
    {"Local Start FF", "000", 9, 3, Rx::Num, 3, 9, Tx::AsIs, 3},  // row 3
    {"Local Start FS", "000", 12, 3, Rx::Num, 3, 12, Tx::AsIs, 3},  // row 4
    {"Local Start RF", "000", 15, 3, Rx::Num, 3, 15, Tx::AsIs, 3},  // row 5
    {"Local Start RS", "000", 18, 3, Rx::Num, 3, 18, Tx::AsIs, 3},  // row 6
    {"Local Interlock", "000", 21, 3, Rx::Num, 3, 21, Tx::AsIs, 3},  // row 7
    {"Local Stop", "000", 24, 3, Rx::Num, 3, 24, Tx::AsIs, 3},  // row 8
    {"Remote Start FF", "000", 27, 3, Rx::Num, 3, 27, Tx::AsIs, 3},  // row 9
    {"Remote Start FS", "000", 30, 3, Rx::Num, 3, 30, Tx::AsIs, 3},  // row 10
    {"Remote Start RF", "000", 33, 3, Rx::Num, 3, 33, Tx::AsIs, 3},  // row 11
    {"Remote Start RS", "000", 36, 3, Rx::Num, 3, 36, Tx::AsIs, 3},  // row 12
    {"Remote Interlock", "000", 39, 3, Rx::Num, 3, 39, Tx::AsIs, 3},  // row 13
    {"Remote Stop", "000", 42, 3, Rx::Num, 3, 42, Tx::AsIs, 3},  // row 14
    {"Auto Start FF", "000", 45, 3, Rx::Num, 3, 45, Tx::AsIs, 3},  // row 15
    {"Auto Start FS", "000", 48, 3, Rx::Num, 3, 48, Tx::AsIs, 3},  // row 16
    {"Auto Start RF", "000", 51, 3, Rx::Num, 3, 51, Tx::AsIs, 3},  // row 17
    {"Auto Start RS", "000", 54, 3, Rx::Num, 3, 54, Tx::AsIs, 3},  // row 18
    {"Auto Interlock", "000", 57, 3, Rx::Num, 3, 57, Tx::AsIs, 3},  // row 19
    {"Auto Stop", "000", 60, 3, Rx::Num, 3, 60, Tx::AsIs, 3},  // row 20
    {"Pre Start Warn Time", "00000", 63, 5, Rx::Num, 5, 63, Tx::AsIs, 5},  // row 21
    {"Execution Time", "000", 68, 3, Rx::Num, 3, 68, Tx::AsIs, 3},  // row 22
    {"Feedback Time", "00000", 71, 3, Rx::Times50, 5, 71, Tx::Div50, 3},  // row 23
    {"Backspin Time", "00000", 74, 5, Rx::Num, 5, 74, Tx::AsIs, 5},  // row 24
    {"DC Brake Time", "00000", 79, 3, Rx::Times50, 5, 79, Tx::Div50, 3},  // row 25
    {"Restart Time", "00000", 82, 5, Rx::Num, 5, 82, Tx::AsIs, 5},  // row 26
    {"Star Max Time", "000", 87, 3, Rx::Num, 3, 87, Tx::AsIs, 3},  // row 27
    {"Transition Time", "00000", 90, 3, Rx::Times50, 5, 90, Tx::Div50, 3},  // row 28
    {"Unauthorization Time", "00000", 93, 3, Rx::Times50, 5, 93, Tx::Div50, 3},  // row 29
    {"Feedback Signal", "000", 96, 3, Rx::Num, 3, 96, Tx::AsIs, 3},  // row 30
};
// clang-format on
// clang-format off
inline constexpr FieldLayout kCommsFields[] = {
    {"Byte 0", "000", 3, 3, Rx::Num, 3, 3, Tx::AsIs, 3},  // row 1
    {"Byte 1", "000", 6, 3, Rx::Num, 3, 6, Tx::AsIs, 3},  // row 2
    {"Byte 2", "000", 9, 3, Rx::Num, 3, 9, Tx::AsIs, 3},  // row 3
    {"Byte 3", "000", 12, 3, Rx::Num, 3, 12, Tx::AsIs, 3},  // row 4
    {"Byte 4", "000", 15, 3, Rx::Num, 3, 15, Tx::AsIs, 3},  // row 5
    {"Byte 5", "000", 18, 3, Rx::Num, 3, 18, Tx::AsIs, 3},  // row 6
    {"Byte 6", "000", 21, 3, Rx::Num, 3, 21, Tx::AsIs, 3},  // row 7
    {"Byte 7", "000", 24, 3, Rx::Num, 3, 24, Tx::AsIs, 3},  // row 8
    {"Byte 8", "000", 27, 3, Rx::Num, 3, 27, Tx::AsIs, 3},  // row 9
    {"Byte 9", "000", 30, 3, Rx::Num, 3, 30, Tx::AsIs, 3},  // row 10
};
// clang-format on

// 1-based position of the answer's closing "#": right after its last field.
template <size_t N>
constexpr int AnswerLengthOf(const FieldLayout (&fields)[N]) {
  int last = 0;
  for (const FieldLayout& f : fields)
    if (f.AnswerPos + f.AnswerWidth - 1 > last) last = f.AnswerPos + f.AnswerWidth - 1;
  return last + 1;
}

// 1-based position of the last character the write's fields fill.
template <size_t N>
constexpr int WriteEndOf(const FieldLayout (&fields)[N]) {
  int last = 0;
  for (const FieldLayout& f : fields)
    if (f.WritePos > 0 && f.WritePos + f.SendWidth - 1 > last) last = f.WritePos + f.SendWidth - 1;
  return last;
}

// Whether the fields cover every position from `first` to `last` once each and none beyond: their
// answer positions, or (`write`) the positions the write carries. So no field overlaps another and
// no character between the head and the tail goes unnamed.
template <size_t N>
constexpr bool FieldsTile(const FieldLayout (&fields)[N], int first, int last, bool write) {
  for (const FieldLayout& f : fields) {
    const int at = write ? f.WritePos : f.AnswerPos;
    const int width = write ? f.SendWidth : f.AnswerWidth;
    if (write && at == 0) continue;  // not sent
    if (width <= 0 || at < first || at + width - 1 > last) return false;
  }
  for (int pos = first; pos <= last; ++pos) {
    int covering = 0;
    for (const FieldLayout& f : fields) {
      const int at = write ? f.WritePos : f.AnswerPos;
      const int width = write ? f.SendWidth : f.AnswerWidth;
      if (!(write && at == 0) && at <= pos && pos < at + width) ++covering;
    }
    if (covering != 1) return false;
  }
  return true;
}

}  // namespace wire
