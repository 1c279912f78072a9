// Target selection, and how one use of an ability turns into rolls, ripostes, repeats and strikes.
#include <gtest/gtest.h>

#include "FightTestSupport.h"
#include "core/Log.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/PlayerProgress.h"

namespace zv::test::fights {
namespace {

using Lines = std::vector<std::string>;

// Deals one point more than the health left, for example 1,001 to a combatant at 1,000.
void Fell(Entity& entity) {
  entity.ModifyHealth(entity.CurrentHealth() + 1, HealthInteraction::PureDamage, nullptr, nullptr, false);
}

// Calls the target selection directly instead of running a fight. The caster's side is Left, so
// its enemies are on the right. Melee and Front work from targets that RefreshCurrentTargets has
// stored, so the tests refresh before the first selection and again after a fall they want those
// targets to reflect.
class TargetsTest : public FightTest {
 protected:
  // Every call wraps the record in a new ability of the caster, kept by the roster. The places
  // start out null, so the ones the selection leaves alone compare equal to nullptr in the
  // expected arrays. The caller reads the taunting candidate from the last parameter.
  FightPlaces Select(Fight& fight, const AbilityEffectRecord& record, Entity*& taunting) {
    Ability& ability = roster.NewAbility("Probe", caster, {record});
    FightPlaces targets{};
    fight.SelectTargets(LeftRight::Left, LeftRight::Right, *ability.Effects().front(), targets, taunting);
    return targets;
  }
  FightPlaces Select(Fight& fight, const AbilityEffectRecord& record) {
    Entity* taunting = nullptr;
    return Select(fight, record, taunting);
  }

