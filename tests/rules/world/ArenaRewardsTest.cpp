/*
 * Checks what an arena pays out: random picks, fixed drops, stack sizes, the exchange of materials
 * for gold, and the gold roll itself. The fixture installs a fake catalog and a fake player for
 * the duration of a test. Draw then builds an arena from reward records, scripts the random
 * integers and returns the drops in comparable form, leaving the converted gold in the fixture's
 * field. The scripted integers are consumed in order, so each list of draws also fixes the
 * sequence of random steps in the calculation; reordering those steps breaks the expectations.
 */
#include <gtest/gtest.h>

#include "../items/ItemFixture.h"
#include "WorldFixtures.h"

namespace zv::test::world {
namespace {

// What a test compares of a reward: its item, its amount and whether it was lucky.
struct ItemDrop {
  int itemID = 0;
  int stack = 1;
  bool luckyDrop = false;
  bool operator==(const ItemDrop&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ItemDrop& d) {
  return out << d.itemID << " x" << d.stack << (d.luckyDrop ? " lucky" : "");
}

class ArenaRewardsTest : public WorldTest {
 protected:
  // Items must be in the catalog before a draw, because a reward without an entry yields no drop.
  // The ids from 100 and from 200 stand for missing and held items, with room for the largest
  // group of six.
  ArenaRewardsTest() {
    ItemCatalog::Install(&catalog);
    ItemPlayerState::Install(&player);
    for (int id : {5, 7, 9, 10101, 10102, 10103}) Material(id);
    for (int i = 0; i < 6; ++i) {
      Material(100 + i);
      Material(200 + i);
    }
  }
  // The fakes are members and die with the fixture, so the installed pointers are cleared first;
  // otherwise they would dangle into the next test.
  ~ArenaRewardsTest() override {
    ItemCatalog::Install(nullptr);
    ItemPlayerState::Install(nullptr);
  }
  void Material(int id) {
    auto item = std::make_shared<InventoryItem>();
    item->SetItemID(id);
    catalog.Add(std::move(item));
  }

  // RandomDrop puts the record in the random pool. With a luck modifier of 1, each point of luck
  // counts as one percent towards an extra pick.
  static RewardItem Pool(int id, float luckModifier = 1) {
    RewardItem r;
    r.Item = id;
    r.LuckModifier = luckModifier;
    r.RandomDrop = true;
    return r;
  }
  // Leaves RandomDrop at its default, so the record is rolled on its own chance. The luck modifier
  // of 0 keeps luck out unless a test passes another.
  static RewardItem Fixed(int id, int chance, int min, int max, float luckModifier = 0) {
    RewardItem r;
    r.Item = id;
    r.BaseDropChance = chance;
    r.LuckModifier = luckModifier;
    r.MinDropAmount = min;
    r.MaxDropAmount = max;
    return r;
  }
  std::vector<ItemDrop> Draw(std::vector<RewardItem> rewards, std::vector<int> draws, int luck = 0, int empower = 0) {
    ArenaRecord r;
    r.rewardItems = std::move(rewards);
    Arena arena(r);
    random.ints = std::move(draws);
    // Starts at a value no case expects, so an expected 0 proves that the call wrote the gold
    // itself.
    gold = -1;
    std::vector<ItemDrop> drops;
    for (const ItemPtr& item : arena.CalculateItemRewards(luck, empower, gold))
      drops.push_back({item->ItemID(), item->StackedQuantity(), item->LuckyDrop()});
    return drops;
  }
  void Hold(int id) { player.held[id] = 1; }

