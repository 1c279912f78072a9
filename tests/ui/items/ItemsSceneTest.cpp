#include <gtest/gtest.h>

#include <functional>

#include "../scene/GameSceneFixture.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/UIManager.h"

namespace zv::test {
namespace {

class ItemsInTheGame : public GameScene {
 protected:
  // A reward row's tap on the first authored item that `pick` takes.
  void TapReward(const std::function<bool(const InventoryItem&)>& pick) {
    for (const auto& [id, item] : Game().Items()) {
      if (pick(*item)) {
        dynamic_cast<MapScreens&>(*Ui().mapScreens).hooks.showItemCard(*item);
        Frames(2);
        return;
      }
    }
    ADD_FAILURE() << "no such authored item";
  }
};

// A reward row opens the card that suits the item, drawn from a copy; a weapon's square shows its
// ability on the hero screens' popup.
TEST_F(ItemsInTheGame, RewardRowsOpenTheCardOfTheirKind) {
  ASSERT_TRUE(StartGame());
  TapReward([](const InventoryItem& item) { return item.Stackable(); });
  EXPECT_TRUE(Ui().ItemDescriptionPanel->Panel().active());
  BackButtonManager::Instance()->PressBack();
  Frames(2);
  EXPECT_FALSE(Ui().ItemDescriptionPanel->Panel().active()) << "the back key closes the card";

  const InventoryItem* shown = nullptr;
  TapReward([&](const InventoryItem& item) {
    const auto* weapon = dynamic_cast<const Weapon*>(&item);
    if (weapon && weapon->AbilityValue()) shown = &item;
    return shown != nullptr;
  });
  auto& card = dynamic_cast<UIEquipmentDescriptionPanel&>(Ui().EquipmentPanel->Panel());
  ASSERT_TRUE(card.active());
  EXPECT_NE(card.Item().get(), shown) << "a template is never given to a card";
  EXPECT_EQ(card.Item()->ItemID(), shown->ItemID());
  EXPECT_FALSE(card.upgradeButton()->shown()) << "a reward not held cannot be upgraded from its card";
  card.itemIcon()->button()->click();
  Frames(2);
  ASSERT_NE(Ui().AbilityPanel, nullptr);
  EXPECT_TRUE(Ui().AbilityPanel->Panel().active());
}

// A card has a line for each bonus and each infusion slot: no authored piece may carry more bonuses.
TEST_F(ItemsInTheGame, EveryAuthoredPieceFitsTheCardsLines) {
  ASSERT_TRUE(StartGame());
  int pieces = 0;
  for (const auto& [id, item] : Game().Items()) {
    if (const auto* piece = dynamic_cast<const EquippableItem*>(item.get())) {
      ++pieces;
      EXPECT_LE(static_cast<int>(piece->BonusAttributes().size()), UIEquipmentDescriptionPanel::kMostBonuses)
          << piece->ItemName();
    }
  }
  EXPECT_GT(pieces, 0);
}

}  // namespace
}  // namespace zv::test
