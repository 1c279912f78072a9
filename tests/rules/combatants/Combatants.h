#pragma once
// Small combatants built in code for the combatant tests.
#include <memory>

#include "rules/combatants/Entity.h"

namespace zv::test {

class TestEnemy final : public Entity {
 public:
  bool IsEnemy() const override { return true; }
};

class TestHero final : public Entity {
 public:
  bool IsAdventurer() const override { return true; }
  void OnLevelUpBonusesApplied() override { ++statsReports; }
  int statsReports = 0;
};

struct BaseStats {
  int health = 1000;
  int power = 0;
  int defense = 0;
  int accuracy = 0;
  int evasion = 0;
};

template <typename T = Entity>
std::unique_ptr<T> MakeCombatant(const BaseStats& stats = {}) {
  auto entity = std::make_unique<T>();
  EntityRecord& r = entity->Record();
  r.baseMaxEndurance = stats.health;
  r.basePower = stats.power;
  r.baseDefense = stats.defense;
  r.baseAccuracy = stats.accuracy;
  r.baseEvasion = stats.evasion;
  entity->Init();
  return entity;
}

// Sets the raw value of a stat (its attribute's base), keeping the health ratio out of it.
inline void SetStat(Entity& entity, AttributeType type, int64 value) { entity.GetAttribute(type)->SetBaseValue(value); }

}  // namespace zv::test
