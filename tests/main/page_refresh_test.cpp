// The 500 ms page refresh: the fail-safe box following the relay 1 choice, the shown page's
// combined values while connected (expansion panels, location switch, PC clock, Test page gauge
// and lamps), the quiet end of a tick on a failed number conversion, and nothing but the
// fail-safe step while the port is closed.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "editors/SettingsEditors.h"
#include "main/PageRefresh.h"
#include "pages/ActualPage.h"
#include "pages/ClockPage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/TestPage.h"
#include "platform/rtl/SysUtils.h"
#include "support/ShellWorld.h"

namespace {

// The whole program without a relay on the line, so nothing but the test writes the live fields;
// the global state the tick touches is put back afterwards.
struct RefreshWorld {
  ShellWorld w{false};
  TForm1& f = w.f1();
  TFormatSettings savedFormat = FormatSettings;

  RefreshWorld() { AlarmLedOn = TripLedOn = false; }
  ~RefreshWorld() {
    FormatSettings = savedFormat;
    AlarmLedOn = TripLedOn = false;
    SetNowProvider(nullptr);
  }
  void Tick() { w.hb.RunFor(500); }
  void Show(TTabSheet& page) { f.PageControl1.SetActivePage(&page); }
  std::string SendControlA() { return FormVariableTable->StrGridRelSetRX.Cell(2, 9); }
  // What the settings parser does with a record whose control bytes A and C hold these values.
  void ReadSettings(uint8_t a, uint8_t c) {
    f.Relay.ActControl_A = a;
    f.Relay.ActControl_C = c;
    editors::settings::LoadSettingsRecordEditors(f);
  }
};

struct PageRefreshTest : ::testing::Test, RefreshWorld {};

TEST_F(PageRefreshTest, PortClosedOnlyTheFailSafeStepRuns) {
  Show(f.tsTest);
  f.ActualPage().iagThermalCap.SetPosition(55);
  f.Relay.ActAlarmF_B = 0x02;
  f.Relay.ActTripF_A = 0x01;
  f.SettingsPage().rgMTR_Select.UserPick(1);
  Tick();
  EXPECT_FALSE(f.SettingsPage().cbFailSave_Sel.Enabled());
  EXPECT_EQ(f.TestPage().mbTCap.Text(), "");
  EXPECT_FALSE(f.TestPage().iLedAlarm.Active());
  EXPECT_FALSE(f.TestPage().iLedTrip.Active());
  EXPECT_FALSE(AlarmLedOn);
  EXPECT_FALSE(TripLedOn);

  Show(f.tsRealTimeClock);
  Tick();
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "");
  EXPECT_EQ(FormatSettings.ShortDateFormat, savedFormat.ShortDateFormat);
  Show(f.tsActual);
  Tick();
  EXPECT_TRUE(f.ActualPage().pExpF_Inputs.Visible());
  EXPECT_TRUE(f.ActualPage().pExpRelays.Visible());
}

