/*
 * Reads one settings row from a loaded file: FindRow finds the label in the section range,
 * CutValue takes its value text, and ReadRow checks it as a word or a number and logs what it
 * rejects. Every outcome, whether found, defaulted or rounded, goes through SetTarget, which sets
 * the editor by its control type and then runs the row's handler. ReadContext carries the state
 * that rows share: the range, the sorted title lines, the repeats already logged and the count of
 * logged lines. RowOf turns a setting and its section's shape into the RowSpec these functions
 * walk.
 */
#include "reader/RowRules.h"

#include <algorithm>

#include "editors/CommsLayout.h"
#include "pages/MainFrame.h"
#include "platform/rtl/SysUtils.h"
#include "report/StarterSections.h"
#include "settings/RowBuilders.h"
#include "wire/SignalNames.h"

namespace reader {

// ctx.logged is what ReadSettingsLines returns, and AcceptHeader compares it before and after its
// checks to tell whether anything was logged.
void ReadContext::Log(const std::string& line) {
  log.Add(line);
  ++logged;
}

// Logs a later line of the found line's section that holds the label too, once for the line read.
static void TellRepeat(ReadContext& ctx, const RowSpec& row, int found) {
  // Keyed by the line read, so reading the same row again, or another row found on that line, logs
  // nothing more.
  if (ctx.repeatsTold.contains(found)) return;
  // The section ends at the next title after the line read, or where its rows' range ends.
  int end = std::min(ctx.to, ctx.Count());
  // titles is sorted, so upper_bound gives the first title after the line read. For example, with
  // titles {10, 40, 70} and found 12, the search ends at min(to, 40).
  const auto next = std::upper_bound(ctx.titles.begin(), ctx.titles.end(), found);
  if (next != ctx.titles.end()) end = std::min(end, *next);
  // Only the first later copy is named, and the scan stops there.
  for (int i = found + 1; i < end; ++i) {
    if (ctx.lines[i].find(row.label) == std::string::npos) continue;
    ctx.repeatsTold.insert(found);
    ctx.Log("Line \"" + Trim(std::string(row.label)) + "\" found more than once: the copy at line " +
            IntToStr(found + 1) + " was read, the one at line " + IntToStr(i + 1) + " was not.");
    return;
  }
}

std::optional<RowLine> FindRow(ReadContext& ctx, const RowSpec& row) {
  if (row.siteMode && !ctx.form.SiteModeActive) return std::nullopt;
  // An empty label would match every line at position 0, so the row counts as not found.
  if (row.label.empty()) return std::nullopt;
  const int from = std::max(ctx.from, 0);
  const int to = std::min(ctx.to, ctx.Count());
  for (int i = from; i < to; ++i) {
    const std::string& text = ctx.lines[i];
    const size_t pos = text.find(row.label);
    if (pos == std::string::npos) continue;
    // A line that holds the label but is too short ends the search at once, with no look at later
    // lines.
    if (row.minTrimmed > 0 && static_cast<int>(Trim(text).size()) < row.minTrimmed)
      return std::nullopt;
    TellRepeat(ctx, row, i);
    return RowLine{text, pos};
  }
  return std::nullopt;
}

std::string CutValue(const RowLine& line, const RowSpec& row) {
  // Clamped to the line's length so substr never throws, and a negative skip counts as 0. For
  // example, a label at 4 of length 6 with skip 2 starts the cut at 12.
  const size_t start = std::min(
      line.pos + row.label.size() + static_cast<size_t>(std::max(row.skip, 0)), line.text.size());
  size_t end = line.text.size();
  if (!row.rightLabel.empty()) {
    const size_t right = line.text.find(row.rightLabel);
    // Uses the first occurrence on the line; a right label before the start gives an empty cut.
    if (right != std::string::npos) end = right < start ? start : right;
  }
  if (row.cutWidth > 0) end = std::min(end, start + static_cast<size_t>(row.cutWidth));
  return line.text.substr(start, end - start);
}

std::string TrimUpper(std::string_view s) {
  std::string out = Trim(std::string(s));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string NumberText(std::string_view cut, bool keepMinus) {
  std::string out(cut);
  // " 12 mA" becomes "12". Without keepMinus, "-5" becomes "5", which is why ReadRow checks
  // MinusFirst separately.
  for (char& c : out)
    if (!IsDigit(c) && !(keepMinus && c == '-')) c = ' ';
  return Trim(out);
}

bool SignBeforeDigit(std::string_view cut) {
  for (size_t i = 0; i + 1 < cut.size(); ++i)
    if ((cut[i] == '-' || cut[i] == '+') && IsDigit(cut[i + 1])) return true;
  return false;
}

bool NumberTextValid(const std::string& text, int maxLength, bool allowMinus) {
  // With allowMinus, a lone "-" passes the character loop but fails here because no digit was
  // seen.
  if (text.empty() || static_cast<int>(text.size()) > maxLength) return false;
  bool digit = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsDigit(text[i]))
      digit = true;
    else if (!(allowMinus && i == 0 && text[i] == '-'))
      return false;
  }
  return digit;
}

