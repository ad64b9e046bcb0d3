// A trend's legend is measured when its titles, its font or its room change, not on every paint:
// the points move on every answer, the titles seldom.
#include <gtest/gtest.h>

#include <QFont>

#include <functional>

#include "platform/qt/QtInstruments.h"
#include "platform/ui/Instruments.h"
#include "qt/TestApplication.h"

TEST(QtPlotLegend, TitlesAreMeasuredOnlyWhenTheyChange) {
  TestApplication();
  TiPlot plot(nullptr, "Trend");
  plot.AddChannel("Red phase current");
  plot.AddChannel("White phase current");
  plot.AddChannel("");  // shown as "Channel 3"
  qtb::PlotWidget widget(&plot, nullptr);
  widget.resize(500, 240);
  widget.grab();
  const int first = widget.LegendMeasures();
  ASSERT_GT(first, 0);

  // New points, the same titles: nothing is measured again.
  for (int i = 0; i < 3; ++i) {
    plot.AddDataArray(i, {1.0 + i, 2.0, 3.0});
    widget.grab();
  }
  EXPECT_EQ(widget.LegendMeasures(), first);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a title", [&] { plot.GetChannel(1).Title = "Blue phase current"; }},
      {"a channel leaving the legend", [&] { plot.SetChannelVisible(0, true, false); }},
      {"the font", [&] { widget.setFont(QFont(widget.font().family(), widget.font().pointSize() + 4)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = widget.LegendMeasures();
    c.change();
    widget.grab();
    EXPECT_GT(widget.LegendMeasures(), before);
    const int after = widget.LegendMeasures();
    widget.grab();
    EXPECT_EQ(widget.LegendMeasures(), after);
  }
}
