#pragma once
// One row per setting of the calibration record: the Calibration page's correction factors,
// supply frequency and its limits and temperature input offsets, each with its editor, its line
// of the report's "Calibrations" section and its file line. The rules of a row are those of the
// settings record's table (settings/SettingRows.h); the editor table
// (editors::settings::Editors), the report's rows (kCalibrationRows) and the reader's rows are
// views of this one. The Settings page's own frequency editors, twins of three of these, stay in
// the editor table: a file or a read sets the Calibration page's, which the twins follow.
#include <array>
#include <string_view>

#include "pages/CalibrationPage.h"
#include "pages/SettingsPage.h"
#include "settings/RowBuilders.h"

namespace settings {

namespace rows {

using wire::RecordId;

// The supply frequency as the report shows it: item 0 is 50 Hz, item 1 60 Hz.
inline constexpr std::array<std::string_view, 2> kSupplyFrequencyTexts = {"50 Hz", "60 Hz"};
inline constexpr ValueTable kSupplyFrequencyTable{kSupplyFrequencyTexts, false};

constexpr ReportPlace CalLine(int line, std::string_view label, SettingValue shown = Whole()) {
  return Left(line, label, shown);
}

// A file line of the section: the 20 characters after the label.
constexpr FileLine CalNumber(const char* out, const char* notFound, bool siteMode) {
  FileLine f = Num(out, notFound);
  f.cutWidth = 20;
  f.siteMode = siteMode;
  return f;
}
// A correction factor: the relay's own, read only in site mode.
constexpr FileLine Factor(const char* out, const char* notFound) {
  return CalNumber(out, notFound, true);
}
// The supply frequency: "50" or "60", whatever its editor allows (the reader's own rule).
constexpr FileLine SupplyFrequency(const char* out, const char* notFound) {
  FileLine f = CalNumber(out, notFound, false);
  f.read = FileRead::SupplyFrequency;
  f.length = 2;
  return f;
}
// A temperature input's offset: a sign and up to three digits (four characters, where its
// editor takes two digits), the relay's own.
constexpr FileLine Offset(int input, bool pt1000) {
  FileLine f = CalNumber(
      pt1000
          ? "Calibration temperature %2:0.1d PT1000 out of range %0:s setting value changed to 0."
          : "Calibration temperature %2:0.1d PT100 out of range %0:s setting value changed to 0.",
      pt1000 ? "Calibration temperature %1:0.1d PT1000 not found. Setting value changed to 0."
             : "Calibration temperature %1:0.1d PT100 not found. Setting value changed to 0.",
      true);
  f.read = FileRead::Signed;
  f.length = 4;
  f.number = input;
  return f;
}

// In the order a read loads the editors: the frequency editors (rows 8 to 10), the correction
// factors (rows 1 to 7), the temperature input offsets (rows 11 to 18).
// clang-format off
inline constexpr Setting kCalibrationSettings[] = {
  // The frequency limits open at 65 and 45 Hz: what a file without the line has always given, and
  // its log line says so; the boxes have no default of their own (their exit check wants digits).
  Row(Calibration(Rule(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seHighFreqLimit), {.field = FieldRow("Hi Freq Lim", RecordId::Calibration), .digits = 3, .min = 40, .max = 70, .step = 1, .maxLength = 2, .initial = 55, .load = Text, .check = BothFreqDigits}),
                       Special::FreqLimit, Field<&TSettingsPage::seSetHighFreqLimit>)),
      CalLine(9, "| Frequency high limit  |", Chars(2, 3, "Hz", kUnitAfterValue)),
      CalNumber("Calibration frequency high limit out of range %0:s setting value changed to 65.",
                "Calibration frequency high limit not found. Setting value changed to 65.", false).OpensAt(65)),
  Row(Calibration(Rule(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seLowFreqLimit), {.field = FieldRow("Lo Freq Lim", RecordId::Calibration), .digits = 3, .min = 40, .max = 70, .step = 1, .maxLength = 2, .initial = 45, .load = Text, .check = BothFreqDigits}),
                       Special::FreqLimit, Field<&TSettingsPage::seSetLowFreqLimit>)),
      CalLine(10, "| Frequency low limit   |", Chars(2, 3, "Hz", kUnitAfterValue)),
      CalNumber("Calibration frequency low limit out of range %0:s setting value changed to 45.",
                "Calibration frequency low limit not found. Setting value changed to 45.", false).OpensAt(45)),
  Row(Calibration(Rule(ComboEditor(NAMED_PAGE_FIELD(TCalibrationPage, cbFreqSelector), {.field = FieldRow("Freq Sel", RecordId::Calibration), .list = Items::FreqHz, .initial = 0, .load = Item}),
                       Special::FreqSelect, Field<&TSettingsPage::cbSetFreqSelector>)),
      CalLine(8, "| Supply frequency      |", Coded(kSupplyFrequencyTable)),
      SupplyFrequency("Calibration frequency selection out of range %0:s setting value changed to 50.",
                      "Calibration frequency selection not found. Setting value changed to 50.")),
  // The correction factors open at 100 (no correction), the value their boxes start with: what a
  // file without the line has always given; the boxes have no default of their own.
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seVredCorrectFact), {.field = FieldRow("Vr Fact", RecordId::Calibration), .digits = 3, .min = 90, .max = 110, .step = 1, .maxLength = 3, .initial = 100, .load = Value})),
      CalLine(4, "| Voltage red           |"),
      Factor("Calibration V red out of range %0:s setting value changed to 100.",
             "Calibration V red not found. Setting value changed to 100.").OpensAt(100)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seVwhiteCorrectFact), {.field = FieldRow("Vw Fact", RecordId::Calibration), .digits = 3, .min = 90, .max = 110, .step = 1, .maxLength = 3, .initial = 100, .load = Value})),
      CalLine(5, "| Voltage white         |"),
      Factor("Calibration V white out of range %0:s setting value changed to 100.",
             "Calibration V white not found. Setting value changed to 100.").OpensAt(100)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seVblueCorrectFact), {.field = FieldRow("Vb Fact", RecordId::Calibration), .digits = 3, .min = 90, .max = 110, .step = 1, .maxLength = 3, .initial = 100, .load = Value})),
      CalLine(6, "| Voltage blue          |"),
      Factor("Calibration V blue out of range %0:s setting value changed to 100.",
             "Calibration V blue not found. Setting value changed to 100.").OpensAt(100)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seIr_CorrectFact), {.field = FieldRow("Ir Fact", RecordId::Calibration), .digits = 3, .min = 80, .max = 120, .step = 1, .maxLength = 3, .initial = 100, .load = Value})),
      CalLine(1, "| Current red           |"),
      Factor("Calibration I red out of range %0:s setting value changed to 100.",
             "Calibration I red not found. Setting value changed to 100.").OpensAt(100)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seIw_CorrectFact), {.field = FieldRow("Iw Fact", RecordId::Calibration), .digits = 3, .min = 80, .max = 120, .step = 1, .maxLength = 3, .initial = 100, .load = Value})),
      CalLine(2, "| Current white         |"),
      Factor("Calibration I white out of range %0:s setting value changed to 100.",
             "Calibration I white not found. Setting value changed to 100.").OpensAt(100)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seIb_CorrectFact), {.field = FieldRow("Ib Fact", RecordId::Calibration), .digits = 3, .min = 80, .max = 120, .step = 1, .maxLength = 3, .initial = 100, .load = Value})),
      CalLine(3, "| Current blue          |"),
      Factor("Calibration I blue out of range %0:s setting value changed to 100.",
             "Calibration I blue not found. Setting value changed to 100.").OpensAt(100)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seEarthLeakCorrectFact), {.field = FieldRow("EL Fact", RecordId::Calibration), .digits = 3, .min = 90, .max = 120, .step = 1, .maxLength = 3, .initial = 100, .load = Value})),
      CalLine(7, "| Earth leakage         |"),
      Factor("Calibration earth leakage out of range %0:s setting value changed to 100.",
             "Calibration earth leakage not found. Setting value changed to 100.").OpensAt(100)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD1_PT100_Offset), {.field = FieldRow("RTD 1 PT100", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(11, "| Temp 1 PT100          |"), Offset(1, false)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD1_PT1000_Offset), {.field = FieldRow("RTD 1 PT1000", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(12, "| Temp 1 PT1000         |"), Offset(1, true)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD2_PT100_Offset), {.field = FieldRow("RTD 2 PT100", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(13, "| Temp 2 PT100          |"), Offset(2, false)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD2_PT1000_Offset), {.field = FieldRow("RTD 2 PT1000", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(14, "| Temp 2 PT1000         |"), Offset(2, true)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD3_PT100_Offset), {.field = FieldRow("RTD 3 PT100", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(15, "| Temp 3 PT100          |"), Offset(3, false)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD3_PT1000_Offset), {.field = FieldRow("RTD 3 PT1000", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(16, "| Temp 3 PT1000         |"), Offset(3, true)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD4_PT100_Offset), {.field = FieldRow("RTD 4 PT100", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(17, "| Temp 4 PT100          |"), Offset(4, false)),
  Row(Calibration(Spin(NAMED_PAGE_FIELD(TCalibrationPage, seRTD4_PT1000_Offset), {.field = FieldRow("RTD 4 PT1000", RecordId::Calibration), .digits = 3, .min = -20, .max = 20, .step = 1, .maxLength = 2, .initial = 0, .load = Value})), CalLine(18, "| Temp 4 PT1000         |"), Offset(4, true)),
};
// clang-format on

}  // namespace rows

using rows::kCalibrationSettings;

// The setting on a line of the section, or nullptr.
constexpr const Setting* CalibrationAt(int line) {
  for (const Setting& s : kCalibrationSettings)
    if (s.report.line == line) return &s;
  return nullptr;
}

}  // namespace settings
