// The check of the relay's settings against a settings file of the older 153-line form: every
// line compared with what the relay last sent for it (read, or echoed by a write: the variable
// table's received column), the differences counted and named; the editors are not what is
// compared, but where they hold changes the relay has not got the box names those too. Nothing is
// changed but the starter display.
#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editors/CommsLayout.h"
#include "editors/LegacyLines.h"
#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "report/CommsSection.h"
#include "report/SettingsReport.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"
#include "wire/VoltageLists.h"

namespace {

using editors::legacy::LegacyLine;

constexpr const char* kNeedsOlderForm =
    "This check needs an old VUMA settings file (153 lines of numbers); this file is of the "
    "current form.";

// A box names this many lines at most, then says how many more there are.
constexpr size_t kNamedMost = 12;

// A cell of a record's column as a number (0 when it holds none).
long long CellNumber(wire::RecordId record, int row, int column) {
  long long v = 0;
  if (FormVariableTable) wire::ParseDecimal(FormVariableTable->Grid(record).Cell(column, row), v);
  return v;
}

// The item of the older 11-item voltage list that names a voltage selection code; a code the
// older list lacks equals no line.
long long OlderVoltageItem(long long code) {
  const std::span<const wire::VoltageEntry> older = wire::List(false);
  for (size_t i = 0; i < older.size(); ++i)
    if (older[i].Code == code) return static_cast<long long>(i);
  return LLONG_MIN;
}

// Where a line's value is kept: its record, and the value as the line writes it (a list's item, a
// spin edit's value, a control byte) from a column of that record. No value: the relay's record
// does not hold the line (a comms line of another protocol than the record's).
struct LineSource {
  wire::RecordId Record;
  std::function<std::optional<long long>(int column)> Value;
};

// The comms lines are the older module's editors: the protocol, then the rows the record's
// protocol shows them by (the report's own rows, as the page and the file read the record).
LineSource CommsSource(TMainFrame& f, const TControl& c) {
  using wire::RecordId;
  auto protocol = [](int column) {
    return static_cast<int>(CellNumber(RecordId::Comms, 2, column) & 0x7F);
  };
  if (&c == &f.StatisticsPage().cbCommsProtocol)
    return {RecordId::Comms,
            [protocol](int column) { return std::optional<long long>(protocol(column)); }};
  return {RecordId::Comms, [&f, &c, protocol](int column) -> std::optional<long long> {
            for (const report::ShortRow& r : report::ShortRows(protocol(column)))
              if (&r.control(f) == &c) return report::ShortNumber(r, column);
            return std::nullopt;
          }};
}

LineSource SourceOf(TMainFrame& f, const LegacyLine& line) {
  using wire::RecordId;
  if (!line.Control) {
    const int row = editors::settings::ControlBytes()[static_cast<size_t>(line.Byte)].Row;
    return {RecordId::Settings, [row](int column) {
              return std::optional<long long>(CellNumber(RecordId::Settings, row, column) & 0xFF);
            }};
  }
  const TControl& c = line.Control(f);
  if (const editors::settings::EditorSpec* e = editors::settings::FindEditor(f, c)) {
    const bool voltage = e->LoadWay == editors::settings::Load::Voltage;
    return {e->Grid, [e, voltage](int column) {
              const long long n = CellNumber(e->Grid, e->Row, column);
              return std::optional<long long>(voltage ? OlderVoltageItem(n) : n);
            }};
  }
  if (const editors::logic::LogicEditor* e = editors::logic::FindLogicEditor(f, c))
    return {RecordId::Logic, [e](int column) {
              return std::optional<long long>(CellNumber(RecordId::Logic, e->Row, column));
            }};
  return CommsSource(f, c);
}

std::string Shown(long long v) {
  return v == LLONG_MIN ? "a voltage the older list lacks" : wire::DecStr(v);
}

// Items joined by `separator`, the first kNamedMost of them, then how many more there are.
std::string ListOf(const std::vector<std::string>& items, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < items.size() && i < kNamedMost; ++i)
    out += (i ? separator : "") + items[i];
  if (items.size() > kNamedMost)
    out += separator + "and " + IntToStr(static_cast<int>(items.size() - kNamedMost)) + " more";
  return out;
}

// Whether a text holds the title that heads a settings file of the current form, within the few
// lines the header takes.
bool HeadsCurrentForm(const std::string& head) {
  return head.find(std::string(kReportTitle)) != std::string::npos;
}

// The first bytes of a regular file (one the file layer has already opened, so no pipe blocks).
std::string FileHead(const std::string& name) {
  std::string head(1024, '\0');
  std::ifstream in(MapPath(name), std::ios::binary);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return head;
}

