/*
 * Checks the effects that reach beyond the combatant being hit: Whiteflame burning the other side,
 * Void Link passing damage and healing to allies, and deaths recorded with the fight's round.
 * Sides builds two teams of 1000 health each, gives them one log and ties them to one Fight, whose
 * turns are never played. The tests call ModifyHealth directly and then read the health of the
 * others, the counters and the shared log. The last test plays seeded random exchanges and checks
 * after each step that health, fallen state and death records still agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "Combatants.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/Fight.h"

namespace zv {
namespace {

using test::MakeCombatant;
using test::SetStat;
using test::TestEnemy;
using T = AttributeType;

// Two sides of up to four combatants standing in one fight, without playing it.
struct Sides {
  // The order matters. The combatants are built and placed first, the Fight then takes plain
  // pointers to them, and each combatant is told about the fight last, once it exists. Without
  // that link an entity could not find its allies and foes.
  Sides(int heroes, int enemies) : log(std::make_shared<CombatLog>()) {
    for (int i = 0; i < heroes; ++i) left.push_back(MakeCombatant({.health = 1000}));
    for (int i = 0; i < enemies; ++i) right.push_back(MakeCombatant<TestEnemy>({.health = 1000}));
    std::vector<Entity*> l;
    std::vector<Entity*> r;
    for (std::size_t i = 0; i < left.size(); ++i) l.push_back(Place(*left[i], i));
    for (std::size_t i = 0; i < right.size(); ++i) r.push_back(Place(*right[i], i));
    fight = std::make_unique<Fight>(l, r, nullptr, 0, false);
    for (Entity* e : l) e->SetCurrentFight(fight.get());
    for (Entity* e : r) e->SetCurrentFight(fight.get());
  }
  Entity* Place(Entity& e, std::size_t place) {
    // Positions count from 1, so index 0 stands at position 1 and index 3 at position 4.
    e.CurrentCombatPosition = static_cast<CombatPosition>(place + 1);
    e.SetLoneWolf(false);
    e.SetCombatLog(log);
    return &e;
  }
  int Count(AddedLineType kind) {
    // Queued side lines are not in the log yet, so they are moved in before counting.
    log->AddNextLines();
    int n = 0;
    for (std::size_t i = 0; i < log->LineCount(); ++i) {
      const AddedLine* line = log->SideLineAt(i);
      n += (line && line->LineType() == kind) ? 1 : 0;
    }
    return n;
  }

  std::vector<std::unique_ptr<Entity>> left;
  std::vector<std::unique_ptr<Entity>> right;
  std::shared_ptr<CombatLog> log;
  // Declared last so that it is destroyed first, before the combatants it was given plain pointers
  // to.
  std::unique_ptr<Fight> fight;
};

TEST(DamageInFight, WhiteflameBurnsEveryLivingFoeWhenHit) {
  Sides sides(1, 3);
  Entity& hero = *sides.left[0];
  SetStat(hero, T::Whiteflame, 30);
  sides.right[2]->ModifyHealth(1000, HealthInteraction::PureDamage, nullptr, nullptr, true);  // fallen: spared

  hero.ModifyHealth(100, HealthInteraction::Damage, nullptr, nullptr, true);  // a tick carries no attacker
  EXPECT_EQ(sides.right[0]->CurrentHealth(), 970);
  EXPECT_EQ(sides.right[1]->CurrentHealth(), 970);
  EXPECT_EQ(sides.right[2]->DamageTaken(), 1000);
  // Two living foes lose 30 each, which makes 60. The fallen third adds nothing, and the whole
  // burst counts as one use.
  EXPECT_EQ(hero.DamageDealt(), 60);
  EXPECT_EQ(hero.WhiteflameThisTurn(), 60);
  EXPECT_EQ(hero.WhiteflameCount, 1);
  EXPECT_EQ(hero.CurrentHealth(), 900);

  hero.ModifyHealth(100, HealthInteraction::Damage, nullptr, nullptr, false);  // decayed, and not shown
  // One earlier use costs a twentieth: 30 x 0.95 = 28.5, cut to 28.
  EXPECT_EQ(sides.right[0]->CurrentHealth(), 970 - 28);
  EXPECT_EQ(hero.WhiteflameCount, 2);
  // Two bursts have hit two foes each, yet there is one line: a burst writes a single line, and
  // the second was told not to show.
  EXPECT_EQ(sides.Count(AddedLineType::Whiteflame), 1);

  // Pure damage goes around armour and around the burst.
  hero.ModifyHealth(100, HealthInteraction::PureDamage, nullptr, nullptr, true);
  EXPECT_EQ(sides.right[0]->CurrentHealth(), 970 - 28);
  EXPECT_EQ(hero.WhiteflameCount, 2);

  // An enemy's whiteflame burns the heroes.
  SetStat(*sides.right[0], T::Whiteflame, 10);
  sides.right[0]->ModifyHealth(5, HealthInteraction::Damage, nullptr, nullptr, true);
  // Three hits of 100 have left the hero with 700 before this burn. The enemy has not burnt
  // before, so its 10 is not decayed.
  EXPECT_EQ(hero.CurrentHealth(), 700 - 10);
}

TEST(DamageInFight, VoidLinkSharesDamageAndHealingOnce) {
  Sides sides(3, 1);
  Entity& linked = *sides.left[0];
  Entity& other = *sides.left[1];
  Entity& fallen = *sides.left[2];
  SetStat(linked, T::VoidLink, 1);
  // Both carry the link on purpose. If a shared hit could spread again, it would bounce back and
  // push the first one below 900.
  SetStat(other, T::VoidLink, 1);
  fallen.ModifyHealth(1000, HealthInteraction::PureDamage, nullptr, nullptr, true);

  EXPECT_EQ(linked.ModifyHealth(100, HealthInteraction::PureDamage, nullptr, nullptr, true), 100);
  EXPECT_EQ(linked.CurrentHealth(), 900);
  EXPECT_EQ(other.CurrentHealth(), 900);  // once: shared damage does not spread again
  // The ally that had already fallen takes no share, so its counter stays at the 1000 that felled
  // it.
  EXPECT_EQ(fallen.DamageTaken(), 1000);
  EXPECT_EQ(sides.right[0]->CurrentHealth(), 1000);

  EXPECT_EQ(linked.ModifyHealth(60, HealthInteraction::Heal, nullptr, nullptr, true), 60);
  EXPECT_EQ(other.CurrentHealth(), 960);
  EXPECT_EQ(fallen.CurrentHealth(), 0);
  // The ally shares the gain, not the heal.
  linked.ModifyHealth(100, HealthInteraction::Heal, nullptr, nullptr, true);
  EXPECT_EQ(linked.CurrentHealth(), 1000);
  EXPECT_EQ(other.CurrentHealth(), 1000);
}

TEST(DamageInFight, ADeathIsRecordedWithTheFightsRound) {
  Sides sides(1, 1);
  sides.right[0]->ModifyHealth(2000, HealthInteraction::PureDamage, nullptr, nullptr, true);
  ASSERT_EQ(sides.log->DeathEvents().size(), 1u);
  // The round comes from the fight the entity was given, so the record and the fight must show the
  // same number.
  EXPECT_EQ(sides.log->DeathEvents()[0].turn, sides.fight->CurrentTurn());
  EXPECT_TRUE(sides.log->DeathEvents()[0].isEnemy);
  EXPECT_EQ(sides.Count(AddedLineType::HasDied), 1);
}

TEST(DamageInFight, AFallThroughAVoidLinkedTaunterIsStillOneDeath) {
  Sides sides(2, 1);
  Entity& target = *sides.left[0];
  Entity& taunter = *sides.left[1];
  SetStat(taunter, T::Taunt, 40);
  // The target has no link itself. The taunter's link is enough to pass damage on to its allies,
  // and the target is one of them.
  SetStat(taunter, T::VoidLink, 1);
  target.ForceSetCurrentHealthRatio(0.03f);  // 30 health
  // The taunter takes 40 and its link passes the 40 on to the target, which falls before its own 60.
  EXPECT_EQ(target.ModifyHealth(100, HealthInteraction::PureDamage, nullptr, &taunter, true), 0);
  EXPECT_EQ(target.CurrentHealth(), 0);
  EXPECT_EQ(taunter.CurrentHealth(), 960);
  EXPECT_EQ(sides.log->DeathEvents().size(), 1u);
  EXPECT_EQ(sides.Count(AddedLineType::HasFainted), 1);
  // Negative damage never raises the fallen.
  EXPECT_EQ(target.ApplyPureDamage(-500, nullptr, false), 0);
  EXPECT_EQ(target.CurrentHealth(), 0);
}

TEST(DamageInFight, RandomExchangesKeepHealthInRangeAndDieOncePerFall) {
  // The fixed seed makes a failing run repeatable. Below, pick(n) gives a number from 0 to n - 1.
  std::mt19937 rng(7);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int fight = 0; fight < 40; ++fight) {
    Sides sides(4, 4);
    std::vector<Entity*> all;
    for (auto& e : sides.left) all.push_back(e.get());
    for (auto& e : sides.right) all.push_back(e.get());
    for (Entity* e : all) {
      for (T stat : {T::Reflect, T::Taunt, T::Inspire, T::Berserk, T::MindOverBody, T::Whiteflame, T::Lifesteal,
                     T::Augment, T::HealingReceived, T::Defense, T::Power, T::Penetration}) {
        // About one stat in three is set, to a raw value from -50 to 349, so negative stats are
        // covered as well.
        if (pick(3) == 0) SetStat(*e, stat, pick(400) - 50);
      }
      if (pick(4) == 0) SetStat(*e, T::VoidLink, 1);
      if (pick(4) == 0) SetStat(*e, T::Recovery, pick(200) - 120);
    }
    for (int step = 0; step < 300; ++step) {
      Entity& target = *all[static_cast<std::size_t>(pick(8))];
      // This may be the target itself, so hits, heals and taunts by oneself are part of the mix.
      Entity* other = all[static_cast<std::size_t>(pick(8))];
      // About one step in three opens a new line. The others write to an older line, or run with
      // no line at all at the start.
      if (pick(3) == 0) sides.log->StartLine(CombatLogLine{});
      switch (pick(5)) {
        case 0:
          target.ModifyHealth(pick(600), HealthInteraction::Damage, other,
                              pick(2) ? all[static_cast<std::size_t>(pick(8))] : nullptr, pick(2));
          break;
        case 1:
          target.ModifyHealth(pick(600), HealthInteraction::PureDamage, nullptr, pick(2) ? other : nullptr, true);
          break;
        case 2:
          target.ModifyHealth(pick(400), HealthInteraction::Heal, other, nullptr, true);
          break;
        case 3:
          target.Lifesteal(pick(2000));
          break;
        default:
          target.Recover();
          break;
      }
      int fallen = 0;
      for (const Entity* e : all) {
        ASSERT_GE(e->CurrentHealth(), 0);
        ASSERT_LE(e->CurrentHealth(), e->MaxHealth());
        ASSERT_EQ(e->Fainted(), e->IsDead()) << "fight " << fight << " step " << step;
        fallen += e->Fainted() ? 1 : 0;
      }
      // Nothing in the loop raises the fallen, since healing leaves them down. The number of
      // recorded deaths must therefore equal the number now lying down, and a second record for
      // one fall would break this at once.
      ASSERT_EQ(static_cast<int>(sides.log->DeathEvents().size()), fallen) << "fight " << fight << " step " << step;
    }
  }
}

}  // namespace
}  // namespace zv
