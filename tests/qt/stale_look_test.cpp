// A reading that is no longer current looks it on the real widgets: a coloured box gives up its
// colour whole (faded part of the way, a lime or yellow box still passed for a live reading), a
// spin edit showing the relay's clock greys, and both look live again once current. A once-coloured
// box greys its text as a plain one does, so none of them reads as live beside the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QImage>
#include <QPalette>
#include <QWidget>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "qt/ShownForm.h"

namespace {

// A reading of every kind of display a page holds, each as a live page shows it: coloured and
// plain boxes, the relay's clock, lamps lit and dark, a memo, a switch lamp, a switch slider, a
// readout, a gauge with its bands, a grid, a trend and a spectrum.
struct Readings : TForm {
  Readings() : TForm("Readings", "Readings") {
    thermal.SetBounds(8, 8, 90, 24);
    trip.SetBounds(8, 40, 90, 24);
    year.SetBounds(8, 72, 90, 24);
    lamp.SetBounds(8, 104, 90, 24);
    darkLamp.SetBounds(8, 136, 90, 24);
    plain.SetBounds(8, 168, 90, 24);
    memo.SetBounds(8, 200, 140, 60);
    switchLamp.SetBounds(8, 268, 90, 24);
    slider.SetBounds(8, 300, 120, 80);
    readout.SetBounds(8, 388, 90, 28);
    gauge.SetBounds(160, 8, 180, 180);
    grid.SetBounds(160, 196, 180, 120);
    plot.SetBounds(360, 8, 320, 200);
    spectrum.SetBounds(360, 216, 320, 160);

    thermal.ReadOnly = trip.ReadOnly = plain.ReadOnly = memo.ReadOnly = true;
    thermal.SetColor(clLime);
    trip.SetColor(clYellow);
    lamp.SetActive(true);
    memo.Lines.Add("Data exchange");
    switchLamp.SetActive(true);
    slider.SetPosition(1);
    readout.SetValue(12.5);
    gauge.PositionMax = 120;
    gauge.TickMajorCount = 13;
    gauge.Sections = {{100, clLime}, {120, clYellow}};
    gauge.Refresh();
    gauge.SetPosition(80);
    grid.FixedRows = 0;
    for (int r = 0; r < grid.RowCount(); ++r) {
      grid.SetCell(0, r, "I" + std::to_string(r + 1));
      grid.SetCell(1, r, r % 2 ? "1" : "0");
    }
    plot.AddChannel("Red", clRed);
    plot.AddChannel("Blue", clBlue);
    plot.YMax = 120;
    for (int i = 0; i < 40; ++i) plot.AddDataArray(i, {40.0 + i, 80.0 - i});
    spectrum.SetBarCount(10);
    for (int i = 0; i < 10; ++i) spectrum.SetBar(i, 90.0 / (i + 1));
  }
  TEdit thermal{this, "thermal", "40"};
  TEdit plain{this, "plain", "403"};
  TEdit trip{this, "trip", "120"};
  TSpinEdit year{this, "year", 2000, 2099, 2024};
  TiLedRectangle lamp{this, "lamp", "In Service"};
  TiLedRectangle darkLamp{this, "darkLamp", "Alarm"};
  TMemo memo{this, "memo"};
  TiSwitchLed switchLamp{this, "switchLamp", "Input 4"};
  TiSwitchSlider slider{this, "slider", {"Local", "Remote", "Off"}};
  TiAnalogDisplay readout{this, "readout"};
  TiAngularGauge gauge{this, "gauge"};
  TStringGrid grid{this, "grid", 3, 4};
  TiPlot plot{this, "plot"};
  TiSpectrumDisplay spectrum{this, "spectrum"};
};

// What fills the box, right of its text and inside its frame.
QColor Fill(QWidget* w) {
  const QImage image = w->grab().toImage();
  return image.pixelColor(image.width() - 8, image.height() / 2);
}

// A grey (the window's own colours) has next to no saturation; lime, yellow and any part-way
// blend of them with grey have plenty.
bool Tinted(const QColor& c) { return c.hsvSaturation() > 40; }

}  // namespace

// The readings shown in a window of the Qt backend.
using StaleLook = ShownForm<Readings>;

