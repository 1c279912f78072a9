// The item screens in the main scene: the three item cards as popups over every tab, opened by the
// map's reward rows (each screen picks its card) and by any screen that shows a tapped item.
#include <QVariant>

#include "rules/items/InventoryItem.h"
#include "ui/items/ItemScreens.h"
#include "ui/items/Items.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIItemDescriptionPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

}  // namespace

ItemScreens& BuildItemsScreens(Scene&, UIManager& ui, MapScreens& map) {
  auto& items = ui.Popups().Make<ItemScreens>();
  ui.ItemDescriptionPanel = items.MaterialCard().screen();
  ui.EquipmentPanel = items.EquipmentCard().screen();
  ui.InfusionDescriptionPanel = items.InfusionCard().screen();
  for (ItemCardBase* card :
       {static_cast<ItemCardBase*>(&items.MaterialCard()), static_cast<ItemCardBase*>(&items.EquipmentCard()),
        static_cast<ItemCardBase*>(&items.InfusionCard())}) {
    ui.TagDisableOnStart(*card->screen());
  }
  ui.hooks.initInventories = [&items] { items.InitInventories(); };
  // The map's rows show rewards and authored templates: the card draws a copy of its own, so nothing
  // it offers can reach an item that the player does not hold.
  map.hooks.showItemCard = [&items](const InventoryItem& item) { items.ShowItemCard(item.Clone()); };
  map.hooks.showPlainItemCard = [&items](const InventoryItem& item) { items.ShowPlainCard(item.Clone()); };
  map.hooks.showEquipmentCard = [&items](const InventoryItem& item) { items.ShowEquipmentCard(item.Clone()); };
  // The stats help popup is the root's, once a module builds it.
  auto statsPanel = [&ui]() -> UIEntityStatsPanel* {
    return ui.StatsDescriptionPanel ? dynamic_cast<UIEntityStatsPanel*>(&ui.StatsDescriptionPanel->Panel()) : nullptr;
  };
  items.hasStatsHelp = [statsPanel] { return statsPanel() != nullptr; };
  items.showPieceHelp = [statsPanel](EquippableItem& piece) {
    if (UIEntityStatsPanel* panel = statsPanel()) panel->Init(&piece);
  };
  items.showAbilityHelp = [statsPanel](Ability& ability) {
    if (UIEntityStatsPanel* panel = statsPanel()) panel->Init(&ability);
  };
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Items/ItemCard.qml"), One("card", &items.MaterialCard()));
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Items/EquipmentCard.qml"),
             One("card", &items.EquipmentCard()));
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Items/InfusionCard.qml"),
             One("card", &items.InfusionCard()));
  return items;
}

}  // namespace zv
