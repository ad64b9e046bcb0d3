// The instruments: lamps, switches, sliders, gauges, displays, plots and the progress bar.
#include <QProgressBar>
#include <QSlider>
#include <algorithm>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Instruments.h"

namespace qtb {
namespace {

using namespace qtb::peers;
using Peer = KindHost::Peer;

// A lamp, a switch or a display: its natural size follows the caption or the shown value, so it
// is laid out again when that moves, and painted again.
void SyncSized(KindHost h, Peer& p) {
  QWidget* w = p.w;
  const QSize hint = w->sizeHint();
  if (w->property("vumaHint").toSize() != hint) {
    w->setProperty("vumaHint", hint);
    w->updateGeometry();
  }
  RepaintView(h, p);
}

// ---- Led, SwitchLed ----

QWidget* BuildLed(KindHost h, TControl& c, QWidget* parent) {
  QWidget* w = new LampWidget(&c, parent, false);
  h.Register(c, w);
  return w;
}

QWidget* BuildSwitchLed(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* l = new LampWidget(cp, parent, true);
  QObject::connect(l, &LampWidget::clicked, h.Owner(), [h, cp] {
    // The click that moved the focus here was refused by the field left: it does nothing.
    if (h.TakeRefused(cp)) return;
    h.UserInput(cp, [cp] { static_cast<TiSwitchLed*>(cp)->UserClick(); });
  });
  h.Register(c, l, l);
  return l;
}

// ---- SlideSwitch, ToggleSwitch ----

QWidget* BuildSwitch(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* s = new SwitchWidget(cp, parent);
  s->setCursor(Qt::PointingHandCursor);
  QObject::connect(s, &SwitchWidget::clicked, h.Owner(), [h, cp] {
    if (h.TakeRefused(cp)) return;
    h.UserInput(cp, [cp] { static_cast<TiSwitch*>(cp)->UserFlip(); });
  });
  h.Register(c, s, s);
  return s;
}

// Space on a focused switch lamp or switch presses it, as a click does.
template <auto Press>
UserStep SpaceKey(TControl& c, int key, char) {
  if (key != Qt::Key_Space || !EnabledChain(&c)) return {};
  using T = typename MemberOf<decltype(Press)>::type;
  return Do([&c] { (static_cast<T&>(c).*Press)(); });
}

// ---- Slider ----

QWidget* BuildSlider(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* s = new StepSlider(c.Height > c.Width ? Qt::Vertical : Qt::Horizontal, parent);
  s->setTickPosition(s->orientation() == Qt::Horizontal ? QSlider::TicksBelow
                                                        : QSlider::TicksRight);
  if (!HasAnyBounds(c)) s->setMinimumWidth(160);
  auto* sl = static_cast<TiSlider*>(cp);
  // While dragging, each move is a position change; the drag's end is the user's move.
  QObject::connect(s, &QSlider::sliderMoved, h.Owner(), [h, cp, sl](int v) {
    h.UserInput(
        cp, [sl, v] { sl->SetPosition(SliderScale(*sl).ToPos(v)); }, false);
  });
  QObject::connect(s, &QSlider::sliderReleased, h.Owner(), [h, cp, sl, s] {
    h.UserInput(cp, [sl, v = s->value()] { sl->UserMove(SliderScale(*sl).ToPos(v)); });
  });
  QObject::connect(s, &QSlider::valueChanged, h.Owner(), [h, cp, sl, s](int v) {
    if (s->isSliderDown() || h.InSync()) return;
    h.UserInput(cp, [sl, v] { sl->UserMove(SliderScale(*sl).ToPos(v)); });
  });
  h.Register(c, s, s);
  return s;
}

void SyncSlider(KindHost, Peer& p) {
  auto& m = static_cast<TiSlider&>(*p.ctl);
  auto* s = static_cast<StepSlider*>(p.w.data());
  const SliderScale sc(m);
  s->SetScale(sc.lo, sc.hi);
  if (s->minimum() != 0 || s->maximum() != sc.steps) {
    s->setRange(0, sc.steps);
    s->setTickInterval(std::max(1, sc.steps / 10));
    // Page keys move it by ten of its units, as the arrow keys and the wheel by one.
    s->setPageStep(std::clamp(sc.ToStep(sc.lo + 10), 1, std::max(1, sc.steps)));
  }
  if (!s->isSliderDown() && s->value() != sc.ToStep(m.Position()))
    s->setValue(sc.ToStep(m.Position()));
}

UserStep SliderStep(const ScriptStep& s, TControl& c) {
  if (s.verb != Verb::Slide) return {};
  return Do([&c, v = s.real] { static_cast<TiSlider&>(c).UserMove(v); });
}

// ---- AnalogDisplay, AnalogOutput ----

std::optional<std::string> ReadDisplay(const TControl& c, const QString& property) {
  auto& d = static_cast<const TiAnalogDisplay&>(c);
  // The text as shown.
  if (property == "text")
    return FromQ(QString::number(d.Value(), 'f', std::clamp(d.Precision, 0, 9)));
  if (property == "value") return Real(d.Value());
  return std::nullopt;
}

// ---- ProgressBar ----

QWidget* BuildProgressBar(KindHost h, TControl& c, QWidget* parent) {
  auto* pb = new QProgressBar(parent);
  pb->setTextVisible(false);
  h.Register(c, pb);
  return pb;
}

void SyncProgressBar(KindHost, Peer& p) {
  auto& m = static_cast<TProgressBar&>(*p.ctl);
  auto* pb = static_cast<QProgressBar*>(p.w.data());
  const int lo = std::min(m.Min(), m.Max()), hi = std::max(m.Min(), m.Max());
  if (pb->minimum() != lo || pb->maximum() != hi) pb->setRange(lo, hi);
  if (pb->value() != m.Position()) pb->setValue(m.Position());
}

constexpr QtKind kRows[] = {
    {ControlKind::Led, 0, BuildLed, SyncSized, nullptr, nullptr,
     ReadActive<&TiLedRectangle::Active>},
    {ControlKind::SwitchLed, 0, BuildSwitchLed, SyncSized, ClickStep<&TiSwitchLed::UserClick>,
     SpaceKey<&TiSwitchLed::UserClick>, ReadActive<&TiLedRectangle::Active>},
    {ControlKind::SlideSwitch, 0, BuildSwitch, SyncSized, ClickStep<&TiSwitch::UserFlip>,
     SpaceKey<&TiSwitch::UserFlip>, ReadActive<&TiSwitch::Active>},
    {ControlKind::ToggleSwitch, 0, BuildSwitch, SyncSized, ClickStep<&TiSwitch::UserFlip>,
     SpaceKey<&TiSwitch::UserFlip>, ReadActive<&TiSwitch::Active>},
    {ControlKind::Slider, kEditor | kHoldsValue, BuildSlider, SyncSlider, SliderStep, nullptr,
     ReadValue<&TiSlider::Position>},
    {ControlKind::AngularGauge, 0, BuildView<GaugeWidget>, RepaintView, nullptr, nullptr,
     ReadValue<&TiAngularGauge::Position>},
    {ControlKind::SwitchSlider, 0, BuildView<SwitchSliderWidget>, RepaintView, nullptr, nullptr,
     ReadValue<&TiSwitchSlider::Position>},
    {ControlKind::AnalogDisplay, kEditor, BuildView<DisplayWidget>, SyncSized, nullptr, nullptr,
     ReadDisplay},
    {ControlKind::AnalogOutput, kEditor, BuildView<DisplayWidget>, SyncSized, nullptr, nullptr,
     ReadDisplay},
    {ControlKind::Plot, kFills | kDeferred, BuildView<PlotWidget>, RepaintView, nullptr, nullptr,
     nullptr},
    {ControlKind::SpectrumDisplay, kFills | kDeferred, BuildView<SpectrumWidget>, RepaintView,
     nullptr, nullptr, nullptr},
    {ControlKind::ProgressBar, kEditor, BuildProgressBar, SyncProgressBar, nullptr, nullptr,
     ReadValue<&TProgressBar::Position>},
};

}  // namespace

std::span<const QtKind> InstrumentKinds() { return kRows; }

}  // namespace qtb
