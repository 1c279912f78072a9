// The games service as the game manager uses it: sign-in from the options' toggle, the cloud requests
// of the options, the achievement list and the links, over the fakes (GameWorld.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

using test::GameWorld;

// The listener captures `this`, so an Errors object has to stay where it was built. `lines` is
// declared first and so outlives the listener, which may still append to it until it is gone.
struct Errors {
  std::vector<std::string> lines;
  ScopedLogListener listener{[this](const LogEntry& e) {
    if (e.level != LogLevel::Plain) lines.push_back(e.message);
  }};
};

class GamesServiceTest : public ::testing::Test {
 protected:
  // A started game whose start-up sign-in has been answered.
  GameManager& Started() {
    // StartScene starts the app only if no holder exists, so a test can call StartApp first,
    // change the saved data and still start through here.
    GameManager& game = world.StartScene();
    world.platform.Pump();
    return game;
  }

  GameWorld world;
};

TEST_F(GamesServiceTest, TheToggleStoresTheChoiceAndSignsInOrOut) {
  GameManager& game = Started();
  ASSERT_TRUE(world.platform.gamesService.IsSignedIn());

  game.OnGamesServiceToggled(false);
  EXPECT_FALSE(world.save->Data().EnableGPG);
  EXPECT_FALSE(world.platform.gamesService.IsSignedIn());

  // On again: the silent sign-in fails, so the interactive one follows, as at start-up.
  world.platform.gamesService.silentSignInSucceeds = false;
  game.OnGamesServiceToggled(true);
  EXPECT_TRUE(world.save->Data().EnableGPG);
  // One silent attempt came from the start-up and one from this toggle; the toggle asks at once,
  // before any pump.
  EXPECT_EQ(world.platform.gamesService.silentSignIns, 2);
  // The failed silent answer arrives in this pump and sets off the interactive sign-in, whose own
  // answer needs the second pump.
  world.platform.Pump();
  EXPECT_EQ(world.platform.gamesService.interactiveSignIns, 1);
  world.platform.Pump();
  EXPECT_TRUE(world.platform.gamesService.IsSignedIn());
}

TEST_F(GamesServiceTest, TheToggleOnlyStoresTheChoiceInTheEditor) {
  // This has to precede Started(), because the start-up signs in too; the zero below covers the
  // start and both toggles.
  world.platform.device.editor = true;
  GameManager& game = Started();
  game.OnGamesServiceToggled(false);
  game.OnGamesServiceToggled(true);
  EXPECT_TRUE(world.save->Data().EnableGPG);
  EXPECT_EQ(world.platform.gamesService.silentSignIns, 0);
}

TEST_F(GamesServiceTest, WithTheServiceOffTheStartSignsNobodyInAndTheToggleShowsIt) {
  // The app is started by hand so that the saved choice can be changed before InitGame acts on it.
  // Started() then keeps this holder and save service.
  world.StartApp();
  world.save->Data().EnableGPG = false;
  GameManager& game = Started();
  EXPECT_EQ(world.platform.gamesService.silentSignIns + world.platform.gamesService.interactiveSignIns, 0);
  // The toggle value is optional: an empty one would mean that start-up never set it, which
  // differs from false.
  EXPECT_EQ(world.scene->shell.gamesServiceToggle, std::optional<bool>(false));
  // No sign-in answer will come to free the time of leaving that the load locked: the first autosave does.
  game.Update(GameManager::kFirstAutoSave);
  EXPECT_FALSE(game.TimerManagerValue().lockDateTime);
}

TEST_F(GamesServiceTest, TheCloudButtonsUploadAndLoadTheSaveFile) {
  GameManager& game = Started();
  world.save->Data().CurrentSlot().PlayerGoldLong = 4242;
  // The start-up's own save may still be on its way to disk, and a busy game saves nothing.
  world.save->WaitForWriter();
  // The new gold has to be in the file, not just in memory, before the upload is asked for:
  // without a save file nothing is committed, as the next test shows.
  game.ForceSave();
  world.save->WaitForWriter();

  game.SaveToCloud();
  game.Update(0.1f);  // the upload starts on the next frame
  for (int i = 0; i < 3; ++i) world.platform.Pump();
  ASSERT_EQ(world.platform.gamesService.commits, 1);
  const auto& copy = world.platform.gamesService.cloud.at("SaveFile");
  EXPECT_EQ(ReadSaveData(copy.bytes).CurrentSlot().PlayerGoldLong, 4242);
  EXPECT_EQ(copy.game.totalPlayedSeconds, 60);

  // With 1 in memory, the 4242 expected below cannot be a leftover of the live data. Clearing the
  // list of loads leaves just the scene load that the cloud copy causes.
  world.save->Data().CurrentSlot().PlayerGoldLong = 1;
  world.scenes.loaded.clear();
  game.LoadFromCloud();
  for (int i = 0; i < 2; ++i) world.platform.Pump();
  EXPECT_EQ(world.save->Data().CurrentSlot().PlayerGoldLong, 4242);
  EXPECT_TRUE(world.holder->LoadedFromCloud);
  EXPECT_EQ(world.scenes.loaded, std::vector<std::string>{"LoadingScene"});
}

