/*
 * Turns legacy text ids into numbers and makes the field-by-field copies of the stored records.
 * Cloning an adventurer clones each SavedEquipment in its sets. The adventurer, equipment and
 * arena clones start from a default record and assign chosen fields, so a new field is left out of
 * the copy until it is added there.
 */
#include "save/Records.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace zv {

std::int32_t ParseLegacyNumber(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\v\f\r";
  std::size_t begin = text.find_first_not_of(kBlanks);
  std::size_t end = text.find_last_not_of(kBlanks);
  if (begin == std::string::npos) throw std::invalid_argument("legacy id is not a number: '" + text + "'");
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // from_chars takes a minus but no plus, so a plus is skipped here: " +42 " gives 42. "+-5" keeps
  // its plus and fails below, as does a lone "+".
  if (*first == '+' && last - first > 1 && first[1] != '-') ++first;  // one sign at most
  std::int32_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Stopping before last means stray characters, as in "12a" or "1 2"; a number outside the int32
  // range sets ec.
  if (ec != std::errc() || ptr != last) throw std::invalid_argument("legacy id is not a number: '" + text + "'");
  return value;
}

SerializedItem SerializedItem::Clone() {
  // A nonzero NewID wins and leaves the text as it is. The text is cleared only after it parses,
  // so a throw keeps it.
  if (NewID == 0 && !ID.empty()) {
    NewID = ParseLegacyNumber(ID);
    ID.clear();
  }
  if (NewInfusedID == 0 && !InfusedID.empty()) {
    NewInfusedID = ParseLegacyNumber(InfusedID);
    InfusedID.clear();
  }
  return *this;
}

SerializedAdventurer SerializedAdventurer::Clone() const {
  SerializedAdventurer copy;
  copy.ID = ID;
  copy.Wounds = Wounds;
  copy.LastKnownWounds = LastKnownWounds;
  copy.StatPointsRemaining = StatPointsRemaining;
  copy.IsResting = IsResting;
  copy.RestingTimeRemaining = RestingTimeRemaining;
  copy.LevelUpBonuses = LevelUpBonuses;
  copy.PathBonuses = PathBonuses;
  copy.CombatStats = CombatStats;
  copy.WasTitan = WasTitan;
  copy.Position = Position;
  copy.CurrentSkin = CurrentSkin;
  copy.StuckInCombat = StuckInCombat;
  copy.CurrentEquipmentSet = CurrentEquipmentSet;
  // The copy always has five sets, so extra source sets are dropped.
  const std::size_t sets = std::min(EquipmentSets.size(), copy.EquipmentSets.size());
  for (std::size_t i = 0; i < sets; ++i) {
    copy.EquipmentSets[i].reserve(EquipmentSets[i].size());
    for (const auto& e : EquipmentSets[i]) copy.EquipmentSets[i].push_back(e.Clone());
  }
  return copy;
}

SavedEquipment SavedEquipment::Clone() const {
  SavedEquipment copy;
  copy.ID = ID;
  copy.UpgradeLevel = UpgradeLevel;
  copy.RarityUpgradeCount = RarityUpgradeCount;
  // Bounded by both sizes: a source of {7, 8} copies as {7, 8, 0}.
  auto three = [](const Array<std::int32_t>& from, Array<std::int32_t>& to) {
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
  };
  three(InfusionIDs, copy.InfusionIDs);
  three(InfusionsUpgradeLevels, copy.InfusionsUpgradeLevels);
  three(InfusionRarityUpgradeCount, copy.InfusionRarityUpgradeCount);
  return copy;
}

SerializedArena SerializedArena::Clone() const {
  SerializedArena copy;
  copy.ID = ID;
  copy.State = State;
  copy.KillCount = KillCount;
  copy.TimeRemaining = TimeRemaining;
  copy.FightResults = FightResults;
  copy.WasPurified = WasPurified;
  copy.EnemyHealthRatio = EnemyHealthRatio;
  copy.CurrentFight = CurrentFight;
  copy.SavedAdventurers = SavedAdventurers;
  return copy;
}

SerializedWorkshopIcon SerializedWorkshopIcon::Clone() const {
  // Copies everything, then resets one flag, so new fields carry over by themselves.
  SerializedWorkshopIcon copy = *this;
  copy.WillBeDoubleUpgrade = false;
  return copy;
}

}  // namespace zv
