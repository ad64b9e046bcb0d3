#include "main/Main.h"

#include "main/ControlOf.h"
#include "main/pages/ActualPage.h"
#include "main/pages/AnalyserPage.h"
#include "main/pages/CalculatorPage.h"
#include "main/pages/CalibrationPage.h"
#include "main/pages/ClockPage.h"
#include "main/pages/CommsModulePage.h"
#include "main/pages/EventPage.h"
#include "main/pages/ExtModulePage.h"
#include "main/pages/FaultPage.h"
#include "main/pages/LogicPage.h"
#include "main/pages/RecorderPage.h"
#include "main/pages/SettingsPage.h"
#include "main/pages/StarterPage.h"
#include "main/pages/StatisticsPage.h"
#include "main/pages/TestPage.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : actualPage_(std::make_unique<TActualPage>(*this, tsActual)),
      settingsPage_(std::make_unique<TSettingsPage>(*this, tsSettings)),
      logicPage_(std::make_unique<TLogicPage>(*this, tsLogic)),
      starterPage_(std::make_unique<TStarterPage>(*this, tsStarters)),
      clockPage_(std::make_unique<TClockPage>(*this, tsRealTimeClock)),
      calibrationPage_(std::make_unique<TCalibrationPage>(*this, tsCalibration)),
      faultPage_(std::make_unique<TFaultPage>(*this, tsFaults)),
      statisticsPage_(std::make_unique<TStatisticsPage>(*this, tsStatistics)),
      recorderPage_(std::make_unique<TRecorderPage>(*this, tsRecorder)),
      testPage_(std::make_unique<TTestPage>(*this, tsTest)),
      eventPage_(std::make_unique<TEventPage>(*this, tsEvents)),
      calculatorPage_(std::make_unique<TCalculatorPage>(*this, tsCalculator)),
      analyserPage_(std::make_unique<TAnalyserPage>(*this, tsSpectrum)),
      extModulePage_(std::make_unique<TExtModulePage>(*this, tsExtIO)),
      commsModulePage_(std::make_unique<TCommsModulePage>(*this, tabsExtendedCommsSet)) {
  DesignVisible = true;
  Position = TFormPosition::poScreenCenter;
  ClientWidth = 1092;
  ClientHeight = 742;

  tsCalibration.SetTabVisible(false);
  tsInformation.SetTabVisible(false);
  tabsExtendedCommsSet.SetTabVisible(false);
  ActualPage().LabelProdID.SetVisible(false);

  ClockPage().seYear.EditorEnabled = ClockPage().seMonth.EditorEnabled =
      ClockPage().seDate.EditorEnabled = false;
  ClockPage().seHour.EditorEnabled = ClockPage().seMinute.EditorEnabled = false;
  ClockPage().iLedClockStatus.SetActive(true);
  // The relay's group beside the PC's.
  ClockPage().gbRTC_Relay.SetBounds(8, 8, 300, 230);
  ClockPage().labRTC_Date.SetBounds(16, 26, 200, 16);
  ClockPage().seYear.SetBounds(16, 46, 70, 24);
  ClockPage().seMonth.SetBounds(96, 46, 56, 24);
  ClockPage().seDate.SetBounds(162, 46, 56, 24);
  ClockPage().labRTC_Time.SetBounds(16, 84, 200, 16);
  ClockPage().seHour.SetBounds(16, 104, 56, 24);
  ClockPage().seMinute.SetBounds(82, 104, 56, 24);
  ClockPage().cbRTC_UpdatePC.SetBounds(16, 142, 260, 22);
  ClockPage().bRTC_Setting.SetBounds(16, 178, 180, 30);
  ClockPage().iLedClockStatus.SetBounds(206, 178, 80, 30);
  ClockPage().gbRTC_PC.SetBounds(318, 8, 340, 300);

  FaultPage().pbFaultUpdate.SetMax(55);
  EventPage().labEventMess.SetVisible(false);
  EventPage().mb_Events_Progress.ReadOnly = true;

  // Each area of the window sets up its own controls and handlers.
  InitShell();
  InitLiveDisplays();
  InitSettingsPage();
  InitLogicPage();
  InitStarterPages();
  InitCommsPages();
  InitRelayDataPages();
  InitSettingsFiles();
  InitRecordPages();
  InitCalculators();
  InitTestPage();
  InitRecorder();
}

TForm1::~TForm1() = default;

TActualPage& PageOf(const TForm1& f, const TActualPage*) { return f.ActualPage(); }

TSettingsPage& PageOf(const TForm1& f, const TSettingsPage*) { return f.SettingsPage(); }

TLogicPage& PageOf(const TForm1& f, const TLogicPage*) { return f.LogicPage(); }

TStarterPage& PageOf(const TForm1& f, const TStarterPage*) { return f.StarterPage(); }

TClockPage& PageOf(const TForm1& f, const TClockPage*) { return f.ClockPage(); }

TCalibrationPage& PageOf(const TForm1& f, const TCalibrationPage*) { return f.CalibrationPage(); }

TStatisticsPage& PageOf(const TForm1& f, const TStatisticsPage*) { return f.StatisticsPage(); }

TTestPage& PageOf(const TForm1& f, const TTestPage*) { return f.TestPage(); }

TRecorderPage& PageOf(const TForm1& f, const TRecorderPage*) { return f.RecorderPage(); }

TFaultPage& PageOf(const TForm1& f, const TFaultPage*) { return f.FaultPage(); }

TEventPage& PageOf(const TForm1& f, const TEventPage*) { return f.EventPage(); }

TCommsModulePage& PageOf(const TForm1& f, const TCommsModulePage*) { return f.CommsModulePage(); }

TExtModulePage& PageOf(const TForm1& f, const TExtModulePage*) { return f.ExtModulePage(); }

TCalculatorPage& PageOf(const TForm1& f, const TCalculatorPage*) { return f.CalculatorPage(); }

TAnalyserPage& PageOf(const TForm1& f, const TAnalyserPage*) { return f.AnalyserPage(); }

void PlaceControls(TForm1& f, std::span<const ControlPlace> places) {
  for (const ControlPlace& p : places) p.Control(f).SetBounds(p.Left, p.Top, p.Width, p.Height);
}
