// The Event History page: a download of the latest events into a tab-separated export file,
// running in the background (the link's event chain writes one line per event), and the quick
// view of the last 200 events in the grid.
#include <algorithm>
#include <exception>
#include <string>

#include "link/RelayLink.h"
#include "main/EventProgress.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/EventPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"

namespace {

constexpr int kEventsKept = 1400;
constexpr int kQuickRows = 200;
constexpr int kEventCols = 9;
constexpr char kTab = '\t';

constexpr const char* kQuickHeadings[kEventCols] = {
    " Rec Nr",         " Status",  " Date", " Time", " Alarm Condition",
    " Trip Condition", " Run Hrs", " Imax", " Vmin"};

// How each end reads on the page: `whole` when its file was written, `cut` heading the words
// that say it was not.
struct EndText {
  TForm1::EventDownloadEnd how;
  const char* whole;
  const char* cut;
  TColor color;
};
// clang-format off
constexpr EndText kEndTexts[] = {
    {TForm1::EventDownloadEnd::Complete, "Upload successful completed", "Upload ended", clDefault},
    {TForm1::EventDownloadEnd::Stopped, "Upload stopped, file incomplete", "Upload stopped", clRed},
    {TForm1::EventDownloadEnd::LinkLost, "Upload ended, communication lost: file incomplete",
     "Upload ended, communication lost", clRed},
    {TForm1::EventDownloadEnd::FileFailed, "", "Upload ended", clRed},
};
// clang-format on

}  // namespace

void TForm1::tsEventsShow() {
  for (int col = 0; col < kEventCols; ++col)
    EventPage().sgQuickEventViewer.SetCell(col, 0, kQuickHeadings[col]);
}

void TEventPage::bEventRecDownLoadClick() {
  TForm1& f = Window();
  // The events come from the relay connected now.
  f.ProposeDriveIdName(f.SaveDialogEvents, f.Relay.Named.DriveId);
  if (!f.SaveDialogEvents.Execute()) return;
  if (iLedEventMessage.Active()) return;  // a download is running; the name chosen is not used

  try {
    f.EventExportFile.Assign(f.SaveDialogEvents.FileName);
    f.EventExportFile.Rewrite();
    iLedEventMessage.SetActive(true);
    labEventMess.SetVisible(false);
    f.EventExportFile.WriteLn("Drive ID .... : " + f.Relay.Named.DriveId);
    f.EventExportFile.WriteLn("Drive Name .. : " + f.Relay.Named.DriveName);
    f.EventExportFile.WriteLn("Serial Number : " + f.Relay.Named.SerialNumber);
    f.EventExportFile.WriteLn(" ");
    f.EventExportFile.WriteLn(std::string("  Rec Nr  ") + kTab + "     Status     " + kTab +
                              "    Date     " + kTab + " Time " + kTab + "  ALARM CONDITION   " +
                              kTab + "  TRIP CONDITION    " + kTab + " RUN HRS " + kTab +
                              " Imax (%) " + kTab + " Vmin  " + kTab + "Breaker Clr (ms)");
  } catch (const EInOutError& e) {
    MessageDlg(TForm1::FileError(e.Message()), TMsgDlgType::mtError);
    iLedEventMessage.SetActive(false);
    if (f.EventExportFile.IsOpen()) {
      try {
        f.EventExportFile.Close();
      } catch (const EInOutError&) {
        // The error has been reported once; a close failing as well adds nothing.
      }
    }
    f.Relay.EventCntr = kEventsKept;
    labEventMess.SetVisible(false);
    return;
  }

  f.Relay.QuickEventViewFlag = false;
  // Leaving the field keeps it in range; a value set in code is not, so the count is held here.
  const int quantity = std::clamp(seEventNumber.Value(), 1, kEventsKept);
  f.Relay.EventCntr = static_cast<uint16_t>(kEventsKept - quantity);
  f.Relay.EventsAsked = static_cast<uint16_t>(quantity);
  f.Relay.EventsTaken = 0;
  ShowEventDownloadPercent(f);
  if (f.Link()) f.Link()->QueueRequest(wire::ReqEvent);
  f.Relay.EventMassUploadAct = true;
}

int EventDownloadPercent(const TForm1& f) {
  if (f.Relay.EventsAsked == 0) return 0;
  const int taken = std::min<int>(f.Relay.EventsTaken, f.Relay.EventsAsked);
  return static_cast<int>(wire::RoundHalfEven(taken * 100.0L / f.Relay.EventsAsked));
}

