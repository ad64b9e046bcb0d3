#pragma once
// The "Real Time Clock" page's controls: the relay's clock editors and the PC's clock.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

class TMainFrame;

class TClockPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TClockPage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  TMainFrame& window_;
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // The relay's clock in its group: the date's spin edits under the date's label, the time's
  // under the time's.
  TGroupBox gbRTC_Relay{&Sheet, "gbRTC_Relay", " Real Time Clock of Relay"};
  TLabel labRTC_Date{&gbRTC_Relay, "labRTC_Date", " 20yy    /    mm    /    dd"};
  TLabel labRTC_Time{&gbRTC_Relay, "labRTC_Time", " hh    :   mm"};
  TSpinEdit seYear{&gbRTC_Relay, "seYear", 2000, 2099, 2000};
  TSpinEdit seMonth{&gbRTC_Relay, "seMonth", 1, 12, 1};
  TSpinEdit seDate{&gbRTC_Relay, "seDate", 1, 31, 1};
  TSpinEdit seHour{&gbRTC_Relay, "seHour", 0, 23, 1};
  TSpinEdit seMinute{&gbRTC_Relay, "seMinute", 0, 59, 1};
  TCheckBox cbRTC_UpdatePC{&gbRTC_Relay, "cbRTC_UpdatePC", "Update RTC from PC"};
  TButton bRTC_Setting{&gbRTC_Relay, "bRTC_Setting", "Set the real time clock"};
  TiLedRectangle iLedClockStatus{&gbRTC_Relay, "iLedClockStatus", "On Line"};
  // -- Real Time Clock page: the PC's own time, beside the relay's --
  TGroupBox gbRTC_PC{&Sheet, "gbRTC_PC", " Real Time Clock of PC / Laptop"};
  TMonthCalendar mcCalendar{&gbRTC_PC, "mcCalendar"};
  TLabel labClock{&gbRTC_PC, "labClock", " hh  :  mm  :  ss"};
  TEdit mbClock{&gbRTC_PC, "mbClock"};

  // ---- Handlers (main/ClockPage.cpp) ----
  // The day's upper bound follows the month and the year, and the day is kept within it.
  void seDateChange();
  // The relay's clock boxes take keys only in the edit mode, where the poll leaves them alone.
  void ShowEditMode(bool editing);
  // The two-step clock write: the first press enters the edit mode, the second writes.
  void TxRTC_Click();
};
