/*
 * Drives a hero's path screen with simulated taps, holds and swipes, and checks how nodes open,
 * how points are placed and what confirming, cancelling and resetting do to the hero. The fixture
 * gives the heroes a fixed set of paths and puts the hero page and the path panel into one test
 * scene. Placed points live on the panel's nodes until the confirm button writes them to the hero,
 * so many tests compare the two. Changes to the guild level or the hero's points reach the nodes
 * through Refresh, which has to follow them.
 */
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "core/settings/GlobalSettings.h"
#include "rules/combatants/AdventurerPath.h"
#include "save/SaveData_New.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"

namespace zv::test {
namespace {

// At this step 30 ticks make half a second, the delay that the hold test counts out.
constexpr float kFrame = 1.0f / 60.0f;

// Three paths of four nodes, each point worth 3 Power on path 0, 2 Defense on path 1 and 1 Luck on
// path 2; rewards of 5, 10 and 20 Health.
std::vector<std::shared_ptr<const AdventurerPath>> Paths() {
  std::vector<std::shared_ptr<const AdventurerPath>> paths;
  const AttributeType types[] = {AttributeType::Power, AttributeType::Defense, AttributeType::Luck};
  const int values[] = {3, 2, 1};
  for (int p = 0; p < 3; ++p) {
    auto path = std::make_shared<AdventurerPath>();
    path->pathName = std::vector<std::string>{"Bulwark", "Blade", "Oath"}[static_cast<std::size_t>(p)];
    path->pathGuide = "Guide " + std::to_string(p);
    for (int i = 0; i < 4; ++i) path->nodes.push_back({{heroes::Flat(types[p], values[p])}, "node-icon"});
    for (int r = 0; r < 3; ++r) {
      // The ids tell path and reward apart: path 0 gets 900 to 902, path 1 gets 910 to 912, path 2
      // gets 920 to 922. The shift 5 << r gives 5, 10 and 20.
      auto reward = heroes::MakeItem<Armor>(900 + 10 * p + r, EquipmentSlot::PassiveRune1,
                                            {heroes::Flat(AttributeType::Health, 5 << r)});
      path->pathBonuses.push_back(reward);
    }
    paths.push_back(path);
  }
  return paths;
}

class PathScreen : public HeroTest {
 protected:
  PathScreen() {
    for (int i = 0; i < 3; ++i) Hero(i).HeroRecord().paths = Paths();
    // Past 26, the level at which the fourth node opens, so the level locks no node unless a test
    // lowers it.
    SetGuildLevel(30);
    scene.Root().Adopt(page);
    scene.Root().Adopt(paths);
    scene.Start();
    // Lets the page refresh the paths without knowing the panel. The lambda holds the fixture's
    // address, which is fine because the page is a member of the same fixture.
    page.refreshPaths = [this] { paths.Refresh(); };
    page.Activate(Hero(0));
    paths.screen()->Enable(false, true, false);
  }
  void SetGuildLevel(int level) { Data().GuildLevel() = level; }
  // Sets the hero's unspent points and refreshes, so that the panel counts from the new number.
  void Points(int count) {
    Hero(0).PathPoints = count;
    paths.Refresh();
  }
  UILevelUpButton& Node(int p, int i) { return paths.Node(p, i); }
  // No tick runs between press and release, so a tap cannot start the repeat of a held node.
  void Tap(UILevelUpButton& node) {
    node.pointer()->down();
    node.pointer()->up();
  }
  // Describes the node, then puts `count` points into it.
  void Put(UILevelUpButton& node, int count) {
    // The first tap on a node only describes it, and taps after that add points. A fresh node
    // therefore gets one tap more: Put(node, 2) taps three times. On a node already described the
    // extra tap would place a point too many.
    if (paths.CurrentlySelectedButton() != &node) Tap(node);
    for (int i = 0; i < count; ++i) Tap(node);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Tick(kFrame);
  }

