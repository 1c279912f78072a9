#include "ui/kit/GlowPulse.h"

#include <algorithm>

namespace zv {

void GlowPulse::Start(const QColor& tint) {
  tint_ = tint;
  mode_ = Mode::GoingUp;
  ratio_ = 1;
}

void GlowPulse::Stop() {
  tint_ = Qt::white;
  mode_ = Mode::Disabled;
}

GlowPulse::Look GlowPulse::Step(float dt) {
  switch (mode_) {
    case Mode::Disabled:
      return {QColor(Qt::white), 1};
    case Mode::GoingUp:
      ratio_ += dt;
      if (ratio_ >= 1) mode_ = Mode::GoingDown;
      break;
    case Mode::GoingDown:
      ratio_ -= dt;
      if (ratio_ <= 0) mode_ = Mode::GoingUp;
      break;
  }
  // Not clamped: the frame on which the ratio passes an end uses the value it reached.
  const float glow = ratio_ * ratio_;
  const auto channel = [glow](float base) { return std::min(1.0f, base + glow); };
  return {QColor::fromRgbF(channel(tint_.redF()), channel(tint_.greenF()), channel(tint_.blueF()), 1),
          1 + (1 - glow) * growth_};
}

}  // namespace zv
