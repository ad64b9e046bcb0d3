// A slider with ticks writes its scale's values beside them on the real widget: both ends and a
// few ticks between, taken from the control's own range, inside the widget (a narrow upright
// slider too) and never over one another.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "qt/ShownForm.h"

namespace {

struct Sliders : TForm {
  Sliders() : TForm("Sliders", "Sliders") {
    current.SetBounds(8, 8, 56, 210);  // as narrow as the simulated inputs' sliders
    current.SetPositionMax(1000);
    leak.SetBounds(70, 8, 56, 210);
    leak.SetPositionMax(3000);
    factor.SetBounds(130, 8, 240, 40);
    factor.SetPositionMin(0.5);
    factor.SetPositionMax(2.5);
  }
  TiSlider current{this, "current"};
  TiSlider leak{this, "leak"};
  TiSlider factor{this, "factor"};
};

// Text is drawn in the window's text colour (black); the groove and the handle are light greys.
bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// How many rows (upright text) or columns (lying text) of `area` hold ink: a value's digits span
// several, a tick line one at most.
int InkSpan(const QImage& image, const QRect& area, bool rows) {
  const QRect r = area & image.rect();
  int span = 0;
  for (int a = 0; a < (rows ? r.height() : r.width()); ++a) {
    bool any = false;
    for (int b = 0; b < (rows ? r.width() : r.height()) && !any; ++b)
      any = rows ? Ink(image, r.left() + b, r.top() + a) : Ink(image, r.left() + a, r.top() + b);
    span += any;
  }
  return span;
}

// The three sliders shown on the offscreen platform through the real backend.
using SliderScale = ShownForm<Sliders>;

}  // namespace

TEST_F(SliderScale, BothEndsOfTheScaleHaveTheirValuesWrittenBesideTheTicks) {
  for (TiSlider* s : {&form.current, &form.leak, &form.factor}) {
    SCOPED_TRACE(s->Name());
    QWidget* w = backend.WidgetOf(*s);
    ASSERT_TRUE(w);
    const QImage image = w->grab().toImage();
    const int wd = image.width(), ht = image.height();
    // The ends' corners on the ticks' side (right of an upright slider, below a lying one).
    const bool upright = ht > wd;
    const QRect ends[] = {
        upright ? QRect(wd / 2, 0, wd - wd / 2, 24) : QRect(0, ht / 2, 40, ht),
        upright ? QRect(wd / 2, ht - 24, wd - wd / 2, 24) : QRect(wd - 40, ht / 2, 40, ht)};
    for (const QRect& end : ends) EXPECT_GE(InkSpan(image, end, upright), 5) << end.y();
  }
}

TEST_F(SliderScale, TheValuesFollowTheControlsRangeAndKeepApart) {
  struct Case {
    TiSlider& slider;
    QString first, last;
  };
  const Case cases[] = {
      {form.current, "0", "1000"}, {form.leak, "0", "3000"}, {form.factor, "0.5", "2.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider.Name());
    auto* w = dynamic_cast<qtb::StepSlider*>(backend.WidgetOf(c.slider));
    ASSERT_TRUE(w);
    const auto labels = w->ScaleLabels();
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels.front().text, c.first);
    EXPECT_EQ(labels.back().text, c.last);
    const QImage image = w->grab().toImage();
    for (size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(labels[i].text.toStdString());
      EXPECT_TRUE(w->rect().contains(labels[i].at));
      if (i > 0) {
        EXPECT_FALSE(labels[i].at.intersects(labels[i - 1].at));
      }
    }
    EXPECT_GE(InkSpan(image, labels.back().at, w->orientation() == Qt::Vertical), 5);
  }
  // A new range is written at once.
  form.current.SetPositionMax(400);
  backend.FlushPending();
  auto* w = dynamic_cast<qtb::StepSlider*>(backend.WidgetOf(form.current));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->ScaleLabels().back().text, "400");
}
