// Texts a trend or a spectrum draws on every paint are laid out once and drawn from that layout;
// what lands on the screen must be what drawText puts there, wherever the text is aligned.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <string>

#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Instruments.h"
#include "qt/TestApplication.h"

namespace {

// The pixels of one text drawn by `draw` into a white image of `scale` pixels a point.
template <class Draw>
QImage Drawn(const QFont& font, double scale, Draw draw) {
  QImage img(int(160 * scale), int(40 * scale), QImage::Format_RGB32);
  img.setDevicePixelRatio(scale);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::black);
  draw(p);
  return img;
}

// Where the ink of an image lies, to say how far a text landed from where it belongs.
std::string InkOf(const QImage& img) {
  QRect ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  return QStringLiteral("(%1,%2 %3x%4)")
      .arg(ink.x())
      .arg(ink.y())
      .arg(ink.width())
      .arg(ink.height())
      .toStdString();
}

}  // namespace

// In every face the trend, the spectrum and the gauges write in: the program's own (which leaves
// space between lines and has glyphs that overhang their advance), its bold for titles, a scale's
// smaller one, and the platform's default; each set up here, whatever font the application has.
// Each rectangle also a fraction of a pixel along, where glyphs fall between pixels, and on a
// screen at twice the scale.
TEST(LaidOutTexts, DrawWhereDrawTextDraws) {
  TestApplication();
  qtb::InstallFontSubstitutes();
  const QFont program = qtb::ProgramFont();
  QFont bold = program;
  bold.setBold(true);
  const QFont platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  QFont platformBold = platform;
  platformBold.setBold(true);
  struct Case {
    QRectF rect;
    int align;
    const char* text;
  };
  const Case cases[] = {
      // A legend's line in a rectangle of the font's height: lower than the line, its ink inside.
      {QRectF(10, 10, 80, 12), Qt::AlignVCenter | Qt::AlignLeft, "Red phase current"},
      {QRectF(10, 10, 40, 12), Qt::AlignVCenter | Qt::AlignRight, "-50"},
      {QRectF(5, 5, 97.3, 12), Qt::AlignVCenter | Qt::AlignRight, "Red phase current"},
      {QRectF(5, 5, 40, 8), Qt::AlignVCenter | Qt::AlignLeft, "\u00b5s"},
      {QRectF(3.5, 14.25, 45, 12), Qt::AlignLeft, "16:57:00"},
      {QRectF(0, 0, 150, 14), Qt::AlignCenter, "Actual Data Recorder"},
      {QRectF(20, 20, 27.3, 12), Qt::AlignHCenter, "9"},
      {QRectF(5, 2.5, 60, 30), Qt::AlignBottom | Qt::AlignRight, "100.5"},
      // Clipped to the rectangle as drawText clips: a line wider than it, glyphs reaching below it
      // or passing a rectangle far lower than the line.
      {QRectF(10, 10, 30, 12), Qt::AlignVCenter | Qt::AlignLeft, "Thermal capacity"},
      {QRectF(10, 10, 80, 12), Qt::AlignVCenter | Qt::AlignLeft, "Frequency (Hz)"},
      {QRectF(10, 10.5, 60, 7), Qt::AlignCenter, "Wiring"},
      // drawText sets a tab on its own stops.
      {QRectF(10, 10, 140, 14), Qt::AlignVCenter | Qt::AlignRight, "Phase\tA"},
  };
  const QPointF along[] = {{0, 0}, {0.3, 0.25}, {0.5, 0.6}, {0.77, 0.5}};
  qtb::LaidOutTexts texts;
  for (const QFont& font : {program, bold, qtb::ScaleFontOf(program), platform, platformBold}) {
    for (const Case& c : cases) {
      for (const QPointF& by : along) {
        for (const double scale : {1.0, 2.0}) {
          const QRectF rect = c.rect.translated(by);
          SCOPED_TRACE(QStringLiteral("%1 \"%2\" at %3,%4, %5 pixels a point")
                           .arg(font.toString(), QString(c.text))
                           .arg(rect.x())
                           .arg(rect.y())
                           .arg(scale)
                           .toStdString());
          const QImage expected =
              Drawn(font, scale, [&](QPainter& p) { p.drawText(rect, c.align, QString(c.text)); });
          // Twice: the second draw comes from the layout the first made.
          for (int round = 0; round < 2; ++round) {
            const QImage drawn =
                Drawn(font, scale, [&](QPainter& p) { texts.Draw(p, rect, c.align, c.text); });
            EXPECT_TRUE(drawn == expected)
                << "ink at " << InkOf(drawn) << ", drawText's at " << InkOf(expected);
          }
        }
      }
    }
  }
}

TEST(LaidOutTexts, ATrendLaysOutItsTextsOnceWhileTheyStay) {
  TestApplication();
  TiPlot plot(nullptr, "Trend");
  plot.Title = "Actual Data Recorder";
  plot.XAxisTitle = "Time";
  plot.AddChannel("Red phase current");
  plot.AddChannel("White phase current");
  qtb::PlotWidget widget(&plot, nullptr);
  widget.resize(500, 240);
  plot.AddDataArray(0, {1.0, 2.0, 3.0});
  widget.grab();
  const int first = widget.TextLayouts();
  ASSERT_GT(first, 0);
  for (int i = 0; i < 3; ++i) {
    plot.AddDataArray(1, {2.0, 1.0, 2.0});
    widget.grab();
  }
  EXPECT_EQ(widget.TextLayouts(), first);
}
