// Items load with every field, and the loader refuses what the item rules could not work with: keys that
// are no identifiers, materials without their texts, and settings that name the wrong kind of item.
#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/InventoryItem.h"

namespace zv {
namespace {

using fixture::Describe;
using fixture::Files;
using fixture::json;

// Both paths are keys into Files, whose entries hold JSON as text. A test parses an entry, changes
// the parsed value and must dump it back under the same key, or Load still sees the old text.
constexpr const char* kItems = "data/items/base.json";
constexpr const char* kAbilities = "data/abilities/base.json";

// Scans the loaded items one by one and returns null when no record has the identifier. The
// pointer belongs to the content, so it must not be used after the ContentLoad that holds it is
// gone.
const InventoryItem* Find(const LoadedContent& content, int id) {
  for (const auto& item : content.records.items)
    if (item->ItemID() == id) return item.get();
  return nullptr;
}

// Adds one material to the fixture's own items rather than replacing them, because the settings
// also refer to items such as 7 and 43 and would fail to load without them.
TEST(ItemRecords, MaterialsLoadWithEveryField) {
  Files files;
  json items = json::parse(files[kItems]);
  // The record names no kind, which makes it a material: the checks below expect it to be
  // stackable. Its key is the item's identifier, so 1234 appears nowhere inside the record.
  items["1234"] = json::parse(R"({
    "name": "Moonlit Acorn", "rarity": "Rare",
    "icon": {"icon": "peaks", "primary": "#C9D8FF", "secondary": "#8C6A3F"},
    "description": "Glows after dark.", "locationDescription": "In the woods."})");
  files[kItems] = items.dump();
  const ContentLoad load = files.Load();
  ASSERT_TRUE(load.Ok()) << Describe(load.errors);

  const auto& list = load.content->records.items;
  // The order is by number, not by key text. As text "1234" comes before "7", while as numbers 7
  // comes first, so a list left in text order would fail here.
  EXPECT_TRUE(
      std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->ItemID() < b->ItemID(); }));
  const InventoryItem* acorn = Find(*load.content, 1234);
  // Stops the test on a missing record, since the lines after it read through the pointer.
  ASSERT_TRUE(acorn);
  EXPECT_TRUE(acorn->Stackable());
  EXPECT_EQ(acorn->ItemName(), "Moonlit Acorn");
  EXPECT_EQ(acorn->Rarity(), ItemRarity::Rare);
  // Icon() returns the picture packed into one string. Parsing it back compares icon, primary and
  // secondary colour without tying the test to how they are packed.
  EXPECT_EQ(PictureRef::Parse(acorn->Icon()), (PictureRef{"peaks", "#C9D8FF", "#8C6A3F"}));
  EXPECT_EQ(acorn->Description(), "Glows after dark.");
  EXPECT_EQ(acorn->LocationDescription(), "In the woods.");
  // No amount is authored for a material; a loaded record counts as a stack of one.
  EXPECT_EQ(acorn->StackedQuantity(), 1);
  // Left out, the rarity is Common.
  EXPECT_EQ(Find(*load.content, 7)->Rarity(), ItemRarity::Common);
}

// One row of a breach table: an edit that spoils valid data, and the error it must lead to. An
// empty field means that the record's key itself is at fault, as with "07" or "-5".
struct BrokenItem {
  const char* what;
  std::function<void(json&)> edit;  // on the fixture's items
  const char* record;
  const char* field;
  const char* message;
};

