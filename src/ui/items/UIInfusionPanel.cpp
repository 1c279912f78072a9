/*
 * Shows one piece's infusion slots and lets the player fill, replace or empty them. Refresh is the
 * hub: it redraws slots, wearer's row and list from the piece, drops the selected card, picks a
 * slot and sets the main button. Two selections steer that button, a slot index and a list card.
 * Pressing it edits the piece and runs Refresh again, so the widgets follow the piece rather than
 * being patched one by one.
 */
#include "ui/items/UIInfusionPanel.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryInfusionPanel.h"
#include "ui/roster/UIItemIcon.h"

namespace zv {

namespace {

ScreenSettings InfusionSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

// The player's own copy of the item, or none.
std::shared_ptr<EquippableItem> HeldPiece(const InventoryItem& item) {
  const GameManager* game = GameManager::Instance();
  if (!game) return nullptr;
  const ItemList& owned = game->PlayerInventory().EquippableItems();
  // Matches by address, so a copy with the same data does not count as held.
  const auto it = std::ranges::find_if(owned, [&](const ItemPtr& held) { return held.get() == &item; });
  return it == owned.end() ? nullptr : std::dynamic_pointer_cast<EquippableItem>(*it);
}

}  // namespace

UIInfusionPanel::UIInfusionPanel()
    : Node(QStringLiteral("InfusionPanel"), false), backable_(*this, InfusionSettings()) {
  // Slots and locks are filled in step: the same index in both lists means the same slot.
  for (int i = 0; i < kSlots; ++i) {
    auto& slot = Make<UIItemIcon>(QStringLiteral("InfusionSlot%1").arg(i));
    slots_.push_back(&slot);
    locks_.push_back(new Widget(this));
    connections_.push_back(slot.OnClickedEvent.Subscribe([this](UIItemIcon& icon) { OnInfusionClicked(icon); }));
  }
  for (std::size_t i = 0; i < kRowSlots.size(); ++i) {
    auto& icon = Make<UIItemIcon>(QStringLiteral("RowIcon%1").arg(i));
    rowIcons_.push_back(&icon);
    // The row opens the screen on the tapped piece, keeping the list where it is.
    connections_.push_back(icon.OnClickedEvent.Subscribe([this](UIItemIcon& tapped) {
      if (auto piece = std::dynamic_pointer_cast<EquippableItem>(tapped.Item())) Refresh(piece, false);
    }));
  }
  inventory_ = &Make<UIInventoryInfusionPanel>(*this);
  connections_.push_back(button_.Clicked.Subscribe([this] { OnEquipButtonPressed(); }));
  connections_.push_back(resetFiltersButton_.Clicked.Subscribe([this] { ClearStatFilter(); }));
  connections_.push_back(removeAllButton_.Clicked.Subscribe([this] { RemoveAllInfusions(); }));
  connections_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
  // The picker is assigned after construction, so it is looked up at the tap and may be null.
  connections_.push_back(statFilterButton_.Clicked.Subscribe([this] {
    if (statPicker) statPicker->Open();
  }));
  connections_.push_back(alreadySlottedToggle_.ValueChanged.Subscribe([this](bool) {
    if (currentItem_) Refresh(currentItem_, true);
  }));
}

UIInfusionPanel::~UIInfusionPanel() = default;

QVariantList UIInfusionPanel::infusionSlots() const {
  QVariantList list;
  for (UIItemIcon* slot : slots_) list.append(QVariant::fromValue(slot));
  return list;
}

QVariantList UIInfusionPanel::infusionLocks() const {
  QVariantList list;
  for (Widget* lock : locks_) list.append(QVariant::fromValue(lock));
  return list;
}

QVariantList UIInfusionPanel::equipmentIcons() const {
  QVariantList list;
  for (UIItemIcon* icon : rowIcons_) list.append(QVariant::fromValue(icon));
  return list;
}

// Free and occupied are not opposites: an inactive or locked slot is neither, so the two searches
// below skip it. The index is not range-checked.
bool UIInfusionPanel::SlotFree(int i) const {
  const auto s = static_cast<std::size_t>(i);
  return slots_[s]->active() && !locks_[s]->shown() && !slots_[s]->Item();
}

bool UIInfusionPanel::SlotOccupied(int i) const {
  const auto s = static_cast<std::size_t>(i);
  return slots_[s]->active() && !locks_[s]->shown() && slots_[s]->Item();
}

// Searches from the front, while LastOccupiedSlot searches from the back. With three slots and
// infusions in 0 and 2, this gives 1 and the other gives 2.
int UIInfusionPanel::FirstFreeSlot() const {
  for (int i = 0; i < kSlots; ++i)
    if (SlotFree(i)) return i;
  return -1;
}

int UIInfusionPanel::LastOccupiedSlot() const {
  for (int i = kSlots - 1; i >= 0; --i)
    if (SlotOccupied(i)) return i;
  return -1;
}

void UIInfusionPanel::Refresh(const std::shared_ptr<EquippableItem>& item, bool resetSelection) {
  // A card may draw a catalogue piece, a preview or a recommendation copy: those are nobody's.
  if (!item || !HeldPiece(*item) || item->IsInfusion()) return;
  // Must be compared before currentItem_ is overwritten further down.
  const bool newPiece = item != currentItem_;
  Entity* wearer = item->Wearer();
  // A null wearer or one that is not an Adventurer gives null here, and the equipment row is then
  // hidden.
  auto* hero = dynamic_cast<Adventurer*>(wearer);
  removeAllButton_.SetShown(wearer != nullptr);
  backable_.Enable(false, true, false);

  if (!hero) {
    SetPanelHeight(1200);
    equipmentRow_.SetShown(false);
    SetSelectedRowIcon(-1);
  } else {
    SetPanelHeight(1300);
    equipmentRow_.SetShown(true);
    SetSelectedRowIcon(-1);
    for (std::size_t i = 0; i < kRowSlots.size(); ++i) {
      std::shared_ptr<EquippableItem> worn = hero->SharedEquippedItem(kRowSlots[i]);
      rowIcons_[i]->SetItem(worn);
      // If one piece comes back for two slots, the frame stays on the first. An empty slot cannot
      // match, because `item` is not null here.
      if (worn == item && selectedRowIcon() < 0) SetSelectedRowIcon(static_cast<int>(i));
    }
  }

  resetFiltersButton_.SetShown(inventory_->CurrentStatFilter() != AttributeType::NONE);

  // A piece with 2 slots shows slots 0 and 1; slot 2 is deactivated and its picture cleared, so
  // nothing from the previous piece stays in it.
  const int slotsOfPiece = item->InfusionSlots();
  for (int s = 0; s < kSlots; ++s) {
    UIItemIcon& slot = *slots_[static_cast<std::size_t>(s)];
    slot.SetActive(s < slotsOfPiece);
    locks_[static_cast<std::size_t>(s)]->SetShown(false);
    slot.SetSelected(false);
    // The slot's picture carries the infusion and its "+N" level mark.
    slot.SetItem(s < slotsOfPiece ? item->SharedInfusion(s) : nullptr);
  }

  if (currentlySelectedPanel_) currentlySelectedPanel_->SetSelected(false);
  currentItem_ = item;
  // Cleared before ResetInfusionSelection, which therefore prefers the last occupied slot after a
  // refresh. The remembered index counts only when no slot is occupied.
  currentlySelectedPanel_ = nullptr;
  // A piece seen for the first time starts on its first slot.
  if (newPiece) currentlySelectedInfusionIndex_ = 0;

  inventory_->Refresh(item, alreadySlottedToggle_.isOn(), resetSelection);
  // Has to follow the slot loop, since it reads the slot widgets and not the piece.
  ResetInfusionSelection();
  // Still needed after the call above, which returns without touching the button when it finds no
  // slot to select.
  RefreshButton();
}

// Picks the slot the next press most likely concerns. With infusions in slots 0 and 1 of three, a
// selected card leads to slot 2 to fill, and no card leads to slot 1 to empty. If that search
// finds nothing, the remembered index is kept, so with a card selected and every slot taken the
// press replaces the infusion in that slot.
void UIInfusionPanel::ResetInfusionSelection() {
  int index = currentlySelectedPanel_ ? FirstFreeSlot() : LastOccupiedSlot();
  if (index < 0) index = currentlySelectedInfusionIndex_;
  if (index < 0 || index >= kSlots || !slots_[static_cast<std::size_t>(index)]->active()) {
    // Nothing to select: a piece without slots, or every slot taken with a card selected.
    if (currentlySelectedInfusion_) currentlySelectedInfusion_->SetSelected(false);
    currentlySelectedInfusion_ = nullptr;
    currentlySelectedInfusionIndex_ = -1;
    return;
  }
  OnInfusionClicked(*slots_[static_cast<std::size_t>(index)]);
}

void UIInfusionPanel::OnInfusionClicked(UIItemIcon& icon) {
  const auto it = std::ranges::find(slots_, &icon);
  if (it == slots_.end()) return;
  // Unmarking comes first so that tapping the slot already selected leaves it marked.
  if (currentlySelectedInfusion_) currentlySelectedInfusion_->SetSelected(false);
  icon.SetSelected(true);
  currentlySelectedInfusion_ = &icon;
  currentlySelectedInfusionIndex_ = static_cast<int>(it - slots_.begin());
  RefreshButton();
}

void UIInfusionPanel::SetCurrentlySelectedPanel(EquipmentCardBase& panel) {
  if (currentlySelectedPanel_ == &panel) {
    currentlySelectedPanel_ = nullptr;
  } else {
    currentlySelectedPanel_ = &panel;
  }
  // Tapping a card can move the slot selection: with a free slot, the first one is taken even if
  // the player had chosen another. To replace a particular infusion, the slot is tapped after the
  // card.
  ResetInfusionSelection();
  RefreshButton();
}

// A selected card takes precedence over the slot's content. The index test must stay ahead of
// SlotOccupied, which would index the lists with -1.
void UIInfusionPanel::RefreshButton() {
  if (currentlySelectedPanel_) {
    buttonText_.SetText("Infuse");
    button_.SetInteractable(true);
  } else if (currentlySelectedInfusionIndex_ >= 0 && SlotOccupied(currentlySelectedInfusionIndex_)) {
    buttonText_.SetText("Remove");
    button_.SetInteractable(true);
  } else {
    buttonText_.SetText("Infuse");
    button_.SetInteractable(false);
  }
}

// Infuses when a card holding an Infusion and a slot are both known, and otherwise removes.
void UIInfusionPanel::OnEquipButtonPressed() {
  if (!currentItem_) return;
  EquippableItem& piece = *currentItem_;
  std::shared_ptr<Infusion> chosen =
      currentlySelectedPanel_ ? std::dynamic_pointer_cast<Infusion>(currentlySelectedPanel_->Item()) : nullptr;
  int index = currentlySelectedInfusionIndex_;
  if (chosen && index < 0) index = FirstFreeSlot();

  if (!chosen || index < 0) {
    if (index < 0) index = LastOccupiedSlot();
    if (index >= 0 && piece.GetInfusion(index)) piece.RemoveInfusion(index);
  } else if (index < piece.InfusionSlots()) {
    // An infusion sits in one piece at a time.
    if (chosen->InfusedItem) chosen->InfusedItem->RemoveInfusion(chosen->InfusedSlot);
    // By now the chosen infusion has left its old place, which may be another slot of this same
    // piece. In combat, the infusion about to be replaced is locked first, because GetInfusion
    // could no longer find it after the removal.
    Entity* wearer = piece.Wearer();
    if (wearer && wearer->IsInCombat()) {
      if (Infusion* replaced = piece.GetInfusion(index)) replaced->LockInCombat(*piece.WearingHero());
    }
    piece.RemoveInfusion(index);
    piece.AddInfusion(chosen, index);
    currentlySelectedPanel_ = nullptr;
  }
  Refresh(currentItem_, false);
}

void UIInfusionPanel::ChangeStatFilter(AttributeType type) {
  ResetInfusionSelection();
  // Set before Refresh, which reads the filter to decide whether the reset button shows.
  inventory_->SetCurrentStatFilter(type);
  if (currentItem_) Refresh(currentItem_, true);
}

void UIInfusionPanel::RemoveAllInfusions() {
  if (!currentItem_) return;
  auto* hero = dynamic_cast<Adventurer*>(currentItem_->Wearer());
  if (!hero) return;
  // Goes through the wearer rather than the piece on screen, so it is not limited to currentItem_.
  hero->UnequipAllInfusions();
  Refresh(currentItem_, true);
}

void UIInfusionPanel::OnDisable() {
  // Set on the list directly: ChangeStatFilter would run Refresh, which enables the screen again
  // while it is closing.
  inventory_->SetCurrentStatFilter(AttributeType::NONE);
  Hidden();
}

}  // namespace zv
