#pragma once
// The stored records of the saved state: one save slot and everything inside it. They are plain data.
// The constructors give the values of records the game creates; a record read from a save file does not
// run them, so a field that an older file lacks reads as zero, false, empty or absent.
// Their copy operations copy values: a copy shares no list or record with its source.
// Each record lists its fields in declaration order, under their stream names (see Stored.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/GlobalSettings.h"
#include "save/Stored.h"

namespace zv {

class SaveData;

// A number kept as text by older versions (item and recipe ids): decimal digits with optional blanks
// and one sign around them. Anything else throws std::invalid_argument.
std::int32_t ParseLegacyNumber(const std::string& text);

// The stored forms of records that other layers own and the save embeds. The C++ names carry "Stored";
// the stream names are the records' own.

// A stat bonus: a stat type, an amount, and whether the amount is a percentage of the stat.
struct StoredBonusAttribute {
  static constexpr const char* kStreamName = "BonusAttribute";
  bool isPercentBased = false;
  float bonusValue = 0;
  AttributeType type = AttributeType::NONE;
  std::int32_t ID = 0;  // the id the target attribute returned when the bonus was applied

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("_isPercentBased", r.isPercentBased);
    v("_bonusValue", r.bonusValue);
    v("_type", r.type);
    v("ID", r.ID);
  }
  bool operator==(const StoredBonusAttribute&) const = default;
};

// One combatant's counters for the current or last fight.
struct StoredCombatStats {
  static constexpr const char* kStreamName = "CombatStats";
  float lowestHealthRatioReached = 1;
  std::int64_t damageDealt = 0;
  std::int64_t damageDealtAbsorbedByArmor = 0;
  std::int64_t damageTaken = 0;
  std::int64_t damageTakenAbsorbedByArmor = 0;
  std::int32_t criticalHitsTaken = 0;
  std::int32_t hitsTaken = 0;
  std::int32_t glancesTaken = 0;
  std::int32_t missesTaken = 0;
  std::int32_t criticalHitsGiven = 0;
  std::int32_t hitsGiven = 0;
  std::int32_t glancesGiven = 0;
  std::int32_t missesGiven = 0;
  std::int64_t healingReceived = 0;
  std::int64_t totalHealingReceived = 0;
  std::int64_t overhealingReceived = 0;
  std::int64_t healingDone = 0;
  std::int64_t overhealingDone = 0;  // no rule sets it
  std::int64_t lifesteal = 0;        // health regained through Recovery at turn starts

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("_LowestHealthRatioReached", r.lowestHealthRatioReached);
    v("_DamageDealt", r.damageDealt);
    v("_DamageDealtAbsorbedByArmor", r.damageDealtAbsorbedByArmor);
    v("_DamageTaken", r.damageTaken);
    v("_DamageTakenAbsorbedByArmor", r.damageTakenAbsorbedByArmor);
    v("_CriticalHitsTaken", r.criticalHitsTaken);
    v("_HitsTaken", r.hitsTaken);
    v("_GlancesTaken", r.glancesTaken);
    v("_MissesTaken", r.missesTaken);
    v("_CriticalHitsGiven", r.criticalHitsGiven);
    v("_HitsGiven", r.hitsGiven);
    v("_GlancesGiven", r.glancesGiven);
    v("_MissesGiven", r.missesGiven);
    v("_HealingReceived", r.healingReceived);
    v("_TotalHealingReceived", r.totalHealingReceived);
    v("_OverhealingReceived", r.overhealingReceived);
    v("_HealingDone", r.healingDone);
    v("_OverhealingDone", r.overhealingDone);
    v("_Lifesteal", r.lifesteal);
  }
  bool operator==(const StoredCombatStats&) const = default;
};

