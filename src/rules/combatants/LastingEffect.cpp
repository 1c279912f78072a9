/*
 * Runs an effect that stays on an entity for several turns. Create fixes the value in the
 * constructor, hands the object to the source entity's list and applies it to the target. TickDown
 * then repeats the healing or damage and counts the duration down, while a buff or debuff simply
 * holds its bonus. RemoveLastingEffect takes back what Apply did and passes ownership to the
 * caller. Apply and RemoveLastingEffect must mirror each other, or counters and bonuses stay
 * behind on the target.
 */
#include "rules/combatants/LastingEffect.h"

#include <algorithm>

#include "core/Constants.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/fight/CombatLog.h"

namespace zv {
namespace {

// Asked once on applying and once on removing; the answer must be the same both times for the
// target's counter to return to its old value.
bool CountsAsPositive(const AbilityEffect& effect) {
  return effect.EffectMode() == EffectMode::Heal || (effect.EffectMode() == EffectMode::Buff && effect.CanStack());
}

bool CountsAsNegative(const AbilityEffect& effect) {
  return IsDamage(effect.EffectMode()) || (effect.EffectMode() == EffectMode::Debuff && effect.CanStack());
}

// Health and Divinity change the maximum health: the target keeps its share of health across the change.
bool KeepsHealthRatio(AttributeType type) { return type == AttributeType::Health || type == AttributeType::Divinity; }

}  // namespace

// Gives nullptr, with nothing applied, when the effect has no parent ability or that ability has
// no owner. The returned pointer does not own the effect: the source's list does.
LastingEffect* LastingEffect::Create(int64 value, AbilityEffect& effect, Entity& affectedEntity, CombatLog* log) {
  Entity* source = effect.Parent() ? effect.Parent()->Owner() : nullptr;
  if (!source) return nullptr;
  std::unique_ptr<LastingEffect> created(new LastingEffect(value, effect, affectedEntity, *source, log));
  LastingEffect* raw = created.get();
  source->OwnedEffects().push_back(std::move(created));
  raw->Apply();
  return raw;
}

// Only works out the numbers and writes them to the log; the target's counters and attributes stay
// untouched until Apply. A negative value starts as 0.
LastingEffect::LastingEffect(int64 value, AbilityEffect& effect, Entity& affectedEntity, Entity& source, CombatLog* log)
    : sourceEntity_(&source),
      remainingDuration_(effect.Duration()),
      totalDuration_(remainingDuration_),
      value_(std::max<int64>(0, value)),
      combatLog_(log),
      affectedEntity_(&affectedEntity),
      effect_(&effect) {
  const int64 preDefense = value_;
  Entity& target = affectedEntity;
  switch (effect.EffectMode()) {
    case EffectMode::Damage: {
      // Armour is taken once, with the attributes of this moment; every tick repeats the amount.
      const int64 defense = target.GetAttributeValue(AttributeType::Defense, false);
      const auto penetration = static_cast<float>(source.GetAttributeValue(AttributeType::Penetration, false));
      // Penetration takes its percentage off the defense: 20 against a defense of 100 leaves 80.
      const int64 effectiveDefense = RoundToInt64((1.0f - 0.01f * penetration) * static_cast<float>(defense));
      const int64 power = source.GetAttributeValue(AttributeType::Power, false);
      const float ratio = GuildUtils::CalculateDamageRatio(SaturateToInt(power), SaturateToInt(effectiveDefense));
      // With power 100, effective defense 80 and a value of 200, the ratio is about 0.568, so each
      // tick deals 114 and 86 counts as absorbed.
      const int64 reduced = RoundToInt64(ratio * static_cast<float>(value_));
      damageAbsorbed_ = SaturatingSub(value_, reduced);
      value_ = reduced;
      if (log) {
        log->SetDamageReduction(damageAbsorbed_);
        log->SetEnduranceChanged(target.MaxHealth(), value_, preDefense);
      }
      break;
    }
    case EffectMode::PureDamage:
      if (log) {
        log->SetDamageReduction(0);
        log->SetEnduranceChanged(target.MaxHealth(), value_, preDefense);
      }
      break;
    case EffectMode::Buff:
      value_ = GuildUtils::StatChangeValue(target, value_, EffectMode::Buff, effect.Faction());
      break;
    case EffectMode::Debuff: {
      // A Cybermancy debuff from an effect with the Allies faction takes its full value, past the
      // target's Aegis.
      const int64 s = effect.Faction() == Faction::Allies && effect.AffectedAttribute() == AttributeType::Cybermancy
                          ? value_
                          : GuildUtils::StatChangeValue(target, value_, EffectMode::Debuff, effect.Faction());
      // Taunt and Nullify are raised by a debuff: more Taunt draws hits, more Nullify weakens buffs.
      const bool raises =
          effect.AffectedAttribute() == AttributeType::Taunt || effect.AffectedAttribute() == AttributeType::Nullify;
      // Debuffs are stored as negative bonuses, so that Apply can add them like buffs: 40 becomes
      // -40, but stays 40 for Taunt and Nullify.
      value_ = raises ? s : SaturatingSub(0, s);
      break;
    }
    default:
      break;
  }
  if (log) {
    log->SetLastingEffectValue(value_);
    log->SetLastingEffectDuration(remainingDuration_);
  }
  // Built last, because it copies the value after all reductions.
  bonus_ = BonusAttribute(effect.PercentBased(), value_, effect.AffectedAttribute());
}

void LastingEffect::Apply() {
  Entity& target = *affectedEntity_;
  if (CountsAsPositive(*effect_)) ++target.StackingPositiveEffects;
  if (CountsAsNegative(*effect_)) ++target.StackingNegativeEffects;
  if (!IsBuffOrDebuff(effect_->EffectMode())) return;

  const AttributeType type = bonus_.GetAttributeType();
  // Read before the bonus changes the maximum health; afterwards the old share could no longer be
  // worked out. A target at half health is at half of the new maximum too.
  const float ratio = target.CurrentHealthRatio();
  if (Attribute* attribute = target.GetAttribute(type)) {
    const BonusValueType table = effect_->CanStack() ? BonusValueType::Stacking : BonusValueType::Temporary;
    // The ID is the handle by which RemoveLastingEffect finds this bonus again, in the same table
    // and of the same percent or flat kind.
    bonus_.ID = bonus_.GetIsPercentBased()
                    ? attribute->AddPercentageValueBonus(SaturateToInt(bonus_.BonusValue()), table)
                    : attribute->AddFlatValueBonus(bonus_.BonusValue(), table);
  }
  if (KeepsHealthRatio(type)) target.SetCurrentHealthRatio(ratio);
}

// The first call passes without a tick, because the remaining duration still equals the total.
// With a duration of 3, the second and third calls tick and the third marks the effect as expired.
// A dead target takes no ticks, but the duration runs on.
void LastingEffect::TickDown(int64& amount, int64& whiteflame) {
  amount = 0;
  whiteflame = 0;
  Entity& target = *affectedEntity_;
  Entity& source = *sourceEntity_;
  if (remainingDuration_ != totalDuration_ && !target.IsDead()) {
    switch (effect_->EffectMode()) {
      case EffectMode::Heal:
        amount = target.ModifyHealth(value_, HealthInteraction::Heal, &source, nullptr, false);
        source.AddHealingDone(amount);
        break;
      case EffectMode::PureDamage:
        amount = target.ModifyHealth(value_, HealthInteraction::PureDamage, nullptr, nullptr, false);
        // Lifesteal and the damage total use what ModifyHealth returned, not the planned value.
        source.Lifesteal(amount);
        source.AddDamageDealt(amount);
        break;
      case EffectMode::Damage: {
        const int64 before = target.WhiteflameThisTurn();
        amount = target.ModifyHealth(value_, HealthInteraction::Damage, nullptr, nullptr, false);
        // The target keeps a running total for the turn, so the difference around the hit is the
        // share of this tick.
        whiteflame = SaturatingSub(target.WhiteflameThisTurn(), before);
        source.Lifesteal(amount);
        source.AddDamageDealt(amount);
        // The amount absorbed at creation is booked again with every tick, for the source and the
        // target alike.
        source.SetDamageDealtAbsorbedByArmor(SaturatingAdd(source.DamageDealtAbsorbedByArmor(), damageAbsorbed_));
        target.SetDamageTakenAbsorbedByArmor(SaturatingAdd(target.DamageTakenAbsorbedByArmor(), damageAbsorbed_));
        break;
      }
      default:
        break;  // a bonus holds without ticking
    }
  }
  // Only sets a flag; the bonus and counters stay in place until RemoveLastingEffect is called.
  if (remainingDuration_ <= 1) effectExpired_ = true;
  --remainingDuration_;
}

// Heals below 2 and modes that do not tick write no line. An effectCount of 1 reads "an effect", 3
// reads "3 effects".
void LastingEffect::PrintLog(int64 amount, int effectCount) {
  AddedLineType kind{};
  switch (effect_->EffectMode()) {
    case EffectMode::Heal:
      if (amount < 2) return;
      kind = AddedLineType::LastingHealing;
      break;
    case EffectMode::PureDamage:
      kind = AddedLineType::LastingPureDamage;
      break;
    case EffectMode::Damage:
      kind = AddedLineType::LastingDamage;
      break;
    default:
      return;
  }
  if (!combatLog_) return;
  const std::string count = effectCount < 2 ? "an effect" : std::to_string(effectCount) + " effects";
  const std::string abilityName = effect_->Parent() ? effect_->Parent()->AbilityName() : std::string();
  combatLog_->AddFullLine(AddedLine(kind, {amount}, {AffectedEntityName(), count, abilityName}));
}

// Call it once per applied effect, as each call lowers the counters again. The caller receives the
// object and destroys it by dropping the result; nullptr means the source's list did not hold it.
std::unique_ptr<LastingEffect> LastingEffect::RemoveLastingEffect() {
  Entity& target = *affectedEntity_;
  if (CountsAsPositive(*effect_)) --target.StackingPositiveEffects;
  if (CountsAsNegative(*effect_)) --target.StackingNegativeEffects;
  if (IsBuffOrDebuff(effect_->EffectMode())) {
    const AttributeType type = bonus_.GetAttributeType();
    const float ratio = target.CurrentHealthRatio();
    if (Attribute* attribute = target.GetAttribute(type)) {
      const BonusValueType table = effect_->CanStack() ? BonusValueType::Stacking : BonusValueType::Temporary;
      if (bonus_.GetIsPercentBased()) {
        attribute->RemovePercentageValueBonus(bonus_.ID, table);
      } else {
        attribute->RemoveFlatValueBonus(bonus_.ID, table);
      }
    }
    if (KeepsHealthRatio(type)) target.SetCurrentHealthRatio(ratio);
  }
  auto& owned = sourceEntity_->OwnedEffects();
  for (auto it = owned.begin(); it != owned.end(); ++it) {
    if (it->get() == this) {
      // Moved out before the erase, which would otherwise destroy this object while its own method
      // is still running.
      std::unique_ptr<LastingEffect> self = std::move(*it);
      owned.erase(it);
      return self;
    }
  }
  return nullptr;
}

std::string LastingEffect::AffectedEntityName() const {
  return std::string(Constants::COMBATLOGNAMECOLOR) + affectedEntity_->GetName() + "</color>";
}

// Null entries in the span are skipped.
void RemoveLastingEffectsOf(std::span<Entity* const> casters) {
  for (Entity* caster : casters) {
    if (caster) caster->RemoveLastingEffects();
  }
}

}  // namespace zv
