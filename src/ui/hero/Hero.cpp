/*
 * Holds the one pointer through which the hero screens reach their links, and readies a QML engine
 * for their views.
 */
#include "ui/hero/Hero.h"

#include <QQmlEngine>

#include "ui/hero/HeroLinks.h"
#include "ui/items/Items.h"
#include "ui/map/Map.h"

// Generated with the hero screens' QML module.
void qml_register_types_Zv_Hero();

namespace zv {

namespace {
const HeroLinks* installedLinks = nullptr;
}  // namespace

const HeroLinks& HeroLinks::Current() {
  static const HeroLinks none;
  return installedLinks ? *installedLinks : none;
}

void HeroLinks::Install(const HeroLinks* links) { installedLinks = links; }

void InstallHero(QQmlEngine& engine) {
  InstallMap(engine);
  InstallItems(engine);
  // The static initialiser runs once per process, so a second engine skips the type registration
  // and gets just its import path.
  static const bool registered = [] {
    qml_register_types_Zv_Hero();
    return true;
  }();
  (void)registered;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

}  // namespace zv
