/*
 * Implements the line model as a working string of blanks. Pieces are inserted into it, it is
 * trimmed after every insert, and Text cuts it to the report width. The one-piece, ruler, blank
 * and framed-table helpers build whole lines on this model. The remaining functions turn header
 * values (model index, date, time, revision) into the text the header places.
 */
#include "report/ReportLine.h"
#include "wire/Numeric.h"
#include "wire/Selections.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {
// One character beyond the finished line is kept while composing; it never reaches the report,
// so a piece inserted at column 92 is lost like any text pushed beyond column 91.
constexpr std::size_t kWorkingWidth = kReportLineWidth + 1;

std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}
}  // namespace

ReportLine::ReportLine() : work_(kReportLineWidth, ' ') {}

ReportLine& ReportLine::Insert(int column, std::string_view piece) {
  // Column 1 maps to index 0, and a column past the working line's end clamps to its length and
  // appends. For example, column 92 on the 91 blanks lands at index 91, beyond what Text returns.
  // Trimming right after keeps the working line at most 92 characters, so each later column is
  // counted against that length.
  const std::size_t at = column < 1 ? 0 : std::min<std::size_t>(column - 1, work_.size());
  work_.insert(at, piece);
  if (work_.size() > kWorkingWidth) work_.resize(kWorkingWidth);
  return *this;
}

std::string ReportLine::Text() const { return work_.substr(0, kReportLineWidth); }

std::string ComposeReportLine(std::initializer_list<ReportPiece> pieces) {
  ReportLine line;
  for (const ReportPiece& p : pieces) line.Insert(p.column, p.text);
  return line.Text();
}

int UnitColumnAfter(int valueColumn, std::string_view value, int unitColumn) {
  // The sum is counted in long long so a huge value's length cannot overflow, and it is capped at
  // 92, where an insert appends and is lost. With the value at 20 and the unit meant for 25, "750"
  // gives 24, so 25 stands; "12750" gives 26.
  const long long after = static_cast<long long>(valueColumn) + static_cast<long long>(value.size()) + 1;
  return after > unitColumn ? static_cast<int>(std::min<long long>(after, kReportLineWidth + 1))
                            : unitColumn;
}

std::string ReportLineAt(int column, std::string_view piece) {
  return ReportLine().Insert(column, piece).Text();
}

std::string ReportRuler() { return std::string(kReportLineWidth, '-'); }

std::string ReportBlankLine() { return std::string(kReportLineWidth, ' '); }

void AppendFramedTable(TStringList& out, std::string_view header, std::string_view separator,
                       const std::vector<std::string>& rows) {
  // The ruler matches the header's length, not the line's. With no rows the table is ruler,
  // header, separator, ruler.
  const std::string ruler(header.size(), '-');
  out.Add(ReportLineAt(2, ruler));
  out.Add(ReportLineAt(2, header));
  out.Add(ReportLineAt(2, separator));
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out.Add(ReportLineAt(2, separator));
    out.Add(rows[i]);
  }
  out.Add(ReportLineAt(2, ruler));
}

std::string ReportModelCode(int modelIndex) {
  // A code past the models as its number, as the page shows it.
  if (modelIndex < 0 || modelIndex >= wire::kRelayModelCount) return wire::PadNum(modelIndex, 3);
  return wire::RelayModelOf(modelIndex).Text;
}

std::string ReportDate(int year, int month, int day, char dateSeparator) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", year);
  return std::string(buf) + dateSeparator + TwoDigits(month) + dateSeparator + TwoDigits(day);
}

std::string ReportTime(int hour, int minute) { return TwoDigits(hour) + "h" + TwoDigits(minute); }

std::string ReportRevision(bool portOpen, std::string_view revisionBoxText,
                           std::string_view identityRevision) {
  // These are characters 5 and 6 of the box text, so "Rev 07" gives "07". A shorter text falls
  // back to the identity record's revision.
  if (!portOpen && revisionBoxText.size() >= 6) return std::string(revisionBoxText.substr(4, 2));
  return std::string(identityRevision);
}
