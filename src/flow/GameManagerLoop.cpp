// The per-frame bookkeeping: start-up retries, pending uploads and saves, the clock, the autosave and
// its cloud upload, the fight boost and the developer commands; save requests; pause and quit.
#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "core/Constants.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "rules/items/EquippableItem.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

// How long a pause gives the writer to put a save it just handed over on disk.
constexpr std::chrono::milliseconds kPauseWriterWait{GameManager::kPauseWaitSleeps *
                                                     GameManager::kPauseWaitMilliseconds};
constexpr float kInstantTimersCredit = 1'000'000;
constexpr int kMaxedUpgradeLevel = 12;
constexpr int kMaxedItemLevel = 7;
constexpr int kCompleteFightSeconds = 1'000'000;

}  // namespace

void GameManager::Update(float dt) {
  if (!initialized_ && !reloadRequested_ && !setupFailed_ && screens_.shell && screens_.shell->GuildExpBarExists()) {
    try {
      InitGame();
    } catch (const std::exception& e) {
      Log::Exception(std::string("Start-up failed: ") + e.what());
    }
  }

  // A change of save slot that waited for Locked to drop saves and reloads before anything else.
  if (pendingSlot_ && !Locked()) PerformSlotChange();

  if (shouldCloudSaveThisFrame_ && !Locked()) {
    // A file that cannot be read is not worth another try: only a taken lock keeps the upload pending,
    // so that saves are not held back behind an upload that never starts.
    if (save_.SaveToCloud(SaveLoad::kSaveFileName) != SaveLoad::Upload::LockTaken) shouldCloudSaveThisFrame_ = false;
  } else if (shouldSaveThisFrame_ && !Locked() && MaySave()) {
    shouldSaveThisFrame_ = false;
    Save_Implementation();
  }

  try {
    if (screens_.back) screens_.back->Update();
    timerManager_.Update(dt);

    autoSaveTimeRemaining_ -= dt;
    if (autoSaveTimeRemaining_ <= 0) {
      autoSaveTimeRemaining_ += Constants::AUTOSAVEFREQ;
      timerManager_.lockDateTime = false;
      // A save that falls due while Locked is up is skipped, not deferred; the next one catches up.
      if (!Locked() && MaySave()) Save_Implementation();
      if (--autoCloudSaveCountRemaining_ < 0) {
        autoCloudSaveCountRemaining_ = kCloudCountRestart;
        OnAutoSaveElapsed();
      }
    }

    if (boostedFightsTimeRemaining_ > 0) boostedFightsTimeRemaining_ -= dt;
  } catch (const std::exception& e) {
    Log::Plain(std::string("Frame step failed: ") + e.what());
  }

  RunDeveloperCommands();

  if (saveTimer_ >= 0) saveTimer_ -= dt;
}

void GameManager::Save(bool force) {
  if (force || saveTimer_ <= 0) {
    shouldSaveThisFrame_ = true;
    saveTimer_ = kSaveThrottle;
  }
}

void GameManager::ForceSave() {
  if (Locked() || !MaySave()) return;
  Save_Implementation();
}

void GameManager::ForceSaveOrQueue() {
  if (Locked()) {
    Save(true);
    return;
  }
  ForceSave();
}

void GameManager::OnAutoSaveElapsed() {
  const SaveData_New& data = SavedState();
  if (!data.AutoSave) return;
  if (platform_.device && platform_.device->IsMobile() && platform_.device->BatteryLevel() <= kBatteryThreshold) return;
  if (data.GuildLevel() <= 4) return;
  if (holder_.BackupFailed || holder_.GameWasReset) return;
  SaveToCloud();
}

void GameManager::OnApplicationPause(bool pause) {
  if (hooks_.notifications) hooks_.notifications->CancelAll();
  if (pause) {
    if (initialized_ && hooks_.notifications) hooks_.notifications->ScheduleAll();
    const bool lowBattery =
        platform_.device && platform_.device->IsMobile() && platform_.device->BatteryLevel() <= kBatteryThreshold;
    if (!lowBattery) {
      for (int i = 0; i < kPauseWaitSleeps && Locked(); ++i) {
        if (sleep_) {
          sleep_(kPauseWaitMilliseconds);
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(kPauseWaitMilliseconds));
        }
      }
    }
    // The app may not come back: what was played since the last save goes to disk now, or, with
    // Locked still up, on the first frame it is down.
    pauseSaveMissed_ = false;
    if (MaySave()) {
      if (!Locked()) {
        Save_Implementation();
        if (!lowBattery) save_.WaitForWriter(kPauseWriterWait);
      } else {
        Save(true);
        pauseSaveMissed_ = true;
      }
    }
    // With the battery nearly empty the clock is not told; the resume measures from the last frame.
    if (lowBattery) return;
  }
  timerManager_.OnApplicationPaused(pause);
}

