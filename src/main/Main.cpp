#include "main/Main.h"

#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/CalculatorPage.h"
#include "pages/CalibrationPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/EventPage.h"
#include "pages/ExtModulePage.h"
#include "pages/FaultPage.h"
#include "pages/LogicPage.h"
#include "pages/RecorderPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "pages/TestPage.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  // Braces: the pages are built in this order, the tab order.
  pages_ = Pages{std::make_unique<TActualPage>(tsActual),
                 std::make_unique<TSettingsPage>(*this, tsSettings),
                 std::make_unique<TLogicPage>(*this, tsLogic),
                 std::make_unique<TStarterPage>(*this, tsStarters),
                 std::make_unique<TClockPage>(*this, tsRealTimeClock),
                 std::make_unique<TCalibrationPage>(*this, tsCalibration),
                 std::make_unique<TFaultPage>(*this, tsFaults),
                 std::make_unique<TStatisticsPage>(*this, tsStatistics),
                 std::make_unique<TRecorderPage>(tsRecorder),
                 std::make_unique<TTestPage>(*this, tsTest),
                 std::make_unique<TEventPage>(*this, tsEvents),
                 std::make_unique<TCalculatorPage>(tsCalculator),
                 std::make_unique<TAnalyserPage>(tsSpectrum),
                 std::make_unique<TExtModulePage>(*this, tsExtIO),
                 std::make_unique<TCommsModulePage>(*this, tabsExtendedCommsSet)};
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

  // Every set-up the window's creation runs, in the order it runs: each sets up its own controls
  // and handlers, the window's areas here in main/, the editor pages' and tables in editors/. The
  // window's creation handler (FormCreate) then binds the transfer commands to their buttons.
  InitShell();
  InitLiveDisplays();
  editors::settings::SetUpEditors(*this);
  InitActualPage();
  CalibrationPage().SetUp();
  InitCalibrationLock();
  InitPageRefresh();
  LogicPage().SetUp();
  StarterPage().SetUp();
  ExtModulePage().SetUp();
  editors::comms::SetUpCommsEditors(*this);
  InitClockPage();
  StatisticsPage().SetUp();
  InitSettingsFiles();
  InitRecordPages();
  CalculatorPage().SetUp();
  SettingsPage().SetUpPanels();
  InitTestPage();
  InitSimPlayer();
  InitRecorder();
}

TForm1::~TForm1() {
  // The pages go in the reverse of the order they were built in, as members would.
  [this]<size_t... I>(std::index_sequence<I...>) {
    (std::get<sizeof...(I) - 1 - I>(pages_).reset(), ...);
  }(std::make_index_sequence<std::tuple_size_v<Pages>>{});
}
