// The Settings page: its editors set up from the editor table, the generic change and click code
// that keeps each editor's send-column cell, the page's special rules and its named handlers.
#include <array>
#include <stdexcept>

#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/SettingsPage.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"
#include "wire/VoltageLists.h"

using namespace editors::settings;

namespace {

// The editor's cell of the send column in its text form.
void Store(const EditorSpec& e, long long value) {
  if (!FormVariableTable) return;
  FormVariableTable->SetSend(e.Grid, e.Row, wire::PadNum(value, e.Digits));
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Temperature channel n (1..4) of an RTD type row.
int RtdChannel(const EditorSpec& e) { return e.Row - 45; }

void SpinChanged(TMainFrame& f, const EditorSpec& e, TSpinEdit& se) {
  // An emptied CT ratio box shows 1 at once; setting it runs this handler again, which stores it.
  if (e.Rule == Special::CTRatio && se.Text().empty()) se.SetValue(1);
  if (se.Text().empty()) return;
  Store(e, se.Value());
  // The twin on the other page follows the text as typed, so that a limit can be typed digit by
  // digit; both are brought into range when the field is left. An unchanged text fires nothing,
  // which ends the exchange.
  if (e.Rule == Special::FreqLimit && e.Twin) static_cast<TSpinEdit&>(e.Twin(f)).SetText(se.Text());
}

void ComboChanged(TMainFrame& f, const EditorSpec& e, TComboBox& cb) {
  MarkChoice(cb);
  int item = cb.ItemIndex();
  switch (e.Rule) {
    case Special::Voltage: {
      // A code the list has no item for stays in the send column as the relay holds it.
      long long held = 0;
      if (item < 0 && ShowsHeldNumber(cb, held)) return;
      if (item < 0) {
        Store(e, 0);
        return;
      }
      int code = item;
      if (f.Relay.Live.ExtendedRevision()) {
        code = wire::ExtendedCodeForItem(item);
        if (code < 0) {
          cb.SetItemIndex(0);
          code = 0;
        }
      }
      Store(e, code);
      return;
    }
    case Special::ELSelector: {
      // The trip delay only applies to the definite time mode.
      bool show = item == 0;
      f.SettingsPage().seEL_TripDelay.SetVisible(show);
      f.SettingsPage().Label104.SetVisible(show);
      f.SettingsPage().Label106.SetVisible(show);
      break;
    }
    case Special::RTDType:
      for (TSpinEdit* box : RtdLevelBoxes(f, RtdChannel(e))) box->SetEnabled(item != 2);
      break;
    default:
      break;
  }
  if (item < 0) return;
  Store(e, item);
  if (e.Rule == Special::FreqSelect && e.Twin)
    ShowHeld(static_cast<TComboBox&>(e.Twin(f)), item);
  if (e.Rule == Special::StarterType) StarterTypeDisplay(f);
}

void BitChanged(TMainFrame& f, const EditorSpec& e, bool on) {
  const ControlByte& cb = ControlBytes()[static_cast<size_t>(e.Byte)];
  uint8_t& byte = f.Relay.*cb.Field;
  const uint8_t mask = static_cast<uint8_t>(1u << e.Bit);
  byte = on ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
  Store(e, byte);
}

void NumEditChanged(const EditorSpec& e, const TEdit& ed) {
  long long v = 0;
  if (!AllDigits(ed.Text()) || !wire::ParseDecimal(ed.Text(), v)) return;
  Store(e, v);
}

// The box never keeps a framing character, however it got there (a paste, a text set in code);
// taking one out changes the text and runs this handler again.
void TextChanged(const EditorSpec& e, TEdit& ed) {
  std::string text = ed.Text();
  if (std::erase_if(text, IsFramingChar) > 0) return ed.SetText(text);
  text.resize(static_cast<size_t>(e.Digits), ' ');
  if (FormVariableTable) FormVariableTable->SetSend(e.Grid, e.Row, text);
}

void EditorChanged(TMainFrame& f, const EditorSpec& e) {
  TControl& c = e.Control(f);
  switch (e.Type) {
    case Kind::Spin:
      SpinChanged(f, e, static_cast<TSpinEdit&>(c));
      break;
    case Kind::Combo:
      ComboChanged(f, e, static_cast<TComboBox&>(c));
      break;
    case Kind::Check:
      BitChanged(f, e, static_cast<TCheckBox&>(c).Checked());
      break;
    case Kind::Radio:
      BitChanged(f, e, static_cast<TRadioGroup&>(c).ItemIndex() == 1);
      break;
    case Kind::NumEdit:
      NumEditChanged(e, static_cast<TEdit&>(c));
      break;
    case Kind::Text:
      TextChanged(e, static_cast<TEdit&>(c));
      break;
  }
  ShowMarks(f, e);
}

}  // namespace

// Builds one editor as its row says; no handler runs while it is set up.
void editors::settings::SetUpEditor(TMainFrame& f, const EditorSpec& e) {
  TControl& c = e.Control(f);
  switch (e.Type) {
    case Kind::Spin: {
      auto& se = static_cast<TSpinEdit&>(c);
      se.SetMinValue(e.Min);
      se.SetMaxValue(e.Max);
      se.Increment = e.Step;
      se.MaxLength = e.MaxLength;
      se.EditorEnabled = !e.ButtonsOnly;
      se.SetValue(e.Initial);
      se.OnChange = [&f, &e] { EditorChanged(f, e); };
      break;
    }
    case Kind::NumEdit:
    case Kind::Text: {
      auto& ed = static_cast<TEdit&>(c);
      ed.MaxLength = e.MaxLength;
      ed.SetText(e.InitialText ? std::string(e.InitialText) : wire::DecStr(e.Initial));
      ed.OnChange = [&f, &e] { EditorChanged(f, e); };
      if (e.Type == Kind::Text) ed.OnKeyPress = [](char& key) { FramingKeyFilter(key); };
      break;
    }
    case Kind::Combo: {
      auto& cb = static_cast<TComboBox&>(c);
      cb.Style = e.InitialText ? TComboBoxStyle::csDropDown : TComboBoxStyle::csDropDownList;
      cb.Items.Clear();
      for (const std::string& item : ItemTexts(e.List)) cb.Items.Add(item);
      if (e.InitialText) cb.SetText(e.InitialText);  // shown, but no item selected
      cb.SetItemIndex(e.Initial);
      cb.OnChange = [&f, &e] { EditorChanged(f, e); };
      break;
    }
    case Kind::Check:
      static_cast<TCheckBox&>(c).OnClick = [&f, &e] { EditorChanged(f, e); };
      break;
    case Kind::Radio: {
      auto& rg = static_cast<TRadioGroup&>(c);
      rg.Items.Clear();
      for (const std::string& item : ItemTexts(e.List)) rg.Items.Add(item);
      rg.OnClick = [&f, &e] { EditorChanged(f, e); };
      break;
    }
  }
  if (e.Check != Exit::None) c.OnExit = [&f, &c] { SettingExit(f, c); };
  if (e.DigitKeys) static_cast<TCustomEdit&>(c).OnKeyPress = [](char& key) { DigitKeyFilter(key); };
}

void editors::settings::SetUpEditors(TMainFrame& f) {
  for (const EditorSpec& e : Editors()) SetUpEditor(f, e);
  f.TransferEnded = [&f](bool read, bool whole) {
    MarkTransferEnd(f, read, whole);
    ShowHeldRatings(f);
  };
}

std::array<TSpinEdit*, 2> editors::settings::RtdLevelBoxes(TMainFrame& f, int channel) {
  switch (channel) {
    case 1:
      return {&f.SettingsPage().seRTD1Hi_TripLev, &f.SettingsPage().seRTD1Lo_TripLev};
    case 2:
      return {&f.SettingsPage().seRTD2Hi_TripLev, &f.SettingsPage().seRTD2Lo_TripLev};
    case 3:
      return {&f.SettingsPage().seRTD3Hi_TripLev, &f.SettingsPage().seRTD3Lo_TripLev};
    default:
      return {&f.SettingsPage().seRTD4Hi_TripLev, &f.SettingsPage().seRTD4Lo_TripLev};
  }
}

void editors::settings::SettingChange(TMainFrame& form, const TControl& editor) {
  if (const EditorSpec* e = FindEditor(form, editor)) EditorChanged(form, *e);
}

namespace {

// The editor row of a cell: the one a read of its record loads, before a twin that only mirrors it.
const EditorSpec* CellRow(SettingCell cell) {
  const EditorSpec* found = nullptr;
  for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()})
    for (const EditorSpec& e : table) {
      if (e.Grid != cell.Grid || e.Row != cell.Row || (e.Byte >= 0 ? e.Bit : -1) != cell.Bit)
        continue;
      if (e.LoadWay != Load::Skip) return &e;
      if (!found) found = &e;
    }
  return found;
}

