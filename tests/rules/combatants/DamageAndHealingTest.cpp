/*
 * Puts combatants through damage, healing, lifesteal and recovery outside of any fight, and pins
 * the exact whole numbers that come out. A test builds combatants from base stats, sets raw
 * attribute values, often lowers the health ratio, and then calls ModifyHealth, Lifesteal or
 * Recover. The return value of ModifyHealth is the amount that got through, while counters on the
 * entity and lines in its log record the rest. Side lines wait in a queue, so the helpers flush it
 * before they read the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Combatants.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/fight/CombatLog.h"

namespace zv {
namespace {

using test::BaseStats;
using test::MakeCombatant;
using test::SetStat;
using test::TestEnemy;
using T = AttributeType;

// A combatant with a log whose current line is an ability line being written.
struct Logged {
  // A new combatant counts as a lone wolf until told otherwise, so the flag is cleared to keep
  // that bonus out of the numbers. The cast gives both branches of the choice the same pointer
  // type. No line is open yet: CurrentLine() stays null until StartLine is called.
  explicit Logged(const BaseStats& stats = {}, bool enemy = false)
      : entity(enemy ? std::unique_ptr<Entity>(MakeCombatant<TestEnemy>(stats)) : MakeCombatant(stats)),
        log(std::make_shared<CombatLog>()) {
    entity->SetLoneWolf(false);
    entity->SetCombatLog(log);
  }
  void StartLine() { log->StartLine(CombatLogLine{}); }
  // Gives the kinds in log order, once the queued lines have been moved in. SideLineAt returns
  // null for an entry that is not a side line, and those are skipped.
  std::vector<AddedLineType> SideLines() {
    log->AddNextLines();
    std::vector<AddedLineType> kinds;
    for (std::size_t i = 0; i < log->LineCount(); ++i) {
      if (const AddedLine* line = log->SideLineAt(i)) kinds.push_back(line->LineType());
    }
    return kinds;
  }
  // Null means that no such line was written, which the augment test uses to show that a line was
  // held back. The pointer leads into the log, so it must not outlive it.
  const AddedLine* FirstSideLine(AddedLineType kind) {
    log->AddNextLines();
    for (std::size_t i = 0; i < log->LineCount(); ++i) {
      if (const AddedLine* line = log->SideLineAt(i); line && line->LineType() == kind) return line;
    }
    return nullptr;
  }

  std::unique_ptr<Entity> entity;
  std::shared_ptr<CombatLog> log;
};

TEST(Damage, ArmourReflectAndInspire) {
  Logged target({.health = 10000, .defense = 100});
  auto attacker = MakeCombatant({.health = 1000, .power = 300});
  attacker->SetLoneWolf(false);
  SetStat(*target.entity, T::Reflect, 50);
  SetStat(*target.entity, T::Inspire, 50);
  // The hit writes its damage reduction into the current line, so a line has to be open before
  // ModifyHealth runs.
  target.StartLine();

  const int64 taken = target.entity->ModifyHealth(1000, HealthInteraction::Damage, attacker.get(), nullptr, true);
  EXPECT_EQ(taken, 805);  // ratio 0.8055
  EXPECT_EQ(target.entity->CurrentHealth(), 10000 - 805);
  // The armour keeps 1000 - 805 = 195. The same 195 is booked on the target, on the attacker and
  // on the log line.
  EXPECT_EQ(target.entity->DamageTakenAbsorbedByArmor(), 195);
  EXPECT_EQ(attacker->DamageDealtAbsorbedByArmor(), 195);
  EXPECT_EQ(target.log->CurrentLine()->damageReduction, 195);
  EXPECT_EQ(attacker->CurrentHealth(), 1000 - 98);  // 97.5 of the absorbed 195, rounded to even
  // Reflected damage counts as damage dealt by the one who was hit. Inspire takes its own 50
  // percent of the same 195 and rounds it the same way.
  EXPECT_EQ(target.entity->DamageDealt(), 98);
  EXPECT_EQ(target.entity->Inspire(), 98);
  const AddedLine* reflected = target.FirstSideLine(AddedLineType::HasReflected);
  ASSERT_NE(reflected, nullptr);
  EXPECT_EQ(reflected->Value(0), 98);
  EXPECT_EQ(target.entity->DamageTaken(), 805);
  EXPECT_EQ(target.entity->DamageTakenThisTurn, 805);
}

TEST(Damage, PenetrationLowersTheDefenseTheRatioSees) {
  auto target = MakeCombatant({.health = 10000, .defense = 200});
  auto attacker = MakeCombatant({.power = 100});
  attacker->SetLoneWolf(false);
  target->SetLoneWolf(false);
  SetStat(*attacker, T::Penetration, 50);
  // Penetration of 50 halves the defense from 200 to 100. That equals the attacker's power of 100,
  // and at equal values half of the hit gets through.
  EXPECT_EQ(target->ModifyHealth(1000, HealthInteraction::Damage, attacker.get(), nullptr, false), 500);
}

TEST(Damage, InspireOfAnEnemyIsAHundredthAndNothingAnswersTheProxyOrTheFallen) {
  Logged enemy({.health = 10000, .defense = 100}, true);
  auto attacker = MakeCombatant({.power = 100});
  attacker->SetLoneWolf(false);
  SetStat(*enemy.entity, T::Inspire, 50);
  // Half of the absorbed 300 is 150. An enemy keeps a hundredth of that, and 1.5 is cut to 1.
  enemy.entity->ModifyHealth(600, HealthInteraction::Damage, attacker.get(), nullptr, true);  // 300 absorbed
  EXPECT_EQ(enemy.entity->Inspire(), 1);

  Logged target({.health = 10000, .defense = 100});
  SetStat(*target.entity, T::Reflect, 50);
  auto cyberAttacker = MakeCombatant();
  CyberEntity proxy;
  proxy.Init();
  proxy.SetScaledStat(100);
  // The proxy strikes in place of the entity set here. The armour counter follows through to that
  // entity, but the reflect does not: its health stays at 1000 and no side line is written.
  proxy.SetCurrentEntity(cyberAttacker.get());
  target.entity->ModifyHealth(600, HealthInteraction::Damage, &proxy, nullptr, true);
  EXPECT_EQ(cyberAttacker->CurrentHealth(), 1000);
  EXPECT_EQ(cyberAttacker->DamageDealtAbsorbedByArmor(), 300);  // credited to the real attacker
  EXPECT_TRUE(target.SideLines().empty());
}

TEST(Damage, MindOverBodyAndTaunt) {
  struct Case {
    int64 mindOverBody, hit, taken;
  };
  // The expected values fit hit x hit / (hit + stat). A hit of 100 against 100 gives 10000 / 200 =
  // 50, and 10000 against 100 gives 9900.99, rounded to 9901, so the stat matters less as hits
  // grow. A hit of zero stays zero even with the stat set.
  for (const Case& c : {Case{100, 100, 50}, Case{100, 10000, 9901}, Case{0, 100, 100}, Case{5, 0, 0}}) {
    auto e = MakeCombatant({.health = 100000});
    SetStat(*e, T::MindOverBody, c.mindOverBody);
    EXPECT_EQ(e->ModifyHealth(c.hit, HealthInteraction::PureDamage, nullptr, nullptr, true), c.taken)
        << c.mindOverBody << " against " << c.hit;
  }

  Logged target({.health = 1000});
  auto taunter = MakeCombatant({.health = 1000});
  SetStat(*taunter, T::Taunt, 40);
  // The taunter, passed as the fourth argument, takes 40 percent of the hit on its own health, and
  // the return value holds just the 60 left for the target. The line about it goes to the target's
  // log.
  EXPECT_EQ(target.entity->ModifyHealth(100, HealthInteraction::PureDamage, nullptr, taunter.get(), true), 60);
  EXPECT_EQ(taunter->CurrentHealth(), 960);
  const AddedLine* taunted = target.FirstSideLine(AddedLineType::HasTaunted);
  ASSERT_NE(taunted, nullptr);
  EXPECT_EQ(taunted->Value(0), 40);
  // A combatant never taunts itself.
  EXPECT_EQ(taunter->ModifyHealth(100, HealthInteraction::PureDamage, nullptr, taunter.get(), true), 100);
}

TEST(Damage, InvincibleKeepsHealthButCountsAndRages) {
  auto hero = MakeCombatant({.health = 1000});
  SetStat(*hero, T::Berserk, 50);
  // Invincible stops the loss of health and nothing else. The full 400 is still returned and
  // counted, and Berserk still stores half of it, 200.
  hero->Invincible = true;
  EXPECT_EQ(hero->ModifyHealth(400, HealthInteraction::PureDamage, nullptr, nullptr, true), 400);
  EXPECT_EQ(hero->CurrentHealth(), 1000);
  EXPECT_EQ(hero->DamageTaken(), 400);
  EXPECT_EQ(hero->BerserkDamage(), 200);
  EXPECT_EQ(hero->BerserkDamageThisTurn(), 200);
  EXPECT_FALSE(hero->Fainted());

  auto enemy = MakeCombatant<TestEnemy>({.health = 1000});
  SetStat(*enemy, T::Berserk, 50);
  enemy->ModifyHealth(400, HealthInteraction::PureDamage, nullptr, nullptr, true);
  // An enemy stores a hundredth of what a hero would: 400 x 50 percent = 200, then 200 / 100 = 2.
  EXPECT_EQ(enemy->BerserkDamage(), 2);
}

TEST(Damage, AFallIsOneDeathWithItsOverkill) {
  Logged hero({.health = 1000});
  hero.entity->ForceSetCurrentHealthRatio(0.03f);  // 30 health
  hero.StartLine();
  // With 30 health left, a hit of 100 takes 30 and leaves 70 as overkill.
  EXPECT_EQ(hero.entity->ModifyHealth(100, HealthInteraction::PureDamage, nullptr, nullptr, true), 30);
  EXPECT_EQ(hero.log->CurrentLine()->overkillDamage, 70);
  EXPECT_EQ(hero.entity->CurrentHealth(), 0);
  EXPECT_TRUE(hero.entity->IsDead());
  EXPECT_TRUE(hero.entity->Fainted());
  EXPECT_EQ(hero.entity->LowestHealthRatioReached(), 0);

  // More damage on the fallen (a later reflect, a taunt share) counts but is no second death.
  EXPECT_EQ(hero.entity->ModifyHealth(50, HealthInteraction::PureDamage, nullptr, nullptr, true), 0);
  // The later hit replaces the overkill on the open line instead of adding to it, so this reads 50
  // and not 120.
  EXPECT_EQ(hero.log->CurrentLine()->overkillDamage, 50);
  // The counter holds the full hits, 100 + 50, and not the 30 health that was really lost.
  EXPECT_EQ(hero.entity->DamageTaken(), 150);
  ASSERT_EQ(hero.log->DeathEvents().size(), 1u);
  EXPECT_FALSE(hero.log->DeathEvents()[0].isEnemy);
  const std::vector<AddedLineType> lines = hero.SideLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), AddedLineType::HasFainted), 1);

  // A fallen combatant is not healed, and a new ratio leaves it down until forced.
  EXPECT_EQ(hero.entity->ModifyHealth(500, HealthInteraction::Heal, nullptr, nullptr, true), 0);
  hero.entity->SetCurrentHealthRatio(0.5f);
  EXPECT_EQ(hero.entity->CurrentHealth(), 0);
  hero.entity->ForceSetCurrentHealthRatio(0.5f);
  EXPECT_EQ(hero.entity->CurrentHealth(), 500);

  Logged enemy({.health = 10}, true);
  enemy.entity->ModifyHealth(10, HealthInteraction::PureDamage, nullptr, nullptr, true);
  ASSERT_EQ(enemy.log->DeathEvents().size(), 1u);
  EXPECT_TRUE(enemy.log->DeathEvents()[0].isEnemy);
  // A fallen enemy is logged as HasDied, where the hero above was logged as HasFainted.
  EXPECT_EQ(enemy.FirstSideLine(AddedLineType::HasDied)->Name(0), "Entity");
}

TEST(Damage, HugeAmountsSaturateInsteadOfWrapping) {
  auto e = MakeCombatant({.health = 1000});
  SetStat(*e, T::Berserk, kInt64Max);
  SetStat(*e, T::MindOverBody, kInt64Max);  // taken as 32-bit
  // Starting 5 below the limit makes almost any gain overflow, so a plain addition would wrap to a
  // negative number.
  e->SetBerserkDamage(kInt64Max - 5);
  EXPECT_EQ(e->ModifyHealth(kInt64Max, HealthInteraction::PureDamage, nullptr, nullptr, true), 1000);
  EXPECT_EQ(e->CurrentHealth(), 0);
  EXPECT_EQ(e->BerserkDamage(), kInt64Max);
  // The exact sum after the first hit is left open; it just must not have wrapped below zero. The
  // second hit then has to bring it to the limit exactly.
  EXPECT_GT(e->DamageTaken(), 0);
  EXPECT_EQ(e->ModifyHealth(kInt64Max, HealthInteraction::PureDamage, nullptr, nullptr, true), 0);
  EXPECT_EQ(e->DamageTaken(), kInt64Max);

  auto healer = MakeCombatant();
  SetStat(*healer, T::Augment, kInt64Max);
  auto healed = MakeCombatant({.health = 1000});
  SetStat(*healed, T::HealingReceived, kInt64Max);
  healed->ForceSetCurrentHealthRatio(0.5f);
  // However large the heal, the return value is the 500 health that was missing.
  EXPECT_EQ(healed->ModifyHealth(kInt64Max, HealthInteraction::Heal, healer.get(), nullptr, true), 500);
  // The expected value uses the same single-precision scale, because an exact kInt64Max / 100
  // would differ in its lower digits.
  EXPECT_EQ(healed->AugmentDamage(), RoundToInt64(static_cast<float>(kInt64Max) * 0.01f));
  EXPECT_EQ(healed->CurrentHealth(), 1000);
}

TEST(Damage, NegativeAmountsCountAsNothing) {
  auto e = MakeCombatant({.health = 1000});
  EXPECT_EQ(e->ModifyHealth(-50, HealthInteraction::PureDamage, nullptr, nullptr, true), 0);
  EXPECT_EQ(e->ModifyHealth(-50, HealthInteraction::Heal, nullptr, nullptr, true), 0);
  // The amount is positive here, yet the result is zero as well: ModifyHealth takes no health for
  // this kind of interaction.
  EXPECT_EQ(e->ModifyHealth(50, HealthInteraction::SelfPureDamage, nullptr, nullptr, true), 0);
  EXPECT_EQ(e->CurrentHealth(), 1000);
}

TEST(Healing, HealingReceivedOverhealAndAugment) {
  struct Case {
    int64 healingReceived;
    int64 heal;
    // In each row gain + overheal = total. The first row heals 300 x 1.2 = 360, of which 100 fits
    // and 260 is left over.
    int64 gain, overheal, total;
  };
  const Case cases[] = {
      {20, 300, 100, 260, 360},  // h = 360 on 900 of 1,000
      {0, 50, 50, 0, 50},
      {-50, 100, 50, 0, 50},
      {-100, 100, 34, 0, 34},  // raw -100 reads -66: a third of the heal remains
  };
  for (const Case& c : cases) {
    Logged hero({.health = 1000});
    hero.entity->ForceSetCurrentHealthRatio(0.9f);
    SetStat(*hero.entity, T::HealingReceived, c.healingReceived);
    hero.StartLine();
    EXPECT_EQ(hero.entity->ModifyHealth(c.heal, HealthInteraction::Heal, nullptr, nullptr, true), c.gain)
        << c.healingReceived;
    // The method is a running counter of health gained. It shares its name with the attribute set
    // above, which is a percentage.
    EXPECT_EQ(hero.entity->HealingReceived(), c.gain);
    EXPECT_EQ(hero.entity->OverhealingReceived(), c.overheal);
    EXPECT_EQ(hero.entity->TotalHealingReceived(), c.total);
    EXPECT_EQ(hero.log->CurrentLine()->overheal, c.overheal);
  }

  Logged hero({.health = 1000});
  Logged enemy({.health = 1000}, true);
  auto healer = MakeCombatant();
  SetStat(*healer, T::Augment, 30);
  hero.entity->ForceSetCurrentHealthRatio(0.5f);
  enemy.entity->ForceSetCurrentHealthRatio(0.5f);
  // Augment is 30 percent of the heal, so 200 gives 60. It is stored on the healed combatant and
  // also counted for the healer's turn.
  hero.entity->ModifyHealth(200, HealthInteraction::Heal, healer.get(), nullptr, true);
  EXPECT_EQ(hero.entity->AugmentDamage(), 60);
  EXPECT_EQ(healer->AugmentThisTurn(), 60);
  EXPECT_EQ(hero.FirstSideLine(AddedLineType::WasAugmented)->Value(0), 60);
  enemy.entity->ModifyHealth(400, HealthInteraction::Heal, healer.get(), nullptr, false);
  EXPECT_EQ(enemy.entity->AugmentDamage(), 1);                           // 120 / 100 for an enemy
  EXPECT_EQ(enemy.FirstSideLine(AddedLineType::WasAugmented), nullptr);  // not asked to show it
}

TEST(Healing, LifestealIsCappedPerTurn) {
  auto hero = MakeCombatant({.health = 5000});
  SetStat(*hero, T::Lifesteal, 10);
  hero->ForceSetCurrentHealthRatio(0.5f);
  hero->Lifesteal(1000);
  // Ten percent of 1000 comes out as 99, because the share falls just below 0.1 in single
  // precision and the result is cut.
  EXPECT_EQ(hero->CurrentHealth(), 2500 + 99);
  EXPECT_EQ(hero->LifestealThisTurn, 99);
  EXPECT_EQ(hero->HealingDone(), 99);
  EXPECT_EQ(hero->HealingDoneThisTurn, 99);
  // The first call used up 99, so this one can add 400 before the turn's limit is reached. The
  // third call then adds nothing.
  hero->Lifesteal(100000);  // at most 499 in one turn
  EXPECT_EQ(hero->LifestealThisTurn, 499);
  hero->Lifesteal(100000);
  EXPECT_EQ(hero->LifestealThisTurn, 499);

  auto full = MakeCombatant({.health = 5000});
  SetStat(*full, T::Lifesteal, 10);
  full->Lifesteal(1000);
  EXPECT_EQ(full->LifestealThisTurn, 0);
  // At full health the whole 99 is surplus. It goes to the overheal counter and leaves the
  // lifesteal counter at zero.
  EXPECT_EQ(full->LifestealOverhealThisTurn, 99);
}

TEST(Healing, LifestealUnderHealingReceivedLandsNearTheWantedAmount) {
  auto hero = MakeCombatant({.health = 100000});
  SetStat(*hero, T::Lifesteal, 20);
  SetStat(*hero, T::HealingReceived, 50);
  // A tenth of the health leaves 90000 missing, so nothing is lost as overheal and the result
  // shows the rounding alone.
  hero->ForceSetCurrentHealthRatio(0.1f);
  hero->Lifesteal(1000);
  // wanted = 0.2 x 1,000 x 1.5 = 299 (single precision); healed 199 x 1.5 = 299.
  EXPECT_EQ(hero->LifestealThisTurn, 299);
}

TEST(Recovery, HealsOrHurtsAtTheTurnStart) {
  Logged hero({.health = 1000});
  SetStat(*hero.entity, T::Recovery, 100);
  SetStat(*hero.entity, T::HealingReceived, 20);
  hero.entity->ForceSetCurrentHealthRatio(0.95f);
  hero.entity->Recover();
  EXPECT_EQ(hero.entity->CurrentHealth(), 1000);
  // Recovery above zero is booked as healing done and as lifesteal done. Both count the 50 health
  // that fitted, not the 120 offered.
  EXPECT_EQ(hero.entity->HealingDone(), 50);
  EXPECT_EQ(hero.entity->LifestealDone(), 50);
  const AddedLine* line = hero.FirstSideLine(AddedLineType::Recovery);
  ASSERT_NE(line, nullptr);
  // The line carries the raw stat first, then the health gained, then the surplus.
  EXPECT_EQ(line->Value(0), 100);
  EXPECT_EQ(line->Value(1), 50);
  // The surplus is worked out from 100 + trunc(19.99...) while the heal rounded to 120.
  EXPECT_EQ(line->Value(2), 119 - 50);

  Logged idle({.health = 1000});
  idle.entity->Recover();
  EXPECT_TRUE(idle.SideLines().empty());
}

TEST(Recovery, NegativeRecoveryCanFellBeforeAnyAbilityLine) {
  Logged hero({.health = 1000});
  SetStat(*hero.entity, T::Recovery, -50);
  hero.entity->ForceSetCurrentHealthRatio(0.03f);
  // No StartLine call comes before this, which is what makes the case special: the fall has to
  // work with a null current line.
  ASSERT_EQ(hero.log->CurrentLine(), nullptr);
  hero.entity->Recover();  // the overkill has no line to go to, and nothing breaks
  EXPECT_EQ(hero.entity->CurrentHealth(), 0);
  EXPECT_EQ(hero.entity->DamageTaken(), 50);
  const AddedLine* line = hero.FirstSideLine(AddedLineType::Recovery);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Value(0), -50);
  // The second value is the health really lost, 30, while the damage counter above holds the full
  // 50.
  EXPECT_EQ(line->Value(1), 30);
  EXPECT_EQ(hero.log->DeathEvents().size(), 1u);
  // The death queued before the recovery line reaches the log first.
  const std::vector<AddedLineType> lines = hero.SideLines();
  // FirstSideLine has already flushed the queue. Flushing again in SideLines must add nothing, so
  // exactly two lines remain.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], AddedLineType::HasFainted);
  EXPECT_EQ(lines[1], AddedLineType::Recovery);
}

}  // namespace
}  // namespace zv
