#pragma once
// The tuning record of gem prices, caps of the gem-bought upgrades, advert rewards, the fight boost,
// practice fights and the daily tickets. Fresh-record values; the authored record replaces them.
#include <array>
#include <string_view>
#include <vector>

namespace zv {

struct IAPSettings {
  int CostWorkshopSlot = 200;
  int CostRestingUpgrade = 250;
  int CostQuestSpeed = 250;
  int CostMultiQuest = 5;
  int CostPracticeFight = 3;
  float CostInstantRestAdRatioGold = 5;  // the full-rest gold price, in gold-advert rewards
  int CostBoostItem = 5;
  int CostMinPurify = 5;
  int CostMaxPurify = 25;
  std::vector<float> PurifyRarityScalings;
  int MaxDailyQuests = 10;
  int MaxMultiQuest = 5;
  int MaxQuestSpeed = 4;
  int MaxRestingUpgrade = 5;
  int Tier1GemsBonus = 200;
  int Tier2PlusGemsBonus = 100;
  std::vector<int> AdsGemsBonuses;  // gems of the day's gem adverts, first to last
  std::vector<float> SpeedBonusValues;
  float BoostedItemBonus = 5;
  int StaminaBonus = 20;
  int RestingTimeReduction = 15;
  int VIPFightBoostDuration = 900;
  float FightBoostTimerFactor = 5;
  int PracticeFightRoundLimit = 50;
  int PracticeFightDuration = 10;
  int RestTicketsPerHeroPerDay = 2;
  int AdTicketsPerDay = 5;
  int VIPBonusMaxQuests = 5;

  // The gems of the next gem advert today; 0 once the day's charges are used up.
  int GetAdsGemValue() const;
  // The gold price of resting a fully wounded hero at once.
  int GoldMaxRestCost() const;
  int GetPurifyCost(int zoneID) const;
  int GetMaxDailyQuests() const;

  static const IAPSettings& Instance();

  // Tuning no rule reads, still accepted in older files: the fight boost lasts VIPFightBoostDuration.
  static constexpr std::array<std::string_view, 5> kRetiredFields = {
      "CostInstantRest", "GoldCostPurify", "GemCostInfusionSlot", "GoldCostInfusionSlot", "FightBoostDuration"};

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("CostWorkshopSlot", s.CostWorkshopSlot);
    v("CostRestingUpgrade", s.CostRestingUpgrade);
    v("CostQuestSpeed", s.CostQuestSpeed);
    v("CostMultiQuest", s.CostMultiQuest);
    v("CostPracticeFight", s.CostPracticeFight);
    v("CostInstantRestAdRatioGold", s.CostInstantRestAdRatioGold);
    v("CostBoostItem", s.CostBoostItem);
    v("CostMinPurify", s.CostMinPurify);
    v("CostMaxPurify", s.CostMaxPurify);
    v("PurifyRarityScalings", s.PurifyRarityScalings);
    v("MaxDailyQuests", s.MaxDailyQuests);
    v("MaxMultiQuest", s.MaxMultiQuest);
    v("MaxQuestSpeed", s.MaxQuestSpeed);
    v("MaxRestingUpgrade", s.MaxRestingUpgrade);
    v("Tier1GemsBonus", s.Tier1GemsBonus);
    v("Tier2PlusGemsBonus", s.Tier2PlusGemsBonus);
    v("AdsGemsBonuses", s.AdsGemsBonuses);
    v("SpeedBonusValues", s.SpeedBonusValues);
    v("BoostedItemBonus", s.BoostedItemBonus);
    v("StaminaBonus", s.StaminaBonus);
    v("RestingTimeReduction", s.RestingTimeReduction);
    v("VIPFightBoostDuration", s.VIPFightBoostDuration);
    v("FightBoostTimerFactor", s.FightBoostTimerFactor);
    v("PracticeFightRoundLimit", s.PracticeFightRoundLimit);
    v("PracticeFightDuration", s.PracticeFightDuration);
    v("RestTicketsPerHeroPerDay", s.RestTicketsPerHeroPerDay);
    v("AdTicketsPerDay", s.AdTicketsPerDay);
    v("VIPBonusMaxQuests", s.VIPBonusMaxQuests);
  }
};

}  // namespace zv
