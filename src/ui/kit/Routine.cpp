/*
 * Steps the coroutines held in RoutineRunner's slots_. Start takes the handle out of the Routine
 * and runs it to its first wait; an awaiter records on the promise what it waits for, and
 * ResumeWhere picks those that are due. Every entry into a coroutine goes through Resume, which
 * uses resuming_, stopResuming_ and alive_ to put off destroying a routine that is stopped while
 * it runs.
 */
#include "ui/kit/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Log.h"

namespace zv {

namespace {
// Waits of seconds end a hair early rather than a frame late when frame times add up to the wait.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Logging without rethrowing lets the coroutine go on to its final suspend, so Resume sees it as
// done and removes it.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(std::string("A routine failed: ") + e.what());
  } catch (...) {
    Log::Exception("A routine failed");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitSecondsAwaiter::await_suspend(Routine::Handle handle) const noexcept {
  auto& promise = handle.promise();
  promise.wait = Routine::Wait::Seconds;
  promise.since = promise.runner ? promise.runner->Now() : 0.0;
  promise.until = promise.since + static_cast<double>(seconds);
}

void WaitEndOfFrameAwaiter::await_suspend(Routine::Handle handle) const noexcept {
  handle.promise().wait = Routine::Wait::EndOfFrame;
}

RoutineRunner::Id RoutineRunner::Start(Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  handle.promise().runner = this;
  const Id id = nextId_++;
  // The slot must exist before Resume, which looks the handle up by id.
  slots_.push_back({id, handle});
  Resume(id);
  return Running(id) ? id : 0;
}

bool RoutineRunner::Running(Id id) const {
  for (const Slot& s : slots_)
    if (s.id == id) return true;
  return false;
}

RoutineRunner::~RoutineRunner() {
  *alive_ = false;
  StopAll();
}

void RoutineRunner::Stop(Id id) {
  for (auto it = slots_.begin(); it != slots_.end(); ++it) {
    if (it->id != id) continue;
    Routine::Handle handle = it->handle;
    // Erased before the frame is destroyed, as destructors of its locals may call Stop and change
    // slots_.
    slots_.erase(it);
    if (id == resuming_) {
      stopResuming_ = true;
    } else {
      handle.destroy();
    }
    return;
  }
}

void RoutineRunner::StopAll() {
  // A routine's locals may stop others as they are destroyed: take the list first.
  std::vector<Slot> slots = std::move(slots_);
  slots_.clear();
  for (Slot& s : slots) {
    if (s.id == resuming_) {
      stopResuming_ = true;
    } else {
      s.handle.destroy();
    }
  }
}

void RoutineRunner::Resume(Id id) {
  Routine::Handle handle;
  for (const Slot& s : slots_)
    if (s.id == id) handle = s.handle;
  if (!handle) return;
  handle.promise().wait = Routine::Wait::None;
  const Id outer = std::exchange(resuming_, id);
  const bool outerStop = std::exchange(stopResuming_, false);
  // This copy outlives the runner, so the flag can still be read after the routine destroys its
  // owner.
  std::shared_ptr<bool> alive = alive_;
  handle.resume();
  if (!*alive) {
    // The owner went away while the routine ran; the runner's destructor left this one to us.
    handle.destroy();
    return;
  }
  const bool stopped = std::exchange(stopResuming_, outerStop);
  resuming_ = outer;
  if (stopped) {
    handle.destroy();
  } else if (handle.done()) {
    // resuming_ holds the outer id again by now, so Stop destroys the finished frame instead of
    // deferring it.
    Stop(id);
  }
}

void RoutineRunner::ResumeWhere(Routine::Wait wait) {
  // Ids are collected first because a resumed routine may start or stop others and change slots_;
  // each is looked up again before its turn.
  std::vector<Id> due;
  for (const Slot& s : slots_) {
    const auto& promise = s.handle.promise();
    if (promise.wait != wait) continue;
    // With until at 1.2, a time of 1.1999995 is enough. Time must also have moved past since, so a
    // wait of 0 doesn't end at the moment it began.
    if (wait == Routine::Wait::Seconds && (promise.until > Now() + kTimeSlack || Now() <= promise.since)) continue;
    due.push_back(s.id);
  }
  for (Id id : due) {
    for (const Slot& s : slots_) {
      if (s.id == id && s.handle.promise().wait == wait) {
        Resume(id);
        break;
      }
    }
  }
}

void RoutineRunner::ResumeTimed() { ResumeWhere(Routine::Wait::Seconds); }
void RoutineRunner::ResumeEndOfFrame() { ResumeWhere(Routine::Wait::EndOfFrame); }

}  // namespace zv
