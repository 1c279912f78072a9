// The records the settings name by identifier, resolved once every kind is built, and what the builders
// of several kinds share.
#include <map>
#include <optional>
#include <stdexcept>

#include "content/RecordKinds.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/InventoryItem.h"

namespace zv {

namespace {

// The item a settings field names; none when it is missing (an error then). A text that is no identifier
// was reported by the settings contract already.
std::shared_ptr<InventoryItem> SettingsItem(BuildContext& context, const RawRecord& from, const std::string& field,
                                            const std::string& idText) {
  int id = 0;
  try {
    id = ParseItemIdentifier(idText);
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
  return id > 0 ? context.FindItem(from, field, id) : nullptr;
}

// The item a settings field names, which the code takes for a plain material; of `rarity` when given.
void CheckMaterial(BuildContext& context, const RawRecord& from, const char* field, const std::string& idText,
                   std::optional<ItemRarity> rarity = std::nullopt) {
  const std::shared_ptr<InventoryItem> item = SettingsItem(context, from, field, idText);
  if (!item) return;
  if (dynamic_cast<const EquippableItem*>(item.get()))
    return context.Fail(from, field, "item " + idText + " must be a material, not equipment");
  if (rarity && item->Rarity() != *rarity)
    context.Fail(from, field,
                 "item " + idText + " must be a " + std::string(EnumName(*rarity)) + " material, as its upgrade step");
}

// The Solo modes put these on every hero in place of the hero's own: equipment for distinct slots that a
// hero starts with, never a passive slot or the character rune's.
void CheckSoloGear(BuildContext& context, const RawRecord& from, const std::vector<std::string>& ids) {
  std::map<EquipmentSlot, std::size_t> taken;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string field = "SoloModeStartingInventory[" + std::to_string(i) + "]";
    const std::shared_ptr<InventoryItem> found = SettingsItem(context, from, field, ids[i]);
    if (!found) continue;
    const auto item = std::dynamic_pointer_cast<EquippableItem>(found);
    if (!item) {
      context.Fail(from, field, "item " + ids[i] + " is not equipment");
      continue;
    }
    const EquipmentSlot slot = item->Slot();
    if (IsStackingBonusSlot(slot) || slot == EquipmentSlot::CharacterRune) {
      context.Fail(from, field, "item " + ids[i] + " is for a passive slot, which heroes do not start with");
      continue;
    }
    std::vector<EquipmentSlot> slots{slot};
    if (slot == EquipmentSlot::Weapon2h) slots = {EquipmentSlot::Weapon, EquipmentSlot::Offhand};
    for (const EquipmentSlot s : slots)
      if (const auto [it, fresh] = taken.emplace(s, i); !fresh)
        context.Fail(from, field,
                     "its slot already holds SoloModeStartingInventory[" + std::to_string(it->second) + "]");
  }
}

// Fresh copies of the starting items: a material entry is one stack of its amount, an equipment entry
// that many copies.
ItemList StartingItems(BuildContext& context, const RawRecord& from, const StartingInventory& inventory) {
  ItemList items;
  for (std::size_t i = 0; i < inventory.StartingItems.size(); ++i) {
    const StartingItem& entry = inventory.StartingItems[i];
    const std::string field = "StartingItems[" + std::to_string(i) + "].item";
    const std::shared_ptr<InventoryItem> item = SettingsItem(context, from, field, entry.item);
    if (!item || entry.quantity < 1) continue;
    if (item->Stackable()) {
      ItemPtr stack = item->Clone();
      stack->SetStackedQuantity(entry.quantity);
      items.push_back(std::move(stack));
    } else {
      for (int n = 0; n < entry.quantity; ++n) items.push_back(item->Clone());
    }
  }
  return items;
}

}  // namespace

EntityRecord EntityFile::Record(FieldReader& reader) const {
  EntityRecord record = entity;
  if (record.entityName.empty()) reader.Fail("entityName", "needs a name");
  if (!spritePortrait.IsSet()) reader.Fail("spritePortrait", "needs a picture");
  record.spritePortrait = spritePortrait.Text();
  // The full picture defaults to the portrait.
  record.spriteFullImage = (spriteFullImage.IsSet() ? spriteFullImage : spritePortrait).Text();
  return record;
}

bool IsFileNameSafe(const std::string& name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
      return false;
  return true;
}

std::shared_ptr<InventoryItem> BuildContext::FindItem(const RawRecord& from, const std::string& field, int id) {
  if (const auto it = items.find(id); it != items.end()) return it->second;
  Fail(from, field, "no item " + std::to_string(id) + " in " + std::string(kItemKind.folder));
  return nullptr;
}

std::shared_ptr<InventoryItem> BuildContext::FindItem(const RawRecord& from, const std::string& field,
                                                      const std::string& idText) {
  int id = 0;
  try {
    id = ParseItemIdentifier(idText);
  } catch (const std::invalid_argument&) {
  }
  if (id > 0) return FindItem(from, field, id);
  Fail(from, field, "'" + idText + "' is not an item identifier (a whole number above 0)");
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

  CheckMaterial(context, globalRecord, "monsterSkin", global.monsterSkin);
  const UpgradeSettings& upgrades = context.Settings().upgrades;
  const RawRecord upgradeRecord{fileOf("UpgradeSettings"), "UpgradeSettings", nullptr};
  CheckMaterial(context, upgradeRecord, "tier1UpgradeIngredient", upgrades.tier1UpgradeIngredient);
  CheckMaterial(context, upgradeRecord, "tier2UpgradeIngredient", upgrades.tier2UpgradeIngredient);
  CheckMaterial(context, upgradeRecord, "tier3UpgradeIngredient", upgrades.tier3UpgradeIngredient);
  CheckMaterial(context, upgradeRecord, "tier4UpgradeIngredient", upgrades.tier4UpgradeIngredient);
  // Each rarity step spends the material of the rarity it raises from.
  CheckMaterial(context, upgradeRecord, "commonRarityUpgradeMaterial", upgrades.commonRarityUpgradeMaterial,
                ItemRarity::Common);
  CheckMaterial(context, upgradeRecord, "rareRarityUpgradeMaterial", upgrades.rareRarityUpgradeMaterial,
                ItemRarity::Rare);
  CheckMaterial(context, upgradeRecord, "epicRarityUpgradeMaterial", upgrades.epicRarityUpgradeMaterial,
                ItemRarity::Epic);

  const RawRecord modesRecord{fileOf("GameModeSettings"), "GameModeSettings", nullptr};
  CheckSoloGear(context, modesRecord, context.Settings().gameModes.SoloModeStartingInventory);
  const RawRecord startRecord{fileOf("StartingInventory"), "StartingInventory", nullptr};
  content.startingItems = StartingItems(context, startRecord, context.Settings().startingInventory);

  if (!context.cyberEntity)
    context.Fail(globalRecord, "CyberEntity",
                 "no combatant '" + global.CyberEntity + "' in " + std::string(kEnemyKind.folder));
  content.cyberEntity = context.cyberEntity;
}

}  // namespace zv
