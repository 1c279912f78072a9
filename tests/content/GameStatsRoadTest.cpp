// The stats of the game along the road of areas. A new guild knows the seven basic stats; every other one
// is introduced the first time the player meets it, on a foe of an arena or on a piece of gear, and the
// popup that introduces it then stops the game for each in turn. An area that brings many at once buries
// the player in popups and explanations, so each area brings a few, and the road as a whole still brings
// every stat that has a rule.
//
// A crafted piece is met when the workshop lists its recipe: once a discovery ingredient has dropped and
// the hero the recipe asks for has joined. That is often the area of the piece's tier, but not always:
// a recipe found with a later material waits for it, and a piece of the Starwell found with an aspect's
// material is met on that aspect's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "GameRecords.h"
#include "rules/combatants/Enemy.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv {
namespace {

using game::ArrivalArea;
using game::GameData;

constexpr int kAreas = 9;

// Nine areas bring the 34 stats beyond the basic seven, close to four an area on average; five is the
// most one area may bring. A bound of four would leave no area room to spare and push most of the road's
// gear and puzzles a tier later; five still keeps the big arrivals (seven at once) out.
constexpr std::size_t kMostNewStatsInAnArea = 5;

// Speed says how long a fight takes to finish, and the first tier's knife, leathers and slippers carry it:
// the guild's first crafts show it before its first hard fight. The first area brings it beside five
// others, the puzzles of its own foes.
constexpr AttributeType kFirstAreaExtra = AttributeType::Speed;

// The page of the map an arena stands on: the aspects on the areas before the last, void portal n on the
// page of area n + 4, the reflections after the last area.
int PageOf(const Arena& arena) {
  if (arena.Void()) return arena.ID().back() - '0' + 4;
  return arena.GetZoneIDSafeForAspects() + 1;
}

void AddSkillStats(const Ability* ability, std::set<AttributeType>& stats) {
  if (ability == nullptr) return;
  for (const auto& effect : ability->Effects())
    if (IsBuffOrDebuff(effect->EffectMode())) stats.insert(effect->AffectedAttribute());
}

void AddGearStats(const EquippableItem& gear, std::set<AttributeType>& stats) {
  for (const BonusAttribute& bonus : gear.BonusAttributes()) stats.insert(bonus.GetAttributeType());
  AddSkillStats(gear.AbilityValue(), stats);
}

// The foe's innate stats and the stats its skills raise or lower.
std::set<AttributeType> FoeStats(const Enemy& foe) {
  std::set<AttributeType> stats;
  for (const BonusAttribute* innate : {&foe.Record().innateStat, &foe.Record().innateStat2})
    if (innate->BonusValue() != 0) stats.insert(innate->GetAttributeType());
  AddSkillStats(foe.DefaultAbility(), stats);
  for (const auto& set : foe.AbilitySet())
    for (const auto& ability : set.Abilities) AddSkillStats(ability.get(), stats);
  return stats;
}

// Crafted gear of the ordinary tiers: equipment, runes and infusions, whose hundreds are their tier.
bool IsTierGear(int id) { return (id > 1000 && id < 3000) || (id > 4000 && id < 4100); }

// The first page on which each item drops or is harvested.
std::map<int, int> FirstDropPages(const LoadedContent& data) {
  std::map<int, int> first;
  const auto note = [&first](int item, int page) {
    if (item == 0) return;
    const auto [it, added] = first.try_emplace(item, page);
    if (!added) it->second = std::min(it->second, page);
  };
  for (const auto& arena : data.records.arenas) {
    const int page = PageOf(*arena);
    for (const RewardItem& reward : arena->Rewards()) note(reward.Item, page);
    note(arena->HarvestedItem(), page);
    note(arena->HarvestedItem2(), page);
  }
  return first;
}

// The page on which the workshop lists the piece's recipe: a discovery ingredient has dropped and the
// hero it asks for has joined. Nothing when no discovery ingredient ever drops.
std::optional<int> ListedPage(const EquippableItem& piece, const std::map<int, int>& firstDrops,
                              const LoadedContent& data) {
  const Recipe& recipe = piece.RecipeValue();
  std::optional<int> page;
  for (const auto& line : recipe.RecipeItems()) {
    if (!line || !line->discovery) continue;
    if (const auto drop = firstDrops.find(line->itemID); drop != firstDrops.end())
      page = std::min(page.value_or(drop->second), drop->second);
  }
  if (!page || recipe.AdventurerType() == 0) return page;
  for (const auto& hero : data.records.adventurers)
    if (static_cast<std::int32_t>(hero->AdventurerType()) == recipe.AdventurerType())
      return std::max(*page, ArrivalArea(*hero));
  return std::nullopt;
}

// The stats met on each page: its arenas' foes and the gear they drop, and the crafted gear whose recipe
// the workshop lists there.
std::map<int, std::set<AttributeType>> StatsMetByPage() {
  const LoadedContent& data = GameData();
  std::map<std::string, const Enemy*> foes;
  for (const auto& foe : data.records.enemies) foes[foe->GetName()] = foe.get();
  std::map<int, const EquippableItem*> gear;
  for (const auto& item : data.records.items)
    if (const auto* piece = dynamic_cast<const EquippableItem*>(item.get())) gear[piece->ItemID()] = piece;
  const std::map<int, int> firstDrops = FirstDropPages(data);

  std::map<int, std::set<AttributeType>> met;
  for (const auto& arena : data.records.arenas) {
    const int page = PageOf(*arena);
    const ArenaRecord& a = arena->Record();
    for (const std::string* place : {&a.topFrontEntity, &a.botFrontEntity, &a.topBackEntity, &a.botBackEntity}) {
      if (place->empty()) continue;
      const auto foe = foes.find(*place);
      if (foe == foes.end()) {
        ADD_FAILURE() << arena->ID() << ": no foe " << *place;
        continue;
      }
      met[page].merge(FoeStats(*foe->second));
    }
    for (const RewardItem& reward : a.rewardItems)
      if (const auto piece = gear.find(reward.Item); piece != gear.end()) AddGearStats(*piece->second, met[page]);
  }
  for (const auto& [id, piece] : gear) {
    if (!IsTierGear(id) || piece->ItemLevel() >= kAreas) continue;
    if (const auto page = ListedPage(*piece, firstDrops, data))
      AddGearStats(*piece, met[*page]);
    else
      ADD_FAILURE() << piece->ItemName() << " (" << id << "): the road never lists its recipe";
  }
  return met;
}

std::string Names(const std::set<AttributeType>& stats) {
  std::string text;
  for (AttributeType stat : stats) text += (text.empty() ? "" : ", ") + GuildUtils::GetDescription(stat);
  return text;
}

TEST(GameStatsRoad, EachAreaBringsAFewNewStatsAndTheRoadBringsThemAll) {
  const std::vector<AttributeType> known = SaveData_New().AttributesSeen;
  std::set<AttributeType> seen(known.begin(), known.end());
  const std::map<int, std::set<AttributeType>> met = StatsMetByPage();
  for (int area = 1; area <= kAreas; ++area) {
    std::set<AttributeType> fresh;
    if (const auto it = met.find(area); it != met.end())
      std::ranges::set_difference(it->second, seen, std::inserter(fresh, fresh.end()));
    std::cout << "area " << area << ": " << fresh.size() << " new (" << Names(fresh) << ")\n";
    const std::size_t most = kMostNewStatsInAnArea + (area == 1 && fresh.contains(kFirstAreaExtra) ? 1 : 0);
    EXPECT_LE(fresh.size(), most) << "area " << area << " brings " << Names(fresh);
    seen.merge(fresh);
  }
  std::set<AttributeType> missing;
  for (int k = 1; k <= kAttributeCount; ++k) {
    const auto stat = static_cast<AttributeType>(k);
    // Absorb and Balance have no rule: nothing may carry them.
    if (stat != AttributeType::Absorb && stat != AttributeType::Balance && !seen.contains(stat)) missing.insert(stat);
  }
  EXPECT_TRUE(missing.empty()) << "the road never brings " << Names(missing);
}

}  // namespace
}  // namespace zv
