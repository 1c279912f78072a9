// The drag clamp: content held inside its viewport, or over the whole of it when larger; first fed
// with positions, then under a real finger.
#include <gtest/gtest.h>

#include "Pump.h"
#include "QmlWindow.h"
#include "TallScrollWindow.h"
#include "ui/kit/DragWithinBox.h"
#include "ui/kit/Node.h"

namespace zv {
namespace {

TEST(DragWithinBox, TheContentsEdgesStayOnTheBox) {
  struct Case {
    double offset, content, viewport, kept;
  };
  for (const Case& c : {
           Case{-50, 1000, 300, 0},     // larger: pulled past its start
           Case{800, 1000, 300, 700},   // larger: pushed past its end
           Case{300, 1000, 300, 300},   // larger, in between: unchanged
           Case{50, 100, 300, 0},       // smaller: its start leaves the box's start
           Case{-250, 100, 300, -200},  // smaller: its end leaves the box's end
           Case{-120, 100, 300, -120},  // smaller, inside: unchanged
           Case{10, 300, 300, 0},       // the same size: held in place
       }) {
    SCOPED_TRACE(testing::Message() << c.offset << " of " << c.content << " in " << c.viewport);
    EXPECT_DOUBLE_EQ(DragWithinBox::Clamp(c.offset, c.content, c.viewport), c.kept);
  }
}

class Clamped : public ::testing::Test {
 protected:
  Clamped() {
    scroll.SetHorizontal(true);
    scroll.SetContentWidth(100);
    scroll.SetViewportWidth(300);
    scroll.SetContentHeight(1000);
    scroll.SetViewportHeight(300);
    scene.Root().Adopt(box);
    scene.Start();
  }
  // What the view does while the player drags: it reports the new place, then the drag.
  void DragTo(double x, double y) {
    scroll.SetPosition(x, y);
    scroll.drag(x, y);
  }

  ScrollView scroll;
  DragWithinBox box{scroll};
  Scene scene;
};

TEST_F(Clamped, EveryDragIsBroughtBackWhileItsPanelIsShown) {
  DragTo(-250, -40);
  EXPECT_DOUBLE_EQ(scroll.contentX(), -200);
  EXPECT_DOUBLE_EQ(scroll.contentY(), 0);
  DragTo(-120, 650);
  EXPECT_DOUBLE_EQ(scroll.contentX(), -120);
  EXPECT_DOUBLE_EQ(scroll.contentY(), 650);
  // Code may place the content anywhere; only drags are clamped.
  scroll.SetPosition(40, 900);
  EXPECT_DOUBLE_EQ(scroll.contentY(), 900);

  box.SetActive(false);
  DragTo(-250, -40);
  EXPECT_DOUBLE_EQ(scroll.contentX(), -250);
}

TEST_F(Clamped, AFingerCannotPullTheContentPastItsEnds) {
  scroll.SetHorizontal(false);
  test::QmlWindow view(test::kTallScrollWindow, {{"scroll", &scroll}}, "Clamp.qml");
  ASSERT_TRUE(view.Ready());
  view.Drag({200, 200}, {200, 600}, false);
  EXPECT_DOUBLE_EQ(view.Root()->property("offset").toDouble(), 0) << "the top stays on the box's top";
  EXPECT_DOUBLE_EQ(scroll.contentY(), 0);
  view.Drag({200, 600}, {200, 100});
  test::PumpFor(100);
  EXPECT_GT(scroll.contentY(), 0) << "a drag within the ends still scrolls";
  EXPECT_DOUBLE_EQ(scroll.contentY(), view.Root()->property("offset").toDouble());
}

TEST(ScrollAreaView, AStateThatScrollsNeitherWayHoldsItsContentStill) {
  ScrollView scroll;
  scroll.SetVertical(false);
  test::QmlWindow view(test::kTallScrollWindow, {{"scroll", &scroll}}, "Still.qml");
  ASSERT_TRUE(view.Ready());
  view.Drag({200, 600}, {200, 100});
  test::PumpFor(100);
  EXPECT_DOUBLE_EQ(scroll.contentY(), 0);
}

}  // namespace
}  // namespace zv
