// Recruiting heroes, the player's inventory and the lookups into the run-time tables (item templates,
// recipes, arenas and their buttons, enemy templates), with the views of them that the rules read.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "core/Numbers.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Enemy.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/InventoryItem.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

// Arenas of the void and the late areas that count as unlocked before their zone is paid for.
struct EarlyArena {
  std::string_view arenaID;
  bool byUnlockedAreas;  // compared with the unlocked areas (at least), else with the paid areas (above)
  int areas;
};

// Each arena has one row. With these numbers "area_09_fight_01" opens once PaidAreas() reaches 6,
// because the paid test is a strict "above 5", while "area_10_fight_05" opens as soon as
// UnlockedAreas() is 10.
constexpr std::array<EarlyArena, 9> kEarlyArenas{{
    {"area_09_fight_01", false, 5},
    {"area_09_fight_02", false, 6},
    {"area_09_fight_03", false, 7},
    {"area_09_fight_04", false, 8},
    {"area_10_fight_01", false, 5},
    {"area_10_fight_02", false, 6},
    {"area_10_fight_03", false, 7},
    {"area_10_fight_04", false, 8},
    {"area_10_fight_05", true, 10},
}};

// The first row with this id decides. An id without a row gives false, which leaves the arena to
// the ordinary zone test in GetUnlockedArenas.
bool UnlockedEarly(const std::string& arenaID, const SaveData_New& data) {
  for (const EarlyArena& row : kEarlyArenas) {
    if (row.arenaID != arenaID) continue;
    return row.byUnlockedAreas ? data.UnlockedAreas() >= row.areas : data.PaidAreas() > row.areas;
  }
  return false;
}

// Heroes paid for in gems: Veviz always, premium heroes outside the modes that recruit only for gold.
bool PaidInGems(const Adventurer& hero, GameMode mode) {
  if (hero.AdventurerType() == AdventurerType::Veviz) return true;
  // In Solo and Limited a premium hero falls through to the gold price; Veviz has already returned
  // above, whatever the mode.
  return hero.PremiumHero() && mode != GameMode::Solo && mode != GameMode::Limited;
}

}  // namespace

// ---- Recruiting -----------------------------------------------------------------------------

std::shared_ptr<Adventurer> GameManager::RecruitAdventurer(int adventurerID, bool recruitFromRoster) {
  // The hero is looked up among the templates, and what joins the roster is a clone, so levels,
  // gear and health gained in play do not touch the template.
  const auto& templates = AllAdventurers();
  const auto found = std::find_if(templates.begin(), templates.end(), [adventurerID](const auto& hero) {
    return hero && hero->AdventurerID() == adventurerID;
  });
  // An unknown id leaves before anything has changed: nothing is charged, listed or saved.
  if (found == templates.end()) return nullptr;
  const std::shared_ptr<Adventurer>& heroTemplate = *found;
  std::shared_ptr<Adventurer> hero = heroTemplate->CloneAdventurer();
  // The available list is searched for the template's pointer, not the clone's: the clone is a new
  // object and would not be found there.
  if (auto it = std::find(availableAdventurers_.begin(), availableAdventurers_.end(), heroTemplate);
      it != availableAdventurers_.end()) {
    availableAdventurers_.erase(it);
  }

  // Read before the push below, so the new entry in recruitedAdventurers_ cannot influence the
  // price of this same recruit.
  const int price = CurrentAdventurerCost();
  recruitedAdventurers_.push_back(hero);
  SaveData_New& data = save_.Data();

  // Without recruitFromRoster the hero joins free of charge and gets no starting gear, path
  // points, achievement call or discovery check here. The recruited bit, the recipes'
  // re-evaluation and the save below apply in both cases.
  if (recruitFromRoster) {
    for (const auto& item : hero->UnlockedRecipes()) {
      if (!item) continue;
      Recipe* recipe = nullptr;
      for (auto& [id, candidate] : recipes_) {
        if (candidate && candidate->ResultID() == item->ItemID()) {
          recipe = candidate;
          break;
        }
      }
      if (!recipe) continue;
      // One discovery ingredient in the inventory is enough; the recipe's other lines are not
      // looked at.
      const bool holdsDiscovery = std::any_of(
          recipe->RecipeItems().begin(), recipe->RecipeItems().end(), [this](const std::shared_ptr<RecipeItem>& line) {
            return line && line->discovery && GetPlayerInventoryQuantity(line->itemID) > 0;
          });
      if (holdsDiscovery &&
          std::find(discoveredRecipes_.begin(), discoveredRecipes_.end(), recipe) == discoveredRecipes_.end()) {
        discoveredRecipes_.push_back(recipe);
        // Listed here, the recipe finds itself listed when the recruit re-evaluates it below and would
        // never be announced: every discovery is announced once.
        if (Initialized()) AnnounceNewRecipe(*recipe);
      }
    }
    if (hooks_.achievements) hooks_.achievements->OnAdventurerRecruited();
    if (platform_.analytics) {
      platform_.analytics->CustomEvent(
          "Adventurer_Recruited",
          {{"Adventurer_Recruited_" + std::to_string(recruitedAdventurers_.size()), hero->GetName()}});
    }
    hero->EquipStartingItems();
    // The starting gear raises the hero's health: a new recruit stands at the whole of it.
    hero->ResetHealth();

    if (PaidInGems(*hero, data.CurrentGameMode())) {
      // A hero paid for once is free in every slot afterwards.
      if ((data.RecruitedAdventurers & hero->AdventurerBit()) == 0) SpendGems(hero->GemCost(), "Hero");
    } else {
      SetGold(SaturatingSub(PlayerGold(), price), std::nullopt, 0, ItemRarity::Common);
    }
    // The guild level becomes the starting path points, capped at 50: level 12 gives 12, level 63
    // gives 50.
    hero->PathPoints = std::min(50, data.GuildLevel());
  }

  // The bit must be set after the payment above, which reads it to tell whether the hero was paid
  // for before. Set earlier, it would make every gem hero free. Setting it again for a known hero
  // changes nothing.
  data.RecruitedAdventurers |= hero->AdventurerBit();
  if (!hero->UnlockedRecipes().empty()) {
    for (auto& [id, recipe] : recipes_) {
      if (recipe) recipe->OnHeroRecruited(hero->AdventurerBit());
    }
  }
  // Forced, so the save throttle cannot drop it. It only raises a flag: Update writes the save on
  // a frame when Locked is down and saving is allowed.
  Save(true);
  return hero;
}

