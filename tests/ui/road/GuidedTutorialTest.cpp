// The guided overlays over the real main scene: each one ends, and gives the back key back, whatever
// the player does: skipping it, leaving the screen it lives on, or following it to its end; and a
// step moved on by the screen that owns it is followed.
#include <gtest/gtest.h>

#include "../scene/GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

class GuidedTutorials : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(5);
  }
  bool BackKeyDead() { return Ui().CombatTutorialRaycastBlocker.shown(); }
  // The workshop, as a guild that has opened it sees it.
  ::testing::AssertionResult OnWorkshop() {
    Ui().EnableWorkshopTab();
    Ui().WorkshopTabButton->button()->click();
    Frames(30);
    if (Ui().CurrentTab() == Tabs::Workshop) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the workshop does not open";
  }
};

TEST_F(GuidedTutorials, SkippingEndsTheOverlayAndFreesTheBackKey) {
  ASSERT_TRUE(OnWorkshop());
  GuidedTutorial& guide = *Ui().CraftingGuide;
  ASSERT_TRUE(guide.activeInHierarchy());
  ASSERT_TRUE(BackKeyDead());
  guide.skip()->click();
  Frames(2);
  EXPECT_FALSE(guide.activeInHierarchy());
  EXPECT_EQ(guide.current(), nullptr);
  EXPECT_FALSE(BackKeyDead());
}

// The fight overlay outside its setup, the crafting overlay away from the workshop and the path
// overlay with no hero page to live on: each ends by itself within a frame.
TEST_F(GuidedTutorials, AnOverlayWithoutItsScreenEnds) {
  for (AutoTutorials tutorial :
       {AutoTutorials::CombatSetup, AutoTutorials::CraftingTutorial, AutoTutorials::PathPoints}) {
    SCOPED_TRACE(static_cast<int>(tutorial));
    Ui().TutorialPanel->Activate(tutorial);
    Frames(3);
    EXPECT_FALSE(BackKeyDead());
    EXPECT_FALSE(Ui().CombatGuide->activeInHierarchy() || Ui().CraftingGuide->activeInHierarchy() ||
                 Ui().PathGuide->activeInHierarchy());
  }
}

TEST_F(GuidedTutorials, TheCraftingOverlayLastsWhileTheWorkshopShowsAndEndsWhenItIsLeft) {
  const auto gold = Game().PlayerGold();
  // The workshop's first opening raises the crafting overlay.
  ASSERT_TRUE(OnWorkshop());
  GuidedTutorial& guide = *Ui().CraftingGuide;
  ASSERT_TRUE(guide.activeInHierarchy());
  EXPECT_EQ(guide.current(), &guide.Step(1));
  EXPECT_EQ(guide.Step(1).target(), QStringLiteral("workshopSlot0")) << "the first free slot";
  EXPECT_EQ(Game().PlayerGold(), gold + 40) << "the starting gift";
  EXPECT_TRUE(BackKeyDead());

  // A screen that runs a step may move the overlay on itself (as the crafting screen moves step 2 to
  // 3 when a job starts); the overlay follows, to a step that waits for its own screen's move.
  guide.SetRule(3, {.applies = {}, .done = {}, .target = {}});
  guide.Step(1).Screen().Disable(false, false, true, true);
  guide.Step(3).Screen().Enable(false, false, true);
  Frames(2);
  EXPECT_EQ(guide.current(), &guide.Step(3));
  EXPECT_FALSE(guide.Step(1).IsOpen());

  Ui().GuildTabButton->button()->click();
  Frames(30);
  EXPECT_FALSE(guide.activeInHierarchy());
  EXPECT_FALSE(BackKeyDead());
  // Once seen, never again, and no second gift.
  ASSERT_TRUE(OnWorkshop());
  Ui().TutorialPanel->Activate(AutoTutorials::CraftingTutorial);
  Frames(3);
  EXPECT_FALSE(guide.activeInHierarchy());
  EXPECT_EQ(Game().PlayerGold(), gold + 40);
}

// The rune steps, left early: the hero page closed before a rune is chosen leads back to the team
// setup's steps; Skip on the hero page frees the back key, which then closes the page.
TEST_F(GuidedTutorials, TheRuneStepsLeftEarlyLeadBackToTheSetupAndSkipFreesTheBackKey) {
  ASSERT_TRUE(Game().RecruitAdventurer(1, false));
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
  auto& setup = dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel());
  auto& page = dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel());
  GuidedTutorial& guide = *Ui().CombatGuide;
  const auto onStep = [&](int n) { return guide.current() == &guide.Step(n); };
  // The setup of the first arena with the hero chosen, and the overlay on its hero-page step.
  Game().SavedState().PaidAreas() = 1;
  const auto openSetup = [&] {
    Ui().ChangeTab(Tabs::Map);
    Frames(5);
    UIArenaIcon& first = *map.Area(0).ArenaButtons().front();
    map.hooks.openFightSetup(*first.GetArena(), first, 0, {&hero}, false, false, false);
    Frames(30);
    Ui().TutorialPanel->Activate(AutoTutorials::CombatSetup);
    Frames(2);
    if (setup.AdventurerCount() == 0) setup.SelectHero(setup.LeftIcon(1).Position(), &hero);
    Frames(2);
    for (int i = 0; i < 4; ++i)
      if (setup.LeftIcon(i).GetEntity()) setup.OnLeftIconClicked(setup.LeftIcon(i));
    Frames(5);
  };
  openSetup();
  ASSERT_EQ(Ui().CurrentTab(), Tabs::Map);
  ASSERT_TRUE(setup.activeInHierarchy());
  ASSERT_TRUE(guide.activeInHierarchy());
  ASSERT_TRUE(onStep(4)) << guide.current()->name().toStdString();

  Ui().hooks.openHeroPage(hero, [&setup] { setup.OnAdventurerPageClosed(); });
  Frames(30);
  ASSERT_TRUE(page.activeInHierarchy());
  ASSERT_TRUE(onStep(5));
  EXPECT_EQ(guide.current()->target(), QStringLiteral("heroRune0")) << "the slot holding the default rune";
  page.backButton()->click();
  Frames(30);
  EXPECT_FALSE(page.activeInHierarchy());
  EXPECT_TRUE(onStep(8)) << "closing the page early leaves the overlay on the setup";

  // Back on the page, the overlay still holds the back key.
  Ui().hooks.openHeroPage(hero, [&setup] { setup.OnAdventurerPageClosed(); });
  Frames(30);
  ASSERT_TRUE(page.activeInHierarchy());
  EXPECT_TRUE(guide.activeInHierarchy());
  EXPECT_TRUE(BackKeyDead());

  // Skip on the page: the back key comes back and closes the page onto the setup.
  guide.skip()->click();
  Frames(2);
  EXPECT_FALSE(guide.activeInHierarchy());
  EXPECT_FALSE(BackKeyDead());
  BackButtonManager::Instance()->Back();
  Frames(5);
  EXPECT_FALSE(page.activeInHierarchy());
  EXPECT_TRUE(setup.activeInHierarchy());
}

}  // namespace
}  // namespace zv::test
