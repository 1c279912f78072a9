// The save pass: the live game copied into the current save slot, then handed to the save writer.
//
// The steps write into the slot one after the other. A step that fails must not leave the slot half
// rebuilt (a list cleared, or holding only some of the heroes): the slot as the last good pass left it
// is kept aside and put back, so the root only ever holds whole passes.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/Log.h"
#include "core/Numbers.h"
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

// Raises the busy flag for the length of the pass and lowers exactly that raise again, whatever else
// (a fight, the writer) holds the flag meanwhile.
class PassLock {
 public:
  explicit PassLock(LockedFlag& flag) : flag_(flag) { flag_.Raise(); }
  ~PassLock() { flag_.Lower(); }
  PassLock(const PassLock&) = delete;
  PassLock& operator=(const PassLock&) = delete;

 private:
  LockedFlag& flag_;
};

}  // namespace

void GameManager::Save_Implementation() {
  const PassLock lock(*locked_);
  SaveData_New* data = nullptr;
  std::optional<SavedSlot> lastGood;
  DateTime lastGlobalTime;
  try {
    data = &save_.Data();
    lastGood = data->CurrentSlot();
    lastGlobalTime = data->GlobalNetworkTimeOnQuit;

    // Time away not yet handed out belongs in the stored timers.
    timerManager_.CreditPendingTime();
    SavePlantTimer();
    SaveCurrentTime();
    SavePlayerInventory();
    SaveArenas();
    SaveAdventurers();
    SaveRecipes();
    SaveWorkshopIcons();
    SaveDailyQuests();
    data->BoostedFightsRemainingTime() = boostedFightsTimeRemaining_ > 0 ? RoundToInt(boostedFightsTimeRemaining_) : 0;
    save_.Save();
  } catch (const std::exception& e) {
    if (data != nullptr && lastGood) {
      data->CurrentSlot() = std::move(*lastGood);
      data->GlobalNetworkTimeOnQuit = lastGlobalTime;
    }
    // The state in memory may not be what the player sees: keep it from the cloud copy and the backup.
    holder_.SetGameWasReset();
    Log::Error(std::string("The game could not be saved: ") + e.what());
  }
}

void GameManager::SavePlantTimer() {
  save_.Data().GoldAdRemainingTime() = plantTimer_.Started() ? RoundToInt(plantTimer_.TimeRemainingf()) : 0;
}

void GameManager::SaveCurrentTime() {
  SaveData_New& data = save_.Data();
  data.TimeOnQuit() = UtcNow();
  // Until the day clock has been read, its dates are not worth storing.
  if (timerManager_.networkFailed) return;
  data.NetworkTimeOnQuit() = timerManager_.savedNetworkDateTime;
  data.GlobalNetworkTimeOnQuit = timerManager_.savedGlobalDateTime;
}

void GameManager::SavePlayerInventory() {
  std::vector<SerializedItem>& records = save_.Data().PlayerInventory();
  records.clear();
  const ItemList items = playerInventory_->GetSortedItems(SortType::Level, InventoryFilter::All, -1, false, -1, nullptr,
                                                          AttributeType::NONE, true, nullptr);
  records.reserve(items.size());
  for (const ItemPtr& item : items) {
    SerializedItem record;
    record.NewID = item->ItemID();
    record.Quantity = item->StackedQuantity();
    if (const auto* equipment = dynamic_cast<const EquippableItem*>(item.get())) {
      record.UpgradeLevel = equipment->UpgradeLevel();
      record.RarityUpgradesCount = equipment->RarityUpgradesCount();
      record.IsUpgrading = equipment->IsUpgrading;
      record.BonusInfusionSlots = equipment->BonusInfusionSlots();
      // An infusion set into a worn item has that item's wearer, so the load looks for its host
      // among that hero's items.
      if (const Entity* wearer = equipment->Wearer()) {
        record.OwnerID = wearer->Record().entityName;
        record.Slot = equipment->Slot();
      }
      if (equipment->LockingInCombatEntity != nullptr) {
        record.LockerID = equipment->LockingInCombatEntity->AdventurerID();
      }
      if (const auto* infusion = dynamic_cast<const Infusion*>(equipment); infusion && infusion->InfusedItem) {
        record.NewInfusedID = infusion->InfusedItem->ItemID();
        record.InfusedUpgradeLevel = infusion->InfusedItem->UpgradeLevel();
        record.InfusedSlot = infusion->InfusedSlot;
      }
    }
    records.push_back(std::move(record));
  }
}

void GameManager::SaveArenas() {
  SaveData_New& data = save_.Data();
  data.Arenas().clear();
  data.Arenas().reserve(arenas_.Count());
  for (const auto& [id, arena] : arenas_) arena->SaveArena(data);
  for (ArenaButton* button : arenaIcons_) {
    if (button != nullptr) button->SaveOngoingArena();
  }
}

void GameManager::SaveAdventurers() {
  std::vector<SerializedAdventurer>& records = save_.Data().Adventurers();
  records.clear();
  records.reserve(recruitedAdventurers_.size());
  const std::vector<RosterTile*> tiles = screens_.state ? screens_.state->RosterTiles() : std::vector<RosterTile*>();
  for (const std::shared_ptr<Adventurer>& hero : recruitedAdventurers_) {
    SerializedAdventurer record;
    record.ID = hero->AdventurerID();
    record.Wounds = hero->CurrentWounds();
    record.LastKnownWounds = hero->LastKnownWounds();
    record.StatPointsRemaining = hero->PathPoints;
    for (const auto& path : hero->PathBonuses()) record.PathBonuses.push_back(ToStored(path));
    for (const auto& [type, bonus] : hero->LevelUpBonuses()) record.LevelUpBonuses.push_back(ToStored(bonus));
    record.CombatStats = ToStored(hero->GetCombatStats());
    record.Position = hero->CurrentCombatPosition;
    record.WasTitan = hero->IsTitan();
    record.CurrentSkin = hero->CurrentSkin();
    record.StuckInCombat = hero->StuckInCombat();
    record.CurrentEquipmentSet = hero->CurrentEquipmentSet;
    for (std::size_t set = 0; set < hero->EquipmentSets.size(); ++set) {
      for (const SavedEquipment& entry : hero->EquipmentSets[set]) record.EquipmentSets[set].push_back(entry.Clone());
    }
    record.IsResting = hero->IsResting();
    if (record.IsResting) {
      // The last tile that shows the hero counts.
      for (const RosterTile* tile : tiles) {
        if (tile != nullptr && tile->CurrentAdventurer() == hero.get())
          record.RestingTimeRemaining = tile->RemainingTime();
      }
    }
    records.push_back(std::move(record));
  }
}

void GameManager::SaveRecipes() {
  std::vector<std::int32_t>& ids = save_.Data().SavedRecipes();
  ids.clear();
  for (const auto& [id, recipe] : recipes_) {
    if (recipe != nullptr && recipe->IngredientFound()) ids.push_back(recipe->ResultID());
  }
}

void GameManager::SaveWorkshopIcons() {
  if (screens_.state) screens_.state->SaveWorkshopIcons();
}

void GameManager::SaveDailyQuests() { save_.Data().DailyQuests() = questManager_->StoreQuests(); }

}  // namespace zv
