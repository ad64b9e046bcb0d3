// Set-up of the three records pages (Fault History, Event History, Spectrum Analyser) and the
// relay identity that heads their exports.

#include <algorithm>

#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/ControlOf.h"
#include "pages/EventPage.h"
#include "pages/FaultPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The Event History page: the quick viewer's grid wide enough for its nine columns and the
// scroll bar, its commands beside it above the notice; the download's commands, progress and
// outcome in two lines below the grid, the outcome as wide as the page allows (it names the file
// and, when it was not written, why). The page stays inside a laptop's page area (about
// 1076 x 600).
constexpr int kGridBottom = 504, kLineA = kGridBottom + 8, kLineB = kLineA + 32;
// clang-format off
constexpr ControlPlace kEventPagePlaces[] = {
    {Field<&TEventPage::sgQuickEventViewer>, 4, 4, 856, kGridBottom - 4},
    {Field<&TEventPage::bQuickEventUpload>, 868, 4, 200, 26},
    {Field<&TEventPage::pbQuickEventView>, 868, 34, 200, 20},
    {Field<&TEventPage::labQuickEventCount>, 868, 58, 200, 16},
    {Field<&TEventPage::bClrQuickViewer>, 868, 80, 200, 26},
    {Field<&TEventPage::gbEventNotice>, 868, 116, 200, 206},
    {Field<&TEventPage::labEventNotice>, 8, 20, 186, 180},
    {Field<&TEventPage::labEventNumber>, 4, kLineA + 5, 118, 16},
    {Field<&TEventPage::seEventNumber>, 124, kLineA + 1, 70, 24},
    {Field<&TEventPage::bEventRecDownLoad>, 232, kLineA, 200, 26},
    {Field<&TEventPage::bStopEventDownLoad>, 440, kLineA, 200, 26},
    {Field<&TEventPage::pbEventDownload>, 4, kLineB + 2, 156, 20},
    {Field<&TEventPage::mb_Events_Progress>, 164, kLineB, 40, 24},
    {Field<&TEventPage::labEventsPercent>, 208, kLineB + 4, 16, 16},
    {Field<&TEventPage::iLedEventMessage>, 232, kLineB, 200, 24},
    {Field<&TEventPage::labEventMess>, 440, kLineB + 4, 628, 16},
};
// clang-format on

}  // namespace

void TForm1::InitRecordPages() {
  // -- Fault History --
  FaultPage().sgFaultHist.ColWidths = {40, 74, 73, 54, 454, 60, 57, 57, 53};
  FaultPage().labFaultCount.SetBeside(&FaultPage().pbFaultUpdate);
  // Both exports are tab-separated text for a spreadsheet, proposed in the root of drive C.
  SaveDialogFaults.SetUp("SaveDialogFaults", "Save fault records to disk", "Faults|*.xls", "xls",
                         "c:\\");

  // -- Event History --
  EventPage().sgQuickEventViewer.FixedCols = 0;
  EventPage().sgQuickEventViewer.ColWidths = {49, 75, 64, 61, 248, 157, 65, 54, 56};
  PlaceControls(*this, kEventPagePlaces);
  EventPage().pbEventDownload.SetMax(100);
  EventPage().pbQuickEventView.SetMax(100);
  EventPage().seEventNumber.MaxLength = 4;
  EventPage().labEventNotice.SetCaption(
      "The records are saved in a file\nnamed after the drive ID,\nfor example "
      "C:\\DRIVE_ID events.xls.\n\n"
      "The data fields are separated\nby tab characters; the file can\nbe opened with a "
      "spreadsheet\nprogram.\n\n"
      "Please do nothing else while\nrecords are uploaded over the\nhalf-duplex infrared link.");
  tsEvents.OnShow = [this] { tsEventsShow(); };
  TEventPage& events = EventPage();
  events.bStopEventDownLoad.OnClick = [&events] { events.bStopEventDownLoadClick(); };
  events.seEventNumber.OnExit = [&events] { events.seEventNumberExit(); };
  events.bClrQuickViewer.OnClick = [&events] { events.bClrQuickViewerClick(); };
  SaveDialogEvents.SetUp("SaveDialogEvents", "Save event records to disk", "Events|*.xls", "xls",
                         "c:\\");
  // The link's event chain writes and closes the running download's file through these.
  EventFileWriteLn = [this](const std::string& line) { EventExportFile.WriteLn(line); };
  EventFileClose = [this](bool whole) {
    if (!whole) return EventExportFile.CloseBeside();
    EventExportFile.Close();
    return EventExportFile.Path();
  };

  // -- Spectrum Analyser --
  AnalyserPage().iSpecDisp.SetBarCount(10);
  AnalyserPage().iSpecDisp.Max = 100;
  AnalyserPage().iSpecDisp.ValueAxisTitle = "Ix %";  // as the levels' grid names them
  AnalyserPage().seAttenuator.MaxLength = 1;
  AnalyserPage().rgSimSpectrum.Items.Add("Sine wave");
  AnalyserPage().rgSimSpectrum.Items.Add("Sqaure wave");
  AnalyserPage().rgSimSpectrum.SetItemIndex(0);
  AnalyserPage().isLedSimSpectrum.OnClick = [this] { AnalyserPage().isLedSimSpectrumClick(); };
  AnalyserPage().iAdTHD.Precision = 2;
  AnalyserPage().iAdTHD_sum.Precision = 2;

  AnalyserPage().sgCurrentLevels.ColWidths = {110, 84};
  AnalyserPage().sgCurrentLevels.ScrollBars = TScrollStyle::ssNone;
}

std::string TForm1::FileError(const std::string& reason) {
  return reason.empty() || reason.back() == '.' ? reason : reason + ".";
}

void TForm1::ProposeDriveIdName(TSaveDialog& dialog, const std::string& driveId) {
  std::string id = Trim(driveId);
  if (id.empty()) return;  // no identity read yet: the last name stands
  // A separator in the ID would name a folder.
  std::replace(id.begin(), id.end(), '/', '_');
  std::replace(id.begin(), id.end(), '\\', '_');
  // The two exports share a folder: each names its records, so that neither replaces the other.
  const char* records = &dialog == &SaveDialogFaults ? " faults." : " events.";
  dialog.FileName = ExtractFilePath(dialog.FileName) + id + records + dialog.DefaultExt;
}
