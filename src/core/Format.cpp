#include "core/Format.h"

#include <cmath>

#include "core/Numbers.h"

namespace zv {

std::string FormatGrouped(std::int64_t value) {
  // Work on the magnitude as unsigned so that the smallest int64 has a text too.
  bool negative = value < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  int lead = static_cast<int>(digits.size() % 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && static_cast<int>(i % 3) == lead % 3) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

std::string FormatN0(double value) {
  // .NET rounds N0 away from zero at halves; the game's texts follow that.
  double rounded = std::round(value);
  if (rounded == 0.0) return "0";
  return FormatGrouped(RoundToInt64(rounded));
}

}  // namespace zv
