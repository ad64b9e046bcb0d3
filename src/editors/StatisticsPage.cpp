// The editors of the statistics counters, the drive description, the Bluetooth PIN, the relay's
// identity and the calibration factors: their rows are in the editor table (SettingsEditors.cpp),
// so the generic code sets them up and keeps their send-column cells. Here: the loaders the
// record parsers run, and the named handlers the settings file reader calls.
#include "editors/SettingsEditors.h"
#include "main/Main.h"
#include "main/pages/ActualPage.h"
#include "main/pages/CalibrationPage.h"
#include "main/pages/StarterPage.h"
#include "main/pages/StatisticsPage.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"

namespace {

using wire::RecordId;

const TStringGrid* ReceivedGrid(RecordId id) {
  return FormVariableTable ? &FormVariableTable->Grid(id) : nullptr;
}

// The received text of a statistics row read as a number.
long long StatNumber(const TStringGrid& g, int row) {
  long long v = 0;
  wire::ParseDecimal(g.Cell(1, row), v);
  return v;
}

// Characters 2 and 3 of a received statistics row: the two low digits of a three-digit field.
std::string TwoDigits(const TStringGrid& g, int row) {
  const std::string cell = g.Cell(1, row);
  return cell.size() >= 3 ? cell.substr(1, 2) : cell;
}

}  // namespace

void TForm1::InitRelayDataPages() {
  InitClockPage();
  // Read-only, so the length only sizes the box: "20yy/mm/dd    hh:nn" shows whole.
  StatisticsPage().mbStartUpTime.MaxLength = 19;
  ActualPage().mbSerialNum.ReadOnly = ActualPage().mbUserName.ReadOnly =
      ActualPage().mbDriveID.ReadOnly = true;
  StatisticsPage().bTxStatistics.SetHint("Transmit modified data to relay");
  StatisticsPage().iLedStatsStatus.SetHint("Setting Changes only done off line.");
  StatisticsPage().ebUserName.SetHint("User description of the drive unit.");
  StatisticsPage().ebDriveID.SetHint("This name will be used for event, fault and setting files.");
  InitCalibrationFile();
}

void TForm1::LoadRelayIDRecordEditors() {
  editors::settings::LoadRows(*this, RecordId::Identity);
  ActualPage().mbSerialNum.SetText(CalibrationPage().ebSerialNumber.Text());
}

void TForm1::LoadStatisticsRecordEditors() {
  editors::settings::LoadRows(*this, RecordId::Statistics);
  const TStringGrid* g = ReceivedGrid(RecordId::Statistics);
  if (!g) return;
  // The start counts per thermal capacity band: record rows 5..14 into grid rows 9 down to 0.
  for (int row = 5; row <= 14; ++row)
    StarterPage().sgStartup_TC_Req.SetCell(1, 14 - row, wire::DecStr(StatNumber(*g, row)));
  StatisticsPage().mbStartUpTime.SetText("20" + TwoDigits(*g, 18) + "/" + TwoDigits(*g, 19) + "/" +
                                         TwoDigits(*g, 20) + "    " + TwoDigits(*g, 21) + ":" +
                                         TwoDigits(*g, 22));
  StatisticsPage().mbRunHrCntr.SetText(wire::DecStr(StatNumber(*g, 23)));
}

void TForm1::LoadDescRecordEditors() {
  editors::settings::LoadRows(*this, RecordId::Desc);
  ActualPage().mbUserName.SetText(StatisticsPage().ebUserName.Text());
  ActualPage().mbDriveID.SetText(StatisticsPage().ebDriveID.Text());
}

void TForm1::LoadBluetoothRecordEditors() {
  editors::settings::LoadRows(*this, RecordId::Bluetooth);
}

void TCalibrationPage::cbRelayModelChange() {
  editors::settings::SettingChange(Window(), cbRelayModel);
}
void TCalibrationPage::ebSerialNumberChange() {
  editors::settings::SettingChange(Window(), ebSerialNumber);
}
