#pragma once
// The countdown behind everything that must survive the app being closed: the midnight timer, the gold
// advert recharge, the arena buttons' fights and harvests and the heroes' rests. A timer looks at no
// clock; the game clock advances it in whole seconds (TimerManager), and its owner starts it, reads it
// and stops it. A timer belongs to its owner and is never copied: the clock knows it by address, and a
// timer destroyed while registered takes itself off the clock.
#include <functional>
#include <string>

namespace zv {

class TimerManager;

class Timer {
 public:
  using TimerCallback = std::function<void()>;
  using TimerCallbackDT = std::function<void(float dt)>;
  using TimerCallbackExcessTime = std::function<void(float excessTime)>;

  Timer() = default;
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Starts (or restarts from zero) for at least one second and registers the timer with the clock.
  // A callback left empty keeps the one given by an earlier start.
  void StartTimer(float duration, bool loop, TimerCallback elapsed = {}, TimerCallbackDT everyFrame = {},
                  TimerCallbackExcessTime excessTimer = {}, bool networkTimer = false, bool canBeBoosted = false);
  // Calls nothing; the clock drops the timer at the end of its next tick.
  void StopTimer();
  // Advances a started, running timer by dt seconds. It elapses once less than half a second is left
  // (exactly half a second included), at most once per advance. An exception from a callback leaves
  // the timer as it was before that call and goes to the caller.
  void Update(float dt);
  // Sets the elapsed time to duration - time, whatever the state (restoring a running fight).
  void SetTimeRemaining(int time);

  // The time text for the remaining seconds, rounded to the nearest whole second.
  std::string GetTimeRemaining(bool showSeconds) const;
  // "Done" at 0 or less; under 90 minutes "12:05" (with seconds) or "75min"; then "1hr" below two
  // hours and "2hrs" and on from there.
  static std::string GetTimeRemaining(int secondsRemaining, bool showSeconds);

  float Duration() const { return duration_; }
  bool Loop() const { return loop_; }
  bool Started() const { return started_; }
  bool Running() const { return running_; }
  bool Elapsed() const { return elapsed_; }
  bool Networked() const { return networked_; }
  bool CanBeBoosted() const { return canBeBoosted_; }
  float ElapsedDuration() const { return elapsedDuration_; }
  // Duration minus elapsed time; negative after an overshoot, above the duration after SetTimeRemaining
  // with more than the duration.
  float TimeRemainingf() const { return duration_ - elapsedDuration_; }
  std::string TimeRemaining() const { return GetTimeRemaining(true); }

  // Set when the clock should drop the timer at the end of its tick.
  bool WaitingForUnregister = false;

 private:
  friend class TimerManager;

  TimerCallback elapsedCallback_;
  TimerCallbackDT everyFrameCallback_;
  TimerCallbackExcessTime excessTimeCallback_;
  float duration_ = 0;
  bool loop_ = false;
  bool started_ = false;
  bool running_ = false;
  bool elapsed_ = false;
  bool networked_ = false;
  bool canBeBoosted_ = false;
  float elapsedDuration_ = 0;

  TimerManager* registeredWith_ = nullptr;  // set and cleared by the clock

  // The advances under way, innermost first, so that a timer destroyed by its own callback is not
  // touched again.
  struct Advance {
    bool destroyed = false;
    Advance* outer = nullptr;
  };
  Advance* advancing_ = nullptr;
};

}  // namespace zv
