/*
 * Declares the Communication Module page. It holds a protocol selector with transmit and read
 * buttons, one settings group for each of six module types (Profibus-DPV1, Modbus-RTU, PROFINET,
 * Modbus/TCP, EtherNet/IP and CANbus), two shared grids of configurable bit and word registers,
 * and one statistics group per type. Every control is a member built in declaration order on the
 * tab sheet or in its group, so each group box stands above its children. For each module type the
 * page remembers whether its editors were filled and what cells it left in the shared grids, and
 * ForgetShownTypes wipes that memory. ShowModuleType and the selector's change handler switch
 * types, and the methods at the end carry values between the editors, the send buffer and the
 * grids.
 */
#pragma once
// The "Communication Module" page's controls.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// The page holds only a reference to the frame, so this forward declaration is enough.
class TMainFrame;

// The class is non-copyable in practice: its reference members rule out assignment, and its
// controls are tied to the sheet they were built on.
class TCommsModulePage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TCommsModulePage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  // The frame must outlive the page. This member is declared before Sheet to match the
  // constructor's initializer order.
  TMainFrame& window_;
  // Every control below reads this reference in its own initializer, which works only because it
  // is bound first.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // ---- The Communication Module page (extended relay revision) ----
  TLabel labExtCommsErrFRAM{&Sheet, "labExtCommsErrFRAM", "Error loading comms from FRAM"};
  TLabel labExtCommsSelProt{&Sheet, "labExtCommsSelProt", "Comms Type"};
  // The module type selector. Its change handler is cbExtCommsSelProtChange, and the per-type
  // memory at the end of the class follows the types it switches between.
  TComboBox cbExtCommsSelProt{&Sheet, "cbExtCommsSelProt"};
  // Button1 and Button2 have generic names. Only their captions say that the first transmits the
  // comms settings to the relay and the second reads them back.
  TButton Button1{&Sheet, "Button1", "Transmit comms settings to relay "};
  TButton Button2{&Sheet, "Button2", "Read comms settings from relay "};
  TGroupBox grpboxExtCommsProfibusDP{&Sheet, "grpboxExtCommsProfibusDP",
                                     " Profibus-DPV1 Settings "};
  TLabel labExtProfiDPAddress{&grpboxExtCommsProfibusDP, "labExtProfiDPAddress", "Address"};
  // The Profibus address is kept within 1 to 126 and starts at 1.
  TSpinEdit speditCommsExt_ProfiDP_Address{&grpboxExtCommsProfibusDP,
                                           "speditCommsExt_ProfiDP_Address", 1, 126, 1};
  TGroupBox grpboxExtCommsModbusRTU{&Sheet, "grpboxExtCommsModbusRTU", " Modbus-RTU Settings "};
  TLabel labExtModbusRTUAddress{&grpboxExtCommsModbusRTU, "labExtModbusRTUAddress", "Address"};
  // Modbus-RTU addresses are kept within 1 to 247. The baud rate below is a combo box with a bps
  // unit label, and this declaration gives it no items.
  TSpinEdit speditExtComms_ModbusRTU_Address{&grpboxExtCommsModbusRTU,
                                             "speditExtComms_ModbusRTU_Address", 1, 247, 1};
  TLabel labExtModbusRTUBaudRate{&grpboxExtCommsModbusRTU, "labExtModbusRTUBaudRate", "Baud Rate"};
  TComboBox cbExtComms_ModbusRTU_BaudRate{&grpboxExtCommsModbusRTU,
                                          "cbExtComms_ModbusRTU_BaudRate"};
  TLabel labExtModbusRTUBaudUnit{&grpboxExtCommsModbusRTU, "labExtModbusRTUBaudUnit", "bps"};
  TLabel labExtModbusRTUTimeOut{&grpboxExtCommsModbusRTU, "labExtModbusRTUTimeOut",
                                "Command Word Timeout"};
  // Kept within 0 to 65000 seconds and starts at 0, which the unit label says means no timeout.
  TSpinEdit speditExtComms_ModbusRTU_TimeOut{&grpboxExtCommsModbusRTU,
                                             "speditExtComms_ModbusRTU_TimeOut", 0, 65000, 0};
  TLabel labExtModbusRTUTimeOutUnit{&grpboxExtCommsModbusRTU, "labExtModbusRTUTimeOutUnit",
                                    "Sec. 0 = No timeout."};
  TGroupBox grpboxExtCommsPROFINET{&Sheet, "grpboxExtCommsPROFINET", " PROFINET "};
  TLabel labExtPROFINETIPType{&grpboxExtCommsPROFINET, "labExtPROFINETIPType", "IP Assignment"};
  // Each of the three Ethernet groups (PROFINET, Modbus/TCP and EtherNet/IP) repeats one layout:
  // an IP assignment combo box, a name edit, and four-part address, mask and gateway editors.
  TComboBox comboxExtCommsPROFINET_IP_Type{&grpboxExtCommsPROFINET,
                                           "comboxExtCommsPROFINET_IP_Type"};
  TLabel labExtPROFINETDeviceName{&grpboxExtCommsPROFINET, "labExtPROFINETDeviceName",
                                  "Device Name"};
  // The name edits take free text. editExtCommsPROFINET_DeviceNameKeyPress receives the edit as a
  // parameter, so one handler body can filter keys for any edit it is attached to.
  TEdit editExtCommsPROFINET_DeviceName{&grpboxExtCommsPROFINET, "editExtCommsPROFINET_DeviceName"};
  TLabel labExtPROFINETIP_Addr{&grpboxExtCommsPROFINET, "labExtPROFINETIP_Addr", "IP Address"};
  // Each address is four spin edits, declared V4 down to V1, each kept within 0 to 255 so that it
  // fits one byte. The mask and gateway below follow the same pattern.
  TSpinEdit speditExtCommsPROFINET_IP_AddrV4{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_IP_AddrV4", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_IP_AddrV3{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_IP_AddrV3", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_IP_AddrV2{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_IP_AddrV2", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_IP_AddrV1{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_IP_AddrV1", 0, 255, 0};
  TLabel labExtPROFINETMaskAddr{&grpboxExtCommsPROFINET, "labExtPROFINETMaskAddr", "IP Mask"};
  TSpinEdit speditExtCommsPROFINET_MaskAddrV4{&grpboxExtCommsPROFINET,
                                              "speditExtCommsPROFINET_MaskAddrV4", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_MaskAddrV3{&grpboxExtCommsPROFINET,
                                              "speditExtCommsPROFINET_MaskAddrV3", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_MaskAddrV2{&grpboxExtCommsPROFINET,
                                              "speditExtCommsPROFINET_MaskAddrV2", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_MaskAddrV1{&grpboxExtCommsPROFINET,
                                              "speditExtCommsPROFINET_MaskAddrV1", 0, 255, 0};
  TLabel labExtPROFINETGateway{&grpboxExtCommsPROFINET, "labExtPROFINETGateway", "Gateway Address"};
  TSpinEdit speditExtCommsPROFINET_GatewayV4{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_GatewayV4", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_GatewayV3{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_GatewayV3", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_GatewayV2{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_GatewayV2", 0, 255, 0};
  TSpinEdit speditExtCommsPROFINET_GatewayV1{&grpboxExtCommsPROFINET,
                                             "speditExtCommsPROFINET_GatewayV1", 0, 255, 0};
  TGroupBox grpboxExtCommsModbusTCP{&Sheet, "grpboxExtCommsModbusTCP", " Modbus/TCP "};
  TLabel labExtModbusTCPIPType{&grpboxExtCommsModbusTCP, "labExtModbusTCPIPType", "IP Assignment"};
  TComboBox comboxExtCommsModbusTCP_IP_Type{&grpboxExtCommsModbusTCP,
                                            "comboxExtCommsModbusTCP_IP_Type"};
  TLabel labExtModbusTCPDeviceName{&grpboxExtCommsModbusTCP, "labExtModbusTCPDeviceName",
                                   "Device Name"};
  TEdit editExtCommsModbusTCP_DeviceName{&grpboxExtCommsModbusTCP,
                                         "editExtCommsModbusTCP_DeviceName"};
  TLabel labExtModbusTCPIP_Addr{&grpboxExtCommsModbusTCP, "labExtModbusTCPIP_Addr", "IP Address"};
  TSpinEdit speditExtCommsModbusTCP_IP_AddrV4{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_IP_AddrV4", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_IP_AddrV3{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_IP_AddrV3", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_IP_AddrV2{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_IP_AddrV2", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_IP_AddrV1{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_IP_AddrV1", 0, 255, 0};
  TLabel labExtModbusTCPMaskAddr{&grpboxExtCommsModbusTCP, "labExtModbusTCPMaskAddr", "IP Mask"};
  TSpinEdit speditExtCommsModbusTCP_MaskAddrV4{&grpboxExtCommsModbusTCP,
                                               "speditExtCommsModbusTCP_MaskAddrV4", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_MaskAddrV3{&grpboxExtCommsModbusTCP,
                                               "speditExtCommsModbusTCP_MaskAddrV3", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_MaskAddrV2{&grpboxExtCommsModbusTCP,
                                               "speditExtCommsModbusTCP_MaskAddrV2", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_MaskAddrV1{&grpboxExtCommsModbusTCP,
                                               "speditExtCommsModbusTCP_MaskAddrV1", 0, 255, 0};
  TLabel labExtModbusTCPGateway{&grpboxExtCommsModbusTCP, "labExtModbusTCPGateway",
                                "Gateway Address"};
  TSpinEdit speditExtCommsModbusTCP_GatewayV4{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_GatewayV4", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_GatewayV3{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_GatewayV3", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_GatewayV2{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_GatewayV2", 0, 255, 0};
  TSpinEdit speditExtCommsModbusTCP_GatewayV1{&grpboxExtCommsModbusTCP,
                                              "speditExtCommsModbusTCP_GatewayV1", 0, 255, 0};
  TLabel labExtModbusTCPTimeout{&grpboxExtCommsModbusTCP, "labExtModbusTCPTimeout", "Timeout"};
  // Modbus/TCP is the only Ethernet group with a timeout. It is kept within 0 to 65000, and 0
  // means no timeout.
  TSpinEdit speditExtCommsModbusTCP_Timeout{&grpboxExtCommsModbusTCP,
                                            "speditExtCommsModbusTCP_Timeout", 0, 65000, 0};
  TLabel labExtModbusTCPTimeoutUnit{&grpboxExtCommsModbusTCP, "labExtModbusTCPTimeoutUnit",
                                    "Sec. 0 = No timeout"};
  TGroupBox grpboxExtCommsEtherNetIP{&Sheet, "grpboxExtCommsEtherNetIP", " EtherNet/IP "};
  TLabel labExtEtherNetIPIPType{&grpboxExtCommsEtherNetIP, "labExtEtherNetIPIPType",
                                "IP Assignment"};
  TComboBox comboxExtCommsEtherNetIP_IP_Type{&grpboxExtCommsEtherNetIP,
                                             "comboxExtCommsEtherNetIP_IP_Type"};
  // EtherNet/IP captions its name field Host Name, where the other two Ethernet groups say Device
  // Name.
  TLabel labExtEtherNetIPDeviceName{&grpboxExtCommsEtherNetIP, "labExtEtherNetIPDeviceName",
                                    "Host Name"};
  TEdit editExtCommsEtherNetIP_DeviceName{&grpboxExtCommsEtherNetIP,
                                          "editExtCommsEtherNetIP_DeviceName"};
  TLabel labExtEtherNetIPIP_Addr{&grpboxExtCommsEtherNetIP, "labExtEtherNetIPIP_Addr",
                                 "IP Address"};
  TSpinEdit speditExtCommsEtherNetIP_IP_AddrV4{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_IP_AddrV4", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_IP_AddrV3{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_IP_AddrV3", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_IP_AddrV2{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_IP_AddrV2", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_IP_AddrV1{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_IP_AddrV1", 0, 255, 0};
  TLabel labExtEtherNetIPMaskAddr{&grpboxExtCommsEtherNetIP, "labExtEtherNetIPMaskAddr", "IP Mask"};
  TSpinEdit speditExtCommsEtherNetIP_MaskAddrV4{&grpboxExtCommsEtherNetIP,
                                                "speditExtCommsEtherNetIP_MaskAddrV4", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_MaskAddrV3{&grpboxExtCommsEtherNetIP,
                                                "speditExtCommsEtherNetIP_MaskAddrV3", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_MaskAddrV2{&grpboxExtCommsEtherNetIP,
                                                "speditExtCommsEtherNetIP_MaskAddrV2", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_MaskAddrV1{&grpboxExtCommsEtherNetIP,
                                                "speditExtCommsEtherNetIP_MaskAddrV1", 0, 255, 0};
  TLabel labExtEtherNetIPGateway{&grpboxExtCommsEtherNetIP, "labExtEtherNetIPGateway",
                                 "Gateway Address"};
  TSpinEdit speditExtCommsEtherNetIP_GatewayV4{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_GatewayV4", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_GatewayV3{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_GatewayV3", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_GatewayV2{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_GatewayV2", 0, 255, 0};
  TSpinEdit speditExtCommsEtherNetIP_GatewayV1{&grpboxExtCommsEtherNetIP,
                                               "speditExtCommsEtherNetIP_GatewayV1", 0, 255, 0};
  TGroupBox grpboxExtCommsCAN{&Sheet, "grpboxExtCommsCAN", " CANbus Settings"};
  TLabel labExtCANAddress{&grpboxExtCommsCAN, "labExtCANAddress", "Address"};
  // Unlike the Profibus address, the CANbus address may be 0: it is kept within 0 to 126 and
  // starts there.
  TSpinEdit speditExtComms_CANbus_Address{&grpboxExtCommsCAN, "speditExtComms_CANbus_Address", 0,
                                          126, 0};
  TLabel labExtCANBaudRate{&grpboxExtCommsCAN, "labExtCANBaudRate", "Baud Rate"};
  // Baud rate, structure selection and identifier type are all combo boxes, and none is given
  // items in its declaration.
  TComboBox cbExtComms_CANbus_BaudRate{&grpboxExtCommsCAN, "cbExtComms_CANbus_BaudRate"};
  TLabel labExtCANStructType{&grpboxExtCommsCAN, "labExtCANStructType", "Structure selection"};
  TComboBox cbExtComms_CANbus_StructTypeSel{&grpboxExtCommsCAN, "cbExtComms_CANbus_StructTypeSel"};
  TLabel labExtCANIdentType{&grpboxExtCommsCAN, "labExtCANIdentType", "Identifier type"};
  TComboBox cbExtComms_CANbus_IdentType{&grpboxExtCommsCAN, "cbExtComms_CANbus_IdentType"};
  TLabel labExtCANCmdBaseAddr{&grpboxExtCommsCAN, "labExtCANCmdBaseAddr", "Command base address"};
  // The three base addresses each span 0 to 65535, a 16-bit range. Each has a handler below named
  // for leaving its spin edit.
  TSpinEdit speditExtComms_CANbus_CmdBaseAddr{&grpboxExtCommsCAN,
                                              "speditExtComms_CANbus_CmdBaseAddr", 0, 65535, 0};
  TLabel labExtCANActBaseAddr{&grpboxExtCommsCAN, "labExtCANActBaseAddr", "Actual base address"};
  TSpinEdit speditExtComms_CANbus_ActBaseAddr{&grpboxExtCommsCAN,
                                              "speditExtComms_CANbus_ActBaseAddr", 0, 65535, 0};
  TLabel labExtCANSetBaseAddr{&grpboxExtCommsCAN, "labExtCANSetBaseAddr", "Setting base address"};
  TSpinEdit speditExtComms_CANbus_SetBaseAddr{&grpboxExtCommsCAN,
                                              "speditExtComms_CANbus_SetBaseAddr", 0, 65535, 0};
  TGroupBox grpboxExtCommsConfigBitsAndWords{&Sheet, "grpboxExtCommsConfigBitsAndWords",
                                             " Configurable Bit and Word Registers "};
  // Both grids sit in one group with the Load Defaults button. Each grid has its own double click
  // handler below, and the button answers through butComsLoadDefaultBitAndWordsClick.
  TStringGrid strgridExtCommsConfigBits{&grpboxExtCommsConfigBitsAndWords,
                                        "strgridExtCommsConfigBits", 3, 17};
  TStringGrid strgridExtCommsConfigWords{&grpboxExtCommsConfigBitsAndWords,
                                         "strgridExtCommsConfigWords", 2, 20};
  TButton butComsLoadDefaultBitAndWords{&grpboxExtCommsConfigBitsAndWords,
                                        "butComsLoadDefaultBitAndWords", "Load Defaults"};
  // Each statistics group pairs a caption label, named with a lab prefix, with an edit named after
  // it, plus a unit label where the value has a unit.
  TGroupBox gbExtProfiDPStat{&Sheet, "gbExtProfiDPStat", " Profibus-DP Statistics "};
  TLabel labmbExtProfiDPCommsModStat_7{&gbExtProfiDPStat, "labmbExtProfiDPCommsModStat_7",
                                       "Comm Software Revision"};
  // The status edits are declared as 7 and 6, then cycle time and its two deviations, then 0 to 3.
  // Go by each one's caption, not its number, for what it shows.
  TEdit mbExtProfiDPCommsModStat_7{&gbExtProfiDPStat, "mbExtProfiDPCommsModStat_7"};
  TLabel labmbExtProfiDPCommsModStat_6{&gbExtProfiDPStat, "labmbExtProfiDPCommsModStat_6",
                                       "VPC Stack Revision"};
  TEdit mbExtProfiDPCommsModStat_6{&gbExtProfiDPStat, "mbExtProfiDPCommsModStat_6"};
  TLabel labmbExtProfiDPCyclicTime{&gbExtProfiDPStat, "labmbExtProfiDPCyclicTime", "Cyclic Time"};
  TEdit mbExtProfiDPCyclicTime{&gbExtProfiDPStat, "mbExtProfiDPCyclicTime"};
  TLabel labmbExtProfiDPCyclicTimeUnit{&gbExtProfiDPStat, "labmbExtProfiDPCyclicTimeUnit", "mSec"};
  TLabel labmbExtProfiDPCycTimePosDev{&gbExtProfiDPStat, "labmbExtProfiDPCycTimePosDev",
                                      "Pos. Deviation"};
  TEdit mbExtProfiDPCycTimePosDev{&gbExtProfiDPStat, "mbExtProfiDPCycTimePosDev"};
  TLabel labmbExtProfiDPCycTimePosDevUnit{&gbExtProfiDPStat, "labmbExtProfiDPCycTimePosDevUnit",
                                          "%"};
  TLabel labmbExtProfiDPCycTimeNegDev{&gbExtProfiDPStat, "labmbExtProfiDPCycTimeNegDev",
                                      "Neg. Deviation"};
  TEdit mbExtProfiDPCycTimeNegDev{&gbExtProfiDPStat, "mbExtProfiDPCycTimeNegDev"};
  TLabel labmbExtProfiDPCycTimeNegDevUnit{&gbExtProfiDPStat, "labmbExtProfiDPCycTimeNegDevUnit",
                                          "%"};
  TLabel labmbExtProfiDPCommsModStat_0{&gbExtProfiDPStat, "labmbExtProfiDPCommsModStat_0",
                                       "Baud Rate"};
  TEdit mbExtProfiDPCommsModStat_0{&gbExtProfiDPStat, "mbExtProfiDPCommsModStat_0"};
  TLabel labmbExtProfiDPCommsModStat_1{&gbExtProfiDPStat, "labmbExtProfiDPCommsModStat_1",
                                       "VPC Revision"};
  TEdit mbExtProfiDPCommsModStat_1{&gbExtProfiDPStat, "mbExtProfiDPCommsModStat_1"};
  TLabel labmbExtProfiDPCommsModStat_2{&gbExtProfiDPStat, "labmbExtProfiDPCommsModStat_2",
                                       "DP State"};
  TEdit mbExtProfiDPCommsModStat_2{&gbExtProfiDPStat, "mbExtProfiDPCommsModStat_2"};
  TLabel labmbExtProfiDPCommsModStat_3{&gbExtProfiDPStat, "labmbExtProfiDPCommsModStat_3",
                                       "Watchdog State"};
  TEdit mbExtProfiDPCommsModStat_3{&gbExtProfiDPStat, "mbExtProfiDPCommsModStat_3"};
  // Modbus-RTU statistics show six values, two of them cycle times in milliseconds.
  TGroupBox gbExtModbusRTU_Stat{&Sheet, "gbExtModbusRTU_Stat", " Modbus-RTU Statistics "};
  TLabel labmemExtCommsStatModbusRTU_SoftRev{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_SoftRev", "Software Revision"};
  TEdit memExtCommsStatModbusRTU_SoftRev{&gbExtModbusRTU_Stat, "memExtCommsStatModbusRTU_SoftRev"};
  TLabel labmemExtCommsStatModbusRTU_CycleTime{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_CycleTime", "Cycle Time"};
  TEdit memExtCommsStatModbusRTU_CycleTime{&gbExtModbusRTU_Stat,
                                           "memExtCommsStatModbusRTU_CycleTime"};
  TLabel labmemExtCommsStatModbusRTU_CycleTimeUnit{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_CycleTimeUnit", "mSec"};
  TLabel labmemExtCommsStatModbusRTU_LongCycleTime{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_LongCycleTime", "Longest Cycle Time"};
  TEdit memExtCommsStatModbusRTU_LongCycleTime{&gbExtModbusRTU_Stat,
                                               "memExtCommsStatModbusRTU_LongCycleTime"};
  TLabel labmemExtCommsStatModbusRTU_LongCycleTimeUnit{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_LongCycleTimeUnit", "mSec"};
  TLabel labmemExtCommsStatModbusRTU_ListenMode{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_ListenMode", "Listen Mode"};
  TEdit memExtCommsStatModbusRTU_ListenMode{&gbExtModbusRTU_Stat,
                                            "memExtCommsStatModbusRTU_ListenMode"};
  TLabel labmemExtCommsStatModbusRTU_MsgCntr{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_MsgCntr", "Message Counter"};
  TEdit memExtCommsStatModbusRTU_MsgCntr{&gbExtModbusRTU_Stat, "memExtCommsStatModbusRTU_MsgCntr"};
  TLabel labmemExtCommsStatModbusRTU_CRC_Cntr{
      &gbExtModbusRTU_Stat, "labmemExtCommsStatModbusRTU_CRC_Cntr", "CRC Counter"};
  TEdit memExtCommsStatModbusRTU_CRC_Cntr{&gbExtModbusRTU_Stat,
                                          "memExtCommsStatModbusRTU_CRC_Cntr"};
  TGroupBox gbExtCanbusStat{&Sheet, "gbExtCanbusStat", " CANbus Statistics"};
  // CANbus statistics show five values: cyclic time in milliseconds, two deviations in percent,
  // comms state and comms revision.
  TLabel labmbExtCyclicTime{&gbExtCanbusStat, "labmbExtCyclicTime", "Cyclic Time"};
  TEdit mbExtCyclicTime{&gbExtCanbusStat, "mbExtCyclicTime"};
  TLabel labmbExtCyclicTimeUnit{&gbExtCanbusStat, "labmbExtCyclicTimeUnit", "mSec"};
  TLabel labmbExtCycTimePosDev{&gbExtCanbusStat, "labmbExtCycTimePosDev", "Pos. Deviation"};
  TEdit mbExtCycTimePosDev{&gbExtCanbusStat, "mbExtCycTimePosDev"};
  TLabel labmbExtCycTimePosDevUnit{&gbExtCanbusStat, "labmbExtCycTimePosDevUnit", "%"};
  TLabel labmbExtCycTimeNegDev{&gbExtCanbusStat, "labmbExtCycTimeNegDev", "Neg. Deviation"};
  TEdit mbExtCycTimeNegDev{&gbExtCanbusStat, "mbExtCycTimeNegDev"};
  TLabel labmbExtCycTimeNegDevUnit{&gbExtCanbusStat, "labmbExtCycTimeNegDevUnit", "%"};
  TLabel labmbExtDummy0{&gbExtCanbusStat, "labmbExtDummy0", "Comms State"};
  TEdit mbExtDummy0{&gbExtCanbusStat, "mbExtDummy0"};
  TLabel labmbExtCommsRev{&gbExtCanbusStat, "labmbExtCommsRev", "Comms Revision"};
  TEdit mbExtCommsRev{&gbExtCanbusStat, "mbExtCommsRev"};
  TGroupBox gbExtPROFINET_Stat{&Sheet, "gbExtPROFINET_Stat", " PROFINET Statistics "};
  // PROFINET statistics show seven values: comms revision, MAC address, stack revision, cycle time
  // in milliseconds, its two deviations in percent, and state.
  TLabel labmemExtCommsStatPROFINET_CommsRev{
      &gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_CommsRev", "Comms Revision"};
  TEdit memExtCommsStatPROFINET_CommsRev{&gbExtPROFINET_Stat, "memExtCommsStatPROFINET_CommsRev"};
  TLabel labmemExtCommsStatPROFINET_MAC{&gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_MAC",
                                        "MAC Address"};
  TEdit memExtCommsStatPROFINET_MAC{&gbExtPROFINET_Stat, "memExtCommsStatPROFINET_MAC"};
  TLabel labmemExtCommsStatPROFINET_StackRev{
      &gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_StackRev", "Stack Revision"};
  TEdit memExtCommsStatPROFINET_StackRev{&gbExtPROFINET_Stat, "memExtCommsStatPROFINET_StackRev"};
  TLabel labmemExtCommsStatPROFINET_CycleTime{&gbExtPROFINET_Stat,
                                              "labmemExtCommsStatPROFINET_CycleTime", "Cycle Time"};
  TEdit memExtCommsStatPROFINET_CycleTime{&gbExtPROFINET_Stat, "memExtCommsStatPROFINET_CycleTime"};
  TLabel labmemExtCommsStatPROFINET_CycleTimeUnit{
      &gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_CycleTimeUnit", "mSec"};
  TLabel labmemExtCommsStatPROFINET_CyclePosTimeDev{
      &gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_CyclePosTimeDev", "Pos. Deviation"};
  TEdit memExtCommsStatPROFINET_CyclePosTimeDev{&gbExtPROFINET_Stat,
                                                "memExtCommsStatPROFINET_CyclePosTimeDev"};
  TLabel labmemExtCommsStatPROFINET_CyclePosTimeDevUnit{
      &gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_CyclePosTimeDevUnit", "%"};
  TLabel labmemExtCommsStatPROFINET_CycleNegTimeDev{
      &gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_CycleNegTimeDev", "Neg. Deviation"};
  TEdit memExtCommsStatPROFINET_CycleNegTimeDev{&gbExtPROFINET_Stat,
                                                "memExtCommsStatPROFINET_CycleNegTimeDev"};
  TLabel labmemExtCommsStatPROFINET_CycleNegTimeDevUnit{
      &gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_CycleNegTimeDevUnit", "%"};
  TLabel labmemExtCommsStatPROFINET_State{&gbExtPROFINET_Stat, "labmemExtCommsStatPROFINET_State",
                                          "State"};
  TEdit memExtCommsStatPROFINET_State{&gbExtPROFINET_Stat, "memExtCommsStatPROFINET_State"};
  TGroupBox grpboxExtCommsModbusTCP_Stat{&Sheet, "grpboxExtCommsModbusTCP_Stat",
                                         " Modbus/TCP Statistics "};
  // Modbus/TCP statistics show five values: software revision, MAC address, cycle time and longest
  // cycle time in milliseconds, and a message counter. Unlike Modbus-RTU, there is no listen mode
  // or CRC counter.
  TLabel labmemExtCommsStatModbusTCP_SoftRev{
      &grpboxExtCommsModbusTCP_Stat, "labmemExtCommsStatModbusTCP_SoftRev", "Software Revision"};
  TEdit memExtCommsStatModbusTCP_SoftRev{&grpboxExtCommsModbusTCP_Stat,
                                         "memExtCommsStatModbusTCP_SoftRev"};
  TLabel labmemExtCommsStatModbusTCP_MAC{&grpboxExtCommsModbusTCP_Stat,
                                         "labmemExtCommsStatModbusTCP_MAC", "MAC Address"};
  TEdit memExtCommsStatModbusTCP_MAC{&grpboxExtCommsModbusTCP_Stat, "memExtCommsStatModbusTCP_MAC"};
  TLabel labmemExtCommsStatModbusTCP_CycleTime{
      &grpboxExtCommsModbusTCP_Stat, "labmemExtCommsStatModbusTCP_CycleTime", "Cycle Time"};
  TEdit memExtCommsStatModbusTCP_CycleTime{&grpboxExtCommsModbusTCP_Stat,
                                           "memExtCommsStatModbusTCP_CycleTime"};
  TLabel labmemExtCommsStatModbusTCP_CycleTimeUnit{
      &grpboxExtCommsModbusTCP_Stat, "labmemExtCommsStatModbusTCP_CycleTimeUnit", "mSec"};
  TLabel labmemExtCommsStatModbusTCP_LongCycleTime{&grpboxExtCommsModbusTCP_Stat,
                                                   "labmemExtCommsStatModbusTCP_LongCycleTime",
                                                   "Longest Cycle Time"};
  TEdit memExtCommsStatModbusTCP_LongCycleTime{&grpboxExtCommsModbusTCP_Stat,
                                               "memExtCommsStatModbusTCP_LongCycleTime"};
  TLabel labmemExtCommsStatModbusTCP_LongCycleTimeUnit{
      &grpboxExtCommsModbusTCP_Stat, "labmemExtCommsStatModbusTCP_LongCycleTimeUnit", "mSec"};
  TLabel labmemExtCommsStatModbusTCP_MsgCntr{
      &grpboxExtCommsModbusTCP_Stat, "labmemExtCommsStatModbusTCP_MsgCntr", "Message Counter"};
  TEdit memExtCommsStatModbusTCP_MsgCntr{&grpboxExtCommsModbusTCP_Stat,
                                         "memExtCommsStatModbusTCP_MsgCntr"};
  TGroupBox grpboxExtCommsEtherNetIP_Stat{&Sheet, "grpboxExtCommsEtherNetIP_Stat",
                                          " EtherNet/IP Statistics "};
  // EtherNet/IP statistics show four values, none of them with a unit label.
  TLabel labmemExtCommsStatsEtherNetIP_SoftRev{
      &grpboxExtCommsEtherNetIP_Stat, "labmemExtCommsStatsEtherNetIP_SoftRev", "Software Revision"};
  TEdit memExtCommsStatsEtherNetIP_SoftRev{&grpboxExtCommsEtherNetIP_Stat,
                                           "memExtCommsStatsEtherNetIP_SoftRev"};
  TLabel labmemExtCommsStatsEtherNetIP_MAC{&grpboxExtCommsEtherNetIP_Stat,
                                           "labmemExtCommsStatsEtherNetIP_MAC", "MAC Address"};
  TEdit memExtCommsStatsEtherNetIP_MAC{&grpboxExtCommsEtherNetIP_Stat,
                                       "memExtCommsStatsEtherNetIP_MAC"};
  TLabel labmemExtCommsStatsEtherNetIP_StackRev{
      &grpboxExtCommsEtherNetIP_Stat, "labmemExtCommsStatsEtherNetIP_StackRev", "Stack Revision"};
  TEdit memExtCommsStatsEtherNetIP_StackRev{&grpboxExtCommsEtherNetIP_Stat,
                                            "memExtCommsStatsEtherNetIP_StackRev"};
  TLabel labmemExtCommsStatsEtherNetIP_State{&grpboxExtCommsEtherNetIP_Stat,
                                             "labmemExtCommsStatsEtherNetIP_State", "State"};
  TEdit memExtCommsStatsEtherNetIP_State{&grpboxExtCommsEtherNetIP_Stat,
                                         "memExtCommsStatsEtherNetIP_State"};

  // ---- Handlers (editors/CommsBlock.cpp; the CANbus base address exits: CommsBasic.cpp) ----
  // The protocol the page last switched to; a typed text that names none keeps it.
  int ExtCommsProtocol = 0;
  // The module types (one a list item) whose editors the page has filled since the relay's comms
  // settings or a file last reached it: choosing one again shows what it was left showing, typed
  // work and all. The types with registers share the grids, so each keeps the cells it left there.
  std::array<bool, 7> TypeShown{};
  // TypeShown and TypeRegisters both have seven slots, so any type index used on them must be 0 to
  // 6, since std::array's operator[] does not check bounds.
  std::array<std::vector<std::string>, 7> TypeRegisters;
  // The relay's comms settings or a file reached the page: every type shows afresh when chosen.
  void ForgetShownTypes() {
    // Assigning {} sets all seven flags to false, so the next switch to any type fills its editors
    // afresh.
    TypeShown = {};
    // This leaves all seven vectors empty, dropping every set of grid cells saved for a type.
    TypeRegisters = {};
  }
  // A type's editors as a switch to it shows them: as it was left; else the relay's own where the
  // relay holds that type, the type's defaults where it does not (never another type's bytes).
  void ShowModuleType(int protocol);
  // The selector's change handler takes no arguments, while ShowModuleType takes the type as a
  // number.
  void cbExtCommsSelProtChange();
  void butComsLoadDefaultBitAndWordsClick();
  void strgridExtCommsConfigBitsDblClick();
  void strgridExtCommsConfigWordsDblClick();
  // Key is passed by reference, so the handler can alter or replace the typed character in place.
  void editExtCommsPROFINET_DeviceNameKeyPress(TEdit& edit, char& Key);
  void speditExtComms_CANbus_CmdBaseAddrExit();
  void speditExtComms_CANbus_ActBaseAddrExit();
  void speditExtComms_CANbus_SetBaseAddrExit();
  // The comms data block: the page's editors into the send buffer, and a read back into them.
  void UpdateExtCommsSettingInTxBuff();
  void UpdateExtCommsSettingTabFromSettings();
  // TypeA pairs this method with the next one: going by their names, one packs the custom PLC
  // register map into the send buffer and the other into the string grid.
  void PackCustomPLC_RegMapInTxBuffTypeA();
  void PackCustomPLC_RegMapInStrGridTypeA();
  // Says once, after start-up, that a selection file is missing or not 256 lines long.
  void ReportSelectionFiles();
};
