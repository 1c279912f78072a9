#pragma once
// Turns the game's events into achievement reports to the games service: which achievements unlock,
// which incremental ones advance and which hidden ones show. Nothing is reported while the player is
// signed out, and nothing about achievements is saved: the service keeps the progress, and an
// incremental achievement is always sent its whole count, so it catches up at its next event.
//
// One manager lives for the whole run of the program, across the reloads of the main scene, so that
// each guarded report goes out at most once per run. A guard is set when its event happens, signed in
// or not: an achievement earned while signed out is sent again only in a later run.
//
// The hooks read the running game through GameManager::Instance() and do nothing without one; the
// achievements are named by their GamesServiceIds field, and the installed settings give the service's
// identifier of each.
#include <cstdint>
#include <string>

#include "core/settings/AchievementSettings.h"
#include "flow/GameHooks.h"

namespace zv {

class IGamesService;

class AchievementManager final : public GameAchievements {
 public:
  using Field = std::string GamesServiceIds::*;

  // The guards of the reports sent at most once per run, all down when the manager is made.
  struct RunFlags {
    bool aspect1 = false, aspect2 = false, aspect3 = false, aspect4 = false, aspect5 = false;
    bool void1 = false, void2 = false, void3 = false, void4 = false, void5 = false;
    bool reflection = false;
    bool upgrade5 = false, upgrade10 = false, upgrade15 = false, upgrade18 = false, upgradeReflection = false;
    bool craftCommon = false, craftRare = false, craftEpic = false, craftDivine = false;
    bool gold100 = false, gold1000 = false, gold5000 = false, gold10000 = false, goldAvarice = false;
    bool assassin = false, destruction = false;
    bool power = false, accuracy = false, defense = false, evasion = false, health = false, sneak = false;
  };

  static constexpr std::int64_t kAssassinDamage = 500000;
  static constexpr std::int64_t kDestructionDamage = 2000000;
  static constexpr std::int64_t kAvariceGold = 1000000;
  static constexpr std::int64_t kMainStatGoal = 4000;
  static constexpr std::int64_t kHealthAbove = 49999;
  static constexpr std::int64_t kSneakGoal = 10;
  static constexpr int kMasterHarvests = 50;

  // Reporting, each nothing unless the games service has the player signed in.
  static void CompleteAchievement(const std::string& id);
  // Sets an incremental achievement's steps to at least `progress`.
  static void ProgressAchievement(const std::string& id, int progress);
  static void RevealAchievement(const std::string& id);

  // GameAchievements
  void OnGuildLevelUp() override;
  void OnWorkshopLevelUp() override;
  void OnAdventurerRecruited() override;
  void OnEnemyDefeated(const Arena& arena) override;
  void OnEquipmentUpgraded(const EquippableItem& equip) override;
  void OnEquipmentCrafted(const EquippableItem& equip) override;
  void OnGoldCollected() override;
  void OnHarvestCompleted() override;
  void OnStatsChanged(const Adventurer& adventurer) override;
  // FightAchievements: a single hit of a hero, and the heroes' damage of a whole round.
  void OnDamageDealt(std::int64_t damage) override;
  void OnRoundDamageDealt(std::int64_t damage) override;

  const RunFlags& Flags() const { return flags_; }

 private:
  // The five tiers of a level: the first advances with the level, each further one shows and advances
  // once the level reaches the tier below it.
  static void ProgressLevelTiers(int level, const Field (&tiers)[5]);
  // Completes the achievement unless its guard is up, and raises the guard.
  static void CompleteOnce(bool& flag, Field achievement);

  RunFlags flags_;
};

}  // namespace zv
