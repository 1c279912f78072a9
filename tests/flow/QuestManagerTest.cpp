#include "flow/QuestManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "core/Random.h"
#include "core/settings/Settings.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv {
namespace {

// The game as the manager sees it. Payments and saves change no balance; they are written to the
// call log as text, so a test can check amounts and order together.
struct Game final : QuestGame {
  SaveData_New data;
  std::vector<std::unique_ptr<Arena>> arenas;
  std::vector<std::string> calls;
  Game() {
    // Nine slots make index 8 valid for the test of the later slots. Level 5 is the lowest at
    // which a new day brings quests.
    data.Slots.resize(9);
    for (SavedSlot& slot : data.Slots) slot.GuildLevel = 5;
  }
  SaveData_New& SavedState() override { return data; }
  // Builds a fresh list of borrowed pointers at each call; they hold until the arenas are cleared.
  std::vector<Arena*> GetUnlockedArenas() override {
    std::vector<Arena*> list;
    for (auto& arena : arenas) list.push_back(arena.get());
    return list;
  }
  void AddGold(std::int64_t gold, RewardOrigin origin, float delay, ItemRarity coin) override {
    // The casts drop fractions, and the origin's y is not recorded, so a test can check only x.
    calls.push_back("gold " + std::to_string(gold) + " at " + std::to_string(int(origin.x)) + " delay " +
                    std::to_string(int(delay)) + " coin " + std::to_string(ToInt(coin)));
  }
  void AddGems(std::int64_t gems, RewardOrigin, float) override { calls.push_back("gems " + std::to_string(gems)); }
  // A forced save is logged as "save!", so the tests that expect "save" also check that the save
  // was not forced.
  void Save(bool force) override { calls.emplace_back(force ? "save!" : "save"); }

  // The returned reference stays valid when more arenas are added, because each one is allocated
  // on its own.
  Arena& AddArena(const std::string& id, int zone, ItemRarity rarity = ItemRarity::Common, bool boss = false,
                  bool veviz = false) {
    ArenaRecord record;
    record.arenaID = id;
    record.zoneID = zone;
    record.rarity = rarity;
    record.areaBoss = boss;
    record.veviz = veviz;
    arenas.push_back(std::make_unique<Arena>(record));
    return *arenas.back();
  }
};

// Records screen calls in order, and keeps the title and quests of the last panel shown.
struct Screens final : QuestScreens {
  std::vector<std::string> calls;
  std::string title;
  std::vector<std::shared_ptr<DailyQuest>> shown;
  void RefreshQuestPapers() override { calls.emplace_back("papers"); }
  void RefreshQuestPage() override { calls.emplace_back("page"); }
  void ShowNewQuests(const std::string& t, const std::vector<std::shared_ptr<DailyQuest>>& quests) override {
    calls.emplace_back("panel");
    title = t;
    shown = quests;
  }
  void DecreaseGuildTabNotification() override { calls.emplace_back("tab-1"); }
};

// Each four-entry table is indexed by difficulty, from Easy to Legendary; the defeat table is read
// by the arena's rarity instead. Neighbouring entries differ, so picking the wrong row shows up in
// the result.
SettingsSet QuestSettings() {
  SettingsSet set;
  set.iap.MaxDailyQuests = 10;
  set.iap.VIPBonusMaxQuests = 5;  // a cap of 15
  set.global.MinPlantGold = 100;  // the gold-advert reward at guild level 1
  QuestsSettings& q = set.quests;
  // These ratios are exact in binary, so with a base of 100 the products 12.5 and 37.5 are true
  // halves and test the rounding.
  q.AdsGoldRatio = {0.5f, 1.25f, 0.125f, 0.375f};
  q.QuestGemsRewards = {5, 10, 20, 40};
  q.UpgradeQuestMaxProgress = {1, 2, 3, 4};
  q.DefeatQuestMaxProgress = {3, 4, 5, 6};
  q.HarvestQuestMaxProgress = {2, 3, 4, 5};
  // The goal is the base plus the per-level value times the guild level: Easy damage at level 5 is
  // 1000 + 100 * 5 = 1500.
  q.DamageQuestMaxProgressBaseValue = {1000, 2000, 3000, 4000};
  q.DamageQuestMaxProgressPerLevel = {100, 200, 300, 400};
  q.HealingQuestMaxProgressBaseValue = {500, 600, 700, 800};
  q.HealingQuestMaxProgressPerLevel = {10, 20, 30, 40};
  q.GoldQuestMaxProgressBaseValue = {50, 60, 70, 80};
  q.GoldQuestMaxProgressPerLevel = {1, 2, 3, 4};
  return set;
}

class Quests : public ::testing::Test {
 protected:
  // Construction follows the order of the members below: the settings and the random source are in
  // place before the manager is built. Destruction runs in reverse, so the manager goes before the
  // game and screens it refers to.
  Quests() : settings_(QuestSettings()), scoped_(random), quests(game, &screens) {}

