#pragma once
// The relay's state as plain data: what each transfer is doing (its request and done flags), the
// chain counters, the live records (actual values and status, fieldbus status) and the values
// derived from them, the relay clock, the spectrum samples and the fault records. The link fills it
// and says which record changed; the main window holds it (TMainFrame::Relay).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/LiveData.h"
#include "model/Records.h"
#include "model/UnsentWork.h"
#include "wire/RecordLayouts.h"

namespace wire {
struct RequestInfo;
}

namespace model {

// The relay clock as its last clock record gave it.
struct ClockReading {
  int Year = 0;  // in the century
  int Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// Who a relay is, as it told it: its drive ID and name (the description record) and its serial
// number (the identity record), as the pages show them.
struct RelayName {
  std::string DriveId, DriveName, SerialNumber;
};

// The actual status record's bytes are a base, so that they keep the names they have always had.
struct RelayState : LiveStatus {
  // ---- Transfer flags: a request flag and a done flag per record and direction ----
  // Reads (relay to PC).
  bool UploadDevID = false, DevIDUploaded = false;
  bool UploadSettings = false, SettingsUploaded = false;
  bool UploadCalibration = false, CalibrationUploaded = false;
  bool UploadExtModSet = false, ExtModSetUploaded = false;
  bool UploadDesc = false, DescUploaded = false;
  bool UploadBluetooth = false, BluetoothUploaded = false;
  bool UploadLogic = false, LogicUploaded = false;
  bool UploadStartConf = false, StartConfUploaded = false;
  bool UploadComms = false, CommsUploaded = false;
  bool UploadCommsExtBlock0 = false, CommsExtBlock0Uploaded = false;
  bool UploadCommsExtBlock1 = false, CommsExtBlock1Uploaded = false;
  // Writes (PC to relay).
  bool DownloadRelayID = false, RelayIDDownloaded = false;
  bool DownloadSetting = false, SettingDownloaded = false;
  bool DownloadCal = false, CalDownloaded = false;
  bool DownloadExtMod = false, ExtModDownloaded = false;
  bool DownloadDesc = false, DescDownloaded = false;
  bool DownloadBluetooth = false, BluetoothDownloaded = false;
  bool DownloadLogic = false, LogicDownloaded = false;
  bool DownloadStartConf = false, StartConfDownloaded = false;
  bool DownloadComm = false, CommDownloaded = false;
  bool DownloadCommExtBlock0 = false, CommDownloadedExtBlock0 = false;
  bool DownloadCommExtBlock1 = false, CommDownloadedExtBlock1 = false;
  bool DownloadRTC = false, RTC_Downloaded = false;
  bool DownloadStat = false, StatDownloaded = false;
  // Whole transfers and one-shot commands.
  bool UploadAll = false;     // the full read runs as one chain
  bool MassDownload = false;  // the writes chosen for the mass download run as one chain
  bool ClearFaultRec = false;
  bool ClearEventRec = false;
  // Edit modes of the clock and statistics pages (their polls are suspended).
  bool ClockChangeFlag = false;
  bool StatsChangeFlag = false;

  // What a cancelled transfer leaves: every request and done flag clear, but for the done flags
  // of the two comms data block reads, and neither page in its edit mode.
  void CancelTransfers();

