// The Fault History page: the fault read (the link chains the records into the model, and the grid
// shows them), and the fault records export, a tab-separated text file with the relay's identity,
// the 35 records and a summary of the protection settings.
#include <array>
#include <string>
#include <vector>

#include "editors/SettingsEditors.h"
#include "link/RelayLink.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/ControlOf.h"
#include "pages/FaultPage.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"
#include "wire/VoltageLists.h"

namespace {

constexpr int kFaultRows = model::kFaultRecords;
constexpr int kFaultCols = model::kFaultColumns;
// The export lists this many record lines; lines past the relay's records are empty cells.
constexpr int kExportRecordLines = 60;
constexpr char kTab = '\t';

// Where a line of the settings summary takes its value from: always the relay's settings record
// as the relay last told it (a read, or the echo of a write it took), never the editors, which may
// hold a settings file of another drive or values typed and not written.
enum class Source {
  Number,   // the row's number
  Voltage,  // the voltage selection's item text for the code
  ElDelay,  // the earth-leakage delay, only with the definite-time characteristic
  ElMode,   // the earth-leakage characteristic by name
};
struct SummaryLine {
  const char* label;
  Source source;
  ControlOf editor;  // the editor whose row of the settings record the line states
};
template <auto Member>
constexpr ControlOf Editor = &Field<Member>;
// clang-format off
const SummaryLine kSummary[] = {
    {"Thermal Cap Curve Class (Sec): ", Source::Number, Editor<&TSettingsPage::seThrmlCurveSel>},
    {"T Cap Reset Threshold (%): ", Source::Number, Editor<&TSettingsPage::ebTC_ResetThreshold>},
    {"Voltage selection (V): ", Source::Voltage, Editor<&TSettingsPage::cbVSelector>},
    {"Volt Symmetry Level (%): ", Source::Number, Editor<&TSettingsPage::seV_SymTripLev>},
    {"Current Unbal Trip Level (%): ", Source::Number, Editor<&TSettingsPage::seUnbalTripLev>},
    {"Current Unbal Trip Delay (Sec): ", Source::Number, Editor<&TSettingsPage::seUnbalTripDelay>},
    {"Min Load Current Trip Level (%): ", Source::Number, Editor<&TSettingsPage::seML_CurrentTripLev>},
    {"Min Load Startup Delay (Sec): ", Source::Number, Editor<&TSettingsPage::seML_SuTripDelay>},
    {"Min Load Trip Delay (Sec): ", Source::Number, Editor<&TSettingsPage::seML_TripDelay>},
    {"Earth Leak Trip Level (mA): ", Source::Number, Editor<&TSettingsPage::ebEL_TripLev>},
    {"Earth Leak Trip Delay (mSec): ", Source::ElDelay, Editor<&TSettingsPage::seEL_TripDelay>},
    {"Earth Leak Mode Selector : ", Source::ElMode, Editor<&TSettingsPage::cbEL_Selector>},
    {"Starts / Hour Allowed : ", Source::Number, Editor<&TSettingsPage::seStartsPerHrLim>},
    {"Consec Starts Limit : ", Source::Number, Editor<&TSettingsPage::seConsecStartsLim>},
};
// clang-format on

// The check list: one bit of control byte A, B or C each, as the relay sent it with its settings;
// "[x]" when set, or when clear for an inverted line. A set bit switches its protection on, so a
// protection's line says "enabled": "[x]" is a protection on. Older exports carried the same marks
// under labels that said "disable"; only the labels changed, so a mark means the same in every
// export, and the lines keep their order and count.
struct CheckLine {
  const char* label;
  int byte;  // 0 = A, 1 = B, 2 = C
  int bit;
  bool inverted;
};
// clang-format off
constexpr CheckLine kCheckList[] = {
    {"Minimum Load_enabled", 0, 0, false},
    {"Undervoltage_enabled", 0, 1, false},
    {"Overvoltage_enabled", 0, 2, false},
    {"Voltage Symmetry_enabled", 0, 3, false},
    {"Fail Safe_enabled", 0, 4, false},
    {"Current Unbal_enabled", 0, 5, false},
    {"Volt Phase Rotation_enabled", 0, 6, false},
    {"Short Circuit_enabled", 0, 7, false},
    {"Single Phase_enabled", 1, 0, false},
    {"Run-Stall_enabled", 1, 1, false},
    {"Undercurrent select", 1, 2, true},
    {"Power Factor select", 1, 2, false},
    {"Earth Leakage_enabled", 1, 3, false},
    {"Low Pass Filter_enabled", 1, 4, false},
    {"Isolation Lockout_enabled", 1, 5, false},
    {"Frequency Monitor_enabled", 1, 6, false},
    {"Thermal Cap Reset Thold_enabled", 1, 7, false},
    {"Starts per Hour_enabled", 2, 0, false},
    {"Reverse V Phase Rotation", 2, 1, false},
    {"Vectorial Stall_enabled", 2, 2, false},
};
// clang-format on

// A row of the settings record as the relay last told it (its received column), as a number.
long long RelayHolds(int row) {
  long long v = 0;
  if (FormVariableTable)
    wire::ParseDecimal(
        FormVariableTable->Grid(wire::RecordId::Settings).Cell(wire::kReceivedColumn, row), v);
  return v;
}
long long RelayHolds(TForm1& f, ControlOf editor) {
  const editors::settings::EditorSpec* e = editors::settings::FindEditor(f, editor(f));
  return e ? RelayHolds(e->Row) : 0;
}

// The earth-leakage characteristic's code: 0 is the definite-time one.
long long ElMode(TForm1& f) { return RelayHolds(f, Editor<&TSettingsPage::cbEL_Selector>); }

std::string SummaryValue(TForm1& f, const SummaryLine& line) {
  const long long n = RelayHolds(f, line.editor);
  switch (line.source) {
    case Source::Number:
    case Source::ElDelay:
      return wire::DecStr(n);
    case Source::Voltage:
      // In the list the Settings page has for the relay; a code it has no item for as its number.
      for (const wire::VoltageEntry& v : wire::List(f.Relay.ExtendedVoltSelEn))
        if (v.Code == n) return Trim(v.Name);
      return wire::DecStr(n);
    case Source::ElMode:
      return n == 0 ? "Inst.Def.Time" : n == 1 ? "Inv.Def.Min.Time" : wire::DecStr(n);
  }
  return std::string();
}

}  // namespace

