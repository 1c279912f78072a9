#pragma once
// What a new guild finds in its inventory: items by identifier, each with an amount. A material entry is
// one stack; an equipment entry gives that many copies.
#include <string>
#include <vector>

namespace zv {

struct StartingItem {
  std::string item;  // item identifier
  int quantity = 1;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("item", s.item);
    v("quantity", s.quantity);
  }
};

struct StartingInventory {
  std::vector<StartingItem> StartingItems;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("StartingItems", s.StartingItems);
  }
};

}  // namespace zv
