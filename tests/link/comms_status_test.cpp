// The fieldbus status displays from hand-made status records, for every protocol of both records.
#include <gtest/gtest.h>

#include <functional>

#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/StatisticsPage.h"
#include "support/CommsWorld.h"

namespace {

// "*N": positions 3..37 as fields of 5 and 3 digits.
std::string StatusN(int cyc, int pos, int neg, int b14, int b17, int b26, int b29, int b32,
                    int b35) {
  using wire::PadNum;
  // Positions count from 1 after *N. cyc fills 3 to 7, pos 8 to 10, neg 11 to 13, b14 14 to 16 and
  // b17 17 to 19, and six zeros fill 20 to 25. b26, b29, b32 and b35 then take the three digits
  // starting at their numbers, and # ends a 38-character record.
  return "*N" + PadNum(cyc, 5) + PadNum(pos, 3) + PadNum(neg, 3) + PadNum(b14, 3) + PadNum(b17, 3) +
         "000000" + PadNum(b26, 3) + PadNum(b29, 3) + PadNum(b32, 3) + PadNum(b35, 3) + "#";
}

// "*nA" with B0.. as given, the rest 0.
std::string StatusNA(std::initializer_list<int> fields) {
  // Thirty three-digit fields, B0 to B29, follow *nA: the given ones first in order, then zeros.
  // The closing # gives 3 + 90 + 1 = 94 characters.
  std::string s = "*nA";
  int n = 0;
  for (int b : fields) s += wire::PadNum(b, 3), ++n;
  for (; n < 30; ++n) s += "000";
  return s + "#";
}

// One display to check: an accessor for its edit box and the text expected there after the answer.
struct Shown {
  FieldOf<TEdit> memo;
  const char* text;
};

struct StatusCase {
  const char* name;
  bool extended;  // the nA record under cbExtCommsSelProt, else "*N" under cbCommsProtocol
  // Item index set on the protocol box before the exchange; it decides which displays the record
  // is decoded into.
  int protocol;
  std::string answer;
  std::vector<Shown> shown;
};

}  // namespace

