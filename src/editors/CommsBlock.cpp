// The Communication Module page: the comms data block's cells (from the comms section's rows),
// packing the page into the block before a write, unpacking a read into the page, the register map
// through the two selection dialogs, "Load Defaults", the protocol switch and the name key filter.
#include <algorithm>
#include <vector>

#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "editors/uConfigBitSel.h"
#include "editors/uConfigWordSel.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/MainFrame.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Application.h"
#include "report/CommsSection.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"

namespace editors::comms {
namespace {

// clang-format off
const ProtocolGroups kGroups[kProtocolCount] = {
    {nullptr, nullptr, false},
    {Field<&TCommsModulePage::grpboxExtCommsProfibusDP>, Field<&TCommsModulePage::gbExtProfiDPStat>, false},
    {Field<&TCommsModulePage::grpboxExtCommsModbusRTU>, Field<&TCommsModulePage::gbExtModbusRTU_Stat>, true},
    {Field<&TCommsModulePage::grpboxExtCommsCAN>, Field<&TCommsModulePage::gbExtCanbusStat>, false},
    {Field<&TCommsModulePage::grpboxExtCommsPROFINET>, Field<&TCommsModulePage::gbExtPROFINET_Stat>, false},
    {Field<&TCommsModulePage::grpboxExtCommsModbusTCP>, Field<&TCommsModulePage::grpboxExtCommsModbusTCP_Stat>, true},
    {Field<&TCommsModulePage::grpboxExtCommsEtherNetIP>, Field<&TCommsModulePage::grpboxExtCommsEtherNetIP_Stat>, true},
};
// clang-format on

constexpr int U = -1;  // the cell keeps its text
// clang-format off
const DefaultColumn kDefaults[] = {
    {Cell::Bits0, {4, 12, 2, 3, U, U, U, U, 36, 41, 40, 43, 50, 42, 54, 52}},
    {Cell::Bits1, {79, 80, 81, 82, U, U, U, U, 84, 85, 86, 87, 88, 89, 90, U}},
    {Cell::Words, {0, 1, 2, 26, 6, 12, 10, 16, 18, 20, 17, 21, 22, 23, 24, 34, 35, 36, 37, 47}},
};
// clang-format on

// What typing allows of a name: bytes 14 to 28, byte 29 ending it.
constexpr int kTypedNameBytes = kNameBytes - 1;

TCommsSelDialog* DialogOf(Cell kind) {
  if (kind == Cell::Words) return frmCommsWordSel;
  return frmCommsBitsSel;
}

void StoreRecordByte1(int protocol) {
  if (FormVariableTable)
    FormVariableTable->SetSend(wire::RecordId::Comms, 2, wire::PadNum(protocol, 3));
}

// A value as the page shows it, beyond the editor's range too (the relay's own, shown and marked
// so); only what its bytes cannot hold packs at the nearer end of theirs. Leaving the box brings a
// typed value into the editor's range before any write.
int SpinValue(const TSpinEdit& se, int most) { return std::clamp(se.Value(), 0, most); }

void PackCell(TMainFrame& f, const BlockCell& c, std::array<uint8_t, kBlockBytes>& tx) {
  const int b = c.FirstByte;
  switch (c.Kind) {
    case Cell::Spin:
      tx[b] = static_cast<uint8_t>(SpinValue(static_cast<TSpinEdit&>(c.Control(f)), 0xFF));
      return;
    case Cell::Word: {
      const int v = SpinValue(static_cast<TSpinEdit&>(c.Control(f)), 0xFFFF);
      tx[b] = static_cast<uint8_t>((v >> 8) & 0xFF);
      tx[b + 1] = static_cast<uint8_t>(v & 0xFF);
      return;
    }
    case Cell::Item: {
      // A list showing a byte it has no item for (the relay's, from newer firmware or another
      // module type) sends that byte back as the relay holds it; a list with neither sends its
      // first item, never 255.
      const auto& combo = static_cast<const TComboBox&>(c.Control(f));
      long long held = 0;
      if (editors::settings::ShowsHeldNumber(combo, held))
        tx[b] = static_cast<uint8_t>(held & 0xFF);
      else
        tx[b] = static_cast<uint8_t>(std::max(0, combo.ItemIndex()));
      return;
    }
    case Cell::Name: {
      const std::string& name = static_cast<TEdit&>(c.Control(f)).Text();
      for (int k = 0; k < kNameBytes; ++k)
        tx[b + k] = k < static_cast<int>(name.size()) ? static_cast<uint8_t>(name[k]) : 0;
      return;
    }
    case Cell::Bits0:
    case Cell::Bits1:
    case Cell::Words: {
      // A name no line gives, or a list that was never loaded, leaves the code last received.
      const TCommsSelDialog* dialog = DialogOf(c.Kind);
      if (!dialog || !dialog->Complete()) return;
      const RegisterColumn rc = RegisterCells(f, c.Kind);
      for (int i = 0; i < CellWidth(c.Kind); ++i) {
        const int code = dialog->FindCode(rc.Grid.Cell(rc.Col, rc.FirstRow + i));
        if (code >= 0) tx[b + i] = static_cast<uint8_t>(code);
      }
      return;
    }
  }
}

void UnpackCell(TMainFrame& f, const BlockCell& c, const std::array<uint8_t, kBlockBytes>& rx) {
  const int b = c.FirstByte;
  switch (c.Kind) {
    // As the relay holds it, beyond the editor's range too (Value would clamp it), and marked.
    case Cell::Spin:
      static_cast<TSpinEdit&>(c.Control(f)).SetText(IntToStr(rx[b]));
      return;
    case Cell::Word:
      static_cast<TSpinEdit&>(c.Control(f)).SetText(IntToStr(rx[b] * 256 + rx[b + 1]));
      return;
    case Cell::Item:
      // A byte beyond the list shows as that number, marked, and is saved and sent so: the page,
      // a saved file and the relay agree, and nothing the user left alone changes on the relay.
      editors::settings::ShowHeld(static_cast<TComboBox&>(c.Control(f)), rx[b]);
      return;
    case Cell::Name: {
      std::string name;
      for (int k = 0; k < kNameBytes; ++k)
        if (rx[b + k] != 0) name += static_cast<char>(rx[b + k]);
      auto& box = static_cast<TEdit&>(c.Control(f));
      box.SetText(name);
      editors::settings::MarkLongText(box, kTypedNameBytes);
      return;
    }
    case Cell::Bits0:
    case Cell::Bits1:
    case Cell::Words: {
      const TCommsSelDialog* dialog = DialogOf(c.Kind);
      const RegisterColumn rc = RegisterCells(f, c.Kind);
      for (int i = 0; i < CellWidth(c.Kind); ++i)
        rc.Grid.SetCell(rc.Col, rc.FirstRow + i, dialog ? dialog->NameOf(rx[b + i]) : "");
      return;
    }
  }
}

// The module type the page shows: its item, the relay's type it has no item for (shown as its
// number), or while a typed text matches none, the one before.
int ShownProtocol(TMainFrame& f) {
  const TComboBox& type = f.CommsModulePage().cbExtCommsSelProt;
  long long held = 0;
  if (editors::settings::ShowsHeldNumber(type, held)) return static_cast<int>(held & 0x7F);
  return type.ItemIndex() >= 0 ? type.ItemIndex() : f.CommsModulePage().ExtCommsProtocol;
}

void EachCell(int protocol, bool registers, const std::function<void(const BlockCell&)>& fn) {
  for (const BlockCell& c : BlockLayout())
    if (c.Protocol == protocol && IsRegister(c.Kind) == registers) fn(c);
}

// A block holding a module type's defaults in its cells: each value's default as its row in the
// comms section gives it (what a file without the value opens at), an address 0.0.0.0, a name
// empty, and for a type with registers the codes "Load Defaults" gives (0 where it keeps a cell).
std::array<uint8_t, kBlockBytes> DefaultBlock(int protocol) {
  std::array<uint8_t, kBlockBytes> block{};
  block[0] = static_cast<uint8_t>(protocol);
  for (const report::CommsRow& r : report::ExtendedRows(protocol)) {
    if (r.byte < 0 || r.show == report::Show::Address || r.show == report::Show::Name) continue;
    const int v = r.defaultValue;
    if (report::BlockKindOf(r) == Cell::Word) {
      block[r.byte] = static_cast<uint8_t>((v >> 8) & 0xFF);
      block[r.byte + 1] = static_cast<uint8_t>(v & 0xFF);
    } else {
      block[r.byte] = static_cast<uint8_t>(v & 0xFF);
    }
  }
  if (!GroupsOf(protocol).Registers) return block;
  for (const report::RegisterTable& t : report::RegisterTables())
    for (const DefaultColumn& d : kDefaults)
      if (d.Kind == t.kind)
        for (int i = 0; i < t.Rows(); ++i)
          block[t.byte + i] = static_cast<uint8_t>(std::max(0, d.Lines[i]));
  return block;
}

// The register grids' cells, table by table: what a type with registers leaves there.
std::vector<std::string> RegisterTexts(TMainFrame& f) {
  std::vector<std::string> texts;
  for (const report::RegisterTable& t : report::RegisterTables()) {
    const RegisterColumn rc = RegisterCells(f, t.kind);
    for (int i = 0; i < t.Rows(); ++i) texts.push_back(rc.Grid.Cell(rc.Col, rc.FirstRow + i));
  }
  return texts;
}

void PutRegisterTexts(TMainFrame& f, const std::vector<std::string>& texts) {
  size_t k = 0;
  for (const report::RegisterTable& t : report::RegisterTables()) {
    const RegisterColumn rc = RegisterCells(f, t.kind);
    for (int i = 0; i < t.Rows() && k < texts.size(); ++i)
      rc.Grid.SetCell(rc.Col, rc.FirstRow + i, texts[k++]);
  }
}

}  // namespace

bool IsRegister(Cell kind) {
  return kind == Cell::Bits0 || kind == Cell::Bits1 || kind == Cell::Words;
}

RegisterColumn RegisterCells(TMainFrame& f, Cell kind) {
  const report::RegisterTable* table = &report::RegisterTables().back();
  for (const report::RegisterTable& t : report::RegisterTables())
    if (t.kind == kind) table = &t;
  TCommsModulePage& page = f.CommsModulePage();
  return {table->Words() ? page.strgridExtCommsConfigWords : page.strgridExtCommsConfigBits,
          table->column, table->firstRow};
}

const ProtocolGroups& GroupsOf(int protocol) {
  return kGroups[protocol >= 0 && protocol < kProtocolCount ? protocol : 0];
}

std::string NameOfLine(const std::string& line) {
  return line.size() > 4 ? line.substr(4) : std::string();
}

}  // namespace editors::comms

