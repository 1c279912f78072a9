// The load: the current save slot turned back into the live game, step by step in a fixed order
// (items need the heroes, infusions need the items, running fights need the arenas). Nothing is caught
// here: a failure is a failed load, which start-up answers with its recovery.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "flow/StateRecords.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

// An infusion fits a host's slot only when the host has that slot and it is free.
bool FreeInfusionSlot(const EquippableItem& host, int slot) {
  // The range is tested before GetInfusion, so that call sees valid indices alone. Both the host's
  // own slot count and the fixed ceiling apply: a host with two slots takes 0 or 1 and refuses -1
  // and 2.
  return slot >= 0 && slot < host.InfusionSlots() && slot < EquippableItem::kInfusionSlots &&
         host.GetInfusion(slot) == nullptr;
}

// Item records name their owner by text, so this matches the exact name and returns the first hit.
// The pointer is borrowed from the shared list, and null means nobody recruited has that name.
Adventurer* FindByName(const std::vector<std::shared_ptr<Adventurer>>& heroes, const std::string& name) {
  for (const auto& hero : heroes) {
    if (hero->Record().entityName == name) return hero.get();
  }
  return nullptr;
}

Adventurer* FindByID(const std::vector<std::shared_ptr<Adventurer>>& heroes, int id) {
  for (const auto& hero : heroes) {
    if (hero->AdventurerID() == id) return hero.get();
  }
  return nullptr;
}

}  // namespace

// The loaders below share state through the save data and the recruited heroes, so a step moved
// ahead of the one that fills its data finds nothing to attach to. Screens are optional throughout
// and each pointer is tested before use.
void GameManager::LoadGameFromData() {
  Log::Plain("Loading Saved Timers");
  LoadTimers();
  Log::Plain("Loading UI");
  LoadUIManager();
  Log::Plain("Loading Adventurers");
  LoadAdventurers();
  Log::Plain("Loading Items");
  LoadItems();
  Log::Plain("Loading Recipes");
  LoadRecipes();
  Log::Plain("Loading Arenas");
  LoadArenas();
  Log::Plain("Loading Fights");
  LoadArenaIcons();
  Log::Plain("Loading Daily Quests");
  LoadDailyQuests();
  Log::Plain("Loading IAPs");
  LoadIAP();
  Log::Plain("Loading Workshop");
  if (screens_.state) screens_.state->LoadWorkshopIcons();

  SaveData_New& data = save_.Data();
  SavedSlot& slot = data.CurrentSlot();
  // The remaining time is moved, not copied: the live counter takes it and the slot goes to zero,
  // so it is held in one place.
  boostedFightsTimeRemaining_ = static_cast<float>(slot.BoostedFightsRemainingTime);
  slot.BoostedFightsRemainingTime = 0;
  // Nine unlocked areas still count as a running speedrun; the tenth turns the mode.
  if (slot.CurrentGameMode == GameMode::Speedrun && slot.UnlockedAreas > 9)
    slot.CurrentGameMode = GameMode::PostSpeedrun;
  if (slot.GoldAdCharges < 0) slot.GoldAdCharges = 0;

  // The first tick credits the time since the last save; the heroes heal for it now.
  timerManager_.OnApplicationPaused(false);
  if (screens_.shell) screens_.shell->RefreshGuildPage();
}

// This hands the three saved quit times to the timer manager and counts no elapsed time itself.
void GameManager::LoadTimers() {
  const SaveData_New& data = save_.Data();
  timerManager_.savedDateTime = data.TimeOnQuit();
  timerManager_.savedNetworkDateTime = data.NetworkTimeOnQuit();
  timerManager_.savedGlobalDateTime = data.GlobalNetworkTimeOnQuit;
  timerManager_.lockDateTime = true;
}

void GameManager::LoadUIManager() {
  const SavedSlot& slot = save_.Data().CurrentSlot();
  if (screens_.state) screens_.state->ClearExpBars();
  if (screens_.wallet) {
    screens_.wallet->ShowGuildExp(slot.GuildExp, 0);
    screens_.wallet->ShowWorkshopExp(slot.WorkshopExp, 0);
    screens_.wallet->AnimateGold(0, slot.PlayerGoldLong, 0);
  }
  // The quests are not loaded at this step; LoadDailyQuests refreshes the papers again once they
  // are.
  if (screens_.state) screens_.state->RefreshQuestPapers();
}

