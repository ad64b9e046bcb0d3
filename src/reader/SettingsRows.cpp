// The Settings section's rows: the left column's values (numbers, multiples of 50, choices, the
// CT ratio and the voltage selection) and the right column's switches, sensor types and low trip
// levels. Each is a view of its setting's own row (settings/SettingRows.h): the writer's label and
// words, the editor's cell, characters and limits, and the file line's messages and default. The
// section's loader is in the reader's section table.
#include <stdexcept>
#include <vector>

#include "pages/ControlOf.h"
#include "reader/ReaderSections.h"
#include "wire/VoltageLists.h"
#include "pages/MainFrame.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/SysUtils.h"
#include "reader/SettingsReader.h"
#include "report/SettingsSection.h"
#include "settings/SettingRows.h"

namespace reader {

namespace {

using settings::FileRead;
using settings::Setting;
using settings::Side;

// A left value's cut ends at the right label of its line unless its row takes a fixed width.
std::string_view RightLabelOf(int line) {
  return kSettingsRows[static_cast<size_t>(line - 1)].right;
}
constexpr SectionShape kSettingsShape{.rightLabel = RightLabelOf};

// The rows in the order they are read: the left column's values line by line, then the right
// column's; the CT ratio and the voltage selection are read by their own rules, in their place.
struct SectionRow {
  const Setting* setting;
  RowSpec row;
};
const std::vector<SectionRow>& SectionRows() {
  static const std::vector<SectionRow> rows = [] {
    std::vector<SectionRow> out;
    for (Side side : {Side::Left, Side::Right})
      for (int line = 1; line <= settings::kReportLines; ++line)
        if (const Setting* s = settings::ShownAt(line, side); s && s->file.read != FileRead::None)
          out.push_back({s, RowOf(*s, kSettingsShape)});
    return out;
  }();
  return rows;
}

// The setting that reads as `read` (the CT ratio's two, the voltage selection's).
const Setting& ReadAs(FileRead read) {
  for (const Setting& s : settings::kSettings)
    if (s.file.read == read) return s;
  throw std::logic_error("no setting reads so");
}

const RowSpec& VoltageRow() {
  for (const SectionRow& r : SectionRows())
    if (r.setting->file.read == FileRead::VoltageWord) return r.row;
  throw std::logic_error("no voltage row");
}

// The CT ratio: primary and secondary joined by ":", each checked against its spin edit.
void ReadCtRatio(ReadContext& ctx) {
  TMainFrame& f = ctx.form;
  const Setting& primarySetting = ReadAs(FileRead::CtPrimary);
  const Setting& secondarySetting = ReadAs(FileRead::CtSecondary);
  const editors::settings::SettingCell primaryCell{primarySetting.editor.Grid,
                                                   primarySetting.editor.Row};
  const editors::settings::SettingCell secondaryCell{secondarySetting.editor.Grid,
                                                     secondarySetting.editor.Row};
  auto& primaryBox = static_cast<TSpinEdit&>(editors::settings::CellEditor(f, primaryCell));
  auto& secondaryBox = static_cast<TSpinEdit&>(editors::settings::CellEditor(f, secondaryCell));
  auto setPrimary = [&](int v) {
    primaryBox.SetValue(v);
    editors::settings::CellChanged(f, primaryCell);
  };
  auto setSecondary = [&](int v) {
    secondaryBox.SetValue(v);
    editors::settings::CellChanged(f, secondaryCell);
  };
  const int primaryDefault = primarySetting.FileDefault();
  const int secondaryDefault = secondarySetting.FileDefault();
  RowSpec row{};
  row.label = primarySetting.report.label;
  row.rightLabel = RightLabelOf(primarySetting.report.line);
  const std::optional<RowLine> line = FindRow(ctx, row);
  if (!line) {
    ctx.Log(primarySetting.file.notFound);
    setPrimary(primaryDefault);
    setSecondary(secondaryDefault);
    return;
  }
  std::string ratio = CutValue(*line, row);
  for (char& c : ratio)
    if (!(c >= '0' && c <= '9') && c != ':') c = ' ';
  ratio = Trim(ratio);
  const size_t colon = ratio.find(':');
  bool valid = colon != std::string::npos && ratio.find(' ') == std::string::npos;

  const std::string primary =
      Trim(colon == std::string::npos ? std::string() : ratio.substr(0, colon));
  valid = valid && NumberTextValid(primary, primarySetting.FileLength(), false) &&
          primary.find(':') == std::string::npos;
  const int p = valid ? StrToInt(primary) : 0;
  valid = valid && p >= primaryBox.MinValue() && p <= primaryBox.MaxValue();
  if (valid) {
    setPrimary(p);
  } else {
    ctx.Log(Format(primarySetting.file.outOfRange, {primary, primaryDefault}));
    setPrimary(primaryDefault);
  }

  const std::string secondary = Trim(colon == std::string::npos ? ratio : ratio.substr(colon + 1));
  valid = valid && NumberTextValid(secondary, secondarySetting.FileLength(), false);
  const int s = valid ? StrToInt(secondary) : 0;
  valid = valid && s >= secondaryBox.MinValue() && s <= secondaryBox.MaxValue();
  if (valid) {
    setSecondary(s);
  } else {
    ctx.Log(Format(secondarySetting.file.outOfRange, {secondary, secondaryDefault}));
    setSecondary(secondaryDefault);
  }
}

// The voltage a report name stands for, under either generation's name ("3k3V" and
// "3k3 / 110V" are one voltage); -1 for a name of no voltage.
int VoltageCodeOfName(const std::string& text) {
  for (int code = 0; code < wire::kVoltageCodeCount; ++code) {
    const wire::VoltageSelection& v = wire::kVoltageSelections[code];
    if ((v.ReportName && TrimUpper(v.ReportName) == text) ||
        TrimUpper(v.ReportNameExtended) == text)
      return code;
  }
  return -1;
}

// The voltage selection. With the port closed the list follows the file's revision; the name is
// then looked for in the list the combo box holds, so that the item found is the voltage named
// whatever the port state and whichever generation's name the file uses.
void ReadVoltageRow(ReadContext& ctx) {
  const RowSpec& row = VoltageRow();
  const std::optional<RowLine> line = FindRow(ctx, row);
  if (!line) {
    LogNotFound(ctx, row);
    SetTarget(ctx, row, 0);
    return;
  }
  const std::string text = TrimUpper(CutValue(*line, row));
  if (text.empty()) {
    LogOutOfRange(ctx, row, text);
    SetTarget(ctx, row, 0);
    return;
  }
  bool& listExtended = ctx.form.Relay.ExtendedVoltSelEn;
  if (!ctx.form.PortOpen() && listExtended != ctx.extended) {
    wire::FillVoltageList(ctx.form.SettingsPage().cbVSelector, ctx.extended);
    listExtended = ctx.extended;
  }
  // The voltage is looked for in the list the box holds: only one it lacks is refused.
  const int code = VoltageCodeOfName(text);
  const std::span<const wire::VoltageEntry> list = wire::List(listExtended);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].Code == code) {
      SetTarget(ctx, row, static_cast<int>(i));
      return;
    }
  }
  LogOutOfRange(ctx, row, text);
  SetTarget(ctx, row, 0);
}

}  // namespace

void ReadSettingsSection(ReadContext& ctx) {
  for (const SectionRow& r : SectionRows()) {
    switch (r.setting->file.read) {
      case FileRead::CtPrimary:
        ReadCtRatio(ctx);
        break;
      case FileRead::CtSecondary:  // with its primary
        break;
      case FileRead::VoltageWord:
        ReadVoltageRow(ctx);
        break;
      default:
        ReadRow(ctx, r.row);
    }
  }
}

// The voltage row last, as it always was: the defaults' look-up takes the first row of an editor.
void VisitSettingsRows(const RowVisitor& visit) {
  for (const SectionRow& r : SectionRows())
    if (r.setting->file.read != FileRead::VoltageWord &&
        r.setting->file.read != FileRead::CtPrimary &&
        r.setting->file.read != FileRead::CtSecondary)
      visit(r.row);
  visit(VoltageRow());
}

}  // namespace reader