  items_test::FakeCatalog catalog;
  items_test::FakePlayer player;
  int gold = 0;
};

TEST_F(ArenaRewardsTest, LuckGivesTheRandomPoolExtraPicks) {
  Hold(7);
  struct Case {
    int luck;
    int chanceDraw;
    std::size_t picks;
  };
  // Each full 100 luck is a sure extra pick and the rest is a percentage that the draw must stay
  // below. Luck 250 gives 1 + 2 picks, and a draw of 49 adds a fourth while 50 does not.
  const Case cases[] = {
      {0, 0, 1},   {50, 49, 2},  {50, 50, 1},  {100, 99, 2}, {101, 99, 2},
      {101, 0, 3}, {250, 49, 4}, {250, 50, 3}, {300, 99, 4},
  };
  for (const Case& c : cases) {
    const auto drops = Draw({Pool(7)}, {c.chanceDraw}, c.luck);
    ASSERT_EQ(drops.size(), c.picks) << c.luck << " " << c.chanceDraw;
    for (std::size_t i = 0; i < drops.size(); ++i) {
      // The first pick is the normal one; those after it exist through luck and carry the lucky
      // flag.
      EXPECT_EQ(drops[i], (ItemDrop{7, 1, i > 0}));
    }
    EXPECT_EQ(gold, 0);
  }
}

TEST_F(ArenaRewardsTest, MissingItemsAreFavouredByHowManyAreMissing) {
  struct Case {
    int missing, held;
    int c;
    bool pickedMissing;
  };
  // The draw must stay below a limit that rises with the number of missing items: 50 for one, 60
  // for two, 90 for four. The rows sit on both sides of these limits.
  const Case cases[] = {
      {1, 3, 49, true},
      {1, 3, 50, false},
      {2, 1, 59, true},
      {2, 1, 60, false},
      {3, 1, 74, true},
      {4, 1, 89, true},
      {4, 1, 90, false},
      {5, 1, 99, true},
      {6, 1, 0, false},  // six or more missing: no preference at
                         // all
      {3, 0, 99, true},  // nothing held
      {0, 2, 0, false},
  };
  for (const Case& c : cases) {
    player.held.clear();
    std::vector<RewardItem> pool;
    pool.reserve(static_cast<std::size_t>(c.missing) + static_cast<std::size_t>(c.held));
    for (int i = 0; i < c.missing; ++i) pool.push_back(Pool(100 + i, 0));
    for (int i = 0; i < c.held; ++i) {
      pool.push_back(Pool(200 + i, 0));
      Hold(200 + i);
    }
    // No extra pick; the favour draw; the last record of the chosen group.
    const int group = c.pickedMissing ? c.missing : c.held;
    // Asking for the last index of the group checks its size as well as its choice. With two
    // missing, one held and a draw of 59, the group is the missing one, the index is 1 and the
    // item is 101.
    const auto drops = Draw(pool, {99, c.c, group - 1});
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].itemID, (c.pickedMissing ? 100 : 200) + group - 1) << c.missing << " " << c.held << " " << c.c;
  }
}

TEST_F(ArenaRewardsTest, FixedDropsByChanceAmountAndLuck) {
  struct Case {
    int chance;
    int luck;
    std::vector<int> draws;
    std::optional<ItemDrop> drop;
  };
  // Exactly 100 points still draw for the chance, so 99 passes and the next draw sets the amount
  // to 3. Above 100, each full hundred grants the maximum of 4 and the remainder is drawn for.
  // Zero and negative chances fail even on a draw of 0.
  const Case cases[] = {
      {100, 0, {99, 3}, ItemDrop{5, 3, false}},
      {50, 0, {50}, std::nullopt},
      {0, 0, {0}, std::nullopt},
      {-20, 0, {0}, std::nullopt},
      {0, 50, {49, 2}, ItemDrop{5, 2, false}},  // luck 50 x 2 = 100 points
      {101, 0, {1}, ItemDrop{5, 4, false}},     // the full 100 give the maximum
      {101, 0, {0, 0}, ItemDrop{5, 4, false}},  // plus a draw of 0
      {101, 0, {0, 2}, ItemDrop{5, 6, true}},   // plus 2: more than the maximum is lucky
      {250, 0, {49, 1}, ItemDrop{5, 9, true}},  // 2 x 4, then 50 percent of another draw
      {250, 0, {50}, ItemDrop{5, 8, true}},
  };
  for (const Case& c : cases) {
    // The recorder is shared by all rows, and a lucky drop is expected to add exactly one entry.
    events.tutorials.clear();
    const auto drops = Draw({Fixed(5, c.chance, 0, 4, 2)}, c.draws, c.luck);
    if (!c.drop) {
      EXPECT_TRUE(drops.empty()) << c.chance;
      continue;
    }
    ASSERT_EQ(drops.size(), 1u) << c.chance;
    EXPECT_EQ(drops[0], *c.drop) << c.chance;
    EXPECT_EQ(events.tutorials.size(), c.drop->luckyDrop ? 1u : 0u);
  }
}

TEST_F(ArenaRewardsTest, StacksGrowWithEmpowerAndTheSpeedrunMultiplier) {
  SettingsSet set;
  set.global.EmpowerItemsBonus = 5;
  set.gameModes.SpeedRunRewardMultiplier = 3;
  ScopedSettings scoped(set);
  // Empower 10 at 5 percent each makes 4 x 1.5 = 6. The Speedrun multiplier applies on top, 6 x 3
  // = 18, and without empower it is 4 x 3 = 12.
  EXPECT_EQ(Draw({Fixed(5, 100, 4, 4)}, {0, 4}, 0, 10)[0].stack, 6);
  SetMode(GameMode::Speedrun);
  EXPECT_EQ(Draw({Fixed(5, 100, 4, 4)}, {0, 4}, 0, 10)[0].stack, 18);
  EXPECT_EQ(Draw({Fixed(5, 100, 4, 4)}, {0, 4})[0].stack, 12);

  // Equipment always comes as one item; a drop missing from the item table gives nothing.
  auto helm = std::make_shared<Armor>();
  helm->SetItemID(401);
  catalog.Add(std::move(helm));
  // Speedrun is still active here, so the helm also shows that the multiplier leaves equipment at
  // one.
  const auto drops = Draw({Fixed(401, 100, 4, 4), Fixed(999, 100, 4, 4)}, {0, 4, 0, 4});
  EXPECT_EQ(drops, (std::vector<ItemDrop>{{401, 1, false}}));
}

TEST_F(ArenaRewardsTest, EnhancementMaterialsTurnIntoGoldOnceEnoughAreasAreOpen) {
  SettingsSet set;
  set.upgrades.tier1UpgradeIngredient = "10101";
  set.upgrades.tier2UpgradeIngredient = "10102";
  set.upgrades.tier1UpgradeIngredientCost = 100;
  set.upgrades.tier2UpgradeIngredientCost = 1000;
  ScopedSettings scoped(set);
  struct Case {
    int item;
    int areas;
    int gold;
  };
  // Three pieces are exchanged at their upgrade cost: 3 x 100 from six areas on for the first
  // tier, 3 x 1000 from eight on for the second. The third id is no configured ingredient and
  // stays an item.
  const Case cases[] = {{10101, 5, 0}, {10101, 6, 300}, {10102, 7, 0}, {10102, 8, 3000}, {10103, 9, 0}};
  for (const Case& c : cases) {
    worldContext.unlockedAreas = c.areas;
    // In order: no extra pick, the favour draw, the index in the pool, then the chance and the
    // amount of the fixed drop.
    const auto drops = Draw({Pool(9), Fixed(c.item, 100, 3, 3)}, {99, 0, 0, 0, 3});
    EXPECT_EQ(gold, c.gold) << c.item << " " << c.areas;
    // Random picks come first, then the fixed drops that stayed items.
    ASSERT_EQ(drops.size(), c.gold > 0 ? 1u : 2u);
    EXPECT_EQ(drops[0].itemID, 9);
    if (c.gold == 0) {
      EXPECT_EQ(drops[1], (ItemDrop{c.item, 3, false}));
    }
  }
}

TEST_F(ArenaRewardsTest, GoldIsDrawnBelowTheMaximumAndScaledByEmpowerNotLuck) {
  SettingsSet set;
  set.global.EmpowerGoldBonus = 10;
  set.gameModes.SpeedRunRewardMultiplier = 3;
  ScopedSettings scoped(set);
  ArenaRecord r;
  // Equal bounds pin the roll to 40, so the expected values show the scaling alone: empower 10 at
  // 10 percent doubles it, Speedrun triples that, and luck of 500 changes nothing.
  r.minGoldDrop = 40;
  r.maxGoldDrop = 40;
  Arena arena(r);
  EXPECT_EQ(arena.CalculateGoldRewards(0, 0), 40);
  EXPECT_EQ(arena.CalculateGoldRewards(500, 10), 80);
  SetMode(GameMode::Speedrun);
  EXPECT_EQ(arena.CalculateGoldRewards(0, 10), 240);

  // The draw's range: from the minimum up to, but not including, the maximum.
  struct RangeSpy final : RandomSource {
    int low = 0, high = 0;
    int Range(int minInclusive, int maxExclusive) override {
      low = minInclusive;
      high = maxExclusive;
      // Returns the highest value the range allows, so a result of 59 shows that the maximum of 60
      // stays out of reach.
      return maxExclusive - 1;
    }
    float Range(float min, float) override { return min; }
  } spy;
  ScopedRandom scope(spy);
  SetMode(GameMode::Classic);
  // Changes the record of the existing arena; the next roll must read the new bound. Classic mode
  // was set first to keep the multiplier out of the result.
  arena.Record().maxGoldDrop = 60;
  EXPECT_EQ(arena.CalculateGoldRewards(0, 0), 59);
  EXPECT_EQ(spy.low, 40);
  EXPECT_EQ(spy.high, 60);
}

}  // namespace
}  // namespace zv::test::world
