#pragma once
#include <functional>

#include "platform/Device.h"

namespace zv {

// The desktop: no phone, no editor, no battery. Frame rate and running in the background belong to the
// window, which hands in its handlers; a value set before that is passed on when the handler arrives.
class DesktopDevice final : public IDevice {
 public:
  bool IsMobile() const override { return false; }
  bool IsEditor() const override { return false; }
  bool IsAndroid() const override { return false; }
  std::string PlatformName() const override { return "Linux"; }
  float BatteryLevel() const override { return 1.0f; }
  std::string ApplicationVersion() const override;
  std::string ApplicationIdentifier() const override { return "zivarevovazo"; }
  void SetTargetFrameRate(int framesPerSecond) override;
  void SetRunInBackground(bool run) override;
  // A busy cursor over the window.
  void SetBusyIndicator(bool shown) override;

  void OnTargetFrameRate(std::function<void(int)> handler);
  void OnRunInBackground(std::function<void(bool)> handler);

  int TargetFrameRate() const { return frameRate_; }  // 0 until the game sets one

 private:
  std::function<void(int)> frameRateHandler_;
  std::function<void(bool)> backgroundHandler_;
  int frameRate_ = 0;
  bool runInBackground_ = false;
  bool backgroundSet_ = false;
  bool busy_ = false;
  bool cursorSet_ = false;
};

}  // namespace zv
