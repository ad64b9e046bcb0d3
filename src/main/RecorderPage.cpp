// The Recorder page: a strip chart of 120 channels sampled every 500 ms (by the page refresh)
// from the display boxes, lamps and PLC input grid the live parsers keep, whatever page is shown.
// Each channel keeps 3000 points, 25 minutes at two samples a second; the chart shows the last
// minute. Thirteen check boxes show or hide groups of channels.
#include <iterator>
#include <vector>

#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/ControlOf.h"
#include "pages/LogicPage.h"
#include "pages/RecorderPage.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The check box groups, in the order the sample reads them; the channels no box hides come first
// (0..8) and between the trips and the temperatures (115).
enum class Group {
  // Channels 0 to 8 are in this group. No check box governs it, so RecorderStep never changes
  // their visibility, and they stay shown as InitRecorder left them.
  Always,
  DigitalInputs,
  ExtDigitalInputs,
  Relays,
  ExtRelays,
  // The only group whose samples come from the PLC input grid rather than from a lamp or a box.
  PlcInputs,
  Counters,
  Timers,
  LogicFunctions,
  Latch,
  Other,
  Alarms,
  Trips,
  // Frequency (channel 115) has no check box either, so like Always it stays on show from
  // InitRecorder onwards.
  Frequency,
  Temperatures
};
// clang-format off
constexpr Group kSampleOrder[] = {
    Group::Always,   Group::DigitalInputs,  Group::ExtDigitalInputs, Group::Relays, Group::ExtRelays,
    Group::PlcInputs, Group::Counters,      Group::Timers,           Group::LogicFunctions, Group::Latch,
    Group::Other,    Group::Alarms,         Group::Trips,            Group::Frequency, Group::Temperatures,
};
// clang-format on

struct GroupBox {
  // The group this box governs. Each group is named at most once in kGroupBoxes, and Always and
  // Frequency are not named at all.
  Group Which;
  // Reached as RecorderPage().*Box, both to lay the box out and to read whether it is checked.
  TCheckBox TRecorderPage::*Box;
};
// clang-format off
constexpr GroupBox kGroupBoxes[] = {
    {Group::DigitalInputs, &TRecorderPage::cb_RecDF_InpVis},  {Group::ExtDigitalInputs, &TRecorderPage::cb_RecExtDF_InpVis},
    {Group::Relays, &TRecorderPage::cb_RecRelVis},            {Group::ExtRelays, &TRecorderPage::cb_RecExtRelVis},
    {Group::PlcInputs, &TRecorderPage::cb_RecPLC_InpVis},     {Group::Counters, &TRecorderPage::cb_RecCntrVis},
    {Group::Timers, &TRecorderPage::cb_RecTmrVis},            {Group::LogicFunctions, &TRecorderPage::cb_RecLF_Vis},
    {Group::Latch, &TRecorderPage::cb_RecLatchVis},           {Group::Other, &TRecorderPage::cb_RecOtherVis},
    {Group::Alarms, &TRecorderPage::cb_RecAFVis},             {Group::Trips, &TRecorderPage::cb_RecTFVis},
    {Group::Temperatures, &TRecorderPage::cb_RecRTDVis},
};
// clang-format on

// One channel: its title, its group and its source: a display box read as a whole number, a
// lamp (1 lit), or a cell of row 1 of the PLC input grid (1 when its text starts with "1").
struct Channel {
  // Used as the plot channel's name when InitRecorder adds it.
  const char* Title;
  Group In;
  // At most one source is set by N, L and P. Sample tries Lamp first, then PlcColumn, and only
  // falls back to Box when neither is set.
  FieldOf<TEdit> Box = nullptr;
  FieldOf<TiLedRectangle> Lamp = nullptr;
  // A value of -1 means the channel has no grid source. P sets a column of 0 or more.
  int PlcColumn = -1;
};
// Builds a channel read from a display box. It leaves Lamp null and PlcColumn at -1, so Sample
// reaches the box branch.
constexpr Channel N(const char* t, Group g, FieldOf<TEdit> box) { return {t, g, box, nullptr, -1}; }
constexpr Channel L(const char* t, Group g, FieldOf<TiLedRectangle> lamp) {
  return {t, g, nullptr, lamp, -1};
}
// Numbers the grid columns from the highest bit down. For example, bit 3 reads column 16 - 3 = 13,
// and bit 16 reads column 0.
constexpr Channel P(const char* t, int bit) {
  return {t, Group::PlcInputs, nullptr, nullptr, 16 - bit};
}
// Short names that keep the alarm and trip rows of kChannels on one line each.
constexpr Group A = Group::Alarms, T = Group::Trips;

