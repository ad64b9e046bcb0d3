#pragma once
// The program as start-up creates it on the headless backend, run as the program on Qt runs it,
// connected to the test relay with the full read done.
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Scheduler.h"
#include "support/ShellWorld.h"

struct ConnectedShell {
  ConnectedShell() {
    w.line.TakenInOnTicks = true;  // as the program's line on Qt takes them
    w.f1().Connect1Click();
  }
  ~ConnectedShell() { SetNowProvider(nullptr); }

  // As the program runs on Qt: timers tick on a 10 ms grid and quiet ticks are put off, so that
  // what an answer changes is shown on the tick that takes it in and writes the next request.
  // Set before start-up makes the timers.
  static bool QtCadence() {
    Scheduler::Instance().SetTimerGrain(10'000);
    Scheduler::Instance().SetDeferQuietTicks(true);
    return true;
  }
  // The program's clock (`Now`: plot times, the clock page) runs on the virtual clock.
  static TDateTime VirtualNow(ShellWorld& w) {
    const TDateTime start = Now();
    SetNowProvider([&w, start] { return start + double(w.hb.clock.NowUs()) / 86'400e6; });
    return start;
  }

  bool cadence = QtCadence();
  ShellWorld w;
  TDateTime start = VirtualNow(w);
};
