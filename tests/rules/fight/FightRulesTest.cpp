// The turn loop, the end of a fight and what it leaves behind.
#include <gtest/gtest.h>

#include "FightTestSupport.h"

namespace zv::test::fights {
namespace {

using Lines = std::vector<std::string>;

// The smaller of count and size keeps the start iterator inside the vector: asking for 2 lines of
// a 1-line log returns that one line.
Lines LastLines(const FightResults& results, std::size_t count) {
  Lines all = Describe(*results.newCombatLog);
  return Lines(all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
}

// With no enemy at all, the first end test already decides, after the line for turn 1 is written.
// Rounds in the results count from zero, so a fight that ends in its first round reports 0.
TEST_F(FightTest, NoLivingEnemyAtTheStartIsAVictoryInTheFirstRound) {
  roster.Hero("Aria", CombatPosition::TopFront);
  FightResults results = Run();
  EXPECT_EQ(results.winningSide, LeftRight::Left);
  EXPECT_EQ(results.totalRounds, 0);
  EXPECT_EQ(results.replayDataEntries.size(), 2u);
  EXPECT_EQ(Describe(*results.newCombatLog), (Lines{"NewTurn 1", "Victory"}));
}

TEST_F(FightTest, PlacesComeFromTheCombatPositionsAndEmptyOnesReadMinusOne) {
  TestHero& back = roster.Hero("Back", CombatPosition::BotBack);
  roster.Hero("Front", CombatPosition::TopFront);
  // Without a place the hero is left out altogether: no slot of the left side holds him, and
  // leftEntities counts two heroes instead of three.
  roster.Hero("Stray", CombatPosition::NONE);
  roster.Enemy("Foe", CombatPosition::TopBack);
  Fight fight(roster.Heroes(), roster.Enemies(), nullptr, 0, false);
  EXPECT_EQ(fight.GetEntities(LeftRight::Left)[3], &back);
  EXPECT_EQ(fight.GetEntities(LeftRight::Left)[1], nullptr);
  EXPECT_EQ(fight.GetEntities(LeftRight::Left)[2], nullptr);
  ScopedSettings limit(PracticeLimit(1));
  FightResults results = fight.StartFight(0, 0, 0, false);
  const FightReplayDataEntry& entry = results.replayDataEntries.front();
  // Indexes 0 to 3 are the left side and 4 to 7 the right, each in place order. Foe at TopBack has
  // index 2 on the right, so 4 + 2 = 6 reads 1.
  const float expected[8] = {1, -1, -1, 1, -1, -1, 1, -1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(entry.Ratio(i), expected[i]) << i;
  // The result list is packed: Back stands at place 3 but comes second, because the empty places
  // between are dropped.
  ASSERT_EQ(results.leftEntities.size(), 2u);
  EXPECT_EQ(results.leftEntities[1], &back);
}

// The last enemy falls to the hero's reflection during the enemy's own turn, in the last round allowed.
TEST_F(FightTest, LastEnemyFallingInTheLastAllowedTurnIsStillAVictory) {
  ScopedSettings limit(PracticeLimit(1));
  roster.Hero("Wall", CombatPosition::TopFront, Stats().With(AttributeType::Reflect, 100));
  // BotBack is the last place to act. With a limit of one round no further place or round follows,
  // so the victory has to be found before the heroes are sent away.
  TestEnemy& foe = roster.Enemy("Foe", CombatPosition::BotBack, Stats().Health(10));
  Roster::EquipAll(foe, roster.NewAbility("Hit", &foe, {Attack(Targeting::Melee)}));
  // HitRoll(50) is a draw of 0.495, which times 100 rounds up to 50: a plain hit between equal
  // stats. 50 gets through to Wall, all of it comes back, and Foe has only 10 health.
  random.floats = {HitRoll(50)};
  FightResults results = Run(/*practice=*/true);
  EXPECT_EQ(results.winningSide, LeftRight::Left);
  EXPECT_EQ(results.totalRounds, 0);
  EXPECT_EQ(results.replayDataEntries.size(), 2u);
  EXPECT_EQ(LastLines(results, 1), Lines{"Victory"});
  EXPECT_TRUE(foe.Fainted());
}

// Nobody has an ability, so nobody is hurt and only the limit can end the fight.
TEST_F(FightTest, RoundLimitSendsTheHeroesAway) {
  ScopedSettings limit(PracticeLimit(2));
  roster.Hero("Aria", CombatPosition::TopFront);
  roster.Enemy("Foe", CombatPosition::TopFront);
  FightResults results = Run(/*practice=*/true);
  EXPECT_EQ(results.winningSide, LeftRight::Right);
  // Counted from zero, so the second round reads 1, while the HeroesFled line and FinalTurn count
  // from one and read 2.
  EXPECT_EQ(results.totalRounds, 1);
  EXPECT_EQ(results.replayDataEntries.size(), 2u);
  EXPECT_EQ(LastLines(results, 2), (Lines{"EmptyLine", "HeroesFled 2"}));
  EXPECT_EQ(results.newCombatLog->FinalTurn(), 2);
}

TEST_F(FightTest, GameModeSetsTheRoundLimitOfARealFight) {
  // Must be set before Run. This is not a practice fight, so the mode decides the limit: 100
  // rounds for Nightmare, the last of which is number 99 counted from zero.
  gameContext.gameMode = GameMode::Nightmare;
  roster.Hero("Aria", CombatPosition::TopFront);
  roster.Enemy("Foe", CombatPosition::TopFront);
  FightResults results = Run();
  EXPECT_EQ(LastLines(results, 1), Lines{"HeroesFled 100"});
  EXPECT_EQ(results.totalRounds, 99);
}

// The end test runs before every place: a hero felled by the enemy at TopFront ends the fight in that
// round; felled by the enemy at BotBack, the next round begins and its first end test decides.
TEST_F(FightTest, HeroesFallingInTheEnemiesTurnAreDefeatedAtTheNextPlace) {
  for (CombatPosition place : {CombatPosition::TopFront, CombatPosition::BotBack}) {
    // A roster for each pass keeps the fallen hero and the enemy of the first pass out of the
    // second.
    Roster local;
    local.Hero("Aria", CombatPosition::TopFront, Stats().Health(10));
    TestEnemy& foe = local.Enemy("Foe", place);
    Roster::EquipAll(foe, local.NewAbility("Hit", &foe, {Attack(Targeting::Melee)}));
    random.floats = {HitRoll(50)};
    Fight fight(local.Heroes(), local.Enemies(), nullptr, 0, false);
    FightResults results = fight.StartFight(0, 0, 0, false);
    // From TopFront the defeat is noticed within round 0, with two replay entries. From BotBack it
    // is noticed after "NewTurn 2", so the round reads 1 and there are three entries.
    const bool last = place == CombatPosition::BotBack;
    EXPECT_EQ(results.winningSide, LeftRight::Right);
    EXPECT_EQ(results.totalRounds, last ? 1 : 0);
    EXPECT_EQ(results.replayDataEntries.size(), last ? 3u : 2u);
    EXPECT_EQ(LastLines(results, 2), (Lines{last ? "NewTurn 2" : "EmptyLine", "Defeat"}));
    ASSERT_EQ(results.newCombatLog->DeathEvents().size(), 1u);
    // The death keeps the round in which the hero fell, 0 in both passes, even where the defeat is
    // declared a round later.
    EXPECT_EQ(results.newCombatLog->DeathEvents()[0].turn, 0);
  }
}

// Aria's hit lets 50 through and the same hit reflects 50 back: both fall at once, the heroes win.
TEST_F(FightTest, BothSidesFallingTogetherIsAVictory) {
  // The reflection works from the 50 that got through and not from the 30 health Thorn had left.
  // If it sent back 30, Aria would survive with 10.
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront, Stats().Health(40));
  roster.Enemy("Thorn", CombatPosition::TopFront, Stats().Health(30).With(AttributeType::Reflect, 100));
  Roster::EquipAll(aria, roster.NewAbility("Slash", &aria, {Attack(Targeting::Melee)}));
  random.floats = {HitRoll(50)};
  FightResults results = Run();
  EXPECT_EQ(results.winningSide, LeftRight::Left);
  // Both deaths are recorded. With no one standing on either side, the missing enemies count first
  // and the result is a victory.
  EXPECT_EQ(results.newCombatLog->DeathEvents().size(), 2u);
  EXPECT_TRUE(aria.Fainted());
  EXPECT_EQ(LastLines(results, 1), Lines{"Victory"});
}

// Slots rotate one per round, the fifth round back at slot 0; Sneak 2 strengthens the first two rounds.
TEST_F(FightTest, AbilitySlotsRotateAndSneakStrengthensTheFirstRounds) {
  // Five rounds are the fewest that show the wrap: rounds one to four use slots 0 to 3, and the
  // fifth uses slot 0 again.
  ScopedSettings limit(PracticeLimit(5));
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront, Stats().With(AttributeType::Sneak, 2));
  // Five hits take 60 + 60 + 50 + 50 + 50 = 270 in all, so the large health keeps Foe standing to
  // the end.
  roster.Enemy("Foe", CombatPosition::TopFront, Stats().Health(100000));
  for (int slot = 0; slot < 4; ++slot) {
    aria.SetAbility(slot, &roster.NewAbility("A" + std::to_string(slot), &aria, {Attack(Targeting::Melee)}));
  }
  // One draw for each of Aria's five hits. Foe has no ability and uses none.
  random.floats.assign(5, HitRoll(50));
  FightResults results = Run(/*practice=*/true);
  Lines used;
  Lines bonuses;
  for (const std::string& line : Describe(*results.newCombatLog)) {
    // rfind with position 0 tests whether the line starts with the text, so a name further along
    // in a line does not match.
    if (line.rfind("Aria>", 0) == 0) used.push_back(line);
    if (line.rfind("CombatBonuses", 0) == 0) bonuses.push_back(line);
  }
  // 100 x 1.2 = 120 before armour, 60 through.
  EXPECT_EQ(used, (Lines{"Aria>Foe A0 Hit 60", "Aria>Foe A1 Hit 60", "Aria>Foe A2 Hit 50", "Aria>Foe A3 Hit 50",
                         "Aria>Foe A0 Hit 50"}));
  // A bonus line is written for each strengthened round and for none of the others, which makes
  // two.
  EXPECT_EQ(bonuses, (Lines{"CombatBonuses 1 0 0 0 0 0 0 0 0 0 0 0 120", "CombatBonuses 1 0 0 0 0 0 0 0 0 0 0 0 120"}));
}

TEST_F(FightTest, EmptySlotSkipsTheTurnButNotItsClosingLines) {
  ScopedSettings limit(PracticeLimit(1));
  // Neither side is given an ability, so the round holds nothing but its closing lines before the
  // limit ends the fight.
  TestHero& idle = roster.Hero("Idle", CombatPosition::TopFront, Stats().With(AttributeType::Recovery, 5));
  roster.Enemy("Foe", CombatPosition::TopFront);
  FightResults results = Run(/*practice=*/true);
  EXPECT_EQ(Describe(*results.newCombatLog),
            (Lines{"NewTurn 1", "EmptyLine", "EmptyLine", "EmptyLine", "EmptyLine", "HeroesFled 1"}));
  EXPECT_EQ(idle.HealingDone(), 0);
}

TEST_F(FightTest, RealFightWoundsTheHeroesByArenaRarityAndEmpower) {
  TestArena arena;
  arena.rarity = ItemRarity::Epic;
  TestArenaIcon icon;
  icon.firstStage = &arena;
  icon.current = &arena;
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront, Stats().Health(10));
  TestEnemy& foe = roster.Enemy("Foe", CombatPosition::TopFront);
  Roster::EquipAll(foe, roster.NewAbility("Hit", &foe, {Attack(Targeting::Melee)}));
  random.floats = {HitRoll(50)};
  // An epic arena gives 0.15 x 1.3 = 0.195. A quarter of that is 0.04875, and two empower levels
  // add 0.0975, for 0.2925 in total.
  FightResults results = Run(false, &icon, /*empower=*/2);
  // A fallen hero: 0.15 x 1.3 for an epic arena, plus a quarter of it per empower level.
  EXPECT_NEAR(aria.CurrentWounds(), 0.2925f, 1e-6f);
  // A real fight leaves its mark as wounds: the hero fell, yet his health is back at its maximum.
  EXPECT_EQ(aria.CurrentHealth(), aria.MaxHealth());
  EXPECT_EQ(aria.CurrentArenaIcon(), &icon);
  EXPECT_EQ(results.empowerLevel, 2);
  // Luck 7, round duration 1 and minimum time 2 are the arguments that Run passes to StartFight,
  // carried through to the results.
  EXPECT_EQ(results.luck, 7);
  EXPECT_FLOAT_EQ(results.roundDuration, 1.0f);
  EXPECT_FLOAT_EQ(results.minimumTime, 2.0f);
  // The arena is not eternal, so every ratio stays 1, including that of the place where Foe stood.
  EXPECT_EQ(results.aspectHealth, (std::array<float, 4>{1, 1, 1, 1}));
}

// Enemies of an eternal arena keep their health; a practice fight puts the survivors back.
TEST_F(FightTest, EternalArenaEnemiesKeepTheirHealthAndPracticeRestoresIt) {
  ScopedSettings limit(PracticeLimit(1));
  TestArena arena;
  arena.eternal = true;
  TestArenaIcon icon;
  icon.firstStage = &arena;
  icon.current = &arena;
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront);
  TestEnemy& first = roster.Enemy("First", CombatPosition::BotFront);
  TestEnemy& second = roster.Enemy("Second", CombatPosition::BotBack);
  // Set after the enemy is built, because building it resets its health. Half of 1000 is 500, a
  // quarter is 250.
  first.ForceSetCurrentHealthRatio(0.5f);
  second.ForceSetCurrentHealthRatio(0.25f);
  Roster::EquipAll(aria, roster.NewAbility("Slash", &aria, {Attack(Targeting::Area)}));
  // An area attack rolls for each target, so two enemies need two draws.
  random.floats = {HitRoll(50), HitRoll(50)};
  FightResults results = Run(/*practice=*/true, &icon);
  // The arena receives the ratios packed from the front, with 0 for unused entries.
  EXPECT_EQ(arena.enemyHealthRatioAtStart, (std::array<float, 4>{0.5f, 0.25f, 0, 0}));
  // Here the ratios are kept by place: BotFront is index 1 and BotBack index 3, and empty places
  // read 1.
  EXPECT_EQ(results.aspectHealth, (std::array<float, 4>{1, 0.5f, 1, 0.25f}));
  EXPECT_FLOAT_EQ(results.replayDataEntries[0].rightBotFrontLifeRatio, 0.5f);
  // Restoring means the health at the start of this fight, 500 and 250, not the maximum of 1000.
  EXPECT_EQ(first.CurrentHealth(), 500);
  EXPECT_EQ(second.CurrentHealth(), 250);
  EXPECT_EQ(aria.CurrentWounds(), 0.0f);
}

// Combatants are compared by address and the log by its described lines, because the copy refers
// to the same heroes but has a log object of its own.
TEST_F(FightTest, ResultsCloneSharesTheCombatantsAndCopiesTheLog) {
  TestHero& aria = roster.Hero("Aria", CombatPosition::TopFront);
  FightResults results = Run();
  FightResults copy = results.Clone();
  ASSERT_EQ(copy.leftEntities.size(), 1u);
  EXPECT_EQ(copy.leftEntities[0], &aria);
  ASSERT_TRUE(copy.newCombatLog);
  EXPECT_NE(copy.newCombatLog, results.newCombatLog);
  EXPECT_EQ(Describe(*copy.newCombatLog), Describe(*results.newCombatLog));
  EXPECT_EQ(copy.replayDataEntries.size(), results.replayDataEntries.size());
}

}  // namespace
}  // namespace zv::test::fights
