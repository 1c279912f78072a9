#pragma once
// The craft-an-item popup of the equipment screens: the piece recommended for a hero, its recipe's
// ingredients and gold, and a button that starts crafting it in the first free workshop slot (queued when
// it cannot be paid yet).
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "rules/items/InventoryItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/workshop/UIIngredientDescription.h"

namespace zv {

class EquippableItem;

class UICraftFromRosterPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CraftFromRosterState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIEquipmentDescriptionPanel* itemDescription READ itemDescription CONSTANT)
  Q_PROPERTY(QVariantList ingredients READ ingredients CONSTANT)
  ZV_WIDGET(zv::Button, craftItemButton)
  ZV_WIDGET(zv::Label, craftingText)
  ZV_WIDGET(zv::Label, goldCost)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  static constexpr int kIngredientLines = 4;

  UICraftFromRosterPanel();

  UIBackableObject* screen() { return &backable_; }
  UIEquipmentDescriptionPanel* itemDescription() { return &itemDescription_; }
  QVariantList ingredients() const;
  UIIngredientDescription& IngredientLine(int i) { return *ingredients_[static_cast<std::size_t>(i)]; }
  const ItemPtr& CurrentItem() const { return currentItem_; }

  void Refresh(const std::shared_ptr<EquippableItem>& equip);
  void RefreshIngredients();
  void CraftItem();

 protected:
  void OnDisable() override { currentItem_.reset(); }

 private:
  UIBackableObject backable_;
  UIEquipmentDescriptionPanel itemDescription_;
  std::array<UIIngredientDescription*, kIngredientLines> ingredients_{};
  ItemPtr currentItem_;
  ItemList ingredientsItems_;
  std::vector<Connection> taps_;
};

}  // namespace zv
