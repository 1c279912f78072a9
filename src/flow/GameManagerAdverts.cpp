// Rewarded adverts: whether one can be had, which network shows it, and the reward once it finished.
#include <algorithm>
#include <exception>
#include <mutex>
#include <string>

#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

// Two results can never both grant a reward: the second one that finds this taken is dropped.
std::mutex advertLock;

// The returned text is what PostAdSuccess sends to analytics as the value of Ad_Watched, so
// changing a string here changes what is reported. A value outside the enum falls through the
// switch to the last return.
const char* KindName(AdType type) {
  switch (type) {
    case AdType::Gold:
      return "Gold";
    case AdType::Gems:
      return "Gems";
    case AdType::Timers:
      return "Timers";
    case AdType::Rest:
      return "Rest";
    case AdType::Workshop:
      return "Workshop";
  }
  return "";
}

// Tells the player what came of an advert, when the reward dialog is there.
void ShowReward(const GameScreens& screens, PostAdMode mode, bool canWatchAgain) {
  if (screens.rewards) screens.rewards->ShowReward(mode, 0, canWatchAgain);
}

}  // namespace

// In the editor the answer is yes without asking the adverts hook; elsewhere a missing hook means
// no.
bool GameManager::IsAdReady() const {
  if (platform_.device && platform_.device->IsEditor()) return true;
  return hooks_.adverts && hooks_.adverts->IsAdReady();
}

// The kind is stored first because PostAdSuccess takes no argument and pays whatever currentAd_
// holds. Only gems and gold are limited by charges; with none left the player sees the Nothing
// dialog and no network is asked.
void GameManager::ShowAd(AdType type) {
  currentAd_ = type;
  SaveData_New& data = save_.Data();
  bool available = false;
  switch (type) {
    case AdType::Gems:
      available = data.GemCharges > 0;
      break;
    case AdType::Gold:
      available = data.GoldAdCharges() > 0;
      break;
    case AdType::Timers:
    case AdType::Rest:
    case AdType::Workshop:
      available = true;
      break;
  }
  if (!available) {
    ShowReward(screens_, PostAdMode::Nothing, true);
    return;
  }
  // Off mobile the reward is paid directly, without passing through HandleShowResult and its
  // showingAd_ check.
  if (!platform_.device || !platform_.device->IsMobile()) {
    PostAdSuccess();
    return;
  }
  if (data.InstantAdTicket > 0) {
    // HandleShowResult drops a result while showingAd_ is false, so the flag has to be raised
    // before a finished result is passed in by hand.
    showingAd_ = true;
    HandleShowResult(AdResult::Finished);
    data.InstantAdTicket -= 1;
    return;
  }
  if (OnIPhone()) {
    showingAd_ = true;
    HandleShowResult(AdResult::Finished);
    return;
  }
  ChooseAd();
}

// The two formats take turns at being asked first. With alternator_ false the rewarded video is
// tried and the interstitial only if that returns false; the next call asks in the opposite order.
// The turn passes even when neither could be shown.
void GameManager::ChooseAd() {
  GameAdverts* networks = hooks_.adverts;
  bool shown = false;
  if (networks) {
    if (!alternator_) {
      shown = networks->ShowRewardedVideoAd() || networks->ShowInterstitialAd();
    } else {
      shown = networks->ShowInterstitialAd() || networks->ShowRewardedVideoAd();
    }
  }
  if (shown) {
    showingAd_ = true;
  } else {
    ShowReward(screens_, PostAdMode::NotReady, true);
  }
  alternator_ = !alternator_;
}

void GameManager::HandleShowResult(AdResult result) {
  // The lock is tried, not waited for, so a result arriving while another is being handled returns
  // at once.
  std::unique_lock lock(advertLock, std::try_to_lock);
  if (!lock.owns_lock()) return;
  if (!showingAd_) return;
  // Cleared before the reward is paid, so a repeated result for the same advert stops at the check
  // above, even if paying throws.
  showingAd_ = false;
  try {
    if (result == AdResult::Finished) {
      PostAdSuccess();
    } else {
      ShowReward(screens_, PostAdMode::Failed, true);
    }
  } catch (const std::exception& error) {
    Log::Plain(std::string("The advert's reward failed: ") + error.what());
  }
}

void GameManager::PostAdSuccess() {
  SaveData_New& data = save_.Data();
  const std::optional<RewardOrigin> origin =
      screens_.shell ? std::optional<RewardOrigin>(screens_.shell->PostAdRewardOrigin()) : std::nullopt;
  switch (currentAd_) {
    case AdType::Gold: {
      std::int32_t& charges = data.GoldAdCharges();
      // The reference points into the save, so this assignment is the stored change: 3 charges
      // become 2, and 0 stays 0.
      charges = std::max(0, charges - 1);
      ShowReward(screens_, PostAdMode::Gold, true);
      AddGold(GlobalSettings::Instance().PlantGold(), origin, 0.1f, ItemRarity::Rare);
      // A plant timer already running keeps its remaining time; watching another advert does not
      // restart it.
      if (!plantTimer_.Started()) {
        plantTimer_.StartTimer(
            static_cast<float>(GlobalSettings::Instance().PlantTimer), false, {}, {},
            [this](float excess) { OnPlantTimerFinished(excess); }, true, false);
      }
      break;
    }
    case AdType::Gems:
      // The reward of this charge, read while it is still counted.
      AddGems(IAPSettings::Instance().GetAdsGemValue(), origin, 0.1f);
      // The dialog counts the adverts left after this one while its charge is still counted.
      ShowReward(screens_, PostAdMode::Gems, true);
      data.GemCharges -= 1;
      break;
    case AdType::Timers:
      // The boost is set, not added: a second advert brings the time back to the full duration
      // instead of stacking.
      boostedFightsTimeRemaining_ = static_cast<float>(IAPSettings::Instance().VIPFightBoostDuration);
      ShowReward(screens_, PostAdMode::Timers, false);
      break;
    case AdType::Rest:
      if (CurrentRosterIconAd) CurrentRosterIconAd->HealHero();
      break;
    case AdType::Workshop:
      if (boostWorkshopSlot) boostWorkshopSlot();
      ShowReward(screens_, PostAdMode::Workshop, false);
      break;
  }
  questManager_->OnAdWatched();
  if (screens_.quests) {
    screens_.quests->RefreshQuestCard();
    screens_.quests->RefreshQuestPage();
  }
  if (IAnalytics* analytics = platform_.analytics)
    analytics->CustomEvent("Ad_Watched", {{"Ad_Watched", KindName(currentAd_)}});
  Save(false);
}

}  // namespace zv
