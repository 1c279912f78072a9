// The equipment screens in the running main scene: the fight tutorial's rune step, the hero's slots
// and the workshop's answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "../scene/GameSceneFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/hero/HeroLinks.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInventoryPanel.h"

namespace zv::test {
namespace {

class SelectionInTheGame : public GameScene {
 protected:
  UIEquipmentSelectionPanel& Selection() {
    return dynamic_cast<UIEquipmentSelectionPanel&>(Ui().EquipmentSelectionPanel->Panel());
  }
  // A copy of the first authored rune the hero can afford, given to the player.
  std::shared_ptr<EquippableRune> GiveRune(const Adventurer& hero) {
    for (const auto& [id, item] : Game().Items()) {
      const auto* rune = dynamic_cast<const EquippableRune*>(item.get());
      if (!rune || !rune->AbilityValue() || rune->AbilityValue()->Cost() <= 0 ||
          rune->AbilityValue()->Cost() > hero.RemainingAttunement())
        continue;
      auto copy = std::dynamic_pointer_cast<EquippableRune>(item->Clone());
      Game().PlayerInventory().AddItem(copy);
      return copy;
    }
    return nullptr;
  }
  int RowOf(const InventoryItem& item) {
    const ItemList& items = Selection().inventory()->CurrentItems();
    const auto it = std::ranges::find_if(items, [&](const ItemPtr& listed) { return listed.get() == &item; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }
};

TEST_F(SelectionInTheGame, ARuneTappedFromAHerosSlotIsWornAndLeadsTheFightTutorialToItsNextStep) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(Game().RecruitAdventurer(1, false));
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  auto rune = GiveRune(hero);
  ASSERT_NE(rune, nullptr);

  // The hero's second rune slot, as the hero page and the team setup's card draw it.
  UIAdventurerEquipmentIcon slot(EquipmentSlot::ActiveRune2, SkillIconPosition::Neutral, QStringLiteral("Slot"));
  slot.SetCurrentAdventurer(&hero);
  ASSERT_TRUE(HeroLinks::Current().openEquipmentSelection);
  HeroLinks::Current().openEquipmentSelection(slot, hero, nullptr, true);
  ASSERT_TRUE(Selection().activeInHierarchy());
  EXPECT_EQ(Selection().Slot(), EquipmentSlot::ActiveRune2);

  Ui().CombatTutorialStep6->Enable(false, true, false);
  ASSERT_TRUE(Ui().CombatTutorialStep6->Panel().active());
  const int row = RowOf(*rune);
  ASSERT_GE(row, 0);
  ASSERT_TRUE(Selection().inventory()->TapRow(row));
  EXPECT_EQ(hero.GetEquippedItem(EquipmentSlot::ActiveRune2), rune.get());
  EXPECT_FALSE(Selection().active());
  EXPECT_FALSE(Ui().CombatTutorialStep6->Panel().active());
  EXPECT_TRUE(Ui().CombatTutorialStep7->Panel().active());
}

}  // namespace
}  // namespace zv::test