// clang-format off
constexpr Channel kChannels[] = {
    N("V_red", Group::Always, &ControlAt<&TActualPage::mbVR_Level>),
    N("V_white", Group::Always, &ControlAt<&TActualPage::mbVW_Level>),
    N("V_blue", Group::Always, &ControlAt<&TActualPage::mbVB_Level>),
    N("ThermalCap", Group::Always, &ControlAt<&TActualPage::mbThermalCap>),
    N("PwrFactor", Group::Always, &ControlAt<&TActualPage::mbPowerFactor>),
    N("I_red", Group::Always, &ControlAt<&TActualPage::mbIR_Level>),
    N("I_white", Group::Always, &ControlAt<&TActualPage::mbIW_Level>),
    N("I_blue", Group::Always, &ControlAt<&TActualPage::mbIB_Level>),
    N("EL Level", Group::Always, &ControlAt<&TActualPage::mbEarthLeakage>),
    L("DF_01", Group::DigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp1>),
    L("DF_02", Group::DigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp2>),
    L("DF_03", Group::DigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp3>),
    L("DF_04", Group::DigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp4>),
    L("DF_05", Group::DigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp5>),
    L("DF_06", Group::DigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp6>),
    L("DF_07", Group::DigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp7>),
    L("DF_08", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp8>),
    L("DF_09", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp9>),
    L("DF_10", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp10>),
    L("DF_11", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp11>),
    L("DF_12", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp12>),
    L("DF_13", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp13>),
    L("DF_14", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp14>),
    L("DF_15", Group::ExtDigitalInputs, &ControlAt<&TActualPage::iLedDF_Inp15>),
    L("Relay 1", Group::Relays, &ControlAt<&TActualPage::iLedRel_1>),
    L("Relay 2", Group::Relays, &ControlAt<&TActualPage::iLedRel_2>),
    L("Relay 3", Group::Relays, &ControlAt<&TActualPage::iLedRel_3>),
    L("Relay 4", Group::Relays, &ControlAt<&TActualPage::iLedRel_4>),
    L("Relay 5", Group::ExtRelays, &ControlAt<&TActualPage::iLedExtRL_5>),
    L("Relay 6", Group::ExtRelays, &ControlAt<&TActualPage::iLedExtRL_6>),
    L("Relay 7", Group::ExtRelays, &ControlAt<&TActualPage::iLedExtRL_7>),
    L("Relay 8", Group::ExtRelays, &ControlAt<&TActualPage::iLedExtRL_8>),
    P("PLC Bit 01", 1), P("PLC Bit 02", 2), P("PLC Bit 03", 3), P("PLC Bit 04", 4),
    P("PLC Bit 05", 5), P("PLC Bit 06", 6), P("PLC Bit 07", 7), P("PLC Bit 08", 8),
    P("PLC Bit 09", 9), P("PLC Bit 10", 10), P("PLC Bit 11", 11), P("PLC Bit 12", 12),
    P("PLC Bit 13", 13), P("PLC Bit 14", 14), P("PLC Bit 15", 15), P("PLC Bit 16", 16),
    N("Cntr A Count", Group::Counters, &ControlAt<&TLogicPage::mbActCntA>),
    L("Cntr A Out", Group::Counters, &ControlAt<&TLogicPage::iLedCntrA_Output>),
    N("Cntr B Count", Group::Counters, &ControlAt<&TLogicPage::mbActCntB>),
    L("Cntr B Out", Group::Counters, &ControlAt<&TLogicPage::iLedCntrB_Output>),
    L("Tmr A Bi Out", Group::Timers, &ControlAt<&TLogicPage::iLedTmrA_Output>),
    L("Tmr A Pulse Out", Group::Timers, &ControlAt<&TLogicPage::iLedTmrA_Output_ms>),
    L("Tmr B Bi Out", Group::Timers, &ControlAt<&TLogicPage::iLedTmrB_Output>),
    L("Tmr B Pulse Out", Group::Timers, &ControlAt<&TLogicPage::iLedTmrB_Output_ms>),
    L("LF 1", Group::LogicFunctions, &ControlAt<&TLogicPage::iLedLF1_Output>),
    L("LF 2", Group::LogicFunctions, &ControlAt<&TLogicPage::iLedLF2_Output>),
    L("LF 3", Group::LogicFunctions, &ControlAt<&TLogicPage::iLedLF3_Output>),
    L("LF 4", Group::LogicFunctions, &ControlAt<&TLogicPage::iLedLF4_Output>),
    L("LF 5", Group::LogicFunctions, &ControlAt<&TLogicPage::iLedLF5_Output>),
    L("LF 6", Group::LogicFunctions, &ControlAt<&TLogicPage::iLedLF6_Output>),
    L("Latch A", Group::Latch, &ControlAt<&TLogicPage::iLedLatch>),  // the relay has one latch lamp for both
    L("Latch B", Group::Latch, &ControlAt<&TLogicPage::iLedLatch>),
    L("Pulse Gen", Group::Other, &ControlAt<&TLogicPage::iLedPulseGen>),
    L("Emg Stop", Group::Other, &ControlAt<&TLogicPage::iLedStatusReporter>),
    L("RTC", Group::Other, &ControlAt<&TLogicPage::iLedRTC_Output>),
    L("Comp", Group::Other, &ControlAt<&TLogicPage::iLedTC_WarnLevel>),
    L("OC_AF", A, &ControlAt<&TActualPage::ledOC_af>),
    L("OC_TF", T, &ControlAt<&TActualPage::ledOC_tf>),
    L("VectStall_AF", A, &ControlAt<&TActualPage::ledVectorStall_af>),
    L("VectStall_TF", T, &ControlAt<&TActualPage::ledVectorialStall_tf>),
    L("RunStall_AF", A, &ControlAt<&TActualPage::ledRunStal_af>),
    L("RunStall_TF", T, &ControlAt<&TActualPage::ledRunStal_tf>),
    L("Unbal_AF", A, &ControlAt<&TActualPage::ledUnbal_af>),
    L("Unbal_TF", T, &ControlAt<&TActualPage::ledUnbal_tf>),
    L("SPhase_AF", A, &ControlAt<&TActualPage::ledSinglePhase_af>),
    L("SPhase_TF", T, &ControlAt<&TActualPage::ledSinglePhase_tf>),
    L("MinLoad_AF", A, &ControlAt<&TActualPage::ledML_af>),
    L("MinLoad_TF", T, &ControlAt<&TActualPage::ledML_tf>),
    L("LowFreq_AF", A, &ControlAt<&TActualPage::iLedLoFreq_af>),
    L("LowFreq_TF", T, &ControlAt<&TActualPage::iLedLoFreq_tf>),
    L("HighFreq_AF", A, &ControlAt<&TActualPage::iLedHiFreq_af>),
    L("HighFreq_TF", T, &ControlAt<&TActualPage::iLedHiFreq_tf>),
    L("PhaseRot_TF", T, &ControlAt<&TActualPage::ledPhaseRot_tf>),
    L("StartperHr_TF", T, &ControlAt<&TActualPage::iLedLimStartsPerHr_tf>),
    L("ShortCirc_AF", A, &ControlAt<&TActualPage::ledSCirc_af>),
    L("ShortCirc_TF", T, &ControlAt<&TActualPage::ledSCirc_tf>),
    L("OV_AF", A, &ControlAt<&TActualPage::ledOV_af>),
    L("OV_TF", T, &ControlAt<&TActualPage::ledOV_tf>),
    L("UV_AF", A, &ControlAt<&TActualPage::ledUV_af>),
    L("UV_TF", T, &ControlAt<&TActualPage::ledUV_tf>),
    L("VoltSym_AF", A, &ControlAt<&TActualPage::ledVSim_af>),
    L("VoltSym_TF", T, &ControlAt<&TActualPage::ledVSim_tf>),
    L("IsoLock_AF", A, &ControlAt<&TActualPage::ledIsoLockOut_af>),
    L("IsoLock_TF", T, &ControlAt<&TActualPage::ledIsoLockOut_tf>),
    L("EL_AF", A, &ControlAt<&TActualPage::ledEL_af>),
    L("EL_TF", T, &ControlAt<&TActualPage::ledEL_tf>),
    L("EF_AF", A, &ControlAt<&TActualPage::iLedEF_af>),
    L("EF_TF", T, &ControlAt<&TActualPage::iLedEF_tf>),
    L("FrozCont_AF", A, &ControlAt<&TActualPage::iLedFrozContact_af>),
    L("FrozCont_TF", T, &ControlAt<&TActualPage::iLedFrozContact_tf>),
    L("T1_AF", A, &ControlAt<&TActualPage::iLedRTD1_af>),
    L("T1_TF", T, &ControlAt<&TActualPage::iLedRTD1_tf>),
    L("T2_AF", A, &ControlAt<&TActualPage::iLedRTD2_af>),
    L("T2_TF", T, &ControlAt<&TActualPage::iLedRTD2_tf>),
    L("T3_AF", A, &ControlAt<&TActualPage::iLedRTD3_af>),
    L("T3_TF", T, &ControlAt<&TActualPage::iLedRTD3_tf>),
    L("T4_AF", A, &ControlAt<&TActualPage::iLedRTD4_af>),
    L("T4_TF", T, &ControlAt<&TActualPage::iLedRTD4_tf>),
    L("EStop_TF", T, &ControlAt<&TActualPage::iLedE_Stop_tf>),
    L("SysFail_TF", T, &ControlAt<&TActualPage::ledSystemFail_tf>),
    L("UnauthCur_TF", T, &ControlAt<&TActualPage::iLedUnAuthCrnt_tf>),
    L("Start_ExecFlt", T, &ControlAt<&TActualPage::iLedExec_tf>),
    L("Start_FeedbackFlt", T, &ControlAt<&TActualPage::iLedFeedBack_tf>),
    N("Frequency", Group::Frequency, &ControlAt<&TActualPage::mbFrequency>),
    N("RTD1", Group::Temperatures, &ControlAt<&TActualPage::mbRTD1_Lev>),
    N("RTD2", Group::Temperatures, &ControlAt<&TActualPage::mbRTD2_Lev>),
    N("RTD3", Group::Temperatures, &ControlAt<&TActualPage::mbRTD3_Lev>),
    N("RTD4", Group::Temperatures, &ControlAt<&TActualPage::mbRTD4_Lev>),
};
// clang-format on
static_assert(std::size(kChannels) == 120);

