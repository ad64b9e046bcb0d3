// The basic comms settings: the ten bytes of the comms record ("Byte 0" to "Byte 9" of the comms
// grid's send column), edited in gbOldCommsSet for relays before the extended revision and through
// the CANbus editors of the Communication Module page for extended ones; the baud lists and the
// groups each protocol shows; the comms read that loads them and switches between the two layouts.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Scheduler.h"
#include "report/CommsSection.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"

namespace {

using Handler = HandlerOf;
using S = TStatisticsPage;
using C = TCommsModulePage;

// Which handler each control's change and exit run. Several controls share a handler, which reads
// its fixed source editors, not the control that fired.
struct Binding {
  ControlOf Control;
  Handler Change;
  Handler Exit;
};
// clang-format off
const Binding kBindings[] = {
    {Field<&TStatisticsPage::cbCommsProtocol>, &Run<&S::cbCommsProtocolChange>, nullptr},
    {Field<&TStatisticsPage::seCommsAddr>, &Run<&S::seCommsAddrChange>, &Run<&S::seCommsAddrExit>},
    {Field<&TCommsModulePage::speditExtComms_ModbusRTU_Address>, &Run<&S::seCommsAddrChange>, &Run<&S::seCommsAddrExit>},
    {Field<&TCommsModulePage::speditCommsExt_ProfiDP_Address>, &Run<&S::seCommsAddrChange>, &Run<&S::seCommsAddrExit>},
    {Field<&TCommsModulePage::speditExtComms_CANbus_Address>, &Run<&S::seCommsAddrChange>, &Run<&S::seCommsAddrExit>},
    {Field<&TStatisticsPage::cbProfiDPGSD>, &Run<&S::cbProfiDPGSDChange>, nullptr},
    {Field<&TStatisticsPage::cbCommsStrucSel>, &Run<&S::cbCommsStrucSelChange>, nullptr},
    {Field<&TCommsModulePage::cbExtComms_CANbus_StructTypeSel>, &Run<&S::cbCommsStrucSelChange>, nullptr},
    {Field<&TStatisticsPage::cbBaudRate>, &Run<&S::cbBaudRateChange>, nullptr},
    {Field<&TCommsModulePage::cbExtComms_ModbusRTU_BaudRate>, &Run<&S::cbBaudRateChange>, nullptr},
    {Field<&TCommsModulePage::cbExtComms_CANbus_BaudRate>, &Run<&S::cbBaudRateChange>, nullptr},
    {Field<&TStatisticsPage::cbCommsIdentifierType>, &Run<&S::cbCommsIdentifierTypeChange>, nullptr},
    {Field<&TCommsModulePage::cbExtComms_CANbus_IdentType>, &Run<&S::cbCommsIdentifierTypeChange>, nullptr},
    {Field<&TStatisticsPage::seCommsCommandBaseAddr>, &Run<&S::seCommsCommandBaseAddrChange>, &Run<&S::seCommsCommandBaseAddrExit>},
    {Field<&TCommsModulePage::speditExtComms_ModbusRTU_TimeOut>, &Run<&S::seCommsCommandBaseAddrChange>,
     &Run<&C::speditExtComms_CANbus_CmdBaseAddrExit>},
    {Field<&TCommsModulePage::speditExtComms_CANbus_CmdBaseAddr>, &Run<&S::seCommsCommandBaseAddrChange>,
     &Run<&C::speditExtComms_CANbus_CmdBaseAddrExit>},
    {Field<&TStatisticsPage::seCommsActualBaseAddr>, &Run<&S::seCommsActualBaseAddrChange>, &Run<&S::seCommsActualBaseAddrExit>},
    {Field<&TCommsModulePage::speditExtComms_CANbus_ActBaseAddr>, &Run<&S::seCommsActualBaseAddrChange>,
     &Run<&C::speditExtComms_CANbus_ActBaseAddrExit>},
    {Field<&TStatisticsPage::seCommsSettingBaseAddr>, &Run<&S::seCommsSettingBaseAddrChange>, &Run<&S::seCommsSettingBaseAddrExit>},
    {Field<&TCommsModulePage::speditExtComms_CANbus_SetBaseAddr>, &Run<&S::seCommsSettingBaseAddrChange>,
     &Run<&C::speditExtComms_CANbus_SetBaseAddrExit>},
    {Field<&TStatisticsPage::cbModbusBaudRate>, &Run<&S::cbModbusBaudRateChange>, nullptr},
    {Field<&TStatisticsPage::seModbusTimeOut>, &Run<&S::seModbusTimeOutChange>, &Run<&S::seModbusTimeOutExit>},
};
// clang-format on

// Combo box lists and start items (-1: none).
struct ComboSetup {
  ControlOf Control;
  std::vector<std::string> Items;
  int Start;
};
const std::vector<std::string> kStructures = {"VUMA", "KORVEL"};
const std::vector<std::string> kIdentTypes = {"Standard", "Extended"};
const std::vector<std::string> kIpTypes = {"Static IP", "Automatic (DHCP)"};
// clang-format off
const ComboSetup kCombos[] = {
    // " None ", what a save writes for the comms record's start value.
    {Field<&TStatisticsPage::cbCommsProtocol>, {" None ", " Profibus ", " Modbus ", " CANbus "}, 0},
    {Field<&TStatisticsPage::cbProfiDPGSD>, {"ZYVOF880", "ZYVOF877"}, -1},
    {Field<&TStatisticsPage::cbModbusBaudRate>, {"2,4", "4,8", "9,6", "19,2", "38,4", "57,6"}, -1},
    {Field<&TStatisticsPage::cbBaudRate>, {"125", "250", "500 "}, 0},
    {Field<&TStatisticsPage::cbCommsStrucSel>, kStructures, 0},
    {Field<&TStatisticsPage::cbCommsIdentifierType>, kIdentTypes, 0},
    {Field<&TCommsModulePage::cbExtComms_CANbus_BaudRate>, {"125", "250", "500"}, 0},
    {Field<&TCommsModulePage::cbExtComms_CANbus_StructTypeSel>, kStructures, 0},
    {Field<&TCommsModulePage::cbExtComms_CANbus_IdentType>, kIdentTypes, 0},
    {Field<&TCommsModulePage::cbExtComms_ModbusRTU_BaudRate>, {"2400", "4800", "9600", "19200", "38400", "57600"}, 0},
    {Field<&TCommsModulePage::comboxExtCommsPROFINET_IP_Type>, kIpTypes, 0},
    {Field<&TCommsModulePage::comboxExtCommsModbusTCP_IP_Type>, kIpTypes, 0},
    {Field<&TCommsModulePage::comboxExtCommsEtherNetIP_IP_Type>, kIpTypes, 0},
};
// clang-format on

// What an exit repairs: an empty editor gets its text.
struct ExitRepair {
  Handler Exit;
  ControlOf Editor;
  const char* Text;
};
// clang-format off
const ExitRepair kRepairs[] = {
    {&Run<&S::seCommsAddrExit>, Field<&TStatisticsPage::seCommsAddr>, "126"},
    {&Run<&S::seCommsAddrExit>, Field<&TCommsModulePage::speditExtComms_CANbus_Address>, "126"},
    {&Run<&S::seCommsCommandBaseAddrExit>, Field<&TStatisticsPage::seCommsCommandBaseAddr>, "0"},
    {&Run<&S::seCommsActualBaseAddrExit>, Field<&TStatisticsPage::seCommsActualBaseAddr>, "0"},
    {&Run<&S::seCommsSettingBaseAddrExit>, Field<&TStatisticsPage::seCommsSettingBaseAddr>, "0"},
    {&Run<&C::speditExtComms_CANbus_CmdBaseAddrExit>, Field<&TCommsModulePage::speditExtComms_CANbus_CmdBaseAddr>, "0"},
    {&Run<&C::speditExtComms_CANbus_ActBaseAddrExit>, Field<&TCommsModulePage::speditExtComms_CANbus_ActBaseAddr>, "0"},
    {&Run<&C::speditExtComms_CANbus_SetBaseAddrExit>, Field<&TCommsModulePage::speditExtComms_CANbus_SetBaseAddr>, "0"},
    {&Run<&S::seModbusTimeOutExit>, Field<&TStatisticsPage::seModbusTimeOut>, "0"},
};
// clang-format on

// The groups and the address range each item of cbCommsProtocol gives (row 0 also for no item).
struct OldProtocolView {
  bool Profibus, Modbus, CANbus;
  int AddrMin, AddrMax;
  bool Address;
};
// clang-format off
const OldProtocolView kOldViews[] = {
    {false, false, false, 0, 255, false},
    {true, false, false, 1, 126, true},
    {false, true, false, 0, 255, true},
    {false, false, true, 0, 126, true},
};
// clang-format on

// cbBaudRate's list for each item of cbCommsProtocol.
// clang-format off
const std::vector<std::string> kBaudLists[] = {
    {" None "},
    {" Auto ", " 9,6 ", " 19,2 ", " 45,45 ", " 93,75 ", " 187,5 ", " 500 ", " 1,5M ", " 3M ", " 6M ", " 12M "},
    {" 1,2 ", " 2,4 ", " 4,8 ", " 9,6 ", " 38,4 ", " 76,8 "},
    {" 125 ", " 250 ", " 500 "},
};
// clang-format on

// The CANbus settings: the editor of the Communication Module page that an extended relay's record
// is written from, and the older module's editor of the same setting.
struct CanbusPair {
  ControlOf Extended, Old;
};
// clang-format off
const CanbusPair kCanbusPairs[] = {
    {Field<&TCommsModulePage::speditExtComms_CANbus_Address>, Field<&TStatisticsPage::seCommsAddr>},
    {Field<&TCommsModulePage::cbExtComms_CANbus_BaudRate>, Field<&TStatisticsPage::cbBaudRate>},
    {Field<&TCommsModulePage::cbExtComms_CANbus_StructTypeSel>, Field<&TStatisticsPage::cbCommsStrucSel>},
    {Field<&TCommsModulePage::cbExtComms_CANbus_IdentType>, Field<&TStatisticsPage::cbCommsIdentifierType>},
    {Field<&TCommsModulePage::speditExtComms_CANbus_CmdBaseAddr>, Field<&TStatisticsPage::seCommsCommandBaseAddr>},
    {Field<&TCommsModulePage::speditExtComms_CANbus_ActBaseAddr>, Field<&TStatisticsPage::seCommsActualBaseAddr>},
    {Field<&TCommsModulePage::speditExtComms_CANbus_SetBaseAddr>, Field<&TStatisticsPage::seCommsSettingBaseAddr>},
};
// clang-format on

// Base address editors: their pair and the first of their two bytes.
struct BaseAddress {
  Handler Change;
  const CanbusPair& Editors;
  int FirstByte;
};
const BaseAddress kBaseAddresses[] = {
    {&Run<&S::seCommsCommandBaseAddrChange>, kCanbusPairs[4], 4},
    {&Run<&S::seCommsActualBaseAddrChange>, kCanbusPairs[5], 6},
    {&Run<&S::seCommsSettingBaseAddrChange>, kCanbusPairs[6], 8},
};

// What the statistics boxes of the extended page hold before the relay or a file has filled
// them: "0", but "00A-00" for block revisions ("01A-00" for Modbus/TCP's) and a MAC address of
// zeros, so that a save before any status report writes these and not blanks.
constexpr const char* kZeroMac = "00:00:00:00:00:00";
struct StartText {
  ControlOf Box;
  const char* Text;
};
// clang-format off
const StartText kStatusStartTexts[] = {
    {Field<&TCommsModulePage::mbExtProfiDPCommsModStat_7>, "00A-00"},
    {Field<&TCommsModulePage::mbExtProfiDPCommsModStat_6>, "00A-00"},
    {Field<&TCommsModulePage::memExtCommsStatModbusRTU_SoftRev>, "00A-00"},
    {Field<&TCommsModulePage::memExtCommsStatPROFINET_CommsRev>, "00A-00"},
    {Field<&TCommsModulePage::memExtCommsStatPROFINET_StackRev>, "00A-00"},
    {Field<&TCommsModulePage::memExtCommsStatPROFINET_MAC>, kZeroMac},
    {Field<&TCommsModulePage::memExtCommsStatModbusTCP_SoftRev>, "01A-00"},
    {Field<&TCommsModulePage::memExtCommsStatModbusTCP_MAC>, kZeroMac},
    {Field<&TCommsModulePage::memExtCommsStatsEtherNetIP_SoftRev>, "00A-00"},
    {Field<&TCommsModulePage::memExtCommsStatsEtherNetIP_StackRev>, "00A-00"},
    {Field<&TCommsModulePage::memExtCommsStatsEtherNetIP_MAC>, kZeroMac},
};
// clang-format on

// Byte b (0..9) of the comms record's send column.
void Put(int b, int value) {
  if (FormVariableTable)
    FormVariableTable->SetSend(wire::RecordId::Comms, b + 1, wire::PadNum(value & 0xFF, 3));
}
void Zeros(int from, int to) {
  for (int b = from; b <= to; ++b) Put(b, 0);
}
// Byte b of the comms record in one column of the variable table: what the relay last sent, or
// what a write would send.
int CommsByte(int b, int column) {
  long long v = 0;
  if (FormVariableTable)
    wire::ParseDecimal(FormVariableTable->Grid(wire::RecordId::Comms).Cell(column, b + 1), v);
  return static_cast<int>(v & 0xFF);
}
int Received(int b) { return CommsByte(b, wire::kReceivedColumn); }
int SentByte(int b) { return CommsByte(b, wire::kSendColumn); }

int AddressByte(const TSpinEdit& address, const TComboBox& bit7) {
  return (address.Value() & 0xFF) | (bit7.ItemIndex() == 1 ? 0x80 : 0);
}

void WriteBaseAddress(TMainFrame& f, const BaseAddress& a) {
  const auto& se = static_cast<const TSpinEdit&>(
      (f.Relay.Live.ExtendedRevision() ? a.Editors.Extended : a.Editors.Old)(f));
  if (se.Text().empty()) return;
  const int v = se.Value();
  Put(a.FirstByte, v % 256);
  Put(a.FirstByte + 1, (v / 256) % 256);
}

// A relay's byte into its editor: a spin edit's number as it is, beyond its range too (its change
// handler runs), a list's item or the number it has no item for; marked where it is beyond.
using editors::settings::ShowHeld;

void ComboByte(const TComboBox& cb, int b) {
  if (cb.ItemIndex() >= 0) Put(b, cb.ItemIndex());
}

// A combo box's item (which raises no event), or a spin edit's text as it stands, beyond the
// editor's range too, without its change handler; marked where it is beyond.
void ShowQuietly(TControl& c, int n) {
  if (auto* cb = dynamic_cast<TComboBox*>(&c)) return ShowHeld(*cb, n);
  auto& se = static_cast<TSpinEdit&>(c);
  TNotifyEvent change = std::exchange(se.OnChange, nullptr);
  se.SetText(std::to_string(n));
  se.OnChange = std::move(change);
  editors::settings::MarkSpinRange(se);
}

// The not-on-the-relay marks of the comms record's editors, after an edit of any of them.
void ShowCommsMarks(TMainFrame& f) { editors::settings::ShowRecordMarks(f, wire::RecordId::Comms); }

// The record's bytes as a protocol of the older module starts where the relay does not hold it:
// each of its values' default (what a file without the value opens at), the bytes it leaves 0.
std::array<int, 10> DefaultBytes(int protocol) {
  std::array<int, 10> b{};
  b[1] = protocol;
  for (const report::ShortRow& r : report::ShortRows(protocol)) {
    const int d = r.defaultValue;
    int& v = b[static_cast<size_t>(r.byte)];
    switch (r.show) {
      case report::ShortShow::Low7:
        v = (v & 0x80) | (d & 0x7F);
        break;
      case report::ShortShow::Bit7:
        v = (v & 0x7F) | (d != 0 ? 0x80 : 0);
        break;
      case report::ShortShow::Byte:
      case report::ShortShow::Choice:
        v = d & 0xFF;
        break;
      case report::ShortShow::Pair:
        v = d & 0xFF;
        b[static_cast<size_t>(r.byte) + 1] = (d >> 8) & 0xFF;
        break;
    }
  }
  return b;
}

// The protocols share the record's bytes, each reading them as its own values: a switch keeps
// the bytes of the protocol left, and gives the one chosen what it was left with, else the
// relay's bytes where the relay holds that protocol, else its defaults (never another protocol's
// bytes read as its values). Nothing of None shows, so its bytes stay as they are.
void SwitchProtocolBytes(TStatisticsPage& page, int left, int chosen) {
  if (chosen < 0 || chosen == left) return;
  std::array<int, 10> bytes{};
  if (left >= 1 && left <= 3) {
    for (int b = 0; b < 10; ++b) bytes[static_cast<size_t>(b)] = SentByte(b);
    page.ProtocolBytes[static_cast<size_t>(left)] = bytes;
  }
  if (chosen < 1 || chosen > 3) return;
  if (const auto& kept = page.ProtocolBytes[static_cast<size_t>(chosen)]) {
    bytes = *kept;
  } else if (chosen == editors::comms::RelayModuleType()) {
    for (int b = 0; b < 10; ++b) bytes[static_cast<size_t>(b)] = Received(b);
  } else {
    bytes = DefaultBytes(chosen);
  }
  for (int b = 0; b < 10; ++b)
    if (b != 1) Put(b, bytes[static_cast<size_t>(b)]);
}

}  // namespace

