#pragma once
// The instrument widgets, painted from their model controls: lamps and switch lamps, slide and
// toggle switches, the multi-position switch, the angular gauge, analogue displays, the plot, the
// spectrum display, shapes.
#include <QByteArray>
#include <QPixmap>

#include <optional>
#include <vector>

#include "platform/qt/QtWidgets.h"

class QKeyEvent;

namespace qtb {

// An instrument paints every pixel of its rectangle, the parent's background where it draws
// nothing, so a repaint of the instrument leaves its group box alone.
class InstrumentWidget : public ModelWidget {
  Q_OBJECT
 public:
  InstrumentWidget(TControl* c, QWidget* parent) : ModelWidget(c, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  // Fills the rectangle with what the parent shows behind the instrument.
  void FillBehind(QPainter& p) const;
  // Veils what was painted when the instrument is disabled or shows a value no longer current.
  void DrawDisabled(QPainter& p) const;
  // The caption's width in the widget's font: a lamp is asked for its size on every change of
  // its model (its colour), not only of its caption.
  int CaptionWidth() const;
  // An instrument a user presses (a switch lamp, a switch) takes the keyboard as a button does:
  // Space presses it, and a dotted frame inside `r` shows that it has the keyboard.
  void TakeKeys();
  bool PressKey(QKeyEvent* e);
  void DrawFocus(QPainter& p, const QRect& r, const QColor& ink) const;

 private:
  mutable TextWidths captionWidth_;
};

class LampWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  LampWidget(TControl* c, QWidget* parent, bool clickable);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool clickable_;
  bool pressed_ = false;
};

class SwitchWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  SwitchWidget(TControl* c, QWidget* parent) : InstrumentWidget(c, parent) { TakeKeys(); }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// A vertical track with one stop per position, the knob at the current one, captions beside.
class SwitchSliderWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  using InstrumentWidget::InstrumentWidget;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
};

class GaugeWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  using InstrumentWidget::InstrumentWidget;
  QSize sizeHint() const override { return QSize(160, 160); }
  // What the dial writes under its hub (the position and the unit), where, and in which font;
  // what the scale's values and ticks take of the dial.
  QString Readout() const;
  QRectF ReadoutPlace(const QString& text, QFont& font) const;
  std::vector<QRectF> ScaleInk() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void PaintFace(QPainter& p) const;
  // The scale's values and where each is written.
  struct ScaleLabel {
    QRectF at;
    QString text;
  };
  std::vector<ScaleLabel> ScaleLabels(const QFont& font) const;
  QFont ScaleFont() const;
  // The dial without its needle, drawn again only when what it shows changes, with the places of
  // its values (the needle's paint writes a value it crosses again).
  QPixmap face_;
  QByteArray faceKey_;
  std::vector<ScaleLabel> labels_;
  // The scale's values the needle crosses, laid out once each.
  LaidOutTexts texts_;
  // The readout as last placed, for the face it was placed on.
  QString readoutText_;
  QByteArray readoutKey_;
  QRectF readoutAt_;
  QFont readoutFont_;
};

class DisplayWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  using InstrumentWidget::InstrumentWidget;
  QSize sizeHint() const override;
  QString Shown() const;

 protected:
  void paintEvent(QPaintEvent*) override;
};

class PlotWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  using InstrumentWidget::InstrumentWidget;
  QSize sizeHint() const override { return QSize(420, 220); }
  // How many times the legend's titles were measured or shortened to fit: once for each title
  // as long as the titles, the font and the legend's width stay.
  int LegendMeasures() const { return legend_.measures; }
  // How many texts (titles, legend, scale values) were laid out: once each while they stay.
  int TextLayouts() const { return texts_.LayoutsMade(); }
  // Where the last painting drew the point (x, y): its pixel, when that lies between the frame's
  // top and bottom lines (not on them) and within its sides.
  std::optional<QPoint> PixelOf(double x, double y) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* e) override;

 private:
  // The plot's frame and its axes as last painted.
  struct Drawn {
    QRect area;
    double xmin = 0, span = 1, ylo = 0, yhi = 1;
  };
  std::optional<Drawn> drawn_;
  // The legend's titles as they were last measured, their widest width and the shown texts
  // shortened to the column.
  struct Legend {
    std::vector<std::string> titles;
    int widest = 0;
    int elidedTo = -1;
    std::vector<QString> shown;
    int measures = 0;
  };
  // Brings the legend up to the channels `entries` at column text width `textW` (-1: only the
  // widest width is needed yet).
  void MeasureLegend(const std::vector<int>& entries, int textW);
  Legend legend_;
  LaidOutTexts texts_;
};

class SpectrumWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  using InstrumentWidget::InstrumentWidget;
  QSize sizeHint() const override { return QSize(320, 160); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  LaidOutTexts texts_;
};

class ShapeWidget : public InstrumentWidget {
  Q_OBJECT
 public:
  using InstrumentWidget::InstrumentWidget;
  QSize sizeHint() const override { return QSize(40, 40); }

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace qtb
