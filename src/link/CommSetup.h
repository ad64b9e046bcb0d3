#pragma once
// The comms setup window: it lists the PC's serial ports and lets the user pick the one the relay
// link (RelayLink.h) talks on. It holds the link and sets what the link shows the user: the
// progress dialog's steps and the error boxes.
#include <string>

#include "link/RelayLink.h"
#include "platform/serial/Serial.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

class TForm2 : public TForm {
 public:
  TForm2();
  ~TForm2() override;

 private:
  // Before the controls, so the port list's combo box never outlives the port it names.
  RelayLink link_;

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
