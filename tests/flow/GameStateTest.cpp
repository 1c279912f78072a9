// The save pass and the load of the game manager: the live game into the current slot and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "LateGame.h"
#include "flow/DailyQuest.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

using test::GameWorld;
namespace late = test::late;

// A game over the late-game records whose save is written to the main file before it starts.
class GameStateTest : public ::testing::Test {
 protected:
  // Google Test builds a fresh fixture for each test, so the records are in place before the test
  // body starts any scene over them.
  GameStateTest() { world.scenes.records = late::Content(); }

  // Reads the world's clock at the moment of the call, so a value taken before the clock is
  // advanced stays behind a later one.
  DateTime Now() const { return world.platform.clock.utc; }
  // One slot of the late game, alone in a root, with lists the test fills itself.
  SaveData_New SmallSave() {
    // Only the three cleared lists are emptied. Arenas, timers, charges and the other fields keep
    // their late-game values unless a test overwrites them.
    SaveData_New root = late::State(Now());
    root.Slots.resize(1);
    SavedSlot& slot = root.Slots[0];
    slot.Adventurers.clear();
    slot.PlayerInventory.clear();
    slot.DailyQuests.clear();
    return root;
  }
  GameManager& Start(const SaveData_New& root) {
    // The file has to be there before the scene starts, because the start-up loads from it. The
    // start-up also saves, so a test sees the slot after one load and one save.
    world.PutMainFile(WriteSaveData(root));
    return world.StartScene();
  }
  // The root as the writer last put it on disk.
  SaveData_New OnDisk() {
    // Saving hands the bytes to a writer, so the file may be read only once that writer is done;
    // otherwise an older file could be compared.
    world.save->WaitForWriter();
    return ReadSaveData(*world.MainFile());
  }
  // Gives a reference into the live save data. A test that needs the earlier content must copy it,
  // as later save passes change what is seen here.
  SavedSlot& Slot() { return world.save->Data().CurrentSlot(); }
  Adventurer& Hero(int id) {
    // Searches by the authored id, not by position, and throws for an unknown id, so the test
    // fails there instead of using a wrong hero. The reference is good only while this scene's
    // game lives.
    for (const auto& hero : world.scene->game->RecruitedAdventurers()) {
      if (hero->AdventurerID() == id) return *hero;
    }
    throw std::out_of_range("no such hero");
  }
  std::vector<std::shared_ptr<EquippableItem>> Equipment(int id) {
    std::vector<std::shared_ptr<EquippableItem>> found;
    // Infusions are found here too, placed or free, which lets a test count them by id. The
    // unchecked cast relies on this list holding nothing but equippable items.
    for (const ItemPtr& item : world.scene->game->PlayerInventory().EquippableItems()) {
      if (item->ItemID() == id) found.push_back(std::static_pointer_cast<EquippableItem>(item));
    }
    return found;
  }
  static SerializedAdventurer HeroRecord(int id) {
    // Sets the id alone; a test adds wounds, rest or bonuses to the record where it needs them.
    SerializedAdventurer hero;
    hero.ID = id;
    return hero;
  }

  GameWorld world;
};

