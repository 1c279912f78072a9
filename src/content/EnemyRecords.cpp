// Enemies (data/enemies/), and the special combatant that carries the cyber attack.
//
// An enemy's key is its name: arenas name their foes by it, and it is the name the fight shows.
//
//   "Grey Wolf": {
//     "description": "Hunts in pairs and goes for the throat.",
//     "spritePortrait": {"icon": "wolf-head", "primary": "#9AA0A8"},
//     "baseMaxEndurance": 140, "basePower": 14, "baseDefense": 6, "baseAccuracy": 12, "baseEvasion": 10,
//     "innateStat": {"type": "Speed", "bonusValue": 5},
//     "defaultAbility": "e1_bite",
//     "abilitySet": [["e1_bite", "e1_bite", "e1_howl", "e1_bite"]]
//   }
#include <string>
#include <vector>

#include "content/RecordKinds.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/Enemy.h"

namespace zv {

namespace {

// An enemy as its file writes it: an entity without its name (the key), and its skills by identifier.
struct EnemyFile {
  EntityFile entity;
  std::vector<std::vector<std::string>> abilitySet;
  EnemySkillMode skillMode = EnemySkillMode::Normal;
  std::string defaultAbility;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    EntityFile::VisitFields(self.entity, visit);
    visit("abilitySet", self.abilitySet);
    visit("skillMode", self.skillMode);
    visit("defaultAbility", self.defaultAbility);
  }
};

// The stats every enemy's level scaling raises on its own; the level-up table holds one bonus a type,
// so an innate stat of one of them would be overwritten.
bool IsMainStat(AttributeType type) {
  return type == AttributeType::Power || type == AttributeType::Accuracy || type == AttributeType::Health ||
         type == AttributeType::Defense || type == AttributeType::Evasion;
}

void CheckInnateStat(const BonusAttribute& stat, const char* field, FieldReader& reader) {
  if (stat.type == AttributeType::NONE) return;
  if (IsMainStat(stat.type))
    reader.Fail(std::string(field) + ".type", "an innate stat is none of Power, Accuracy, Health, Defense and Evasion");
  if (stat.type == AttributeType::Absorb || stat.type == AttributeType::Balance)
    reader.Fail(std::string(field) + ".type", "this stat has no rule in the fight");
  if (stat.bonusValue == 0) reader.Fail(std::string(field) + ".bonusValue", "an innate stat needs an amount");
}

// An enemy has no weapon and no cyber attack of its own: strikes and cyber attacks would do nothing.
void CheckEnemySkill(const Ability& ability, const RawRecord& from, const std::string& field, BuildContext& context) {
  if (HasFlag(ability.EffectType(), AbilityEffectType::Strike))
    context.Fail(from, field, "an enemy has no weapon skill to strike with");
  for (const auto& effect : ability.Effects()) {
    if (effect->EffectMode() == EffectMode::Strike)
      context.Fail(from, field, "an enemy has no weapon skill to strike with");
    if (effect->EffectMode() == EffectMode::CyberStrike)
      context.Fail(from, field, "an enemy has no cyber attack to trigger");
  }
}

std::unique_ptr<Ability> EnemySkill(const RawRecord& record, const std::string& field, const std::string& id,
                                    Enemy& owner, BuildContext& context) {
  const Ability* ability = context.FindAbility(record, field, id);
  if (ability == nullptr) return nullptr;
  CheckEnemySkill(*ability, record, field, context);
  return ability->Clone(&owner);
}

void BuildCyberEntity(const RawRecord& record, BuildContext& context) {
  FieldReader reader = context.Reader(record);
  EntityFile file;
  reader.ReadRecord(*record.json, file);
  context.cyberEntity = std::make_shared<CyberEntity>();
  context.cyberEntity->Record() = file.Record(reader);
}

void BuildEnemy(const RawRecord& record, BuildContext& context) {
  FieldReader reader = context.Reader(record);
  EnemyFile file;
  reader.ReadRecord(*record.json, file);
  if (record.json->is_object() && record.json->contains("entityName"))
    reader.Fail("entityName", "an enemy's name is its key; leave entityName out");
  file.entity.entity.entityName = record.id;

  auto enemy = std::make_shared<Enemy>();
  enemy->Record() = file.entity.Record(reader);
  enemy->SetSkillMode(file.skillMode);

  const EntityRecord& stats = enemy->Record();
  // The enemy's card shows it.
  if (stats.description.empty() || stats.description == EntityRecord{}.description)
    reader.Fail("description", "needs a description");
  if (stats.baseMaxEnduranceLong <= 0 && stats.baseMaxEndurance <= 0)
    reader.Fail("baseMaxEndurance", "an enemy needs health above 0");
  for (const auto& [field, value] : {std::pair{"basePower", stats.basePower},
                                     {"baseDefense", stats.baseDefense},
                                     {"baseAccuracy", stats.baseAccuracy},
                                     {"baseEvasion", stats.baseEvasion}})
    if (value < 0) reader.Fail(field, "must not be below 0");
  if (stats.endlessBaseStatsBonus <= 0) reader.Fail("endlessBaseStatsBonus", "must be above 0");
  CheckInnateStat(stats.innateStat, "innateStat", reader);
  CheckInnateStat(stats.innateStat2, "innateStat2", reader);
  if (stats.innateStat.type != AttributeType::NONE && stats.innateStat.type == stats.innateStat2.type)
    reader.Fail("innateStat2.type", "the two innate stats have different types");

  if (file.defaultAbility.empty()) {
    reader.Fail("defaultAbility", "an enemy needs the skill it hits back with");
  } else if (auto ability = EnemySkill(record, "defaultAbility", file.defaultAbility, *enemy, context)) {
    bool hits = false;
    for (const auto& effect : ability->Effects())
      hits = hits || (IsDamage(effect->EffectMode()) && effect->Faction() == Faction::Enemies);
    if (!hits) reader.Fail("defaultAbility", "the skill an enemy hits back with must deal damage to its foes");
    enemy->SetDefaultAbility(std::move(ability));
  }

  // A normal foe takes set k at level k, four skills that the fight uses in turn; a reflection foe takes
  // one skill of each set a day, one set per ability slot.
  const bool reflection = file.skillMode == EnemySkillMode::Reflection;
  const std::size_t sets = file.abilitySet.size();
  if (sets == 0) {
    reader.Fail("abilitySet", "an enemy needs at least one set of skills");
  } else if (reflection && (sets < 4 || sets > static_cast<std::size_t>(Entity::kAbilitySlots))) {
    reader.Fail("abilitySet", "a reflection enemy has four or five sets, one per ability slot");
  }
  for (std::size_t s = 0; s < sets; ++s) {
    const std::string at = "abilitySet[" + std::to_string(s) + "]";
    const std::vector<std::string>& ids = file.abilitySet[s];
    if (!reflection && ids.size() != static_cast<std::size_t>(Enemy::kPresetSetSize))
      reader.Fail(at, "a set holds exactly four skills, used in turn");
    if (reflection && ids.empty()) reader.Fail(at, "a set needs at least one skill");
    Enemy::PresetAbilitySet set;
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (auto ability = EnemySkill(record, at + "[" + std::to_string(i) + "]", ids[i], *enemy, context))
        set.Abilities.push_back(std::move(ability));
    enemy->AbilitySet().push_back(std::move(set));
  }
  context.enemies.emplace(record.id, std::move(enemy));
}

}  // namespace

void BuildEnemies(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) {
    if (record.id == context.Settings().global.CyberEntity)
      BuildCyberEntity(record, context);
    else
      BuildEnemy(record, context);
  }
}

const Enemy* BuildContext::FindEnemy(const RawRecord& from, const std::string& field, std::string_view name) {
  if (const auto it = enemies.find(name); it != enemies.end()) return it->second.get();
  Fail(from, field, "no enemy '" + std::string(name) + "' in " + std::string(kEnemyKind.folder));
  return nullptr;
}

}  // namespace zv
