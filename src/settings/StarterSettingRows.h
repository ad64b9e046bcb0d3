#pragma once
// One row per setting of the starter configuration record: the signal selectors and timers of
// the Starter Configuration page, each with its editor, its place in the report's "Location
// Selection And Feedback", "Starter Inputs" or "Starter Timers" section, and its file line. The
// rules of a row are those of the settings record's table (settings/SettingRows.h); the editor
// table (editors::settings::StarterEditors), the report's rows (kLocationRows, kStarterInputRows,
// kStarterTimerRows) and the reader's rows are views of this one.
#include <array>
#include <string_view>

#include "pages/StarterPage.h"
#include "settings/RowBuilders.h"

namespace settings {

// The report's sections a starter setting stands in.
enum class StarterSection : uint8_t { Location = 1, Inputs, Timers };

namespace rows {

using wire::RecordId;

// A signal selector: the item index of signal-name table 02 or 03, three digits.
constexpr editors::settings::EditorSpec SignalSelector(const char* name, ControlOf c, int row,
                                                       Items table) {
  // clang-format off
  return {name, c, Kind::Combo, RecordId::StartConf, row, 3, 0, 0, 0, 0, false, -1, nullptr, table, -1, -1,
          Special::None, nullptr, Item, None, 0, 0, 0, nullptr, false};
  // clang-format on
}

// A starter timer: a spin edit of the starter record, loaded by value, with its exit check
// (family 1 or 2) and default.
constexpr editors::settings::EditorSpec StarterTimer(const char* name, ControlOf c, SpinFacts s) {
  return On(RecordId::StartConf, Spin(name, c, s));
}

inline constexpr Items T02 = Items::Signal02, T03 = Items::Signal03;

// The report's places: a line of the location section (its signal name by the selector's table);
// command line 1 to 6 of the inputs section at location column 0 (Local), 1 (Remote) or 2 (Auto);
// a line of the timers section with the characters of the cell it shows and their unit.
inline constexpr std::array<std::string_view, 6> kInputLabels = {
    "| Start >>      |", "| Start >       |", "| Start <<      |",
    "| Start <       |", "| Interlock     |", "| Stop          |"};
constexpr ReportPlace AtLocation(int line, std::string_view label) {
  return {line, Side::Left, label, {}, static_cast<int>(StarterSection::Location), 0};
}
constexpr ReportPlace AtInput(int line, int column) {
  return {line, Side::Left, kInputLabels[static_cast<size_t>(line - 1)], {},
          static_cast<int>(StarterSection::Inputs), column};
}
constexpr ReportPlace AtTimer(int line, std::string_view label, SettingValue shown) {
  return {line, Side::Left, label, shown, static_cast<int>(StarterSection::Timers), 0};
}

// A signal's file line: its 16 characters, a name of the selector's table.
constexpr FileLine NamedSignal(const char* out, const char* notFound) {
  return {FileRead::SignalName, 0, 0, kEditorDefault, 0, out, notFound, nullptr};
}

// In the order a read loads the editors: the starter record's rows 1 to 30.
// clang-format off
inline constexpr Setting kStarterSettings[] = {
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbControlSelectorLsb), FieldRow("Loc Select lsb", RecordId::StartConf), T02),
      AtLocation(2, "| LSB           |"),
      NamedSignal("LSB input out of range %0:s setting value changed to Zero.",
                  "LSB input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbControlSelectorMsb), FieldRow("Loc Select msb", RecordId::StartConf), T02),
      AtLocation(1, "| MSB           |"),
      NamedSignal("MSB input out of range %0:s setting value changed to Zero.",
                  "MSB input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Ff), FieldRow("Local Start FF", RecordId::StartConf), T03),
      AtInput(1, 0),
      NamedSignal("Local start fast forward input out of range %0:s setting value changed to Zero.",
                  "Local start fast forward input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Fs), FieldRow("Local Start FS", RecordId::StartConf), T03),
      AtInput(2, 0),
      NamedSignal("Local start slow forward input out of range %0:s setting value changed to Zero.",
                  "Local start slow forward input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Rf), FieldRow("Local Start RF", RecordId::StartConf), T03),
      AtInput(3, 0),
      NamedSignal("Local start fast reverse input out of range %0:s setting value changed to Zero.",
                  "Local start fast reverse input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbLocStart_Rs), FieldRow("Local Start RS", RecordId::StartConf), T03),
      AtInput(4, 0),
      NamedSignal("Local start slow reverse input out of range %0:s setting value changed to Zero.",
                  "Local start slow reverse input not found. Setting value changed to Zero.")),
  // Opens at One, where the start inputs open at Zero: what a file without the line has always
  // given for an interlock or a stop input, and its log line says so.
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbLocInterlock), FieldRow("Local Interlock", RecordId::StartConf), T03),
      AtInput(5, 0),
      NamedSignal("Local interlock input out of range %0:s setting value changed to One.",
                  "Local interlock input not found. Setting value changed to One.").OpensAt(1)),
  // Opens at One, where the start inputs open at Zero: what a file without the line has always
  // given for an interlock or a stop input, and its log line says so.
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbLocStop), FieldRow("Local Stop", RecordId::StartConf), T03),
      AtInput(6, 0),
      NamedSignal("Local stop input out of range %0:s setting value changed to One.",
                  "Local stop input not found. Setting value changed to One.").OpensAt(1)),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Ff), FieldRow("Remote Start FF", RecordId::StartConf), T03),
      AtInput(1, 1),
      NamedSignal("Remote start fast forward input out of range %0:s setting value changed to Zero.",
                  "Remote start fast forward input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Fs), FieldRow("Remote Start FS", RecordId::StartConf), T03),
      AtInput(2, 1),
      NamedSignal("Remote start slow forward input out of range %0:s setting value changed to Zero.",
                  "Remote start slow forward input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Rf), FieldRow("Remote Start RF", RecordId::StartConf), T03),
      AtInput(3, 1),
      NamedSignal("Remote start fast reverse input out of range %0:s setting value changed to Zero.",
                  "Remote start fast reverse input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbRemStart_Rs), FieldRow("Remote Start RS", RecordId::StartConf), T03),
      AtInput(4, 1),
      NamedSignal("Remote start slow reverse input out of range %0:s setting value changed to Zero.",
                  "Remote start slow reverse input not found. Setting value changed to Zero.")),
  // Opens at One, where the start inputs open at Zero: what a file without the line has always
  // given for an interlock or a stop input, and its log line says so.
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbRemInterlock), FieldRow("Remote Interlock", RecordId::StartConf), T03),
      AtInput(5, 1),
      NamedSignal("Remote interlock input out of range %0:s setting value changed to One.",
                  "Remote interlock input not found. Setting value changed to One.").OpensAt(1)),
  // Opens at One, where the start inputs open at Zero: what a file without the line has always
  // given for an interlock or a stop input, and its log line says so.
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbRemStop), FieldRow("Remote Stop", RecordId::StartConf), T03),
      AtInput(6, 1),
      NamedSignal("Remote stop input out of range %0:s setting value changed to One.",
                  "Remote stop input not found. Setting value changed to One.").OpensAt(1)),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Ff), FieldRow("Auto Start FF", RecordId::StartConf), T03),
      AtInput(1, 2),
      NamedSignal("Auto start fast forward input out of range %0:s setting value changed to Zero.",
                  "Auto start fast forward input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Fs), FieldRow("Auto Start FS", RecordId::StartConf), T03),
      AtInput(2, 2),
      NamedSignal("Auto start slow forward input out of range %0:s setting value changed to Zero.",
                  "Auto start slow forward input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Rf), FieldRow("Auto Start RF", RecordId::StartConf), T03),
      AtInput(3, 2),
      NamedSignal("Auto start fast reverse input out of range %0:s setting value changed to Zero.",
                  "Auto start fast reverse input not found. Setting value changed to Zero.")),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbAutoStart_Rs), FieldRow("Auto Start RS", RecordId::StartConf), T03),
      AtInput(4, 2),
      NamedSignal("Auto start slow reverse input out of range %0:s setting value changed to Zero.",
                  "Auto start slow reverse input not found. Setting value changed to Zero.")),
  // Opens at One, where the start inputs open at Zero: what a file without the line has always
  // given for an interlock or a stop input, and its log line says so.
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbAutoInterlock), FieldRow("Auto Interlock", RecordId::StartConf), T03),
      AtInput(5, 2),
      NamedSignal("Auto interlock input out of range %0:s setting value changed to One.",
                  "Auto interlock input not found. Setting value changed to One.").OpensAt(1)),
  // Opens at One, where the start inputs open at Zero: what a file without the line has always
  // given for an interlock or a stop input, and its log line says so.
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbAutoStop), FieldRow("Auto Stop", RecordId::StartConf), T03),
      AtInput(6, 2),
      NamedSignal("Auto stop input out of range %0:s setting value changed to One.",
                  "Auto stop input not found. Setting value changed to One.").OpensAt(1)),
  // Opens at 0 s, not the editor's 30: what a file opens with where the line is missing or out of
  // range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, sePreWarnTime), {.field = FieldRow("Pre Start Warn Time", RecordId::StartConf), .digits = 5, .min = 0, .max = 999, .step = 1, .maxLength = 3, .initial = 600, .load = Value, .check = EmptyDefault, .def = 30}),
      AtTimer(1, "| Pre Warning   |", Chars(3, 5, "Sec", 24)),
      Num("Pre start warning timer out of range %0:s setting value changed to 00.",
          "Pre start warning timer not found. Setting value changed to 00.").OpensAt(0)),
  // Opens at 1 s, not the editor's 2: what a file opens with where the line is missing or out of
  // range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seExecTime), {.field = FieldRow("Execution Time", RecordId::StartConf), .digits = 3, .min = 0, .max = 10, .step = 1, .maxLength = 2, .initial = 2, .load = Value, .check = EmptyDefault, .def = 2}),
      AtTimer(2, "| Execution     |", Chars(2, 3, "Sec", 23)),
      Num("Execution timer out of range %0:s setting value changed to 01.",
          "Execution timer not found. Setting value changed to 01.").OpensAt(1)),
  // Opens at 500 ms, not the editor's 200: what a file opens with where the line is missing or out
  // of range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seFeedbackTime), {.field = FieldRow("Feedback Time", RecordId::StartConf), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 200, .load = Value, .check = Multiple50, .def = 200}),
      AtTimer(3, "| Feedback      |", Chars(2, 5, "mSec", 25)),
      Step50("Feedback timer out of range %0:s setting value changed to 0500.",
             "Feedback timer not found. Setting value changed to 0500.",
             "Feedback timer %0:s not a increment of 50 setting value changed to %1:0.4d.").OpensAt(500)),
  // Opens at 1 s, not the editor's 30: what a file opens with where the line is missing or out of
  // range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seBackSpinTime), {.field = FieldRow("Backspin Time", RecordId::StartConf), .digits = 5, .min = 0, .max = 999, .step = 1, .maxLength = 3, .initial = 60, .load = Value, .check = EmptyDefault, .def = 30}),
      AtTimer(4, "| Back spin     |", Chars(3, 5, "Sec", 24)),
      Num("Back spin timer out of range %0:s setting value changed to 001.",
          "Back spin timer not found. Setting value changed to 001.").OpensAt(1)),
  // Opens at 0 ms, not the editor's 2000: what a file opens with where the line is missing or out
  // of range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seDC_BreakTime), {.field = FieldRow("DC Brake Time", RecordId::StartConf), .digits = 5, .min = 0, .max = 3000, .step = 50, .maxLength = 0, .initial = 2000, .load = Value, .check = Multiple50, .def = 2000}),
      AtTimer(5, "| DC Braking    |", Chars(2, 5, "mSec", 25)),
      Step50("DC braking timer out of range %0:s setting value changed to 0000.",
             "DC braking timer not found. Setting value changed to 0000.",
             "DC braking timer %0:s not a increment of 50 setting value changed to %1:0.4d.").OpensAt(0)),
  // Opens at 0 s, not the editor's 30: what a file opens with where the line is missing or out of
  // range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seRestartTime), {.field = FieldRow("Restart Time", RecordId::StartConf), .digits = 5, .min = 0, .max = 600, .step = 1, .maxLength = 0, .initial = 0, .load = Value, .check = EmptyDefault, .def = 30}),
      AtTimer(6, "| Restart       |", Chars(3, 5, "Sec", 24)),
      Num("Restart timer out of range %0:s setting value changed to 000.",
          "Restart timer not found. Setting value changed to 000.").OpensAt(0)),
  // Opens at 1 s, not the editor's 20: what a file opens with where the line is missing or out of
  // range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seStarMaxTime), {.field = FieldRow("Star Max Time", RecordId::StartConf), .digits = 3, .min = 1, .max = 60, .step = 1, .maxLength = 3, .initial = 20, .load = Value, .check = EmptyDefault, .def = 20}),
      AtTimer(7, "| Star Maximum  |", Chars(2, 3, "Sec", 23)),
      Num("Star maximum timer out of range %0:s setting value changed to 01.",
          "Star maximum timer not found. Setting value changed to 01.").OpensAt(1)),
  // Opens at 0 ms, not the editor's 1000: what a file opens with where the line is missing or out
  // of range.
  Row(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seTransitionTime), {.field = FieldRow("Transition Time", RecordId::StartConf), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 2000, .load = Value, .check = Multiple50, .def = 1000}),
      AtTimer(8, "| Transition    |", Chars(2, 5, "mSec", 25)),
      Step50("Transition timer out of range %0:s setting value changed to 0000.",
             "Transition timer not found. Setting value changed to 0000.",
             "Transition timer %0:s not a increment of 50 setting value changed to %1:0.4d.").OpensAt(0)),
  // Opens at 0 ms, not the editor's 2000: what a file opens with where the line is missing or out
  // of range.
  Row(ButtonsOnly(StarterTimer(NAMED_PAGE_FIELD(TStarterPage, seFrozenContactTime), {.field = FieldRow("Unauthorization Time", RecordId::StartConf), .digits = 5, .min = 0, .max = 2000, .step = 50, .maxLength = 4, .initial = 2000, .load = Value, .check = Multiple50, .def = 2000})),
      AtTimer(9, "| Unauthorized  |", Chars(2, 5, "mSec", 25)),
      Step50("Unauthorized current timer out of range %0:s setting value changed to 0000.",
             "Unauthorized current timer not found. Setting value changed to 0000.",
             "Unauthorized current timer %0:s not a increment of 50 setting value changed to %1:0.4d.").OpensAt(0)),
  Row(SignalSelector(NAMED_PAGE_FIELD(TStarterPage, cbFeedback), FieldRow("Feedback Signal", RecordId::StartConf), T03),
      AtLocation(3, "| Feedback Sig  |"),
      NamedSignal("Feedback signal input out of range %0:s setting value changed to Zero.",
                  "Feedback signal input not found. Setting value changed to Zero.")),
};
// clang-format on

}  // namespace rows

using rows::kStarterSettings;

// The setting at a line (and column) of a section, or nullptr.
constexpr const Setting* StarterAt(StarterSection section, int line, int column = 0) {
  for (const Setting& s : kStarterSettings)
    if (s.report.section == static_cast<int>(section) && s.report.line == line &&
        s.report.column == column)
      return &s;
  return nullptr;
}

// The lines of a section.
constexpr int StarterLines(StarterSection section) {
  int n = 0;
  for (const Setting& s : kStarterSettings)
    if (s.report.section == static_cast<int>(section) && s.report.line > n) n = s.report.line;
  return n;
}

}  // namespace settings
