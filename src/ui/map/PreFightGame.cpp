#include "ui/map/PreFightGame.h"

#include "flow/GameManager.h"
#include "platform/Platform.h"

namespace zv {

SaveData_New& GamePreFight::SavedState() { return game_.SavedState(); }
std::vector<Entity*> GamePreFight::RecruitedHeroes() { return game_.RecruitedHeroes(); }
bool GamePreFight::Locked() const { return game_.Locked(); }
void GamePreFight::SetLocked(bool locked) { game_.SetLocked(locked); }
void GamePreFight::SelectArea(int zoneID, bool fade) { game_.ZoneManagerValue().SelectArea(zoneID, fade); }
FightResults GamePreFight::StartFight(Fight& fight, bool invincible) {
  return game_.ZoneManagerValue().StartFight(fight, invincible);
}
void GamePreFight::RequestSave() { game_.Save(false); }
void GamePreFight::ShowTutorial(AutoTutorials tutorial) { game_.ShowAutoTutorial(tutorial); }
void GamePreFight::ReportLevelStart(const std::string& arenaID) {
  if (IAnalytics* analytics = game_.PlatformServices().analytics) analytics->LevelStart(arenaID);
}
std::int64_t GamePreFight::Gold() const { return game_.PlayerGold(); }
void GamePreFight::SetGold(std::int64_t gold) { game_.SetPlayerGold(gold); }
int GamePreFight::Gems() const { return game_.PlayerGems(); }
void GamePreFight::SpendGems(int gems, const std::string& reason) { game_.SpendGems(gems, reason); }
const InventoryItem* GamePreFight::ItemTemplate(int id) { return game_.GetItemByID(id, false).get(); }

}  // namespace zv
