/*
 * Checks what the panel after a fight pays, shows and offers, first on its state and then in real
 * windows. Most tests take the same path: Collect fights, ends the countdown and taps the arena's
 * button, and the copied results go to the panel's Activate. Its third argument decides whether
 * the rewards are granted or an old fight is only shown again. What the panel asks of other
 * screens goes through PostFightLinks, where a fake records the calls. Time moves only when a test
 * ticks the scene, so counters, sliding bars and delayed starts can be checked halfway.
 */
#include "ui/map/UIPostFightPanel.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <functional>

#include "Artifacts.h"
#include "MapFixture.h"
#include "QmlWindow.h"
#include "core/settings/Settings.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/map/Map.h"
#include "ui/map/PostFightLinks.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// Each call is only recorded and changes neither hero nor game. A change a test sees after such a
// call therefore comes from the panel or the game. The kept pointers are borrowed from the world
// of the fixture.
class FakePostFightLinks final : public PostFightLinks {
 public:
  void OpenFightSetup(Arena& arena, UIArenaIcon&, int, const std::vector<Entity*>& heroes, bool forceAnimation,
                      bool practice, bool) override {
    // Keeps the four arguments the tests compare; the button, the number and the last flag are
    // dropped.
    setups.push_back({arena.ID(), heroes, forceAnimation, practice});
  }
  void AddRecentFight(const FightResults&, UIArenaIcon*, Arena& arena, const std::vector<CombatPosition>&) override {
    recentFights.push_back(arena.ID());
  }
  void StartRest(Entity& hero) override { restsStarted.push_back(&hero); }
  void UseHealingPotion(Entity& hero, int cost) override { potions.emplace_back(&hero, cost); }
  void SetCalculatingShown(bool shown) override { calculating = shown; }
  void OfferTutorial(AutoTutorials tutorial) override { tutorials.push_back(tutorial); }
  void ShowItemCard(const InventoryItem& item) override { cards.push_back(item.ItemID()); }
  // Needed for the share button to appear at all in the victory test.
  bool OffersShare() const override { return true; }

  struct Setup {
    std::string arena;
    std::vector<Entity*> heroes;
    bool forceAnimation;
    bool practice;
  };
  std::vector<Setup> setups;
  std::vector<std::string> recentFights;
  std::vector<Entity*> restsStarted;
  std::vector<std::pair<Entity*, int>> potions;
  std::vector<AutoTutorials> tutorials;
  std::vector<int> cards;
  bool calculating = false;
};

// An even number, so that half of the count-up is a whole one: 40.
constexpr int kArenaExp = 80;

class PostFight : public ::testing::Test {
 protected:
  PostFight() {
    // Written into the records before the scene starts, so each arena grants the same experience.
    for (auto& arena : map.world.scenes.records.arenas) arena->Record().exp = kArenaExp;
    map.StartScene();
    // The scene root makes the panel and the fixture keeps a plain pointer, which is not for it to
    // delete.
    panel = &map.scene->Root().Make<UIPostFightPanel>();
    PostFightLinks::Install(&links);
  }
  // `links` is destroyed before `map`, since members go in reverse order. Taking the links out
  // first keeps the scene from reaching a dead object while it is torn down.
  ~PostFight() override { PostFightLinks::Install(nullptr); }

  // Fights with these heroes, ends the countdown and taps the button, as the player collects.
  FightResults Collect(UIArenaIcon& button, const std::vector<Entity*>& heroes, bool practice = false) {
    map.Fight(button, heroes, practice);
    // Far more than a fight's countdown, so it is over at once.
    button.ReduceTimer(1'000'000);
    map.Settle();
    button.OnClicked();
    EXPECT_NE(button.CurrentResults(), nullptr);
    // A copy of its own lets a test show the same fight several times, whatever the button does
    // with its results after the panel has taken them.
    return button.CurrentResults()->Clone();
  }
  void Frames(float seconds) {
    // 1/64 is exact in a float: half a second is 32 ticks, with no drift.
    for (float t = 0; t < seconds; t += 1.0f / 64) map.scene->Tick(1.0f / 64);
  }
  std::vector<bool> FightButtons() {
    // The order of the flags is setup, practice, repeat, rest and repeat, harvest; the expected
    // lists in the tests follow it.
    return {panel->setupButton()->shown(), panel->practiceButton()->shown(), panel->repeatButton()->shown(),
            panel->restAndRepeatButton()->shown(), panel->purifyButton()->shown()};
  }

  MapWorld map;
  FakePostFightLinks links;
  UIPostFightPanel* panel = nullptr;
};

