// The workshop's slots over the saved state: their set-up from the stored counts, the lock labels,
// unlocking for gold and gems, and jobs that survive a restart.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "core/settings/GlobalSettings.h"
#include "save/SaveLoad.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

using WorkshopSlots = WorkshopTest;

// A stored gold count above eight is split at load: 11 becomes 8 gold slots plus 3 gem slots, and
// both numbers are written back to the saved data. Gem slots 0 to 2 are therefore open and slot 3
// is the first locked one.
TEST_F(WorkshopSlots, ALegacyCountPastEightOpensGemSlots) {
  Data().UnlockedCraftingIcons() = 11;
  Data().UnlockedCraftingIconsGems = 0;
  Page().LoadIcons();
  EXPECT_EQ(Data().UnlockedCraftingIcons(), 8);
  EXPECT_EQ(Data().UnlockedCraftingIconsGems, 3);
  EXPECT_FALSE(Gold(7).Locked());
  EXPECT_FALSE(Gem(2).Locked());
  EXPECT_TRUE(Gem(3).Locked());

  // The same page is loaded a second time, so loading must also lock slots again: gold slot 1 was
  // open after the first load.
  Data().UnlockedCraftingIcons() = 0;
  Page().LoadIcons();
  EXPECT_FALSE(Gold(0).Locked()) << "the first gold slot is always open";
  EXPECT_TRUE(Gold(1).Locked());
}

TEST_F(WorkshopSlots, LockedSlotsShowTheirPrice) {
  struct Case {
    int price;
    const char* label;
  };
  // Thousands are cut off, not rounded, so 15500 reads 15k. Exactly 10000 still shows all its
  // digits; the short form applies only above it.
  for (const Case c : {Case{25000, "25k"}, Case{15500, "15k"}, Case{10000, "10000"}, Case{9999, "9999"}}) {
    Gold(5).GoldCost = c.price;
    Gold(5).Lock();
    EXPECT_EQ(Gold(5).costText()->text(), QString::fromLatin1(c.label)) << c.price;
  }
  Gem(0).Lock();
  EXPECT_EQ(Gem(0).costText()->text(), QStringLiteral("200"));
  Prepare(1);
  EXPECT_EQ(Gold(3).GoldCost, GlobalSettings::Instance().CraftingIconCosts[2]) << "gold slot j costs entry j - 1";
  Gold(3).Unlock();
  EXPECT_EQ(Gold(3).costText()->text(), QString());
  EXPECT_FALSE(Gold(3).lockImage()->shown());
}

// A locked slot's price reads green only while the guild can pay it, and follows the purse as it
// changes, spending included (which tells the slots nothing).
TEST_F(WorkshopSlots, ALockedPriceFollowsWhatTheGuildHolds) {
  Prepare(1, 0);
  Ui().Introduction->Close();
  Ui().EnableWorkshopTab();
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Workshop));
  const int price = Gold(1).GoldCost;
  const int gems = GlobalSettings::Instance().CraftingIconCostGems;
  // Emptying the gems first makes the later top-up equal exactly one gem slot's price, whatever
  // the guild started with.
  Game().SpendGems(Game().PlayerGems(), "test");
  // One gold short and then the exact price pin the boundary: holding just the price is enough.
  SetGold(price - 1);
  Frames(1);
  EXPECT_FALSE(Gold(1).affordable());
  EXPECT_FALSE(Gem(0).affordable());
  SetGold(price);
  Game().AddGems(gems, std::nullopt, 0);
  Frames(1);
  EXPECT_TRUE(Gold(1).affordable());
  EXPECT_FALSE(Gold(2).affordable()) << "the next slot costs more";
  EXPECT_TRUE(Gem(0).affordable());
  SetGold(0);
  Frames(1);
  EXPECT_FALSE(Gold(1).affordable());
  EXPECT_FALSE(Gold(0).affordable()) << "an open slot has no price to pay";
}

