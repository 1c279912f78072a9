/*
 * Exercises the equipment selection panel on a bare scene, from opening a hero's slot to the state
 * of heroes, pieces and slot icon afterwards. Open shows the slot's piece on the icon and
 * activates the panel; a test then taps a listed row, which equips and closes at once, or selects
 * a piece directly to see what the confirm button says. One panel serves a whole test, so filters
 * and the toggle for worn pieces carry over from one opening to the next, and several checks
 * depend on that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SelectionFixture.h"
#include "rules/combatants/GuildUtils.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/roster/UIStatField.h"

namespace zv::test {
namespace {

class Selection : public SelectionTest {
 protected:
  Selection() {
    scene.Root().Adopt(panel);
    scene.Start();
  }
  void Open(Adventurer& hero, EquipmentSlot slot) {
    // The panel's last argument follows from the slot: true for ActiveRune1, false for Chest.
    const bool rune = GuildUtils::IsSlotActiveRuneSlot(slot);
    slotIcon.SetItem(hero.SharedEquippedItem(slot));  // as the hero's slot widget shows it
    panel.Activate(slotIcon, slot, hero, nullptr, rune);
  }
  bool Open() const { return panel.active(); }
  // The pieces the list offers, in row order.
  std::vector<const InventoryItem*> Listed() {
    std::vector<const InventoryItem*> items;
    for (const auto& item : panel.inventory()->CurrentItems()) items.push_back(item.get());
    return items;
  }
  // True for exactly one row, so a piece listed twice fails as well as one left out.
  bool IsListed(const InventoryItem& item) { return std::ranges::count(Listed(), &item) == 1; }
  // Taps the row that shows the piece.
  void Tap(const InventoryItem& item) {
    const auto listed = Listed();
    // The position in the list is the row number; a piece that is not listed stops the helper
    // before any tap.
    const auto it = std::ranges::find(listed, &item);
    ASSERT_NE(it, listed.end()) << item.ItemName() << " is not listed";
    ASSERT_TRUE(panel.inventory()->TapRow(static_cast<int>(it - listed.begin())));
  }
  std::string Confirm() { return panel.confirmButtonText()->text().toStdString(); }

  UIEquipmentSelectionPanel panel;
};

TEST_F(Selection, AnAffordableRuneIsEquippedAtOnceAndATooDearOneKeepsTheScreenOpen) {
  auto cheap = Rune(100, 5);
  auto dear = Rune(101, 50);
  Open(Hero(0), EquipmentSlot::ActiveRune2);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(panel.attunementField()->active());
  EXPECT_EQ(panel.attunementField()->NumberField()->text(), "20/20");

  // The list leaves out runes the hero cannot afford; chosen all the same, one is refused.
  EXPECT_FALSE(IsListed(*dear));
  // Selecting directly goes round the list's own filter, which is the way to reach the refusal:
  // the rune costs 50 and the hero has 20.
  panel.SetCurrentlySelectedItem(dear);
  EXPECT_EQ(Confirm(), "Attunement too low");
  EXPECT_FALSE(panel.confirmButton()->interactable());
  EXPECT_TRUE(Open());
  EXPECT_EQ(dear->WearingHero(), nullptr);

  Tap(*cheap);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune2), cheap.get());
  // 20 Focus less the cost of 5.
  EXPECT_EQ(Hero(0).RemainingAttunement(), 15);
  // The test does not touch the icon after opening, so the panel itself must have put the new rune
  // on it.
  EXPECT_EQ(slotIcon.Item().get(), cheap.get());
  EXPECT_FALSE(slotIcon.Selected());
}

TEST_F(Selection, TheConfirmButtonTakesTheSlotsPieceOffButNeverTheDefaultAttack) {
  auto chest = Chest(200);
  Wear(Hero(0), chest, EquipmentSlot::Chest);
  Open(Hero(0), EquipmentSlot::Chest);
  // With nothing chosen yet the button acts on the piece in the slot.
  EXPECT_EQ(Confirm(), "Unequip");
  ASSERT_TRUE(panel.confirmButton()->interactable());
  panel.confirmButton()->click();
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::Chest), nullptr);
  EXPECT_EQ(chest->WearingHero(), nullptr);
  EXPECT_FALSE(Open());

  // An active rune slot that holds only the hero's default rune (its weapon's attack).
  Open(Hero(0), EquipmentSlot::ActiveRune1);
  // The slot is not empty although nothing was put there, so a check for null would not be enough
  // to tell whether there is something to take off.
  ASSERT_NE(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune1), nullptr);
  EXPECT_EQ(Confirm(), "Unequip");
  EXPECT_FALSE(panel.confirmButton()->interactable());
}

TEST_F(Selection, RuneSlotsKeepTheLastCategoryExceptStrikesInTheFifthAndGearSlotsFilterByTheirKind) {
  Open(Hero(0), EquipmentSlot::ActiveRune1);
  UIInventoryFilterButton& strikes = panel.FilterPanel().StrikeButton();
  ASSERT_EQ(strikes.Filter(), InventoryFilter::Strikes);
  panel.ChangeFilter(strikes);
  EXPECT_EQ(panel.inventory()->CurrentFilter, InventoryFilter::Strikes);
  EXPECT_TRUE(panel.filterResetButton()->shown());
  // Closed with Strikes still chosen; the cases below start from that remembered category.
  panel.ClosePanel();

  struct Case {
    EquipmentSlot slot;
    InventoryFilter filter;
    bool reset;
    bool strikeButton;
  };
  // The order of the cases matters. The fifth slot shows all runes and hides the strike button,
  // yet the third slot, opened next, is back on Strikes: the fifth did not overwrite the
  // remembered category. Head then filters by its own kind and needs no reset.
  for (const Case& c : {Case{EquipmentSlot::ActiveRune5, InventoryFilter::Runes, false, false},
                        Case{EquipmentSlot::ActiveRune3, InventoryFilter::Strikes, true, true},
                        Case{EquipmentSlot::Head, InventoryFilter::Head, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.slot));
    // Hidden by hand before each opening, so that a visible button can only come from the opening
    // itself.
    panel.filterResetButton()->SetShown(false);
    Open(Hero(0), c.slot);
    EXPECT_EQ(panel.inventory()->CurrentFilter, c.filter);
    EXPECT_EQ(panel.inventory()->CurrentTierFilter, -1);
    EXPECT_EQ(panel.filterResetButton()->shown(), c.reset);
    EXPECT_EQ(strikes.active(), c.strikeButton);
    EXPECT_EQ(panel.filterButton()->shown(), GuildUtils::IsSlotActiveRuneSlot(c.slot));
    panel.ClosePanel();
  }
}

TEST_F(Selection, ATierButtonTappedTwiceClearsTheTierAndResetBringsBackAllRunes) {
  Open(Hero(0), EquipmentSlot::ActiveRune1);
  // The index is the tier: button 3 sets the tier filter to 3, and -1 means no tier is chosen.
  UIInventoryTierFilterButton& tier3 = *panel.FilterPanel().TierButtons()[3];
  panel.ChangeTierFilter(tier3);
  EXPECT_EQ(panel.inventory()->CurrentTierFilter, 3);
  EXPECT_TRUE(tier3.highlight()->shown());
  EXPECT_TRUE(panel.filterResetButton()->shown());
  panel.ChangeTierFilter(tier3);
  EXPECT_EQ(panel.inventory()->CurrentTierFilter, -1);
  EXPECT_FALSE(tier3.highlight()->shown());

  UIInventoryFilterButton& healing = *panel.FilterPanel().EffectButtons()[1];
  panel.ChangeFilter(healing);
  panel.ChangeTierFilter(tier3);
  // Category and tier are both set at this point, and one reset has to clear the two filters and
  // their highlights.
  panel.ResetFilters();
  EXPECT_EQ(panel.inventory()->CurrentFilter, InventoryFilter::Runes);
  EXPECT_EQ(panel.inventory()->CurrentTierFilter, -1);
  EXPECT_FALSE(healing.highlight()->shown());
  EXPECT_FALSE(tier3.highlight()->shown());
  EXPECT_FALSE(panel.filterResetButton()->shown());
  // A second tap on a category button goes back to its whole category.
  panel.ChangeFilter(healing);
  panel.ChangeFilter(healing);
  EXPECT_EQ(panel.inventory()->CurrentFilter, InventoryFilter::Runes);
}

TEST_F(Selection, APieceLockedByAnotherHerosFightWaitsUnlessBothHeroesAreStuck) {
  auto rune = Rune(100, 5);
  // The rune is not worn by Hero(1), only locked by its fight, so the refusal comes from the lock
  // and not from a wearer.
  rune->LockingInCombatEntity = &Hero(1);
  Open(Hero(0), EquipmentSlot::ActiveRune2);
  panel.SetCurrentlySelectedItem(rune);
  EXPECT_EQ(Confirm(), "Finish Combat");
  EXPECT_FALSE(panel.confirmButton()->interactable());
  Hero(0).SetStuckInCombat(true);
  Hero(1).SetStuckInCombat(true);
  // Selected again after the heroes' state changes, so that the button's text is worked out anew.
  panel.SetCurrentlySelectedItem(rune);
  EXPECT_EQ(Confirm(), "Equip");
  EXPECT_TRUE(panel.confirmButton()->interactable());
}

TEST_F(Selection, MovingAHerosOwnRuneSwapsTheTwoButNotOutOfTheFifthSlot) {
  auto first = Rune(100, 4);
  auto second = Rune(101, 6);
  Wear(Hero(0), first, EquipmentSlot::ActiveRune1);
  Wear(Hero(0), second, EquipmentSlot::ActiveRune2);
  Open(Hero(0), EquipmentSlot::ActiveRune1);
  ASSERT_TRUE(IsListed(*second));
  EXPECT_FALSE(IsListed(*first));  // the slot's own piece
  Tap(*second);
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune1), second.get());
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune2), first.get());
  // The swap leaves the total cost as it was: 20 - (4 + 6) = 10.
  EXPECT_EQ(Hero(0).RemainingAttunement(), 10);

  // The fifth slot gives its rune up without taking another.
  auto fifth = Rune(102, 3);
  // Spellweave is raised before the fifth slot is used, and the assert below makes sure that the
  // slot really took the rune.
  Hero(0).GetAttribute(AttributeType::Spellweave)->SetBaseValue(1);
  Wear(Hero(0), fifth, EquipmentSlot::ActiveRune5);
  ASSERT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune5), fifth.get());
  Open(Hero(0), EquipmentSlot::ActiveRune3);
  Tap(*fifth);
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune3), fifth.get());
  // The fifth slot ends up empty: it receives neither another of the hero's runes nor a default
  // rune.
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune5), nullptr);
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune1), second.get());
}

TEST_F(Selection, PiecesOfOtherHeroesAreOfferedOnlyWithTheToggleAndLeaveTheirSlotBehind) {
  auto rune = Rune(100, 5);
  auto chest = Chest(200);
  Wear(Hero(1), rune, EquipmentSlot::ActiveRune2);
  Wear(Hero(1), chest, EquipmentSlot::Chest);
  Open(Hero(0), EquipmentSlot::ActiveRune1);
  EXPECT_FALSE(IsListed(*rune));
  // Turned on once; it stays on for the later openings in this test.
  panel.showEquippedItemsToggle()->SetIsOn(true);
  ASSERT_TRUE(IsListed(*rune));
  Tap(*rune);
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::ActiveRune1), rune.get());
  EXPECT_EQ(rune->WearingHero(), &Hero(0));
  // The other hero's rune slot falls back to its default rune.
  EXPECT_EQ(Hero(1).GetEquippedItem(EquipmentSlot::ActiveRune2), Hero(1).DefaultRune());

  Open(Hero(0), EquipmentSlot::Chest);
  Tap(*chest);
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::Chest), chest.get());
  EXPECT_EQ(Hero(1).GetEquippedItem(EquipmentSlot::Chest), nullptr);

  // Nothing worn by a hero in a fight is offered.
  Hero(0).SetIsInCombat(true);
  Open(Hero(1), EquipmentSlot::Chest);
  EXPECT_FALSE(IsListed(*chest));
}

TEST_F(Selection, TheSortFollowsTheSavedChoiceAndIsSavedWhenChanged) {
  // Saved before opening, because the panel takes its sort from the saved data when it opens.
  Data().CurrentSort() = SortType::Name;
  Open(Hero(0), EquipmentSlot::Chest);
  // Entry 3 of the dropdown stands for Name and entry 4 for Focus; choosing an entry saves it at
  // once and leaves the panel open.
  EXPECT_EQ(panel.sortingDropdown()->value(), 3);
  EXPECT_EQ(panel.inventory()->CurrentSort(), SortType::Name);
  panel.sortingDropdown()->SetValue(4);
  EXPECT_EQ(Data().CurrentSort(), SortType::Focus);
  EXPECT_TRUE(Open());
}

TEST_F(Selection, ClosingForgetsTheHeroAndTheSlot) {
  Open(Hero(0), EquipmentSlot::Chest);
  EXPECT_TRUE(slotIcon.Selected());
  panel.closeButton()->click();
  EXPECT_FALSE(Open());
  EXPECT_EQ(panel.CurrentAdventurer(), nullptr);
  EXPECT_EQ(panel.EquipmentIcon(), nullptr);
  EXPECT_FALSE(slotIcon.Selected());
  // With hero and icon forgotten, a refresh has to do nothing and must not bring the panel back.
  panel.Refresh();  // nothing to reopen
  EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace zv::test