TEST_F(PostFight, AVictoryPaysOnceHandsTheFightBackAndOffersTheRepeat) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = Collect(button, {&hero});
  ASSERT_EQ(results.winningSide, LeftRight::Left);
  GameManager& game = map.Game();
  // Read after the fight was collected and before the panel opens, so the difference below is what
  // Activate itself pays.
  const std::int64_t gold = game.PlayerGold();

  panel->Activate(&button, results, true, nullptr);
  EXPECT_TRUE(panel->active());
  EXPECT_TRUE(panel->title()->text().contains("Victory!"));
  EXPECT_EQ(game.PlayerGold() - gold, panel->goldObtained()->text().toLongLong()) << "the gold shown is the gold paid";
  EXPECT_EQ(panel->CurrentExpGained(), kArenaExp);
  EXPECT_FALSE(hero.IsInCombat()) << "the button released the hero";
  EXPECT_EQ(button.GetArena()->KillCount(), 1);
  EXPECT_EQ(links.recentFights, std::vector<std::string>{"area_01_fight_01"});
  EXPECT_TRUE(panel->shareFightButton()->shown());
  EXPECT_EQ(FightButtons(), (std::vector{true, false, true, false, false})) << "setup and repeat";
  // The first win leaves one more to go, so in this world two wins fill the harvest.
  EXPECT_EQ(panel->purificationCount()->text(), "Harvest in: 1");
  // One hero fought, so the second row stays hidden.
  EXPECT_TRUE(panel->HeroRow(0).shown());
  EXPECT_FALSE(panel->HeroRow(1).shown());

  // The experience counts up over one second and stops at what was gained.
  EXPECT_EQ(panel->expObtained()->text(), "Exp Gained: 0");
  Frames(0.5f);
  // "Exp Gained: " is 12 characters long, so mid(12) leaves the number alone. After half of the
  // one-second count it is about 40 of 80, give or take 2 for the frame steps.
  EXPECT_NEAR(panel->expObtained()->text().mid(12).toInt(), kArenaExp / 2.0, 2);
  // 1.5 s in all, well past the end of the count, to show that it stops at the full amount.
  Frames(1.0f);
  EXPECT_EQ(panel->expObtained()->text(), QStringLiteral("Exp Gained: %1").arg(kArenaExp));
  EXPECT_FALSE(panel->goldRewardIcon()->shown() == false) << "the gold picture is revealed";
}

// The fight that fills the harvest says the harvest waits, beside the harvest button, instead of
// counting the fights to the next one.
TEST_F(PostFight, TheFightThatFillsTheHarvestSaysItIsReady) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  panel->Activate(&button, Collect(button, {&hero}), true, nullptr);
  ASSERT_EQ(panel->purificationCount()->text(), "Harvest in: 1");
  // Gives the hero its health and stamina back, so the second fight starts from the same condition
  // as the first.
  hero.ResetHealthAndWounds();
  panel->Activate(&button, Collect(button, {&hero}), true, nullptr);
  ASSERT_EQ(button.GetArena()->State(), ArenaState::ReadyHarvest);
  EXPECT_TRUE(panel->purifyButton()->shown());
  EXPECT_EQ(panel->purificationCount()->text(), "Harvest ready");
}

TEST_F(PostFight, AHerosRowSlidesItsHealthToTheLowestOfTheFightAndItsStaminaToWhatTheFightLeft) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = Collect(button, {&hero});
  // The fight's own figures are replaced by chosen ones: health fell to 0.4, and the wounds went
  // from none to 0.3.
  hero.SetLowestHealthRatioReached(0.4f);
  hero.SetLastKnownWounds(0.0f);
  hero.SetWounds(0.3f);
  panel->Activate(&button, results, true, nullptr);
  // Both ends are read after Activate, so the checks follow the values the panel worked with.
  // Wounds are the reverse of stamina: 0.3 wounds leave 0.7.
  const float lowest = hero.LowestHealthRatioReached();
  const float stamina = 1.0f - hero.CurrentWounds();
  ASSERT_LT(lowest, 1.0f);
  ASSERT_LT(stamina, 1.0f);

  UISlidingBar& health = *panel->HeroRow(0).healthBar();
  UISlidingBar& rest = *panel->HeroRow(0).staminaBar();
  EXPECT_EQ(health.CurrentEntity(), &hero);
  EXPECT_EQ(rest.CurrentEntity(), &hero);
  const float start = health.SliderValue();
  EXPECT_FLOAT_EQ(health.trailing(), start) << "the health the hero had trails behind the moving bar";
  EXPECT_FLOAT_EQ(rest.SliderValue(), 1.0f) << "stamina starts from the wounds the hero went in with";
  EXPECT_FLOAT_EQ(panel->DetailedHeroRow(0).healthBar()->SliderValue(), lowest) << "the detailed row stands at once";

  Frames(0.5f);
  // Halfway through its second the bar stands in the middle: from 1.0 to 0.7 that is 0.85.
  EXPECT_NEAR(rest.SliderValue(), (1.0f + stamina) / 2, 0.02f) << "stamina takes a second";
  // Half a second is a third of the 1.5 s slide. From a start of 1.0 to 0.4 the bar would stand at
  // 0.8.
  EXPECT_NEAR(health.SliderValue(), start + (lowest - start) / 3, 0.02f) << "health takes a second and a half";
  // 1.6 s in all, so the longer slide has ended too. The trailing part stays at the starting
  // health to show what was lost.
  Frames(1.1f);
  EXPECT_FLOAT_EQ(rest.SliderValue(), stamina);
  EXPECT_FLOAT_EQ(health.SliderValue(), lowest);
  EXPECT_FLOAT_EQ(health.trailing(), start);
}