void TFaultPage::FaultUpdateReq() {
  TForm1& f = Window();
  // The read starts from an empty grid, so no record of a relay read earlier stays behind to be
  // exported under this relay's identity.
  f.Relay.Faults = {};
  for (int row = 1; row <= kFaultRows; ++row)
    for (int col = 0; col < kFaultCols; ++col) sgFaultHist.SetCell(col, row, "");
  f.ShowFaultCount();
  if (f.Link()) f.Link()->QueueRequest(wire::ReqFirstFault);
}

void TForm1::ShowFaultCount() {
  int have = 0, received = 0;
  for (const auto& slot : Relay.Faults)
    if (slot) {
      ++have;
      received += slot->Received ? 1 : 0;
    }
  FaultPage().labFaultCount.SetCaption(IntToStr(received) + " of " + IntToStr(kFaultRows) +
                                       " records received");
  if (have == kFaultRows) TellDone("Fault records read from the relay");
}

const model::RelayName& TForm1::FaultsRelay() const {
  for (const auto& slot : Relay.Faults)
    if (slot) return Relay.FaultsFrom;
  return Relay.Named;
}

std::vector<std::string> TForm1::FaultExportLines() {
  const model::RelayName& relay = FaultsRelay();
  // clang-format off
  std::vector<std::string> lines = {
      std::string("FAULT RECORDS : ") + kTab + "Brakmor VUMA",
      "===============",
      "Drive ID .... : " + std::string(1, kTab) + relay.DriveId,
      "Drive Name .. : " + std::string(1, kTab) + relay.DriveName,
      "Serial Number : " + std::string(1, kTab) + relay.SerialNumber,
      " ",
      std::string(" Rec Nr ") + kTab + " Status " + kTab + " Date       " + kTab + " Time   " + kTab +
          " Description of Fault " + kTab + " Run Hours " + kTab + " Imax  % " + kTab + " Vmin ",
  };
  // clang-format on
  for (int r = 1; r <= kExportRecordLines; ++r) {
    std::array<std::string, kFaultCols> c;
    if (r <= kFaultRows && Relay.Faults[static_cast<size_t>(r - 1)])
      c = model::FaultCells(*Relay.Faults[static_cast<size_t>(r - 1)]);
    lines.push_back(c[0] + kTab + " " + c[1] + kTab + " " + c[2] + "  " + kTab + " " + c[3] + kTab +
                    " " + c[4] + kTab + c[5] + kTab + c[6] + kTab + c[7]);
  }
  lines.push_back(" ");
  lines.push_back("RELAY SETTINGS :");
  lines.push_back("================");
  for (const SummaryLine& line : kSummary) {
    if (line.source == Source::ElDelay && ElMode(*this) != 0) continue;
    lines.push_back(line.label + std::string(1, kTab) + SummaryValue(*this, line));
  }
  // The control bytes the relay sent with its settings; the check boxes' bytes follow the editors.
  for (const CheckLine& c : kCheckList) {
    const long long byte =
        RelayHolds(editors::settings::ControlBytes()[static_cast<size_t>(c.byte)].Row);
    const bool set = (byte >> c.bit & 1) != 0;
    lines.push_back(c.label + std::string(1, kTab) + (set != c.inverted ? "[x]" : "[ ]"));
  }
  return lines;
}

void TFaultPage::bSaveFaultRecsClick() {
  TForm1& f = Window();
  if (!f.PortOpenOrSay()) return;
  f.ProposeDriveIdName(f.SaveDialogFaults, f.FaultsRelay().DriveId);
  if (!f.SaveDialogFaults.Execute()) return;
  TStringList file;
  for (const std::string& line : f.FaultExportLines()) file.Add(line);
  // Written whole or not at all: a failed save leaves no truncated export behind.
  try {
    file.SaveToFile(f.SaveDialogFaults.FileName);
  } catch (const EInOutError& e) {
    MessageDlg(TForm1::FileError(e.Message()), TMsgDlgType::mtError);
    return;
  }
  f.TellDone("Fault records exported to " + PathText(f.SaveDialogFaults.FileName));
}

void TFaultPage::ClrFaultHistClick() {
  if (!Window().MayErase(TMainFrame::TransferCommand::ClearFaults)) return;
  Window().ArmTransfer(TMainFrame::TransferCommand::ClearFaults);
}
