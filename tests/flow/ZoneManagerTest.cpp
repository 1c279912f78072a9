/*
 * Runs ZoneManager against small fakes: Game supplies the save and the unlocked arenas, and
 * MapScreens logs the calls made to the map. For fights, Run builds heroes with the speed and luck
 * a test asks for, passes the Fight to StartFight and returns the results, so timing and luck
 * tests differ only in their inputs. Tests change game and arena between calls and expect the next
 * call to use the new values. Area tests compare the exact sequence of screen calls, and event
 * tests check subscribers and analytics together.
 */
#include "flow/ZoneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Entity.h"
#include "rules/fight/Fight.h"
#include "rules/fight/FightArena.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv {
namespace {

struct Game final : ZoneGame {
  SaveData_New data;
  std::vector<Arena*> unlocked;
  bool iPhone = false;
  Game() {
    // The tests write to Slots[0] directly, so one slot has to exist from the start.
    data.Slots.resize(1);
    // Zero selects the first entry of SpeedBonusValues, which adds 0, so a hero's own speed
    // decides unless a test sets a level.
    data.SelectedSpeedCount = 0;
  }
  SaveData_New& SavedState() override { return data; }
  int GuildLevel() const override { return data.GuildLevel(); }
  bool OnIPhone() const override { return iPhone; }
  std::vector<Arena*> GetUnlockedArenas() override { return unlocked; }
};

struct MapScreens final : MapAreaScreens {
  // Valid areas are 0 to 4, matching the five AreaNames set in the fixture.
  int areas = 5;
  std::vector<std::string> calls;
  int MapAreaCount() const override { return areas; }
  // A trailing "f" marks a faded change, so "off 1" and "off 1f" are different calls to the tests.
  void DisableArea(int area, bool fade) override { calls.push_back("off " + std::to_string(area) + (fade ? "f" : "")); }
  void EnableArea(int area, bool fade) override { calls.push_back("on " + std::to_string(area) + (fade ? "f" : "")); }
  void SetMapTopBarAreaName(const std::string& name) override { calls.push_back("name " + name); }
};

struct TimedArena final : FightArena {
  bool isVoid = false;
  int level = 0;
  // The base times of 2 and 20 are what the expected factors below multiply.
  float roundDuration = 2;
  int minimumTime = 20;
  bool Eternal() const override { return false; }
  ItemRarity Rarity() const override { return ItemRarity::Common; }
  int ArenaLevel() const override { return level; }
  bool Void() const override { return isVoid; }
  float RoundDuration() const override { return roundDuration; }
  int MinimumTime() const override { return minimumTime; }
  void SetEnemyHealthRatioAtStart(const std::array<float, 4>&) override {}
};

struct Icon final : FightArenaIcon {
  // Serves as both the first stage and the current arena; Run sets it before the fight is built.
  FightArena* arena = nullptr;
  FightArena* ArenaOfFirstStage() override { return arena; }
  FightArena* CurrentArena() override { return arena; }
};

class Zones : public ::testing::Test {
 protected:
  Zones() : settings_(MakeSettings()), zones(game, &screens) {}

  static SettingsSet MakeSettings() {
    SettingsSet set;
    set.iap.SpeedBonusValues = {0, 10, 20};
    set.iap.PracticeFightDuration = 12;
    set.global.LuckPerEnemyLevel = 5;
    set.ui.AreaNames = {"Meadow", "Marsh", "Peaks", "Dunes", "Abyss"};
    return set;
  }

  // Heroes of the given speeds (and luck), no enemies: the heroes win at once.
  FightResults Run(const std::vector<std::pair<int, int>>& speedAndLuck, bool practice = false) {
    // The Fight gets raw pointers while heroes_ owns the entities. Moving a unique_ptr leaves the
    // entity at its address, and heroes_ is not cleared between runs, so heroes of earlier runs
    // live until the test ends.
    std::vector<Entity*> heroes;
    // Places count from 1, and the same number serves as the combat position and the name suffix.
    int place = 1;
    for (auto [speed, luck] : speedAndLuck) {
      auto hero = std::make_unique<Entity>();
      hero->Record().entityName = "H" + std::to_string(place);
      hero->Init();
      hero->GetAttribute(AttributeType::Speed)->AddFlatValueBonus(speed, BonusValueType::Base);
      hero->GetAttribute(AttributeType::Luck)->AddFlatValueBonus(luck, BonusValueType::Base);
      hero->ResetHealth();
      hero->CurrentCombatPosition = static_cast<CombatPosition>(place++);
      heroes.push_back(hero.get());
      heroes_.push_back(std::move(hero));
    }
    icon.arena = &arena;
    Fight fight(heroes, {}, &icon, 0, practice);
    return zones.StartFight(fight, false);
  }

