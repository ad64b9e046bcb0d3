// The Test page: the simulated inputs the relay is sent while a simulation runs (request 32), the
// relay's reaction (lamps, coils, thermal capacity) and the alarm-to-trip timer.
#include <exception>
#include <iterator>

#include "link/RelayLink.h"
#include "pages/ControlOf.h"
#include "wire/Requests.h"
#include "main/Main.h"
#include "main/PageRefresh.h"
#include "pages/TestPage.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr const char* kSendFailed = "An error has occurred while sending data.";
constexpr uint8_t kInputModeBit = 0x80;

// The simulated analogue inputs: slider, its display, its range and the group it links with.
enum class SliderGroup { Currents, Voltages, Parameters };
struct SimSliderRow {
  FieldOf<TiSlider> Slider;
  FieldOf<TEdit> Display;
  int Max;
  SliderGroup Group;
};
// clang-format off
constexpr SimSliderRow kSimSliders[] = {
    {&ControlAt<&TTestPage::isSimIred>, &ControlAt<&TTestPage::mbSimIred>, 1000, SliderGroup::Currents},
    {&ControlAt<&TTestPage::isSimIwhite>, &ControlAt<&TTestPage::mbSimIwhite>, 1000, SliderGroup::Currents},
    {&ControlAt<&TTestPage::isSimIblue>, &ControlAt<&TTestPage::mbSimIblue>, 1000, SliderGroup::Currents},
    {&ControlAt<&TTestPage::isSimVred>, &ControlAt<&TTestPage::mbSimVred>, 400, SliderGroup::Voltages},
    {&ControlAt<&TTestPage::isSimVwhite>, &ControlAt<&TTestPage::mbSimVwhite>, 400, SliderGroup::Voltages},
    {&ControlAt<&TTestPage::isSimVblue>, &ControlAt<&TTestPage::mbSimVblue>, 400, SliderGroup::Voltages},
    {&ControlAt<&TTestPage::isSimFrequency>, &ControlAt<&TTestPage::mbSimFrequency>, 100, SliderGroup::Parameters},
    {&ControlAt<&TTestPage::isSimPowerFactor>, &ControlAt<&TTestPage::mbSimPowerFactor>, 100, SliderGroup::Parameters},
    {&ControlAt<&TTestPage::isSimEL>, &ControlAt<&TTestPage::mbSimEL>, 3000, SliderGroup::Parameters},
};
// clang-format on

constexpr FieldOf<TSpinEdit> kSimRTDs[] = {
    &ControlAt<&TTestPage::seSimRTD1>, &ControlAt<&TTestPage::seSimRTD2>,
    &ControlAt<&TTestPage::seSimRTD3>, &ControlAt<&TTestPage::seSimRTD4>};

// clang-format off
constexpr FieldOf<TiSwitchLed> kFieldInputs[] = {
    &ControlAt<&TTestPage::islFieldInput1>,  &ControlAt<&TTestPage::islFieldInput2>,  &ControlAt<&TTestPage::islFieldInput3>,  &ControlAt<&TTestPage::islFieldInput4>,
    &ControlAt<&TTestPage::islFieldInput5>,  &ControlAt<&TTestPage::islFieldInput6>,  &ControlAt<&TTestPage::islFieldInput7>,  &ControlAt<&TTestPage::islFieldInput8>,
    &ControlAt<&TTestPage::islFieldInput9>,  &ControlAt<&TTestPage::islFieldInput10>, &ControlAt<&TTestPage::islFieldInput11>, &ControlAt<&TTestPage::islFieldInput12>,
    &ControlAt<&TTestPage::islFieldInput13>, &ControlAt<&TTestPage::islFieldInput14>, &ControlAt<&TTestPage::islFieldInput15>,
};
// clang-format on

const SimSliderRow* RowOf(TForm1& f, const TiSlider& slider) {
  for (const SimSliderRow& r : kSimSliders)
    if (&r.Slider(f) == &slider) return &r;
  return nullptr;
}

