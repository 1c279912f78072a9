// Arenas (data/arenas/): the fight locations of the map, their enemies by name and their rewards.
//
// An arena's key is its identifier: "area_", the zone in two digits, "_fight_", its index in two digits.
//
//   "area_01_fight_01": {
//     "zoneID": 1, "arenaName": "Wolf Trail", "arenaDescription": "...", "tip": "...",
//     "backgroundSprite": {"icon": "forest"}, "smallSprite": {"icon": "wolf-head"},
//     "baseRoundDuration": 2.0, "minimumTime": 10, "enemyScaling": 8, "healthScaling": 10,
//     "exp": 20, "minGoldDrop": 4, "maxGoldDrop": 9, "harvestFrequency": 3,
//     "harvestedItem": "10103", "harvestDescription": "...",
//     "rewardItems": [{"item": "10101", "baseDropChance": 60, "luckModifier": 1.0,
//                      "minDropAmount": 1, "maxDropAmount": 2}],
//     "mainEnemy": "Grey Wolf", "topFrontEntity": "Grey Wolf"
//   }
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/RecordKinds.h"
#include "core/PictureRef.h"
#include "rules/combatants/Enemy.h"
#include "rules/items/InventoryItem.h"
#include "rules/world/Arena.h"

namespace zv {

namespace {

// One drop as the file writes it: the item by identifier.
struct RewardFile {
  std::string item;
  int baseDropChance = 0;
  float luckModifier = 0;
  int minDropAmount = 0;
  int maxDropAmount = 0;
  bool randomDrop = false;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("item", self.item);
    visit("baseDropChance", self.baseDropChance);
    visit("luckModifier", self.luckModifier);
    visit("minDropAmount", self.minDropAmount);
    visit("maxDropAmount", self.maxDropAmount);
    visit("randomDrop", self.randomDrop);
  }
};

// An arena as its file writes it: the record's fields beside its identifier (the key), with pictures,
// items by identifier and enemies by name.
struct ArenaFile {
  ArenaRecord record;
  PictureRef backgroundSprite;
  PictureRef smallSprite;
  std::string harvestedItem;
  std::string harvestedItem2;
  std::vector<RewardFile> rewardItems;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    ArenaRecord& r = self.record;
    visit("requiredArenaID", r.requiredArenaID);
    visit("zoneID", r.zoneID);
    visit("areaBoss", r.areaBoss);
    visit("eternal", r.eternal);
    visit("eternalHealingRatio", r.eternalHealingRatio);
    visit("veviz", r.veviz);
    visit("isVoid", r.isVoid);
    visit("rarity", r.rarity);
    visit("aspectType", r.aspectType);
    visit("arenaName", r.arenaName);
    visit("arenaDescription", r.arenaDescription);
    visit("harvestDescription", r.harvestDescription);
    visit("tip", r.tip);
    visit("backgroundSprite", self.backgroundSprite);
    visit("smallSprite", self.smallSprite);
    visit("baseRoundDuration", r.baseRoundDuration);
    visit("minimumTime", r.minimumTime);
    visit("topFrontEnabled", r.topFrontEnabled);
    visit("botFrontEnabled", r.botFrontEnabled);
    visit("topBackEnabled", r.topBackEnabled);
    visit("botBackEnabled", r.botBackEnabled);
    visit("enemyScaling", r.enemyScaling);
    visit("healthScaling", r.healthScaling);
    visit("exp", r.exp);
    visit("minGoldDrop", r.minGoldDrop);
    visit("maxGoldDrop", r.maxGoldDrop);
    visit("harvestFrequency", r.harvestFrequency);
    visit("harvestedItem", self.harvestedItem);
    visit("harvestedItem2", self.harvestedItem2);
    visit("rewardItems", self.rewardItems);
    visit("mainEnemy", r.mainEnemy);
    visit("topFrontEntity", r.topFrontEntity);
    visit("botFrontEntity", r.botFrontEntity);
    visit("topBackEntity", r.topBackEntity);
    visit("botBackEntity", r.botBackEntity);
  }
};

// The most records a random pool may hold: the chance to favour a missing item has no entry past five,
// and with six or more missing records it falls to 0.
constexpr std::size_t kMaxRandomPool = 6;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "area_ZZ_fight_NN": the zone and the index, or false.
bool ParseArenaID(const std::string& id, int& zone, int& index) {
  static constexpr std::string_view kHead = "area_";
  static constexpr std::string_view kMiddle = "_fight_";
  if (id.size() != kHead.size() + 2 + kMiddle.size() + 2) return false;
  if (id.compare(0, kHead.size(), kHead) != 0 || id.compare(kHead.size() + 2, kMiddle.size(), kMiddle) != 0)
    return false;
  const std::size_t z = kHead.size();
  const std::size_t n = kHead.size() + 2 + kMiddle.size();
  if (!IsDigit(id[z]) || !IsDigit(id[z + 1]) || !IsDigit(id[n]) || !IsDigit(id[n + 1])) return false;
  zone = (id[z] - '0') * 10 + (id[z + 1] - '0');
  index = (id[n] - '0') * 10 + (id[n + 1] - '0');
  return true;
}

