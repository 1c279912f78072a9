// Enemies and arenas load with every field, set up as the arena rules expect, and refuse what breaks the
// rules' assumptions about foes, places, drops and identifiers.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ContentFixture.h"
#include "rules/combatants/Enemy.h"
#include "rules/world/Arena.h"
#include "rules/world/WorldContext.h"

namespace zv {
namespace {

using fixture::Describe;
using fixture::Files;
using fixture::json;

// WorldFiles writes these three entries whole. They depend on one another in this order: an arena
// names enemies by key, and an enemy names skills by key.
constexpr const char* kSkills = "data/abilities/foes.json";
constexpr const char* kEnemies = "data/enemies/foes.json";
constexpr const char* kArenas = "data/arenas/meadow.json";

// The two skills differ in what they do. Bite deals damage and can therefore be the wolf's default
// skill; howl only gives allies a buff, which is why a breach row uses it as a default skill that
// must be refused.
json Skills() {
  return json::parse(R"({
    "bite": {"abilityName": "Bite", "sprite": {"icon": "castle"},
             "effects": [{"targetingMode": "Melee", "faction": "Enemies", "effectMode": "Damage", "scalingValue": 1.0}]},
    "howl": {"abilityName": "Howl", "effectType": "Support", "sprite": {"icon": "peaks"},
             "effects": [{"targetingMode": "Area", "faction": "Allies", "effectMode": "Buff", "affectedAttribute": "Power",
                          "scalingAttribute": "NONE", "effectValue": 20, "percentBased": true, "duration": 3}]}
  })");
}

// The two sets hold the same skills in a different order, with howl in slot 2 of the first and
// slot 0 of the second. A look at one slot is enough to tell which set is in use. The record has
// no name field, since the key "Wolf" is the name.
json Wolf() {
  return json::parse(R"({
    "description": "Hunts in pairs.", "spritePortrait": {"icon": "castle", "primary": "#808080"},
    "spriteFullImage": {"icon": "peaks"},
    "baseMaxEndurance": 90, "basePower": 10, "baseDefense": 4, "baseAccuracy": 11, "baseEvasion": 8,
    "endlessBaseStatsBonus": 1.5,
    "innateStat": {"type": "CriticalDamage", "bonusValue": 10},
    "innateStat2": {"type": "Riposte", "bonusValue": 5},
    "defaultAbility": "bite",
    "abilitySet": [["bite", "bite", "howl", "bite"], ["howl", "bite", "bite", "bite"]]
  })");
}

// Some fields are left out on purpose to be read back as defaults, among them topFrontEnabled and
// botFrontEntity. Two of the three rewards are random drops, a number the breach about the random
// pool builds on.
json Meadow() {
  return json::parse(R"({
    "zoneID": 1, "rarity": "Rare", "arenaName": "Meadow", "arenaDescription": "Long grass.",
    "tip": "Watch the howl.", "harvestDescription": "Hides in the grass.",
    "backgroundSprite": {"icon": "peaks"}, "smallSprite": {"icon": "castle"},
    "baseRoundDuration": 1.5, "minimumTime": 6, "botBackEnabled": false,
    "enemyScaling": 8, "healthScaling": 10, "exp": 9, "minGoldDrop": 3, "maxGoldDrop": 8,
    "harvestFrequency": 3, "harvestedItem": "7", "harvestedItem2": "31",
    "rewardItems": [
      {"item": "7", "baseDropChance": 60, "luckModifier": 2, "minDropAmount": 1, "maxDropAmount": 2},
      {"item": "31", "luckModifier": 8, "randomDrop": true},
      {"item": "32", "randomDrop": true}
    ],
    "mainEnemy": "Wolf", "topFrontEntity": "Wolf", "topBackEntity": "Wolf"
  })");
}

// The fixture with one enemy and two arenas, the second shown once the first is beaten.
Files WorldFiles() {
  // Puts a valid world together; the breach rows start from it, so it has to load without errors.
  Files files;
  files[kSkills] = Skills().dump();
  // The JSON library reads a list of pairs that start with a string as an object, so this is a
  // file with the single key "Wolf", not an array.
  files[kEnemies] = json{{"Wolf", Wolf()}}.dump();
  // The second arena is a copy of the first. It needs a name of its own, because two arenas with
  // one name are refused.
  json second = Meadow();
  second["arenaName"] = "Far Meadow";
  second["requiredArenaID"] = "area_01_fight_01";
  files[kArenas] = json{{"area_01_fight_01", Meadow()}, {"area_01_fight_02", second}}.dump();
  return files;
}

