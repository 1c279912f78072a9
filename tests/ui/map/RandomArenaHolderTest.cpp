// The daily reflection slots in the real main scene, over the game's own variants: four of the aspect
// kind, three of the void kind and two of the Veviz kind.
#include "ui/map/UIRandomArenaIconHolder.h"

#include <gtest/gtest.h>

#include "../road/Player.h"
#include "../scene/GameSceneFixture.h"
#include "../scene/GameWindow.h"
#include "QmlWindow.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/map/MapScreens.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

class Reflections : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    map = &dynamic_cast<MapScreens&>(*Ui().mapScreens);
    ASSERT_EQ(map->RandomArenas().size(), 3u);
    Data().UnlockedAreas() = 10;
    Data().CurrentReplayOptions = ReplayOptions::AlwaysHide;
    // The map shows, with no popup over it (the introduction of a new game).
    for (int i = 0; i < 3 && !Ui().ChangeTab(Tabs::Map); ++i) {
    }
    ASSERT_EQ(Ui().CurrentTab(), Tabs::Map);
  }

  UIRandomArenaIconHolder& Holder(DailyArenaType type) { return *map->RandomArenas()[static_cast<std::size_t>(type)]; }
  UIRandomArenaIconHolder& Aspect() { return Holder(DailyArenaType::AspectReflection); }
  // Through the kind's marker and its dialog, as the player buys it.
  void Buy(DailyArenaType type) {
    Data().Gems = 1500;
    Holder(type).unlockIcon()->click();
    Holder(type).unlockPanel()->buyButton()->click();
    ASSERT_TRUE(Holder(type).ReflectionsPurchased());
  }
  void SetDate(int year, int month, int day) { platform.clock.utc = DateTime::FromCivil(year, month, day, 12); }
  // The indices of the variants shown.
  static std::vector<int> Shown(const UIRandomArenaIconHolder& holder) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < holder.Variants().size(); ++i)
      if (holder.Variants()[i]->active()) shown.push_back(static_cast<int>(i));
    return shown;
  }

  // A hero fights at the button, computed and timed as the team setup does it.
  std::shared_ptr<Adventurer> StartFight(UIArenaIcon& button) {
    std::shared_ptr<Adventurer> hero =
        Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
    hero->CurrentCombatPosition = CombatPosition::TopFront;
    button.Lock();
    hero->SetIsInCombat(true);
    hero->SetCurrentArenaIcon(&button);
    std::vector<Entity*> enemies;
    for (const auto& enemy : button.GetArena()->Enemies()) enemies.push_back(enemy.get());
    Fight fight({hero.get()}, enemies, &button, 0, false);
    button.OnFightEnded(Game().ZoneManagerValue().StartFight(fight, false));
    return hero;
  }

  MapScreens* map = nullptr;
};

TEST_F(Reflections, TheSlotsHoldTheirKindsVariantsOnTheLastAreasPage) {
  EXPECT_EQ(Aspect().Variants().size(), 4u);
  EXPECT_EQ(Holder(DailyArenaType::VoidReflection).Variants().size(), 3u);
  EXPECT_EQ(Holder(DailyArenaType::VevizReflection).Variants().size(), 3u);
  EXPECT_EQ(Ui().RandomArenas.size(), 3u);
  EXPECT_EQ(Aspect().Parent(), &map->Area(8));
  EXPECT_EQ(map->Area(8).reflections().size(), 3);
  // Every variant's button is one the game manager saves and restores, tagged with its kind and hidden.
  for (UIRandomArenaIconHolder* holder : map->RandomArenas()) {
    for (UIArenaIcon* variant : holder->Variants()) {
      EXPECT_EQ(Game().GetArenaIcon(variant->ArenaID()), variant);
      EXPECT_EQ(variant->GetArena()->DailyArenaType(), holder->ArenaType());
      EXPECT_FALSE(variant->active());
    }
  }
}

TEST_F(Reflections, TodaysVariantIsTheDayOfTheYearModuloTheVariants) {
  Data().ReflectionsPurchased = true;
  struct Case {
    int year, month, day, index;
  };
  for (const Case c : {Case{2027, 1, 1, 1}, Case{2027, 1, 4, 0}, Case{2028, 12, 31, 2}, Case{2027, 3, 14, 1}}) {
    SetDate(c.year, c.month, c.day);
    Ui().RefreshRandomArenas();
    EXPECT_EQ(Shown(Aspect()), std::vector<int>{c.index}) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(Data().CurrentDailyArena(), c.index);
    EXPECT_TRUE(Data().DailyArenaActive());
  }
  // The other kinds were not bought: their switches do nothing.
  EXPECT_TRUE(Shown(Holder(DailyArenaType::VoidReflection)).empty());
  EXPECT_FALSE(Data().DailyVoidArenaActive());
}

