// Heroes load with their identity, looks, paths, starting gear, unlocked recipes and recommendations,
// and refuse what breaks the rules' assumptions about heroes, each fault naming its record and field.
#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"
#include "content/RecordKinds.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"

namespace zv {
namespace {

using fixture::Describe;
using nlohmann::json;
using S = EquipmentSlot;
using A = AttributeType;

// Stands for the file the records were read from. Build hands it to the builder, which puts it at
// the head of each error text, and two tests below spell the path out again, so a change here must
// reach their expected strings too.
constexpr const char* kHeroes = "data/heroes/fixture.json";

// Makes one piece of equipment of the wanted class. With `recipe` left true it gets a single
// ingredient line that points at item 7, the material HeroLoad registers. With false the
// ingredient list stays empty, and that is how a case gets an item the builder refuses for want of
// a recipe.
template <typename Kind>
std::shared_ptr<Kind> Gear(int id, S slot, int tier = 0, bool recipe = true) {
  auto item = std::make_shared<Kind>();
  item->SetItemID(id);
  item->SetName("Gear " + std::to_string(id));
  item->SetSlot(slot);
  item->SetItemLevel(tier);
  if (recipe) item->RecipeValue().RecipeItems().push_back(std::make_shared<RecipeItem>(RecipeItem{0, 7, 2, true}));
  return item;
}

// A path reward: an Amplifier with no recipe, holding Power first and Health second. The order
// matters, because the rewards of one path must carry the same stats in the same order. Rewards
// made here differ in the size of their Power bonus.
std::shared_ptr<Amplifier> Reward(int id, int power, S slot = S::PassiveRune1) {
  auto item = Gear<Amplifier>(id, slot, 0, false);
  item->BonusAttributes() = {BonusAttribute(false, power, A::Power), BonusAttribute(true, 2, A::Health)};
  return item;
}

// The builders' context with a small table of items of the tests' own, as the item files would give.
struct HeroLoad {
  // These two names are the whole icon list, so any other icon in a record, such as "dragon", is a
  // fault.
  IconNames icons{"castle", "peaks"};
  ContentErrors errors;
  SettingsSet settings;
  // Members are initialised in the order they are declared, so the three that feed the context
  // must stay above it. The builder's faults arrive in `errors`, where the tests read them after
  // Build.
  BuildContext context{icons, errors, settings};
  // The hero file as parsed JSON, keyed by hero name. Tests edit it between construction and
  // Build.
  json file;

  // Fills the item table so that the plain record from Hero loads without a fault, and adds a few
  // items that exist to be refused. Tests refer to these items by number, so a changed slot, tier
  // or recipe here can make a case fail for another reason than the one it names.
  HeroLoad() {
    // A plain InventoryItem, not equipment: it serves as the ingredient of the recipes and as the
    // thing a hero cannot wear.
    auto material = std::make_shared<InventoryItem>();
    material->SetItemID(7);
    Add(material);
    Add(Gear<Armor>(11, S::Head));
    // Shares the Head slot with item 11 but is one tier higher. The pair serves both the rule that
    // a recommended list rises towards its best item and the rule that two starting items may not
    // fill one slot.
    Add(Gear<Armor>(12, S::Head, 1));
    Add(Gear<Armor>(13, S::Hands));
    Add(Gear<Armor>(14, S::Chest));
    Add(Gear<Armor>(15, S::Feet));
    Add(Gear<Augment>(16, S::Aura));
    Add(Gear<Weapon>(17, S::Weapon));
    Add(Gear<Weapon>(18, S::Weapon2h));
    Add(Gear<Armor>(19, S::Offhand));
    Add(Gear<EquippableRune>(20, S::ActiveRune1));
    Add(Gear<Armor>(21, S::Head, 0, false));  // dropped only, no recipe
    // Three rewards for each of three paths, numbered 30 to 38. For p = 2 and k = 1 the item is 37
    // with Power 10. Hero works out the same numbers for its pathBonuses, so the two formulas must
    // change together.
    for (int p = 0; p < 3; ++p)
      for (int k = 0; k < 3; ++k) Add(Reward(30 + 3 * p + k, 5 * (k + 1)));
    // An Amplifier, so it passes the check on class, but worn on the head, so it fails the one on
    // slot.
    Add(Reward(40, 5, S::Head));
    // Has the stats of a valid reward with the two swapped, Health now first. Its values match
    // those of item 30, which leaves the order as the difference to be caught.
    auto other = Reward(42, 5);
    std::swap(other->BonusAttributes()[0], other->BonusAttributes()[1]);
    Add(other);
    file = {{"Brannoc", Hero(1)}};
  }

