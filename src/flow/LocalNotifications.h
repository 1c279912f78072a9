#pragma once
// The game's local notifications: when the game goes to the background it schedules, on the device's
// notification service, up to three reminders — the new daily quests (or a new reflection) at the day
// rollover, the end of the longest rest, and the end of the first running fight or harvest. Each kind
// has a channel of its own and is on while its bit is set in the saved EnabledNotifications. Every
// pause and resume first cancels what is scheduled, so only the latest pause's reminders can fire.
#include <array>
#include <string>

#include "core/Enums.h"
#include "flow/GameHooks.h"

namespace zv {

class GameManager;
class INotifications;

class LocalNotifications final : public GameNotifications {
 public:
  static constexpr const char* kChannelPrefix = "zivarevovazo_";
  static constexpr const char* kSmallIcon = "qz_icon_0";
  static constexpr int kGuildLevel = 4;             // the quest reminder needs this guild level
  static constexpr float kRolloverTooClose = 5.0f;  // seconds: a rollover this near needs no reminder
  static constexpr int kAdvertShowingDelay = 30;    // seconds later while an advert is shown

  // Without a service nothing is scheduled.
  LocalNotifications(GameManager& game, INotifications* service);

  void CancelAll() override;
  // The quest, rest and fight reminders, in that order.
  void ScheduleAll() override;

  void SendQuestNotifications();
  void SendRestNotifications();
  void SendFightNotification();
  // Schedules one reminder of the kind `duration` seconds from now, replacing the kind's previous one;
  // nothing while the kind is off. `number` is not used.
  void SendNotification(const std::string& title, const std::string& text, NotificationTypes kind, int duration,
                        int number = 0);
  // Registers the three channels, once.
  void InitializeNotificationChannels();

  // Per kind, the identifier the service gave the last reminder sent; 0 before one.
  const std::array<int, 3>& NotificationIDs() const { return notificationIDs_; }
  bool NotificationsInitialized() const { return notificationsInitialized_; }
  static std::string ChannelId(NotificationTypes kind);

 private:
  GameManager& game_;
  INotifications* service_;
  std::array<int, 3> notificationIDs_{0, 0, 0};
  bool notificationsInitialized_ = false;
};

}  // namespace zv
