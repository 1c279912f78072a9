/*
 * Parses text identifiers and copies plain materials. Clone makes a default item and leaves the
 * field list to CopyFields, so a field left out there would keep its default in copies.
 */
#include "rules/items/InventoryItem.h"

#include <charconv>
#include <stdexcept>

namespace zv {

int ParseItemIdentifier(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) throw std::invalid_argument("item id is not a number: '" + text + "'");
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // std::from_chars accepts a leading minus but no plus, so a plus is stepped over first.
  if (*first == '+') ++first;
  int value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Stopping before last means trailing characters: "12a" throws, and so does a number outside the
  // int range.
  if (ec != std::errc() || ptr != last) throw std::invalid_argument("item id is not a number: '" + text + "'");
  return value;
}

void InventoryItem::SetStackedQuantity(int quantity) {
  if (Stackable()) stackedQuantity_ = quantity;
}

ItemPtr InventoryItem::Clone() const {
  auto item = std::make_shared<InventoryItem>();
  CopyFields(*item);
  return item;
}

void InventoryItem::CopyFields(InventoryItem& newItem) const {
  newItem.icon_ = icon_;
  newItem.rarity_ = rarity_;
  newItem.name_ = name_;
  newItem.newItemID_ = newItemID_;
  newItem.description_ = description_;
  newItem.locationDescription_ = locationDescription_;
  newItem.stackedQuantity_ = stackedQuantity_;
  newItem.luckyDrop_ = luckyDrop_;
}

}  // namespace zv
