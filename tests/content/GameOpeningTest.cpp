// The opening as the game's own records play it: each hero a new guild can recruit wins the first
// arena alone with the gear it brings and the guild's starting rune, while the second area's boss asks
// for a team in crafted gear. Fights are drawn from seeded hit rolls, many times over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "GameFights.h"

namespace zv::game {
namespace {

constexpr int kOpeningFights = 60;  // the opening is held to more fights than the later areas

class GameOpeningTest : public GameFightsTest {
 protected:
  // A freshly recruited hero with the gear it brings and the guild's runes; with a `gearTier` of 0 or
  // more, wearing instead the last of each of its recommended lists up to that tier. With `pathLevel_`
  // set, the path points of that guild level are spent along its guide.
  std::unique_ptr<Adventurer> Recruit(const Adventurer& recruit, int gearTier) {
    std::unique_ptr<Adventurer> hero = recruit.CloneAdventurer();
    hero->EquipStartingItems();
    if (pathLevel_ > 0) SpendPathPoints(*hero, pathLevel_);
    if (gearTier >= 0) {
      for (const RecommendedItemsSlot& list : hero->RecommendedItems()) {
        auto pick = std::find_if(list.Items.rbegin(), list.Items.rend(),
                                 [&](const auto& item) { return item->ItemLevel() <= gearTier; });
        if (pick == list.Items.rend()) continue;
        auto best = std::dynamic_pointer_cast<EquippableItem>((*pick)->Clone());
        const EquippableItem* weapon = hero->GetEquippedItem(EquipmentSlot::Weapon);
        if (best->Slot() == EquipmentSlot::Offhand && weapon && weapon->TwoHanded()) continue;
        WearPiece(*hero, best);
      }
    }
    // A new guild's runes go into the first free rune slots the hero's Focus pays for.
    for (const auto& item : Content().startingItems)
      if (auto rune = std::dynamic_pointer_cast<EquippableRune>(item->Clone())) WearRune(*hero, rune);
    return hero;
  }

  // The share of fights the team (in its places) wins against the arena at its first level.
  double WinRate(const std::vector<const Adventurer*>& recruits, const std::string& arenaID, bool bestGear) {
    return WinRate(recruits, arenaID, std::vector<int>(recruits.size(), bestGear ? kAnyTier : kBroughtGear));
  }
  static constexpr int kAnyTier = 99;
  static constexpr int kBroughtGear = -1;
  int pathLevel_ = 0;  // the guild level whose path points the heroes have spent; 0: none

  // The same with each hero's gear chosen apart: the tier its recommendations go up to, or what it brings.
  double WinRate(const std::vector<const Adventurer*>& recruits, const std::string& arenaID,
                 const std::vector<int>& gearTiers) {
    const Lineup lineup = [&](const OpenPlaces& open) {
      std::vector<Fielded> side;
      for (std::size_t h = 0; h < recruits.size() && h < std::size(kPlaces); ++h)
        if (open[h]) side.push_back({Recruit(*recruits[h], gearTiers[h]), kPlaces[h]});
      return side;
    };
    return Fights(std::max(1, pathLevel_), lineup, arenaID, kOpeningFights).wins;
  }

