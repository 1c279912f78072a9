// The replay in the real main scene: a collected fight plays first and cannot be left by the back key
// or the tabs (their bar is hidden), so its heroes are always handed back; the post-fight panel's buttons open the
// replay and the log of its fight.
#include <gtest/gtest.h>

#include "../scene/GameSceneFixture.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveLoad.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UICombatLog.h"
#include "ui/map/UIFightReplayPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

class ReplayScene : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(30);
  }
  MapScreens& Map() { return dynamic_cast<MapScreens&>(*Ui().mapScreens); }
  UIFightReplayPanel& Replay() {
    return dynamic_cast<UIFightReplayPanel&>(*Ui().MapTab().Find(QStringLiteral("FightReplayPanel")));
  }
  UICombatLog& Log() { return dynamic_cast<UICombatLog&>(*Ui().MapTab().Find(QStringLiteral("CombatLog"))); }
  UIPostFightPanel& PostFight() { return dynamic_cast<UIPostFightPanel&>(Ui().PostFightPanel->Panel()); }

  // A won fight of a fresh hero on the first arena, its countdown run out, collected on its button.
  Adventurer& FightAndCollect(UIArenaIcon& button) {
    std::shared_ptr<Adventurer> hero =
        Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
    hero->CurrentCombatPosition = CombatPosition::TopFront;
    hero->SetIsInCombat(true);
    button.Lock();
    std::vector<Entity*> enemies;
    for (const auto& enemy : button.GetArena()->Enemies()) enemies.push_back(enemy.get());
    Fight fight({hero.get()}, enemies, &button, 0, false);
    button.OnFightEnded(Game().ZoneManagerValue().StartFight(fight, false));
    button.ReduceTimer(1'000'000);
    Game().SaveService().WaitForWriter();
    Ui().ChangeTab(Tabs::Map);
    button.button()->click();
    return *hero;
  }
};

TEST_F(ReplayScene, ACollectedFightPlaysFirstAndKeepsTheBackKeyAndTheTabsUntilItCloses) {
  Data().CurrentReplayOptions = ReplayOptions::AlwaysShow;
  UIArenaIcon& button = *Map().Area(0).ArenaButtons().front();
  Adventurer& hero = FightAndCollect(button);
  ASSERT_TRUE(Replay().activeInHierarchy());
  EXPECT_FALSE(PostFight().activeInHierarchy());

  // The bars with the tab buttons are gone while it plays, and the back key does nothing.
  EXPECT_FALSE(Ui().BotBar()->active());
  EXPECT_FALSE(Ui().TopBar()->active());
  BackButtonManager::Instance()->PressBack();
  Frames(5);
  EXPECT_TRUE(Replay().activeInHierarchy()) << "the back key leaves the replay alone";
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
  EXPECT_TRUE(hero.IsInCombat());

  for (int frame = 0; frame < 60 * 60 && !PostFight().activeInHierarchy(); ++frame) Frames(1);
  ASSERT_TRUE(PostFight().activeInHierarchy()) << "the replay's end opens the results";
  Frames(60);
  EXPECT_FALSE(Replay().activeInHierarchy());
  EXPECT_FALSE(hero.IsInCombat()) << "the fight was handed back";
  EXPECT_EQ(button.CurrentResults(), nullptr);
  EXPECT_TRUE(Ui().BotBar()->active()) << "the bars are back";

  // The panel's replay plays over it and leaves it open; its log opens on the fight's first page.
  ASSERT_TRUE(PostFight().replayButton()->shown());
  ASSERT_TRUE(PostFight().logButton()->shown());
  PostFight().replayButton()->click();
  EXPECT_TRUE(Replay().activeInHierarchy());
  Replay().tapArea()->click();
  Frames(90);
  EXPECT_FALSE(Replay().activeInHierarchy());
  EXPECT_TRUE(PostFight().activeInHierarchy());
  EXPECT_EQ(button.GetArena()->KillCount(), 1) << "watched again, paid once";

  PostFight().logButton()->click();
  ASSERT_TRUE(Log().activeInHierarchy());
  EXPECT_EQ(Log().CurrentTurn(), 0);
  EXPECT_FALSE(Log().LogText(0).text().isEmpty());
  // The popups the fight opened over every tab (a new recipe) go first.
  const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
  for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
  BackButtonManager::Instance()->PressBack();  // the list of falls
  Frames(2);
  EXPECT_FALSE(Log().highlightsScreen()->activeInHierarchy());
  EXPECT_TRUE(Log().activeInHierarchy());
  BackButtonManager::Instance()->PressBack();  // the log
  Frames(30);
  EXPECT_FALSE(Log().activeInHierarchy());
  EXPECT_TRUE(PostFight().activeInHierarchy());
}

TEST_F(ReplayScene, WithTheReplayOffTheResultsOpenAtOnce) {
  Data().CurrentReplayOptions = ReplayOptions::AlwaysHide;
  UIArenaIcon& button = *Map().Area(0).ArenaButtons().front();
  Adventurer& hero = FightAndCollect(button);
  EXPECT_FALSE(Replay().activeInHierarchy());
  EXPECT_TRUE(PostFight().activeInHierarchy());
  EXPECT_FALSE(hero.IsInCombat());
}

}  // namespace
}  // namespace zv::test
