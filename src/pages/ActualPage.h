/*
 * Declares the controls of the window's "Actual" page as public members of one class. Each is
 * built in place from its parent, its name and, for labels, group boxes and lamps, a caption. The
 * tab sheet comes first, then each group box, then what it holds, so that C++ member order gives
 * every control a parent that is already built. Readings are plain edits beside gauges, an analog
 * display, a trend plot, lamps and two grids. The only behaviour declared is the two reset
 * handlers.
 */
#pragma once
// The "Actual" page's controls: identity, live readings, gauges, trends and lamps.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// The page keeps a reference to the tab sheet it is built on, so the sheet must outlive it. Every
// control below is created on that sheet or on a group or panel within it.
class TActualPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  explicit TActualPage(TTabSheet& sheet);

 private:
  // C++ initialises members in declaration order, and each control's initialiser takes the address
  // of Sheet or of a group box. Declared later, Sheet would be read before it is bound. The same
  // holds for any group box or panel moved below its children.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // ---- Relay identity shown on the Actual page ----
  TLabel labSW_Rev{&Sheet, "labSW_Rev", "Software Revision"};
  // Has the same form LiveValues::RevisionName gives, which is empty before any revision is known.
  // The hidden product label below starts at 4, the value of kSupportedProduct in
  // model/LiveData.h.
  TEdit mbSW_Rev{&Sheet, "mbSW_Rev"};  // "Rev " and the relay's two revision characters
  // Hidden; the relay's product number, "4" until a record says otherwise.
  TLabel LabelProdID{&Sheet, "LabelProdID", "4"};

  // ---- Relay clock (Actual page display, Real Time Clock page editors) ----
  TLabel labRelayDate{&Sheet, "labRelayDate", "Relay Date"};
  // RelayState::Clock, the relay clock's last reading, keeps the year only within its century.
  TEdit mbDate{&Sheet, "mbDate"};
  TLabel labRelayTime{&Sheet, "labRelayTime", "Relay Time"};
  TEdit mbTime{&Sheet, "mbTime"};

  // ---- Commands the sequencer gates ----
  TButton bRelayResetAct{&Sheet, "bRelayResetAct", "Reset Trips"};
  TButton bTC_ResetAct{&Sheet, "bTC_ResetAct", "Zero"};

  // -- Actual page: thermal state --
  TGroupBox gbActThermal{&Sheet, "gbActThermal", " Thermal Capacity "};
  // Each label is declared just above the edit it names, and the group box above both, since it is
  // their parent.
  TiAngularGauge iagThermalCap{&gbActThermal, "iagThermalCap"};
  TLabel labActThermalCap{&gbActThermal, "labActThermalCap", "Thermal Capacity Used (%)"};
  TEdit mbThermalCap{&gbActThermal, "mbThermalCap"};
  TLabel labThermalCurve{&gbActThermal, "labThermalCurve", "Thermal Curve"};
  TEdit mbThermalCurve{&gbActThermal, "mbThermalCurve"};
  TLabel labTimeToTrip{&gbActThermal, "labTimeToTrip", "Time to Trip (sec)"};
  TEdit mbTimeToTrip{&gbActThermal, "mbTimeToTrip"};

  // -- Actual page: currents --
  TGroupBox gbActCurrents{&Sheet, "gbActCurrents", " Currents "};
  TiAngularGauge iAgI_Load{&gbActCurrents, "iAgI_Load"};
  TLabel labImaxLevel{&gbActCurrents, "labImaxLevel", "I max (% FLC)"};
  TEdit mbImaxLevel{&gbActCurrents, "mbImaxLevel"};
  TLabel labIR_Level{&gbActCurrents, "labIR_Level", "I red (%)"};
  TEdit mbIR_Level{&gbActCurrents, "mbIR_Level"};
  TLabel labIW_Level{&gbActCurrents, "labIW_Level", "I white (%)"};
  TEdit mbIW_Level{&gbActCurrents, "mbIW_Level"};
  TLabel labIB_Level{&gbActCurrents, "labIB_Level", "I blue (%)"};
  TEdit mbIB_Level{&gbActCurrents, "mbIB_Level"};
  TLabel labUnbalance{&gbActCurrents, "labUnbalance", "Unbalance (%)"};
  TEdit mbUnbalance{&gbActCurrents, "mbUnbalance"};
  TLabel labTrueCurrent{&gbActCurrents, "labTrueCurrent", "True Current (A)"};
  // The true current is the only reading drawn on an analog display rather than an edit. Its unit,
  // amperes, is that of RelayState::ActTrueCurrent, which TakeLiveValues derives from the load
  // current, CT ratio, model rating and MLC.
  TiAnalogDisplay iadTrueCurrent{&gbActCurrents, "iadTrueCurrent"};
  TLabel labEarthLeakage{&gbActCurrents, "labEarthLeakage", "Earth Leakage (mA)"};
  TEdit mbEarthLeakage{&gbActCurrents, "mbEarthLeakage"};

  // -- Actual page: voltages --
  TGroupBox gbActVoltages{&Sheet, "gbActVoltages", " Voltages "};
  // The voltage group has both a V max and a separate line voltage field, each in volts, and the
  // voltage selection as an edit of its own.
  TiAngularGauge iAgPhaseVolt{&gbActVoltages, "iAgPhaseVolt"};
  TLabel labVSelect{&gbActVoltages, "labVSelect", "Voltage Selection"};
  TEdit mbVSelect{&gbActVoltages, "mbVSelect"};
  TLabel labVmaxLevel{&gbActVoltages, "labVmaxLevel", "V max (V)"};
  TEdit mbVmaxLevel{&gbActVoltages, "mbVmaxLevel"};
  TLabel labLineVoltMax{&gbActVoltages, "labLineVoltMax", "Line Voltage (V)"};
  TEdit mbLineVoltMax{&gbActVoltages, "mbLineVoltMax"};
  TLabel labVR_Level{&gbActVoltages, "labVR_Level", "V red (V)"};
  TEdit mbVR_Level{&gbActVoltages, "mbVR_Level"};
  TLabel labVW_Level{&gbActVoltages, "labVW_Level", "V white (V)"};
  TEdit mbVW_Level{&gbActVoltages, "mbVW_Level"};
  TLabel labVB_Level{&gbActVoltages, "labVB_Level", "V blue (V)"};
  TEdit mbVB_Level{&gbActVoltages, "mbVB_Level"};
  TLabel labVSym{&gbActVoltages, "labVSym", "Voltage Symmetry (%)"};
  TEdit mbVSym{&gbActVoltages, "mbVSym"};
  TLabel labFrequency{&gbActVoltages, "labFrequency", "Frequency (Hz)"};
  TEdit mbFrequency{&gbActVoltages, "mbFrequency"};

  // -- Actual page: power, motor, temperatures --
  TGroupBox gbActPower{&Sheet, "gbActPower", " Power "};
  TLabel labPowerFactor{&gbActPower, "labPowerFactor", "Power Factor (%)"};
  TEdit mbPowerFactor{&gbActPower, "mbPowerFactor"};
  TLabel labApPower{&gbActPower, "labApPower", "Apparent Power (kVA)"};
  TEdit mbApPower{&gbActPower, "mbApPower"};
  TLabel labRealPower{&gbActPower, "labRealPower", "Real Power (kW)"};
  TEdit mbRealPower{&gbActPower, "mbRealPower"};
  TGroupBox gbActMotor{&Sheet, "gbActMotor", " Motor "};
  // Label188 is the caption before the edit and Label170 the unit after it, with a leading space
  // in " kOhm". kOhm is also the unit of RelayState::ActIsolation.
  TLabel Label188{&gbActMotor, "Label188", "Insulation Resistance"};
  TEdit mbIsolationResistance{&gbActMotor, "mbIsolationResistance"};
  TLabel Label170{&gbActMotor, "Label170", " kOhm"};
  TLabel labMotorRunHrCntr{&gbActMotor, "labMotorRunHrCntr", "Running Hours"};
  TEdit mbMotorRunHrCntr{&gbActMotor, "mbMotorRunHrCntr"};
  TLabel labRelModel{&gbActMotor, "labRelModel", "Relay Model"};
  TEdit mbRelModel{&gbActMotor, "mbRelModel"};
  TGroupBox gbActRTD{&Sheet, "gbActRTD", " Temperatures (C) "};
  // The same four inputs also have alarm and trip lamps, named RTD1 to RTD4.
  TLabel labRTD1_Lev{&gbActRTD, "labRTD1_Lev", "T1"};
  TEdit mbRTD1_Lev{&gbActRTD, "mbRTD1_Lev"};
  TLabel labRTD2_Lev{&gbActRTD, "labRTD2_Lev", "T2"};
  TEdit mbRTD2_Lev{&gbActRTD, "mbRTD2_Lev"};
  TLabel labRTD3_Lev{&gbActRTD, "labRTD3_Lev", "T3"};
  TEdit mbRTD3_Lev{&gbActRTD, "mbRTD3_Lev"};
  TLabel labRTD4_Lev{&gbActRTD, "labRTD4_Lev", "T4"};
  TEdit mbRTD4_Lev{&gbActRTD, "mbRTD4_Lev"};

  // -- Actual page: phase current trends (channels "Red", "White", "Blue") --
  TiPlot iPlot2{&Sheet, "iPlot2"};

  // -- Actual page: status, alarm and trip lamps --
  TGroupBox gbActStatus{&Sheet, "gbActStatus", " Status "};
  TiLedRectangle ledInService{&gbActStatus, "ledInService", "In Service"};
  TiLedRectangle ledVoltPresent{&gbActStatus, "ledVoltPresent", "Voltage Present"};
  TGroupBox gbActAlarms{&Sheet, "gbActAlarms", " Alarms "};
  // Alarm lamps end in _af and trip lamps in _tf; a fault in both groups has one lamp in each.
  // Prefixes vary between led and iLed, and one pair differs further (ledVectorStall_af,
  // ledVectorialStall_tf), so search by caption.
  TiLedRectangle ledEL_af{&gbActAlarms, "ledEL_af", "Earth Leakage"};
  TiLedRectangle ledOC_af{&gbActAlarms, "ledOC_af", "Overcurrent"};
  TiLedRectangle ledRunStal_af{&gbActAlarms, "ledRunStal_af", "Run Stall"};
  TiLedRectangle ledUnbal_af{&gbActAlarms, "ledUnbal_af", "Current Unbalance"};
  TiLedRectangle ledSinglePhase_af{&gbActAlarms, "ledSinglePhase_af", "Single Phasing"};
  TiLedRectangle ledML_af{&gbActAlarms, "ledML_af", "Minimum Load"};
  TiLedRectangle ledSCirc_af{&gbActAlarms, "ledSCirc_af", "Short Circuit"};
  TiLedRectangle ledOV_af{&gbActAlarms, "ledOV_af", "Overvoltage"};
  TiLedRectangle ledUV_af{&gbActAlarms, "ledUV_af", "Undervoltage"};
  TiLedRectangle ledVSim_af{&gbActAlarms, "ledVSim_af", "Voltage Symmetry"};
  TiLedRectangle ledIsoLockOut_af{&gbActAlarms, "ledIsoLockOut_af", "Insulation Lockout"};
  TiLedRectangle iLedLoFreq_af{&gbActAlarms, "iLedLoFreq_af", "Low Frequency"};
  TiLedRectangle iLedHiFreq_af{&gbActAlarms, "iLedHiFreq_af", "High Frequency"};
  TiLedRectangle iLedEF_af{&gbActAlarms, "iLedEF_af", "Earth Fault"};
  TiLedRectangle ledVectorStall_af{&gbActAlarms, "ledVectorStall_af", "Vectorial Stall"};
  TiLedRectangle iLedFrozContact_af{&gbActAlarms, "iLedFrozContact_af", "Frozen Contactor"};
  TiLedRectangle iLedRTD1_af{&gbActAlarms, "iLedRTD1_af", "T1 Temperature"};
  TiLedRectangle iLedRTD2_af{&gbActAlarms, "iLedRTD2_af", "T2 Temperature"};
  TiLedRectangle iLedRTD3_af{&gbActAlarms, "iLedRTD3_af", "T3 Temperature"};
  TiLedRectangle iLedRTD4_af{&gbActAlarms, "iLedRTD4_af", "T4 Temperature"};
  TGroupBox gbActTrips{&Sheet, "gbActTrips", " Trips "};
  // Of the 27 trip lamps, seven have no alarm counterpart among the 20 alarm lamps: Phase
  // Rotation, Starts per Hour, System Failure, Execution Fault, Feedback Fault, Unauthorised
  // Current and Emergency Stop.
  TiLedRectangle ledOC_tf{&gbActTrips, "ledOC_tf", "Overcurrent"};
  TiLedRectangle ledRunStal_tf{&gbActTrips, "ledRunStal_tf", "Run Stall"};
  TiLedRectangle ledUnbal_tf{&gbActTrips, "ledUnbal_tf", "Current Unbalance"};
  TiLedRectangle ledSinglePhase_tf{&gbActTrips, "ledSinglePhase_tf", "Single Phasing"};
  TiLedRectangle ledML_tf{&gbActTrips, "ledML_tf", "Minimum Load"};
  TiLedRectangle ledSCirc_tf{&gbActTrips, "ledSCirc_tf", "Short Circuit"};
  TiLedRectangle ledPhaseRot_tf{&gbActTrips, "ledPhaseRot_tf", "Phase Rotation"};
  TiLedRectangle ledEL_tf{&gbActTrips, "ledEL_tf", "Earth Leakage"};
  TiLedRectangle ledOV_tf{&gbActTrips, "ledOV_tf", "Overvoltage"};
  TiLedRectangle ledUV_tf{&gbActTrips, "ledUV_tf", "Undervoltage"};
  TiLedRectangle ledVSim_tf{&gbActTrips, "ledVSim_tf", "Voltage Symmetry"};
  TiLedRectangle ledIsoLockOut_tf{&gbActTrips, "ledIsoLockOut_tf", "Insulation Lockout"};
  TiLedRectangle iLedLoFreq_tf{&gbActTrips, "iLedLoFreq_tf", "Low Frequency"};
  TiLedRectangle iLedHiFreq_tf{&gbActTrips, "iLedHiFreq_tf", "High Frequency"};
  TiLedRectangle iLedEF_tf{&gbActTrips, "iLedEF_tf", "Earth Fault"};
  TiLedRectangle iLedLimStartsPerHr_tf{&gbActTrips, "iLedLimStartsPerHr_tf", "Starts per Hour"};
  TiLedRectangle ledSystemFail_tf{&gbActTrips, "ledSystemFail_tf", "System Failure"};
  TiLedRectangle ledVectorialStall_tf{&gbActTrips, "ledVectorialStall_tf", "Vectorial Stall"};
  TiLedRectangle iLedFrozContact_tf{&gbActTrips, "iLedFrozContact_tf", "Frozen Contactor"};
  TiLedRectangle iLedExec_tf{&gbActTrips, "iLedExec_tf", "Execution Fault"};
  TiLedRectangle iLedFeedBack_tf{&gbActTrips, "iLedFeedBack_tf", "Feedback Fault"};
  TiLedRectangle iLedUnAuthCrnt_tf{&gbActTrips, "iLedUnAuthCrnt_tf", "Unauthorised Current"};
  TiLedRectangle iLedE_Stop_tf{&gbActTrips, "iLedE_Stop_tf", "Emergency Stop"};
  TiLedRectangle iLedRTD1_tf{&gbActTrips, "iLedRTD1_tf", "T1 Temperature"};
  TiLedRectangle iLedRTD2_tf{&gbActTrips, "iLedRTD2_tf", "T2 Temperature"};
  TiLedRectangle iLedRTD3_tf{&gbActTrips, "iLedRTD3_tf", "T3 Temperature"};
  TiLedRectangle iLedRTD4_tf{&gbActTrips, "iLedRTD4_tf", "T4 Temperature"};
  TGroupBox gbActRelays{&Sheet, "gbActRelays", " Relay Coils "};
  // Relays 1 to 4 sit directly in the group box, while relays 5 to 8 sit on the panel below and
  // are named ExtRL rather than Rel.
  TiLedRectangle iLedRel_1{&gbActRelays, "iLedRel_1", "Relay 1"};
  TiLedRectangle iLedRel_2{&gbActRelays, "iLedRel_2", "Relay 2"};
  TiLedRectangle iLedRel_3{&gbActRelays, "iLedRel_3", "Relay 3"};
  TiLedRectangle iLedRel_4{&gbActRelays, "iLedRel_4", "Relay 4"};
  TPanel pExpRelays{&gbActRelays, "pExpRelays"};  // relay coils of the expansion module
  TiLedRectangle iLedExtRL_5{&pExpRelays, "iLedExtRL_5", "Relay 5"};
  TiLedRectangle iLedExtRL_6{&pExpRelays, "iLedExtRL_6", "Relay 6"};
  TiLedRectangle iLedExtRL_7{&pExpRelays, "iLedExtRL_7", "Relay 7"};
  TiLedRectangle iLedExtRL_8{&pExpRelays, "iLedExtRL_8", "Relay 8"};
  TGroupBox gbActInputs{&Sheet, "gbActInputs", " Digital Field Inputs "};
  // Inputs 1 to 7 sit directly in the group, and inputs 8 to 15 on the panel pExpF_Inputs, giving
  // 15 input lamps in all.
  TiLedRectangle iLedDF_Inp1{&gbActInputs, "iLedDF_Inp1", "Input 1"};
  TiLedRectangle iLedDF_Inp2{&gbActInputs, "iLedDF_Inp2", "Input 2"};
  TiLedRectangle iLedDF_Inp3{&gbActInputs, "iLedDF_Inp3", "Input 3"};
  TiLedRectangle iLedDF_Inp4{&gbActInputs, "iLedDF_Inp4", "Input 4"};
  TiLedRectangle iLedDF_Inp5{&gbActInputs, "iLedDF_Inp5", "Input 5"};
  TiLedRectangle iLedDF_Inp6{&gbActInputs, "iLedDF_Inp6", "Input 6"};
  TiLedRectangle iLedDF_Inp7{&gbActInputs, "iLedDF_Inp7", "Input 7"};
  TPanel pExpF_Inputs{&gbActInputs, "pExpF_Inputs"};  // field inputs of the expansion module
  TiLedRectangle iLedDF_Inp8{&pExpF_Inputs, "iLedDF_Inp8", "Input 8"};
  TiLedRectangle iLedDF_Inp9{&pExpF_Inputs, "iLedDF_Inp9", "Input 9"};
  TiLedRectangle iLedDF_Inp10{&pExpF_Inputs, "iLedDF_Inp10", "Input 10"};
  TiLedRectangle iLedDF_Inp11{&pExpF_Inputs, "iLedDF_Inp11", "Input 11"};
  TiLedRectangle iLedDF_Inp12{&pExpF_Inputs, "iLedDF_Inp12", "Input 12"};
  TiLedRectangle iLedDF_Inp13{&pExpF_Inputs, "iLedDF_Inp13", "Input 13"};
  TiLedRectangle iLedDF_Inp14{&pExpF_Inputs, "iLedDF_Inp14", "Input 14"};
  TiLedRectangle iLedDF_Inp15{&pExpF_Inputs, "iLedDF_Inp15", "Input 15"};
  TGroupBox gbActPLC{&Sheet, "gbActPLC", " PLC Inputs "};
  // Built with the same size arguments as sgPLC_msb below, so both grids share one shape and the
  // note on columns holds for both.
  TStringGrid sgPLC_lsb{&gbActPLC, "sgPLC_lsb", 2,
                        8};  // column 0 the input number, column 1 its bit
  TStringGrid sgPLC_msb{&gbActPLC, "sgPLC_msb", 2, 8};

  // -- Shown elsewhere, written only by this page's loads --
  TLabel labCT_Ratio{&Sheet, "labCT_Ratio", "Interposing CT Ratio"};
  // This ratio is shown as text only. The ratio TakeLiveValues uses is RelayState::ActCT_Ratio,
  // which comes from the Settings page's CT editors.
  TEdit mbCT_Ratio{&Sheet, "mbCT_Ratio"};  // "primary : secondary" of the last settings read
  TLabel labActFreqSelector{&Sheet, "labActFreqSelector", "Supply Frequency"};
  // This shows the supply frequency setting; the measured frequency in hertz is mbFrequency in the
  // voltages group.
  TEdit mbFreqSelector{&Sheet, "mbFreqSelector"};  // "50Hz" or "60Hz" of the last calibration read
  // -- Actual page: the drive and relay identity as last confirmed --
  TGroupBox gbActIdentity{&Sheet, "gbActIdentity", " Drive "};
  TLabel labSerialNum{&gbActIdentity, "labSerialNum", "Serial Number"};
  TEdit mbSerialNum{&gbActIdentity, "mbSerialNum"};
  TLabel labUserNameAct{&gbActIdentity, "labUserNameAct", "Description"};
  // The description's edit is named mbUserName, although its caption reads "Description".
  TEdit mbUserName{&gbActIdentity, "mbUserName"};
  TLabel labDriveIDAct{&gbActIdentity, "labDriveIDAct", "Drive ID"};
  TEdit mbDriveID{&gbActIdentity, "mbDriveID"};

  // ---- Handlers (main/ActualPage.cpp): the two resets go to the relay at once ----
  void bRelayResetActClick();
  // Each handler's name is its button's name followed by Click: bRelayResetActClick belongs to
  // Reset Trips, and bTC_ResetActClick to Zero.
  void bTC_ResetActClick();
};
