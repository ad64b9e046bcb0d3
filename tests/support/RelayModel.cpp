/*
 * Stands in for the relay on the line: each record's answer text is built once from the record
 * layouts, and reads and writes then work on those stored texts. Bytes come in through Feed, which
 * cuts them into messages; Handle sends each to a read, a write, a fault or event group, the clock
 * or the simulation. Every reply goes through Answer, where the Misbehave settings can garble,
 * alter, silence or cut it before OnAnswer gets it. Fault and event requests only count between
 * "*?>#" and "*?<#", and an external module write is answered only by the read that follows it.
 */
#include "support/RelayModel.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include "wire/Numeric.h"

using namespace wire;

namespace {

// Negative values become 0, and a number wider than the field keeps only its last `width`
// characters.
std::string Num(long long v, int width) {
  std::string s = PadNum(v < 0 ? 0 : v, width);
  return s.substr(s.size() - static_cast<size_t>(width));  // keep the field's width
}

// Linear search over kRecords that returns the first record with this letter, or null when none
// has it.
const RecordLayout* RecordByLetter(char letter) {
  for (const RecordLayout& r : kRecords)
    if (r.Letter() == letter) return &r;
  return nullptr;
}

// Fields whose pattern value below lies outside what the program's editors take, as a relay fresh
// from the factory would hold them instead. Wire texts, in the relay's units.
struct StartValue {
  RecordId Record;
  int Row;
  const char* Wire;
};
constexpr StartValue kStartValues[] = {
    {RecordId::Settings, 2, "015"},     // thermal curve 15 (3..40)
    {RecordId::Settings, 3, "002"},     // 400 V, as the live voltages show
    {RecordId::Settings, 4, "085"},     // voltage symmetry trip 85 % (60..100)
    {RecordId::Settings, 6, "100"},     // unbalance trip delay 5 s (1..10, in 50 ms units)
    {RecordId::Settings, 7, "040"},     // minimum load trip 40 % (10..100)
    {RecordId::Settings, 8, "100"},     // minimum load trip delay 5 s (1..10, in 50 ms units)
    {RecordId::Settings, 13, "000"},    // earth leakage: definite time (one of two modes)
    {RecordId::Settings, 16, "050"},    // thermal reset threshold 50 % (20..80)
    {RecordId::Settings, 18, "002"},    // 2 consecutive starts (1..3)
    {RecordId::Settings, 19, "00300"},  // running stall trip 300 % (110..600)
    {RecordId::Settings, 21, "040"},    // minimum load power factor trip 40 (10..100)
    {RecordId::Settings, 22, "055"},    // maximum load current 55 % (10..100)
    {RecordId::Settings, 31, "020"},    // running stall trip delay 1000 ms (100..4000)
    {RecordId::Settings, 35, "060"},    // second maximum load current 60 % (10..100)
    {RecordId::Settings, 36, "012"},    // second thermal curve 12 (3..40)
    {RecordId::Settings, 46, "000"},    // temperature sensors: PT100 (one of four types)
    {RecordId::Settings, 47, "001"},
    {RecordId::Settings, 48, "000"},
    {RecordId::Settings, 49, "001"},
    {RecordId::Settings, 50, "00150"},  // CT primary 150 (1..1000)
    {RecordId::Calibration, 1, "100"},  // correction factors 100 % (90..110, 80..120, 90..120)
    {RecordId::Calibration, 2, "100"},
    {RecordId::Calibration, 3, "100"},
    {RecordId::Calibration, 4, "100"},
    {RecordId::Calibration, 5, "100"},
    {RecordId::Calibration, 6, "100"},
    {RecordId::Calibration, 7, "100"},
    {RecordId::Calibration, 8, "062"},  // frequency limits 62 and 48 Hz (40..70)
    {RecordId::Calibration, 9, "048"},
};

// The wire text of a field in a fresh relay: plausible numbers that survive the way in and out.
std::string InitialField(const RecordLayout& rec, int row, const FieldLayout& f) {
  // An entry in kStartValues wins over the pattern below.
  for (const StartValue& v : kStartValues)
    if (v.Record == rec.Id && v.Row == row) return v.Wire;
  switch (rec.Id) {
    case RecordId::Identity:
      return row == 1 ? "002" : row == 2 ? "01234567" : "3b";
    case RecordId::Desc:
      return row == 1 ? "Test motor 7        " : "DRIVE 07";
    case RecordId::Bluetooth:
      return "1234";
    default:
      break;
  }
  // The pattern repeats every ten rows: row 13 gives k = 3, so Div20 gives 80, Minus30 gives 60
  // and SignedByte gives 253 (odd k wraps below 256).
  int k = row % 10;
  switch (f.Recv) {
    case Rx::Div20:
      return Num(20 * (k + 1), f.AnswerWidth);
    case Rx::Minus30:
      return Num(30 + 10 * k, f.AnswerWidth);
    case Rx::SignedByte:
      return Num(k % 2 ? 256 - k : k, f.AnswerWidth);
    default:
      return Num(k, f.AnswerWidth);
  }
}

// A digit moves up one and a 9 goes down to 8, so the result is still a digit but never the same
// one; any other character becomes 'A', or 'B' when it was 'A'.
char Mutated(char c) {
  if (c >= '0' && c <= '9') return c == '9' ? '8' : static_cast<char>(c + 1);
  return c == 'A' ? 'B' : 'A';
}

}  // namespace

