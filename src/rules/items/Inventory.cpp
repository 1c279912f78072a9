/*
 * Stores what the guild owns and answers searches, filters and sorts over it. Stackable goods are
 * kept as an ID and an amount, while each piece of equipment is kept as its own shared object, so
 * equipment is removed by identity and found by ID, level, rarity upgrades and wearer.
 * GetSortedItems joins the two kinds into one list, passes it through FilterItems and then
 * SortItems, and leaves the stored order alone. The SortBy comparisons share one pattern: the
 * hero's worn items go last, then one leading value decides, then the others break ties.
 */
#include "rules/items/Inventory.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "rules/combatants/GuildUtils.h"
#include "rules/items/ItemServices.h"

namespace zv {

namespace {

// Null for anything that is not equipment; the filters and comparisons below use that to tell the
// two kinds apart.
const EquippableItem* AsEquipment(const InventoryItem& item) { return dynamic_cast<const EquippableItem*>(&item); }

int Compare(int64 a, int64 b) { return a < b ? -1 : (b < a ? 1 : 0); }
int CompareRarity(const InventoryItem& x, const InventoryItem& y) {
  return Compare(static_cast<int>(x.Rarity()), static_cast<int>(y.Rarity()));
}

// A fixed collation: letters without regard to case first, then the exact text.
int CompareText(const std::string& a, const std::string& b) {
  // Compares the common length without case, then puts the shorter text first, and only then looks
  // at case. So "Axe" comes before "axes", and "Axe" before "axe", since capitals have the lower
  // codes.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The cast matters: std::tolower is undefined for a negative char, which bytes of non-ASCII
    // text can be.
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int exact = a.compare(b);
  return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

bool WornBy(const InventoryItem& item, const ItemWearer* hero) {
  const EquippableItem* equipment = AsEquipment(item);
  // False without a hero, so unworn equipment never counts as worn by a null hero.
  return hero && equipment && equipment->WearingHero() == hero;
}

// The worn rule: an item the hero wears sorts after one it does not.
int CompareWorn(const InventoryItem& x, const InventoryItem& y, const ItemWearer* hero) {
  if (!hero) return 0;
  return Compare(WornBy(x, hero) ? 1 : 0, WornBy(y, hero) ? 1 : 0);
}

// Recipe gold, then name descending.
int CompareGoldAndName(const EquippableItem& x, const EquippableItem& y) {
  if (int c = Compare(x.RecipeValue().GoldCost(), y.RecipeValue().GoldCost())) return c;
  return -CompareText(x.ItemName(), y.ItemName());
}

bool InSlot(const EquippableItem& item, std::initializer_list<EquipmentSlot> slots) {
  return std::find(slots.begin(), slots.end(), item.Slot()) != slots.end();
}

// A sort that only asks the comparison and stays a permutation whatever it answers: the item
// comparisons are not a strict weak order on mixed lists.
template <typename Less>
void TolerantSort(ItemList& items, Less less) {
  const std::size_t n = items.size();
  if (n < 2) return;
  // A merge sort from the bottom up: runs of width 1, 2, 4 and so on are merged in pairs into the
  // buffer, which then trades places with the list. Indexes depend only on the bounds, never on
  // the answers of less, whereas std::sort has undefined behaviour on an inconsistent comparison.
  // Equal items keep their order, because the right one is taken only when it is strictly less.
  // The list must hold no null pointers.
  ItemList buffer(n);
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      // The bounds are cut to n for a short last run. With 5 items and width 4, lo is 0, mid 4 and
      // hi 5, so the fifth item is merged alone into the first four. With width 2, the block at lo
      // 4 has mid and hi 5 and is just copied.
      const std::size_t mid = std::min(lo + width, n);
      const std::size_t hi = std::min(lo + 2 * width, n);
      std::size_t i = lo;
      std::size_t j = mid;
      std::size_t k = lo;
      while (i < mid && j < hi) buffer[k++] = less(*items[j], *items[i]) ? items[j++] : items[i++];
      while (i < mid) buffer[k++] = items[i++];
      while (j < hi) buffer[k++] = items[j++];
    }
    items.swap(buffer);
  }
}

}  // namespace

