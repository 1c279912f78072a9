// A hero's three paths play differently: the same hero in the same gear, with the same companions, fights
// the same seeded fights once for each path, all fifty points of a guild at level 50 spent along it and the
// path's reward worn. What the fight log shows the hero doing must differ from path to path in kind, not
// only in size: the rules its stats set off (white flame, reflected blows, recovery, lifesteal, ripostes,
// taunts, inspired allies and the like) and the kinds of lines its skills write.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameFights.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/CombatLogLine.h"

namespace zv::game {
namespace {

constexpr int kGuildLevel = 50;
constexpr int kSeeds = 12;
// The Murkwater Fen's guardian, all four places open and long enough a fight at this level for every path to show.
constexpr const char* kArenaID = "area_02_fight_08";

// What the log shows one hero doing over a set of fights.
struct Play {
  std::set<std::string> kinds;  // rules set off and kinds of skill line
  long long dealt = 0;
  long long taken = 0;
  int rounds = 0;
  int wins = 0;
};

std::string KindName(AddedLineType type) { return "rule " + std::to_string(static_cast<int>(type)); }
std::string KindName(LineType type) { return "skill line " + std::to_string(static_cast<int>(type)); }

class GamePathsTest : public GameFightsTest {
 protected:
  // The hero with every point of the level along path `p` and that path's reward worn.
  std::unique_ptr<Adventurer> Along(const std::string& name, int p) {
    std::unique_ptr<Adventurer> hero = HeroByName(name).CloneAdventurer();
    hero->EquipStartingItems();
    ClearPathPoints(*hero);
    const AdventurerPath& path = *hero->Paths()[static_cast<std::size_t>(p)];
    int left = kGuildLevel;
    int spent = 0;
    for (int n = 0; n < static_cast<int>(path.Nodes().size()) && n < AdventurerPath::kNodes && left > 0; ++n) {
      const int here = std::min(10, left);
      PlacePathPoints(*hero, p, n, here);
      left -= here;
      spent += here;
    }
    hero->PathPoints = left;
    hero->ApplyLevelUpBonuses();
    WearPathReward(*hero, p, spent);
    return hero;
  }

  // The hero in front, three of the opening heroes behind and beside it, in their starting gear.
  Play Plays(const std::string& name, int p) {
    std::vector<std::string> companions;
    for (const auto& hero : Heroes())
      if (hero->GetName() != name && companions.size() < 3) companions.push_back(hero->GetName());
    const Lineup lineup = [&](const OpenPlaces& open) {
      std::vector<Fielded> side;
      if (open[0]) side.push_back({Along(name, p), kPlaces[0]});
      for (std::size_t c = 0; c < companions.size(); ++c)
        if (open[c + 1]) {
          std::unique_ptr<Adventurer> hero = HeroByName(companions[c]).CloneAdventurer();
          hero->EquipStartingItems();
          SpendPathPoints(*hero, kGuildLevel);
          side.push_back({std::move(hero), kPlaces[c + 1]});
        }
      return side;
    };
    Play play;
    const Arena& template_ = ArenaByID(kArenaID);
    for (int seed = 1; seed <= kSeeds; ++seed) {
      std::unique_ptr<Arena> arena = template_.Clone(*enemies_);
      const FightResults results = FightOnce(kGuildLevel, lineup, *arena, static_cast<std::uint64_t>(seed));
      play.rounds += results.totalRounds;
      play.wins += results.winningSide == LeftRight::Left;
      const CombatLog& log = *results.newCombatLog;
      for (std::size_t i = 0; i < log.LineCount(); ++i) {
        if (const CombatLogLine* line = log.AbilityLineAt(i)) {
          if (line->ownerName == name) {
            play.kinds.insert(KindName(line->lineType));
            if (!line->affectedEntityIsAdventurer && line->lineType == LineType::Damage)
              play.dealt += line->enduranceChanged;
          }
          if (line->targetName == name && line->lineType == LineType::Damage) play.taken += line->enduranceChanged;
        } else if (const AddedLine* side = log.SideLineAt(i)) {
          const AddedLineType type = side->LineType();
          if (type == AddedLineType::HeroTurn || type == AddedLineType::DamageDealt || type == AddedLineType::Healed)
            continue;  // every hero's turn writes these
          if (side->NameCount() > 0 && side->Name(0).find(name) != std::string::npos) play.kinds.insert(KindName(type));
        }
      }
    }
    return play;
  }
};

TEST_F(GamePathsTest, EachHerosThreePathsSetOffDifferentRulesInTheSameFights) {
  for (const auto& record : Heroes()) {
    const std::string name = record->GetName();
    ASSERT_EQ(record->Paths().size(), 3U) << name;
    Play plays[3];
    for (int p = 0; p < 3; ++p) plays[p] = Plays(name, p);
    for (int p = 0; p < 3; ++p) {
      std::string kinds;
      for (const std::string& kind : plays[p].kinds) kinds += " [" + kind + "]";
      std::printf("%-10s %-14s wins %2d rounds %4d dealt %9lld taken %9lld%s\n", name.c_str(),
                  record->Paths()[static_cast<std::size_t>(p)]->PathName().c_str(), plays[p].wins, plays[p].rounds,
                  plays[p].dealt, plays[p].taken, kinds.c_str());
    }
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        EXPECT_NE(plays[a].kinds, plays[b].kinds)
            << name << ": the paths " << record->Paths()[static_cast<std::size_t>(a)]->PathName() << " and "
            << record->Paths()[static_cast<std::size_t>(b)]->PathName() << " set off the same rules";
  }
}

}  // namespace
}  // namespace zv::game