  // Created anew for each test, before the test body adds anyone, so the caster is the first hero
  // in the roster. It takes the bottom front place, which the tests must leave free.
  TestHero* caster = &roster.Hero("Caster", CombatPosition::BotFront);
};

// Back stands there from the start but is selected only once Front has fallen and the targets have
// been refreshed.
TEST_F(TargetsTest, MeleeTargetMovesOnOnlyWhenItFalls) {
  TestEnemy& front = roster.Enemy("Front", CombatPosition::TopFront);
  TestEnemy& back = roster.Enemy("Back", CombatPosition::TopBack);
  Fight fight(roster.Heroes(), roster.Enemies(), nullptr, 0, false);
  fight.RefreshCurrentTargets(LeftRight::Right);
  EXPECT_EQ(Select(fight, Attack(Targeting::Melee))[0], &front);
  Fell(front);
  fight.RefreshCurrentTargets(LeftRight::Right);
  EXPECT_EQ(Select(fight, Attack(Targeting::Melee))[0], &back);
}

TEST_F(TargetsTest, FrontPairKeepsAFallenMemberUntilBothAreGone) {
  TestEnemy& topFront = roster.Enemy("TF", CombatPosition::TopFront);
  TestEnemy& botFront = roster.Enemy("BF", CombatPosition::BotFront);
  TestEnemy& topBack = roster.Enemy("TB", CombatPosition::TopBack);
  Fight fight(roster.Heroes(), roster.Enemies(), nullptr, 0, false);
  fight.RefreshCurrentTargets(LeftRight::Right);
  EXPECT_EQ(Select(fight, Attack(Targeting::Front)), (FightPlaces{&topFront, &botFront, nullptr, nullptr}));
  // The selected enemies are packed from index 0 and not stored by place: the only one in the back
  // row comes first.
  EXPECT_EQ(Select(fight, Attack(Targeting::Back)), (FightPlaces{&topBack, nullptr, nullptr, nullptr}));
  Fell(topFront);
  fight.RefreshCurrentTargets(LeftRight::Right);
  // The fallen TF is still in the result, so code that uses a selection has to expect fallen
  // combatants in it. Only when BF is down as well does the pair move on to the back row.
  EXPECT_EQ(Select(fight, Attack(Targeting::Front)), (FightPlaces{&topFront, &botFront, nullptr, nullptr}));
  Fell(botFront);
  fight.RefreshCurrentTargets(LeftRight::Right);
  EXPECT_EQ(Select(fight, Attack(Targeting::Front)), (FightPlaces{&topBack, nullptr, nullptr, nullptr}));
}

TEST_F(TargetsTest, ABackRowAloneIsAlsoTheFrontPair) {
  TestEnemy& topBack = roster.Enemy("TB", CombatPosition::TopBack);
  TestEnemy& botBack = roster.Enemy("BB", CombatPosition::BotBack);
  Fight fight(roster.Heroes(), roster.Enemies(), nullptr, 0, false);
  fight.RefreshCurrentTargets(LeftRight::Right);
  EXPECT_EQ(Select(fight, Attack(Targeting::Front)), (FightPlaces{&topBack, &botBack, nullptr, nullptr}));
}

// A and B tie on Taunt and C and D on health, so the first answers show how ties are broken; later
// damage then breaks the ties one by one. The steps build on each other, and their order matters.
TEST_F(TargetsTest, TauntHealthAndSideChoices) {
  TestEnemy& a = roster.Enemy("A", CombatPosition::TopFront, Stats().With(AttributeType::Taunt, 30));
  TestEnemy& b = roster.Enemy("B", CombatPosition::BotFront, Stats().With(AttributeType::Taunt, 30));
  TestEnemy& c = roster.Enemy("C", CombatPosition::TopBack, Stats().Health(500));
  TestEnemy& d = roster.Enemy("D", CombatPosition::BotBack, Stats().Health(500));
  TestHero& ally = roster.Hero("Ally", CombatPosition::TopFront);
  Fight fight(roster.Heroes(), roster.Enemies(), nullptr, 0, false);
  fight.RefreshCurrentTargets(LeftRight::Right);

  Entity* taunting = nullptr;
  EXPECT_EQ(Select(fight, Attack(Targeting::Area), taunting), (FightPlaces{&a, &b, &c, &d}));
  EXPECT_EQ(taunting, &a);  // equal Taunt: the earlier place
  // Health counts in points, not as a share of the maximum: all four are whole, yet C with 500
  // comes before A. C and D tie, and the earlier place wins.
  EXPECT_EQ(Select(fight, Attack(Targeting::Weakest))[0], &c);
  // D drops to 400, below C's 500.
  d.ModifyHealth(100, HealthInteraction::PureDamage, nullptr, nullptr, false);
  EXPECT_EQ(Select(fight, Attack(Targeting::Weakest))[0], &d);
  // Strongest has no rule: nobody is selected, though the taunting candidate is still named.
  taunting = nullptr;
  EXPECT_EQ(Select(fight, Attack(Targeting::Strongest), taunting), FightPlaces{});
  EXPECT_EQ(taunting, &a);
  // C is now at 200 of 500, but it stands on the other side and does not attract the heal that
  // follows.
  c.ModifyHealth(300, HealthInteraction::PureDamage, nullptr, nullptr, false);
  EXPECT_EQ(Select(fight, Heal(Targeting::Damaged))[0], &ally);  // all whole: the first place
  Fell(a);
  Select(fight, Attack(Targeting::Melee), taunting);
  // No refresh is needed here: the taunting candidate is looked up at each selection, and the
  // fallen A no longer qualifies.
  EXPECT_EQ(taunting, &b);

  caster->ModifyHealth(1, HealthInteraction::PureDamage, nullptr, nullptr, false);
  // A single lost point, 999 of 1,000, is enough to put the caster before the whole ally.
  EXPECT_EQ(Select(fight, Heal(Targeting::Damaged))[0], caster);
  EXPECT_EQ(Select(fight, Heal(Targeting::Others)), (FightPlaces{&ally, nullptr, nullptr, nullptr}));
  AbilityEffectRecord self = Heal(Targeting::Self);
  self.faction = Faction::Enemies;
  // Self overrides the faction, so the caster is selected even though the record says Enemies. The
  // selection also clears the candidate, which still pointed to B from the step before.
  EXPECT_EQ(Select(fight, self, taunting), (FightPlaces{caster, nullptr, nullptr, nullptr}));
  EXPECT_EQ(taunting, nullptr);
}

// The first effect of Sweep rolls once per enemy, and the second takes over both results: a miss
// for Parry and a hit for Other. Each result is counted twice, but there are only two rolls and
// one riposte.
TEST_F(FightTest, AreaMissIsRepeatedForTheUseWithoutANewRollOrASecondRiposte) {
  ScopedSettings limit(PracticeLimit(1));
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront, Stats().Accuracy(50));
  TestEnemy& parry = roster.Enemy("Parry", CombatPosition::TopFront, Stats().With(AttributeType::Riposte, 50));
  TestEnemy& other = roster.Enemy("Other", CombatPosition::BotFront);
  // The riposte uses this ability. It only buffs its own caster, so it adds no hit roll to the two
  // that are counted.
  parry.defaultAbility = &roster.NewAbility("Guard", &parry, {Buff(Targeting::Self, AttributeType::Defense, 10, 2)});
  aria.SetAbility(0, &roster.NewAbility("Sweep", &aria, {Attack(Targeting::Area), Attack(Targeting::Area)}));
  // Accuracy 50 against evasion 100 takes 50 off each roll: 1 becomes -49, a miss on Parry, and 90
  // becomes 40, a hit on Other.
  random.floats = {HitRoll(1), HitRoll(90)};
  FightResults results = Run(/*practice=*/true);

