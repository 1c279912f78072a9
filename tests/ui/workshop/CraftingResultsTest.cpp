// The workshop's results popup and new-recipe popup in the real main scene: what a collected craft,
// upgrade or dismantling shows and grants, the refund of a cancelled job, the upgrade offer and what it
// refuses, and the recipes a fight discovers.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "core/Numbers.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/workshop/UINewRecipePanel.h"
#include "ui/workshop/UIPostCraftingPanel.h"

namespace zv::test {
namespace {

// Results and Offer are the same panel class on two different screens, so each has its own mode,
// item and open state. The casts are to references: a screen holding another kind of panel throws
// std::bad_cast instead of yielding null.
class ResultsTest : public WorkshopTest {
 protected:
  UIPostCraftingPanel& Results() { return dynamic_cast<UIPostCraftingPanel&>(Ui().PostCraftingPanel->Panel()); }
  UIPostCraftingPanel& Offer() { return dynamic_cast<UIPostCraftingPanel&>(Ui().UpgradeFromRosterPanel->Panel()); }
  UINewRecipePanel& Recipes() { return dynamic_cast<UINewRecipePanel&>(Ui().NewRecipePanel->Panel()); }
  // The workshop experience gained since `level` and `exp`, while no level is gained.
  int ExpSince(int level, int exp) {
    // An ASSERT macro returns without a value and cannot stand in a function that returns int, so
    // a level-up is recorded as a failure and the difference is still returned.
    EXPECT_EQ(Data().WorkshopLevel(), level) << "the test wants no level-up";
    return Data().WorkshopExp() - exp;
  }
  // Enough of everything the piece's next upgrade takes.
  void GiveUpgradeMaterials(const EquippableItem& piece) {
    // Twice each stack is given, so the materials are not used up exactly by one upgrade.
    for (const ItemPtr& material : piece.UpgradeIngredients())
      Give(material->ItemID(), 2 * material->StackedQuantity());
    SetGold(1000000);
  }
  int ShownPictures(UIPostCraftingPanel& popup) {
    int shown = 0;
    // Counts only the panel's own picture places, so a job returning more stacks than that yields
    // kMaterialPictures at most.
    for (int i = 0; i < UIPostCraftingPanel::kMaterialPictures; ++i) shown += popup.MaterialPicture(i).active();
    return shown;
  }
};

TEST_F(ResultsTest, ACollectedCraftShowsThePieceItsNextUpgradeAndGrantsTwoFifthsOfItsGold) {
  Give(kSkin, 3);
  SetGold(1000);
  ASSERT_TRUE(CraftAxe());
  WinUntilDone();
  // Read after the fights and before Collect, so that the difference holds only what collecting
  // grants.
  const int level = Data().WorkshopLevel();
  const int exp = Data().WorkshopExp();
  ASSERT_NE(Page().Collect(Gold(0)), nullptr);
  UIPostCraftingPanel& popup = Results();
  EXPECT_TRUE(popup.activeInHierarchy());
  EXPECT_EQ(popup.title()->text(), "Crafting Completed!");
  EXPECT_TRUE(popup.nonDismantlingObject()->shown());
  EXPECT_FALSE(popup.dismantlingObject()->shown());
  EXPECT_TRUE(popup.notMaxedItemObject()->shown());
  EXPECT_TRUE(popup.equipToButton()->shown()) << "a new piece is worn by nobody";
  // The ratio comes from the panel's constant, so the expectation follows a change of it.
  EXPECT_EQ(ExpSince(level, exp), RoundToInt(AxeRecipe().GoldCost() * UIPostCraftingPanel::kCraftingExpRatio));
  EXPECT_TRUE(Owned(popup.CurrentItem().get()));
}

TEST_F(ResultsTest, LeavingTheInfusionScreenRedrawsAnOpenResultAndLeavesAClosedOneShut) {
  auto& infusions = dynamic_cast<UIInfusionPanel&>(Ui().InfusionPanel->Panel());
  Give(kSkin, 3);
  SetGold(1000);
  ASSERT_TRUE(CraftAxe());
  WinUntilDone();
  auto axe = std::dynamic_pointer_cast<EquippableItem>(Page().Collect(Gold(0)));
  ASSERT_NE(axe, nullptr);
  // Pins the mode before the infusion screen opens; without it, Upgrading further down would not
  // prove that the popup was redrawn.
  ASSERT_EQ(Results().CurrentMode(), WorkMode::Crafting);
  infusions.Refresh(axe, true);
  ASSERT_TRUE(infusions.active());
  // The test never refreshes the result itself, so the redraw has to come from the infusion screen
  // being disabled.
  infusions.screen()->Disable(false, true, true, false);
  EXPECT_TRUE(Results().active());
  EXPECT_EQ(Results().CurrentMode(), WorkMode::Upgrading) << "the piece is offered again as it is now";
  EXPECT_EQ(Results().CurrentItem(), axe);

  // The same steps with the result closed first, so the different outcome can only come from its
  // being closed.
  Results().Close();
  infusions.Refresh(axe, true);
  infusions.screen()->Disable(false, true, true, false);
  EXPECT_FALSE(Results().active()) << "a closed result does not open again";
}

TEST_F(ResultsTest, AnUpgradeGrantsAQuarterOfItsLevelsGoldAndTheOfferRefusesPiecesNoLongerHeld) {
  auto axe = OwnedAxe(5);
  GiveUpgradeMaterials(*axe);
  ASSERT_TRUE(Upgrade(axe));
  WinUntilDone();
  const int level = Data().WorkshopLevel();
  const int exp = Data().WorkshopExp();
  ASSERT_NE(Page().Collect(Gold(0)), nullptr);
  ASSERT_EQ(axe->UpgradeLevel(), 6);
  EXPECT_EQ(Results().title()->text(), "Upgrade Completed!");
  // The cost is asked for the level reached: the axe starts at 5 and is collected at 6, so the
  // experience rests on the cost of level 6, not on that of the next upgrade.
  EXPECT_EQ(ExpSince(level, exp),
            RoundToInt(axe->GetUpgradeGoldCost(6, false) * UIPostCraftingPanel::kUpgradingExpRatio));

  // The offer for a piece being dismantled, or one the player no longer holds, does not open.
  Results().Close();
  auto other = OwnedAxe(2);
  ASSERT_TRUE(Dismantle(other));
  Offer().Refresh(other);
  EXPECT_FALSE(Offer().activeInHierarchy());
  // Fetched by its ID and never handed to the player, so it is a proper axe that fails only on
  // ownership.
  auto stranger = std::dynamic_pointer_cast<EquippableItem>(Game().GetItemByID(kAxe, true));
  Offer().Refresh(stranger);
  EXPECT_FALSE(Offer().activeInHierarchy());
  // The held axe must still open the offer, which shows that the two refusals above were about the
  // pieces and not about an offer that never opens.
  Offer().Refresh(axe);
  EXPECT_TRUE(Offer().activeInHierarchy());
  EXPECT_EQ(Offer().CurrentMode(), WorkMode::Upgrading);
}

TEST_F(ResultsTest, TheUpgradeOfferStartsAJobInAFreeSlotAndSaysWhenThereIsNone) {
  Prepare(1);
  auto axe = OwnedAxe(1);
  GiveUpgradeMaterials(*axe);
  Offer().Refresh(axe);
  EXPECT_EQ(Offer().upgradeAgainText()->text(), "Upgrade");
  EXPECT_TRUE(Offer().upgradeAgainButton()->interactable());
  Offer().upgradeAgainButton()->click();
  EXPECT_TRUE(axe->IsUpgrading);
  EXPECT_FALSE(Offer().activeInHierarchy());
  // Both reasons to refuse now hold for this axe, its own running job and the lack of a free slot;
  // the label must name its own job first.
  Offer().Refresh(axe);
  EXPECT_FALSE(Offer().upgradeAgainButton()->interactable());
  EXPECT_EQ(Offer().upgradeAgainText()->text(), "Upgrading");

  // A second axe has no job of its own, so the taken slot is the reason left to show.
  auto second = OwnedAxe(1);
  Offer().Refresh(second);
  EXPECT_FALSE(Offer().upgradeAgainButton()->interactable());
  EXPECT_EQ(Offer().upgradeAgainText()->text(), "No Free Slot");
}

TEST_F(ResultsTest, ADismantlingShowsItsGoldInPlainDigitsAndItsMaterialsAndGrantsATenth) {
  auto axe = OwnedAxe(4);
  ASSERT_TRUE(Dismantle(axe));
  // Gold and materials are noted while the job still waits, so the popup is compared with what the
  // job held before it was collected.
  const int gold = Gold(0).DismantlingGold;
  const auto returned = static_cast<int>(Gold(0).DismantlingItems.size());
  WinUntilDone();
  const int level = Data().WorkshopLevel();
  const int exp = Data().WorkshopExp();
  ASSERT_NE(Page().Collect(Gold(0)), nullptr);
  UIPostCraftingPanel& popup = Results();
  EXPECT_EQ(popup.dismantleTitle()->text(), "Dismantling Completed!");
  EXPECT_TRUE(popup.dismantlingObject()->shown());
  EXPECT_FALSE(popup.nonDismantlingObject()->shown());
  // QString::number puts no separators between digits: 1234 must read "1234" and not "1,234".
  EXPECT_EQ(popup.goldGained()->text(), QString::number(gold));
  EXPECT_EQ(ShownPictures(popup), std::min(returned, UIPostCraftingPanel::kMaterialPictures));
  // Keeps the picture count above from passing with nothing returned and nothing shown.
  EXPECT_GT(returned, 0);
  EXPECT_FALSE(popup.equipToButton()->shown());
  EXPECT_EQ(ExpSince(level, exp), RoundToInt(gold * UIPostCraftingPanel::kDismantlingExpRatio));
  // Nothing is upgraded from a dismantling's result.
  popup.UpgradeAgain();
  // On the upgrade offer a started job closes the popup, so a popup still open here means that the
  // call did nothing.
  EXPECT_TRUE(popup.activeInHierarchy());
  // The test's own shared pointer keeps the axe alive, so its address can still be looked up after
  // the dismantling.
  EXPECT_FALSE(Owned(axe.get()));
}

TEST_F(ResultsTest, ACancelledCraftShowsItsRefund) {
  Give(kSkin, 3);
  SetGold(1000);
  ASSERT_TRUE(CraftAxe());
  // One win instead of WinUntilDone, so the job has made a start but is cancelled and not
  // collected.
  Win();
  Busy().Activate(Gold(0));
  Busy().cancelButton()->click();
  UIPostCraftingPanel& popup = Results();
  ASSERT_TRUE(popup.activeInHierarchy());
  EXPECT_EQ(popup.dismantleTitle()->text(), "Crafting canceled");
  // The whole gold cost comes back, although a fight was already won for the job.
  EXPECT_EQ(popup.goldGained()->text(), QString::number(AxeRecipe().GoldCost()));
  EXPECT_EQ(ShownPictures(popup), 1);
  EXPECT_EQ(popup.CurrentItem(), nullptr) << "a refund offers no upgrade afterwards";
}

TEST_F(ResultsTest, RecipesFoundTogetherShowInOnePopupThatForgetsThemWhenClosed) {
  // Whatever was found before is shown and closed first.
  Recipes().Refresh();
  Recipes().closeButton()->click();
  std::vector<Recipe*> found;
  for (auto& [id, recipe] : Game().Recipes()) {
    // Entries without a recipe are skipped, and the first two that have one are enough.
    if (found.size() < 2 && recipe) found.push_back(recipe);
  }
  ASSERT_EQ(found.size(), 2u);
  for (Recipe* recipe : found) Recipes().AddNewRecipe(*recipe);
  Recipes().Refresh();
  ASSERT_TRUE(Recipes().activeInHierarchy());
  EXPECT_TRUE(Recipes().Picture(0).active());
  EXPECT_TRUE(Recipes().Picture(1).active());
  EXPECT_FALSE(Recipes().Picture(2).active());
  // Pictures follow the order of adding, so picture 1 belongs to the second recipe. It shows the
  // item the recipe makes, found by the recipe's result ID.
  EXPECT_EQ(Recipes().Picture(1).Item(), Game().GetItemByID(found[1]->ResultID(), false));
  // A picture's tap opens the equipment card of the result, not the plain card of a material.
  Recipes().Picture(0).button()->click();
  EXPECT_TRUE(Ui().EquipmentPanel->Panel().active());
  EXPECT_FALSE(Ui().ItemDescriptionPanel->Panel().active());
  Ui().EquipmentPanel->Disable(false, true, true, false);
  // The game's own list of new recipes also holds result IDs. It is checked before the popup is
  // closed, since closing empties the popup's list.
  for (Recipe* recipe : found)
    EXPECT_NE(std::find(Game().NewRecipesIDs().begin(), Game().NewRecipesIDs().end(), recipe->ResultID()),
              Game().NewRecipesIDs().end());
  Recipes().closeButton()->click();
  EXPECT_TRUE(Recipes().CurrentRecipes().empty());
  // With an empty list Refresh must not open the popup.
  Recipes().Refresh();
  EXPECT_FALSE(Recipes().activeInHierarchy());
}

}  // namespace
}  // namespace zv::test
