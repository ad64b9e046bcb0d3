// The starter and external module sections read back into the editors of the Starter
// Configuration and External Modules pages. The labels are the writer's (report/StarterSections.h)
// and the signal names its tables, so the reader finds what the writer wrote. The three starter
// input rows of one command share one line and one label: Remote and Auto lie 17 and 34
// characters further on.
#include <array>
#include <string>

#include "pages/MainFrame.h"
#include "reader/ReaderSections.h"
#include "reader/SettingsReader.h"
#include "report/StarterSections.h"
#include "settings/ExtModuleRows.h"
#include "settings/StarterSettingRows.h"
#include "wire/SignalNames.h"

namespace reader {

namespace {

constexpr std::span<const std::string_view> kNoWords{};

// The least trimmed length of a row's line in each section.
constexpr int kLocationWidth = 34, kInputWidth = 34, kTimerWidth = 29, kExtModuleWidth = 36;

// A signal name of 16 characters looked up in its table; the item index it finds is the code.
RowSpec Signal(std::string_view label, int skip, int table, int gridRow, int def, const char* out,
               const char* notFound) {
  RowSpec r{label,
            {},
            kSignalNameWidth,
            RowKind::Signal,
            kSignalNameWidth,
            false,
            0,
            0,
            SignalNameTable(table),
            {wire::RecordId::StartConf, gridRow},
            def,
            0,
            out,
            notFound,
            nullptr};
  r.skip = skip;
  return r;
}

using settings::StarterSection;

// The signal of a starter setting's own row (settings/StarterSettingRows.h): its line's label,
// the location's column within the line, its selector's table, messages and default.
RowSpec SignalRow(const settings::Setting& s, int width) {
  RowSpec row = Signal(s.report.label, kLocationColumnOffsets[static_cast<size_t>(s.report.column)],
                       s.editor.List == editors::settings::Items::Signal02 ? 2 : 3, s.editor.Row,
                       s.FileDefault(), s.file.outOfRange, s.file.notFound);
  row.minTrimmed = width;
  return row;
}

// A starter timer: its digits (the characters the report shows) within its spin edit's own
// limits, a multiple of 50 where its row says so.
RowSpec TimerRow(const settings::Setting& s) {
  const bool step50 = s.file.read == settings::FileRead::Step50;
  RowSpec row{s.report.label,
              {},
              11,
              step50 ? RowKind::Step50 : RowKind::Number,
              s.report.value.count,
              false,
              0,
              0,
              kNoWords,
              {s.editor.Grid, s.editor.Row},
              s.FileDefault(),
              0,
              s.file.outOfRange,
              s.file.notFound,
              s.file.step};
  row.minTrimmed = kTimerWidth;
  return row;
}

// A section's rows in the order of its lines (and of the locations within a line).
template <size_t N>
std::array<RowSpec, N> SectionRows(StarterSection section,
                                   RowSpec (*rowOf)(const settings::Setting&)) {
  std::array<RowSpec, N> rows;
  size_t k = 0;
  for (int line = 1; line <= settings::StarterLines(section); ++line)
    for (int column = 0; column < 3; ++column)
      if (const settings::Setting* s = settings::StarterAt(section, line, column))
        rows.at(k++) = rowOf(*s);
  return rows;
}

const std::array<RowSpec, 3> kLocationReadRows =
    SectionRows<3>(StarterSection::Location,
                   [](const settings::Setting& s) { return SignalRow(s, kLocationWidth); });
const std::array<RowSpec, 18> kInputReadRows = SectionRows<18>(
    StarterSection::Inputs, [](const settings::Setting& s) { return SignalRow(s, kInputWidth); });
const std::array<RowSpec, 9> kTimerReadRows = SectionRows<9>(StarterSection::Timers, TimerRow);

// The delay of an external input, from its own row (settings/ExtModuleRows.h): its number leads
// the messages' placeholders.
RowSpec Delay(const settings::Setting& s) {
  RowSpec row{s.report.label,
              {},
              s.file.cutWidth,
              RowKind::Step50,
              s.FileLength(),
              false,
              0,
              0,
              kNoWords,
              {s.editor.Grid, s.editor.Row},
              s.FileDefault(),
              s.file.number,
              s.file.outOfRange,
              s.file.notFound,
              s.file.step};
  row.minTrimmed = kExtModuleWidth;
  row.numberFirst = true;
  return row;
}

// In the order of the inputs.
const std::array<RowSpec, std::size(settings::kExtModuleSettings)> kExtModuleReadRows = [] {
  std::array<RowSpec, std::size(settings::kExtModuleSettings)> rows;
  for (size_t k = 0; k < rows.size(); ++k) rows[k] = Delay(settings::kExtModuleSettings[k]);
  return rows;
}();

}  // namespace

void ReadLocationSection(ReadContext& ctx) { ReadRows(ctx, kLocationReadRows); }
void ReadStarterInputSection(ReadContext& ctx) { ReadRows(ctx, kInputReadRows); }
void ReadStarterTimerSection(ReadContext& ctx) { ReadRows(ctx, kTimerReadRows); }
void ReadExtModuleSection(ReadContext& ctx) { ReadRows(ctx, kExtModuleReadRows); }

void VisitStarterRows(const RowVisitor& visit) {
  for (std::span<const RowSpec> rows :
       {std::span<const RowSpec>(kLocationReadRows), std::span<const RowSpec>(kInputReadRows),
        std::span<const RowSpec>(kTimerReadRows), std::span<const RowSpec>(kExtModuleReadRows)})
    for (const RowSpec& row : rows) visit(row);
}

}  // namespace reader
