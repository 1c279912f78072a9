#pragma once
// Gives the memory the allocator holds free back to the system, a few seconds after the window gave
// views back or a scene was taken down. The allocator keeps what is freed for the next allocations, so
// without this the memory of views no longer made would stay the program's for the rest of the run.
#include <QObject>
#include <QTimer>

namespace zv {

class FreedMemory : public QObject {
  Q_OBJECT

 public:
  // How long after a call the memory is given back: the items given back are deleted on a later turn
  // of the event loop, and the script engine collects their objects after that.
  static constexpr int kDelayMs = 3000;

  FreedMemory();
  // Gives the free memory back kDelayMs from now, or with the call already waiting: a run of calls (the
  // scene reloaded again and again) gives it back every kDelayMs, not only once the run ends.
  Q_SLOT void Soon() {
    if (!timer_.isActive()) timer_.start();
  }
  // Gives it back now. False where the allocator has no way to.
  static bool GiveBack();

 private:
  QTimer timer_;
};

}  // namespace zv
