#pragma once
// The real main scene over the platform's fakes: the game's own records, the loading scene's holder,
// the game manager and every screen module, run frame by frame with no window. Any error the game logs
// fails the test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "LockedFiles.h"
#include "app/scene/GameScenes.h"
#include "content/ContentLoader.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"
#include "ui/kit/Node.h"
#include "ui/shell/UIManager.h"

namespace zv::test {

// The game's records, read once for the whole test program.
inline const LoadedContent& GameContent() {
  static const std::optional<LoadedContent> content = [] {
    ContentLoad load = LoadEmbeddedContent();
    return load.content;
  }();
  if (!content) throw std::runtime_error("the game's records do not load");
  return *content;
}

class GameScene : public ::testing::Test {
 protected:
  GameScene() {
    platform.device.version = "1.4";
    Platform current = Platform::Current();
    current.files = &files;
    Platform::Install(current);
    listener_ = Log::AddListener([this](const LogEntry& entry) {
      if (entry.level != LogLevel::Plain) errors.push_back(entry.message);
    });
    scenes = std::make_unique<GameScenes>(scene, GameContent());
    scene.Start();
    scenes->Start();
  }
  ~GameScene() override {
    scenes.reset();
    Log::RemoveListener(listener_);
    EXPECT_TRUE(errors.empty()) << "the game logged: " << errors.front();
  }

  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) {
      platform.clock.Advance(dt);
      scene.Tick(dt);
      scenes->AfterFrame();
    }
  }
  // Runs frames until the main scene is built, the game loaded and the interface set up.
  ::testing::AssertionResult StartGame() {
    for (int i = 0; i < 600; ++i) {
      if (scenes->ui() && scenes->ui()->Initialised()) return ::testing::AssertionSuccess();
      Frames(1);
    }
    return ::testing::AssertionFailure() << "the main scene never started";
  }
  UIManager& Ui() { return *scenes->ui(); }
  GameManager& Game() { return *scenes->Game(); }
  SaveData_New& Data() { return Game().SavedState(); }

  FakePlatform platform;
  LockedFiles files{platform.files};
  ScopedSettings settings{GameContent().settings};
  Scene scene;
  std::unique_ptr<GameScenes> scenes;
  std::vector<std::string> errors;

 private:
  int listener_ = -1;
};

}  // namespace zv::test