using namespace editors::comms;

void TCommsModulePage::UpdateExtCommsSettingInTxBuff() {
  if (!FormVariableTable) return;
  auto& tx = FormVariableTable->CommsDataBlockTx;
  // Bytes the chosen protocol does not pack go back as the relay sent them, so a write changes
  // only what the page edits.
  tx = FormVariableTable->CommsDataBlockRx1;
  const int protocol = ShownProtocol(Window());
  EachCell(protocol, false, [&](const BlockCell& c) { PackCell(Window(), c, tx); });
  PackCustomPLC_RegMapInTxBuffTypeA();
  tx[0] = static_cast<uint8_t>(protocol);
  StoreRecordByte1(protocol);
}

// The block as a write would pack it from the page, each cell against what the relay last sent.
void editors::comms::EachBlockEditor(TMainFrame& f, const EditorDiffers& fn) {
  if (!FormVariableTable) return;
  const auto& rx = FormVariableTable->CommsDataBlockRx1;
  auto tx = rx;
  const int protocol = ShownProtocol(f);
  // Of a type the relay does not hold, no value is on the relay, whatever its bytes hold.
  const bool otherType = protocol != RelayModuleType();
  fn(f.CommsModulePage().cbExtCommsSelProt, otherType);
  for (const BlockCell& c : BlockLayout()) {
    // The types no longer shown keep no mark (the register grids keep the shown type's).
    if (c.Protocol != protocol) {
      fn(c.Control ? c.Control(f) : RegisterCells(f, c.Kind).Grid, false);
      continue;
    }
    PackCell(f, c, tx);
    const auto from = tx.begin() + c.FirstByte, to = from + CellWidth(c.Kind);
    const bool differs = otherType || !std::equal(from, to, rx.begin() + c.FirstByte);
    fn(c.Control ? c.Control(f) : RegisterCells(f, c.Kind).Grid, differs);
  }
}

