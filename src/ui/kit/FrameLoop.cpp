/*
 * Turns timer timeouts into scene ticks with a measured and bounded time step. Step reads the
 * clock, ticks the scene, records what the tick cost and only then emits ticked, so listeners are
 * not part of the cost.
 */
#include "ui/kit/FrameLoop.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>

#include "ui/kit/Node.h"

namespace zv {

namespace {

// The calling thread's processor time in nanoseconds.
long long ThreadProcessorNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

FrameLoop::FrameLoop(Scene& scene, Clock clock, QObject* parent)
    : QObject(parent), scene_(scene), clock_(std::move(clock)) {
  if (!clock_) {
    // Shared because std::function needs a copyable callable; the timer lives as long as the clock
    // does.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    clock_ = [elapsed] { return static_cast<double>(elapsed->nsecsElapsed()) * 1e-9; };
  }
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(1000 / fps_);
  connect(&timer_, &QTimer::timeout, this, &FrameLoop::Step);
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
  fps_ = std::clamp(framesPerSecond, 1, 120);
  // Whole milliseconds: 60 frames give 16, 30 give 33.
  timer_.setInterval(1000 / fps_);
}

void FrameLoop::Start() {
  last_ = -1;
  timer_.start();
}

void FrameLoop::Stop() { timer_.stop(); }

void FrameLoop::Step() {
  const double now = clock_();
  // A negative last_ marks the first frame after Start, which counts as one nominal frame, 1/60 s
  // at 60.
  float dt = last_ < 0 ? 1.0f / static_cast<float>(fps_) : static_cast<float>(now - last_);
  last_ = now;
  // A clock that steps back gives 0, and a stall of 2 s gives a third of a second.
  dt = std::clamp(dt, 0.0f, kMaxDeltaTime);
  QElapsedTimer tick;
  const long long processor = ThreadProcessorNanoseconds();
  tick.start();
  scene_.Tick(dt);
  lastTickNs_ = tick.nsecsElapsed();
  lastTickProcessorNs_ = ThreadProcessorNanoseconds() - processor;
  ++framesTicked_;
  Q_EMIT ticked(dt);
}

void FrameLoop::Watch(QQuickWindow* window) {
  if (window_) disconnect(window_, nullptr, this, nullptr);
  window_ = window;
  // The window may render on another thread; with this as context, the count is raised on the
  // loop's own thread.
  if (window) connect(window, &QQuickWindow::afterRendering, this, [this] { ++framesDrawn_; });
}

}  // namespace zv
