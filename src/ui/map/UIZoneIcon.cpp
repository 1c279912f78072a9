/*
 * Keeps one map icon in step with the save. RefreshIcon runs on creation, after each combat and
 * after each unlock, and takes the lock from the paid areas and the visibility from the unlocked
 * ones. A tap reads the paid count afresh instead of relying on the lock shown.
 */
#include "ui/map/UIZoneIcon.h"

#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "ui/map/UIUnlockAreaPanel.h"

namespace zv {

UIZoneIcon::UIZoneIcon(int zoneID, UIUnlockAreaPanel& unlockPanel)
    : Node(QStringLiteral("ZoneIcon_%1").arg(zoneID), false), zoneID_(zoneID), unlockPanel_(unlockPanel) {
  const auto& names = UISettings::Instance().AreaNames;
  if (zoneID_ >= 1 && zoneID_ <= static_cast<int>(names.size())) {
    title_.SetText(names[static_cast<std::size_t>(zoneID_ - 1)]);
  }
  title_.SetShown(false);
  tapped_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

void UIZoneIcon::OnCreate() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  ZoneManager& zones = game->ZoneManagerValue();
  combatFinished_ = zones.OnCombatFinished.Subscribe([this](const std::string&, int) { RefreshIcon(); });
  areaUnlocked_ = zones.OnAreaUnlocked.Subscribe([this] { RefreshIcon(); });
  RefreshIcon();
}

void UIZoneIcon::RefreshIcon() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  SetLocked(game->SavedState().PaidAreas() < zoneID_);
  // The two counts are separate: with 3 areas paid and 4 unlocked, icon 4 shows as locked and icon
  // 5 stays hidden.
  if (game->SavedState().UnlockedAreas() < zoneID_) return;
  // Once shown, never hidden again.
  SetActive(true);
  title_.SetShown(true);
}

void UIZoneIcon::OnClicked() {
  GameManager& game = *GameManager::Instance();
  if (game.SavedState().PaidAreas() < zoneID_) {
    unlockPanel_.Activate(zoneID_);
  } else {
    // SelectArea counts from 0, while the dialog above takes the area number from 1.
    game.ZoneManagerValue().SelectArea(zoneID_ - 1, false);
  }
}

}  // namespace zv
