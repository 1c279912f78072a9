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

// A finite float to seven significant digits, correctly rounded from its binary value ("%.6e"): the
// sign, the seven digits and the power of ten of the first one.
struct SevenDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

SevenDigits ToSevenDigits(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
  SevenDigits out;
  out.negative = buffer[0] == '-';
  const char* p = buffer + (out.negative ? 1 : 0);
  for (; *p != 'e'; ++p) {
    if (*p != '.') out.digits.push_back(*p);
  }
  out.exponent = std::atoi(p + 1);
  return out;
}

// Cuts a digit string to its first `keep` digits, the dropped ones rounding halves away from zero.
// True when the carry ran through every kept digit and wrote a new leading "1" (one digit longer).
bool CutDigits(std::string& digits, std::size_t keep) {
  if (digits.size() <= keep) return false;
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return false;
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i > 0) {
    ++digits[i - 1];
    return false;
  }
  digits.insert(digits.begin(), '1');
  return true;
}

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

  const auto [negative, mantissa, exponent] = ToSevenDigits(value);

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
    if (CutDigits(digits, cut)) ++point;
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

std::string FormatSignificant(float value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";
  auto [negative, mantissa, exponent] = ToSevenDigits(value);
  if (CutDigits(mantissa, static_cast<std::size_t>(digits))) {
    mantissa.pop_back();
    ++exponent;
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string text = negative ? "-" : "";
  if (exponent >= -4 && exponent < digits) {
    if (exponent < 0) {
      text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
      const std::size_t point = static_cast<std::size_t>(exponent) + 1;
      if (mantissa.size() < point) mantissa.append(point - mantissa.size(), '0');
      text += mantissa.substr(0, point);
      if (mantissa.size() > point) text += "." + mantissa.substr(point);
    }
    return text;
  }
  text += mantissa.substr(0, 1);
  if (mantissa.size() > 1) text += "." + mantissa.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += std::string("E") + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  return text;
}

}  // namespace zv
