/*
 * Holds scheduled notifications in memory and posts them over D-Bus when a single-shot timer finds
 * them due. Every change to the waiting list ends in Arm, which sets the timer for the earliest
 * entry. Post records the notification as shown under its local id with server id 0, and the
 * asynchronous reply fills in the server id that Close needs. A cancel that comes before the reply
 * can only mark the entry; the reply handler then does the closing.
 */
#include "app/desktop/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// The freedesktop urgency of a channel's importance: low below the default, normal from it on. The
// critical level is left alone: it keeps a notification up until the player dismisses it.
uchar Urgency(int importance) { return importance < 3 ? 0 : 1; }

// The body may be read as a small subset of markup; our texts are plain.
QString PlainBody(const std::string& text) {
  QString body = QString::fromStdString(text);
  // The ampersand must go first: replaced after the others, it would escape the ampersands they
  // had just written, and the player would see the escape codes.
  body.replace('&', QStringLiteral("&amp;"));
  body.replace('<', QStringLiteral("&lt;"));
  body.replace('>', QStringLiteral("&gt;"));
  return body;
}

}  // namespace

DesktopNotifications::DesktopNotifications(const IWallClock& clock, std::function<QDBusConnection()> bus)
    : clock_(clock), busFactory_(std::move(bus)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &DesktopNotifications::PostDue);
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

int DesktopNotifications::Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                                   const DateTime& fireTime, const std::string& /*smallIcon*/) {
  // Kept in universal time, so a change of the clocks between now and then moves nothing.
  const double delay = fireTime.SecondsSince(clock_.LocalNow());
  // Only the distance from local now is carried over: a fire time 90 seconds ahead falls due at
  // UTC now plus 90. A time already past gives a negative delay, and Arm then posts it on a coming
  // turn of the event loop, not inside this call.
  Pending notification{++lastId_, channelId, title, text, clock_.UtcNow().AddSeconds(delay)};
  waiting_.push_back(std::move(notification));
  Arm();
  return lastId_;
}

void DesktopNotifications::Cancel(int id) {
  std::erase_if(waiting_, [id](const Pending& n) { return n.id == id; });
  if (auto it = shown_.find(id); it != shown_.end()) {
    if (it->second.serverId != 0) {
      Close(it->second.serverId);
      shown_.erase(it);
    } else {
      // The entry must stay until the reply comes: erased here, the reply would find nothing to
      // close and the notification would remain on the screen.
      it->second.cancelled = true;
    }
  }
  Arm();
}

void DesktopNotifications::CancelAll() {
  waiting_.clear();
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->second.serverId != 0) {
      Close(it->second.serverId);
      it = shown_.erase(it);
    } else {
      it->second.cancelled = true;
      ++it;
    }
  }
  Arm();
}

void DesktopNotifications::PostDue() {
  const DateTime now = clock_.UtcNow();
  std::vector<Pending> due;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->dueUtc <= now) {
      due.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  // After a sleep several may be due at once: they go out oldest first, and equal times keep the
  // order in which they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.dueUtc < b.dueUtc; });
  for (const Pending& notification : due) Post(notification);
  Arm();
}

void DesktopNotifications::Arm() {
  if (waiting_.empty()) {
    timer_.stop();
    return;
  }
  const DateTime now = clock_.UtcNow();
  // Starting from the longest wait caps the timer. With the next entry 90 seconds away it runs 30,
  // PostDue finds nothing due and arms it again.
  double next = kLongestWaitMs / 1000.0;
  for (const Pending& n : waiting_) next = std::min(next, n.dueUtc.SecondsSince(now));
  // Rounded up, so the timer does not ask for less than the time left: 0.4 ms becomes 1 ms, where
  // 0 would wake the program again and again before the entry is due. An overdue entry gives 0
  // instead of a negative interval.
  timer_.start(static_cast<int>(std::ceil(std::max(0.0, next) * 1000.0)));
}

QDBusConnection* DesktopNotifications::Bus() {
  if (!bus_) bus_ = std::make_unique<QDBusConnection>(busFactory_ ? busFactory_() : QDBusConnection::sessionBus());
  return bus_->isConnected() ? bus_.get() : nullptr;
}

void DesktopNotifications::Post(const Pending& notification) {
  QDBusConnection* bus = Bus();
  // The entry has already left the waiting list, so without a bus it is dropped and not tried
  // again.
  if (!bus) return;
  // A channel that was not registered counts as importance 3, which gives normal urgency.
  int importance = 3;
  if (auto it = channels_.find(notification.channelId); it != channels_.end()) importance = it->second.importance;

  QVariantMap hints;
  // Sent as a byte, the type the interface defines for this hint; a plain int would travel as
  // another D-Bus type.
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue(Urgency(importance)));
  const QString icon = iconFile_.isEmpty() ? QString() : QUrl::fromLocalFile(iconFile_).toString(QUrl::FullyEncoded);
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  // The argument types make up the D-Bus signature, hence the explicit casts. The 0 replaces no
  // earlier notification, and -1 leaves the display time to the service.
  message << QString::fromLatin1(kAppName) << quint32(0) << icon << QString::fromStdString(notification.title)
          << PlainBody(notification.text) << QStringList() << hints << qint32(-1);

  const int id = notification.id;
  // Entered before the call goes out, so that a Cancel arriving ahead of the reply finds something
  // to mark.
  shown_[id] = {};
  auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(message), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<quint32> reply = *call;
    auto it = shown_.find(id);
    if (it == shown_.end()) return;
    // No service, or one that refused: nothing was shown, and nobody is told.
    if (reply.isError()) {
      shown_.erase(it);
      return;
    }
    if (it->second.cancelled) {
      Close(reply.value());
      shown_.erase(it);
      return;
    }
    it->second.serverId = reply.value();
  });
}

void DesktopNotifications::Close(quint32 serverId) {
  QDBusConnection* bus = Bus();
  if (!bus) return;
  QDBusMessage message =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
  message << serverId;
  bus->send(message);
}

}  // namespace zv
