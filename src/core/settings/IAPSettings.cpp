#include "core/settings/IAPSettings.h"

#include "core/GameContext.h"
#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"

namespace zv {

int IAPSettings::GetAdsGemValue() const {
  // The day's first gem advert pays the first entry, the next one the second, and so on.
  int count = static_cast<int>(AdsGemsBonuses.size());
  int i = count - GameContext::Current().GemCharges();
  if (i >= 0 && i < count) return AdsGemsBonuses[static_cast<std::size_t>(i)];
  return 0;
}

int IAPSettings::GoldMaxRestCost() const {
  return RoundToInt(CostInstantRestAdRatioGold * static_cast<float>(GlobalSettings::Instance().PlantGold()));
}

int IAPSettings::GetPurifyCost(int zoneID) const {
  float t = Clamp(static_cast<float>(zoneID) / 7.0f, 0.0f, 1.0f);
  auto min = static_cast<float>(CostMinPurify);
  return RoundToInt(min + (static_cast<float>(CostMaxPurify) - min) * t);
}

int IAPSettings::GetMaxDailyQuests() const { return MaxDailyQuests + VIPBonusMaxQuests; }

}  // namespace zv
