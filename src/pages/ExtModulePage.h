#pragma once
// The "External Modules" page's controls.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

class TMainFrame;

class TExtModulePage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TExtModulePage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  TMainFrame& window_;
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  TButton Button5{&Sheet, "Button5", "Transmit settings to relay"};
  TButton Button6{&Sheet, "Button6", "Read settings from relay"};

  // -- External Modules page: input delays of the expansion module's field inputs (ms) --
  TGroupBox gbExtDigFieldDelays{&Sheet, "gbExtDigFieldDelays", " Dig Field Inp Delays"};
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

  // ---- Handlers (editors/ExtModulePage.cpp) ----
  // Every editor of the page is a row of the external module editor table
  // (editors/SettingsEditors.h); its change handler is the generic code for its row.
  void SetUp();
  // The transfer commands of the page's buttons.
  void Button6Click();
  void Button5Click();
};