// Where the page's controls stand: manual panels left (the sequence table takes their place in
// the automatic view), the relay's reaction and the commands right. The page stays inside a
// laptop's page area (about 1076 x 600) so that it needs no scroll bar of its own.
constexpr int kSliderTop = 52, kSliderHeight = 210;
// clang-format off
constexpr ControlPlace kTestPagePlaces[] = {
    {Field<&TTestPage::pSimCurrents>, 4, 4, 212, 300},
    {Field<&TTestPage::pSimVoltages>, 220, 4, 212, 300},
    {Field<&TTestPage::pSimParam>, 436, 4, 212, 300},
    {Field<&TTestPage::pSimRTDs>, 4, 308, 644, 40},
    {Field<&TTestPage::pSimAuto>, 4, 4, 644, 462},
    {Field<&TTestPage::gbTestFieldInputs>, 4, 470, 644, 108},
    {Field<&TTestPage::gbSimControl>, 656, 4, 196, 88},
    {Field<&TTestPage::bSimTestStart>, 8, 22, 180, 28},
    {Field<&TTestPage::iLedSimIndication>, 8, 56, 180, 24},
    {Field<&TTestPage::gbSimModeSel>, 860, 4, 196, 58},
    {Field<&TTestPage::bSimMode>, 8, 22, 180, 28},
    {Field<&TTestPage::gbDF_InputMode>, 860, 66, 196, 56},
    {Field<&TTestPage::iLedCurrentStatus>, 656, 98, 96, 24},
    {Field<&TTestPage::iLedVoltStatus>, 756, 98, 96, 24},
    {Field<&TTestPage::iLedAlarm>, 656, 128, 96, 28},
    {Field<&TTestPage::iLedTrip>, 756, 128, 96, 28},
    {Field<&TTestPage::gbAlarm2Trip>, 656, 162, 400, 60},
    {Field<&TTestPage::gbTestRelayCoils>, 656, 228, 400, 84},
    {Field<&TTestPage::labTCap>, 656, 318, 170, 16},
    {Field<&TTestPage::iagTCap>, 656, 336, 154, 154},
    {Field<&TTestPage::mbTCap>, 716, 492, 50, 24},
    {Field<&TTestPage::bResetRelay>, 850, 338, 206, 30},
    {Field<&TTestPage::bThermalCapReset>, 850, 374, 206, 30},
    // Within the panels and group boxes.
    {Field<&TTestPage::iSLedCurrent>, 6, 4, 200, 22},
    {Field<&TTestPage::iSLedVoltage>, 6, 4, 200, 22},
    {Field<&TTestPage::bResetFieldInputs>, 540, 20, 90, 28},
    {Field<&TTestPage::iaAlarm2Trip>, 10, 24, 110, 26},
    {Field<&TTestPage::labAlarm2TripUnit>, 124, 28, 40, 20},
    {Field<&TTestPage::bAT_Reset>, 290, 22, 100, 28},
    {Field<&TTestPage::labDF_InputModeSim>, 8, 26, 70, 20},
    {Field<&TTestPage::isDF_InputMode>, 80, 22, 56, 26},
    {Field<&TTestPage::labDF_InputModeReal>, 142, 26, 50, 20},
};
// The parameter panel's captions, taller than the other panels' (two lines each), over the
// columns the panels' captions are first set to.
constexpr ControlPlace kParamCaptionPlaces[] = {
    {Field<&TTestPage::labSimFrequency>, 6, 18, 68, 32},
    {Field<&TTestPage::labSimPowerFactor>, 74, 18, 68, 32},
    {Field<&TTestPage::labSimEL>, 142, 18, 68, 32},
};

// The manual panels' and the relay's commands.
constexpr ButtonClick kTestButtons[] = {
    {&ControlAt<&TTestPage::bResetFieldInputs>, &Run<&TTestPage::bResetFieldInputsClick>},
    {&ControlAt<&TTestPage::bSimTestStart>, &Run<&TTestPage::SimTestStartClick>},
    {&ControlAt<&TTestPage::bSimMode>, &Run<&TTestPage::bSimModeClick>},
    {&ControlAt<&TTestPage::bAT_Reset>, &Run<&TTestPage::bAT_ResetClick>},
    {&ControlAt<&TTestPage::bThermalCapReset>, &Run<&TTestPage::bThermalCapResetClick>},
    {&ControlAt<&TTestPage::bResetRelay>, &Run<&TTestPage::bResetRelayClick>},
};
// clang-format on

}  // namespace

