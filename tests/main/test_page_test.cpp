// The Test page against the test relay: the simulation message each set of inputs makes (written
// out by hand), the commands that need the port, the relay's reaction with the alarm-to-trip time,
// and a link that drops leaving no simulation behind.
#include <gtest/gtest.h>

#include <functional>

#include "main/PageRefresh.h"
#include "pages/ActualPage.h"
#include "pages/SettingsPage.h"
#include "pages/TestPage.h"
#include "support/ShellWorld.h"

using namespace wire;

namespace {

// The program connected to a relay whose live values stand still, Test page shown.
struct SimWorld {
  // Declared before f, so the world is built first and f can bind to the form it owns; members are
  // initialised in the order they are declared.
  ShellWorld w;
  TForm1& f = w.f1();
  SimWorld() {
    // These lamp flags sit outside the world and are cleared again in the destructor, so a case
    // that ends with an alarm or trip lit does not carry it into the next SimWorld.
    AlarmLedOn = TripLedOn = false;
    // Live values held still, so the messages and live records the tests compare depend only on
    // what each test sets.
    w.model().LiveMoving = false;
    // Connects and runs the full read before the Test tab is selected.
    w.ConnectAndRead();
    f.PageControl1.UserSelectTab(&f.tsTest);
  }
  ~SimWorld() { AlarmLedOn = TripLedOn = false; }
  // The last simulation message written since `from` ("" when none).
  std::string LastSimulation(size_t from = 0) const {
    // Walks back from the newest message, so the first match is the latest; the post-decrement
    // test stops after index from and does not wrap when from is 0 (size 3, from 0: checks 2, 1,
    // 0, then stops).
    for (size_t i = w.line.written.size(); i-- > from;)
      if (RequestOfMessage(w.line.written[i]) == ReqSimulation) return w.line.written[i];
    // An empty string means no simulation message followed the mark, which the tests compare
    // against directly.
    return "";
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    // Only the texts are kept, so a test can check the boxes as a plain list of strings.
    for (const auto& b : w.hb.boxes) out.push_back(b.text);
    return out;
  }
};

TEST(SimulationMessage, EachInputLandsInItsFieldByteForByte) {
  struct Case {
    const char* name;
    std::function<void(SimWorld&)> set;  // runs while the simulation runs
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing set: zeros, temperatures carry 30", [](SimWorld&) {},
       "*Z" "00000" "00000" "00000" "00000" "00000" "00000" "000" "000" "00000" "000" "000" "030" "030" "030" "030" "#"},
      {"every analogue input and temperature",
       [](SimWorld& s) {
         TForm1& f = s.f;
         // The comma operator runs each move left to right, as separate statements would.
         f.TestPage().isSimIred.UserMove(150), f.TestPage().isSimIwhite.UserMove(120), f.TestPage().isSimIblue.UserMove(90);
         f.TestPage().isSimVred.UserMove(230), f.TestPage().isSimVwhite.UserMove(231), f.TestPage().isSimVblue.UserMove(229);
         f.TestPage().isSimFrequency.UserMove(50), f.TestPage().isSimPowerFactor.UserMove(85), f.TestPage().isSimEL.UserMove(300);
         // The temperatures go out as the set value plus 30: 25, -30, 220 and 0 become 055, 000,
         // 250 and 030, and the untouched default of 0 is the 030 of the first case.
         f.TestPage().seSimRTD1.SetValue(25), f.TestPage().seSimRTD2.SetValue(-30), f.TestPage().seSimRTD3.SetValue(220), f.TestPage().seSimRTD4.SetValue(0);
       },
       "*Z" "00150" "00120" "00090" "00230" "00231" "00229" "050" "085" "00300" "000" "000" "055" "000" "250" "030" "#"},
      {"positions round half to even",
       [](SimWorld& s) { s.f.TestPage().isSimIred.SetPosition(72.5), s.f.TestPage().isSimIwhite.SetPosition(73.5), s.f.TestPage().isSimEL.SetPosition(2999.6); },
       "*Z" "00072" "00074" "00000" "00000" "00000" "00000" "000" "000" "03000" "000" "000" "030" "030" "030" "030" "#"},
      {"field inputs 3, 9 and 15 in their two bytes",
       [](SimWorld& s) { s.f.TestPage().islFieldInput3.UserClick(), s.f.TestPage().islFieldInput9.UserClick(), s.f.TestPage().islFieldInput15.UserClick(); },
       "*Z" "00000" "00000" "00000" "00000" "00000" "00000" "000" "000" "00000" "004" "130" "030" "030" "030" "030" "#"},
      {"input clicked twice is off again; the mode switch sets bit 7",
       [](SimWorld& s) {
         // By these messages, inputs 1 to 7 fill bits 0 to 6 of the first input byte and the mode
         // is bit 7. Input 1 clicked twice cancels out, input 2 gives 2, and the mode adds 128,
         // making 130.
         s.f.TestPage().islFieldInput1.UserClick(), s.f.TestPage().islFieldInput1.UserClick(), s.f.TestPage().islFieldInput2.UserClick();
         s.f.TestPage().isDF_InputMode.UserFlip();
       },
       "*Z" "00000" "00000" "00000" "00000" "00000" "00000" "000" "000" "00000" "130" "000" "030" "030" "030" "030" "#"},
      {"reset clears all fifteen inputs and keeps the mode",
       [](SimWorld& s) {
         // Inputs 7 and 8 would set 64 in the first byte and 1 in the second. The reset clears
         // both but not the mode bit, leaving 128.
         s.f.TestPage().islFieldInput7.UserClick(), s.f.TestPage().islFieldInput8.UserClick(), s.f.TestPage().isDF_InputMode.UserFlip();
         s.f.TestPage().bResetFieldInputs.UserClick();
       },
       "*Z" "00000" "00000" "00000" "00000" "00000" "00000" "000" "000" "00000" "128" "000" "030" "030" "030" "030" "#"},
      {"linked voltage sliders follow the one moved",
       [](SimWorld& s) { s.f.TestPage().iSLedVoltage.UserClick(), s.f.TestPage().isSimVwhite.UserMove(230), s.f.TestPage().isSimIred.UserMove(10); },
       "*Z" "00010" "00000" "00000" "00230" "00230" "00230" "000" "000" "00000" "000" "000" "030" "030" "030" "030" "#"},
      {"stopping sends the simulation-off message", [](SimWorld& s) { s.f.TestPage().bSimTestStart.UserClick(); }, "*z#"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so no slider, input or mode from an earlier case reaches this
    // message.
    SimWorld s;
    // Started before c.set, because some controls act only while a simulation runs (a field input
    // lamp otherwise only goes dark).
    s.f.TestPage().bSimTestStart.UserClick();
    EXPECT_EQ(s.f.TestPage().bSimTestStart.Caption(), "Stop Simulation");
    c.set(s);
    // The mark is taken after the edits, so only messages built from the final control state are
    // searched.
    const size_t from = s.w.line.written.size();
    // 150 ms covers at least one tenth-second send after the edits.
    s.w.hb.RunFor(150);
    EXPECT_EQ(s.LastSimulation(from), c.message);
    EXPECT_TRUE(s.Boxes().empty());
  }
}

TEST(SimulationMessage, SentEveryTenthOfASecondOnlyWhileSimulating) {
  SimWorld s;
  // Before start, a second of polling carries no simulation message.
  size_t from = s.w.line.written.size();
  s.w.hb.RunFor(1000);
  EXPECT_EQ(s.LastSimulation(from), "");
  s.f.TestPage().bSimTestStart.UserClick();
  from = s.w.line.written.size();
  s.w.hb.RunFor(1000);
  // Every tick queues it; the request leaves the queue when built, so it shares the line with the
  // polls, each send waiting out the answer time.
  int sent = 0;
  for (size_t i = from; i < s.w.line.written.size(); ++i)
    sent += s.w.line.written[i].compare(0, 2, "*Z") == 0;
  // Only a lower bound is checked, since the number of sends in the second depends on how the
  // polls interleave.
  EXPECT_GE(sent, 2);
  EXPECT_TRUE(s.w.model().Simulating);
  s.f.TestPage().bSimTestStart.UserClick();
  // 300 ms lets the simulation-off message reach the test relay before Simulating is read.
  s.w.hb.RunFor(300);
  EXPECT_FALSE(s.w.model().Simulating);
  EXPECT_EQ(s.f.TestPage().bSimTestStart.Caption(), "Start Simulation");
}

TEST(TestPage, CommandsThatNeedThePortSayConnectFirstAndSendNothing) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> act;
    bool complains;
  };
  // clang-format off
  const Case cases[] = {
      {"current slider", [](TForm1& f) { f.TestPage().isSimIblue.UserMove(40); }, true},
      {"voltage slider", [](TForm1& f) { f.TestPage().isSimVred.UserMove(40); }, true},
      {"field input lamp", [](TForm1& f) { f.TestPage().islFieldInput12.UserClick(); }, true},
      {"field input reset", [](TForm1& f) { f.TestPage().bResetFieldInputs.UserClick(); }, true},
      {"input mode switch", [](TForm1& f) { f.TestPage().isDF_InputMode.UserFlip(); }, true},
      {"frequency slider does not look at the port", [](TForm1& f) { f.TestPage().isSimFrequency.UserMove(40); }, false},
      {"temperature input does not look at the port", [](TForm1& f) { f.TestPage().seSimRTD2.SetValue(40); }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world that never connects, so the port stays closed and the port-checking controls refuse.
    ShellWorld w;
    w.f1().PageControl1.UserSelectTab(&w.f1().tsTest);
    c.act(w.f1());
    // Timers run so that any send that got through would show up in written.
    w.hb.RunFor(300);
    // ASSERT, so boxes[0] below is only read when one box exists.
    ASSERT_EQ(w.hb.boxes.size(), c.complains ? 1u : 0u);
    if (c.complains) {
      EXPECT_EQ(w.hb.boxes[0].text, "Please connect first !");
    }
    EXPECT_TRUE(w.line.written.empty());
  }
}

