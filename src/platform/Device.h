#pragma once
#include <string>

namespace zv {

// What the game asks of the device it runs on.
class IDevice {
 public:
  virtual ~IDevice() = default;
  virtual bool IsMobile() const = 0;  // a phone: battery rules and adverts apply
  virtual bool IsEditor() const = 0;  // the development build inside the editor
  virtual bool IsAndroid() const = 0;
  virtual std::string PlatformName() const = 0;
  // 0..1; 1 where the device has no battery.
  virtual float BatteryLevel() const = 0;
  // The application version as one decimal number, such as "1.4".
  virtual std::string ApplicationVersion() const = 0;
  virtual std::string ApplicationIdentifier() const = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetRunInBackground(bool run) = 0;
  virtual void SetBusyIndicator(bool shown) = 0;
};

}  // namespace zv
