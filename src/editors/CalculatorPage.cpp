// The calculators: the Calculator page's seven calculators and the Settings page's load (MLC) and
// curve class panels, which put their result into a motor setting editor. They never talk to the
// relay; the panels reach the send column only through the editor's own change handler.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "editors/Calculators.h"
#include "editors/SettingsEditors.h"
#include "pages/CalculatorPage.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr const char* kUsedRange = "Value is out of range !\rRange = 0 to 100";
constexpr const char* kNegativeCooling =
    "Value is out of range !\rInitial thermal capacity must be at least 100% minus the required "
    "thermal capacity";
constexpr const char* kSelectVoltage = "Please select the supply line voltage !";
constexpr const char* kSelectModel = "Please select the relay model !";

// The edits of the calculators: start text, characters the user may type (0: no limit), hint.
template <class Page>
struct CalcEdit {
  TEdit Page::*Edit;
  const char* Start;
  int Length;
  const char* Hint;
};

// clang-format off
constexpr CalcEdit<TCalculatorPage> kCalcEdits[] = {
  {&TCalculatorPage::ebCurrent,             "0",   3, "0 to 999% of full load"},
  {&TCalculatorPage::ebCurve,               "10",  2, "Time = 5 to 35 sec"},
  {&TCalculatorPage::ebTC_Used,             "0",   3, "Thermal capacity = 0 to 100%"},
  {&TCalculatorPage::ebInit_TC,             "0",   2, "Start value"},
  {&TCalculatorPage::ebFinTC,               "0",   2, "Target value"},
  {&TCalculatorPage::ebMotorRC,             "10",  3, "Time constant of motor"},
  {&TCalculatorPage::ebPowerRating,         "0",   4, ""},
  {&TCalculatorPage::ebSupplyVoltLine,      "400", 4, ""},
  {&TCalculatorPage::ebPowerFactor,         "85",  3, ""},
  {&TCalculatorPage::ebEffeciency,          "90",  3, ""},
  {&TCalculatorPage::ebActual_EL,           "0",   0, ""},
  {&TCalculatorPage::ebSetting_EL,          "250", 0, ""},
  {&TCalculatorPage::ebTimeMultiplier_EL,   "0.1", 0, ""},
  {&TCalculatorPage::ebFullLoad,            "0",   0, ""},
  {&TCalculatorPage::ebRelMod,              "0",   0, ""},
  {&TCalculatorPage::ebMLC_set,             "0",   0, ""},
  {&TCalculatorPage::ebLockRotorCurrentLev, "600", 0, ""},
  {&TCalculatorPage::ebLockRotorTime,       "0",   0, ""},
  {&TCalculatorPage::ebCurveClassValue,     "",    0, ""},
  {&TCalculatorPage::ebLoad_1,              "0",   0, ""},
  {&TCalculatorPage::ebLoad_2,              "0",   0, ""},
  {&TCalculatorPage::ebLoad_3,              "0",   0, ""},
  {&TCalculatorPage::ebLoad_4,              "0",   0, ""},
  {&TCalculatorPage::ebTime_1,              "0",   0, ""},
  {&TCalculatorPage::ebTime_2,              "0",   0, ""},
  {&TCalculatorPage::ebTime_3,              "0",   0, ""},
  {&TCalculatorPage::ebTime_4,              "0",   0, ""},
};
// The Settings page's panels.
constexpr CalcEdit<TSettingsPage> kPanelEdits[] = {
  {&TSettingsPage::ebPwr,                 "",    4, ""},
  {&TSettingsPage::ebPwr2,                "",    4, ""},
  {&TSettingsPage::ebILR,                 "",    4, ""},
  {&TSettingsPage::ebILR2,                "",    4, ""},
  {&TSettingsPage::ebTLR,                 "",    2, ""},
  {&TSettingsPage::ebTLR2,                "",    2, ""},
};
// clang-format on