  test::FakePlatform platform;
  // Declared ahead of zones, so the settings are installed before the ZoneManager is built, and
  // game and screens exist before it takes hold of them.
  ScopedSettings settings_;
  Game game;
  MapScreens screens;
  ZoneManager zones;
  TimedArena arena;
  Icon icon;
  std::vector<std::unique_ptr<Entity>> heroes_;
};

TEST_F(Zones, RoundAndMinimumTimeFollowTheHeroesSpeedAndTheSpeedUpLevel) {
  struct Case {
    std::vector<std::pair<int, int>> heroes;
    int speedLevel;
    bool isVoid;
    float factor;
  };
  // The factor is the share of the base time that is left. In an ordinary arena it is 1 - speed /
  // 100: speed 30 plus the 20 of level 2 makes 50, leaving 0.5. A void arena counts speed 90 as
  // 45, leaving 0.55.
  const Case cases[] = {
      {{{30, 0}, {20, 0}}, 0, false, 0.5f},  // summed speed 50: a round of 2 s lasts 1 s
      {{{30, 0}}, 2, false, 0.5f},           // the bought level adds its bonus
      {{{50, 0}}, 0, true, 0.75f},           // void arenas count half the speed up to 90
      {{{90, 0}}, 0, true, 0.55f},          {{{91, 0}}, 0, true, 0.49724f},  // and follow the curve above
      {{{95, 0}}, 0, true, 0.34483f},       {{{99, 0}}, 0, true, 0.09174f},
      {{{60, 0}, {50, 0}}, 0, false, 0.0f},  // past 100 the fight takes no time, never less
      {{{105, 0}}, 0, true, 0.0f},           // and more speed never slows a void fight again
      {{{130, 0}}, 0, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroes.front().first);
    game.data.SelectedSpeedCount = c.speedLevel;
    arena.isVoid = c.isVoid;
    FightResults results = Run(c.heroes);
    EXPECT_NEAR(results.roundDuration, 2.0f * c.factor, 1e-4f);
    EXPECT_NEAR(results.minimumTime, 20.0f * c.factor, 1e-3f);
    // The tolerance above would let a slightly negative time through where the factor is 0; this
    // check does not.
    EXPECT_GE(results.roundDuration, 0.0f);
  }
}

// The guild divisor comes on top of the speed: speed 50 halves the 2 s round to 1 s, and level 20
// then divides that by 1.5.
TEST_F(Zones, OnTheIPhoneTheGuildLevelShortensFights) {
  game.iPhone = true;
  game.data.Slots[0].GuildLevel = 20;  // divided by 20 x 0.075 = 1.5
  FightResults results = Run({{50, 0}});
  EXPECT_FLOAT_EQ(results.roundDuration, 1.0f / 1.5f);
  game.data.Slots[0].GuildLevel = 80;  // at most 50 levels count: divided by 3.75
  EXPECT_FLOAT_EQ(Run({{50, 0}}).minimumTime, 10.0f / (50.0f * 0.075f));
}

TEST_F(Zones, PracticeFightsTakeTheirFixedTimeWhateverTheSpeed) {
  // Speed 120 would bring an ordinary fight down to no time at all, yet practice keeps the 12 from
  // PracticeFightDuration.
  for (int speed : {0, 50, 120}) {
    FightResults results = Run({{speed, 0}}, true);
    EXPECT_EQ(results.roundDuration, 0.0f);
    EXPECT_EQ(results.minimumTime, 12.0f);
    EXPECT_TRUE(results.practiceFight);
  }
}

TEST_F(Zones, AnUnknownSpeedUpLevelFailsEvenForPractice) {
  // SpeedBonusValues has three entries, so 3 is the first level past the end. The practice fight
  // throws too, although its times do not depend on speed.
  game.data.SelectedSpeedCount = 3;
  EXPECT_THROW(Run({{10, 0}}, true), std::out_of_range);
  game.data.SelectedSpeedCount = -1;
  EXPECT_THROW(Run({{10, 0}}), std::out_of_range);
}

TEST_F(Zones, LuckIsTheHeroesLuckAndTheArenaLevelOverFiftyRoundedToEven) {
  struct Case {
    int luckA, luckB, level, luck;
  };
  // The two halves pin the rounding down: 125 / 50 = 2.5 going to 2 rules out rounding halves up,
  // and 175 / 50 = 3.5 going to 4 rules out rounding them down.
  const Case cases[] = {
      {60, 40, 10, 3},                 // (100 + 10 x 5) / 50
      {100, 25, 0, 2},                 // 2.5 goes to 2
      {100, 75, 0, 4},                 // 3.5 goes to 4
      {0, 0, 0, 0},    {30, 0, 1, 1},  // 0.7
  };
  for (const Case& c : cases) {
    arena.level = c.level;
    EXPECT_EQ(Run({{0, c.luckA}, {0, c.luckB}}).luck, c.luck) << c.luckA << "+" << c.luckB << " level " << c.level;
  }
}

TEST_F(Zones, AFightLogsItsWinnerAndRounds) {
  std::vector<std::string> lines;
  ScopedLogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
  FightResults results = Run({{0, 0}});
  ASSERT_EQ(results.winningSide, LeftRight::Left);
  // Only the last message is compared, so whatever the fight logs earlier does not matter.
  EXPECT_EQ(lines.back(), "Fight ended. Left won. " + std::to_string(results.totalRounds));
}

TEST_F(Zones, AreasAreSelectedOnceAndStepThroughThePaidAreas) {
  game.data.Slots[0].PaidAreas = 3;
  zones.SelectArea(1, true);
  zones.SelectArea(1, true);  // already shown: nothing
  zones.SelectArea(5, true);  // no such panel
  zones.SelectArea(-1, true);
  // No "off" call comes first, because no area was shown before this selection.
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"on 1f", "name Marsh"}));
  screens.calls.clear();
  zones.NextArea(false);
  zones.NextArea(false);  // the last paid area wraps to the first
  EXPECT_EQ(zones.CurrentArea(), 0);
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"off 1", "on 2", "name Peaks", "off 2", "on 0", "name Meadow"}));
  zones.PreviousArea(false);  // from the first to the last paid area
  EXPECT_EQ(zones.CurrentArea(), 2);
  // Stepping on from -1 gives 0, so no special first step is needed.
  zones.SetCurrentArea(-1);  // the whole map: the next area is the first
  zones.NextArea(false);
  EXPECT_EQ(zones.CurrentArea(), 0);
  game.data.Slots[0].PaidAreas = 0;
  zones.NextArea(false);
  // With PaidAreas at 0 the step from area 0 is expected to reach 1 instead of wrapping back to 0.
  EXPECT_EQ(zones.CurrentArea(), 1);
}

