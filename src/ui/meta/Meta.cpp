#include "ui/meta/Meta.h"

#include <QQmlEngine>

#include "ui/shell/Shell.h"

// Generated with the meta screens' QML module.
void qml_register_types_Zv_Meta();

namespace zv {

void InstallMeta(QQmlEngine& engine) {
  InstallShell(engine);
  static const bool registered = [] {
    qml_register_types_Zv_Meta();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
