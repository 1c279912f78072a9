/*
 * Lists the infusions that may go into the piece held in currentItem_. Refresh stores the piece
 * and the toggle first, because the RefreshIcons override reads both while it drops items from the
 * game's sorted list. What remains goes to the base class for drawing, and a tap is reported to
 * the owning screen before the base changes the selection.
 */
#include "ui/items/UIInventoryInfusionPanel.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInfusionPanel.h"

namespace zv {

UIInventoryInfusionPanel::UIInventoryInfusionPanel(UIInfusionPanel& owner)
    : UIInventoryIconsPanel(QStringLiteral("InfusionList")), owner_(owner) {}

void UIInventoryInfusionPanel::Refresh(const std::shared_ptr<EquippableItem>& currentItem, bool showAlreadySlotted,
                                       bool resetSelection) {
  currentItem_ = currentItem;
  showAlreadySlotted_ = showAlreadySlotted;
  CurrentFilter = InventoryFilter::Infusions;
  showOnlyAvailable_ = false;
  showBuyable_ = true;
  Init();
  // The override reads only resetSelection, as the scroll position; the selection is cleared below
  // whatever its value.
  RefreshIcons(-1, false, resetSelection, true);
  UnselectIcon();
}

void UIInventoryInfusionPanel::RefreshIcons(int, bool, bool resetPosition, bool) {
  ItemList items = GameManager::Instance()->GetPlayerInventorySortedItems(
      SortType::Infusions, CurrentFilter, -1, true, -1, nullptr, CurrentStatFilter(), true, nullptr);
  std::erase_if(items, [this](const ItemPtr& item) {
    const auto* infusion = dynamic_cast<const Infusion*>(item.get());
    if (!infusion || infusion->IsDismantling) return true;
    // An infusion in no piece is kept at once. One in another piece, with the toggle on, stays if
    // that piece has no wearer or its wearer is out of combat.
    if (!infusion->InfusedItem) return false;
    if (infusion->InfusedItem == currentItem_.get() || !showAlreadySlotted_) return true;
    const Entity* wearer = infusion->InfusedItem->Wearer();
    return wearer && wearer->IsInCombat();
  });
  // With a stat filter the highest score comes first.
  if (CurrentStatFilter() != AttributeType::NONE) std::ranges::reverse(items);
  RefreshInfiniteScroll(std::move(items), resetPosition);
}

void UIInventoryInfusionPanel::OnIconClicked(EquipmentCardBase& icon) {
  owner_.SetCurrentlySelectedPanel(icon);
  UIInventoryIconsPanel::OnIconClicked(icon);
}

// The rows are infusion cards.
std::unique_ptr<EquipmentCardBase> UIInventoryInfusionPanel::MakeRow() {
  return std::make_unique<UIInfusionDescriptionPanel>(QStringLiteral("Row"), false);
}

void UIInventoryInfusionPanel::UnselectIcon() { UIInventoryIconsPanel::UnselectIcon(); }

}  // namespace zv
