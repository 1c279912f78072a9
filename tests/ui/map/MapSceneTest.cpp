// The map tab in the real main scene: its buttons reach the other screens through the hooks, and a
// collected fight is applied at once while no post-fight panel takes it.
#include <gtest/gtest.h>

#include "../scene/GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveLoad.h"
#include "ui/map/MapScreens.h"
#include "ui/shell/UITabButton.h"

namespace zv::test {
namespace {

class MapScene : public GameScene {
 protected:
  MapScreens& Map() { return dynamic_cast<MapScreens&>(*Ui().mapScreens); }
};

TEST_F(MapScene, AFightWonOnTheFirstArenaIsCollectedThroughTheMapTab) {
  ASSERT_TRUE(StartGame());
  Data().CurrentReplayOptions = ReplayOptions::AlwaysHide;  // no replay before the results
  MapScreens& map = Map();
  ASSERT_FALSE(map.Area(0).ArenaButtons().empty());
  UIArenaIcon& button = *map.Area(0).ArenaButtons().front();
  ASSERT_EQ(button.GetArena()->State(), ArenaState::ReadyFight);

  std::vector<std::string> opened;
  map.hooks.openArenaInformation = [&](Arena& arena, UIArenaIcon&) { opened.push_back(arena.ID()); };
  button.button()->click();
  EXPECT_EQ(opened, std::vector<std::string>{button.ArenaID()});

  std::shared_ptr<Adventurer> hero =
      Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  hero->CurrentCombatPosition = CombatPosition::TopFront;
  button.Lock();
  EXPECT_FALSE(button.button()->interactable());
  hero->SetIsInCombat(true);
  std::vector<Entity*> enemies;
  for (const auto& enemy : button.GetArena()->Enemies()) enemies.push_back(enemy.get());
  Fight fight({hero.get()}, enemies, &button, 0, false);
  button.OnFightEnded(Game().ZoneManagerValue().StartFight(fight, false));
  const bool won = button.CurrentResults()->winningSide == LeftRight::Left;

  button.ReduceTimer(1'000'000);
  EXPECT_EQ(Ui().MapTabButton->NotificationCount(), 1);
  Game().SaveService().WaitForWriter();
  button.button()->click();
  EXPECT_EQ(Ui().MapTabButton->NotificationCount(), 0);
  EXPECT_FALSE(hero->IsInCombat());
  EXPECT_EQ(button.CurrentResults(), nullptr);
  EXPECT_EQ(button.GetArena()->KillCount(), won ? 1 : 0);
  EXPECT_TRUE(map.Area(0).active());
}

}  // namespace
}  // namespace zv::test