// One snapshot of the eight places' health; -1 for an empty place.
struct StoredReplayEntry {
  static constexpr const char* kStreamName = "FightReplayDataEntry";
  float LeftTopFrontLifeRatio = -1;
  float LeftBotFrontLifeRatio = -1;
  float LeftTopBackLifeRatio = -1;
  float LeftBotBackLifeRatio = -1;
  float RightTopFrontLifeRatio = -1;
  float RightBotFrontLifeRatio = -1;
  float RightTopBackLifeRatio = -1;
  float RightBotBackLifeRatio = -1;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("LeftTopFrontLifeRatio", r.LeftTopFrontLifeRatio);
    v("LeftBotFrontLifeRatio", r.LeftBotFrontLifeRatio);
    v("LeftTopBackLifeRatio", r.LeftTopBackLifeRatio);
    v("LeftBotBackLifeRatio", r.LeftBotBackLifeRatio);
    v("RightTopFrontLifeRatio", r.RightTopFrontLifeRatio);
    v("RightBotFrontLifeRatio", r.RightBotFrontLifeRatio);
    v("RightTopBackLifeRatio", r.RightTopBackLifeRatio);
    v("RightBotBackLifeRatio", r.RightBotBackLifeRatio);
  }
  bool operator==(const StoredReplayEntry&) const = default;
};

// One daily quest, stored unchanged in the slot.
struct StoredDailyQuest {
  static constexpr const char* kStreamName = "DailyQuest";
  std::int64_t maxProgress = 0;
  std::int64_t currentProgress = 0;
  QuestDifficulty difficulty = QuestDifficulty::Easy;
  QuestType questType = QuestType::Upgrade;
  QuestReward questReward = QuestReward::Gold;
  std::string target;  // the arena of a Defeat quest

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("_MaxProgress", r.maxProgress);
    v("_CurrentProgress", r.currentProgress);
    v("_Difficulty", r.difficulty);
    v("_QuestType", r.questType);
    v("_QuestReward", r.questReward);
    v("_Target", r.target);
  }
  bool operator==(const StoredDailyQuest&) const = default;
};

// One death of a stored fight log.
struct StoredDeathEvent {
  static constexpr const char* kStreamName = "CombatLogDeathEvent";
  bool IsEnemy = false;
  std::string Name;
  std::int32_t Turn = 0;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("IsEnemy", r.IsEnemy);
    v("Name", r.Name);
    v("Turn", r.Turn);
  }
  bool operator==(const StoredDeathEvent&) const = default;
};

// The stored form of a fight log (the stream class "CombatLog"). The game never writes one: a running
// fight is computed again when it loads. Of a stored log, the line lists are not read back.
struct StoredCombatLog {
  static constexpr const char* kStreamName = "CombatLog";
  std::vector<std::string> combatLog;
  std::vector<std::string> simpleLog;
  std::vector<StoredDeathEvent> deathEvents;
  std::int32_t currentTurn = 0;
  bool sneaked = false;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("_CombatLog", r.combatLog);
    v("_SimpleLog", r.simpleLog);
    v("_DeathEvents", r.deathEvents);
    v("_CurrentTurn", r.currentTurn);
    v("_Sneaked", r.sneaked);
  }
  bool operator==(const StoredCombatLog&) const = default;
};

// One inventory item.
struct SerializedItem {
  static constexpr const char* kStreamName = "SerializedItem";
  std::string ID;  // legacy text form of the item id; used only when NewID is 0
  std::int32_t NewID = 0;
  std::string OwnerID;  // EntityName of the wearer (of the host item, for an infusion); empty = not worn
  std::int32_t LockerID = -1;
  std::string InfusedID;  // legacy text form of NewInfusedID
  std::int32_t NewInfusedID = 0;
  std::int32_t InfusedUpgradeLevel = 0;
  std::int32_t InfusedSlot = 0;
  std::int32_t BonusInfusionSlots = 0;
  EquipmentSlot Slot = EquipmentSlot::NONE;
  std::int32_t UpgradeLevel = 0;
  std::int32_t RarityUpgradesCount = 0;
  std::int32_t Quantity = 0;
  bool IsUpgrading = false;

  // Converts the legacy text ids of this record first (it changes the source too), then copies it.
  // A legacy id that is not a decimal integer throws std::invalid_argument.
  SerializedItem Clone();

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("ID", r.ID);
    v("NewID", r.NewID);
    v("OwnerID", r.OwnerID);
    v("LockerID", r.LockerID);
    v("InfusedID", r.InfusedID);
    v("NewInfusedID", r.NewInfusedID);
    v("InfusedUpgradeLevel", r.InfusedUpgradeLevel);
    v("InfusedSlot", r.InfusedSlot);
    v("BonusInfusionSlots", r.BonusInfusionSlots);
    v("Slot", r.Slot);
    v("UpgradeLevel", r.UpgradeLevel);
    v("RarityUpgradesCount", r.RarityUpgradesCount);
    v("Quantity", r.Quantity);
    v("IsUpgrading", r.IsUpgrading);
  }
  bool operator==(const SerializedItem&) const = default;
};

