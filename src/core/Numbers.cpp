/*
 * Does integer arithmetic and float conversions that stop at the type's limits instead of
 * overflowing. The cut, round, ceil and floor functions first make a whole double, then pass it to
 * SaturateCut64 or SaturateCut32 for the range check and cast.
 */
#include "core/Numbers.h"

#include <cmath>

namespace zv {

int64 SaturatingAdd(int64 a, int64 b) {
  int64 r = 0;
  // A sum overflows only when both operands have the same sign, so b alone tells which limit was
  // passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kInt64Max : kInt64Min;
  return r;
}

int64 SaturatingSub(int64 a, int64 b) {
  int64 r = 0;
  // Subtracting a negative b can only overflow upwards: kInt64Max - (-1) gives kInt64Max.
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? kInt64Max : kInt64Min;
  return r;
}

int64 SaturatingMul(int64 a, int64 b) {
  int64 r = 0;
  if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? kInt64Min : kInt64Max;
  return r;
}

int SaturateToInt(int64 value) { return static_cast<int>(Clamp<int64>(value, kInt32Min, kInt32Max)); }

namespace {

// Largest doubles that convert without overflow: 2^63 and 2^31 are exact in double.
constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kTwo31 = 2147483648.0;

int64 SaturateCut64(double truncated) {
  if (std::isnan(truncated)) return 0;
  // 2^63 is one past kInt64Max, hence >= here; -2^63 is itself a valid int64, hence the strict <
  // below. NaN fails both comparisons, so it is tested first.
  if (truncated >= kTwo63) return kInt64Max;
  if (truncated < -kTwo63) return kInt64Min;
  return static_cast<int64>(truncated);
}

int SaturateCut32(double truncated) {
  if (std::isnan(truncated)) return 0;
  if (truncated >= kTwo31) return kInt32Max;
  if (truncated < -kTwo31) return kInt32Min;
  return static_cast<int>(truncated);
}

}  // namespace

int64 CutToInt64(float value) { return SaturateCut64(std::trunc(static_cast<double>(value))); }
int64 CutToInt64(double value) { return SaturateCut64(std::trunc(value)); }
int CutToInt(float value) { return SaturateCut32(std::trunc(static_cast<double>(value))); }
int CutToInt(double value) { return SaturateCut32(std::trunc(value)); }

// std::nearbyint follows the current rounding mode, which the game never changes from to-nearest-even.
int64 RoundToInt64(float value) { return SaturateCut64(std::nearbyint(static_cast<double>(value))); }
int64 RoundToInt64(double value) { return SaturateCut64(std::nearbyint(value)); }
int RoundToInt(float value) { return SaturateCut32(std::nearbyint(static_cast<double>(value))); }
int RoundToInt(double value) { return SaturateCut32(std::nearbyint(value)); }
// Stays a float, so nothing saturates here: NaN and infinities pass through.
float RoundToEven(float value) { return std::nearbyint(value); }

int CeilToInt(float value) { return SaturateCut32(std::ceil(static_cast<double>(value))); }
int CeilToInt(double value) { return SaturateCut32(std::ceil(value)); }
int FloorToInt(float value) { return SaturateCut32(std::floor(static_cast<double>(value))); }
int FloorToInt(double value) { return SaturateCut32(std::floor(value)); }

float PowF(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
float LogF(float x) { return static_cast<float>(std::log(static_cast<double>(x))); }

}  // namespace zv
