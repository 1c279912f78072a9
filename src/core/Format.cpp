#include "core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
  // Number texts round halves away from zero, unlike the rules' rounding to even.
  double rounded = std::round(value);
  if (rounded == 0.0) return "0";
  return FormatGrouped(RoundToInt64(rounded));
}

namespace {

std::string GroupDigits(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  std::size_t lead = digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && i % 3 == lead) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace

std::string FormatSingle(float value, int decimals, bool grouped) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (decimals < 0) decimals = 0;

  // Seven significant digits, correctly rounded from the binary value: "d.dddddde+XX".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
  const bool negative = buffer[0] == '-';
  const char* p = buffer + (negative ? 1 : 0);
  std::string mantissa;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa.push_back(*p);
  }
  const int exponent = std::atoi(p + 1);

  // All digits with the decimal point after `point` of them.
  std::string digits;
  int point = exponent + 1;
  if (point <= 0) {
    digits = std::string(static_cast<std::size_t>(-point), '0') + mantissa;
    point = 0;
  } else {
    digits = mantissa;
    if (static_cast<int>(digits.size()) < point) digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
  }

  // Round the decimal digits at `decimals` places, halves away from zero.
  const int end = point + decimals;
  const auto cut = static_cast<std::size_t>(end);
  if (digits.size() > cut) {
    const bool up = digits[cut] >= '5';
    digits.resize(cut);
    if (up) {
      std::size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++point;
      } else {
        ++digits[i - 1];
      }
    }
  } else {
    digits.append(cut - digits.size(), '0');
  }

  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  const std::string fraction = digits.substr(static_cast<std::size_t>(point));
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
  const bool isZero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;

  std::string out = negative && !isZero ? "-" : "";
  out += grouped ? GroupDigits(whole) : whole;
  if (decimals > 0) out += "." + fraction;
  return out;
}

}  // namespace zv
