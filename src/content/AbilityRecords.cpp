// Abilities (data/abilities/): skills of weapons and runes, of enemies, and the settings' special ones.
//
//   "ember_bolt": {
//     "abilityName": "Ember Bolt", "effectType": "Offense", "runeCost": 2,
//     "sprite": {"icon": "fire-ray", "primary": "#FF8A3D"},
//     "effects": [{"targetingMode": "Front", "faction": "Enemies", "effectMode": "Damage",
//                  "scalingAttribute": "Power", "scalingValue": 1.4}]
//   }
#include <string>
#include <vector>

#include "content/RecordKinds.h"
#include "core/PictureRef.h"
#include "rules/combatants/Ability.h"

namespace zv {

namespace {

// An ability as its file writes it.
struct AbilityFile {
  std::string abilityName;
  AbilityEffectType effectType = AbilityEffectType::Offense;
  int runeCost = 0;
  PictureRef sprite;
  std::string simpleDescription;
  bool ignoreRetaliation = false;
  std::vector<AbilityEffectRecord> effects;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("abilityName", self.abilityName);
    visit("effectType", self.effectType);
    visit("runeCost", self.runeCost);
    visit("sprite", self.sprite);
    visit("simpleDescription", self.simpleDescription);
    visit("ignoreRetaliation", self.ignoreRetaliation);
    visit("effects", self.effects);
  }
};

// Stats, modes and targetings the fight has no rule for: an ability using one would do nothing.
bool HasNoRule(AttributeType type) { return type == AttributeType::Absorb || type == AttributeType::Balance; }

void CheckEffect(const AbilityEffectRecord& e, const std::string& at, FieldReader& reader) {
  if (e.targetingMode == Targeting::Strongest) reader.Fail(at + ".targetingMode", "Strongest selects nobody");
  // Every effect but a strike (which only passes its targeting on to the weapon skill) picks its targets
  // from one side: without a targeting it selects nobody, and without a side it finds no candidates, or
  // the heroes' own melee target and pairs whoever casts it.
  if (e.effectMode != EffectMode::Strike) {
    if (e.targetingMode == Targeting::NONE)
      reader.Fail(at + ".targetingMode", "needs a targeting: NONE selects nobody");
    const bool oneSide = e.faction == Faction::Allies || e.faction == Faction::Enemies;
    if (e.targetingMode != Targeting::Self && !oneSide) reader.Fail(at + ".faction", "needs the side it aims at");
  }
  if (e.effectMode == EffectMode::NONE) reader.Fail(at + ".effectMode", "needs a mode");
  if (e.effectMode == EffectMode::Silence) reader.Fail(at + ".effectMode", "Silence has no rule in the fight");
  if (HasNoRule(e.scalingAttribute)) reader.Fail(at + ".scalingAttribute", "this stat has no rule in the fight");
  if (HasNoRule(e.affectedAttribute)) reader.Fail(at + ".affectedAttribute", "this stat has no rule in the fight");
  if (e.strikeCount < 1) reader.Fail(at + ".strikeCount", "must be at least 1");
  // A duration counts the turn it is applied in: "for n turns" is n + 1, so 1 would end at once.
  if (e.duration < 0 || e.duration == 1)
    reader.Fail(at + ".duration", "must be 0 (at once) or at least 2 (one more than the turns it lasts)");
  if (IsBuffOrDebuff(e.effectMode)) {
    // A buff or debuff acts only while it lasts; without a duration it would change nothing.
    if (e.duration == 0) reader.Fail(at + ".duration", "a buff or debuff lasts: at least 2 (one more than its turns)");
    if (e.affectedAttribute == AttributeType::NONE) reader.Fail(at + ".affectedAttribute", "needs the stat it changes");
    if (e.effectValue < 0 || e.scalingValue < 0 || (e.effectValue == 0 && e.scalingValue == 0))
      reader.Fail(at + ".effectValue", "a buff or debuff is written as a positive amount");
    // A stacking buff scaled by the stat it raises would feed itself turn after turn.
    if (e.effectMode == EffectMode::Buff && e.canStack && e.scalingValue != 0 &&
        e.scalingAttribute == e.affectedAttribute)
      reader.Fail(at + ".scalingAttribute", "a stacking buff must not scale with the stat it raises");
  } else if (e.affectedAttribute != AttributeType::NONE) {
    reader.Fail(at + ".affectedAttribute", "only a buff or debuff changes a stat");
  }
}

bool HasStrikeEffect(const Ability& ability) {
  for (const auto& effect : ability.Effects())
    if (effect->EffectMode() == EffectMode::Strike) return true;
  return false;
}

}  // namespace

void BuildAbilities(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) {
    FieldReader reader = context.Reader(record);
    AbilityFile file;
    reader.ReadRecord(*record.json, file);
    if (file.abilityName.empty()) reader.Fail("abilityName", "needs a name");
    if (!file.sprite.IsSet()) reader.Fail("sprite", "needs a picture");
    if (file.effects.empty()) reader.Fail("effects", "needs at least one effect");
    if (file.runeCost < 0) reader.Fail("runeCost", "must not be below 0");
    for (std::size_t i = 0; i < file.effects.size(); ++i)
      CheckEffect(file.effects[i], "effects[" + std::to_string(i) + "]", reader);

    auto ability = std::make_shared<Ability>();
    ability->SetAbilityName(file.abilityName);
    ability->SetEffectType(file.effectType);
    ability->SetRuneCost(file.runeCost);
    ability->SetSprite(file.sprite.Text());
    ability->SetSimpleDescription(file.simpleDescription);
    ability->SetIgnoreRetaliation(file.ignoreRetaliation);
    for (const AbilityEffectRecord& effect : file.effects) ability->AddEffect(effect);

    const bool strikeFlag = HasFlag(file.effectType, AbilityEffectType::Strike);
    if (strikeFlag != HasStrikeEffect(*ability))
      reader.Fail("effectType", strikeFlag ? "a strike skill needs a Strike effect"
                                           : "a skill with a Strike effect needs the Strike flag");
    context.abilities.emplace(record.id, std::move(ability));
  }
}

void CheckWeaponSkill(const Ability& ability, const RawRecord& from, const std::string& field, BuildContext& context) {
  if (ability.EffectType() != AbilityEffectType::Weapon)
    context.Fail(from, field, "a weapon skill has exactly the type Weapon");
  if (ability.RuneCost() != 0) context.Fail(from, field, "a weapon skill costs 0");
  if (HasStrikeEffect(ability)) context.Fail(from, field, "a weapon skill has no Strike effect");
}

void CheckRuneSkill(const Ability& ability, const RawRecord& from, const std::string& field, BuildContext& context) {
  if (HasFlag(ability.EffectType(), AbilityEffectType::Weapon))
    context.Fail(from, field, "a rune's skill is not a weapon skill");
  if (ability.RuneCost() < 1) context.Fail(from, field, "a rune's skill costs 1 or more");
}

const Ability* BuildContext::FindAbility(const RawRecord& from, const std::string& field, std::string_view id) {
  if (const auto it = abilities.find(id); it != abilities.end()) return it->second.get();
  Fail(from, field, "no ability '" + std::string(id) + "' in " + std::string(kAbilityKind.folder));
  return nullptr;
}

}  // namespace zv