// Covers three sorts of breach: bad keys, bad fields within a material, and settings left pointing
// at an item that is gone or of the wrong rarity.
TEST(ItemRecords, BreachesNameTheirRecordAndField) {
  // The error is expected where the broken reference stands, not where the edit was made. Erasing
  // item 7 is reported as GlobalSettings.monsterSkin, and making item 32 Common is reported as
  // UpgradeSettings.rareRarityUpgradeMaterial, because item 32 by itself is still a valid
  // material.
  const BrokenItem cases[] = {
      {"a key that is no number", [](json& i) { i["hide"] = fixture::Material("Hide", "Common"); }, "hide", "",
       "whole number above 0"},
      {"a key with a leading zero", [](json& i) { i["07"] = fixture::Material("Hide", "Common"); }, "07", "",
       "leading zeros"},
      {"identifier 0", [](json& i) { i["0"] = fixture::Material("Hide", "Common"); }, "0", "", "above 0"},
      {"a negative identifier", [](json& i) { i["-5"] = fixture::Material("Hide", "Common"); }, "-5", "", "above 0"},
      {"no name", [](json& i) { i["7"].erase("name"); }, "7", "name", "needs a name"},
      {"no picture", [](json& i) { i["7"].erase("icon"); }, "7", "icon", "needs a picture"},
      {"no description", [](json& i) { i["7"].erase("description"); }, "7", "description", "needs a description"},
      {"no location", [](json& i) { i["7"]["locationDescription"] = ""; }, "7", "locationDescription",
       "where it is found"},
      {"an unknown rarity", [](json& i) { i["7"]["rarity"] = "Legendary"; }, "7", "rarity", "not one of the names"},
      {"an unknown key", [](json& i) { i["7"]["price"] = 5; }, "7", "price", "unknown key"},
      {"the monster skin missing", [](json& i) { i.erase("7"); }, "GlobalSettings", "monsterSkin", "no item 7"},
      {"an enhancement material missing", [](json& i) { i.erase("43"); }, "UpgradeSettings", "tier3UpgradeIngredient",
       "no item 43"},
      {"a rarity material of the wrong rarity", [](json& i) { i["32"]["rarity"] = "Common"; }, "UpgradeSettings",
       "rareRarityUpgradeMaterial", "must be a Rare material"},
  };
  for (const BrokenItem& c : cases) {
    // Adds the row's description to a failure message, as the rows share the same two checks.
    SCOPED_TRACE(c.what);
    // Starts from a new fixture for each row. With one shared copy the edits would pile up, and a
    // later row could pass because of an earlier row's breach.
    Files files;
    json items = json::parse(files[kItems]);
    c.edit(items);
    files[kItems] = items.dump();
    const ContentLoad load = files.Load();
    // EXPECT rather than ASSERT lets the remaining rows run after one has failed.
    EXPECT_FALSE(load.Ok());
    EXPECT_TRUE(fixture::HasError(load.errors, c.record, c.field, c.message));
  }
}

// One piece of each kind, as an author writes them; the rune's skill is added to the abilities.
json Equipment() {
  // The pieces lean on the fixture for materials 7, 31, 32 and 33 and for the skill "punch". A
  // gold price and a discovery ingredient go together: 50, 54 and 55 have both, 51 and 52 have
  // neither, and 53 has no recipe. Breaking such a pair, or naming a missing material, stops the
  // load in the tests that build on this set.
  return json::parse(R"({
    "50": {"kind": "Weapon", "name": "Maul", "slot": "Weapon2h", "itemLevel": 1, "ability": "punch",
           "icon": {"icon": "castle"}, "description": "Big.", "locationDescription": "The forge.",
           "bonusAttributes": [{"type": "Power", "bonusValue": 9}, {"type": "Speed", "bonusValue": 5, "isPercentBased": true}],
           "infusionSlots": 2, "preventDismantling": true,
           "recipe": {"goldCost": 120,
                      "ingredients": [{"item": "7", "quantity": 3, "discovery": true}, {"item": "32"}]}},
    "51": {"kind": "Armor", "name": "Coat", "slot": "Chest", "icon": {"icon": "castle"}, "description": "Warm.",
           "defense": 30, "runePoints": 2, "bonusAttributes": [{"type": "Power", "bonusValue": 4}],
           "recipe": {"ingredients": [{"item": "7"}]}},
    "52": {"kind": "Augment", "name": "Charm", "slot": "Aura", "icon": {"icon": "castle"}, "description": "Shiny.",
           "power": 3, "accuracy": 2, "recipe": {"ingredients": [{"item": "33"}]}},
    "53": {"kind": "Amplifier", "name": "Spark", "slot": "PassiveRune2", "icon": {"icon": "castle"},
           "description": "Grows.", "tier": 2, "bonusAttributes": [{"type": "Luck", "bonusValue": 2}]},
    "54": {"kind": "Infusion", "name": "Ember", "slot": "Infusion", "icon": {"icon": "castle"}, "description": "Hot.",
           "bonusAttributes": [{"type": "Power", "bonusValue": 3}],
           "recipe": {"goldCost": 60, "ingredients": [{"item": "7", "discovery": true}]}},
    "55": {"kind": "Rune", "slot": "ActiveRune1", "ability": "jab",
           "recipe": {"goldCost": 50, "ingredients": [{"item": "31", "discovery": true}]}}
  })");
}

