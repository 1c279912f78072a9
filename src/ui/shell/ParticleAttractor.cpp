/*
 * Each frame, copies the effect's particles, speeds each one up, moves it straight towards its own
 * goal and hands the list back. Speeds and offsets are matched to particles by index, so both are
 * rebuilt when the count changes.
 */
#include "ui/shell/ParticleAttractor.h"

#include <cmath>

#include "core/Random.h"
#include "ui/kit/Particles.h"

namespace zv {

namespace {

// A uniform point of the unit ball, seen from the front (its depth does not show on screen).
QPointF PointInUnitBall(RandomSource& random) {
  // Points of the cube outside the ball are drawn again, which keeps the rest uniform; about half
  // of the draws pass.
  for (;;) {
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}

}  // namespace

ParticleAttractor::ParticleAttractor(QString name, ParticleEmitter& effect, QPointF target, Curve minAccel,
                                     float offsetRadius)
    : Node(std::move(name)),
      effect_(effect),
      target_(target),
      minAccel_(std::move(minAccel)),
      offsetRadius_(offsetRadius) {}

void ParticleAttractor::Update(float dt) {
  std::vector<Particle> particles = effect_.Particles();
  if (particles.size() != speeds_.size()) {
    speeds_.assign(particles.size(), 0);
    targets_.clear();
    for (std::size_t i = 0; i < particles.size(); ++i) targets_.push_back(PointInUnitBall(random_) * offsetRadius_);
  }
  // Tested after the sizes are matched, so an emptied effect also drops its old speeds.
  if (particles.empty()) return;
  const Scene* scene = GetScene();
  const float since = static_cast<float>(scene ? scene->Time() : 0.0) - refTime;
  const float accel = minAccel_ ? minAccel_(since) : 0;
  for (std::size_t i = 0; i < particles.size(); ++i) {
    Particle& p = particles[i];
    // Speed grows before the move: from rest, an acceleration of 100 over 0.1 s gives speed 10 and
    // a step of 1 pixel.
    speeds_[i] += accel * dt;
    const QPointF goal = target_ + targets_[i];
    const float dx = static_cast<float>(goal.x()) - p.x;
    const float dy = static_cast<float>(goal.y()) - p.y;
    const float distance = std::hypot(dx, dy);
    const float step = speeds_[i] * dt;
    // A step that would reach or pass the goal lands on it, so particles do not overshoot.
    if (distance <= step) {
      p.x = static_cast<float>(goal.x());
      p.y = static_cast<float>(goal.y());
    } else if (distance > 0) {
      p.x += dx / distance * step;
      p.y += dy / distance * step;
    }
  }
  effect_.SetParticles(std::move(particles));
}

}  // namespace zv
