#include "ui/roster/Roster.h"

#include <QQmlEngine>

// Generated with the roster's QML module.
void qml_register_types_Zv_Roster();

namespace zv {

void InstallRoster(QQmlEngine& engine) {
  static const bool registered = [] {
    qml_register_types_Zv_Roster();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