// The skill behind rune 55. The rune has no name of its own, so "Jab" here is also what its
// ItemName() must return. A breach row gives the same skill to weapon 50, where it is refused
// because it is not of the type Weapon.
json Jab() {
  return json::parse(R"({"abilityName": "Jab", "runeCost": 1, "sprite": {"icon": "peaks"},
    "effects": [{"targetingMode": "Melee", "faction": "Enemies", "effectMode": "Damage", "scalingValue": 1.2}]})");
}

// The fixture with the equipment above, after an edit of the item file.
Files WithEquipment(const std::function<void(json&)>& edit = [](json&) {}) {
  // Returns the files before loading them, so that a caller can still change others, as
  // LoadWithTuning does with the settings.
  Files files;
  json items = json::parse(files[kItems]);
  // The merge works on whole records: a key already in the fixture would be replaced, not blended.
  // The edit runs after it and can therefore change the added equipment as well as the fixture's
  // own items.
  items.update(Equipment());
  edit(items);
  files[kItems] = items.dump();
  json abilities = json::parse(files[kAbilities]);
  // Rune 55 names this skill, so without this entry the unedited set would be refused for an
  // ability that does not exist.
  abilities["jab"] = Jab();
  files[kAbilities] = abilities.dump();
  return files;
}

// Gives null both when the identifier is missing and when the item is of another kind, because
// dynamic_cast turns a null pointer into null. One ASSERT_TRUE on the result thus checks that the
// record exists and that the loader built the right class.
template <typename Kind>
const Kind* FindAs(const LoadedContent& content, int id) {
  return dynamic_cast<const Kind*>(Find(content, id));
}

