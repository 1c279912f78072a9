// Gold, gems, the guild and workshop levels, the price of the next recruit and the heroes' stamina.
// The values live in the saved state only; every change animates the top bar and reports to the
// achievements and analytics.
//
// Sums are worked in 64 bits and saturate when stored: gold obtained, gems and experience are 32-bit
// in the save, and a large reward on top of a large total must not wrap into a negative value.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Attribute.h"
#include "rules/items/EquippableItem.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

constexpr int kGuildLevelCap = 50;       // guild experience stops here outside the Endless mode
constexpr int kExpGrowthFromLevel = 50;  // past the table, costs grow by 1 percent a level from here
constexpr float kExpGrowth = 1.01f;
constexpr float kMaxLevelCost = 2000000000.0f;  // exactly representable in single precision
constexpr float kWorkshopExpFactor = 0.66f;
constexpr int kRateUsEvery = 10;             // guild levels between two rate-us prompts
constexpr std::int64_t kTutorialGold = 150;  // gold before a gain from which recruiting is suggested
constexpr int kMaxRecruits = 21;             // more recruited heroes than this: the next one is free

// The coins of a gold burst, by the rarity of what paid it; none keeps the authored count.
std::optional<int> GoldBurstCount(ItemRarity rarity) {
  switch (rarity) {
    case ItemRarity::Common:
      return 15;
    case ItemRarity::Rare:
      return 25;
    case ItemRarity::Epic:
      return 35;
    case ItemRarity::Godly:
    case ItemRarity::Void:
    case ItemRarity::Veviz:
      return 50;
    case ItemRarity::Reflection:
    case ItemRarity::VoidReflection:
      return 100;
    case ItemRarity::Misc:
      break;
  }
  return std::nullopt;
}

// The experience to leave `level`: the table's entry, or past the table the last entry grown by
// 1 percent a level counted from level 50, capped. The workshop pays 0.66 of it.
int LevelCost(int level, bool workshop) {
  const std::vector<int>& costs = GlobalSettings::Instance().ExpCosts;
  if (costs.empty()) return 0;
  const int index = std::max(level, 0);  // a damaged save's negative level reads the first entry
  if (index < static_cast<int>(costs.size())) {
    const int cost = costs[static_cast<std::size_t>(index)];
    return workshop ? RoundToInt(static_cast<float>(cost) * kWorkshopExpFactor) : cost;
  }
  const auto last = static_cast<float>(costs.back());
  const float growth = PowF(kExpGrowth, static_cast<float>(level - kExpGrowthFromLevel));
  const float cost = workshop ? last * kWorkshopExpFactor * growth : growth * last;
  return RoundToInt(MinF(cost, kMaxLevelCost));
}

// Past the top workshop level each level adds to what every worn piece gives: the pieces take their
// bonuses afresh, each once (a two-hander a Titan holds fills two slots).
void RefreshWornBonuses(const std::vector<std::shared_ptr<Adventurer>>& heroes) {
  std::set<EquippableItem*> refreshed;
  for (const auto& hero : heroes) {
    if (!hero) continue;
    for (const auto& [slot, item] : hero->EquippedItems()) {
      if (item && item->Wearer() == hero.get() && refreshed.insert(item.get()).second) item->RefreshAttributeBonuses();
    }
  }
}

}  // namespace

std::int64_t GameManager::PlayerGold() const { return save_.Data().PlayerGoldLong(); }

int GameManager::PlayerGems() const { return save_.Data().Gems; }

int GameManager::GuildExp() const { return save_.Data().GuildExp(); }

int GameManager::GuildLevel() const { return save_.Data().GuildLevel(); }

int GameManager::WorkshopExp() const { return save_.Data().WorkshopExp(); }

int GameManager::GuildLevelUpExp() const { return LevelCost(GuildLevel(), false); }

int GameManager::WorkshopLevelupExp() const { return LevelCost(save_.Data().WorkshopLevel(), true); }

int GameManager::CurrentAdventurerCost() const {
  if (recruitedAdventurers_.size() > static_cast<std::size_t>(kMaxRecruits)) return 0;
  const auto count =
      static_cast<std::size_t>(std::count_if(recruitedAdventurers_.begin(), recruitedAdventurers_.end(),
                                             [](const auto& hero) { return hero && !hero->PremiumHero(); }));
  const std::vector<int>& costs = GlobalSettings::Instance().AdventurerCosts;
  return count < costs.size() ? costs[count] : 0;
}

float GameManager::MaxStamina() const {
  const std::int64_t bonus =
      SaturatingMul(IAPSettings::Instance().StaminaBonus, static_cast<std::int64_t>(save_.Data().BonusRestingCount));
  return static_cast<float>(SaturatingAdd(100, bonus));
}

std::string GameManager::PlantRemainingDuration() const { return plantTimer_.GetTimeRemaining(false); }

std::string GameManager::GemsRemainingDuration() const { return timerManager_.GemsTimer().GetTimeRemaining(false); }

Timer& GameManager::GemsTimer() { return timerManager_.GemsTimer(); }

