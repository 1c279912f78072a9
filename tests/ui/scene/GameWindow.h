#pragma once
// The game's own window around a main scene, for tests that press and picture the real views: every
// screen module's QML, and the stage with the scene's views at 405 x 720.
#include <QQmlEngine>

#include "ui/hero/Hero.h"
#include "ui/items/Items.h"
#include "ui/map/Map.h"
#include "ui/meta/Meta.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"
#include "ui/workshop/Workshop.h"

namespace zv::test {

inline void InstallGameScreens(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
  InstallMap(engine);
  InstallItems(engine);
  InstallWorkshop(engine);
  InstallHero(engine);
  InstallMeta(engine);
}

inline const char* const kGameWindow = R"(
import QtQuick
import Zv.Kit
import Zv.Shell

Window {
    id: root
    property InterfaceRoot ui: null
    width: 405
    height: 720
    visible: true
    color: Theme.bar
    Stage {
        anchors.fill: parent
        SceneView { ui: root.ui }
    }
}
)";

}  // namespace zv::test
