// The hero's share card: it opens filled for the hero, with the points spent in each of its paths, and
// shows no row for a path the hero does not have.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "rules/combatants/AdventurerPath.h"
#include "ui/hero/UISharePanel.h"

namespace zv::test {
namespace {

// Sets nothing but the name, because the points of a path come from the hero's PathBonuses.
std::shared_ptr<const AdventurerPath> Path(const std::string& name) {
  auto path = std::make_shared<AdventurerPath>();
  path->pathName = name;
  return path;
}

class ShareCard : public HeroTest {
 protected:
  ShareCard() {
    scene.Root().Adopt(card);
    scene.Start();
  }
  // Reads back what the card displays as "name score", one entry for each visible row. Hidden rows
  // are skipped, so leftover text in them does not count, and a card without visible rows gives an
  // empty list.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < UISharePanel::kPathRows; ++i)
      if (card.PathName(i).shown())
        rows.push_back(card.PathName(i).text().toStdString() + " " + card.PathScore(i).text().toStdString());
    return rows;
  }

  UISharePanel card;
};

TEST_F(ShareCard, ShowsTheHeroAndThePointsSpentInEachPath) {
  Adventurer& hero = Hero(0);
  hero.HeroRecord().paths = {Path("Bulwark"), Path("Blade"), Path("Oath")};
  // One entry per path with the points of its four nodes; the card shows the sum, here 1 + 1 + 2 +
  // 0 = 4, then 0 and 2. A path without points still has its row.
  hero.PathBonuses() = {{1, 1, 2, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}};
  card.Activate(hero);
  EXPECT_TRUE(card.active());
  EXPECT_EQ(card.statsPanel()->GetEntity(), &hero);
  EXPECT_EQ(card.equipmentPanel()->card()->GetEntity(), &hero);
  EXPECT_EQ(card.statsPanel()->nameField()->text().toStdString(), hero.GetName());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bulwark 4", "Blade 0", "Oath 2"}));

  card.Close();
  EXPECT_FALSE(card.active());
}

TEST_F(ShareCard, AHeroWithFewerPathsShowsFewerRows) {
  Adventurer& two = Hero(1);
  two.HeroRecord().paths = {Path("Bulwark"), Path("Blade")};
  two.PathBonuses() = {{3, 0, 0, 0}, {1, 1, 0, 0}};
  Adventurer& none = Hero(2);
  none.HeroRecord().paths.clear();
  // Cleared together with the paths, so that the two lists stay the same length.
  none.PathBonuses().clear();

  card.Activate(two);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bulwark 3", "Blade 2"}));
  card.Close();
  // Uses the card that has just shown two rows, so rows that were not hidden again would turn up
  // here.
  card.Activate(none);
  EXPECT_TRUE(Rows().empty()) << "a row from the hero before does not stay";
}

}  // namespace
}  // namespace zv::test
