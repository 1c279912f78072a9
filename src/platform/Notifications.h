#pragma once
#include <string>

namespace zv {

// Scheduled local notifications. A new notification with an identifier in use replaces the old one.
class INotifications {
 public:
  virtual ~INotifications() = default;
  virtual void RegisterChannel(const std::string& channelId, const std::string& name,
                               const std::string& description) = 0;
  virtual void Schedule(const std::string& channelId, int notificationId, const std::string& title,
                        const std::string& text, double fireInSeconds, const std::string& smallIcon) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace zv
