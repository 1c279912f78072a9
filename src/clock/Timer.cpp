/*
 * Counts elapsed time up toward a duration and runs the owner's callbacks once it is reached.
 * StartTimer resets the state and registers with the installed clock, whose ticks then drive
 * Update. Stopping, or finishing without a loop, only raises WaitingForUnregister, so the clock's
 * list stays untouched until the tick ends.
 */
#include "clock/Timer.h"

#include "clock/TimerManager.h"
#include "core/Numbers.h"

namespace zv {

Timer::~Timer() {
  // Nested advances each test their own record on return, so all of them are marked.
  for (Advance* a = advancing_; a; a = a->outer) a->destroyed = true;
  if (registeredWith_) registeredWith_->Unregister(*this);
}

void Timer::StartTimer(float duration, bool loop, TimerCallback elapsed, TimerCallbackDT everyFrame,
                       TimerCallbackExcessTime excessTimer, bool networkTimer, bool canBeBoosted) {
  duration_ = duration > 1.0f ? duration : 1.0f;
  elapsed_ = false;
  loop_ = loop;
  started_ = true;
  running_ = true;
  networked_ = networkTimer;
  canBeBoosted_ = canBeBoosted;
  if (elapsed) elapsedCallback_ = std::move(elapsed);
  if (everyFrame) everyFrameCallback_ = std::move(everyFrame);
  if (excessTimer) excessTimeCallback_ = std::move(excessTimer);
  // Without this, a timer stopped and restarted within one tick would be dropped at its end.
  WaitingForUnregister = false;
  if (TimerManager* clock = TimerManager::Instance()) clock->RegisterTimer(*this);
  elapsedDuration_ = 0;
}

void Timer::StopTimer() {
  if (started_) {
    started_ = false;
    running_ = false;
  }
  WaitingForUnregister = true;
}

void Timer::Update(float dt) {
  if (!started_ || !running_) return;
  // A callback may restart, stop or destroy this timer: run copies of the callbacks, and touch nothing
  // once the timer is gone.
  Advance advance{false, advancing_};
  advancing_ = &advance;
  struct Leave {
    Timer* timer;
    Advance& advance;
    ~Leave() {
      if (!advance.destroyed) timer->advancing_ = advance.outer;
    }
  } leave{this, advance};

  elapsedDuration_ += dt;
  if (TimerCallbackDT everyFrame = everyFrameCallback_) {
    everyFrame(dt);
    if (advance.destroyed) return;
  }
  // With a duration of 10.4, the tenth one-second tick leaves 0.4, which rounds to 0 and elapses.
  if (RoundToInt(duration_ - elapsedDuration_) > 0) return;
  if (loop_) {
    // The overshoot is kept: 25 seconds on a 10-second loop leave 15, so the next advance elapses
    // again.
    elapsedDuration_ -= duration_;
  } else {
    // Set before the callbacks, so that a restart from one of them is not overwritten.
    started_ = false;
    running_ = false;
    WaitingForUnregister = true;
    elapsed_ = true;
  }
  if (TimerCallback elapsedCallback = elapsedCallback_) {
    elapsedCallback();
    if (advance.destroyed) return;
  }
  if (TimerCallbackExcessTime excess = excessTimeCallback_) excess(elapsedDuration_ - duration_);
}

// Call after StartTimer, which zeroes the elapsed time.
void Timer::SetTimeRemaining(int time) { elapsedDuration_ = duration_ - static_cast<float>(time); }

std::string Timer::GetTimeRemaining(bool showSeconds) const {
  return GetTimeRemaining(RoundToInt(TimeRemainingf()), showSeconds);
}

std::string Timer::GetTimeRemaining(int s, bool showSeconds) {
  if (s <= 0) return "Done";
  if (s < 5400) {
    if (!showSeconds) return std::to_string(s / 60) + "min";
    int seconds = s % 60;
    return std::to_string(s / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
  }
  // Whole hours, rounded down: 7199 gives "1hr", 10799 "2hrs".
  return std::to_string(s / 3600) + (s < 7200 ? "hr" : "hrs");
}

}  // namespace zv
