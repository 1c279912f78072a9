#pragma once
// The formulas the fight rules share: the damage ratio of power against defense, the Exalted
// curve, and the attribute vocabulary (each stat's place in a combatant's attribute list, its
// name and how its value is written). Pure functions of their arguments.
#include <string>

#include "core/Enums.h"
#include "core/Numbers.h"
#include "rules/combatants/AbilityTypes.h"

namespace zv {
class AbilityEffect;
class Entity;
}  // namespace zv

namespace zv::GuildUtils {

// Constants of the Exalted curve.
inline constexpr float kExaltedModA = 10;
inline constexpr float kExaltedModB = 4;
inline constexpr float kExaltedModC = 30;
inline constexpr float kExaltedMod1 = kExaltedModA * kExaltedModB;  // 40
inline constexpr float kExaltedMod2 = kExaltedModA * kExaltedModC;  // 300
inline constexpr float kExaltedPow = 0.5f;

// The share of a hit that gets through defense, 0.05 to 1; half at equal power and defense.
float CalculateDamageRatio(int64 power, int64 defense);
// The diminishing bonus of a stat x for n effects: sqrt(n) x up to 100 effects, then toward 40 x.
int GetExaltedBonus(int exalted, int buffs);
int64 ClampL(int64 value, int64 min, int64 max);

// A buff or debuff value as it lands on `entity`: lowered by its Nullify (buffs) or Aegis (debuffs),
// cut toward zero. Aegis or Nullify above 100 turn the sign. `faction` is not used.
int64 StatChangeValue(const Entity& entity, int64 initialValue, EffectMode effectMode, Faction faction);
// The flat Prowess share of one application of the effect: the owner's Prowess for damage on foes
// and heals (a quarter for heals) of hybrids, skills without cost and strikes; spread over the ticks
// of a lasting effect.
int64 GetBaseProwessBonus(const AbilityEffect& effect);

// The position of a stat in every combatant's attribute list; -1 when it has none (NONE,
// numbers outside the list, and Absorb, which therefore never acts).
constexpr int GetIndex(AttributeType att);
// The stat's display name; empty for NONE and unknown numbers.
std::string GetDescription(AttributeType att);
// Stats whose value is itself a percentage and is written with a percent sign.
bool IsPercentAttribute(AttributeType attribute);
// Stats kept in tenths of a percent and written divided by ten.
bool IsTenthsAttribute(AttributeType attribute);
// How a stat value is written on stats cards and in the fight log: Critical as value + 100, the tenths
// stats divided by ten and rounded, others grouped below 1,000,000 and abbreviated from there; a
// percent sign for the percent stats. With addNow the text is " (now: " + number + ")".
std::string GetStatStringValue(int64 value, AttributeType stat, bool addNow);

bool IsSlotActiveRuneSlot(EquipmentSlot slot);
// 0 to 3 give the four active rune slots, 4 the fifth, anything else NONE.
EquipmentSlot GetRuneSlot(int i);
// The ability kind a rune filter stands for: Offense, Healing, Disruption, Support, or Strike for the
// Strikes filter; NONE for every other filter.
AbilityEffectType FilterToEffect(InventoryFilter filter);
// Steps through pages in a circle: number + modifier, wrapped once into 0..maxNumber-1.
int LoopNumber(int number, int modifier, int maxNumber);

// Read on every stat lookup, so defined here. By AttributeType number; entry 0 is NONE.
inline constexpr int kAttributeIndex[kAttributeCount + 1] = {-1, 0,  4,  1,  3,  33, 2,  5,  6,  8,  7,  9,  10, 11, 12,
                                                             14, 15, 16, 17, 18, 34, 20, 19, 21, 35, 36, 22, 24, 25, 26,
                                                             27, 23, 13, 28, 29, 30, 32, 31, -1, 37, 38, 39, 40, 41};

constexpr int GetIndex(AttributeType att) {
  const int n = static_cast<int>(att);
  return (n < 0 || n > kAttributeCount) ? -1 : kAttributeIndex[n];
}

}  // namespace zv::GuildUtils