TEST_F(Reflections, NothingSwitchesBeforeTenAreasAreOpen) {
  Data().ReflectionsPurchased = true;
  Data().UnlockedAreas() = 9;
  Data().CurrentReflectionScalingCount() = 3;
  Ui().RefreshRandomArenas();
  EXPECT_TRUE(Shown(Aspect()).empty());
  EXPECT_FALSE(Data().DailyArenaActive());
  EXPECT_EQ(Data().CurrentReflectionScalingCount(), 3);
}

TEST_F(Reflections, TheCountFollowsYesterdaysResultWithinItsRange) {
  // The game's tuning: 1.5 per count between -10 and 25, so counts from round(-6.67) to round(16.67).
  ASSERT_EQ(UIRandomArenaIconHolder::MinScalingCount(), -7);
  ASSERT_EQ(UIRandomArenaIconHolder::MaxScalingCount(), 17);
  Data().ReflectionsPurchased = true;
  struct Case {
    GameMode mode;
    int count;
    bool unbeaten;
    int expected;
  };
  for (const Case c : {Case{GameMode::Classic, 0, true, -1}, Case{GameMode::Classic, 0, false, 1},
                       Case{GameMode::Classic, -7, true, -7}, Case{GameMode::Classic, 17, false, 17},
                       Case{GameMode::Classic, 40, true, 17}, Case{GameMode::Endless, 17, false, 18},
                       Case{GameMode::Endless, 1'000'000, false, 1'000'000}}) {
    Data().CurrentGameMode() = c.mode;
    Data().CurrentReflectionScalingCount() = c.count;
    Data().DailyArenaActive() = c.unbeaten;
    Ui().RefreshRandomArenas();
    EXPECT_EQ(Data().CurrentReflectionScalingCount(), c.expected) << c.count << (c.unbeaten ? " unbeaten" : " beaten");
  }
}

TEST_F(Reflections, TheCountsRangeRoundsHalvesToEven) {
  SettingsSet tuning = Settings::Current();
  tuning.global.ReflectionScalingPerCount = 2;
  tuning.global.ReflectionMinScaling = -5;  // -2.5
  tuning.global.ReflectionMaxScaling = 25;  // 12.5
  ScopedSettings scoped(tuning);
  EXPECT_EQ(UIRandomArenaIconHolder::MinScalingCount(), -2);
  EXPECT_EQ(UIRandomArenaIconHolder::MaxScalingCount(), 12);
}

TEST_F(Reflections, ABeatenVariantHidesUntilTheNextSwitchWhichRaisesTheCount) {
  Data().ReflectionsPurchased = true;
  SetDate(2027, 1, 1);
  Ui().RefreshRandomArenas();
  const int count = Data().CurrentReflectionScalingCount();
  UIArenaIcon& today = *Aspect().Variant(1);
  // Another arena's win changes nothing.
  Game().ZoneManagerValue().OnCombatFinished(Aspect().Variant(0)->ArenaID(), 0);
  EXPECT_TRUE(today.active());
  Game().ZoneManagerValue().OnCombatFinished(today.ArenaID(), 0);
  EXPECT_FALSE(today.active());
  EXPECT_FALSE(Data().DailyArenaActive());

  SetDate(2027, 1, 2);
  Ui().RefreshRandomArenas();
  EXPECT_EQ(Shown(Aspect()), std::vector<int>{2});
  EXPECT_EQ(Data().CurrentReflectionScalingCount(), count + 1);
}

TEST_F(Reflections, ADelayOfFiveWithThreeKindsBoughtIsUsedUpInTwoDays) {
  Data().ReflectionsPurchased = Data().VoidReflectionsPurchased = Data().VevizReflectionsPurchased = true;
  Data().DailyArenaActive() = true;  // a variant left from before the clock went back
  Data().CurrentDailyArena() = 3;
  Aspect().Variant(3)->SetActive(true);
  Data().ReflectionSpawnDelay = 5;

  Ui().RefreshRandomArenas();
  EXPECT_EQ(Data().ReflectionSpawnDelay, 2);
  for (UIRandomArenaIconHolder* holder : map->RandomArenas()) EXPECT_TRUE(Shown(*holder).empty());
  // The flags are left as they were, so a start-up shows the stored variant again.
  EXPECT_TRUE(Data().DailyArenaActive());
  EXPECT_EQ(Data().CurrentDailyArena(), 3);

  SetDate(2027, 1, 1);
  Ui().RefreshRandomArenas();
  EXPECT_EQ(Data().ReflectionSpawnDelay, 0);
  EXPECT_TRUE(Shown(Aspect()).empty());
  EXPECT_TRUE(Shown(Holder(DailyArenaType::VoidReflection)).empty());
  EXPECT_EQ(Shown(Holder(DailyArenaType::VevizReflection)), std::vector<int>{1});  // day 1 of two variants
  EXPECT_TRUE(Data().DailyVevizArenaActive());

  Ui().InitializeRandomArenas();
  EXPECT_EQ(Shown(Aspect()), std::vector<int>{3});
}

