/*
 * Drives an AutoFade notice through its whole life on a simulated clock, first as a bare node and
 * then drawn by its QML view. The fixture puts the notice in a scene, and time passes for it only
 * when a test ticks that scene. StartFade shows the notice opaque, ticks hold it and then lower
 * its alpha, and at the end it deactivates itself. The drawing test runs the same cycle while a
 * window is bound to the node, so the node's state and the item on screen can be compared.
 */
#include "ui/shell/AutoFade.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include "Artifacts.h"
#include "QmlWindow.h"
#include "ui/kit/Node.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// A power of two is exact in binary floating point, so 16 frames add up to exactly 0.25 s and the
// end of the hold can be checked without drift.
constexpr float kFrame = 1.0f / 64;

class Notice : public ::testing::Test {
 protected:
  Notice() {
    scene.Root().Adopt(fade);
    scene.Start();
  }
  // Runs frames until the notice has gone, or for at most `seconds`; returns the seconds run.
  float RunUntilGone(float seconds = 10) {
    float t = 0;
    while (fade.active() && t < seconds) {
      scene.Tick(kFrame);
      t += kFrame;
    }
    return t;
  }
  void DrawAndFollow(int height, const char* file);
  float AlphaAfter(float seconds) {
    // Runs whole frames until the time is reached, so it can overshoot by part of a frame: 1.6 s
    // takes 103 frames, about 1.609 s.
    for (float t = 0; t < seconds; t += kFrame) scene.Tick(kFrame);
    return fade.Alpha();
  }

  // Declared before the notice, so the notice is destroyed while the scene that adopted it still
  // exists.
  Scene scene;
  AutoFade fade;
};

TEST_F(Notice, HoldsThenFadesSlowlySteadilyAndQuicklyAndHides) {
  EXPECT_FALSE(fade.active());
  fade.StartFade();
  EXPECT_TRUE(fade.active());
  EXPECT_EQ(fade.Alpha(), 1);
  EXPECT_FLOAT_EQ(AlphaAfter(0.25f), 1) << "held for a quarter second";
  // The calls add up, each going on from where the last one stopped. Alpha loses about 0.1 in the
  // first 1.6 s after the hold, then 0.5 in 2 s, and the last 0.4 in roughly half a second.
  EXPECT_NEAR(AlphaAfter(1.6f), 0.9f, 0.01f);
  EXPECT_NEAR(AlphaAfter(2.0f), 0.4f, 0.01f);
  const float rest = RunUntilGone();
  EXPECT_NEAR(rest, 0.533f, 0.04f);
  EXPECT_FALSE(fade.active());
  EXPECT_EQ(fade.Alpha(), 0);
}

TEST_F(Notice, StartingAgainWhileFadingIsOpaqueAtOnceAndHoldsAgain) {
  fade.StartFade();
  // The hold and the slow part are over by now, so the restart below really begins from a partly
  // faded notice.
  AlphaAfter(2.5f);
  ASSERT_LT(fade.Alpha(), 0.9f);
  fade.StartFade(QStringLiteral("Setup saved"));
  EXPECT_EQ(fade.Alpha(), 1);
  EXPECT_EQ(fade.message()->text(), QStringLiteral("Setup saved"));
  EXPECT_FLOAT_EQ(AlphaAfter(0.25f), 1);
  EXPECT_LT(AlphaAfter(0.1f), 1);
}

TEST_F(Notice, IsOnNoStackAndTransparentOnceHiddenByAnyMeans) {
  BackButtonManager manager;
  fade.StartFade();
  EXPECT_EQ(manager.GetCurrentScreen(), nullptr) << "a notice is on no stack";
  // Hidden from outside during the hold, while alpha is still 1; it must drop to 0 without the
  // fade running.
  fade.SetActive(false);
  EXPECT_EQ(fade.Alpha(), 0);
}

// The notice over a screen, drawn to artifacts/screens/notice.png (405 x 720) and notice-tall.png
// (405 x 900): it shows while the node is active at the group's alpha, and leaves the screen when the
// fade ends.
TEST_F(Notice, DrawsOverTheScreenAndGoesWithItsFade) {
  for (auto [height, file] : {std::pair{720, "screens/notice.png"}, std::pair{900, "screens/notice-tall.png"}}) {
    SCOPED_TRACE(height);
    // The second height reuses the notice that the first pass left faded out and inactive.
    fade.StartFade(QStringLiteral("No hero is free to fight. Rest them or recruit another."));
    DrawAndFollow(height, file);
  }
}

void Notice::DrawAndFollow(int height, const char* file) {
  const QByteArray qml = QByteArray(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Shell
    Window {
      id: win
      property AutoFadeState fade
      width: 405; height: HEIGHT; visible: true
      color: Theme.bar
      Stage {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.ground }
        TopBar { id: topBar; width: parent.width; level: 7; experience: 0.55 }
        Card {
          anchors.top: topBar.bottom; anchors.topMargin: Theme.gap
          x: Theme.gap; width: parent.width - 2 * Theme.gap; height: 300
          Caption { heading: true; text: "Raiders' Ford" }
          Row {
            y: 48; spacing: Theme.gap
            Tile { name: "visored-helm"; rarity: 2 }
            Tile { name: "padlock"; rarity: 0; grey: true }
            Tile { name: "padlock"; rarity: 0; grey: true }
          }
        }
        MainButton { id: start; anchors.horizontalCenter: parent.horizontalCenter; y: 440; text: "Hold to fight" }
        AutoFade { objectName: "notice"; fade: win.fade; anchors.top: start.bottom; anchors.topMargin: 2 * Theme.gap }
        TabBar {
          anchors.bottom: parent.bottom; width: parent.width
          tabs: [{icon: "medieval-gate", label: "Guild"}, {icon: "visored-helm", label: "Roster"},
                 {icon: "treasure-map", label: "Map"}, {icon: "anvil-impact", label: "Workshop"},
                 {icon: "swap-bag", label: "Store"}]
          states: [0, 0, 2, 1, 0]
          badges: [0, 0, 0, 0, 0]
        }
      }
    })")
                             .replace("HEIGHT", QByteArray::number(height));
  QmlWindow view(qml.constData(), {{"fade", &fade}}, "Notice.qml", &InstallShell);
  ASSERT_TRUE(view.Ready());
  auto* notice = view.Window()->findChild<QQuickItem*>(QStringLiteral("notice"));
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->opacity(), 1);
  const QImage picture = view.Window()->grabWindow();
  EXPECT_TRUE(picture.save(QString::fromStdString(ArtifactPath(file).string())));

  AlphaAfter(2.5f);
  // Compared with the node's own alpha rather than a fixed number: this checks that the item
  // follows the node, not the timing.
  EXPECT_NEAR(notice->opacity(), fade.Alpha(), 1e-6);
  RunUntilGone();
  EXPECT_FALSE(notice->isVisible());
}

}  // namespace
}  // namespace zv::test