TEST(TestPage, FieldInputLampWhileNotSimulatingOnlyGoesDark) {
  SimWorld s;
  s.f.TestPage().islFieldInput3.UserClick();
  // Without a running simulation the click only darkens the lamp; SimFieldInputs stays zero and
  // nothing is sent.
  EXPECT_FALSE(s.f.TestPage().islFieldInput3.Active());
  EXPECT_EQ(s.f.SimFieldInputs, 0);
  s.w.hb.RunFor(200);
  EXPECT_EQ(s.LastSimulation(), "");
  EXPECT_TRUE(s.Boxes().empty());
}

TEST(TestPage, ManualAndAutomaticViews) {
  ShellWorld w;
  TForm1& f = w.f1();
  EXPECT_FALSE(f.TestPage().pSimAuto.Visible());
  // The caption names the view a click would switch to: "Manual" while the automatic panel shows,
  // "Automatic" while the manual panels do.
  f.TestPage().bSimMode.UserClick();
  EXPECT_EQ(f.TestPage().bSimMode.Caption(), "Manual");
  EXPECT_TRUE(f.TestPage().pSimAuto.Visible());
  for (TControl* p : {(TControl*)&f.TestPage().pSimCurrents, (TControl*)&f.TestPage().pSimVoltages,
                      (TControl*)&f.TestPage().pSimParam, (TControl*)&f.TestPage().pSimRTDs})
    EXPECT_FALSE(p->Visible());
  f.TestPage().bSimMode.UserClick();
  EXPECT_EQ(f.TestPage().bSimMode.Caption(), "Automatic");
  EXPECT_FALSE(f.TestPage().pSimAuto.Visible());
  EXPECT_TRUE(f.TestPage().pSimRTDs.Visible());
}

