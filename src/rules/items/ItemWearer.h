#pragma once
// What equipment needs of the hero who wears it. Heroes implement it; the items keep a plain reference
// and the hero clears it when it takes the item off.
#include "core/Enums.h"

namespace zv {

class Ability;
class EquippableItem;
class Entity;

class ItemWearer {
 public:
  virtual ~ItemWearer() = default;
  // The combatant whose attributes carry the item's bonuses.
  virtual Entity& WearerEntity() = 0;
  virtual const Entity& WearerEntity() const = 0;
  virtual int AdventurerID() const = 0;
  // The item in a slot of the hero's equipment, or none.
  virtual EquippableItem* GetEquippedItem(EquipmentSlot slot) const = 0;
  // Counts the ability's cost and puts it into the ability slot of an active rune slot.
  virtual void AssignAbility(EquipmentSlot slot, Ability* ability) = 0;
  // Takes runes out until Focus pays for them (and the fifth rune while Spellweave is gone).
  virtual void VerifyAttunement() = 0;
};

}  // namespace zv
