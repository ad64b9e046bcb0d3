/*
 * Declares the Event History tab's controls as members placed on tsEvents, a sheet of a base class
 * that is built before them. The class follows TTestPage, just as the Test tab comes right before
 * this one. Each control's name string repeats its member name.
 */
#pragma once
// The "Event History" page's controls.

#include "main/pages/TestPage.h"

class TEventPage : public TTestPage {
 public:
  TEventPage();

  // ---- Event records: download to the export file and quick view ----
  TStringGrid sgQuickEventViewer{&tsEvents, "sgQuickEventViewer", 9, 201};
  TProgressBar pbEventDownload{&tsEvents, "pbEventDownload"};
  TProgressBar pbQuickEventView{&tsEvents, "pbQuickEventView"};
  TLabel labQuickEventCount{&tsEvents, "labQuickEventCount"};
  TMemo mb_Events_Progress{&tsEvents, "mb_Events_Progress"};
  TiLedRectangle iLedEventMessage{&tsEvents, "iLedEventMessage", "Upload in progress"};
  TLabel labEventMess{&tsEvents, "labEventMess", "Upload successful completed"};
  TButton bEventRecDownLoad{&tsEvents, "bEventRecDownLoad",
                            "Start uploading of records to disc file"};
  TButton bStopEventDownLoad{&tsEvents, "bStopEventDownLoad",
                             "Stop uploading of records to disc file"};
  TButton bQuickEventUpload{&tsEvents, "bQuickEventUpload", "Upload last 200 or less events"};
  TLabel labEventNumber{&tsEvents, "labEventNumber", "Event upload quantity"};
  TSpinEdit seEventNumber{&tsEvents, "seEventNumber", 1, 1400, 200};
  TLabel labEventsPercent{&tsEvents, "labEventsPercent", "%"};
  TButton bClrQuickViewer{&tsEvents, "bClrQuickViewer", "Clear quick viewer"};
  // Declared before labEventNotice, which is built inside it. Members are built in declaration
  // order, so the group box must stay above the label.
  TGroupBox gbEventNotice{&tsEvents, "gbEventNotice", " Please note !"};
  TLabel labEventNotice{&gbEventNotice, "labEventNotice"};
};
