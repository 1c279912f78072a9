/*
 * Pins the numeric rules of the GuildUtils helpers, from the damage ratio and stat changes to slot
 * lookups and wrap-around arithmetic. The table-driven tests run each row through one helper and
 * stream the inputs into the failure message, so a broken row names itself. The lookups need no
 * setup. The last two tests build a fresh combatant for each row, so stats set for one row cannot
 * leak into the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "Combatants.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/GuildUtils.h"

namespace zv {
namespace {

TEST(GuildUtils, DamageRatioFollowsPowerAgainstDefenseAndClamps) {
  struct Case {
    int64 power, defense;
    float ratio;
  };
  // 0 against 0 leaves nothing to divide by and must still give the lower bound. Two kInt64Max
  // values would overflow an int64 sum, yet must come out as an even match.
  const Case cases[] = {
      {100, 100, 0.5f}, {300, 100, 0.8055f}, {100, 300, 0.075f}, {10, 1000, 0.05f},
      {0, 0, 0.05f},    {1000, 10, 1.0f},    {0, 500, 0.05f},    {kInt64Max, kInt64Max, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(GuildUtils::CalculateDamageRatio(c.power, c.defense), c.ratio) << c.power << " vs " << c.defense;
  }
}

// k x (P - D) is worked before the division, in single precision; the last bit shows in the damage
// that gets through, which is cut toward zero.
TEST(GuildUtils, DamageRatioMultipliesBeforeItDivides) {
  struct Case {
    int64 power, defense, damage, through;
  };
  const Case cases[] = {
      {6, 11, 1000, 250},  // 0.5 - 0.85 x 5 / 17 lands on 0.25 exactly
      {9, 21, 100, 15},    // 0.5 - 0.85 x 12 / 30 lands just below 0.16
      {8, 17, 1000, 194},
      {13, 37, 1000, 91},
  };
  for (const Case& c : cases) {
    const float ratio = GuildUtils::CalculateDamageRatio(c.power, c.defense);
    // The cut makes a single bit worth a whole point: 13 against 37 is 0.5 - 0.85 x 24 / 50 =
    // 0.092 on paper, but the float falls just short, so 91 of 1000 gets through and not 92.
    EXPECT_EQ(CutToInt64(ratio * static_cast<float>(c.damage)), c.through) << c.power << " vs " << c.defense;
  }
}

TEST(GuildUtils, ExaltedBonusGrowsWithTheRootThenLevelsOff) {
  // Up to n = 100 the rows equal x times the root of n: 5 x 4 = 20 and 5 x 10 = 50. At 200 the
  // root alone would give about 70, so the 80 comes from a different rule. A negative x keeps its
  // sign, -4 x 3 = -12.
  EXPECT_EQ(GuildUtils::GetExaltedBonus(5, 16), 20);
  EXPECT_EQ(GuildUtils::GetExaltedBonus(5, 100), 50);
  EXPECT_EQ(GuildUtils::GetExaltedBonus(5, 200), 80);
  EXPECT_EQ(GuildUtils::GetExaltedBonus(5, 0), 0);
  EXPECT_EQ(GuildUtils::GetExaltedBonus(-4, 9), -12);
  // The product x * n saturates instead of wrapping to a negative bonus.
  EXPECT_GT(GuildUtils::GetExaltedBonus(kInt32Max, 1000), 0);
}

TEST(GuildUtils, AttributeTableCoversTheListOnce) {
  std::set<int> seen;
  for (int n = 1; n <= kAttributeCount; ++n) {
    const auto type = static_cast<AttributeType>(n);
    const int index = GuildUtils::GetIndex(type);
    EXPECT_FALSE(GuildUtils::GetDescription(type).empty()) << n;
    // Absorb has a description but no index, so it has to leave the loop before the range and
    // uniqueness checks.
    if (type == AttributeType::Absorb) {
      EXPECT_EQ(index, -1);
      continue;
    }
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 42);
    // insert reports false for a repeated index. With the range check above and the size of 42
    // below, this proves that indexes 0 to 41 are each taken exactly once.
    EXPECT_TRUE(seen.insert(index).second) << "index " << index << " used twice";
  }
  EXPECT_EQ(seen.size(), 42u);
  EXPECT_EQ(GuildUtils::GetIndex(AttributeType::NONE), -1);
  // The 42 indexed attributes and Absorb make 43, so 44 is the first value past the list.
  // Out-of-range values on either side must answer -1.
  EXPECT_EQ(GuildUtils::GetIndex(static_cast<AttributeType>(44)), -1);
  EXPECT_EQ(GuildUtils::GetIndex(static_cast<AttributeType>(-3)), -1);
  EXPECT_EQ(GuildUtils::GetDescription(AttributeType::NONE), "");
  EXPECT_EQ(GuildUtils::GetDescription(AttributeType::Health), "Max Health");
  EXPECT_EQ(GuildUtils::GetDescription(AttributeType::VoidLink), "Void Link");
  EXPECT_EQ(GuildUtils::GetIndex(AttributeType::Power), 0);
  EXPECT_EQ(GuildUtils::GetIndex(AttributeType::Accuracy), 4);
  EXPECT_EQ(GuildUtils::GetIndex(AttributeType::Cybermancy), 33);
}

TEST(GuildUtils, PercentStats) {
  EXPECT_TRUE(GuildUtils::IsPercentAttribute(AttributeType::CriticalDamage));
  EXPECT_TRUE(GuildUtils::IsPercentAttribute(AttributeType::Temporal));
  // Absorb counts as a percent stat although its index is -1, so this answer must not depend on
  // GetIndex.
  EXPECT_TRUE(GuildUtils::IsPercentAttribute(AttributeType::Absorb));
  EXPECT_FALSE(GuildUtils::IsPercentAttribute(AttributeType::Power));
  EXPECT_FALSE(GuildUtils::IsPercentAttribute(AttributeType::Prowess));
  EXPECT_FALSE(GuildUtils::IsPercentAttribute(AttributeType::NONE));
}

TEST(GuildUtils, SlotsFiltersAndLoops) {
  EXPECT_EQ(GuildUtils::GetRuneSlot(0), EquipmentSlot::ActiveRune1);
  EXPECT_EQ(GuildUtils::GetRuneSlot(3), EquipmentSlot::ActiveRune4);
  EXPECT_EQ(GuildUtils::GetRuneSlot(4), EquipmentSlot::ActiveRune5);
  EXPECT_EQ(GuildUtils::GetRuneSlot(5), EquipmentSlot::NONE);
  EXPECT_EQ(GuildUtils::GetRuneSlot(-1), EquipmentSlot::NONE);
  EXPECT_TRUE(GuildUtils::IsSlotActiveRuneSlot(EquipmentSlot::ActiveRune5));
  EXPECT_FALSE(GuildUtils::IsSlotActiveRuneSlot(EquipmentSlot::PassiveRune1));
  EXPECT_EQ(GuildUtils::FilterToEffect(InventoryFilter::Strikes), AbilityEffectType::Strike);
  EXPECT_EQ(GuildUtils::FilterToEffect(InventoryFilter::Healing), AbilityEffectType::Healing);
  EXPECT_EQ(GuildUtils::FilterToEffect(InventoryFilter::Runes), AbilityEffectType::NONE);
  // The sum wraps in both directions: 0 - 1 becomes 4, where the plain % operator would leave -1,
  // and 2 + 7 = 9 becomes 4.
  EXPECT_EQ(GuildUtils::LoopNumber(0, -1, 5), 4);
  EXPECT_EQ(GuildUtils::LoopNumber(4, 1, 5), 0);
  EXPECT_EQ(GuildUtils::LoopNumber(2, 7, 5), 4);
  EXPECT_EQ(GuildUtils::ClampL(7, 0, 5), 5);
  EXPECT_EQ(GuildUtils::ClampL(-7, 0, 5), 0);
}

TEST(GuildUtils, StatChangeValueLowersBuffsByNullifyAndDebuffsByAegis) {
  struct Case {
    EffectMode mode;
    int64 aegis, nullify, value, landed;
  };
  // Aegis 25 takes a quarter off a debuff, 200 to 150. Nullify 50 halves a buff of 7 to 3.5, which
  // is cut to 3. The crossed rows show that neither stat touches the other mode, and healing
  // ignores both.
  const Case cases[] = {
      {EffectMode::Debuff, 25, 0, 200, 150}, {EffectMode::Buff, 0, 50, 7, 3},    {EffectMode::Buff, 25, 0, 200, 200},
      {EffectMode::Debuff, 0, 50, 7, 7},     {EffectMode::Heal, 50, 50, 80, 80}, {EffectMode::Debuff, 150, 0, 100, 25},
  };
  for (const Case& c : cases) {
    auto target = test::MakeCombatant();
    test::SetStat(*target, AttributeType::Aegis, c.aegis);  // 150 reads 75 on its curve
    test::SetStat(*target, AttributeType::Nullify, c.nullify);
    EXPECT_EQ(GuildUtils::StatChangeValue(*target, c.value, c.mode, Faction::Enemies), c.landed)
        << ToInt(c.mode) << " of " << c.value;
  }
}

TEST(GuildUtils, ProwessBonusGoesToHybridsFreeSkillsAndStrikes) {
  struct Case {
    EffectMode mode;
    Faction faction;
    int duration;
    int runeCost;
    bool hybrid;
    int64 bonus;
  };
  const Case cases[] = {
      {EffectMode::Heal, Faction::Allies, 3, 5, true, 12},       // 103 / 4 = 25, over 2 ticks 12.5 -> 12
      {EffectMode::Damage, Faction::Enemies, 0, 0, false, 103},  // a skill without cost
      {EffectMode::Damage, Faction::Enemies, 0, 5, false, 0},    // a rune skill of a non-hybrid
      {EffectMode::PureDamage, Faction::Enemies, 0, 5, true, 103},
      {EffectMode::Damage, Faction::Allies, 0, 0, true, 0},  // harm aimed at the own side
      {EffectMode::Buff, Faction::Allies, 0, 0, true, 0},
      {EffectMode::Damage, Faction::Enemies, 5, 0, false, 26},  // 103 / 4 ticks = 25.75 -> 26
  };
  for (const Case& c : cases) {
    auto owner = test::MakeCombatant();
    test::SetStat(*owner, AttributeType::Prowess, 103);
    test::SetStat(*owner, AttributeType::Hybrid, c.hybrid ? 1 : 0);
    Ability ability;
    ability.SetRuneCost(c.runeCost);
    AbilityEffectRecord record;
    record.effectMode = c.mode;
    record.faction = c.faction;
    record.targetingMode = Targeting::Melee;
    record.duration = c.duration;
    AbilityEffect& effect = ability.AddEffect(record);
    // The bonus is read from the owner's stats, so an effect whose ability has no owner yet must
    // give 0. This check therefore has to run before SetOwner.
    EXPECT_EQ(GuildUtils::GetBaseProwessBonus(effect), 0) << "without an owner";
    ability.SetOwner(owner.get());
    EXPECT_EQ(GuildUtils::GetBaseProwessBonus(effect), c.bonus) << ToInt(c.mode) << " lasting " << c.duration;
  }
}

}  // namespace
}  // namespace zv
