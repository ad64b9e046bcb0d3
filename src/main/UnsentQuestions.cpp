// The questions that keep the user's work: asked before a command replaces what the relay does not
// hold, before the sequence table is replaced and before the program ends with work no file
// holds; never when there is none. Each says where the work came from (a file, or typed) and
// what each answer does.
#include <string>
#include <vector>

#include "main/Main.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "report/SettingsReport.h"

namespace {

using Records = model::UnsentWork::Records;
using Source = model::UnsentWork::Source;

// The records of `r` grouped by the file each was last opened from or saved to, in record order
// of each group's first record.
struct Group {
  Source source;
  Records records;
};
std::vector<Group> BySource(const model::UnsentWork& work, Records r) {
  std::vector<Group> groups;
  for (size_t i = 0; i < wire::kRecordCount; ++i) {
    if (!r.test(i)) continue;
    const Source& s = work.SourceOf(static_cast<wire::RecordId>(i));
    Group* g = nullptr;
    for (Group& each : groups)
      if (each.source == s) g = &each;
    if (!g) g = &groups.emplace_back(Group{s, {}});
    g->records.set(i);
  }
  return groups;
}

// "the settings file "C:\motor.set"".
std::string FileWords(const Source& s) {
  const char* kind = s.kind == model::UnsentWork::FileKind::Calibration ? "the calibration file"
                                                                        : "the settings file";
  return std::string(kind) + " \"" + s.name + "\"";
}

// The editors' changes to `r`: typed, or made since a file was opened or saved.
std::string Changes(const model::UnsentWork& work, Records r) {
  const std::vector<Group> groups = BySource(work, r);
  std::string s = "Changes to ";
  for (size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    if (i > 0) s += i + 1 == groups.size() ? ", and to " : ", to ";
    s += model::UnsentWork::Names(g.records);
    if (g.source.name.empty())
      s += " typed here";
    else
      s += " made since " + FileWords(g.source) + " was " + (g.source.saved ? "saved" : "opened");
  }
  return groups.size() > 1 ? s + "," : s;
}

// "settings from the settings file "a" and calibration from the calibration file "b"".
std::string FromFiles(const model::UnsentWork& work, Records r) {
  const std::vector<Group> groups = BySource(work, r);
  std::string s;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) s += i + 1 == groups.size() ? " and " : ", ";
    s += model::UnsentWork::Names(groups[i].records) + " from " +
         (groups[i].source.name.empty() ? std::string("a file") : FileWords(groups[i].source));
  }
  return s;
}

std::string SequenceWords(const model::UnsentWork& work) {
  const std::string& file = work.SequenceFile();
  if (file.empty()) return "The simulation sequence typed in the Test page's table";
  return "The simulation sequence changed since the sequence file \"" + file + "\" was " +
         (work.SequenceSaved() ? "saved" : "opened");
}

// Work a write sent and the relay did not confirm: it may have taken it, its echo lost.
constexpr const char* kMaybeOnRelay =
    "were sent to the relay without a confirmation: it may or may not hold them";
const std::string kInNoFileMaybeOnRelay =
    std::string(" are in no file, and ") + kMaybeOnRelay + ".\n";

// The first answer saves with the File menu's save, behind the focused editor's check, and goes
// on once the file is written; the second goes on as things are; Cancel stops.
bool GoOn(TForm1& f, int answer) {
  if (answer == mrYes)
    return f.CommitActiveControl() && report::SaveSettingsFile(f, f.SaveDialogSettings);
  return answer == mrNo;
}

}  // namespace

bool TForm1::MayReplace(Replacer id, model::UnsentWork::Records records, const std::string& file) {
  const ReplacerRow& row = RowOf(id);
  const model::UnsentWork& work = Relay.Unsent;
  records &= row.records;
  if (!row.overFileWork) records &= work.Unsaved();
  if (!work.Any(records)) return true;
  const Records typed = records & work.Unsaved();
  const Records filed = records & work.Held() & ~work.Unsaved();
  const Records maybe = work.MaybeOnRelay();
  std::string text;
  if ((typed & ~maybe).any())
    text += Changes(work, typed & ~maybe) + " are neither on the relay nor in a file.\n";
  if ((typed & maybe).any()) text += Changes(work, typed & maybe) + kInNoFileMaybeOnRelay;
  if ((filed & ~maybe).any())
    text += "The editors hold " + FromFiles(work, filed & ~maybe) +
            ", which the relay does not hold.\n";
  if ((filed & maybe).any())
    text +=
        "The editors hold " + FromFiles(work, filed & maybe) + ", which " + kMaybeOnRelay + ".\n";
  text += Format(row.does, {file});
  const std::string goOn = row.goOn;
  std::string without = goOn.substr(1);  // "Read over it", without its access letter
  // Work a file holds needs no saving: the replacing alone is asked.
  if (typed.none()) return AskDlg(text + "\nThe file keeps its values.", goOn) == mrYes;
  return GoOn(*this, AskDlg(text + "\nSave first writes every editor to a settings file, then " +
                                row.then + "; " + without + " loses the changes.",
                            "&Save first", goOn));
}

bool TForm1::MayEnd() {
  const model::UnsentWork& work = Relay.Unsent;
  if (const Records typed = work.Unsaved(); typed.any()) {
    const Records maybe = typed & work.MaybeOnRelay();
    std::string text;
    if ((typed & ~maybe).any())
      text += Changes(work, typed & ~maybe) + " are in no file and not on the relay.\n";
    if (maybe.any()) text += Changes(work, maybe) + kInNoFileMaybeOnRelay;
    if (!GoOn(*this, AskDlg(text + "Save writes every editor to a settings file before the program "
                                   "ends; Discard ends it without the changes.",
                            "&Save", "&Discard")))
      return false;
  }
  return MayReplaceSequence("the program ends", "Discard ends it without the sequence.",
                            "&Discard");
}

bool TForm1::MayReplaceSequence(const char* when, const char* without, const char* goOn) {
  const model::UnsentWork& work = Relay.Unsent;
  if (!work.SequenceUnsaved()) return true;
  const int answer =
      AskDlg(SequenceWords(work) + " is in no file.\nSave writes it to a sequence file before " +
                 when + "; " + without,
             "&Save", goOn);
  if (answer == mrYes) return SaveSimSequence();
  return answer == mrNo;
}
