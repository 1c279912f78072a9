#pragma once
// The hit roll of an attack: accuracy against evasion, a roll of 1 to 100 and the resulting kind of hit.
#include <string>

#include "core/Enums.h"

namespace zv {

class RandomSource;

class HitCalculator {
 public:
  static constexpr int MissChance = 0;
  static constexpr int PartialChance = 20;
  static constexpr int HitChance = 60;
  static constexpr int CritChance = 20;
  static constexpr int MagicNumberGreaterAcc = 40;
  static constexpr int MagicNumberGreaterEva = 100;

  // hitCalculationLog receives the roll as the detailed fight log shows it, e.g. "(57 - 50 = 7) ".
  static AttackResult CalculateHit(int accuracy, int evasion, std::string& hitCalculationLog);

  // The generator of the hit rolls; its own clock-seeded one unless a caller installs another.
  // Passing null restores the default.
  static RandomSource& Random();
  static void SetRandom(RandomSource* source);
};

}  // namespace zv
