// Every arena of the first area, in every game mode, falls to the heroes a new guild of the mode
// recruits first: seeded fights at guild level 1, the mode set on the guild's save. (The modes begun as a
// player begins them, on the save-slot panel, are played by the campaign's scripted player in
// NewGuildsTest.) The test prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameBestGear.h"

namespace zv::game {
namespace {

// Every game mode a new guild can take: it recruits what the mode lets it, wears what the mode hands out
// and the first area's crafted gear, and wins every arena of the first area, its guardian included.
struct NewGuildMode {
  GameMode mode;
  const char* name;
  std::size_t heroes;  // the most a guild of the mode fields in the first area
};
constexpr NewGuildMode kModes[] = {{GameMode::Classic, "Classic", 4},     {GameMode::Hard, "Hard", 4},
                                   {GameMode::Nightmare, "Nightmare", 4}, {GameMode::Solo, "Solo", 1},
                                   {GameMode::Limited, "Limited", 4},     {GameMode::GL1, "Guild Level 1", 4},
                                   {GameMode::Speedrun, "Speed Run", 4},  {GameMode::Custom, "Custom Heroes", 4},
                                   {GameMode::Endless, "Endless", 4}};

class GameModesTest : public GameFightsTest {
 protected:
  // The heroes a new guild of the mode can recruit at once, in the order the roster lists them: no
  // premium hero, the guild having no gems to spare.
  std::vector<const Adventurer*> FirstRecruits(std::size_t most) const {
    std::vector<const Adventurer*> recruits;
    for (const auto& hero : Heroes())
      if (recruits.size() < most && hero->Recruitable() && !hero->PremiumHero()) recruits.push_back(hero.get());
    return recruits;
  }

  // A new recruit in what the mode hands out, over it the last of its recommendations of the first
  // area's tier, and the guild's starting runes.
  std::unique_ptr<Adventurer> Recruit(const Adventurer& recruit) {
    std::unique_ptr<Adventurer> hero = recruit.CloneAdventurer();
    hero->EquipStartingItems();
    SpendPathPoints(*hero, 1);
    for (const RecommendedItemsSlot& list : hero->RecommendedItems()) {
      auto pick =
          std::find_if(list.Items.rbegin(), list.Items.rend(), [](const auto& item) { return item->ItemLevel() == 0; });
      if (pick == list.Items.rend()) continue;
      auto piece = std::dynamic_pointer_cast<EquippableItem>((*pick)->Clone());
      const EquippableItem* weapon = hero->GetEquippedItem(EquipmentSlot::Weapon);
      if (piece->Slot() == EquipmentSlot::Offhand && weapon && weapon->TwoHanded()) continue;
      WearPiece(*hero, piece);
    }
    for (const auto& item : Content().startingItems)
      if (auto rune = std::dynamic_pointer_cast<EquippableRune>(item->Clone())) WearRune(*hero, rune);
    return hero;
  }
};

TEST_F(GameModesTest, EveryModeStartsAndWinsItsFirstArea) {
  for (const NewGuildMode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    guild_.save.CurrentGameMode() = mode.mode;
    mode_ = mode.mode;
    const FixedGameContext context = ContextAt(1);
    ScopedGameContext scoped(context);
    const std::vector<const Adventurer*> recruits = FirstRecruits(mode.heroes);
    ASSERT_EQ(recruits.size(), mode.heroes) << "heroes to recruit";
    // The two sturdiest in front.
    std::vector<bool> front(recruits.size(), false);
    std::string names;
    const auto sturdiness = [](const Adventurer* hero) {
      return hero->Record().baseMaxEndurance * (hero->Record().baseDefense + 10);
    };
    for (std::size_t h = 0; h < recruits.size(); ++h) {
      int sturdier = 0;
      for (const Adventurer* other : recruits) sturdier += sturdiness(other) > sturdiness(recruits[h]);
      front[h] = sturdier < 2;
      names += (names.empty() ? "" : ", ") + recruits[h]->BaseName();
    }
    const Lineup team = [&](const OpenPlaces& open) {
      const std::vector<int> placeOf = PlacesByRow(front, open);
      std::vector<Fielded> side;
      for (std::size_t h = 0; h < recruits.size(); ++h)
        if (placeOf[h] >= 0) side.push_back({Recruit(*recruits[h]), kPlaces[placeOf[h]]});
      return side;
    };
    const std::vector<const Arena*> arenas = ArenasOfZone(1);
    ASSERT_FALSE(arenas.empty());
    for (const Arena* arena : arenas) {
      const Outcome outcome = Fights(1, team, arena->ID(), kSweepFights);
      std::printf("%-14s %-18s %-24s wins %.2f (%s)\n", mode.name, arena->ID().c_str(), arena->NameNoPlus().c_str(),
                  outcome.wins, names.c_str());
      EXPECT_GE(outcome.wins, kWon) << arena->ID();
    }
  }
}

}  // namespace
}  // namespace zv::game
