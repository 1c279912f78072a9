/*
 * Checks the numbers an effect yields between its authored record and its final result: duration,
 * value and factor after workshop and item upgrades, and the total after the owner's stats and
 * combat bonuses. The tests build one-effect skills with SkillOf, read Effects()[0], then change
 * the owner, item or stats and read again, which works because results follow the current state.
 * Workshop levels and upgrade settings reach the effects through scoped installs instead of
 * arguments, so those scopes must last as long as values are read. The last test covers which side
 * effects a skill shows.
 */
#include <gtest/gtest.h>

#include "AbilityFixture.h"
#include "rules/fight/Fight.h"

namespace zv {
namespace {

using testing::BuffOf;
using testing::EffectOf;
using testing::FakeItem;
using testing::FakeProgress;
using testing::MakeCombatant;
using testing::SetStat;
using testing::SkillOf;

TEST(EffectDuration, TemporalExtendsLongEffectsExceptAllySideHarm) {
  auto hero = MakeCombatant("Hero", 1000);
  // A Temporal of 250 stands for 25%. The extra turns below fit a quarter of the duration less
  // one: (6 - 1) x 0.25 = 1.25 rounds to 1, and (9 - 1) x 0.25 = 2.
  SetStat(*hero, AttributeType::Temporal, 250);
  struct Case {
    AbilityEffectRecord record;
    int duration{};
  };
  // A duration of 5 stays at 5 although a quarter of 4 would be a whole turn, so the extension
  // starts above 5. A debuff on allies and damage aimed at Self keep their 6 turns, since a longer
  // effect would hurt the owner's side. Both strike modes report 0 whatever duration was authored.
  const Case cases[] = {
      {BuffOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 10, 6),
       7},  // 6 + round(1.25)
      {BuffOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 10, 5), 5},
      {BuffOf(EffectMode::Heal, Targeting::Self, Faction::Allies, AttributeType::NONE, 10, 6), 7},
      {BuffOf(EffectMode::Buff, Targeting::Area, Faction::Allies, AttributeType::Power, 10, 9), 11},  // + round(2.0)
      {BuffOf(EffectMode::Debuff, Targeting::Area, Faction::Allies, AttributeType::Power, 10, 6), 6},
      {BuffOf(EffectMode::Damage, Targeting::Self, Faction::Enemies, AttributeType::NONE, 10, 6), 6},
      {BuffOf(EffectMode::Strike, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 0, 6), 0},
      {BuffOf(EffectMode::CyberStrike, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 0, 6), 0},
  };
  for (const Case& c : cases) {
    auto skill = SkillOf(c.record, hero.get());
    EXPECT_EQ(skill->Effects()[0]->Duration(), c.duration) << static_cast<int>(c.record.effectMode);
    // The same skill is read again without its owner, so a duration remembered from the first call
    // would fail here. Without an owner there is no Temporal, and the authored duration comes back
    // except for the strike modes.
    skill->SetOwner(nullptr);
    const bool strikes = c.record.effectMode == EffectMode::Strike || c.record.effectMode == EffectMode::CyberStrike;
    const int authored = strikes ? 0 : c.record.duration;
    EXPECT_EQ(skill->Effects()[0]->Duration(), authored) << "without an owner";
  }
}

