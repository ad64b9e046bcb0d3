// The live records decoded from answers written out by hand, field by field: every field from its
// own positions, numbers cut to the width the relay keeps them in, and answers that are refused
// (wrong length, a non-digit where a number stands) giving nothing.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "model/LiveData.h"
#include "model/RelayState.h"

using namespace model;

namespace {

// One row of a field table: a name to print on failure, a pointer to an int member of Record, and
// the value that member must hold after decoding.
template <class Record>
struct Expect {
  const char* name;
  int Record::*field;
  int value;
};

// Reads each row's member through its pointer and compares it with the expected value, tagging any
// failure with the row's name so a miss in a long table says which field it was; Rows may be an
// array or a vector of Expect<Record>.
template <class Record, class Rows>
void ExpectFields(const Record& r, const Rows& rows) {
  for (const Expect<Record>& e : rows) EXPECT_EQ(r.*(e.field), e.value) << e.name;
}

// A copy of `answer` with the character at `pos` (from 1) replaced.
std::string With(std::string answer, int pos, char c) {
  // Positions count from 1, so position 3 is the first character after the two leading header
  // characters; pos must lie between 1 and answer.size().
  answer[static_cast<size_t>(pos - 1)] = c;
  // The answer arrives by value, so each call edits its own copy and the shared answer constants
  // stay unchanged.
  return answer;
}

// clang-format off
const std::string kActual =
    "*A"
    "045" "010" "00150" "00080" "00081" "00082" "003" "002" "00231" "00230" "00232" "00229"
    "004" "085" "050" "00040" "00300" "12345" "001" "090" "055" "056" "057" "058" "004" "3b"
    "#";
// Every field past the width it is kept in.
const std::string kActualWide =
    "*A"
    "300" "266" "70000" "99999" "65536" "00000" "999" "258" "65537" "70000" "00000" "00000"
    "000" "256" "999" "99999" "99999" "99999" "999" "511" "999" "250" "000" "030" "260" "4e"
    "#";
// clang-format on

}  // namespace

// kActual is 102 characters: '*A', 25 numeric fields of three or five digits, the two revision
// characters at positions 100 and 101, and '#'. Each expected value is the field's digits read as
// a number, so a field read from shifted positions shows up here as a wrong value.
TEST(LiveValuesRecord, EveryFieldFromItsPositions) {
  const auto v = DecodeLiveValues(kActual);
  ASSERT_TRUE(v);
  using V = LiveValues;
  // clang-format off
  const Expect<V> rows[] = {
      {"thermal capacity", &V::ThermalCapacity, 45}, {"curve", &V::ThermalCurve, 10},
      {"Imax", &V::Imax, 150}, {"I red", &V::IRed, 80}, {"I white", &V::IWhite, 81},
      {"I blue", &V::IBlue, 82}, {"unbalance", &V::Unbalance, 3}, {"voltage code", &V::VoltageCode, 2},
      {"Vmax", &V::Vmax, 231}, {"V red", &V::VRed, 230}, {"V white", &V::VWhite, 232},
      {"V blue", &V::VBlue, 229}, {"symmetry", &V::VoltSymmetry, 4}, {"power factor", &V::PowerFactor, 85},
      {"frequency", &V::Frequency, 50}, {"earth leakage", &V::EarthLeakage, 40},
      {"insulation", &V::InsulationCount, 300}, {"run hours", &V::RunHours, 12345},
      {"model", &V::ModelCode, 1}, {"MLC", &V::MLC, 90}, {"T1", &V::Temperature1, 55},
      {"T2", &V::Temperature2, 56}, {"T3", &V::Temperature3, 57}, {"T4", &V::Temperature4, 58},
      {"product", &V::ProductId, 4},
  };
  // clang-format on
  ExpectFields(*v, rows);
  EXPECT_EQ(v->Revision, "3b");
}