void editors::comms::ShowCommsRecord(TMainFrame& f, int protocol) {
  // The report's rows read the record for the file; the editors take the same numbers.
  for (const report::ShortRow& r : report::ShortRows(protocol)) {
    const int n = report::ShortNumber(r);
    ShowQuietly(r.control(f), n);
    if (protocol != kCANbus) continue;
    for (const CanbusPair& p : kCanbusPairs)
      if (&p.Old(f) == &r.control(f)) ShowQuietly(p.Extended(f), n);
  }
}

void editors::comms::SetUpCommsEditors(TMainFrame& f) {
  TStatisticsPage& stats = f.StatisticsPage();
  TCommsModulePage& page = f.CommsModulePage();
  for (const ComboSetup& c : kCombos) {
    auto& cb = static_cast<TComboBox&>(c.Control(f));
    cb.SetItems(c.Items);
    cb.SetItemIndex(c.Start);
  }
  for (const Binding& b : kBindings) {
    TControl& c = b.Control(f);
    const Handler change = b.Change, exit = b.Exit;
    // A list showing a byte it does not name is a list again once an item is picked.
    if (auto* cb = dynamic_cast<TComboBox*>(&c))
      cb->OnChange = [&f, change, cb] {
        editors::settings::MarkChoice(*cb);
        change(f);
        ShowCommsMarks(f);
      };
    if (auto* se = dynamic_cast<TSpinEdit*>(&c))
      se->OnChange = [&f, change, se] {
        change(f);
        editors::settings::MarkSpinRange(*se);
        ShowCommsMarks(f);
      };
    else if (auto* ed = dynamic_cast<TCustomEdit*>(&c))
      ed->OnChange = [&f, change] {
        change(f);
        ShowCommsMarks(f);
      };
    if (exit) c.OnExit = [&f, exit] { exit(f); };
  }
  // The data block is packed from its editors only when it is written: until then the user's edit
  // of one is work of the comms record that neither the relay nor a file holds (a read loading
  // them is none).
  for (const editors::comms::BlockCell& cell : editors::comms::BlockLayout()) {
    if (!cell.Control) continue;
    auto marking = [&f](TNotifyEvent own) -> TNotifyEvent {
      return [&f, own = std::move(own)] {
        if (own) own();
        if (UserAction::Now()) f.Relay.Unsent.Mark(wire::RecordId::Comms);
        ShowCommsMarks(f);
      };
    };
    TControl& c = cell.Control(f);
    // A list showing the relay's byte it has no item for is a list again once an item is picked.
    if (auto* cb = dynamic_cast<TComboBox*>(&c))
      cb->OnChange = marking([cb, own = std::move(cb->OnChange)] {
        editors::settings::MarkChoice(*cb);
        if (own) own();
      });
    else if (auto* ed = dynamic_cast<TCustomEdit*>(&c))
      ed->OnChange = marking(
          [ed, name = cell.Kind == editors::comms::Cell::Name, own = std::move(ed->OnChange)] {
            if (own) own();
            // The relay's name longer than typing allows stays marked until it is shortened.
            if (name) editors::settings::MarkLongText(*ed, ed->MaxLength);
          });
  }
  // A spin edit of the data block that is left empty, or holding no number, is packed and saved
  // as its minimum: leaving it shows that value, so the page shows what a write or a save
  // carries. The editor's own exit (a repair of a CANbus editor) runs first.
  for (const editors::comms::BlockCell& cell : editors::comms::BlockLayout()) {
    auto* se = cell.Control ? dynamic_cast<TSpinEdit*>(&cell.Control(f)) : nullptr;
    if (!se) continue;
    se->OnChange = [&f, se, change = std::move(se->OnChange)] {
      if (change) change();
      editors::settings::MarkSpinRange(*se);
      ShowCommsMarks(f);
    };
    se->OnExit = [se, exit = std::move(se->OnExit)] {
      if (exit) exit();
      int v = 0;
      if (!TryStrToInt(se->Text(), v)) se->SetValue(se->Value());
    };
  }
  for (TSpinEdit* se : {&stats.seCommsAddr, &stats.seModbusTimeOut}) se->MaxLength = 3;
  for (TSpinEdit* se :
       {&stats.seCommsCommandBaseAddr, &stats.seCommsActualBaseAddr, &stats.seCommsSettingBaseAddr,
        &page.speditExtComms_CANbus_CmdBaseAddr, &page.speditExtComms_CANbus_ActBaseAddr,
        &page.speditExtComms_CANbus_SetBaseAddr})
    se->MaxLength = 5;
  // Widths for the page's layout: digits the values need, status texts up to 20 characters.
  for (TSpinEdit* se :
       {&page.speditCommsExt_ProfiDP_Address, &page.speditExtComms_ModbusRTU_Address,
        &page.speditExtComms_CANbus_Address})
    se->MaxLength = 3;
  for (TSpinEdit* se :
       {&page.speditExtComms_ModbusRTU_TimeOut, &page.speditExtCommsModbusTCP_Timeout})
    se->MaxLength = 5;
  for (TControl* group :
       std::initializer_list<TControl*>{&page.grpboxExtCommsPROFINET, &page.grpboxExtCommsModbusTCP,
                                        &page.grpboxExtCommsEtherNetIP})
    for (TControl* c : group->Children())
      if (auto* se = dynamic_cast<TSpinEdit*>(c); se && se->MaxValue() == 255) se->MaxLength = 3;
  // The register grids as tall as the page lets them be: whole where it has room.
  page.strgridExtCommsConfigBits.SetBounds(-1, -1, 480, -1);
  page.strgridExtCommsConfigWords.SetBounds(-1, -1, 480, -1);
  // The IP groups are placed: each dotted address reads across one row.
  for (TControl* group :
       std::initializer_list<TControl*>{&page.grpboxExtCommsPROFINET, &page.grpboxExtCommsModbusTCP,
                                        &page.grpboxExtCommsEtherNetIP}) {
    int top = -12, x = 0;
    for (TControl* c : group->Children()) {
      const bool unit = c->Name().ends_with("Unit");
      if (c->Kind() == ControlKind::Label && !unit) {
        top += 26;
        c->SetBounds(8, top + 4, 115, 18);
        x = 125;
      } else if (c->Kind() == ControlKind::Label) {
        c->SetBounds(x, top + 4, 125, 18);  // a unit after its editor
      } else {
        const auto* se = dynamic_cast<TSpinEdit*>(c);
        const int w = !se ? 150 : se->MaxValue() == 255 ? 50 : 80;
        c->SetBounds(x, top, w, 24);
        x += w + 6;
      }
    }
  }
  stats.seCommsAddr.SetVisible(false);
  stats.Label94.SetVisible(false);
  for (TControl* g : std::initializer_list<TControl*>{
           &stats.gbProfibus, &stats.gbModbus, &stats.gbCANbus, &stats.gbProfibusDPStat,
           &stats.gbModbusStat, &stats.gbCanbusStat, &page.labExtCommsErrFRAM})
    g->SetVisible(false);

  page.cbExtCommsSelProt.OnChange = [&page] { page.cbExtCommsSelProtChange(); };
  for (TEdit* name : {&page.editExtCommsPROFINET_DeviceName, &page.editExtCommsModbusTCP_DeviceName,
                      &page.editExtCommsEtherNetIP_DeviceName}) {
    name->MaxLength = editors::comms::kNameBytes - 1;
    name->OnKeyPress = [&page, name](char& key) {
      page.editExtCommsPROFINET_DeviceNameKeyPress(*name, key);
    };
  }
  page.butComsLoadDefaultBitAndWords.OnClick = [&page] {
    page.butComsLoadDefaultBitAndWordsClick();
  };
  page.strgridExtCommsConfigBits.OnDblClick = [&page] { page.strgridExtCommsConfigBitsDblClick(); };
  page.strgridExtCommsConfigWords.OnDblClick = [&page] {
    page.strgridExtCommsConfigWordsDblClick();
  };
  // Only the groups of the protocol shown; none at start.
  for (int p = 0; p < editors::comms::kProtocolCount; ++p) {
    const editors::comms::ProtocolGroups& g = editors::comms::GroupsOf(p);
    if (g.Settings) g.Settings(f).SetVisible(false);
    if (g.Statistics) g.Statistics(f).SetVisible(false);
  }
  page.grpboxExtCommsConfigBitsAndWords.SetVisible(false);
  for (TControl* group : std::initializer_list<TControl*>{
           &stats.gbProfibusDPStat, &stats.gbModbusStat, &stats.gbCanbusStat,
           &page.gbExtProfiDPStat, &page.gbExtModbusRTU_Stat, &page.gbExtCanbusStat,
           &page.gbExtPROFINET_Stat, &page.grpboxExtCommsModbusTCP_Stat,
           &page.grpboxExtCommsEtherNetIP_Stat})
    for (TControl* c : group->Children())
      if (auto* e = dynamic_cast<TEdit*>(c)) e->MaxLength = 20;
  for (TControl* group : std::initializer_list<TControl*>{
           &page.gbExtProfiDPStat, &page.gbExtModbusRTU_Stat, &page.gbExtCanbusStat,
           &page.gbExtPROFINET_Stat, &page.grpboxExtCommsModbusTCP_Stat,
           &page.grpboxExtCommsEtherNetIP_Stat})
    for (TControl* c : group->Children())
      if (auto* e = dynamic_cast<TEdit*>(c)) e->SetText("0");
  for (const StartText& s : kStatusStartTexts) static_cast<TEdit&>(s.Box(f)).SetText(s.Text);

  // The selection dialogs are created after this window: their file report comes at the loop's
  // first turn, once every window exists.
  Scheduler& s = Scheduler::Instance();
  s.Post(s.NowUs(), [] {
    if (TMainFrame* w = TMainFrame::Instance()) w->CommsModulePage().ReportSelectionFiles();
  });
}

