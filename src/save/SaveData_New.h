#pragma once
// The root of the saved state: the save slots, the current slot's index and what all slots share.
// The per-slot accessors read and write Slots[CurrentSaveSlot]; an index outside the list throws
// std::out_of_range from every one of them (during a load that is a failed load).
//
// Unlike the records inside it, the root starts from these defaults when read, and takes a stored
// member only when both its name and its type match a field (see SaveStream.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/IAPSettings.h"
#include "save/Records.h"

namespace zv {

class SaveData_New {
 public:
  static constexpr const char* kStreamName = "SaveData_New";

  SaveData_New();

  std::vector<SavedSlot> Slots;
  std::int32_t CurrentSaveSlot = 0;
  std::int32_t RecruitedAdventurers = 0;  // AdventurerType flags, every hero ever recruited
  std::int32_t AdventurerTitles = 0;      // AdventurerType flags
  std::int32_t UnlockedCraftingIconsGems = 0;
  std::int32_t GemCharges =
      static_cast<std::int32_t>(IAPSettings::Instance().AdsGemsBonuses.size());  // gem adverts left today
  bool EnableGPG = true;
  bool SimpleAbilities = true;
  std::int32_t EnabledNotifications = -1;  // NotificationTypes bits; every bit set when new
  std::int32_t CodesRedeemed = 0;          // RedemptionCodes flags
  std::int32_t GoldObtained = 0;
  std::int32_t HarvestsCompleted = 0;
  float MusicVolume = 0.5f;
  ReplayOptions CurrentReplayOptions = ReplayOptions::AlwaysShow;
  FightIntroOptions CurrentIntroOptions = FightIntroOptions::OncePerDay;
  bool ShowSkillDuration = true;
  bool ResetPath = true;
  bool ShowPleaseRateUs = true;
  bool AutoSave = true;
  double LatestGameVersion = 9999;
  bool DefeatedVeviz = false;
  bool DefeatedHardVeviz = false;
  bool LightMode = false;
  std::int32_t RecentFights = 0;
  std::int32_t ReflectionSpawnDelay = 0;
  std::int32_t TipsSeen = 0;           // TipCategory flags
  std::int32_t AutoTutorialsSeen = 0;  // AutoTutorials flags
  std::vector<AttributeType> AttributesSeen;
  std::int32_t Gems = 0;
  std::int32_t BonusSpeedCount = 0;
  std::int32_t SelectedSpeedCount = -1;  // -1 = not chosen yet
  std::int32_t BonusMultiQuestCount = 0;
  std::int32_t BonusRestingCount = 0;
  std::int32_t InstantAdTicket = 0;
  std::int32_t InstantRestTickets = 0;
  DateTime GlobalNetworkTimeOnQuit;  // UTC once written
  std::vector<std::vector<std::int32_t>> PurchasedSkins;
  bool PracticeModeUnlocked = false;
  bool ReflectionsPurchased = false;
  bool VoidReflectionsPurchased = false;
  bool VevizReflectionsPurchased = false;
  bool ExtraSaveSlotsPurchased = false;
  bool DailyQuestRerolled = false;                                         // not used: each slot has its own flag
  std::int32_t PlantCharges = GlobalSettings::Instance().PlantMaxCharges;  // not used
  std::int32_t PlantRemainingTime = 0;                                     // not used