TEST_F(Reflections, StartUpShowsTheStoredVariantOnlyWhileItsFlagIsSet) {
  Data().CurrentVoidDailyArena() = 2;
  Data().DailyVoidArenaActive() = true;
  Data().CurrentDailyArena() = 1;
  Data().DailyArenaActive() = false;
  Aspect().Variant(1)->SetActive(true);
  Ui().InitializeRandomArenas();
  EXPECT_EQ(Shown(Holder(DailyArenaType::VoidReflection)), std::vector<int>{2});
  EXPECT_TRUE(Shown(Aspect()).empty());
}

TEST_F(Reflections, ASwitchDuringTodaysFightWaitsUntilTheFightIsCollected) {
  Data().ReflectionsPurchased = true;
  SetDate(2027, 1, 1);
  Ui().RefreshRandomArenas();
  UIArenaIcon& today = *Aspect().Variant(1);
  const int count = Data().CurrentReflectionScalingCount();

  std::shared_ptr<Adventurer> hero = StartFight(today);
  const bool won = today.CurrentResults()->winningSide == LeftRight::Left;

  SetDate(2027, 1, 2);
  Ui().RefreshRandomArenas();
  EXPECT_TRUE(today.DeactivateAfterFight);
  EXPECT_EQ(Shown(Aspect()), std::vector<int>{1});
  EXPECT_EQ(Data().CurrentReflectionScalingCount(), count);

  // Collected: the post-fight panel hides the button and runs the switch it held back.
  today.ReduceTimer(1'000'000);
  Game().SaveService().WaitForWriter();
  today.button()->click();
  ASSERT_TRUE(Ui().PostFightPanel->Panel().activeInHierarchy());
  EXPECT_FALSE(today.DeactivateAfterFight);
  EXPECT_EQ(Shown(Aspect()), std::vector<int>{2});
  EXPECT_EQ(Data().CurrentDailyArena(), 2);
  EXPECT_EQ(Data().CurrentReflectionScalingCount(), count + (won ? 1 : -1));
  EXPECT_FALSE(hero->IsInCombat());
}

// A delay after the clock went back hides the variants, but not one that still holds a running fight:
// its result would wait where the map's badge leads and no button could be tapped. That switch waits
// for the fight to be collected, as any other does, and then spends its day of the delay.
TEST_F(Reflections, ADelayedSwitchDuringTodaysFightWaitsUntilTheFightIsCollected) {
  Data().ReflectionsPurchased = true;
  SetDate(2027, 1, 1);
  Ui().RefreshRandomArenas();
  UIArenaIcon& today = *Aspect().Variant(1);
  std::shared_ptr<Adventurer> hero = StartFight(today);

  Data().ReflectionSpawnDelay = 3;
  SetDate(2027, 1, 2);
  Ui().RefreshRandomArenas();
  EXPECT_EQ(Shown(Aspect()), std::vector<int>{1});
  EXPECT_TRUE(today.DeactivateAfterFight);
  EXPECT_EQ(Data().ReflectionSpawnDelay, 3);

  today.ReduceTimer(1'000'000);
  Game().SaveService().WaitForWriter();
  today.button()->click();
  ASSERT_TRUE(Ui().PostFightPanel->Panel().activeInHierarchy());
  EXPECT_TRUE(Shown(Aspect()).empty());
  EXPECT_EQ(Data().ReflectionSpawnDelay, 2);
  EXPECT_FALSE(hero->IsInCombat());
}

