#pragma once
// What the save service needs of the game above it, which it cannot see: the game's busy flag, the
// recovery flags that outlive a scene reload, and the pictures of a cloud exchange.
#include <string>

namespace zv {

// The game manager's `Locked` flag. The save writer raises and lowers it from its own thread, so an
// implementation must be safe to call from any thread. The service always pairs one Raise with one
// Lower on the same object.
class BusyFlag {
 public:
  virtual ~BusyFlag() = default;
  virtual void Raise() = 0;
  virtual void Lower() = 0;
};

// The persistent holder's part in a recovery. Main thread only.
class SaveRecovery {
 public:
  virtual ~SaveRecovery() = default;
  // An older copy or a fresh state replaced the one in the save file: no automatic upload may put it
  // over the cloud copy, and no daily backup may put it over the backup.
  virtual void SetGameWasReset() = 0;
  // A cloud download that reloads the game replaced the state.
  virtual void SetLoadedFromCloud() = 0;
  // Starts the game again from the loading scene.
  virtual void ReloadGame() = 0;
};

// What the player sees of a cloud upload. Main thread only.
class CloudSaveDisplay {
 public:
  virtual ~CloudSaveDisplay() = default;
  virtual void ShowAutoSaveImage(bool shown) = 0;
  // "Cloud Save Complete" or "Cloud Save Failed".
  virtual void SetConnectionStatus(const std::string& text) = 0;
};

}  // namespace zv
