#pragma once
// One row per setting of the settings record: everything the editor, the settings report (the
// file writer and the printout) and the settings file reader know of it, written once.
//
//   Row(editor, report place, file line)
//
// - the editor: its control, and its facts by name: its wire field by caption (.field =
//   FieldRow(...): the row of the settings record's layout whose caption that is; a switch names
//   its control byte and bit), its range, step, characters, start value, load way, exit check and
//   default (settings/EditorSpec.h);
// - the report place: the line of the report's Settings section (1 to 37), its column (Left,
//   Right) and label, and how the value is shown (characters of the cell, value table, switch
//   words, unit; settings/ReportValues.h), or Unreported;
// - the file line: how the reader reads the value back (number, number within the editor's
//   check limits, multiple of 50, word of the report's own table or switch words, signed), its
//   messages and its default, or Unread. Its characters are the editor's (MaxLength) unless the
//   row says otherwise; a word's list is the report's value table or switch words; a left value's
//   cut ends at the right label of its line.
//
// A file's default (what a missing or refused line opens to) is the editor's default unless the
// row says OpensAt. Where it does, the two differ on purpose: the file's is what a file without
// the line has always opened to, and the log line names it; the editor's is what an emptied box
// takes. Neither may follow the other without changing what an old file or a user's edit gives,
// so each such row says why its two stay apart.
//
// The editor table (editors::settings::Editors), the report's lines (kSettingsRows) and the
// reader's rows (reader::RowOf) are views of this table; adding a setting is one row here and its
// control on the page. The wire layout stays in wire/ (the link needs it below the pages).
#include <array>
#include <span>

#include "pages/SettingsPage.h"
#include "settings/RowBuilders.h"