// Each case from the window as it opens (no item selected, the box enabled and unchecked).
TEST(PageRefreshFailSafe, BoxFollowsChangesOfTheRelay1Choice) {
  struct Case {
    const char* name;
    std::function<void(RefreshWorld&)> steps;  // ticks included
    bool enabled, checked;
    const char* sendA;
  };
  auto tick = [](RefreshWorld& t) { t.Tick(); };
  // clang-format off
  const Case cases[] = {
      {"no selection: nothing", [&](RefreshWorld& t) { t.f.SettingsPage().cbFailSave_Sel.UserClick(), tick(t); }, true, true,
       "016"},
      {"first choice item 0 leaves it unchecked", [&](RefreshWorld& t) { t.f.SettingsPage().rgMTR_Select.UserPick(0), tick(t); },
       true, false, "000"},
      {"item 1 disables, unchecks and clears the bit",
       [&](RefreshWorld& t) { t.f.SettingsPage().cbFailSave_Sel.UserClick(), t.f.SettingsPage().rgMTR_Select.UserPick(1), tick(t); }, false,
       false, "000"},
      {"item 1 then item 0 enables, checks and sets the bit",
       [&](RefreshWorld& t) { t.f.SettingsPage().rgMTR_Select.UserPick(1), tick(t), t.f.SettingsPage().rgMTR_Select.UserPick(0), tick(t); },
       true, true, "016"},
      {"the user may uncheck while item 0 stays",
       [&](RefreshWorld& t) {
         t.f.SettingsPage().rgMTR_Select.UserPick(1), tick(t), t.f.SettingsPage().rgMTR_Select.UserPick(0), tick(t);
         t.f.SettingsPage().cbFailSave_Sel.UserClick(), tick(t), tick(t);
       },
       true, false, "000"},
      {"a read of item 1 with the bit while enabled: off at the next tick",
       [&](RefreshWorld& t) { t.ReadSettings(0x10, 0x10), tick(t); }, false, false, "000"},
      {"a read of item 1 with the bit while disabled: kept",
       [&](RefreshWorld& t) { t.f.SettingsPage().rgMTR_Select.UserPick(1), tick(t), t.ReadSettings(0x10, 0x10), tick(t); },
       false, true, "016"},
      {"a read of item 0 without the bit while disabled: on again",
       [&](RefreshWorld& t) { t.f.SettingsPage().rgMTR_Select.UserPick(1), tick(t), t.ReadSettings(0x00, 0x00), tick(t); },
       true, true, "016"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefreshWorld t;
    EXPECT_TRUE(t.f.SettingsPage().cbFailSave_Sel.Enabled());
    c.steps(t);
    EXPECT_EQ(t.f.SettingsPage().cbFailSave_Sel.Enabled(), c.enabled);
    EXPECT_EQ(t.f.SettingsPage().cbFailSave_Sel.Checked(), c.checked);
    EXPECT_EQ(t.SendControlA(), c.sendA);
  }
}

TEST_F(PageRefreshTest, ExpansionPanelsFollowBit5OfTheRelaysControlByteCOnTheirOwnPage) {
  struct Case {
    const char* name;
    uint8_t controlC;
    TTabSheet TForm1::*page;
    bool actual, logic;  // visible afterwards: the Actual page's two panels, the Logic page's two
  };
  // clang-format off
  const Case cases[] = {
      {"no IO expander: Actual panels hidden", 0x00, &TForm1::tsActual, false, true},
      {"bit 5 set: shown", 0x20, &TForm1::tsActual, true, true},
      {"other bits do not count", 0xDF, &TForm1::tsLogic, true, false},
      {"Logic page with bit 5", 0x20, &TForm1::tsLogic, true, true},
      {"another page: both kept", 0x00, &TForm1::tsTest, true, true},
  };
  // clang-format on
  w.OpenIdle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TPanel* p : {&f.ActualPage().pExpF_Inputs, &f.ActualPage().pExpRelays,
                      &f.LogicPage().pExpRelayCoils, &f.LogicPage().pExpDF_Inputs})
      p->SetVisible(true);
    f.Relay.ActControl_C = c.controlC;
    Show(f.*c.page);
    Tick();
    EXPECT_EQ(f.ActualPage().pExpF_Inputs.Visible(), c.actual);
    EXPECT_EQ(f.ActualPage().pExpRelays.Visible(), c.actual);
    EXPECT_EQ(f.LogicPage().pExpRelayCoils.Visible(), c.logic);
    EXPECT_EQ(f.LogicPage().pExpDF_Inputs.Visible(), c.logic);
  }
}

// A page the user opens is in its shape at once: a tick later it would reflow under the pointer.
TEST_F(PageRefreshTest, PartsThatComeAndGoTakeTheirShapeAsTheUserOpensTheirPage) {
  w.OpenIdle();
  f.Relay.ActControl_C = 0x00;
  for (TControl* p : std::initializer_list<TControl*>{
           &f.ActualPage().pExpF_Inputs, &f.ActualPage().pExpRelays, &f.LogicPage().pExpRelayCoils,
           &f.LogicPage().pExpDF_Inputs, &f.LogicPage().cbRelay_1_Input,
           &f.LogicPage().labRelay_1_Input})
    p->SetVisible(true);
  f.SettingsPage().rgMTR_Select.SetItemIndex(0);
  f.PageControl1.UserSelectTab(&f.tsLogic);
  EXPECT_FALSE(f.LogicPage().pExpRelayCoils.Visible());
  EXPECT_FALSE(f.LogicPage().pExpDF_Inputs.Visible());
  EXPECT_FALSE(f.LogicPage().cbRelay_1_Input.Visible());
  EXPECT_FALSE(f.LogicPage().labRelay_1_Input.Visible());
  EXPECT_TRUE(f.ActualPage().pExpF_Inputs.Visible());
  f.ActualPage().pExpF_Inputs.SetVisible(false);
  f.Relay.ActControl_C = 0x20;
  f.PageControl1.UserSelectTab(&f.tsActual);
  EXPECT_TRUE(f.ActualPage().pExpF_Inputs.Visible());
  EXPECT_TRUE(f.ActualPage().pExpRelays.Visible());
  f.Relay.ActControl_C = 0x00;
  f.PageControl1.UserSelectTab(&f.tsTest);
  f.PageControl1.UserSelectTab(&f.tsActual);
  EXPECT_FALSE(f.ActualPage().pExpF_Inputs.Visible());
  EXPECT_FALSE(f.ActualPage().pExpRelays.Visible());
}

