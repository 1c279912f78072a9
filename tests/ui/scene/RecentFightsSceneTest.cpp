// The recent fights in the real main scene: a collected fight is kept and offered for sharing, and a
// switch of save slots, which builds the scene again, starts the list empty.
#include <gtest/gtest.h>

#include <QPointer>

#include "GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIRecentFightsPanel.h"

namespace zv::test {
namespace {

class RecentFightsScene : public GameScene {
 protected:
  UIRecentFightsPanel& Recent() { return dynamic_cast<UIRecentFightsPanel&>(Ui().RecentFightsPanel->Panel()); }
  // A fight of the first hero on the first arena, collected on its button without a replay.
  void CollectAFight() {
    Data().CurrentReplayOptions = ReplayOptions::AlwaysHide;
    auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
    UIArenaIcon& button = *map.Area(0).ArenaButtons().front();
    Entity& hero = *Game().RecruitedAdventurers().front();
    hero.CurrentCombatPosition = CombatPosition::TopFront;
    button.Lock();
    Game().SetLocked(true);
    std::vector<Entity*> enemies;
    for (const auto& enemy : button.GetArena()->Enemies()) enemies.push_back(enemy.get());
    Fight fight({&hero}, enemies, &button, 0, false);
    FightResults results = Game().ZoneManagerValue().StartFight(fight, false);
    Game().SetLocked(false);
    button.OnFightEnded(std::move(results));
    button.ReduceTimer(1'000'000);
    Game().SaveService().WaitForWriter();
    button.OnClicked();
  }
};

TEST_F(RecentFightsScene, ASlotSwitchStartsTheListEmpty) {
  ASSERT_TRUE(StartGame());
  Game().RecruitAdventurer(1, false);
  Data().GuildLevel() = UIRecentFightsPanel::kFirstSlotGuildLevel;
  Data().RecentFights = 5;
  EXPECT_FALSE(Ui().ShowRecentFightsButton->shown()) << "hidden at start";
  CollectAFight();
  ASSERT_TRUE(Ui().PostFightPanel->Panel().active());
  EXPECT_EQ(Recent().Fights().size(), 1u);
  EXPECT_TRUE(Ui().ShowRecentFightsButton->shown());
  EXPECT_TRUE(dynamic_cast<UIPostFightPanel&>(Ui().PostFightPanel->Panel()).shareFightButton()->shown());

  // The player picks another slot: the game goes back through the loading scene.
  Data().Slots.emplace_back();
  scenes->Holder()->CurrentSaveSlot = 1;
  // The old root is gone, not merely replaced: a new one may well be built at the old one's address.
  const QPointer<UIManager> before(&Ui());
  scenes->Holder()->ReloadGame();
  Frames(2);
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(before.isNull());
  EXPECT_EQ(Data().CurrentSaveSlot, 1);
  EXPECT_TRUE(Recent().Fights().empty());
  EXPECT_FALSE(Ui().ShowRecentFightsButton->shown());
}

}  // namespace
}  // namespace zv::test