TEST_F(WorkshopSlots, UnlockingOpensTheNextSlotOfItsKindWhicheverWasTapped) {
  // Five gold slots are open, 0 to 4, so the next to open is slot 5, and its price is entry 4.
  Prepare(5, 0);
  const int price = GlobalSettings::Instance().CraftingIconCosts[4];
  SetGold(price);
  // The purse holds exactly slot 5's price. A usable button and zero gold afterwards show that
  // this price is charged, although slot 7 was tapped.
  Gold(7).button()->click();
  ASSERT_TRUE(Page().unlockPanel()->active());
  EXPECT_TRUE(Page().unlockPanel()->unlockButton()->interactable());
  Page().unlockPanel()->unlockButton()->click();
  EXPECT_FALSE(Gold(5).Locked());
  EXPECT_TRUE(Gold(7).Locked());
  EXPECT_EQ(Data().UnlockedCraftingIcons(), 6);
  EXPECT_EQ(Gold(), 0);
  EXPECT_FALSE(Page().unlockPanel()->active());

  // Tops the gems up to exactly one slot's price, so the purse must end at zero. Tapping gem slot
  // 4 opens gem slot 0, by the same rule as for gold.
  Game().AddGems(GlobalSettings::Instance().CraftingIconCostGems - Game().PlayerGems(), std::nullopt, 0);
  Gem(4).button()->click();
  Page().unlockPanel()->unlockButton()->click();
  EXPECT_FALSE(Gem(0).Locked());
  EXPECT_EQ(Data().UnlockedCraftingIconsGems, 1);
  EXPECT_EQ(Game().PlayerGems(), 0);
}

TEST_F(WorkshopSlots, GemsArrivingLeaveTheGoldUnlockAlone) {
  Prepare(5, 0);
  const int price = GlobalSettings::Instance().CraftingIconCosts[4];
  SetGold(price - 1);
  Gold(6).button()->click();
  EXPECT_FALSE(Page().unlockPanel()->unlockButton()->interactable());
  Game().AddGems(10000, std::nullopt, 0);
  EXPECT_FALSE(Page().unlockPanel()->unlockButton()->interactable()) << "the gold popup follows the gold";
  // Calls the unlock directly, past the disabled button, so the method itself has to check the
  // price.
  Page().UnlockGoldIcon();
  EXPECT_EQ(Gold(), price - 1) << "an unlock that cannot be paid changes nothing";
  EXPECT_TRUE(Gold(5).Locked());
}

