// The actual values record ("*A", 102 characters): the motor's live values on the Actual page,
// the Calibration page's live edits, the voltage scales, the relay's revision and product number,
// and the values derived from them (line voltage, insulation resistance, true current, time to a
// thermal trip, powers).
#include <algorithm>
#include <cstdint>

#include "main/LiveRecords.h"

#include "pages/ControlOf.h"
#include "model/LiveData.h"
#include "wire/Numeric.h"
#include "wire/Selections.h"
#include "wire/VoltageLists.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/SettingsPage.h"
#include "pages/TestPage.h"
#include "platform/rtl/SysUtils.h"

using namespace wire;

namespace {

using V = model::LiveValues;

// A value shown as plain decimal text in its value box, and copied from there into an edit of the
// Calibration page where it has one. Step is the place in the record's order where it is shown.
struct ValueBox {
  int Step;
  int V::*Value;
  FieldOf<TEdit> Box;
  FieldOf<TEdit> Copy;
};

// clang-format off
constexpr ValueBox kValueBoxes[] = {
    {4, &V::ThermalCapacity, &ControlAt<&TActualPage::mbThermalCap>, nullptr},
    {5, &V::ThermalCurve, &ControlAt<&TActualPage::mbThermalCurve>, nullptr},
    {6, &V::Imax, &ControlAt<&TActualPage::mbImaxLevel>, nullptr},
    {7, &V::IRed, &ControlAt<&TActualPage::mbIR_Level>, &ControlAt<&TCalibrationPage::ebIR_Level>},
    {7, &V::IWhite, &ControlAt<&TActualPage::mbIW_Level>, &ControlAt<&TCalibrationPage::ebIW_Level>},
    {7, &V::IBlue, &ControlAt<&TActualPage::mbIB_Level>, &ControlAt<&TCalibrationPage::ebIB_Level>},
    {8, &V::Unbalance, &ControlAt<&TActualPage::mbUnbalance>, nullptr},
    {10, &V::Vmax, &ControlAt<&TActualPage::mbVmaxLevel>, nullptr},
    {11, &V::VRed, &ControlAt<&TActualPage::mbVR_Level>, &ControlAt<&TCalibrationPage::ebActVr>},
    {11, &V::VWhite, &ControlAt<&TActualPage::mbVW_Level>, &ControlAt<&TCalibrationPage::ebActVw>},
    {11, &V::VBlue, &ControlAt<&TActualPage::mbVB_Level>, &ControlAt<&TCalibrationPage::ebActVb>},
    {12, &V::VoltSymmetry, &ControlAt<&TActualPage::mbVSym>, nullptr},
    {12, &V::PowerFactor, &ControlAt<&TActualPage::mbPowerFactor>, nullptr},
    {12, &V::Frequency, &ControlAt<&TActualPage::mbFrequency>, nullptr},
    {12, &V::EarthLeakage, &ControlAt<&TActualPage::mbEarthLeakage>, &ControlAt<&TCalibrationPage::ebActEL>},
    {14, &V::RunHours, &ControlAt<&TActualPage::mbMotorRunHrCntr>, nullptr},
};
// clang-format on

void ShowBoxes(TForm1& f, const V& v, int step) {
  for (const ValueBox& row : kValueBoxes) {
    if (row.Step != step) continue;
    TEdit& box = row.Box(f);
    box.SetText(DecStr(v.*(row.Value)));
    if (row.Copy) row.Copy(f).SetText(box.Text());
  }
}

// Temperature inputs: value, value box, sensor type selector of the Settings page.
struct TemperatureInput {
  int V::*Value;
  FieldOf<TEdit> Box;
  FieldOf<TComboBox> Type;
};
// clang-format off
constexpr TemperatureInput kTemperatures[] = {
    {&V::Temperature1, &ControlAt<&TActualPage::mbRTD1_Lev>, &ControlAt<&TSettingsPage::cbRTD1_Type>},
    {&V::Temperature2, &ControlAt<&TActualPage::mbRTD2_Lev>, &ControlAt<&TSettingsPage::cbRTD2_Type>},
    {&V::Temperature3, &ControlAt<&TActualPage::mbRTD3_Lev>, &ControlAt<&TSettingsPage::cbRTD3_Type>},
    {&V::Temperature4, &ControlAt<&TActualPage::mbRTD4_Lev>, &ControlAt<&TSettingsPage::cbRTD4_Type>},
};
// clang-format on
// Sensor types whose reading is a temperature.
bool ShowsTemperature(int typeItem) {
  return typeItem >= 0 && typeItem < kSensorTypeCount && kSensorTypes[typeItem].ShowsTemperature;
}

// A gauge keeps its needle inside its scale.
void SetGaugePosition(TiAngularGauge& g, double v) {
  g.SetPosition(std::clamp(v, g.PositionMin, std::max(g.PositionMin, g.PositionMax)));
}

void SwitchVoltageList(TForm1& f) {
  const bool extended = f.Relay.Live.ExtendedRevision();
  if (extended == f.Relay.ExtendedVoltSelEn) return;  // the list already fits the relay
  f.SettingsPage().cbVSelector.SetItems(VoltageItems(extended));  // also drops the selection
  f.Relay.ExtendedVoltSelEn = extended;
}

void ShowThermalCapacity(TForm1& f, const V& v) {
  const int c = v.ThermalCapacity;
  SetGaugePosition(f.ActualPage().iagThermalCap, static_cast<double>(c));
  if (c < 70)
    f.ActualPage().mbThermalCap.SetColor(clLime);
  else if (c < 90)
    f.ActualPage().mbThermalCap.SetColor(clYellow);
  else if (c <= 100)
    f.ActualPage().mbThermalCap.SetColor(clRed);
  // Above 100 the colour stays as it was.
}

void ShowHighestCurrent(TForm1& f, const V& v) {
  const int i = v.Imax;
  if (i <= 120) {
    f.ActualPage().iAgI_Load.TickMajorCount = 13;
    f.ActualPage().iAgI_Load.PositionMax = 120;
  } else {
    f.ActualPage().iAgI_Load.TickMajorCount = 6;
    f.ActualPage().iAgI_Load.PositionMax = 1000;
  }
  f.ActualPage().iAgI_Load.Refresh();
  SetGaugePosition(f.ActualPage().iAgI_Load, i);
  f.ActualPage().mbImaxLevel.SetColor(i > 100 ? clYellow : i >= 16 ? clLime : clWindow);
}

void PlotCurrents(TForm1& f) {
  const TDateTime now = Now();
  TEdit* boxes[] = {&f.ActualPage().mbIR_Level, &f.ActualPage().mbIW_Level,
                    &f.ActualPage().mbIB_Level};
  for (int ch = 0; ch < 3; ++ch) {
    long long y = 0;
    ParseDecimal(boxes[ch]->Text(), y);
    f.ActualPage().iPlot2.AddXY(ch, now, static_cast<double>(y));
  }
}

void ShowVoltageScales(TForm1& f, const V& v) {
  const int code = v.VoltageCode;
  if (code >= kVoltageCodeCount) return;  // an unknown code leaves the scales as they are
  const VoltageSelection& s = kVoltageSelections[static_cast<size_t>(code)];
  f.ActualPage().mbVSelect.SetText(s.LiveText);
  for (TiSlider* slider :
       {&f.TestPage().isSimVred, &f.TestPage().isSimVwhite, &f.TestPage().isSimVblue})
    slider->SetPositionMax(s.Maximum);
  TiAngularGauge& g = f.ActualPage().iAgPhaseVolt;
  g.TickMajorCount = s.Ticks;
  g.PositionMax = s.Maximum;
  g.Sections.resize(3, TGaugeSection{0, clYellow});
  g.Sections[0] = {static_cast<double>(s.SectionEnd1), clYellow};
  g.Sections[1] = {static_cast<double>(s.SectionEnd2), clLime};
  g.Sections[2] = {static_cast<double>(s.Maximum), clYellow};
  g.Refresh();
}

void ShowHighestVoltage(TForm1& f, const V& v) {
  SetGaugePosition(f.ActualPage().iAgPhaseVolt, static_cast<double>(v.Vmax));
  f.ActualPage().mbLineVoltMax.SetText(
      IntToStr(Round(static_cast<long double>(v.Vmax) * 1.73205L)));
}

void ShowInsulation(TForm1& f) {
  f.ActualPage().mbIsolationResistance.SetText(
      f.Relay.ActIsolation >= 80 ? std::string("Infinite ") : IntToStr(Round(f.Relay.ActIsolation)));
}

void ShowModel(TForm1& f, const V& v) {
  f.ActualPage().mbRelModel.SetText(RelayModelOf(v.ModelCode).Text);
}

void ShowTemperatures(TForm1& f, const V& v) {
  for (const TemperatureInput& t : kTemperatures) {
    TEdit& box = t.Box(f);
    const int raw = v.*(t.Value);
    box.SetText(ShowsTemperature(t.Type(f).ItemIndex()) ? IntToStr(raw - 30) : std::string());
    // The sensor's ends of range (open or shorted input) show red.
    box.SetColor(box.Text() == "-30" || box.Text() == "220" ? clRed : clWindow);
  }
}

void ShowTrueCurrent(TForm1& f) {
  f.ActualPage().iadTrueCurrent.Precision = f.Relay.ActTrueCurrent > 100 ? 0 : 2;
  f.ActualPage().iadTrueCurrent.SetValue(f.Relay.ActTrueCurrent);
}

void ShowTimeToTrip(TForm1& f) {
  if (f.Relay.ActI_Load <= 100) {
    f.ActualPage().mbTimeToTrip.SetText("Infinite");
    f.ActualPage().mbTimeToTrip.SetColor(clLime);
    return;
  }
  const long double load = static_cast<long double>(f.Relay.ActI_Load) / 100;
  const long double x = load * load;
  const long double t = SafeLn(x / (x - 1)) * (static_cast<long double>(f.Relay.ActThermalCurve) * 35.5L);
  const long double used = f.ActualPage().iagThermalCap.Position();
  f.ActualPage().mbTimeToTrip.SetText(IntToStr(Round(t - used * t / 100)));
  f.ActualPage().mbTimeToTrip.SetColor(clYellow);
}

void ShowPowers(TForm1& f) {
  if (!(f.ActualPage().ledInService.Active() && f.ActualPage().ledVoltPresent.Active())) {
    f.ActualPage().mbApPower.SetText("0");
    f.ActualPage().mbRealPower.SetText("0");
    return;
  }
  const long double vi = 3.0L * f.Relay.ActMaxVolt * f.Relay.ActTrueCurrent;
  const long double apparent = static_cast<long double>(Round(vi / 100)) / 10;
  const long double real = static_cast<long double>(Round(vi * f.Relay.ActPowerFactor / 10000)) / 10;
  f.ActualPage().mbApPower.SetText(FloatToStr(apparent));
  f.ActualPage().mbRealPower.SetText(FloatToStr(real));
}

// The Actual page's own gauges and the values worked out for it alone: no other page and no
// command reads them, so while another page is on show they wait for this one.
void ShowActualPageDisplays(TForm1& f) {
  const V& v = f.Relay.Live;
  ShowHighestCurrent(f, v);
  ShowHighestVoltage(f, v);
  ShowTrueCurrent(f);
  ShowTimeToTrip(f);
  ShowPowers(f);
}

}  // namespace

