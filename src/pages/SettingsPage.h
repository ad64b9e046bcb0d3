/*
 * Declares the Settings page as a class whose public members are its controls, each built from a
 * default member initializer in declaration order with its parent passed by address: the sheet, a
 * group box, or one of the four load and curve panels. The constructor takes the window's frame
 * and the tab sheet. window_ and Sheet are bound first because every later initializer reads
 * &Sheet or a parent declared above it. Handlers are only declared here, and those that reach
 * beyond the page go through Window().
 */
#pragma once
// The "Settings" page's controls: the editors of the settings record and the load and curve
// panels.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// A forward declaration is enough because the page only stores and returns a reference to the
// frame, so this header does not pull in the frame's header.
class TMainFrame;

// The controls are public, so code outside the page can name them directly, including tables that
// hold a control as a member pointer and reach the page through TMainFrame::PageOf; renaming or
// removing a control breaks such users at compile time.
class TSettingsPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TSettingsPage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  // Not owned: the page lives in the frame's pages_, so the frame it refers to outlasts it.
  TMainFrame& window_;
  // Every control below passes &Sheet or a parent declared above it, so moving Sheet, a group box
  // or a panel below a control that names it would hand that control an unbound reference or an
  // unbuilt parent.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // -- Thermal capacity --
  TGroupBox gbThermalCap{&Sheet, "gbThermalCap", "Thermal Capacity (Used)"};
  TLabel labThermalCap{&gbThermalCap, "labThermalCap", "Auctual Level Adjust"};
  // A free-text edit, not a spin edit like most settings; its unit comes only from the "%" label
  // beside it.
  TEdit ebThermalCap{&gbThermalCap, "ebThermalCap"};
  TLabel labThermalCapUnit{&gbThermalCap, "labThermalCapUnit", "%"};
  TLabel labTC_ResetThreshold{&gbThermalCap, "labTC_ResetThreshold", "Reset Threshold Level"};
  TEdit ebTC_ResetThreshold{&gbThermalCap, "ebTC_ResetThreshold"};
  TLabel labTC_ResetThresholdUnit{&gbThermalCap, "labTC_ResetThresholdUnit", "%"};

  // -- Motor settings: high speed (or the only motor), low speed. Each setting's load (MLC) or
  //    curve class panel, hidden until opened from it, follows its row: the Tab order reaches the
  //    panel's fields right after the setting, its close button ("X") after its own button --
  TGroupBox gbHighSpeed{&Sheet, "gbHighSpeed", " High Speed Motor Setting"};
  TLabel labMLCSetting{&gbHighSpeed, "labMLCSetting", "Motor Full Load Setting"};
  TSpinEdit seMLC{&gbHighSpeed, "seMLC"};
  TLabel labMLCUnit{&gbHighSpeed, "labMLCUnit", "%"};
  // Parent of the ten controls down to labMLC, so they are laid out inside this panel rather than
  // in gbHighSpeed directly.
  TPanel panelMLC{&gbHighSpeed, "panelMLC"};
  TLabel labPanelMLC{&panelMLC, "labPanelMLC", "Motor Full Load Setting (MLC)"};
  TLabel labPwr{&panelMLC, "labPwr", "Power rating of motor :"};
  TEdit ebPwr{&panelMLC, "ebPwr"};
  TLabel labPwrUnit{&panelMLC, "labPwrUnit", "kWatt"};
  TLabel labSV{&panelMLC, "labSV", "Supply line voltage :"};
  TComboBox cbSV{&panelMLC, "cbSV"};
  TLabel labModel{&panelMLC, "labModel", "Relay model :"};
  TComboBox cbModel{&panelMLC, "cbModel"};
  TButton bCalcMLC{&panelMLC, "bCalcMLC", "Calculate MLC setting and return"};
  // A button, although its prefix matches the labels: the panel's close "X", handled by
  // labMLCClick, and declared last so that it follows the calculate button in Tab order.
  TButton labMLC{&panelMLC, "labMLC", "X"};
  TLabel labThrmlCurveSel{&gbHighSpeed, "labThrmlCurveSel", "Thermal Curve Class Selector"};
  TSpinEdit seThrmlCurveSel{&gbHighSpeed, "seThrmlCurveSel"};
  TLabel labThrmlCurveSelUnit{&gbHighSpeed, "labThrmlCurveSelUnit", "sec"};
  // Laid out like panelMLC, but with two inputs, locked-rotor current in % and locked-rotor time
  // in seconds, as their captions name them.
  TPanel panelTCC{&gbHighSpeed, "panelTCC"};
  TLabel labPanelTCC{&panelTCC, "labPanelTCC", "Thermal Curve Class"};
  TLabel labILR{&panelTCC, "labILR", "Max current @ lock rotor :"};
  TEdit ebILR{&panelTCC, "ebILR"};
  TLabel labILRUnit{&panelTCC, "labILRUnit", "%"};
  TLabel labTLR{&panelTCC, "labTLR", "Max time @ lock rotor :"};
  TEdit ebTLR{&panelTCC, "ebTLR"};
  TLabel labTLRUnit{&panelTCC, "labTLRUnit", "sec"};
  TButton bClacTCC{&panelTCC, "bClacTCC", "Calculate curve class and return"};
  // panelTCC's close "X", handled by Label345Click; its name differs from the other three close
  // buttons: labMLC, labMLC2 and labTCC2.
  TButton Label345{&panelTCC, "Label345", "X"};
  // Mirrors gbHighSpeed control for control, with _sec or 2 added to the names, so keep the two
  // groups in step when changing either. The names do not follow a single pattern: bClacTCC pairs
  // with bClassTCC2, and Label345 with labTCC2.
  TGroupBox gbLowSpeed{&Sheet, "gbLowSpeed", " Low Speed Motor Setting"};
  TLabel labMLC_sec{&gbLowSpeed, "labMLC_sec", "Motor Full Load Setting"};
  TSpinEdit seMLC_sec{&gbLowSpeed, "seMLC_sec"};
  TLabel labMLC_secUnit{&gbLowSpeed, "labMLC_secUnit", "%"};
  TPanel panelMLC2{&gbLowSpeed, "panelMLC2"};
  TLabel labPanelMLC2{&panelMLC2, "labPanelMLC2", "Motor Full Load Setting (MLC)"};
  TLabel labPwr2{&panelMLC2, "labPwr2", "Power rating of motor :"};
  TEdit ebPwr2{&panelMLC2, "ebPwr2"};
  TLabel labPwr2Unit{&panelMLC2, "labPwr2Unit", "kWatt"};
  TLabel labSV2{&panelMLC2, "labSV2", "Supply line voltage :"};
  TComboBox cbSV2{&panelMLC2, "cbSV2"};
  TLabel labModel2{&panelMLC2, "labModel2", "Relay model :"};
  TComboBox cbModel2{&panelMLC2, "cbModel2"};
  TButton bCalcMLC2{&panelMLC2, "bCalcMLC2", "Calculate MLC setting and return"};
  TButton labMLC2{&panelMLC2, "labMLC2", "X"};
  TLabel labThrmlCurveSel_sec{&gbLowSpeed, "labThrmlCurveSel_sec", "Thermal Curve Class Selector"};
  TSpinEdit seThrmlCurveSel_sec{&gbLowSpeed, "seThrmlCurveSel_sec"};
  TLabel labThrmlCurveSel_secUnit{&gbLowSpeed, "labThrmlCurveSel_secUnit", "sec"};
  TPanel panelTCC2{&gbLowSpeed, "panelTCC2"};
  TLabel labPanelTCC2{&panelTCC2, "labPanelTCC2", "Thermal Curve Class"};
  TLabel labILR2{&panelTCC2, "labILR2", "Max current @ lock rotor :"};
  TEdit ebILR2{&panelTCC2, "ebILR2"};
  TLabel labILR2Unit{&panelTCC2, "labILR2Unit", "%"};
  TLabel labTLR2{&panelTCC2, "labTLR2", "Max time @ lock rotor :"};
  TEdit ebTLR2{&panelTCC2, "ebTLR2"};
  TLabel labTLR2Unit{&panelTCC2, "labTLR2Unit", "sec"};
  TButton bClassTCC2{&panelTCC2, "bClassTCC2", "Calculate curve class and return"};
  TButton labTCC2{&panelTCC2, "labTCC2", "X"};

  // -- Voltage and supply frequency --
  TGroupBox gbVoltage{&Sheet, "gbVoltage", "Voltage"};
  TLabel labVSelector{&gbVoltage, "labVSelector", "Line Voltage Selector"};
  TComboBox cbVSelector{&gbVoltage, "cbVSelector"};
  TLabel labV_SymTripLev{&gbVoltage, "labV_SymTripLev", "Voltage Symmetry Trip Level"};
  TSpinEdit seV_SymTripLev{&gbVoltage, "seV_SymTripLev"};
  TLabel labV_SymTripLevUnit{&gbVoltage, "labV_SymTripLevUnit", "%"};
  TLabel labV_LimLo{&gbVoltage, "labV_LimLo", "Low Limit"};
  TSpinEdit seV_LimLo{&gbVoltage, "seV_LimLo"};
  TLabel labV_LimLoUnit{&gbVoltage, "labV_LimLoUnit", "%"};
  TLabel labV_LimHi{&gbVoltage, "labV_LimHi", "High Limit"};
  TSpinEdit seV_LimHi{&gbVoltage, "seV_LimHi"};
  TLabel labV_LimHiUnit{&gbVoltage, "labV_LimHiUnit", "%"};
  TLabel labSetHighFreqLimit{&gbVoltage, "labSetHighFreqLimit", "Frequency High"};
  TSpinEdit seSetHighFreqLimit{&gbVoltage, "seSetHighFreqLimit"};
  TLabel labSetHighFreqLimitUnit{&gbVoltage, "labSetHighFreqLimitUnit", "Hz"};
  TLabel labSetLowFreqLimit{&gbVoltage, "labSetLowFreqLimit", "Low"};
  TSpinEdit seSetLowFreqLimit{&gbVoltage, "seSetLowFreqLimit"};
  TLabel labSetLowFreqLimitUnit{&gbVoltage, "labSetLowFreqLimitUnit", "Hz"};
  TLabel labSetFreqSelector{&gbVoltage, "labSetFreqSelector", "Frequency"};
  TComboBox cbSetFreqSelector{&gbVoltage, "cbSetFreqSelector"};
  TLabel labSetFreqSelectorUnit{&gbVoltage, "labSetFreqSelectorUnit", "Hz"};

  // -- Current unbalance --
  TGroupBox gbUnbalance{&Sheet, "gbUnbalance", "Unbalance Phase Current"};
  TLabel labUnbalTripLev{&gbUnbalance, "labUnbalTripLev", "Trip Level"};
  TSpinEdit seUnbalTripLev{&gbUnbalance, "seUnbalTripLev"};
  TLabel labUnbalTripLevUnit{&gbUnbalance, "labUnbalTripLevUnit", "%"};
  TLabel labUnbalTripDelay{&gbUnbalance, "labUnbalTripDelay", "Trip Delay"};
  TSpinEdit seUnbalTripDelay{&gbUnbalance, "seUnbalTripDelay"};
  TLabel labUnbalTripDelayUnit{&gbUnbalance, "labUnbalTripDelayUnit", "sec"};

  // -- Minimum load --
  TGroupBox gbMinLoad{&Sheet, "gbMinLoad", "Minimum Load"};
  TLabel labML_CurrentTripLev{&gbMinLoad, "labML_CurrentTripLev", "Under Current Trip Level"};
  TSpinEdit seML_CurrentTripLev{&gbMinLoad, "seML_CurrentTripLev"};
  TLabel labML_CurrentTripLevUnit{&gbMinLoad, "labML_CurrentTripLevUnit", "%"};
  TLabel labML_PwrFacTripLev{&gbMinLoad, "labML_PwrFacTripLev", "Power Factor Trip Level"};
  TSpinEdit seML_PwrFacTripLev{&gbMinLoad, "seML_PwrFacTripLev"};
  TLabel labML_PwrFacTripLevUnit{&gbMinLoad, "labML_PwrFacTripLevUnit", "%"};
  TLabel labML_TripDelay{&gbMinLoad, "labML_TripDelay", "Runtime Trip Delay"};
  TSpinEdit seML_TripDelay{&gbMinLoad, "seML_TripDelay"};
  TLabel labML_TripDelayUnit{&gbMinLoad, "labML_TripDelayUnit", "sec"};
  TLabel labML_SuTripDelay{&gbMinLoad, "labML_SuTripDelay", "Startup Trip Delay"};
  TSpinEdit seML_SuTripDelay{&gbMinLoad, "seML_SuTripDelay"};
  TLabel labML_SuTripDelayUnit{&gbMinLoad, "labML_SuTripDelayUnit", "sec"};
  TLabel labML_TimeSelector{&gbMinLoad, "labML_TimeSelector", "Restart Delay"};
  TComboBox cbML_TimeSelector{&gbMinLoad, "cbML_TimeSelector"};

  // -- Earth leakage --
  TGroupBox gbEarthLeak{&Sheet, "gbEarthLeak", "Earth Leakage"};
  // The selector has no caption label of its own; the group box caption is the only one it has.
  TComboBox cbEL_Selector{&gbEarthLeak, "cbEL_Selector"};
  TLabel labEL_TripLev{&gbEarthLeak, "labEL_TripLev", "Trip Level"};
  TEdit ebEL_TripLev{&gbEarthLeak, "ebEL_TripLev"};
  TLabel labEL_TripLevUnit{&gbEarthLeak, "labEL_TripLevUnit", "mA"};
  // Label104 and Label106 are the trip delay's caption and its "ms" unit; their numbered names
  // break the lab... naming used by the rest of this group.
  TLabel Label104{&gbEarthLeak, "Label104", "Trip Delay"};
  TSpinEdit seEL_TripDelay{&gbEarthLeak, "seEL_TripDelay"};
  TLabel Label106{&gbEarthLeak, "Label106", "ms"};

  // -- Start count --
  TGroupBox gbStartCount{&Sheet, "gbStartCount", "Start Count"};
  TLabel labStartsPerHrLim{&gbStartCount, "labStartsPerHrLim", "Starts per hour allowed"};
  TSpinEdit seStartsPerHrLim{&gbStartCount, "seStartsPerHrLim"};
  TLabel labConsecStartsLim{&gbStartCount, "labConsecStartsLim", "Number of consecutive starts"};
  TSpinEdit seConsecStartsLim{&gbStartCount, "seConsecStartsLim"};

  // -- Run-stall --
  TGroupBox gbRunStall{&Sheet, "gbRunStall", "Run-Stall"};
  TLabel labRunStallTripLev{&gbRunStall, "labRunStallTripLev", "Trip Level"};
  TSpinEdit seRunStallTripLev{&gbRunStall, "seRunStallTripLev"};
  TLabel labRunStallTripLevUnit{&gbRunStall, "labRunStallTripLevUnit", "%"};
  TLabel labSR_DelayTime{&gbRunStall, "labSR_DelayTime", "Trip Delay"};
  TSpinEdit seSR_DelayTime{&gbRunStall, "seSR_DelayTime"};
  TLabel labSR_DelayTimeUnit{&gbRunStall, "labSR_DelayTimeUnit", "ms"};
  TLabel labRS_HoldOffDelay{&gbRunStall, "labRS_HoldOffDelay", "Trip  Holdoff Delay"};
  TEdit ebRS_HoldOffDelay{&gbRunStall, "ebRS_HoldOffDelay"};
  TLabel labRS_HoldOffDelayUnit{&gbRunStall, "labRS_HoldOffDelayUnit", "sec"};

  // -- Digital field input delays (ms) --
  TGroupBox gbDigFieldDelays{&Sheet, "gbDigFieldDelays", "Dig Field Inp Delays"};
  // Seven inputs, each with its own caption and spin edit; the single unit label
  // labDF_DelTimeUnit, declared after the last input, serves all seven.
  TLabel labDF_DelTime_1{&gbDigFieldDelays, "labDF_DelTime_1", "Inp 1"};
  TSpinEdit seDF_DelTime_1{&gbDigFieldDelays, "seDF_DelTime_1"};
  TLabel labDF_DelTime_2{&gbDigFieldDelays, "labDF_DelTime_2", "Inp 2"};
  TSpinEdit seDF_DelTime_2{&gbDigFieldDelays, "seDF_DelTime_2"};
  TLabel labDF_DelTime_3{&gbDigFieldDelays, "labDF_DelTime_3", "Inp 3"};
  TSpinEdit seDF_DelTime_3{&gbDigFieldDelays, "seDF_DelTime_3"};
  TLabel labDF_DelTime_4{&gbDigFieldDelays, "labDF_DelTime_4", "Inp 4"};
  TSpinEdit seDF_DelTime_4{&gbDigFieldDelays, "seDF_DelTime_4"};
  TLabel labDF_DelTime_5{&gbDigFieldDelays, "labDF_DelTime_5", "Inp 5"};
  TSpinEdit seDF_DelTime_5{&gbDigFieldDelays, "seDF_DelTime_5"};
  TLabel labDF_DelTime_6{&gbDigFieldDelays, "labDF_DelTime_6", "Inp 6"};
  TSpinEdit seDF_DelTime_6{&gbDigFieldDelays, "seDF_DelTime_6"};
  TLabel labDF_DelTime_7{&gbDigFieldDelays, "labDF_DelTime_7", "Inp 7"};
  TSpinEdit seDF_DelTime_7{&gbDigFieldDelays, "seDF_DelTime_7"};
  TLabel labDF_DelTimeUnit{&gbDigFieldDelays, "labDF_DelTimeUnit", "ms"};

  // -- Starter type --
  TGroupBox gbStarterType{&Sheet, "gbStarterType", "Starter Type Selection"};
  TComboBox cbStarterType{&gbStarterType, "cbStarterType"};

  // -- Temperature channels --
  TGroupBox gbTempTripLevels{&Sheet, "gbTempTripLevels", "Temperature Trip Levels In Deg C"};
  // Four channels, T1 to T4, each with a high and then a low trip level; there are no unit labels
  // here, only the group caption naming degrees C.
  TLabel labRTD1Hi_TripLev{&gbTempTripLevels, "labRTD1Hi_TripLev", "T1 High"};
  TSpinEdit seRTD1Hi_TripLev{&gbTempTripLevels, "seRTD1Hi_TripLev"};
  TLabel labRTD1Lo_TripLev{&gbTempTripLevels, "labRTD1Lo_TripLev", "Low"};
  TSpinEdit seRTD1Lo_TripLev{&gbTempTripLevels, "seRTD1Lo_TripLev"};
  TLabel labRTD2Hi_TripLev{&gbTempTripLevels, "labRTD2Hi_TripLev", "T2 High"};
  TSpinEdit seRTD2Hi_TripLev{&gbTempTripLevels, "seRTD2Hi_TripLev"};
  TLabel labRTD2Lo_TripLev{&gbTempTripLevels, "labRTD2Lo_TripLev", "Low"};
  TSpinEdit seRTD2Lo_TripLev{&gbTempTripLevels, "seRTD2Lo_TripLev"};
  TLabel labRTD3Hi_TripLev{&gbTempTripLevels, "labRTD3Hi_TripLev", "T3 High"};
  TSpinEdit seRTD3Hi_TripLev{&gbTempTripLevels, "seRTD3Hi_TripLev"};
  TLabel labRTD3Lo_TripLev{&gbTempTripLevels, "labRTD3Lo_TripLev", "Low"};
  TSpinEdit seRTD3Lo_TripLev{&gbTempTripLevels, "seRTD3Lo_TripLev"};
  TLabel labRTD4Hi_TripLev{&gbTempTripLevels, "labRTD4Hi_TripLev", "T4 High"};
  TSpinEdit seRTD4Hi_TripLev{&gbTempTripLevels, "seRTD4Hi_TripLev"};
  TLabel labRTD4Lo_TripLev{&gbTempTripLevels, "labRTD4Lo_TripLev", "Low"};
  TSpinEdit seRTD4Lo_TripLev{&gbTempTripLevels, "seRTD4Lo_TripLev"};
  TGroupBox gbRTDType{&Sheet, "gbRTDType", "Temperature Channel and RTD Type Selection"};
  // Each channel pairs a select box with a type combo, T1 to T4 in the same order as the trip
  // levels above; cbInsClass, declared last, is captioned Force Cooling.
  TCheckBox cbRTD1_Sel{&gbRTDType, "cbRTD1_Sel", "T1 Select"};
  TComboBox cbRTD1_Type{&gbRTDType, "cbRTD1_Type"};
  TCheckBox cbRTD2_Sel{&gbRTDType, "cbRTD2_Sel", "T2 Select"};
  TComboBox cbRTD2_Type{&gbRTDType, "cbRTD2_Type"};
  TCheckBox cbRTD3_Sel{&gbRTDType, "cbRTD3_Sel", "T3 Select"};
  TComboBox cbRTD3_Type{&gbRTDType, "cbRTD3_Type"};
  TCheckBox cbRTD4_Sel{&gbRTDType, "cbRTD4_Sel", "T4 Select"};
  TComboBox cbRTD4_Type{&gbRTDType, "cbRTD4_Type"};
  TCheckBox cbInsClass{&gbRTDType, "cbInsClass", "Force Cooling"};

  // -- Interposing CT ratio: primary " :" secondary --
  TGroupBox gbCTRatio{&Sheet, "gbCTRatio", "Interposing CT Ratio"};
  // labCT_Sec holds only the " :" separator text; the secondary value itself is seCT_Sec.
  TSpinEdit seCT_Prim{&gbCTRatio, "seCT_Prim"};
  TLabel labCT_Sec{&gbCTRatio, "labCT_Sec", " :"};
  TSpinEdit seCT_Sec{&gbCTRatio, "seCT_Sec"};

  // -- Protection function selections (bits of the control bytes) --
  TCheckBox cbMinLoad_Sel{&Sheet, "cbMinLoad_Sel", "Minimum Load Select"};
  TCheckBox cbUV_Sel{&Sheet, "cbUV_Sel", "Undervoltage Select"};
  TCheckBox cbOV_Sel{&Sheet, "cbOV_Sel", "Overvoltage Select"};
  TCheckBox cbVSym_Sel{&Sheet, "cbVSym_Sel", "Voltage Symmetry Select"};
  TCheckBox cbFailSave_Sel{&Sheet, "cbFailSave_Sel", "Fail-Safe Select"};
  TCheckBox cbUnbal_Sel{&Sheet, "cbUnbal_Sel", "Current Unbalance Select"};
  TCheckBox cbPhaseRot_Sel{&Sheet, "cbPhaseRot_Sel", "Voltage Phase Rotation Select"};
  TCheckBox cbSCirc_Sel{&Sheet, "cbSCirc_Sel", "Short Circuit Select"};
  TCheckBox cbSP_Sel{&Sheet, "cbSP_Sel", "Single Phasing Select"};
  TCheckBox cbRunStall_Sel{&Sheet, "cbRunStall_Sel", "Run Stall Select"};
  TRadioGroup rgUC_PF_Select{&Sheet, "rgUC_PF_Select", " Minimum Load Detection"};
  TCheckBox cbEarthLeak_dis{&Sheet, "cbEarthLeak_dis", "Earth Leakage Select"};
  TCheckBox cbLowPassFilter_Sel{&Sheet, "cbLowPassFilter_Sel", "Moving Average Filter Select"};
  TCheckBox cbIsoLockOut_Dis{&Sheet, "cbIsoLockOut_Dis", "Insulation Lockout Select"};
  TCheckBox cbFrequency_Sel{&Sheet, "cbFrequency_Sel", "Frequency Monitoring Select"};
  TCheckBox cbDynTC_ResetTH_Adj_Sel{&Sheet, "cbDynTC_ResetTH_Adj_Sel",
                                    "Dynamic TCap Reset THold  Adj Select"};
  TCheckBox cbStartsPerHr_Sel{&Sheet, "cbStartsPerHr_Sel", "Starts per Hour Select"};
  TCheckBox cbV_PhaseRotReverse{&Sheet, "cbV_PhaseRotReverse",
                                "Reverse V phase Rotation (BWR) Select"};
  TCheckBox cbVectorialStall_Sel{&Sheet, "cbVectorialStall_Sel", "Vectorial Stall Select"};
  TCheckBox cbAutoThermalReset{&Sheet, "cbAutoThermalReset", "Auto Thermal Reset Select"};
  TRadioGroup rgMTR_Select{&Sheet, "rgMTR_Select", " Relay 1 Configuration"};
  TCheckBox cbExpModConnect{&Sheet, "cbExpModConnect", "Expansion Module Connected"};
  TCheckBox cbFLED_Connect{&Sheet, "cbFLED_Connect", "FLED Connected"};
  // The page's two transfer buttons; their handlers are bTxSettingsClick and
  // bReadSetFromRelayClick at the end of the class.
  TButton bTxSettings{&Sheet, "bTxSettings", "Transmit frontend settings to relay"};
  TButton bReadSetFromRelay{&Sheet, "bReadSetFromRelay", "Read settings from relay"};

  // ---- The load and curve panels (editors/CalculatorPage.cpp) ----
  // Opened from their editor by a double click or Return; closed by their "X" or Escape.
  void SetUpPanels();
  // Each double click opens the panel in its own editor's row: seMLC opens panelMLC, seMLC_sec
  // opens panelMLC2, seThrmlCurveSel opens panelTCC and seThrmlCurveSel_sec opens panelTCC2.
  void seMLCDblClick();
  void seMLC_secDblClick();
  void seThrmlCurveSelDblClick();
  void seThrmlCurveSel_secDblClick();
  // One calculate handler per panel, in the same order as the double-click handlers: bClacTCCClick
  // belongs to panelTCC and bClassTCC2Click to panelTCC2.
  void bCalcMLCClick();
  void bCalcMLC2Click();
  void bClacTCCClick();
  void bClassTCC2Click();
  // Close handlers for the panels' "X" buttons: labMLC for panelMLC, Label345 for panelTCC,
  // labMLC2 for panelMLC2 and labTCC2 for panelTCC2.
  void labMLCClick();
  void Label345Click();
  void labMLC2Click();
  void labTCC2Click();

  // ---- Handlers (editors/SettingsPage.cpp) ----
  // The named handlers of table editors that other code calls: each the generic code for its
  // editor. Every other editor's change handler is its row of the editor table.
  void seThrmlCurveSelChange();
  // Four of these five handlers belong to the setting editors that own a panel. The fifth,
  // cbFailSave_SelClick, is a click handler rather than a change handler because its editor is a
  // check box.
  void seMLCChange();
  void seMLC_secChange();
  void seThrmlCurveSel_secChange();
  void cbFailSave_SelClick();
  // The transfer commands of the page's buttons.
  void bReadSetFromRelayClick();
  // The frame's TransferCommand list has RxSettings and TxSettings for this record. By the frame's
  // own description, a page's read button is the PageRead replacer, which asks before it replaces
  // editors that hold work the relay does not.
  void bTxSettingsClick();
};
