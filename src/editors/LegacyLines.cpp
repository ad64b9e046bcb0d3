/*
 * Ties each of the 153 lines of the older settings file form to what it sets: an editor on the
 * settings, logic, starter or statistics page, or one of the four control bytes. It also gives two
 * per-line helpers. The entries' order is the file's line order, so entry 5 is the voltage
 * selection and entries 16 to 19 are control bytes A to D. Inserting, removing or moving an entry
 * shifts every later line onto the wrong value, and the static_assert after the table catches only
 * a changed count, not two swapped entries. FreeText sorts out the lines whose text need not be a
 * number, and Changed replays an editor's change event after a value has been set into it.
 */
#include "editors/LegacyLines.h"

#include <stdexcept>

#include "editors/LogicEditors.h"
#include "pages/MainFrame.h"
#include "pages/ControlOf.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"

namespace editors::legacy {
namespace {

// Builds an editor line with Byte set to -1, so an editor line can be told from a control byte
// line by either field.
constexpr LegacyLine L(const char* name, ControlOf control) { return {name, control, -1}; }
// Builds a control byte line; its null Control is what FreeText tests first, and byte is the index
// 0..3 of bytes A to D, matching the order of the four Byte entries in the table.
constexpr LegacyLine Byte(const char* name, int byte) { return {name, nullptr, byte}; }

// clang-format off
const LegacyLine kLines[] = {
    L("MLC", Field<&TSettingsPage::seMLC>),
    L("Thermal curve", Field<&TSettingsPage::seThrmlCurveSel>),
    L("MLC (2nd)", Field<&TSettingsPage::seMLC_sec>),
    L("Thermal curve (2nd)", Field<&TSettingsPage::seThrmlCurveSel_sec>),
    L("Reset threshold", Field<&TSettingsPage::ebTC_ResetThreshold>),
    L("Voltage selection", Field<&TSettingsPage::cbVSelector>),
    L("V low limit", Field<&TSettingsPage::seV_LimLo>),
    L("V high limit", Field<&TSettingsPage::seV_LimHi>),
    L("V symmetry", Field<&TSettingsPage::seV_SymTripLev>),
    L("Unbal trip lev", Field<&TSettingsPage::seUnbalTripLev>),
    L("Unbal trip delay", Field<&TSettingsPage::seUnbalTripDelay>),
    L("ML Trip delay", Field<&TSettingsPage::seML_TripDelay>),
    L("ML Su trip delay", Field<&TSettingsPage::seML_SuTripDelay>),
    L("ML restart delay", Field<&TSettingsPage::cbML_TimeSelector>),
    L("ML current trip lev", Field<&TSettingsPage::seML_CurrentTripLev>),
    L("ML pwr fact trip lev", Field<&TSettingsPage::seML_PwrFacTripLev>),
    Byte("Control byte A", 0),
    Byte("Control byte B", 1),
    Byte("Control byte C", 2),
    Byte("Control byte D", 3),
    L("EL selection", Field<&TSettingsPage::cbEL_Selector>),
    L("EL trip lev", Field<&TSettingsPage::ebEL_TripLev>),
    L("EL trip delay", Field<&TSettingsPage::seEL_TripDelay>),
    L("Starts/hr limit", Field<&TSettingsPage::seStartsPerHrLim>),
    L("Consec starts limit", Field<&TSettingsPage::seConsecStartsLim>),
    L("RS trip lev", Field<&TSettingsPage::seRunStallTripLev>),
    L("RS holdoff delay", Field<&TSettingsPage::ebRS_HoldOffDelay>),
    L("DF input delay 1", Field<&TSettingsPage::seDF_DelTime_1>),
    L("DF input delay 2", Field<&TSettingsPage::seDF_DelTime_2>),
    L("DF input delay 3", Field<&TSettingsPage::seDF_DelTime_3>),
    L("DF input delay 4", Field<&TSettingsPage::seDF_DelTime_4>),
    L("DF input delay 5", Field<&TSettingsPage::seDF_DelTime_5>),
    L("DF input delay 6", Field<&TSettingsPage::seDF_DelTime_6>),
    L("DF input delay 7", Field<&TSettingsPage::seDF_DelTime_7>),
    L("RS delay", Field<&TSettingsPage::seSR_DelayTime>),
    L("Starter type", Field<&TSettingsPage::cbStarterType>),
    L("LF1 table", Field<&TLogicPage::ebLF1_Table>),
    L("LF1_Input A", Field<&TLogicPage::cbLF1_InputA>),
    L("LF1_Input B", Field<&TLogicPage::cbLF1_InputB>),
    L("LF1_Input C", Field<&TLogicPage::cbLF1_InputC>),
    L("LF2 table", Field<&TLogicPage::ebLF2_Table>),
    L("LF2_Input A", Field<&TLogicPage::cbLF2_InputA>),
    L("LF2_Input B", Field<&TLogicPage::cbLF2_InputB>),
    L("LF2_Input C", Field<&TLogicPage::cbLF2_InputC>),
    L("LF3 table", Field<&TLogicPage::ebLF3_Table>),
    L("LF3_Input A", Field<&TLogicPage::cbLF3_InputA>),
    L("LF3_Input B", Field<&TLogicPage::cbLF3_InputB>),
    L("LF3_Input C", Field<&TLogicPage::cbLF3_InputC>),
    L("LF4 table", Field<&TLogicPage::ebLF4_Table>),
    L("LF4_Input A", Field<&TLogicPage::cbLF4_InputA>),
    L("LF4_Input B", Field<&TLogicPage::cbLF4_InputB>),
    L("LF4_Input C", Field<&TLogicPage::cbLF4_InputC>),
    L("LF5 table", Field<&TLogicPage::ebLF5_Table>),
    L("LF5_Input A", Field<&TLogicPage::cbLF5_InputA>),
    L("LF5_Input B", Field<&TLogicPage::cbLF5_InputB>),
    L("LF5_Input C", Field<&TLogicPage::cbLF5_InputC>),
    L("LF6 table", Field<&TLogicPage::ebLF6_Table>),
    L("LF6_Input A", Field<&TLogicPage::cbLF6_InputA>),
    L("LF6_Input B", Field<&TLogicPage::cbLF6_InputB>),
    L("LF6_Input C", Field<&TLogicPage::cbLF6_InputC>),
    L("Tmr A time", Field<&TLogicPage::seTmrA_TimeLim>),
    L("Tmr A start", Field<&TLogicPage::cbTmrA_Start>),
    L("Tmr A reset", Field<&TLogicPage::cbTmrA_Reset>),
    L("Tmr B time", Field<&TLogicPage::seTmrB_TimeLim>),
    L("Tmr B start", Field<&TLogicPage::cbTmrB_Start>),
    L("Tmr B reset", Field<&TLogicPage::cbTmrB_Reset>),
    L("RTC start hr", Field<&TLogicPage::seRTC_StartHr>),
    L("RTC start min", Field<&TLogicPage::seRTC_StartMin>),
    L("RTC stop hr", Field<&TLogicPage::seRTC_StopHr>),
    L("RTC stop min", Field<&TLogicPage::seRTC_StopMin>),
    L("Relay 1 input", Field<&TLogicPage::cbRelay_1_Input>),
    L("Relay 2 input", Field<&TLogicPage::cbRelay_2_Input>),
    L("Relay 3 input", Field<&TLogicPage::cbRelay_3_Input>),
    L("Relay 4 input", Field<&TLogicPage::cbRelay_4_Input>),
    L("Ext Relay 5 input", Field<&TLogicPage::cbExtRelay_5_Input>),
    L("Ext Relay 6 input", Field<&TLogicPage::cbExtRelay_6_Input>),
    L("Ext Relay 7 input", Field<&TLogicPage::cbExtRelay_7_Input>),
    L("Ext Relay 8 input", Field<&TLogicPage::cbExtRelay_8_Input>),
    L("Cntr A cnt limit", Field<&TLogicPage::seCntrA_CntLimit>),
    L("Cntr A Input Up", Field<&TLogicPage::cbCntrA_InputUp>),
    L("Cntr A Input Dn", Field<&TLogicPage::cbCntrA_InputDn>),
    L("Cntr A Reset", Field<&TLogicPage::cbCntrA_Reset>),
    L("Cntr B cnt limit", Field<&TLogicPage::seCntrB_CntLimit>),
    L("Cntr B Input Up", Field<&TLogicPage::cbCntrB_InputUp>),
    L("Cntr B Input Dn", Field<&TLogicPage::cbCntrB_InputDn>),
    L("Cntr B Reset", Field<&TLogicPage::cbCntrB_Reset>),
    L("PG input", Field<&TLogicPage::cbPulseGen_Input>),
    L("PG Period", Field<&TLogicPage::sePG_Period>),
    L("PG Duty cycle", Field<&TLogicPage::sePG_DutyCycle>),
    L("Latch Set input", Field<&TLogicPage::cbLatch_SetInput>),
    L("Latch Reset input", Field<&TLogicPage::cbLatch_ResetInput>),
    L("Ext reset", Field<&TLogicPage::cbExtReset>),
    L("TC warn lev", Field<&TLogicPage::seTC_WarnLevel>),
    L("Starter Control lsb", Field<&TStarterPage::cbControlSelectorLsb>),
    L("Starter Control msb", Field<&TStarterPage::cbControlSelectorMsb>),
    L("Loc start >>", Field<&TStarterPage::cbLocStart_Ff>),
    L("Loc start >", Field<&TStarterPage::cbLocStart_Fs>),
    L("Loc start <<", Field<&TStarterPage::cbLocStart_Rf>),
    L("Loc start <", Field<&TStarterPage::cbLocStart_Rs>),
    L("Loc Interlock", Field<&TStarterPage::cbLocInterlock>),
    L("Loc Stop", Field<&TStarterPage::cbLocStop>),
    L("Rem start >>", Field<&TStarterPage::cbRemStart_Ff>),
    L("Rem start >", Field<&TStarterPage::cbRemStart_Fs>),
    L("Rem start <<", Field<&TStarterPage::cbRemStart_Rf>),
    L("Rem start <", Field<&TStarterPage::cbRemStart_Rs>),
    L("Rem Interlock", Field<&TStarterPage::cbRemInterlock>),
    L("Rem Stop", Field<&TStarterPage::cbRemStop>),
    L("Auto start >>", Field<&TStarterPage::cbAutoStart_Ff>),
    L("Auto start >", Field<&TStarterPage::cbAutoStart_Fs>),
    L("Auto start <<", Field<&TStarterPage::cbAutoStart_Rf>),
    L("Auto start <", Field<&TStarterPage::cbAutoStart_Rs>),
    L("Auto Interlock", Field<&TStarterPage::cbAutoInterlock>),
    L("Auto Stop", Field<&TStarterPage::cbAutoStop>),
    L("Pre warn time", Field<&TStarterPage::sePreWarnTime>),
    L("Start exec time", Field<&TStarterPage::seExecTime>),
    L("Feedback time", Field<&TStarterPage::seFeedbackTime>),
    L("Back spin time", Field<&TStarterPage::seBackSpinTime>),
    L("DC break time", Field<&TStarterPage::seDC_BreakTime>),
    L("Restart time", Field<&TStarterPage::seRestartTime>),
    L("Star max time", Field<&TStarterPage::seStarMaxTime>),
    L("Transition time", Field<&TStarterPage::seTransitionTime>),
    L("Unautherised I time", Field<&TStarterPage::seFrozenContactTime>),
    L("Feedback signal (sg)", Field<&TStarterPage::cbFeedback>),
    L("RTD1 hi trip lev", Field<&TSettingsPage::seRTD1Hi_TripLev>),
    L("RTD1 lo trip lev", Field<&TSettingsPage::seRTD1Lo_TripLev>),
    L("RTD2 hi trip lev", Field<&TSettingsPage::seRTD2Hi_TripLev>),
    L("RTD2 lo trip lev", Field<&TSettingsPage::seRTD2Lo_TripLev>),
    L("RTD3 hi trip lev", Field<&TSettingsPage::seRTD3Hi_TripLev>),
    L("RTD3 lo trip lev", Field<&TSettingsPage::seRTD3Lo_TripLev>),
    L("RTD4 hi trip lev", Field<&TSettingsPage::seRTD4Hi_TripLev>),
    L("RTD4 lo trip lev", Field<&TSettingsPage::seRTD4Lo_TripLev>),
    L("RTD1 warn hi lev", Field<&TLogicPage::seRTD1_WarnHiLev>),
    L("RTD1 warn lo lev", Field<&TLogicPage::seRTD1_WarnLoLev>),
    L("RTD2 warn hi lev", Field<&TLogicPage::seRTD2_WarnHiLev>),
    L("RTD2 warn lo lev", Field<&TLogicPage::seRTD2_WarnLoLev>),
    L("RTD3 warn hi lev", Field<&TLogicPage::seRTD3_WarnHiLev>),
    L("RTD3 warn lo lev", Field<&TLogicPage::seRTD3_WarnLoLev>),
    L("RTD4 warn hi lev", Field<&TLogicPage::seRTD4_WarnHiLev>),
    L("RTD4 warn lo lev", Field<&TLogicPage::seRTD4_WarnLoLev>),
    L("RTD1 type", Field<&TSettingsPage::cbRTD1_Type>),
    L("RTD2 type", Field<&TSettingsPage::cbRTD2_Type>),
    L("RTD3 type", Field<&TSettingsPage::cbRTD3_Type>),
    L("RTD4 type", Field<&TSettingsPage::cbRTD4_Type>),
    L("CT prim", Field<&TSettingsPage::seCT_Prim>),
    L("CT sec", Field<&TSettingsPage::seCT_Sec>),
    L("Comms protocol", Field<&TStatisticsPage::cbCommsProtocol>),
    L("Comms addr", Field<&TStatisticsPage::seCommsAddr>),
    L("Comms Baudrate", Field<&TStatisticsPage::cbBaudRate>),
    L("Comms Structure", Field<&TStatisticsPage::cbCommsStrucSel>),
    L("Comms Identifier", Field<&TStatisticsPage::cbCommsIdentifierType>),
    L("Comms Command base addr", Field<&TStatisticsPage::seCommsCommandBaseAddr>),
    L("Comms Act base addr", Field<&TStatisticsPage::seCommsActualBaseAddr>),
    L("Comms Setting base addr", Field<&TStatisticsPage::seCommsSettingBaseAddr>),
};
// clang-format on

static_assert(std::size(kLines) == kLineCount);

}  // namespace

std::span<const LegacyLine> Lines() { return kLines; }

// Picks the lines whose text may be a non-number value rather than a file error: only edit boxes
// that are neither spin edits nor logic function masks qualify, and combo boxes and control bytes
// never do.
bool FreeText(TMainFrame& f, const LegacyLine& line) {
  // Control byte lines have no editor and so are never free text; this test must come before
  // Control is called, because Control is null for them.
  if (!line.Control) return false;
  // The table stores a function of the frame rather than a control, so the line's control is
  // resolved on whichever frame is passed in.
  const TControl& c = line.Control(f);
  // Null for every control that is not a logic page editor, such as the settings page edit boxes;
  // only a non-null result can mark a box as a mask.
  const editors::logic::LogicEditor* mask = editors::logic::FindLogicEditor(f, c);
  // An edit box qualifies only if it is also not a spin edit and not a Mask kind logic editor. For
  // example, the LF1 table line fails the last test whatever its control class, because
  // FindLogicEditor returns its Mask entry.
  return dynamic_cast<const TEdit*>(&c) && !dynamic_cast<const TSpinEdit*>(&c) &&
         !(mask && mask->Type == editors::logic::Kind::Mask);
}

// The line must name an editor, since Control is called here without the null test that FreeText
// makes.
void Changed(TMainFrame& f, const LegacyLine& line) {
  TControl& c = line.Control(f);
  // Starts empty, so a control that is neither kind, or one whose handler is unassigned, falls
  // through to the throw below.
  TNotifyEvent change;
  // The first matching class supplies the handler, and the TCustomEdit test covers every control
  // derived from it before combo boxes are tried.
  if (auto* edit = dynamic_cast<TCustomEdit*>(&c))
    change = edit->OnChange;
  else if (auto* combo = dynamic_cast<TComboBox*>(&c))
    change = combo->OnChange;
  // A missing handler means the page's wiring is wrong rather than the file's data, so this throws
  // a logic_error naming the control instead of leaving the send column behind the value.
  if (!change) throw std::logic_error("no change event on the editor " + c.Name());
  change();
}

}  // namespace editors::legacy
