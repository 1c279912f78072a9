/*
 * Exercises a single roster tile: how long a rest takes, how it heals, what ending it early costs,
 * and what its buttons do. The tests set wounds or gold directly, press a button or call the tile,
 * let time pass with Seconds or Frame, and then read the hero, the gold and the counters in links.
 * Tile and Hero look things up by place in the roster, so after a move the same index gives
 * another object.
 */
#include <gtest/gtest.h>

#include "RosterFixture.h"

namespace zv::test {
namespace {

using RosterTile = RosterTest;

TEST_F(RosterTile, ARestLastsTheWoundsShareOfAFullRestAndHealsEvenly) {
  Hero(0).SetWounds(0.5f);
  // A full rest is 3600 seconds here, so wounds of 0.5 take 0.5 x 3600 = 1800.
  EXPECT_EQ(Tile(0).CalculateRestTime(), 1800);

  Tile(0).StartRest(false);
  EXPECT_TRUE(Hero(0).IsResting());
  EXPECT_FLOAT_EQ(Tile(0).HealingRate(), 0.5f / 1800);
  EXPECT_EQ(Tile(0).timerText()->text(), "30:00");
  EXPECT_TRUE(Tile(0).timerButton()->shown());
  EXPECT_FALSE(Tile(0).restButton()->shown());
  // The bars read the hero: stamina as current/maximum, health as its abbreviated current/maximum.
  UISlidingBar& stamina = *Tile(0).staminaBar();
  EXPECT_EQ(stamina.CurrentEntity(), &Hero(0));
  const QString health = Tile(0).healthBar()->text()->text();
  EXPECT_TRUE(health.contains('/')) << health.toStdString();
  EXPECT_FLOAT_EQ(Tile(0).healthBar()->SliderValue(), Hero(0).CurrentHealthRatio());

  Seconds(900);
  // At 0.5 / 1800 a second, 900 seconds heal 0.25 of the 0.5. That leaves 0.25, which the stamina
  // bar shows as 75 of 100.
  EXPECT_NEAR(Hero(0).CurrentWounds(), 0.25f, 1e-3f);
  EXPECT_NEAR(Tile(0).RemainingTime(), 900, 1);
  EXPECT_EQ(stamina.text()->text(), "75/100") << "the stamina bar follows the rest as it heals";
  EXPECT_NEAR(stamina.SliderValue(), 0.75f, 1e-3f);
  // One second more than the 900 left, so rounding in the summed healing cannot keep the rest from
  // ending.
  Seconds(901);
  EXPECT_FALSE(Hero(0).IsResting());
  EXPECT_EQ(Hero(0).CurrentWounds(), 0);
  EXPECT_EQ(stamina.text()->text(), "100/100");
  EXPECT_TRUE(Tile(0).restButton()->shown());
  EXPECT_FALSE(Tile(0).restButton()->interactable());
}

TEST_F(RosterTile, GemBoughtRestUpgradesShortenTheFullRest) {
  Data().BonusRestingCount = 2;  // 10 percent each
  Hero(0).SetWounds(1);
  // Two upgrades take 20 percent off the 3600 seconds of a full rest: 3600 x 0.8 = 2880.
  EXPECT_EQ(Tile(0).CalculateRestTime(), 2880);
  // A hero without wounds still rests one tick and comes back whole.
  Hero(1).SetWounds(0);
  Tile(1).StartRest(false);
  Seconds(1);
  EXPECT_FALSE(Hero(1).IsResting());
}

TEST_F(RosterTile, ARestEndingOnAnotherTabRaisesTheRosterBadgeOnce) {
  // Wounds of 0.01 make a rest of 36 seconds, so the 40 seconds below are enough to end it.
  for (int i = 0; i < 3; ++i) Hero(i).SetWounds(0.01f);
  links.tab = Tabs::Roster;
  Tile(0).StartRest(false);
  links.tab = Tabs::Map;
  Tile(1).StartRest(false);
  Tile(2).StartRest(false);
  Tile(2).HealHero();  // an instant rest: no badge
  // The tab open when a rest ends is what counts. The second hero began resting on the map but
  // finishes with the roster open, so it adds nothing to the badge.
  links.tab = Tabs::Roster;
  Seconds(40);
  EXPECT_EQ(links.badge, 0);

  for (int i = 0; i < 2; ++i) Hero(i).SetWounds(0.01f);
  Tile(0).StartRest(false);
  Tile(1).StartRest(false);
  links.tab = Tabs::Map;
  Seconds(40);
  // Both rests began on the roster and ended on the map, and each adds one.
  EXPECT_EQ(links.badge, 2);
}

TEST_F(RosterTile, TheTimerOffersTheInstantRestOfThatHeroAtItsPrice) {
  Hero(0).SetWounds(0.3f);
  Tile(0).StartRest(false);
  Tile(0).timerButton()->click();
  InstantRestHeroPanel& popup = *page.instantRestPanel();
  EXPECT_TRUE(popup.active());
  EXPECT_EQ(page.CurrentSelectedRestingIcon, &Tile(0));
  EXPECT_EQ(game->CurrentRosterIconAd, &Tile(0));
  EXPECT_EQ(Tile(0).InstantRestPrice(), 400);  // ceil(0.3 x 1.33333 x 1000)
  EXPECT_EQ(popup.goldCost()->text(), "<color=#7BC56CFF>400</color>");
  EXPECT_TRUE(popup.goldButton()->interactable());
  EXPECT_FALSE(popup.ticketButton()->interactable());

  popup.goldButton()->click();
  EXPECT_FALSE(Hero(0).IsResting());
  EXPECT_EQ(Hero(0).CurrentWounds(), 0);
  // The 1000 gold at the start less the price of 400.
  EXPECT_EQ(Gold(), 600);
  EXPECT_FALSE(popup.active());
  EXPECT_EQ(links.badge, 0);
}

TEST_F(RosterTile, GoldSpentWhileThePopupWasOpenPaysAndHealsNothing) {
  Hero(0).SetWounds(0.8f);  // at 0.75 and above the full price
  Tile(0).StartRest(false);
  Tile(0).timerButton()->click();
  // 0.8 x 1.33333 would come to more than the full price, so the price stops at 1000.
  EXPECT_EQ(Tile(0).InstantRestPrice(), 1000);
  game->SetPlayerGold(999);
  // Called directly, past the popup's button, to show that the payment itself checks the gold.
  // With 999 it is one short and must change nothing.
  Tile(0).InstantRestHero();
  EXPECT_TRUE(Hero(0).IsResting());
  EXPECT_EQ(Gold(), 999);
}

TEST_F(RosterTile, ATicketRestsTheHeroAndATapWithoutOneDoesNothing) {
  Hero(0).SetWounds(0.5f);
  Tile(0).StartRest(false);
  Tile(0).InstantRestHeroTicket();
  EXPECT_TRUE(Hero(0).IsResting());

  Data().InstantRestTickets = 1;
  // The ticket count was written straight into the save, so the page has to be refreshed before
  // its ticket row shows. Spending the ticket below updates the row without a further call.
  page.Refresh();
  EXPECT_TRUE(page.ticketObject()->shown());
  Tile(0).InstantRestHeroTicket();
  EXPECT_FALSE(Hero(0).IsResting());
  EXPECT_EQ(Data().InstantRestTickets, 0);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_FALSE(page.ticketObject()->shown());
}

TEST_F(RosterTile, MovingARestingHeroKeepsItsRestWithIt) {
  Hero(0).SetWounds(0.5f);
  Tile(0).StartRest(false);
  Seconds(100);
  // Both pointers are taken before the move, because Tile(0) and Hero(0) name whatever stands
  // first at the time of the call.
  UIAdventurerRosterIcon* resting = &Tile(0);
  Adventurer* hero = &Hero(0);

  resting->moveButton()->click();
  ASSERT_FALSE(resting->moveButton()->shown());  // a resting hero cannot be moved...
  Tile(1).moveButton()->click();                 // ...but the hero below can move up past it
  EXPECT_TRUE(Tile(1).IsMoving());
  EXPECT_EQ(Tile(1).moveText()->text(), "Done");
  EXPECT_FALSE(page.recruitButton()->shown());
  Tile(1).moveUpArrow()->click();

  EXPECT_EQ(&Hero(1), hero);
  EXPECT_EQ(&Tile(1), resting);
  EXPECT_EQ(Tile(1).CurrentAdventurer(), hero);
  // 1800 seconds less the 100 already rested. The tile object travels with its hero, so the rest
  // goes on and does not start again.
  EXPECT_NEAR(Tile(1).RemainingTime(), 1700, 1);
  EXPECT_TRUE(Tile(0).IsMoving());  // the moved tile stays in move mode
  EXPECT_FALSE(Tile(0).moveUpArrow()->shown());
  EXPECT_TRUE(Tile(0).moveDownArrow()->shown());
  Seconds(1700);
  EXPECT_FALSE(hero->IsResting());
}

// The map button of the fight a hero is held by.
struct Fight final : FightArenaIcon {
  // Both arenas are null: the tile is given a fight to lead to, and the test needs nothing behind
  // it.
  FightArena* ArenaOfFirstStage() override { return nullptr; }
  FightArena* CurrentArena() override { return nullptr; }
};

TEST_F(RosterTile, AFightingHerosTimerGoesToItsFight) {
  Fight fight;
  Hero(0).SetCurrentArenaIcon(&fight);
  Hero(0).SetIsInCombat(true);
  page.Refresh();
  Frame();
  EXPECT_EQ(Tile(0).timerText()->text(), "Busy");
  EXPECT_TRUE(Tile(0).timerButton()->shown());
  EXPECT_FALSE(Tile(0).moveButton()->shown());
  links.fightEnded = true;
  // A frame is enough for the tile to notice that the fight has ended; the page is not refreshed
  // again.
  Frame();
  EXPECT_EQ(Tile(0).timerText()->text(), "Done");
  Tile(0).timerButton()->click();
  EXPECT_EQ(links.fightsShown, 1);
  EXPECT_EQ(Tile(0).timerText()->text(), "Done");
}

TEST_F(RosterTile, ThePortraitOpensTheHeroPage) {
  Tile(1).portraitButton()->click();
  ASSERT_EQ(links.heroPages, std::vector<std::string>{"Mirley"});
  Hero(1).SetWounds(0.2f);
  // The wounds were changed while the hero page was open and nothing was refreshed. Running the
  // callback for its closing has to bring the tile up to date, which makes the rest button usable.
  links.pageClosed();
  EXPECT_TRUE(Tile(1).restButton()->interactable());
}

}  // namespace
}  // namespace zv::test