  // The user's work that the relay or a file does not hold (model/UnsentWork.h): marked through
  // the variable table's send column, the register grids and the sequence table, cleared by the
  // record parsers, the files opened and the saves.
  UnsentWork Unsent;
  // The records whose write the relay confirmed since the running write command began (an extended
  // relay's comms record once its data block has followed): what a write that stopped midway did
  // bring to the relay. The write commands clear it as they start.
  UnsentWork::Records Written;
  // How far an extended relay's comms write got while it is not whole (its record, then each half
  // of its data block must be confirmed): a write that stops there has brought those parts. (Once
  // the second half is confirmed the record is Written.)
  enum class CommsPart : uint8_t { None, Record, FirstHalf, SecondHalf };
  CommsPart CommsWritten = CommsPart::None;
  // The records whose write went out on the line since the running write command began and has
  // had no answer understood since, and how far an extended relay's comms write went out so: what
  // went out and was not confirmed may be on the relay or not (the relay took it and its echo was
  // lost, or it never took it). An echo of other values is the relay's word that it holds those.
  UnsentWork::Records Sent;
  CommsPart CommsSent = CommsPart::None;
  // The rows of a record its write carries as the relay held them when the write was armed, not as
  // the editors hold them: a record the protocol writes only because it goes with another (the
  // calibration with the settings) brings of the user's work only what the user chose to send.
  // Set by the command that arms such a write; cleared as a write command begins and by a cancel.
  std::array<wire::HeldRows, wire::kRecordCount> AsHeld;
  const wire::HeldRows& HeldRowsOf(wire::RecordId id) const {
    return AsHeld[static_cast<size_t>(id)];
  }
  // A write command begins: nothing of it has gone out or reached the relay yet.
  void WriteBegins() {
    Written.reset();
    CommsWritten = CommsPart::None;
    Sent.reset();
    CommsSent = CommsPart::None;
    AsHeld = {};
  }
  // The message of a request has gone out on the line (the port took it whole): for a write, its
  // record (or part of the comms write) is sent.
  void WentOut(const wire::RequestInfo& request);
  // The relay answered a write of `id` (of an extended relay's comms write, its last part sent)
  // with other values than were sent: it holds those, not the write.
  void EchoRefused(wire::RecordId id) {
    Sent.reset(static_cast<size_t>(id));
    CommsSent = CommsWritten;
  }
  // The records of `records` whose write went out and was not confirmed: for an extended relay's
  // comms write, a part of it went out past the parts the relay confirmed.
  UnsentWork::Records Unconfirmed(UnsentWork::Records records) const;
  // The relay confirmed a write of `id` (for an extended relay's comms record, its data block's
  // too): it holds what the editors hold, or, where the write kept rows as the relay held them
  // (`whole` false), all but the work in those rows.
  void WriteTaken(wire::RecordId id, bool whole = true) {
    if (whole) Unsent.Clear(id);
    Written.set(static_cast<size_t>(id));
  }

  // The records the relay has sent since the port opened (read, or a write's echo): only these
  // received columns hold the relay's word rather than their start values or an earlier
  // connection's. Connecting clears it.
  UnsentWork::Records Told;

  // Whether the Settings page's voltage list holds an extended relay's voltages: it follows the
  // live values of a connected relay, and the revision of a settings file read while unconnected.
  bool ExtendedVoltSelEn = false;

  // ---- Live records, written by the record parsers ----
  LiveValues Live;
  CommsStatus CommsStat;
  CommsExtStatus CommsExtStat;
  // An accepted actual values record, and the values the relay state derives from it.
  void TakeLiveValues(const LiveValues& v);
  // From the actual values record (TakeLiveValues).
  uint16_t ActRelayModalNum = 0;  // the rating of the relay's model
  double ActTrueCurrent = 0;      // primary current in A
  uint16_t ActI_Load = 0;
  uint8_t ActMLC = 0;
  uint8_t ActThermalCurve = 0;
  double ActCT_Ratio = 0;  // from the Settings page's CT editors
  int32_t ActMaxVolt = 0;
  uint8_t ActPowerFactor = 0;
  double ActIsolation = 0;  // insulation resistance in kOhm
  // Bytes kept from a settings read (the control bytes) and a logic read (the table masks).
  uint8_t ActControl_A = 0, ActControl_B = 0, ActControl_C = 0, ActControl_D = 0;
  uint8_t ActLF1_Table = 0, ActLF2_Table = 0, ActLF3_Table = 0, ActLF4_Table = 0, ActLF5_Table = 0,
          ActLF6_Table = 0;

  // ---- Who the relay is ----
  // As the relay last told it: a read of its description or identity record, or a write of one it
  // echoed. A settings file opened afterwards shows its own drive on the pages, never here, so an
  // export of the relay's records is headed with the relay they came from.
  RelayName Named;

  // ---- Relay clock ----
  ClockReading Clock;

  // ---- Spectrum: raw samples of one phase current from the last spectrum record ----
  std::array<int32_t, 20> Current{};

  // ---- Fault records ----
  // Where the fault chain stands: 56 less the number of the record last read, kept in 0..55 (55
  // once record 1 has been read).
  int FaultReadPosition = 0;
  // The number of the record read last in this pass of the chain; 0 when a pass begins.
  int FaultLastNumber = 0;
  static constexpr int kFaultReadEnd = 55;
  // The records read since the read began, by number; an empty slot has not been read.
  std::array<std::optional<FaultRecord>, kFaultRecords> Faults{};
  // The relay they were read from (Named when the last of them came).
  RelayName FaultsFrom;

  // ---- Event records: download to the export file and quick view ----
  uint16_t EventCntr = 0;  // the relay's events are asked for as 1400 less this
  // The events the running download or quick view asked for, and how many of them it has taken:
  // its progress, as the page shows it.
  uint16_t EventsAsked = 0;
  uint16_t EventsTaken = 0;
  bool QuickEventViewFlag = false;
  bool EventMassUploadAct = false;
};

}  // namespace model
