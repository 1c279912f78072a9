#pragma once
// The infusion screen's list: the infusions the player can put into the piece on the screen. Infusions
// already in that piece, being dismantled, or sitting in a piece worn by a hero in a fight are never
// offered; infusions in other pieces only with the screen's toggle on. With a stat filter the best
// scores come first.
#include <memory>

#include "ui/items/UIInventoryIconsPanel.h"

namespace zv {

class EquippableItem;
class UIInfusionPanel;

class UIInventoryInfusionPanel : public zv::UIInventoryIconsPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(InfusionListState)
  QML_UNCREATABLE("built by the game")

 public:
  explicit UIInventoryInfusionPanel(UIInfusionPanel& owner);

  void Refresh(const std::shared_ptr<EquippableItem>& currentItem, bool showAlreadySlotted, bool resetSelection);
  void UnselectIcon() override;
  void OnIconClicked(EquipmentCardBase& icon) override;
  void RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition, bool showInfusions) override;

 protected:
  std::unique_ptr<EquipmentCardBase> MakeRow() override;

 private:
  UIInfusionPanel& owner_;
  std::shared_ptr<EquippableItem> currentItem_;
  bool showAlreadySlotted_ = false;
};

}  // namespace zv
