#pragma once
// Draws the live particles of an effect to a target point, each to its own small offset around it and
// ever faster: the rewards that fly to their counter on the top bar. The offsets come from its own seeded
// source, so a flight never moves the draws of the game's rules.
#include <QPointF>
#include <functional>
#include <vector>

#include "core/Random.h"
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
  QPointF Target() const { return target_; }
  const std::vector<float>& Speeds() const { return speeds_; }
  float refTime = 0;

 protected:
  void Update(float dt) override;

 private:
  ParticleEmitter& effect_;
  QPointF target_;
  Curve minAccel_;
  float offsetRadius_;
  SeededRandom random_{1};
  // Per live particle, by place in the list rather than by identity: a change of the count starts
  // every speed again from 0.
  std::vector<QPointF> targets_;
  std::vector<float> speeds_;
};

}  // namespace zv
