#pragma once
// The share step of a fight or of a hero: it fills the share layout (the fight's, or the hero's card),
// waits for the end of the frame, takes the centre of the window that the layout covers, closes the
// layout, writes the picture as a PNG file in the cache folder under the arena's or the hero's name and
// hands the file to the device's share sheet; the player is told where the file is. Only one capture
// runs at a time; a tap during one only replaces the name, the subject and the text that it shares
// with. Whatever goes wrong on the way (no picture, a failed write, a sheet that takes nothing), the
// next tap captures again.
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/Node.h"

namespace zv {

class Adventurer;
class Arena;
class Entity;
class UIShareFightPanel;

// The hero's share card, which the hero screens give: it opens filled for a hero, centred on the
// canvas, and closes again once captured. A card that is also a QObject is not touched once it is gone.
class IShareCard {
 public:
  virtual ~IShareCard() = default;
  virtual void Activate(Adventurer& adventurer) = 0;
  virtual void Close() = 0;
  // Its size in layout units.
  virtual QSize LayoutSize() const = 0;
};

class ScreenshotShare : public zv::Node {
 public:
  // The window's canvas in layout units: drawn at the largest scale that fits the window.
  static constexpr int kCanvasWidth = 405;
  static constexpr int kCanvasHeight = 720;
  static constexpr const char* kShareSubject = "Zivarevovazo";
  static constexpr const char* kShareMessage = "My setup for ";
  static constexpr const char* kHeroMessage = "Check out ";
  static constexpr const char* kHeroMessageEnd = "'s stats!";

  explicit ScreenshotShare(UIShareFightPanel& layout);
  ~ScreenshotShare() override;
  ScreenshotShare(const ScreenshotShare&) = delete;
  ScreenshotShare& operator=(const ScreenshotShare&) = delete;

  // The hero card and the hero page's current hero, given by the hero screens; `closed` runs after the
  // card closes (the page refreshes its animation).
  void SetHeroCard(IShareCard* card, std::function<Adventurer*()> currentHero, std::function<void()> closed);
  // Shares the hero that the hero page shows; nothing without a hero or a card.
  void OnShareButtonClick();

  // Shares this team: before a fight (no result), or after it with its result, rounds and empower
  // level.
  void OnShareFightButtonClick(const std::vector<Entity*>& adventurers, Arena& arena, bool showVictory, bool victory,
                               int duration, int empower);
  bool Processing() const { return processing_; }

  // What takes the picture of the window as it stands, in pixels: the program installs the window's,
  // a test its own; empty removes it. Without one nothing can be captured.
  static void InstallScreenGrab(std::function<QImage()> grab);

  // The scale the canvas is drawn at in a window of this many pixels.
  static float CanvasScale(QSize screen);
  // The part of a screen that a centred layout of `layout` units covers at `scale`, in the screen's
  // pixels from its top-left corner.
  static QRect CaptureRect(QSize screen, QSize layout, float scale);
  // The picture's file name for an arena or a hero: the characters of the name that a folder or a desktop
  // would read as more than a name become "_".
  static std::string ScreenshotName(std::string_view arenaName);

 private:
  void ShareScreenshot();
  Routine Capture();
  // Writes and shares the picture; false when it could not be written.
  bool Post(const QImage& picture);

  UIShareFightPanel& layout_;
  IShareCard* heroCard_ = nullptr;
  std::function<Adventurer*()> currentHero_;
  std::function<void()> heroCardClosed_;
  bool processing_ = false;
  bool shareFight_ = false;
  std::string screenshotName_;
  std::string shareSubject_;
  std::string shareMessage_;
  std::vector<Entity*> adventurers_;
  Arena* arena_ = nullptr;
  bool showVictory_ = false;
  bool victory_ = false;
  int duration_ = 0;
  int empower_ = 0;
};

}  // namespace zv
