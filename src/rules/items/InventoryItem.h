#pragma once
// The base of every item, and the whole of a plain material. Items are authored records; play works on
// copies (Clone) and never changes a template. A material copy stands for an amount of it: a stack in
// a list, a reward, an ingredient or a material cost.
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"

namespace zv {

class InventoryItem;
using ItemPtr = std::shared_ptr<InventoryItem>;
using ItemList = std::vector<ItemPtr>;

class InventoryItem {
 public:
  InventoryItem() = default;
  virtual ~InventoryItem() = default;
  InventoryItem(const InventoryItem&) = delete;
  InventoryItem& operator=(const InventoryItem&) = delete;

  // ---- Authoring -------------------------------------------------------------------------------
  void SetItemID(int id) { newItemID_ = id; }
  void SetIcon(std::string icon) { icon_ = std::move(icon); }
  void SetAuthoredRarity(ItemRarity rarity) { rarity_ = rarity; }
  void SetName(std::string name) { name_ = std::move(name); }
  void SetDescription(std::string text) { description_ = std::move(text); }
  void SetLocationDescription(std::string text) { locationDescription_ = std::move(text); }

  // 0 when not set.
  int ItemID() const { return newItemID_; }
  bool LuckyDrop() const { return luckyDrop_; }
  void SetLuckyDrop(bool value) { luckyDrop_ = value; }

  // ---- Replaceable operations ------------------------------------------------------------------
  virtual bool Stackable() const { return true; }
  virtual ItemRarity Rarity() const { return rarity_; }
  virtual std::string ItemName() const { return name_; }
  virtual std::string Description() const { return description_; }
  virtual std::string LocationDescription() const { return locationDescription_; }
  virtual int StackedQuantity() const { return stackedQuantity_; }
  // Changes the amount only of a stackable item: an equipment copy always stands for one.
  virtual void SetStackedQuantity(int quantity);
  // The picture's identifier.
  virtual const std::string& Icon() const { return icon_; }
  virtual ItemPtr Clone() const;
  virtual void CopyFields(InventoryItem& newItem) const;

 protected:
  int newItemID_ = 0;
  std::string icon_;
  // Equipment decides its rarity at the first read (see EquippableItem::Rarity).
  mutable ItemRarity rarity_ = ItemRarity::Common;
  std::string name_ = "Default Item Name";
  std::string description_ =
      "Default Item Description. This item has a default item description. It's a description. Of the item.";
  std::string locationDescription_ =
      "Default Item Description. This item has a default item description. It's a description. Of the item.";
  int stackedQuantity_ = 1;
  bool luckyDrop_ = false;
};

// Reads a legacy text identifier: optional blanks and a sign around decimal digits. Throws
// std::invalid_argument for anything else.
int ParseItemIdentifier(const std::string& text);

}  // namespace zv
