// The "Comms + Statistics" page: the editors of the statistics counters, the drive description and
// the Bluetooth PIN (rows of the editor table, SettingsEditors.cpp, so the generic code sets them
// up and keeps their send-column cells), the loaders the record parsers run, and the page's
// transfer commands. The older comms module's editors on this page: CommsBasic.cpp.
#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "link/UnitProgress.h"
#include "pages/ActualPage.h"
#include "pages/CommsModulePage.h"
#include "pages/MainFrame.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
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
  wire::ParseDecimal(g.Cell(wire::kReceivedColumn, row), v);
  return v;
}

// Characters 2 and 3 of a received statistics row: the two low digits of a three-digit field.
std::string TwoDigits(const TStringGrid& g, int row) {
  const std::string cell = g.Cell(wire::kReceivedColumn, row);
  return cell.size() >= 3 ? cell.substr(1, 2) : cell;
}

}  // namespace

void TStatisticsPage::SetUp() {
  // Read-only, so the length only sizes the box: "20yy/mm/dd    hh:nn" shows whole.
  mbStartUpTime.MaxLength = 19;
  bTxStatistics.SetHint("Transmit modified data to relay");
  iLedStatsStatus.SetHint("Setting Changes only done off line.");
  ebUserName.SetHint("User description of the drive unit.");
  ebDriveID.SetHint("This name will be used for event, fault and setting files.");
  ShowEditMode(false);
}

void TStatisticsPage::ShowEditMode(bool editing) {
  // The counters are the statistics record's editors. Connected, each poll fills them until the
  // edit mode; not connected, what is typed stays (the connect asks before its poll replaces it).
  const bool polled = !editing && Window().PortOpen();
  for (const editors::settings::EditorSpec& e : editors::settings::Editors())
    if (e.Grid == RecordId::Statistics)
      static_cast<TCustomEdit&>(e.Control(Window())).SetReadOnly(polled);
}

void editors::settings::LoadStatisticsRecordEditors(TMainFrame& f) {
  LoadRows(f, RecordId::Statistics);
  const TStringGrid* g = ReceivedGrid(RecordId::Statistics);
  if (!g) return;
  // The start counts per thermal capacity band: record rows 5..14 into grid rows 9 down to 0.
  for (int row = 5; row <= 14; ++row)
    f.StarterPage().sgStartup_TC_Req.SetCell(1, 14 - row, wire::DecStr(StatNumber(*g, row)));
  f.StatisticsPage().mbStartUpTime.SetText("20" + TwoDigits(*g, 18) + "/" + TwoDigits(*g, 19) +
                                           "/" + TwoDigits(*g, 20) + "    " + TwoDigits(*g, 21) +
                                           ":" + TwoDigits(*g, 22));
  f.StatisticsPage().mbRunHrCntr.SetText(wire::DecStr(StatNumber(*g, 23)));
}

void editors::settings::LoadDescRecordEditors(TMainFrame& f) {
  LoadRows(f, RecordId::Desc);
  f.ActualPage().mbUserName.SetText(f.StatisticsPage().ebUserName.Text());
  f.ActualPage().mbDriveID.SetText(f.StatisticsPage().ebDriveID.Text());
}

void editors::settings::LoadBluetoothRecordEditors(TMainFrame& f) {
  LoadRows(f, RecordId::Bluetooth);
}

// ---- Transfer commands ----

using Cmd = TMainFrame::TransferCommand;

void TStatisticsPage::btRxUserNameClick() { Window().ArmTransfer(Cmd::RxDesc); }
void TStatisticsPage::btRxCommsDataClick() { Window().ArmTransfer(Cmd::RxComms); }
void TStatisticsPage::btRxBluetoothClick() { Window().ArmTransfer(Cmd::RxBluetooth); }
void TStatisticsPage::pbUserNameClick() { Window().ArmTransfer(Cmd::TxDesc); }
void TStatisticsPage::btTxBluetoothClick() { Window().ArmTransfer(Cmd::TxBluetooth); }

// An extended relay writes both comms data blocks with the comms record: they are packed from the
// Communication Module page first.
void TStatisticsPage::bCommSettingsClick() {
  if (!editors::comms::ModuleTypeWriteAllowed(Window())) return;
  if (FrmProgress && Window().Relay.Live.ExtendedRevision())
    Window().CommsModulePage().UpdateExtCommsSettingInTxBuff();
  Window().ArmTransfer(Cmd::TxComms);
}

void TStatisticsPage::bTxStatisticsClick() {
  if (transfers::EnterEditMode(Window().Relay.StatsChangeFlag, iLedStatsStatus, bTxStatistics))
    return ShowEditMode(true);
  Window().ArmTransfer(Cmd::TxStatistics);
}
