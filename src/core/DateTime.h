#pragma once
// A calendar date and time counted in 100-nanosecond ticks since 0001-01-01, the form in which saves
// store dates. The kind says whether the value is UTC or local time.
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace zv {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromTimePoint(std::chrono::system_clock::time_point tp, DateTimeKind kind = DateTimeKind::Utc);
  std::chrono::system_clock::time_point ToTimePoint() const;

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // 1..366
  int Hour() const;
  int Minute() const;
  int Second() const;

  DateTime Date() const { return {ticks_ - ticks_ % kTicksPerDay, kind_}; }
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return {ticks_ + days * kTicksPerDay, kind_}; }
  // Seconds from other to this (positive when this is later).
  double SecondsSince(const DateTime& other) const;

  // "yyyy-MM-dd HH:mm:ss"
  std::string ToString() const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  void Civil(int& year, int& month, int& day) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace zv
