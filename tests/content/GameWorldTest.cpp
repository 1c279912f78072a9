// The game's own areas, arenas and enemies, as the program embeds them: each area is a finished page of
// the map, its drops come from its own materials, and every foe and skill authored is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GameRecords.h"
#include "content/ContentLoader.h"
#include "rules/combatants/Enemy.h"
#include "rules/items/EquippableItem.h"
#include "rules/world/Arena.h"

namespace zv {
namespace {

using game::GameData;

const InventoryItem* FindItem(int id) {
  for (const auto& item : GameData().records.items)
    if (item->ItemID() == id) return item.get();
  return nullptr;
}

const Enemy* FindEnemy(const std::string& name) {
  for (const auto& enemy : GameData().records.enemies)
    if (enemy->GetName() == name) return enemy.get();
  return nullptr;
}

std::vector<const Arena*> ArenasOfZone(int zone) {
  std::vector<const Arena*> arenas;
  for (const auto& arena : GameData().records.arenas)
    if (arena->ZoneID() == zone) arenas.push_back(arena.get());
  return arenas;
}

std::vector<std::string> Places(const ArenaRecord& a) {
  std::vector<std::string> places;
  for (const std::string* place : {&a.topFrontEntity, &a.botFrontEntity, &a.topBackEntity, &a.botBackEntity})
    if (!place->empty()) places.push_back(*place);
  return places;
}

// The materials an arena of a zone may give: the zone's own, and those every area shares (the monster
// skin, the enhancement and the rarity materials).
bool IsMaterialOfZone(int id, int zone) {
  const InventoryItem* item = FindItem(id);
  if (item == nullptr || dynamic_cast<const EquippableItem*>(item) != nullptr) return false;
  const int own = 10000 + 100 * zone;
  return (id > own && id < own + 50) || id == 10101 || (id >= 90001 && id <= 90004) || (id >= 90011 && id <= 90013);
}

// 10Z01 to 10Z49 are the materials of area Z, but for the monster skin every area shares.
bool IsAreasOwnMaterial(int id) { return id > 10100 && id < 11000 && id % 100 >= 1 && id % 100 < 50 && id != 10101; }

// The ordinary areas authored so far, by zone.
constexpr int kAuthoredAreas[] = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(GameWorld, EveryAuthoredAreaIsAWholePageOfTheMap) {
  for (int zone : kAuthoredAreas) {
    SCOPED_TRACE("zone " + std::to_string(zone));
    const std::vector<const Arena*> arenas = ArenasOfZone(zone);
    EXPECT_GE(arenas.size(), 7u);
    std::set<ItemRarity> rarities;
    int bosses = 0;
    int openings = 0;
    for (const Arena* arena : arenas) {
      rarities.insert(arena->Rarity());
      bosses += arena->IsBoss();
      if (arena->ArenaRequiredID().empty()) {
        ++openings;
      } else {
        // An arena opens after one of its own area.
        EXPECT_EQ(arena->ArenaRequiredID().substr(0, 8), arena->ID().substr(0, 8)) << arena->ID();
      }
    }
    EXPECT_EQ(rarities, (std::set<ItemRarity>{ItemRarity::Common, ItemRarity::Rare, ItemRarity::Epic}));
    EXPECT_EQ(bosses, 1);
    EXPECT_EQ(openings, 1) << "one arena shows when the area is bought, the others open from it";
  }
}

TEST(GameWorld, ArenasGiveTheirOwnAreasMaterials) {
  for (const auto& arena : GameData().records.arenas) {
    const ArenaRecord& a = arena->Record();
    SCOPED_TRACE(a.arenaID);
    if (a.zoneID > 8) continue;
    EXPECT_TRUE(IsMaterialOfZone(a.harvestedItem, a.zoneID)) << a.harvestedItem;
    if (a.harvestedItem2 != 0) {
      EXPECT_TRUE(IsMaterialOfZone(a.harvestedItem2, a.zoneID)) << a.harvestedItem2;
    }
    bool pool = false;
    for (const RewardItem& reward : a.rewardItems) {
      EXPECT_TRUE(IsMaterialOfZone(reward.Item, a.zoneID)) << reward.Item;
      pool = pool || reward.RandomDrop;
    }
    // The random pool gives one pick on every win: no fight goes unrewarded.
    EXPECT_TRUE(pool);
  }
}

// A player looking for an area's material reads where it is found: every arena that gives it.
TEST(GameWorld, AnAreaMaterialNamesTheArenasThatGiveIt) {
  for (const auto& arena : GameData().records.arenas) {
    const ArenaRecord& a = arena->Record();
    std::set<int> given{a.harvestedItem, a.harvestedItem2};
    for (const RewardItem& reward : a.rewardItems) given.insert(reward.Item);
    for (const int id : given) {
      const InventoryItem* item = FindItem(id);
      if (item == nullptr || !IsAreasOwnMaterial(id)) continue;
      EXPECT_NE(item->LocationDescription().find(a.arenaName), std::string::npos)
          << item->ItemName() << " (" << id << ") does not say it is found at " << a.arenaName;
    }
  }
}

TEST(GameWorld, EveryFoeStandsInItsArenaAndEverySkillIsUsed) {
  std::set<std::string> placed;
  for (const auto& arena : GameData().records.arenas) {
    const std::vector<std::string> places = Places(arena->Record());
    EXPECT_NE(std::find(places.begin(), places.end(), arena->MainEnemyPortrait()), places.end())
        << arena->ID() << ": the main enemy stands in the arena";
    placed.insert(places.begin(), places.end());
  }
  std::set<std::string> skills;
  for (const auto& enemy : GameData().records.enemies) {
    EXPECT_TRUE(placed.contains(enemy->GetName())) << enemy->GetName() << " fights in no arena";
    skills.insert(enemy->DefaultAbility()->AbilityName());
    for (const auto& set : enemy->AbilitySet())
      for (const auto& ability : set.Abilities) skills.insert(ability->AbilityName());
  }
  const std::regex areaSkill(R"(e[1-8]_.*)");
  for (const auto& [id, ability] : GameData().abilities)
    if (std::regex_match(id, areaSkill)) {
      EXPECT_TRUE(skills.contains(ability->AbilityName())) << id << " is used by no enemy";
    }
}

// A void portal's foe fights alone, so its skills are the whole of its puzzle: each portal has a set of
// its own, of more than one or two blows, and no skill is shared between two portals.
TEST(GameWorld, EachVoidPortalFightsWithSkillsOfItsOwn) {
  std::map<std::string, std::string> portalOf;  // skill name -> the portal whose foe uses it
  int portals = 0;
  for (const auto& arena : GameData().records.arenas) {
    if (!arena->Void()) continue;
    ++portals;
    std::set<std::string> skills;
    for (const std::string& name : Places(arena->Record())) {
      const Enemy* foe = FindEnemy(name);
      ASSERT_NE(foe, nullptr) << arena->ID() << ": " << name;
      skills.insert(foe->DefaultAbility()->AbilityName());
      for (const auto& set : foe->AbilitySet())
        for (const auto& ability : set.Abilities) skills.insert(ability->AbilityName());
    }
    EXPECT_GE(skills.size(), 3u) << arena->ID();
    for (const std::string& skill : skills) {
      const auto [it, fresh] = portalOf.emplace(skill, arena->ID());
      EXPECT_TRUE(fresh) << arena->ID() << " uses " << skill << ", a skill of " << it->second;
    }
  }
  EXPECT_EQ(portals, 5);
}

// The end of the road: five aspects, one of each kind, Veviz in two stages of which the second is the
// boss, and at least three variants of each daily reflection (aspect, void and Veviz) to draw from.
TEST(GameWorld, TheStarwellHasItsAspectsVevizsTwoStagesAndThreeOfEachReflection) {
  std::set<Aspects> aspects;
  std::vector<const Arena*> veviz;
  std::map<int, int> reflections;  // by zone
  for (const auto& arena : GameData().records.arenas) {
    if (arena->Eternal()) aspects.insert(arena->AspectType());
    if (arena->Veviz() && !arena->IsReflection()) veviz.push_back(arena.get());
    if (arena->IsReflection()) ++reflections[arena->ZoneID()];
  }
  EXPECT_EQ(aspects, (std::set<Aspects>{Aspects::A1, Aspects::A2, Aspects::A3, Aspects::A4, Aspects::A5}));
  ASSERT_EQ(veviz.size(), 2u);
  std::sort(veviz.begin(), veviz.end(), [](const Arena* a, const Arena* b) { return a->ID() < b->ID(); });
  EXPECT_FALSE(veviz[0]->IsBoss());
  EXPECT_TRUE(veviz[1]->IsBoss());
  for (const int zone : {11, 12, 13}) EXPECT_GE(reflections[zone], 3) << "zone " << zone;
}

// A fight and its enemy cards show foes by their portraits: foes of one kind may share a figure, each in
// a colour of its own, but two foes in one figure and one top colour would read as one.
TEST(GameWorld, EveryFoeHasAPortraitOfItsOwn) {
  std::map<std::string, std::string> drawn;
  for (const auto& enemy : GameData().records.enemies) {
    const std::string& portrait = enemy->Record().spritePortrait;
    const std::string look = portrait.substr(0, portrait.find('|', portrait.find('|') + 1));
    const auto [it, fresh] = drawn.emplace(look, enemy->GetName());
    EXPECT_TRUE(fresh) << enemy->GetName() << " and " << it->second << " are both drawn " << look;
  }
}

// The zone whose arenas first give a material: the earliest area a player can find it in. The aspects
// stand on the pages of the areas before the last, and count there.
std::map<int, int> FirstZoneGiving() {
  std::map<int, int> first;
  for (const auto& arena : GameData().records.arenas) {
    const ArenaRecord& a = arena->Record();
    if (a.zoneID > 9) continue;
    const int zone = arena->GetZoneIDSafeForAspects() + 1;
    std::set<int> given{a.harvestedItem, a.harvestedItem2};
    for (const RewardItem& reward : a.rewardItems) given.insert(reward.Item);
    for (const int id : given) {
      const auto [it, fresh] = first.emplace(id, zone);
      if (!fresh) it->second = std::min(it->second, zone);
    }
  }
  return first;
}

// A recipe of tier t is for the player who has reached area t + 1: every area material it asks for drops
// in that area or an earlier one.
TEST(GameWorld, EveryIngredientDropsByTheAreaOfItsTier) {
  const std::map<int, int> first = FirstZoneGiving();
  for (const auto& item : GameData().records.items) {
    const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
    if (!equipment || equipment->RecipeValue().AuthoredGoldCost() == 0) continue;
    SCOPED_TRACE(equipment->ItemID());
    for (const auto& line : equipment->RecipeValue().RecipeItems()) {
      if (!IsAreasOwnMaterial(line->itemID)) continue;
      const auto it = first.find(line->itemID);
      ASSERT_NE(it, first.end()) << line->itemID << " drops nowhere";
      EXPECT_LE(it->second, equipment->ItemLevel() + 1) << line->itemID;
    }
  }
}

// Beyond the areas' own materials, the shards of the reflections, the void's Sliver and the enhancement
// materials a recipe asks for drop somewhere too: in the void portals and reflections, which the test
// above does not read.
TEST(GameWorld, EveryIngredientOfACraftableRecipeDropsSomewhere) {
  std::set<int> given;
  for (const auto& arena : GameData().records.arenas) {
    const ArenaRecord& a = arena->Record();
    given.insert({a.harvestedItem, a.harvestedItem2});
    for (const RewardItem& reward : a.rewardItems) given.insert(reward.Item);
  }
  for (const auto& item : GameData().records.items) {
    const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
    if (!equipment || equipment->RecipeValue().AuthoredGoldCost() == 0) continue;
    for (const auto& line : equipment->RecipeValue().RecipeItems())
      EXPECT_TRUE(given.contains(line->itemID)) << equipment->ItemID() << " asks for " << line->itemID;
  }
}

// A skill's text that says "for 2 turns" or "over 2 turns" has an effect that lasts that long: a duration
// counts the turn it lands in, so 2 turns are written 3.
TEST(GameWorld, SkillTextsGiveTheTurnsTheirEffectsLast) {
  const std::regex turns(R"((?:for|over) (\d+) turns?)");
  for (const auto& [id, ability] : GameData().abilities) {
    const std::string& text = ability->SimpleDescription();
    for (auto m = std::sregex_iterator(text.begin(), text.end(), turns); m != std::sregex_iterator(); ++m) {
      const int n = std::stoi((*m)[1]);
      bool lasts = false;
      for (const auto& effect : ability->Effects()) lasts = lasts || effect->BaseDuration() == n + 1;
      EXPECT_TRUE(lasts) << id << ": \"" << text << "\" has no effect of duration " << n + 1;
    }
  }
}

// The second arena teaches reading an enemy's skills: its tip names them in the order they come.
TEST(GameWorld, TheSecondArenaTipReadsItsFoesSkills) {
  const Arena* second = nullptr;
  for (const auto& arena : GameData().records.arenas)
    if (arena->ID() == "area_01_fight_02") second = arena.get();
  ASSERT_NE(second, nullptr);
  const Enemy* foe = FindEnemy(second->MainEnemyPortrait());
  ASSERT_NE(foe, nullptr);
  const std::string& tip = second->Tip();
  std::size_t at = 0;
  std::set<std::string> kinds;
  for (const auto& ability : foe->AbilitySet()[0].Abilities) {
    kinds.insert(ability->AbilityName());
    at = tip.find(ability->AbilityName(), at);
    ASSERT_NE(at, std::string::npos) << "the tip names " << ability->AbilityName() << " in its turn";
    at += ability->AbilityName().size();
  }
  EXPECT_GE(kinds.size(), 3u) << "a rotation worth reading";
}

}  // namespace
}  // namespace zv
