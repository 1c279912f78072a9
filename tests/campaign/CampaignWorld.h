#pragma once
// The real main scene over the platform's fakes, as a player's phone runs it: the game's own records,
// an empty data folder, the fake wall clock. The game is started, played frame by frame, quit and
// started again over the same files; time away passes on the wall clock alone.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "LockedFiles.h"
#include "app/scene/GameScenes.h"
#include "content/ContentLoader.h"
#include "core/DateTime.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"
#include "ui/kit/Node.h"
#include "ui/shell/UIManager.h"

namespace zv::test {

// The game's records, read once for the whole test program.
inline const LoadedContent& CampaignContent() {
  static const ContentLoad load = LoadEmbeddedContent();
  if (!load.content) throw std::runtime_error("the game's records do not load");
  return *load.content;
}

class CampaignWorld {
 public:
  // `start` is the wall clock's time of the first start.
  explicit CampaignWorld(DateTime start) {
    platform.clock.utc = start;
    platform.clock.localOffsetHours = 0;
    Platform current = Platform::Current();
    current.files = &files;
    Platform::Install(current);
    listener_ = Log::AddListener([this](const LogEntry& entry) {
      if (entry.level != LogLevel::Plain && errors.size() < 20) errors.push_back(entry.message);
    });
  }
  ~CampaignWorld() {
    scenes_.reset();
    Log::RemoveListener(listener_);
  }
  CampaignWorld(const CampaignWorld&) = delete;
  CampaignWorld& operator=(const CampaignWorld&) = delete;

  // Builds the main scene over the data folder and runs frames until the game is loaded and its
  // interface set up. False when it never gets there.
  bool Open() {
    scenes_ = std::make_unique<GameScenes>(scene_, CampaignContent());
    if (!started_) {
      scene_.Start();
      started_ = true;
    }
    scenes_->Start();
    return Started();
  }
  // Runs frames until the main scene, built anew after a reload (a change of save slot), has its
  // interface set up. False when it never gets there.
  bool Started() {
    for (int i = 0; i < 600; ++i) {
      if (scenes_->ui() && scenes_->ui()->Initialised()) return true;
      Frames(1, 1.0f / 60.0f);
    }
    return false;
  }
  // The game is closed as the window closes it: it saves and waits for the writer.
  void Close() {
    if (!scenes_) return;
    Game().OnApplicationQuit();
    scenes_.reset();
  }
  // The phone lies on the table: the wall clock moves on while no game runs.
  void Away(double seconds) { platform.clock.Advance(seconds); }

  // Frames of `dt` seconds each, the wall clock keeping pace. A save handed to the writer in a frame is
  // on disk before the next one: the writer's own thread would otherwise hold the game's busy flag for a
  // number of frames that depends on the machine's load (a hold-to-abandon fires a frame later, a
  // due save is skipped), and a seed's road would no longer be the seed's alone.
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      platform.clock.Advance(dt);
      scene_.Tick(dt);
      if (scenes_) scenes_->AfterFrame();
      if (scenes_ && scenes_->Game()) scenes_->Game()->SaveService().WaitForWriter();
    }
  }

  // The main file as the game last wrote it; empty when there is none.
  Bytes SaveFileBytes() const {
    const auto it = platform.files.files.find({Folder::Data, SaveLoad::kSaveFileName});
    return it == platform.files.files.end() ? Bytes{} : it->second;
  }

  bool IsOpen() const { return scenes_ != nullptr; }
  UIManager& Ui() { return *scenes_->ui(); }
  GameManager& Game() { return *scenes_->Game(); }
  SaveData_New& Data() { return Game().SavedState(); }
  DateTime Now() const { return platform.clock.utc; }

  FakePlatform platform;
  LockedFiles files{platform.files};
  ScopedSettings settings{CampaignContent().settings};
  std::vector<std::string> errors;

 private:
  Scene scene_;
  std::unique_ptr<GameScenes> scenes_;
  bool started_ = false;
  int listener_ = -1;
};

}  // namespace zv::test
