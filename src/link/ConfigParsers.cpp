// The configuration record parsers. One routine serves every record: it checks the answer's
// characters, stores the fields in the received column, and then, by the transfer flags, loads
// the editors and copies the received column over the send column after a read, or compares the
// send column with the relay's echo after a write, refusing the answer on any difference so that
// the write is sent again. What differs between records is data in the table below.
#include <algorithm>
#include <functional>
#include <iterator>

#include "link/RelayLink.h"
#include "vartable/UnitVarTable.h"
#include "wire/AnswerShapes.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"

using namespace wire;

namespace {

using Hook = void (RelayListener::*)();
using Query = bool (RelayListener::*)();
// A step of a read; `extended` asks the main window whether the relay has the extended revision.
using Step = void (*)(const std::function<bool()>& extended, model::RelayState&, const TStringGrid&);

// When an answer counts as a read (editors loaded, received column copied over the send column).
enum class ReadWhen : uint8_t {
  Flag,        // while the record's read flag is set
  PageHidden,  // a poll answer: while the record's page is not shown, so the user can edit there
               // (the main window answers whether it is)
};

struct ConfigRecordRule {
  RecordId Id;
  const char* Title;  // the record as the user knows it, in a sentence
  ReadWhen When;
  bool model::RelayState::*ReadFlag;  // ReadWhen::Flag
  Query PageShown;                    // ReadWhen::PageHidden
  bool model::RelayState::*WriteFlag;
  Hook Load;
  bool LoadEveryAnswer;  // the editors follow every accepted answer, read or write
  Step BeforeLoad;       // on a read, before the editors are loaded
  Step AfterLoad;        // on a read, after the editors are loaded and before the copy
  Hook WriteConfirmed;   // after a write whose echo matched
};

// The received column of a row as a byte (its number modulo 256).
uint8_t ReceivedByte(const TStringGrid& grid, int row) {
  long long v = 0;
  ParseDecimal(grid.Cell(kReceivedColumn, row), v);
  return static_cast<uint8_t>(v & 0xFF);
}

// The control bytes first: their check boxes then switch single bits, and bits no editor owns
// keep what the relay sent.
void KeepControlBytes(const std::function<bool()>&, model::RelayState& f, const TStringGrid& g) {
  f.ActControl_A = ReceivedByte(g, 9);
  f.ActControl_B = ReceivedByte(g, 10);
  f.ActControl_C = ReceivedByte(g, 17);
  f.ActControl_D = ReceivedByte(g, 45);
}

// The logic table masks (rows 1, 5, 9, 13, 17, 21) as the relay holds them.
void KeepLogicTables(const std::function<bool()>&, model::RelayState& f, const TStringGrid& g) {
  uint8_t* tables[] = {&f.ActLF1_Table, &f.ActLF2_Table, &f.ActLF3_Table,
                       &f.ActLF4_Table, &f.ActLF5_Table, &f.ActLF6_Table};
  for (int i = 0; i < 6; ++i) *tables[i] = ReceivedByte(g, 1 + 4 * i);
}

// Only the extended relay revision has the comms data block (the main window answers which
// revision the relay has).
void SkipBlockReadsBeforeExtended(const std::function<bool()>& extended, model::RelayState& f,
                                  const TStringGrid&) {
  if (!extended()) {
    f.UploadCommsExtBlock0 = false;
    f.UploadCommsExtBlock1 = false;
  }
}

using F = model::RelayState;
using L = RelayListener;
constexpr ReadWhen kFlag = ReadWhen::Flag;

// In record order. Bit 7 of the comms address byte may come back changed; its layout compares
// the low 7 bits only.
// clang-format off
constexpr ConfigRecordRule kConfigRecords[] = {
    {RecordId::Identity, "device ID", kFlag, &F::UploadDevID, nullptr, &F::DownloadRelayID, &L::LoadRelayIDEditors, true,
     nullptr, nullptr, nullptr},
    {RecordId::Settings, "settings", kFlag, &F::UploadSettings, nullptr, &F::DownloadSetting, &L::LoadSettingsEditors, false,
     KeepControlBytes, nullptr, nullptr},
    {RecordId::Calibration, "calibration", kFlag, &F::UploadCalibration, nullptr, &F::DownloadCal, &L::LoadCalibrationEditors,
     false, nullptr, nullptr, nullptr},
    {RecordId::Statistics, "statistical data", ReadWhen::PageHidden, nullptr, &L::StatisticsPageShown, &F::DownloadStat,
     &L::LoadStatisticsEditors, false, nullptr, nullptr, nullptr},
    {RecordId::ExtMod, "external module", kFlag, &F::UploadExtModSet, nullptr, &F::DownloadExtMod, &L::LoadExtModEditors, false,
     nullptr, nullptr, nullptr},
    // The description's display boxes show the written values only once the relay confirmed them.
    {RecordId::Desc, "description", kFlag, &F::UploadDesc, nullptr, &F::DownloadDesc, &L::LoadDescEditors, false, nullptr,
     nullptr, &L::DescWriteConfirmed},
    {RecordId::Bluetooth, "Bluetooth", kFlag, &F::UploadBluetooth, nullptr, &F::DownloadBluetooth, &L::LoadBluetoothEditors,
     false, nullptr, nullptr, nullptr},
    {RecordId::Logic, "logic", kFlag, &F::UploadLogic, nullptr, &F::DownloadLogic, &L::LoadLogicEditors, false, nullptr,
     KeepLogicTables, nullptr},
    {RecordId::StartConf, "starter configuration", kFlag, &F::UploadStartConf, nullptr, &F::DownloadStartConf, &L::LoadStartConfEditors,
     false, nullptr, nullptr, nullptr},
    {RecordId::Comms, "communication", kFlag, &F::UploadComms, nullptr, &F::DownloadComm, &L::LoadCommsEditors, false,
     SkipBlockReadsBeforeExtended, nullptr, nullptr},
};
// clang-format on
constexpr bool RulesInRecordOrder() {
  for (size_t i = 0; i < std::size(kConfigRecords); ++i)
    if (static_cast<size_t>(kConfigRecords[i].Id) != i) return false;
  return std::size(kConfigRecords) == kRecordCount;
}
static_assert(RulesInRecordOrder());

const ConfigRecordRule& RuleOf(RecordId id) { return kConfigRecords[static_cast<size_t>(id)]; }

}  // namespace

