// Items (data/items/): materials, which stack, and equipment, of which every copy is an object of its own.
// A record's key is its item identifier written as a number in a text ("10101"). A record without a
// "kind" is a material:
//
//   "10101": {
//     "name": "Monster Skin", "rarity": "Common",
//     "icon": {"icon": "animal-hide", "primary": "#B98A5E"},
//     "description": "Tough hide, cured and ready for the leatherworker.",
//     "locationDescription": "Taken from the beasts of every area."
//   }
//
// Equipment names its kind (Weapon, Armor, Augment, Amplifier, Infusion, Rune), its slot, its tier and
// its recipe; a rune takes its name, text and picture from its skill:
//
//   "1001": {
//     "kind": "Weapon", "name": "Woodcutter's Axe", "slot": "Weapon", "ability": "w_chop",
//     "icon": {"icon": "wood-axe"}, "description": "...",
//     "bonusAttributes": [{"type": "Power", "bonusValue": 4}],
//     "recipe": {"goldCost": 40, "ingredients": [{"item": "10101", "quantity": 3, "discovery": true}]}
//   }
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/RecordKinds.h"
#include "core/ExtensionMethods.h"
#include "core/PictureRef.h"
#include "rules/combatants/Ability.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/InventoryItem.h"

namespace zv {

namespace {

enum class Kind { Material, Weapon, Armor, Augment, Amplifier, Infusion, Rune };

constexpr std::array<std::pair<std::string_view, Kind>, 7> kKindNames = {{{"Material", Kind::Material},
                                                                          {"Weapon", Kind::Weapon},
                                                                          {"Armor", Kind::Armor},
                                                                          {"Augment", Kind::Augment},
                                                                          {"Amplifier", Kind::Amplifier},
                                                                          {"Infusion", Kind::Infusion},
                                                                          {"Rune", Kind::Rune}}};

// A plain material as its file writes it.
struct MaterialFile {
  std::string kind;
  std::string name;
  ItemRarity rarity = ItemRarity::Common;
  PictureRef icon;
  std::string description;
  std::string locationDescription;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("kind", self.kind);
    visit("name", self.name);
    visit("rarity", self.rarity);
    visit("icon", self.icon);
    visit("description", self.description);
    visit("locationDescription", self.locationDescription);
  }
};

struct IngredientFile {
  std::string item;
  int quantity = 1;
  bool discovery = false;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("item", self.item);
    visit("quantity", self.quantity);
    visit("discovery", self.discovery);
  }
};

struct RecipeFile {
  int goldCost = 0;
  AdventurerType hero = AdventurerType::NONE;  // who must have been recruited
  std::vector<IngredientFile> ingredients;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("goldCost", self.goldCost);
    visit("hero", self.hero);
    visit("ingredients", self.ingredients);
  }
};

// Equipment of any kind as its file writes it; the fields of one kind only are refused on the others.
struct EquipmentFile {
  std::string kind;
  std::string name;
  PictureRef icon;
  std::string description;
  std::string locationDescription;
  EquipmentSlot slot = EquipmentSlot::NONE;
  int itemLevel = 0;
  std::vector<BonusAttribute> bonusAttributes;
  std::string ability;
  int infusionSlots = 0;
  bool preventDismantling = false;
  RecipeFile recipe;
  int defense = 0;     // armour
  int evasion = 0;     // armour
  int runePoints = 0;  // armour
  int power = 0;       // aura
  int accuracy = 0;    // aura
  int tier = 0;        // amplifier

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("kind", self.kind);
    visit("name", self.name);
    visit("icon", self.icon);
    visit("description", self.description);
    visit("locationDescription", self.locationDescription);
    visit("slot", self.slot);
    visit("itemLevel", self.itemLevel);
    visit("bonusAttributes", self.bonusAttributes);
    visit("ability", self.ability);
    visit("infusionSlots", self.infusionSlots);
    visit("preventDismantling", self.preventDismantling);
    visit("recipe", self.recipe);
    visit("defense", self.defense);
    visit("evasion", self.evasion);
    visit("runePoints", self.runePoints);
    visit("power", self.power);
    visit("accuracy", self.accuracy);
    visit("tier", self.tier);
  }
};

// The item identifier a record's key stands for: a whole number above 0 written plainly, so that two
// keys never name one item. 0 for a key that is none.
int ItemIdentifier(const RawRecord& record, BuildContext& context) {
  int id = 0;
  try {
    id = ParseItemIdentifier(record.id);
  } catch (const std::invalid_argument&) {
  }
  if (id <= 0 || std::to_string(id) != record.id) {
    context.Fail(record, "", "an item's identifier is a whole number above 0, written without sign or leading zeros");
    return 0;
  }
  return id;
}

