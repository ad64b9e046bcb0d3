#pragma once
// The "Fault History" page's controls.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

class TForm1;

class TFaultPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TFaultPage(TForm1& window, TTabSheet& sheet);
  // The window, for the handlers that reach its dialogs and state (their file is in main/).
  TForm1& Window() const { return window_; }

 private:
  TForm1& window_;
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // ---- Fault records ----
  TStringGrid sgFaultHist{&Sheet, "sgFaultHist", 9, 36};
  TProgressBar pbFaultUpdate{&Sheet, "pbFaultUpdate"};
  TLabel labFaultCount{&Sheet, "labFaultCount"};  // how many records a read has brought
  TButton bFaultUpDate{&Sheet, "bFaultUpDate", "Update faults from relay"};
  TButton bFaultHistClr{&Sheet, "bFaultHistClr", "Clear fault history in relay"};
  TButton bSaveFaultRecs{&Sheet, "bSaveFaultRecs", "Save fault records on disk"};

  // ---- Handlers (main/FaultPage.cpp) ----
  void FaultUpdateReq();  // the fault read, from an empty grid
  void bSaveFaultRecsClick();
  void ClrFaultHistClick();
};
