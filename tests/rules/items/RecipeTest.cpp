/*
 * Checks what a recipe costs, how long it takes, which amounts it asks for and when it counts as
 * discovered and craftable. Templates are stored in the catalog and tested through run-time copies
 * from RecipeOf, because copying fills in the result id and the discovery flag. The workshop nodes
 * in world.progress set the discounts, while world.player and world.book supply what is held, who
 * has joined and what has been listed.
 */
#include <gtest/gtest.h>

#include "ItemFixture.h"

namespace zv {
namespace {

using items_test::CopyOf;
using items_test::ItemWorld;
using items_test::Line;
using items_test::MakeItem;

constexpr int kOre = 10;
constexpr int kGem = 11;
constexpr int kRareOre = 12;

// Crafting time is a share of the gold cost looked up by item level. The table has 13 entries, all
// 0 except index 3 with 0.5, which matches the default tier of Template, so a time of 0 means
// another tier or no result item.
struct RecipeWorld : ItemWorld {
  ScopedSettings settings{[] {
    SettingsSet set;
    set.upgrades.craftingTimeCostRatios.assign(13, 0.0f);
    set.upgrades.craftingTimeCostRatios[3] = 0.5f;
    return set;
  }()};
  RecipeWorld() {
    Material(kOre, ItemRarity::Common, "Ore");
    Material(kGem, ItemRarity::Epic, "Gem");
    Material(kRareOre, ItemRarity::Rare, "Rare ore");
  }

