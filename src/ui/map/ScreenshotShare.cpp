#include "ui/map/ScreenshotShare.h"

#include <QBuffer>
#include <algorithm>

#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "rules/world/Arena.h"
#include "ui/map/UIShareFightPanel.h"

namespace zv {

namespace {

std::function<QImage()>& ScreenGrab() {
  static std::function<QImage()> grab;
  return grab;
}

}  // namespace

void ScreenshotShare::InstallScreenGrab(std::function<QImage()> grab) { ScreenGrab() = std::move(grab); }

ScreenshotShare::ScreenshotShare(UIShareFightPanel& layout)
    : Node(QStringLiteral("ScreenshotShare")), layout_(layout) {}

float ScreenshotShare::CanvasScale(QSize screen) {
  const float byWidth = static_cast<float>(screen.width()) / static_cast<float>(kCanvasWidth);
  const float byHeight = static_cast<float>(screen.height()) / static_cast<float>(kCanvasHeight);
  return std::max(0.1f, std::min(byWidth, byHeight));
}

QRect ScreenshotShare::CaptureRect(QSize screen, QSize layout, float scale) {
  const int width = RoundToInt(static_cast<float>(layout.width()) * scale);
  const int height = RoundToInt(static_cast<float>(layout.height()) * scale);
  // Centred: the lower-left corner at half the spare room on each axis, counted up from the bottom.
  const int left = (screen.width() - width) / 2;
  const int bottom = (screen.height() - height) / 2;
  return {left, screen.height() - bottom - height, width, height};
}

std::string ScreenshotShare::ScreenshotName(std::string_view arenaName) {
  std::string name;
  for (char c : arenaName) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unsafe = byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                        c == '"' || c == '<' || c == '>' || c == '|';
    name.push_back(unsafe ? '_' : c);
  }
  return name + ".png";
}

void ScreenshotShare::OnShareFightButtonClick(const std::vector<Entity*>& adventurers, Arena& arena, bool showVictory,
                                              bool victory, int duration, int empower) {
  const std::string& name = arena.NameNoPlus();
  screenshotName_ = ScreenshotName(name);
  shareSubject_ = kShareSubject;
  shareMessage_ = kShareMessage + name;
  adventurers_ = adventurers;
  arena_ = &arena;
  showVictory_ = showVictory;
  victory_ = victory;
  duration_ = duration;
  empower_ = empower;
  if (processing_) return;
  processing_ = true;
  StartRoutine(ShareScreenshot());
}

Routine ScreenshotShare::ShareScreenshot() {
  layout_.Activate(adventurers_, *arena_, showVictory_, victory_, duration_, empower_);
  const QSize layout(UIShareFightPanel::kLayoutWidth, UIShareFightPanel::kLayoutHeight);
  co_await WaitEndOfFrame();

  QImage picture;
  const QImage screen = ScreenGrab() ? ScreenGrab()() : QImage();
  if (!screen.isNull()) {
    const QRect rect = CaptureRect(screen.size(), layout, CanvasScale(screen.size()));
    picture = screen.copy(rect).convertToFormat(QImage::Format_RGB888);
  }
  layout_.Close();
  if (picture.isNull()) {
    Log::Error("No picture of the fight could be taken");
  } else {
    Post(picture);
  }
  processing_ = false;
}

bool ScreenshotShare::Post(const QImage& picture) {
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  Platform& platform = Platform::Current();
  if (!picture.save(&buffer, "PNG") || !platform.files ||
      !platform.files->WriteAtomic(Folder::Cache, screenshotName_, Bytes(encoded.begin(), encoded.end()))) {
    Log::Error("The picture of the fight could not be written to " + screenshotName_);
    return false;
  }
  const std::string path = platform.files->PathOf(Folder::Cache, screenshotName_);
  if (platform.share) {
    platform.share->ShareFile(path, shareSubject_, shareMessage_);
  } else {
    Log::Plain("The picture of the fight was written to " + path);
  }
  return true;
}

}  // namespace zv
