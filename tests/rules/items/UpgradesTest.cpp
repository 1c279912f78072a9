/*
 * Checks how far items can be upgraded, what a step costs in gold, time and materials, and how
 * level and rarity change bonus values. UpgradeTables supplies settings that are easy to calculate
 * by hand, and UpgradeWorld installs them and registers the materials. Craft stores a template and
 * returns a copy for the test to change. LevelUpEquipment raises the level up to the item's cap;
 * at the absolute cap it can raise the rarity instead, where the kind of item allows it. Endless
 * mode changes the caps and lets levels run on.
 */
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "core/Constants.h"
#include "rules/items/ItemGuildUtils.h"

namespace zv {
namespace {

using items_test::CopyOf;
using items_test::ItemWorld;
using items_test::Line;
using items_test::MakeItem;
using items_test::TestHero;

constexpr int kTier1 = 901;
constexpr int kTier4 = 904;
constexpr int kCommonStone = 911;
constexpr int kRareStone = 912;
constexpr int kEpicStone = 913;
constexpr int kOre = 10;       // a Common recipe ingredient
constexpr int kGem = 11;       // an Epic one
constexpr int kDust = 12;      // a Misc one: never scaled into upgrades
constexpr int kTitanium = 13;  // a Godly one

// Level n of every table is easy to read back: gold base 100 n, time base 10 n, stat scaling 10 n percent.
SettingsSet UpgradeTables() {
  SettingsSet set;
  UpgradeSettings& u = set.upgrades;
  u.goldBase.assign(18, 0);
  u.timeBase.assign(18, 0);
  u.baseStatScaling.assign(18, 0);
  for (int i = 0; i < 18; ++i) {
    u.goldBase[static_cast<std::size_t>(i)] = 100 * (i + 1);
    u.timeBase[static_cast<std::size_t>(i)] = 10 * (i + 1);
    u.baseStatScaling[static_cast<std::size_t>(i)] = 10 * (i + 1);
  }
  u.goldScaling.assign(18, 0.5f);
  u.timeScaling.assign(18, 0.5f);
  // The amount equals the tier number, so a quantity of 3 in a result can be read straight back to
  // tier 3.
  u.tier1Materials.assign(18, 1);
  u.tier2Materials.assign(18, 2);
  u.tier3Materials.assign(18, 3);
  u.tier4Materials.assign(18, 4);
  u.commonMaterialsScaling.assign(18, 0.5f);
  u.rareMaterialsScaling.assign(18, 0.5f);
  u.epicMaterialsScaling.assign(18, 0.25f);
  u.godlyMaterialsScaling.assign(18, 0.15f);
  u.craftingTimeCostRatios.assign(13, 0.5f);
  // The settings name their materials by text id. These must match the numbers registered in
  // UpgradeWorld, or the lookups would find no item.
  u.tier1UpgradeIngredient = "901";
  u.tier2UpgradeIngredient = "902";
  u.tier3UpgradeIngredient = "903";
  u.tier4UpgradeIngredient = "904";
  u.commonRarityUpgradeMaterial = "911";
  u.rareRarityUpgradeMaterial = "912";
  u.epicRarityUpgradeMaterial = "913";
  return set;
}

struct UpgradeWorld : ItemWorld {
  ScopedSettings settings{UpgradeTables()};
  UpgradeWorld() {
    for (int id = 901; id <= 904; ++id) Material(id, ItemRarity::Misc, "Enhancement");
    Material(kCommonStone, ItemRarity::Misc);
    Material(kRareStone, ItemRarity::Misc);
    Material(kEpicStone, ItemRarity::Misc);
    Material(kOre, ItemRarity::Common, "Ore");
    Material(kGem, ItemRarity::Epic, "Gem");
    Material(kDust, ItemRarity::Misc, "Dust");
    Material(kTitanium, ItemRarity::Godly, "Titanium");
    // A million of each registered material is held, so a refused upgrade comes from gold, a cap
    // or an amount the test lowered itself. Items crafted later are not included.
    for (const auto& [id, item] : catalog.items) player.held[id] = 1'000'000;
  }

