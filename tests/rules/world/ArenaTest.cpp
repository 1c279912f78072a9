/*
 * Checks an arena's derived numbers, its visibility, its enemies and its trip through a save.
 * Tests shape an authored record, and Copy turns it into a playable clone with a kill count, a
 * state and enemies built from the template table. Much follows from the level, which is the kill
 * count divided by the harvest frequency, so tests steer the level through kills. Save tests write
 * one clone into the shared save data and load it into a second clone of the same record, which
 * must then match by id. Game mode, settings and world context are ambient, so they must be set
 * before the call that reads them.
 */
#include <gtest/gtest.h>

#include "WorldFixtures.h"
#include "save/SaveData_New.h"

namespace zv::test::world {
namespace {

class ArenaTest : public WorldTest {
 protected:
  // Mirror is the template with the reflection skill mode, Imp the plain one. The single slot
  // gives SaveArena and LoadArena a place to work on.
  ArenaTest() {
    table.Add(MakeEnemy("Imp", 3));
    table.Add(MakeEnemy("Mirror", 4, 3, EnemySkillMode::Reflection));
    data.Slots.emplace_back();
  }

  // With a frequency of 3, three kills make one level; tests that want level and kills to be equal
  // set it to 1.
  static ArenaRecord Record(const std::string& id, int zone) {
    ArenaRecord r;
    r.arenaID = id;
    r.zoneID = zone;
    r.arenaName = "Crypt";
    r.harvestFrequency = 3;
    r.topFrontEntity = "Imp";
    return r;
  }

  // Kills and state go onto the authored arena first, because Clone carries them over to the copy.
  // Enemies are created by the clone, from the template table.
  std::unique_ptr<Arena> Copy(ArenaRecord record, int killCount = 0, ArenaState state = ArenaState::ReadyFight) {
    Arena authored(std::move(record));
    authored.SetKillCount(killCount);
    authored.SetState(state);
    return authored.Clone(table);
  }