// Reads one item of each kind back through its own class. Fields left out of the records are
// checked too, since their defaults are part of what an author relies on.
TEST(ItemRecords, EquipmentOfEveryKindLoadsWithItsFieldsAndRecipe) {
  const ContentLoad load = WithEquipment().Load();
  ASSERT_TRUE(load.Ok()) << Describe(load.errors);
  // The pointers found below lead into this content, so load has to stay alive until the end of
  // the test.
  const LoadedContent& c = *load.content;

  const auto* maul = FindAs<Weapon>(c, 50);
  ASSERT_TRUE(maul);
  EXPECT_FALSE(maul->Stackable());
  EXPECT_EQ(maul->BaseName(), "Maul");
  EXPECT_EQ(maul->Description(), "Big.");
  EXPECT_EQ(maul->LocationDescription(), "The forge.");
  // With no colours authored the packed picture is just the icon's name, so it can be compared as
  // plain text.
  EXPECT_EQ(maul->Icon(), "castle");
  EXPECT_EQ(maul->Slot(), EquipmentSlot::Weapon2h);
  // Being two-handed is not authored anywhere; the piece is known as such by its slot, Weapon2h.
  // The rune in ActiveRune1 gives false at the end of the test.
  EXPECT_TRUE(maul->TwoHanded());
  EXPECT_EQ(maul->ItemLevel(), 1);
  EXPECT_EQ(maul->AuthoredInfusionSlots(), 2);
  EXPECT_TRUE(maul->PreventDismantling());
  // The size is asserted before the second entry is read, because indexing past the end would be
  // undefined behaviour.
  ASSERT_EQ(maul->BonusAttributes().size(), 2u);
  EXPECT_EQ(maul->BonusAttributes()[1].type, AttributeType::Speed);
  EXPECT_EQ(maul->BonusAttributes()[1].BonusValue(), 5);
  EXPECT_TRUE(maul->BonusAttributes()[1].isPercentBased);
  ASSERT_TRUE(maul->AbilityValue());
  // The record names the skill by its key "punch", while the loaded skill answers with its display
  // name "Punch".
  EXPECT_EQ(maul->AbilityValue()->AbilityName(), "Punch");
  EXPECT_NE(maul->AbilityValue(), c.abilities.at("punch").get());  // the item's own copy
  const Recipe& recipe = maul->RecipeValue();
  EXPECT_EQ(recipe.AuthoredGoldCost(), 120);
  EXPECT_EQ(recipe.AdventurerType(), 0);  // no hero needed
  // The recipe does not say what it makes. Its result is the identifier of the item it is written
  // in, here 50.
  EXPECT_EQ(recipe.ResultID(), 50);
  ASSERT_EQ(recipe.RecipeItems().size(), 2u);
  EXPECT_EQ(recipe.RecipeItems()[0]->itemID, 7);
  EXPECT_EQ(recipe.RecipeItems()[0]->quantity, 3);
  EXPECT_TRUE(recipe.RecipeItems()[0]->discovery);
  EXPECT_EQ(recipe.RecipeItems()[1]->itemID, 32);
  // The second ingredient is authored as {"item": "32"} alone, so its amount is 1 and it is no
  // discovery line.
  EXPECT_EQ(recipe.RecipeItems()[1]->quantity, 1);
  EXPECT_FALSE(recipe.RecipeItems()[1]->discovery);
  // A copied recipe must keep the discovery marks. Ingredient 7 carries one, so the copy still has
  // a discovery ingredient.
  EXPECT_TRUE(recipe.Clone().HasDiscoveryIngredient());

  const auto* coat = FindAs<Armor>(c, 51);
  ASSERT_TRUE(coat);
  EXPECT_EQ(coat->defense, 30);
  // Left out of the coat's record, evasion is 0, and a piece without a skill gives a null
  // AbilityValue() rather than an empty skill.
  EXPECT_EQ(coat->evasion, 0);
  EXPECT_EQ(coat->runePoints, 2);
  EXPECT_EQ(coat->AbilityValue(), nullptr);
  const auto* charm = FindAs<Augment>(c, 52);
  ASSERT_TRUE(charm);
  EXPECT_EQ(charm->power, 3);
  EXPECT_EQ(charm->accuracy, 2);
  const auto* spark = FindAs<Amplifier>(c, 53);
  ASSERT_TRUE(spark);
  EXPECT_EQ(spark->Tier(), 2);
  // Item 53 is authored without a recipe and still has one to ask for, with an empty list of
  // ingredients.
  EXPECT_TRUE(spark->RecipeValue().RecipeItems().empty());
  const auto* ember = FindAs<Infusion>(c, 54);
  ASSERT_TRUE(ember);
  EXPECT_EQ(ember->Slot(), EquipmentSlot::Infusion);
  const auto* rune = FindAs<EquippableRune>(c, 55);
  ASSERT_TRUE(rune);
  ASSERT_TRUE(rune->AbilityValue());
  // The rune's record has no name; it is taken from the abilityName of its skill.
  EXPECT_EQ(rune->ItemName(), "Jab");
  EXPECT_EQ(rune->Slot(), EquipmentSlot::ActiveRune1);
  EXPECT_FALSE(rune->TwoHanded());
}