void TStatisticsPage::CommsSelection() {
  const int p = cbCommsProtocol.ItemIndex();
  if (p < 0 || p > 3) return;
  cbBaudRate.SetItems(kBaudLists[p]);
  cbBaudRate.SetItemIndex(0);
  editors::comms::ShowCommsRecord(Window(), p);
}

void TStatisticsPage::cbCommsProtocolChange() {
  SwitchProtocolBytes(*this, SentByte(1) & 0x7F, cbCommsProtocol.ItemIndex());
  CommsSelection();
  const int p = cbCommsProtocol.ItemIndex();
  if (p >= 0) Put(1, p);
  const OldProtocolView& v = kOldViews[p >= 0 && p <= 3 ? p : 0];
  gbProfibus.SetVisible(v.Profibus);
  gbModbus.SetVisible(v.Modbus);
  gbCANbus.SetVisible(v.CANbus);
  seCommsAddr.SetMinValue(v.AddrMin);
  seCommsAddr.SetMaxValue(v.AddrMax);
  editors::settings::MarkSpinRange(seCommsAddr);
  seCommsAddr.SetVisible(v.Address);
  Label94.SetVisible(v.Address);
  gbProfibusDPStat.SetVisible(v.Profibus);
  gbModbusStat.SetVisible(v.Modbus);
  gbCanbusStat.SetVisible(v.CANbus);
}

