/*
 * Drives the infusion panel as a player would: open it for a piece, pick an infusion from the
 * list, choose a slot, press the button. The fixture supplies the essences and finds rows by item,
 * and the tests then read the result from the pieces themselves. The button infuses while a card
 * is picked and removes when a filled slot is chosen without one. Infusing changes the list, so
 * the helpers read it afresh on each call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SelectionFixture.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/items/UIInventoryInfusionPanel.h"

namespace zv::test {
namespace {

class Infusions : public SelectionTest {
 protected:
  Infusions() {
    scene.Root().Adopt(panel);
    scene.Start();
  }
  // The essence is given to the player, since the panel lists what the player holds. All of them
  // carry flat Power 3, so tests tell them apart by pointer and not by look.
  std::shared_ptr<Infusion> Essence(int id, int level = 0) {
    auto infusion = heroes::MakeItem<Infusion>(id, EquipmentSlot::Infusion, {heroes::Flat(AttributeType::Power, 3)});
    infusion->SetUpgradeLevel(level);
    return Give(infusion);
  }
  std::vector<const InventoryItem*> Listed() {
    std::vector<const InventoryItem*> items;
    for (const auto& item : panel.inventory()->CurrentItems()) items.push_back(item.get());
    return items;
  }
  // Asks for exactly one match, so an infusion listed twice fails just as a missing one would.
  bool IsListed(const InventoryItem& item) { return std::ranges::count(Listed(), &item) == 1; }
  // Turns the item into its current row index before tapping, as indices shift when an infusion
  // enters or leaves the list. A failed ASSERT only leaves this helper; the test that called it
  // goes on.
  void Pick(const InventoryItem& item) {
    const auto listed = Listed();
    const auto it = std::ranges::find(listed, &item);
    ASSERT_NE(it, listed.end());
    ASSERT_TRUE(panel.inventory()->TapRow(static_cast<int>(it - listed.begin())));
  }
  std::string Button() { return panel.buttonText()->text().toStdString(); }
  bool ButtonOn() { return panel.button()->interactable(); }

  UIInfusionPanel panel;
};

TEST_F(Infusions, ANewPieceStartsOnItsFirstSlotAndAPickedInfusionGoesToTheFirstFreeSlot) {
  auto chest = Chest(200, 2);
  auto a = Essence(500);
  auto b = Essence(501);
  // Two slots out of three are shown. Slot 0 is selected, but the button stays off until a card is
  // picked, because there is nothing to put in or take out.
  panel.Refresh(chest, true);
  ASSERT_TRUE(panel.active());
  EXPECT_TRUE(panel.Slot(0).active());
  EXPECT_TRUE(panel.Slot(1).active());
  EXPECT_FALSE(panel.Slot(2).active());
  EXPECT_EQ(panel.SelectedIndex(), 0);
  EXPECT_EQ(Button(), "Infuse");
  EXPECT_FALSE(ButtonOn());
  EXPECT_FALSE(panel.removeAllButton()->shown());  // nobody wears it

  Pick(*a);
  EXPECT_EQ(panel.SelectedIndex(), 0);
  EXPECT_TRUE(ButtonOn());
  panel.button()->click();
  EXPECT_EQ(chest->GetInfusion(0), a.get());
  EXPECT_FALSE(IsListed(*a));  // it sits in this piece now

  // Slot 0 is filled now, so the pick moves the selection on to slot 1 by itself, without a tap on
  // the slot.
  Pick(*b);
  EXPECT_EQ(panel.SelectedIndex(), 1);
  panel.button()->click();
  EXPECT_EQ(chest->GetInfusion(1), b.get());

  // Every slot taken and no card picked: the last slot, to remove.
  EXPECT_EQ(panel.SelectedIndex(), 1);
  EXPECT_EQ(Button(), "Remove");
  // Removing must clear both ends of the link, the chest's slot and the infusion's InfusedItem,
  // and only then is the infusion offered again.
  panel.button()->click();
  EXPECT_EQ(chest->GetInfusion(1), nullptr);
  EXPECT_EQ(b->InfusedItem, nullptr);
  EXPECT_TRUE(IsListed(*b));
}

TEST_F(Infusions, InfusingAnOccupiedSlotReplacesItsInfusionAndAFightLocksTheOldOneToTheWearer) {
  auto chest = Chest(200, 1);
  auto old = Essence(500);
  auto next = Essence(501);
  Wear(Hero(0), chest, EquipmentSlot::Chest);
  chest->AddInfusion(old, 0);
  // The fight starts after the chest is worn and filled, so the swap below is the one change made
  // during it.
  Hero(0).SetIsInCombat(true);
  panel.Refresh(chest, true);
  EXPECT_TRUE(panel.removeAllButton()->shown());
  Pick(*next);
  // The only slot is already taken, so it is tapped to say which infusion the new one replaces.
  panel.OnInfusionClicked(panel.Slot(0));
  panel.button()->click();
  EXPECT_EQ(chest->GetInfusion(0), next.get());
  EXPECT_EQ(old->InfusedItem, nullptr);
  EXPECT_EQ(old->LockingInCombatEntity, &Hero(0));
  EXPECT_EQ(std::ranges::count(Hero(0).UnequippedInCombatItems(), static_cast<CombatLockedItem*>(old.get())), 1);
}

TEST_F(Infusions, InfusionsInOtherPiecesComeOnlyWithTheToggleAndNeverFromAHeroInAFight) {
  auto chest = Chest(200, 1);
  auto other = Chest(201, 1);
  auto fighting = Chest(202, 1);
  auto inOther = Essence(500);
  auto inFight = Essence(501);
  // One infusion sits in a piece nobody wears and the other in a piece worn by a hero who fights.
  // The toggle brings in the first and must still leave out the second.
  other->AddInfusion(inOther, 0);
  Wear(Hero(1), fighting, EquipmentSlot::Chest);
  fighting->AddInfusion(inFight, 0);
  Hero(1).SetIsInCombat(true);

  panel.Refresh(chest, true);
  EXPECT_FALSE(IsListed(*inOther));
  panel.alreadySlottedToggle()->SetIsOn(true);
  EXPECT_TRUE(IsListed(*inOther));
  EXPECT_FALSE(IsListed(*inFight));

  // Moved here, it leaves the other piece.
  Pick(*inOther);
  panel.button()->click();
  EXPECT_EQ(chest->GetInfusion(0), inOther.get());
  EXPECT_EQ(other->GetInfusion(0), nullptr);
}

TEST_F(Infusions, SlotsShowTheInfusionsLevelAndPiecesNobodyHoldsOrWithoutSlotsTakeNone) {
  auto chest = Chest(200, 2);
  chest->AddInfusion(Essence(500, 2), 0);
  chest->AddInfusion(Essence(501, 0), 1);
  panel.Refresh(chest, true);
  EXPECT_EQ(panel.Slot(0).multiplierText()->text(), "+2");
  EXPECT_EQ(panel.Slot(1).multiplierText()->text(), "");
  // Closes the panel first; otherwise it would still be open from the chest and the check after
  // the next Refresh would say nothing about the stranger.
  panel.Screen().Disable(false, true, true, false);

  // A copy that is not the player's (a card's preview or a catalogue piece) opens nothing.
  auto stranger = heroes::MakeItem<Armor>(300, EquipmentSlot::Chest);
  stranger->SetAuthoredInfusionSlots(1);
  panel.Refresh(stranger, true);
  EXPECT_FALSE(panel.active());

  // A piece without slots opens, but nothing goes in.
  auto bare = Chest(201, 0);
  auto essence = Essence(502);
  panel.Refresh(bare, true);
  ASSERT_TRUE(panel.active());
  // The pick itself works and the button is pressed, so it is the infusing that must do nothing
  // when there is no slot.
  Pick(*essence);
  panel.button()->click();
  EXPECT_EQ(bare->GetInfusion(0), nullptr);
  EXPECT_EQ(essence->InfusedItem, nullptr);
}

TEST_F(Infusions, TheWearersRowOpensItsOtherPiecesAndRemoveAllEmptiesThemAll) {
  auto chest = Chest(200, 1);
  auto head = Give(heroes::MakeItem<Armor>(210, EquipmentSlot::Head));
  head->SetAuthoredInfusionSlots(1);
  Wear(Hero(0), chest, EquipmentSlot::Chest);
  Wear(Hero(0), head, EquipmentSlot::Head);
  // Each piece gets one infusion, so Remove All has something to take from a piece that is not
  // open.
  chest->AddInfusion(Essence(500), 0);
  head->AddInfusion(Essence(501), 0);
  panel.Refresh(chest, true);
  EXPECT_TRUE(panel.equipmentRow()->shown());
  EXPECT_EQ(panel.panelHeight(), 1300);
  EXPECT_EQ(panel.selectedRowIcon(), 1);  // Head, Chest, ...
  EXPECT_EQ(panel.RowIcon(0).Item().get(), head.get());

  panel.RowIcon(0).button()->click();
  EXPECT_EQ(panel.CurrentItem(), head);
  EXPECT_EQ(panel.selectedRowIcon(), 0);

  // The head is the open piece by now, yet the chest is emptied too: the button works on what the
  // hero wears.
  panel.removeAllButton()->click();
  EXPECT_EQ(chest->InfusionCount(), 0);
  EXPECT_EQ(head->InfusionCount(), 0);
}

}  // namespace
}  // namespace zv::test
