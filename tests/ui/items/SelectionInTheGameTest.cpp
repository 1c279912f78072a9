// The equipment screens in the running main scene: the fight tutorial's rune step, the hero's slots
// and the workshop's answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "../scene/GameSceneFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/Recipe.h"
#include "ui/hero/HeroLinks.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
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

// The first slot among the gear slots whose recommended piece has an authored recipe, with that recipe
// discovered and the hero following recommendations.
TEST_F(SelectionInTheGame, TheRecommendedPieceIsOfferedToCraftThenToWearAndHiddenOnceWorn) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(Game().RecruitAdventurer(1, false));
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  Data().AdventurersUsingRecommendations() |= hero.AdventurerBit();
  EquipmentSlot slot = EquipmentSlot::NONE;
  std::shared_ptr<EquippableItem> recommended;
  for (EquipmentSlot gear :
       {EquipmentSlot::Head, EquipmentSlot::Hands, EquipmentSlot::Chest, EquipmentSlot::Feet, EquipmentSlot::Aura}) {
    const auto& list =
        hero.RecommendedItems()[static_cast<std::size_t>(*Adventurer::RecommendedListIndex(gear, false))];
    for (const auto& entry : list.Items) {
      if (!entry || hero.GetEquippedItem(gear)) continue;
      if (Recipe* recipe = Game().GetRecipeByResultID(entry->ItemID())) {
        recipe->SetRecipeDiscovered(true);
        slot = gear;
        break;
      }
    }
    if (slot != EquipmentSlot::NONE) break;
  }
  ASSERT_NE(slot, EquipmentSlot::NONE) << "no recommended gear with a recipe";
  UIAdventurerEquipmentIcon icon(slot, SkillIconPosition::Neutral, QStringLiteral("Slot"));

  // Not held: a copy to craft, in a frame made room for.
  HeroLinks::Current().openEquipmentSelection(icon, hero, nullptr, false);
  recommended = Selection().RecommendedItem();
  ASSERT_NE(recommended, nullptr);
  EXPECT_TRUE(Selection().recommendedCard()->active());
  EXPECT_FALSE(Selection().RecommendedItemAvailable());
  EXPECT_TRUE(Selection().craftRecommendedItemButton()->shown());
  EXPECT_EQ(Selection().frameHeight(), 600);
  Selection().EquipSuggestedItem();  // nothing to wear yet
  EXPECT_EQ(hero.GetEquippedItem(slot), nullptr);
  Selection().ClosePanel();

  // Held: the card's tap puts the player's copy on.
  auto copy = std::dynamic_pointer_cast<EquippableItem>(recommended->Clone());
  Game().PlayerInventory().AddItem(copy);
  HeroLinks::Current().openEquipmentSelection(icon, hero, nullptr, false);
  ASSERT_TRUE(Selection().RecommendedItemAvailable());
  EXPECT_EQ(Selection().RecommendedItem(), copy);
  EXPECT_FALSE(Selection().craftRecommendedItemButton()->shown());
  Selection().recommendedCard()->tapped()->click();
  EXPECT_EQ(hero.GetEquippedItem(slot), copy.get());
  EXPECT_FALSE(Selection().active());

  // Worn, at whatever level: no recommendation.
  copy->SetUpgradeLevel(3);
  HeroLinks::Current().openEquipmentSelection(icon, hero, nullptr, false);
  EXPECT_FALSE(Selection().recommendedCard()->active());
  EXPECT_EQ(Selection().frameHeight(), 900);
}

}  // namespace
}  // namespace zv::test
