#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace qtb {
namespace {

// 0x80..0x9F of Windows-1252; the undefined five map to the C1 control of the same number.
// clang-format off
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};
// clang-format on

}  // namespace

QString ToQ(const std::string& s) {
  QString out;
  out.resize(static_cast<qsizetype>(s.size()));
  QChar* d = out.data();
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return out;
}

char FromQChar(QChar qc) {
  const char16_t u = qc.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

std::string FromQ(const QString& s) {
  std::string out;
  out.reserve(static_cast<size_t>(s.size()));
  for (qsizetype i = 0; i < s.size(); ++i) {
    // A surrogate pair is one character outside the code page: one '?'.
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
      out += '?';
      ++i;
      continue;
    }
    out += FromQChar(s[i]);
  }
  return out;
}

QString ToQMessage(const std::string& s) {
  std::string t;
  t.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\r' || c == '\n') {
      const char other = c == '\r' ? '\n' : '\r';
      if (i + 1 < s.size() && s[i + 1] == other) ++i;
      t += '\n';
    } else {
      t += c;
    }
  }
  return ToQ(t);
}

QString StripAccel(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'&') {
      if (i + 1 < s.size() && s[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

QColor ToQColor(TColor c, const QPalette& pal) {
  if (!IsSet(c)) return QColor();
  if (c < 0) {
    // System colour indexes of the classic palette.
    switch (c & 0xFF) {
      case 0:
        return pal.color(QPalette::Mid);  // scroll bar
      case 1:
      case 2:
      case 3:
        return pal.color(QPalette::Window);  // desktop, captions
      case 4:
        return pal.color(QPalette::Window);  // menu
      case 5:
        return pal.color(QPalette::Base);  // window
      case 6:
        return pal.color(QPalette::Shadow);  // window frame
      case 7:
        return pal.color(QPalette::WindowText);  // menu text
      case 8:
        return pal.color(QPalette::Text);  // window text
      case 9:
        return pal.color(QPalette::HighlightedText);  // caption text
      case 13:
        return pal.color(QPalette::Highlight);
      case 14:
        return pal.color(QPalette::HighlightedText);
      case 15:
        return pal.color(QPalette::Button);  // button face
      case 16:
        return pal.color(QPalette::Dark);  // button shadow
      case 17:
        return pal.color(QPalette::Disabled, QPalette::Text);  // gray text
      case 18:
        return pal.color(QPalette::ButtonText);
      case 20:
        return pal.color(QPalette::Light);  // button highlight
      case 21:
        return pal.color(QPalette::Shadow);  // 3D dark shadow
      case 22:
        return pal.color(QPalette::Midlight);  // 3D light
      case 23:
        return pal.color(QPalette::ToolTipText);
      case 24:
        return pal.color(QPalette::ToolTipBase);
      default:
        return pal.color(QPalette::Window);
    }
  }
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void InstallFontSubstitutes() {
  // fonts-liberation supplies metric-compatible faces for the classic Windows ones.
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Courier", "Liberation Mono");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Microsoft Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Tahoma", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

QFont ProgramFont() { return QFont(QStringLiteral("MS Sans Serif"), 8); }

QString ScaleNumber(double v) {
  if (std::fabs(v - std::round(v)) < 1e-9)
    return QString::number(static_cast<long long>(std::round(v)));
  return QString::number(v, 'g', 6);
}

QFont ScaleFontOf(const QFont& f) {
  QFont small = f;
  small.setPointSizeF(std::max(6.0, f.pointSizeF() - 1));
  return small;
}

QFont ToQFont(const TFont& f) {
  QFont q(ToQ(f.Name));
  q.setBold(f.Bold);
  if (f.Height < 0) {
    // The character height, without internal leading: the em, which is Qt's pixel size.
    q.setPixelSize(-f.Height);
  } else if (f.Height > 0) {
    // The cell height, ascent plus descent: the em scaled by the face's proportions.
    QFont probe = q;
    probe.setPixelSize(1000);
    const QFontMetricsF fm(probe);
    const double cell = fm.ascent() + fm.descent();
    q.setPixelSize(
        std::max(1, static_cast<int>(std::lround(f.Height * 1000.0 / (cell > 0 ? cell : 1000)))));
  } else {
    q.setPointSize(f.Size > 0 ? f.Size : 8);
  }
  return q;
}

int TextWidths::Of(size_t slot, const std::string& text, const QFont& font, Accel accel) {
  if (font != font_) {
    widths_.clear();
    font_ = font;
  }
  if (widths_.size() <= slot) widths_.resize(slot + 1, {std::string(), -1});
  auto& [known, width] = widths_[slot];
  if (width < 0 || known != text) {
    known = text;
    const QString shown = accel == Accel::Stripped ? StripAccel(ToQ(text)) : ToQ(text);
    width = QFontMetrics(font).horizontalAdvance(shown);
  }
  return width;
}

// A scrolling time axis brings new texts all the time; past this many the old ones go.
constexpr int kMaxLaidOutTexts = 512;
// A widget draws in a few fonts (a bold title, its own, a scale's).
constexpr size_t kMaxLaidOutFonts = 4;

namespace {

// The pixels a line covers drawn at a whole pixel, from its box's top left, found by drawing it
// once on a surface of `device`'s resolution: whatever smoothing and hinting the system applies
// counts. Null where nothing shows or the ink passes the box by more than the box's height.
QRect InkOf(const QStaticText& text, const QFont& font, const QPaintDevice& device, QSizeF box) {
  const int margin = qCeil(box.height());
  QImage probe(qCeil(box.width()) + 2 * margin, qCeil(box.height()) + 2 * margin,
               QImage::Format_RGB32);
  probe.setDotsPerMeterX(qRound(device.logicalDpiX() / 0.0254));
  probe.setDotsPerMeterY(qRound(device.logicalDpiY() / 0.0254));
  probe.fill(Qt::white);
  {
    QPainter q(&probe);
    q.setFont(font);
    q.setPen(Qt::black);
    q.drawStaticText(QPointF(margin, margin), text);
  }
  const QRgb white = qRgb(255, 255, 255);
  int left = probe.width(), right = -1, top = probe.height(), bottom = -1;
  for (int y = 0; y < probe.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < probe.width(); ++x)
      if (row[x] != white) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  if (right < 0 || left == 0 || top == 0 || right == probe.width() - 1 ||
      bottom == probe.height() - 1)
    return QRect();
  return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-margin, -margin);
}

}  // namespace

const LaidOutTexts::Line& LaidOutTexts::Of(const QString& text, const QFont& font,
                                           const QPaintDevice& device) {
  // A font is laid out for a resolution, which its comparison leaves out.
  const QSize dpi(device.logicalDpiX(), device.logicalDpiY());
  auto slot = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const ByFont& f) { return f.font == font && f.dpi == dpi; });
  if (slot == fonts_.end()) {
    if (fonts_.size() >= kMaxLaidOutFonts) fonts_.clear();
    fonts_.push_back(ByFont{font, dpi, {}});
    slot = fonts_.end() - 1;
  }
  QHash<QString, Line>& lines = slot->lines;
  if (lines.size() >= kMaxLaidOutTexts) lines.clear();
  auto it = lines.find(text);
  if (it == lines.end()) {
    Line line;
    // drawText sets tabs on its own stops and breaks lines; such a text is left to it.
    line.asDrawText = std::any_of(text.begin(), text.end(), [](QChar c) {
      return c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator;
    });
    if (!line.asDrawText) {
      line.text = QStaticText(text);
      line.text.setTextFormat(Qt::PlainText);
      line.text.prepare(QTransform(), font);
      // The static text's own size counts the spacing below the line and rounds its height up,
      // which would set a centred line up to a pixel higher than drawText does in a face with
      // line spacing; the line is measured the way drawText measures it instead.
      QTextLayout layout(text, font);
      layout.beginLayout();
      QTextLine measured = layout.createLine();
      measured.setLineWidth(0x01000000);
      layout.endLayout();
      line.box = QSizeF(measured.naturalTextWidth(), measured.ascent() + measured.descent());
      line.advance = measured.horizontalAdvance();
      line.ink = InkOf(line.text, font, device, line.box);
      ++made_;
    }
    it = lines.insert(text, line);
  }
  return *it;
}

void LaidOutTexts::Draw(QPainter& p, const QRectF& r, int align, const QString& text) {
  if (text.isEmpty()) return;
  // Turned or scaled, and on a surface of finer pixels than the widget's (a screen at a higher
  // scale), the layout's glyph positions, rounded before they are mapped, can fall a pixel beside
  // drawText's: such a painter is left to drawText.
  if (!p.transform().isIdentity() || p.device()->devicePixelRatioF() != 1)
    return p.drawText(r, align, text);
  const Line& line = Of(text, p.font(), *p.device());
  if (line.asDrawText) return p.drawText(r, align, text);
  // In drawText's own arithmetic, down to the last bit: the box's place decides the clip.
  double dy = 0, boxDx = 0, dx = 0;
  if (align & Qt::AlignBottom) dy = r.height() - line.box.height();
  else if (align & Qt::AlignVCenter) dy = (r.height() - line.box.height()) / 2;
  if (align & Qt::AlignRight) {
    boxDx = r.width() - line.box.width();
    dx = r.width() - line.advance;
  } else if (align & Qt::AlignHCenter) {
    boxDx = (r.width() - line.box.width()) / 2;
    dx = (r.width() - line.advance) / 2;
  }
  const double x = r.x() + dx, y = r.y() + dy;
  // drawText clips to the rectangle where the line's box passes it (a line too long, a rectangle
  // lower than the line). The clip costs more than the drawing, so it is left out where it cannot
  // take a pixel: where the line's pixels stay inside the pixels the rectangle holds whole. Drawn
  // between pixels, a glyph falls on the next one or is drawn a pixel wider than at a whole one.
  if (!r.contains(QRectF(QPointF(r.x() + boxDx, y), line.box))) {
    const QRect& ink = line.ink;
    const int wholeX = std::floor(x), wholeY = std::floor(y);
    const int partX = x > wholeX ? 1 : 0, partY = y > wholeY ? 1 : 0;
    const bool inside = !ink.isNull() && wholeX + ink.left() - partX >= std::ceil(r.left()) &&
                        wholeX + ink.right() + 2 * partX < std::floor(r.right()) &&
                        wholeY + ink.top() >= std::ceil(r.top()) &&
                        wholeY + ink.bottom() + partY < std::floor(r.bottom());
    if (!inside) {
      p.save();
      p.setClipRect(r, Qt::IntersectClip);
      p.drawStaticText(QPointF(x, y), line.text);
      p.restore();
      return;
    }
  }
  p.drawStaticText(QPointF(x, y), line.text);
}

}  // namespace qtb
