// Landing one effect on one target after its hit roll.
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/LastingEffect.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/Fight.h"

namespace zv {
namespace {

// pool + pool x percent %, the product taken as whole numbers and the share in single precision.
int64 GrowPool(int64 pool, int64 percent) {
  // With a pool of 200 and 50 percent, the product is 10000, the share 100 and the new pool 300.
  // An empty pool stays at 0, whatever the percent.
  return SaturatingAdd(pool, CutToInt64(static_cast<float>(SaturatingMul(pool, percent)) * 0.01f));
}

}  // namespace

void Fight::ApplyEffect(Entity& entity, AbilityEffect& effect, std::int64_t effectValue, AttackResult result,
                        LeftRight ownerSide, float valueRatio, Entity* tauntingEntity, bool showWhiteflame) {
  Entity* caster = effect.Parent() ? effect.Parent()->Owner() : nullptr;
  // Without a caster nothing lands: the target, the log and the totals all stay as they were.
  if (!caster) return;
  CombatLog* log = combatLog_.get();
  const EffectMode mode = effect.EffectMode();

  // A BonusDamage value is a percent for the pools, so the hit result does not scale it;
  // valueRatio below still does.
  if (mode != EffectMode::BonusDamage) {
    effectValue = caster->ApplyCritOrPartialRatio(effectValue, result, IsBuffOrDebuff(mode));
  }
  const int64 amount = CutToInt64(static_cast<float>(effectValue) * valueRatio);

  // A lasting effect leaves here, so this landing adds nothing to the caster's totals, Lifesteal
  // or the turn's damage. Only a duration of 0 or less goes on to the switch.
  if (effect.Duration() >= 1) {
    LastingEffect::Create(amount, effect, entity, log);
    return;
  }

  // An effect on the caster's own side is never drawn away by a taunting foe.
  if (effect.TargetingMode() == Targeting::Self || effect.Faction() == Faction::Allies) tauntingEntity = nullptr;

  // Both stay 0 for modes that only change pools, so the shared bookkeeping after the switch then
  // adds nothing.
  int64 dealt = 0;
  int64 healed = 0;
  switch (mode) {
    case EffectMode::Damage:
      // The health must change before the log line is filled, because CurrentHealth is read for
      // the value after the hit. The log gets both the returned change and the amount that went
      // in.
      dealt = entity.ModifyHealth(amount, HealthInteraction::Damage, caster, tauntingEntity, showWhiteflame);
      if (log) log->SetEnduranceChanged(entity.CurrentHealth(), dealt, amount);
      break;
    case EffectMode::PureDamage: {
      // No caster is passed for pure damage, unlike the Damage case; the caster is credited only
      // through dealt below.
      const int64 changed = entity.ModifyHealth(amount, HealthInteraction::PureDamage, nullptr, tauntingEntity, true);
      if (log) log->SetEnduranceChanged(entity.CurrentHealth(), changed, amount);
      // Harming oneself is no damage dealt.
      dealt = effect.TargetingMode() == Targeting::Self ? 0 : changed;
      break;
    }
    case EffectMode::Heal:
      healed = entity.ModifyHealth(amount, HealthInteraction::Heal, caster, nullptr, true);
      if (log) log->SetEnduranceChanged(entity.CurrentHealth(), healed, 0);
      break;
    case EffectMode::BerserkDamage:
      if (log) log->SetBerserkDamageAdded(amount);
      entity.SetBerserkDamage(SaturatingAdd(entity.BerserkDamage(), amount));
      entity.SetBerserkDamageThisTurn(SaturatingAdd(entity.BerserkDamageThisTurn(), amount));
      break;
    case EffectMode::BonusDamage:
      if (log) log->SetEffectBonus(amount);
      // All three pools grow by the same percent, each from its own current size.
      entity.SetBerserkDamage(GrowPool(entity.BerserkDamage(), amount));
      entity.SetInspireDamage(GrowPool(entity.InspireDamage(), amount));
      entity.SetAugmentDamage(GrowPool(entity.AugmentDamage(), amount));
      break;
    default:
      break;  // buffs, debuffs and silences without duration change nothing
  }

  caster->AddHealingDone(healed);
  caster->AddDamageDealt(dealt);
  caster->Lifesteal(dealt);
  if (ownerSide == LeftRight::Left) {
    // Only the left side's damage counts here, and it adds up over successive calls.
    damageDoneThisTurn_ = SaturatingAdd(damageDoneThisTurn_, dealt);
    if (FightAchievements* achievements = Achievements()) achievements->OnDamageDealt(dealt);
  }
}

}  // namespace zv
