// The actual status record ("*a", 60 characters): nineteen bytes of alarm, trip and function
// status flags and two counters. Every flag drives a lamp (some also copies of it on other pages),
// the PLC input bits fill three grids, and the in-service flag and the insulation resistance decide
// how the insulation display looks.
#include <cstdint>
#include <iterator>

#include "main/LiveRecords.h"
#include "pages/ControlOf.h"
#include "model/LiveData.h"
#include "wire/Numeric.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/LogicPage.h"
#include "pages/StarterPage.h"
#include "pages/TestPage.h"

using namespace wire;

namespace {

// A lamp of the main window: a plain lamp or a switch lamp of the Test page.
struct LampRef {
  // At most one of the two accessors is set: L fills only Led and S fills only Switch.
  FieldOf<TiLedRectangle> Led = nullptr;
  FieldOf<TiSwitchLed> Switch = nullptr;
  // Prefers the plain lamp, then the switch lamp, which comes back as a TiLedRectangle pointer so
  // callers handle both kinds alike. It yields null when neither accessor is set, and that is how
  // an unused copy slot is skipped.
  TiLedRectangle* Get(TForm1& f) const { return Led ? &Led(f) : Switch ? &Switch(f) : nullptr; }
};
// Builds a LampRef from a plain lamp's accessor.
constexpr LampRef L(FieldOf<TiLedRectangle> p) { return {p, nullptr}; }
// Builds a LampRef from a Test page switch lamp's accessor.
constexpr LampRef S(FieldOf<TiSwitchLed> p) { return {nullptr, p}; }

// A flag bit, the lamp it lights and the lamps on other pages that show the same flag.
struct StatusLamp {
  // The status byte of the relay model that holds the flag; it is read as f.Relay.*(Byte).
  uint8_t model::LiveStatus::*Byte;
  // LED_Cntrl lights the lamp only when every bit of the mask is set in the byte. Each row here
  // uses a single bit.
  uint8_t Mask;
  // Must always be set, because ShowLamps uses the lamp it returns without a null check.
  LampRef Lamp;
  // Left empty when the flag has no copy; an empty LampRef yields null and is skipped.
  LampRef Copy1 = {};
  LampRef Copy2 = {};
};

using F = model::RelayState;
// Bits without a row drive nothing.
// clang-format off
constexpr StatusLamp kStatusLamps[] = {
    {&F::ActAlarmF_A, 0x01, L(&ControlAt<&TActualPage::ledInService>)},
    {&F::ActAlarmF_A, 0x02, L(&ControlAt<&TActualPage::ledEL_af>)},
    {&F::ActAlarmF_A, 0x04, L(&ControlAt<&TActualPage::ledOC_af>)},
    {&F::ActAlarmF_A, 0x08, L(&ControlAt<&TActualPage::ledRunStal_af>)},
    {&F::ActAlarmF_A, 0x10, L(&ControlAt<&TActualPage::ledUnbal_af>)},
    {&F::ActAlarmF_A, 0x20, L(&ControlAt<&TActualPage::ledSinglePhase_af>)},
    {&F::ActAlarmF_A, 0x40, L(&ControlAt<&TActualPage::ledML_af>)},
    {&F::ActAlarmF_A, 0x80, L(&ControlAt<&TActualPage::ledSCirc_af>)},
    {&F::ActAlarmF_B, 0x01, L(&ControlAt<&TActualPage::ledVoltPresent>), L(&ControlAt<&TTestPage::iLedVoltStatus>)},
    {&F::ActAlarmF_B, 0x02, L(&ControlAt<&TActualPage::ledOV_af>)},
    {&F::ActAlarmF_B, 0x04, L(&ControlAt<&TActualPage::ledUV_af>)},
    {&F::ActAlarmF_B, 0x08, L(&ControlAt<&TActualPage::ledVSim_af>)},
    {&F::ActAlarmF_B, 0x10, L(&ControlAt<&TActualPage::ledIsoLockOut_af>)},
    {&F::ActAlarmF_B, 0x20, L(&ControlAt<&TActualPage::iLedLoFreq_af>)},
    {&F::ActAlarmF_B, 0x40, L(&ControlAt<&TActualPage::iLedHiFreq_af>)},
    {&F::ActAlarmF_B, 0x80, L(&ControlAt<&TActualPage::iLedEF_af>)},
    {&F::ActAlarmF_C, 0x01, L(&ControlAt<&TActualPage::ledVectorStall_af>)},
    {&F::ActAlarmF_C, 0x02, L(&ControlAt<&TActualPage::iLedFrozContact_af>)},
    {&F::ActAlarmF_C, 0x04, L(&ControlAt<&TActualPage::iLedRTD1_af>)},
    {&F::ActAlarmF_C, 0x08, L(&ControlAt<&TActualPage::iLedRTD2_af>)},
    {&F::ActAlarmF_C, 0x10, L(&ControlAt<&TActualPage::iLedRTD3_af>)},
    {&F::ActAlarmF_C, 0x20, L(&ControlAt<&TActualPage::iLedRTD4_af>)},
    {&F::ActTripF_A, 0x01, L(&ControlAt<&TActualPage::ledOC_tf>)},
    {&F::ActTripF_A, 0x02, L(&ControlAt<&TActualPage::ledRunStal_tf>)},
    {&F::ActTripF_A, 0x04, L(&ControlAt<&TActualPage::ledUnbal_tf>)},
    {&F::ActTripF_A, 0x08, L(&ControlAt<&TActualPage::ledSinglePhase_tf>)},
    {&F::ActTripF_A, 0x10, L(&ControlAt<&TActualPage::ledML_tf>)},
    {&F::ActTripF_A, 0x20, L(&ControlAt<&TActualPage::ledSCirc_tf>)},
    {&F::ActTripF_A, 0x40, L(&ControlAt<&TActualPage::ledPhaseRot_tf>)},
    {&F::ActTripF_A, 0x80, L(&ControlAt<&TActualPage::ledEL_tf>)},
    {&F::ActTripF_B, 0x01, L(&ControlAt<&TActualPage::ledOV_tf>)},
    {&F::ActTripF_B, 0x02, L(&ControlAt<&TActualPage::ledUV_tf>)},
    {&F::ActTripF_B, 0x04, L(&ControlAt<&TActualPage::ledVSim_tf>)},
    {&F::ActTripF_B, 0x08, L(&ControlAt<&TActualPage::ledIsoLockOut_tf>)},
    {&F::ActTripF_B, 0x10, L(&ControlAt<&TActualPage::iLedLoFreq_tf>)},
    {&F::ActTripF_B, 0x20, L(&ControlAt<&TActualPage::iLedHiFreq_tf>)},
    {&F::ActTripF_B, 0x40, L(&ControlAt<&TActualPage::iLedEF_tf>)},
    {&F::ActTripF_B, 0x80, L(&ControlAt<&TActualPage::iLedLimStartsPerHr_tf>)},
    {&F::ActTripF_C, 0x01, L(&ControlAt<&TActualPage::ledSystemFail_tf>)},
    {&F::ActTripF_C, 0x02, L(&ControlAt<&TActualPage::ledVectorialStall_tf>)},
    {&F::ActTripF_C, 0x04, L(&ControlAt<&TActualPage::iLedFrozContact_tf>)},
    {&F::ActTripF_C, 0x08, L(&ControlAt<&TActualPage::iLedExec_tf>), L(&ControlAt<&TStarterPage::iLedExecFault>)},
    {&F::ActTripF_C, 0x10, L(&ControlAt<&TActualPage::iLedFeedBack_tf>), L(&ControlAt<&TStarterPage::iLedFeedbackFault>)},
    {&F::ActTripF_C, 0x20, L(&ControlAt<&TActualPage::iLedUnAuthCrnt_tf>), L(&ControlAt<&TStarterPage::iLedUnAuthCrntFault>)},
    {&F::ActTripF_C, 0x40, L(&ControlAt<&TActualPage::iLedE_Stop_tf>), L(&ControlAt<&TLogicPage::iLedE_StopTrip>)},
    {&F::ActTripF_D, 0x01, L(&ControlAt<&TActualPage::iLedRTD1_tf>)},
    {&F::ActTripF_D, 0x02, L(&ControlAt<&TActualPage::iLedRTD2_tf>)},
    {&F::ActTripF_D, 0x04, L(&ControlAt<&TActualPage::iLedRTD3_tf>)},
    {&F::ActTripF_D, 0x08, L(&ControlAt<&TActualPage::iLedRTD4_tf>)},
    {&F::ActFuncStatF_A, 0x01, L(&ControlAt<&TLogicPage::iLedLF1_Output>)},
    {&F::ActFuncStatF_A, 0x02, L(&ControlAt<&TLogicPage::iLedLF2_Output>)},
    {&F::ActFuncStatF_A, 0x04, L(&ControlAt<&TLogicPage::iLedLF3_Output>)},
    {&F::ActFuncStatF_A, 0x08, L(&ControlAt<&TLogicPage::iLedLF4_Output>)},
    {&F::ActFuncStatF_A, 0x10, L(&ControlAt<&TLogicPage::iLedLF5_Output>)},
    {&F::ActFuncStatF_A, 0x20, L(&ControlAt<&TLogicPage::iLedLF6_Output>)},
    {&F::ActFuncStatF_A, 0x40, L(&ControlAt<&TTestPage::iLedSimIndication>)},
    {&F::ActFuncStatF_A, 0x80, L(&ControlAt<&TLogicPage::iLedCntrB_Output>)},
    {&F::ActFuncStatF_B, 0x01, L(&ControlAt<&TLogicPage::iLedTmrA_Output>)},
    {&F::ActFuncStatF_B, 0x02, L(&ControlAt<&TLogicPage::iLedTmrB_Output>)},
    {&F::ActFuncStatF_B, 0x04, L(&ControlAt<&TLogicPage::iLedRTC_Output>)},
    {&F::ActFuncStatF_B, 0x08, L(&ControlAt<&TActualPage::iLedRel_1>), L(&ControlAt<&TLogicPage::iLedRelay1>), L(&ControlAt<&TTestPage::iLedRL1>)},
    {&F::ActFuncStatF_B, 0x10, L(&ControlAt<&TActualPage::iLedRel_2>), L(&ControlAt<&TLogicPage::iLedRelay2>), L(&ControlAt<&TTestPage::iLedRL2>)},
    {&F::ActFuncStatF_B, 0x20, L(&ControlAt<&TActualPage::iLedRel_3>), L(&ControlAt<&TLogicPage::iLedRelay3>), L(&ControlAt<&TTestPage::ILedRL3>)},
    {&F::ActFuncStatF_B, 0x40, L(&ControlAt<&TActualPage::iLedRel_4>), L(&ControlAt<&TLogicPage::iLedRelay4>), L(&ControlAt<&TTestPage::iLedRL4>)},
    {&F::ActFuncStatF_B, 0x80, L(&ControlAt<&TLogicPage::iLedCntrA_Output>)},
    {&F::ActFuncStatF_C, 0x01, L(&ControlAt<&TActualPage::iLedDF_Inp1>), S(&ControlAt<&TTestPage::islFieldInput1>), L(&ControlAt<&TLogicPage::iLedInp1>)},
    {&F::ActFuncStatF_C, 0x02, L(&ControlAt<&TActualPage::iLedDF_Inp2>), S(&ControlAt<&TTestPage::islFieldInput2>), L(&ControlAt<&TLogicPage::iLedInp2>)},
    {&F::ActFuncStatF_C, 0x04, L(&ControlAt<&TActualPage::iLedDF_Inp3>), S(&ControlAt<&TTestPage::islFieldInput3>), L(&ControlAt<&TLogicPage::iLedInp3>)},
    {&F::ActFuncStatF_C, 0x08, L(&ControlAt<&TActualPage::iLedDF_Inp4>), S(&ControlAt<&TTestPage::islFieldInput4>), L(&ControlAt<&TLogicPage::iLedInp4>)},
    {&F::ActFuncStatF_C, 0x10, L(&ControlAt<&TActualPage::iLedDF_Inp5>), S(&ControlAt<&TTestPage::islFieldInput5>), L(&ControlAt<&TLogicPage::iLedInp5>)},
    {&F::ActFuncStatF_C, 0x20, L(&ControlAt<&TActualPage::iLedDF_Inp6>), S(&ControlAt<&TTestPage::islFieldInput6>), L(&ControlAt<&TLogicPage::iLedInp6>)},
    {&F::ActFuncStatF_C, 0x40, L(&ControlAt<&TActualPage::iLedDF_Inp7>), S(&ControlAt<&TTestPage::islFieldInput7>), L(&ControlAt<&TLogicPage::iLedInp7>)},
    {&F::ActFuncStatF_D, 0x01, L(&ControlAt<&TStarterPage::iLedStarterOP_1>)},
    {&F::ActFuncStatF_D, 0x02, L(&ControlAt<&TStarterPage::iLedStarterOP_2>)},
    {&F::ActFuncStatF_D, 0x04, L(&ControlAt<&TStarterPage::iLedStarterOP_3>)},
    {&F::ActFuncStatF_D, 0x08, L(&ControlAt<&TStarterPage::iLedStarterOP_4>)},
    {&F::ActFuncStatF_D, 0x10, L(&ControlAt<&TStarterPage::iLedStarterOP_5>)},
    {&F::ActFuncStatF_G, 0x01, L(&ControlAt<&TLogicPage::iLedTmrA_Output_ms>)},
    {&F::ActFuncStatF_G, 0x02, L(&ControlAt<&TLogicPage::iLedTmrB_Output_ms>)},
    {&F::ActFuncStatF_G, 0x04, L(&ControlAt<&TLogicPage::iLedFlasher>)},
    {&F::ActFuncStatF_G, 0x08, L(&ControlAt<&TLogicPage::iLedLatch>)},
    {&F::ActFuncStatF_G, 0x10, L(&ControlAt<&TLogicPage::iLedExtRel_5>), L(&ControlAt<&TActualPage::iLedExtRL_5>)},
    {&F::ActFuncStatF_G, 0x20, L(&ControlAt<&TLogicPage::iLedExtRel_6>), L(&ControlAt<&TActualPage::iLedExtRL_6>)},
    {&F::ActFuncStatF_G, 0x40, L(&ControlAt<&TLogicPage::iLedExtRel_7>), L(&ControlAt<&TActualPage::iLedExtRL_7>)},
    {&F::ActFuncStatF_G, 0x80, L(&ControlAt<&TLogicPage::iLedExtRel_8>), L(&ControlAt<&TActualPage::iLedExtRL_8>)},
    {&F::ActFuncStatF_H, 0x01, L(&ControlAt<&TStarterPage::iLedStarterOP_6>)},
    {&F::ActFuncStatF_H, 0x02, L(&ControlAt<&TStarterPage::iLedStarterOP_7>)},
    {&F::ActFuncStatF_H, 0x04, L(&ControlAt<&TStarterPage::iLedStarterOP_8>)},
    {&F::ActFuncStatF_H, 0x08, L(&ControlAt<&TStarterPage::iLedStarterOP_9>)},
    {&F::ActFuncStatF_H, 0x20, L(&ControlAt<&TLogicPage::iLedStatusReporter>)},
    {&F::ActFuncStatF_H, 0x40, L(&ControlAt<&TLogicPage::iLedPulseGen>)},
    {&F::ActFuncStatF_H, 0x80, L(&ControlAt<&TLogicPage::iLedTC_WarnLevel>)},
    {&F::ActFuncStatF_I, 0x01, L(&ControlAt<&TLogicPage::iLedRTD1_WarnHi>)},
    {&F::ActFuncStatF_I, 0x02, L(&ControlAt<&TLogicPage::iLedRTD1_WarnLo>)},
    {&F::ActFuncStatF_I, 0x04, L(&ControlAt<&TLogicPage::iLedRTD2_WarnHi>)},
    {&F::ActFuncStatF_I, 0x08, L(&ControlAt<&TLogicPage::iLedRTD2_WarnLo>)},
    {&F::ActFuncStatF_I, 0x10, L(&ControlAt<&TLogicPage::iLedRTD3_WarnHi>)},
    {&F::ActFuncStatF_I, 0x20, L(&ControlAt<&TLogicPage::iLedRTD3_WarnLo>)},
    {&F::ActFuncStatF_I, 0x40, L(&ControlAt<&TLogicPage::iLedRTD4_WarnHi>)},
    {&F::ActFuncStatF_I, 0x80, L(&ControlAt<&TLogicPage::iLedRTD4_WarnLo>)},
    {&F::ActFuncStatF_J, 0x01, L(&ControlAt<&TActualPage::iLedDF_Inp8>), S(&ControlAt<&TTestPage::islFieldInput8>), L(&ControlAt<&TLogicPage::iLedInp8>)},
    {&F::ActFuncStatF_J, 0x02, L(&ControlAt<&TActualPage::iLedDF_Inp9>), S(&ControlAt<&TTestPage::islFieldInput9>), L(&ControlAt<&TLogicPage::iLedInp9>)},
    {&F::ActFuncStatF_J, 0x04, L(&ControlAt<&TActualPage::iLedDF_Inp10>), S(&ControlAt<&TTestPage::islFieldInput10>), L(&ControlAt<&TLogicPage::iLedInp10>)},
    {&F::ActFuncStatF_J, 0x08, L(&ControlAt<&TActualPage::iLedDF_Inp11>), S(&ControlAt<&TTestPage::islFieldInput11>), L(&ControlAt<&TLogicPage::iLedInp11>)},
    {&F::ActFuncStatF_J, 0x10, L(&ControlAt<&TActualPage::iLedDF_Inp12>), S(&ControlAt<&TTestPage::islFieldInput12>), L(&ControlAt<&TLogicPage::iLedInp12>)},
    {&F::ActFuncStatF_J, 0x20, L(&ControlAt<&TActualPage::iLedDF_Inp13>), S(&ControlAt<&TTestPage::islFieldInput13>), L(&ControlAt<&TLogicPage::iLedInp13>)},
    {&F::ActFuncStatF_J, 0x40, L(&ControlAt<&TActualPage::iLedDF_Inp14>), S(&ControlAt<&TTestPage::islFieldInput14>), L(&ControlAt<&TLogicPage::iLedInp14>)},
    {&F::ActFuncStatF_J, 0x80, L(&ControlAt<&TActualPage::iLedDF_Inp15>), S(&ControlAt<&TTestPage::islFieldInput15>), L(&ControlAt<&TLogicPage::iLedInp15>)},
};
// clang-format on

// Lights or darkens the lamps of rows [from, to). Setting a lamp runs nothing (a switch lamp's
// click handler is the user's, not the relay's), so each copy simply follows its own lamp.
void ShowLamps(TForm1& f, size_t from, size_t to) {
  // The second bound clamps a `to` past the table's end, so a range ending at
  // std::size(kStatusLamps) or beyond stops at the last row.
  for (size_t i = from; i < to && i < std::size(kStatusLamps); ++i) {
    const StatusLamp& row = kStatusLamps[i];
    TiLedRectangle* lamp = row.Lamp.Get(f);
    // For example, a byte of 0x0B with mask 0x08 gives (0x0B & 0x08) == 0x08, so the lamp lights;
    // the same byte with mask 0x04 darkens it.
    lamp->SetActive(f.LED_Cntrl(f.Relay.*(row.Byte), row.Mask));
    // The copies take the main lamp's state after it has been set, so they can never disagree with
    // it.
    for (const LampRef& copy : {row.Copy1, row.Copy2})
      if (TiLedRectangle* c = copy.Get(f)) c->SetActive(lamp->Active());
  }
}

// The first row of a byte's bit (or the end of the table).
constexpr size_t RowOf(uint8_t model::LiveStatus::*byte, uint8_t mask) {
  // A linear scan evaluated at compile time where its result initialises a constexpr; the first
  // matching row wins if a bit appears twice.
  for (size_t i = 0; i < std::size(kStatusLamps); ++i)
    if (kStatusLamps[i].Byte == byte && kStatusLamps[i].Mask == mask) return i;
  // When the bit has no row, the table's size is returned, so any ShowLamps range that starts
  // there draws nothing.
  return std::size(kStatusLamps);
}

// The PLC input bits: a byte, the Actual page grid that shows it as a column, and the column of
// the Control Logic page's row that shows its bit 0 (higher bits go leftwards).
struct PlcByte {
  // The status byte that holds eight PLC input bits.
  uint8_t model::LiveStatus::*Byte;
  // The Actual page grid whose second column shows this byte, bit k in row k.
  FieldOf<TStringGrid> Column;
  // The Control Logic grid column for bit 0; bit k goes to column InputsColBit0 - k.
  int InputsColBit0;
};
// Byte E fills Control Logic columns 15 down to 8 and byte F fills columns 7 down to 0. For
// example, E's bit 7 lands in column 8 and F's bit 0 in column 7, so the sixteen inputs read with
// the highest bit on the left.
constexpr PlcByte kPlcBytes[] = {
    {&F::ActFuncStatF_E, &ControlAt<&TActualPage::sgPLC_lsb>, 15},
    {&F::ActFuncStatF_F, &ControlAt<&TActualPage::sgPLC_msb>, 7},
};

// Fills the Actual and Control Logic PLC grids from the two PLC status bytes.
void ShowPlcInputs(TForm1& f) {
  // Both grids avoid their fixed parts: column 0 of the Actual grids and row 0 of the Control
  // Logic grid hold the captions.
  for (const PlcByte& p : kPlcBytes) {
    // The byte is read once, so both grids show the same value.
    const uint8_t v = f.Relay.*(p.Byte);
    // For example, v = 0x05 writes "1" in rows 0 and 2 and "0" in the other six rows.
    for (int k = 0; k < 8; ++k)
      p.Column(f).SetCell(1, k, f.BinConv(v, static_cast<uint8_t>(1 << k)));
    // Row 1 of the Control Logic grid; row 0 is its caption row.
    for (int k = 0; k < 8; ++k)
      f.LogicPage().sgPLC_inputs.SetCell(p.InputsColBit0 - k, 1,
                                         f.BinConv(v, static_cast<uint8_t>(1 << k)));
  }
}

// Shows the insulation resistance box and its two labels only when the in-service flag is clear,
// and colours the box by the measured value.
void ShowInsulationDisplay(TForm1& f) {
  // The insulation is only measured while the motor stands.
  const bool inService = f.Relay.ActAlarmF_A & 0x01;
  // The value box and both labels are hidden or shown together.
  for (TControl* c : {static_cast<TControl*>(&f.ActualPage().mbIsolationResistance),
                      static_cast<TControl*>(&f.ActualPage().Label188),
                      static_cast<TControl*>(&f.ActualPage().Label170)})
    c->SetVisible(!inService);
  // The colour is set even while the box is hidden, so it is already right when the box reappears.
  const double r = f.Relay.ActIsolation;
  // 20 or below is red, above 20 and below 50 is yellow, and 50 or more is lime; for example, 35
  // gives yellow and 50 gives lime.
  f.ActualPage().mbIsolationResistance.SetColor(r <= 20 ? clRed : r < 50 ? clYellow : clLime);
}

// Reads the lamps rather than the model bytes, so ShowLamps must already have set the over- and
// undervoltage alarm rows.
void ColourHighestVoltage(TForm1& f) {
  // Either voltage alarm turns the box yellow. Otherwise a box reading exactly "0" keeps the plain
  // window colour, and any other text turns lime.
  if (f.ActualPage().ledOV_af.Active() || f.ActualPage().ledUV_af.Active())
    f.ActualPage().mbVmaxLevel.SetColor(clYellow);
  else
    f.ActualPage().mbVmaxLevel.SetColor(f.ActualPage().mbVmaxLevel.Text() == "0" ? clWindow
                                                                                 : clLime);
}

}  // namespace

