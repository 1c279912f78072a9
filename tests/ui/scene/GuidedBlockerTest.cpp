// The guided overlays' one input blocker over the real main scene: it comes down with an overlay
// closed through its screen, stays up while another overlay still runs, and the fight overlay goes back
// to the empty place when the hero picker closes without a hero.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIHeroFightSelectionPanel.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

class GuidedBlocker : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(5);
  }
  bool BackKeyDead() { return Ui().CombatTutorialRaycastBlocker.shown(); }
  // As the tip panel raises an overlay.
  void Raise(UIBackableObject& overlay) {
    overlay.Enable(false, true, false);
    Ui().CombatTutorialRaycastBlocker.SetShown(true);
  }
};

TEST_F(GuidedBlocker, AnOverlayClosedThroughItsScreenGivesTheBackKeyBack) {
  Ui().EnableWorkshopTab();
  Ui().WorkshopTabButton->button()->click();
  Frames(30);
  ASSERT_TRUE(Ui().CraftingGuide->activeInHierarchy());
  ASSERT_TRUE(BackKeyDead());
  Ui().CraftingTutorial->Disable(false, true, true, false);
  EXPECT_FALSE(BackKeyDead());
  EXPECT_EQ(Ui().CraftingGuide->current(), nullptr) << "its steps close with it";
}

TEST_F(GuidedBlocker, TheBlockerStaysUpWhileAnotherOverlayRuns) {
  // The fight overlay runs when the hero's paths raise theirs.
  Raise(*Ui().CombatTutorial);
  Raise(*Ui().PathTutorial);
  Ui().PathGuide->End();
  EXPECT_TRUE(BackKeyDead()) << "the fight overlay still shows";
  Raise(*Ui().PathTutorial);
  Ui().CombatTutorial->Disable(false, true, true, false);
  EXPECT_TRUE(BackKeyDead()) << "the path overlay still shows";
  Ui().PathGuide->End();
  EXPECT_FALSE(BackKeyDead());
}

TEST_F(GuidedBlocker, ThePickerClosedWithoutAHeroLeadsBackToTheEmptyPlace) {
  // Two heroes, so an empty place opens the picker rather than placing the one hero.
  for (int i = 0; i < 2; ++i) Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
  Data().UnlockedAreas() = 1;
  Data().PaidAreas() = 1;
  Ui().InitTabButtons();
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Map));
  UIArenaIcon& first = *map.Area(0).ArenaButtons().front();
  map.hooks.openFightSetup(*first.GetArena(), first, 0, {}, false, false, false);
  Frames(120);
  GuidedTutorial& guide = *Ui().CombatGuide;
  ASSERT_TRUE(guide.activeInHierarchy());
  ASSERT_EQ(guide.current(), &guide.Step(1));

  auto& setup = dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel());
  setup.OnLeftIconClicked(setup.LeftIcon(0));
  Frames(30);
  ASSERT_TRUE(setup.picker()->activeInHierarchy());
  ASSERT_EQ(guide.current(), &guide.Step(2));
  setup.picker()->close();
  Frames(30);
  EXPECT_EQ(guide.current(), &guide.Step(1)) << "not on to the enemies with an empty team";
  EXPECT_TRUE(BackKeyDead());
}

}  // namespace
}  // namespace zv::test
