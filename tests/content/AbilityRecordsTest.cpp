// Abilities load with every field, resolve the settings' special skills, and refuse what the fight has
// no rule for or what breaks the contract of weapon skills, strikes and lasting effects.
#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/CyberEntity.h"

namespace zv {
namespace {

using fixture::Describe;
using fixture::Files;
using fixture::json;

// Must be the very path the fixture uses: Files adds an empty text for a path it does not know,
// and parsing that would throw.
constexpr const char* kAbilities = "data/abilities/base.json";

// A valid ability to load or to break. Its Strike flag goes with effect 0, and effect 1 is a buff
// of 10 percent to Speed for 3 turns, so a case can spoil one rule and leave the others kept.
json Rune() {
  return json::parse(R"({
    "abilityName": "Double Blow", "effectType": ["Offense", "Strike"], "runeCost": 2,
    "sprite": {"icon": "peaks", "primary": "#FF8000"}, "simpleDescription": "Strikes twice.",
    "ignoreRetaliation": true,
    "effects": [
      {"targetingMode": "Front", "faction": "Enemies", "effectMode": "Strike", "strikeCount": 2},
      {"targetingMode": "Self", "faction": "Allies", "effectMode": "Buff", "affectedAttribute": "Speed",
       "scalingAttribute": "NONE", "effectValue": 10, "percentBased": true, "duration": 3}
    ]})");
}

// Loads the fixture with one ability added and reads its values back through the typed objects,
// then checks that the abilities and the entity named in GlobalSettings have been looked up by
// identifier.
TEST(AbilityRecords, LoadWithEveryFieldAndResolveTheSettingsSkills) {
  Files files;
  json abilities = json::parse(files[kAbilities]);
  abilities["double_blow"] = Rune();
  files[kAbilities] = abilities.dump();
  const ContentLoad load = files.Load();
  ASSERT_TRUE(load.Ok()) << Describe(load.errors);
  const LoadedContent& c = *load.content;

  // The fixture's punch and zap, and the double_blow added above.
  ASSERT_EQ(c.abilities.size(), 3u);
  const Ability& rune = *c.abilities.at("double_blow");
  EXPECT_EQ(rune.AbilityName(), "Double Blow");
  EXPECT_EQ(rune.EffectType(), AbilityEffectType::Offense | AbilityEffectType::Strike);
  EXPECT_EQ(rune.RuneCost(), 2);
  // Compared as a parsed picture, so the test does not depend on how the sprite's text is written.
  // The third part is empty because Rune gives only an icon and a primary colour.
  EXPECT_EQ(PictureRef::Parse(rune.SpriteValue()), (PictureRef{"peaks", "#FF8000", ""}));
  EXPECT_EQ(rune.SimpleDescription(), "Strikes twice.");
  EXPECT_TRUE(rune.IgnoreRetaliation());
  ASSERT_EQ(rune.Effects().size(), 2u);
  EXPECT_EQ(rune.Effects()[0]->EffectMode(), EffectMode::Strike);
  EXPECT_EQ(rune.Effects()[0]->StrikeCount(), 2);
  const AbilityEffect& buff = *rune.Effects()[1];
  EXPECT_EQ(buff.TargetingMode(), Targeting::Self);
  EXPECT_EQ(buff.Faction(), Faction::Allies);
  EXPECT_EQ(buff.AffectedAttribute(), AttributeType::Speed);
  EXPECT_EQ(buff.ScalingAttribute(), AttributeType::NONE);
  EXPECT_EQ(buff.AuthoredEffectValue(), 10);
  EXPECT_TRUE(buff.PercentBased());
  EXPECT_EQ(buff.BaseDuration(), 3);
  // Rune leaves canStack out, so this is the default.
  EXPECT_FALSE(buff.CanStack());

  ASSERT_TRUE(c.defaultAbility);
  EXPECT_EQ(c.defaultAbility->AbilityName(), "Punch");
  ASSERT_TRUE(c.cybermancy);
  EXPECT_EQ(c.cybermancy->AbilityName(), "Zap");
  ASSERT_TRUE(c.cyberEntity);
  EXPECT_EQ(c.cyberEntity->Record().entityName, "Ghost");
  EXPECT_EQ(c.cyberEntity->Record().spriteFullImage, "castle");  // the portrait stands in
}

// One edit and the error it must cause. The message is only a fragment of the full one. The record
// is GlobalSettings where the breach lies in the role the settings give an ability.
struct BrokenAbility {
  const char* what;
  std::function<void(json&)> edit;  // on the fixture's abilities
  const char* record;
  const char* field;
  const char* message;
};

// Runs each edit on a fresh set of files. The load must fail and hold the expected error, but
// HasError does not mind others beside it, so an edit that breaks two rules still passes.
TEST(AbilityRecords, BreachesNameTheirRecordAndField) {
  // Turns an edit of one ability into an edit of the whole file by adding a fresh double_blow
  // first. The inner lambda copies edit, because the returned function is called after the
  // reference parameter has gone.
  const auto rune = [](const std::function<void(json&)>& edit) {
    return [edit](json& a) {
      a["double_blow"] = Rune();
      edit(a["double_blow"]);
    };
  };
  const BrokenAbility cases[] = {
      {"unknown name", rune([](json& r) { r["effects"][0]["targetingMode"] = "Nearest"; }), "double_blow",
       "effects[0].targetingMode", "not one of the names"},
      {"unknown flag in a list", rune([](json& r) {
         // Offense at index 0 is a known name, so the field must point at index 1.
         r["effectType"] = {"Offense", "Magic"};
       }),
       "double_blow", "effectType[1]", "not one of the names"},
      {"number for a name", rune([](json& r) { r["effects"][1]["effectMode"] = 4; }), "double_blow",
       "effects[1].effectMode", "expected a name"},
      {"no picture", rune([](json& r) { r.erase("sprite"); }), "double_blow", "sprite", "needs a picture"},
      {"no effects", rune([](json& r) { r["effects"] = json::array(); }), "double_blow", "effects", "at least one"},
      {"strongest", rune([](json& r) { r["effects"][0]["targetingMode"] = "Strongest"; }), "double_blow",
       "effects[0].targetingMode", "selects nobody"},
      {"no targeting", rune([](json& r) { r["effects"][1].erase("targetingMode"); }), "double_blow",
       "effects[1].targetingMode", "selects nobody"},
      {"no side", rune([](json& r) {
         r["effects"][1]["targetingMode"] = "Melee";
         r["effects"][1].erase("faction");
       }),
       "double_blow", "effects[1].faction", "needs the side"},
      {"both sides", rune([](json& r) {
         // All is a name the loader reads, so this is refused for not settling on one side rather
         // than as an unknown name.
         r["effects"][1]["targetingMode"] = "Area";
         r["effects"][1]["faction"] = "All";
       }),
       "double_blow", "effects[1].faction", "needs the side"},
      {"silence", rune([](json& r) { r["effects"][1]["effectMode"] = "Silence"; }), "double_blow",
       "effects[1].effectMode", "no rule"},
      {"absorb", rune([](json& r) { r["effects"][1]["affectedAttribute"] = "Absorb"; }), "double_blow",
       "effects[1].affectedAttribute", "no rule"},
      {"balance scaling", rune([](json& r) { r["effects"][1]["scalingAttribute"] = "Balance"; }), "double_blow",
       "effects[1].scalingAttribute", "no rule"},
      {"a lasting effect of one turn", rune([](json& r) { r["effects"][1]["duration"] = 1; }), "double_blow",
       "effects[1].duration", "at least 2"},
      {"a buff without a duration", rune([](json& r) { r["effects"][1].erase("duration"); }), "double_blow",
       "effects[1].duration", "at least 2"},
      {"a negative debuff", rune([](json& r) {
         // A Debuff's value has to be positive, so -10 is refused at effectValue, though the mode
         // itself is accepted.
         r["effects"][1]["effectMode"] = "Debuff";
         r["effects"][1]["effectValue"] = -10;
       }),
       "double_blow", "effects[1].effectValue", "positive"},
      {"a buff without its stat", rune([](json& r) { r["effects"][1].erase("affectedAttribute"); }), "double_blow",
       "effects[1].affectedAttribute", "needs the stat"},
      {"a stacking buff that feeds itself", rune([](json& r) {
         // Effect 1 already raises Speed. With stacking and a scaling on Speed, each new stack
         // would grow from what the earlier ones added.
         r["effects"][1]["canStack"] = true;
         r["effects"][1]["scalingAttribute"] = "Speed";
         r["effects"][1]["scalingValue"] = 0.1;
       }),
       "double_blow", "effects[1].scalingAttribute", "must not scale with the stat it raises"},
      {"a strike flag without a strike", rune([](json& r) { r["effects"].erase(0); }), "double_blow", "effectType",
       "needs a Strike effect"},
      {"a strike without its flag", rune([](json& r) { r["effectType"] = "Offense"; }), "double_blow", "effectType",
       "needs the Strike flag"},
      {"a default skill that is no weapon skill", [](json& a) { a["punch"]["effectType"] = "Offense"; },
       "GlobalSettings", "DefaultAbility", "exactly the type Weapon"},
      {"a default skill with a cost", [](json& a) { a["punch"]["runeCost"] = 1; }, "GlobalSettings", "DefaultAbility",
       "costs 0"},
      {"a default skill that strikes",
       [](json& a) {
         // The type stays Weapon and the damage effect stays first; the three pairs become one
         // object, appended as effect 1.
         a["punch"]["effects"].push_back(
             {{"targetingMode", "Melee"}, {"faction", "Enemies"}, {"effectMode", "Strike"}});
       },
       "GlobalSettings", "DefaultAbility", "no Strike effect"},
      {"a cyber attack on allies", [](json& a) { a["zap"]["effects"][0]["faction"] = "Allies"; }, "GlobalSettings",
       "Cybermancy", "damage on the enemies"},
      {"a cyber attack scaled by Defense", [](json& a) { a["zap"]["effects"][0]["scalingAttribute"] = "Defense"; },
       "GlobalSettings", "Cybermancy", "Power or Accuracy"},
      {"a lasting cyber attack", [](json& a) { a["zap"]["effects"][0]["duration"] = 3; }, "GlobalSettings",
       "Cybermancy", "no duration"},
      {"a cyber attack that triggers itself",
       [](json& a) {
         // The attack's own damage effect is left as it was, so it is the added CyberStrike, which
         // would set off the cyber attack from within itself, that must be refused.
         a["zap"]["effects"].push_back(
             {{"targetingMode", "Self"}, {"faction", "Allies"}, {"effectMode", "CyberStrike"}});
       },
       "GlobalSettings", "Cybermancy", "CyberStrike"},
      {"the default skill missing", [](json& a) { a.erase("punch"); }, "GlobalSettings", "DefaultAbility",
       "no ability 'punch'"},
  };
  for (const BrokenAbility& c : cases) {
    SCOPED_TRACE(c.what);
    Files files;
    json abilities = json::parse(files[kAbilities]);
    c.edit(abilities);
    files[kAbilities] = abilities.dump();
    const ContentLoad load = files.Load();
    EXPECT_FALSE(load.Ok());
    EXPECT_TRUE(fixture::HasError(load.errors, c.record, c.field, c.message));
  }
}

TEST(AbilityRecords, AnIdentifierIsGivenOnceAcrossFiles) {
  Files files;
  // A copy of zap identical to the first, so what is refused is the repeated identifier, not a
  // difference in content. The new file comes after the fixture's own.
  files["data/abilities/more.json"] = json{{"zap", fixture::Abilities()["zap"]}}.dump();
  const ContentLoad load = files.Load();
  ASSERT_FALSE(load.Ok());
  ASSERT_EQ(load.errors.size(), 1u) << Describe(load.errors);
  // The text runs file, record, message with no field between, since the error concerns the whole
  // record.
  EXPECT_EQ(load.errors[0].Text(),
            "data/abilities/more.json: zap: given again; first given in data/abilities/base.json");
}

}  // namespace
}  // namespace zv