void TStatisticsPage::seCommsAddrChange() {
  if (Window().Relay.Live.ExtendedRevision()) {
    Put(0, AddressByte(Window().CommsModulePage().speditExtComms_CANbus_Address,
                       Window().CommsModulePage().cbExtComms_CANbus_StructTypeSel));
    return;
  }
  if (seCommsAddr.Text().empty()) return;
  switch (cbCommsProtocol.ItemIndex()) {
    case 1:
      Put(0, AddressByte(seCommsAddr, cbProfiDPGSD));
      Zeros(2, 9);
      break;
    case 2:
      Put(0, seCommsAddr.Value());
      Zeros(4, 9);
      break;
    case 3:
      Put(0, AddressByte(seCommsAddr, cbCommsStrucSel));
      break;
    default:
      break;
  }
}

void TStatisticsPage::cbProfiDPGSDChange() {
  Put(0, AddressByte(seCommsAddr, cbProfiDPGSD));
  Zeros(2, 9);
}

void TStatisticsPage::cbCommsStrucSelChange() {
  const bool ext = Window().Relay.Live.ExtendedRevision();
  const TSpinEdit& address =
      ext ? Window().CommsModulePage().speditExtComms_CANbus_Address : seCommsAddr;
  if (address.Text().empty()) return;
  Put(0, AddressByte(address, ext ? Window().CommsModulePage().cbExtComms_CANbus_StructTypeSel
                                  : cbCommsStrucSel));
}

