// A read from the relay loads the editors: the received column of the settings grid (and the
// frequency rows of the calibration grid) goes into the editors by the table's load way. Setting a
// spin edit, edit, check box or radio group runs its handler as a user's change would; setting a
// combo box's item runs nothing. The parser copies the received column over the send column
// afterwards, so the editors' own writes do not outlast the load.
#include <climits>

#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/MainFrame.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/SysUtils.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"
#include "wire/Selections.h"
#include "wire/VoltageLists.h"

using namespace editors::settings;

namespace {

using wire::kReceivedColumn;
using wire::kSendColumn;

// A column of a row as a number (0 when it is none), kept within int.
int CellNumber(const EditorSpec& e, int column) {
  long long v = 0;
  if (FormVariableTable) wire::ParseDecimal(FormVariableTable->Grid(e.Grid).Cell(column, e.Row), v);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

std::string ReceivedText(const EditorSpec& e) {
  return FormVariableTable ? FormVariableTable->Grid(e.Grid).Cell(kReceivedColumn, e.Row)
                           : std::string();
}

void LoadEditor(TMainFrame& f, const EditorSpec& e, int column = kReceivedColumn) {
  TControl& c = e.Control(f);
  const int n = CellNumber(e, column);
  switch (e.LoadWay) {
    case Load::Skip:
      return;
    case Load::Value:
      // As the relay holds it, even beyond the box's range (Value would clamp it): the change
      // handler keeps it in the send column and marks it.
      ShowHeld(static_cast<TSpinEdit&>(c), n);
      MarkFinerHeld(c, e.Grid, e.Row);
      return;
    case Load::Text:
      static_cast<TCustomEdit&>(c).SetText(wire::DecStr(n));
      return;
    case Load::Item:
      ShowHeld(static_cast<TComboBox&>(c), n);
      return;
    case Load::Raw:
      static_cast<TCustomEdit&>(c).SetText(ReceivedText(e));
      return;
    case Load::Trimmed:
      static_cast<TCustomEdit&>(c).SetText(Trim(ReceivedText(e)));
      return;
    case Load::Voltage: {
      // The extended revision's list is ordered by voltage: find the item that shows the code.
      // A code the list has no item for shows as that code, never as the list's first voltage.
      auto& cb = static_cast<TComboBox&>(c);
      if (!f.Relay.Live.ExtendedRevision()) return ShowHeld(cb, n);
      return ShowHeldItem(cb, wire::ExtendedItemForCode(n), n);
    }
  }
}

}  // namespace

void editors::settings::ShowUnsetChoices(TMainFrame& f) {
  for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()})
    for (const EditorSpec& e : table) {
      TControl& c = e.Control(f);
      if (e.Type == Kind::Combo && static_cast<TComboBox&>(c).ItemIndex() < 0)
        LoadEditor(f, e, kSendColumn);
      if (e.Type == Kind::Radio && static_cast<TRadioGroup&>(c).ItemIndex() < 0)
        static_cast<TRadioGroup&>(c).SetItemIndex((CellNumber(e, kSendColumn) >> e.Bit) & 1);
    }
  // The logic page's signal selectors: the signal code their cell holds (a code past the names:
  // that number).
  for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors()) {
    if (e.Type != editors::logic::Kind::Signal || !FormVariableTable) continue;
    auto& cb = static_cast<TComboBox&>(e.Control(f));
    if (cb.ItemIndex() >= 0) continue;
    long long code = 0;
    wire::ParseDecimal(
        FormVariableTable->Grid(wire::RecordId::Logic).Cell(wire::kSendColumn, e.Row), code);
    ShowHeld(cb, code);
  }
}

void editors::settings::LoadRows(TMainFrame& f, wire::RecordId grid) {
  for (const EditorSpec& e : Editors())
    if (e.Grid == grid) LoadEditor(f, e);
}

void editors::settings::LoadEditors(TMainFrame& f, std::span<const EditorSpec> table) {
  for (const EditorSpec& e : table) LoadEditor(f, e);
}

namespace {

// The received column's number of an editor's cell.
int HeldNumber(TMainFrame& f, TControl& editor) {
  const EditorSpec* e = FindEditor(f, editor);
  return e ? CellNumber(*e, kReceivedColumn) : 0;
}

// The Actual page's CT ratio (and the ratio the live primary current is reckoned with), as the
// relay last sent its settings.
void ShowHeldCtRatio(TMainFrame& f) {
  const int primary = HeldNumber(f, f.SettingsPage().seCT_Prim);
  const int secondary = HeldNumber(f, f.SettingsPage().seCT_Sec);
  f.ActualPage().mbCT_Ratio.SetText(wire::DecStr(primary) + " : " + wire::DecStr(secondary));
  f.Relay.ActCT_Ratio = secondary != 0 ? static_cast<double>(primary) / secondary : 0.0;
}

// The supply the Actual and Calibration pages show, as the relay last sent its calibration: a
// code the list does not hold is not passed off as 60 Hz.
void ShowHeldSupply(TMainFrame& f) {
  const int code = HeldNumber(f, f.CalibrationPage().cbFreqSelector);
  const char* supply =
      code >= 0 && code < wire::kFrequencyCount ? wire::kFrequencies[code].Item : "Unknown";
  f.ActualPage().mbFreqSelector.SetText(supply);
  f.CalibrationPage().ebFreqSelector.SetText(supply);
}

}  // namespace

void editors::settings::ShowHeldRatings(TMainFrame& f) {
  if (f.Relay.Told.test(static_cast<size_t>(wire::RecordId::Settings))) ShowHeldCtRatio(f);
  if (f.Relay.Told.test(static_cast<size_t>(wire::RecordId::Calibration))) ShowHeldSupply(f);
}

void editors::settings::LoadSettingsRecordEditors(TMainFrame& f) {
  LoadRows(f, wire::RecordId::Settings);
  ShowHeldCtRatio(f);
  // The control bytes already hold the relay's values; their editors follow bit by bit.
  for (const EditorSpec& e : Editors()) {
    if (e.Byte < 0) continue;
    const uint8_t byte = f.Relay.*ControlBytes()[static_cast<size_t>(e.Byte)].Field;
    const bool on = (byte >> e.Bit) & 1;
    TControl& c = e.Control(f);
    if (e.Type == Kind::Check)
      static_cast<TCheckBox&>(c).SetChecked(on);
    else
      static_cast<TRadioGroup&>(c).SetItemIndex(on ? 1 : 0);
  }
}

void editors::settings::LoadFrequencyEditors(TMainFrame& f) {
  LoadRows(f,
           wire::RecordId::Calibration);  // every calibration editor, the frequency ones included
  // Mirrored to the Settings page.
  long long code = 0;
  TComboBox& freq = f.CalibrationPage().cbFreqSelector;
  ShowHeld(f.SettingsPage().cbSetFreqSelector,
           ShowsHeldNumber(freq, code) ? code : freq.ItemIndex());
  f.SettingsPage().seSetHighFreqLimit.SetText(f.CalibrationPage().seHighFreqLimit.Text());
  f.SettingsPage().seSetLowFreqLimit.SetText(f.CalibrationPage().seLowFreqLimit.Text());
  ShowHeldSupply(f);
}
