// The desktop's notifications over a session bus of the test's own, with a stand-in for the desktop's
// notification service on it: posting when due, closing what is cancelled, and silence where nobody
// serves the interface or there is no bus.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "app/desktop/DesktopClock.h"
#include "app/desktop/DesktopNotifications.h"

namespace zv {
namespace {

// Runs the event loop until `done` holds or five seconds passed.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// A message bus of our own, with no service that it could start on demand.
class PrivateBus {
 public:
  PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !folder_.isValid()) return;
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return;
    // The session bus's own policy, without its folders of services to start.
    file.write(QStringLiteral("<busconfig><type>session</type><keep_umask/><listen>unix:dir=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\">"
                              "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                              "<allow own=\"*\"/></policy></busconfig>")
                   .arg(folder_.path())
                   .toUtf8());
    file.close();
    process_.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
    if (!process_.waitForStarted(5000)) return;
    QElapsedTimer timer;
    timer.start();
    while (!process_.canReadLine() && timer.elapsed() < 5000) process_.waitForReadyRead(100);
    address_ = QString::fromUtf8(process_.readLine()).trimmed();
  }
  ~PrivateBus() {
    for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  bool Running() const { return !address_.isEmpty(); }
  QDBusConnection Connect(const QString& name) {
    names_.push_back(name);
    return QDBusConnection::connectToBus(address_, name);
  }

 private:
  QTemporaryDir folder_;
  QProcess process_;
  QString address_;
  std::vector<QString> names_;
};

// The desktop's notification service, as far as the game uses it.
class NotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Shown {
    QString app;
    quint32 replaces;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
  };
  std::vector<Shown> shown;
  std::vector<quint32> closed;

  // NOLINTNEXTLINE(readability-redundant-access-specifiers): moc reads this section's functions as slots
 public slots:
  quint32 Notify(const QString& app, quint32 replaces, const QString& icon, const QString& summary, const QString& body,
                 const QStringList& actions, const QVariantMap& hints, int timeout) {
    shown.push_back({app, replaces, icon, summary, body, actions, hints, timeout});
    return 100 + static_cast<quint32>(shown.size());
  }
  void CloseNotification(quint32 id) { closed.push_back(id); }
};

