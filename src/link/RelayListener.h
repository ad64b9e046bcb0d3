#pragma once
// What the link tells the window above it, and what it asks it. One object listens for the whole
// link: every event and question is a pure virtual method, so a listener that leaves one out does
// not compile, and it is wired once, at start-up, with nothing to be overwritten later.
#include <array>
#include <string>

#include "model/RelayState.h"

// The clock values a clock write sends, as the clock page's editors hold them (full year).
struct ClockSetting {
  long long Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
};

// What a simulation message sends: nothing but "off", or the fifteen values in message order
// (three currents, three voltages, frequency, power factor, earth leakage, the field inputs of the
// relay and of its expansion module, four temperatures in degrees).
inline constexpr int kSimulationFields = 15;
struct SimulationSetting {
  bool On = false;
  std::array<long long, kSimulationFields> Values{};
};

// How a step of the event read chain left it.
enum class EventStep {
  Advanced,   // the next event was asked for, or the quick view has its last one
  Stopped,    // the user had stopped the download; this was its last record
  Complete,   // the download has read the oldest event
  FileFailed  // the export file refused a line; the download is over
};

class RelayListener {
 public:
  virtual ~RelayListener() = default;

  // ---- Configuration records: the moment the editors are to be loaded ----
  // The parsers check an answer's characters and keep the variable table themselves; these run in
  // between. An editor's own change handler writing the send column is expected.
  //
  // Identity: every accepted answer (cbRelayModel, ebSerialNumber, mbSerialNum), before the copy
  // of a read and before the echo check of a write.
  virtual void LoadRelayIDEditors() = 0;
  // Settings read: rows 1..51 into the Settings page editors, then CT ratio and the control-byte
  // check boxes. ActControl_A..D already hold rows 9, 10, 17 and 45 when it runs.
  virtual void LoadSettingsEditors() = 0;
  // Calibration read: the calibration editors and their Settings page twins.
  virtual void LoadCalibrationEditors() = 0;
  // Every statistics answer while the statistics page is not shown.
  virtual void LoadStatisticsEditors() = 0;
  virtual void LoadExtModEditors() = 0;
  virtual void LoadDescEditors() = 0;
  // A description write whose echo matched (mbUserName, mbDriveID).
  virtual void DescWriteConfirmed() = 0;
  virtual void LoadBluetoothEditors() = 0;
  // Logic read; ActLF1_Table..ActLF6_Table are set from the received column right after it.
  virtual void LoadLogicEditors() = 0;
  virtual void LoadStartConfEditors() = 0;
  // Comms read: layout switch by revision and the protocol editors. For a relay without the
  // extended revision the two block read flags are already cleared when it runs.
  virtual void LoadCommsEditors() = 0;
  // After half 1 of the comms data block has been stored in CommsDataBlockRx1.
  virtual void LoadCommsExtBlockEditors() = 0;

  // ---- Live records ----
  // An actual values record, once the model holds what it decoded.
  virtual void LoadActualData() = 0;
  // Called with the whole answer once its characters have passed the check (and the model holds
  // the live bytes of the actual status record).
  virtual void LoadActualStatusData(const std::string& answer) = 0;
  virtual void LoadCommsStatData(const std::string& answer) = 0;
  virtual void LoadCommsExtStatData(const std::string& answer) = 0;

  // ---- Records and chains ----
  // A clock record, once the model's Clock holds it.
  virtual void ClockRead() = 0;
  // Every accepted fault record, once the model holds it (and the chain's position), and every
  // record a pass skipped, marked as not received.
  virtual void FaultRead(const model::FaultRecord& record) = 0;
  // Every accepted event record but an empty slot; while no quick view runs it belongs in the
  // export file, whose failure is thrown.
  virtual void EventRead(const model::EventRecord& record) = 0;
  // Every step of the event read chain, once the model's counter and flags have moved.
  virtual void EventChainMoved(EventStep step) = 0;
  // The port failed while writing: the window closes it and tells the user.
  virtual void PortFailed() = 0;

  // ---- Questions ----
  // Whether the statistics page is shown: its poll answers then leave the editors to the user.
  virtual bool StatisticsPageShown() = 0;
  // Whether the relay has the extended revision (the comms data block exists).
  virtual bool ExtendedRelay() = 0;
  // The values of a clock write and of the simulation message, taken when the message is built.
  virtual ClockSetting ClockToWrite() = 0;
  virtual SimulationSetting SimulationToWrite() = 0;
};
