#pragma once
// The "Fault History" page's controls.
//
// The main window derives from the page classes in tab order, each page from the one before, so
// that the controls are built in that order and a control always after the one that holds it.

#include "main/pages/CalibrationPage.h"

class TFaultPage : public TCalibrationPage {
 public:
  TFaultPage();

  // ---- Fault records ----
  TStringGrid sgFaultHist{&tsFaults, "sgFaultHist", 9, 36};
  TProgressBar pbFaultUpdate{&tsFaults, "pbFaultUpdate"};
  TButton bFaultUpDate{&tsFaults, "bFaultUpDate", "Update faults from relay"};
  TButton bFaultHistClr{&tsFaults, "bFaultHistClr", "Clear fault history in relay"};
  TButton bSaveFaultRecs{&tsFaults, "bSaveFaultRecs", "Save fault records on disk"};
};
