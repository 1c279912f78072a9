/*
 * Checks three map panels against a running game: the dialog that sells an area, the button of a
 * zone and the panel that pays out a harvest. The fixture starts MapWorld's scene and hangs the
 * panels under its root. Tests then change the saved state directly, open or click a panel, and
 * compare its labels with the player's gold, gems and materials. Closing takes time, so the scene
 * is ticked before a panel is expected to be gone.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "core/settings/Settings.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/map/UIPurificationPanel.h"
#include "ui/map/UIUnlockAreaPanel.h"
#include "ui/map/UIZoneIcon.h"

namespace zv::test {
namespace {

// The lists are indexed by area number less one: area 2 is "Marsh" and costs 500, area 9 is
// "Throne" and costs 5000.
SettingsSet AreaSettings() {
  SettingsSet settings = MapSettings();
  settings.global.AreaCosts = {0, 500, 900, 1000, 1000, 1000, 1000, 1000, 5000};
  settings.ui.AreaNames = {"Glade", "Marsh", "Dunes", "Peaks", "Caves", "Ruins", "Spires", "Depths", "Throne"};
  settings.ui.AreaDescriptions = std::vector<std::string>(9, "A place.");
  settings.iap.Tier1GemsBonus = 200;
  settings.iap.Tier2PlusGemsBonus = 100;
  settings.gameModes.SpeedRunRewardMultiplier = 3;
  return settings;
}

class MapPanelsTest : public ::testing::Test {
 protected:
  MapPanelsTest() {
    // Must come first, because StartScene creates the scene that adopts the panels.
    map.StartScene();
    map.scene->Root().Adopt(unlock);
    map.scene->Root().Adopt(zone2);
    map.scene->Root().Adopt(harvest);
  }

  SaveData_New& Data() { return map.Game().SavedState(); }

  // Has to stand before map. MapWorld installs settings of its own, copied from the current ones,
  // so the area values reach the game only if they are already in force. The panels come after map
  // and are therefore destroyed before it, and zone2 follows the dialog it refers to.
  ScopedSettings settings{AreaSettings()};
  MapWorld map;
  UIUnlockAreaPanel unlock;
  UIZoneIcon zone2{2, unlock};
  UIPurificationPanel harvest;
};

TEST_F(MapPanelsTest, TheUnlockDialogOffersGemsInTheFirstSlotOnly) {
  unlock.Activate(2);
  EXPECT_TRUE(unlock.activeInHierarchy());
  EXPECT_EQ(unlock.title()->text(), "Marsh");
  EXPECT_EQ(unlock.gemsReward()->text(), "Reward: 100");
  // Creates the second slot before index 1 is made current.
  Data().Slots.resize(2);
  Data().CurrentSaveSlot = 1;
  unlock.Activate(2);
  EXPECT_EQ(unlock.gemsReward()->text(), "Reward: 0");
}

// The defeated aspects are bits of one number, so three of the four still leave the area shut. The
// dialog is activated again to take up the fourth.
TEST_F(MapPanelsTest, TheLastAreaWaitsForAllFourAspects) {
  Data().AspectsDefeated() = ToInt(Aspects::A1) | ToInt(Aspects::A2) | ToInt(Aspects::A3);
  unlock.Activate(9);
  EXPECT_EQ(unlock.description()->text(), UIUnlockAreaPanel::kAspectsMissing);
  EXPECT_FALSE(unlock.unlockButton()->interactable());
  Data().AspectsDefeated() |= ToInt(Aspects::A4);
  unlock.Activate(9);
  EXPECT_EQ(unlock.description()->text(), "A place.");
  EXPECT_TRUE(unlock.unlockButton()->interactable());
}

TEST_F(MapPanelsTest, BuyingAnAreaPaysOnceAndOpensIt) {
  Data().UnlockedAreas() = 2;
  Data().PaidAreas() = 1;
  zone2.RefreshIcon();
  ASSERT_TRUE(zone2.active());
  map.Game().SetPlayerGold(400);
  zone2.button()->click();
  ASSERT_TRUE(unlock.activeInHierarchy());
  unlock.unlockButton()->click();  // too little gold: nothing happens, the dialog stays
  EXPECT_EQ(Data().PaidAreas(), 1);
  EXPECT_TRUE(unlock.activeInHierarchy());

  map.Game().SetPlayerGold(1200);
  const int gems = map.Game().PlayerGems();
  // Two quick clicks must pay once: 1200 - 500 = 700, where a second payment would leave 200.
  unlock.unlockButton()->click();
  unlock.unlockButton()->click();
  map.scene->Tick(0.5f);
  EXPECT_EQ(Data().PaidAreas(), 2);
  EXPECT_EQ(map.Game().PlayerGold(), 700);
  EXPECT_EQ(map.Game().PlayerGems(), gems + 100);
  EXPECT_FALSE(unlock.activeInHierarchy());
}

TEST_F(MapPanelsTest, AZoneButtonAppearsWithItsAreaAndStays) {
  Data().UnlockedAreas() = 1;
  zone2.RefreshIcon();
  EXPECT_FALSE(zone2.active());
  Data().UnlockedAreas() = 2;
  map.Game().ZoneManagerValue().OnAreaUnlocked();
  EXPECT_TRUE(zone2.active());
  EXPECT_TRUE(zone2.title()->shown());
  // Lowering the count again must not hide a button that has already appeared.
  Data().UnlockedAreas() = 1;
  zone2.RefreshIcon();
  EXPECT_TRUE(zone2.active());
}

TEST_F(MapPanelsTest, AHarvestGivesMoreMaterialWithTheLevelAndTheSpeedrunFactor) {
  struct Case {
    GameMode mode;
    int quantity;
    int goldFactor;
  };
  Arena& arena = map.ArenaOf("area_01_fight_01");
  arena.Record().harvestFrequency = 6;  // Speedrun divides it by its factor
  for (const Case& c : {Case{GameMode::Classic, 3, 1}, Case{GameMode::Speedrun, 9, 3}}) {
    SCOPED_TRACE(ToInt(c.mode));
    Data().CurrentGameMode() = c.mode;
    // The kill count is derived from the frequency in the current mode, so both cases reach level
    // 25: 25 * 6 = 150 kills in Classic and 25 * (6 / 3) = 50 in Speedrun.
    arena.SetKillCount(25 * arena.HarvestFrequency());
    ASSERT_EQ(arena.ArenaLevel(), 25);
    // Read anew in each pass, because the second harvest adds to what the first one gave.
    const int held = map.Game().GetPlayerInventoryQuantity(kMaterial);
    const std::int64_t gold = map.Game().PlayerGold();
    const int harvests = Data().HarvestsCompleted;
    harvest.Activate(arena);
    EXPECT_EQ(map.Game().GetPlayerInventoryQuantity(kMaterial), held + c.quantity);
    EXPECT_EQ(map.Game().PlayerGold(), gold + std::int64_t{c.goldFactor} * arena.HarvestGold());
    EXPECT_EQ(harvest.goldAmount()->text(), QString::number(arena.HarvestGold()));
    EXPECT_EQ(Data().HarvestsCompleted, harvests + 1);
    EXPECT_EQ(harvest.itemIcon()->quantity()->text(), "x" + QString::number(c.quantity));
    EXPECT_EQ(harvest.itemIcon()->tile()->Item()->ItemID(), kMaterial);
    EXPECT_TRUE(harvest.itemIcon()->tile()->activeInHierarchy()) << "the square is drawn with the panel";
    EXPECT_FALSE(harvest.itemIcon2()->group()->shown());
    EXPECT_FALSE(harvest.healthBonusText()->shown());
  }
}

TEST_F(MapPanelsTest, TheFirstTapShowsTheIngredientsAndTheSecondCloses) {
  Arena& arena = map.ArenaOf("area_01_fight_01");
  // Set before Activate, which pays out the second material and shows its icon.
  arena.Record().harvestedItem2 = kSecondMaterial;
  harvest.Activate(arena);
  EXPECT_TRUE(harvest.itemIcon2()->group()->shown());
  EXPECT_EQ(map.Game().GetPlayerInventoryQuantity(kSecondMaterial), 1);
  ASSERT_TRUE(harvest.activeInHierarchy());
  harvest.mainButton()->click();
  EXPECT_TRUE(harvest.ShowIngredients());
  EXPECT_TRUE(harvest.ingredients()->Panel().activeInHierarchy());
  EXPECT_TRUE(harvest.activeInHierarchy());
  harvest.mainButton()->click();
  // One more click while the panel is closing must not keep it open.
  harvest.mainButton()->click();
  map.scene->Tick(0.5f);
  EXPECT_FALSE(harvest.activeInHierarchy());
  harvest.itemIcon()->tile()->button()->click();
  EXPECT_EQ(map.links.cards, std::vector<int>{kMaterial});
}

}  // namespace
}  // namespace zv::test