void CatchUpActualPage(TForm1& f) {
  if (!f.ActualDisplaysBehind) return;
  f.ActualDisplaysBehind = false;
  ShowActualPageDisplays(f);
}

void ShowActualValues(TForm1& f) {
  const V& v = f.Relay.Live;
  f.MarkLiveDisplays(true);

  f.ActualPage().mbSW_Rev.SetText(v.RevisionName());
  SwitchVoltageList(f);

  // The boxes, the trend and the scales feed other pages too (the recorder, the calibration
  // edits, the simulation sliders), so they follow every answer.
  ShowBoxes(f, v, 4);
  ShowThermalCapacity(f, v);
  ShowBoxes(f, v, 5);
  ShowBoxes(f, v, 6);
  ShowBoxes(f, v, 7);
  PlotCurrents(f);
  ShowBoxes(f, v, 8);
  ShowVoltageScales(f, v);
  ShowBoxes(f, v, 10);
  ShowBoxes(f, v, 11);
  ShowBoxes(f, v, 12);
  ShowInsulation(f);
  ShowBoxes(f, v, 14);
  ShowModel(f, v);
  ShowTemperatures(f, v);
  f.ActualPage().LabelProdID.SetCaption(DecStr(v.ProductId));
  f.ActualDisplaysBehind = true;
  if (f.PageControl1.ActivePage() == &f.tsActual) CatchUpActualPage(f);
}
