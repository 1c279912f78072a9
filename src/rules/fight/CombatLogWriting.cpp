// Starting and finishing an ability line from the effect and the combatants it concerns.
#include "core/settings/GlobalSettings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildContext.h"
#include "rules/fight/CombatLog.h"

namespace zv {

// Copies what the text will need out of the effect and both combatants, then passes the line to
// the overload that takes a finished CombatLogLine. The hit result, the damage and the healing are
// not filled in here.
void CombatLog::StartLine(const AbilityEffect& effect, const Entity& owner, const Entity& target) {
  CombatLogLine line;
  const EffectMode mode = effect.EffectMode();
  // An effect without a parent ability is allowed and gets an empty ability name.
  line.abilityName = effect.Parent() ? effect.Parent()->AbilityName() : std::string();
  line.effectMode = mode;
  line.effectAffectedAttribute = effect.AffectedAttribute();
  line.effectFaction = effect.Faction();
  line.effectPercentBased = effect.PercentBased();
  line.affectedEntityIsAdventurer = !target.IsEnemy();
  line.ownerCriticalValue = SaturateToInt(owner.GetAttributeValue(AttributeType::CriticalDamage, false));
  line.ownerName = owner.GetName();
  line.targetName = target.GetName();
  line.pureDamage = mode == EffectMode::PureDamage;
  line.buffDebuff = mode == EffectMode::Buff || mode == EffectMode::Debuff;
  line.lineType = CombatLogLine::LineTypeFor(mode, effect.Duration());
  line.partialHitRatio = GlobalSettings::Instance().PartialHitRatio;
  line.aspectHarvestCount = GuildContext::Current().AspectHarvestCount();
  StartLine(std::move(line));
}

void CombatLog::FinishLine(const AbilityEffect& effect, const Entity& /*owner*/, const Entity& target) {
  // The target's value is read at the finish, not in StartLine, so it reflects the target's state
  // at that moment. Without an open line there is nothing to fill in, and the plain FinishLine is
  // still called.
  if (currentLine_ && (effect.EffectMode() == EffectMode::Buff || effect.EffectMode() == EffectMode::Debuff)) {
    currentLine_->targetAffectedAttributeValue = target.GetAttributeValue(effect.AffectedAttribute(), true);
  }
  FinishLine();
}

}  // namespace zv
