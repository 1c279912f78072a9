/*
 * Feeds the content loader a small set of authored texts held in memory and checks what comes
 * back. A good set gives filled settings records and no errors; a set with one thing broken gives
 * no content and an error that names the file, the record and the field. Each test builds its own
 * Files, changes its texts, often through EditJson, and then calls Load, so no change reaches
 * another test. The later tests cover retired keys, several faults in one load, the wording of an
 * error, and a missing icon list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"

namespace zv {
namespace {

using fixture::Describe;
using fixture::Files;
using fixture::json;

TEST(ContentLoader, AGoodFixtureLoadsWithFreshValuesForWhatIsLeftOut) {
  const ContentLoad load = Files().Load();
  // This has to be an ASSERT: it leaves the test on failure, and the next line reads through
  // load.content, which holds nothing when the load has errors. The described errors go into the
  // failure text, since a bare false would not say what the fixture got wrong.
  ASSERT_TRUE(load.Ok()) << Describe(load.errors);
  // A reference into load, not a copy, so load must stay a named local for as long as s is read.
  const SettingsSet& s = load.content->settings;
  EXPECT_EQ(s.global.StartingGold, 80);
  EXPECT_EQ(s.global.PlantTimer, 21600);  // not given
  EXPECT_FLOAT_EQ(s.global.ZoneTimerScaling[12], 1.5f);
  EXPECT_EQ(s.global.AreaCosts.size(), 9u);
  // 99.5 lies just under the limit: the same entry set to 100 is one of the broken cases below,
  // which expects the message "below 100".
  EXPECT_FLOAT_EQ(s.iap.SpeedBonusValues[4], 99.5f);
  EXPECT_EQ(s.iap.CostMaxPurify, 25);
  // Item identifiers are held as texts even though they must read as numbers; the broken cases
  // show "sword" and "0" being refused in such fields.
  EXPECT_EQ(s.gameModes.SoloModeStartingInventory, std::vector<std::string>{"21"});
  // The outer parentheses are needed: without them the preprocessor would split the braced list at
  // its commas and pass the macro too many arguments. The same holds for the PictureRef below.
  EXPECT_EQ(s.quests.HealingQuestMaxProgressPerLevel, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.upgrades.timeBase.size(), 15u);  // the fresh table
  EXPECT_FLOAT_EQ(s.upgrades.dismantleRareItemRatio, 0.25f);
  EXPECT_EQ(s.ui.statIconPower, (PictureRef{"castle", "#FFC137", ""}));
  // Index 8 is the last of the nine areas, so this also shows that the list was read to its end.
  EXPECT_EQ(s.ui.AreaUnlockBackgrounds[8].icon, "peaks");
  // A picture left out of this record is no error, it just stays unset. The icon of a listed
  // achievement is stricter: leaving that one out is a broken case below.
  EXPECT_FALSE(s.ui.statIconLuck.IsSet());
  EXPECT_FLOAT_EQ(s.ui.fadeTime, 0.25f);
  EXPECT_EQ(s.tutorials.guildTips, "Recruit.");
  // Stops the test before the lines below index into the list, which would read past its end if it
  // were empty. The check on EntityNames does the same for its entry 1.
  ASSERT_EQ(s.tutorials.glossaryEntries.size(), 1u);
  EXPECT_EQ(s.tutorials.glossaryEntries[0].Value, "Hits.");
  EXPECT_FALSE(s.tutorials.glossaryEntries[0].Image.IsSet());
  ASSERT_EQ(s.texts.EntityNames.size(), 2u);
  EXPECT_EQ(s.texts.EntityNames[1].Name, "Marsh");
}

constexpr const char* kTuning = "data/settings/tuning.json";
constexpr const char* kPresentation = "data/settings/presentation.json";

// One way to spoil the good fixture, and the error it must lead to. The rows are filled by
// position, so a new member has to go at the end or every row must change with it.
struct BrokenCase {
  const char* what;
  // Runs on a Files fresh from the fixture, so an edit can count on the good content being there
  // and need not undo itself.
  std::function<void(Files&)> breakIt;
  const char* file;
  // The key at the top of the file that holds the record. It is empty when the fault concerns the
  // whole file, as with text that is not JSON or a file that no loader reads.
  const char* record;
  // The path inside the record, with dots between nested names and list positions in brackets
  // counted from 0, as in glossaryEntries[0].Image.icon. It is empty when the record itself is at
  // fault.
  const char* field;
  const char* message;  // a part of the message
};

// Parses one file of the set, lets the edit change it and writes it back as text, because the
// loader is given texts. Edits add up: a second call on the same path starts from the result of
// the first. A key given twice cannot be made this way, as a json object holds one value per key;
// those cases change the text directly.
void EditJson(Files& files, const char* path, const std::function<void(json&)>& edit) {
  // Throws on text that is not valid JSON, so the case that needs such text sets it directly and
  // does not come through here.
  json j = json::parse(files[path]);
  edit(j);
  files[path] = j.dump(2);
}

std::function<void(Files&)> Tuning(const std::function<void(json&)>& edit) {
  // The edit is captured by value because the returned function runs long after this call. The
  // parameter is bound to a temporary made from the caller's lambda, which is gone by the time the
  // cases run, so a reference would dangle.
  return [edit](Files& f) { EditJson(f, kTuning, edit); };
}
std::function<void(Files&)> Presentation(const std::function<void(json&)>& edit) {
  return [edit](Files& f) { EditJson(f, kPresentation, edit); };
}
// Two records of this file depend on each other: GamesServiceIds gives each achievement its
// identifier, and the list in AchievementSettings refers to the achievements by those names.
// Several cases break that match from one side or the other.
constexpr const char* kAchievements = "data/settings/achievements.json";
std::function<void(Files&)> Achievements(const std::function<void(json&)>& edit) {
  return [edit](Files& f) { EditJson(f, kAchievements, edit); };
}
// The fixture lists the achievements in the order of their fields.
json& Listed(json& j, std::size_t i) { return j["AchievementSettings"]["achievements"][i]; }

TEST(ContentLoader, BrokenContentGivesAnErrorNamingFileRecordAndFieldAndNoContent) {
  // Writing to a key that does not exist creates it, so a misspelt name in an edit shows up as an
  // unknown key and not as a failed edit. On a list, erase takes a position: AreaCosts has 9
  // entries, erase(0) leaves 8, and the message says so. A record that is missing belongs to no
  // one file, so its case expects the directory data/settings/.
  const BrokenCase cases[] = {
      {"unknown key", Tuning([](json& j) { j["GlobalSettings"]["PlantTimr"] = 5; }), kTuning, "GlobalSettings",
       "PlantTimr", "unknown key"},
      {"unknown key inside a picture",
       Presentation([](json& j) { j["UISettings"]["statIconPower"]["colour"] = "#FFFFFF"; }), kPresentation,
       "UISettings", "statIconPower.colour", "unknown key"},
      {"unknown record", Tuning([](json& j) { j["GlobalSetings"] = json::object(); }), kTuning, "GlobalSetings", "",
       "no settings record"},
      {"text for a number", Tuning([](json& j) { j["GlobalSettings"]["PlantTimer"] = "soon"; }), kTuning,
       "GlobalSettings", "PlantTimer", "expected a whole number, found string"},
      {"fraction for a whole number", Tuning([](json& j) { j["IAPSettings"]["MaxQuestSpeed"] = 1.5; }), kTuning,
       "IAPSettings", "MaxQuestSpeed", "expected a whole number"},
      {"whole number out of range", Tuning([](json& j) { j["GlobalSettings"]["StartingGold"] = 3000000000LL; }),
       kTuning, "GlobalSettings", "StartingGold", "out of range"},
      {"true for a number", Tuning([](json& j) { j["IAPSettings"]["BoostedItemBonus"] = true; }), kTuning,
       "IAPSettings", "BoostedItemBonus", "expected a number"},
      {"number in a list of texts", Presentation([](json& j) { j["UISettings"]["AreaNames"][3] = 7; }), kPresentation,
       "UISettings", "AreaNames[3]", "expected a text"},
      {"object for a list", Tuning([](json& j) {
         // A braced list whose entries are all pairs starting with a text becomes an object, here
         // one with the key a, which is what the case needs in place of a list.
         j["GameModeSettings"]["SoloModeStartingInventory"] = {{"a", 1}};
       }),
       kTuning, "GameModeSettings", "SoloModeStartingInventory", "expected a list"},
      {"record that is not an object", Presentation([](json& j) { j["FontSettings"] = json::array(); }), kPresentation,
       "FontSettings", "", "expected an object"},
      {"key given twice",
       [](Files& f) {
         // Replacing 0 characters inserts the new text in front of the "guildTips" key. Both new
         // keys have the same name, so the repeat is found whatever else the record holds.
         f[kPresentation] = f[kPresentation].replace(f[kPresentation].find("\"guildTips\""), 0,
                                                     R"("guildTips2": "a", "guildTips2": "b", )");
       },
       kPresentation, "TutorialSettings", "guildTips2", "given twice"},
      {"record given twice in one file",
       [](Files& f) { f[kPresentation].replace(f[kPresentation].rfind('}'), 1, ", \"FontSettings\": {}}"); },
       kPresentation, "FontSettings", "", "given twice"},
      {"record given in two files", [](Files& f) { f["data/settings/more.json"] = R"({"FontSettings": {}})"; },
       "data/settings/more.json", "FontSettings", "", "first given in data/settings/presentation.json"},
      {"record missing", Presentation([](json& j) { j.erase("FontSettings"); }), "data/settings/", "FontSettings", "",
       "not authored"},
      {"duplicate identifier", Presentation([](json& j) { j["TextSettings"]["EntityNames"][1]["Index"] = 1; }),
       kPresentation, "TextSettings", "EntityNames[1].Index", "given twice"},
      {"picture not embedded",
       Presentation([](json& j) { j["UISettings"]["AreaUnlockBackgrounds"][2]["icon"] = "dragon"; }), kPresentation,
       "UISettings", "AreaUnlockBackgrounds[2].icon", "'dragon' is not in data/icons.txt"},
      {"picture inside a nested record", Presentation([](json& j) {
         j["TutorialSettings"]["glossaryEntries"][0]["Image"] = {{"icon", "moon"}};
       }),
       kPresentation, "TutorialSettings", "glossaryEntries[0].Image.icon", "not in data/icons.txt"},
      {"colour that is no colour",
       Presentation([](json& j) { j["UISettings"]["statIconPower"]["secondary"] = "gold"; }), kPresentation,
       "UISettings", "statIconPower.secondary", "not a colour"},
      {"mail address that adds a recipient",
       Presentation([](json& j) { j["LinkSettings"]["SupportMailAddress"] = "help@guild.example?cc=all@x.example"; }),
       kPresentation, "LinkSettings", "SupportMailAddress", "not a plain mail address"},
      {"mail address without a domain", Presentation([](json& j) { j["LinkSettings"]["SupportMailAddress"] = "help"; }),
       kPresentation, "LinkSettings", "SupportMailAddress", "not a plain mail address"},
      {"page over plain http",
       Presentation([](json& j) { j["LinkSettings"]["CommunityLink"] = "http://guild.example"; }), kPresentation,
       "LinkSettings", "CommunityLink", "not an https link"},
      {"page that runs a program",
       Presentation([](json& j) { j["LinkSettings"]["StorePageLink"] = "file:///usr/bin/{0}"; }), kPresentation,
       "LinkSettings", "StorePageLink", "not an https link"},
      {"table too short", Tuning([](json& j) { j["GlobalSettings"]["AreaCosts"].erase(0); }), kTuning, "GlobalSettings",
       "AreaCosts", "needs 9 entries, has 8"},
      {"upgrade table too short", Tuning([](json& j) {
         // Plain numbers make a list, unlike the pairs used elsewhere, so this is a table of 2
         // entries where 18 are needed.
         j["UpgradeSettings"]["baseStatScaling"] = {1, 2};
       }),
       kTuning, "UpgradeSettings", "baseStatScaling", "needs 18 entries"},
      {"quest table too long", Tuning([](json& j) { j["QuestsSettings"]["DefeatQuestMaxProgress"].push_back(5); }),
       kTuning, "QuestsSettings", "DefeatQuestMaxProgress", "needs 4 entries, has 5"},
      {"area texts one short", Presentation([](json& j) { j["UISettings"]["AreaDescriptions"].erase(8); }),
       kPresentation, "UISettings", "AreaDescriptions", "needs 9 entries"},
      {"table entry of 0", Tuning([](json& j) { j["GlobalSettings"]["RestTimers"][10] = 0; }), kTuning,
       "GlobalSettings", "RestTimers[10]", "must be above 0"},
      {"speed-up of 100 percent", Tuning([](json& j) { j["IAPSettings"]["SpeedBonusValues"][4] = 100; }), kTuning,
       "IAPSettings", "SpeedBonusValues[4]", "below 100"},
      {"no gem adverts", Tuning([](json& j) { j["IAPSettings"]["AdsGemsBonuses"] = json::array(); }), kTuning,
       "IAPSettings", "AdsGemsBonuses", "at least one entry"},
      {"dismantle ratio left out", Tuning([](json& j) { j["UpgradeSettings"].erase("dismantleGoldRatio"); }), kTuning,
       "UpgradeSettings", "dismantleGoldRatio", "above 0"},
      {"item identifier that is no number",
       Tuning([](json& j) { j["GameModeSettings"]["SoloModeStartingInventory"][0] = "sword"; }), kTuning,
       "GameModeSettings", "SoloModeStartingInventory[0]", "not an item identifier"},
      {"item identifier 0", Tuning([](json& j) { j["UpgradeSettings"]["tier3UpgradeIngredient"] = "0"; }), kTuning,
       "UpgradeSettings", "tier3UpgradeIngredient", "not an item identifier"},
      {"identifier left out", Tuning([](json& j) { j["GlobalSettings"].erase("DefaultAbility"); }), kTuning,
       "GlobalSettings", "DefaultAbility", "needs an identifier"},
      {"gold-advert curve without a rise", Tuning([](json& j) { j["GlobalSettings"]["MaxPlantGold"] = 100; }), kTuning,
       "GlobalSettings", "MaxPlantGold", "above 100"},
      {"workshop node given twice",
       Presentation([](json& j) { j["WorkshopTreeSettings"]["nodes"][3]["node"] = "Weapon_Crafting"; }), kPresentation,
       "WorkshopTreeSettings", "nodes[3].node", "given twice; first at nodes[0]"},
      {"workshop node left out", Presentation([](json& j) { j["WorkshopTreeSettings"]["nodes"].erase(12); }),
       kPresentation, "WorkshopTreeSettings", "nodes", "lacks node 12"},
      {"workshop limit node below tier 4",
       Presentation([](json& j) { j["WorkshopTreeSettings"]["nodes"][35]["tier"] = 3; }), kPresentation,
       "WorkshopTreeSettings", "nodes[35].tier", "belongs to tier 4"},
      {"workshop node of tier 4 that is no limit",
       Presentation([](json& j) { j["WorkshopTreeSettings"]["nodes"][6]["tier"] = 4; }), kPresentation,
       "WorkshopTreeSettings", "nodes[6].tier", "tier 4 holds only the limit nodes"},
      {"workshop text without its digit",
       Presentation([](json& j) { j["WorkshopTreeSettings"]["nodes"][20]["description"] = "Better by $."; }),
       kPresentation, "WorkshopTreeSettings", "nodes[20].description", "followed by the digit"},
      {"workshop text with two markers",
       Presentation([](json& j) { j["WorkshopTreeSettings"]["nodes"][20]["description"] = "$1 and $2"; }),
       kPresentation, "WorkshopTreeSettings", "nodes[20].description", "more than once"},
      {"workshop tier nobody reaches", Presentation([](json& j) {
         // The armour's third tier above its first, with nothing in between: 10 points below, 15 needed.
         for (int n = 10; n <= 16; ++n) j["WorkshopTreeSettings"]["nodes"][n]["tier"] = 3;
       }),
       kPresentation, "WorkshopTreeSettings", "nodes[10].tier", "the lower tiers take 10 points of the 15"},
      {"code in capitals", Presentation([](json& j) { j["RedemptionSettings"]["Codes"][0]["Code"] = "Hello"; }),
       kPresentation, "RedemptionSettings", "Codes[0].Code", "lower case"},
      {"code bit past the last", Presentation([](json& j) { j["RedemptionSettings"]["Codes"][0]["Bit"] = 29; }),
       kPresentation, "RedemptionSettings", "Codes[0].Bit", "must be 0 to 28"},
      {"code bit given twice", Presentation([](json& j) {
         // The new entry has a code of its own and shares only bit 0 with the first, so the
         // repeated bit is what is wrong with it. The error falls on the later entry, Codes[1].
         j["RedemptionSettings"]["Codes"].push_back({{"Code", "again"}, {"Bit", 0}});
       }),
       kPresentation, "RedemptionSettings", "Codes[1].Bit", "given twice"},
      {"hidden input that is a code",
       Presentation([](json& j) { j["RedemptionSettings"]["ReflectionsInput"] = "hello"; }), kPresentation,
       "RedemptionSettings", "ReflectionsInput", "is a code of the table too"},
      {"not JSON", [](Files& f) { f[kTuning] = R"({"GlobalSettings": {"PlantTimer": 5,}})"; }, kTuning, "", "",
       "not valid JSON"},
      {"a hero without its identity", [](Files& f) { f["data/heroes/solas.json"] = R"({"Solas": {}})"; },
       "data/heroes/solas.json", "Solas", "adventurerID", "must be 1 to 22"},
      {"a file no loader reads", [](Files& f) { f["data/notes.json"] = "{}"; }, "data/notes.json", "", "",
       "no loader reads this file"},
      {"an achievement without an identifier",
       Achievements([](json& j) { j["GamesServiceIds"]["achievement_godslayer"] = ""; }), kAchievements,
       "GamesServiceIds", "achievement_godslayer", "needs an identifier"},
      {"two achievements with one identifier", Achievements([](json& j) {
         // Copies the other achievement's identifier. The error is expected at the field changed
         // here and names the achievement that already has it.
         j["GamesServiceIds"]["achievement_clean_slate"] = j["GamesServiceIds"]["achievement_basement_cleanup"];
       }),
       kAchievements, "GamesServiceIds", "achievement_clean_slate", "already achievement_basement_cleanup's"},
      {"an achievement the list leaves out",
       Achievements([](json& j) { j["AchievementSettings"]["achievements"].erase(2); }), kAchievements,
       "AchievementSettings", "achievements", "lacks achievement_guild_level_30"},
      {"an achievement listed twice", Achievements([](json& j) { Listed(j, 3) = Listed(j, 0); }), kAchievements,
       "AchievementSettings", "achievements[3].achievement", "listed twice; first at achievements[0]"},
      {"a listed name that is no achievement",
       Achievements([](json& j) { Listed(j, 4)["achievement"] = "achievement_gardening"; }), kAchievements,
       "AchievementSettings", "achievements[4].achievement", "is no achievement"},
      {"an achievement without its picture", Achievements([](json& j) { Listed(j, 5).erase("icon"); }), kAchievements,
       "AchievementSettings", "achievements[5].icon", "needs a picture"},
  };
  for (const BrokenCase& c : cases) {
    // Adds the name of the case to any failure below, which would otherwise look alike for every
    // row.
    SCOPED_TRACE(c.what);
    Files files;
    c.breakIt(files);
    const ContentLoad load = files.Load();
    // The checks in this loop are EXPECTs, so one failing case does not keep the rest from
    // running.
    EXPECT_FALSE(load.Ok());
    EXPECT_FALSE(load.content.has_value());
    // The number of errors is left open here, because one edit can break more than one rule:
    // listing an achievement twice by overwriting another also drops the overwritten one from the
    // list. Mind the order of the arguments: the file comes last, though it stands first in the
    // rows.
    EXPECT_TRUE(fixture::HasError(load.errors, c.record, c.field, c.message, c.file));
  }
}

// Keys a record gave up are passed over in older files, and stay out of the records; a key
// that was never a field is still an error.
TEST(ContentLoader, RetiredKeysOfOlderFilesLoadAndAreIgnored) {
  Files files;
  EditJson(files, kTuning, [](json& j) {
    j["QuestsSettings"]["MaxQuests"] = 10;
    j["IAPSettings"]["FightBoostDuration"] = 300;
    j["IAPSettings"]["GoldCostPurify"] = {1, 2};
  });
  EditJson(files, kPresentation, [](json& j) {
    j["UISettings"]["grayScaleMaterial"] = "grayscale";
    // The icon "moon" is not in the list, as the glossary case above shows, so this value would
    // give an error if the key were still a field.
    j["UISettings"]["potionSprite"] = {{"icon", "moon"}};  // not even checked against the icon list
  });
  const ContentLoad load = files.Load();
  EXPECT_TRUE(load.Ok()) << Describe(load.errors);

  // One letter more than the retired potionSprite, so a match on the start of the name would let
  // it through. The retired keys are still in both files, and the single error expected below
  // shows that they add none of their own.
  EditJson(files, kPresentation, [](json& j) { j["UISettings"]["potionSprites"] = "x"; });
  const ContentLoad misspelt = files.Load();
  ASSERT_EQ(misspelt.errors.size(), 1u) << Describe(misspelt.errors);
  EXPECT_EQ(misspelt.errors[0].field, "potionSprites");
}

// The faults sit in two records of one file and in a second file, so a loader that stopped at the
// first bad field, record or file would report too few.
TEST(ContentLoader, OneLoadReportsEveryFaultAndAnErrorReadsAsOneLine) {
  Files files;
  EditJson(files, kTuning, [](json& j) {
    j["GlobalSettings"]["PlantTimer"] = "soon";
    j["IAPSettings"]["Nonsense"] = 1;
  });
  EditJson(files, kPresentation, [](json& j) { j["UISettings"]["statIconPower"]["icon"] = "dragon"; });
  const ContentLoad load = files.Load();
  // Exactly one error for each fault, 1 + 1 + 1, so a fault must not draw further errors after it.
  ASSERT_EQ(load.errors.size(), 3u) << Describe(load.errors);
  // Fixes the order as well as the wording: the PlantTimer error comes first. The line is made of
  // file, record, field and message, joined by a colon and a space.
  EXPECT_EQ(load.errors[0].Text(),
            "data/settings/tuning.json: GlobalSettings: PlantTimer: expected a whole number, "
            "found string");
}

TEST(ContentLoader, WithoutTheIconListEveryPictureIsMissing) {
  Files files;
  // Relies on the icon list being the first entry of texts; a fixture that puts another file in
  // front of it would make this test remove the wrong one.
  files.texts.erase(files.texts.begin());
  const ContentLoad load = files.Load();
  EXPECT_FALSE(load.Ok());
  // The stat icon, the nine backgrounds, the two abilities, the items, the combatant and the achievements.
  const std::size_t achievements = fixture::Achievements()["AchievementSettings"]["achievements"].size();
  // One error for each picture that is set; unset ones such as statIconLuck add nothing. The items
  // and achievements are counted from the fixture and may grow freely, but the other 13 (1 + 9 + 2
  // + 1) are written out here, so another picture among those needs a new number.
  EXPECT_EQ(load.errors.size(), 1u + 9u + 2u + fixture::Items().size() + 1u + achievements) << Describe(load.errors);
}

}  // namespace
}  // namespace zv
