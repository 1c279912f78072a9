// The sideways swipe between the map's areas: first the page's own rule, fed with content positions,
// then real drags over the area page in a window.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <set>

#include "MapFixture.h"
#include "QmlWindow.h"
#include "core/settings/Settings.h"
#include "save/SaveData_New.h"
#include "ui/map/DragDetector.h"
#include "ui/map/Map.h"
#include "ui/map/MapScreens.h"

namespace zv::test {
namespace {

class AreaSwipe : public ::testing::Test {
 protected:
  AreaSwipe() {
    GameManager& game = map.StartScene();
    game.SavedState().UnlockedAreas() = 3;
    game.SavedState().PaidAreas() = 3;
  }

  ZoneManager& Zones() { return map.Game().ZoneManagerValue(); }
  UIAreaPage& Page(int area) { return map.mapScreens->Area(area); }
  void Open(int area) {
    Zones().SelectArea(area, false);
    Frames(0.1f);
  }
  // The view reports its viewport's offset: content dragged right by `offset` puts it at -offset.
  void DragContent(int area, double offset) { Page(area).scroll()->SetContentX(-offset); }
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) map.scene->Tick(0.05f);
  }

  ScopedSettings settings{MapSettings()};
  MapWorld map{true};
};

TEST_F(AreaSwipe, ADragBeyondTheSwipeDistanceGoesToTheNeighbourOnce) {
  struct Case {
    int from;
    double offset;
    int to;
  };
  for (const Case& c :
       {Case{1, 140, 0}, Case{1, -140, 2}, Case{0, 111, 2}, Case{2, -111, 0}, Case{1, 110, 1}, Case{1, -60, 1}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.offset);
    Open(c.from);
    DragContent(c.from, c.offset);
    EXPECT_EQ(Zones().CurrentArea(), c.to);
    Frames(1);
    if (Zones().CurrentArea() != c.from) {
      EXPECT_FALSE(Page(c.from).active());
    }
    DragContent(c.from, 0);
  }
}

TEST_F(AreaSwipe, OneSwipePerShowingHoweverFarTheDragGoes) {
  Open(1);
  DragContent(1, 150);
  ASSERT_EQ(Zones().CurrentArea(), 0);
  EXPECT_TRUE(Page(1).Swipe().Dragged());
  // The content stays where the finger leaves it while the page fades out.
  EXPECT_DOUBLE_EQ(Page(1).scroll()->elasticity(), DragDetector::kSwipedElasticity);
  DragContent(1, 400);
  DragContent(1, -400);
  DragContent(1, 150);
  EXPECT_EQ(Zones().CurrentArea(), 0);

  // Closed, the page is put back: another showing swipes again.
  Frames(1);
  ASSERT_FALSE(Page(1).active());
  EXPECT_FALSE(Page(1).Swipe().Dragged());
  EXPECT_DOUBLE_EQ(Page(1).scroll()->elasticity(), DragDetector::kElasticity);
  EXPECT_DOUBLE_EQ(Page(1).scroll()->contentX(), 0);
  Open(1);
  DragContent(1, -150);
  EXPECT_EQ(Zones().CurrentArea(), 2);
}

TEST_F(AreaSwipe, AClosedPageSpringingBackInItsViewSwipesNothing) {
  Open(1);
  DragContent(1, 150);
  Frames(1);
  ASSERT_FALSE(Page(1).active());
  // The view's slow spring back goes on reporting after the page has closed.
  DragContent(1, 148);
  DragContent(1, -148);
  EXPECT_EQ(Zones().CurrentArea(), 0);
}

TEST_F(AreaSwipe, WithOneAreaPaidForThereIsNothingToSwipeTo) {
  map.Game().SavedState().PaidAreas() = 1;
  Open(0);
  DragContent(0, 300);
  DragContent(0, -300);
  EXPECT_EQ(Zones().CurrentArea(), 0);
  EXPECT_FALSE(Page(0).Swipe().Dragged());
  EXPECT_DOUBLE_EQ(Page(0).scroll()->elasticity(), DragDetector::kElasticity);
}

class AreaSwipeView : public AreaSwipe {
 protected:
  AreaSwipeView() { view.Ready(); }