TEST_F(PostFight, AFightShownAgainFromTheListGrantsNothing) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = Collect(button, {&hero});
  panel->Activate(&button, results, true, nullptr);
  // The three values are read after the granting call, so any later change could only come from
  // showing the fight again.
  const std::int64_t gold = map.Game().PlayerGold();
  const int exp = map.Game().GuildExp();
  const int kills = button.GetArena()->KillCount();

  // No rewards, and the arena is passed in: this is how the list of recent fights opens the panel.
  panel->Activate(&button, results, false, button.GetArena());
  EXPECT_TRUE(panel->active());
  EXPECT_TRUE(panel->IsRecentFight());
  EXPECT_EQ(map.Game().PlayerGold(), gold);
  EXPECT_EQ(map.Game().GuildExp(), exp);
  EXPECT_EQ(button.GetArena()->KillCount(), kills);
  EXPECT_EQ(links.recentFights.size(), 1u) << "no second entry";
  EXPECT_TRUE(panel->expObtained()->text().isEmpty());
  EXPECT_TRUE(panel->goldObtained()->text().isEmpty()) << "not the gold the fight paid when it was collected";
  EXPECT_FALSE(panel->shareFightButton()->shown());
  EXPECT_EQ(FightButtons(), std::vector<bool>(5, false));
}

TEST_F(PostFight, ExperienceAddsTheEmpowerShareOfTheAuthoredExperience) {
  SettingsSet settings = Settings::Current();
  settings.global.EmpowerExpBonus = 10;
  ScopedSettings scoped(settings);
  Arena& arena = map.ArenaOf("area_01_fight_01");
  // Without empowerment the arena's own experience is returned unchanged.
  EXPECT_EQ(UIPostFightPanel::ExpOfFight(arena, 0), 80);
  // With a bonus of 10 each empower point adds a tenth of the arena's experience: 8 on 80, so 40
  // for five.
  EXPECT_EQ(UIPostFightPanel::ExpOfFight(arena, 5), 120) << "80 + 5 / 100 x 80 x 10";
}

