/*
 * Holds the legacy state as plain public members and describes them once more in Fields, which
 * hands a visitor the stored name and the member in turn. Whatever the stored data lacks keeps its
 * initializer, so the initializers are part of the file format's meaning. A member that is
 * declared but not listed in Fields would be invisible to a visitor, yet would still count in the
 * comparison.
 */
#pragma once
// The root of older versions of the game, which kept one guild in "SaveData.dqx". The game never writes
// it; the save service reads it when no main save file exists and migrates it into slot 0 of a fresh
// SaveData_New (SaveData_New::Initialize). Like the current root, it starts from these defaults when
// read and takes a stored member only when both its name and its type match a field.
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "save/Records.h"

namespace zv {

// One object mixes what the current layout separates: the guild's progress, which migration puts
// in a slot, and player-wide settings, which it puts in the root.
class SaveData {
 public:
  static constexpr const char* kStreamName = "SaveData";

  DateTime TimeOnQuit;
  DateTime NetworkTimeOnQuit;
  std::vector<SerializedItem> PlayerInventory;
  std::vector<SerializedArena> Arenas;
  std::vector<SerializedAdventurer> Adventurers;
  // Two separate job lists, which migration keeps apart in the slot.
  std::vector<SerializedWorkshopIcon> WorkshopIcons;
  std::vector<SerializedWorkshopIcon> WorkshopIconsGems;
  std::vector<std::string> SavedRecipes;  // recipe ids in decimal text
  std::vector<std::string> ZoneTipsSeen;
  std::vector<std::string> FightIntroSeen;
  std::vector<StoredDailyQuest> DailyQuests;
  // Looked up when an object is built, so the global settings must be usable by then. A file
  // without this member yields the starting gold, not 0.
  std::int32_t PlayerGold = GlobalSettings::Instance().StartingGold;
  std::int32_t GuildLevel = 1;
  std::int32_t WorkshopLevel = 1;
  std::int32_t GuildExp = 0;
  std::int32_t WorkshopExp = 0;
  std::int32_t UnlockedCraftingIcons = 1;
  std::int32_t UnlockedAreas = 1;
  std::int32_t PaidAreas = 0;
  std::int32_t BoostedFightsRemainingTime = 0;
  bool InfusionUnlocked = false;
  bool AspectDefeated = false;
  std::int32_t AspectsDefeated = 0;  // Aspects flags
  SortType CurrentSort = SortType::Rarity;
  // Unlike UnlockedCraftingIcons, which migrates into the slot, this count goes to the shared
  // root.
  std::int32_t UnlockedCraftingIconsGems = 0;
  // Migrates under another name: PlantCharges and PlantRemainingTime become the slot's
  // GoldAdCharges and GoldAdRemainingTime.
  std::int32_t PlantCharges = GlobalSettings::Instance().PlantMaxCharges;
  // One charge per configured bonus: a list of 3 bonuses gives 3 charges. The cast turns the
  // unsigned size into the stored 32-bit type.
  std::int32_t GemCharges = static_cast<std::int32_t>(IAPSettings::Instance().AdsGemsBonuses.size());
  std::int32_t PlantRemainingTime = 0;
  float MusicVolume = 0.5f;
  bool EnableGPG = true;
  // As a signed 32-bit value, -1 has every bit set, so a file without this member reads as all
  // notifications enabled.
  std::int32_t EnabledNotifications = -1;  // NotificationTypes bits
  std::int32_t CodesRedeemed = 0;          // RedemptionCodes flags
  std::int32_t GoldObtained = 0;
  std::int32_t HarvestsCompleted = 0;
  ReplayOptions CurrentReplayOptions = ReplayOptions::AlwaysShow;
  FightIntroOptions CurrentIntroOptions = FightIntroOptions::OncePerDay;
  bool ShowSkillDuration = true;
  bool ResetPath = false;  // a legacy guild still has its heroes' paths reset once
  bool AddedInitialItems = false;
  bool ShowPleaseRateUs = true;
  bool AutoSave = true;
  double LatestGameVersion = 9999;
  std::int32_t RecruitedAdventurers = 0;  // AdventurerType flags
  std::int32_t TipsSeen = 0;              // TipCategory flags
  std::int32_t AutoTutorialsSeen = 0;     // AutoTutorials flags
  std::int32_t Gems = 0;
  std::int32_t BonusSpeedCount = 0;
  // -1 stands apart from a real choice such as 0, and migration copies it unchanged, so "not
  // chosen yet" survives.
  std::int32_t SelectedSpeedCount = -1;
  std::int32_t BonusMultiQuestCount = 0;
  std::int32_t BonusRestingCount = 0;
  // Becomes the slot's own flag on migration, not the root member of the same name.
  bool DailyQuestRerolled = false;
  std::int32_t CurrentLuckBonus = 0;
  bool MuteMusic = false;
  bool Free500GemsGiven = false;
  std::int32_t BonusStaminaCount = 0;
  std::int32_t BonusLuckCount = 0;
  std::string UserID;
  bool InstantQuestTimers = false;