// Where a panel's controls sit, in the order the panel holds them (the order Tab takes): the
// title, the rows of label, field and unit, the button, and the "X" at the top right last.
struct Place {
  int Left, Top, Width, Height;
};
// clang-format off
constexpr Place kLoadPlaces[] = {
    {8, 6, 290, 18},                                                    // title
    {8, 36, 150, 20}, {160, 34, 70, 22}, {236, 36, 60, 20},             // power
    {8, 66, 150, 20}, {160, 63, 90, 24},                                // supply voltage
    {8, 96, 150, 20}, {160, 93, 90, 24},                                // relay model
    {8, 126, 322, 26},                                                  // button
    {306, 3, 24, 22},                                                   // X
};
// clang-format on
// clang-format off
constexpr Place kCurvePlaces[] = {
    {8, 6, 290, 18},                                                    // title
    {8, 36, 150, 20}, {160, 34, 70, 22}, {236, 36, 60, 20},             // current
    {8, 66, 150, 20}, {160, 64, 70, 22}, {236, 66, 60, 20},             // time
    {8, 96, 322, 26},                                                   // button
    {306, 3, 24, 22},                                                   // X
};
// clang-format on

// A panel of the Settings page: what opens it, closes it, computes in it and receives its result.
struct Panel {
  TPanel TSettingsPage::*Box;
  TSpinEdit TSettingsPage::*Target;
  void (TSettingsPage::*TargetChange)();
  void (TSettingsPage::*Open)();  // bound to a double click on the target (and so to Return)
  TButton TSettingsPage::*Close;
  void (TSettingsPage::*CloseClick)();
  TButton TSettingsPage::*Button;
  void (TSettingsPage::*ButtonClick)();
  TLabel TSettingsPage::*Title;
  std::span<const Place> Places;
  const char* CloseName;  // what a screen reader says of the "X"
};

// The load panels also have a power edit and the two lists.
struct LoadPanel {
  Panel P;
  TEdit TSettingsPage::*Power;
  TComboBox TSettingsPage::*Volts;
  TComboBox TSettingsPage::*Model;
};

struct CurvePanel {
  Panel P;
  TEdit TSettingsPage::*Current;
  TEdit TSettingsPage::*Time;
};

constexpr const char* kCloseLoad = "Close the full load calculator";
constexpr const char* kCloseCurve = "Close the curve class calculator";

// clang-format off
constexpr LoadPanel kLoadPanels[] = {
  {{&TSettingsPage::panelMLC, &TSettingsPage::seMLC, &TSettingsPage::seMLCChange, &TSettingsPage::seMLCDblClick, &TSettingsPage::labMLC, &TSettingsPage::labMLCClick,
    &TSettingsPage::bCalcMLC, &TSettingsPage::bCalcMLCClick, &TSettingsPage::labPanelMLC, kLoadPlaces, kCloseLoad}, &TSettingsPage::ebPwr, &TSettingsPage::cbSV, &TSettingsPage::cbModel},
  {{&TSettingsPage::panelMLC2, &TSettingsPage::seMLC_sec, &TSettingsPage::seMLC_secChange, &TSettingsPage::seMLC_secDblClick, &TSettingsPage::labMLC2, &TSettingsPage::labMLC2Click,
    &TSettingsPage::bCalcMLC2, &TSettingsPage::bCalcMLC2Click, &TSettingsPage::labPanelMLC2, kLoadPlaces, kCloseLoad}, &TSettingsPage::ebPwr2, &TSettingsPage::cbSV2, &TSettingsPage::cbModel2},
};
// clang-format on
// clang-format off
constexpr CurvePanel kCurvePanels[] = {
  {{&TSettingsPage::panelTCC, &TSettingsPage::seThrmlCurveSel, &TSettingsPage::seThrmlCurveSelChange, &TSettingsPage::seThrmlCurveSelDblClick, &TSettingsPage::Label345,
    &TSettingsPage::Label345Click, &TSettingsPage::bClacTCC, &TSettingsPage::bClacTCCClick, &TSettingsPage::labPanelTCC, kCurvePlaces, kCloseCurve}, &TSettingsPage::ebILR, &TSettingsPage::ebTLR},
  {{&TSettingsPage::panelTCC2, &TSettingsPage::seThrmlCurveSel_sec, &TSettingsPage::seThrmlCurveSel_secChange, &TSettingsPage::seThrmlCurveSel_secDblClick,
    &TSettingsPage::labTCC2, &TSettingsPage::labTCC2Click, &TSettingsPage::bClassTCC2, &TSettingsPage::bClassTCC2Click, &TSettingsPage::labPanelTCC2, kCurvePlaces, kCloseCurve}, &TSettingsPage::ebILR2, &TSettingsPage::ebTLR2},
};
// clang-format on
// clang-format on

