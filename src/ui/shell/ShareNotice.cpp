/*
 * Tell builds the line, logs it, then fades it in on the notice that `installed` points to, if
 * there is one. The constructor sets that pointer.
 */
#include "ui/shell/ShareNotice.h"

#include <QDir>

#include "core/Log.h"

namespace zv {

namespace {

ShareNotice* installed = nullptr;

// Long enough to read a path.
constexpr float kFadeSpeed = 0.5f;
constexpr float kShownFor = 4.0f;

}  // namespace

ShareNotice::ShareNotice() : AutoFade(QStringLiteral("ShareNotice"), kFadeSpeed, kShownFor) { installed = this; }

ShareNotice::~ShareNotice() {
  // A later notice may have taken the place, and must keep it.
  if (installed == this) installed = nullptr;
}

ShareNotice* ShareNotice::Current() { return installed; }

std::string ShareNotice::Text(std::string_view path, bool opened, std::string_view home) {
  std::string shown(path);
  // The slash test spares sibling folders: with home /home/me, /home/me/a.png becomes ~/a.png but
  // /home/mel/a.png stays.
  if (!home.empty() && shown.size() > home.size() && shown.starts_with(home) && shown[home.size()] == '/')
    shown = "~" + shown.substr(home.size());
  std::string text = "Saved to " + shown;
  if (!opened) text += "; no program could open it";
  return text;
}

void ShareNotice::Tell(const std::string& path, bool opened) {
  const std::string text = Text(path, opened, QDir::homePath().toStdString());
  Log::Plain(text);
  if (installed) installed->StartFade(QString::fromStdString(text));
}

}  // namespace zv
