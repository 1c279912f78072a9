// The program: the window, the frame loop, and the start-up steps shown on the loading screen.
#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/desktop/DesktopPlatform.h"
#include "app/desktop/InstanceLock.h"
#include "app/scene/GameScenes.h"
#include "content/ContentLoader.h"
#include "core/Log.h"
#include "flow/GameManager.h"
#include "ui/hero/Hero.h"
#include "ui/items/Items.h"
#include "ui/kit/AppEvents.h"
#include "ui/kit/FrameLoop.h"
#include "ui/kit/Icons.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/map/Map.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/meta/Meta.h"
#include "ui/roster/Roster.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UIManager.h"
#include "ui/workshop/Workshop.h"

namespace {

struct Options {
  QString screenshot;
  double quitAfter = -1;
};

Options ReadOptions(const QGuiApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Zivarevovazo, an idle role-playing game."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                      QStringLiteral("Save a picture of the window to <file> before quitting."),
                                      QStringLiteral("file"));
  const QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Quit after <seconds>."),
                                     QStringLiteral("seconds"));
  parser.addOption(screenshot);
  parser.addOption(quitAfter);
  parser.process(app);
  Options options;
  options.screenshot = parser.value(screenshot);
  if (parser.isSet(quitAfter)) {
    bool ok = false;
    options.quitAfter = parser.value(quitAfter).toDouble(&ok);
    if (!ok || options.quitAfter < 0) {
      std::fprintf(stderr, "--quit-after takes a number of seconds\n");
      std::exit(2);
    }
  }
  // A picture is taken a moment after start unless a time is given.
  if (!options.screenshot.isEmpty() && options.quitAfter < 0) options.quitAfter = 3;
  return options;
}

// The window's size: the portrait canvas scaled to most of the screen's height.
QSize StartSize(const QScreen* screen) {
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 405, 720);
  const double scale = std::max(1.0, std::min(area.width() * 0.9 / 405.0, area.height() * 0.9 / 720.0));
  return {static_cast<int>(405 * scale), static_cast<int>(720 * scale)};
}

// The embers rising from the loading screen's forest.
zv::EmitterSettings EmberSettings() {
  zv::EmitterSettings s;
  s.rate = 7;
  s.lifeMin = 3.5f;
  s.lifeMax = 6;
  s.speedMin = 14;
  s.speedMax = 30;
  s.direction = -90;
  s.spread = 40;
  s.sizeMin = 2;
  s.sizeMax = 4.5f;
  s.endSize = 0.4f;
  s.gravity = -2;
  s.width = 360;
  s.height = 40;
  s.fadeIn = 0.2f;
  s.fadeOut = 0.5f;
  s.maxParticles = 48;
  return s;
}

