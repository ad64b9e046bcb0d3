#include "reader/SettingsReader.h"

#include "editors/LegacyLines.h"
#include "wire/Numeric.h"
#include "pages/MainFrame.h"
#include "pages/UnitFileDialog.h"
#include "pages/ActualPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "report/SettingsReport.h"
#include "report/StatisticsSections.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace reader {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Capital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

bool AcceptHeader(ReadContext& ctx) {
  const int loggedBefore = ctx.logged;

  bool title = false;
  for (int i = 0; i <= 6; ++i)
    if (ctx.Line(i).find(kReportTitle) != std::string::npos) title = true;
  if (!title) {
    ctx.Log("Not a VUMA settings file");
    return false;
  }

  bool fileRevision = false;
  for (int i = 0; i <= 5 && !fileRevision; ++i) {
    const std::string line = ctx.Line(i);
    const size_t p = line.find(kFileRevisionCaption);
    if (p == std::string::npos) continue;
    const std::string text = TrimUpper(p + 11 < line.size() ? line.substr(p + 11, 3) : "");
    if (text.size() < 2 || !Digit(text[0]) || !Digit(text[1]))
      ctx.Log("VUMA file revision missing");
    else if (text.size() < 3 || !Capital(text[2]))
      ctx.Log("VUMA file revision incorrect");
    else
      fileRevision = true;
  }
  if (!fileRevision) ctx.Log("VUMA file revision missing");

  // The relay revision is looked for only after a clean file revision.
  const bool lookForRevision = fileRevision && ctx.logged == loggedBefore;
  bool relayRevision = false;
  if (lookForRevision) {
    for (int i = 0; i <= 5 && !relayRevision; ++i) {
      const std::string line = ctx.Line(i);
      const size_t p = line.find(kRevisionCaption);
      if (p == std::string::npos) continue;
      const std::string asWritten = Trim(p + 12 < line.size() ? line.substr(p + 12, 2) : "");
      const std::string text = TrimUpper(asWritten);
      if (text.size() >= 2 && Digit(text[0]) && Capital(text[1])) {
        relayRevision = true;
        ctx.revision = asWritten;
        ctx.extended = wire::IsExtendedRevision("Rev " + asWritten);
        if (!ctx.form.PortOpen()) {
          ctx.form.Relay.Live.Revision = asWritten;
          ctx.form.ActualPage().mbSW_Rev.SetText(ctx.form.Relay.Live.RevisionName());
        }
      } else {
        ctx.Log("VUMA file revision incorrect");
      }
    }
  }
  if ((lookForRevision && !relayRevision) || !fileRevision)
    ctx.Log("Could not find VUMA revision used to save file.");
  return lookForRevision && relayRevision && ctx.logged == loggedBefore;
}

namespace {

// The first line from `from` on that holds section s's title with its underline below it, or
// Count - 2 when none does.
int FindTitle(const TStringList& lines, size_t s, int from) {
  const int last = lines.Count() - 2;
  const SectionTitle& t = kReportSections[s].title;
  const std::string title(t.text);
  const std::string underline(static_cast<size_t>(t.UnderlineLength()), '=');
  for (int i = std::max(from, 0); i < last; ++i) {
    const size_t at = lines[i].find(title);
    if (at != std::string::npos && lines[i + 1].find(underline) == at) return i;
  }
  return last;
}

}  // namespace

std::array<int, kReportSectionCount> FindSections(const TStringList& lines) {
  std::array<int, kReportSectionCount> index{};
  for (size_t s = 0; s < kReportSections.size(); ++s) index[s] = FindTitle(lines, s, 0);
  return index;
}

namespace {

// Whether the section's title stands where its rows can be read: before the title that bounds
// its range, and not on the file's last two lines.
bool SectionFound(const std::array<int, kReportSectionCount>& index, const ReaderSectionEntry& e,
                  int count) {
  const int bound = e.boundBy ? index[static_cast<size_t>(*e.boundBy)] : count - 2;
  const int at = index[static_cast<size_t>(e.id)];
  return !(at == count - 2 || at == 0 || at >= bound);
}

}  // namespace

model::UnsentWork::Records RecordsReached(const TMainFrame& form, const TStringList& lines) {
  const int count = lines.Count();
  if (count == editors::legacy::kLineCount) return kLegacyRecords;
  if (count < kMinReportLines || count > kMaxFileLines) return {};
  const std::array<int, kReportSectionCount> index = FindSections(lines);
  model::UnsentWork::Records r;
  for (const ReaderSectionEntry& section : kReaderSections)
    if (section.missingMessage && (section.missing || SectionFound(index, section, count)))
      r |= section.records;
  // The identity rows: the drive's ID and description always, the relay's own in site mode.
  r |= model::UnsentWork::Of({wire::RecordId::Desc});
  if (form.SiteModeActive) r |= model::UnsentWork::Of({wire::RecordId::Identity});
  return r;
}