void TStatisticsPage::cbBaudRateChange() {
  ComboByte(Window().Relay.Live.ExtendedRevision() ? Window().CommsModulePage().cbExtComms_CANbus_BaudRate
                                             : cbBaudRate,
            2);
}
void TStatisticsPage::cbCommsIdentifierTypeChange() {
  ComboByte(Window().Relay.Live.ExtendedRevision()
                ? Window().CommsModulePage().cbExtComms_CANbus_IdentType
                : cbCommsIdentifierType,
            3);
}
void TStatisticsPage::seCommsCommandBaseAddrChange() {
  WriteBaseAddress(Window(), kBaseAddresses[0]);
}
void TStatisticsPage::seCommsActualBaseAddrChange() {
  WriteBaseAddress(Window(), kBaseAddresses[1]);
}
void TStatisticsPage::seCommsSettingBaseAddrChange() {
  WriteBaseAddress(Window(), kBaseAddresses[2]);
}

void TStatisticsPage::cbModbusBaudRateChange() {
  if (cbModbusBaudRate.ItemIndex() < 0) return;
  Put(2, cbModbusBaudRate.ItemIndex());
  Zeros(4, 9);
}

void TStatisticsPage::seModbusTimeOutChange() {
  Put(3, seModbusTimeOut.Value());
  Zeros(4, 9);
}

