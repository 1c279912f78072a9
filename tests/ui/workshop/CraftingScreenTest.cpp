// The crafting screen in the real main scene: the three modes and what each lists, the recipe area and
// the start button, the category and tier filters, and the saved sort.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "rules/combatants/Adventurer.h"
#include "ui/map/UIHeroFightSelectionPanel.h"
#include "ui/workshop/UICraftFromRosterPanel.h"
#include "ui/workshop/UICraftingPanel.h"

namespace zv::test {
namespace {

// Drives the crafting screen inside the running main scene through its own buttons, then reads the
// outcome from the screen, the list, the saved data and the first gold slot. A test opens the
// screen with a slot tap or an Activate call, narrows the list, taps a row and presses the start
// button, after which the job sits in Gold(0). The helpers search the list's current items, so a
// row number holds just until the next filter, sort or mode change. Tests that choose the axe
// recipe first switch off the craftable toggle.
class CraftingScreenTest : public WorkshopTest {
 protected:
  // The cast to a reference throws when the panel is of another type, so a wrong panel fails here
  // and never reaches a test as null.
  UICraftingPanel& Screen() { return dynamic_cast<UICraftingPanel&>(Ui().CraftingPanel->Panel()); }
  UICraftingRecipesPanel& List() { return Screen().RecipesPanel(); }
  // Compares addresses, not item IDs, because a test may own two axes with the same ID and must
  // tell them apart.
  bool Lists(const InventoryItem* item) {
    for (const ItemPtr& row : List().CurrentItems())
      if (row.get() == item) return true;
    return false;
  }
  // Gives the first row with this ID, or -1 when the list has none. Callers check for -1 or pass
  // the result straight to TapRow.
  int RowOf(int itemID) {
    for (int i = 0; i < List().RowCount(); ++i)
      if (List().CurrentItems()[static_cast<std::size_t>(i)]->ItemID() == itemID) return i;
    return -1;
  }
  // The list narrowed to the axe's kind and tier, so that its row is in view.
  void NarrowToAxe() {
    // With false the game hands out the catalogue's own item, which the recipe rows also show, so
    // it is read through a const reference.
    const auto& axe = dynamic_cast<const EquippableItem&>(*Game().GetItemByID(kAxe, false));
    Screen().ChangeFilter(axe, false);
    // The tier button is looked up by the axe's own level, so the helper still finds the row if
    // the record moves to another tier.
    Screen().ChangeTierFilter(Screen().TierButton(axe.ItemLevel()), true);
  }
  // The free slot's tap, as the player makes it.
  void OpenFromSlot() { Gold(0).button()->click(); }
};

TEST_F(CraftingScreenTest, AFreeSlotOpensCraftingAndTheStartButtonQueuesOrStartsTheJob) {
  OpenFromSlot();
  ASSERT_TRUE(Screen().active());
  EXPECT_EQ(Screen().pageTitle()->text(), "Craft Item");
  EXPECT_EQ(Screen().CurrentWorkMode(), WorkMode::Crafting);
  // The player has been given no skins yet, so the list must not be limited to what can be crafted
  // now.
  Screen().showCraftable()->SetIsOn(false);
  NarrowToAxe();
  const int row = RowOf(kAxe);
  // Stops the test on -1, which as an index would turn into a huge unsigned number on the next
  // line.
  ASSERT_GE(row, 0) << "the discovered axe recipe is listed";
  EXPECT_EQ(List().CurrentItems()[static_cast<std::size_t>(row)], Game().GetItemByID(kAxe, false))
      << "the catalogue's item, not a copy";
  EXPECT_FALSE(Screen().craftedItem()->Panel().active());

  // The axe costs 40 gold, so with none the button must offer a queued job instead of a paid one.
  SetGold(0);
  ASSERT_TRUE(List().TapRow(row));
  EXPECT_EQ(Screen().CurrentRecipe(), &AxeRecipe());
  EXPECT_TRUE(Screen().craftedItem()->Panel().active());
  EXPECT_EQ(Screen().craftingButtonText()->text(), "Queue Craft");
  EXPECT_EQ(Screen().CurrentGoldCost(), AxeRecipe().GoldCost());
  EXPECT_TRUE(Screen().IngredientLine(0).active());
  // The axe needs a single kind of ingredient, so the second line stays hidden.
  EXPECT_FALSE(Screen().IngredientLine(1).active());

  // With the skins and the gold the craft is paid at once.
  Give(kSkin, 3);
  SetGold(1000);
  // The label has changed from Queue Craft to Craft by the time this tap has cleared the choice,
  // and clearing does not reset it. The row must be tapped again before the button can start
  // anything.
  List().TapRow(row);  // a second tap clears the selection
  EXPECT_EQ(Screen().CurrentRecipe(), nullptr);
  EXPECT_FALSE(Screen().craftingButton()->interactable());
  EXPECT_EQ(Screen().craftingButtonText()->text(), "Craft") << "the cleared choice's label stays on the button";
  ASSERT_TRUE(List().TapRow(row));
  EXPECT_EQ(Screen().craftingButtonText()->text(), "Craft");
  // Exactly the 3 skins of one craft are held and 1000 gold covers the 40, so the job is paid on
  // the spot and is not on hold.
  Screen().craftingButton()->click();
  EXPECT_FALSE(Screen().active());
  ASSERT_NE(Gold(0).Item(), nullptr);
  EXPECT_EQ(Gold(0).CurrentMode, WorkMode::Crafting);
  EXPECT_FALSE(Gold(0).IsOnHold());
  EXPECT_EQ(Gold(0).Item()->ItemID(), kAxe);
}

// One gold slot is opened and CraftAxe fills it, so the lack of a slot decides both the label and
// the button, whether or not a row is chosen.
TEST_F(CraftingScreenTest, WithNoFreeSlotTheButtonSaysSoAndStaysDisabled) {
  Prepare(1);
  Give(kSkin, 3);
  SetGold(1000);
  ASSERT_TRUE(CraftAxe());
  // Opened directly, because tapping the one slot, now busy, would bring up the busy-slot popup.
  Screen().ActivateCrafting();
  EXPECT_EQ(Screen().craftingButtonText()->text(), "No Free Slot");
  EXPECT_FALSE(Screen().craftingButton()->interactable());
  Screen().showCraftable()->SetIsOn(false);
  NarrowToAxe();
  ASSERT_TRUE(List().TapRow(RowOf(kAxe)));
  EXPECT_FALSE(Screen().craftingButton()->interactable());
  // Called past the disabled button, so that the method's own refusal is tested as well.
  Screen().StartCrafting();
  EXPECT_TRUE(Screen().active()) << "nothing starts without a free slot";
  List().TapRow(RowOf(kAxe));  // the choice cleared
  EXPECT_EQ(Screen().craftingButtonText()->text(), "No Free Slot");
}

TEST_F(CraftingScreenTest, CategoryButtonsNarrowTheListAndASecondTapReturnsToEverything) {
  Data().PaidAreas() = 4;
  Screen().ActivateCrafting();
  Screen().showCraftable()->SetIsOn(false);
  // The size of the unfiltered list, compared again at the end to show that no filter was left
  // behind.
  const int all = List().RowCount();
  UIInventoryFilterButton& weapons = Screen().GenericButton(0);
  weapons.OnClicked();
  EXPECT_EQ(List().CurrentFilter, InventoryFilter::Weapons);
  // The weapon category has three sub-categories, so buttons 0 to 2 are used and button 3 is
  // hidden.
  EXPECT_TRUE(Screen().SpecificButton(2).active());
  EXPECT_FALSE(Screen().SpecificButton(3).active());
  EXPECT_EQ(Screen().SpecificButton(0).Filter(), InventoryFilter::Weapon1h);
  EXPECT_TRUE(Screen().resetFiltersButton()->shown());
  // Equal counts are allowed, since the list might hold nothing but weapons; the loop below checks
  // what the rows are.
  EXPECT_LE(List().RowCount(), all);
  for (const ItemPtr& item : List().CurrentItems()) {
    const auto* equip = dynamic_cast<const EquippableItem*>(item.get());
    ASSERT_NE(equip, nullptr);
    EXPECT_TRUE(equip->IsWeaponOrStrike()) << item->ItemName();
  }
  // A sub-category tapped twice goes back to its category.
  Screen().SpecificButton(0).OnClicked();
  EXPECT_EQ(List().CurrentFilter, InventoryFilter::Weapon1h);
  Screen().SpecificButton(0).OnClicked();
  EXPECT_EQ(List().CurrentFilter, InventoryFilter::Weapons);
  // A second tap climbs one level at a time: Weapon1h went back to Weapons, and now Weapons goes
  // back to Equip, which hides the sub-category buttons.
  weapons.OnClicked();
  EXPECT_EQ(List().CurrentFilter, InventoryFilter::Equip);
  EXPECT_FALSE(Screen().SpecificButton(0).active());
  EXPECT_EQ(List().RowCount(), all);

  // The infusion category turns the infusion toggle on; the reset clears every filter.
  Screen().GenericButton(3).OnClicked();
  EXPECT_TRUE(Screen().showInfusions()->isOn());
  // A tier is added on top of the category so that one reset has both to clear. A tier filter of
  // -1 means that no tier is chosen.
  Screen().TierButton(2).OnClicked();
  EXPECT_EQ(List().CurrentTierFilter, 2);
  Screen().resetFiltersButton()->click();
  EXPECT_EQ(List().CurrentFilter, InventoryFilter::Equip);
  EXPECT_EQ(List().CurrentTierFilter, -1);
  EXPECT_FALSE(Screen().resetFiltersButton()->shown());
}

TEST_F(CraftingScreenTest, DismantlingListsOnlyPiecesNobodyWearsOrWorksOn) {
  auto loose = OwnedAxe(3);
  auto upgrading = OwnedAxe(1);
  // The flag is set by hand and no slot holds a job, so the list has to go by the piece itself and
  // not by the slots.
  upgrading->IsUpgrading = true;
  Screen().ActivateDismantling();
  EXPECT_EQ(Screen().pageTitle()->text(), "Dismantle Item");
  EXPECT_FALSE(Screen().showCraftable()->shown());
  EXPECT_TRUE(Lists(loose.get()));
  EXPECT_FALSE(Lists(upgrading.get()));
  // Covers whatever else the player owns, not just the two axes made here.
  for (const ItemPtr& item : List().CurrentItems()) {
    const auto* equip = dynamic_cast<const EquippableItem*>(item.get());
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->Wearer(), nullptr) << item->ItemName() << " is worn";
  }
  // Matched by pointer, since RowOf goes by the ID that both axes share.
  int row = -1;
  for (int i = 0; i < List().RowCount(); ++i)
    if (List().CurrentItems()[static_cast<std::size_t>(i)] == loose) row = i;
  ASSERT_TRUE(List().TapRow(row));
  EXPECT_EQ(Screen().CurrentGoldCost(), GuildUtils::GetDismantlingGold(*loose));
  // Just the opening colour tag is compared, so the way the amount is written does not matter
  // here.
  EXPECT_TRUE(Screen().goldCost()->text().startsWith("<color=#7BC56CFF>"));
  Screen().craftingButton()->click();
  EXPECT_TRUE(loose->IsDismantling);
  EXPECT_EQ(Gold(0).CurrentMode, WorkMode::Dismantling);
}

TEST_F(CraftingScreenTest, AnItemCardsUpgradeOpensUpgradingOnThatPieceAndTheSortIsSaved) {
  auto axe = OwnedAxe(2);
  // No materials are given for the upgrade, so the toggle goes off before the screen opens and
  // builds its list.
  Screen().showCraftable()->SetIsOn(false);
  Screen().ActivateUpgrading(axe);
  EXPECT_EQ(Screen().pageTitle()->text(), "Upgrade Item");
  // Both filters are taken from the piece, which brings its row into the list where it can be
  // selected.
  EXPECT_EQ(List().CurrentFilter, UIInventoryFilterButton::EquipmentToFilter(*axe));
  EXPECT_EQ(List().CurrentTierFilter, axe->ItemLevel());
  EXPECT_EQ(Screen().CurrentItem(), axe) << "its row is selected";
  EXPECT_TRUE(Screen().upgradedEquipmentBackground()->shown());
  EXPECT_EQ(Screen().CurrentGoldCost(), axe->UpgradeGoldCost());

  // Entry 3 of the drop-down is Name. The choice reaches the saved data and the open list at once,
  // with no need to close the screen.
  Screen().sortingDropdown()->SetValue(3);
  EXPECT_EQ(Data().CurrentSort(), SortType::Name);
  EXPECT_EQ(List().CurrentSort(), SortType::Name);

  // A saved sort the screen does not offer opens on the first choice, as the drop-down shows it.
  Screen().screen()->Disable(false, true, true, false);
  // Written while the screen is closed, so the next opening has to deal with it. Level has no
  // entry in the drop-down, so the list falls back to entry 0, Rarity, without overwriting the
  // saved value.
  Data().CurrentSort() = SortType::Level;
  Screen().ActivateCrafting();
  EXPECT_EQ(Screen().sortingDropdown()->value(), 0);
  EXPECT_EQ(List().CurrentSort(), SortType::Rarity);
  EXPECT_EQ(Data().CurrentSort(), SortType::Level) << "the other screen's sort is kept";
}

TEST_F(CraftingScreenTest, UpgradingWithoutAPieceForgetsTheRecipeChosenWhileCrafting) {
  // This is the shared catalogue item. An upgrade started on it would change the piece the recipes
  // offer, so its level is noted first and compared at the end.
  const auto& axe = dynamic_cast<const EquippableItem&>(*Game().GetItemByID(kAxe, false));
  const int level = axe.UpgradeLevel();
  Give(kSkin, 3);
  SetGold(1000);
  Screen().ActivateCrafting();
  Screen().showCraftable()->SetIsOn(false);
  NarrowToAxe();
  ASSERT_TRUE(List().TapRow(RowOf(kAxe)));
  // Makes sure there is a choice left over from crafting for the next opening to forget.
  ASSERT_EQ(Screen().CurrentItem(), Game().GetItemByID(kAxe, false));
  Screen().screen()->Disable(false, true, true, false);

  // The workshop's Upgrade button opens the screen on no piece at all.
  Screen().ActivateUpgrading(nullptr);
  EXPECT_EQ(Screen().CurrentItem(), nullptr) << "the catalogue's axe is still offered";
  EXPECT_FALSE(Screen().craftingButton()->interactable());
  Screen().StartCrafting();
  EXPECT_EQ(Gold(0).Item(), nullptr);
  EXPECT_EQ(axe.UpgradeLevel(), level);
}

TEST_F(CraftingScreenTest, TheCraftAnItemPopupCraftsACopyOfThePieceOrSaysThereIsNoSlot) {
  auto& popup = dynamic_cast<UICraftFromRosterPanel&>(Ui().CraftFromRosterPanel->Panel());
  // With true the game gives a separate axe, so the popup works on a piece that is not the
  // catalogue's.
  auto axe = std::dynamic_pointer_cast<EquippableItem>(Game().GetItemByID(kAxe, true));
  SetGold(0);
  popup.Refresh(axe);
  ASSERT_TRUE(popup.active());
  EXPECT_EQ(popup.craftingText()->text(), "Queue Craft");
  EXPECT_TRUE(popup.IngredientLine(0).active());
  popup.craftItemButton()->click();
  EXPECT_FALSE(popup.active());
  ASSERT_NE(Gold(0).Item(), nullptr);
  EXPECT_NE(Gold(0).Item(), axe) << "the job crafts a copy";
  EXPECT_TRUE(Gold(0).IsOnHold());

  // Reloads the icons with a single gold slot. CraftAxe then succeeds, which shows that the slot
  // was free again, and fills it.
  Prepare(1);
  ASSERT_TRUE(CraftAxe());
  popup.Refresh(axe);
  EXPECT_EQ(popup.craftingText()->text(), "No Free Slot");
  EXPECT_FALSE(popup.craftItemButton()->interactable());
}

TEST_F(CraftingScreenTest, TheHeroPickerListsOnlyWhatIsRecommendedForTheHero) {
  // The first part depends on there being exactly one hero, so the roster has to start empty.
  ASSERT_TRUE(Game().RecruitedAdventurers().empty());
  ASSERT_NE(Game().RecruitAdventurer(1, false), nullptr);
  Adventurer& first = *Game().RecruitedAdventurers().front();
  Screen().ActivateCrafting();
  Screen().showCraftable()->SetIsOn(false);
  ASSERT_TRUE(Screen().heroFilterButton()->shown());
  // With one hero the picker picks at once.
  Screen().heroFilterButton()->click();
  // The picker can be found after the click even though it is not open, because a single hero is
  // chosen without asking.
  auto* picker =
      dynamic_cast<UIHeroFightSelectionPanel*>(Ui().WorkshopTab().Find(QStringLiteral("CraftingHeroPicker")));
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(picker->active());
  EXPECT_EQ(List().CurrentFilteringAdventurer, &first);
  for (const ItemPtr& item : List().CurrentItems()) {
    const auto* equip = dynamic_cast<const EquippableItem*>(item.get());
    ASSERT_NE(equip, nullptr);
    EXPECT_TRUE(first.IsItemRecommended(*equip)) << item->ItemName();
  }
  EXPECT_TRUE(Screen().resetFiltersButton()->shown());

  // With two the player chooses.
  ASSERT_NE(Game().RecruitAdventurer(2, false), nullptr);
  Screen().heroFilterButton()->click();
  ASSERT_TRUE(picker->active());
  ASSERT_EQ(picker->ShownCount(), 2);
  picker->OnIconClicked(picker->Entry(1));
  // The picker may close with a fade, so being on its way out counts as closed.
  EXPECT_TRUE(!picker->active() || picker->screen()->FadingOut()) << "the picker closes";
  // Compared with the entry's own hero, so the test does not depend on the order in which the
  // picker shows them.
  EXPECT_EQ(List().CurrentFilteringAdventurer, picker->Entry(1).GetEntity());
}

TEST_F(CraftingScreenTest, TheStatPickerFiltersTheList) {
  Data().UnlockedAreas() = 3;
  Screen().ActivateCrafting();
  EXPECT_TRUE(Screen().statFilterButton()->shown());
  Screen().statFilterButton()->click();
  // This picker is found among the popups, while the hero picker sits under the workshop tab.
  auto* picker = dynamic_cast<UIStatSelectionPanel*>(Ui().Popups().Find(QStringLiteral("CraftingStatPicker")));
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->active());
  picker->OnStatClicked(AttributeType::Power);
  EXPECT_EQ(List().CurrentStatFilter(), AttributeType::Power);
  EXPECT_TRUE(Screen().resetFiltersButton()->shown());
}

}  // namespace
}  // namespace zv::test
