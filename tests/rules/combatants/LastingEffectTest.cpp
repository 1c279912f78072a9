/*
 * Follows lasting effects from landing through their countdown to removal, checking health,
 * attributes, effect counters and log lines along the way. The fixture lands a skill's effect on a
 * target, after which the caster owns the result and the tests keep only a raw pointer to it.
 * Ticks are driven by hand, one call for each end of the caster's turn. Removing an effect takes
 * it out of the caster's list and undoes its bonus on the target, so a raw pointer should not be
 * used after that.
 */
#include <gtest/gtest.h>

#include "AbilityFixture.h"
#include "rules/combatants/LastingEffect.h"
#include "rules/fight/CombatLog.h"

namespace zv {
namespace {

using testing::BuffOf;
using testing::MakeCombatant;
using testing::SetStat;
using testing::SkillOf;

// A caster and a target with a log, as the fight lands an effect: the log's current line belongs to
// the effect and target when the lasting effect is made.
class LastingEffectTest : public ::testing::Test {
 protected:
  // The skill needs an owner, because Owner() is dereferenced for the log. The test of an ability
  // without a caster calls LastingEffect::Create directly for that reason. The effect argument
  // picks one of the skill's effects by index.
  LastingEffect* Land(Ability& skill, Entity& target, int64 value, std::size_t effect = 0) {
    AbilityEffect& landed = *skill.Effects()[effect];
    // The line has to be open before Create runs, since the value, duration and damage reduction
    // of the new effect are written to the log's current line.
    log.StartLine(landed, *skill.Owner(), target);
    LastingEffect* made = LastingEffect::Create(value, landed, target, &log);
    log.FinishLine(landed, *skill.Owner(), target);
    return made;
  }

  // One end of the caster's turn, ticking only this effect.
  int64 Tick(LastingEffect& effect) {
    int64 amount = 0;
    int64 whiteflame = 0;
    // TickDown reports through its two reference arguments. Only the amount is returned here, and
    // the whiteflame part is dropped.
    effect.TickDown(amount, whiteflame);
    return amount;
  }

  std::unique_ptr<Entity> caster = MakeCombatant("Caster", 1000);
  std::unique_ptr<testing::TestEnemy> target = MakeCombatant<testing::TestEnemy>("Target", 1000);
  CombatLog log;
};

TEST_F(LastingEffectTest, DamageOverTimeIsIdleFirstThenTicksAndExpires) {
  SetStat(*caster, AttributeType::Power, 100);
  SetStat(*target, AttributeType::Defense, 100);
  auto skill =
      SkillOf(BuffOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 0, 3), caster.get());
  LastingEffect* effect = Land(*skill, *target, 103);
  ASSERT_NE(effect, nullptr);
  // Armour lets half through; the tick is rounded to even, where a direct hit would cut it to 51.
  EXPECT_EQ(effect->Value(), 52);
  EXPECT_EQ(effect->DamageAbsorbed(), 51);
  EXPECT_EQ(target->CurrentHealth(), 1000);
  EXPECT_EQ(target->StackingNegativeEffects, 1);
  ASSERT_EQ(caster->OwnedEffects().size(), 1u);
  EXPECT_EQ(caster->OwnedEffects()[0].get(), effect);
  EXPECT_EQ(log.CurrentLine()->lastingEffectValue, 52);
  EXPECT_EQ(log.CurrentLine()->lastingEffectDuration, 3);
  EXPECT_EQ(log.CurrentLine()->damageReduction, 51);

  // Armour was taken at creation: later changes do not alter the ticks.
  SetStat(*target, AttributeType::Defense, 0);
  SetStat(*caster, AttributeType::Power, 5000);

  EXPECT_TRUE(effect->EffectJustAdded());
  // A duration of 3 gives two acting ticks, as the first countdown only clears the just-added
  // state. The target loses 2 x 52 = 104, and 2 x 51 = 102 is booked as absorbed on both sides.
  EXPECT_EQ(Tick(*effect), 0);
  EXPECT_FALSE(effect->EffectExpired());
  EXPECT_EQ(Tick(*effect), 52);
  EXPECT_FALSE(effect->EffectExpired());
  EXPECT_EQ(Tick(*effect), 52);
  EXPECT_TRUE(effect->EffectExpired());
  EXPECT_EQ(target->CurrentHealth(), 1000 - 104);
  EXPECT_EQ(caster->DamageDealt(), 104);
  EXPECT_EQ(caster->DamageDealtAbsorbedByArmor(), 102);
  EXPECT_EQ(target->DamageTakenAbsorbedByArmor(), 102);

