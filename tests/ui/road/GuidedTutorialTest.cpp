// The guided overlays over the real main scene: each one ends, and gives the back key back, whatever
// the player does: skipping it, leaving the screen it lives on, or following it to its end; and a
// step moved on by the screen that owns it is followed.
#include <gtest/gtest.h>

#include "../scene/GameSceneFixture.h"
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

}  // namespace
}  // namespace zv::test