void Inventory::AddItem(const ItemPtr& item) {
  if (!item) return;
  // Equipment is stored as the object passed in, with no copy made. A stackable item only lends
  // its ID and quantity; the object itself is not kept.
  if (!item->Stackable()) {
    equippableItems_.push_back(item);
    return;
  }
  for (StoredInventoryItem& stack : stackableItems_) {
    if (stack.itemID == item->ItemID()) {
      // Added in 64 bits and cut to the int range, so a huge stack stops at the limit instead of
      // turning negative.
      stack.amount = SaturateToInt(SaturatingAdd(stack.amount, item->StackedQuantity()));
      return;
    }
  }
  stackableItems_.push_back({item->ItemID(), item->StackedQuantity()});
}

bool Inventory::TryRemoveItem(const InventoryItem& item, int amount) {
  if (!item.Stackable()) {
    for (auto it = equippableItems_.begin(); it != equippableItems_.end(); ++it) {
      // Matched by address, since two copies with the same ID can differ in level, infusions and
      // wearer. The amount plays no part here.
      if (it->get() == &item) {
        // This can release the last owner of the object that item refers to, so item must not be
        // used after it.
        equippableItems_.erase(it);
        return true;
      }
    }
    return false;
  }
  for (auto it = stackableItems_.begin(); it != stackableItems_.end(); ++it) {
    if (it->itemID != item.ItemID()) continue;
    // All or nothing: asking for 5 from a stack of 3 returns false and leaves the 3. Only a stack
    // already at 0 is dropped on this path.
    if (it->amount < amount) {
      if (it->amount == 0) stackableItems_.erase(it);
      return false;
    }
    it->amount -= amount;
    if (it->amount == 0) stackableItems_.erase(it);
    return true;
  }
  return false;
}

int Inventory::GetItemQuantity(int id) const {
  // A stack with this ID answers at once. Otherwise every copy of the equipment counts, worn ones
  // included.
  for (const StoredInventoryItem& stack : stackableItems_) {
    if (stack.itemID == id) return stack.amount;
  }
  int count = 0;
  for (const ItemPtr& item : equippableItems_) {
    if (item->ItemID() == id) ++count;
  }
  return count;
}

std::shared_ptr<EquippableItem> Inventory::GetNewEquipmentByID(int id, int upgradeLevel, int rarityUpgrades) const {
  for (const ItemPtr& item : equippableItems_) {
    auto equipment = std::dynamic_pointer_cast<EquippableItem>(item);
    if (!equipment || equipment->ItemID() != id || equipment->UpgradeLevel() != upgradeLevel ||
        equipment->RarityUpgradesCount() != rarityUpgrades || equipment->WearingHero()) {
      continue;
    }
    // Twin infusions must resolve to two objects: one already set into a host is taken.
    if (auto* infusion = dynamic_cast<Infusion*>(equipment.get()); infusion && infusion->InfusedItem) continue;
    return equipment;
  }
  return nullptr;
}

std::shared_ptr<EquippableItem> Inventory::GetEquipmentByID(int id, int wearerID, int upgradeLevel, int rarityUpgrades,
                                                            bool allowUpgradingOrDismantling) const {
  for (const ItemPtr& item : equippableItems_) {
    auto equipment = std::dynamic_pointer_cast<EquippableItem>(item);
    if (!equipment || equipment->ItemID() != id || equipment->UpgradeLevel() != upgradeLevel ||
        equipment->RarityUpgradesCount() != rarityUpgrades) {
      continue;
    }
    // By default of the flag being false, copies held by a workshop job are passed over.
    if (!allowUpgradingOrDismantling && (equipment->IsUpgrading || equipment->IsDismantling)) continue;
    const ItemWearer* wearer = equipment->WearingHero();
    // A negative wearerID asks for a copy nobody wears; any other number asks for one worn by the
    // hero with that AdventurerID. So -1 skips all worn copies, and 7 skips unworn ones and those
    // of other heroes.
    if (wearerID < 0 ? wearer != nullptr : (!wearer || wearer->AdventurerID() != wearerID)) continue;
    return equipment;
  }
  return nullptr;
}

