#include "clock/TimerManager.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "clock/Timer.h"
#include "core/Numbers.h"
#include "core/settings/IAPSettings.h"
#include "platform/Platform.h"

namespace zv {

namespace {
std::atomic<TimerManager*> installed{nullptr};
// Frame-to-frame jitter, a slow frame and small steps of the wall clock are not time away.
constexpr double kLeastMissedSeconds = 5.0;
}  // namespace

TimerManager::~TimerManager() {
  for (Timer* timer : registeredTimers_) timer->registeredWith_ = nullptr;
  registeredTimers_.clear();
  TimerManager* self = this;
  installed.compare_exchange_strong(self, nullptr);
}

TimerManager* TimerManager::Instance() { return installed.load(std::memory_order_acquire); }
void TimerManager::Install(TimerManager* clock) { installed.store(clock, std::memory_order_release); }

void TimerManager::RegisterTimer(Timer& timer) {
  if (timer.registeredWith_ == this) return;
  // A timer moves to this clock from any other it was on.
  if (timer.registeredWith_) timer.registeredWith_->Unregister(timer);
  registeredTimers_.push_back(&timer);
  timer.registeredWith_ = this;
}

bool TimerManager::IsRegistered(const Timer& timer) const { return timer.registeredWith_ == this; }

void TimerManager::Unregister(Timer& timer) {
  std::erase(registeredTimers_, &timer);
  std::erase_if(credited_, [&](const Credited& c) { return c.timer == &timer; });
  for (std::vector<Timer*>* pending : visiting_)
    std::replace(pending->begin(), pending->end(), &timer, static_cast<Timer*>(nullptr));
  timer.registeredWith_ = nullptr;
}

void TimerManager::Update(float dt) {
  if (const IWallClock* wall = WallClock()) {
    const DateTime now = wall->UtcNow();
    if (lastFrame_ != DateTime()) {
      const double missed = now.SecondsSince(lastFrame_) - static_cast<double>(dt);
      if (missed > kLeastMissedSeconds) CreditMissedTime(missed);
    }
    lastFrame_ = now;
  }

  currentDT_ += dt;
  if (currentDT_ >= 1.0f) {
    currentDT_ -= 1.0f;
    const bool boosted = services_.game && services_.game->FightsBoosted();
    TickTimers(boosted ? IAPSettings::Instance().FightBoostTimerFactor : 1.0f);
  }

  std::string shown;
  {
    std::lock_guard lock(statusLock_);
    if (connectionStatusTimer_ > 0) {
      connectionStatusTimer_ -= dt;
      shown = currentConnectionStatus_;
    } else {
      currentConnectionStatus_.clear();
    }
  }
  if (services_.screens) services_.screens->SetServerText(shown);
}

void TimerManager::TickTimers(float boostFactor) { Visit(true, boostFactor); }

void TimerManager::CreditPendingTime() {
  // Inside a tick (a save made by a timer's callback) the tick itself hands out the credits.
  if (visiting_.empty()) Visit(false, 1.0f);
}

void TimerManager::Visit(bool tick, float boostFactor) {
  std::vector<Timer*> pending = registeredTimers_;
  visiting_.push_back(&pending);
  struct Unwind {
    std::vector<std::vector<Timer*>*>& visiting;
    ~Unwind() { visiting.pop_back(); }
  } unwind{visiting_};

  for (Timer*& slot : pending) {
    Timer* timer = slot;
    if (!timer || !timer->Started()) continue;
    // A credit reaches a timer once, even when a tick that an exception broke off handed out part of it.
    const float pendingCredit = timer->Networked() ? networkSecondsSinceSave : secondsSinceSave;
    auto had = std::find_if(credited_.begin(), credited_.end(), [&](const Credited& c) { return c.timer == timer; });
    const float credit = pendingCredit - (had == credited_.end() ? 0.0f : had->seconds);
    const float step = tick ? (timer->CanBeBoosted() ? boostFactor : 1.0f) : 0.0f;
    if (!tick && credit == 0) continue;
    if (credit != 0) {
      if (had == credited_.end())
        credited_.push_back({timer, pendingCredit});
      else
        had->seconds = pendingCredit;
    }
    // The credit of time away adds to the boost; it is not multiplied by it.
    timer->Update(step + credit);
  }

  std::vector<Timer*> finished;
  for (Timer* timer : registeredTimers_)
    if (timer->WaitingForUnregister) finished.push_back(timer);
  for (Timer* timer : finished) Unregister(*timer);
  secondsSinceSave = 0;
  networkSecondsSinceSave = 0;
  credited_.clear();
}

void TimerManager::CreditMissedTime(double seconds) {
  secondsSinceSave += static_cast<float>(seconds);
  GiveHeroStamina(RoundToInt(seconds));
  if (services_.game && services_.game->Initialized()) RefreshNetworkTime(true);
}

void TimerManager::OnApplicationPaused(bool pause) {
  const DateTime unset;
  // A resume that follows no reported pause (the game reports none at a nearly empty battery) measures
  // from the last frame before it; frames stop while paused.
  const DateTime left = savedDateTime != unset ? savedDateTime : lastFrame_;
  // The next frame measures from itself, not across the pause.
  lastFrame_ = unset;
  if (pause) {
    if (!(lockDateTime && savedDateTime != unset)) savedDateTime = Now();
    gemsTimer_.StopTimer();
    return;
  }
  if (left != unset) {
    const double away = Now().SecondsSince(left);
    savedDateTime = unset;
    secondsSinceSave += static_cast<float>(away);
    GiveHeroStamina(RoundToInt(away));
  }
  if (services_.game && services_.game->Initialized()) RefreshNetworkTime(true);
}

void TimerManager::SetConnectionStatus(const std::string& status) {
  std::lock_guard lock(statusLock_);
  currentConnectionStatus_ = status;
  connectionStatusTimer_ = kConnectionStatusSeconds;
}

std::string TimerManager::CurrentConnectionStatus() const {
  std::lock_guard lock(statusLock_);
  return currentConnectionStatus_;
}

const IWallClock* TimerManager::WallClock() const {
  return services_.wallClock ? services_.wallClock : Platform::Current().clock;
}

DateTime TimerManager::Now() const {
  const IWallClock* clock = WallClock();
  if (!clock) throw std::logic_error("The game clock has no wall clock");
  return clock->UtcNow();
}

}  // namespace zv
