#pragma once
#include <filesystem>
#include <string>

#include "app/desktop/DesktopFiles.h"

namespace zv {

// The player's settings of the desktop build, in "$XDG_CONFIG_HOME/zivarevovazo/settings.ini" (by
// default ~/.config/zivarevovazo/settings.ini). They belong to the machine, not to a save, so a fresh
// data folder finds them too. So far one:
//   [cloud]
//   folder=/home/me/Sync/zivarevovazo
// where the cloud copy lives; put it in a folder that a sync tool shares and the copy goes with it to
// the other machines. Without it the cloud copy stays on this machine, in
// "$XDG_DATA_HOME/zivarevovazo-cloud", beside the data folder and outside it. A folder may start with
// "~/"; a relative one is ignored.
struct DesktopSettings {
  std::filesystem::path cloudFolder;

  // The settings file the environment names.
  static std::filesystem::path FileFromEnvironment();
  // The settings of a file (a missing one gives the defaults); folders give the defaults.
  static DesktopSettings Read(const std::filesystem::path& file, const GameFolders& folders);
  static std::filesystem::path DefaultCloudFolder(const GameFolders& folders);
};

}  // namespace zv
