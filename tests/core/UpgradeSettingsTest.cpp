/*
 * Checks the upgrade tables by level: index 0 holds level 1, and the fixture's 15 entries cover
 * levels 1 to 15. In the growing tables level 16 repeats the last entry, and from 17 on the value
 * rises by a fixed rate a level. The bool argument asks for the sum of the levels instead of a
 * single one, and integer sums stop at kInt32Max rather than wrap.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/Numbers.h"
#include "core/settings/UpgradeSettings.h"

namespace zv {
namespace {

class UpgradeSettingsTest : public ::testing::Test {
 protected:
  UpgradeSettingsTest() {
    for (int i = 0; i < 15; ++i) {
      s.timeBase[i] = 60 * (i + 1);
      s.goldBase[i] = 1000 + 643 * i;  // ends in 10,002
      s.goldScaling[i] = 1.0f + 0.1f * static_cast<float>(i);
      s.commonMaterialsScaling[i] = static_cast<float>(i + 1);
      s.tier1Materials[i] = i + 1;
    }
    // Replaces the 10,002 from the loop with a number that makes the growth easy to work out:
    // 10000 x 1.066 is 10,660 at level 17, and once more x 1.066 is 11,363.56 at level 18.
    s.goldBase[14] = 10000;
    s.goldScaling[14] = 2.5f;
  }
  UpgradeSettings s;
};

TEST_F(UpgradeSettingsTest, GoldPastTheTableRepeatsTheLastEntryThenGrows) {
  EXPECT_EQ(s.GoldBase(15, false), 10000);
  EXPECT_EQ(s.GoldBase(16, false), 10000);
  EXPECT_EQ(s.GoldBase(17, false), 10660);
  EXPECT_EQ(s.GoldBase(18, false), 11364);  // 11,363.56 rounded
  EXPECT_FLOAT_EQ(s.GoldScaling(16, false), 2.5f);
  EXPECT_FLOAT_EQ(s.GoldScaling(17, false), 2.665f);  // not rounded
  EXPECT_EQ(s.TimeBase(17, false), 945);              // 900 x 1.05
}

TEST_F(UpgradeSettingsTest, CumulativeSumsEveryLevelDownToOne) {
  EXPECT_EQ(s.TimeBase(3, true), 60 + 120 + 180);
  EXPECT_EQ(s.TimeBase(0, true), 0);
  EXPECT_EQ(s.TimeBase(-3, true), 0);
  EXPECT_EQ(s.GoldBase(17, true), s.GoldBase(15, true) + 10000 + 10660);
  EXPECT_FLOAT_EQ(s.GoldScaling(2, true), 1.0f + 1.1f);
}

TEST_F(UpgradeSettingsTest, SingleLevelsAreCappedAndSumsSaturate) {
  EXPECT_EQ(s.GoldBase(1000, false), 2000000000);
  EXPECT_FLOAT_EQ(s.GoldScaling(100000, false), 2e9f);
  // The sum of the levels up to the one where it first passes the largest int, worked in 64 bits.
  int64 sum = 0;
  int level = 0;
  while (sum <= kInt32Max) sum += s.GoldBase(++level, false);
  // The loop ends on the level whose gold pushes the sum past kInt32Max, so the level before it
  // has the last exact sum and this one the first that clamps.
  EXPECT_EQ(s.GoldBase(level - 1, true), sum - s.GoldBase(level, false));
  EXPECT_EQ(s.GoldBase(level, true), kInt32Max);
  EXPECT_EQ(s.GoldBase(5000, true), kInt32Max);
  EXPECT_EQ(s.GoldBase(kInt32Max, true), kInt32Max);
  EXPECT_EQ(s.TimeBase(100000, true), kInt32Max);
}

TEST_F(UpgradeSettingsTest, MaterialScalings) {
  EXPECT_FLOAT_EQ(s.CommonMaterialsScaling(0, false, 0), 1);  // level 0 counts as level 1
  EXPECT_FLOAT_EQ(s.CommonMaterialsScaling(15, false, 0), 15);
  EXPECT_FLOAT_EQ(s.CommonMaterialsScaling(16, false, 0), 15);
  EXPECT_FLOAT_EQ(s.CommonMaterialsScaling(17, false, 0), 15 * 1.05f);
  // The last argument leaves out the levels up to it: 2 skips levels 1 and 2, and 4 leaves nothing
  // of a sum that ends at level 2.
  EXPECT_FLOAT_EQ(s.CommonMaterialsScaling(5, true, 2), 5 + 4 + 3);
  EXPECT_FLOAT_EQ(s.CommonMaterialsScaling(5, true, 0), 15);
  EXPECT_FLOAT_EQ(s.CommonMaterialsScaling(2, true, 4), 0);
  // A flat table of 2 leaves the growth as the sole difference: 4% here, 3% for epic and 2.5% for
  // godly.
  s.rareMaterialsScaling.assign(15, 2.0f);
  EXPECT_FLOAT_EQ(s.RareMaterialsScaling(17, false, 0), 2 * 1.04f);
  s.epicMaterialsScaling.assign(15, 2.0f);
  EXPECT_FLOAT_EQ(s.EpicMaterialsScaling(17, false, 0), 2 * 1.03f);
  s.godlyMaterialsScaling.assign(15, 2.0f);
  EXPECT_FLOAT_EQ(s.GodlyMaterialsScaling(17, false, 0), 2 * 1.025f);
}

TEST_F(UpgradeSettingsTest, LongerAuthoredTablesAndTablesWithoutGrowth) {
  // A sixteenth entry moves the pattern up by one: level 16 is read from the table and 17 repeats
  // it.
  s.goldBase.push_back(12345);
  EXPECT_EQ(s.GoldBase(16, false), 12345);
  EXPECT_EQ(s.GoldBase(17, false), 12345);
  EXPECT_EQ(s.Tier1Materials(15), 15);
  EXPECT_EQ(s.Tier1Materials(16), 0);
  EXPECT_EQ(s.Tier1Materials(0), 0);
  UpgradeSettings empty;
  empty.goldBase.clear();
  empty.commonMaterialsScaling.clear();
  EXPECT_EQ(empty.GoldBase(3, true), 0);
  EXPECT_FLOAT_EQ(empty.CommonMaterialsScaling(3, false, 0), 0);
  EXPECT_EQ(UpgradeSettings{}.GoldBase(100000, false), 0);  // a zero entry never grows
}

}  // namespace
}  // namespace zv
