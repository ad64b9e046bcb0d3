/*
 * Gathers the Test tab's controls into one class of members built in place, each with its parent,
 * component name and caption. Parents are declared above the controls they hold, since members
 * initialize in declaration order. Unlike the other pages, it refers to a TForm1 window. There are
 * simulation and reset buttons, lamps for what the relay reports, and fifteen field input
 * switches. Manual panels hold sliders and spin editors for currents, voltages, frequency, power
 * factor, earth leak and four RTDs, and an automatic view holds the sequence grid with its file,
 * clipboard and line buttons.
 */
#pragma once
// The "Test" page's controls: simulated inputs, the sequence table and what the relay reports.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// Only a reference to the window is held, so this forward declaration is enough.
class TForm1;

class TTestPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TTestPage(TForm1& window, TTabSheet& sheet);
  // The window, for the handlers that reach its dialogs and state (their file is in main/).
  TForm1& Window() const { return window_; }

 private:
  TForm1& window_;
  // Bound in the constructor's initializer list before any default member initializer below runs,
  // which is what lets &Sheet serve as their parent.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // Holds the start button and, declared further down, iLedSimIndication; the two reset buttons
  // sit on the sheet outside it.
  TGroupBox gbSimControl{&Sheet, "gbSimControl", " Simulation Control"};
  TButton bSimTestStart{&gbSimControl, "bSimTestStart", "Start Simulation"};
  TButton bResetRelay{&Sheet, "bResetRelay", "Reset Relay Trip State "};
  TButton bThermalCapReset{&Sheet, "bThermalCapReset", "Reset Thermal Capacity"};

  // -- Test page: what the relay reports while it is tested --
  TiLedRectangle iLedSimIndication{&gbSimControl, "iLedSimIndication", "Simulation in Progress"};
  TiLedRectangle iLedVoltStatus{&Sheet, "iLedVoltStatus", "Voltage Pesent"};
  TGroupBox gbTestRelayCoils{&Sheet, "gbTestRelayCoils", " Relay Coils"};
  TiLedRectangle iLedRL1{&gbTestRelayCoils, "iLedRL1", "Relay 1"};
  TiLedRectangle iLedRL2{&gbTestRelayCoils, "iLedRL2", "Relay 2"};
  // Spelled with a capital I, unlike the other coil lamps, so code must use ILedRL3 as it stands.
  TiLedRectangle ILedRL3{&gbTestRelayCoils, "ILedRL3", "Relay 3"};
  TiLedRectangle iLedRL4{&gbTestRelayCoils, "iLedRL4", "Relay 4"};
  // The relay's reported state of each field input; a user's click simulates the input.
  TGroupBox gbTestFieldInputs{&Sheet, "gbTestFieldInputs", " Digital Field Signals"};
  // The number in each name matches its caption's input number, 1 to 15. FieldInputClick takes an
  // int, so one handler can serve all fifteen switches when given each one's number.
  TiSwitchLed islFieldInput1{&gbTestFieldInputs, "islFieldInput1", "Input 1"};
  TiSwitchLed islFieldInput2{&gbTestFieldInputs, "islFieldInput2", "Input 2"};
  TiSwitchLed islFieldInput3{&gbTestFieldInputs, "islFieldInput3", "Input 3"};
  TiSwitchLed islFieldInput4{&gbTestFieldInputs, "islFieldInput4", "Input 4"};
  TiSwitchLed islFieldInput5{&gbTestFieldInputs, "islFieldInput5", "Input 5"};
  TiSwitchLed islFieldInput6{&gbTestFieldInputs, "islFieldInput6", "Input 6"};
  TiSwitchLed islFieldInput7{&gbTestFieldInputs, "islFieldInput7", "Input 7"};
  TiSwitchLed islFieldInput8{&gbTestFieldInputs, "islFieldInput8", "Input 8"};
  TiSwitchLed islFieldInput9{&gbTestFieldInputs, "islFieldInput9", "Input 9"};
  TiSwitchLed islFieldInput10{&gbTestFieldInputs, "islFieldInput10", "Input 10"};
  TiSwitchLed islFieldInput11{&gbTestFieldInputs, "islFieldInput11", "Input 11"};
  TiSwitchLed islFieldInput12{&gbTestFieldInputs, "islFieldInput12", "Input 12"};
  TiSwitchLed islFieldInput13{&gbTestFieldInputs, "islFieldInput13", "Input 13"};
  TiSwitchLed islFieldInput14{&gbTestFieldInputs, "islFieldInput14", "Input 14"};
  TiSwitchLed islFieldInput15{&gbTestFieldInputs, "islFieldInput15", "Input 15"};
  // -- Test page: thermal capacity and the status lamps --
  TEdit mbTCap{&Sheet, "mbTCap"};
  // One caption sits on the sheet for both mbTCap above and the gauge iagTCap below, both named
  // for thermal capacity.
  TLabel labTCap{&Sheet, "labTCap", "Thermal Capacity Used (%)"};
  TiAngularGauge iagTCap{&Sheet, "iagTCap"};
  TiLedRectangle iLedCurrentStatus{&Sheet, "iLedCurrentStatus", "In Service"};
  TiLedRectangle iLedAlarm{&Sheet, "iLedAlarm", "Alarm"};
  TiLedRectangle iLedTrip{&Sheet, "iLedTrip", "Trip"};

  // -- Manual panels: sliders with their displays, the link switches, the temperatures --
  TPanel pSimCurrents{&Sheet, "pSimCurrents"};
  TiSwitchLed iSLedCurrent{&pSimCurrents, "iSLedCurrent", "Link current slider controls"};
  TLabel labSimIred{&pSimCurrents, "labSimIred", " I red %"};
  // Each slider has an edit box beside it. SimSliderChange and SimSliderChangeFinished take the
  // slider by reference, so one pair of handlers can serve all nine sliders across the three
  // panels.
  TiSlider isSimIred{&pSimCurrents, "isSimIred"};
  TEdit mbSimIred{&pSimCurrents, "mbSimIred"};
  TLabel labSimIwhite{&pSimCurrents, "labSimIwhite", " I white %"};
  TiSlider isSimIwhite{&pSimCurrents, "isSimIwhite"};
  TEdit mbSimIwhite{&pSimCurrents, "mbSimIwhite"};
  TLabel labSimIblue{&pSimCurrents, "labSimIblue", " I blue %"};
  TiSlider isSimIblue{&pSimCurrents, "isSimIblue"};
  TEdit mbSimIblue{&pSimCurrents, "mbSimIblue"};
  TPanel pSimVoltages{&Sheet, "pSimVoltages"};
  TiSwitchLed iSLedVoltage{&pSimVoltages, "iSLedVoltage", "Link voltage slider controls"};
  TLabel labSimVred{&pSimVoltages, "labSimVred", "  V red"};
  TiSlider isSimVred{&pSimVoltages, "isSimVred"};
  TEdit mbSimVred{&pSimVoltages, "mbSimVred"};
  TLabel labSimVwhite{&pSimVoltages, "labSimVwhite", "  V white"};
  TiSlider isSimVwhite{&pSimVoltages, "isSimVwhite"};
  TEdit mbSimVwhite{&pSimVoltages, "mbSimVwhite"};
  TLabel labSimVblue{&pSimVoltages, "labSimVblue", "  V blue"};
  TiSlider isSimVblue{&pSimVoltages, "isSimVblue"};
  TEdit mbSimVblue{&pSimVoltages, "mbSimVblue"};
  TPanel pSimParam{&Sheet, "pSimParam"};
  // The "\n" in these captions splits each one over two lines.
  TLabel labSimFrequency{&pSimParam, "labSimFrequency", "Frequency\n(Hz)"};
  TiSlider isSimFrequency{&pSimParam, "isSimFrequency"};
  TEdit mbSimFrequency{&pSimParam, "mbSimFrequency"};
  TLabel labSimPowerFactor{&pSimParam, "labSimPowerFactor", "Power\nFactor (%)"};
  TiSlider isSimPowerFactor{&pSimParam, "isSimPowerFactor"};
  TEdit mbSimPowerFactor{&pSimParam, "mbSimPowerFactor"};
  TLabel labSimEL{&pSimParam, "labSimEL", "Earth\nLeak (mA)"};
  TiSlider isSimEL{&pSimParam, "isSimEL"};
  TEdit mbSimEL{&pSimParam, "mbSimEL"};
  TPanel pSimRTDs{&Sheet, "pSimRTDs"};
  TLabel labSimRTD1{&pSimRTDs, "labSimRTD1", "RTD 1"};
  // Each RTD editor is given -30, 220 and 0 and sits beside a Deg C unit label. SimRTDChange takes
  // no argument, so it is not told which of the four editors changed.
  TSpinEdit seSimRTD1{&pSimRTDs, "seSimRTD1", -30, 220, 0};
  TLabel labSimRTD2{&pSimRTDs, "labSimRTD2", "RTD 2"};
  TSpinEdit seSimRTD2{&pSimRTDs, "seSimRTD2", -30, 220, 0};
  TLabel labSimRTD3{&pSimRTDs, "labSimRTD3", "RTD 3"};
  TSpinEdit seSimRTD3{&pSimRTDs, "seSimRTD3", -30, 220, 0};
  TLabel labSimRTD4{&pSimRTDs, "labSimRTD4", "RTD 4"};
  TSpinEdit seSimRTD4{&pSimRTDs, "seSimRTD4", -30, 220, 0};
  TLabel labSimRTDUnit{&pSimRTDs, "labSimRTDUnit", "Deg C"};

  // -- Field inputs, their mode, the relay coils of the expansion module --
  TButton bResetFieldInputs{&gbTestFieldInputs, "bResetFieldInputs", "Reset"};
  TGroupBox gbDF_InputMode{&Sheet, "gbDF_InputMode", " DF Inputs Mode"};
  TLabel labDF_InputModeSim{&gbDF_InputMode, "labDF_InputModeSim", "Simulation"};
  // Sits between the "Simulation" and "Real" labels of its group.
  TiToggleSwitch isDF_InputMode{&gbDF_InputMode, "isDF_InputMode"};
  TLabel labDF_InputModeReal{&gbDF_InputMode, "labDF_InputModeReal", "Real"};
  // Relays 5 to 8 join the same coil group as relays 1 to 4, though they are declared later and
  // their names carry Ext.
  TiLedRectangle iLedExtRL5{&gbTestRelayCoils, "iLedExtRL5", "Relay 5"};
  TiLedRectangle iLedExtRL6{&gbTestRelayCoils, "iLedExtRL6", "Relay 6"};
  TiLedRectangle iLedExtRL7{&gbTestRelayCoils, "iLedExtRL7", "Relay 7"};
  TiLedRectangle iLedExtRL8{&gbTestRelayCoils, "iLedExtRL8", "Relay 8"};

  // -- Simulation control, view switch, alarm-to-trip timer --
  TGroupBox gbSimModeSel{&Sheet, "gbSimModeSel", " Simulation Mode Selector"};
  // Its caption starts as "Automatic".
  TButton bSimMode{&gbSimModeSel, "bSimMode", "Automatic"};
  TGroupBox gbAlarm2Trip{&Sheet, "gbAlarm2Trip", " Timer: Alarm to Trip Time "};
  TiAnalogDisplay iaAlarm2Trip{&gbAlarm2Trip, "iaAlarm2Trip"};
  TLabel labAlarm2TripUnit{&gbAlarm2Trip, "labAlarm2TripUnit", " sec"};
  TButton bAT_Reset{&gbAlarm2Trip, "bAT_Reset", "Reset"};

  // -- Automatic view: the state sequence table and its commands --
  TPanel pSimAuto{&Sheet, "pSimAuto"};
  TLabel labSimAuto{&pSimAuto, "labSimAuto", "Automatic Simulated Injection State Sequence Table "};
  // Sized by the numbers 15 and 21 at construction; the buttons below are captioned for copying,
  // cutting and pasting its cells and for inserting and deleting lines.
  TStringGrid sgSimAuto{&pSimAuto, "sgSimAuto", 15, 21};
  TButton bSimQue{&pSimAuto, "bSimQue", "Start queing"};
  TButton bLoadSimSeq{&pSimAuto, "bLoadSimSeq", "Open disc file"};
  TButton bSaveSimSeq{&pSimAuto, "bSaveSimSeq", "Save disc file"};
  TButton BitBtnSimHelp{&pSimAuto, "BitBtnSimHelp", "Help"};
  TButton bCopyCell{&pSimAuto, "bCopyCell", "Copy cell"};
  TButton bCutCell{&pSimAuto, "bCutCell", "Cut cell"};
  TButton bPasteCell{&pSimAuto, "bPasteCell", "Paste cell"};
  TButton bInsertLine{&pSimAuto, "bInsertLine", "Insert line"};
  TButton bDeleteLine{&pSimAuto, "bDeleteLine", "Delete line"};
  // The help panel is a child of pSimAuto, so it lies inside the automatic view; labSimHelp is
  // built without a caption.
  TPanel pSimHelp{&pSimAuto, "pSimHelp"};
  TLabel labSimHelp{&pSimHelp, "labSimHelp"};
  TButton bHelpClose{&pSimHelp, "bHelpClose", "Close"};

  // ---- Handlers (main/TestPage.cpp; the sequence player's: main/SimPlayer.cpp) ----
  void SimTestStartClick();
  void SimSliderChange(TiSlider& slider);
  void SimSliderChangeFinished(TiSlider& slider);
  void FieldInputClick(int input);
  void bResetFieldInputsClick();
  void isDF_InputModeClick();
  void SimRTDChange();
  void bSimModeClick();
  void bAT_ResetClick();
  void bThermalCapResetClick();
  void bResetRelayClick();
  void bSimQueClick();
  void bSaveSimSeqClick();
  void bLoadSimSeqClick();
  void BitBtnSimHelpClick();
  void bHelpCloseClick();
  void bCopyCellClick();
  void bCutCellClick();
  void bPasteCellClick();
  void bInsertLineClick();
  void bDeleteLineClick();
};
