/*
 * Pins the integer and float helpers, the number formatters and the calendar type against literal
 * results, mostly at the edges: the ends of the integer ranges, halves, NaN and infinity. The two
 * families round differently, and the tests keep that apart: the float-to-integer helpers send
 * halves to the even neighbour, while the formatters send them away from zero. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DateTime.h"
#include "core/Format.h"
#include "core/Numbers.h"

namespace zv {
namespace {

TEST(Numbers, SaturatingArithmeticStopsAtTheEnds) {
  EXPECT_EQ(SaturatingAdd(kInt64Max, 1), kInt64Max);
  EXPECT_EQ(SaturatingAdd(kInt64Min, -1), kInt64Min);
  EXPECT_EQ(SaturatingSub(kInt64Min, 1), kInt64Min);
  EXPECT_EQ(SaturatingSub(0, kInt64Min), kInt64Max);
  EXPECT_EQ(SaturatingMul(kInt64Max / 2, 3), kInt64Max);
  EXPECT_EQ(SaturatingMul(kInt64Max / 2, -3), kInt64Min);
  EXPECT_EQ(SaturatingMul(-4, 5), -20);
  EXPECT_EQ(SaturateToInt(int64{1} << 40), kInt32Max);
  EXPECT_EQ(SaturateToInt(-(int64{1} << 40)), kInt32Min);
}

TEST(Numbers, FloatConversionsCutRoundAndSaturate) {
  struct Case {
    float in;
    int cut, round, ceil, floor;
  };
  // The halves show ties going to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The negative
  // rows tell cutting from flooring: -2.5 cuts to -2 but floors to -3.
  const Case cases[] = {
      {2.5f, 2, 2, 3, 2},
      {3.5f, 3, 4, 4, 3},
      {-2.5f, -2, -2, -2, -3},
      {-0.6f, 0, -1, 0, -1},
      {199.99f, 199, 200, 200, 199},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutToInt(c.in), c.cut) << c.in;
    EXPECT_EQ(RoundToInt(c.in), c.round) << c.in;
    EXPECT_EQ(CeilToInt(c.in), c.ceil) << c.in;
    EXPECT_EQ(FloorToInt(c.in), c.floor) << c.in;
  }
  // C++ leaves a cast from NaN, infinity or an out-of-range float to an integer undefined, so
  // these inputs have to be settled before any cast: NaN becomes 0, the others the nearer end of
  // the range.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(CutToInt(nan), 0);
  EXPECT_EQ(CutToInt64(inf), kInt64Max);
  EXPECT_EQ(CutToInt64(-inf), kInt64Min);
  EXPECT_EQ(CutToInt(3e9f), kInt32Max);
  EXPECT_EQ(RoundToInt64(1e30f), kInt64Max);
}

TEST(Numbers, RulesWorkInSinglePrecisionLeftToRight) {
  // The rules' worked examples sit one below the decimal value: 20 x 0.01 is just below 0.2 in single
  // precision, and so 20 percent of 1,000 cuts to 199.
  volatile float percent = 20;
  // volatile makes the program do the multiplications when it runs instead of letting the compiler
  // work them out beforehand.
  volatile float amount = 1000;
  EXPECT_EQ(CutToInt(percent * 0.01f * amount), 199);
  EXPECT_EQ(RoundToInt(percent * 0.01f * amount), 200);
  EXPECT_FLOAT_EQ(PowF(1.066f, 2), 1.136356f);
  EXPECT_FLOAT_EQ(LogF(49), 3.8918202f);
  EXPECT_EQ(MinF(std::numeric_limits<float>::quiet_NaN(), 5), 5);
}

TEST(Format, GroupsThousands) {
  EXPECT_EQ(FormatGrouped(0), "0");
  EXPECT_EQ(FormatGrouped(999), "999");
  EXPECT_EQ(FormatGrouped(1000), "1,000");
  EXPECT_EQ(FormatGrouped(12345), "12,345");
  EXPECT_EQ(FormatGrouped(-1234567), "-1,234,567");
  // The smallest value has no positive counterpart in 64 bits, so its digits can't be had by
  // simply negating it.
  EXPECT_EQ(FormatGrouped(kInt64Min), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatN0(9899.6), "9,900");
  EXPECT_EQ(FormatN0(-0.4), "0");
  EXPECT_EQ(FormatN0(2.5), "3");  // texts round halves away from zero
  EXPECT_EQ(FormatN0(-1234.5), "-1,235");
}

TEST(Format, SinglesKeepSevenDigitsThenRoundHalvesAway) {
  struct Case {
    float value;
    int decimals;
    bool grouped;
    const char* text;
  };
  // 16777216 keeps its first seven digits as 1677722 and is filled up with a zero, hence
  // 16,777,220.
  const Case cases[] = {
      {0.5f, 1, false, "0.5"},
      {2.5f, 1, false, "2.5"},
      {1.15f, 1, false, "1.2"},  // 1.1499999761... is 1.150000 in seven digits
      {2.5f, 0, false, "3"},
      {-2.5f, 0, false, "-3"},
      {1234.5f, 0, true, "1,235"},
      {999.96f, 1, true, "1,000.0"},
      {16777216.0f, 0, true, "16,777,220"},
      {123456789.0f, 0, false, "123456800"},
      {0.000123f, 1, false, "0.0"},
      {-0.04f, 1, false, "0.0"},
      {0.0f, 0, true, "0"},
      {-6005.0f, 0, true, "-6,005"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSingle(c.value, c.decimals, c.grouped), c.text) << c.value;
}

TEST(Format, SignificantDigitsRoundHalvesAwayAndTurnToExponentsOutsideTheRange) {
  struct Case {
    float value;
    int digits;
    const char* text;
  };
  // Plain notation lasts while the decimal exponent is at least -4 and below the digit count: 12.5
  // in two digits has exponent 1 and stays plain, 1234 in three has exponent 3 and doesn't.
  const Case cases[] = {
      {0.125f, 2, "0.13"},  // an exact tie goes up
      {-2.25f, 2, "-2.3"},
      {1.15f, 3, "1.15"},  // 1.1499999761... is 1.150000 in seven digits
      {0.5f, 3, "0.5"},
      {12.5f, 2, "13"},
      {999.6f, 3, "1E+03"},  // the carry makes a new digit and leaves the range
      {1234.0f, 3, "1.23E+03"},
      {0.0001f, 2, "0.0001"},
      {0.00001f, 2, "1E-05"},
      {0.0f, 3, "0"},
      {std::numeric_limits<float>::quiet_NaN(), 3, "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSignificant(c.value, c.digits), c.text) << c.value;
}

TEST(DateTime, CivilFieldsRoundTrip) {
  DateTime d = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(d.Hour(), 23);
  EXPECT_EQ(d.Second(), 58);
  // Two seconds carry through the minute, hour, day and month at once, because 29 February is the
  // last day of its month in 2024.
  EXPECT_EQ(d.AddSeconds(2).ToString(), "2024-03-01 00:00:00");
  EXPECT_EQ(d.Date().ToString(), "2024-02-29 00:00:00");
  // The tick count of the Unix epoch, as saves count it.
  EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromTimePoint(d.ToTimePoint()).Ticks(), d.Ticks());
}

}  // namespace
}  // namespace zv
