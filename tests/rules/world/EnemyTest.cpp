/*
 * Checks how an enemy turns its level, the game mode and the arena's percentages into abilities,
 * level-up bonuses and health. A test sets the mode and the context first, builds an enemy with
 * MakeEnemy and then calls Init, which reads them and stores what it derives. Results are read
 * back through SlotNames, LevelUpValue and MaxHealth. Init takes the level, the stat percentage,
 * the health percentage and the empower count in that order; the fifth argument stays 0 here, and
 * the arena type picks the counter of a reflection enemy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "WorldFixtures.h"

namespace zv::test::world {
namespace {

class EnemyTest : public WorldTest {};

// A percentage at the top of the int range: no wrap into negative numbers.
constexpr int64 kSaturated = -1;

// Hard moves the level up by one and Nightmare by two, while Classic and Endless leave it. The
// result is capped at the last set: with three sets, Classic level 9 reads set 2.
TEST_F(EnemyTest, NormalEnemyUsesThePresetSetOfItsLevelAfterTheModeIncrease) {
  struct Case {
    GameMode mode;
    int level;
    const char* first;
  };
  const Case cases[] = {
      {GameMode::Classic, 0, "s0a0"}, {GameMode::Classic, 1, "s1a0"}, {GameMode::Classic, 2, "s2a0"},
      {GameMode::Classic, 9, "s2a0"}, {GameMode::Hard, 0, "s1a0"},    {GameMode::Nightmare, 0, "s2a0"},
      {GameMode::Endless, 1, "s1a0"},
  };
  for (const Case& c : cases) {
    SetMode(c.mode);
    auto enemy = MakeEnemy("Imp", 3);
    enemy->Init(c.level, 0, 0, 0, 0, DailyArenaType::AspectReflection);
    EXPECT_EQ(SlotNames(*enemy)[0], c.first) << static_cast<int>(c.mode) << " level " << c.level;
    EXPECT_EQ(enemy->GetAbility(3)->Owner(), enemy.get());
    // A normal enemy fills slots 0 to 3, so the fifth stays empty.
    EXPECT_EQ(enemy->GetAbility(4), nullptr);
  }
}

TEST_F(EnemyTest, ShortPresetSetLeavesNoAbilityOfTheLevelBefore) {
  auto enemy = MakeEnemy("Imp", 1);
  auto two = MakeEnemy("Imp", 1, 2);
  // The donor's set holds two abilities and becomes set 1 here, but keeps the names it got as set
  // 0 of its own enemy. That is why s0a0 and s0a1 are expected at level 1.
  enemy->AbilitySet().push_back(std::move(two->AbilitySet()[0]));
  enemy->Init(0, 0, 0, 0, 0, DailyArenaType::AspectReflection);
  // The first Init filled four slots. This one has abilities for two and must empty slots 2 and 3,
  // or s0a2 and s0a3 would stay.
  enemy->Init(1, 0, 0, 0, 0, DailyArenaType::AspectReflection);
  EXPECT_EQ(SlotNames(*enemy), (std::vector<std::string>{"s0a0", "s0a1", "-", "-"}));
}

// A bonus b on a percentage p gives p + b + p * b / 100. Hard on 50 gives 50 + 20 + 10 = 80. Two
// empowers make one bonus of 20, so 80 + 20 + 16 = 116. Health goes from 30 to 56, then 56 + 20 +
// 11.2 = 87.2, stored as 87.
TEST_F(EnemyTest, StatAndHealthPercentagesCompoundModeAndEmpowerBonuses) {
  SettingsSet set;
  set.gameModes.HardStatBonus = 20;
  set.global.EmpowerStatsBonus = 10;
  set.global.EmpowerHealthBonus = 10;
  ScopedSettings scoped(set);
  struct Case {
    GameMode mode;
    int modifier, healthModifier, empower;
    int64 s, h;
  };
  const Case cases[] = {
      {GameMode::Hard, 50, 30, 0, 80, 56},
      {GameMode::Hard, 50, 30, 2, 116, 87},
      {GameMode::Classic, 50, 30, 0, 50, 30},
      {GameMode::Classic, 50, 30, 1, 65, 43},  // 50 + 10 + 5, 30 + 10 + 3
  };
  for (const Case& c : cases) {
    SetMode(c.mode);
    auto enemy = MakeEnemy("Imp", 1);
    enemy->Init(0, c.modifier, c.healthModifier, c.empower, 0, DailyArenaType::AspectReflection);
    EXPECT_EQ(LevelUpValue(*enemy, AttributeType::Power), c.s);
    EXPECT_EQ(LevelUpValue(*enemy, AttributeType::Accuracy), c.s);
    EXPECT_EQ(LevelUpValue(*enemy, AttributeType::Defense), c.s);
    EXPECT_EQ(LevelUpValue(*enemy, AttributeType::Evasion), c.s);
    EXPECT_EQ(LevelUpValue(*enemy, AttributeType::Health), c.h);
  }
}

// Outside Endless the count, held between 3 and 25, times 2.5 gives a bonus that compounds like
// the mode's. Hard with count 4 gives 80 + 10 + 8 = 98 for stats and 56 + 10 + 5.6 = 71.6, so 72,
// for health. Endless grows faster than this line: count 10 gives 34 rather than 25.
TEST_F(EnemyTest, ReflectionScalingFollowsTheDailyCountOfItsKind) {
  SettingsSet set;
  set.gameModes.HardStatBonus = 20;
  set.global.ReflectionScalingPerCount = 2.5f;
  set.global.ReflectionMinScaling = 3;
  set.global.ReflectionMaxScaling = 25;
  ScopedSettings scoped(set);
  struct Case {
    GameMode mode;
    DailyArenaType type;
    int count, modifier, healthModifier;
    int64 s, h;
  };
  const Case cases[] = {
      {GameMode::Hard, DailyArenaType::VoidReflection, 4, 50, 30, 98, 72},
      {GameMode::Classic, DailyArenaType::VevizReflection, 0, 0, 0, 8, 8},      // raised to 3: 7.5 to even
      {GameMode::Classic, DailyArenaType::AspectReflection, 40, 0, 0, 62, 62},  // cut to 25: 62.5 to even
      {GameMode::Endless, DailyArenaType::AspectReflection, 10, 0, 0, 34, 419},
      {GameMode::Endless, DailyArenaType::AspectReflection, 3, 0, 0, 9, 100 + 66},
      // Endless has no upper bound, and the huge health percentage saturates instead of wrapping.
      {GameMode::Endless, DailyArenaType::AspectReflection, 170, 0, 0, 15117, kSaturated},
      {GameMode::Endless, DailyArenaType::AspectReflection, 5000, 0, 0, kSaturated, kSaturated},
  };
  for (const Case& c : cases) {
    SetMode(c.mode);
    enemyContext.counts[static_cast<int>(c.type)] = c.count;
    auto enemy = MakeEnemy("Mirror", 4, 3, EnemySkillMode::Reflection);
    enemy->Init(0, c.modifier, c.healthModifier, 0, 0, c.type);
    for (auto [type, expected] : {std::pair{AttributeType::Power, c.s}, std::pair{AttributeType::Health, c.h}}) {
      if (expected == kSaturated) {
        // kSaturated is a marker, not an expected value, so these rows ask for at least the
        // largest 32-bit int instead of equality.
        EXPECT_GE(LevelUpValue(*enemy, type), kInt32Max) << c.count;
      } else {
        EXPECT_EQ(LevelUpValue(*enemy, type), expected) << c.count;
      }
    }
    // Health computed from a saturated percentage could still wrap, which would show as a maximum
    // of zero or less.
    EXPECT_GT(enemy->MaxHealth(), 0) << c.count;
    // Back to 0, so a later row of another kind finds nothing left over in this counter.
    enemyContext.counts[static_cast<int>(c.type)] = 0;
  }
}

TEST_F(EnemyTest, InnateStatsScaleWithTheStatPercentageAndTheEndlessFactor) {
  struct Case {
    GameMode mode;
    int modifier;
    int64 value;
  };
  const Case cases[] = {{GameMode::Classic, 0, 25},
                        {GameMode::Classic, 80, 45},
                        {GameMode::Endless, 0, 38},
                        {GameMode::Endless, 100, 76}};
  for (const Case& c : cases) {
    SetMode(c.mode);
    auto enemy = MakeEnemy("Imp", 1);
    enemy->Record().endlessBaseStatsBonus = 1.5f;
    enemy->Record().innateStat = BonusAttribute(false, 25, AttributeType::Lifesteal);
    enemy->Init(0, c.modifier, 0, 0, 0, DailyArenaType::AspectReflection);
    EXPECT_EQ(LevelUpValue(*enemy, AttributeType::Lifesteal), c.value);
    EXPECT_EQ(LevelUpValue(*enemy, AttributeType::NONE), 0);
  }
}

TEST_F(EnemyTest, InitRebuildsTheBonusesAndRestoresFullHealth) {
  auto enemy = MakeEnemy("Imp", 1);
  enemy->Init(0, 100, 100, 0, 0, DailyArenaType::AspectReflection);
  const int64 doubled = enemy->MaxHealth();
  // A loose bound, as 1000 with 100 percent more is about 2000. The exact figure is kept for the
  // comparison at the end.
  EXPECT_GT(doubled, 1900);
  enemy->ApplyPureDamage(500, nullptr, false);
  enemy->SetWounds(30);
  enemy->WhiteflameCount = 2;
  // Init has to drop the earlier bonuses along with the damage, the wounds and the whiteflame
  // count. If bonuses piled up, the maximum would stay above 1000 here and the last Init would
  // overshoot the first.
  enemy->Init(0, 0, 0, 0, 0, DailyArenaType::AspectReflection);
  EXPECT_EQ(enemy->MaxHealth(), 1000);
  EXPECT_EQ(enemy->CurrentHealth(), 1000);
  EXPECT_EQ(enemy->CurrentWounds(), 0);
  EXPECT_EQ(enemy->WhiteflameCount, 0);
  enemy->Init(0, 100, 100, 0, 0, DailyArenaType::AspectReflection);
  EXPECT_EQ(enemy->MaxHealth(), doubled);
}

TEST_F(EnemyTest, DailySeedStaysTheSameAllDayAndWrapsWithTheOffset) {
  // Midnight has no time of day, so its ticks are those of the date and can be hashed directly
  // below.
  const DateTime morning = DateTime::FromCivil(2026, 3, 14, 0, 0, 0);
  const DateTime night = DateTime::FromCivil(2026, 3, 14, 23, 59, 59);
  const DateTime tomorrow = DateTime::FromCivil(2026, 3, 15, 0, 0, 0);
  EXPECT_EQ(Enemy::DailySeed(morning, 0), Enemy::DailySeed(night, 0));
  EXPECT_NE(Enemy::DailySeed(morning, 0), Enemy::DailySeed(tomorrow, 0));
  // The offset is added in unsigned arithmetic, because a seed at the top of the signed range
  // would make a signed addition undefined.
  EXPECT_EQ(Enemy::DailySeed(morning, 1),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(Enemy::DailySeed(morning, 0)) + 1u));
  // The hash of the date's ticks: low and high 32 bits combined.
  const auto ticks = static_cast<std::uint64_t>(morning.Ticks());
  EXPECT_EQ(static_cast<std::uint32_t>(Enemy::DailySeed(morning, 0)),
            static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
}

TEST_F(EnemyTest, ReflectionEnemyShowsOneAbilityOfEachSetTheSameAllDay) {
  auto enemy = MakeEnemy("Mirror", 4, 3, EnemySkillMode::Reflection);
  enemy->Init(0, 0, 0, 0, 0, DailyArenaType::AspectReflection);
  const auto picks = SlotNames(*enemy);
  std::set<char> sets;
  // The second character is the set's digit. Collecting the digits ignores which slot a set landed
  // in, and an empty slot's "-" would add a null character and fail the comparison.
  for (const std::string& name : picks) sets.insert(name[1]);
  EXPECT_EQ(sets, (std::set<char>{'0', '1', '2', '3'}));

  enemyContext.now = DateTime::FromCivil(2026, 3, 14, 23, 59, 0);
  // Level, percentages and empowers differ from the first Init; the picks must depend on none of
  // them.
  enemy->Init(3, 50, 50, 2, 0, DailyArenaType::AspectReflection);
  EXPECT_EQ(SlotNames(*enemy), picks);

  // Five sets fill the fifth slot too.
  auto five = MakeEnemy("Mirror", 5, 2, EnemySkillMode::Reflection);
  five->Init(0, 0, 0, 0, 0, DailyArenaType::AspectReflection);
  ASSERT_NE(five->GetAbility(4), nullptr);
  EXPECT_EQ(five->GetAbility(4)->Owner(), five.get());

  // Over a few days the picks change.
  bool changed = false;
  // One new day might draw the same picks by chance, so up to ten are tried and the first
  // difference ends the loop.
  for (int day = 1; day <= 10 && !changed; ++day) {
    enemyContext.now = DateTime::FromCivil(2026, 3, 14).AddDays(day);
    enemy->Init(0, 0, 0, 0, 0, DailyArenaType::AspectReflection);
    changed = SlotNames(*enemy) != picks;
  }
  EXPECT_TRUE(changed);
}

TEST_F(EnemyTest, CloneOwnsCopiesOfItsAbilities) {
  auto enemy = MakeEnemy("Imp", 2);
  auto strike = std::make_unique<Ability>();
  strike->SetAbilityName("Bite");
  enemy->SetDefaultAbility(std::move(strike));
  std::unique_ptr<Entity> copy = enemy->Clone();
  // The unique_ptr keeps the ownership; this pointer is a typed view that must not outlive it.
  auto* clone = dynamic_cast<Enemy*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->IsEnemy());
  EXPECT_EQ(clone->GetName(), "Imp");
  ASSERT_EQ(clone->AbilitySet().size(), 2u);
  EXPECT_NE(clone->AbilitySet()[1].Abilities[2].get(), enemy->AbilitySet()[1].Abilities[2].get());
  EXPECT_EQ(clone->AbilitySet()[1].Abilities[2]->AbilityName(), "s1a2");
  // A copied ability that still pointed at the original enemy would be left with a dangling owner
  // once that enemy is gone.
  EXPECT_EQ(clone->AbilitySet()[1].Abilities[2]->Owner(), clone);
  ASSERT_NE(clone->DefaultAbility(), nullptr);
  EXPECT_EQ(clone->DefaultAbility()->AbilityName(), "Bite");
  EXPECT_EQ(clone->DefaultAbility()->Owner(), clone);
}

}  // namespace
}  // namespace zv::test::world