namespace {
void Repair(TMainFrame& f, Handler exit) {
  for (const ExitRepair& r : kRepairs) {
    auto& se = static_cast<TSpinEdit&>(r.Editor(f));
    if (r.Exit == exit && se.Text().empty()) se.SetText(r.Text);
  }
}
}  // namespace

void editors::comms::EditorSetFromFile(TMainFrame& f, TControl& editor) {
  // A list that showed the relay's byte it has no item for is a list again once the file gives it
  // an item, as a pick by hand makes it; so is its twin.
  if (auto* cb = dynamic_cast<TComboBox*>(&editor)) editors::settings::MarkChoice(*cb);
  for (const CanbusPair& p : kCanbusPairs) {
    if (&p.Extended(f) != &editor) continue;
    TControl& old = p.Old(f);
    if (auto* spin = dynamic_cast<TSpinEdit*>(&old)) {
      spin->SetValue(static_cast<TSpinEdit&>(editor).Value());
    } else {
      auto& cb = static_cast<TComboBox&>(old);
      cb.SetItemIndex(static_cast<TComboBox&>(editor).ItemIndex());
      editors::settings::MarkChoice(cb);
    }
  }
  const bool inBlock = std::ranges::any_of(
      BlockLayout(), [&](const BlockCell& c) { return c.Control && &c.Control(f) == &editor; });
  if (!inBlock)
    for (const Binding& b : kBindings)
      if (&b.Control(f) == &editor) {
        b.Change(f);
        break;
      }
  // The not-on-the-relay marks follow the value as they follow a user's edit.
  ShowCommsMarks(f);
}