// ---- The player's inventory -----------------------------------------------------------------

void GameManager::AddItemToPlayerInventory(const std::shared_ptr<InventoryItem>& item, bool refreshRecipes,
                                           bool refreshWorkshopOnHold) {
  if (!item) return;
  playerInventory_->AddItem(item);
  // Recipes hear only of stackable items, and only after the item is in the inventory, so a recipe
  // that checks quantities counts it. Equipment skips both the recipes and the workshop tab.
  if (item->Stackable() && refreshRecipes) {
    for (auto& [id, recipe] : recipes_) {
      if (recipe) recipe->OnIngredientAdded(*item);
    }
    // Tested after the loop because a recipe may have been listed during it; the first discovery
    // can then enable the tab in the same call.
    if (!discoveredRecipes_.empty() && screens_.state && screens_.state->WorkshopTabDisabled()) {
      screens_.state->EnableWorkshopTab();
    }
  }
  if (refreshWorkshopOnHold) OnItemAddedEvent();
}

// For equipment with both refreshes on. A null pointer stays null through the cast and is ignored
// by the other overload.
void GameManager::AddItemToPlayerInventory(const std::shared_ptr<EquippableItem>& item) {
  AddItemToPlayerInventory(std::static_pointer_cast<InventoryItem>(item), true, true);
}

std::shared_ptr<EquippableItem> GameManager::GetEquipmentFromPlayerInventory(int id, int wearerID, int upgradeLevel,
                                                                             int rarityUpgrades,
                                                                             bool allowUpgradingOrDismantling) const {
  return playerInventory_->GetEquipmentByID(id, wearerID, upgradeLevel, rarityUpgrades, allowUpgradingOrDismantling);
}

std::shared_ptr<EquippableItem> GameManager::GetHighestUpgradeEquipmentByID(int id, int upgradeLevel,
                                                                            int rarityUpgradeCount,
                                                                            const Adventurer* adventurer,
                                                                            bool onlyUnequipped) const {
  return playerInventory_->GetHighestUpgradeEquipmentByID(id, upgradeLevel, rarityUpgradeCount, adventurer,
                                                          onlyUnequipped);
}

// The item's own stack size is the amount to remove: passing a stack of 5 asks for 5 to be taken.
void GameManager::RemoveItemFromPlayerInventory(const InventoryItem& item) {
  playerInventory_->TryRemoveItem(item, item.StackedQuantity());
}

ItemList GameManager::GetPlayerInventorySortedItems(SortType sort, InventoryFilter filter, int tier,
                                                    bool showBothWeapons, int remainingAttunement,
                                                    const Adventurer* currentAdventurer, AttributeType attributeType,
                                                    bool showInfusions,
                                                    const Adventurer* currentFilteringAdventurer) const {
  return playerInventory_->GetSortedItems(sort, filter, tier, showBothWeapons, remainingAttunement, currentAdventurer,
                                          attributeType, showInfusions, currentFilteringAdventurer);
}