  // Files the item under its own number; a second item with that number would replace the first.
  // Reading the number beside std::move is sound, since the move is just a cast until the
  // assignment itself runs.
  void Add(std::shared_ptr<InventoryItem> item) { context.items[item->ItemID()] = std::move(item); }

  // A weapon whose recipe needs the second hero.
  void AddBoundRecipe() {
    // Kept out of the constructor because this item makes demands on the heroes: one must be
    // Mirley, and that hero must list the recipe. Were it in the table from the start, the plain
    // record of hero 1 would no longer load without errors. Call it before Build.
    auto bound = Gear<Weapon>(41, S::Weapon, 1);
    bound->RecipeValue().SetAdventurerType(ToInt(AdventurerType::Mirley));
    Add(bound);
  }

  // A complete, valid record with a chosen identifier, which tests then change in one place or a
  // few. Some optional fields, such as gemCost and unlockedRecipes, are left out, so a test that
  // wants them sets them itself.
  static json Hero(int id) {
    json paths = json::array();
    for (int p = 0; p < 3; ++p) {
      json nodes = json::array();
      // One node per stat, in this order, so node 3 is the Focus node that the loading test looks
      // up. The extra braces around the bonus make an array holding one object; with a pair fewer,
      // the JSON would be the object itself.
      for (const char* stat : {"Power", "Defense", "Health", "Focus"})
        nodes.push_back({{"bonusAttributes", {{{"type", stat}, {"bonusValue", 2}}}}, {"icon", {{"icon", "peaks"}}}});
      paths.push_back(
          {{"pathName", "Path " + std::to_string(p)},
           {"pathGuide", "Spend here."},
           {"nodes", nodes},
           {"pathBonuses", {std::to_string(30 + 3 * p), std::to_string(31 + 3 * p), std::to_string(32 + 3 * p)}}});
    }
    return {{"adventurerID", id},
            {"title", "the Tall"},
            {"description", "Came down from the hills."},
            {"styleDescription", "Hits hard."},
            {"characterGuide", "Put him in front."},
            {"baseMaxEndurance", 300},
            {"basePower", 20},
            {"baseDefense", 10},
            {"baseRunePoints", 3},
            {"recommendedPathIndex", 0},
            {"skins",
             {{{"portraitSprite", {{"icon", "castle"}, {"primary", "#102030"}}}, {"fullSprite", {{"icon", "peaks"}}}},
              {{"portraitSprite", {{"icon", "peaks"}}}, {"gemCost", 300}}}},
            {"paths", paths},
            {"startingItems", {"11", "17", "20"}},
            {"recommendedItems",
             {{"Head", {"11", "12"}},
              {"Hands", {"13"}},
              {"Chest", {"14"}},
              {"Feet", {"15"}},
              {"Aura", {"16"}},
              {"Weapon", {"17", "18"}},
              {"Offhand", {"19"}}}}};
  }

