#pragma once
// The two advert networks as the game manager uses them: one shows rewarded videos, the other
// interstitial adverts that grant a reward. They answer on their own schedule, and their results go to
// GameManager::HandleShowResult. Missing networks show nothing.
#include <map>
#include <memory>
#include <string>

#include "flow/GameHooks.h"

namespace zv {

class GameManager;
class IInterstitialNetwork;
class IRewardedVideoNetwork;

// What the networks know the game by.
struct AdvertIdentifiers {
  std::string gameId = "4817263";  // the rewarded-video network's game
  std::string placement = "rewardedVideo";
  std::string appId = "app5f3a9c2e81d04b7a66";  // the interstitial network's application and zone
  std::string zoneId = "vz0c8e27b4f19a6d3e52";
  std::string userId = "Guild member";
  std::map<std::string, std::string> options = {{"test", "test_string"}};
  std::string gdprConsent = "1";  // both frameworks are marked required
  std::string ccpaConsent = "0";
};

class AdvertNetworks final : public GameAdverts {
 public:
  AdvertNetworks(GameManager& game, IRewardedVideoNetwork* video, IInterstitialNetwork* interstitial,
                 AdvertIdentifiers ids = {});

  void InitializeNetworks() override;
  void StopListening() override;
  bool IsAdReady() const override;
  bool ShowRewardedVideoAd() override;
  bool ShowInterstitialAd() override;
  bool InterstitialLoaded() const { return interstitialLoaded_; }

 private:
  void LoadInterstitialAd();

  GameManager& game_;
  IRewardedVideoNetwork* video_;
  IInterstitialNetwork* interstitial_;
  AdvertIdentifiers ids_;
  bool listening_ = false;
  bool videoInitialized_ = false;
  bool interstitialLoaded_ = false;
  // The networks may answer after this is gone: their callbacks hold only a weak look at it.
  std::shared_ptr<AdvertNetworks*> self_ = std::make_shared<AdvertNetworks*>(this);
};

}  // namespace zv