TEST(LiveValuesRecord, NumbersAreCutToTheirKeptWidth) {
  const auto v = DecodeLiveValues(kActualWide);
  ASSERT_TRUE(v);
  using V = LiveValues;
  // clang-format off
  const Expect<V> rows[] = {
      {"thermal capacity (8 bits)", &V::ThermalCapacity, 44}, {"curve (8 bits)", &V::ThermalCurve, 10},
      {"Imax (16 bits)", &V::Imax, 4464}, {"I red (whole)", &V::IRed, 99999},
      {"I white (whole)", &V::IWhite, 65536}, {"unbalance (whole)", &V::Unbalance, 999},
      {"voltage code (8 bits)", &V::VoltageCode, 2}, {"Vmax (16 bits)", &V::Vmax, 1},
      {"V red (whole)", &V::VRed, 70000}, {"power factor (8 bits)", &V::PowerFactor, 0},
      {"insulation (whole)", &V::InsulationCount, 99999}, {"model (16 bits)", &V::ModelCode, 999},
      {"MLC (8 bits)", &V::MLC, 255}, {"T1 (whole)", &V::Temperature1, 999},
      {"T2", &V::Temperature2, 250}, {"product (8 bits)", &V::ProductId, 4},
  };
  // clang-format on
  ExpectFields(*v, rows);
  EXPECT_EQ(v->Revision, "4e");
}

TEST(LiveValuesRecord, RefusedAnswersGiveNothing) {
  // The second revision character may be anything; every other field character must be a digit.
  for (char c : {'x', ' ', '#', '\0'}) EXPECT_TRUE(DecodeLiveValues(With(kActual, 101, c)));
  // A non-digit second revision character is kept as written, so the revision reads "3?" and the
  // answer is not refused.
  EXPECT_EQ(DecodeLiveValues(With(kActual, 101, '?'))->Revision, "3?");
  // Position 3 is the first digit of thermal capacity, 50 the first of V blue, 99 the last of the
  // product code and 100 the first revision character. The cut and extended copies miss or add one
  // character against the fixed length, and the empty and bare '*A#' answers carry no fields.
  const std::string refused[] = {
      With(kActual, 3, 'x'),   With(kActual, 50, ' '), With(kActual, 99, '-'),
      With(kActual, 100, 'a'), kActual.substr(0, 101), kActual.substr(0, 3),
      kActual + "#",           std::string(),          "*A#",
  };
  for (const std::string& a : refused) {
    SCOPED_TRACE(a);
    EXPECT_FALSE(DecodeLiveValues(a));
    // Each answer here is expected to be refused both by the decoder and by LiveValuesAnswer.
    EXPECT_FALSE(LiveValuesAnswer(a));
  }
}

// What the relay state keeps of an accepted record: its values, and those worked out from them.
TEST(LiveValuesRecord, RelayStateDerivesItsValues) {
  RelayState m;
  m.ActCT_Ratio = 2;
  // The CT ratio is set before the record is taken because the true current is worked out from it
  // when the live values are taken.
  m.TakeLiveValues(*DecodeLiveValues(kActual));
  EXPECT_EQ(m.Live.IRed, 80);
  EXPECT_EQ(m.ActThermalCurve, 10);
  EXPECT_EQ(m.ActI_Load, 150);
  EXPECT_EQ(m.ActMaxVolt, 231);
  EXPECT_EQ(m.ActPowerFactor, 85);
  EXPECT_EQ(m.ActMLC, 90);
  EXPECT_EQ(m.ActRelayModalNum, 10);         // model code 1
  EXPECT_NEAR(m.ActIsolation, 76.72, 1e-9);  // 199.48 - 0.4092 * 300
  EXPECT_DOUBLE_EQ(m.ActTrueCurrent, 27.0);  // 150 * 2 * 10 * 90 / 10000
  // Taking a second record works every derived value out again from the new fields; none of the
  // earlier results are kept.
  m.TakeLiveValues(*DecodeLiveValues(kActualWide));
  EXPECT_EQ(m.ActRelayModalNum, 5);  // an unknown model code reads as the first model
  EXPECT_EQ(m.ActIsolation, 0);      // a count past 487 would be negative
  EXPECT_DOUBLE_EQ(InsulationKOhm(0), 199.48);
}

