/*
 * Checks the numbers that the settings records work out: gold by guild level, rest times, scaling,
 * gem and purify amounts, and limits by game mode. Simple cases use a record made on the spot; the
 * others go through Instance(), which hands out the installed set or, with none installed, fresh
 * defaults. Values that depend on the player are read from the game context at the call, so
 * changing game between calls changes the answer.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/GameContext.h"
#include "core/settings/Settings.h"

namespace zv {
namespace {

TEST(GlobalSettings, PlantGoldFollowsTheCurveAndRoundsDownForDisplay) {
  GlobalSettings s;
  const std::pair<int, int> cases[] = {{0, 100},    {1, 100},    {2, 200},    {5, 1200},   {10, 5000},
                                       {20, 18500}, {30, 39000}, {40, 66000}, {50, 100000}};
  for (auto [level, gold] : cases) EXPECT_EQ(s.PlantGoldAt(level), gold) << "level " << level;
}

TEST(GlobalSettings, PlantGoldKeepsTheFractionOfTheRatio) {
  GlobalSettings s;
  s.MinPlantGold = 150;
  s.MaxPlantGold = 5000;
  // 5000 / 150 is 33.33, and one less is 32.33. Integer division would give 33 and so 32, which
  // bends the curve away from 5000 at level 50.
  EXPECT_EQ(s.PlantGoldAt(50), 5000);  // ln(32.33), not ln(32)
  EXPECT_EQ(s.PlantGoldAt(1), 150);
}

TEST(GlobalSettings, PlantGoldReadsTheGuildLevelAndCapsHugeLevels) {
  FixedGameContext game;
  game.guildLevel = 10;
  ScopedGameContext scoped(game);
  ScopedSettings settings;
  EXPECT_EQ(GlobalSettings::Instance().PlantGold(), 5000);
  // The curve is stopped at 1,000,000,000, which still fits an int.
  game.guildLevel = 100000;
  EXPECT_EQ(GlobalSettings::Instance().PlantGold(), 1000000000);
}

TEST(GlobalSettings, RestTimerTakesTheLastEntryPastTheTable) {
  GlobalSettings s;
  // Fills the entries with 100 to 149, so a result shows its index: 149 is index 49, the last one,
  // which also answers for 80.
  std::iota(s.RestTimers.begin(), s.RestTimers.end(), 100);
  EXPECT_EQ(s.GetRestTimer(0), 100);
  EXPECT_EQ(s.GetRestTimer(49), 149);
  EXPECT_EQ(s.GetRestTimer(80), 149);
  EXPECT_EQ(s.GetRestTimer(-1), 100);
  s.RestTimers.clear();
  EXPECT_EQ(s.GetRestTimer(3), 0);
}

TEST(GlobalSettings, ScalingValuePerAttribute) {
  GlobalSettings s;
  // Three different numbers show that these attributes don't read one another's field.
  s.AccuracyScalingValue = 6;
  s.DefenseScalingValue = 7;
  s.EvasionScalingValue = 8;
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::Power), 5);
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::Accuracy), 6);
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::Defense), 7);
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::Evasion), 8);
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::Health), 40);
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::Focus), 1);
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::Luck), 0);
  EXPECT_EQ(s.GetScalingValuePerAttribute(AttributeType::NONE), 0);
}

TEST(IAPSettings, GemAdvertLadder) {
  SettingsSet set;
  set.iap.AdsGemsBonuses = {10, 20, 50};
  ScopedSettings settings(set);
  FixedGameContext game;
  ScopedGameContext scoped(game);
  // The ladder runs against the charges, as index 3 - charges: 3 left takes the first bonus, 1
  // left the last. Counts outside 1 to 3 earn nothing.
  const std::pair<int, int> cases[] = {{3, 10}, {2, 20}, {1, 50}, {0, 0}, {5, 0}, {-1, 0}};
  for (auto [charges, gems] : cases) {
    game.gemCharges = charges;
    EXPECT_EQ(IAPSettings::Instance().GetAdsGemValue(), gems) << charges << " charges left";
  }
}

TEST(IAPSettings, TheFullRestPriceIsTheGoldAdvertsWorth) {
  SettingsSet set;
  ScopedSettings settings(set);
  FixedGameContext game;
  game.guildLevel = 10;  // gold advert 5,000
  ScopedGameContext scoped(game);
  // Five times the gold advert's 5,000.
  EXPECT_EQ(IAPSettings::Instance().GoldMaxRestCost(), 25000);
}

TEST(IAPSettings, PurifyCostAndQuestCap) {
  IAPSettings s;
  // Zone -2 costs what zone 0 does and zone 9 what zone 7 does, so the price is held at both ends.
  const std::pair<int, int> cases[] = {{-2, 5}, {0, 5}, {3, 14}, {7, 25}, {9, 25}};
  for (auto [zone, cost] : cases) EXPECT_EQ(s.GetPurifyCost(zone), cost) << "zone " << zone;
  EXPECT_EQ(s.GetMaxDailyQuests(), 15);
}

TEST(GameModeSettings, RoundLimitAndEnemyBonusFollowTheSlotsMode) {
  FixedGameContext game;
  ScopedGameContext scoped(game);
  const GameModeSettings& s = GameModeSettings::Instance();
  struct Case {
    GameMode mode;
    int rounds, bonus;
  };
  const Case cases[] = {{GameMode::Classic, 500, 0},
                        {GameMode::Hard, 200, 15},
                        {GameMode::Nightmare, 100, 25},
                        {GameMode::Endless, 500, 0}};
  for (const Case& c : cases) {
    game.gameMode = c.mode;
    EXPECT_EQ(s.RoundLimit(), c.rounds);
    EXPECT_EQ(s.EnemyStatBonuses(), c.bonus);
  }
}

TEST(Settings, InstalledRecordsReplaceTheFreshOnesAndScopesRestore) {
  EXPECT_EQ(GlobalSettings::Instance().HealthPerLevel, 50);
  {
    SettingsSet set;
    set.global.HealthPerLevel = 7;
    ScopedSettings outer(set);
    const GlobalSettings& held = GlobalSettings::Instance();
    {
      // Changing set here doesn't touch the outer scope, which holds its own copy: it still gives
      // 7 once the inner scope ends, and the reference taken earlier stays valid.
      set.global.HealthPerLevel = 9;
      ScopedSettings inner(set);
      EXPECT_EQ(GlobalSettings::Instance().HealthPerLevel, 9);
    }
    EXPECT_EQ(GlobalSettings::Instance().HealthPerLevel, 7);
    EXPECT_EQ(held.HealthPerLevel, 7);
  }
  EXPECT_EQ(GlobalSettings::Instance().HealthPerLevel, 50);
}

}  // namespace
}  // namespace zv