void Refuse(TControl& field, const char* message) {
  MessageDlg(message, TMsgDlgType::mtError);
  field.SetFocus();
}

// An input read as a real; a text that is no number gives the digits message, focus on the field.
std::optional<long double> AsFloat(TEdit& ed) {
  long double v = 0;
  if (TryStrToFloat(ed.Text(), v)) return v;
  Refuse(ed, editors::settings::kDigitsMessage);
  return std::nullopt;
}

// An input read as an integer, likewise.
std::optional<long long> AsInt(TEdit& ed) {
  int v = 0;
  if (TryStrToInt(ed.Text(), v)) return v;
  Refuse(ed, editors::settings::kDigitsMessage);
  return std::nullopt;
}

// Several inputs in order; the first that is not a number stops the reading.
template <typename T, size_t N, class Page>
std::optional<std::array<T, N>> ReadAll(Page& f, const std::array<TEdit Page::*, N>& edits,
                                        std::optional<T> (*read)(TEdit&)) {
  std::array<T, N> out{};
  for (size_t i = 0; i < N; ++i) {
    auto v = read(f.*edits[i]);
    if (!v) return std::nullopt;
    out[i] = *v;
  }
  return out;
}

template <size_t N, class Page>
auto AsFloats(Page& f, const std::array<TEdit Page::*, N>& edits) {
  return ReadAll<long double, N>(f, edits, AsFloat);
}

template <size_t N, class Page>
auto AsInts(Page& f, const std::array<TEdit Page::*, N>& edits) {
  return ReadAll<long long, N>(f, edits, AsInt);
}

template <class Page, size_t N>
void SetUpEdits(Page& page, const CalcEdit<Page> (&edits)[N]) {
  for (const CalcEdit<Page>& e : edits) {
    TEdit& ed = page.*e.Edit;
    ed.SetText(e.Start);
    ed.MaxLength = e.Length;
    if (*e.Hint) ed.SetHint(e.Hint);
  }
}

void ShowReading(TiAnalogDisplay& d, editors::calc::Reading r) {
  d.SetPrecision(r.Precision);
  d.SetValue(r.Value);
}

// A panel closes with the keyboard back on the editor it was opened from, whichever way it closed
// (delivered, "X", Escape); the focus moves before the panel hides, so that it never lands on
// whatever follows the panel.
void ClosePanel(TSettingsPage& f, const Panel& p) {
  (f.*p.Target).SetFocus();
  (f.*p.Box).SetVisible(false);
}

// A panel's result into its editor, limited to the editor's range. The editor's change handler is
// called even when the shown value stays the same, so that the send column holds what is shown.
void Deliver(TSettingsPage& f, const Panel& p, long long value) {
  TSpinEdit& se = f.*p.Target;
  se.SetValue(static_cast<int>(std::clamp<long long>(value, se.MinValue(), se.MaxValue())));
  (f.*p.TargetChange)();
  ClosePanel(f, p);
}

void SetUpPanel(TSettingsPage& f, const Panel& p) {
  TPanel& box = f.*p.Box;
  box.SetVisible(false);
  box.SetColor(clGray);
  TLabel& title = f.*p.Title;
  title.SetFontColor(clWhite);
  title.SetFontBold(true);
  box.SetAccessibleName(title.Caption());
  TButton& close = f.*p.Close;
  close.SetFontBold(true);
  close.SetAccessibleName(p.CloseName);
  // Escape within the panel closes it, as the "X" does; anywhere else on the page it does not.
  close.Cancel = true;
  (f.*p.Target).OnDblClick = [&f, open = p.Open] { (f.*open)(); };
  close.OnClick = [&f, click = p.CloseClick] { (f.*click)(); };
  (f.*p.Button).OnClick = [&f, click = p.ButtonClick] { (f.*click)(); };
  const auto& children = box.Children();
  for (size_t i = 0; i < children.size() && i < p.Places.size(); ++i) {
    const Place& at = p.Places[i];
    children[i]->SetBounds(at.Left, at.Top, at.Width, at.Height);
  }
}

