// The three permanent upgrades the store page sells for gems: empower levels, rest upgrades and
// speed-up levels. Their counters live in the part of the saved state that every slot shares.
#include <vector>

#include "core/settings/IAPSettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

// Far beyond any fight or harvest: advancing a timer by it ends the run at once.
constexpr int kEndEveryTimer = 999999999;

}  // namespace

void GameManager::PurchaseEmpower() {
  ++save_.Data().BonusMultiQuestCount;
  SpendGems(IAPSettings::Instance().CostMultiQuest, "Empower");
  Save(false);
}

void GameManager::PurchaseRest() {
  ++save_.Data().BonusRestingCount;
  SpendGems(IAPSettings::Instance().CostRestingUpgrade, "Rest_Upgrade");
  if (screens_.state) {
    for (RosterTile* tile : screens_.state->RosterTiles()) {
      if (tile == nullptr) continue;
      Adventurer* hero = tile->CurrentAdventurer();
      if (hero && hero->IsResting()) tile->HealHero();
    }
  }
  Save(false);
}

void GameManager::PurchaseQuestSpeed() {
  SaveData_New& data = save_.Data();
  ++data.BonusSpeedCount;
  data.SelectedSpeedCount = data.BonusSpeedCount;
  SpendGems(IAPSettings::Instance().CostQuestSpeed, "Quest_Speed");
  // A copy: finishing a run may reach back into the list of buttons.
  const std::vector<ArenaButton*> buttons = arenaIcons_;
  for (ArenaButton* button : buttons) {
    if (button && button->TimeRemainingInt() > 0) button->ReduceTimer(kEndEveryTimer);
  }
  Save(false);
}

}  // namespace zv
