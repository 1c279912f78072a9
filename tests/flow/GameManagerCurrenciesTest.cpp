#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "core/Constants.h"
#include "core/Numbers.h"
#include "rules/fight/Fight.h"

namespace zv::tables_test {
namespace {

using Strings = std::vector<std::string>;

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
const std::string kRecruitTutorial = "tutorial " + std::to_string(ToInt(AutoTutorials::RecruitAdventurer));
const std::string kLevelUpTutorial = "tutorial " + std::to_string(ToInt(AutoTutorials::AutoLevelUp));

class Wallet : public TablesTest {
 protected:
  Wallet() { Start(); }
};

TEST_F(Wallet, AGoldGainBurstsCoinsCountsTowardGoldObtainedAndSuggestsRecruitingFrom150Before) {
  Data().PlayerGoldLong() = 90;
  Data().GoldObtained = 1000;
  int gained = 0;
  Connection listening = game->OnGoldGainedEvent.Subscribe([&] { ++gained; });

  game->AddGold(100, RewardOrigin{3, 4}, 0.5f, ItemRarity::Rare);
  EXPECT_EQ(wallet.calls, (Strings{"coins 25 at 3,4 after 5ds", "gold 90>190 after 5ds"}));
  EXPECT_EQ(Data().PlayerGoldLong(), 190);
  EXPECT_EQ(Data().GoldObtained, 1100);
  EXPECT_EQ(achievements.calls, Strings{"gold"});
  EXPECT_EQ(gained, 1);

  wallet.calls.clear();
  game->AddGold(1, std::nullopt, 0, ItemRarity::Common);  // 190 before it: the tutorial is offered
  EXPECT_EQ(wallet.calls, (Strings{kRecruitTutorial, "gold 190>191 after 0ds"}));
  EXPECT_EQ(Data().GoldObtained, 1101);

  game->AddGold(0, std::nullopt, 0, ItemRarity::Common);  // no gain, but the waiting jobs still hear of it
  EXPECT_EQ(gained, 3);
  EXPECT_EQ(achievements.calls, (Strings{"gold", "gold"}));
}

TEST_F(Wallet, TheCoinsOfABurstFollowTheRarityAndLightModeShowsNone) {
  const std::pair<ItemRarity, std::string> cases[] = {
      {ItemRarity::Misc, "authored"}, {ItemRarity::Common, "15"},      {ItemRarity::Rare, "25"},
      {ItemRarity::Epic, "35"},       {ItemRarity::Godly, "50"},       {ItemRarity::Void, "50"},
      {ItemRarity::Veviz, "50"},      {ItemRarity::Reflection, "100"}, {ItemRarity::VoidReflection, "100"},
  };
  for (const auto& [rarity, coins] : cases) {
    SCOPED_TRACE(coins);
    wallet.calls.clear();
    game->AddGold(10, RewardOrigin{}, 0, rarity);
    ASSERT_FALSE(wallet.calls.empty());
    EXPECT_EQ(wallet.calls.front(), "coins " + coins + " at 0,0 after 0ds");
  }
  Data().LightMode = true;
  wallet.calls.clear();
  const std::int32_t obtained = Data().GoldObtained;
  game->AddGold(10, RewardOrigin{}, 0, ItemRarity::Epic);
  EXPECT_EQ(wallet.calls.size(), 2u);  // the tutorial and the counter, no coins
  EXPECT_EQ(Data().GoldObtained, obtained + 10);
}

TEST_F(Wallet, SettingLessGoldOnlyMovesTheCounterAndStoresEvenANegativeValue) {
  Data().PlayerGoldLong() = 200;
  Data().GoldObtained = 7;
  game->SetGold(50, RewardOrigin{1, 1}, 0, ItemRarity::Godly);
  EXPECT_EQ(wallet.calls, Strings{"gold 200>50 after 0ds"});
  EXPECT_EQ(Data().PlayerGoldLong(), 50);
  EXPECT_EQ(Data().GoldObtained, 7);
  EXPECT_TRUE(achievements.calls.empty());

  game->SetPlayerGold(-30);
  EXPECT_EQ(game->PlayerGold(), -30);
}

TEST_F(Wallet, TotalsSaturateInsteadOfWrapping) {
  // Gold obtained is 32-bit in the save: a gain past its top stops there.
  Data().GoldObtained = kIntMax - 10;
  game->AddGold(100, std::nullopt, 0, ItemRarity::Common);
  EXPECT_EQ(Data().GoldObtained, kIntMax);

  // So does the 64-bit gold and the 32-bit gems.
  Data().PlayerGoldLong() = kLongMax - 5;
  game->AddGold(100, std::nullopt, 0, ItemRarity::Common);
  EXPECT_EQ(game->PlayerGold(), kLongMax);
  Data().Gems = kIntMax - 1;
  game->AddGems(kIntMax, std::nullopt, 0);
  EXPECT_EQ(game->PlayerGems(), kIntMax);

  // A gain worth more than 32 bits on top of the stored experience still levels up.
  UseExpCosts(std::vector<int>(50, 1000000000));
  Data().GuildLevel() = 10;
  Data().GuildExp() = kIntMax - 1;
  game->AddGuildExp(kIntMax);  // 4,294,967,293 in all
  EXPECT_EQ(Data().GuildLevel(), 14);
  EXPECT_EQ(Data().GuildExp(), 294967293);

  Data().WorkshopLevel() = 10;
  Data().WorkshopExp() = kIntMax - 1;
  game->AddWorkshopExp(kIntMax);  // 660,000,000 a level
  EXPECT_EQ(Data().WorkshopLevel(), 16);
  EXPECT_EQ(Data().WorkshopExp(), 334967293);
}

TEST_F(Wallet, GemsAddAnyAmountAndSpendingStopsAtNone) {
  Data().Gems = 20;
  game->AddGems(5, RewardOrigin{2, 2}, 1.0f);
  EXPECT_EQ(wallet.calls, (Strings{"gem particles at 2,2 after 10ds", "gems 20>25 after 10ds", "recruit buttons",
                                   "gem slot button"}));

  wallet.calls.clear();
  game->AddGems(0, RewardOrigin{2, 2}, 0);  // a refresh of what gems can buy
  EXPECT_EQ(wallet.calls, (Strings{"gems 25>25 after 0ds", "recruit buttons", "gem slot button"}));
  Data().LightMode = true;
  wallet.calls.clear();
  game->AddGems(-5, RewardOrigin{2, 2}, 0);
  EXPECT_EQ(wallet.calls, (Strings{"gems 25>20 after 0ds", "recruit buttons", "gem slot button"}));

  wallet.calls.clear();
  game->SpendGems(30, "Hero");
  EXPECT_EQ(game->PlayerGems(), 0);
  EXPECT_EQ(wallet.calls, Strings{"gems 20>0 after 0ds"});
  EXPECT_EQ(Events(), Strings{"Gem_Spent Hero=30"});

  game->SpendGems(0, "Hero");
  game->SpendGems(-4, "Hero");
  EXPECT_EQ(Events().size(), 1u);
  EXPECT_EQ(game->PlayerGems(), 0);
}

TEST_F(Wallet, LevelCostsComeFromTheTableThenGrowByOnePercentFromLevelFifty) {
  std::vector<int> costs = TableSettings().global.ExpCosts;
  costs.back() = 1000;
  UseExpCosts(costs);
  struct Case {
    int level;
    int guild;
    int workshop;
  };
  const Case cases[] = {
      {1, 200, 132},                   // entry 1, and 0.66 of it
      {49, 1000, 660},                 // the last entry
      {50, 1000, 660},                 // past the table: the last entry at level 50 (1.01^0)
      {60, 1105, 729},                 // 1000 × 1.01^10 = 1104.6; 660 × 1.01^10 = 729.05
      {3000, 2000000000, 2000000000},  // the cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Data().GuildLevel() = c.level;
    Data().WorkshopLevel() = c.level;
    EXPECT_EQ(game->GuildLevelUpExp(), c.guild);
    EXPECT_EQ(game->WorkshopLevelupExp(), c.workshop);
  }
  // The growth counts from level 50 even when the table is shorter.
  costs.resize(10);  // last entry 1000
  UseExpCosts(costs);
  Data().GuildLevel() = 40;
  EXPECT_EQ(game->GuildLevelUpExp(), 905);  // 1000 × 1.01^−10 = 905.29
}

class Levels : public TablesTest {
 protected:
  Levels() {
    Start();
    for (int i = 0; i < 2; ++i) {
      auto hero = HeroTemplate(i + 1, "Hero " + std::to_string(i + 1))->CloneAdventurer();
      game->RecruitedAdventurers().push_back(std::move(hero));
    }
    achievements.calls.clear();  // equipping the default runes reported the stats
  }
  Adventurer& Hero(int i) { return *game->RecruitedAdventurers()[static_cast<std::size_t>(i)]; }
  std::int64_t Health(int i) { return Hero(i).GetAttribute(AttributeType::Health)->Value(); }
};

TEST_F(Levels, TwoLevelsAtOnceReportEachLevelOnceAndGiveEveryHeroAPathPointPerLevel) {
  Data().WorkshopLevel() = 4;
  Data().GuildExp() = 50;
  const std::int64_t health = Health(0);
  game->AddGuildExp(500);  // 550: 200 leaves level 1, 300 leaves level 2, 50 left

  EXPECT_EQ(Data().GuildLevel(), 3);
  EXPECT_EQ(Data().GuildExp(), 50);
  EXPECT_EQ(Events(),
            (Strings{"level_complete level_index=1 workshop_level=4", "level_complete level_index=2 workshop_level=4",
                     "level_complete level_index=3 workshop_level=4"}));
  EXPECT_EQ(achievements.calls, Strings{"guild level"});
  EXPECT_EQ(wallet.calls, (Strings{kLevelUpTutorial, kLevelUpTutorial, "guild exp 50 +2"}));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Hero(i).PathPoints, 2);
  EXPECT_GT(Health(0), health);  // the health growth of the new guild level