TEST_F(PageRefreshTest, Relay1InputShownUnlessTheMainTripRelayIsChosen) {
  w.OpenIdle();
  Show(f.tsLogic);
  Tick();
  // Before any read the page shows the main trip relay, as a save would write it.
  EXPECT_EQ(f.SettingsPage().rgMTR_Select.ItemIndex(), 0);
  EXPECT_FALSE(f.LogicPage().cbRelay_1_Input.Visible());
  f.SettingsPage().rgMTR_Select.UserPick(1);
  Tick();
  EXPECT_TRUE(f.LogicPage().cbRelay_1_Input.Visible());
  EXPECT_TRUE(f.LogicPage().labRelay_1_Input.Visible());
  f.SettingsPage().rgMTR_Select.UserPick(0);
  Tick();
  EXPECT_FALSE(f.LogicPage().cbRelay_1_Input.Visible());
  EXPECT_FALSE(f.LogicPage().labRelay_1_Input.Visible());
}

TEST_F(PageRefreshTest, LocationSwitchFollowsTheSelectorOnTheStarterPage) {
  EXPECT_EQ(f.StarterPage().issLocationSelect.PositionCaption(2), " Auto (PLC)");
  w.OpenIdle();
  Show(f.tsStarters);
  for (int sel : {3, 1, 0, 2}) {
    f.Relay.ActLocSelector = static_cast<uint8_t>(sel);
    Tick();
    EXPECT_EQ(f.StarterPage().issLocationSelect.Position(), sel);
  }
  Show(f.tsActual);
  f.Relay.ActLocSelector = 3;
  Tick();
  EXPECT_EQ(f.StarterPage().issLocationSelect.Position(), 2);
}

TEST_F(PageRefreshTest, ThermalGaugeOnTheTestPageRoundsHalvesToEven) {
  const std::pair<double, const char*> cases[] = {
      {72.5, "72%"}, {73.5, "74%"}, {72.4, "72%"}, {0, "0%"}, {100, "100%"}};
  w.OpenIdle();
  Show(f.tsTest);
  for (const auto& [pos, shown] : cases) {
    SCOPED_TRACE(pos);
    f.ActualPage().iagThermalCap.SetPosition(pos);
    Tick();
    EXPECT_EQ(f.TestPage().mbTCap.Text(), shown);
    EXPECT_EQ(f.TestPage().iagTCap.Position(), pos);
  }
}

TEST_F(PageRefreshTest, TestPageLampsAndTheirFlags) {
  struct Case {
    const char* name;
    uint8_t a, b, c;
    uint8_t trips[4];
    bool inService, alarm, trip;
  };
  // clang-format off
  const Case cases[] = {
      {"in service, voltages present: no alarm", 0x01, 0x01, 0x00, {0, 0, 0, 0}, true, false, false},
      {"bit 1 of B is an alarm", 0x01, 0x02, 0x00, {0, 0, 0, 0}, true, true, false},
      {"bit 7 of A", 0x80, 0x00, 0x00, {0, 0, 0, 0}, false, true, false},
      {"bit 0 of C", 0x00, 0x00, 0x01, {0, 0, 0, 0}, false, true, false},
      {"a trip in D", 0x00, 0x00, 0x00, {0, 0, 0, 0x80}, false, false, true},
      {"a trip in A", 0x01, 0x00, 0x00, {0x01, 0, 0, 0}, true, false, true},
      {"all quiet", 0x00, 0x00, 0x00, {0, 0, 0, 0}, false, false, false},
  };
  // clang-format on
  w.OpenIdle();
  Show(f.tsTest);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.Relay.ActAlarmF_A = c.a, f.Relay.ActAlarmF_B = c.b, f.Relay.ActAlarmF_C = c.c;
    f.Relay.ActTripF_A = c.trips[0], f.Relay.ActTripF_B = c.trips[1],
    f.Relay.ActTripF_C = c.trips[2], f.Relay.ActTripF_D = c.trips[3];
    Tick();
    EXPECT_EQ(f.TestPage().iLedCurrentStatus.Active(), c.inService);
    EXPECT_EQ(f.TestPage().iLedAlarm.Active(), c.alarm);
    EXPECT_EQ(AlarmLedOn, c.alarm);
    EXPECT_EQ(f.TestPage().iLedTrip.Active(), c.trip);
    EXPECT_EQ(TripLedOn, c.trip);
  }
}

