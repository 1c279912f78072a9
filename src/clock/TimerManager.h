#pragma once
// The game clock. It turns frame times into whole-second ticks of every started timer, credits running
// timers with the time the app spent closed or in the background (a machine asleep included), heals the
// heroes' wounds for that time, and rolls the day over at UTC midnight: once for the current save slot
// and once for the whole save, however many days passed. It runs the midnight timer and shows a short
// connection status line.
//
// Timer::StartTimer registers a timer with the installed clock; the tick advances every started timer and
// then drops those waiting for it. A timer's callback may start, stop and even destroy timers during a
// tick, and a timer may be destroyed while registered: neither leaves the clock holding a dead timer.
// The clock is owned by the game manager, which installs it. Every date is UTC, read from the wall clock.
//
// Time away reaches each timer and each hero exactly once: every resume adds the span since the time of
// leaving to the pending credit (two resumes before a tick lose nothing) and then forgets that time of
// leaving (a second resume without a pause credits nothing again). A pause that was not reported is
// measured from the last frame before the resume.
#include <mutex>
#include <string>
#include <vector>

#include "clock/ClockServices.h"
#include "clock/Timer.h"
#include "core/DateTime.h"

namespace zv {

class TimerManager {
 public:
  // 100 stamina points per 24 hours: the wound healing rate of time away.
  static constexpr float StaminaPerHour = 4.1666665f;
  // Seconds the connection status line stays.
  static constexpr float kConnectionStatusSeconds = 2.0f;

  TimerManager() = default;
  explicit TimerManager(const ClockServices& services) : services_(services) {}
  ~TimerManager();
  TimerManager(const TimerManager&) = delete;
  TimerManager& operator=(const TimerManager&) = delete;

  // The installed clock, or nullptr; a clock that is destroyed uninstalls itself.
  static TimerManager* Instance();
  static void Install(TimerManager* clock);
  // The services the day clock and healing use; those left empty are skipped.
  void Connect(const ClockServices& services) { services_ = services; }

  // Adds the timer once; called by Timer::StartTimer.
  void RegisterTimer(Timer& timer);
  bool IsRegistered(const Timer& timer) const;
  int RegisteredCount() const { return static_cast<int>(registeredTimers_.size()); }

  // One frame: gathers the frame time and runs at most one tick once it adds up to a second (the rest
  // stays gathered for the following frames), then shows or clears the connection status.
  // Wall-clock time between two frames beyond the frame time, over 5 seconds of it, is time away, as
  // after a resume: the machine slept, or the program was stopped, while the game ran.
  void Update(float dt);

  // One whole-second tick. Every timer registered when the tick begins and still alive when its turn
  // comes is advanced, if started, by `boostFactor` when it can be boosted (1 otherwise) plus the pending
  // credit of time away of its kind; then the timers waiting for it are dropped and both credits cleared.
  // A timer registered during the tick is first advanced by the next one. An exception from a callback
  // ends the tick at once: the drops and the clearing of the credits wait for the next tick that
  // completes, which does not credit again the timers that the broken tick already credited.
  void TickTimers(float boostFactor = 1.0f);

  // Hands the pending credits to the registered timers now, without a tick. The save calls it before it
  // reads the timers, so a save made before the first tick after a resume stores the credited times.
  // Inside a tick it does nothing: the tick hands them out.
  void CreditPendingTime();

  // Pause: records the time of leaving unless the time of leaving is locked and one not yet credited is
  // kept; stops the midnight timer. Resume: adds the time since the time of leaving (or, when no pause
  // was reported, since the last frame) to the pending credit of timers that are not networked, heals
  // the heroes for it, forgets that time of leaving, and, once the game has started up, refreshes the
  // day clock.
  void OnApplicationPaused(bool pause);

  // The day-clock refresh; does nothing while one is under way.
  void RefreshNetworkTime() { RefreshNetworkTime(true); }
  void RefreshNetworkTime(bool AdjustTimers);
  // The day rollover and the midnight timer for the present moment `networkCurrentDate`.
  void UpdateNetworkTime(DateTime networkCurrentDate, bool adjustTimers);
  void NewDayLocal(int days);
  void NewDayGlobal();
  // Heals every recruited hero for that many seconds of time away: nothing up to 10 stamina points.
  void GiveHeroStamina(int seconds);

  // Shows the status for two seconds of frame time. May be called from any thread.
  void SetConnectionStatus(const std::string& status);
  std::string CurrentConnectionStatus() const;

  // The midnight timer: runs from each refresh of the day clock to the next UTC midnight.
  Timer& GemsTimer() { return gemsTimer_; }
  const Timer& GemsTimer() const { return gemsTimer_; }

  // The frame time gathered toward the next tick.
  float CurrentDT() const { return currentDT_; }
  void SetCurrentDT(float seconds) { currentDT_ = seconds; }
  bool JustRefreshedNetworkTime() const { return justRefreshedNetworkTime_; }

  // The moment time away is measured from: the slot's stored time of quitting after a load, the moment
  // of leaving after a pause; unset (the minimum date) once a resume has credited it.
  DateTime savedDateTime;
  // The last day-clock refresh for the current slot and for the whole save; unset until loaded.
  DateTime savedNetworkDateTime;
  DateTime savedGlobalDateTime;
  // While set, a pause keeps a time of leaving that is not yet credited. Set when the timers are loaded;
  // cleared by the autosave, the end of a games-service sign-in and a start-up without the service.
  bool lockDateTime = false;
  // Seconds of time away not yet credited, to timers that are not networked and to networked ones.
  float secondsSinceSave = 0;
  float networkSecondsSinceSave = 0;
  // True until the first refresh of the day clock: a save does not store the day-clock dates meanwhile.
  bool networkFailed = true;

 private:
  friend class Timer;
  void Unregister(Timer& timer);
  // A tick advances every started timer by one second (or `boostFactor`) plus the pending credits; a
  // pass that is no tick hands out only the credits.
  void Visit(bool tick, float boostFactor);
  // The wall clock given, else the platform's; Now() throws without either.
  const IWallClock* WallClock() const;
  DateTime Now() const;
  // Time away that no pause reported, seen between two frames.
  void CreditMissedTime(double seconds);
  SaveData_New* Data() const;
  // A stored date after today's: the device clock was set back.
  void ApplyBackwardsRule();

  ClockServices services_;

  std::vector<Timer*> registeredTimers_;  // in registration order, no duplicates
  // The timers each running tick has still to visit; a timer destroyed meanwhile is blanked out there.
  std::vector<std::vector<Timer*>*> visiting_;
  // How much of the pending credits each timer has already had in a tick that an exception broke off;
  // cleared with the credits.
  struct Credited {
    Timer* timer;
    float seconds;
  };
  std::vector<Credited> credited_;

  Timer gemsTimer_;
  bool justRefreshedNetworkTime_ = false;
  float currentDT_ = 0;
  DateTime lastFrame_;  // the wall-clock time of the last frame since the last pause or resume

  mutable std::mutex statusLock_;  // the cloud completion may set the status from its own thread
  std::string currentConnectionStatus_;
  float connectionStatusTimer_ = 0;
};

}  // namespace zv
