#include "ui/map/Map.h"

#include <QQmlEngine>

#include "ui/shell/Shell.h"

// Generated with the map's QML module.
void qml_register_types_Zv_Map();

namespace zv {

void InstallMap(QQmlEngine& engine) {
  InstallShell(engine);
  static const bool registered = [] {
    qml_register_types_Zv_Map();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
