/*
 * A selection dialog that loads a data file from the program folder into a hidden, read-only memo
 * and offers the names parsed from its lines in a sorted, typeable combo box. A code is a line's
 * index in that file, so FindCode and NameOf translate between what the user picks and the code
 * stored. TfrmCommsBitsSel binds the shared dialog to the configurable-bit file, and a missing,
 * unreadable or oversized file leaves the list empty.
 */
#include "editors/uConfigBitSel.h"

#include <string>
#include <vector>

#include "editors/CommsLayout.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"

TfrmCommsBitsSel* frmCommsBitsSel = nullptr;

TCommsSelDialog::TCommsSelDialog(const std::string& name, const std::string& caption,
                                 const std::string& comboName, const std::string& memoName,
                                 const std::string& fileName)
    : TForm(name, caption), combo_(this, comboName), lines_(this, memoName), fileName_(fileName) {
  BorderIconsVisible = false;
  combo_.Style = TComboBoxStyle::csDropDown;
  combo_.Sorted = true;
  lines_.WordWrap = false;
  lines_.ReadOnly = true;
  lines_.SetVisible(false);
  Button1.ModalResult = mrOk;
  Button2.ModalResult = mrCancel;
  // Without title-bar buttons the keyboard is the other way out: Enter is "Ok", Escape "Cancel".
  Button1.Default = true;
  Button2.Cancel = true;
}

// Everything is cleared and the flag reset first, so each early return leaves an empty list rather
// than a previous file's names. Names are only gathered once Complete() holds, and lines whose
// name is empty are skipped.
void TCommsSelDialog::LoadSelectionFile() {
  lines_.Lines.Clear();
  combo_.Items.Clear();
  combo_.SetText("");
  tooLarge_ = false;
  const std::string path = ProgramFolder() + fileName_;
  if (!FileExists(path)) return;
  try {
    lines_.Lines.LoadFromFile(path, kMaxFileBytes);
  } catch (const EFileTooLarge&) {
    tooLarge_ = true;  // start-up names it
    return;
  } catch (const std::exception&) {
    // An unreadable file counts as a missing one; start-up reports it once the windows exist.
    lines_.Lines.Clear();
    return;
  }
  if (!Complete()) return;
  std::vector<std::string> names;
  for (int i = 0; i < 256; ++i) {
    std::string name = editors::comms::NameOfLine(lines_.Lines[i]);
    if (!name.empty()) names.push_back(std::move(name));
  }
  combo_.SetItems(names);  // sorted once, not once a name
}

// Returns the index of the first line, among at most the first 256, whose parsed name equals the
// given one. That index is the code; an empty or unknown name gives -1.
int TCommsSelDialog::FindCode(const std::string& name) const {
  if (name.empty()) return -1;
  const int n = lines_.Lines.Count() < 256 ? lines_.Lines.Count() : 256;
  for (int i = 0; i < n; ++i)
    if (editors::comms::NameOfLine(lines_.Lines[i]) == name) return i;
  return -1;
}

// A code outside the loaded lines gives an empty name.
std::string TCommsSelDialog::NameOf(int code) const {
  if (code < 0 || code >= lines_.Lines.Count()) return "";
  return editors::comms::NameOfLine(lines_.Lines[code]);
}

TfrmCommsBitsSel::TfrmCommsBitsSel()
    : TCommsSelDialog("frmCommsBitsSel", "Configurable Bit Selection", "comboxCommsConfBitSel",
                      "memCommsBitSelFile", "CommsDD_ConfigBits01 EN.dat") {
  combo_.SetAccessibleName("Bit register code");
  OnCreate = [this] { FormCreate(); };
}