int ReadSettingsLines(TMainFrame& form, const TStringList& lines, TStringList& log) {
  ReadContext ctx{form, lines, log};
  const int count = lines.Count();
  // A file that reaches the editors is the user's work until it is sent or saved, whether its
  // values differ from those the editors held or not: each field it sets is set as typing sets
  // it, so that a write sends it as the file gives it.
  const UserAction file;
  if (count == editors::legacy::kLineCount) return ReadLegacyLines(ctx);
  if (count < kMinReportLines || count > kMaxFileLines) {
    ctx.Log("Not a VUMA settings file");
    return ctx.logged;
  }
  if (!AcceptHeader(ctx)) return ctx.logged;
  form.Relay.Unsent.FileReaching(RecordsReached(form, lines));

  const std::array<int, kReportSectionCount> index = FindSections(lines);
  for (int at : index)
    if (at > 0 && at < count - 2) ctx.titles.push_back(at);
  std::sort(ctx.titles.begin(), ctx.titles.end());
  const auto titleLine = [&](ReportSection s) { return index[static_cast<size_t>(s)]; };
  for (const ReaderSectionEntry& section : kReaderSections) {
    if (!section.missingMessage) continue;
    const int bound = section.boundBy ? titleLine(*section.boundBy) : count - 2;
    const int at = titleLine(section.id);
    if (!SectionFound(index, section, count)) {
      ctx.Log(section.missingMessage);
      if (section.missing) section.missing(ctx);
      continue;
    }
    // Each row is looked for from the section's first title on: a second copy is passed over.
    const size_t s = static_cast<size_t>(section.id);
    if (const int again = FindTitle(lines, s, at + 2); again < count - 2)
      ctx.Log("Section \"" + Trim(std::string(kReportSections[s].title.text)) +
              "\" found more than once: the copy at line " + IntToStr(at + 1) +
              " was read, the one at line " + IntToStr(again + 1) + " was not.");
    ctx.from = at;
    ctx.to = bound;
    if (section.read) section.read(ctx);
  }
  ReadIdentityRows(ctx, titleLine(ReportSection::Settings));
  return ctx.logged;
}

}  // namespace reader

namespace {

// Whether the file holds more line ends than `max`: counted before the lines are split, since
// millions of empty lines would take the memory of millions of lines. A NUL between a CR and a
// LF (a UTF-16 file) does not part them.
bool MoreLinesThan(const std::string& path, int max) {
  std::ifstream in(path, std::ios::binary);
  char buf[65536];
  long long ends = 0;
  char prev = 0;
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    const std::streamsize n = in.gcount();
    for (std::streamsize i = 0; i < n; ++i) {
      const char c = buf[i];
      if (c == '\0') continue;
      if (c == '\r' || (c == '\n' && prev != '\r')) ++ends;
      prev = c;
    }
    if (ends > max) return true;
  }
  return false;
}

}  // namespace

void reader::ReadSettingsFile(TMainFrame& f, TOpenDialog& dialog) {
  if (!FrmFileDialog) return;
  TStringList& log = FrmFileDialog->memFileErrors.Lines;
  TStringList& lines = FrmFileDialog->MemFileTempFile.Lines;
  log.Clear();
  if (!dialog.Execute()) return;

  // Anything but a regular file (a pipe would block, a device never end) is refused before it is
  // opened, in the standard error box that says what it is; anything larger than a settings file
  // can be, in bytes or in lines, is refused unread, as a file that is no settings file.
  const std::string path = MapPath(dialog.FileName);
  RequireRegularFile(path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) &&
      (std::filesystem::file_size(path, ec) > reader::kMaxFileBytes ||
       MoreLinesThan(path, reader::kMaxFileLines))) {
    log.Add("Not a VUMA settings file");
    FrmFileDialog->ShowModal();
    return;
  }
  // A file that cannot be read ends the command with the standard error box; the editors and
  // the line list keep what they had.
  TStringList loaded;
  loaded.LoadFromFile(dialog.FileName, reader::kMaxFileBytes);
  const std::string name = PathText(dialog.FileName);
  // Cancel leaves the editors, their work and the line list as they were.
  if (!f.MayReplace(TMainFrame::Replacer::SettingsFile, reader::RecordsReached(f, loaded), name))
    return;
  lines.Assign(loaded);
  FrmFileDialog->LblFileDiagMemoLineCounter.SetCaption(IntToStr(lines.Count()));
  const int logged = reader::ReadSettingsLines(f, lines, log);
  // What reached the editors is in this file now.
  f.Relay.Unsent.FileOpened(name);
  if (logged > 0) {
    f.TellDone("Read " + name + ": see the file error log");
    FrmFileDialog->ShowModal();
  } else {
    f.TellDone("Settings read from " + name);
  }
}
