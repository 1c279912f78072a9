#pragma once
// The frame loop: ticks the scene at the target frame rate (60, or 30 in light mode). It only runs the
// game's per-frame work; drawing is the window's, which draws a frame only when a view changed, so a
// still scene draws nothing however long the loop runs.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QQuickWindow;

namespace zv {

class Scene;

class FrameLoop : public QObject {
  Q_OBJECT
 public:
  // Monotonic seconds; injected so that tests step time themselves.
  using Clock = std::function<double()>;
  // A frame after a long stall (a debugger, a slow disk) counts as this long at most.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

  explicit FrameLoop(Scene& scene, Clock clock = {}, QObject* parent = nullptr);

  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return fps_; }

  // Start resets the frame time, so the first frame after a pause does not count the pause.
  void Start();
  void Stop();
  bool Running() const { return timer_.isActive(); }

  // Runs one frame now, with the time since the previous one.
  void Step();

  // Counts the frames the window draws.
  void Watch(QQuickWindow* window);
  long long FramesDrawn() const { return framesDrawn_; }
  long long FramesTicked() const { return framesTicked_; }
  // How long the last frame's tick of the scene took (the game's logic of that frame), in nanoseconds.
  long long LastTickNanoseconds() const { return lastTickNs_; }
  // The processor time the thread spent in that tick, in nanoseconds: on a busy machine the tick's time
  // also counts the spans in which the system ran something else on its core.
  long long LastTickProcessorNanoseconds() const { return lastTickProcessorNs_; }

 Q_SIGNALS:
  void ticked(float dt);

 private:
  Scene& scene_;
  Clock clock_;
  QTimer timer_;
  int fps_ = 60;
  double last_ = -1;
  long long framesDrawn_ = 0;
  long long framesTicked_ = 0;
  long long lastTickNs_ = 0;
  long long lastTickProcessorNs_ = 0;
  QPointer<QQuickWindow> window_;
};

}  // namespace zv
