/*
 * Checks how an Attribute turns a base value and its bonuses into a final number, and how those
 * bonuses are taken away again. Bonuses come in three kinds: Base ones form the value before
 * buffs, Stacking ones add up, and of the Temporary ones only the strongest buff and the strongest
 * debuff count. Adding a bonus returns an id, and removal needs that id together with the kind and
 * the right flat or percent method. Most tests use an attribute without an owner, while the health
 * test builds whole combatants under a set guild level. The last test covers the rounding of
 * authored bonus amounts.
 */
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <random>
#include <vector>

#include "Combatants.h"
#include "core/GameContext.h"
#include "rules/combatants/Attribute.h"

namespace zv {
namespace {

using test::MakeCombatant;
using test::TestEnemy;

struct Bonus {
  bool percent;
  int64 value;
  BonusValueType kind;
};

// A stat of base `base` with the given bonuses, on an owner that is not involved (Power).
int64 ValueWith(int64 base, std::initializer_list<Bonus> bonuses) {
  Attribute attribute(base, AttributeType::Power, nullptr);
  for (const Bonus& b : bonuses) {
    if (b.percent) {
      attribute.AddPercentageValueBonus(static_cast<int>(b.value), b.kind);
    } else {
      attribute.AddFlatValueBonus(b.value, b.kind);
    }
  }
  return attribute.Value();
}

constexpr auto kBase = BonusValueType::Base;
constexpr auto kTemp = BonusValueType::Temporary;
constexpr auto kStack = BonusValueType::Stacking;

// Flat and percent bonuses compete by what they are worth on this stat, not by their written
// numbers. The sign decides whether a bonus competes as a buff or as a debuff.
TEST(Attribute, OnlyTheStrongestTemporaryBuffAndDebuffCount) {
  struct Case {
    const char* what{};
    int64 base{};
    std::initializer_list<Bonus> bonuses;
    int64 value{};
  };
  // Flat amounts go in before percentages: one buff and one debuff give (400 + 50) x 0.9 = 405. In
  // the tie, the winning percent joins the stacking one, (80 + 20) x (1 + 1 + 0.5) = 250; had the
  // flat 50 won, the result would be 150 x 2 = 300. Base bonuses are settled first: (100 + 100) x
  // 1.5 = 300, then x 1.5 = 450.
  const Case cases[] = {
      {"no bonus", 400, {}, 400},
      // 10% of 400 is worth 39 in single precision, less than the flat 50.
      {"flat beats a weaker percent", 400, {{false, 30, kTemp}, {false, 50, kTemp}, {true, 10, kTemp}}, 450},
      {"percent beats a weaker flat", 400, {{false, 30, kTemp}, {false, 50, kTemp}, {true, 20, kTemp}}, 480},
      {"only the largest percent buff", 100, {{true, 10, kTemp}, {true, 20, kTemp}}, 120},
      {"flat debuff removes more", 400, {{false, -30, kTemp}, {false, -50, kTemp}, {true, -10, kTemp}}, 350},
      {"percent debuff removes more", 400, {{false, -30, kTemp}, {true, -20, kTemp}, {true, -10, kTemp}}, 320},
      {"one buff and one debuff", 400, {{false, 50, kTemp}, {true, -10, kTemp}, {false, -20, kTemp}}, 405},
      // An equal amount lets the percent form win; it then multiplies with the stacking percent.
      {"a tie goes to the percent",
       80,
       {{false, 20, kStack}, {true, 100, kStack}, {false, 50, kTemp}, {true, 50, kTemp}},
       250},
      {"stacking bonuses add up",
       100,
       {{false, 10, kStack}, {false, 20, kStack}, {true, 10, kStack}, {true, 10, kStack}},
       156},
      {"base before stacking", 100, {{false, 100, kBase}, {true, 50, kBase}, {true, 50, kStack}}, 450},
      {"debuffs may go below zero", 10, {{false, -50, kTemp}}, -40},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueWith(c.base, c.bonuses), c.value) << c.what;
}

TEST(Attribute, PreBuffValueIsCutWhileValueIsRoundedToEven) {
  struct Case {
    int64 base;
    int percent;
    int64 pre, value;
  };
  // 5 x 1.5 = 7.5 is cut to 7 but rounded to 8. 3 x 1.5 = 4.5 gives 4 both ways, because 4 is the
  // even neighbour.
  for (const Case& c : {Case{5, 50, 7, 8}, Case{3, 50, 4, 4}, Case{1000, 0, 1000, 1000}}) {
    Attribute attribute(c.base, AttributeType::Power, nullptr);
    attribute.AddPercentageValueBonus(c.percent, kBase);
    EXPECT_EQ(attribute.PreBuffValue(), c.pre) << c.base;
    EXPECT_EQ(attribute.Value(), c.value) << c.base;
  }
  Attribute buffed(100, AttributeType::Power, nullptr);
  buffed.AddFlatValueBonus(50, kTemp);
  buffed.AddFlatValueBonus(30, kStack);
  // Temporary and Stacking bonuses stay out of the value before buffs; only Base ones, as in the
  // loop above, enter it.
  EXPECT_EQ(buffed.PreBuffValue(), 100);
  EXPECT_EQ(buffed.Value(), 180);
}

// Ids are counted separately for each kind, and for flat and percent, so id 1 names four different
// bonuses here. Passing the wrong kind or method would take off another bonus.
TEST(Attribute, RemovalByIdKeepsFamiliesApart) {
  Attribute a(100, AttributeType::Power, nullptr);
  const int base = a.AddFlatValueBonus(10, kBase);
  const int stack = a.AddFlatValueBonus(20, kStack);
  const int buff = a.AddFlatValueBonus(5, kTemp);
  const int debuff = a.AddFlatValueBonus(-7, kTemp);
  const int percent = a.AddPercentageValueBonus(10, kBase);
  EXPECT_EQ(base, 1);
  EXPECT_EQ(stack, 1);
  EXPECT_EQ(buff, 1);
  EXPECT_EQ(debuff, 2);  // one counter for temporary buffs and debuffs
  EXPECT_EQ(percent, 1);
  EXPECT_TRUE(a.HasNonStackingBuff());
  EXPECT_TRUE(a.HasNonStackingDebuff());

  a.RemoveFlatValueBonus(base, kBase);  // id 1 of the Base family only
  EXPECT_EQ(a.Value(), 128);            // 100 x 1.1 + 20 + 5 - 7
  a.RemoveFlatValueBonus(debuff, kTemp);
  EXPECT_FALSE(a.HasNonStackingDebuff());
  // An id that is already gone is ignored, so removing twice does no harm to the other bonuses.
  a.RemoveFlatValueBonus(debuff, kTemp);  // a second time changes nothing
  a.RemoveFlatValueBonus(buff, kTemp);
  EXPECT_FALSE(a.HasNonStackingBuff());
  a.RemovePercentageValueBonus(percent, kBase);
  // Only the stacking 20 is left on the base of 100.
  EXPECT_EQ(a.Value(), 120);
  a.RemoveFlatValueBonus(stack, kStack);
  EXPECT_EQ(a.Value(), 100);
  // Ids are never given twice within a family.
  EXPECT_EQ(a.AddFlatValueBonus(1, kBase), 2);
  EXPECT_EQ(a.AddFlatValueBonus(1, kTemp), 3);
}

TEST(Attribute, RemovingEveryBonusInAnyOrderRestoresTheBase) {
  // A fixed seed makes every run draw the same rounds.
  std::mt19937 rng(20261229);
  for (int round = 0; round < 200; ++round) {
    // Negative bases are drawn too, so restoring must not depend on the sign.
    Attribute a(std::uniform_int_distribution<int64>(-1000, 100000)(rng), AttributeType::Power, nullptr);
    const int64 base = a.Value();
    struct Added {
      bool percent;
      BonusValueType kind;
      int id;
    };
    std::vector<Added> added;
    const int count = std::uniform_int_distribution<int>(1, 12)(rng);
    for (int i = 0; i < count; ++i) {
      const bool percent = rng() % 2 == 0;
      const auto kind = static_cast<BonusValueType>(rng() % 3);
      const int value = std::uniform_int_distribution<int>(-200, 300)(rng);
      added.push_back(
          {percent, kind, percent ? a.AddPercentageValueBonus(value, kind) : a.AddFlatValueBonus(value, kind)});
    }
    // Removal order is made independent of the order of adding.
    std::shuffle(added.begin(), added.end(), rng);
    for (const Added& b : added) {
      if (b.percent) {
        a.RemovePercentageValueBonus(b.id, b.kind);
      } else {
        a.RemoveFlatValueBonus(b.id, b.kind);
      }
    }
    // The comparison is exact: rounding on the way must leave nothing behind.
    EXPECT_EQ(a.Value(), base) << "round " << round;
    EXPECT_EQ(a.PreBuffValue(), base);
    EXPECT_FALSE(a.HasNonStackingBuff());
    EXPECT_FALSE(a.HasNonStackingDebuff());
  }
}

// Only amounts below zero are debuffs, so a bonus of 0 shows up as a buff even though the value
// stays the same.
TEST(Attribute, ZeroTemporaryBonusCountsAsABuff) {
  Attribute a(100, AttributeType::Power, nullptr);
  a.AddPercentageValueBonus(0, kTemp);
  EXPECT_TRUE(a.HasNonStackingBuff());
  EXPECT_FALSE(a.HasNonStackingDebuff());
  EXPECT_EQ(a.Value(), 100);
}

TEST(Attribute, HeroHealthGrowsWithTheGuildLevel) {
  struct Case {
    int guildLevel;
    int64 hero, enemy;
  };
  // Growth is (level - 1) to the power 1.5395, times 50, cut to a whole number. Level 11 gives
  // about 34.63 x 50, cut to 1731, so 2731. Level 80 equals level 50, so growth stops there.
  for (const Case& c :
       {Case{1, 1000, 1000}, Case{11, 2731, 1000}, Case{50, 1000 + CutToInt64(PowF(49, 1.5395f) * 50), 1000},
        Case{80, 1000 + CutToInt64(PowF(49, 1.5395f) * 50), 1000},
        Case{std::numeric_limits<int>::min(), 1000, 1000}}) {  // a damaged save's level adds nothing
    FixedGameContext context;
    context.guildLevel = c.guildLevel;
    // The context is in place before the combatants are built, and each row gets its own.
    ScopedGameContext scoped(context);
    auto hero = MakeCombatant();
    auto enemy = MakeCombatant<TestEnemy>();
    EXPECT_EQ(hero->GetAttribute(AttributeType::Health)->Value(), c.hero) << c.guildLevel;
    // Growth belongs to the value before buffs, so percent bonuses on Health act on the grown
    // amount.
    EXPECT_EQ(hero->GetAttribute(AttributeType::Health)->PreBuffValue(), c.hero) << c.guildLevel;
    EXPECT_EQ(enemy->GetAttribute(AttributeType::Health)->Value(), c.enemy) << c.guildLevel;
  }
}

// The authored amount is a float, and readers get a whole number. Halves go to the even neighbour:
// 0.5 becomes 0, 1.5 becomes 2 and -2.5 becomes -2.
TEST(BonusAttribute, BonusValueRoundsHalvesToEven) {
  struct Case {
    float authored;
    int64 value;
  };
  for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}}) {
    BonusAttribute bonus;
    bonus.bonusValue = c.authored;
    EXPECT_EQ(bonus.BonusValue(), c.value) << c.authored;
  }
  // A bonus that was never filled in names no stat and counts as flat.
  const BonusAttribute none;
  EXPECT_EQ(none.GetAttributeType(), AttributeType::NONE);
  EXPECT_FALSE(none.GetIsPercentBased());
}

}  // namespace
}  // namespace zv