std::shared_ptr<InventoryItem> BuildMaterial(const RawRecord& record, int id, BuildContext& context) {
  FieldReader reader = context.Reader(record);
  MaterialFile file;
  reader.ReadRecord(*record.json, file);
  if (file.name.empty()) reader.Fail("name", "needs a name");
  if (!file.icon.IsSet()) reader.Fail("icon", "needs a picture");
  if (file.description.empty()) reader.Fail("description", "needs a description");
  // The recipe and drop panels tell the player where to look for it.
  if (file.locationDescription.empty()) reader.Fail("locationDescription", "needs the text of where it is found");
  // Dismantling gives 10105 back as sparingly as the rarest materials: it is the Rare find of the first area.
  if (id == 10105 && file.rarity != ItemRarity::Rare) reader.Fail("rarity", "item 10105 is a Rare material");

  auto item = std::make_shared<InventoryItem>();
  item->SetItemID(id);
  item->SetName(file.name);
  item->SetAuthoredRarity(file.rarity);
  item->SetIcon(file.icon.Text());
  item->SetDescription(file.description);
  item->SetLocationDescription(file.locationDescription);
  return item;
}

// The slots a kind is authored with; a hero puts it into the slots of its own rules from there.
bool SlotFitsKind(Kind kind, EquipmentSlot slot) {
  switch (kind) {
    case Kind::Weapon:
      return slot == EquipmentSlot::Weapon || slot == EquipmentSlot::Weapon2h || slot == EquipmentSlot::Offhand;
    case Kind::Armor:
      return slot == EquipmentSlot::Head || slot == EquipmentSlot::Chest || slot == EquipmentSlot::Hands ||
             slot == EquipmentSlot::Feet;
    case Kind::Augment:
      return slot == EquipmentSlot::Aura;
    case Kind::Amplifier:
      return ExtensionMethods::IsPassiveRune(slot);
    case Kind::Infusion:
      return slot == EquipmentSlot::Infusion;
    case Kind::Rune:
      return slot == EquipmentSlot::ActiveRune1;
    case Kind::Material:
      break;
  }
  return false;
}

const char* SlotRule(Kind kind) {
  switch (kind) {
    case Kind::Weapon:
      return "a weapon's slot is Weapon, Weapon2h (two hands) or Offhand";
    case Kind::Armor:
      return "armour's slot is Head, Chest, Hands or Feet (an aura is an Augment)";
    case Kind::Augment:
      return "an Augment is an aura: its slot is Aura";
    case Kind::Amplifier:
      return "an Amplifier's slot is a passive one, PassiveRune1 to PassiveRune5";
    case Kind::Infusion:
      return "an infusion's slot is Infusion";
    case Kind::Rune:
      return "a rune is authored with the slot ActiveRune1";
    case Kind::Material:
      break;
  }
  return "";
}

std::shared_ptr<EquippableItem> NewItemOf(Kind kind) {
  switch (kind) {
    case Kind::Weapon:
      return std::make_shared<Weapon>();
    case Kind::Armor:
      return std::make_shared<Armor>();
    case Kind::Augment:
      return std::make_shared<Augment>();
    case Kind::Amplifier:
      return std::make_shared<Amplifier>();
    case Kind::Infusion:
      return std::make_shared<Infusion>();
    case Kind::Rune:
      return std::make_shared<EquippableRune>();
    case Kind::Material:
      break;
  }
  return nullptr;
}

bool HasNoRule(AttributeType type) { return type == AttributeType::Absorb || type == AttributeType::Balance; }

// What an equipment record needs once every item is built: its recipe's ingredients exist and are
// materials, and its rarity, which follows from them, is one its tier allows.
struct PendingRecipe {
  RawRecord record;
  Kind kind;
  int itemLevel;
  RecipeFile recipe;
};

