// What equipping tells the player in the real main scene: a hero whose Focus no longer pays for its
// runes opens the low-focus notice, a weak hero losing its weapon the no-Titan notice, and a piece
// taken off during a fight the unequip-in-combat tutorial.
#include <gtest/gtest.h>

#include <memory>

#include "GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

// The setup gives a recruited hero a known weapon and makes sure no tutorial is open. Each case
// then lowers an attribute or starts a fight, changes the equipment, lets frames run and reads
// which panel is active. The game owns the hero, while the weapon is held here too, so it can
// still be examined after it leaves the hand.
class HeroNotices : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(30);
    const int id = Game().AvailableAdventurers().front()->AdventurerID();
    hero = Game().RecruitAdventurer(id, false).get();
    ASSERT_NE(hero, nullptr);
    // A one-handed weapon of the item table, on the hero's weapon hand.
    for (const auto& [itemID, item] : Game().Items()) {
      const auto* authored = dynamic_cast<const Weapon*>(item.get());
      if (authored && authored->Slot() == EquipmentSlot::Weapon) {
        // The hero gets a clone, so the entry in the item table is not the one equipped and
        // changed.
        weapon = std::dynamic_pointer_cast<EquippableItem>(authored->Clone());
        break;
      }
    }
    ASSERT_NE(weapon, nullptr);
    // The hand is emptied first, whatever the recruit came with, and the assertion below confirms
    // that this very weapon is in it.
    hero->UnEquipItem(EquipmentSlot::Weapon, true, false, false, true);
    hero->EquipItem(weapon, EquipmentSlot::Weapon, false, true);
    ASSERT_EQ(hero->GetEquippedItem(EquipmentSlot::Weapon), weapon.get());
    Frames(30);
    ASSERT_FALSE(Ui().TutorialPanel->activeInHierarchy());
  }
  void Lower(AttributeType stat, int64 amount) {
    // The amount is given as a positive number and applied as a negative bonus, so Lower(Titan, 1)
    // adds -1.
    hero->GetAttribute(stat)->AddFlatValueBonus(-amount, BonusValueType::Base);
  }
  static bool Shown(const UIBackableObject* screen) { return screen->Panel().activeInHierarchy(); }

  Adventurer* hero = nullptr;
  std::shared_ptr<EquippableItem> weapon;
};

TEST_F(HeroNotices, TooLittleFocusOpensTheLowFocusNotice) {
  std::shared_ptr<EquippableItem> rune;
  for (const auto& [itemID, item] : Game().Items()) {
    const auto* authored = dynamic_cast<const EquippableRune*>(item.get());
    // A rune that costs nothing would still be paid for with no Focus, so one with a cost of at
    // least 1 is needed.
    if (authored && authored->IsRune() && authored->AbilityValue()->Cost() >= 1) {
      rune = std::dynamic_pointer_cast<EquippableItem>(authored->Clone());
      break;
    }
  }
  ASSERT_NE(rune, nullptr);
  hero->UnEquipItem(EquipmentSlot::ActiveRune1, true, false, false, true);
  hero->UnEquipItem(EquipmentSlot::ActiveRune1, true, false, false, true);
  hero->EquipItem(rune, EquipmentSlot::ActiveRune1, false, true);
  ASSERT_EQ(hero->GetEquippedItem(EquipmentSlot::ActiveRune1), rune.get());
  ASSERT_FALSE(Shown(Ui().LowFocusPanel));

  Lower(AttributeType::Focus, 1000);
  // The check is called directly after the drop in Focus, and it takes the rune off.
  hero->VerifyAttunement();
  Frames(30);
  EXPECT_NE(hero->GetEquippedItem(EquipmentSlot::ActiveRune1), rune.get());
  EXPECT_TRUE(Shown(Ui().LowFocusPanel));
  EXPECT_FALSE(Shown(Ui().NoTitanPanel));
}

TEST_F(HeroNotices, AWeakHeroLosesItsWeaponAndIsTold) {
  // The hero is weakened with an empty hand, so the weapon put on afterwards is what brings the
  // notice.
  hero->UnEquipItem(EquipmentSlot::Weapon, true, false, false, true);
  Lower(AttributeType::Titan, 1);
  ASSERT_TRUE(hero->IsWeak());
  hero->EquipItem(weapon, EquipmentSlot::Weapon, false, true);
  Frames(30);
  // The weapon does not stay on: the slot is empty again by the time the notice shows.
  EXPECT_EQ(hero->GetEquippedItem(EquipmentSlot::Weapon), nullptr);
  EXPECT_TRUE(Shown(Ui().NoTitanPanel));
}

TEST_F(HeroNotices, TakingAPieceOffInAFightShowsItsTutorialOnce) {
  hero->InitSetInCombat();
  hero->UnEquipItem(EquipmentSlot::Weapon, true, true, false, true);
  Frames(30);
  // A piece taken off in a fight remembers its wearer until the fight ends, when the pointer goes
  // back to null.
  EXPECT_EQ(weapon->LockingInCombatEntity, static_cast<ItemWearer*>(hero));
  EXPECT_TRUE(Ui().TutorialPanel->activeInHierarchy());
  // The tutorial's bit is recorded in the save data once it has been shown.
  EXPECT_NE(Data().AutoTutorialsSeen & ToInt(AutoTutorials::UnequipInCombat), 0);
  hero->SetIsInCombat(false);
  EXPECT_EQ(weapon->LockingInCombatEntity, nullptr);
}

}  // namespace
}  // namespace zv::test
