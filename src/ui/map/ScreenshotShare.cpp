/*
 * Takes a picture of a fight or a hero and offers it to the platform's share service. A tap stores
 * the file name, the texts and the fight's data in members, then starts one capture routine. That
 * routine opens the layout, waits for the frame to end, crops the layout out of the screen image
 * and closes it again. The picture is then written to the cache folder, shared from there, and the
 * notice told the outcome.
 */
#include "ui/map/ScreenshotShare.h"

#include <QBuffer>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "ui/map/UIShareFightPanel.h"
#include "ui/shell/ShareNotice.h"

namespace zv {

namespace {

// One grab function serves the whole program, made on first use. Until one is installed it is
// empty, and a capture then ends with a logged error.
std::function<QImage()>& ScreenGrab() {
  static std::function<QImage()> grab;
  return grab;
}

}  // namespace

void ScreenshotShare::InstallScreenGrab(std::function<QImage()> grab) { ScreenGrab() = std::move(grab); }

ScreenshotShare::ScreenshotShare(UIShareFightPanel& layout)
    : Node(QStringLiteral("ScreenshotShare")), layout_(layout) {}

// A capture cut short ends while this step's members still stand.
ScreenshotShare::~ScreenshotShare() { StopAllRoutines(); }

float ScreenshotShare::CanvasScale(QSize screen) {
  const float byWidth = static_cast<float>(screen.width()) / static_cast<float>(kCanvasWidth);
  const float byHeight = static_cast<float>(screen.height()) / static_cast<float>(kCanvasHeight);
  // The smaller ratio lets the whole canvas fit on the screen; the floor of 0.1 keeps the scale
  // above zero even for an empty screen size.
  return std::max(0.1f, std::min(byWidth, byHeight));
}

QRect ScreenshotShare::CaptureRect(QSize screen, QSize layout, float scale) {
  const int width = RoundToInt(static_cast<float>(layout.width()) * scale);
  const int height = RoundToInt(static_cast<float>(layout.height()) * scale);
  // Centred: the lower-left corner at half the spare room on each axis, counted up from the bottom.
  const int left = (screen.width() - width) / 2;
  const int bottom = (screen.height() - height) / 2;
  // QRect counts from the top, so the bottom offset is turned over. For a screen 1001 high and a
  // picture 400 high, bottom is 300 and top is 301: the odd pixel goes above.
  return {left, screen.height() - bottom - height, width, height};
}

std::string ScreenshotShare::ScreenshotName(std::string_view arenaName) {
  std::string name;
  for (char c : arenaName) {
    // Unsigned, so that bytes from 0x80 up are not taken for control characters where char is
    // signed; UTF-8 letters pass unchanged. "Cave: North?" becomes "Cave_ North_.png".
    const auto byte = static_cast<unsigned char>(c);
    const bool unsafe = byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                        c == '"' || c == '<' || c == '>' || c == '|';
    name.push_back(unsafe ? '_' : c);
  }
  return name + ".png";
}

void ScreenshotShare::SetHeroCard(IShareCard* card, std::function<Adventurer*()> currentHero,
                                  std::function<void()> closed) {
  heroCard_ = card;
  currentHero_ = std::move(currentHero);
  heroCardClosed_ = std::move(closed);
}

void ScreenshotShare::OnShareButtonClick() {
  Adventurer* hero = currentHero_ ? currentHero_() : nullptr;
  if (!heroCard_ || !hero) return;
  const std::string name = hero->GetName();
  screenshotName_ = ScreenshotName(name);
  shareSubject_ = kShareSubject;
  shareMessage_ = kHeroMessage + name + kHeroMessageEnd;
  shareFight_ = false;
  ShareScreenshot();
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
  shareFight_ = true;
  ShareScreenshot();
}

void ScreenshotShare::ShareScreenshot() {
  // A tap while a capture runs does not start a second one.
  if (processing_) return;
  StartRoutine(Capture());
}

Routine ScreenshotShare::Capture() {
  // However the capture ends (finished, failed, or stopped with its owner), the layout it opened closes
  // and the next tap captures again.
  processing_ = true;
  struct Done {
    bool& processing;
    std::function<void()> close;
    ~Done() {
      if (close) close();
      processing = false;
    }
  } done{processing_, {}};

  const bool fight = shareFight_;
  Adventurer* hero = fight ? nullptr : (currentHero_ ? currentHero_() : nullptr);
  // Leaving here still runs the guard above, so the busy flag is cleared.
  if (!fight && (!heroCard_ || !hero)) co_return;
  QSize layout;
  if (fight) {
    layout_.Activate(adventurers_, *arena_, showVictory_, victory_, duration_, empower_);
    layout = QSize(UIShareFightPanel::kLayoutWidth, UIShareFightPanel::kLayoutHeight);
    // The layout may go before this step as the scene goes.
    done.close = [alive = QPointer<UIShareFightPanel>(&layout_)] {
      if (alive) alive->Close();
    };
  } else {
    heroCard_->Activate(*hero);
    layout = heroCard_->LayoutSize();
    // The card must also be a QObject: otherwise the guard pointer is null from the start and the
    // card is not closed.
    done.close = [card = heroCard_, alive = QPointer<QObject>(dynamic_cast<QObject*>(heroCard_))] {
      if (alive) card->Close();
    };
  }
  // The layout was opened just now, so the grab has to wait until a frame has been drawn with it.
  co_await WaitEndOfFrame();

  QImage picture;
  const QImage screen = ScreenGrab() ? ScreenGrab()() : QImage();
  if (!screen.isNull()) {
    const QRect rect = CaptureRect(screen.size(), layout, CanvasScale(screen.size()));
    // RGB888 has no alpha channel, so the saved picture is opaque.
    picture = screen.copy(rect).convertToFormat(QImage::Format_RGB888);
  }
  // Emptying the closer before calling it keeps the guard from closing the layout a second time.
  // Both branches above have set it, so it is not empty here.
  std::exchange(done.close, {})();
  if (!fight && heroCardClosed_) heroCardClosed_();
  if (picture.isNull()) {
    Log::Error(fight ? "No picture of the fight could be taken" : "No picture of the hero could be taken");
  } else {
    Post(picture);
  }
}

// False means that encoding failed, there is no file service, or the write failed. Once the file
// is written the result is true, even if the share service is absent or refuses; the notice gets
// that outcome with the path.
bool ScreenshotShare::Post(const QImage& picture) {
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  Platform& platform = Platform::Current();
  if (!picture.save(&buffer, "PNG") || !platform.files ||
      !platform.files->WriteAtomic(Folder::Cache, screenshotName_, Bytes(encoded.begin(), encoded.end()))) {
    Log::Error("The picture could not be written to " + screenshotName_);
    return false;
  }
  const std::string path = platform.files->PathOf(Folder::Cache, screenshotName_);
  const bool opened = platform.share && platform.share->ShareFile(path, shareSubject_, shareMessage_);
  ShareNotice::Tell(path, opened);
  return true;
}

}  // namespace zv
