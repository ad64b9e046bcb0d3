// The Calibration page: its identity editors and the identity record's loader, its transfer
// commands, and its file commands: a relay's calibration kept on disk as 16 lines, one number each
// (line 7 the serial number as typed), and given back to a replacement board. The file is written
// whole or not at all; a file is read and checked whole before any editor changes: a value that
// is no plain decimal number, or that its editor would have to change to keep within its range,
// refuses the whole file, and the message names every such line.
#include <algorithm>
#include <variant>

#include "editors/SettingsEditors.h"
#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/MainFrame.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileReplace.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "vartable/UnitVarTable.h"

namespace {

using SpinOf = TSpinEdit TCalibrationPage::*;
struct SerialLine {};
struct ModelLine {};
using CalLine = std::variant<SpinOf, SerialLine, ModelLine>;

struct CalField {
  CalLine line;
  const char* name;  // as the message names it
};

// The file's lines in order.
// clang-format off
const CalField kCalLines[] = {
    {&TCalibrationPage::seVredCorrectFact, "V_red Correction Factor"},
    {&TCalibrationPage::seVwhiteCorrectFact, "V_white Correction Factor"},
    {&TCalibrationPage::seVblueCorrectFact, "V_blue Correction Factor"},
    {&TCalibrationPage::seEarthLeakCorrectFact, "Earth Leak Correction Factor"},
    {&TCalibrationPage::seHighFreqLimit, "Supply Frequency High Limit"},
    {&TCalibrationPage::seLowFreqLimit, "Supply Frequency Low Limit"},
    {SerialLine{}, "Relay Serial Number"},
    {ModelLine{}, "Relay Model Number"},
    {&TCalibrationPage::seRTD1_PT100_Offset, "RTD 1 (PT100) Offset"},
    {&TCalibrationPage::seRTD1_PT1000_Offset, "RTD 1 (PT1000) Offset"},
    {&TCalibrationPage::seRTD2_PT100_Offset, "RTD 2 (PT100) Offset"},
    {&TCalibrationPage::seRTD2_PT1000_Offset, "RTD 2 (PT1000) Offset"},
    {&TCalibrationPage::seRTD3_PT100_Offset, "RTD 3 (PT100) Offset"},
    {&TCalibrationPage::seRTD3_PT1000_Offset, "RTD 3 (PT1000) Offset"},
    {&TCalibrationPage::seRTD4_PT100_Offset, "RTD 4 (PT100) Offset"},
    {&TCalibrationPage::seRTD4_PT1000_Offset, "RTD 4 (PT1000) Offset"},
};
// clang-format on
constexpr int kCalLineCount = static_cast<int>(std::size(kCalLines));
// The records whose editors the file's lines are: the calibration and the device ID.
model::UnsentWork::Records CalibrationFileRecords() {
  return TMainFrame::RowOf(TMainFrame::Replacer::CalibrationFile).records;
}
// A calibration file is refused unread above this size, far more than its lines of numbers take.
constexpr uintmax_t kMaxFileBytes = 16 * 1024;

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Plain decimal digits with an optional sign, nothing else (no hexadecimal, no blanks within).
// A value far beyond any editor's range reads as +-10^12, still beyond it.
bool PlainDecimal(const std::string& s, long long& v) {
  const bool sign = !s.empty() && (s[0] == '+' || s[0] == '-');
  const std::string digits = s.substr(sign ? 1 : 0);
  if (!AllDigits(digits)) return false;
  constexpr long long kBeyond = 1'000'000'000'000;
  v = 0;
  for (char c : digits) v = std::min(v * 10 + (c - '0'), kBeyond);
  if (s[0] == '-') v = -v;
  return true;
}

// What keeps a line's text from being taken as it stands, or "" when nothing does.
std::string Problem(const TCalibrationPage& page, const CalLine& line, const std::string& text) {
  if (text.empty()) return "no value";
  if (std::holds_alternative<SerialLine>(line))
    return text.size() <= 8 && AllDigits(text)
               ? ""
               : "\"" + Excerpt(text) + "\" is not a serial number of 1 to 8 digits";
  long long v = 0;
  if (!PlainDecimal(text, v)) return "\"" + Excerpt(text) + "\" is not a decimal number";
  int min = -1, max = page.cbRelayModel.Items.Count() - 1;
  if (const SpinOf* spin = std::get_if<SpinOf>(&line)) {
    min = (page.*(*spin)).MinValue();
    max = (page.*(*spin)).MaxValue();
  }
  if (v >= min && v <= max) return "";
  return Excerpt(text) + " is outside " + IntToStr(min) + " to " + IntToStr(max);
}

}  // namespace

void TCalibrationPage::SetUp() {
  ebFreqSelector.ReadOnly = true;  // the supply the frequency editors show
  SaveDialogCalb.SetUp("SaveDialogCalb", "Save calibration data on disk", "Calibration|*.cal",
                       "cal", "c:\\");
  OpenDialogCalb.SetUp("OpenDialogCalb", "Open disc file to read calibration data",
                       "Calibration|*.cal", "cal", "c:\\");
  bWriteCalbDisk.OnClick = [this] { bWriteCalbDiskClick(); };
  bReadCalbData.OnClick = [this] { bReadCalbDataClick(); };
}