std::shared_ptr<EquippableItem> BuildEquipment(const RawRecord& record, int id, Kind kind, BuildContext& context,
                                               std::vector<PendingRecipe>& pending) {
  FieldReader reader = context.Reader(record);
  EquipmentFile file;
  reader.ReadRecord(*record.json, file);
  const nlohmann::json& json = *record.json;

  const auto onlyFor = [&](const char* key, bool allowed, const char* rule) {
    if (!allowed && json.contains(key)) reader.Fail(key, rule);
  };
  onlyFor("defense", kind == Kind::Armor, "only armour has defense");
  onlyFor("evasion", kind == Kind::Armor, "only armour has evasion");
  onlyFor("runePoints", kind == Kind::Armor, "only armour has rune points");
  onlyFor("power", kind == Kind::Augment, "only an aura (Augment) has power");
  onlyFor("accuracy", kind == Kind::Augment, "only an aura (Augment) has accuracy");
  onlyFor("tier", kind == Kind::Amplifier, "only an Amplifier has a tier of its own");

  if (kind == Kind::Rune) {
    // The rune shows its skill's name, text and picture; its own would never be seen.
    for (const char* key : {"name", "icon", "description"})
      onlyFor(key, false, "a rune takes its name, text and picture from its skill");
  } else {
    if (file.name.empty()) reader.Fail("name", "needs a name");
    if (!file.icon.IsSet()) reader.Fail("icon", "needs a picture");
    if (file.description.empty()) reader.Fail("description", "needs a description");
  }
  if (!SlotFitsKind(kind, file.slot)) reader.Fail("slot", SlotRule(kind));

  const std::size_t tiers = context.Settings().upgrades.craftingTimeCostRatios.size();
  if (file.itemLevel < 0 || std::size_t(file.itemLevel) >= tiers)
    reader.Fail("itemLevel", "a tier runs from 0 to " + std::to_string(tiers - 1) +
                                 ", one for each crafting time ratio of the upgrade settings");
  const bool holdsInfusions = kind != Kind::Rune && kind != Kind::Infusion;
  if (file.infusionSlots < 0 || file.infusionSlots > 2 || (!holdsInfusions && file.infusionSlots != 0))
    reader.Fail("infusionSlots",
                holdsInfusions ? "authored infusion slots run from 0 to 2" : "runes and infusions hold no infusions");

  for (std::size_t i = 0; i < file.bonusAttributes.size(); ++i) {
    const BonusAttribute& bonus = file.bonusAttributes[i];
    const std::string at = "bonusAttributes[" + std::to_string(i) + "]";
    if (bonus.type == AttributeType::NONE) reader.Fail(at + ".type", "needs the stat it raises");
    if (HasNoRule(bonus.type)) reader.Fail(at + ".type", "this stat has no rule in the fight");
    if (bonus.BonusValue() == 0) reader.Fail(at + ".bonusValue", "a bonus of 0 does nothing");
  }
  if (kind == Kind::Infusion) {
    if (file.bonusAttributes.size() != 1) reader.Fail("bonusAttributes", "an infusion has exactly one bonus");
    for (const BonusAttribute& bonus : file.bonusAttributes)
      if (bonus.type == AttributeType::Titan) reader.Fail("bonusAttributes", "an infusion never carries Titan");
  }
  if (id == 4101 && kind != Kind::Infusion) reader.Fail("kind", "item 4101 is the infusion the workshop discounts");

  auto item = NewItemOf(kind);
  const bool grantsSkill = kind == Kind::Rune || (kind == Kind::Weapon && file.slot != EquipmentSlot::Offhand);
  if (!file.ability.empty()) {
    if (!grantsSkill) {
      reader.Fail("ability", kind == Kind::Weapon ? "an off-hand weapon has no skill: the main hand's is used"
                                                  : "only weapons and runes grant a skill");
    } else if (const Ability* ability = context.FindAbility(record, "ability", file.ability)) {
      if (kind == Kind::Rune)
        CheckRuneSkill(*ability, record, "ability", context);
      else
        CheckWeaponSkill(*ability, record, "ability", context);
      item->SetAbilityValue(ability->Clone(static_cast<AbilitySourceItem*>(item.get())));
    }
  } else if (kind == Kind::Rune) {
    reader.Fail("ability", "a rune needs the skill it grants");
  }

  item->SetItemID(id);
  item->SetName(file.name);
  item->SetIcon(file.icon.Text());
  item->SetDescription(file.description);
  item->SetLocationDescription(file.locationDescription);
  item->SetSlot(file.slot);
  item->SetTwoHanded(file.slot == EquipmentSlot::Weapon2h);
  item->SetItemLevel(file.itemLevel);
  item->SetAuthoredInfusionSlots(file.infusionSlots);
  item->SetPreventDismantling(file.preventDismantling);
  for (const BonusAttribute& bonus : file.bonusAttributes) item->BonusAttributes().push_back(bonus);
  if (auto* armor = dynamic_cast<Armor*>(item.get())) {
    armor->defense = file.defense;
    armor->evasion = file.evasion;
    armor->runePoints = file.runePoints;
  } else if (auto* aura = dynamic_cast<Augment*>(item.get())) {
    aura->power = file.power;
    aura->accuracy = file.accuracy;
  } else if (auto* amplifier = dynamic_cast<Amplifier*>(item.get())) {
    amplifier->SetTier(file.tier);
  }

  Recipe& recipe = item->RecipeValue();
  recipe.SetAuthoredGoldCost(file.recipe.goldCost);
  recipe.SetAdventurerType(static_cast<std::int32_t>(file.recipe.hero));
  recipe.SetResultID(id);
  pending.push_back({record, kind, file.itemLevel, std::move(file.recipe)});
  return item;
}

