// The workshop's upgrade tree in the main scene: points confirmed there reach the saved state, and the
// workshop page under the tree learns of them (its tree button's badge goes once every point is spent).
#include <gtest/gtest.h>

#include <utility>

#include "GameSceneFixture.h"
#include "save/SaveData_New.h"
#include "ui/shell/SimplePanel.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv::test {
namespace {

class WorkshopTreeScene : public GameScene {};

TEST_F(WorkshopTreeScene, ConfirmedPointsAreSavedAndThePagesBadgeGoesWhenNoneAreLeft) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Game().SavedState().WorkshopLevel() = 11;
  Ui().EnableWorkshopTab();
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Workshop));
  UIWorkshopPanel& page = *UIWorkshopPanel::Instance();
  page.RefreshLevelUpImage();
  ASSERT_TRUE(page.levelUpPlus()->shown());
  page.workshopPathButton()->click();
  auto& tree = dynamic_cast<UIWorkshopLevelUpPanel&>(Ui().WorkshopLevelUpPanel->Panel());
  ASSERT_TRUE(tree.activeInHierarchy());

  // Five points in each of the weapons' first nodes and one in the armour's: every point of level 11.
  // A node's first tap selects it, the next ones add.
  const std::pair<WorkshopUpgrade, int> spend[] = {{WorkshopUpgrade::Weapon_Crafting, 5},
                                                   {WorkshopUpgrade::Weapon_Upgrading, 5},
                                                   {WorkshopUpgrade::Armor_Crafting, 1}};
  for (const auto& [node, points] : spend)
    for (int tap = 0; tap <= points; ++tap) tree.Icon(node)->OnClicked();
  ASSERT_EQ(tree.PointsRemaining(), 0);
  tree.confirmButton()->click();
  Frames(2);
  const auto& saved = Game().SavedState().WorkshopUpgrades();
  for (const auto& [node, points] : spend) EXPECT_EQ(saved[static_cast<std::size_t>(node)], points);
  EXPECT_FALSE(page.levelUpPlus()->shown());
}

}  // namespace
}  // namespace zv::test