  EXPECT_EQ(random.floatDraws, 2);
  EXPECT_EQ(parry.MissesTaken(), 2);
  EXPECT_EQ(other.HitsTaken(), 2);
  EXPECT_EQ(aria.MissesGiven(), 2);
  const Lines lines = Describe(*results.newCombatLog);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Riposte"), 1);
  // The repeated miss is a line without text.
  std::size_t repeated = 0;
  for (std::size_t i = 0; i < results.newCombatLog->LineCount(); ++i) {
    const CombatLogLine* line = results.newCombatLog->AbilityLineAt(i);
    // AbilityLineAt gives null for lines that are not about an ability, so the pointer is tested
    // first. A repeated result is recognised by initialAttack being false.
    if (line && line->targetName == "Parry" && line->abilityName == "Sweep" && !line->initialAttack) {
      ++repeated;
      EXPECT_EQ(line->GetStringValue(true), "");
    }
  }
  EXPECT_EQ(repeated, 1u);
}

TEST_F(FightTest, BloodrageRepeatsAFreeAbilityAtFallingStrength) {
  // The scripted integer draws, the Bloodrage lines they must lead to, and the rune cost of the
  // ability.
  struct Case {
    std::vector<int> draws;
    Lines lines;
    int cost;
  };
  // With Bloodrage 2,500 the first two draws of 0 each give a repeat, and the third draw decides
  // on another: 600 fails and 499 passes. Each repeat has three quarters of the strength before
  // it: 100, 75, then 56.25, shown as 56. With a cost of 1 nothing repeats, so no draws are
  // scripted. The hit rolls come to 5, 7 and 1 for the three cases.
  const Case cases[] = {
      {{0, 0, 600}, {"Bloodrage 100 Aria Slash", "Bloodrage 75 Aria Slash"}, 0},
      {{0, 0, 499}, {"Bloodrage 100 Aria Slash", "Bloodrage 75 Aria Slash", "Bloodrage 56 Aria Slash"}, 0},
      {{}, {}, 1},
  };
  for (const Case& c : cases) {
    ScopedSettings limit(PracticeLimit(1));
    Roster local;
    TestHero& aria = local.Hero("Aria", CombatPosition::TopFront, Stats().With(AttributeType::Bloodrage, 2500));
    local.Enemy("Foe", CombatPosition::TopFront, Stats().Health(100000));
    Ability& slash = local.NewAbility("Slash", &aria, {Attack(Targeting::Melee)});
    slash.SetRuneCost(c.cost);
    aria.SetAbility(0, &slash);
    // A new source also sets the count of draws back to zero, which the check at the end of each
    // case needs.
    random = ScriptedRandom();
    random.ints = c.draws;
    random.floats.assign(10, HitRoll(50));
    Fight fight(local.Heroes(), local.Enemies(), nullptr, 0, true);
    FightResults results = fight.StartFight(0, 0, 0, false);
    Lines bloodrage;
    for (const std::string& line : Describe(*results.newCombatLog)) {
      if (line.rfind("Bloodrage", 0) == 0) bloodrage.push_back(line);
    }
    EXPECT_EQ(bloodrage, c.lines);
    // One roll for the use itself and one for each of the two uses of every repeat.
    EXPECT_EQ(random.floatDraws, 1 + 2 * static_cast<int>(c.lines.size()));
  }
}

// A player whose only upgrade is the strike count of the weapon, at level 30; every other upgrade
// is at level 0.
class StrikeUpgrades final : public PlayerProgress {
 public:
  int WorkshopUpgradeLevel(WorkshopUpgrade node) const override {
    return node == WorkshopUpgrade::Weapon_StrikeCount ? 30 : 0;
  }
  bool SimpleAbilities() const override { return false; }
  int PaidAreas() const override { return 0; }
};

TEST_F(FightTest, StrikeUsesTheWeaponSkillWithItsTargetingAndSometimesOnceMore) {
  StrikeUpgrades upgrades;
  ScopedPlayerProgress progress(upgrades);
  // The two sides of the limit at level 30: a draw of 29 gives the bonus strike, 30 does not.
  for (int draw : {29, 30}) {
    ScopedSettings limit(PracticeLimit(1));
    Roster local;
    TestHero& aria = local.Hero("Aria", CombatPosition::TopFront);
    TestEnemy& front = local.Enemy("Front", CombatPosition::TopFront, Stats().Health(100000));
    TestEnemy& back = local.Enemy("Back", CombatPosition::TopBack, Stats().Health(100000));
    // The weapon has one free effect and one locked effect, both Melee. The strike brings its own
    // targeting, Back, which replaces Melee for the free effect only. Every strike thus hits Back
    // once and Front once.
    AbilityEffectRecord locked = Attack(Targeting::Melee);
    locked.targetLocked = true;
    Ability& weapon = local.NewAbility("Weapon", &aria, {Attack(Targeting::Melee), locked});
    aria.rune = &weapon;
    AbilityEffectRecord strike = Attack(Targeting::Back, 0, 0, EffectMode::Strike);
    aria.SetAbility(0, &local.NewAbility("Flurry", &aria, {strike}));
    random = ScriptedRandom();
    random.ints = {draw};
    random.floats.assign(10, HitRoll(50));
    Fight fight(local.Heroes(), local.Enemies(), nullptr, 0, true);
    FightResults results = fight.StartFight(0, 0, 0, false);

    const int strikes = draw < 30 ? 2 : 1;
    const Lines lines = Describe(*results.newCombatLog);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "BonusStrike"), strikes - 1) << draw;
    EXPECT_EQ(back.HitsTaken(), strikes) << draw;
    EXPECT_EQ(front.HitsTaken(), strikes) << draw;
    // The targeting of the strike may hold only while it is carried out: the weapon's own effects
    // must still say Melee afterwards.
    EXPECT_EQ(weapon.Effects()[0]->TargetingMode(), Targeting::Melee);
    EXPECT_EQ(weapon.Effects()[1]->TargetingMode(), Targeting::Melee);
  }
}

