/*
 * Pins how the raw value of a stat becomes the effective value the rules use. A test writes raw
 * bases through SetStat and reads them back with GetAttributeValue or MaxHealth, which apply
 * curves, floors, decay by use and bonuses from other stats. Several bonuses also depend on state
 * beside the stats, such as combat, health ratio, the lone wolf flag, effect counts or the guild
 * context, so the tests set that state as well. Many expected numbers end just below a round one
 * because shares are worked out in single precision and then cut.
 */
#include <gtest/gtest.h>

#include "Combatants.h"
#include "rules/combatants/GuildContext.h"

namespace zv {
namespace {

using test::MakeCombatant;
using test::SetStat;
using test::TestEnemy;
using T = AttributeType;

// Sets the raw value and reads it straight back as effective. With ignore true, the decay by use
// is left out.
int64 Effective(Entity& e, T type, int64 raw, bool ignore = false) {
  SetStat(e, type, raw);
  return e.GetAttributeValue(type, ignore);
}

// Past a soft limit c, the expected values fit 2 x c x raw / (c + raw), cut to a whole number.
// Riposte has c = 100, so 300 gives 60000 / 400 = 150. Confidence has c = 50 and keeps its sign,
// so -100 gives -(10000 / 150) = -66. The curve nears 2 x c without passing it, which is why a
// Penetration of 1000000 reads 99. Titan is halved towards zero, so 5 gives 2 and -3 gives -1.
TEST(EffectiveValue, CurvesFloorsAndClamps) {
  struct Case {
    T type;
    int64 raw, effective;
  };
  const Case cases[] = {
      {T::Riposte, 100, 100},
      {T::Riposte, 300, 150},
      {T::Riposte, -20, -20},
      {T::Taunt, 50, 50},
      {T::Taunt, 150, 75},
      {T::Aegis, 51, 50},
      {T::Penetration, 1000000, 99},
      {T::Spellweave, 500, 500},
      {T::Spellweave, 1500, 750},
      {T::Confidence, -100, -66},
      {T::Confidence, -50, -50},
      {T::Confidence, -40, -40},
      {T::HealingReceived, -100, -66},
      {T::Mastery, 30, 30},
      {T::Temporal, -400, -400},
      {T::Temporal, -1000, -666},
      {T::Divinity, 250, 250},
      {T::Titan, 5, 2},
      {T::Titan, -3, -1},
      {T::Hybrid, 0, 0},
      {T::Hybrid, 3, 1},
      {T::VoidLink, 5, 1},
      {T::VoidLink, -3, -3},
      {T::Prowess, -30, -30},
      {T::Recovery, -50, -50},
      {T::Power, -5, 0},
      {T::Berserk, -5, 0},
      {T::CriticalDamage, -500, 0},
      {T::Health, -500, 1},
      {T::Whiteflame, 100, 100},
  };
  for (const Case& c : cases) {
    // A fresh hero for each row keeps one stat from changing the reading of the next.
    auto hero = MakeCombatant();
    EXPECT_EQ(Effective(*hero, c.type, c.raw), c.effective) << "stat " << ToInt(c.type) << " raw " << c.raw;
  }
}

TEST(EffectiveValue, StatsWithoutAnAttribute) {
  auto hero = MakeCombatant();
  EXPECT_EQ(hero->GetAttributeValue(T::NONE, false), 0);
  EXPECT_EQ(hero->GetAttributeValue(static_cast<T>(44), false), 0);
  EXPECT_EQ(hero->GetAttributeValue(T::Absorb, false), 0);
  Entity bare;  // before Init: no attributes at all
  // Health keeps its floor of 1 even with no attribute behind it, while Power reads 0.
  EXPECT_EQ(bare.GetAttributeValue(T::Health, false), 1);
  EXPECT_EQ(bare.GetAttributeValue(T::Power, false), 0);
  // The attributes are null until Init has run, so SetStat, which follows this pointer, needs an
  // initialised entity.
  EXPECT_EQ(bare.GetAttribute(T::Power), nullptr);
}

TEST(EffectiveValue, EnemiesAreAlwaysHybrid) {
  auto enemy = MakeCombatant<TestEnemy>();
  // The raw value was never set here. A plain combatant with a raw 0 reads 0 in the table above.
  EXPECT_EQ(enemy->GetAttributeValue(T::Hybrid, false), 1);
  EXPECT_TRUE(enemy->IsHybrid());
}

TEST(EffectiveValue, WhiteflameAndConcentrationDecayWithUse) {
  struct Case {
    T type;
    int64 raw;
    int uses;
    int64 decayed;
  };
  for (const Case& c :
       {Case{T::Whiteflame, 100, 3, 85}, Case{T::Whiteflame, 100, 40, 20}, Case{T::Whiteflame, 100, 0, 100},
        Case{T::Concentration, 80, 2, 45}, Case{T::Concentration, 80, 0, 80}}) {
    auto hero = MakeCombatant();
    // The uses go to the counter of the stat being read, and the other counter stays at zero.
    // Concentration loses a quarter per use: 80, then 60, then 45.
    hero->WhiteflameCount = c.type == T::Whiteflame ? c.uses : 0;
    hero->ConcentrationCount = c.type == T::Concentration ? c.uses : 0;
    EXPECT_EQ(Effective(*hero, c.type, c.raw), c.decayed) << ToInt(c.type) << " after " << c.uses;
    EXPECT_EQ(hero->GetAttributeValue(c.type, true), c.raw);
  }
}

// In combat, a bonus holds at 95 percent health but not at 85, and a penalty holds at full health
// but is gone at 95. Out of combat both apply even at half health. A raw -95 first goes through
// the curve and becomes -65, so 1000 power drops to 350.
TEST(EffectiveValue, ConfidenceNeedsHealthInCombat) {
  struct Case {
    int64 confidence;
    bool inCombat;
    float healthRatio;
    int64 power;
  };
  const Case cases[] = {
      // 20 x 0.01 x 1,000 in single precision is just below 200.
      {20, true, 0.95f, 1199}, {20, true, 0.85f, 1000}, {20, false, 0.5f, 1199},  {0, true, 1.0f, 1000},
      {0, false, 1.0f, 1000},  {-20, false, 0.5f, 801}, {-20, true, 1.0f, 801},   {-20, true, 0.95f, 1000},
      {50, false, 1.0f, 1500}, {-95, true, 1.0f, 350},  {-95, true, 0.95f, 1000},
  };
  for (const Case& c : cases) {
    auto hero = MakeCombatant({.health = 1000, .power = 1000});
    SetStat(*hero, T::Confidence, c.confidence);
    hero->ForceSetCurrentHealthRatio(c.healthRatio);
    if (c.inCombat) hero->InitSetInCombat();
    EXPECT_EQ(hero->GetAttributeValue(T::Power, false), c.power)
        << "confidence " << c.confidence << (c.inCombat ? " in combat at " : " out of combat at ") << c.healthRatio;
  }
}

TEST(EffectiveValue, LoneWolfAddsCriticalAndAShareOfPowerAndAccuracy) {
  auto hero = MakeCombatant({.power = 1000, .accuracy = 500});
  SetStat(*hero, T::LoneWolf, 10);
  EXPECT_EQ(hero->GetAttributeValue(T::CriticalDamage, false), 50 + 10);
  EXPECT_EQ(hero->GetAttributeValue(T::Power, false), 1099);  // 10 x 0.01 is just below 0.1
  EXPECT_EQ(hero->GetAttributeValue(T::Accuracy, false), 549);
  EXPECT_EQ(hero->GetAttributeValue(T::Defense, false), 0);
  // The stat of 10 is still set. Clearing the flag alone removes all of its bonuses.
  hero->SetLoneWolf(false);
  EXPECT_EQ(hero->GetAttributeValue(T::CriticalDamage, false), 50);
  EXPECT_EQ(hero->GetAttributeValue(T::Power, false), 1000);
}

TEST(EffectiveValue, ExaltedDivinityAndAdaptRaiseTheMainStats) {
  auto hero = MakeCombatant({.power = 1000, .defense = 1000, .accuracy = 400, .evasion = 0});
  hero->SetLoneWolf(false);
  SetStat(*hero, T::Exalted, 5);
  hero->StackingPositiveEffects = 16;
  EXPECT_EQ(hero->GetAttributeValue(T::Power, false), 1020);
  // Evasion starts at 0 and gains the same 20 as Power, so this bonus is a flat amount and not a
  // share.
  EXPECT_EQ(hero->GetAttributeValue(T::Evasion, false), 20);
  // Each stat goes back to zero before the next one is tried, so that the bonuses do not add up.
  SetStat(*hero, T::Exalted, 0);
  SetStat(*hero, T::Divinity, 100);  // per mille of the pre-buff value
  EXPECT_EQ(hero->GetAttributeValue(T::Power, false), 1100);
  EXPECT_EQ(hero->GetAttributeValue(T::Accuracy, false), 440);
  SetStat(*hero, T::Divinity, 0);
  SetStat(*hero, T::Adapt, 7);  // Power and Defense tie for the highest pre-buff value
  EXPECT_EQ(hero->GetAttributeValue(T::Power, false), 1007);
  EXPECT_EQ(hero->GetAttributeValue(T::Defense, false), 1007);
  EXPECT_EQ(hero->GetAttributeValue(T::Accuracy, false), 400);
  // A buff does not count for Adapt: only the pre-buff values are compared.
  hero->GetAttribute(T::Accuracy)->AddFlatValueBonus(5000, BonusValueType::Temporary);
  EXPECT_EQ(hero->GetAttributeValue(T::Power, false), 1007);
  // The temporary 5000 makes Accuracy the highest by far, yet it gets no Adapt bonus: 400 + 5000
  // and nothing more.
  EXPECT_EQ(hero->GetAttributeValue(T::Accuracy, false), 5400);
}

TEST(EffectiveValue, ExtremeStatsSaturate) {
  // Both states are tried because combat changes whether Confidence counts. The limit has to hold
  // either way.
  for (bool inCombat : {false, true}) {
    auto hero = MakeCombatant({.health = 1000, .power = 1000});
    for (T stat : {T::Confidence, T::LoneWolf, T::Exalted, T::Divinity, T::Adapt}) SetStat(*hero, stat, kInt64Max);
    hero->StackingPositiveEffects = 1000;
    if (inCombat) hero->InitSetInCombat();
    EXPECT_EQ(hero->GetAttributeValue(T::Power, false), kInt64Max) << inCombat;
    EXPECT_EQ(hero->GetAttributeValue(T::CriticalDamage, false), kInt64Max);
    EXPECT_EQ(hero->MaxHealth(), kInt64Max);
  }
  auto weak = MakeCombatant({.power = 1000});
  for (T stat : {T::Exalted, T::Divinity}) SetStat(*weak, stat, kInt64Min);
  weak->StackingPositiveEffects = 1000;
  // The huge negative bonuses must stop at the floor of 0 and not wrap round to a large positive
  // value.
  EXPECT_EQ(weak->GetAttributeValue(T::Power, false), 0);
  EXPECT_EQ(weak->MaxHealth(), 1);  // Divinity reads -1000 per mille: the whole health, down to its floor
}

TEST(EffectiveValue, AspectHarvestsRaiseHeroHealthOnly) {
  FixedGuildContext guild;
  guild.aspectHarvestCount = 10;
  ScopedGuildContext scoped(guild);
  auto hero = MakeCombatant({.health = 1005});
  auto enemy = MakeCombatant<TestEnemy>({.health = 1005});
  EXPECT_EQ(hero->MaxHealth(), 1105);  // 100.5 is cut to 100
  // The enemy is read under the same guild context and gains nothing from it.
  EXPECT_EQ(enemy->MaxHealth(), 1005);
  SetStat(*hero, T::Divinity, 100);
  // The harvest share is taken after Divinity: 10 percent of 1105 is 110.5, cut to 110, and 1105 +
  // 110 = 1215.
  EXPECT_EQ(hero->MaxHealth(), 1215);  // 1,005 + 100 of Divinity, then 10 percent of 1,105
}

}  // namespace
}  // namespace zv