TEST(EffectScaling, WorkshopLevelsByKindOfSkill) {
  FakeProgress progress;
  progress.Set(WorkshopUpgrade::Rune_Offense, 5);
  progress.Set(WorkshopUpgrade::Rune_Healing, 4);
  progress.Set(WorkshopUpgrade::Rune_Buffs, 3);
  progress.Set(WorkshopUpgrade::Rune_Debuffs, 2);
  progress.Set(WorkshopUpgrade::Weapon_WeaponEffects, 5);
  // Effects look up workshop levels in the installed progress, so it has to be in place before any
  // value is read and stay until the last one.
  ScopedPlayerProgress scoped(progress);
  auto hero = MakeCombatant("Hero", 1000);
  auto foe = MakeCombatant<testing::TestEnemy>("Foe", 1000);

  struct Case {
    AbilityEffectRecord record;
    AbilityEffectType flags{};
    Entity* owner{};
    float value{};
  };
  const auto damage = EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 100);
  // The four rune nodes add 2% per level: 5 levels give 110, 4 give 108, 3 give 106 and 2 give
  // 104. The weapon node adds 1% per level and needs the flags to equal Weapon exactly: adding
  // Strike leaves 100, and adding Offense moves the effect to the rune node and 110. A skill
  // without an owner is treated as the player's, so it is scaled, while one owned by an enemy is
  // not.
  const Case cases[] = {
      {damage, AbilityEffectType::Offense, hero.get(), 110.0f},  // +2% per Rune_Offense level
      {EffectOf(EffectMode::Heal, Targeting::Self, Faction::Allies, 100), AbilityEffectType::Healing, hero.get(),
       108.0f},
      {BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Power, 100, 2),
       AbilityEffectType::Support, hero.get(), 106.0f},
      {EffectOf(EffectMode::BerserkDamage, Targeting::Self, Faction::Allies, 100), AbilityEffectType::Support,
       hero.get(), 106.0f},
      {BuffOf(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, AttributeType::Power, 100, 2),
       AbilityEffectType::Disruption, hero.get(), 104.0f},
      {damage, AbilityEffectType::Weapon, hero.get(), 105.0f},  // +1% per Weapon_WeaponEffects level
      {damage, AbilityEffectType::Weapon | AbilityEffectType::Strike, hero.get(), 100.0f},
      {damage, AbilityEffectType::Weapon | AbilityEffectType::Offense, hero.get(), 110.0f},  // not exactly Weapon
      {damage, AbilityEffectType::Strike, hero.get(), 100.0f},
      {EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Allies, 100), AbilityEffectType::Offense, hero.get(),
       100.0f},                                                 // self-harm keeps its authored value
      {damage, AbilityEffectType::Offense, foe.get(), 100.0f},  // enemies ignore the player's workshop
      {damage, AbilityEffectType::Offense, nullptr, 110.0f},
  };
  for (const Case& c : cases) {
    AbilityEffectRecord record = c.record;
    // With a factor of 1 beside a value of 100, one expected number serves for both: a value of
    // 110 goes with a factor of 1.1, which shows that the same upgrade reaches both.
    record.scalingAttribute = AttributeType::Power;
    record.scalingValue = 1.0f;
    auto skill = SkillOf(record, c.owner, 2, c.flags);
    const AbilityEffect& effect = *skill->Effects()[0];
    EXPECT_FLOAT_EQ(effect.EffectValue(), c.value) << static_cast<int>(c.flags);
    EXPECT_FLOAT_EQ(effect.ScalingValue(), c.value / 100.0f) << static_cast<int>(c.flags);
  }

  // A Hybrid buff keeps its value; its factor is scaled as usual.
  AbilityEffectRecord hybrid = BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Hybrid, 1, 3);
  // Three Rune_Buffs levels make the factor 2 x 1.06 = 2.12, whereas the value stays at 1 instead
  // of becoming 1.06.
  hybrid.scalingValue = 2.0f;
  auto skill = SkillOf(hybrid, hero.get(), 2, AbilityEffectType::Support);
  EXPECT_FLOAT_EQ(skill->Effects()[0]->EffectValue(), 1.0f);
  EXPECT_FLOAT_EQ(skill->Effects()[0]->ScalingValue(), 2.12f);
}

TEST(EffectScaling, SourceItemUpgradesAndRarity) {
  SettingsSet settings;
  // The table holds percentages and is indexed by level less one. Levels other than 5 and 15 stay
  // at 0, so a lookup in the wrong slot shows up as a missing bonus.
  settings.upgrades.baseStatScaling = std::vector<int>(18, 0);
  settings.upgrades.baseStatScaling[4] = 50;    // level 5
  settings.upgrades.baseStatScaling[14] = 100;  // level 15
  ScopedSettings scopedSettings(settings);
  auto hero = MakeCombatant("Hero", 1000);
  FakeItem item;
  item.wearer = hero.get();
  // The skill has no owner of its own and reaches the hero through the item's wearer. The item is
  // then changed in place between reads.
  auto skill = SkillOf(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 100), nullptr, 2);
  skill->SetSourceItem(&item);
  const AbilityEffect& effect = *skill->Effects()[0];

  EXPECT_FLOAT_EQ(effect.EffectValue(), 100.0f);  // level 0: no item step
  item.upgradeLevel = 5;
  EXPECT_FLOAT_EQ(effect.EffectValue(), 150.0f);
  item.rarityUpgrades = 1;
  EXPECT_FLOAT_EQ(effect.EffectValue(), 180.0f);  // x (0.2 x 1 + 1)
  // Level 17 is read as the cap of 15 plus two: 100 + 100% = 200, then 2 x 10 = 20 more. The
  // rarity upgrade set above is still there, but its x 1.2 no longer applies.
  item.upgradeLevel = 17;                         // two beyond the cap: +10% of the base each, no rarity
  EXPECT_FLOAT_EQ(effect.EffectValue(), 220.0f);
}