namespace settings {

namespace rows {

// Temperature input n (1 to 4): its switch, its sensor type and its trip levels. A trip level
// takes the 10 characters after its label, whatever follows them, and its sign and three digits.
constexpr FileLine Sensor(int n) {
  return Switch(8, "Temperature %1:0.1d out of range %0:s setting value changed to Disabled.",
                "Temperature %0:0.1d not found. Setting value changed to Disabled.", n);
}
constexpr FileLine SensorType(int n) {
  return Switch(6, "Temperature %1:0.1d type out of range %0:s setting value changed to PT100.",
                "Temperature %0:0.1d type not found. Setting value changed to PT100.", n);
}
constexpr FileLine HighTrip(int n) {
  return {FileRead::Signed, 4, 10, kEditorDefault, n,
          "Temperature %2:0.1d high trip level out of range %0:s setting value changed to %1:0.1d.",
          "Temperature %1:0.1d high trip level not found. Setting value changed to %0:0.1d.", nullptr};
}
constexpr FileLine LowTrip(int n) {
  return {FileRead::Signed, 4, 10, kEditorDefault, n,
          "Temperature %2:0.1d low trip level out of range %0:s setting value changed to %1:0.1d.",
          "Temperature %1:0.1d low trip level not found. Setting value changed to %0:0.1d.", nullptr};
}
// The delay of field input n (1 to 7).
constexpr FileLine FieldDelay(int n) {
  return Step50("Field input %2:0.1d delay out of range %0:s setting value changed to %1:0.1d.",
                "Field input %1:0.1d delay not found. Setting value changed to %0:0.1d.",
                "Field input %2:0.1d delay %0:s not a increment of 50 setting value changed to %1:0.4d.",
                n);
}

inline constexpr const char* kThermalCapRange = "Value is out of range !\rRange = 0 to 100";
inline constexpr const char* kResetThresholdRange = "Value is out of range !\rRange = 20% to 80%";
inline constexpr const char* kHoldOffRange = "Range = 0 to 200 sec";

// In the order a read loads the editors: the values by their field's row, then the switches by
// control byte and bit (the editor table puts the Settings page's frequency editors between).
// clang-format off
inline constexpr Setting kSettings[] = {
  Row(NumEdit(NAMED_PAGE_FIELD(TSettingsPage, ebThermalCap), {.field = FieldRow("TC Cap"), .digits = 3, .maxLength = 3, .check = RangeMessage, .checkMin = 0, .checkMax = 100, .message = kThermalCapRange}),
      Unreported(),
      Unread()),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seThrmlCurveSel), {.field = FieldRow("TC 0 Curve"), .digits = 3, .min = 3, .max = 40, .step = 1, .maxLength = 2, .initial = 3, .load = Value, .check = EmptyDefault, .def = 15}),
      Left(2, "TC curve 01.......... :", Chars(2, 3, "Sec", 29)),
      Num("TC curve 01 out of range %0:s setting value changed to %1:0.2d.",
          "TC curve 01 not found. Setting value changed to %0:0.2d.")),
  Row(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbVSelector), {.field = FieldRow("Volt Sel"), .list = Items::Voltage, .initial = -1, .load = Voltage, .rule = Special::Voltage}),
      Left(20, "Voltage selection.... :", VoltageName()),
      VoltageWord("Voltage selection out of range %0:s setting value changed to 110Vac.",
          "Voltage selection not found. Setting value changed to 110Vac.")),
  // Opens at 98 %, not the editor's 85: a file without the line has always opened at 98 and its
  // log line says so; an emptied box has always taken 85.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seV_SymTripLev), {.field = FieldRow("Volt Sym Trip Lev"), .digits = 3, .min = 60, .max = 100, .step = 1, .maxLength = 3, .initial = 100, .load = Value, .check = EmptyDefault, .def = 85}),
      Left(23, "Volt. sym. trip level :", Whole("%", 30)),
      Num("Voltage symmetry trip level out of range %0:s setting value changed to %1:0.3d.",
          "Voltage symmetry trip level not found. Setting value changed to %0:0.3d.").OpensAt(98)),
  // Opens at 20 %, not the editor's 15: a file without the line has always opened at 20 and its
  // log line says so; an emptied box has always taken 15.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seUnbalTripLev), {.field = FieldRow("Unbal Trip Lev"), .digits = 3, .min = 0, .max = 50, .step = 1, .maxLength = 2, .initial = 0, .load = Value, .check = EmptyDefault, .def = 15}),
      Left(18, "Unbalance trip level. :", Chars(2, 3, "%", 29)),
      Num("Unbalance load trip level out of range %0:s setting value changed to %1:0.2d.",
          "Unbalance load trip level not found. Setting value changed to %0:0.2d.").OpensAt(20)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seUnbalTripDelay), {.field = FieldRow("Unbal Trip Del"), .digits = 3, .min = 1, .max = 10, .step = 1, .maxLength = 2, .initial = 1, .load = Value, .check = EmptyDefault, .def = 10}),
      Left(19, "Unbalance trip delay. :", Chars(2, 3, "Sec", 29)),
      Num("Unbalance load trip time out of range %0:s setting value changed to %1:0.2d.",
          "Unbalance load trip time not found. Setting value changed to %0:0.2d.")),
  // Opens at 50 %, not the editor's 40: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seML_CurrentTripLev), {.field = FieldRow("ML I Trip Lev"), .digits = 3, .min = 10, .max = 100, .step = 1, .maxLength = 3, .initial = 10, .load = Value, .check = EmptyDefault, .def = 40}),
      Left(11, "Min. load I T. level. :", Whole("%", 30)),
      Num("Minimum load, load trip level out of range %0:s setting value changed to %1:0.3d.",
          "Minimum load, load trip level not found. Setting value changed to %0:0.3d.").OpensAt(50)),
  // Opens at 5 s, not the editor's 10: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seML_TripDelay), {.field = FieldRow("ML Trip Del"), .digits = 3, .min = 1, .max = 10, .step = 1, .maxLength = 2, .initial = 10, .load = Value, .check = EmptyMessage, .def = 10}),
      Left(14, "Min. load trip delay. :", Chars(2, 3, "Sec", 29)),
      Num("Minimum load run time trip delay out of range %0:s setting value changed to %1:0.2d.",
          "Minimum load run time trip delay not found. Setting value changed to %0:0.2d.").OpensAt(5)),
  // Read within the editor's own 0..1000, so that every level the program saves reads back.
  // Opens at 150 mA, which its log line spells out; an emptied box reads 0 (its silent limit).
  Row(NumEdit(NAMED_PAGE_FIELD(TSettingsPage, ebEL_TripLev), {.field = FieldRow("EL Trip Lev"), .digits = 5, .maxLength = 4, .check = SilentLimits, .checkMin = 0, .checkMax = 1000, .digitKeys = true}),
      Left(7, "Earth leak. T. level. :", Chars(2, 5, "mA", 31)),
      InRange("Earth leakage trip level of range %0:s setting value changed to 150.",
          "Earth leakage trip level not found. Setting value changed to 150.").OpensAt(150)),
  // Opens at 150 ms, not the editor's 100: what a file opens with where the line is missing or out
  // of range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seEL_TripDelay), {.field = FieldRow("EL Trip Del"), .digits = 5, .min = 100, .max = 1000, .step = 50, .maxLength = 4, .initial = 100, .load = Text, .check = Multiple50, .def = 100}),
      Left(8, "Earth leak. T. delay. :", Chars(2, 5, "mSec", 31)),
      Step50("Earth leakage trip time out of range %0:s setting value changed to %1:0.4d.",
          "Earth leakage trip time not found. Setting value changed to %0:0.4d.",
          "Earth leakage trip time %0:s not a increment of 50 setting value changed to %1:0.4d.").OpensAt(150)),
  Row(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbEL_Selector), {.field = FieldRow("EL Trip Sel"), .list = Items::ELMode, .initial = -1, .load = Item, .rule = Special::ELSelector}),
      Left(6, "Earth leakage T.Type. :", Coded(kEarthLeakTypeTable)),
      Choice(4, "Earth leakage type selection of range %0:s setting value changed to INST.",
          "Earth leakage type selection not found. Setting value changed to INST.")),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seStartsPerHrLim), {.field = FieldRow("Starts Per Hour"), .digits = 3, .min = 1, .max = 60, .step = 1, .maxLength = 2, .initial = 1, .load = Value, .check = EmptyDefault, .def = 6}),
      Left(24, "Starts per hour...... :", Chars(2, 3)),
      Num("Starts per hour limit out of range %0:s setting value changed to %1:0.2d.",
          "Starts per hour limit not found. Setting value changed to %0:0.2d.")),
  // Opens at 1 s, not the editor's 0: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seML_SuTripDelay), {.field = FieldRow("ML Startup Trip Del"), .digits = 3, .min = 0, .max = 200, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyMessage, .def = 0}),
      Left(13, "Min. load startup del :", Whole("Sec", 30)),
      Num("Minimum load startup delay out of range %0:s setting value changed to %1:0.3d.",
          "Minimum load startup delay not found. Setting value changed to %0:0.3d.").OpensAt(1)),
  // Opens at the value the box starts with ("70", inside its own 20..80), so that a file saved
  // before any relay was read opens again without a complaint.
  Row(ShowsText(NumEdit(NAMED_PAGE_FIELD(TSettingsPage, ebTC_ResetThreshold), {.field = FieldRow("TC Reset Lev"), .digits = 3, .maxLength = 2, .check = RangeMessage, .checkMin = 20, .checkMax = 80, .message = kResetThresholdRange}), "70"),
      Left(5, "TC reset threshold... :", Chars(2, 3, "%", 29)),
      InRange("TC reset threshold out of range %0:s setting value changed to %1:0.2d.",
          "TC reset threshold not found. Setting value changed to %0:0.2d.").OpensAt(kEditorStart)),
  // Opens at 3, not the editor's 1: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seConsecStartsLim), {.field = FieldRow("Consec Starts"), .digits = 3, .min = 1, .max = 3, .step = 1, .maxLength = 1, .initial = 1, .load = Text, .check = EmptyDefault, .def = 1}),
      Left(25, "Consecutive starts... :", Chars(3, 3)),
      Num("Consecutive starts out of range %0:s setting value changed to %1:0.1d.",
          "Consecutive starts not found. Setting value changed to %0:0.1d.").OpensAt(3)),
  // Opens at 300 %; the box has no default of its own (no exit check).
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRunStallTripLev), {.field = FieldRow("RS Trip Lev"), .digits = 5, .min = 110, .max = 600, .step = 1, .maxLength = 3, .initial = 110, .load = Value}),
      Left(15, "Run-Stall trip level. :", Chars(3, 5, "%", 30)),
      Num("Running stall trip level out of range %0:s setting value changed to %1:0.3d.",
          "Running stall trip level not found. Setting value changed to %0:0.3d.").OpensAt(300)),
  Row(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbML_TimeSelector), {.field = FieldRow("ML Rst Sel"), .list = Items::MLRestart, .initial = -1, .load = Item}),
      Left(10, "Min. load reset delay :", Coded(kMinLoadResetTable)),
      Choice(1000, "Minimum load reset time out of range %0:s setting value changed to Manual.",
          "Minimum load reset time not found. Setting value changed to Manual.")),
  // Opens at 50 %, not the editor's 40: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seML_PwrFacTripLev), {.field = FieldRow("ML P Trip Lev"), .digits = 3, .min = 10, .max = 100, .step = 1, .maxLength = 3, .initial = 10, .load = Value, .check = EmptyDefault, .def = 40}),
      Left(12, "Min. load P T. level. :", Whole("%", 30)),
      Num("Minimum load power trip level out of range %0:s setting value changed to %1:0.3d.",
          "Minimum load power trip level not found. Setting value changed to %0:0.3d.").OpensAt(50)),
  // Opens at 30 %, not the editor's 10: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seMLC), {.field = FieldRow("MLC 0"), .digits = 3, .min = 10, .max = 100, .step = 1, .maxLength = 3, .initial = 100, .load = Value, .check = EmptyDefault, .def = 10}),
      Left(1, "Max. load setting 01. :", Whole("%", 30)),
      Num("MLC 01 out of range %0:s setting value changed to %1:0.3d.",
          "MLC 01 not found. Setting value changed to %0:0.3d.").OpensAt(30)),
  Row(NumEdit(NAMED_PAGE_FIELD(TSettingsPage, ebRS_HoldOffDelay), {.field = FieldRow("RS Hold Del"), .digits = 3, .maxLength = 3, .check = RangeMessage, .checkMin = 0, .checkMax = 200, .message = kHoldOffRange, .digitKeys = true}),
      Left(17, "Run-Stall hold delay. :", Whole("Sec", 30)),
      AsWritten("Running stall hold off delay out of range %0:s setting value changed to %1:0.3d.",
          "Running stall hold off delay not found. Setting value changed to %0:0.3d.")),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seDF_DelTime_1), {.field = FieldRow("DF Inp 1 Del"), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 100, .load = Value, .check = Multiple50, .def = 100}),
      Left(27, "Field input 1 delay.. :", Chars(2, 5, "mSec", 31)),
      FieldDelay(1)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seDF_DelTime_2), {.field = FieldRow("DF Inp 2 Del"), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 100, .load = Value, .check = Multiple50, .def = 100}),
      Left(28, "Field input 2 delay.. :", Chars(2, 5, "mSec", 31)),
      FieldDelay(2)),
  Row(ButtonsOnly(Spin(NAMED_PAGE_FIELD(TSettingsPage, seDF_DelTime_3), {.field = FieldRow("DF Inp 3 Del"), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 100, .load = Value, .check = Multiple50, .def = 100})),
      Left(29, "Field input 3 delay.. :", Chars(2, 5, "mSec", 31)),
      FieldDelay(3)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seDF_DelTime_4), {.field = FieldRow("DF Inp 4 Del"), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 100, .load = Value, .check = Multiple50, .def = 100}),
      Left(30, "Field input 4 delay.. :", Chars(2, 5, "mSec", 31)),
      FieldDelay(4)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seDF_DelTime_5), {.field = FieldRow("DF Inp 5 Del"), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 100, .load = Value, .check = Multiple50, .def = 100}),
      Left(31, "Field input 5 delay.. :", Chars(2, 5, "mSec", 31)),
      FieldDelay(5)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seDF_DelTime_6), {.field = FieldRow("DF Inp 6 Del"), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 100, .load = Value, .check = Multiple50, .def = 100}),
      Left(32, "Field input 6 delay.. :", Chars(2, 5, "mSec", 31)),
      FieldDelay(6)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seDF_DelTime_7), {.field = FieldRow("DF Inp 7 Del"), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 100, .load = Value, .check = Multiple50, .def = 100}),
      Left(33, "Field input 7 delay.. :", Chars(2, 5, "mSec", 31)),
      FieldDelay(7)),
  // Opens at 100 ms; the box has no default of its own (no exit check).
  Row(ButtonsOnly(Spin(NAMED_PAGE_FIELD(TSettingsPage, seSR_DelayTime), {.field = FieldRow("RS Trip Del"), .digits = 5, .min = 100, .max = 4000, .step = 50, .maxLength = 4, .initial = 1000, .load = Value})),
      Left(16, "Run-Stall trip delay. :", Chars(2, 5, "mSec", 31)),
      Step50("Running stall trip delay out of range %0:s setting value changed to %1:0.4d.",
          "Running stall trip delay not found. Setting value changed to %0:0.4d.",
          "Running stall trip delay %0:s not a increment of 50 setting value changed to %1:0.4d.").OpensAt(100)),
  Row(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbStarterType), {.field = FieldRow("Starter Type"), .list = Items::Starter, .initial = -1, .load = Item, .rule = Special::StarterType}),
      Left(26, "Starter type......... :", Coded(kStarterTypeTable)),
      Choice(1000, "Starter type out of range %0:s setting value changed to Protection.",
          "Starter type not found. Setting value changed to Protection.")),
  // Opens at 15 %, not the editor's 10: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seV_LimLo), {.field = FieldRow("Volt Lim Lo"), .digits = 3, .min = 0, .max = 25, .step = 1, .maxLength = 2, .initial = 0, .load = Value, .check = EmptyDefault, .def = 10}),
      Left(22, "Voltage low limit.... :", Chars(2, 3, "%", 29)),
      Num("Voltage low limit out of range %0:s setting value changed to %1:0.2d.",
          "Voltage low limit not found. Setting value changed to %0:0.2d.").OpensAt(15)),
  // Opens at 15 %, not the editor's 10: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seV_LimHi), {.field = FieldRow("Volt Lim Hi"), .digits = 3, .min = 0, .max = 25, .step = 1, .maxLength = 2, .initial = 0, .load = Value, .check = EmptyDefault, .def = 10}),
      Left(21, "Voltage high limit... :", Chars(2, 3, "%", 29)),
      Num("Voltage high limit out of range %0:s setting value changed to %1:0.2d.",
          "Voltage high limit not found. Setting value changed to %0:0.2d.").OpensAt(15)),
  // Opens at 30 %, not the editor's 10: what a file opens with where the line is missing or out of
  // range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seMLC_sec), {.field = FieldRow("MLC 1"), .digits = 3, .min = 10, .max = 100, .step = 1, .maxLength = 3, .initial = 100, .load = Value, .check = EmptyDefault, .def = 10}),
      Left(3, "Max. load setting 02. :", Whole("%", 30)),
      Num("MLC 02 out of range %0:s setting value changed to %1:0.3d.",
          "MLC 02 not found. Setting value changed to %0:0.3d.").OpensAt(30)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seThrmlCurveSel_sec), {.field = FieldRow("TC 1 Curve"), .digits = 3, .min = 3, .max = 40, .step = 1, .maxLength = 2, .initial = 3, .load = Value, .check = EmptyDefault, .def = 15}),
      Left(4, "TC curve 02.......... :", Chars(2, 3, "Sec", 29)),
      Num("TC curve 02 out of range %0:s setting value changed to %1:0.2d.",
          "TC curve 02 not found. Setting value changed to %0:0.2d.")),
  // The four high trip levels (this row and the next three) open at 60 DegC, not the editor's
  // 120, and the four low ones at -10, not 15: what a file opens with where the line is missing or
  // out of range.
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD1Hi_TripLev), {.field = FieldRow("RTD 1 Hi Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 120}),
      Left(34, "T1 high trip level... :", Temperature()),
      HighTrip(1).OpensAt(60)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD2Hi_TripLev), {.field = FieldRow("RTD 2 Hi Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 120}),
      Left(35, "T2 high trip level... :", Temperature()),
      HighTrip(2).OpensAt(60)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD3Hi_TripLev), {.field = FieldRow("RTD 3 Hi Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 120}),
      Left(36, "T3 high trip level... :", Temperature()),
      HighTrip(3).OpensAt(60)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD4Hi_TripLev), {.field = FieldRow("RTD 4 Hi Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 120}),
      Left(37, "T4 high trip level... :", Temperature()),
      HighTrip(4).OpensAt(60)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD1Lo_TripLev), {.field = FieldRow("RTD 1 Lo Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 15}),
      Right(34, "T1 low trip level.... :", Temperature()),
      LowTrip(1).OpensAt(-10)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD2Lo_TripLev), {.field = FieldRow("RTD 2 Lo Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 15}),
      Right(35, "T2 low trip level.... :", Temperature()),
      LowTrip(2).OpensAt(-10)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD3Lo_TripLev), {.field = FieldRow("RTD 3 Lo Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 15}),
      Right(36, "T3 low trip level.... :", Temperature()),
      LowTrip(3).OpensAt(-10)),
  Row(Spin(NAMED_PAGE_FIELD(TSettingsPage, seRTD4Lo_TripLev), {.field = FieldRow("RTD 4 Lo Trip Lev"), .digits = 3, .min = -30, .max = 220, .step = 1, .maxLength = 3, .initial = 0, .load = Value, .check = EmptyDefault, .def = 15}),
      Right(37, "T4 low trip level.... :", Temperature()),
      LowTrip(4).OpensAt(-10)),
  Row(ShowsText(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbRTD1_Type), {.field = FieldRow("RTD 1 Type"), .list = Items::RTDType, .initial = -1, .load = Item, .rule = Special::RTDType}), "PT100"),
      Right(29, "Temperature 1 type... :", Coded(kTemperatureTypeTable)),
      SensorType(1)),
  Row(ShowsText(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbRTD2_Type), {.field = FieldRow("RTD 2 Type"), .list = Items::RTDType, .initial = -1, .load = Item, .rule = Special::RTDType}), "PT100"),
      Right(30, "Temperature 2 type... :", Coded(kTemperatureTypeTable)),
      SensorType(2)),
  Row(ShowsText(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbRTD3_Type), {.field = FieldRow("RTD 3 Type"), .list = Items::RTDType, .initial = -1, .load = Item, .rule = Special::RTDType}), "PT100"),
      Right(31, "Temperature 3 type... :", Coded(kTemperatureTypeTable)),
      SensorType(3)),
  Row(ShowsText(ComboEditor(NAMED_PAGE_FIELD(TSettingsPage, cbRTD4_Type), {.field = FieldRow("RTD 4 Type"), .list = Items::RTDType, .initial = -1, .load = Item, .rule = Special::RTDType}), "PT100"),
      Right(32, "Temperature 4 type... :", Coded(kTemperatureTypeTable)),
      SensorType(4)),
  // The CT ratio: the primary's line shows the secondary's cell after its own, and a file's
  // ratio is read into both; a refused or missing ratio opens at 1:1 (the primary's editor has no
  // default of its own: an emptied box comes back as 1 at once).
  Row(Rule(Spin(NAMED_PAGE_FIELD(TSettingsPage, seCT_Prim), {.field = FieldRow("CT Prim"), .digits = 5, .min = 1, .max = 1000, .step = 1, .maxLength = 4, .initial = 1, .load = Value}), Special::CTRatio),
      Left(9, "CT ratio............. :", CtRatio()),
      CtPrimary("CT primary ratio out of range %0:s setting value changed to %1:0.1d.",
                "CT ratio not found. Setting value changed to 1:1.").OpensAt(1)),
  Row(Rule(Spin(NAMED_PAGE_FIELD(TSettingsPage, seCT_Sec), {.field = FieldRow("CT Sec"), .digits = 3, .min = 1, .max = 5, .step = 1, .maxLength = 1, .initial = 1, .load = Value, .check = EmptyDefault, .def = 1}), Special::CTRatio),
      Unreported(),
      CtSecondary("CT secondary ratio out of range %0:s setting value changed to %1:0.1d.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbMinLoad_Sel), {.kind = Kind::Check, .byte = 0, .bit = 0}),
      Right(23, "Minimum load......... :", Words(kEnabledWords)),
      Enabled("Minimum load of range %0:s setting value changed to Disabled.",
          "Minimum load not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbUV_Sel), {.kind = Kind::Check, .byte = 0, .bit = 1}),
      Right(5, "Under voltage........ :", Words(kEnabledWords)),
      Enabled("Under voltage out of range %0:s setting value changed to Disabled.",
          "Under voltage not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbOV_Sel), {.kind = Kind::Check, .byte = 0, .bit = 2}),
      Right(4, "Over voltage......... :", Words(kEnabledWords)),
      Enabled("Over voltage out of range %0:s setting value changed to Disabled.",
          "Over voltage not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbVSym_Sel), {.kind = Kind::Check, .byte = 0, .bit = 3}),
      Right(6, "Voltage symmetry..... :", Words(kEnabledWords)),
      Enabled("Voltage symmetry out of range %0:s setting value changed to Disabled.",
          "Voltage symmetry not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbFailSave_Sel), {.kind = Kind::Check, .byte = 0, .bit = 4}),
      Right(16, "Fail safe............ :", Words(kEnabledWords)),
      Enabled("Fail safe out of range %0:s setting value changed to Disabled.",
          "Fail safe not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbUnbal_Sel), {.kind = Kind::Check, .byte = 0, .bit = 5}),
      Right(11, "Current unbalance.... :", Words(kEnabledWords)),
      Enabled("Current unbalance out of range %0:s setting value changed to Disabled.",
          "Current unbalance not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbPhaseRot_Sel), {.kind = Kind::Check, .byte = 0, .bit = 6}),
      Right(7, "Voltage phase rot.... :", Words(kEnabledWords)),
      Enabled("Voltage phase rotation out of range %0:s setting value changed to Disabled.",
          "Voltage phase rotation not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbSCirc_Sel), {.kind = Kind::Check, .byte = 0, .bit = 7}),
      Right(12, "Short circuit........ :", Words(kEnabledWords)),
      Enabled("Short circuit out of range %0:s setting value changed to Disabled.",
          "Short circuit not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbSP_Sel), {.kind = Kind::Check, .byte = 1, .bit = 0}),
      Right(13, "Single phase......... :", Words(kEnabledWords)),
      Enabled("Single phase out of range %0:s setting value changed to Disabled.",
          "Single phase not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbRunStall_Sel), {.kind = Kind::Check, .byte = 1, .bit = 1}),
      Right(14, "Running stall........ :", Words(kEnabledWords)),
      Enabled("Running stall out of range %0:s setting value changed to Disabled.",
          "Running stall not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, rgUC_PF_Select), {.kind = Kind::Radio, .byte = 1, .bit = 2}),
      Right(24, "Minimum load source.. :", Words(kMinLoadSourceWords)),
      Switch(5, "Minimum load source out of range %0:s setting value changed to Load.",
          "Minimum load source not found. Setting value changed to Load.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbEarthLeak_dis), {.kind = Kind::Check, .byte = 1, .bit = 3}),
      Right(9, "Earth leakage........ :", Words(kEnabledWords)),
      Enabled("Earth leakage out of range %0:s setting value changed to Disabled.",
          "Earth leakage not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbLowPassFilter_Sel), {.kind = Kind::Check, .byte = 1, .bit = 4}),
      Right(18, "Moving avarage filter :", Words(kEnabledWords)),
      Enabled("Moving avarage filter out of range %0:s setting value changed to Disabled.",
          "Moving avarage filter not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbIsoLockOut_Dis), {.kind = Kind::Check, .byte = 1, .bit = 5}),
      Right(10, "Insulation lockout... :", Words(kEnabledWords)),
      Enabled("Insulation lockout out of range %0:s setting value changed to Disabled.",
          "Insulation lockout not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbFrequency_Sel), {.kind = Kind::Check, .byte = 1, .bit = 6}),
      Right(21, "Frequency monitoring. :", Words(kEnabledWords)),
      Enabled("Frequency monitor out of range %0:s setting value changed to Disabled.",
          "Frequency monitor not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbDynTC_ResetTH_Adj_Sel), {.kind = Kind::Check, .byte = 1, .bit = 7}),
      Right(19, "Dynamic thermal calc. :", Words(kEnabledWords)),
      Enabled("Dynamic thermal calculation out of range %0:s setting value changed to Disabled.",
          "Dynamic thermal calculation not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbStartsPerHr_Sel), {.kind = Kind::Check, .byte = 2, .bit = 0}),
      Right(20, "Starts per hour sel.. :", Words(kEnabledWords)),
      Enabled("Starts per hour selected out of range %0:s setting value changed to Disabled.",
          "Starts per hour selected not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbV_PhaseRotReverse), {.kind = Kind::Check, .byte = 2, .bit = 1}),
      Right(8, "Voltage rot sequence. :", Words(kRotationWords)),
      Switch(3, "Voltage rotation sequence of range %0:s setting value changed to RWB.",
          "Voltage rotation sequence not found. Setting value changed to RWB.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbVectorialStall_Sel), {.kind = Kind::Check, .byte = 2, .bit = 2}),
      Right(15, "Vectorial stall...... :", Words(kEnabledWords)),
      Enabled("Vectorial stall out of range %0:s setting value changed to Disabled.",
          "Vectorial stall not found. Setting value changed to Disabled.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbAutoThermalReset), {.kind = Kind::Check, .byte = 2, .bit = 3}),
      Right(17, "Thermal reset........ :", Words(kThermalResetWords)),
      Switch(6, "Thermal reset out of range %0:s setting value changed to Manual.",
          "Thermal reset not found. Setting value changed to Manual.")),
  // Opens at item 1 ("Config"), which its log line names; the radio group has no default.
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, rgMTR_Select), {.kind = Kind::Radio, .byte = 2, .bit = 4}),
      Right(3, "Relay 1 configuration :", Words(kRelay1Words)),
      Switch(8, "Relay 1 configuration out of range %0:s setting value changed to Config.",
          "Relay 1 configuration not found. Setting value changed to Config.").OpensAt(1)),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbExpModConnect), {.kind = Kind::Check, .byte = 2, .bit = 5}),
      Right(1, "IO expander connected :", Words(kConnectedWords)),
      Switch(12, "IO expander connected out of range %0:s setting value changed to Disconnected.",
          "IO expander connected not found. Setting value changed to Disconnected.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbFLED_Connect), {.kind = Kind::Check, .byte = 2, .bit = 6}),
      Right(2, "FLED connected....... :", Words(kConnectedWords)),
      Switch(12, "FLED connected out of range %0:s setting value changed to Disconnected.",
          "FLED connected not found. Setting value changed to Disconnected.")),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbRTD1_Sel), {.kind = Kind::Check, .byte = 3, .bit = 0}),
      Right(25, "Temperature 1........ :", Words(kEnabledWords)),
      Sensor(1)),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbRTD2_Sel), {.kind = Kind::Check, .byte = 3, .bit = 1}),
      Right(26, "Temperature 2........ :", Words(kEnabledWords)),
      Sensor(2)),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbRTD3_Sel), {.kind = Kind::Check, .byte = 3, .bit = 2}),
      Right(27, "Temperature 3........ :", Words(kEnabledWords)),
      Sensor(3)),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbRTD4_Sel), {.kind = Kind::Check, .byte = 3, .bit = 3}),
      Right(28, "Temperature 4........ :", Words(kEnabledWords)),
      Sensor(4)),
  Row(Bit(NAMED_PAGE_FIELD(TSettingsPage, cbInsClass), {.kind = Kind::Check, .byte = 3, .bit = 4}),
      Right(22, "Class F curve........ :", Words(kEnabledWords)),
      Enabled("Class F curve out of range %0:s setting value changed to Disabled.",
          "Class F curve not found. Setting value changed to Disabled.")),
};
// clang-format on

}  // namespace rows

using rows::kSettings;

// ---- Views ----

// The settings that are (or are not) switches, in table order, for the editor table.
template <bool Switches>
constexpr auto SettingEditors() {
  constexpr size_t n = [] {
    size_t k = 0;
    for (const Setting& s : kSettings) k += s.IsSwitch() == Switches;
    return k;
  }();
  std::array<editors::settings::EditorSpec, n> out{};
  size_t k = 0;
  for (const Setting& s : kSettings)
    if (s.IsSwitch() == Switches) out[k++] = s.editor;
  return out;
}

// The report's lines: the last line any setting stands on.
inline constexpr int kReportLines = [] {
  int n = 0;
  for (const Setting& s : kSettings)
    if (s.report.line > n) n = s.report.line;
  return n;
}();

// The index in the table of the setting shown at a line's side, or -1. An index, for the report's
// lines built at compile time: the sanitizer build's null checks make a member read through a
// pointer no constant expression for GCC.
constexpr int ShownIndexAt(int line, Side side) {
  for (size_t i = 0; i < std::size(kSettings); ++i)
    if (kSettings[i].report.line == line && kSettings[i].report.side == side)
      return static_cast<int>(i);
  return -1;
}

// The setting shown at a line's side, or nullptr.
constexpr const Setting* ShownAt(int line, Side side) {
  const int i = ShownIndexAt(line, side);
  return i < 0 ? nullptr : &kSettings[i];
}

}  // namespace settings