// For Modbus on *N, cyc 1234 shows as 123.4 and pos 56 as 5.6. neg 1 means listen Enabled and 0
// Disabled. b14 and b17 form 1 × 256 + 2 = 258 messages. b26 and b29 form the error text, with 2
// as C and 25 as Z, while 26 falls back to digits, 1226. b35 is the CRC count.
TEST(CommsStatus, DisplayTextsForEveryProtocol) {
  // clang-format off
  const StatusCase cases[] = {
      {"CANbus", false, 3, StatusN(123, 4, 5, 3, 0, 0, 0, 0, 0x3B),
       {{&ControlAt<&TStatisticsPage::mbCyclicTime>, "00123"}, {&ControlAt<&TStatisticsPage::mbCycTimePosDev>, "004"}, {&ControlAt<&TStatisticsPage::mbCycTimeNegDev>, "005"},
        {&ControlAt<&TStatisticsPage::mbDummy0>, "Tx & Rx"}, {&ControlAt<&TStatisticsPage::mbCommsRev>, "3l"}, {&ControlAt<&TCommsModulePage::mbExtCyclicTime>, "00123"},
        {&ControlAt<&TCommsModulePage::mbExtDummy0>, "Tx & Rx"}, {&ControlAt<&TCommsModulePage::mbExtCommsRev>, "3l"}}},
      {"CANbus, unlisted state keeps the text", false, 3, StatusN(1, 0, 0, 4, 0, 0, 0, 0, 0x40),
       {{&ControlAt<&TStatisticsPage::mbDummy0>, "before"}, {&ControlAt<&TStatisticsPage::mbCommsRev>, "4a"}}},
      {"Profibus", false, 1, StatusN(10, 1, 2, 0xB5, 0x50, 0, 0, 0x21, 0x10),
       {{&ControlAt<&TStatisticsPage::mbProfiDPCyclicTime>, "00010"}, {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_0>, "187,5 kb "},
        {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_1>, "Rev B"}, {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_2>, "Configuration needed"},
        {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_3>, "Baud control"},
        {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_6>, "02.01"}, {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_7>, "01.00"}}},
      {"Profibus, codes without text", false, 1, StatusN(10, 1, 2, 0xA9, 0xF0, 0, 0, 0, 0),
       {{&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_0>, "before"}, {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_1>, "before"},
        {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_2>, "before"}, {&ControlAt<&TStatisticsPage::mbProfiDPCommsModStat_3>, "before"}}},
      {"Modbus", false, 2, StatusN(1234, 56, 1, 1, 2, 5, 2, 0, 7),
       {{&ControlAt<&TStatisticsPage::edModCycTmr>, "123.4"}, {&ControlAt<&TStatisticsPage::edHartBeatCntr>, "5.6"}, {&ControlAt<&TStatisticsPage::edListenMode>, "Enabled"},
        {&ControlAt<&TStatisticsPage::edMessCntr>, "258"}, {&ControlAt<&TStatisticsPage::edErrorCntr>, "05C"}, {&ControlAt<&TStatisticsPage::edCRCCntr>, "7"}}},
      {"Modbus revision letter beyond Z", false, 2, StatusN(0, 0, 0, 0, 0, 12, 26, 0, 0),
       {{&ControlAt<&TStatisticsPage::edErrorCntr>, "1226"}, {&ControlAt<&TStatisticsPage::edListenMode>, "Disabled"}}},
      {"Modbus revision letter Z", false, 2, StatusN(0, 0, 0, 0, 0, 12, 25, 0, 0), {{&ControlAt<&TStatisticsPage::edErrorCntr>, "12Z"}}},
      {"Profibus-DP, extended", true, 1, StatusNA({0x12, 3, 0x21, 10, 1, 2, 7, 8, 0xD0, 0x20}),
       {{&ControlAt<&TCommsModulePage::mbExtProfiDPCommsModStat_7>, "01C-03"}, {&ControlAt<&TCommsModulePage::mbExtProfiDPCommsModStat_6>, "02B-10"},
        {&ControlAt<&TCommsModulePage::mbExtProfiDPCyclicTime>, "258"}, {&ControlAt<&TCommsModulePage::mbExtProfiDPCycTimePosDev>, "7"},
        {&ControlAt<&TCommsModulePage::mbExtProfiDPCycTimeNegDev>, "8"}, {&ControlAt<&TCommsModulePage::mbExtProfiDPCommsModStat_0>, "12 Mbits "},
        {&ControlAt<&TCommsModulePage::mbExtProfiDPCommsModStat_1>, "Rev D"}, {&ControlAt<&TCommsModulePage::mbExtProfiDPCommsModStat_2>, "   Data exchange"},
        {&ControlAt<&TCommsModulePage::mbExtProfiDPCommsModStat_3>, "Baud search"}}},
      {"Modbus-RTU, extended", true, 2, StatusNA({0x1F, 99, 1, 0, 2, 1, 0, 255, 255, 0, 9}),
       {{&ControlAt<&TCommsModulePage::memExtCommsStatModbusRTU_SoftRev>, "01P-99"}, {&ControlAt<&TCommsModulePage::memExtCommsStatModbusRTU_CycleTime>, "256"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatModbusRTU_LongCycleTime>, "513"}, {&ControlAt<&TCommsModulePage::memExtCommsStatModbusRTU_ListenMode>, "Disabled"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatModbusRTU_MsgCntr>, "65535"}, {&ControlAt<&TCommsModulePage::memExtCommsStatModbusRTU_CRC_Cntr>, "9"}}},
      {"PROFINET", true, 4, StatusNA({0x30, 1, 0, 0x1b, 0xac, 0xff, 1, 2, 0x45, 6, 3, 232, 4, 5, 6}),
       {{&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_CommsRev>, "03A-01"}, {&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_MAC>, "00:1b:ac:ff:01:02"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_StackRev>, "04F-06"}, {&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_CycleTime>, "1000"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_CyclePosTimeDev>, "4"}, {&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_CycleNegTimeDev>, "5"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_State>, "6"}}},
      {"PROFINET state text", true, 4, StatusNA({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}),
       {{&ControlAt<&TCommsModulePage::memExtCommsStatPROFINET_State>, "Exception"}}},
      {"Modbus/TCP", true, 5, StatusNA({0x21, 0, 10, 11, 12, 13, 14, 15, 1, 0, 0, 2, 3, 4}),
       {{&ControlAt<&TCommsModulePage::memExtCommsStatModbusTCP_SoftRev>, "02B-00"}, {&ControlAt<&TCommsModulePage::memExtCommsStatModbusTCP_MAC>, "0a:0b:0c:0d:0e:0f"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatModbusTCP_CycleTime>, "256"}, {&ControlAt<&TCommsModulePage::memExtCommsStatModbusTCP_LongCycleTime>, "2"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatModbusTCP_MsgCntr>, "772"}}},
      {"EtherNet/IP", true, 6, StatusNA({0, 0, 1, 2, 3, 4, 5, 6, 0, 0, 6}),
       {{&ControlAt<&TCommsModulePage::memExtCommsStatsEtherNetIP_SoftRev>, "00A-00"}, {&ControlAt<&TCommsModulePage::memExtCommsStatsEtherNetIP_MAC>, "01:02:03:04:05:06"},
        {&ControlAt<&TCommsModulePage::memExtCommsStatsEtherNetIP_StackRev>, "00A-00"}, {&ControlAt<&TCommsModulePage::memExtCommsStatsEtherNetIP_State>, "Connection running"}}},
      {"EtherNet/IP unlisted state", true, 6, StatusNA({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40}),
       {{&ControlAt<&TCommsModulePage::memExtCommsStatsEtherNetIP_State>, "40"}}},
  };
  // clang-format on
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new connected world, so one protocol's texts cannot carry into the
    // next case.
    CommsWorld w("Rev 4e", false);
    w.Connect();
    TForm1& f = w.f1();
    // Each checked box is primed with "before". A box the record does not write keeps that text,
    // which is what the unlisted-state and no-text cases expect.
    for (const Shown& s : c.shown) s.memo(f).SetText("before");
    // In the extended record, two fields make one number as high × 256 + low: B2,B3 = 1,0 gives
    // 256 and B7,B8 = 255,255 gives 65535 for Modbus-RTU. A revision byte splits by nibble, the
    // low one read as a letter from A, so 0x1F with 99 shows 01P-99 and 0x30 with 1 shows 03A-01.
    if (c.extended) {
      f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(c.protocol);
      // Exchange gives 1 when the answer is accepted. It is asserted, so a refusal stops the case
      // before the displays are compared.
      ASSERT_EQ(w.drive.Exchange(wire::ReqUploadCommsExtStat, c.answer), 1);
    } else {
      f.StatisticsPage().cbCommsProtocol.SetItemIndex(c.protocol);
      ASSERT_EQ(w.drive.Exchange(wire::ReqUploadCommsStat, c.answer), 1);
    }
    for (const Shown& s : c.shown) EXPECT_EQ(s.memo(f).Text(), s.text);
  }
}

