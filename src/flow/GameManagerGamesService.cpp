// The games service: sign-in at start-up and from the options' toggle, the cloud upload and download the
// player asks for, the achievement list, and the links the options and the rate-us window open.
#include <exception>
#include <memory>
#include <string>

#include "core/settings/LinkSettings.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

// The date lock in timerManager_ is released on each way through sign-in: at once in the editor,
// with the setting off or without a service, and otherwise when a sign-in callback has run. A new
// early return has to release it too.
void GameManager::SetUpGamesService() {
  if (InEditor()) {
    timerManager_.lockDateTime = false;
    return;
  }
  Log::Plain("Games service: setting up");
  IGamesService* service = platform_.gamesService;
  const bool enabled = SavedState().EnableGPG;
  if (enabled && service) {
    Log::Plain("Games service: signing in");
    // The callback may run after this manager is gone. It holds only a weak reference, which does
    // not prolong the manager's life, and tests it before touching any member.
    std::weak_ptr<char> alive = alive_;
    service->SignIn(true, [this, alive](bool success) {
      if (!alive.expired()) GamesServiceAutoSignInCallback(success);
    });
  } else {
    timerManager_.lockDateTime = false;
  }
  // The toggle shows the saved setting, not whether the sign-in succeeded.
  if (screens_.shell) screens_.shell->SetGamesServiceToggle(enabled);
  Log::Plain("Games service: set up");
}

// A failed first attempt, made with true, is followed by a second with false; the date lock then
// stays as it is until that one answers.
void GameManager::GamesServiceAutoSignInCallback(bool success) {
  if (success) {
    timerManager_.lockDateTime = false;
    return;
  }
  if (IGamesService* service = platform_.gamesService) {
    std::weak_ptr<char> alive = alive_;
    service->SignIn(false, [this, alive](bool signedIn) {
      if (!alive.expired()) GamesServiceManualSignInCallback(signedIn);
    });
  } else {
    timerManager_.lockDateTime = false;
  }
}

// The outcome is ignored on purpose of the lock: success or failure, it is released and no third
// attempt follows.
void GameManager::GamesServiceManualSignInCallback(bool) { timerManager_.lockDateTime = false; }

void GameManager::OnGamesServiceToggled(bool on) {
  // Stored before the editor check and the service calls, so the choice is kept even when no
  // service exists or the call throws.
  SavedState().EnableGPG = on;
  if (InEditor()) return;
  try {
    IGamesService* service = platform_.gamesService;
    if (service == nullptr) return;
    if (on) {
      std::weak_ptr<char> alive = alive_;
      service->SignIn(true, [this, alive](bool success) {
        if (!alive.expired()) GamesServiceAutoSignInCallback(success);
      });
    } else {
      service->SignOut();
    }
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

// Nothing is uploaded here; a flag is raised, so several requests before it is consumed count as
// one. It needs a signed-in service and an existing save file.
void GameManager::SaveToCloud() {
  if (save_.IsReset() || InEditor()) return;
  IGamesService* service = platform_.gamesService;
  if (service == nullptr || !service->IsSignedIn()) return;
  if (platform_.files && platform_.files->Exists(Folder::Data, SaveLoad::kSaveFileName)) {
    shouldCloudSaveThisFrame_ = true;
  }
}

void GameManager::LoadFromCloud(bool loadScene) {
  std::weak_ptr<char> alive = alive_;
  save_.LoadFromCloud(loadScene, [this, alive, loadScene](bool loaded) {
    // The service has put the cloud's state in place and reloads the game: nothing of this game may be
    // saved over it meanwhile.
    if (loaded && loadScene && !alive.expired()) reloadRequested_ = true;
  });
}

void GameManager::RefreshNetworkTimers() { timerManager_.RefreshNetworkTime(true); }

void GameManager::ShowAchievements() {
  IGamesService* service = platform_.gamesService;
  if (service == nullptr || !service->IsSignedIn()) return;
  std::weak_ptr<char> alive = alive_;
  service->ShowAchievements([this, alive](IGamesService::Status status) {
    if (!alive.expired()) ShowAchievementsCallback(status);
  });
}

// A failure is only logged; the player is shown nothing from here.
void GameManager::ShowAchievementsCallback(IGamesService::Status status) {
  if (status != IGamesService::Status::Success)
    Log::Error(std::string("Failed to show achievements - ") + IGamesService::StatusName(status));
}

void GameManager::OpenURL(const std::string& url) {
  if (!url.empty() && platform_.links) platform_.links->OpenUrl(url);
}

void GameManager::OpenStorePage() {
  const std::string identifier = platform_.device ? platform_.device->ApplicationIdentifier() : std::string();
  OpenURL(LinkSettings::Instance().Url(Link::StorePage, identifier));
}

// LevelUp reads this setting at every tenth guild level, so once it is false the prompt at level
// 10, 20 and so on is skipped.
void GameManager::DoNotShowAgain() { SavedState().ShowPleaseRateUs = false; }

}  // namespace zv