  UIAdventurerPage page;
  // Takes the page in its initializer, so it has to stay declared after the page; it is also
  // destroyed before it.
  UILevelUpPanel paths{page};
};

TEST_F(PathScreen, NodesOpenWithTheGuildLevel) {
  struct Case {
    int level;
    int unlocked;
  };
  // The levels stand on both sides of each step, 5 and 6, 15 and 16, 25 and 26. Level 80 shows
  // that nothing changes after the fourth node.
  for (const Case& c : {Case{5, 1}, Case{6, 2}, Case{15, 2}, Case{16, 3}, Case{25, 3}, Case{26, 4}, Case{80, 4}}) {
    SetGuildLevel(c.level);
    paths.Refresh();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Node(1, i).Locked(), i >= c.unlocked) << "guild level " << c.level << ", node " << i;
  }
}

TEST_F(PathScreen, PointsGoOnlyWhereEnoughHaveBeenPlacedAndUntilANodeIsFull) {
  Points(14);
  Put(Node(0, 0), 12);  // ten fit
  EXPECT_EQ(Node(0, 0).BonusPoints(), 10);
  EXPECT_EQ(Node(0, 0).bonusPointsText()->text(), "<color=#7BC56CFF>10/10</color>");
  Put(Node(1, 0), 2);
  // 10 points on path 0 and 2 on path 1 make 12, which leaves 2 of the 14.
  EXPECT_EQ(paths.TotalPoints(), 12);
  EXPECT_EQ(paths.PointsRemaining(), 2);
  EXPECT_EQ(paths.pointsRemainingText()->text(), "Points remaining: 2");
  EXPECT_TRUE(paths.confirmButton()->interactable());
  EXPECT_TRUE(paths.resetButtonTextCancel()->shown()) << "unconfirmed points can be taken back";

  Frames(1);
  EXPECT_TRUE(Node(2, 1).availableBackground()->shown());
  EXPECT_FALSE(Node(2, 2).availableBackground()->shown());
  // Points count across all paths. With 12 placed and 8 more asked for, this node opens at 20.
  // Tapping it still describes it, but adds nothing.
  Put(Node(2, 2), 1);
  EXPECT_EQ(Node(2, 2).BonusPoints(), 0);
  EXPECT_EQ(paths.descriptionPanel()->text()->text(), "Spend - 8 - more points to unlock.");
  Put(Node(2, 1), 5);
  EXPECT_EQ(Node(2, 1).BonusPoints(), 2) << "only the points the hero has";
  EXPECT_EQ(Hero(0).PathPoints, 14) << "nothing reaches the hero before confirming";
}

TEST_F(PathScreen, HoldingANodeAddsOnThePressAfterHalfASecondAndThenEverySecondFrame) {
  Points(20);
  UILevelUpButton& node = Node(0, 0);
  node.pointer()->down();  // not yet described: the press describes it
  EXPECT_EQ(paths.CurrentlySelectedButton(), &node);
  EXPECT_EQ(node.BonusPoints(), 0);
  Frames(29);
  EXPECT_EQ(node.BonusPoints(), 0);
  Frames(1);
  EXPECT_EQ(node.BonusPoints(), 1) << "the first repeat, after half a second";
  // After the first repeat on frame 30 the next one comes five frames later, on frame 35. From
  // there they follow every second frame, so the third comes on frame 37.
  Frames(4);
  EXPECT_EQ(node.BonusPoints(), 1);
  Frames(1);
  EXPECT_EQ(node.BonusPoints(), 2);
  Frames(2);
  EXPECT_EQ(node.BonusPoints(), 3);
  // Forty frames are time for 20 more repeats, but the node stops at its limit of 10.
  Frames(40);
  EXPECT_EQ(node.BonusPoints(), 10);
  node.pointer()->up();

  // A described node takes one on the press itself.
  UILevelUpButton& next = Node(1, 0);
  Tap(next);
  next.pointer()->down();
  EXPECT_EQ(next.BonusPoints(), 1);
  // Sliding off the node ends the hold just as a release does. The 60 ticks are twice the delay of
  // the first repeat, so a hold still running would show.
  next.pointer()->exit();
  Frames(60);
  EXPECT_EQ(next.BonusPoints(), 1) << "let go";
}

TEST_F(PathScreen, ANodesDescriptionGivesItsValueNowAndAfterOneMorePointInTheModesFactor) {
  Data().CurrentGameMode() = GameMode::Solo;
  Points(10);
  Put(Node(0, 0), 4);
  UIStatField& field = paths.descriptionPanel()->Field(0);
  EXPECT_EQ(paths.descriptionPanel()->title()->text(), "Bulwark - Tier 1");
  EXPECT_EQ(field.GetAttributeType(), AttributeType::Power);
  // 4 points of 3 Power make 12, shown as 24, so the factor in this mode is 2. One more point
  // makes 15, shown as 30.
  EXPECT_EQ(field.NumberField()->text(), "+24\n<color=#7BC56CFF>+30</color>");
  EXPECT_FALSE(paths.descriptionPanel()->Field(1).active());
}

TEST_F(PathScreen, ConfirmingBuildsThePathBonusesAndEquipsTheEarnedRewards) {
  Points(30);
  Put(Node(0, 0), 10);
  Put(Node(0, 1), 10);
  Put(Node(0, 2), 5);
  Put(Node(1, 0), 3);
  paths.confirmButton()->click();
  Adventurer& hero = Hero(0);
  // 28 of the 30 points were placed: 25 on path 0 and 3 on path 1.
  EXPECT_EQ(hero.PathPoints, 2);
  EXPECT_EQ(hero.PathBonuses()[0], (std::array<int, 4>{10, 10, 5, 0}));
  EXPECT_EQ(hero.LevelUpBonuses().at(AttributeType::Power).BonusValue(), 75);
  EXPECT_EQ(hero.LevelUpBonuses().at(AttributeType::Defense).BonusValue(), 6);
  EquippableItem* reward = hero.GetEquippedItem(EquipmentSlot::PassiveRune1);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->ItemID(), 901) << "25 points wear the second reward";
  EXPECT_EQ(hero.GetEquippedItem(EquipmentSlot::PassiveRune2), nullptr);
  EXPECT_EQ(paths.Path(0).bonusValue()->text(), "25/30");
  EXPECT_EQ(paths.Path(0).reward()->Item()->ItemID(), 902) << "the picture shows the next reward";
  // The event gives each path's share of 30 points in whole percent: 3 of 30 is 10, 25 of 30 is
  // 83. The entries come in order of name, not of path.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Path_Chosen Blade=10 Bulwark=83 Oath=0"}));

