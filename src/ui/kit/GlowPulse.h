#pragma once
// The pulse of a frame that asks to be looked at: its tint goes toward white and back, a second each
// way, and the widget grows a little as the tint deepens. Its owner steps it every frame and draws the
// colour and scale it gives.
#include <QColor>

namespace zv {

class GlowPulse {
 public:
  enum class Mode { GoingUp = 0, GoingDown = 1, Disabled = 2 };

  struct Look {
    QColor border;
    float scale = 1;
  };

  // `growth`: how much larger the widget is at the full tint.
  explicit GlowPulse(float growth) : growth_(growth) {}

  // Starts from white, on the way down to the tint.
  void Start(const QColor& tint);
  void Stop();
  // Advances by `dt` seconds; white at scale 1 while stopped.
  Look Step(float dt);

  Mode CurrentMode() const { return mode_; }
  float CurrentRatio() const { return ratio_; }

 private:
  float growth_;
  Mode mode_ = Mode::Disabled;
  float ratio_ = 0;
  QColor tint_ = Qt::white;
};

}  // namespace zv
