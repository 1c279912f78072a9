// With the best gear that can be had (GameBestGear.h), everything can be won: seeded fights show that
// every arena of every area, every aspect, void portal, reflection and both stages of Veviz can be won in
// the Classic, Hard and Nightmare modes, and that every hero stands in a team that beats Veviz. The test
// prints its figures.
#include <gtest/gtest.h>

#include <cstdio>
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
constexpr int kAspectFights = 10;

TEST_F(GameBestGearTest, EveryArenaFallsInEveryDifficulty) {
  const Lineup team = BestTeam(kLateTeam);
  for (const ModeCase& difficulty : kDifficulties) {
    SCOPED_TRACE(difficulty.name);
    mode_ = difficulty.mode;
    int arenas = 0;
    for (const auto& arena : Content().records.arenas) {
      if (arena->Veviz()) continue;
      SCOPED_TRACE(arena->ID());
      ++arenas;
      if (arena->Eternal()) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
          const int fights = FightsToWearDown(kLateLevel, team, arena->ID(), kAspectFights, seed);
          std::printf("%-9s %-18s %-24s worn down in %d fights (seed %d)\n", difficulty.name, arena->ID().c_str(),
                      arena->NameNoPlus().c_str(), fights, static_cast<int>(seed));
          EXPECT_GT(fights, 0) << "seed " << seed;
        }
      } else if (arena->IsReflection()) {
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
    EXPECT_GE(arenas, 60);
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