RelayModel::RelayModel() {
  NowMs = [] {
    return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
  };
  // Each answer starts as zeros of the record's answer length with '*', its letter and '#' in
  // place; fields are then written over it at their 1-based AnswerPos.
  for (const RecordLayout& rec : kRecords) {
    std::string answer(static_cast<size_t>(rec.AnswerLength()), '0');
    answer.front() = '*';
    answer[1] = rec.Letter();
    answer.back() = '#';
    for (int k = 0; k < rec.FieldCount; ++k) {
      const FieldLayout& f = rec.Fields[k];
      answer.replace(static_cast<size_t>(f.AnswerPos - 1), static_cast<size_t>(f.AnswerWidth),
                     InitialField(rec, k + 1, f));
    }
    records_[static_cast<int>(rec.Id)] = answer;
  }
  // The byte cast wraps, so i = 100 stores 44.
  for (size_t i = 0; i < CommsBlock.size(); ++i) CommsBlock[i] = static_cast<uint8_t>(i * 3);
  CommsBlock[2] = 3;  // the Modbus RTU baud rate: one of its six items (19200)
}

// A row outside 1..FieldCount is ignored, and the text is padded with spaces or cut to the field's
// width ("7" in three becomes "7  ").
void RelayModel::SetField(RecordId id, int row, const std::string& wireText) {
  const RecordLayout& rec = Layout(id);
  if (row < 1 || row > rec.FieldCount) return;
  const FieldLayout& f = rec.Fields[row - 1];
  std::string text = wireText;
  text.resize(static_cast<size_t>(f.AnswerWidth), ' ');
  Record(id).replace(static_cast<size_t>(f.AnswerPos - 1), static_cast<size_t>(f.AnswerWidth),
                     text);
}

std::string RelayModel::Field(RecordId id, int row) const {
  const RecordLayout& rec = Layout(id);
  if (row < 1 || row > rec.FieldCount) return std::string();
  const FieldLayout& f = rec.Fields[row - 1];
  return Mid(records_[static_cast<int>(id)], f.AnswerPos, f.AnswerWidth);
}

