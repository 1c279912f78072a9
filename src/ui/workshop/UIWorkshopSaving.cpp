// The workshop's jobs in the saved state: the save pass writes the jobs of the gold and gem slots into
// the slot's two lists, and the load restores them last. An upgrade or a dismantling finds its piece
// again among the pieces the player holds; a job whose piece is gone is dropped.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "flow/GameManager.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "save/Records.h"
#include "save/SaveData_New.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv {

namespace {

GameManager* Game() { return GameManager::Instance(); }

}  // namespace

void UIWorkshopPanel::LoadIcons() {
  GameManager* game = Game();
  if (!game) return;
  SetUpIcons();
  SaveData_New& data = game->SavedState();
  const std::vector<SerializedWorkshopIcon> gold = data.WorkshopIcons();
  const std::vector<SerializedWorkshopIcon> gems = data.WorkshopIconsGems();
  for (std::size_t i = 0; i < gold.size(); ++i) {
    // Older saves kept every job in the one list: those past the gold slots belong to gem slots.
    if (i < icons_.size()) {
      RestoreJob(*icons_[i], gold[i]);
    } else if (i - icons_.size() < paidIcons_.size()) {
      RestoreJob(*paidIcons_[i - icons_.size()], gold[i]);
    }
  }
  for (std::size_t i = 0; i < gems.size() && i < paidIcons_.size(); ++i) RestoreJob(*paidIcons_[i], gems[i]);
  RefreshRepeatAllButton();
}

void UIWorkshopPanel::RestoreJob(UIWorkshopItemIcon& icon, const SerializedWorkshopIcon& record) {
  // A slot that already took a job (an older save's list overlapping the gem list) keeps it.
  if (icon.Item()) return;
  GameManager& game = *Game();
  int id = record.NewID;
  if (id == 0 && !record.ItemID.empty()) {
    try {
      id = ParseItemIdentifier(record.ItemID);
    } catch (const std::invalid_argument&) {
      id = 0;
    }
  }
  switch (record.CurrentWorkMode) {
    case WorkMode::Dismantling:
    case WorkMode::Upgrading: {
      std::shared_ptr<EquippableItem> equip =
          game.GetEquipmentFromPlayerInventory(id, record.WearerID, record.UpgradeLevel, record.RarityUpgrades, false);
      if (!equip) return;
      if (record.CurrentWorkMode == WorkMode::Dismantling) {
        equip->IsDismantling = true;
        icon.SetItem(equip);
        icon.DismantlingGold = GuildUtils::GetDismantlingGold(*equip);
        icon.DismantlingItems = GuildUtils::GetDismantlingIngredients(*equip);
      } else {
        equip->IsUpgrading = true;
        icon.SetItem(equip);
      }
      break;
    }
    case WorkMode::Crafting: {
      ItemPtr item = game.GetItemByID(id, false);
      if (!item) return;
      icon.SetItem(item);
      break;
    }
    default:
      return;
  }
  icon.SetOnHold(record.IsOnHold);
  icon.Boosted = record.Boosted;
  icon.IsDoubleUpgrade = record.WillBeDoubleUpgrade;
  icon.CurrentMode = record.CurrentWorkMode;
  icon.StartTimer(RoundToInt(record.StartDuration));
  icon.SetDurationLeft(RoundToInt(record.TimeRemaining));
}

void UIWorkshopPanel::SaveCurrentIcons() {
  GameManager* game = Game();
  if (!game) return;
  const auto store = [](const std::vector<UIWorkshopItemIcon*>& icons, std::vector<SerializedWorkshopIcon>& list) {
    list.clear();
    for (const UIWorkshopItemIcon* icon : icons) {
      if (!icon->Item()) continue;
      SerializedWorkshopIcon record;
      record.CurrentWorkMode = icon->CurrentMode;
      record.TimeRemaining = static_cast<float>(icon->DurationLeft());
      record.StartDuration = static_cast<float>(icon->StartDuration());
      record.NewID = icon->Item()->ItemID();
      record.Boosted = icon->Boosted;
      if (const EquippableItem* equip = icon->Equipment()) {
        record.WearerID = equip->WearingHero() ? equip->WearingHero()->AdventurerID() : -1;
        record.UpgradeLevel = equip->UpgradeLevel();
        record.RarityUpgrades = equip->RarityUpgradesCount();
      }
      record.WillBeDoubleUpgrade = icon->IsDoubleUpgrade;
      record.IsOnHold = icon->IsOnHold();
      list.push_back(std::move(record));
    }
  };
  SaveData_New& data = game->SavedState();
  store(icons_, data.WorkshopIcons());
  store(paidIcons_, data.WorkshopIconsGems());
}

}  // namespace zv
