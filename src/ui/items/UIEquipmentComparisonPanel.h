#pragma once
// The comparison screen: one piece (just crafted, or chosen in the workshop) beside every hero and what
// each wears in that kind of slot. When equipping is allowed, tapping a hero's row puts the piece on
// that hero: whatever the hero wore there comes off first, and so does the piece from the hero who wore
// it before, so no piece is ever worn twice.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "ui/items/UIInventoryIconsPanel.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Adventurer;
class EquippableItem;
class UIEquipmentComparisonPanel;
class EquipmentCardBase;
class UIEquipmentDescriptionPanel;

// The list of the comparison screen: the pieces heroes wear of the compared kind and, when equipping is
// allowed, one row for every recruited hero (an empty slot for a hero who wears none).
class UIInventoryComparisonPanel : public zv::UIInventoryIconsPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(ComparisonListState)
  QML_UNCREATABLE("built by the game")

 public:
  explicit UIInventoryComparisonPanel(UIEquipmentComparisonPanel& owner);

  bool AllowEquipping = false;
  std::shared_ptr<EquippableItem> CurrentEquip;

  void OnIconClicked(EquipmentCardBase& icon) override;
  void RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition, bool showInfusions) override;
  void RefreshInfiniteScroll(ItemList items, bool refreshPosition) override;
  void FillItem(int index, EquipmentCardBase& view) override;

  // The hero of each row, parallel to the rows' items (only while equipping is allowed).
  const std::vector<Adventurer*>& RowHeroes() const { return currentAdventurers_; }

 private:
  Adventurer* HeroOfRow(const EquipmentCardBase& card) const;

  UIEquipmentComparisonPanel& owner_;
  bool reversed_ = false;
  std::vector<Adventurer*> currentAdventurers_;
};

class UIEquipmentComparisonPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ComparisonState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIEquipmentDescriptionPanel* itemCard READ itemCard CONSTANT)
  Q_PROPERTY(zv::UIInventoryComparisonPanel* inventory READ inventory CONSTANT)
  Q_PROPERTY(bool allowEquipping READ AllowEquipping NOTIFY allowEquippingChanged)
  Q_MOC_INCLUDE("ui/items/UIEquipmentDescriptionPanel.h")
  ZV_WIDGET(zv::Toggle, reverseOrderToggle)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  UIEquipmentComparisonPanel();
  ~UIEquipmentComparisonPanel() override;

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }
  UIEquipmentDescriptionPanel* itemCard() const { return itemCard_; }
  UIInventoryComparisonPanel* inventory() const { return inventory_; }

  // `allowEquipping`: a row's tap puts the piece on that row's hero.
  void Activate(const std::shared_ptr<EquippableItem>& equip, bool allowEquipping);
  void Refresh() { Activate(currentEquip_, allowEquipping_); }
  void Close() { backable_.Disable(false, true, true, false); }

  bool AllowEquipping() const { return allowEquipping_; }
  const std::shared_ptr<EquippableItem>& CurrentEquip() const { return currentEquip_; }

 Q_SIGNALS:
  void allowEquippingChanged();

 private:
  void RefreshList();

  UIBackableObject backable_;
  UIEquipmentDescriptionPanel* itemCard_ = nullptr;
  UIInventoryComparisonPanel* inventory_ = nullptr;
  bool allowEquipping_ = false;
  std::shared_ptr<EquippableItem> currentEquip_;
  std::vector<Connection> connections_;
};

}  // namespace zv
