/*
 * Takes arena buttons on a map through their cycle: a fight is computed, a countdown runs, a tap
 * shows the result, and the arena becomes ready again, moves to its next stage or wins a harvest.
 * Most tests go through the map's Recruit, Fight and Collect helpers; those about the countdown's
 * length or the replay hand a prepared result straight to OnFightEnded. What a button opens is
 * read from the recorded links, and what lasts from the save data. The restart tests save and call
 * StartScene again, after which buttons and heroes are fetched anew.
 */
#include "ui/map/UIArenaIcon.h"

#include <gtest/gtest.h>

#include "MapFixture.h"
#include "core/ExtensionMethods.h"
#include "core/settings/Settings.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv::test {
namespace {

class ArenaIconTest : public ::testing::Test {
 protected:
  ArenaIconTest() { map.StartScene(); }

  SaveData_New& Data() { return map.Game().SavedState(); }
  // Finds the saved record of one arena, or gives null when there is none. The pointer leads into
  // the saved list itself, so it must not be kept across changes to that list or a restart.
  const SerializedArena* Record(const std::string& id) {
    for (const SerializedArena& record : Data().Arenas()) {
      if (record.ID == id) return &record;
    }
    return nullptr;
  }

  MapWorld map;
};

TEST_F(ArenaIconTest, AFightIsRevealedOnceAndCollectedOnce) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  ASSERT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);
  EXPECT_EQ(button.levelText()->text(), "NEW!");

  button.OnClicked();
  EXPECT_EQ(map.links.informationOpened, std::vector<std::string>{"area_01_fight_01"});

  map.Fight(button, {&hero});
  // Refers to the button's own results, which are gone after OnPostFight. The winning side is
  // therefore read just before that call.
  const FightResults& r = *button.CurrentResults();
  // Rebuilds the countdown from the result: round length times rounds plus the least time,
  // rounded, and never under one second.
  const int expected =
      static_cast<int>(RoundToEven(r.roundDuration * static_cast<float>(r.totalRounds) + r.minimumTime));
  EXPECT_EQ(button.TimerDuration(), std::max(expected, 1));
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting);
  EXPECT_TRUE(button.fightingIcon()->shown());
  EXPECT_FALSE(button.enemy()->shown());

  // While the countdown runs a tap does nothing.
  button.OnClicked();
  EXPECT_TRUE(map.links.resultsShown.empty());
  EXPECT_EQ(map.links.informationOpened.size(), 1u);

  // Far more than any countdown here, so the timer simply runs out.
  button.ReduceTimer(1'000'000);
  EXPECT_EQ(button.timerText()->text(), "Done");
  EXPECT_EQ(map.links.badge, 1);

  // A fight being computed elsewhere keeps the result waiting.
  map.Settle();
  // The lock is held for one tap only. The result must not be lost by it: the same tap after the
  // release shows it.
  map.Game().SetLocked(true);
  button.OnClicked();
  EXPECT_TRUE(map.links.resultsShown.empty());
  map.Game().SetLocked(false);
  map.Settle();

  button.OnClicked();
  button.OnClicked();  // the second quick tap collects nothing
  ASSERT_EQ(map.links.resultsShown.size(), 1u);
  EXPECT_EQ(map.links.badge, 0);
  EXPECT_TRUE(map.links.replays.front());  // the option shows every replay by default

  // The kill, the freed hero and the opened arenas below all depend on the heroes having won.
  ASSERT_EQ(r.winningSide, LeftRight::Left);
  button.OnPostFight();
  EXPECT_FALSE(hero.IsInCombat());
  EXPECT_EQ(button.GetArena()->KillCount(), 1);
  EXPECT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);
  EXPECT_EQ(Data().FightCount(), 1);
  EXPECT_EQ(button.CurrentResults(), nullptr);
  // The label for a new arena goes away with the first kill.
  EXPECT_EQ(button.levelText()->text(), "");
  // The arenas that waited for this one open.
  EXPECT_EQ(map.ArenaOf("area_01_fight_03").State(), ArenaState::ReadyFight);
  EXPECT_TRUE(map.Button(2).mainObject()->shown());
}

