#pragma once
// The whole game as the program runs it, in the game's own window over the platform's fakes: the
// loading scene, the main scene and every screen, the window following each new main scene, the
// window's events (minimise, restore, the back key) wired to the game as the program wires them, and
// a player's hand on the window. It quits and starts again over the same data folder.
#include <QtQuickTest/quicktest.h>
#include <QAnimationDriver>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../ui/road/Player.h"
#include "../ui/scene/GameWindow.h"
#include "FakePlatform.h"
#include "LockedFiles.h"
#include "QmlWindow.h"
#include "app/scene/GameScenes.h"
#include "content/ContentLoader.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "save/SaveLoad.h"
#include "ui/kit/AppEvents.h"
#include "ui/kit/Node.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/UIManager.h"

namespace zv::test {

inline const LoadedContent& ShakeContent() {
  static const ContentLoad load = LoadEmbeddedContent();
  if (!load.content) throw std::runtime_error("the game's records do not load");
  return *load.content;
}

// The views' animations and timers (fades, slides, a control's wait before it takes presses) on the
// game's frames instead of the wall clock, so that what a frame shows does not hang on how fast the
// machine drew it: each frame of the game moves them on by its own time.
class FrameAnimations final : public QAnimationDriver {
 public:
  FrameAnimations() { install(); }
  ~FrameAnimations() override { uninstall(); }
  FrameAnimations(const FrameAnimations&) = delete;
  FrameAnimations& operator=(const FrameAnimations&) = delete;

  void Advance(double seconds) {
    now_ += std::llround(seconds * 1000);
    advance();
  }
  // Since the animations started, as the animation timer reads it.
  qint64 elapsed() const override { return now_ - startedAt_; }

 protected:
  void start() override {
    startedAt_ = now_;
    QAnimationDriver::start();
  }

 private:
  qint64 now_ = 0;
  qint64 startedAt_ = 0;
};

class ShakeWorld {
 public:
  // `save`: the main save file the data folder starts with; none for a new player.
  explicit ShakeWorld(const Bytes& save) {
    platform.device.version = "1.4";
    // The desktop's services: no advert network (an advert is granted at once), and the games service
    // answering on the next frame.
    Platform current = Platform::Current();
    current.files = &files;
    current.videoAdverts = nullptr;
    current.interstitialAdverts = nullptr;
    Platform::Install(current);
    if (!save.empty()) files.Put(SaveLoad::kSaveFileName, save);
    listener_ = Log::AddListener([this](const LogEntry& entry) {
      if (entry.level != LogLevel::Plain) errors.push_back(entry.message);
    });
    scene_.Start();
  }
  ~ShakeWorld() {
    Close();
    Log::RemoveListener(listener_);
  }
  ShakeWorld(const ShakeWorld&) = delete;
  ShakeWorld& operator=(const ShakeWorld&) = delete;

  // Starts the game over the data folder and opens its window; false when the main scene never
  // comes.
  bool Open() {
    scenes_ = std::make_unique<GameScenes>(scene_, ShakeContent());
    scenes_->quit = [this] { quitAsked = true; };
    scenes_->Start();
    if (!AwaitMainScene()) return false;
    window_ = std::make_unique<QmlWindow>(kGameWindow, std::initializer_list<QmlWindow::Property>{{"ui", &Ui()}},
                                          "Shake.qml", &InstallGameScreens);
    if (!window_->Ready()) return false;
    QObject::connect(scenes_.get(), &GameScenes::mainSceneChanged, window_->Window(),
                     [this] { window_->Window()->setProperty("ui", QVariant::fromValue(scenes_->ui())); });
    // As the program's: a shared picture is cut from the window's own frame.
    ScreenshotShare::InstallScreenGrab([window = window_->Window()] { return window->grabWindow(); });
    events_ = std::make_unique<AppEvents>();
    events_->Watch(window_->Window());
    // As the program's window: minimising pauses the game and stops its frames, the back key goes to
    // the back navigation.
    paused_ = events_->Paused.Subscribe([this] {
      if (GameManager* game = scenes_->Game()) game->OnApplicationPause(true);
      running_ = false;
    });
    resumed_ = events_->Resumed.Subscribe([this] {
      if (GameManager* game = scenes_->Game()) game->OnApplicationPause(false);
      running_ = true;
    });
    focus_ = events_->Focus.Subscribe([this](bool focused) {
      if (GameManager* game = scenes_->Game()) game->OnApplicationFocus(focused);
    });
    back_ = events_->Back.Subscribe([] {
      if (BackButtonManager* manager = BackButtonManager::Instance()) manager->PressBack();
    });
    running_ = true;
    hand = std::make_unique<Player>(
        *window_->Window(), [this](int n) { Frames(n); },
        [this] {
          WaitForWriter();
          return !scenes_->ui() || !Ui().blocking();
        });
    hand->Settle(10);
    return true;
  }
  // The game is closed as the window closes it.
  void Close() {
    if (!scenes_) return;
    hand.reset();
    paused_ = {};
    resumed_ = {};
    focus_ = {};
    back_ = {};
    events_.reset();
    ScreenshotShare::InstallScreenGrab(nullptr);
    window_.reset();
    if (GameManager* game = scenes_->Game()) game->OnApplicationQuit();
    scenes_.reset();
    quitAsked = false;
  }