// Save, load, save: a late game written by one run of the app and read by the next is written again
// byte for byte, in every one of its slots; and the first save kept what the stored game held.
TEST_F(GameStateTest, LateGameSurvivesSaveLoadSave) {
  const SaveData_New original = late::State(Now());
  world.PutMainFile(WriteSaveData(original));
  for (int slot = 0; slot < late::kSlots; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    // Each slot is played in a new run of the app. The slot number is set after the app starts and
    // before the scene does, since the scene loads the slot chosen by then.
    world.StopApp();
    world.StartApp();
    world.holder->CurrentSaveSlot = slot;  // as the save-slot screen leaves it
    world.StartScene();
    // The comma operator waits for the writer first and only then reads the file, which by now
    // holds the start-up's own save.
    const Bytes first = *(world.save->WaitForWriter(), world.MainFile());

    // The second run loads exactly the bytes the first one wrote. A value that drifts with every
    // load or save would show up as a difference in the file.
    world.StopApp();
    world.StartScene();
    world.save->WaitForWriter();
    ASSERT_EQ(*world.MainFile(), first);

    const SaveData_New saved = ReadSaveData(first);
    ASSERT_EQ(saved.Slots.size(), static_cast<std::size_t>(late::kSlots));
    const SavedSlot& got = saved.Slots[static_cast<std::size_t>(slot)];
    const SavedSlot& put = original.Slots[static_cast<std::size_t>(slot)];
    EXPECT_EQ(got.Adventurers.size(), static_cast<std::size_t>(late::kHeroes));
    EXPECT_EQ(got.PlayerInventory.size(), static_cast<std::size_t>(late::kItems));
    EXPECT_EQ(got.Arenas.size(), static_cast<std::size_t>(late::kArenas));
    // Nothing of the game was lost: the same heroes, items, fights and jobs.
    auto countWorn = [](const SavedSlot& s) {
      // An item counts as worn when its record names an owner. Comparing totals keeps this check
      // free of the order in which the items are stored.
      return std::count_if(s.PlayerInventory.begin(), s.PlayerInventory.end(),
                           [](const SerializedItem& i) { return !i.OwnerID.empty(); });
    };
    auto countPlaced = [](const SavedSlot& s) {
      return std::count_if(s.PlayerInventory.begin(), s.PlayerInventory.end(),
                           [](const SerializedItem& i) { return i.NewInfusedID != 0; });
    };
    EXPECT_EQ(countWorn(got), countWorn(put));
    EXPECT_EQ(countPlaced(got), countPlaced(put));
    // Heroes are matched by index, so this also checks that their order in the slot is kept.
    for (std::size_t h = 0; h < put.Adventurers.size(); ++h) {
      EXPECT_EQ(got.Adventurers[h].ID, put.Adventurers[h].ID);
      EXPECT_EQ(got.Adventurers[h].Wounds, put.Adventurers[h].Wounds);
      EXPECT_EQ(got.Adventurers[h].PathBonuses, put.Adventurers[h].PathBonuses);
      EXPECT_EQ(got.Adventurers[h].EquipmentSets, put.Adventurers[h].EquipmentSets);
      // The rest time is stored as a whole number of seconds, with halves going to the even
      // neighbour, so the original has to be rounded the same way before comparing.
      EXPECT_EQ(got.Adventurers[h].RestingTimeRemaining, std::nearbyint(put.Adventurers[h].RestingTimeRemaining));
    }
    for (std::size_t a = 0; a < put.Arenas.size(); ++a) {
      EXPECT_EQ(got.Arenas[a].KillCount, put.Arenas[a].KillCount);
      EXPECT_EQ(got.Arenas[a].FightResults, put.Arenas[a].FightResults);
      // The test does not advance the clock between runs, so remaining times are expected back
      // unreduced.
      EXPECT_EQ(got.Arenas[a].TimeRemaining, put.Arenas[a].TimeRemaining);
    }
    EXPECT_EQ(got.WorkshopIcons, put.WorkshopIcons);
    EXPECT_EQ(got.DailyQuests, put.DailyQuests);
    EXPECT_EQ(got.GoldAdRemainingTime, put.GoldAdRemainingTime);
    EXPECT_EQ(got.BoostedFightsRemainingTime, put.BoostedFightsRemainingTime);
    // The slots that were not played are carried as they were.
    for (int other = 0; other < late::kSlots; ++other) {
      // The file is carried from one turn to the next, so slots below the current one were already
      // played and saved in earlier turns. In turn 1, slot 0 is left out and only the slots from 2
      // on must still equal the original.
      if (other > slot) {
        EXPECT_EQ(saved.Slots[static_cast<std::size_t>(other)], original.Slots[static_cast<std::size_t>(other)]);
      }
    }
  }
}

