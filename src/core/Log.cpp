/*
 * Sends each logged entry to every registered listener and, when echo is on, to standard error.
 * The logging calls build a LogEntry for Dispatch, which copies the shared registry's state under
 * its mutex and then works on the copy.
 */
#include "core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace zv {

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  int nextId = 1;
  bool echo = false;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void Dispatch(const LogEntry& entry) {
  Registry& r = TheRegistry();
  std::vector<std::pair<int, Log::Listener>> snapshot;
  bool echo = false;
  {
    std::lock_guard lock(r.mutex);
    snapshot = r.listeners;
    echo = r.echo;
  }
  if (echo) {
    const char* tag = entry.level == LogLevel::Plain ? "" : "error: ";
    std::fprintf(stderr, "%s%s\n", tag, entry.message.c_str());
    if (!entry.trace.empty()) std::fprintf(stderr, "%s\n", entry.trace.c_str());
  }
  // Runs with the mutex released, since it is not recursive: a listener can add, remove or log
  // again without deadlock. One removed during this pass still gets this entry; one added waits
  // for the next.
  for (auto& [id, listener] : snapshot) listener(entry);
}

}  // namespace

void Log::Plain(std::string_view message) { Dispatch({LogLevel::Plain, std::string(message), {}}); }

void Log::Error(std::string_view message, std::string_view trace) {
  Dispatch({LogLevel::Error, std::string(message), std::string(trace)});
}

void Log::Exception(std::string_view message, std::string_view trace) {
  Dispatch({LogLevel::Exception, std::string(message), std::string(trace)});
}

int Log::AddListener(Listener listener) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Ids count up and are not reused after a removal.
  int id = r.nextId++;
  r.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool echo) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.echo = echo;
}

}  // namespace zv
