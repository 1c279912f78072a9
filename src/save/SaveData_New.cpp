/*
 * Sets up a new root and holds the slot queries that need more than a plain member access.
 */
#include "save/SaveData_New.h"

#include <algorithm>

namespace zv {

// One slot must exist from the start, since CurrentSaveSlot begins at 0.
SaveData_New::SaveData_New()
    : Slots(1), AttributesSeen{AttributeType::Power,         AttributeType::Accuracy, AttributeType::Defense,
                               AttributeType::Evasion,       AttributeType::Focus,    AttributeType::Health,
                               AttributeType::CriticalDamage} {}

Array<std::int32_t>& SaveData_New::WorkshopUpgrades() {
  auto& upgrades = CurrentSlot().WorkshopUpgrades;
  // Resizes the slot's own array, so 10 stored entries become 36 with 26 zeros at the end, and the
  // next save includes them.
  if (upgrades.size() < static_cast<std::size_t>(kWorkshopUpgradeCount)) {
    upgrades.resize(kWorkshopUpgradeCount, 0);
  }
  return upgrades;
}

bool SaveData_New::ReflectionDefeatedInAnySlot() const {
  return std::any_of(Slots.begin(), Slots.end(), [](const SavedSlot& s) { return s.ReflectionDefeated; });
}

}  // namespace zv
