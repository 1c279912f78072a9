/*
 * Drives the comparison panel by itself on a bare scene, with heroes and pieces from the selection
 * fixture. A test dresses some heroes, activates the panel with a piece and a flag that says
 * whether equipping is allowed, then reads the list or taps a hero's row. With equipping allowed
 * the list keeps heroes and items in two parallel sequences; without it there are items alone.
 * After a tap the checks cover both the heroes' slots and the pieces' own record of their wearer,
 * as the two must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SelectionFixture.h"
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"

namespace zv::test {
namespace {

class Comparison : public SelectionTest {
 protected:
  Comparison() {
    scene.Root().Adopt(panel);
    scene.Start();
  }
  UIInventoryComparisonPanel& List() { return *panel.inventory(); }
  // Row by row: the hero's name and the piece it wears ("-" for none).
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < List().CurrentItems().size(); ++i) {
      // Items and heroes are read at the same index, so this is for a panel activated with
      // equipping allowed; otherwise RowHeroes is empty while items may still be listed.
      const ItemPtr& item = List().CurrentItems()[i];
      rows.push_back(List().RowHeroes()[i]->GetName() + ":" + (item ? std::to_string(item->ItemID()) : "-"));
    }
    return rows;
  }
  void TapRowOf(const Adventurer& hero) {
    const auto& heroes = List().RowHeroes();
    // Matched by address, as the rows point at the recruited heroes themselves; the offset is the
    // row number, so in the order Misnea, Fios, Mirley a tap on Mirley is row 2.
    const auto it = std::ranges::find(heroes, &hero);
    ASSERT_NE(it, heroes.end());
    ASSERT_TRUE(List().TapRow(static_cast<int>(it - heroes.begin())));
  }
  std::shared_ptr<Weapon> TwoHander(int id) { return Give(heroes::MakeWeapon(id, true)); }
  std::shared_ptr<Armor> Offhand(int id) {
    return Give(heroes::MakeItem<Armor>(id, EquipmentSlot::Offhand, {heroes::Flat(AttributeType::Defense, 5)}));
  }

  UIEquipmentComparisonPanel panel;
};

TEST_F(Comparison, EveryHeroHasARowAndThoseWithoutThePieceComeFirstOrLastWhenReversed) {
  auto worn = Chest(200);
  auto fresh = Chest(201);
  Wear(Hero(1), worn, EquipmentSlot::Chest);
  panel.Activate(fresh, true);
  ASSERT_TRUE(panel.active());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Misnea:-", "Fios:-", "Mirley:200"}));
  panel.reverseOrderToggle()->SetIsOn(true);
  // The whole order is mirrored, not just the two groups: Fios now precedes Misnea.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Mirley:200", "Fios:-", "Misnea:-"}));

  // Without equipping only the worn pieces are listed.
  panel.Activate(fresh, false);
  EXPECT_EQ(List().CurrentItems().size(), 1u);
  EXPECT_TRUE(List().RowHeroes().empty());
}

TEST_F(Comparison, AnOffhandIsComparedWithTheTwoHandersOfHeroesWhoAreNotTitans) {
  auto sword = TwoHander(300);
  auto titanSword = TwoHander(301);
  Wear(Hero(0), sword, EquipmentSlot::Weapon2h);
  // The Titan value is what sets the two heroes apart; both wear a two-hander.
  Hero(1).GetAttribute(AttributeType::Titan)->SetBaseValue(1);
  Wear(Hero(1), titanSword, EquipmentSlot::Weapon2h);
  // A two-hander also fills the offhand slot of a hero who is no Titan, which is why it is the
  // piece a new offhand competes with.
  ASSERT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::Offhand), sword.get());
  panel.Activate(Offhand(400), false);
  std::vector<int> listed;
  for (const ItemPtr& item : List().CurrentItems()) listed.push_back(item->ItemID());
  EXPECT_EQ(listed, std::vector<int>{300});
}

TEST_F(Comparison, TappingAHeroPutsThePieceOnItAndTakesItOffWhoeverWoreItBefore) {
  auto old = Chest(200);
  auto piece = Chest(201);
  Wear(Hero(1), old, EquipmentSlot::Chest);
  Wear(Hero(2), piece, EquipmentSlot::Chest);
  panel.Activate(piece, true);
  // Two pieces lose their place in this one tap: 200 is pushed off Hero(1), and 201 leaves
  // Hero(2).
  TapRowOf(Hero(1));
  EXPECT_FALSE(panel.active());
  EXPECT_EQ(Hero(1).GetEquippedItem(EquipmentSlot::Chest), piece.get());
  EXPECT_EQ(piece->WearingHero(), &Hero(1));
  EXPECT_EQ(old->WearingHero(), nullptr);
  // The piece is worn once: its former wearer's slot is empty.
  EXPECT_EQ(Hero(2).GetEquippedItem(EquipmentSlot::Chest), nullptr);

  // A second use of the same screen moves it on again, still worn once.
  panel.Activate(piece, true);
  TapRowOf(Hero(0));
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::Chest), piece.get());
  EXPECT_EQ(Hero(1).GetEquippedItem(EquipmentSlot::Chest), nullptr);
}

TEST_F(Comparison, ATitansRealOffhandStaysWornWhenItsTwoHanderIsReplaced) {
  // Set before anything is worn, so that sword and shield can be held together from the start.
  Hero(0).GetAttribute(AttributeType::Titan)->SetBaseValue(1);
  auto sword = TwoHander(300);
  auto shield = Offhand(400);
  Wear(Hero(0), sword, EquipmentSlot::Weapon2h);
  Wear(Hero(0), shield, EquipmentSlot::Offhand);
  auto better = TwoHander(301);
  panel.Activate(better, true);
  TapRowOf(Hero(0));
  // Worn through Weapon2h, a two-hander is found under the Weapon slot too.
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::Weapon), better.get());
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::Offhand), shield.get());
  EXPECT_EQ(shield->WearingHero(), &Hero(0));
  EXPECT_EQ(sword->WearingHero(), nullptr);
}

}  // namespace
}  // namespace zv::test
