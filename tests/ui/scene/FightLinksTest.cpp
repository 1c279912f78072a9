// The fight screens joined up in the real main scene: the post-fight panel leads to the team setup and
// rests through the roster, every start of a fight shows the one calculating panel, a roster tile
// collects its hero's finished fight, the guided fight overlay ends with the setup, new heroes are
// announced and every advert button asks for its advert.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveLoad.h"
#include "ui/map/MapLinks.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/roster/UIAdventurerRecruitementPanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/roster/UIAdventurerRosterPage.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Counters.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

// Fetches a screen's panel as its real type. The cast is to a reference, so a screen joined to the
// wrong panel throws std::bad_cast at once instead of handing on a null pointer. The screen itself
// must not be null, as it is dereferenced before the cast.
template <typename T>
T& PanelOf(UIBackableObject* screen) {
  return dynamic_cast<T&>(screen->Panel());
}

// Starts each test in a running game with the introduction closed, and gives the steps the tests
// share: recruit a hero, fight to the end, find a tile, wait until taps are accepted. The helpers
// act on the real game objects, so the order in which a test calls them counts.
class FightLinks : public GameScene {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests can use Ui() and
  // Game() without checking them again.
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    // Collected fights go straight to the post-fight panel, without their replay.
    Data().CurrentReplayOptions = ReplayOptions::AlwaysHide;
    Frames(30);
  }
  MapScreens& Map() { return dynamic_cast<MapScreens&>(*Ui().mapScreens); }
  UIArenaIcon& FirstArena() { return *Map().Area(0).ArenaButtons().front(); }
  UIPostFightPanel& PostFight() { return PanelOf<UIPostFightPanel>(Ui().PostFightPanel); }
  UIFightSetupPanel& TeamSetup() { return PanelOf<UIFightSetupPanel>(Ui().FightSetupPanel); }
  UIBackableObject& Calculating() { return *Ui().CalculatingFightPanel; }

  // Picks from the heroes available at the time of the call. The index wraps round the list's
  // size, so at least one hero must be available. The reference returned outlives the local
  // shared_ptr and is good for as long as the game itself holds the hero.
  Adventurer& Recruit(int index, CombatPosition position) {
    const auto& heroes = Game().AvailableAdventurers();
    const int id = heroes.at(static_cast<std::size_t>(index) % heroes.size())->AdventurerID();
    std::shared_ptr<Adventurer> hero = Game().RecruitAdventurer(id, false);
    // The place is set before the roster page is set up, and the page must be set up after the
    // recruiting for TileOf to find the new hero.
    hero->CurrentCombatPosition = position;
    Ui().InitRosterPage();
    return *hero;
  }
  // Compares addresses, not ids, so a clone of the hero finds nothing. A missing tile throws,
  // since a reference cannot say "none".
  UIAdventurerRosterIcon& TileOf(const Adventurer& hero) {
    for (RosterTile* tile : Ui().hooks.rosterTiles()) {
      if (tile->CurrentAdventurer() == &hero) return dynamic_cast<UIAdventurerRosterIcon&>(*tile);
    }
    throw std::runtime_error("the hero has no roster tile");
  }
  // A fight started as the setup starts one, its countdown run out; `exhausted` heroes come back spent.
  void FightToTheEnd(UIArenaIcon& button, const std::vector<Entity*>& heroes,
                     const std::vector<Entity*>& exhausted = {}) {
    // Heroes are marked as fighting and the button is locked before the fight is made, as the
    // states a running fight is expected to have.
    for (Entity* hero : heroes) hero->SetIsInCombat(true);
    button.Lock();
    std::vector<Entity*> enemies;
    // These are plain pointers to enemies the arena owns; the vector keeps nothing alive.
    for (const auto& enemy : button.GetArena()->Enemies()) enemies.push_back(enemy.get());
    Fight fight(heroes, enemies, &button, 0, false);
    button.OnFightEnded(Game().ZoneManagerValue().StartFight(fight, false));
    // Set after StartFight has given the results, so the exhaustion has no part in how this fight
    // went. It is there for the post-fight panel to find.
    for (Entity* hero : exhausted) hero->SetWounds(1.0f);
    // Far more than the countdown holds, so the fight is finished but not yet collected; the tests
    // collect it with OnClicked or through the tile.
    button.ReduceTimer(1'000'000);
    Frames(2);
    Idle();
  }
  // No save is being written: taps that the busy game refuses are taken again.
  void Idle() {
    Game().SaveService().WaitForWriter();
    // A failed ASSERT leaves this helper, not the test that called it, so the test goes on and its
    // next taps may be refused.
    ASSERT_FALSE(Game().Locked());
  }
};

