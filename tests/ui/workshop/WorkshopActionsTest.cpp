// The busy-slot popup: progress, the boost for gems or an advert, and cancelling a job with its refund.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "core/settings/IAPSettings.h"

namespace zv::test {
namespace {

using WorkshopActions = WorkshopTest;

// Sets the job's length and remaining work by hand, so that the progress, 12 less 3, and the boost
// price have known values. The level is one short of 20 at first, which hides the boost while its
// price is already worked out.
TEST_F(WorkshopActions, ThePopupShowsTheJobAndPricesTheBoostByTheWorkLeft) {
  SetGold(1000);
  Give(kSkin, 3);
  ASSERT_TRUE(CraftAxe());
  UIWorkshopItemIcon& slot = Gold(0);
  slot.StartTimer(12);
  slot.SetDurationLeft(3);
  Data().GuildLevel() = 19;
  slot.button()->click();
  ASSERT_TRUE(Busy().active());
  EXPECT_EQ(Busy().CurrentIcon(), &slot);
  EXPECT_EQ(Busy().progress()->text(), QStringLiteral("Progress: 9 / 12"));
  EXPECT_EQ(Busy().boostedGemCost()->text(), QStringLiteral("2")) << "ceil(3 / 12 x 5)";
  EXPECT_FALSE(Busy().boostObject()->shown()) << "boosts wait for guild level 20";
  EXPECT_EQ(Busy().title()->text(), QStringLiteral("Crafting Woodcutter's Axe"));
  EXPECT_EQ(Busy().boostText()->text(), QStringLiteral("Boost crafting 5x speed"));
  EXPECT_EQ(Busy().cancelText()->text(), QStringLiteral("Cancel Craft\nrefund ingredients"));

  Data().GuildLevel() = 20;
  slot.Boosted = true;
  // The popup is filled again for the same slot, so that it takes in the new guild level and the
  // flag set by hand.
  Busy().Activate(slot);
  EXPECT_TRUE(Busy().boostObject()->shown());
  EXPECT_FALSE(Busy().boostSlotButton()->interactable()) << "a boosted job is not boosted twice";
  EXPECT_FALSE(Busy().boostAdButton()->interactable());
}

TEST_F(WorkshopActions, AGemBoostSpendsThePriceOnceAndTheJobGainsFaster) {
  // Without gold the craft is queued and no work is done, which is why the boost costs its full
  // price.
  SetGold(0);
  ASSERT_TRUE(CraftAxe());
  UIWorkshopItemIcon& slot = Gold(0);
  // Brings the gems to exactly 100, whatever the player started with.
  Game().AddGems(100 - Game().PlayerGems(), std::nullopt, 0);
  slot.button()->click();
  Busy().boostSlotButton()->click();
  EXPECT_TRUE(slot.Boosted);
  EXPECT_EQ(Game().PlayerGems(), 100 - IAPSettings::Instance().CostBoostItem) << "a job not begun costs the full price";
  EXPECT_FALSE(Busy().active()) << "the popup has forgotten its slot and closes";
  // With no slot remembered, neither call may do anything: no second payment is taken and the job
  // stays in its slot.
  Busy().BoostIcon(true);
  Busy().CancelIcon();
  EXPECT_EQ(Game().PlayerGems(), 100 - IAPSettings::Instance().CostBoostItem);
  EXPECT_NE(slot.Item(), nullptr);

  const auto& events = platform.analytics.events;
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "Gem_Spent");
  EXPECT_EQ(events.back().values.at("Boost_Workshop"), std::to_string(IAPSettings::Instance().CostBoostItem));
}

TEST_F(WorkshopActions, AnAdvertBoostsTheSlotThePopupRemembers) {
  SetGold(0);
  ASSERT_TRUE(CraftAxe());
  ASSERT_TRUE(CraftAxe());
  Gold(0).button()->click();
  // Away from a phone the game grants a watched advert at once.
  Busy().boostAdButton()->click();
  EXPECT_TRUE(Gold(0).Boosted);
  EXPECT_FALSE(Busy().active());
  EXPECT_EQ(Busy().CurrentIcon(), nullptr);

  // An advert that ends after the popup was closed still boosts that slot, once.
  Gold(1).button()->click();
  // Closing the popup by its button keeps the slot in mind, while a finished boost forgets it. The
  // advert's reward depends on this difference.
  Busy().closeButton()->click();
  Busy().BoostIcon(false);
  EXPECT_TRUE(Gold(1).Boosted);
  // Cleared by hand so that a second boost would show; the slot was forgotten after the first, so
  // the flag stays off.
  Gold(1).Boosted = false;
  Busy().BoostIcon(false);
  EXPECT_FALSE(Gold(1).Boosted);
}

TEST_F(WorkshopActions, CancellingARunningUpgradeRefundsItsPriceAndFreesTheSlot) {
  SetGold(1000000);
  Give(kSkin, 100);
  Give(kTier1, 100);
  const auto axe = OwnedAxe(2);
  // Counted after the axe is made and before the upgrade is paid, so the refund must restore
  // exactly these amounts.
  const int skins = Held(kSkin);
  const int oils = Held(kTier1);
  ASSERT_TRUE(Upgrade(axe));
  Gold(0).Boosted = true;
  // Proves that the upgrade took gold, without which the refund check below would mean nothing.
  ASSERT_LT(Gold(), 1000000);
  Gold(0).button()->click();
  Busy().cancelButton()->click();
  EXPECT_EQ(Gold(), 1000000);
  EXPECT_EQ(Held(kSkin), skins);
  EXPECT_EQ(Held(kTier1), oils);
  EXPECT_FALSE(axe->IsUpgrading);
  EXPECT_EQ(axe->UpgradeLevel(), 2);
  EXPECT_TRUE(Gold(0).Available());
  EXPECT_FALSE(Gold(0).Boosted) << "the next job in the slot runs unboosted";
  EXPECT_FALSE(Busy().active());
}

TEST_F(WorkshopActions, CancellingADismantlingOrAQueuedJobGivesNothingBack) {
  SetGold(0);
  const auto axe = OwnedAxe(2);
  ASSERT_TRUE(Dismantle(axe));
  ASSERT_TRUE(CraftAxe());
  ASSERT_TRUE(Gold(1).IsOnHold());
  // Counted with both jobs in their slots: the dismantling is running and the craft is on hold
  // because there is no gold.
  const int skins = Held(kSkin);

  Gold(0).button()->click();
  EXPECT_EQ(Busy().cancelText()->text(), QStringLiteral("Cancel Dismantle"));
  Busy().cancelButton()->click();
  EXPECT_FALSE(axe->IsDismantling);
  // The axe is still in the inventory, so cancelling has just to clear its flag.
  EXPECT_TRUE(Owned(axe.get()));

  Gold(1).button()->click();
  EXPECT_EQ(Busy().cancelText()->text(), QStringLiteral("Remove from queue"));
  EXPECT_TRUE(Busy().ingredientsPanel()->shown());
  Busy().cancelButton()->click();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Held(kSkin), skins);
  EXPECT_TRUE(Gold(0).Available() && Gold(1).Available());
}

}  // namespace
}  // namespace zv::test
