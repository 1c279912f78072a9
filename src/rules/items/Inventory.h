#pragma once
// The player's store of items: materials as amounts per identifier, equipment as the individual copies,
// worn or not. It gives the additions and removals behind every reward, craft, upgrade and dismantle,
// the counts that costs compare with, the lookups by which loading finds particular copies, and the
// filtered and sorted lists of the item screens and the save.
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "rules/items/EquipmentKinds.h"

namespace zv {

struct StoredInventoryItem {
  int itemID = 0;
  int amount = 0;
};

class Inventory {
 public:
  // The number of equipment copies; stacks are not counted.
  int Count() const { return static_cast<int>(equippableItems_.size()); }
  // Equipment is listed itself (the same object twice is listed twice); a material adds its amount
  // to the stack of its identifier.
  void AddItem(const ItemPtr& item);
  // Equipment: the first occurrence of that very object. Materials: false without a stack or when the
  // stack holds less (an empty stack is dropped then); the stack goes at exactly 0.
  bool TryRemoveItem(const InventoryItem& item, int amount);
  // The stack's amount, or else the number of equipment copies of that identifier.
  int GetItemQuantity(int id) const;
  // The first unworn copy of that level and rarity upgrades; infusions already set into a host are skipped.
  std::shared_ptr<EquippableItem> GetNewEquipmentByID(int id, int upgradeLevel, int rarityUpgrades) const;
  // A negative wearerID asks for an unworn copy, any other for a copy worn by that hero.
  std::shared_ptr<EquippableItem> GetEquipmentByID(int id, int wearerID, int upgradeLevel, int rarityUpgrades,
                                                   bool allowUpgradingOrDismantling) const;
  // The copy closest to a saved one: exact and unworn at once, else exact and worn, else the best fallback.
  std::shared_ptr<EquippableItem> GetHighestUpgradeEquipmentByID(int id, int upgradeLevel, int rarityUpgradeCount,
                                                                 const ItemWearer* adventurer,
                                                                 bool onlyUnequipped) const;

  // The equipment copies (and, for All, a fresh copy per stack), filtered and sorted.
  ItemList GetSortedItems(SortType sort, InventoryFilter filter, int tier, bool showBothWeapons,
                          int remainingAttunement, const ItemWearer* currentAdventurer, AttributeType attributeType,
                          bool showInfusions, const ItemWearer* currentFilteringAdventurer) const;
  static ItemList FilterItems(const ItemList& itemsToSort, InventoryFilter filter, int tier, bool showBothWeapons,
                              int remainingAttunement, const ItemWearer* currentAdventurer, AttributeType attributeType,
                              bool showInfusion, const ItemWearer* currentFilteringAdventurer);
  // Sorts in place, smaller first; the screens show the result reversed.
  static void SortItems(SortType sort, ItemList& items, const ItemWearer* currentAdventurer,
                        AttributeType attributeType);

  // Comparisons of two items: -1, 0 or 1. They are not transitive once materials are mixed with
  // equipment, so SortItems uses a merge sort, which stays sound whatever they answer.
  static int SortByRarity(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer);
  static int SortByTier(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer);
  static int SortByUpgrade(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer);
  static int SortByFocus(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer);

  const std::vector<StoredInventoryItem>& StackableItems() const { return stackableItems_; }
  const ItemList& EquippableItems() const { return equippableItems_; }

 private:
  // In the order their identifiers were first added.
  std::vector<StoredInventoryItem> stackableItems_;
  ItemList equippableItems_;
};

}  // namespace zv
