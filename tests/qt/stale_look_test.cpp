// A reading that is no longer current looks it on the real widgets: a coloured box gives up its
// colour whole (faded part of the way, a lime or yellow box still passed for a live reading), a
// spin edit showing the relay's clock greys, and both look live again once current. A once-coloured
// box greys its text as a plain one does, so none of them reads as live beside the others.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QWidget>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "qt/TestApplication.h"

namespace {

struct Readings : TForm {
  Readings() : TForm("Readings", "Readings") {
    thermal.SetBounds(8, 8, 90, 24);
    trip.SetBounds(8, 40, 90, 24);
    year.SetBounds(8, 72, 90, 24);
    lamp.SetBounds(8, 104, 90, 24);
    darkLamp.SetBounds(8, 136, 90, 24);
    plain.SetBounds(8, 168, 90, 24);
  }
  TEdit thermal{this, "thermal", "40"};
  TEdit plain{this, "plain", "403"};
  TEdit trip{this, "trip", "120"};
  TSpinEdit year{this, "year", 2000, 2099, 2024};
  TiLedRectangle lamp{this, "lamp", "In Service"};
  TiLedRectangle darkLamp{this, "darkLamp", "Alarm"};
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

TEST(StaleLook, ColouredReadingsLoseTheirColourAndTheClockGreys) {
  TestApplication();
  QtBackend backend;
  TApplication app(&backend);
  {
    Readings form;
    form.thermal.ReadOnly = form.trip.ReadOnly = form.plain.ReadOnly = true;
    form.thermal.SetColor(clLime);
    form.trip.SetColor(clYellow);
    form.Show();
    backend.FlushPending();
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
    form.Hide();
  }
}