int RelayLink::PackConfigRecord(RecordId id, const std::string& Buffer) {
  if (!Model || !FormVariableTable) return 0;
  const ConfigRecordRule& rule = RuleOf(id);
  const RecordLayout& rec = Layout(id);
  if (!AnswerCharsOk(rec, Buffer)) return 0;
  TStringGrid& grid = FormVariableTable->Grid(id);
  StoreAnswer(rec, Buffer, grid);

  model::RelayState& f = *Model;
  f.Told.set(static_cast<size_t>(id));
  const HeldRows& held = f.HeldRowsOf(id);
  // Only an answer to the write is its echo. A read of the record queued before the write was
  // armed (the statistics poll) brings the relay's record as it still is: judged as an echo it
  // would be refused and asked for again forever, with the write waiting behind it.
  const RequestInfo* asked = Request(HeadRequest());
  const bool echo = f.*rule.WriteFlag && !(asked && asked->Kind == MessageKind::Fixed);
  // The echo differs from what was sent: the answer was understood, and the write goes out again.
  auto refuseEcho = [&](int row) {
    const std::string caption = grid.Cell(0, row);
    EchoDiffers = EchoDifference{rule.Title, caption.empty() ? "row " + std::to_string(row) : caption};
    f.EchoRefused(id);
    return 0;
  };
  // Editors that follow every answer never take a refused echo: a garbled echo would otherwise
  // reach the editors and, through their change handlers, the send column of the repeated write.
  if (rule.LoadEveryAnswer && echo)
    if (const int row = FirstEchoDifference(rec, grid, held)) return refuseEcho(row);
  const bool read = rule.When == ReadWhen::Flag ? f.*rule.ReadFlag : !Ask(rule.PageShown);
  const std::function<bool()> extended = [this] { return Ask(&RelayListener::ExtendedRelay); };
  if (read && rule.BeforeLoad) rule.BeforeLoad(extended, f, grid);
  // An echo of rows sent as the relay held them would put the relay's values over the work the
  // editors hold in them.
  if (read || (rule.LoadEveryAnswer && !(echo && !held.empty()))) Tell(rule.Load);
  if (read && rule.AfterLoad) rule.AfterLoad(extended, f, grid);
  if (read) CopyReceivedToSend(grid);
  // An extended relay's comms record is whole only once its data block has followed it, read or
  // written: until then the block's editors still hold what they held.
  auto whole = [&] { return id != RecordId::Comms || !Ask(&RelayListener::ExtendedRelay); };
  // The editors hold the relay's record now, whatever they held before.
  if (read && whole()) f.Unsent.Clear(id);

  if (echo) {
    if (const int row = FirstEchoDifference(rec, grid, held)) return refuseEcho(row);
    // The relay holds what was sent (of an extended relay's comms, the record without its block);
    // work in a row sent as the relay held it is still the editors' alone.
    const bool allWork = std::all_of(held.begin(), held.end(), [&](const auto& row) {
      return grid.Cell(kSendColumn, row.first) == row.second;
    });
    if (whole())
      f.WriteTaken(id, allWork);
    else
      f.CommsWritten = model::RelayState::CommsPart::Record;
    if (rule.WriteConfirmed) Tell(rule.WriteConfirmed);
  }
  return 1;
}