TEST(TestPage, RelayCommandsQueueTheirRequests) {
  SimWorld s;
  s.f.TestPage().bThermalCapReset.UserClick();
  s.f.TestPage().bResetRelay.UserClick();
  // One second lets the poll loop send both queued requests; the counts of 1 show that neither was
  // sent twice.
  s.w.hb.RunFor(1000);
  EXPECT_EQ(s.w.CountWritten("*?-#"), 1);
  EXPECT_EQ(s.w.CountWritten("*?+#"), 1);
  EXPECT_EQ(s.w.model().ThermalResets, 1);
  EXPECT_EQ(s.w.model().RelayResets, 1);
}

// A simulated overcurrent: the relay's alarm, then its trip after its delay; the page shows both
// and the time between them, and holds that time until reset.
TEST(TestPage, OvercurrentShowsAlarmThenTripAndTheTimeBetween) {
  SimWorld s;
  // A 2500 ms delay. With the lamps sampled every half second, the shown time must fall between
  // 2.0 and 3.0 s.
  s.w.model().OvercurrentTripDelayMs = 2500;
  s.f.TestPage().bSimTestStart.UserClick();
  s.f.TestPage().isSimVred.UserMove(230);
  s.f.TestPage().isSimIred.UserMove(150);
  // RunUntil returns false if the lamp is not lit within the limit, and the ASSERT ends the test
  // there.
  ASSERT_TRUE(s.w.hb.RunUntil([&] { return s.f.TestPage().iLedAlarm.Active(); }, 2000));
  EXPECT_FALSE(s.f.TestPage().iLedTrip.Active());
  EXPECT_TRUE(s.f.ActualPage().ledOC_af.Active());
  EXPECT_TRUE(s.f.TestPage().iLedRL1.Active());
  ASSERT_TRUE(s.w.hb.RunUntil([&] { return s.f.TestPage().iLedTrip.Active(); }, 5000));
  EXPECT_TRUE(s.f.ActualPage().ledOC_tf.Active());
  EXPECT_FALSE(s.f.TestPage().iLedRL1.Active());  // the trip relay dropped out
  EXPECT_TRUE(s.f.TestPage().iLedCurrentStatus.Active());
  EXPECT_TRUE(s.f.TestPage().iLedSimIndication.Active());
  // The lamps are sampled every half second, so the time is the delay give or take one sample.
  const double shown = s.f.TestPage().iaAlarm2Trip.Value();
  EXPECT_GE(shown, 2.0);
  EXPECT_LE(shown, 3.0);
  s.w.hb.RunFor(2000);
  // Two more seconds leave the value unchanged: once the trip has come, the time is held, not
  // counted on.
  EXPECT_EQ(s.f.TestPage().iaAlarm2Trip.Value(), shown);
  s.f.TestPage().bAT_Reset.UserClick();
  EXPECT_EQ(s.f.TestPage().iaAlarm2Trip.Value(), 0);
  // The reset clears the tick count behind the gauge as well as the gauge.
  EXPECT_EQ(s.f.AlarmToTripTicks, 0);
  // The current back to normal and the relay reset: trip and alarm go.
  s.f.TestPage().isSimIred.UserMove(80);
  s.w.hb.RunFor(300);
  s.f.TestPage().bResetRelay.UserClick();
  EXPECT_TRUE(s.w.hb.RunUntil(
      [&] { return !s.f.TestPage().iLedTrip.Active() && !s.f.TestPage().iLedAlarm.Active(); },
      2000));
}