  // Confirming again swaps the reward for the new one; the inventory keeps one copy.
  Points(5);
  // Fills the third node from 5 to 10, which brings the path to 30 points and earns the third
  // reward.
  Put(Node(0, 2), 5);
  paths.confirmButton()->click();
  EXPECT_EQ(hero.GetEquippedItem(EquipmentSlot::PassiveRune1)->ItemID(), 902);
  EXPECT_EQ(game->GetPlayerInventoryQuantity(901), 0);
  EXPECT_EQ(game->GetPlayerInventoryQuantity(902), 1);
}

TEST_F(PathScreen, VevizReportsAPathChoiceWithoutEntries) {
  // Only the adventurer type differs from the other tests; the points are placed and confirmed in
  // the same way, yet the event carries its bare name.
  Hero(0).HeroRecord().adventurerType = AdventurerType::Veviz;
  Points(1);
  Put(Node(2, 0), 1);
  paths.confirmButton()->click();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Path_Chosen"}));
}

TEST_F(PathScreen, AConfirmationThatMeetsBrokenPathDataLeavesTheHeroAsItWas) {
  // The paths are shared as const, so a copy is made and altered, then put in place of the hero's
  // first path. Points refreshes the panel afterwards.
  auto broken = std::make_shared<AdventurerPath>(*Paths()[0]);
  broken->pathBonuses.clear();  // no reward to give at 10 points
  Hero(0).HeroRecord().paths[0] = broken;
  Points(12);
  Put(Node(0, 0), 10);
  Put(Node(1, 0), 2);
  heroes::LoggedErrors errors;
  paths.confirmButton()->click();
  EXPECT_EQ(errors.lines.size(), 1u);
  // Nothing is applied in part: the 2 points on the intact path 1 are not taken either, and no
  // bonus is kept from the path that failed.
  EXPECT_EQ(Hero(0).PathPoints, 12);
  EXPECT_EQ(Hero(0).PathBonuses()[0], (std::array<int, 4>{}));
  EXPECT_TRUE(Hero(0).LevelUpBonuses().empty());
}

