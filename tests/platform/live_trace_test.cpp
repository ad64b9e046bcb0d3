// The idle benchmark's yardstick replays what the connected program showed: a state taken from a
// control and put on a fresh one of the same kind must show the same, or the yardstick paints
// less than the program does (a gauge on its design scale, an empty activity bar, a trend
// squeezed into a strip).
#include <gtest/gtest.h>

#include <string>

#include "../../bench/idle_reference/LiveTrace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Instruments.h"

namespace {

// What a status panel paints, as the recording canvas writes it down.
std::string Painted(const TStatusBar& s, int panel) { return livetrace::Drawn(s, panel); }

livetrace::Prepared Moved(TControl& to, const TControl& from, double shiftDays = 0) {
  return livetrace::Prepare(to, livetrace::State(from), false, shiftDays);
}

TEST(LiveTrace, AGaugeCarriesItsScale) {
  TiAngularGauge shown(nullptr, "g"), replay(nullptr, "g");
  shown.PositionMax = 300;
  shown.TickMajorCount = 7;
  shown.Sections = {{60, clYellow}, {240, clLime}, {300, clYellow}};
  shown.Refresh();
  shown.SetPosition(231);
  livetrace::Apply(Moved(replay, shown));
  EXPECT_EQ(replay.PositionMax, 300);
  EXPECT_EQ(replay.TickMajorCount, 7);
  EXPECT_EQ(replay.Sections, shown.Sections);
  EXPECT_EQ(replay.Position(), 231);
}

TEST(LiveTrace, ASliderCarriesItsRange) {
  TiSlider shown(nullptr, "s"), replay(nullptr, "s");
  shown.SetPositionMax(1000);
  shown.SetPosition(800);
  int changes = 0;
  replay.OnPositionChange = [&changes] { ++changes; };
  livetrace::Apply(Moved(replay, shown));
  EXPECT_EQ(replay.PositionMax(), 1000);
  EXPECT_EQ(replay.Position(), 800);  // not clamped to the default range
  EXPECT_EQ(changes, 0);              // the replay shows, it does not act
}

TEST(LiveTrace, AnOwnerDrawnPanelPaintsWhatTheProgramPainted) {
  TStatusBar shown(nullptr, "sb"), replay(nullptr, "sb");
  for (TStatusBar* s : {&shown, &replay}) {
    s->Panels.resize(3);
    s->Panels[1].OwnerDraw = true;
    s->Panels[1].Width = 100;
  }
  int width = 30;  // the program's own state behind the panel, which the replay does not have
  shown.OnDrawPanel = [&width](TCanvas& c, int, const TRect& r) {
    c.BrushColor = clLime;
    for (int x = 0; x < width; x += 10) c.FillRect({r.Left + x, r.Top, r.Left + x + 16, r.Bottom});
  };
  shown.SetPanelText(0, "Connected.");
  livetrace::Apply(Moved(replay, shown));
  EXPECT_EQ(replay.PanelText(0), "Connected.");
  EXPECT_FALSE(Painted(shown, 1).empty());
  EXPECT_EQ(Painted(replay, 1), Painted(shown, 1));
  width = 60;
  livetrace::Apply(Moved(replay, shown));
  EXPECT_EQ(Painted(replay, 1), Painted(shown, 1));
}

TEST(LiveTrace, PlotPointsMoveOntoTheReplaysClock) {
  TiPlot shown(nullptr, "p"), replay(nullptr, "p");
  for (TiPlot* p : {&shown, &replay})
    for (int ch = 0; ch < 3; ++ch) p->AddChannel();
  const double recorded = 46000.5, shift = 12.25;
  shown.AddDataArray(recorded, {1, 2, 3});
  livetrace::Apply(Moved(replay, shown, shift));
  for (int ch = 0; ch < 3; ++ch) {
    ASSERT_EQ(replay.GetChannel(ch).Points.size(), 1u);
    EXPECT_EQ(replay.GetChannel(ch).Points.back(), std::make_pair(recorded + shift, ch + 1.0));
  }
  // Half a second later on the recording's clock is half a second later on the replay's.
  shown.AddDataArray(recorded + 0.5 / 86400, {4, 5, 6});
  livetrace::Apply(Moved(replay, shown, shift));
  const auto& points = replay.GetChannel(0).Points;
  EXPECT_NEAR(points.back().first - points.front().first, 0.5 / 86400, 1e-9);  // 0.1 ms
}

}  // namespace
