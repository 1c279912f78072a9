#pragma once
// What an ability effect aims at and what it does. Stored by number in authored records: never renumber.
#include <cstdint>

namespace zv {

// Whom an effect selects (target selection is a rule of the fight).
enum class Targeting : int {
  NONE = 0,
  Self = 1,
  Others = 2,
  Melee = 3,
  Weakest = 4,
  Strongest = 5,  // selects nobody
  Front = 6,
  Back = 7,
  Area = 8,
  Damaged = 9,
};

// The side the targets are taken from, seen from the effect's owner.
enum class Faction : int { NONE = 0, Allies = 1, Enemies = 2, All = 3 };

enum class EffectMode : int {
  NONE = 0,
  Damage = 1,      // reduced by the target's armour
  PureDamage = 2,  // ignores armour
  Heal = 3,
  Buff = 4,
  Debuff = 5,  // lowers the attribute, except Taunt and Nullify, which it raises
  Silence = 6,
  Strike = 7,  // uses the owner's current weapon skill StrikeCount times
  BerserkDamage = 8,
  BonusDamage = 9,
  CyberStrike = 10,  // triggers the Cybermancy attack StrikeCount times per target
};

// Kind flags of an ability, tested member by member.
enum class AbilityEffectType : std::int32_t {
  NONE = 0,
  Offense = 1,
  Healing = 2,
  Disruption = 4,
  Support = 8,
  Strike = 16,
  Weapon = 32,
};

constexpr AbilityEffectType operator|(AbilityEffectType a, AbilityEffectType b) {
  return static_cast<AbilityEffectType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AbilityEffectType operator&(AbilityEffectType a, AbilityEffectType b) {
  return static_cast<AbilityEffectType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(AbilityEffectType bits, AbilityEffectType flag) {
  return (static_cast<std::int32_t>(bits) & static_cast<std::int32_t>(flag)) != 0;
}

constexpr bool IsDamage(EffectMode mode) { return mode == EffectMode::Damage || mode == EffectMode::PureDamage; }
constexpr bool IsDamageOrHealing(EffectMode mode) { return IsDamage(mode) || mode == EffectMode::Heal; }
constexpr bool IsBuffOrDebuff(EffectMode mode) { return mode == EffectMode::Buff || mode == EffectMode::Debuff; }

}  // namespace zv