// A message runs from the first '*' to the next '#'. Bytes before the '*' are dropped and an
// unfinished tail is kept from its '*': "xx*?A#*?" yields "*?A#" and keeps "*?".
void RelayModel::Feed(const std::string& bytes) {
  pending_ += bytes;
  for (;;) {
    size_t start = pending_.find('*');
    if (start == std::string::npos) {
      pending_.clear();
      return;
    }
    size_t stop = pending_.find('#', start + 1);
    if (stop == std::string::npos) {
      pending_.erase(0, start);
      if (pending_.size() > 512) pending_.clear();  // no request is that long
      return;
    }
    std::string msg = pending_.substr(start, stop - start + 1);
    pending_.erase(0, stop + 1);
    Messages.push_back(msg);
    // In noise mode every message gets the same meaningless reply unless the relay is silent, and
    // it is not handled.
    if (!Misbehave.Noise) {
      Handle(msg);
    } else if (!Misbehave.Silent) {
      ++AnswersSent;
      if (OnAnswer) OnAnswer("*~%?&~#");
    }
    // This check comes after the goodbye is handled, so later answers are what Silent stops.
    if (Misbehave.SilentAfterGoodbye && msg == "*z#") Misbehave.Silent = true;
  }
}

void RelayModel::Handle(const std::string& msg) {
  // Fault and event requests come bracketed by "*?>#" and "*?<#".
  if (msg == "*?>#") {
    inGroup_ = true;
    group_.clear();
    return;
  }
  // While a group is open, messages are only collected; none gets an answer until the closing
  // "*?<#".
  if (inGroup_) {
    if (msg == "*?<#") {
      inGroup_ = false;
      HandleGroup();
    } else {
      group_.push_back(msg);
    }
    return;
  }

  // `what` is the text between "*?" and '#': "*?NA#" gives "NA". Live reads are never echoes.
  if (msg.size() >= 4 && msg.compare(0, 2, "*?") == 0) {
    std::string what = msg.substr(2, msg.size() - 3);
    if (what == "A") return Answer(ActualRecord(), false);
    if (what == "a") return Answer(ActualStatusRecord(), false);
    if (what == "R") return Answer(ClockRecord(), false);
    if (what == "N") return Answer(CommsStatusRecord(), false);
    if (what == "NA") return Answer(CommsExtStatusRecord(), false);
    if (what == "MA") return Answer(BlockRecord(0), false);
    if (what == "MB") return Answer(BlockRecord(1), false);
    if (what == "X") {
      ++ClearFaultCount;
      FaultCount = 0;
      return;
    }
    if (what == "V") {
      ++ClearEventCount;
      EventCount = 0;
      return;
    }
    if (what == "-") {
      ++ThermalResets;
      return;
    }
    // A relay reset clears the simulated trip only when, after UpdateSimulatedProtection, no alarm
    // is timing (alarmSinceMs_ negative).
    if (what == "+") {
      ++RelayResets;
      UpdateSimulatedProtection();
      if (simTripped_ && alarmSinceMs_ < 0) simTripped_ = false;
      return;
    }
    if (what.size() == 1) {
      if (const RecordLayout* rec = RecordByLetter(what[0])) {
        std::string answer = Record(rec->Id);
        // The identity answer shows Revision in its two characters at index 13, space-padded ("7"
        // becomes "7 ").
        if (rec->Id == RecordId::Identity) answer.replace(13, 2, (Revision + "  ").substr(0, 2));
        // Only the first external module read after a write counts as its echo; any such read
        // clears the flag.
        bool echo = rec->Id == RecordId::ExtMod && extModEchoDue_;
        if (rec->Id == RecordId::ExtMod) extModEchoDue_ = false;
        return Answer(answer, echo);
      }
    }
    // Unknown reads get no answer.
    return;
  }
  if (msg == "*Hr#" || msg == "*Hw#" || msg == "*Hb#") return Answer(SpectrumRecord(msg[2]), false);
  if (msg == "*z#") return EndSimulation();
  if (msg.size() >= 3 && msg[1] == 'Z') {
    ApplySimulation(msg);
    return;
  }
  // Eighteen characters are "*R", five three-digit values and '#'. Seconds restart at 0, and the
  // new clock is echoed.
  if (msg.size() == 18 && msg[1] == 'R') {
    for (int i = 0; i < 5; ++i)
      Clock[static_cast<size_t>(i)] = static_cast<int>(NumberAt(msg, 3 + 3 * i, 3));
    Clock[5] = 0;
    return Answer(ClockRecord(), true);
  }
  // 133 characters are "*MA" or "*MB", 43 three-digit bytes and '#'. A refused half keeps its old
  // bytes and is echoed with one character garbled.
  if (msg.size() == 133 && msg[1] == 'M' && (msg[2] == 'A' || msg[2] == 'B')) {
    int half = msg[2] == 'A' ? 0 : 1;
    WriteReceived();
    if (half == Misbehave.RefusedBlockHalf) {
      ++Misbehave.RefusedCharAnswers;
      return Answer(BlockRecord(half), true);
    }
    // With KeepsRecords the old bytes stay; values above 255 wrap (300 gives 44).
    for (int i = 0; i < 43 && !Misbehave.KeepsRecords; ++i)
      CommsBlock[static_cast<size_t>(43 * half + i)] =
          static_cast<uint8_t>(NumberAt(msg, 4 + 3 * i, 3) & 0xFF);
    return Answer(BlockRecord(half), true);
  }
  if (msg.size() >= 3) {
    if (const RecordLayout* rec = RecordByLetter(msg[1])) {
      // A write of the wrong length is dropped with no answer.
      if (!ApplyWrite(*rec, msg)) return;
      WriteReceived();
      // The external module write carries its own read after it; that read is what is answered.
      if (rec->Id == RecordId::ExtMod) {
        extModEchoDue_ = true;
        return;
      }
      std::string answer = Record(rec->Id);
      if (rec->Id == RecordId::Identity) answer.replace(13, 2, (Revision + "  ").substr(0, 2));
      return Answer(answer, true);
    }
  }
}

