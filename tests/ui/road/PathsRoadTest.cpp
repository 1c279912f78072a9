// A hero with path points, on the real window: the first tap on a node describes it, and the next
// taps, made with its description showing, place points in it; confirming keeps them.
#include <gtest/gtest.h>

#include "QmlWindow.h"
#include "RoadScene.h"
#include "rules/combatants/Adventurer.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

// Follows path points from the hero's count into a node and back to the hero's reduced count.
// Guild levels supply the points before the window opens, and the level-up panel is then reached
// through the roster tile and the hero page. The panel's own figures are checked before
// confirming, the hero's after it.
class PathsRoad : public RoadScene {};

TEST_F(PathsRoad, PointsGoIntoTheDescribedNodeAndStayOnConfirm) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->confirm()->click();
  Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  // The needed experience is asked for again on each of the four rounds, so a cost that changes
  // with the level is still met.
  for (int level = 0; level < 4; ++level) Game().AddGuildExp(Game().GuildLevelUpExp());
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  const int points = hero.PathPoints;
  // Two points are the least the road can work with, since it places two.
  ASSERT_GE(points, 2);
  Ui().InitTabButtons();
  ASSERT_TRUE(OpenWindow());

  for (int i = 0; i < 3 && Ui().CurrentTab() != Tabs::Roster; ++i) ASSERT_TRUE(player->TapNamed("tab1"));
  if (Ui().TutorialPanel->activeInHierarchy()) Ui().TutorialPanel->Close();
  auto& tile = dynamic_cast<UIAdventurerRosterIcon&>(*Ui().RosterTiles().front());
  ASSERT_TRUE(player->Tap(tile.portraitButton(), 20));
  auto& page = dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel());
  ASSERT_TRUE(page.activeInHierarchy());
  ASSERT_TRUE(player->Tap(page.pathButton(), 20));
  auto& paths = *dynamic_cast<UILevelUpPanel*>(page.Parent()->Find(QStringLiteral("LevelUpPanel")));
  ASSERT_TRUE(paths.activeInHierarchy());

  // The name is shared by the nodes and the search takes the first one drawn, which has to be the
  // node read as `Node(0, 0)` below.
  ASSERT_TRUE(player->TapNamed("pathNode", 10));
  ASSERT_TRUE(paths.descriptionPanel()->activeInHierarchy());
  EXPECT_EQ(paths.Node(0, 0).BonusPoints(), 0);
  ASSERT_TRUE(player->TapNamed("pathNode", 10));
  ASSERT_TRUE(player->TapNamed("pathNode", 10));
  EXPECT_EQ(paths.Node(0, 0).BonusPoints(), 2);
  // Three taps spend two points, as the first only describes: a hero with 4 has 2 remaining.
  EXPECT_EQ(paths.PointsRemaining(), points - 2);

  ASSERT_TRUE(player->Tap(paths.confirmButton(), 20));
  EXPECT_EQ(hero.PathPoints, points - 2);
}

}  // namespace
}  // namespace zv::test
