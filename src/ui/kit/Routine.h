#pragma once
// Routines that wait across frames, written as C++20 coroutines:
//
//   Routine ShowRewards(Panel& panel) {
//     for (auto& icon : panel.icons) {
//       icon.SetShown(true);
//       co_await WaitSeconds(0.2f);
//     }
//     co_await WaitEndOfFrame();
//   }
//   node.StartRoutine(ShowRewards(*this));
//
// A routine runs at once up to its first wait, then inside its owner's frames: a wait of seconds ends
// after the frame's updates once the scene's time has advanced that far, a wait for the end of the
// frame ends after every update and wait of the frame. Time is the scene's, fed by the frame loop, so
// tests step it. A routine ends with its owner: deactivating or destroying the owner ends every routine
// it runs, destroying the coroutine (and whatever it holds) where it waits.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

class RoutineRunner;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class Wait { None, Seconds, EndOfFrame };

  struct promise_type {
    Wait wait = Wait::None;
    double until = 0;  // scene time, for Wait::Seconds
    double since = 0;  // scene time when that wait began: it ends in a later frame, never in this one
    RoutineRunner* runner = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

struct WaitSecondsAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitEndOfFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the scene's time has advanced by `seconds` (0 or less: until the next frame's waits).
inline WaitSecondsAwaiter WaitSeconds(float seconds) { return {seconds}; }
// Waits until the end of the current frame (or of the next one, when called outside a frame).
inline WaitEndOfFrameAwaiter WaitEndOfFrame() { return {}; }

// The routines of one owner. The scene steps it; destroying it ends every routine.
class RoutineRunner {
 public:
  using Id = std::uint64_t;

  explicit RoutineRunner(const double* sceneTime) : time_(sceneTime) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine up to its first wait. Returns its id, or 0 when it finished without waiting.
  Id Start(Routine routine);
  void Stop(Id id);
  void StopAll();
  bool Running(Id id) const;
  std::size_t Count() const { return slots_.size(); }

  // Resumes the routines whose wait ended: seconds-waits first, then (at the frame's end) frame-waits.
  void ResumeTimed();
  void ResumeEndOfFrame();

  double Now() const { return time_ ? *time_ : 0.0; }
  void SetTimeSource(const double* sceneTime) { time_ = sceneTime; }

 private:
  struct Slot {
    Id id{};
    Routine::Handle handle;
  };
  void Resume(Id id);
  void ResumeWhere(Routine::Wait wait);
  std::vector<Slot> slots_;
  const double* time_;
  Id nextId_ = 1;
  // The routine being resumed cannot be destroyed under its own feet: stopping it (or destroying the
  // runner from inside it) is carried out once it suspends.
  Id resuming_ = 0;
  bool stopResuming_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zv