bool RelayModel::ApplyWrite(const RecordLayout& rec, const std::string& msg) {
  // The write message alone: the external module's tail "#*?O#" is its "#" and a separate read.
  size_t length = static_cast<size_t>(rec.WriteLength) - (std::strlen(rec.WriteTail) - 1);
  // WritesTaken counts a write of the right length even when KeepsRecords leaves the record
  // unchanged.
  if (msg.size() != length) return false;
  ++WritesTaken[static_cast<size_t>(rec.Id)];
  if (Misbehave.KeepsRecords) return true;
  std::string& answer = Record(rec.Id);
  for (int k = 0; k < rec.FieldCount; ++k) {
    const FieldLayout& f = rec.Fields[k];
    // Fields the write does not carry, or carries at another width, keep their stored value.
    if (f.WritePos == 0 || f.SendWidth != f.AnswerWidth) continue;
    std::string value =
        msg.substr(static_cast<size_t>(f.WritePos - 1), static_cast<size_t>(f.SendWidth));
    // The one field that travels differently each way: written as 100 minus what the relay keeps.
    if (f.Send == Tx::HundredMinus)
      value = Num(100 - NumberAt(value, 1, f.SendWidth), f.AnswerWidth);
    answer.replace(static_cast<size_t>(f.AnswerPos - 1), static_cast<size_t>(f.AnswerWidth), value);
  }
  return true;
}

void RelayModel::HandleGroup() {
  // An empty group steps back to the previous fault record, never below 1. A RefusedFault matching
  // that record garbles this one answer only and is then cleared.
  if (group_.empty()) {
    if (faultPointer_ > 1) --faultPointer_;
    if (faultPointer_ < 1) faultPointer_ = 1;
    if (Misbehave.RefusedFault == faultPointer_) {
      Misbehave.RefusedFault = 0;
      ++Misbehave.RefusedCharAnswers;
    }
    return Answer(FaultRecord(faultPointer_), false);
  }
  const std::string& m = group_.front();
  // "*?F#" alone starts at the newest fault, or at 1 when none is held.
  if (group_.size() == 1 && m == "*?F#") {
    faultPointer_ = FaultCount > 0 ? FaultCount : 1;
    return Answer(FaultRecord(faultPointer_), false);
  }
  // "*?E" with five digits asks for that event; any other group gets no answer.
  if (group_.size() == 1 && m.size() == 9 && m.compare(0, 3, "*?E") == 0 && DigitsAt(m, 4, 8))
    return Answer(EventRecord(static_cast<int>(NumberAt(m, 4, 5))), false);
}