// One worn item of a saved equipment set.
struct SavedEquipment {
  static constexpr const char* kStreamName = "SavedEquipment";
  std::int32_t ID = 0;
  std::int32_t UpgradeLevel = 0;
  std::int32_t RarityUpgradeCount = 0;
  Array<std::int32_t> InfusionIDs = Array<std::int32_t>(3, 0);  // 0 = empty infusion slot
  Array<std::int32_t> InfusionsUpgradeLevels = Array<std::int32_t>(3, 0);
  Array<std::int32_t> InfusionRarityUpgradeCount = Array<std::int32_t>(3, 0);

  // Always three entries per array: a record read from a file may hold shorter arrays or none, whose
  // missing entries copy as 0.
  SavedEquipment Clone() const;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("ID", r.ID);
    v("UpgradeLevel", r.UpgradeLevel);
    v("RarityUpgradeCount", r.RarityUpgradeCount);
    v("InfusionIDs", r.InfusionIDs);
    v("InfusionsUpgradeLevels", r.InfusionsUpgradeLevels);
    v("InfusionRarityUpgradeCount", r.InfusionRarityUpgradeCount);
  }
  bool operator==(const SavedEquipment&) const = default;
};

// One recruited hero.
struct SerializedAdventurer {
  static constexpr const char* kStreamName = "SerializedAdventurer";
  static constexpr int kEquipmentSets = 5;
  std::int32_t ID = 0;
  float Wounds = 0;
  float LastKnownWounds = 0;
  std::int32_t StatPointsRemaining = 0;
  bool IsResting = false;
  float RestingTimeRemaining = 0;
  std::vector<StoredBonusAttribute> LevelUpBonuses;
  std::vector<Array<std::int32_t>> PathBonuses;
  std::optional<StoredCombatStats> CombatStats = StoredCombatStats();  // absent in records of older files
  bool WasTitan = false;
  CombatPosition Position = CombatPosition::NONE;
  std::int32_t CurrentSkin = 0;
  bool StuckInCombat = false;
  std::int32_t CurrentEquipmentSet = 0;
  Array<std::vector<SavedEquipment>> EquipmentSets = Array<std::vector<SavedEquipment>>(kEquipmentSets);
  bool IsInCombat1 = false;  // this and the six below are not used
  bool IsInCombat23 = false;
  bool IsInCombat3 = false;
  std::int32_t DamageDone = 0;
  std::int32_t DamageTaken = 0;
  std::int32_t HealingDone = 0;
  bool IsInCombat = false;

  // Every field but the seven unused ones; the five equipment sets entry by entry. A record read from a
  // file may hold fewer sets or none: the copy still has five, the missing ones empty.
  SerializedAdventurer Clone() const;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("ID", r.ID);
    v("Wounds", r.Wounds);
    v("LastKnownWounds", r.LastKnownWounds);
    v("StatPointsRemaining", r.StatPointsRemaining);
    v("IsResting", r.IsResting);
    v("RestingTimeRemaining", r.RestingTimeRemaining);
    v("LevelUpBonuses", r.LevelUpBonuses);
    v("PathBonuses", r.PathBonuses);
    v("CombatStats", r.CombatStats);
    v("WasTitan", r.WasTitan);
    v("Position", r.Position);
    v("CurrentSkin", r.CurrentSkin);
    v("StuckInCombat", r.StuckInCombat);
    v("CurrentEquipmentSet", r.CurrentEquipmentSet);
    v("EquipmentSets", r.EquipmentSets);
    v("IsInCombat1", r.IsInCombat1);
    v("IsInCombat23", r.IsInCombat23);
    v("IsInCombat3", r.IsInCombat3);
    v("DamageDone", r.DamageDone);
    v("DamageTaken", r.DamageTaken);
    v("HealingDone", r.HealingDone);
    v("IsInCombat", r.IsInCombat);
  }
  bool operator==(const SerializedAdventurer&) const = default;
};

