// The workshop upgrade tree: what a node says for its points, the points a workshop level gives, taps
// and holds that add pending points, and confirming or cancelling them, over the game's own tree.
#include <gtest/gtest.h>

#include <optional>

#include "../../flow/TablesFixture.h"
#include "content/ContentLoader.h"
#include "ui/kit/Node.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"

namespace zv::test {
namespace {

// Runs the workshop upgrade tree from the game's embedded content in a small scene of its own, on
// top of the shared table settings. The workshop level sets how many points there are, the saved
// array holds the confirmed ones, and taps add pending points to a node until they are confirmed
// or cancelled. A test that writes the saved data directly has to reopen the panel before it reads
// the result. The content is loaded once and kept for all tests; a failed load leaves default
// settings, which the node count test would expose.
const WorkshopTreeSettings& GameTree() {
  static const WorkshopTreeSettings tree = [] {
    const ContentLoad load = LoadEmbeddedContent();
    return load.Ok() ? load.content->settings.workshopTree : WorkshopTreeSettings{};
  }();
  return tree;
}

// Replaces just the tree, so the other settings stay those of the shared tables.
SettingsSet TreeSettings() {
  SettingsSet set = tables_test::TableSettings();
  set.workshopTree = GameTree();
  return set;
}

constexpr const char* kGreen = "<color=#7BC56CFF>";

TEST(WorkshopNodeText, ShowsWhatThePointsGiveNowAndWithOneMore) {
  // A locked node puts this notice, with the number of missing points, in front of its normal
  // text.
  const std::string locked = "<color=#FF6864>Spend - 1 - more points to unlock.\n</color>";
  struct Case {
    const char* what;
    const char* text;
    int tier, points, max;
    bool available;
    int missing;
    std::string shown;
  };
  // Below tier 4 the number after the dollar sign counts once per point: 2 points of 5 give 10,
  // and one more gives 15. In tier 4 it counts once per full five points: 7 points make one group,
  // so 3, and 8 still give 3, while going from 9 to 10 completes a second group and gives 6. At
  // the maximum there is no next value, so the arrow is left out.
  const Case cases[] = {
      {"below tier 4 at 2 points", "Costs $5% less.", 1, 2, 5, true, 0,
       std::string("Costs 10") + kGreen + "→15</color>% less."},
      {"below tier 4 at its maximum", "Costs $5% less.", 1, 5, 5, true, 0, "Costs 25% less."},
      {"below tier 4, locked", "Costs $5% less.", 2, 0, 5, false, 1, locked + "Costs 0" + kGreen + "→5</color>% less."},
      {"tier 4 without points keeps the digit", "Limit +$3 more", 4, 0, 15, true, 0, "Limit +3 more"},
      {"tier 4 without points, locked", "Limit +$3", 4, 0, 15, false, 1, locked + "Limit +3"},
      {"tier 4 counts groups of five", "Limit +$3 more", 4, 7, 15, true, 0,
       std::string("Limit +3") + kGreen + "→3</color>."},
      {"tier 4 next group", "Limit +$3", 4, 9, 15, true, 0, std::string("Limit +3") + kGreen + "→6</color>."},
      {"tier 4 at its maximum", "Limit +$3 more", 4, 15, 15, true, 0, "Limit +9."},
  };
  for (const Case& c : cases) {
    // Names the table row in a failure message, since all rows share one check.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WorkshopNodeText(c.text, c.tier, c.points, c.max, c.available, c.missing), c.shown);
  }
}

class TreeTest : public tables_test::TablesTest {
 protected:
  // The settings are in place before the body runs, so Start and the panel both see the game's
  // tree. The level and areas are written before the panel is activated, because it reads them
  // when it opens.
  TreeTest() : treeSettings_(TreeSettings()) {
    Start();
    Data().WorkshopLevel() = 30;
    Data().PaidAreas() = 4;
    // Built here and not as a plain member, since members are constructed before Start has run.
    panel.emplace();
    scene.Root().Adopt(*panel);
    scene.Start();
    panel->SetActive(true);
  }

  UIWorkshopLevelUpIcon& Node(WorkshopUpgrade upgrade) { return *panel->Icon(upgrade); }
  int Saved(WorkshopUpgrade upgrade) { return Data().WorkshopUpgrades()[static_cast<std::size_t>(upgrade)]; }
  void Tap(WorkshopUpgrade upgrade, int times = 1) {
    for (int i = 0; i < times; ++i) Node(upgrade).OnClicked();
  }
  // Switching the panel off and on makes it read the stored points and the workshop level again.
  void Reopen() {
    panel->SetActive(false);
    panel->SetActive(true);
  }