std::shared_ptr<EquippableItem> Inventory::GetHighestUpgradeEquipmentByID(int id, int upgradeLevel,
                                                                          int rarityUpgradeCount,
                                                                          const ItemWearer* adventurer,
                                                                          bool onlyUnequipped) const {
  // Three fallbacks, filled in a single pass. An unworn copy with the exact level and rarity
  // upgrades returns at once; an exact one worn by another hero is only remembered, in case a free
  // one follows. Example: for level 8 with 1 rarity upgrade, owning +8 with 0 and +12 with 1 gives
  // the +8 copy; without it, the +12 one.
  std::shared_ptr<EquippableItem> exact;
  std::shared_ptr<EquippableItem> sameLevel;
  std::shared_ptr<EquippableItem> otherLevel;
  for (const ItemPtr& item : equippableItems_) {
    auto equipment = std::dynamic_pointer_cast<EquippableItem>(item);
    // WasJustLoaded marks copies already handed out during a restore, so that two saved entries do
    // not end up with the same object.
    if (!equipment || equipment->ItemID() != id || equipment->IsDismantling || equipment->WasJustLoaded) continue;
    const ItemWearer* wearer = equipment->WearingHero();
    // A worn copy is a candidate only if onlyUnequipped is false, its wearer is not the hero
    // asking, and that wearer is not in combat.
    if (wearer && (onlyUnequipped || wearer == adventurer || wearer->WearerEntity().IsInCombat())) continue;
    if (equipment->UpgradeLevel() == upgradeLevel && equipment->RarityUpgradesCount() == rarityUpgradeCount) {
      if (!wearer) return equipment;
      exact = equipment;
      continue;
    }
    if (equipment->UpgradeLevel() == upgradeLevel) {
      // Among copies of the right level, the one with the most rarity upgrades wins; among other
      // levels, the highest level wins. On a tie the first one found stays.
      if (!sameLevel || equipment->RarityUpgradesCount() > sameLevel->RarityUpgradesCount()) sameLevel = equipment;
    } else if (!otherLevel || equipment->UpgradeLevel() > otherLevel->UpgradeLevel()) {
      otherLevel = equipment;
    }
  }
  if (exact) return exact;
  // Closest to the saved copy: the same level first.
  return sameLevel ? sameLevel : otherLevel;
}

ItemList Inventory::GetSortedItems(SortType sort, InventoryFilter filter, int tier, bool showBothWeapons,
                                   int remainingAttunement, const ItemWearer* currentAdventurer,
                                   AttributeType attributeType, bool showInfusions,
                                   const ItemWearer* currentFilteringAdventurer) const {
  // Copies the pointers, not the objects: the caller gets the owned equipment itself, in a list
  // that can be reordered freely.
  ItemList items = equippableItems_;
  if (filter == InventoryFilter::All) {
    for (const StoredInventoryItem& stack : stackableItems_) {
      // A stack has no object of its own, so a temporary one is made to show it. Changing its
      // quantity does not change the stored amount. An ID that yields no item is left out.
      ItemPtr copy = CloneItemByID(stack.itemID);
      if (!copy) continue;
      copy->SetStackedQuantity(stack.amount);
      items.push_back(std::move(copy));
    }
  }
  ItemList result = FilterItems(items, filter, tier, showBothWeapons, remainingAttunement, currentAdventurer,
                                attributeType, showInfusions, currentFilteringAdventurer);
  SortItems(sort, result, currentAdventurer, attributeType);
  return result;
}