// A running fight of an arena button, or the heroes kept for the second stage of a chain. Only
// Adventurers, Luck, EmpowerLevel and PracticeFight are written; the rest keep their constructor values.
struct SerializedResults {
  static constexpr const char* kStreamName = "SerializedResults";
  std::vector<std::int32_t> Adventurers;  // AdventurerID of each hero, in team order
  std::int32_t Luck = 0;
  std::int32_t EmpowerLevel = 0;
  bool PracticeFight = false;
  std::vector<StoredReplayEntry> ReplayEntries;
  LeftRight WinningSide = LeftRight::Left;
  std::vector<Array<std::uint8_t>> CompressedLog;
  std::vector<Array<std::uint8_t>> CompressedSimpleLog;
  std::int32_t GoldRewards = 0;
  std::vector<SerializedItem> Rewards;
  std::vector<std::string> CombatLog;
  std::vector<std::string> SimpleLog;
  std::optional<StoredCombatLog> NewCombatLog;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Adventurers", r.Adventurers);
    v("Luck", r.Luck);
    v("EmpowerLevel", r.EmpowerLevel);
    v("PracticeFight", r.PracticeFight);
    v("ReplayEntries", r.ReplayEntries);
    v("WinningSide", r.WinningSide);
    v("CompressedLog", r.CompressedLog);
    v("CompressedSimpleLog", r.CompressedSimpleLog);
    v("GoldRewards", r.GoldRewards);
    v("Rewards", r.Rewards);
    v("CombatLog", r.CombatLog);
    v("SimpleLog", r.SimpleLog);
    v("NewCombatLog", r.NewCombatLog);
  }
  bool operator==(const SerializedResults&) const = default;
};

// One hero of an arena's saved team setup.
struct SavedSetupAdventurer {
  static constexpr const char* kStreamName = "SavedSetupAdventurer";
  static constexpr int kRunePlaces = 5;
  std::int32_t AdventurerID = 0;
  std::int32_t EmpowerLevel = 0;
  CombatPosition Position = CombatPosition::NONE;
  Array<std::int32_t> NewRunesID = Array<std::int32_t>(kRunePlaces, 0);  // 0 = no rune
  Array<std::int32_t> RunesUpgrade = Array<std::int32_t>(kRunePlaces, 0);
  Array<std::string> RunesID = Array<std::string>(kRunePlaces);  // legacy text ids, not used; stored absent

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("AdventurerID", r.AdventurerID);
    v("EmpowerLevel", r.EmpowerLevel);
    v("Position", r.Position);
    v("NewRunesID", r.NewRunesID);
    v("RunesUpgrade", r.RunesUpgrade);
    v("RunesID", r.RunesID);
  }
  bool operator==(const SavedSetupAdventurer&) const = default;
};

// One arena's state.
struct SerializedArena {
  static constexpr const char* kStreamName = "SerializedArena";
  std::string ID = "area_00_fight_00";
  ArenaState State = ArenaState::Hidden;
  std::int32_t KillCount = 0;
  std::int32_t TimeRemaining = 0;  // whole seconds left on the running fight or harvest
  Array<float> EnemyHealthRatio = Array<float>(4, 1.0f);
  Array<float> EnemyHealthRatioAtStart;  // empty = none
  std::optional<SerializedResults> FightResults;
  std::int32_t CurrentFight = 0;  // stage within a chain of two
  std::vector<SavedSetupAdventurer> SavedAdventurers;
  bool WasPurified = false;
  Array<Array<std::string>> RandomEnemySkills;  // not used

  // ID, State, KillCount, TimeRemaining, FightResults, WasPurified, EnemyHealthRatio, CurrentFight and
  // the setup entries; not the start ratios nor RandomEnemySkills.
  SerializedArena Clone() const;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("ID", r.ID);
    v("State", r.State);
    v("KillCount", r.KillCount);
    v("TimeRemaining", r.TimeRemaining);
    v("EnemyHealthRatio", r.EnemyHealthRatio);
    v("EnemyHealthRatioAtStart", r.EnemyHealthRatioAtStart);
    v("FightResults", r.FightResults);
    v("CurrentFight", r.CurrentFight);
    v("SavedAdventurers", r.SavedAdventurers);
    v("WasPurified", r.WasPurified);
    v("RandomEnemySkills", r.RandomEnemySkills);
  }
  bool operator==(const SerializedArena&) const = default;
};

