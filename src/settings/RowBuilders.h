#pragma once
// What a setting's own row holds (Setting: its editor row, its place in the report, its file line)
// and the builders the records' tables of settings are written with (settings/SettingRows.h,
// settings/ExtModuleRows.h). The rules of a row are said there, at the settings record's table.
#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

#include "pages/MainFrame.h"
#include "settings/EditorSpec.h"
#include "settings/ReportValues.h"

namespace settings {

enum class Side : uint8_t { None, Left, Right };

// Where the report shows the setting.
struct ReportPlace {
  int line = 0;  // 1-based line of the Settings section
  Side side = Side::None;
  std::string_view label;  // 23 characters
  SettingValue value;      // its row (and bit) are the editor's
  int section = 0;         // a record whose report has more than one section: which one
  int column = 0;          // and the column of the line, where a line shows more than two
};

// How the file reader reads the setting back.
enum class FileRead : uint8_t {
  None,
  Number,          // digits within the spin edit's own limits
  InRange,         // digits within the editor's exit check limits (CheckMin..CheckMax)
  AsWritten,       // as InRange; the edit takes the text as the file has it
  Step50,          // as Number, then down to a multiple of 50
  Signed,          // as Number with an optional "-"
  Word,            // one of the report's words for the value
  VoltageWord,     // a voltage's report name (the reader's voltage row)
  CtPrimary,       // the CT ratio's line, read into both CT editors
  CtSecondary,     // (the reader's CT ratio)
  SignalName,      // a signal name of the selector's table
  SupplyFrequency  // "50" or "60" (the reader's own rule for the calibration record's frequency)
};

inline constexpr int kEditorDefault = INT_MIN;  // the file's default is the editor's
inline constexpr int kEditorStart =
    INT_MIN + 1;  // the file's default is the text the editor starts with

struct FileLine {
  FileRead read = FileRead::None;
  int length = 0;    // characters; 0: the editor's MaxLength
  int cutWidth = 0;  // > 0: only so many characters after the label
  int def = kEditorDefault;
  int number = 0;  // the input number the messages name, 0 for none
  const char* outOfRange = nullptr;
  const char* notFound = nullptr;
  const char* step = nullptr;
  bool siteMode = false;  // read only in site mode (what belongs to the relay itself)

  constexpr FileLine OpensAt(int value) const {
    FileLine f = *this;
    f.def = value;
    return f;
  }
};

struct Setting {
  editors::settings::EditorSpec editor;
  ReportPlace report;
  FileLine file;

  constexpr int FileLength() const { return file.length > 0 ? file.length : editor.MaxLength; }
  constexpr int FileDefault() const {
    if (file.def == kEditorDefault) return editor.Default;
    if (file.def != kEditorStart) return file.def;
    int v = 0;
    for (const char* c = editor.InitialText; *c; ++c) v = v * 10 + (*c - '0');
    return v;
  }
  constexpr bool IsSwitch() const { return editor.Bit >= 0; }
};

namespace rows {

using namespace editors::settings::build;
using namespace ::settings::shown;
using editors::settings::Items;
using editors::settings::Kind;
using editors::settings::Special;
using enum editors::settings::Load;
using enum editors::settings::Exit;

constexpr Setting Row(editors::settings::EditorSpec e, ReportPlace r, FileLine f) {
  r.value.row = e.Row;
  if (e.Bit >= 0) r.value.bit = e.Bit;
  return {e, r, f};
}
constexpr ReportPlace Left(int line, std::string_view label, SettingValue v) {
  return {line, Side::Left, label, v};
}
constexpr ReportPlace Right(int line, std::string_view label, SettingValue v) {
  return {line, Side::Right, label, v};
}
constexpr ReportPlace Unreported() { return {}; }

constexpr FileLine Unread() { return {}; }
constexpr FileLine Num(const char* out, const char* notFound) {
  return {FileRead::Number, 0, 0, kEditorDefault, 0, out, notFound, nullptr};
}
constexpr FileLine InRange(const char* out, const char* notFound) {
  return {FileRead::InRange, 0, 0, kEditorDefault, 0, out, notFound, nullptr};
}
constexpr FileLine AsWritten(const char* out, const char* notFound) {
  return {FileRead::AsWritten, 0, 0, kEditorDefault, 0, out, notFound, nullptr};
}
constexpr FileLine Step50(const char* out, const char* notFound, const char* step, int number = 0) {
  return {FileRead::Step50, 0, 0, kEditorDefault, number, out, notFound, step};
}
// A left-column choice: `length` characters at most (1000: any).
constexpr FileLine Choice(int length, const char* out, const char* notFound) {
  return {FileRead::Word, length, 0, kEditorDefault, 0, out, notFound, nullptr};
}
constexpr FileLine VoltageWord(const char* out, const char* notFound) {
  return {FileRead::VoltageWord, 1000, 0, kEditorDefault, 0, out, notFound, nullptr};
}
constexpr FileLine CtPrimary(const char* out, const char* notFound) {
  return {FileRead::CtPrimary, 0, 0, kEditorDefault, 0, out, notFound, nullptr};
}
constexpr FileLine CtSecondary(const char* out) {
  return {FileRead::CtSecondary, 0, 0, kEditorDefault, 0, out, nullptr, nullptr};
}
// A right-column word: the 20 characters after the label.
constexpr FileLine Switch(int length, const char* out, const char* notFound, int number = 0) {
  return {FileRead::Word, length, 20, kEditorDefault, number, out, notFound, nullptr};
}
constexpr FileLine Enabled(const char* out, const char* notFound) {
  return Switch(8, out, notFound);
}

}  // namespace rows

// The editors of a record's rows, in table order (a view for the editor tables).
template <size_t N>
constexpr auto EditorsOf(const Setting (&rows)[N]) {
  std::array<editors::settings::EditorSpec, N> out{};
  for (size_t k = 0; k < N; ++k) out[k] = rows[k].editor;
  return out;
}

}  // namespace settings