  // An authored template in the table (recipe of 1000 gold, tier 1) and a copy of it to play with.
  template <typename T>
  std::shared_ptr<T> Craft(int id, EquipmentSlot slot, const std::vector<std::shared_ptr<RecipeItem>>& lines,
                           int tier = 1) {
    auto item = MakeItem<T>(id, slot);
    item->SetItemLevel(tier);
    item->RecipeValue().SetAuthoredGoldCost(1000);
    item->RecipeValue().RecipeItems() = lines;
    // The copy is made after the recipe is filled in, and upgrading it leaves the template in the
    // catalog at its authored state.
    T& stored = catalog.Add(item);
    return CopyOf(stored);
  }
};

int Quantity(const ItemList& list, int id) {
  for (const ItemPtr& item : list) {
    if (item->ItemID() == id) return item->StackedQuantity();
  }
  // -1 means the item is not in the list, which keeps it apart from an entry with a quantity of 0.
  return -1;
}

TEST(Upgrades, CapsFollowTheTreeAndTheKind) {
  UpgradeWorld world;
  // Five node levels raise the cap of 15 by one: weapons get 15 + 2 = 17, armour 15 + 3 = 18 and
  // runes 15 + 1 = 16. Infusions and amplifiers stay at 15, and the tier-10 relic at 10.
  world.progress.Set(WorkshopUpgrade::Weapon_MaxUpgrades, 10);
  world.progress.Set(WorkshopUpgrade::Armor_MaxUpgrades, 15);
  world.progress.Set(WorkshopUpgrade::Rune_MaxUpgrades, 5);
  struct Case {
    std::shared_ptr<EquippableItem> item;
    int maxUpgrade;
    int maxPossible;
  };
  auto strike = MakeItem<EquippableRune>(1, EquipmentSlot::ActiveRune1);
  strike->SetAbilityValue(items_test::SkillOf("Twin Strike", AbilityEffectType::Strike, 2));
  auto relic = MakeItem<Weapon>(2, EquipmentSlot::Weapon);
  relic->SetItemLevel(10);
  const Case cases[] = {
      {MakeItem<Weapon>(3, EquipmentSlot::Weapon), 17, 18},
      {MakeItem<Armor>(4, EquipmentSlot::Offhand), 17, 18},  // an off-hand piece counts with the weapons
      {MakeItem<Armor>(5, EquipmentSlot::Feet), 18, 18},
      {MakeItem<EquippableRune>(6, EquipmentSlot::ActiveRune2), 16, 18},
      {strike, 17, 18},
      {MakeItem<Infusion>(7, EquipmentSlot::Infusion), 15, 15},
      {MakeItem<Amplifier>(8, EquipmentSlot::PassiveRune1), 15, 15},
      {relic, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.item->MaxUpgradeLevel(), c.maxUpgrade) << c.item->ItemID();
    EXPECT_EQ(c.item->MaxPossibleLevel(), c.maxPossible) << c.item->ItemID();
  }
  // Endless lowers the absolute cap of the feet piece from 18 to 15 but not its normal cap, so
  // code must not assume that the normal cap is the smaller one.
  world.game.gameMode = GameMode::Endless;
  EXPECT_EQ(cases[2].item->MaxUpgradeLevel(), 18);  // above the absolute cap in Endless, as authored
  EXPECT_EQ(cases[2].item->MaxPossibleLevel(), 15);
  EXPECT_EQ(relic->MaxPossibleLevel(), 10);
}

TEST(Upgrades, ANormalCapBelowTheAbsoluteOneStopsEverything) {
  UpgradeWorld world;
  world.progress.Set(WorkshopUpgrade::Weapon_MaxUpgrades, 10);
  world.player.gold = 1'000'000'000;
  auto sword = world.Craft<Weapon>(300, EquipmentSlot::Weapon, {Line(kOre, 10)});
  sword->SetUpgradeLevel(16);
  EXPECT_TRUE(sword->GetUpgradeable(false, false));
  sword->LevelUpEquipment();
  EXPECT_EQ(sword->UpgradeLevel(), 17);
  EXPECT_FALSE(sword->GetUpgradeable(false, false));
  sword->LevelUpEquipment();
  EXPECT_EQ(sword->UpgradeLevel(), 17);
  // Rarity steps begin at the absolute cap of 18. This sword is held at 17, so the further call
  // neither raises the level nor starts a rarity step.
  EXPECT_EQ(sword->RarityUpgradesCount(), 0);

  sword->SetUpgradeLevel(10);
  sword->IsUpgrading = true;
  EXPECT_FALSE(sword->GetUpgradeable(false, false));
  EXPECT_TRUE(sword->GetUpgradeable(false, true));  // a queued job asks again
}

TEST(Upgrades, RarityStepsAtTheCapCostMoreByTheRarityBeforeTheStep) {
  UpgradeWorld world;
  world.progress.Set(WorkshopUpgrade::Armor_MaxUpgrades, 15);
  world.player.gold = 1'000'000'000;
  auto chest = world.Craft<Armor>(200, EquipmentSlot::Chest, {Line(kOre, 10), Line(kDust, 5)});
  chest->SetUpgradeLevel(18);
  EXPECT_EQ(chest->Rarity(), ItemRarity::Common);
  ASSERT_TRUE(chest->CanUpgradeRarity());
  // At level 18 the base entry is 1800. Time starts from the crafting time, which is half of the
  // 1000 gold: 0.5 x 500 + 180 = 430.
  const int levelGold = chest->GetUpgradeGoldCost(18, false);  // 0.5 x 1000 + 1800
  const int levelTime = chest->GetUpgradeTime(18, false);      // 0.5 x 500 + 180
  EXPECT_EQ(levelGold, 2300);
  EXPECT_EQ(levelTime, 430);

  struct Step {
    ItemRarity after;
    int goldFactor;
    int timeFactor;
    int stone;
    int stones;
    float materialFactor;
  };
  const Step steps[] = {
      {ItemRarity::Rare, 5, 10, kCommonStone, 20, 1.5f},
      {ItemRarity::Epic, 15, 30, kRareStone, 4, 2.0f},
      {ItemRarity::Godly, 60, 100, kEpicStone, 2, 3.5f},
  };
  // The steps depend on each other: the chest enters each pass with the rarity the last one left.
  // The factor belongs to the rarity before the step, so Common to Rare costs 5 x 2300 = 11500
  // gold, and the level stays at 18 throughout.
  for (const Step& s : steps) {
    EXPECT_EQ(chest->UpgradeGoldCost(), s.goldFactor * levelGold);
    EXPECT_EQ(chest->UpgradeTime(), s.timeFactor * levelTime);
    const ItemList materials = chest->UpgradeIngredients();
    ASSERT_EQ(materials.size(), 2u);  // the scaled ore and the rarity stone; no dust, no enhancement
    // One level takes 0.5 x 10 = 5 ore, so the three steps ask for 7.5, 10 and 17.5, rounded to 8,
    // 10 and 18.
    EXPECT_EQ(Quantity(materials, kOre), RoundToInt(s.materialFactor * (0.5f * 10.0f)));
    EXPECT_EQ(Quantity(materials, s.stone), s.stones);
    EXPECT_TRUE(chest->GetUpgradeable(false, false));
    chest->LevelUpEquipment();
    EXPECT_EQ(chest->UpgradeLevel(), 18);
    EXPECT_EQ(chest->Rarity(), s.after);
  }
  EXPECT_EQ(chest->BaseRarity(), ItemRarity::Common);
  EXPECT_FALSE(chest->CanUpgradeRarity());
  EXPECT_FALSE(chest->GetUpgradeable(false, false));
  // Godly is the end of the ladder, so a further call changes nothing and the count stays at 3.
  chest->LevelUpEquipment();
  EXPECT_EQ(chest->RarityUpgradesCount(), 3);

  auto infusion = world.Craft<Infusion>(4001, EquipmentSlot::Infusion, {Line(kOre, 10)}, 1);
  // An infusion's absolute cap is 15, so it already stands at a rarity step here.
  infusion->SetUpgradeLevel(15);
  const ItemList infusionStep = infusion->UpgradeIngredients();
  EXPECT_EQ(Quantity(infusionStep, kCommonStone), 10);  // half for an infusion
}

TEST(Upgrades, MaterialsOfOneLevelAndEnhancementTiersByPaidAreas) {
  UpgradeWorld world;
  auto helm = world.Craft<Armor>(201, EquipmentSlot::Head, {Line(kOre, 10), Line(kGem, 3), Line(kTitanium, 3)});
  helm->SetUpgradeLevel(4);
  struct Case {
    int paidAreas;
    int tier1, tier2, tier3, tier4;
  };
  // Tier 1 is still asked for with 4 paid areas and gone with 5; with 7, tier 2 is gone too. Here
  // -1 means that the material is not in the list.
  const Case cases[] = {{1, 1, 2, 3, 4}, {4, 1, 2, 3, 4}, {5, -1, 2, 3, 4}, {7, -1, -1, 3, 4}};
  for (const Case& c : cases) {
    world.progress.paidAreas = c.paidAreas;
    const ItemList materials = helm->UpgradeIngredients();
    EXPECT_EQ(Quantity(materials, kOre), 5);       // nearest(0.5 x 10)
    EXPECT_EQ(Quantity(materials, kGem), 1);       // nearest(0.75) with the Epic scaling 0.25
    // Rounding to nearest would turn 0.45 into 0 and make the Godly material free; rounding up
    // keeps it at 1.
    EXPECT_EQ(Quantity(materials, kTitanium), 1);  // ceiling(0.45) for Godly
    EXPECT_EQ(Quantity(materials, kTier1), c.tier1) << c.paidAreas;
    EXPECT_EQ(Quantity(materials, 902), c.tier2) << c.paidAreas;
    EXPECT_EQ(Quantity(materials, 903), c.tier3);
    EXPECT_EQ(Quantity(materials, kTier4), c.tier4);
  }

  // Cumulative amounts, as dismantling asks for them, skip the free levels.
  helm->SetUpgradeLevel(6);
  // Six levels less the 2 free ones leave four, so 4 x 5 = 20 ore. paidAreas still holds 7 from
  // the last case.
  const ItemList spent = helm->GetUpgradeIngredients(6, true, 2);
  EXPECT_EQ(Quantity(spent, kOre), 20);  // four levels of 0.5 x 10
  EXPECT_EQ(Quantity(spent, kTier1), -1);
}

TEST(Upgrades, MissingEnhancementMaterialsMayBeBoughtOnceOnSale) {
  UpgradeWorld world;
  auto boots = world.Craft<Armor>(202, EquipmentSlot::Feet, {Line(kOre, 2)});
  boots->SetUpgradeLevel(2);
  world.player.held[kTier1] = 0;
  world.player.held[902] = 2;
  world.player.held[903] = 3;
  world.player.held[kTier4] = 4;
  const int gold = boots->UpgradeGoldCost();
  // The boots need one tier-1 unit and none is held. Its price is 100, so this purse covers the
  // upgrade and the missing unit exactly, and 99 further down is one short.
  world.player.gold = gold + 100;  // one tier-1 unit short

  world.progress.paidAreas = 1;
  EXPECT_FALSE(boots->GetUpgradeable(false, false));
  world.progress.paidAreas = 2;
  EXPECT_TRUE(boots->GetUpgradeable(false, false));
  // With the first argument true, missing units may not be bought, so the same purse no longer
  // helps.
  EXPECT_FALSE(boots->GetUpgradeable(true, false));
  world.player.gold = gold + 99;
  EXPECT_FALSE(boots->GetUpgradeable(false, false));
  world.player.held[kTier1] = 1;
  world.player.gold = gold;
  EXPECT_TRUE(boots->GetUpgradeable(true, false));
  world.player.held[kOre] = 0;  // a recipe material can never be bought
  EXPECT_FALSE(boots->GetUpgradeable(false, false));
}

TEST(Upgrades, TopTierItemsUpgradeWithTheirFirstIngredientUpToTen) {
  UpgradeWorld world;
  // Top tiers are rarer than Epic, so no rarity step follows.
  auto relic = world.Craft<Weapon>(310, EquipmentSlot::Weapon, {Line(kTitanium, 3), Line(kOre, 10)}, 10);
  relic->SetUpgradeLevel(9);
  const ItemList materials = relic->UpgradeIngredients();
  ASSERT_EQ(materials.size(), 1u);
  EXPECT_EQ(Quantity(materials, kTitanium), 1);
  // Nine levels at one titanium each give 9. The amount is rounded per level and then added up, as
  // 9 x 0.45 rounded once would give 5.
  EXPECT_EQ(Quantity(relic->GetUpgradeIngredients(9, true, 0), kTitanium), 9);
  relic->LevelUpEquipment();
  EXPECT_EQ(relic->UpgradeLevel(), 10);
  relic->LevelUpEquipment();
  EXPECT_EQ(relic->UpgradeLevel(), 10);
  EXPECT_EQ(relic->RarityUpgradesCount(), 0);
}

TEST(Upgrades, EndlessLevelsGoOnAndTheirCostsSaturate) {
  UpgradeWorld world;
  world.game.gameMode = GameMode::Endless;
  world.player.gold = 1'000'000'000;
  auto sword = world.Craft<Weapon>(320, EquipmentSlot::Weapon, {Line(kOre, 10)});
  sword->BonusAttributes().emplace_back(false, 100, AttributeType::Power);
  sword->SetUpgradeLevel(15);
  EXPECT_TRUE(sword->GetUpgradeable(false, false));
  const ItemList materials = sword->UpgradeIngredients();
  // From level 15 on, just tier 4 is asked for, with one more unit for each further level: 4 + 1 =
  // 5 for the step to 16.
  EXPECT_EQ(Quantity(materials, kTier4), 4 + 1);
  EXPECT_EQ(Quantity(materials, kTier1), -1);
  EXPECT_EQ(Quantity(materials, 903), -1);
  sword->LevelUpEquipment();
  EXPECT_EQ(sword->UpgradeLevel(), 16);
  sword->SetRarityUpgradesCount(2);  // not counted past the cap
  // g = 150 / 100 + 0.2 at level 16
  EXPECT_EQ(sword->GetUpgradedBonusAttributeValue(sword->BonusAttributes()[0]), 270);

  // Level 5000 is far past the 18 table entries, and its costs no longer fit in an int. They must
  // stop at kInt32Max, since a wrapped negative price would look affordable.
  sword->SetUpgradeLevel(5000);
  EXPECT_EQ(sword->UpgradeGoldCost(), kInt32Max);
  EXPECT_EQ(sword->UpgradeTime(), kInt32Max);
  EXPECT_EQ(sword->GetUpgradeGoldCost(5000, true), kInt32Max);
  EXPECT_EQ(Quantity(sword->UpgradeIngredients(), kTier4), 4 + 5001 - 15);
  sword->SetUpgradeLevel(kInt32Max - 1);
  // The 15 is taken off before the 4 is added; the other way round, the sum would overflow in this
  // very line.
  EXPECT_EQ(Quantity(sword->UpgradeIngredients(), kTier4), kInt32Max - 15 + 4);
  sword->LevelUpEquipment();
  sword->LevelUpEquipment();  // the last level stays the last
  EXPECT_EQ(sword->UpgradeLevel(), kInt32Max);
  EXPECT_EQ(sword->UpgradeGoldCost(), kInt32Max);
}

TEST(Upgrades, BonusValuesGrowWithLevelRarityAndTheWorkshop) {
  UpgradeWorld world;
  world.progress.Set(WorkshopUpgrade::Armor_HeadStats, 5);  // x1.2 on head pieces
  auto helm = world.Craft<Armor>(203, EquipmentSlot::Head, {Line(kOre, 1)});
  const BonusAttribute power(false, 10, AttributeType::Power);
  const BonusAttribute sneak(false, 10, AttributeType::Sneak);
  const BonusAttribute hybrid(false, 3, AttributeType::Hybrid);
  const BonusAttribute weak(false, -5, AttributeType::Titan);
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(power), 12);
  helm->SetUpgradeLevel(5);  // g = 0.5
  // Power gets the head factor and the level: 10 x 1.2 x 1.5 = 18. Sneak gets no head factor, so
  // 10 x 1.5 = 15.
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(power), 18);
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(sneak), 15);
  helm->SetRarityUpgradesCount(1);
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(power), 22);  // 1.2 x 18 = 21.6
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(hybrid), 1);
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(weak), -2);

  world.player.workshopLevel = Constants::MAXWORKSHOPLEVEL() + 30;  // +0.3 on the slot factor
  helm->SetUpgradeLevel(0);
  // The slot factor is now 1.2 + 0.3 = 1.5, so 10 becomes 15. The rarity upgrade is still set but
  // has no effect at level 0.
  EXPECT_EQ(helm->GetUpgradedBonusAttributeValue(power), 15);

  Infusion infusion;
  infusion.SetSlot(EquipmentSlot::Infusion);
  // The raised workshop level does not reach infusions: at level 0 the value is the authored 10.
  // Rarity multiplies the growth part alone, as the numbers below show.
  EXPECT_EQ(infusion.GetUpgradedBonusAttributeValue(power), 10);
  infusion.SetUpgradeLevel(5);
  infusion.SetRarityUpgradesCount(1);
  EXPECT_EQ(infusion.GetUpgradedBonusAttributeValue(power), 17);  // (1 + 0.5 x 1.4) x 10
  EXPECT_EQ(infusion.GetUpgradedBonusAttributeValue(sneak), 14);  // (1 + 0.35) x 10, halves to even
}

