#pragma once
// The list of the equipment selection screen: the pieces that may be offered to the hero in hand.
// Materials never; strike runes not for the fifth active rune slot; the hero's own pieces only when
// they are active runes other than the one in the slot being filled; amplifiers and pieces being
// dismantled never; pieces of other heroes only when the screen offers them and their wearer is not
// in a fight.
#include <memory>

#include "ui/items/UIInventoryIconsPanel.h"

namespace zv {

class UIItemIcon;

// What the list needs of the equipment selection screen.
class InventoryPanelOwner {
 public:
  virtual ~InventoryPanelOwner() = default;
  // The slot being filled, as the screen shows it; none when the screen has no slot widget.
  virtual UIItemIcon* EquipmentIcon() const = 0;
  virtual void SetCurrentlySelectedPanel(EquipmentCardBase& panel) = 0;
  virtual void SetCurrentlySelectedItem(std::shared_ptr<InventoryItem> item) = 0;
};

class UIInventoryPanel : public zv::UIInventoryIconsPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(SelectionListState)
  QML_UNCREATABLE("built by the game")

 public:
  explicit UIInventoryPanel(InventoryPanelOwner& owner, double visibleHeight = 480);

  // Lists the pieces for this hero; `equippedByOthers` offers those of heroes not in a fight.
  void Refresh(Adventurer* currentAdventurer, bool equippedByOthers, int remainingAttunement, bool reverseSort,
               bool resetPosition);
  void SetIgnoreStrikes(bool value) { ignoreStrikes_ = value; }

  void UnselectIcon() override;
  void OnIconClicked(EquipmentCardBase& icon) override;
  void RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition, bool showInfusions) override;

  // Whether the list offers this item, by the rules above.
  bool Offers(const InventoryItem& item) const;

 private:
  InventoryPanelOwner& owner_;
  bool ignoreStrikes_ = false;
  bool showEquippedByOthers_ = false;
};

}  // namespace zv