  wallet.calls.clear();
  achievements.calls.clear();
  game->AddGuildExp(10);  // no level: the bar moves, nobody is told
  EXPECT_EQ(wallet.calls, Strings{"guild exp 60 +0"});
  EXPECT_TRUE(achievements.calls.empty());
}

// A guild level raises every hero's maximum health between fights: the heroes stand at the new whole.
TEST_F(Levels, AGuildLevelLeavesEveryHeroWhole) {
  const std::int64_t before = Hero(0).MaxHealth();
  game->LevelUp();
  EXPECT_GT(Hero(0).MaxHealth(), before);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Hero(i).CurrentHealth(), Hero(i).MaxHealth()) << i;
}

// The aspect bonus moves every hero's maximum health without touching a stat: counted afresh by the
// load, and raised when an aspect harvest is collected.
TEST_F(Levels, AnAspectHarvestLeavesHeroesBetweenFightsWholeAndAHeroInAFightAsItIs) {
  Fight fight({&Hero(1)}, {}, nullptr, 0, true);
  Hero(1).SetFight(&fight);
  const struct {
    const char* name;
    void (*change)(GameManager&);
  } steps[] = {
      {"load counts 20", [](GameManager& g) { g.SetAspectHarvestCount(20); }},
      {"harvest adds 5", [](GameManager& g) { g.AddAspectHarvestCount(5); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Hero(1).ForceSetCurrentHealthRatio(0.5f);
    const std::int64_t fighting = Hero(1).CurrentHealth();
    const std::int64_t before = Hero(0).MaxHealth();
    step.change(*game);
    EXPECT_GT(Hero(0).MaxHealth(), before);
    EXPECT_EQ(Hero(0).CurrentHealth(), Hero(0).MaxHealth());
    EXPECT_EQ(Hero(1).CurrentHealth(), fighting);
  }
  Hero(1).SetFight(nullptr);
}

TEST_F(Levels, TheRateUsPromptComesEveryTenthLevelWhileThePlayerAllowsIt) {
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    wallet.calls.clear();
    Data().ShowPleaseRateUs = allowed;
    Data().GuildLevel() = 9;
    game->LevelUp();
    EXPECT_EQ(wallet.Has("rate us"), allowed);
    game->LevelUp();  // 11
    EXPECT_EQ(std::count(wallet.calls.begin(), wallet.calls.end(), "rate us"), allowed ? 1 : 0);
  }
}

TEST_F(Levels, GuildExperienceStopsAtFiftyOutsideEndlessButOneLargeGainMayCarryPast) {
  Data().GuildLevel() = 50;
  game->AddGuildExp(100000);
  EXPECT_EQ(Data().GuildLevel(), 50);
  EXPECT_EQ(Data().GuildExp(), 0);
  EXPECT_TRUE(wallet.calls.empty());

  Data().CurrentGameMode() = GameMode::GL1;
  Data().GuildLevel() = 1;
  game->AddGuildExp(100000);
  EXPECT_EQ(Data().GuildLevel(), 1);

  Data().CurrentGameMode() = GameMode::Classic;
  Data().GuildLevel() = 49;  // 5,000 leaves 49, then 5,000 × 1.01^0 leaves 50
  game->AddGuildExp(10000);
  EXPECT_EQ(Data().GuildLevel(), 51);

  // Above 50 the heroes gain no path point.
  const int points = Hero(0).PathPoints;
  Data().CurrentGameMode() = GameMode::Endless;
  game->LevelUp();
  EXPECT_EQ(Data().GuildLevel(), 52);
  EXPECT_EQ(Hero(0).PathPoints, points);
}

TEST_F(Levels, WorkshopLevelsReportEachLevelAndOnceMoreAndStopAtTheCapOutsideEndless) {
  Data().WorkshopLevel() = 1;
  game->AddWorkshopExp(132 + 198 + 5);  // 0.66 of 200 and of 300: the costs of levels 1 and 2
  EXPECT_EQ(Data().WorkshopLevel(), 3);
  EXPECT_EQ(Data().WorkshopExp(), 5);
  EXPECT_EQ(achievements.calls, (Strings{"workshop level", "workshop level", "workshop level"}));
  EXPECT_EQ(wallet.calls, (Strings{"upgrade tree button", "workshop exp 5 +2"}));

  Data().CurrentGameMode() = GameMode::GL1;  // the guild is held back there, the workshop is not
  game->AddWorkshopExp(264);
  EXPECT_EQ(Data().WorkshopLevel(), 4);

  Data().CurrentGameMode() = GameMode::Classic;
  Data().WorkshopLevel() = 215;
  game->AddWorkshopExp(1000000);
  EXPECT_EQ(Data().WorkshopLevel(), 215);
  Data().CurrentGameMode() = GameMode::Endless;  // no cap there, though its own top is lower
  Data().WorkshopLevel() = 170;
  game->AddWorkshopExp(1000000);
  EXPECT_GT(Data().WorkshopLevel(), 170);
}

// Past the top workshop level each level adds a hundredth to what a worn piece gives: the hero wearing
// it gains that at once, not only at the next start.
TEST_F(Levels, WorkshopLevelsPastTheTopStrengthenWhatTheHeroesWear) {
  Data().CurrentGameMode() = GameMode::Endless;
  const int top = Constants::MAXWORKSHOPLEVEL();
  int exp = 0;
  for (int level = top; level < top + 10; ++level) {
    Data().WorkshopLevel() = level;
    exp += game->WorkshopLevelupExp();
  }
  Data().WorkshopLevel() = top;
  auto helm = std::make_shared<Armor>();
  helm->SetSlot(EquipmentSlot::Head);
  helm->BonusAttributes().emplace_back(false, 200, AttributeType::Power);
  const std::int64_t bare = Hero(0).GetAttributeValue(AttributeType::Power, false);
  Hero(0).EquipItem(helm, EquipmentSlot::Head, false, false);
  const std::int64_t power = Hero(0).GetAttributeValue(AttributeType::Power, false);
  const std::int64_t other = Hero(1).GetAttributeValue(AttributeType::Power, false);

  game->AddWorkshopExp(exp);
  ASSERT_EQ(Data().WorkshopLevel(), top + 10);
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(helm->BonusAttributes()[0]), 220);
  EXPECT_EQ(Hero(0).GetAttributeValue(AttributeType::Power, false), power + 20);
  EXPECT_EQ(Hero(1).GetAttributeValue(AttributeType::Power, false), other);

  // Taken off, the piece leaves nothing behind.
  Hero(0).UnEquipItem(EquipmentSlot::Head, false, false, false, false);
  EXPECT_EQ(Hero(0).GetAttributeValue(AttributeType::Power, false), bare);
}

