/*
 * Drives AchievementManager's event methods by hand and checks what reaches the fake games
 * service: completed, revealed and stepped achievements. A test sets the saved data first where an
 * event carries no number, since the manager then reads the level, gold or harvest count itself.
 * It calls the event and compares what Take returns, which also empties the fake for the next
 * step. Some reports are sent once per manager object and guarded by its flags, others are
 * repeated, and the tests pin which is which; a second manager stands for the next run of the
 * game.
 */
#include "flow/AchievementManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "core/Log.h"
#include "rules/items/EquipmentKinds.h"

namespace zv::tables_test {
namespace {

using Ids = std::set<std::string>;
using Steps = std::map<std::string, int>;

// The games service's identifier of each achievement is its field's name, so that what the fake
// service holds reads as the achievements themselves.
SettingsSet WithIds(SettingsSet set) {
  GamesServiceIds::VisitFields(set.gamesServiceIds, [](const char* name, std::string& id) { id = name; });
  return set;
}

class Achievements : public TablesTest {
 protected:
  Achievements() {
    Start();
    GameHooks hooks;
    hooks.achievements = &manager;
    game->ConnectHooks(hooks);
    SignIn();
  }
  void SignIn() {
    // The fake service holds its answers back until Pump, so the two go together and the fixture
    // is signed in when a test begins.
    platform.gamesService.SignIn(true, nullptr);
    platform.Pump();
  }
  // What the service was told since the last call, then forgotten.
  struct Reports {
    Ids completed;
    Ids revealed;
    Steps steps;
  };
  // Copies before it clears, so a second call in a row returns nothing. Without the clearing, a
  // check for silence would still see the earlier reports.
  Reports Take() {
    test::FakeGamesService& service = platform.gamesService;
    Reports reports{service.completed, service.revealed, service.steps};
    service.completed.clear();
    service.revealed.clear();
    service.steps.clear();
    return reports;
  }

