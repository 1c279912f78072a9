/*
 * Works out where the settings file and the cloud folder lie, and reads the folder from the file.
 * Read starts from the default folder and replaces it only with an absolute path, so its early
 * returns still carry the default.
 */
#include "app/desktop/DesktopSettings.h"

#include <QSettings>
#include <QString>
#include <cstdlib>

#include "core/Log.h"

namespace zv {

namespace fs = std::filesystem;

fs::path DesktopSettings::FileFromEnvironment() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path base;
  // An empty or relative value is passed over for .config in the home folder, or in the temporary
  // folder when HOME is not set either.
  if (config && *config && fs::path(config).is_absolute()) {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = (home && *home ? fs::path(home) : fs::temp_directory_path()) / ".config";
  }
  return base / "zivarevovazo" / "settings.ini";
}

fs::path DesktopSettings::DefaultCloudFolder(const GameFolders& folders) {
  return folders.data.parent_path() / "zivarevovazo-cloud";
}

DesktopSettings DesktopSettings::Read(const fs::path& file, const GameFolders& folders) {
  DesktopSettings settings;
  settings.cloudFolder = DefaultCloudFolder(folders);

  const QSettings ini(QString::fromStdString(file.string()), QSettings::IniFormat);
  std::string folder = ini.value("cloud/folder").toString().trimmed().toStdString();
  if (folder.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    // With HOME as /home/me, "~/Sync" becomes /home/me/Sync. Without HOME the tilde stays, and the
    // path is refused below as not absolute.
    if (home && *home) folder = (fs::path(home) / folder.substr(2)).string();
  }
  if (folder.empty()) return settings;
  if (!fs::path(folder).is_absolute()) {
    Log::Plain("The cloud folder " + folder + " in " + file.string() + " is not a full path; it is not used");
    return settings;
  }
  settings.cloudFolder = fs::path(folder).lexically_normal();
  return settings;
}

}  // namespace zv