void TForm1::InitTestPage() {
  TTestPage& page = TestPage();
  PlaceControls(*this, kTestPagePlaces);

  // Each manual panel: a link switch on top, then a column per slider (caption, slider, display).
  TPanel* panels[] = {&TestPage().pSimCurrents, &TestPage().pSimVoltages, &TestPage().pSimParam};
  for (size_t i = 0; i < std::size(kSimSliders); ++i) {
    const SimSliderRow& r = kSimSliders[i];
    TiSlider& s = r.Slider(*this);
    TEdit& d = r.Display(*this);
    const int x = 6 + static_cast<int>(i % 3) * 68;
    s.SetPositionMax(r.Max);
    // Wide enough for the slider and its scale's values beside it.
    s.SetBounds(x + 8, kSliderTop, 56, kSliderHeight);
    d.SetBounds(x + 4, kSliderTop + kSliderHeight + 6, 60, 24);
    d.ReadOnly = true;
    d.SetText("0");
    s.OnPositionChange = [&page, &s] { page.SimSliderChange(s); };
    s.OnPositionChangeFinished = [&page, &s] { page.SimSliderChangeFinished(s); };
  }
  for (TPanel* panel : panels) {
    int column = 0;
    for (TControl* c : panel->Children()) {
      if (c->Kind() != ControlKind::Label) continue;
      c->SetBounds(6 + column++ * 68, 30, 68, 20);
    }
  }
  PlaceControls(*this, kParamCaptionPlaces);

  for (size_t i = 0; i < std::size(kSimRTDs); ++i) {
    TSpinEdit& e = kSimRTDs[i](*this);
    e.OnChange = [&page] { page.SimRTDChange(); };
  }
  int x = 6;
  for (TControl* c : TestPage().pSimRTDs.Children()) {
    const bool label = c->Kind() == ControlKind::Label;
    c->SetBounds(x, 8, label ? 50 : 70, 24);
    x += label ? 52 : 86;
  }

  for (size_t i = 0; i < std::size(kFieldInputs); ++i) {
    const int input = static_cast<int>(i) + 1;
    TiSwitchLed& lamp = kFieldInputs[i](*this);
    lamp.OnClick = [&page, input] { page.FieldInputClick(input); };
    lamp.SetBounds(10 + static_cast<int>(i % 5) * 104, 22 + static_cast<int>(i / 5) * 28, 96, 24);
  }
  // Relay coils 1..4 above 5..8.
  TiLedRectangle* coils[] = {&TestPage().iLedRL1,    &TestPage().iLedRL2,    &TestPage().ILedRL3,
                             &TestPage().iLedRL4,    &TestPage().iLedExtRL5, &TestPage().iLedExtRL6,
                             &TestPage().iLedExtRL7, &TestPage().iLedExtRL8};
  for (size_t i = 0; i < std::size(coils); ++i)
    coils[i]->SetBounds(10 + static_cast<int>(i % 4) * 96, 22 + static_cast<int>(i / 4) * 28, 90,
                        24);
  TestPage().bResetFieldInputs.SetHint("Reset all field inputs.");
  TestPage().isDF_InputMode.OnChange = [&page] { page.isDF_InputModeClick(); };

  BindClicks(*this, kTestButtons);
  TestPage().iaAlarm2Trip.Precision = 1;
  TestPage().iagTCap.Sections = {{70, clLime}, {90, clYellow}, {100, clRed}};
  TestPage().iagTCap.Unit = "%";

  Timer3.Name = "Timer3";
  Timer3.OnTimer = [this] { Timer3Timer(); };
  // Only a lit alarm without a trip counts; every other tick is passed over without waking.
  Timer3.Idle = [this] { return !PortOpen() || !AlarmLedOn || TripLedOn; };
  Timer4.Name = "Timer4";
  Timer4.OnTimer = [this] { Timer4Timer(); };

  TestPage().pSimAuto.SetVisible(false);
  tsTest.OnShow = [this] { tsTestShow(); };
}

void TTestPage::SimTestStartClick() {
  TForm1& f = Window();
  if (!f.SimFlag) {
    bSimTestStart.SetCaption("Stop Simulation");
    f.SimFlag = true;
  } else {
    f.SimFlag = false;
    bSimTestStart.SetCaption("Start Simulation");
  }
  // With the flag clear this goes out as the simulation-off message.
  f.SimParamTx();
}

void TForm1::SimParamTx() {
  if (TestPage().isDF_InputMode.Active())
    SimFieldInputs |= kInputModeBit;
  else
    SimFieldInputs &= static_cast<uint8_t>(~kInputModeBit);
  // The message is built from the controls when it goes out.
  if (Link()) Link()->QueueRequest(wire::ReqSimulation);
}

void TForm1::TxSimData() { SimParamTx(); }