  // Removal hands the effect back in a smart pointer. Holding it in a local keeps the object alive
  // for the comparison with the raw pointer.
  auto removed = effect->RemoveLastingEffect();
  EXPECT_EQ(removed.get(), effect);
  EXPECT_TRUE(caster->OwnedEffects().empty());
  EXPECT_EQ(target->StackingNegativeEffects, 0);
}

// The idle first countdown is also the last one here, so the effect expires without ever acting.
TEST_F(LastingEffectTest, DamageOrHealingOfDurationOneDoesNothing) {
  auto skill = SkillOf(BuffOf(EffectMode::PureDamage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 0, 1),
                       caster.get());
  LastingEffect* effect = Land(*skill, *target, 300);
  EXPECT_EQ(Tick(*effect), 0);
  EXPECT_TRUE(effect->EffectExpired());
  EXPECT_EQ(target->CurrentHealth(), 1000);
}

TEST_F(LastingEffectTest, TicksGoOnAfterTheCasterFallsButNotOnAFallenTarget) {
  target->ForceSetCurrentHealthRatio(0.5f);
  auto heal =
      SkillOf(BuffOf(EffectMode::Heal, Targeting::Melee, Faction::Allies, AttributeType::NONE, 0, 4), caster.get());
  LastingEffect* effect = Land(*heal, *target, 100);
  EXPECT_EQ(target->StackingPositiveEffects, 1);
  caster->ModifyHealth(5000, HealthInteraction::PureDamage, nullptr, nullptr, false);
  ASSERT_TRUE(caster->IsDead());
  Tick(*effect);
  // The tick after the idle one heals 500 to 600, and the healing is still credited to the dead
  // caster.
  EXPECT_EQ(Tick(*effect), 100);
  EXPECT_EQ(target->CurrentHealth(), 600);
  EXPECT_EQ(caster->HealingDone(), 100);

  target->ModifyHealth(5000, HealthInteraction::PureDamage, nullptr, nullptr, false);
  ASSERT_TRUE(target->IsDead());
  // A dead target receives nothing, but the countdown goes on: this is the third of four, leaving
  // 1. Without that the effect would never expire and would stay in the caster's list.
  EXPECT_EQ(Tick(*effect), 0);
  EXPECT_EQ(effect->RemainingDuration(), 1);
  EXPECT_EQ(Tick(*effect), 0);
  EXPECT_TRUE(effect->EffectExpired());
}

TEST_F(LastingEffectTest, NonStackingBuffsCountOnlyTheStrongestUntilItEnds) {
  SetStat(*target, AttributeType::Power, 400);
  auto weak =
      SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Power, 0, 3), caster.get());
  auto strong =
      SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Power, 0, 3), caster.get());
  Land(*weak, *target, 30);
  LastingEffect* strongest = Land(*strong, *target, 50);
  // Only the larger bonus applies, 400 + 50 and not 400 + 80. The weaker one is kept in reserve,
  // so removing the stronger leaves 430 and not 400.
  EXPECT_EQ(target->GetAttributeValue(AttributeType::Power, false), 450);
  EXPECT_EQ(target->StackingPositiveEffects, 0);  // counted by the attribute tables instead
  EXPECT_EQ(target->GetTotalPositiveEffects(), 1);
  strongest->RemoveLastingEffect();
  EXPECT_EQ(target->GetAttributeValue(AttributeType::Power, false), 430);
  EXPECT_EQ(caster->OwnedEffects().size(), 1u);
}

