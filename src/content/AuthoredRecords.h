#pragma once
// The authored records of the four kinds that play copies: enemies, heroes, arenas and items. Play never
// changes them; it works on clones.
#include <memory>
#include <vector>

namespace zv {

class Adventurer;
class Arena;
class Enemy;
class InventoryItem;

// Each list is in a fixed order: heroes by identifier, arenas by identifier, items by identifier,
// enemies by name.
struct AuthoredRecords {
  std::vector<std::shared_ptr<Enemy>> enemies;
  std::vector<std::shared_ptr<Adventurer>> adventurers;
  std::vector<std::shared_ptr<Arena>> arenas;
  std::vector<std::shared_ptr<InventoryItem>> items;
};

}  // namespace zv