// Recruits one hero per record and copies the saved state onto it. The loop holds a reference into
// the record vector, so nothing called from its body may add or remove records.
void GameManager::LoadAdventurers() {
  availableAdventurers_ = holder_.Adventurers();
  std::vector<SerializedAdventurer>& records = save_.Data().Adventurers();
  std::size_t i = 0;
  while (i < records.size()) {
    const SerializedAdventurer& record = records[i];
    // A second record of a recruited hero is erased from the save itself. With ids 3, 5, 3 the
    // last one goes and the first keeps its data. The index stays put after an erase, because the
    // next record has moved into that place.
    if (FindByID(recruitedAdventurers_, record.ID) != nullptr) {
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const std::shared_ptr<Adventurer> hero = RecruitAdventurer(record.ID, false);
    if (!hero) throw std::runtime_error("The save holds hero " + std::to_string(record.ID) + ", who does not exist");

    hero->SetIsInCombat(false);
    hero->SetWounds(record.Wounds);
    hero->SetLastKnownWounds(record.LastKnownWounds);
    hero->PathPoints = record.StatPointsRemaining;
    // Cleared first, since the emplace below treats a bonus type that is already present as an
    // error.
    hero->LevelUpBonuses().clear();
    hero->CurrentCombatPosition = record.Position;
    hero->SetCurrentSkin(record.CurrentSkin);
    hero->WasTitan = record.WasTitan;
    hero->SetStuckInCombat(record.StuckInCombat);
    hero->CurrentEquipmentSet = record.CurrentEquipmentSet;

    // The smaller count wins: five saved sets on a hero with three fill the first three and the
    // rest are not read.
    const std::size_t sets = std::min(record.EquipmentSets.size(), hero->EquipmentSets.size());
    for (std::size_t set = 0; set < sets; ++set) {
      for (const SavedEquipment& entry : record.EquipmentSets[set]) hero->EquipmentSets[set].push_back(entry.Clone());
    }

    for (const StoredBonusAttribute& bonus : record.LevelUpBonuses) {
      // Empty entries are skipped before the duplicate test, so several of them do not fail the
      // load, while two bonuses of one real type do.
      if (bonus.type == AttributeType::NONE) continue;
      if (!hero->LevelUpBonuses().emplace(bonus.type, FromStored(bonus)).second) {
        throw std::runtime_error("Hero " + std::to_string(record.ID) + " holds two level-up bonuses of one stat");
      }
    }

    // A record without path points leaves the hero's own paths as they are; otherwise the saved
    // list replaces them whole.
    if (!record.PathBonuses.empty()) {
      auto& paths = hero->PathBonuses();
      paths.clear();
      for (const Array<std::int32_t>& path : record.PathBonuses) paths.push_back(FromStored(path));
    }

    hero->SetIsResting(record.IsResting);
    if (record.IsResting && screens_.state) {
      // The roster page is initialised before its tiles are searched for the one showing this
      // hero, which then resumes the rest with the time left, rounded to whole seconds.
      screens_.state->InitRosterPage();
      const int seconds = RoundToInt(record.RestingTimeRemaining);
      for (RosterTile* tile : screens_.state->RosterTiles()) {
        if (tile != nullptr && tile->CurrentAdventurer() == hero.get()) tile->StartRest(seconds);
      }
    }

    // Must follow the filling of the bonus map above, as it works from what the map holds by then.
    hero->ApplyLevelUpBonuses();
    if (record.CombatStats) {
      const CombatStats stats = FromStored(*record.CombatStats);
      hero->InitCombatStats(&stats);
    }
    ++i;
  }
}

// First pass over the inventory: it makes each item, restores its upgrades, puts worn equipment on
// its hero and adds the item to the inventory. Infusions are only created here, because their host
// may come later in the list.
void GameManager::LoadAndEquipItems() {
  for (SerializedItem& record : save_.Data().PlayerInventory()) {
    // An old text identifier is converted once and written back to the record; the second pass in
    // LoadItems reads NewID and relies on this.
    if (record.NewID == 0 && !record.ID.empty()) record.NewID = ParseLegacyNumber(record.ID);
    const std::shared_ptr<InventoryItem> item = GetItemByID(record.NewID, true);
    if (!item) continue;
    item->SetStackedQuantity(record.Quantity);

    if (const auto equipment = std::dynamic_pointer_cast<EquippableItem>(item)) {
      equipment->SetUpgradeLevel(record.UpgradeLevel);
      equipment->SetRarityUpgradesCount(record.RarityUpgradesCount);
      equipment->SetBonusInfusionSlots(record.BonusInfusionSlots);
      // A LockerID of -1 means that no hero holds the item locked. Otherwise item and hero point
      // at each other through raw pointers that own nothing, so both links must be kept in step.
      if (record.LockerID != -1) {
        if (Adventurer* locker = FindByID(recruitedAdventurers_, record.LockerID)) {
          equipment->LockingInCombatEntity = locker;
          locker->UnequippedInCombatItems().push_back(equipment.get());
        }
      }
      if (!equipment->IsInfusion() && !record.OwnerID.empty()) {
        if (Adventurer* owner = FindByName(recruitedAdventurers_, record.OwnerID);
            owner != nullptr && record.Slot != EquipmentSlot::NONE) {
          // The slot is emptied before the saved item goes in, so whatever the hero already wears
          // there makes way.
          owner->UnEquipItem(record.Slot, true, false, false, false);
          owner->EquipItem(equipment, record.Slot, false, false);
        }
      }
    }
    AddItemToPlayerInventory(item, true, true);
  }
  // The flag restored by LoadAdventurers lasts just through the equipping above and is then
  // dropped for all heroes.
  for (const auto& hero : recruitedAdventurers_) hero->WasTitan = false;
}

// Second pass: with every item made and worn, each infusion record is matched to its live infusion
// and then to a host. An infusion whose host is not found is left unplaced, without an error.
void GameManager::LoadItems() {
  LoadAndEquipItems();

  SaveData_New& data = save_.Data();
  Inventory& inventory = *playerInventory_;
  // Placing infusions changes neither which items this list holds nor their order.
  const ItemList hosts = inventory.GetSortedItems(SortType::Level, InventoryFilter::Equip, -1, false, -1, nullptr,
                                                  AttributeType::NONE, true, nullptr);

  for (SerializedItem& record : data.PlayerInventory()) {
    // Every copy of an identifier is of its template's kind: only infusion records need the search.
    if (!dynamic_cast<const Infusion*>(FindItem(record.NewID))) continue;
    // The record has no link to the object made in the first pass, so the infusion is found again
    // by identifier, upgrade level and rarity upgrades.
    const std::shared_ptr<EquippableItem> found =
        inventory.GetNewEquipmentByID(record.NewID, record.UpgradeLevel, record.RarityUpgradesCount);
    const auto infusion = std::dynamic_pointer_cast<Infusion>(found);
    if (!infusion) continue;

    if (record.NewInfusedID == 0 && !record.InfusedID.empty())
      record.NewInfusedID = ParseLegacyNumber(record.InfusedID);
    if (record.NewInfusedID == 0) continue;  // a free infusion
    const int slot = record.InfusedSlot;

    EquippableItem* host = nullptr;
    if (!record.OwnerID.empty()) {
      const Adventurer* owner = FindByName(recruitedAdventurers_, record.OwnerID);
      if (owner == nullptr) continue;
      for (const auto& [wornSlot, worn] : owner->EquippedItems()) {
        // The free-slot test also tells identical hosts apart. If a hero wears two items of id 40
        // and two infusions name id 40 and slot 0, the first infusion fills the first item and the
        // second moves on to the other.
        if (worn && worn->ItemID() == record.NewInfusedID && FreeInfusionSlot(*worn, slot)) {
          host = worn.get();
          break;
        }
      }
    } else {
      // Without an owner the search covers unworn equipment, and here the host's upgrade level
      // must match too, as several copies of one identifier may lie in the inventory.
      for (const ItemPtr& candidate : hosts) {
        auto* equipment = dynamic_cast<EquippableItem*>(candidate.get());
        if (equipment && equipment->ItemID() == record.NewInfusedID &&
            equipment->UpgradeLevel() == record.InfusedUpgradeLevel && equipment->WearingHero() == nullptr &&
            FreeInfusionSlot(*equipment, slot)) {
          host = equipment;
          break;
        }
      }
    }
    if (host != nullptr) host->AddInfusion(infusion, slot);
  }

  // Starting items are given only when both the plain and the stackable items are empty. Clones
  // are added, so the authored items stay unchanged.
  if (inventory.Count() == 0 && inventory.StackableItems().empty()) {
    for (const ItemPtr& starting : startingItems) {
      if (starting) AddItemToPlayerInventory(starting->Clone(), false, false);
    }
  }
}

// Marks the saved recipes as found and takes those without ingredients out of the save. An id with
// no recipe behind it is skipped but stays in the list.
void GameManager::LoadRecipes() {
  std::vector<std::int32_t>& ids = save_.Data().SavedRecipes();
  std::vector<std::int32_t> withoutIngredients;
  for (const std::int32_t id : ids) {
    Recipe** found = recipes_.Find(id);
    if (found == nullptr || *found == nullptr) continue;
    if ((*found)->RecipeItems().empty()) {
      withoutIngredients.push_back(id);
    } else {
      (*found)->SetIngredientFound(true);
    }
  }
  // Erasing waits until the loop over the same vector is done, as it would invalidate that loop's
  // iterators. A repeated id was collected once per occurrence, so ids 4, 7, 4 with an empty
  // recipe 4 leave just 7.
  for (const std::int32_t id : withoutIngredients) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
  }
}

