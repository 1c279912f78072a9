/*
 * Answers the screens before a fight by passing each call to the running game manager, or to the
 * zone manager and analytics it holds. It keeps no state but an optional pointer to that manager.
 */
#include "ui/map/PreFightGame.h"

#include "flow/GameManager.h"
#include "platform/Platform.h"

namespace zv {

// A default-built object looks the manager up on each call, so it can be made before the manager
// exists, but one must exist by the first call.
GameManager& GamePreFight::Game() const { return game_ ? *game_ : *GameManager::Instance(); }

SaveData_New& GamePreFight::SavedState() { return Game().SavedState(); }
std::vector<Entity*> GamePreFight::RecruitedHeroes() { return Game().RecruitedHeroes(); }
bool GamePreFight::Locked() const { return Game().Locked(); }
void GamePreFight::SetLocked(bool locked) { Game().SetLocked(locked); }
void GamePreFight::SelectArea(int zoneID, bool fade) { Game().ZoneManagerValue().SelectArea(zoneID, fade); }
FightResults GamePreFight::StartFight(Fight& fight, bool invincible) {
  return Game().ZoneManagerValue().StartFight(fight, invincible);
}
void GamePreFight::RequestSave() { Game().Save(false); }
void GamePreFight::ShowTutorial(AutoTutorials tutorial) { Game().ShowAutoTutorial(tutorial); }
void GamePreFight::ReportLevelStart(const std::string& arenaID) {
  // Without an analytics service the report is skipped.
  if (IAnalytics* analytics = Game().PlatformServices().analytics) analytics->LevelStart(arenaID);
}
std::int64_t GamePreFight::Gold() const { return Game().PlayerGold(); }
void GamePreFight::SetGold(std::int64_t gold) { Game().SetPlayerGold(gold); }
int GamePreFight::Gems() const { return Game().PlayerGems(); }
void GamePreFight::SpendGems(int gems, const std::string& reason) { Game().SpendGems(gems, reason); }
// The plain pointer owns nothing, so it is good only while something else holds the item.
const InventoryItem* GamePreFight::ItemTemplate(int id) { return Game().GetItemByID(id, false).get(); }
std::shared_ptr<EquippableItem> GamePreFight::HighestUpgradeEquipment(int id, int upgradeLevel,
                                                                      const Adventurer& hero) {
  return Game().GetHighestUpgradeEquipmentByID(id, upgradeLevel, 0, &hero, false);
}

}  // namespace zv
