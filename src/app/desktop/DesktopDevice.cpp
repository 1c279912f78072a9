/*
 * Stores each setting before passing it on, so setter and handler may come in either order.
 */
#include "app/desktop/DesktopDevice.h"

#include <QCursor>
#include <QGuiApplication>
#include <utility>

namespace zv {

std::string DesktopDevice::ApplicationVersion() const { return ZV_VERSION; }

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
  frameRate_ = framesPerSecond;
  if (frameRateHandler_) frameRateHandler_(framesPerSecond);
}

void DesktopDevice::SetRunInBackground(bool run) {
  runInBackground_ = run;
  // False is a real choice too, so a flag of its own tells it from a value not yet set.
  backgroundSet_ = true;
  if (backgroundHandler_) backgroundHandler_(run);
}

void DesktopDevice::SetBusyIndicator(bool shown) {
  if (shown == busy_) return;
  busy_ = shown;
  // Qt stacks override cursors, so each one set needs one restore. Without a QGuiApplication none
  // is set, and cursorSet_ then keeps the restore from running.
  if (shown && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    cursorSet_ = true;
  } else if (!shown && cursorSet_) {
    QGuiApplication::restoreOverrideCursor();
    cursorSet_ = false;
  }
}

void DesktopDevice::OnTargetFrameRate(std::function<void(int)> handler) {
  frameRateHandler_ = std::move(handler);
  // A rate of 0 means that none was set yet, so there is nothing to pass on.
  if (frameRateHandler_ && frameRate_ > 0) frameRateHandler_(frameRate_);
}

void DesktopDevice::OnRunInBackground(std::function<void(bool)> handler) {
  backgroundHandler_ = std::move(handler);
  if (backgroundHandler_ && backgroundSet_) backgroundHandler_(runInBackground_);
}

}  // namespace zv
