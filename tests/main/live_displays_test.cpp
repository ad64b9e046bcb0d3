// A page that is no longer live says so: from a lost or closed link until the next connection's
// first live answer, every live display keeps its last value with the disabled look while its own
// Enabled state stays as the rest of the program set it, and the activity bar is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editors/SettingsEditors.h"
#include "main/LiveRecords.h"
#include "pages/ActualPage.h"
#include "pages/AnalyserPage.h"
#include "pages/ClockPage.h"
#include "pages/CommsModulePage.h"
#include "pages/LogicPage.h"
#include "pages/RecorderPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "pages/TestPage.h"
#include "platform/rtl/SysUtils.h"
#include "support/ShellWorld.h"
#include "wire/Numeric.h"

namespace {

void Walk(TControl& c, std::vector<TControl*>& out) {
  out.push_back(&c);
  for (TControl* child : c.Children()) Walk(*child, out);
}

// The displays (or, asked for, every control) whose look or value changes while a relay answers
// the polls.
struct ChangeLog : ControlObserver {
  bool everyControl;
  std::set<TControl*> changed;
  ControlObserver* next = TControl::Observer();
  explicit ChangeLog(bool every = false) : everyControl(every) { TControl::SetObserver(this); }
  ~ChangeLog() override { TControl::SetObserver(next); }
  void ControlChanged(TControl& c) override {
    if (everyControl || IsDisplay(c)) changed.insert(&c);
    if (next) next->ControlChanged(c);
  }
};

std::string TextOf(const TControl& c) {
  return c.Kind() == ControlKind::Edit ? static_cast<const TCustomEdit&>(c).Text() : c.Caption();
}

enum class Way { LinkLost, PortFailed, UserDisconnect, ProductCheck };

TEST(LiveDisplays, ShowNotCurrentFromALostOrClosedLinkUntilTheNextLiveAnswer) {
  struct Case {
    const char* name;
    Way way;
    const char* box;  // the message the drop shows, if any
  };
  // clang-format off
  const Case cases[] = {
      {"link lost", Way::LinkLost, kLinkLost},
      {"port failed", Way::PortFailed, "Communication port failed. Select and reconnect port"},
      {"user's disconnect", Way::UserDisconnect, nullptr},
      {"product check", Way::ProductCheck, "Product not supported."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An extended relay, so that the Communication Module page polls its status as well.
    ShellWorld w(true, "4e");
    TForm1& f = w.f1();
    f.Connect1Click();
    ASSERT_TRUE(w.f2().IsOpen());
    f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(1);  // the module's Profibus-DP statistics

    // Every page that shows live values, with every lamp lit and then dark again; each page is
    // shown once before, so that what its preparation writes once does not count.
    const std::initializer_list<TTabSheet*> pages = {&f.tsActual,   &f.tsTest,
                                                     &f.tsSpectrum, &f.tsRecorder,
                                                     &f.tsStarters, &f.tabsExtendedCommsSet};
    for (TTabSheet* page : pages) {
      f.PageControl1.UserSelectTab(page);
      w.hb.RunFor(600);
    }
    std::set<TControl*> live;
    {
      ChangeLog log;
      for (TTabSheet* page : pages) {
        f.PageControl1.UserSelectTab(page);
        w.model().Status.fill(0xFF);
        w.model().Actual.IRed += 7;
        w.hb.RunFor(1200);
        w.model().Status.fill(0);
        w.model().Actual.IRed -= 7;
        w.hb.RunFor(1200);
      }
      live = log.changed;
    }
    // The lamps of the Actual, Control Logic, Starter and Test pages, the Test page's gauge, the
    // recorder, the spectrum and the module's statistics: the look follows the records.
    for (TControl* d : std::initializer_list<TControl*>{
             &f.ActualPage().ledOC_tf, &f.LogicPage().iLedInp3, &f.StarterPage().iLedStarterOP_2,
             &f.TestPage().islFieldInput4, &f.TestPage().iagTCap, &f.RecorderPage().iPlot1,
             &f.AnalyserPage().iSpecDisp, &f.CommsModulePage().mbExtProfiDPCyclicTime,
             &f.ActualPage().mbIR_Level})
      EXPECT_TRUE(live.count(d)) << d->Name();

    // The spectrum's figures without a divisor: the spectrum page greys them itself.
    w.model().Status = {1};
    w.model().SpectrumWave.fill(0);
    f.PageControl1.UserSelectTab(&f.tsSpectrum);
    w.hb.RunFor(1200);
    ASSERT_FALSE(f.AnalyserPage().iAdTHD.Enabled());
    f.PageControl1.UserSelectTab(&f.tsActual);
    w.hb.RunFor(300);
    ASSERT_GT(f.ActivityWidth, 0);

    // An edit of the relay's clock begun: its lamp reads "Off Line" until the drop ends the edit.
    f.PageControl1.UserSelectTab(&f.tsStatistics);
    f.PageControl1.UserSelectTab(&f.tsRealTimeClock);
    f.ClockPage().TxRTC_Click();
    ASSERT_EQ(f.ClockPage().iLedClockStatus.Caption(), "Off Line");

    std::vector<TControl*> all;
    Walk(f, all);
    std::map<TControl*, bool> enabled;
    std::map<TControl*, std::string> shown;
    for (TControl* x : all) {
      EXPECT_FALSE(x->Stale()) << x->Name();
      enabled[x] = x->Enabled();
      shown[x] = TextOf(*x);
    }

    switch (c.way) {
      case Way::LinkLost:
        w.model().Misbehave.Silent = true;
        break;
      case Way::PortFailed:
        w.line.FailWrites = true;
        break;
      case Way::UserDisconnect:
        f.SButClosePort.UserClick();
        break;
      case Way::ProductCheck:
        w.model().ProductId = 5;
        break;
    }
    w.hb.RunFor(6000);
    ASSERT_FALSE(w.f2().IsOpen());
    std::vector<std::string> boxes;
    for (const RecordedBox& b : w.hb.boxes) boxes.push_back(b.text);
    EXPECT_EQ(boxes, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});

    EXPECT_EQ(f.ActivityWidth, 0);
    for (TControl* d : live) {
      EXPECT_TRUE(d->Stale()) << d->Name();
      EXPECT_FALSE(d->LooksEnabled()) << d->Name();
    }
    // The relay's clock on its page: spin edits, no displays by their kind, yet they show the
    // relay's reading.
    const std::set<TControl*> relayClock = {&f.ClockPage().seYear, &f.ClockPage().seMonth,
                                            &f.ClockPage().seDate, &f.ClockPage().seHour,
                                            &f.ClockPage().seMinute};
    for (TControl* x : relayClock) {
      EXPECT_TRUE(x->Stale()) << x->Name();
      EXPECT_FALSE(x->LooksEnabled()) << x->Name();
    }
    // The lamps that say the relay's clock and its adjustable statistics follow the relay: the
    // drop ends their edits, so they read "On Line", which with the link gone they are not.
    for (TiLedRectangle* lamp :
         {&f.ClockPage().iLedClockStatus, &f.StatisticsPage().iLedStatsStatus}) {
      EXPECT_EQ(lamp->Caption(), "On Line");
      EXPECT_TRUE(lamp->Active()) << lamp->Name();
      EXPECT_TRUE(lamp->Stale()) << lamp->Name();
      EXPECT_FALSE(lamp->LooksEnabled()) << lamp->Name();
    }
    for (TControl* x : all) {
      // Only displays and the relay's clock are marked; each display keeps its own Enabled
      // state and shows a value where it showed one (the answer that failed the product check
      // may have brought new ones).
      if (x->Stale()) {
        EXPECT_TRUE(IsDisplay(*x) || relayClock.count(x)) << x->Name();
      }
      if (!IsDisplay(*x)) continue;
      EXPECT_EQ(x->Enabled(), enabled[x]) << x->Name();
      if (!shown[x].empty()) {
        EXPECT_NE(TextOf(*x), "") << x->Name();
      }
      shown[x] = TextOf(*x);
    }
    // The commands beside the Test page's displays are no displays.
    for (TControl* command :
         std::initializer_list<TControl*>{&f.TestPage().bResetFieldInputs, &f.TestPage().bAT_Reset,
                                          &f.TestPage().bSimTestStart, &f.TestPage().bSimMode})
      EXPECT_FALSE(command->Stale()) << command->Name();
    // Nothing moves while the link is down.
    w.hb.RunFor(2000);
    for (TControl* x : all) {
      if (IsDisplay(*x)) {
        EXPECT_EQ(TextOf(*x), shown[x]) << x->Name();
      }
    }

    // Reconnecting: answers that are refused are no live answers, so the displays wait for the
    // first one that is taken.
    w.model().Misbehave = {};
    w.model().ProductId = 4;
    w.line.FailWrites = false;
    w.hb.boxes.clear();
    w.model().Misbehave.RefusedCharAnswers = 1000000;
    const int answered = w.model().AnswersSent;
    bool staleWhileRefused = true;
    w.hb.After(1000, [&] {
      EXPECT_GT(w.model().AnswersSent, answered);
      for (TControl* d : live) staleWhileRefused = staleWhileRefused && d->Stale();
      w.model().Misbehave.RefusedCharAnswers = 0;
    });
    f.Connect1Click();
    EXPECT_TRUE(staleWhileRefused);
    ASSERT_TRUE(w.f2().IsOpen());
    EXPECT_TRUE(w.hb.boxes.empty());
    for (TControl* x : all) {
      EXPECT_FALSE(x->Stale()) << x->Name();
      // The spectrum's figures stay greyed by their page until it finds a divisor again.
      if (IsDisplay(*x)) {
        EXPECT_EQ(x->Enabled(), enabled[x]) << x->Name();
      }
    }
    EXPECT_FALSE(f.AnalyserPage().iAdTHD.LooksEnabled());
    w.hb.RunFor(300);
    EXPECT_GT(f.ActivityWidth, 0);
  }
}

// A display, or a box, memo or grid that would be one were it read-only; a label shows a caption.
bool ShowsValue(const TControl& c) {
  const ControlKind k = c.Kind();
  return IsDisplay(c) || k == ControlKind::Edit || k == ControlKind::Memo ||
         k == ControlKind::StringGrid;
}

// Shows every page once, so that what its preparation writes once does not count, then each page
// again with `whileShown` running (the relay answering the polls meanwhile); gives the window's
// displays, or boxes that would be displays, that changed on that second round. The statistics
// editors are left out: they take the polled counters while their page is not shown.
std::vector<TControl*> ChangedWhilePolled(ShellWorld& w, const std::function<void()>& whileShown) {
  TForm1& f = w.f1();
  std::vector<TTabSheet*> pages;
  for (TControl* c : f.PageControl1.Children())
    if (auto* page = dynamic_cast<TTabSheet*>(c)) pages.push_back(page);
  for (TTabSheet* page : pages) {
    f.PageControl1.UserSelectTab(page);
    w.hb.RunFor(600);
  }
  ChangeLog log(/*every=*/true);
  for (TTabSheet* page : pages) {
    f.PageControl1.UserSelectTab(page);
    whileShown();
  }
  std::vector<TControl*> all;
  Walk(f, all);
  const std::set<TControl*> window(all.begin(), all.end());
  std::vector<TControl*> displays;
  for (TControl* c : log.changed)
    if (window.count(c) && ShowsValue(*c) && !editors::settings::FindEditor(f, *c))
      displays.push_back(c);
  return displays;
}

// Each lies within the window's live displays, so start-up made it read-only and a lost link
// marks it.
void ExpectDeclaredLive(TForm1& f, const std::vector<TControl*>& displays) {
  for (TControl* c : displays) {
    EXPECT_TRUE(IsLive(f, *c)) << c->Name() << " is not declared live";
    EXPECT_TRUE(IsDisplay(*c)) << c->Name() << " can be edited";
  }
}

// The PC's clock runs on the virtual clock while this stands, so the box that follows it while the
// link is up changes within the run as it does in use.
struct VirtualNow {
  explicit VirtualNow(ShellWorld& w) {
    const TDateTime start = Now();
    SetNowProvider([&w, start] { return start + double(w.hb.clock.NowUs()) / 86'400e6; });
  }
  ~VirtualNow() { SetNowProvider(nullptr); }
};

// Live answers with every status bit lit, then with every bit dark (or, asked for, the alarm
// flags A..C alone lit: an alarm standing without a trip), the values moving each way between.
void LitThenDark(ShellWorld& w, bool alarmsWhenDark = false) {
  for (int lit : {0xFF, 0}) {
    w.model().Status.fill(lit);
    if (!lit && alarmsWhenDark) std::fill_n(w.model().Status.begin(), 3, 0xFF);
    RelayModel::ActualFields& a = w.model().Actual;
    a.IRed += lit ? 30 : -30;
    a.VWhite += lit ? 20 : -20;
    a.ThermalCap += lit ? 50 : -50;
    a.EarthLeakage += lit ? 400 : -400;
    for (int& t : a.Temperature) t += lit ? 40 : -40;
    w.model().Tick(61);
    w.hb.RunFor(1200);
  }
}

// What is live is declared once: every display that a live answer, the clock poll or the page
// refresh while connected changes lies within the window's live displays, so start-up made it
// read-only and a lost link marks it.
TEST(LiveDisplays, EveryDisplayALiveAnswerChangesIsDeclaredLive) {
  // An extended relay, so that the Communication Module page polls its status as well.
  ShellWorld w(true, "4e");
  const VirtualNow now(w);
  TForm1& f = w.f1();
  f.Connect1Click();
  ASSERT_TRUE(w.f2().IsOpen());
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(1);
  const std::vector<TControl*> displays = ChangedWhilePolled(w, [&w] { LitThenDark(w); });
  ExpectDeclaredLive(f, displays);
  EXPECT_GT(displays.size(), 150u);
}

// And the other way round: every box, lamp and instrument within the live displays is written by
// some answer, so none stands in a live group with nothing filling it. A relay of each revision
// class and each protocol its comms record can name answers with every lamp lit and dark and every
// value moving; a display that changes in none of the runs is named.
TEST(LiveDisplays, EveryDisplayDeclaredLiveIsWrittenByAnAnswer) {
  struct Run {
    const char* revision;
    int protocol;
  };
  const Run runs[] = {{"3b", 1}, {"3b", 2}, {"3b", 3}, {"4e", 1}, {"4e", 2},
                      {"4e", 3}, {"4e", 4}, {"4e", 5}, {"4e", 6}};
  std::map<std::string, bool> written;  // each live display by name: changed in some run
  for (const Run& r : runs) {
    SCOPED_TRACE(std::string(r.revision) + " protocol " + std::to_string(r.protocol));
    ShellWorld w(true, r.revision);
    w.model().SetField(wire::RecordId::Comms, 2, wire::PadNum(r.protocol, 3));
    const VirtualNow now(w);
    TForm1& f = w.f1();
    // From the window as start-up left it: what the connection's first answers write counts.
    ChangeLog log(/*every=*/true);
    f.Connect1Click();
    ASSERT_TRUE(w.f2().IsOpen());
    std::vector<TTabSheet*> pages;
    for (TControl* c : f.PageControl1.Children())
      if (auto* page = dynamic_cast<TTabSheet*>(c)) pages.push_back(page);
    // Every value as the test sets it, so each status bit is lit and dark in turn; an alarm
    // standing without a trip starts the alarm-to-trip time.
    w.model().LiveMoving = false;
    for (TTabSheet* page : pages) {
      f.PageControl1.UserSelectTab(page);
      LitThenDark(w, /*alarmsWhenDark=*/true);
    }
    std::vector<TControl*> all;
    Walk(f, all);
    for (TControl* c : all)
      if (IsLive(f, *c) && IsDisplay(*c)) written[c->Name()] |= log.changed.count(c) > 0;
  }
  // The lamps that say whether an edit of the relay's clock or of its statistics is begun: the
  // user's edit writes them, not an answer; they are live so that a lost link greys them.
  const std::set<std::string> byTheUser = {"iLedClockStatus", "iLedStatsStatus"};
  std::string never;
  for (const auto& [name, yes] : written)
    if (!yes && !byTheUser.count(name)) never += " " + name;
  EXPECT_EQ(written.count(""), 0u) << "a live display with no name to tell it by";
  EXPECT_EQ(never, "") << "live displays no answer writes";
  EXPECT_GT(written.size(), 150u);
}

// The fieldbus status groups show the protocol the relay's comms record names, one at a time:
// whichever protocol a relay reports, what its polled status changes lies within the live
// displays, and its own status group is among what changes.
TEST(LiveDisplays, TheStatusOfEveryProtocolARelayReportsIsDeclaredLive) {
  using G = ControlOf;
  struct Case {
    const char* name;
    const char* revision;   // "4e" has the Communication Module page
    int protocol;           // byte 1 of the comms record
    std::vector<G> groups;  // where its polled status shows
  };
  // clang-format off
  const Case cases[] = {
      {"Profibus", "3b", 1, {Field<&TStatisticsPage::gbProfibusDPStat>}},
      {"Modbus", "3b", 2, {Field<&TStatisticsPage::gbModbusStat>}},
      {"CANbus", "3b", 3, {Field<&TStatisticsPage::gbCanbusStat>}},
      {"module Profibus-DP", "4e", 1, {Field<&TCommsModulePage::gbExtProfiDPStat>}},
      {"module Modbus-RTU", "4e", 2, {Field<&TCommsModulePage::gbExtModbusRTU_Stat>}},
      // The module's CANbus status comes in the basic status record, shown on both pages.
      {"module CANbus", "4e", 3, {Field<&TCommsModulePage::gbExtCanbusStat>, Field<&TStatisticsPage::gbCanbusStat>}},
      {"module PROFINET", "4e", 4, {Field<&TCommsModulePage::gbExtPROFINET_Stat>}},
      {"module Modbus/TCP", "4e", 5, {Field<&TCommsModulePage::grpboxExtCommsModbusTCP_Stat>}},
      {"module EtherNet/IP", "4e", 6, {Field<&TCommsModulePage::grpboxExtCommsEtherNetIP_Stat>}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, c.revision);
    w.model().SetField(wire::RecordId::Comms, 2, wire::PadNum(c.protocol, 3));
    TForm1& f = w.f1();
    f.Connect1Click();
    ASSERT_TRUE(w.f2().IsOpen());
    const TComboBox& shown = std::string(c.revision) == "4e" ? f.CommsModulePage().cbExtCommsSelProt
                                                             : f.StatisticsPage().cbCommsProtocol;
    ASSERT_EQ(shown.ItemIndex(), c.protocol);
    const std::vector<TControl*> displays = ChangedWhilePolled(w, [&w] { w.hb.RunFor(1200); });
    ExpectDeclaredLive(f, displays);
    std::vector<int> inGroup(c.groups.size(), 0);
    for (TControl* d : displays)
      for (size_t g = 0; g < c.groups.size(); ++g)
        for (const TControl* at = d; at; at = at->Parent())
          if (at == &c.groups[g](f)) ++inGroup[g];
    for (size_t g = 0; g < c.groups.size(); ++g)
      EXPECT_GT(inGroup[g], 0) << c.groups[g](f).Name() << " shows nothing polled";
  }
}

}  // namespace