TEST(Upgrades, AWornItemTakesItsNewValuesOnEachUpgrade) {
  UpgradeWorld world;
  TestHero hero;
  const auto before = hero.Stats();
  auto gloves = world.Craft<Armor>(204, EquipmentSlot::Hands, {Line(kOre, 1)});
  gloves->BonusAttributes().emplace_back(false, 10, AttributeType::Power);
  hero.Wear(*gloves, EquipmentSlot::Hands);
  gloves->LevelUpEquipment();  // 10 percent at level 1
  EXPECT_EQ(hero.GetAttributeValue(AttributeType::Power, false), 111);
  // Level 10 adds 100 percent, so the bonus is 20. The 11 from level 1 has to come off first; if
  // it stayed, Power would read 131.
  gloves->CheatSetUpgradeLevel(10);
  EXPECT_EQ(hero.GetAttributeValue(AttributeType::Power, false), 120);
  hero.TakeOff(EquipmentSlot::Hands);
  EXPECT_EQ(hero.Stats(), before);
}

TEST(Upgrades, RarityOfCopies) {
  UpgradeWorld world;
  auto mixed = world.Craft<Armor>(205, EquipmentSlot::Chest, {Line(kOre, 1), Line(kGem, 1)});
  mixed->SetRarityUpgradesCount(1);
  // The rarest ingredient sets the base, Epic from the gem, and one rarity upgrade makes it Godly.
  // BaseRarity leaves the upgrade out.
  EXPECT_EQ(mixed->Rarity(), ItemRarity::Godly);
  EXPECT_EQ(mixed->BaseRarity(), ItemRarity::Epic);

  auto veviz = world.Craft<Weapon>(401, EquipmentSlot::Weapon, {Line(kOre, 1)});
  veviz->SetRarityUpgradesCount(2);
  // Two steps above Common would be Epic, yet item 401 reads Veviz, so its ore line is not what
  // decides.
  EXPECT_EQ(veviz->Rarity(), ItemRarity::Veviz);

  auto amp = world.Craft<Amplifier>(500, EquipmentSlot::PassiveRune1, {Line(kGem, 1)});
  amp->SetRarityUpgradesCount(2);
  // An amplifier reads Rare here in spite of its Epic gem and two rarity upgrades, so neither is
  // simply added up.
  EXPECT_EQ(amp->Rarity(), ItemRarity::Rare);

  mixed->SetRarityUpgradesCount(kInt32Max);  // only a damaged save holds such a count
  // Epic plus this count would overflow, so the sum has to stop at kInt32Max.
  EXPECT_EQ(ToInt(mixed->Rarity()), kInt32Max);

  Weapon bare;  // no recipe lines
  EXPECT_EQ(bare.Rarity(), ItemRarity::Misc);

  struct Case {
    int tier;
    int upgrades;
    ItemRarity rarity;
  };
  // Low tiers fix the rarity whatever the recipe holds: Common for 1 and 2, Rare for 3 and 4, Epic
  // for 5 and 6. From tier 7 it comes from the Epic gem. Rarity upgrades are added on top, so tier
  // 2 with one reads Rare.
  const Case cases[] = {{1, 0, ItemRarity::Common}, {2, 1, ItemRarity::Rare}, {3, 0, ItemRarity::Rare},
                        {4, 0, ItemRarity::Rare},   {5, 0, ItemRarity::Epic}, {6, 1, ItemRarity::Godly},
                        {7, 0, ItemRarity::Epic},   {9, 1, ItemRarity::Godly}};
  for (const Case& c : cases) {
    auto infusion =
        world.Craft<Infusion>(4100 + c.tier, EquipmentSlot::Infusion, {Line(kOre, 4), Line(kGem, 4)}, c.tier);
    infusion->SetRarityUpgradesCount(c.upgrades);
    EXPECT_EQ(infusion->Rarity(), c.rarity) << c.tier;
  }
}

// At tier 8 the rarity is read from the ingredients, while the discounted amounts depend on the
// rarity. Rarity() therefore has to work from the recipe lines and not from Ingredients(), or the
// two would call each other without end.
TEST(Upgrades, HighTierInfusionRarityDoesNotRecurseThroughItsAmounts) {
  UpgradeWorld world;
  world.progress.Set(WorkshopUpgrade::Infusion_Epic, 2);
  auto infusion = world.Craft<Infusion>(4150, EquipmentSlot::Infusion, {Line(kGem, 10)}, 8);
  EXPECT_EQ(infusion->Rarity(), ItemRarity::Epic);
  const ItemList ingredients = infusion->RecipeValue().Ingredients();
  ASSERT_EQ(ingredients.size(), 1u);
  EXPECT_EQ(ingredients[0]->StackedQuantity(), 9);  // ceiling(0.9 x 10)
  // The template in the catalog must give the same answer as its copy.
  EXPECT_EQ(world.catalog.FindItem(4150)->Rarity(), ItemRarity::Epic);
}

}  // namespace
}  // namespace zv
