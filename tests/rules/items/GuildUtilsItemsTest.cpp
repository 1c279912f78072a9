/*
 * Checks the price texts, rest prices, dismantling returns and enhancement materials that
 * GuildUtils computes. Tests that need a player or items first build an ItemWorld, whose fakes
 * supply the gold, item templates and workshop levels, and then lay a ScopedSettings over it for
 * the numbers in the formulas. The dismantling tests share DismantleWorld, which combines the two
 * with fixed ratios and materials, so the expected amounts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "ItemFixture.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/ItemGuildUtils.h"

namespace zv {
namespace {

using items_test::CopyOf;
using items_test::ItemWorld;
using items_test::Line;
using items_test::MakeItem;
using items_test::TestHero;

TEST(PriceTexts, RedWhenShortGreenOtherwise) {
  ItemWorld world;
  // One gold below and then exactly at the price: holding 1,500 of 1,500 already counts as enough.
  world.player.gold = 1499;
  EXPECT_EQ(GuildUtils::GoldCost(1500, false), "<color=#FF6864>1,500</color>");
  world.player.gold = 1500;
  EXPECT_EQ(GuildUtils::GoldCost(1500, false), "<color=#7BC56CFF>1,500</color>");
  // The second argument asks for the short form. The player still has 1,500 gold, so 12,345 is
  // red.
  EXPECT_EQ(GuildUtils::GoldCost(12345, true), "<color=#FF6864>12K</color>");
  world.player.gems = 4;
  EXPECT_EQ(GuildUtils::GemCost(5), "<color=#FF6864>5</color>");
  EXPECT_EQ(GuildUtils::GemCost(4), "<color=#7BC56CFF>4</color>");
  world.player.tickets = 1;
  EXPECT_EQ(GuildUtils::TicketCost(1), "<color=#7BC56CFF>1</color>");
  EXPECT_EQ(GuildUtils::TicketCost(2), "<color=#FF6864>2</color>");
  EXPECT_EQ(GuildUtils::Greenify("ok"), "<color=#7BC56CFF>ok</color>");
  EXPECT_EQ(GuildUtils::Yellowify("hm"), "<color=#E3991F>hm</color>");
}

TEST(PriceTexts, GamesServiceSignIn) {
  test::FakePlatform platform;
  EXPECT_FALSE(GuildUtils::IsGamesServiceAuthenticated());
  platform.gamesService.SignIn(true, nullptr);
  platform.gamesService.answers.Pump();
  EXPECT_TRUE(GuildUtils::IsGamesServiceAuthenticated());
}

TEST(RestCosts, ByWoundsLeavingOutHeroesInAFight) {
  ItemWorld world;
  SettingsSet set;
  set.iap.CostInstantRestAdRatioGold = 5;
  set.global.MinPlantGold = 100;  // guild level 1: a full rest costs 500
  ScopedSettings settings(set);
  // The sums below rest on this price, 5 x 100, so a different one stops the test here.
  ASSERT_EQ(IAPSettings::Instance().GoldMaxRestCost(), 500);
  TestHero hurt(1);
  TestHero half(2);
  TestHero fresh(3);
  TestHero fighting(4);
  hurt.SetWounds(1.0f);
  half.SetWounds(0.5f);
  fighting.SetWounds(1.0f);
  fighting.SetIsInCombat(true);
  // Starting at -1 shows a result that was never written, since 0 would be a possible price.
  int exhausted = -1;
  int all = -1;
  // The fighting hero is as wounded as the first one and would add another 500 if counted. The
  // hero at half wounds adds to the total but not to the exhausted price, which is the fully
  // wounded hero's 500 alone.
  GuildUtils::CalculateRestCosts({&hurt, &half, &fresh, &fighting}, exhausted, all);
  EXPECT_EQ(all, 834);  // 500 + 334 (333.33 rounded up) + 0
  EXPECT_EQ(exhausted, 500);

  // The roster's own list of heroes gives the same prices.
  Adventurer first;
  Adventurer second;
  first.SetWounds(1.0f);
  second.SetWounds(0.5f);
  GuildUtils::CalculateRestCosts(std::vector<Adventurer*>{&first, &second}, exhausted, all);
  EXPECT_EQ(all, 834);
  EXPECT_EQ(exhausted, 500);
}

// The settings member is set up after the ItemWorld base and before the constructor body, and it
// goes away before the fakes are uninstalled. With these scales one level costs 7 of 10 common, 2
// of 4 rare and 3 of 3 epic materials. The gold scale of 0 keeps a level at a flat 100 gold.
struct DismantleWorld : ItemWorld {
  ScopedSettings settings{[] {
    SettingsSet set;
    UpgradeSettings& u = set.upgrades;
    u.commonMaterialsScaling.assign(18, 0.7f);
    u.rareMaterialsScaling.assign(18, 0.5f);
    u.epicMaterialsScaling.assign(18, 1.0f);
    u.godlyMaterialsScaling.assign(18, 0.1f);
    u.goldBase.assign(18, 100);
    u.goldScaling.assign(18, 0.0f);
    u.commonRarityUpgradeMaterial = "911";
    u.rareRarityUpgradeMaterial = "912";
    u.epicRarityUpgradeMaterial = "913";
    u.dismantleGoldRatio = 0.5f;
    u.dismantleCommonItemRatio = 0.5f;
    u.dismantleRareItemRatio = 0.5f;
    u.dismantleLegendaryItemRatio = 0.25f;
    return set;
  }()};
  DismantleWorld() {
    Material(10, ItemRarity::Common, "Ore");
    Material(11, ItemRarity::Epic, "Gem");
    Material(12, ItemRarity::Rare, "Rare ore");
    Material(10105, ItemRarity::Rare, "Remnant");
    Material(911, ItemRarity::Common, "Common stone");
    Material(912, ItemRarity::Rare, "Rare stone");
    Material(913, ItemRarity::Epic, "Epic stone");
  }
  // Registers the item as template 200 and returns a copy of it, so upgrades made by a test stay
  // off the template. A later call replaces template 200, while copies handed out earlier keep
  // their own recipe.
  std::shared_ptr<Armor> Piece(std::vector<std::shared_ptr<RecipeItem>> lines, int gold = 1000) {
    auto item = MakeItem<Armor>(200, EquipmentSlot::Head);
    item->RecipeValue().SetAuthoredGoldCost(gold);
    item->RecipeValue().RecipeItems() = std::move(lines);
    return CopyOf(catalog.Add(item));
  }
};

// Gives -1 for an item that is not in the list, which keeps "not returned" apart from an entry
// with amount 0. The first match decides.
int Quantity(const ItemList& list, int id) {
  for (const ItemPtr& item : list) {
    if (item->ItemID() == id) return item->StackedQuantity();
  }
  return -1;
}

TEST(Dismantling, RarityUpgradeMaterialsByBaseRarity) {
  DismantleWorld world;
  struct Case {
    int ingredient;
    int upgrades;
    bool common, rare, epic;
  };
  // A step up spends the stone of the rarity it leaves. Two steps from Common (item 10) use common
  // and rare stones, two from Rare (item 12) use rare and epic ones, and one from Epic (item 11)
  // uses the epic stone.
  const Case cases[] = {{10, 0, false, false, false}, {10, 1, true, false, false}, {10, 2, true, true, false},
                        {10, 3, true, true, true},    {12, 2, false, true, true},  {11, 1, false, false, true}};
  for (const Case& c : cases) {
    world.catalog.items.erase(200);
    auto piece = world.Piece({Line(c.ingredient, 1)});
    piece->SetRarityUpgradesCount(c.upgrades);
    bool common = false;
    bool rare = false;
    bool epic = false;
    GuildUtils::GetRarityUpgradedEquipmentMaterials(*piece, common, rare, epic);
    EXPECT_EQ(common, c.common);
    EXPECT_EQ(rare, c.rare);
    EXPECT_EQ(epic, c.epic);
  }
}

TEST(Dismantling, ALowTierInfusionCountsItsRarityStepsFromItsTier) {
  DismantleWorld world;
  // Tier 3 makes it Rare whatever its Common recipe says; one step made it Epic.
  auto shard = MakeItem<Infusion>(4003, EquipmentSlot::Infusion);
  shard->SetItemLevel(3);
  shard->RecipeValue().RecipeItems() = {Line(10, 4)};
  auto copy = CopyOf(world.catalog.Add(shard));
  copy->SetRarityUpgradesCount(1);
  EXPECT_EQ(copy->Rarity(), ItemRarity::Epic);
  EXPECT_EQ(copy->BaseRarity(), ItemRarity::Rare);
  // The flags that should end up false start as true, so the call has to write them and not just
  // set the ones that apply.
  bool common = true;
  bool rare = false;
  bool epic = true;
  GuildUtils::GetRarityUpgradedEquipmentMaterials(*copy, common, rare, epic);
  EXPECT_FALSE(common);
  EXPECT_TRUE(rare);
  EXPECT_FALSE(epic);
  const ItemList back = GuildUtils::GetDismantlingIngredients(*copy);
  // The single step began at Rare, so no common stones were spent and none come back, although the
  // recipe's ore is Common.
  EXPECT_EQ(Quantity(back, 911), -1);
  EXPECT_EQ(Quantity(back, 912), 4);
}

TEST(Dismantling, ReturnsShareOfRecipeAndUpgradeMaterials) {
  DismantleWorld world;
  auto piece = world.Piece({Line(10, 10), Line(11, 3), Line(10105, 4)});
  piece->SetUpgradeLevel(1);  // spent 7 ore, 3 gems and 2 remnants on level 1
  ItemList back = GuildUtils::GetDismantlingIngredients(*piece);
  EXPECT_EQ(Quantity(back, 10), 8);                        // 17 x 0.5 = 8.5, to the even 8
  EXPECT_EQ(Quantity(back, 11), 6);                        // Epic keeps its amount: 3 + 3
  // Halves go to the even neighbour: 1.5 becomes 2 here, while 8.5 above becomes 8.
  EXPECT_EQ(Quantity(back, 10105), 2);                     // 6 x 0.25, the legendary share for this item
  EXPECT_EQ(GuildUtils::GetDismantlingGold(*piece), 550);  // 0.5 x (1000 + 100)

  // Two rarity upgrades from Rare: the rare and the epic stones come back too.
  world.catalog.items.erase(200);
  auto rare = world.Piece({Line(12, 4)});
  rare->SetUpgradeLevel(18);
  rare->SetRarityUpgradesCount(2);
  back = GuildUtils::GetDismantlingIngredients(*rare);
  EXPECT_EQ(Quantity(back, 911), -1);
  EXPECT_EQ(Quantity(back, 912), 4 + 0);  // not spent by the level upgrades: unscaled
  EXPECT_EQ(Quantity(back, 913), 2);

  // A ratio of 0 takes every scaled entry out.
  SettingsSet none;
  // Starts from the settings in force, so nothing but the two ratios differs. The new scope covers
  // the world's own settings until the test ends.
  none.upgrades = UpgradeSettings::Instance();
  none.upgrades.dismantleCommonItemRatio = 0;
  none.upgrades.dismantleLegendaryItemRatio = 0;
  ScopedSettings zero(none);
  // This piece still answers from its own recipe, though template 200 now belongs to the rare
  // piece. Ore and remnants fall to 0 and drop out, and the Epic gem stays because no ratio
  // applies to it.
  back = GuildUtils::GetDismantlingIngredients(*piece);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->ItemID(), 11);
}

TEST(Dismantling, TheFreeLevelsOfTheWorkshopAreNotReturned) {
  DismantleWorld world;
  world.progress.Set(WorkshopUpgrade::Armor_BaseLevel, 1);
  auto piece = world.Piece({Line(10, 10)});
  // Level 2 with one free level means one paid level. Counting both would give (10 + 7 + 7) x 0.5
  // = 12 ore.
  piece->SetUpgradeLevel(2);
  EXPECT_EQ(GuildUtils::GetBaseUpgradeLevel(*piece), 1);
  EXPECT_EQ(Quantity(GuildUtils::GetDismantlingIngredients(*piece), 10), 8);  // (10 + 7) x 0.5
}

TEST(Dismantling, GoldSaturatesFarIntoEndless) {
  DismantleWorld world;
  world.game.gameMode = GameMode::Endless;
  SettingsSet set;
  set.upgrades = UpgradeSettings::Instance();
  set.upgrades.goldBase.assign(15, 1'000'000);
  // At the world's ratio of 0.5 the recipe's gold would count for only 1,000,000,000, too far from
  // the limit to test it.
  set.upgrades.dismantleGoldRatio = 1.0f;
  ScopedSettings settings(set);
  auto piece = world.Piece({Line(10, 1)}, 2'000'000'000);
  // The recipe alone holds 2,000,000,000 gold, and 148 levels at 1,000,000 would pass the 32-bit
  // maximum of 2,147,483,647. The result must stop at that maximum and not wrap to a negative
  // amount.
  piece->SetUpgradeLevel(400);
  EXPECT_EQ(GuildUtils::GetDismantlingGold(*piece), kInt32Max);
}

// The workshop's four enhancement materials, read once for the upgrade check and the material offer: an
// identifier that names no item (empty or broken) gives no material, and none is found for item 0.
TEST(EnhancementMaterials, TheFourTiersWithTheirPricesAndTheAreasThatPutThemOnSale) {
  SettingsSet set;
  set.upgrades.tier1UpgradeIngredient = "901";
  set.upgrades.tier2UpgradeIngredient = "";
  set.upgrades.tier3UpgradeIngredient = "not an id";
  set.upgrades.tier4UpgradeIngredient = "904";
  set.upgrades.tier1UpgradeIngredientCost = 10;
  set.upgrades.tier4UpgradeIngredientCost = 40;
  ScopedSettings settings(set);
  const auto materials = GuildUtils::EnhancementMaterials();
  ASSERT_EQ(materials.size(), 4u);
  // Unreadable identifiers keep their place with id 0, so the fourth tier stays at index 3 with
  // its own price and area count.
  const int ids[] = {901, 0, 0, 904};
  const int fromAreas[] = {2, 4, 6, 9};
  for (std::size_t i = 0; i < materials.size(); ++i) {
    EXPECT_EQ(materials[i].id, ids[i]) << i;
    EXPECT_EQ(materials[i].fromPaidAreas, fromAreas[i]) << i;
  }
  const auto fourth = GuildUtils::FindEnhancementMaterial(904);
  ASSERT_TRUE(fourth.has_value());
  EXPECT_EQ(fourth->price, 40);
  EXPECT_EQ(fourth->fromPaidAreas, 9);
  // Tiers 2 and 3 carry id 0 at this point, so a bare comparison of ids would wrongly find one of
  // them.
  EXPECT_FALSE(GuildUtils::FindEnhancementMaterial(0).has_value());
  EXPECT_FALSE(GuildUtils::FindEnhancementMaterial(902).has_value());
}

}  // namespace
}  // namespace zv