int GameManager::GetPlayerInventoryQuantity(int id) const { return playerInventory_->GetItemQuantity(id); }

// ---- Lookups --------------------------------------------------------------------------------

std::shared_ptr<InventoryItem> GameManager::GetItemByID(int id, bool clone) {
  // An unknown id is logged as an error, which LogCallback turns into an error panel while the
  // listener is registered; FindItem is the quiet lookup. Without clone the caller shares the
  // table's own template, and a change to it shows in every later lookup and clone of that id.
  const std::shared_ptr<InventoryItem>* found = items_.Find(id);
  if (!found || !*found) {
    Log::Error("Warning: ID: " + std::to_string(id) + " is not a valid item ID.");
    return nullptr;
  }
  return clone ? (*found)->Clone() : *found;
}

// The key is the id of the equipment the recipe produces. The pointer is not owning: the recipe is
// part of an item in items_, so it must not be kept across a rebuild of the item tables.
Recipe* GameManager::GetRecipeByResultID(int id) {
  Recipe* const* found = recipes_.Find(id);
  if (!found || !*found) {
    Log::Error("ID: " + std::to_string(id) + " is not produced by any Recipe.");
    return nullptr;
  }
  return *found;
}

// The caller owns the returned clone. The first enemy with the name wins, and an unknown name
// gives null without a log entry.
std::unique_ptr<Enemy> GameManager::GetEnemyByName(const std::string& name) const {
  for (const auto& enemy : holder_.Enemies()) {
    if (enemy && enemy->GetName() == name) return enemy->CloneEnemy();
  }
  return nullptr;
}

// The arena stays owned by arenas_, and null means the id is unknown. The second argument has no
// effect.
Arena* GameManager::GetArenaByID(const std::string& id, bool /*forceNew*/) {
  const std::unique_ptr<Arena>* found = arenas_.Find(id);
  return found ? found->get() : nullptr;
}

ArenaButton* GameManager::GetArenaIcon(const std::string& id) {
  for (ArenaButton* button : arenaIcons_) {
    if (button && button->ArenaID() == id) return button;
  }
  return nullptr;
}

std::vector<Arena*> GameManager::GetUnlockedArenas() {
  const SaveData_New& data = save_.Data();
  std::vector<Arena*> unlocked;
  for (ArenaButton* button : arenaIcons_) {
    if (!button) continue;
    Arena* arena = button->StageArena();
    if (!arena) continue;  // a button whose stage has no run-time arena shows nothing to fight
    // With 3 paid areas, an arena of zone 3 is included and one of zone 4 is not, unless its row
    // in kEarlyArenas opens it. The early rule also bypasses the Hidden test. The result keeps the
    // order of the buttons.
    if ((data.PaidAreas() >= arena->ZoneID() && arena->State() != ArenaState::Hidden) ||
        UnlockedEarly(button->ArenaID(), data)) {
      unlocked.push_back(arena);
    }
  }
  return unlocked;
}

void GameManager::NextArea() { zoneManager_->NextArea(true); }

void GameManager::PreviousArea() { zoneManager_->PreviousArea(true); }

// ---- The rules' views of the tables -----------------------------------------------------------

const InventoryItem* GameManager::FindItem(int id) const {
  const std::shared_ptr<InventoryItem>* found = items_.Find(id);
  return found ? found->get() : nullptr;
}

const Ability* GameManager::DefaultAbility() const { return hooks_.fight.defaultAbility; }

// Compares result ids rather than pointers, and null entries never match.
bool GameManager::IsListed(int resultID) const {
  return std::any_of(discoveredRecipes_.begin(), discoveredRecipes_.end(),
                     [resultID](const Recipe* recipe) { return recipe && recipe->ResultID() == resultID; });
}

// Appends without looking for a duplicate; IsListed is the test for that. Only the pointer is
// stored, so the recipe must outlive its place in the list.
void GameManager::List(Recipe& recipe) { discoveredRecipes_.push_back(&recipe); }

// The id is recorded even when there is no screen to show the recipe on.
void GameManager::AnnounceNewRecipe(Recipe& recipe) {
  newRecipesIDs_.push_back(recipe.ResultID());
  if (screens_.newRecipes) screens_.newRecipes->AddNewRecipe(recipe);
}

// An empty result means there is no such arena, which callers can tell apart from a known arena
// with 0 kills.
std::optional<int> GameManager::ArenaKillCount(const std::string& arenaID) const {
  const std::unique_ptr<Arena>* found = arenas_.Find(arenaID);
  if (!found || !*found) return std::nullopt;
  return (*found)->KillCount();
}

void GameManager::OnStatsChanged(const Adventurer& adventurer) {
  if (hooks_.achievements) hooks_.achievements->OnStatsChanged(adventurer);
}

}  // namespace zv
