#pragma once
// The base of a screen on which the player picks one item out of a list: it remembers the row card
// tapped last and the item that card showed, and opens and closes through its screen component.
#include <memory>

#include "ui/kit/Node.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class InventoryItem;
class EquipmentCardBase;

class UIItemSelectionPanel : public zv::Node {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)

 public:
  UIItemSelectionPanel(QString name, ScreenSettings settings);
  ~UIItemSelectionPanel() override;

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }

  virtual const std::shared_ptr<InventoryItem>& CurrentlySelectedItem() const { return currentlySelectedItem_; }
  // Stores the item and shows it on the card tapped last, for the hero of the hero page.
  virtual void SetCurrentlySelectedItem(std::shared_ptr<InventoryItem> item);

  // Clears the selection and opens the screen.
  void Activate();
  void ClosePanel();

 protected:
  void OnDisable() override { OnHide(); }
  // Run when the screen is deactivated.
  virtual void OnHide() {}

  UIBackableObject backable_;
  EquipmentCardBase* currentlySelectedCard_ = nullptr;
  std::shared_ptr<InventoryItem> currentlySelectedItem_;
};

}  // namespace zv
