/*
 * Computes the values that need more than a field read: the gold-advert reward curve, the rest
 * time and the scaling per attribute.
 */
#include "core/settings/GlobalSettings.h"

#include "core/GameContext.h"
#include "core/Numbers.h"

namespace zv {

int GlobalSettings::PlantGold() const { return PlantGoldAt(GameContext::Current().GuildLevel()); }

int GlobalSettings::PlantGoldAt(int level) const {
  // Handled before the curve, so the power below never gets a negative base.
  if (level <= 1) return MinPlantGold;
  // The curve runs from MinPlantGold at level 1 to MaxPlantGold at level 50: 49^p = (Max - Min) / Min.
  if (pow == 0)
    pow = LogF(static_cast<float>(MaxPlantGold - MinPlantGold) / static_cast<float>(MinPlantGold)) / 3.8918202f;
  // With the fresh 100 and 100000, level 2 gives 100 * 1 + 100 = 200, whatever the exponent.
  float raw =
      static_cast<float>(MinPlantGold) * PowF(static_cast<float>(level - 1), pow) + static_cast<float>(MinPlantGold);
  // The cap keeps the float within int range.
  int gold = RoundToInt(MinF(raw, 1000000000.0f));
  // Rounded down so that the shown reward reads as a round number.
  if (gold > 50000) return gold / 1000 * 1000;
  if (gold > 10000) return gold / 500 * 500;
  // At level 10 the fresh values give about 5037, shown as 5000.
  if (gold > 1000) return gold / 100 * 100;
  return gold;
}

int GlobalSettings::GetRestTimer(int level) const {
  // Without this check, back() on an empty table would be undefined.
  if (RestTimers.empty()) return 0;
  if (level < 0) level = 0;
  if (level >= static_cast<int>(RestTimers.size())) return RestTimers.back();
  return RestTimers[static_cast<std::size_t>(level)];
}

int GlobalSettings::GetScalingValuePerAttribute(AttributeType type) const {
  switch (type) {
    case AttributeType::Power:
      return PowerScalingValue;
    case AttributeType::Accuracy:
      return AccuracyScalingValue;
    case AttributeType::Defense:
      return DefenseScalingValue;
    case AttributeType::Evasion:
      return EvasionScalingValue;
    // Health and Focus take fields of other names, endurance and rune points.
    case AttributeType::Health:
      return EnduranceScalingValue;
    case AttributeType::Focus:
      return RunePointScalingValue;
    default:
      return 0;
  }
}

}  // namespace zv
