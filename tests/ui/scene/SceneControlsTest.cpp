// The controls that only the scene binds, over the real main scene: the on-screen back button, the
// guild's level and the guild hall's props, the map portal, the map bar's way back, the rate-us
// window and the timer advert's offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/settings/LinkSettings.h"
#include "core/settings/Settings.h"
#include "core/settings/UISettings.h"
#include "flow/ZoneManager.h"
#include "rules/combatants/Adventurer.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPreFightPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"

namespace zv::test {
namespace {

// A null screen counts as not shown. A panel that is on itself but lies under a hidden parent
// counts as not shown too, which is stricter than the plain active() used in some tests below.
bool Shown(const UIBackableObject* screen) { return screen && screen->Panel().activeInHierarchy(); }

// Each test begins in the guild hall of a new game with no popup open. SetUp() uses ASSERT_TRUE,
// so if the game does not start the test's body is not run.
class SceneControls : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    // The introduction comes up with a new guild, and an open popup uses up the first try to
    // change tabs, so the ChangeTab() calls in the tests need it gone.
    Ui().Introduction->Close();
    Frames(5);
  }
  // Takes the first hero on offer, so the list of available ones must not be empty. The roster
  // page and the tab buttons are then set up again by hand, because the hero was added through the
  // game and not through a screen.
  void Recruit() {
    const int id = Game().AvailableAdventurers().front()->AdventurerID();
    Game().RecruitAdventurer(id, false);
    Ui().InitRosterPage();
    Ui().InitTabButtons();
    Frames(2);
  }
  // The cast is to a reference, so a wrong type throws std::bad_cast here and does not hand on a
  // null pointer.
  MapScreens& Map() { return dynamic_cast<MapScreens&>(*Ui().mapScreens); }
};

TEST_F(SceneControls, TheBackButtonShowsOnTheOtherTabsPagesAndStepsBackLikeTheKey) {
  EXPECT_FALSE(Ui().backButton()->shown()) << "on the guild hall back only asks whether to quit";
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Store));
  Frames(1);
  ASSERT_TRUE(Ui().backButton()->shown());
  Ui().backButton()->click();
  Frames(1);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);
  EXPECT_FALSE(Ui().backButton()->shown());
}

TEST_F(SceneControls, TheGuildHallsPropsLeadToTheRosterTheFirstHeroAndTheStore) {
  // The hero's chair waits for a hero.
  EXPECT_FALSE(Ui().heroChairButton()->interactable());
  // The chair is not interactable yet, so this click must do nothing and the tab must stay as it
  // was.
  Ui().heroChairButton()->click();
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);

  Recruit();
  Ui().rosterTableButton()->click();
  // The thirty frames give the change of page time to finish before the screens are checked.
  Frames(30);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Roster);
  EXPECT_TRUE(Shown(Ui().RosterPage));
  EXPECT_TRUE(Ui().backButton()->shown()) << "on the tab's own page";

  // The guild's level on the top bar goes home from anywhere.
  Ui().guildLevelButton()->click();
  Frames(30);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);

  ASSERT_TRUE(Ui().heroChairButton()->interactable());
  // The same chair that ignored the click above now leads past the roster's own page, straight to
  // the hero's.
  Ui().heroChairButton()->click();
  Frames(30);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Roster);
  EXPECT_TRUE(Shown(Ui().AdventurerPage));
  EXPECT_EQ(Ui().RosterTabButton->State(), UITabButtonState::Selected);
  EXPECT_FALSE(Ui().backButton()->shown()) << "the hero page has its own way back";

  Ui().guildLevelButton()->click();
  Frames(30);
  EXPECT_FALSE(Shown(Ui().AdventurerPage)) << "home resets the tab left";
  Ui().storeChestButton()->click();
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Store);
}

