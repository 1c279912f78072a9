// A whole fight, four against four, with buffs, debuffs, damage and healing over time and the log
// recorded: 50 and 500 rounds (the classic round limit). Nobody falls, so every fight runs to the limit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/LastingEffect.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/Fight.h"
#include "rules/fight/HitCalculator.h"

namespace zv {
namespace {

class Foe final : public Entity {
 public:
  bool IsEnemy() const override { return true; }
};

// The amount scales with Power at a factor of 1. Callers pass duration 3 for Venom and the first
// heal of Renew, and 0 for the direct hit of Cleave and the self heal.
AbilityEffectRecord Effect(EffectMode mode, Targeting targeting, Faction faction, int duration) {
  AbilityEffectRecord record;
  record.effectMode = mode;
  record.targetingMode = targeting;
  record.faction = faction;
  record.scalingAttribute = AttributeType::Power;
  record.scalingValue = 1.0f;
  record.duration = duration;
  return record;
}

// Starts from Effect with a fixed duration of 3, then replaces the Power scaling with NONE and
// gives the amount in effectValue, such as 20 Power for Rally.
AbilityEffectRecord StatChange(EffectMode mode, Targeting targeting, Faction faction, AttributeType stat, int value,
                               bool stacks) {
  AbilityEffectRecord record = Effect(mode, targeting, faction, 3);
  record.scalingAttribute = AttributeType::NONE;
  record.affectedAttribute = stat;
  record.effectValue = value;
  record.canStack = stacks;
  return record;
}

// Owns both sides and their abilities. Heroes and Foes hand out raw pointers to what it owns, so
// it has to outlive the fights that use them.
class Teams {
 public:
  Teams() {
    const char* heroNames[] = {"Aria", "Bram", "Cleo", "Dain"};
    const char* foeNames[] = {"Ghoul", "Wraith", "Cave Troll", "Lich"};
    for (int place = 0; place < 4; ++place) {
      heroes_.push_back(Make(std::make_unique<Entity>(), heroNames[place], place));
      foes_.push_back(Make(std::make_unique<Foe>(), foeNames[place], place));
    }
  }

  std::vector<Entity*> Heroes() const { return Pointers(heroes_); }
  std::vector<Entity*> Foes() const { return Pointers(foes_); }

 private:
  std::unique_ptr<Entity> Make(std::unique_ptr<Entity> entity, const std::string& name, int place) {
    EntityRecord& record = entity->Record();
    record.entityName = name;
    record.baseMaxEnduranceLong = 1'000'000'000'000;  // nobody falls in 500 rounds
    // Places 0 to 3 get 200, 220, 240 and 260 power and, below, 150, 180, 210 and 240 evasion.
    record.basePower = 200 + place * 20;
    record.baseDefense = 200;
    record.baseAccuracy = 200;
    record.baseEvasion = 150 + place * 30;
    entity->Init();
    entity->GetAttribute(AttributeType::Lifesteal)->AddFlatValueBonus(5, BonusValueType::Base);
    entity->GetAttribute(AttributeType::Berserk)->AddFlatValueBonus(10, BonusValueType::Base);
    entity->ResetHealth();
    entity->CurrentCombatPosition = static_cast<CombatPosition>(place + 1);

    Entity* owner = entity.get();
    // Keeps the ability in abilities_ and returns a raw pointer. When the vector grows only the
    // unique_ptrs move, so pointers returned earlier still hold.
    auto add = [&](const std::string& ability, std::initializer_list<AbilityEffectRecord> effects) {
      auto made = std::make_unique<Ability>();
      made->SetAbilityName(ability);
      for (const AbilityEffectRecord& effect : effects) made->AddEffect(effect);
      made->SetOwner(owner);
      abilities_.push_back(std::move(made));
      return abilities_.back().get();
    };
    owner->SetAbility(0, add("Venom", {Effect(EffectMode::Damage, Targeting::Area, Faction::Enemies, 3)}));
    // The buff stacks for places 0 and 2 but not for 1 and 3, so each side carries both kinds.
    owner->SetAbility(1, add("Rally", {StatChange(EffectMode::Buff, Targeting::Area, Faction::Allies,
                                                  AttributeType::Power, 20, place % 2 == 0)}));
    owner->SetAbility(2, add("Cleave", {Effect(EffectMode::Damage, Targeting::Front, Faction::Enemies, 0),
                                        StatChange(EffectMode::Debuff, Targeting::Melee, Faction::Enemies,
                                                   AttributeType::Defense, 10, true)}));
    owner->SetAbility(3, add("Renew", {Effect(EffectMode::Heal, Targeting::Damaged, Faction::Allies, 3),
                                       Effect(EffectMode::Heal, Targeting::Self, Faction::Allies, 0)}));
    return entity;
  }

  static std::vector<Entity*> Pointers(const std::vector<std::unique_ptr<Entity>>& list) {
    std::vector<Entity*> pointers;
    pointers.reserve(list.size());
    for (const auto& entity : list) pointers.push_back(entity.get());
    return pointers;
  }

  // Declared before the entities and so destroyed after them: the abilities outlive the entities
  // that were given raw pointers to them.
  std::vector<std::unique_ptr<Ability>> abilities_;
  std::vector<std::unique_ptr<Entity>> heroes_;
  std::vector<std::unique_ptr<Entity>> foes_;
};

void BM_FourAgainstFour(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  SettingsSet set;
  set.gameModes.ClassicRoundLimit = rounds;
  ScopedSettings settings(set);
  // One generator serves both Fight and HitCalculator. It is seeded once, before the loop, so
  // later iterations go on with its sequence instead of repeating the first fight's.
  SeededRandom random(7);
  Fight::SetRandom(&random);
  HitCalculator::SetRandom(&random);
  Teams teams;
  std::size_t lines = 0;
  for (auto _ : state) {
    Fight fight(teams.Heroes(), teams.Foes(), nullptr, 0, false);
    FightResults results = fight.StartFight(1, 1, 0, false);
    // A fight that runs in full reports one less than the limit: 49 for 50 rounds.
    if (results.totalRounds != rounds - 1) state.SkipWithError("the fight did not reach the round limit");
    lines = results.newCombatLog->LineCount();
    benchmark::DoNotOptimize(results);
    // The same teams fight in every iteration, so effects still on the foes are taken off before
    // the next fight. This is part of the timed body.
    RemoveLastingEffectsOf(teams.Foes());
  }
  state.counters["log_lines"] = static_cast<double>(lines);
  // The generator is local to this function, so the pointers to it are cleared before it goes out
  // of scope.
  Fight::SetRandom(nullptr);
  HitCalculator::SetRandom(nullptr);
}
BENCHMARK(BM_FourAgainstFour)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
