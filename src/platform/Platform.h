#pragma once
// The platform services the game was started with. The program installs its desktop implementations;
// tests install fakes. A service the running build does not offer stays null, and its callers test for it.
#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/GamesService.h"
#include "platform/Notifications.h"
#include "platform/Share.h"
#include "platform/WallClock.h"

namespace zv {

struct Platform {
  IWallClock* clock = nullptr;
  IDevice* device = nullptr;
  IFileSystem* files = nullptr;
  IAudio* audio = nullptr;
  INotifications* notifications = nullptr;
  IRewardedVideoNetwork* videoAdverts = nullptr;
  IInterstitialNetwork* interstitialAdverts = nullptr;
  IGamesService* gamesService = nullptr;
  IAnalytics* analytics = nullptr;
  IShareSheet* share = nullptr;
  ILinks* links = nullptr;

  static Platform& Current();
  static void Install(const Platform& platform);
};

}  // namespace zv
