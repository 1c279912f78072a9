/*
 * Checks the exact text an effect writes about itself, down to brackets, double spaces, signs and
 * digit grouping. A table covers skills without an owner, whose text comes from the record alone;
 * the later tests add workshop levels, an owner's stats or a preview item and look at what turns
 * green and which totals appear. The small helpers take a record by value, adjust the copy and
 * return it, so they can be wrapped around EffectOf inside a table row.
 */
#include <gtest/gtest.h>

#include "AbilityFixture.h"

namespace zv {
namespace {

using testing::BuffOf;
using testing::EffectOf;
using testing::FakeItem;
using testing::MakeCombatant;
using testing::SetStat;
using testing::SkillOf;

// Opens a rich text colour run. The expected strings write the closing tag themselves, right after
// the part that should be green.
const std::string kGreen = "<color=#7BC56CFF>";
const std::string kHourglass = "<b>\u231B</b>";

// EffectOf leaves the scaling attribute at NONE, so a record gets a factor in its text by passing
// through here.
AbilityEffectRecord Scaled(AbilityEffectRecord record, AttributeType stat, float factor) {
  record.scalingAttribute = stat;
  record.scalingValue = factor;
  return record;
}

AbilityEffectRecord Times(AbilityEffectRecord record, int strikes) {
  record.strikeCount = strikes;
  return record;
}

AbilityEffectRecord Locked(AbilityEffectRecord record) {
  record.targetLocked = true;
  return record;
}

// Without an owner there are no stats to work with, so the scaled rows show the value and factor
// but no total in parentheses after them.
TEST(EffectDescription, TextsOfEffectsWithoutOwner) {
  // The record goes into a skill and the text has to match to the letter.
  struct Case {
    AbilityEffectRecord record;
    std::string text;
  };
  // The bracketed turn count is the duration less one: 3 shows as 2, 1 shows as 0, and a duration
  // of 0 has no bracket. A value of 0 beside a factor is left out, so 0 and 0.25 give "0.25x"
  // while 50 and 1 give "(50+1x Power)". Lasting damage is marked as stacking even though canStack
  // is false here, but lasting healing is not. A debuff of Taunt is written with a plus, one of
  // Aegis with a minus. Percent-based stats get no second percentage.
  const Case cases[] = {
      {Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 50), AttributeType::Power, 1.0f),
       "(Melee foe) (50+1x Power) dmg"},
      {Scaled(EffectOf(EffectMode::PureDamage, Targeting::Area, Faction::Enemies, 0), AttributeType::Cybermancy, 0.25f),
       "(Foes) 0.25x Cybermancy pure dmg"},
      // Factors keep two or three significant digits, halves rounded away from zero.
      {Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 0), AttributeType::Power, 0.125f),
       "(Melee foe) 0.13x Power dmg"},
      {Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 0), AttributeType::Power, 1.125f),
       "(Melee foe) 1.13x Power dmg"},
      {Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 0), AttributeType::Power, 9.996f),
       "(Melee foe) 10x Power dmg"},
      {Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 0), AttributeType::Power, 0.00001f),
       "(Melee foe) 1E-05x Power dmg"},
      {Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 0), AttributeType::Power, 1500.0f),
       "(Melee foe) 1,500x Power dmg"},
      {EffectOf(EffectMode::Heal, Targeting::Damaged, Faction::Allies, 30), "(Injured ally) Heal 30"},
      {EffectOf(EffectMode::Heal, Targeting::Self, Faction::Allies, 30), "(Self) Heal 30"},
      {Times(EffectOf(EffectMode::Damage, Targeting::Back, Faction::Enemies, 10), 3), "(Back foes) 10 dmg 3 times"},
      {Locked(EffectOf(EffectMode::Damage, Targeting::Weakest, Faction::All, 10)),
       "(Target Locked: Weakest combatant) 10 dmg"},
      {BuffOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 40, 3),
       "(Melee foe)[2" + kHourglass + "][Stacks]  40 dmg"},
      {BuffOf(EffectMode::Heal, Targeting::Others, Faction::Allies, AttributeType::NONE, 40, 1),
       "(Other allies)[0" + kHourglass + "] Heal 40"},
      {BuffOf(EffectMode::Buff, Targeting::Area, Faction::Allies, AttributeType::Power, 20, 3, false, true),
       "(Allies)[2" + kHourglass + "] Power +20%"},
      {BuffOf(EffectMode::Buff, Targeting::Front, Faction::Allies, AttributeType::Defense, 15, 4, true),
       "(Front allies)[3" + kHourglass + "][Stacks] Defense +15"},
      {BuffOf(EffectMode::Debuff, Targeting::Front, Faction::Enemies, AttributeType::Taunt, 150, 2),
       "(Front foes)[1" + kHourglass + "] Taunt +150 (75%)"},
      {BuffOf(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, AttributeType::Aegis, 100, 0),
       "(Melee foe) Aegis -100 (-67%)"},
      {BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Taunt, 20, 0, false, true),
       "(Self) Taunt +20%"},
      {BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Riposte, 300, 0),
       "(Self) Riposte +300 (150%)"},
      {BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Temporal, 250, 0),
       "(Self) Temporal +250 (25%)"},
      {BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Spellweave, 1500, 0),
       "(Self) Spellweave +1,500 (75%)"},
      {BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Mastery, 80, 0),
       "(Self) Mastery +80"},  // only a debuff of Mastery shows a percentage
      {BuffOf(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, AttributeType::Mastery, 80, 0),
       "(Melee foe) Mastery -80 (-62%)"},
      {EffectOf(EffectMode::BerserkDamage, Targeting::Self, Faction::Allies, 25), "(Self) Berserk dmg +25"},
      {BuffOf(EffectMode::BonusDamage, Targeting::Self, Faction::Allies, AttributeType::NONE, 50, 0, false, true),
       "(Self) Flat Bonus dmg +50%"},
      {EffectOf(EffectMode::BonusDamage, Targeting::Self, Faction::Allies, -5), "(Self) Flat Bonus dmg -5"},
      {EffectOf(EffectMode::Silence, Targeting::Melee, Faction::Enemies, 0), "(Melee foe)"},
      {EffectOf(EffectMode::NONE, Targeting::NONE, Faction::NONE, 0), "()"},
      {Times(EffectOf(EffectMode::Strike, Targeting::Area, Faction::Enemies, 0), 2),
       "[All] Use current Weapon Skill 2 times"},
      {EffectOf(EffectMode::Strike, Targeting::NONE, Faction::Enemies, 0), "Use current Weapon Skill"},
      {EffectOf(EffectMode::CyberStrike, Targeting::Melee, Faction::Enemies, 0), "[Melee] Trigger Cybermancy attack"},
      {Times(EffectOf(EffectMode::CyberStrike, Targeting::Area, Faction::Enemies, 0), 3),
       "[Foes] Trigger Cybermancy attack 3 times"},
  };
  // The two strike modes put their target in square brackets and have their own words for it: the
  // same Area on enemies is "[All]" for Strike and "[Foes]" for CyberStrike. With Targeting::NONE,
  // Strike drops the bracket.
  for (const Case& c : cases) {
    auto skill = SkillOf(c.record, nullptr, 2);
    EXPECT_EQ(skill->Effects()[0]->GetDescription(), c.text);
  }
}