TEST_F(StaleLook, ColouredReadingsLoseTheirColourAndTheClockGreys) {
  struct Case {
    TEdit& box;
    int hue;  // lime 120, yellow 60
  };
  const Case cases[] = {{form.thermal, 120}, {form.trip, 60}};
  form.plain.SetStale(true);
  backend.FlushPending();
  QWidget* plain = backend.WidgetOf(form.plain);
  ASSERT_TRUE(plain);
  const QColor plainText = plain->palette().color(QPalette::Disabled, QPalette::Text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.Name());
    QWidget* w = backend.WidgetOf(c.box);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Tinted(Fill(w))) << Fill(w).name().toStdString();
    EXPECT_NEAR(Fill(w).hsvHue(), c.hue, 5);
    c.box.SetStale(true);
    backend.FlushPending();
    EXPECT_FALSE(Tinted(Fill(w))) << Fill(w).name().toStdString();
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Text).name().toStdString(),
              plainText.name().toStdString());
    c.box.SetStale(false);
    backend.FlushPending();
    EXPECT_NEAR(Fill(w).hsvHue(), c.hue, 5);
  }
  QWidget* clock = backend.WidgetOf(form.year);
  ASSERT_TRUE(clock);
  EXPECT_TRUE(clock->isEnabled());
  form.year.SetStale(true);
  backend.FlushPending();
  EXPECT_FALSE(clock->isEnabled());
  form.year.SetStale(false);
  backend.FlushPending();
  EXPECT_TRUE(clock->isEnabled());

  // A lit lamp and a dark one, as the window shows them (it draws each with whatever effect
  // it has), read near their left edge, clear of the caption.
  form.lamp.SetActive(true);
  form.darkLamp.SetActive(false);
  backend.FlushPending();
  auto colourOf = [&](TControl& c) {
    QWidget* lamp = backend.WidgetOf(c);
    const QPoint at = lamp->mapTo(lamp->window(), QPoint(4, lamp->height() / 2));
    return lamp->window()->grab().toImage().pixelColor(at);
  };
  EXPECT_TRUE(Tinted(colourOf(form.lamp))) << colourOf(form.lamp).name().toStdString();
  form.lamp.SetStale(true);
  form.darkLamp.SetStale(true);
  backend.FlushPending();
  EXPECT_FALSE(Tinted(colourOf(form.lamp))) << colourOf(form.lamp).name().toStdString();
  // Its last state still reads: lit is the lighter grey.
  EXPECT_GT(colourOf(form.lamp).lightness(), colourOf(form.darkLamp).lightness() + 40);
  form.lamp.SetStale(false);
  backend.FlushPending();
  EXPECT_TRUE(Tinted(colourOf(form.lamp))) << colourOf(form.lamp).name().toStdString();
}

namespace {

// The most saturated pixel and the darkest one of an image.
struct Ink {
  int saturation = 0;
  int darkest = 255;
};
Ink InkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      ink.saturation = std::max(ink.saturation, c.hsvSaturation());
      ink.darkest = std::min(ink.darkest, c.lightness());
    }
  return ink;
}

}  // namespace

// Every kind of display a page can hold, read from the window's pixels as the user sees it (each
// widget drawn with whatever effect it has): stale, no colour of it is left that could pass for a
// live reading, and its ink (text, ticks, needle, traces, frame) fades; current again, it looks as
// it did before.
TEST_F(StaleLook, EveryKindOfDisplayShowsItInItsPixels) {
  struct Case {
    TControl& display;
    bool coloured;  // shows a colour while live
  };
  // clang-format off
  const Case cases[] = {
      {form.plain, false},     {form.thermal, true},     {form.trip, true},
      {form.memo, false},      {form.year, false},       {form.grid, false},
      {form.lamp, true},       {form.darkLamp, false},   {form.switchLamp, true},
      {form.slider, false},    {form.readout, true},     {form.gauge, true},
      {form.plot, true},       {form.spectrum, true},
  };
  // clang-format on
  // Each display's part of the window as the window draws it.
  auto shot = [&] {
    std::vector<QImage> parts;
    backend.FlushPending();
    QWidget* window = backend.WidgetOf(form);
    const QImage whole = window->grab().toImage();
    for (const Case& c : cases) {
      QWidget* w = backend.WidgetOf(c.display);
      parts.push_back(whole.copy(QRect(w->mapTo(window, QPoint(0, 0)), w->size())));
    }
    return parts;
  };
  const std::vector<QImage> live = shot();
  for (const Case& c : cases) c.display.SetStale(true);
  const std::vector<QImage> stale = shot();
  for (const Case& c : cases) c.display.SetStale(false);
  const std::vector<QImage> again = shot();

  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.display.Name());
    const Ink before = InkOf(live[i]), after = InkOf(stale[i]);
    if (c.coloured) {
      EXPECT_GT(before.saturation, 150);
    }
    EXPECT_LE(after.saturation, 40);
    EXPECT_GE(after.darkest, before.darkest + 40) << before.darkest;
    EXPECT_TRUE(again[i] == live[i]);
  }
}
