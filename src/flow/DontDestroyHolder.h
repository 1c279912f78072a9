#pragma once
// The one object that lives for the whole run of the app. It sits in the loading scene, survives every
// later scene load, loads the authored records (heroes, enemies, arenas, items) once per start of the
// loading scene and then loads the main scene. Because it outlives the main scene it also carries what
// must survive a scene reload: the save slot chosen on the save-slot screen until start-up applies it,
// and the recovery flags of a failed load. Flags and slot live in memory only, for the run.
//
// Play always works on copies of its records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/AuthoredRecords.h"
#include "core/Singleton.h"
#include "save/SaveHooks.h"

namespace zv {

class DontDestroyHolder;

// Where the authored records come from. The content loader implements it.
class AuthoredContent {
 public:
  virtual ~AuthoredContent() = default;
  virtual AuthoredRecords LoadAll() = 0;
};

// The scenes, as the holder drives them. The program implements it over its scene tree.
class HolderScenes {
 public:
  virtual ~HolderScenes() = default;
  virtual std::string ActiveSceneName() const = 0;
  // The holder stays when later scenes replace the loaded ones.
  virtual void KeepAcrossSceneLoads(DontDestroyHolder& holder) = 0;
  // Destroys the holder once the current frame has ended, never during the call.
  virtual void Destroy(DontDestroyHolder& holder) = 0;
  // Replaces every loaded scene (what is kept across scene loads stays): at once, or over the coming
  // frames.
  virtual void LoadScene(const std::string& name) = 0;
  virtual void LoadSceneAsync(const std::string& name) = 0;
};

class DontDestroyHolder : public Singleton<DontDestroyHolder>, public SaveRecovery {
 public:
  static constexpr float kStartDelay = 0.5f;   // seconds from the loading scene's start to the records
  static constexpr float kReloadDelay = 3.0f;  // the same after a reload

  // The scene builds the holder; the first one built claims the single instance.
  DontDestroyHolder(HolderScenes& scenes, AuthoredContent& content);
  ~DontDestroyHolder() override;

  // At creation: a second holder (the one a reloaded loading scene brings) destroys itself; the first is
  // kept across scene loads. Either way the active scene's name is taken as the loading scene's.
  void OnCreate();
  // Once per frame: counts down and, at 0 or below, loads the records and then the main scene.
  void Update(float dt);
  // Returns to the loading scene, which loads the records and the main scene again after 3 seconds.
  void ReloadGame() override;
  // Loads the active scene again by its name: the main scene is built anew, with these records.
  void ReloadActiveScene();

  // The save service's part of a recovery (see SaveRecovery).
  void SetGameWasReset() override { GameWasReset = true; }
  void SetLoadedFromCloud() override { LoadedFromCloud = true; }

  // A second holder, destroying itself: it does nothing more.
  bool Destroying() const { return destroying_; }

  const std::vector<std::shared_ptr<Enemy>>& Enemies() const { return enemies_; }
  const std::vector<std::shared_ptr<Adventurer>>& Adventurers() const { return adventurers_; }
  const std::vector<std::shared_ptr<Arena>>& ArenaList() const { return arenaList_; }
  const std::vector<std::shared_ptr<InventoryItem>>& Items() const { return items_; }

  // Recovery flags of this run: they only ever go from false to true.
  bool GameWasReset =
      false;  // an older copy or a reset replaced the state after a failed load, or a save's gathering failed
  bool BackupFailed = false;     // a failed load after a restored backup went to the cloud copy
  bool LoadedFromCloud = false;  // a cloud download that reloads the game succeeded
  // What the recovery of a failed start did, for the error panel of the game that replaces it (the
  // panel of the failed one goes with its scene): the error panel's two texts, empty when none waits.
  std::string RecoveryErrorText;
  std::string RecoveryCondition;
  // The slot chosen on the save-slot screen and not yet applied by start-up; -1 when none is pending.
  std::int32_t CurrentSaveSlot = -1;

  std::string LoadingSceneName;            // the scene active when this holder was created
  std::string sceneName = "PortraitMode";  // the main scene, loaded after the records
  float timer = kStartDelay;               // seconds until the records load; 0 or less: idle

 private:
  void LoadResources();

  HolderScenes& scenes_;
  AuthoredContent& content_;
  bool first_;
  bool destroying_ = false;
  std::vector<std::shared_ptr<Enemy>> enemies_;
  std::vector<std::shared_ptr<Adventurer>> adventurers_;
  std::vector<std::shared_ptr<Arena>> arenaList_;
  std::vector<std::shared_ptr<InventoryItem>> items_;
};

}  // namespace zv