TEST_F(ArenaIconTest, EveryHarvestFrequencyWinsAHarvestAndItsCollectingOpensTheReward) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  map.Fight(button, {&hero});
  map.Collect(button);
  EXPECT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);
  // The hero is healed between the fights, so that wounds from the first do not decide the second.
  // The harvest comes with the second win; after the first the arena was merely ready again.
  hero.ResetHealthAndWounds();
  map.Fight(button, {&hero});
  map.Collect(button);
  ASSERT_EQ(button.GetArena()->State(), ArenaState::ReadyHarvest);
  EXPECT_FALSE(button.timerBox()->shown());

  // Three times the arena's least time, no speed-up bought.
  map.Settle();
  button.OnClicked();
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Harvesting);
  EXPECT_EQ(button.TimerDuration(), static_cast<int>(button.GetArena()->MinimumTime()) * 3);
  button.ReduceTimer(1'000'000);
  EXPECT_EQ(map.links.badge, 1);
  map.Settle();
  button.OnClicked();
  // The second tap must open nothing, as the list with a single entry shows.
  button.OnClicked();
  EXPECT_EQ(map.links.harvestsShown, std::vector<std::string>{"area_01_fight_01"});
  EXPECT_EQ(map.links.badge, 0);
  EXPECT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);
}

TEST_F(ArenaIconTest, APracticeNeitherCountsNorHoldsNorHarvests) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  // Two wins are what earned a harvest in the test above, so two practice wins that leave the
  // arena at ReadyFight show that they do not add up to one. The last argument is the empower
  // level.
  for (int i = 0; i < 2; ++i) {
    map.Fight(button, {&hero}, true, 3);
    map.Collect(button);
  }
  EXPECT_EQ(button.GetArena()->KillCount(), 0);
  EXPECT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);
  EXPECT_EQ(Data().FightCount(), 0);
  EXPECT_FALSE(hero.IsInCombat());
}

TEST_F(ArenaIconTest, BeatingTheBossOfTheLastAreaOpensTheNextAndOffersItsHeroes) {
  Data().UnlockedAreas() = 1;
  UIArenaIcon& boss = map.Button(1);
  // The state is set by hand, so the boss can be fought without first winning the arenas before
  // it.
  boss.GetArena()->SetState(ArenaState::ReadyFight);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  map.Fight(boss, {&hero});
  map.Collect(boss);
  EXPECT_EQ(Data().UnlockedAreas(), 2);
  EXPECT_EQ(map.links.heroesOffered, std::vector<int>{3});
  EXPECT_FALSE(map.links.portal);
}

// A speedrun ends with the fall of the ninth area's guardian: the guild goes on in the Classic game after
// the race, and wins on in its first area. No other guardian, and no other mode, ends anything.
TEST(ArenaIconModes, TheNinthGuardianEndsASpeedrunAndTheGuildGoesOnAfterTheRace) {
  struct Case {
    GameMode mode;
    int area;
    GameMode after;
  };
  // The first row is the one that changes the mode. The second has the right mode but the wrong
  // area, the third the right area but the wrong mode, and both keep the mode they started with.
  for (const Case& c :
       {Case{GameMode::Speedrun, 9, GameMode::PostSpeedrun}, Case{GameMode::Speedrun, 1, GameMode::Speedrun},
        Case{GameMode::Classic, 9, GameMode::Classic}}) {
    SCOPED_TRACE(ExtensionMethods::GetDescription(c.mode) + ", area " + std::to_string(c.area));
    // Each case gets a world of its own, because the game mode, the open areas and the kills would
    // carry over.
    MapWorld run;
    run.StartScene();
    SaveData_New& data = run.Game().SavedState();
    data.CurrentGameMode() = c.mode;
    data.UnlockedAreas() = c.area;
    UIArenaIcon& guardian = run.Button(1);
    // The guardian is moved to the last open area, so that beating it opens the next one in each
    // case: from 9 the count goes to 10, from 1 to 2.
    guardian.GetArena()->Record().zoneID = c.area;
    guardian.GetArena()->SetState(ArenaState::ReadyFight);
    Adventurer& hero = run.Recruit(1, CombatPosition::TopFront);
    run.Fight(guardian, {&hero});
    run.Collect(guardian);
    EXPECT_EQ(data.UnlockedAreas(), c.area + 1);
    EXPECT_EQ(data.CurrentGameMode(), c.after);

    UIArenaIcon& first = run.Button(0);
    // Taken before the fight, so the check asks for one more kill whatever the count was.
    const int kills = first.GetArena()->KillCount();
    run.Fight(first, {&hero});
    run.Collect(first);
    EXPECT_EQ(first.GetArena()->KillCount(), kills + 1) << "a first-area fight won after the guardian";
    EXPECT_EQ(data.CurrentGameMode(), c.after);
  }
}

