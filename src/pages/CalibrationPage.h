/*
 * Declares the Calibration page, built member by member in declaration order on the tab sheet. It
 * holds transfer buttons, live values, supply frequency editors, correction factor and RTD offset
 * spin edits, relay identity editors, disk buttons with their dialogs, and a calibration lock.
 * Beside the sheet, the page keeps a reference to the window's frame, which Window() hands to the
 * handlers. Parents are declared above their children throughout, from each group box down to
 * panelLockCalb and its button. The handlers for the identity editors, the transfers, the file and
 * the lock are declared at the end.
 */
#pragma once
// The "Calibration" page's controls: correction factors, identity, live values and commands.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// The page holds only a reference to the frame, so a forward declaration is enough here and the
// frame's own header is not needed.
class TMainFrame;

class TCalibrationPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TCalibrationPage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  // Because this is a reference, the frame must outlive the page, and the page cannot be assigned
  // to another window. It is declared before Sheet, in the same order as the constructor's
  // initializer list.
  TMainFrame& window_;
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // These six buttons sit straight on the sheet, outside any group, and each has its own Click
  // handler among those declared below.
  TButton bTxCalibration{&Sheet, "bTxCalibration", "Transmit calibration to relay"};
  TButton bRxCalibration{&Sheet, "bRxCalibration", "Read calibration from relay"};
  TButton bRelayID{&Sheet, "bRelayID", "Write data to relay"};
  TButton bRxRelayID{&Sheet, "bRxRelayID", "Read data from relay"};
  TButton bClrEventRecs{&Sheet, "bClrEventRecs", "Erase event records in relay"};
  TButton BtVarTable{&Sheet, "BtVarTable", "Variable Table"};

  // -- Calibration page: live values beside the correction factors (read-only) --
  TGroupBox gbCalLive{&Sheet, "gbCalLive", " Actual Values "};
  TLabel labActVr{&gbCalLive, "labActVr", "V red (V)"};
  // Each live value is an edit under its label: three phase voltages in volts, three currents in
  // percent, and earth leakage in milliamperes, as the captions give.
  TEdit ebActVr{&gbCalLive, "ebActVr"};
  TLabel labActVw{&gbCalLive, "labActVw", "V white (V)"};
  TEdit ebActVw{&gbCalLive, "ebActVw"};
  TLabel labActVb{&gbCalLive, "labActVb", "V blue (V)"};
  TEdit ebActVb{&gbCalLive, "ebActVb"};
  TLabel labCalIR_Level{&gbCalLive, "labCalIR_Level", "I red (%)"};
  TEdit ebIR_Level{&gbCalLive, "ebIR_Level"};
  TLabel labCalIW_Level{&gbCalLive, "labCalIW_Level", "I white (%)"};
  TEdit ebIW_Level{&gbCalLive, "ebIW_Level"};
  TLabel labCalIB_Level{&gbCalLive, "labCalIB_Level", "I blue (%)"};
  TEdit ebIB_Level{&gbCalLive, "ebIB_Level"};
  TLabel labActEL{&gbCalLive, "labActEL", "Earth Leakage (mA)"};
  TEdit ebActEL{&gbCalLive, "ebActEL"};

  // -- The Calibration page twins of the frequency editors --
  TGroupBox gbSupplyFrequency{&Sheet, "gbSupplyFrequency", " Supply Frequency "};
  TLabel labHighFreqLimit{&gbSupplyFrequency, "labHighFreqLimit", "High Limit :"};
  // The spin edits on this page are given no bounds in their declarations, unlike those on the
  // clock and comms pages.
  TSpinEdit seHighFreqLimit{&gbSupplyFrequency, "seHighFreqLimit"};
  TLabel labHighFreqLimitUnit{&gbSupplyFrequency, "labHighFreqLimitUnit", "Hz"};
  TLabel labLowFreqLimit{&gbSupplyFrequency, "labLowFreqLimit", "Low Limit :"};
  TSpinEdit seLowFreqLimit{&gbSupplyFrequency, "seLowFreqLimit"};
  TLabel labLowFreqLimitUnit{&gbSupplyFrequency, "labLowFreqLimitUnit", "Hz"};
  TLabel labFreqSelector{&gbSupplyFrequency, "labFreqSelector", "Supply :"};
  TComboBox cbFreqSelector{&gbSupplyFrequency, "cbFreqSelector"};
  // An edit sits beside the supply combo box in the same group.
  TEdit ebFreqSelector{&gbSupplyFrequency, "ebFreqSelector"};
  // -- Calibration page --
  TGroupBox gbCalFactors{&Sheet, "gbCalFactors", " Correction Factors (%) "};
  TLabel labVredCorrectFact{&gbCalFactors, "labVredCorrectFact", "V_red Correction Factor"};
  // There are seven correction factors, one each for three voltages, three currents and earth
  // leakage. All of them are spin edits in the group captioned as percent.
  TSpinEdit seVredCorrectFact{&gbCalFactors, "seVredCorrectFact"};
  TLabel labVwhiteCorrectFact{&gbCalFactors, "labVwhiteCorrectFact", "V_white Correction Factor"};
  TSpinEdit seVwhiteCorrectFact{&gbCalFactors, "seVwhiteCorrectFact"};
  TLabel labVblueCorrectFact{&gbCalFactors, "labVblueCorrectFact", "V_blue Correction Factor"};
  TSpinEdit seVblueCorrectFact{&gbCalFactors, "seVblueCorrectFact"};
  TLabel labIr_CorrectFact{&gbCalFactors, "labIr_CorrectFact", "I_red Correction Factor"};
  TSpinEdit seIr_CorrectFact{&gbCalFactors, "seIr_CorrectFact"};
  TLabel labIw_CorrectFact{&gbCalFactors, "labIw_CorrectFact", "I_white Correction Factor"};
  TSpinEdit seIw_CorrectFact{&gbCalFactors, "seIw_CorrectFact"};
  TLabel labIb_CorrectFact{&gbCalFactors, "labIb_CorrectFact", "I_blue Correction Factor"};
  TSpinEdit seIb_CorrectFact{&gbCalFactors, "seIb_CorrectFact"};
  TLabel labEarthLeakCorrectFact{&gbCalFactors, "labEarthLeakCorrectFact",
                                 "Earth Leak Correction Factor"};
  TSpinEdit seEarthLeakCorrectFact{&gbCalFactors, "seEarthLeakCorrectFact"};
  // There are four RTD channels, each with one offset for PT100 and one for PT1000, giving eight
  // spin edits in all, each labelled in degrees Celsius.
  TGroupBox gbRTDOffsets{&Sheet, "gbRTDOffsets", " RTD Channel Offsets "};
  TLabel labRTD1_PT100_Offset{&gbRTDOffsets, "labRTD1_PT100_Offset", "RTD 1 (PT100) Offset"};
  TSpinEdit seRTD1_PT100_Offset{&gbRTDOffsets, "seRTD1_PT100_Offset"};
  TLabel labseRTD1_PT100_OffsetUnit{&gbRTDOffsets, "labseRTD1_PT100_OffsetUnit", "Deg C"};
  TLabel labRTD1_PT1000_Offset{&gbRTDOffsets, "labRTD1_PT1000_Offset", "RTD 1 (PT1000) Offset"};
  TSpinEdit seRTD1_PT1000_Offset{&gbRTDOffsets, "seRTD1_PT1000_Offset"};
  TLabel labseRTD1_PT1000_OffsetUnit{&gbRTDOffsets, "labseRTD1_PT1000_OffsetUnit", "Deg C"};
  TLabel labRTD2_PT100_Offset{&gbRTDOffsets, "labRTD2_PT100_Offset", "RTD 2 (PT100) Offset"};
  TSpinEdit seRTD2_PT100_Offset{&gbRTDOffsets, "seRTD2_PT100_Offset"};
  TLabel labseRTD2_PT100_OffsetUnit{&gbRTDOffsets, "labseRTD2_PT100_OffsetUnit", "Deg C"};
  TLabel labRTD2_PT1000_Offset{&gbRTDOffsets, "labRTD2_PT1000_Offset", "RTD 2 (PT1000) Offset"};
  TSpinEdit seRTD2_PT1000_Offset{&gbRTDOffsets, "seRTD2_PT1000_Offset"};
  TLabel labseRTD2_PT1000_OffsetUnit{&gbRTDOffsets, "labseRTD2_PT1000_OffsetUnit", "Deg C"};
  TLabel labRTD3_PT100_Offset{&gbRTDOffsets, "labRTD3_PT100_Offset", "RTD 3 (PT100) Offset"};
  TSpinEdit seRTD3_PT100_Offset{&gbRTDOffsets, "seRTD3_PT100_Offset"};
  TLabel labseRTD3_PT100_OffsetUnit{&gbRTDOffsets, "labseRTD3_PT100_OffsetUnit", "Deg C"};
  TLabel labRTD3_PT1000_Offset{&gbRTDOffsets, "labRTD3_PT1000_Offset", "RTD 3 (PT1000) Offset"};
  TSpinEdit seRTD3_PT1000_Offset{&gbRTDOffsets, "seRTD3_PT1000_Offset"};
  TLabel labseRTD3_PT1000_OffsetUnit{&gbRTDOffsets, "labseRTD3_PT1000_OffsetUnit", "Deg C"};
  TLabel labRTD4_PT100_Offset{&gbRTDOffsets, "labRTD4_PT100_Offset", "RTD 4 (PT100) Offset"};
  TSpinEdit seRTD4_PT100_Offset{&gbRTDOffsets, "seRTD4_PT100_Offset"};
  TLabel labseRTD4_PT100_OffsetUnit{&gbRTDOffsets, "labseRTD4_PT100_OffsetUnit", "Deg C"};
  TLabel labRTD4_PT1000_Offset{&gbRTDOffsets, "labRTD4_PT1000_Offset", "RTD 4 (PT1000) Offset"};
  TSpinEdit seRTD4_PT1000_Offset{&gbRTDOffsets, "seRTD4_PT1000_Offset"};
  TLabel labseRTD4_PT1000_OffsetUnit{&gbRTDOffsets, "labseRTD4_PT1000_OffsetUnit", "Deg C"};
  TGroupBox gbRelayID{&Sheet, "gbRelayID", " Relay ID "};
  TLabel labRelayModel{&gbRelayID, "labRelayModel", "Relay Model Number"};
  // The model is picked from a combo box while the serial number is typed. cbRelayModelChange and
  // ebSerialNumberChange answer the two editors.
  TComboBox cbRelayModel{&gbRelayID, "cbRelayModel"};
  TLabel labSerialNumber{&gbRelayID, "labSerialNumber", "Relay Serial Number"};
  TEdit ebSerialNumber{&gbRelayID, "ebSerialNumber"};
  TButton bWriteCalbDisk{&Sheet, "bWriteCalbDisk", "Write calibration data to disk"};
  TButton bReadCalbData{&Sheet, "bReadCalbData", "Read calibration data from disk"};
  TPanel panelLockCalb{&Sheet, "panelLockCalb"};
  // Must be declared after panelLockCalb, its parent. Its initial caption offers to unlock, and
  // bCalbLockClick answers it in both directions.
  TButton bCalbLock{&panelLockCalb, "bCalbLock", "Unlock calibration facility"};

  // ---- Handlers (editors/CalibrationPage.cpp; the calibration lock: main/Access.cpp) ----
  // The page's own controls; its editors are rows of the editor table (editors/SettingsEditors.h).
  void SetUp();
  // The identity editors, each the generic code for its editor.
  void cbRelayModelChange();
  // Each identity editor's change handler takes no arguments and reads its editor through the
  // page's members.
  void ebSerialNumberChange();
  // The transfer commands of the page's buttons, and the variable table's window.
  void bTxCalibrationClick();
  void bRxCalibrationClick();
  void bRelayIDClick();
  void bRxRelayIDClick();
  void bClrEventRecsClick();
  void BtVarTableClick();
  // The calibration file: 16 lines, written whole; a file is read and checked whole before any
  // editor changes, and a bad one changes nothing.
  TSaveDialog SaveDialogCalb;
  TOpenDialog OpenDialogCalb;
  void bWriteCalbDiskClick();
  void bReadCalbDataClick();
  // The calibration lock: the factory password opens it, the same button closes it again.
  void bCalbLockClick();
};