TEST_F(Levels, TheNextRecruitIsPricedByTheHeroesThatAreNotPremium) {
  EXPECT_EQ(game->CurrentAdventurerCost(), 30);  // two recruited: the third entry
  game->RecruitedAdventurers().push_back(HeroTemplate(9, "Premium", AdventurerType::Solas, true)->CloneAdventurer());
  EXPECT_EQ(game->CurrentAdventurerCost(), 30);
  while (game->RecruitedAdventurers().size() < 22) {
    game->RecruitedAdventurers().push_back(HeroTemplate(10, "More")->CloneAdventurer());
  }
  EXPECT_EQ(game->CurrentAdventurerCost(), 0);  // 22 recruited
  game->RecruitedAdventurers().pop_back();
  EXPECT_EQ(game->CurrentAdventurerCost(), 210);  // 21 recruited, one premium
}

TEST_F(Levels, MaxStaminaGrowsWithTheBoughtRestUpgrades) {
  EXPECT_EQ(game->MaxStamina(), 100.0f);
  Data().BonusRestingCount = 3;
  EXPECT_EQ(game->MaxStamina(), 160.0f);
  EXPECT_EQ(GuildContext::Current().MaxStamina(), 160.0f);  // what the wound rules read
}

}  // namespace
}  // namespace zv::tables_test