TEST_F(PathScreen, CancelDropsUnconfirmedPointsAndAResetRefundsConfirmedOnesForGold) {
  Points(50);
  Put(Node(0, 0), 10);
  // The same button cancels while there are unconfirmed points and opens the reset confirmation
  // once all are confirmed.
  paths.resetButton()->click();  // cancel
  EXPECT_EQ(Node(0, 0).BonusPoints(), 0);
  EXPECT_EQ(paths.PointsRemaining(), 50);
  EXPECT_FALSE(paths.resetPanel()->active());

  Put(Node(0, 0), 10);
  Put(Node(0, 1), 10);
  Put(Node(1, 0), 10);
  Put(Node(1, 1), 10);
  paths.confirmButton()->click();
  const int plantGold = GlobalSettings::Instance().PlantGold();
  // Worked out from the setting, so the test still holds if the price in the settings changes.
  const int cost = RoundToInt(0.8f * static_cast<float>(plantGold));
  EXPECT_EQ(paths.ResetCost(), cost) << "40 placed, 10 left";
  Data().PlayerGoldLong() = cost - 1;
  paths.resetButton()->click();
  ASSERT_TRUE(paths.resetPanel()->active());
  EXPECT_FALSE(paths.resetPanel()->confirm()->interactable()) << "not affordable";
  // Called directly, past the disabled button: with one gold too little the reset itself refuses
  // as well, and the hero keeps the 10 unspent points.
  paths.ResetLevels();
  EXPECT_EQ(Hero(0).PathPoints, 10);

  Data().PlayerGoldLong() = cost + 7;
  // The gold was changed behind the panel's back, so the reset button is set up again before the
  // confirmation can be pressed.
  paths.SetupResetButton(true);
  paths.resetPanel()->confirm()->click();
  EXPECT_FALSE(paths.resetPanel()->active()) << "the confirmation closes";
  EXPECT_EQ(game->PlayerGold(), 7);
  // The refund is capped by the guild level of 30, so 40 placed and 10 unspent points come back as
  // 30.
  EXPECT_EQ(Hero(0).PathPoints, 30);  // min(50, guild level)
  EXPECT_EQ(paths.TotalPoints(), 0);
  EXPECT_EQ(Hero(0).GetEquippedItem(EquipmentSlot::PassiveRune1), nullptr);
}

TEST_F(PathScreen, ASwipeClosesThePopupsAndKeepsTheHeroAndItsUnconfirmedPoints) {
  Points(20);
  Put(Node(0, 0), 3);
  ASSERT_TRUE(paths.descriptionPanel()->active());
  // The content dragged past the swipe distance to the right, then let go.
  paths.scroll()->SetContentX(-140);
  EXPECT_TRUE(paths.descriptionPanel()->active()) << "a swipe counts when the content comes back";
  paths.scroll()->SetContentX(0);
  EXPECT_FALSE(paths.descriptionPanel()->active());
  // The selection goes with the popup, so the next tap on a node describes it again instead of
  // adding a point.
  EXPECT_EQ(paths.CurrentlySelectedButton(), nullptr);
  EXPECT_EQ(paths.CurrentAdventurer(), &Hero(0));
  EXPECT_EQ(page.CurrentAdventurer(), &Hero(0));
  EXPECT_EQ(Node(0, 0).BonusPoints(), 3);

  paths.resetPanel()->Open();
  ASSERT_TRUE(paths.resetPanel()->active());
  // The second swipe goes the other way and closes the reset confirmation, so both directions and
  // both popups are covered.
  paths.scroll()->SetContentX(140);
  paths.scroll()->SetContentX(0);
  EXPECT_FALSE(paths.resetPanel()->active());
}

}  // namespace
}  // namespace zv::test
