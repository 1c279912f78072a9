// The records the settings name by identifier, resolved once every kind is built, and what the builders
// of several kinds share.
#include "content/RecordKinds.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/items/InventoryItem.h"

namespace zv {

EntityRecord EntityFile::Record(FieldReader& reader) const {
  EntityRecord record = entity;
  if (record.entityName.empty()) reader.Fail("entityName", "needs a name");
  if (!spritePortrait.IsSet()) reader.Fail("spritePortrait", "needs a picture");
  record.spritePortrait = spritePortrait.Text();
  // The full picture defaults to the portrait.
  record.spriteFullImage = (spriteFullImage.IsSet() ? spriteFullImage : spritePortrait).Text();
  return record;
}

std::shared_ptr<InventoryItem> BuildContext::FindItem(const RawRecord& from, const std::string& field, int id) {
  if (const auto it = items.find(id); it != items.end()) return it->second;
  Fail(from, field, "no item " + std::to_string(id) + " in " + std::string(kItemKind.folder));
  return nullptr;
}

void ResolveSettingsRecords(BuildContext& context, const RecordFiles& files, LoadedContent& content) {
  const GlobalSettings& global = context.Settings().global;
  const auto fileOf = [&](const char* record) {
    const auto it = files.find(record);
    return it == files.end() ? std::string() : it->second;
  };
  const RawRecord globalRecord{fileOf("GlobalSettings"), "GlobalSettings", nullptr};

  if (const Ability* ability = context.FindAbility(globalRecord, "DefaultAbility", global.DefaultAbility)) {
    CheckWeaponSkill(*ability, globalRecord, "DefaultAbility", context);
    content.defaultAbility = context.abilities.at(global.DefaultAbility);
  }

  // The cyber attack is one damage effect on the enemies, sized by the attacker's best main stat; the
  // fight fires it once per turn, so it lasts no longer and triggers no further cyber attack.
  if (const Ability* ability = context.FindAbility(globalRecord, "Cybermancy", global.Cybermancy)) {
    const auto& effects = ability->Effects();
    if (effects.empty() || !IsDamage(effects[0]->EffectMode()) || effects[0]->Faction() != Faction::Enemies ||
        (effects[0]->ScalingAttribute() != AttributeType::Power &&
         effects[0]->ScalingAttribute() != AttributeType::Accuracy))
      context.Fail(globalRecord, "Cybermancy",
                   "the first effect must be damage on the enemies scaled by Power or Accuracy");
    for (const auto& effect : effects) {
      if (effect->BaseDuration() != 0) context.Fail(globalRecord, "Cybermancy", "its effects have no duration");
      if (effect->EffectMode() == EffectMode::CyberStrike)
        context.Fail(globalRecord, "Cybermancy", "it must not trigger itself (CyberStrike)");
    }
    content.cybermancy = context.abilities.at(global.Cybermancy);
  }

  if (!context.cyberEntity)
    context.Fail(globalRecord, "CyberEntity",
                 "no combatant '" + global.CyberEntity + "' in " + std::string(kEnemyKind.folder));
  content.cyberEntity = context.cyberEntity;
}

}  // namespace zv