// The statistics are set by hand, so no fight is needed; CreateStats works from the hero alone.
TEST_F(PostFight, AHerosResultTextsFollowItsFightStatistics) {
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  hero.AddDamageDealt(12'345);
  hero.SetDamageDealtAbsorbedByArmor(4'115);  // a quarter of 16,460
  hero.SetHealingDone(300);
  hero.SetDamageTaken(900);
  // The mitigated share is taken of all that came in: 100 of 900 + 100 is 10%.
  hero.SetDamageTakenAbsorbedByArmor(100);
  hero.SetHealingReceived(250);
  hero.SetTotalHealingReceived(400);
  // Overhealing is measured against the total of 400 and not the 250 received: 50 / 400 is 12.5%,
  // shown as 12%.
  hero.SetOverhealingReceived(50);  // 12.5 %, rounded to even
  // One critical hit, two hits and one miss make four attacks, hence 25%, 50% and 25%. Glances are
  // left unset and count as 0%.
  hero.SetCriticalHitsGiven(1);
  hero.SetHitsGiven(2);
  hero.SetMissesGiven(1);
  hero.SetFainted(true);

  const EntityPostCombatStats stats = UIPostFightPanel::CreateStats(hero);
  // Rebuilds a line as the panel writes it, the label plain and the value bold in a colour; the
  // texts are compared whole, so the markup has to match to the letter.
  const auto line = [](const char* label, const char* value) {
    return std::string(label) + "<b><color=#FFBE2B>" + value + "</color></b>";
  };
  EXPECT_EQ(stats.damageDoneAdvanced, line("Damage Dealt: ", "12K") + "\n" + line("Mitigated: ", "25%") + "\n" +
                                          line("Healing Done: ", "300") + "\n" + line("Recovery: ", "0"));
  EXPECT_EQ(stats.damageTakenAdvanced, line("Damage Taken: ", "900") + "\n" + line("Mitigated: ", "10%") + "\n" +
                                           line("Heals Received: ", "250") + "\n" + line("Overheal: ", "12%"));
  EXPECT_EQ(stats.outgoingHits, line("Crit: ", "25%") + "\n" + line("Hit: ", "50%") + "\n" + line("Glance: ", "0%") +
                                    "\n" + line("Miss: ", "25%"));
  EXPECT_EQ(stats.incomingHits, line("Crit: ", "0%") + "\n" + line("Hit: ", "0%") + "\n" + line("Glance: ", "0%") +
                                    "\n" + line("Miss: ", "0%"))
      << "no attack received: no division by zero";
  EXPECT_EQ(stats.damageDoneSimple, "12K");
  EXPECT_EQ(stats.healingDoneSimple, "300");
  // The flag follows SetFainted above; a hero that fainted counts as fallen on its row.
  EXPECT_TRUE(stats.wasDead);
}

TEST_F(PostFight, TheDetailedRowsShowTheSameHeroesAndAKeptFightShowsItsKeptTexts) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = Collect(button, {&hero});
  panel->Activate(&button, results, true, nullptr);
  // Worked out again from the same hero after the panel opened. Nothing touched the hero in
  // between, so both must agree.
  const EntityPostCombatStats now = UIPostFightPanel::CreateStats(hero);
  EXPECT_EQ(panel->HeroRow(0).damage()->text(), QString::fromStdString(now.damageDoneSimple));
  ASSERT_TRUE(panel->DetailedHeroRow(0).shown());
  EXPECT_FALSE(panel->DetailedHeroRow(1).shown());
  EXPECT_EQ(panel->DetailedHeroRow(0).outgoingHits()->text(), QString::fromStdString(now.outgoingHits));
  EXPECT_EQ(panel->DetailedHeroRow(0).ready(), panel->HeroRow(0).ready());

  // A fight of the recent list shows the texts kept with it, whatever the hero did since.
  EntityPostCombatStats kept = now;
  // Values no real fight of this hero would give, so a row that still read the hero would be
  // noticed.
  kept.damageDoneSimple = "7";
  kept.damageDoneAdvanced = "kept";
  kept.wasDead = true;
  const std::vector<EntityPostCombatStats> list{kept};
  // The fifth argument points to the kept texts, one entry for each hero row in order. The list
  // stays alive until the end of the test.
  panel->Activate(&button, results, false, button.GetArena(), &list);
  EXPECT_EQ(panel->HeroRow(0).damage()->text(), "7");
  EXPECT_TRUE(panel->HeroRow(0).fell());
  EXPECT_EQ(panel->DetailedHeroRow(0).damage()->text(), "kept");
}

TEST_F(PostFight, EveryRewardIsGrantedEvenBeyondTheEightPictures) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  // Ten equal rewards of one piece each, two more than the row has pictures for.
  button.GetArena()->Record().rewardItems.assign(10, RewardItem{kMaterial, 100, 0, 1, 1, false});
  const FightResults results = Collect(button, {&hero});
  // Taken after the fight and before Activate, so the ten pieces counted are the ones the panel
  // grants.
  const int before = map.Game().GetPlayerInventoryQuantity(kMaterial);
  panel->Activate(&button, results, true, nullptr);
  EXPECT_EQ(map.Game().GetPlayerInventoryQuantity(kMaterial) - before, 10);

  // The row reveals what fits, one square after the other, and a tap opens the reward's card.
  Frames(3.0f);
  for (int i = 0; i < UIPostFightPanel::kRewardIcons; ++i) {
    ASSERT_TRUE(panel->Reward(i).active()) << i;
    ASSERT_NE(panel->Reward(i).Item(), nullptr);
    EXPECT_EQ(panel->Reward(i).Item()->ItemID(), kMaterial);
  }
  // The last square, so the whole row answers taps. The card goes out through the links, where the
  // fake notes the item.
  panel->Reward(7).button()->click();
  EXPECT_EQ(links.cards, std::vector<int>{kMaterial});
}

