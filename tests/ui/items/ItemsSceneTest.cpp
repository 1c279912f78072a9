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
  using Hook = std::function<void(const InventoryItem&)> MapHooks::*;
  MapHooks& Hooks() { return dynamic_cast<MapScreens&>(*Ui().mapScreens).hooks; }
  // The first authored item that `pick` takes.
  const InventoryItem* First(const std::function<bool(const InventoryItem&)>& pick) {
    for (const auto& [id, item] : Game().Items()) {
      if (pick(*item)) return item.get();
    }
    ADD_FAILURE() << "no such authored item";
    return nullptr;
  }
  static bool IsWeapon(const InventoryItem& item) {
    const auto* weapon = dynamic_cast<const Weapon*>(&item);
    return weapon && weapon->AbilityValue();
  }
  static bool IsInfusion(const InventoryItem& item) { return dynamic_cast<const Infusion*>(&item) != nullptr; }
  static bool IsMaterial(const InventoryItem& item) { return item.Stackable(); }
  // Which popup is open: 0 none, 1 the plain card, 2 the equipment card, 3 the infusion card.
  int OpenCard() {
    int open = 0;
    for (auto [screen, kind] : {std::pair{Ui().ItemDescriptionPanel, 1}, std::pair{Ui().EquipmentPanel, 2}}) {
      if (screen->Panel().active()) open = open ? -1 : kind;
    }
    if (Ui().InfusionDescriptionPanel && Ui().InfusionDescriptionPanel->Panel().active()) open = open ? -1 : 3;
    return open;
  }
  void CloseCards() {
    for (UIBackableObject* screen : {Ui().ItemDescriptionPanel, Ui().EquipmentPanel, Ui().InfusionDescriptionPanel}) {
      if (screen && screen->Panel().active()) screen->Disable(false, true, true, false);
    }
    Frames(2);
  }
};

// Each reward row opens the card its screen shows, drawn from a copy: the harvest reward the infusion
// card for an infusion and else the plain card, the arena information always the plain card, the
// post-fight panel the equipment card for equipment and else the plain card.
TEST_F(ItemsInTheGame, RewardRowsOpenTheCardTheirScreenShows) {
  ASSERT_TRUE(StartGame());
  struct Case {
    Hook hook;
    bool (*pick)(const InventoryItem&);
    int card;
  };
  const Case cases[] = {
      {&MapHooks::showItemCard, IsInfusion, 3},      {&MapHooks::showItemCard, IsWeapon, 1},
      {&MapHooks::showItemCard, IsMaterial, 1},      {&MapHooks::showPlainItemCard, IsInfusion, 1},
      {&MapHooks::showPlainItemCard, IsWeapon, 1},   {&MapHooks::showEquipmentCard, IsWeapon, 2},
      {&MapHooks::showEquipmentCard, IsMaterial, 1},
  };
  for (const Case& c : cases) {
    const InventoryItem* item = First(c.pick);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(Hooks().*c.hook);
    (Hooks().*c.hook)(*item);
    Frames(2);
    EXPECT_EQ(OpenCard(), c.card) << item->ItemName();
    CloseCards();
  }
}

TEST_F(ItemsInTheGame, TheBackKeyClosesACardAndAWeaponsSquareShowsItsAbility) {
  ASSERT_TRUE(StartGame());
  Hooks().showItemCard(*First(IsMaterial));
  Frames(2);
  ASSERT_EQ(OpenCard(), 1);
  BackButtonManager::Instance()->PressBack();
  Frames(2);
  EXPECT_EQ(OpenCard(), 0) << "the back key closes the card";

  const InventoryItem* shown = First(IsWeapon);
  Hooks().showEquipmentCard(*shown);
  Frames(2);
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
