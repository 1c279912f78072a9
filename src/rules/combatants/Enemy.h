#pragma once
// An arena foe: a combatant with preset ability sets (or, for reflection foes, one daily pick from each
// set), a default ability of its own, and the scaling that makes it stronger with the arena level, the
// game mode, the empower level and the daily reflection count. Each arena place owns a fresh copy of
// an authored template and initialises it again whenever its level, empower level or day changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Enums.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Entity.h"

namespace zv {

enum class EnemySkillMode : int { Normal = 0, Reflection = 1, Rift = 2 };

// What an enemy reads of the running game: the daily difficulty of the reflection arenas and today's
// UTC date. The game flow installs a reader over the current save and the clock; without one the
// counts are 0 and the date is the system's.
class EnemyContext {
 public:
  virtual ~EnemyContext() = default;
  // The saved scaling count of that kind of daily reflection arena.
  virtual int ReflectionScalingCount(DailyArenaType type) const = 0;
  virtual DateTime UtcNow() const = 0;

  static const EnemyContext& Current();
  // The caller keeps the context alive while it is installed; nullptr goes back to the default one.
  static void Install(const EnemyContext* context);
};

class ScopedEnemyContext {
 public:
  explicit ScopedEnemyContext(const EnemyContext& context);
  ~ScopedEnemyContext();
  ScopedEnemyContext(const ScopedEnemyContext&) = delete;
  ScopedEnemyContext& operator=(const ScopedEnemyContext&) = delete;

 private:
  const EnemyContext* previous_;
};

class Enemy : public Entity {
 public:
  static constexpr int kPresetSetSize = 4;

  // One preset set; the enemy owns its abilities. A set used by a normal enemy holds four.
  struct PresetAbilitySet {
    std::vector<std::unique_ptr<Ability>> Abilities;
  };

  bool IsEnemy() const override { return true; }
  // Enemies have no title.
  std::string GetName() const override { return Record().entityName; }
  std::unique_ptr<Entity> Clone() const override;
  std::unique_ptr<Enemy> CloneEnemy() const;
  Ability* DefaultAbility() const override { return defaultAbility_.get(); }

  // ---- Authoring ------------------------------------------------------------------------------
  std::vector<PresetAbilitySet>& AbilitySet() { return abilitySet_; }
  const std::vector<PresetAbilitySet>& AbilitySet() const { return abilitySet_; }
  EnemySkillMode SkillMode() const { return skillMode_; }
  void SetSkillMode(EnemySkillMode mode) { skillMode_ = mode; }
  void SetDefaultAbility(std::unique_ptr<Ability> ability);

  // Sets the abilities for the level and rebuilds the scaling from scratch, then restores full health
  // and clears wounds. `modifier` and `healthModifier` are the arena's stat and health scaling in
  // percent; `offset` (0 or 1) varies the daily picks of reflection foes of one arena.
  void Init(int level, int modifier, int healthModifier, int empower, int offset, DailyArenaType dailyArenaType);
  using Entity::Init;

  // One ability from each preset set, in an order drawn from today's UTC date and the offset.
  void RollRandomAbilities(int offset);

  // The seed of the daily picks: the hash of the UTC date of `now` plus the offset, wrapping in 32 bits.
  static std::int32_t DailySeed(const DateTime& now, int offset);

 private:
  void CopyEnemyParams(Enemy& enemy) const;

  std::vector<PresetAbilitySet> abilitySet_;
  EnemySkillMode skillMode_ = EnemySkillMode::Normal;
  std::unique_ptr<Ability> defaultAbility_;
  std::vector<std::string> randomAbilitiesIds_ = std::vector<std::string>(5);
};

}  // namespace zv
