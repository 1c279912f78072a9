/*
 * Checks the plain item card: its texts, when it opens and closes, and the copy it draws for an
 * upgrade preview. Each test passes an item and a mode to Refresh and compares Item, the object
 * given, with DrawnItem, the object shown. The popup has a screen that the back key can close,
 * while the row has none and stays visible.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../rules/items/ItemFixture.h"
#include "FakePlatform.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/InventoryItem.h"
#include "save/SaveLoad.h"
#include "ui/items/UIItemDescriptionPanel.h"
#include "ui/kit/Node.h"
#include "ui/shell/BackButtonManager.h"

namespace zv::test {
namespace {

using items_test::ItemWorld;
using items_test::MakeItem;

class ItemCards : public ::testing::Test {
 protected:
  ItemCards() {
    scene.Root().Adopt(popup);
    scene.Root().Adopt(row);
    scene.Start();
  }
  // Returns a new object on each call with the same ID, so the owned count has to be looked up by
  // ID and not by pointer.
  std::shared_ptr<InventoryItem> Ore() {
    auto ore = std::make_shared<InventoryItem>();
    ore->SetItemID(40);
    ore->SetName("Ember Ore");
    ore->SetDescription("Warm to the touch.");
    ore->SetLocationDescription("Found in the Ashen Caves.");
    return ore;
  }

  ItemWorld world;
  FakePlatform platform;
  SaveLoad save;
  BackButtonManager back;
  Scene scene;
  UIItemDescriptionPanel popup{QStringLiteral("Popup"), true};
  UIItemDescriptionPanel row{QStringLiteral("Row"), false};
};

TEST_F(ItemCards, AMaterialCardCountsWhatThePlayerHoldsOnlyWhenCrafting) {
  // Matches the ID that Ore sets. Only Crafting may show the 12; the other modes must leave the
  // text empty.
  world.player.held[40] = 12;
  struct Case {
    WorkMode mode;
    const char* owned;
  };
  for (const Case& c :
       {Case{WorkMode::Crafting, "Owned: 12"}, Case{WorkMode::Upgrading, ""}, Case{WorkMode::Dismantling, ""}}) {
    popup.Refresh(Ore(), c.mode, false, true, false);
    EXPECT_EQ(popup.totalQuantity()->text(), QString::fromLatin1(c.owned));
    EXPECT_EQ(popup.itemName()->text(), "Ember Ore");
  }
}

TEST_F(ItemCards, ThePopupOpensWhenEnabledAndNoItemClosesItLeavingTheRest) {
  // The fourth argument enables the popup. With false the card is refreshed but stays closed.
  popup.Refresh(Ore(), WorkMode::Crafting, false, false, false);
  EXPECT_FALSE(popup.active());
  popup.Refresh(Ore(), WorkMode::Crafting, false, true, true);
  EXPECT_TRUE(popup.active());
  EXPECT_EQ(popup.doubleFirstLine()->text(), "Found in the Ashen Caves.");
  EXPECT_EQ(popup.itemIcon()->Item(), popup.DrawnItem());

  // The back key closes it, as every popup.
  back.Back();
  EXPECT_FALSE(popup.active());
  popup.Refresh(Ore(), WorkMode::Crafting, false, true, false);
  ASSERT_TRUE(popup.active());

  popup.Refresh(nullptr, WorkMode::Crafting, false, true, false);
  EXPECT_FALSE(popup.active());
  EXPECT_EQ(popup.Item(), nullptr);
  // Refreshing with no item drops the item and closes the popup but does not wipe the texts, so
  // the old name can still be read.
  EXPECT_EQ(popup.itemName()->text(), "Ember Ore");

  // A row has no screen component: enabling it opens nothing, and it stays shown.
  row.Refresh(Ore(), WorkMode::Crafting, true, true, false);
  EXPECT_EQ(row.BackableObject(), nullptr);
  EXPECT_TRUE(row.active());
  EXPECT_TRUE(row.Selected());
  EXPECT_EQ(row.doubleFirstLine()->text(), "Warm to the touch.");
}

TEST_F(ItemCards, AnUpgradePreviewIsACopyOneStepFurther) {
  struct Case {
    GameMode mode;
    int level;
    int expectedLevel;
    int expectedRarityUpgrades;
  };
  // Armour caps at level 18 outside Endless, where the cap is 15 and levels go on past it.
  for (const Case& c :
       {Case{GameMode::Classic, 3, 4, 0}, Case{GameMode::Classic, 18, 18, 1}, Case{GameMode::Endless, 15, 16, 0}}) {
    world.game.gameMode = c.mode;
    auto helm = MakeItem<Armor>(7, EquipmentSlot::Head, "Helm");
    helm->SetUpgradeLevel(c.level);
    popup.Refresh(helm, WorkMode::Upgrading, false, true, false);
    auto* drawn = dynamic_cast<EquippableItem*>(popup.DrawnItem().get());
    ASSERT_NE(drawn, nullptr);
    // The preview must be a separate object: the step further belongs to the copy, and the helm
    // keeps its level and is not marked as a preview.
    EXPECT_NE(popup.DrawnItem(), popup.Item());
    EXPECT_TRUE(drawn->IsPreviewItem());
    EXPECT_EQ(drawn->UpgradeLevel(), c.expectedLevel);
    EXPECT_EQ(drawn->RarityUpgradesCount(), c.expectedRarityUpgrades);
    EXPECT_EQ(helm->UpgradeLevel(), c.level);
    EXPECT_FALSE(helm->IsPreviewItem());
  }
}

}  // namespace
}  // namespace zv::test