void TStatisticsPage::seCommsAddrExit() { Repair(Window(), &Run<&S::seCommsAddrExit>); }
void TStatisticsPage::seCommsCommandBaseAddrExit() {
  Repair(Window(), &Run<&S::seCommsCommandBaseAddrExit>);
}
void TStatisticsPage::seCommsActualBaseAddrExit() {
  Repair(Window(), &Run<&S::seCommsActualBaseAddrExit>);
}
void TStatisticsPage::seCommsSettingBaseAddrExit() {
  Repair(Window(), &Run<&S::seCommsSettingBaseAddrExit>);
}
void TCommsModulePage::speditExtComms_CANbus_CmdBaseAddrExit() {
  Repair(Window(), &Run<&C::speditExtComms_CANbus_CmdBaseAddrExit>);
}
void TCommsModulePage::speditExtComms_CANbus_ActBaseAddrExit() {
  Repair(Window(), &Run<&C::speditExtComms_CANbus_ActBaseAddrExit>);
}
void TCommsModulePage::speditExtComms_CANbus_SetBaseAddrExit() {
  Repair(Window(), &Run<&C::speditExtComms_CANbus_SetBaseAddrExit>);
}
void TStatisticsPage::seModbusTimeOutExit() { Repair(Window(), &Run<&S::seModbusTimeOutExit>); }

int editors::comms::RelayModuleType() { return Received(1) & 0x7F; }

std::string editors::comms::ModuleTypeName(const TMainFrame& f, int type) {
  // An older relay's record knows the first types only: a code past them is no module it can
  // have, and is named by its number, as the file writes it.
  const int known = f.Relay.Live.ExtendedRevision() ? static_cast<int>(report::kTypeTexts.size())
                                                    : report::kShortTypeCount;
  if (type < 0 || type >= known) return IntToStr(type);
  return Trim(std::string(report::kTypeTexts[static_cast<size_t>(type)]));
}

bool editors::comms::ModuleTypeWriteAllowed(const TMainFrame& f) {
  const int type = SentByte(1) & 0x7F, relay = RelayModuleType();
  if (!f.PortOpen()) return true;  // unconnected, nothing is written
  // The relay's type is known once its comms record has come since connecting.
  if (!f.Relay.Told.test(static_cast<size_t>(wire::RecordId::Comms)))
    return AskYesNo(
        "The relay's communication module is not known: its communication settings "
        "have not been read since connecting. The settings to be written are for " +
            ModuleTypeName(f, type) + ".\nWrite them, whatever module the relay has?",
        "Communication Module");
  if (type == relay) return true;
  // A type named by its number: "is of type 5".
  const std::string held = ModuleTypeName(f, relay);
  const bool number = held.find_first_not_of("0123456789") == std::string::npos;
  return AskYesNo("The relay's communication module is " + (number ? "of type " + held : held) +
                      ", the settings to be written are for " + ModuleTypeName(f, type) +
                      ".\nWrite them and change the relay's module type?",
                  "Communication Module");
}

namespace {
// A short row's value as a write would send it and as the relay last sent it.
bool RowDiffers(const report::ShortRow& r) {
  return report::ShortNumber(r, wire::kSendColumn) != report::ShortNumber(r, wire::kReceivedColumn);
}
}  // namespace

