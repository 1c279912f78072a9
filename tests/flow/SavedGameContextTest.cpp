/*
 * Checks that settings read through static accessors follow the save handed out by the installed
 * context, for values of the selected slot and for values the slots share.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/settings/Settings.h"
#include "flow/SavedGameContext.h"

namespace zv {
namespace {

TEST(SavedGameContext, LookupsReadTheCurrentSlotAndTheSharedValues) {
  SaveData_New data;
  data.Slots.resize(2);
  data.Slots[1].CurrentGameMode = GameMode::Endless;
  data.Slots[1].GuildLevel = 10;
  data.GemCharges = 1;
  data.AutoTutorialsSeen = ToInt(AutoTutorials::Lucky);
  // The callback returns data by reference, so the change of CurrentSaveSlot below shows in the
  // next lookup with nothing installed again.
  SavedGameContext context([&]() -> const SaveData_New& { return data; });
  ScopedGameContext installed(context);
  SettingsSet set;
  set.iap.AdsGemsBonuses = {10, 20, 50};
  set.tutorials.luckyTips = "lucky";
  ScopedSettings settings(set);

  EXPECT_EQ(Constants::MAXWORKSHOPLEVEL(), 215);
  EXPECT_EQ(GlobalSettings::Instance().PlantGold(), 100);
  data.CurrentSaveSlot = 1;
  EXPECT_EQ(Constants::MAXWORKSHOPLEVEL(), 170);
  EXPECT_EQ(GlobalSettings::Instance().PlantGold(), 5000);
  EXPECT_EQ(IAPSettings::Instance().GetAdsGemValue(), 50);
  EXPECT_EQ(TutorialSettings::Instance().GetUnlockedAutoTips(), (std::vector<Tutorial>{{"Lucky Drops", "lucky"}}));
}

}  // namespace
}  // namespace zv