// A computed fight of the given length, as the fight set-up hands it to the button.
FightResults Computed(int rounds, float roundDuration, float minimumTime, int empower, bool practice,
                      LeftRight winner = LeftRight::Left) {
  // Fills in the numbers and the winner alone. The lists of fighters stay empty unless a test adds
  // to them, so no hero is held or wounded by such a result.
  FightResults results;
  results.totalRounds = rounds;
  results.roundDuration = roundDuration;
  results.minimumTime = minimumTime;
  results.empowerLevel = empower;
  results.practiceFight = practice;
  results.winningSide = winner;
  return results;
}

TEST_F(ArenaIconTest, TheRevealTakesTheRoundsUpToAHundredTheEmpowerBonusAndTheQuickModesShare) {
  // The settings are changed on a copy, and the scoped object has to live as long as the cases
  // run, since the button reads the current settings when a fight ends.
  SettingsSet settings = Settings::Current();
  settings.global.EmpowerBaseTimerBonus = 50;
  settings.gameModes.SoloModeTimerPercentage = 50;
  ScopedSettings scoped(settings);
  UIArenaIcon& button = map.Button(0);
  struct Case {
    const char* what;
    GameMode mode;
    int rounds;
    float roundDuration, minimumTime;
    int empower;
    bool practice;
    int seconds;
  };
  // Ten rounds of 2 seconds plus 20 make 40. Of 150 rounds 100 count: 200 + 20 = 220. Empower 10
  // at 50 percent a level adds 5 times the 40, which makes 240. Solo's share of 50 percent turns 3
  // seconds into 1.5, rounded to 2, and the same setting halves Speedrun's 40 to 20.
  for (const Case& c : {
           Case{"rounds and the minimum", GameMode::Classic, 10, 2, 20, 0, false, 40},
           Case{"a hundred rounds at most", GameMode::Classic, 150, 2, 20, 0, false, 220},
           Case{"empower 10 adds five times", GameMode::Classic, 10, 2, 20, 10, false, 240},
           Case{"a practice ignores empower", GameMode::Classic, 10, 2, 20, 10, true, 40},
           Case{"Solo halves, 1.5 rounds up", GameMode::Solo, 3, 1, 0, 0, false, 2},
           Case{"Speedrun halves too", GameMode::Speedrun, 10, 2, 20, 0, false, 20},
       }) {
    SCOPED_TRACE(c.what);
    Data().CurrentGameMode() = c.mode;
    button.OnFightEnded(Computed(c.rounds, c.roundDuration, c.minimumTime, c.empower, c.practice));
    EXPECT_EQ(button.TimerDuration(), c.seconds);
    // Gives the fight up, so that the next case starts from a button with no countdown and no
    // result.
    button.AbandonFight();
  }
}

