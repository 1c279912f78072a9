#pragma once
// Number texts shown to the player.
#include <cstdint>
#include <string>

namespace zv {

// Whole number with thousands grouped by commas: 12345 -> "12,345", -1234 -> "-1,234".
std::string FormatGrouped(std::int64_t value);
// A float rounded to a whole number (halves to even), then grouped: the "N0" and "{0:#,0}" formats.
std::string FormatN0(double value);

}  // namespace zv