  // Self is deduced, so the same list serves a const object that is being inspected and a mutable
  // one that is being filled. The quoted names are what stored members are matched by: renaming a
  // C++ member is harmless, while changing its string makes existing files fall back to the
  // default for it.
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("TimeOnQuit", r.TimeOnQuit);
    v("NetworkTimeOnQuit", r.NetworkTimeOnQuit);
    v("PlayerInventory", r.PlayerInventory);
    v("Arenas", r.Arenas);
    v("Adventurers", r.Adventurers);
    v("WorkshopIcons", r.WorkshopIcons);
    v("WorkshopIconsGems", r.WorkshopIconsGems);
    v("SavedRecipes", r.SavedRecipes);
    v("ZoneTipsSeen", r.ZoneTipsSeen);
    v("FightIntroSeen", r.FightIntroSeen);
    v("DailyQuests", r.DailyQuests);
    v("PlayerGold", r.PlayerGold);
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
    // A bit set passes its flag table as a third argument, so the visitor can tell it from a plain
    // integer. Leaving the table out would still compile for a visitor that accepts two arguments,
    // but would describe the member as an ordinary number.
    v("AspectsDefeated", r.AspectsDefeated, flagset::Aspects);
    v("CurrentSort", r.CurrentSort);
    v("UnlockedCraftingIconsGems", r.UnlockedCraftingIconsGems);
    v("PlantCharges", r.PlantCharges);
    v("GemCharges", r.GemCharges);
    v("PlantRemainingTime", r.PlantRemainingTime);
    v("MusicVolume", r.MusicVolume);
    v("EnableGPG", r.EnableGPG);
    v("EnabledNotifications", r.EnabledNotifications, flagset::NotificationTypes);
    v("CodesRedeemed", r.CodesRedeemed, flagset::RedemptionCodes);
    v("GoldObtained", r.GoldObtained);
    v("HarvestsCompleted", r.HarvestsCompleted);
    v("CurrentReplayOptions", r.CurrentReplayOptions);
    v("CurrentIntroOptions", r.CurrentIntroOptions);
    v("ShowSkillDuration", r.ShowSkillDuration);
    v("ResetPath", r.ResetPath);
    v("AddedInitialItems", r.AddedInitialItems);
    v("ShowPleaseRateUs", r.ShowPleaseRateUs);
    v("AutoSave", r.AutoSave);
    v("LatestGameVersion", r.LatestGameVersion);
    v("RecruitedAdventurers", r.RecruitedAdventurers, flagset::AdventurerType);
    v("TipsSeen", r.TipsSeen, flagset::TipCategory);
    v("AutoTutorialsSeen", r.AutoTutorialsSeen, flagset::AutoTutorials);
    v("Gems", r.Gems);
    v("BonusSpeedCount", r.BonusSpeedCount);
    v("SelectedSpeedCount", r.SelectedSpeedCount);
    v("BonusMultiQuestCount", r.BonusMultiQuestCount);
    v("BonusRestingCount", r.BonusRestingCount);
    v("DailyQuestRerolled", r.DailyQuestRerolled);
    v("CurrentLuckBonus", r.CurrentLuckBonus);
    v("MuteMusic", r.MuteMusic);
    v("Free500GemsGiven", r.Free500GemsGiven);
    v("BonusStaminaCount", r.BonusStaminaCount);
    v("BonusLuckCount", r.BonusLuckCount);
    v("UserID", r.UserID);
    v("InstantQuestTimers", r.InstantQuestTimers);
  }
  // Compares member by member in declaration order, including the lists' contents.
  bool operator==(const SaveData&) const = default;
};

}  // namespace zv