// The ingredients of one recipe, once every item is built.
void ResolveRecipe(const PendingRecipe& p, EquippableItem& item, BuildContext& context) {
  const RecipeFile& recipe = p.recipe;
  if (recipe.goldCost < 0) context.Fail(p.record, "recipe.goldCost", "must not be below 0");
  std::set<int> seen;
  bool discovery = false;
  ItemRarity rarest = ItemRarity::Misc;
  for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
    const IngredientFile& line = recipe.ingredients[i];
    const std::string at = "recipe.ingredients[" + std::to_string(i) + "]";
    if (line.quantity < 1) context.Fail(p.record, at + ".quantity", "must be at least 1");
    discovery = discovery || line.discovery;
    int id = 0;
    try {
      id = ParseItemIdentifier(line.item);
    } catch (const std::invalid_argument&) {
    }
    if (id <= 0) {
      context.Fail(p.record, at + ".item", "'" + line.item + "' is not an item identifier (a whole number above 0)");
      continue;
    }
    if (!seen.insert(id).second) context.Fail(p.record, at + ".item", "item " + line.item + " is listed twice");
    const std::shared_ptr<InventoryItem> ingredient = context.FindItem(p.record, at + ".item", id);
    if (!ingredient) continue;
    if (dynamic_cast<const EquippableItem*>(ingredient.get())) {
      context.Fail(p.record, at + ".item", "item " + line.item + " is equipment; ingredients are materials");
      continue;
    }
    rarest = std::max(rarest, ingredient->Rarity());
    auto recipeItem = std::make_shared<RecipeItem>();
    recipeItem->itemID = id;
    recipeItem->quantity = line.quantity;
    recipeItem->discovery = line.discovery;
    item.RecipeValue().RecipeItems().push_back(std::move(recipeItem));
  }

  // A path reward is always Rare and is never upgraded or dismantled: it may go without a recipe.
  if (p.kind == Kind::Amplifier && recipe.ingredients.empty() && recipe.goldCost == 0) return;
  // Every other copy is as rare as its rarest ingredient, and upgrades and dismantling price its recipe.
  if (recipe.ingredients.empty())
    return context.Fail(p.record, "recipe.ingredients",
                        "needs at least one ingredient: equipment is as rare as its rarest ingredient");
  if (discovery && recipe.goldCost == 0)
    context.Fail(p.record, "recipe.goldCost", "a recipe the player can discover needs a gold price");
  if (!discovery && recipe.goldCost != 0)
    context.Fail(p.record, "recipe.ingredients", "a recipe with a gold price needs a discovery ingredient");
  if ((p.itemLevel == 10 || p.itemLevel == 11) && rarest <= ItemRarity::Epic)
    context.Fail(p.record, "recipe.ingredients", "tiers 10 and 11 are rarer than Epic: so must an ingredient be");
}

}  // namespace

void BuildItems(const std::vector<RawRecord>& records, BuildContext& context) {
  std::vector<PendingRecipe> pending;
  for (const RawRecord& record : records) {
    const int id = ItemIdentifier(record, context);
    if (id == 0) continue;
    Kind kind = Kind::Material;
    if (record.json->is_object()) {
      if (const auto it = record.json->find("kind"); it != record.json->end() && it->is_string()) {
        const auto* const known = std::find_if(kKindNames.begin(), kKindNames.end(), [&](const auto& entry) {
          return entry.first == it->get<std::string>();
        });
        if (known == kKindNames.end()) {
          context.Fail(record, "kind",
                       "'" + it->get<std::string>() +
                           "' is not a kind: Material, Weapon, Armor, Augment, Amplifier, "
                           "Infusion or Rune");
          continue;
        }
        kind = known->second;
      }
    }
    if (id == 401 && kind == Kind::Material) context.Fail(record, "kind", "item 401 is the Veviz equipment");
    if (kind == Kind::Material)
      context.items.emplace(id, BuildMaterial(record, id, context));
    else
      context.items.emplace(id, BuildEquipment(record, id, kind, context, pending));
  }
  for (const PendingRecipe& p : pending)
    ResolveRecipe(p, dynamic_cast<EquippableItem&>(*context.items.at(ParseItemIdentifier(p.record.id))), context);
}

}  // namespace zv