TEST_F(GameStateTest, TheSavePassStoresTimersBoostItemsAndQuests) {
  struct Case {
    const char* name;
    float boost;
    int stored;
  };
  // The expected values fix two rules: halves round to the even number, so 90.5 gives 90 but 91.5
  // gives 92, and a negative time is stored as 0.
  const Case boosts[] = {{"a boost of 0.4 seconds", 0.4f, 0},
                         {"a boost of 90.5 seconds, halves to even", 90.5f, 90},
                         {"a boost of 91.5 seconds", 91.5f, 92},
                         {"a boost that ran out", -3.0f, 0}};
  SaveData_New root = SmallSave();
  root.Slots[0].Adventurers = {HeroRecord(3)};
  SerializedItem chest = late::Item(late::kChest, 12);
  chest.OwnerID = late::HeroName(3);
  chest.Slot = EquipmentSlot::Chest;
  SerializedItem infusion = late::Item(late::kInfusion + 1, 2);
  infusion.OwnerID = late::HeroName(3);
  // The infusion names its host by item id, upgrade level and owner, plus the slot it sits in.
  // These agree with the chest record above, level 12 and the same hero, so the load can pair
  // them.
  infusion.NewInfusedID = late::kChest;
  infusion.InfusedUpgradeLevel = 12;
  infusion.InfusedSlot = 1;
  root.Slots[0].PlayerInventory = {chest, infusion, late::Item(late::kMaterial + 4, 0, 25)};
  GameManager& game = Start(root);

  for (const Case& c : boosts) {
    SCOPED_TRACE(c.name);
    // The timer is set right before each pass, so what is stored comes from this case and not from
    // the one before.
    game.SetFightBoostTimer(c.boost);
    game.Save_Implementation();
    EXPECT_EQ(Slot().BoostedFightsRemainingTime, c.stored);
  }

  const std::vector<SerializedItem>& items = Slot().PlayerInventory;
  // A placed infusion keeps a record of its own beside its host, so chest, infusion and material
  // make three.
  ASSERT_EQ(items.size(), 3u);
  const auto stored = [&](int id) {
    // The result is dereferenced without a check for the end, so this may be asked only for ids
    // known to be in the list.
    return *std::find_if(items.begin(), items.end(), [&](auto& i) { return i.NewID == id; });
  };
  const SerializedItem placed = stored(late::kInfusion + 1);
  EXPECT_EQ(placed.NewInfusedID, late::kChest);
  EXPECT_EQ(placed.InfusedUpgradeLevel, 12);
  EXPECT_EQ(placed.InfusedSlot, 1);
  EXPECT_EQ(placed.OwnerID, late::HeroName(3));
  EXPECT_EQ(stored(late::kChest).OwnerID, late::HeroName(3));
  EXPECT_EQ(stored(late::kChest).Slot, EquipmentSlot::Chest);
  EXPECT_EQ(stored(late::kMaterial + 4).Quantity, 25);

  // A tutorial quest of an old save stays out of the slot.
  game.QuestManagerValue().LoadQuests({{1, 0, QuestDifficulty::Easy, QuestType::Tutorial, QuestReward::Gold, ""},
                                       {5, 2, QuestDifficulty::Easy, QuestType::Gold, QuestReward::Gems, ""}});
  game.Save_Implementation();
  // Two quests were loaded and one is stored. The type check below shows that it is the gold quest
  // that stayed.
  ASSERT_EQ(Slot().DailyQuests.size(), 1u);
  EXPECT_EQ(Slot().DailyQuests[0].questType, QuestType::Gold);

  // A stopped recharge stores no time left.
  game.PlantTimer().StopTimer();
  game.Save_Implementation();
  EXPECT_EQ(Slot().GoldAdRemainingTime, 0);
  // The pass must leave the same slot in memory and on disk.
  EXPECT_EQ(OnDisk().Slots[0], Slot());
}

