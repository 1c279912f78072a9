#include <gtest/gtest.h>

#include <stdexcept>

#include "core/settings/Settings.h"
#include "save/SaveData_New.h"

namespace zv {
namespace {

TEST(SaveDataNew, NewRootDefaults) {
  SaveData_New root;
  ASSERT_EQ(root.Slots.size(), 1u);
  EXPECT_EQ(root.CurrentSaveSlot, 0);
  EXPECT_EQ(root.SelectedSpeedCount, -1);
  EXPECT_EQ(root.EnabledNotifications, -1);
  EXPECT_EQ(root.LatestGameVersion, 9999);
  EXPECT_EQ(root.CurrentIntroOptions, FightIntroOptions::OncePerDay);
  EXPECT_TRUE(root.ResetPath);
  EXPECT_EQ(root.AttributesSeen.size(), 7u);
  EXPECT_EQ(root.AttributesSeen.back(), AttributeType::CriticalDamage);
  EXPECT_EQ(root.PlayerGoldLong(), 100);
  EXPECT_EQ(root.GoldAdCharges(), 4);
  EXPECT_EQ(root.GoldAdRemainingTime(), 21'600);
  EXPECT_EQ(root.AdventurersUsingRecommendations(), -8193);
  EXPECT_EQ(root.CurrentSort(), SortType::Rarity);
}

TEST(SaveDataNew, NewStateTakesItsStartingValuesFromTheSettings) {
  SettingsSet set;
  set.global.StartingGold = 250;
  set.global.PlantMaxCharges = 6;
  set.global.PlantTimer = 60;
  set.iap.AdsGemsBonuses = {10, 20, 50};
  ScopedSettings installed(set);
  SaveData_New root;
  EXPECT_EQ(root.PlayerGoldLong(), 250);
  EXPECT_EQ(root.GoldAdCharges(), 6);
  EXPECT_EQ(root.GoldAdRemainingTime(), 60);
  EXPECT_EQ(root.GemCharges, 3);
  EXPECT_EQ(root.PlantCharges, 6);
}

TEST(SaveDataNew, PerSlotAccessorsUseTheCurrentSlot) {
  SaveData_New root;
  root.Slots.resize(3);
  root.CurrentSaveSlot = 2;
  root.GuildLevel() = 7;
  root.WasDailyQuestRerolled() = true;
  EXPECT_EQ(root.Slots[2].GuildLevel, 7);
  EXPECT_TRUE(root.Slots[2].DailyQuestRerolled);
  EXPECT_EQ(root.Slots[0].GuildLevel, 1);

  EXPECT_FALSE(root.ReflectionDefeatedInAnySlot());
  root.Slots[0].ReflectionDefeated = true;
  EXPECT_FALSE(root.ReflectionDefeated());
  EXPECT_TRUE(root.ReflectionDefeatedInAnySlot());

  root.CurrentSaveSlot = 3;
  EXPECT_THROW(root.GuildLevel(), std::out_of_range);
  root.CurrentSaveSlot = -1;
  EXPECT_THROW(root.WorkshopUpgrades(), std::out_of_range);
}

TEST(SaveDataNew, WorkshopUpgradesGrowToTheTreeAndKeepEntries) {
  SaveData_New root;
  EXPECT_TRUE(root.CurrentSlot().WorkshopUpgrades.empty());
  EXPECT_EQ(root.WorkshopUpgrades().size(), 36u);

  root.CurrentSlot().WorkshopUpgrades = Array<std::int32_t>(30, 2);
  auto& upgrades = root.WorkshopUpgrades();
  ASSERT_EQ(upgrades.size(), 36u);
  EXPECT_EQ(upgrades[29], 2);
  EXPECT_EQ(upgrades[30], 0);
  EXPECT_EQ(root.CurrentSlot().WorkshopUpgrades.size(), 36u);

  root.CurrentSlot().WorkshopUpgrades = Array<std::int32_t>(40, 1);
  EXPECT_EQ(root.WorkshopUpgrades().size(), 40u);
}

TEST(StoredRecords, LegacyItemIdsConvertOnClone) {
  SerializedItem legacy;
  legacy.ID = "1042";
  legacy.InfusedID = "77";
  SerializedItem copy = legacy.Clone();
  EXPECT_EQ(copy.NewID, 1042);
  EXPECT_TRUE(copy.ID.empty());
  EXPECT_EQ(copy.NewInfusedID, 77);
  EXPECT_EQ(legacy.NewID, 1042);  // the source is converted too
  EXPECT_TRUE(legacy.ID.empty());

  SerializedItem bad;
  bad.ID = "sword_01";
  EXPECT_THROW(bad.Clone(), std::invalid_argument);
}

TEST(StoredRecords, ClonesLeaveOutWhatTheyDoNotCarry) {
  SerializedWorkshopIcon job;
  job.NewID = 5;
  job.WillBeDoubleUpgrade = true;
  EXPECT_FALSE(job.Clone().WillBeDoubleUpgrade);
  EXPECT_EQ(job.Clone().NewID, 5);

  SerializedArena arena;
  arena.EnemyHealthRatioAtStart = {0.5f, 0.5f, 0.5f, 0.5f};
  arena.KillCount = 9;
  SerializedArena arenaCopy = arena.Clone();
  EXPECT_EQ(arenaCopy.KillCount, 9);
  EXPECT_TRUE(arenaCopy.EnemyHealthRatioAtStart.empty());

  SerializedAdventurer hero;
  hero.DamageDone = 50;
  hero.EquipmentSets[1].push_back(SavedEquipment{});
  SerializedAdventurer heroCopy = hero.Clone();
  EXPECT_EQ(heroCopy.DamageDone, 0);
  EXPECT_EQ(heroCopy.EquipmentSets[1].size(), 1u);
}

}  // namespace
}  // namespace zv