TEST_F(Zones, EventsAreRaisedOnceWithTheirArguments) {
  int unlocked = 0;
  std::vector<std::pair<std::string, int>> finished;
  Connection a = zones.OnAreaUnlocked.Subscribe([&] { ++unlocked; });
  Connection b =
      zones.OnCombatFinished.Subscribe([&](const std::string& id, int empower) { finished.emplace_back(id, empower); });
  zones.UnlockArea();
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(game.data.PaidAreas(), 1);

  game.data.Slots[0].GuildLevel = 12;
  // The last argument, 4, reaches subscribers as empower, while the 2 goes to analytics as
  // Runes_Used; the leading 3 appears in neither.
  zones.CompleteFight(3, "area_03_fight_02", 2, 4);
  EXPECT_EQ(finished, (std::vector<std::pair<std::string, int>>{{"area_03_fight_02", 4}}));
  ASSERT_EQ(platform.analytics.events.size(), 1u);
  EXPECT_EQ(platform.analytics.events[0].name, "Enemy_Defeated");
  EXPECT_EQ(platform.analytics.events[0].values,
            (std::map<std::string, std::string>{
                {"Arena_ID", "area_03_fight_02"}, {"Guild_Level", "12"}, {"Runes_Used", "2"}}));

  Run({{0, 0}});  // computing a fight announces nothing
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(Zones, ZoneHarvestCountsEachUnlockedArenaOfTheZoneByRarityAndLevel) {
  auto make = [](int zone, ItemRarity rarity, bool veviz, int kills) {
    ArenaRecord record;
    record.zoneID = zone;
    record.rarity = rarity;
    record.veviz = veviz;
    record.harvestFrequency = 1;
    auto arena = std::make_unique<Arena>(record);
    arena->SetKillCount(kills);
    return arena;
  };
  // Owns the arenas; game.unlocked holds plain pointers to them, so this must stay alive through
  // the calls below.
  std::vector<std::unique_ptr<Arena>> arenas;
  arenas.push_back(make(2, ItemRarity::Common, false, 2));
  arenas.push_back(make(2, ItemRarity::Rare, false, 1));
  arenas.push_back(make(2, ItemRarity::Epic, false, 1));
  arenas.push_back(make(2, ItemRarity::Godly, true, 1));
  arenas.push_back(make(2, ItemRarity::Godly, false, 3));
  // Lies in another zone, so counting it would make the total for zone 2 too high.
  arenas.push_back(make(3, ItemRarity::Epic, false, 4));
  for (auto& a : arenas) game.unlocked.push_back(a.get());
  int expected = 0;
  for (auto& a : arenas) {
    if (a->ZoneID() != 2) continue;
    // An arena adds its rate times its level. The last rate is 25 with Veviz set and 0 without,
    // which is why two Godly arenas are in the list. Levels are read from the arenas, so the test
    // does not fix how kills turn into levels.
    int perLevel[] = {0, 2, 3, 5, a->Veviz() ? 25 : 0};
    expected += perLevel[ToInt(a->Rarity())] * a->ArenaLevel();
  }
  // If all levels were 0, the comparison below would hold without proving anything.
  EXPECT_GT(expected, 0);
  EXPECT_EQ(zones.CountZoneHarvest(2), expected);
  EXPECT_EQ(zones.CountZoneHarvest(7), 0);
}

}  // namespace
}  // namespace zv
