#pragma once
// Local notifications: shown by the device at a set time, whether or not the game is in front.
#include <string>

#include "core/DateTime.h"

namespace zv {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 3 is the service's default; lower is quieter, higher more insistent
};

class INotifications {
 public:
  virtual ~INotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Shows the notification at `fireTime` (the device's local time) on a registered channel. The answer
  // is the identifier that cancels it.
  virtual int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                       const DateTime& fireTime, const std::string& smallIcon) = 0;
  // Drops a notification not yet shown, or takes one shown off the screen; an unknown identifier is
  // ignored.
  virtual void Cancel(int id) = 0;
  // Cancel for every notification of the game.
  virtual void CancelAll() = 0;
};

}  // namespace zv