// The unedited set loads, as the test before this one shows, so a refusal here comes from the
// row's edit.
TEST(ItemRecords, EquipmentBreachesNameTheirRecordAndField) {
  // Some rows depend on numbers. An itemLevel of 13 is just past the limit of 12, while 10 is
  // allowed but calls for an ingredient rarer than Epic, which the coat's single material 7 is
  // not. A bonus of 0.2 is refused as doing nothing although it is not exactly 0. The price and
  // discovery rows each remove one half of a pair: the maul keeps its 120 gold without a discovery
  // line, the ember keeps the line without its 60 gold.
  const BrokenItem cases[] = {
      {"an unknown kind", [](json& i) { i["50"]["kind"] = "Trinket"; }, "50", "kind", "not a kind"},
      {"a weapon in a head slot", [](json& i) { i["50"]["slot"] = "Head"; }, "50", "slot", "a weapon's slot"},
      {"an aura authored as armour", [](json& i) { i["51"]["slot"] = "Aura"; }, "51", "slot", "is an Augment"},
      {"a rune in a later rune slot", [](json& i) { i["55"]["slot"] = "ActiveRune2"; }, "55", "slot", "ActiveRune1"},
      {"an Amplifier outside the passive slots", [](json& i) { i["53"]["slot"] = "CharacterRune"; }, "53", "slot",
       "passive"},
      {"armour's field on a weapon", [](json& i) { i["50"]["defense"] = 3; }, "50", "defense", "only armour"},
      {"an aura's field on armour", [](json& i) { i["51"]["power"] = 3; }, "51", "power", "only an aura"},
      {"a tier on a weapon", [](json& i) { i["50"]["tier"] = 1; }, "50", "tier", "only an Amplifier"},
      {"a rune with a name", [](json& i) { i["55"]["name"] = "Jab Rune"; }, "55", "name", "from its skill"},
      {"a rune without a skill", [](json& i) { i["55"].erase("ability"); }, "55", "ability", "needs the skill"},
      {"a weapon skill that is a rune's", [](json& i) { i["50"]["ability"] = "jab"; }, "50", "ability",
       "exactly the type Weapon"},
      {"a rune granting a weapon skill", [](json& i) { i["55"]["ability"] = "punch"; }, "55", "ability",
       "not a weapon skill"},
      {"a skill that does not exist", [](json& i) { i["50"]["ability"] = "kick"; }, "50", "ability",
       "no ability 'kick'"},
      {"an off-hand weapon with a skill", [](json& i) { i["50"]["slot"] = "Offhand"; }, "50", "ability",
       "off-hand weapon has no skill"},
      {"armour with a skill", [](json& i) { i["51"]["ability"] = "punch"; }, "51", "ability", "only weapons and runes"},
      {"no equipment name", [](json& i) { i["51"].erase("name"); }, "51", "name", "needs a name"},
      {"no equipment picture", [](json& i) { i["52"].erase("icon"); }, "52", "icon", "needs a picture"},
      {"an infusion of two bonuses",
       [](json& i) {
         // Both inner pairs start with a string, so the JSON library reads the list as one object
         // and appends it to the array. The ember then has two bonuses, Power 3 and Luck 1, where
         // one is allowed.
         i["54"]["bonusAttributes"].push_back({{"type", "Luck"}, {"bonusValue", 1}});
       },
       "54", "bonusAttributes", "exactly one bonus"},
      {"a Titan infusion", [](json& i) { i["54"]["bonusAttributes"][0]["type"] = "Titan"; }, "54", "bonusAttributes",
       "never carries Titan"},
      {"an infusion with infusion slots", [](json& i) { i["54"]["infusionSlots"] = 1; }, "54", "infusionSlots",
       "hold no infusions"},
      {"three infusion slots", [](json& i) { i["50"]["infusionSlots"] = 3; }, "50", "infusionSlots", "0 to 2"},
      {"a tier beyond the time ratios", [](json& i) { i["50"]["itemLevel"] = 13; }, "50", "itemLevel", "from 0 to 12"},
      {"a bonus without its stat", [](json& i) { i["51"]["bonusAttributes"][0].erase("type"); }, "51",
       "bonusAttributes[0].type", "needs the stat"},
      {"a bonus of a stat without a rule", [](json& i) { i["51"]["bonusAttributes"][0]["type"] = "Absorb"; }, "51",
       "bonusAttributes[0].type", "no rule"},
      {"a bonus of 0", [](json& i) { i["51"]["bonusAttributes"][0]["bonusValue"] = 0.2; }, "51",
       "bonusAttributes[0].bonusValue", "does nothing"},
      {"an ingredient that does not exist", [](json& i) { i["51"]["recipe"]["ingredients"][0]["item"] = "99"; }, "51",
       "recipe.ingredients[0].item", "no item 99"},
      {"an ingredient that is equipment", [](json& i) { i["51"]["recipe"]["ingredients"][0]["item"] = "52"; }, "51",
       "recipe.ingredients[0].item", "ingredients are materials"},
      {"an ingredient listed twice", [](json& i) { i["50"]["recipe"]["ingredients"][1]["item"] = "7"; }, "50",
       "recipe.ingredients[1].item", "listed twice"},
      {"an amount of 0", [](json& i) { i["51"]["recipe"]["ingredients"][0]["quantity"] = 0; }, "51",
       "recipe.ingredients[0].quantity", "at least 1"},
      {"equipment without ingredients", [](json& i) { i["51"].erase("recipe"); }, "51", "recipe.ingredients",
       "rarest ingredient"},
      {"a price without a discovery line", [](json& i) { i["50"]["recipe"]["ingredients"][0]["discovery"] = false; },
       "50", "recipe.ingredients", "needs a discovery ingredient"},
      {"a discovery line without a price", [](json& i) { i["54"]["recipe"].erase("goldCost"); }, "54",
       "recipe.goldCost", "needs a gold price"},
      {"a top tier of plain ingredients", [](json& i) { i["51"]["itemLevel"] = 10; }, "51", "recipe.ingredients",
       "rarer than Epic"},
      {"an unknown hero", [](json& i) { i["50"]["recipe"]["hero"] = "Nobody"; }, "50", "recipe.hero",
       "not one of the names"},
      {"401 as a material", [](json& i) { i["401"] = fixture::Material("Dust", "Common"); }, "401", "kind",
       "Veviz equipment"},
      {"4101 as armour", [](json& i) { i["4101"] = i["51"]; }, "4101", "kind", "infusion the workshop discounts"},
      {"10105 not Rare", [](json& i) { i["10105"] = fixture::Material("Acorn", "Common"); }, "10105", "rarity",
       "Rare material"},
      {"a settings material that is equipment", [](json& i) { i["7"] = i["52"]; }, "GlobalSettings", "monsterSkin",
       "must be a material"},
  };
  for (const BrokenItem& c : cases) {
    SCOPED_TRACE(c.what);
    // The row's edit is applied to the item file after the equipment is merged in, so it can refer
    // to pieces 50 to 55 directly.
    const ContentLoad load = WithEquipment(c.edit).Load();
    EXPECT_FALSE(load.Ok());
    EXPECT_TRUE(fixture::HasError(load.errors, c.record, c.field, c.message));
  }
}

