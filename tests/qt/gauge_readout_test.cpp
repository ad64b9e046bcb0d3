// The gauge's readout (the position and its unit under the hub) is written clear of the scale's
// values and ticks and inside the dial, for every scale the program shows, at the sizes a gauge
// takes, at the end of the scale ("≥ 120 %") and below it. The glyphs' ink is measured here from
// the font as the widget draws it. The test program runs once more at 1.5 and at 2 times the
// screen's scale (QT_SCALE_FACTOR), where text is laid out on a finer grid.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>
#include <string>
#include <vector>

#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "qt/TestApplication.h"

namespace {

std::string Described(const QRectF& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
         std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// Where a text drawn centred in a box leaves ink: its tight bounds on the baseline the box gives.
QRectF InkOf(const QString& text, const QRectF& box, const QFont& font) {
  const QFontMetricsF fm(font);
  const double baseline = box.center().y() - fm.height() / 2 + fm.ascent();
  const double left = box.center().x() - fm.horizontalAdvance(text) / 2;
  return fm.tightBoundingRect(text).translated(left, baseline);
}

TEST(QtGauge, ReadoutStaysClearOfTheScale) {
  TestApplication();
  struct Scale {
    double max;
    int ticks;
    const char* unit;
  };
  // Thermal capacity, load current, and the voltage gauge's scales.
  const Scale scales[] = {{100, 11, "%"}, {120, 13, "%"}, {300, 11, "V"},  {400, 9, "V"},
                          {700, 8, "V"},  {2500, 6, "V"}, {8000, 9, "V"}};
  for (const Scale& s : scales) {
    for (int side : {160, 130, 110}) {
      for (double fraction : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(testing::Message() << s.max << " " << s.unit << ", " << side << " px, at "
                                        << fraction);
        TForm form{"Form", "Form"};
        TiAngularGauge gauge{&form, "gauge"};
        gauge.PositionMax = s.max;
        gauge.TickMajorCount = s.ticks;
        gauge.Unit = s.unit;
        gauge.SetPosition(s.max * fraction);
        qtb::GaugeWidget w(&gauge, nullptr);
        w.setFont(qtb::ProgramFont());
        w.resize(side, side);
        if (qEnvironmentVariableIsSet("VUMA_TEST_SCALE")) {
          ASSERT_DOUBLE_EQ(w.devicePixelRatioF(), qEnvironmentVariable("VUMA_TEST_SCALE").toDouble());
        }

        const QString text = w.Readout();
        ASSERT_TRUE(text.endsWith(QString::fromUtf8(s.unit)));
        QFont font;
        const QRectF readout = InkOf(text, w.ReadoutPlace(text, font), font);
        for (const QRectF& taken : w.ScaleInk()) EXPECT_FALSE(readout.intersects(taken)) << Described(readout) << " over " << Described(taken);
        // Inside the dial.
        const QPointF centre(side / 2.0, side / 2.0);
        const double radius = (side - 4) / 2.0;
        for (const QPointF& corner : {readout.bottomLeft(), readout.bottomRight()})
          EXPECT_LE(std::hypot(corner.x() - centre.x(), corner.y() - centre.y()), radius)
              << Described(readout);
        // Still readable: no smaller than the scale's own values.
        EXPECT_GE(QFontMetricsF(font).capHeight(),
                  QFontMetricsF(qtb::ScaleFontOf(w.font())).capHeight() - 0.5);
      }
    }
  }
}

}  // namespace