  TemplateTable table;
  SaveData_New data;
};

TEST_F(ArenaTest, LevelFollowsKillsPerHarvestFrequency) {
  struct Case {
    GameMode mode;
    int multiplier, authored, kills;
    int frequency, level;
  };
  // Division drops the remainder, so 7 kills at 3 are level 2 and 2 kills are level 0. Speedrun
  // divides the authored frequency first, 10 / 3 = 3. An authored value of zero or less counts as
  // 1, whereas a Speedrun quotient of zero stays 0 and must yield level 0 instead of a division by
  // zero.
  const Case cases[] = {
      {GameMode::Classic, 2, 3, 7, 3, 2},    {GameMode::Classic, 2, 3, 2, 3, 0},  {GameMode::Speedrun, 3, 10, 7, 3, 2},
      {GameMode::Classic, 2, 0, 5, 1, 5},    {GameMode::Speedrun, 3, 0, 5, 1, 5}, {GameMode::Speedrun, 3, -2, 5, 1, 5},
      {GameMode::Speedrun, 0, 10, 5, 0, 0},  // a multiplier of 0 or above the authored value: level 0
      {GameMode::Speedrun, 20, 10, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SettingsSet set;
    set.gameModes.SpeedRunRewardMultiplier = c.multiplier;
    ScopedSettings scoped(set);
    SetMode(c.mode);
    ArenaRecord r = Record("area_01_fight_01", 1);
    r.harvestFrequency = c.authored;
    auto arena = Copy(r, c.kills);
    EXPECT_EQ(arena->HarvestFrequency(), c.frequency) << c.authored;
    EXPECT_EQ(arena->ArenaLevel(), c.level) << c.authored;
  }
  SetMode(GameMode::Classic);
  auto arena = Copy(Record("area_01_fight_01", 1), 7);
  // The suffix shows the level and disappears at level 0.
  EXPECT_EQ(arena->Name(), "Crypt +2");
  EXPECT_EQ(arena->NameNoPlus(), "Crypt");
  arena->SetKillCount(2);
  EXPECT_EQ(arena->Name(), "Crypt");
}

TEST_F(ArenaTest, ScalingTimesGoldAndExperienceGrowWithTheLevel) {
  SettingsSet set;
  set.global.ZoneTimerScaling = {0.5f, 1, 2};
  set.global.LuckPerEnemyLevel = 15;
  ScopedSettings scoped(set);
  ArenaRecord r = Record("area_02_fight_01", 2);
  r.harvestFrequency = 1;
  r.enemyScaling = 5;
  r.healthScaling = 20;
  r.baseRoundDuration = 2;
  r.minimumTime = 30;
  r.minGoldDrop = 10;
  r.maxGoldDrop = 20;
  r.exp = 40;
  // Frequency 1 makes ten kills level 10. The round time scaling of 50 is a percentage: it turns a
  // duration of 2 into 3, a minimum time of 30 into 45 and 40 experience into 60.
  auto arena = Copy(r, 10);
  EXPECT_EQ(arena->EnemyScaling(), 50);
  EXPECT_EQ(arena->HealthScaling(), 200);
  EXPECT_FLOAT_EQ(arena->RoundTimeScaling(), 50);
  EXPECT_FLOAT_EQ(arena->RoundDuration(), 3);
  EXPECT_EQ(arena->MinimumTime(), 45);
  EXPECT_EQ(arena->MinimumGold(), 25);  // 10 + 0.15 x 10 x 10
  EXPECT_EQ(arena->MaximumGold(), 50);
  // Harvest gold is the sum of the scaled minimum and maximum, 25 + 50; the base variant adds the
  // unscaled 10 + 20.
  EXPECT_EQ(arena->HarvestGold(), 75);
  EXPECT_EQ(arena->BaseHarvestGold(), 30);
  EXPECT_EQ(arena->Exp(), 60);

  // The time scaling and the extra minimum time are rounded, halves to even.
  struct Rounded {
    int zone, minimumTime;
    float roundTimeScaling;
    int minimum;
  };
  // Level 1 in zone 1 scales by 0.5 x 5 = 2.5, rounded to 2 percent; 2 percent of 25 seconds is
  // 0.5, which rounds to nothing. In zone 2, 5 percent of 30 is 1.5, which adds 2.
  const Rounded rounded[] = {{1, 25, 2, 25}, {2, 30, 5, 32}, {2, 50, 5, 52}};  // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2
  for (const Rounded& c : rounded) {
    ArenaRecord low = r;
    low.zoneID = c.zone;
    low.minimumTime = c.minimumTime;
    auto one = Copy(low, 1);
    EXPECT_FLOAT_EQ(one->RoundTimeScaling(), c.roundTimeScaling) << c.zone;
    EXPECT_EQ(one->MinimumTime(), c.minimum) << c.zone << " " << c.minimumTime;
  }

  // Times never pass eleven times their level-0 value.
  arena->SetKillCount(1000);
  // Level 1000 would scale far beyond this, but the bonus ends at ten times the base: 2 + 20 and
  // 30 + 300.
  EXPECT_FLOAT_EQ(arena->RoundDuration(), 22);
  EXPECT_EQ(arena->MinimumTime(), 330);

  SetMode(GameMode::Endless);
  arena->SetKillCount(10);
  EXPECT_EQ(arena->EnemyScaling(), 71);  // round(1.036^10 x 50)
  // Endless health scaling passes the int range at level 100: it saturates, and so do the enemies.
  arena->SetKillCount(100);
  EXPECT_EQ(arena->HealthScaling(), kInt32Max);
  arena->RefreshEnemies(0);
  EXPECT_GE(LevelUpValue(*arena->Enemies()[0], AttributeType::Health), kInt32Max);
  // Had the huge bonus wrapped to a negative number, the maximum health would have dropped below
  // its base of 1000.
  EXPECT_GT(arena->Enemies()[0]->MaxHealth(), 1000);
}

TEST_F(ArenaTest, DefaultStateHidesLimitedArenasAndVoidStagesUntilTheirZoneIsHarvested) {
  SettingsSet set;
  set.global.VoidPhase4HarvestCount = 30;
  set.gameModes.LimitedResourcesHarvestLimit = 5;
  ScopedSettings scoped(set);
  ArenaRecord portal = Record("area_10_fight_03", 10);
  portal.isVoid = true;
  portal.harvestFrequency = 1;
  auto arena = Copy(portal, 1);
  // With the setting at 30, this stage opens at 60 harvests of zone 7, so 59 is the last hidden
  // value.
  worldContext.zoneHarvest[7] = 59;
  EXPECT_EQ(arena->DefaultState(), ArenaState::Hidden);
  worldContext.zoneHarvest[7] = 60;
  EXPECT_EQ(arena->DefaultState(), ArenaState::ReadyFight);
  worldContext.zoneHarvest[6] = 1000;
  worldContext.zoneHarvest[7] = 0;
  EXPECT_EQ(arena->DefaultState(), ArenaState::Hidden);  // matched by id: stage 3 follows zone 7 only
  portal.arenaID = "area_10_fight_09";
  worldContext.zoneHarvest[7] = 1000;
  // No stage belongs to this id, so even 1000 harvests leave it hidden.
  EXPECT_EQ(Copy(portal, 0)->DefaultState(), ArenaState::Hidden);

  ArenaRecord plain = Record("area_01_fight_01", 1);
  plain.harvestFrequency = 1;
  EXPECT_EQ(Copy(plain, 6)->DefaultState(), ArenaState::ReadyFight);
  SetMode(GameMode::Limited);
  // The limit is inclusive: level 5 may still be fought, level 6 is hidden. The Classic check
  // above shows that the limit binds in Limited mode.
  EXPECT_EQ(Copy(plain, 5)->DefaultState(), ArenaState::ReadyFight);
  EXPECT_EQ(Copy(plain, 6)->DefaultState(), ArenaState::Hidden);

  // A load applies the default again to a saved ReadyFight only.
  for (ArenaState saved : {ArenaState::ReadyFight, ArenaState::Fighting}) {
    data.Arenas().clear();
    Copy(plain, 6, saved)->SaveArena(data);
    auto loaded = Copy(plain);
    loaded->LoadArena(data);
    // Still in Limited mode at level 6, a saved ReadyFight turns Hidden, while a fight in progress
    // keeps its state and can be continued.
    EXPECT_EQ(loaded->State(), saved == ArenaState::Fighting ? ArenaState::Fighting : ArenaState::Hidden);
  }
}

TEST_F(ArenaTest, ZoneIndexOfPicturesAndMapPage) {
  struct Case {
    const char* id;
    int zone;
    bool eternal;
    int index;
  };
  // An ordinary arena uses its zone minus one, capped at 8 for the late zones. An eternal arena of
  // zone 9 goes by the number at the end of its id, and a number that cannot be parsed falls back
  // to 0.
  const Case cases[] = {
      {"area_03_fight_02", 3, false, 2}, {"area_09_fight_04", 9, true, 7},   {"area_10_fight_05", 10, true, 8},
      {"area_09_fight_0x", 9, true, 0},  {"area_11_fight_01", 11, false, 8}, {"area_13_fight_02", 13, false, 8},
  };
  for (const Case& c : cases) {
    ArenaRecord r = Record(c.id, c.zone);
    r.eternal = c.eternal;
    EXPECT_EQ(Copy(r)->GetZoneIDSafeForAspects(), c.index) << c.id;
  }
}

TEST_F(ArenaTest, CopyPlacesOneFreshEnemyPerFilledPlace) {
  ArenaRecord r = Record("area_01_fight_01", 1);
  r.botFrontEntity = "Mirror";
  r.botBackEntity = "Imp";
  r.topBackEntity = "Nobody";  // not in the table
  Arena authored(r);
  auto arena = authored.Clone(table);
  // Empty places and unknown names are skipped without leaving a gap, so an index in the list is
  // not a place. Here the third enemy stands at BotBack; code that needs the place must read
  // CurrentCombatPosition.
  ASSERT_EQ(arena->Enemies().size(), 3u);
  EXPECT_EQ(arena->Enemies()[0]->GetName(), "Imp");
  EXPECT_EQ(arena->Enemies()[0]->CurrentCombatPosition, CombatPosition::TopFront);
  EXPECT_EQ(arena->Enemies()[1]->GetName(), "Mirror");
  EXPECT_EQ(arena->Enemies()[1]->CurrentCombatPosition, CombatPosition::BotFront);
  EXPECT_EQ(arena->Enemies()[2]->CurrentCombatPosition, CombatPosition::BotBack);
  // Two places with the same template get separate objects, so damage to one cannot show on the
  // other.
  EXPECT_NE(arena->Enemies()[0].get(), arena->Enemies()[2].get());
  // A single reflection enemy among the three is enough to give the arena this type.
  EXPECT_EQ(arena->DailyArenaType(), DailyArenaType::AspectReflection);
}

TEST_F(ArenaTest, PurifyLowersTheLevelByOne) {
  ArenaRecord r = Record("area_01_fight_01", 1);
  r.enemyScaling = 10;
  auto arena = Copy(r, 7);
  arena->RefreshEnemies(0);
  EXPECT_EQ(LevelUpValue(*arena->Enemies()[0], AttributeType::Power), 20);
  arena->Purify();
  // One level costs one harvest frequency of kills, 7 - 3 = 4, so the kill left over towards the
  // next level survives.
  EXPECT_EQ(arena->KillCount(), 4);
  EXPECT_EQ(arena->ArenaLevel(), 1);
  EXPECT_TRUE(arena->WasPurified());
  // No refresh is called after Purify, so it must have rescaled the enemies itself, from 2 x 10 to
  // 1 x 10.
  EXPECT_EQ(LevelUpValue(*arena->Enemies()[0], AttributeType::Power), 10);
  EXPECT_EQ(events.harvestChanges, 1);
}

TEST_F(ArenaTest, SaveAndLoadRestoreTheArena) {
  ArenaRecord r = Record("area_01_fight_01", 1);
  r.botBackEntity = "Imp";
  auto arena = Copy(r, 8, ArenaState::ReadyHarvest);
  arena->SetWasPurified(true);
  SavedSetupAdventurer setup;
  setup.AdventurerID = 4;
  setup.Position = CombatPosition::TopBack;
  arena->SavedAdventurers().push_back(setup);
  // Four ratios for two enemies: the surplus ones must not reach the save.
  arena->EnemyHealthRatioAtStart = {0.5f, 0.25f, 0.75f, 0.125f};
  arena->Enemies()[1]->ApplyPureDamage(500, nullptr, false);
  arena->SaveArena(data);
  // A second record in the same save proves that loading selects by id.
  Copy(Record("area_01_fight_02", 1), 1)->SaveArena(data);

  ASSERT_EQ(data.Arenas().size(), 2u);
  const SerializedArena& saved = data.Arenas()[0];
  EXPECT_EQ(saved.ID, "area_01_fight_01");
  EXPECT_EQ(saved.KillCount, 8);
  EXPECT_EQ(saved.State, ArenaState::ReadyHarvest);
  EXPECT_TRUE(saved.WasPurified);
  // The saved arrays have four entries whatever the number of enemies. Unused entries are 1 in the
  // current ratios and 0 in the ratios at the start.
  EXPECT_EQ(saved.EnemyHealthRatio, (Array<float>{1, 0.5f, 1, 1}));
  EXPECT_EQ(saved.EnemyHealthRatioAtStart, (Array<float>{0.5f, 0.25f, 0, 0}));
  EXPECT_EQ(saved.SavedAdventurers, std::vector<SavedSetupAdventurer>{setup});

  auto loaded = Copy(r);
  loaded->LoadArena(data);
  EXPECT_EQ(loaded->KillCount(), 8);
  EXPECT_EQ(loaded->ArenaLevel(), 2);
  EXPECT_EQ(loaded->State(), ArenaState::ReadyHarvest);
  EXPECT_TRUE(loaded->WasPurified());
  EXPECT_EQ(loaded->SavedAdventurers(), std::vector<SavedSetupAdventurer>{setup});
  // Not eternal: the enemies come back at full health.
  EXPECT_EQ(loaded->Enemies()[1]->CurrentHealth(), loaded->Enemies()[1]->MaxHealth());

  // Without a record the copy stays as it was.
  ArenaRecord other = Record("area_05_fight_01", 5);
  auto fresh = Copy(other, 0, ArenaState::Hidden);
  fresh->LoadArena(data);
  EXPECT_EQ(fresh->State(), ArenaState::Hidden);
  EXPECT_EQ(fresh->KillCount(), 0);
  EXPECT_TRUE(fresh->SavedAdventurers().empty());
}

TEST_F(ArenaTest, EternalEnemiesLoadWithTheirSavedHealth) {
  ArenaRecord r = Record("area_09_fight_02", 9);
  r.eternal = true;
  r.botFrontEntity = "Imp";
  for (ArenaState state : {ArenaState::ReadyFight, ArenaState::Fighting}) {
    data.Arenas().clear();
    auto arena = Copy(r, 3, state);
    arena->Enemies()[0]->ApplyPureDamage(250, nullptr, false);
    arena->Enemies()[1]->ApplyPureDamage(5000, nullptr, false);  // fallen
    arena->EnemyHealthRatioAtStart = {0.5f, 0.25f, 1, 1};
    arena->SaveArena(data);
    auto loaded = Copy(r);
    loaded->LoadArena(data);
    // A fight in progress resumes from its beginning, so it takes the ratios at the start: 0.5 and
    // 0.25 of 1000. Otherwise the current health counts, 1000 - 250 = 750.
    if (state == ArenaState::Fighting) {
      EXPECT_EQ(loaded->Enemies()[0]->CurrentHealth(), 500);
      EXPECT_EQ(loaded->Enemies()[1]->CurrentHealth(), 250);
    } else {
      EXPECT_EQ(loaded->Enemies()[0]->CurrentHealth(), 750);
      EXPECT_EQ(loaded->Enemies()[1]->CurrentHealth(), 1);  // a fallen eternal enemy comes back with 1
    }
  }
  // A record of an older file without health arrays leaves full health.
  data.Arenas().clear();
  SerializedArena bare;
  bare.ID = r.arenaID;
  bare.State = ArenaState::Fighting;
  data.Arenas().push_back(bare);
  auto loaded = Copy(r);
  loaded->LoadArena(data);
  EXPECT_EQ(loaded->Enemies()[0]->CurrentHealth(), 1000);
}

TEST_F(ArenaTest, AspectArenasAddTheirHarvestsToTheHeroesHealthBonusAtLoad) {
  struct Case {
    GameMode mode;
    int level;
    ArenaState state;
    int added;
  };
  // In Classic, levels 1 to 10 add 5 each, levels 11 to 60 add 1 and later ones nothing; in
  // Endless each adds 5. Level 25 is thus 50 + 15 = 65 or 125, and level 70 is 50 + 50. Level 12
  // with an open harvest counts as 11, giving 51 or 55.
  const Case cases[] = {
      {GameMode::Classic, 25, ArenaState::ReadyFight, 65},
      {GameMode::Endless, 25, ArenaState::ReadyFight, 125},
      {GameMode::Classic, 70, ArenaState::ReadyFight, 100},
      {GameMode::Classic, 3, ArenaState::Fighting, 15},
      // An uncollected harvest's level is added when it is collected, not at load as well.
      {GameMode::Classic, 3, ArenaState::ReadyHarvest, 10},
      {GameMode::Classic, 12, ArenaState::Harvesting, 51},
      {GameMode::Endless, 12, ArenaState::ReadyHarvest, 55},
      {GameMode::Classic, 0, ArenaState::ReadyFight, 0},
  };
  for (const Case& c : cases) {
    SetMode(c.mode);
    ArenaRecord r = Record("area_09_fight_01", 9);
    r.eternal = true;
    r.harvestFrequency = 2;
    data.Arenas().clear();
    Copy(r, c.level * 2, c.state)->SaveArena(data);
    // A new recorder for each row, installed over the fixture's own, keeps the counts of earlier
    // loads out.
    RecordingWorldEvents heard;
    ScopedWorld scope(worldContext, heard);
    Copy(r)->LoadArena(data);
    EXPECT_EQ(heard.aspectHarvestCount, c.added) << c.level << " " << static_cast<int>(c.state);
    EXPECT_EQ(heard.areasUnlocked, 1);
  }
  // What a load counts is the sum of what the harvests of every level added.
  for (GameMode mode : {GameMode::Classic, GameMode::Endless}) {
    SetMode(mode);
    int sum = 0;
    // Running to 80 crosses both steps of the Classic gain, after level 10 and after level 60.
    for (int level = 1; level <= 80; ++level) {
      sum += Arena::AspectHarvestGain(level);
      EXPECT_EQ(Arena::AspectHarvestShare(level), sum) << level;
    }
  }
  // Gain depends on the current mode, and the loop above ended in Endless.
  SetMode(GameMode::Classic);
  EXPECT_EQ(Arena::AspectHarvestGain(10), 5);
  EXPECT_EQ(Arena::AspectHarvestGain(11), 1);
  EXPECT_EQ(Arena::AspectHarvestGain(61), 0);

  // Only eternal arenas of zone 9 count.
  ArenaRecord portal = Record("area_10_fight_01", 10);
  portal.eternal = true;
  Copy(portal, 30)->LoadArena(data);
  EXPECT_EQ(events.aspectHarvestCount, 0);
}

TEST_F(ArenaTest, BeatenVoidAndReflectionArenasSetTheirFlagsAtLoad) {
  struct Case {
    int zone;
    bool isVoid;
    // A member pointer lets each row name the flag of the slot that its zone must set.
    bool SavedSlot::*flag;
  };
  const Case cases[] = {{10, true, &SavedSlot::VoidEnemyDefeated},
                        {11, false, &SavedSlot::ReflectionDefeated},
                        {12, false, &SavedSlot::VoidReflectionDefeated},
                        {13, false, &SavedSlot::VevizReflectionDefeated}};
  for (const Case& c : cases) {
    for (int kills : {0, 1}) {
      // A new slot drops both the saved arenas and the flags; otherwise a flag set by an earlier
      // run would hide a failure.
      data.Slots.assign(1, SavedSlot{});
      ArenaRecord r = Record("area_" + std::to_string(c.zone) + "_fight_01", c.zone);
      r.isVoid = c.isVoid;
      Copy(r, kills)->SaveArena(data);
      RecordingWorldEvents heard;
      ScopedWorld scope(worldContext, heard);
      Copy(r)->LoadArena(data);
      // One kill at a frequency of 3 is still level 0, so the flag follows the kill count and not
      // the level.
      EXPECT_EQ(data.CurrentSlot().*c.flag, kills == 1) << c.zone;
      EXPECT_EQ(heard.areasUnlocked, kills) << c.zone;
    }
  }
}

TEST_F(ArenaTest, ReflectionPicksOfFourEnemiesFollowTheOffsetsOfRollLoadAndRefresh) {
  ArenaRecord r = Record("area_11_fight_01", 11);
  // The same template in all four places means that differing abilities can only come from the
  // offsets.
  r.topFrontEntity = r.botFrontEntity = r.topBackEntity = r.botBackEntity = "Mirror";
  auto arena = Copy(r, 3);
  // Captures the arena pointer by reference, so after the swap below the same lambda reads the
  // loaded arena.
  auto picks = [&] {
    std::vector<std::vector<std::string>> all;
    for (const auto& enemy : arena->Enemies()) all.push_back(SlotNames(*enemy));
    return all;
  };
  arena->NewReflectionAbilities();
  const auto rolled = picks();
  // A roll alternates the two offsets, pairing first with third and second with fourth. The
  // refresh below pairs neighbours instead, so the two patterns must not be merged into one.
  EXPECT_EQ(rolled[0], rolled[2]);
  EXPECT_EQ(rolled[1], rolled[3]);
  EXPECT_NE(rolled[0], rolled[1]);

  arena->SaveArena(data);
  auto loaded = Copy(r);
  loaded->LoadArena(data);
  std::swap(arena, loaded);
  EXPECT_EQ(picks(), rolled);  // a load on the same day shows the roll's abilities

  arena->RefreshEnemies(0);
  const auto refreshed = picks();
  EXPECT_EQ(refreshed[0], rolled[0]);
  EXPECT_EQ(refreshed[1], rolled[0]);  // a refresh gives the second and third enemy the other offset
  EXPECT_EQ(refreshed[2], rolled[1]);
  EXPECT_EQ(refreshed[3], rolled[1]);
}

}  // namespace
}  // namespace zv::test::world
