/*
 * Lands one effect at a time through Fight::ApplyEffect and checks what it does to health, damage
 * pools, running totals and owned effects. The fixture puts two heroes and one enemy into a Fight
 * and registers a recorder as the achievements sink. The tests build one-effect skills, pass them
 * to Land with a raw amount, a hit result and a ratio, and then read the outcome back from the
 * entities and the recorder.
 */
#include <gtest/gtest.h>

#include "../combatants/AbilityFixture.h"
#include "rules/combatants/LastingEffect.h"
#include "rules/fight/Fight.h"

namespace zv {
namespace {

using testing::BuffOf;
using testing::EffectOf;
using testing::MakeCombatant;
using testing::SetStat;
using testing::SkillOf;

// Keeps the reported values in call order, so a test can tell no report at all (an empty list)
// from a report of zero ({0}). Round totals are dropped.
class RecordingAchievements final : public FightAchievements {
 public:
  std::vector<int64> damage;
  void OnDamageDealt(std::int64_t value) override { damage.push_back(value); }
  void OnRoundDamageDealt(std::int64_t) override {}
};

// A hero and an enemy in a fight that has not started: effects are landed on them one by one.
class ApplyEffectTest : public ::testing::Test {
 protected:
  ApplyEffectTest() {
    // Positions are set before the Fight is built from the raw pointers.
    hero->CurrentCombatPosition = CombatPosition::TopFront;
    ally->CurrentCombatPosition = CombatPosition::BotFront;
    enemy->CurrentCombatPosition = CombatPosition::TopFront;
    fight = std::make_unique<Fight>(std::vector<Entity*>{hero.get(), ally.get()}, std::vector<Entity*>{enemy.get()},
                                    nullptr, 0, true);
    Fight::SetAchievements(&achievements);
  }
  // The sink is set through a static call and so outlives the fixture's Fight. Without this reset
  // it would point at a destroyed recorder when the next test begins.
  ~ApplyEffectTest() override { Fight::SetAchievements(nullptr); }

  // Lands only the skill's first effect. The defaults stand for a plain hit at full ratio with
  // nobody taunting.
  void Land(Ability& skill, Entity& target, int64 amount, AttackResult result = AttackResult::Hit,
            LeftRight side = LeftRight::Left, float ratio = 1.0f, Entity* taunting = nullptr) {
    fight->ApplyEffect(target, *skill.Effects()[0], amount, result, side, ratio, taunting, true);
  }

  std::unique_ptr<Entity> hero = MakeCombatant("Hero", 5000);
  std::unique_ptr<Entity> ally = MakeCombatant("Ally", 5000);
  std::unique_ptr<testing::TestEnemy> enemy = MakeCombatant<testing::TestEnemy>("Enemy", 5000);
  RecordingAchievements achievements;
  // Declared last so that it is destroyed first, while the entities and the recorder it was given
  // still exist.
  std::unique_ptr<Fight> fight;
};

TEST_F(ApplyEffectTest, ALastingDamageEffectDealsNothingWhenItLands) {
  auto dot = SkillOf(BuffOf(EffectMode::PureDamage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 0, 3),
                     hero.get());
  // The ratio is already applied to the stored value: 400 * 0.5 = 200. Health, totals and the
  // recorder stay untouched at this point.
  Land(*dot, *enemy, 400, AttackResult::Hit, LeftRight::Left, 0.5f);
  EXPECT_EQ(enemy->CurrentHealth(), 5000);
  EXPECT_EQ(hero->DamageDealt(), 0);
  EXPECT_TRUE(achievements.damage.empty());
  ASSERT_EQ(hero->OwnedEffects().size(), 1u);
  EXPECT_EQ(hero->OwnedEffects()[0]->Value(), 200);  // scaled by the strength of the use
}

TEST_F(ApplyEffectTest, ABuffWithoutDurationChangesNothing) {
  SetStat(*ally, AttributeType::Power, 300);
  auto buff =
      SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Power, 0, 0), hero.get());
  Land(*buff, *ally, 100);
  EXPECT_EQ(ally->GetAttributeValue(AttributeType::Power, false), 300);
  EXPECT_TRUE(hero->OwnedEffects().empty());
}