const editors::logic::LogicEditor* LogicRow(SettingCell cell) {
  if (cell.Grid != wire::RecordId::Logic || cell.Bit >= 0) return nullptr;
  for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors())
    if (e.Row == cell.Row) return &e;
  return nullptr;
}

[[noreturn]] void NoEditor(SettingCell cell) {
  throw std::logic_error("no editor keeps row " + std::to_string(cell.Row) + " of record " +
                         std::to_string(static_cast<int>(cell.Grid)));
}

}  // namespace

TControl& editors::settings::CellEditor(TMainFrame& f, SettingCell cell) {
  if (const auto* logic = LogicRow(cell)) return logic->Control(f);
  if (const EditorSpec* e = CellRow(cell)) return e->Control(f);
  NoEditor(cell);
}

void editors::settings::CellChanged(TMainFrame& f, SettingCell cell) {
  if (const auto* logic = LogicRow(cell)) return editors::logic::LogicChange(f, logic->Control(f));
  if (const EditorSpec* e = CellRow(cell)) return EditorChanged(f, *e);
  NoEditor(cell);
}

void editors::settings::FollowEditors(TMainFrame& f) {
  ShowUnsetChoices(f);
  for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()})
    for (const EditorSpec& e : table) {
      if (e.Grid == wire::RecordId::Identity) continue;
      const TControl& c = e.Control(f);
      if (e.Type == Kind::Combo && static_cast<const TComboBox&>(c).ItemIndex() < 0) continue;
      SettingChange(f, c);
    }
  for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors())
    editors::logic::LogicChange(f, e.Control(f));
}

// ---- Named handlers: each the generic code for its editor ----

void TSettingsPage::seThrmlCurveSelChange() { SettingChange(Window(), seThrmlCurveSel); }
void TSettingsPage::seMLCChange() { SettingChange(Window(), seMLC); }
void TSettingsPage::seMLC_secChange() { SettingChange(Window(), seMLC_sec); }
void TSettingsPage::seThrmlCurveSel_secChange() { SettingChange(Window(), seThrmlCurveSel_sec); }

void TSettingsPage::cbFailSave_SelClick() { SettingChange(Window(), cbFailSave_Sel); }

// ---- Transfer commands ----

void TSettingsPage::bReadSetFromRelayClick() {
  Window().ArmTransfer(TMainFrame::TransferCommand::RxSettings);
}
void TSettingsPage::bTxSettingsClick() {
  Window().ArmTransfer(TMainFrame::TransferCommand::TxSettings);
}