// Collects what Qt logs.
std::vector<std::string>* messages = nullptr;
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (messages) messages->push_back(message.toStdString());
}

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!bus.Running()) GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
    server = bus.Connect(QStringLiteral("zv-notification-server"));
    client = bus.Connect(QStringLiteral("zv-notification-client"));
    ASSERT_TRUE(server.isConnected() && client.isConnected());
  }
  // Puts the stand-in service on the bus.
  void Serve() {
    ASSERT_TRUE(server.registerObject(DesktopNotifications::kPath, &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(server.registerService(DesktopNotifications::kService));
  }
  // Every answer the client was sent so far has been read: a call of its own comes back after them.
  void Settle() {
    (void)client.interface()->isServiceRegistered(DesktopNotifications::kService);
    QCoreApplication::processEvents();
  }
  DateTime LocalIn(double seconds) const { return clock.LocalNow().AddSeconds(seconds); }

  PrivateBus bus;
  QDBusConnection server{QString()};
  QDBusConnection client{QString()};
  NotificationServer service;
  test::FakeClock clock;
};

TEST_F(DesktopNotificationsTest, PostsEachNotificationWhenItsTimeComesWithTheGamesIcon) {
  Serve();
  DesktopNotifications notifications(clock, [this] { return client; });
  notifications.SetIconFile(QStringLiteral("/tmp/zv icons/game.png"));
  notifications.RegisterChannel({"zivarevovazo_Arena", "Arena Channel", "fights", 3});
  notifications.Schedule("zivarevovazo_Arena", "Fight Complete", "One or more fights are completed.", LocalIn(10),
                         "qz_icon_0");
  notifications.Schedule("zivarevovazo_Arena", "Later", "Fish & <chips>", LocalIn(20), "qz_icon_0");

  clock.Advance(9);
  notifications.PostDue();
  Settle();
  EXPECT_TRUE(service.shown.empty()) << "not before its time";

  clock.Advance(1);
  notifications.PostDue();
  ASSERT_TRUE(WaitFor([&] { return service.shown.size() == 1; }));
  const NotificationServer::Shown& shown = service.shown[0];
  EXPECT_EQ(shown.app.toStdString(), "Zivarevovazo");
  EXPECT_EQ(shown.replaces, 0u);
  EXPECT_EQ(shown.icon.toStdString(), "file:///tmp/zv%20icons/game.png");
  EXPECT_EQ(shown.summary.toStdString(), "Fight Complete");
  EXPECT_EQ(shown.body.toStdString(), "One or more fights are completed.");
  EXPECT_TRUE(shown.actions.isEmpty());
  EXPECT_EQ(shown.hints.value("urgency").toInt(), 1) << "the default importance is the normal urgency";
  EXPECT_EQ(shown.timeout, -1) << "the desktop decides how long it stays";
  EXPECT_EQ(notifications.Waiting(), 1u);

  // A machine that slept through the second one's time posts it when asked next; markup stays text.
  clock.Advance(3600);
  notifications.PostDue();
  ASSERT_TRUE(WaitFor([&] { return service.shown.size() == 2; }));
  EXPECT_EQ(service.shown[1].body.toStdString(), "Fish &amp; &lt;chips&gt;");
  EXPECT_EQ(notifications.Waiting(), 0u);
}

TEST_F(DesktopNotificationsTest, CancellingDropsWhatWaitsAndClosesWhatIsShown) {
  Serve();
  DesktopNotifications notifications(clock, [this] { return client; });
  const int shownFirst = notifications.Schedule("c", "First", "one", LocalIn(0), "");
  notifications.Schedule("c", "Second", "two", LocalIn(0), "");
  const int waiting = notifications.Schedule("c", "Third", "three", LocalIn(60), "");
  notifications.PostDue();
  ASSERT_TRUE(WaitFor([&] { return service.shown.size() == 2; }));
  Settle();

  // One taken away alone, once the service has said what it is called there.
  notifications.Cancel(shownFirst);
  ASSERT_TRUE(WaitFor([&] { return service.closed.size() == 1; }));
  EXPECT_EQ(service.closed[0], 101u);
  notifications.Cancel(waiting);
  EXPECT_EQ(notifications.Waiting(), 0u);

  // All at once, one of them posted a moment ago with its answer still on the way.
  notifications.Schedule("c", "Fourth", "four", LocalIn(0), "");
  notifications.Schedule("c", "Fifth", "five", LocalIn(30), "");
  notifications.PostDue();
  notifications.CancelAll();
  ASSERT_TRUE(WaitFor([&] { return service.closed.size() == 3; }));
  EXPECT_EQ(service.closed, (std::vector<quint32>{101, 102, 103}));
  EXPECT_EQ(notifications.Shown(), 0u);

  clock.Advance(120);
  notifications.PostDue();
  Settle();
  EXPECT_EQ(service.shown.size(), 3u) << "what waited was dropped";
}

TEST_F(DesktopNotificationsTest, WithoutAServiceOrABusNothingIsShownAndNothingSaid) {
  std::vector<std::string> said;
  messages = &said;
  QtMessageHandler previous = qInstallMessageHandler(Collect);
  {
    DesktopNotifications unserved(clock, [this] { return client; });
    unserved.Schedule("c", "Nobody", "listens", LocalIn(0), "");
    unserved.PostDue();
    EXPECT_TRUE(WaitFor([&] { return unserved.Shown() == 0; }));
    unserved.CancelAll();

    DesktopNotifications busless(clock, [] {
      return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/zv-bus"), QStringLiteral("zv-none"));
    });
    busless.Schedule("c", "No", "bus", LocalIn(0), "");
    busless.PostDue();
    EXPECT_EQ(busless.Shown(), 0u);
    EXPECT_EQ(busless.Waiting(), 0u);
    busless.CancelAll();
    QDBusConnection::disconnectFromBus(QStringLiteral("zv-none"));
  }
  qInstallMessageHandler(previous);
  messages = nullptr;
  EXPECT_TRUE(said.empty()) << said.front();
}

TEST_F(DesktopNotificationsTest, ItsOwnTimerPostsOnTheMachinesClock) {
  Serve();
  DesktopClock machine;
  DesktopNotifications notifications(machine, [this] { return client; });
  notifications.Schedule("c", "Soon", "now", machine.LocalNow().AddSeconds(0.05), "");
  EXPECT_TRUE(WaitFor([&] { return service.shown.size() == 1; }));
}

}  // namespace
}  // namespace zv

#include "DesktopNotificationsTest.moc"