void GameManager::LoadArenas() {
  SetAspectHarvestCount(0);
  for (const std::shared_ptr<Arena>& authored : holder_.ArenaList()) {
    std::unique_ptr<Arena> arena = authored->Clone(*this);
    // The id is copied out because the arena itself is moved away in the next call, while the
    // error text still needs the name.
    const std::string id = arena->ID();
    if (!arenas_.Add(id, std::move(arena))) throw std::runtime_error("Two arenas are named " + id);
  }
  SaveData_New& data = save_.Data();
  // A separate loop, so the whole table exists before the first arena reads its saved state.
  for (auto& [id, arena] : arenas_) arena->LoadArena(data);
}

void GameManager::LoadArenaIcons() {
  if (screens_.state) screens_.state->InitializeRandomArenas();
  for (ArenaButton* button : arenaIcons_) {
    if (button != nullptr) button->LoadArenaIconFromData();
  }
}

void GameManager::LoadDailyQuests() {
  const SavedSlot& slot = save_.Data().CurrentSlot();
  questManager_->LoadQuests(slot.DailyQuests);
  // The tutorial quest is stored apart from the daily ones and is added after them.
  if (slot.TutorialQuest) questManager_->LoadQuests({*slot.TutorialQuest});
  if (screens_.state) screens_.state->RefreshQuestPapers();
}

