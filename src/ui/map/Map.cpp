#include "ui/map/Map.h"

#include <QQmlEngine>

// Generated with the map's QML module.
void qml_register_types_Zv_Map();

namespace zv {

void InstallMap(QQmlEngine& engine) {
  static const bool registered = [] {
    qml_register_types_Zv_Map();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
