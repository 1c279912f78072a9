/*
 * Keeps the selection and the remembered row card in step, and opens through the same virtual
 * setter, so a subclass's override runs on opening too.
 */
#include "ui/items/UIItemSelectionPanel.h"

#include "rules/items/InventoryItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"

namespace zv {

UIItemSelectionPanel::UIItemSelectionPanel(QString name, ScreenSettings settings)
    : Node(std::move(name), false), backable_(*this, settings) {}

UIItemSelectionPanel::~UIItemSelectionPanel() = default;

void UIItemSelectionPanel::SetCurrentlySelectedItem(std::shared_ptr<InventoryItem> item) {
  currentlySelectedItem_ = std::move(item);
  // The card pointer starts out null; until a card is set, the item is only stored.
  if (currentlySelectedCard_)
    currentlySelectedCard_->Refresh(currentlySelectedItem_, currentlySelectedCard_->CurrentEntity());
}

void UIItemSelectionPanel::Activate() {
  SetCurrentlySelectedItem(nullptr);
  backable_.Enable(false, true, false);
}

void UIItemSelectionPanel::ClosePanel() { backable_.Disable(false, true, true, false); }

}  // namespace zv
