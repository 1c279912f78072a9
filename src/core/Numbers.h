#pragma once
// Checked arithmetic shared by every rule. Stats, damage and gold are 64-bit; ratios are single
// precision. Conversions from float cut toward zero unless a rule asks for rounding, and every
// conversion saturates instead of overflowing (NaN gives 0).
#include <cstdint>
#include <limits>

namespace zv {

using int64 = std::int64_t;

constexpr int64 kInt64Max = std::numeric_limits<int64>::max();
constexpr int64 kInt64Min = std::numeric_limits<int64>::min();
constexpr int kInt32Max = std::numeric_limits<int>::max();
constexpr int kInt32Min = std::numeric_limits<int>::min();

int64 SaturatingAdd(int64 a, int64 b);
int64 SaturatingSub(int64 a, int64 b);
int64 SaturatingMul(int64 a, int64 b);

// A 64-bit value taken as 32-bit, clamped to the 32-bit range.
int SaturateToInt(int64 value);

// Float to integer, cut toward zero like a plain cast, but saturating.
int64 CutToInt64(float value);
int64 CutToInt64(double value);
int CutToInt(float value);
int CutToInt(double value);

// Round to nearest, halves to even.
int64 RoundToInt64(float value);
int64 RoundToInt64(double value);
int RoundToInt(float value);
int RoundToInt(double value);
float RoundToEven(float value);

int CeilToInt(float value);
int CeilToInt(double value);
int FloorToInt(float value);
int FloorToInt(double value);

// Powers and logarithms of single-precision values, worked in double and rounded once to float, as the
// game's float maths has always done; a float result of the rules must not depend on which float
// library the platform brings.
float PowF(float x, float y);
float LogF(float x);

// The smaller of two floats, taking b when a is NaN (a < b fails), as the rules' caps always have.
inline float MinF(float a, float b) { return a < b ? a : b; }

template <typename T>
constexpr T Clamp(T value, T lo, T hi) {
  return value < lo ? lo : (hi < value ? hi : value);
}

}  // namespace zv