  QQuickItem* Find(QQuickItem* item, const QString& name, bool shownOnly = true) {
    if (item->objectName() == name && (item->isVisible() || !shownOnly)) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QQuickItem* found = Find(child, name, shownOnly)) return found;
    }
    return nullptr;
  }
  QQuickItem* SwipeArea(int area) {
    return Find(view.Window()->contentItem(), QStringLiteral("areaSwipe%1").arg(area + 1));
  }
  // The areas whose page has a view, shown or not.
  std::set<int> MadePages() {
    std::set<int> made;
    for (int area = 0; area < map.mapScreens->MapAreaCount(); ++area) {
      if (Find(view.Window()->contentItem(), QStringLiteral("areaSwipe%1").arg(area + 1), false)) made.insert(area);
    }
    return made;
  }

  void Settle(float seconds) {
    Frames(seconds);
    PumpFor(100);
  }

  QmlWindow view{R"(
      import QtQuick
      import Zv.Kit
      import Zv.Map
      Window {
        id: win
        property MapScreensState map
        width: 405; height: 720; visible: true
        Stage {
          anchors.fill: parent
          MapView { map: win.map }
        }
      })",
                 {{"map", map.mapScreens}},
                 "Map.qml",
                 &InstallMap};
};

TEST_F(AreaSwipeView, EachDragAcrossThePageChangesTheAreaOnce) {
  ASSERT_TRUE(view.Ready());
  Open(1);
  PumpFor(100);
  ASSERT_NE(SwipeArea(1), nullptr);
  // To the right: the previous area, however far the finger goes.
  view.Drag({60, 420}, {390, 420});
  EXPECT_EQ(Zones().CurrentArea(), 0);
  Settle(1);
  EXPECT_FALSE(Page(1).active());
  // To the left from there: the next area again, once.
  view.Drag({390, 420}, {10, 420});
  EXPECT_EQ(Zones().CurrentArea(), 1);
  Settle(1);
  // A short drag is no swipe.
  view.Drag({200, 420}, {260, 420});
  Settle(0.5f);
  EXPECT_EQ(Zones().CurrentArea(), 1);
}

TEST_F(AreaSwipeView, APageOpenedAgainStartsStillAfterItsSlowSpringBack) {
  ASSERT_TRUE(view.Ready());
  Open(1);
  PumpFor(100);
  view.Drag({60, 420}, {390, 420});
  ASSERT_EQ(Zones().CurrentArea(), 0);
  Settle(1);
  ASSERT_FALSE(Page(1).active());
  // Back to the area swiped away from: its content is in place and it does not swipe by itself.
  Open(1);
  PumpFor(300);
  Frames(0.5f);
  EXPECT_EQ(Zones().CurrentArea(), 1);
  QQuickItem* area = SwipeArea(1);
  ASSERT_NE(area, nullptr);
  EXPECT_DOUBLE_EQ(area->property("contentX").toDouble(), 0);
}

TEST_F(AreaSwipeView, OnlyThePageShownLastAndItsNeighboursInTheCircleHaveViews) {
  map.Game().SavedState().UnlockedAreas() = 5;
  Zones().UnlockArea();
  Zones().UnlockArea();
  ASSERT_EQ(map.Game().SavedState().PaidAreas(), 5);
  ASSERT_TRUE(view.Ready());
  ASSERT_GE(map.mapScreens->MapAreaCount(), 6);
  PumpFor(100);
  EXPECT_EQ(MadePages(), std::set<int>{}) << "no page is made before the first is shown";

  // The paid areas form a circle: the first area's previous one is the last paid, never an unpaid one.
  struct Case {
    int open;
    std::set<int> made;
  };
  for (const Case& c : {Case{0, {0, 1, 4}}, Case{2, {1, 2, 3}}, Case{4, {0, 3, 4}}}) {
    SCOPED_TRACE(testing::Message() << "area " << c.open + 1 << " shown");
    Open(c.open);
    PumpFor(300);
    EXPECT_NE(SwipeArea(c.open), nullptr);
    EXPECT_EQ(MadePages(), c.made);
  }
  // Back on the world map, the page shown last stays ready with its neighbours.
  map.mapScreens->ShowWorldMap();
  PumpFor(100);
  EXPECT_EQ(MadePages(), (std::set<int>{0, 3, 4}));
}

}  // namespace
}  // namespace zv::test
