#pragma once
#include "core/DateTime.h"

namespace zv {

// The device clock. Time in which the machine slept counts as time that passed.
class IWallClock {
 public:
  virtual ~IWallClock() = default;
  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
};

}  // namespace zv
