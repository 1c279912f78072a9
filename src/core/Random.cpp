/*
 * Draws random numbers from a seeded 64-bit engine and hands out the shared source, which is the
 * scoped override when one is set and a clock-seeded generator otherwise.
 */
#include "core/Random.h"

#include <chrono>

namespace zv {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(engine_);
}

float SeededRandom::Range(float min, float max) {
  // Written as a negation so that a NaN bound also returns min.
  if (!(max > min)) return min;
  // uniform_real_distribution excludes its upper end; the game's float ranges include it.
  std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
  // Whole numbers up to 2^24 are exact in a float, so t reaches both 0 and 1.
  float t = static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
  return min + (max - min) * t;
}

namespace {

RandomSource*& Override() {
  static RandomSource* source = nullptr;
  return source;
}

}  // namespace

RandomSource& SharedRandom() {
  if (RandomSource* source = Override()) return *source;
  static SeededRandom clockSeeded(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return clockSeeded;
}

ScopedRandom::ScopedRandom(RandomSource& source) : previous_(Override()) { Override() = &source; }
// Nested overrides must end in reverse order.
ScopedRandom::~ScopedRandom() { Override() = previous_; }

}  // namespace zv