TEST_F(GameStateTest, TheDayClockDatesAreStoredOnlyOnceTheClockWasRead) {
  SaveData_New root = SmallSave();
  // Both stored dates begin an hour back, so they can't be mistaken for the present time.
  const DateTime before = Now().AddSeconds(-3600);
  root.Slots[0].NetworkTimeOnQuit = before;
  root.GlobalNetworkTimeOnQuit = before;
  GameManager& game = Start(root);
  // Moves the present away from the moment of the start-up's save, so a TimeOnQuit left over from
  // that save would not pass.
  world.platform.clock.Advance(60);

  game.TimerManagerValue().networkFailed = true;
  // The dates to store are already set to the present while the flag says the read failed. If the
  // pass copied them regardless of the flag, the two comparisons after it would fail.
  game.TimerManagerValue().savedNetworkDateTime = Now();
  game.TimerManagerValue().savedGlobalDateTime = Now();
  // Taken after the start-up, because loading and the first save may already have touched these
  // dates; the test is only about the pass that follows.
  const DateTime slotNetworkTime = Slot().NetworkTimeOnQuit;
  const DateTime globalTime = world.save->Data().GlobalNetworkTimeOnQuit;
  game.Save_Implementation();
  // The quit time does not depend on the network flag and moves on even when the network dates
  // stay.
  EXPECT_EQ(Slot().TimeOnQuit, Now());
  EXPECT_EQ(Slot().NetworkTimeOnQuit, slotNetworkTime);
  EXPECT_EQ(world.save->Data().GlobalNetworkTimeOnQuit, globalTime);

  // Nothing but the flag changes before the second pass, so it alone decides whether the dates are
  // stored.
  game.TimerManagerValue().networkFailed = false;
  game.Save_Implementation();
  EXPECT_EQ(Slot().NetworkTimeOnQuit, Now());
  EXPECT_EQ(world.save->Data().GlobalNetworkTimeOnQuit, Now());
}

// A step that fails leaves the slot as the last whole pass wrote it, writes nothing, keeps the game from
// the cloud copy and the backup, and lowers only the flag it raised.
TEST_F(GameStateTest, AFailedPassKeepsTheLastWholeSlotAndTheOtherLocks) {
  SaveData_New root = SmallSave();
  root.Slots[0].Adventurers = {HeroRecord(1), HeroRecord(2)};
  GameManager& game = Start(root);
  const SaveData_New lastWritten = OnDisk();
  // A copy, since Slot() returns a reference that would follow any change made by the failed pass.
  const SavedSlot before = Slot();

  // The wound and the added item make the live game differ from the slot. Without them, a slot
  // overwritten halfway could still look untouched.
  Hero(1).SetWounds(0.75f);
  game.PlayerInventory().AddItem(game.GetItemByID(late::kMaterial, true));
  // The workshop's step comes after the heroes and the items have been gathered.
  struct Breaks final : StateScreens {
    void ClearExpBars() override {}
    void RefreshQuestPapers() override {}
    void InitRosterPage() override {}
    std::vector<RosterTile*> RosterTiles() override { return {}; }
    void InitializeRandomArenas() override {}
    // The one step that throws; the other overrides do nothing, so the pass gets as far as this
    // call.
    void SaveWorkshopIcons() override { throw std::runtime_error("the workshop is gone"); }
    void LoadWorkshopIcons() override {}
    bool WorkshopTabDisabled() const override { return false; }
    void EnableWorkshopTab() override {}
  } breaks;
  GameScreens screens;
  // The scene's own shell and wallet stay connected, so only the state screens are replaced.
  screens.shell = &world.scene->shell;
  screens.wallet = &world.scene->wallet;
  screens.state = &breaks;
  game.ConnectScreens(screens);

  game.SetLocked(true);  // a fight is being computed
  game.Save_Implementation();
  // Heroes and items gathered before the exception must not have reached the slot.
  EXPECT_EQ(Slot(), before);
  EXPECT_TRUE(world.holder->GameWasReset);
  EXPECT_EQ(OnDisk(), lastWritten);
  // The lock set by the test outlives the failed pass. Once the test lowers it, the game is
  // unlocked, which shows that the pass left no flag of its own raised.
  EXPECT_TRUE(game.Locked());
  game.SetLocked(false);
  EXPECT_FALSE(game.Locked());

  // The real screens return while the game keeps running. The next pass must succeed and store the
  // wound that the failed one could not.
  screens.state = &world.scene->state;
  game.ConnectScreens(screens);
  game.Save_Implementation();
  EXPECT_EQ(Slot().Adventurers[0].Wounds, 0.75f);
  EXPECT_EQ(OnDisk().Slots[0], Slot());
  EXPECT_FALSE(game.Locked());
}

