#pragma once
// The transfer progress dialog: one line of text, a bar counted in transfer steps and one button
// that cancels a running transfer or acknowledges a finished one. It closes itself 2 to 2.5 s after
// its bar has been seen full.
#include <functional>

#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Scheduler.h"

class RelayLink;

class TFrmProgress : public TForm {
 public:
  TFrmProgress();

  TLabel ProgLabProgDesc;
  TProgressBar ProgBarDisProg;
  TButton ProgButButton;
  TTimer ProgTmrSys;        // 500 ms, runs from creation
  TTimer ProgTmrCloseAuto;  // 2000 ms, armed once the bar is full

  void ProgTmrSysTimer();
  void ProgTmrCloseAutoTimer();
  void ProgButButtonClick();
  void FormShow();

  // The link whose transfer a cancel stops: start-up hands it over once it has made it (the
  // dialog's timers are older than the link's). Without one a cancel only closes the dialog.
  void UseLink(RelayLink& link) { link_ = &link; }

  // After a cancel has cleared the transfer flags: the main window shows its pages out of their
  // edit modes.
  std::function<void()> TransferCancelled;

  // The transfer stopped short (a write the program refused to send): the button acknowledges it
  // with "Ok", and the transfer has not run to its end.
  void Failed();

  // Whether the transfer last shown ran to its end: the dialog closed itself on a full bar, or
  // its button was pressed once it said "Ok" (or the bar was full). A cancel, a failure, a lost
  // link or a dialog still shown leave it false.
  bool EndedWhole() const { return endedWhole_; }

 private:
  RelayLink* link_ = nullptr;
  bool endedWhole_ = false;
  bool failed_ = false;
};

extern TFrmProgress* FrmProgress;