// The link has already decoded the record into f.Relay, so this only reads the model and the lamps
// it sets.
void ShowActualStatus(TForm1& f, const std::string& b) {
  // Any text that is not a status answer returns before anything changes, and the stale mark stays
  // as it was.
  if (!model::LiveStatusAnswer(b)) return;
  // MarkLiveDisplays acts only when the displays are marked stale. The first good status answer
  // after a lost link clears the mark, and later answers cost nothing.
  f.MarkLiveDisplays(true);

  // The link has decoded the record's bytes into the model.
  f.LogicPage().mbActCntA.SetText(DecStr(f.Relay.ActCounterACount));
  f.LogicPage().mbActCntB.SetText(DecStr(f.Relay.ActCounterBCount));
  ShowInsulationDisplay(f);

  // Lamps in table order; the voltage box's colour needs the over- and undervoltage alarms, the
  // PLC grids come where their bytes stand in the record.
  constexpr size_t kAfterVoltageAlarms = RowOf(&F::ActAlarmF_B, 0x08);
  // The first function G row. The PLC bytes E and F lie between D and G in the record, so the PLC
  // grids are drawn at that point.
  constexpr size_t kFunctionG = RowOf(&F::ActFuncStatF_G, 0x01);
  // Rows 0 to 10 include ledOV_af and ledUV_af, which ColourHighestVoltage reads next.
  ShowLamps(f, 0, kAfterVoltageAlarms);
  ColourHighestVoltage(f);
  // Picks up at row 11 without gaps or repeats, so every row is drawn exactly once across the
  // three calls.
  ShowLamps(f, kAfterVoltageAlarms, kFunctionG);
  ShowPlcInputs(f);
  // The end is std::size, so rows appended after function G are drawn without changing this call.
  ShowLamps(f, kFunctionG, std::size(kStatusLamps));
}
