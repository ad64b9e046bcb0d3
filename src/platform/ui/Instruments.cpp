/*
 * Out-of-line methods of the instrument widgets. Setters compare against the held state and call
 * Changed only when something differs. The user entry points return early when the control is
 * disabled or TakeUserFocus fails, and only after that change state and fire their event.
 */
#include "platform/ui/Instruments.h"

#include <algorithm>

#include "platform/ui/Forms.h"

TiSwitchLed::TiSwitchLed(TControl* parent, std::string name, const std::string& caption)
    : TiLedRectangle(parent, std::move(name), caption, ControlKind::SwitchLed) {}

void TiSwitchLed::UserClick() {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetActive(!Active());
  if (OnClick) OnClick();
}

void TiSlider::SetPosition(double v) {
  // The bounds are ordered with min and max, so an inverted range still clamps: with min 100 and
  // max 0, a value of 150 becomes 100.
  double c = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (c == pos_) return;
  pos_ = c;
  Changed();
  if (OnPositionChange) OnPositionChange();
}

void TiSlider::SetRange(double lo, double hi) {
  if (lo != min_ || hi != max_) {
    min_ = lo;
    max_ = hi;
    Changed();
  }
  // Re-clamps the position even when the range is unchanged; for example, position 80 with the max
  // set to 50 becomes 50 and fires OnPositionChange.
  SetPosition(pos_);
}

void TiSlider::UserMove(double v) {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetPosition(v);
  if (OnPositionChangeFinished) OnPositionChangeFinished();
}

void TiAngularGauge::Refresh() {
  Scale now{PositionMin, PositionMax, TickMajorCount, Sections};
  if (now == shown_) return;
  shown_ = std::move(now);
  Changed();
}

void TiSpectrumDisplay::SetBarCount(int n) {
  n = std::max(n, 0);
  // Returns early only when the count matches and every bar is already zero; otherwise all bars
  // are reset to zero.
  if (BarCount() == n && std::all_of(bars_.begin(), bars_.end(), [](double v) { return v == 0.0; }))
    return;
  bars_.assign(size_t(n), 0.0);
  Changed();
}

int TiPlot::AddChannel(const std::string& title, TColor c) {
  Channel ch;
  ch.Title = title;
  ch.Color = c;
  channels_.push_back(std::move(ch));
  Changed();
  return ChannelCount() - 1;
}

void TiPlot::SetChannelVisible(int i, bool chart, bool legend) {
  if (i < 0 || i >= ChannelCount()) return;
  Channel& ch = channels_[i];
  if (ch.Visible == chart && ch.VisibleInLegend == legend) return;
  ch.Visible = chart;
  ch.VisibleInLegend = legend;
  Changed();
}

// Appends the point, then drops the oldest until at most ring points remain, so a ring of 0 keeps
// nothing.
static void AddToRing(std::deque<std::pair<double, double>>& pts, size_t ring, double x, double y) {
  pts.emplace_back(x, y);
  while (pts.size() > ring) pts.pop_front();
}

void TiPlot::AddXY(int channel, double x, double y) {
  if (channel < 0 || channel >= ChannelCount()) return;
  AddToRing(channels_[channel].Points, RingSize, x, y);
  Changed();
}

void TiPlot::AddDataArray(double x, const std::vector<double>& ys) {
  const size_t n = std::min(ys.size(), channels_.size());
  for (size_t i = 0; i < n; ++i) AddToRing(channels_[i].Points, RingSize, x, ys[i]);
  Changed();
}

void TiPlot::ClearAll() {
  for (auto& ch : channels_) ch.Points.clear();
  Changed();
}

void TiSwitch::UserFlip() {
  if (!Enabled()) return;
  UserAction user;
  if (!TakeUserFocus()) return;
  SetActive(!Active());
  if (OnChange) OnChange();
}
