// The boxes a poll fills (the adjustable statistics counters, the relay's clock) take keys only in
// their page's edit mode, where the poll stops: outside it a key, a spin arrow or a paste leaves
// the relay's value and makes no work; in it, what is typed stays through the polls and is what
// the write sends.
#include <gtest/gtest.h>

#include <string>

#include "pages/ClockPage.h"
#include "pages/ControlOf.h"
#include "pages/StatisticsPage.h"
#include "support/ShellWorld.h"

namespace {

struct BoxCase {
  const char* name;
  TTabSheet TMainFrame::*tab;
  ControlOf box;
  HandlerOf enter;   // the page's two-step button
  const char* head;  // of the page's write message
};

using S = TStatisticsPage;
using C = TClockPage;
// clang-format off
const BoxCase kBoxes[] = {
    {"start-up counter", &TMainFrame::tsStatistics, Field<&S::ebStartUpCntr>, &Run<&S::bTxStatisticsClick>, "*T"},
    {"trip counter", &TMainFrame::tsStatistics, Field<&S::ebTripCntr>, &Run<&S::bTxStatisticsClick>, "*T"},
    {"motor running hours", &TMainFrame::tsStatistics, Field<&S::ebMotorRunHrCntr>, &Run<&S::bTxStatisticsClick>, "*T"},
    {"full load hours", &TMainFrame::tsStatistics, Field<&S::ebFL_RunHrCntr>, &Run<&S::bTxStatisticsClick>, "*T"},
    {"drive available hours", &TMainFrame::tsStatistics, Field<&S::ebRelayRunHrCntr>, &Run<&S::bTxStatisticsClick>, "*T"},
    {"apparent power", &TMainFrame::tsStatistics, Field<&S::ebPwrConsume>, &Run<&S::bTxStatisticsClick>, "*T"},
    {"real power", &TMainFrame::tsStatistics, Field<&S::ebRealPwrConsume>, &Run<&S::bTxStatisticsClick>, "*T"},
    {"year", &TMainFrame::tsRealTimeClock, Field<&C::seYear>, &Run<&C::TxRTC_Click>, "*R"},
    {"month", &TMainFrame::tsRealTimeClock, Field<&C::seMonth>, &Run<&C::TxRTC_Click>, "*R"},
    {"day", &TMainFrame::tsRealTimeClock, Field<&C::seDate>, &Run<&C::TxRTC_Click>, "*R"},
    {"hour", &TMainFrame::tsRealTimeClock, Field<&C::seHour>, &Run<&C::TxRTC_Click>, "*R"},
    {"minute", &TMainFrame::tsRealTimeClock, Field<&C::seMinute>, &Run<&C::TxRTC_Click>, "*R"},
};
// clang-format on

// Every way a user puts a value into the box: typing, a paste, a spin arrow.
void EveryKey(TCustomEdit& box) {
  box.UserType("4");
  box.UserPasteAt("3", 0, 0);
  if (auto* se = dynamic_cast<TSpinEdit*>(&box)) se->UserStep(se->Value() > se->MinValue() ? -1 : 1);
}

}  // namespace

TEST(EditModeBoxes, ABoxThePollFillsTakesKeysOnlyInTheEditMode) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    ShellWorld w;
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    TForm1& f = w.f1();
    w.hb.RunFor(1500);  // the polls fill the page before it is shown
    f.PageControl1.UserSelectTab(&(f.*c.tab));
    auto& box = static_cast<TCustomEdit&>(c.box(f));
    const std::string relays = box.Text();

    EveryKey(box);
    f.UserLeave();
    EXPECT_EQ(box.Text(), relays);
    EXPECT_FALSE(f.Relay.Unsent.Any());
    EXPECT_TRUE(box.ReadOnly);  // as the widget and a screen reader tell

    // The edit mode: the value typed stays through the polls, and the write sends it.
    c.enter(f);
    EveryKey(box);
    f.UserLeave();
    const std::string typed = box.Text();
    EXPECT_NE(typed, relays);
    w.hb.RunFor(3000);
    EXPECT_EQ(box.Text(), typed);
    const size_t from = w.line.written.size();
    c.enter(f);
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    std::string sent;
    for (size_t i = from; i < w.line.written.size(); ++i)
      if (w.line.written[i].starts_with(c.head)) sent = w.line.written[i];
    EXPECT_NE(sent, "");
    // Out of the edit mode again once written: no key is taken.
    EveryKey(box);
    EXPECT_EQ(box.Text(), typed);
  }
}
