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

  // Every part of the rug counts: nothing in the room stands on it, and no press goes to another tab.
  // With heroes recruited the chair and the table take taps too, so they would catch any overlap.
  QQuickItem* carpet = player->Named(QStringLiteral("hallCarpet"));
  ASSERT_TRUE(carpet);
  const qreal w = carpet->width();
  const qreal h = carpet->height();
  const QPointF presses[] = {{w * 0.12, h / 2}, {w * 0.3, h / 2}, {w / 2, h / 2}, {w * 0.7, h / 2},
                             {w * 0.88, h / 2}, {w / 2, 10},      {w / 2, h - 10}};
  int count = 0;
  for (const QPointF& on : presses) {
    player->Hold(*carpet, on, 1);
    // Every fifth press the count starts again and the cat looks round.
    count = (count + 1) % 5;
    EXPECT_EQ(Hall().carpetPressed, count) << "a press on the rug at " << on.x() << "," << on.y();
    if (count == 0) {
      EXPECT_TRUE(Hall().cat()->Animation()->IsPlaying(UIKittyCat::kPeek));
    }
    EXPECT_TRUE(Ui().GuildTab().activeInHierarchy()) << "the press stays in the hall";
    const QPointF inHall = carpet->mapToItem(carpet->parentItem(), on);
    EXPECT_NEAR(Hall().carpet()->particlesAt().x(), inHall.x(), 0.5) << "the sparkles play where it was tapped";
    EXPECT_NEAR(Hall().carpet()->particlesAt().y(), inHall.y(), 0.5);
  }

  ASSERT_TRUE(player->Tap(Hall().cat()->button()));
  EXPECT_TRUE(Hall().cat()->Animation()->IsPlaying(UIKittyCat::kYawn));

  ASSERT_TRUE(player->Tap(Hall().saveSlots()));
  EXPECT_TRUE(Ui().SaveSlotPanel->Panel().activeInHierarchy()) << "the door opens the save slots";
}

}  // namespace
}  // namespace zv::test
