// The main window on the link: the one listener the link tells what came and asks what it needs.
// It loads the pages' editors from the configuration records, shows the live, clock, fault and
// event records, follows the event chain, answers the link's questions and closes a failed port.
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>

#include "editors/CommsLayout.h"
#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "link/RelayLink.h"
#include "link/UnitProgress.h"
#include "main/EventProgress.h"
#include "main/LiveRecords.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/EventPage.h"
#include "pages/FaultPage.h"
#include "pages/StatisticsPage.h"
#include "pages/TestPage.h"
#include "platform/ui/Dialogs.h"
#include "wire/Numeric.h"
#include "wire/Selections.h"

using namespace wire;

namespace {

void ShowClock(TForm1& f) {
  const model::ClockReading& c = f.Relay.Clock;
  // While the clock page is shown its editors belong to the user.
  if (f.PageControl1.ActivePage() != &f.tsRealTimeClock) {
    f.ClockPage().seYear.SetValue(2000 + c.Year);
    f.ClockPage().seMonth.SetText(DecStr(c.Month));
    f.ClockPage().seDate.SetText(DecStr(c.Day));
    f.ClockPage().seHour.SetText(DecStr(c.Hour));
    f.ClockPage().seMinute.SetText(DecStr(c.Minute));
  }
  f.ActualPage().mbDate.SetText(PadNum(2000 + c.Year, 4) + "/" + PadNum(c.Month, 2) + "/" +
                                PadNum(c.Day, 2));
  f.ActualPage().mbTime.SetText(PadNum(c.Hour, 2) + "h" + PadNum(c.Minute, 2) + "m" +
                                PadNum(c.Second, 2) + "s");
}

void ShowFault(TForm1& f, const model::FaultRecord& r) {
  f.FaultPage().pbFaultUpdate.SetPosition(f.Relay.FaultReadPosition);
  f.ShowFaultCount();
  // The records come from the last up: the row filled stays in sight.
  // Row 0 holds the headings and is never written, whatever number a disturbed record carries.
  TStringGrid& g = f.FaultPage().sgFaultHist;
  if (r.Number < 1 || r.Number >= g.RowCount()) return;
  g.SetRow(r.Number);
  const auto cells = model::FaultCells(r);
  for (int c = 0; c < model::kFaultColumns; ++c)
    g.SetCell(c, r.Number, cells[static_cast<size_t>(c)]);
}

void ShowEvent(TForm1& f, const model::EventRecord& r) {
  if (f.Relay.QuickEventViewFlag) {
    const int row = static_cast<uint16_t>(model::kEventRecords - f.Relay.EventCntr);
    TStringGrid& g = f.EventPage().sgQuickEventViewer;
    if (row < 1 || row >= g.RowCount()) return;  // never over the heading row
    g.SetRow(row);  // the rows fill from the bottom up: the one filled stays in sight
    g.SetCell(0, row, DecStr(row));
    const auto cells = model::EventCells(r);
    for (size_t c = 0; c < cells.size(); ++c) g.SetCell(static_cast<int>(c) + 1, row, cells[c]);
  } else if (f.EventFileWriteLn) {
    f.EventFileWriteLn(model::EventFileLine(r));
  }
}

void ShowEventChain(TForm1& f, EventStep step) {
  using End = TForm1::EventDownloadEnd;
  switch (step) {
    case EventStep::Advanced:
      if (f.Relay.QuickEventViewFlag)
        ShowQuickEventCount(f);
      else
        ShowEventDownloadPercent(f);
      break;
    case EventStep::Stopped:
      ShowEventDownloadPercent(f);  // the number says how far it got, as the bar does below
      f.EventPage().pbEventDownload.SetPosition(100);
      f.EventPage().iLedEventMessage.SetActive(false);
      if (const std::string why = EndEventDownload(f, End::Stopped); !why.empty())
        ShowErrorLater(TForm1::FileError(why));
      break;
    case EventStep::Complete:
      ShowEventDownloadPercent(f);
      f.EventPage().iLedEventMessage.SetActive(false);
      if (const std::string why = EndEventDownload(f, End::Complete); !why.empty())
        ShowErrorLater(TForm1::FileError(why));
      break;
    case EventStep::FileFailed:
      f.EventPage().iLedEventMessage.SetActive(false);
      ShowErrorLater(TForm1::FileError(EndEventDownload(f, End::FileFailed)));
      return;
  }
  (f.Relay.QuickEventViewFlag ? f.EventPage().pbQuickEventView : f.EventPage().pbEventDownload)
      .SetPosition(EventDownloadPercent(f));
}

ClockSetting ClockOfEditors(TForm1& f) {
  if (f.ClockPage().cbRTC_UpdatePC.Checked()) {
    // The PC's clock as "hh:mm:ss" and "dd-mm-yyyy".
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char timeText[40], dateText[40];
    std::snprintf(timeText, sizeof timeText, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::snprintf(dateText, sizeof dateText, "%02d-%02d-%04d", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900);
    std::string t = timeText, d = dateText;
    f.ClockPage().seHour.SetText(t.substr(0, 2));
    f.ClockPage().seMinute.SetText(t.substr(3, 2));
    f.ClockPage().seYear.SetText(d.substr(6, 4));
    f.ClockPage().seMonth.SetText(d.substr(3, 2));
    f.ClockPage().seDate.SetText(d.substr(0, 2));
  }
  return {f.ClockPage().seYear.Value(), f.ClockPage().seMonth.Value(), f.ClockPage().seDate.Value(),
          f.ClockPage().seHour.Value(), f.ClockPage().seMinute.Value()};
}

SimulationSetting SimulationOfSliders(TForm1& f) {
  if (!f.SimFlag) return {};
  auto pos = [](const TiSlider& s) {
    return RoundHalfEven(static_cast<long double>(s.Position()));
  };
  // clang-format off
  return {true, {pos(f.TestPage().isSimIred), pos(f.TestPage().isSimIwhite), pos(f.TestPage().isSimIblue), pos(f.TestPage().isSimVred),
                 pos(f.TestPage().isSimVwhite), pos(f.TestPage().isSimVblue), pos(f.TestPage().isSimFrequency), pos(f.TestPage().isSimPowerFactor),
                 pos(f.TestPage().isSimEL), f.SimFieldInputs, f.SimExtFldInputs, f.TestPage().seSimRTD1.Value(),
                 f.TestPage().seSimRTD2.Value(), f.TestPage().seSimRTD3.Value(), f.TestPage().seSimRTD4.Value()}};
  // clang-format on
}

// Each event goes where the page that shows it loads or draws it; the configuration records go to
// the editors' loaders (editors/).
class MainWindowListener final : public RelayListener {
 public:
  explicit MainWindowListener(TForm1& main) : f(main) {}

  void LoadRelayIDEditors() override {
    editors::settings::LoadRelayIDRecordEditors(f);
    f.Relay.Named.SerialNumber = f.ActualPage().mbSerialNum.Text();
  }
  void LoadSettingsEditors() override { editors::settings::LoadSettingsRecordEditors(f); }
  void LoadCalibrationEditors() override { editors::settings::LoadFrequencyEditors(f); }
  void LoadStatisticsEditors() override { editors::settings::LoadStatisticsRecordEditors(f); }
  void LoadExtModEditors() override { editors::settings::LoadExtModuleRecordEditors(f); }
  void LoadDescEditors() override {
    editors::settings::LoadDescRecordEditors(f);
    KeepDriveName();
  }
  void DescWriteConfirmed() override {
    f.ActualPage().mbUserName.SetText(f.StatisticsPage().ebUserName.Text());
    f.ActualPage().mbDriveID.SetText(f.StatisticsPage().ebDriveID.Text());
    KeepDriveName();
  }
  void LoadBluetoothEditors() override { editors::settings::LoadBluetoothRecordEditors(f); }
  void LoadLogicEditors() override { editors::logic::LoadLogicRecordEditors(f); }
  void LoadStartConfEditors() override { editors::settings::LoadStarterRecordEditors(f); }
  void LoadCommsEditors() override { editors::comms::LoadCommsRecordEditors(f); }
  void LoadCommsExtBlockEditors() override {
    f.CommsModulePage().UpdateExtCommsSettingTabFromSettings();
  }

  void LoadActualData() override { ShowActualValues(f); }
  void LoadActualStatusData(const std::string& answer) override { ShowActualStatus(f, answer); }
  void LoadCommsStatData(const std::string& answer) override { f.ShowCommsStatus(answer); }
  void LoadCommsExtStatData(const std::string& answer) override { f.ShowCommsExtStatus(answer); }

  void ClockRead() override { ShowClock(f); }
  void FaultRead(const model::FaultRecord& r) override { ShowFault(f, r); }
  void EventRead(const model::EventRecord& r) override { ShowEvent(f, r); }
  void EventChainMoved(EventStep step) override { ShowEventChain(f, step); }
  void PortFailed() override { f.DropLink(TForm1::LinkDrop::PortFailed); }

  // The drive's name as the Actual page shows it now, from the relay's own record.
  void KeepDriveName() {
    f.Relay.Named.DriveId = f.ActualPage().mbDriveID.Text();
    f.Relay.Named.DriveName = f.ActualPage().mbUserName.Text();
  }

  bool StatisticsPageShown() override { return f.PageControl1.ActivePage() == &f.tsStatistics; }
  bool ExtendedRelay() override { return f.Relay.Live.ExtendedRevision(); }
  ClockSetting ClockToWrite() override { return ClockOfEditors(f); }
  SimulationSetting SimulationToWrite() override { return SimulationOfSliders(f); }

 private:
  TForm1& f;
};

}  // namespace

void ConnectRelayLink(TForm1& f, RelayLink& link) {
  f.UseLink(link);
  link.SetModel(&f.Relay);
  link.SetListener(std::make_unique<MainWindowListener>(f));
  if (FrmProgress)
    FrmProgress->TransferCancelled = [&f] {
      f.EndClockEditMode();
      f.EndStatsEditMode();
    };
}