TEST_F(GameStateTest, LoadingRepairsAndMovesWhatTheSlotHolds) {
  SaveData_New root = SmallSave();
  SavedSlot& slot = root.Slots[0];
  SerializedAdventurer resting = HeroRecord(5);
  resting.IsResting = true;
  resting.RestingTimeRemaining = 3599.5f;
  // Hero 2 is listed twice. The first record is kept and the second dropped, which turns 2, 4, 2,
  // 7, 5 into 2, 4, 7, 5.
  slot.Adventurers = {HeroRecord(2), HeroRecord(4), HeroRecord(2), HeroRecord(7), resting};
  slot.BoostedFightsRemainingTime = 120;
  slot.GoldAdCharges = 1;
  slot.GoldAdRemainingTime = 0;
  slot.NewSavedRecipes = {late::kAura, late::kWeapon, 9999, late::kAura + 1};
  slot.PlayerInventory = {late::Item(late::kHead)};
  GameManager& game = Start(root);

  std::vector<int> ids;
  for (const auto& hero : game.RecruitedAdventurers()) ids.push_back(hero->AdventurerID());
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 7, 5}));
  ASSERT_EQ(Slot().Adventurers.size(), 4u);
  EXPECT_EQ(Slot().Adventurers[2].ID, 7);
  ASSERT_EQ(world.scene->state.tiles.size(), 22u);
  // Hero 5 is fourth once the duplicate is gone, hence tile 3. Its 3599.5 seconds are rounded to
  // 3600, and the rest is started exactly once.
  EXPECT_EQ(world.scene->state.tiles[3]->restsStarted, std::vector<int>{3600});

  EXPECT_EQ(game.FightBoostTimer(), 120.0f);
  EXPECT_EQ(Slot().BoostedFightsRemainingTime, 120);  // stored again by the start-up's save
  // No recharge was running: a whole period is credited, which is two charges, and the next one runs.
  EXPECT_EQ(Slot().GoldAdCharges, 3);
  EXPECT_TRUE(game.PlantTimer().Started());
  // The newly started recharge has its full period left, as the clock was not advanced.
  EXPECT_EQ(Slot().GoldAdRemainingTime, GlobalSettings::Instance().PlantTimer);

  // Recipes without ingredients leave the list; the save lists the found recipes again.
  EXPECT_EQ(Slot().NewSavedRecipes, (std::vector<std::int32_t>{late::kWeapon}));
  Recipe* weapon = *game.Recipes().Find(late::kWeapon);
  EXPECT_TRUE(weapon->IngredientFound());
}

TEST_F(GameStateTest, ChargesAndModeAreMendedAfterTheRecharge) {
  struct Case {
    GameMode mode;
    int areas;
    std::int32_t charges;
    GameMode loadedMode;
    std::int32_t loadedCharges;
  };
  // The speedrun ends at ten unlocked areas: 9 keeps the mode and 10 changes it. Classic stays as
  // it is even with 12. Negative charges are raised to 0.
  const Case cases[] = {{GameMode::Speedrun, 9, 2, GameMode::Speedrun, 2},
                        {GameMode::Speedrun, 10, 2, GameMode::PostSpeedrun, 2},
                        {GameMode::Classic, 12, 2, GameMode::Classic, 2},
                        {GameMode::Classic, 1, -3, GameMode::Classic, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.areas) + " areas, " + std::to_string(c.charges) + " charges");
    world.StopApp();
    SaveData_New root = SmallSave();
    root.Slots[0].CurrentGameMode = c.mode;
    root.Slots[0].UnlockedAreas = c.areas;
    // The recharge time left is that of the late game, and 2 charges stay 2. A stored time of 0,
    // as in the test before, would add a whole period's charges.
    root.Slots[0].GoldAdCharges = c.charges;
    Start(root);
    EXPECT_EQ(Slot().CurrentGameMode, c.loadedMode);
    EXPECT_EQ(Slot().GoldAdCharges, c.loadedCharges);
  }
}