ItemList Inventory::FilterItems(const ItemList& itemsToSort, InventoryFilter filter, int tier, bool showBothWeapons,
                                int remainingAttunement, const ItemWearer* currentAdventurer,
                                AttributeType attributeType, bool showInfusion,
                                const ItemWearer* currentFilteringAdventurer) {
  ItemList result;
  for (const ItemPtr& item : itemsToSort) {
    if (!item) continue;
    const EquippableItem* equipment = AsEquipment(*item);
    const Ability* ability = equipment ? equipment->AbilityValue() : nullptr;
    auto attunementPasses = [&] {
      const int cost = ability ? ability->Cost() : 0;
      // A negative remainder switches the check off. With 2 left, a rune costing 3 fails unless
      // currentAdventurer already wears it; equipment without an ability costs 0. The lambda reads
      // equipment without a check, so it may only be called for equipment.
      return remainingAttunement < 0 || remainingAttunement >= cost ||
             (currentAdventurer && equipment->WearingHero() == currentAdventurer);
    };
    auto effectPasses = [&](AbilityEffectType flag) {
      // Abilities that cost 0 are left out of the effect filters, even when the flag matches.
      return ability && attunementPasses() && ability->Cost() >= 1 && HasFlag(ability->EffectType(), flag);
    };

    bool passes = false;
    // Only this filter lets items through that are not equipment. The stat, hero and tier
    // conditions below still drop them when set.
    if (filter == InventoryFilter::All) {
      passes = true;
    } else if (equipment) {
      using S = EquipmentSlot;
      switch (filter) {
        case InventoryFilter::Weapons:
          passes = InSlot(*equipment, {S::Weapon, S::Offhand, S::Weapon2h});
          break;
        case InventoryFilter::Armors:
          passes = IsArmorSlot(equipment->Slot());
          break;
        case InventoryFilter::Runes:
          passes = InSlot(*equipment, {S::ActiveRune1, S::ActiveRune2, S::ActiveRune3, S::ActiveRune4, S::ActiveRune5,
                                       S::DefaultRune}) &&
                   attunementPasses();
          break;
        case InventoryFilter::Infusions:
          passes = equipment->Slot() == S::Infusion;
          break;
        case InventoryFilter::Weapon2h:
          passes = equipment->Slot() == S::Weapon2h;
          break;
        case InventoryFilter::Weapon1h:
          passes = showBothWeapons ? InSlot(*equipment, {S::Weapon, S::Weapon2h}) : equipment->Slot() == S::Weapon;
          break;
        case InventoryFilter::Offhand:
          passes = equipment->Slot() == S::Offhand;
          break;
        case InventoryFilter::Head:
          passes = equipment->Slot() == S::Head;
          break;
        case InventoryFilter::Chest:
          passes = equipment->Slot() == S::Chest;
          break;
        case InventoryFilter::Hands:
          passes = equipment->Slot() == S::Hands;
          break;
        case InventoryFilter::Feet:
          passes = equipment->Slot() == S::Feet;
          break;
        case InventoryFilter::Aura:
          passes = equipment->Slot() == S::Aura;
          break;
        case InventoryFilter::Offense:
        case InventoryFilter::Healing:
        case InventoryFilter::Disruption:
        case InventoryFilter::Support:
        case InventoryFilter::Strikes:
          passes = effectPasses(GuildUtils::FilterToEffect(filter));
          break;
        case InventoryFilter::Hero:
          // With a null currentAdventurer this selects the equipment nobody wears.
          passes = equipment->WearingHero() == currentAdventurer;
          break;
        case InventoryFilter::Equip:
          passes = equipment->Slot() != S::DefaultRune;
          break;
        default:
          passes = false;
          break;
      }
    }
    if (!passes) continue;
    if (attributeType != AttributeType::NONE && (!equipment || equipment->GetAttributeScore(attributeType) == 0)) {
      continue;
    }
    // This holds for the Infusions filter too, so a caller of that filter must pass showInfusion
    // as true to get anything.
    if (equipment && equipment->Slot() == EquipmentSlot::Infusion && !showInfusion) continue;
    if (currentFilteringAdventurer && (!equipment || equipment->WearingHero() != currentFilteringAdventurer)) continue;
    // A tier of -1 means any item level.
    if (tier != -1 && (!equipment || equipment->ItemLevel() != tier)) continue;
    result.push_back(item);
  }
  return result;
}

void Inventory::SortItems(SortType sort, ItemList& items, const ItemWearer* currentAdventurer,
                          AttributeType attributeType) {
  // A chosen stat overrides the sort type. The lowest score comes first, and items that are not
  // equipment count as 0.
  if (attributeType != AttributeType::NONE) {
    TolerantSort(items, [&](const InventoryItem& x, const InventoryItem& y) {
      const EquippableItem* ex = AsEquipment(x);
      const EquippableItem* ey = AsEquipment(y);
      return (ex ? ex->GetAttributeScore(attributeType) : 0) < (ey ? ey->GetAttributeScore(attributeType) : 0);
    });
    return;
  }
  switch (sort) {
    case SortType::Name:
      TolerantSort(items, [](const InventoryItem& x, const InventoryItem& y) {
        // Reversed, so names run from Z to A.
        return CompareText(x.ItemName(), y.ItemName()) > 0;
      });
      break;
    case SortType::Infusions:
      TolerantSort(items, [](const InventoryItem& x, const InventoryItem& y) {
        const EquippableItem* ex = AsEquipment(x);
        const EquippableItem* ey = AsEquipment(y);
        // Unlike the ascending orders below, this one puts the highest rarity first, then names
        // from A to Z, then the highest level.
        if (ex && ey && x.Rarity() == y.Rarity()) {
          // Compares names without the level suffix. As text, " +10" would come before " +2";
          // comparing the levels as numbers puts the +10 copy first.
          if (ex->BaseName() == ey->BaseName()) return ex->UpgradeLevel() > ey->UpgradeLevel();
          return CompareText(ex->BaseName(), ey->BaseName()) < 0;
        }
        return CompareRarity(x, y) > 0;
      });
      break;
    case SortType::Rarity:
      TolerantSort(items, [&](const InventoryItem& x, const InventoryItem& y) {
        return SortByRarity(x, y, currentAdventurer) < 0;
      });
      break;
    case SortType::Tier:
      TolerantSort(items, [&](const InventoryItem& x, const InventoryItem& y) {
        return SortByTier(x, y, currentAdventurer) < 0;
      });
      break;
    case SortType::Upgrade:
      TolerantSort(items, [&](const InventoryItem& x, const InventoryItem& y) {
        return SortByUpgrade(x, y, currentAdventurer) < 0;
      });
      break;
    case SortType::Focus:
      TolerantSort(items, [&](const InventoryItem& x, const InventoryItem& y) {
        return SortByFocus(x, y, currentAdventurer) < 0;
      });
      break;
    default:
      break;
  }
}

