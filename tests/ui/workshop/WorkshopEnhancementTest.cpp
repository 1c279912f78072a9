// Ingredient lines and the purchase of missing enhancement materials.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "core/settings/UpgradeSettings.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"
#include "ui/workshop/UIIngredientDescription.h"

namespace zv::test {
namespace {

// Checks how an ingredient line shows what is held against what is needed, and how a shortage
// leads to a purchase. A line given a required stack works out the missing amount and offers it
// when the player's progress allows; its button opens the purchase dialog, which takes the gold
// and adds the material. The line here is a member outside the main scene, activated again for
// each case, while the dialog is the one shared instance.
class WorkshopEnhancement : public WorkshopTest {
 protected:
  // The stack size stands for the amount required; nothing is added to the inventory.
  ItemPtr Needed(int id, int amount) {
    ItemPtr item = Game().GetItemByID(id, true);
    item->SetStackedQuantity(amount);
    return item;
  }
  UIBuyEnhancementPanel& Buy() { return *UIBuyEnhancementPanel::Instance(); }
  UIIngredientDescription line;
};

TEST_F(WorkshopEnhancement, AShortLineOffersTheMissingTierWhereProgressSellsIt) {
  struct Case {
    const char* name;
    int paidAreas;
    GameMode mode;
    bool offered;
  };
  const Case cases[] = {
      {"four areas paid", 4, GameMode::Classic, true},
      {"three areas paid", 3, GameMode::Classic, false},
      {"three areas in Nightmare", 3, GameMode::Nightmare, true},
  };
  // 3 held of 5 needed leaves 2 to buy, and a line that makes no offer reports 0.
  Give(kTier2, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().PaidAreas() = c.paidAreas;
    Data().CurrentGameMode() = c.mode;
    line.Activate(Needed(kTier2, 5), true);
    EXPECT_EQ(line.quantityText()->text(), QStringLiteral("<color=#FF6864>3</color>/5"));
    EXPECT_EQ(line.plusIcon()->shown(), c.offered);
    EXPECT_EQ(line.BuyQuantity(), c.offered ? 2 : 0);
  }
  line.Activate(Needed(kTier2, 3), true);
  EXPECT_EQ(line.quantityText()->text(), QStringLiteral("<color=#7BC56CFF>3</color>/3"));
  // With false the line shows just the required amount and does not compare it with the 3 held.
  line.Activate(Needed(kTier2, 5), false);
  EXPECT_EQ(line.quantityText()->text(), QStringLiteral("<color=#7BC56CFF>5</color>"));
  line.Activate(nullptr, true);
  EXPECT_FALSE(line.active());
}

TEST_F(WorkshopEnhancement, TheDialogSellsExactlyTheMissingAmount) {
  Data().PaidAreas() = 4;
  Give(kTier2, 3);
  line.Activate(Needed(kTier2, 5), true);
  const int price = 2 * UpgradeSettings::Instance().tier2UpgradeIngredientCost;
  // One gold short of the price for two.
  SetGold(price - 1);
  line.button()->click();
  ASSERT_TRUE(Buy().active());
  EXPECT_EQ(Buy().multipleText()->text(), QStringLiteral("x2"));
  EXPECT_EQ(Buy().Price(), price);
  EXPECT_FALSE(Buy().button()->interactable());
  // Called past the disabled button, so the method's own check of the gold is tested too.
  Buy().BuyEnhancement();
  EXPECT_EQ(Held(kTier2), 3) << "one gold short buys nothing";

  SetGold(price);
  // Opened again so that the dialog judges its button by the new gold.
  Buy().Activate(kTier2, 2);
  EXPECT_TRUE(Buy().button()->interactable());
  Buy().button()->click();
  EXPECT_EQ(Held(kTier2), 5);
  EXPECT_EQ(Gold(), 0);
  EXPECT_FALSE(Buy().active());

  Buy().Activate(kTier2, 1);
  EXPECT_EQ(Buy().multipleText()->text(), QString());
  Buy().Activate(kSkin, 4);
  EXPECT_EQ(Buy().Price(), 0) << "only the enhancement materials have a price";
}

TEST_F(WorkshopEnhancement, ABuyFromTheBusySlotPopupReleasesItsQueuedJob) {
  // Early on an upgrade asks for tempering oil, which two paid areas put on sale.
  Data().PaidAreas() = 2;
  SetGold(0);
  // Plenty of skins, so that tempering oil is the material left to buy.
  Give(kSkin, 100);
  const auto axe = OwnedAxe(0);
  ASSERT_TRUE(Upgrade(axe));
  ASSERT_TRUE(Gold(0).IsOnHold());
  Gold(0).button()->click();
  UIIngredientDescription* offer = nullptr;
  for (const auto& l : Busy().Lines()) {
    if (l->active() && l->plusIcon()->shown()) offer = l.get();
  }
  ASSERT_NE(offer, nullptr) << "the popup offers the missing tempering oil";
  const int price = offer->BuyQuantity() * UIIngredientDescription::EnhancementPrice(offer->EnhancementID());
  // Exactly the oil and the upgrade together, so ending with no gold shows that both were paid.
  SetGold(price + axe->UpgradeGoldCost());
  offer->button()->click();
  Buy().button()->click();
  EXPECT_FALSE(Gold(0).IsOnHold()) << "the slot's job is paid with what was bought";
  EXPECT_EQ(Gold(), 0);
  EXPECT_FALSE(Busy().ingredientsPanel()->shown());
}

}  // namespace
}  // namespace zv::test