TEST_F(PostFight, AReopenedPracticeOffersNoRestAndLeavesTheEnemiesHealthAlone) {
  UIArenaIcon& button = map.Button(0);
  Arena& arena = *button.GetArena();
  arena.Record().eternal = true;
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  // The last argument makes it a practice fight, and the assertion below makes sure the results
  // say so.
  FightResults results = Collect(button, {&hero}, true);
  ASSERT_TRUE(results.practiceFight);
  panel->Activate(&button, results, true, nullptr);
  Entity& foe = *arena.Enemies()[0];
  // The health kept in the results (0.8) and the foe's present health (0.3) differ, so the checks
  // can tell whether the panel wrote the kept value back.
  results.aspectHealth.fill(0.8f);
  foe.ForceSetCurrentHealthRatio(0.3f);
  // An exhausted hero and plenty of gold are what makes a normal fight offer rest and repeat. Its
  // absence below is therefore due to the practice.
  hero.SetWounds(1.0f);
  map.Game().SetPlayerGold(1'000'000);
  const std::int64_t gold = map.Game().PlayerGold();

  panel->Activate(&button, results, false, &arena);
  EXPECT_TRUE(panel->active());
  EXPECT_FLOAT_EQ(foe.CurrentHealthRatio(), 0.3f) << "a fight shown again does not heal the eternal enemies";
  EXPECT_FALSE(panel->restAndRepeatButton()->shown());
  EXPECT_TRUE(links.restsStarted.empty());
  EXPECT_EQ(map.Game().PlayerGold(), gold);

  // Shown with its rewards, a practice puts the enemies back where the fight found them.
  panel->Activate(&button, results, true, nullptr);
  // Same results, but shown with rewards: now the 0.8 kept in them replaces the 0.3.
  EXPECT_FLOAT_EQ(foe.CurrentHealthRatio(), 0.8f);
}

TEST_F(PostFight, AnArenaWhoseSpeedrunFrequencyComesToNoneShowsNoCounter) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = Collect(button, {&hero});
  // Speedrun divides the authored frequency by its factor: one fight in the authored count is none.
  map.Game().SavedState().CurrentGameMode() = GameMode::Speedrun;
  // Changed after the fight was collected, so only the display is affected. The assertion below
  // confirms that the frequency really comes to 0 and there is nothing to count down to.
  button.GetArena()->Record().harvestFrequency = 1;
  ASSERT_EQ(button.GetArena()->HarvestFrequency(), 0);
  panel->Activate(&button, results, false, button.GetArena());
  EXPECT_FALSE(panel->purificationCountImage()->shown());
  EXPECT_TRUE(panel->purificationCount()->text().isEmpty());
}

TEST_F(PostFight, AWonFirstStageOpensTheSecondStagesSetupInsteadOfThePanel) {
  // This button holds two stages, the second being area_02_fight_02.
  UIArenaIcon& chain = map.Button(3);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  // Read before the fight, so the check covers the whole first stage: neither its collection nor
  // the panel pays.
  const std::int64_t gold = map.Game().PlayerGold();
  panel->Activate(&chain, Collect(chain, {&hero}), true, nullptr);
  EXPECT_FALSE(panel->active());
  EXPECT_EQ(map.Game().PlayerGold(), gold);
  ASSERT_EQ(links.setups.size(), 1u);
  EXPECT_EQ(links.setups[0].arena, "area_02_fight_02");
  // The hero of the first stage is handed on to the second stage's setup.
  EXPECT_EQ(links.setups[0].heroes, std::vector<Entity*>{&hero});
  EXPECT_TRUE(links.setups[0].forceAnimation);
  EXPECT_EQ(links.recentFights, std::vector<std::string>{"area_02_fight_02"});
  EXPECT_TRUE(hero.IsInCombat()) << "held for the second stage";
}

TEST_F(PostFight, AnExhaustedHeroRestsAndOnlyRestAndRepeatIsOffered) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& first = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& second = map.Recruit(2, CombatPosition::BotFront);
  const FightResults results = Collect(button, {&first, &second});
  // Full wounds exhaust the second hero only; the first can still fight.
  second.SetWounds(1.0f);
  // With this much gold the cost cannot be what hides a button.
  map.Game().SetPlayerGold(1'000'000);

  panel->Activate(&button, results, true, nullptr);
  EXPECT_EQ(links.restsStarted, std::vector<Entity*>{&second});
  // One exhausted hero is enough to replace the plain repeat by rest and repeat.
  EXPECT_EQ(FightButtons(), (std::vector{true, false, false, true, false}));
  EXPECT_EQ(panel->CurrentRestAllCostTickets(), 1);
  // Other tutorials may be offered as well, so the test looks for this one and does not compare
  // the whole list.
  EXPECT_NE(std::find(links.tutorials.begin(), links.tutorials.end(), AutoTutorials::Resting), links.tutorials.end());

  // Resting the exhausted hero for gold pays once and repeats once, however quick the taps.
  const std::int64_t gold = map.Game().PlayerGold();
  // The first click only opens the question; nothing is paid until the popup's button is pressed.
  panel->restAndRepeatButton()->click();
  EXPECT_TRUE(panel->ConfirmOpen());
  panel->confirmRestExhaustedAndRepeatButton()->click();
  // The quick second tap must find the rest already bought: one payment, one potion and one fight.
  panel->confirmRestExhaustedAndRepeatButton()->click();
  EXPECT_EQ(map.Game().PlayerGold(), gold - panel->CurrentRestExhaustedCost());
  ASSERT_EQ(links.potions.size(), 1u);
  // The panel has taken the gold itself, so the potion is used at a cost of 0; any other cost
  // would charge the player twice.
  EXPECT_EQ(links.potions[0], (std::pair<Entity*, int>{&second, 0}));
  EXPECT_FALSE(second.IsExhausted());
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting) << "two heroes: computed at once";
  EXPECT_FALSE(panel->active());
  // The game must be unlocked again once the fight has started, or later actions would be refused.
  EXPECT_FALSE(map.Game().Locked());
}