void editors::comms::EachCommsEditor(TMainFrame& f, const EditorDiffers& fn) {
  if (f.Relay.Live.ExtendedRevision()) {
    EachBlockEditor(f, fn);
    for (const report::ShortRow& r : report::ShortRows(kCANbus))
      for (const CanbusPair& p : kCanbusPairs)
        if (&p.Old(f) == &r.control(f)) fn(p.Extended(f), RowDiffers(r));
    return;
  }
  // Bit 7 of the protocol byte is the relay's news of its memory, not a setting.
  const int protocol = SentByte(1) & 0x7F;
  // Of a protocol the relay does not hold, no value is on the relay, whatever its bytes hold.
  const bool otherType = protocol != RelayModuleType();
  fn(f.StatisticsPage().cbCommsProtocol, otherType);
  for (const report::ShortRow& r : report::ShortRows(protocol))
    fn(r.control(f), otherType || RowDiffers(r));
  // The groups no longer shown keep no mark (an editor two protocols share keeps the shown one's).
  for (int other = 1; other < report::kShortTypeCount; ++other)
    if (other != protocol)
      for (const report::ShortRow& r : report::ShortRows(other)) fn(r.control(f), false);
}

void editors::comms::ShowCommsLayout(TMainFrame& f, bool extended) {
  if (f.StatisticsPage().gbOldCommsSet.Visible() != extended) return;
  f.StatisticsPage().gbOldCommsSet.SetVisible(!extended);
  f.tabsExtendedCommsSet.SetTabVisible(extended);
  f.tsStatistics.SetCaption(extended ? "Statistics" : "Comms + Statistics");
}

void editors::comms::LoadCommsRecordEditors(TMainFrame& f) {
  const int addr = Received(0), protocol = Received(1);
  const int base[3] = {Received(4) + 256 * Received(5), Received(6) + 256 * Received(7),
                       Received(8) + 256 * Received(9)};
  if (f.Relay.Live.ExtendedRevision()) {
    ShowCommsLayout(f, true);
    f.CommsModulePage().labExtCommsErrFRAM.SetVisible((protocol & 0x80) != 0);
    // A module type the program does not know shows as its number, with no group, and a write
    // sends it back as it is.
    ShowHeld(f.CommsModulePage().cbExtCommsSelProt, protocol & 0x7F);
    f.CommsModulePage().ForgetShownTypes();
    f.CommsModulePage().cbExtCommsSelProtChange();
    // The CANbus editors follow the record whatever the protocol: the handlers of the Modbus-RTU
    // address and time-out editors rewrite the record's bytes from them, and must write back the
    // relay's own values rather than whatever the editors held before.
    // The spin edits take the text, as the relay holds it even beyond their range (Value would
    // clamp it); a byte beyond a list shows as that byte.
    ShowHeld(f.CommsModulePage().speditExtComms_CANbus_Address, addr & 0x7F);
    ShowHeld(f.CommsModulePage().cbExtComms_CANbus_BaudRate, Received(2));
    ShowHeld(f.CommsModulePage().cbExtComms_CANbus_StructTypeSel, addr >> 7);
    ShowHeld(f.CommsModulePage().cbExtComms_CANbus_IdentType, Received(3));
    ShowHeld(f.CommsModulePage().speditExtComms_CANbus_CmdBaseAddr, base[0]);
    ShowHeld(f.CommsModulePage().speditExtComms_CANbus_ActBaseAddr, base[1]);
    ShowHeld(f.CommsModulePage().speditExtComms_CANbus_SetBaseAddr, base[2]);
    return;
  }
  ShowCommsLayout(f, false);
  // Bit 7 of the protocol byte says the relay could not load its comms settings from its memory,
  // as on the extended relay: the protocol and its settings show, the box's hint gives the
  // extended page's words for it, and the byte stays in the send column as the relay holds it. A
  // protocol the list does not name shows as that number, with no group.
  TComboBox& type = f.StatisticsPage().cbCommsProtocol;
  const std::string& flagged = f.CommsModulePage().labExtCommsErrFRAM.Caption();
  ShowHeld(type, protocol & 0x7F);
  const std::string own = editors::settings::OwnHint(type.Hint());
  if ((protocol & 0x80) && own.empty()) type.SetHint(flagged);
  if (!(protocol & 0x80) && own == flagged) type.SetHint("");
  f.StatisticsPage().cbCommsProtocolChange();
  f.StatisticsPage().ProtocolBytes = {};  // the relay's record replaces every protocol's work
  switch (f.StatisticsPage().cbCommsProtocol.ItemIndex()) {
    case 1:
      ShowHeld(f.StatisticsPage().seCommsAddr, addr & 0x7F);
      ShowHeld(f.StatisticsPage().cbProfiDPGSD, addr >> 7);
      break;
    case 2:
      ShowHeld(f.StatisticsPage().seCommsAddr, addr);
      ShowHeld(f.StatisticsPage().cbModbusBaudRate, Received(2));
      ShowHeld(f.StatisticsPage().seModbusTimeOut, Received(3));
      break;
    case 3:
      ShowHeld(f.StatisticsPage().seCommsAddr, addr & 0x7F);
      ShowHeld(f.StatisticsPage().cbCommsStrucSel, addr >> 7);
      ShowHeld(f.StatisticsPage().cbBaudRate, Received(2));
      ShowHeld(f.StatisticsPage().cbCommsIdentifierType, Received(3));
      ShowHeld(f.StatisticsPage().seCommsCommandBaseAddr, base[0]);
      ShowHeld(f.StatisticsPage().seCommsActualBaseAddr, base[1]);
      ShowHeld(f.StatisticsPage().seCommsSettingBaseAddr, base[2]);
      break;
    default:
      break;
  }
}
