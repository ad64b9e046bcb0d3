// The questions that keep the user's work: asked before a read replaces what the relay does not
// hold, before the sequence table is replaced and before the program ends with work no file
// holds; never when there is none. Each says where the work came from (a file, or typed) and
// what each answer does.
#include <string>

#include "main/Main.h"
#include "platform/ui/Dialogs.h"
#include "report/SettingsReport.h"

namespace {

using Records = model::UnsentWork::Records;

// "the settings file "C:\motor.set"", or "" when the records came from none.
std::string SettingsFileWords(const model::UnsentWork& work, Records r) {
  const std::string file = work.FileOf(r);
  return file.empty() ? std::string() : "the settings file \"" + file + "\"";
}

// The editors' changes to `r`: typed, or made since a file was opened or saved.
std::string Changes(const model::UnsentWork& work, Records r) {
  const std::string file = SettingsFileWords(work, r);
  std::string s = "Changes to " + model::UnsentWork::Names(r);
  if (file.empty()) return s + " typed here";
  return s + " made since " + file + " was " + (work.FileSaved() ? "saved" : "opened");
}

std::string SequenceWords(const model::UnsentWork& work) {
  const std::string& file = work.SequenceFile();
  if (file.empty()) return "The simulation sequence typed in the Test page's table";
  return "The simulation sequence changed since the sequence file \"" + file + "\" was " +
         (work.SequenceSaved() ? "saved" : "opened");
}

// The first answer saves with the File menu's save, behind the focused editor's check, and goes
// on once the file is written; the second goes on as things are; Cancel stops.
bool GoOn(TForm1& f, int answer) {
  if (answer == mrYes)
    return f.CommitActiveControl() && report::SaveSettingsFile(f, f.SaveDialogSettings);
  return answer == mrNo;
}

}  // namespace

bool TForm1::MayReadOver(model::UnsentWork::Records records, const char* reading) {
  const model::UnsentWork& work = Relay.Unsent;
  if (!work.Any(records)) return true;
  const Records typed = records & work.Unsaved();
  const Records filed = records & work.Held() & ~work.Unsaved();
  std::string text;
  if (typed.any())
    text += Changes(work, typed) + " are neither on the relay nor in a file.\n";
  if (filed.any())
    text += "The editors hold " + model::UnsentWork::Names(filed) + " from " +
            SettingsFileWords(work, filed) + ", which the relay does not hold.\n";
  text += reading;
  // Work a file holds needs no saving: the read alone is asked.
  if (typed.none())
    return AskDlg(text + "\nThe file keeps its values.", "&Read over it") == mrYes;
  return GoOn(*this, AskDlg(text + "\nSave first writes every editor to a settings file, then "
                                   "reads; Read over it loses the changes.",
                            "&Save first", "&Read over it"));
}

bool TForm1::MayEnd() {
  const model::UnsentWork& work = Relay.Unsent;
  if (const Records typed = work.Unsaved(); typed.any()) {
    if (!GoOn(*this, AskDlg(Changes(work, typed) +
                                " are in no file and not on the relay.\nSave writes every "
                                "editor to a settings file before the program ends; Discard "
                                "ends it without the changes.",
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