TEST(TestPage, SimulatedValuesComeBackInTheLiveRecords) {
  SimWorld s;
  s.f.TestPage().bSimTestStart.UserClick();
  s.f.TestPage().isSimIwhite.UserMove(95);
  s.f.TestPage().isSimVblue.UserMove(220);
  s.f.TestPage().isSimEL.UserMove(450);
  s.f.SettingsPage().cbRTD3_Type.SetItemIndex(1);  // a sensor fitted: the box shows its temperature
  s.f.TestPage().seSimRTD3.SetValue(75);
  s.f.TestPage().islFieldInput5.UserClick();
  // Two seconds for the simulation messages to reach the relay and for its live records to be
  // polled back.
  s.w.hb.RunFor(2000);
  EXPECT_EQ(s.f.ActualPage().mbIW_Level.Text(), "95");
  EXPECT_EQ(s.f.ActualPage().mbVB_Level.Text(), "220");
  EXPECT_EQ(s.f.ActualPage().mbEarthLeakage.Text(), "450");
  EXPECT_EQ(s.f.ActualPage().mbRTD3_Lev.Text(), "75");
  EXPECT_TRUE(s.f.TestPage().islFieldInput5.Active());
  EXPECT_TRUE(s.f.ActualPage().iLedDF_Inp5.Active());
}

