#include "main/Main.h"

#include "main/pages/ActualPage.h"
#include "main/pages/AnalyserPage.h"
#include "main/pages/CalculatorPage.h"
#include "main/pages/CalibrationPage.h"
#include "main/pages/ClockPage.h"
#include "main/pages/CommsModulePage.h"
#include "main/pages/ControlOf.h"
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
    // Braces: the pages are built in this order, the tab order.
    : pages_{std::make_unique<TActualPage>(*this, tsActual),
             std::make_unique<TSettingsPage>(*this, tsSettings),
             std::make_unique<TLogicPage>(*this, tsLogic),
             std::make_unique<TStarterPage>(*this, tsStarters),
             std::make_unique<TClockPage>(*this, tsRealTimeClock),
             std::make_unique<TCalibrationPage>(*this, tsCalibration),
             std::make_unique<TFaultPage>(*this, tsFaults),
             std::make_unique<TStatisticsPage>(*this, tsStatistics),
             std::make_unique<TRecorderPage>(*this, tsRecorder),
             std::make_unique<TTestPage>(*this, tsTest),
             std::make_unique<TEventPage>(*this, tsEvents),
             std::make_unique<TCalculatorPage>(*this, tsCalculator),
             std::make_unique<TAnalyserPage>(*this, tsSpectrum),
             std::make_unique<TExtModulePage>(*this, tsExtIO),
             std::make_unique<TCommsModulePage>(*this, tabsExtendedCommsSet)} {
  DesignVisible = true;
  Position = TFormPosition::poScreenCenter;
  ClientWidth = 1092;
  ClientHeight = 742;

  tsCalibration.SetTabVisible(false);
  tsInformation.SetTabVisible(false);
  tabsExtendedCommsSet.SetTabVisible(false);
  ActualPage().LabelProdID.SetVisible(false);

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

TForm1::~TForm1() {
  // The pages go in the reverse of the order they were built in, as members would.
  [this]<size_t... I>(std::index_sequence<I...>) {
    (std::get<sizeof...(I) - 1 - I>(pages_).reset(), ...);
  }(std::make_index_sequence<std::tuple_size_v<Pages>>{});
}

void PlaceControls(TForm1& f, std::span<const ControlPlace> places) {
  for (const ControlPlace& p : places) p.Control(f).SetBounds(p.Left, p.Top, p.Width, p.Height);
}