  // Frames of the game, the wall clock keeping pace; none while the window is minimised.
  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count && running_; ++i) {
      platform.Pump();
      platform.clock.Advance(dt);
      scene_.Tick(dt);
      scenes_->AfterFrame();
      animations_.Advance(dt);
    }
  }
  // Runs frames until a main scene with its interface set up is there (after a start, a reload or a
  // switch of guilds); false when it never comes.
  bool AwaitMainScene() {
    for (int i = 0; i < 900; ++i) {
      if (scenes_->ui() && scenes_->ui()->Initialised()) return true;
      // A switch of guilds waits for the writer; a player's frames take real time, these do not.
      if (GameManager* game = scenes_->Game(); game && (game->SlotChangePending() || game->ReloadRequested()))
        game->SaveService().WaitForWriter();
      platform.Pump();
      platform.clock.Advance(1.0 / 60.0);
      scene_.Tick(1.0f / 60.0f);
      scenes_->AfterFrame();
      animations_.Advance(1.0 / 60.0);
      if (i % 30 == 0) QCoreApplication::processEvents();
    }
    return false;
  }

  // A busy game lets some presses go (a finished fight's collect, the post-fight panel's buttons) while
  // its writer puts a save on disk, and a finger comes long after a write of a few milliseconds on any
  // machine. The player waits here for the writer before it acts, with no frame of the game passing, so
  // that a seed takes the same path however loaded the machine is.
  void WaitForWriter() {
    if (GameManager* game = scenes_ ? scenes_->Game() : nullptr) game->SaveService().WaitForWriter();
  }
  // The window lays its items out when it next draws, which comes on the wall clock: the player looks at
  // it only once it has, so that where a control stands does not hang on the machine's speed either.
  void AwaitLayout() {
    if (window_ && window_->Window()) QQuickTest::qWaitForPolish(window_->Window());
  }

  bool Running() const { return running_; }
  AppEvents& Events() { return *events_; }
  QmlWindow& Window() { return *window_; }
  GameScenes& Scenes() { return *scenes_; }
  UIManager& Ui() { return *scenes_->ui(); }
  GameManager& Game() { return *scenes_->Game(); }

  FakePlatform platform;
  LockedFiles files{platform.files};
  ScopedSettings settings{ShakeContent().settings};
  std::vector<std::string> errors;  // what the game logged as errors or warnings
  std::unique_ptr<Player> hand;
  bool quitAsked = false;  // the exit panel's quit was pressed

 private:
  FrameAnimations animations_;
  Scene scene_;
  std::unique_ptr<GameScenes> scenes_;
  std::unique_ptr<QmlWindow> window_;
  std::unique_ptr<AppEvents> events_;
  Connection paused_;
  Connection resumed_;
  Connection focus_;
  Connection back_;
  bool running_ = true;
  int listener_ = -1;
};

}  // namespace zv::test
