/*
 * Converts between ticks and calendar fields by way of a day number counted from 1970-01-01.
 * FromCivil and FromTimePoint add the epoch offset to reach ticks, and Civil takes it off again
 * for the year, month and day. The kind is only carried along: no conversion shifts the time by a
 * zone.
 */
#include "core/DateTime.h"

#include <fmt/format.h>

namespace zv {

namespace {

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, which puts the leap day last, so January and February belong to the
  // year before.
  y -= m <= 2;
  // An era is 400 years or 146,097 days; taking off 399 first makes the division round down for
  // negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, 1 March is day 0 and 1 January is (153 * 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Shifts the count from 1 March of year 0 so that 1970-01-01 gives 4 * 146,097 + 135,080 -
  // 719,468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same eras and March-based years.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// Ticks of 1970-01-01 counted from 0001-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t seconds = days * 86'400 + std::int64_t{hour} * 3'600 + std::int64_t{minute} * 60 + second;
  return {kUnixEpochTicks + seconds * kTicksPerSecond, kind};
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point tp, DateTimeKind kind) {
  auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(tp.time_since_epoch());
  return {kUnixEpochTicks + ticks.count(), kind};
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
  std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>> since(ticks_ - kUnixEpochTicks);
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

void DateTime::Civil(int& year, int& month, int& day) const {
  std::int64_t unixTicks = ticks_ - kUnixEpochTicks;
  std::int64_t days = unixTicks / kTicksPerDay;
  // Division cuts toward zero, so a time before 1970 needs the day below: one tick before the
  // epoch is day -1, 1969-12-31.
  if (unixTicks % kTicksPerDay < 0) --days;
  CivilFromDays(days, year, month, day);
}

int DateTime::Year() const {
  int y = 0;
  int m = 0;
  int d = 0;
  Civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y = 0;
  int m = 0;
  int d = 0;
  Civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y = 0;
  int m = 0;
  int d = 0;
  Civil(y, m, d);
  return d;
}
int DateTime::DayOfYear() const {
  int y = 0;
  int m = 0;
  int d = 0;
  Civil(y, m, d);
  // 1 March gives 60, or 61 in a leap year.
  return static_cast<int>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
                          DaysFromCivil(y, 1, 1)) +
         1;
}
// Tick 0 is a midnight, so the remainder of a day is the time of day without the epoch offset.
int DateTime::Hour() const { return static_cast<int>((ticks_ % kTicksPerDay) / (kTicksPerSecond * 3'600)); }
int DateTime::Minute() const { return static_cast<int>((ticks_ % (kTicksPerSecond * 3'600)) / (kTicksPerSecond * 60)); }
int DateTime::Second() const { return static_cast<int>((ticks_ % (kTicksPerSecond * 60)) / kTicksPerSecond); }

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks_ + static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond)), kind_};
}

double DateTime::SecondsSince(const DateTime& other) const {
  return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToString() const {
  int y = 0;
  int m = 0;
  int d = 0;
  Civil(y, m, d);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
}

}  // namespace zv
