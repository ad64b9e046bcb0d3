// What is live is declared once: every display that a live answer or the clock poll changes lies
// within the window's live displays, so start-up made it read-only and a lost link marks it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "editors/SettingsEditors.h"
#include "main/LiveRecords.h"
#include "support/ShellWorld.h"

namespace {

void Walk(TControl& c, std::set<TControl*>& out) {
  out.insert(&c);
  for (TControl* child : c.Children()) Walk(*child, out);
}

// Every control that changes in any way.
struct ChangeLog : ControlObserver {
  std::set<TControl*> changed;
  ControlObserver* next = TControl::Observer();
  ChangeLog() { TControl::SetObserver(this); }
  ~ChangeLog() override { TControl::SetObserver(next); }
  void ControlChanged(TControl& c) override {
    changed.insert(&c);
    if (next) next->ControlChanged(c);
  }
};

// The kinds that show a value: a label shows a caption, an editor belongs to the user.
bool ShowsValue(const TControl& c) {
  switch (c.Kind()) {
    case ControlKind::Edit:
    case ControlKind::Memo:
    case ControlKind::StringGrid:
    case ControlKind::Led:
    case ControlKind::SwitchLed:
    case ControlKind::AngularGauge:
    case ControlKind::AnalogDisplay:
    case ControlKind::Plot:
    case ControlKind::SpectrumDisplay:
    case ControlKind::SwitchSlider:
      return true;
    default:
      return false;
  }
}

TEST(LiveDisplays, EveryDisplayALiveAnswerChangesIsDeclaredLive) {
  // An extended relay, so that the Communication Module page polls its status as well.
  ShellWorld w(true, "4e");
  TForm1& f = w.f1();
  f.Connect1Click();
  ASSERT_TRUE(w.f2().ComPort1.Connected());
  f.cbExtCommsSelProt.SetItemIndex(1);
  std::vector<TTabSheet*> pages;
  for (TControl* c : f.PageControl1.Children())
    if (auto* page = dynamic_cast<TTabSheet*>(c)) pages.push_back(page);
  // Each page shown once before, so that what its preparation writes once does not count.
  for (TTabSheet* page : pages) {
    f.PageControl1.UserSelectTab(page);
    w.hb.RunFor(600);
  }
  ChangeLog log;
  for (TTabSheet* page : pages) {
    f.PageControl1.UserSelectTab(page);
    for (int lit : {0xFF, 0}) {
      w.model().Status.fill(lit);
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
  std::set<TControl*> window;
  Walk(f, window);
  int displays = 0;
  for (TControl* c : log.changed) {
    // The statistics editors take the polled counters while their page is not shown.
    if (!window.count(c) || !ShowsValue(*c) || editors::settings::FindEditor(f, *c)) continue;
    ++displays;
    EXPECT_TRUE(IsLive(f, *c)) << c->Name() << " is not declared live";
    EXPECT_TRUE(IsDisplay(*c)) << c->Name() << " can be edited";
  }
  EXPECT_GT(displays, 150);
}

}  // namespace
