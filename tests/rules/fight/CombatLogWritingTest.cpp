// Lines started and finished from real effects and combatants: what the line keeps of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../combatants/AbilityFixture.h"
#include "core/settings/Settings.h"
#include "rules/combatants/GuildContext.h"
#include "rules/fight/CombatLog.h"

namespace zv {
namespace {

using testing::BuffOf;
using testing::EffectOf;
using testing::MakeCombatant;
using testing::SetStat;
using testing::SkillOf;
using testing::TestEnemy;

// The text is taken once before and once after the renames. Equal strings show that a finished
// line holds its own copies of the names and does not go back to the hero or the skill.
TEST(CombatLogWriting, StartLineKeepsWhatTheTextNeedsAsItIsNow) {
  SettingsSet settings;
  settings.global.PartialHitRatio = 0.25f;
  ScopedSettings scopedSettings(settings);
  FixedGuildContext guild;
  guild.aspectHarvestCount = 10;
  ScopedGuildContext scopedGuild(guild);

  auto hero = MakeCombatant("Aria", 1000);
  auto orc = MakeCombatant<TestEnemy>("Orc", 1000);
  SetStat(*hero, AttributeType::CriticalDamage, 150);
  auto skill = SkillOf(EffectOf(EffectMode::PureDamage, Targeting::Melee, Faction::Enemies, 100), hero.get());
  skill->SetAbilityName("Cleave");
  // The reference points into the skill's own effect list, so the skill has to live as long as the
  // log calls that receive the effect.
  const AbilityEffect& effect = *skill->Effects()[0];

  CombatLog log;
  log.StartLine(effect, *hero, *orc);
  const CombatLogLine* line = log.CurrentLine();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->lineType, LineType::Damage);
  EXPECT_EQ(line->abilityName, "Cleave");
  EXPECT_EQ(line->ownerName, "Aria");
  EXPECT_EQ(line->targetName, "Orc");
  EXPECT_EQ(line->effectMode, EffectMode::PureDamage);
  EXPECT_EQ(line->effectFaction, Faction::Enemies);
  EXPECT_TRUE(line->pureDamage);
  EXPECT_FALSE(line->buffDebuff);
  EXPECT_FALSE(line->affectedEntityIsAdventurer);
  // Compared with the hero's computed value rather than the 150 set above, since an attribute's
  // effective value can differ from what was put in, as with Taunt further down.
  EXPECT_EQ(line->ownerCriticalValue, hero->GetAttributeValue(AttributeType::CriticalDamage, false));
  EXPECT_EQ(line->partialHitRatio, 0.25f);
  EXPECT_EQ(line->aspectHarvestCount, 10);
  EXPECT_TRUE(line->initialAttack);
  EXPECT_EQ(line->result, AttackResult::NONE);

  // No hit is calculated here. The test feeds the outcome in by hand between StartLine and
  // FinishLine, while the line is still open.
  log.AddHitResults("(50 + 0 = 50) ", AttackResult::Hit, true);
  log.SetEnduranceChanged(900, 100, 100);
  log.FinishLine(effect, *hero, *orc);
  const std::string text = log.LineAt(0).GetStringValue(false);

  // Later changes to the combatants do not reach the finished line.
  hero->Record().entityName = "Renamed";
  skill->SetAbilityName("Other");
  EXPECT_EQ(log.LineAt(0).GetStringValue(false), text);
  EXPECT_NE(text.find("Aria"), std::string::npos);
  EXPECT_NE(text.find("<b>Cleave</b>"), std::string::npos);
}

// The two buffs differ in duration alone: 3 turns makes an OverTime line, 0 turns leaves the type
// at NONE.
TEST(CombatLogWriting, LastingEffectsAndModesWithoutTextGetTheirLineType) {
  auto hero = MakeCombatant("Aria", 1000);
  auto skill =
      SkillOf(BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Power, 10, 3), hero.get());
  skill->AddEffect(BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Power, 10, 0));
  CombatLog log;
  log.StartLine(*skill->Effects()[0], *hero, *hero);
  EXPECT_EQ(log.CurrentLine()->lineType, LineType::OverTime);
  EXPECT_TRUE(log.CurrentLine()->buffDebuff);
  EXPECT_TRUE(log.CurrentLine()->affectedEntityIsAdventurer);
  // The first line was not finished. Starting another makes CurrentLine speak of the second
  // effect.
  log.StartLine(*skill->Effects()[1], *hero, *hero);
  EXPECT_EQ(log.CurrentLine()->lineType, LineType::NONE);
}

// Only the log is driven, so the buff of 20 is not applied to the ally. The 75 in the line is the
// ally's Taunt as it stands: 150 put in, 75 effective.
TEST(CombatLogWriting, BuffLineShowsTheTargetsEffectiveValue) {
  auto hero = MakeCombatant("Aria", 1000);
  auto ally = MakeCombatant("Bo", 1000);
  SetStat(*ally, AttributeType::Taunt, 150);  // effective 75 on the Taunt curve
  auto skill = SkillOf(BuffOf(EffectMode::Buff, Targeting::Melee, Faction::Allies, AttributeType::Taunt, 20, 3,
                              /*canStack=*/false, /*percent=*/true),
                       hero.get());
  const AbilityEffect& effect = *skill->Effects()[0];
  CombatLog log;
  log.StartLine(effect, *hero, *ally);
  log.AddHitResults("", AttackResult::Hit, true);
  // Value and duration are handed over separately and must both be in place before the line is
  // finished; they become the "20" and the "2 turns" part of the text, where a duration of 3 reads
  // as 2.
  log.SetLastingEffectValue(20);
  log.SetLastingEffectDuration(3);
  log.FinishLine(effect, *hero, *ally);
  // Stops the test here if the line is not an ability line, because the next check dereferences
  // the pointer.
  ASSERT_NE(log.AbilityLineAt(0), nullptr);
  EXPECT_EQ(log.AbilityLineAt(0)->targetAffectedAttributeValue, 75);
  EXPECT_EQ(log.LineAt(0).GetStringValue(true),
            "<color=#FFC137>Aria</color> used <b>Test Skill</b> on Bo and applied a "
            "<b><color=#56FF2F>20</color></b>% (now: 75%) bonus to Taunt for 2 turns.\n");
}

// The effect names Power and the orc has 500 of it, so a 0 in the line comes from the Damage mode
// and not from a missing stat.
TEST(CombatLogWriting, DamageLineKeepsNoAttributeValue) {
  auto hero = MakeCombatant("Aria", 1000);
  auto orc = MakeCombatant<TestEnemy>("Orc", 1000);
  SetStat(*orc, AttributeType::Power, 500);
  auto skill =
      SkillOf(BuffOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, AttributeType::Power, 10, 0), hero.get());
  CombatLog log;
  log.StartLine(*skill->Effects()[0], *hero, *orc);
  log.FinishLine(*skill->Effects()[0], *hero, *orc);
  EXPECT_EQ(log.AbilityLineAt(0)->targetAffectedAttributeValue, 0);
}

}  // namespace
}  // namespace zv