TEST_F(FightLinks, ThePanelsSetupButtonOpensTheTeamSetupWithTheSameHero) {
  Adventurer& hero = Recruit(0, CombatPosition::TopFront);
  UIArenaIcon& button = FirstArena();
  // The setup is reached through the post-fight panel, so a fight has to be finished and collected
  // first.
  FightToTheEnd(button, {&hero});
  button.OnClicked();
  ASSERT_TRUE(PostFight().active());
  ASSERT_TRUE(PostFight().setupButton()->shown());

  // A reward, once revealed, opens its card.
  Frames(60);
  UIItemIcon& reward = PostFight().Reward(0);
  ASSERT_TRUE(reward.active() && reward.Item());
  reward.button()->click();
  Frames(30);
  // The reward may be an item or a piece of equipment, and each has its own card. The check takes
  // either, and a null card counts as closed.
  const auto open = [](UIBackableObject* card) { return card && card->Panel().activeInHierarchy(); };
  EXPECT_TRUE(open(Ui().ItemDescriptionPanel) || open(Ui().EquipmentPanel));
  // The card is closed with the back key first, so that the panel beneath it is on top again for
  // its setup button.
  BackButtonManager::Instance()->PressBack();
  Frames(30);

  PostFight().setupButton()->click();
  Frames(30);
  EXPECT_FALSE(PostFight().active());
  ASSERT_TRUE(TeamSetup().active());
  EXPECT_EQ(TeamSetup().CurrentArena(), button.GetArena());
  EXPECT_EQ(TeamSetup().LeftIcon(0).GetEntity(), &hero) << "the hero is placed at its place again";
  EXPECT_EQ(TeamSetup().AdventurerCount(), 1);
}

// The map's buttons are made before the game manager: they still hear of the won fight.
TEST_F(FightLinks, AWonFightOpensTheArenaThatRequiresIt) {
  Adventurer& hero = Recruit(0, CombatPosition::TopFront);
  UIArenaIcon& button = FirstArena();
  Arena& next = *Map().Area(0).ArenaButtons().at(1)->GetArena();
  // The premise: the second arena names the first as the one it requires, and is still hidden
  // before the fight.
  ASSERT_EQ(next.ArenaRequiredID(), button.GetArena()->ID());
  ASSERT_EQ(next.State(), ArenaState::Hidden);
  FightToTheEnd(button, {&hero});
  // A lost fight would leave the second arena hidden, so the win is checked before the results are
  // collected by the click.
  ASSERT_EQ(button.CurrentResults()->winningSide, LeftRight::Left) << "an opening hero wins the first arena";
  button.OnClicked();
  Frames(2);
  EXPECT_EQ(next.State(), ArenaState::ReadyFight);
}