TEST(EffectDescription, AStatPercentageWritesTheScaledValueAsASingle) {
  // 25 x 1.06 is 26.4999981 in single precision: written with seven digits it is 26.5, so 27, while
  // the percentage is taken from the value rounded to 26.
  testing::FakeProgress progress;
  // Three levels at 2% give the factor of 1.06. The skill keeps SkillOf's Offense flag and still
  // gets the debuff bonus, so the effect's mode picks the workshop node here.
  progress.Set(WorkshopUpgrade::Rune_Debuffs, 3);
  ScopedPlayerProgress installed(progress);
  auto skill =
      SkillOf(BuffOf(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, AttributeType::Taunt, 25, 0), nullptr, 2);
  // The percentage does not grow in step with the stat: 26 gives 26% here, while 150 gives 75% in
  // the table above.
  EXPECT_EQ(skill->Effects()[0]->GetDescription(), "(Melee foe) Taunt +27 (26%)");
}

TEST(EffectDescription, OwnersTemporalMasteryAndProwessShowInGreen) {
  auto hero = MakeCombatant("Hero", 1000);
  // Each stat leaves its own trace in the texts below: Power 200 in the totals, Mastery as a
  // factor of 1.2, Temporal as one extra turn and Prowess as a separate +12.
  SetStat(*hero, AttributeType::Power, 200);
  SetStat(*hero, AttributeType::Mastery, 20);
  SetStat(*hero, AttributeType::Temporal, 250);
  SetStat(*hero, AttributeType::Prowess, 12);

  // A rune skill: Mastery scales value and factor, the base in parentheses has every bonus.
  auto rune =
      SkillOf(Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 100), AttributeType::Power, 1.0f),
              hero.get(), 3);
  // 100 and 1x each grow by 20%, and the total is (100 + 1 x 200) x 1.2 = 360. Prowess does not
  // appear because the skill has a rune cost.
  EXPECT_EQ(rune->Effects()[0]->GetDescription(),
            "(Melee foe) (" + kGreen + "120</color>+" + kGreen + "1.2x</color> Power) (360) dmg");

  // A skill without cost: Prowess is added beside the value.
  auto weapon = SkillOf(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 50), hero.get(), 0);
  // A free skill gets no Mastery, so the 50 stays plain and the 12 is the one green part. With no
  // factor there is no total to add.
  EXPECT_EQ(weapon->Effects()[0]->GetDescription(), "(Melee foe) 50 (" + kGreen + "+12</color>) dmg");
  auto scaledWeapon =
      SkillOf(Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 50), AttributeType::Power, 0.5f),
              hero.get(), 0);
  // The total is 50 + 0.5 x 200 = 150. Prowess is written next to it instead of being added in, so
  // the text says 150+12 and not 162.
  EXPECT_EQ(scaledWeapon->Effects()[0]->GetDescription(),
            "(Melee foe) (50 (" + kGreen + "+12</color>)+0.5x Power) (150" + kGreen + "+12</color>) dmg");

  // Temporal lengthens a long effect on foes; the extra turn is shown apart.
  auto dot = SkillOf(BuffOf(EffectMode::PureDamage, Targeting::Melee, Faction::Enemies, AttributeType::NONE, 10, 6),
                     hero.get(), 3);
  // The duration becomes 7, of which 6 would be shown: the authored 6 less one, then the extra
  // turn in green. The value is 10 x 1.2 = 12, green as a whole.
  EXPECT_EQ(dot->Effects()[0]->GetDescription(),
            "(Melee foe)[5" + kGreen + "+1</color>" + kHourglass + "][Stacks]  " + kGreen + "12</color> pure dmg");

  // A self-harm skill takes no Mastery and is never green.
  auto sacrifice = SkillOf(EffectOf(EffectMode::PureDamage, Targeting::Self, Faction::Allies, 40), hero.get(), 3);
  EXPECT_EQ(sacrifice->Effects()[0]->GetDescription(), "(Self) 40 pure dmg");
}

TEST(EffectDescription, APreviewItemShowsItsValuesInGreenWithoutTheBase) {
  auto hero = MakeCombatant("Hero", 1000);
  FakeItem item;
  // The skill is created without an owner and finds the hero through the wearer, which is why a
  // total can appear once the item is no longer a preview.
  item.wearer = hero.get();
  item.preview = true;
  auto skill =
      SkillOf(Scaled(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 100), AttributeType::Power, 0.5f),
              nullptr, 3);
  skill->SetSourceItem(&item);
  // At upgrade level 0 and with no Mastery the numbers equal the authored ones, so the green comes
  // from the preview flag and not from a bonus.
  EXPECT_EQ(skill->Effects()[0]->GetDescription(),
            "(Melee foe) (" + kGreen + "100</color>+" + kGreen + "0.5x</color> Power) dmg");
  item.preview = false;
  // The same skill follows the changed flag at the next call. The total is 100 because the hero's
  // Power is 0.
  EXPECT_EQ(skill->Effects()[0]->GetDescription(), "(Melee foe) (100+0.5x Power) (100) dmg");
}

}  // namespace
}  // namespace zv
