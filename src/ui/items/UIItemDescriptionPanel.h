#pragma once
// The card of one item: its picture, name, description line and, for a material, how many the player
// holds. The plain card describes materials and any item tapped outside the equipment screens; the
// equipment and infusion cards share its base. A card with its own screen component is a popup; one
// without is a row of an item list or a part of a larger screen.
//
// A card in Upgrading mode draws a preview: a copy of the item one step further, which lives only in
// the card and is never added to the inventory.
#include <memory>

#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class InventoryItem;

// What every item card shares. A kind of card has only some of the parts: each part its kind lacks
// stays null here and is left alone.
class ItemCardBase : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ItemCardBaseState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIItemIcon* itemIcon READ itemIcon CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, itemName)
  ZV_WIDGET(zv::Button, close)  // a popup's close button and backdrop
  // The drawn item's rarity (its number), which tints the name.
  ZV_STATE(int, rarity, SetRarity, 1)
  // Drawn selected (a list's row).
  ZV_STATE(bool, isSelected, SetIsSelected, false)

 public:
  ~ItemCardBase() override;

  // Shows an item. No item closes a popup and changes nothing else. `enable` opens a popup; a row has
  // nothing to open. `locationDescription` draws where the item is found in place of its description.
  virtual void Refresh(std::shared_ptr<InventoryItem> item, WorkMode workmode, bool selected, bool enable,
                       bool locationDescription);
  void SetSelected(bool selected);
  bool Selected() const { return isSelected_; }
  void RefreshTypeIcon();

  // The item given to the card, and the one it draws (the same, or the upgrade preview).
  const std::shared_ptr<InventoryItem>& Item() const { return currentItem_; }
  const std::shared_ptr<InventoryItem>& DrawnItem() const { return clonedItem_; }
  // The card's own screen component, or none for a row.
  UIBackableObject* BackableObject() const { return backable_.get(); }

  UIItemIcon* itemIcon() { return &itemIcon_; }
  UIBackableObject* screen() const { return backable_.get(); }

 protected:
  // The parts a kind of card may have.
  struct Parts {
    Label* doubleFirstLine = nullptr;  // the description line
    Label* totalQuantity = nullptr;    // "Owned: {0}"
    Picture* background = nullptr;     // carries the selection look
    Picture* iconTypeImage = nullptr;  // the equipment slot's picture
  };

  // A popup (`popup`) carries its screen component on the Global stack and starts closed; a row or an
  // embedded card has none and starts shown.
  ItemCardBase(QString name, bool popup);
  // Called once by each kind of card from its constructor.
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetDescription(const std::string& text);

  void OnDisable() override { OnHide(); }
  // Run when the card is deactivated.
  virtual void OnHide() {}
  virtual void RefreshFields(bool locationDescription);
  virtual void ClearDescription();
  virtual void RefreshFieldsItem(bool locationDescription);
  // Opens a popup, or shows a card without a screen component.
  void Open();
  // Closes a popup, or hides a card without a screen component.
  void Close();

  std::shared_ptr<InventoryItem> currentItem_;
  std::shared_ptr<InventoryItem> clonedItem_;
  UIItemIcon itemIcon_;
  Parts parts_;

 private:
  std::unique_ptr<UIBackableObject> backable_;
  Connection closed_;
};

// The plain card: a material, or any item tapped outside the equipment screens, with its slot's
// picture when it is a piece of equipment.
class UIItemDescriptionPanel final : public zv::ItemCardBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(ItemCardState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Label, doubleFirstLine)
  ZV_WIDGET(zv::Label, totalQuantity)
  ZV_WIDGET(zv::Picture, iconTypeImage)

 public:
  UIItemDescriptionPanel(QString name, bool popup);
};

}  // namespace zv
