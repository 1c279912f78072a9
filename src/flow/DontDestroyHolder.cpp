#include "flow/DontDestroyHolder.h"

#include "core/Log.h"

namespace zv {

// Claiming the instance at construction, while this holder is the only one, keeps the later holders of
// reloaded loading scenes from being taken for a duplicate error.
DontDestroyHolder::DontDestroyHolder(HolderScenes& scenes, AuthoredContent& content)
    : scenes_(scenes), content_(content), first_(Instance() == this) {}

DontDestroyHolder::~DontDestroyHolder() = default;

void DontDestroyHolder::OnCreate() {
  if (!first_ || Instance() != this) {
    destroying_ = true;
    scenes_.Destroy(*this);
  } else {
    scenes_.KeepAcrossSceneLoads(*this);
  }
  LoadingSceneName = scenes_.ActiveSceneName();
}

void DontDestroyHolder::Update(float dt) {
  if (destroying_ || timer <= 0) return;
  timer -= dt;
  if (timer > 0) return;
  LoadResources();
  scenes_.LoadSceneAsync(sceneName);
}

void DontDestroyHolder::ReloadGame() {
  scenes_.LoadScene(LoadingSceneName);
  timer = kReloadDelay;
}

void DontDestroyHolder::ReloadActiveScene() { scenes_.LoadScene(scenes_.ActiveSceneName()); }

void DontDestroyHolder::LoadResources() {
  Log::Plain("Loading Resources");
  AuthoredRecords records = content_.LoadAll();
  adventurers_ = std::move(records.adventurers);
  enemies_ = std::move(records.enemies);
  arenaList_ = std::move(records.arenas);
  items_ = std::move(records.items);
  Log::Plain("All resources loaded");
}

}  // namespace zv
