/*
 * Declares the Control Logic page as one class whose public members are its controls. Each control
 * is built in place from its parent's address, a name and, for most, a caption, so the whole
 * control tree comes up as the class is constructed. Members initialise in declaration order, so
 * every parent (the sheet, a group box or a panel) is declared above the controls it holds. The
 * combo boxes, spin edits and table edit boxes are the page's editors; the lamps show outputs and
 * inputs. The generator panel edits one logic function's output table at a time, tracked by
 * LogicTableTarget, and the handlers declared at the end reach the rest of the program through
 * Window().
 */
#pragma once
// The "Control Logic" page's controls: the logic record's editors, the output table generator
// and the logic lamps.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// A forward declaration is enough here, since the page only holds a reference to the frame and
// returns it.
class TMainFrame;

class TLogicPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TLogicPage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  // Held by reference, not by value, so the frame and the sheet must both outlive the page;
  // nothing here checks that.
  TMainFrame& window_;
  // Members initialise in declaration order, whatever order the constructor's list names them in.
  // A control declared above this line would be handed the address of a reference that is not yet
  // bound.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // Both transfer buttons sit on the sheet itself, outside every group box; their clicks go to
  // bTxLogicControlClick and bRxControlLogicClick at the end of the class.
  TButton bTxLogicControl{&Sheet, "bTxLogicControl", "Transmit settings to relay"};
  TButton bRxControlLogic{&Sheet, "bRxControlLogic", "Read settings from relay"};

  // -- Control Logic page: its groups in the order the page shows them, column after column --
  TGroupBox gbLogOutputs{&Sheet, "gbLogOutputs", " Logic Function Outputs "};
  // There are six function output lamps, LF 1 to LF 6, one for each of the boxes gbLF1 to gbLF6
  // further down.
  TiLedRectangle iLedLF1_Output{&gbLogOutputs, "iLedLF1_Output", "LF 1"};
  TiLedRectangle iLedLF2_Output{&gbLogOutputs, "iLedLF2_Output", "LF 2"};
  TiLedRectangle iLedLF3_Output{&gbLogOutputs, "iLedLF3_Output", "LF 3"};
  TiLedRectangle iLedLF4_Output{&gbLogOutputs, "iLedLF4_Output", "LF 4"};
  TiLedRectangle iLedLF5_Output{&gbLogOutputs, "iLedLF5_Output", "LF 5"};
  TiLedRectangle iLedLF6_Output{&gbLogOutputs, "iLedLF6_Output", "LF 6"};
  // Each counter's box and output lamp pair with the Counter A and Counter B settings boxes,
  // gbCntrA and gbCntrB, further down.
  TGroupBox gbLogCounters{&Sheet, "gbLogCounters", " Counters "};
  TLabel labActCntA{&gbLogCounters, "labActCntA", "Counter A"};
  TEdit mbActCntA{&gbLogCounters, "mbActCntA"};
  TiLedRectangle iLedCntrA_Output{&gbLogCounters, "iLedCntrA_Output", "Counter A Output"};
  TLabel labActCntB{&gbLogCounters, "labActCntB", "Counter B"};
  TEdit mbActCntB{&gbLogCounters, "mbActCntB"};
  TiLedRectangle iLedCntrB_Output{&gbLogCounters, "iLedCntrB_Output", "Counter B Output"};
  TGroupBox gbLogOther{&Sheet, "gbLogOther", " Other Outputs "};
  TiLedRectangle iLedFlasher{&gbLogOther, "iLedFlasher", "Flasher"};
  TiLedRectangle iLedLatch{&gbLogOther, "iLedLatch", "Latch"};
  TiLedRectangle iLedStatusReporter{&gbLogOther, "iLedStatusReporter", "Status Reporter"};
  TiLedRectangle iLedPulseGen{&gbLogOther, "iLedPulseGen", "Pulse Generator"};
  // This lamp goes with the percentage set in seTC_WarnLevel of the TC High Warning box below.
  TiLedRectangle iLedTC_WarnLevel{&gbLogOther, "iLedTC_WarnLevel", "Thermal Capacity Warning"};
  TiLedRectangle iLedE_StopTrip{&gbLogOther, "iLedE_StopTrip", "Emergency Stop Trip"};
  TGroupBox gbExtReset{&Sheet, "gbExtReset", " External Trip Reset"};
  TLabel labExtReset{&gbExtReset, "labExtReset", "--> Relay"};
  TComboBox cbExtReset{&gbExtReset, "cbExtReset"};
  TGroupBox gbE_Stop{&Sheet, "gbE_Stop", " E Stop"};
  TLabel labE_Stop_Input{&gbE_Stop, "labE_Stop_Input", "--> ! Input"};
  TComboBox cbE_Stop_Input{&gbE_Stop, "cbE_Stop_Input"};
  TGroupBox gbLogRTDWarn{&Sheet, "gbLogRTDWarn", " Temperature Warnings "};
  // Each of T1 to T4 has a high lamp and a low lamp, matching the Hi and Lo spin edits of
  // gbRTD1_Warn to gbRTD4_Warn at the end of the control list.
  TiLedRectangle iLedRTD1_WarnHi{&gbLogRTDWarn, "iLedRTD1_WarnHi", "T1 High"};
  TiLedRectangle iLedRTD1_WarnLo{&gbLogRTDWarn, "iLedRTD1_WarnLo", "T1 Low"};
  TiLedRectangle iLedRTD2_WarnHi{&gbLogRTDWarn, "iLedRTD2_WarnHi", "T2 High"};
  TiLedRectangle iLedRTD2_WarnLo{&gbLogRTDWarn, "iLedRTD2_WarnLo", "T2 Low"};
  TiLedRectangle iLedRTD3_WarnHi{&gbLogRTDWarn, "iLedRTD3_WarnHi", "T3 High"};
  TiLedRectangle iLedRTD3_WarnLo{&gbLogRTDWarn, "iLedRTD3_WarnLo", "T3 Low"};
  TiLedRectangle iLedRTD4_WarnHi{&gbLogRTDWarn, "iLedRTD4_WarnHi", "T4 High"};
  TiLedRectangle iLedRTD4_WarnLo{&gbLogRTDWarn, "iLedRTD4_WarnLo", "T4 Low"};

  // The six function boxes and the generator panel are all children of this box rather than of the
  // sheet, so the panel can be placed beside any one of them inside the same parent.
  TGroupBox gbLogicFunctions{&Sheet, "gbLogicFunctions", " Logic Functions"};
  TGroupBox gbLF1{&gbLogicFunctions, "gbLF1", " Logic Function 1"};
  TLabel labLF1_Table{&gbLF1, "labLF1_Table", "Output table"};
  // Holds the function's output table as text; the generator's transfer button is what fills it
  // from the grid.
  TEdit ebLF1_Table{&gbLF1, "ebLF1_Table"};
  // The labels give A, B and C the weights 4, 2 and 1, so an input combination is numbered A*4 +
  // B*2 + C, from 0 to 7. For example, A and C on with B off is 4 + 0 + 1 = 5. That makes eight
  // combinations, the same as the number of bits in the uint8_t TruthTableLayOut takes.
  TLabel labLF1_InputA{&gbLF1, "labLF1_InputA", "--> A (4)"};
  TComboBox cbLF1_InputA{&gbLF1, "cbLF1_InputA"};
  TLabel labLF1_InputB{&gbLF1, "labLF1_InputB", "--> B (2)"};
  TComboBox cbLF1_InputB{&gbLF1, "cbLF1_InputB"};
  TLabel labLF1_InputC{&gbLF1, "labLF1_InputC", "--> C (1)"};
  TComboBox cbLF1_InputC{&gbLF1, "cbLF1_InputC"};
  // Functions 2 to 6 repeat function 1's layout control for control, differing only in the number
  // in their names. A change to one function's controls needs the same change in the other five to
  // keep them alike.
  TGroupBox gbLF2{&gbLogicFunctions, "gbLF2", " Logic Function 2"};
  TLabel labLF2_Table{&gbLF2, "labLF2_Table", "Output table"};
  TEdit ebLF2_Table{&gbLF2, "ebLF2_Table"};
  TLabel labLF2_InputA{&gbLF2, "labLF2_InputA", "--> A (4)"};
  TComboBox cbLF2_InputA{&gbLF2, "cbLF2_InputA"};
  TLabel labLF2_InputB{&gbLF2, "labLF2_InputB", "--> B (2)"};
  TComboBox cbLF2_InputB{&gbLF2, "cbLF2_InputB"};
  TLabel labLF2_InputC{&gbLF2, "labLF2_InputC", "--> C (1)"};
  TComboBox cbLF2_InputC{&gbLF2, "cbLF2_InputC"};
  TGroupBox gbLF3{&gbLogicFunctions, "gbLF3", " Logic Function 3"};
  TLabel labLF3_Table{&gbLF3, "labLF3_Table", "Output table"};
  TEdit ebLF3_Table{&gbLF3, "ebLF3_Table"};
  TLabel labLF3_InputA{&gbLF3, "labLF3_InputA", "--> A (4)"};
  TComboBox cbLF3_InputA{&gbLF3, "cbLF3_InputA"};
  TLabel labLF3_InputB{&gbLF3, "labLF3_InputB", "--> B (2)"};
  TComboBox cbLF3_InputB{&gbLF3, "cbLF3_InputB"};
  TLabel labLF3_InputC{&gbLF3, "labLF3_InputC", "--> C (1)"};
  TComboBox cbLF3_InputC{&gbLF3, "cbLF3_InputC"};
  TGroupBox gbLF4{&gbLogicFunctions, "gbLF4", " Logic Function 4"};
  TLabel labLF4_Table{&gbLF4, "labLF4_Table", "Output table"};
  TEdit ebLF4_Table{&gbLF4, "ebLF4_Table"};
  TLabel labLF4_InputA{&gbLF4, "labLF4_InputA", "--> A (4)"};
  TComboBox cbLF4_InputA{&gbLF4, "cbLF4_InputA"};
  TLabel labLF4_InputB{&gbLF4, "labLF4_InputB", "--> B (2)"};
  TComboBox cbLF4_InputB{&gbLF4, "cbLF4_InputB"};
  TLabel labLF4_InputC{&gbLF4, "labLF4_InputC", "--> C (1)"};
  TComboBox cbLF4_InputC{&gbLF4, "cbLF4_InputC"};
  TGroupBox gbLF5{&gbLogicFunctions, "gbLF5", " Logic Function 5"};
  TLabel labLF5_Table{&gbLF5, "labLF5_Table", "Output table"};
  TEdit ebLF5_Table{&gbLF5, "ebLF5_Table"};
  TLabel labLF5_InputA{&gbLF5, "labLF5_InputA", "--> A (4)"};
  TComboBox cbLF5_InputA{&gbLF5, "cbLF5_InputA"};
  TLabel labLF5_InputB{&gbLF5, "labLF5_InputB", "--> B (2)"};
  TComboBox cbLF5_InputB{&gbLF5, "cbLF5_InputB"};
  TLabel labLF5_InputC{&gbLF5, "labLF5_InputC", "--> C (1)"};
  TComboBox cbLF5_InputC{&gbLF5, "cbLF5_InputC"};
  TGroupBox gbLF6{&gbLogicFunctions, "gbLF6", " Logic Function 6"};
  TLabel labLF6_Table{&gbLF6, "labLF6_Table", "Output table"};
  TEdit ebLF6_Table{&gbLF6, "ebLF6_Table"};
  TLabel labLF6_InputA{&gbLF6, "labLF6_InputA", "--> A (4)"};
  TComboBox cbLF6_InputA{&gbLF6, "cbLF6_InputA"};
  TLabel labLF6_InputB{&gbLF6, "labLF6_InputB", "--> B (2)"};
  TComboBox cbLF6_InputB{&gbLF6, "cbLF6_InputB"};
  TLabel labLF6_InputC{&gbLF6, "labLF6_InputC", "--> C (1)"};
  TComboBox cbLF6_InputC{&gbLF6, "cbLF6_InputC"};
  // The output table generator: opened beside the function's box by a click on its mask box.
  TPanel pLogFuncTableCalc{&gbLogicFunctions, "pLogFuncTableCalc"};
  // The panel's heading, above the grid and the transfer button.
  TLabel labLogFuncTableCalc{&pLogFuncTableCalc, "labLogFuncTableCalc", "Output Table Generator"};
  // The arguments are columns then rows, as sgPLC_inputs shows with 16, 2 and its bit-number row.
  // The 9 rows therefore fit one heading row plus the eight input combinations numbered 0 to 7 by
  // the weights 4, 2 and 1.
  TStringGrid sgLogFuncTable{&pLogFuncTableCalc, "sgLogFuncTable", 4, 9};
  // Its caption says the click copies the grid into the function being edited and closes the
  // panel. That function is the one LogicTableTarget names, so LogicTableTarget must have been set
  // by opening the generator first.
  TButton bLogFuncTransf{&pLogFuncTableCalc, "bLogFuncTransf", "Transfer table and close"};
  TGroupBox gbLogPLC{&Sheet, "gbLogPLC", " PLC Inputs "};
  TLabel labPLC_inputs{&gbLogPLC, "labPLC_inputs", "Bit 1 = lsb and bit 16 = msb."};
  // Column c of row 0 holds bit 16 - c. Column 0 is therefore bit 16, the msb, and column 15 is
  // bit 1, the lsb, matching the label above.
  TStringGrid sgPLC_inputs{&gbLogPLC, "sgPLC_inputs", 16, 2};  // row 0 the bit numbers 16 down to 1
  TGroupBox gbLogRelays{&Sheet, "gbLogRelays", " Relay Coils "};
  TiLedRectangle iLedRelay1{&gbLogRelays, "iLedRelay1", "Relay 1"};
  TiLedRectangle iLedRelay2{&gbLogRelays, "iLedRelay2", "Relay 2"};
  TiLedRectangle iLedRelay3{&gbLogRelays, "iLedRelay3", "Relay 3"};
  TiLedRectangle iLedRelay4{&gbLogRelays, "iLedRelay4", "Relay 4"};
  // The expansion relay lamps share this panel, but their input combo boxes (cbExtRelay_5_Input to
  // cbExtRelay_8_Input) are children of gbLogRelays directly. Hiding this panel therefore leaves
  // those combo boxes showing.
  TPanel pExpRelayCoils{&gbLogRelays, "pExpRelayCoils"};  // relay coils of the expansion module
  TiLedRectangle iLedExtRel_5{&pExpRelayCoils, "iLedExtRel_5", "Relay 5"};
  TiLedRectangle iLedExtRel_6{&pExpRelayCoils, "iLedExtRel_6", "Relay 6"};
  TiLedRectangle iLedExtRel_7{&pExpRelayCoils, "iLedExtRel_7", "Relay 7"};
  TiLedRectangle iLedExtRel_8{&pExpRelayCoils, "iLedExtRel_8", "Relay 8"};
  TGroupBox gbLogInputs{&Sheet, "gbLogInputs", " Digital Field Inputs "};
  TiLedRectangle iLedInp1{&gbLogInputs, "iLedInp1", "Input 1"};
  TiLedRectangle iLedInp2{&gbLogInputs, "iLedInp2", "Input 2"};
  TiLedRectangle iLedInp3{&gbLogInputs, "iLedInp3", "Input 3"};
  TiLedRectangle iLedInp4{&gbLogInputs, "iLedInp4", "Input 4"};
  TiLedRectangle iLedInp5{&gbLogInputs, "iLedInp5", "Input 5"};
  TiLedRectangle iLedInp6{&gbLogInputs, "iLedInp6", "Input 6"};
  TiLedRectangle iLedInp7{&gbLogInputs, "iLedInp7", "Input 7"};
  // Inputs 8 to 15 come from the expansion module, the same numbering as the delay spin edits
  // seDF_DelTime_8 to seDF_DelTime_15 on the External Modules page. Inputs 1 to 7 sit on the group
  // box itself.
  TPanel pExpDF_Inputs{&gbLogInputs, "pExpDF_Inputs"};  // field inputs of the expansion module
  TiLedRectangle iLedInp8{&pExpDF_Inputs, "iLedInp8", "Input 8"};
  TiLedRectangle iLedInp9{&pExpDF_Inputs, "iLedInp9", "Input 9"};
  TiLedRectangle iLedInp10{&pExpDF_Inputs, "iLedInp10", "Input 10"};
  TiLedRectangle iLedInp11{&pExpDF_Inputs, "iLedInp11", "Input 11"};
  TiLedRectangle iLedInp12{&pExpDF_Inputs, "iLedInp12", "Input 12"};
  TiLedRectangle iLedInp13{&pExpDF_Inputs, "iLedInp13", "Input 13"};
  TiLedRectangle iLedInp14{&pExpDF_Inputs, "iLedInp14", "Input 14"};
  TiLedRectangle iLedInp15{&pExpDF_Inputs, "iLedInp15", "Input 15"};
  // The latch takes two inputs, set and reset, each picked in its own combo box; its state shows
  // on iLedLatch above.
  TGroupBox gbLatch{&Sheet, "gbLatch", " Latch"};
  TLabel labLatch_SetInput{&gbLatch, "labLatch_SetInput", "--> Set"};
  TComboBox cbLatch_SetInput{&gbLatch, "cbLatch_SetInput"};
  TLabel labLatch_ResetInput{&gbLatch, "labLatch_ResetInput", "--> Reset"};
  TComboBox cbLatch_ResetInput{&gbLatch, "cbLatch_ResetInput"};
  TGroupBox gbTC_Warn{&Sheet, "gbTC_Warn", " TC High Warning"};
  TLabel labTC_WarnLevel{&gbTC_Warn, "labTC_WarnLevel", "Used Thermal Capacity"};
  // The thermal capacity level, in percent per the unit label, that goes with the iLedTC_WarnLevel
  // lamp.
  TSpinEdit seTC_WarnLevel{&gbTC_Warn, "seTC_WarnLevel"};
  TLabel labTC_WarnLevelUnit{&gbTC_Warn, "labTC_WarnLevelUnit", "%"};
  TGroupBox gbPulseGen{&Sheet, "gbPulseGen", "Pulse Generator"};
  TLabel labPulseGen_Input{&gbPulseGen, "labPulseGen_Input", "--> Control"};
  // Picks the pulse generator's control input. The period is in minutes and the duty cycle in
  // percent, per the unit labels; the generator's output shows on iLedPulseGen.
  TComboBox cbPulseGen_Input{&gbPulseGen, "cbPulseGen_Input"};
  TLabel labPG_Period{&gbPulseGen, "labPG_Period", "Period"};
  TSpinEdit sePG_Period{&gbPulseGen, "sePG_Period"};
  TLabel labPG_PeriodUnit{&gbPulseGen, "labPG_PeriodUnit", "min"};
  TLabel labPG_DutyCycle{&gbPulseGen, "labPG_DutyCycle", "Duty cycle"};
  TSpinEdit sePG_DutyCycle{&gbPulseGen, "sePG_DutyCycle"};
  TLabel labPG_DutyCycleUnit{&gbPulseGen, "labPG_DutyCycleUnit", "%"};
  TGroupBox gbTmrA{&Sheet, "gbTmrA", " Timer A"};
  TLabel labTmrA_TimeLim{&gbTmrA, "labTmrA_TimeLim", "Time (sec)"};
  // The timer's time is in seconds, per its label. Start and reset are separate inputs, and the
  // timer's two lamps are in gbLogTimers below.
  TSpinEdit seTmrA_TimeLim{&gbTmrA, "seTmrA_TimeLim"};
  TLabel labTmrA_Start{&gbTmrA, "labTmrA_Start", "--> Start input"};
  TComboBox cbTmrA_Start{&gbTmrA, "cbTmrA_Start"};
  TLabel labTmrA_Reset{&gbTmrA, "labTmrA_Reset", "--> Reset input"};
  TComboBox cbTmrA_Reset{&gbTmrA, "cbTmrA_Reset"};
  TGroupBox gbTmrB{&Sheet, "gbTmrB", " Timer B"};
  TLabel labTmrB_TimeLim{&gbTmrB, "labTmrB_TimeLim", "Time (sec)"};
  TSpinEdit seTmrB_TimeLim{&gbTmrB, "seTmrB_TimeLim"};
  TLabel labTmrB_Start{&gbTmrB, "labTmrB_Start", "--> Start input"};
  TComboBox cbTmrB_Start{&gbTmrB, "cbTmrB_Start"};
  TLabel labTmrB_Reset{&gbTmrB, "labTmrB_Reset", "--> Reset input"};
  TComboBox cbTmrB_Reset{&gbTmrB, "cbTmrB_Reset"};
  TGroupBox gbCntrA{&Sheet, "gbCntrA", " Counter A"};
  TLabel labCntrA_CntLimit{&gbCntrA, "labCntrA_CntLimit", "Trip cnt setting"};
  // The trip count setting goes with separate count-up, count-down and reset inputs. The counter's
  // lamp and count box are in gbLogCounters above.
  TSpinEdit seCntrA_CntLimit{&gbCntrA, "seCntrA_CntLimit"};
  TLabel labCntrA_InputUp{&gbCntrA, "labCntrA_InputUp", "--> Cnt up input"};
  TComboBox cbCntrA_InputUp{&gbCntrA, "cbCntrA_InputUp"};
  TLabel labCntrA_InputDn{&gbCntrA, "labCntrA_InputDn", "--> Cnt dn input"};
  TComboBox cbCntrA_InputDn{&gbCntrA, "cbCntrA_InputDn"};
  TLabel labCntrA_Reset{&gbCntrA, "labCntrA_Reset", "--> Reset input"};
  TComboBox cbCntrA_Reset{&gbCntrA, "cbCntrA_Reset"};
  TGroupBox gbCntrB{&Sheet, "gbCntrB", " Counter B"};
  TLabel labCntrB_CntLimit{&gbCntrB, "labCntrB_CntLimit", "Trip cnt setting"};
  TSpinEdit seCntrB_CntLimit{&gbCntrB, "seCntrB_CntLimit"};
  TLabel labCntrB_InputUp{&gbCntrB, "labCntrB_InputUp", "--> Cnt up input"};
  TComboBox cbCntrB_InputUp{&gbCntrB, "cbCntrB_InputUp"};
  TLabel labCntrB_InputDn{&gbCntrB, "labCntrB_InputDn", "--> Cnt dn input"};
  TComboBox cbCntrB_InputDn{&gbCntrB, "cbCntrB_InputDn"};
  TLabel labCntrB_Reset{&gbCntrB, "labCntrB_Reset", "--> Reset input"};
  TComboBox cbCntrB_Reset{&gbCntrB, "cbCntrB_Reset"};
  TGroupBox gbLogTimers{&Sheet, "gbLogTimers", " Timers "};
  TiLedRectangle iLedTmrA_Output{&gbLogTimers, "iLedTmrA_Output", "Timer A"};
  // Each timer has two lamps, its output and its pulse output; the real time clock's lamp follows,
  // for the window set in gbRTC_Window.
  TiLedRectangle iLedTmrA_Output_ms{&gbLogTimers, "iLedTmrA_Output_ms", "Timer A Pulse"};
  TiLedRectangle iLedTmrB_Output{&gbLogTimers, "iLedTmrB_Output", "Timer B"};
  TiLedRectangle iLedTmrB_Output_ms{&gbLogTimers, "iLedTmrB_Output_ms", "Timer B Pulse"};
  TiLedRectangle iLedRTC_Output{&gbLogTimers, "iLedRTC_Output", "Real Time Clock"};
  TGroupBox gbRTC_Window{&Sheet, "gbRTC_Window", " Real Time Clock"};
  TLabel labRTC_StartHr{&gbRTC_Window, "labRTC_StartHr", "Start hour"};
  // The clock window is kept as four separate values: start hour, start minute, stop hour and stop
  // minute.
  TSpinEdit seRTC_StartHr{&gbRTC_Window, "seRTC_StartHr"};
  TLabel labRTC_StartMin{&gbRTC_Window, "labRTC_StartMin", "Start minute"};
  TSpinEdit seRTC_StartMin{&gbRTC_Window, "seRTC_StartMin"};
  TLabel labRTC_StopHr{&gbRTC_Window, "labRTC_StopHr", "Stop hour"};
  TSpinEdit seRTC_StopHr{&gbRTC_Window, "seRTC_StopHr"};
  TLabel labRTC_StopMin{&gbRTC_Window, "labRTC_StopMin", "Stop minute"};
  TSpinEdit seRTC_StopMin{&gbRTC_Window, "seRTC_StopMin"};
  // The inputs of the relay coils, beside their lamps. Relay 1's box hides while relay 1 is the
  // dedicated main trip relay (page refresh).
  TLabel labRelay_1_Input{&gbLogRelays, "labRelay_1_Input", "RL1"};
  // Relays 1 to 4 take their input here, beside the lamps iLedRelay1 to iLedRelay4 of the same
  // group box.
  TComboBox cbRelay_1_Input{&gbLogRelays, "cbRelay_1_Input"};
  TLabel labRelay_2_Input{&gbLogRelays, "labRelay_2_Input", "RL2"};
  TComboBox cbRelay_2_Input{&gbLogRelays, "cbRelay_2_Input"};
  TLabel labRelay_3_Input{&gbLogRelays, "labRelay_3_Input", "RL3"};
  TComboBox cbRelay_3_Input{&gbLogRelays, "cbRelay_3_Input"};
  TLabel labRelay_4_Input{&gbLogRelays, "labRelay_4_Input", "RL4"};
  TComboBox cbRelay_4_Input{&gbLogRelays, "cbRelay_4_Input"};
  // The expansion relays' input combo boxes follow the same pattern as RL1 to RL4, but sit outside
  // pExpRelayCoils.
  TLabel labExtRelay_5_Input{&gbLogRelays, "labExtRelay_5_Input", "RL5"};
  TComboBox cbExtRelay_5_Input{&gbLogRelays, "cbExtRelay_5_Input"};
  TLabel labExtRelay_6_Input{&gbLogRelays, "labExtRelay_6_Input", "RL6"};
  TComboBox cbExtRelay_6_Input{&gbLogRelays, "cbExtRelay_6_Input"};
  TLabel labExtRelay_7_Input{&gbLogRelays, "labExtRelay_7_Input", "RL7"};
  TComboBox cbExtRelay_7_Input{&gbLogRelays, "cbExtRelay_7_Input"};
  TLabel labExtRelay_8_Input{&gbLogRelays, "labExtRelay_8_Input", "RL8"};
  TComboBox cbExtRelay_8_Input{&gbLogRelays, "cbExtRelay_8_Input"};
  TGroupBox gbRTD1_Warn{&Sheet, "gbRTD1_Warn", " T1  Warning"};
  TLabel labRTD1_WarnHiLev{&gbRTD1_Warn, "labRTD1_WarnHiLev", "Hi"};
  // The high and low warning levels of T1 are in degrees C, per the unit labels; T2 to T4 repeat
  // the layout.
  TSpinEdit seRTD1_WarnHiLev{&gbRTD1_Warn, "seRTD1_WarnHiLev"};
  TLabel labRTD1_WarnHiLevUnit{&gbRTD1_Warn, "labRTD1_WarnHiLevUnit", "Deg C"};
  TLabel labRTD1_WarnLoLev{&gbRTD1_Warn, "labRTD1_WarnLoLev", "Lo"};
  TSpinEdit seRTD1_WarnLoLev{&gbRTD1_Warn, "seRTD1_WarnLoLev"};
  TLabel labRTD1_WarnLoLevUnit{&gbRTD1_Warn, "labRTD1_WarnLoLevUnit", "Deg C"};
  TGroupBox gbRTD2_Warn{&Sheet, "gbRTD2_Warn", " T2 Warning"};
  TLabel labRTD2_WarnHiLev{&gbRTD2_Warn, "labRTD2_WarnHiLev", "Hi"};
  TSpinEdit seRTD2_WarnHiLev{&gbRTD2_Warn, "seRTD2_WarnHiLev"};
  TLabel labRTD2_WarnHiLevUnit{&gbRTD2_Warn, "labRTD2_WarnHiLevUnit", "Deg C"};
  TLabel labRTD2_WarnLoLev{&gbRTD2_Warn, "labRTD2_WarnLoLev", "Lo"};
  TSpinEdit seRTD2_WarnLoLev{&gbRTD2_Warn, "seRTD2_WarnLoLev"};
  TLabel labRTD2_WarnLoLevUnit{&gbRTD2_Warn, "labRTD2_WarnLoLevUnit", "Deg C"};
  TGroupBox gbRTD3_Warn{&Sheet, "gbRTD3_Warn", " T3 Warning"};
  TLabel labRTD3_WarnHiLev{&gbRTD3_Warn, "labRTD3_WarnHiLev", "Hi"};
  TSpinEdit seRTD3_WarnHiLev{&gbRTD3_Warn, "seRTD3_WarnHiLev"};
  TLabel labRTD3_WarnHiLevUnit{&gbRTD3_Warn, "labRTD3_WarnHiLevUnit", "Deg C"};
  TLabel labRTD3_WarnLoLev{&gbRTD3_Warn, "labRTD3_WarnLoLev", "Lo"};
  TSpinEdit seRTD3_WarnLoLev{&gbRTD3_Warn, "seRTD3_WarnLoLev"};
  TLabel labRTD3_WarnLoLevUnit{&gbRTD3_Warn, "labRTD3_WarnLoLevUnit", "Deg C"};
  TGroupBox gbRTD4_Warn{&Sheet, "gbRTD4_Warn", " T4 Warning"};
  TLabel labRTD4_WarnHiLev{&gbRTD4_Warn, "labRTD4_WarnHiLev", "Hi"};
  TSpinEdit seRTD4_WarnHiLev{&gbRTD4_Warn, "seRTD4_WarnHiLev"};
  TLabel labRTD4_WarnHiLevUnit{&gbRTD4_Warn, "labRTD4_WarnHiLevUnit", "Deg C"};
  TLabel labRTD4_WarnLoLev{&gbRTD4_Warn, "labRTD4_WarnLoLev", "Lo"};
  TSpinEdit seRTD4_WarnLoLev{&gbRTD4_Warn, "seRTD4_WarnLoLev"};
  TLabel labRTD4_WarnLoLevUnit{&gbRTD4_Warn, "labRTD4_WarnLoLevUnit", "Deg C"};

  // ---- Handlers (editors/LogicPage.cpp) ----
  // Every editor of the page is a row of the logic editor table (editors/LogicEditors.h); its
  // change handler is the generic code for its row.
  void SetUp();
  // The logic function whose output table the generator edits (1..6); 0 until first opened.
  int LogicTableTarget = 0;
  // Takes a table as one byte. Its eight bits match the eight input combinations that the 4, 2 and
  // 1 weights number.
  void TruthTableLayOut(uint8_t TTable);
  // Has the signature of a grid's select-cell event. ACol and ARow are the generator grid's column
  // and row, and CanSelect, passed by reference, lets the handler refuse the cell.
  void sgLogFuncTableSelectCell(int ACol, int ARow, bool& CanSelect);
  // Handles bLogFuncTransf, the generator's "Transfer table and close" button, for the function in
  // LogicTableTarget.
  void bLogFuncTransfClick();
  // The transfer commands of the page's buttons.
  void bRxControlLogicClick();
  // Handles bTxLogicControl, the page's write button; bRxControlLogicClick above handles the read
  // button.
  void bTxLogicControlClick();
};
