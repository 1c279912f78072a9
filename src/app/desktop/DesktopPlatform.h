#pragma once
// The desktop services the program installs as the current platform.
#include <utility>

#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopClock.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopFiles.h"
#include "app/desktop/DesktopLinks.h"
#include "platform/Platform.h"

namespace zv {

struct DesktopPlatform {
  explicit DesktopPlatform(const GameFolders& folders, QString clipFolder = ":/sounds")
      : files(folders), audio(std::move(clipFolder)) {}

  DesktopClock clock;
  DesktopDevice device;
  DesktopFiles files;
  DesktopAudio audio;
  DesktopLinks links;

  // The services that the desktop has so far; the others stay unset.
  Platform Services() {
    Platform platform;
    platform.clock = &clock;
    platform.device = &device;
    platform.files = &files;
    platform.audio = &audio;
    platform.links = &links;
    return platform;
  }
};

}  // namespace zv