int RelayLink::PackRelayIDData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Identity, Buffer);
}
int RelayLink::PackSettingData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Settings, Buffer);
}
int RelayLink::PackCalibrationData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Calibration, Buffer);
}
int RelayLink::PackStatisticalData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Statistics, Buffer);
}
int RelayLink::PackExtModSetData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::ExtMod, Buffer);
}
int RelayLink::PackDescData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Desc, Buffer);
}
int RelayLink::PackBluetoothData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Bluetooth, Buffer);
}
int RelayLink::PackLogicData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Logic, Buffer);
}
int RelayLink::PackStartConfData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::StartConf, Buffer);
}
int RelayLink::PackCommsData(const std::string& Buffer) {
  return PackConfigRecord(RecordId::Comms, Buffer);
}

int RelayLink::PackRTCData(const std::string& Buffer) {
  if (!Model || !DigitAnswer(ParserId::RTCData, Buffer)) return 0;
  auto field = [&](int pos) { return static_cast<int>(NumberAt(Buffer, pos, 3) & 0xFF); };
  model::ClockReading& c = Model->Clock;
  c.Year = field(3);
  c.Month = field(6);
  c.Day = field(9);
  c.Hour = field(12);
  c.Minute = field(15);
  c.Second = field(18);
  Tell(&RelayListener::ClockRead);
  return 1;
}

int RelayLink::PackCommsExtBlockData(const std::string& Buffer, uint8_t BlockToPack) {
  if (!Model || !FormVariableTable || BlockToPack > 1) return 0;
  const ParserId shape = BlockToPack == 0 ? ParserId::CommsExtBlock0 : ParserId::CommsExtBlock1;
  if (!DigitAnswer(shape, Buffer)) return 0;
  bool writing = BlockToPack == 0 ? Model->DownloadCommExtBlock0 : Model->DownloadCommExtBlock1;
  if (writing) {
    // The echo against the message last sent, fields only ("*mA" against "*MA" is no difference).
    // A stored message shorter than the answer cannot match it.
    const std::string& sent = FormVariableTable->CommsDataBlockRx2;
    if (sent.size() < Buffer.size()) return 0;
    for (int i = 0; i < kBlockHalfBytes; ++i) {
      const size_t at = static_cast<size_t>(FirstFieldPos(shape) - 1 + 3 * i);
      if (sent.compare(at, 3, Buffer, at, 3) == 0) continue;
      EchoDiffers = EchoDifference{"communication block " + std::to_string(BlockToPack + 1),
                                   "byte " + std::to_string(kBlockHalfBytes * BlockToPack + i)};
      Model->EchoRefused(RecordId::Comms);
      return 0;
    }
    if (BlockToPack == 1)
      Model->WriteTaken(RecordId::Comms);  // the comms write is whole
    else
      Model->CommsWritten = model::RelayState::CommsPart::FirstHalf;
    return 1;
  }
  for (int i = 0; i < kBlockHalfBytes; ++i)
    FormVariableTable->CommsDataBlockRx1[static_cast<size_t>(kBlockHalfBytes * BlockToPack + i)] =
        static_cast<uint8_t>(NumberAt(Buffer, FirstFieldPos(shape) + 3 * i, 3) & 0xFF);
  if (BlockToPack == 1) {
    Tell(&RelayListener::LoadCommsExtBlockEditors);
    Model->Unsent.Clear(RecordId::Comms);  // the block's editors follow the relay, as the record's
  }
  return 1;
}
