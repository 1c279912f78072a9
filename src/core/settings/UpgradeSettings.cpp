#include "core/settings/UpgradeSettings.h"

#include "core/Numbers.h"

namespace zv {

namespace {

constexpr float kCap = 2000000000.0f;
constexpr float kTimeGrowth = 1.05f;
constexpr float kGoldGrowth = 1.066f;

// One level of a time or gold table. The first level past the table repeats its last entry and each
// further level grows by `growth`.
template <typename T>
float GrownLevel(const std::vector<T>& table, int level, float growth) {
  int n = static_cast<int>(table.size());
  if (n == 0 || level < 1) return 0;
  if (level <= n) return static_cast<float>(table[static_cast<std::size_t>(level - 1)]);
  auto last = static_cast<float>(table.back());
  if (last == 0) return 0;  // zero stays zero, however far the growth runs
  return MinF(last * PowF(growth, static_cast<float>(level - n - 1)), kCap);
}

int GrownLevelInt(const std::vector<int>& table, int level, float growth) {
  int n = static_cast<int>(table.size());
  if (n == 0 || level < 1) return 0;
  if (level <= n) return table[static_cast<std::size_t>(level - 1)];
  return RoundToInt(GrownLevel(table, level, growth));
}

// Sums in 64 bits: at high levels every level costs up to the cap, and the sum of many would overflow.
int CumulativeInt(const std::vector<int>& table, int level, float growth) {
  int64 sum = 0;
  for (int l = level; l >= 1; --l) {
    int value = GrownLevelInt(table, l, growth);
    if (l > static_cast<int>(table.size()) && static_cast<float>(value) >= kCap) {
      // Past the table the values only rise: each lower level down to the table's end is within one
      // growth step of the cap, so (for a table without negative entries) the sum passes the largest int
      // whether those levels are added one by one or counted at the cap. Counting them at once keeps
      // huge levels cheap.
      int capped = l - static_cast<int>(table.size());
      sum = SaturatingAdd(sum, SaturatingMul(value, capped));
      l = static_cast<int>(table.size()) + 1;
      continue;
    }
    sum = SaturatingAdd(sum, value);
  }
  return SaturateToInt(sum);
}

float CumulativeFloat(const std::vector<float>& table, int level, float growth) {
  float sum = 0;
  for (int l = level; l >= 1; --l) sum += GrownLevel(table, l, growth);
  return sum;
}

float MaterialLevel(const std::vector<float>& table, int level, float growth) {
  int n = static_cast<int>(table.size());
  if (n == 0) return 0;
  int i = level - 1 > 0 ? level - 1 : 0;
  if (i < n) return table[static_cast<std::size_t>(i)];
  float last = table.back();
  if (last == 0) return 0;
  return last * PowF(growth, static_cast<float>(i - n));
}

float Materials(const std::vector<float>& table, int level, bool cumulative, int ignoreFirstLevels, float growth) {
  if (!cumulative) return MaterialLevel(table, level, growth);
  float sum = 0;
  for (int l = level; l > ignoreFirstLevels; --l) sum += MaterialLevel(table, l, growth);
  return sum;
}

int Entry(const std::vector<int>& table, int level) {
  if (level < 1 || level > static_cast<int>(table.size())) return 0;
  return table[static_cast<std::size_t>(level - 1)];
}

}  // namespace

int UpgradeSettings::TimeBase(int level, bool cumulative) const {
  return cumulative ? CumulativeInt(timeBase, level, kTimeGrowth) : GrownLevelInt(timeBase, level, kTimeGrowth);
}

float UpgradeSettings::TimeScaling(int level, bool cumulative) const {
  return cumulative ? CumulativeFloat(timeScaling, level, kTimeGrowth) : GrownLevel(timeScaling, level, kTimeGrowth);
}

int UpgradeSettings::GoldBase(int level, bool cumulative) const {
  return cumulative ? CumulativeInt(goldBase, level, kGoldGrowth) : GrownLevelInt(goldBase, level, kGoldGrowth);
}

float UpgradeSettings::GoldScaling(int level, bool cumulative) const {
  return cumulative ? CumulativeFloat(goldScaling, level, kGoldGrowth) : GrownLevel(goldScaling, level, kGoldGrowth);
}

float UpgradeSettings::CommonMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const {
  return Materials(commonMaterialsScaling, level, cumulative, ignoreFirstLevels, 1.05f);
}
float UpgradeSettings::RareMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const {
  return Materials(rareMaterialsScaling, level, cumulative, ignoreFirstLevels, 1.04f);
}
float UpgradeSettings::EpicMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const {
  return Materials(epicMaterialsScaling, level, cumulative, ignoreFirstLevels, 1.03f);
}
float UpgradeSettings::GodlyMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const {
  return Materials(godlyMaterialsScaling, level, cumulative, ignoreFirstLevels, 1.025f);
}

int UpgradeSettings::Tier1Materials(int level) const { return Entry(tier1Materials, level); }
int UpgradeSettings::Tier2Materials(int level) const { return Entry(tier2Materials, level); }
int UpgradeSettings::Tier3Materials(int level) const { return Entry(tier3Materials, level); }
int UpgradeSettings::Tier4Materials(int level) const { return Entry(tier4Materials, level); }
int UpgradeSettings::BaseStatScaling(int level) const { return Entry(baseStatScaling, level); }

}  // namespace zv