void TForm1::ZeroSimParam() {
  for (const SimSliderRow& r : kSimSliders) r.Slider(*this).SetPosition(0);
  for (FieldOf<TSpinEdit> e : kSimRTDs) e(*this).SetValue(0);
}

void TTestPage::SimSliderChange(TiSlider& slider) {
  TForm1& f = Window();
  const SimSliderRow* row = RowOf(f, slider);
  if (!row) return;
  row->Display(f).SetText(IntToStr(Round(static_cast<long double>(slider.Position()))));
  const bool linked = (row->Group == SliderGroup::Currents && iSLedCurrent.Active()) ||
                      (row->Group == SliderGroup::Voltages && iSLedVoltage.Active());
  if (!linked) return;
  // The others run this handler in turn; one already at the position ends the chain.
  for (const SimSliderRow& r : kSimSliders)
    if (r.Group == row->Group) r.Slider(f).SetPosition(slider.Position());
}

void TTestPage::SimSliderChangeFinished(TiSlider& slider) {
  TForm1& f = Window();
  const SimSliderRow* row = RowOf(f, slider);
  if (!row) return;
  if (row->Group != SliderGroup::Parameters) {
    if (!f.PortOpenOrSay()) return;
    if (f.SimFlag) f.SimParamTx();
    return;
  }
  if (!f.SimFlag) return;
  try {
    f.SimParamTx();
  } catch (const std::exception&) {
    MessageDlg(kSendFailed, TMsgDlgType::mtError);
  }
}

void TTestPage::FieldInputClick(int input) {
  TForm1& f = Window();
  if (input < 1 || input > static_cast<int>(std::size(kFieldInputs))) return;
  // The lamp shows what the relay reports; its next status record lights it again if the input is
  // on.
  kFieldInputs[input - 1](f).SetActive(false);
  if (!f.PortOpenOrSay()) return;
  if (!f.SimFlag) return;
  if (input <= 7)
    f.SimFieldInputs ^= static_cast<uint8_t>(1u << (input - 1));
  else
    f.SimExtFldInputs ^= static_cast<uint8_t>(1u << (input - 8));
  f.SimParamTx();
}

void TTestPage::bResetFieldInputsClick() {
  TForm1& f = Window();
  if (!f.PortOpenOrSay()) return;
  if (!f.SimFlag) return;
  // All fifteen inputs, as the button's hint says; the send puts the mode bit back.
  f.SimFieldInputs = 0;
  f.SimExtFldInputs = 0;
  f.SimParamTx();
  f.TellDone("Simulated field inputs reset");
}

void TTestPage::isDF_InputModeClick() {
  TForm1& f = Window();
  if (!f.PortOpenOrSay()) return;
  if (f.SimFlag) f.SimParamTx();
}

void TTestPage::SimRTDChange() {
  TForm1& f = Window();
  if (!f.SimFlag) return;
  try {
    f.SimParamTx();
  } catch (const std::exception&) {
    MessageDlg(kSendFailed, TMsgDlgType::mtError);
  }
}

void TTestPage::bSimModeClick() {
  // The caption names the view the button switches to; a running simulation or sequence goes on.
  const bool toAutomatic = bSimMode.Caption() == "Automatic";
  bSimMode.SetCaption(toAutomatic ? "Manual" : "Automatic");
  for (TControl* p : {static_cast<TControl*>(&pSimVoltages), static_cast<TControl*>(&pSimCurrents),
                      static_cast<TControl*>(&pSimParam), static_cast<TControl*>(&pSimRTDs)})
    p->SetVisible(!toAutomatic);
  pSimAuto.SetVisible(toAutomatic);
}

void TForm1::Timer3Timer() {
  // Counts while the page refresh last found the alarm lamp lit and the trip lamp dark, so the
  // display holds the time once the trip comes.
  if (!PortOpen() || !AlarmLedOn || TripLedOn) return;
  ++AlarmToTripTicks;
  TestPage().iaAlarm2Trip.SetValue(AlarmToTripTicks / 10.0);
}

void TTestPage::bAT_ResetClick() {
  TForm1& f = Window();
  f.AlarmToTripTicks = 0;
  iaAlarm2Trip.SetValue(0);
  f.TellDone("Alarm to trip timer reset");
}

void TTestPage::bThermalCapResetClick() { SendReset(wire::ReqThermalCapReset); }

void TTestPage::bResetRelayClick() { SendReset(wire::ReqRelayReset); }
