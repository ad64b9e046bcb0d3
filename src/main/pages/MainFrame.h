#pragma once
// The main window's frame: the page control and its tab sheets, the main menu, the tool bar and
// the status bar. The window derives from it and builds its pages on the tab sheets, in tab
// order; each page's controls are built in that page's own source file.

#include <array>
#include <cstdint>
#include <string>

#include "model/RelayState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"

class TMainFrame : public TForm, public model::RelayState {
 public:
  TMainFrame();

  // ---- Pages, in tab order ----
  TPageControl PageControl1{this, "PageControl1"};
  TTabSheet tsActual{&PageControl1, "tsActual", "Actual"};
  TTabSheet tsSettings{&PageControl1, "tsSettings", "Settings"};
  TTabSheet tsLogic{&PageControl1, "tsLogic", "Control Logic"};
  TTabSheet tsStarters{&PageControl1, "tsStarters", "Starter Configuration"};
  TTabSheet tsRealTimeClock{&PageControl1, "tsRealTimeClock", "Real Time Clock"};
  TTabSheet tsCalibration{&PageControl1, "tsCalibration", "Calibration"};
  TTabSheet tsFaults{&PageControl1, "tsFaults", "Fault History"};
  TTabSheet tsStatistics{&PageControl1, "tsStatistics", "Comms + Statistics"};
  TTabSheet tsRecorder{&PageControl1, "tsRecorder", "Recorder"};
  TTabSheet tsTest{&PageControl1, "tsTest", "Test"};
  TTabSheet tsEvents{&PageControl1, "tsEvents", "Event History"};
  TTabSheet tsCalculator{&PageControl1, "tsCalculator", "Calculator"};
  TTabSheet tsSpectrum{&PageControl1, "tsSpectrum", "Spectrum Analyser"};
  TTabSheet tsExtIO{&PageControl1, "tsExtIO", "External Modules"};
  TTabSheet tsInformation{&PageControl1, "tsInformation", ""};
  TTabSheet tabsExtendedCommsSet{&PageControl1, "tabsExtendedCommsSet", "Communication Module"};

  // ---- Main menu: every menu and item has an access letter, unique in its menu ----
  TMainMenu MainMenu{this, "MainMenu"};
  TMenuItem File1{&MainMenu, "File1", "&File"};
  TMenuItem ImportMMIFile1{&File1, "ImportMMIFile1", "&Open disc file to read settings", "F1"};
  TMenuItem ExportNCSettings1{&File1, "ExportNCSettings1", "&Save settings in disc file", "F2"};
  TMenuItem VerifySettings{&File1, "VerifySettings", "&Verify relay setting with file setting"};
  TMenuItem N1{&File1, "N1", "-"};
  TMenuItem UserpasswordSetup{&File1, "UserpasswordSetup", "&User password setup"};
  TMenuItem Frm1MMenUnlockFrontend{&File1, "Frm1MMenUnlockFrontend", "U&nlock Frontend"};
  TMenuItem MMenSiteModePsw{&File1, "MMenSiteModePsw", "Site &Mode"};
  TMenuItem N2{&File1, "N2", "-"};
  TMenuItem miPrinterSetup{&File1, "miPrinterSetup", "Printer se&tup", "Ctrl+P"};
  TMenuItem miPrintCalSet{&File1, "miPrintCalSet", "&Print calibration and settings"};
  TMenuItem N3{&File1, "N3", "-"};
  TMenuItem Exit1{&File1, "Exit1", "E&xit", "F12"};
  TMenuItem Options1{&MainMenu, "Options1", "&Options"};
  TMenuItem Communication1{&Options1, "Communication1", "Communica&tion", "F5"};
  TMenuItem Connect1{&MainMenu, "Connect1", "&Connect", "F6"};

  // ---- Tool bar: separators stand after the third and the sixth button ----
  TToolBar ToolBar1{this, "ToolBar1"};
  TToolButton SButOpenFile{&ToolBar1, "SButOpenFile"};
  TToolButton SButSaveToFile{&ToolBar1, "SButSaveToFile"};
  TToolButton SButPrintSet{&ToolBar1, "SButPrintSet"};
  TToolButton SButComSetup{&ToolBar1, "SButComSetup"};
  TToolButton SBOpenComPort{&ToolBar1, "SBOpenComPort"};
  TToolButton SButClosePort{&ToolBar1, "SButClosePort"};
  TToolButton SButReadSetFrmRelay{&ToolBar1, "SButReadSetFrmRelay"};
  TToolButton SButWriteSetToRelay{&ToolBar1, "SButWriteSetToRelay"};

  // ---- Status bar: connection text, activity bar, an empty panel ----
  TStatusBar StatusBar1{this, "StatusBar1"};
};