// A weapon skill that strikes with itself (twice per use), and a special attack that fires itself again:
// content the loader refuses. The fight still ends, and says what it dropped.
TEST_F(FightTest, SelfStrikingContentIsStoppedAndLogged) {
  ScopedSettings limit(PracticeLimit(2));
  int errors = 0;
  // Counts log entries of level Error only. The counter is captured by reference and is declared
  // first, so it outlives the listener.
  ScopedLogListener listener([&](const LogEntry& entry) { errors += entry.level == LogLevel::Error ? 1 : 0; });
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront);
  roster.Enemy("Foe", CombatPosition::TopFront, Stats().Health(1000000));
  AbilityEffectRecord strike = Attack(Targeting::NONE, 0, 0, EffectMode::Strike);
  // Each use of the weapon asks for two more, so without a stop the uses would double at each
  // level of nesting.
  strike.strikeCount = 2;
  Ability& weapon = roster.NewAbility("Echo", &aria, {Attack(Targeting::Melee), strike});
  aria.rune = &weapon;
  Roster::EquipAll(aria, weapon);
  // Far more rolls than a stopped fight needs, so that running out of scripted rolls is not what
  // ends it; the last check wants fewer than 100.
  random.floats.assign(100000, HitRoll(50));
  FightResults results = Run(/*practice=*/true);
  EXPECT_EQ(results.totalRounds, 1);
  EXPECT_EQ(errors, 2);  // once per turn
  EXPECT_LT(random.floatDraws, 100);
}