// Leading zeros beyond the row's length are no digits of the value: "0100" reads as 100.
static std::string WithoutSurplusZeros(std::string text, int maxLength) {
  // The loop stops once the text fits maxLength or a single digit remains. With maxLength 3,
  // "0100" becomes "100" and "-007" becomes "-07".
  const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  while (static_cast<int>(text.size()) > maxLength && text.size() > sign + 1 && text[sign] == '0' &&
         IsDigit(text[sign + 1]))
    text.erase(sign, 1);
  return text;
}

// A minus sign right before the digits: no value of a row that takes no sign.
static bool MinusFirst(std::string_view cut) {
  const std::string t = Trim(std::string(cut));
  // Only a sign right at the start of the trimmed cut counts: "-5" does, but " - 5" does not.
  return t.size() > 1 && t[0] == '-' && IsDigit(t[1]);
}

// The number of a text that NumberTextValid accepted (at most a handful of digits).
static int NumberOf(const std::string& text) {
  int v = 0;
  const bool negative = !text.empty() && text[0] == '-';
  // The digits are accumulated from left to right, so "-42" gives 4, then 42, then -42.
  for (size_t i = negative ? 1 : 0; i < text.size(); ++i) v = v * 10 + (text[i] - '0');
  return negative ? -v : v;
}

TControl& RowSpec::Control(TMainFrame& form) const {
  // Comms rows name their editor directly, and every other row finds it through its send-column
  // cell.
  return commsControl ? commsControl(form) : editors::settings::CellEditor(form, cell);
}

void RowSpec::Changed(TMainFrame& form) const {
  // Comms rows run the comms editors' handler instead of the cell's.
  if (commsControl) return editors::comms::EditorSetFromFile(form, commsControl(form));
  editors::settings::CellChanged(form, cell);
}

void SetTarget(ReadContext& ctx, const RowSpec& row, int value, const std::string* text) {
  // A combo box or radio group takes the value as an item index, and a check box is checked by any
  // nonzero value. The text is used only by a plain edit. A control of any other type is left
  // unset, but its handler still runs.
  TControl& control = row.Control(ctx.form);
  // A spin edit shows the value as it is, even beyond its range (Value would clamp it where the
  // row's limits are its own): its change handler keeps it in the send column and marks it.
  if (auto* spin = dynamic_cast<TSpinEdit*>(&control))
    spin->SetText(IntToStr(value));
  else if (auto* edit = dynamic_cast<TEdit*>(&control))
    edit->SetText(text ? *text : IntToStr(value));
  else if (auto* combo = dynamic_cast<TComboBox*>(&control))
    combo->SetItemIndex(value);
  else if (auto* radio = dynamic_cast<TRadioGroup*>(&control))
    radio->SetItemIndex(value);
  else if (auto* check = dynamic_cast<TCheckBox*>(&control))
    check->SetChecked(value != 0);
  // This runs after every set, even where setting the control already fired the handler.
  row.Changed(ctx.form);
}

