#pragma once
// Who wears a piece of equipment, and under which slot, for the selection and comparison screens.
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"

namespace zv {

inline Adventurer* WearerOf(const EquippableItem& item) {
  return item.WearingHero() ? dynamic_cast<Adventurer*>(&item.WearingHero()->WearerEntity()) : nullptr;
}

// The slot under which a hero wears a piece (the first key, so a two-hander is found as Weapon).
inline EquipmentSlot SlotWorn(const Adventurer& hero, const EquippableItem& item) {
  for (const auto& [slot, worn] : hero.EquippedItems())
    if (worn.get() == &item && slot != EquipmentSlot::DefaultRune) return slot;
  return EquipmentSlot::NONE;
}

}  // namespace zv