// A small lookup for Arena::Clone, which takes an EnemyTable. It does not own the enemies, so the
// records they point to must outlive it.
struct Table final : EnemyTable {
  std::map<std::string, const Enemy*> enemies;
  // Hands out a new clone on each call, so two places that both name Wolf get separate foes and
  // the authored record is left untouched. An unknown name gives null.
  std::unique_ptr<Enemy> GetEnemyByName(const std::string& name) const override {
    const auto it = enemies.find(name);
    return it == enemies.end() ? nullptr : it->second->CloneEnemy();
  }
};

// Checks the loaded records first, then clones an arena from them, because fields can be read
// correctly and still not fit what the arena rules need in play.
TEST(WorldRecords, LoadWithEveryFieldAndSetUpAsTheArenaRulesExpect) {
  const ContentLoad load = WorldFiles().Load();
  ASSERT_TRUE(load.Ok()) << Describe(load.errors);
  const AuthoredRecords& records = load.content->records;

  ASSERT_EQ(records.enemies.size(), 1u);  // the cyber combatant is no arena foe
  // This reference, the arena below and the table's entry all lead into load, which therefore has
  // to live until the end of the test.
  const Enemy& wolf = *records.enemies[0];
  const EntityRecord& e = wolf.Record();
  EXPECT_EQ(wolf.GetName(), "Wolf");  // the key is the name
  EXPECT_EQ(e.description, "Hunts in pairs.");
  // The portrait has a primary colour but no secondary one; a colour left out comes back as an
  // empty string.
  EXPECT_EQ(PictureRef::Parse(e.spritePortrait), (PictureRef{"castle", "#808080", ""}));
  EXPECT_EQ(PictureRef::Parse(e.spriteFullImage), (PictureRef{"peaks", "", ""}));
  EXPECT_EQ(e.baseMaxEndurance, 90);
  EXPECT_EQ(e.basePower, 10);
  EXPECT_EQ(e.baseDefense, 4);
  EXPECT_EQ(e.baseAccuracy, 11);
  EXPECT_EQ(e.baseEvasion, 8);
  EXPECT_FLOAT_EQ(e.endlessBaseStatsBonus, 1.5f);
  EXPECT_EQ(e.innateStat.type, AttributeType::CriticalDamage);
  EXPECT_EQ(e.innateStat.BonusValue(), 10);
  EXPECT_EQ(e.innateStat2.type, AttributeType::Riposte);
  // No skillMode is authored, and Normal is what an enemy then gets.
  EXPECT_EQ(wolf.SkillMode(), EnemySkillMode::Normal);
  ASSERT_NE(wolf.DefaultAbility(), nullptr);
  EXPECT_EQ(wolf.DefaultAbility()->AbilityName(), "Bite");
  // A skill keeps a pointer to its owner. It must be this very enemy, since a skill still tied to
  // another object would act for the wrong one.
  EXPECT_EQ(wolf.DefaultAbility()->Owner(), &wolf);
  ASSERT_EQ(wolf.AbilitySet().size(), 2u);
  // Four skills fill a set. Checking the sizes with ASSERT also guards the indexing that follows.
  for (const auto& set : wolf.AbilitySet()) ASSERT_EQ(set.Abilities.size(), 4u);
  EXPECT_EQ(wolf.AbilitySet()[0].Abilities[2]->AbilityName(), "Howl");
  EXPECT_EQ(wolf.AbilitySet()[1].Abilities[0]->AbilityName(), "Howl");
  // Each enemy holds skills of its own, not the authored records.
  EXPECT_NE(wolf.AbilitySet()[0].Abilities[0].get(), load.content->abilities.at("bite").get());

  ASSERT_EQ(records.arenas.size(), 2u);
  const Arena& meadow = *records.arenas[0];
  const ArenaRecord& a = meadow.Record();
  // The arena's identifier is its key in the file; the record itself does not repeat it.
  EXPECT_EQ(a.arenaID, "area_01_fight_01");
  // The first arena requires none, which is an empty string rather than a missing value.
  EXPECT_EQ(a.requiredArenaID, "");
  EXPECT_EQ(records.arenas[1]->ArenaRequiredID(), "area_01_fight_01");
  EXPECT_EQ(a.zoneID, 1);
  EXPECT_EQ(a.rarity, ItemRarity::Rare);
  EXPECT_EQ(a.arenaName, "Meadow");
  EXPECT_EQ(a.arenaDescription, "Long grass.");
  EXPECT_EQ(a.tip, "Watch the howl.");
  EXPECT_EQ(a.harvestDescription, "Hides in the grass.");
  EXPECT_EQ(PictureRef::Parse(a.backgroundSprite).icon, "peaks");
  EXPECT_EQ(PictureRef::Parse(a.smallSprite).icon, "castle");
  EXPECT_FLOAT_EQ(a.baseRoundDuration, 1.5f);
  EXPECT_EQ(a.minimumTime, 6);
  // A place left out of the record is open. Only botBackEnabled is authored, as false, so both the
  // default and the authored value are covered.
  EXPECT_TRUE(a.topFrontEnabled);
  EXPECT_FALSE(a.botBackEnabled);
  EXPECT_FLOAT_EQ(a.enemyScaling, 8);
  EXPECT_FLOAT_EQ(a.healthScaling, 10);
  EXPECT_EQ(a.exp, 9);
  EXPECT_EQ(a.minGoldDrop, 3);
  EXPECT_EQ(a.maxGoldDrop, 8);
  EXPECT_EQ(a.harvestFrequency, 3);
  // Items are written as text in the file, "7", and held as numbers in the record.
  EXPECT_EQ(a.harvestedItem, 7);
  EXPECT_EQ(a.harvestedItem2, 31);
  ASSERT_EQ(a.rewardItems.size(), 3u);
  const RewardItem& fixedDrop = a.rewardItems[0];
  EXPECT_EQ(fixedDrop.Item, 7);
  EXPECT_EQ(fixedDrop.BaseDropChance, 60);
  EXPECT_FLOAT_EQ(fixedDrop.LuckModifier, 2);
  EXPECT_EQ(fixedDrop.MinDropAmount, 1);
  EXPECT_EQ(fixedDrop.MaxDropAmount, 2);
  // The first reward does not mention randomDrop, so it is a fixed drop with its own chance and
  // amounts.
  EXPECT_FALSE(fixedDrop.RandomDrop);
  EXPECT_EQ(a.rewardItems[1].Item, 31);
  EXPECT_TRUE(a.rewardItems[1].RandomDrop);
  EXPECT_FLOAT_EQ(a.rewardItems[1].LuckModifier, 8);
  EXPECT_EQ(a.mainEnemy, "Wolf");
  EXPECT_EQ(a.topFrontEntity, "Wolf");
  // A place without a foe holds an empty name, and the cloned arena skips it.
  EXPECT_EQ(a.botFrontEntity, "");
  EXPECT_EQ(a.topBackEntity, "Wolf");

  // The game copies the template and fetches its foes by name: one per filled place, with the skills
  // of the level's set in its slots.
  Table table;
  // Stores the address of the authored wolf; the table clones it whenever the name is asked for.
  table.enemies["Wolf"] = &wolf;
  const std::unique_ptr<Arena> copy = meadow.Clone(table);
  // Wolf is named three times in the record, but mainEnemy is no place on the field. Only
  // topFrontEntity and topBackEntity put a foe there, so there are two.
  ASSERT_EQ(copy->Enemies().size(), 2u);
  EXPECT_EQ(copy->Enemies()[1]->CurrentCombatPosition, CombatPosition::TopBack);
  const Enemy& foe = *copy->Enemies()[0];
  // Equal to the authored baseMaxEndurance of 90: the arena's healthScaling of 10 adds nothing yet
  // to a fresh copy.
  EXPECT_EQ(foe.MaxHealth(), 90);
  // Slot 2 holds howl in the first set (bite, bite, howl, bite), so finding it here shows that the
  // fresh copy uses that set.
  ASSERT_NE(foe.GetAbility(2), nullptr);
  EXPECT_EQ(foe.GetAbility(2)->AbilityName(), "Howl");
  // The clone's skills must belong to the clone. If they still pointed to the authored wolf, they
  // would act for an enemy that is not in the arena.
  EXPECT_EQ(foe.GetAbility(2)->Owner(), &foe);
  copy->SetKillCount(3);  // level 1 takes the second set
  // The refresh applies the new kill count to the foes. The next check asks Enemies() again
  // instead of using foe, so it does not rely on the old object outliving the refresh. Slot 0 now
  // holds howl, where the first set has bite.
  copy->RefreshEnemies(0);
  EXPECT_EQ(copy->Enemies()[0]->GetAbility(0)->AbilityName(), "Howl");
}