TEST_F(PostFight, ARepeatWithThreeHeroesWaitsBehindTheCalculatingPanelAndStartsOnce) {
  UIArenaIcon& button = map.Button(0);
  // Three heroes take the delayed way, while the two in the test before start their fight within
  // the click.
  std::vector<Entity*> team{&map.Recruit(1, CombatPosition::TopFront), &map.Recruit(2, CombatPosition::BotFront),
                            &map.Recruit(3, CombatPosition::TopBack)};
  panel->Activate(&button, Collect(button, team), true, nullptr);
  ASSERT_TRUE(panel->repeatButton()->shown());

  panel->repeatButton()->click();
  // Tapped again before a single frame has passed, when the first start is still pending.
  panel->repeatButton()->click();
  EXPECT_TRUE(links.calculating);
  EXPECT_EQ(button.GetArena()->State(), ArenaState::ReadyFight) << "not yet: two frame ends and half a second";
  // Short of the half second, so the third tap also falls into the wait.
  Frames(0.3f);
  panel->repeatButton()->click();
  EXPECT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);
  // 0.7 s in all, past the delay: the fight has started and the calculating panel is gone.
  Frames(0.4f);
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting);
  EXPECT_FALSE(links.calculating);
  EXPECT_FALSE(panel->active());
  EXPECT_FALSE(map.Game().Locked());
  const Timer& timer = button.CountdownTimer();
  const float remaining = timer.TimeRemainingf();
  // Longer than the delay, so a second start left pending would show by now. The countdown does
  // not move with these ticks, hence the exact comparison: any change would mean it was set anew.
  Frames(0.6f);
  EXPECT_EQ(timer.TimeRemainingf(), remaining) << "no second fight restarted the countdown";
}

TEST_F(PostFight, ARepeatRefusesWhileTheGameIsBusy) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  panel->Activate(&button, Collect(button, {&hero}), true, nullptr);
  map.Settle();
  // Stands for any other work that holds the game's lock while the panel is open.
  map.Game().SetLocked(true);
  panel->repeatButton()->click();
  EXPECT_TRUE(panel->active());
  EXPECT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);
  map.Game().SetLocked(false);
  // The refused tap left nothing behind: the same button works as soon as the lock is gone.
  panel->repeatButton()->click();
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting);
}

// The test window takes a single install function, so the three sets of views are bundled here.
// The panel's window draws the bars of the shell along with the map's views.
void InstallViews(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
  InstallMap(engine);
}

// The panel between the game's bars, in a window of the phone's width.
QByteArray PanelWindow(int height) {
  // The window draws both bars itself and gives the panel the space between them, hence
  // betweenBars: false. HEIGHT is replaced by the height asked for; the width stays at 405.
  return QByteArray(R"(
      import QtQuick
      import Zv.Kit
      import Zv.Map
      Window {
        id: win
        property PostFightState panel
        width: 405; height: HEIGHT; visible: true
        color: Theme.ground
        Stage {
          anchors.fill: parent
          TopBar { id: top; width: parent.width; level: 3; experience: 0.4 }
          Item {
            anchors.top: top.bottom; anchors.bottom: tabs.top; width: parent.width
            UIPostFightPanel { panel: win.panel; betweenBars: false }
          }
          TabBar {
            id: tabs
            anchors.bottom: parent.bottom; width: parent.width
            tabs: [{icon: "medieval-gate", label: "Guild"}, {icon: "visored-helm", label: "Roster"},
                   {icon: "treasure-map", label: "Map"}, {icon: "anvil-impact", label: "Workshop"},
                   {icon: "swap-bag", label: "Store"}]
            states: [0, 0, 2, 0, 0]
            badges: [0, 0, 0, 0, 0]
          }
        }
      })")
      .replace("HEIGHT", QByteArray::number(height));
}