void TCalibrationPage::bWriteCalbDiskClick() {
  if (!Window().PortOpenOrSay()) return;
  SaveDialogCalb.FileName = "TQ_" + ebSerialNumber.Text() + ".cal";
  if (!SaveDialogCalb.Execute()) return;
  TStringList out;
  for (const auto& [line, name] : kCalLines) {
    if (const SpinOf* spin = std::get_if<SpinOf>(&line))
      out.Add(IntToStr((this->*(*spin)).Value()));
    else if (std::holds_alternative<SerialLine>(line))
      out.Add(ebSerialNumber.Text());
    else {
      // A model the list has no item for as the relay holds it, never as "no item" (-1).
      long long held = 0;
      const bool past = editors::settings::ShowsHeldNumber(cbRelayModel, held);
      out.Add(past ? IntToStr(static_cast<int>(held)) : IntToStr(cbRelayModel.ItemIndex()));
    }
  }
  // A failure to write ends the command in the standard error box; an earlier file stays whole.
  out.SaveToFile(SaveDialogCalb.FileName);
  // The file holds the work it wrote: the program's end has nothing of it to lose.
  Window().Relay.Unsent.SavedTo(CalibrationFileRecords(), PathText(SaveDialogCalb.FileName),
                                model::UnsentWork::FileKind::Calibration);
  Window().TellDone("Calibration saved to " + PathText(SaveDialogCalb.FileName));
}

void TCalibrationPage::bReadCalbDataClick() {
  if (!Window().PortOpenOrSay()) return;
  if (!OpenDialogCalb.Execute()) return;
  // What is no regular file is refused before it is opened, in the standard error box that says
  // what it is.
  RequireRegularFile(OpenDialogCalb.FileName);
  TStringList in;
  try {
    in.LoadFromFile(OpenDialogCalb.FileName, kMaxFileBytes);
  } catch (const EFileTooLarge&) {
    MessageDlg("Calibration file not loaded: " + PathText(MapPath(OpenDialogCalb.FileName)) +
                   " is too large.",
               TMsgDlgType::mtError);
    return;
  } catch (const EInOutError& e) {
    MessageDlg(e.Message() + ".", TMsgDlgType::mtError);  // it names the file and the reason
    return;
  }
  std::string text[kCalLineCount];
  std::string problems;
  for (int i = 0; i < kCalLineCount; ++i) {
    text[i] = Trim(in.Get(i));  // a missing line reads as empty
    const std::string problem = Problem(*this, kCalLines[i].line, text[i]);
    if (!problem.empty())
      problems += "\nLine " + IntToStr(i + 1) + " (" + kCalLines[i].name + "): " + problem + ".";
  }
  if (!problems.empty()) {
    MessageDlg(
        "Calibration file not loaded: " + PathText(MapPath(OpenDialogCalb.FileName)) + problems,
        TMsgDlgType::mtError);
    return;
  }
  // Cancel leaves the editors and their work as they were.
  const std::string name = PathText(MapPath(OpenDialogCalb.FileName));
  if (!Window().MayReplace(TMainFrame::Replacer::CalibrationFile, CalibrationFileRecords(), name))
    return;
  // Each editor through its value setter and then its change handler, so that the send column
  // follows the file; the file holds what it brought.
  model::UnsentWork& work = Window().Relay.Unsent;
  work.FileReaching(CalibrationFileRecords());
  const UserAction file;  // what the file sets is the user's, as typing is
  for (int i = 0; i < kCalLineCount; ++i) {
    const CalLine& line = kCalLines[i].line;
    if (const SpinOf* spin = std::get_if<SpinOf>(&line)) {
      TSpinEdit& se = this->*(*spin);
      se.SetValue(StrToInt(text[i]));
      editors::settings::SettingChange(Window(), se);
    } else if (std::holds_alternative<SerialLine>(line)) {
      ebSerialNumber.SetText(text[i]);
      ebSerialNumberChange();
    } else {
      cbRelayModel.SetItemIndex(StrToInt(text[i]));
      cbRelayModelChange();
    }
  }
  work.FileOpened(name, model::UnsentWork::FileKind::Calibration);
}

void TCalibrationPage::cbRelayModelChange() {
  editors::settings::SettingChange(Window(), cbRelayModel);
}
void TCalibrationPage::ebSerialNumberChange() {
  editors::settings::SettingChange(Window(), ebSerialNumber);
}

void editors::settings::LoadRelayIDRecordEditors(TMainFrame& f) {
  LoadRows(f, wire::RecordId::Identity);
  f.ActualPage().mbSerialNum.SetText(f.CalibrationPage().ebSerialNumber.Text());
}

// ---- Transfer commands ----

using Cmd = TMainFrame::TransferCommand;

void TCalibrationPage::bRxCalibrationClick() { Window().ArmTransfer(Cmd::RxCalibration); }
void TCalibrationPage::bRxRelayIDClick() { Window().ArmTransfer(Cmd::RxRelayID); }
void TCalibrationPage::bTxCalibrationClick() { Window().ArmTransfer(Cmd::TxCalibration); }
void TCalibrationPage::bRelayIDClick() { Window().ArmTransfer(Cmd::TxRelayID); }
void TCalibrationPage::bClrEventRecsClick() {
  if (Window().MayErase(Cmd::ClearEvents)) Window().ArmTransfer(Cmd::ClearEvents);
}

void TCalibrationPage::BtVarTableClick() {
  if (FormVariableTable) FormVariableTable->Show();
}
