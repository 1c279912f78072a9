// A hero's three paths play differently: the same hero in the same gear, with the same companions, fights
// the same seeded fights once for each path, all fifty points of a guild at level 50 spent along it and the
// path's reward worn. What the fight log shows the hero doing must differ from path to path in kind, not
// only in size: the rules its stats set off (white flame, reflected blows, recovery, lifesteal, ripostes,
// taunts, inspired allies and the like), the bonuses its blows carry (Mastery, Predator, Maniac,
// Concentration, Prowess, the strength of its opening turns or of a woven rune), how long its lasting
// effects run, the kinds of lines its skills write and whether it is the foes' main target.
//
// The fights are close ones, which the team loses as often as it wins in some of them, so that a path
// that keeps the hero standing or lets it fall changes which rules get to fire. A kind counts for a path
// when it shows in a quarter of the fights at least: one lucky roll does not make a way of playing.
#include <gtest/gtest.h>

#include <algorithm>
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
// Two close fights for a team of four in its starting gear at this level.
constexpr const char* kArenaIDs[] = {"area_05_fight_01", "area_07_fight_01"};

// What the log shows one hero doing over a set of fights.
struct Play {
  std::map<std::string, int> shows;  // kind -> the fights it showed in
  std::set<std::string> kinds;       // the kinds that showed in a quarter of the fights or more
  long long dealt = 0;
  long long taken = 0;
  int rounds = 0;
  int wins = 0;
  int fights = 0;
};

const char* RuleName(AddedLineType type) {
  switch (type) {
    case AddedLineType::LastingDamage:
    case AddedLineType::LastingPureDamage:
      return "lasting damage";
    case AddedLineType::LastingHealing:
      return "lasting healing";
    case AddedLineType::Inspire:
      return "inspire";
    case AddedLineType::BerserkStacked:
      return "berserk";
    case AddedLineType::AugmentedAllies:
      return "augments allies";
    case AddedLineType::WasAugmented:
      return "augmented";
    case AddedLineType::Riposte:
      return "riposte";
    case AddedLineType::Bloodrage:
      return "bloodrage";
    case AddedLineType::Lifesteal:
      return "lifesteal";
    case AddedLineType::Recovery:
      return "recovery";
    case AddedLineType::Absorb:
      return "absorb";
    case AddedLineType::HasReflected:
      return "reflect";
    case AddedLineType::HasTaunted:
      return "taunt";
    case AddedLineType::WhiteflameThisTurn:
    case AddedLineType::Whiteflame:
      return "white flame";
    case AddedLineType::BonusStrike:
      return "bonus strike";
    default:
      return nullptr;  // turns, rounds, deaths and totals: every hero's fight writes them
  }
}

const char* SkillLineName(LineType type) {
  switch (type) {
    case LineType::Damage:
      return "skill: damage";
    case LineType::Heal:
      return "skill: heal";
    case LineType::OverTime:
      return "skill: over time";
    case LineType::BerserkDamage:
      return "skill: berserk damage";
    case LineType::BonusDamage:
      return "skill: bonus damage";
    case LineType::NONE:
      break;
  }
  return nullptr;
}

bool Names(const std::string& text, const std::string& name) { return text.find(name) != std::string::npos; }

