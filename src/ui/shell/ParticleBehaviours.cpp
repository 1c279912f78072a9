/*
 * Both nodes steer emitters from outside, frame by frame. The attractor copies the particle list,
 * moves each entry towards its own goal and writes the whole list back. The reversal sets each
 * emitter's own speed to 0 when enabled, simulates it to an ever earlier moment, and gives the
 * speed back when disabled. Neither owns its emitters, which must stay alive while the node uses
 * them.
 */
#include "ui/shell/ParticleBehaviours.h"

#include <cmath>
#include <utility>

#include "core/Random.h"
#include "ui/kit/Particles.h"

namespace zv {

namespace {

// A uniform point of the unit ball, seen from the front (its depth does not show on screen).
QPointF PointInUnitBall(RandomSource& random) {
  // Points of the cube outside the ball are drawn again, which keeps the density even; about 52%
  // of draws pass.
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
    for (std::size_t i = 0; i < particles.size(); ++i)
      targets_.push_back(PointInUnitBall(SharedRandom()) * offsetRadius_);
  }
  if (particles.empty()) return;
  const Scene* scene = GetScene();
  // Without a scene the time counts as 0, so the curve is read at -refTime.
  const float since = static_cast<float>(scene ? scene->Time() : 0.0) - refTime;
  const float accel = minAccel_ ? minAccel_(since) : 0;
  for (std::size_t i = 0; i < particles.size(); ++i) {
    Particle& p = particles[i];
    speeds_[i] += accel * dt;
    const QPointF goal = target_ + targets_[i];
    const float dx = static_cast<float>(goal.x()) - p.x;
    const float dy = static_cast<float>(goal.y()) - p.y;
    const float distance = std::hypot(dx, dy);
    const float step = speeds_[i] * dt;
    // A step that would reach or pass the goal lands on it exactly, so nothing overshoots. The
    // second test guards the division when the distance is 0 and a negative speed makes the step
    // negative.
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

// The lists take their size from the member `effects_`, declared before them and already filled,
// not from the moved-out parameter.
ParticleReversal::ParticleReversal(QString name, std::vector<ParticleEmitter*> effects, float startTime,
                                   float simulationSpeedScale)
    : Node(std::move(name)),
      effects_(std::move(effects)),
      simulationTimes_(effects_.size(), 0),
      speeds_(effects_.size(), 1),
      startTime_(startTime),
      simulationSpeedScale_(simulationSpeedScale) {}

void ParticleReversal::OnEnable() {
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    simulationTimes_[i] = 0;
    // The effect is moved by this component alone while it runs backwards.
    speeds_[i] = std::exchange(effects_[i]->simulationSpeed, 0.0f);
    effects_[i]->Simulate(startTime_);
    effects_[i]->Stop(false);
  }
}

void ParticleReversal::OnDisable() {
  for (std::size_t i = 0; i < effects_.size(); ++i) effects_[i]->simulationSpeed = speeds_[i];
}

void ParticleReversal::Update(float dt) {
  for (std::size_t i = effects_.size(); i-- > 0;) {
    ParticleEmitter& effect = *effects_[i];
    // With a start time of 2, speed and scale 1 and dt 0.5, t runs 1.5, 1, 0.5, 0, then drops
    // below 0 and the effect is emptied.
    simulationTimes_[i] -= dt * speeds_[i] * simulationSpeedScale_;
    const float t = startTime_ + simulationTimes_[i];
    if (t < 0) {
      // Back at the start: empty, and it stays so.
      effect.Stop(true);
      continue;
    }
    // The emitter's own seed repeats the same particles on every run.
    effect.Simulate(t);
    effect.Stop(false);
  }
}

}  // namespace zv