  template <typename T>
  T& Template(int id, EquipmentSlot slot, int gold, const std::vector<std::shared_ptr<RecipeItem>>& lines,
              int tier = 3) {
    auto item = MakeItem<T>(id, slot);
    item->SetItemLevel(tier);
    item->RecipeValue().SetAuthoredGoldCost(gold);
    item->RecipeValue().RecipeItems() = lines;
    return catalog.Add(item);
  }
  // The run-time recipe of a template, as the game's recipe table holds it.
  Recipe RecipeOf(const EquippableItem& item) { return CopyOf(item)->RecipeValue().Clone(); }
};

TEST(Recipes, GoldAndCraftingTime) {
  RecipeWorld world;
  world.progress.Set(WorkshopUpgrade::Weapon_Crafting, 5);
  world.progress.Set(WorkshopUpgrade::Infusion_Crafting, 5);
  world.progress.Set(WorkshopUpgrade::Armor_Crafting, 2);
  const Recipe sword = world.RecipeOf(world.Template<Weapon>(300, EquipmentSlot::Weapon, 1000, {Line(kOre, 1)}));
  const Recipe shard = world.RecipeOf(world.Template<Infusion>(4001, EquipmentSlot::Infusion, 1000, {Line(kOre, 1)}));
  const Recipe helm = world.RecipeOf(world.Template<Armor>(200, EquipmentSlot::Head, 1000, {Line(kOre, 1)}));
  const Recipe ring = world.RecipeOf(world.Template<Amplifier>(500, EquipmentSlot::PassiveRune1, 1000, {}));
  // Five weapon levels take off 20 percent, five infusion levels 15 and two armour levels 8. The
  // ring has no node set here and pays in full. Time follows the discounted price: 0.5 x 800 =
  // 400.
  EXPECT_EQ(sword.GoldCost(), 800);
  EXPECT_EQ(shard.GoldCost(), 850);
  EXPECT_EQ(helm.GoldCost(), 920);
  EXPECT_EQ(ring.GoldCost(), 1000);
  EXPECT_EQ(sword.CraftingTime(), 400);
  // Tier 20 lies past the end of the 13 entries; the time is then 0 instead of an out-of-range
  // read.
  const Recipe tierless = world.RecipeOf(world.Template<Weapon>(301, EquipmentSlot::Weapon, 1000, {Line(kOre, 1)}, 20));
  EXPECT_EQ(tierless.CraftingTime(), 0);
  Recipe orphan;
  orphan.SetAuthoredGoldCost(500);
  // No item 99 is in the catalog, so no kind or tier can be found: the authored price stands and
  // the time is 0.
  orphan.SetResultID(99);
  EXPECT_EQ(orphan.GoldCost(), 500);
  EXPECT_EQ(orphan.CraftingTime(), 0);
}

TEST(Recipes, InfusionAmountsFallWithTheWorkshopNodes) {
  RecipeWorld world;
  // The remnants level turns 10 ore into 9 for item 4101, and the rarity discount then works on
  // that 9: 0.95 x 9 = 8.55, rounded up to 9.
  world.progress.Set(WorkshopUpgrade::Infusion_Rare, 4);
  world.progress.Set(WorkshopUpgrade::Infusion_Epic, 1);
  world.progress.Set(WorkshopUpgrade::Infusion_Remnants, 2);
  struct Case {
    int id;
    int tier;
    int ingredient;
    int asked;
  };
  const Case cases[] = {
      {4002, 3, kOre, 8},   // Rare by tier: ceiling(0.8 x 10)
      {4101, 5, kOre, 9},   // Epic 4101: ceiling(0.95 x 9)
      {4101, 1, kOre, 9},   // Common 4101: the remnants discount alone
      {4003, 7, kGem, 10},  // tier 7 takes its rarity from the gem: Epic, ceiling(0.95 x 10)
      {4004, 8, kRareOre, 8},
  };
  for (const Case& c : cases) {
    // Id 4101 appears twice with different tiers, so the earlier template has to go before the new
    // one is added.
    world.catalog.items.erase(c.id);
    const Recipe recipe =
        world.RecipeOf(world.Template<Infusion>(c.id, EquipmentSlot::Infusion, 100, {Line(c.ingredient, 10)}, c.tier));
    const ItemList ingredients = recipe.Ingredients();
    ASSERT_EQ(ingredients.size(), 1u);
    EXPECT_EQ(ingredients[0]->StackedQuantity(), c.asked) << c.id << " tier " << c.tier;
    EXPECT_EQ(ingredients[0]->ItemID(), c.ingredient);
  }
  const Recipe sword =
      world.RecipeOf(world.Template<Weapon>(300, EquipmentSlot::Weapon, 100, {Line(kOre, 10), Line(kGem, 3)}));
  const ItemList ingredients = sword.Ingredients();
  ASSERT_EQ(ingredients.size(), 2u);
  // The infusion nodes do not touch a weapon recipe, so it asks for the authored 10 and 3.
  EXPECT_EQ(ingredients[0]->StackedQuantity(), 10);
  EXPECT_EQ(ingredients[1]->StackedQuantity(), 3);
  // Ingredients() hands out items with their own quantity; the catalog's ore must still read 1, or
  // later lookups would see a changed amount.
  EXPECT_EQ(world.catalog.FindItem(kOre)->StackedQuantity(), 1);
}

TEST(Recipes, CopiesShareTheirLines) {
  RecipeWorld world;
  auto& sword = world.Template<Weapon>(300, EquipmentSlot::Weapon, 100, {Line(kOre, 2, true)});
  const Recipe copy = world.RecipeOf(sword);
  EXPECT_EQ(copy.RecipeItems()[0], sword.RecipeValue().RecipeItems()[0]);
  EXPECT_EQ(copy.RecipeItems()[0]->resultID, 300);
  EXPECT_TRUE(copy.HasDiscoveryIngredient());
  EXPECT_FALSE(sword.RecipeValue().HasDiscoveryIngredient());  // set when copied
}

TEST(Recipes, DiscoveryAndCrafting) {
  RecipeWorld world;
  // Adventurer types are bits in the player's recruited mask, which is why the hero joins below as
  // kHero | 1.
  constexpr std::int32_t kHero = 64;
  world.book.initialized = false;
  Recipe bound =
      world.RecipeOf(world.Template<Weapon>(300, EquipmentSlot::Weapon, 100, {Line(kOre, 2, true), Line(kGem, 1)}));
  bound.SetAdventurerType(kHero);
  const InventoryItem& gem = *world.catalog.FindItem(kGem);
  const InventoryItem& ore = *world.catalog.FindItem(kOre);

  bound.OnIngredientAdded(gem);  // not a discovery line
  EXPECT_FALSE(bound.IngredientFound());
  bound.OnIngredientAdded(ore);
  EXPECT_TRUE(bound.IngredientFound());
  EXPECT_FALSE(bound.RecipeDiscovered());  // the hero has not joined yet
  world.player.recruited = kHero | 1;
  bound.OnHeroRecruited(kHero);
  EXPECT_TRUE(bound.RecipeDiscovered());
  EXPECT_EQ(world.book.listed, std::vector<int>{300});
  EXPECT_TRUE(world.book.announced.empty());  // not while the game loads

  // Once initialised, a discovery is listed and announced once, whichever copy makes it.
  world.book.initialized = true;
  Recipe other = world.RecipeOf(world.Template<Armor>(200, EquipmentSlot::Head, 100, {Line(kOre, 1, true)}));
  Recipe twin = other.Clone();
  other.OnIngredientAdded(ore);
  // The twin is a separate recipe for the same item 200, so finding its ingredient must not list
  // or announce that item a second time.
  twin.SetIngredientFound(true);
  EXPECT_EQ(world.book.listed, (std::vector<int>{300, 200}));
  EXPECT_EQ(world.book.announced, std::vector<int>{200});

  Recipe undiscoverable = world.RecipeOf(world.Template<Armor>(201, EquipmentSlot::Head, 100, {Line(kOre, 1)}));
  undiscoverable.OnIngredientAdded(ore);
  undiscoverable.SetIngredientFound(true);
  EXPECT_FALSE(undiscoverable.RecipeDiscovered());
  // Ore and gold are plentiful here, so the missing discovery is what blocks crafting.
  world.player.held[kOre] = 100;
  world.player.gold = 1000;
  EXPECT_FALSE(undiscoverable.Craftable());

  Recipe unlocked = world.RecipeOf(world.Template<Armor>(202, EquipmentSlot::Head, 100, {Line(kGem, 2, true)}));
  // The mask holds 64 and 1 but not 1024, so this hero has not joined; SetRecipeDiscovered
  // bypasses that condition as well as the ingredient.
  unlocked.SetAdventurerType(1024);
  unlocked.SetRecipeDiscovered(true, false);
  EXPECT_TRUE(unlocked.RecipeDiscovered());  // the shortcut sets both flags
  EXPECT_FALSE(unlocked.Craftable());        // no gems held
  world.player.held[kGem] = 2;
  EXPECT_TRUE(unlocked.Craftable());
  // The recipe costs 100, so 99 is one short although the gems are there.
  world.player.gold = 99;
  EXPECT_FALSE(unlocked.Craftable());
}

}  // namespace
}  // namespace zv
