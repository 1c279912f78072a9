#pragma once
// Two ways of steering particle effects: drawing the live particles to a target point, each to its own
// small offset around it and ever faster (rewards flying to their counter), and playing an effect
// backwards from a moment to its start (particles gathering instead of bursting).
#include <QPointF>
#include <functional>
#include <vector>

#include "ui/kit/Node.h"

namespace zv {

class ParticleEmitter;

class ParticleAttractor : public zv::Node {
  Q_OBJECT
 public:
  // Acceleration, in pixels per second per second, by the seconds since `refTime`.
  using Curve = std::function<float(float seconds)>;
  // The particles of `effect` fly to `target` (in the effect's coordinates) plus each one's offset, a
  // uniform point in a ball of `offsetRadius`.
  ParticleAttractor(QString name, ParticleEmitter& effect, QPointF target, Curve minAccel, float offsetRadius = 0.5f);

  void SetTarget(QPointF target) { target_ = target; }
  const std::vector<float>& Speeds() const { return speeds_; }
  float refTime = 0;

 protected:
  void Update(float dt) override;

 private:
  ParticleEmitter& effect_;
  QPointF target_;
  Curve minAccel_;
  float offsetRadius_;
  // Per live particle, by place in the list rather than by identity: a change of the count starts
  // every speed again from 0.
  std::vector<QPointF> targets_;
  std::vector<float> speeds_;
};

class ParticleReversal : public zv::Node {
  Q_OBJECT
 public:
  // Plays `effects` backwards from `startTime` seconds to their start, each at its own simulation
  // speed times `simulationSpeedScale`.
  ParticleReversal(QString name, std::vector<ParticleEmitter*> effects, float startTime = 2,
                   float simulationSpeedScale = 1);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  std::vector<ParticleEmitter*> effects_;
  std::vector<float> simulationTimes_;  // seconds run back, one per effect (0 down to -startTime)
  std::vector<float> speeds_;           // each effect's own simulation speed
  float startTime_;
  float simulationSpeedScale_;
};

}  // namespace zv
