#pragma once
// A small particle emitter of the kit's own, drawn by the view's ParticleField straight into the scene
// graph (the software renderer draws no particle system of Qt's). Positions are in the view's pixels,
// relative to the emitter.
//
// It emits continuously while playing (rate per second) and in bursts (Emit); particles move with
// their speed and gravity, shrink or grow over their life, and fade out at its end. Screens and
// behaviours that steer particles (the rewards drawn to their counter) read and write them (Particles,
// SetParticles). Its draws come from its own seeded source, so a simulation repeats exactly and the
// game's shared random source is never touched.
#include <QColor>
#include <QPointF>
#include <QPointer>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "ui/kit/Node.h"

namespace zv {

struct Particle {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float size = 0;
  float startSize = 0;
  float life = 0;       // seconds left
  float startLife = 0;  // seconds it lives in all
  float rotation = 0;
  float spin = 0;  // degrees per second
};

struct EmitterSettings {
  float rate = 0;                       // particles per second while playing
  float lifeMin = 1, lifeMax = 1;       // seconds
  float speedMin = 0, speedMax = 0;     // pixels per second
  float direction = -90, spread = 360;  // degrees (0 is to the right, -90 up) and the cone around it
  float sizeMin = 6, sizeMax = 6;       // pixels
  float endSize = 1;                    // size at the end of life, as a fraction of the start size
  float gravity = 0;                    // pixels per second per second, downward
  float radius = 0;                     // particles start within this circle
  float width = 0, height = 0;          // ... or within this box, when set
  float spinMax = 0;                    // degrees per second either way
  float fadeIn = 0.1f;                  // fraction of life spent fading in
  float fadeOut = 0.3f;                 // fraction of life spent fading out
  int maxParticles = 64;
  bool loop = true;    // false: stops by itself after `duration`
  float duration = 5;  // seconds of emission when not looping
};

class ParticleEmitter : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ParticleEmitter)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
  Q_PROPERTY(QString icon READ icon NOTIFY colorChanged)

 public:
  explicit ParticleEmitter(QString name = QStringLiteral("Particles"), EmitterSettings settings = {},
                           std::uint64_t seed = 1);
  ~ParticleEmitter() override;

  EmitterSettings& Settings() { return settings_; }
  void SetLook(const QColor& color, const QString& icon = {});
  QColor color() const { return color_; }
  QString icon() const { return icon_; }

  void Play();
  // Stops emitting; with `clear`, also removes the live particles.
  void Stop(bool clear = false);
  void Clear();
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  // A burst of `count` particles now.
  void Emit(int count);

  // Restarts from nothing with the emitter's seed and runs `time` seconds in steps of `step`.
  void Simulate(float time, float step = 1.0f / 60.0f);

  // The live particles, to read and to steer.
  const std::vector<Particle>& Particles() const { return particles_; }
  void SetParticles(std::vector<Particle> particles);

  void SetStartSize(float size) { settings_.sizeMin = settings_.sizeMax = size; }
  void SetStartSpeed(float speed) { settings_.speedMin = settings_.speedMax = speed; }
  float simulationSpeed = 1;

  // Advances the particles; called by the scene each frame, and by tests.
  void Advance(float dt);

  // How opaque a particle is at its age: it fades in and out over the set fractions of its life.
  float Opacity(const Particle& particle) const;

  // A view tells whether it shows the particles now. Once views have told, the particles are published
  // only while one of them shows them: a hidden layer costs no frame, and one that shows them again gets
  // them at once. Without any view (tests of the simulation) every change is published.
  Q_INVOKABLE void setShownBy(QObject* view, bool shown);
  // Some view has told and none shows the particles.
  bool Unseen() const;

 Q_SIGNALS:
  void colorChanged();
  // The particles changed (or the last were cleared) while a view shows them: draw them anew.
  void published();

 protected:
  void Update(float dt) override { Advance(dt); }

 private:
  void Spawn();
  void Publish();
  EmitterSettings settings_;
  std::uint64_t seed_;
  SeededRandom random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float emitDebt_ = 0;
  float elapsed_ = 0;
  QColor color_{0xF3, 0xD6, 0x9A};
  QString icon_;
  std::size_t shown_ = 0;  // particles published last
  std::vector<std::pair<QPointer<QObject>, bool>> views_;
};

}  // namespace zv
