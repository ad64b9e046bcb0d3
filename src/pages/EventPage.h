#pragma once
// The "Event History" page's controls.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

class TForm1;

class TEventPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TEventPage(TForm1& window, TTabSheet& sheet);
  // The window, for the handlers that reach its dialogs and state (their file is in main/).
  TForm1& Window() const { return window_; }

 private:
  TForm1& window_;
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // ---- Event records: download to the export file and quick view ----
  TStringGrid sgQuickEventViewer{&Sheet, "sgQuickEventViewer", 9, 201};
  TProgressBar pbEventDownload{&Sheet, "pbEventDownload"};
  TProgressBar pbQuickEventView{&Sheet, "pbQuickEventView"};
  TLabel labQuickEventCount{&Sheet, "labQuickEventCount"};
  TMemo mb_Events_Progress{&Sheet, "mb_Events_Progress"};
  TiLedRectangle iLedEventMessage{&Sheet, "iLedEventMessage", "Upload in progress"};
  TLabel labEventMess{&Sheet, "labEventMess", "Upload successful completed"};
  TButton bEventRecDownLoad{&Sheet, "bEventRecDownLoad", "Start uploading of records to disc file"};
  TButton bStopEventDownLoad{&Sheet, "bStopEventDownLoad",
                             "Stop uploading of records to disc file"};
  TButton bQuickEventUpload{&Sheet, "bQuickEventUpload", "Upload last 200 or less events"};
  TLabel labEventNumber{&Sheet, "labEventNumber", "Event upload quantity"};
  TSpinEdit seEventNumber{&Sheet, "seEventNumber", 1, 1400, 200};
  TLabel labEventsPercent{&Sheet, "labEventsPercent", "%"};
  TButton bClrQuickViewer{&Sheet, "bClrQuickViewer", "Clear quick viewer"};
  TGroupBox gbEventNotice{&Sheet, "gbEventNotice", " Please note !"};
  TLabel labEventNotice{&gbEventNotice, "labEventNotice"};

  // ---- Handlers (main/EventPage.cpp) ----
  void bEventRecDownLoadClick();
  void bStopEventDownLoadClick();
  void seEventNumberExit();
  void bQuickEventUploadClick();
  void bClrQuickViewerClick();
};
