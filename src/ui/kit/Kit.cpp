/*
 * Sets the application's fonts and equips a QML engine for the kit.
 */
#include "ui/kit/Kit.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>

#include "ui/kit/Icons.h"

// Generated with the kit's QML module.
void qml_register_types_Zv_Kit();

namespace zv {

void InstallFonts() {
  const QStringList fallbacks{QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola")};
  QFont::insertSubstitutions(QStringLiteral("Cabin"), fallbacks);
  QFont::insertSubstitutions(QStringLiteral("Vollkorn"), fallbacks);
  QFont font(QStringLiteral("Cabin"));
  font.setPixelSize(14);
  QGuiApplication::setFont(font);
}

void InstallKit(QQmlEngine& engine) {
  // The static initialiser registers the types once per process, however many engines are set up;
  // the import path and provider below go to each engine.
  static const bool registered = [] {
    qml_register_types_Zv_Kit();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  // The engine takes ownership of the provider.
  engine.addImageProvider(QStringLiteral("icon"), new IconProvider);
}

}  // namespace zv