TEST_F(PageRefreshTest, LampFlagsKeepTheirValuesOffTheTestPage) {
  w.OpenIdle();
  Show(f.tsTest);
  f.Relay.ActAlarmF_B = 0x02;
  f.Relay.ActTripF_C = 0x04;
  Tick();
  ASSERT_TRUE(AlarmLedOn);
  ASSERT_TRUE(TripLedOn);
  Show(f.tsActual);
  f.Relay.ActAlarmF_B = 0x00;
  f.Relay.ActTripF_C = 0x00;
  Tick();
  EXPECT_TRUE(AlarmLedOn);
  EXPECT_TRUE(TripLedOn);
  EXPECT_TRUE(f.TestPage().iLedAlarm.Active());
  // The port closed: still kept, even on the Test page.
  w.f2().Close();
  Show(f.tsTest);
  Tick();
  EXPECT_TRUE(AlarmLedOn);
  w.OpenIdle();
  Tick();
  EXPECT_FALSE(AlarmLedOn);
  EXPECT_FALSE(TripLedOn);
  EXPECT_FALSE(f.TestPage().iLedAlarm.Active());
}

TEST_F(PageRefreshTest, ClockPageShowsThePcTimeAndSetsTheDateFormat) {
  SetNowProvider([] { return EncodeDate(2024, 5, 17) + EncodeTime(14, 5, 9, 0); });
  w.OpenIdle();
  Show(f.tsActual);
  Tick();
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "");
  EXPECT_EQ(FormatSettings.ShortDateFormat, savedFormat.ShortDateFormat);

  Show(f.tsRealTimeClock);
  f.Relay.ClockChangeFlag = true;  // the page's edit mode changes nothing here
  Tick();
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "14:05:09");
  EXPECT_EQ(FormatSettings.DateSeparator, '-');
  EXPECT_EQ(FormatSettings.TimeSeparator, ':');
  EXPECT_EQ(FormatSettings.LongTimeFormat, "hh:mm:ss");
  EXPECT_EQ(FormatSettings.ShortDateFormat, "dd/mm/yyyy");
  // Every later date text of the run uses it.
  EXPECT_EQ(FormatDateTime("ddddd", EncodeDate(2024, 5, 17)), "17-05-2024");

  SetNowProvider([] { return EncodeDate(2024, 5, 17) + EncodeTime(23, 59, 58, 0); });
  Tick();
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "23:59:58");
}

// A step of the tick that fails: the PC clock read of the Real Time Clock page. A failed
// conversion ends that tick quietly, after the fail-safe step and before the steps behind it; the
// next tick starts afresh.
TEST_F(PageRefreshTest, FailedConversionEndsTheTickQuietly) {
  w.OpenIdle();
  Show(f.tsRealTimeClock);
  int throwsLeft = 1;
  SetNowProvider([&] {
    if (throwsLeft-- > 0) throw EConvertError("'x' is not a valid date");
    return EncodeDate(2024, 5, 17) + EncodeTime(14, 5, 9, 0);
  });
  f.SettingsPage().rgMTR_Select.UserPick(1);
  Tick();
  EXPECT_TRUE(w.hb.boxes.empty());
  EXPECT_FALSE(f.SettingsPage().cbFailSave_Sel.Enabled());  // step 1 ran before the guard
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "");              // the clock step did not finish
  Tick();
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "14:05:09");
  EXPECT_TRUE(w.hb.boxes.empty());
}

TEST_F(PageRefreshTest, OtherFailuresReachTheStandardErrorBox) {
  w.OpenIdle();
  Show(f.tsRealTimeClock);
  int throwsLeft = 1;
  SetNowProvider([&] {
    if (throwsLeft-- > 0) throw std::runtime_error("Access violation");
    return EncodeDate(2024, 5, 17) + EncodeTime(14, 5, 9, 0);
  });
  Tick();
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "Access violation.");
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "");
  Tick();  // the timer goes on
  EXPECT_EQ(f.ClockPage().mbClock.Text(), "14:05:09");
  EXPECT_EQ(w.hb.boxes.size(), 1u);
}

}  // namespace

// With the test relay: the live status record's flags reach the Test page's lamps.
TEST(PageRefreshWithRelay, StatusFlagsFromTheRelayLightTheTestPageLamps) {
  ShellWorld w;
  AlarmLedOn = TripLedOn = false;
  w.model().LiveMoving = false;
  w.model().Status[0] = 0x01;  // in service
  w.model().Status[1] = 0x03;  // voltages present and an alarm
  w.ConnectAndRead();
  w.f1().PageControl1.SetActivePage(&w.f1().tsTest);
  w.hb.RunFor(2000);
  EXPECT_TRUE(w.f1().TestPage().iLedCurrentStatus.Active());
  EXPECT_TRUE(w.f1().TestPage().iLedAlarm.Active());
  EXPECT_TRUE(AlarmLedOn);
  EXPECT_FALSE(TripLedOn);
  w.model().Status[1] = 0x01;
  w.hb.RunFor(2000);
  EXPECT_FALSE(w.f1().TestPage().iLedAlarm.Active());
  EXPECT_FALSE(AlarmLedOn);
  AlarmLedOn = TripLedOn = false;
}
