/*
 * Carries a legacy single-guild root over into the current layout. The root's Initialize hands the
 * guild's own progress to slot 0, then copies the options, gems and counters that the slots share.
 * Both functions expect a freshly built target: scalars are overwritten, but list entries are
 * appended to what is already there.
 */
#include "save/SaveData.h"

#include "save/SaveData_New.h"

namespace zv {

void SavedSlot::Initialize(SaveData& legacy) {
  // Lists are filled with clones in their stored order, and a second call on the same slot would
  // double them.
  TimeOnQuit = legacy.TimeOnQuit;
  NetworkTimeOnQuit = legacy.NetworkTimeOnQuit;
  for (SerializedItem& item : legacy.PlayerInventory) PlayerInventory.push_back(item.Clone());
  for (const SerializedArena& arena : legacy.Arenas) Arenas.push_back(arena.Clone());
  for (const SerializedAdventurer& hero : legacy.Adventurers) Adventurers.push_back(hero.Clone());
  for (const SerializedWorkshopIcon& job : legacy.WorkshopIcons) WorkshopIcons.push_back(job.Clone());
  for (const SerializedWorkshopIcon& job : legacy.WorkshopIconsGems) WorkshopIconsGems.push_back(job.Clone());
  // Recipe ids are text in the legacy root and numbers in the slot, so they are parsed one by one.
  // An exception here leaves the lists above already filled, so the target must then be discarded.
  for (const std::string& recipe : legacy.SavedRecipes) NewSavedRecipes.push_back(ParseLegacyNumber(recipe));
  // The legacy gold stays apart: start-up adds it to the slot's own starting gold.
  PlayerGold = legacy.PlayerGold;
  GuildLevel = legacy.GuildLevel;
  WorkshopLevel = legacy.WorkshopLevel;
  GuildExp = legacy.GuildExp;
  WorkshopExp = legacy.WorkshopExp;
  UnlockedCraftingIcons = legacy.UnlockedCraftingIcons;
  UnlockedAreas = legacy.UnlockedAreas;
  PaidAreas = legacy.PaidAreas;
  BoostedFightsRemainingTime = legacy.BoostedFightsRemainingTime;
  InfusionUnlocked = legacy.InfusionUnlocked;
  AspectDefeated = legacy.AspectDefeated;
  CurrentSort = legacy.CurrentSort;
  AddedInitialItems = legacy.AddedInitialItems;
}

void SaveData_New::Initialize(SaveData& legacy) {
  Slots.at(0).Initialize(legacy);
  // These accessors go through the current slot, not slot 0 by name. The two agree because a new
  // root starts with CurrentSaveSlot at 0.
  GoldAdCharges() = legacy.PlantCharges;
  GoldAdRemainingTime() = legacy.PlantRemainingTime;
  UnlockedCraftingIconsGems = legacy.UnlockedCraftingIconsGems;
  GemCharges = legacy.GemCharges;
  EnableGPG = legacy.EnableGPG;
  EnabledNotifications = legacy.EnabledNotifications;
  CodesRedeemed = legacy.CodesRedeemed;
  GoldObtained = legacy.GoldObtained;
  HarvestsCompleted = legacy.HarvestsCompleted;
  CurrentReplayOptions = legacy.CurrentReplayOptions;
  CurrentIntroOptions = legacy.CurrentIntroOptions;
  ShowSkillDuration = legacy.ShowSkillDuration;
  // Replaces the new root's default of true with the legacy value, which is false unless the file
  // stored otherwise.
  ResetPath = legacy.ResetPath;
  AutoSave = legacy.AutoSave;
  LatestGameVersion = legacy.LatestGameVersion;
  TipsSeen = legacy.TipsSeen;
  AutoTutorialsSeen = legacy.AutoTutorialsSeen;
  Gems = legacy.Gems;
  BonusSpeedCount = legacy.BonusSpeedCount;
  SelectedSpeedCount = legacy.SelectedSpeedCount;
  BonusMultiQuestCount = legacy.BonusMultiQuestCount;
  BonusRestingCount = legacy.BonusRestingCount;
  WasDailyQuestRerolled() = legacy.DailyQuestRerolled;
}

}  // namespace zv
