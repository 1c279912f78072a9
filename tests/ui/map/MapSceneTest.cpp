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

// The aspects and the void portals stand on the pages of the areas whose progress and harvests open
// them (the n-th of each on area n + 4's page), the portals showing their portal; Veviz's two stages
// are one button at the end of the last area's road; the reflections stand in their own slots.
TEST_F(MapScene, TheAspectsAndPortalsStandOnThePagesThatOpenThemAndVevizIsOneButtonOfTwoStages) {
  ASSERT_TRUE(StartGame());
  MapScreens& map = Map();
  auto find = [&](const std::string& id) -> std::pair<int, UIArenaIcon*> {
    for (int page = 0; page < map.MapAreaCount(); ++page)
      for (UIArenaIcon* button : map.Area(page).ArenaButtons())
        if (button->ArenaID() == id || button->SecondArenaID() == id) return {page, button};
    return {-1, nullptr};
  };
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const std::string aspect = "area_09_fight_0" + std::to_string(n);
    const std::string portal = "area_10_fight_0" + std::to_string(n);
    EXPECT_EQ(find(aspect).first, n + 3);
    const auto [page, button] = find(portal);
    EXPECT_EQ(page, n + 3);
    ASSERT_NE(button, nullptr);
    button->Refresh({}, true);
    EXPECT_TRUE(button->voidPortalImage()->shown()) << "a portal shows its portal";
  }
  EXPECT_FALSE(find("area_08_fight_01").second->voidPortalImage()->shown());

  const auto [page, veviz] = find("area_09_fight_06");
  EXPECT_EQ(page, 8);
  ASSERT_NE(veviz, nullptr);
  EXPECT_EQ(veviz->SecondArenaID(), "area_09_fight_07");
  EXPECT_EQ(veviz->Arenas().size(), 2u);
  EXPECT_EQ(map.Area(8).ArenaButtons().back(), veviz) << "Veviz ends the road";
  EXPECT_EQ(find("area_11_fight_01").second, nullptr) << "a reflection stands in its slot, not on a road";
}

}  // namespace
}  // namespace zv::test
