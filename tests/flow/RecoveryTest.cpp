// The recovery of a saved game that cannot be loaded, walked rung by rung through the starts of the main
// scene: the backup, then the cloud copy, then a fresh game. Whatever was damaged stays on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "LateGame.h"
#include "core/Log.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

using test::GameWorld;
namespace late = test::late;

class RecoveryTest : public ::testing::Test {
 protected:
  // The games service is signed out when the app starts, as it is before start-up signs it in: a rung
  // that needs the cloud copy must sign in first and wait for it.
  RecoveryTest() { world.scenes.records = late::Content(); }

  // A save whose stream reads well but whose game cannot be built: its slot holds a hero nobody authored
  // (`gold` tells the saves apart).
  Bytes Unloadable(std::int64_t gold) {
    SaveData_New root = late::State(world.platform.clock.utc);
    root.Slots.resize(1);
    root.CurrentSlot().PlayerGoldLong = gold;
    root.CurrentSlot().Adventurers.emplace_back();
    root.CurrentSlot().Adventurers.back().ID = 99;
    return WriteSaveData(root);
  }
  Bytes Loadable(std::int64_t gold) {
    SaveData_New root = late::State(world.platform.clock.utc);
    root.Slots.resize(1);
    root.CurrentSlot().PlayerGoldLong = gold;
    return WriteSaveData(root);
  }
  void PutCloud(const Bytes& bytes) {
    world.platform.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "old"}, bytes};
  }
  // Starts a main scene and lets the games service answer until the holder asks for a reload, if it does.
  bool StartAndReload() {
    const auto reloads = [&] {
      return std::count(world.scenes.loaded.begin(), world.scenes.loaded.end(), world.holder->LoadingSceneName);
    };
    if (!world.holder) world.StartApp();
    const auto before = reloads();
    const bool started = world.StartScene().Initialized();
    for (int frame = 0; frame < 10 && reloads() == before; ++frame) world.platform.Pump();
    world.save->WaitForWriter();
    EXPECT_EQ(reloads() > before, !started);
    return started;
  }
  bool Logged(const std::string& line) const {
    std::lock_guard lock(linesMutex);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::int64_t GoldOnDisk(const std::string& name) {
    return ReadSaveData(*world.File(name)).CurrentSlot().PlayerGoldLong;
  }

  GameWorld world;
  // The save writer logs from its own thread.
  mutable std::mutex linesMutex;
  std::vector<std::string> lines;
  ScopedLogListener listener{[this](const LogEntry& entry) {
    std::lock_guard lock(linesMutex);
    lines.push_back(entry.message);
  }};
};

TEST_F(RecoveryTest, EachFailedStartTakesTheNextRungAndKeepsTheDamagedFiles) {
  const Bytes main = Unloadable(100);
  const Bytes backup = Unloadable(200);
  const Bytes cloud = Unloadable(300);
  world.PutMainFile(main);
  world.files.Put(SaveLoad::kBackupFileName, backup);
  PutCloud(cloud);

  // First failure: the backup takes the main file's place.
  EXPECT_FALSE(StartAndReload());
  EXPECT_TRUE(Logged("Data Corruption - Backup Restored"));
  EXPECT_EQ(GoldOnDisk(SaveLoad::kSaveFileName), 200);
  EXPECT_EQ(*world.File("SaveFileKept1.dqx"), main);

  // Second: the cloud copy, and the reload waits for its answer.
  EXPECT_FALSE(StartAndReload());
  EXPECT_TRUE(Logged("Backup Corruption - Loading from the cloud"));
  EXPECT_EQ(GoldOnDisk(SaveLoad::kSaveFileName), 300);

  // Third: a fresh game.
  EXPECT_FALSE(StartAndReload());
  EXPECT_TRUE(Logged("Cloud Failed - Data has been reset"));

  EXPECT_TRUE(StartAndReload());
  EXPECT_EQ(world.scene->game->RecruitedAdventurers().size(), 0u);
  EXPECT_EQ(ReadSaveData(*world.MainFile()).Slots.size(), 1u);
  // Nothing that was damaged is gone: the first main file, the backup and what the cloud sent.
  EXPECT_EQ(*world.File(SaveLoad::kBackupFileName), backup);
  EXPECT_EQ(*world.File("SaveFileKept1.dqx"), main);
  std::vector<std::int64_t> kept;
  for (const char* name : {"SaveFileKept2.dqx", "SaveFileKept3.dqx"}) {
    ASSERT_TRUE(world.File(name)) << name;
    kept.push_back(GoldOnDisk(name));
  }
  EXPECT_EQ(kept, (std::vector<std::int64_t>{200, 300}));
}