// A Berserk effect fills the caster's own pool with 1,000; the two strikes of the attack that follows
// get 1,000 and 900 as bonus and leave 810.
TEST_F(FightTest, OffensiveStrikesSpendTheDamagePools) {
  ScopedSettings limit(PracticeLimit(1));
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront);
  roster.Enemy("Foe", CombatPosition::TopFront, Stats().Health(100000));
  AbilityEffectRecord rage =
      Buff(Targeting::Self, AttributeType::NONE, 1000, 0, Faction::Allies, EffectMode::BerserkDamage);
  AbilityEffectRecord twice = Attack(Targeting::Melee);
  twice.strikeCount = 2;
  // The effects run in this order, so the pool is full before the attack starts.
  aria.SetAbility(0, &roster.NewAbility("Fury", &aria, {rage, twice}));
  random.floats = {HitRoll(50)};
  FightResults results = Run(/*practice=*/true);

  // Each strike uses the whole pool as its bonus and leaves nine tenths of it: 1,000, then 900,
  // then 810. With power equal to defense half the sum gets through: (100 + 1,000) / 2 = 550 and
  // (100 + 900) / 2 = 500, together 1,050.
  EXPECT_EQ(aria.BerserkDamage(), 810);
  EXPECT_EQ(random.floatDraws, 1);  // the second strike repeats the first one's roll
  const Lines lines = Describe(*results.newCombatLog);
  const Lines expected = {"NewTurn 1",
                          "HeroTurn 1000 1000 Aria",
                          "Aria>Aria Fury Hit 0",
                          "CombatBonuses 1 0 0 0 0 0 1000 0 0 0 0 0 100",
                          "Aria>Foe Fury Hit 550",
                          "Aria>Foe Fury Hit 500",
                          "EmptyLine",
                          "DamageDealt 1050 Aria",
                          "BerserkStacked 1000 Aria",
                          "EmptyLine"};
  // Only the first ten lines are compared; the end of the log is left open.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 10), expected);
  // Indices 4 and 5 are the two strikes on Foe in the list above.
  EXPECT_EQ(results.newCombatLog->AbilityLineAt(4)->effectBonus, 1000);
  EXPECT_EQ(results.newCombatLog->AbilityLineAt(5)->effectBonus, 900);
}

// Supplies the special attack and its proxy, which Fight holds in static state, and removes both
// after each test.
class CyberTest : public FightTest {
 protected:
  CyberTest() {
    auto* special = new Ability();
    special->SetAbilityName("Cyber Attack");
    // The scaling of 0 is a placeholder: the fight sets it from the Cybermancy and the best stat
    // of the combatant that fires.
    special->AddEffect(Attack(Targeting::Melee, 0));
    Fight::SetCybermancy(std::unique_ptr<Ability>(special));
    auto proxy = std::make_unique<CyberEntity>();
    proxy->Init();
    Fight::SetCyberEntity(std::move(proxy));
  }
  ~CyberTest() override {
    Fight::SetCybermancy(nullptr);
    Fight::SetCyberEntity(nullptr);
  }
};

