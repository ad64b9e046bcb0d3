// The rows of every kind of control, found by kind.
#include "platform/qt/QtKinds.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtText.h"

namespace qtb {

namespace {
// The last of ControlKind.
constexpr size_t kKindCount = static_cast<size_t>(ControlKind::SwitchSlider) + 1;
}  // namespace

const QtKind& KindOf(ControlKind k) {
  static const std::array<const QtKind*, kKindCount> rows = [] {
    std::array<const QtKind*, kKindCount> t{};
    for (auto family : {ButtonKinds(), EditKinds(), ListKinds(), FrameKinds(), InstrumentKinds()})
      for (const QtKind& row : family) {
        const auto i = static_cast<size_t>(row.kind);
        if (i >= kKindCount || t[i] || !row.build) {
          std::fprintf(stderr, "kind %zu: a second row, or one past the last kind or unbuilt\n", i);
          std::abort();
        }
        t[i] = &row;
      }
    for (size_t i = 0; i < kKindCount; ++i)
      if (!t[i]) {
        std::fprintf(stderr, "kind %zu has no row\n", i);
        std::abort();
      }
    return t;
  }();
  const auto i = static_cast<size_t>(k);
  if (i >= kKindCount) {
    std::fprintf(stderr, "kind %zu has no row\n", i);
    std::abort();
  }
  return *rows[i];
}

void RepaintView(KindHost, KindHost::Peer& p) {
  p.w->update();
  TellShownChange(p.w);
}

std::string Real(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  return FromQ(QString::number(v, 'g', 15));
}

}  // namespace qtb
