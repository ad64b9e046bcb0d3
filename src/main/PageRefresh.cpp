// The 500 ms page refresh: the fail-safe box follows the relay 1 choice at every tick; while the
// port is open the controls of the shown page that combine several records (or the PC's clock)
// are brought up to date.
#include "main/PageRefresh.h"

#include <cstdint>

#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/ClockPage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/TestPage.h"
#include "platform/rtl/SysUtils.h"

bool AlarmLedOn = false;
bool TripLedOn = false;

namespace {

// Bit 5 of control byte C: the relay has its IO expander connected. The expansion module's panels
// follow the relay's own byte, so a relay with the module shows them whatever file was read last.
constexpr uint8_t kExpansionModuleBit = 0x20;

}  // namespace

void TForm1::InitPageRefresh() {
  Timer2.Name = "Timer2";
  Timer2.OnTimer = [this] { Timer2Timer(); };
  // With the port closed a tick only follows the relay 1 choice with the fail-safe box.
  Timer2.Idle = [this] {
    const int relay1 = SettingsPage().rgMTR_Select.ItemIndex();
    return !PortOpen() && !(relay1 == 0 && !SettingsPage().cbFailSave_Sel.Enabled()) &&
           !(relay1 == 1 && SettingsPage().cbFailSave_Sel.Enabled());
  };
  SettingsPage().cbFailSave_Sel.SetHint("Relay trips with loss of supply");
  TestPage().iagTCap.PositionMin = 0;
  TestPage().iagTCap.PositionMax = 100;
}

void TForm1::ShowPartsThatComeAndGo() {
  const TTabSheet* page = PageControl1.ActivePage();
  const bool expansion = (Relay.ActControl_C & kExpansionModuleBit) != 0;
  if (page == &tsActual) {
    ActualPage().pExpF_Inputs.SetVisible(expansion);
    ActualPage().pExpRelays.SetVisible(expansion);
  }
  if (page == &tsLogic) {
    LogicPage().pExpRelayCoils.SetVisible(expansion);
    LogicPage().pExpDF_Inputs.SetVisible(expansion);
    LogicPage().cbRelay_1_Input.SetVisible(SettingsPage().rgMTR_Select.ItemIndex() != 0);
    LogicPage().labRelay_1_Input.SetVisible(
        LogicPage().cbRelay_1_Input.Visible());  // its caption goes with it
  }
}

void TForm1::Timer2Timer() {
  // Fail-safe operation goes only with the dedicated main trip relay; act on a change of the
  // choice only, so the user may still uncheck the box while item 0 stays selected.
  const int relay1 = SettingsPage().rgMTR_Select.ItemIndex();
  if (relay1 == 0 && !SettingsPage().cbFailSave_Sel.Enabled()) {
    SettingsPage().cbFailSave_Sel.SetEnabled(true);
    SettingsPage().cbFailSave_Sel.SetChecked(true);
    SettingsPage().cbFailSave_SelClick();
  } else if (relay1 == 1 && SettingsPage().cbFailSave_Sel.Enabled()) {
    SettingsPage().cbFailSave_Sel.SetEnabled(false);
    SettingsPage().cbFailSave_Sel.SetChecked(false);
    SettingsPage().cbFailSave_SelClick();
  }

  if (!PortOpen()) return;

  // A box holding text that is not a number ends this tick quietly; the next one starts afresh.
  try {
    const TTabSheet* page = PageControl1.ActivePage();
    ShowPartsThatComeAndGo();
    if (page == &tsStarters) StarterPage().issLocationSelect.SetPosition(Relay.ActLocSelector);
    if (page == &tsRealTimeClock) {
      FormatSettings.DateSeparator = '-';
      FormatSettings.TimeSeparator = ':';
      FormatSettings.LongTimeFormat = "hh:mm:ss";
      FormatSettings.ShortDateFormat = "dd/mm/yyyy";
      ClockPage().mbClock.SetText(TimeToStr(Now()));
    }
    if (page == &tsTest) {
      const double used = ActualPage().iagThermalCap.Position();
      TestPage().mbTCap.SetText(IntToStr(Round(static_cast<long double>(used))) + "%");
      TestPage().iagTCap.SetPosition(used);
      TestPage().iLedCurrentStatus.SetActive((Relay.ActAlarmF_A & 0x01) != 0);
      // Bit 0 of A (in service) and of B (voltages present) are states, not alarms.
      AlarmLedOn = (Relay.ActAlarmF_A & 0xFE) != 0 || (Relay.ActAlarmF_B & 0xFE) != 0 ||
                   Relay.ActAlarmF_C != 0;
      TestPage().iLedAlarm.SetActive(AlarmLedOn);
      TripLedOn = (Relay.ActTripF_A | Relay.ActTripF_B | Relay.ActTripF_C | Relay.ActTripF_D) != 0;
      TestPage().iLedTrip.SetActive(TripLedOn);
      // The Test page's coils of the expansion module follow the Actual page's.
      TestPage().iLedExtRL5.SetActive(ActualPage().iLedExtRL_5.Active());
      TestPage().iLedExtRL6.SetActive(ActualPage().iLedExtRL_6.Active());
      TestPage().iLedExtRL7.SetActive(ActualPage().iLedExtRL_7.Active());
      TestPage().iLedExtRL8.SetActive(ActualPage().iLedExtRL_8.Active());
    }
    if (page == &tsSpectrum) SpectrumAnalyserStep();
    RecorderStep();
  } catch (const EConvertError&) {
  }
}