TEST_F(ApplyEffectTest, CriticalHitsRaiseDamageFullyAndBuffsByATenth) {
  // With 50 critical damage the strike does 1000 * 1.5 = 1500. The buff below gains only a tenth
  // of that bonus, 5%, so 1000 becomes 1050.
  SetStat(*hero, AttributeType::CriticalDamage, 50);
  auto strike = SkillOf(EffectOf(EffectMode::PureDamage, Targeting::Melee, Faction::Enemies, 0), hero.get());
  Land(*strike, *enemy, 1000, AttackResult::Crit);
  EXPECT_EQ(enemy->CurrentHealth(), 3500);
  EXPECT_EQ(hero->DamageDealt(), 1500);
  EXPECT_EQ(achievements.damage, std::vector<int64>{1500});

  auto buff =
      SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Power, 0, 2), hero.get());
  Land(*buff, *ally, 1000, AttackResult::Crit);
  EXPECT_EQ(ally->GetAttributeValue(AttributeType::Power, false), 1050);
}

TEST_F(ApplyEffectTest, ASacrificeHurtsTheCasterButCountsNoDamage) {
  // Full lifesteal would show up as restored health if the self-inflicted loss counted as damage
  // dealt. 5000 - 700 = 4300 shows that nothing came back, and the recorder gets one report of 0.
  SetStat(*hero, AttributeType::Lifesteal, 100);
  auto sacrifice = SkillOf(EffectOf(EffectMode::PureDamage, Targeting::Self, Faction::Allies, 0), hero.get());
  Land(*sacrifice, *hero, 700, AttackResult::Hit, LeftRight::Left, 1.0f, enemy.get());
  EXPECT_EQ(hero->CurrentHealth(), 4300);  // a taunting foe does not draw it
  EXPECT_EQ(enemy->CurrentHealth(), 5000);
  EXPECT_EQ(hero->DamageDealt(), 0);
  EXPECT_EQ(achievements.damage, std::vector<int64>{0});
}

TEST_F(ApplyEffectTest, HealsCreditTheHealer) {
  // Half of 5000 is 2500, which leaves room for the whole heal: 300 * 1.5 = 450, giving 2950 with
  // no overheal.
  ally->ForceSetCurrentHealthRatio(0.5f);
  auto heal = SkillOf(EffectOf(EffectMode::Heal, Targeting::Melee, Faction::Allies, 0), hero.get());
  Land(*heal, *ally, 300, AttackResult::Hit, LeftRight::Left, 1.5f);
  EXPECT_EQ(ally->CurrentHealth(), 2950);
  EXPECT_EQ(hero->HealingDone(), 450);
  EXPECT_EQ(hero->HealingDoneThisTurn, 450);
}

TEST_F(ApplyEffectTest, BonusDamageGrowsEachPoolByItsOwnSizeAndIgnoresHitResults) {
  // The amount is a percentage of each pool: 50% takes 1000 to 1500 and 200 to 300, while an empty
  // pool stays at 0. The crit does not enlarge the 50.
  ally->SetBerserkDamage(1000);
  ally->SetInspireDamage(0);
  ally->SetAugmentDamage(200);
  SetStat(*hero, AttributeType::CriticalDamage, 50);
  auto bonus = SkillOf(EffectOf(EffectMode::BonusDamage, Targeting::Melee, Faction::Allies, 0), hero.get());
  Land(*bonus, *ally, 50, AttackResult::Crit);
  EXPECT_EQ(ally->BerserkDamage(), 1500);
  EXPECT_EQ(ally->InspireDamage(), 0);
  EXPECT_EQ(ally->AugmentDamage(), 300);

  auto berserk = SkillOf(EffectOf(EffectMode::BerserkDamage, Targeting::Melee, Faction::Allies, 0), hero.get());
  // This mode adds a flat amount, 1500 + 40 = 1540. The per-turn counter reads 40, so neither the
  // starting 1000 nor the 500 of percentage growth is in it.
  Land(*berserk, *ally, 40);
  EXPECT_EQ(ally->BerserkDamage(), 1540);
  EXPECT_EQ(ally->BerserkDamageThisTurn(), 40);
}

TEST_F(ApplyEffectTest, EnemyDamageNeverReachesTheHeroesTotals) {
  // The enemy's own total still counts the 600; only the achievements sink is left out.
  auto strike = SkillOf(EffectOf(EffectMode::PureDamage, Targeting::Melee, Faction::Enemies, 0), enemy.get());
  Land(*strike, *hero, 600, AttackResult::Hit, LeftRight::Right);
  EXPECT_EQ(hero->CurrentHealth(), 4400);
  EXPECT_EQ(enemy->DamageDealt(), 600);
  EXPECT_TRUE(achievements.damage.empty());
}

}  // namespace
}  // namespace zv