  // Each quest takes a type draw (two unless it is Defeat) and a difficulty roll.
  void Script(std::initializer_list<int> draws) { random.ints.insert(random.ints.end(), draws); }
  // Goes through the stored form and returns the manager's own object, so later progress is
  // visible through it. Loading adds to the active quests. It drops Tutorial quests, so this must
  // not be used for them: the last entry would be an older quest, or there would be none.
  std::shared_ptr<DailyQuest> Add(const DailyQuest& quest) {
    quests.LoadQuests({quest.ToStored()});
    return quests.ActiveQuests().back();
  }
  static std::vector<QuestType> Types(const QuestManager::QuestList& list) {
    std::vector<QuestType> types;
    for (const auto& q : list) types.push_back(q->GetQuestType());
    return types;
  }

  ScopedSettings settings_;
  test::ScriptedRandom random;
  ScopedRandom scoped_;
  Game game;
  Screens screens;
  QuestManager quests;
};

TEST_F(Quests, BelowGuildLevelFiveANewDayBringsNothing) {
  // One level under the limit of 5. Even with the panel asked for, no screen is touched.
  game.data.Slots[0].GuildLevel = 4;
  quests.AddDailyQuests(2, true);
  EXPECT_TRUE(quests.ActiveQuests().empty());
  EXPECT_TRUE(screens.calls.empty());
}

TEST_F(Quests, ANewDayBringsGoldAndGemPairsOfTwoTypesAndAnAdvertQuest) {
  game.data.Slots[0].PaidAreas = 2;  // every roll is Easy
  // Day one: Upgrade (0, 0), then Upgrade again is redrawn to Harvest (2, 0 | 2, 2). Day two starts from
  // Ad again, so Harvest may repeat: (2, 2), then Damage (3, 3). The advert quest draws 80: Legendary.
  Script({0, 0, 50, 2, 0, 2, 2, 50, 2, 2, 50, 3, 3, 50, 80});
  // Two days bring two pairs and then a single advert quest, five in all, although two days were
  // passed in.
  quests.AddDailyQuests(2, true);
  const auto& list = quests.ActiveQuests();
  EXPECT_EQ(Types(list), (std::vector<QuestType>{QuestType::Upgrade, QuestType::Harvest, QuestType::Harvest,
                                                 QuestType::Damage, QuestType::Ad}));
  std::vector<QuestReward> rewards;
  for (const auto& q : list) rewards.push_back(q->Reward());
  EXPECT_EQ(rewards, (std::vector<QuestReward>{QuestReward::Gold, QuestReward::Gems, QuestReward::Gold,
                                               QuestReward::Gems, QuestReward::Gold}));
  // The fourth quest is the Damage one: 1000 + 500 = 1500.
  EXPECT_EQ(list[3]->MaxProgress(), 1000 + 100 * 5);  // Easy damage at guild level 5
  EXPECT_EQ(list[4]->Difficulty(), QuestDifficulty::Legendary);
  EXPECT_EQ(list[4]->MaxProgress(), 3);
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"papers", "page", "panel"}));
  EXPECT_EQ(screens.title, "You have new quests waiting for you!");
  // The lists compare pointers, so the panel was given the very quests that are active and not
  // copies.
  EXPECT_EQ(screens.shown, list);
}

