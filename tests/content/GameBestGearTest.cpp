// With the best gear that can be had (GameBestGear.h), everything can be won: seeded fights show that
// every arena of every area, every aspect, void portal, reflection and both stages of Veviz can be won in
// the Classic, Hard and Nightmare modes, and that every hero stands in a team that beats Veviz. An aspect
// keeps the health its foes lose from one fight to the next, so a guild may wear it down over several;
// in this gear it falls in one fight from its foes' full health, and is held to that like any arena.
// The test prints its figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "GameBestGear.h"

namespace zv::game {
namespace {

struct ModeCase {
  GameMode mode;
  const char* name;
};
constexpr ModeCase kDifficulties[] = {
    {GameMode::Classic, "Classic"}, {GameMode::Hard, "Hard"}, {GameMode::Nightmare, "Nightmare"}};

TEST_F(GameBestGearTest, EveryArenaFallsInEveryDifficulty) {
  const Lineup team = BestTeam(kLateTeam);
  for (const ModeCase& difficulty : kDifficulties) {
    SCOPED_TRACE(difficulty.name);
    mode_ = difficulty.mode;
    int arenas = 0;
    int aspects = 0;
    int portals = 0;
    std::map<int, int> reflections;  // by zone
    for (const auto& arena : Content().records.arenas) {
      if (arena->Veviz()) continue;
      SCOPED_TRACE(arena->ID());
      ++arenas;
      aspects += arena->Eternal();
      portals += arena->Void() && !arena->IsReflection();
      if (arena->IsReflection()) {
        ++reflections[arena->ZoneID()];
        const double wins = ReflectionWins(team, *arena);
        std::printf("%-9s %-18s %-24s wins %.2f at the highest count\n", difficulty.name, arena->ID().c_str(),
                    arena->NameNoPlus().c_str(), wins);
        EXPECT_GE(wins, kWon);
      } else {
        const Outcome outcome = Fights(kLateLevel, team, arena->ID(), kSweepFights);
        std::printf("%-9s %-18s %-24s wins %.2f in %5.1f rounds (health left %.2f)\n", difficulty.name,
                    arena->ID().c_str(), arena->NameNoPlus().c_str(), outcome.wins, outcome.rounds, outcome.heroesLeft);
        EXPECT_GE(outcome.wins, kWon);
      }
    }
    const double veviz = VevizWins(team);
    std::printf("%-9s Veviz, both stages: wins %.2f\n", difficulty.name, veviz);
    EXPECT_GE(veviz, kWon) << "Veviz";
    // The whole late game is there to be won: a missing arena fails here, not by a loop that finds none.
    EXPECT_GE(arenas, 60);
    EXPECT_EQ(aspects, 5);
    EXPECT_EQ(portals, 5);
    for (const int zone : {11, 12, 13}) EXPECT_GE(reflections[zone], 3) << "reflections of zone " << zone;
  }
}

// Every hero earns a place: in its best gear, beside three of the late team, it beats Veviz in the
// Nightmare mode, the hardest fight of the game.
TEST_F(GameBestGearTest, EveryHeroStandsInATeamThatBeatsVevizInNightmare) {
  mode_ = GameMode::Nightmare;
  ASSERT_EQ(Heroes().size(), 22u);
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    std::vector<std::vector<std::string>> teams;
    if (std::find(kLateTeam.begin(), kLateTeam.end(), hero->BaseName()) != kLateTeam.end()) {
      teams.push_back(kLateTeam);
    } else {
      for (std::size_t replaced = 0; replaced < kLateTeam.size(); ++replaced) {
        teams.push_back(kLateTeam);
        teams.back()[replaced] = hero->BaseName();
      }
    }
    double best = 0;
    std::string bestTeam;
    for (const auto& team : teams) {
      const double wins = VevizWins(BestTeam(team), 20, kLateVevizLevel);
      if (wins > best || bestTeam.empty()) {
        best = wins;
        bestTeam.clear();
        for (const std::string& name : team) bestTeam += (bestTeam.empty() ? "" : ", ") + name;
      }
      if (best >= kWon) break;
    }
    std::printf("%-12s beats Veviz in Nightmare %.2f with %s\n", hero->BaseName().c_str(), best, bestTeam.c_str());
    EXPECT_GE(best, kWon) << "with " << bestTeam;
  }
}

}  // namespace
}  // namespace zv::game