int Inventory::SortByRarity(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer) {
  const EquippableItem* ex = AsEquipment(x);
  const EquippableItem* ey = AsEquipment(y);
  if (ex && ey) {
    // Worn comes before rarity: a worn item of the lowest rarity still sorts after an unworn one
    // of the highest. Against an item that is not equipment, only rarity counts.
    if (int c = CompareWorn(x, y, currentAdventurer)) return c;
    if (x.Rarity() == y.Rarity()) {
      if (int c = Compare(ex->ItemLevel(), ey->ItemLevel())) return c;
      if (int c = Compare(ex->UpgradeLevel(), ey->UpgradeLevel())) return c;
      return CompareGoldAndName(*ex, *ey);
    }
  }
  return CompareRarity(x, y);
}

int Inventory::SortByTier(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer) {
  const EquippableItem* ex = AsEquipment(x);
  const EquippableItem* ey = AsEquipment(y);
  if (!ex || !ey) return CompareRarity(x, y);
  if (int c = CompareWorn(x, y, currentAdventurer)) return c;
  // Item level leads, so tier 3 sorts before tier 4 whatever the rarity; rarity, upgrade level,
  // recipe gold and name only break ties.
  if (int c = Compare(ex->ItemLevel(), ey->ItemLevel())) return c;
  if (x.Rarity() != y.Rarity()) return CompareRarity(x, y);
  if (int c = Compare(ex->UpgradeLevel(), ey->UpgradeLevel())) return c;
  return CompareGoldAndName(*ex, *ey);
}

int Inventory::SortByUpgrade(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer) {
  const EquippableItem* ex = AsEquipment(x);
  const EquippableItem* ey = AsEquipment(y);
  if (!ex || !ey) return CompareRarity(x, y);
  if (int c = CompareWorn(x, y, currentAdventurer)) return c;
  // Here the upgrade level leads: a +5 piece of tier 9 sorts before a +6 piece of tier 1.
  if (int c = Compare(ex->UpgradeLevel(), ey->UpgradeLevel())) return c;
  if (int c = Compare(ex->ItemLevel(), ey->ItemLevel())) return c;
  if (x.Rarity() != y.Rarity()) return CompareRarity(x, y);
  return CompareGoldAndName(*ex, *ey);
}

int Inventory::SortByFocus(const InventoryItem& x, const InventoryItem& y, const ItemWearer* currentAdventurer) {
  if (int c = CompareWorn(x, y, currentAdventurer)) return c;
  const auto* rx = dynamic_cast<const EquippableRune*>(&x);
  const auto* ry = dynamic_cast<const EquippableRune*>(&y);
  // Items that are not runes sort before all runes, so the cost comparison below only meets pairs
  // of runes.
  if ((rx != nullptr) != (ry != nullptr)) return rx ? 1 : -1;
  // A rune without an ability has no cost to compare, so such a pair, like one with equal costs,
  // is ordered by SortByTier.
  if (rx && ry && rx->AbilityValue() && ry->AbilityValue()) {
    if (int c = Compare(rx->AbilityValue()->Cost(), ry->AbilityValue()->Cost())) return c;
  }
  return SortByTier(x, y, currentAdventurer);
}

}  // namespace zv
