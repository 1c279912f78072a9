#include "ui/items/Items.h"

#include <QQmlEngine>

// Generated with the item screens' QML module.
void qml_register_types_Zv_Items();

namespace zv {

void InstallItems(QQmlEngine& engine) {
  static const bool registered = [] {
    qml_register_types_Zv_Items();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
