/*
 * Checks the save records in memory, without any stream: the defaults of a new root, the accessors
 * that forward to the current slot, and what Clone converts, drops or brings into shape. A new
 * root takes part of its starting values from the installed settings, so settings must be in place
 * before it is built. Clone is where records of older files are brought up to date, which makes
 * its rules part of loading a save.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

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
  // No settings are installed in this test, so gold, charges and timer are those of the default
  // settings.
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
  // Must come before the root, whose starting values are taken while it is constructed.
  ScopedSettings installed(set);
  SaveData_New root;
  EXPECT_EQ(root.PlayerGoldLong(), 250);
  EXPECT_EQ(root.GoldAdCharges(), 6);
  EXPECT_EQ(root.GoldAdRemainingTime(), 60);
  // One charge for each entry of AdsGemsBonuses, which has three here.
  EXPECT_EQ(root.GemCharges, 3);
  // PlantMaxCharges fills two counters, this one in the root and GoldAdCharges in the slot.
  EXPECT_EQ(root.PlantCharges, 6);
}

TEST(SaveDataNew, PerSlotAccessorsUseTheCurrentSlot) {
  SaveData_New root;
  root.Slots.resize(3);
  root.CurrentSaveSlot = 2;
  // The accessors return references into the current slot, so assigning through them changes the
  // slot itself.
  root.GuildLevel() = 7;
  root.WasDailyQuestRerolled() = true;
  EXPECT_EQ(root.Slots[2].GuildLevel, 7);
  // Accessor and field differ in name: WasDailyQuestRerolled reaches DailyQuestRerolled, and
  // SavedRecipes below reaches NewSavedRecipes.
  EXPECT_TRUE(root.Slots[2].DailyQuestRerolled);
  EXPECT_EQ(root.Slots[0].GuildLevel, 1);
  root.SavedRecipes().push_back(1042);
  EXPECT_EQ(root.SavedRecipes(), (std::vector<std::int32_t>{1042}));
  EXPECT_EQ(root.Slots[2].NewSavedRecipes, (std::vector<std::int32_t>{1042}));

  EXPECT_FALSE(root.ReflectionDefeatedInAnySlot());
  root.Slots[0].ReflectionDefeated = true;
  // Slot 2 is current and slot 0 holds the flag, so the plain accessor says no while the search
  // over the slots says yes.
  EXPECT_FALSE(root.ReflectionDefeated());
  EXPECT_TRUE(root.ReflectionDefeatedInAnySlot());

  // With three slots, 3 is the first index past the end. It and -1 must throw instead of reaching
  // outside the list.
  root.CurrentSaveSlot = 3;
  EXPECT_THROW(root.GuildLevel(), std::out_of_range);
  root.CurrentSaveSlot = -1;
  EXPECT_THROW(root.WorkshopUpgrades(), std::out_of_range);
}

TEST(SaveDataNew, WorkshopUpgradesGrowToTheTreeAndKeepEntries) {
  SaveData_New root;
  EXPECT_TRUE(root.CurrentSlot().WorkshopUpgrades.empty());
  EXPECT_EQ(root.WorkshopUpgrades().size(), 36u);

  // Writing the field directly skips the growth, which happens when the accessor is called.
  root.CurrentSlot().WorkshopUpgrades = Array<std::int32_t>(30, 2);
  // The accessor extends the stored array itself to 36 entries and returns it: 0 to 29 keep their
  // 2 and 30 to 35 start at 0. The size check on the slot below confirms that no copy was made.
  auto& upgrades = root.WorkshopUpgrades();
  ASSERT_EQ(upgrades.size(), 36u);
  EXPECT_EQ(upgrades[29], 2);
  EXPECT_EQ(upgrades[30], 0);
  EXPECT_EQ(root.CurrentSlot().WorkshopUpgrades.size(), 36u);

  root.CurrentSlot().WorkshopUpgrades = Array<std::int32_t>(40, 1);
  // An array longer than the tree is left alone, so no entry is cut off.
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

  // Read as a decimal integer: blanks around it and one sign are allowed, nothing else.
  const std::vector<std::pair<const char*, std::int32_t>> numbers = {
      {"1042", 1042}, {" 7\t", 7}, {"+12", 12}, {"-3", -3}, {"0", 0}};
  for (const auto& [text, id] : numbers) {
    SCOPED_TRACE(text);
    SerializedItem item;
    item.ID = text;
    // InfusedID is unset here and causes no error; an id is parsed when there is text in it.
    EXPECT_EQ(item.Clone().NewID, id);
  }
  // Refused are text without digits, two signs, a blank or letter among the digits, a hexadecimal
  // prefix and a number beyond 32 bits. Both id fields follow the same rule.
  for (const char* text : {"sword_01", " ", "+", "+-5", "--5", "12a", "1 2", "0x10", "99999999999"}) {
    SCOPED_TRACE(text);
    SerializedItem bad;
    bad.ID = text;
    EXPECT_THROW(bad.Clone(), std::invalid_argument);
    SerializedItem badHost;
    badHost.InfusedID = text;
    EXPECT_THROW(badHost.Clone(), std::invalid_argument);
  }
}

TEST(StoredRecords, ClonesLeaveOutWhatTheyDoNotCarry) {
  SerializedWorkshopIcon job;
  job.NewID = 5;
  job.WillBeDoubleUpgrade = true;
  // Each record here has a field that Clone drops and one that it keeps, so a clone that simply
  // returned defaults would fail too.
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

TEST(StoredRecords, ClonesOfRecordsReadFromOlderFilesKeepTheirShape) {
  // What a record read from a file without these fields holds: no sets, no arrays.
  SavedEquipment worn;
  worn.ID = 1042;
  worn.InfusionIDs = {2001};
  worn.InfusionsUpgradeLevels.clear();
  worn.InfusionRarityUpgradeCount = {1, 2, 3, 4};
  SerializedAdventurer hero;
  // Two sets instead of five; the clone appends empty ones and leaves set 1 in its place.
  hero.EquipmentSets.assign(2, {});
  hero.EquipmentSets[1] = {worn};

  const SerializedAdventurer copy = hero.Clone();
  ASSERT_EQ(copy.EquipmentSets.size(), 5u);
  ASSERT_EQ(copy.EquipmentSets[1].size(), 1u);
  const SavedEquipment& wornCopy = copy.EquipmentSets[1][0];
  EXPECT_EQ(wornCopy.ID, 1042);
  // Clone brings the infusion arrays to three entries: {2001} is filled with zeros, an empty array
  // becomes three zeros, and {1, 2, 3, 4} loses its last entry.
  EXPECT_EQ(wornCopy.InfusionIDs, (Array<std::int32_t>{2001, 0, 0}));
  EXPECT_EQ(wornCopy.InfusionsUpgradeLevels, (Array<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(wornCopy.InfusionRarityUpgradeCount, (Array<std::int32_t>{1, 2, 3}));

  hero.EquipmentSets.clear();
  EXPECT_EQ(hero.Clone().EquipmentSets.size(), 5u);
}

}  // namespace
}  // namespace zv