// The settings' own lists of items, with the tuning file edited.
ContentLoad LoadWithTuning(const std::function<void(json&)>& edit) {
  // Builds on the equipment set, because the settings rows name pieces from it such as 50, 53 and
  // 55. The edit sees only the tuning file; the items stay as authored.
  Files files = WithEquipment();
  json tuning = json::parse(files["data/settings/tuning.json"]);
  edit(tuning);
  files["data/settings/tuning.json"] = tuning.dump();
  return files.Load();
}

// Uses one material and one piece of equipment, because an amount means different things for them:
// the size of a stack for the first, a number of separate items for the second.
TEST(ItemRecords, StartingItemsResolveIntoFreshCopiesWithTheirAmounts) {
  const ContentLoad load = LoadWithTuning([](json& t) {
    // Assigning the list replaces whatever the fixture starts with, which the exact count below
    // depends on.
    t["StartingInventory"]["StartingItems"] = {{{"item", "7"}, {"quantity", 3}}, {{"item", "55"}, {"quantity", 2}}};
  });
  ASSERT_TRUE(load.Ok()) << Describe(load.errors);
  const ItemList& items = load.content->startingItems;
  // Material 7 stacks, so an amount of 3 is one entry. Rune 55 does not, so an amount of 2 is two
  // entries: 1 + 2 = 3.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->ItemID(), 7);
  EXPECT_EQ(items[0]->StackedQuantity(), 3);
  EXPECT_NE(items[0].get(), Find(*load.content, 7));  // a copy, not the record
  EXPECT_EQ(items[1]->ItemID(), 55);
  EXPECT_EQ(items[2]->ItemID(), 55);
  // Compares the pointers, not the contents: two equal runes must still be two objects.
  EXPECT_NE(items[1], items[2]);  // equipment: one copy each
}

