// A new guild of every game mode a player can choose, begun as a player begins it (Classic by the first
// start, every other mode on the save-slot panel) and played by the scripted player until its first
// guardian falls. (The Classic game after a speedrun is no choice: the ninth guardian's fall in a speedrun
// leads there, as the arena button's tests show.) The test prints its figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "CampaignPlayer.h"
#include "core/ExtensionMethods.h"

namespace zv::test {
namespace {

constexpr double kDay = 86400;

// A week of the clock is ample for a first area: the Classic campaign clears it on its first day.
CampaignOptions FirstArea(GameMode mode) {
  CampaignOptions options;
  options.seed = 1;
  options.maxDays = 7;
  options.mode = mode;
  options.lastArea = 1;
  return options;
}

void Print(GameMode mode, const CampaignPlayer& player) {
  const AreaLog& first = player.Areas().front();
  std::printf("%-24s first guardian after %5.2f days, %4d fights, %3d lost, guild level %2d, team %s\n",
              ExtensionMethods::GetDescription(mode).c_str(), first.clearedAt / kDay, first.fights, first.losses,
              first.guildLevel, first.team.c_str());
}

TEST(NewGuilds, EveryModeIsBegunAsAPlayerBeginsItAndWinsItsFirstArea) {
  constexpr GameMode kModes[] = {GameMode::Classic,  GameMode::Hard,    GameMode::Nightmare,
                                 GameMode::Solo,     GameMode::Limited, GameMode::GL1,
                                 GameMode::Speedrun, GameMode::Custom,  GameMode::Endless};
  for (const GameMode mode : kModes) {
    SCOPED_TRACE(ExtensionMethods::GetDescription(mode));
    CampaignPlayer player(FirstArea(mode));
    player.Play();
    EXPECT_TRUE(player.Errors().empty()) << "the game logged: " << player.Errors().front();
    EXPECT_EQ(player.ModesPlayed(), std::set<GameMode>{mode}) << "every visit finds the new guild running";
    ASSERT_EQ(player.ClearedAreas(), 1) << player.Stuck();
    Print(mode, player);
  }
}

}  // namespace
}  // namespace zv::test