  // Turns the file into raw records and runs the builder on them. The records point into `file`,
  // which must stay unchanged until BuildHeroes returns. The JSON object keeps its keys sorted, so
  // heroes are built by name and not in the order a test wrote them. Errors pile up in the same
  // list, which is why the tests use a new HeroLoad for each build.
  void Build() {
    std::vector<RawRecord> records;
    for (const auto& [id, value] : file.items()) records.push_back({kHeroes, id, &value});
    BuildHeroes(records, context);
  }
};

TEST(HeroRecords, LoadWithEveryField) {
  HeroLoad load;
  // The bound recipe, its entry in unlockedRecipes and identifier 2 belong together: item 41 needs
  // Mirley, who is hero 2. Leaving out one of the three would bring an error or an empty list of
  // unlocked recipes.
  load.AddBoundRecipe();
  load.file["Brannoc"]["unlockedRecipes"] = {"41"};
  load.file["Brannoc"]["adventurerID"] = 2;
  load.file["Brannoc"]["gemCost"] = 400;
  load.file["Brannoc"]["premiumHero"] = true;
  load.file["Brannoc"]["recruitCondition"] = "ClearSecondArea";
  load.file["Brannoc"]["startingEquipmentUpgradeLevel"] = 2;
  load.Build();
  ASSERT_TRUE(load.errors.empty()) << Describe(load.errors);
  ASSERT_EQ(load.context.heroes.size(), 1u);
  const Adventurer& hero = *load.context.heroes.at("Brannoc");

  EXPECT_EQ(hero.BaseName(), "Brannoc");
  EXPECT_EQ(hero.AdventurerID(), 2);
  EXPECT_EQ(hero.AdventurerType(), AdventurerType::Mirley);  // the second hero flag
  EXPECT_EQ(hero.HeroRecord().title, "the Tall");
  EXPECT_EQ(hero.Record().description, "Came down from the hills.");
  EXPECT_EQ(hero.StyleDescription(), "Hits hard.");
  EXPECT_EQ(hero.TextGuide(), "Put him in front.");
  EXPECT_EQ(hero.GemCost(), 400);
  EXPECT_TRUE(hero.PremiumHero());
  EXPECT_EQ(hero.RecruitCondition(), RecruitCondition::ClearSecondArea);
  EXPECT_EQ(hero.HeroRecord().startingEquipmentUpgradeLevel, 2);
  EXPECT_EQ(hero.RecommendedPathIndex(), 0);
  // The file's names differ from the stats they feed: baseMaxEndurance becomes Health and
  // baseRunePoints becomes Focus.
  EXPECT_EQ(hero.GetAttributeValue(A::Health, false), 300);
  EXPECT_EQ(hero.GetAttributeValue(A::Power, false), 20);
  EXPECT_EQ(hero.GetAttributeValue(A::Focus, false), 3);

  ASSERT_EQ(hero.Skins().size(), 2u);
  // A picture with a colour is stored as one string, its parts divided by bars, while an icon
  // without colours stays a bare name.
  EXPECT_EQ(hero.Skins()[0].portraitSprite, "castle|#102030|");
  EXPECT_EQ(hero.Skins()[0].fullSprite, "peaks");
  EXPECT_EQ(hero.Skins()[1].fullSprite, "peaks");  // the portrait stands in
  EXPECT_EQ(hero.Skins()[1].gemCost, 300);
  // The record gives no skin number; it is the position in the list, counted from 0.
  EXPECT_EQ(hero.Skins()[1].skinID, 1);
  // The first look doubles as the hero's portrait, both through the accessor and in the record
  // shared with other combatants.
  EXPECT_EQ(hero.SpritePortrait(), hero.Skins()[0].portraitSprite);
  EXPECT_EQ(hero.Record().spritePortrait, hero.Skins()[0].portraitSprite);

  ASSERT_EQ(hero.Paths().size(), 3u);
  const AdventurerPath& path = *hero.Paths()[2];
  EXPECT_EQ(path.PathName(), "Path 2");
  EXPECT_EQ(path.PathGuide(), "Spend here.");
  ASSERT_EQ(path.Nodes().size(), 4u);
  EXPECT_EQ(path.Nodes()[3].bonusAttributes[0].type, A::Focus);
  EXPECT_EQ(path.Nodes()[3].bonusAttributes[0].BonusValue(), 2);
  EXPECT_EQ(path.Nodes()[3].icon, "peaks");
  ASSERT_EQ(path.Bonuses().size(), 3u);
  // Path 2 starts at item 30 + 3 * 2 = 36 and ends at 38, in the order the record lists them.
  EXPECT_EQ(path.Bonuses()[0]->ItemID(), 36);
  EXPECT_EQ(path.Bonuses()[2]->ItemID(), 38);

  ASSERT_EQ(hero.StartingItems().size(), 3u);
  EXPECT_EQ(hero.StartingItems()[1]->ItemID(), 17);
  ASSERT_EQ(hero.UnlockedRecipes().size(), 1u);
  EXPECT_EQ(hero.UnlockedRecipes()[0]->ItemID(), 41);

  const auto& lists = hero.RecommendedItems();
  // Sorted JSON keys would put Aura first, so Head at 0 and Offhand at 6 show that the builder
  // lays the lists out in an order of its own.
  ASSERT_EQ(lists.size(), 7u);
  EXPECT_EQ(lists[0].name, "Head");
  ASSERT_EQ(lists[0].Items.size(), 2u);
  EXPECT_EQ(lists[0][1]->ItemID(), 12);
  EXPECT_EQ(lists[6].name, "Offhand");
  // Item 18 is a two-hander listed under "Weapon", so that list takes both weapon slots.
  EXPECT_TRUE(hero.IsItemRecommended(*std::dynamic_pointer_cast<EquippableItem>(load.context.items.at(18))));
}

// One way to spoil the plain record. `what` labels the case in a failure, `field` is the full path
// the error must give, with list positions counted from 0, and `message` is a telling piece of its
// text.
struct BrokenHero {
  const char* what;
  std::function<void(json&)> edit;  // on the record of Brannoc
  const char* field;
  const char* message;
};

TEST(HeroRecords, BreachesNameTheirRecordAndField) {
  // Each edit starts from the valid record and disturbs as little as it can, so that the expected
  // fault comes from the rule being tested. To add a rule, add a line here.
  const BrokenHero cases[] = {
      {"a name given twice", [](json& h) { h["entityName"] = "Bran"; }, "entityName", "key of its record"},
      {"an innate stat",
       [](json& h) {
         // The bonus is well formed, so what is refused is the key and not its contents.
         h["innateStat"] = {{"type", "Power"}, {"bonusValue", 3}};
       },
       "innateStat", "unknown key"},
      {"no identifier", [](json& h) { h.erase("adventurerID"); }, "adventurerID", "1 to 22"},
      {"an identifier past the flags", [](json& h) { h["adventurerID"] = 23; }, "adventurerID", "1 to 22"},
      {"no title", [](json& h) { h.erase("title"); }, "title", "needs a title"},
      {"a title no file may bear", [](json& h) { h["title"] = "Brannoc of Hill/Dale"; }, "title", "file name"},
      {"no story", [](json& h) { h.erase("description"); }, "description", "story"},
      {"no guide", [](json& h) { h.erase("characterGuide"); }, "characterGuide", "needs a text"},
      {"no health", [](json& h) { h.erase("baseMaxEndurance"); }, "baseMaxEndurance", "health above 0"},
      {"a negative stat", [](json& h) { h["baseEvasion"] = -1; }, "baseEvasion", "below 0"},
      {"a fourth path recommended", [](json& h) { h["recommendedPathIndex"] = 3; }, "recommendedPathIndex",
       "one of the three"},
      {"a premium hero for free",
       [](json& h) {
         // The plain record has no price and still loads, so the hero has to be made premium for a
         // price of 0 to be a fault.
         h["premiumHero"] = true;
         h["gemCost"] = 0;
       },
       "gemCost", "price in gems"},
      {"an unknown condition", [](json& h) { h["recruitCondition"] = "ClearTenthArea"; }, "recruitCondition",
       "not one of the names"},
      {"no look", [](json& h) { h["skins"] = json::array(); }, "skins", "at least one look"},
      {"a look without a portrait", [](json& h) { h["skins"][1].erase("portraitSprite"); }, "skins[1].portraitSprite",
       "needs a picture"},
      {"a look with an unknown icon", [](json& h) { h["skins"][1]["portraitSprite"]["icon"] = "dragon"; },
       "skins[1].portraitSprite.icon", "not in data/icons.txt"},
      {"two paths", [](json& h) { h["paths"].erase(2); }, "paths", "exactly 3 paths"},
      {"a path without a name", [](json& h) { h["paths"][1].erase("pathName"); }, "paths[1].pathName", "needs a name"},
      {"three nodes", [](json& h) { h["paths"][0]["nodes"].erase(3); }, "paths[0].nodes", "exactly 4 nodes"},
      {"a node without a bonus", [](json& h) { h["paths"][0]["nodes"][1]["bonusAttributes"] = json::array(); },
       "paths[0].nodes[1].bonusAttributes", "at least one bonus"},
      {"a node without a picture", [](json& h) { h["paths"][0]["nodes"][1].erase("icon"); }, "paths[0].nodes[1].icon",
       "needs a picture"},
      {"a percent node", [](json& h) { h["paths"][0]["nodes"][2]["bonusAttributes"][0]["isPercentBased"] = true; },
       "paths[0].nodes[2].bonusAttributes[0].isPercentBased", "flat"},
      {"a node of a stat without a rule",
       [](json& h) { h["paths"][0]["nodes"][2]["bonusAttributes"][0]["type"] = "Absorb"; },
       "paths[0].nodes[2].bonusAttributes[0].type", "rule"},
      {"a node giving nothing", [](json& h) { h["paths"][0]["nodes"][2]["bonusAttributes"][0]["bonusValue"] = 0.2; },
       "paths[0].nodes[2].bonusAttributes[0].bonusValue", "not be 0"},
      {"two rewards", [](json& h) { h["paths"][2]["pathBonuses"].erase(2); }, "paths[2].pathBonuses",
       "exactly 3 reward items"},
      {"a reward that is not an Amplifier", [](json& h) { h["paths"][2]["pathBonuses"][1] = "11"; },
       "paths[2].pathBonuses[1]", "is an Amplifier"},
      {"a reward outside the passive slots", [](json& h) { h["paths"][2]["pathBonuses"][0] = "40"; },
       "paths[2].pathBonuses[0]", "passive slot"},
      {"a reward with other stats", [](json& h) { h["paths"][0]["pathBonuses"][2] = "42"; }, "paths[0].pathBonuses[2]",
       "same, in order"},
      {"a reward that does not exist", [](json& h) { h["paths"][0]["pathBonuses"][2] = "99"; },
       "paths[0].pathBonuses[2]", "no item 99"},
      {"a reward named by a word", [](json& h) { h["paths"][0]["pathBonuses"][2] = "ring"; }, "paths[0].pathBonuses[2]",
       "not an item identifier"},
      {"a material to wear", [](json& h) { h["startingItems"][0] = "7"; }, "startingItems[0]", "not equipment"},
      {"two starting helmets", [](json& h) { h["startingItems"].push_back("12"); }, "startingItems[3]",
       "already holds startingItems[0]"},
      {"a two-hander beside an off-hand item",
       [](json& h) {
         // A two-hander fills the off hand as well. Item 19 comes first and takes that slot, so
         // the fault falls on the weapon at position 1.
         h["startingItems"] = {"19", "18"};
       },
       "startingItems[1]", "Offhand already holds"},
      {"a starting path reward", [](json& h) { h["startingItems"].push_back("30"); }, "startingItems[3]",
       "not items of slot PassiveRune1"},
      {"starting gear without a recipe", [](json& h) { h["startingItems"][0] = "21"; }, "startingItems[0]",
       "needs a recipe"},
      {"a recipe bound to another hero", [](json& h) { h["unlockedRecipes"] = {"17"}; }, "unlockedRecipes[0]",
       "does not need this hero"},
      {"an empty recommended list", [](json& h) { h["recommendedItems"]["Feet"] = json::array(); },
       "recommendedItems.Feet", "at least one item"},
      {"a recommendation for another slot", [](json& h) { h["recommendedItems"]["Hands"] = {"15"}; },
       "recommendedItems.Hands[0]", "not worn in this slot"},
      {"the best recommendation first",
       [](json& h) {
         // Item 12 is tier 1 and item 11 tier 0, so the list falls from 1 to 0, and the error
         // marks the entry where it drops.
         h["recommendedItems"]["Head"] = {"12", "11"};
       },
       "recommendedItems.Head[1]", "best item comes last"},
      {"a recommendation without a recipe", [](json& h) { h["recommendedItems"]["Head"] = {"21"}; },
       "recommendedItems.Head[0]", "needs a recipe"},
      {"a recommendation twice",
       [](json& h) {
         // Repeating one item keeps the tier level, so the rule on order is not what this case
         // tests; the second mention is the one reported.
         h["recommendedItems"]["Head"] = {"11", "11"};
       },
       "recommendedItems.Head[1]", "listed twice"},
      {"an unknown slot list", [](json& h) { h["recommendedItems"]["Ring"] = {"11"}; }, "recommendedItems.Ring",
       "unknown key"},
  };
  for (const BrokenHero& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so neither an edit nor an error from one case can reach the next.
    HeroLoad load;
    c.edit(load.file["Brannoc"]);
    load.Build();
    EXPECT_TRUE(fixture::HasError(load.errors, "Brannoc", c.field, c.message, kHeroes));
  }
}

// The name is the key of the record and has no field of its own, so the error goes straight from
// the record to the message. The colon is the one thing wrong, hence exactly one error.
TEST(HeroRecords, TheNameIsOneAFileMayBear) {
  HeroLoad load;
  load.file = {{"Bran:the Tall", HeroLoad::Hero(1)}};
  load.Build();
  ASSERT_EQ(load.errors.size(), 1u) << Describe(load.errors);
  EXPECT_EQ(load.errors[0].Text(),
            std::string("data/heroes/fixture.json: Bran:the Tall: the hero's name ") + kFileNameRule);
}

// Two heroes with extra demands, built in one load. Veviz breaks three rules at once, which also
// shows that the builder goes on after a hero's first fault. Solas is the plain record under
// another name and number, and its two looks are too few for him.
TEST(HeroRecords, VevizAndSolasNeedWhatTheirRulesRead) {
  HeroLoad load;
  json veviz = HeroLoad::Hero(14);
  veviz["recruitCondition"] = "Veviz";
  veviz["gemCost"] = 0;
  veviz.erase("startingItems");
  json solas = HeroLoad::Hero(10);
  load.file = {{"Veviz", veviz}, {"Solas", solas}};
  load.Build();
  std::vector<std::string> texts;
  for (const ContentError& e : load.errors) texts.push_back(e.record + ": " + e.field + ": " + e.message);
  // The whole list is compared, so an extra error or another order fails the test. Solas comes
  // first because the keys are sorted, though the test writes Veviz first.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Solas: skins: needs at least 4 looks",
                       "Veviz: recruitCondition: the condition Veviz is never met; she needs another",
                       "Veviz: gemCost: she is paid in gems and needs a price",
                       "Veviz: startingItems: she needs a starting item",
                   }));
}