// The kinds of one fight's log for the hero called `name`.
std::set<std::string> KindsOf(const CombatLog& log, const std::string& name, const std::set<std::string>& heroes,
                              Play& play) {
  std::set<std::string> kinds;
  std::string actor;                    // whose turn it is
  std::string lastTarget;               // the target of the last ability line, whom a riposte line follows
  std::map<std::string, int> foeBlows;  // foes' blows at each hero
  std::map<std::string, int> lasting;   // the longest run of each of the hero's lasting effects
  for (std::size_t i = 0; i < log.LineCount(); ++i) {
    if (const CombatLogLine* line = log.AbilityLineAt(i)) {
      lastTarget = line->targetName;
      const bool mine = Names(line->ownerName, name);
      if (mine) {
        if (const char* kind = SkillLineName(line->lineType)) kinds.insert(kind);
        if (!line->affectedEntityIsAdventurer && line->lineType == LineType::Damage)
          play.dealt += line->enduranceChanged;
        if (line->lineType == LineType::OverTime && line->lastingEffectDuration > 0) {
          int& longest = lasting[line->abilityName];
          longest = std::max(longest, line->lastingEffectDuration);
        }
      }
      const bool foe = std::none_of(heroes.begin(), heroes.end(),
                                    [&](const std::string& hero) { return Names(line->ownerName, hero); });
      if (foe && line->affectedEntityIsAdventurer && line->lineType == LineType::Damage) {
        ++foeBlows[line->targetName];
        if (Names(line->targetName, name)) play.taken += line->enduranceChanged;
      }
      continue;
    }
    const AddedLine* side = log.SideLineAt(i);
    if (side == nullptr) continue;
    const AddedLineType type = side->LineType();
    if (type == AddedLineType::HeroTurn) {
      actor = side->NameCount() > 0 ? side->Name(0) : std::string();
      continue;
    }
    if (type == AddedLineType::Riposte) {
      if (Names(lastTarget, name)) kinds.insert("riposte");
      continue;
    }
    if (type == AddedLineType::CombatBonuses) {
      if (!Names(actor, name)) continue;
      const bool offensive = side->Value(0) == 1;
      const struct {
        int value;
        bool offensiveOnly;
        const char* kind;
      } kBonuses[] = {{1, false, "bonus: mastery"}, {2, true, "bonus: maniac"},   {3, true, "bonus: predator"},
                      {4, false, "bonus: prowess"}, {5, false, "bonus: exalted"}, {6, true, "bonus: berserk"},
                      {7, true, "bonus: inspire"},  {8, true, "bonus: augment"},  {11, false, "bonus: concentration"}};
      for (const auto& bonus : kBonuses)
        if ((offensive || !bonus.offensiveOnly) && side->Value(bonus.value) != 0) kinds.insert(bonus.kind);
      // Above one hundred: an opening turn's Sneak; below: a woven rune cast at a part of its strength.
      if (side->Value(12) > 100) kinds.insert("bonus: opening turns");
      if (side->Value(12) < 100) kinds.insert("bonus: woven rune");
      continue;
    }
    const char* kind = RuleName(type);
    if (kind != nullptr && side->NameCount() > 0 && Names(side->Name(0), name)) kinds.insert(kind);
  }
  for (const auto& [ability, longest] : lasting) kinds.insert(ability + " lasts " + std::to_string(longest));
  // Who is hit: the hero takes more of the foes' blows than any other hero of the team.
  int mine = 0;
  int most = 0;
  for (const auto& [target, blows] : foeBlows) {
    int& count = Names(target, name) ? mine : most;
    count = std::max(count, blows);
  }
  if (mine > most) kinds.insert("the foes' main target");
  return kinds;
}

class GamePathsTest : public GameFightsTest {
 protected:
  // The hero with every point of the level along path `p` and that path's reward worn; a path that opens
  // the fifth rune slot gets the guild's starting rune in it, as a player would put one there.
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
    if (hero->GetAttributeValue(AttributeType::Spellweave, false) >= 1) {
      for (const auto& item : Content().startingItems) {
        auto rune = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
        if (!dynamic_cast<EquippableRune*>(rune.get()) || !hero->CanEquipItem(*rune, EquipmentSlot::ActiveRune5))
          continue;
        hero->EquipItem(rune, EquipmentSlot::ActiveRune5, false, true);
        hero->VerifyAttunement();
        break;
      }
    }
    return hero;
  }

  // The hero in front, three of the opening heroes behind and beside it, in their starting gear, in the
  // close fights.
  Play Plays(const std::string& name, int p) {
    std::vector<std::string> companions;
    for (const auto& hero : Heroes())
      if (hero->GetName() != name && companions.size() < 3) companions.push_back(hero->GetName());
    std::set<std::string> heroes(companions.begin(), companions.end());
    heroes.insert(name);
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
    for (const char* arenaID : kArenaIDs) {
      const Arena& template_ = ArenaByID(arenaID);
      for (int seed = 1; seed <= kSeeds; ++seed) {
        std::unique_ptr<Arena> arena = template_.Clone(*enemies_);
        const FightResults results = FightOnce(kGuildLevel, lineup, *arena, static_cast<std::uint64_t>(seed));
        play.rounds += results.totalRounds;
        play.wins += results.winningSide == LeftRight::Left;
        ++play.fights;
        for (const std::string& kind : KindsOf(*results.newCombatLog, name, heroes, play)) ++play.shows[kind];
      }
    }
    for (const auto& [kind, fights] : play.shows)
      if (4 * fights >= play.fights) play.kinds.insert(kind);
    return play;
  }
};

TEST_F(GamePathsTest, EachHerosThreePathsPlayDifferentlyInKindInTheSameFights) {
  for (const auto& record : Heroes()) {
    const std::string name = record->GetName();
    ASSERT_EQ(record->Paths().size(), 3U) << name;
    Play plays[3];
    for (int p = 0; p < 3; ++p) plays[p] = Plays(name, p);
    for (int p = 0; p < 3; ++p) {
      std::string kinds;
      for (const std::string& kind : plays[p].kinds) kinds += " [" + kind + "]";
      std::printf("%-11s %-15s wins %2d/%d rounds %4d dealt %9lld taken %8lld%s\n", name.c_str(),
                  record->Paths()[static_cast<std::size_t>(p)]->PathName().c_str(), plays[p].wins, plays[p].fights,
                  plays[p].rounds, plays[p].dealt, plays[p].taken, kinds.c_str());
    }
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        EXPECT_NE(plays[a].kinds, plays[b].kinds)
            << name << ": the paths " << record->Paths()[static_cast<std::size_t>(a)]->PathName() << " and "
            << record->Paths()[static_cast<std::size_t>(b)]->PathName() << " play alike in kind";
  }
}

}  // namespace
}  // namespace zv::game