// One workshop job. TimeRemaining and StartDuration count work points.
struct SerializedWorkshopIcon {
  static constexpr const char* kStreamName = "SerializedWorkshopIcon";
  std::int32_t NewID = 0;
  std::int32_t WearerID = -1;  // AdventurerID of the hero wearing the item; -1 = none
  std::int32_t UpgradeLevel = 0;
  std::int32_t RarityUpgrades = 0;
  float TimeRemaining = 0;
  float StartDuration = 0;
  bool Boosted = false;
  WorkMode CurrentWorkMode = WorkMode::Crafting;
  bool WillBeDoubleUpgrade = false;
  bool IsOnHold = false;  // waits for gold or materials
  std::string ItemID;     // legacy text form of NewID; used only when NewID is 0

  // Every field but WillBeDoubleUpgrade.
  SerializedWorkshopIcon Clone() const;

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("NewID", r.NewID);
    v("WearerID", r.WearerID);
    v("UpgradeLevel", r.UpgradeLevel);
    v("RarityUpgrades", r.RarityUpgrades);
    v("TimeRemaining", r.TimeRemaining);
    v("StartDuration", r.StartDuration);
    v("Boosted", r.Boosted);
    v("CurrentWorkMode", r.CurrentWorkMode);
    v("WillBeDoubleUpgrade", r.WillBeDoubleUpgrade);
    v("IsOnHold", r.IsOnHold);
    v("ItemID", r.ItemID);
  }
  bool operator==(const SerializedWorkshopIcon&) const = default;
};

// One guild's progress in one game mode.
struct SavedSlot {
  static constexpr const char* kStreamName = "SavedSlot";

  // Fills this new slot from a legacy root (see SaveData.h). Its item records are converted in the
  // legacy root too; a legacy id or recipe id that is not a number throws std::invalid_argument.
  void Initialize(SaveData& legacy);