// The edit gets all three parsed files, in the order skills, enemies, arenas, because some
// breaches lie in one file and are reported for a record in another.
struct Breach {
  const char* what;
  std::function<void(json& skills, json& enemies, json& arenas)> edit;
  const char* record;
  const char* field;
  const char* message;
};

TEST(WorldRecords, BreachesNameTheirRecordAndField) {
  // Turns an edit of the wolf alone into one that takes all three files, so that a row shows just
  // the change it makes.
  const auto wolf = [](const std::function<void(json&)>& edit) {
    // The edit is captured by value. The parameter refers to a temporary that is gone once the
    // table is built, while the row calls the edit later, in the loop.
    return [edit](json&, json& enemies, json&) { edit(enemies["Wolf"]); };
  };
  // Does the same for the first arena. The second keeps its authored values, which the rows about
  // shared names and circular requirements rely on.
  const auto meadow = [](const std::function<void(json&)>& edit) {
    return [edit](json&, json&, json& arenas) { edit(arenas["area_01_fight_01"]); };
  };
  // Several rows are breaches only through the rest of the data. Naming the first arena "Far
  // Meadow" is reported for area_01_fight_02, the later of the two. Making the first require the
  // second closes a circle, as the second already requires the first. A maxGoldDrop of 3 equals
  // minGoldDrop, and equal bounds are refused too. A minDropAmount of 3 exceeds the authored
  // maximum of 2.
  const Breach cases[] = {
      {"a name beside the key", wolf([](json& w) { w["entityName"] = "Big Wolf"; }), "Wolf", "entityName",
       "name is its key"},
      {"no description", wolf([](json& w) { w.erase("description"); }), "Wolf", "description", "needs a description"},
      {"no health", wolf([](json& w) { w.erase("baseMaxEndurance"); }), "Wolf", "baseMaxEndurance", "above 0"},
      {"a set of three", wolf([](json& w) { w["abilitySet"][1].erase(0); }), "Wolf", "abilitySet[1]", "exactly four"},
      {"no sets", wolf([](json& w) { w["abilitySet"] = json::array(); }), "Wolf", "abilitySet", "at least one set"},
      {"a reflection foe with three sets", wolf([](json& w) {
         w["skillMode"] = "Reflection";
         // The inner lists have 1, 1 and 2 names, so the JSON library keeps the whole as an array.
         // If each were a pair of strings, it would be read as an object instead.
         w["abilitySet"] = {{"bite"}, {"howl"}, {"bite", "howl"}};
       }),
       "Wolf", "abilitySet", "four or five sets"},
      {"an unknown skill", wolf([](json& w) { w["abilitySet"][0][3] = "roar"; }), "Wolf", "abilitySet[0][3]",
       "no ability 'roar'"},
      {"a main stat as innate stat", wolf([](json& w) { w["innateStat"]["type"] = "Defense"; }), "Wolf",
       "innateStat.type", "none of Power"},
      {"twice the same innate stat", wolf([](json& w) { w["innateStat2"]["type"] = "CriticalDamage"; }), "Wolf",
       "innateStat2.type", "different types"},
      {"no default skill", wolf([](json& w) { w.erase("defaultAbility"); }), "Wolf", "defaultAbility",
       "hits back with"},
      {"a default skill that does no harm", wolf([](json& w) { w["defaultAbility"] = "howl"; }), "Wolf",
       "defaultAbility", "must deal damage"},
      {"a skill that strikes with a weapon",
       [](json& skills, json&, json&) {
         skills["bite"]["effectType"] = {"Offense", "Strike"};
         // Bite keeps its damage effect and gains a strike. The error belongs to Wolf's
         // abilitySet[0][0], the first place that uses the skill, because the rule limits what an
         // enemy may use and not the skill itself.
         skills["bite"]["effects"].push_back(
             {{"targetingMode", "Melee"}, {"faction", "Enemies"}, {"effectMode", "Strike"}});
       },
       "Wolf", "abilitySet[0][0]", "no weapon skill"},
      {"a key that is no arena identifier",
       [](json&, json&, json& arenas) { arenas["area_1_fight_03"] = arenas["area_01_fight_02"]; }, "area_1_fight_03",
       "", "its zone in two digits"},
      {"a key of another zone", meadow([](json& a) { a["zoneID"] = 2; }), "area_01_fight_01", "zoneID", "names zone 1"},
      {"a zone without timer scaling", meadow([](json& a) { a["zoneID"] = 14; }), "area_01_fight_01", "zoneID",
       "from 1 to 13"},
      {"a rarity no area arena has", meadow([](json& a) { a["rarity"] = "Godly"; }), "area_01_fight_01", "rarity",
       "Common, Rare or Epic"},
      {"a harvest every kill", meadow([](json& a) { a["harvestFrequency"] = 1; }), "area_01_fight_01",
       "harvestFrequency", "at least 2"},
      {"no main enemy", meadow([](json& a) { a.erase("mainEnemy"); }), "area_01_fight_01", "mainEnemy", "portrait"},
      {"an unknown foe", meadow([](json& a) { a["botFrontEntity"] = "Bear"; }), "area_01_fight_01", "botFrontEntity",
       "no enemy 'Bear'"},
      {"no foes", meadow([](json& a) {
         // Both filled places are cleared while mainEnemy still names Wolf, which does not count
         // as a foe to fight. The error is put on the first place, topFrontEntity.
         a.erase("topFrontEntity");
         a.erase("topBackEntity");
       }),
       "area_01_fight_01", "topFrontEntity", "at least one enemy"},
      {"no harvest", meadow([](json& a) { a.erase("harvestedItem"); }), "area_01_fight_01", "harvestedItem",
       "material a harvest gives"},
      {"an unknown harvest", meadow([](json& a) { a["harvestedItem2"] = "99"; }), "area_01_fight_01", "harvestedItem2",
       "no item 99"},
      {"a harvest without its text", meadow([](json& a) { a.erase("harvestDescription"); }), "area_01_fight_01",
       "harvestDescription", "text of the harvest"},
      {"no tip", meadow([](json& a) { a.erase("tip"); }), "area_01_fight_01", "tip", "needs a tip"},
      {"a name that is no file name", meadow([](json& a) { a["arenaName"] = "Meadow/North"; }), "area_01_fight_01",
       "arenaName", "becomes a file name"},
      {"a name given twice", meadow([](json& a) { a["arenaName"] = "Far Meadow"; }), "area_01_fight_02", "arenaName",
       "name of area_01_fight_01 too"},
      {"an unknown required arena", meadow([](json& a) { a["requiredArenaID"] = "area_01_fight_09"; }),
       "area_01_fight_01", "requiredArenaID", "no arena 'area_01_fight_09'"},
      {"arenas that require each other", meadow([](json& a) { a["requiredArenaID"] = "area_01_fight_02"; }),
       "area_01_fight_01", "requiredArenaID", "lead back to it"},
      {"a gold range that draws nothing", meadow([](json& a) { a["maxGoldDrop"] = 3; }), "area_01_fight_01",
       "maxGoldDrop", "above minGoldDrop"},
      {"an item that is no identifier", meadow([](json& a) { a["rewardItems"][0]["item"] = "hide"; }),
       "area_01_fight_01", "rewardItems[0].item", "not an item identifier"},
      {"a drop range upside down", meadow([](json& a) { a["rewardItems"][0]["minDropAmount"] = 3; }),
       "area_01_fight_01", "rewardItems[0].minDropAmount", "from 0 to maxDropAmount"},
      {"a drop that never drops", meadow([](json& a) {
         // Both numbers have to go: with luckModifier left at 2, the reward would still have
         // something that could raise its chance.
         a["rewardItems"][0]["baseDropChance"] = 0;
         a["rewardItems"][0]["luckModifier"] = 0;
       }),
       "area_01_fight_01", "rewardItems[0].baseDropChance", "never drops"},
      {"a random pool of seven", meadow([](json& a) {
         // The meadow already has two random drops, 31 and 32. Five more make seven, one above the
         // limit of six.
         for (int i = 0; i < 5; ++i) a["rewardItems"].push_back({{"item", "33"}, {"randomDrop", true}});
       }),
       "area_01_fight_01", "rewardItems", "at most six"},
      {"every place closed to the heroes", meadow([](json& a) {
         // The authored arena closes only the back bottom place, which is allowed. Closing the
         // other three as well leaves the heroes nowhere to stand.
         for (const char* place : {"topFrontEnabled", "botFrontEnabled", "topBackEnabled", "botBackEnabled"})
           a[place] = false;
       }),
       "area_01_fight_01", "topFrontEnabled", "at least one place"},
  };
  for (const Breach& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row keeps one row's breach out of the next.
    Files files = WorldFiles();
    json skills = json::parse(files[kSkills]);
    json enemies = json::parse(files[kEnemies]);
    json arenas = json::parse(files[kArenas]);
    // Most edits touch one file, but the three are parsed and written back alike, so a row need
    // not say which file it changes.
    c.edit(skills, enemies, arenas);
    files[kSkills] = skills.dump();
    files[kEnemies] = enemies.dump();
    files[kArenas] = arenas.dump();
    const ContentLoad load = files.Load();
    EXPECT_FALSE(load.Ok());
    EXPECT_TRUE(fixture::HasError(load.errors, c.record, c.field, c.message));
  }
}

}  // namespace
}  // namespace zv
