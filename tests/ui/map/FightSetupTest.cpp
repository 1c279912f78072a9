/*
 * Checks the screen on which a team is placed before a fight: which slots are open, how heroes are
 * picked, moved and released, and what happens when the start button is held. A test builds an
 * arena and a fake map button, recruits heroes, opens the setup and then clicks icons or calls
 * SelectHero. Time passes only through Frames, so holds, fades and the delayed computation are
 * measured in exact frame counts. The outcome is read from the screen and from counters kept by
 * the fake game and the fake button.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SetupFixture.h"
#include "core/Log.h"

namespace zv::test {
namespace {

// Hero and enemy icons share one slot order: 0 is top front, 1 bottom front, 2 top back and 3
// bottom back.
class FightSetup : public SetupScreens {
 protected:
  std::vector<Entity*> Team() {
    std::vector<Entity*> out;
    for (int i = 0; i < 4; ++i)
      if (Entity* hero = setup.LeftIcon(i).GetEntity()) out.push_back(hero);
    return out;
  }
  void Open(Arena& arena, FakeSetupIcon& icon, std::vector<Entity*> preset = {}) {
    setup.Activate(&arena, &icon, 0, std::move(preset), false, false, false);
  }
  // Holds the start button to its end.
  void HoldStart() {
    // The pointer goes down and is not released. 165 frames of 1/64 second make about 2.58
    // seconds, four frames more than the 161 that end the hold in the test with three heroes. That
    // is enough for one or two heroes, but not for the delayed computation of a larger team. A
    // step of 1/64 is exact in binary, so the sum gathers no rounding error.
    setup.startButton()->pointer()->down();
    Frames(165, 1.0f / 64);
  }
};

// The two disabled back places lock hero slots only; the enemy at the bottom back is still shown
// on the right.
TEST_F(FightSetup, OpensWithTheEnemiesAtTheirPlacesAndOnlyTheAllowedHeroSlots) {
  ArenaRecord record = Record();
  record.topBackEnabled = record.botBackEnabled = false;
  record.eternal = true;  // its enemies keep the health they lost
  Arena& arena = MakeArena(record);
  // The blow must land before Open, so that the setup meets an enemy who is already down.
  arena.Enemies()[1]->ApplyPureDamage(arena.Enemies()[1]->MaxHealth(), nullptr, false);  // the bandit has fallen
  FakeSetupIcon icon(arena);
  Adventurer& front = Recruit("Misnea");
  Adventurer& back = Recruit("Mirley");
  front.CurrentCombatPosition = CombatPosition::BotFront;
  back.CurrentCombatPosition = CombatPosition::TopBack;
  Open(arena, icon, {&front, &back});

  EXPECT_TRUE(setup.active());
  EXPECT_EQ(setup.titleText()->text().toStdString(), arena.Name());
  EXPECT_EQ(setup.RightIcon(0).GetEntity(), arena.Enemies()[0].get());
  EXPECT_TRUE(setup.RightIcon(1).IsLocked()) << "no enemy stands there";
  // The index in Enemies() is not the slot: the second enemy stands at the bottom back, which is
  // icon 3.
  EXPECT_EQ(setup.RightIcon(3).GetEntity(), arena.Enemies()[1].get());
  EXPECT_FALSE(setup.RightIcon(3).entityIcon()->shown()) << "a fallen enemy shows as empty";
  EXPECT_FALSE(setup.LeftIcon(0).IsLocked());
  EXPECT_TRUE(setup.LeftIcon(2).IsLocked());
  EXPECT_TRUE(setup.LeftIcon(3).IsLocked());
  EXPECT_EQ(setup.LeftIcon(1).GetEntity(), &front);
  EXPECT_EQ(setup.LeftIcon(2).GetEntity(), nullptr) << "a preset back hero is not placed";
  EXPECT_EQ(setup.AdventurerCount(), 1);
  EXPECT_TRUE(setup.startButton()->active());
}

// Placing a hero who already has a slot must empty the old one, so the count stays at 1 throughout
// the move.
TEST_F(FightSetup, PlacingAHeroTwiceMovesItAndRemovingTheLastHidesStartAndShare) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& hero = Recruit("Misnea");
  Open(arena, icon);
  EXPECT_FALSE(setup.startButton()->active());
  EXPECT_FALSE(setup.shareNode()->active());

  setup.LeftIcon(0).button()->click();  // the picker opens with the one hero and places it at once
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), &hero);
  EXPECT_EQ(setup.AdventurerCount(), 1);
  EXPECT_TRUE(setup.LeftIcon(0).IsHighlighted());
  EXPECT_TRUE(setup.heroCard()->active());
  EXPECT_TRUE(setup.startButton()->active());

  setup.SelectHero(CombatPosition::BotBack, &hero);
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), nullptr);
  EXPECT_EQ(setup.LeftIcon(3).GetEntity(), &hero);
  EXPECT_EQ(setup.AdventurerCount(), 1);
  EXPECT_TRUE(hero.LoneWolf()) << "a hero alone fights as a lone wolf";

  setup.RemoveHero(true);
  EXPECT_EQ(setup.AdventurerCount(), 0);
  // The count drops at once, but the start button and the share node are checked only after some
  // frames, which leaves them time to go.
  Frames(30);
  EXPECT_FALSE(setup.startButton()->active());
  EXPECT_FALSE(setup.shareNode()->active());
}

// The place of a rune in the skill row follows its equipment slot: ActiveRune2 is index 1 and
// ActiveRune5 is index 4. Selecting the same hero again after the change of stat is what brings
// the card up to date.
TEST_F(FightSetup, TheHeroCardShowsFourSkillsOrFiveForASpellweaver) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& hero = Recruit("Misnea");
  auto rune = heroes::MakeRune(20, 1);
  auto fifth = heroes::MakeRune(21, 1);
  heroes::EquipLikeScreen(hero, rune, EquipmentSlot::ActiveRune2);
  Open(arena, icon);
  for (int spellweave : {0, 1}) {
    SCOPED_TRACE(spellweave);
    heroes::SetStat(hero, AttributeType::Spellweave, spellweave);
    if (spellweave) heroes::EquipLikeScreen(hero, fifth, EquipmentSlot::ActiveRune5);
    setup.SelectHero(CombatPosition::TopFront, &hero);
    EXPECT_EQ(setup.hero4Skills()->shown(), spellweave == 0);
    EXPECT_EQ(setup.hero5Skills()->shown(), spellweave > 0);
    const auto& row = spellweave ? setup.HeroSkills2() : setup.HeroSkills();
    ASSERT_EQ(row.size(), spellweave ? 5u : 4u);
    EXPECT_EQ(row[1]->Item(), rune) << "the second skill is the second rune's";
    if (spellweave) {
      EXPECT_EQ(row[4]->Item(), fifth);
    }
  }
}

TEST_F(FightSetup, SoloModePlacesTheOnlyHeroAndNoFreeHeroShowsTheNotice) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& hero = Recruit("Misnea");
  // The mode is set before Open, because the lone hero is placed while the setup opens.
  game.data.CurrentGameMode() = GameMode::Solo;
  Open(arena, icon);
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), &hero);
  EXPECT_EQ(setup.AdventurerCount(), 1);

  hero.SetIsInCombat(true);  // busy elsewhere: nobody to pick
  setup.LeftIcon(1).button()->click();
  EXPECT_FALSE(setup.picker()->active());
  EXPECT_TRUE(setup.noAdventurers()->active());
}

// Both heroes of the first stage still count as in combat, and one is badly wounded, yet the
// picker must offer them, in the order of the button's team. Fios is free but was not in that
// team, so the list holds two entries and not three.
TEST_F(FightSetup, TheSecondStageListsTheFirstStagesHeroesEvenWoundedAndReleasesTheOnesLeftOut) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& a = Recruit("Misnea");
  Adventurer& b = Recruit("Mirley");
  Recruit("Fios");
  a.SetIsInCombat(true);
  b.SetIsInCombat(true);
  b.SetWounds(0.999f);
  icon.secondStage = true;
  icon.team = {&a, &b};
  Open(arena, icon);
  EXPECT_TRUE(setup.abandonButton()->active());
  setup.LeftIcon(0).button()->click();
  ASSERT_TRUE(setup.picker()->active());
  EXPECT_EQ(setup.picker()->ShownCount(), 2);
  EXPECT_EQ(setup.picker()->Entry(0).GetEntity(), &a);
  EXPECT_EQ(setup.picker()->Entry(1).GetEntity(), &b);
  setup.picker()->Entry(0).button()->click();

  // Only the first hero was picked, so starting must clear the combat flag of the second, who
  // would otherwise stay busy.
  HoldStart();
  EXPECT_EQ(game.fightsComputed, 1);
  EXPECT_FALSE(b.IsInCombat()) << "left out of the second stage";
}

// Follows one successful start through all its effects: the fight is computed, the button locked
// and given its result, and the game saved, once each.
TEST_F(FightSetup, TwoHeroesStartAtTheEndOfTheHoldAndTheScreenCloses) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& a = Recruit("Misnea");
  Adventurer& b = Recruit("Mirley");
  Open(arena, icon);
  setup.SelectHero(CombatPosition::TopFront, &a);
  setup.SelectHero(CombatPosition::BotFront, &b);

  HoldStart();
  EXPECT_FALSE(calculating.active()) << "no calculating panel for two heroes";
  EXPECT_EQ(game.fightsComputed, 1);
  EXPECT_EQ(icon.locks, 1);
  EXPECT_EQ(icon.results, 1);
  EXPECT_EQ(game.saves, 1);
  EXPECT_EQ(game.levelStarts, std::vector<std::string>{"area_01_fight_01"});
  EXPECT_EQ(game.areasSelected, std::vector<int>{arena.GetZoneIDSafeForAspects()});
  // The game is locked once and unlocked once, in that order. The outer parentheses keep the comma
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(game.lockChanges, (std::vector<bool>{true, false}));
  EXPECT_FALSE(game.locked);
  Frames(30);
  EXPECT_FALSE(setup.active());
}

// The hold ends at frame 161. The computation then waits for two frame ends and half a second,
// which is 32 frames of 1/64, so it is still open after 2 more frames and done after another 34.
TEST_F(FightSetup, ThreeHeroesComputeBehindTheCalculatingPanelWhichTakesEveryTapAndTheBackKey) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  for (const char* name : {"Misnea", "Mirley", "Fios"}) Recruit(name);
  Open(arena, icon);
  setup.SelectHero(CombatPosition::TopFront, game.heroes[0].get());
  setup.SelectHero(CombatPosition::BotFront, game.heroes[1].get());
  setup.SelectHero(CombatPosition::TopBack, game.heroes[2].get());
  setup.startButton()->pointer()->down();
  Frames(161, 1.0f / 64);  // 2.516 seconds: the hold has just ended
  ASSERT_TRUE(calculating.active());
  EXPECT_EQ(game.fightsComputed, 0);
  EXPECT_TRUE(calculating.screen()->group()->blocksInput());
  // The panel is the manager's current screen, so the back key reaches it and not the setup
  // beneath.
  EXPECT_EQ(manager.GetCurrentScreen(), calculating.screen());
  manager.Back();
  EXPECT_TRUE(setup.active()) << "the back key does nothing while the fight is computed";
  // Must be ignored: a second run would raise the count of fights or of locks above 1 in the
  // checks below.
  setup.StartFight();  // a second start while the first runs
  Frames(2, 1.0f / 64);
  EXPECT_EQ(game.fightsComputed, 0) << "two frame ends, then half a second";
  Frames(34, 1.0f / 64);
  EXPECT_EQ(game.fightsComputed, 1);
  EXPECT_FALSE(calculating.active());
  EXPECT_FALSE(game.locked);
  EXPECT_EQ(icon.locks, 1);
}

// A failed fight must leave nothing half started: no hero busy, no lock held, nothing saved, and
// the fill of the button back at 0.
TEST_F(FightSetup, AFailedStartReleasesTheHeroesResetsTheArenaAndLetsTheButtonBeHeldAgain) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& a = Recruit("Misnea");
  Open(arena, icon);
  setup.SelectHero(CombatPosition::TopFront, &a);
  // Set by hand, so that the release after the failure can be seen.
  a.SetIsInCombat(true);
  std::vector<LogEntry> errors;
  ScopedLogListener listen([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry);
  });
  game.failFight = true;
  HoldStart();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(a.IsInCombat());
  EXPECT_EQ(arena.State(), arena.DefaultState());
  EXPECT_EQ(icon.refreshes, 1) << "the map button shows the arena ready again";
  EXPECT_EQ(game.saves, 0);
  EXPECT_FALSE(game.locked);
  EXPECT_FALSE(calculating.active());
  EXPECT_EQ(setup.startButton()->fillAmount(), 0);
}

// AlwaysShow plays even for an arena already seen. A forced intro overrides AlwaysHide, but only
// while the arena is unseen.
TEST_F(FightSetup, TheIntroPlaysAsTheOptionSaysAndOncePerArena) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  struct Case {
    FightIntroOptions option;
    bool forceAnim, seen, plays;
  };
  const Case cases[] = {
      {FightIntroOptions::AlwaysShow, false, true, true},  {FightIntroOptions::AlwaysHide, false, false, false},
      {FightIntroOptions::AlwaysHide, true, false, true},  {FightIntroOptions::AlwaysHide, true, true, false},
      {FightIntroOptions::Once, false, false, true},       {FightIntroOptions::Once, false, true, false},
      {FightIntroOptions::OncePerDay, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option));
    game.data.CurrentIntroOptions = c.option;
    game.data.FightIntroSeen().clear();
    if (c.seen) game.data.FightIntroSeen().push_back(arena.ID());
    setup.Activate(&arena, &icon, 0, {}, c.forceAnim, false, false);
    EXPECT_EQ(setup.Animations().IsPlaying(UIFightSetupPanel::kIntroClip), c.plays);
    // An arena is recorded when its intro plays and never twice: AlwaysShow on a seen arena leaves
    // one entry, while an intro that is hidden for an unseen arena leaves none.
    EXPECT_EQ(std::count(game.data.FightIntroSeen().begin(), game.data.FightIntroSeen().end(), arena.ID()),
              c.plays || c.seen ? 1 : 0);
    // Without this the clip could still be running when the next case asks whether it plays.
    setup.Animations().Stop();
  }
}

TEST_F(FightSetup, TheEmpowerLevelRebuildsOnlyTheOpenSetupsEnemies) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  game.data.BonusMultiQuestCount = 3;
  const std::int64_t base = arena.Enemies()[0]->MaxHealth();
  Open(arena, icon);
  EXPECT_TRUE(setup.empowerButton()->shown());
  setup.RightIcon(0).button()->click();
  ASSERT_TRUE(setup.enemyCard()->active());
  information.RefreshEmpowerWindow(2);
  EXPECT_EQ(setup.EmpowerLevel(), 2);
  EXPECT_EQ(setup.empowerCount()->text(), QStringLiteral("+2"));
  EXPECT_GT(arena.Enemies()[0]->MaxHealth(), base);
  // The enemy is fetched from the arena again, since the card has to show the object the arena
  // holds after the rebuild.
  EXPECT_EQ(setup.enemyCard()->GetEntity(), arena.Enemies()[0].get()) << "the card shows the stronger enemy";

  setup.screen()->Disable(false, true, true, false);
  information.RefreshEmpowerWindow(0);
  EXPECT_EQ(setup.EmpowerLevel(), 0);
  // The level is back at 0, but the enemies keep the health of level 2, which shows that they were
  // not rebuilt.
  EXPECT_GT(arena.Enemies()[0]->MaxHealth(), base) << "a closed setup's arena, maybe fighting, is left alone";
}

}  // namespace
}  // namespace zv::test