// Without a display Qt aborts with advice about reinstalling; say plainly what is missing instead.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// The game's icon on the window, and on the desktop's notifications, which read it from a file.
void ShowGameIcon(zv::DesktopPlatform& desktop) {
  const QImage emblem = zv::GameEmblem(256);
  QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(emblem)));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  emblem.save(&buffer, "PNG");
  constexpr const char* kIconFile = "game-icon.png";
  if (desktop.files.WriteAtomic(zv::Folder::Cache, kIconFile, zv::Bytes(png.begin(), png.end()))) {
    desktop.notifications.SetIconFile(QString::fromStdString(desktop.files.PathOf(zv::Folder::Cache, kIconFile)));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "There is no display to show the game on (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                 "Start it from a desktop session, or under Xvfb: xvfb-run -s '-screen 0 810x1440x24' %s\n",
                 argv[0]);
    return 1;
  }
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("zivarevovazo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("zivarevovazo"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Zivarevovazo"));
  QGuiApplication::setApplicationVersion(QStringLiteral(ZV_VERSION));
  const Options options = ReadOptions(app);
  zv::Log::SetEcho(true);

  // One copy per data folder: a second one says so and ends, touching nothing.
  const zv::GameFolders folders = zv::GameFolders::FromEnvironment();
  const std::unique_ptr<zv::InstanceLock> lock = zv::InstanceLock::Acquire(folders.data);
  if (!lock) return 1;
  const zv::DesktopSettings settings = zv::DesktopSettings::Read(zv::DesktopSettings::FileFromEnvironment(), folders);
  zv::DesktopPlatform desktop(folders, QStringLiteral(":/sounds"), settings);
  zv::Log::Plain("The cloud copy is kept in " + settings.cloudFolder.string());
  zv::Platform::Install(desktop.Services());

  zv::Scene scene;
  auto& embers = scene.Root().Make<zv::ParticleEmitter>(QStringLiteral("Embers"), EmberSettings(), 7);
  embers.SetLook(QColor(0xF0, 0xAE, 0x3C));
  zv::FrameLoop loop(scene);
  zv::AppEvents events;
  desktop.device.OnTargetFrameRate([&](int fps) { loop.SetTargetFrameRate(fps); });
  // The frame clock stops while the machine sleeps; a sleep counts as a pause and a resume, so the
  // time away is credited.
  zv::SleepWatch sleep;
  QObject::connect(&loop, &zv::FrameLoop::ticked, &events, [&](float) {
    if (sleep.SleptSeconds() > 0) events.Slept();
  });

  // The screens outlive the views that show them: the engine, made after them, goes first at the
  // end, so no binding of a closing window reads a screen that is already gone.
  std::unique_ptr<zv::GameScenes> scenes;
  QQmlApplicationEngine engine;
  zv::InstallKit(engine);
  zv::InstallShell(engine);
  zv::InstallRoster(engine);
  zv::InstallMap(engine);
  zv::InstallItems(engine);
  zv::InstallHero(engine);
  zv::InstallWorkshop(engine);
  zv::InstallMeta(engine);
  const QSize size = StartSize(QGuiApplication::primaryScreen());
  engine.setInitialProperties({{QStringLiteral("embers"), QVariant::fromValue(&embers)},
                               {QStringLiteral("width"), size.width()},
                               {QStringLiteral("height"), size.height()}});
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zv/App/Main.qml")));
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window) {
    zv::Log::Error("The window could not be made");
    return 1;
  }
  window->setMinimumSize(QSize(270, 480));
  // The share picture of a fight is taken from the window as it is drawn.
  zv::ScreenshotShare::InstallScreenGrab([window] { return window->grabWindow(); });
  events.Watch(window);
  loop.Watch(window);

  // The start-up steps, one per frame, so the loading screen shows how far they are. Then the loading
  // scene's holder takes over and builds the main scene.
  const auto quit = [window] { window->close(); };
  std::vector<std::pair<QString, std::function<void()>>> steps{
      {QStringLiteral("Loading fonts"), [] { zv::InstallFonts(); }},
      {QStringLiteral("Loading pictures"),
       [&] {
         (void)zv::IconSet::Embedded();
         ShowGameIcon(desktop);
       }},
      {QStringLiteral("Reading the guild's records"),
       [&] {
         zv::ContentLoad content = zv::LoadEmbeddedContent();
         if (!content.Ok()) {
           for (const auto& error : content.errors) zv::Log::Error(error.Text());
           return;
         }
         scenes = std::make_unique<zv::GameScenes>(scene, std::move(*content.content));
         scenes->quit = quit;
         QObject::connect(scenes.get(), &zv::GameScenes::mainSceneChanged, window,
                          [&] { window->setProperty("ui", QVariant::fromValue(scenes->ui())); });
       }},
      {QStringLiteral("Building the scene"),
       [&] {
         scene.Start();
         if (scenes) scenes->Start();
       }},
  };
  std::size_t done = 0;
  window->setProperty("status", steps.front().first);
  QObject::connect(&loop, &zv::FrameLoop::ticked, window, [&](float) {
    if (done >= steps.size()) return;
    steps[done].second();
    ++done;
    window->setProperty("progress", static_cast<double>(done) / static_cast<double>(steps.size()));
    window->setProperty("status", done < steps.size() ? steps[done].first : QStringLiteral("Ready"));
    if (done == steps.size()) embers.Play();
  });

  // After each frame the scene change asked for during it is carried out.
  QObject::connect(&loop, &zv::FrameLoop::ticked, window, [&](float) {
    if (scenes) scenes->AfterFrame();
  });
  const auto game = [&]() -> zv::GameManager* { return scenes ? scenes->Game() : nullptr; };
  zv::Connection paused = events.Paused.Subscribe([&] {
    if (zv::GameManager* g = game()) g->OnApplicationPause(true);
    loop.Stop();
  });
  zv::Connection resumed = events.Resumed.Subscribe([&] {
    if (zv::GameManager* g = game()) g->OnApplicationPause(false);
    loop.Start();
  });
  zv::Connection quitting = events.Quitting.Subscribe([&] {
    loop.Stop();
    if (zv::GameManager* g = game()) g->OnApplicationQuit();
  });
  zv::Connection back = events.Back.Subscribe([&] {
    if (zv::BackButtonManager* manager = zv::BackButtonManager::Instance()) manager->PressBack();
  });
  loop.Start();

  if (options.quitAfter >= 0) {
    QTimer::singleShot(static_cast<int>(options.quitAfter * 1000), window, [&] {
      if (!options.screenshot.isEmpty()) {
        const QImage picture = window->grabWindow();
        if (picture.isNull() || !picture.save(options.screenshot)) {
          zv::Log::Error("Could not save the picture to " + options.screenshot.toStdString());
          QCoreApplication::exit(1);
          return;
        }
      }
      window->close();
    });
  }
  return QGuiApplication::exec();
}
