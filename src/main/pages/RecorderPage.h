/*
 * Declares the Recorder tab's controls on tsRecorder, a sheet built in a base class before them.
 * The class follows TStatisticsPage because the statistics tab comes right before this one. Each
 * control's name string repeats its member name.
 */
#pragma once
// The "Recorder" page's controls.

#include "main/pages/StatisticsPage.h"

class TRecorderPage : public TStatisticsPage {
 public:
  TRecorderPage();

  // -- Recorder page --
  TiPlot iPlot1{&tsRecorder, "iPlot1"};
  // Thirteen check boxes follow iPlot1 on the same sheet, each captioned with one group of
  // recorded signals. Every name reads cb_Rec, then the group, then Vis.
  TCheckBox cb_RecDF_InpVis{&tsRecorder, "cb_RecDF_InpVis", "Digital Field Inputs"};
  TCheckBox cb_RecExtDF_InpVis{&tsRecorder, "cb_RecExtDF_InpVis", "Ext. Digital Field Inputs"};
  TCheckBox cb_RecRelVis{&tsRecorder, "cb_RecRelVis", "Relay Outputs"};
  TCheckBox cb_RecExtRelVis{&tsRecorder, "cb_RecExtRelVis", "Ext. Relay Outputs"};
  TCheckBox cb_RecPLC_InpVis{&tsRecorder, "cb_RecPLC_InpVis", "PLC Inputs"};
  TCheckBox cb_RecCntrVis{&tsRecorder, "cb_RecCntrVis", "Counters"};
  TCheckBox cb_RecTmrVis{&tsRecorder, "cb_RecTmrVis", "Timers"};
  TCheckBox cb_RecLF_Vis{&tsRecorder, "cb_RecLF_Vis", "Logic Function"};
  TCheckBox cb_RecLatchVis{&tsRecorder, "cb_RecLatchVis", "Latch"};
  TCheckBox cb_RecOtherVis{&tsRecorder, "cb_RecOtherVis", "Other"};
  TCheckBox cb_RecAFVis{&tsRecorder, "cb_RecAFVis", "Alarms"};
  TCheckBox cb_RecTFVis{&tsRecorder, "cb_RecTFVis", "Trips"};
  TCheckBox cb_RecRTDVis{&tsRecorder, "cb_RecRTDVis", "RTDs"};
  TButton bClearScrnSwitch{&tsRecorder, "bClearScrnSwitch", "Clear recorder screen"};
};
