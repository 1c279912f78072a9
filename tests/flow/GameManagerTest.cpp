// The game manager's start-up, per-frame loop, save requests, pause and quit, over the game built in
// code (GameWorld.h) and the real save service.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "GameWorld.h"
#include "core/Log.h"
#include "rules/world/Arena.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

using test::FakeStateScreens;
using test::GameWorld;
using test::MainScene;

// Counts the save passes: each one rebuilds the workshop's stored jobs once.
class CountingState final : public StateScreens {
 public:
  explicit CountingState(FakeStateScreens& inner) : inner_(inner) {}
  int savePasses = 0;

  void ClearExpBars() override { inner_.ClearExpBars(); }
  void RefreshQuestPapers() override { inner_.RefreshQuestPapers(); }
  void InitRosterPage() override { inner_.InitRosterPage(); }
  std::vector<RosterTile*> RosterTiles() override { return inner_.RosterTiles(); }
  void InitializeRandomArenas() override { inner_.InitializeRandomArenas(); }
  void SaveWorkshopIcons() override {
    ++savePasses;
    inner_.SaveWorkshopIcons();
  }
  void LoadWorkshopIcons() override { inner_.LoadWorkshopIcons(); }
  bool WorkshopTabDisabled() const override { return inner_.WorkshopTabDisabled(); }
  void EnableWorkshopTab() override { inner_.EnableWorkshopTab(); }

 private:
  FakeStateScreens& inner_;
};

// A shell whose listing of the scene's arena buttons fails, as a broken scene would.
class BrokenSceneShell final : public ShellScreens {
 public:
  bool GuildExpBarExists() const override { return true; }
  bool ShowErrorPanel(const std::string&, const std::string&) override { return true; }
  std::vector<ArenaButton*> DisableTaggedObjects() override { throw std::runtime_error("scene incomplete"); }
  void InitTabButtons() override {}
  void RefreshGuildPage() override {}
  void OpenPatchNotes() override {}
  void ShowParticles() override {}
  RewardOrigin PostAdRewardOrigin() const override { return {}; }
  void SetGamesServiceToggle(bool) override {}
  void RefreshHeroPages() override {}
  void ShowAutoSaveImage(bool) override {}
  void QuitApp() override {}
};

class BrokenAdverts final : public GameAdverts {
 public:
  void InitializeNetworks() override { throw std::runtime_error("no network"); }
  void StopListening() override {}
};

class Notifications final : public GameNotifications {
 public:
  std::vector<std::string> calls;
  void CancelAll() override { calls.emplace_back("cancel"); }
  void ScheduleAll() override { calls.emplace_back("schedule"); }
};

// What the test's own thread logs; the save writer logs its lines from a thread of its own.
struct Lines {
  std::thread::id owner = std::this_thread::get_id();
  std::vector<LogEntry> logged;
  ScopedLogListener listener{[this](const LogEntry& e) {
    if (std::this_thread::get_id() == owner) logged.push_back(e);
  }};
  bool Has(const std::string& message) const {
    for (const LogEntry& e : logged)
      if (e.message == message) return true;
    return false;
  }
};

std::shared_ptr<Arena> MakeArena(const std::string& id, bool veviz, int harvestFrequency) {
  ArenaRecord record;
  record.arenaID = id;
  record.zoneID = 1;
  record.veviz = veviz;
  record.harvestFrequency = harvestFrequency;
  return std::make_shared<Arena>(std::move(record));
}