TEST_F(Quests, TheCapStopsNewQuestsAndSlotsFromEightPayGoldOnly) {
  // Thirteen quests under a cap of 15 (10 plus the bonus of 5) leave room for two.
  for (int i = 0; i < 13; ++i) Add(DailyQuest(5, QuestDifficulty::Easy, QuestType::Harvest, QuestReward::Gold, ""));
  // Six draws are enough for the two quests that fit; none are scripted for the second day or the
  // advert.
  Script({0, 0, 50, 2, 2, 50});
  quests.AddDailyQuests(2, true);
  ASSERT_EQ(quests.ActiveQuests().size(), 15u);  // the first gold and gem quests only
  EXPECT_EQ(quests.ActiveQuests()[13]->Reward(), QuestReward::Gold);
  EXPECT_EQ(quests.ActiveQuests()[14]->Reward(), QuestReward::Gems);
  // The panel shows the two new quests, not all fifteen.
  EXPECT_EQ(screens.shown.size(), 2u);

  quests.ClearQuests();
  // The slot index is 8, the first one that pays no gems. With the list cleared the cap no longer
  // bites, so both pairs and the advert quest arrive.
  game.data.CurrentSaveSlot = 8;
  game.data.Slots[8].GuildLevel = 5;
  Script({0, 0, 50, 2, 2, 50, 0, 0, 50, 2, 2, 50, 0});
  quests.AddDailyQuests(2, false);
  ASSERT_EQ(quests.ActiveQuests().size(), 5u);
  // The second and fourth quests would pay gems in a lower slot; here all four pay gold.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(quests.ActiveQuests()[i]->Reward(), QuestReward::Gold) << i;
  EXPECT_EQ(screens.calls.back(), "page");  // no panel without showPanel
}

TEST_F(Quests, DifficultyFollowsTheRollAndThePaidAreas) {
  struct Case {
    int paidAreas, roll;
    QuestDifficulty difficulty;
  };
  // With 7 paid areas the last rolls for Easy, Medium and Hard are 5, 30 and 55, and each is
  // tested with the roll after it. With 3 areas Easy reaches up to 85. At 2 areas even a roll of
  // 99 is Easy, and at 10 even a roll of 0 is Legendary.
  const Case cases[] = {
      {7, 0, QuestDifficulty::Easy},       {7, 5, QuestDifficulty::Easy},    {7, 6, QuestDifficulty::Medium},
      {7, 30, QuestDifficulty::Medium},    {7, 31, QuestDifficulty::Hard},   {7, 55, QuestDifficulty::Hard},
      {7, 56, QuestDifficulty::Legendary}, {2, 99, QuestDifficulty::Easy},   {10, 0, QuestDifficulty::Legendary},
      {3, 85, QuestDifficulty::Easy},      {3, 86, QuestDifficulty::Medium},
  };
  const QuestsSettings tables = QuestSettings().quests;
  bool upgrade = true;  // Upgrade and Harvest quests by turns: a quest never repeats the type before it
  for (const Case& c : cases) {
    game.data.Slots[0].PaidAreas = c.paidAreas;
    const int type = upgrade ? 0 : 2;
    // The type is given twice because the first draw is thrown away unless it is Defeat; the third
    // number is the difficulty roll.
    Script({type, type, c.roll});
    DailyQuest quest = quests.CreateQuest(QuestReward::Gold);
    EXPECT_EQ(quest.Difficulty(), c.difficulty) << c.paidAreas << " areas, roll " << c.roll;
    const std::vector<int>& table = upgrade ? tables.UpgradeQuestMaxProgress : tables.HarvestQuestMaxProgress;
    // The goal is read from the table of the quest's type at its difficulty: a Hard Harvest quest
    // needs 4.
    EXPECT_EQ(quest.MaxProgress(), table[ToInt(c.difficulty)]);
    upgrade = !upgrade;
  }
}