// Word and Signal rows are matched against words, and every other kind is parsed as a number.
static bool NumberKind(RowKind k) { return k != RowKind::Word && k != RowKind::Signal; }

void LogOutOfRange(ReadContext& ctx, const RowSpec& row, const std::string& value) {
  const std::string letter(row.letter);
  const std::string text = Excerpt(value);  // a row may run on to the end of a long line
  // There are three placeholder orders, and each row's format strings must follow the one its
  // numberFirst flag and kind select.
  if (row.numberFirst)
    ctx.Log(Format(row.outOfRange, {row.number, text, row.defaultValue}));
  else if (NumberKind(row.kind))
    ctx.Log(Format(row.outOfRange, {text, row.defaultValue, row.number, letter}));
  else
    ctx.Log(Format(row.outOfRange, {text, row.number, letter}));
}

void LogNotFound(ReadContext& ctx, const RowSpec& row) {
  const std::string letter(row.letter);
  if (row.numberFirst)
    ctx.Log(Format(row.notFound, {row.number, row.defaultValue}));
  else if (NumberKind(row.kind))
    ctx.Log(Format(row.notFound, {row.defaultValue, row.number, letter}));
  else
    ctx.Log(Format(row.notFound, {row.number, letter}));
}

// The limits of a number row: its constants, or the spin edit's limits as they stand now.
static void Limits(ReadContext& ctx, const RowSpec& row, int& lo, int& hi) {
  lo = row.lo;
  hi = row.hi;
  // A control that is not a spin edit keeps the row's own lo and hi, even when constLimits is
  // false.
  if (row.constLimits) return;
  if (auto* spin = dynamic_cast<TSpinEdit*>(&row.Control(ctx.form))) {
    lo = spin->MinValue();
    hi = spin->MaxValue();
  }
}

void ReadRow(ReadContext& ctx, const RowSpec& row) {
  // This returns before FindRow, so a site-mode row outside site mode logs nothing and leaves its
  // editor as it was, instead of being defaulted as a missing row would be.
  if (row.siteMode && !ctx.form.SiteModeActive) return;
  const std::optional<RowLine> line = FindRow(ctx, row);
  if (!line) {
    LogNotFound(ctx, row);
    SetTarget(ctx, row, row.defaultValue);
    return;
  }
  const std::string cut = row.shape ? row.shape(CutValue(*line, row)) : CutValue(*line, row);

  if (!NumberKind(row.kind)) {
    // The word's index becomes the value. For example, with words {"OFF", "ON"}, a cut of " on "
    // gives "ON" and sets index 1.
    const std::string text = TrimUpper(cut);
    if (!text.empty() && static_cast<int>(text.size()) <= row.maxLength) {
      for (size_t k = 0; k < row.words.size(); ++k) {
        if (TrimUpper(row.words[k]) == text) {
          SetTarget(ctx, row, static_cast<int>(k));
          return;
        }
      }
    }
    // Signal rows log the name as written (trimmed), while Word rows log the upper-cased text.
    LogOutOfRange(ctx, row, row.kind == RowKind::Signal ? Trim(cut) : text);
    SetTarget(ctx, row, row.defaultValue);
    return;
  }

  const bool isSigned = row.kind == RowKind::Signed;
  // On an unsigned row, "-5" sets negative, so the value is refused and logged as "-5" instead of
  // being read as 5.
  const bool negative = !isSigned && MinusFirst(cut);
  const std::string text = (negative ? "-" : "") + NumberText(cut, isSigned);
  const std::string digits = WithoutSurplusZeros(text, row.maxLength);
  int lo = 0, hi = 0;
  Limits(ctx, row, lo, hi);
  const bool valid = !negative && NumberTextValid(digits, row.maxLength, isSigned);
  const int v = valid ? NumberOf(digits) : 0;
  // An invalid text gives v = 0 but is refused by !valid before the limits are checked.
  if (!valid || v < lo || v > hi) {
    LogOutOfRange(ctx, row, text);
    SetTarget(ctx, row, row.defaultValue);
    return;
  }
  // The value is rounded down: 175 becomes 150 and is logged with the step message, while 200
  // passes unchanged.
  if (row.kind == RowKind::Step50 && v % 50 != 0) {
    const int rounded = v / 50 * 50;
    ctx.Log(row.numberFirst ? Format(row.stepMessage, {row.number, text, rounded})
                            : Format(row.stepMessage, {text, rounded, row.number}));
    SetTarget(ctx, row, rounded);
    return;
  }
  // The edit gets the digits with surplus zeros removed, not the raw cut.
  SetTarget(ctx, row, v, row.keepsText ? &digits : nullptr);
}