TEST_F(SceneControls, ThePortalOpensTheMapAndTheMapBarsWayBackLeavesOnlyTheWorldMap) {
  Recruit();
  Data().UnlockedAreas() = 5;
  Data().PaidAreas() = 2;
  // Clear() comes after the hero and the areas are set, and the portal is checked with no frame
  // run in between.
  Ui().Clear();
  ASSERT_TRUE(Ui().mapPortal()->shown());
  Ui().mapPortalButton()->click();
  Frames(30);
  ASSERT_EQ(Ui().CurrentTab(), Tabs::Map);
  // The world map is the tab's page: it is up with the tab, not left hidden behind it.
  EXPECT_TRUE(Shown(Ui().WorldMap));

  // Areas count from 0, so this enters the first one. CurrentArea() is -1 when none is entered, as
  // checked at the end.
  Game().ZoneManagerValue().SelectArea(0, false);
  Frames(30);
  ASSERT_TRUE(Shown(Ui().MapAreas.at(0)));
  // A second screen is opened over the area, so that a single press of the way back has both to
  // close.
  Ui().UnlockAreaPanel->Enable(false, true, false);
  Frames(2);
  Map().topBar()->worldMap()->click();
  Frames(30);
  EXPECT_FALSE(Shown(Ui().MapAreas.at(0)));
  EXPECT_FALSE(Shown(Ui().UnlockAreaPanel));
  EXPECT_EQ(Game().ZoneManagerValue().CurrentArea(), -1);
  EXPECT_TRUE(Shown(Ui().WorldMap));
}

// The first checks compare addresses: the bar and the interface root must hold the very same
// controls, so that what the root writes is what the bar shows.
TEST_F(SceneControls, TheMapBarsAreaNameAndBoostAreTheRoots) {
  UIMapTopBar& bar = *Map().topBar();
  EXPECT_EQ(bar.boostBlock(), Ui().mapTopBarSpeedBoostObject());
  EXPECT_EQ(bar.boost(), Ui().mapTopBarAdButton());
  EXPECT_EQ(bar.boostTimer(), Ui().mapTopBarTimerText());
  ASSERT_EQ(bar.areaName(), Ui().mapTopBarAreaName());
  Game().ZoneManagerValue().SelectArea(0, false);
  EXPECT_EQ(bar.areaName()->text().toStdString(), UISettings::Instance().AreaNames.at(0))
      << "the zones write the name the bar shows";
  Data().UnlockedAreas() = 2;
  Frames(1);
  ASSERT_TRUE(bar.boostBlock()->shown());
  bar.boost()->click();
  Frames(1);
  EXPECT_TRUE(Shown(Ui().PreTimerAdPanel)) << "the boost offers the timer advert";
  // The timer is in seconds. While it runs, the timer text takes the advert button's place inside
  // the block.
  Game().SetFightBoostTimer(125);
  Frames(1);
  EXPECT_FALSE(bar.boost()->shown()) << "no advert while the fights are boosted";
  EXPECT_TRUE(bar.boostTimer()->shown());
  // The boost set above has not been used up, yet the block must go: with fewer than two areas
  // unlocked it stays hidden whatever the timer says.
  Data().UnlockedAreas() = 1;
  Frames(1);
  EXPECT_FALSE(bar.boostBlock()->shown());
}

TEST_F(SceneControls, TheTimerAdvertOffersTheBoostsTuning) {
  SettingsSet tuned = Settings::Current();
  tuned.iap.FightBoostTimerFactor = 3;
  tuned.iap.VIPFightBoostDuration = 600;
  // The tuned copy must be in force before the button is clicked, as the offer's text is made from
  // it: factor 3 gives "3 times", and 600 seconds / 60 gives "10 minutes".
  ScopedSettings scoped{tuned};
  Data().UnlockedAreas() = 2;
  Frames(1);
  Ui().mapTopBarAdButton()->click();
  EXPECT_EQ(Ui().PreTimerAd->text()->text(),
            QStringLiteral("Watch a short advert and every fight runs 3 times faster for 10 minutes."));
}

