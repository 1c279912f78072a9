/*
 * Installs the shell, roster and items on an engine, then adds the workshop's own QML module.
 */
#include "ui/workshop/Workshop.h"

#include <QQmlEngine>

#include "ui/items/Items.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"

// Generated with the workshop's QML module.
void qml_register_types_Zv_Workshop();

namespace zv {

void InstallWorkshop(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
  InstallItems(engine);
  // The static's initializer runs once per process; a second engine skips it but still gets the
  // import path.
  static const bool registered = [] {
    qml_register_types_Zv_Workshop();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
