#pragma once
// What a computed fight leaves behind: the winner, the rounds, both sides, the replay snapshots and
// the fight log, plus what the timer and the rewards need.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"

namespace zv {

class CombatLog;
class Entity;

// The health ratio of the eight places at one moment of a fight; -1 marks an empty place.
struct FightReplayDataEntry {
  float leftTopFrontLifeRatio = -1;
  float leftBotFrontLifeRatio = -1;
  float leftTopBackLifeRatio = -1;
  float leftBotBackLifeRatio = -1;
  float rightTopFrontLifeRatio = -1;
  float rightBotFrontLifeRatio = -1;
  float rightTopBackLifeRatio = -1;
  float rightBotBackLifeRatio = -1;

  // Index 0..7: the left places TopFront..BotBack, then the right places in the same order.
  float& Ratio(int index);
  float Ratio(int index) const;
};

struct FightResults {
  LeftRight winningSide = LeftRight::Left;
  int totalRounds = 0;  // the fight's turn counter minus 1
  float roundDuration = 0;
  float minimumTime = 0;
  std::vector<Entity*> leftEntities;   // the live heroes, in place order
  std::vector<Entity*> rightEntities;  // the live enemies, in place order
  std::shared_ptr<CombatLog> newCombatLog;
  std::vector<FightReplayDataEntry> replayDataEntries;
  int luck = 0;
  int empowerLevel = 0;
  bool practiceFight = false;
  std::array<float, 4> aspectHealth{};  // by the enemies' places

  FightResults() = default;
  FightResults(LeftRight winningSide, int totalRounds, std::vector<Entity*> leftEntities,
               std::vector<Entity*> rightEntities, std::vector<FightReplayDataEntry> replayEntries,
               std::shared_ptr<CombatLog> combatLog, int luck, int empowerLevel, bool practiceFight,
               const std::array<float, 4>& aspectHealth);

  // Same combatants and snapshots, a clone of the log.
  FightResults Clone() const;
};

// Display texts of one combatant's fight, built by the post-fight screen.
struct EntityPostCombatStats {
  std::string damageDoneAdvanced;
  std::string damageTakenAdvanced;
  std::string outgoingHits;
  std::string incomingHits;
  std::string damageDoneSimple;
  std::string damageTakenSimple;
  std::string healingDoneSimple;
  bool wasDead = false;
};

}  // namespace zv