// The identifier of the item a text names; 0 (and an error) when no record has it.
int ItemReference(const RawRecord& record, const std::string& field, const std::string& text, BuildContext& context) {
  const std::shared_ptr<InventoryItem> item = context.FindItem(record, field, text);
  return item ? item->ItemID() : 0;
}

void CheckRewards(const RawRecord& record, const ArenaFile& file, ArenaRecord& arena, BuildContext& context) {
  std::size_t pool = 0;
  for (std::size_t i = 0; i < file.rewardItems.size(); ++i) {
    const RewardFile& reward = file.rewardItems[i];
    const std::string at = "rewardItems[" + std::to_string(i) + "]";
    RewardItem item;
    item.Item = reward.item.empty() ? 0 : ItemReference(record, at + ".item", reward.item, context);
    if (reward.item.empty()) context.Fail(record, at + ".item", "needs the item it drops");
    item.BaseDropChance = reward.baseDropChance;
    item.LuckModifier = reward.luckModifier;
    item.MinDropAmount = reward.minDropAmount;
    item.MaxDropAmount = reward.maxDropAmount;
    item.RandomDrop = reward.randomDrop;
    if (reward.luckModifier < 0) context.Fail(record, at + ".luckModifier", "must not be below 0");
    if (reward.randomDrop) {
      ++pool;
    } else {
      if (reward.maxDropAmount < 1) context.Fail(record, at + ".maxDropAmount", "a fixed drop gives at least 1");
      if (reward.minDropAmount < 0 || reward.minDropAmount > reward.maxDropAmount)
        context.Fail(record, at + ".minDropAmount", "must be from 0 to maxDropAmount");
      if (reward.baseDropChance <= 0 && reward.luckModifier <= 0)
        context.Fail(record, at + ".baseDropChance", "a drop needs a chance or a luck modifier, or it never drops");
    }
    arena.rewardItems.push_back(item);
  }
  if (pool > kMaxRandomPool)
    context.Fail(record, "rewardItems",
                 "a random pool holds at most six records (it has " + std::to_string(pool) + ")");
}

void CheckPlaces(const RawRecord& record, ArenaRecord& arena, BuildContext& context) {
  const std::pair<const char*, const std::string*> places[] = {{"topFrontEntity", &arena.topFrontEntity},
                                                               {"botFrontEntity", &arena.botFrontEntity},
                                                               {"topBackEntity", &arena.topBackEntity},
                                                               {"botBackEntity", &arena.botBackEntity}};
  bool any = false;
  for (const auto& [field, name] : places) {
    if (name->empty()) continue;
    any = true;
    context.FindEnemy(record, field, *name);
  }
  if (!any) context.Fail(record, "topFrontEntity", "an arena needs at least one enemy");
  if (arena.mainEnemy.empty())
    context.Fail(record, "mainEnemy", "needs the enemy whose portrait stands for the arena");
  else
    context.FindEnemy(record, "mainEnemy", arena.mainEnemy);
  if (!arena.topFrontEnabled && !arena.botFrontEnabled && !arena.topBackEnabled && !arena.botBackEnabled)
    context.Fail(record, "topFrontEnabled", "at least one place must be open to the heroes");
}

