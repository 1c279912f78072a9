#pragma once
// A scrolling list of the player's items: the game manager's items that pass the list's filters, in
// the ascending order of its sort, shown reversed unless the player turned the reverse option on (so
// by default the highest-ranked come first). Rows are equipment cards pooled by a recycling list, so a
// list of any length makes only the rows that fit. A tap on a row selects its item; a second tap on
// the same item clears the selection. The highlight follows the item as rows are refilled.
//
// The lists of the equipment selection, comparison, infusion and crafting screens derive from it.
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/shell/InfiniteScroll.h"

namespace zv {

class Adventurer;
class EquipmentCardBase;

class UIInventoryIconsPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(InventoryListState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::InfiniteScroll* list READ list CONSTANT)
  // The list has no item to show: the view says why.
  ZV_STATE(bool, empty, SetEmpty, true)

 public:
  static constexpr int kRowHeight = 92;
  // `visibleHeight` is the list's height on the 720 canvas; a taller window adds rows to the pool.
  explicit UIInventoryIconsPanel(QString name, double visibleHeight = 480, int rowHeight = kRowHeight);
  ~UIInventoryIconsPanel() override;

  // The first call starts with every tier; later calls do nothing.
  void Init();
  // Stores the crafting screen's and infusion screen's two flags, then lists the items.
  void Refresh(bool onlyAvailable, bool unselectIcon, int remainingAttunement, bool reverseSort, bool resetPosition,
               bool showBuyable, bool showInfusions);
  void Refresh(bool unselectIcon, int remainingAttunement, bool reverseSort, bool resetPosition, bool showInfusions);
  // Shows a list made by the caller: reversed unless `reverseSort`.
  void RefreshIcons(ItemList items, bool reverseSort, bool resetPosition);
  // Selects the row of an equipment piece, if one is in view.
  void SelectIcon(int itemID, int upgradeLevel);

  virtual void UnselectIcon();
  virtual void OnIconClicked(EquipmentCardBase& icon);
  virtual void RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition, bool showInfusions);
  virtual void RefreshInfiniteScroll(ItemList items, bool refreshPosition);
  virtual void FillItem(int index, EquipmentCardBase& view);

  // Filters and sort; the owning screen sets and resets them.
  Adventurer* CurrentAdventurer = nullptr;
  Adventurer* CurrentFilteringAdventurer = nullptr;
  InventoryFilter CurrentFilter = InventoryFilter::All;
  int CurrentTierFilter = -1;
  void SetCurrentFilter(InventoryFilter filter) { CurrentFilter = filter; }
  void SetCurrentTierFilter(int tier) { CurrentTierFilter = tier; }
  SortType CurrentSort() const { return currentSort_; }
  void SetCurrentSort(SortType sort) { currentSort_ = sort; }
  AttributeType CurrentStatFilter() const { return currentStatFilter_; }
  void SetCurrentStatFilter(AttributeType stat) { currentStatFilter_ = stat; }
  bool ShowOnlyAvailable() const { return showOnlyAvailable_; }
  bool ShowBuyable() const { return showBuyable_; }

  // The items shown, in row order.
  const ItemList& CurrentItems() const { return currentItems_; }
  int RowCount() const { return static_cast<int>(currentItems_.size()); }
  EquipmentCardBase* CurrentlySelectedIcon() const { return selectedIcon_; }
  const ItemPtr& CurrentlySelectedItem() const { return selectedItem_; }
  // The row card that shows item `index` now, or none when that row is out of view.
  EquipmentCardBase* RowShowing(int index) const;
  // A tap on the row of item `index`, as the player makes it; false when that row is out of view.
  bool TapRow(int index);

  InfiniteScroll* list() { return &list_; }
  InfiniteScroll& Scroll() { return list_; }

 protected:
  virtual std::unique_ptr<EquipmentCardBase> MakeRow();
  EquipmentCardBase& Card(Node& view) const;

  SortType currentSort_ = SortType::Rarity;
  AttributeType currentStatFilter_ = AttributeType::NONE;
  bool showOnlyAvailable_ = false;
  bool showBuyable_ = false;
  ItemList currentItems_;
  EquipmentCardBase* selectedIcon_ = nullptr;
  ItemPtr selectedItem_;

 private:
  InfiniteScroll list_;
  bool isInit_ = false;
  bool isScrollInit_ = false;
  Connection fill_;
  Connection tapped_;
};

}  // namespace zv