class GameManagerTest : public ::testing::Test {
 protected:
  // A main scene whose game manager has not started up yet; the screens are the fixture's, with the
  // save passes counted.
  GameManager& BuildScene() {
    if (!world.holder) world.StartApp();
    world.scene.reset();
    world.scene = std::make_unique<MainScene>();
    for (const auto& arena : world.holder->ArenaList()) {
      world.scene->buttons.push_back(std::make_unique<test::FakeArenaButton>(arena->ID()));
      world.scene->shell.buttons.push_back(world.scene->buttons.back().get());
    }
    counting = std::make_unique<CountingState>(world.scene->state);
    world.scene->game = std::make_unique<GameManager>(*world.save, *world.holder);
    GameScreens screens;
    screens.shell = &world.scene->shell;
    screens.wallet = &world.scene->wallet;
    screens.state = counting.get();
    world.scene->game->ConnectScreens(screens);
    return *world.scene->game;
  }
  GameManager& StartScene() {
    GameManager& game = BuildScene();
    game.InitGame();
    return game;
  }
  // The game's calls of the notifications go to `notifications`.
  static void RecordNotifications(GameManager& game, Notifications& notifications) {
    GameHooks hooks;
    hooks.notifications = &notifications;
    game.ConnectHooks(hooks);
  }
  SaveData_New& Data() {
    if (!world.holder) world.StartApp();
    return world.save->Data();
  }
  // The state in the main file, once the writer is done.
  SaveData_New OnDisk() {
    world.save->WaitForWriter();
    std::optional<Bytes> bytes = world.MainFile();
    if (!bytes) throw std::runtime_error("no main file");
    return ReadSaveData(*bytes);
  }
  int SavePasses() const { return counting->savePasses; }
  // An old game whose slot holds three of a material: a save pass of it writes them back from the
  // live inventory, so a state it must not touch shows whether it went over it.
  void GiveTheOldGameMaterials() {
    auto material = std::make_shared<InventoryItem>();
    material->SetItemID(40);
    world.scenes.records.items = {material};
    SerializedItem stored;
    stored.NewID = 40;
    stored.Quantity = 3;
    Data().PlayerInventory().push_back(stored);
  }
  // Frames of the loop, the writer done after each so that files are on disk as a later frame sees them.
  void Frames(GameManager& game, int count, float dt) {
    for (int i = 0; i < count; ++i) {
      game.Update(dt);
      world.save->WaitForWriter();
    }
  }

  GameWorld world;
  std::unique_ptr<CountingState> counting;
};

TEST_F(GameManagerTest, AFreshSaveStartsWithoutPatchNotesGiftOrVersionCopy) {
  GameManager& game = StartScene();
  EXPECT_TRUE(game.Initialized());
  EXPECT_EQ(world.scene->shell.patchNotes, 0);
  EXPECT_FALSE(world.File("1.4_SaveFileBackup.dqx"));
  const SaveData_New stored = OnDisk();
  EXPECT_EQ(stored.LatestGameVersion, 1.4);
  EXPECT_EQ(stored.Gems, 0);
  EXPECT_EQ(stored.PurchasedSkins.size(), 22u);
  EXPECT_EQ(stored.PurchasedSkins[21], std::vector<std::int32_t>{0});
}

TEST_F(GameManagerTest, ASaveFromBeforeThePaidHeroesGetsTheGiftOnce) {
  SaveData_New& data = Data();
  data.LatestGameVersion = 1.2;
  data.RecruitedAdventurers =
      static_cast<std::int32_t>(AdventurerType::Solas) | static_cast<std::int32_t>(AdventurerType::Hestan) |
      static_cast<std::int32_t>(AdventurerType::Laress) | static_cast<std::int32_t>(AdventurerType::Misnea);
  StartScene();
  EXPECT_EQ(world.scene->shell.patchNotes, 1);
  ASSERT_TRUE(world.File("1.4_SaveFileBackup.dqx"));
  EXPECT_EQ(ReadSaveData(*world.File("1.4_SaveFileBackup.dqx")).LatestGameVersion, 1.2);
  SaveData_New stored = OnDisk();
  EXPECT_EQ(stored.Gems, 750);
  const auto tutorials = static_cast<std::int32_t>(AutoTutorials::Resting) |
                         static_cast<std::int32_t>(AutoTutorials::CraftingTutorial) |
                         static_cast<std::int32_t>(AutoTutorials::EnemySkillsReminder) |
                         static_cast<std::int32_t>(AutoTutorials::EnemySkillsReminder2) |
                         static_cast<std::int32_t>(AutoTutorials::RecruitAdventurer) |
                         static_cast<std::int32_t>(AutoTutorials::PathPoints);
  EXPECT_EQ(stored.AutoTutorialsSeen & tutorials, tutorials);
  EXPECT_EQ(stored.LatestGameVersion, 1.4);

  // A later version rise brings patch notes and a copy, but no second gift.
  world.platform.device.version = "1.5";
  StartScene();
  EXPECT_EQ(world.scene->shell.patchNotes, 1);
  EXPECT_TRUE(world.File("1.5_SaveFileBackup.dqx"));
  EXPECT_EQ(OnDisk().Gems, 750);
}

