/*
 * Reads a stored save stream from disk and compares the resulting records field by field, then
 * writes them out and reads them again. That round trip compares records, not bytes, so our writer
 * is free to encode them differently. The second test feeds shortened copies of the same bytes to
 * the reader and expects a SaveStreamError for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "save/SaveStream.h"

namespace zv {
namespace {

std::vector<std::uint8_t> Fixture(const char* name) {
  const auto path = std::filesystem::path(ZV_SAVE_FIXTURES) / name;
  std::ifstream in(path, std::ios::binary);
  // A fatal assertion cannot be used in a function that returns a value, so a missing file is
  // recorded here and an empty vector returned. The cut test depends on this line to fail then, as
  // its loop does not run for zero bytes.
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// small-save.bin was written by an independent implementation of the stream format from records declared
// like ours (fixtures/StreamTool.cs): its own library name, its own choice of records (inline nested
// objects, references, metadata reuse) and its own list capacities. Its root also holds members the game
// does not have (a dictionary, boxed values of several primitive kinds, characters, a decimal, a
// rectangular array), which are skipped.
TEST(SaveStreamFixture, ReadsAStreamOfAnotherWriter) {
  const SaveData_New root = ReadSaveData(Fixture("small-save.bin"));
  EXPECT_EQ(root.Gems, 4321);
  EXPECT_EQ(root.MusicVolume, 0.75f);
  EXPECT_EQ(root.CurrentReplayOptions, ReplayOptions::MajorFights);
  EXPECT_EQ(root.LatestGameVersion, 1.3);
  EXPECT_EQ(root.EnabledNotifications, 3);
  EXPECT_EQ(root.SelectedSpeedCount, -1);
  // A fresh root has seven entries ending in CriticalDamage, so eight ending in Luck show that the
  // stored list replaced the default one.
  ASSERT_EQ(root.AttributesSeen.size(), 8u);
  EXPECT_EQ(root.AttributesSeen.back(), AttributeType::Luck);
  EXPECT_EQ(root.GlobalNetworkTimeOnQuit, DateTime::FromCivil(2025, 11, 2, 8, 15, 0));
  // The kind is stored along with the time and gets a check of its own.
  EXPECT_EQ(root.GlobalNetworkTimeOnQuit.Kind(), DateTimeKind::Utc);
  ASSERT_EQ(root.PurchasedSkins.size(), 1u);
  EXPECT_EQ(root.PurchasedSkins[0], (std::vector<std::int32_t>{0, 2}));

  ASSERT_EQ(root.Slots.size(), 2u);
  EXPECT_EQ(root.CurrentSaveSlot, 1);
  EXPECT_EQ(root.Slots[0].GuildLevel, 1);
  EXPECT_EQ(root.Slots[0].TimeOnQuit.Ticks(), 0);
  // CurrentSaveSlot is 1, so this is the second slot; the first was checked above.
  const SavedSlot& slot = root.CurrentSlot();
  EXPECT_EQ(slot.GuildLevel, 12);
  // Too large for 32 bits, so a narrowed read would show.
  EXPECT_EQ(slot.PlayerGoldLong, 5'000'000'000);
  EXPECT_EQ(slot.CurrentGameMode, GameMode::Hard);
  EXPECT_EQ(slot.AspectsDefeated, 17);
  EXPECT_EQ(slot.AdventurersUsingRecommendations, -8193);
  EXPECT_EQ(slot.TimeOnQuit, DateTime::FromCivil(2025, 11, 2, 8, 0, 0));

  ASSERT_EQ(slot.PlayerInventory.size(), 2u);
  EXPECT_EQ(slot.PlayerInventory[0].NewID, 1042);
  EXPECT_EQ(slot.PlayerInventory[0].OwnerID, "Misnea");
  EXPECT_EQ(slot.PlayerInventory[0].Slot, EquipmentSlot::Weapon);
  EXPECT_EQ(slot.PlayerInventory[0].LockerID, -1);
  // Reading leaves an old text id as it is. It becomes a number when the item is cloned.
  EXPECT_EQ(slot.PlayerInventory[1].ID, "77");
  EXPECT_EQ(slot.PlayerInventory[1].Quantity, 5);

  ASSERT_EQ(slot.Adventurers.size(), 1u);
  const SerializedAdventurer& hero = slot.Adventurers[0];
  EXPECT_EQ(hero.ID, 4);
  // The float values in this test are exact in binary, so plain equality is enough.
  EXPECT_EQ(hero.Wounds, 0.25f);
  EXPECT_EQ(hero.Position, CombatPosition::BotFront);
  ASSERT_EQ(hero.LevelUpBonuses.size(), 1u);
  EXPECT_TRUE(hero.LevelUpBonuses[0].isPercentBased);
  EXPECT_EQ(hero.LevelUpBonuses[0].type, AttributeType::Power);
  ASSERT_EQ(hero.PathBonuses.size(), 1u);
  EXPECT_EQ(hero.PathBonuses[0], (Array<std::int32_t>{1, 0, 2, 0}));
  // The record is optional, and the fatal check stops the test before an empty one is
  // dereferenced.
  ASSERT_TRUE(hero.CombatStats.has_value());
  EXPECT_EQ(hero.CombatStats->damageDealt, 123'456'789'012);
  EXPECT_EQ(hero.CombatStats->lowestHealthRatioReached, 1.0f);
  ASSERT_EQ(hero.EquipmentSets.size(), 5u);
  ASSERT_EQ(hero.EquipmentSets[1].size(), 1u);
  EXPECT_EQ(hero.EquipmentSets[1][0].InfusionIDs, (Array<std::int32_t>{0, 2001, 0}));

  ASSERT_EQ(slot.Arenas.size(), 1u);
  const SerializedArena& arena = slot.Arenas[0];
  EXPECT_EQ(arena.ID, "area_01_fight_02");
  EXPECT_EQ(arena.State, ArenaState::Fighting);
  EXPECT_EQ(arena.EnemyHealthRatio, (Array<float>{1, 1, 1, 1}));
  // An array without entries reads as empty and is not filled up to four ratios like the one
  // above.
  EXPECT_TRUE(arena.EnemyHealthRatioAtStart.empty());
  ASSERT_TRUE(arena.FightResults.has_value());
  EXPECT_EQ(arena.FightResults->Adventurers, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(arena.FightResults->Luck, 9);
  // An optional record inside another optional record may be absent by itself.
  EXPECT_FALSE(arena.FightResults->NewCombatLog.has_value());
  ASSERT_EQ(arena.SavedAdventurers.size(), 1u);
  EXPECT_EQ(arena.SavedAdventurers[0].NewRunesID[4], 3003);
  EXPECT_EQ(arena.SavedAdventurers[0].RunesID.size(), 5u);

  ASSERT_EQ(slot.WorkshopIcons.size(), 1u);
  EXPECT_EQ(slot.WorkshopIcons[0].TimeRemaining, 12.5f);
  EXPECT_EQ(slot.WorkshopIcons[0].CurrentWorkMode, WorkMode::Upgrading);
  EXPECT_EQ(slot.NewSavedRecipes, (std::vector<std::int32_t>{1042}));
  ASSERT_EQ(slot.DailyQuests.size(), 1u);
  EXPECT_EQ(slot.DailyQuests[0].questType, QuestType::Defeat);
  EXPECT_EQ(slot.DailyQuests[0].target, "area_01_fight_02");
  // The field is read directly, so it keeps the 30 entries of the file. The root's accessor of the
  // same name would grow it to 36.
  EXPECT_EQ(slot.WorkshopUpgrades.size(), 30u);

  // What we read, we write back and read again unchanged.
  EXPECT_TRUE(ReadSaveData(WriteSaveData(root)) == root);
}

TEST(SaveStreamFixture, CutsOfTheOtherWritersStreamAreRefused) {
  const auto bytes = Fixture("small-save.bin");
  // Tries lengths 0, 7, 14 and so on, all below the full size, so the complete stream is not among
  // them. Steps of seven keep the run short while the cuts still land at varied places within the
  // records.
  for (std::size_t n = 0; n < bytes.size(); n += 7) {
    SCOPED_TRACE(n);
    EXPECT_THROW(ReadSaveData(std::span(bytes.data(), n)), SaveStreamError);
  }
}

}  // namespace
}  // namespace zv
