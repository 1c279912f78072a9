// Damage, healing, death and the ticking of owned effects: every change of a combatant's health in a
// fight goes through these, with the defensive and retaliating stats they carry.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Random.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/combatants/LastingEffect.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/Fight.h"

namespace zv {

namespace {

using T = AttributeType;

// A percent of an amount in single precision, rounded half to even: R x 0.01 x amount.
int64 RoundedPercentOf(int64 percent, int64 amount) {
  // The float cast keeps about 24 bits, so above 16,777,216 the result is approximate. A Reflect
  // of 50 on 40 absorbed damage gives 20.
  return RoundToInt64(static_cast<float>(percent) * 0.01f * static_cast<float>(amount));
}

}  // namespace

// Routes a change to the matching method and passes on its result. For damage that is the amount
// cut down to the health that was left, 0 when Absorb turned the hit into a heal, and still the
// full amount when Invincible kept the health unchanged.
int64 Entity::ModifyHealth(int64 value, HealthInteraction interaction, Entity* attackingEntity, Entity* tauntingEntity,
                           bool showWhiteflame) {
  // ApplyHealing puts no floor under its input, so without this a negative heal would take health
  // away.
  value = std::max<int64>(value, 0);
  switch (interaction) {
    case HealthInteraction::Damage:
      return ApplyDamage(value, attackingEntity, tauntingEntity, showWhiteflame);
    case HealthInteraction::PureDamage:
      // The attacker is dropped here: pure damage skips armour, Reflect, Inspire and the
      // Whiteflame burst, but a taunter still takes its share.
      return ApplyPureDamage(value, tauntingEntity, false);
    case HealthInteraction::Heal:
      return ApplyHealing(value, attackingEntity, showWhiteflame, false);
    default:
      return 0;
  }
}

// Splits a hit into the part armour stops and the part that goes on to ApplyPureDamage. Without an
// attacker the armour step is skipped and the full value goes on. Health is untouched until the
// last call, so the health checks on the way see the combatant as it stood before this hit.
int64 Entity::ApplyDamage(int64 damageValue, Entity* attackingEntity, Entity* tauntingEntity, bool showWhiteflame) {
  int64 d = damageValue;
  if (attackingEntity) {
    Entity& attacker = *attackingEntity;
    const float penetration = static_cast<float>(attacker.GetAttributeValue(T::Penetration, false)) * 0.01f;
    // Penetration removes a percentage of Defense: 30 against a Defense of 200 leaves 140.
    const int64 defense = RoundToInt64((1.0f - penetration) * static_cast<float>(GetAttributeValue(T::Defense, false)));
    const float ratio = GuildUtils::CalculateDamageRatio(attacker.GetAttributeValue(T::Power, false), defense);
    const int64 through = CutToInt64(ratio * static_cast<float>(d));
    // Taken by subtraction, so the two parts add up to the hit: a ratio of 0.75 on 100 lets 75
    // through and absorbs 25.
    const int64 absorbed = SaturatingSub(d, through);

    if (combatLog_) combatLog_->SetDamageReduction(absorbed);
    combatStats_.damageTakenAbsorbedByArmor = SaturatingAdd(combatStats_.damageTakenAbsorbedByArmor, absorbed);
    attacker.SetDamageDealtAbsorbedByArmor(SaturatingAdd(attacker.DamageDealtAbsorbedByArmor(), absorbed));

    // Reflect and Inspire return a share of what armour stopped, not of the damage taken.
    const int64 reflect = GetAttributeValue(T::Reflect, false);
    // The hit has not been subtracted yet, so a blow that will fell this combatant is still
    // reflected.
    if (reflect >= 1 && !attacker.IsCyberEntity() && currentHealth_ >= 1) {
      const int64 reflected = RoundedPercentOf(reflect, absorbed);
      if (combatLog_)
        combatLog_->AddFullLineAfterNextLine(AddedLine(AddedLineType::HasReflected, {reflected}, {GetName()}));
      // Sent as pure damage, so the attacker's own armour and Reflect do not answer it and two
      // reflecting combatants cannot bounce one hit back and forth.
      attacker.ApplyPureDamage(reflected, nullptr, false);
      AddDamageDealt(reflected);
    }
    const int64 inspire = GetAttributeValue(T::Inspire, false);
    if (inspire >= 1 && currentHealth_ >= 1) {
      const int64 inspired = RoundedPercentOf(inspire, absorbed);
      // Enemies gain a hundredth, by integer division: with Inspire 50 and 400 absorbed a hero
      // adds 200 and an enemy 2, while anything under 100 adds nothing for an enemy.
      inspire_ = SaturatingAdd(inspire_, IsEnemy() ? inspired / 100 : inspired);
    }
    d = through;
  }

  // The burst comes from being hit, before the hit lands, whoever the attacker is.
  const int64 whiteflame = GetAttributeValue(T::Whiteflame, false);
  if (whiteflame >= 1 && currentHealth_ >= 1) {
    if (currentFight_) {
      for (Entity* enemy : currentFight_->GetEnemies(*this)) {
        // Health is tested on each pass because burning one enemy can fell another through Void
        // Link before its turn in the loop.
        if (!enemy || enemy->CurrentHealth() < 1) continue;
        const int64 burned = enemy->ApplyPureDamage(whiteflame, nullptr, false);
        // Credits the returned amount, which leaves out overkill and is 0 for an enemy that
        // absorbed the burn.
        AddDamageDealt(burned);
        whiteflameThisTurn_ = SaturatingAdd(whiteflameThisTurn_, burned);
      }
    }
    if (showWhiteflame && combatLog_) {
      combatLog_->AddFullLineAfterNextLine(AddedLine(AddedLineType::Whiteflame, {whiteflame}, {GetName()}));
    }
    // Counts one burst per hit taken, however many enemies it burned.
    ++WhiteflameCount;
  }

  return ApplyPureDamage(d, tauntingEntity, false);
}

// The last stage of every loss in these methods, reflected, burned, taunted and shared damage
// included. The order matters: Mind Over Body shrinks the hit, the taunter takes a share of what
// is left, Absorb may turn the remainder into a heal, and only then do Void Link, the health loss
// and the statistics see it.
int64 Entity::ApplyPureDamage(int64 damageDealt, Entity* tauntingEntity, bool isVoidLinkDamage) {
  // Negative damage would heal, and could raise the fallen.
  int64 d = std::max<int64>(damageDealt, 0);

  // Mind Over Body takes away dM / (d + M): about M of a large hit, half of a hit equal to M.
  const int mindOverBody = SaturateToInt(GetAttributeValue(T::MindOverBody, false));
  // The guard also keeps the divisor at 1 or more. With d = 300 and a stat of 100 the share is
  // 0.75, so 75 is removed and 225 remains.
  if (mindOverBody >= 1) {
    const float share = static_cast<float>(d) / static_cast<float>(SaturatingAdd(d, mindOverBody));
    d = SaturatingSub(d, RoundToInt64(share * static_cast<float>(mindOverBody)));
  }

  // A combatant that taunts for itself must not hand itself a share, which would hit it twice in
  // separate parts.
  if (tauntingEntity && tauntingEntity != this) {
    const int64 taunted = RoundedPercentOf(tauntingEntity->GetAttributeValue(T::Taunt, false), d);
    // Passing no taunter ends the chain here. The taunter still applies its own Mind Over Body,
    // Absorb and Void Link to the share.
    tauntingEntity->ApplyPureDamage(taunted, nullptr, false);
    if (combatLog_) {
      combatLog_->AddFullLineAfterNextLine(
          AddedLine(AddedLineType::HasTaunted, {taunted}, {tauntingEntity->GetName()}));
    }
    d = SaturatingSub(d, taunted);
  }

  const int absorb = SaturateToInt(GetAttributeValue(T::Absorb, false));
  // The roll is drawn only when Absorb is at least 1, so a combatant without it does not advance
  // the random sequence.
  if (absorb >= 1 && Fight::Random().Range(0, 100) < absorb) {
    if (combatLog_) combatLog_->AddFullLine(AddedLine(AddedLineType::Absorb, {d}, {GetName()}));
    // The combatant counts as its own healer, so its Healing Received and Augment apply. Returning
    // right after means no damage taken, no Berserk and no Void Link share, though the taunter has
    // already paid.
    ModifyHealth(d, HealthInteraction::Heal, this, nullptr, true);
    return 0;
  }

  // Void Link copies the whole damage to every living ally, linked or not; shared damage does not
  // spread again.
  if (!isVoidLinkDamage && GetAttributeValue(T::VoidLink, false) >= 1 && currentFight_) {
    for (Entity* ally : currentFight_->GetAllies(*this)) {
      if (!ally || ally == this || ally->CurrentHealth() < 1) continue;
      ally->ApplyPureDamage(d, nullptr, true);
    }
  }

  // Read only now: the taunt and void-link steps above can reach this combatant again and fell it.
  const bool wasStanding = currentHealth_ > 0;
  // Health may drop below zero here and has to stay there until the overkill is read further down.
  if (!Invincible) currentHealth_ = SaturatingSub(currentHealth_, d);
  SetDamageTaken(SaturatingAdd(combatStats_.damageTaken, d));

  const float ratio = static_cast<float>(currentHealth_) / static_cast<float>(MaxHealth());
  // Overkill makes the ratio negative, hence the clamp: -50 of 200 is -0.25 and is stored as 0.
  if (ratio < combatStats_.lowestHealthRatioReached) combatStats_.lowestHealthRatioReached = Clamp(ratio, 0.0f, 1.0f);

  const int64 berserkProduct = SaturatingMul(d, GetAttributeValue(T::Berserk, false));
  int64 berserk = CutToInt64(static_cast<float>(berserkProduct) * 0.01f);
  // With Berserk 50 and 200 damage a hero gains 100 and an enemy 1. The damage used is the full d,
  // overkill included.
  if (IsEnemy()) berserk /= 100;
  berserkDamage_ = SaturatingAdd(berserkDamage_, berserk);
  berserkDamageThisTurn_ = SaturatingAdd(berserkDamageThisTurn_, berserk);

  int64 result = d;
  if (currentHealth_ <= 0) {
    if (combatLog_) combatLog_->SetOverkillDamage(SaturatingSub(0, currentHealth_));
    // Adding the negative health back removes the overkill: 30 health hit for 50 ends at -20, logs
    // 20 overkill and returns 30. For a combatant already at 0 the result is 0.
    result = std::max<int64>(0, SaturatingAdd(d, currentHealth_));
    // One fall, one death: a combatant already down (a reflect on a fallen attacker, a fallen
    // taunter's share of an area hit) does not die again.
    if (wasStanding) Die();
  }
  currentHealth_ = std::max<int64>(currentHealth_, 0);
  return result;
}

int64 Entity::ApplyHealing(int64 value, Entity* attackingEntity, bool showWhiteflame, bool isVoidLinkHealing) {
  // Healing never raises the fallen; this also lets the Void Link loop below pass over allies
  // without checking their health.
  if (currentHealth_ <= 0) return 0;

  int64 h = value;
  const int64 healingReceived = GetAttributeValue(T::HealingReceived, false);
  const float change = static_cast<float>(healingReceived) * 0.01f * static_cast<float>(h);
  if (healingReceived >= 1) {
    // Only the change goes through float here, so the base amount stays exact. Healing Received of
    // 50 turns 100 into 150, and -30 turns it into 70.
    h = SaturatingAdd(h, RoundToInt64(change));
  } else if (healingReceived < 0) {
    h = RoundToInt64(static_cast<float>(h) + change);
  }

  const int64 maxHealth = MaxHealth();
  const int64 newHealth = std::min(SaturatingAdd(currentHealth_, h), maxHealth);
  // At 90 of 100 health a heal of 25 gives a gain of 10 and an overheal of 15. If health stood
  // above a lowered maximum, the gain is negative, which is why the return value is floored at 0.
  const int64 gain = SaturatingSub(newHealth, currentHealth_);
  const int64 overheal = SaturatingSub(h, gain);
  currentHealth_ = newHealth;

  if (!isVoidLinkHealing && GetAttributeValue(T::VoidLink, false) >= 1 && currentFight_) {
    for (Entity* ally : currentFight_->GetAllies(*this)) {
      if (!ally || ally == this) continue;
      // Allies receive the gain, not the full heal, so a linked combatant at full health shares
      // nothing. The last argument stops the heal from spreading again.
      ally->ApplyHealing(gain, attackingEntity, true, true);
    }
  }

  combatStats_.totalHealingReceived = SaturatingAdd(combatStats_.totalHealingReceived, h);
  combatStats_.healingReceived = SaturatingAdd(combatStats_.healingReceived, gain);
  combatStats_.overhealingReceived = SaturatingAdd(combatStats_.overhealingReceived, overheal);

  if (attackingEntity) {
    const int64 augment = attackingEntity->GetAttributeValue(T::Augment, false);
    if (augment >= 1) {
      // Based on the scaled heal, overheal included. Augment 25 on a heal of 200 gives the healed
      // hero 50; for an enemy the division by 100 leaves 0 and nothing is recorded.
      int64 gained = RoundToInt64(static_cast<float>(SaturatingMul(h, augment)) * 0.01f);
      if (IsEnemy()) gained /= 100;
      if (gained >= 1) {
        SetAugmentDamage(SaturatingAdd(AugmentDamage(), gained));
        attackingEntity->augmentThisTurn_ = SaturatingAdd(attackingEntity->augmentThisTurn_, gained);
        if (combatLog_ && showWhiteflame) {
          combatLog_->AddFullLineAfterNextLine(AddedLine(AddedLineType::WasAugmented, {gained}, {GetName()}));
        }
      }
    }
  }

  // Set last because the Void Link heals above set it too, and on a shared log theirs would
  // otherwise remain.
  if (combatLog_) combatLog_->SetOverheal(overheal);
  return std::max<int64>(gain, 0);
}

void Entity::Lifesteal(int64 damageDone) {
  const auto lifesteal = static_cast<float>(GetAttributeValue(T::Lifesteal, false));
  const float m = 1.0f + static_cast<float>(GetAttributeValue(T::HealingReceived, false)) * 0.01f;
  // The cap is a percentage of maximum health less what was already healed this turn. Only real
  // gains are counted, so overheal does not use it up.
  const int64 cap = SaturatingSub(CutToInt64(lifesteal * 0.01f * static_cast<float>(MaxHealth())), LifestealThisTurn);
  const int64 wanted = CutToInt64(lifesteal * 0.01f * static_cast<float>(damageDone) * m);
  const int64 amount = std::min(cap, wanted);
  // Also protects the division below: at Healing Received -100 the factor m is 0, so the wanted
  // amount is 0 and the method leaves here.
  if (amount < 1) return;

  // Healing Received scales the heal again in ApplyHealing, which brings it back to about `amount`.
  const int64 gain =
      ModifyHealth(RoundToInt64(static_cast<float>(amount) / m), HealthInteraction::Heal, this, nullptr, true);
  LifestealThisTurn = SaturatingAdd(LifestealThisTurn, gain);
  LifestealOverhealThisTurn = SaturatingAdd(LifestealOverhealThisTurn, std::max<int64>(0, amount - gain));
  AddHealingDone(gain);
}

void Entity::Die() {
  if (combatLog_) {
    const int turn = currentFight_ ? currentFight_->CurrentTurn() : combatLog_->CurrentTurn();
    combatLog_->AddDeathEvent(CombatLogDeathEvent{IsEnemy(), GetName(), turn});
    combatLog_->AddFullLineAfterNextLine(
        AddedLine(IsEnemy() ? AddedLineType::HasDied : AddedLineType::HasFainted, {}, {GetName()}));
  }
  fainted_ = true;
  if (currentFight_) currentFight_->RefreshCurrentTargets(Side());
  WhiteflameCount = 0;
  ConcentrationCount = 0;
}

void Entity::Recover() {
  const int recovery = SaturateToInt(GetAttributeValue(T::Recovery, false));
  if (recovery >= 1) {
    const int64 changed = ModifyHealth(recovery, HealthInteraction::Heal, this, nullptr, true);
    const int64 healingReceived = GetAttributeValue(T::HealingReceived, false);
    const float share = static_cast<float>(healingReceived) * 0.01f * static_cast<float>(recovery);
    // ModifyHealth returns only the gain, so the scaled heal is worked out again to log the
    // overheal: Recovery 40 with Healing Received 50 expects 60, and a gain of 45 leaves 15.
    int64 expected = recovery;
    if (healingReceived >= 1) {
      expected = SaturatingAdd(recovery, CutToInt64(share));
    } else if (healingReceived < 0) {
      expected = CutToInt64(static_cast<float>(recovery) + share);
    }
    AddHealingDone(changed);
    // Counts in the lifesteal statistic but not in LifestealThisTurn, so Recovery leaves the
    // lifesteal cap alone.
    combatStats_.lifesteal = SaturatingAdd(combatStats_.lifesteal, changed);
    if (combatLog_) {
      combatLog_->AddFullLine(
          AddedLine(AddedLineType::Recovery, {recovery, changed, SaturatingSub(expected, changed)}, {GetName()}));
    }
  } else if (recovery < 0) {
    // Widened before negating, since the lowest int has no positive counterpart.
    const int64 lost =
        ModifyHealth(-static_cast<int64>(recovery), HealthInteraction::PureDamage, nullptr, nullptr, true);
    if (combatLog_) combatLog_->AddFullLine(AddedLine(AddedLineType::Recovery, {recovery, lost}, {GetName()}));
  }
}

void Entity::TickDownOwnedLastingEffects() {
  std::vector<TickingEffect> groups;
  groups.reserve(ownedEffects_.size());
  // A tick heals or hurts, and what that sets off may give this combatant more effects: by index.
  for (std::size_t i = 0; i < ownedEffects_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // Refers to the effect itself, not to the list slot, so it stays valid if the list grows and
    // moves its pointers during the tick.
    LastingEffect& effect = *ownedEffects_[i];
    const bool justAdded = effect.EffectJustAdded();
    int64 amount = 0;
    int64 whiteflame = 0;
    effect.TickDown(amount, whiteflame);
    // A newly added effect is ticked but left out of the log lines.
    if (justAdded) continue;

    auto sameLine = [&effect](const TickingEffect& group) {
      const LastingEffect& other = *group.lastingEffect;
      return other.AffectedEntity() == effect.AffectedEntity() &&
             other.Effect()->EffectMode() == effect.Effect()->EffectMode() &&
             other.Effect()->Parent()->AbilityName() == effect.Effect()->Parent()->AbilityName();
    };
    auto group = std::find_if(groups.begin(), groups.end(), sameLine);
    if (group == groups.end()) {
      groups.push_back(TickingEffect{&effect, amount, whiteflame, 1});
    } else {
      ++group->iterations;
      group->totalAmount = SaturatingAdd(group->totalAmount, amount);
      group->whiteflameAmount = SaturatingAdd(group->whiteflameAmount, whiteflame);
    }
  }

  // Printing comes before the removal loop because the groups hold plain pointers to effects that
  // the list owns.
  for (const TickingEffect& group : groups) {
    if (group.totalAmount > 0) group.lastingEffect->PrintLog(group.totalAmount, group.iterations);
    if (group.whiteflameAmount > 0 && combatLog_) {
      combatLog_->AddFullLine(AddedLine(AddedLineType::Whiteflame, {group.whiteflameAmount},
                                        {group.lastingEffect->AffectedEntity()->GetName()}));
    }
  }

  for (std::size_t i = 0; i < ownedEffects_.size();) {
    LastingEffect* effect = ownedEffects_[i].get();
    if (!effect->EffectExpired()) {
      ++i;
      continue;
    }
    // Holding the returned owner keeps the effect alive until the end of this pass. The index does
    // not advance, because the next effect moves into the freed slot.
    std::unique_ptr<LastingEffect> removed = effect->RemoveLastingEffect();
    // The effect takes itself out of this list; make sure it is gone even if it could not.
    if (i < ownedEffects_.size() && ownedEffects_[i].get() == effect) {
      removed = std::move(ownedEffects_[i]);
      ownedEffects_.erase(ownedEffects_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void Entity::RemoveLastingEffects() {
  // Each pass takes the front effect out one way or the other, so the loop ends even when removing
  // one effect changes the rest of the list.
  while (!ownedEffects_.empty()) {
    LastingEffect* first = ownedEffects_.front().get();
    std::unique_ptr<LastingEffect> removed = first->RemoveLastingEffect();
    if (!ownedEffects_.empty() && ownedEffects_.front().get() == first) {
      removed = std::move(ownedEffects_.front());
      ownedEffects_.erase(ownedEffects_.begin());
    }
  }
}

}  // namespace zv
