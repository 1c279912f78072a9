// A player with every area open, on the real window: the last area's page shows the aspect kind's buy
// marker, its dialog sells the kind for gems, and today's mirror arena stands in its slot; the game is
// quit and started again over the same files, and the mirror and the purchase are still there.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "QmlWindow.h"
#include "RoadScene.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIRandomArenaIconHolder.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

class ReflectionRoad : public RoadScene {
 protected:
  // From the guild hall to the last area's page, past the tips that open on the way.
  ::testing::AssertionResult GoToTheLastArea() {
    // A popup on top (a tip of the guild hall) takes the first press.
    for (int i = 0; i < 3 && Ui().CurrentTab() != Tabs::Map; ++i)
      if (auto tapped = player->TapNamed("tab2"); !tapped) return tapped;
    CloseTip();
    if (auto tapped = player->Tap(Map().ZoneButtons().back()); !tapped) return tapped;
    CloseTip();
    if (!Map().Area(8).activeInHierarchy()) return ::testing::AssertionFailure() << "the last area is not shown";
    return ::testing::AssertionSuccess();
  }
  void CloseTip() {
    if (Ui().TutorialPanel->activeInHierarchy()) Ui().TutorialPanel->Close();
    player->Settle(10);
  }
  MapScreens& Map() { return dynamic_cast<MapScreens&>(*Ui().mapScreens); }
  UIRandomArenaIconHolder& Holder(DailyArenaType type) { return *Map().RandomArenas()[static_cast<std::size_t>(type)]; }
  UIRandomArenaIconHolder& Aspect() { return Holder(DailyArenaType::AspectReflection); }
  // The variant of today (14 March on the fake clock: day 73, of four variants the second).
  UIArenaIcon& Today() { return *Aspect().Variant(1); }
};

TEST_F(ReflectionRoad, AKindBoughtAtItsMarkerShowsTodaysMirrorBeforeAndAfterARestart) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->confirm()->click();
  Data().UnlockedAreas() = 10;
  Data().PaidAreas() = 9;
  Data().Gems = 2000;
  Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  Ui().InitTabButtons();
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(GoToTheLastArea());

  // Only the aspect kind's marker is drawn: the void kind waits for it.
  EXPECT_EQ(player->Showing(Holder(DailyArenaType::VoidReflection).unlockIcon()), nullptr);
  EXPECT_EQ(player->Showing(&Today()), nullptr);
  ASSERT_TRUE(player->Tap(Aspect().unlockIcon(), 20));
  UIReflectionBuyPanel& dialog = *Aspect().unlockPanel();
  ASSERT_TRUE(dialog.activeInHierarchy());
  ASSERT_TRUE(player->Tap(dialog.buyButton(), 30));
  EXPECT_FALSE(dialog.activeInHierarchy());
  EXPECT_EQ(Data().Gems, 500);
  EXPECT_NE(player->Showing(&Today()), nullptr);
  EXPECT_EQ(player->Showing(Aspect().unlockIcon()), nullptr);
  EXPECT_NE(player->Showing(Holder(DailyArenaType::VoidReflection).unlockIcon()), nullptr);

  ASSERT_TRUE(Restart());
  ASSERT_TRUE(GoToTheLastArea());
  EXPECT_TRUE(Data().ReflectionsPurchased);
  EXPECT_EQ(Data().Gems, 500);
  EXPECT_NE(player->Showing(&Today()), nullptr);
  EXPECT_EQ(player->Showing(Aspect().unlockIcon()), nullptr);
  // Today's mirror is an arena like any other: its tap opens its information.
  ASSERT_TRUE(player->Tap(&Today(), 20));
  EXPECT_TRUE(Ui().PreFightPanel->Panel().activeInHierarchy());
}

}  // namespace
}  // namespace zv::test
