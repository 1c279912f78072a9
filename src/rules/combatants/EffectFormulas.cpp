// The formulas of the combat family that read an ability effect.
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"

namespace zv::GuildUtils {

int64 StatChangeValue(const Entity& entity, int64 initialValue, EffectMode effectMode, Faction) {
  float factor = 1.0f;
  if (effectMode == EffectMode::Debuff) {
    // Aegis 25 gives a factor of 0.75, so a debuff of 200 becomes 150. A negative Aegis works the
    // other way: -25 gives 1.25 and 250. Modes other than Debuff and Buff keep the factor 1.
    factor = 1.0f - static_cast<float>(entity.GetAttributeValue(AttributeType::Aegis, false)) / 100.0f;
  } else if (effectMode == EffectMode::Buff) {
    factor = 1.0f - static_cast<float>(entity.GetAttributeValue(AttributeType::Nullify, false)) / 100.0f;
  }
  return CutToInt64(factor * static_cast<float>(initialValue));
}

int64 GetBaseProwessBonus(const AbilityEffect& effect) {
  const Ability* ability = effect.Parent();
  const Entity* owner = ability ? ability->Owner() : nullptr;
  if (!owner) return 0;
  const EffectMode mode = effect.EffectMode();
  const bool aimed = (IsDamage(mode) && effect.Faction() == Faction::Enemies) || mode == EffectMode::Heal;
  const bool qualifies =
      owner->IsHybrid() || ability->Cost() == 0 || HasFlag(ability->EffectType(), AbilityEffectType::Strike);
  if (!aimed || !qualifies) return 0;

  // Prowess has no floor at 0, so a negative one gives a negative bonus.
  int64 bonus = owner->GetAttributeValue(AttributeType::Prowess, false);
  // Integer division drops the fraction: 43 becomes 10.
  if (mode == EffectMode::Heal) bonus /= 4;
  // A bonus of 90 with a Duration and BaseDuration of 5 is divided by 4: 22.5, rounded to the even
  // 22.
  if (effect.Duration() >= 2) {
    // Spread over the ticks: the first countdown of a lasting effect is idle.
    return RoundToInt64(static_cast<float>(bonus) / static_cast<float>(effect.BaseDuration() - 1));
  }
  return bonus;
}

}  // namespace zv::GuildUtils
