/*
 * Simulates particles and signals views when there is something to draw. Advance moves and ages
 * the live ones, removes the dead, then spawns new ones from emitDebt_, so newcomers are first
 * shown where they start. Changes to the list go out through Publish, which stays quiet while no
 * view shows them. Random draws come from random_ in a fixed order, which Simulate relies on to
 * repeat a run.
 */
#include "ui/kit/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

ParticleEmitter::ParticleEmitter(QString name, EmitterSettings settings, std::uint64_t seed)
    : Node(std::move(name)), settings_(settings), seed_(seed), random_(seed) {}

ParticleEmitter::~ParticleEmitter() = default;

// Where both fades overlap the lower value wins. With fadeIn 0.1 and fadeOut 0.3, age 0.05 gives
// 0.5, and so does age 0.85 (0.15 / 0.3).
float ParticleEmitter::Opacity(const Particle& p) const {
  const float age = p.startLife > 0 ? 1 - p.life / p.startLife : 1;
  const auto& s = settings_;
  float a = 1;
  if (s.fadeIn > 0 && age < s.fadeIn) a = age / s.fadeIn;
  if (s.fadeOut > 0 && age > 1 - s.fadeOut) a = std::min(a, (1 - age) / s.fadeOut);
  return std::clamp(a, 0.0f, 1.0f);
}

void ParticleEmitter::SetLook(const QColor& color, const QString& icon) {
  if (color == color_ && icon == icon_) return;
  color_ = color;
  icon_ = icon;
  Q_EMIT colorChanged();
}

void ParticleEmitter::Play() {
  // Playing again during a run does not extend it; elapsed_ restarts only from a stop.
  if (!playing_) elapsed_ = 0;
  playing_ = true;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  emitDebt_ = 0;
  if (clear) Clear();
}

void ParticleEmitter::Clear() {
  if (particles_.empty()) return;
  particles_.clear();
  Publish();
}

void ParticleEmitter::Spawn() {
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  const auto& s = settings_;
  Particle p;
  if (s.width > 0 || s.height > 0) {
    p.x = random_.Range(-s.width / 2, s.width / 2);
    p.y = random_.Range(-s.height / 2, s.height / 2);
  } else if (s.radius > 0) {
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands at half
    // the radius, which encloses a quarter of the area.
    const float r = s.radius * std::sqrt(random_.Range(0.0f, 1.0f));
    const float a = random_.Range(0.0f, 2 * std::numbers::pi_v<float>);
    p.x = r * std::cos(a);
    p.y = r * std::sin(a);
  }
  const float angle = (s.direction + random_.Range(-s.spread / 2, s.spread / 2)) * std::numbers::pi_v<float> / 180.0f;
  const float speed = random_.Range(s.speedMin, s.speedMax);
  p.vx = speed * std::cos(angle);
  p.vy = speed * std::sin(angle);
  p.startSize = p.size = random_.Range(s.sizeMin, s.sizeMax);
  // The floor keeps startLife above zero for the divisions by it.
  p.startLife = p.life = std::max(0.01f, random_.Range(s.lifeMin, s.lifeMax));
  p.spin = random_.Range(-s.spinMax, s.spinMax);
  p.rotation = random_.Range(0.0f, 360.0f);
  particles_.push_back(p);
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
  Publish();
}

void ParticleEmitter::SetParticles(std::vector<Particle> particles) {
  if (static_cast<int>(particles.size()) > settings_.maxParticles)
    particles.resize(static_cast<std::size_t>(settings_.maxParticles));
  particles_ = std::move(particles);
  Publish();
}

void ParticleEmitter::Advance(float dt) {
  dt *= simulationSpeed;
  if (dt <= 0) return;
  if (!playing_ && particles_.empty() && shown_ == 0) return;  // still: nothing to redraw
  const auto& s = settings_;
  for (Particle& p : particles_) {
    p.life -= dt;
    p.vy += s.gravity * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.rotation += p.spin * dt;
    const float age = p.startLife > 0 ? 1 - std::max(p.life, 0.0f) / p.startLife : 1;
    p.size = p.startSize * (1 + (s.endSize - 1) * age);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
  if (playing_) {
    elapsed_ += dt;
    emitDebt_ += s.rate * dt;
    // The fraction carries over: rate 30 at steps of 1/60 s adds 0.5, so one particle every second
    // step. Debt is spent even when Spawn refuses at maxParticles, so no backlog bursts out later.
    while (emitDebt_ >= 1) {
      emitDebt_ -= 1;
      Spawn();
    }
    if (!s.loop && elapsed_ >= s.duration) playing_ = false;
  }
  Publish();
}

void ParticleEmitter::Simulate(float time, float step) {
  random_ = SeededRandom(seed_);
  particles_.clear();
  emitDebt_ = 0;
  elapsed_ = 0;
  playing_ = true;
  const float speed = std::exchange(simulationSpeed, 1.0f);
  // A zero or negative step would never reach `time`. The last step is cut short: 0.05 in steps of
  // 0.02 runs 0.02, 0.02, 0.01.
  step = std::max(step, 0.001f);
  for (float t = 0; t < time; t += step) Advance(std::min(step, time - t));
  simulationSpeed = speed;
  Publish();
}

void ParticleEmitter::setShownBy(QObject* view, bool shown) {
  if (!view) return;
  // Drops the view's earlier entry and those of destroyed views, leaving one per view.
  std::erase_if(views_, [view](const auto& entry) { return !entry.first || entry.first == view; });
  views_.emplace_back(view, shown);
  if (shown) Publish();
}

bool ParticleEmitter::Unseen() const {
  bool told = false;
  for (const auto& [view, shown] : views_) {
    if (!view) continue;
    if (shown) return false;
    told = true;
  }
  return told;
}

void ParticleEmitter::Publish() {
  // An empty list is still published once after a non-empty one, so views erase the last
  // particles.
  if (particles_.empty() && shown_ == 0) return;
  if (Unseen()) return;
  shown_ = particles_.size();
  Q_EMIT published();
}

}  // namespace zv
