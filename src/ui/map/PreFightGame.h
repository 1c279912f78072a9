#pragma once
// What the screens before a fight (arena information, practice, team setup) need of the running game.
// The game's own implementation sits over the game manager; tests give their own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "rules/fight/FightResults.h"

namespace zv {

class Adventurer;
class EquippableItem;
class Entity;
class Fight;
class GameManager;
class InventoryItem;
class SaveData_New;

class PreFightGame {
 public:
  virtual ~PreFightGame() = default;
  virtual SaveData_New& SavedState() = 0;
  virtual std::vector<Entity*> RecruitedHeroes() = 0;
  // The game-wide busy flag: up while a fight is computed or the state saved.
  virtual bool Locked() const = 0;
  virtual void SetLocked(bool locked) = 0;
  virtual void SelectArea(int zoneID, bool fade) = 0;
  // Times and computes the fight; failures reach the caller.
  virtual FightResults StartFight(Fight& fight, bool invincible) = 0;
  // A save on a later frame (throttled).
  virtual void RequestSave() = 0;
  virtual void ShowTutorial(AutoTutorials tutorial) = 0;
  virtual void ReportLevelStart(const std::string& arenaID) = 0;
  virtual std::int64_t Gold() const = 0;
  virtual void SetGold(std::int64_t gold) = 0;
  virtual int Gems() const = 0;
  virtual void SpendGems(int gems, const std::string& reason) = 0;
  // The item template of that identifier; null (and an error logged) when there is none.
  virtual const InventoryItem* ItemTemplate(int id) = 0;
  // The player's copy of that item closest to the level for `hero`: unworn first, never one the hero
  // wears, one worn by a hero in a fight, or one already taken by the load under way.
  virtual std::shared_ptr<EquippableItem> HighestUpgradeEquipment(int id, int upgradeLevel, const Adventurer& hero) = 0;
};

// The running game's answers.
class GamePreFight final : public PreFightGame {
 public:
  explicit GamePreFight(GameManager& game) : game_(&game) {}
  // The game manager of the running scene, made after the screens.
  GamePreFight() = default;
  SaveData_New& SavedState() override;
  std::vector<Entity*> RecruitedHeroes() override;
  bool Locked() const override;
  void SetLocked(bool locked) override;
  void SelectArea(int zoneID, bool fade) override;
  FightResults StartFight(Fight& fight, bool invincible) override;
  void RequestSave() override;
  void ShowTutorial(AutoTutorials tutorial) override;
  void ReportLevelStart(const std::string& arenaID) override;
  std::int64_t Gold() const override;
  void SetGold(std::int64_t gold) override;
  int Gems() const override;
  void SpendGems(int gems, const std::string& reason) override;
  const InventoryItem* ItemTemplate(int id) override;
  std::shared_ptr<EquippableItem> HighestUpgradeEquipment(int id, int upgradeLevel, const Adventurer& hero) override;

 private:
  GameManager& Game() const;
  GameManager* game_ = nullptr;
};

}  // namespace zv
