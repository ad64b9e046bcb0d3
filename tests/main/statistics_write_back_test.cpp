// Statistics counters of five digits above 65535: shown as the relay holds them, and a write of the
// counters as read leaves the relay's record as it was.
#include <gtest/gtest.h>

#include "pages/StatisticsPage.h"
#include "support/ShellWorld.h"

using namespace wire;

TEST(StatisticsWriteBack, CountersAboveSixteenBitsGoBackAsTheRelayHoldsThem) {
  ShellWorld w;
  TForm1& f = w.f1();
  RelayModel& relay = w.model();
  // The seven adjustable counters (rows 1 to 4, 15 to 17) and the read-only hours (row 23).
  const std::pair<int, const char*> held[] = {{1, "70000"},  {2, "00007"},  {3, "65536"},
                                              {4, "12345"},  {15, "99999"}, {16, "00000"},
                                              {17, "65535"}, {23, "80000"}};
  for (auto [row, digits] : held) relay.SetField(RecordId::Statistics, row, digits);
  const std::string recordBefore = relay.Record(RecordId::Statistics);

  w.ConnectAndRead();
  w.hb.RunFor(1000);  // the statistics poll loads the page while it is not shown
  const std::pair<TEdit*, const char*> shown[] = {{&f.StatisticsPage().ebStartUpCntr, "70000"},
                                                  {&f.StatisticsPage().ebTripCntr, "7"},
                                                  {&f.StatisticsPage().ebMotorRunHrCntr, "65536"},
                                                  {&f.StatisticsPage().ebRelayRunHrCntr, "12345"},
                                                  {&f.StatisticsPage().ebPwrConsume, "99999"},
                                                  {&f.StatisticsPage().ebRealPwrConsume, "0"},
                                                  {&f.StatisticsPage().ebFL_RunHrCntr, "65535"},
                                                  {&f.StatisticsPage().mbRunHrCntr, "80000"}};
  for (auto [box, text] : shown) EXPECT_EQ(box->Text(), text) << box->Name();

  const size_t from = w.line.written.size();
  f.StatisticsPage().bTxStatisticsClick();
  f.StatisticsPage().bTxStatisticsClick();
  std::vector<std::string> writes;
  for (size_t i = from; i < w.line.written.size(); ++i)
    if (w.line.written[i].starts_with("*T")) writes.push_back(w.line.written[i]);
  EXPECT_EQ(writes, std::vector<std::string>{"*T70000000076553612345999990000065535#"});
  EXPECT_EQ(relay.Record(RecordId::Statistics), recordBefore);
  EXPECT_FALSE(f.Relay.StatsChangeFlag);
}

// A counter the relay holds above 65535 can be entered and left unchanged; a value typed there
// keeps the range.
TEST(StatisticsWriteBack, TheRelaysCounterPassesItsRangeCheckWhileUnchanged) {
  ShellWorld w;
  TForm1& f = w.f1();
  w.model().SetField(RecordId::Statistics, 1, "70000");
  w.model().SetField(RecordId::Statistics, 15, "99999");
  w.ConnectAndRead();
  w.hb.RunFor(1000);
  f.PageControl1.UserSelectTab(&f.tsStatistics);
  f.StatisticsPage().bTxStatisticsClick();  // the edit mode
  for (TEdit* box : {&f.StatisticsPage().ebStartUpCntr, &f.StatisticsPage().ebPwrConsume,
                     &f.StatisticsPage().ebTripCntr}) {
    SCOPED_TRACE(box->Name());
    box->UserClick();
    f.UserLeave();
    EXPECT_TRUE(w.hb.boxes.empty());
    EXPECT_EQ(f.ActiveControl(), nullptr);
  }
  EXPECT_EQ(f.StatisticsPage().ebStartUpCntr.Text(), "70000");

  f.StatisticsPage().ebStartUpCntr.UserType("70001");
  f.UserLeave();
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "Value is out of range !\rRange = 0 to 65535");
  EXPECT_EQ(f.ActiveControl(), &f.StatisticsPage().ebStartUpCntr);
  f.StatisticsPage().ebStartUpCntr.UserType("65535");
  f.UserLeave();
  EXPECT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(f.ActiveControl(), nullptr);
}
