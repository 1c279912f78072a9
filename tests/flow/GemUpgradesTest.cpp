/*
 * Checks what buying an upgrade with gems changes: its counter, the gem balance, the event it
 * reports and the timers already running. The tests set up the saved data, roster tiles or arena
 * buttons, call a purchase on the game manager directly, and read the same objects back. Because
 * no shop screen stands in between, they also show what a purchase does when the gems do not cover
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "core/settings/IAPSettings.h"
#include "rules/combatants/Adventurer.h"

namespace zv::tables_test {
namespace {

using Strings = std::vector<std::string>;

class GemUpgrades : public TablesTest {
 protected:
  GemUpgrades() { Start(); }
  // Bound before Start() runs, as member initializers come before the constructor's body. Prices
  // are read from here so that the checks follow the settings.
  const IAPSettings& iap = IAPSettings::Instance();
};

TEST_F(GemUpgrades, EachPurchaseRaisesItsOwnCounterAndSpendsItsPriceUnderItsReason) {
  Data().Gems = 1000;
  game->PurchaseEmpower();
  EXPECT_EQ(Data().BonusMultiQuestCount, 1);
  EXPECT_EQ(Data().Gems, 1000 - iap.CostMultiQuest);

  game->PurchaseRest();
  EXPECT_EQ(Data().BonusRestingCount, 1);
  EXPECT_EQ(Data().Gems, 1000 - iap.CostMultiQuest - iap.CostRestingUpgrade);
  EXPECT_EQ(game->MaxStamina(), 100.0f + static_cast<float>(iap.StaminaBonus));

  // Starting from 0 makes the 2 below the work of the two purchases alone.
  Data().SelectedSpeedCount = 0;
  game->PurchaseQuestSpeed();
  game->PurchaseQuestSpeed();
  EXPECT_EQ(Data().BonusSpeedCount, 2);
  EXPECT_EQ(Data().SelectedSpeedCount, 2) << "the new level is the one in use";
  EXPECT_EQ(Data().BonusMultiQuestCount, 1);
  EXPECT_EQ(Data().BonusRestingCount, 1);

  EXPECT_EQ(Events(), (Strings{"Gem_Spent Empower=" + std::to_string(iap.CostMultiQuest),
                               "Gem_Spent Rest_Upgrade=" + std::to_string(iap.CostRestingUpgrade),
                               "Gem_Spent Quest_Speed=" + std::to_string(iap.CostQuestSpeed),
                               "Gem_Spent Quest_Speed=" + std::to_string(iap.CostQuestSpeed)}));
}

// The purchase does not refuse for lack of gems, so checking the price is up to its caller.
TEST_F(GemUpgrades, CalledDirectlyWithTooFewGemsTheLevelStillRisesAndTheGemsStopAtNone) {
  Data().Gems = 3;
  game->PurchaseQuestSpeed();
  EXPECT_EQ(Data().BonusSpeedCount, 1);
  EXPECT_EQ(Data().Gems, 0);
}

TEST_F(GemUpgrades, ARestUpgradeEndsEveryRunningRestAndLeavesTheOthers) {
  // Creates the tiles, which the indexing below needs, and assigns their heroes; the test's own
  // heroes therefore go in afterwards.
  workshop.InitRosterPage();
  Adventurer resting;
  Adventurer fresh;
  resting.SetIsResting(true);
  workshop.tiles[0]->hero = &resting;
  workshop.tiles[0]->remaining = 300;
  workshop.tiles[1]->hero = &fresh;
  workshop.tiles[1]->remaining = 12;  // a tile whose hero is not resting is not touched

  game->PurchaseRest();
  EXPECT_FALSE(resting.IsResting());
  EXPECT_EQ(workshop.tiles[0]->remaining, 0.0f);
  EXPECT_EQ(workshop.tiles[1]->remaining, 12.0f);
  EXPECT_FALSE(fresh.IsResting());
}

TEST_F(GemUpgrades, ASpeedUpEndsEveryRunningFightAndHarvestAndLeavesIdleArenas) {
  std::vector<std::unique_ptr<test::FakeArenaButton>> buttons;
  // The 1 and the 0 mark the border: a timer counts as running while anything is left on it.
  for (int remaining : {120, 5000, 1, 0}) {  // two fights, a harvest, an idle arena
    buttons.push_back(std::make_unique<test::FakeArenaButton>("area_01_fight_0" + std::to_string(buttons.size())));
    buttons.back()->timeRemaining = remaining;
    game->ArenaIcons().push_back(buttons.back().get());
  }
  game->PurchaseQuestSpeed();
  // The fake button subtracts without stopping at zero, so the exact negative value shows one
  // reduction per running timer.
  EXPECT_EQ(buttons[0]->timeRemaining, 120 - 999999999);
  EXPECT_EQ(buttons[1]->timeRemaining, 5000 - 999999999);
  EXPECT_EQ(buttons[2]->timeRemaining, 1 - 999999999);
  EXPECT_EQ(buttons[3]->timeRemaining, 0) << "no timer runs there";
}

}  // namespace
}  // namespace zv::tables_test