  DateTime TimeOnQuit;         // UTC once written; the smallest date-time when new
  DateTime NetworkTimeOnQuit;  // UTC once written
  std::vector<SerializedItem> PlayerInventory;
  std::vector<SerializedArena> Arenas;
  std::vector<SerializedAdventurer> Adventurers;
  std::vector<SerializedWorkshopIcon> WorkshopIcons;
  std::vector<SerializedWorkshopIcon> WorkshopIconsGems;
  std::vector<std::int32_t> NewSavedRecipes;
  std::vector<std::string> ZoneTipsSeen;
  std::vector<std::string> FightIntroSeen;
  std::vector<StoredDailyQuest> DailyQuests;
  std::optional<StoredDailyQuest> TutorialQuest;
  std::int32_t PlayerGold = 0;  // legacy gold
  std::int64_t PlayerGoldLong = GlobalSettings::Instance().StartingGold;
  std::int32_t GuildLevel = 1;
  std::int32_t WorkshopLevel = 1;
  std::int32_t GuildExp = 0;
  std::int32_t WorkshopExp = 0;
  std::int32_t UnlockedCraftingIcons = 1;
  std::int32_t UnlockedAreas = 1;
  std::int32_t PaidAreas = 0;
  std::int32_t BoostedFightsRemainingTime = 0;
  bool InfusionUnlocked = false;  // not used
  bool AspectDefeated = false;
  bool VoidEnemyDefeated = false;
  bool ReflectionDefeated = false;
  bool VoidReflectionDefeated = false;
  bool VevizReflectionDefeated = false;
  std::int32_t AspectsDefeated = 0;  // Aspects flags
  SortType CurrentSort = SortType::Rarity;
  bool AddedInitialItems = false;  // not used
  GameMode CurrentGameMode = GameMode::Classic;
  std::int32_t InstantRestTickets = 0;  // not used: the root's tickets are
  bool DailyQuestRerolled = false;
  bool ResetHarvestLevel = true;
  bool ResetVevizTo5 = true;
  std::int32_t GoldAdCharges = GlobalSettings::Instance().PlantMaxCharges;
  std::int32_t GoldAdRemainingTime = GlobalSettings::Instance().PlantTimer;
  Array<std::int32_t> WorkshopUpgrades;  // empty until first use through SaveData_New::WorkshopUpgrades
  std::int32_t FightCount = 0;
  std::int32_t CurrentDailyArena = 0;
  std::int32_t CurrentVoidDailyArena = 0;
  std::int32_t CurrentVevizDailyArena = 0;
  bool DailyArenaActive = false;
  bool DailyVoidArenaActive = false;
  bool DailyVevizArenaActive = false;
  std::int32_t PastDailyArenas = 0;  // Aspects flags; not used
  std::int32_t CurrentReflectionScalingCount = 0;
  std::int32_t CurrentVoidReflectionScalingCount = 0;
  std::int32_t CurrentVevizReflectionScalingCount = 0;
  std::int32_t AdventurersUsingRecommendations = -8193;  // AdventurerType flags: every hero but Veviz
  std::vector<std::string> SavedRecipes;                 // legacy recipe identifiers; not used

  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("TimeOnQuit", r.TimeOnQuit);
    v("NetworkTimeOnQuit", r.NetworkTimeOnQuit);
    v("PlayerInventory", r.PlayerInventory);
    v("Arenas", r.Arenas);
    v("Adventurers", r.Adventurers);
    v("WorkshopIcons", r.WorkshopIcons);
    v("WorkshopIconsGems", r.WorkshopIconsGems);
    v("NewSavedRecipes", r.NewSavedRecipes);
    v("ZoneTipsSeen", r.ZoneTipsSeen);
    v("FightIntroSeen", r.FightIntroSeen);
    v("DailyQuests", r.DailyQuests);
    v("TutorialQuest", r.TutorialQuest);
    v("PlayerGold", r.PlayerGold);
    v("PlayerGoldLong", r.PlayerGoldLong);
    v("GuildLevel", r.GuildLevel);
    v("WorkshopLevel", r.WorkshopLevel);
    v("GuildExp", r.GuildExp);
    v("WorkshopExp", r.WorkshopExp);
    v("UnlockedCraftingIcons", r.UnlockedCraftingIcons);
    v("UnlockedAreas", r.UnlockedAreas);
    v("PaidAreas", r.PaidAreas);
    v("BoostedFightsRemainingTime", r.BoostedFightsRemainingTime);
    v("InfusionUnlocked", r.InfusionUnlocked);
    v("AspectDefeated", r.AspectDefeated);
    v("VoidEnemyDefeated", r.VoidEnemyDefeated);
    v("ReflectionDefeated", r.ReflectionDefeated);
    v("VoidReflectionDefeated", r.VoidReflectionDefeated);
    v("VevizReflectionDefeated", r.VevizReflectionDefeated);
    v("AspectsDefeated", r.AspectsDefeated, flagset::Aspects);
    v("CurrentSort", r.CurrentSort);
    v("AddedInitialItems", r.AddedInitialItems);
    v("CurrentGameMode", r.CurrentGameMode);
    v("InstantRestTickets", r.InstantRestTickets);
    v("DailyQuestRerolled", r.DailyQuestRerolled);
    v("ResetHarvestLevel", r.ResetHarvestLevel);
    v("ResetVevizTo5", r.ResetVevizTo5);
    v("GoldAdCharges", r.GoldAdCharges);
    v("GoldAdRemainingTime", r.GoldAdRemainingTime);
    v("WorkshopUpgrades", r.WorkshopUpgrades);
    v("FightCount", r.FightCount);
    v("CurrentDailyArena", r.CurrentDailyArena);
    v("CurrentVoidDailyArena", r.CurrentVoidDailyArena);
    v("CurrentVevizDailyArena", r.CurrentVevizDailyArena);
    v("DailyArenaActive", r.DailyArenaActive);
    v("DailyVoidArenaActive", r.DailyVoidArenaActive);
    v("DailyVevizArenaActive", r.DailyVevizArenaActive);
    v("PastDailyArenas", r.PastDailyArenas, flagset::Aspects);
    v("CurrentReflectionScalingCount", r.CurrentReflectionScalingCount);
    v("CurrentVoidReflectionScalingCount", r.CurrentVoidReflectionScalingCount);
    v("CurrentVevizReflectionScalingCount", r.CurrentVevizReflectionScalingCount);
    v("AdventurersUsingRecommendations", r.AdventurersUsingRecommendations, flagset::AdventurerType);
    v("SavedRecipes", r.SavedRecipes);
  }
  bool operator==(const SavedSlot&) const = default;
};

}  // namespace zv
