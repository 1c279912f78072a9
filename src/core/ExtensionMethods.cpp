/*
 * Turns enumeration values into display texts and tells active and passive rune slots from the
 * rest. The GetDescription overloads share one search, Lookup, each over its own constant table,
 * and the type of the argument picks the overload. Nothing here keeps state, so the calls may come
 * in any order.
 */
#include "core/ExtensionMethods.h"

#include <string_view>
#include <utility>

namespace zv {

namespace {

// Searches the rows in order and returns the first match; a value without a row gives an empty
// string, not an error. The array length is deduced, so a table can grow without a count to
// update.
template <typename E, std::size_t N>
std::string Lookup(const std::pair<E, std::string_view> (&table)[N], E value) {
  for (const auto& [member, text] : table)
    if (member == value) return std::string(text);
  return {};
}

constexpr std::pair<GameMode, std::string_view> kGameModes[] = {
    {GameMode::Classic, "Classic"},
    {GameMode::Hard, "Hard"},
    {GameMode::Nightmare, "Nightmare"},
    {GameMode::Solo, "Solo"},
    {GameMode::Limited, "Limited Resources"},
    {GameMode::GL1, "Guild Level 1"},
    {GameMode::Speedrun, "Speed Run"},
    {GameMode::Custom, "Custom Heroes"},
    {GameMode::PostSpeedrun, "Classic (Post-Speedrun)"},
    {GameMode::Endless, "Endless"},
};

// Only these three filters have a text; the others, such as All or Runes, come back empty.
constexpr std::pair<InventoryFilter, std::string_view> kInventoryFilters[] = {
    {InventoryFilter::Weapon2h, "2H Weapon"},
    {InventoryFilter::Weapon1h, "1H Weapon"},
    {InventoryFilter::Strikes, "Strikes"},
};

// Each key is a single flag, so a combined value such as Roster and Character together (1 + 2 = 3)
// matches no row and gives an empty text. Texts are not unique: both enemy skill reminders read
// the same, so a text cannot be mapped back to its category.
constexpr std::pair<TipCategory, std::string_view> kTipCategories[] = {
    {TipCategory::Roster, "Roster Screen"},
    {TipCategory::Character, "Character Screen"},
    {TipCategory::LevelUp, "Level Up Screen"},
    {TipCategory::Recruitment, "Recruitment Screen"},
    {TipCategory::Workshop, "Workshop Screen"},
    {TipCategory::Crafting, "Crafting Screen"},
    {TipCategory::WorldMap, "World Map"},
    {TipCategory::AreaMap, "Area Map"},
    {TipCategory::FightSetup, "Fight Setup Screen"},
    {TipCategory::InfusionPage, "Infusion Screen"},
    {TipCategory::Guild, "Guild Hall"},
    {TipCategory::Purification, "Purification"},
    {TipCategory::UnequipInCombat, "Equipment Swapping"},
    {TipCategory::BuyingMaterials, "Buying Materials"},
    {TipCategory::Dampening, "Aegis & Nullify"},
    {TipCategory::AutoLevelUp, "Level Up!"},
    {TipCategory::ShopTutorial, "Welcome to the shop!"},
    {TipCategory::Boosting, "Boosting Items"},
    {TipCategory::SaveLoadSetup, "Save & Load Setup"},
    {TipCategory::Aspects, "Aspects"},
    {TipCategory::Lucky, "Lucky Drops"},
    {TipCategory::Infusions, "Infusions"},
    {TipCategory::WorkshopPath, "Workshop Path"},
    {TipCategory::RecruitAdventurer, "Recruit Adventurer"},
    {TipCategory::EnemySkillsReminder, "Enemy Skills"},
    {TipCategory::Resting, "Resting"},
    {TipCategory::EnemySkillsReminder2, "Enemy Skills"},
};

// Many names recur from TipCategory, but with other numbers and sometimes other texts, so the two
// tables cannot be merged: 4 is Purification here and LevelUp there, and UnequipInCombat reads
// differently in each.
constexpr std::pair<AutoTutorials, std::string_view> kAutoTutorials[] = {
    {AutoTutorials::CraftedItem, "Workshop Progress"},
    {AutoTutorials::CombatSetup, "Combat Setup"},
    {AutoTutorials::Purification, "Purification"},
    {AutoTutorials::UnequipInCombat, "Unequip In Combat"},
    {AutoTutorials::BuyingMaterials, "Buying Materials"},
    {AutoTutorials::Dampening, "Aegis & Nullify"},
    {AutoTutorials::AutoLevelUp, "Level Up!"},
    {AutoTutorials::ShopTutorial, "Welcome to the shop!"},
    {AutoTutorials::Boosting, "Boosting Items"},
    {AutoTutorials::SaveLoadSetup, "Save & Load Setup"},
    {AutoTutorials::Aspects, "Aspects"},
    {AutoTutorials::Lucky, "Lucky Drops"},
    {AutoTutorials::Infusions, "Infusions"},
    {AutoTutorials::CombatSetup2, "Combat Setup 2"},
    {AutoTutorials::WorkshopPath, "Workshop Path"},
    {AutoTutorials::CraftingTutorial, "Crafting Tutorial"},
    {AutoTutorials::RecruitAdventurer, "Recruit Adventurer"},
    {AutoTutorials::EnemySkillsReminder, "Enemy Skills"},
    {AutoTutorials::Resting, "Resting"},
    {AutoTutorials::EnemySkillsReminder2, "Enemy Skills"},
    {AutoTutorials::PathPoints, "Path Points"},
};

}  // namespace

std::string ExtensionMethods::GetDescription(GameMode value) { return Lookup(kGameModes, value); }
std::string ExtensionMethods::GetDescription(InventoryFilter value) { return Lookup(kInventoryFilters, value); }
std::string ExtensionMethods::GetDescription(TipCategory value) { return Lookup(kTipCategories, value); }
std::string ExtensionMethods::GetDescription(AutoTutorials value) { return Lookup(kAutoTutorials, value); }

// The slots are listed one by one because their numbers have a gap: the first four are 11 to 14,
// the fifth is 22. A range test from 11 to 22 would also take in Offhand and Weapon2h.
bool ExtensionMethods::IsActiveRune(EquipmentSlot value) {
  switch (value) {
    case EquipmentSlot::ActiveRune1:
    case EquipmentSlot::ActiveRune2:
    case EquipmentSlot::ActiveRune3:
    case EquipmentSlot::ActiveRune4:
    case EquipmentSlot::ActiveRune5:
      return true;
    default:
      return false;
  }
}

// The same gap exists here, with 7 to 10 and then 18. DefaultRune and CharacterRune count as
// neither active nor passive.
bool ExtensionMethods::IsPassiveRune(EquipmentSlot value) {
  switch (value) {
    case EquipmentSlot::PassiveRune1:
    case EquipmentSlot::PassiveRune2:
    case EquipmentSlot::PassiveRune3:
    case EquipmentSlot::PassiveRune4:
    case EquipmentSlot::PassiveRune5:
      return true;
    default:
      return false;
  }
}

}  // namespace zv
