#include <QVariant>

#include "ui/map/FightScreens.h"
#include "ui/map/MapScreens.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

// Holds the screens in the tree, so they go with the scene.
class FightScreensOwner final : public Node {
 public:
  FightScreensOwner() : Node(QStringLiteral("FightScreens")) {}
  FightScreens screens;
};

QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

}  // namespace

FightScreens& BuildFightScreens(UIManager& ui, MapScreens& map) {
  FightScreens& s = ui.MapTab().Make<FightScreensOwner>().screens;
  s.Adopt(ui.MapTab(), ui.Popups());
  ui.PreFightPanel = s.information.screen();
  ui.FightSetupPanel = s.setup.screen();
  for (UIBackableObject* screen : {s.information.screen(), s.setup.screen(), s.calculating.screen()})
    ui.TagDisableOnStart(*screen);
  map.hooks.openArenaInformation = [&s](Arena& arena, UIArenaIcon& button) { s.OpenArenaInformation(arena, button); };
  s.information.showItem = [&map](const InventoryItem& item) {
    if (map.hooks.showItemCard) map.hooks.showItemCard(item);
  };
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/PreFight.qml"), One("info", &s.information));
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/FightSetup.qml"), One("setup", &s.setup));
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/CalculatingFight.qml"),
             One("calculating", &s.calculating));
  return s;
}

}  // namespace zv
