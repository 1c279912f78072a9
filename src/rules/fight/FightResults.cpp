/*
 * Reads and writes a replay snapshot's eight ratios by index, and builds and copies the record of
 * a finished fight. The table kPlaces holds the order of places that the indexed access relies on.
 */
#include "rules/fight/FightResults.h"

#include <utility>

#include "rules/fight/CombatLog.h"

namespace zv {

namespace {

// The order is the index contract: 0..3 left, 4..7 right, so Ratio(4) is rightTopFrontLifeRatio.
// Ratio checks no range; callers must keep to 0..7.
constexpr float FightReplayDataEntry::*kPlaces[8] = {
    &FightReplayDataEntry::leftTopFrontLifeRatio,  &FightReplayDataEntry::leftBotFrontLifeRatio,
    &FightReplayDataEntry::leftTopBackLifeRatio,   &FightReplayDataEntry::leftBotBackLifeRatio,
    &FightReplayDataEntry::rightTopFrontLifeRatio, &FightReplayDataEntry::rightBotFrontLifeRatio,
    &FightReplayDataEntry::rightTopBackLifeRatio,  &FightReplayDataEntry::rightBotBackLifeRatio,
};

}  // namespace

float& FightReplayDataEntry::Ratio(int index) { return this->*kPlaces[index]; }
float FightReplayDataEntry::Ratio(int index) const { return this->*kPlaces[index]; }

FightResults::FightResults(LeftRight winningSide, int totalRounds, std::vector<Entity*> leftEntities,
                           std::vector<Entity*> rightEntities, std::vector<FightReplayDataEntry> replayEntries,
                           std::shared_ptr<CombatLog> combatLog, int luck, int empowerLevel, bool practiceFight,
                           const std::array<float, 4>& aspectHealth)
    : winningSide(winningSide),
      totalRounds(totalRounds),
      leftEntities(std::move(leftEntities)),
      rightEntities(std::move(rightEntities)),
      newCombatLog(std::move(combatLog)),
      replayDataEntries(std::move(replayEntries)),
      luck(luck),
      empowerLevel(empowerLevel),
      practiceFight(practiceFight),
      aspectHealth(aspectHealth) {}

// The plain copy shares the log pointer, so it is replaced by a clone of the log; a null log stays
// null. The entity pointers still refer to the same combatants.
FightResults FightResults::Clone() const {
  FightResults copy = *this;
  if (newCombatLog) copy.newCombatLog = std::make_shared<CombatLog>(newCombatLog->Clone());
  return copy;
}

}  // namespace zv