void GameManager::LoadIAP() {
  const int period = GlobalSettings::Instance().PlantTimer;
  const std::int32_t stored = save_.Data().GoldAdRemainingTime();
  if (stored < 1) {
    OnPlantTimerFinished(static_cast<float>(period));
  } else {
    // The stored time is capped by the current setting: 900 seconds left with a period of 600
    // starts a timer of 600.
    plantTimer_.StartTimer(
        static_cast<float>(std::min(stored, period)), false, {}, {},
        [this](float excess) { OnPlantTimerFinished(excess); }, true, false);
  }
  AddGems(0, std::nullopt, 0);
}

// Grants one charge for the finished timer and one for each full period in the excess, up to the
// cap. With a period of 600, an excess of 1300, no charges and a cap of 5, the charges become 3
// and the next timer runs 500 seconds.
void GameManager::OnPlantTimerFinished(float excessTime) {
  SaveData_New& data = save_.Data();
  const int cap = GlobalSettings::Instance().PlantMaxCharges;
  const auto period = static_cast<float>(GlobalSettings::Instance().PlantTimer);
  std::int32_t& charges = data.GoldAdCharges();
  if (charges >= cap) return;
  ++charges;
  // A period of zero would never shrink the excess and would fill the charges to the cap, hence
  // the first test.
  while (period > 0 && charges < cap && excessTime >= period) {
    ++charges;
    excessTime -= period;
  }
  // At the cap no timer is started and the leftover time is dropped.
  if (charges < cap) {
    plantTimer_.StartTimer(
        period - excessTime, false, {}, {}, [this](float excess) { OnPlantTimerFinished(excess); }, true, false);
  }
}

}  // namespace zv