TEST_F(LastingEffectTest, StackingBuffsAddUpAndCountWhileTheyLast) {
  SetStat(*target, AttributeType::Power, 400);
  auto skill = SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Power, 0, 2, true),
                       caster.get());
  // The last argument of BuffOf makes these buffs stack, so 400 + 30 + 50 = 480. Removing the
  // first takes away exactly its own 30.
  LastingEffect* first = Land(*skill, *target, 30);
  Land(*skill, *target, 50);
  EXPECT_EQ(caster->OwnedEffects().size(), 2u);  // every landing is its own effect
  EXPECT_EQ(target->GetAttributeValue(AttributeType::Power, false), 480);
  EXPECT_EQ(target->StackingPositiveEffects, 2);

  // A buff of duration 2 holds through the caster's current turn end and expires on the next.
  Tick(*first);
  EXPECT_FALSE(first->EffectExpired());
  Tick(*first);
  EXPECT_TRUE(first->EffectExpired());
  first->RemoveLastingEffect();
  EXPECT_EQ(target->GetAttributeValue(AttributeType::Power, false), 450);
  EXPECT_EQ(target->StackingPositiveEffects, 1);
}

TEST_F(LastingEffectTest, DebuffsLowerExceptTauntAndNullifyAndAegisWeakensThem) {
  SetStat(*target, AttributeType::Power, 400);
  SetStat(*target, AttributeType::Aegis, 25);
  struct Case {
    AttributeType stat;
    Faction faction;
    int64 value;
  };
  // The stored value carries the sign that is added to the attribute. Attributes other than Power
  // start at 0 here, and the raw value may go below it, as 0 - 200 shows.
  const Case cases[] = {
      {AttributeType::Power, Faction::Enemies, -150},  // 200 x (1 - 0.25)
      {AttributeType::Taunt, Faction::Enemies, 150},   // raised, not lowered
      {AttributeType::Nullify, Faction::Enemies, 150},
      {AttributeType::Cybermancy, Faction::Allies, -200},  // an ally-side Cybermancy debuff ignores Aegis
      {AttributeType::Cybermancy, Faction::Enemies, -150},
  };
  for (const Case& c : cases) {
    auto skill = SkillOf(BuffOf(EffectMode::Debuff, Targeting::Melee, c.faction, c.stat, 0, 2), caster.get());
    LastingEffect* effect = Land(*skill, *target, 200);
    EXPECT_EQ(effect->Value(), c.value) << static_cast<int>(c.stat);
    EXPECT_EQ(target->GetAttribute(c.stat)->Value(), (c.stat == AttributeType::Power ? 400 : 0) + c.value);
    // Each effect is removed before the next row, so its bonus cannot distort the following
    // values. The check after it proves that removal restores the starting value exactly.
    effect->RemoveLastingEffect();
    EXPECT_EQ(target->GetAttribute(c.stat)->Value(), c.stat == AttributeType::Power ? 400 : 0);
  }
  EXPECT_EQ(target->StackingNegativeEffects, 0);
}

TEST_F(LastingEffectTest, AHealthBuffKeepsTheTargetsShareOfHealth) {
  target->ForceSetCurrentHealthRatio(0.5f);
  auto skill =
      SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Health, 0, 3, false, true),
              caster.get());
  // The value 100 acts as a percentage and doubles maximum health from 1000 to 2000. Current
  // health moves with it, 500 to 1000 and back to 500, so the share stays at one half and neither
  // landing nor removal heals or hurts in relative terms.
  LastingEffect* effect = Land(*skill, *target, 100);
  EXPECT_EQ(target->MaxHealth(), 2000);
  EXPECT_EQ(target->CurrentHealth(), 1000);
  effect->RemoveLastingEffect();
  EXPECT_EQ(target->MaxHealth(), 1000);
  EXPECT_EQ(target->CurrentHealth(), 500);
}

