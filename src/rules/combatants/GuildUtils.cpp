/*
 * Answers the shared fight formulas and the attribute vocabulary without keeping state between
 * calls. Questions about a stat's name or notation go through one constant table in AttributeType
 * order, read by way of Info. The positions in that table repeat those behind GetIndex, and a
 * compile-time check keeps the two from drifting apart. The damage and Exalted formulas saturate
 * their integer steps, then finish in floating point.
 */
#include "rules/combatants/GuildUtils.h"

#include <array>
#include <cmath>

#include "core/ExtensionMethods.h"

namespace zv::GuildUtils {

namespace {

struct StatInfo {
  const char* name;
  int index;
  bool percent;
  // Can be set together with percent: the value is then divided by ten and still gets the percent
  // sign, so a stored 123 reads 12%.
  bool tenths;
};

// By AttributeType number; entry 0 is NONE.
constexpr std::array<StatInfo, kAttributeCount + 1> kStats = {{
    {"", -1, false, false},
    {"Power", 0, false, false},
    {"Accuracy", 4, false, false},
    {"Defense", 1, false, false},
    {"Evasion", 3, false, false},
    {"Cybermancy", 33, false, false},
    {"Max Health", 2, false, false},
    {"Focus", 5, false, false},
    {"Critical", 6, true, false},
    {"Luck", 8, false, false},
    {"Speed", 7, true, false},
    {"Lifesteal", 9, true, false},
    {"Riposte", 10, true, false},
    {"Taunt", 11, true, false},
    {"Nullify", 12, true, false},
    {"Temporal", 14, true, true},
    {"Healing Received", 15, true, false},
    {"Penetration", 16, true, false},
    {"Confidence", 17, true, false},
    {"Lone Wolf", 18, true, false},
    {"Augment", 34, true, false},
    {"Mastery", 20, true, false},
    {"Prowess", 19, false, false},
    {"Berserk", 21, true, false},
    {"Mind Over Body", 35, false, false},
    {"Spellweave", 36, true, true},
    {"Titan", 22, false, false},
    {"Bloodrage", 24, true, true},
    {"Reflect", 25, true, false},
    {"Exalted", 26, false, false},
    {"Divinity", 27, true, true},
    {"Hybrid", 23, false, false},
    {"Aegis", 13, true, false},
    {"Recovery", 28, false, false},
    {"Inspire", 29, true, false},
    {"Predator", 30, false, false},
    {"Maniac", 32, true, false},
    {"Balance", 31, true, false},
    {"Absorb", -1, true, true},
    {"Sneak", 37, false, false},
    {"Whiteflame", 38, false, false},
    {"Concentration", 39, true, false},
    {"Adapt", 40, false, false},
    {"Void Link", 41, false, false},
}};

// Compares row by row, because a row out of order would pair a stat with another stat's name and
// notation. A new stat needs its row at the same number in both tables.
constexpr bool IndexTableAgrees() {
  for (int n = 0; n <= kAttributeCount; ++n) {
    if (kStats[static_cast<std::size_t>(n)].index != GetIndex(static_cast<AttributeType>(n))) return false;
  }
  return true;
}
static_assert(IndexTableAgrees(), "the position table in GuildUtils.h and the vocabulary differ");

// Numbers outside the list share the NONE row, so callers need no range check of their own.
const StatInfo& Info(AttributeType att) {
  const int n = ToInt(att);
  return (n < 0 || n > kAttributeCount) ? kStats[0] : kStats[static_cast<std::size_t>(n)];
}

}  // namespace

// Power 100 against defense 50 gives 0.5 + 0.611 x 50 / 150, about 0.70; the reverse gives 0.5 -
// 0.85 x 50 / 150, about 0.22. A sum below 1 skips the division and ends at the floor of 0.05.
float CalculateDamageRatio(int64 power, int64 defense) {
  const int64 sum = SaturatingAdd(power, defense);
  float ratio = 0;
  if (sum >= 1) {
    const float k = power > defense ? 0.611f : 0.85f;
    // Left to right: k x (P - D) first, then divided by P + D (each step rounded to single precision).
    ratio = 0.5f + k * static_cast<float>(SaturatingSub(power, defense)) / static_cast<float>(sum);
  }
  return Clamp(ratio, 0.05f, 1.0f);
}

int GetExaltedBonus(int exalted, int buffs) {
  // Both branches give 10 x exalted at 100 buffs, since 40 / (300 + 100) x 100 equals the square
  // root of 100, so the curve has no jump there. At 300 buffs the factor is 20.
  if (buffs <= 100) {
    const auto root = static_cast<float>(std::pow(static_cast<double>(buffs), static_cast<double>(kExaltedPow)));
    return RoundToInt(root * static_cast<float>(exalted));
  }
  const auto product = static_cast<float>(SaturatingMul(exalted, buffs));
  return RoundToInt(kExaltedMod1 / (kExaltedMod2 + static_cast<float>(buffs)) * product);
}

int64 ClampL(int64 value, int64 min, int64 max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

std::string GetDescription(AttributeType att) { return Info(att).name; }

bool IsPercentAttribute(AttributeType attribute) { return Info(attribute).percent; }

bool IsTenthsAttribute(AttributeType attribute) { return Info(attribute).tenths; }

bool IsSlotActiveRuneSlot(EquipmentSlot slot) { return ExtensionMethods::IsActiveRune(slot); }

EquipmentSlot GetRuneSlot(int i) {
  constexpr std::array<EquipmentSlot, 5> kSlots = {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                                   EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4,
                                                   EquipmentSlot::ActiveRune5};
  return (i >= 0 && i < 5) ? kSlots[static_cast<std::size_t>(i)] : EquipmentSlot::NONE;
}

AbilityEffectType FilterToEffect(InventoryFilter filter) {
  switch (filter) {
    case InventoryFilter::Offense:
      return AbilityEffectType::Offense;
    case InventoryFilter::Healing:
      return AbilityEffectType::Healing;
    case InventoryFilter::Disruption:
      return AbilityEffectType::Disruption;
    case InventoryFilter::Support:
      return AbilityEffectType::Support;
    case InventoryFilter::Strikes:
      return AbilityEffectType::Strike;
    default:
      return AbilityEffectType::NONE;
  }
}

// With number inside the range, a step of at most maxNumber either way lands inside it again. For
// 5 pages, 0 and -1 give 4, and 4 and 1 give 0.
int LoopNumber(int number, int modifier, int maxNumber) {
  const int n = number + modifier;
  if (n < 0) return n + maxNumber;
  if (n >= maxNumber) return n - maxNumber;
  return n;
}

}  // namespace zv::GuildUtils