  // The current slot.
  SavedSlot& CurrentSlot() { return Slots.at(static_cast<std::size_t>(CurrentSaveSlot)); }
  const SavedSlot& CurrentSlot() const { return Slots.at(static_cast<std::size_t>(CurrentSaveSlot)); }

#define ZV_SLOT_PROPERTY(NAME, FIELD)          \
  auto& NAME() { return CurrentSlot().FIELD; } \
  const auto& NAME() const { return CurrentSlot().FIELD; }
  ZV_SLOT_PROPERTY(TimeOnQuit, TimeOnQuit)
  ZV_SLOT_PROPERTY(NetworkTimeOnQuit, NetworkTimeOnQuit)
  ZV_SLOT_PROPERTY(PlayerInventory, PlayerInventory)
  ZV_SLOT_PROPERTY(Arenas, Arenas)
  ZV_SLOT_PROPERTY(Adventurers, Adventurers)
  ZV_SLOT_PROPERTY(WorkshopIcons, WorkshopIcons)
  ZV_SLOT_PROPERTY(WorkshopIconsGems, WorkshopIconsGems)
  ZV_SLOT_PROPERTY(ZoneTipsSeen, ZoneTipsSeen)
  ZV_SLOT_PROPERTY(FightIntroSeen, FightIntroSeen)
  ZV_SLOT_PROPERTY(DailyQuests, DailyQuests)
  // A slot read from an older file without a recipe list reads as an empty list, which the slot keeps.
  ZV_SLOT_PROPERTY(SavedRecipes, NewSavedRecipes)
  ZV_SLOT_PROPERTY(TutorialQuest, TutorialQuest)
  ZV_SLOT_PROPERTY(PlayerGold, PlayerGold)
  ZV_SLOT_PROPERTY(PlayerGoldLong, PlayerGoldLong)
  ZV_SLOT_PROPERTY(GuildLevel, GuildLevel)
  ZV_SLOT_PROPERTY(WorkshopLevel, WorkshopLevel)
  ZV_SLOT_PROPERTY(GuildExp, GuildExp)
  ZV_SLOT_PROPERTY(WorkshopExp, WorkshopExp)
  ZV_SLOT_PROPERTY(UnlockedCraftingIcons, UnlockedCraftingIcons)
  ZV_SLOT_PROPERTY(UnlockedAreas, UnlockedAreas)
  ZV_SLOT_PROPERTY(PaidAreas, PaidAreas)
  ZV_SLOT_PROPERTY(BoostedFightsRemainingTime, BoostedFightsRemainingTime)
  ZV_SLOT_PROPERTY(FightCount, FightCount)
  ZV_SLOT_PROPERTY(GoldAdCharges, GoldAdCharges)
  ZV_SLOT_PROPERTY(GoldAdRemainingTime, GoldAdRemainingTime)
  ZV_SLOT_PROPERTY(CurrentDailyArena, CurrentDailyArena)
  ZV_SLOT_PROPERTY(CurrentVoidDailyArena, CurrentVoidDailyArena)
  ZV_SLOT_PROPERTY(CurrentVevizDailyArena, CurrentVevizDailyArena)
  ZV_SLOT_PROPERTY(CurrentReflectionScalingCount, CurrentReflectionScalingCount)
  ZV_SLOT_PROPERTY(CurrentVoidReflectionScalingCount, CurrentVoidReflectionScalingCount)
  ZV_SLOT_PROPERTY(CurrentVevizReflectionScalingCount, CurrentVevizReflectionScalingCount)
  ZV_SLOT_PROPERTY(InfusionUnlocked, InfusionUnlocked)
  ZV_SLOT_PROPERTY(AspectDefeated, AspectDefeated)
  ZV_SLOT_PROPERTY(VoidEnemyDefeated, VoidEnemyDefeated)
  ZV_SLOT_PROPERTY(ReflectionDefeated, ReflectionDefeated)
  ZV_SLOT_PROPERTY(VoidReflectionDefeated, VoidReflectionDefeated)
  ZV_SLOT_PROPERTY(VevizReflectionDefeated, VevizReflectionDefeated)
  ZV_SLOT_PROPERTY(AddedInitialItems, AddedInitialItems)
  ZV_SLOT_PROPERTY(ResetVevizTo5, ResetVevizTo5)
  ZV_SLOT_PROPERTY(DailyArenaActive, DailyArenaActive)
  ZV_SLOT_PROPERTY(DailyVoidArenaActive, DailyVoidArenaActive)
  ZV_SLOT_PROPERTY(DailyVevizArenaActive, DailyVevizArenaActive)
  ZV_SLOT_PROPERTY(ResethHarvestLevel, ResetHarvestLevel)
  ZV_SLOT_PROPERTY(WasDailyQuestRerolled, DailyQuestRerolled)
  ZV_SLOT_PROPERTY(AspectsDefeated, AspectsDefeated)  // Aspects flags
  ZV_SLOT_PROPERTY(CurrentSort, CurrentSort)
  ZV_SLOT_PROPERTY(CurrentGameMode, CurrentGameMode)
  ZV_SLOT_PROPERTY(AdventurersUsingRecommendations, AdventurersUsingRecommendations)  // AdventurerType flags
#undef ZV_SLOT_PROPERTY

