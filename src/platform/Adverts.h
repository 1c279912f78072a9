#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zv {

// The network that shows rewarded videos.
class IRewardedVideoNetwork {
 public:
  enum class Result { Finished, Skipped, Failed };
  struct Listener {
    std::function<void(const std::string& placement)> ready;
    std::function<void(const std::string& message)> error;
    std::function<void(const std::string& placement)> started;
    std::function<void(const std::string& placement, Result result)> finished;
  };
  virtual ~IRewardedVideoNetwork() = default;
  virtual void Initialize(const std::string& gameId, Listener listener) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
};

// The network that shows interstitial adverts that grant a reward.
class IInterstitialNetwork {
 public:
  // A privacy framework the player's consent is given under, as the network's options name it.
  struct Privacy {
    std::string framework;  // "GDPR", "CCPA"
    bool required = false;
    std::string consent;
    bool operator==(const Privacy&) const = default;
  };
  struct Options {
    std::string userId;
    std::map<std::string, std::string> custom;  // free options, passed on as they are
    std::vector<Privacy> privacy;
  };
  struct Listener {
    std::function<void(const std::string& zone)> requestFilled;
    std::function<void(const std::string& zone)> requestNotFilled;
    std::function<void(const std::string& zone)> expiring;
    std::function<void(const std::string& zone, bool success)> rewardGranted;
  };
  virtual ~IInterstitialNetwork() = default;
  // A second configuration replaces the first, listener included.
  virtual void Configure(const std::string& appId, const std::string& zoneId, const Options& options,
                         Listener listener) = 0;
  virtual void Request(const std::string& zoneId) = 0;
  virtual void Show(const std::string& zoneId) = 0;
};

}  // namespace zv