// However the link drops, the simulation ends with it, and the next connection sends no values.
TEST(TestPage, ADroppedLinkLeavesNoSimulationToResume) {
  struct Case {
    const char* name;
    std::function<void(SimWorld&)> drop;
  };
  // clang-format off
  const Case cases[] = {
      {"user disconnects", [](SimWorld& s) { s.f.Connect1Click(); }},
      {"watchdog", [](SimWorld& s) {
         // The relay stays silent until the link closes, within 10 s. It is then made to answer
         // again so that the reconnect below works.
         s.w.model().Misbehave.Silent = true;
         s.w.hb.RunUntil([&] { return !s.w.f2().IsOpen(); }, 10000);
         s.w.model().Misbehave.Silent = false;
       }},
      {"port fails", [](SimWorld& s) {
         // Failing writes close the link. The flag is cleared afterwards so that the reconnect can
         // write.
         s.w.line.FailWrites = true;
         s.w.hb.RunUntil([&] { return !s.w.f2().IsOpen(); }, 2000);
         s.w.line.FailWrites = false;
       }},
      {"product check", [](SimWorld& s) {
         // A different product id closes the link. The id is set back to 4 so that the reconnect
         // meets the same relay.
         s.w.model().ProductId = 5;
         s.w.hb.RunUntil([&] { return !s.w.f2().IsOpen(); }, 2000);
         s.w.model().ProductId = 4;
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimWorld s;
    // Both a running simulation and a running automatic queue are set up: a one-row table of
    // values with a "loop 1" row, then queueing started.
    s.f.TestPage().bSimTestStart.UserClick();
    s.f.TestPage().bSimMode.UserClick();
    s.f.TestPage().sgSimAuto.SetCell(1, 1, "1000");
    for (int col = 2; col <= 14; ++col) s.f.TestPage().sgSimAuto.SetCell(col, 1, "5");
    s.f.TestPage().sgSimAuto.SetCell(1, 2, "loop 1");
    s.f.TestPage().bSimQue.UserClick();
    // 300 ms lets the queue start sending before the link drops.
    s.w.hb.RunFor(300);
    c.drop(s);
    ASSERT_FALSE(s.w.f2().IsOpen());
    EXPECT_FALSE(s.f.SimFlag);
    EXPECT_EQ(s.f.TestPage().bSimTestStart.Caption(), "Start Simulation");
    EXPECT_EQ(s.f.TestPage().bSimQue.Caption(), "Start queing");
    EXPECT_FALSE(s.f.Timer4.Enabled());
    // 100 ms lets anything already queued leave before the mark, so only what follows the
    // reconnect is checked.
    s.w.hb.RunFor(100);
    const size_t from = s.w.line.written.size();
    // Reconnect and poll for two seconds; no "*Z" may appear, so nothing of the old simulation
    // resumes.
    s.w.ConnectAndRead();
    s.w.hb.RunFor(2000);
    for (size_t i = from; i < s.w.line.written.size(); ++i)
      EXPECT_NE(s.w.line.written[i].substr(0, 2), "*Z");
  }
}

}  // namespace

// Every reset button says on the status bar what it did; the two that go to the relay are taken
// by it once each.
TEST(Resets, EveryResetButtonSaysItsEnd) {
  SimWorld s;
  s.f.SimFlag = true;  // the field inputs are reset only while a simulation runs
  struct Case {
    const char* name;
    std::function<void(TForm1&)> click;
    const char* news;
    int relayResets, thermalResets;  // what the relay has taken since the first case
  };
  // clang-format off
  const Case cases[] = {
      {"Actual: Reset Trips", [](TForm1& f) { f.ActualPage().bRelayResetAct.UserClick(); }, "Relay trip reset sent to the relay", 1, 0},
      {"Actual: Zero", [](TForm1& f) { f.ActualPage().bTC_ResetAct.UserClick(); }, "Thermal capacity reset sent to the relay", 1, 1},
      {"Test: Reset Relay Trip State", [](TForm1& f) { f.TestPage().bResetRelay.UserClick(); }, "Relay trip reset sent to the relay", 2, 1},
      {"Test: Reset Thermal Capacity", [](TForm1& f) { f.TestPage().bThermalCapReset.UserClick(); }, "Thermal capacity reset sent to the relay", 2, 2},
      {"Test: field inputs", [](TForm1& f) { f.TestPage().bResetFieldInputs.UserClick(); }, "Simulated field inputs reset", 2, 2},
      {"Test: alarm to trip", [](TForm1& f) { f.TestPage().bAT_Reset.UserClick(); }, "Alarm to trip timer reset", 2, 2},
  };
  // clang-format on
  const int relayBefore = s.w.model().RelayResets, thermalBefore = s.w.model().ThermalResets;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The status panel is set to other news before each click, so the expected text can only come
    // from this click.
    s.f.TellDone("Settings written to the relay");
    c.click(s.f);
    EXPECT_EQ(s.f.StatusBar1.PanelText(2), c.news);
    // The reset waits its turn behind the polls queued before it; then nothing more comes.
    auto taken = [&] {
      return s.w.model().RelayResets - relayBefore == c.relayResets &&
             s.w.model().ThermalResets - thermalBefore == c.thermalResets;
    };
    // The reset waits behind the polls queued before it, so the wait allows up to 3 s.
    EXPECT_TRUE(s.w.hb.RunUntil(taken, 3000));
    // One more second, and the counts must not have moved: a reset taken twice fails here.
    s.w.hb.RunFor(1000);
    EXPECT_TRUE(taken());
  }
}
