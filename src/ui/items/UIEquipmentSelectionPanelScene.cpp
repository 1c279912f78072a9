/*
 * Builds the equipment selection, comparison and infusion popups and wires them together. Each
 * screen is made in the popups, published on the interface root, tagged to start disabled and
 * given a QML view that sees it as `panel`. The infusion screen ties back to the rest: its Hidden
 * event redraws the selection screen, and `openInfusions` opens it on a piece. The callbacks
 * capture these objects by reference, so the objects must outlive them.
 */
#include "ui/items/UIEquipmentSelectionPanelScene.h"

#include <QVariant>

#include "ui/items/ItemScreens.h"
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/items/UIInventoryInfusionPanel.h"
#include "ui/roster/UIStatSelectionPanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/ViewKeeping.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Items/");

// The map holds a bare QObject pointer and does not own the object.
QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

// The stats the infusion list can be filtered by.
std::vector<AttributeType> InfusionStats() {
  return {AttributeType::Power,   AttributeType::Accuracy,        AttributeType::Defense,        AttributeType::Evasion,
          AttributeType::Health,  AttributeType::Focus,           AttributeType::CriticalDamage, AttributeType::Luck,
          AttributeType::Speed,   AttributeType::Lifesteal,       AttributeType::Riposte,        AttributeType::Taunt,
          AttributeType::Nullify, AttributeType::HealingReceived, AttributeType::Penetration};
}

}  // namespace

void BuildSelectionScreens(Scene& /*scene*/, UIManager& ui, ItemScreens& items) {
  auto& selection = ui.Popups().Make<UIEquipmentSelectionPanel>();
  ui.EquipmentSelectionPanel = selection.screen();
  ui.TagDisableOnStart(*selection.screen());
  UIEquipmentFilterPanel& filter = selection.FilterPanel();
  ui.TagDisableOnStart(filter.Screen());
  ui.FilterPanels.push_back(&filter.Screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIEquipmentSelectionPanel.qml"), One("panel", &selection));

  auto& comparison = ui.Popups().Make<UIEquipmentComparisonPanel>();
  ui.EquipmentComparisonPanel = comparison.screen();
  ui.TagDisableOnStart(*comparison.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIEquipmentComparisonPanel.qml"), One("panel", &comparison));

  auto& infusion = ui.Popups().Make<UIInfusionPanel>();
  ui.InfusionPanel = infusion.screen();
  ui.TagDisableOnStart(*infusion.screen());
  auto& picker = ui.Popups().Make<UIStatSelectionPanel>(InfusionStats(), false, QStringLiteral("InfusionStatPicker"));
  // The infusion screen is passed as a StatFilterTarget, so a picked stat comes back through its
  // ChangeStatFilter. The pointer set next runs the other way and lets the screen's filter button
  // open the picker.
  picker.SetTargets(nullptr, &infusion);
  infusion.statPicker = &picker;
  ui.TagDisableOnStart(*picker.screen());
  // The screens that show the piece draw its infusions again.
  ui.Bind(infusion.Hidden, [&ui, &selection] {
    // The hook may still be empty, and calling an empty std::function throws.
    if (ui.hooks.refreshHeroPages) ui.hooks.refreshHeroPages();
    selection.Refresh();
  });
  // The interface root's set-up initialises the lists once.
  items.Inventories.push_back(selection.inventory());
  items.Inventories.push_back(comparison.inventory());
  items.Inventories.push_back(infusion.inventory());
  // `true` resets the list for the piece being opened. Refresh ignores pieces the player does not
  // hold, so callers need not check that first.
  items.hooks.openInfusions = [&infusion](const std::shared_ptr<EquippableItem>& piece) {
    infusion.Refresh(piece, true);
  };
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIInfusionPanel.qml"), One("panel", &infusion));
  // The stat picker opens only from the infusions.
  KeepViewWithScreen(picker, infusion);
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Roster/UIStatSelectionPanel.qml"), One("panel", &picker));
}

}  // namespace zv
