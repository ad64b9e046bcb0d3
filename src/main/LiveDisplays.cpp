#include "wire/VoltageLists.h"
#include "main/LiveRecords.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/LogicPage.h"
#include "pages/RecorderPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "pages/TestPage.h"
#include "wire/Selections.h"

namespace {

// Where the live displays stand: the controls themselves, or the boxes that hold them. Every
// display inside a box listed here shows what the relay reports as it happens: start-up makes its
// value boxes read-only and a lost link marks them; its captions and any command beside the
// displays are left as they are. This list is the one place that says what is live.
// clang-format off
constexpr ControlOf kLiveDisplays[] = {
    // Actual page (not the drive's identity nor the last settings read: they are no live values)
    Field<&TActualPage::mbSW_Rev>, Field<&TActualPage::mbDate>, Field<&TActualPage::mbTime>,
    Field<&TActualPage::gbActThermal>, Field<&TActualPage::gbActCurrents>, Field<&TActualPage::gbActVoltages>,
    Field<&TActualPage::gbActPower>, Field<&TActualPage::gbActMotor>, Field<&TActualPage::gbActRTD>, Field<&TActualPage::iPlot2>,
    Field<&TActualPage::gbActStatus>, Field<&TActualPage::gbActAlarms>, Field<&TActualPage::gbActTrips>,
    Field<&TActualPage::gbActRelays>, Field<&TActualPage::gbActInputs>, Field<&TActualPage::gbActPLC>,
    // The copies of live values and lamps on the Calibration, Control Logic and Starter pages, and
    // the start counts the polled statistics bring
    Field<&TCalibrationPage::gbCalLive>,
    Field<&TLogicPage::gbLogOutputs>, Field<&TLogicPage::gbLogCounters>, Field<&TLogicPage::gbLogOther>,
    Field<&TLogicPage::gbLogRTDWarn>, Field<&TLogicPage::gbLogTimers>, Field<&TLogicPage::gbLogPLC>, Field<&TLogicPage::gbLogRelays>,
    Field<&TLogicPage::gbLogInputs>,
    Field<&TStarterPage::gbStarterOutputs>, Field<&TStarterPage::issLocationSelect>, Field<&TStarterPage::sgStartup_TC_Req>,
    // The PC's clock beside the relay's, which follows only while the link is up
    Field<&TClockPage::mbClock>,
    // The lamps that say the relay's clock and its adjustable statistics follow the relay ("On
    // Line" while no edit of them is begun): with the link gone they follow nothing
    Field<&TClockPage::iLedClockStatus>, Field<&TStatisticsPage::iLedStatsStatus>,
    // Test page: what the relay reports while it is tested
    Field<&TTestPage::iLedSimIndication>, Field<&TTestPage::iLedCurrentStatus>, Field<&TTestPage::iLedVoltStatus>,
    Field<&TTestPage::iLedAlarm>, Field<&TTestPage::iLedTrip>, Field<&TTestPage::gbTestRelayCoils>,
    Field<&TTestPage::gbTestFieldInputs>, Field<&TTestPage::iagTCap>, Field<&TTestPage::mbTCap>, Field<&TTestPage::gbAlarm2Trip>,
    // Recorder and Spectrum Analyser pages
    Field<&TRecorderPage::iPlot1>, Field<&TAnalyserPage::iSpecDisp>, Field<&TAnalyserPage::sgCurrentLevels>, Field<&TAnalyserPage::iAdTHD>,
    Field<&TAnalyserPage::iAdTHD_sum>,
    // The polled statistics and fieldbus status, on the Comms + Statistics page and the
    // Communication Module page
    Field<&TStatisticsPage::gbStatsRO>, Field<&TStatisticsPage::gbProfibusDPStat>, Field<&TStatisticsPage::gbModbusStat>,
    Field<&TStatisticsPage::gbCanbusStat>, Field<&TCommsModulePage::gbExtProfiDPStat>, Field<&TCommsModulePage::gbExtModbusRTU_Stat>,
    Field<&TCommsModulePage::gbExtCanbusStat>, Field<&TCommsModulePage::gbExtPROFINET_Stat>,
    Field<&TCommsModulePage::grpboxExtCommsModbusTCP_Stat>, Field<&TCommsModulePage::grpboxExtCommsEtherNetIP_Stat>,
};
// The relay's clock on the Real Time Clock page: spin edits, since the user sets the clock with
// them too, so no displays by their kind; until a clock edit begins they show the relay's reading,
// and with the link gone that reading is no longer current.
constexpr ControlOf kRelayClock[] = {
    Field<&TClockPage::seYear>, Field<&TClockPage::seMonth>, Field<&TClockPage::seDate>, Field<&TClockPage::seHour>,
    Field<&TClockPage::seMinute>,
};
// clang-format on

// The value boxes and memos (a spin edit beside them stays an editor).
void MakeReadOnly(TControl& c) {
  if (c.Kind() == ControlKind::Edit) static_cast<TCustomEdit&>(c).ReadOnly = true;
  if (c.Kind() == ControlKind::Memo) static_cast<TMemo&>(c).ReadOnly = true;
  for (TControl* child : c.Children()) MakeReadOnly(*child);
}

void MarkDisplays(TControl& c, bool stale) {
  if (IsDisplay(c)) c.SetStale(stale);
  for (TControl* child : c.Children()) MarkDisplays(*child, stale);
}

}  // namespace