TEST_F(Quests, TypeDrawsGiveDefeatAtOnceAndRedrawEverythingElse) {
  // The calls use up the draws like this: 1 is Defeat at once; 3 is discarded and 4 kept as
  // Healing; 5 is discarded and 5 kept as Gold; 0 is discarded and 1 kept as Defeat.
  Script({1, 3, 4, 5, 5, 0, 1});
  EXPECT_EQ(quests.SelectRandomQuestType(), QuestType::Defeat);
  EXPECT_EQ(quests.SelectRandomQuestType(), QuestType::Healing);  // the second draw is kept
  EXPECT_EQ(quests.SelectRandomQuestType(), QuestType::Gold);
  EXPECT_EQ(quests.SelectRandomQuestType(), QuestType::Defeat);
  // One draw for the first call and two for each of the other three, the last included: Defeat as
  // a second draw costs two.
  EXPECT_EQ(random.intDraws, 7);
}

TEST_F(Quests, MaxProgressPerTypeAndAdvertQuests) {
  // Seven paid areas put a roll of 40 in the Hard range, 31 to 55.
  game.data.Slots[0].PaidAreas = 7;
  game.data.Slots[0].GuildLevel = 12;
  struct Case {
    int typeDraw;
    std::int64_t max;
  };
  // Hard quests (roll 40) at guild level 12.
  const Case cases[] = {{2, 4}, {3, 3000 + 300 * 12}, {4, 700 + 30 * 12}, {5, 70 + 3 * 12}};
  for (const Case& c : cases) {
    Script({c.typeDraw, c.typeDraw, 40});
    DailyQuest quest = quests.CreateQuest(QuestReward::Gems);
    EXPECT_EQ(ToInt(quest.GetQuestType()), c.typeDraw);
    EXPECT_EQ(quest.MaxProgress(), c.max) << c.typeDraw;
    // These types count progress anywhere, so they name no arena.
    EXPECT_TRUE(quest.Target().empty());
  }
  // An advert quest takes one draw and no type: 70 is the last Hard roll and 71 the first
  // Legendary one. The goal is 1 or 3 and comes from neither the tables nor the guild level.
  Script({70, 71});
  DailyQuest hard = quests.CreateAdQuest();
  DailyQuest legendary = quests.CreateAdQuest();
  EXPECT_EQ(hard.Difficulty(), QuestDifficulty::Hard);
  EXPECT_EQ(hard.MaxProgress(), 1);
  EXPECT_EQ(legendary.Difficulty(), QuestDifficulty::Legendary);
  EXPECT_EQ(legendary.MaxProgress(), 3);
  EXPECT_EQ(legendary.Reward(), QuestReward::Gold);
}

// The difficulty picks the zones to search, and the arena found there sets the goal by its own
// rarity. When the zones hold no arena the search moves to easier ones.
TEST_F(Quests, DefeatTargetsFallBackToEasierZonesAndKeepTheirDifficulty) {
  game.AddArena("area_01_fight_00", 1, ItemRarity::Common);
  game.AddArena("area_06_fight_00", 6, ItemRarity::Epic);
  game.AddArena("area_07_fight_00", 7, ItemRarity::Godly);
  game.AddArena("area_09_fight_09", 9, ItemRarity::Rare, true, true);  // a Veviz boss is never a target
  game.data.Slots[0].PaidAreas = 10;                                   // Legendary
  Script({1, 0, 1});                                                   // Defeat, roll, second of the kept arenas
  DailyQuest quest = quests.CreateQuest(QuestReward::Gold);
  EXPECT_EQ(quest.Difficulty(), QuestDifficulty::Legendary);
  EXPECT_EQ(quest.Target(), "area_07_fight_00");
  // Entry 3 of the defeat table, for the Godly arena that was drawn.
  EXPECT_EQ(quest.MaxProgress(), 6);  // the Godly entry

  std::string target;
  // Starts at a value no search gives, so the check proves that the goal was written.
  int max = -1;
  Script({0});
  quests.ChooseTargetEnemy(QuestDifficulty::Medium, target, max);  // zones 3..4 empty: zones 0..2
  EXPECT_EQ(target, "area_01_fight_00");
  // The goal follows the Common arena that was found: 3, where the Medium entry would be 4.
  EXPECT_EQ(max, 3);

  game.arenas.clear();
  // Both outputs still hold the last search's results, so this shows that an empty search
  // overwrites them and does not leave them alone.
  quests.ChooseTargetEnemy(QuestDifficulty::Legendary, target, max);
  EXPECT_EQ(target, "");
  EXPECT_EQ(max, 0);
}

