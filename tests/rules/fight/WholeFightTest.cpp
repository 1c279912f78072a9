// Whole fights worked out by hand, round by round, from the rules of the fight, the combatants and
// their effects. Every hit roll is scripted; all combatants start with equal main stats unless noted.
#include <gtest/gtest.h>

#include "FightTestSupport.h"

namespace zv::test::fights {
namespace {

using Lines = std::vector<std::string>;

// Aria (lifesteal 20, accuracy 50) against Brute (riposte 50, 100 health).
//   Round 1: Aria misses (30 - 50 = -20); Brute ripostes at 50%: Smash 100 x 0.5 = 50 before armour,
//   25 through (power = defense). Brute's own turn crits: 100 + 50% = 150, 75 through. Aria 900.
//   Round 2: Aria hits for 50 (power = defense); lifesteal 20% of 50 is 9 (0.2 in single precision is
//   just below 0.2), within the cap of 199. Brute glances: 50, 25 through. Aria 909 - 25 = 884.
//   Round 3: Aria hits for 50, Brute falls (no overkill), lifesteal 9 again: Aria 893; the next end
//   test ends the fight before Brute's turn.
TEST_F(FightTest, RiposteAndLifestealFightEndsInVictory) {
  TestHero& aria =
      roster.Hero("Aria", CombatPosition::TopFront, Stats().Accuracy(50).With(AttributeType::Lifesteal, 20));
  TestEnemy& brute =
      roster.Enemy("Brute", CombatPosition::TopFront, Stats().Health(100).With(AttributeType::Riposte, 50));
  Roster::EquipAll(aria, roster.NewAbility("Slash", &aria, {Attack(Targeting::Melee)}));
  Ability& smash = roster.NewAbility("Smash", &brute, {Attack(Targeting::Melee)});
  Roster::EquipAll(brute, smash);
  brute.defaultAbility = &smash;
  random.floats = {HitRoll(30), HitRoll(50), HitRoll(90), HitRoll(90), HitRoll(10), HitRoll(100)};
  struct Recorder final : FightAchievements {
    std::vector<int64> hits, rounds;
    void OnDamageDealt(std::int64_t damage) override { hits.push_back(damage); }
    void OnRoundDamageDealt(std::int64_t damage) override { rounds.push_back(damage); }
  } achievements;
  Fight::SetAchievements(&achievements);

  FightResults results = Run();
  Fight::SetAchievements(nullptr);
  // Only the heroes' damage counts: the riposte's and Brute's hits do not.
  EXPECT_EQ(achievements.hits, (std::vector<int64>{50, 50}));
  EXPECT_EQ(achievements.rounds, (std::vector<int64>{0, 50, 50}));

  EXPECT_EQ(results.winningSide, LeftRight::Left);
  EXPECT_EQ(results.totalRounds, 2);
  ASSERT_EQ(results.replayDataEntries.size(), 4u);
  const float ariaByRound[] = {1.0f, 0.9f, 0.884f, 0.893f};
  const float bruteByRound[] = {1.0f, 1.0f, 0.5f, 0.0f};
  for (int round = 0; round < 4; ++round) {
    const FightReplayDataEntry& entry = results.replayDataEntries[round];
    EXPECT_FLOAT_EQ(entry.leftTopFrontLifeRatio, ariaByRound[round]) << round;
    EXPECT_FLOAT_EQ(entry.rightTopFrontLifeRatio, bruteByRound[round]) << round;
    EXPECT_EQ(entry.leftBotFrontLifeRatio, -1.0f);
    EXPECT_EQ(entry.rightBotBackLifeRatio, -1.0f);
  }
  const Lines expected = {
      "NewTurn 1",
      "HeroTurn 1000 1000 Aria",
      "Aria>Brute Slash Miss 0",
      "Riposte",
      "CombatBonuses 1 0 0 0 0 0 0 0 0 0 0 0 50",
      "Brute>Aria Smash Hit 25",
      "EmptyLine",
      "EmptyLine",
      "HeroTurn 100 100 Brute",
      "Brute>Aria Smash Crit 75",
      "EmptyLine",
      "DamageDealt 100 Brute",
      "EmptyLine",
      "NewTurn 2",
      "HeroTurn 900 1000 Aria",
      "Aria>Brute Slash Hit 50",
      "Lifesteal 9 0 Aria",
      "EmptyLine",
      "DamageDealt 50 Aria",
      "Healed 9 Aria",
      "EmptyLine",
      "HeroTurn 50 100 Brute",
      "Brute>Aria Smash Partial 25",
      "EmptyLine",
      "DamageDealt 25 Brute",
      "EmptyLine",
      "NewTurn 3",
      "HeroTurn 884 1000 Aria",
      "Aria>Brute Slash Hit 50",
      "HasDied Brute",
      "Lifesteal 9 0 Aria",
      "EmptyLine",
      "DamageDealt 50 Aria",
      "Healed 9 Aria",
      "EmptyLine",
      "Victory",
  };
  ASSERT_TRUE(results.newCombatLog);
  EXPECT_EQ(Describe(*results.newCombatLog), expected);
  EXPECT_EQ(results.newCombatLog->FinalTurn(), 2);
  ASSERT_EQ(results.newCombatLog->DeathEvents().size(), 1u);
  EXPECT_EQ(results.newCombatLog->DeathEvents()[0].turn, 2);

  // The texts of a few lines, in the simple and the detailed rendering.
  const CombatLog& log = *results.newCombatLog;
  EXPECT_EQ(log.LineAt(2).GetStringValue(false),
            "<color=#FFC137>Aria</color> missed <b>Brute</b> with <b>Slash</b>.\n");
  EXPECT_EQ(log.LineAt(2).GetStringValue(true),
            "<color=#FFC137>Aria</color> missed (30 - 50 = -20) <b>Brute</b> with <b>Slash</b>.\n");
  EXPECT_EQ(log.LineAt(9).GetStringValue(true),
            "<color=#FFC137>Brute</color> <color=#FF6864>crit</color> (90 + 0 = 90) <b>Aria</b> with <b>Smash</b> "
            "for <b><color=#FF6864>75</color></b> (100 - 50) * 1.5 damage.\n");
  EXPECT_EQ(log.LineAt(16).GetStringValue(true),
            "<color=#FFC137>Aria</color> healed with lifesteal for <b><color=#56FF2F>9</color></b>. (0 overheal)");

  // Statistics of the fight, and what it leaves on the hero.
  EXPECT_EQ(aria.MissesGiven(), 1);
  EXPECT_EQ(aria.HitsGiven(), 2);
  EXPECT_EQ(aria.HitsTaken(), 1);
  EXPECT_EQ(aria.CriticalHitsTaken(), 1);
  EXPECT_EQ(aria.GlancesTaken(), 1);
  EXPECT_EQ(aria.DamageTaken(), 125);
  EXPECT_EQ(aria.HealingDone(), 18);
  EXPECT_FLOAT_EQ(aria.LowestHealthRatioReached(), 0.884f);
  EXPECT_FLOAT_EQ(aria.CurrentWounds(), 0.03f);  // the floor: (1 - 0.884) x 0.15 is below 0.03
  EXPECT_EQ(aria.CurrentHealth(), 1000);
  EXPECT_TRUE(brute.Fainted());
  EXPECT_EQ(random.floatDraws, 6);
}

// Rogue (front) poisons, Cleric (bot front) buffs both with Power +50 for 3 turns, then heals; a
// practice fight stopped after 3 rounds.
//   Round 1: Poison of 100 becomes a lasting effect ticking round(0.5 x 100) = 50; Blessing lands on
//   both; Golem hits Rogue for 50 (Rogue 950).
//   Round 2: Rogue at Power 150 poisons again: ratio 0.5 + 0.611 x 50/250 = 0.6222, round(93.33) = 93
//   per tick; the first poison ticks 50 at the end of Rogue's turn (Golem 4950). Cleric's Mend (Power
//   150) heals the most damaged, Rogue, for 50 with 100 overheal. Golem glances: 25 (Rogue 975).
//   Round 3: a third poison; the first ticks its last 50 and the second 93: one line of 143 from 2
//   effects (Golem 4807). Cleric's slot 3 is empty: no line, no countdown. Golem hits: Rogue 925.
TEST_F(FightTest, BuffDamageOverTimeAndHealToTheRoundLimit) {
  ScopedSettings limit(PracticeLimit(3));
  TestHero& rogue = roster.Hero("Rogue", CombatPosition::TopFront);
  TestHero& cleric = roster.Hero("Cleric", CombatPosition::BotFront);
  TestEnemy& golem = roster.Enemy("Golem", CombatPosition::TopFront, Stats().Health(5000));
  Roster::EquipAll(rogue, roster.NewAbility("Poison", &rogue, {Attack(Targeting::Melee, 1.0f, 3)}));
  cleric.SetAbility(0, &roster.NewAbility("Blessing", &cleric, {Buff(Targeting::Area, AttributeType::Power, 50, 3)}));
  cleric.SetAbility(1, &roster.NewAbility("Mend", &cleric, {Heal(Targeting::Damaged)}));
  Roster::EquipAll(golem, roster.NewAbility("Pound", &golem, {Attack(Targeting::Melee)}));
  random.floats = {HitRoll(50), HitRoll(50), HitRoll(50), HitRoll(10), HitRoll(50), HitRoll(50)};

  FightResults results = Run(/*practice=*/true);

  EXPECT_EQ(results.winningSide, LeftRight::Right);
  EXPECT_EQ(results.totalRounds, 2);
  ASSERT_EQ(results.replayDataEntries.size(), 3u);
  const float rogueByRound[] = {1.0f, 0.95f, 0.975f};
  const float golemByRound[] = {1.0f, 1.0f, 0.99f};
  for (int round = 0; round < 3; ++round) {
    EXPECT_FLOAT_EQ(results.replayDataEntries[round].leftTopFrontLifeRatio, rogueByRound[round]) << round;
    EXPECT_FLOAT_EQ(results.replayDataEntries[round].leftBotFrontLifeRatio, 1.0f) << round;
    EXPECT_FLOAT_EQ(results.replayDataEntries[round].rightTopFrontLifeRatio, golemByRound[round]) << round;
  }
  const Lines expected = {
      "NewTurn 1",
      "HeroTurn 1000 1000 Rogue",
      "Rogue>Golem Poison Hit 50",
      "EmptyLine",
      "EmptyLine",
      "HeroTurn 1000 1000 Cleric",
      "Cleric>Rogue Blessing Hit 0",
      "Cleric>Cleric Blessing Hit 0",
      "EmptyLine",
      "EmptyLine",
      "HeroTurn 5000 5000 Golem",
      "Golem>Rogue Pound Hit 50",
      "EmptyLine",
      "DamageDealt 50 Golem",
      "EmptyLine",
      "NewTurn 2",
      "HeroTurn 950 1000 Rogue",
      "Rogue>Golem Poison Hit 93",
      "LastingDamage 50 <color=#FFC137>Golem</color> an effect Poison",
      "EmptyLine",
      "DamageDealt 50 Rogue",
      "EmptyLine",
      "HeroTurn 1000 1000 Cleric",
      "Cleric>Rogue Mend Hit 50",
      "EmptyLine",
      "Healed 50 Cleric",
      "EmptyLine",
      "HeroTurn 4950 5000 Golem",
      "Golem>Rogue Pound Partial 25",
      "EmptyLine",
      "DamageDealt 25 Golem",
      "EmptyLine",
      "NewTurn 3",
      "HeroTurn 975 1000 Rogue",
      "Rogue>Golem Poison Hit 93",
      "LastingDamage 143 <color=#FFC137>Golem</color> 2 effects Poison",
      "EmptyLine",
      "DamageDealt 143 Rogue",
      "EmptyLine",
      "EmptyLine",
      "EmptyLine",
      "HeroTurn 4807 5000 Golem",
      "Golem>Rogue Pound Hit 50",
      "EmptyLine",
      "DamageDealt 50 Golem",
      "EmptyLine",
      "HeroesFled 3",
  };
  ASSERT_TRUE(results.newCombatLog);
  EXPECT_EQ(Describe(*results.newCombatLog), expected);
  const CombatLog& log = *results.newCombatLog;
  EXPECT_EQ(
      log.LineAt(6).GetStringValue(true),
      "<color=#FFC137>Cleric</color> used <b>Blessing</b> on Rogue and applied a <b><color=#56FF2F>50</color></b> "
      "(now: 150) bonus to Power for 2 turns.\n");
  EXPECT_EQ(log.LineAt(23).GetStringValue(true),
            "<color=#FFC137>Cleric</color> healed <b>Rogue</b> with <b>Mend</b> for <b><color=#56FF2F>50</color></b> "
            "health. (100 overheal)\n");
  EXPECT_EQ(log.FinalTurn(), 3);  // the round limit leaves one empty last page

  // The enemy keeps its health and the effects cast on it are gone with its casters'; the heroes are
  // whole again, unwounded after a practice fight, their own buffs removed.
  EXPECT_EQ(golem.CurrentHealth(), 4807);
  EXPECT_EQ(golem.StackingNegativeEffects, 0);
  EXPECT_EQ(rogue.CurrentHealth(), 1000);
  EXPECT_EQ(rogue.GetAttributeValue(AttributeType::Power, false), 100);
  EXPECT_EQ(cleric.GetAttributeValue(AttributeType::Power, false), 100);
  EXPECT_TRUE(rogue.OwnedEffects().empty());
  EXPECT_TRUE(cleric.OwnedEffects().empty());
  EXPECT_EQ(rogue.CurrentWounds(), 0.0f);
  EXPECT_EQ(rogue.DamageDealt(), 193);
  EXPECT_EQ(cleric.HealingDone(), 50);
}

// Ward (no skills, Inspire 100) and Weaver (Spellweave 500, a fifth skill) against a dummy.
//   Round 1: Weaver hits for 50, then weaves Echo at half strength: 50 before armour, 25 through. The
//   dummy hits Ward: 50 through and 50 stopped, so Ward gathers 100% of 50 = 50 inspiration.
//   Round 2: at the end of Ward's (empty) turn the 50 go to every hero's inspire pool. Weaver's Slash
//   spends it: 100 + 50 = 150, 75 through, the pool keeps 45; Echo gets 45: (100 + 45) x 0.5 = 72,
//   36 through, the pool keeps 40.
TEST_F(FightTest, InspirationReachesTheAlliesAndSpellweaveCastsTheFifthSkill) {
  ScopedSettings limit(PracticeLimit(2));
  TestHero& ward = roster.Hero("Ward", CombatPosition::TopFront, Stats().With(AttributeType::Inspire, 100));
  TestHero& weaver = roster.Hero("Weaver", CombatPosition::BotFront, Stats().With(AttributeType::Spellweave, 500));
  TestEnemy& dummy = roster.Enemy("Dummy", CombatPosition::TopFront, Stats().Health(100000));
  Roster::EquipAll(weaver, roster.NewAbility("Slash", &weaver, {Attack(Targeting::Melee)}));
  weaver.SetAbility(4, &roster.NewAbility("Echo", &weaver, {Attack(Targeting::Melee)}));
  Roster::EquipAll(dummy, roster.NewAbility("Pound", &dummy, {Attack(Targeting::Melee)}));
  random.floats.assign(6, HitRoll(50));

  FightResults results = Run(/*practice=*/true);

  const Lines expected = {
      "NewTurn 1",
      "EmptyLine",
      "EmptyLine",
      "HeroTurn 1000 1000 Weaver",
      "Weaver>Dummy Slash Hit 50",
      "CombatBonuses 1 0 0 0 0 0 0 0 0 0 0 0 50",
      "Weaver>Dummy Echo Hit 25",
      "EmptyLine",
      "DamageDealt 75 Weaver",
      "EmptyLine",
      "HeroTurn 99925 100000 Dummy",
      "Dummy>Ward Pound Hit 50",
      "EmptyLine",
      "DamageDealt 50 Dummy",
      "EmptyLine",
      "NewTurn 2",
      "EmptyLine",
      "Inspire 50 Ward",
      "EmptyLine",
      "HeroTurn 1000 1000 Weaver",
      "CombatBonuses 1 0 0 0 0 0 0 50 0 0 0 0 100",
      "Weaver>Dummy Slash Hit 75",
      "CombatBonuses 1 0 0 0 0 0 0 45 0 0 0 0 50",
      "Weaver>Dummy Echo Hit 36",
      "EmptyLine",
      "DamageDealt 111 Weaver",
      "EmptyLine",
      "HeroTurn 99814 100000 Dummy",
      "Dummy>Ward Pound Hit 50",
      "EmptyLine",
      "DamageDealt 50 Dummy",
      "EmptyLine",
      "HeroesFled 2",
  };
  EXPECT_EQ(Describe(*results.newCombatLog), expected);
  EXPECT_EQ(ward.InspireDamage(), 50);
  EXPECT_EQ(weaver.InspireDamage(), 40);
  EXPECT_EQ(dummy.CurrentHealth(), 100000 - 75 - 111);
}

}  // namespace
}  // namespace zv::test::fights
