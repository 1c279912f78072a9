#pragma once
// The game's log: plain lines and errors. The game manager listens and opens the error panel on
// every error; tests listen to assert on what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace zv {

enum class LogLevel { Plain, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Plain;
  std::string message;
  std::string trace;  // where the error came from; empty for plain lines
};

class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  static void Plain(std::string_view message);
  static void Error(std::string_view message, std::string_view trace = {});
  // An exception caught at the top of the frame, load or save.
  static void Exception(std::string_view message, std::string_view trace = {});

  // Returns an id for RemoveListener. Listeners may add or remove listeners while called.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Also echo every line to standard error (the program turns this on; tests leave it off).
  static void SetEcho(bool echo);
};

// Adds a listener for its lifetime.
class ScopedLogListener {
 public:
  explicit ScopedLogListener(Log::Listener listener) : id_(Log::AddListener(std::move(listener))) {}
  ~ScopedLogListener() { Log::RemoveListener(id_); }
  ScopedLogListener(const ScopedLogListener&) = delete;
  ScopedLogListener& operator=(const ScopedLogListener&) = delete;

 private:
  int id_;
};

}  // namespace zv