void RelayModel::WriteReceived() {
  ++writesReceived_;
  // DisturbedFromWrite counts writes from 1, and the disturbance starts at exactly that write (0
  // or less: never). Handle calls this before the write is answered, so CutOnReceipt leaves this
  // write unanswered, while CutAfterAnswer still lets its answer go out.
  if (Misbehave.DisturbedFromWrite <= 0 || writesReceived_ != Misbehave.DisturbedFromWrite) return;
  using D = Misbehaviour::Disturbance;
  switch (Misbehave.After) {
    case D::Garbled:
      garbling_ = true;
      break;
    case D::Silent:
      Misbehave.Silent = true;
      break;
    case D::CutOnReceipt:
      Misbehave.Silent = true;
      LineCut = true;
      break;
    case D::CutAfterAnswer:
      cutAfterAnswer_ = true;
      break;
  }
}

void RelayModel::Answer(std::string answer, bool isEcho) {
  if (Misbehave.Silent) return;
  // The answer still goes out whole; nothing after it does.
  if (cutAfterAnswer_) {
    cutAfterAnswer_ = false;
    Misbehave.Silent = true;
    LineCut = true;
  }
  // Two-letter answers ("*mA", "*nA") are garbled after their tag.
  bool twoLetters = answer.size() > 3 && (answer[1] == 'm' || answer[1] == 'n');
  // RefusedFrom counts answers from 1: with 3, the third answer and every later one is garbled.
  // RefusedCharAnswers, by contrast, is used up one answer at a time.
  const bool refusedFromHere =
      garbling_ || (Misbehave.RefusedFrom > 0 && AnswersSent + 1 >= Misbehave.RefusedFrom);
  if (Misbehave.RefusedCharAnswers > 0 || refusedFromHere) {
    if (!refusedFromHere) --Misbehave.RefusedCharAnswers;
    size_t pos = twoLetters ? 3 : 2;
    bool text = answer[1] == 'U' || answer[1] == 'J';
    // The size check keeps the closing '#' intact; answers with the letter U or J get '?' rather
    // than 'x'.
    if (answer.size() > pos + 1) answer[pos] = text ? '?' : 'x';
  } else if (isEcho && Misbehave.WrongEchoes > 0) {
    --Misbehave.WrongEchoes;
    // The last character of the first field the write carries.
    size_t pos = 2;
    if (twoLetters) {
      pos = 5;
    } else if (const RecordLayout* rec = RecordByLetter(answer[1])) {
      // For a field at 1-based positions 3..5 this gives index 3 + 3 - 2 = 4, its last character.
      pos = static_cast<size_t>(rec->Fields[0].AnswerPos + rec->Fields[0].AnswerWidth - 2);
    } else {
      pos = 4;
    }
    if (answer.size() > pos + 1) answer[pos] = Mutated(answer[pos]);
  }
  ++AnswersSent;
  if (OnAnswer) OnAnswer(answer);
}

// ---- Live and history records ----

std::string RelayModel::CommsStatusRecord() const {
  std::string s = "*N";
  // The first value cycles through 10..14 with tick_.
  s += Num(10 + tick_ % 5, 5) + Num(1, 3) + Num(1, 3) + Num(3, 3) + Num(0, 3);
  s += std::string(6, '0');
  s += Num(5, 3) + Num(2, 3) + Num(0, 3) + Num(59, 3);
  return s + "#";
}

std::string RelayModel::CommsExtStatusRecord() const {
  std::string s = "*nA";
  // Counters move with every answer; the listen mode (B6) turns on and off every few polls.
  for (int i = 0; i < 30; ++i) s += Num(i == 6 ? (tick_ / 16) % 2 : (i * 17 + tick_) % 256, 3);
  return s + "#";
}

