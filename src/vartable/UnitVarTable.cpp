/*
 * Builds the variable-table form: ten caption and grid pairs, one per configuration record, each
 * sized from that record's layout. The constructor ties each caption to its grid and hooks
 * FormCreate to the create event. FormCreate then sets up every grid's columns, fills its rows
 * from the record table, writes the heading row and zeroes the comms block buffers. Grid maps a
 * record id to its grid. SetSend is the path by which an editor's value reaches a send column, and
 * only during a user action does it also mark the row set and notify OnUserSet.
 */
#include "vartable/UnitVarTable.h"

#include <utility>

TFormVariableTable* FormVariableTable = nullptr;

namespace {
using wire::Layout;
using wire::RecordId;
}  // namespace

TFormVariableTable::TFormVariableTable()
    : TForm("FormVariableTable", "FormVariableTable"),
      LabelRelayID(this, "LabelRelayID", Layout(RecordId::Identity).GridLabel),
      StrGridRelayID(this, "StrGridRelayID", 3, Layout(RecordId::Identity).GridRows),
      LabelRelSet(this, "LabelRelSet", Layout(RecordId::Settings).GridLabel),
      StrGridRelSetRX(this, "StrGridRelSetRX", 3, Layout(RecordId::Settings).GridRows),
      LabelRelCalibration(this, "LabelRelCalibration", Layout(RecordId::Calibration).GridLabel),
      StringGridRelCalibrationRX(this, "StringGridRelCalibrationRX", 3,
                                 Layout(RecordId::Calibration).GridRows),
      LabelRelStat(this, "LabelRelStat", Layout(RecordId::Statistics).GridLabel),
      StringGridRelStatRX(this, "StringGridRelStatRX", 3, Layout(RecordId::Statistics).GridRows),
      LabelRelExtModSet(this, "LabelRelExtModSet", Layout(RecordId::ExtMod).GridLabel),
      StringGridRelExtModSetRx(this, "StringGridRelExtModSetRx", 3,
                               Layout(RecordId::ExtMod).GridRows),
      LabelRelDesc(this, "LabelRelDesc", Layout(RecordId::Desc).GridLabel),
      StringGridRelDescRx(this, "StringGridRelDescRx", 3, Layout(RecordId::Desc).GridRows),
      LabelBluetooth(this, "LabelBluetooth", Layout(RecordId::Bluetooth).GridLabel),
      StringGridBluetoothRx(this, "StringGridBluetoothRx", 3, Layout(RecordId::Bluetooth).GridRows),
      LabelRelLog(this, "LabelRelLog", Layout(RecordId::Logic).GridLabel),
      StringGridRelLogRx(this, "StringGridRelLogRx", 3, Layout(RecordId::Logic).GridRows),
      LabelRelStartConf(this, "LabelRelStartConf", Layout(RecordId::StartConf).GridLabel),
      StringGridRelStartConfRx(this, "StringGridRelStartConfRx", 3,
                               Layout(RecordId::StartConf).GridRows),
      LabelRelComms(this, "LabelRelComms", Layout(RecordId::Comms).GridLabel),
      StringGridRelCommsRx(this, "StringGridRelCommsRx", 3, Layout(RecordId::Comms).GridRows) {
  // Each record's caption stands above its grid.
  const std::pair<TLabel*, TStringGrid*> captions[] = {
      {&LabelRelayID, &StrGridRelayID},
      {&LabelRelSet, &StrGridRelSetRX},
      {&LabelRelCalibration, &StringGridRelCalibrationRX},
      {&LabelRelStat, &StringGridRelStatRX},
      {&LabelRelExtModSet, &StringGridRelExtModSetRx},
      {&LabelRelDesc, &StringGridRelDescRx},
      {&LabelBluetooth, &StringGridBluetoothRx},
      {&LabelRelLog, &StringGridRelLogRx},
      {&LabelRelStartConf, &StringGridRelStartConfRx},
      {&LabelRelComms, &StringGridRelCommsRx}};
  // Makes each grid the focus target of the caption above it.
  for (auto [label, grid] : captions) label->FocusControl = grid;
  // Deferring setup to the create event means every label and grid member is already constructed
  // when FormCreate reaches it through Grid.
  OnCreate = [this] { FormCreate(); };
}

TStringGrid& TFormVariableTable::Grid(RecordId id) {
  switch (id) {
    case RecordId::Identity:
      return StrGridRelayID;
    case RecordId::Settings:
      return StrGridRelSetRX;
    case RecordId::Calibration:
      return StringGridRelCalibrationRX;
    case RecordId::Statistics:
      return StringGridRelStatRX;
    case RecordId::ExtMod:
      return StringGridRelExtModSetRx;
    case RecordId::Desc:
      return StringGridRelDescRx;
    case RecordId::Bluetooth:
      return StringGridBluetoothRx;
    case RecordId::Logic:
      return StringGridRelLogRx;
    case RecordId::StartConf:
      return StringGridRelStartConfRx;
    case RecordId::Comms:
      return StringGridRelCommsRx;
  }
  // Reached only for an id outside the named values, such as one cast from an out-of-range
  // integer; it returns the identity grid so the function never falls off its end.
  return StrGridRelayID;
}

void TFormVariableTable::SetSend(RecordId id, int row, const std::string& value) {
  TStringGrid& g = Grid(id);
  g.SetCell(wire::kSendColumn, row, value);
  // Writes outside a user action stop here, as do rows outside 1..RowCount-1. So a read loading
  // the editors changes the send column but never the Set mark.
  if (!UserAction::Now() || row < 1 || row >= g.RowCount()) return;
  // The row is marked even when the value equals what the cell already held, so the next write
  // still sends it.
  g.SetCell(wire::kSetColumn, row, "1");
  if (OnUserSet) OnUserSet(id);
}

void TFormVariableTable::FormCreate() {
  for (const auto& rec : wire::kRecords) {
    TStringGrid& g = Grid(rec.Id);
    g.SetColCount(wire::kGridColumns);
    // There are five widths, with the caption column first.
    g.ColWidths = {88, 56, 56, 56, 24};
    g.FixedCols = 1;
    g.FixedRows = 1;
    g.Editing = false;
    // The headings are written after FillGrid, so row 0 carries them whatever FillGrid put there.
    wire::FillGrid(rec, g);
    // The heading row names the columns; no value is ever kept in it.
    g.SetCell(wire::kReceivedColumn, 0, "Received");
    g.SetCell(wire::kSendColumn, 0, "To send");
    g.SetCell(wire::kWireColumn, 0, "On the wire");
    g.SetCell(wire::kSetColumn, 0, "Set");
  }
  // Both blocks are zeroed on every create, so a read or write starts from all-zero bytes.
  CommsDataBlockTx.fill(0);
  CommsDataBlockRx1.fill(0);
}