TEST_F(LastingEffectTest, ANegativeLandingCountsAsZeroAndAMissingAttributeTakesNoBonus) {
  auto dot = SkillOf(BuffOf(EffectMode::PureDamage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 0, 3),
                     caster.get());
  // A negative value is raised to 0, otherwise each damage tick would turn into healing.
  EXPECT_EQ(Land(*dot, *target, -40)->Value(), 0);
  auto absorb = SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Absorb, 0, 3, true),
                        caster.get());
  LastingEffect* effect = Land(*absorb, *target, 20);
  EXPECT_EQ(target->StackingPositiveEffects, 1);  // it still lasts and counts
  // Removal has to cope with the missing attribute too, and must lower the counter that the
  // landing raised.
  effect->RemoveLastingEffect();
  EXPECT_EQ(target->StackingPositiveEffects, 0);

  // An effect whose ability has no caster makes nothing.
  auto orphan = SkillOf(BuffOf(EffectMode::Heal, Targeting::Self, Faction::Allies, AttributeType::NONE, 5, 3), nullptr);
  EXPECT_EQ(LastingEffect::Create(5, *orphan->Effects()[0], *target, &log), nullptr);
}

TEST_F(LastingEffectTest, OverTimeLinesNameTheCountAndSkipTinyHeals) {
  auto heal =
      SkillOf(BuffOf(EffectMode::Heal, Targeting::Melee, Faction::Allies, AttributeType::NONE, 0, 3), caster.get());
  heal->SetAbilityName("Mend");
  LastingEffect* effect = Land(*heal, *target, 1);
  // The count before printing is also the index of the next line, which is how the new line is
  // found below.
  const std::size_t before = log.LineCount();
  // PrintLog takes the amount and the number of effects behind it. A heal of 1 is left out, while
  // 2 is enough for a line.
  effect->PrintLog(1, 1);
  EXPECT_EQ(log.LineCount(), before);
  effect->PrintLog(2, 1);
  ASSERT_EQ(log.LineCount(), before + 1);
  const AddedLine* line = log.SideLineAt(before);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->LineType(), AddedLineType::LastingHealing);
  EXPECT_EQ(line->Name(0), "<color=#FFC137>Target</color>");
  EXPECT_EQ(line->Name(1), "an effect");
  EXPECT_EQ(line->Name(2), "Mend");
  EXPECT_EQ(line->Value(0), 2);

  auto dot =
      SkillOf(BuffOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 0, 3), caster.get());
  Land(*dot, *target, 10)->PrintLog(30, 2);
  const AddedLine* grouped = log.SideLineAt(log.LineCount() - 1);
  ASSERT_NE(grouped, nullptr);
  EXPECT_EQ(grouped->LineType(), AddedLineType::LastingDamage);
  EXPECT_EQ(grouped->Name(1), "2 effects");
  EXPECT_EQ(grouped->Value(0), 30);

  auto buff =
      SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Power, 0, 3), caster.get());
  LastingEffect* held = Land(*buff, *target, 10);
  const std::size_t count = log.LineCount();
  // A buff has no over-time amount to report, so the line count must stay the same whatever is
  // passed in.
  held->PrintLog(10, 1);
  EXPECT_EQ(log.LineCount(), count);
}

TEST_F(LastingEffectTest, ReleasingCastersUndoesEveryBonusTheyHold) {
  SetStat(*target, AttributeType::Power, 400);
  auto other = MakeCombatant("Other", 1000);
  auto buff = SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Power, 0, 5, true),
                      caster.get());
  auto debuff =
      SkillOf(BuffOf(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, AttributeType::Power, 0, 5), other.get());
  Land(*buff, *target, 100);
  Land(*buff, *target, 100);
  Land(*debuff, *target, 50);
  // Both stacking buffs and the debuff are in force: 400 + 100 + 100 - 50 = 550. Releasing the
  // first caster leaves 400 - 50 = 350.
  EXPECT_EQ(target->GetAttributeValue(AttributeType::Power, false), 550);

  // The null entry checks that empty places in the list of casters are skipped.
  Entity* const casters[] = {caster.get(), nullptr};
  RemoveLastingEffectsOf(casters);
  EXPECT_TRUE(caster->OwnedEffects().empty());
  EXPECT_EQ(target->GetAttributeValue(AttributeType::Power, false), 350);  // the other caster's debuff stays
  EXPECT_EQ(target->StackingPositiveEffects, 0);
  Entity* const rest[] = {other.get()};
  RemoveLastingEffectsOf(rest);
  EXPECT_EQ(target->GetAttributeValue(AttributeType::Power, false), 400);
}

}  // namespace
}  // namespace zv
