/*
 * Parses the address strictly and hands it to the desktop only for mail and web schemes; a refusal
 * or a failed opening is only logged, since the caller gets no result.
 */
#include "app/desktop/DesktopLinks.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/Log.h"

namespace zv {

void DesktopLinks::OpenUrl(const std::string& url) {
  QUrl link(QString::fromStdString(url), QUrl::StrictMode);
  QString scheme = link.scheme().toLower();
  if (!link.isValid() || (scheme != "mailto" && scheme != "https" && scheme != "http")) {
    Log::Plain("Not opening the link " + url);
    return;
  }
  if (!QDesktopServices::openUrl(link)) Log::Plain("No program opened the link " + url);
}

}  // namespace zv