// The status answer is '*a', nineteen three-digit fields and '#', 60 characters in all. Each field
// is kept in one byte, so the last field's 300 reads as 300 - 256 = 44 in the expected list.
TEST(LiveStatusRecord, NineteenBytesInRecordOrder) {
  // clang-format off
  const std::string status =
      "*a" "001" "002" "004" "008" "016" "032" "064" "128" "255" "003" "194" "005" "006" "007" "009"
      "010" "011" "012" "300" "#";
  // clang-format on
  const auto s = DecodeLiveStatus(status);
  ASSERT_TRUE(s);
  const uint8_t bytes[] = {
      s->ActAlarmF_A,    s->ActAlarmF_B,      s->ActAlarmF_C,     s->ActTripF_A,
      s->ActTripF_B,     s->ActTripF_C,       s->ActTripF_D,      s->ActFuncStatF_A,
      s->ActFuncStatF_B, s->ActFuncStatF_C,   s->ActFuncStatF_D,  s->ActFuncStatF_E,
      s->ActFuncStatF_F, s->ActFuncStatF_G,   s->ActFuncStatF_H,  s->ActFuncStatF_I,
      s->ActFuncStatF_J, s->ActCounterACount, s->ActCounterBCount};
  const uint8_t expected[] = {1, 2, 4, 8, 16, 32, 64, 128, 255, 3, 194, 5, 6, 7, 9, 10, 11, 12, 44};
  for (size_t i = 0; i < std::size(bytes); ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
  EXPECT_EQ(s->ActLocSelector, 3);

  // The location selector: bits 6 and 7 of function status D (positions 33 to 35).
  const struct {
    const char* d;
    int selector;
  } selectors[] = {{"000", 0}, {"063", 0}, {"064", 1}, {"128", 2}, {"255", 3}, {"448", 3}};
  // The eleventh field, function status D, starts at string index 32. Only its top two bits count:
  // 063 gives 0, 064 gives 1, 128 gives 2 and 255 gives 3. 448 is first cut to a byte as 192, so
  // it also gives 3.
  for (const auto& c : selectors) {
    std::string a = status;
    a.replace(32, 3, c.d);
    EXPECT_EQ(DecodeLiveStatus(a)->ActLocSelector, c.selector) << c.d;
  }

  // Position 59 is the last digit of the second counter. Cutting the answer to 59 characters drops
  // the closing '#', and a trailing extra '0' breaks the fixed length.
  const std::string refused[] = {
      With(status, 3, 'x'), With(status, 59, ' '), status.substr(0, 59), status + "0", "*a#",
      std::string()};
  for (const std::string& a : refused) {
    SCOPED_TRACE(a);
    EXPECT_FALSE(DecodeLiveStatus(a));
    EXPECT_FALSE(LiveStatusAnswer(a));
  }
}

// Several fields join two bytes, high byte first. In the first case messages are 180 * 256 + 96 =
// 46176 and CRC errors 33 * 256 + 59 = 8507. In the second case messages are 1 * 256 + 80 = 336,
// CRC errors 256 * 256 + 255 leave 255, and the cycle's 99999 leaves 99999 - 65536 = 34463.
TEST(CommsStatusRecord, EveryProtocolsFieldsFromTheirPositions) {
  struct Case {
    std::string answer;
    std::string cyclic, posDev, negDev;
    std::vector<Expect<CommsStatus>> fields;
  };
  using N = CommsStatus;
  // clang-format off
  const Case cases[] = {
      {"*N" "00123" "004" "005" "180" "096" "000" "000" "005" "002" "033" "059" "#", "00123", "004", "005",
       {{"CANbus state", &N::CanState, 180}, {"comms revision", &N::CommsRevision, 59},
        {"baud", &N::BaudCode, 4}, {"module revision", &N::ModuleRevision, 11},
        {"DP state", &N::DpState, 2}, {"watchdog", &N::WatchdogState, 1},
        {"stack revision", &N::StackRevision, 33},
        {"cycle", &N::CycleTenths, 123}, {"longest cycle", &N::LongestCycleTenths, 4},
        {"listen", &N::ListenMode, 1}, {"messages", &N::Messages, 46176},
        {"revision number", &N::RevisionNumber, 5}, {"revision letter", &N::RevisionLetter, 2},
        {"CRC", &N::CrcErrors, 8507}}},
      // Values past a byte, and the word of two bytes kept in 16 bits.
      {"*N" "99999" "999" "998" "001" "080" "777" "888" "999" "300" "256" "255" "#", "99999", "999", "998",
       {{"CANbus state", &N::CanState, 1}, {"comms revision", &N::CommsRevision, 255},
        {"baud", &N::BaudCode, 1}, {"module revision", &N::ModuleRevision, 0},
        {"DP state", &N::DpState, 1}, {"watchdog", &N::WatchdogState, 1},
        {"stack revision", &N::StackRevision, 0},
        {"cycle", &N::CycleTenths, 34463}, {"longest cycle", &N::LongestCycleTenths, 999},
        {"listen", &N::ListenMode, 0}, {"messages", &N::Messages, 336},
        {"revision number", &N::RevisionNumber, 999}, {"revision letter", &N::RevisionLetter, 44},
        {"CRC", &N::CrcErrors, 255}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto s = DecodeCommsStatus(c.answer);
    ASSERT_TRUE(s);
    // The cyclic time and both deviations are kept as the digit strings written, leading zeros
    // included, not as numbers.
    EXPECT_EQ(s->CyclicTime, c.cyclic);
    EXPECT_EQ(s->CycTimePosDev, c.posDev);
    EXPECT_EQ(s->CycTimeNegDev, c.negDev);
    ExpectFields(*s, c.fields);
  }
  // The refused copies are built from the first case: position 3 is the cyclic time's first digit
  // and 37 the last digit before '#'.
  const std::string good = cases[0].answer;
  const std::string refused[] = {
      With(good, 3, 'x'), With(good, 37, '-'), good.substr(0, 37), good + "#", "*N#",
      std::string()};
  for (const std::string& a : refused) EXPECT_FALSE(DecodeCommsStatus(a)) << a;
}

// The extended answer is '*nA', thirty three-digit bytes B0 to B29 and '#'. The protocols read the
// same bytes in different ways, so one byte can feed several fields: B4 and B5 give both the DP
// cyclic time and the RTU longest cycle as 222 * 256 + 1.
TEST(CommsExtStatusRecord, EveryProtocolsFieldsFromTheirBytes) {
  // clang-format off
  const std::string answer =
      "*nA"
      "018" "003" "000" "048" "222" "001" "002" "171" "069" "096"   // B0 .. B9
      "003" "232" "004" "261" "006" "015" "016" "017" "018" "019"   // B10 .. B19
      "020" "021" "022" "023" "024" "025" "026" "027" "028" "999"   // B20 .. B29
      "#";
  // clang-format on
  const auto s = DecodeCommsExtStatus(answer);
  ASSERT_TRUE(s);
  // B0's 018 is 0x12, so the software revision is {0x12, 3} from B0 and B1. The MAC takes B2 to
  // B7, and the PROFINET cycle time of 1000 matches B10 and B11 as 3 * 256 + 232.
  EXPECT_EQ(s->Software, (BlockRevision{0x12, 3}));
  EXPECT_EQ(s->Mac, (MacAddress{0, 48, 222, 1, 2, 171}));
  EXPECT_EQ(s->DpStack, (BlockRevision{0, 48}));
  EXPECT_EQ(s->Stack, (BlockRevision{69, 96}));
  using X = CommsExtStatus;
  // clang-format off
  const Expect<X> rows[] = {
      {"DP cyclic time", &X::DpCyclicTime, 222 * 256 + 1}, {"DP +dev", &X::DpPosDev, 2},
      {"DP -dev", &X::DpNegDev, 171}, {"DP baud", &X::DpBaudCode, 5},
      {"DP module revision", &X::DpModuleRevision, 4}, {"DP state", &X::DpState, 2},
      {"DP watchdog", &X::DpWatchdogState, 1},
      {"RTU cycle", &X::RtuCycleTime, 48}, {"RTU longest", &X::RtuLongestCycle, 222 * 256 + 1},
      {"RTU listen", &X::RtuListenMode, 2}, {"RTU messages", &X::RtuMessages, 171 * 256 + 69},
      {"RTU CRC", &X::RtuCrcErrors, 96 * 256 + 3},
      {"PROFINET cycle", &X::PnCycleTime, 1000}, {"PROFINET +dev", &X::PnPosDev, 4},
      {"PROFINET -dev (8 bits)", &X::PnNegDev, 5}, {"PROFINET state", &X::PnState, 6},
      {"TCP cycle", &X::TcpCycleTime, 69 * 256 + 96}, {"TCP longest", &X::TcpLongestCycle, 1000},
      {"TCP messages", &X::TcpMessages, 4 * 256 + 5},
      {"EtherNet/IP state", &X::EipState, 3},
  };
  // clang-format on
  ExpectFields(*s, rows);

  // Position 4 is B0's first digit and 93 the last digit of B29, whose 999 is itself accepted.
  // Dropping or adding a character at the end is refused.
  const std::string refused[] = {
      With(answer, 4, 'x'), With(answer, 93, ' '), answer.substr(0, 93), answer + "#", "*nA#",
      std::string()};
  for (const std::string& a : refused) EXPECT_FALSE(DecodeCommsExtStatus(a)) << a;
}
