#include "ui/shell/Shell.h"

#include <QQmlEngine>

// Generated with the shell's QML module.
void qml_register_types_Zv_Shell();

namespace zv {

void InstallShell(QQmlEngine& engine) {
  static const bool registered = [] {
    qml_register_types_Zv_Shell();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