void TCommsModulePage::PackCustomPLC_RegMapInTxBuffTypeA() {
  if (!FormVariableTable) return;
  EachCell(ShownProtocol(Window()), true,
           [&](const BlockCell& c) { PackCell(Window(), c, FormVariableTable->CommsDataBlockTx); });
}

// The relay's block reached the page: the type shown takes it, and every other shows afresh.
void TCommsModulePage::UpdateExtCommsSettingTabFromSettings() {
  if (!FormVariableTable) return;
  ForgetShownTypes();
  const auto rx = FormVariableTable->CommsDataBlockRx1;
  const int protocol = cbExtCommsSelProt.ItemIndex();
  EachCell(protocol, false, [&](const BlockCell& c) { UnpackCell(Window(), c, rx); });
  PackCustomPLC_RegMapInStrGridTypeA();
  if (protocol >= 0 && protocol < kProtocolCount) TypeShown[static_cast<size_t>(protocol)] = true;
}

void TCommsModulePage::ShowModuleType(int protocol) {
  if (!FormVariableTable || protocol < 0 || protocol >= kProtocolCount) return;
  const auto p = static_cast<size_t>(protocol);
  if (TypeShown[p]) {
    if (GroupsOf(protocol).Registers && !TypeRegisters[p].empty())
      PutRegisterTexts(Window(), TypeRegisters[p]);
    return;
  }
  // The data block's bytes mean another thing for each type: only the type the relay holds is
  // read from them.
  const auto block = protocol == RelayModuleType() ? FormVariableTable->CommsDataBlockRx1
                                                   : DefaultBlock(protocol);
  for (const BlockCell& c : BlockLayout())
    if (c.Protocol == protocol) UnpackCell(Window(), c, block);
  TypeShown[p] = true;
}

