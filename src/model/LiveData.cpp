/*
 * Turns the relay's digit answers into records: actual values, actual status bytes, fieldbus
 * status and extended fieldbus status. Each decoder first checks the answer's shape through wire
 * and returns nothing when the check fails. It then walks constant tables that tie a record
 * member, by member pointer, to a position (counted from 1) and a width in the answer. Value and
 * wire::Mid read one field, and TakeNumbers and TakeTexts write a whole table into the record.
 */
#include "model/LiveData.h"

#include <iterator>

#include "wire/AnswerShapes.h"
#include "wire/Numeric.h"

namespace model {

namespace {

using wire::ParserId;

// The width in which a number is kept: wider numbers are cut to it.
enum class Kept : uint8_t { Byte, Word, Whole };

// Reads the digits through wire::NumberAt and keeps only the low bits that Kept allows. For
// example, "300" kept as a Byte gives 300 & 0xFF = 44, and kept as a Word gives 300. The last
// return covers a Kept value outside the three.
long long Number(const std::string& a, int pos, int width, Kept kept) {
  const long long v = wire::NumberAt(a, pos, width);
  switch (kept) {
    case Kept::Byte:
      return v & 0xFF;
    case Kept::Word:
      return v & 0xFFFF;
    case Kept::Whole:
      return v;
  }
  return v;
}

// A number of a record: the digits at Pos (from 1), Width long, kept as Keep; or a group of Bits
// bits of it from bit Shift; or, with LowPos, the word of two bytes, Pos the high one.
template <class Record>
struct NumberField {
  int Record::*Field;
  int Pos;
  int Width;
  Kept Keep;
  // A Bits of zero takes the whole number, and a LowPos of zero means there is no low byte.
  int Shift = 0, Bits = 0;
  int LowPos = 0;
};

template <class R>
constexpr NumberField<R> Byte(int R::*field, int pos) {
  return {field, pos, 3, Kept::Byte};
}
template <class R>
constexpr NumberField<R> Word(int R::*field, int pos, int width) {
  return {field, pos, width, Kept::Word};
}
template <class R>
constexpr NumberField<R> Whole(int R::*field, int pos, int width) {
  return {field, pos, width, Kept::Whole};
}
template <class R>
constexpr NumberField<R> BitsOf(int R::*field, int pos, int shift, int bits) {
  return {field, pos, 3, Kept::Byte, shift, bits};
}
template <class R>
constexpr NumberField<R> Pair(int R::*field, int highPos, int lowPos) {
  return {field, highPos, 3, Kept::Byte, 0, 0, lowPos};
}

// A Pair ignores Width, Keep and the bit group: high "001" and low "044" give 256 + 44 = 300.
// Otherwise the mask keeps Bits bits after the shift. Byte 165 with shift 4 and 4 bits gives 10,
// and with shift 0 gives 5.
template <class R>
int Value(const NumberField<R>& f, const std::string& a) {
  if (f.LowPos)
    return static_cast<int>(
        (256 * Number(a, f.Pos, 3, Kept::Byte) + Number(a, f.LowPos, 3, Kept::Byte)) & 0xFFFF);
  long long v = Number(a, f.Pos, f.Width, f.Keep);
  if (f.Bits) v = (v >> f.Shift) & ((1 << f.Bits) - 1);
  return static_cast<int>(v);
}

template <class R, size_t N>
void TakeNumbers(R& r, const NumberField<R> (&fields)[N], const std::string& a) {
  for (const NumberField<R>& f : fields) r.*(f.Field) = Value(f, a);
}

template <class Record>
struct TextField {
  std::string Record::*Field;
  int Pos;
  int Width;
};

template <class R, size_t N>
void TakeTexts(R& r, const TextField<R> (&fields)[N], const std::string& a) {
  for (const TextField<R>& f : fields) r.*(f.Field) = wire::Mid(a, f.Pos, f.Width);
}

// ---- Actual values ----
using V = LiveValues;
// clang-format off
constexpr NumberField<V> kValueNumbers[] = {
    Byte(&V::ThermalCapacity, 3),      Byte(&V::ThermalCurve, 6),        Word(&V::Imax, 9, 5),
    Whole(&V::IRed, 14, 5),            Whole(&V::IWhite, 19, 5),         Whole(&V::IBlue, 24, 5),
    Whole(&V::Unbalance, 29, 3),       Byte(&V::VoltageCode, 32),        Word(&V::Vmax, 35, 5),
    Whole(&V::VRed, 40, 5),            Whole(&V::VWhite, 45, 5),         Whole(&V::VBlue, 50, 5),
    Whole(&V::VoltSymmetry, 55, 3),    Byte(&V::PowerFactor, 58),        Whole(&V::Frequency, 61, 3),
    Whole(&V::EarthLeakage, 64, 5),    Whole(&V::InsulationCount, 69, 5), Whole(&V::RunHours, 74, 5),
    Word(&V::ModelCode, 79, 3),        Byte(&V::MLC, 82),
    Whole(&V::Temperature1, 85, 3),    Whole(&V::Temperature2, 88, 3),
    Whole(&V::Temperature3, 91, 3),    Whole(&V::Temperature4, 94, 3),
    Byte(&V::ProductId, 97),
};
// The number fields above sit end to end, each position plus width giving the next (3 + 3 = 6, 9 +
// 5 = 14). They end at 97 + 3 = 100, where the two-character revision starts.
constexpr TextField<V> kValueTexts[] = {{&V::Revision, 100, 2}};
// clang-format on

// ---- Actual status: nineteen bytes in record order, three digits each ----
using S = LiveStatus;
// clang-format off
constexpr uint8_t S::*kStatusBytes[] = {
    &S::ActAlarmF_A,    &S::ActAlarmF_B,    &S::ActAlarmF_C,    &S::ActTripF_A,
    &S::ActTripF_B,     &S::ActTripF_C,     &S::ActTripF_D,     &S::ActFuncStatF_A,
    &S::ActFuncStatF_B, &S::ActFuncStatF_C, &S::ActFuncStatF_D, &S::ActFuncStatF_E,
    &S::ActFuncStatF_F, &S::ActFuncStatF_G, &S::ActFuncStatF_H, &S::ActFuncStatF_I,
    &S::ActFuncStatF_J, &S::ActCounterACount, &S::ActCounterBCount,
};
// clang-format on
static_assert(wire::FirstFieldPos(ParserId::ActualStatusData) + 3 * std::size(kStatusBytes) ==
              static_cast<size_t>(wire::LastFieldPos(ParserId::ActualStatusData)) + 1);

// ---- Fieldbus status "*N" ----
using N = CommsStatus;
// clang-format off
constexpr TextField<N> kStatusTexts[] = {
    {&N::CyclicTime, 3, 5}, {&N::CycTimePosDev, 8, 3}, {&N::CycTimeNegDev, 11, 3},
};
// Several entries read the same digits under different layouts. Position 14 is CanState, the
// four-bit BaudCode and ModuleRevision, and the high byte of Messages. Positions 3 to 12 are also
// read as text above. Every reading is filled in, and nothing here chooses among them.
constexpr NumberField<N> kStatusNumbers[] = {
    Byte(&N::CommsRevision, 35),
    Byte(&N::CanState, 14),
    BitsOf(&N::BaudCode, 14, 0, 4),        BitsOf(&N::ModuleRevision, 14, 4, 4),
    BitsOf(&N::DpState, 17, 4, 2),         BitsOf(&N::WatchdogState, 17, 6, 2),
    Byte(&N::StackRevision, 32),
    Word(&N::CycleTenths, 3, 5),           Word(&N::LongestCycleTenths, 8, 3),
    BitsOf(&N::ListenMode, 11, 0, 1),      Pair(&N::Messages, 14, 17),
    Word(&N::RevisionNumber, 26, 3),       Byte(&N::RevisionLetter, 29),
    Pair(&N::CrcErrors, 32, 35),
};
// clang-format on

// ---- Extended fieldbus status "nA": bytes B0 to B29 ----
constexpr int PosB(int i) { return wire::FirstFieldPos(ParserId::CommsExtStatData) + 3 * i; }
// PosB steps three digits per byte, and this check fails the build unless the answer's field span
// holds exactly the thirty bytes B0 to B29.
static_assert(PosB(30) == wire::LastFieldPos(ParserId::CommsExtStatData) + 1);

using X = CommsExtStatus;
template <class R>
constexpr NumberField<R> ByteB(int R::*field, int i) {
  return Byte(field, PosB(i));
}
template <class R>
constexpr NumberField<R> WordB(int R::*field, int i) {
  return Pair(field, PosB(i), PosB(i + 1));
}
template <class R>
constexpr NumberField<R> BitsB(int R::*field, int i, int shift, int bits) {
  return BitsOf(field, PosB(i), shift, bits);
}
// Reads two consecutive bytes, B First and First + 1, into a BlockRevision: Software from B0 and
// B1, DpStack from B2 and B3, Stack from B8 and B9.
struct RevisionField {
  BlockRevision X::*Field;
  int First;  // B index of its first byte
};
// clang-format off
constexpr RevisionField kExtRevisions[] = {
    {&X::Software, 0}, {&X::DpStack, 2}, {&X::Stack, 8},
};
constexpr int kMacFirst = 2;  // B2 to B7
// Each protocol reads the same B bytes in its own layout, so B4 is the high byte of both
// DpCyclicTime and RtuLongestCycle. All readings are filled in, and they also overlap the MAC and
// revision bytes.
constexpr NumberField<X> kExtNumbers[] = {
    // Profibus-DP
    WordB(&X::DpCyclicTime, 4),    ByteB(&X::DpPosDev, 6),            ByteB(&X::DpNegDev, 7),
    BitsB(&X::DpBaudCode, 8, 0, 4), BitsB(&X::DpModuleRevision, 8, 4, 4),
    BitsB(&X::DpState, 9, 4, 2),   BitsB(&X::DpWatchdogState, 9, 6, 2),
    // Modbus-RTU
    WordB(&X::RtuCycleTime, 2),    WordB(&X::RtuLongestCycle, 4),     ByteB(&X::RtuListenMode, 6),
    WordB(&X::RtuMessages, 7),     WordB(&X::RtuCrcErrors, 9),
    // PROFINET
    WordB(&X::PnCycleTime, 10),    ByteB(&X::PnPosDev, 12),           ByteB(&X::PnNegDev, 13),
    ByteB(&X::PnState, 14),
    // Modbus/TCP
    WordB(&X::TcpCycleTime, 8),    WordB(&X::TcpLongestCycle, 10),    WordB(&X::TcpMessages, 12),
    // EtherNet/IP
    ByteB(&X::EipState, 10),
};
// clang-format on

int ByteAtB(const std::string& a, int i) {
  return static_cast<int>(Number(a, PosB(i), 3, Kept::Byte));
}

}  // namespace

bool LiveValues::ExtendedRevision() const { return wire::IsExtendedRevision(RevisionName()); }

bool LiveValuesAnswer(const std::string& a) {
  constexpr ParserId p = ParserId::ActualData;
  // The revision's second character, the last before "#", is not checked.
  return a.size() == static_cast<size_t>(wire::AnswerLength(p)) &&
         wire::DigitsAt(a, wire::FirstFieldPos(p), wire::LastFieldPos(p) - 1);
}

std::optional<LiveValues> DecodeLiveValues(const std::string& a) {
  if (!LiveValuesAnswer(a)) return std::nullopt;
  LiveValues v;
  TakeNumbers(v, kValueNumbers, a);
  TakeTexts(v, kValueTexts, a);
  return v;
}

// A straight line in the count, held at zero. Count 100 gives 199.48 - 40.92 = 158.56, and any
// count from 488 up gives 0.
double InsulationKOhm(long long count) {
  long double r = 199.48L - 0.4092L * static_cast<long double>(count);
  if (r < 0) r = 0;
  return static_cast<double>(r);
}

bool LiveStatusAnswer(const std::string& a) {
  return wire::DigitAnswer(ParserId::ActualStatusData, a);
}

std::optional<LiveStatus> DecodeLiveStatus(const std::string& a) {
  if (!LiveStatusAnswer(a)) return std::nullopt;
  LiveStatus s;
  // Reads the table's bytes in order, three digits each, starting at the first field position. The
  // static assert on kStatusBytes makes the last byte end exactly at the span's end.
  int pos = wire::FirstFieldPos(ParserId::ActualStatusData);
  for (uint8_t S::*byte : kStatusBytes) {
    s.*byte = static_cast<uint8_t>(Number(a, pos, 3, Kept::Byte));
    pos += 3;
  }
  // Must follow the loop, which is what fills ActFuncStatF_D. Its top two bits give the selector,
  // so 200 (0xC8) gives 3.
  s.ActLocSelector = static_cast<uint8_t>((s.ActFuncStatF_D & 0xC0) >> 6);
  return s;
}

std::optional<CommsStatus> DecodeCommsStatus(const std::string& a) {
  if (!wire::DigitAnswer(ParserId::CommsStatData, a)) return std::nullopt;
  CommsStatus s;
  TakeTexts(s, kStatusTexts, a);
  TakeNumbers(s, kStatusNumbers, a);
  return s;
}

std::optional<CommsExtStatus> DecodeCommsExtStatus(const std::string& a) {
  if (!wire::DigitAnswer(ParserId::CommsExtStatData, a)) return std::nullopt;
  CommsExtStatus s;
  for (const RevisionField& r : kExtRevisions)
    s.*(r.Field) = {ByteAtB(a, r.First), ByteAtB(a, r.First + 1)};
  for (size_t k = 0; k < s.Mac.size(); ++k)
    s.Mac[k] = static_cast<uint8_t>(ByteAtB(a, kMacFirst + static_cast<int>(k)));
  TakeNumbers(s, kExtNumbers, a);
  return s;
}

}  // namespace model