TEST(EffectScaledValue, ScalingAndBonusBreakdown) {
  auto hero = MakeCombatant("Hero", 1000);
  SetStat(*hero, AttributeType::Power, 100);
  SetStat(*hero, AttributeType::Mastery, 20);
  AbilityEffectRecord record = EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 10);
  record.scalingAttribute = AttributeType::Power;
  record.scalingValue = 1.5f;

  auto rune = SkillOf(record, hero.get(), 3);  // a rune skill: Mastery counts
  // Receives the share of each bonus next to the total. It is passed in again further down without
  // being cleared, so the call must also write the bonuses that are 0.
  ScaledValueBonuses bonuses;
  EXPECT_EQ(rune->Effects()[0]->GetScaledValue(bonuses), 192);  // (10 + 1.5 x 100) x 1.2
  EXPECT_EQ(bonuses.masteryBonus, 20);
  EXPECT_EQ(bonuses.maniacBonus, 0);  // out of combat
  EXPECT_EQ(bonuses.concentrationBonus, 0);

  auto weapon = SkillOf(record, hero.get(), 0);  // costs nothing: no Mastery, unless the owner is hybrid
  EXPECT_EQ(weapon->Effects()[0]->ScaledValue(), 160);
  // Being hybrid lifts the limit to skills with a cost: the free weapon skill goes from 10 + 1.5 x
  // 100 = 160 to 160 x 1.2 = 192. The stat is set back afterwards so that the checks below run on
  // a hero who is not hybrid.
  SetStat(*hero, AttributeType::Hybrid, 1);
  EXPECT_EQ(weapon->Effects()[0]->ScaledValue(), 192);
  SetStat(*hero, AttributeType::Hybrid, 0);

  // There is no Power to read without an owner, so the factor adds nothing and the plain 10
  // remains.
  auto unowned = SkillOf(record, nullptr, 3);
  EXPECT_EQ(unowned->Effects()[0]->ScaledValue(), 10);

  // Self-harm takes none of the owner's bonuses.
  AbilityEffectRecord sacrifice = record;
  sacrifice.faction = Faction::Allies;
  auto harm = SkillOf(sacrifice, hero.get(), 3);
  // Power still counts for self-harm, giving 10 + 150 = 160. What is left out is the 20% of
  // Mastery, and its 0 replaces the 20 stored by the first call.
  EXPECT_EQ(harm->Effects()[0]->GetScaledValue(bonuses), 160);
  EXPECT_EQ(bonuses.masteryBonus, 0);
}

TEST(EffectScaledValue, HealsHalveMasteryAndTakeATenthOfConcentration) {
  auto hero = MakeCombatant("Hero", 1000);
  // Both stats are chosen to leave a fraction. Half of 15 is cut to 7 and a tenth of 29 to 2,
  // which makes 9%; adding 7.5 and 2.9 uncut would give more than 1090.
  SetStat(*hero, AttributeType::Mastery, 15);
  SetStat(*hero, AttributeType::Concentration, 29);
  hero->InitSetInCombat();
  auto heal = SkillOf(EffectOf(EffectMode::Heal, Targeting::Self, Faction::Allies, 1000), hero.get(), 3);
  ScaledValueBonuses bonuses;
  EXPECT_EQ(heal->Effects()[0]->GetScaledValue(bonuses), 1090);  // 1000 x (1 + 0.09)
  EXPECT_EQ(bonuses.masteryBonus, 7);
  EXPECT_EQ(bonuses.concentrationBonus, 2);
}

