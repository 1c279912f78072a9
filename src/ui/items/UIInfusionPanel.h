#pragma once
// The infusion screen: the infusion slots of one piece of equipment, the row of equipment of the hero
// who wears it, and the list of infusions the player can use, with a stat filter and a toggle that also
// offers infusions sitting in other pieces. The player selects a slot and an infusion and presses the
// main button to infuse, or selects an occupied slot and presses it to remove.
//
// Only pieces of the player's inventory are infused, and only into the slots the piece has.
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIStatSelectionPanel.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class EquippableItem;
class InventoryItem;
class EquipmentCardBase;
class UIInventoryInfusionPanel;
class UIItemIcon;

class UIInfusionPanel : public zv::Node, public StatFilterTarget {
  Q_OBJECT
  QML_NAMED_ELEMENT(InfusionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList infusionSlots READ infusionSlots CONSTANT)
  Q_PROPERTY(QVariantList infusionLocks READ infusionLocks CONSTANT)
  Q_PROPERTY(QVariantList equipmentIcons READ equipmentIcons CONSTANT)
  Q_PROPERTY(zv::UIInventoryInfusionPanel* inventory READ inventory CONSTANT)
  Q_MOC_INCLUDE("ui/items/UIInventoryInfusionPanel.h")
  ZV_WIDGET(zv::Label, buttonText)
  ZV_WIDGET(zv::Button, button)
  ZV_WIDGET(zv::Button, resetFiltersButton)
  ZV_WIDGET(zv::Button, removeAllButton)
  ZV_WIDGET(zv::Widget, equipmentRow)
  ZV_WIDGET(zv::Toggle, alreadySlottedToggle)
  ZV_WIDGET(zv::Button, statFilterButton)
  ZV_WIDGET(zv::Button, closeButton)
  // Where the selection frame sits in the wearer's row (-1: on no icon), and the screen's height.
  ZV_STATE(int, selectedRowIcon, SetSelectedRowIcon, -1)
  ZV_STATE(int, panelHeight, SetPanelHeight, 1200)

 public:
  static constexpr int kSlots = 3;
  // The wearer's row: Head, Chest, Hands, Feet, Aura, Weapon, Offhand.
  static constexpr std::array<EquipmentSlot, 7> kRowSlots = {
      EquipmentSlot::Head, EquipmentSlot::Chest,  EquipmentSlot::Hands,  EquipmentSlot::Feet,
      EquipmentSlot::Aura, EquipmentSlot::Weapon, EquipmentSlot::Offhand};

  UIInfusionPanel();
  ~UIInfusionPanel() override;

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }
  QVariantList infusionSlots() const;
  QVariantList infusionLocks() const;
  QVariantList equipmentIcons() const;
  UIInventoryInfusionPanel* inventory() const { return inventory_; }

  // Opens the screen on a piece; `resetSelection` scrolls the list back to the top.
  void Refresh(const std::shared_ptr<EquippableItem>& item, bool resetSelection);
  // An infusion row was tapped: a second tap on the selected row clears it.
  void SetCurrentlySelectedPanel(EquipmentCardBase& panel);
  void ChangeStatFilter(AttributeType type) override;
  void ClearStatFilter() { ChangeStatFilter(AttributeType::NONE); }
  void OnEquipButtonPressed();
  void RemoveAllInfusions();
  void OnInfusionClicked(UIItemIcon& icon);

  const std::shared_ptr<EquippableItem>& CurrentItem() const { return currentItem_; }
  int SelectedIndex() const { return currentlySelectedInfusionIndex_; }
  UIItemIcon& Slot(int i) const { return *slots_[static_cast<std::size_t>(i)]; }
  UIItemIcon& RowIcon(int i) const { return *rowIcons_[static_cast<std::size_t>(i)]; }
  bool SlotFree(int i) const;
  bool SlotOccupied(int i) const;

  // Runs when the screen has hidden: the screens that show the piece refresh.
  Event<> Hidden;
  // Opens the stat picker of the infusion list.
  UIStatSelectionPanel* statPicker = nullptr;

 protected:
  void OnDisable() override;

 private:
  void ResetInfusionSelection();
  void RefreshButton();
  int FirstFreeSlot() const;
  int LastOccupiedSlot() const;

  UIBackableObject backable_;
  std::vector<UIItemIcon*> slots_;
  std::vector<Widget*> locks_;
  std::vector<UIItemIcon*> rowIcons_;
  UIInventoryInfusionPanel* inventory_ = nullptr;
  UIItemIcon* currentlySelectedInfusion_ = nullptr;
  std::shared_ptr<EquippableItem> currentItem_;
  EquipmentCardBase* currentlySelectedPanel_ = nullptr;
  int currentlySelectedInfusionIndex_ = 0;
  std::vector<Connection> connections_;
};

}  // namespace zv
