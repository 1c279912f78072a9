#include <gtest/gtest.h>

#include <memory>

#include "ui/kit/Particles.h"

namespace zv {
namespace {

EmitterSettings Sparkle() {
  EmitterSettings s;
  s.rate = 10;
  s.lifeMin = s.lifeMax = 1;
  s.speedMin = 20;
  s.speedMax = 40;
  s.maxParticles = 30;
  return s;
}

TEST(Particles, EmitAtTheirRateAndInBurstsUpToTheirLimit) {
  ParticleEmitter emitter(QStringLiteral("sparkle"), Sparkle());
  emitter.Play();
  for (int i = 0; i < 30; ++i) emitter.Advance(1.0f / 60);  // half a second at 10 a second
  EXPECT_EQ(emitter.Particles().size(), 5u);
  emitter.Emit(100);
  EXPECT_EQ(emitter.Particles().size(), 30u);
  emitter.Stop();
  for (int i = 0; i < 61; ++i) emitter.Advance(1.0f / 60);
  EXPECT_TRUE(emitter.Particles().empty()) << "every particle lives one second";
  EXPECT_FALSE(emitter.IsAlive());
}

TEST(Particles, ASimulationRepeatsExactly) {
  ParticleEmitter emitter(QStringLiteral("sparkle"), Sparkle(), 42);
  emitter.Simulate(0.8f);
  const auto first = emitter.Particles();
  emitter.Simulate(0.8f);
  ASSERT_EQ(first.size(), emitter.Particles().size());
  ASSERT_FALSE(first.empty());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(first[i].x, emitter.Particles()[i].x);
    EXPECT_FLOAT_EQ(first[i].y, emitter.Particles()[i].y);
  }
}

TEST(Particles, ScreensSteerSingleParticles) {
  ParticleEmitter emitter(QStringLiteral("help"), Sparkle());
  emitter.Emit(3);
  auto particles = emitter.Particles();
  particles[1].x = 50;
  particles[1].vx = particles[1].vy = 0;
  emitter.SetParticles(particles);
  emitter.Advance(0.1f);
  EXPECT_FLOAT_EQ(emitter.Particles()[1].x, 50);
}

TEST(Particles, AStillEmitterTellsTheViewNothing) {
  ParticleEmitter emitter(QStringLiteral("idle"), Sparkle());
  int changes = 0;
  QObject::connect(&emitter, &ParticleEmitter::published, [&] { ++changes; });
  for (int i = 0; i < 10; ++i) emitter.Advance(1.0f / 60);
  EXPECT_EQ(changes, 0);
  emitter.Emit(2);
  EXPECT_EQ(changes, 1);
}

// A layer that is told hidden gets nothing, so it costs no frame; shown again it gets the particles as
// they are at once. A view that is gone counts as none.
TEST(Particles, OnlyAShownViewIsHandedTheParticles) {
  ParticleEmitter emitter(QStringLiteral("ambient"), Sparkle());
  int changes = 0;
  QObject::connect(&emitter, &ParticleEmitter::published, [&] { ++changes; });
  emitter.Play();
  auto hidden = std::make_unique<QObject>();
  QObject shown;
  emitter.setShownBy(hidden.get(), false);
  for (int i = 0; i < 30; ++i) emitter.Advance(1.0f / 60);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(emitter.Particles().empty());  // the simulation goes on

  emitter.setShownBy(&shown, true);
  EXPECT_EQ(changes, 1);
  emitter.Advance(1.0f / 60);
  EXPECT_EQ(changes, 2);

  emitter.setShownBy(&shown, false);
  emitter.Advance(1.0f / 60);
  EXPECT_EQ(changes, 2);
  hidden.reset();
  emitter.setShownBy(&shown, true);  // told again by the same view: one entry, shown
  emitter.setShownBy(&shown, false);
  EXPECT_TRUE(emitter.Unseen());
}

}  // namespace
}  // namespace zv
