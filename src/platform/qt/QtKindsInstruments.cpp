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
  // The last size hint is kept on the widget as the "vumaHint" property, so the layout is told
  // only when the hint really moves; on the first sync the property is unset, reads as an invalid
  // size and differs, so the first sync always calls updateGeometry.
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
  // The same lamp widget as the switch lamp, built with false where BuildSwitchLed passes true,
  // and registered with the widget alone.
  QWidget* w = new LampWidget(&c, parent, false);
  h.Register(c, w);
  return w;
}

QWidget* BuildSwitchLed(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* l = new LampWidget(cp, parent, true);
  // With h.Owner() as the context object, Qt drops this connection once the owner is destroyed, so
  // the lambda never runs after it.
  QObject::connect(l, &LampWidget::clicked, h.Owner(), [h, cp] {
    // The click that moved the focus here was refused by the field left: it does nothing.
    if (h.TakeRefused(cp)) return;
    // The model's UserClick runs through the host's UserInput, not straight from the signal.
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
  // Same pattern as the switch lamp: a refused click is swallowed, any other becomes the model's
  // UserFlip.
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
  // An empty step, for any key but Space or when the control or one it sits in is disabled, leaves
  // the key to other handling.
  if (key != Qt::Key_Space || !EnabledChain(&c)) return {};
  using T = typename MemberOf<decltype(Press)>::type;
  // MemberOf yields the class that owns Press, so c is cast to that class before the member is
  // called; the lambda holds c by reference, so the control must outlive the step.
  return Do([&c] { (static_cast<T&>(c).*Press)(); });
}

// ---- Slider ----

QWidget* BuildSlider(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  // A control taller than wide gets a vertical slider, e.g. 20 x 200; a square one is horizontal.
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
    // The slider's value is read once, at the moment of release, and carried into the step.
    h.UserInput(cp, [sl, v = s->value()] { sl->UserMove(SliderScale(*sl).ToPos(v)); });
  });
  QObject::connect(s, &QSlider::valueChanged, h.Owner(), [h, cp, sl, s](int v) {
    // A drag is already handled by the two connections above, and while the host syncs, the
    // changes come from SyncSlider's own setRange and setValue; only other changes, from keys or
    // the wheel, reach the model as a move.
    if (s->isSliderDown() || h.InSync()) return;
    h.UserInput(cp, [sl, v] { sl->UserMove(SliderScale(*sl).ToPos(v)); });
  });
  h.Register(c, s, s);
  return s;
}

void SyncSlider(KindHost, Peer& p) {
  auto& m = static_cast<TiSlider&>(*p.ctl);
  auto* s = static_cast<StepSlider*>(p.w.data());
  // SliderScale maps the model's positions onto whole steps from 0 to sc.steps, the only range the
  // QSlider holds.
  const SliderScale sc(m);
  s->SetScale(sc.lo, sc.hi);
  if (s->minimum() != 0 || s->maximum() != sc.steps) {
    s->setRange(0, sc.steps);
    // One tick per tenth of the range, never less than one: 50 steps give a tick every 5, 5 steps
    // a tick at each step.
    s->setTickInterval(std::max(1, sc.steps / 10));
    // Page keys move it by ten of its units, as the arrow keys and the wheel by one.
    s->setPageStep(std::clamp(sc.ToStep(sc.lo + 10), 1, std::max(1, sc.steps)));
  }
  // Not while the thumb is held, else the model's position would pull it back from under the
  // mouse.
  if (!s->isSliderDown() && s->value() != sc.ToStep(m.Position()))
    s->setValue(sc.ToStep(m.Position()));
}

UserStep SliderStep(const ScriptStep& s, TControl& c) {
  if (s.verb != Verb::Slide) return {};
  // The script's real value is a position in the model's units, not in slider steps.
  return Do([&c, v = s.real] { static_cast<TiSlider&>(c).UserMove(v); });
}

// ---- AnalogDisplay, AnalogOutput ----

std::optional<std::string> ReadDisplay(const TControl& c, const QString& property) {
  // Precision is clamped to 0 to 9 decimals: 12 gives 9 and -1 gives 0, so 3.14159 with Precision
  // 2 reads "3.14".
  auto& d = static_cast<const TiAnalogDisplay&>(c);
  // The text as shown.
  if (property == "text")
    return FromQ(QString::number(d.Value(), 'f', std::clamp(d.Precision, 0, 9)));
  if (property == "value") return Real(d.Value());
  return std::nullopt;
}

// ---- ProgressBar ----

QWidget* BuildProgressBar(KindHost h, TControl& c, QWidget* parent) {
  // The bar shows no percentage text.
  auto* pb = new QProgressBar(parent);
  pb->setTextVisible(false);
  h.Register(c, pb);
  return pb;
}

