/*
 * Declares the External Modules tab's controls as members placed on tsExtIO, a sheet of a base
 * class that is built before them. It holds two relay transfer buttons and a group of delay
 * editors for field inputs 8 to 15. Each control's name string repeats its member name.
 */
#pragma once
// The "External Modules" page's controls.

#include "main/pages/CalculatorPage.h"

class TExtModulePage : public TCalculatorPage {
 public:
  TExtModulePage();

  TButton Button5{&tsExtIO, "Button5", "Transmit settings to relay"};
  TButton Button6{&tsExtIO, "Button6", "Read settings from relay"};

  // -- External Modules page: input delays of the expansion module's field inputs (ms) --
  TGroupBox gbExtDigFieldDelays{&tsExtIO, "gbExtDigFieldDelays", " Dig Field Inp Delays"};
  // Each input from 8 to 15 has a label followed by its spin edit, both held by the group box. The
  // single "ms" label at the end gives the unit for all eight.
  TLabel labDF_DelTime_8{&gbExtDigFieldDelays, "labDF_DelTime_8", "Inp 8"};
  TSpinEdit seDF_DelTime_8{&gbExtDigFieldDelays, "seDF_DelTime_8"};
  TLabel labDF_DelTime_9{&gbExtDigFieldDelays, "labDF_DelTime_9", "Inp 9"};
  TSpinEdit seDF_DelTime_9{&gbExtDigFieldDelays, "seDF_DelTime_9"};
  TLabel labDF_DelTime_10{&gbExtDigFieldDelays, "labDF_DelTime_10", "Inp 10"};
  TSpinEdit seDF_DelTime_10{&gbExtDigFieldDelays, "seDF_DelTime_10"};
  TLabel labDF_DelTime_11{&gbExtDigFieldDelays, "labDF_DelTime_11", "Inp 11"};
  TSpinEdit seDF_DelTime_11{&gbExtDigFieldDelays, "seDF_DelTime_11"};
  TLabel labDF_DelTime_12{&gbExtDigFieldDelays, "labDF_DelTime_12", "Inp 12"};
  TSpinEdit seDF_DelTime_12{&gbExtDigFieldDelays, "seDF_DelTime_12"};
  TLabel labDF_DelTime_13{&gbExtDigFieldDelays, "labDF_DelTime_13", "Inp 13"};
  TSpinEdit seDF_DelTime_13{&gbExtDigFieldDelays, "seDF_DelTime_13"};
  TLabel labDF_DelTime_14{&gbExtDigFieldDelays, "labDF_DelTime_14", "Inp 14"};
  TSpinEdit seDF_DelTime_14{&gbExtDigFieldDelays, "seDF_DelTime_14"};
  TLabel labDF_DelTime_15{&gbExtDigFieldDelays, "labDF_DelTime_15", "Inp 15"};
  TSpinEdit seDF_DelTime_15{&gbExtDigFieldDelays, "seDF_DelTime_15"};
  TLabel labExtDF_DelTimeUnit{&gbExtDigFieldDelays, "labExtDF_DelTimeUnit", "ms"};

  // ---- Named handlers: each the generic code for its editor ----
};