void FillList(TComboBox& box, std::span<const editors::calc::Choice> choices,
              TComboBoxStyle style) {
  box.Style = style;
  box.Items.Clear();
  for (const editors::calc::Choice& c : choices) box.Items.Add(c.Text);
  box.SetItemIndex(-1);
}

void LoadPanelClick(TSettingsPage& f, const LoadPanel& lp) {
  const auto power = AsFloat(f.*lp.Power);
  if (!power) return;
  const int volts = (f.*lp.Volts).ItemIndex(), model = (f.*lp.Model).ItemIndex();
  if (volts < 0) return Refuse(f.*lp.Volts, kSelectVoltage);
  if (model < 0) return Refuse(f.*lp.Model, kSelectModel);
  Deliver(f, lp.P,
          editors::calc::MlcOfPower(
              *power, editors::calc::SupplyVoltages()[static_cast<size_t>(volts)].Value,
              editors::calc::RelayRatings()[static_cast<size_t>(model)].Value));
}

void CurvePanelClick(TSettingsPage& f, const CurvePanel& cp) {
  const auto in = AsInts<2>(f, {cp.Current, cp.Time});
  if (in) Deliver(f, cp.P, editors::calc::CurveClass((*in)[0], (*in)[1]));
}

}  // namespace

void TCalculatorPage::SetUp() {
  SetUpEdits(*this, kCalcEdits);
  ebMLC_set.ReadOnly = true;
  iAD_TripTime.Precision = 1;
  iaCoolingTime.Precision = 1;
  iaLineCurrent.Precision = 1;
  iADI_rms.Precision = 1;
  iADI_rms.SetColor(clWhite);
  iADI_rms.SetFontColor(clBlack);  // readable on white and on red

  bCalcTripTime.OnClick = [this] { calcTripTimeClick(); };
  bCalcCoolingTime.OnClick = [this] { bCalcCoolingTimeClick(); };
  bCurrentCalc.OnClick = [this] { bCurrentCalcClick(); };
  bCalcEL_TripTime.OnClick = [this] { bCalcEL_TripTimeClick(); };
  bCalc_MLC.OnClick = [this] { bCalc_MLCClick(); };
  bCalcCurveClass.OnClick = [this] { bCalcCurveClassClick(); };
  bCalcRMS.OnClick = [this] { bCalcRMSClick(); };
}

void TSettingsPage::SetUpPanels() {
  SetUpEdits(*this, kPanelEdits);
  for (const LoadPanel& lp : kLoadPanels) {
    SetUpPanel(*this, lp.P);
    FillList(this->*lp.Volts, editors::calc::SupplyVoltages(), TComboBoxStyle::csDropDownList);
    FillList(this->*lp.Model, editors::calc::RelayRatings(), TComboBoxStyle::csDropDown);
  }
  for (const CurvePanel& cp : kCurvePanels) SetUpPanel(*this, cp.P);
}

// ---- Calculator page ----

void TCalculatorPage::calcTripTimeClick() {
  const auto load = AsFloat(ebCurrent);
  if (!load) return;
  // No overload, or a curve outside the relay's: no trip (the decimals stay as last shown).
  if (*load < editors::calc::kTripLoadMin) return iAD_TripTime.SetValue(editors::calc::kNoTrip);
  const auto curve = AsInt(ebCurve);
  if (!curve) return;
  if (*curve < editors::calc::kCurveMin || *curve > editors::calc::kCurveMax)
    return iAD_TripTime.SetValue(editors::calc::kNoTrip);
  const auto used = AsInt(ebTC_Used);
  if (!used) return;
  if (*used < 0 || *used > 100) return Refuse(ebTC_Used, kUsedRange);
  const double t = editors::calc::TripTime(*load, *curve, *used);
  ShowReading(iAD_TripTime, {t, editors::calc::TripTimePrecision(t)});
}

