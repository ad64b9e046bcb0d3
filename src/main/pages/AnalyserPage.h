/*
 * Declares the Spectrum Analyser tab's controls as members placed on tsSpectrum. That sheet
 * belongs to a base class, so it is built before any of them. Each control gets its own member
 * name as its name string.
 */
#pragma once
// The "Spectrum Analyser" page's controls.

#include "main/pages/CalculatorPage.h"

class TAnalyserPage : public TCalculatorPage {
 public:
  TAnalyserPage();

  TComboBox cbI_Selector{&tsSpectrum, "cbI_Selector"};
  TStringGrid sgCurrentLevels{&tsSpectrum, "sgCurrentLevels", 2, 11};
  TiSpectrumDisplay iSpecDisp{&tsSpectrum, "iSpecDisp"};
  TLabel labCurrentLevels{&tsSpectrum, "labCurrentLevels", "Harmonic Amplitudes"};
  // Declared before seAttenuator and labAttenuatorUnit, which take its address as their holder.
  // Members are built in declaration order, so moving it below them would hand them an unbuilt
  // group box.
  TGroupBox gbAttenuator{&tsSpectrum, "gbAttenuator", " Signal Attenuator "};
  TSpinEdit seAttenuator{&gbAttenuator, "seAttenuator", 1, 5, 1};
  TLabel labAttenuatorUnit{&gbAttenuator, "labAttenuatorUnit", "Times"};
  TRadioGroup rgSimSpectrum{&tsSpectrum, "rgSimSpectrum", " Signal type "};
  TiSwitchLed isLedSimSpectrum{&tsSpectrum, "isLedSimSpectrum", "Start demo"};
  TLabel labTHD{&tsSpectrum, "labTHD",
                "Total Harmonic Distortion w.r.t. the fundamental harmonic (f1)"};
  TiAnalogDisplay iAdTHD{&tsSpectrum, "iAdTHD"};
  TLabel labTHDUnit{&tsSpectrum, "labTHDUnit", "%"};
  TLabel labTHD_sum{&tsSpectrum, "labTHD_sum",
                    "Total Harmonic Distortion w.r.t. the sum of all the harmonics"};
  TiAnalogDisplay iAdTHD_sum{&tsSpectrum, "iAdTHD_sum"};
  TLabel labTHD_sumUnit{&tsSpectrum, "labTHD_sumUnit", "%"};
};