// Loading packs running jobs first and finished ones after them: gold slot 2 moves to 0, 5 to 1,
// and the finished craft from 7 to 2. The queued job stays in gem slot 0.
TEST_F(WorkshopSlots, JobsComeBackAfterARestartPackedIntoTheFirstSlots) {
  SetGold(1000000);
  Give(kSkin, 100);
  Give(kTier1, 100);
  const auto upgraded = OwnedAxe(1);
  const auto dismantled = OwnedAxe(2);
  const auto queued = OwnedAxe(3);
  // A finished craft in gold slot 7, then running jobs in gold slots 2 and 5 and a queued upgrade in a
  // gem slot; the others are free.
  Prepare(8, 1);
  // With every gold slot locked, opening one before each job decides where that job lands. The
  // finished craft is not collected, so it keeps slot 7 occupied.
  for (int i = 0; i < 8; ++i) Gold(i).Lock();
  Gold(7).Unlock();
  ASSERT_TRUE(CraftAxe());
  WinUntilDone();
  Gold(2).Unlock();
  ASSERT_TRUE(Upgrade(upgraded));
  Gold(5).Unlock();
  ASSERT_TRUE(Dismantle(dismantled));
  Win();
  const int upgradeLeft = Gold(2).DurationLeft();
  const int dismantleLeft = Gold(5).DurationLeft();
  // Without gold the upgrade is still accepted but goes on hold. The open gold slots are all
  // taken, so it lands in gem slot 0.
  SetGold(0);
  ASSERT_TRUE(Upgrade(queued));
  ASSERT_TRUE(Gem(0).IsOnHold());
  Gem(0).Boosted = true;
  ASSERT_EQ(Badge(), 1);

  Restart();
  ASSERT_TRUE(Gold(0).Item() && Gold(1).Item() && Gold(2).Item() && Gem(0).Item());
  EXPECT_EQ(Gold(0).CurrentMode, WorkMode::Upgrading);
  EXPECT_EQ(Gold(0).DurationLeft(), upgradeLeft);
  EXPECT_EQ(Gold(1).CurrentMode, WorkMode::Dismantling);
  EXPECT_EQ(Gold(1).DurationLeft(), dismantleLeft);
  EXPECT_GT(Gold(1).DismantlingGold, 0) << "what a dismantling returns is worked out again";
  EXPECT_TRUE(Gold(2).TimerEnded());
  EXPECT_EQ(Gold(2).timerText()->text(), QStringLiteral("<color=#E3991F>DONE</color>"));
  EXPECT_TRUE(Gem(0).IsOnHold());
  EXPECT_TRUE(Gem(0).Boosted);
  EXPECT_EQ(Gem(0).timerText()->text(), QStringLiteral("Queued"));
  EXPECT_EQ(Badge(), 1) << "the finished job counts once";
  for (int i = 3; i < 8; ++i) EXPECT_EQ(Gold(i).Item(), nullptr) << i;

  // The jobs hold the player's own pieces, marked; two pieces alike find two different items.
  auto* up = Gold(0).Equipment();
  auto* down = Gold(1).Equipment();
  auto* waiting = Gem(0).Equipment();
  ASSERT_TRUE(up && down && waiting);
  EXPECT_TRUE(Owned(up) && Owned(down) && Owned(waiting));
  EXPECT_TRUE(up->IsUpgrading && waiting->IsUpgrading && down->IsDismantling);
  // The axes differ only by the levels given at the start, 1, 2 and 3, which show that each job
  // found its own piece again.
  EXPECT_EQ(up->UpgradeLevel(), 1);
  EXPECT_EQ(down->UpgradeLevel(), 2);
  EXPECT_EQ(waiting->UpgradeLevel(), 3);
}

TEST_F(WorkshopSlots, AJobWhosePieceIsGoneIsDroppedAtLoad) {
  SetGold(0);
  const auto axe = OwnedAxe(1);
  ASSERT_TRUE(Upgrade(axe));
  ASSERT_TRUE(Gold(0).IsOnHold());
  // The stored record is edited only once the forced save has been written, and the edit is then
  // saved in turn. Each wait lets the writer finish before the next step.
  Game().SaveService().WaitForWriter();
  Game().ForceSave();
  Game().SaveService().WaitForWriter();
  // The stored piece no longer matches the job.
  for (auto& record : Data().CurrentSlot().PlayerInventory) {
    // The job was started on a level 1 axe, so with the stored axe at level 7 nothing matches it
    // at load.
    if (record.NewID == kAxe) record.UpgradeLevel = 7;
  }
  Game().SaveService().Save();
  Game().SaveService().WaitForWriter();
  StartAgain();
  EXPECT_EQ(Gold(0).Item(), nullptr);
  EXPECT_TRUE(Gold(0).Available());
}

TEST_F(WorkshopSlots, ARecordOfNoWorkFinishesOnceAtLoad) {
  SerializedWorkshopIcon record;
  record.NewID = kAxe;
  record.CurrentWorkMode = WorkMode::Crafting;
  // The record sets only the item and the mode, no amount of work. It must load as finished, and
  // its ratio must be a plain 0, which a division of zero by zero would not give.
  Data().WorkshopIcons() = {record};
  Page().LoadIcons();
  EXPECT_TRUE(Gold(0).TimerEnded());
  EXPECT_EQ(Badge(), 1);
  EXPECT_EQ(Gold(0).DurationRatio(), 0.0f);
}

}  // namespace
}  // namespace zv::test
