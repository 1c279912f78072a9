// A start whose save file and backup are both unreadable, over the real main scene: nothing shows the
// main scene while no saved game is in memory (its views and music read it as they please), and the
// recovery brings in the cloud copy once the games service, which signs in late, has answered.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "save/SaveStream.h"
#include "ui/shell/UIErrorPanel.h"

namespace zv::test {
namespace {

class UnreadableSave : public GameScene {
 protected:
  UnreadableSave() {
    files.Put(SaveLoad::kSaveFileName, Bytes(64, 0x07));
    files.Put(SaveLoad::kBackupFileName, Bytes(48, 0x07));
    SaveData_New cloud;
    cloud.Gems = 777;
    platform.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "old"}, WriteSaveData(cloud)};
  }
  ~UnreadableSave() override {
    // The recovery says what it did on the error panel; nothing else may be logged.
    std::erase_if(errors, [](const std::string& line) {
      return line.starts_with("Backup Corruption") || line.find("while loading the saved game") != std::string::npos;
    });
  }
};

TEST_F(UnreadableSave, TheLoadingScreenStaysUntilTheCloudCopyIsIn) {
  // The main scene is built, its start-up fails and turns to the cloud copy: the views are not told.
  for (int frame = 0; frame < 240 && !scenes->Game(); ++frame) Frames(1);
  ASSERT_TRUE(scenes->Game());
  EXPECT_FALSE(scenes->Save()->IsLoaded());
  Frames(3);
  EXPECT_EQ(scenes->ui(), nullptr);
  EXPECT_EQ(platform.gamesService.silentSignIns, 1);
  EXPECT_FALSE(platform.gamesService.IsSignedIn()) << "the sign-in answers on a later frame";

  // The sign-in answers, then the open and the read; the holder reloads and the game starts from it.
  for (int answers = 0; answers < 3; ++answers) {
    platform.Pump();
    Frames(1);
  }
  EXPECT_TRUE(scenes->Save()->IsLoaded());
  ASSERT_TRUE(StartGame());
  EXPECT_EQ(Data().Gems, 777);
  EXPECT_TRUE(Game().Initialized());
  // The game that replaced the unreadable one says what happened on its own error panel.
  ASSERT_TRUE(Ui().ErrorReport);
  EXPECT_TRUE(Ui().ErrorReport->active());
  EXPECT_EQ(Ui().ErrorReport->conditionText()->text(), "\"Backup Corruption - Loading from the cloud\"");
}

}  // namespace
}  // namespace zv::test