// The rating goes to the store page the options' link opens, with the application's identifier; a game
// that has no store page asks for no rating.
TEST_F(SceneControls, RateUsOpensTheStorePageAndDoNotShowAgainStopsTheAsking) {
  SettingsSet linked = Settings::Current();
  // The {0} marks where the application's identifier goes. The link opened below must have it
  // filled in.
  linked.links.StorePageLink = "https://store.example/details?id={0}";
  ScopedSettings scoped{linked};
  Ui().OpenRateUs();
  ASSERT_TRUE(Shown(Ui().PleaseRateUsWindow));
  Ui().RateUs->confirm()->click();
  EXPECT_EQ(platform.links.opened, std::vector<std::string>{"https://store.example/details?id=zivarevovazo"});
  EXPECT_FALSE(Shown(Ui().PleaseRateUsWindow));
  EXPECT_TRUE(Data().ShowPleaseRateUs) << "rating alone does not silence it";

  Ui().OpenRateUs();
  // The toggle is the reverse of the saved flag: on writes false, off writes true. Both are
  // checked straight after the change, with no confirm and no frame.
  Ui().RateUs->doNotShowAgain()->SetIsOn(true);
  EXPECT_FALSE(Data().ShowPleaseRateUs);
  Ui().RateUs->doNotShowAgain()->SetIsOn(false);
  EXPECT_TRUE(Data().ShowPleaseRateUs);
}

TEST_F(SceneControls, WithoutAStorePageTheTenthLevelAsksForNoRating) {
  ASSERT_FALSE(LinkSettings::Instance().HasAddress(Link::StorePage)) << "the authored links name no store page";
  // One level short of the tenth, so that the single LevelUp() below reaches it.
  Data().CurrentSlot().GuildLevel = 9;
  Game().LevelUp();
  Frames(2);
  EXPECT_FALSE(Shown(Ui().PleaseRateUsWindow));
  EXPECT_TRUE(platform.links.opened.empty());
}

// The screens opened over a tab's page carry their own way back, by tap, as the back key takes it: the
// arena information covers the area's bar, the team setup hides the tab bar, and the workshop's tree
// and crafting screen cover the workshop's page.
TEST_F(SceneControls, TheArenaInformationTheTeamSetupAndTheWorkshopsScreensAreLeftByTheirOwnControls) {
  // The combat setup tutorial counts as already seen here, and the |= leaves the bits of the other
  // tutorials as they were.
  Data().AutoTutorialsSeen |= static_cast<std::int32_t>(AutoTutorials::CombatSetup);
  Game().ZoneManagerValue().UnlockArea();
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Map));
  Game().ZoneManagerValue().SelectArea(0, false);
  UIBackableObject* area = Ui().MapAreas.at(0);
  ASSERT_TRUE(Shown(area));
  UIArenaIcon& button = *Map().Area(0).ArenaButtons().front();
  auto& information = dynamic_cast<UIPreFightPanel&>(Ui().PreFightPanel->Panel());
  auto& setup = dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel());
  // The last entry is the screen on top. Finding the area there after each close shows that the
  // closed screen has left the list and was not merely hidden.
  const std::vector<UIBackableObject*>& map = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Map);

  button.button()->click();
  ASSERT_TRUE(information.active());
  information.closeButton()->click();
  EXPECT_FALSE(information.active());
  EXPECT_EQ(map.back(), area);

  button.button()->click();
  // The setup is reached through the information, but its back button must lead to the area and
  // not to the information again, which the check of map.back() below proves.
  information.fightButton()->click();
  ASSERT_TRUE(setup.active());
  EXPECT_FALSE(Ui().BotBar()->active());
  setup.backButton()->click();
  EXPECT_FALSE(setup.active());
  EXPECT_TRUE(Ui().BotBar()->active());
  EXPECT_EQ(map.back(), area);

  ASSERT_TRUE(Ui().ChangeTab(Tabs::Workshop));
  const std::vector<UIBackableObject*>& workshop = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Workshop);
  // The number of screens with only the tab's own page open. Both overlays below must bring the
  // list back to this size when they are left.
  const std::size_t page = workshop.size();
  Ui().WorkshopLevelUpPanel->Enable(false, true, false);
  auto& tree = dynamic_cast<UIWorkshopLevelUpPanel&>(Ui().WorkshopLevelUpPanel->Panel());
  ASSERT_TRUE(tree.active());
  tree.backButton()->click();
  EXPECT_FALSE(tree.active());
  EXPECT_EQ(workshop.size(), page);

  Ui().CraftingPanel->Enable(false, true, false);
  auto& crafting = dynamic_cast<UICraftingPanel&>(Ui().CraftingPanel->Panel());
  ASSERT_TRUE(crafting.active());
  crafting.backButton()->click();
  EXPECT_FALSE(crafting.active());
  EXPECT_EQ(workshop.size(), page);
}

}  // namespace
}  // namespace zv::test
