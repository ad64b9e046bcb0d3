#pragma once
// The comms setup window: it lists the PC's serial ports and lets the user pick the one the relay
// link (RelayLink.h) talks on, and sets what the link shows the user: the progress dialog's steps
// and the error boxes. Start-up owns the link and hands it over; it outlives the window.
#include <string>

#include "link/RelayLink.h"
#include "platform/serial/Serial.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(RelayLink& link);

 private:
  RelayLink& link_;

 public:
  // ---- Controls ----
  TLabel Label1;
  TComComboBox ComComboBox1;
  TButton ButtonRefresh;
  TButton bCommSettingOk;

  // ---- Window ----
  void FormCreate();
  void FormShow();
  void ButtonRefreshClick();
  void bCommSettingOkClick();

 private:
  void ListPortsAndSelect(bool reportEmpty);
};

extern TForm2* Form2;
