/*
 * Plays out one use of an ability in a fight. UseAbility walks the effects in order and hands each
 * to the caster's rune ability, to the shared Cybermancy ability or to UseOrdinaryEffect, which
 * picks targets, rolls hits, writes the log and applies the value. The first two call UseAbility
 * again, as do Bloodrage repeats and ripostes, so useDepth_ and runawayUse_ are shared by the
 * whole nest.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/Fight.h"
#include "rules/fight/FightLines.h"
#include "rules/fight/HitCalculator.h"

namespace zv {

namespace {

// Content whose strikes use themselves again (a Strike in a weapon skill, a Cybermancy trigger in the
// special ability) would recurse without end; the content loader refuses it, and this stops it anyway.
constexpr int kMaxUseDepth = 16;

// kInt64Min has no positive counterpart and negating it would overflow, so it maps to kInt64Max.
int64 Abs(int64 value) { return value < 0 ? (value == kInt64Min ? kInt64Max : -value) : value; }

int PlaceIndex(const Entity& entity) { return ToInt(entity.CurrentCombatPosition) - 1; }

void CountResult(Entity& target, Entity& owner, AttackResult result) {
  switch (result) {
    case AttackResult::Miss:
      target.SetMissesTaken(target.MissesTaken() + 1);
      owner.SetMissesGiven(owner.MissesGiven() + 1);
      break;
    case AttackResult::Partial:
      target.SetGlancesTaken(target.GlancesTaken() + 1);
      owner.SetGlancesGiven(owner.GlancesGiven() + 1);
      break;
    case AttackResult::Hit:
      target.SetHitsTaken(target.HitsTaken() + 1);
      owner.SetHitsGiven(owner.HitsGiven() + 1);
      break;
    case AttackResult::Crit:
      target.SetCriticalHitsTaken(target.CriticalHitsTaken() + 1);
      owner.SetCriticalHitsGiven(owner.CriticalHitsGiven() + 1);
      break;
    case AttackResult::NONE:
      break;
  }
}

}  // namespace

void Fight::UseAbility(Ability& ability, LeftRight ownerSide, LeftRight enemySide, bool multiHit, float valueRatio) {
  Entity* owner = ability.Owner();
  if (owner == nullptr) return;
  // Dropping only the use that goes too deep would still let a strike of several uses multiply
  // without end below it: the whole outermost use ends instead.
  if (runawayUse_) return;
  // The test comes before DepthScope raises the count, so 16 nested uses may be open and the 17th
  // is refused. The flag then turns away further uses until the outermost one closes.
  if (useDepth_ >= kMaxUseDepth) {
    runawayUse_ = true;
    Log::Error("The ability " + ability.AbilityName() + " uses itself again without end; its use is dropped.");
    return;
  }
  // The destructor lowers the count on each way out, the early return for a dead owner included.
  // At 0 the outermost use is over, and the next one starts with a cleared flag.
  struct DepthScope {
    Fight& fight;
    explicit DepthScope(Fight& f) : fight(f) { ++fight.useDepth_; }
    ~DepthScope() {
      if (--fight.useDepth_ == 0) fight.runawayUse_ = false;
    }
  } depthScope(*this);

  // One roll per target place serves the whole use: if the first effect misses place 2, later
  // rolled effects and strikes of this use miss it too. Nested uses build a cache of their own.
  std::array<AttackResult, 4> hitCache{};
  hitCache.fill(AttackResult::NONE);
  for (const auto& effect : ability.Effects()) {
    // A riposte to an earlier effect may have felled the owner; the remaining effects and the
    // Bloodrage roll are then dropped.
    if (owner->CurrentHealth() < 1) return;
    switch (effect->EffectMode()) {
      case EffectMode::Strike:
        UseStrike(*effect, ownerSide, enemySide, valueRatio);
        break;
      case EffectMode::CyberStrike:
        UseCyberStrike(*effect, ownerSide, enemySide, valueRatio);
        break;
      default:
        UseOrdinaryEffect(ability, *effect, ownerSide, enemySide, multiHit, valueRatio, hitCache);
        break;
    }
  }
  if (!multiHit) UseBloodrage(ability, ownerSide, enemySide, valueRatio);
}

// Uses the caster's rune ability once per strike, each a full use with its own hit rolls and
// Bloodrage chance. A targeting mode on the effect is lent to the rune's unlocked effects and has
// to be taken back afterwards, because the rune ability itself is changed, not a copy.
void Fight::UseStrike(AbilityEffect& effect, LeftRight ownerSide, LeftRight enemySide, float valueRatio) {
  Entity* caster = effect.Parent()->Owner();
  Ability* rune = caster != nullptr ? caster->DefaultRuneAbility() : nullptr;
  if (rune == nullptr) return;

  const bool retarget = effect.TargetingMode() != Targeting::NONE;
  std::vector<Targeting> remembered;
  if (retarget) {
    for (const auto& runeEffect : rune->Effects()) {
      remembered.push_back(runeEffect->TargetingMode());
      if (!runeEffect->TargetLocked()) runeEffect->SetTargetingMode(effect.TargetingMode());
    }
  }
  int strikes = effect.StrikeCount();
  if (Random().Range(0, 100) < PlayerProgress::Instance().WorkshopUpgradeLevel(WorkshopUpgrade::Weapon_StrikeCount)) {
    AddLine(*combatLog_, AddedLineType::BonusStrike);
    ++strikes;
  }
  for (int strike = 0; strike < strikes; ++strike) UseAbility(*rune, ownerSide, enemySide, false, valueRatio);
  if (retarget) {
    for (std::size_t i = 0; i < remembered.size() && i < rune->Effects().size(); ++i) {
      rune->Effects()[i]->SetTargetingMode(remembered[i]);
    }
  }
}

// The selected targets are not struck here. Each one lends its own Cybermancy to UseCyberBot,
// while the sides stay those of the caster.
void Fight::UseCyberStrike(AbilityEffect& effect, LeftRight ownerSide, LeftRight enemySide, float valueRatio) {
  FightPlaces targets{};
  Entity* taunting = nullptr;
  SelectTargets(ownerSide, enemySide, effect, targets, taunting);
  for (Entity* target : targets) {
    if (target == nullptr) continue;
    for (int strike = 0; strike < effect.StrikeCount(); ++strike)
      UseCyberBot(*target, ownerSide, enemySide, valueRatio);
  }
}

// The owner supplies accuracy and receives the hit tallies; the caster, taken from the effect's
// parent ability, supplies the damage pools and is passed to the log. UseAbility has already ruled
// out a null owner, and the effect must have a parent.
void Fight::UseOrdinaryEffect(Ability& ability, AbilityEffect& effect, LeftRight ownerSide, LeftRight enemySide,
                              bool multiHit, float valueRatio, std::array<AttackResult, 4>& hitCache) {
  Entity& owner = *ability.Owner();
  Entity& caster = effect.Parent()->Owner() != nullptr ? *effect.Parent()->Owner() : owner;
  const EffectMode mode = effect.EffectMode();
  const bool offensive =
      IsDamage(mode) && effect.TargetingMode() != Targeting::Self && effect.Faction() != Faction::Allies;
  const bool automaticHit =
      (effect.Faction() == Faction::Allies && mode != EffectMode::Damage) || effect.TargetingMode() == Targeting::Self;

  for (int strike = 0; strike < effect.StrikeCount(); ++strike) {
    // Targets are picked anew for each strike, so a later strike takes account of who has fallen
    // since. The list is local because a nested riposte calls SelectTargets too.
    FightPlaces targets{};
    Entity* taunting = nullptr;
    SelectTargets(ownerSide, enemySide, effect, targets, taunting);

    ScaledValueBonuses bonuses;
    const int64 scaled = effect.GetScaledValue(bonuses);
    // Read again per strike, before the cut below: for an effect that does not last, a pool of
    // 1000 adds 1000 to the first strike and leaves 900 for the second.
    const int64 berserk = caster.BerserkDamage();
    const int64 inspire = caster.InspireDamage();
    const int64 augment = caster.AugmentDamage();
    const int64 pools = SaturatingAdd(SaturatingAdd(berserk, inspire), augment);

    // Only the bonuses line reads the buffs and the Exalted bonus.
    if (strike == 0 && !multiHit && IsDamageOrHealing(mode)) {
      const int buffs = caster.GetTotalPositiveEffects();
      const int exaltedStat = SaturateToInt(caster.GetAttributeValue(AttributeType::Exalted, false));
      const int exalted = exaltedStat != 0 ? GuildUtils::GetExaltedBonus(exaltedStat, buffs) : 0;
      // Sizes are summed, not signed values, so a bonus of 50 and one of -50 still bring up the
      // line instead of cancelling out.
      const int64 offensiveSum =
          SaturatingAdd(SaturatingAdd(SaturatingAdd(Abs(bonuses.masteryBonus), Abs(bonuses.maniacBonus)),
                                      SaturatingAdd(Abs(bonuses.predatorBonus), Abs(bonuses.prowessBonus))),
                        SaturatingAdd(SaturatingAdd(Abs(bonuses.concentrationBonus), Abs(int64{exalted})), pools));
      const int64 healSum =
          SaturatingAdd(SaturatingAdd(Abs(bonuses.masteryBonus), Abs(int64{exalted})), Abs(bonuses.prowessBonus));
      if (valueRatio != 1.0f || (offensive && offensiveSum > 0) || (mode == EffectMode::Heal && healSum >= 1)) {
        AddLine(*combatLog_, AddedLineType::CombatBonuses,
                {offensive ? 1 : 0, bonuses.masteryBonus, bonuses.maniacBonus, bonuses.predatorBonus,
                 bonuses.prowessBonus, exalted, berserk, inspire, augment, buffs, bonuses.debuffs,
                 bonuses.concentrationBonus, CutToInt64(valueRatio * 100.0f)});
      }
    }

    // Offensive effects spend the pools: each keeps 90 percent, and the whole of them is the bonus,
    // spread over the ticks of an effect that lasts.
    int64 bonus = 0;
    if (offensive) {
      caster.SetBerserkDamage(CutToInt64(static_cast<float>(berserk) * 0.9f));
      caster.SetInspireDamage(CutToInt64(static_cast<float>(inspire) * 0.9f));
      caster.SetAugmentDamage(CutToInt64(static_cast<float>(augment) * 0.9f));
      // With a base duration of 4 there are 3 ticks, so pools of 900 add 300 to the value. The
      // test for at least one tick also keeps the divisor above zero.
      const int ticks = effect.BaseDuration() - 1;
      if (effect.Duration() >= 2 && ticks >= 1) {
        bonus = RoundToInt64(static_cast<float>(pools) / static_cast<float>(ticks));
      } else {
        bonus = pools;
      }
    }
    const int64 value = CutToInt64(static_cast<float>(scaled) + static_cast<float>(bonus));

    for (Entity* target : targets) {
      if (target == nullptr || target->CurrentHealth() < 1) continue;
      if (!multiHit) combatLog_->StartLine(effect, caster, *target);
      combatLog_->SetEffectBonus(bonus);

      AttackResult result = AttackResult::Hit;
      bool freshRoll = false;
      const int place = PlaceIndex(*target);
      if (automaticHit) {
        combatLog_->AddHitResults("", AttackResult::Hit, true);
      } else if (place >= 0 && place < 4 && hitCache[place] != AttackResult::NONE) {
        // A reused result is logged without roll text and leaves freshRoll false, so one miss
        // cannot provoke a second riposte.
        result = hitCache[place];
        combatLog_->AddHitResults("", result, false);
      } else {
        std::string hitText;
        result = HitCalculator::CalculateHit(SaturateToInt(owner.GetAttributeValue(AttributeType::Accuracy, false)),
                                             SaturateToInt(target->GetAttributeValue(AttributeType::Evasion, false)),
                                             hitText);
        combatLog_->AddHitResults(hitText, result, true);
        if (place >= 0 && place < 4) hitCache[place] = result;
        freshRoll = true;
      }

      bool riposted = false;
      if (freshRoll && result == AttackResult::Miss) {
        const int64 riposte = target->GetAttributeValue(AttributeType::Riposte, false);
        if (riposte >= 1 && !ability.IgnoreRetaliation() && owner.IsEnemy() != target->IsEnemy()) {
          // The missed attack's line is closed before the riposte writes lines of its own;
          // riposted then keeps it from being closed twice.
          if (!multiHit) combatLog_->FinishLine(effect, caster, *target);
          AddLine(*combatLog_, AddedLineType::Riposte);
          ExecuteRiposte(*target, riposte);
          riposted = true;
        }
      }

      if (IsDamage(mode) || mode == EffectMode::Debuff) CountResult(*target, owner, result);
      if (result != AttackResult::Miss) {
        ApplyEffect(*target, effect, value, result, ownerSide, valueRatio, taunting, !multiHit);
      }
      if (offensive) owner.HasUsedOffensiveEffectThisTurn = true;
      if (!riposted && !multiHit) combatLog_->FinishLine(effect, caster, *target);
    }
    // Counted once per strike, whatever the number of targets, and after this strike's value is
    // fixed.
    if (offensive || mode == EffectMode::Heal) owner.ConcentrationCount = owner.ConcentrationCount + 1;
  }
}

void Fight::UseBloodrage(Ability& ability, LeftRight ownerSide, LeftRight enemySide, float valueRatio) {
  // Only abilities without a cost can repeat. The repeats pass multiHit as true, which keeps them
  // from rolling for repeats in turn.
  if (ability.Cost() != 0) return;
  Entity& owner = *ability.Owner();
  const int64 bloodrage = owner.GetAttributeValue(AttributeType::Bloodrage, false);
  if (bloodrage < 1) return;
  // Every whole 1000 gives one sure repeat, the rest one more with that chance in 1000; each repeat is
  // two uses, at 100%, 75%, 56.25% ... of the ratio.
  int64 chance = SaturatingAdd(bloodrage, 1000);
  // With a Bloodrage of 1500, chance starts at 2500: the first pass tests 1500 and succeeds, the
  // second tests 500, and the loop ends as 500 is below 1001. The share shrinks only after a
  // success.
  float share = 1.0f;
  do {
    chance -= 1000;
    if (Random().Range(0, 1000) < chance) {
      AddLine(*combatLog_, AddedLineType::Bloodrage, {CutToInt64(share * 100.0f)},
              {owner.GetName(), ability.AbilityName()});
      UseAbility(ability, ownerSide, enemySide, true, valueRatio * share);
      UseAbility(ability, ownerSide, enemySide, true, valueRatio * share);
      share *= 0.75f;
    }
  } while (chance >= 1001);
}

// Fires the fight's Cybermancy ability on behalf of the entity, with a proxy as its owner. A
// fallen entity or one without Cybermancy triggers nothing.
void Fight::UseCyberBot(Entity& entity, LeftRight ownerSide, LeftRight enemySide, float ratio) {
  if (entity.CurrentHealth() <= 0) return;
  const int64 cybermancy = entity.GetAttributeValue(AttributeType::Cybermancy, false);
  if (cybermancy <= 0) return;
  Ability* special = Cybermancy();
  CyberEntity* proxy = GetCyberEntity();
  if (special == nullptr || proxy == nullptr || special->Effects().empty()) return;

  const int64 best = std::max({entity.GetAttributeValue(AttributeType::Power, false),
                               entity.GetAttributeValue(AttributeType::Accuracy, false),
                               entity.GetAttributeValue(AttributeType::Defense, false),
                               entity.GetAttributeValue(AttributeType::Evasion, false)});
  // The best stat bends the curve: 50000 gives 0.3 + 0.9 = 1.2, and from about 83334 on the cap of
  // 1.4 holds. A Cybermancy of 1000 at 1.2 gives a power near 3981 and a scaling value near 19.9.
  const float exponent = std::min(1.4f, static_cast<float>(best) * 0.000006f + 0.9f);
  const auto power =
      static_cast<float>(std::pow(static_cast<double>(static_cast<float>(cybermancy)), static_cast<double>(exponent)));
  special->Effects().front()->SetScalingValue(power * 0.005f);
  // Ability and proxy are reused between calls, so owner, stat and entity must be set before
  // UseAbility runs.
  special->SetOwner(proxy);
  proxy->SetScaledStat(best);
  proxy->SetCurrentEntity(&entity);
  UseAbility(*special, ownerSide, enemySide, false, ratio);
}

// The missed target strikes back: an enemy with its default ability towards the left side, a hero
// with the rune ability towards the right. A Riposte of 50 plays at a ratio of 0.5.
void Fight::ExecuteRiposte(Entity& ripostingEntity, int64 riposteValue) {
  const bool enemy = ripostingEntity.IsEnemy();
  Ability* ability = enemy ? ripostingEntity.DefaultAbility() : ripostingEntity.DefaultRuneAbility();
  if (ability == nullptr) return;
  const LeftRight side = enemy ? LeftRight::Right : LeftRight::Left;
  const LeftRight other = enemy ? LeftRight::Left : LeftRight::Right;
  // While this is set, a miss by the riposte provokes no counter-riposte, so two combatants do not
  // keep answering each other.
  ability->SetIgnoreRetaliation(true);
  UseAbility(*ability, side, other, false, static_cast<float>(riposteValue) * 0.01f);
  ability->SetIgnoreRetaliation(false);
  // Lifesteal held after the riposte is reported at once and then cleared, so the same amounts are
  // not reported again.
  if (ripostingEntity.CurrentHealth() > 0 &&
      (ripostingEntity.LifestealThisTurn > 0 || ripostingEntity.LifestealOverhealThisTurn > 0)) {
    AddLine(*combatLog_, AddedLineType::Lifesteal,
            {ripostingEntity.LifestealThisTurn, ripostingEntity.LifestealOverhealThisTurn},
            {ripostingEntity.GetName()});
    ripostingEntity.LifestealThisTurn = 0;
    ripostingEntity.LifestealOverhealThisTurn = 0;
  }
}

}  // namespace zv
