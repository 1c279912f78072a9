// The guild hall in the game's window, pressed as a player would: a prop shakes, a paper counts its
// tap, the carpet sparkles where the finger came down, the cat yawns, and the door opens the save slots.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "RoadScene.h"
#include "rules/combatants/Adventurer.h"
#include "ui/kit/Clips.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIGuildMainMenu.h"

namespace zv::test {
namespace {

class HallRoad : public RoadScene {
 protected:
  UIGuildMainMenu& Hall() { return *Ui().GuildPage; }
};

TEST_F(HallRoad, ThePropsThePaperTheCarpetTheCatAndTheDoorAnswerAFinger) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  // A guild of four heroes, five areas and a second slot.
  while (Game().RecruitedAdventurers().size() < 4)
    Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  Data().UnlockedAreas() = 5;
  Data().Slots.push_back(Data().Slots.front());
  Ui().RefreshGuildPage();
  ASSERT_TRUE(OpenWindow());

  ASSERT_TRUE(player->TapNamed("hallLantern", 2));
  EXPECT_GT(Hall().prop1()->ShakingTimer(), 0.0f) << "the lantern shakes";
  ASSERT_TRUE(player->TapNamed("hallPaper1"));
  EXPECT_EQ(Hall().paper1Pressed, 1);

  // The carpet's left end, clear of the chair and the table.
  QQuickItem* carpet = player->Named(QStringLiteral("hallCarpet"));
  ASSERT_TRUE(carpet);
  const QPointF at = carpet->mapToScene(QPointF(14, carpet->height() / 2));
  player->Hold(at, 1);
  EXPECT_EQ(Hall().carpetPressed, 1);
  const QPointF inHall = carpet->parentItem()->mapFromScene(at);
  EXPECT_NEAR(Hall().carpet()->particlesAt().x(), inHall.x(), 0.5) << "the sparkles play where it was tapped";
  EXPECT_NEAR(Hall().carpet()->particlesAt().y(), inHall.y(), 0.5);

  ASSERT_TRUE(player->Tap(Hall().cat()->button()));
  EXPECT_TRUE(Hall().cat()->Animation()->IsPlaying(UIKittyCat::kYawn));

  ASSERT_TRUE(player->Tap(Hall().saveSlots()));
  EXPECT_TRUE(Ui().SaveSlotPanel->Panel().activeInHierarchy()) << "the door opens the save slots";
}

}  // namespace
}  // namespace zv::test