// The number of each line of the file, none for a free-text line that holds none; or, where the
// file is empty, cut short or holds something else than a number where one belongs, nothing, the
// error box having named the file, the line and what it holds.
std::optional<std::vector<std::optional<long long>>> FileNumbers(
    TMainFrame& f, const std::string& path, const std::vector<std::string>& lines) {
  const std::string form =
      IntToStr(editors::legacy::kLineCount) + " lines of an old VUMA settings file";
  std::string problem;
  if (lines.empty())
    problem = path + " is empty: it holds none of the " + form + ".";
  else if (static_cast<int>(lines.size()) < editors::legacy::kLineCount)
    problem = path + " is cut short: it ends after line " +
              IntToStr(static_cast<long long>(lines.size())) + " of the " + form + ".";
  std::vector<std::optional<long long>> numbers;
  const std::span<const editors::legacy::LegacyLine> items = editors::legacy::Lines();
  for (size_t k = 0; k < lines.size() && problem.empty(); ++k) {
    int v = 0;
    if (TryStrToInt(lines[k], v))
      numbers.push_back(v);
    else if (editors::legacy::FreeText(f, items[k]))
      numbers.push_back(std::nullopt);
    else if (Trim(lines[k]).empty())
      problem = path + ": line " + IntToStr(static_cast<long long>(k) + 1) + " (" + items[k].Name +
                ") is empty where a number belongs.";
    else
      problem = path + ": line " + IntToStr(static_cast<long long>(k) + 1) + " (" + items[k].Name +
                ") holds \"" + Excerpt(lines[k]) + "\", which is not a number.";
  }
  if (problem.empty()) return numbers;
  MessageDlg(problem, TMsgDlgType::mtError);
  return std::nullopt;
}

}  // namespace

void editors::legacy::VerifySettings(TMainFrame& f, TOpenDialog& dialog) {
  if (!f.PortOpenOrSay()) return;
  // Only what the relay has sent since connecting is its word: a record it has not sent is not
  // compared, and the check asks for the read first rather than judge the start values.
  const std::span<const LegacyLine> items = editors::legacy::Lines();
  std::vector<LineSource> sources;
  model::UnsentWork::Records compared;
  for (const LegacyLine& line : items) {
    sources.push_back(SourceOf(f, line));
    compared.set(static_cast<size_t>(sources.back().Record));
  }
  if (const model::UnsentWork::Records untold = compared & ~f.Relay.Told; untold.any()) {
    MessageDlg("The relay's " + model::UnsentWork::Names(untold) +
                   " have not been read since connecting: read them from the relay, then check "
                   "again.",
               TMsgDlgType::mtError);
    return;
  }
  if (!dialog.Execute()) return;
  // What is no regular file is refused before it is opened, in the standard error box that says
  // what it is.
  RequireRegularFile(dialog.FileName);

  // The lines are read whole first, so that the file is closed on every way out of the check.
  std::vector<std::string> lines;
  {
    TextFile file;
    if (dialog.FileName.empty()) {
      MessageDlg("No file chosen.", TMsgDlgType::mtError);
      return;
    }
    try {
      file.Assign(dialog.FileName);
      // A file larger than the form can be is refused unread: a line of megabytes would hold
      // the window (and the link) while it is read and quoted.
      file.Reset(editors::legacy::kMaxFileBytes);
    } catch (const EFileTooLarge&) {
      MessageDlg(HeadsCurrentForm(FileHead(dialog.FileName))
                     ? std::string(kNeedsOlderForm)
                     : PathText(MapPath(dialog.FileName)) +
                           " is too large for an old VUMA settings file !",
                 TMsgDlgType::mtError);
      return;
    } catch (const EInOutError& e) {
      MessageDlg(e.Message() + ".", TMsgDlgType::mtError);  // it names the file and the reason
      return;
    }
    while (static_cast<int>(lines.size()) < editors::legacy::kLineCount && !file.Eof())
      lines.push_back(file.ReadLn());
    file.Close();
  }
  // A file of the current form (a short one, or one cut short) is no older-form file either.
  constexpr size_t kHeaderLines = 7;
  for (size_t k = 0; k < std::min(kHeaderLines, lines.size()); ++k)
    if (HeadsCurrentForm(lines[k])) {
      MessageDlg(kNeedsOlderForm, TMsgDlgType::mtError);
      return;
    }
  const std::optional<std::vector<std::optional<long long>>> numbers =
      FileNumbers(f, PathText(MapPath(dialog.FileName)), lines);
  if (!numbers) return;

  std::vector<std::string> differ, unsent;
  for (size_t k = 0; k < items.size(); ++k) {
    const std::optional<long long> inFile = (*numbers)[k];
    const std::optional<long long> relay = sources[k].Value(wire::kReceivedColumn);
    if (!relay) continue;
    // A free-text line that holds no number equals no value: it is quoted as it stands.
    if (inFile != relay)
      differ.push_back(std::string(items[k].Name) + ": the relay " + Shown(*relay) + ", the file " +
                       (inFile ? Shown(*inFile) : "\"" + Excerpt(lines[k]) + "\""));
    if (sources[k].Value(wire::kSendColumn) != relay) unsent.push_back(items[k].Name);
  }

  editors::settings::StarterTypeDisplay(f);
  const std::string head = "The relay's settings, as it last sent them, ";
  const std::string editors =
      unsent.empty() ? ""
                     : "\n\rThe editors hold changes not written to the relay, which this check "
                       "does not compare: " +
                           ListOf(unsent, ", ") + ".";
  if (differ.empty()) {
    MessageDlg(head + "are equal to the file's settings." + editors,
               unsent.empty() ? TMsgDlgType::mtInformation : TMsgDlgType::mtWarning);
    return;
  }
  MessageDlg(head + "differ from the file's settings !\n\rValues that differ: " +
                 IntToStr(static_cast<int>(differ.size())) + "\n\r" + ListOf(differ, "\n\r") +
                 editors,
             TMsgDlgType::mtError);
}
