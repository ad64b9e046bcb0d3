// Texts a trend or a spectrum draws on every paint are laid out once and drawn from that layout;
// what lands on the screen must be what drawText puts there, wherever the text is aligned.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Instruments.h"
#include "qt/TestApplication.h"

namespace {

// The pixels of one text drawn into a white image by `draw`.
template <class Draw>
QImage Drawn(const QFont& font, Draw draw) {
  QImage img(160, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::black);
  draw(p);
  return img;
}

}  // namespace

TEST(LaidOutTexts, DrawWhereDrawTextDraws) {
  TestApplication();
  struct Case {
    QRectF rect;
    int align;
    const char* text;
  };
  const Case cases[] = {
      {QRectF(10, 10, 80, 12), Qt::AlignVCenter | Qt::AlignLeft, "Red phase current"},
      {QRectF(10, 10, 40, 12), Qt::AlignVCenter | Qt::AlignRight, "-50"},
      {QRectF(3.5, 14.25, 45, 12), Qt::AlignLeft, "16:57:00"},
      {QRectF(0, 0, 160, 14), Qt::AlignCenter, "Actual Data Recorder"},
      {QRectF(20, 20, 27.3, 12), Qt::AlignHCenter, "9"},
      // Wider than its rectangle: clipped to it, as drawText clips.
      {QRectF(10, 10, 30, 12), Qt::AlignVCenter | Qt::AlignLeft, "Thermal capacity"},
  };
  QFont bold = QApplication::font();
  bold.setBold(true);
  qtb::LaidOutTexts texts;
  for (const QFont& font : {QApplication::font(), bold}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      const QImage expected =
          Drawn(font, [&](QPainter& p) { p.drawText(c.rect, c.align, QString(c.text)); });
      // Twice: the second draw comes from the layout the first made.
      for (int round = 0; round < 2; ++round)
        EXPECT_EQ(Drawn(font, [&](QPainter& p) { texts.Draw(p, c.rect, c.align, c.text); }),
                  expected);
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
