/*
 * Declares the Spectrum Analyser page as plain members. Each control is built in its own
 * declaration, on the tab sheet or on the attenuator group inside it, so constructing the page
 * builds its whole control tree and destroying it tears that tree down in reverse order. The only
 * handler declared answers the demo switch.
 */
#pragma once
// The "Spectrum Analyser" page's controls.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

class TAnalyserPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  explicit TAnalyserPage(TTabSheet& sheet);

 private:
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  TComboBox cbI_Selector{&Sheet, "cbI_Selector"};
  TStringGrid sgCurrentLevels{&Sheet, "sgCurrentLevels", 2, 11};
  TiSpectrumDisplay iSpecDisp{&Sheet, "iSpecDisp"};
  TLabel labCurrentLevels{&Sheet, "labCurrentLevels", "Harmonic Amplitudes"};
  TGroupBox gbAttenuator{&Sheet, "gbAttenuator", " Signal Attenuator "};
  // Comes after gbAttenuator because members are built in declaration order: a child declared
  // above its group box would be handed the address of a box not yet built. Its value is kept
  // within 1 to 5.
  TSpinEdit seAttenuator{&gbAttenuator, "seAttenuator", 1, 5, 1};
  TLabel labAttenuatorUnit{&gbAttenuator, "labAttenuatorUnit", "Times"};
  TRadioGroup rgSimSpectrum{&Sheet, "rgSimSpectrum", " Signal type "};
  TiSwitchLed isLedSimSpectrum{&Sheet, "isLedSimSpectrum", "Start demo"};
  TLabel labTHD{&Sheet, "labTHD", "Total Harmonic Distortion w.r.t. the fundamental harmonic (f1)"};
  TiAnalogDisplay iAdTHD{&Sheet, "iAdTHD"};
  TLabel labTHDUnit{&Sheet, "labTHDUnit", "%"};
  TLabel labTHD_sum{&Sheet, "labTHD_sum",
                    "Total Harmonic Distortion w.r.t. the sum of all the harmonics"};
  TiAnalogDisplay iAdTHD_sum{&Sheet, "iAdTHD_sum"};
  TLabel labTHD_sumUnit{&Sheet, "labTHD_sumUnit", "%"};

  // ---- Handlers (main/AnalyserPage.cpp) ----
  void isLedSimSpectrumClick();
};
