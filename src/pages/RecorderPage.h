/*
 * Declares the Recorder page: a plot (iPlot1), thirteen check boxes captioned with signal groups,
 * and a button captioned to clear the recorder screen, all parented to the tab sheet handed to the
 * constructor. The controls are built by their member initializers in declaration order. The
 * constructor only binds Sheet, and the one declared handler is the clear button's.
 */
#pragma once
// The "Recorder" page's controls.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

class TRecorderPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  explicit TRecorderPage(TTabSheet& sheet);

 private:
  // Members are built in declaration order and every control below passes &Sheet, so Sheet must
  // stay above them; moved lower, the controls would take the address of an unbound reference.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // -- Recorder page --
  TiPlot iPlot1{&Sheet, "iPlot1"};
  TCheckBox cb_RecDF_InpVis{&Sheet, "cb_RecDF_InpVis", "Digital Field Inputs"};
  TCheckBox cb_RecExtDF_InpVis{&Sheet, "cb_RecExtDF_InpVis", "Ext. Digital Field Inputs"};
  TCheckBox cb_RecRelVis{&Sheet, "cb_RecRelVis", "Relay Outputs"};
  TCheckBox cb_RecExtRelVis{&Sheet, "cb_RecExtRelVis", "Ext. Relay Outputs"};
  TCheckBox cb_RecPLC_InpVis{&Sheet, "cb_RecPLC_InpVis", "PLC Inputs"};
  TCheckBox cb_RecCntrVis{&Sheet, "cb_RecCntrVis", "Counters"};
  TCheckBox cb_RecTmrVis{&Sheet, "cb_RecTmrVis", "Timers"};
  TCheckBox cb_RecLF_Vis{&Sheet, "cb_RecLF_Vis", "Logic Function"};
  TCheckBox cb_RecLatchVis{&Sheet, "cb_RecLatchVis", "Latch"};
  TCheckBox cb_RecOtherVis{&Sheet, "cb_RecOtherVis", "Other"};
  TCheckBox cb_RecAFVis{&Sheet, "cb_RecAFVis", "Alarms"};
  TCheckBox cb_RecTFVis{&Sheet, "cb_RecTFVis", "Trips"};
  TCheckBox cb_RecRTDVis{&Sheet, "cb_RecRTDVis", "RTDs"};
  TButton bClearScrnSwitch{&Sheet, "bClearScrnSwitch", "Clear recorder screen"};

  // ---- Handlers (main/RecorderPage.cpp) ----
  void bClearScrnSwitchClick();
};
