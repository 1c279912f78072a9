#pragma once
// Random draws. Rules take a RandomSource so that tests can script every draw; the game's shared
// source is seeded from the clock once per run.
#include <cstdint>
#include <random>

namespace zv {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform whole number from minInclusive up to maxExclusive; minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // Uniform float from min to max, both included.
  virtual float Range(float min, float max) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float min, float max) override;

 private:
  std::mt19937_64 engine_;
};

// The source every rule uses unless a caller passes its own. Tests replace it with ScopedRandom.
RandomSource& SharedRandom();

class ScopedRandom {
 public:
  explicit ScopedRandom(RandomSource& source);
  ~ScopedRandom();
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;

 private:
  RandomSource* previous_;
};

}  // namespace zv
