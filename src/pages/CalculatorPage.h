/*
 * Declares the Calculator page's seven calculations, spread over six group boxes on the tab sheet:
 * thermal trip time and cooling time, line current, earth leakage trip time, full load setting,
 * thermal curve class, and the RMS current of a four-stage load pattern. Each calculation is a
 * block of labelled input edits with unit labels, a button and a result control. Each control
 * takes its parent's address in its own initializer, so every parent member is declared above its
 * children. The button handlers and SetUp, declared at the end, work on these members directly.
 */
#pragma once
// The "Calculator" page's controls.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// The class is only a set of members and handlers. Its constructor is defined out of line and
// names the load pattern edits and the RMS result for screen readers.
class TCalculatorPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  explicit TCalculatorPage(TTabSheet& sheet);

 private:
  // The constructor's initializer list binds this reference before any default member initializer
  // below runs, which is why the controls can take &Sheet in their declarations.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // -- Calculator page: thermal trip time and cooling time --
  TGroupBox gbThermalCalc{&Sheet, "gbThermalCalc", " Thermal Calculator "};
  // Sits inside gbThermalCalc rather than on the sheet, so the thermal groups nest two deep.
  // gbThermalCalc must stay above both inner boxes in declaration order.
  TGroupBox gbTripTimeCalc{&gbThermalCalc, "gbTripTimeCalc", " Trip Time Calculation "};
  TLabel labCurrent{&gbTripTimeCalc, "labCurrent", "Motor load current :"};
  // The calculator inputs are TEdit text boxes given no range in their declarations. Each unit
  // label beside an input states its unit: percent for the load current here, seconds for the time
  // constant.
  TEdit ebCurrent{&gbTripTimeCalc, "ebCurrent"};
  TLabel labCurrentUnit{&gbTripTimeCalc, "labCurrentUnit", "%"};
  TLabel labCurve{&gbTripTimeCalc, "labCurve", "Thermal  time constant :"};
  TEdit ebCurve{&gbTripTimeCalc, "ebCurve"};
  TLabel labCurveUnit{&gbTripTimeCalc, "labCurveUnit", "sec"};
  TLabel labTC_Used{&gbTripTimeCalc, "labTC_Used", "Thermal capacity used :"};
  TEdit ebTC_Used{&gbTripTimeCalc, "ebTC_Used"};
  TLabel labTC_UsedUnit{&gbTripTimeCalc, "labTC_UsedUnit", "%"};
  TButton bCalcTripTime{&gbTripTimeCalc, "bCalcTripTime", "Calculate trip time"};
  // The trip time result goes to a display instrument rather than an edit, and the label after it
  // gives the unit as seconds.
  TiAnalogDisplay iAD_TripTime{&gbTripTimeCalc, "iAD_TripTime"};
  TLabel labTripTimeUnit{&gbTripTimeCalc, "labTripTimeUnit", "sec"};
  TGroupBox gbCoolingTimeCalc{&gbThermalCalc, "gbCoolingTimeCalc", " Cooling Time Calculation "};
  TLabel labInit_TC{&gbCoolingTimeCalc, "labInit_TC", "Initial thermal capacity used :"};
  TEdit ebInit_TC{&gbCoolingTimeCalc, "ebInit_TC"};
  TLabel labInit_TCUnit{&gbCoolingTimeCalc, "labInit_TCUnit", "%"};
  TLabel labFinTC{&gbCoolingTimeCalc, "labFinTC", "Required thermal capacity :"};
  TEdit ebFinTC{&gbCoolingTimeCalc, "ebFinTC"};
  TLabel labFinTCUnit{&gbCoolingTimeCalc, "labFinTCUnit", "%"};
  TLabel labMotorRC{&gbCoolingTimeCalc, "labMotorRC", "Thermal time constant :"};
  TEdit ebMotorRC{&gbCoolingTimeCalc, "ebMotorRC"};
  TLabel labMotorRCUnit{&gbCoolingTimeCalc, "labMotorRCUnit", "sec"};
  // This is the only check box among the calculators. It sits in the cooling group below the three
  // inputs for the initial thermal capacity, the required thermal capacity and the time constant.
  TCheckBox cbForcedCooling{&gbCoolingTimeCalc, "cbForcedCooling", "Forced cooling :"};
  TButton bCalcCoolingTime{&gbCoolingTimeCalc, "bCalcCoolingTime", "Calculate cooling time"};
  // The cooling time result uses a TiAnalogOutput, where the trip time uses a TiAnalogDisplay. The
  // line current result below is also a TiAnalogOutput.
  TiAnalogOutput iaCoolingTime{&gbCoolingTimeCalc, "iaCoolingTime"};
  TLabel labCoolingTimeUnit{&gbCoolingTimeCalc, "labCoolingTimeUnit", "sec"};

  // -- Calculator page: line current --
  TGroupBox gbCurrentCalc{&Sheet, "gbCurrentCalc", " Current Calculator (Delta Connection)"};
  // The group caption says delta connection. It has four inputs: power in kilowatts, line voltage
  // in volts, and power factor and efficiency, both in percent. The result is shown in amperes.
  TLabel labPowerRating{&gbCurrentCalc, "labPowerRating", "Full load power rating :"};
  TEdit ebPowerRating{&gbCurrentCalc, "ebPowerRating"};
  TLabel labPowerRatingUnit{&gbCurrentCalc, "labPowerRatingUnit", "kWatt"};
  TLabel labSupplyVoltLine{&gbCurrentCalc, "labSupplyVoltLine", "Line voltage :"};
  TEdit ebSupplyVoltLine{&gbCurrentCalc, "ebSupplyVoltLine"};
  TLabel labSupplyVoltLineUnit{&gbCurrentCalc, "labSupplyVoltLineUnit", "Volt"};
  TLabel labCalcPowerFactor{&gbCurrentCalc, "labCalcPowerFactor", "Power factor :"};
  TEdit ebPowerFactor{&gbCurrentCalc, "ebPowerFactor"};
  TLabel labCalcPowerFactorUnit{&gbCurrentCalc, "labCalcPowerFactorUnit", "%"};
  TLabel labEffeciency{&gbCurrentCalc, "labEffeciency", "Effieciency :"};
  TEdit ebEffeciency{&gbCurrentCalc, "ebEffeciency"};
  TLabel labEffeciencyUnit{&gbCurrentCalc, "labEffeciencyUnit", "%"};
  TButton bCurrentCalc{&gbCurrentCalc, "bCurrentCalc", "Calculate load current"};
  TiAnalogOutput iaLineCurrent{&gbCurrentCalc, "iaLineCurrent"};
  TLabel labLineCurrentUnit{&gbCurrentCalc, "labLineCurrentUnit", "A"};

  // -- Calculator page: earth leakage trip time --
  TGroupBox gbEL_Calc{&Sheet, "gbEL_Calc", " Earth Leakage IDMT Calculator "};
  // The actual leak current and the trip setting are both entered in milliamperes. The time
  // multiplier below has no unit label, and the trip time result is in seconds.
  TLabel labActual_EL{&gbEL_Calc, "labActual_EL", "Actual leak current :"};
  TEdit ebActual_EL{&gbEL_Calc, "ebActual_EL"};
  TLabel labActual_ELUnit{&gbEL_Calc, "labActual_ELUnit", "milliampere"};
  TLabel labSetting_EL{&gbEL_Calc, "labSetting_EL", "Leak current trip setting :"};
  TEdit ebSetting_EL{&gbEL_Calc, "ebSetting_EL"};
  TLabel labSetting_ELUnit{&gbEL_Calc, "labSetting_ELUnit", "milliampere"};
  TLabel labTimeMultiplier_EL{&gbEL_Calc, "labTimeMultiplier_EL", "Time multipier :"};
  TEdit ebTimeMultiplier_EL{&gbEL_Calc, "ebTimeMultiplier_EL"};
  TButton bCalcEL_TripTime{&gbEL_Calc, "bCalcEL_TripTime", "Calculate trip time"};
  TiAnalogDisplay iAD_TripTimeEL{&gbEL_Calc, "iAD_TripTimeEL"};
  TLabel labTripTimeELUnit{&gbEL_Calc, "labTripTimeELUnit", "sec"};

  // -- Calculator page: full load setting and thermal curve class --
  TGroupBox gbMLC_Calc{&Sheet, "gbMLC_Calc", " Motor Full Load Setting "};
  TLabel labFullLoad{&gbMLC_Calc, "labFullLoad", "Full load phase current :"};
  TEdit ebFullLoad{&gbMLC_Calc, "ebFullLoad"};
  TLabel labFullLoadUnit{&gbMLC_Calc, "labFullLoadUnit", "A"};
  TLabel labRelMod{&gbMLC_Calc, "labRelMod", "Relay model :"};
  // The relay model is typed into a free text edit here, while the Calibration page picks its
  // relay model from a combo box.
  TEdit ebRelMod{&gbMLC_Calc, "ebRelMod"};
  TButton bCalc_MLC{&gbMLC_Calc, "bCalc_MLC", "Calculate MLC setting "};
  // The MLC result goes into an edit, not a display instrument, with a percent unit label after
  // it.
  TEdit ebMLC_set{&gbMLC_Calc, "ebMLC_set"};
  TLabel labMLC_setUnit{&gbMLC_Calc, "labMLC_setUnit", "%"};
  TGroupBox gbCurveClassCalc{&Sheet, "gbCurveClassCalc", " Thermal Curve Class Setting "};
  TLabel labLockRotorCurrentLev{&gbCurveClassCalc, "labLockRotorCurrentLev",
                                "Max current level (lock rotor) :"};
  TEdit ebLockRotorCurrentLev{&gbCurveClassCalc, "ebLockRotorCurrentLev"};
  TLabel labLockRotorCurrentLevUnit{&gbCurveClassCalc, "labLockRotorCurrentLevUnit", "%"};
  TLabel labLockRotorTime{&gbCurveClassCalc, "labLockRotorTime",
                          "Max time (lock rotor - no damage) :"};
  TEdit ebLockRotorTime{&gbCurveClassCalc, "ebLockRotorTime"};
  TLabel labLockRotorTimeUnit{&gbCurveClassCalc, "labLockRotorTimeUnit", "sec"};
  TButton bCalcCurveClass{&gbCurveClassCalc, "bCalcCurveClass", "Calculate curve class setting"};
  // The curve class result also goes into an edit, and no unit label follows it.
  TEdit ebCurveClassValue{&gbCurveClassCalc, "ebCurveClassValue"};

  // -- Calculator page: RMS current of a load pattern of four stages --
  TGroupBox gbRMS_Calc{&Sheet, "gbRMS_Calc", " RMS Load Pattern Calculation "};
  // Four stages follow, each with a current level in percent and a duration in seconds, all placed
  // directly on gbRMS_Calc. Their captions repeat word for word from stage to stage.
  TLabel labLoad_1{&gbRMS_Calc, "labLoad_1", "Current Level "};
  TEdit ebLoad_1{&gbRMS_Calc, "ebLoad_1"};
  TLabel labLoad_1Unit{&gbRMS_Calc, "labLoad_1Unit", "%"};
  TLabel labTime_1{&gbRMS_Calc, "labTime_1", "Time duration"};
  TEdit ebTime_1{&gbRMS_Calc, "ebTime_1"};
  TLabel labTime_1Unit{&gbRMS_Calc, "labTime_1Unit", "s"};
  TLabel labLoad_2{&gbRMS_Calc, "labLoad_2", "Current Level "};
  TEdit ebLoad_2{&gbRMS_Calc, "ebLoad_2"};
  TLabel labLoad_2Unit{&gbRMS_Calc, "labLoad_2Unit", "%"};
  TLabel labTime_2{&gbRMS_Calc, "labTime_2", "Time duration"};
  TEdit ebTime_2{&gbRMS_Calc, "ebTime_2"};
  TLabel labTime_2Unit{&gbRMS_Calc, "labTime_2Unit", "s"};
  TLabel labLoad_3{&gbRMS_Calc, "labLoad_3", "Current Level "};
  TEdit ebLoad_3{&gbRMS_Calc, "ebLoad_3"};
  TLabel labLoad_3Unit{&gbRMS_Calc, "labLoad_3Unit", "%"};
  TLabel labTime_3{&gbRMS_Calc, "labTime_3", "Time duration"};
  TEdit ebTime_3{&gbRMS_Calc, "ebTime_3"};
  TLabel labTime_3Unit{&gbRMS_Calc, "labTime_3Unit", "s"};
  TLabel labLoad_4{&gbRMS_Calc, "labLoad_4", "Current Level "};
  TEdit ebLoad_4{&gbRMS_Calc, "ebLoad_4"};
  TLabel labLoad_4Unit{&gbRMS_Calc, "labLoad_4Unit", "%"};
  TLabel labTime_4{&gbRMS_Calc, "labTime_4", "Time duration"};
  TEdit ebTime_4{&gbRMS_Calc, "ebTime_4"};
  TLabel labTime_4Unit{&gbRMS_Calc, "labTime_4Unit", "s"};
  TButton bCalcRMS{&gbRMS_Calc, "bCalcRMS", "Calculate RMS Current "};
  // The RMS result is shown in percent, the same unit as the four stage current levels.
  TiAnalogDisplay iADI_rms{&gbRMS_Calc, "iADI_rms"};
  TLabel labI_rmsUnit{&gbRMS_Calc, "labI_rmsUnit", "%"};

  // ---- Handlers of the calculators (editors/CalculatorPage.cpp) ----
  void SetUp();
  // Of the click handlers, this is the only one whose name lacks the b prefix that its button's
  // name carries. It and every handler below take no arguments and work on the page's own members.
  void calcTripTimeClick();
  void bCalcCoolingTimeClick();
  void bCurrentCalcClick();
  void bCalcEL_TripTimeClick();
  void bCalc_MLCClick();
  void bCalcCurveClassClick();
  void bCalcRMSClick();
};