TEST_F(FightLinks, AnExhaustedHeroRestsOnItsTileAndRestAndRepeatPaysOnceAndFightsAgain) {
  Adventurer& fresh = Recruit(0, CombatPosition::TopFront);
  Adventurer& spent = Recruit(1, CombatPosition::BotFront);
  UIArenaIcon& button = FirstArena();
  FightToTheEnd(button, {&fresh, &spent}, {&spent});
  // Plenty of gold, given before the panel opens, so that the price cannot be what stops the rest.
  Game().SetPlayerGold(1'000'000);
  button.OnClicked();
  ASSERT_TRUE(PostFight().active());
  EXPECT_TRUE(spent.IsResting()) << "the post-fight panel sent the exhausted hero to rest";
  EXPECT_GT(TileOf(spent).RemainingTime(), 0.0f) << "the rest runs on the hero's own tile";
  ASSERT_TRUE(PostFight().restAndRepeatButton()->shown());

  Idle();
  PostFight().restAndRepeatButton()->click();
  ASSERT_TRUE(PostFight().ConfirmOpen());
  // Both numbers are read before the confirmation, because the cost is for resting heroes and the
  // confirmation ends the rest.
  const std::int64_t gold = Game().PlayerGold();
  const std::int64_t cost = PostFight().CurrentRestAllCost();
  ASSERT_GT(cost, 0);
  // Pressed twice with no frame between, like a double tap. If the second press were taken too,
  // the gold would fall by twice the cost.
  PostFight().confirmRestAllAndRepeatButton()->click();
  PostFight().confirmRestAllAndRepeatButton()->click();
  EXPECT_EQ(Game().PlayerGold(), gold - cost) << "paid once, through the roster page at no extra price";
  EXPECT_FALSE(spent.IsResting());
  EXPECT_FALSE(TileOf(spent).timerButton()->shown()) << "the tile's rest ended";
  // No frame has run since the press: with two heroes the new fight is already under way, and the
  // calculating panel is not left showing.
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting);
  EXPECT_TRUE(spent.IsInCombat());
  EXPECT_FALSE(Calculating().Panel().active());
  EXPECT_FALSE(Game().Locked());
}

TEST_F(FightLinks, RestingWithATicketTakesTheTicketThroughTheRosterAndNoGold) {
  Adventurer& fresh = Recruit(0, CombatPosition::TopFront);
  Adventurer& spent = Recruit(1, CombatPosition::BotFront);
  UIArenaIcon& button = FirstArena();
  FightToTheEnd(button, {&fresh, &spent}, {&spent});
  // Given before the click that opens the panel, which then offers the ticket group. One spent
  // hero costs one ticket.
  Data().InstantRestTickets = 1;
  button.OnClicked();
  ASSERT_TRUE(PostFight().ticketGroup()->shown());
  EXPECT_EQ(PostFight().CurrentRestAllCostTickets(), 1);

  Idle();
  const std::int64_t gold = Game().PlayerGold();
  PostFight().restAndRepeatButton()->click();
  PostFight().confirmRestAllAndRepeatButtonTickets()->click();
  EXPECT_EQ(Data().InstantRestTickets, 0);
  // The ticket replaces the price: it drops from 1 to 0 and the gold stays where it was.
  EXPECT_EQ(Game().PlayerGold(), gold);
  EXPECT_FALSE(spent.IsResting());
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting);
}

TEST_F(FightLinks, EveryStartOfAFightWithThreeHeroesShowsTheOneCalculatingPanel) {
  // A braced list is evaluated from left to right, so the heroes are recruited in the order
  // written.
  std::vector<Entity*> team{&Recruit(0, CombatPosition::TopFront), &Recruit(1, CombatPosition::BotFront),
                            &Recruit(2, CombatPosition::TopBack)};
  UIArenaIcon& button = FirstArena();
  FightToTheEnd(button, team);
  button.OnClicked();
  ASSERT_TRUE(PostFight().repeatButton()->shown());

  // The repeat from the post-fight panel.
  Idle();
  PostFight().repeatButton()->click();
  // One frame after the press the panel is up; the 60 frames that follow see the calculation
  // through and the panel closed. Checking after the 60 alone would miss that it was ever shown.
  Frames(1);
  ASSERT_TRUE(Calculating().Panel().active());
  EXPECT_EQ(BackButtonManager::Instance()->GetCurrentScreen(), &Calculating()) << "topmost: the back key is dead";
  EXPECT_TRUE(Calculating().BlockBackButton());
  Frames(60);
  EXPECT_FALSE(Calculating().Panel().active());
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting);

  // The start from the team setup, once that fight is collected.
  button.ReduceTimer(1'000'000);
  Frames(2);
  Idle();
  button.OnClicked();
  PostFight().setupButton()->click();
  Frames(30);
  // The setup has put the whole team back, so StartFight can be called without placing anyone by
  // hand.
  ASSERT_EQ(TeamSetup().AdventurerCount(), 3);
  TeamSetup().StartFight();
  Frames(1);
  EXPECT_TRUE(Calculating().Panel().active());
  Frames(60);
  EXPECT_FALSE(Calculating().Panel().active());
  EXPECT_EQ(button.GetArena()->State(), ArenaState::Fighting);
}