  // Members are destroyed in reverse order, so the panel goes first, then the scene, and the
  // settings last.
  ScopedSettings treeSettings_;
  Scene scene;
  std::optional<UIWorkshopLevelUpPanel> panel;
};

TEST_F(TreeTest, EveryAuthoredNodeIsBuiltOnce) {
  // A node built twice would raise the count, and a missing one would make its lookup return null.
  ASSERT_EQ(panel->Icons().size(), 36u);
  for (int n = 0; n < kWorkshopUpgradeCount; ++n) EXPECT_NE(panel->Icon(static_cast<WorkshopUpgrade>(n)), nullptr);
}

TEST_F(TreeTest, TheWorkshopLevelGivesThePointsUpToItsCap) {
  EXPECT_EQ(panel->PointsRemaining(), 30);
  EXPECT_EQ(panel->pointsRemainingText()->text(), "Points remaining: 30");
  Data().WorkshopUpgrades()[0] = 4;
  Data().WorkshopUpgrades()[17] = 6;
  Reopen();
  // 30 points less the stored 4 and 6 leave 20.
  EXPECT_EQ(panel->PointsRemaining(), 20);
  // Stored points are cleared so that the next sum shows the cap itself: level 300 gives 215
  // points, not 300.
  Data().WorkshopUpgrades()[0] = 0;
  Data().WorkshopUpgrades()[17] = 0;
  Data().WorkshopLevel() = 300;
  Reopen();
  EXPECT_EQ(panel->PointsRemaining(), 215);
}

TEST_F(TreeTest, EndlessHidesTheUpgradeLimitsAndLeavesThemOutOfTheSums) {
  Data().CurrentGameMode() = GameMode::Endless;
  Data().WorkshopLevel() = 300;
  Data().WorkshopUpgrades()[static_cast<int>(WorkshopUpgrade::Weapon_MaxUpgrades)] = 15;
  Data().WorkshopUpgrades()[static_cast<int>(WorkshopUpgrade::Weapon_Crafting)] = 5;
  // The fixture's panel was opened before the mode changed and keeps its normal lines, so Endless
  // needs a second scene and panel.
  Scene endless;
  UIWorkshopLevelUpPanel tree;
  endless.Root().Adopt(tree);
  endless.Start();
  tree.SetActive(true);
  // Without the three limit nodes the cap falls from 215 to 170, and the 5 crafting points leave
  // 165. The 15 points stored on the weapon limit are not subtracted.
  EXPECT_EQ(tree.PointsRemaining(), 165);
  EXPECT_EQ(UIWorkshopLevelUpPanel::WeaponPoints(), 5);
  for (const WorkshopUpgrade limit :
       {WorkshopUpgrade::Weapon_MaxUpgrades, WorkshopUpgrade::Armor_MaxUpgrades, WorkshopUpgrade::Rune_MaxUpgrades})
    EXPECT_FALSE(tree.Icon(limit)->active());
  EXPECT_TRUE(tree.Icon(WorkshopUpgrade::Infusion_MaxSlots)->active());
  EXPECT_TRUE(tree.endlessLines()->shown());
  EXPECT_FALSE(tree.normalLines()->shown());
  EXPECT_TRUE(panel->normalLines()->shown());
}

TEST_F(TreeTest, TheFirstTapSelectsAndLaterTapsAddPendingPointsUpToTheMaximum) {
  const WorkshopUpgrade node = WorkshopUpgrade::Weapon_Crafting;
  Tap(node);
  EXPECT_EQ(panel->CurrentlySelectedButton(), &Node(node));
  EXPECT_TRUE(Node(node).selectedBackground()->shown());
  EXPECT_EQ(Node(node).BonusPoints(), 0);
  EXPECT_FALSE(panel->confirmButton()->interactable());
  // The node is already selected, so five of these taps add a point each and the last two are
  // ignored at the maximum of 5.
  Tap(node, 7);
  EXPECT_EQ(Node(node).BonusPoints(), 5);
  EXPECT_EQ(Node(node).countText()->text(), "<color=#7BC56CFF>5/5</color>");
  EXPECT_EQ(panel->PointsRemaining(), 25);
  EXPECT_EQ(panel->descriptionText()->text(), "Crafting weapons costs 20% less gold.");
  EXPECT_TRUE(panel->confirmButton()->interactable());
  EXPECT_EQ(Saved(node), 0) << "pending points are not stored";

  // Another node takes the selection; its first tap adds nothing.
  Tap(WorkshopUpgrade::Weapon_Upgrading);
  EXPECT_FALSE(Node(node).selectedBackground()->shown());
  EXPECT_EQ(Node(WorkshopUpgrade::Weapon_Upgrading).BonusPoints(), 0);
}

TEST_F(TreeTest, NoPointIsAddedWithoutPointsLeftOrToALockedNode) {
  Data().WorkshopLevel() = 2;
  Reopen();
  // The first tap selects, the next two spend both points and the fourth finds none left.
  Tap(WorkshopUpgrade::Armor_Crafting, 4);
  EXPECT_EQ(Node(WorkshopUpgrade::Armor_Crafting).BonusPoints(), 2);
  EXPECT_EQ(panel->PointsRemaining(), 0);

  // A tier-2 node needs 10 confirmed points in its category; 9 leave it locked.
  Data().WorkshopLevel() = 30;
  Data().WorkshopUpgrades()[static_cast<int>(WorkshopUpgrade::Armor_Crafting)] = 5;
  Data().WorkshopUpgrades()[static_cast<int>(WorkshopUpgrade::Armor_Upgrading)] = 4;
  Reopen();
  const WorkshopUpgrade chest = WorkshopUpgrade::Armor_ChestStats;
  ASSERT_EQ(Node(chest).Tier(), 2);
  EXPECT_FALSE(Node(chest).Available());
  Tap(chest, 3);
  EXPECT_EQ(Node(chest).BonusPoints(), 0);
  // The first 52 characters cover the whole locked notice and its count; the node's own text after
  // it is not compared.
  EXPECT_EQ(panel->descriptionText()->text().left(52),
            QString("<color=#FF6864>Spend - 1 - more points to unlock.\n</color>").left(52));
  // Pending points in a lower tier open nothing until they are confirmed.
  Tap(WorkshopUpgrade::Armor_Upgrading, 2);
  EXPECT_FALSE(Node(chest).Available());
  panel->OnConfirm();
  EXPECT_TRUE(Node(chest).Available());
  EXPECT_TRUE(Node(chest).availableBackground()->shown());
}

TEST_F(TreeTest, ConfirmStoresEveryNodeAndCancelDropsThePendingPoints) {
  Tap(WorkshopUpgrade::Rune_Crafting, 4);
  Tap(WorkshopUpgrade::Infusion_Crafting, 2);
  panel->OnCancel();
  EXPECT_EQ(Node(WorkshopUpgrade::Rune_Crafting).BonusPoints(), 0);
  EXPECT_EQ(panel->PointsRemaining(), 30);
  EXPECT_EQ(panel->CurrentlySelectedButton(), nullptr);
  EXPECT_FALSE(panel->cancelButton()->interactable());

  // Cancelling also dropped the selection, so the first tap on each node selects again: 4 taps
  // give 3 points and 2 taps give 1, which leaves 26 of 30.
  Tap(WorkshopUpgrade::Rune_Crafting, 4);
  Tap(WorkshopUpgrade::Infusion_Crafting, 2);
  panel->OnConfirm();
  EXPECT_EQ(Saved(WorkshopUpgrade::Rune_Crafting), 3);
  EXPECT_EQ(Saved(WorkshopUpgrade::Infusion_Crafting), 1);
  EXPECT_EQ(panel->PointsRemaining(), 26);
  EXPECT_FALSE(panel->descriptionPanel()->activeInHierarchy());
  EXPECT_FALSE(panel->confirmButton()->interactable());
  // Reopening shows what was stored.
  Reopen();
  EXPECT_EQ(Node(WorkshopUpgrade::Rune_Crafting).BonusPoints(), 3);
}

TEST_F(TreeTest, HoldingANodeRepeatsTheTapAfterHalfASecondThenEverySecondFrame) {
  UIWorkshopLevelUpIcon& node = Node(WorkshopUpgrade::Armor_Upgrading);
  node.pointer()->down();
  EXPECT_EQ(panel->CurrentlySelectedButton(), &node);
  EXPECT_EQ(node.BonusPoints(), 0);
  const float frame = 0.1f;
  // Pressing down counted as the selecting tap. Four frames reach 0.4 s, still short of the half
  // second.
  for (int i = 0; i < 4; ++i) scene.Tick(frame);
  EXPECT_EQ(node.BonusPoints(), 0);
  scene.Tick(frame);  // 0.5 s: the first repeat adds the first point
  EXPECT_EQ(node.BonusPoints(), 1);
  scene.Tick(frame);  // 0.6 s: above the repeat time on the next frame
  EXPECT_EQ(node.BonusPoints(), 1);
  scene.Tick(frame);
  EXPECT_EQ(node.BonusPoints(), 2);
  scene.Tick(frame);
  EXPECT_EQ(node.BonusPoints(), 2);
  scene.Tick(frame);
  EXPECT_EQ(node.BonusPoints(), 3);
  node.pointer()->up();
  // A hold that was still running would add a point within two frames, so ten frames show that the
  // release ended it.
  for (int i = 0; i < 10; ++i) scene.Tick(frame);
  EXPECT_EQ(node.BonusPoints(), 3);
}

}  // namespace
}  // namespace zv::test
