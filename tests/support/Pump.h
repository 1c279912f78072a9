#pragma once
// Runs the event loop so that the window can draw. Drawing happens on the window's own schedule, so
// these bound how long a test lets it try; no test reads the time for its result.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace zv::test {

inline bool PumpUntil(const std::function<bool()>& done, int milliseconds = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

inline void PumpFor(int milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

}  // namespace zv::test