TEST_F(ArenaIconTest, TheReplayIsOfferedAsThePlayersChoiceSays) {
  UIArenaIcon& button = map.Button(0);
  Arena& arena = *button.GetArena();
  struct Case {
    ReplayOptions option;
    ItemRarity rarity;
    int rounds;
    LeftRight winner;
    bool replay;
  };
  // For major fights the rarity sets how many rounds are needed: a Rare arena must go past 30, a
  // Common one past 50, and an Epic one shows a replay after a single round. ShowDefeats looks at
  // the winner and not at the length, and AlwaysHide wins over rarity, length and defeat together.
  for (const Case& c : {
           Case{ReplayOptions::MajorFights, ItemRarity::Rare, 30, LeftRight::Left, false},
           Case{ReplayOptions::MajorFights, ItemRarity::Rare, 31, LeftRight::Left, true},
           Case{ReplayOptions::MajorFights, ItemRarity::Common, 50, LeftRight::Left, false},
           Case{ReplayOptions::MajorFights, ItemRarity::Common, 51, LeftRight::Left, true},
           Case{ReplayOptions::MajorFights, ItemRarity::Epic, 1, LeftRight::Left, true},
           Case{ReplayOptions::ShowDefeats, ItemRarity::Common, 60, LeftRight::Left, false},
           Case{ReplayOptions::ShowDefeats, ItemRarity::Common, 1, LeftRight::Right, true},
           Case{ReplayOptions::AlwaysHide, ItemRarity::Epic, 60, LeftRight::Right, false},
       }) {
    SCOPED_TRACE(testing::Message() << ToInt(c.option) << " " << ToInt(c.rarity) << " " << c.rounds);
    Data().CurrentReplayOptions = c.option;
    arena.Record().rarity = c.rarity;
    // A round length of 0 and a least time of 1 give a countdown of one second, however many
    // rounds the case has.
    button.OnFightEnded(Computed(c.rounds, 0, 1, 0, false, c.winner));
    button.ReduceTimer(1'000'000);
    map.Settle();
    button.OnClicked();
    ASSERT_FALSE(map.links.replays.empty());
    // The list grows with each case, so the last entry is the one that belongs to this tap.
    EXPECT_EQ(map.links.replays.back(), c.replay);
    button.AbandonFight();
  }
}

TEST_F(ArenaIconTest, AnEternalEnemyThatWonHealsFromTheHealthItHadAtItsOwnPlace) {
  UIArenaIcon& button = map.Button(0);
  Arena& arena = *button.GetArena();
  arena.Record().eternal = true;
  arena.Record().eternalHealingRatio = 0.1f;
  Entity& foe = *arena.Enemies()[0];
  foe.CurrentCombatPosition = CombatPosition::BotFront;  // place 1
  // Set to a value that tells a wrong start apart: healing from the current 0.9 would give 1.0
  // instead of 0.6.
  foe.ForceSetCurrentHealthRatio(0.9f);
  FightResults results = Computed(3, 0, 1, 0, false, LeftRight::Right);
  results.rightEntities = {&foe};
  // Indexed by place, so place 1 reads 0.5. Reading place 0 would end at 0.3, and the other two at
  // 0.8.
  results.aspectHealth = {0.2f, 0.5f, 0.7f, 0.7f};
  button.OnFightEnded(std::move(results));
  EXPECT_NEAR(foe.CurrentHealthRatio(), 0.6f, 1e-4) << "0.5 at its place when the fight began, plus 0.1";
}

