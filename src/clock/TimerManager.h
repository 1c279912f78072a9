#pragma once
// The game clock's set of timers. Timer::StartTimer registers a timer with the installed clock; the tick
// advances every started timer and then drops those waiting for it. A timer's callback may start, stop
// and even destroy timers during a tick, and a timer may be destroyed while registered: neither leaves the
// clock holding a dead timer. The clock is owned by the game manager, which installs it.
#include <vector>

namespace zv {

class Timer;

class TimerManager {
 public:
  TimerManager() = default;
  ~TimerManager();
  TimerManager(const TimerManager&) = delete;
  TimerManager& operator=(const TimerManager&) = delete;

  // The installed clock, or nullptr; a clock that is destroyed uninstalls itself.
  static TimerManager* Instance();
  static void Install(TimerManager* clock);

  // Adds the timer once; called by Timer::StartTimer.
  void RegisterTimer(Timer& timer);
  bool IsRegistered(const Timer& timer) const;
  int RegisteredCount() const { return static_cast<int>(registeredTimers_.size()); }

  // One whole-second tick. Every timer registered when the tick begins and still alive when its turn
  // comes is advanced, if started, by `boostFactor` when it can be boosted (1 otherwise) plus the pending
  // credit of time away of its kind; then the timers waiting for it are dropped and both credits cleared.
  // A timer registered during the tick is first advanced by the next one. An exception from a callback
  // ends the tick at once: the drops and the clearing of the credits wait for the next tick that completes.
  void TickTimers(float boostFactor = 1.0f);

  // Seconds of time away not yet credited, to timers that are not networked and to networked ones.
  float secondsSinceSave = 0;
  float networkSecondsSinceSave = 0;

 private:
  friend class Timer;
  void Unregister(Timer& timer);

  std::vector<Timer*> registeredTimers_;  // in registration order, no duplicates
  // The timers each running tick has still to visit; a timer destroyed meanwhile is blanked out there.
  std::vector<std::vector<Timer*>*> visiting_;
};

}  // namespace zv
