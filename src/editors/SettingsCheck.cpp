// The check of the editors (normally just read from the relay) against a settings file of the
// older 153-line form: every line compared with its editor, the differences counted and the last
// one named. Nothing is changed but the starter display.
#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "editors/LegacyLines.h"
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "report/SettingsReport.h"
#include "wire/VoltageLists.h"

namespace {

constexpr const char* kNeedsOlderForm =
    "This check needs an old VUMA settings file (153 lines of numbers); this file is of the "
    "current form.";

int VerifyErrorCount = 0;
int VerifyItemIndex = 0;
std::string VerifyLastErrorName;

std::string VerifyItemName(int k) {
  const std::span<const editors::legacy::LegacyLine> lines = editors::legacy::Lines();
  return k >= 0 && k < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(k)].Name : "";
}

// A line is compared by its number; a free-text line that holds none equals no value.
void VerifyCompareItem(long long value, std::optional<long long> line) {
  if (line != value) {
    ++VerifyErrorCount;
    VerifyLastErrorName = VerifyItemName(VerifyItemIndex);
  }
  ++VerifyItemIndex;
}

// The file names the voltage by its item of the older 11-item list; the box may hold the longer
// list of an extended relay, so its item is turned into the older list's item of the same voltage.
// A voltage the older list lacks equals no line.
long long OlderVoltageItem(const TMainFrame& f, const TComboBox& box) {
  const int item = box.ItemIndex();
  if (item < 0) return item;
  const std::span<const wire::VoltageEntry> held = wire::List(f.Relay.ExtendedVoltSelEn);
  if (item >= static_cast<int>(held.size())) return LLONG_MIN;
  const std::span<const wire::VoltageEntry> older = wire::List(false);
  for (size_t i = 0; i < older.size(); ++i)
    if (older[i].Code == held[static_cast<size_t>(item)].Code) return static_cast<long long>(i);
  return LLONG_MIN;
}

// What line k is compared with: the editor's value, item or text as a number; for a control
// byte the relay's own byte.
long long ItemValue(TMainFrame& f, int k, const editors::legacy::LegacyLine& line) {
  if (!line.Control)
    return f.Relay.*editors::settings::ControlBytes()[static_cast<size_t>(line.Byte)].Field;
  TControl& c = line.Control(f);
  if (k == editors::legacy::kVoltageLine) return OlderVoltageItem(f, static_cast<TComboBox&>(c));
  if (auto* spin = dynamic_cast<TSpinEdit*>(&c)) return spin->Value();
  if (auto* combo = dynamic_cast<TComboBox*>(&c)) return combo->ItemIndex();
  return StrToInt(static_cast<TEdit&>(c).Text());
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
  const std::string form = IntToStr(editors::legacy::kLineCount) + " lines of an old VUMA settings file";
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
  VerifyErrorCount = 0;
  VerifyItemIndex = 0;
  if (!f.PortOpenOrSay()) return;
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

  const std::span<const editors::legacy::LegacyLine> items = editors::legacy::Lines();
  for (int k = 0; k < editors::legacy::kLineCount; ++k)
    VerifyCompareItem(ItemValue(f, k, items[static_cast<size_t>(k)]),
                      (*numbers)[static_cast<size_t>(k)]);

  editors::settings::StarterTypeDisplay(f);
  if (VerifyErrorCount == 0) {
    MessageDlg("Relay settings are equal to File settings.", TMsgDlgType::mtInformation);
    return;
  }
  MessageDlg("Relay settings differ from File settings !\n\rAmount of errors detected: " +
                 IntToStr(VerifyErrorCount) + "\n\rSetting error: " + VerifyLastErrorName,
             TMsgDlgType::mtError);
}
