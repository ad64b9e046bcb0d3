#pragma once
// The records the relay is polled for all the time, as plain values: the actual values ("*A"), the
// actual status ("*a") and the fieldbus module's status ("*N", and "nA" from an extended relay).
// Their decode functions are the one place that knows where a field sits in its answer. Each takes
// the whole answer and gives nothing for one whose characters fail the record's check, so that a
// refused answer changes nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace model {

// ---- Actual values "*A" ----
// The numbers as the relay sends them, each cut to the width the relay keeps it in (8 or 16 bits
// where noted; the others whole).
// The one product this program serves: every live answer must carry its number. Until the first
// answer of a link names one, the relay passes for it.
inline constexpr int kSupportedProduct = 4;

struct LiveValues {
  int ThermalCapacity = 0;              // % used, 8 bits
  int ThermalCurve = 0;                 // class setting, 8 bits
  int Imax = 0;                         // highest phase current, % of full load, 16 bits
  int IRed = 0, IWhite = 0, IBlue = 0;  // phase currents, % of full load
  int Unbalance = 0;                    // %
  int VoltageCode = 0;                  // voltage selection, 8 bits
  int Vmax = 0;                         // highest phase voltage, V, 16 bits
  int VRed = 0, VWhite = 0, VBlue = 0;  // V
  int VoltSymmetry = 0;                 // %
  int PowerFactor = 0;                  // %, 8 bits
  int Frequency = 0;                    // Hz
  int EarthLeakage = 0;                 // mA
  int InsulationCount = 0;              // the raw measurement (InsulationKOhm)
  int RunHours = 0;                     // the motor's total
  int ModelCode = 0;                    // 16 bits
  int MLC = 0;                          // maximum load setting, %, 8 bits
  // Temperature inputs 1 to 4, degrees C plus 30.
  int Temperature1 = 0, Temperature2 = 0, Temperature3 = 0, Temperature4 = 0;
  int ProductId = kSupportedProduct;  // 8 bits
  // The software revision: a digit and any character. With the port closed an opened settings
  // file's revision stands in for it.
  std::string Revision;

  // The revision as the window names it and the revision tests compare it ("Rev 3b"); empty
  // before any is known.
  std::string RevisionName() const { return Revision.empty() ? std::string() : "Rev " + Revision; }
  // An extended relay revision: 26 voltage selections, the communication module and its status.
  bool ExtendedRevision() const;
};
// The answer has the record's length and digits where numbers stand (the second revision
// character may be anything).
bool LiveValuesAnswer(const std::string& answer);
std::optional<LiveValues> DecodeLiveValues(const std::string& answer);

// The insulation resistance in kOhm a raw insulation count stands for; never below 0.
double InsulationKOhm(long long count);

// ---- Actual status "*a" ----
// Nineteen bytes: alarm, trip and function status flag sets and two counters, named as the
// relay state has always named them.
struct LiveStatus {
  uint8_t ActAlarmF_A = 0, ActAlarmF_B = 0, ActAlarmF_C = 0;
  uint8_t ActTripF_A = 0, ActTripF_B = 0, ActTripF_C = 0, ActTripF_D = 0;
  uint8_t ActFuncStatF_A = 0, ActFuncStatF_B = 0, ActFuncStatF_C = 0, ActFuncStatF_D = 0,
          ActFuncStatF_E = 0, ActFuncStatF_F = 0, ActFuncStatF_G = 0, ActFuncStatF_H = 0,
          ActFuncStatF_I = 0, ActFuncStatF_J = 0;
  uint8_t ActCounterACount = 0, ActCounterBCount = 0;
  uint8_t ActLocSelector = 0;  // bits 6 and 7 of function status D, 0 to 3
};
bool LiveStatusAnswer(const std::string& answer);
std::optional<LiveStatus> DecodeLiveStatus(const std::string& answer);

// ---- Fieldbus status "*N" ----
// What a field means depends on the protocol the module runs, which only the page knows: the
// fields of every protocol are decoded, and the page shows those of the protocol it shows.
struct CommsStatus {
  // CANbus and Profibus: the cyclic time and its deviations, as sent (leading zeros kept).
  std::string CyclicTime, CycTimePosDev, CycTimeNegDev;
  int CommsRevision = 0;  // CANbus and Profibus: comms software revision, two 4-bit halves
  // CANbus
  int CanState = 0;
  // Profibus
  int BaudCode = 0;
  int ModuleRevision = 0;
  int DpState = 0;
  int WatchdogState = 0;
  int StackRevision = 0;  // two 4-bit halves
  // Modbus
  int CycleTenths = 0;         // module cycle time in tenths of a second
  int LongestCycleTenths = 0;  // longest cycle time in tenths of a second
  int ListenMode = 0;          // 1 when on
  int Messages = 0;            // message counter
  int RevisionNumber = 0;
  int RevisionLetter = 0;  // 0 is "A"
  int CrcErrors = 0;       // CRC counter
};
std::optional<CommsStatus> DecodeCommsStatus(const std::string& answer);

// ---- Extended fieldbus status "nA" ----
// A revision given as two bytes: the high 4 bits of the first are the number, its low 4 bits the
// letter (0 is "A"), the second byte the build.
struct BlockRevision {
  int First = 0, Second = 0;
  bool operator==(const BlockRevision&) const = default;
};
using MacAddress = std::array<uint8_t, 6>;

// Thirty bytes whose meaning depends on the protocol, as for "*N". A word is two bytes, high first.
struct CommsExtStatus {
  BlockRevision Software;  // every protocol: the module's (comms) software revision
  MacAddress Mac{};        // PROFINET, Modbus/TCP, EtherNet/IP
  BlockRevision Stack;     // PROFINET, EtherNet/IP: the stack revision
  // Profibus-DP
  BlockRevision DpStack;
  int DpCyclicTime = 0;  // word
  int DpPosDev = 0, DpNegDev = 0;
  int DpBaudCode = 0, DpModuleRevision = 0, DpState = 0, DpWatchdogState = 0;
  // Modbus-RTU
  int RtuCycleTime = 0, RtuLongestCycle = 0;  // words
  int RtuListenMode = 0;                      // not 0 when on
  int RtuMessages = 0, RtuCrcErrors = 0;      // words
  // PROFINET
  int PnCycleTime = 0;  // word
  int PnPosDev = 0, PnNegDev = 0;
  int PnState = 0;
  // Modbus/TCP
  int TcpCycleTime = 0, TcpLongestCycle = 0, TcpMessages = 0;  // words
  // EtherNet/IP
  int EipState = 0;
};
std::optional<CommsExtStatus> DecodeCommsExtStatus(const std::string& answer);

}  // namespace model
