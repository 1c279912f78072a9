/*
 * Translates between inventory filters, equipment slots and pieces, and drives the filter and tier
 * buttons. One table, indexed by the filter's number, gives the fallback label, the parent
 * category and the slot; a switch covers the way back from slot to filter. Tier buttons are shown
 * or hidden from the saved progress, once when connected and again whenever an area is unlocked.
 */
#include "ui/items/UIInventoryFilterButton.h"

#include <array>

#include "core/ExtensionMethods.h"
#include "flow/GameManager.h"
#include "flow/ZoneManager.h"
#include "rules/combatants/Ability.h"
#include "rules/items/EquippableItem.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

using F = InventoryFilter;
using S = EquipmentSlot;
using E = AbilityEffectType;

// The row's position is its key, so the table must keep the order of InventoryFilter: a value
// inserted in the middle of the enum needs its row at the same place.
struct FilterRow {
  const char* member;
  F category;
  S slot;
};

// By the filter's number.
constexpr std::array<FilterRow, 20> kFilters{{
    {"All", F::Equip, S::NONE},
    {"Weapons", F::Equip, S::NONE},
    {"Armors", F::Equip, S::NONE},
    {"Runes", F::Equip, S::ActiveRune1},
    {"Infusions", F::Equip, S::Infusion},
    {"Weapon2h", F::Weapons, S::Weapon2h},
    {"Weapon1h", F::Weapons, S::Weapon},
    {"Offhand", F::Weapons, S::Offhand},
    {"Head", F::Armors, S::Head},
    {"Chest", F::Armors, S::Chest},
    {"Hands", F::Armors, S::Hands},
    {"Feet", F::Armors, S::Feet},
    {"Aura", F::Armors, S::Aura},
    {"Offense", F::Runes, S::ActiveRune1},
    {"Healing", F::Runes, S::ActiveRune1},
    {"Disruption", F::Runes, S::ActiveRune1},
    {"Support", F::Runes, S::ActiveRune1},
    {"Strikes", F::Runes, S::ActiveRune1},
    {"Hero", F::Equip, S::NONE},
    {"Equip", F::Equip, S::NONE},
}};

// Gives null for a number outside the table, such as -1 or 20, and each caller has its own
// fallback. Number 6 gives the Weapon1h row, with category Weapons and slot Weapon.
const FilterRow* Row(F filter) {
  const int i = ToInt(filter);
  return i >= 0 && i < static_cast<int>(kFilters.size()) ? &kFilters[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

UIInventoryFilterButton::UIInventoryFilterButton(InventoryFilter filter, bool generic, bool craftingPanel)
    : Node(QStringLiteral("FilterButton")), filter_(filter), generic_(generic), craftingPanel_(craftingPanel) {
  highlight_.SetShown(false);
  SetFilter(filter);
  tapped_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

void UIInventoryFilterButton::SetFilter(InventoryFilter value) {
  filter_ = value;
  text_.SetText(Label(value));
}

// Prefers the enum's description, then the table's name, then the bare number, so an unknown
// filter still gets a text.
std::string UIInventoryFilterButton::Label(InventoryFilter filter) {
  std::string description = ExtensionMethods::GetDescription(filter);
  if (!description.empty()) return description;
  const FilterRow* row = Row(filter);
  return row ? row->member : std::to_string(ToInt(filter));
}

// Goes up one level: Head gives Armors, and Armors gives Equip.
InventoryFilter UIInventoryFilterButton::GetFilterAllForFilter(InventoryFilter filter) {
  const FilterRow* row = Row(filter);
  return row ? row->category : F::Equip;
}

EquipmentSlot UIInventoryFilterButton::FilterToSlot(InventoryFilter filter) {
  const FilterRow* row = Row(filter);
  return row ? row->slot : S::NONE;
}

// Not an exact inverse of FilterToSlot, because all rune slots share one filter: ActiveRune3 gives
// Runes, which maps back to ActiveRune1.
InventoryFilter UIInventoryFilterButton::SlotToFilter(EquipmentSlot slot) {
  switch (slot) {
    case S::Head:
      return F::Head;
    case S::Chest:
      return F::Chest;
    case S::Hands:
      return F::Hands;
    case S::Feet:
      return F::Feet;
    case S::Aura:
      return F::Aura;
    case S::Weapon:
      return F::Weapon1h;
    case S::Weapon2h:
      return F::Weapon2h;
    case S::Offhand:
      return F::Offhand;
    case S::Infusion:
      return F::Infusions;
    case S::ActiveRune1:
    case S::ActiveRune2:
    case S::ActiveRune3:
    case S::ActiveRune4:
    case S::ActiveRune5:
    case S::DefaultRune:
      return F::Runes;
    default:
      return F::Equip;
  }
}

// Active runes are sorted by their ability's effect, other pieces by slot. Effects are flags and
// the first match wins, so the order of the tests matters: a rune with both Strike and Offense
// lands in Strikes. A rune without an ability ends at Equip.
InventoryFilter UIInventoryFilterButton::EquipmentToFilter(const EquippableItem& equip) {
  if (!ExtensionMethods::IsActiveRune(equip.Slot())) return SlotToFilter(equip.Slot());
  const Ability* ability = equip.AbilityValue();
  const E type = ability ? ability->EffectType() : E::NONE;
  if (HasFlag(type, E::Strike)) return F::Strikes;
  if (HasFlag(type, E::Offense)) return F::Offense;
  if (HasFlag(type, E::Healing)) return F::Healing;
  if (HasFlag(type, E::Support)) return F::Support;
  if (HasFlag(type, E::Disruption)) return F::Disruption;
  return F::Equip;
}

// ---- Tier buttons -------------------------------------------------------------------------------

UIInventoryTierFilterButton::UIInventoryTierFilterButton(int tier, bool craftingPanel)
    : Node(QStringLiteral("TierButton")), tier_(tier), craftingPanel_(craftingPanel) {
  highlight_.SetShown(false);
  text_.SetText(std::to_string(tier));
  tapped_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

bool UIInventoryTierFilterButton::Offered(int tier, const SaveData_New& state) {
  switch (tier) {
    case 8:
      return state.AspectDefeated();
    case 9:
      return state.VoidEnemyDefeated();
    case 10:
      return state.ReflectionDefeated();
    case 11:
      return state.VoidReflectionDefeated();
    case 12:
      return state.VevizReflectionDefeated();
    default:
      // Counts from tier 0, and needs at least two paid areas before it offers anything. With 3
      // paid areas tiers 0, 1 and 2 are offered; with 1 not even tier 0 is.
      return state.PaidAreas() >= 2 && state.PaidAreas() > tier;
  }
}

void UIInventoryTierFilterButton::Refresh() {
  GameManager* game = GameManager::Instance();
  // Without a running game the button keeps the visibility it had.
  if (!game) return;
  SetActive(Offered(tier_, game->SavedState()));
}

void UIInventoryTierFilterButton::Connect() {
  if (GameManager* game = GameManager::Instance()) {
    areaUnlocked_ = game->ZoneManagerValue().OnAreaUnlocked.Subscribe([this] { Refresh(); });
  }
  // The event reports only later unlocks, so the present state is read once here.
  Refresh();
}

void UIInventoryTierFilterButton::OnCreate() { Connect(); }

}  // namespace zv
