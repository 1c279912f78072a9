#include "rules/fight/HitCalculator.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "core/Numbers.h"
#include "core/Random.h"

namespace zv {

namespace {

RandomSource*& Installed() {
  static RandomSource* source = nullptr;
  return source;
}

}  // namespace

RandomSource& HitCalculator::Random() {
  if (RandomSource* source = Installed()) return *source;
  static SeededRandom own(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) *
                          0x9E3779B97F4A7C15ull);
  return own;
}

void HitCalculator::SetRandom(RandomSource* source) { Installed() = source; }

AttackResult HitCalculator::CalculateHit(int accuracy, int evasion, std::string& hitCalculationLog) {
  evasion = std::max(evasion, 1);
  accuracy = std::max(accuracy, 1);
  const float draw = Random().Range(0.0f, 1.0f);
  const int roll = CeilToInt(draw * 100.0f);
  const int factor = accuracy >= evasion ? MagicNumberGreaterAcc : MagicNumberGreaterEva;
  // The difference is taken in 64 bits: accuracy and evasion span the whole 32-bit range.
  const float modifierF =
      static_cast<float>(factor) * static_cast<float>(std::int64_t{accuracy} - evasion) / static_cast<float>(evasion);
  const int modifier = Clamp(RoundToInt(modifierF), -100, 100);
  const int total = roll + modifier;

  // "(roll + modifier = total) ", or " - " and the size of a negative modifier. Every hit roll of a
  // fight writes it, so it is built without stream or format machinery.
  std::string& text = hitCalculationLog;
  text.clear();
  auto number = [&text](int value) {
    char digits[16];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, written.ptr);
  };
  text += '(';
  number(roll);
  text += modifier < 0 ? " - " : " + ";
  number(std::abs(modifier));
  text += " = ";
  number(total);
  text += ") ";
  if (total <= MissChance) return AttackResult::Miss;
  if (total <= PartialChance) return AttackResult::Partial;
  if (total <= PartialChance + HitChance) return AttackResult::Hit;
  return AttackResult::Crit;
}

}  // namespace zv