  // One level per workshop upgrade node, indexed by WorkshopUpgrade. A missing or short array is
  // replaced in the slot by one of 36 entries that keeps the old entries; a longer one is kept as it is.
  Array<std::int32_t>& WorkshopUpgrades();

  // Migrates a legacy root into slot 0 of this new root (see SaveData.h); throws as SavedSlot::Initialize.
  void Initialize(SaveData& legacy);

  // True when any slot, not only the current one, has beaten a reflection boss.
  bool ReflectionDefeatedInAnySlot() const;

  // The stored members, in declaration order.
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Slots", r.Slots);
    v("CurrentSaveSlot", r.CurrentSaveSlot);
    v("RecruitedAdventurers", r.RecruitedAdventurers, flagset::AdventurerType);
    v("AdventurerTitles", r.AdventurerTitles, flagset::AdventurerType);
    v("UnlockedCraftingIconsGems", r.UnlockedCraftingIconsGems);
    v("GemCharges", r.GemCharges);
    v("EnableGPG", r.EnableGPG);
    v("SimpleAbilities", r.SimpleAbilities);
    v("EnabledNotifications", r.EnabledNotifications, flagset::NotificationTypes);
    v("CodesRedeemed", r.CodesRedeemed, flagset::RedemptionCodes);
    v("GoldObtained", r.GoldObtained);
    v("HarvestsCompleted", r.HarvestsCompleted);
    v("MusicVolume", r.MusicVolume);
    v("CurrentReplayOptions", r.CurrentReplayOptions);
    v("CurrentIntroOptions", r.CurrentIntroOptions);
    v("ShowSkillDuration", r.ShowSkillDuration);
    v("ResetPath", r.ResetPath);
    v("ShowPleaseRateUs", r.ShowPleaseRateUs);
    v("AutoSave", r.AutoSave);
    v("LatestGameVersion", r.LatestGameVersion);
    v("DefeatedVeviz", r.DefeatedVeviz);
    v("DefeatedHardVeviz", r.DefeatedHardVeviz);
    v("LightMode", r.LightMode);
    v("RecentFights", r.RecentFights);
    v("ReflectionSpawnDelay", r.ReflectionSpawnDelay);
    v("TipsSeen", r.TipsSeen, flagset::TipCategory);
    v("AutoTutorialsSeen", r.AutoTutorialsSeen, flagset::AutoTutorials);
    v("AttributesSeen", r.AttributesSeen);
    v("Gems", r.Gems);
    v("BonusSpeedCount", r.BonusSpeedCount);
    v("SelectedSpeedCount", r.SelectedSpeedCount);
    v("BonusMultiQuestCount", r.BonusMultiQuestCount);
    v("BonusRestingCount", r.BonusRestingCount);
    v("InstantAdTicket", r.InstantAdTicket);
    v("InstantRestTickets", r.InstantRestTickets);
    v("GlobalNetworkTimeOnQuit", r.GlobalNetworkTimeOnQuit);
    v("PurchasedSkins", r.PurchasedSkins);
    v("PracticeModeUnlocked", r.PracticeModeUnlocked);
    v("ReflectionsPurchased", r.ReflectionsPurchased);
    v("VoidReflectionsPurchased", r.VoidReflectionsPurchased);
    v("VevizReflectionsPurchased", r.VevizReflectionsPurchased);
    v("ExtraSaveSlotsPurchased", r.ExtraSaveSlotsPurchased);
    v("DailyQuestRerolled", r.DailyQuestRerolled);
    v("PlantCharges", r.PlantCharges);
    v("PlantRemainingTime", r.PlantRemainingTime);
  }
  bool operator==(const SaveData_New&) const = default;
};

}  // namespace zv
