/*
 * Declares the Fault History tab's controls on tsFaults. That sheet comes through TCalibrationPage
 * and is built first, since the Calibration tab comes just before this one.
 */
#pragma once
// The "Fault History" page's controls.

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
