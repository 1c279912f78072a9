#pragma once
// One ingredient line of the workshop's screens: the material's picture and how many the player holds
// against how many the job needs. A line short of an enhancement material that the player's progress
// already sells shows a plus mark, and a tap offers the missing amount for gold; a tap on any other
// line shows the material's card.
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class UIIngredientDescription : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(IngredientLineState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Label, quantityText)
  ZV_WIDGET(zv::Widget, plusIcon)  // the buy mark
  ZV_WIDGET(zv::Button, button)

 public:
  static constexpr const char* kEnough = "<color=#7BC56CFF>";
  static constexpr const char* kShort = "<color=#FF6864>";

  explicit UIIngredientDescription(QString name = QStringLiteral("IngredientLine"));

  // Shows the ingredient (its StackedQuantity is the amount needed), or hides the line for none. With
  // `showInventoryQuantity` the line reads held/needed and may offer the missing materials.
  void Activate(const ItemPtr& item, bool showInventoryQuantity);
  void OnClicked();

  const ItemPtr& CurrentItem() const { return currentItem_; }
  int EnhancementID() const { return enhancementID_; }  // the material to buy, 0 when none
  int BuyQuantity() const { return buyQuantity_; }

  // The unit price of an enhancement material, by the tier whose material it is; 0 for any other item.
  static int EnhancementPrice(int itemID);
  // Whether the player's progress sells the enhancement material (every tier in Nightmare).
  static bool EnhancementOnSale(int itemID);

 private:
  ItemPtr currentItem_;
  int enhancementID_ = 0;
  int buyQuantity_ = 0;
  Connection clicked_;
};

}  // namespace zv
