/*
 * Computes what an effect is worth at the moment of asking, from its record and the ability it
 * belongs to. The flat value and the attribute scaling each pass through the workshop and item
 * scaling; GetScaledValue then joins them, adds the combat bonuses as one percentage and applies
 * prowess last. Results are not stored, so they follow the owner's current attributes, health and
 * fight. An effect without a parent or owner still gives a value, just without the owner's
 * bonuses.
 */
#include "rules/combatants/AbilityEffect.h"

#include <cstdlib>

#include "core/settings/UpgradeSettings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/fight/Fight.h"

// Every value here is single precision, evaluated left to right in the order the rules state
// (-ffp-contract=off keeps the compiler from fusing steps), then cut or rounded as stated.

namespace zv {

AbilityEffect::AbilityEffect(Ability* parent, const AbilityEffectRecord& record) : record_(record), parent_(parent) {}

std::unique_ptr<AbilityEffect> AbilityEffect::Clone(Ability* parent) const {
  return std::make_unique<AbilityEffect>(parent, record_);
}

Entity* AbilityEffect::Owner() const { return parent_ ? parent_->Owner() : nullptr; }

// The allied faction counts as self-aimed whatever the targeting mode; the scaling and bonus rules
// below rely on this to leave harm done to one's own side unstrengthened.
bool AbilityEffect::IsSelfAimed() const {
  return record_.targetingMode == Targeting::Self || record_.faction == zv::Faction::Allies;
}

// Skills that cost nothing and strikes are not rune skills, which decides whether Mastery applies
// in GetScaledValue.
bool AbilityEffect::IsRuneSkill() const {
  return parent_ && parent_->Cost() != 0 && !HasFlag(parent_->EffectType(), AbilityEffectType::Strike);
}

int AbilityEffect::Duration() const {
  const zv::EffectMode mode = record_.effectMode;
  if (mode == zv::EffectMode::Strike || mode == zv::EffectMode::CyberStrike) return 0;
  const int d = record_.duration;
  const Entity* owner = Owner();
  // Heals and buffs grow wherever they are aimed; other modes grow only when aimed away from the
  // owner's side, so a debuff on oneself keeps its stated length.
  const bool grows = mode == zv::EffectMode::Heal || mode == zv::EffectMode::Buff ||
                     (record_.faction != zv::Faction::Allies && record_.targetingMode != Targeting::Self);
  if (owner && d > 5 && grows) {
    const int64 temporal = owner->GetAttributeValue(AttributeType::Temporal, false);
    // With d = 11 and Temporal 200, 200 * 10 * 0.001 = 2 extra, so the effect lasts 13. Durations
    // of 5 or less never get here.
    const int64 extra = RoundToInt64(static_cast<float>(SaturatingMul(temporal, d - 1)) * 0.001f);
    return SaturateToInt(SaturatingAdd(d, extra));
  }
  return d;
}

namespace {

// The rune workshop node that strengthens effects of this mode, if any.
bool RuneWorkshopNode(EffectMode mode, WorkshopUpgrade& node) {
  // The node is written only when the answer is true, so a caller must test the answer before
  // using it.
  switch (mode) {
    case EffectMode::Damage:
    case EffectMode::PureDamage:
      node = WorkshopUpgrade::Rune_Offense;
      return true;
    case EffectMode::Heal:
      node = WorkshopUpgrade::Rune_Healing;
      return true;
    case EffectMode::Buff:
    case EffectMode::BerserkDamage:
      node = WorkshopUpgrade::Rune_Buffs;
      return true;
    case EffectMode::Debuff:
      node = WorkshopUpgrade::Rune_Debuffs;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Enemies' values and self-aimed damage or debuffs come back unchanged. A Hybrid effect keeps its
// flat value too, but its scaling value still grows, which is why the caller says which of the two
// it passes.
float AbilityEffect::ScaleByWorkshopAndItem(float v, bool isEffectValue) const {
  const Entity* owner = Owner();
  if (owner && owner->IsEnemy()) return v;
  const zv::EffectMode mode = record_.effectMode;
  if ((IsDamage(mode) || mode == zv::EffectMode::Debuff) && IsSelfAimed()) return v;
  if (isEffectValue && record_.affectedAttribute == AttributeType::Hybrid) return v;

  const PlayerProgress& progress = PlayerProgress::Instance();
  const AbilityEffectType flags = parent_ ? parent_->EffectType() : AbilityEffectType::NONE;
  // An exact match, not a flag test: a weapon skill that carries further flags falls to the branch
  // below. Weapon effects gain 1% per level, rune effects 2%; strikes gain neither.
  if (flags == AbilityEffectType::Weapon) {
    const int level = progress.WorkshopUpgradeLevel(WorkshopUpgrade::Weapon_WeaponEffects);
    v = v * (1.0f + 0.01f * static_cast<float>(level));
  } else if (!HasFlag(flags, AbilityEffectType::Strike)) {
    WorkshopUpgrade node{};
    if (RuneWorkshopNode(mode, node)) {
      const int level = progress.WorkshopUpgradeLevel(node);
      v = v * (1.0f + 0.02f * static_cast<float>(level));
    }
  }

  const AbilitySourceItem* item = parent_ ? parent_->SourceItem() : nullptr;
  if (item && item->UpgradeLevel() >= 1) {
    const UpgradeSettings& settings = UpgradeSettings::Instance();
    const int u = item->UpgradeLevel();
    const int maxLevel = item->MaxPossibleLevel();
    // Past the maximum level, the base scaling stays at that of maxLevel and each level beyond
    // adds 10% of v; rarity does not count here. With a base scaling of 50, two levels over turn
    // 100 into 100 + 100 * (0.5 + 0.2) = 170.
    if (u > maxLevel) {
      v = v + v * (static_cast<float>(settings.BaseStatScaling(maxLevel)) * 0.01f +
                   static_cast<float>(u - maxLevel) * 0.1f);
    } else {
      // The rarity factor multiplies the value already raised by the base scaling, so the two
      // compound instead of adding up.
      v = (v + v * 0.01f * static_cast<float>(settings.BaseStatScaling(u))) *
          (settings.RarityUpgradeFactor() * static_cast<float>(item->RarityUpgradesCount()) + 1.0f);
    }
  }
  return v;
}

float AbilityEffect::EffectValue() const {
  return ScaleByWorkshopAndItem(static_cast<float>(record_.effectValue), true);
}

float AbilityEffect::ScalingValue() const { return ScaleByWorkshopAndItem(record_.scalingValue, false); }

int64 AbilityEffect::GetScaledValue(ScaledValueBonuses& bonuses) const {
  bonuses = {};
  const Entity* owner = Owner();
  const zv::EffectMode mode = record_.effectMode;

  float v = EffectValue();
  if (owner && record_.scalingAttribute != AttributeType::NONE) {
    v += ScalingValue() * static_cast<float>(owner->GetAttributeValue(record_.scalingAttribute, false));
  }

  int64 prowess = GuildUtils::GetBaseProwessBonus(*this);
  // Damage aimed at one's own side skips this whole block, so no bonus makes it hurt more; prowess
  // below still applies.
  if (owner && !(IsDamage(mode) && IsSelfAimed())) {
    if (IsDamage(mode)) {
      const int64 predator = owner->GetAttributeValue(AttributeType::Predator, false);
      Fight* fight = owner->GetFight();
      // Predator counts only for immediate damage, and only until the owner has used an offensive
      // effect this turn.
      if (record_.duration == 0 && predator >= 1 && fight && !owner->HasUsedOffensiveEffectThisTurn) {
        int debuffs = 0;
        for (const Entity* enemy : fight->GetEnemies(*owner)) {
          if (enemy) debuffs += enemy->GetTotalNegativeEffects();
        }
        bonuses.debuffs = debuffs;
        // Whole tens count: the integer division passes 0 for a Predator of 1 to 9.
        bonuses.predatorBonus = GuildUtils::GetExaltedBonus(SaturateToInt(predator) / 10, debuffs);
      }
      if (owner->IsInCombat()) {
        // Maniac counts by the share of health lost: 50 Maniac at 40% health gives 0.6 * 50 = 30.
        const float missing = 1.0f - owner->CurrentHealthRatio();
        bonuses.maniacBonus =
            RoundToInt64(missing * static_cast<float>(owner->GetAttributeValue(AttributeType::Maniac, false)));
      }
    }
    if (owner->IsInCombat() && IsDamageOrHealing(mode)) {
      bonuses.concentrationBonus = owner->GetAttributeValue(AttributeType::Concentration, false);
    }
    if (IsDamageOrHealing(mode) && (IsRuneSkill() || owner->IsHybrid())) {
      bonuses.masteryBonus = owner->GetAttributeValue(AttributeType::Mastery, false);
    }
    // Must come before the sum below, so that heals take half of Mastery and a tenth of
    // Concentration, both cut to whole numbers.
    if (mode == zv::EffectMode::Heal) {
      bonuses.masteryBonus /= 2;
      bonuses.concentrationBonus /= 10;
    }
    // The bonuses add up to one percentage instead of compounding: Mastery 20 and Concentration 30
    // make 50, which turns a damage of 200 into 300.
    const int64 total = SaturatingAdd(SaturatingAdd(bonuses.masteryBonus, bonuses.maniacBonus),
                                      SaturatingAdd(bonuses.predatorBonus, bonuses.concentrationBonus));
    const auto t = static_cast<float>(total);
    v += v * 0.01f * t;
    // Positive prowess on damage grows by the same percentage, but is cut, not rounded. A negative
    // one stays as it is, so bonuses do not deepen the penalty.
    if (IsDamage(mode) && prowess >= 1) {
      const auto p = static_cast<float>(prowess);
      prowess = CutToInt64(p + p * 0.01f * t);
    }
  }
  bonuses.prowessBonus = prowess;

  if (prowess < 0) {
    // The lowest int64 has no positive counterpart, so negating it would overflow; the highest
    // value stands in.
    const auto a = static_cast<float>(prowess == kInt64Min ? kInt64Max : -prowess);
    // The penalty tapers off as it grows: v = 100 with prowess -50 loses 50 * 100 / 150, rounded
    // to 33, and leaves 67.
    v -= static_cast<float>(RoundToInt64(a * v / (v + a)));
  } else {
    v += static_cast<float>(prowess);
  }
  return RoundToInt64(v);
}

int64 AbilityEffect::ScaledValue() const {
  ScaledValueBonuses ignored;
  return GetScaledValue(ignored);
}

// The order of the tests matters: a Cybermancy debuff is accepted before the self-targeting test
// could turn it down. What remains are self-targeted side effects, shown only in a strike or
// beside a damage or healing effect; a self buff standing alone is not shown.
bool AbilityEffect::ShowThisSkill() const {
  const zv::EffectMode mode = record_.effectMode;
  if (record_.faction == zv::Faction::Enemies) return false;
  if (record_.affectedAttribute == AttributeType::Cybermancy && mode == zv::EffectMode::Debuff) return true;
  if (IsDamageOrHealing(mode) || record_.affectedAttribute == AttributeType::Recovery ||
      record_.targetingMode != Targeting::Self) {
    return false;
  }
  if (!parent_) return false;
  if (HasFlag(parent_->EffectType(), AbilityEffectType::Strike)) return true;
  for (const auto& effect : parent_->Effects()) {
    if (IsDamageOrHealing(effect->EffectMode())) return true;
  }
  return false;
}

}  // namespace zv
