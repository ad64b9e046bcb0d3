/*
 * Decides from the variable table's settings grid whether the interlock alone clears the relay's
 * fail-safe bit, and puts that bit back into the reported control byte. Both switches are found in
 * kSettings by their page control, and a missing table or switch means no interlock.
 */
#include "settings/Interlock.h"

#include "platform/rtl/SysUtils.h"
#include "settings/SettingRows.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"

namespace settings {
namespace {

const Setting* SwitchOf(ControlOf control) {
  for (const Setting& s : kSettings)
    if (s.IsSwitch() && s.editor.Control == control) return &s;
  return nullptr;
}

const Setting* FailSafe() { return SwitchOf(Field<&TSettingsPage::cbFailSave_Sel>); }

// Whether a switch's bit is set in a column of its control byte.
bool BitIn(const Setting& s, int column) {
  int byte = 0;
  TryStrToInt(FormVariableTable->Grid(wire::RecordId::Settings).Cell(column, s.editor.Row), byte);
  return (byte >> s.editor.Bit) & 1;
}

}  // namespace

bool InterlockClears() {
  const Setting* failSafe = FailSafe();
  const Setting* relay1 = SwitchOf(Field<&TSettingsPage::rgMTR_Select>);
  if (!FormVariableTable || !failSafe || !relay1) return false;
  // The relay holds fail-safe set, the write sends it clear, and relay 1 is set in what is sent.
  return BitIn(*failSafe, wire::kReceivedColumn) && !BitIn(*failSafe, wire::kSendColumn) &&
         BitIn(*relay1, wire::kSendColumn);
}

std::string ReportedControlByte(int row, const std::string& sent) {
  const Setting* failSafe = FailSafe();
  if (!failSafe || failSafe->editor.Row != row || !InterlockClears()) return sent;
  int byte = 0;
  TryStrToInt(sent, byte);
  // For example, bit 4 set into "003" gives 19, padded to the cell's width: "019".
  return wire::PadNum(byte | (1 << failSafe->editor.Bit), static_cast<int>(sent.size()));
}

}  // namespace settings
