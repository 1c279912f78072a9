/*
 * Checks how combatants are set up and what they report. Init turns the authored record into
 * attributes and full health, scaled by the game mode where that applies, and Clone carries over
 * the authored part but not the state gathered in play. Level-up bonuses, health ratios, battle
 * statistics and critical scaling are then tested on combatants built this way. Tests that depend
 * on mode or guild level install a game context before building anyone. The last test covers
 * CyberEntity, which answers with fixed or scaled stats and books its results on the attacker it
 * stands for.
 */
#include <gtest/gtest.h>

#include <set>

#include "Combatants.h"
#include "core/GameContext.h"
#include "core/settings/Settings.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/GuildUtils.h"

namespace zv {
namespace {

using test::MakeCombatant;
using test::SetStat;
using test::TestEnemy;
using test::TestHero;
using T = AttributeType;

TEST(CombatantSetup, EveryStatHasItsAttributeInListOrder) {
  auto e = MakeCombatant();
  ASSERT_EQ(e->Attributes().size(), 43u);
  EXPECT_EQ(e->Attributes().back().AttributeTypeValue(), T::Absorb);
  // Stat numbers start at 1, as NONE is not a stat. Lookup by number must return the attribute of
  // that very type, so the list and the numbering have to stay in step.
  for (int n = 1; n <= kAttributeCount; ++n) {
    const auto type = static_cast<T>(n);
    const Attribute* attribute = e->GetAttribute(type);
    if (type == T::Absorb) {
      EXPECT_EQ(attribute, nullptr);  // listed, but without a position: bonuses to it are skipped
      continue;
    }
    ASSERT_NE(attribute, nullptr) << n;
    EXPECT_EQ(attribute->AttributeTypeValue(), type);
    EXPECT_EQ(attribute->ParentEntity(), e.get());
  }
  EXPECT_EQ(e->GetAttribute(T::NONE), nullptr);
  // One past the 43 listed stats: an unknown number gives null.
  EXPECT_EQ(e->GetAttribute(static_cast<T>(44)), nullptr);
  // Critical damage starts at 50 without any authored value.
  EXPECT_EQ(e->GetAttributeValue(T::CriticalDamage, false), 50);
}

TEST(CombatantSetup, CloneCopiesTheAuthoredPartOnly) {
  Entity source;
  EntityRecord& r = source.Record();
  r.entityName = "Grizelda";
  r.description = "Keeps the gate";
  r.basePower = 12;
  r.baseDefense = 7;
  r.baseAccuracy = 9;
  r.baseEvasion = 4;
  r.baseRunePoints = 3;
  r.baseMaxEndurance = 800;
  r.innateStat = BonusAttribute(true, 0, T::Taunt);
  // The fraction is written straight to the field, so that the clone has something to round.
  r.innateStat.bonusValue = 2.5f;
  r.innateStat2 = BonusAttribute(false, 40, T::Power);
  source.CurrentCombatPosition = CombatPosition::BotBack;
  source.Init();
  // From here on the source gathers state that does not belong to its record: a level-up bonus and
  // wounds. Neither may reach the clone.
  source.LevelUpBonuses()[T::Power] = BonusAttribute(false, 5, T::Power);
  source.SetWounds(0.5f);

  std::unique_ptr<Entity> clone = source.Clone();
  EXPECT_EQ(clone->GetName(), "Grizelda");
  EXPECT_EQ(clone->Record().description, "Keeps the gate");
  EXPECT_EQ(clone->CurrentCombatPosition, CombatPosition::BotBack);
  // The clone is read without a call to Init, so Clone has to leave the attributes ready.
  EXPECT_EQ(clone->GetAttributeValue(T::Power, false), 12);
  EXPECT_EQ(clone->GetAttributeValue(T::Defense, false), 7);
  EXPECT_EQ(clone->GetAttributeValue(T::Accuracy, false), 9);
  EXPECT_EQ(clone->GetAttributeValue(T::Evasion, false), 4);
  // Focus comes from baseRunePoints.
  EXPECT_EQ(clone->GetAttributeValue(T::Focus, false), 3);
  // Full health from the authored 800, although the source was wounded.
  EXPECT_EQ(clone->CurrentHealth(), 800);
  EXPECT_EQ(clone->CurrentWounds(), 0);
  EXPECT_TRUE(clone->LevelUpBonuses().empty());
  EXPECT_EQ(clone->Record().innateStat.bonusValue, 2.0f);  // the authored 2.5 rounded to even
  EXPECT_TRUE(clone->Record().innateStat.isPercentBased);
  EXPECT_EQ(clone->Record().innateStat2.BonusValue(), 40);
}

TEST(CombatantSetup, EndlessScalesTheBaseStats) {
  struct Case {
    float factor;
    int base;
    int64 scaled;
  };
  FixedGameContext context;
  context.gameMode = GameMode::Endless;
  ScopedGameContext scoped(context);
  // Scaled stats round halves to even: 1.5 x 5 = 7.5 becomes 8, and 1.5 x 3 = 4.5 becomes 4.
  for (const Case& c : {Case{2, 5, 10}, Case{1.5f, 5, 8}, Case{1.5f, 3, 4}}) {
    Entity e;
    e.Record().endlessBaseStatsBonus = c.factor;
    e.Record().basePower = c.base;
    e.Record().baseMaxEndurance = c.base;
    e.Init();
    EXPECT_EQ(e.GetAttributeValue(T::Power, false), c.scaled) << c.factor << " x " << c.base;
    EXPECT_EQ(e.MaxHealth(), c.scaled);
    EXPECT_EQ(e.GetAttributeValue(T::CriticalDamage, false), 50);  // not a base stat
  }
}

TEST(CombatantSetup, LongEnduranceWinsWhenSet) {
  Entity e;
  e.Record().baseMaxEndurance = 300;
  e.Init();
  EXPECT_EQ(e.MaxHealth(), 300);
  // The long field replaces the 300 and is not added to it. The value does not fit in 32 bits, so
  // it also shows that health stays 64-bit throughout.
  e.Record().baseMaxEnduranceLong = 5'000'000'000;
  // Init can run again on the same entity; it reads the record afresh and fills health to the new
  // maximum.
  e.Init();
  EXPECT_EQ(e.MaxHealth(), 5'000'000'000);
  EXPECT_EQ(e.CurrentHealth(), 5'000'000'000);
}

TEST(CombatantSetup, LevelUpBonusesScaleForHeroesByMode) {
  struct Case {
    GameMode mode;
    int guildLevel;
    bool hero;
    int64 base, power;  // Endless also doubles the base stats
  };
  // The bonus of 3 counts double for a hero in Solo, and in Endless at level 70 but not at 50.
  // Classic and enemies get it once. A hero in Endless at 70 thus has 200 + 6 = 206.
  const Case cases[] = {
      {GameMode::Classic, 70, true, 100, 103}, {GameMode::Solo, 1, true, 100, 106},
      {GameMode::Endless, 70, true, 200, 206}, {GameMode::Endless, 50, true, 200, 203},
      {GameMode::Solo, 1, false, 100, 103},    {GameMode::Endless, 70, false, 200, 203},
  };
  for (const Case& c : cases) {
    FixedGameContext context;
    context.gameMode = c.mode;
    context.guildLevel = c.guildLevel;
    ScopedGameContext scoped(context);
    std::unique_ptr<Entity> e = c.hero ? std::unique_ptr<Entity>(MakeCombatant<TestHero>({.power = 100}))
                                       : std::unique_ptr<Entity>(MakeCombatant<TestEnemy>({.power = 100}));
    e->SetLoneWolf(false);
    // The map only stores the bonuses; the attribute changes when they are applied.
    e->LevelUpBonuses()[T::Power] = BonusAttribute(false, 3, T::Power);
    e->LevelUpBonuses()[T::Defense] = BonusAttribute(false, 0, T::Defense);    // zero: skipped
    e->LevelUpBonuses()[T::Absorb] = BonusAttribute(false, 4, T::Absorb);      // no attribute: skipped
    e->LevelUpBonuses()[T::Accuracy] = BonusAttribute(true, 50, T::Accuracy);  // percent of 0
    e->ApplyLevelUpBonuses();
    EXPECT_EQ(e->GetAttributeValue(T::Power, false), c.power) << ToInt(c.mode) << " at " << c.guildLevel;
    EXPECT_EQ(e->GetAttribute(T::Power)->PreBuffValue(), c.power);  // a Base bonus
    e->RemoveLevelUpBonuses();
    EXPECT_EQ(e->GetAttributeValue(T::Power, false), c.base);
  }
  auto hero = MakeCombatant<TestHero>();
  hero->ApplyLevelUpBonuses();
  // Stats are reported once even though there was no bonus to apply.
  EXPECT_EQ(hero->statsReports, 1);
}

TEST(CombatantSetup, AbilitySlotsAndEffectCounts) {
  auto e = MakeCombatant();
  // An index out of range and an empty slot both give null.
  EXPECT_EQ(e->GetAbility(5), nullptr);
  EXPECT_EQ(e->GetAbility(-1), nullptr);
  EXPECT_EQ(e->GetAbility(0), nullptr);
  e->GetAttribute(T::Power)->AddFlatValueBonus(10, BonusValueType::Temporary);
  e->GetAttribute(T::Defense)->AddPercentageValueBonus(10, BonusValueType::Temporary);
  e->GetAttribute(T::Defense)->AddPercentageValueBonus(-10, BonusValueType::Temporary);
  e->GetAttribute(T::Luck)->AddFlatValueBonus(10, BonusValueType::Stacking);  // counted by the effects
  e->StackingPositiveEffects = 3;
  e->StackingNegativeEffects = 1;
  // Temporary bonuses are counted per attribute and sign, then the entity's own counter is added:
  // Power and Defense make 2 buffs plus 3, Defense makes 1 debuff plus 1. The stacking Luck bonus
  // is not counted from the attribute, or it would count twice.
  EXPECT_EQ(e->GetTotalPositiveEffects(), 2 + 3);
  EXPECT_EQ(e->GetTotalNegativeEffects(), 1 + 1);
}

TEST(CombatantSetup, HealthRatio) {
  auto e = MakeCombatant({.health = 1000});
  e->ForceSetCurrentHealthRatio(0.5f);
  EXPECT_EQ(e->CurrentHealth(), 500);
  EXPECT_FLOAT_EQ(e->CurrentHealthRatio(), 0.5f);
  e->ForceSetCurrentHealthRatio(0);
  // The forced ratio never kills: 0 leaves 1 health, and a ratio above 1 stops at the maximum.
  EXPECT_EQ(e->CurrentHealth(), 1);
  e->ForceSetCurrentHealthRatio(3);
  EXPECT_EQ(e->CurrentHealth(), 1000);
  e->SetCurrentHealthRatio(0.25f);
  EXPECT_EQ(e->CurrentHealth(), 250);
  // A Health buff raises the maximum; the rules that add one keep the ratio themselves.
  e->GetAttribute(T::Health)->AddPercentageValueBonus(100, BonusValueType::Stacking);
  EXPECT_EQ(e->MaxHealth(), 2000);
  // Current health stays at 250, so the ratio has dropped from a quarter to an eighth.
  EXPECT_EQ(e->CurrentHealth(), 250);
}

TEST(CombatantSetup, StatisticsAccessors) {
  auto e = MakeCombatant();
  e->SetDamageTaken(100);
  e->SetDamageTaken(130);
  EXPECT_EQ(e->DamageTaken(), 130);
  // The setter takes the running total, and the turn's figure grows by the difference: 100, then
  // 30. Adding the totals would give 230.
  EXPECT_EQ(e->DamageTakenThisTurn, 130);
  e->AddHealingDone(40);
  e->AddDamageDealt(70);
  EXPECT_EQ(e->HealingDone(), 40);
  EXPECT_EQ(e->HealingDoneThisTurn, 40);
  EXPECT_EQ(e->DamageDealt(), 70);
  EXPECT_EQ(e->DamageDealtThisTurn, 70);
  CombatStats stored;
  stored.hitsTaken = 4;
  stored.overhealingDone = 9;
  e->InitCombatStats(&stored);
  EXPECT_EQ(e->HitsTaken(), 4);
  // Only part of the stored statistics is taken over: hits taken are, overhealing is not.
  EXPECT_EQ(e->GetCombatStats().overhealingDone, 0);
  e->InitCombatStats(nullptr);
  // Null keeps the statistics as they are instead of clearing them.
  EXPECT_EQ(e->HitsTaken(), 4);
}

TEST(CritOrPartial, ScalesTheValueByTheHitResult) {
  struct Case {
    int64 critical;
    int64 value;
    AttackResult result;
    bool debuff;
    int64 scaled;
  };
  // A crit adds the critical damage as a percentage: 1000 x 2.5 = 2500. For debuffs a tenth of it
  // counts, so 50 gives 1050, and at most the value doubles, so 5000 turns 100 into 200. A partial
  // hit halves and cuts, 7 to 3, while hits and misses pass through. A result too large for 64
  // bits stops at the largest value.
  const Case cases[] = {
      {150, 1000, AttackResult::Crit, false, 2500}, {5000, 100, AttackResult::Crit, true, 200},
      {50, 1000, AttackResult::Crit, true, 1050},   {50, 1000, AttackResult::Partial, false, 500},
      {50, 7, AttackResult::Partial, true, 3},      {50, 1000, AttackResult::Hit, false, 1000},
      {50, 1000, AttackResult::Miss, false, 1000},  {150, kInt64Max / 2, AttackResult::Crit, false, kInt64Max},
  };
  for (const Case& c : cases) {
    auto e = MakeCombatant();
    e->SetLoneWolf(false);
    SetStat(*e, T::CriticalDamage, c.critical);
    EXPECT_EQ(e->ApplyCritOrPartialRatio(c.value, c.result, c.debuff), c.scaled) << c.critical << " on " << c.value;
  }
}

TEST(CyberEntity, AttacksWithTheScaledStatAndCreditsTheAttacker) {
  CyberEntity proxy;
  proxy.Init();
  // A real bonus on the attribute, to show that the proxy's answers do not come from its
  // attributes: Defense still reads 0 below.
  proxy.GetAttribute(T::Defense)->AddFlatValueBonus(500, BonusValueType::Base);
  proxy.SetScaledStat(2000);
  EXPECT_EQ(proxy.GetAttributeValue(T::Power, false), 2000);
  EXPECT_EQ(proxy.GetAttributeValue(T::Accuracy, false), 2000);
  EXPECT_EQ(proxy.GetAttributeValue(T::CriticalDamage, false), 100);
  EXPECT_EQ(proxy.GetAttributeValue(T::Health, false), 1);
  EXPECT_EQ(proxy.GetAttributeValue(T::Defense, false), 0);
  EXPECT_EQ(proxy.GetAttributeValue(T::Penetration, false), 0);
  EXPECT_EQ(proxy.GetName(), "Cyber Bot");

  auto attacker = MakeCombatant();
  SetStat(*attacker, T::Cybermancy, 150);
  // The proxy only points at the attacker, which stays owned by this test.
  proxy.SetCurrentEntity(attacker.get());
  EXPECT_EQ(proxy.GetName(), "Cyber Bot");
  // The name depends on the attacker's Cybermancy and is worked out at each call, without setting
  // the entity again.
  SetStat(*attacker, T::Cybermancy, 201);
  EXPECT_EQ(proxy.GetName(), "Cyber Swarm");

  proxy.AddDamageDealt(300);
  // The getter reads the attacker's count, so this read-and-write raises the attacker's hits by
  // one.
  proxy.SetHitsGiven(proxy.HitsGiven() + 1);
  proxy.SetDamageDealtAbsorbedByArmor(40);
  proxy.SetBerserkDamage(77);
  EXPECT_EQ(attacker->DamageDealt(), 300);
  EXPECT_EQ(attacker->DamageDealtThisTurn, 300);
  EXPECT_EQ(attacker->HitsGiven(), 1);
  EXPECT_EQ(attacker->DamageDealtAbsorbedByArmor(), 40);
  EXPECT_EQ(attacker->BerserkDamage(), 77);
  EXPECT_EQ(proxy.DamageDealt(), 300);
  // The proxy's own record stays empty, so the same damage is not booked twice.
  EXPECT_EQ(proxy.GetCombatStats().damageDealt, 0);
  EXPECT_TRUE(proxy.IsCyberEntity());
  EXPECT_FALSE(proxy.IsEnemy());

  proxy.Clear();
  EXPECT_EQ(proxy.CurrentEntity(), nullptr);
  EXPECT_EQ(proxy.ScaledStat(), 0);
  // Cloned through the Entity interface, the copy must still be a CyberEntity and not a plain
  // Entity.
  std::unique_ptr<Entity> copy = proxy.Clone();
  EXPECT_TRUE(copy->IsCyberEntity());
  EXPECT_EQ(copy->MaxHealth(), 1);
}

}  // namespace
}  // namespace zv
