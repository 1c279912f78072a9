/*
 * Builds combatants, effect records, abilities and arenas with numbers small enough to work out a
 * fight by hand. Stats gathers base values in a chain, SetUpEntity writes them into an entity, and
 * Roster creates and owns heroes, enemies and abilities and hands out references to them.
 * Entities, abilities and arenas point at one another with raw pointers, so a roster has to
 * outlive a fight that uses its members. The arena classes return fixed or test-set answers and
 * record what the fight reports back.
 */
#pragma once
// Small combatants, abilities and arenas built in code for the fight tests.
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/fight/FightArena.h"

namespace zv::test::fights {

class TestHero : public Entity {
 public:
  // Not owned. It stays null until a test assigns it, and DefaultRuneAbility then returns null as
  // well.
  Ability* rune = nullptr;  // the default rune's ability: strikes and ripostes
  Ability* DefaultRuneAbility() const override { return rune; }
};

class TestEnemy : public Entity {
 public:
  Ability* defaultAbility = nullptr;
  bool IsEnemy() const override { return true; }
  Ability* DefaultAbility() const override { return defaultAbility; }
};

// Setters return the object itself, so a whole set of stats fits into one argument, as in
// Stats().Health(10).With(AttributeType::Reflect, 100). With the defaults, a plain hit of Power
// 100 against Defense 100 lets 50 through.
struct Stats {
  int64 health = 1000;
  int power = 100;
  int defense = 100;
  int accuracy = 100;
  int evasion = 100;
  // Flat base bonuses on any other stat.
  std::vector<std::pair<AttributeType, int64>> extra;

  Stats& Health(int64 value) {
    health = value;
    return *this;
  }
  Stats& Power(int value) {
    power = value;
    return *this;
  }
  Stats& Defense(int value) {
    defense = value;
    return *this;
  }
  Stats& Accuracy(int value) {
    accuracy = value;
    return *this;
  }
  Stats& Evasion(int value) {
    evasion = value;
    return *this;
  }
  // Appends instead of replacing: naming the same attribute twice adds both bonuses.
  Stats& With(AttributeType type, int64 value) {
    extra.emplace_back(type, value);
    return *this;
  }
};

// The order matters. Base values go into the record before Init, extra bonuses are added to the
// attributes after it, and health is reset once all stats are in place.
inline void SetUpEntity(Entity& entity, const std::string& name, CombatPosition place, const Stats& stats) {
  EntityRecord& record = entity.Record();
  record.entityName = name;
  record.baseMaxEnduranceLong = stats.health;
  record.basePower = stats.power;
  record.baseDefense = stats.defense;
  record.baseAccuracy = stats.accuracy;
  record.baseEvasion = stats.evasion;
  entity.Init();
  for (const auto& [type, value] : stats.extra) {
    // An attribute the entity does not have is skipped silently, so a test that asks for one gets
    // no bonus and no error.
    if (Attribute* attribute = entity.GetAttribute(type)) attribute->AddFlatValueBonus(value, BonusValueType::Base);
  }
  entity.ResetHealth();
  entity.CurrentCombatPosition = place;
}

// An attack of Power x scaling on the chosen targets.
inline AbilityEffectRecord Attack(Targeting targeting, float scaling = 1.0f, int duration = 0,
                                  EffectMode mode = EffectMode::Damage) {
  AbilityEffectRecord record;
  record.targetingMode = targeting;
  // Fixed to Enemies for every record made here, which is why Heal has to overwrite it afterwards.
  record.faction = Faction::Enemies;
  record.effectMode = mode;
  record.scalingAttribute = AttributeType::Power;
  record.scalingValue = scaling;
  record.duration = duration;
  return record;
}

// Starts from an attack with duration 0 and turns its faction round, so healing scales with Power
// as well.
inline AbilityEffectRecord Heal(Targeting targeting, float scaling = 1.0f) {
  AbilityEffectRecord record = Attack(targeting, scaling, 0, EffectMode::Heal);
  record.faction = Faction::Allies;
  return record;
}

inline AbilityEffectRecord Buff(Targeting targeting, AttributeType attribute, int value, int duration,
                                Faction faction = Faction::Allies, EffectMode mode = EffectMode::Buff) {
  AbilityEffectRecord record;
  record.targetingMode = targeting;
  record.faction = faction;
  record.effectMode = mode;
  // No stat scales the buff; its size is the plain effectValue.
  record.scalingAttribute = AttributeType::NONE;
  record.affectedAttribute = attribute;
  record.effectValue = value;
  record.duration = duration;
  return record;
}

// Owns the combatants and abilities of one test.
class Roster {
 public:
  // The reference is taken before the pointer moves into the vector. It stays valid when the
  // vector grows, because the vector moves the pointers and not the heroes.
  TestHero& Hero(const std::string& name, CombatPosition place, const Stats& stats = {}) {
    auto hero = std::make_unique<TestHero>();
    SetUpEntity(*hero, name, place, stats);
    TestHero& ref = *hero;
    heroes_.push_back(std::move(hero));
    return ref;
  }
  TestEnemy& Enemy(const std::string& name, CombatPosition place, const Stats& stats = {}) {
    auto enemy = std::make_unique<TestEnemy>();
    SetUpEntity(*enemy, name, place, stats);
    TestEnemy& ref = *enemy;
    enemies_.push_back(std::move(enemy));
    return ref;
  }
  Ability& NewAbility(const std::string& name, Entity* owner, std::initializer_list<AbilityEffectRecord> effects) {
    auto ability = std::make_unique<Ability>();
    ability->SetAbilityName(name);
    // Effects keep the order of the list, so Effects()[0] is the first one given.
    for (const AbilityEffectRecord& effect : effects) ability->AddEffect(effect);
    ability->SetOwner(owner);
    Ability& ref = *ability;
    abilities_.push_back(std::move(ability));
    return ref;
  }
  // The same ability in the four rotating slots.
  static void EquipAll(Entity& entity, Ability& ability) {
    // All four slots share one Ability object, so whatever it stores is common to them.
    for (int slot = 0; slot < 4; ++slot) entity.SetAbility(slot, &ability);
  }

