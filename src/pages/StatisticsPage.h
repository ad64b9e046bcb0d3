/*
 * Gathers the Comms + Statistics tab's controls into one class of members built in place, each
 * with its parent, component name and caption. Every group box is declared above its contents
 * because members initialize in declaration order. The adjustable counters, read-only statistics,
 * user data and Bluetooth groups pair their editors with transfer buttons or a status lamp. The
 * basic comms group nests one box per protocol beside the shared address row and buttons, and
 * three read-only performance groups follow, one per protocol. The handlers at the end write the
 * comms record's bytes and keep saved byte sets in ProtocolBytes.
 */
#pragma once
// The "Comms + Statistics" page's controls: statistics, description and the basic comms
// settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// Only a reference to the frame is held, so this declaration is all the header needs.
class TMainFrame;

class TStatisticsPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TStatisticsPage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  TMainFrame& window_;
  // &Sheet can be passed to the initializers below because a reference member is bound in the
  // constructor's initializer list before any default member initializer runs.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // -- Comms + Statistics page --
  TGroupBox gbStatsAdj{&Sheet, "gbStatsAdj", " Statistical Data (Adjustable)"};
  // The adjustable counters are plain TEdits, so nothing in these controls bounds or checks what
  // is typed; only the two power rows carry a unit label.
  TLabel labStartUpCntr{&gbStatsAdj, "labStartUpCntr", "Startup Counter"};
  TEdit ebStartUpCntr{&gbStatsAdj, "ebStartUpCntr"};
  TLabel labTripCntr{&gbStatsAdj, "labTripCntr", "Trip Counter"};
  TEdit ebTripCntr{&gbStatsAdj, "ebTripCntr"};
  TLabel labMotorRunHrCntrAdj{&gbStatsAdj, "labMotorRunHrCntrAdj", "Total Motor Running Hours"};
  TEdit ebMotorRunHrCntr{&gbStatsAdj, "ebMotorRunHrCntr"};
  TLabel labFL_RunHrCntr{&gbStatsAdj, "labFL_RunHrCntr", "Motor Full Load Running Hours"};
  TEdit ebFL_RunHrCntr{&gbStatsAdj, "ebFL_RunHrCntr"};
  TLabel labRelayRunHrCntr{&gbStatsAdj, "labRelayRunHrCntr", "Drive Available Hours"};
  TEdit ebRelayRunHrCntr{&gbStatsAdj, "ebRelayRunHrCntr"};
  TLabel labPwrConsume{&gbStatsAdj, "labPwrConsume", "Apparent Power Consumption"};
  TEdit ebPwrConsume{&gbStatsAdj, "ebPwrConsume"};
  TLabel labPwrConsumeUnit{&gbStatsAdj, "labPwrConsumeUnit", "kV.A.h"};
  TLabel labRealPwrConsume{&gbStatsAdj, "labRealPwrConsume", "Real Power Consumption"};
  TEdit ebRealPwrConsume{&gbStatsAdj, "ebRealPwrConsume"};
  TLabel labRealPwrConsumeUnit{&gbStatsAdj, "labRealPwrConsumeUnit", "kWatt.h"};
  // The statistics edit mode's two-step button and its lamp.
  TButton bTxStatistics{&gbStatsAdj, "bTxStatistics", "Change relay data"};
  // The lamp sits in the adjustable group beside the button and is captioned "On Line".
  TiLedRectangle iLedStatsStatus{&gbStatsAdj, "iLedStatsStatus", "On Line"};
  TGroupBox gbStatsRO{&Sheet, "gbStatsRO", " Statistical Data (Read Only)"};
  TLabel labRunHrCntr{&gbStatsRO, "labRunHrCntr", "Total Motor Running Hours"};
  // Shares its caption with ebMotorRunHrCntr above but is a separate box in the read-only group.
  // By the note below, the count wraps past 65535, the largest 16-bit unsigned value, so hour
  // 65536 would read 0.
  TEdit mbRunHrCntr{&gbStatsRO, "mbRunHrCntr"};
  TLabel labRunHrNote{&gbStatsRO, "labRunHrNote",
                      "(Please note: Counter will reset after 65535 hours)"};
  TLabel labStartUpTime{&gbStatsRO, "labStartUpTime", "Start up date and time"};
  TEdit mbStartUpTime{&gbStatsRO, "mbStartUpTime"};
  TGroupBox gbUserData{&Sheet, "gbUserData", " User Defined Data"};
  TLabel labUserName{&gbUserData, "labUserName", "Description of drive unit :"};
  TEdit ebUserName{&gbUserData, "ebUserName"};
  TLabel labDriveID{&gbUserData, "labDriveID", "Unique Drive ID :"};
  TEdit ebDriveID{&gbUserData, "ebDriveID"};
  // Named after the description box, though both buttons are captioned for the whole user data
  // group, which also holds ebDriveID.
  TButton pbUserName{&gbUserData, "pbUserName", "Transmit data to relay"};
  TButton btRxUserName{&gbUserData, "btRxUserName", "Read data from relay"};
  TGroupBox gbBluetooth{&Sheet, "gbBluetooth", "Bluetooth Settings"};
  TLabel labPinCode{&gbBluetooth, "labPinCode", "Pin Code:"};
  // The pin code is a plain TEdit with no length or digit limit set here.
  TEdit ebPinCode{&gbBluetooth, "ebPinCode"};
  TButton btTxBluetooth{&gbBluetooth, "btTxBluetooth", "Transmit Bluetooth settings to relay"};
  TButton btRxBluetooth{&gbBluetooth, "btRxBluetooth", "Read Bluetooth settings from relay"};
  // ---- Basic comms settings (relays before the extended revision), on the statistics page ----
  TGroupBox gbOldCommsSet{&Sheet, "gbOldCommsSet", " Communication Settings"};
  TLabel labCommsProtocol{&gbOldCommsSet, "labCommsProtocol", "Protocol :"};
  // Built with no items here. Its list order is the order that ProtocolBytes' four slots follow,
  // one slot per protocol of the list.
  TComboBox cbCommsProtocol{&gbOldCommsSet, "cbCommsProtocol"};
  // Label94 is the caption label for seCommsAddr, and the name is to be used as it stands.
  TLabel Label94{&gbOldCommsSet, "Label94", "Address :"};
  TSpinEdit seCommsAddr{&gbOldCommsSet, "seCommsAddr", 0, 126, 0};
  // The three protocol boxes, Profibus, Modbus - RTU and CANbus, all nest in gbOldCommsSet. That
  // group also holds the address row and both transfer buttons, shared by every protocol.
  TGroupBox gbProfibus{&gbOldCommsSet, "gbProfibus", "Profibus"};
  TLabel labProfiDPGSD{&gbProfibus, "labProfiDPGSD", "GSD Supported"};
  TComboBox cbProfiDPGSD{&gbProfibus, "cbProfiDPGSD"};
  TGroupBox gbModbus{&gbOldCommsSet, "gbModbus", "Modbus - RTU"};
  TLabel labModbusBaudRate{&gbModbus, "labModbusBaudRate", "Baud Rate"};
  TComboBox cbModbusBaudRate{&gbModbus, "cbModbusBaudRate"};
  TLabel labModbusBaudUnit{&gbModbus, "labModbusBaudUnit", "kbps"};
  TLabel labModbusTimeOut{&gbModbus, "labModbusTimeOut", "Timeout"};
  TSpinEdit seModbusTimeOut{&gbModbus, "seModbusTimeOut", 0, 200, 0};
  TLabel labModbusTimeOutUnit{&gbModbus, "labModbusTimeOutUnit", "Sec."};
  TGroupBox gbCANbus{&gbOldCommsSet, "gbCANbus", "CANbus"};
  TLabel labBaudRate{&gbCANbus, "labBaudRate", "Baud Rate :"};
  TComboBox cbBaudRate{&gbCANbus, "cbBaudRate"};
  TLabel labBaudRateUnit{&gbCANbus, "labBaudRateUnit", "kbps"};
  TLabel labCommsStrucSel{&gbCANbus, "labCommsStrucSel", "Structure selection :"};
  TComboBox cbCommsStrucSel{&gbCANbus, "cbCommsStrucSel"};
  TLabel labCommsIdentifierType{&gbCANbus, "labCommsIdentifierType", "Identifier type :"};
  TComboBox cbCommsIdentifierType{&gbCANbus, "cbCommsIdentifierType"};
  TLabel labCommsCommandBaseAddr{&gbCANbus, "labCommsCommandBaseAddr", "Command base address :"};
  // The three base address editors are given 0 and 65535, the span of a 16-bit unsigned value, so
  // each address fits in two bytes.
  TSpinEdit seCommsCommandBaseAddr{&gbCANbus, "seCommsCommandBaseAddr", 0, 65535, 0};
  TLabel labCommsActualBaseAddr{&gbCANbus, "labCommsActualBaseAddr", "Actual base address :"};
  TSpinEdit seCommsActualBaseAddr{&gbCANbus, "seCommsActualBaseAddr", 0, 65535, 0};
  TLabel labCommsSettingBaseAddr{&gbCANbus, "labCommsSettingBaseAddr", "Setting base address :"};
  TSpinEdit seCommsSettingBaseAddr{&gbCANbus, "seCommsSettingBaseAddr", 0, 65535, 0};
  // Both comms buttons sit in gbOldCommsSet, outside the three protocol boxes.
  TButton bCommSettings{&gbOldCommsSet, "bCommSettings", "Transmit comms settings to relay "};
  TButton btRxCommsData{&gbOldCommsSet, "btRxCommsData", "Read comms settings from relay "};
  // This group and the two below, gbModbusStat and gbCanbusStat, share the caption "Comms
  // Performance Statistics ", so only their member names tell them apart in code.
  TGroupBox gbProfibusDPStat{&Sheet, "gbProfibusDPStat", "Comms  Performance Statistics "};
  TLabel labmbProfiDPCyclicTime{&gbProfibusDPStat, "labmbProfiDPCyclicTime", "Cyclic Time"};
  TEdit mbProfiDPCyclicTime{&gbProfibusDPStat, "mbProfiDPCyclicTime"};
  TLabel labmbProfiDPCyclicTimeUnit{&gbProfibusDPStat, "labmbProfiDPCyclicTimeUnit", "mSec"};
  TLabel labmbProfiDPCycTimePosDev{&gbProfibusDPStat, "labmbProfiDPCycTimePosDev",
                                   "Pos. Deviation"};
  TEdit mbProfiDPCycTimePosDev{&gbProfibusDPStat, "mbProfiDPCycTimePosDev"};
  TLabel labmbProfiDPCycTimePosDevUnit{&gbProfibusDPStat, "labmbProfiDPCycTimePosDevUnit", "%"};
  TLabel labmbProfiDPCycTimeNegDev{&gbProfibusDPStat, "labmbProfiDPCycTimeNegDev",
                                   "Neg. Deviation"};
  TEdit mbProfiDPCycTimeNegDev{&gbProfibusDPStat, "mbProfiDPCycTimeNegDev"};
  TLabel labmbProfiDPCycTimeNegDevUnit{&gbProfibusDPStat, "labmbProfiDPCycTimeNegDevUnit", "%"};
  // The ModStat suffixes run 0 to 3, then 6 and 7; no box carries 4 or 5, so a suffix is not a
  // position in the group.
  TLabel labmbProfiDPCommsModStat_0{&gbProfibusDPStat, "labmbProfiDPCommsModStat_0", "Baud Rate"};
  TEdit mbProfiDPCommsModStat_0{&gbProfibusDPStat, "mbProfiDPCommsModStat_0"};
  TLabel labmbProfiDPCommsModStat_1{&gbProfibusDPStat, "labmbProfiDPCommsModStat_1", "VPC Rev."};
  TEdit mbProfiDPCommsModStat_1{&gbProfibusDPStat, "mbProfiDPCommsModStat_1"};
  TLabel labmbProfiDPCommsModStat_2{&gbProfibusDPStat, "labmbProfiDPCommsModStat_2", "DP State"};
  TEdit mbProfiDPCommsModStat_2{&gbProfibusDPStat, "mbProfiDPCommsModStat_2"};
  TLabel labmbProfiDPCommsModStat_3{&gbProfibusDPStat, "labmbProfiDPCommsModStat_3",
                                    "Watchdog State"};
  TEdit mbProfiDPCommsModStat_3{&gbProfibusDPStat, "mbProfiDPCommsModStat_3"};
  TLabel labmbProfiDPCommsModStat_6{&gbProfibusDPStat, "labmbProfiDPCommsModStat_6",
                                    "VPC Stack Rev."};
  TEdit mbProfiDPCommsModStat_6{&gbProfibusDPStat, "mbProfiDPCommsModStat_6"};
  TLabel labmbProfiDPCommsModStat_7{&gbProfibusDPStat, "labmbProfiDPCommsModStat_7",
                                    "Comm Sof. Rev."};
  TEdit mbProfiDPCommsModStat_7{&gbProfibusDPStat, "mbProfiDPCommsModStat_7"};
  TGroupBox gbModbusStat{&Sheet, "gbModbusStat", "Comms  Performance Statistics "};
  TLabel labedModCycTmr{&gbModbusStat, "labedModCycTmr", "Module Cycle Time"};
  TEdit edModCycTmr{&gbModbusStat, "edModCycTmr"};
  TLabel labedModCycTmrUnit{&gbModbusStat, "labedModCycTmrUnit", "sec"};
  // The caption shown is "Longest Cycle Time". In these Modbus rows the caption, not the member
  // name, says what the user sees, as for edErrorCntr under "Revision".
  TLabel labedHartBeatCntr{&gbModbusStat, "labedHartBeatCntr", "Longest Cycle Time"};
  TEdit edHartBeatCntr{&gbModbusStat, "edHartBeatCntr"};
  TLabel labedHartBeatCntrUnit{&gbModbusStat, "labedHartBeatCntrUnit", "sec"};
  TLabel labedListenMode{&gbModbusStat, "labedListenMode", "Listen Mode"};
  TEdit edListenMode{&gbModbusStat, "edListenMode"};
  TLabel labedMessCntr{&gbModbusStat, "labedMessCntr", "Message Counter"};
  TEdit edMessCntr{&gbModbusStat, "edMessCntr"};
  TLabel labedErrorCntr{&gbModbusStat, "labedErrorCntr", "Revision"};
  TEdit edErrorCntr{&gbModbusStat, "edErrorCntr"};
  TLabel labedCRCCntr{&gbModbusStat, "labedCRCCntr", "CRC Counter"};
  TEdit edCRCCntr{&gbModbusStat, "edCRCCntr"};
  TGroupBox gbCanbusStat{&Sheet, "gbCanbusStat", "Comms  Performance Statistics "};
  TLabel labmbCyclicTime{&gbCanbusStat, "labmbCyclicTime", "Cyclic Time"};
  TEdit mbCyclicTime{&gbCanbusStat, "mbCyclicTime"};
  TLabel labmbCyclicTimeUnit{&gbCanbusStat, "labmbCyclicTimeUnit", "mSec"};
  TLabel labmbCycTimePosDev{&gbCanbusStat, "labmbCycTimePosDev", "Pos. Deviation"};
  TEdit mbCycTimePosDev{&gbCanbusStat, "mbCycTimePosDev"};
  TLabel labmbCycTimePosDevUnit{&gbCanbusStat, "labmbCycTimePosDevUnit", "%"};
  TLabel labmbCycTimeNegDev{&gbCanbusStat, "labmbCycTimeNegDev", "Neg. Deviation"};
  TEdit mbCycTimeNegDev{&gbCanbusStat, "mbCycTimeNegDev"};
  TLabel labmbCycTimeNegDevUnit{&gbCanbusStat, "labmbCycTimeNegDevUnit", "%"};
  // The user sees this box as "Comms State"; code reaches it by the name mbDummy0.
  TLabel labmbDummy0{&gbCanbusStat, "labmbDummy0", "Comms State"};
  TEdit mbDummy0{&gbCanbusStat, "mbDummy0"};
  TLabel labmbCommsRev{&gbCanbusStat, "labmbCommsRev", "Comms Revision"};
  TEdit mbCommsRev{&gbCanbusStat, "mbCommsRev"};

  // ---- Handlers (editors/StatisticsPage.cpp) ----
  void SetUp();
  // The transfer commands of the page's buttons; the Communication Module page's Button2 and
  // Button1 run the comms read and write too.
  void btRxUserNameClick();
  void btRxCommsDataClick();
  void btRxBluetoothClick();
  void pbUserNameClick();
  void bCommSettingsClick();
  void btTxBluetoothClick();
  void bTxStatisticsClick();
  // The adjustable counters take no key while the poll fills them: connected, outside the edit
  // mode.
  void ShowEditMode(bool editing);

  // ---- The older comms module's handlers (editors/CommsBasic.cpp) ----
  // Each writes its bytes of the comms record. The Communication Module page's CANbus editors
  // share them: a handler reads its fixed source editors (the extended ones on an extended
  // relay), not the control that fired.
  void CommsSelection();
  // The comms record's bytes (0 to 9) each protocol of the list left in the send column when
  // another was chosen: choosing it again puts them back, typed work and all. Forgotten when the
  // relay's record or a file reaches the page.
  std::array<std::optional<std::array<int, 10>>, 4> ProtocolBytes;
  // ProtocolBytes has four slots, one per protocol of the list; an empty optional means that
  // protocol has left nothing to put back.
  void cbCommsProtocolChange();
  void seCommsAddrChange();
  void cbProfiDPGSDChange();
  void cbCommsStrucSelChange();
  void cbBaudRateChange();
  void cbCommsIdentifierTypeChange();
  void seCommsCommandBaseAddrChange();
  void seCommsActualBaseAddrChange();
  void seCommsSettingBaseAddrChange();
  void cbModbusBaudRateChange();
  void seModbusTimeOutChange();
  // Exit handlers exist only for the five comms spin editors, each alongside its change handler;
  // the combo boxes have change handlers alone.
  void seCommsAddrExit();
  void seCommsCommandBaseAddrExit();
  void seCommsActualBaseAddrExit();
  void seCommsSettingBaseAddrExit();
  void seModbusTimeOutExit();
};