TEST_F(FightLinks, ARosterTileShowsDoneAndCollectsItsHerosFight) {
  Adventurer& hero = Recruit(0, CombatPosition::TopFront);
  Ui().InitRosterPage();
  UIArenaIcon& button = FirstArena();
  FightToTheEnd(button, {&hero});
  Ui().RosterTabButton->button()->click();
  Frames(30);
  UIAdventurerRosterIcon& tile = TileOf(hero);
  // The fight is over but nobody has collected it, which the tile shows in place of a remaining
  // time.
  EXPECT_EQ(tile.timerText()->text(), "Done");

  Idle();
  // The tile's timer button serves here for the fight: it switches to the map and collects the
  // results there. The button's results are null afterwards, so the same fight cannot be collected
  // a second time.
  tile.timerButton()->click();
  Frames(30);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
  EXPECT_TRUE(PostFight().active()) << "the finished fight was collected";
  EXPECT_FALSE(hero.IsInCombat());
  EXPECT_EQ(button.CurrentResults(), nullptr);
}

TEST_F(FightLinks, TheGuidedFightOverlayEndsWhenTheSetupStartsTheFight) {
  Adventurer& hero = Recruit(0, CombatPosition::TopFront);
  UIArenaIcon& button = FirstArena();
  FightToTheEnd(button, {&hero});
  button.OnClicked();
  // Clears the one bit and leaves the other tutorials as they were. The overlay is shown once for
  // a save, so a bit already set would keep it from opening.
  Game().SavedState().AutoTutorialsSeen &= ~static_cast<std::int32_t>(AutoTutorials::CombatSetup);
  PostFight().setupButton()->click();
  Frames(180);
  ASSERT_TRUE(Ui().CombatTutorialBlocking()) << "the setup asked for its guided overlay";

  TeamSetup().StartFight();
  Frames(60);
  EXPECT_FALSE(TeamSetup().active());
  EXPECT_FALSE(Ui().CombatTutorialBlocking());
  EXPECT_FALSE(Ui().CombatTutorial->Panel().active());
}

TEST_F(FightLinks, HeroesWhoBecomeRecruitableAreAnnouncedOneAfterTheOther) {
  auto& popup = PanelOf<UINewAdventurerPanel>(Ui().NewHeroPanel);
  Adventurer& first = *Game().AvailableAdventurers().at(0);
  Adventurer& second = *Game().AvailableAdventurers().at(1);
  // Both heroes are offered before a frame runs, so the second has to wait its turn instead of
  // replacing the first.
  MapLinks::Current()->OfferNewHero(first);
  MapLinks::Current()->OfferNewHero(second);
  Frames(30);
  ASSERT_TRUE(popup.active());
  EXPECT_EQ(popup.heroNameField()->text(), QString::fromStdString(first.GetName()));
  popup.continueButton()->click();
  // The next name is there as soon as the click returns, with the popup still open. It closes
  // after the second press, when no hero is waiting.
  EXPECT_EQ(popup.heroNameField()->text(), QString::fromStdString(second.GetName()));
  popup.continueButton()->click();
  Frames(30);
  EXPECT_FALSE(popup.active());
}

