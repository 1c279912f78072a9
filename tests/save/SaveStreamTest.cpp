/*
 * Checks that a save written by WriteSaveData comes back equal from ReadSaveData, and that the
 * reader copes with streams the writer would not produce. Round trips start from FullState, one
 * filled root that several tests share. Older layouts are modelled by small structs that
 * codec::Write stores under the names of the current records, so the reader takes them for the
 * real ones. Damaged input is built byte by byte with Stream, or made by cutting and altering good
 * bytes. Refusal has one form throughout: a SaveStreamError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <random>
#include <string>

#include "Artifacts.h"
#include "save/Codec.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A root with one of every record kind and no field left at its default.
SaveData_New FullState() {
  SaveData_New root;
  // Slot 0 stays as constructed and slot 1 is filled below, so the tests look into Slots[1].
  root.Slots.resize(2);
  root.CurrentSaveSlot = 1;
  root.RecruitedAdventurers = 0x2005;
  root.GemCharges = 3;
  root.EnableGPG = false;
  root.EnabledNotifications = 5;
  root.MusicVolume = 0.25f;
  root.CurrentReplayOptions = ReplayOptions::ShowDefeats;
  root.CurrentIntroOptions = FightIntroOptions::Once;
  root.LatestGameVersion = 1.4;
  root.TipsSeen = 1 << 20;
  root.AttributesSeen.push_back(AttributeType::VoidLink);
  root.Gems = 12'345;
  root.SelectedSpeedCount = 2;
  root.GlobalNetworkTimeOnQuit = DateTime::FromCivil(2026, 3, 1, 12, 30, 5, DateTimeKind::Utc);
  // The outer list holds lists of different lengths, the last one empty, so an empty inner list
  // has to survive between the others.
  root.PurchasedSkins = {{0}, {0, 2, 3}, {}};
  root.PlantCharges = 9;

  SavedSlot& slot = root.Slots[1];
  slot.TimeOnQuit = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
  // Local, where the other dates here are Utc: a reader that dropped the stored kind would be
  // noticed.
  slot.NetworkTimeOnQuit = DateTime::FromCivil(2026, 2, 28, 0, 0, 0, DateTimeKind::Local);
  SerializedItem sword;
  sword.NewID = 1042;
  sword.OwnerID = "Misnea";
  sword.LockerID = 3;
  sword.Slot = EquipmentSlot::Weapon;
  sword.UpgradeLevel = 7;
  sword.Quantity = 1;
  sword.IsUpgrading = true;
  // The gem starts as a copy, so it keeps the owner, locker, upgrade level and quantity of the
  // sword. NewInfusedID below names the sword's NewID, 1042.
  SerializedItem gem = sword;
  gem.NewID = 2001;
  gem.NewInfusedID = 1042;
  gem.InfusedSlot = 2;
  gem.Slot = EquipmentSlot::Infusion;
  gem.ID = "legacy";
  slot.PlayerInventory = {sword, gem};

  SerializedArena arena;
  arena.ID = "area_02_fight_03";
  arena.State = ArenaState::Fighting;
  arena.KillCount = 41;
  arena.TimeRemaining = 95;
  arena.EnemyHealthRatio = {1.0f, 0.5f, 0.0f, 0.125f};
  arena.EnemyHealthRatioAtStart = {1.0f, 1.0f, 0.75f, 1.0f};
  SerializedResults fight;
  fight.Adventurers = {4, 9, 1};
  fight.Luck = 17;
  fight.EmpowerLevel = 2;
  fight.PracticeFight = true;
  fight.ReplayEntries.push_back(StoredReplayEntry{});
  fight.WinningSide = LeftRight::Right;
  fight.CompressedLog = {Array<std::uint8_t>{1, 2, 255}};
  fight.Rewards = {sword};
  // The empty text has to come back as an entry of its own; dropping it would shorten the list to
  // one.
  fight.CombatLog = {"round 1", ""};
  StoredCombatLog log;
  log.deathEvents.push_back({true, "Shade", 3});
  log.currentTurn = 4;
  log.sneaked = true;
  fight.NewCombatLog = log;
  arena.FightResults = fight;
  arena.CurrentFight = 1;
  SavedSetupAdventurer setup;
  setup.AdventurerID = 9;
  setup.Position = CombatPosition::BotBack;
  setup.NewRunesID = {5, 0, 0, 0, 6};
  setup.RunesID[1] = "old_rune";
  // Two equal entries: the list must come back with both, not merged into one.
  arena.SavedAdventurers = {setup, setup};
  arena.WasPurified = true;
  arena.RandomEnemySkills = {Array<std::string>{"a", "b"}, Array<std::string>{}};
  slot.Arenas = {arena, SerializedArena{}};

  SerializedAdventurer hero;
  hero.ID = 4;
  hero.Wounds = 0.3f;
  hero.IsResting = true;
  hero.RestingTimeRemaining = 120.5f;
  StoredBonusAttribute bonus;
  bonus.isPercentBased = true;
  bonus.bonusValue = 2.5f;
  bonus.type = AttributeType::Luck;
  bonus.ID = 8;
  hero.LevelUpBonuses = {bonus};
  hero.PathBonuses = {Array<std::int32_t>{1, 0, 2, 0}, Array<std::int32_t>{0, 0, 0, 3}};
  // CombatStats is used without being set first, so a new SerializedAdventurer has to hold one
  // already. The value, 10^12, does not fit in 32 bits and shows any narrowing on the way.
  hero.CombatStats->damageDealt = 1'000'000'000'000;
  hero.CombatStats->lowestHealthRatioReached = 0.2f;
  hero.Position = CombatPosition::TopFront;
  hero.CurrentEquipmentSet = 2;
  SavedEquipment worn;
  // The ids here are those of the sword and the gem in the inventory, and the set filled is the
  // one CurrentEquipmentSet selects.
  worn.ID = 1042;
  worn.InfusionIDs = {2001, 0, 0};
  hero.EquipmentSets[2] = {worn};
  hero.DamageTaken = 5;
  SerializedAdventurer old = hero;
  // An adventurer with no stats at all, to cover the null record next to the filled one.
  old.CombatStats.reset();
  slot.Adventurers = {hero, old};

  SerializedWorkshopIcon job;
  job.NewID = 1042;
  job.WearerID = 4;
  job.TimeRemaining = 33.5f;
  job.StartDuration = 100;
  job.CurrentWorkMode = WorkMode::Dismantling;
  job.WillBeDoubleUpgrade = true;
  job.ItemID = "1042";
  slot.WorkshopIcons = {job};
  slot.WorkshopIconsGems = {job, job};
  slot.NewSavedRecipes = {1042, 2001};
  slot.ZoneTipsSeen = {"area_01_fight_01"};
  slot.FightIntroSeen = {"area_01_fight_01", "area_02_fight_03"};
  StoredDailyQuest quest;
  quest.maxProgress = 5;
  quest.currentProgress = 2;
  quest.difficulty = QuestDifficulty::Hard;
  quest.questType = QuestType::Defeat;
  quest.questReward = QuestReward::Gems;
  quest.target = "area_02_fight_03";
  slot.DailyQuests = {quest};
  slot.TutorialQuest = quest;
  // Above the 32-bit limit of about 4.29 billion, so the field must be stored with 64 bits.
  slot.PlayerGoldLong = 9'000'000'000;
  slot.GuildLevel = 33;
  slot.AspectsDefeated = 0x10001;
  slot.CurrentSort = SortType::Tier;
  slot.CurrentGameMode = GameMode::Endless;
  slot.ResetHarvestLevel = false;
  slot.GoldAdCharges = -1;
  slot.WorkshopUpgrades = Array<std::int32_t>(36, 0);
  // Sets the last of the 36 entries, so a list cut short or shifted by one no longer compares
  // equal.
  slot.WorkshopUpgrades[35] = 5;
  slot.AdventurersUsingRecommendations = -1;
  slot.SavedRecipes = {"legacy_recipe"};
  return root;
}

// Goes from state to bytes, back to state and to bytes again. The last comparison also catches
// differences that operator== does not see, as long as they change what is written.
TEST(SaveStream, FullStateSurvivesWriteAndRead) {
  const SaveData_New state = FullState();
  const Bytes bytes = WriteSaveData(state);
  // Kept for checking by hand against other readers of the format.
  test::WriteBytes(test::ArtifactPath("save/full-state.bin"), bytes);
  const SaveData_New back = ReadSaveData(bytes);
  EXPECT_TRUE(back == state);
  // Equality compares dates by ticks; the kind is stored too.
  EXPECT_EQ(back.Slots[1].NetworkTimeOnQuit.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back.GlobalNetworkTimeOnQuit.Kind(), DateTimeKind::Utc);
  // This is the adventurer whose stats were reset. A null must stay null and not turn into a
  // record of zeros.
  EXPECT_FALSE(back.Slots[1].Adventurers[1].CombatStats.has_value());
  // Writing what was read gives the same bytes.
  EXPECT_EQ(WriteSaveData(back), bytes);
}

TEST(SaveStream, LateGameStateSurvivesWriteAndRead) {
  // 16 slots of 22 heroes, 1,000 items and 80 arenas: the largest saves the game makes stay within
  // every bound the reader sets.
  const SaveData_New full = FullState();
  SaveData_New late;
  // Slot 1 is the filled one; the root around the copies keeps its constructed values.
  late.Slots.assign(16, full.Slots[1]);
  for (SavedSlot& slot : late.Slots) {
    // resize keeps the two adventurers already there, so each slot still has one without stats,
    // and adds 20 copies of the first. The items and arenas below grow in the same way.
    slot.Adventurers.resize(22, full.Slots[1].Adventurers[0]);
    slot.PlayerInventory.resize(1000, full.Slots[1].PlayerInventory[1]);
    slot.Arenas.resize(80, full.Slots[1].Arenas[0]);
    // Gives 22 different texts, each repeated about 45 times per slot. In all the save has 16,000
    // items, 352 heroes and 1,280 arenas, which the reader's limits must let through while still
    // refusing the multiplied streams further down.
    for (int i = 0; i < 1000; ++i) slot.PlayerInventory[i].OwnerID = "hero " + std::to_string(i % 22);
  }
  EXPECT_TRUE(ReadSaveData(WriteSaveData(late)) == late);
}

// Covers the constructed state, where lists may be empty and optional records unset, which
// FullState mostly avoids.
TEST(SaveStream, NewRootSurvivesWriteAndRead) {
  const SaveData_New fresh;
  EXPECT_TRUE(ReadSaveData(WriteSaveData(fresh)) == fresh);
}

// Renames the library inside finished bytes and expects an equal state, so the reader may compare
// type names only after leaving the library out.
TEST(SaveStream, TypesMatchByNameWhateverTheLibrary) {
  Bytes bytes = WriteSaveData(FullState());
  // Same length, so every length prefix stays right.
  const std::string from = "Zivarevovazo, Version=1.0.0.0";
  const std::string to = "Another.Game, Version=7.3.0.1";
  // Fatal on purpose: the loop overwrites in place, and a longer text would run over the bytes
  // that follow each match.
  ASSERT_EQ(from.size(), to.size());
  int replaced = 0;
  for (auto it = bytes.begin(); (it = std::search(it, bytes.end(), from.begin(), from.end())) != bytes.end();
       ++replaced) {
    // std::copy returns the position after the new text, so the next search goes on from there and
    // does not scan the replaced bytes again.
    it = std::copy(to.begin(), to.end(), it);
  }
  EXPECT_GT(replaced, 1);  // the library record and the generic arguments of the lists
  EXPECT_TRUE(ReadSaveData(bytes) == FullState());
}

// Inside each pair of generic brackets, what follows the type name from its comma on is dropped.
// The brackets, the count after the backtick and any array suffix stay, at every depth of nesting.
TEST(SaveStream, StripLibrariesKeepsOnlyTypeNames) {
  EXPECT_EQ(nrbf::StripLibraries("System.Collections.Generic.List`1[[SavedSlot, Lib, Version=1.0.0.0]]"),
            "System.Collections.Generic.List`1[[SavedSlot]]");
  EXPECT_EQ(nrbf::StripLibraries("System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[System.Int32, "
                                 "mscorlib, Version=4.0.0.0]], mscorlib, Version=4.0.0.0]][]"),
            "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[System.Int32]]]][]");
  // Two arguments: the comma between them must stay, while the comma in front of each library
  // goes. The brackets of Int32[] belong to the type and do not end the argument.
  EXPECT_EQ(nrbf::StripLibraries("System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32[], "
                                 "mscorlib]]"),
            "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32[]]]");
  // Array brackets without a generic argument list pass through unchanged.
  EXPECT_EQ(nrbf::StripLibraries("System.Int32[][]"), "System.Int32[][]");
}

// Roots and records shaped like older or foreign versions of ours, to write streams that ours must read.
struct OlderSlot {
  // The name under which codec::Write stores the type. It makes the reader treat this struct as a
  // SavedSlot, whatever its C++ name is; the structs below use the same device.
  static constexpr const char* kStreamName = "SavedSlot";
  std::int32_t GuildLevel = 5;
  std::string Nickname = "kept nowhere";
  // Self is deduced, so the one member list binds to a const record as well as to one that can be
  // changed.
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Nickname", r.Nickname);
    v("GuildLevel", r.GuildLevel);
  }
};

// Each member here stands for one matching rule, and RootTakesMembersOnlyWhenNameAndTypeMatch
// checks the outcome.
struct OlderRoot {
  static constexpr const char* kStreamName = "SaveData_New";
  std::vector<OlderSlot> Slots{OlderSlot{}};
  std::int32_t Gems = 77;
  std::int32_t MusicVolume = 1;                     // another type than the root's float
  std::vector<std::int32_t> SelectedSpeedCount{3};  // another type than the root's int
  std::string FavouriteColour = "green";            // a member the root does not have
  std::vector<AttributeType> AttributesSeen;        // stored empty
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    // The unknown member comes first, so the reader has to get past its value correctly before it
    // reaches any it knows.
    v("FavouriteColour", r.FavouriteColour);
    v("Slots", r.Slots);
    v("Gems", r.Gems);
    v("MusicVolume", r.MusicVolume);
    v("SelectedSpeedCount", r.SelectedSpeedCount);
    v("AttributesSeen", r.AttributesSeen);
  }
};

// Matching is lenient at the root: a member that is missing or has another type leaves the
// constructed value, and the others are still taken.
TEST(SaveStream, RootTakesMembersOnlyWhenNameAndTypeMatch) {
  const SaveData_New back = ReadSaveData(codec::Write(OlderRoot{}));
  const SaveData_New fresh;
  EXPECT_EQ(back.Gems, 77);                  // name and type match
  EXPECT_EQ(back.MusicVolume, 0.5f);         // wrong type: default
  EXPECT_EQ(back.SelectedSpeedCount, -1);    // wrong type: default
  EXPECT_EQ(back.LatestGameVersion, 9999);   // missing: default
  EXPECT_TRUE(back.ResetPath);               // missing: default
  EXPECT_TRUE(back.AttributesSeen.empty());  // stored empty stays empty
  // The constructor makes one slot too, so the size alone proves little; the stored guild level of
  // 5 below, against a constructed 1, shows that this slot came from the stream.
  ASSERT_EQ(back.Slots.size(), 1u);

  // A record inside the root does not run its constructor: what the file lacks is zero.
  const SavedSlot& slot = back.Slots[0];
  EXPECT_EQ(slot.GuildLevel, 5);
  // A constructed slot starts with 100 here, so 0 shows that the constructor's values were not
  // kept.
  EXPECT_EQ(slot.PlayerGoldLong, 0);
  EXPECT_EQ(slot.WorkshopLevel, 0);
  EXPECT_EQ(slot.GoldAdCharges, 0);
  EXPECT_FALSE(slot.ResetHarvestLevel);
  EXPECT_EQ(slot.AdventurersUsingRecommendations, 0);
  EXPECT_FALSE(slot.TutorialQuest.has_value());
  EXPECT_TRUE(slot.WorkshopUpgrades.empty());
  EXPECT_TRUE(slot.NewSavedRecipes.empty());
}

// A root that lacks both AttributesSeen and Slots, for telling a missing list from one stored
// empty.
struct Bare {
  static constexpr const char* kStreamName = "SaveData_New";
  std::int32_t Gems = 1;
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Gems", r.Gems);
  }
};

// Missing and empty differ: OlderRoot stores an empty AttributesSeen and gets an empty one back,
// while this root stores none and keeps the constructor's entries.
TEST(SaveStream, RootWithoutAttributesSeenKeepsTheSevenStats) {
  const SaveData_New back = ReadSaveData(codec::Write(Bare{}));
  EXPECT_EQ(back.AttributesSeen, SaveData_New().AttributesSeen);
  EXPECT_EQ(back.Slots.size(), 1u);  // the constructor's slot
  EXPECT_EQ(back.Slots[0].PlayerGoldLong, 100);
}

// Arenas as older versions stored them: first without a saved team at all, then with entries that had
// only the hero, the place and the text ids of the runes.
struct ArenaWithoutSetup {
  static constexpr const char* kStreamName = "SerializedArena";
  std::string ID = "area_01_fight_02";
  ArenaState State = ArenaState::Fighting;
  std::int32_t KillCount = 12;
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("ID", r.ID);
    v("State", r.State);
    v("KillCount", r.KillCount);
  }
};
struct OldSetupEntry {
  static constexpr const char* kStreamName = "SavedSetupAdventurer";
  std::int32_t AdventurerID = 6;
  CombatPosition Position = CombatPosition::TopBack;
  // Five places with one filled: the empty texts keep the positions, so "ember" must come back at
  // index 0.
  Array<std::string> RunesID = Array<std::string>{"ember", "", "", "", ""};
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("AdventurerID", r.AdventurerID);
    v("Position", r.Position);
    v("RunesID", r.RunesID);
  }
};
struct ArenaWithOldSetup {
  static constexpr const char* kStreamName = "SerializedArena";
  std::string ID = "area_01_fight_03";
  std::vector<OldSetupEntry> SavedAdventurers{OldSetupEntry{}};
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("ID", r.ID);
    v("SavedAdventurers", r.SavedAdventurers);
  }
};
// Wraps the old arena so that it can be reached from a root. The member type fixes which arena
// layout is written, so each layout needs its own slot and root.
struct SlotOfOldArenas {
  static constexpr const char* kStreamName = "SavedSlot";
  std::vector<ArenaWithoutSetup> Arenas{ArenaWithoutSetup{}};
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Arenas", r.Arenas);
  }
};
struct RootOfOldArenas {
  static constexpr const char* kStreamName = "SaveData_New";
  std::vector<SlotOfOldArenas> Slots{SlotOfOldArenas{}};
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Slots", r.Slots);
  }
};
struct SlotOfOldSetups {
  static constexpr const char* kStreamName = "SavedSlot";
  std::vector<ArenaWithOldSetup> Arenas{ArenaWithOldSetup{}};
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Arenas", r.Arenas);
  }
};
struct RootOfOldSetups {
  static constexpr const char* kStreamName = "SaveData_New";
  std::vector<SlotOfOldSetups> Slots{SlotOfOldSetups{}};
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Slots", r.Slots);
  }
};

// Reads both old layouts in turn. Members these nested records lack come back as zero or empty,
// and that must not count as damage.
TEST(SaveStream, OlderArenasLoadWithoutASavedTeamOrWithoutItsRuneLists) {
  const SaveData_New without = ReadSaveData(codec::Write(RootOfOldArenas{}));
  ASSERT_EQ(without.Slots.at(0).Arenas.size(), 1u);
  const SerializedArena& arena = without.Slots[0].Arenas[0];
  EXPECT_EQ(arena.KillCount, 12);
  EXPECT_TRUE(arena.SavedAdventurers.empty());

  const SaveData_New old = ReadSaveData(codec::Write(RootOfOldSetups{}));
  ASSERT_EQ(old.Slots.at(0).Arenas.size(), 1u);
  // Refers into old, which has to live as long as team is used, including the last comparison.
  const auto& team = old.Slots[0].Arenas[0].SavedAdventurers;
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0].AdventurerID, 6);
  EXPECT_EQ(team[0].Position, CombatPosition::TopBack);
  EXPECT_EQ(team[0].EmpowerLevel, 0);
  // What the file lacks reads as empty: loading such an entry places the hero and equips no rune.
  EXPECT_TRUE(team[0].NewRunesID.empty());
  EXPECT_TRUE(team[0].RunesUpgrade.empty());
  EXPECT_EQ(team[0].RunesID[0], "ember");

  // Written again, the entry carries the lists the game reads now.
  const SaveData_New again = ReadSaveData(WriteSaveData(old));
  // Compares with the first reading, so lists that were missing then and are written now must
  // still come back equal.
  EXPECT_EQ(again.Slots[0].Arenas[0].SavedAdventurers, team);
}

// GuildLevel has the right name but holds a text where SavedSlot has a number.
struct BadSlot {
  static constexpr const char* kStreamName = "SavedSlot";
  std::string GuildLevel = "five";
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("GuildLevel", r.GuildLevel);
  }
};
struct BadRoot {
  static constexpr const char* kStreamName = "SaveData_New";
  std::vector<BadSlot> Slots{BadSlot{}};
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Slots", r.Slots);
  }
};

// Inside a record the rule is stricter than at the root: there a wrong type gives the default,
// here it fails the whole read.
TEST(SaveStream, RecordMemberOfAnotherTypeFailsTheRead) {
  EXPECT_THROW(ReadSaveData(codec::Write(BadRoot{})), SaveStreamError);
}

// Gems would match by name and type, so only the name of the root class differs from what the
// reader accepts.
struct Other {
  static constexpr const char* kStreamName = "SaveData";
  std::int32_t Gems = 1;
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Gems", r.Gems);
  }
};

TEST(SaveStream, RootOfAnotherTypeIsRefused) { EXPECT_THROW(ReadSaveData(codec::Write(Other{})), SaveStreamError); }

// ---------------------------------------------------------------------------------------------------
// Damaged and hostile streams

struct Stream {
  Bytes b;
  // Like the other builders it returns the stream itself, so a record can be written as one chain
  // in the order of its bytes.
  Stream& U8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  // Copies the integer in the byte order of the machine; the format is little-endian, so the
  // result fits on little-endian hosts.
  Stream& I32(std::int32_t v) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof v>>(v);
    b.insert(b.end(), bytes.begin(), bytes.end());
    return *this;
  }
  // Writes the length as a single byte. The format uses seven bits per length byte and the high
  // bit to say that another follows, so the text must be shorter than 128 bytes; longer lengths
  // are spelled out by hand.
  Stream& Str(const std::string& s) {
    U8(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // Record 0 followed by the id of the root object, the header id and the version 1.0. Passing
  // another root id makes a stream whose root is never defined.
  Stream& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Stream& Library(std::int32_t id) { return U8(12).I32(id).Str("Lib"); }
  // A root class with one member of declared type Object.
  Stream& RootWithObjectMember(std::int32_t id = 1) {
    // The final 2 is a library id, so Library(2) must come earlier in the stream. The member's
    // value is left open: whatever record the caller adds next becomes it.
    return U8(5).I32(id).Str("SaveData_New").I32(1).Str("Slots").U8(2).I32(2);
  }
  Stream& End() { return U8(11); }
};

// A root whose slot list holds `refs` references to one slot, whose ZoneTipsSeen list holds `n` nulls.
Bytes SlotsOfNullStrings(std::int32_t refs, std::int32_t n) {
  Stream s = Stream().Header().Library(2);
  const std::string slots = "System.Collections.Generic.List`1[[SavedSlot, Lib]]";
  // The root is object 1 and refers to list 10 before that list is written, so references can only
  // be resolved once the later records are known.
  s.U8(5).I32(1).Str("SaveData_New").I32(1).Str("Slots").U8(3).Str(slots).I32(2).U8(9).I32(10);
  // A list is stored as its backing array, its size and a version. The member kinds come first
  // (one object, two primitives), then the type of each primitive, 8 for a 32-bit integer.
  s.U8(4).I32(10).Str(slots).I32(3).Str("_items").Str("_size").Str("_version").U8(2).U8(0).U8(0).U8(8).U8(8);
  s.U8(9).I32(11).I32(refs).I32(0);
  s.U8(16).I32(11).I32(refs);
  // Each reference takes five bytes, while slot 12 itself is stored once below, however many
  // entries name it.
  for (int i = 0; i < refs; ++i) s.U8(9).I32(12);
  s.U8(5).I32(12).Str("SavedSlot").I32(1).Str("ZoneTipsSeen").U8(2).I32(2).U8(9).I32(20);
  const std::string strings = "System.Collections.Generic.List`1[[System.String, mscorlib]]";
  s.U8(4).I32(20).Str(strings).I32(3).Str("_items").Str("_size").Str("_version").U8(6).U8(0).U8(0).U8(8).U8(8);
  s.U8(9).I32(21).I32(n).I32(0);
  // One null-run record fills the whole array in five bytes for any n. The result to build thus
  // grows with refs times n, though the stream grows only with refs.
  s.U8(17).I32(21).I32(n).U8(14).I32(n);
  return s.End().b;
}

// A root stored without member types, as other writers may store one: Gems and MusicVolume as boxed
// 32-bit integers, then Slots as a text or as a list whose one slot holds a text for its guild level.
Bytes UntypedRoot(bool slotsAsText) {
  Stream s = Stream().Header().Library(2);
  // Record 3 gives the member names without types, so each value that follows has to carry its own
  // type.
  s.U8(3).I32(1).Str("SaveData_New").I32(3).Str("Gems").Str("MusicVolume").Str("Slots").I32(2);
  // In each group the first 8 is the record for a typed primitive and the second 8 says 32-bit
  // integer. MusicVolume is therefore an integer 1 where the root has a float.
  s.U8(8).U8(8).I32(77).U8(8).U8(8).I32(1);
  if (slotsAsText) return s.U8(6).I32(10).Str("no slots").End().b;
  const std::string slots = "System.Collections.Generic.List`1[[SavedSlot, Lib]]";
  s.U8(9).I32(10);
  s.U8(4).I32(10).Str(slots).I32(3).Str("_items").Str("_size").Str("_version").U8(2).U8(0).U8(0).U8(8).U8(8);
  s.U8(9).I32(11).I32(1).I32(0);
  s.U8(16).I32(11).I32(1).U8(9).I32(12);
  // The list and the slot are well formed and of the right type; only the guild level inside is a
  // text.
  s.U8(5).I32(12).Str("SavedSlot").I32(1).Str("GuildLevel").U8(1).I32(2).U8(6).I32(13).Str("five");
  return s.End().b;
}

TEST(SaveStream, RootWithoutMemberTypesMatchesTypesByValue) {
  // A member whose value is of another type keeps the field's default...
  const SaveData_New back = ReadSaveData(UntypedRoot(true));
  EXPECT_EQ(back.Gems, 77);
  EXPECT_EQ(back.MusicVolume, 0.5f);
  ASSERT_EQ(back.Slots.size(), 1u);
  // The guild level of a constructed slot, so the text stored for Slots was passed over as a
  // whole.
  EXPECT_EQ(back.Slots[0].GuildLevel, 1);
  // ...but a member of the right type that is damaged inside fails the read, rather than giving a
  // fresh game in place of the stored slots.
  EXPECT_THROW(ReadSaveData(UntypedRoot(false)), SaveStreamError);
}

TEST(SaveStream, HostileStreamsAreRefused) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Stream deep = Stream().Header().Library(2);
  // Each record is the value of the member "inner" of the one before it, 200 levels down, and the
  // null after the loop fills the innermost. The ids differ so that a repeated id is not the
  // reason for refusal.
  for (int i = 0; i < 200; ++i) deep.U8(5).I32(1000 + i).Str("Box").I32(1).Str("inner").U8(2).I32(2);
  deep.U8(10);

  // A list of 10^6 entries, all null, in a few bytes; each entry read would cost a string.
  const Bytes nulls = SlotsOfNullStrings(1, 1'000'000);

  // Some of the numbers, worked out: the length bytes FF FF FF 07 give 2^24 - 1, far more than the
  // stream holds. The rectangular array asks for 0x10000 times 0x10000 entries, which is 2^32 and
  // wraps to 0 in 32-bit arithmetic. The null run puts 3 nulls into an array of 2. "id used twice"
  // gives a string the id 1, which the root already has.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"no header", Stream().End().b},
      {"wrong version", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0).End().b},
      {"no end", Stream().Header().Library(2).b},
      {"no root", Stream().Header(9).Library(2).End().b},
      {"root is a string", Stream().Header().U8(6).I32(1).Str("hi").End().b},
      {"unknown record", Stream().Header().U8(99).End().b},
      {"method call", Stream().Header().U8(21).End().b},
      {"string longer than the stream", Stream().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End().b},
      {"string length of six bytes",
       Stream().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(1).b},
      {"member count larger than the stream", Stream().Header().U8(5).I32(1).Str("X").I32(0x7FFFFFFF).End().b},
      {"negative member count", Stream().Header().U8(5).I32(1).Str("X").I32(-1).End().b},
      {"unknown library", Stream().Header().U8(5).I32(1).Str("SaveData_New").I32(0).I32(42).End().b},
      {"library twice", Stream().Header().Library(2).Library(2).End().b},
      {"bad member type",
       Stream().Header().Library(2).U8(5).I32(1).Str("SaveData_New").I32(1).Str("a").U8(9).I32(2).End().b},
      {"bad primitive type",
       Stream().Header().Library(2).U8(5).I32(1).Str("SaveData_New").I32(1).Str("a").U8(0).U8(4).I32(2).End().b},
      {"primitive array larger than the stream",
       Stream().Header().Library(2).RootWithObjectMember().U8(15).I32(3).I32(0x7FFFFFFF).U8(9).End().b},
      {"negative array length", Stream().Header().Library(2).RootWithObjectMember().U8(16).I32(3).I32(-5).End().b},
      {"null run beyond the array",
       Stream().Header().Library(2).RootWithObjectMember().U8(16).I32(3).I32(2).U8(13).U8(3).End().b},
      {"null run outside an array", Stream().Header().Library(2).RootWithObjectMember().U8(13).U8(3).End().b},
      {"array of rank 0", Stream().Header().Library(2).RootWithObjectMember().U8(7).I32(3).U8(0).I32(0).End().b},
      {"rectangular array too large",
       Stream().Header().Library(2).RootWithObjectMember().U8(7).I32(3).U8(2).I32(2).I32(0x10000).I32(0x10000).b},
      {"reference to nothing", Stream().Header().Library(2).RootWithObjectMember().U8(9).I32(77).End().b},
      {"id used twice", Stream().Header().Library(2).RootWithObjectMember().U8(6).I32(1).Str("dup").End().b},
      {"class with unknown metadata", Stream().Header().U8(1).I32(1).I32(55).End().b},
      {"records nested without end", deep.b},
      {"a million nulls read as strings", nulls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only SaveStreamError passes: a failed allocation or a length error from the standard library
    // counts as a failure here.
    EXPECT_THROW(ReadSaveData(c.bytes), SaveStreamError);
  }
}

TEST(SaveStream, SharedObjectsCannotMultiplyWithoutBound) {
  // Many references to one slot are read as many slots; a reader that copied shared objects without a
  // budget would turn a few hundred bytes into any amount of memory.
  EXPECT_EQ(ReadSaveData(SlotsOfNullStrings(1, 2000)).Slots.at(0).ZoneTipsSeen.size(), 2000u);
  // A moderate amount of sharing must still load, and each reference yields a slot of its own.
  EXPECT_EQ(ReadSaveData(SlotsOfNullStrings(3, 2000)).Slots.size(), 3u);
  // 64 times 2,000 is 128,000 strings, against 6,000 above, for only 61 more references of five
  // bytes each.
  EXPECT_THROW(ReadSaveData(SlotsOfNullStrings(64, 2000)), SaveStreamError);
}

// The lists ask for 4,000 times 4, or 16,000, strings, which is modest as a count; the size comes
// from their length. A limit therefore has to weigh the bytes of a text and not just the number of
// entries.
TEST(SaveStream, OneLongTextReferredToManyTimesIsRefused) {
  // 4,000 slots whose ZoneTipsSeen lists all hold the one text of 64 KiB: a gigabyte of copies.
  Stream s = Stream().Header().Library(2);
  const std::string slots = "System.Collections.Generic.List`1[[SavedSlot, Lib]]";
  const std::string strings = "System.Collections.Generic.List`1[[System.String, mscorlib]]";
  s.U8(5).I32(1).Str("SaveData_New").I32(1).Str("Slots").U8(3).Str(slots).I32(2).U8(9).I32(10);
  s.U8(4).I32(10).Str(slots).I32(3).Str("_items").Str("_size").Str("_version").U8(2).U8(0).U8(0).U8(8).U8(8);
  s.U8(9).I32(11).I32(4000).I32(0);
  s.U8(16).I32(11).I32(4000);
  for (int i = 0; i < 4000; ++i) s.U8(9).I32(12);
  s.U8(5).I32(12).Str("SavedSlot").I32(1).Str("ZoneTipsSeen").U8(2).I32(2).U8(9).I32(20);
  s.U8(4).I32(20).Str(strings).I32(3).Str("_items").Str("_size").Str("_version").U8(6).U8(0).U8(0).U8(8).U8(8);
  s.U8(9).I32(21).I32(4).I32(0);
  // Three length bytes of seven bits each: 4 shifted left by 14 is 65,536. Str cannot write this,
  // as it has one length byte.
  s.U8(17).I32(21).I32(4).U8(6).I32(30).U8(0x80).U8(0x80).U8(0x04);  // a string of 65,536 bytes
  s.b.insert(s.b.end(), 65'536, 'x');
  // The string record above fills the first of the four entries and gets the id 30; these three
  // references fill the rest.
  s.U8(9).I32(30).U8(9).I32(30).U8(9).I32(30);
  EXPECT_THROW(ReadSaveData(s.End().b), SaveStreamError);
}

// Tries every proper prefix, from no bytes to all but the last one, so a cut may fall inside any
// record. The time grows with the square of the size of FullState, which is worth remembering
// before adding to it.
TEST(SaveStream, EveryTruncationIsRefused) {
  const Bytes bytes = WriteSaveData(FullState());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(ReadSaveData(std::span(bytes.data(), n)), SaveStreamError);
  }
}

// An altered stream may still be valid, for instance when only a stored number changed, so both
// outcomes are accepted. Any other exception escapes the catch and fails the test.
TEST(SaveStream, MutatedStreamsAreReadOrRefusedCleanly) {
  const Bytes original = WriteSaveData(FullState());
  // The seed is fixed and the values are reduced with %, not with a library distribution, so each
  // run makes the same edits and a failure can be repeated.
  std::mt19937 random(20260301);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = original;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<std::uint8_t>(random());
          break;
        // Flipping one bit always changes the byte, while the random byte above may equal the old
        // one.
        case 1:
          bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
          break;
        default: {
          const auto v = static_cast<std::int32_t>(random());
          // Overwrites four bytes at once to hit counts, ids and lengths, at any alignment, hence
          // memcpy. Within the last three bytes there is no room, and the edit is skipped.
          if (at + 4 <= bytes.size()) std::memcpy(bytes.data() + at, &v, 4);
        }
      }
    }
    try {
      ReadSaveData(bytes);
    } catch (const SaveStreamError&) {
      ++refused;
    }
  }
  // Guards the test itself: with no refusal in 3,000 rounds, the edits would hardly be reaching
  // the structure of the stream.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace zv