void GameManager::SetGold(std::int64_t value, std::optional<RewardOrigin> origin, float delay, ItemRarity rarity) {
  SaveData_New& data = save_.Data();
  const std::int64_t old = data.PlayerGoldLong();
  if (value > old) {
    if (origin && !data.LightMode && screens_.wallet) {
      screens_.wallet->PlayGoldParticles(*origin, delay, GoldBurstCount(rarity));
    }
    data.GoldObtained = SaturateToInt(SaturatingAdd(data.GoldObtained, SaturatingSub(value, old)));
    if (hooks_.achievements) hooks_.achievements->OnGoldCollected();
    if (old >= kTutorialGold && screens_.wallet) screens_.wallet->ShowTutorial(AutoTutorials::RecruitAdventurer);
  }
  if (screens_.wallet) screens_.wallet->AnimateGold(old, value, delay);
  data.PlayerGoldLong() = value;
}

void GameManager::AddGold(std::int64_t value, std::optional<RewardOrigin> origin, float delay, ItemRarity rarity) {
  SetGold(SaturatingAdd(PlayerGold(), value), origin, delay, rarity);
  OnGoldGainedEvent();
}

void GameManager::AddGems(int gems, std::optional<RewardOrigin> origin, float delay) {
  SaveData_New& data = save_.Data();
  const int old = data.Gems;
  if (gems > 0 && origin && !data.LightMode && screens_.wallet) screens_.wallet->PlayGemParticles(*origin, delay);
  const int now = SaturateToInt(SaturatingAdd(old, gems));
  if (screens_.wallet) screens_.wallet->AnimateGems(old, now, delay);
  data.Gems = now;
  if (screens_.wallet) {
    screens_.wallet->RefreshRecruitButtons();
    screens_.wallet->RefreshGetGemsButton();
  }
}

void GameManager::SpendGems(int gems, const std::string& reason) {
  if (gems <= 0) return;
  SaveData_New& data = save_.Data();
  const int old = data.Gems;
  const int now = SaturateToInt(std::max<std::int64_t>(SaturatingSub(old, gems), 0));
  if (screens_.wallet) screens_.wallet->AnimateGems(old, now, 0);
  data.Gems = now;
  if (platform_.analytics) platform_.analytics->CustomEvent("Gem_Spent", {{reason, std::to_string(gems)}});
}

void GameManager::AddGuildExp(int exp) {
  SaveData_New& data = save_.Data();
  const GameMode mode = data.CurrentGameMode();
  if ((data.GuildLevel() >= kGuildLevelCap && mode != GameMode::Endless) || mode == GameMode::GL1) return;

  // The cap is not looked at again inside the loop: one large gain just below it may carry past it.
  std::int64_t total = static_cast<std::int64_t>(exp) + data.GuildExp();
  int levelUps = 0;
  for (int cost = GuildLevelUpExp(); cost > 0 && total >= cost; cost = GuildLevelUpExp()) {
    LevelUp();
    total -= cost;
    ++levelUps;
  }
  if (levelUps > 0 && hooks_.achievements) hooks_.achievements->OnGuildLevelUp();
  const int stored = SaturateToInt(total);
  if (screens_.wallet) screens_.wallet->ShowGuildExp(stored, levelUps);
  data.GuildExp() = stored;
}

void GameManager::LevelUp() {
  SaveData_New& data = save_.Data();
  auto levelComplete = [&](int level) {
    if (!platform_.analytics) return;
    platform_.analytics->CustomEvent("level_complete", {{"level_index", std::to_string(level)},
                                                        {"workshop_level", std::to_string(data.WorkshopLevel())}});
  };
  if (data.GuildLevel() == 1) levelComplete(1);
  const int level = ++data.GuildLevel();
  if (data.ShowPleaseRateUs && level % kRateUsEvery == 0 && screens_.wallet) screens_.wallet->OpenRateUs();
  levelComplete(level);

  for (const auto& hero : recruitedAdventurers_) {
    if (!hero) continue;
    if (level <= kGuildLevelCap) {
      ++hero->PathPoints;
      if (Attribute* health = hero->GetAttribute(AttributeType::Health)) health->RefreshValue();
    } else {
      hero->RefreshAttributes();
    }
  }
  if (screens_.wallet) screens_.wallet->ShowTutorial(AutoTutorials::AutoLevelUp);
}

void GameManager::AddWorkshopExp(int exp) {
  SaveData_New& data = save_.Data();
  if (data.WorkshopLevel() >= Constants::MAXWORKSHOPLEVEL() && data.CurrentGameMode() != GameMode::Endless) return;

  std::int64_t total = static_cast<std::int64_t>(exp) + data.WorkshopExp();
  int levelUps = 0;
  for (int cost = WorkshopLevelupExp(); cost > 0 && total >= cost; cost = WorkshopLevelupExp()) {
    ++data.WorkshopLevel();
    if (hooks_.achievements) hooks_.achievements->OnWorkshopLevelUp();
    total -= cost;
    ++levelUps;
  }
  if (levelUps > 0) {
    if (hooks_.achievements) hooks_.achievements->OnWorkshopLevelUp();
    if (screens_.wallet) screens_.wallet->RefreshLevelUpImage();
    if (data.WorkshopLevel() > Constants::MAXWORKSHOPLEVEL()) RefreshWornBonuses(recruitedAdventurers_);
  }
  const int stored = SaturateToInt(total);
  if (screens_.wallet) screens_.wallet->ShowWorkshopExp(stored, levelUps);
  data.WorkshopExp() = stored;
}

}  // namespace zv