TEST_F(Reflections, BuyingAKindSpendsItsGemsAndShowsTodaysVariantAtCountZero) {
  UIRandomArenaIconHolder& aspect = Aspect();
  UIRandomArenaIconHolder& voids = Holder(DailyArenaType::VoidReflection);
  UIReflectionBuyPanel& dialog = *aspect.unlockPanel();
  Data().Gems = 1499;
  Data().ReflectionSpawnDelay = 4;
  Data().CurrentReflectionScalingCount() = 9;
  // The fake clock's own day (14 March, day 73 of the year), so that no new day comes with the frames.
  ASSERT_EQ(platform.clock.utc.DayOfYear(), 73);

  // The map shows the last area: the aspect marker only, the void kind waits for the aspect kind.
  Game().ZoneManagerValue().SelectArea(8, false);
  ASSERT_TRUE(map->Area(8).active());
  EXPECT_TRUE(aspect.unlockIcon()->shown());
  EXPECT_FALSE(voids.unlockIcon()->shown());

  aspect.unlockIcon()->click();
  ASSERT_TRUE(dialog.activeInHierarchy());
  EXPECT_NE(dialog.gemCostText()->text().indexOf(QStringLiteral("1500")), -1);
  // Short of gems: the get-gems button stands in, and the buy button (pressed anyway) does nothing.
  EXPECT_TRUE(dialog.getGemsButton()->active());
  EXPECT_FALSE(dialog.buyButton()->shown());
  aspect.OnReflectionsUnlocked();
  EXPECT_EQ(Data().Gems, 1499);
  EXPECT_FALSE(aspect.ReflectionsPurchased());

  // Gems that arrive while it is open bring the buy button back.
  Game().AddGems(501, std::nullopt, 0);
  EXPECT_TRUE(dialog.buyButton()->shown());
  EXPECT_FALSE(dialog.getGemsButton()->active());
  dialog.buyButton()->click();
  EXPECT_EQ(Data().Gems, 500);
  EXPECT_TRUE(Data().ReflectionsPurchased);
  EXPECT_EQ(Data().ReflectionSpawnDelay, 0);
  EXPECT_EQ(Shown(aspect), std::vector<int>{1});
  EXPECT_TRUE(Data().DailyArenaActive());
  EXPECT_EQ(Data().CurrentReflectionScalingCount(), 0);
  EXPECT_FALSE(aspect.unlockIcon()->shown());
  EXPECT_TRUE(voids.unlockIcon()->shown());
  bool reported = false;
  for (const auto& event : platform.analytics.events)
    reported = reported || (event.name == "Gem_Spent" && event.values.contains("AspectReflectionReflections") &&
                            event.values.at("AspectReflectionReflections") == "1500");
  EXPECT_TRUE(reported);
  // A second tap while the dialog fades out spends nothing more.
  dialog.buyButton()->click();
  EXPECT_EQ(Data().Gems, 500);
  Frames(30);
  EXPECT_FALSE(dialog.activeInHierarchy());

  // The next switch moves the count from 0.
  ASSERT_EQ(Data().CurrentReflectionScalingCount(), 0);
  Ui().RefreshRandomArenas();
  EXPECT_EQ(Data().CurrentReflectionScalingCount(), -1);
}

TEST_F(Reflections, TheVevizMarkerWaitsForTheVoidKind) {
  UIRandomArenaIconHolder& voids = Holder(DailyArenaType::VoidReflection);
  UIRandomArenaIconHolder& veviz = Holder(DailyArenaType::VevizReflection);
  Game().ZoneManagerValue().SelectArea(8, false);
  ASSERT_TRUE(map->Area(8).active());
  EXPECT_FALSE(veviz.unlockIcon()->shown());

  // The aspect kind bought: the void marker shows, the Veviz one still waits, through a new day too.
  Buy(DailyArenaType::AspectReflection);
  EXPECT_TRUE(voids.unlockIcon()->shown());
  EXPECT_FALSE(veviz.unlockIcon()->shown());
  Ui().RefreshRandomArenas();
  veviz.RefreshSlot();
  EXPECT_FALSE(veviz.unlockIcon()->shown());
  EXPECT_FALSE(veviz.CanBeBought());

  Buy(DailyArenaType::VoidReflection);
  EXPECT_FALSE(voids.unlockIcon()->shown());
  EXPECT_TRUE(veviz.unlockIcon()->shown());
}

TEST_F(Reflections, TheBuyingDialogsGetGemsButtonOpensTheGemAdverts) {
  Data().Gems = 10;
  Game().ZoneManagerValue().SelectArea(8, false);
  QmlWindow window(kGameWindow, {{"ui", &Ui()}}, "Reflections.qml", &InstallGameScreens);
  ASSERT_TRUE(window.Ready());
  Player player(
      *window.Window(), [this](int n) { Frames(n); }, [this] { return !Ui().blocking(); });
  player.Settle(10);

  UIReflectionBuyPanel& dialog = *Aspect().unlockPanel();
  ASSERT_TRUE(player.Tap(Aspect().unlockIcon(), 30));
  ASSERT_TRUE(dialog.activeInHierarchy());
  ASSERT_FALSE(Ui().GemAdPanel->activeInHierarchy());
  ASSERT_TRUE(player.Tap(dialog.getGemsButton()->button(), 30));
  EXPECT_TRUE(Ui().GemAdPanel->activeInHierarchy());
  EXPECT_EQ(Data().Gems, 10);
  EXPECT_FALSE(Aspect().ReflectionsPurchased());
}

}  // namespace
}  // namespace zv::test