// Checks that span records. Identifiers must be unique, and a hero-bound recipe ties both sides:
// its hero must exist, and that hero must list it. The first load breaks the first two rules, the
// second load the last.
TEST(HeroRecords, IdentifiersAndHeroBoundRecipesMatchAcrossHeroes) {
  HeroLoad load;
  load.AddBoundRecipe();
  // Aldwyn sorts before Brannoc and so claims identifier 1 first, although he is added later; the
  // clash is reported on Brannoc.
  load.file["Aldwyn"] = HeroLoad::Hero(1);
  load.Build();
  std::vector<std::string> texts;
  for (const ContentError& e : load.errors) texts.push_back(e.Text());
  // Item 41's recipe needs the second hero, whom nobody plays here.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "data/heroes/fixture.json: Brannoc: adventurerID: hero Aldwyn has this identifier already",
                       "data/items/: 41: recipe.hero: needs the hero Mirley, who is not in data/heroes/",
                   }));

  HeroLoad unlisted;
  unlisted.AddBoundRecipe();
  // Identifier 2 makes Brannoc the hero item 41 needs, so the recipe now has its owner and the
  // missing entry in unlockedRecipes is the one fault left.
  unlisted.file["Brannoc"]["adventurerID"] = 2;
  unlisted.Build();
  ASSERT_EQ(unlisted.errors.size(), 1u) << Describe(unlisted.errors);
  EXPECT_EQ(unlisted.errors[0].Text(),
            "data/heroes/fixture.json: Brannoc: unlockedRecipes: the recipe of item 41 needs this hero; list it here");
}

}  // namespace
}  // namespace zv
