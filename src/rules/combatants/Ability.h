#pragma once
// One skill: a named, ordered list of effects with a rune cost and kind flags. Authored abilities are
// never used in play: every user gets a clone linked to the combatant that owns it (enemies, the
// fight-wide special ability) or to the item that grants it, and effect values, durations and log
// lines are computed from that link.
#include <memory>
#include <string>
#include <vector>

#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/AbilityTypes.h"

namespace zv {

class Entity;

// What an ability reads of the item that grants it; equipment implements it.
class AbilitySourceItem {
 public:
  virtual ~AbilitySourceItem() = default;
  // The hero wearing the item, or none.
  virtual Entity* Wearer() const = 0;
  virtual int UpgradeLevel() const = 0;
  virtual int MaxPossibleLevel() const = 0;
  virtual int RarityUpgradesCount() const = 0;
  // A copy made only to preview a coming upgrade level.
  virtual bool IsPreviewItem() const = 0;
  // The item is a weapon: its icon stands for the weapon skill.
  virtual bool IsWeapon() const = 0;
  virtual const std::string& Icon() const = 0;
};

class Ability {
 public:
  // An empty skill: no effects, flags Offense, empty simple description.
  Ability();
  // Effects point back at their ability, so an ability stays where it was made; copies are clones.
  Ability(const Ability&) = delete;
  Ability& operator=(const Ability&) = delete;
  ~Ability();

  // Authoring (content, tests).
  AbilityEffect& AddEffect(const AbilityEffectRecord& record);
  void SetAbilityName(std::string name) { name_ = std::move(name); }
  void SetEffectType(AbilityEffectType type) { effectType_ = type; }
  void SetRuneCost(int cost) { runeCost_ = cost; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  void SetSimpleDescription(std::string text) { simpleDescription_ = std::move(text); }

  AbilityEffectType EffectType() const { return effectType_; }
  const std::string& AbilityName() const { return name_; }
  const std::vector<std::unique_ptr<AbilityEffect>>& Effects() const { return effects_; }
  const std::string& SimpleDescription() const { return simpleDescription_; }
  int RuneCost() const { return runeCost_; }

  // While set, hits of this ability provoke no riposte.
  bool IgnoreRetaliation() const { return ignoreRetaliation_; }
  void SetIgnoreRetaliation(bool value) { ignoreRetaliation_ = value; }

  // The owner when set; otherwise the wearer of the source item; otherwise none.
  Entity* Owner() const;
  void SetOwner(Entity* owner) { owner_ = owner; }
  AbilitySourceItem* SourceItem() const { return sourceItem_; }
  void SetSourceItem(AbilitySourceItem* item) { sourceItem_ = item; }

  // The icon to show: a weapon's own icon for a weapon's skill, else the ability's.
  const std::string& SpriteValue() const;
  // The rune cost after the workshop's strike discount.
  int Cost() const;
  // For a strike skill, the targeting its first targeted Strike effect imposes on the weapon skill.
  Targeting ChangedTargeting() const;

  std::unique_ptr<Ability> Clone() const;
  std::unique_ptr<Ability> Clone(Entity* owner) const;
  std::unique_ptr<Ability> Clone(AbilitySourceItem* sourceItem) const;

  // The skill text. Announces every buffed or debuffed attribute to the new-stat popup on each call.
  std::string GetDescription() const;

 private:
  std::vector<std::unique_ptr<AbilityEffect>> effects_;
  AbilityEffectType effectType_ = AbilityEffectType::Offense;
  int runeCost_ = 0;
  std::string sprite_;
  std::string name_;
  std::string simpleDescription_;
  bool ignoreRetaliation_ = false;
  Entity* owner_ = nullptr;
  AbilitySourceItem* sourceItem_ = nullptr;
};

}  // namespace zv
