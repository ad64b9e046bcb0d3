// The exit checks of the editors, run when the user moves the focus out of one: defaults for an
// emptied box, delays brought to a multiple of 50, digit and range messages with the focus given
// back, and the silent limits of the earth-leakage level. They judge only what the user typed (or
// a box left empty): a box still holding a value code set (the relay's, a file's), beyond its
// range too, is left as it is however the focus passes.
#include <algorithm>

#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/CalibrationPage.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

using namespace editors::settings;

namespace {

void Refuse(TControl& c, const char* message) {
  MessageDlg(message, TMsgDlgType::mtError);
  c.SetFocus();  // back to the field; leaving it again runs the check again
}

bool IsInteger(const std::string& text) {
  int v;
  return TryStrToInt(text, v);
}

void NearestMultipleOf50(TSpinEdit& se, const EditorSpec& e) {
  if (se.Text().empty()) se.SetValue(e.Default);
  const long long v = se.Value();
  const long long r = v % 50;  // truncating: the sign of v
  const long long target = r <= 25 ? v - r : v - r + 50;
  se.SetValue(static_cast<int>(std::clamp<long long>(target, e.Min, e.Max)));
}

void Check(TMainFrame& f, const EditorSpec& e) {
  TControl& c = e.Control(f);
  if (auto* box = dynamic_cast<TCustomEdit*>(&c); box && !box->Modified() && !box->Text().empty())
    return;
  switch (e.Check) {
    case Exit::None:
      return;
    case Exit::EmptyDefault: {
      auto& se = static_cast<TSpinEdit&>(c);
      if (se.Text().empty()) se.SetValue(e.Default);
      return;  // a value out of range is left to the spin edit, which limits it after this check
    }
    case Exit::Multiple50:
      NearestMultipleOf50(static_cast<TSpinEdit&>(c), e);
      return;
    case Exit::Digits: {
      auto& se = static_cast<TSpinEdit&>(c);
      if (!IsInteger(se.Text())) return Refuse(c, kDigitsMessage);
      if (e.Twin) static_cast<TSpinEdit&>(e.Twin(f)).SetValue(se.Value());
      return;
    }
    case Exit::BothFreqDigits: {
      auto& se = static_cast<TSpinEdit&>(c);
      if (!IsInteger(f.CalibrationPage().seHighFreqLimit.Text()) ||
          !IsInteger(f.CalibrationPage().seLowFreqLimit.Text()))
        return Refuse(c, kDigitsMessage);
      if (e.Twin) static_cast<TSpinEdit&>(e.Twin(f)).SetValue(se.Value());
      return;
    }
    case Exit::EmptyMessage: {
      auto& se = static_cast<TSpinEdit&>(c);
      if (!se.Text().empty()) return;
      MessageDlg(kDigitsMessage, TMsgDlgType::mtError);
      se.SetValue(e.Default);
      c.SetFocus();
      return;
    }
    case Exit::RangeMessage: {
      int v;
      if (!TryStrToInt(static_cast<TEdit&>(c).Text(), v)) return Refuse(c, kDigitsMessage);
      // Nothing is corrected: the typed value stays in the box and in the send column.
      if (v < e.CheckMin || v > e.CheckMax) Refuse(c, e.RangeMessage);
      return;
    }
    case Exit::SilentLimits: {
      auto& ed = static_cast<TEdit&>(c);
      if (ed.Text().empty()) return ed.SetText(IntToStr(e.CheckMin));
      // The key filter keeps non-digits out; pasted text that is no number ends in the error box.
      const long long v = StrToInt(ed.Text());
      if (v > e.CheckMax)
        ed.SetText(IntToStr(e.CheckMax));
      else if (v < e.CheckMin)
        ed.SetText(IntToStr(e.CheckMin));
      return;
    }
  }
}

}  // namespace

void editors::settings::SettingExit(TMainFrame& form, const TControl& editor) {
  if (const EditorSpec* e = FindEditor(form, editor)) Check(form, *e);
}

void editors::settings::DigitKeyFilter(char& Key) {
  if (Key != 8 && (Key < '0' || Key > '9')) Key = 0;
}
