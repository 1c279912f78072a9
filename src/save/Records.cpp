#include "save/Records.h"

#include <charconv>
#include <stdexcept>

namespace zv {

namespace {

// A legacy id as the old game parsed it: optional blanks and sign around decimal digits.
std::int32_t ParseLegacyId(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  std::size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) throw std::invalid_argument("legacy id is not a number: '" + text + "'");
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  if (*first == '+') ++first;
  std::int32_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) throw std::invalid_argument("legacy id is not a number: '" + text + "'");
  return value;
}

}  // namespace

SerializedItem SerializedItem::Clone() {
  if (NewID == 0 && !ID.empty()) {
    NewID = ParseLegacyId(ID);
    ID.clear();
  }
  if (NewInfusedID == 0 && !InfusedID.empty()) {
    NewInfusedID = ParseLegacyId(InfusedID);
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
  copy.EquipmentSets.clear();
  for (const auto& set : EquipmentSets) {
    std::vector<SavedEquipment> entries;
    entries.reserve(set.size());
    for (const auto& e : set) entries.push_back(e.Clone());
    copy.EquipmentSets.push_back(std::move(entries));
  }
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
  SerializedWorkshopIcon copy = *this;
  copy.WillBeDoubleUpgrade = false;
  return copy;
}

}  // namespace zv