bool IsDisplay(const TControl& c) {
  switch (c.Kind()) {
    case ControlKind::Led:
    case ControlKind::SwitchLed:
    case ControlKind::AngularGauge:
    case ControlKind::AnalogDisplay:
    case ControlKind::Plot:
    case ControlKind::SpectrumDisplay:
    case ControlKind::SwitchSlider:
      return true;
    case ControlKind::Edit:
      return static_cast<const TCustomEdit&>(c).ReadOnly;
    case ControlKind::Memo:
      return static_cast<const TMemo&>(c).ReadOnly;
    case ControlKind::StringGrid:
      return !static_cast<const TStringGrid&>(c).Editing;
    default:
      return false;
  }
}

bool IsLive(TForm1& f, const TControl& c) {
  for (const TControl* at = &c; at; at = at->Parent())
    for (ControlOf display : kLiveDisplays)
      if (&display(f) == at) return true;
  return false;
}

void TForm1::MarkLiveDisplays(bool current) {
  if (LiveDisplaysStale != current) return;
  LiveDisplaysStale = !current;
  for (ControlOf display : kLiveDisplays) MarkDisplays(display(*this), LiveDisplaysStale);
  for (ControlOf reading : kRelayClock) reading(*this).SetStale(LiveDisplaysStale);
}

// Sets up the live displays of the main window: the value boxes, gauges, trend plot, lamps and
// PLC grids that the live values and live status records write.
void TForm1::InitLiveDisplays() {
  // The CT ratio and the supply frequency are settings shown among the live values: each stands
  // with its name wherever the page has room.
  ActualPage().labCT_Ratio.FocusControl = &ActualPage().mbCT_Ratio;
  ActualPage().labActFreqSelector.FocusControl = &ActualPage().mbFreqSelector;
  // Every box within a live display only shows what the relay reports.
  for (ControlOf display : kLiveDisplays) MakeReadOnly(display(*this));

  // Gauges: thermal capacity in percent; the load gauge starts on its 120 % scale; the phase
  // voltage gauge on the scale of code 0 until the first record names the relay's selection.
  ActualPage().iagThermalCap.PositionMin = 0;
  ActualPage().iagThermalCap.PositionMax = 100;
  ActualPage().iagThermalCap.TickMajorCount = 11;
  ActualPage().iagThermalCap.Sections = {{70, clLime}, {90, clYellow}, {100, clRed}};
  ActualPage().iagThermalCap.Unit = "%";
  ActualPage().iAgI_Load.Unit = "%";
  ActualPage().iAgPhaseVolt.Unit = "V";
  ActualPage().iAgI_Load.PositionMin = 0;
  ActualPage().iAgI_Load.PositionMax = 120;
  ActualPage().iAgI_Load.TickMajorCount = 13;
  ActualPage().iAgI_Load.Sections = {{100, clLime}, {120, clYellow}};
  const wire::VoltageSelection& v = wire::kVoltageSelections[0];
  ActualPage().iAgPhaseVolt.PositionMin = 0;
  ActualPage().iAgPhaseVolt.PositionMax = v.Maximum;
  ActualPage().iAgPhaseVolt.TickMajorCount = v.Ticks;
  // Low, normal and high voltage; the third section always runs to the full scale.
  ActualPage().iAgPhaseVolt.Sections = {{static_cast<double>(v.SectionEnd1), clYellow},
                                        {static_cast<double>(v.SectionEnd2), clLime},
                                        {static_cast<double>(v.Maximum), clYellow}};
  ActualPage().iadTrueCurrent.Precision = 2;

  // The trend plot: one minute of the three phase currents; its x axis is in days.
  ActualPage().iPlot2.SetCaption("Phase Current Trends");
  ActualPage().iPlot2.AddChannel("Red", clRed);
  ActualPage().iPlot2.AddChannel("White", clWhite);
  ActualPage().iPlot2.AddChannel("Blue", clBlue);
  ActualPage().iPlot2.XSpan = 60.0 / 86400.0;
  ActualPage().iPlot2.XLabelFormat = "hh:nn:ss";
  ActualPage().iPlot2.YMin = 0;
  ActualPage().iPlot2.YMax = 120;
  // A starting motor draws several times its full load: the axis grows to show it.
  ActualPage().iPlot2.YAutoGrows = true;

  // PLC grids: a caption column beside the bits on the Actual page, a caption row above them on
  // the Control Logic page (the captions are written when the window is shown).
  // Cells as small as an input number and a bit need, so that both grids show whole in a column
  // of the page.
  for (TStringGrid* g : {&ActualPage().sgPLC_lsb, &ActualPage().sgPLC_msb}) {
    g->FixedCols = 1;
    g->FixedRows = 0;
    g->ColWidths = {24, 20};
    g->DefaultRowHeight = 18;
  }
  LogicPage().sgPLC_inputs.FixedCols = 0;
  LogicPage().sgPLC_inputs.FixedRows = 1;
}

bool TForm1::LED_Cntrl(uint8_t DataByte, uint8_t Mask) { return (DataByte & Mask) == Mask; }

std::string TForm1::BinConv(uint8_t Val, uint8_t Mask) { return LED_Cntrl(Val, Mask) ? "1" : "0"; }
