/*
 * Composes the report from the variable table's send column. The header is built from the identity
 * and description records, then each section from the section table, then the legends where the
 * variant asks for them. The main frame instance supplies the revision box text, the
 * extended-revision flag and the port state, each read when needed; with no frame they fall back
 * to empty or false. SendCell, CellNumber and CellSlice turn cells into text for every section
 * without failing on bad contents.
 */
#include "report/SettingsReport.h"

#include <algorithm>

#include "wire/Numeric.h"
#include "pages/MainFrame.h"
#include "platform/rtl/SysUtils.h"
#include "report/ReportLine.h"
#include "report/ReportSections.h"
#include "vartable/UnitVarTable.h"

namespace {

// The relay's revision as the revision box names it.
std::string RevisionBoxText() {
  const TMainFrame* f = TMainFrame::Instance();
  // With no main frame the text is empty, which is shorter than the 6 characters ReportRevision
  // needs, so the identity record's revision is used.
  return f ? f->Relay.Live.RevisionName() : std::string();
}

}  // namespace

ReportVariant SettingsFileVariant() {
  return {.revision = RevisionSource::PortState, .legends = true, .pageFill = false};
}

ReportVariant PrintoutVariant() {
  return {.revision = RevisionSource::IdentityRecord, .legends = false, .pageFill = true};
}

std::string SendCell(wire::RecordId record, int row) {
  return FormVariableTable ? FormVariableTable->Grid(record).Cell(wire::kSendColumn, row)
                           : std::string();
}

int CellNumber(const std::string& cell) {
  int value = 0;
  // A cell such as "abc", or an empty one, reads as 0.
  return TryStrToInt(cell, value) ? value : 0;
}

// Worked cases: "02750" from 2 count 4 gives "2750", with one zero dropped. "12750" gives "12750"
// whole. "0012" from 1 count 2 gives "12", not "00".
std::string CellSlice(const std::string& cell, int from, int count) {
  const std::string slice = Copy(cell, from, count);
  if (cell.empty() || from < 1 || count < 1) return slice;
  if (!std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return slice;
  const size_t first = static_cast<size_t>(from - 1);
  // A cut happens when digits lie after the slice's end or when a nonzero digit lies before its
  // start.
  bool cut = first + static_cast<size_t>(count) < cell.size();
  for (size_t i = 0; i < first && i < cell.size(); ++i) cut = cut || cell[i] != '0';
  if (!cut) return slice;
  size_t lead = 0;
  while (cell.size() - lead > static_cast<size_t>(count) && cell[lead] == '0') ++lead;
  return cell.substr(lead);
}

bool ReportRevisionExtended() {
  const TMainFrame* f = TMainFrame::Instance();
  return f && f->Relay.Live.ExtendedRevision();
}

void ComposeReportHeader(TStringList& out, const ReportVariant& v) {
  using wire::RecordId;
  const std::string serial = SendCell(RecordId::Identity, 2);
  const std::string identityRevision = SendCell(RecordId::Identity, 3);
  const TMainFrame* f = TMainFrame::Instance();
  const std::string revision =
      v.revision == RevisionSource::IdentityRecord
          ? identityRevision
          : ReportRevision(f && f->PortOpen(), RevisionBoxText(), identityRevision);

  // One reading of the clock for both: at midnight two readings could pair the old day's date
  // with the new day's time.
  const TDateTime now = Now();
  unsigned short year = 0, month = 0, day = 0, hour = 0, minute = 0, sec = 0, msec = 0;
  DecodeDate(now, year, month, day);
  // For years 1 to 9999 the date is ten characters, filling columns 9 to 18 just before the time
  // caption at 19.
  const std::string date = ReportDate(year, month, day, FormatSettings.DateSeparator);
  DecodeTime(now, hour, minute, sec, msec);
  const std::string time = ReportTime(hour, minute);

  out.Add(ReportRuler());
  out.Add(ReportLineAt(38, kReportTitle));
  out.Add(ReportLineAt(39, std::string(kFileRevisionCaption) + " 02A"));
  // Each caption ends just before its value's column. " Serial Number : " is 17 characters,
  // spanning 36 to 52, with the serial at 53. " Revision : " is 12, spanning 68 to 79, with the
  // revision at 80.
  out.Add(ComposeReportLine({{1, " Date : "},
                             {9, date},
                             {19, " Time : "},
                             {27, time},
                             {36, kSerialNumberCaption},
                             {53, serial},
                             {68, kRevisionCaption},
                             {80, revision}}));
  // A model cell that holds no number reads as 0 and shows the code for model index 0.
  out.Add(
      ReportLineAt(36, std::string(kModelCaption) + ReportModelCode(CellNumber(SendCell(RecordId::Identity, 1)))));
  out.Add(ComposeReportLine({{1, std::string(kDriveIdCaption) + SendCell(RecordId::Desc, 2)},
                             {46, std::string(kDriveDescriptionCaption) + SendCell(RecordId::Desc, 1)}}));
  out.Add(ReportRuler());
  out.Add(ReportBlankLine());
}

void ComposeSettingsReport(TStringList& out, const ReportVariant& v) {
  ComposeReportHeader(out, v);
  for (const ReportSectionEntry& section : kReportSections) {
    if (!section.compose) continue;
    AppendSectionTitle(out, section);
    section.compose(out);
    const int blanks = v.pageFill ? section.printoutBlanks : 1;
    for (int i = 0; i < blanks; ++i) out.Add(ReportBlankLine());
  }
  if (v.legends) AppendValueLegends(out);
}
