#pragma once
// The tuning record of the game modes: round limits, enemy bonuses and mode rules.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct GameModeSettings {
  int ClassicRoundLimit = 500;
  int HardStatBonus = 15;
  int HardRoundLimit = 200;
  int NightmareStatBonus = 25;
  int NightmareRoundLimit = 100;
  std::vector<std::string> SoloModeStartingInventory;  // item identifiers
  int SoloModeTimerPercentage = 50;
  int LimitedResourcesHarvestLimit = 5;
  int SpeedRunRewardMultiplier = 2;

  // For the current save slot's mode.
  int RoundLimit() const;
  int EnemyStatBonuses() const;

  static const GameModeSettings& Instance();

  // Tuning no rule reads, still accepted in older files.
  static constexpr std::array<std::string_view, 1> kRetiredFields = {"CustomModeHeroCost"};

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("ClassicRoundLimit", s.ClassicRoundLimit);
    v("HardStatBonus", s.HardStatBonus);
    v("HardRoundLimit", s.HardRoundLimit);
    v("NightmareStatBonus", s.NightmareStatBonus);
    v("NightmareRoundLimit", s.NightmareRoundLimit);
    v("SoloModeStartingInventory", s.SoloModeStartingInventory);
    v("SoloModeTimerPercentage", s.SoloModeTimerPercentage);
    v("LimitedResourcesHarvestLimit", s.LimitedResourcesHarvestLimit);
    v("SpeedRunRewardMultiplier", s.SpeedRunRewardMultiplier);
  }
};

}  // namespace zv
