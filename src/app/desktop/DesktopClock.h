#pragma once
#include <functional>

#include "platform/WallClock.h"

namespace zv {

// The machine's calendar clock. It runs on while the machine sleeps, so a save's date compared with
// now counts the sleep as time away.
class DesktopClock final : public IWallClock {
 public:
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
};

// Notices that the machine slept while the program kept running. Frame times come from a clock that
// stops during a suspend, so the window asks this once a frame and treats a sleep as a pause followed
// by a resume, which credits the time away.
class SleepWatch {
 public:
  struct Reading {
    double sinceBoot;  // seconds; counts the time asleep
    double awake;      // seconds; stops while asleep
  };
  using Reader = std::function<Reading()>;

  SleepWatch();  // reads the machine's boot and monotonic clocks
  explicit SleepWatch(Reader reader);

  // Seconds slept since the last call; 0 when the machine did not sleep (under a second is noise).
  double SleptSeconds();

 private:
  Reader reader_;
  double lastGap_ = 0;
};

}  // namespace zv
