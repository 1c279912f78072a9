// The save slots in the game's window, pressed as a player would: a new guild made from the mode menu,
// a switch back to the first guild through the guild hall's door and the new one deleted, with the
// window following each new main scene as the program's does.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>

#include "RoadScene.h"
#include "ui/meta/UISaveSlotPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIGuildMainMenu.h"

namespace zv::test {
namespace {

class SlotsRoad : public RoadScene {
 protected:
  UISaveSlotPanel& Panel() { return dynamic_cast<UISaveSlotPanel&>(Ui().SaveSlotPanel->Panel()); }
  // The window shows each new main scene, as the program's window does.
  void FollowScenes() {
    QObject::connect(scenes.get(), &GameScenes::mainSceneChanged, window->Window(),
                     [this] { window->Window()->setProperty("ui", QVariant::fromValue(scenes->ui())); });
  }
  // Frames until the main scene that replaced `before` has started.
  ::testing::AssertionResult NewScene(const QPointer<UIManager>& before) {
    // The change waits for the save writer; a player's frames take real time, these do not.
    for (int i = 0; i < 20 && !before.isNull(); ++i) {
      Game().SaveService().WaitForWriter();
      player->Settle(1);
    }
    if (!before.isNull()) return ::testing::AssertionFailure() << "the main scene was not built again";
    if (auto started = StartGame(); !started) return started;
    Ui().Introduction->Close();
    player->Settle(10);
    return ::testing::AssertionSuccess();
  }
};

TEST_F(SlotsRoad, ANewGuildIsMadeSwitchedFromAndDeleted) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(OpenWindow());
  FollowScenes();
  Ui().Introduction->Close();
  Game().SetPlayerGold(777);
  player->Settle(5);

  // A single guild in its first area: the hall has no door to the slots yet.
  EXPECT_EQ(player->Showing(Ui().GuildPage->saveSlots()), nullptr);
  Panel().Open();
  player->Settle(5);
  ASSERT_TRUE(player->Tap(Panel().Buttons()[1]->button()));
  ASSERT_TRUE(Panel().ModeMenu().active()) << "the empty slot opens the modes";
  ASSERT_TRUE(player->Tap(Panel().ModeMenu().ButtonFor(GameMode::Solo)->button()));
  ASSERT_TRUE(Panel().ModeDescriptionPanel().active());
  QPointer<UIManager> before(&Ui());
  ASSERT_TRUE(player->TapNamed("createGuildButton"));
  ASSERT_TRUE(NewScene(before));
  EXPECT_EQ(Data().CurrentSaveSlot, 1);
  EXPECT_EQ(Data().CurrentGameMode(), GameMode::Solo);
  EXPECT_EQ(Data().Slots[0].PlayerGoldLong, 777);

  // Back to the first guild through the new scene's guild hall, whose door to the slots shows now that
  // there are two guilds, in the same window.
  ASSERT_TRUE(player->Tap(Ui().GuildPage->saveSlots()));
  ASSERT_TRUE(Panel().activeInHierarchy());
  before = &Ui();
  ASSERT_TRUE(player->Tap(Panel().Buttons()[0]->button()));
  ASSERT_TRUE(NewScene(before));
  EXPECT_EQ(Data().CurrentSaveSlot, 0);
  EXPECT_EQ(Game().PlayerGold(), 777);

  // The Solo guild goes, after the question. A tap that just misses its delete control neither asks
  // nor switches to that guild.
  ASSERT_TRUE(player->Tap(Ui().GuildPage->saveSlots()));
  QQuickItem* control = player->Showing(Panel().Buttons()[1]->deleteImage());
  ASSERT_NE(control, nullptr);
  EXPECT_GE(control->width(), 44);
  EXPECT_GE(control->height(), 44);
  before = &Ui();
  const QPointF left(-4, control->height() / 2);
  const QPointF above(control->width() / 2, -4);
  for (const QPointF& miss : {left, above}) {
    player->Hold(*control, miss, 1);
    ASSERT_FALSE(NewScene(before)) << "a near miss switched guilds";
    EXPECT_FALSE(Panel().DeletePanel().active());
  }
  EXPECT_EQ(Data().CurrentSaveSlot, 0);
  ASSERT_TRUE(player->Tap(Panel().Buttons()[1]->deleteImage()));
  ASSERT_TRUE(Panel().DeletePanel().active());
  ASSERT_TRUE(player->TapNamed("deleteGuildButton"));
  EXPECT_EQ(Data().Slots.size(), 1u);
  EXPECT_EQ(Panel().Buttons()[1]->slotText()->text(), QStringLiteral("Empty"));
  // The way back to the guild hall.
  ASSERT_TRUE(player->Tap(Panel().closeButton()));
  EXPECT_FALSE(Panel().activeInHierarchy());
}

}  // namespace
}  // namespace zv::test
