/*
 * Checks that the path is absolute and names an existing file before handing it to the desktop.
 * False means that the check or the opening failed; true means only that the desktop accepted the
 * request.
 */
#include "app/desktop/DesktopShareSheet.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "core/Log.h"

namespace zv {

bool DesktopShareSheet::ShareFile(const std::string& path, const std::string& subject, const std::string& text) {
  const QFileInfo file(QString::fromStdString(path));
  if (path.empty() || !file.isAbsolute() || !file.isFile()) {
    Log::Plain("Not opening " + path + ": there is no such file");
    return false;
  }
  Log::Plain("Sharing " + path + " (" + subject + ": " + text + ")");
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) {
    Log::Plain("No program opened " + path);
    return false;
  }
  return true;
}

}  // namespace zv