void GameManager::OnApplicationFocus(bool focus) {
  if (InEditor()) OnApplicationPause(!focus);
}

void GameManager::OnApplicationQuit() {
  OnApplicationPause(true);
  SaveBeforeQuit();
}

void GameManager::SaveBeforeQuit() {
  if (pauseSaveMissed_ && MaySave()) {
    // The writer lowers its own raises once it has written what it holds. What may hold Locked then is
    // a cloud exchange, whose answers come through frames that no longer come: the game in memory is
    // the player's latest.
    save_.WaitForWriter();
    pauseSaveMissed_ = false;
    shouldSaveThisFrame_ = false;
    Save_Implementation();
  }
  // The program must not end while the writer is putting a save on disk.
  save_.WaitForWriter();
}

void GameManager::ExitGame() {
  OnApplicationPause(true);
  SaveBeforeQuit();
  if (!InEditor() && screens_.shell) screens_.shell->QuitApp();
}

void GameManager::BackButton() {
  if (screens_.back) screens_.back->Back();
}

void GameManager::ToggleInstantTimers() {
  const bool wereOn = developer.instantFights;
  developer.instantFights = !developer.instantFights;
  developer.instantRest = !developer.instantRest;
  if (wereOn) {
    timerManager_.SetCurrentDT(0);
  } else {
    timerManager_.secondsSinceSave = kInstantTimersCredit;
  }
}

void GameManager::AddAllItemsMaxed() {
  std::vector<std::shared_ptr<InventoryItem>> templates;
  for (auto& [id, item] : items_) templates.push_back(item);
  for (const auto& item : templates) {
    if (!item) continue;
    std::shared_ptr<InventoryItem> clone = item->Clone();
    auto equipment = std::dynamic_pointer_cast<EquippableItem>(clone);
    if (!equipment || equipment->ItemLevel() > kMaxedItemLevel) continue;
    equipment->CheatSetUpgradeLevel(kMaxedUpgradeLevel);
    AddItemToPlayerInventory(clone, true, true);
  }
}

void GameManager::CompleteAllFights() {
  for (ArenaButton* button : arenaIcons_) {
    if (button) button->ReduceTimer(kCompleteFightSeconds);
  }
}

void GameManager::RunDeveloperCommands() {
  // They change the loaded game: until there is one they wait.
  if (!initialized_) return;
  DeveloperSwitches& d = developer;
  if (d.unlockSaveSlots) {
    d.unlockSaveSlots = false;
    SavedState().DefeatedVeviz = true;
    Save(false);
  }
  if (d.newDay) {
    d.newDay = false;
    timerManager_.NewDayLocal(1);
    timerManager_.NewDayGlobal();
  }
  if (d.resetVeviz) {
    d.resetVeviz = false;
    for (auto& [id, arena] : arenas_) {
      if (arena && (arena->Veviz() || arena->Eternal())) {
        arena->SetKillCount(0);
        arena->RefreshEnemies(0);
        Save(false);
      }
    }
  }
  if (d.addDebugItems) {
    d.addDebugItems = false;
    for (const auto& item : debugItems) {
      if (!item) continue;
      std::shared_ptr<InventoryItem> clone = item->Clone();
      if (auto equipment = std::dynamic_pointer_cast<EquippableItem>(clone)) {
        equipment->SetUpgradeLevel(d.debugItemsLevel);
      } else if (clone->Stackable()) {
        clone->SetStackedQuantity(d.debugItemsLevel);
      }
      AddItemToPlayerInventory(clone, true, true);
    }
  }
  if (d.maxWorkshopLevel) {
    d.maxWorkshopLevel = false;
    SavedState().WorkshopLevel() = Constants::MAXWORKSHOPLEVEL();
  }
  if (d.addAllItemsMaxed) {
    d.addAllItemsMaxed = false;
    AddAllItemsMaxed();
  }
  if (d.completeAllFights) {
    d.completeAllFights = false;
    CompleteAllFights();
  }
}

}  // namespace zv
