/*
 * Exercises the roster page as a whole: its pool of tiles, the buttons that rest all heroes, the
 * ticket row, the removal confirmations and the recruit button. The tests change heroes, gold or
 * the save directly, and the page catches up through Refresh, through a frame, or by being shown
 * again, so which of these a test calls is part of what it checks. Unless a fixture asks for
 * another number, the guild starts with three heroes.
 */
#include <gtest/gtest.h>

#include "RosterFixture.h"
#include "ui/shell/BackButtonManager.h"

namespace zv::test {
namespace {

using RosterPage = RosterTest;

TEST_F(RosterPage, TilesFollowTheRosterAndThePoolStaysWhole) {
  // The pool has 22 tiles however few heroes there are. With three heroes, tile 3 is the first one
  // without a hero and stays inactive.
  ASSERT_EQ(page.Icons().size(), 22u);
  EXPECT_EQ(Tile(2).CurrentAdventurer(), &Hero(2));
  EXPECT_TRUE(Tile(2).active());
  EXPECT_FALSE(Tile(3).active());
  EXPECT_EQ(Tile(0).nameText()->text(), "Misnea");
  EXPECT_FALSE(page.tutorialArrow()->shown());
  EXPECT_EQ(page.recruitText()->text(), "Recruit Adventurer");
  page.Init();  // a second start-up reuses the pool
  EXPECT_EQ(page.Icons().size(), 22u);
}

TEST_F(RosterPage, AHeroRecruitedWhileThePageWasHiddenHasATileWhenItShows) {
  page.SetActive(false);
  Recruit(3);
  // Recruiting does not touch the tiles of a hidden page; showing the page is what gives the
  // fourth hero its tile.
  EXPECT_FALSE(Tile(3).active());
  page.SetActive(true);
  EXPECT_TRUE(Tile(3).active());
  EXPECT_EQ(Tile(3).CurrentAdventurer(), &Hero(3));
}

TEST_F(RosterPage, TheRestGroupShowsFromTheFourthHero) {
  Frame();
  EXPECT_FALSE(page.restPanel()->shown());
  EXPECT_DOUBLE_EQ(page.listHeight(), 1368.7);
  Recruit(3);
  page.Refresh();
  Frame();
  EXPECT_TRUE(page.restPanel()->shown());
  // The rest group takes its room from the list, which becomes 1368.7 - 1151.8 = 216.9 shorter.
  EXPECT_DOUBLE_EQ(page.listHeight(), 1151.8);
}

TEST_F(RosterPage, InstantRestOfAllChargesTheShownPriceForHeroesOutOfCombat) {
  Frame();
  // With nobody wounded the cost is an empty text, not a zero.
  EXPECT_EQ(page.instantRestCost()->text(), "");
  EXPECT_FALSE(page.instantRestAllButton()->interactable());

  Hero(0).SetWounds(0.9f);  // the full 1000
  Hero(1).SetWounds(0.3f);  // 400, resting
  Hero(2).SetWounds(0.5f);  // fighting: not counted
  Hero(2).SetIsInCombat(true);
  Tile(1).StartRest(false);
  // Exactly the price of the two heroes that count, 1000 + 400, so this also shows that having
  // just enough is enough. If the fighting hero were counted, the sum would be higher and the
  // button would stay dead.
  game->SetPlayerGold(1400);
  Frame();
  EXPECT_EQ(page.CurrentInstantRestCost(), 1400);
  EXPECT_TRUE(page.instantRestAllButton()->interactable());
  page.instantRestAllButton()->click();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Hero(0).CurrentWounds(), 0);
  EXPECT_FALSE(Hero(1).IsResting());
  EXPECT_EQ(Hero(2).CurrentWounds(), 0.5f);
  // A second quick tap finds nothing to pay for.
  page.instantRestAllButton()->click();
  EXPECT_EQ(Gold(), 0);
}

TEST_F(RosterPage, TheInstantRestOfAllRefusesWhatItCannotPay) {
  Hero(0).SetWounds(0.9f);
  game->SetPlayerGold(999);
  Frame();
  EXPECT_FALSE(page.instantRestAllButton()->interactable());
  // Called past the dead button: the method has to refuse by itself when the gold is one short of
  // 1000.
  page.StartInstantRestAll();
  EXPECT_EQ(Gold(), 999);
  EXPECT_EQ(Hero(0).CurrentWounds(), 0.9f);
}

TEST_F(RosterPage, RestAllSkipsHeroesThatRestFightOrAreWhole) {
  Hero(0).SetWounds(0.5f);
  Hero(1).SetWounds(0.5f);
  Hero(1).SetIsInCombat(true);
  page.Refresh();
  EXPECT_TRUE(page.startRestAllButton()->interactable());
  // Hero 0 is wounded and free, hero 1 is wounded but fighting, and hero 2 is whole, so one rest
  // begins. After it nobody is left who could start one, and the button goes dead without a
  // refresh.
  page.startRestAllButton()->click();
  EXPECT_TRUE(Hero(0).IsResting());
  EXPECT_FALSE(Hero(1).IsResting());
  EXPECT_FALSE(Hero(2).IsResting());
  EXPECT_FALSE(page.startRestAllButton()->interactable());
}

TEST_F(RosterPage, HealingAHeroWithoutATilePaysNothing) {
  Adventurer stranger;
  // The gold is taken only when the hero has a tile. The second call, for a hero on the roster,
  // pays 300 of the 1000 and heals the wounds completely.
  page.UseHealingPotion(stranger, 300);
  EXPECT_EQ(Gold(), 1000);
  Hero(0).SetWounds(0.5f);
  page.UseHealingPotion(Hero(0), 300);
  EXPECT_EQ(Gold(), 700);
  EXPECT_EQ(Hero(0).CurrentWounds(), 0);
}

TEST_F(RosterPage, TheTicketRowCountsTicketsInGreen) {
  Data().InstantRestTickets = 3;
  page.RefreshTickets();
  EXPECT_EQ(page.ticketText()->text(), "<color=#7BC56CFF>3</color>/1");
  EXPECT_TRUE(page.ticketObject()->shown());
}

TEST_F(RosterPage, EachRemovalAsksFirstAndDoesOnlyItsOwnKind) {
  struct Case {
    void (UIAdventurerRosterPage::*open)();
    RemoveAllModes mode;
    const char* title;
  };
  // The member pointers let one loop run all three removals. Each pass ends by confirming, so the
  // next one starts with the panel closed and its active check means something.
  for (const Case& c :
       {Case{&UIAdventurerRosterPage::RemoveAllRunes, RemoveAllModes::Runes, "Unequip all runes"},
        Case{&UIAdventurerRosterPage::RemoveAllGear, RemoveAllModes::Gear, "Unequip all gear"},
        Case{&UIAdventurerRosterPage::RemoveAllInfusions, RemoveAllModes::Infusions, "Unequip all infusions"}}) {
    (page.*c.open)();
    EXPECT_TRUE(page.removeAllPanel()->active()) << c.title;
    EXPECT_EQ(page.CurrentRemoveAllMode(), c.mode);
    EXPECT_EQ(page.removeAllPanel()->title()->text(), c.title);
    page.removeAllPanel()->confirmButton()->click();
    EXPECT_FALSE(page.removeAllPanel()->active()) << c.title << ": the confirmation closes itself";
  }
}

class NewGuildRosterPage : public RosterTest {
 protected:
  NewGuildRosterPage() : RosterTest(0) {}
};

TEST_F(NewGuildRosterPage, TheRemovalsWaitForTheFirstHero) {
  // The list holds the button pointers across the refresh, so the same three buttons are checked
  // hidden first and shown afterwards.
  const auto removals = {page.removeRunesButton(), page.removeGearButton(), page.removeInfusionsButton()};
  EXPECT_TRUE(page.tutorialArrow()->shown());
  for (Button* removal : removals) EXPECT_FALSE(removal->shown()) << "nothing to take off a guild with no hero";
  Recruit(0);
  page.Refresh();
  EXPECT_FALSE(page.tutorialArrow()->shown());
  for (Button* removal : removals) EXPECT_TRUE(removal->shown());
}

TEST_F(RosterPage, TheRecruitButtonOpensRecruitmentWhileAHeroCanBeRecruited) {
  ASSERT_TRUE(page.recruitButton()->shown());
  page.recruitButton()->click();
  EXPECT_EQ(links.recruitmentOpened, 1);
  // With no candidates left there is nobody to recruit, and the button goes away at the next
  // refresh.
  game->AvailableAdventurers().clear();
  page.Refresh();
  EXPECT_FALSE(page.recruitButton()->shown());
}

TEST_F(RosterPage, LeavingThePageClosesTheRestPopupSoTheNextBackActsOnTheTab) {
  // Made before the popup opens, so that opening it can register its screen for the back key.
  BackButtonManager manager;
  InstantRestHeroPanel& popup = *page.instantRestPanel();
  popup.Open();
  ASSERT_EQ(manager.GetCurrentScreens(Tabs::Roster), std::vector<UIBackableObject*>{popup.screen()});
  // Hiding the page must close the popup and take its screen off the back list, and showing the
  // page again must not bring either back.
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_FALSE(popup.active());
  EXPECT_TRUE(manager.GetCurrentScreens(Tabs::Roster).empty()) << "no invisible popup waits for the next back press";
}

}  // namespace
}  // namespace zv::test