TEST_F(FightLinks, EveryAdvertButtonAsksForItsAdvertAndClosesItsPanel) {
  std::vector<AdType> asked;
  // Replaces the hook that shows adverts with one that notes the type asked for, so no advert runs
  // and no reward is paid.
  Ui().hooks.showAd = [&asked](AdType type) { asked.push_back(type); };
  Adventurer& hero = Recruit(0, CombatPosition::TopFront);
  // The hero needs wounds to rest from, or the instant rest case at the end would have nothing to
  // offer.
  hero.SetWounds(0.5f);
  Ui().InitRosterPage();
  auto& roster = PanelOf<UIAdventurerRosterPage>(Ui().RosterPage);
  UIAdventurerRosterIcon& tile = TileOf(hero);

  struct Case {
    const char* button;
    std::function<void()> open;
    std::function<void()> press;
    UIBackableObject* panel;  // closed by the press
    AdType type;
  };
  UIManager& ui = Ui();
  // The panel pointers are read while the list is built, but the open and press steps run later in
  // the loop. They hold references to locals of this test, so the list must not outlive it.
  const std::vector<Case> cases{
      {"gold counter", [&] { ui.GoldMeter->openPanel()->click(); }, [&] { ui.GoldMeter->adsButton()->click(); },
       ui.GoldAdPanel, AdType::Gold},
      {"gem counter", [&] { ui.GemMeter->openPanel()->click(); }, [&] { ui.GemMeter->adsButton()->click(); },
       ui.GemAdPanel, AdType::Gems},
      {"gold advert panel", [&] { ui.GoldAd->Open(); }, [&] { ui.GoldAd->confirm()->click(); }, ui.GoldAdPanel,
       AdType::Gold},
      {"gem advert panel", [&] { ui.GemAd->Open(); }, [&] { ui.GemAd->confirm()->click(); }, ui.GemAdPanel,
       AdType::Gems},
      {"before a gold advert", [&] { ui.PreGoldAd->Open(); }, [&] { ui.PreGoldAd->confirm()->click(); },
       ui.PreGoldAdPanel, AdType::Gold},
      {"fight boost of the map's bar", [&] { ui.mapTopBarAdButton()->click(); },
       [&] { ui.PreTimerAd->confirm()->click(); }, ui.PreTimerAdPanel, AdType::Timers},
      {"instant rest of a hero",
       [&] {
         // The rest has to be running before the timer button is pressed; that press is what opens
         // the instant rest panel.
         ui.RosterTabButton->button()->click();
         Frames(30);
         tile.StartRest(false);
         tile.timerButton()->click();
       },
       [&] { roster.instantRestPanel()->advertButton()->click(); }, roster.instantRestPanel()->screen(), AdType::Rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Cleared for each case, so the comparison below also fails if a press asks twice or if merely
    // opening the panel asks for an advert.
    asked.clear();
    c.open();
    Frames(30);
    ASSERT_TRUE(c.panel->Panel().active());
    c.press();
    Frames(30);
    EXPECT_EQ(asked, std::vector<AdType>{c.type});
    EXPECT_FALSE(c.panel->Panel().active());
  }
  EXPECT_EQ(Game().CurrentRosterIconAd, &tile) << "the rest advert heals this tile's hero";
}

// On a phone the boost advert of the map's bar goes to the video network, and its reward comes with
// the network's answer.
TEST_F(GameScene, OnAPhoneTheBoostAdvertIsShownByTheNetworkAndBoostsTheFightsWhenItEnds) {
  // The device and the ready advert are set before StartGame. That is why this test uses GameScene
  // directly: the set-up of FightLinks would have started the game before the test could change
  // them.
  platform.device.mobile = true;
  platform.videoAdverts.ready = {"rewardedVideo"};
  ASSERT_TRUE(StartGame());
  platform.Pump();
  Ui().mapTopBarAdButton()->click();
  Ui().PreTimerAd->confirm()->click();
  EXPECT_EQ(platform.videoAdverts.shown, std::vector<std::string>{"rewardedVideo"});
  // Confirming has only shown the video. The boost must still be off here, and comes when Pump
  // delivers the network's answer.
  EXPECT_FALSE(Game().FightsBoosted());
  platform.Pump();
  EXPECT_TRUE(Game().FightsBoosted());
}

}  // namespace
}  // namespace zv::test
