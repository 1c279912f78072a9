/*
 * Builds settings, abilities, items and enemies as JSON in memory and runs them through
 * LoadContent. Each builder returns a fresh value, Files dumps them to texts under their paths,
 * and a test can edit or add texts before it calls Load. The parts name one another by identifier:
 * the settings name punch, zap, ghost and items such as 7 and 21, so an identifier changed in one
 * builder has to change in the others. HasError and Describe then look at the errors of the load.
 */
#pragma once
// A small, valid set of settings files of the tests' own (not the game's balance), split over two files
// as authors may split theirs, with the two icons it uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "content/EnumNames.h"
#include "core/settings/AchievementSettings.h"

namespace zv::fixture {

using nlohmann::json;

// A load's errors, one a line, for a failure message.
inline std::string Describe(const ContentErrors& errors) {
  std::string text;
  for (const ContentError& e : errors) text += "\n  " + e.Text();
  return text;
}

// Whether the errors hold one at that record and field whose message holds `message` (and, when
// given, in that file).
inline ::testing::AssertionResult HasError(const ContentErrors& errors, const std::string& record,
                                           const std::string& field, const std::string& message,
                                           const std::string& file = {}) {
  // All conditions must hold for the same error. Record and field are compared whole, the message
  // by fragment, and an empty file name accepts any file.
  for (const ContentError& e : errors)
    if ((file.empty() || e.file == file) && e.record == record && e.field == field &&
        e.message.find(message) != std::string::npos)
      return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "wanted " << (file.empty() ? "" : file + ": ") << record << ": " << field
                                       << ": ..." << message << "; got" << Describe(errors);
}

// The parentheses matter: they turn the vector itself into the array, where braces could wrap it
// in a second one.
inline json Repeat(std::size_t count, const json& value) { return json(std::vector<json>(count, value)); }

inline json Tuning() {
  json quests = json::object();
  for (const char* name :
       {"AdsGoldRatio", "QuestGemsRewards", "UpgradeQuestMaxProgress", "DefeatQuestMaxProgress",
        "HarvestQuestMaxProgress", "DamageQuestMaxProgressBaseValue", "DamageQuestMaxProgressPerLevel",
        "GoldQuestMaxProgressBaseValue", "GoldQuestMaxProgressPerLevel", "HealingQuestMaxProgressBaseValue",
        "HealingQuestMaxProgressPerLevel"})
    quests[name] = json{1, 2, 3, 4};
  // In these nested braces a list of pairs that start with a string becomes an object, and other
  // lists become arrays. A list holding one object therefore needs one more pair of braces, as
  // StartingItems does.
  return {
      {"GlobalSettings",
       {{"monsterSkin", "7"},
        {"DefaultAbility", "punch"},
        {"Cybermancy", "zap"},
        {"CyberEntity", "ghost"},
        {"StartingGold", 80},
        {"AdventurerCosts", Repeat(22, 10)},
        {"AreaCosts", Repeat(9, 0)},
        {"CraftingIconCosts", Repeat(8, 5)},
        {"ExpCosts", Repeat(50, 100)},
        {"RestTimers", Repeat(50, 60)},
        {"ZoneTimerScaling", Repeat(13, 1.5)}}},
      {"IAPSettings",
       {{"PurifyRarityScalings", {1, 2, 3}}, {"AdsGemsBonuses", {5}}, {"SpeedBonusValues", {0, 10, 20, 30, 99.5}}}},
      {"GameModeSettings", {{"SoloModeStartingInventory", {"21"}}}},
      {"StartingInventory", {{"StartingItems", {{{"item", "7"}, {"quantity", 3}}}}}},
      {"QuestsSettings", quests},
      {"UpgradeSettings",
       {{"craftingTimeCostRatios", Repeat(13, 1)},
        {"commonRarityUpgradeMaterial", "31"},
        {"rareRarityUpgradeMaterial", "32"},
        {"epicRarityUpgradeMaterial", "33"},
        {"tier1UpgradeIngredient", "41"},
        {"tier2UpgradeIngredient", "42"},
        {"tier3UpgradeIngredient", "43"},
        {"tier4UpgradeIngredient", "44"},
        {"tier1Materials", Repeat(18, 1)},
        {"tier2Materials", Repeat(18, 0)},
        {"tier3Materials", Repeat(18, 0)},
        {"tier4Materials", Repeat(18, 0)},
        {"baseStatScaling", Repeat(18, 3)},
        {"dismantleTimeRatio", 0.5},
        {"dismantleGoldRatio", 0.5},
        {"dismantleCommonItemRatio", 0.5},
        {"dismantleRareItemRatio", 0.25},
        {"dismantleLegendaryItemRatio", 0.1}}},
  };
}

// A workshop tree the loader takes: every node once, two tiers of two nodes below each limit node.
inline json WorkshopTree() {
  json nodes = json::array();
  // 36 nodes for the values 0 to 35 of WorkshopUpgrade; a change to that enum has to be followed
  // here and in the branch bounds below.
  for (int n = 0; n < 36; ++n) {
    const bool limit = n == 7 || n == 17 || n == 26 || n == 35;
    // Four branches, 0 to 7, 8 to 17, 18 to 26 and 27 to 35, each ending in its limit node.
    const int first = n <= 7 ? 0 : n <= 17 ? 8 : n <= 26 ? 18 : 27;
    // Nodes pair up into tiers counted from the branch's first: node 11 gives (11 - 8) / 2 = 1.
    // Node 16 would give 4 and is held at 3, so that only limit nodes have tier 4.
    nodes.push_back({{"node", std::string(EnumName(static_cast<WorkshopUpgrade>(n)))},
                     {"tier", limit ? 4 : std::min(3, (n - first) / 2)},
                     {"description", "Better by $2."}});
  }
  return {{"nodes", nodes}};
}

// Every achievement with an identifier of its own and a line in the list.
inline json Achievements() {
  json ids = json::object();
  json list = json::array();
  const GamesServiceIds fields;
  // Whatever VisitAchievements visits gets both an identifier and a list entry, so the two
  // settings stay in step without a list of names kept here. The values held in fields are
  // ignored.
  GamesServiceIds::VisitAchievements(fields, [&](const char* name, const std::string&) {
    ids[name] = std::string("id.") + name;
    list.push_back({{"achievement", name}, {"name", name}, {"description", "Do it."}, {"icon", {{"icon", "castle"}}}});
  });
  return {{"GamesServiceIds", ids}, {"AchievementSettings", {{"achievements", list}}}};
}

inline json Presentation() {
  return {
      {"UISettings",
       {{"statIconPower", {{"icon", "castle"}, {"primary", "#FFC137"}}},
        {"AreaNames", Repeat(9, "Somewhere")},
        {"AreaDescriptions", Repeat(9, "A place.")},
        {"AreaUnlockBackgrounds", Repeat(9, {{"icon", "peaks"}})}}},
      {"TutorialSettings",
       {{"guildTips", "Recruit."}, {"glossaryEntries", {{{"Title", "Power"}, {"Value", "Hits."}}}}}},
      {"FontSettings", json::object()},
      {"TextSettings", {{"EntityNames", {{{"Name", "Meadow"}, {"Index", 1}}, {{"Name", "Marsh"}, {"Index", 2}}}}}},
      {"WorkshopTreeSettings", WorkshopTree()},
      {"LinkSettings", {{"SupportMailAddress", "help@guild.example"}, {"WebsiteLink", "https://guild.example"}}},
      {"RedemptionSettings", {{"Codes", {{{"Code", "hello"}, {"Bit", 0}}}}, {"ReflectionsInput", "mirror"}}},
  };
}

// The fixture's abilities: the default weapon skill and the cyber attack the settings name.
inline json Abilities() {
  // Both keep the rules of their role: punch has exactly the type Weapon, no cost and no strike,
  // while zap does damage to enemies, scales with Accuracy and has no duration. Breaking one of
  // these makes the load fail.
  return {
      {"punch",
       {{"abilityName", "Punch"},
        {"effectType", "Weapon"},
        {"sprite", {{"icon", "castle"}}},
        {"effects",
         {{{"targetingMode", "Melee"},
           {"faction", "Enemies"},
           {"effectMode", "Damage"},
           {"scalingAttribute", "Power"},
           {"scalingValue", 1.0}}}}}},
      {"zap",
       {{"abilityName", "Zap"},
        {"sprite", {{"icon", "peaks"}}},
        {"effects",
         {{{"targetingMode", "Area"},
           {"faction", "Enemies"},
           {"effectMode", "Damage"},
           {"scalingAttribute", "Accuracy"},
           {"scalingValue", 0.5}}}}}},
  };
}

// The fixture's items: the materials and the Solo weapon the settings name, each with only what it needs.
inline json Material(const char* name, const char* rarity) {
  return {{"name", name},
          {"rarity", rarity},
          {"icon", {{"icon", "castle"}}},
          {"description", "Stuff."},
          {"locationDescription", "Somewhere."}};
}

inline json Items() {
  // The identifiers are those the settings use: 31 to 33 for the rarity materials, 41 to 44 for
  // the tier ingredients and 21 for the Solo inventory. The club's recipe also names 7.
  return {
      {"7", Material("Hide", "Common")},
      {"31", Material("Shard", "Common")},
      {"32", Material("Gem", "Rare")},
      {"33", Material("Star", "Epic")},
      {"41", Material("Oil", "Common")},
      {"42", Material("Salt", "Rare")},
      {"43", Material("Dust", "Epic")},
      {"44", Material("Flux", "Godly")},
      {"21",
       {{"kind", "Weapon"},
        {"name", "Club"},
        {"slot", "Weapon"},
        {"icon", {{"icon", "castle"}}},
        {"description", "Heavy."},
        {"recipe", {{"ingredients", {{{"item", "7"}}}}}}}},
  };
}

// Gives a portrait and no full image; the loaded entity uses the portrait for both.
inline json Enemies() { return {{"ghost", {{"entityName", "Ghost"}, {"spritePortrait", {{"icon", "castle"}}}}}}; }

// The files of a load, owning their texts.
struct Files {
  // Kept in a vector so that files are passed on in this order, with added ones last. The icon
  // list mixes a comment line, indentation and a trailing comment, so each load also reads those
  // forms.
  std::vector<std::pair<std::string, std::string>> texts = {
      {"data/icons.txt", "# pictures\ncastle\n  peaks  # the mountains\n"},
      {"data/settings/tuning.json", Tuning().dump(2)},
      {"data/settings/presentation.json", Presentation().dump(2)},
      {"data/settings/achievements.json", Achievements().dump(2)},
      {"data/abilities/base.json", Abilities().dump(2)},
      {"data/items/base.json", Items().dump(2)},
      {"data/enemies/base.json", Enemies().dump(2)},
  };

  // The reference lasts only until another path is added, since growing the vector may move the
  // texts.
  std::string& operator[](const std::string& path) {
    for (auto& [name, text] : texts)
      if (name == path) return text;
    // An unknown path becomes a new, empty file, so a mistyped one does not fail here.
    return texts.emplace_back(path, "").second;
  }

  ContentLoad Load() const {
    std::vector<DataFile> files;
    for (const auto& [name, text] : texts) files.push_back({name, text});
    return LoadContent(files);
  }
};

}  // namespace zv::fixture