void TCalculatorPage::bCalcCoolingTimeClick() {
  const auto in = AsFloats<3>(
      *this, {&TCalculatorPage::ebInit_TC, &TCalculatorPage::ebFinTC, &TCalculatorPage::ebMotorRC});
  if (!in) return;
  const auto [initial, required, timeConstant] = *in;
  if (editors::calc::CoolingTimeNegative(initial, required))
    return Refuse(ebInit_TC, kNegativeCooling);
  iaCoolingTime.SetValue(
      editors::calc::CoolingTime(initial, required, timeConstant, cbForcedCooling.Checked()));
}

void TCalculatorPage::bCurrentCalcClick() {
  const auto in =
      AsInts<4>(*this, {&TCalculatorPage::ebPowerRating, &TCalculatorPage::ebSupplyVoltLine,
                        &TCalculatorPage::ebPowerFactor, &TCalculatorPage::ebEffeciency});
  if (!in) return;
  const long double current = editors::calc::LineCurrent((*in)[0], (*in)[1], (*in)[2], (*in)[3]);
  iaLineCurrent.SetValue(static_cast<double>(current));
  // The full load setting calculator takes it from here.
  ebFullLoad.SetText(IntToStr(Round(current)));
}

void TCalculatorPage::bCalcEL_TripTimeClick() {
  const auto in = AsFloats<3>(*this, {&TCalculatorPage::ebActual_EL, &TCalculatorPage::ebSetting_EL,
                                      &TCalculatorPage::ebTimeMultiplier_EL});
  if (in)
    ShowReading(iAD_TripTimeEL, editors::calc::EarthLeakageTripTime((*in)[0], (*in)[1], (*in)[2]));
}

void TCalculatorPage::bCalc_MLCClick() {
  const auto current = AsFloat(ebFullLoad);
  if (!current) return;
  const auto rating = AsInt(ebRelMod);
  if (rating) ebMLC_set.SetText(IntToStr(editors::calc::MlcOfCurrent(*current, *rating)));
}

void TCalculatorPage::bCalcCurveClassClick() {
  const auto in = AsInts<2>(
      *this, {&TCalculatorPage::ebLockRotorCurrentLev, &TCalculatorPage::ebLockRotorTime});
  if (in) ebCurveClassValue.SetText(IntToStr(editors::calc::CurveClass((*in)[0], (*in)[1])));
}

void TCalculatorPage::bCalcRMSClick() {
  const auto in = AsFloats<8>(
      *this, {&TCalculatorPage::ebLoad_1, &TCalculatorPage::ebLoad_2, &TCalculatorPage::ebLoad_3,
              &TCalculatorPage::ebLoad_4, &TCalculatorPage::ebTime_1, &TCalculatorPage::ebTime_2,
              &TCalculatorPage::ebTime_3, &TCalculatorPage::ebTime_4});
  if (!in) return;
  const std::span<const long double, 8> all(*in);
  const double rms = editors::calc::RmsCurrent(all.first<4>(), all.last<4>());
  iADI_rms.SetValue(rms);
  iADI_rms.SetColor(editors::calc::RmsOverload(rms) ? clRed : clWhite);
}

// ---- Settings page panels ----

void TSettingsPage::seMLCDblClick() { panelMLC.SetVisible(true); }
void TSettingsPage::seMLC_secDblClick() { panelMLC2.SetVisible(true); }
void TSettingsPage::seThrmlCurveSelDblClick() { panelTCC.SetVisible(true); }
void TSettingsPage::seThrmlCurveSel_secDblClick() { panelTCC2.SetVisible(true); }
void TSettingsPage::bCalcMLCClick() { LoadPanelClick(*this, kLoadPanels[0]); }
void TSettingsPage::bCalcMLC2Click() { LoadPanelClick(*this, kLoadPanels[1]); }
void TSettingsPage::bClacTCCClick() { CurvePanelClick(*this, kCurvePanels[0]); }
void TSettingsPage::bClassTCC2Click() { CurvePanelClick(*this, kCurvePanels[1]); }
void TSettingsPage::labMLCClick() { ClosePanel(*this, kLoadPanels[0].P); }
void TSettingsPage::Label345Click() { ClosePanel(*this, kCurvePanels[0].P); }
void TSettingsPage::labMLC2Click() { ClosePanel(*this, kLoadPanels[1].P); }
void TSettingsPage::labTCC2Click() { ClosePanel(*this, kCurvePanels[1].P); }
