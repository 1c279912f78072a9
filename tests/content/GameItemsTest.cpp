// The game's own items, as the program embeds them: what the rules and the other records take them for.
#include <gtest/gtest.h>

#include <memory>

#include "content/ContentLoader.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/InventoryItem.h"

namespace zv {
namespace {

const LoadedContent& GameData() {
  static const ContentLoad load = LoadEmbeddedContent();
  if (!load.Ok()) {
    ADD_FAILURE() << "the game's data does not load";
    static const LoadedContent none;
    return none;
  }
  return *load.content;
}

const InventoryItem* Find(int id) {
  for (const auto& item : GameData().records.items)
    if (item->ItemID() == id) return item.get();
  return nullptr;
}

bool IsMaterial(const InventoryItem* item) { return item && !dynamic_cast<const EquippableItem*>(item); }

TEST(GameItems, MaterialsOfTheFirstTwoAreasAreInTheirRanges) {
  int area1 = 0, area2 = 0;
  for (const auto& item : GameData().records.items) {
    const int id = item->ItemID();
    if (!IsMaterial(item.get())) continue;
    area1 += id >= 10101 && id <= 10149;
    area2 += id >= 10201 && id <= 10249;
  }
  EXPECT_GE(area1, 5);
  EXPECT_GE(area2, 5);
  // Dismantling gives back the Rare material 10105 as sparingly as the rarest ones.
  ASSERT_TRUE(IsMaterial(Find(10105)));
  EXPECT_EQ(Find(10105)->Rarity(), ItemRarity::Rare);
}

}  // namespace
}  // namespace zv