void SyncProgressBar(KindHost, Peer& p) {
  auto& m = static_cast<TProgressBar&>(*p.ctl);
  auto* pb = static_cast<QProgressBar*>(p.w.data());
  // The bounds are put in order, so a model with Min 100 and Max 0 still gives the bar the range 0
  // to 100.
  const int lo = std::min(m.Min(), m.Max()), hi = std::max(m.Min(), m.Max());
  if (pb->minimum() != lo || pb->maximum() != hi) pb->setRange(lo, hi);
  if (pb->value() != m.Position()) pb->setValue(m.Position());
}

// What a reader learns of them.
template <auto State>
bool On(const TControl& c) {
  using T = typename MemberOf<decltype(State)>::type;
  // The member pointer is called on the control cast to its owning class, as in SpaceKey.
  return (static_cast<const T&>(c).*State)();
}
template <auto Number>
double NumberOf(const TControl& c) {
  using T = typename MemberOf<decltype(Number)>::type;
  return (static_cast<const T&>(c).*Number)();
}
// A lamp is lit or dark, a switch (or a lamp a user switches) on or off.
template <auto State>
QString LitDark(const TControl& c) {
  return On<State>(c) ? QStringLiteral("lit") : QStringLiteral("dark");
}
template <auto State>
QString OnOff(const TControl& c) {
  return On<State>(c) ? QStringLiteral("on") : QStringLiteral("off");
}
QString GaugeWords(const TControl& c) {
  const auto& g = static_cast<const TiAngularGauge&>(c);
  // The position as SpokenNumber words it, then the unit after a space when the gauge has one.
  QString v = SpokenNumber(g.Position());
  if (!g.Unit.empty()) v += QStringLiteral(" ") + ToQ(g.Unit);
  return v;
}
// The raw bounds of the gauge, handed to the reader as numbers.
QVariant GaugeLowest(const TControl& c) {
  return static_cast<const TiAngularGauge&>(c).PositionMin;
}
QVariant GaugeHighest(const TControl& c) {
  return static_cast<const TiAngularGauge&>(c).PositionMax;
}
QString DisplayWords(const TControl& c) {
  const auto& d = static_cast<const TiAnalogDisplay&>(c);
  // The same formatting and precision clamp as ReadDisplay's "text", so a reader and a script get
  // the same string.
  return QString::number(d.Value(), 'f', std::clamp(d.Precision, 0, 9));
}
// A switch slider says the caption of its position, else its number.
QString SwitchSliderWords(const TControl& c) {
  const auto& s = static_cast<const TiSwitchSlider&>(c);
  const QString v = SpokenCaption(s.PositionCaption(s.Position()));
  // A position with no caption, or an empty one, falls back to its number.
  return v.isEmpty() ? SpokenNumber(s.Position()) : v;
}
QVariant SwitchSliderLowest(const TControl&) { return 0; }
QVariant SwitchSliderHighest(const TControl& c) {
  // Positions count from 0: three positions give 0 to 2; with none, the highest is -1.
  return static_cast<const TiSwitchSlider&>(c).PositionCount() - 1;
}
// The newest point of every channel shown: what the trend's right edge shows.
QString PlotWords(const TControl& c) {
  const auto& plot = static_cast<const TiPlot&>(c);
  QStringList parts;
  for (int i = 0; i < plot.ChannelCount(); ++i) {
    const auto& ch = plot.GetChannel(i);
    // Hidden channels and channels with no points are left out.
    if (!ch.Visible || ch.Points.empty()) continue;
    const QString title = SpokenCaption(ch.Title);
    // The y part of the last point in the channel.
    const QString y = SpokenNumber(ch.Points.back().second);
    parts << (title.isEmpty() ? y : title + QStringLiteral(" ") + y);
  }
  // With no channel left, the words are "no values" rather than an empty string.
  return parts.isEmpty() ? QStringLiteral("no values") : parts.join(QStringLiteral(", "));
}
QString PlotTitle(const TControl& c) { return SpokenCaption(static_cast<const TiPlot&>(c).Title); }
QString SpectrumWords(const TControl& c) {
  const auto& s = static_cast<const TiSpectrumDisplay&>(c);
  QStringList parts;
  for (int i = 0; i < s.BarCount(); ++i)
    parts << QStringLiteral("%1: %2").arg(i).arg(SpokenNumber(s.Bar(i)));
  const QString unit = SpokenCaption(s.ValueAxisTitle);
  // The value axis title, when there is one, comes first, before the bars.
  return (unit.isEmpty() ? QString() : unit + QStringLiteral(", ")) +
         parts.join(QStringLiteral(", "));
}

// A lamp is a check box nobody ticks: readers present it with its state (Qt gives an indicator
// no role on the bus).
constexpr KindReader kLamp{.naming = Naming::kOwnWords,
                           .role = QAccessible::CheckBox,
                           .value = LitDark<&TiLedRectangle::Active>,
                           .on = On<&TiLedRectangle::Active>,
                           .readOnly = true};