// Handed to the plot as RingSize in InitRecorder.
constexpr size_t kRingPoints = 3000;
// Times are day fractions taken from Now(), so a minute is 60 / 86400 of a day.
constexpr double kShownDays = 60.0 / 86400.0;  // one minute of the time axis

// Fourteen colours. The fifteenth shown trace wraps back to clRed through the modulo in
// ColourShownTraces.
constexpr TColor kTraceColours[] = {clRed,    clLime,   clBlue,  clYellow, clFuchsia,
                                    clAqua,   0x0080FF, clWhite, 0x80FF80, clSilver,
                                    0xFF8080, 0x8080FF, clOlive, clTeal};

// The traces on show take the colours in order, so no two of them share one while no more are
// shown than there are colours; a group shown or hidden colours them anew.
void ColourShownTraces(TiPlot& plot) {
  // Only visible traces advance the count, so hidden ones use up no colour. At start the ten shown
  // traces (0..8 and 115) take colours 0..9, and Frequency gets clSilver.
  size_t shown = 0;
  for (int i = 0; i < plot.ChannelCount(); ++i)
    if (TiPlot::Channel& ch = plot.GetChannel(i); ch.Visible)
      ch.Color = kTraceColours[shown++ % std::size(kTraceColours)];
}

// Returns 0 or 1 for a lamp or a grid cell, and the box's whole number otherwise. StrToInt's
// EConvertError leaves RecorderStep before AddDataArray, so that tick adds no point.
double Sample(TForm1& f, const Channel& c) {
  // Lamp is called with the form to reach the control on its page.
  if (c.Lamp) return c.Lamp(f).Active() ? 1 : 0;
  if (c.PlcColumn >= 0) {
    // Row 1 of the Logic page's grid. An empty cell reads as 0.
    const std::string cell = f.LogicPage().sgPLC_inputs.Cell(c.PlcColumn, 1);
    return !cell.empty() && cell[0] == '1' ? 1 : 0;
  }
  // The first line of the box; a text that is no number ends the tick (the page refresh's guard).
  const std::string& text = c.Box(f).Text();
  // When there is no line break, find_first_of gives npos and the whole text is kept. For example,
  // "415\r\nx" gives "415".
  const std::string first = text.substr(0, text.find_first_of("\r\n"));
  // An empty box reads as 0 without calling StrToInt.
  return first.empty() ? 0 : static_cast<double>(StrToInt(first));
}

}  // namespace

