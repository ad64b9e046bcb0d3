// The questions that keep the editors' work on neither the relay nor a file: asked before a read
// replaces it and before the program ends, never when there is none.
#include <string>

#include "main/Main.h"
#include "platform/ui/Dialogs.h"
#include "report/SettingsReport.h"

namespace {

std::string WorkHeld(const model::UnsentWork& work, model::UnsentWork::Records records) {
  return "The editors hold work that is neither on the relay nor saved in a file: " +
         work.Names(records) + ".";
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
  if (!Relay.Unsent.Any(records)) return true;
  return GoOn(*this, AskDlg(WorkHeld(Relay.Unsent, records) + "\n" + reading, "Save first",
                            "Read over it"));
}

bool TForm1::MayEnd() {
  if (!Relay.Unsent.Any()) return true;
  return GoOn(*this, AskDlg(WorkHeld(Relay.Unsent, Relay.Unsent.Held()) + "\nSave it before the program ends?",
                            "Save", "Discard"));
}