  // Listed in order of creation, not by place. The fight sorts the entities into places by their
  // CombatPosition.
  std::vector<Entity*> Heroes() const {
    std::vector<Entity*> list;
    for (const auto& hero : heroes_) list.push_back(hero.get());
    return list;
  }
  std::vector<Entity*> Enemies() const {
    std::vector<Entity*> list;
    for (const auto& enemy : enemies_) list.push_back(enemy.get());
    return list;
  }

 private:
  // Members are destroyed in reverse order, so the abilities go before the enemies and heroes that
  // own them.
  std::vector<std::unique_ptr<TestHero>> heroes_;
  std::vector<std::unique_ptr<TestEnemy>> enemies_;
  std::vector<std::unique_ptr<Ability>> abilities_;
};

class TestArena final : public FightArena {
 public:
  bool eternal = false;
  ItemRarity rarity = ItemRarity::Common;
  // Filled with ones until SetEnemyHealthRatioAtStart replaces it, so a test can read afterwards
  // what the fight reported.
  std::array<float, 4> enemyHealthRatioAtStart{1, 1, 1, 1};

  bool Eternal() const override { return eternal; }
  ItemRarity Rarity() const override { return rarity; }
  int ArenaLevel() const override { return 1; }
  bool Void() const override { return false; }
  float RoundDuration() const override { return 1; }
  int MinimumTime() const override { return 0; }
  void SetEnemyHealthRatioAtStart(const std::array<float, 4>& ratios) override { enemyHealthRatioAtStart = ratios; }
};

class TestArenaIcon final : public FightArenaIcon {
 public:
  // Both arenas are borrowed and null by default; a test sets them before it hands the icon to a
  // fight.
  FightArena* firstStage = nullptr;
  FightArena* current = nullptr;
  FightArena* ArenaOfFirstStage() override { return firstStage; }
  FightArena* CurrentArena() override { return current; }
};

// A draw that the hit roll turns into exactly `roll` (the roll is the draw times 100, rounded up).
inline float HitRoll(int roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

}  // namespace zv::test::fights
