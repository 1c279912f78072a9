#pragma once
// Local notifications on a Linux desktop: the desktop's own notification service (the freedesktop
// org.freedesktop.Notifications interface on the session bus). That service shows a notification at
// once and knows no schedule, so the schedule lives here: each notification waits in the program until
// its time and is posted then. The game schedules them as it goes to the background, and the program
// runs on while minimised, so they appear then. Where there is no session bus or nobody serves the
// interface, nothing is shown and nothing is said.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "platform/Notifications.h"
#include "platform/WallClock.h"

namespace zv {

class DesktopNotifications final : public QObject, public INotifications {
  Q_OBJECT

 public:
  static constexpr const char* kService = "org.freedesktop.Notifications";
  static constexpr const char* kPath = "/org/freedesktop/Notifications";
  static constexpr const char* kInterface = "org.freedesktop.Notifications";
  static constexpr const char* kAppName = "Zivarevovazo";
  // The longest wait between two looks at the clock: a timer does not run while the machine sleeps,
  // so a notification whose time passed during a sleep is posted at most this long after waking.
  static constexpr int kLongestWaitMs = 30'000;

  // `bus` gives the connection to post on (the session bus by default); it is asked for only when the
  // first notification is due.
  explicit DesktopNotifications(const IWallClock& clock, std::function<QDBusConnection()> bus = {});
  ~DesktopNotifications() override;

  // The picture shown with every notification: a PNG file on the local disk (none: the desktop's own).
  void SetIconFile(const QString& path) { iconFile_ = path; }

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
               const DateTime& fireTime, const std::string& smallIcon) override;
  void Cancel(int id) override;
  void CancelAll() override;

  // Posts every notification whose time has come, and waits for the next; the timer calls it.
  void PostDue();
  // Notifications waiting for their time.
  std::size_t Waiting() const { return waiting_.size(); }
  // Notifications posted and not yet taken away again (their answer may still be on its way).
  std::size_t Shown() const { return shown_.size(); }

 private:
  struct Pending {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime dueUtc;
  };
  struct ShownNotification {
    quint32 serverId = 0;    // 0 until the service answers
    bool cancelled = false;  // taken away before the answer came: closed when it comes
  };

  void Post(const Pending& notification);
  void Close(quint32 serverId);
  void Arm();
  QDBusConnection* Bus();

  const IWallClock& clock_;
  std::function<QDBusConnection()> busFactory_;
  std::unique_ptr<QDBusConnection> bus_;
  QString iconFile_;
  std::map<std::string, NotificationChannel> channels_;
  std::vector<Pending> waiting_;
  std::map<int, ShownNotification> shown_;
  QTimer timer_;
  int lastId_ = 0;
};

}  // namespace zv
