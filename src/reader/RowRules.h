#pragma once
// The row rules of the settings file reader: how a value is found by its label within a section,
// cut out of its line, checked, defaulted and logged, and how its editor is set. Every row is a
// RowSpec; ReadRow walks one. Rows that need more than the rules (the CT ratio, the voltage
// selection) use the pieces below.
//
// Every outcome sets the editor and then calls its handler, even where setting the editor already
// ran it: the handlers give the same result when run twice.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editors/SettingsEditors.h"
#include "pages/ControlOf.h"
#include "platform/rtl/StringList.h"

class TControl;
class TMainFrame;
namespace settings {
struct Setting;
}

namespace reader {

// One run over a loaded file: its lines, the log and the range of the section being read.
struct ReadContext {
  TMainFrame& form;
  const TStringList& lines;
  TStringList& log;
  int logged = 0;             // lines this run added to the log
  int from = 0, to = 0;       // section range: lines from..to-1
  // Where the section being read ends in the file, whatever range its rows are searched in: a
  // label found again before it is a line given twice. Every line title of a section, in order.
  std::vector<int> titles = {};
  // The lines given twice that have been logged, by the line read.
  std::set<int> repeatsTold = {};
  std::string revision = {};  // the file's two relay revision characters, as they stand (trimmed)
  bool extended = false;      // the file's relay revision is an extended one

  int Count() const { return lines.Count(); }
  // "" for an index outside the file.
  std::string Line(int i) const { return lines.Get(i); }
  void Log(const std::string& line);
};

enum class RowKind : uint8_t {
  Number,  // unsigned digits, 1 to L, within the limits
  Signed,  // as Number, with an optional leading "-"
  Step50,  // as Number, then rounded down to a multiple of 50 with the step message
  Word,    // one of the row's words (trimmed, upper-cased), 1 to L characters
  Signal,  // as Word, for a signal name; the log shows the name as written (trimmed), not
           // upper-cased
};

struct RowSpec {
  std::string_view label;
  std::string_view rightLabel;  // the cut ends where it starts on the same line; empty: none
  int cutWidth;                 // > 0: only the first so many characters after the label
  RowKind kind;
  int maxLength;     // L (numbers) or N (words)
  bool constLimits;  // true: lo..hi below; false: the spin edit's own limits
  int lo, hi;
  std::span<const std::string_view> words;  // Word rows; check box: unchecked, checked
  // The setting's send-column cell: its editor row gives the control set and the handler run.
  editors::settings::SettingCell cell;
  int defaultValue;         // number, or item / check state (0, 1)
  int number;               // the input number of the row's name, 0 for none
  const char* outOfRange;   // numbers: 0 value text, 1 default, 2 number; words: 0 text, 1 number
  const char* notFound;     // numbers: 0 default, 1 number; words: 0 number
  const char* stepMessage;  // 0 value text, 1 rounded value, 2 number
  bool siteMode = false;    // looked for only in site mode
  int minTrimmed = 0;       // table rows: the least trimmed length of the line
  int skip = 0;             // characters passed over after the label before the cut
  std::string_view letter = {};  // a further text argument after the others (timer "A", ...)
  std::string (*shape)(const std::string& cut) = nullptr;  // reworks the cut before the check
  bool numberFirst = false;  // the row's number leads every message's placeholders
  bool keepsText = false;    // an edit takes an accepted value's text as the file has it
  // The comms module's editors keep no send-column cell of their own: its rows name the editor
  // (the writer's row's), and the comms editors say what follows a value put into it.
  ControlOf commsControl = nullptr;

  TControl& Control(TMainFrame& form) const;
  // Runs the editor's change handler.
  void Changed(TMainFrame& form) const;
};

// What a section of the file adds to the rows of its settings: the rows themselves are the
// settings' own (settings/*Rows.h), and one conversion (RowOf) makes each a reader's row.
struct SectionShape {
  int minTrimmed = 0;        // the least trimmed length of a row's line
  int cutWidth = 0;          // > 0: every row's cut, whatever its file line says
  bool shownLength = false;  // a value of 1 to as many characters as the report shows
  bool numberFirst = false;  // the row's number leads every message's placeholders
  // The right label of a report line, where a left value's cut without a width ends.
  std::string_view (*rightLabel)(int line) = nullptr;
};

// The reader's row of a setting: the writer's label and words, the editor's cell, characters and
// limits, and the file line's way of reading, messages and default.
RowSpec RowOf(const settings::Setting& s, const SectionShape& section = {});

// The line and the label's 0-based position, or nothing.
struct RowLine {
  std::string text;
  size_t pos;
};

// The first line of the section range that holds the label (table rows: when that line is long
// enough), or nothing; a site-mode row outside site mode is never found. A later line of the same
// section that holds the label too is logged once, naming both lines: the first stays the one
// read, as a section given twice is read from its first copy.
std::optional<RowLine> FindRow(ReadContext& ctx, const RowSpec& row);

// The text after the label (and its skip): up to the right-hand label when it is on the line, the
// first cutWidth characters, or the rest of the line.
std::string CutValue(const RowLine& line, const RowSpec& row);

// Trims characters up to blank and upper-cases a to z only.
std::string TrimUpper(std::string_view s);

// Every character but the digits (and "-" when signed) as a blank, then trimmed.
std::string NumberText(std::string_view cut, bool keepMinus);

// A "-" or "+" right before a digit anywhere in the cut: a value with a sign, refused by a row
// whose value takes none rather than read without it.
bool SignBeforeDigit(std::string_view cut);

// Digits only (signed: an optional leading "-" and at least one digit), 1 to maxLength long.
bool NumberTextValid(const std::string& text, int maxLength, bool allowMinus);

// Puts a value into the row's editor (spin value, edit text, item index, check state) and calls
// the row's handler.
void SetTarget(ReadContext& ctx, const RowSpec& row, int value, const std::string* text = nullptr);

// The row's messages, formatted as the row's kind says; the letter, when the row has one, is the
// last argument.
void LogOutOfRange(ReadContext& ctx, const RowSpec& row, const std::string& text);
void LogNotFound(ReadContext& ctx, const RowSpec& row);

// Reads one row by the rules.
void ReadRow(ReadContext& ctx, const RowSpec& row);
void ReadRows(ReadContext& ctx, std::span<const RowSpec> rows);

// Every row of the Settings, logic and starter sections, for the defaults that other readers
// share with the report form.
using RowVisitor = std::function<void(const RowSpec&)>;
void VisitSettingsRows(const RowVisitor& visit);  // SettingsRows.cpp
void VisitLogicRows(const RowVisitor& visit);     // LogicRows.cpp
void VisitStarterRows(const RowVisitor& visit);   // StarterRows.cpp
// The calibration rows and the Bluetooth PIN's.
// seam: the tests walk every row the reader reads; the calibration section reads its own table.
void VisitCalibrationRows(const RowVisitor& visit);  // CalibrationRows.cpp

// The default of the report form's row that reads the editor, or nothing when no row does.
std::optional<int> RowDefault(TMainFrame& form, const TControl& editor);

}  // namespace reader
