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

// The least trimmed length of a row's line in each section.
constexpr int kLocationWidth = 34, kInputWidth = 34, kTimerWidth = 29, kExtModuleWidth = 36;

using settings::StarterSection;

// A signal (settings/StarterSettingRows.h) is a name of its selector's table at its location's
// place on the line. A starter timer reads its digits (the characters the report shows) within
// its spin edit's own limits, a multiple of 50 where its row says so.
constexpr SectionShape kLocationShape{.minTrimmed = kLocationWidth};
constexpr SectionShape kInputShape{.minTrimmed = kInputWidth};
constexpr SectionShape kTimerShape{.minTrimmed = kTimerWidth, .cutWidth = 11, .shownLength = true};
// An external input's delay (settings/ExtModuleRows.h): its number leads the messages'
// placeholders.
constexpr SectionShape kExtModuleShape{.minTrimmed = kExtModuleWidth, .numberFirst = true};

// A section's rows in the order of its lines (and of the locations within a line).
template <size_t N>
std::array<RowSpec, N> SectionRows(StarterSection section, const SectionShape& shape) {
  std::array<RowSpec, N> rows;
  size_t k = 0;
  for (int line = 1; line <= settings::StarterLines(section); ++line)
    for (int column = 0; column < 3; ++column)
      if (const settings::Setting* s = settings::StarterAt(section, line, column))
        rows.at(k++) = RowOf(*s, shape);
  return rows;
}

const std::array<RowSpec, 3> kLocationReadRows =
    SectionRows<3>(StarterSection::Location, kLocationShape);
const std::array<RowSpec, 18> kInputReadRows = SectionRows<18>(StarterSection::Inputs, kInputShape);
const std::array<RowSpec, 9> kTimerReadRows = SectionRows<9>(StarterSection::Timers, kTimerShape);

// In the order of the inputs.
const std::array<RowSpec, std::size(settings::kExtModuleSettings)> kExtModuleReadRows = [] {
  std::array<RowSpec, std::size(settings::kExtModuleSettings)> rows;
  for (size_t k = 0; k < rows.size(); ++k)
    rows[k] = RowOf(settings::kExtModuleSettings[k], kExtModuleShape);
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