// A main file that cannot even be read is answered by the backup at once; when that game fails too, the
// next rung is the cloud copy, which here is good.
TEST_F(RecoveryTest, AnUnreadableMainFileWhoseBackupFailsGoesToTheCloud) {
  Bytes main = Loadable(100);
  main.resize(main.size() / 2);
  const Bytes backup = Unloadable(200);
  world.PutMainFile(main);
  world.files.Put(SaveLoad::kBackupFileName, backup);
  PutCloud(Loadable(300));

  EXPECT_FALSE(StartAndReload());
  EXPECT_FALSE(Logged("Data Corruption - Backup Restored"));
  EXPECT_TRUE(Logged("Backup Corruption - Loading from the cloud"));

  EXPECT_TRUE(StartAndReload());
  EXPECT_EQ(world.scene->game->PlayerGold(), 300);
  EXPECT_EQ(world.scene->game->RecruitedAdventurers().size(), static_cast<std::size_t>(late::kHeroes));
  EXPECT_EQ(*world.File("SaveFileKept1.dqx"), main);
  EXPECT_EQ(*world.File(SaveLoad::kBackupFileName), backup);
  EXPECT_EQ(GoldOnDisk(SaveLoad::kSaveFileName), 300);
}

// Neither the main file nor its backup can be read: there is no backup to restore, so the first failed
// start goes to the cloud copy, which here cannot be read either, and the next one starts afresh.
TEST_F(RecoveryTest, AMainFileAndBackupThatCannotBeReadGoToTheCloudAndThenStartAfresh) {
  Bytes main = Loadable(100);
  main.resize(main.size() / 2);
  Bytes backup = Loadable(200);
  backup.resize(backup.size() / 3);
  world.PutMainFile(main);
  world.files.Put(SaveLoad::kBackupFileName, backup);
  PutCloud(Bytes(64, 0x07));

  EXPECT_FALSE(StartAndReload());
  EXPECT_FALSE(Logged("Data Corruption - Backup Restored"));
  EXPECT_TRUE(Logged("Backup Corruption - Loading from the cloud"));
  EXPECT_TRUE(Logged("Saved Game Read: convert exception"));

  EXPECT_FALSE(StartAndReload());
  EXPECT_TRUE(Logged("Cloud Failed - Data has been reset"));

  EXPECT_TRUE(StartAndReload());
  EXPECT_EQ(world.scene->game->RecruitedAdventurers().size(), 0u);
  // The fresh game's own error panel says so: the panels of the failed starts went with their scenes.
  ASSERT_EQ(world.scene->shell.errors.size(), 1u);
  EXPECT_TRUE(world.scene->shell.errors[0].starts_with("Cloud Failed - Data has been reset\n\n"))
      << world.scene->shell.errors[0];
  EXPECT_TRUE(StartAndReload());
  EXPECT_TRUE(world.scene->shell.errors.empty()) << "told once";
  EXPECT_EQ(*world.File("SaveFileKept1.dqx"), main);
  EXPECT_EQ(*world.File(SaveLoad::kBackupFileName), backup);
  EXPECT_FALSE(world.File("SaveFileKept2.dqx"));
}

// A player who never signed in to the games service has no cloud copy to ask for: the rung signs in
// silently, is refused, opens nothing, and the next start begins afresh.
TEST_F(RecoveryTest, AFailedSilentSignInAsksNoCloudCopy) {
  world.PutMainFile(Bytes(64, 0x07));
  world.files.Put(SaveLoad::kBackupFileName, Bytes(64, 0x07));
  PutCloud(Loadable(300));
  world.platform.gamesService.silentSignInSucceeds = false;

  EXPECT_FALSE(StartAndReload());
  EXPECT_EQ(world.platform.gamesService.silentSignIns, 1);
  EXPECT_EQ(world.platform.gamesService.interactiveSignIns, 0);
  EXPECT_FALSE(Logged("Saved Game Read: NotAuthenticated"));
  EXPECT_TRUE(Logged("Games service: not signed in, so the cloud copy cannot be read"));

  EXPECT_FALSE(StartAndReload());
  EXPECT_TRUE(Logged("Cloud Failed - Data has been reset"));
  EXPECT_TRUE(StartAndReload());
  EXPECT_EQ(world.scene->game->RecruitedAdventurers().size(), 0u);
}

}  // namespace
}  // namespace zv