// Must run before RecorderStep, which sizes its value array from the plot's channel count.
void TForm1::InitRecorder() {
  RecorderPage().iPlot1.Title = "Actual Data Recorder";
  RecorderPage().iPlot1.XAxisTitle = "Time";
  RecorderPage().iPlot1.YAxisTitle = "Parameters";
  RecorderPage().iPlot1.XLabelFormat = "hh:nn:ss";
  RecorderPage().iPlot1.XSpan = kShownDays;
  RecorderPage().iPlot1.YAutoScale = true;
  RecorderPage().iPlot1.RingSize = kRingPoints;
  RecorderPage().iPlot1.SetColor(clBlack);
  // Channels are added in kChannels order to an empty plot, so plot channel i is kChannels[i].
  // RecorderStep relies on that when it uses i as the channel index.
  for (size_t i = 0; i < std::size(kChannels); ++i) {
    const int k = RecorderPage().iPlot1.AddChannel(kChannels[i].Title);
    // Groups without a check box start shown. Every boxed group starts hidden, whatever its box
    // holds, until the first sampled tick reads the boxes.
    const bool shown = kChannels[i].In == Group::Always || kChannels[i].In == Group::Frequency;
    RecorderPage().iPlot1.SetChannelVisible(k, shown, shown);
  }
  // Gives the initially shown traces their first colours.
  ColourShownTraces(RecorderPage().iPlot1);

  RecorderPage().iPlot1.SetBounds(4, 4, 840, 560);
  // The boxes stack 28 pixels apart in a column right of the plot, whose right edge is at 844.
  // After the 13 boxes, top is 8 + 13 * 28 = 372.
  int top = 8;
  for (const GroupBox& g : kGroupBoxes) {
    (RecorderPage().*g.Box).SetBounds(852, top, 190, 24);
    top += 28;
  }
  // The clear button sits 12 pixels below the last box, at 384.
  RecorderPage().bClearScrnSwitch.SetBounds(852, top + 12, 190, 30);
  // The click is forwarded to the page's own handler.
  RecorderPage().bClearScrnSwitch.OnClick = [this] { RecorderPage().bClearScrnSwitchClick(); };
}

