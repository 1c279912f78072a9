// The screens before a fight over the running game and the map's real arena buttons: from the arena
// information to a fight the button runs, and a hero busy in one fight cannot be placed in another.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "flow/GameManager.h"
#include "rules/world/Arena.h"
#include "ui/map/FightScreens.h"

namespace zv::test {
namespace {

class SetupOnTheMap : public ::testing::Test {
 protected:
  SetupOnTheMap() {
    map.StartScene();
    screens = std::make_unique<FightScreens>(map.Game());
    map.scene->Root().Adopt(screens->information);
    map.scene->Root().Adopt(screens->setup);
    map.scene->Root().Adopt(screens->calculating);
  }
  ~SetupOnTheMap() override {
    map.Settle();
    screens.reset();
  }

  MapWorld map;
  std::unique_ptr<FightScreens> screens;
};

TEST_F(SetupOnTheMap, TheInformationLeadsToASetupWhoseHoldStartsTheButtonsFight) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::NONE);
  Arena& arena = *button.GetArena();
  screens->OpenArenaInformation(arena, button);
  ASSERT_TRUE(screens->information.active());
  screens->information.fightButton()->click();
  ASSERT_TRUE(screens->setup.active());

  screens->setup.LeftIcon(0).button()->click();  // the only hero is placed at once
  ASSERT_EQ(screens->setup.LeftIcon(0).GetEntity(), &hero);
  EXPECT_EQ(hero.CurrentCombatPosition, CombatPosition::TopFront);
  map.Settle();
  screens->setup.StartFight();

  EXPECT_EQ(arena.State(), ArenaState::Fighting);
  ASSERT_NE(button.CurrentResults(), nullptr);
  EXPECT_TRUE(hero.IsInCombat());
  EXPECT_EQ(hero.CurrentArenaIcon(), static_cast<FightArenaIcon*>(&button)) << "the hero's fight is the map button's";
  EXPECT_FALSE(map.Game().Locked());
  EXPECT_GT(button.TimeRemainingInt(), 0);

  // The same hero cannot be sent to the next arena while it fights.
  UIArenaIcon& other = map.Button(1);
  screens->OpenArenaInformation(*other.GetArena(), other);
  screens->information.fightButton()->click();
  screens->setup.LeftIcon(0).button()->click();
  EXPECT_EQ(screens->setup.LeftIcon(0).GetEntity(), nullptr);
  EXPECT_TRUE(screens->setup.noAdventurers()->active());
}

}  // namespace
}  // namespace zv::test
