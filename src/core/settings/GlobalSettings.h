#pragma once
// The global tuning record: gold advert, rest, stat scaling, empower bonuses, prices and the experience
// tables. The values here are those of a fresh record; the authored record replaces them. Tables are
// growable: authored ones may be longer than a fresh record's.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"

namespace zv {

struct GlobalSettings {
  std::string monsterSkin;  // item identifier, read by the tips panel

  int PlantTimer = 21600;  // seconds to recharge one gold-advert charge
  int PlantMaxCharges = 4;
  int MinPlantGold = 100;     // gold-advert reward at guild level 1
  int MaxPlantGold = 100000;  // gold-advert reward at guild level 50

  float ReflectionScalingPerCount = 1.5f;
  int ReflectionMinScaling = -10;
  int ReflectionMaxScaling = 25;

  int VoidPhase1HarvestCount = 5;
  int VoidPhase2HarvestCount = 10;
  int VoidPhase3HarvestCount = 20;
  int VoidPhase4HarvestCount = 30;
  int VoidCommonEnemiesHarvestValue = 2;
  int VoidRareEnemiesHarvestValue = 3;
  int VoidGoldEnemiesHarvestValue = 5;

  int HealthPerLevel = 50;
  int EnduranceScalingValue = 40;
  int PowerScalingValue = 5;
  int EvasionScalingValue = 5;
  int AccuracyScalingValue = 5;
  int DefenseScalingValue = 5;
  int RunePointScalingValue = 1;
  int CritStartingValue = 50;

  std::string DefaultAbility;  // ability identifier: used where a hero, enemy or rune has none
  std::string Cybermancy;      // ability identifier: the fight-wide special attack
  std::string CyberEntity;     // identifier of the special combatant that carries it

  float PartialHitRatio = 0.5f;
  int LuckPerEnemyLevel = 15;

  // Percent per empower level.
  int EmpowerHealthBonus = 100;
  int EmpowerStatsBonus = 10;
  int EmpowerGoldBonus = 100;
  int EmpowerItemsBonus = 75;
  int EmpowerExpBonus = 60;
  int EmpowerMaxWoundBonus = 25;
  int EmpowerBaseTimerBonus = 50;

  int StartingGold = 100;
  std::vector<int> AdventurerCosts = std::vector<int>(22, 0);
  std::vector<int> AreaCosts = std::vector<int>(5, 0);
  std::vector<int> CraftingIconCosts = std::vector<int>(8, 0);
  int CraftingIconCostGems = 200;
  std::vector<int> ExpCosts = std::vector<int>(50, 0);    // experience for the next guild level, by level
  std::vector<int> RestTimers = std::vector<int>(50, 0);  // full rest in seconds, by guild level
  std::vector<float> ZoneTimerScaling = std::vector<float>(5, 0.0f);

  // The gold-advert exponent, computed on first use (0 = not yet). Not authored.
  mutable float pow = 0;

  // The gold-advert reward at the current guild level.
  int PlantGold() const;
  // The reward at guild level `level`.
  int PlantGoldAt(int level) const;
  // RestTimers[level], the last entry past the end. Callers pass the guild level minus 1.
  int GetRestTimer(int level) const;
  int GetScalingValuePerAttribute(AttributeType type) const;

  static const GlobalSettings& Instance();

  // Tuning no rule reads, still accepted in older files.
  static constexpr std::array<std::string_view, 2> kRetiredFields = {"StatPointsPerLevel", "LuckGoldRatio"};

  // The authored fields, by name, for the content reader.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("monsterSkin", s.monsterSkin);
    v("PlantTimer", s.PlantTimer);
    v("PlantMaxCharges", s.PlantMaxCharges);
    v("MinPlantGold", s.MinPlantGold);
    v("MaxPlantGold", s.MaxPlantGold);
    v("ReflectionScalingPerCount", s.ReflectionScalingPerCount);
    v("ReflectionMinScaling", s.ReflectionMinScaling);
    v("ReflectionMaxScaling", s.ReflectionMaxScaling);
    v("VoidPhase1HarvestCount", s.VoidPhase1HarvestCount);
    v("VoidPhase2HarvestCount", s.VoidPhase2HarvestCount);
    v("VoidPhase3HarvestCount", s.VoidPhase3HarvestCount);
    v("VoidPhase4HarvestCount", s.VoidPhase4HarvestCount);
    v("VoidCommonEnemiesHarvestValue", s.VoidCommonEnemiesHarvestValue);
    v("VoidRareEnemiesHarvestValue", s.VoidRareEnemiesHarvestValue);
    v("VoidGoldEnemiesHarvestValue", s.VoidGoldEnemiesHarvestValue);
    v("HealthPerLevel", s.HealthPerLevel);
    v("EnduranceScalingValue", s.EnduranceScalingValue);
    v("PowerScalingValue", s.PowerScalingValue);
    v("EvasionScalingValue", s.EvasionScalingValue);
    v("AccuracyScalingValue", s.AccuracyScalingValue);
    v("DefenseScalingValue", s.DefenseScalingValue);
    v("RunePointScalingValue", s.RunePointScalingValue);
    v("CritStartingValue", s.CritStartingValue);
    v("DefaultAbility", s.DefaultAbility);
    v("Cybermancy", s.Cybermancy);
    v("CyberEntity", s.CyberEntity);
    v("PartialHitRatio", s.PartialHitRatio);
    v("LuckPerEnemyLevel", s.LuckPerEnemyLevel);
    v("EmpowerHealthBonus", s.EmpowerHealthBonus);
    v("EmpowerStatsBonus", s.EmpowerStatsBonus);
    v("EmpowerGoldBonus", s.EmpowerGoldBonus);
    v("EmpowerItemsBonus", s.EmpowerItemsBonus);
    v("EmpowerExpBonus", s.EmpowerExpBonus);
    v("EmpowerMaxWoundBonus", s.EmpowerMaxWoundBonus);
    v("EmpowerBaseTimerBonus", s.EmpowerBaseTimerBonus);
    v("StartingGold", s.StartingGold);
    v("AdventurerCosts", s.AdventurerCosts);
    v("AreaCosts", s.AreaCosts);
    v("CraftingIconCosts", s.CraftingIconCosts);
    v("CraftingIconCostGems", s.CraftingIconCostGems);
    v("ExpCosts", s.ExpCosts);
    v("RestTimers", s.RestTimers);
    v("ZoneTimerScaling", s.ZoneTimerScaling);
  }
};

}  // namespace zv