void ShowEventDownloadPercent(TForm1& f) {
  const std::string percent = IntToStr(EventDownloadPercent(f));
  if (f.EventPage().mb_Events_Progress.Lines.Count() == 0)
    f.EventPage().mb_Events_Progress.Lines.Add(percent);
  else
    f.EventPage().mb_Events_Progress.Lines.Put(0, percent);
}

void ShowQuickEventCount(TForm1& f) {
  f.EventPage().labQuickEventCount.SetCaption(
      IntToStr(std::min<int>(f.Relay.EventsTaken, f.Relay.EventsAsked)) + " of " +
      IntToStr(f.Relay.EventsAsked) + " events received");
  if (f.Relay.EventsAsked > 0 && f.Relay.EventsTaken >= f.Relay.EventsAsked)
    f.TellDone("Events read from the relay");
}

void TEventPage::bStopEventDownLoadClick() {
  TForm1& f = Window();
  // The event already asked for is still written; the chain ends with it.
  if (iLedEventMessage.Active()) f.Relay.EventMassUploadAct = false;
}

void TEventPage::seEventNumberExit() {
  if (seEventNumber.Text().empty()) seEventNumber.SetValue(1);
}

void TEventPage::bQuickEventUploadClick() {
  TForm1& f = Window();
  f.Relay.QuickEventViewFlag = true;
  f.Relay.EventCntr = kEventsKept - kQuickRows;
  f.Relay.EventsAsked = kQuickRows;
  f.Relay.EventsTaken = 0;
  ShowQuickEventCount(f);
  // The last download's outcome is not this view's.
  labEventMess.SetVisible(false);
  if (f.Link()) f.Link()->QueueRequest(wire::ReqEvent);
}

void TEventPage::bClrQuickViewerClick() {
  for (int row = 1; row <= kQuickRows; ++row)
    for (int col = 0; col < kEventCols; ++col) sgQuickEventViewer.SetCell(col, row, "");
  labQuickEventCount.SetCaption("");
  sgQuickEventViewer.SetRow(1);
}

std::string EndEventDownload(TForm1& f, TForm1::EventDownloadEnd how) {
  std::string kept, failure;
  if (f.EventFileClose) {
    try {
      kept = f.EventFileClose(how == TForm1::EventDownloadEnd::Complete);
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  // A line that could not be written took the rest of the file with it.
  if (how == TForm1::EventDownloadEnd::FileFailed && failure.empty())
    failure = f.EventExportFile.Path().empty()
                  ? "File I/O error"
                  : "File I/O error: " + PathText(f.EventExportFile.Path());
  f.ShowEventDownloadEnd(how, failure.empty() ? kept : std::string(), failure);
  return failure;
}

// The one place a download's end is worded: on the page with the name of the file the events were
// kept in, and in the status bar with its whole path.
void TForm1::ShowEventDownloadEnd(EventDownloadEnd how, const std::string& keptAs,
                                  const std::string& failure) {
  const std::string file = PathText(keptAs.empty() ? EventExportFile.Path() : keptAs);
  for (const EndText& e : kEndTexts) {
    if (e.how != how) continue;
    if (failure.empty()) {
      const std::string text = std::string(e.whole) + ", saved as ";
      EventPage().labEventMess.SetCaption(text + ExtractFileName(file));
      EventPage().labEventMess.SetFontColor(e.color);
      TellDone("Event records: " + text + file);
      continue;
    }
    // The page says that the file was not written; the status bar names the file, once: the
    // reason calls it by its name.
    std::string why = failure;
    const std::string name = ExtractFileName(file);
    for (size_t at = why.find(file); !file.empty() && at != std::string::npos; at = why.find(file, at))
      why.replace(at, file.size(), name);
    if (const std::string named = ": " + name;
        why.size() > named.size() && why.compare(why.size() - named.size(), named.size(), named) == 0)
      why.erase(why.size() - named.size());
    const std::string lost = " not written (" + why + "), the events read are lost";
    EventPage().labEventMess.SetCaption(std::string(e.cut) + ": file" + lost);
    EventPage().labEventMess.SetFontColor(clRed);
    TellDone("Event records: " + std::string(e.cut) + ": " + file + lost);
  }
  EventPage().labEventMess.SetVisible(true);
}