TEST_F(ArenaIconTest, AChainHoldsItsHeroesBetweenStagesAndCountsOneKillOnBoth) {
  UIArenaIcon& chain = map.Button(3);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  ASSERT_TRUE(chain.IsFirstStage());
  map.Fight(chain, {&hero});
  map.Collect(chain);
  // The first win does not end the fight: the hero stays bound, the result is kept and no kill is
  // counted until the last stage is won.
  EXPECT_TRUE(hero.IsInCombat());
  EXPECT_TRUE(hero.StuckInCombat());
  EXPECT_EQ(chain.CurrentArenaIndex(), 1);
  ASSERT_NE(chain.CurrentResults(), nullptr);
  EXPECT_EQ(map.ArenaOf("area_02_fight_01").KillCount(), 0);
  EXPECT_EQ(map.ArenaOf("area_02_fight_02").State(), ArenaState::ReadyFight);

  map.Fight(chain, {&hero});
  map.Collect(chain);
  EXPECT_FALSE(hero.IsInCombat());
  // Winning the last stage sends the button back to its first arena and counts the kill for both
  // arenas at once.
  EXPECT_EQ(chain.CurrentArenaIndex(), 0);
  EXPECT_EQ(chain.CurrentResults(), nullptr);
  EXPECT_EQ(map.ArenaOf("area_02_fight_01").KillCount(), 1);
  EXPECT_EQ(map.ArenaOf("area_02_fight_02").KillCount(), 1);
}

TEST_F(ArenaIconTest, GivingUpReleasesTheHeroesAndGoesBackToTheFirstStage) {
  UIArenaIcon& chain = map.Button(3);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  map.Fight(chain, {&hero});
  map.Collect(chain);
  // Given up between the stages, when a hero is still held and a result is still kept, so there is
  // something to release.
  chain.AbandonFight();
  EXPECT_FALSE(hero.IsInCombat());
  EXPECT_EQ(chain.CurrentArenaIndex(), 0);
  EXPECT_EQ(chain.CurrentResults(), nullptr);
  EXPECT_EQ(chain.GetArena()->State(), ArenaState::ReadyFight);
}

TEST_F(ArenaIconTest, ARunningFightComesBackAfterARestartWithItsTimeAndWithoutWoundingTwice) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  hero.SetWounds(0.2f);
  map.Fight(button, {&hero}, false, 2);
  // Kept for the comparison after the restart. The check below it makes sure that the fight
  // wounded the hero at all, without which that comparison would prove nothing.
  const float woundsAfterFight = hero.CurrentWounds();
  ASSERT_GT(woundsAfterFight, 0.2f);
  // Takes some time off, so that the saved value differs from the full duration and a countdown
  // started afresh would be noticed.
  button.ReduceTimer(3);
  const int left = button.TimeRemainingInt();
  map.Game().Save_Implementation();
  const SerializedArena* stored = Record("area_01_fight_01");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->TimeRemaining, left);
  ASSERT_TRUE(stored->FightResults.has_value());
  EXPECT_EQ(stored->FightResults->Adventurers, std::vector<std::int32_t>{1});
  EXPECT_EQ(stored->FightResults->EmpowerLevel, 2);

  map.StartScene();
  UIArenaIcon& restored = map.Button(0);
  EXPECT_EQ(restored.GetArena()->State(), ArenaState::Fighting);
  EXPECT_EQ(restored.TimeRemainingInt(), left);
  ASSERT_NE(restored.CurrentResults(), nullptr);
  EXPECT_EQ(restored.CurrentResults()->empowerLevel, 2);
  ASSERT_EQ(restored.CurrentFightingEntities().size(), 1u);
  // The restart makes the entities again, so the hero is taken from the restored button and not
  // from the reference above.
  Entity& again = *restored.CurrentFightingEntities().front();
  EXPECT_TRUE(again.IsInCombat());
  // Computed again from the wounds before the fight, not from those it already left.
  EXPECT_FLOAT_EQ(again.LastKnownWounds(), 0.2f);
  // Allows half of the fight's loss on top. If the fight took the wounds from 0.2 to 0.3 the limit
  // would be 0.35, while wounding twice would reach about 0.4.
  EXPECT_LT(again.CurrentWounds(), woundsAfterFight + 0.5f * (woundsAfterFight - 0.2f));
  // The start-up's save may still be on its way to disk, and the writer holds Locked while it writes.
  map.Game().SaveService().WaitForWriter();
  EXPECT_FALSE(map.Game().Locked());
}

