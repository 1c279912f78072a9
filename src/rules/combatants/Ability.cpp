/*
 * Ties a skill's effects to its user and works out cost, icon and text from that link and the
 * player's progress. Cloning builds every effect anew with the clone as its parent, so a copy
 * computes from its own links. Owner() is resolved on each call, so a change of wearer shows at
 * once.
 */
#include "rules/combatants/Ability.h"

#include "rules/combatants/NewStatPopup.h"
#include "rules/combatants/PlayerProgress.h"

namespace zv {

Ability::Ability() = default;
Ability::~Ability() = default;

// The returned reference survives later additions: the vector holds pointers, and its growth does
// not move the effects.
AbilityEffect& Ability::AddEffect(const AbilityEffectRecord& record) {
  effects_.push_back(std::make_unique<AbilityEffect>(this, record));
  return *effects_.back();
}

Entity* Ability::Owner() const {
  if (owner_) return owner_;
  if (sourceItem_) return sourceItem_->Wearer();
  return nullptr;
}

const std::string& Ability::SpriteValue() const {
  if (sourceItem_ && sourceItem_->IsWeapon()) return sourceItem_->Icon();
  return sprite_;
}

// Strike skills get 1% off per workshop level: a cost of 30 at level 10 gives 0.9 * 30 = 27.
int Ability::Cost() const {
  if (!HasFlag(effectType_, AbilityEffectType::Strike)) return runeCost_;
  const int level = PlayerProgress::Instance().WorkshopUpgradeLevel(WorkshopUpgrade::Weapon_StrikeCount);
  const float factor = 1.0f - 0.01f * static_cast<float>(level);
  return RoundToInt(factor * static_cast<float>(runeCost_));
}

Targeting Ability::ChangedTargeting() const {
  if (!HasFlag(effectType_, AbilityEffectType::Strike)) return Targeting::NONE;
  for (const auto& effect : effects_) {
    if (effect->EffectMode() == EffectMode::Strike && effect->TargetingMode() != Targeting::NONE) {
      return effect->TargetingMode();
    }
  }
  return Targeting::NONE;
}

std::unique_ptr<Ability> Ability::Clone() const {
  auto clone = std::make_unique<Ability>();
  clone->name_ = name_;
  clone->simpleDescription_ = simpleDescription_;
  clone->sprite_ = sprite_;
  clone->runeCost_ = runeCost_;
  clone->effectType_ = effectType_;
  clone->owner_ = owner_;
  clone->sourceItem_ = sourceItem_;
  clone->ignoreRetaliation_ = ignoreRetaliation_;
  clone->effects_.reserve(effects_.size());
  for (const auto& effect : effects_) {
    if (effect) clone->effects_.push_back(effect->Clone(clone.get()));
  }
  return clone;
}

std::unique_ptr<Ability> Ability::Clone(Entity* owner) const {
  auto clone = Clone();
  clone->owner_ = owner;
  return clone;
}

// The copied owner_ stays and outranks the item's wearer in Owner(), so the new item decides the
// owner only if the original had none set.
std::unique_ptr<Ability> Ability::Clone(AbilitySourceItem* sourceItem) const {
  auto clone = Clone();
  clone->sourceItem_ = sourceItem;
  return clone;
}

std::string Ability::GetDescription() const {
  // Comes before the early return below, so the popup hears of the attributes even when the simple
  // text is shown.
  if (NewStatPopup* popup = NewStatPopup::Instance()) {
    for (const auto& effect : effects_) {
      if (IsBuffOrDebuff(effect->EffectMode())) popup->AddStat(effect->AffectedAttribute());
    }
  }

  const PlayerProgress& progress = PlayerProgress::Instance();
  if (progress.SimpleAbilities() && !simpleDescription_.empty() && progress.PaidAreas() < 5) {
    return simpleDescription_;
  }

  std::string text;
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    if (i > 0) text += '\n';
    text += effects_[i]->GetDescription();
  }
  if (text.empty()) return "Skip your turn.";
  return text;
}

}  // namespace zv
