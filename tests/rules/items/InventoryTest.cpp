/*
 * Checks how Inventory stores, finds, filters and sorts items. Stackable goods merge into one
 * entry per id and are counted by amount, while equipment is kept as separate objects, told apart
 * by identity, level, rarity steps and wearer. The filter and sort tests share the Shop stock and
 * go through GetSortedItems, which narrows the stock and then orders it; some call SortItems or a
 * comparison directly. An ItemWorld has to be alive throughout, because clones and recipe
 * materials are looked up in its catalog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ItemFixture.h"

namespace zv {
namespace {

using items_test::CopyOf;
using items_test::ItemWorld;
using items_test::Line;
using items_test::MakeItem;
using items_test::SkillOf;
using items_test::TestHero;

// The id must already be registered in the world's catalog, since the stack is a clone of that
// template. The amount is set on the clone alone.
ItemPtr Stack(ItemWorld& world, int id, int quantity) {
  ItemPtr item = CloneItemByID(id);
  item->SetStackedQuantity(quantity);
  (void)world;
  return item;
}

// Reads the displayed name, which can differ from the name given to MakeItem: an upgraded Bow
// reads "Bow +3", and a rune shows the name of its skill.
std::vector<std::string> Names(const ItemList& items) {
  std::vector<std::string> names;
  for (const ItemPtr& item : items) names.push_back(item->ItemName());
  return names;
}

TEST(Inventory, StacksAddRemoveAndCount) {
  ItemWorld world;
  world.Material(10, ItemRarity::Common, "Ore");
  Inventory inventory;
  inventory.AddItem(Stack(world, 10, 5));
  inventory.AddItem(Stack(world, 10, 3));
  ASSERT_EQ(inventory.StackableItems().size(), 1u);
  EXPECT_EQ(inventory.GetItemQuantity(10), 8);
  // Count covers equipment and leaves stacks out, so 8 ore still count as 0.
  EXPECT_EQ(inventory.Count(), 0);
  const InventoryItem& ore = *world.catalog.FindItem(10);
  // Removal is all or nothing: asking for 9 of 8 fails and leaves the 8 in place.
  EXPECT_FALSE(inventory.TryRemoveItem(ore, 9));
  EXPECT_EQ(inventory.GetItemQuantity(10), 8);
  EXPECT_TRUE(inventory.TryRemoveItem(ore, 8));
  EXPECT_TRUE(inventory.StackableItems().empty());
  EXPECT_FALSE(inventory.TryRemoveItem(ore, 1));

  // Adding an amount of 0 still creates an entry.
  inventory.AddItem(Stack(world, 10, 0));
  ASSERT_EQ(inventory.StackableItems().size(), 1u);
  EXPECT_FALSE(inventory.TryRemoveItem(ore, 1));  // drops the empty stack all the same
  EXPECT_TRUE(inventory.StackableItems().empty());

  TestHero hero;
  auto sword = MakeItem<Weapon>(300, EquipmentSlot::Weapon);
  auto worn = CopyOf(*sword);
  hero.Wear(*worn, EquipmentSlot::Weapon);
  inventory.AddItem(sword);
  inventory.AddItem(worn);
  inventory.AddItem(sword);  // the same object twice is listed twice
  EXPECT_EQ(inventory.Count(), 3);
  EXPECT_EQ(inventory.GetItemQuantity(300), 3);
  // For equipment the amount is ignored. One listed object goes, taking the count from 3 to 2, and
  // the call succeeds despite the 99.
  EXPECT_TRUE(inventory.TryRemoveItem(*sword, 99));
  EXPECT_EQ(inventory.Count(), 2);
  // A new weapon with the same id is not in the inventory: equipment is matched by object, not by
  // id.
  EXPECT_FALSE(inventory.TryRemoveItem(*MakeItem<Weapon>(300, EquipmentSlot::Weapon), 1));
}

TEST(Inventory, LookupsOfParticularCopies) {
  ItemWorld world;
  TestHero hero(7);
  TestHero fighter(8);
  fighter.SetIsInCombat(true);
  Inventory inventory;
  // Adds one copy of item 200 in the wanted state. The wearer is set through the item's hook
  // alone, so the item knows its hero while the hero's own slot map stays empty.
  auto add = [&](int level, int rarityUpgrades, TestHero* wearer) {
    auto item = MakeItem<Armor>(200, EquipmentSlot::Head);
    item->SetUpgradeLevel(level);
    item->SetRarityUpgradesCount(rarityUpgrades);
    if (wearer) item->OnItemEquipped(wearer, EquipmentSlot::Head);
    inventory.AddItem(item);
    return item;
  };
  auto wornByHero = add(5, 0, &hero);
  auto free5 = add(5, 0, nullptr);
  auto free5b = add(5, 1, nullptr);
  auto free9 = add(9, 0, nullptr);
  auto inFight = add(12, 0, &fighter);
  auto upgrading = add(3, 0, nullptr);
  upgrading->IsUpgrading = true;

  // Three copies are at level 5, but one is worn and one has a rarity step, which leaves free5.
  EXPECT_EQ(inventory.GetNewEquipmentByID(200, 5, 0), free5);
  // The sole copy at level 12 is worn by the fighter, so there is nothing new to hand out.
  EXPECT_EQ(inventory.GetNewEquipmentByID(200, 12, 0), nullptr);
  // The second argument is the wearer's id: 7 finds the copy that hero wears, and -1 finds one
  // that nobody wears.
  EXPECT_EQ(inventory.GetEquipmentByID(200, 7, 5, 0, false), wornByHero);
  EXPECT_EQ(inventory.GetEquipmentByID(200, -1, 5, 0, false), free5);
  // The last argument decides whether a copy that is being upgraded may be returned.
  EXPECT_EQ(inventory.GetEquipmentByID(200, -1, 3, 0, false), nullptr);
  EXPECT_EQ(inventory.GetEquipmentByID(200, -1, 3, 0, true), upgrading);

  // An exact match on level and rarity steps comes before a higher level, and a free copy before a
  // worn one.
  EXPECT_EQ(inventory.GetHighestUpgradeEquipmentByID(200, 5, 0, nullptr, false), free5);
  EXPECT_EQ(inventory.GetHighestUpgradeEquipmentByID(200, -1, -1, nullptr, true), free9);
  EXPECT_EQ(inventory.GetHighestUpgradeEquipmentByID(200, 12, 0, nullptr, false), free9);  // never the fighter's
  // No copy has 2 rarity steps. The one with 1 step is chosen, ahead of the level 9 copy without
  // any.
  EXPECT_EQ(inventory.GetHighestUpgradeEquipmentByID(200, 5, 2, nullptr, false), free5b);
  // With free5 being dismantled, the remaining exact match is the copy the hero wears. Passing
  // that hero as the fourth argument rules it out too, and the level 9 copy is left.
  free5->IsDismantling = true;
  free5b->WasJustLoaded = true;
  EXPECT_EQ(inventory.GetHighestUpgradeEquipmentByID(200, 5, 0, nullptr, false), wornByHero);
  EXPECT_EQ(inventory.GetHighestUpgradeEquipmentByID(200, 5, 0, &hero, false), free9);
  EXPECT_EQ(inventory.GetHighestUpgradeEquipmentByID(201, 5, 0, nullptr, false), nullptr);

  // Twin infusions: one already set into a host is passed over.
  auto first = MakeItem<Infusion>(4001, EquipmentSlot::Infusion);
  auto second = MakeItem<Infusion>(4001, EquipmentSlot::Infusion);
  inventory.AddItem(first);
  inventory.AddItem(second);
  free9->SetAuthoredInfusionSlots(1);
  // The host takes whichever twin the lookup offers. That has to be the first one, or the
  // expectation below could not find the second still free. The slot must exist before the
  // infusion is added at index 0.
  free9->AddInfusion(inventory.GetNewEquipmentByID(4001, 0, 0) == first ? first : second, 0);
  EXPECT_EQ(inventory.GetNewEquipmentByID(4001, 0, 0), second);
}

// The world is declared first, so the fakes are installed before any item is made and outlive the
// inventory. The stock is seven pieces of equipment and two stacks. Axe, Bow and Helm have tiers
// 2, 1 and 3, out of order on purpose for the sorts, and the runes cost 2, 4 and 0 attunement.
struct Shop {
  ItemWorld world;
  Inventory inventory;
  TestHero hero;
  std::shared_ptr<Weapon> axe, bow;
  std::shared_ptr<Armor> helm;
  std::shared_ptr<EquippableRune> cheap, dear, free;
  std::shared_ptr<Infusion> infusion;

  Shop() {
    world.Material(10, ItemRarity::Common, "Ore");
    world.Material(11, ItemRarity::Epic, "Gem");
    axe = MakeItem<Weapon>(300, EquipmentSlot::Weapon, "Axe");
    axe->BonusAttributes().emplace_back(false, 30, AttributeType::Power);
    axe->SetItemLevel(2);
    bow = MakeItem<Weapon>(301, EquipmentSlot::Weapon2h, "Bow");
    bow->SetItemLevel(1);
    bow->BonusAttributes().emplace_back(false, 10, AttributeType::Power);
    helm = MakeItem<Armor>(200, EquipmentSlot::Head, "Helm");
    helm->SetItemLevel(3);
    cheap = MakeItem<EquippableRune>(600, EquipmentSlot::ActiveRune1);
    cheap->SetAbilityValue(SkillOf("Spark", AbilityEffectType::Offense, 2));
    dear = MakeItem<EquippableRune>(601, EquipmentSlot::ActiveRune1);
    dear->SetAbilityValue(SkillOf("Meteor", AbilityEffectType::Offense, 4));
    free = MakeItem<EquippableRune>(602, EquipmentSlot::ActiveRune1);
    free->SetAbilityValue(SkillOf("Jab", AbilityEffectType::Offense, 0));
    infusion = MakeItem<Infusion>(4001, EquipmentSlot::Infusion, "Shard");
    for (const ItemPtr& item : ItemList{axe, bow, helm, cheap, dear, free, infusion}) inventory.AddItem(item);
    ItemPtr ore = CloneItemByID(10);
    ore->SetStackedQuantity(40);
    inventory.AddItem(ore);
    ItemPtr gem = CloneItemByID(11);
    inventory.AddItem(gem);
  }

  // Fills in the arguments most tests leave alone: -1 for no tier limit, infusions included, and
  // no restriction to one hero's gear. An attunement of -1 likewise sets no limit.
  ItemList List(SortType sort, InventoryFilter filter, int remainingAttunement = -1,
                AttributeType stat = AttributeType::NONE, const ItemWearer* current = nullptr) {
    return inventory.GetSortedItems(sort, filter, -1, false, remainingAttunement, current, stat, true, nullptr);
  }
};

TEST(Inventory, Filters) {
  Shop shop;
  const ItemList all = shop.List(SortType::Level, InventoryFilter::All);
  // Equipment is listed first and the stacks follow, so the infusion at index 6 is the last of the
  // seven pieces.
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all[6], shop.infusion);
  EXPECT_EQ(all[7]->ItemID(), 10);
  EXPECT_EQ(all[7]->StackedQuantity(), 40);
  EXPECT_EQ(shop.world.catalog.FindItem(10)->StackedQuantity(), 1);  // the template keeps its own amount

  struct Case {
    InventoryFilter filter;
    int remainingAttunement;
    std::vector<std::string> names;
  };
  // With 3 attunement left, Spark (2) and Jab (0) fit and Meteor (4) does not. The Hero filter
  // without a hero lists the same as Equip, and the last value, which no item matches, gives an
  // empty list.
  const Case cases[] = {
      {InventoryFilter::Weapons, -1, {"Axe", "Bow"}},
      {InventoryFilter::Weapon1h, -1, {"Axe"}},
      {InventoryFilter::Weapon2h, -1, {"Bow"}},
      {InventoryFilter::Armors, -1, {"Helm"}},
      {InventoryFilter::Head, -1, {"Helm"}},
      {InventoryFilter::Runes, -1, {"Spark", "Meteor", "Jab"}},
      {InventoryFilter::Runes, 3, {"Spark", "Jab"}},
      {InventoryFilter::Offense, -1, {"Spark", "Meteor"}},  // a skill of cost 0 is no rune to choose
      {InventoryFilter::Healing, -1, {}},
      {InventoryFilter::Infusions, -1, {"Shard"}},
      {InventoryFilter::Hero, -1, {"Axe", "Bow", "Helm", "Spark", "Meteor", "Jab", "Shard"}},
      {InventoryFilter::Equip, -1, {"Axe", "Bow", "Helm", "Spark", "Meteor", "Jab", "Shard"}},
      {static_cast<InventoryFilter>(20), -1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(shop.List(SortType::Level, c.filter, c.remainingAttunement)), c.names) << ToInt(c.filter);
  }
  // With the fourth argument true, the one-handed filter lets the two-handed Bow through as well.
  EXPECT_EQ(Names(shop.inventory.GetSortedItems(SortType::Level, InventoryFilter::Weapon1h, -1, true, -1, nullptr,
                                                AttributeType::NONE, true, nullptr)),
            (std::vector<std::string>{"Axe", "Bow"}));
  EXPECT_EQ(Names(shop.inventory.GetSortedItems(SortType::Level, InventoryFilter::Equip, 2, false, -1, nullptr,
                                                AttributeType::NONE, false, nullptr)),
            (std::vector<std::string>{"Axe"}));  // tier 2, no infusions

  // The hero's own dear rune passes the attunement limit; only what the hero wears passes its filter.
  shop.hero.Wear(*shop.dear, EquipmentSlot::ActiveRune2);
  EXPECT_EQ(Names(shop.List(SortType::Level, InventoryFilter::Runes, 3, AttributeType::NONE, &shop.hero)),
            (std::vector<std::string>{"Spark", "Meteor", "Jab"}));
  EXPECT_EQ(Names(shop.List(SortType::Level, InventoryFilter::Hero, -1, AttributeType::NONE, &shop.hero)),
            (std::vector<std::string>{"Meteor"}));
  // The last argument narrows even the All filter to one hero's gear, so the ore and gem stacks
  // drop out along with the unworn equipment.
  EXPECT_EQ(Names(shop.inventory.GetSortedItems(SortType::Level, InventoryFilter::All, -1, false, -1, nullptr,
                                                AttributeType::NONE, true, &shop.hero)),
            (std::vector<std::string>{"Meteor"}));
}

TEST(Inventory, Sorts) {
  Shop shop;
  // The list starts in the opposite order to the expected one, so a sort that did nothing would
  // fail.
  ItemList byName{shop.axe, shop.bow};
  Inventory::SortItems(SortType::Name, byName, nullptr, AttributeType::NONE);
  EXPECT_EQ(Names(byName), (std::vector<std::string>{"Bow", "Axe"}));

  // With a stat the sort is by score whatever was asked, and only scoring items are listed.
  EXPECT_EQ(Names(shop.List(SortType::Rarity, InventoryFilter::All, -1, AttributeType::Power)),
            (std::vector<std::string>{"Bow", "Axe"}));

  // The sorts run upwards: tier 1 before tier 2 here, and level 0 before level 3 below.
  EXPECT_EQ(Names(shop.List(SortType::Tier, InventoryFilter::Weapons)), (std::vector<std::string>{"Bow", "Axe"}));
  shop.bow->SetUpgradeLevel(3);
  EXPECT_EQ(Names(shop.List(SortType::Upgrade, InventoryFilter::Weapons)), (std::vector<std::string>{"Axe", "Bow +3"}));
  // Puts the level back so that the Bow reads without its suffix in the lists that follow.
  shop.bow->SetUpgradeLevel(0);

  // Runes after everything else, cheaper first; what the hero wears last.
  EXPECT_EQ(Names(shop.List(SortType::Focus, InventoryFilter::Equip)),
            (std::vector<std::string>{"Shard", "Bow", "Axe", "Helm", "Jab", "Spark", "Meteor"}));
  shop.hero.Wear(*shop.axe, EquipmentSlot::Weapon);
  EXPECT_EQ(Names(shop.List(SortType::Focus, InventoryFilter::Equip, -1, AttributeType::NONE, &shop.hero)),
            (std::vector<std::string>{"Shard", "Bow", "Helm", "Jab", "Spark", "Meteor", "Axe"}));

  ItemList level = shop.List(SortType::Level, InventoryFilter::Equip);
  EXPECT_EQ(level.front(), shop.axe);
  // A negative result places the first argument earlier, so lower rarities lead.
  EXPECT_EQ(Inventory::SortByRarity(*shop.axe, *CloneItemByID(11), nullptr), -1);  // Misc axe below an Epic gem
}

// Mixes 60 armor pieces and 30 materials with the Shop stock and shuffles them before sorting.
// Whatever order comes out, no item may be lost or doubled.
TEST(Inventory, MixedListsSortWithoutFaultWhateverTheComparison) {
  Shop shop;
  // The fixed seed repeats the same stock from run to run, so a failure can be reproduced.
  std::mt19937 random(12345);
  // Seven names, four tiers and four upgrade levels over 60 pieces give many ties. Every fifth
  // piece claims the same hero and slot, which works because the item's hook is called directly
  // and the hero's slot map is bypassed.
  for (int i = 0; i < 60; ++i) {
    auto item = MakeItem<Armor>(700 + i, i % 2 ? EquipmentSlot::Head : EquipmentSlot::Chest,
                                "Piece " + std::to_string(random() % 7));
    item->SetItemLevel(static_cast<int>(random() % 4));
    item->SetUpgradeLevel(static_cast<int>(random() % 4));
    item->RecipeValue().RecipeItems().push_back(Line(random() % 2 ? 10 : 11, 1));
    if (i % 5 == 0) item->OnItemEquipped(&shop.hero, EquipmentSlot::Head);
    shop.inventory.AddItem(item);
  }
  for (int i = 0; i < 30; ++i) {
    auto material = std::make_shared<InventoryItem>();
    material->SetItemID(800 + i);
    material->SetAuthoredRarity(static_cast<ItemRarity>(random() % 5));
    shop.world.catalog.Add(material);
    shop.inventory.AddItem(CloneItemByID(800 + i));
  }
  const ItemList unsorted = shop.List(SortType::Level, InventoryFilter::All);
  for (SortType sort :
       {SortType::Rarity, SortType::Name, SortType::Infusions, SortType::Tier, SortType::Upgrade, SortType::Focus}) {
    for (int round = 0; round < 20; ++round) {
      ItemList items = unsorted;
      std::shuffle(items.begin(), items.end(), random);
      // Odd rounds sort for the hero and even rounds for nobody, so both ways of treating worn
      // items are covered.
      Inventory::SortItems(sort, items, round % 2 ? &shop.hero : nullptr, AttributeType::NONE);
      ItemList a = items;
      ItemList b = unsorted;
      // Both lists are put in pointer order, so they are equal exactly when they hold the same
      // objects the same number of times.
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      ASSERT_EQ(a, b) << "the sort must keep every item once";
    }
  }
  // Among equipment alone the order is the comparison's.
  ItemList equipment = shop.List(SortType::Tier, InventoryFilter::Armors);
  // Neighbours are compared from index 1, so an empty or single-item list passes without reading
  // out of range. A result of 0 is allowed for ties.
  for (std::size_t i = 1; i < equipment.size(); ++i) {
    EXPECT_LE(Inventory::SortByTier(*equipment[i - 1], *equipment[i], nullptr), 0) << i;
  }
}

}  // namespace
}  // namespace zv