TEST_F(ArenaIconTest, ASecondStageWaitComesBackFromTheSecondArenasRecordWhereverItStands) {
  UIArenaIcon& chain = map.Button(3);
  Adventurer& hero = map.Recruit(2, CombatPosition::TopFront);
  map.Fight(chain, {&hero});
  map.Collect(chain);
  map.Game().Save_Implementation();
  // The first stage's own record stands after the second's.
  auto& records = Data().Arenas();
  const auto second =
      std::find_if(records.begin(), records.end(), [](const SerializedArena& r) { return r.ID == "area_02_fight_02"; });
  ASSERT_NE(second, records.end());
  EXPECT_EQ(second->CurrentFight, 1);
  // Copied before the erase, which would leave the iterator invalid. Putting the copy in front
  // makes the second arena's record the first one read.
  SerializedArena moved = *second;
  records.erase(second);
  records.insert(records.begin(), moved);
  map.world.save->Save();
  // The restart must not begin while the edited records are still being written.
  map.world.save->WaitForWriter();

  map.StartScene();
  UIArenaIcon& restored = map.Button(3);
  EXPECT_EQ(restored.CurrentArenaIndex(), 1);
  ASSERT_EQ(restored.CurrentFightingEntities().size(), 1u);
  EXPECT_EQ(dynamic_cast<Adventurer&>(*restored.CurrentFightingEntities().front()).AdventurerID(), 2);
  EXPECT_TRUE(restored.CurrentFightingEntities().front()->IsInCombat());
  EXPECT_EQ(restored.GetArena()->State(), ArenaState::ReadyFight);
  // The first stage is over and the second not yet fought, so the button waits without a
  // countdown.
  EXPECT_FALSE(restored.CountdownTimer().Started());
}

TEST_F(ArenaIconTest, AHarvestSavedWithNoTimeLeftComesBackWithOneSecond) {
  UIArenaIcon& button = map.Button(0);
  button.GetArena()->SetState(ArenaState::ReadyHarvest);
  button.OnClicked();
  // Leaves one second, so the harvest is still running when it is saved. The record is then set to
  // zero by hand, a value that must come back as 1.
  button.ReduceTimer(button.TimerDuration() - 1);
  map.Game().Save_Implementation();
  for (SerializedArena& record : Data().Arenas()) {
    if (record.ID == "area_01_fight_01") record.TimeRemaining = 0;
  }
  map.world.save->Save();
  map.world.save->WaitForWriter();
  map.StartScene();
  EXPECT_EQ(map.Button(0).GetArena()->State(), ArenaState::Harvesting);
  EXPECT_EQ(map.Button(0).TimerDuration(), 1);
}

TEST_F(ArenaIconTest, AVoidArenaHarvestsWithHalfTheSpeedUp) {
  Data().SelectedSpeedCount = 1;
  UIArenaIcon& button = map.Button(0);
  Arena& arena = *button.GetArena();
  // Three times the least time is the harvest without any speed-up; the two checks below measure
  // against it.
  const int base = static_cast<int>(RoundToEven(static_cast<float>(arena.MinimumTime()) * 3));
  arena.SetState(ArenaState::ReadyHarvest);
  button.OnClicked();
  // One speed-up takes 40 percent off, and a void arena gets half of that, 20 percent. A base of
  // 60 seconds would become 36, and 48 in a void arena.
  EXPECT_EQ(button.TimerDuration(), static_cast<int>(RoundToEven(static_cast<float>(base) * 0.6f)));
  button.AbandonFight();
  arena.Record().isVoid = true;
  arena.SetState(ArenaState::ReadyHarvest);
  button.ReduceTimer(1'000'000);
  map.Settle();
  button.OnClicked();  // collects the first harvest
  arena.SetState(ArenaState::ReadyHarvest);
  button.OnClicked();
  EXPECT_EQ(button.TimerDuration(), static_cast<int>(RoundToEven(static_cast<float>(base) * 0.8f)));
}

}  // namespace
}  // namespace zv::test
