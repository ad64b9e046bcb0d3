// Parsers of the records that are not configuration: fault, event and spectrum records, and the
// live records (actual values, actual status, fieldbus status; the model decodes those). Each
// fills the relay model and then says which record came.
#include <algorithm>
#include <optional>
#include <utility>

#include "link/RelayLink.h"
#include "wire/AnswerShapes.h"
#include "wire/Numeric.h"

using namespace wire;

namespace {

int Byte(const std::string& s, int pos) { return static_cast<int>(NumberAt(s, pos, 3) & 0xFF); }
long long Word(const std::string& s, int pos, int width) {
  return NumberAt(s, pos, width) & 0xFFFF;
}

// A record's date and time: five bytes from `pos`, the year in the century first.
template <class Record>
void TakeStamp(Record& r, const std::string& b, int pos) {
  int* fields[] = {&r.Year, &r.Month, &r.Day, &r.Hour, &r.Minute};
  for (int* field : fields) {
    *field = Byte(b, pos);
    pos += 3;
  }
}

}  // namespace

int RelayLink::PackFaultData(const std::string& Buffer) {
  if (!Model || !DigitAnswer(ParserId::FaultData, Buffer)) return 0;
  model::FaultRecord r;
  r.Number = Byte(Buffer, 3);
  r.Status = Byte(Buffer, 6);
  TakeStamp(r, Buffer, 9);
  for (int b = 0; b < 4; ++b)
    r.Flags[static_cast<size_t>(b)] = static_cast<uint8_t>(Byte(Buffer, 24 + 3 * b));
  r.RunHours = Word(Buffer, 36, 5);
  r.ImaxPercent = Word(Buffer, 41, 3) * 4;
  r.Vmin = Word(Buffer, 44, 5);
  r.TripMs = Word(Buffer, 49, 3) * 10;
  // The fault chain reads the next request from this position.
  Model->FaultReadPosition = std::clamp(56 - r.Number, 0, model::RelayState::kFaultReadEnd);
  Model->FaultLastNumber = r.Number;
  // Records are numbered 1 to 35; whatever number a disturbed record carries, no other is kept.
  if (r.Number >= 1 && r.Number <= model::kFaultRecords) {
    Model->Faults[static_cast<size_t>(r.Number - 1)] = r;
    Model->FaultsFrom = Model->Named;
  }
  Tell(&RelayListener::FaultRead, r);
  return 1;
}

void RelayLink::MarkSkippedFaults(int last) {
  // The relay has no request for a given record: when one answer was refused, the repeated "next"
  // request brings the record below it. The records passed over are marked, not left out, so the
  // grid and the export show the gap; one read in an earlier pass stays as it was.
  if (!Model || last <= 0) return;
  const int now = Model->FaultLastNumber;
  for (int n = std::min(last - 1, model::kFaultRecords); n > now && n >= 1; --n) {
    std::optional<model::FaultRecord>& slot = Model->Faults[static_cast<size_t>(n - 1)];
    if (slot) continue;
    model::FaultRecord missed;
    missed.Number = n;
    missed.Received = false;
    slot = missed;
    Tell(&RelayListener::FaultRead, missed);
  }
}

int RelayLink::PackEventData(const std::string& Buffer) {
  if (!Model || !DigitAnswer(ParserId::EventData, Buffer)) return 0;
  model::EventRecord r;
  r.Number = Word(Buffer, 3, 5);
  r.Type = Byte(Buffer, 8);
  if (r.Type == 0) return 1;  // an empty slot of the log: nothing to show, the chain goes on
  TakeStamp(r, Buffer, 11);
  for (int b = 0; b < 3; ++b)
    r.Alarms[static_cast<size_t>(b)] = static_cast<uint8_t>(Byte(Buffer, 26 + 3 * b));
  for (int b = 0; b < 4; ++b)
    r.Trips[static_cast<size_t>(b)] = static_cast<uint8_t>(Byte(Buffer, 35 + 3 * b));
  r.RunHours = Word(Buffer, 47, 5);
  r.ImaxPercent = Word(Buffer, 52, 3) * 4;
  r.Vmin = Word(Buffer, 55, 5);
  // Writing it to the export file may fail; the dispatcher then ends the download.
  Tell(&RelayListener::EventRead, r);
  return 1;
}

int RelayLink::PackSpectruimData(const std::string& Buffer) {
  if (!Model || !DigitAnswer(ParserId::SpectrumData, Buffer)) return 0;
  for (int k = 0; k < 20; ++k)
    Model->Current[static_cast<size_t>(k)] = static_cast<int32_t>(NumberAt(Buffer, 3 + 5 * k, 5));
  return 1;
}

int RelayLink::PackActualData(const std::string& Buffer) {
  const std::optional<model::LiveValues> v = model::DecodeLiveValues(Buffer);
  if (!Model || !v) return 0;
  Model->TakeLiveValues(*v);
  Tell(&RelayListener::LoadActualData);
  return 1;
}

int RelayLink::PackActualStatusData(const std::string& Buffer) {
  const std::optional<model::LiveStatus> s = model::DecodeLiveStatus(Buffer);
  if (!Model || !s) return 0;
  static_cast<model::LiveStatus&>(*Model) = *s;
  Tell(&RelayListener::LoadActualStatusData, Buffer);
  return 1;
}

int RelayLink::PackCommsStatData(const std::string& Buffer) {
  std::optional<model::CommsStatus> s = model::DecodeCommsStatus(Buffer);
  if (!Model || !s) return 0;
  Model->CommsStat = std::move(*s);
  Tell(&RelayListener::LoadCommsStatData, Buffer);
  return 1;
}

int RelayLink::PackCommsExtStatData(const std::string& Buffer) {
  const std::optional<model::CommsExtStatus> s = model::DecodeCommsExtStatus(Buffer);
  if (!Model || !s) return 0;
  Model->CommsExtStat = *s;
  Tell(&RelayListener::LoadCommsExtStatData, Buffer);
  return 1;
}
