/*
 * Checks a button that replaces the buy button while gems are short, a node that resets a scroll
 * position on closing, and a particle attractor. The gem button compares the price given to Init
 * with the balance in the save, and does so again when the purchase event is raised. One test
 * repeats this through QML views with a real tap. The other two need just a started scene that
 * they tick or change by hand.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <cmath>

#include "FakePlatform.h"
#include "QmlWindow.h"
#include "save/SaveLoad.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/shell/ParticleAttractor.h"
#include "ui/shell/ResetPositionOnDisabled.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UIGetGemsButton.h"

namespace zv::test {
namespace {

class Behaviours : public ::testing::Test {
 protected:
  Behaviours() { scene.Start(); }
  template <typename T>
  T& Join(T& node) {
    scene.Root().Adopt(node);
    return node;
  }
  Scene scene;
};

class GetGems : public Behaviours {
 protected:
  GetGems() { Join(getGems); }
  // Changes the balance without telling anyone; the button reacts only at the next Init or
  // purchase event.
  void SetGems(int gems) { save.Data().Gems = gems; }

  FakePlatform platform;
  SaveLoad save;
  Button buy;
  Event<> gemsPurchased;
  // Declared after the buy button and the event it is given, so it is destroyed before them.
  UIGetGemsButton getGems{QStringLiteral("GetGems"), buy, &gemsPurchased};
};

// A balance equal to the price is enough: 150 gems are short of 200 but cover 150.
TEST_F(GetGems, StandsInForTheBuyButtonWhileGemsAreShort) {
  SetGems(150);
  getGems.Init(200);
  EXPECT_TRUE(getGems.active());
  EXPECT_FALSE(buy.shown());
  getGems.Init(150);
  EXPECT_FALSE(getGems.active());
  EXPECT_TRUE(buy.shown());
}

TEST_F(GetGems, GemsReceivedBringBackTheBuyButtonOnlyWhenTheyCoverThePrice) {
  SetGems(20);
  getGems.Init(250);
  SetGems(40);
  gemsPurchased();
  EXPECT_TRUE(getGems.active()) << "40 gems do not buy a 250-gem item";
  EXPECT_FALSE(buy.shown());
  SetGems(260);
  gemsPurchased();
  EXPECT_FALSE(getGems.active());
  EXPECT_TRUE(buy.shown());
}

// Init has not run, so there is no price to fall short of, and any purchase event brings the buy
// button back.
TEST_F(GetGems, WithNoPriceShownYetGemsReceivedShowTheBuyButton) {
  getGems.SetActive(true);
  buy.SetShown(false);
  gemsPurchased();
  EXPECT_FALSE(getGems.active());
  EXPECT_TRUE(buy.shown());
}

TEST_F(GetGems, TheViewShowsInPlaceOfTheBuyButtonAndForwardsItsPress) {
  int presses = 0;
  Connection c = getGems.button()->Clicked.Subscribe([&] { ++presses; });
  SetGems(10);
  getGems.Init(250);
  // Both views sit at the same place, so swapping their visibility looks like one button changing.
  QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Shell
    Window {
      id: win
      property GetGemsButtonState getGems
      property ButtonState buy
      width: 405; height: 200; visible: true
      color: Theme.ground
      MainButton { id: buyView; objectName: "buy"; x: 100; y: 60; button: win.buy; text: "Buy 250" }
      UIGetGemsButton { objectName: "getGems"; x: 100; y: 60; getGems: win.getGems }
    })",
                 {{"getGems", &getGems}, {"buy", &buy}}, "GetGems.qml", &InstallShell);
  ASSERT_TRUE(view.Ready());
  auto* getGemsView = view.Window()->findChild<QQuickItem*>(QStringLiteral("getGems"));
  auto* buyView = view.Window()->findChild<QQuickItem*>(QStringLiteral("buy"));
  ASSERT_TRUE(getGemsView && buyView);
  EXPECT_TRUE(getGemsView->isVisible());
  EXPECT_FALSE(buyView->isVisible());
  const QPointF centre = getGemsView->mapToScene(QPointF(getGemsView->width() / 2, getGemsView->height() / 2));
  view.Tap(centre);
  EXPECT_EQ(presses, 1);

  // No new Init: the price of 250 is remembered, and the event alone switches both views.
  SetGems(300);
  gemsPurchased();
  EXPECT_FALSE(getGemsView->isVisible());
  EXPECT_TRUE(buyView->isVisible());
}

// With the default axes only the vertical offset returns to 0; the horizontal 30 is kept.
TEST_F(Behaviours, ClosingPutsTheScrolledContentBackOnTheChosenAxes) {
  Node panel(QStringLiteral("Panel"));
  ScrollView scroll;
  ResetPositionOnDisabled reset(QStringLiteral("Reset"), scroll);
  panel.Adopt(reset);
  Join(panel);
  scroll.SetPosition(30, 400);
  // The parent is closed, not the reset node, so the node must react to being hidden through its
  // parent.
  panel.SetActive(false);
  EXPECT_EQ(scroll.contentX(), 30);
  EXPECT_EQ(scroll.contentY(), 0);
}

// Each tick adds 600 * 0.1 = 60 to the speed, so two ticks give 120. One more particle changes the
// count from 20 to 21, which drops all speeds to 0 before the next tick makes them 60.
TEST_F(Behaviours, AttractedParticlesSpeedUpTowardTheirOffsetsAndStartAgainWhenTheirCountChanges) {
  ParticleEmitter effect(QStringLiteral("Gold"), {.lifeMax = 100, .maxParticles = 64});
  // Both life limits are 100 seconds, far beyond the ten or so simulated here, so no particle
  // expires and only Emit changes the count.
  effect.Settings().lifeMin = 100;
  ParticleAttractor attractor(
      QStringLiteral("Attract"), effect, QPointF(300, 0), [](float) { return 600.0f; }, 10);
  Join(effect);
  Join(attractor);
  effect.Emit(20);
  scene.Tick(0.1f);
  scene.Tick(0.1f);
  ASSERT_EQ(attractor.Speeds().size(), 20u);
  EXPECT_FLOAT_EQ(attractor.Speeds().front(), 120);
  for (const Particle& p : effect.Particles()) EXPECT_GT(p.x, 0) << "moved toward the target";

  effect.Emit(1);
  scene.Tick(0.1f);
  ASSERT_EQ(attractor.Speeds().size(), 21u);
  for (float speed : attractor.Speeds()) EXPECT_FLOAT_EQ(speed, 60);

  for (int i = 0; i < 100; ++i) scene.Tick(0.1f);
  for (const Particle& p : effect.Particles()) EXPECT_LE(std::hypot(p.x - 300, p.y), 10.01f) << "arrived";
}

}  // namespace
}  // namespace zv::test