void ReadRows(ReadContext& ctx, std::span<const RowSpec> rows) {
  // The rows share one context, so the range, the repeats already logged and the count build up
  // across them.
  for (const RowSpec& row : rows) ReadRow(ctx, row);
}

// Only the Settings, logic and starter rows are searched. The first row whose control is the
// editor gives the default, and later matches are ignored.
std::optional<int> RowDefault(TMainFrame& form, const TControl& editor) {
  std::optional<int> found;
  const RowVisitor visit = [&](const RowSpec& row) {
    if (!found && &row.Control(form) == &editor) found = row.defaultValue;
  };
  VisitSettingsRows(visit);
  VisitLogicRows(visit);
  VisitStarterRows(visit);
  return found;
}

RowSpec RowOf(const settings::Setting& s, const SectionShape& section) {
  using settings::FileRead;
  const settings::FileLine& f = s.file;
  const SettingValue& v = s.report.value;
  RowSpec row{};
  row.label = s.report.label;
  // A section width overrides the file line's own width.
  row.cutWidth = section.cutWidth > 0 ? section.cutWidth : f.cutWidth;
  // The right label applies only to left-side values with no width, because a width already ends
  // the cut.
  if (section.rightLabel && s.report.side == settings::Side::Left && row.cutWidth == 0)
    row.rightLabel = section.rightLabel(s.report.line);
  // shownLength takes the value's character count, and otherwise the file's own length is used.
  row.maxLength = section.shownLength ? v.count : s.FileLength();
  row.cell = {s.editor.Grid, s.editor.Row, s.editor.Bit};
  row.defaultValue = s.FileDefault();
  row.number = f.number;
  row.outOfRange = f.outOfRange;
  row.notFound = f.notFound;
  row.stepMessage = f.step;
  row.siteMode = f.siteMode;
  row.minTrimmed = section.minTrimmed;
  row.numberFirst = section.numberFirst;
  switch (f.read) {
    case FileRead::InRange:
    case FileRead::AsWritten:
      row.kind = RowKind::Number;
      row.constLimits = true;
      // Only these kinds get constant limits, from the editor's check range; Step50, Signed and
      // default rows use the spin edit's limits at read time.
      row.lo = s.editor.CheckMin;
      row.hi = s.editor.CheckMax;
      row.keepsText = f.read == FileRead::AsWritten;
      break;
    case FileRead::Step50:
      row.kind = RowKind::Step50;
      break;
    case FileRead::Signed:
      row.kind = RowKind::Signed;
      break;
    case FileRead::Word:
    case FileRead::VoltageWord:
      row.kind = RowKind::Word;
      // The writer's words: a value table's texts, a switch's words as the box is cleared and
      // ticked; the voltage row looks its names up itself (ReadVoltageRow).
      if (v.table) row.words = v.table->texts;
      // When a setting has both, the switch's words replace the table's texts.
      if (v.words) row.words = v.words->byState;
      break;
    case FileRead::SignalName:
      // A name of the selector's table, 16 characters at its location's place on the line.
      row.kind = RowKind::Signal;
      row.cutWidth = row.maxLength = kSignalNameWidth;
      row.words = SignalNameTable(s.editor.List == editors::settings::Items::Signal02 ? 2 : 3);
      // The cut starts at the offset of the setting's location column, after the label.
      row.skip = kLocationColumnOffsets[static_cast<size_t>(s.report.column)];
      break;
    default:
      row.kind = RowKind::Number;
      break;
  }
  return row;
}

}  // namespace reader