// Unlike kLamp, not read-only: a user switches this lamp.
constexpr KindReader kSwitchLamp{.naming = Naming::kOwnWords,
                                 .role = QAccessible::CheckBox,
                                 .value = OnOff<&TiLedRectangle::Active>,
                                 .on = On<&TiLedRectangle::Active>};
constexpr KindReader kSwitch{.naming = Naming::kOwnWords,
                             .role = QAccessible::CheckBox,
                             .value = OnOff<&TiSwitch::Active>,
                             .on = On<&TiSwitch::Active>};
constexpr KindReader kGauge{.naming = Naming::kOwnWords,
                            .role = QAccessible::Dial,
                            .value = GaugeWords,
                            .number = NumberOf<&TiAngularGauge::Position>,
                            .lowest = GaugeLowest,
                            .highest = GaugeHighest};
// A number shown: a label whose value is the number.
constexpr KindReader kDisplay{.naming = Naming::kOwnWords,
                              .role = QAccessible::StaticText,
                              .value = DisplayWords,
                              .number = NumberOf<&TiAnalogDisplay::Value>};
constexpr KindReader kSwitchSlider{.naming = Naming::kOwnWords,
                                   .role = QAccessible::Slider,
                                   .value = SwitchSliderWords,
                                   .number = NumberOf<&TiSwitchSlider::Position>,
                                   .lowest = SwitchSliderLowest,
                                   .highest = SwitchSliderHighest};
// The plot's title names it, and the newest values are its value.
constexpr KindReader kPlot{.naming = Naming::kOwnWords,
                           .role = QAccessible::Chart,
                           .value = PlotWords,
                           .name = PlotTitle};
constexpr KindReader kSpectrum{
    .naming = Naming::kOwnWords, .role = QAccessible::Chart, .value = SpectrumWords};

// Each row gives the kind, its flags, then the build, sync, script-step, key and property-read
// functions, and the reader description; a slot without a function is nullptr. SlideSwitch and
// ToggleSwitch share every entry.
constexpr QtKind kRows[] = {
    {ControlKind::Led, 0, BuildLed, SyncSized, nullptr, nullptr,
     ReadActive<&TiLedRectangle::Active>, &kLamp},
    {ControlKind::SwitchLed, 0, BuildSwitchLed, SyncSized, ClickStep<&TiSwitchLed::UserClick>,
     SpaceKey<&TiSwitchLed::UserClick>, ReadActive<&TiLedRectangle::Active>, &kSwitchLamp},
    {ControlKind::SlideSwitch, 0, BuildSwitch, SyncSized, ClickStep<&TiSwitch::UserFlip>,
     SpaceKey<&TiSwitch::UserFlip>, ReadActive<&TiSwitch::Active>, &kSwitch},
    {ControlKind::ToggleSwitch, 0, BuildSwitch, SyncSized, ClickStep<&TiSwitch::UserFlip>,
     SpaceKey<&TiSwitch::UserFlip>, ReadActive<&TiSwitch::Active>, &kSwitch},
    {ControlKind::Slider, kEditor | kHoldsValue, BuildSlider, SyncSlider, SliderStep, nullptr,
     ReadValue<&TiSlider::Position>, &kQtWidgetSpeaks},
    {ControlKind::AngularGauge, 0, BuildView<GaugeWidget>, RepaintView, nullptr, nullptr,
     ReadValue<&TiAngularGauge::Position>, &kGauge},
    {ControlKind::SwitchSlider, 0, BuildView<SwitchSliderWidget>, RepaintView, nullptr, nullptr,
     ReadValue<&TiSwitchSlider::Position>, &kSwitchSlider},
    {ControlKind::AnalogDisplay, kEditor, BuildView<DisplayWidget>, SyncSized, nullptr, nullptr,
     ReadDisplay, &kDisplay},
    {ControlKind::AnalogOutput, kEditor, BuildView<DisplayWidget>, SyncSized, nullptr, nullptr,
     ReadDisplay, &kDisplay},
    {ControlKind::Plot, kFills | kDeferred, BuildView<PlotWidget>, RepaintView, nullptr, nullptr,
     nullptr, &kPlot},
    {ControlKind::SpectrumDisplay, kFills | kDeferred, BuildView<SpectrumWidget>, RepaintView,
     nullptr, nullptr, nullptr, &kSpectrum},
    {ControlKind::ProgressBar, kEditor, BuildProgressBar, SyncProgressBar, nullptr, nullptr,
     ReadValue<&TProgressBar::Position>, &kQtWidgetSpeaks},
};

}  // namespace

// A span over the static table, valid for the whole run.
std::span<const QtKind> InstrumentKinds() { return kRows; }

}  // namespace qtb
