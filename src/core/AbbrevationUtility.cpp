/*
 * Tries the units from the largest down and formats with the first one that fits; below 9,900 the
 * number goes out through FormatN0 without a suffix.
 */
#include "core/AbbrevationUtility.h"

#include <cmath>
#include <map>

#include "core/Format.h"
#include "core/Numbers.h"

namespace zv {

namespace {
const std::map<int64, std::string>& Abbrevations() {
  static const std::map<int64, std::string> abbrevations = {
      {1000, "K"},
      {1000000, "M"},
      {1000000000, "B"},
      {1000000000000, "T"},
  };
  return abbrevations;
}
}  // namespace

std::string AbbrevationUtility::AbbreviateNumber(float number) {
  const auto& units = Abbrevations();
  double magnitude = std::fabs(static_cast<double>(number));
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    // Testing the magnitude gives negative numbers the same unit: 9,900,000 reaches M, 9,899,999
    // stays in K.
    if (magnitude >= static_cast<double>(it->first) * 9.9) {
      return FormatGrouped(CutToInt64(number / static_cast<float>(it->first))) + it->second;
    }
  }
  return FormatN0(number);
}

}  // namespace zv