// The panel after a won fight, drawn to artifacts/screens/post-fight-panel.png (and -tall, and the
// rest-and-repeat popup); the repeat is pressed in the real view.
TEST_F(PostFight, TheViewShowsTheResultAndItsRepeatStartsTheFight) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& first = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& second = map.Recruit(2, CombatPosition::BotFront);
  // The two passes belong together: the fight started by the tap in the first window is the one
  // the second pass collects, so their order matters.
  for (auto [height, suffix] : {std::pair{720, ""}, std::pair{900, "-tall"}}) {
    SCOPED_TRACE(height);
    if (height == 720) {
      panel->Activate(&button, Collect(button, {&first, &second}), true, nullptr);
    } else {
      // The fight repeated from the first window.
      button.ReduceTimer(1'000'000);
      map.Settle();
      button.OnClicked();
      ASSERT_NE(button.CurrentResults(), nullptr);
      panel->Activate(&button, button.CurrentResults()->Clone(), true, nullptr);
    }
    // Lets the count-up and both bars reach their end, so the picture shows the final values.
    Frames(1.5f);
    const QByteArray qml = PanelWindow(height);
    QmlWindow view(qml.constData(), {{"panel", panel}}, "PostFight.qml", &InstallViews);
    ASSERT_TRUE(view.Ready());
    PumpFor(50);
    const QImage picture = view.Window()->grabWindow();
    EXPECT_TRUE(picture.save(
        QString::fromStdString(ArtifactPath(std::string("screens/post-fight-panel") + suffix + ".png").string())));

    // Exhausts one hero only to bring up the rest popup for its picture. The panel has to be
    // refreshed because the wounds changed after it opened.
    second.SetWounds(1.0f);
    panel->RefreshAdventurersAndButtons();
    panel->restAndRepeatButton()->click();
    PumpFor(50);
    const QImage popup = view.Window()->grabWindow();
    EXPECT_TRUE(popup.save(
        QString::fromStdString(ArtifactPath(std::string("screens/post-fight-panel-rest") + suffix + ".png").string())));
    panel->confirmCloseButton()->click();
    // Undone again, so that the panel offers the repeat or the harvest for the tap below.
    second.SetWounds(0);
    panel->RefreshAdventurersAndButtons();
    PumpFor(20);

    EXPECT_FALSE(panel->ConfirmOpen());
    // The clicks above are left to settle before the real tap, which has to count as a new one.
    map.Settle();
    // The first win repeats; the second fills the harvest, which the panel then offers instead.
    const char* action = height == 720 ? "repeat" : "purify";
    auto* control = view.Window()->findChild<QQuickItem*>(QString::fromLatin1(action));
    ASSERT_TRUE(control);
    ASSERT_TRUE(control->isVisible());
    view.Tap(control->mapToScene(QPointF(control->width() / 2, control->height() / 2)));
    // In the first window the tap starts the next fight; in the second, with two wins counted, it
    // starts the harvest.
    EXPECT_EQ(button.GetArena()->State(), height == 720 ? ArenaState::Fighting : ArenaState::Harvesting);
    EXPECT_FALSE(panel->active());
  }
}

// A victory's gold flies to the counter from the gold line the panel draws.
TEST_F(PostFight, AVictorysCoinsFlyFromTheGoldItShows) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  // A reference to the recorded bursts, so the one caused by Activate appears in it without
  // another lookup.
  const auto& bursts = map.world.scene->wallet.goldBursts;
  panel->Activate(&button, Collect(button, {&hero}), true, nullptr);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0].delay, 0.5f);

  const QByteArray qml = PanelWindow(720);
  // The window is made after the burst was recorded, so the origin did not come from the drawn
  // item. The test holds the panel's figure against the real layout.
  QmlWindow view(qml.constData(), {{"panel", panel}}, "PostFight.qml", &InstallViews);
  ASSERT_TRUE(view.Ready());
  PumpFor(20);
  auto* gold = view.Window()->findChild<QQuickItem*>(QStringLiteral("goldWon"));
  ASSERT_TRUE(gold);
  ASSERT_TRUE(gold->isVisible());
  // The whole line in scene coordinates, the same ones the origin is given in. Any point inside it
  // will do.
  const QRectF line = gold->mapRectToScene(QRectF(0, 0, gold->width(), gold->height()));
  EXPECT_TRUE(line.contains(QPointF(bursts[0].origin.x, bursts[0].origin.y)))
      << "the coins start at " << bursts[0].origin.x << ", " << bursts[0].origin.y;
}

