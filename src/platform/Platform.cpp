/*
 * Holds one shared Platform, so references from Current() see whatever Install last copied in.
 */
#include "platform/Platform.h"

namespace zv {

namespace {
Platform& Storage() {
  static Platform platform;
  return platform;
}
}  // namespace

Platform& Platform::Current() { return Storage(); }
void Platform::Install(const Platform& platform) { Storage() = platform; }

}  // namespace zv
