// The item screens in the main scene: the three item cards as popups over every tab, and the lists.
#include <QVariant>

#include "rules/items/InventoryItem.h"
#include "ui/items/Items.h"
#include "ui/items/UIItemDescriptionPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

}  // namespace

void BuildItemsScreens(Scene&, UIManager& ui, MapScreens& map) {
  auto& material = ui.Popups().Make<UIItemDescriptionPanel>(QStringLiteral("ItemDescriptionPanel"), true);
  ui.ItemDescriptionPanel = material.screen();
  ui.TagDisableOnStart(*material.screen());
  // The map's rows show rewards and authored templates: the card draws a copy of its own, so nothing
  // it offers can reach an item that the player does not hold.
  map.hooks.showItemCard = [&material](const InventoryItem& item) {
    material.Refresh(item.Clone(), WorkMode::Crafting, false, true, false);
  };
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Items/ItemCard.qml"), One("card", &material));
}

}  // namespace zv
