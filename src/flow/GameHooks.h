#pragma once
// Services of the game that the game manager drives but that live outside it: local notifications,
// achievements and the advert networks. Each may be missing; what would go to a missing one is skipped.
#include <memory>

#include "rules/fight/Fight.h"

namespace zv {

class Ability;
class Adventurer;
class Arena;
class Entity;
class EquippableItem;

class GameNotifications {
 public:
  virtual ~GameNotifications() = default;
  virtual void CancelAll() = 0;
  // The quest, rest and fight notifications, in that order.
  virtual void ScheduleAll() = 0;
};

// Every event the achievements hear: from the game manager, from the screens that grant fights,
// harvests and workshop jobs (through GameManager::Hooks), and from the fight, which the game manager
// connects it to.
class GameAchievements : public FightAchievements {
 public:
  virtual void OnGoldCollected() = 0;
  virtual void OnGuildLevelUp() = 0;
  virtual void OnWorkshopLevelUp() = 0;
  virtual void OnAdventurerRecruited() = 0;
  virtual void OnStatsChanged(const Adventurer& adventurer) = 0;
  // A won fight that pays out, when its rewards are granted.
  virtual void OnEnemyDefeated(const Arena& arena) = 0;
  // After the harvest reward and its count were granted.
  virtual void OnHarvestCompleted() = 0;
  // A workshop job's result is shown.
  virtual void OnEquipmentUpgraded(const EquippableItem& equip) = 0;
  virtual void OnEquipmentCrafted(const EquippableItem& equip) = 0;
};

class GameAdverts {
 public:
  virtual ~GameAdverts() = default;
  // Start-up: listens to the rewarded-video network (again), initialises it unless it is, and
  // configures the interstitial network.
  virtual void InitializeNetworks() = 0;
  // The game manager goes: stop listening.
  virtual void StopListening() = 0;
  // A rewarded video or an interstitial advert can be shown now.
  virtual bool IsAdReady() const { return false; }
  // Shows an advert of that network when it has one ready; false otherwise (the interstitial network
  // is then asked for another). Its result reaches GameManager::HandleShowResult later.
  virtual bool ShowRewardedVideoAd() { return false; }
  virtual bool ShowInterstitialAd() { return false; }
};

// The authored special records: the skill used without a weapon (the item rules read it), and the
// fight-wide special ability and special combatant, of which the fight engine gets copies at start-up.
struct FightTemplates {
  const Ability* defaultAbility = nullptr;  // the skill of a hero without a weapon and of a rune without one
  const Ability* cybermancy = nullptr;
  const Entity* cyberEntity = nullptr;
};

struct GameHooks {
  GameNotifications* notifications = nullptr;
  GameAchievements* achievements = nullptr;
  GameAdverts* adverts = nullptr;
  FightTemplates fight;
};

}  // namespace zv
