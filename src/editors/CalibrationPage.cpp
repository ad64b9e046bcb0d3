// The Calibration page's file commands: a relay's calibration kept on disk as 16 lines, one
// number each (line 7 the serial number as typed), and given back to a replacement board. The
// file is written whole or not at all; a file is read and checked whole before any editor
// changes, so a bad file changes nothing and the message names its first bad line.
#include <variant>

#include "link/CommSetup.h"
#include "editors/SettingsEditors.h"
#include "main/Main.h"
#include "main/pages/CalibrationPage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

using SpinOf = TSpinEdit TCalibrationPage::*;
struct SerialLine {};
struct ModelLine {};
using CalLine = std::variant<SpinOf, SerialLine, ModelLine>;

// The file's lines in order.
// clang-format off
const CalLine kCalLines[] = {
    &TCalibrationPage::seVredCorrectFact,   &TCalibrationPage::seVwhiteCorrectFact,  &TCalibrationPage::seVblueCorrectFact,
    &TCalibrationPage::seEarthLeakCorrectFact, &TCalibrationPage::seHighFreqLimit,   &TCalibrationPage::seLowFreqLimit,
    SerialLine{},                 ModelLine{},
    &TCalibrationPage::seRTD1_PT100_Offset, &TCalibrationPage::seRTD1_PT1000_Offset, &TCalibrationPage::seRTD2_PT100_Offset,
    &TCalibrationPage::seRTD2_PT1000_Offset, &TCalibrationPage::seRTD3_PT100_Offset, &TCalibrationPage::seRTD3_PT1000_Offset,
    &TCalibrationPage::seRTD4_PT100_Offset, &TCalibrationPage::seRTD4_PT1000_Offset,
};
// clang-format on
constexpr int kCalLineCount = static_cast<int>(std::size(kCalLines));
constexpr int kModelCount = 5;
// A calibration file is refused unread above this size, far more than its lines of numbers take.
constexpr uintmax_t kMaxFileBytes = 16 * 1024;

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A line as the file holds it: a number, or for the serial number 1 to 8 digits.
bool LineValid(const CalLine& line, const std::string& text) {
  if (std::holds_alternative<SerialLine>(line)) return text.size() <= 8 && AllDigits(text);
  int v;
  if (!TryStrToInt(text, v)) return false;
  if (std::holds_alternative<ModelLine>(line)) return v >= -1 && v < kModelCount;
  return true;
}

}  // namespace

void TForm1::InitCalibrationFile() {
  SaveDialogCalb.SetUp("SaveDialogCalb", "Save calibration data on disk", "Calibration|*.cal",
                       "cal", "c:\\");
  OpenDialogCalb.SetUp("OpenDialogCalb", "Open disc file to read calibration data",
                       "Calibration|*.cal", "cal", "c:\\");
  CalibrationPage().bWriteCalbDisk.OnClick = [this] { bWriteCalbDiskClick(); };
  CalibrationPage().bReadCalbData.OnClick = [this] { bReadCalbDataClick(); };
}

void TForm1::bWriteCalbDiskClick() {
  if (!PortOpenOrSay()) return;
  SaveDialogCalb.FileName = "TQ_" + CalibrationPage().ebSerialNumber.Text() + ".cal";
  if (!SaveDialogCalb.Execute()) return;
  TStringList out;
  for (const CalLine& line : kCalLines) {
    if (const SpinOf* spin = std::get_if<SpinOf>(&line))
      out.Add(IntToStr((CalibrationPage().*(*spin)).Value()));
    else if (std::holds_alternative<SerialLine>(line))
      out.Add(CalibrationPage().ebSerialNumber.Text());
    else
      out.Add(IntToStr(CalibrationPage().cbRelayModel.ItemIndex()));
  }
  // A failure to write ends the command in the standard error box; an earlier file stays whole.
  out.SaveToFile(SaveDialogCalb.FileName);
}

void TForm1::bReadCalbDataClick() {
  if (!PortOpenOrSay()) return;
  if (!OpenDialogCalb.Execute()) return;
  // What is no regular file is refused before it is opened, in the standard error box that says
  // what it is.
  RequireRegularFile(OpenDialogCalb.FileName);
  TStringList in;
  try {
    in.LoadFromFile(OpenDialogCalb.FileName, kMaxFileBytes);
  } catch (const EFileTooLarge&) {
    MessageDlg("Calibration file not loaded: the file is too large.", TMsgDlgType::mtError);
    return;
  } catch (const std::exception&) {
    MessageDlg("I/O error or File does not exist.", TMsgDlgType::mtError);
    return;
  }
  std::string text[kCalLineCount];
  for (int i = 0; i < kCalLineCount; ++i) {
    text[i] = Trim(in.Get(i));  // a missing line reads as empty
    if (!LineValid(kCalLines[i], text[i])) {
      MessageDlg("Calibration file not loaded: line " + IntToStr(i + 1) + " is not valid.",
                 TMsgDlgType::mtError);
      return;
    }
  }
  // Each editor through its value setter (a spin edit keeps the value within its range) and then
  // its change handler, so that the send column follows the file.
  for (int i = 0; i < kCalLineCount; ++i) {
    const CalLine& line = kCalLines[i];
    if (const SpinOf* spin = std::get_if<SpinOf>(&line)) {
      TSpinEdit& se = CalibrationPage().*(*spin);
      se.SetValue(StrToInt(text[i]));
      editors::settings::SettingChange(*this, se);
    } else if (std::holds_alternative<SerialLine>(line)) {
      CalibrationPage().ebSerialNumber.SetText(text[i]);
      CalibrationPage().ebSerialNumberChange();
    } else {
      CalibrationPage().cbRelayModel.SetItemIndex(StrToInt(text[i]));
      CalibrationPage().cbRelayModelChange();
    }
  }
}