// A refused record and protocols with no displays both leave the boxes as they were.
TEST(CommsStatus, RefusedAnswersAndProtocolsWithoutFieldsChangeNothing) {
  CommsWorld w("Rev 4e", false);
  w.Connect();
  TForm1& f = w.f1();
  f.StatisticsPage().cbCommsProtocol.SetItemIndex(2);
  f.StatisticsPage().edModCycTmr.SetText("before");
  std::string bad = StatusN(1, 0, 0, 0, 0, 0, 0, 0, 0);
  // Index 5 falls inside the five-digit cycle time field, so the record is refused and the Modbus
  // box keeps "before".
  bad[5] = 'x';
  EXPECT_EQ(w.drive.Exchange(wire::ReqUploadCommsStat, bad), 0);
  EXPECT_EQ(f.StatisticsPage().edModCycTmr.Text(), "before");
  // Protocol 0 takes the same record as accepted, yet writes none of the Modbus boxes.
  f.StatisticsPage().cbCommsProtocol.SetItemIndex(0);
  EXPECT_EQ(w.drive.Exchange(wire::ReqUploadCommsStat, StatusN(1, 0, 0, 0, 0, 0, 0, 0, 0)), 1);
  EXPECT_EQ(f.StatisticsPage().edModCycTmr.Text(), "before");
  // Extended protocol 3, which no display case uses, accepts a record but leaves the Modbus-RTU
  // box (protocol 2) untouched.
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(3);
  f.CommsModulePage().memExtCommsStatModbusRTU_CycleTime.SetText("before");
  EXPECT_EQ(w.drive.Exchange(wire::ReqUploadCommsExtStat, StatusNA({1, 2, 3})), 1);
  EXPECT_EQ(f.CommsModulePage().memExtCommsStatModbusRTU_CycleTime.Text(), "before");
}