void BuildArena(const RawRecord& record, BuildContext& context) {
  FieldReader reader = context.Reader(record);
  ArenaFile file;
  const ArenaRecord fresh;
  reader.ReadRecord(*record.json, file);
  ArenaRecord& arena = file.record;
  arena.arenaID = record.id;

  int zone = 0;
  int index = 0;
  if (!ParseArenaID(record.id, zone, index) || index < 1)
    reader.Fail("", "an arena's key is 'area_', its zone in two digits, '_fight_' and its index from 01");
  else if (zone != arena.zoneID)
    reader.Fail("zoneID",
                "the key names zone " + std::to_string(zone) + ", the record zone " + std::to_string(arena.zoneID));
  const std::size_t zones = context.Settings().global.ZoneTimerScaling.size();
  if (arena.zoneID < 1 || static_cast<std::size_t>(arena.zoneID) > zones)
    reader.Fail("zoneID", "must be a zone from 1 to " + std::to_string(zones) + " (ZoneTimerScaling)");
  // The ordinary areas hold arenas of the three rarities; the others come with their own kinds.
  if (arena.zoneID >= 1 && arena.zoneID <= 8 && arena.rarity != ItemRarity::Common &&
      arena.rarity != ItemRarity::Rare && arena.rarity != ItemRarity::Epic)
    reader.Fail("rarity", "an arena of an ordinary area is Common, Rare or Epic");

  if (arena.arenaName.empty() || arena.arenaName == fresh.arenaName)
    reader.Fail("arenaName", "needs a name");
  else if (!IsFileNameSafe(arena.arenaName))
    reader.Fail("arenaName", kFileNameRule);
  if (arena.arenaDescription.empty() || arena.arenaDescription == fresh.arenaDescription)
    reader.Fail("arenaDescription", "needs a description");
  if (arena.tip.empty()) reader.Fail("tip", "needs a tip");
  if (!file.backgroundSprite.IsSet()) reader.Fail("backgroundSprite", "needs a picture");
  if (!file.smallSprite.IsSet()) reader.Fail("smallSprite", "needs a picture");
  arena.backgroundSprite = file.backgroundSprite.Text();
  arena.smallSprite = file.smallSprite.Text();

  if (arena.requiredArenaID == record.id) reader.Fail("requiredArenaID", "an arena cannot require itself");
  // Speedrun halves the frequency; below 2 an arena would level with every kill there.
  if (arena.harvestFrequency < 2) reader.Fail("harvestFrequency", "must be at least 2");
  if (!(arena.baseRoundDuration > 0)) reader.Fail("baseRoundDuration", "must be above 0");
  if (arena.minimumTime < 0) reader.Fail("minimumTime", "must not be below 0");
  if (arena.enemyScaling < 0) reader.Fail("enemyScaling", "must not be below 0");
  if (arena.healthScaling < 0) reader.Fail("healthScaling", "must not be below 0");
  if (arena.exp < 0) reader.Fail("exp", "must not be below 0");
  if (arena.minGoldDrop < 0) reader.Fail("minGoldDrop", "must not be below 0");
  // The top of the range is never drawn.
  if (arena.maxGoldDrop <= arena.minGoldDrop) reader.Fail("maxGoldDrop", "must be above minGoldDrop");
  if (arena.eternalHealingRatio < 0 || arena.eternalHealingRatio > 1)
    reader.Fail("eternalHealingRatio", "is a share from 0 to 1");

  if (file.harvestedItem.empty())
    reader.Fail("harvestedItem", "needs the material a harvest gives");
  else
    arena.harvestedItem = ItemReference(record, "harvestedItem", file.harvestedItem, context);
  if (!file.harvestedItem2.empty())
    arena.harvestedItem2 = ItemReference(record, "harvestedItem2", file.harvestedItem2, context);
  if (arena.harvestDescription.empty() || arena.harvestDescription == fresh.harvestDescription)
    reader.Fail("harvestDescription", "needs the text of the harvest");

  CheckRewards(record, file, arena, context);
  CheckPlaces(record, arena, context);
  context.arenas.emplace(record.id, std::make_shared<Arena>(std::move(arena)));
}

}  // namespace

void BuildArenas(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) BuildArena(record, context);

  // Across arenas: the required arena exists, and names are given once (they name files and saves).
  std::map<std::string, std::string, std::less<>> names;
  for (const RawRecord& record : records) {
    const auto it = context.arenas.find(record.id);
    if (it == context.arenas.end()) continue;
    const ArenaRecord& arena = it->second->Record();
    if (!arena.requiredArenaID.empty() && arena.requiredArenaID != record.id &&
        !context.arenas.contains(arena.requiredArenaID))
      context.Fail(record, "requiredArenaID",
                   "no arena '" + arena.requiredArenaID + "' in " + std::string(kArenaKind.folder));
    // An arena shows once the one it requires is beaten: a circle of them would never show.
    std::set<std::string, std::less<>> seen{record.id};
    for (std::string next = arena.requiredArenaID; !next.empty();) {
      const auto required = context.arenas.find(next);
      if (required == context.arenas.end()) break;
      if (!seen.insert(next).second) {
        context.Fail(record, "requiredArenaID", "the arenas it requires lead back to it");
        break;
      }
      next = required->second->Record().requiredArenaID;
    }
    if (const auto [named, fresh] = names.emplace(arena.arenaName, record.id); !fresh)
      context.Fail(record, "arenaName", "'" + arena.arenaName + "' is the name of " + named->second + " too");
  }
}

}  // namespace zv
