/*
 * Turns raw window and application signals into pause, focus, back and quit events. The window's
 * visibility and the application's state can both report one change, so the setters raise an event
 * only when their flag changes. Once quitting_ is set, they raise nothing more.
 */
#include "ui/kit/AppEvents.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace zv {

void AppEvents::Watch(QWindow* window) {
  window_ = window;
  window->installEventFilter(this);
  connect(window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) {
    if (v == QWindow::Minimized) {
      SetMinimised(true);
    } else if (v != QWindow::Hidden) {
      // Hidden is left out above, so hiding the window by itself neither pauses nor resumes.
      SetMinimised(false);
    }
  });
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
      SetMinimised(true);
      return;
    }
    // The application can be active while its window is still minimised, which must not resume the
    // game.
    if (state == Qt::ApplicationActive && window_ && window_->visibility() != QWindow::Minimized) SetMinimised(false);
    SetFocused(state == Qt::ApplicationActive);
  });
  connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &AppEvents::RequestQuit);
}

void AppEvents::SetMinimised(bool minimised) {
  if (paused_ == minimised || quitting_) return;
  paused_ = minimised;
  if (minimised) {
    Paused();
  } else {
    Resumed();
  }
}

void AppEvents::SetFocused(bool focused) {
  if (focused_ == focused || quitting_) return;
  focused_ = focused;
  Focus(focused);
}

void AppEvents::Slept() {
  if (paused_ || quitting_) return;
  Paused();
  Resumed();
}

void AppEvents::RequestQuit() {
  if (quitting_) return;
  // Set before the event is raised, so a listener that asks to quit again does not re-enter.
  quitting_ = true;
  Quitting();
}

bool AppEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = dynamic_cast<QKeyEvent*>(event);
      if (key && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
        Back();
        return true;
      }
    } else if (event->type() == QEvent::Close) {
      // The close event is passed on, so the window still closes; the later aboutToQuit then finds
      // quitting_ set.
      RequestQuit();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zv