// Called from the page refresh on every tick while the port is open, whatever page is shown. Each
// call re-reads the check boxes, so a change to a box takes effect at the next tick.
void TForm1::RecorderStep() {
  // The first connected tick of the run only arms the recorder.
  if (!RecorderArmed) {
    // Nothing here clears the flag again. Every later call samples.
    RecorderArmed = true;
    return;
  }
  // Sizing by the plot keeps values in step with its channels. Any slot no group fills stays 0.
  std::vector<double> values(static_cast<size_t>(RecorderPage().iPlot1.ChannelCount()), 0.0);
  // Groups are handled in kSampleOrder. Within each group, visibility is set from its box before
  // its channels are sampled.
  for (Group g : kSampleOrder) {
    for (const GroupBox& b : kGroupBoxes) {
      // Always and Frequency match no entry, so their visibility is left alone.
      if (b.Which != g) continue;
      const bool on = (RecorderPage().*b.Box).Checked();
      // Every channel of the group follows the box, including both latch channels, which share one
      // lamp.
      for (size_t i = 0; i < std::size(kChannels); ++i)
        if (kChannels[i].In == g)
          RecorderPage().iPlot1.SetChannelVisible(static_cast<int>(i), on, on);
    }
    // The bound on values.size() keeps writes inside the array should the plot hold fewer channels
    // than kChannels.
    for (size_t i = 0; i < std::size(kChannels) && i < values.size(); ++i)
      if (kChannels[i].In == g) values[i] = Sample(*this, kChannels[i]);
  }
  // Colours are reassigned on every tick, so showing or hiding a group shifts the colours of the
  // traces after it.
  ColourShownTraces(RecorderPage().iPlot1);
  // One point per channel, all stamped with the same time.
  RecorderPage().iPlot1.AddDataArray(Now(), values);
}

// Wired to the clear button by InitRecorder.
void TRecorderPage::bClearScrnSwitchClick() { iPlot1.ClearAllData(); }
