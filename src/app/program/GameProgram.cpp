#include "app/program/GameProgram.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

#include "app/desktop/DesktopPlatform.h"
#include "app/desktop/InstanceLock.h"
#include "app/program/FreedMemory.h"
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

namespace zv {

namespace {

// The window's size: the portrait canvas scaled to most of the screen's height.
QSize StartSize(const QScreen* screen) {
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 405, 720);
  const double scale = std::max(1.0, std::min(area.width() * 0.9 / 405.0, area.height() * 0.9 / 720.0));
  return {static_cast<int>(405 * scale), static_cast<int>(720 * scale)};
}

// The embers rising from the loading screen's forest.
EmitterSettings EmberSettings() {
  EmitterSettings s;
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

// The game's icon on the window, and on the desktop's notifications, which read it from a file.
void ShowGameIcon(DesktopPlatform& desktop) {
  const QImage emblem = GameEmblem(256);
  QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(emblem)));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  emblem.save(&buffer, "PNG");
  constexpr const char* kIconFile = "game-icon.png";
  if (desktop.files.WriteAtomic(Folder::Cache, kIconFile, Bytes(png.begin(), png.end()))) {
    desktop.notifications.SetIconFile(QString::fromStdString(desktop.files.PathOf(Folder::Cache, kIconFile)));
  }
}

}  // namespace

void GameProgram::NameApplication() {
  QGuiApplication::setApplicationName(QStringLiteral("zivarevovazo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("zivarevovazo"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Zivarevovazo"));
  QGuiApplication::setApplicationVersion(QStringLiteral(ZV_VERSION));
}

GameProgram::GameProgram() = default;
GameProgram::~GameProgram() = default;

bool GameProgram::Open() {
  // One copy per data folder: a second one says so and ends, touching nothing.
  folders_ = GameFolders::FromEnvironment();
  lock_ = InstanceLock::Acquire(folders_.data);
  if (!lock_) return false;
  settings_ = DesktopSettings::Read(DesktopSettings::FileFromEnvironment(), folders_);
  desktop_ = std::make_unique<DesktopPlatform>(folders_, QStringLiteral(":/sounds"), settings_);
  Log::Plain("The cloud copy is kept in " + settings_->cloudFolder.string());
  Platform::Install(desktop_->Services());

  scene_ = std::make_unique<Scene>();
  embers_ = &scene_->Root().Make<ParticleEmitter>(QStringLiteral("Embers"), EmberSettings(), 7);
  embers_->SetLook(QColor(0xF0, 0xAE, 0x3C));
  loop_ = std::make_unique<FrameLoop>(*scene_);
  events_ = std::make_unique<AppEvents>();
  desktop_->device.OnTargetFrameRate([this](int fps) { loop_->SetTargetFrameRate(fps); });
  QObject::connect(loop_.get(), &FrameLoop::ticked, events_.get(), [this](float) {
    if (sleep_.SleptSeconds() > 0) events_->Slept();
  });

  engine_ = std::make_unique<QQmlApplicationEngine>();
  InstallKit(*engine_);
  InstallShell(*engine_);
  InstallRoster(*engine_);
  InstallMap(*engine_);
  InstallItems(*engine_);
  InstallHero(*engine_);
  InstallWorkshop(*engine_);
  InstallMeta(*engine_);
  const QSize size = StartSize(QGuiApplication::primaryScreen());
  engine_->setInitialProperties({{QStringLiteral("embers"), QVariant::fromValue(embers_)},
                                 {QStringLiteral("width"), size.width()},
                                 {QStringLiteral("height"), size.height()}});
  engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Zv/App/Main.qml")));
  window_ = engine_->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
  if (!window_) {
    Log::Error("The window could not be made");
    return false;
  }
  window_->setMinimumSize(QSize(270, 480));
  // The share picture of a fight is taken from the window as it is drawn.
  QQuickWindow* window = window_;
  ScreenshotShare::InstallScreenGrab([window] { return window->grabWindow(); });
  events_->Watch(window_);
  loop_->Watch(window_);
  freed_ = std::make_unique<FreedMemory>();
  QObject::connect(window_, SIGNAL(viewsGivenBack()), freed_.get(), SLOT(Soon()));

  // The start-up steps, one per frame, so the loading screen shows how far they are. Then the loading
  // scene's holder takes over and builds the main scene.
  steps_ = {
      {QStringLiteral("Loading fonts"), [] { InstallFonts(); }},
      {QStringLiteral("Loading pictures"),
       [this] {
         (void)IconSet::Embedded();
         ShowGameIcon(*desktop_);
       }},
      {QStringLiteral("Reading the guild's records"),
       [this, window] {
         ContentLoad content = LoadEmbeddedContent();
         if (!content.Ok()) {
           for (const auto& error : content.errors) Log::Error(error.Text());
           return;
         }
         scenes_ = std::make_unique<GameScenes>(*scene_, std::move(*content.content));
         scenes_->quit = [window] { window->close(); };
         QObject::connect(scenes_.get(), &GameScenes::mainSceneChanged, window_, [this] {
           window_->setProperty("ui", QVariant::fromValue(scenes_->ui()));
           // A scene taken down or replaced leaves its memory free in the allocator.
           freed_->Soon();
           // The embers rise only while the loading screen shows: hidden, they would still be
           // simulated and drawn every frame.
           if (scenes_->ui()) {
             embers_->Stop(true);
           } else if (StartedUp()) {
             embers_->Play();
           }
         });
       }},
      {QStringLiteral("Building the scene"),
       [this] {
         scene_->Start();
         if (scenes_) scenes_->Start();
       }},
  };
  window_->setProperty("status", steps_.front().first);
  QObject::connect(loop_.get(), &FrameLoop::ticked, window_, [this](float) { RunStartupStep(); });

  // After each frame the scene change asked for during it is carried out.
  QObject::connect(loop_.get(), &FrameLoop::ticked, window_, [this](float) {
    if (scenes_) scenes_->AfterFrame();
  });
  const auto game = [this]() -> GameManager* { return scenes_ ? scenes_->Game() : nullptr; };
  paused_ = events_->Paused.Subscribe([this, game] {
    if (GameManager* g = game()) g->OnApplicationPause(true);
    loop_->Stop();
  });
  resumed_ = events_->Resumed.Subscribe([this, game] {
    if (GameManager* g = game()) g->OnApplicationPause(false);
    loop_->Start();
  });
  // Focus only matters inside the editor, where losing it counts as a pause; the game manager decides.
  focus_ = events_->Focus.Subscribe([game](bool focused) {
    if (GameManager* g = game()) g->OnApplicationFocus(focused);
  });
  quitting_ = events_->Quitting.Subscribe([this, game] {
    loop_->Stop();
    if (GameManager* g = game()) g->OnApplicationQuit();
  });
  back_ = events_->Back.Subscribe([] {
    if (BackButtonManager* manager = BackButtonManager::Instance()) manager->PressBack();
  });
  loop_->Start();
  return true;
}

void GameProgram::RunStartupStep() {
  if (done_ >= steps_.size()) return;
  steps_[done_].second();
  ++done_;
  window_->setProperty("progress", static_cast<double>(done_) / static_cast<double>(steps_.size()));
  window_->setProperty("status", done_ < steps_.size() ? steps_[done_].first : QStringLiteral("Ready"));
  if (done_ == steps_.size()) embers_->Play();
}

}  // namespace zv