TEST_F(GamesServiceTest, NoUploadIsRequestedSignedOutAfterAnExceptionOrWithoutASaveFile) {
  struct Case {
    const char* name;
    void (*arrange)(GameWorld&, GameManager&);
  };
  const Case cases[] = {
      {"signed out", [](GameWorld& w, GameManager&) { w.platform.gamesService.SignOut(); }},
      {"after an exception", [](GameWorld&, GameManager&) { Log::Exception("it threw"); }},
      {"no save file", [](GameWorld& w, GameManager&) { w.platform.files.files.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, since signing out, a logged exception or deleted files would
    // otherwise carry over into the next case.
    GameWorld fresh;
    GameManager& game = fresh.StartScene();
    fresh.platform.Pump();
    // The start-up's save has to land before the case is arranged: a write still under way could
    // put the file back after the third case cleared it.
    fresh.save->WaitForWriter();
    c.arrange(fresh, game);
    game.SaveToCloud();
    game.Update(0.1f);
    // As many pumps as the successful upload gets above, so that zero commits does not just mean
    // an upload still under way.
    for (int i = 0; i < 3; ++i) fresh.platform.Pump();
    EXPECT_EQ(fresh.platform.gamesService.commits, 0);
  }
}

TEST_F(GamesServiceTest, TheAchievementListOpensSignedInAndItsFailureIsAnError) {
  GameManager& game = Started();
  Errors errors;
  game.ShowAchievements();
  world.platform.Pump();
  EXPECT_EQ(world.platform.gamesService.achievementListsShown, 1);
  EXPECT_TRUE(errors.lines.empty());

  world.platform.gamesService.failWith = IGamesService::Status::TimedOut;
  game.ShowAchievements();
  world.platform.Pump();
  EXPECT_EQ(errors.lines, std::vector<std::string>{"Failed to show achievements - TimedOut"});

  // Signed out, nothing happens at all.
  errors.lines.clear();
  world.platform.gamesService.SignOut();
  game.ShowAchievements();
  // A pump with nothing to deliver shows that no request was made, which the empty error list
  // alone would not prove.
  EXPECT_EQ(world.platform.Pump(), 0);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(GamesServiceTest, LinksOpenThroughTheDeviceAndOnlyWhenTheyHaveAnAddress) {
  SettingsSet set;
  set.links.StorePageLink = "https://store.example/app/{0}";
  ScopedSettings settings(set);
  GameManager& game = Started();
  game.OpenURL("https://guild.example/news");
  game.OpenURL("");
  // The {0} in the authored link is filled in when the page is opened, as the second expected
  // address shows.
  game.OpenStorePage();
  EXPECT_EQ(world.platform.links.opened,
            (std::vector<std::string>{"https://guild.example/news", "https://store.example/app/zivarevovazo"}));

  ScopedSettings none;
  game.OpenStorePage();
  EXPECT_EQ(world.platform.links.opened.size(), 2u);
}

TEST_F(GamesServiceTest, AfterDoNotShowAgainTheTenthLevelOpensNoRateUsWindow) {
  GameManager& game = Started();
  world.save->Data().CurrentSlot().GuildLevel = 9;
  game.LevelUp();
  // The window must open once here; otherwise the unchanged count after level 20 would prove
  // nothing.
  ASSERT_EQ(world.scene->wallet.rateUsOpened, 1);
  game.DoNotShowAgain();
  world.save->Data().CurrentSlot().GuildLevel = 19;
  game.LevelUp();
  EXPECT_EQ(game.GuildLevel(), 20);
  EXPECT_EQ(world.scene->wallet.rateUsOpened, 1);
}

}  // namespace
}  // namespace zv