TEST_F(CyberTest, SpecialAttackFiresForTheCombatantAndCountsForIt) {
  // One value on either side of 200, above which the attacker in the log is called Cyber Swarm
  // instead of Cyber Bot.
  for (int cybermancy : {150, 201}) {
    ScopedSettings limit(PracticeLimit(1));
    Roster local;
    TestHero& aria =
        local.Hero("Aria", CombatPosition::TopFront, Stats().Power(2000).With(AttributeType::Cybermancy, cybermancy));
    TestEnemy& foe = local.Enemy("Foe", CombatPosition::TopFront, Stats().Health(1000000));
    // A skill without effects, so the first ability line in the log is the special attack.
    aria.SetAbility(0, &local.NewAbility("Wait", &aria, {}));
    random = ScriptedRandom();
    random.floats = {HitRoll(1)};
    Fight fight(local.Heroes(), local.Enemies(), nullptr, 0, true);
    FightResults results = fight.StartFight(0, 0, 0, false);

    // Scaling 150^0.912 x 0.005 of the best stat 2,000; accuracy 2,000 against 100 always crits.
    const float exponent = std::min(1.4f, 2000.0f * 0.000006f + 0.9f);
    const float scaling =
        static_cast<float>(std::pow(static_cast<double>(cybermancy), static_cast<double>(exponent))) * 0.005f;
    EXPECT_FLOAT_EQ(Fight::Cybermancy()->Effects().front()->AuthoredScalingValue(), scaling);
    EXPECT_EQ(Fight::GetCyberEntity()->CurrentEntity(), &aria);
    EXPECT_EQ(aria.CriticalHitsGiven(), 1);
    EXPECT_GT(aria.DamageDealt(), 0);
    EXPECT_EQ(aria.DamageDealt(), foe.DamageTaken());
    const CombatLogLine* line = nullptr;
    // Stops at the first line that belongs to an ability.
    for (std::size_t i = 0; i < results.newCombatLog->LineCount() && !line; ++i) {
      line = results.newCombatLog->AbilityLineAt(i);
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ownerName, cybermancy > 200 ? "Cyber Swarm" : "Cyber Bot");
    EXPECT_EQ(line->result, AttackResult::Crit);
  }
}

// The proxy is never an enemy: a special attack fired for a hero that misses an enemy with Riposte is
// struck back at, while one fired for an enemy that misses such a hero is not. The firer's best stat
// 100 against evasion 1,000 misses on a roll of 1.
TEST_F(CyberTest, OnlyAnEnemyStrikesBackAtAMissedSpecialAttack) {
  // The same fight with the roles swapped. When Aria fires, Foe ripostes with Bite and hits her,
  // which takes a second roll. When Foe fires, its miss stays unanswered and one roll is all.
  for (bool heroFires : {true, false}) {
    ScopedSettings limit(PracticeLimit(1));
    Roster local;
    const Stats firer = Stats().With(AttributeType::Cybermancy, 100);
    const Stats parrier = Stats().Evasion(1000).With(AttributeType::Riposte, 50);
    TestHero& aria = local.Hero("Aria", CombatPosition::TopFront, heroFires ? firer : parrier);
    TestEnemy& foe = local.Enemy("Foe", CombatPosition::TopFront, heroFires ? parrier : firer);
    aria.SetAbility(0, &local.NewAbility("Wait", &aria, {}));
    foe.SetAbility(0, &local.NewAbility("Wait", &foe, {}));
    // Both sides have an ability to riposte with, a hero in rune and an enemy in defaultAbility,
    // so a missing riposte cannot be put down to a missing ability.
    aria.rune = &local.NewAbility("Jab", &aria, {Attack(Targeting::Melee)});
    foe.defaultAbility = &local.NewAbility("Bite", &foe, {Attack(Targeting::Melee)});
    random = ScriptedRandom();
    // The roll of 1 becomes 1 + 100 - 1,000 = -899, a clear miss. The 50 is for the riposte and
    // stays unused when the enemy fires.
    random.floats = {HitRoll(1), HitRoll(50)};
    Fight fight(local.Heroes(), local.Enemies(), nullptr, 0, true);
    FightResults results = fight.StartFight(0, 0, 0, false);

    const Lines lines = Describe(*results.newCombatLog);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Riposte"), heroFires ? 1 : 0) << heroFires;
    const Entity& firing = heroFires ? static_cast<Entity&>(aria) : foe;
    EXPECT_EQ(firing.MissesGiven(), 1) << heroFires;
    EXPECT_EQ(aria.HitsTaken(), heroFires ? 1 : 0) << heroFires;
    EXPECT_EQ(random.floatDraws, heroFires ? 2 : 1) << heroFires;
  }
}

}  // namespace
}  // namespace zv::test::fights
