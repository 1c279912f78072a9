/*
 * Reads the system's clocks, for the calendar time and for the time spent asleep.
 */
#include "app/desktop/DesktopClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace zv {

namespace {

double Seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

DateTime DesktopClock::UtcNow() const { return DateTime::FromTimePoint(std::chrono::system_clock::now()); }

DateTime DesktopClock::LocalNow() const {
  auto now = std::chrono::system_clock::now();
  time_t seconds = std::chrono::system_clock::to_time_t(now);
  tm local{};
  localtime_r(&seconds, &local);
  // Adds the UTC offset in force at that moment: with 7200 s, 10:00 UTC becomes 12:00, marked as
  // local.
  return DateTime::FromTimePoint(now + std::chrono::seconds(local.tm_gmtoff), DateTimeKind::Local);
}

SleepWatch::SleepWatch() : SleepWatch([] { return Reading{Seconds(CLOCK_BOOTTIME), Seconds(CLOCK_MONOTONIC)}; }) {}

SleepWatch::SleepWatch(Reader reader) : reader_(std::move(reader)) {
  Reading r = reader_();
  lastGap_ = r.sinceBoot - r.awake;
}

double SleepWatch::SleptSeconds() {
  Reading r = reader_();
  double gap = r.sinceBoot - r.awake;
  double slept = gap - lastGap_;
  if (slept < 1.0) return 0;
  // The gap moves on only when a sleep is reported, so short ones add up: two of 0.6 s return 0,
  // then 1.2.
  lastGap_ = gap;
  return slept;
}

}  // namespace zv
