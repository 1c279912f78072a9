/*
 * Gives the rules tests short ways to build a combatant, an effect record and a one-effect skill,
 * plus fakes whose public fields a test can change between two reads. A typical test makes a
 * combatant, sets its stats, turns a record into a skill and reads the skill's first effect.
 * Owners, wearers and items are linked by plain pointers, so the test has to keep them alive while
 * a skill uses them.
 */
#pragma once
// Small combatants, skills and stand-ins for the player's progress and the granting item, shared by
// the ability, effect and lasting-effect tests.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/NewStatPopup.h"
#include "rules/combatants/PlayerProgress.h"

namespace zv::testing {

class FakeProgress final : public PlayerProgress {
 public:
  // Indexed by the node's integer value and starting at 0, so a test sets just the nodes it is
  // about.
  std::array<int, kWorkshopUpgradeCount> levels{};
  bool simpleAbilities = false;
  int paidAreas = 0;

  // Expects a node whose integer value lies within the array. The lookup below accepts other
  // values too and answers 0 for them.
  void Set(WorkshopUpgrade node, int level) { levels[static_cast<std::size_t>(ToInt(node))] = level; }
  int WorkshopUpgradeLevel(WorkshopUpgrade node) const override {
    const int i = ToInt(node);
    return i >= 0 && i < kWorkshopUpgradeCount ? levels[static_cast<std::size_t>(i)] : 0;
  }
  bool SimpleAbilities() const override { return simpleAbilities; }
  int PaidAreas() const override { return paidAreas; }
};

class FakeItem final : public AbilitySourceItem {
 public:
  Entity* wearer = nullptr;
  int upgradeLevel = 0;
  // Levels above this count as beyond the cap: with 15 here, an upgradeLevel of 17 is two over.
  int maxPossibleLevel = 15;
  int rarityUpgrades = 0;
  bool preview = false;
  bool weapon = false;
  std::string icon = "item-icon";

  Entity* Wearer() const override { return wearer; }
  int UpgradeLevel() const override { return upgradeLevel; }
  int MaxPossibleLevel() const override { return maxPossibleLevel; }
  int RarityUpgradesCount() const override { return rarityUpgrades; }
  bool IsPreviewItem() const override { return preview; }
  bool IsWeapon() const override { return weapon; }
  const std::string& Icon() const override { return icon; }
};

class RecordingPopup final : public NewStatPopup {
 public:
  // Keeps announcements in order and with duplicates, so tests can check repeats as well as stats.
  std::vector<AttributeType> stats;
  void AddStat(AttributeType stat) override { stats.push_back(stat); }
};

// Differs from a plain Entity just in counting as an enemy, for rules such as workshop bonuses
// that leave enemies out.
class TestEnemy final : public Entity {
 public:
  bool IsEnemy() const override { return true; }
};

// Sets the base value of a stat. The entity must already have an attribute of this type, since the
// result is used directly.
inline void SetStat(Entity& entity, AttributeType type, int64 value) { entity.GetAttribute(type)->SetBaseValue(value); }

// A combatant with the given maximum health and every other stat at 0 (CriticalDamage at its start).
template <typename T = Entity>
std::unique_ptr<T> MakeCombatant(const std::string& name, int health) {
  auto entity = std::make_unique<T>();
  entity->Record().entityName = name;
  entity->Record().baseMaxEndurance = health;
  // Runs after the record is filled, so that Init finds the name and maximum health in place.
  entity->Init();
  return entity;
}

inline AbilityEffectRecord EffectOf(EffectMode mode, Targeting targeting, Faction faction, int value) {
  AbilityEffectRecord record;
  record.effectMode = mode;
  record.targetingMode = targeting;
  record.faction = faction;
  record.effectValue = value;
  // Set explicitly, so a test that wants scaling has to ask for it.
  record.scalingAttribute = AttributeType::NONE;
  return record;
}

inline AbilityEffectRecord BuffOf(EffectMode mode, Targeting targeting, Faction faction, AttributeType stat, int value,
                                  int duration, bool canStack = false, bool percent = false) {
  // Also used for lasting damage and healing, with AttributeType::NONE as the stat.
  AbilityEffectRecord record = EffectOf(mode, targeting, faction, value);
  record.affectedAttribute = stat;
  record.duration = duration;
  record.canStack = canStack;
  record.percentBased = percent;
  return record;
}

// A skill of one effect; a rune cost of 0 makes it a weapon-style skill.
inline std::unique_ptr<Ability> SkillOf(const AbilityEffectRecord& record, Entity* owner, int runeCost = 0,
                                        AbilityEffectType flags = AbilityEffectType::Offense) {
  auto ability = std::make_unique<Ability>();
  ability->SetAbilityName("Test Skill");
  ability->SetRuneCost(runeCost);
  ability->SetEffectType(flags);
  // A null owner is allowed: the skill then has none of its own and can get one through a source
  // item.
  ability->SetOwner(owner);
  ability->AddEffect(record);
  return ability;
}

}  // namespace zv::testing
