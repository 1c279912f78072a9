/*
 * Asks glibc to return its free heap memory once a single-shot delay has passed; with another C
 * library nothing is done.
 */
#include "app/program/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zv {

FreedMemory::FreedMemory() {
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMs);
  QObject::connect(&timer_, &QTimer::timeout, [] { GiveBack(); });
}

bool FreedMemory::GiveBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
  return true;
#else
  return false;
#endif
}

}  // namespace zv
