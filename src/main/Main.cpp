#include "main/Main.h"

#include "main/ControlOf.h"
#include "main/pages/AnalyserPage.h"
#include "main/pages/CalculatorPage.h"
#include "main/pages/CommsModulePage.h"
#include "main/pages/EventPage.h"
#include "main/pages/ExtModulePage.h"
#include "main/pages/FaultPage.h"
#include "main/pages/RecorderPage.h"

TForm1* Form1 = nullptr;

TForm1& TMainFrame::Window() { return static_cast<TForm1&>(*this); }

TForm1::TForm1()
    : faultPage_(std::make_unique<TFaultPage>(*this, tsFaults)),
      recorderPage_(std::make_unique<TRecorderPage>(*this, tsRecorder)),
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
  LabelProdID.SetVisible(false);

  seYear.EditorEnabled = seMonth.EditorEnabled = seDate.EditorEnabled = false;
  seHour.EditorEnabled = seMinute.EditorEnabled = false;
  iLedClockStatus.SetActive(true);
  // The relay's group beside the PC's.
  gbRTC_Relay.SetBounds(8, 8, 300, 230);
  labRTC_Date.SetBounds(16, 26, 200, 16);
  seYear.SetBounds(16, 46, 70, 24);
  seMonth.SetBounds(96, 46, 56, 24);
  seDate.SetBounds(162, 46, 56, 24);
  labRTC_Time.SetBounds(16, 84, 200, 16);
  seHour.SetBounds(16, 104, 56, 24);
  seMinute.SetBounds(82, 104, 56, 24);
  cbRTC_UpdatePC.SetBounds(16, 142, 260, 22);
  bRTC_Setting.SetBounds(16, 178, 180, 30);
  iLedClockStatus.SetBounds(206, 178, 80, 30);
  gbRTC_PC.SetBounds(318, 8, 340, 300);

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
