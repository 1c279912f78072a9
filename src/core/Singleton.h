#pragma once
// The one object of a scene manager type (the game manager, the interface root, the audio and click
// managers, the persistent holder, the dispatcher). The scene code builds the object; its constructor
// registers it and its destructor takes it off, so Instance() never creates one and never returns a
// destroyed one. With two live objects of one type the first built is used and the error is logged.
//
// Instance() takes a per-type lock because the save writer reads the game manager's instance from its
// own thread; by then the main thread has found it.
#include <algorithm>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Log.h"

namespace zv {

namespace detail {
// The type's name without its namespaces, as the log shows it.
std::string ShortTypeName(const char* mangled);
}  // namespace detail

template <typename T>
class Singleton {
 public:
  static T* Instance() {
    std::lock_guard lock(lock_);
    if (instance_ == nullptr) {
      if (live_.empty()) return nullptr;
      instance_ = live_.front();
      if (live_.size() > 1) {
        Log::Error(
            "[Singleton] Something went really wrong. An instance of type " + detail::ShortTypeName(typeid(T).name()) +
            " already exists. - there should never be more than 1 singleton! Reopenning the scene might fix it.");
      }
    }
    return static_cast<T*>(instance_);
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() {
    std::lock_guard lock(lock_);
    live_.push_back(this);
  }
  ~Singleton() {
    std::lock_guard lock(lock_);
    std::erase(live_, this);
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline std::mutex lock_;
  static inline std::vector<Singleton*> live_;  // in the order they were built
  static inline Singleton* instance_ = nullptr;
};

}  // namespace zv