TEST_F(GameStateTest, AnEmptyInventoryGetsTheStartingItems) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "a material");
    SaveData_New root = SmallSave();
    if (!empty) root.Slots[0].PlayerInventory = {late::Item(late::kMaterial, 0, 3)};
    world.StopApp();
    world.StartApp();
    world.scene.reset();
    world.PutMainFile(WriteSaveData(root));
    GameManager* game = nullptr;
    {
      // The starting items are authored on the scene's game manager, before its start-up.
      world.scene = std::make_unique<test::MainScene>();
      // The manager is built by hand because the usual scene start would run the start-up before
      // the starting items could be set.
      world.scene->game = std::make_unique<GameManager>(*world.save, *world.holder);
      game = world.scene->game.get();
      game->startingItems = {world.holder->Items()[0], world.holder->Items()[1]};
      GameScreens screens;
      screens.state = &world.scene->state;
      game->ConnectScreens(screens);
      // Must come last: the start-up reads the inventory and the starting items and uses the
      // connected screens.
      game->InitGame();
    }
    // Count() leaves out stackable items, so the slot with one material gives 0 here and shows its
    // stack in the next check. It also proves that no starting items were added.
    EXPECT_EQ(game->PlayerInventory().Count(), empty ? 2 : 0);
    EXPECT_EQ(game->PlayerInventory().StackableItems().size(), empty ? 0u : 1u);
  }
}

TEST_F(GameStateTest, InfusionsGoBackIntoTheirOwnHosts) {
  SaveData_New root = SmallSave();
  SavedSlot& slot = root.Slots[0];
  slot.Adventurers = {HeroRecord(1)};
  auto placed = [](int host, int level, int hostSlot, const std::string& owner = "") {
    SerializedItem infusion = late::Item(late::kInfusion, 0);
    // The level passed in is the host's, not the infusion's own, which is 0. An empty owner stands
    // for a host that nobody wears.
    infusion.NewInfusedID = host;
    infusion.InfusedUpgradeLevel = level;
    infusion.InfusedSlot = hostSlot;
    infusion.OwnerID = owner;
    return infusion;
  };
  SerializedItem worn = late::Item(late::kFeet, 0);  // two infusion slots at level 0
  worn.OwnerID = late::HeroName(1);
  worn.Slot = EquipmentSlot::Feet;
  slot.PlayerInventory = {
      late::Item(late::kHead, 4),
      late::Item(late::kHead, 4),  // two identical unworn hosts
      placed(late::kHead, 4, 0),
      placed(late::kHead, 4, 0),  // twins: one for each host
      worn,
      placed(late::kFeet, 0, 1, late::HeroName(1)),
      placed(late::kFeet, 0, 2, late::HeroName(1)),  // a slot the boots do not have
      placed(late::kHead, 4, -1),                    // no slot at all
  };
  Start(root);

  const auto heads = Equipment(late::kHead);
  ASSERT_EQ(heads.size(), 2u);
  // Both helmets match both infusions by id, level and owner. The second infusion must therefore
  // go to the helmet whose slot 0 is still free, and not replace the first.
  EXPECT_NE(heads[0]->GetInfusion(0), nullptr);
  EXPECT_NE(heads[1]->GetInfusion(0), nullptr);
  EXPECT_NE(heads[0]->GetInfusion(0), heads[1]->GetInfusion(0));
  const auto boots = Equipment(late::kFeet);
  ASSERT_EQ(boots.size(), 1u);
  ASSERT_EQ(boots[0]->InfusionSlots(), 2);
  EXPECT_NE(boots[0]->GetInfusion(1), nullptr);
  // Level 0 boots have slots 0 and 1, so asking for slot 2 gives null and the infusion meant for
  // it stays out.
  EXPECT_EQ(boots[0]->GetInfusion(2), nullptr);
  EXPECT_EQ(boots[0]->InfusionCount(), 1);

  int free = 0;
  for (const auto& infusion : Equipment(late::kInfusion))
    free += dynamic_cast<Infusion&>(*infusion).InfusedItem == nullptr;
  // Of five infusions, two sit in the helmets and one in the boots. The ones for slot 2 and slot
  // -1 are kept in the inventory unplaced instead of being lost.
  EXPECT_EQ(free, 2);
}

