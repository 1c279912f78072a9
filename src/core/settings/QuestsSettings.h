#pragma once
// The tuning record of the daily quests. Each table has one entry per QuestDifficulty: Easy, Medium,
// Hard, Legendary (DefeatQuestMaxProgress is indexed by the target arena's rarity).
#include <array>
#include <string_view>
#include <vector>

namespace zv {

struct QuestsSettings {
  std::vector<float> AdsGoldRatio = std::vector<float>(4, 0.0f);  // gold reward in gold-advert rewards
  std::vector<int> QuestGemsRewards = std::vector<int>(4, 0);
  std::vector<int> UpgradeQuestMaxProgress = std::vector<int>(4, 0);
  std::vector<int> DefeatQuestMaxProgress = std::vector<int>(4, 0);
  std::vector<int> HarvestQuestMaxProgress = std::vector<int>(4, 0);
  std::vector<int> DamageQuestMaxProgressBaseValue = std::vector<int>(4, 0);
  std::vector<int> DamageQuestMaxProgressPerLevel = std::vector<int>(4, 0);
  std::vector<int> GoldQuestMaxProgressBaseValue = std::vector<int>(4, 0);
  std::vector<int> GoldQuestMaxProgressPerLevel = std::vector<int>(4, 0);
  std::vector<int> HealingQuestMaxProgressBaseValue = std::vector<int>(4, 0);
  std::vector<int> HealingQuestMaxProgressPerLevel = std::vector<int>(4, 0);

  static const QuestsSettings& Instance();

  // Tuning no rule reads (the quest rules fix the counts), still accepted in older files.
  static constexpr std::array<std::string_view, 3> kRetiredFields = {"GoldQuestsPerDay", "GemsQuestsPerDay",
                                                                     "MaxQuests"};

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("AdsGoldRatio", s.AdsGoldRatio);
    v("QuestGemsRewards", s.QuestGemsRewards);
    v("UpgradeQuestMaxProgress", s.UpgradeQuestMaxProgress);
    v("DefeatQuestMaxProgress", s.DefeatQuestMaxProgress);
    v("HarvestQuestMaxProgress", s.HarvestQuestMaxProgress);
    v("DamageQuestMaxProgressBaseValue", s.DamageQuestMaxProgressBaseValue);
    v("DamageQuestMaxProgressPerLevel", s.DamageQuestMaxProgressPerLevel);
    v("GoldQuestMaxProgressBaseValue", s.GoldQuestMaxProgressBaseValue);
    v("GoldQuestMaxProgressPerLevel", s.GoldQuestMaxProgressPerLevel);
    v("HealingQuestMaxProgressBaseValue", s.HealingQuestMaxProgressBaseValue);
    v("HealingQuestMaxProgressPerLevel", s.HealingQuestMaxProgressPerLevel);
  }
};

}  // namespace zv