  std::string SecondAreasBoss() const {
    for (const auto& arena : Content().records.arenas)
      if (arena->ZoneID() == 2 && arena->IsBoss()) return arena->ID();
    ADD_FAILURE() << "the second area has no boss";
    return "area_02_fight_01";
  }
};

TEST_F(GameOpeningTest, EachFirstHeroWinsTheFirstArenaAloneButNotTheSecondAreasBoss) {
  const std::string boss = SecondAreasBoss();
  for (const auto& hero : Heroes()) {
    if (hero->RecruitCondition() != RecruitCondition::Default) continue;
    SCOPED_TRACE(hero->BaseName());
    EXPECT_GE(WinRate({hero.get()}, "area_01_fight_01", false), 0.8);
    EXPECT_LE(WinRate({hero.get()}, boss, false), 0.1);
  }
}

// The second area's boss asks for crafted gear: a team of four with what they bring falls to it, the
// same team in the best gear of the first two tiers beats it.
TEST_F(GameOpeningTest, TheSecondAreasBossFallsToATeamInCraftedGear) {
  ASSERT_GE(Heroes().size(), 4u);
  const std::vector<const Adventurer*> team = {Heroes()[0].get(), Heroes()[3].get(), Heroes()[2].get(),
                                               Heroes()[1].get()};
  const std::string boss = SecondAreasBoss();
  EXPECT_LE(WinRate(team, boss, false), 0.1);
  EXPECT_GE(WinRate(team, boss, true), 0.8);
}

// The first area opens to one hero: any opening hero alone wins its first three arenas, while its
// guardian stands against every hero alone and falls to three together.
TEST_F(GameOpeningTest, TheFirstAreaOpensToOneHeroAndItsGuardianToThree) {
  ASSERT_GE(Heroes().size(), 4u);
  for (const auto& hero : Heroes()) {
    if (hero->RecruitCondition() != RecruitCondition::Default) continue;
    SCOPED_TRACE(hero->BaseName());
    for (const char* arena : {"area_01_fight_01", "area_01_fight_02", "area_01_fight_03"})
      EXPECT_GE(WinRate({hero.get()}, arena, false), 0.8) << arena;
    EXPECT_LE(WinRate({hero.get()}, "area_01_fight_08", false), 0.1);
  }
  EXPECT_GE(WinRate({Heroes()[0].get(), Heroes()[3].get(), Heroes()[2].get()}, "area_01_fight_08", false), 0.75);
}

// Every arena of the second area stands against a lone hero and falls to a team of four in crafted gear;
// most of them ask for more than the gear the team brings.
TEST_F(GameOpeningTest, EveryArenaOfTheSecondAreaAsksForATeamInCraftedGear) {
  ASSERT_GE(Heroes().size(), 4u);
  const std::vector<const Adventurer*> team = {Heroes()[0].get(), Heroes()[3].get(), Heroes()[2].get(),
                                               Heroes()[1].get()};
  int arenas = 0;
  int beyondStartingGear = 0;
  for (const auto& arena : Content().records.arenas) {
    if (arena->ZoneID() != 2) continue;
    SCOPED_TRACE(arena->ID());
    ++arenas;
    for (const Adventurer* hero : team) EXPECT_LE(WinRate({hero}, arena->ID(), false), 0.1) << hero->BaseName();
    EXPECT_GE(WinRate(team, arena->ID(), true), 0.75);
    beyondStartingGear += WinRate(team, arena->ID(), false) < 0.25;
  }
  EXPECT_GE(2 * beyondStartingGear, arenas);
}

// A hero who joins later wins the first arena of the area it joins in, in the gear it brings, beside the
// three who joined last before it in the best of their recommendations up to that area's tier, at the
// guild level a player has on reaching the area, each with that level's path points spent along its
// guide. The sturdier two take the front places. Areas not yet authored are left for when they are.
TEST_F(GameOpeningTest, EachLaterHeroWinsTheFirstArenaOfItsAreaInATeam) {
  std::vector<const Adventurer*> byArrival;
  for (const auto& hero : Heroes()) byArrival.push_back(hero.get());
  std::stable_sort(byArrival.begin(), byArrival.end(),
                   [](const Adventurer* a, const Adventurer* b) { return ArrivalArea(*a) < ArrivalArea(*b); });
  const auto sturdiness = [](const Adventurer* hero) {
    return hero->Record().baseMaxEndurance * (hero->Record().baseDefense + 10);
  };
  int checked = 0;
  for (std::size_t i = 0; i < byArrival.size(); ++i) {
    const Adventurer& hero = *byArrival[i];
    const int area = ArrivalArea(hero);
    char arenaID[32];
    std::snprintf(arenaID, sizeof arenaID, "area_%02d_fight_01", area);
    const auto& arenas = Content().records.arenas;
    if (area == 1 || std::none_of(arenas.begin(), arenas.end(), [&](const auto& a) { return a->ID() == arenaID; }))
      continue;
    SCOPED_TRACE(hero.BaseName() + " in " + arenaID);
    std::vector<const Adventurer*> team = {&hero};
    for (std::size_t j = i; j-- > 0 && team.size() < 4;)
      if (ArrivalArea(*byArrival[j]) < area) team.push_back(byArrival[j]);
    ASSERT_EQ(team.size(), 4u) << "three heroes joined before it";
    std::stable_sort(team.begin(), team.end(),
                     [&](const Adventurer* a, const Adventurer* b) { return sturdiness(a) > sturdiness(b); });
    std::vector<int> gear;
    gear.reserve(team.size());
    for (const Adventurer* member : team) gear.push_back(member == &hero ? kBroughtGear : area - 1);
    pathLevel_ = GuildLevelOnReaching(area);
    EXPECT_GE(WinRate(team, arenaID, gear), 0.8);
    ++checked;
  }
  EXPECT_GE(checked, 1) << "no later hero joins in an authored area";
}

}  // namespace
}  // namespace zv::game
