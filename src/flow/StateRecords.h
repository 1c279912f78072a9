#pragma once
// The stored forms of a hero's fight statistics and level-up bonuses, to and from the rules' own types.
// The save pass and the load use them; both copy every field.
#include <array>
#include <vector>

#include "rules/combatants/AdventurerPath.h"
#include "rules/combatants/Attribute.h"
#include "rules/combatants/CombatStats.h"
#include "save/Records.h"

namespace zv {

StoredCombatStats ToStored(const CombatStats& stats);
CombatStats FromStored(const StoredCombatStats& stored);

StoredBonusAttribute ToStored(const BonusAttribute& bonus);
BonusAttribute FromStored(const StoredBonusAttribute& stored);

// A path's points per node. A stored array of another length (a damaged file) keeps its first four
// entries, and missing ones count 0.
Array<std::int32_t> ToStored(const std::array<int, AdventurerPath::kNodes>& points);
std::array<int, AdventurerPath::kNodes> FromStored(const Array<std::int32_t>& stored);

}  // namespace zv