// A setting that lists items is held to how the list is used. Material 7 is a valid item but no
// Solo gear, and equipment may be listed there only where its slot allows it.
TEST(ItemRecords, SettingsListsOfItemsNameWhatTheCodeTakesThemFor) {
  // Has the same shape as BrokenItem, but the edit is given the tuning file instead of the items.
  struct Case {
    const char* what;
    std::function<void(json&)> edit;  // on the tuning file
    const char* record;
    const char* field;
    const char* message;
  };
  const Case cases[] = {
      {"a starting item that does not exist",
       [](json& t) { t["StartingInventory"]["StartingItems"][0]["item"] = "99"; }, "StartingInventory",
       "StartingItems[0].item", "no item 99"},
      {"a starting amount of 0", [](json& t) { t["StartingInventory"]["StartingItems"][0]["quantity"] = 0; },
       "StartingInventory", "StartingItems[0].quantity", "at least 1"},
      {"a starting item that is no identifier",
       [](json& t) { t["StartingInventory"]["StartingItems"][0]["item"] = "skin"; }, "StartingInventory",
       "StartingItems[0].item", "not an item identifier"},
      {"Solo gear that is a material", [](json& t) { t["GameModeSettings"]["SoloModeStartingInventory"] = {"7"}; },
       "GameModeSettings", "SoloModeStartingInventory[0]", "not equipment"},
      {"Solo gear for a passive slot",
       [](json& t) {
         // Two plain strings become a JSON array here. Item 21 comes first and draws no expected
         // error, so the index [1] shows that the loader points at the Amplifier in PassiveRune2.
         t["GameModeSettings"]["SoloModeStartingInventory"] = {"21", "53"};
       },
       "GameModeSettings", "SoloModeStartingInventory[1]", "passive slot"},
      {"Solo gear for one slot twice",
       [](json& t) {
         // The maul, a Weapon2h, wants a slot that item 21 has already filled. The later entry
         // gets the error, and its message names the earlier one.
         t["GameModeSettings"]["SoloModeStartingInventory"] = {"21", "50"};
       },
       "GameModeSettings", "SoloModeStartingInventory[1]", "already holds SoloModeStartingInventory[0]"},
      {"Solo gear that does not exist", [](json& t) { t["GameModeSettings"]["SoloModeStartingInventory"] = {"99"}; },
       "GameModeSettings", "SoloModeStartingInventory[0]", "no item 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Equipment and fixture are built anew for each row, so no tuning edit carries over to the
    // next.
    const ContentLoad load = LoadWithTuning(c.edit);
    EXPECT_FALSE(load.Ok());
    EXPECT_TRUE(fixture::HasError(load.errors, c.record, c.field, c.message));
  }
}

}  // namespace
}  // namespace zv
