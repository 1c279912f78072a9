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
// A number with a few significant digits, as the "G3" and "G2" formats write a single: first seven
// significant digits, then `digits` (1 to 7) of them with halves away from zero (0.125 gives "0.13",
// where printf would round the exact tie to even), trailing zeros dropped, and "E+XX" outside
// 1E-04 .. 10^digits.
std::string FormatSignificant(float value, int digits);

}  // namespace zv