  // Built before the constructor's body runs, so the identifiers are in force when Start is
  // called, and kept for the life of the fixture.
  ScopedSettings ids_{WithIds(TableSettings())};
  AchievementManager manager;
};

std::unique_ptr<Arena> MakeArena(const std::string& id, int zone, bool boss = false) {
  ArenaRecord record;
  record.arenaID = id;
  record.zoneID = zone;
  record.areaBoss = boss;
  return std::make_unique<Arena>(std::move(record));
}

TEST_F(Achievements, NothingIsReportedWhileSignedOutButTheRunsGuardsAreSpent) {
  platform.gamesService.SignOut();
  Data().GuildLevel() = 12;
  manager.OnGuildLevelUp();
  manager.OnDamageDealt(600000);
  Weapon piece;
  piece.SetUpgradeLevel(5);
  manager.OnEquipmentUpgraded(piece);
  Reports none = Take();
  EXPECT_TRUE(none.completed.empty() && none.revealed.empty() && none.steps.empty());
  // The guards are set although nothing was sent: 600,000 damage passes the 500,000 mark and +5 is
  // the first upgrade mark. That is why the same calls complete nothing after the sign-in.
  EXPECT_TRUE(manager.Flags().assassin && manager.Flags().upgrade5);

  // Signed in again, the guarded ones wait for the next run; the counted ones catch up at once.
  SignIn();
  manager.OnDamageDealt(600000);
  manager.OnEquipmentUpgraded(piece);
  manager.OnGuildLevelUp();
  Reports later = Take();
  EXPECT_TRUE(later.completed.empty());
  // Level 12 goes to two tiers, as reaching 10 opens the one for 20. These steps have no guard,
  // unlike the completions above.
  EXPECT_EQ(later.steps, (Steps{{"achievement_guild_level_10", 12}, {"achievement_guild_level_20", 12}}));
}

TEST_F(Achievements, LevelTiersShowAndAdvanceOnceTheTierBelowIsReached) {
  struct Case {
    int level;
    Ids revealed;
    int tiers;  // how many tiers, from the first, are advanced to the level
  };
  // The number of tiers is level / 10 + 1 in whole numbers: 35 gives 3 + 1 = 4. Tiers revealed by
  // an earlier row are expected again, so these reveals aren't held back within a run.
  const Case cases[] = {
      {9, {}, 1},
      {10, {"_20"}, 2},
      {35, {"_20", "_30", "_40"}, 4},
      {40, {"_20", "_30", "_40", "_50"}, 5},
  };
  for (const char* kind : {"guild", "workshop"}) {
    const std::string prefix = std::string("achievement_") + kind + "_level";
    for (const Case& c : cases) {
      SCOPED_TRACE(prefix + " " + std::to_string(c.level));
      if (prefix == "achievement_guild_level") {
        Data().GuildLevel() = c.level;
        manager.OnGuildLevelUp();
      } else {
        Data().WorkshopLevel() = c.level;
        manager.OnWorkshopLevelUp();
      }
      Reports reports = Take();
      Ids revealed;
      for (const std::string& tier : c.revealed) revealed.insert(prefix + tier);
      EXPECT_EQ(reports.revealed, revealed);
      Steps steps;
      // The step value is the level itself, for the tiers below it too: at 35 the tier of 10 is
      // sent 35, not 10.
      for (int t = 1; t <= c.tiers; ++t) steps[prefix + "_" + std::to_string(10 * t)] = c.level;
      EXPECT_EQ(reports.steps, steps);
      EXPECT_TRUE(reports.completed.empty());
    }
  }
}

TEST_F(Achievements, TheFourthAndTheNinthRecruitRevealTheHigherTiers) {
  const std::pair<int, Ids> cases[] = {
      {3, {}},
      {4, {"achievement_guild_expert"}},
      {9, {"achievement_guild_expert", "achievement_tessarinval"}},
  };
  for (const auto& [count, revealed] : cases) {
    SCOPED_TRACE(count);
    // One game serves all the rows, so the list is rebuilt to hold exactly count heroes.
    game->RecruitedAdventurers().clear();
    for (int i = 0; i < count; ++i) game->RecruitedAdventurers().push_back(HeroTemplate(i + 1, "Hero"));
    manager.OnAdventurerRecruited();
    Reports reports = Take();
    EXPECT_EQ(reports.revealed, revealed);
    Steps steps{{"achievement_guild_manager", count}};
    for (const std::string& id : revealed) steps[id] = count;
    EXPECT_EQ(reports.steps, steps);
  }
}

TEST_F(Achievements, AnAreasGuardianCountsEveryTimeWhileTheNextAreaIsNotBought) {
  struct Case {
    int zone;
    int paid;
    const char* completed;  // null: nothing
  };
  // A guardian counts as long as the paid areas don't exceed its zone: zone 3 counts with 2 or 3
  // paid and not with 4. Zone 10 with 1 paid meets that too, but completes nothing.
  const Case cases[] = {
      {1, 1, "achievement_basement_cleanup"},
      {3, 2, "achievement_exorcism"},
      // The area after it is not bought while three are paid: the guardian of the third still counts.
      {3, 3, "achievement_exorcism"},
      {3, 4, nullptr},
      {9, 9, "achievement_godslayer"},
      {10, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zone) + " with " + std::to_string(c.paid) + " paid");
    Data().PaidAreas() = c.paid;
    const auto boss = MakeArena("area_boss", c.zone, true);
    // The second defeat completes it again: guardians have no once-per-run guard, in contrast to
    // the arenas of the next test.
    for (int time = 0; time < 2; ++time) {
      manager.OnEnemyDefeated(*boss);
      EXPECT_EQ(Take().completed, c.completed ? Ids{c.completed} : Ids{});
    }
  }
}

TEST_F(Achievements, AspectVoidAndReflectionArenasCountOncePerRun) {
  struct Case {
    std::string id;
    int zone;
    bool eternal, isVoid, veviz;
    const char* completed;
  };
  const Case cases[] = {
      {"area_09_fight_03", 9, true, false, false, "achievement_aspect_of_corruption"},
      {"area_10_fight_05", 10, false, true, false, "achievement_hibernation"},
      {"area_11_fight_02", 11, false, false, false, "achievement_mirror_breaker"},
      {"area_09_fight_09", 9, true, false, false, nullptr},   // an aspect arena without an achievement
      {"area_13_fight_01", 13, false, false, true, nullptr},  // Veviz, but no reflection
      {"area_02_fight_03", 2, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto arena = MakeArena(c.id, c.zone);
    arena->Record().eternal = c.eternal;
    arena->Record().isVoid = c.isVoid;
    arena->Record().veviz = c.veviz;
    manager.OnEnemyDefeated(*arena);
    EXPECT_EQ(Take().completed, c.completed ? Ids{c.completed} : Ids{});
    manager.OnEnemyDefeated(*arena);
    EXPECT_TRUE(Take().completed.empty());
    // The next run of the game reports it again.
    AchievementManager nextRun;
    // A new manager starts with unspent flags, so the guard lives in the object and not in the
    // saved data.
    nextRun.OnEnemyDefeated(*arena);
    EXPECT_EQ(Take().completed, c.completed ? Ids{c.completed} : Ids{});
  }
}

TEST_F(Achievements, UpgradesAndCraftsCountByLevelAndRarityOncePerRun) {
  Weapon piece;
  piece.SetItemLevel(10);
  // The rows build on each other. At +10 the item's own level of 10 adds a second achievement; the
  // repeat of 10 finds both guards spent, and 18 completes the divine one alone because the lower
  // ones are spent too.
  const std::pair<int, Ids> upgrades[] = {
      {4, {}},
      {5, {"achievement_apprentice_upgrader"}},
      {10, {"achievement_journeyman_upgrader", "achievement_brink_of_madness"}},
      {10, {}},
      {18, {"achievement_divine_upgrader"}},
  };
  for (const auto& [level, completed] : upgrades) {
    SCOPED_TRACE(level);
    piece.SetUpgradeLevel(level);
    manager.OnEquipmentUpgraded(piece);
    EXPECT_EQ(Take().completed, completed);
  }
  // An item of another tier at +10 is only the journeyman's, in a fresh run.
  AchievementManager nextRun;
  piece.SetItemLevel(9);
  piece.SetUpgradeLevel(10);
  nextRun.OnEquipmentUpgraded(piece);
  EXPECT_EQ(Take().completed, Ids{"achievement_journeyman_upgrader"});

  // Order matters here as well: VoidReflection spends the guard that Godly would use, so the last
  // row expects nothing.
  const std::pair<ItemRarity, const char*> crafts[] = {
      {ItemRarity::Misc, nullptr},
      {ItemRarity::Common, "achievement_apprentice_crafter"},
      {ItemRarity::Rare, "achievement_journeyman_crafter"},
      {ItemRarity::Epic, "achievement_master_crafter"},
      {ItemRarity::VoidReflection, "achievement_divine_crafter"},
      {ItemRarity::Godly, nullptr},  // the divine crafter was reported already
  };
  for (const auto& [rarity, completed] : crafts) {
    SCOPED_TRACE(static_cast<int>(rarity));
    Weapon crafted;  // without a recipe it starts as Misc; each rarity step raises it by one
    crafted.SetRarityUpgradesCount(static_cast<int>(rarity));
    // Stops the test if the steps don't land on the wanted rarity, since the craft would then be
    // checked against the wrong row.
    ASSERT_EQ(crafted.Rarity(), rarity);
    manager.OnEquipmentCrafted(crafted);
    EXPECT_EQ(Take().completed, completed ? Ids{completed} : Ids{});
  }
}

TEST_F(Achievements, GoldTiersShowAsTheTotalGrowsAndAvariceNeedsAMillionHeld) {
  Data().GoldObtained = 499999;
  Data().PlayerGoldLong() = 999999;
  manager.OnGoldCollected();
  Reports first = Take();
  EXPECT_EQ(first.revealed, Ids{"achievement_gold_collector_ii"});
  // Gold is sent in whole thousands, cut: 499,999 gives 499. Tier ii is open already, while iii
  // waits for 500,000.
  EXPECT_EQ(first.steps, (Steps{{"achievement_gold_collector_i", 499}, {"achievement_gold_collector_ii", 499}}));
  EXPECT_TRUE(first.completed.empty());

  Data().GoldObtained = 500000;
  Data().PlayerGoldLong() = 1000000;
  manager.OnGoldCollected();
  Reports second = Take();
  // Tier ii is revealed once per run; it goes on counting.
  EXPECT_EQ(second.revealed, Ids{"achievement_gold_collector_iii"});
  EXPECT_EQ(second.steps, (Steps{{"achievement_gold_collector_i", 500},
                                 {"achievement_gold_collector_ii", 500},
                                 {"achievement_gold_collector_iii", 500}}));
  EXPECT_EQ(second.completed, Ids{"achievement_aspect_of_avarice"});

  Data().GoldObtained = 5000000;
  manager.OnGoldCollected();
  // One jump can open two tiers at once; ii and iii stay out because this run has revealed them
  // already.
  EXPECT_EQ(Take().revealed, (Ids{"achievement_gold_collector_iv", "achievement_gold_collector_v"}));
}

TEST_F(Achievements, HarvestsCountFromTheSecondAndTheMasterFromTheFiftieth) {
  const std::pair<int, Steps> cases[] = {
      {1, {}},
      {2, {{"achievement_journeyman_harvester", 2}}},
      {50, {{"achievement_journeyman_harvester", 50}, {"achievement_master_harvester", 50}}},
  };
  for (const auto& [harvests, steps] : cases) {
    SCOPED_TRACE(harvests);
    Data().HarvestsCompleted = harvests;
    manager.OnHarvestCompleted();
    Reports reports = Take();
    // The apprentice's completion has no guard, so the later rows expect it again.
    EXPECT_EQ(reports.completed, Ids{"achievement_apprentice_harvester"});
    EXPECT_EQ(reports.steps, steps);
  }
}

TEST_F(Achievements, DamageCountsFromItsThresholdOncePerRun) {
  // One below each mark; the calls further down hit 500,000 and 2,000,000 exactly and must count.
  manager.OnDamageDealt(499999);
  manager.OnRoundDamageDealt(1999999);
  EXPECT_TRUE(Take().completed.empty());
  manager.OnDamageDealt(500000);
  manager.OnRoundDamageDealt(2000000);
  EXPECT_EQ(Take().completed, (Ids{"achievement_assassin", "achievement_master_of_destruction"}));
  manager.OnDamageDealt(900000);
  EXPECT_TRUE(Take().completed.empty());
}

TEST_F(Achievements, AHerosEffectiveStatsCompleteTheStatAchievements) {
  const auto hero = [](int health, int power) {
    auto made = std::make_shared<Adventurer>();
    made->Record().entityName = "Misnea";
    made->Record().baseMaxEndurance = health;
    made->Record().basePower = power;
    made->Init();
    return made;
  };
  const auto weaker = hero(49999, 4000);
  // Makes sure nothing else adds to the base value; a bonus of 1 would already reach the 50,000
  // mark.
  ASSERT_EQ(weaker->GetAttributeValue(AttributeType::Health, false), 49999);
  manager.OnStatsChanged(*weaker);
  EXPECT_EQ(Take().completed, Ids{"achievement_strength"});

  const auto stronger = hero(50000, 4000);
  ASSERT_EQ(stronger->GetAttributeValue(AttributeType::Health, false), 50000);
  manager.OnStatsChanged(*stronger);
  // stronger has the power for the strength achievement too, but weaker spent that guard, so
  // constitution comes alone.
  EXPECT_EQ(Take().completed, Ids{"achievement_constitution"});
}

// Each report hears later whether the service took it, and says so in the log.
TEST_F(Achievements, EachReportLogsTheServicesAnswer) {
  std::vector<std::string> lines;
  ScopedLogListener listener{[&](const LogEntry& entry) {
    if (entry.level == LogLevel::Plain) lines.push_back(entry.message);
  }};
  // These three are static and take the identifier directly, so no manager object and no guard
  // plays a part.
  AchievementManager::ProgressAchievement("achievement_guild_manager", 3);
  AchievementManager::RevealAchievement("achievement_guild_expert");
  AchievementManager::CompleteAchievement("achievement_assassin");
  EXPECT_TRUE(lines.empty()) << "the answers come later";
  platform.Pump();
  EXPECT_EQ(lines, (std::vector<std::string>{"Progressing achievement: True", "Revealing achievement: True",
                                             "Completing achievement: True"}));
}

}  // namespace
}  // namespace zv::tables_test
