#pragma once
// One effect of an ability: whom it aims at, what it does, how large it is and how long it lasts.
// Values read the owner of the parent ability (its attributes), the workshop levels and the upgrade
// level and rarity of the item that grants the ability.
#include <memory>
#include <string>

#include "core/Enums.h"
#include "core/Numbers.h"
#include "rules/combatants/AbilityTypes.h"

namespace zv {

class Ability;
class Entity;

// The authored fields of an effect.
struct AbilityEffectRecord {
  Targeting targetingMode = Targeting::NONE;
  Faction faction = Faction::NONE;
  EffectMode effectMode = EffectMode::NONE;
  AttributeType scalingAttribute = AttributeType::Power;  // NONE: no scaling
  float scalingValue = 0.0f;
  AttributeType affectedAttribute = AttributeType::NONE;  // what a Buff or Debuff changes
  int effectValue = 0;
  bool percentBased = false;  // a Buff or Debuff value is a percent bonus
  bool canStack = false;      // a Buff or Debuff goes to the stacking bonus table
  bool targetLocked = false;  // keeps its own targeting when a strike imposes another
  int duration = 0;
  int strikeCount = 1;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("targetingMode", self.targetingMode);
    visit("faction", self.faction);
    visit("effectMode", self.effectMode);
    visit("scalingAttribute", self.scalingAttribute);
    visit("scalingValue", self.scalingValue);
    visit("affectedAttribute", self.affectedAttribute);
    visit("effectValue", self.effectValue);
    visit("percentBased", self.percentBased);
    visit("canStack", self.canStack);
    visit("targetLocked", self.targetLocked);
    visit("duration", self.duration);
    visit("strikeCount", self.strikeCount);
  }
};

// The bonuses one application gains, as the fight log shows them.
struct ScaledValueBonuses {
  int64 masteryBonus = 0;
  int64 maniacBonus = 0;
  int64 predatorBonus = 0;
  int debuffs = 0;  // negative effects counted for Predator
  int64 prowessBonus = 0;
  int64 concentrationBonus = 0;
};

class AbilityEffect {
 public:
  AbilityEffect(Ability* parent, const AbilityEffectRecord& record);
  AbilityEffect(const AbilityEffect&) = delete;
  AbilityEffect& operator=(const AbilityEffect&) = delete;

  zv::Targeting TargetingMode() const { return record_.targetingMode; }
  // A strike imposes its targeting on the weapon skill's effects for the time of its use.
  void SetTargetingMode(zv::Targeting mode) { record_.targetingMode = mode; }
  // The fight-wide special ability scales its first effect by the Cybermancy of whoever fires it.
  void SetScalingValue(float value) { record_.scalingValue = value; }
  zv::Faction Faction() const { return record_.faction; }
  zv::EffectMode EffectMode() const { return record_.effectMode; }
  AttributeType ScalingAttribute() const { return record_.scalingAttribute; }
  AttributeType AffectedAttribute() const { return record_.affectedAttribute; }
  bool PercentBased() const { return record_.percentBased; }
  bool CanStack() const { return record_.canStack; }
  bool TargetLocked() const { return record_.targetLocked; }
  int StrikeCount() const { return record_.strikeCount; }
  int BaseDuration() const { return record_.duration; }
  int AuthoredEffectValue() const { return record_.effectValue; }
  float AuthoredScalingValue() const { return record_.scalingValue; }
  const AbilityEffectRecord& Record() const { return record_; }
  Ability* Parent() const { return parent_; }

  // The duration in turns after the owner's Temporal; positive makes the effect a lasting effect.
  int Duration() const;
  // Base amount and scaling factor after the workshop and the source item's upgrades.
  float EffectValue() const;
  float ScalingValue() const;
  // The amount one application delivers before hit results, with its bonus breakdown.
  int64 GetScaledValue(ScaledValueBonuses& bonuses) const;
  int64 ScaledValue() const;
  // Whether a side effect is described with its full duration (also read by the targeting preview).
  bool ShowThisSkill() const;

  // The effect's line of a skill text, and its value part.
  std::string GetDescription() const;
  std::string ScaledValueString() const;
  // Appends the effective percent that an attribute value stands for; false when the attribute has
  // none. Empties value for a percent-based effect.
  bool ApplyStatDampening(std::string& value, float effectValuef, bool shouldGreenify) const;

  std::unique_ptr<AbilityEffect> Clone(Ability* parent) const;

 private:
  Entity* Owner() const;
  bool IsSelfAimed() const;
  bool IsRuneSkill() const;
  float ScaleByWorkshopAndItem(float value, bool isEffectValue) const;

  AbilityEffectRecord record_;
  Ability* parent_;
};

}  // namespace zv
