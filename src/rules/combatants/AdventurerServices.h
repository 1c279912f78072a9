#pragma once
// What the hero rules read and change of the game around them, and what they show the player. The game
// flow and the screens install their own; tests install fakes. Without any installed there are no
// recruited heroes, no arenas and no recipes, items given to the player go nowhere and nothing is shown.
#include <memory>
#include <optional>
#include <string>

namespace zv {

class Adventurer;
class EquippableItem;
class Recipe;
class SaveData_New;

// The guild around the heroes: the saved state, the recruited heroes, the arenas, recipes and inventory.
class AdventurerGuild {
 public:
  virtual ~AdventurerGuild() = default;
  // The saved state of all slots (titles, heroes ever recruited, the slots' progress).
  virtual SaveData_New& SavedState() = 0;
  // The heroes recruited in the current slot.
  virtual int RecruitedAdventurerCount() const = 0;
  // The kill count of a run-time arena; none when there is no such arena.
  virtual std::optional<int> ArenaKillCount(const std::string& arenaID) const = 0;
  // The run-time recipe whose result is that item; none when there is none.
  virtual Recipe* GetRecipeByResultID(int resultID) = 0;
  // Lists a new copy among the player's items (and lets waiting workshop jobs look again).
  virtual void AddItemToPlayerInventory(const std::shared_ptr<EquippableItem>& item) = 0;

  static AdventurerGuild& Instance();
  // The caller keeps the guild alive while it is installed; nullptr goes back to the empty one.
  static void Install(AdventurerGuild* guild);
};

// The notices that equipping opens.
class AdventurerNotices {
 public:
  virtual ~AdventurerNotices() = default;
  // A weak hero (Titan below 0) lost its weapon.
  virtual void OpenNoTitanNotice() = 0;
  // Focus no longer pays for the worn runes; one is being taken out.
  virtual void OpenLowFocusNotice() = 0;
  // The fight set-up screen shows the hero's skills and stats again.
  virtual void RefreshFightSetupHeroDescription() = 0;
  // Something was taken off a hero in a running fight.
  virtual void ShowUnequipInCombatTutorial() = 0;

  // None when nothing is installed.
  static AdventurerNotices* Instance();
  static void Install(AdventurerNotices* notices);
};

// The achievements that watch a hero's stats.
class AdventurerAchievements {
 public:
  virtual ~AdventurerAchievements() = default;
  virtual void OnStatsChanged(const Adventurer& adventurer) = 0;

  // None when nothing is installed.
  static AdventurerAchievements* Instance();
  static void Install(AdventurerAchievements* achievements);
};

}  // namespace zv
