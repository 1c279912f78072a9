#pragma once
// The tuning record of the workshop's upgrade economy. The per-level tables cover upgrade levels 1 to n
// (15 in a fresh record, more in authored ones); the time, gold and material lookups go on past the
// table with a fixed growth per level, so items can be upgraded beyond the authored levels.
#include <string>
#include <vector>

namespace zv {

struct UpgradeSettings {
  std::vector<float> craftingTimeCostRatios = std::vector<float>(10, 0.0f);

  std::string commonRarityUpgradeMaterial;  // item identifiers
  std::string rareRarityUpgradeMaterial;
  std::string epicRarityUpgradeMaterial;
  float rarityUpgradeFactor = 0.2f;
  int commonRarityUpgradeMaterialQty = 20;
  int rareRarityUpgradeMaterialQty = 4;
  int epicRarityUpgradeMaterialQty = 2;
  float commonRarityUpgradeMaterialFactor = 1.5f;
  float rareRarityUpgradeMaterialFactor = 2;
  float epicRarityUpgradeMaterialFactor = 3.5f;

  std::string tier1UpgradeIngredient;  // item identifiers of the enhancement materials
  std::string tier2UpgradeIngredient;
  std::string tier3UpgradeIngredient;
  std::string tier4UpgradeIngredient;
  int tier1UpgradeIngredientCost = 100;
  int tier2UpgradeIngredientCost = 1000;
  int tier3UpgradeIngredientCost = 5000;
  int tier4UpgradeIngredientCost = 25000;

  std::vector<int> timeBase = std::vector<int>(15, 0);
  std::vector<float> timeScaling = std::vector<float>(15, 0.0f);
  std::vector<int> goldBase = std::vector<int>(15, 0);
  std::vector<float> goldScaling = std::vector<float>(15, 0.0f);
  std::vector<int> tier1Materials = std::vector<int>(15, 0);
  std::vector<int> tier2Materials = std::vector<int>(15, 0);
  std::vector<int> tier3Materials = std::vector<int>(15, 0);
  std::vector<int> tier4Materials = std::vector<int>(15, 0);
  std::vector<float> commonMaterialsScaling = std::vector<float>(15, 0.0f);
  std::vector<float> rareMaterialsScaling = std::vector<float>(15, 0.0f);
  std::vector<float> epicMaterialsScaling = std::vector<float>(15, 0.0f);
  std::vector<float> godlyMaterialsScaling = std::vector<float>(15, 0.0f);
  std::vector<int> baseStatScaling = std::vector<int>(15, 0);

  float dismantleTimeRatio = 0;
  float dismantleGoldRatio = 0;
  float dismantleCommonItemRatio = 0;
  float dismantleRareItemRatio = 0;
  float dismantleLegendaryItemRatio = 0;

  // Levels count from 1 (the level an item is upgraded to); `cumulative` sums every level from 1 up to
  // the given one. The int lookups round each level to the nearest whole number; their sums saturate at
  // the largest int instead of overflowing at very high levels.
  int TimeBase(int level, bool cumulative) const;
  float TimeScaling(int level, bool cumulative) const;
  int GoldBase(int level, bool cumulative) const;
  float GoldScaling(int level, bool cumulative) const;

  // Level 0 counts as level 1; the cumulative sums skip the levels up to ignoreFirstLevels, which the
  // workshop grants for free.
  float CommonMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const;
  float RareMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const;
  float EpicMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const;
  float GodlyMaterialsScaling(int level, bool cumulative, int ignoreFirstLevels) const;

  // The table entry for the level, no growth past the table; 0 outside it.
  int Tier1Materials(int level) const;
  int Tier2Materials(int level) const;
  int Tier3Materials(int level) const;
  int Tier4Materials(int level) const;
  int BaseStatScaling(int level) const;

  float RarityUpgradeFactor() const { return rarityUpgradeFactor; }
  float DismantleTimeRatio() const { return dismantleTimeRatio; }
  float DismantleGoldRatio() const { return dismantleGoldRatio; }
  float DismantleCommonItemRatio() const { return dismantleCommonItemRatio; }
  float DismantleRareItemRatio() const { return dismantleRareItemRatio; }
  float DismantleLegendaryItemRatio() const { return dismantleLegendaryItemRatio; }

  static const UpgradeSettings& Instance();

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("craftingTimeCostRatios", s.craftingTimeCostRatios);
    v("commonRarityUpgradeMaterial", s.commonRarityUpgradeMaterial);
    v("rareRarityUpgradeMaterial", s.rareRarityUpgradeMaterial);
    v("epicRarityUpgradeMaterial", s.epicRarityUpgradeMaterial);
    v("rarityUpgradeFactor", s.rarityUpgradeFactor);
    v("commonRarityUpgradeMaterialQty", s.commonRarityUpgradeMaterialQty);
    v("rareRarityUpgradeMaterialQty", s.rareRarityUpgradeMaterialQty);
    v("epicRarityUpgradeMaterialQty", s.epicRarityUpgradeMaterialQty);
    v("commonRarityUpgradeMaterialFactor", s.commonRarityUpgradeMaterialFactor);
    v("rareRarityUpgradeMaterialFactor", s.rareRarityUpgradeMaterialFactor);
    v("epicRarityUpgradeMaterialFactor", s.epicRarityUpgradeMaterialFactor);
    v("tier1UpgradeIngredient", s.tier1UpgradeIngredient);
    v("tier2UpgradeIngredient", s.tier2UpgradeIngredient);
    v("tier3UpgradeIngredient", s.tier3UpgradeIngredient);
    v("tier4UpgradeIngredient", s.tier4UpgradeIngredient);
    v("tier1UpgradeIngredientCost", s.tier1UpgradeIngredientCost);
    v("tier2UpgradeIngredientCost", s.tier2UpgradeIngredientCost);
    v("tier3UpgradeIngredientCost", s.tier3UpgradeIngredientCost);
    v("tier4UpgradeIngredientCost", s.tier4UpgradeIngredientCost);
    v("timeBase", s.timeBase);
    v("timeScaling", s.timeScaling);
    v("goldBase", s.goldBase);
    v("goldScaling", s.goldScaling);
    v("tier1Materials", s.tier1Materials);
    v("tier2Materials", s.tier2Materials);
    v("tier3Materials", s.tier3Materials);
    v("tier4Materials", s.tier4Materials);
    v("commonMaterialsScaling", s.commonMaterialsScaling);
    v("rareMaterialsScaling", s.rareMaterialsScaling);
    v("epicMaterialsScaling", s.epicMaterialsScaling);
    v("godlyMaterialsScaling", s.godlyMaterialsScaling);
    v("baseStatScaling", s.baseStatScaling);
    v("dismantleTimeRatio", s.dismantleTimeRatio);
    v("dismantleGoldRatio", s.dismantleGoldRatio);
    v("dismantleCommonItemRatio", s.dismantleCommonItemRatio);
    v("dismantleRareItemRatio", s.dismantleRareItemRatio);
    v("dismantleLegendaryItemRatio", s.dismantleLegendaryItemRatio);
  }
};

}  // namespace zv
