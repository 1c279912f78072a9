#pragma once
// The running program: the desktop services, the scene tree and its frame loop, the window with the
// loading screen, the start-up steps shown on it, and the scenes that follow. `main` makes one and runs
// the event loop; the benchmarks make one too, so that what they measure is the program itself.
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/desktop/DesktopClock.h"
#include "app/desktop/DesktopFiles.h"
#include "app/desktop/DesktopSettings.h"
#include "core/Event.h"

class QQmlApplicationEngine;
class QQuickWindow;

namespace zv {

class AppEvents;
class FrameLoop;
class GameScenes;
class InstanceLock;
class ParticleEmitter;
class FreedMemory;
class Scene;
struct DesktopPlatform;

class GameProgram {
 public:
  GameProgram();
  ~GameProgram();
  GameProgram(const GameProgram&) = delete;
  GameProgram& operator=(const GameProgram&) = delete;

  // The program's name, desktop entry and version, which the folders and the window read.
  static void NameApplication();

  // Takes the data folder, installs the services, opens the window and starts the frame loop. False
  // when another copy holds the data folder or the window could not be made; nothing runs then.
  bool Open();

  QQuickWindow* Window() const { return window_; }
  FrameLoop& Loop() { return *loop_; }
  AppEvents& Events() { return *events_; }
  // The loading and main scenes; null until the records are read.
  GameScenes* Scenes() const { return scenes_.get(); }
  // Every start-up step of the loading screen has run.
  bool StartedUp() const { return done_ == steps_.size(); }

 private:
  void RunStartupStep();

  GameFolders folders_;
  std::unique_ptr<InstanceLock> lock_;
  std::optional<DesktopSettings> settings_;
  std::unique_ptr<DesktopPlatform> desktop_;
  std::unique_ptr<Scene> scene_;
  ParticleEmitter* embers_ = nullptr;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<AppEvents> events_;
  // The frame clock stops while the machine sleeps; a sleep counts as a pause and a resume, so the
  // time away is credited.
  SleepWatch sleep_;
  // Hands the allocator's free memory back after views were given back or a scene was taken down.
  std::unique_ptr<FreedMemory> freed_;
  // The screens outlive the views that show them: the engine, made after them, goes first at the
  // end, so no binding of a closing window reads a screen that is already gone.
  std::unique_ptr<GameScenes> scenes_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
  std::vector<std::pair<QString, std::function<void()>>> steps_;
  std::size_t done_ = 0;
  Connection paused_;
  Connection resumed_;
  Connection focus_;
  Connection quitting_;
  Connection back_;
};

}  // namespace zv
