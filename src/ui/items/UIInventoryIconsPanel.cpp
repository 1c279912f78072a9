/*
 * Shows a list of items on pooled cards and remembers which one is selected. A refresh puts the
 * items in row order and stores them in currentItems_, and the recycling list then has FillItem
 * draw each row from that store. Taps come back through OnIconClicked. The selection is kept
 * twice, as the item and as the card showing it, because a card passes to another item when its
 * row is reused. Subclasses alter the steps by overriding the virtual methods on this shared path.
 */
#include "ui/items/UIInventoryIconsPanel.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"

namespace zv {

namespace {

// Stacks are listed as fresh copies on every refresh: a stack is the same item by its identifier.
bool SameItem(const ItemPtr& a, const ItemPtr& b) {
  // An empty pointer matches nothing, not even another empty one, so no row draws as selected
  // while selectedItem_ is null.
  if (!a || !b) return false;
  return a == b || (a->Stackable() && b->Stackable() && a->ItemID() == b->ItemID());
}

}  // namespace

UIInventoryIconsPanel::UIInventoryIconsPanel(QString name, double visibleHeight, int rowHeight)
    : Node(std::move(name)),
      list_(
          QStringLiteral("Rows"),
          [this] {
            // MakeRow is virtual, so a subclass's card is made only once that subclass is
            // constructed; a call during this constructor would reach the version here.
            std::unique_ptr<EquipmentCardBase> row = MakeRow();
            // Read before the move below, which leaves row empty.
            Button* tap = row->tapped();
            return InfiniteScroll::RowView{std::move(row), tap};
          },
          visibleHeight, ScrollLayout{.height = rowHeight, .top = 6, .bottom = 6, .spacing = 6}) {
  Adopt(list_);
}

UIInventoryIconsPanel::~UIInventoryIconsPanel() = default;

std::unique_ptr<EquipmentCardBase> UIInventoryIconsPanel::MakeRow() {
  return std::make_unique<UIEquipmentDescriptionPanel>(QStringLiteral("Row"), false);
}

EquipmentCardBase& UIInventoryIconsPanel::Card(Node& view) const { return dynamic_cast<EquipmentCardBase&>(view); }

void UIInventoryIconsPanel::Init() {
  // Refresh calls Init every time; without this guard each refresh would throw away the tier
  // filter set since the last one.
  if (isInit_) return;
  isInit_ = true;
  CurrentTierFilter = -1;
}

void UIInventoryIconsPanel::Refresh(bool onlyAvailable, bool unselectIcon, int remainingAttunement, bool reverseSort,
                                    bool resetPosition, bool showBuyable, bool showInfusions) {
  showOnlyAvailable_ = onlyAvailable;
  showBuyable_ = showBuyable;
  Refresh(unselectIcon, remainingAttunement, reverseSort, resetPosition, showInfusions);
}

void UIInventoryIconsPanel::Refresh(bool unselectIcon, int remainingAttunement, bool reverseSort, bool resetPosition,
                                    bool showInfusions) {
  Init();
  RefreshIcons(remainingAttunement, reverseSort, resetPosition, showInfusions);
  // Clearing comes after the refill, so a highlight that FillItem draws on the way is removed too.
  if (unselectIcon) UnselectIcon();
}

void UIInventoryIconsPanel::RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition,
                                         bool showInfusions) {
  GameManager* game = GameManager::Instance();
  ItemList items = game ? game->GetPlayerInventorySortedItems(
                              currentSort_, CurrentFilter, CurrentTierFilter, false, remainingAttunement,
                              CurrentAdventurer, currentStatFilter_, showInfusions, CurrentFilteringAdventurer)
                        : ItemList{};
  RefreshIcons(std::move(items), reverseSort, resetPosition);
}

void UIInventoryIconsPanel::RefreshIcons(ItemList items, bool reverseSort, bool resetPosition) {
  if (!reverseSort) std::ranges::reverse(items);
  RefreshInfiniteScroll(std::move(items), resetPosition);
}

void UIInventoryIconsPanel::RefreshInfiniteScroll(ItemList items, bool refreshPosition) {
  // Stored before the list is told the new count, since FillItem and RowCount read from here.
  currentItems_ = std::move(items);
  SetEmpty(currentItems_.empty());
  // The most derived fill, registered once.
  fill_ = list_.FillItem.Subscribe([this](int index, Node& view) { FillItem(index, Card(view)); });
  if (!isScrollInit_) {
    isScrollInit_ = true;
    tapped_ = list_.OnClickItem.Subscribe([this](int, Node& view) { OnIconClicked(Card(view)); });
  }
  const int count = static_cast<int>(currentItems_.size());
  if (refreshPosition) {
    list_.InitData(count);
  } else {
    list_.Refresh(count);
  }
}

void UIInventoryIconsPanel::FillItem(int index, EquipmentCardBase& view) {
  // With three items, 0 to 2 are drawn; -1 or 3 leaves the card untouched.
  if (index < 0 || index >= RowCount()) return;
  const ItemPtr& item = currentItems_[static_cast<std::size_t>(index)];
  const bool selected = SameItem(item, selectedItem_);
  // A reused card that now shows another item must stop being the selected card, or the next
  // clearing would act on the wrong row. selectedItem_ stays, so the highlight returns when its
  // row is filled again.
  if (&view == selectedIcon_ && !selected) selectedIcon_ = nullptr;
  if (selected) selectedIcon_ = &view;
  view.SetActive(true);
  view.Refresh(item, WorkMode::Crafting, selected, true, false);
}

void UIInventoryIconsPanel::OnIconClicked(EquipmentCardBase& icon) {
  if (selectedIcon_) selectedIcon_->SetSelected(false);
  // The second tap ends here, so OnNewClicked runs only for a new selection.
  if (SameItem(icon.Item(), selectedItem_)) {
    selectedIcon_ = nullptr;
    selectedItem_ = nullptr;
    return;
  }
  icon.SetSelected(true);
  selectedIcon_ = &icon;
  selectedItem_ = icon.Item();
  icon.OnNewClicked();
}

void UIInventoryIconsPanel::UnselectIcon() {
  if (selectedIcon_) selectedIcon_->SetSelected(false);
  selectedIcon_ = nullptr;
  selectedItem_ = nullptr;
}

void UIInventoryIconsPanel::SelectIcon(int itemID, int upgradeLevel) {
  for (int i = 0; i < list_.PoolSize(); ++i) {
    Node& view = list_.View(i);
    if (!view.active() || list_.ShownIndex(i) < 0) continue;
    EquipmentCardBase& card = Card(view);
    const auto* piece = dynamic_cast<const EquippableItem*>(card.Item().get());
    // Both numbers must match: ID 12 at level 3 does not select ID 12 at level 4. The match goes
    // through the tap handler, so asking for the piece already selected clears it.
    if (piece && piece->ItemID() == itemID && piece->UpgradeLevel() == upgradeLevel) {
      OnIconClicked(card);
      return;
    }
  }
}

EquipmentCardBase* UIInventoryIconsPanel::RowShowing(int index) const {
  for (int i = 0; i < list_.PoolSize(); ++i) {
    if (list_.ShownIndex(i) == index && list_.View(i).active()) return &Card(list_.View(i));
  }
  return nullptr;
}

bool UIInventoryIconsPanel::TapRow(int index) {
  EquipmentCardBase* card = RowShowing(index);
  if (!card) return false;
  card->tapped()->click();
  return true;
}

}  // namespace zv