std::string RelayModel::SpectrumRecord(char phase) const {
  // The phases differ by whole samples only, so all three carry the same harmonic levels.
  int offset = phase == 'r' ? 0 : phase == 'w' ? 7 : 13;
  std::string s = "*H";
  for (int k = 0; k < 20; ++k) {
    double v = 512;
    for (size_t h = 0; h < SpectrumWave.size(); ++h)
      v += SpectrumWave[h] * std::cos(static_cast<double>(h) * (k + offset) * 2 * M_PI / 20);
    s += Num(std::lround(v), 5);
  }
  return s + "#";
}

std::string RelayModel::FaultRecord(int number) const {
  // A number outside 1..FaultCount is still answered, but with its flags at 0.
  bool held = number >= 1 && number <= FaultCount;
  std::string s = "*F";
  s += Num(number, 3);
  s += Num(number % 2 ? 0 : 1, 3);  // actual or simulation
  s += Num(24, 3) + Num(1 + number % 12, 3) + Num(1 + number % 28, 3) + Num(number % 24, 3) +
       Num(number, 3);
  // The flag bit follows number % 8: fault 10 sets bit 2, which is 4.
  s += Num(held ? 1 << (number % 8) : 0, 3);
  s += Num(held && number % 3 == 0 ? 4 : 0, 3);
  s += Num(0, 3) + Num(0, 3);
  s += Num(100 + number, 5) + Num(30, 3) + Num(380, 5) + Num(12, 3);
  return s + "#";
}

std::string RelayModel::EventRecord(int number) const {
  bool held = number >= 1 && number <= EventCount;
  static constexpr int kTypes[] = {1, 2, 3, 4, 9, 10, 5, 131};
  std::string s = "*E";
  s += Num(number, 5);
  // The type comes from number % 8: event 5 gives 10.
  s += Num(held ? kTypes[number % 8] : 0, 3);
  s += Num(24, 3) + Num(1 + number % 12, 3) + Num(1 + number % 28, 3) + Num(number % 24, 3) +
       Num(number % 60, 3);
  s += Num(6, 3) + Num(0, 3) + Num(1, 3);              // alarm flags
  s += Num(1, 3) + Num(0, 3) + Num(0, 3) + Num(1, 3);  // trip flags
  s += Num(500 + number, 5) + Num(25, 3) + Num(390, 5);
  return s + "#";
}

void RelayModel::Tick(int seconds) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int n = 0; n < seconds; ++n) {
    auto& [year, month, day, hour, minute, second] = Clock;
    if (++second < 60) continue;
    second = 0;
    if (++minute < 60) continue;
    minute = 0;
    // Each hour that passes adds one to the hours counter in Statistics row 4, wrapping at 65536.
    const int hours = static_cast<int>(NumberAt(Field(RecordId::Statistics, 4), 1, 5));
    SetField(RecordId::Statistics, 4, Num((hours + 1) % 65536, 5));
    if (++hour < 24) continue;
    hour = 0;
    // Year 0 counts as a leap year, since year % 4 == 0 on the two-digit year. (month + 11) % 12
    // turns month 1 into index 0.
    const int days = month == 2 && year % 4 == 0 ? 29 : kDays[(month + 11) % 12];
    if (++day <= days) continue;
    day = 1;
    if (++month <= 12) continue;
    month = 1;
    year = (year + 1) % 100;
  }
}

std::string RelayModel::ClockRecord() const {
  std::string s = "*R";
  // Six three-digit values: year, month, day, hour, minute, second.
  for (int v : Clock) s += Num(v, 3);
  return s + "#";
}

std::string RelayModel::BlockRecord(int half) const {
  std::string s = half == 0 ? "*mA" : "*mB";
  // Half 0 gives bytes 0..42 and half 1 gives bytes 43..85.
  for (int i = 0; i < 43; ++i) s += Num(CommsBlock[static_cast<size_t>(43 * half + i)], 3);
  return s + "#";
}
