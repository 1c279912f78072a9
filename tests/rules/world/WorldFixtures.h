/*
 * Supplies the world tests with enemies, a table of templates and a fixture that installs fixed
 * surroundings for the length of one test. The code under test reads the mode, settings, counts
 * and clock through the installed scopes, so a test changes a plain field and the next Init sees
 * it.
 */
#pragma once
// Small arenas and enemies built in code for the world tests, and the surroundings they read.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "core/GameContext.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Enemy.h"
#include "rules/world/Arena.h"
#include "rules/world/WorldContext.h"

namespace zv::test::world {

// The counts are indexed by the arena type's number, which must be 0 to 2. Count and clock are
// read at the time of the call, so a test can move the day between two Inits.
struct FixedEnemyContext final : EnemyContext {
  int counts[3] = {};
  DateTime now = DateTime::FromCivil(2026, 3, 14, 12, 0, 0);
  int ReflectionScalingCount(DailyArenaType type) const override { return counts[static_cast<int>(type)]; }
  DateTime UtcNow() const override { return now; }
};

// An enemy of the given base stats whose preset sets hold abilities named "s<set>a<index>".
inline std::unique_ptr<Enemy> MakeEnemy(const std::string& name, int sets, int perSet = Enemy::kPresetSetSize,
                                        EnemySkillMode mode = EnemySkillMode::Normal) {
  auto enemy = std::make_unique<Enemy>();
  EntityRecord& r = enemy->Record();
  r.entityName = name;
  r.baseMaxEndurance = 1000;
  r.basePower = 100;
  r.baseDefense = 100;
  r.baseAccuracy = 100;
  r.baseEvasion = 100;
  enemy->SetSkillMode(mode);
  for (int s = 0; s < sets; ++s) {
    Enemy::PresetAbilitySet set;
    for (int a = 0; a < perSet; ++a) {
      auto ability = std::make_unique<Ability>();
      ability->SetAbilityName("s" + std::to_string(s) + "a" + std::to_string(a));
      set.Abilities.push_back(std::move(ability));
    }
    enemy->AbilitySet().push_back(std::move(set));
  }
  // The qualified call runs the base class set-up and leaves Enemy's own Init, with its level and
  // percentages, to the test.
  enemy->Entity::Init();
  return enemy;
}

class TemplateTable final : public EnemyTable {
 public:
  std::map<std::string, std::unique_ptr<Enemy>> templates;

  void Add(std::unique_ptr<Enemy> enemy) {
    std::string name = enemy->GetName();
    // A second enemy of the same name replaces and destroys the first.
    templates[name] = std::move(enemy);
  }
  std::unique_ptr<Enemy> GetEnemyByName(const std::string& name) const override {
    auto it = templates.find(name);
    // The template stays in the table and the caller gets a clone to own; an unknown name gives
    // null.
    return it == templates.end() ? nullptr : it->second->CloneEnemy();
  }
};

// The names of the abilities in slots 0..3 ("-" for an empty slot).
inline std::vector<std::string> SlotNames(const Entity& entity) {
  std::vector<std::string> names;
  // The fifth slot is left out, so a test that needs it asks GetAbility(4).
  for (int i = 0; i < 4; ++i) {
    const Ability* ability = entity.GetAbility(i);
    names.push_back(ability ? ability->AbilityName() : "-");
  }
  return names;
}

inline int64 LevelUpValue(const Entity& entity, AttributeType type) {
  auto it = entity.LevelUpBonuses().find(type);
  // A missing bonus and a bonus of zero look the same to the caller.
  return it == entity.LevelUpBonuses().end() ? 0 : it->second.BonusValue();
}

// Fresh settings, game, world and a fixed day; tests change what they need.
class WorldTest : public ::testing::Test {
 protected:
  // Call this before Init, which works the mode into the enemy's level and bonuses.
  void SetMode(GameMode mode) { game.gameMode = mode; }

  // Members are destroyed in reverse order, so each scope has to stay below the object it
  // installs.
  ScopedSettings settings{SettingsSet{}};
  FixedGameContext game;
  ScopedGameContext gameScope{game};
  FixedEnemyContext enemyContext;
  ScopedEnemyContext enemyScope{enemyContext};
  FixedWorldContext worldContext;
  RecordingWorldEvents events;
  ScopedWorld worldScope{worldContext, events};
  ScriptedRandom random;
  ScopedRandom randomScope{random};
};

}  // namespace zv::test::world
