// The interface root's answers to the game manager's calls (flow/GameScreens.h) that open a panel or
// hand on to a screen: the error report, the panels hidden at start-up, the tab buttons, the pages to
// refresh, the workshop tab, the daily arenas and the daily rewards. What lives in another module's
// screens goes through the hooks that module fills. The counters, bars, particles and quest papers the
// game manager also asks for stay with their subject in UIManager.cpp.
#include <string>
#include <vector>

#include "core/settings/LinkSettings.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIErrorPanel.h"
#include "ui/shell/UIGuildMainMenu.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPostAdScreen.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv {

bool UIManager::ShowErrorPanel(const std::string& errorText, const std::string& condition) {
  if (!ErrorReport) return false;
  ErrorReport->Activate(errorText, condition);
  return true;
}

std::vector<ArenaButton*> UIManager::DisableTaggedObjects() {
  for (UIBackableObject* screen : tagged_) {
    screen->Init();
    if (screen->Panel().active()) screen->Panel().SetActive(false);
  }
  return arenaButtons_;
}

void UIManager::InitTabButtons() {
  for (UITabButton* button : {WorkshopTabButton, RosterTabButton, MapTabButton, StoreTabButton, GuildTabButton})
    button->Initialize();
}

void UIManager::RefreshGuildPage() {
  if (GuildPage) GuildPage->Refresh();
}

void UIManager::OpenPatchNotes() { PatchNotesPanel->Open(); }

RewardOrigin UIManager::PostAdRewardOrigin() const {
  const QPointF point = PostAdDialog->RewardTransform();
  return RewardOrigin{static_cast<float>(point.x()), static_cast<float>(point.y())};
}

void UIManager::SetGamesServiceToggle(bool on) {
  if (hooks.setGamesServiceToggle) hooks.setGamesServiceToggle(on);
}

void UIManager::RefreshHeroPages() {
  if (hooks.refreshHeroPages) hooks.refreshHeroPages();
}

void UIManager::QuitApp() {
  if (hooks.quitApp) hooks.quitApp();
}

void UIManager::RefreshRecruitButtons() {
  if (hooks.refreshRecruitButtons) hooks.refreshRecruitButtons();
}

void UIManager::RefreshGetGemsButton() {
  if (hooks.refreshGetGemsButton) hooks.refreshGetGemsButton();
  GemsGained();
}

void UIManager::RefreshLevelUpImage() {
  if (hooks.refreshLevelUpImage) hooks.refreshLevelUpImage();
}

void UIManager::OpenRateUs() {
  // A window that asks for a rating and has nowhere to send the player is only in the way.
  if (LinkSettings::Instance().HasAddress(Link::StorePage)) RateUs->Open();
}

void UIManager::ShowTutorial(AutoTutorials tutorial) { TutorialPanel->Activate(tutorial); }

void UIManager::InitRosterPage() {
  if (hooks.initRosterPage) hooks.initRosterPage();
}

std::vector<RosterTile*> UIManager::RosterTiles() {
  return hooks.rosterTiles ? hooks.rosterTiles() : std::vector<RosterTile*>{};
}

void UIManager::InitializeRandomArenas() {
  for (DailyArenaHolder* holder : RandomArenas) holder->Initialize();
}

void UIManager::SaveWorkshopIcons() {
  if (hooks.saveWorkshopIcons) hooks.saveWorkshopIcons();
}

void UIManager::LoadWorkshopIcons() {
  if (hooks.loadWorkshopIcons) hooks.loadWorkshopIcons();
}

bool UIManager::WorkshopTabDisabled() const { return WorkshopTabButton->State() == UITabButtonState::Disabled; }

void UIManager::EnableWorkshopTab() {
  if (WorkshopTabDisabled()) WorkshopTabButton->SetState(UITabButtonState::Enabled);
}

void UIManager::SetServerText(const std::string& text) {
  serverText_.SetText(text);
  serverText_.SetShown(!text.empty());
}

void UIManager::RefreshRandomArenas() {
  for (DailyArenaHolder* holder : RandomArenas) holder->OnNewDay();
}

void UIManager::RefreshQuestPage() {
  if (hooks.refreshQuestPage) hooks.refreshQuestPage();
}

void UIManager::ShowDailyRewards(const std::string& adTicketsText, const std::string& restTicketsText) {
  // The day's rewards take the place of the new-quests popup that the slot's new day may just have
  // opened; the quests themselves wait on the quest page.
  if (NewQuestsPanel) NewQuestsPanel->Disable(false, true, true, true);
  DailyRewards->text()->SetText(adTicketsText);
  DailyRewards->text2()->SetText(restTicketsText);
  DailyRewards->text2()->SetShown(true);
  DailyRewards->Open();
}

}  // namespace zv
