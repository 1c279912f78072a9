#pragma once
// Number texts shown to the player.
#include <cstdint>
#include <string>

namespace zv {

// Whole number with thousands grouped by commas: 12345 -> "12,345", -1234 -> "-1,234".
std::string FormatGrouped(std::int64_t value);
// A float rounded to a whole number (halves away from zero), then grouped: the "N0" and "{0:#,0}" formats.
std::string FormatN0(double value);
// A single-precision value as the game's number formats write one: first rounded to 7 significant
// digits, then to `decimals` places with halves away from zero; grouped by thousands when asked.
// 1.15f (stored as 1.1499999...) gives "1.2" with one decimal; 16777216.0f gives "16,777,220".
std::string FormatSingle(float value, int decimals, bool grouped);

}  // namespace zv
