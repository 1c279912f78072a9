#pragma once
// One landing of an effect that lasts: damage or healing over time, or a buff or debuff held as an
// attribute bonus. It is carried by its caster, not by its target: the caster's OwnedEffects list
// (std::vector<std::unique_ptr<LastingEffect>>) owns it, and it counts down at the end of each of the
// caster's turns, even after the caster has fallen. The first countdown is idle, so an effect of
// duration d acts on d - 1 countdowns; a damage or heal of duration 1 does nothing.
#include <memory>
#include <span>
#include <string>

#include "core/Numbers.h"
#include "rules/combatants/Attribute.h"

namespace zv {

class AbilityEffect;
class CombatLog;
class Entity;

class LastingEffect {
 public:
  // Makes the lasting effect of an effect landed with this amount, applies it and hands it to the
  // caster (the owner of the effect's ability). The log's current line is the ability line of this
  // effect and target. Returns the new effect, or none when the effect has no caster.
  static LastingEffect* Create(int64 value, AbilityEffect& effect, Entity& affectedEntity, CombatLog* log);

  LastingEffect(const LastingEffect&) = delete;
  LastingEffect& operator=(const LastingEffect&) = delete;
  ~LastingEffect() = default;

  // One countdown: heals or damages the living target (not on the first one), and expires the effect
  // on the countdown that starts at 1 or less.
  void TickDown(int64& amount, int64& whiteflame);
  // The over-time line of a group of ticks of the same target, ability and mode.
  void PrintLog(int64 amount, int effectCount);
  // Undoes the effect (bonus and counters) and takes it out of the caster's list. The caller receives
  // the effect and decides when it goes.
  std::unique_ptr<LastingEffect> RemoveLastingEffect();

  bool EffectExpired() const { return effectExpired_; }
  // True until the first countdown.
  bool EffectJustAdded() const { return remainingDuration_ == totalDuration_; }
  Entity* AffectedEntity() const { return affectedEntity_; }
  AbilityEffect* Effect() const { return effect_; }
  int64 Value() const { return value_; }
  int64 DamageAbsorbed() const { return damageAbsorbed_; }
  int RemainingDuration() const { return remainingDuration_; }
  // The target's name in the log's name colour.
  std::string AffectedEntityName() const;

 private:
  LastingEffect(int64 value, AbilityEffect& effect, Entity& affectedEntity, Entity& source, CombatLog* log);
  void Apply();

  Entity* sourceEntity_;
  int remainingDuration_ = 0;
  int totalDuration_ = 0;
  int64 value_ = 0;
  int64 damageAbsorbed_ = 0;
  CombatLog* combatLog_;
  BonusAttribute bonus_;
  bool effectExpired_ = false;
  Entity* affectedEntity_;
  AbilityEffect* effect_;
};

// Removes every lasting effect that these combatants cast, undoing their bonuses on whoever carries
// them. A fight removes its heroes' effects itself; whoever releases the enemies after the result was
// collected (the arena button, a runner without screens) calls this for them.
void RemoveLastingEffectsOf(std::span<Entity* const> casters);

}  // namespace zv
