#pragma once
// The desktop services the program installs as the current platform.
#include <optional>
#include <utility>

#include "app/desktop/DesktopAnalytics.h"
#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopClock.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopFiles.h"
#include "app/desktop/DesktopGamesService.h"
#include "app/desktop/DesktopLinks.h"
#include "app/desktop/DesktopNotifications.h"
#include "app/desktop/DesktopSettings.h"
#include "app/desktop/DesktopShareSheet.h"
#include "platform/Platform.h"

namespace zv {

struct DesktopPlatform {
  // Settings that are not given are the defaults of the folders.
  explicit DesktopPlatform(const GameFolders& folders, QString clipFolder = ":/sounds",
                           const std::optional<DesktopSettings>& settings = std::nullopt)
      : files(folders),
        audio(std::move(clipFolder)),
        gamesService(files, settings ? settings->cloudFolder : DesktopSettings::DefaultCloudFolder(folders)),
        notifications(clock),
        analytics(folders.data / DesktopAnalytics::kFileName, clock) {}

  DesktopClock clock;
  DesktopDevice device;
  DesktopFiles files;
  DesktopAudio audio;
  DesktopLinks links;
  DesktopShareSheet share;
  DesktopGamesService gamesService;
  DesktopNotifications notifications;
  DesktopAnalytics analytics;

  // The services that the desktop has so far; the others stay unset.
  Platform Services() {
    Platform platform;
    platform.clock = &clock;
    platform.device = &device;
    platform.files = &files;
    platform.audio = &audio;
    platform.links = &links;
    platform.share = &share;
    platform.notifications = &notifications;
    platform.analytics = &analytics;
    platform.gamesService = &gamesService;
    return platform;
  }
};

}  // namespace zv