TEST_F(GameStateTest, AnUnusableSlotFailsTheLoad) {
  struct Case {
    const char* name;
    std::vector<SerializedAdventurer> heroes;
    std::vector<SerializedItem> items;
  };
  SerializedAdventurer twice = HeroRecord(3);
  // The two bonuses differ in amount but name the same attribute, which is enough to make the
  // record unusable.
  twice.LevelUpBonuses = {{false, 10, AttributeType::Power, 0}, {false, 5, AttributeType::Power, 0}};
  SerializedItem legacy = late::Item(0);
  // The last character is the letter O, not a zero. The numeric id is 0, so the load has to turn
  // to this text and cannot read it as a number.
  legacy.ID = "10O";
  const Case cases[] = {{"a hero nobody authored", {HeroRecord(1), HeroRecord(99)}, {}},
                        {"two bonuses of one stat", {twice}, {}},
                        {"an old item id that is no number", {}, {legacy}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.StopApp();
    SaveData_New root = SmallSave();
    root.Slots[0].Adventurers = c.heroes;
    root.Slots[0].PlayerInventory = c.items;
    GameManager& game = Start(root);
    // The failure does not escape from the scene start as an exception; it shows in the game
    // staying uninitialized.
    EXPECT_FALSE(game.Initialized());
  }
}

// Items of older saves name themselves and their hosts in text; an item set aside in a running fight
// stays locked to its hero; both are stored in today's form again.
TEST_F(GameStateTest, OldItemIdsAndFightLocksAreRestored) {
  SaveData_New root = SmallSave();
  root.Slots[0].Adventurers = {HeroRecord(2)};
  SerializedItem host = late::Item(0, 3);
  host.ID = "110";
  SerializedItem infusion = late::Item(0, 1);
  // The spaces around the number are ignored when the text id is read, giving the second
  // infusion's id.
  infusion.ID = " 201 ";
  infusion.InfusedID = "110";
  // Equals the host's level of 3, since the level takes part in finding the host for old records
  // too.
  infusion.InfusedUpgradeLevel = 3;
  SerializedItem locked = late::Item(late::kWeapon + 2, 5);
  locked.LockerID = 2;
  root.Slots[0].PlayerInventory = {host, infusion, locked};
  Start(root);

  const auto heads = Equipment(late::kHead);
  ASSERT_EQ(heads.size(), 1u);
  ASSERT_NE(heads[0]->GetInfusion(0), nullptr);
  EXPECT_EQ(heads[0]->GetInfusion(0)->ItemID(), late::kInfusion + 1);
  const auto weapons = Equipment(late::kWeapon + 2);
  ASSERT_EQ(weapons.size(), 1u);
  // Compares addresses: the item must point to the very hero recruited in this game, not to an
  // equal copy.
  EXPECT_EQ(weapons[0]->LockingInCombatEntity, &Hero(2));
  EXPECT_EQ(Hero(2).UnequippedInCombatItems().size(), 1u);

  const std::vector<SerializedItem>& items = Slot().PlayerInventory;
  ASSERT_EQ(items.size(), 3u);
  // The start-up's save has already rewritten the slot, so the ids once held as text now stand in
  // the numeric fields, in the same order as before.
  EXPECT_EQ(items[0].NewID, late::kHead);
  EXPECT_EQ(items[1].NewID, late::kInfusion + 1);
  EXPECT_EQ(items[1].NewInfusedID, late::kHead);
  EXPECT_EQ(items[2].LockerID, 2);
}

}  // namespace
}  // namespace zv
