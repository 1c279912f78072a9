// Save slots: changing to another slot, or to a new one, through a save of the running game and a new
// main scene that starts in the chosen slot.
#include <string>

#include "core/Log.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

int GameManager::SaveSlotCap(const SaveData_New& data) {
  return kSlotsPerPage * (data.ExtraSaveSlotsPurchased ? 1 + kExtraSlotPages : 1);
}

bool GameManager::ModeUnlocked(const SaveData_New& data, GameMode mode) {
  switch (mode) {
    case GameMode::Hard:
    case GameMode::Speedrun:
    case GameMode::Custom:
      return data.DefeatedVeviz;
    case GameMode::Nightmare:
      return data.DefeatedHardVeviz;
    case GameMode::Endless:
      return data.ReflectionDefeatedInAnySlot();
    case GameMode::Classic:
    case GameMode::Solo:
    case GameMode::Limited:
    case GameMode::GL1:
    case GameMode::PostSpeedrun:
      return true;
  }
  return false;
}

bool GameManager::ChangeSaveSlot(int index) {
  if (pendingSlot_ || !MaySave()) return false;
  const SaveData_New& data = SavedState();
  if (index < 0 || static_cast<std::size_t>(index) >= data.Slots.size() || index == data.CurrentSaveSlot) return false;
  pendingSlot_ = SlotChange{index, std::nullopt};
  if (platform_.device) platform_.device->SetBusyIndicator(true);
  // Often Locked is down already: the change is made in this very call.
  if (!Locked()) PerformSlotChange();
  return true;
}

bool GameManager::CreateSaveSlot(GameMode mode) {
  if (pendingSlot_ || !MaySave()) return false;
  const SaveData_New& data = SavedState();
  if (!ModeUnlocked(data, mode) || static_cast<int>(data.Slots.size()) >= SaveSlotCap(data)) return false;
  pendingSlot_ = SlotChange{-1, mode};
  if (platform_.device) platform_.device->SetBusyIndicator(true);
  if (!Locked()) PerformSlotChange();
  return true;
}

void GameManager::PerformSlotChange() {
  const SlotChange change = *pendingSlot_;
  // A reload asked for meanwhile (a reset, a cloud load) wins: its state is not this game's to save.
  if (!MaySave()) {
    pendingSlot_.reset();
    if (platform_.device) platform_.device->SetBusyIndicator(false);
    return;
  }
  SaveData_New& data = SavedState();
  int index = change.index;
  if (change.newSlot) {
    // Added first, so that the save below writes it too; the running game goes into the current slot.
    SavedSlot slot;
    slot.CurrentGameMode = *change.newSlot;
    data.Slots.push_back(std::move(slot));
    index = static_cast<int>(data.Slots.size()) - 1;
  }
  Save_Implementation();
  holder_.CurrentSaveSlot = index;
  // From here on this game neither saves nor starts up again: the next main scene loads the slot.
  reloadRequested_ = true;
  Log::Plain("Changing to save slot " + std::to_string(index));
  holder_.ReloadActiveScene();
  if (platform_.device) platform_.device->SetBusyIndicator(false);
}

}  // namespace zv
