#pragma once
// The boundary between the model's Windows-1252 byte strings and Qt's Unicode, plus colours and
// fonts.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QStaticText>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"

class QPaintDevice;
class QPainter;

namespace qtb {

// Every byte becomes one UTF-16 unit (the five undefined bytes map to the C1 controls of the
// same number), so positions in the model's text and in the widget's text agree.
QString ToQ(const std::string& cp1252);
// Characters outside the code page become '?'.
std::string FromQ(const QString& s);
char FromQChar(QChar c);
// Message text: CR LF, LF CR, lone CR and lone LF each become one line break.
QString ToQMessage(const std::string& cp1252);
// A caption without its accelerator marks ("&File" -> "File", "&&" -> "&").
QString StripAccel(const QString& s);

// clDefault and clNone give an invalid colour (keep the style's own); negative values are the
// system colours, taken from `palette`.
QColor ToQColor(TColor c, const QPalette& palette);
inline bool IsSet(TColor c) { return c != clDefault && c != clNone; }

// The model's font names mapped onto faces this system has. A font height in device units is
// the character height when negative (without internal leading, as the classic fonts take it)
// and the cell height when positive.
QFont ToQFont(const TFont& f);
void InstallFontSubstitutes();
// The face the whole program writes in unless a control has its own; takes the faces
// InstallFontSubstitutes maps it onto.
QFont ProgramFont();

// Widths of the texts a widget shows, one slot for each (a panel, a tab, a caption), each
// measured again only when its text or the font changes: widgets are asked for their size far
// more often than their texts change, and measuring text is slow.
class TextWidths {
 public:
  // Accelerator marks ("&File") are left out of the measure where the text is drawn without them.
  enum class Accel { Kept, Stripped };
  int Of(size_t slot, const std::string& text, const QFont& font, Accel accel);

 private:
  QFont font_;
  std::vector<std::pair<std::string, int>> widths_;  // by slot; -1 not measured yet
};

// Texts a widget draws again on every paint (a trend's legend and scale values, a spectrum's
// axis), each laid out once and drawn from that layout while the text and the font stay: laying
// out a line is most of what drawing it costs.
class LaidOutTexts {
 public:
  // As QPainter::drawText(r, align, text) with the painter's font, for one line: the same pixels.
  void Draw(QPainter& p, const QRectF& r, int align, const QString& text);
  int LayoutsMade() const { return made_; }

 private:
  // A line as drawText places it: by a box as tall as the font's ascent and descent (the spacing
  // below a line left out) and as wide as the line, the glyphs set by their advance, which leaves
  // out the last one's overhang.
  struct Line {
    QStaticText text;
    QSizeF box;
    qreal advance = 0;
    // The pixels the line covers drawn at a whole pixel, from the box's top left; null where
    // they are not known.
    QRect ink;
    bool asDrawText = false;
  };
  const Line& Of(const QString& text, const QFont& font, const QPaintDevice& device);
  struct ByFont {
    QFont font;
    QSize dpi;
    QHash<QString, Line> lines;
  };
  std::vector<ByFont> fonts_;
  int made_ = 0;
};

// A value written along a scale (gauges, sliders, plots): whole values as integers, else up to
// six significant digits.
QString ScaleNumber(double v);
// The face a scale writes its values in: a point smaller than `f`.
QFont ScaleFontOf(const QFont& f);

}  // namespace qtb
