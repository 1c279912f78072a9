// Items load with every field, and the loader refuses what the item rules could not work with: keys that
// are no identifiers, materials without their texts, and settings that name the wrong kind of item.
#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"
#include "rules/items/InventoryItem.h"

namespace zv {
namespace {

using fixture::Files;
using fixture::json;

constexpr const char* kItems = "data/items/base.json";

std::string Describe(const ContentErrors& errors) {
  std::string text;
  for (const ContentError& e : errors) text += "\n  " + e.Text();
  return text;
}

const InventoryItem* Find(const LoadedContent& content, int id) {
  for (const auto& item : content.records.items)
    if (item->ItemID() == id) return item.get();
  return nullptr;
}

TEST(ItemRecords, MaterialsLoadWithEveryField) {
  Files files;
  json items = json::parse(files[kItems]);
  items["1234"] = json::parse(R"({
    "name": "Moonlit Acorn", "rarity": "Rare",
    "icon": {"icon": "peaks", "primary": "#C9D8FF", "secondary": "#8C6A3F"},
    "description": "Glows after dark.", "locationDescription": "In the woods."})");
  files[kItems] = items.dump();
  const ContentLoad load = files.Load();
  ASSERT_TRUE(load.Ok()) << Describe(load.errors);

  const auto& list = load.content->records.items;
  EXPECT_TRUE(
      std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->ItemID() < b->ItemID(); }));
  const InventoryItem* acorn = Find(*load.content, 1234);
  ASSERT_TRUE(acorn);
  EXPECT_TRUE(acorn->Stackable());
  EXPECT_EQ(acorn->ItemName(), "Moonlit Acorn");
  EXPECT_EQ(acorn->Rarity(), ItemRarity::Rare);
  EXPECT_EQ(PictureRef::Parse(acorn->Icon()), (PictureRef{"peaks", "#C9D8FF", "#8C6A3F"}));
  EXPECT_EQ(acorn->Description(), "Glows after dark.");
  EXPECT_EQ(acorn->LocationDescription(), "In the woods.");
  EXPECT_EQ(acorn->StackedQuantity(), 1);
  // Left out, the rarity is Common.
  EXPECT_EQ(Find(*load.content, 7)->Rarity(), ItemRarity::Common);
}

struct BrokenItem {
  const char* what;
  std::function<void(json&)> edit;  // on the fixture's items
  const char* record;
  const char* field;
  const char* message;
};

TEST(ItemRecords, BreachesNameTheirRecordAndField) {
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
    SCOPED_TRACE(c.what);
    Files files;
    json items = json::parse(files[kItems]);
    c.edit(items);
    files[kItems] = items.dump();
    const ContentLoad load = files.Load();
    EXPECT_FALSE(load.Ok());
    bool found = false;
    for (const ContentError& e : load.errors)
      found = found || (e.record == c.record && e.field == c.field && e.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << "wanted " << c.record << ": " << c.field << ": ..." << c.message << "; got"
                       << Describe(load.errors);
  }
}

}  // namespace
}  // namespace zv