TEST_F(GameManagerTest, AnUnreadableVersionCountsAsTheGiftVersion) {
  Data().LatestGameVersion = 1.2;
  Data().RecruitedAdventurers = static_cast<std::int32_t>(AdventurerType::Khagali);
  world.platform.device.version = "1.4 beta";
  StartScene();
  const SaveData_New stored = OnDisk();
  EXPECT_EQ(stored.LatestGameVersion, 1.3);
  EXPECT_EQ(stored.Gems, 250);
}

TEST_F(GameManagerTest, AVersionCopyThatCannotBeWrittenDoesNotStopTheStart) {
  Data().LatestGameVersion = 1.2;
  world.platform.files.failWrites = true;
  Lines lines;
  GameManager& game = StartScene();
  EXPECT_TRUE(game.Initialized());
  bool logged = false;
  for (const LogEntry& e : lines.logged)
    logged |= e.level == LogLevel::Error && e.message.find("1.4_") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(GameManagerTest, ThePendingSlotChoiceIsAppliedBeforeTheLoad) {
  Data().Slots.resize(3);
  world.holder->CurrentSaveSlot = 2;
  Data().Slots[2].GuildLevel = 7;
  GameManager& game = StartScene();
  EXPECT_EQ(game.SavedState().CurrentSaveSlot, 2);
  EXPECT_EQ(game.GuildLevel(), 7);
  EXPECT_EQ(world.holder->CurrentSaveSlot, -1);
}

// The arena buttons compute their running fights again while the game loads, and a fight's timing looks
// the chosen speed-up level up in a table: the level must be a real one by then.
TEST_F(GameManagerTest, ASpeedUpNeverChosenTakesTheBoughtLevelBeforeTheLoadUsesIt) {
  world.scenes.records.arenas = {MakeArena("area_01_fight_01", false, 4)};
  Data().BonusSpeedCount = 3;
  GameManager& game = BuildScene();
  ASSERT_EQ(world.scene->buttons.size(), 1u);
  std::optional<int> seen;
  world.scene->buttons[0]->onLoad = [&] { seen = game.SavedState().SelectedSpeedCount; };
  game.InitGame();
  EXPECT_TRUE(game.Initialized());
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(OnDisk().SelectedSpeedCount, 3);
}

TEST_F(GameManagerTest, TheOneTimeHarvestFixesRunOncePerSlot) {
  struct Case {
    const char* name;
    bool resetHarvestLevel;
    bool resetVevizTo5;
    int killsAfter;
  };
  const Case cases[] = {
      {"only the Veviz cap pending", true, false, 20},
      {"both pending", false, false, 0},
      {"both done", true, true, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.StopApp();
    world.platform.files.files.clear();
    world.scenes.records.arenas = {MakeArena("area_05_fight_01", true, 4)};
    SaveData_New& data = Data();
    SerializedArena stored;
    stored.ID = "area_05_fight_01";
    stored.KillCount = 23;
    stored.State = ArenaState::ReadyFight;
    data.Arenas().push_back(stored);
    data.ResethHarvestLevel() = c.resetHarvestLevel;
    data.ResetVevizTo5() = c.resetVevizTo5;
    GameManager& game = StartScene();
    ASSERT_NE(game.GetArenaByID("area_05_fight_01"), nullptr);
    EXPECT_EQ(game.GetArenaByID("area_05_fight_01")->KillCount(), c.killsAfter);
    const SaveData_New disk = OnDisk();
    EXPECT_TRUE(disk.ResethHarvestLevel());
    EXPECT_TRUE(disk.ResetVevizTo5());
  }
}

TEST_F(GameManagerTest, ADuplicateItemIdentifierKeepsTheFirstTemplate) {
  auto first = std::make_shared<InventoryItem>();
  first->SetItemID(40);
  first->SetStackedQuantity(5);
  auto second = std::make_shared<InventoryItem>();
  second->SetItemID(40);
  second->SetStackedQuantity(7);
  world.scenes.records.items = {first, second};
  Lines lines;
  GameManager& game = StartScene();
  EXPECT_TRUE(lines.Has("40 duplicate"));
  EXPECT_EQ(game.Items().Count(), 1u);
  EXPECT_EQ(game.GetItemByID(40, false)->StackedQuantity(), 5);
}

TEST_F(GameManagerTest, LightModeRunsAtThirtyFrames) {
  Data().LightMode = true;
  StartScene();
  EXPECT_EQ(world.platform.device.targetFrameRate, 30);
  EXPECT_TRUE(world.platform.device.runInBackground);
}

TEST_F(GameManagerTest, ABrokenSceneIsNeitherLoadedNorSaved) {
  Data().CurrentSlot().PlayerGoldLong = 900;
  Data().CurrentSlot().GuildLevel = 30;
  world.save->Save();
  world.save->WaitForWriter();
  const Bytes before = *world.MainFile();

  GameManager& game = BuildScene();
  BrokenSceneShell shell;
  GameScreens screens;
  screens.shell = &shell;
  screens.state = counting.get();
  game.ConnectScreens(screens);
  game.InitGame();
  EXPECT_FALSE(game.Initialized());
  // Neither the start-up, nor the frames after it, nor the autosave write the half-built game.
  Frames(game, 5 * 30, 1.0f / 30);
  game.ForceSave();
  game.TimerManagerValue().NewDayGlobal();
  game.OnApplicationPause(true);
  world.save->WaitForWriter();
  EXPECT_EQ(SavePasses(), 0);
  EXPECT_EQ(*world.MainFile(), before);
  EXPECT_FALSE(world.File("SaveFileBackup.dqx"));
}

// Each service of the set-up is started on its own: one that fails leaves the others, the load and the
// first save to run.
TEST_F(GameManagerTest, AServiceThatFailsToStartStopsNeitherTheOthersNorTheLoad) {
  static BrokenAdverts adverts;  // outlives the scene, whose game manager stops listening to it
  world.scenes.records.arenas = {MakeArena("area_01_fight_01", false, 4)};
  Data().LightMode = true;
  Data().CurrentSlot().PlayerGoldLong = 700;
  GameManager& game = BuildScene();
  GameHooks hooks;
  hooks.adverts = &adverts;
  game.ConnectHooks(hooks);
  Lines lines;
  game.InitGame();
  EXPECT_TRUE(game.Initialized());
  bool logged = false;
  for (const LogEntry& e : lines.logged)
    logged |= e.level == LogLevel::Error && e.message.find("no network") != std::string::npos;
  EXPECT_TRUE(logged);
  // What comes after the advert networks in the set-up still ran.
  EXPECT_EQ(world.platform.gamesService.silentSignIns, 1);
  EXPECT_EQ(world.platform.device.targetFrameRate, 30);
  EXPECT_EQ(game.ArenaIcons().size(), 1u);
  EXPECT_EQ(OnDisk().CurrentSlot().PlayerGoldLong, 700);
}

TEST_F(GameManagerTest, SaveRequestsAreThrottledUnlessForced) {
  GameManager& game = StartScene();
  Frames(game, 4, 1.0f);  // the throttle and the first autosave are behind us
  const int start = SavePasses();
  game.Save(false);
  Frames(game, 1, 1.0f);
  game.Save(false);  // 1 second later: dropped
  Frames(game, 1, 1.0f);
  EXPECT_EQ(SavePasses(), start + 1);
  game.Save(true);  // forced: honoured
  Frames(game, 1, 1.0f);
  EXPECT_EQ(SavePasses(), start + 2);
}

TEST_F(GameManagerTest, ForceSaveDoesNothingWhileLockedAndLeavesNothingPending) {
  GameManager& game = StartScene();
  Frames(game, 4, 1.0f);
  const int start = SavePasses();
  game.SetLocked(true);
  game.ForceSave();
  game.SetLocked(false);
  Frames(game, 1, 0.1f);
  EXPECT_EQ(SavePasses(), start);
  game.ForceSave();
  EXPECT_EQ(SavePasses(), start + 1);
}

TEST_F(GameManagerTest, AutosavesAndTheirCloudUploadsKeepTheirRhythm) {
  Data().CurrentSlot().GuildLevel = 5;
  GameManager& game = StartScene();
  world.platform.Pump();  // the silent sign-in answers
  ASSERT_TRUE(world.platform.gamesService.IsSignedIn());
  const int start = SavePasses();
  std::vector<float> saves;
  std::vector<float> uploads;
  int commits = 0;
  const float dt = 1.0f / 30;
  for (int frame = 1; frame <= 1300 * 30; ++frame) {
    const int before = SavePasses();
    game.Update(dt);
    world.save->WaitForWriter();
    world.platform.Pump();
    if (SavePasses() > before && saves.size() < 3) saves.push_back(static_cast<float>(frame) * dt);
    if (world.platform.gamesService.commits > commits) {
      commits = world.platform.gamesService.commits;
      uploads.push_back(static_cast<float>(frame) * dt);
    }
  }
  ASSERT_EQ(saves.size(), 3u);
  EXPECT_NEAR(saves[0], 3, 0.1);
  EXPECT_NEAR(saves[1], 63, 0.1);
  EXPECT_NEAR(saves[2], 123, 0.1);
  EXPECT_EQ(SavePasses() - start, 22);
  ASSERT_EQ(uploads.size(), 3u);
  EXPECT_NEAR(uploads[0], 63, 0.3);
  EXPECT_NEAR(uploads[1], 663, 0.3);
  EXPECT_NEAR(uploads[2], 1263, 0.3);
}

TEST_F(GameManagerTest, AnUploadWhoseFileCannotBeReadDoesNotHoldSavesBack) {
  GameManager& game = StartScene();
  world.platform.Pump();  // signed in
  Frames(game, 4, 1.0f);
  const int start = SavePasses();
  world.platform.files.unreadable.insert(SaveLoad::kSaveFileName);
  game.SaveToCloud();
  game.Save(true);
  Frames(game, 2, 0.1f);  // the upload fails to read the file; the save follows on the next frame
  EXPECT_EQ(SavePasses(), start + 1);
  world.platform.Pump();
  EXPECT_EQ(world.platform.gamesService.commits, 0);
}

TEST_F(GameManagerTest, AutosavesDueWhileLockedAreSkippedAndStillCounted) {
  Data().CurrentSlot().GuildLevel = 5;
  GameManager& game = StartScene();
  world.platform.Pump();
  const int start = SavePasses();
  game.SetLocked(true);
  Frames(game, 120, 1.0f);  // the autosaves of 3 and 63 seconds fall due
  game.SetLocked(false);
  EXPECT_EQ(SavePasses(), start);
  EXPECT_EQ(world.platform.gamesService.commits, 0);
  // The upload that the second autosave asked for waited for the flag; the save of 123 seconds runs.
  for (int i = 0; i < 5; ++i) {
    Frames(game, 1, 1.0f);
    world.platform.Pump();
  }
  EXPECT_EQ(world.platform.gamesService.commits, 1);
  EXPECT_EQ(SavePasses(), start + 1);
}

TEST_F(GameManagerTest, APauseWaitsForLockedAtMostAHundredTimes) {
  struct Case {
    const char* name;
    int releaseAfter;  // sleeps until Locked drops; 0: never
    int sleeps;
  };
  const Case cases[] = {{"a save written in 0.2 seconds", 4, 4}, {"a stuck flag", 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager& game = StartScene();
    int sleeps = 0;
    game.SetSleeper([&](int milliseconds) {
      EXPECT_EQ(milliseconds, 50);
      if (++sleeps == c.releaseAfter) game.SetLocked(false);
    });
    world.save->WaitForWriter();  // only the flag held here keeps the pause waiting
    game.SetLocked(true);
    game.OnApplicationPause(true);
    EXPECT_EQ(sleeps, c.sleeps);
    game.SetLocked(false);
  }
}

TEST_F(GameManagerTest, APauseSavesTheGameAndAResumeSchedulesNothing) {
  GameManager& game = StartScene();
  Notifications notifications;
  RecordNotifications(game, notifications);
  world.save->WaitForWriter();
  game.SetPlayerGold(1234);
  game.OnApplicationPause(true);
  EXPECT_EQ(notifications.calls, (std::vector<std::string>{"cancel", "schedule"}));
  EXPECT_EQ(OnDisk().CurrentSlot().PlayerGoldLong, 1234);
  notifications.calls.clear();
  game.OnApplicationPause(false);
  EXPECT_EQ(notifications.calls, std::vector<std::string>{"cancel"});
}

// Inside the editor losing focus is a pause (it saves) and gaining it a resume; in the game itself focus
// changes leave the game alone.
TEST_F(GameManagerTest, FocusCountsAsAPauseOnlyInsideTheEditor) {
  for (const bool editor : {true, false}) {
    SCOPED_TRACE(editor);
    world.platform.device.editor = editor;
    GameManager& game = StartScene();
    Notifications notifications;
    RecordNotifications(game, notifications);
    world.save->WaitForWriter();
    const std::int64_t before = OnDisk().CurrentSlot().PlayerGoldLong;
    game.SetPlayerGold(before + 77);
    game.OnApplicationFocus(false);
    world.save->WaitForWriter();
    EXPECT_EQ(OnDisk().CurrentSlot().PlayerGoldLong, editor ? before + 77 : before);
    game.OnApplicationFocus(true);
    EXPECT_EQ(notifications.calls,
              editor ? (std::vector<std::string>{"cancel", "schedule", "cancel"}) : std::vector<std::string>{});
  }
}

TEST_F(GameManagerTest, APauseOnANearlyEmptyPhoneNeitherWaitsNorTellsTheClock) {
  struct Case {
    float battery;
    int sleeps;
    bool clockTold;
  };
  for (const Case c : {Case{0.01f, 0, false}, Case{0.5f, 3, true}}) {
    SCOPED_TRACE(c.battery);
    GameManager& game = StartScene();
    Notifications notifications;
    RecordNotifications(game, notifications);
    world.platform.device.mobile = true;
    world.platform.device.battery = c.battery;
    int sleeps = 0;
    game.SetSleeper([&](int) {
      if (++sleeps == 3) game.SetLocked(false);
    });
    game.TimerManagerValue().lockDateTime = false;
    game.TimerManagerValue().savedDateTime = DateTime();
    world.save->WaitForWriter();
    game.SetLocked(true);
    game.OnApplicationPause(true);
    game.SetLocked(false);
    EXPECT_EQ(sleeps, c.sleeps);
    EXPECT_EQ(notifications.calls, (std::vector<std::string>{"cancel", "schedule"}));
    // A told clock records the time of leaving.
    EXPECT_EQ(game.TimerManagerValue().savedDateTime != DateTime(), c.clockTold);
  }
}

// A pause or a quit that finds Locked up for good (a cloud load under way, whose answers need frames that
// do not come) still saves: the pause on the first frame Locked is down, the quit once the writer is done.
TEST_F(GameManagerTest, APauseOrAQuitWhileLockedStaysUpStillSaves) {
  GameManager& game = StartScene();
  world.save->WaitForWriter();
  game.SetSleeper([](int) {});
  game.SetPlayerGold(2468);
  game.SetLocked(true);
  game.OnApplicationPause(true);
  world.save->WaitForWriter();
  EXPECT_NE(OnDisk().CurrentSlot().PlayerGoldLong, 2468);
  game.OnApplicationPause(false);
  const int start = SavePasses();
  Frames(game, 1, 0.1f);
  EXPECT_EQ(SavePasses(), start) << "not while Locked is up";
  game.SetLocked(false);
  Frames(game, 1, 0.1f);
  EXPECT_EQ(SavePasses(), start + 1);
  world.save->WaitForWriter();
  EXPECT_EQ(OnDisk().CurrentSlot().PlayerGoldLong, 2468);

  game.SetPlayerGold(1357);
  game.SetLocked(true);
  game.ExitGame();
  EXPECT_EQ(OnDisk().CurrentSlot().PlayerGoldLong, 1357);
  game.SetLocked(false);
}

// The new day's rewards are kept: its save waits for Locked to drop rather than being dropped.
TEST_F(GameManagerTest, ANewDayWhileLockedSavesOnceLockedDrops) {
  GameManager& game = StartScene();
  Frames(game, 4, 1.0f);
  world.save->WaitForWriter();
  const int start = SavePasses();
  game.SetLocked(true);
  game.TimerManagerValue().NewDayGlobal();
  Frames(game, 1, 0.1f);
  EXPECT_EQ(SavePasses(), start);
  game.SetLocked(false);
  Frames(game, 1, 0.1f);
  EXPECT_EQ(SavePasses(), start + 1);
  world.save->WaitForWriter();
  EXPECT_EQ(OnDisk().InstantAdTicket, Data().InstantAdTicket);
}

TEST_F(GameManagerTest, QuittingSavesAndWaitsForTheWriter) {
  GameManager& game = StartScene();
  world.save->WaitForWriter();
  game.SetPlayerGold(4321);
  game.ExitGame();
  ASSERT_TRUE(world.MainFile());
  EXPECT_EQ(ReadSaveData(*world.MainFile()).CurrentSlot().PlayerGoldLong, 4321);
  EXPECT_TRUE(world.scene->shell.quit);
}

TEST_F(GameManagerTest, NothingOfTheOldGameIsSavedOverACloudCopyThatReloads) {
  SaveData_New cloud;
  cloud.CurrentSlot().PlayerGoldLong = 5555;
  world.platform.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "cloud"}, WriteSaveData(cloud)};
  GiveTheOldGameMaterials();
  GameManager& game = StartScene();
  ASSERT_EQ(game.GetPlayerInventoryQuantity(40), 3);
  world.platform.Pump();  // signed in
  world.scenes.loaded.clear();
  game.LoadFromCloud(true);
  game.Save(true);
  Frames(game, 1, 0.1f);  // the download holds Locked: the pending save waits
  world.platform.Pump();
  world.platform.Pump();  // the cloud copy is in place and the game reloads
  ASSERT_EQ(world.scenes.loaded, std::vector<std::string>{"LoadingScene"});
  Frames(game, 70, 1.0f);  // the pending save and an autosave fall due before the scene goes
  game.OnApplicationPause(true);
  const SaveData_New disk = OnDisk();
  EXPECT_EQ(disk.CurrentSlot().PlayerGoldLong, 5555);
  EXPECT_TRUE(disk.CurrentSlot().PlayerInventory.empty());
}

TEST_F(GameManagerTest, ResetDataOnlyReloadsAndNothingOfTheOldGameIsSavedOverIt) {
  GiveTheOldGameMaterials();
  Data().CurrentSlot().PlayerGoldLong = 800;
  GameManager& game = StartScene();
  ASSERT_EQ(game.GetPlayerInventoryQuantity(40), 3);
  world.save->WaitForWriter();
  world.scenes.loaded.clear();
  game.Save(true);
  game.ResetData();
  Frames(game, 70, 1.0f);  // the pending save and an autosave fall due before the scene goes
  game.OnApplicationPause(true);
  EXPECT_EQ(world.scenes.loaded, std::vector<std::string>{"LoadingScene"});
  const SaveData_New disk = OnDisk();
  EXPECT_EQ(disk.CurrentSlot().PlayerGoldLong, SaveData_New().CurrentSlot().PlayerGoldLong);
  EXPECT_TRUE(disk.CurrentSlot().PlayerInventory.empty());
  ASSERT_TRUE(world.File("SaveFileKept1.dqx"));
  EXPECT_EQ(ReadSaveData(*world.File("SaveFileKept1.dqx")).CurrentSlot().PlayerGoldLong, 800);
}

TEST_F(GameManagerTest, AFailedLoadWithoutABackupGoesToTheCloudAndReloadsWhenItAnswers) {
  SerializedAdventurer unknown;
  unknown.ID = 999;  // no authored hero has it
  Data().Adventurers().push_back(unknown);
  world.save->Save();
  world.save->WaitForWriter();
  const Bytes damaged = *world.MainFile();
  world.scenes.loaded.clear();

  Lines lines;
  GameManager& game = StartScene();
  EXPECT_FALSE(game.Initialized());
  EXPECT_TRUE(lines.Has("Backup Corruption - Loading from the cloud"));
  EXPECT_FALSE(lines.Has("Data Corruption - Backup Restored"));
  EXPECT_TRUE(world.holder->BackupFailed);
  EXPECT_TRUE(world.holder->GameWasReset);
  // The reload waits for the cloud's answer; meanwhile the frames neither retry nor save.
  Frames(game, 5, 1.0f);
  EXPECT_TRUE(world.scenes.loaded.empty());
  EXPECT_EQ(SavePasses(), 0);
  // The games service signs in, then the exchange opens and reads (an empty cloud copy).
  for (int answer = 0; answer < 5 && world.scenes.loaded.empty(); ++answer) world.platform.Pump();
  EXPECT_EQ(world.scenes.loaded, std::vector<std::string>{"LoadingScene"});

  // The next start fails again and resets; the damaged bytes stay on disk under another name.
  GameManager& again = StartScene();
  EXPECT_TRUE(lines.Has("Cloud Failed - Data has been reset"));
  EXPECT_FALSE(again.Initialized());
  world.save->WaitForWriter();
  EXPECT_EQ(*world.File("SaveFileKept1.dqx"), damaged);
  EXPECT_TRUE(OnDisk().Adventurers().empty());
  EXPECT_TRUE(StartScene().Initialized());
}

TEST_F(GameManagerTest, AFailedSilentSignInFallsBackToAnInteractiveOneThatUnlocksTheTimeOfLeaving) {
  world.platform.gamesService.silentSignInSucceeds = false;
  world.platform.gamesService.interactiveSignInSucceeds = false;
  GameManager& game = StartScene();
  EXPECT_TRUE(game.TimerManagerValue().lockDateTime);
  world.platform.Pump();  // the silent sign-in fails
  EXPECT_EQ(world.platform.gamesService.interactiveSignIns, 1);
  EXPECT_TRUE(game.TimerManagerValue().lockDateTime);
  world.platform.Pump();  // so does the interactive one
  EXPECT_FALSE(game.TimerManagerValue().lockDateTime);
  EXPECT_FALSE(world.platform.gamesService.IsSignedIn());
  game.SaveToCloud();
  Frames(game, 1, 0.1f);
  world.platform.Pump();
  world.platform.Pump();
  EXPECT_EQ(world.platform.gamesService.commits, 0);
}

TEST_F(GameManagerTest, LoggedErrorsOpenTheErrorPanelAndExceptionsStopUploads) {
  StartScene();
  world.scene->shell.errors.clear();
  Log::Plain("a plain line");
  EXPECT_TRUE(world.scene->shell.errors.empty());
  Log::Error("it broke", "here");
  EXPECT_EQ(world.scene->shell.errors, std::vector<std::string>{"it broke\n\nhere"});
  EXPECT_FALSE(world.save->IsReset());
  Log::Exception("it threw");
  EXPECT_TRUE(world.save->IsReset());
}

}  // namespace
}  // namespace zv
