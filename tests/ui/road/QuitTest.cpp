// Quitting with the window still up, as the program does: the main scene goes while its views are
// drawn. No view may read a screen that is gone (any QML warning fails the test).
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "../scene/GameSceneFixture.h"
#include "Pump.h"
#include "QmlWindow.h"
#include "ui/hero/Hero.h"
#include "ui/items/Items.h"
#include "ui/map/Map.h"
#include "ui/meta/Meta.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"
#include "ui/workshop/Workshop.h"

namespace zv::test {
namespace {

void InstallScreens(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
  InstallMap(engine);
  InstallItems(engine);
  InstallHero(engine);
  InstallWorkshop(engine);
  InstallMeta(engine);
}

const char* const kWindow = R"(
import QtQuick
import Zv.Kit
import Zv.Shell

Window {
    id: root
    property InterfaceRoot ui: null
    width: 405
    height: 720
    visible: true
    Stage {
        anchors.fill: parent
        SceneView { ui: root.ui }
    }
}
)";

using Quit = GameScene;

TEST_F(Quit, TheViewsLetGoOfTheScreensBeforeTheyGo) {
  ASSERT_TRUE(StartGame());
  QmlWindow window(kWindow, {{"ui", &Ui()}}, "Quit.qml", &InstallScreens);
  ASSERT_TRUE(window.Ready());
  // The window follows the scenes as the program's does.
  GameScenes* running = scenes.get();
  QObject::connect(running, &GameScenes::mainSceneChanged, window.Window(),
                   [&window, running] { window.Window()->setProperty("ui", QVariant::fromValue(running->ui())); });
  GameManager::Instance()->RecruitAdventurer(1, false);
  Frames(10);
  PumpFor(50);

  scenes.reset();
  PumpFor(50);
  EXPECT_EQ(window.Window()->property("ui").value<QObject*>(), nullptr);
}

}  // namespace
}  // namespace zv::test
