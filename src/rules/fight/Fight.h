#pragma once
// One automatic battle between up to four heroes (left, who act first in every round) and up to four
// enemies (right), computed whole in one call of StartFight. The fight changes the combatants it is
// given in place and owns only its arrays, its snapshots and its log.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "rules/fight/CurrentTargets.h"
#include "rules/fight/FightResults.h"

namespace zv {

class Ability;
class AbilityEffect;
class CombatLog;
class CyberEntity;
class Entity;
class FightArena;
class FightArenaIcon;
class RandomSource;

// The four places of a side, indexed by CombatPosition - 1; null is an empty place.
using FightPlaces = std::array<Entity*, 4>;

// Damage reports of the heroes that the achievements listen to.
class FightAchievements {
 public:
  virtual ~FightAchievements() = default;
  // The health removed by one damage effect of a hero.
  virtual void OnDamageDealt(std::int64_t damage) = 0;
  // The heroes' damage of one whole round.
  virtual void OnRoundDamageDealt(std::int64_t damage) = 0;
};

class Fight {
 public:
  // Each side takes, for each place, the first entity whose CurrentCombatPosition names it.
  // fightingArenaIcon may be null (a fight without a map button: no arena, nothing eternal).
  Fight(const std::vector<Entity*>& leftEntities, const std::vector<Entity*>& rightEntities,
        FightArenaIcon* fightingArenaIcon, int empowerLevel, bool isPracticeFight);
  ~Fight();
  Fight(const Fight&) = delete;
  Fight& operator=(const Fight&) = delete;

  // Computes the whole fight. Called once per fight.
  FightResults StartFight(float roundDuration, float minimumTime, int totalLuck, bool invincible);

  FightPlaces& GetEntities(LeftRight side);
  FightPlaces& GetAllies(const Entity& entity);
  FightPlaces& GetEnemies(const Entity& entity);

  FightArena* CurrentArena() const { return fightArena_; }
  bool IsPracticeFight() const { return isPracticeFight_; }
  int Empower() const { return empowerLevel_; }
  int CurrentTurn() const { return currentTurn_; }

  // Target selection.
  void RefreshCurrentTargets(LeftRight side);
  // affectedTargets gets one entry per affected combatant, at its place (nulls elsewhere);
  // tauntingEntity the candidate with the highest positive Taunt, or null.
  void SelectTargets(LeftRight ownerSide, LeftRight enemySide, const AbilityEffect& effect,
                     FightPlaces& affectedTargets, Entity*& tauntingEntity);

  // Ability use and hit resolution.
  void UseAbility(Ability& ability, LeftRight ownerSide, LeftRight enemySide, bool multiHit, float valueRatio);
  void UseCyberBot(Entity& entity, LeftRight ownerSide, LeftRight enemySide, float ratio);
  void ExecuteRiposte(Entity& ripostingEntity, std::int64_t riposteValue);

  // Lands one effect on one target after its hit roll.
  void ApplyEffect(Entity& entity, AbilityEffect& effect, std::int64_t effectValue, AttackResult result,
                   LeftRight ownerSide, float valueRatio, Entity* tauntingEntity, bool showWhiteflame);

  // Shared by every fight (one fight is computed at a time): the fight-wide special ability and the
  // special combatant that casts it, copies installed at start-up.
  static void SetCybermancy(std::unique_ptr<Ability> ability);
  static Ability* Cybermancy();
  static void SetCyberEntity(std::unique_ptr<CyberEntity> entity);
  static CyberEntity* GetCyberEntity();

  // The generator of bonus strikes, Bloodrage and Absorb; the shared source unless a caller installs
  // another. Passing null restores the default.
  static RandomSource& Random();
  static void SetRandom(RandomSource* source);

  // Where the heroes' damage is reported; nothing is reported while none is installed.
  static void SetAchievements(FightAchievements* achievements);
  static FightAchievements* Achievements();

 private:
  void ResetAllEntities(const std::shared_ptr<CombatLog>& log, bool invincible);
  void AddReplayDataEntry();
  void RoundElapsed();
  void DoTurn(LeftRight ownerSide, LeftRight enemySide);
  bool IsFightEnded(int& rightEntities, int& leftEntities);
  void EndFight(LeftRight winningSide);
  void EndEntityTurn(Entity& entity);
  void UseStrike(AbilityEffect& effect, LeftRight ownerSide, LeftRight enemySide, float valueRatio);
  void UseCyberStrike(AbilityEffect& effect, LeftRight ownerSide, LeftRight enemySide, float valueRatio);
  void UseOrdinaryEffect(Ability& ability, AbilityEffect& effect, LeftRight ownerSide, LeftRight enemySide,
                         bool multiHit, float valueRatio, std::array<AttackResult, 4>& hitCache);
  void UseBloodrage(Ability& ability, LeftRight ownerSide, LeftRight enemySide, float valueRatio);

  FightPlaces leftEntities_{};
  FightPlaces rightEntities_{};
  std::vector<FightReplayDataEntry> replayDataEntries_;
  int currentTurn_ = 0;
  FightArena* fightArena_ = nullptr;
  FightArenaIcon* fightArenaIcon_ = nullptr;
  bool fightEnded_ = false;
  LeftRight winningSide_ = LeftRight::Left;
  std::int64_t damageDoneThisTurn_ = 0;
  int empowerLevel_ = 0;
  bool isPracticeFight_ = false;
  std::shared_ptr<CombatLog> combatLog_;
  std::array<float, 4> aspectHealthRatios_{1, 1, 1, 1};
  FightPlaces potentialTargets_{};
  CurrentTargets currentTargets_;
  int useDepth_ = 0;         // nesting of ability uses, to stop content that would strike without end
  bool runawayUse_ = false;  // such content was met: every use inside the current outermost one is dropped
};

}  // namespace zv