TEST(EffectScaledValue, ManiacAndPredatorInAFight) {
  auto hero = MakeCombatant("Hero", 1000);
  auto foe = MakeCombatant<testing::TestEnemy>("Foe", 1000);
  SetStat(*hero, AttributeType::Maniac, 40);
  SetStat(*hero, AttributeType::Predator, 50);
  hero->InitSetInCombat();
  // Maniac counts by the health that is missing: at half health, 40 x 0.5 = 20.
  hero->ForceSetCurrentHealthRatio(0.5f);
  foe->StackingNegativeEffects = 16;
  hero->CurrentCombatPosition = CombatPosition::TopFront;
  foe->CurrentCombatPosition = CombatPosition::TopFront;
  Fight fight({hero.get()}, {foe.get()}, nullptr, 0, true);
  hero->SetFight(&fight);

  auto strike = SkillOf(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 100), hero.get(), 3);
  ScaledValueBonuses bonuses;
  EXPECT_EQ(strike->Effects()[0]->GetScaledValue(bonuses), 140);  // 100 x (1 + (20 + 20) x 0.01)
  EXPECT_EQ(bonuses.maniacBonus, 20);
  EXPECT_EQ(bonuses.debuffs, 16);
  EXPECT_EQ(bonuses.predatorBonus, 20);  // Exalted curve of 5 for 16 debuffs

  // Predator is lost once the hero has used an offensive effect in the turn. Maniac's 20 remains,
  // so the result is 100 x 1.2 = 120.
  hero->HasUsedOffensiveEffectThisTurn = true;
  EXPECT_EQ(strike->Effects()[0]->GetScaledValue(bonuses), 120);
  EXPECT_EQ(bonuses.predatorBonus, 0);
  // Locals are destroyed in reverse order, so the fight goes before the hero. The hero has to be
  // detached first, or it would still be linked to a fight that is gone.
  hero->SetFight(nullptr);
}

TEST(EffectScaledValue, ProwessAddsFlatAndNegativeProwessShrinksByItsShare) {
  auto hero = MakeCombatant("Hero", 1000);
  auto skill = SkillOf(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 90), hero.get(), 0);
  ScaledValueBonuses bonuses;
  SetStat(*hero, AttributeType::Prowess, -30);
  // The half is rounded to even: 22.5 becomes 22 and leaves 68, where rounding up would leave 67.
  // The breakdown reports the stat itself, -30, and not the 22 points lost.
  EXPECT_EQ(skill->Effects()[0]->GetScaledValue(bonuses), 68);  // 90 - round(22.5)
  EXPECT_EQ(bonuses.prowessBonus, -30);
  SetStat(*hero, AttributeType::Prowess, 12);
  EXPECT_EQ(skill->Effects()[0]->GetScaledValue(bonuses), 102);
  EXPECT_EQ(bonuses.prowessBonus, 12);

  // A rune skill of a hero that is not hybrid gets no Prowess.
  auto rune = SkillOf(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 90), hero.get(), 4);
  EXPECT_EQ(rune->Effects()[0]->ScaledValue(), 90);
}

TEST(EffectShowThisSkill, SideEffectsOfSelfSkills) {
  struct Case {
    AbilityEffectRecord side;
    bool withDamage{};
    AbilityEffectType flags{};
    bool shown{};
  };
  const auto selfBuff = BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Power, 5, 2);
  // The cases differ in one thing at a time. The buff on Self shows beside a damage effect or in a
  // Strike skill, but not in a plain Support skill. Beside damage, changing its target to Area or
  // its stat to Recovery hides it. A Cybermancy debuff shows when it falls on the owner's allies,
  // even without damage, and stays hidden when it is aimed at a foe.
  const Case cases[] = {
      {selfBuff, true, AbilityEffectType::Offense, true},
      {selfBuff, false, AbilityEffectType::Support, false},
      {selfBuff, false, AbilityEffectType::Strike, true},
      {BuffOf(EffectMode::Buff, Targeting::Area, Faction::Allies, AttributeType::Power, 5, 2), true,
       AbilityEffectType::Offense, false},
      {BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Recovery, 5, 2), true,
       AbilityEffectType::Offense, false},
      {BuffOf(EffectMode::Debuff, Targeting::Area, Faction::Allies, AttributeType::Cybermancy, 5, 2), false,
       AbilityEffectType::Support, true},
      {BuffOf(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, AttributeType::Cybermancy, 5, 2), false,
       AbilityEffectType::Support, false},
  };
  for (const Case& c : cases) {
    // Built by hand because SkillOf makes skills of one effect, and here a damage effect may have
    // to stand beside the one under test.
    Ability ability;
    ability.SetEffectType(c.flags);
    if (c.withDamage) ability.AddEffect(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 5));
    const AbilityEffect& side = ability.AddEffect(c.side);
    EXPECT_EQ(side.ShowThisSkill(), c.shown) << static_cast<int>(c.side.affectedAttribute);
  }
}

}  // namespace
}  // namespace zv
