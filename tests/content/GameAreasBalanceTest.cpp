// The middle of the campaign as the game's own records play it: every arena of Greyspine Heights,
// Sunscald Expanse and Cinderpeak stands against a lone hero and falls to four heroes in the crafted gear
// of its tier, and each area's boss beats the team that kept the gear it arrived with.
//
// The teams are those a player plausibly fields there: the arenas are met at the guild level of arriving
// in the area, the guardian at the level of the guild that has played the area (GuildLevelOnReaching and
// GuildLevelAtGuardian, as the scripted campaign measures them). Every hero has spent those points along
// its recommended path, and wears gear fresh from the workshop (no upgrades): the best pieces of one tier
// for its way of fighting, with the runes its Focus pays for.
#include <gtest/gtest.h>

#include <cstdio>

#include "GameFights.h"

namespace zv::game {
namespace {

// Misnea holds the front with a shield, Gliocan hits beside her with a great weapon, Fios shoots from
// behind and Mirley heals.
Team Tier1Kits(int guildLevel) {
  return {guildLevel,
          {{"Misnea", {1105, 1111, 1121, 1131, 1141, 1153, 1164, 2004}},
           {"Gliocan", {1106, 1121, 1131, 1141, 1153, 1161, 2104}},
           {"Fios", {1102, 1122, 1133, 1142, 1152, 1162, 2101}},
           {"Mirley", {1104, 1112, 1123, 1132, 1143, 1151, 1163, 2102, 2002}}}};
}

Team Tier2Kits(int guildLevel) {
  return {guildLevel,
          {{"Misnea", {1201, 1211, 1221, 1231, 1241, 1253, 1256, 2204}},
           {"Gliocan", {1206, 1221, 1231, 1241, 1251, 1256, 2201}},
           {"Fios", {1202, 1222, 1233, 1242, 1252, 1257, 2203}},
           {"Mirley", {1204, 1212, 1223, 1232, 1243, 1251, 1258, 2202, 2102}}}};
}

Team Tier3Kits(int guildLevel) {
  return {guildLevel,
          {{"Misnea", {1301, 1311, 1321, 1331, 1341, 1351, 1358, 2303}},
           {"Gliocan", {1306, 1321, 1331, 1341, 1353, 1356, 2304}},
           {"Fios", {1302, 1322, 1333, 1342, 1352, 1357, 2301}},
           {"Mirley", {1304, 1312, 1323, 1332, 1343, 1353, 1358, 2302, 2202}}}};
}

Team Tier4Kits(int guildLevel) {
  return {guildLevel,
          {{"Misnea", {1401, 1411, 1421, 1431, 1441, 1451, 1458, 2403}},
           {"Gliocan", {1406, 1421, 1431, 1441, 1453, 1459, 2304}},
           {"Fios", {1402, 1422, 1433, 1442, 1452, 1458, 2406}},
           {"Mirley", {1404, 1412, 1423, 1432, 1443, 1453, 1458, 2402, 2404}}}};
}

struct AreaCase {
  int zone;
  const char* name;
  Team (*arrived)(int guildLevel);  // the gear of the tier before
  Team (*crafted)(int guildLevel);  // the gear of the area's own tier
};

std::vector<AreaCase> Areas() {
  return {
      {3, "Greyspine Heights", Tier1Kits, Tier2Kits},
      {4, "Sunscald Expanse", Tier2Kits, Tier3Kits},
      {5, "Cinderpeak", Tier3Kits, Tier4Kits},
  };
}

class GameAreasBalanceTest : public GameFightsTest {};

TEST_F(GameAreasBalanceTest, EveryArenaStandsAgainstOneHeroAndFallsToFourInTheirTiersGear) {
  for (const AreaCase& area : Areas()) {
    SCOPED_TRACE(area.name);
    const std::vector<const Arena*> arenas = ArenasOfZone(area.zone);
    ASSERT_GE(arenas.size(), 7u);
    int beyondArrivedGear = 0;
    for (const Arena* arena : arenas) {
      SCOPED_TRACE(arena->ID());
      // The guardian is met by a guild that has played the area.
      const int level = arena->IsBoss() ? GuildLevelAtGuardian(area.zone) : GuildLevelOnReaching(area.zone);
      const Team crafted = area.crafted(level);
      const Team arrivedWith = area.arrived(level);
      const Outcome outcome = Fights(crafted, arena->ID());
      const double team = outcome.wins;
      // A hero alone in the area's own gear, at the level the arena is met, wins at most one fight in
      // ten. The later areas (GameLaterAreasTest) ask less of a lone hero, the gear of the tier before:
      // their kits are the strongest crafted pieces of a tier, picked from the records, not the plain
      // ones written out above, and in its own tier's such kit Gliocan alone takes Veilspire's first
      // arena one fight in three at level 30. Raising the later areas to this rule is a retune of them.
      double bestAlone = 0;
      for (const Kit& kit : crafted.heroes) {
        const double alone = WinRate({crafted.guildLevel, {kit}}, arena->ID());
        bestAlone = std::max(bestAlone, alone);
        EXPECT_LE(alone, 0.1) << kit.hero << " alone";
      }
      const double arrived = WinRate(arrivedWith, arena->ID());
      std::printf(
          "%s %-18s team wins %.2f in %5.1f rounds (health left %.2f, foes %.2f); in the gear it arrived "
          "with %.2f; best lone hero %.2f\n",
          arena->ID().c_str(), arena->NameNoPlus().c_str(), team, outcome.rounds, outcome.heroesLeft, outcome.foesLeft,
          arrived, bestAlone);
      EXPECT_GE(team, 0.75);
      // The arena shown when the area is bought is where its materials start: the gear the team
      // arrived with must do there.
      if (arena->ArenaRequiredID().empty()) {
        EXPECT_GE(arrived, 0.75) << "the area's first arena in the gear the team arrived with";
      }
      beyondArrivedGear += arrived < 0.25;
    }
    // Most of the area asks for its own tier's gear.
    EXPECT_GE(2 * beyondArrivedGear, static_cast<int>(arenas.size()));
  }
}

TEST_F(GameAreasBalanceTest, EachBossBeatsTheGearATeamArrivedWithAndFallsToItsOwnTier) {
  for (const AreaCase& area : Areas()) {
    SCOPED_TRACE(area.name);
    std::string boss;
    for (const Arena* arena : ArenasOfZone(area.zone))
      if (arena->IsBoss()) boss = arena->ID();
    ASSERT_FALSE(boss.empty());
    const int level = GuildLevelAtGuardian(area.zone);
    const double arrived = WinRate(area.arrived(level), boss);
    const double crafted = WinRate(area.crafted(level), boss);
    std::printf("%-22s boss: arrived gear %.2f, own tier %.2f\n", boss.c_str(), arrived, crafted);
    EXPECT_LE(arrived, 0.1);
    EXPECT_GE(crafted, 0.8);
  }
}

}  // namespace
}  // namespace zv::game