// The detailed rows carry the numbers of their bars, as the simple rows do: the lowest health of the
// fight and the stamina it left; the four result texts come under the bars, inside the row.
TEST_F(PostFight, TheDetailedRowsShowTheNumbersOfTheirBarsAboveTheirResults) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& first = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& second = map.Recruit(2, CombatPosition::BotFront);
  panel->Activate(&button, Collect(button, {&first, &second}), true, nullptr);
  // The detailed rows are drawn only when details are switched on, and the search below skips
  // hidden items.
  panel->detailsToggle()->SetIsOn(true);
  Frames(1.5f);
  QmlWindow view(PanelWindow(720).constData(), {{"panel", panel}}, "PostFight.qml", &InstallViews);
  ASSERT_TRUE(view.Ready());
  PumpFor(50);
  const auto rect = [](const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
  };
  // The first item of that name drawn under `item`.
  const std::function<QQuickItem*(QQuickItem*, const QString&)> find = [&](QQuickItem* item, const QString& name) {
    // A hidden item ends the search of its whole branch. The cast gives each return the same type,
    // without which the lambda's return type could not be deduced.
    if (!item->isVisible()) return static_cast<QQuickItem*>(nullptr);
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = find(child, name)) return found;
    return static_cast<QQuickItem*>(nullptr);
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QQuickItem* row = find(view.Window()->contentItem(), QStringLiteral("detailed%1").arg(i));
    ASSERT_NE(row, nullptr) << "the detailed row is not drawn";
    PostFightHeroRow& state = panel->DetailedHeroRow(i);
    QQuickItem* results = find(row, QStringLiteral("detailedResults"));
    ASSERT_NE(results, nullptr);
    // Half a pixel is allowed for rounding in the layout.
    EXPECT_LE(rect(*results).bottom(), rect(*row).bottom() + 0.5) << "the results run out of the row";
    for (auto [name, bar] :
         {std::pair{"detailedHealth", state.healthBar()}, std::pair{"detailedStamina", state.staminaBar()}}) {
      SCOPED_TRACE(name);
      QQuickItem* drawn = find(row, QString::fromLatin1(name));
      ASSERT_NE(drawn, nullptr) << "the bar is not drawn";
      // Checked first, because two empty texts would pass the comparison on the next line.
      EXPECT_FALSE(bar->text()->text().isEmpty());
      EXPECT_EQ(drawn->property("text").toString(), bar->text()->text()) << "the bar shows no number";
      // The upper edge of the results must not lie above the lower edge of either bar.
      EXPECT_LE(rect(*drawn).bottom(), rect(*results).top()) << "the results lie over the bar";
    }
  }
}

// A hero who fell keeps its row, greyed, under the replay's skull and with the word "Fell" before its
// state; a hero who stood to the end has neither.
TEST_F(PostFight, AHeroWhoFellIsMarkedSoOnItsRow) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& first = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& second = map.Recruit(2, CombatPosition::BotFront);
  const FightResults results = Collect(button, {&first, &second});
  std::vector<EntityPostCombatStats> kept{UIPostFightPanel::CreateStats(first), UIPostFightPanel::CreateStats(second)};
  // Both flags are set by hand, so the outcome of the fight does not matter: the second hero fell
  // and the first did not.
  kept[0].wasDead = false;
  kept[1].wasDead = true;
  // Shown as a recent fight, so the rows take the kept entries and not the heroes themselves.
  panel->Activate(&button, results, false, button.GetArena(), &kept);
  Frames(1.5f);
  QmlWindow view(PanelWindow(720).constData(), {{"panel", panel}}, "PostFight.qml", &InstallViews);
  ASSERT_TRUE(view.Ready());
  PumpFor(50);
  for (const char* name : {"fellMark", "fellWord"}) {
    SCOPED_TRACE(name);
    std::vector<QQuickItem*> shown;
    // Collects every visible item of that name instead of stopping at the first, so a mark on the
    // wrong row as well would be counted.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible()) return;
      if (item->objectName() == QLatin1String(name)) shown.push_back(item);
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(view.Window()->contentItem());
    // Stops the test if there is none, which keeps the front() below valid.
    ASSERT_EQ(shown.size(), 1u) << "one hero fell";
    QQuickItem* row = shown.front();
    while (row && !row->objectName().startsWith(QStringLiteral("heroRow"))) row = row->parentItem();
    // The climb from the mark through its parents ends at a hero row, or at null if the mark lies
    // in none.
    ASSERT_NE(row, nullptr);
    // Rows count from zero, so heroRow1 belongs to the second hero, the one with kept[1].
    EXPECT_EQ(row->objectName(), QStringLiteral("heroRow1")) << "the mark is not on the row of the hero who fell";
  }
}

}  // namespace
}  // namespace zv::test
