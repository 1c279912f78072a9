#include "clock/TimerManager.h"

#include <algorithm>
#include <atomic>

#include "clock/Timer.h"

namespace zv {

namespace {
std::atomic<TimerManager*> installed{nullptr};
}  // namespace

TimerManager::~TimerManager() {
  for (Timer* timer : registeredTimers_) timer->registeredWith_ = nullptr;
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
  for (std::vector<Timer*>* pending : visiting_)
    std::replace(pending->begin(), pending->end(), &timer, static_cast<Timer*>(nullptr));
  timer.registeredWith_ = nullptr;
}

void TimerManager::TickTimers(float boostFactor) {
  std::vector<Timer*> pending = registeredTimers_;
  visiting_.push_back(&pending);
  struct Unwind {
    std::vector<std::vector<Timer*>*>& visiting;
    ~Unwind() { visiting.pop_back(); }
  } unwind{visiting_};

  for (Timer*& slot : pending) {
    Timer* timer = slot;
    if (!timer || !timer->Started()) continue;
    float factor = timer->CanBeBoosted() ? boostFactor : 1.0f;
    // The credit of time away adds to the boost; it is not multiplied by it.
    timer->Update(factor + (timer->Networked() ? networkSecondsSinceSave : secondsSinceSave));
  }

  std::vector<Timer*> finished;
  for (Timer* timer : registeredTimers_)
    if (timer->WaitingForUnregister) finished.push_back(timer);
  for (Timer* timer : finished) Unregister(*timer);
  secondsSinceSave = 0;
  networkSecondsSinceSave = 0;
}

}  // namespace zv