// An event is not shared out: one quest takes all of it, and a completed quest no longer accepts
// any. The order in the active list therefore decides which of two equal quests moves on first.
TEST_F(Quests, EventsGoToTheFirstQuestThatAcceptsThem) {
  auto damageA = Add(DailyQuest(100, QuestDifficulty::Easy, QuestType::Damage, QuestReward::Gold, ""));
  auto damageB = Add(DailyQuest(100, QuestDifficulty::Easy, QuestType::Damage, QuestReward::Gold, ""));
  auto upgradeEasy = Add(DailyQuest(5, QuestDifficulty::Easy, QuestType::Upgrade, QuestReward::Gold, ""));
  auto upgradeLegend = Add(DailyQuest(5, QuestDifficulty::Legendary, QuestType::Upgrade, QuestReward::Gold, ""));
  auto defeat = Add(DailyQuest(2, QuestDifficulty::Easy, QuestType::Defeat, QuestReward::Gold, "area_02_fight_01"));
  auto healing = Add(DailyQuest(5'000'000'000, QuestDifficulty::Easy, QuestType::Healing, QuestReward::Gold, ""));

  quests.OnDamageDealt(60);
  // Progress is not cut off at the goal: 60 + 60 gives 120 of 100, and the spare 20 is not passed
  // on.
  quests.OnDamageDealt(60);  // completes the first by more than needed; the second gets nothing
  EXPECT_EQ(damageA->CurrentProgress(), 120);
  EXPECT_EQ(damageB->CurrentProgress(), 0);
  // The first quest is complete by now, so this event moves on to the second.
  quests.OnDamageDealt(30);
  EXPECT_EQ(damageB->CurrentProgress(), 30);

  // Each level adds one step at most, and to one quest at most. Which upgrade quest takes it
  // depends on the level reached, not on the order in the list.
  for (int level : {3, 4, 6, 7, 13, 15}) quests.OnUpgradeCompleted(level);
  EXPECT_EQ(upgradeEasy->CurrentProgress(), 2);    // +4 and +6
  EXPECT_EQ(upgradeLegend->CurrentProgress(), 2);  // +13 and +15; +7 and +3 count for neither

  // The defeated arena must match the target exactly; another fight of the same area does not
  // count.
  quests.OnEnemyDefeated("area_02_fight_00");
  quests.OnEnemyDefeated("area_02_fight_01");
  EXPECT_EQ(defeat->CurrentProgress(), 1);

  quests.OnHealingDone(3'000'000'000);  // above the 32-bit range, added whole
  EXPECT_EQ(healing->CurrentProgress(), 3'000'000'000);
  // No Gold, Ad or Harvest quest is active, so these events find no taker.
  quests.OnGoldObtained(10);
  quests.OnAdWatched();
  quests.OnHarvestCompleted();  // nobody accepts these: nothing changes
  EXPECT_EQ(damageB->CurrentProgress(), 30);
  // The first damage quest is the only one that has reached its goal: the second stands at 30 of
  // 100 and the healing quest at 3 of 5 billion.
  EXPECT_EQ(quests.GetFirstCompletedQuest(), damageA);
}

TEST_F(Quests, RewardsByKindAndDifficulty) {
  struct Case {
    QuestDifficulty difficulty;
    QuestReward reward;
    QuestType type;
    std::int64_t value;
  };
  // Gold is the base of 100 times the ratio for the difficulty, with halves rounded to the even
  // number. Gems come from their table, except that a Tutorial quest pays 100 where the Legendary
  // entry is 40. A reward kind or difficulty outside the known values pays 0 and reads no table.
  const Case cases[] = {
      {QuestDifficulty::Easy, QuestReward::Gold, QuestType::Harvest, 50},
      {QuestDifficulty::Medium, QuestReward::Gold, QuestType::Harvest, 125},
      {QuestDifficulty::Hard, QuestReward::Gold, QuestType::Harvest, 12},       // 12.5 to even
      {QuestDifficulty::Legendary, QuestReward::Gold, QuestType::Harvest, 38},  // 37.5 to even
      {QuestDifficulty::Hard, QuestReward::Gems, QuestType::Ad, 20},
      {QuestDifficulty::Legendary, QuestReward::Gems, QuestType::Tutorial, 100},
      {QuestDifficulty::Easy, QuestReward::COUNT, QuestType::Harvest, 0},
      {static_cast<QuestDifficulty>(9), QuestReward::Gems, QuestType::Harvest, 0},  // a damaged record
  };
  for (const Case& c : cases) {
    // No manager takes part: the quest finds its ratios in the settings the fixture has put in
    // force.
    EXPECT_EQ(DailyQuest(1, c.difficulty, c.type, c.reward, "").RewardValue(), c.value)
        << ToInt(c.difficulty) << " " << ToInt(c.reward);
  }
}

// The payment depends on the quest being in the active list, not on its progress: both quests here
// still stand at 0 of 1. The shared pointers held by the test keep them alive after the manager
// has removed them.
TEST_F(Quests, CompletingPaysRemovesAndSaves) {
  auto gold = Add(DailyQuest(1, QuestDifficulty::Medium, QuestType::Harvest, QuestReward::Gold, ""));
  auto gems = Add(DailyQuest(1, QuestDifficulty::Legendary, QuestType::Damage, QuestReward::Gems, ""));
  quests.CompleteQuest(*gold, {30, 40});
  quests.CompleteQuest(*gems, {});
  // Never added to the manager. It leaves no trace in either log: no payment, no save and no
  // refresh.
  DailyQuest stranger(1, QuestDifficulty::Easy, QuestType::Gold, QuestReward::Gold, "");
  quests.CompleteQuest(stranger, {});  // not active: pays nothing
  // The Medium gold quest pays 100 * 1.25 = 125 and the Legendary gems quest 40. Each is followed
  // by its own save, so the saved game already includes the reward.
  EXPECT_EQ(game.calls, (std::vector<std::string>{"gold 125 at 30 delay 0 coin 2", "save", "gems 40", "save"}));
  EXPECT_TRUE(quests.ActiveQuests().empty());
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"papers", "page", "tab-1", "papers", "page", "tab-1"}));
}

TEST_F(Quests, ARerollReplacesTheQuestInPlaceWithAnotherType) {
  // The quest to be replaced stands between two others, so a replacement added at the end would
  // show in the order of types.
  Add(DailyQuest(1, QuestDifficulty::Easy, QuestType::Harvest, QuestReward::Gold, ""));
  auto defeat = Add(DailyQuest(2, QuestDifficulty::Easy, QuestType::Defeat, QuestReward::Gems, "x"));
  Add(DailyQuest(1, QuestDifficulty::Easy, QuestType::Gold, QuestReward::Gold, ""));
  Script({1, 1, 0, 0, 10});  // Defeat twice (redrawn), then Upgrade
  quests.RerollQuest(*defeat);
  const auto& list = quests.ActiveQuests();
  EXPECT_EQ(Types(list), (std::vector<QuestType>{QuestType::Harvest, QuestType::Upgrade, QuestType::Gold}));
  // The new quest keeps the old one's reward kind; only the type, difficulty and goal are drawn
  // again.
  EXPECT_EQ(list[1]->Reward(), QuestReward::Gems);
  // The reroll is marked in the saved data, and one save follows. The page is refreshed, but not
  // the papers or the guild tab.
  EXPECT_TRUE(game.data.WasDailyQuestRerolled());
  EXPECT_EQ(game.calls, (std::vector<std::string>{"save"}));
  EXPECT_EQ(screens.calls, (std::vector<std::string>{"page"}));
}

TEST_F(Quests, QuestsSurviveSaveAndLoadWithTheirProgressAndTutorialsAreDropped) {
  auto defeat = Add(DailyQuest(4, QuestDifficulty::Hard, QuestType::Defeat, QuestReward::Gems, "area_05_fight_02"));
  // The goal and the progress are both above the 32-bit range, so a narrower field anywhere on the
  // way to the stored form would change them.
  auto damage = Add(DailyQuest(9'000'000'000, QuestDifficulty::Legendary, QuestType::Damage, QuestReward::Gold, ""));
  quests.OnEnemyDefeated("area_05_fight_02");
  quests.OnDamageDealt(8'000'000'000);
  StoredDailyQuest tutorial =
      DailyQuest(1, QuestDifficulty::Easy, QuestType::Tutorial, QuestReward::Gems, "").ToStored();
  // Loading adds to the two active quests and drops the tutorial, so two records are stored below
  // and not three.
  quests.LoadQuests({tutorial});
  std::vector<StoredDailyQuest> stored = quests.StoreQuests();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].maxProgress, 4);
  EXPECT_EQ(stored[0].currentProgress, 1);
  EXPECT_EQ(stored[0].difficulty, QuestDifficulty::Hard);
  EXPECT_EQ(stored[0].questType, QuestType::Defeat);
  EXPECT_EQ(stored[0].questReward, QuestReward::Gems);
  EXPECT_EQ(stored[0].target, "area_05_fight_02");
  EXPECT_EQ(stored[1].currentProgress, 8'000'000'000);

  // Built without screens: loading and storing work without them.
  QuestManager loaded(game);
  loaded.LoadQuests(stored);
  EXPECT_EQ(loaded.StoreQuests(), stored);
  // A completed quest keeps its progress: the setter writes only while incomplete.
  DailyQuest done = DailyQuest::FromStored(stored[0]);
  // The stored quest is at 1 of 4. Setting 4 completes it, and the following 0 is then ignored.
  done.SetCurrentProgress(4);
  done.SetCurrentProgress(0);
  EXPECT_EQ(done.CurrentProgress(), 4);
  // A clone carries the progress as well as the description, since the stored forms being compared
  // include it.
  EXPECT_EQ(done.Clone().ToStored(), done.ToStored());
}

TEST_F(Quests, TheClockClearsQuestsThroughTheBoard) {
  Add(DailyQuest(1, QuestDifficulty::Easy, QuestType::Harvest, QuestReward::Gold, ""));
  // Called through the interface, so the test shows that the override empties the manager's own
  // list.
  DailyQuestBoard& board = quests;
  board.ClearQuests();
  EXPECT_TRUE(quests.ActiveQuests().empty());
}

// A plain test without the fixture: the mapping is static and needs no settings, game or random
// source.
TEST(QuestRarity, DifficultiesMapToRarities) {
  EXPECT_EQ(QuestManager::DifficultyToRarity(QuestDifficulty::Easy), ItemRarity::Common);
  EXPECT_EQ(QuestManager::DifficultyToRarity(QuestDifficulty::Hard), ItemRarity::Epic);
  EXPECT_EQ(QuestManager::DifficultyToRarity(QuestDifficulty::Legendary), ItemRarity::Godly);
}

}  // namespace
}  // namespace zv
