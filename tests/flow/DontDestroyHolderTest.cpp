/*
 * Checks the holder that survives scene loads: it counts down, loads the records and then the main
 * scene, and does so again after a reload. World plays both the scenes and the record store, so
 * one list of calls shows the order between them. Time passes only through Update(), which lets
 * each test choose the frames. The first holder stays the instance, and a later one asks for its
 * own destruction in OnCreate().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "flow/DontDestroyHolder.h"

namespace zv {
namespace {

// The scenes and the record store, recording what the holders asked for.
struct World final : HolderScenes, AuthoredContent {
  std::string active = "LoadingScene";
  std::vector<std::string> calls;
  std::vector<const DontDestroyHolder*> kept;
  std::vector<const DontDestroyHolder*> destroyed;
  // Changed between two loads to show whether the second replaces the records or adds to them.
  int heroes = 3;

  std::string ActiveSceneName() const override { return active; }
  void KeepAcrossSceneLoads(DontDestroyHolder& holder) override { kept.push_back(&holder); }
  void Destroy(DontDestroyHolder& holder) override { destroyed.push_back(&holder); }
  void LoadScene(const std::string& name) override {
    calls.push_back("load " + name);
    // The scene changes at once, for the asynchronous load too, so no test has to wait for it.
    active = name;
  }
  void LoadSceneAsync(const std::string& name) override {
    calls.push_back("load async " + name);
    active = name;
  }
  AuthoredRecords LoadAll() override {
    calls.emplace_back("records");
    AuthoredRecords records;
    // The four lists get different sizes, so that a mix-up between them would show.
    records.adventurers.resize(static_cast<std::size_t>(heroes));
    records.enemies.resize(5);
    records.arenas.resize(2);
    records.items.resize(7);
    return records;
  }
};

struct Lines {
  std::vector<std::string> logged;
  // Declared after the vector it writes to, so it is registered later and removed earlier than the
  // vector lives. It captures this, so a Lines object must stay where it was built.
  ScopedLogListener listener{[this](const LogEntry& e) { logged.push_back(e.message); }};
};

TEST(DontDestroyHolder, LoadsTheRecordsAndTheMainSceneOnceTheCountdownEnds) {
  struct Case {
    const char* name;
    std::vector<float> frames;
    std::size_t loadsOnFrame;
  };
  // The countdown is 0.5 seconds and frames are numbered from 0. Steps of 0.25 reach it on frame
  // 1; steps of 0.2 stand at 0.4 on frame 1 and pass it on frame 2.
  const Case cases[] = {
      {"landing exactly on zero", {0.25f, 0.25f, 0.25f}, 1},
      {"crossing zero", {0.2f, 0.2f, 0.2f, 0.2f}, 2},
      {"one long first frame", {2.0f, 0.1f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Lines lines;
    DontDestroyHolder holder(world, world);
    holder.OnCreate();
    EXPECT_EQ(holder.LoadingSceneName, "LoadingScene");
    EXPECT_EQ(world.kept, std::vector<const DontDestroyHolder*>{&holder});
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      holder.Update(c.frames[i]);
      // The two calls are the records and the scene. The count must stay at 2 on the frames after
      // the load, which shows that it happens once.
      EXPECT_EQ(world.calls.size(), i < c.loadsOnFrame ? 0u : 2u) << "after frame " << i;
    }
    EXPECT_EQ(world.calls, (std::vector<std::string>{"records", "load async PortraitMode"}));
    EXPECT_EQ(lines.logged, (std::vector<std::string>{"Loading Resources", "All resources loaded"}));
    EXPECT_EQ(holder.Adventurers().size(), 3u);
    EXPECT_EQ(holder.Enemies().size(), 5u);
    EXPECT_EQ(holder.ArenaList().size(), 2u);
    EXPECT_EQ(holder.Items().size(), 7u);
  }
}

TEST(DontDestroyHolder, AReloadKeepsTheFirstHolderWithItsFlags) {
  World world;
  auto first = std::make_unique<DontDestroyHolder>(world, world);
  first->OnCreate();
  // Uses up the first countdown, so that the reload starts from a finished load.
  first->Update(0.5f);
  world.calls.clear();
  // The save service sets the flags and reloads through its recovery interface.
  SaveRecovery& recovery = *first;
  recovery.SetGameWasReset();
  first->BackupFailed = true;

  recovery.ReloadGame();
  EXPECT_EQ(world.calls, std::vector<std::string>{"load LoadingScene"});
  // The reloaded loading scene brings a holder of its own, which destroys itself at creation.
  DontDestroyHolder second(world, world);
  second.OnCreate();
  EXPECT_TRUE(second.Destroying());
  EXPECT_EQ(world.destroyed, std::vector<const DontDestroyHolder*>{&second});
  EXPECT_EQ(DontDestroyHolder::Instance(), first.get());
  second.Update(5.0f);  // does nothing meanwhile
  EXPECT_EQ(world.calls.size(), 1u);

  // The first one loads again after 3 seconds, records replaced rather than added to.
  world.heroes = 1;
  // 2.9 stops just short of the 3 seconds, and the 0.2 that follows passes them.
  first->Update(2.9f);
  EXPECT_EQ(world.calls.size(), 1u);
  first->Update(0.2f);
  EXPECT_EQ(world.calls, (std::vector<std::string>{"load LoadingScene", "records", "load async PortraitMode"}));
  // Adding to the first load's 3 would have given 4.
  EXPECT_EQ(first->Adventurers().size(), 1u);
  EXPECT_TRUE(first->GameWasReset);
  EXPECT_TRUE(first->BackupFailed);
  EXPECT_FALSE(first->LoadedFromCloud);
  EXPECT_EQ(first->CurrentSaveSlot, -1);  // no slot was chosen
  EXPECT_EQ(first->LoadingSceneName, "LoadingScene");
  first->Update(10.0f);  // idle until the next reload
  EXPECT_EQ(world.calls.size(), 3u);
}

TEST(DontDestroyHolder, TheFirstHolderBuiltIsTheInstanceWithoutADuplicateError) {
  World world;
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& e) {
    if (e.level == LogLevel::Error) errors.push_back(e.message);
  });
  // Holds only if the holders of earlier tests gave up the instance when they were destroyed.
  EXPECT_EQ(DontDestroyHolder::Instance(), nullptr);
  {
    // Both are built before either is created, so the second already exists when the first one's
    // OnCreate() runs.
    DontDestroyHolder first(world, world);
    DontDestroyHolder second(world, world);
    first.OnCreate();
    second.OnCreate();
    EXPECT_EQ(DontDestroyHolder::Instance(), &first);
    EXPECT_FALSE(first.Destroying());
    EXPECT_TRUE(second.Destroying());
  }
  EXPECT_EQ(DontDestroyHolder::Instance(), nullptr);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zv
