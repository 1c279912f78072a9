// The hero screens in the real main scene: the roster tiles, the team setup and the interface root
// open the hero page, each opener hears it close once, the path button opens the paths, and the
// setup's hero card shows the hero's runes.
#include <gtest/gtest.h>

#include "../scene/GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/roster/RosterLinks.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

class HeroScene : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(30);
    for (int i = 0; i < 2; ++i) {
      const int id = Game().AvailableAdventurers().front()->AdventurerID();
      heroes.push_back(Game().RecruitAdventurer(id, false).get());
    }
    Ui().InitRosterPage();
  }
  UIAdventurerPage& Page() { return dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel()); }
  UIAdventurerRosterIcon& Tile(int i) {
    return dynamic_cast<UIAdventurerRosterIcon&>(*Ui().hooks.rosterTiles()[static_cast<std::size_t>(i)]);
  }
  void Back() {
    BackButtonManager::Instance()->PressBack();
    Frames(2);
  }

  std::vector<Adventurer*> heroes;
};

TEST_F(HeroScene, EachOpenerHearsThePageCloseOnce) {
  Ui().ChangeTab(Tabs::Roster);
  Frames(2);
  int first = 0;
  int second = 0;
  RosterLinks::Current()->OpenHeroPage(*heroes[0], [&first] { ++first; });
  Frames(2);
  EXPECT_TRUE(Page().activeInHierarchy());
  EXPECT_EQ(Page().CurrentAdventurer(), heroes[0]);
  Back();
  EXPECT_FALSE(Page().active());
  EXPECT_EQ(first, 1);

  Tile(1).portraitButton()->click();
  RosterLinks::Current()->OpenHeroPage(*heroes[1], [&second] { ++second; });
  Frames(2);
  Back();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(HeroScene, ThePathButtonOpensThePathsOverThePageAndBackReturnsToIt) {
  Data().GuildLevel() = 5;
  Data().AutoTutorialsSeen |= ToInt(AutoTutorials::PathPoints);  // no guided overlay over the page
  Ui().OpenFirstAdventurer();
  Frames(2);
  ASSERT_TRUE(Page().activeInHierarchy());
  EXPECT_EQ(Page().CurrentAdventurer(), Tile(0).CurrentAdventurer());
  Page().pathButton()->click();
  Frames(2);
  auto* paths = dynamic_cast<UILevelUpPanel*>(Page().Parent()->Find(QStringLiteral("LevelUpPanel")));
  ASSERT_NE(paths, nullptr);
  EXPECT_TRUE(paths->activeInHierarchy());
  EXPECT_EQ(paths->CurrentAdventurer(), Page().CurrentAdventurer());
  EXPECT_TRUE(Page().activeInHierarchy()) << "the page stays open under its paths";
  Back();
  EXPECT_FALSE(paths->active());
  EXPECT_TRUE(Page().activeInHierarchy());
}

TEST_F(HeroScene, TheGuidedPathOverlayEndsOnceANodeIsTappedAndTheBackKeyWorksAgain) {
  Data().GuildLevel() = 5;
  Ui().OpenFirstAdventurer();
  Frames(2);
  ASSERT_TRUE(Ui().PathTutorial->Panel().activeInHierarchy());
  Page().pathButton()->click();
  Frames(2);
  auto* paths = dynamic_cast<UILevelUpPanel*>(Page().Parent()->Find(QStringLiteral("LevelUpPanel")));
  ASSERT_NE(paths, nullptr);
  Back();
  EXPECT_TRUE(paths->active()) << "the overlay keeps the back key still while it runs";
  paths->Node(0, 0).pointer()->down();
  paths->Node(0, 0).pointer()->up();
  Frames(2);
  EXPECT_FALSE(Ui().PathTutorial->Panel().activeInHierarchy());
  for (int press = 0; press < 3 && paths->active(); ++press) Back();
  EXPECT_FALSE(paths->active());
  for (int press = 0; press < 3 && Page().active(); ++press) Back();
  EXPECT_FALSE(Page().active());
}

TEST_F(HeroScene, ThePageOpensOverTheTeamSetupOnTheMap) {
  Ui().ChangeTab(Tabs::Map);
  Frames(2);
  int closed = 0;
  Ui().hooks.openHeroPage(*heroes[0], [&closed] { ++closed; });
  Frames(2);
  EXPECT_TRUE(Page().activeInHierarchy());
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
  Back();
  EXPECT_FALSE(Page().active());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
}

TEST_F(HeroScene, ASlotOfThePageOpensTheEquipmentSelectionForItsSlot) {
  Ui().OpenFirstAdventurer();
  Frames(2);
  Page().equipmentSlots()->SlotIcon(EquipmentSlot::Head)->button()->click();
  Frames(2);
  EXPECT_TRUE(Ui().EquipmentSelectionPanel->Panel().activeInHierarchy());
  EXPECT_TRUE(Page().activeInHierarchy()) << "the page waits under the selection";
}

TEST_F(HeroScene, TheSetupsHeroCardShowsTheHerosRunes) {
  auto& setup = dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel());
  auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
  ASSERT_NE(slots, nullptr);
  setup.heroCard()->Init(heroes[0], false, false);
  UIAdventurerEquipmentIcon& rune = *slots->SlotIcon(EquipmentSlot::ActiveRune1);
  EXPECT_EQ(rune.CurrentAdventurer(), heroes[0]);
  EXPECT_EQ(rune.Item().get(), heroes[0]->GetEquippedItem(EquipmentSlot::ActiveRune1));
  EXPECT_EQ(rune.StatsPanel, setup.heroCard());
}

}  // namespace
}  // namespace zv::test
