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
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/workshop/UIPostCraftingPanel.h"

namespace zv::test {
namespace {

// Works on the screens the game itself built, and opens them through HeroLinks, so the wiring
// between screens is under test along with the panels.
class SelectionInTheGame : public GameScene {
 protected:
  UIEquipmentSelectionPanel& Selection() {
    // A cast to a reference throws std::bad_cast if the screen holds another kind of panel, so a
    // wrong setup fails here and not at a later check.
    return dynamic_cast<UIEquipmentSelectionPanel&>(Ui().EquipmentSelectionPanel->Panel());
  }
  // A copy of the first authored rune the hero can afford, given to the player.
  std::shared_ptr<EquippableRune> GiveRune(const Adventurer& hero) {
    for (const auto& [id, item] : Game().Items()) {
      const auto* rune = dynamic_cast<const EquippableRune*>(item.get());
      // Free runes are passed over as well as those too dear: with 20 attunement left, costs 1 to
      // 20 qualify. The result is null when no authored rune fits, so callers check it.
      if (!rune || !rune->AbilityValue() || rune->AbilityValue()->Cost() <= 0 ||
          rune->AbilityValue()->Cost() > hero.RemainingAttunement())
        continue;
      // The player gets a clone because wearing changes a piece, and the authored one is shared by
      // the whole game.
      auto copy = std::dynamic_pointer_cast<EquippableRune>(item->Clone());
      Game().PlayerInventory().AddItem(copy);
      return copy;
    }
    return nullptr;
  }
  int RowOf(const InventoryItem& item) {
    const ItemList& items = Selection().inventory()->CurrentItems();
    // Compared by address, since another copy of the same rune would have the same item id. The
    // result is -1 when the piece is not listed.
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
  // The last argument is true for this rune slot and false for the gear slots in the tests below.
  HeroLinks::Current().openEquipmentSelection(slot, hero, nullptr, true);
  ASSERT_TRUE(Selection().activeInHierarchy());
  EXPECT_EQ(Selection().Slot(), EquipmentSlot::ActiveRune2);

  // The step has to be open before the tap, because it is equipping the rune while step 6 shows
  // that brings up step 7.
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
  // Or-ed in, so the bits of other heroes stay as they were.
  Data().AdventurersUsingRecommendations() |= hero.AdventurerBit();
  EquipmentSlot slot = EquipmentSlot::NONE;
  std::shared_ptr<EquippableItem> recommended;
  for (EquipmentSlot gear :
       {EquipmentSlot::Head, EquipmentSlot::Hands, EquipmentSlot::Chest, EquipmentSlot::Feet, EquipmentSlot::Aura}) {
    const auto& list =
        hero.RecommendedItems()[static_cast<std::size_t>(*Adventurer::RecommendedListIndex(gear, false))];
    for (const auto& entry : list.Items) {
      // A slot already filled is skipped, because the checks below count on it being empty until
      // the recommended piece goes on.
      if (!entry || hero.GetEquippedItem(gear)) continue;
      if (Recipe* recipe = Game().GetRecipeByResultID(entry->ItemID())) {
        recipe->SetRecipeDiscovered(true);
        slot = gear;
        // Leaves the loop over entries only; the check on slot after it ends the loop over gear
        // slots.
        break;
      }
    }
    if (slot != EquipmentSlot::NONE) break;
  }
  ASSERT_NE(slot, EquipmentSlot::NONE) << "no recommended gear with a recipe";
  UIAdventurerEquipmentIcon icon(slot, SkillIconPosition::Neutral, QStringLiteral("Slot"));

  // Not held: a copy to craft, in a frame made room for.
  HeroLinks::Current().openEquipmentSelection(icon, hero, nullptr, false);
  // The shared pointer keeps the recommended piece alive after the panel closes, so that it can be
  // cloned below.
  recommended = Selection().RecommendedItem();
  ASSERT_NE(recommended, nullptr);
  EXPECT_TRUE(Selection().recommendedCard()->active());
  EXPECT_FALSE(Selection().RecommendedItemAvailable());
  EXPECT_TRUE(Selection().craftRecommendedItemButton()->shown());
  // The frame is 600 high while the recommendation is shown and 900 once it is hidden, as the last
  // check confirms.
  EXPECT_EQ(Selection().frameHeight(), 600);
  Selection().EquipSuggestedItem();  // nothing to wear yet
  EXPECT_EQ(hero.GetEquippedItem(slot), nullptr);
  Selection().ClosePanel();

  // Held: the card's tap puts the player's copy on.
  auto copy = std::dynamic_pointer_cast<EquippableItem>(recommended->Clone());
  Game().PlayerInventory().AddItem(copy);
  HeroLinks::Current().openEquipmentSelection(icon, hero, nullptr, false);
  ASSERT_TRUE(Selection().RecommendedItemAvailable());
  // Equality of shared pointers means the same object: the panel now offers the player's own copy,
  // not a stand-alone one with the same id.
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

TEST_F(SelectionInTheGame, TheSlotsPieceGoesToTheUpgradeOfferWhoseEquipButtonComparesAPieceAmongTheHeroes) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(Game().RecruitAdventurer(1, false));
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  const InventoryItem* authored = nullptr;
  for (const auto& [id, item] : Game().Items()) {
    const auto* armor = dynamic_cast<const Armor*>(item.get());
    if (armor && armor->Slot() == EquipmentSlot::Chest) {
      authored = item.get();
      break;
    }
  }
  ASSERT_NE(authored, nullptr);
  auto chest = std::dynamic_pointer_cast<Armor>(authored->Clone());
  Game().PlayerInventory().AddItem(chest);
  // A recruit may already wear a chest piece, so the slot is emptied before the test's own goes
  // on.
  if (hero.GetEquippedItem(EquipmentSlot::Chest)) hero.UnEquipItem(EquipmentSlot::Chest, false, true, false, true);
  hero.EquipItem(chest, EquipmentSlot::Chest, false, true);

  UIAdventurerEquipmentIcon icon(EquipmentSlot::Chest, SkillIconPosition::Neutral, QStringLiteral("Slot"));
  HeroLinks::Current().openEquipmentSelection(icon, hero, nullptr, false);
  ASSERT_TRUE(Selection().upgradeButton()->shown());
  Selection().UpgradeItem();
  auto& offer = dynamic_cast<UIPostCraftingPanel&>(Ui().UpgradeFromRosterPanel->Panel());
  EXPECT_TRUE(offer.active());
  EXPECT_EQ(offer.CurrentItem(), chest);
  // Closing leaves the panel object in place, so the same reference serves again for the spare
  // piece below.
  offer.Close();
  Selection().ClosePanel();

  // A piece nobody wears: the offer's equip button lists the heroes to put it on.
  auto spare = std::dynamic_pointer_cast<Armor>(authored->Clone());
  Game().PlayerInventory().AddItem(spare);
  offer.Refresh(spare);
  offer.OnEquipToTapped();
  auto& comparison = dynamic_cast<UIEquipmentComparisonPanel&>(Ui().EquipmentComparisonPanel->Panel());
  ASSERT_TRUE(comparison.active());
  EXPECT_TRUE(comparison.AllowEquipping());
  EXPECT_EQ(comparison.CurrentEquip(), spare);
  ASSERT_EQ(comparison.inventory()->RowHeroes().size(), 1u);
  // Row 0 is the recruited hero, who still wears the first chest; the tap therefore has to replace
  // that piece and clear its wearer.
  ASSERT_TRUE(comparison.inventory()->TapRow(0));
  EXPECT_EQ(hero.GetEquippedItem(EquipmentSlot::Chest), spare.get());
  EXPECT_EQ(chest->WearingHero(), nullptr);
}

}  // namespace
}  // namespace zv::test