void TCommsModulePage::PackCustomPLC_RegMapInStrGridTypeA() {
  if (!FormVariableTable) return;
  const auto rx = FormVariableTable->CommsDataBlockRx1;
  EachCell(cbExtCommsSelProt.ItemIndex(), true,
           [&](const BlockCell& c) { UnpackCell(Window(), c, rx); });
}

void TCommsModulePage::cbExtCommsSelProtChange() {
  editors::settings::MarkChoice(cbExtCommsSelProt);
  int protocol = cbExtCommsSelProt.ItemIndex();
  long long held = 0;
  const bool unknown = editors::settings::ShowsHeldNumber(cbExtCommsSelProt, held);
  if (protocol < 0 && !cbExtCommsSelProt.Text().empty() && !unknown) {
    // A typed text that names no protocol selects nothing new.
    cbExtCommsSelProt.SetItemIndex(ExtCommsProtocol);
    return;
  }
  for (const ProtocolGroups& g : kGroups) {
    if (g.Settings) g.Settings(Window()).SetVisible(false);
    if (g.Statistics) g.Statistics(Window()).SetVisible(false);
  }
  grpboxExtCommsConfigBitsAndWords.SetVisible(false);
  if (protocol < 0) return;
  // The grids hold the registers of the type left: they stay with it.
  if (protocol != ExtCommsProtocol && GroupsOf(ExtCommsProtocol).Registers &&
      TypeShown[static_cast<size_t>(ExtCommsProtocol)])
    TypeRegisters[static_cast<size_t>(ExtCommsProtocol)] = RegisterTexts(Window());
  ExtCommsProtocol = protocol;
  const ProtocolGroups& g = GroupsOf(protocol);
  if (g.Settings) g.Settings(Window()).SetVisible(true);
  if (g.Statistics) g.Statistics(Window()).SetVisible(true);
  grpboxExtCommsConfigBitsAndWords.SetVisible(g.Registers);
  if (protocol == kCANbus) {
    Window().StatisticsPage().cbCommsProtocol.SetItemIndex(3);
    ShowCommsRecord(Window(), kCANbus);
  }
  StoreRecordByte1(protocol);
  if (protocol != kNone && protocol != kCANbus) ShowModuleType(protocol);
  editors::settings::ShowRecordMarks(Window(), wire::RecordId::Comms);
}

