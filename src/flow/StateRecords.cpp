/*
 * Converts fight statistics, level-up bonuses and path points between the rules' types and the
 * saved ones. Each pair of functions mirrors the other and works on values alone, with no shared
 * state, so the calls may come in any order.
 */
#include "flow/StateRecords.h"

#include <algorithm>

namespace zv {

// Fields are assigned one by one, so a new statistic has to be added both here and in the reverse
// function; left out of either, it comes back from a load with its default value.
StoredCombatStats ToStored(const CombatStats& stats) {
  StoredCombatStats s;
  s.lowestHealthRatioReached = stats.lowestHealthRatioReached;
  s.damageDealt = stats.damageDealt;
  s.damageDealtAbsorbedByArmor = stats.damageDealtAbsorbedByArmor;
  s.damageTaken = stats.damageTaken;
  s.damageTakenAbsorbedByArmor = stats.damageTakenAbsorbedByArmor;
  s.criticalHitsTaken = stats.criticalHitsTaken;
  s.hitsTaken = stats.hitsTaken;
  s.glancesTaken = stats.glancesTaken;
  s.missesTaken = stats.missesTaken;
  s.criticalHitsGiven = stats.criticalHitsGiven;
  s.hitsGiven = stats.hitsGiven;
  s.glancesGiven = stats.glancesGiven;
  s.missesGiven = stats.missesGiven;
  s.healingReceived = stats.healingReceived;
  s.totalHealingReceived = stats.totalHealingReceived;
  s.overhealingReceived = stats.overhealingReceived;
  s.healingDone = stats.healingDone;
  s.overhealingDone = stats.overhealingDone;
  s.lifesteal = stats.lifesteal;
  return s;
}

CombatStats FromStored(const StoredCombatStats& s) {
  CombatStats stats;
  stats.lowestHealthRatioReached = s.lowestHealthRatioReached;
  stats.damageDealt = s.damageDealt;
  stats.damageDealtAbsorbedByArmor = s.damageDealtAbsorbedByArmor;
  stats.damageTaken = s.damageTaken;
  stats.damageTakenAbsorbedByArmor = s.damageTakenAbsorbedByArmor;
  stats.criticalHitsTaken = s.criticalHitsTaken;
  stats.hitsTaken = s.hitsTaken;
  stats.glancesTaken = s.glancesTaken;
  stats.missesTaken = s.missesTaken;
  stats.criticalHitsGiven = s.criticalHitsGiven;
  stats.hitsGiven = s.hitsGiven;
  stats.glancesGiven = s.glancesGiven;
  stats.missesGiven = s.missesGiven;
  stats.healingReceived = s.healingReceived;
  stats.totalHealingReceived = s.totalHealingReceived;
  stats.overhealingReceived = s.overhealingReceived;
  stats.healingDone = s.healingDone;
  stats.overhealingDone = s.overhealingDone;
  stats.lifesteal = s.lifesteal;
  return stats;
}

StoredBonusAttribute ToStored(const BonusAttribute& bonus) {
  // The values are given by position and must follow the member order of StoredBonusAttribute.
  return StoredBonusAttribute{bonus.isPercentBased, bonus.bonusValue, bonus.type, bonus.ID};
}

BonusAttribute FromStored(const StoredBonusAttribute& stored) {
  BonusAttribute bonus;
  bonus.isPercentBased = stored.isPercentBased;
  bonus.bonusValue = stored.bonusValue;
  bonus.type = stored.type;
  bonus.ID = stored.ID;
  return bonus;
}

Array<std::int32_t> ToStored(const std::array<int, AdventurerPath::kNodes>& points) {
  return Array<std::int32_t>(points.begin(), points.end());
}

std::array<int, AdventurerPath::kNodes> FromStored(const Array<std::int32_t>& stored) {
  // The braces zero all nodes, which is what missing entries rely on.
  std::array<int, AdventurerPath::kNodes> points{};
  // The shorter length bounds the copy, so neither array is overrun: a stored 2, 1 becomes 2, 1,
  // 0, 0, and an empty array gives all zeros.
  std::copy_n(stored.begin(), std::min(stored.size(), points.size()), points.begin());
  return points;
}

}  // namespace zv
