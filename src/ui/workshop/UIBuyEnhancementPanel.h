#pragma once
// The purchase of a missing enhancement material: exactly the amount an ingredient line lacks, for
// gold at the material's fixed unit price. Every workshop screen that lists ingredients opens it; a
// purchase refreshes them all, and the queued job of the busy-slot popup's slot is tried again.
#include "core/Singleton.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIBuyEnhancementPanel : public zv::Node, public Singleton<UIBuyEnhancementPanel> {
  Q_OBJECT
  QML_NAMED_ELEMENT(BuyEnhancementState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Button, button)
  ZV_WIDGET(zv::Label, text)          // the price
  ZV_WIDGET(zv::Label, multipleText)  // the amount, from 2
  ZV_WIDGET(zv::Button, closeButton)

 public:
  using Singleton<UIBuyEnhancementPanel>::Instance;

  UIBuyEnhancementPanel();
  ~UIBuyEnhancementPanel() override;

  UIBackableObject* screen() { return &backable_; }
  // Opens the dialog for `quantity` of the material with the identifier.
  void Activate(int id, int quantity);
  void BuyEnhancement();

  const ItemPtr& CurrentItem() const { return item_; }
  int Quantity() const { return quantity_; }
  int Price() const { return price_; }

 private:
  UIBackableObject backable_;
  ItemPtr item_;
  int quantity_ = 0;
  int price_ = 0;
  Connection bought_;
  Connection closed_;
};

}  // namespace zv