void TCommsModulePage::butComsLoadDefaultBitAndWordsClick() {
  // Each default register beside its cell; only a cell that changes replaces anything.
  auto eachDefault = [this](const auto& visit) {
    for (const DefaultColumn& d : kDefaults) {
      const TCommsSelDialog* dialog = DialogOf(d.Kind);
      const RegisterColumn rc = RegisterCells(Window(), d.Kind);
      for (int i = 0; i < CellWidth(d.Kind); ++i)
        if (d.Lines[i] >= 0)
          visit(rc.Grid, rc.Col, rc.FirstRow + i, dialog ? dialog->NameOf(d.Lines[i]) : "");
    }
  };
  bool changed = false;
  eachDefault([&changed](TStringGrid& g, int col, int row, const std::string& name) {
    changed |= g.Cell(col, row) != name;
  });
  if (!changed) return;
  if (!Window().MayReplace(TMainFrame::Replacer::LoadDefaults,
                           model::UnsentWork::Of({wire::RecordId::Comms})))
    return;
  eachDefault(
      [](TStringGrid& g, int col, int row, const std::string& name) { g.SetCell(col, row, name); });
  // The grids are packed into the comms record's data block when it is written: until then a
  // change of them is work of that record.
  Window().Relay.Unsent.Mark(wire::RecordId::Comms);
  editors::settings::ShowRecordMarks(Window(), wire::RecordId::Comms);
}

namespace {

// Opens a selection dialog on the grid's current cell; "Ok" puts the chosen name into the cell,
// a change that the comms record's data block carries once it is written.
void EditRegister(TMainFrame& f, TStringGrid& grid, TCommsSelDialog* dialog) {
  if (!dialog) return;
  // At the mouse, a little above it, never above the screen's top.
  int x = 0, y = 0;
  if (Application) Application->GetBackend().CursorPos(x, y);
  dialog->Left = x;
  dialog->Top = std::max(0, y - 65);
  const int col = grid.Col(), row = grid.Row();
  TComboBox& combo = dialog->Combo();
  combo.SetItemIndex(combo.Items.IndexOf(grid.Cell(col, row)));
  if (dialog->ShowModal() != mrOk) return;
  const int item = combo.ItemIndex();
  const std::string name = item >= 0 ? combo.Items[item] : std::string();
  if (grid.Cell(col, row) == name) return;
  grid.SetCell(col, row, name);
  f.Relay.Unsent.Mark(wire::RecordId::Comms);
  editors::settings::ShowRecordMarks(f, wire::RecordId::Comms);
}

}  // namespace

void TCommsModulePage::strgridExtCommsConfigBitsDblClick() {
  EditRegister(Window(), strgridExtCommsConfigBits, frmCommsBitsSel);
}
void TCommsModulePage::strgridExtCommsConfigWordsDblClick() {
  EditRegister(Window(), strgridExtCommsConfigWords, frmCommsWordSel);
}

bool editors::comms::NameKeyAllowed(char key, bool atStart) {
  const bool letter = key >= 'a' && key <= 'z';
  const bool other = (key >= '0' && key <= '9') || key == '-' || key == '.';
  return letter || (other && !atStart);
}

void TCommsModulePage::editExtCommsPROFINET_DeviceNameKeyPress(TEdit& edit, char& Key) {
  const bool atStart = edit.Text().empty() || edit.SelStart() == 0;
  if (!editors::comms::NameKeyAllowed(Key, atStart) && Key != '\b') Key = 0;
}

void TCommsModulePage::ReportSelectionFiles() {
  std::string missing;
  for (const TCommsSelDialog* d : {static_cast<TCommsSelDialog*>(frmCommsBitsSel),
                                   static_cast<TCommsSelDialog*>(frmCommsWordSel)})
    if (d && !d->Complete())
      missing += (missing.empty() ? "" : ", ") + d->FileName() + (d->TooLarge() ? " (too large)" : "");
  if (missing.empty()) return;
  Window().StatusBar1.SetPanelText(2, "Selection list missing or not 256 lines: " + missing +
                                          "; register codes are sent as last read.");
}
