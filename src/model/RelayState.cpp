/*
 * Keeps the relay state's transfer bookkeeping and takes in actual values. WentOut records in Sent
 * and CommsSent the writes a request put on the line. Unconfirmed reads those against Written and
 * CommsWritten, which confirmations fill, and WriteBegins resets all four.
 */
#include "model/RelayState.h"

#include "wire/Requests.h"
#include "wire/Selections.h"

namespace model {

// Sent, Written and their comms stages survive a cancel, so Unconfirmed still reports what the
// stopped write left behind. AsHeld is emptied so that no later write carries rows kept for this
// one.
void RelayState::CancelTransfers() {
  // Read requests.
  UploadAll = UploadDevID = UploadSettings = UploadCalibration = false;
  UploadExtModSet = UploadDesc = UploadLogic = UploadStartConf = false;
  UploadComms = UploadCommsExtBlock0 = UploadCommsExtBlock1 = UploadBluetooth = false;
  // Read done flags; those of the two comms data block reads keep their value.
  DevIDUploaded = SettingsUploaded = CalibrationUploaded = ExtModSetUploaded = false;
  DescUploaded = LogicUploaded = StartConfUploaded = CommsUploaded = false;
  BluetoothUploaded = false;
  MassDownload = false;
  // Every write request and done flag.
  DownloadSetting = DownloadLogic = DownloadStartConf = DownloadRTC = false;
  DownloadCal = DownloadRelayID = DownloadDesc = DownloadComm = false;
  DownloadCommExtBlock0 = DownloadCommExtBlock1 = DownloadStat = false;
  DownloadExtMod = DownloadBluetooth = false;
  SettingDownloaded = LogicDownloaded = StartConfDownloaded = RTC_Downloaded = false;
  CalDownloaded = RelayIDDownloaded = DescDownloaded = CommDownloaded = false;
  CommDownloadedExtBlock0 = CommDownloadedExtBlock1 = StatDownloaded = false;
  ExtModDownloaded = BluetoothDownloaded = false;
  ClearFaultRec = ClearEventRec = false;
  ClockChangeFlag = false;
  StatsChangeFlag = false;
  AsHeld = {};
}

void RelayState::WentOut(const wire::RequestInfo& request) {
  using wire::MessageKind;
  if (request.Kind == MessageKind::RecordWrite) {
    Sent.set(static_cast<size_t>(request.Record));
    // Only a comms record write made while CommsSent is None moves it to Record; once a block half
    // has gone out, a record write does not pull it back.
    if (request.Record == wire::RecordId::Comms && CommsSent == CommsPart::None)
      CommsSent = CommsPart::Record;
  } else if (request.Kind == MessageKind::BlockWrite) {
    Sent.set(static_cast<size_t>(wire::RecordId::Comms));
    // Block 0 counts as the first half, and any other block number as the second.
    CommsSent = request.Block == 0 ? CommsPart::FirstHalf : CommsPart::SecondHalf;
  }
}

UnsentWork::Records RelayState::Unconfirmed(UnsentWork::Records records) const {
  UnsentWork::Records out = records & Sent & ~Written;
  // CommsPart is ordered None, Record, FirstHalf, SecondHalf. With CommsWritten at FirstHalf, a
  // CommsSent of FirstHalf drops comms from the result, while SecondHalf keeps it.
  const auto comms = static_cast<size_t>(wire::RecordId::Comms);
  // Of a comms write whose record was confirmed, only a half of its block sent since counts.
  if (out.test(comms) && CommsWritten != CommsPart::None && CommsSent <= CommsWritten)
    out.reset(comms);
  return out;
}

void RelayState::TakeLiveValues(const LiveValues& v) {
  Live = v;
  ActThermalCurve = static_cast<uint8_t>(v.ThermalCurve);
  ActI_Load = static_cast<uint16_t>(v.Imax);
  ActMaxVolt = v.Vmax;
  ActPowerFactor = static_cast<uint8_t>(v.PowerFactor);
  ActIsolation = InsulationKOhm(v.InsulationCount);
  ActRelayModalNum = wire::RelayModelOf(v.ModelCode).Rating;
  ActMLC = static_cast<uint8_t>(v.MLC);
  // Example: ActI_Load 100, ratio 1.0, rating 50 and MLC 100 give 100*1*50*100/10000 = 50 A. The
  // ratio is whatever was set before this call, so a ratio of 0 gives 0.
  ActTrueCurrent = static_cast<double>(static_cast<long double>(ActI_Load) * ActCT_Ratio *
                                       ActRelayModalNum * ActMLC / 10000);
}

}  // namespace model
